// garside.hpp: the Garside structure of the reference monoid: greedy normal
// forms, the closure of the atoms into basic and simple elements, the Garside
// element, and the Ore conditions.
//
// State: NOETHERIAN and STRONGLYNOETHERIAN are set by the noetherianity check
// of each installation. ATOMLIST is refilled by every installation; the
// basic lists by an installation whose options hold "P", the simple lists,
// GARINSTALLED, GARMON and DELTA by one whose options hold "G". Whatever an
// installation does not recompute keeps its earlier value.
//
// Failure: a closure stopped by the user (ABORT, clock 1) or by the list
// capacity returns the empty list; the list's flag is then false ("R" or "L"
// missing from GARINSTALLED) and the displays say the elements could not be
// determined. Only the DISPLAY operations and the progress words of the
// INSTALL operations (option "W") print.
#pragma once

#include <cstdint>
#include <string>

#include "basics/basics.hpp"

namespace vorn {

// ------------------------------------------------------------------ globals

extern bool NOETHERIAN;          // the monoid is noetherian (found or claimed)
extern bool STRONGLYNOETHERIAN;  // a weight making every relation balanced was found

extern STRING_LIST ATOMLIST;             // the generators as one-letter words, THEGEN order
extern STRING_LIST RIGHTPRIMLIST;        // right-basic elements (empty when aborted)
extern STRING_LIST LEFTPRIMLIST;         // left-basic elements (empty when aborted)
extern bool RIGHTPRIMINSTALLED;          // RIGHTPRIMLIST is not empty
extern bool LEFTPRIMINSTALLED;           // LEFTPRIMLIST is not empty
extern bool SYMPRIM;                     // both basic lists agree up to equivalence
extern std::string RIGHPRIMNOTLEFTPRIM;  // a right-basic element that is not left-basic, or "$"
extern STRING_LIST RIGHTSIMPLELIST;      // right-simple elements (empty when aborted)
extern STRING_LIST LEFTSIMPLELIST;       // left-simple elements (empty when aborted)
extern STRING_LIST RIGHTGAREXT;          // the right-simple elements right-dividing no other
extern STRING_LIST LEFTGAREXT;           // the left-simple elements left-dividing no other
extern std::string GARINSTALLED;         // "R" and/or "L": which simple lists are determined
extern bool GARMON;                      // the monoid is reported as a Garside monoid
extern std::string DELTA;                // the Garside element when GARMON, else "$"

extern double closure_time_limit;  // clock units before a closure asks whether to go on (30)
extern bool closure_full;          // the last closure stopped at the list capacity

// ------------------------------------------------------------------ closures

// The closure of L, with the empty word added, under OPER: "RC" right lcms,
// "LC" left lcms, "RM" right complements, "LM" left complements. Empty when L
// is empty, when the user stops it, or when it would pass MAXLIST entries.
STRING_LIST CLOSURE(const STRING_LIST& L, const std::string& OPER);
// L.V[P] divides no other entry of L: on the right with SIDE 'R', else on the left.
bool EXTREMAL(int32_t P, const STRING_LIST& L, char SIDE);
// The entries of L for which EXTREMAL holds, in list order, up to equivalence.
STRING_LIST EXTREMALELEMENTS(const STRING_LIST& L, char SIDE);

void INSTALLATOMLIST(const std::string& OPTION);     // fills ATOMLIST from THEGEN
void INSTALLPRIMLISTS(const std::string& OPTION);    // computes the basic elements
void INSTALLSIMPLELISTS(const std::string& OPTION);  // computes the simple elements and ∆
void DISPLAYPRIMELTS(const std::string& OPTION);     // writes the basic elements ("W" or "w")
void DISPLAYSIMPLEELTS(const std::string& OPTION);   // writes the simple elements or ∆ ("W")

// ------------------------------------------------------------- Ore conditions

void TREATORECONDITIONS(const std::string& OPTION);  // dialogue of menu entry "o"

// Returns the unit's state to its start-up values.
void reset_garside_state();

}  // namespace vorn
