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
// The strategy counters (NBRED, REDSUMMARY, LEVELSUMMARY) describe the last
// STRATREDUCE, the outcome characters and counts the last enumeration of
// reducts; reducts_stop and rl_reducts_stop say why an enumeration stopped
// early.
//
// Failure: an undefined step gives the undefined multifraction (L = -1) and
// DIVTAG '$'. Nothing here prints except STRATREDUCE with "W" or "w" and
// LISTALLRLREDUCTS with "W" or "w", and the duration question of clock 3.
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

// --------------------------------------------------------------- strategies
//
// A strategy is a string of option letters: "R" right reduction (else left);
// the reducer "A" first atom, "M" maximal built atom by atom, "T" gcd of the
// maximal reducers, "U" the maximal reducer when unique, "D" the gcd of the
// two entries (a later letter replaces an earlier one's choice); "z" atoms in
// reverse order; "t" top-down walk; "3" the shrinking-sweep walk; "W" print
// every step, "w" print a summary.

extern int32_t NBRED;              // last STRATREDUCE: total length of the reducers applied
extern std::string REDSUMMARY;     // last STRATREDUCE: " " and ABSTRACT of each step
extern INTEGER_LIST LEVELSUMMARY;  // last STRATREDUCE: the level of each step

std::string STRATNAME(
    const std::string& STRAT);  // "left/maximal/bottom-up/alphabetical" and the like
// The reducer STRAT applies at level I of A; empty when none. A right
// reducer is always one that RIGHTREDONE accepts at level I.
std::string THEREDUCER(const STRING_LIST& A, int32_t I, const std::string& STRAT);
// Reduces A in place by the strategy STRAT, setting NBRED, REDSUMMARY and
// LEVELSUMMARY (untouched when the depth is at most 1). The walk stops early
// only when LEVELSUMMARY is full (list_overflow is then raised).
void STRATREDUCE(STRING_LIST& A, const std::string& STRAT);
void STRATREDUCE(std::string& AA, const std::string& STRAT);  // the same on a text form
// At most one left reduction by an atom, at the highest level that admits
// one, then the trailing empty entries are dropped.
void STRATREDCUTONE(STRING_LIST& A);

// ----------------------------------------------------------- tame reduction

// Level 1 uses the right gcd of the first two entries, level I >= 2 the
// greatest tame reducer FLEXGTR(I, a(I), a(I+1)); N is the starting depth.
STRING_LIST REDTAME(const STRING_LIST& A);   // sweeps J = 0..(N-1) div 2 over levels 1..N-1-2J
STRING_LIST REDTAMEB(const STRING_LIST& A);  // one sweep over levels 1..N-1
STRING_LIST REDTAMET(const STRING_LIST& A);  // one sweep over levels N-1..1
// REDTAME repeated until a pass changes nothing (EQUALLIST), at most
// max_tame_passes passes; passing that bound raises tame_passes_cut.
STRING_LIST REDTAMEIT(const STRING_LIST& A);
std::string REDTAME(const std::string& AA);  // text forms of the same
std::string REDTAMEB(const std::string& AA);
std::string REDTAMET(const std::string& AA);

constexpr int32_t max_tame_passes = 100000;  // bound on the passes of REDTAMEIT
extern bool tame_passes_cut;  // REDTAMEIT stopped at its bound; cleared by the caller

// ------------------------------------------------------ enumeration of reducts
//
// Options: "L", "R" the sign of the steps; "A" atoms as reducers (else the
// maximal ones); "M" marks a run with maximal reducers; "D" propagate
// division marks; "T", "U" record the tame and unique marks of each step;
// "r" ranks and "t" tame marks after the enumeration; "W", "w" messages.
// Vertex 1 of every graph is the starting multifraction.

extern char ALLREDUCTSCONC;    // last LISTALLREDUCTS: '?' not completed, 'A'/'a' atoms, 'M'/'m'
                               // maximal (lower case: edges overflowed)
extern char ALLRLREDUCTSCONC;  // last LISTALLRLREDUCTS: '?' or 'S' succeeded
// How an enumeration of reducts ended: completed, declined by the user (or
// interrupted, or past the duration of its watch), or stopped at a capacity:
// a full list of one-step reducts, the working memory, MAXNBVERTICES
// vertices, or (two-sided graph only) MAXNBEDGES edges. ABORT is raised only
// by a decline; each enumeration records its own outcome.
enum class ENUMERATION_STOP { NONE, DECLINED, LIST_FULL, MEMORY, VERTICES, EDGES };
extern ENUMERATION_STOP reducts_stop;  // the last run of LISTALLREDUCTS
// The last LISTALLRLREDUCTS: its left pass, or its right pass when that
// one did not complete by atoms.
extern ENUMERATION_STOP rl_reducts_stop;
extern int32_t LASTRIGHTREDUCT;  // number of the last right reduct in the two-sided graph
extern int32_t NBRIGHTREDUCTS;   // right reducts of the two-sided graph, the start included
extern int32_t NBLEFTREDUCTS;  // vertices reached from the start by left steps, the start included

// Appends the one-step reducts of AA of sign SIGN to LR (NAME only) and their
// steps to LN; OPTION chooses the reducers ("A") and the marks ("T", "U").
// Stops when either list is full (list_overflow is then raised).
void ADDALL1REDUCTS(const std::string& AA, const std::string& OPTION, char SIGN, FRAC_LIST& LR,
                    RED_LIST& LN);
// LR and LN emptied, then the left ("L" in OPTION) and right ("R") one-step reducts.
void LISTALL1REDUCTS(const std::string& AA, const std::string& OPTION, FRAC_LIST& LR, RED_LIST& LN);
// "r", "b", "t" for each of AA1, AA2, AA3 that AA is EQUIVPFRAC to, in that order.
std::string COMPAR3(const std::string& AA, const std::string& AA1, const std::string& AA2,
                    const std::string& AA3);
// The reduction graph of AA, breadth first, under clock 3 ("all reducts")
// and the bounds MAXNBVERTICES and MAXNBEDGES; sets ALLREDUCTSCONC. An
// aborted run by atoms is followed by one run with maximal reducers.
void LISTALLREDUCTS(const std::string& AA, FRAC_LIST& LR, EDGE_LIST& LE, const std::string& OPTION);
// Tame marks: each edge "T" when its reducer divides the gcd of the maximal
// reducers at its source and level, else "W"; vertices reached from vertex 1
// by "T" edges get TTAG "T".
void ADDTAMEINFO(FRAC_LIST& LR, EDGE_LIST& LE, const std::string& OPTION);
// The graph of AA by atoms of sign SIGN, and in LI, when it completed, the
// vertices that have no one-step reduct of that sign.
void LISTALLIRREDREDUCTS(const std::string& AA, char SIGN, FRAC_LIST& LR, FRAC_LIST& LI,
                         EDGE_LIST& LE);
// The two-sided graph: the right reducts of AA (vertices 1..LASTRIGHTREDUCT),
// then the left reducts of all of them; sets ALLRLREDUCTSCONC, the counts and
// the STAG, XTAG marks, ranks and ACCESSIBLE.
void LISTALLRLREDUCTS(const std::string& AA, const std::string& OPTION, FRAC_LIST& LR,
                      EDGE_LIST& LE);
// On a two-sided graph: a common left reduct of all right reducts reached
// from no other one, "$" when there is none; sets IMAGE of every right reduct.
std::string NABLA(FRAC_LIST& LR, const EDGE_LIST& LE);

// Returns the strategy counters and the enumeration outcomes to their
// start-up values (part of reset_reductions_state).
void reset_reduction_outcomes();

// Returns the unit's state to its start-up values.
void reset_reductions_state();

}  // namespace vorn
