// Random multifractions, boundaries of crosses, lcm-expansions and random
// inflations.
#include <gtest/gtest.h>

#include <cmath>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "fractions/fractions.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

const char* const kBraids4 = "aba=bab, bcb=cbc, ac=ca";  // a Garside monoid: reduction converges

class RandomFractions : public testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
};

// In a Garside monoid every multifraction representing 1 reduces to a
// trivial one, so this decides whether A represents 1.
bool reduces_to_trivial(STRING_LIST A) {
  // Reduces in place with the default strategy code "LMba", then tests the result.
  STRATREDUCE(A, "LMba");
  return TRIVIALFRAC(A);
}

TEST_F(RandomFractions, GivenDepthAndLength) {
  INSTALLPRESENTATION(kBraids4, "-");
  struct Row {
    const char* name;
    int32_t L, N;
    int32_t depth, length;
  };
  // The rows show the clamping: a depth of 0 becomes 1, a negative length becomes 0, and extra
  // entries simply stay empty, e.g. 3 letters over 8 entries.
  const Row rows[] = {
      {"no letters", 0, 5, 5, 0},          {"one entry", 7, 1, 1, 7},
      {"even share", 100, 10, 10, 100},    {"more entries than letters", 3, 8, 8, 3},
      {"depth 0 counts as 1", 5, 0, 1, 5}, {"negative length counts as 0", -3, 2, 2, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (int trial = 0; trial < 20; ++trial) {
      const STRING_LIST A = RANDOMFDFRAC(row.L, row.N);
      ASSERT_EQ(A.L, row.depth);
      EXPECT_EQ(LENGTHFRAC(A), row.length);
      // Entries are read from index 1 to A.L.
      for (int32_t I = 1; I <= A.L; ++I) EXPECT_TRUE(ISPOSSTR(A.V[static_cast<size_t>(I)]));
    }
  }
  // Each entry gets about an equal share: none of 10 entries of a
  // 100-letter multifraction strays far from 10 letters.
  for (int trial = 0; trial < 20; ++trial) {
    const STRING_LIST A = RANDOMFDFRAC(100, 10);
    // Only the first nine entries are bounded; the last entry is not checked.
    for (int32_t I = 1; I < A.L; ++I) EXPECT_LE(A.V[static_cast<size_t>(I)].size(), 13u);
  }
  // Cleared first so that the flag below can only come from this call, whose depth is cut to
  // MAXLIST.
  list_overflow = false;
  EXPECT_EQ(RANDOMFDFRAC(10, MAXLIST + 5).L, MAXLIST);
  EXPECT_TRUE(list_overflow);
}

TEST_F(RandomFractions, DrawnDepthNeverBelowOne) {
  INSTALLPRESENTATION(kBraids4, "-");
  for (int32_t L = 0; L <= 30; ++L) {
    SCOPED_TRACE(L);
    const auto root = static_cast<int32_t>(std::lround(std::sqrt(L)));
    for (int trial = 0; trial < 10; ++trial) {
      const STRING_LIST A = RANDOMFRAC(L);
      // The depth stays within one of the rounded square root of L and is never below 1. For L = 0
      // both bounds are 1; for L = 30, sqrt is about 5.48, which rounds to 5, so the depth lies
      // from 4 to 6.
      EXPECT_GE(A.L, std::max(root - 1, 1));
      EXPECT_LE(A.L, std::max(root + 1, 1));
      EXPECT_EQ(LENGTHFRAC(A), L);
    }
  }
}

TEST_F(RandomFractions, BoundaryOfCrosses) {
  INSTALLPRESENTATION(kBraids4, "-");
  struct Row {
    const char* name;
    std::vector<std::string> cross;
    std::string boundary;
  };
  // In these rows entry i joins arm i with arm i+1, and the last entry wraps back to the first
  // arm: arms a, b, c, d give a·b, c·b, c·d, a·d. With three arms the wrap gives c·a, and two arms
  // ab and c give abc twice.
  const Row rows[] = {
      {"four arms", {"a", "b", "c", "d"}, "ab/cb/cd/ad"},
      {"empty arms", {"", "", "", ""}, "///"},
      {"two arms", {"ab", "c"}, "abc/abc"},
      {"odd width wraps too", {"a", "b", "c"}, "ab/cb/ca"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FRAC(BOUNDARY(make_list(row.cross))), row.boundary);
  }
  const STRING_LIST undefined = undefined_fraction();
  // An undefined input, of depth -1, gives an undefined boundary.
  EXPECT_EQ(BOUNDARY(undefined).L, -1);
  // An even boundary represents 1.
  for (int trial = 0; trial < 10; ++trial)
    EXPECT_TRUE(reduces_to_trivial(BOUNDARY(RANDOMFDFRAC(12, 4))));
}

TEST_F(RandomFractions, LcmExpansionOfACrossIsUnital) {
  INSTALLPRESENTATION(kBraids4, "-");
  const STRING_LIST A = BOUNDARY(make_list({"ab", "c", "ba", "a"}));
  ASSERT_EQ(FRAC(A), "abc/bac/baa/aba");
  // Crosses of left divisors of the entries.
  const std::vector<std::vector<std::string>> crosses = {
      {"", "", "", ""}, {"a", "b", "b", "a"}, {"ab", "ba", "ba", "ab"}, {"abc", "", "b", "ab"}};
  for (const auto& cross : crosses) {
    SCOPED_TRACE(LISTTOSTR(make_list(cross), '#'));
    const STRING_LIST B = LCMEXP(A, make_list(cross));
    // The expansion keeps the depth 4 of the boundary, and each result still represents 1.
    ASSERT_EQ(B.L, 4);
    EXPECT_TRUE(reduces_to_trivial(B)) << FRAC(B);
  }
  for (int trial = 0; trial < 20; ++trial) {
    const STRING_LIST B = RANDOMLCMEXP(A);
    ASSERT_EQ(B.L, 4);
    EXPECT_TRUE(reduces_to_trivial(B)) << FRAC(B);
  }
  // No random expansion of this boundary had to give up.
  EXPECT_FALSE(random_draws_exhausted);
}

TEST_F(RandomFractions, MissingLcmsGiveUndefinedOrGiveUp) {
  // a and b have no common multiple in the free monoid.
  INSTALLPRESENTATION("a=a, b=b", "-");
  ASSERT_EQ(THEGEN, "ab");
  // With no relation, a and b have no common multiple, so the expansion is undefined.
  EXPECT_EQ(LCMEXP(make_list({"a", "b"}), make_list({"b", ""})).L, -1);
  std::string u, v;
  for (int i = 0; i < 10; ++i) {
    u += "ab";
    v += "ba";
  }
  // Twenty-letter alternating entries give every draw the same missing lcm, so RANDOMLCMEXP gives
  // up, sets the flag and returns an undefined list.
  EXPECT_EQ(RANDOMLCMEXP(make_list({u, v, u, v, u, v})).L, -1);
  EXPECT_TRUE(random_draws_exhausted);
  // No generator moves across a/b/a/b: inflation gives up and keeps A.
  random_draws_exhausted = false;
  STRING_LIST A = make_list({"a", "b", "a", "b"});
  RANDOMINFLATE(A);
  EXPECT_EQ(FRAC(A), "a/b/a/b");
  EXPECT_TRUE(random_draws_exhausted);
}

TEST_F(RandomFractions, InflationKeepsTheElement) {
  INSTALLPRESENTATION(kBraids4, "-");
  struct Row {
    const char* name;
    std::string start;
    int32_t depth;
  };
  // Inflation pads the depth to an even value of at least 4: depths 1, 2 and 3 all become 4, while
  // depth 6 stays 6.
  const Row rows[] = {
      {"depth 1", "", 4},
      {"depth 2", "ab/ab", 4},
      {"depth 3 made even", "a/ba/b", 4},
      {"depth 6", "ab/cb/cab/ab/c/ac", 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    STRING_LIST A = LIST(row.start);
    ASSERT_TRUE(reduces_to_trivial(A));
    int32_t grown = 0;
    for (int k = 0; k < 30; ++k) {
      const int32_t before = LENGTHFRAC(A);
      RANDOMINFLATE(A);
      ASSERT_EQ(A.L, row.depth);
      ASSERT_TRUE(reduces_to_trivial(A)) << FRAC(A);
      if (LENGTHFRAC(A) > before) ++grown;
    }
    // At least one of the 30 inflations must lengthen A, so a call that always left A unchanged
    // would fail here.
    EXPECT_GT(grown, 0);
  }
  EXPECT_FALSE(random_draws_exhausted);
  STRING_LIST undefined = undefined_fraction();
  RANDOMINFLATE(undefined);
  EXPECT_EQ(undefined.L, -1);
}

TEST_F(RandomFractions, SameSeedSameDraws) {
  INSTALLPRESENTATION(kBraids4, "-");
  // Reseeding with the same value makes the whole chain of draws repeat exactly.
  set_random_seed(7);
  const std::string first = FRAC(RANDOMLCMEXP(BOUNDARY(RANDOMFDFRAC(10, 4))));
  set_random_seed(7);
  EXPECT_EQ(FRAC(RANDOMLCMEXP(BOUNDARY(RANDOMFDFRAC(10, 4)))), first);
}

}  // namespace
}  // namespace vorn
