// reductions.hpp: multifraction reduction: one-step reduction, strategies,
// tame reduction, and the enumeration of all reducts.
//
// Levels and sides: level I of A = a1/.../an has the left side when I is
// even and the right side when I is odd; the FLEX operations of the
// reversing unit follow that pairing. A left reduction at level I by X
// divides a(I+1) by X on the side of level I, takes the lcm of X with a(I)
// and hands the complement down to a(I-1); a right reduction at level I is
// its mirror, dividing a(I-1) (side of level I-1) and handing up to a(I+1).
//
// State: DIVTAG, TAMETAG and UNIQUETAG describe the most recent step; nested
// steps overwrite them, so read them right after the call you report on.
// reducer_search_cut is raised when a search for maximal reducers stopped at
// its bound (see LISTOFALLMAXREDUCERS) and stays raised until the caller
// clears it.
//
// Failure: an undefined step gives the undefined multifraction (L = -1) and
// DIVTAG '$'. Nothing here prints.
#pragma once

#include <cstdint>
#include <string>

#include "basics/basics.hpp"
#include "fractions/fractions.hpp"
#include "graphs/graphs.hpp"

namespace vorn {

// ------------------------------------------------------------------ globals

// Last step: 'D' division, 'E' empty middle entry, 'C' with an lcm, '$' undefined.
extern char DIVTAG;
extern char TAMETAG;    // last REDONEPLUS: 'T' the reducer divides every maximal one, 'W' not
extern char UNIQUETAG;  // last REDONEPLUS: 'U' exactly one maximal reducer, 'M' several or none
// A maximal-reducer search stopped at its bound, so its list may be incomplete.
extern bool reducer_search_cut;

// Divisibility tests that one search for maximal reducers may make, when no
// length or weight bounds the divisors, before it stops and raises
// reducer_search_cut.
constexpr int32_t max_reducer_tests = 20000;

// ------------------------------------------------------- one-step reduction

// Left reduction of A at level I by X.
STRING_LIST LEFTREDONE(const STRING_LIST& A, int32_t I, const std::string& X);
// Right reduction of A at level I by X.
STRING_LIST RIGHTREDONE(const STRING_LIST& A, int32_t I, const std::string& X);
// LEFTREDONE when SIGN is 'L', RIGHTREDONE otherwise.
STRING_LIST REDONE(const STRING_LIST& A, char SIGN, int32_t I, const std::string& X);
// REDONE, also setting TAMETAG and UNIQUETAG from the maximal reducers.
STRING_LIST REDONEPLUS(const STRING_LIST& A, char SIGN, int32_t I, const std::string& X);
// The step of sign 'R' (OPTION holds "R") or 'L' recorded in RR; with "T" or
// "U" in OPTION through REDONEPLUS, so that RR gets all three marks.
STRING_LIST REDONEDEF(const STRING_LIST& A, int32_t I, const std::string& X,
                      const std::string& OPTION, REDUCTION& RR);

// Whether REDONE(A, SIGN, I, X) is defined, setting DIVTAG as REDONE does,
// without building the result (used by the reducer searches).
bool step_defined(const STRING_LIST& A, char SIGN, int32_t I, const std::string& X);

// ----------------------------------------------------------- irreducibility

bool LOCALLYIRRED(const STRING_LIST& A, int32_t I);  // no left reduction at level I
bool REDUCED(const STRING_LIST& A);                  // no left reduction at any level
// The locally irreducible levels as runs, like "1-3,5"; SIGN is not used.
std::string LISTOFIRREDENTRIES(const STRING_LIST& A, char SIGN);

// ------------------------------------------------------------------ reducers

// The generators X, in THEGEN order, for which REDONE(A, SIGN, I, X) is defined.
STRING_LIST LISTOFALLATOMREDUCERS(const STRING_LIST& A, char SIGN, int32_t I);
// The maximal reducers at level I, in order of discovery, by a depth-first
// search over words. Words longer than any divisor of the divided entry can
// be (divisor_length_bound) are rejected without reversing, which bounds the
// depth. When the presentation keeps no length or weight, that bound is the
// escape limit and the words below it can be exponentially many: the search
// then makes at most max_reducer_tests divisibility tests, and reaching that
// count stops it and raises reducer_search_cut.
STRING_LIST LISTOFALLMAXREDUCERS(const STRING_LIST& A, char SIGN, int32_t I);
std::string NEXT(int32_t I, const std::string& X);  // next word of the search; "$" after the last
// The last letter of X (even I) or its first (odd I); '$' if X is empty.
char SFLEXLAST(int32_t I, const std::string& X);
std::string SFLEXCUT(int32_t I, const std::string& X);  // X without that letter

// Returns the unit's state to its start-up values.
void reset_reductions_state();

}  // namespace vorn
