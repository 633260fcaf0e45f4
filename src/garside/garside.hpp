// garside.hpp: the Garside structure of the reference monoid: greedy normal
// forms, the closure of the atoms into basic and simple elements, the Garside
// element, and the Ore conditions.
#pragma once

#include <string>

namespace vorn {

void TREATORECONDITIONS(const std::string& OPTION); // dialogue of menu entry "o"

// Returns the unit's state to its start-up values.
void reset_garside_state();

} // namespace vorn
