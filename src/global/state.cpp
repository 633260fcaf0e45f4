// The start-up state of the dialogues: the formula globals, the last
// multifraction request and the time allowed to the divisor lists.
#include "global/global.hpp"

namespace vorn {

void reset_global_state() {
  reset_formula_state();
  reset_enterfrac_state();
  divisors_time_limit = 30;
}

}  // namespace vorn
