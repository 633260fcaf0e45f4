// garside.hpp: the Garside structure of the reference monoid: greedy normal
// forms, the closure of the atoms into basic and simple elements, the Garside
// element, and the Ore conditions.
// State: NOETHERIAN and STRONGLYNOETHERIAN are set by the noetherianity check
// of each installation; the element lists are computed at installation when
// its options ask for them.
#pragma once

#include <string>

namespace vorn {

extern bool NOETHERIAN;          // the monoid is noetherian (found or claimed)
extern bool STRONGLYNOETHERIAN;  // a weight making every relation balanced was found

void INSTALLATOMLIST(const std::string& OPTION);   // fills the list of atoms
void INSTALLPRIMLISTS(const std::string& OPTION);  // computes the basic elements
void INSTALLSIMPLELISTS(
    const std::string& OPTION);  // computes the simple elements and the Garside element

void TREATORECONDITIONS(const std::string& OPTION);  // dialogue of menu entry "o"

// Returns the unit's state to its start-up values.
void reset_garside_state();

}  // namespace vorn
