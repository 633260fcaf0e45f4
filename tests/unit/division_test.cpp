// Division of multifractions.
#include <gtest/gtest.h>

#include <string>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "fractions/fractions.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

// Each test starts from the start-up state with presentation A323 installed, and SetUp stops the
// test if the installation does not find it homogeneous.
class Division : public ::testing::Test {
 protected:
  void SetUp() override {
    start_from_startup_state();
    install("A323");
    ASSERT_TRUE(HOMOGENEOUS);
  }
};

TEST_F(Division, OneDivision) {
  struct Row {
    const char* name;
    std::string start;
    int32_t level;
    std::string divisor, result;
  };
  // Level 1 acts on entries 1 and 2 from the right, level 2 on entries 2 and 3 from the left:
  // ab/cb at level 1 by b gives a/c. An empty divisor leaves the multifraction unchanged at any
  // level, while a non-divisor, a level past the depth or level 0 with a nonempty divisor gives
  // "$".
  const Row rows[] = {
      {"empty divisor, any level", "ab/cb", 7, "", "ab/cb"},
      {"empty divisor, level 0", "ab/cb", 0, "", "ab/cb"},
      {"level 1 divides on the right", "ab/cb", 1, "b", "a/c"},
      {"level 2 divides on the left", "x/ab/ac", 2, "a", "x/b/c"},
      {"equivalent spellings", "x/ca/ac", 2, "a", "x/c/c"},
      {"not a divisor of the upper entry", "ab/cb", 1, "a", "$"},
      {"not a divisor of the lower entry", "ab/ca", 1, "a", "$"},
      {"level out of range", "ab/cb", 2, "b", "$"},
      {"level 0", "ab/cb", 0, "b", "$"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FRAC(DIVONE(LIST(row.start), row.level, row.divisor)), row.result);
  }
}

TEST_F(Division, DivisionByTheGcd) {
  struct Row {
    const char* name;
    std::string start;
    int32_t level;
    std::string result;
  };
  // DIVONEMAX divides by the gcd of the level's two entries: acb and bcb share the right divisor
  // cb, leaving a/b. A level past the depth changes nothing.
  const Row rows[] = {
      {"right gcd at level 1", "acb/bcb", 1, "a/b"},
      {"left gcd at level 2", "x/aba/bab", 2, "x//"},
      {"no common divisor", "x/ab/ba", 2, "x/ab/ba"},
      {"level without its entries", "ab/cb", 5, "ab/cb"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FRAC(DIVONEMAX(LIST(row.start), row.level)), row.result);
  }
}

TEST_F(Division, DividingEveryLevel) {
  struct Row {
    const char* name;
    std::string start, derdiv, derdivplus;
  };
  // DERDIV divides level by level without compaction; DERDIVPLUS compacts first, so rows where
  // compaction merges entries differ.
  const Row rows[] = {
      {"depth 1", "abc", "abc", "abc"},
      {"a/a", "a/a", "/", "/"},
      // From the top: level 2 takes c out of cb and ac (= ca), then level 1
      // takes b out of ab and b.
      {"top down", "ab/cb/ac", "a//a", "a//a"},
      // Compaction merges ab and a into aba (= bab), which b then divides.
      {"compaction merges before dividing", "ab//a/b", "ab//a/b", "ba/"},
      {"levels past the compacted depth", "a//a/b", "a//a/b", "aa/b"},
      {"nothing to divide", "a/b/a", "a/b/a", "a/b/a"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FRAC(DERDIV(LIST(row.start))), row.derdiv);
    EXPECT_EQ(FRAC(DERDIVPLUS(LIST(row.start))), row.derdivplus);
  }
  // An undefined multifraction stays undefined and prints as "$".
  const STRING_LIST undefined = undefined_fraction();
  EXPECT_EQ(FRAC(DERDIV(undefined)), "$");
}

}  // namespace
}  // namespace vorn
