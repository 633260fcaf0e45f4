// One-step reduction: left and right steps with their marks, irreducibility,
// and the lists of atomic and maximal reducers.
#include "reductions/reductions.hpp"

#include <gtest/gtest.h>

#include "fixture.hpp"
#include "fractions/fractions.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

// Three presentations on the generators a, b, c: kBraid3 has one relation, kBraid4 adds a braid
// relation for b and c and makes a and c commute, and kA2tilde puts a braid relation between each
// pair.
const char* const kBraid3 = "aba=bab";
const char* const kBraid4 = "aba=bab, bcb=cbc, ac=ca";
const char* const kA2tilde = "aba=bab, bcb=cbc, aca=cac";

// Lists are indexed from 1 to L, so the loop starts at 1; an empty list gives the empty string,
// which is how the tables below write "no reducer".
std::string words(const STRING_LIST& L) {
  std::string text;
  for (int32_t i = 1; i <= L.L; ++i) text += (i > 1 ? "," : "") + L.V[i];
  return text;
}

std::string random_word(int32_t max_length) {
  std::string w;
  // The length comes from RANDOM(max_length + 1) so that max_length itself can be drawn; each
  // letter is picked from THEGEN, so the word uses only the installed generators.
  const int32_t length = RANDOM(max_length + 1);
  for (int32_t k = 0; k < length; ++k) w.push_back(THEGEN[RANDOM(NBGEN)]);
  return w;
}

STRING_LIST random_fraction(int32_t max_depth, int32_t max_entry) {
  STRING_LIST A;
  // Adding 1 keeps the depth at one or more, so a fraction always has at least one entry, though
  // any entry may be the empty word.
  const int32_t depth = 1 + RANDOM(max_depth);
  for (int32_t i = 1; i <= depth; ++i) list_append(A, random_word(max_entry));
  return A;
}

// The empty reducer is accepted at every level and on both sides, even at levels that the next
// test rejects: the fraction comes back as it was and the step is marked as a division.
TEST(Reductions, EmptyReducerAtAnyLevel) {
  install_afresh(kBraid3);
  const STRING_LIST A = LIST("ab/a/b");
  for (const char sign : {'L', 'R'}) {
    for (const int32_t level : {-1, 0, 1, 2, 3, 4, 9}) {
      SCOPED_TRACE(std::string(1, sign) + INTTOSTR(level));
      // DIVTAG is global, so it is reset before each call; otherwise the check could pass on a
      // value left by an earlier step.
      DIVTAG = '?';
      EXPECT_EQ(FRAC(REDONE(A, sign, level, "")), "ab/a/b");
      EXPECT_EQ(DIVTAG, 'D');
    }
  }
}

// With depth n = 3, left steps fail at 0, at n and below 0, and right steps fail at 0, at 1 and at
// n + 1, even though a divides every entry.
TEST(Reductions, OutOfRangeLevels) {
  install_afresh(kBraid3);
  const STRING_LIST A = LIST("ab/ab/ab");  // every level reducible by a in range
  struct Row {
    const char* name;
    char sign;
    int32_t level;
  };
  const Row rows[] = {
      {"left at level 0", 'L', 0},  {"left at level n", 'L', 3},      {"left below 0", 'L', -2},
      {"right at level 1", 'R', 1}, {"right at level n + 1", 'R', 4}, {"right at level 0", 'R', 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DIVTAG = '?';
    // An undefined step returns a list of length -1 rather than the original fraction, and sets
    // DIVTAG to '$'.
    EXPECT_EQ(REDONE(A, row.sign, row.level, "b").L, -1);
    EXPECT_EQ(DIVTAG, '$');
  }
}

TEST(Reductions, LeftAndRightSteps) {
  install_afresh(kBraid3);
  struct Row {
    const char* name;
    std::string fraction;
    char sign;
    int32_t level;
    std::string reducer;
    std::string result;
    char divtag;
  };
  // The last column is the kind of step: D when the reducer only divides, C when an lcm is brought
  // in, E when the middle entry is empty, and $ when the step is undefined. For /a/b at level 2
  // with b, the entries ba and ab come from the lcm aba = bab of a and b.
  const Row rows[] = {
      {"level 1 divides both entries", "a/a", 'L', 1, "a", "/", 'D'},
      {"level 1 is only a division", "b/a", 'L', 1, "a", "$", '$'},
      {"level 1 leaves a quotient", "ab/b", 'L', 1, "b", "a/", 'D'},
      {"even level with an lcm", "/a/b", 'L', 2, "b", "ba/ab/", 'C'},
      {"even level keeps a quotient", "a/b/ab", 'L', 2, "a", "aab/ba/b", 'C'},
      {"even level division", "/ab/a", 'L', 2, "a", "/b/", 'D'},
      {"even level empty middle", "a//b", 'L', 2, "b", "ab//", 'E'},
      {"reducer does not divide", "/a/b", 'L', 2, "a", "$", '$'},
      {"odd level with an lcm", "a/b/a/b", 'L', 3, "b", "a/abb/ba/", 'C'},
      {"odd level empty middle", "a/b//b", 'L', 3, "b", "a/bb//", 'E'},
      {"right step with an lcm", "b/a/", 'R', 2, "b", "/ba/ab", 'C'},
      {"right step at the top is only a division", "b/a", 'R', 2, "b", "$", '$'},
      {"right division at the top", "b/b", 'R', 2, "b", "/", 'D'},
      {"right step empty middle", "b//a", 'R', 2, "b", "//ba", 'E'},
      {"right step at an odd level", "a/b/a/", 'R', 3, "b", "a//ab/ba", 'C'},
      {"right step at the top, odd level", "a/b/a", 'R', 3, "b", "$", '$'},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DIVTAG = '?';
    EXPECT_EQ(FRAC(REDONE(LIST(row.fraction), row.sign, row.level, row.reducer)), row.result);
    EXPECT_EQ(DIVTAG, row.divtag);
  }
}

TEST(Reductions, StepsKeepTheGroupElement) {
  install_afresh(kBraid4);
  int32_t defined = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const STRING_LIST A = random_fraction(5, 3);
    const char sign = RANDOM(2) == 0 ? 'L' : 'R';
    // RANDOM(A.L + 2) also draws levels outside the range, and a reducer may not divide its entry,
    // so many steps are undefined and are skipped through B.L < 0.
    const int32_t level = RANDOM(A.L + 2);
    const std::string X = random_word(2);
    const STRING_LIST B = REDONE(A, sign, level, X);
    if (B.L < 0) continue;
    ++defined;
    SCOPED_TRACE(FRAC(A) + " " + sign + INTTOSTR(level) + " " + X + " -> " + FRAC(B));
    // A defined step keeps the depth, and its result is equal to the original fraction as a group
    // element, which EQUIV checks on the signed forms.
    EXPECT_EQ(B.L, A.L);
    EXPECT_TRUE(EQUIV(SIGNEDFORM(FRAC(A)), SIGNEDFORM(FRAC(B))));
  }
  // The bound of 300 out of 3000 trials keeps the test from passing when nearly every step is
  // undefined.
  EXPECT_GT(defined, 300);  // the property was exercised
}

TEST(Reductions, IrreducibleLevels) {
  install_afresh(kBraid3);
  struct Row {
    const char* name;
    std::string fraction;
    std::string levels;
    bool reduced;
  };
  // Levels come back as runs such as 1-3 and single numbers, separated by commas. REDUCED holds
  // only when every level examined is irreducible, and at depth 1 level 1 is still examined.
  const Row rows[] = {
      {"runs and single levels", "/a///a//a", "1-3,5", false},
      {"one irreducible level", "a/b", "1", true},
      {"depth 1 examines level 1", "ab", "1", true},
      {"level 1 reducible", "a/a", "", false},
      {"run reaching the top", "a/a//", "2-3", false},
      {"single level between reducible ones", "b/a/a/a", "1", false},
      {"run after a reducible level 1", "a/a/", "2", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const STRING_LIST A = LIST(row.fraction);
    EXPECT_EQ(LISTOFIRREDENTRIES(A, 'L'), row.levels);
    EXPECT_EQ(REDUCED(A), row.reduced);
  }
  const STRING_LIST A = LIST("ab/ab/ab");
  // Levels outside the range of left steps count as locally irreducible, even here where every
  // level inside the range can be reduced by a.
  for (const int32_t level : {-3, 0, 3, 4}) EXPECT_TRUE(LOCALLYIRRED(A, level)) << level;
}

TEST(Reductions, LocalIrreducibilityMeansNoAtomicReducer) {
  for (const char* code : {kBraid4, kA2tilde}) {
    install_afresh(code);
    for (int trial = 0; trial < 300; ++trial) {
      const STRING_LIST A = random_fraction(5, 3);
      for (int32_t level = 1; level < A.L; ++level) {
        SCOPED_TRACE(std::string(code) + ": " + FRAC(A) + " level " + INTTOSTR(level));
        // Only levels 1 to A.L - 1 are compared, so the levels that count as irreducible just
        // because they are out of range stay out of this check.
        EXPECT_EQ(LOCALLYIRRED(A, level), LISTOFALLATOMREDUCERS(A, 'L', level).L == 0);
      }
    }
  }
}

TEST(Reductions, AtomicAndMaximalReducers) {
  struct Row {
    const char* name;
    const char* code;
    std::string fraction;
    char sign;
    int32_t level;
    std::string atoms;
    std::string maximal;
  };
  const Row rows[] = {
      {"one maximal reducer", kBraid3, "/a/ab", 'L', 2, "a", "ab"},
      {"whole entry at an odd level", kBraid3, "a/b/a/ab", 'L', 3, "b", "ab"},
      {"right reducers", kBraid3, "ab/a/", 'R', 2, "b", "ab"},
      {"two maximal reducers", kA2tilde, "/a/bcb", 'L', 2, "b,c", "b,c"},
      {"irreducible level", kBraid3, "a/b", 'L', 1, "", ""},
      {"level out of range", kBraid3, "a/b", 'L', 2, "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install_afresh(row.code);
    const STRING_LIST A = LIST(row.fraction);
    EXPECT_EQ(words(LISTOFALLATOMREDUCERS(A, row.sign, row.level)), row.atoms);
    EXPECT_EQ(words(LISTOFALLMAXREDUCERS(A, row.sign, row.level)), row.maximal);
    // reducer_search_cut stays false when the search for reducers finished without reaching its
    // bound.
    EXPECT_FALSE(reducer_search_cut);
  }
}

TEST(Reductions, TameAndUniqueMarks) {
  install_afresh(kA2tilde);
  struct Row {
    const char* name;
    std::string fraction;
    char sign;
    int32_t level;
    std::string reducer;
    char tame;
    char unique;
    char divtag;
  };
  // TAMETAG is T or W and UNIQUETAG is U or M; when a step is undefined, both are left untouched.
  const Row rows[] = {
      {"unique maximal reducer", "/a/ab", 'L', 2, "a", 'T', 'U', 'D'},
      {"reducer dividing one of two", "/a/bcb", 'L', 2, "b", 'W', 'M', 'C'},
      {"empty reducer below two", "/a/bcb", 'L', 2, "", 'T', 'M', 'D'},
      {"empty reducer, irreducible level", "a/b", 'L', 1, "", 'T', 'M', 'D'},
      {"right step, unique", "ab/a/", 'R', 2, "b", 'T', 'U', 'C'},
      {"undefined step changes no mark", "a/b", 'L', 1, "a", '?', '?', '$'},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TAMETAG = '?';
    UNIQUETAG = '?';
    const STRING_LIST A = LIST(row.fraction);
    const STRING_LIST B = REDONEPLUS(A, row.sign, row.level, row.reducer);
    EXPECT_EQ(FRAC(B), FRAC(REDONE(A, row.sign, row.level, row.reducer)));
    EXPECT_EQ(TAMETAG, row.tame);
    EXPECT_EQ(UNIQUETAG, row.unique);
    // The REDONE call in the comparison above also sets DIVTAG, so the step is taken again with
    // REDONEPLUS before DIVTAG is read.
    REDONEPLUS(A, row.sign, row.level, row.reducer);
    EXPECT_EQ(DIVTAG, row.divtag);  // the marks describe this step, not the search
  }
}

TEST(Reductions, RedonedefRecordsTheStep) {
  install_afresh(kBraid3);
  const STRING_LIST A = LIST("b/a/");
  REDUCTION RR;
  RR.TTAG = '?';
  RR.UTAG = '?';
  // The letter R in the option string makes this a right step, while L makes a left one; with T,
  // both the tame mark and the unique mark are set.
  EXPECT_EQ(FRAC(REDONEDEF(A, 2, "b", "AR", RR)), "/ba/ab");
  EXPECT_EQ(RR.SIGN, 'R');
  EXPECT_EQ(RR.LEVEL, 2);
  EXPECT_EQ(RR.NAME, "b");
  EXPECT_EQ(RR.DTAG, 'C');
  EXPECT_EQ(RR.TTAG, '?');  // no "T" or "U": only the kind is recorded
  EXPECT_EQ(RR.UTAG, '?');
  EXPECT_EQ(FRAC(REDONEDEF(LIST("/ab/a"), 2, "a", "LT", RR)), "/b/");
  EXPECT_EQ(RR.SIGN, 'L');
  EXPECT_EQ(RR.DTAG, 'D');
  EXPECT_EQ(RR.TTAG, 'T');
  EXPECT_EQ(RR.UTAG, 'U');
  // ABSTRACT puts together the kind, the level and the reducer: D, 2, a.
  EXPECT_EQ(ABSTRACT(RR), "D2a");
}

TEST(Reductions, SearchSteps) {
  install_afresh(kA2tilde);  // generators a, b, c
  struct Row {
    const char* name;
    int32_t level;
    std::string word;
    std::string next;
  };
  // Candidates are stepped through from the end that the level selects, the last letter at even
  // levels and the first at odd ones. Copies of the last generator c at that end are dropped
  // before the next letter moves up, so acc gives b; when nothing is left, the result is $.
  const Row rows[] = {
      {"even: last letter advances", 2, "ab", "ac"},
      {"even: trailing last generators go", 2, "acc", "b"},
      {"even: nothing left", 2, "ccc", "$"},
      {"odd: first letter advances", 1, "ab", "bb"},
      {"odd: leading last generators go", 3, "cca", "b"},
      {"odd: nothing left", 1, "c", "$"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NEXT(row.level, row.word), row.next);
  }
  EXPECT_EQ(SFLEXLAST(2, "ab"), 'b');
  EXPECT_EQ(SFLEXLAST(1, "ab"), 'a');
  EXPECT_EQ(SFLEXLAST(1, ""), '$');
  EXPECT_EQ(SFLEXCUT(2, "ab"), "a");
  EXPECT_EQ(SFLEXCUT(1, "ab"), "b");
  EXPECT_EQ(SFLEXCUT(1, ""), "");
}

TEST(Reductions, MaximalReducerSearchEndsWhenDivisorsAreUnbounded) {
  // a·c = c and b·c = c: every word over a and b left-divides c, so the
  // words below the escape limit are exponentially many.
  start_from_startup_state();
  INSTALLPRESENTATION("ac=c, bc=c", "-");
  EXPECT_NE(INSTALLLOG, "");  // only the right complements exist
  // With a small bound on reversing, the search is expected to stop early. The flag is cleared
  // first so that a true value read afterwards comes from this search.
  MAXNBREV = 100;
  reducer_search_cut = false;
  const STRING_LIST L = LISTOFALLMAXREDUCERS(LIST("//c"), 'L', 2);
  EXPECT_TRUE(reducer_search_cut);
  EXPECT_GT(L.L, 0);
  // A search that is cut short still returns only words that really left-divide c.
  for (int32_t k = 1; k <= L.L; ++k) EXPECT_TRUE(LEFTDIV(L.V[k], "c")) << L.V[k];

  // A length-preserving presentation is searched completely, however long
  // the entry.
  install_afresh(kBraid3);
  // Even with an eight-letter entry, the search finishes, and its single maximal reducer is the
  // whole entry up to equivalence.
  const STRING_LIST M = LISTOFALLMAXREDUCERS(LIST("/a/abababab"), 'L', 2);
  EXPECT_FALSE(reducer_search_cut);
  ASSERT_EQ(M.L, 1);
  EXPECT_TRUE(EQUIV(M.V[1], "abababab")) << M.V[1];
}

}  // namespace
}  // namespace vorn
