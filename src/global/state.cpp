// The start-up state of the dialogues: the last multifraction specification,
// the formula globals and the time allowed to the divisor lists.
#include "global/global.hpp"

namespace vorn {

void reset_global_state() {
  REPEATFRAC = false;
  GENOPTION = 0;
  random_size_cut = false;
  reset_formula_state();
  divisors_time_limit = 30;
}

}  // namespace vorn
