// State of the reversing unit.
#include "reversing/reversing.hpp"

namespace vorn {

int32_t MAXNBREV = 0;
int32_t MAXLENGTHREV = 0;

void reset_reversing_state() {
  MAXNBREV = 0;
  MAXLENGTHREV = 0;
}

} // namespace vorn
