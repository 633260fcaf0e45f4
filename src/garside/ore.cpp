// The Ore conditions of the reference monoid.
#include "garside/garside.hpp"

namespace vorn {

void TREATORECONDITIONS(const std::string& /*OPTION*/) {}

}  // namespace vorn
