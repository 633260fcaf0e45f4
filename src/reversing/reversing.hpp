// reversing.hpp: subword reversing and what is built on it: divisibility,
// equivalence, lcms, gcds, complements, reducers, sided operations, divisors.
// Sides: U left-divides V when V = U·X; left reversing ends in U⁻¹·V, right
// reversing in V·U⁻¹; "$" means no result.
// State: the escape limits MAXNBREV and MAXLENGTHREV bound every reversing;
// they are set at start-up and changed by the parameter dialogue.
#pragma once

#include <cstdint>

namespace vorn {

extern int32_t MAXNBREV;     // escape number of steps of one reversing
extern int32_t MAXLENGTHREV; // escape length of a word during reversing

// Returns the unit's state to its start-up values.
void reset_reversing_state();

} // namespace vorn
