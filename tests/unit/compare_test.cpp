// Comparing multifractions: the unitality test and the level-by-level analysis.
#include <gtest/gtest.h>

#include <string>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "fixture.hpp"
#include "fractions/fractions.hpp"
#include "global/global.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

class Compare : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
};

// The 4-strand braid monoid: a Garside monoid, so every unital multifraction
// reduces to the trivial one.
const std::string kBraids4 = "a=a,b=b,c=c,aba=bab,bcb=cbc,ac=ca,";

TEST_F(Compare, UnitalfracTellsTheMultifractionsThatReduceToOne) {
  install(kBraids4);
  struct Row {
    const char* name;
    const char* AA;
    bool unital;
  };
  const Row rows[] = {
      {"one empty entry", "", true},
      {"trivial depth 3", "//", true},
      {"a word over itself", "ab/ab", true},
      {"equivalent spellings", "aba/bab", true},
      {"commuting letters", "ac/ca", true},
      {"different elements", "ab/ba", false},
      {"a nonempty positive word", "a", false},
      {"a quotient by one letter short", "ab/b", false},
      {"a boundary of a cross", "ab/cb/ca/aa", true},
      {"depth 4, not unital", "ab/cb/ca/ab", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const STRING_LIST A = LIST(row.AA);
    EXPECT_EQ(UNITALFRAC(A), row.unital);
    EXPECT_EQ(FRAC(A), row.AA);  // the argument is not touched
  }
  const STRING_LIST undefined = undefined_fraction();
  EXPECT_FALSE(UNITALFRAC(undefined));
}

TEST_F(Compare, QuotientsAndExpansionsOfRandomMultifractionsAreUnital) {
  install(kBraids4);
  ASSERT_TRUE(HOMOGENEOUS);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const STRING_LIST A = RANDOMFDFRAC(3 + round % 9, 1 + round % 5);
    EXPECT_TRUE(UNITALFRAC(PRODFRAC(A, INVFRAC(A)))) << FRAC(A);
    const STRING_LIST X = RANDOMFDFRAC(2 + round % 7, 4);
    const STRING_LIST boundary = BOUNDARY(X);
    EXPECT_TRUE(UNITALFRAC(boundary)) << FRAC(boundary);
    const STRING_LIST expansion = RANDOMLCMEXP(boundary);
    EXPECT_TRUE(UNITALFRAC(expansion)) << FRAC(expansion);
    // A nonempty positive word never represents 1.
    const STRING_LIST word = RANDOMFDFRAC(1 + round % 6, 1);
    EXPECT_FALSE(UNITALFRAC(word)) << FRAC(word);
  }
}

TEST_F(Compare, AnalyzeOfDepthOneComparesDirectly) {
  install(kBraids4);
  struct Row {
    const char* name;
    const char* AA;
    const char* BB;
    const char* summary;
  };
  const Row rows[] = {
      {"equal", "ab", "ab", "success with "},
      {"equivalent", "aba", "bab", "success with "},
      {"different", "ab", "ba", "miss with "},
      {"other depth", "ab", "ab/", "miss with "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RED_LIST LN;
    list_append(LN, REDUCTION{});  // emptied by the analysis
    ANALYZE(LIST(row.AA), LIST(row.BB), "LA", LN);
    EXPECT_EQ(REDSUMMARY, row.summary);
    EXPECT_EQ(LN.L, 0);
  }
}

TEST_F(Compare, AnalyzeFindsTheDivisionThatLeadsToB) {
  install(kBraids4);
  // ab/b/c and abc/bc/c both represent ac, like a//c; following the
  // reduction of the quotient, the first level divides a2 and a1 on the
  // right by their common right divisor, which gives a//c.
  struct Row {
    const char* name;
    const char* AA;
    const char* reducer;
  };
  const Row rows[] = {{"one letter", "ab/b/c", "b"}, {"two letters", "abc/bc/c", "bc"}};
  for (const Row& row : rows) {
    for (const char* option : {"LA", "LMz"}) {
      SCOPED_TRACE(std::string(row.name) + " " + option);
      feed_console("");
      RED_LIST LN;
      ANALYZE(LIST(row.AA), LIST("a//c"), option, LN);
      EXPECT_EQ(REDSUMMARY, std::string("success with D1") + row.reducer);
      ASSERT_EQ(LN.L, 1);
      EXPECT_EQ(LN.V[1].SIGN, 'L');
      EXPECT_EQ(LN.V[1].LEVEL, 1);
      EXPECT_EQ(LN.V[1].NAME, row.reducer);
      EXPECT_EQ(LN.V[1].DTAG, 'D');
      EXPECT_FALSE(input_ended);  // no reducer had to be shortened: no pause
    }
  }
}

TEST_F(Compare, AnalyzeOfAnUndefinedMultifractionEndsAtOnce) {
  install(kBraids4);
  STRING_LIST A;
  A.L = -1;
  RED_LIST LN;
  ANALYZE(A, LIST("a/b/c"), "LMz", LN);
  EXPECT_EQ(REDSUMMARY, "miss with ");
  EXPECT_EQ(LN.L, 0);
}

}  // namespace
}  // namespace vorn
