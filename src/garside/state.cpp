// State of the garside unit.
#include "garside/garside.hpp"

namespace vorn {

bool NOETHERIAN = false;
bool STRONGLYNOETHERIAN = false;

void reset_garside_state() {
  NOETHERIAN = false;
  STRONGLYNOETHERIAN = false;
}

}  // namespace vorn
