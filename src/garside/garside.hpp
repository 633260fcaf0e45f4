// garside.hpp: the Garside structure of the reference monoid: greedy normal
// forms, the closure of the atoms into basic and simple elements, the Garside
// element, and the Ore conditions.
// State: NOETHERIAN and STRONGLYNOETHERIAN are set by the noetherianity check
// of each installation; the element lists are computed at installation when
// its options ask for them.
#pragma once

#include <string>

#include "basics/basics.hpp"

namespace vorn {

extern bool NOETHERIAN;          // the monoid is noetherian (found or claimed)
extern bool STRONGLYNOETHERIAN;  // a weight making every relation balanced was found

void INSTALLATOMLIST(const std::string& OPTION);   // fills the list of atoms
void INSTALLPRIMLISTS(const std::string& OPTION);  // computes the basic elements
void INSTALLSIMPLELISTS(
    const std::string& OPTION);  // computes the simple elements and the Garside element

void TREATORECONDITIONS(const std::string& OPTION);  // dialogue of menu entry "o"

// ---------------------------------------------------------- normal forms
// A normal form lists its factors first to last, separated by "|"; the
// factor words are those that reversing produces.

// Right lcm, folded in list order, of the entries of S that left-divide U.
std::string HEAD(const std::string& U, const STRING_LIST& S);
// Successive heads of U and its quotients; when a head is empty, a quotient
// fails or the quotients stop shrinking, the factors found so far followed by
// the word left over as one last factor.
std::string GREEDYNF(const std::string& U, const STRING_LIST& S);
// W as an irreducible left fraction, denominator (inverted) then numerator,
// each in greedy normal form; "$" when W does not left-reverse completely.
std::string SYMGREEDYNF(const std::string& W, const STRING_LIST& S);

// Returns the unit's state to its start-up values.
void reset_garside_state();

}  // namespace vorn
