// State of the reduction unit.
#include "reductions/reductions.hpp"

namespace vorn {

void reset_reductions_state() {}

} // namespace vorn
