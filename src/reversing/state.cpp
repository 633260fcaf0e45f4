// State of the reversing unit: the report of the last reversing and the
// escape limits.
#include "reversing/reversing.hpp"

namespace vorn {

char REVCONC = 0;
bool REVCOMPLETE = false;
int32_t NBREV = 0;
int32_t MAXNBREV = 0;
int32_t MAXLENGTHREV = 0;
bool reversing_escaped = false;

void reset_reversing_state() {
  REVCONC = 0;
  REVCOMPLETE = false;
  NBREV = 0;
  MAXNBREV = 0;
  MAXLENGTHREV = 0;
  reversing_escaped = false;
}

}  // namespace vorn
