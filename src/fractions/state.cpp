// State of the multifraction unit.
#include "fractions/fractions.hpp"

namespace vorn {

void reset_fractions_state() {}

} // namespace vorn
