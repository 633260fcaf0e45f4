// reductions.hpp: multifraction reduction: one-step reduction, strategies,
// tame reduction, and the enumeration of all reducts.
#pragma once

namespace vorn {

// Returns the unit's state to its start-up values.
void reset_reductions_state();

} // namespace vorn
