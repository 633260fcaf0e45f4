// fractions.hpp: multifractions in text form ("ab/bc/cb") and list form,
// their arithmetic, random multifractions and lcm-expansions, and division.
#pragma once

namespace vorn {

// Returns the unit's state to its start-up values.
void reset_fractions_state();

} // namespace vorn
