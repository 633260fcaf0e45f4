// presentation.hpp: the one reference presentation: its installation into the
// complement tables, the catalogue of prerecorded monoids and the dialogue
// that replaces the presentation, the checks of its properties, its
// transformations, and random words over its generators.
#pragma once

#include <string>

namespace vorn {

void ENTERPRESENTATION();                        // dialogue of menu entry "P"
void SHOWPRESENTATION(const std::string& OPTION); // summary of the presentation (menu "p")

// Returns the unit's state to its start-up values.
void reset_presentation_state();

} // namespace vorn
