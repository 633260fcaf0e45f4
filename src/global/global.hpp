// global.hpp: the interactive procedures behind the main-menu entries that
// work with elements of the monoid and of the group.
//
// State: REPEATFRAC and GENOPTION describe the last multifraction
// request read; random_size_cut says that THEFRAC or THEBOUNDARY
// brought a typed length or depth within bounds. The dialogues print every
// result; the functions that turn a request into a multifraction
// (THEFRAC, THEBOUNDARY, RANDOMUNITALFRAC) print nothing.
//
// Formula solving (menus "M" and "G"): a formula is a conjunction of atomic
// formulas "left relation right" whose terms are words over variables
// (capital letters) and parameters (small letters, fixed generators). The
// parsed formula is a STRING_LIST E of 3 entries per atomic formula: left
// term, relation name, right term. PARSEFORMULA sets the globals below; they
// describe the last formula parsed until the next one. A search lists the
// tuples of words (positive words for "M", freely reduced signed words for
// "G") that satisfy the formula, each new one up to equivalence announced at
// once; NBSOL counts them and restarts with every search.
#pragma once

#include <cstdint>
#include <string>

#include "basics/basics.hpp"
#include "graphs/graphs.hpp"

namespace vorn {

// ---------------------------------------------------- entering multifractions
//
// A request is a multifraction text "ab/bc/cb", a signed word "abCBcb",
// a central cross "ab#bc#c#b", or a length "l" or "l/n" (possibly with "#" or
// "$") asking for random multifractions; THEFRAC draws a fresh one at each
// call on a length.

extern bool REPEATFRAC;  // the last request read starts with a digit: random ones
extern char GENOPTION;   // random unital multifractions: '#' lcm-expansions, '$' trivial pairs

// Random requests are bounded: at most this many letters (and at most
// MAXLIST entries, at least one).
constexpr int32_t max_random_length = 100000;
// THEFRAC or THEBOUNDARY brought a typed length or depth within the bounds;
// stays raised until the caller has reported it and cleared it.
extern bool random_size_cut;

void ENTERFRACSPECIF(std::string& W);        // prompt for a multifraction request
void ENTERUNITALFRACSPECIF(std::string& W);  // prompt for a unital one; sets GENOPTION too
void ENTERCROSSSPECIF(std::string& W);       // prompt for a central cross request
STRING_LIST THEFRAC(const std::string& W);   // the multifraction W describes (random on a length)
STRING_LIST THEBOUNDARY(const std::string& W);  // the boundary of the cross W describes
// A random multifraction representing 1, of length about L and even depth N
// (0 or odd N gives 4), by lcm-expansion of a cross ('#') or from trivial
// pairs and random derivations ('$'); any other OPTION gives the empty one.
// Undefined, with random_draws_exhausted raised, when the draws give up.
STRING_LIST RANDOMUNITALFRAC(int32_t L, int32_t N, char OPTION);
void ENTERFRAC(STRING_LIST& A);  // ENTERFRACSPECIF, then THEFRAC
// The answer line of a request prompt: "    > ", then the request into W,
// REPEATFRAC from its first character. A random request must be "l" or
// "l/n" (with "#" or "$"), a length from LOWEST to max_random_length and a
// depth from 1 to MAXLIST, else it is refused in one line and asked again;
// an explicit one is taken with one line naming the characters that its
// conversion drops, if any.
void read_fraction_request(std::string& W, int32_t LOWEST);

// Writes one line for each bound that stopped the last computation early
// (random_size_cut, random_draws_exhausted, list_overflow,
// reducer_search_cut) and clears it.
void report_computation_cuts();
// After a result: one warning line when a reversing stopped at an escape
// limit since reversing_escaped was last lowered; lowers it.
void report_reversing_escape();
// Lowers the flags of the bounds a computation may reach: those that
// report_computation_cuts reports, and tame_passes_cut.
void clear_computation_cuts();
// Returns REPEATFRAC, GENOPTION and random_size_cut to their start-up values.
void reset_enterfrac_state();

// ------------------------------------------------ reducing one multifraction

void DISPLAYREVERSING(const STRING_LIST& A);             // what reversing does with A
void DISPLAYREDUCTION(const STRING_LIST& A, int32_t D);  // reducts, tame reduction, division
void DISPLAYREDSTEPS(const STRING_LIST& A);  // strategy steps, as often as the user asks
// Whether A is cross-confluent; WRITEOPTION "W" names A in the heading; D
// bounds the enumeration.
void DISPLAYCROSSCONF(const STRING_LIST& A, const std::string& WRITEOPTION, double D);
std::string THESTRAT(const std::string& W);  // four-letter strategy from the letters of W

// ------------------------------------------------- comparing multifractions

// A reduces to the trivial multifraction under the strategy "LM".
bool UNITALFRAC(const STRING_LIST& A);
// Reduces A step by step so as to follow the reduction of A·B⁻¹ level by
// level; LN gets the steps applied to A, and REDSUMMARY the verdict
// ("success with " or "miss with ", then the short texts of those steps).
void ANALYZE(STRING_LIST A, const STRING_LIST& B, const std::string& OPTION, RED_LIST& LN);

// ------------------------------------------------------------ menu entries

void TREATTWOWORDS();        // menu "L": two elements, normal forms, lcm, gcd
void LISTDIVISORS();         // menu "D": the divisors of an element
void SOLVEFORMULA(char C);   // menus "M" (monoid) and "G" (group)
void TREATONEFRAC();         // menu "O": reduce one multifraction
void COMPARETWOFRAC();       // menu "T": compare two multifractions
void ANALYZETWOFRACTIONS();  // menu "Y": ANALYZE with the options "LA" and "LMz"
void EMBEDDING();            // menu "3"
void GCDPRESERVE();          // menu "4"

// Clock units the divisor lists of menu "D" run before the user is asked
// whether to go on (30; tests raise it so that no question comes).
extern double divisors_time_limit;

// ------------------------------------------------------- formula solving

constexpr int32_t MAXNBVAR = 4;  // most variables a search handles

extern int32_t NBEQ;                 // atomic formulas of the last formula; 0 = refused or empty
extern std::string THEVAR;           // its variables, in order of first occurrence
extern int32_t NBVAR;                // length of THEVAR
extern std::string THEPARAM;         // its parameters, in order of first occurrence
extern int32_t NBPARAM;              // length of THEPARAM
extern bool EQUALLENGTHOPTION;       // "$L": search each length separately
extern bool PAIRWISEDISTINCTOPTION;  // "$D": values pairwise not equivalent
extern bool INCREASINGOPTION;        // "$I": values strictly increasing in shortlex order
extern int32_t NBSOL;                // solutions announced by the current search
extern bool formula_search_stopped;  // the last search stopped early (too many words, full lists)

// True iff REL names an available relation: "=", "\diveL", ... or one of
// them behind "\not".
bool is_formula_relation(const std::string& REL);

// Prints the help of the formula language and reads the formula line into CODE.
void ENTERFORMULA(std::string& CODE);
// Parses CODE (a formula or the number of a prerecorded one) into E and the
// globals above and prints its summary; NBEQ = 0 when it is refused or empty.
void PARSEFORMULA(std::string CODE, STRING_LIST& E);
// The word of term T with each variable replaced by its value in U.
std::string EVAL(const std::string& T, const STRING_LIST& U);
// Searches the tuples of words up to length L (exactly L under "$L");
// OPTION 'G' searches freely reduced signed words, any other positive words.
void SOLVE(const STRING_LIST& E, int32_t L, char OPTION);
// Tests the candidate U (L variables) against the options and E; a new
// solution is appended to the parallel lists LU..LX and announced.
void CHECKSOL(const STRING_LIST& U, const STRING_LIST& E, int32_t L, STRING_LIST& LU,
              STRING_LIST& LV, STRING_LIST& LW, STRING_LIST& LX, char OPTION);
// Writes the line of solution NBSOL: the values and the terms of each
// atomic formula (normal forms unless OPTION is 'G').
void ANNOUNCESOL(const STRING_LIST& U, const STRING_LIST& E, char OPTION);

// Returns the formula globals to their start-up values.
void reset_formula_state();

// Returns the unit's state to its start-up values.
void reset_global_state();

}  // namespace vorn
