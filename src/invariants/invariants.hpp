// invariants.hpp: the reference presentation as the computing units read it:
// its generators and complement tables, which installation fills, and the
// facts about them that installation establishes once (which letters each
// relation balances, whether lengths or a weight are kept, noetherianity).
//
// Every relation s·COMP[s][t] = t·COMP[t][s] (and its mirror in COMPTILDE)
// leaves some additive counts of letters unchanged; a reversing step, and
// hence equivalence, keeps them too. The unit records those counts once per
// installation (install_invariants) and offers what is read from them:
// weight(W), which bounds the divisors of W, and equivalence_key(W), equal
// for equivalent words. The flags HOMOGENEOUS, NOETHERIAN,
// STRONGLYNOETHERIAN, WITNESS and GCDMONOID are set by the checks of the
// presentation unit and read everywhere from here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "basics/basics.hpp"

namespace vorn {

// An array indexed by characters (all 256 byte values), as the tables of
// the presentation are: X['a'] reads entry "a".
template <typename T>
struct CHAR_INDEXED {
  std::array<T, 256> E{};
  T& operator[](char C) { return E[static_cast<unsigned char>(C)]; }
  const T& operator[](char C) const { return E[static_cast<unsigned char>(C)]; }
};

// A table of words indexed by two characters: TABLE[s][t].
using COMP_TABLE = CHAR_INDEXED<CHAR_INDEXED<std::string>>;
using WEIGHT = CHAR_INDEXED<int32_t>;  // a weight for each generator

extern std::string THEGEN;       // the generators, distinct letters in alphabetical order
extern int32_t NBGEN;            // number of generators, length of THEGEN
extern char FIRSTGEN;            // first letter of THEGEN
extern char LASTGEN;             // last letter of THEGEN
extern std::string THESYMGEN;    // THEGEN followed by the inverses of its letters
extern COMP_TABLE COMP;          // right complements: s·COMP[s][t] = t·COMP[t][s]; "$" undefined
extern COMP_TABLE COMPTILDE;     // left complements: COMPTILDE[s][t]·t = COMPTILDE[t][s]·s
extern bool HOMOGENEOUS;         // both sides of every relation have the same length
extern bool ARTINALLEXP3;        // Artin type with every exponent 3: some steps are refused
extern bool NOETHERIAN;          // the monoid is noetherian (found or claimed)
extern bool STRONGLYNOETHERIAN;  // a weight making every relation balanced was found
extern WEIGHT WITNESS;           // the weight found by the noetherianity check
extern bool GCDMONOID;           // complemented, noetherian and both cube conditions

// Both sides of every relation use the same letters, so that equivalent
// positive words have the same letters and a left or right divisor of a
// positive word uses only its letters.
extern bool relations_keep_letters;

// Records the facts of the tables just filled; installation calls it once
// the complement tables hold the new presentation, before its checks.
void install_invariants();

// One relation of COMP, s·COMP[s][t] = t·COMP[t][s] for generators s after t
// in THEGEN, as the occurrences of each generator (THEGEN order) on the left
// minus those on the right; letters outside THEGEN are not counted.
using letter_balance = std::vector<int64_t>;
const std::vector<letter_balance>& relation_balances();

// The relations s·COMP[s][t] = t·COMP[t][s], one per pair of generators s
// before t in THEGEN with both complements defined, as (left, right) words.
using RELATION_PAIRS = std::vector<std::pair<std::string, std::string>>;
const RELATION_PAIRS& installed_relations();

// A basis of the integer linear forms on letter counts (THEGEN order) that
// every relation of relation_balances() keeps; fewer forms when the numbers
// grow too large (fewer forms only tell fewer words apart).
const std::vector<letter_balance>& invariant_forms();

// A weight shared by equivalent positive words and additive along products
// is known: the length (HOMOGENEOUS) or the WITNESS (STRONGLYNOETHERIAN).
bool weight_known();
// That weight: under HOMOGENEOUS the number of letters of the presentation
// in W, else the sum of WITNESS over the letters of W.
int64_t weight(const std::string& W);

// The generators of a positive word, bit k standing for THEGEN[k]; bit 63
// for any other letter (then nothing is concluded from the bits).
uint64_t letter_bits(const std::string& W);
// U and V are positive and relations_keep_letters tells them apart: they are
// not equivalent. With DIVISOR, U uses a letter that V lacks: U divides V on
// neither side.
bool letters_tell_apart(const std::string& U, const std::string& V, bool DIVISOR);

// When every relation is s·t·s·… = t·s·t·… with 2, 3, 4 or 6 letters on
// each side, each generator acts on integer vectors as a reflection and the
// braid relations hold between those: the product of a word's reflections
// (a generator and its inverse letter giving the same one), computed modulo
// 2^64, is then equal for equivalent words. reflection_fingerprint(W) is a
// hash of that product; it means something only while
// reflection_image_known() holds.
bool reflection_image_known();
uint64_t reflection_fingerprint(const std::string& W);

// Whether equivalence_key tells words apart at all, and how: letters counted
// per class (a class joins the letters some relation of COMP or COMPTILDE
// trades against each other, when every relation has as many letters on both
// sides), else the WITNESS weight when it balances every relation; the
// length is added under HOMOGENEOUS. Read at the start of a computation: it
// follows the flags as they stand.
struct EQUIVALENCE_KEYS {
  bool use_length = false;
  int32_t nclasses = 0;
  bool use_weight = false;
  std::array<int32_t, 256> cls{};  // class of each generator, -1 for other characters
  bool knows(char C) const { return cls[static_cast<unsigned char>(C)] >= 0; }
};
EQUIVALENCE_KEYS equivalence_keys();
// Equal for equivalent words; a word holding a character outside the
// classes gets a key of its own.
std::string equivalence_key(const EQUIVALENCE_KEYS& K, const std::string& W);
// Appends the bytes of N to a key.
void append_key_number(std::string& KEY, int64_t N);

void reset_invariants_state();

}  // namespace vorn
