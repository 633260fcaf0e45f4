// reversing.hpp: subword reversing and what is built on it: divisibility,
// equivalence, lcms, gcds, complements, reducers, sided operations and lists
// up to equivalence.
//
// Sides: U left-divides V when V = U·X; a right lcm is U·X = V·Y, a left lcm
// X·U = Y·V. Left reversing removes factors s·t⁻¹ and ends in U⁻¹·V (a left
// fraction); right reversing removes factors s⁻¹·t and ends in V·U⁻¹.
//
// State: the generators and complement tables it reads live in the
// invariants unit, which the presentation unit fills at installation. REVCONC ('R' complete, '$'
// failed, 'E' escaped) and NBREV describe the last complete reversing; read them right after the
// call you report on, since every operation here that reverses overwrites them. The escape limits
// MAXNBREV and MAXLENGTHREV bound every reversing.
//
// Failure: "$" means no result: an undefined complement, a reversing that
// failed or escaped, a common multiple that does not exist, NEXTGEN past the
// last generator. Words come back as "$", tests as false. Nothing here prints
// except the consistency warning of LEFTGTR/RIGHTGTR.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "basics/basics.hpp"
#include "invariants/invariants.hpp"

namespace vorn {

// --------------------------------------------------------- reversing engine

extern char REVCONC;          // how the last reversing ended: 'R' complete, '$' failed, 'E' escaped
extern bool REVCOMPLETE;      // set by each single step: the reversing must stop
extern int32_t NBREV;         // steps applied in the current reversing
extern int32_t MAXNBREV;      // escape number of steps of one reversing
extern int32_t MAXLENGTHREV;  // escape length of a word during reversing
// Raised by every reversing that stops at an escape limit and never lowered
// here: a dialogue lowers it before a computation and warns after the result
// when it was raised, since an escaped reversing counts as "no result".
extern bool reversing_escaped;

char NEXTGEN(char C);  // generator after C; '$' after the last; FIRSTGEN for a non-generator
void LEFTREVONE(std::string& W);   // one left-reversing step on the leftmost factor s·t⁻¹
void RIGHTREVONE(std::string& W);  // one right-reversing step on the leftmost factor s⁻¹·t
// Left-reverses W completely: W ≡ U⁻¹·V with U, V positive, or U = V = "$".
void LEFTREV(const std::string& W, std::string& U, std::string& V);
// Right-reverses W completely: W ≡ V·U⁻¹ with U, V positive, or U = V = "$".
void RIGHTREV(const std::string& W, std::string& U, std::string& V);
// Left-reverses V·U⁻¹: UU·V ≡ VV·U, or UU = VV = "$".
void LEFTREVV(const std::string& U, const std::string& V, std::string& UU, std::string& VV);
// Right-reverses U⁻¹·V: U·VV ≡ V·UU, or UU = VV = "$".
void RIGHTREVV(const std::string& U, const std::string& V, std::string& UU, std::string& VV);

// RIGHTREVV (RIGHT) or LEFTREVV building only the results asked for (UU,
// VV not null): true when the reversing completes, else those are "$".
bool reverse_pair(bool RIGHT, const std::string& U, const std::string& V, std::string* UU,
                  std::string* VV);
// RIGHTREVV (RIGHT) or LEFTREVV ends with UU empty; neither result is built.
bool reverses_to_positive(bool RIGHT, const std::string& U, const std::string& V);

// -------------------------------------- divisibility, equivalence, lcms, gcds

bool LEFTDIV(const std::string& U, const std::string& V);   // U left-divides V
bool RIGHTDIV(const std::string& U, const std::string& V);  // U right-divides V
bool EQUIV(const std::string& U, const std::string& V);     // same element; never for "$"

std::string RIGHTLCM(const std::string& U, const std::string& V);  // U·X = V·Y least; "$" if none
std::string RIGHTCOMP(const std::string& U, const std::string& V);  // X with U·X = RIGHTLCM(U, V)
bool EXISTSRIGHTLCM(const std::string& U, const std::string& V);    // reversing finds a right lcm
std::string LEFTLCM(const std::string& U, const std::string& V);   // X·U = Y·V least; "$" if none
std::string LEFTCOMP(const std::string& U, const std::string& V);  // X with X·V = LEFTLCM(U, V)
bool EXISTSLEFTLCM(const std::string& U, const std::string& V);    // reversing finds a left lcm
bool EXISTSRIGHTLCM3(const std::string& U, const std::string& V,
                     const std::string& W);  // U, V, W have a common right multiple
bool EXISTSLEFTLCM3(const std::string& U, const std::string& V,
                    const std::string& W);  // U, V, W have a common left multiple

std::string LEFTGCD(const std::string& U, const std::string& V);   // greatest common left divisor
std::string RIGHTGCD(const std::string& U, const std::string& V);  // greatest common right divisor
std::string LEFTRES(const std::string& U,
                    const std::string& V);  // U with RIGHTGCD(U, V) removed on the right
std::string RIGHTRES(const std::string& U,
                     const std::string& V);  // U with LEFTGCD(U, V) removed on the left
// A length that no word for a left or right divisor of V exceeds: |V| for
// homogeneous relations, the weight of V when a balancing weight is known,
// otherwise MAXNBREV (no longer divisor can be established by reversing).
int32_t divisor_length_bound(const std::string& V);
bool LEFTCOPRIME(const std::string& U, const std::string& V);   // no generator left-divides both
bool RIGHTCOPRIME(const std::string& U, const std::string& V);  // no generator right-divides both

// ---------------------------------------------------------- reducers and gtr

// X has a right lcm with U and left-divides V.
bool ISLEFTREDUCER(const std::string& X, const std::string& U, const std::string& V);
// X is a left reducer of (U, V) and no X·c (c a generator) is one.
bool ISMAXLEFTREDUCER(const std::string& X, const std::string& U, const std::string& V);
// X has a left lcm with U and right-divides V.
bool ISRIGHTREDUCER(const std::string& X, const std::string& U, const std::string& V);
// X is a right reducer of (U, V) and no c·X (c a generator) is one.
bool ISMAXRIGHTREDUCER(const std::string& X, const std::string& U, const std::string& V);
std::string LEFTGTR(
    const std::string& U,
    const std::string& V);  // V if a left reducer, else left gcd of the maximal ones
std::string RIGHTGTR(const std::string& U, const std::string& V);  // mirror of LEFTGTR

// ------------------------------------------- searches over elements

// The maximal-reducer searches walk words, but in a gcd-monoid with
// homogeneous relations whether a word is a reducer depends only on its
// element as long as no reversing escapes. They then skip the words below a
// reducer equivalent to one already expanded: nothing below it can add an
// entry. Off while element_pruning_enabled is false (the walk over every
// spelling, kept for comparison).
extern bool element_pruning_enabled;
// The flags allow the pruned searches (see above).
bool element_pruning_applies();

// Equivalence classes of positive words under the relations, explored by
// rewriting with them (finite under homogeneous relations). Each class gets
// a number on first request; a class with more than max_class_spellings
// words gets none.
struct SPELLING_CLASSES {
  std::unordered_map<std::string, int32_t> ID;  // word -> class, -1 for too large
  RELATION_PAIRS RELATIONS;                     // the relations the classes were explored with
  int32_t COUNT = 0;
  bool READY = false;
};
constexpr size_t max_class_spellings = 512;
// The class of the positive word W, -1 when it is too large to explore.
int32_t spelling_class(SPELLING_CLASSES& C, const std::string& W);
// Classes kept from one search to the next while the relations stay the
// same (they are facts of the presentation, whatever the limits).
SPELLING_CLASSES& shared_spelling_classes();

// Runs PRUNED with the escape limits halved and keeps its result
// when none of its reversings escaped; otherwise runs PLAIN, the walk over
// every spelling, under the real limits. The margin stands in for the
// reversings of the skipped spellings, which the pruned run does not make:
// they reverse other words for the same elements, of the same lengths, and
// the tests on random inputs found none needing twice the steps or letters
// of those the pruned run makes (with no margin, they found many).
// The sticky reversing_escaped flag ends as PLAIN would leave it.
// Where pruned searches mostly give way (presentations in which many
// reversings escape), trying them first only costs time: they are then tried
// on every 16th search only, until they succeed again. The answers are the
// same either way.
bool pruned_search_worth_trying();
void note_pruned_search(bool GAVE_WAY);
template <typename RESULT, typename PRUNED, typename PLAIN>
RESULT search_with_margin(PRUNED pruned, PLAIN plain) {
  if (!pruned_search_worth_trying()) return plain();
  const bool escaped_before = reversing_escaped;
  const int32_t steps = MAXNBREV;
  const int32_t length = MAXLENGTHREV;
  reversing_escaped = false;
  MAXNBREV = steps / 2;
  MAXLENGTHREV = length / 2;
  RESULT result = pruned();
  MAXNBREV = steps;
  MAXLENGTHREV = length;
  const bool escaped = reversing_escaped;
  reversing_escaped = escaped_before;
  note_pruned_search(escaped);
  if (escaped) return plain();
  return result;
}

// ------------------------------------------------------- sided operations

bool NEGLEVEL(int32_t I);  // level I is negative: I even
std::string FLEXPROD(int32_t I, const std::string& U,
                     const std::string& V);  // U·V at even I, V·U at odd I
// RIGHTREVV at even I, LEFTREVV at odd I.
void FLEXREVV(int32_t I, const std::string& U, const std::string& V, std::string& UU,
              std::string& VV);
bool ADMITCOMMONFLEXMULT(int32_t I, const std::string& U,
                         const std::string& V);  // EXISTSRIGHTLCM / EXISTSLEFTLCM
std::string FLEXCOMP(int32_t I, const std::string& U,
                     const std::string& V);  // RIGHTCOMP(U, V) / LEFTCOMP(V, U)
bool FLEXDIV(int32_t I, const std::string& U, const std::string& V);         // LEFTDIV / RIGHTDIV
std::string FLEXGCD(int32_t I, const std::string& U, const std::string& V);  // LEFTGCD / RIGHTGCD
std::string FLEXGTR(int32_t I, const std::string& U, const std::string& V);  // LEFTGTR / RIGHTGTR

// ------------------------------------------------- lists up to equivalence

bool EQUALLIST(const STRING_LIST& L,
               const STRING_LIST& LL);                    // same count, entries equivalent in order
bool ABSENT(const std::string& U, const STRING_LIST& L);  // no entry of L is equivalent to U
// Same count and every entry of L has an equivalent in LL; else K is the first
// entry of L without one (-1 when the counts differ).
bool EQUIVLISTPLUS(const STRING_LIST& L, const STRING_LIST& LL, int32_t& K);
void APPEND(const std::string& U, STRING_LIST& L);  // adds U unless an entry is equivalent
void APPEND2(const std::string& U, const std::string& V, STRING_LIST& LU,
             STRING_LIST& LV);  // adds the pair unless an equivalent pair is there
void APPEND3(const std::string& U, const std::string& V, const std::string& W, STRING_LIST& LU,
             STRING_LIST& LV,
             STRING_LIST& LW);  // adds the triple unless an equivalent one is there
void APPEND4(const std::string& U, const std::string& V, const std::string& W, const std::string& X,
             STRING_LIST& LU, STRING_LIST& LV, STRING_LIST& LW,
             STRING_LIST& LX);  // adds the quadruple unless an equivalent one is there

// Returns the unit's state to its start-up values (empty alphabet, every
// table entry empty, flags false, limits 0).
void reset_reversing_state();

}  // namespace vorn
