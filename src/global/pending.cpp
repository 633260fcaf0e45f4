// Menu procedures whose dialogues are not written yet: they return at once.
#include "global/global.hpp"

namespace vorn {

void COMPARETWOFRAC() {}
void ANALYZETWOFRACTIONS() {}

void reset_global_state() {
  reset_formula_state();
  reset_enterfrac_state();
  divisors_time_limit = 30;
}

} // namespace vorn
