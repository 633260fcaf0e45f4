// Menu procedures whose dialogues are not written yet: they return at once.
#include "global/global.hpp"

namespace vorn {

void SOLVEFORMULA(char /*C*/) {}
void EMBEDDING() {}
void GCDPRESERVE() {}

} // namespace vorn
