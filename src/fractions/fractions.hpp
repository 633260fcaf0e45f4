// fractions.hpp: multifractions in text form ("ab/bc/cb") and list form,
// their arithmetic, random multifractions and lcm-expansions, and division.
//
// A multifraction a1/a2/.../an stands for a1·a2⁻¹·a3·a4⁻¹··· in the
// enveloping group: odd positions are read positively, even ones negatively
// (NEGLEVEL). The text form joins the entries with "/"; its depth is one more
// than the number of "/", so "" has depth 1 and "/" depth 2. The list form is
// a STRING_LIST whose L is the depth; L = -1 is the undefined multifraction,
// written "$". Parameters named A, B are list forms, AA, BB text forms.
//
// FRACTION carries a multifraction as a vertex of a reduction graph; its
// marks are one character each, blank when unset. FRAC_LIST holds at most
// MAXLIST vertices: list_append refuses more and raises list_overflow.
//
// Nothing here prints; failure is the undefined multifraction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "basics/basics.hpp"

namespace vorn {

// ------------------------------------------------------------------ records

// One vertex of a reduction graph.
struct FRACTION {
  std::string NAME;   // the multifraction in text form
  int32_t RANK = 0;   // height of the vertex in its graph
  int32_t IMAGE = 0;  // number of the corresponding vertex of a second graph; 0 for none
  char DTAG = ' ';    // 'D' reached by divisions only, 'M' such a vertex of least rank
  char ITAG = ' ';    // 'R' puts the vertex on the second same-rank line
  char STAG = ' ';    // 'B', 'L', 'R': which side reaches it; 'S' draws it red
  char TTAG = ' ';    // 'T' reached by tame steps, 'M' such a vertex of least rank
  char UTAG = ' ';    // 'U' reached by unique steps, 'M' such a vertex of least rank
  char XTAG = ' ';    // 'X' target of a right step of kind C; 'Y' red label
  std::string RTAG;   // up to three letters comparing it with the tame reductions
};

// The vertices of a reduction graph, V[1..L].
struct FRAC_LIST {
  int32_t L = 0;
  std::vector<FRACTION> V = std::vector<FRACTION>(1);
};

// Appends a vertex; false and list_overflow when the list already holds MAXLIST.
bool list_append(FRAC_LIST& A, FRACTION F);

// -------------------------------------------------------------- text forms

STRING_LIST undefined_fraction();               // the undefined multifraction (L = -1)
std::string FRAC(const STRING_LIST& A);         // text form of A; "$" when undefined
STRING_LIST LIST(const std::string& AA);        // list form of AA (blanks dropped)
int32_t DEPTH(const std::string& AA);           // 1 + number of "/" in AA
int32_t LENGTHFRAC(const STRING_LIST& A);       // total number of letters of the entries
std::string SIGNEDFORM(const std::string& AA);  // signed word a1·INVSTR(a2)·a3···
// The multifraction of a signed word or a typed text: characters that are not
// generators (nor "/") are dropped, and a signed word is cut into its
// alternating positive and negative runs.
std::string FRACFORM(const std::string& W);
bool TRIVIALFRAC(const STRING_LIST& A);  // every entry is empty; false when undefined

// --------------------------------------------------------------- arithmetic

// Same depth and equivalent entries, position by position; never for "$".
bool EQUIVPFRAC(const STRING_LIST& A, const STRING_LIST& B);
bool EQUIVPFRAC(const std::string& AA, const std::string& BB);  // the same on text forms
STRING_LIST INVFRAC(const STRING_LIST& A);                      // the inverse multifraction
// The product: the last entry of A and the first of B merge when A has odd
// depth. Undefined (and list_overflow) if the product passes MAXLIST entries.
STRING_LIST PRODFRAC(const STRING_LIST& A, const STRING_LIST& B);
void CUTFRAC(STRING_LIST& A);  // drops trailing empty entries
// Drops one trailing empty entry, then removes every empty inner entry by
// merging its two neighbours; the value in the group is unchanged.
void COMPACTFRAC(STRING_LIST& A);
// The multifraction of letters P..Q (1-based, both included) of the signed
// form of A.
STRING_LIST EXTRACT(const STRING_LIST& A, int32_t P, int32_t Q);
// Appends AA to L unless an entry is EQUIVPFRAC to it.
void APPENDFRAC(const std::string& AA, STRING_LIST& L);

// ---------------------------------------------------------------- division
//
// Level I divides on the side of level I: the left side for even I, the
// right side for odd I (FLEXREVV, FLEXGCD).

// A with X divided out of a(I) and a(I+1) on the side of level I; A itself
// when X is empty; undefined when I is not 1..L-1 or X divides neither.
STRING_LIST DIVONE(const STRING_LIST& A, int32_t I, const std::string& X);
// DIVONE by the gcd of a(I) and a(I+1) on the side of level I; A itself at a
// level without its two entries.
STRING_LIST DIVONEMAX(const STRING_LIST& A, int32_t I);
// DIVONEMAX at every level from the top (depth - 1) down to 1.
STRING_LIST DERDIV(const STRING_LIST& A);
// DERDIV with a COMPACTFRAC before each level; the levels are those of the
// starting depth, and a level that compaction pushed past the depth is skipped.
STRING_LIST DERDIVPLUS(const STRING_LIST& A);

// ---------------------------------------------------- random multifractions
//
// A cross x1, ..., xN is a list of positive words whose indices wrap around
// (x(N+1) = x1). Every draw comes from RANDOM; the same seed gives the same
// multifractions.

// Draws that RANDOMLCMEXP and RANDOMINFLATE make before they give up.
constexpr int32_t max_random_draws = 100;
// A random drawing (RANDOMLCMEXP, RANDOMINFLATE, or a generator built on
// them) gave up after its bounded number of draws; stays raised until the
// caller has reported it and cleared it.
extern bool random_draws_exhausted;

// A random multifraction of depth N with L letters in all, each entry about an
// equal share. L below 0 counts as 0, N below 1 as 1; N above MAXLIST is
// lowered to MAXLIST and raises list_overflow.
STRING_LIST RANDOMFDFRAC(int32_t L, int32_t N);
// A random multifraction of L letters and depth round(√L) - 1 + RANDOM(3), at least 1.
STRING_LIST RANDOMFRAC(int32_t L);
// The boundary of the cross X: x(I)·x(I+1) at odd I, x(I+1)·x(I) at even I;
// it represents 1 when the depth is even.
STRING_LIST BOUNDARY(const STRING_LIST& X);
// The lcm-expansion of A along the cross D, whose arms are left divisors of
// the entries of A (arms missing beyond D.L count as empty); it represents
// what A represents, up to conjugacy. Undefined when an lcm does not exist or
// a reversing fails.
STRING_LIST LCMEXP(const STRING_LIST& A, const STRING_LIST& D);
// The lcm-expansion of A along a cross of random left divisors of its
// entries, redrawn while an lcm is missing; after max_random_draws draws the
// undefined multifraction, with random_draws_exhausted raised.
STRING_LIST RANDOMLCMEXP(const STRING_LIST& A);
// Moves a random s·s⁻¹ across two adjacent entries, keeping the cyclic
// product a1·a2⁻¹···; a depth below 4 becomes 4 and an odd depth one more,
// by empty entries. After max_random_draws draws without defined
// complements A is left as it was and random_draws_exhausted is raised.
void RANDOMINFLATE(STRING_LIST& A);

// Returns the unit's state to its start-up values.
void reset_fractions_state();

}  // namespace vorn
