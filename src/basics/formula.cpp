// The parser of one atomic formula, shared by the relation lists of
// presentations and by the formulas of the search procedures.
#include "basics/basics.hpp"

namespace vorn {

void PARSEATOMICFORMULA(const std::string& W, std::string& TL, std::string& REL, std::string& TR) {
  // Three states: the left term, a relation name that a backslash opens and a
  // blank closes, and the right term that "=" or the end of the name opens.
  enum class State { left, relation, right };
  State state = State::left;
  TL.clear();
  REL.clear();
  TR.clear();
  for (const char c : W) {
    switch (state) {
      case State::left:
        if (ISLETTER(c)) {
          TL.push_back(c);
        } else if (c == '=') {
          REL.push_back(c);
          state = State::right;
        } else if (c == '\\') {
          REL.push_back(c);
          state = State::relation;
        }
        break;
      case State::relation:
        if (c == ' ')
          state = State::right;
        else
          REL.push_back(c);
        break;
      case State::right:
        if (ISLETTER(c)) TR.push_back(c);
        break;
    }
  }
}

}  // namespace vorn
