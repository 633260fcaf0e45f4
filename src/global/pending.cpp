// Menu procedures whose dialogues are not written yet: they return at once.
#include "global/global.hpp"

namespace vorn {

void SOLVEFORMULA(char /*C*/) {}
void TREATONEFRAC() {}
void COMPARETWOFRAC() {}
void ANALYZETWOFRACTIONS() {}
void EMBEDDING() {}
void GCDPRESERVE() {}

void reset_global_state() {}

} // namespace vorn
