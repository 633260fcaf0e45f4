// garside.hpp: the Garside structure of the reference monoid: greedy normal
// forms, the closure of the atoms into basic and simple elements, the Garside
// element, the Ore conditions, and the lists of all divisors of a word
// (which use the simple elements when they are installed).
//
// State: ATOMLIST is refilled by every installation; the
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
#include "reversing/reversing.hpp"

namespace vorn {

// ------------------------------------------------------------------ globals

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

// Checked on the basic elements by CHECKORECONDITIONS only (menu entry "o"),
// never at installation. A side whose basic elements are not determined is
// skipped and keeps its earlier flags. A side satisfying the 2-Ore condition
// also gets its 3- and 4-Ore flags, one satisfying the 3-Ore condition its
// 4-Ore flag. A counterexample holds its elements joined by "/" and is
// written only when its condition fails.
extern bool ISRIGHT2ORE;         // the right 2-Ore condition holds on the right-basic elements
extern bool ISRIGHT3ORE;         // the right 3-Ore condition holds
extern bool ISRIGHT4ORE;         // the right 4-Ore condition holds
extern bool ISLEFT2ORE;          // the left 2-Ore condition holds on the left-basic elements
extern bool ISLEFT3ORE;          // the left 3-Ore condition holds
extern bool ISLEFT4ORE;          // the left 4-Ore condition holds
extern bool IS3ORE;              // ISRIGHT3ORE and ISLEFT3ORE, as of the last check
extern std::string CERIGHT2ORE;  // two right-basic elements without a common right multiple
extern std::string CERIGHT3ORE;  // three failing the right 3-Ore condition
extern std::string CERIGHT4ORE;  // four failing the right 4-Ore condition
extern std::string CELEFT2ORE;   // the same on the left
extern std::string CELEFT3ORE;
extern std::string CELEFT4ORE;

void CHECKORECONDITIONS(const std::string& OPTION);    // runs the tests; progress words with "W"
void DISPLAYORECONDITIONS(const std::string& OPTION);  // writes the report with "W"
void TREATORECONDITIONS(const std::string& OPTION);    // check, then report (menu entry "o")
void reset_ore_state();  // the Ore flags and counterexamples back to start-up values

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
// GREEDYNF(U, LEFTSIMPLELIST) when GARINSTALLED holds "R" and the list holds
// every generator, otherwise U itself; "1" for the empty word.
std::string NF(const std::string& U);
// NF(U), remembered: a word whose normal form was computed since the last
// change of the installation, of the simple elements or of the escape limits,
// without any reversing escaping, gets the same form back without
// reversing. The escape flag ends as NF leaves it; REVCONC and NBREV are not
// set on a word remembered.
std::string remembered_nf(const std::string& U);
// SYMGREEDYNF(U, LEFTSIMPLELIST) under the same condition, otherwise U
// itself; "1" for the empty word and for any word of the identity.
std::string SYMNF(const std::string& U);

// The same normal form computed on indexed simple elements, when the
// installed left-simple elements are those of a Garside monoid, S is that
// list and no reversing of GREEDYNF could escape on U: true with NF set to
// GREEDYNF(U, S), else false. Off while simple_tables_enabled is false.
bool table_greedy_nf(const std::string& U, const STRING_LIST& S, std::string& NF);
extern bool simple_tables_enabled;
// A key of the element of the positive word W, equal for two words exactly
// when they are equivalent, from its greedy factors as indices; false when
// the tables are not available (see table_greedy_nf) or W is not positive.
bool simple_element_key(const std::string& W, std::string& KEY);
// No right reversing of g⁻¹·u, g a generator and u a positive word of at most
// N letters, can pass the escape limits (bounded on the installed simple
// elements as for table_greedy_nf); false when that is not known.
bool letter_reversings_within_limits(size_t N);
// Called whenever the presentation or its simple elements change: the
// tables are rebuilt on their next use.
void simple_lists_changed();
extern uint64_t simple_list_generation;  // raised by each simple_lists_changed()

// ------------------------------------------------------------- divisors

// Tag S of a divisor list that stopped at the capacity MAXLIST: more divisors
// exist than it holds (list_overflow is raised too).
constexpr char incomplete_list_tag = '+';

// Which generators divide W, bit k standing for THEGEN[k] (the first 32):
// DIVIDES those whose test succeeds; EXCLUDED those that certainly do not
// divide W, known only when reversing is complete (a gcd-monoid with a
// balancing weight) and the test completed with a non-empty remainder. Left
// divisors with LEFT, right divisors otherwise.
void generator_divisors(const std::string& W, bool LEFT, uint32_t& DIVIDES, uint32_t& EXCLUDED);

// Every left divisor of U, one word per element, the empty word first, in
// order of discovery (by length for homogeneous relations); a divisor that
// reversing cannot establish within the escape limits is missed.
STRING_LIST ALLLEFTDIV(const std::string& U);
STRING_LIST ALLRIGHTDIV(const std::string& U);  // mirror of ALLLEFTDIV
// ALLLEFTDIV (LEFT) or ALLRIGHTDIV under the duration control of clock I:
// past MAXDURATION[I] the user is asked whether to go on; if not,
// ABORT is set and the list, tagged incomplete_list_tag, holds what was found.
STRING_LIST divisors_under_duration(const std::string& U, bool LEFT, int I);
// The divisor lists test each extension of a listed divisor from that
// divisor's quotient instead of from scratch, and skip the generator profiles
// of words of one key, where this provably gives the same answers and
// escapes; off (every test from scratch, every profile) while this is false.
extern bool staged_divisors_enabled;
std::string RANDOMLEFTDIV(const std::string& U);  // a uniformly drawn entry of ALLLEFTDIV(U)
// The left-divisor lists of the words of U with their place values P (P[L+1]
// = 1, P[1] the number of combinations); more than MAXSHORTLIST - 1 words (or
// an undefined U) give L = -1, P[1] = 0, and the former raises list_overflow.
STRING_MULTILIST ALLMULTILEFTDIV(const STRING_LIST& U);

// Returns the unit's state to its start-up values.
void reset_garside_state();

}  // namespace vorn
