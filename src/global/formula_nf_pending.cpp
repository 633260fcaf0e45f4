// TEMPORARY stand-in for the greedy normal form of the garside unit, so that
// the formula search builds before that unit provides it: the word unchanged.
// Remove this file, and the declaration of NF in formula_search.cpp, once
// garside.hpp declares NF.
#include <string>

namespace vorn {

std::string NF(const std::string& W) { return W; }

}  // namespace vorn
