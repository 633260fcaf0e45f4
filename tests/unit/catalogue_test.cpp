// The choices of the presentation dialogue: every catalogued presentation
// installs, with the generators and relations its menu line announces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
};

TEST_F(Catalogue, EveryChoiceInstalls) {
  struct Row {
    const char* answer;
    int32_t generators, relations;
    bool artin;
  };
  const Row rows[] = {
      {"0", 4, 6, true},     {"1", 3, 3, true},     {"2", 4, 6, true},     {"3", 5, 10, true},
      {"4", 3, 3, true},     {"5", 4, 6, true},     {"6", 3, 3, true},     {"7", 4, 5, true},
      {"8", 4, 6, true},     {"9", 3, 2, true},     {"10", 3, 3, false},   {"11", 9, 3, false},
      {"12", 14, 5, false},  {"13", 19, 7, false},  {"14", 24, 11, false}, {"15", 8, 7, false},
      {"16", 20, 8, false},  {"17", 8, 7, false},   {"18", 9, 9, false},   {"19", 6, 3, false},
      {"41", 11, 11, false}, {"42", 11, 11, false}, {"43", 11, 11, false}, {"50", 6, 15, true},
      {"60", 3, 3, true},    {"70", 4, 6, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.answer);
    std::string relations;
    ASSERT_TRUE(recorded_choice(row.answer, relations));
    THEREL = relations;
    INSTALLPRESENTATION(relations, "-");
    EXPECT_EQ(INSTALLLOG, "");
    EXPECT_EQ(NBGEN, row.generators);
    EXPECT_EQ(std::count(THEREL.begin(), THEREL.end(), ','), row.relations);
    EXPECT_EQ(ARTIN, row.artin);
    EXPECT_TRUE(NOETHERIAN);
    EXPECT_TRUE(GCDMONOID);
  }
  std::string relations = "unchanged";
  for (const char* other : {"20", "99", "007", "4 ", "", "M", "A323"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(recorded_choice(other, relations));
  }
  EXPECT_EQ(relations, "unchanged");
}

TEST_F(Catalogue, CodesOfTheChoices) {
  std::string relations;
  ASSERT_TRUE(recorded_choice("4", relations));
  EXPECT_EQ(relations, ARTINREL("A323"));
  ASSERT_TRUE(recorded_choice("0", relations));
  EXPECT_EQ(relations, ARTINREL("A333332"));
  ASSERT_TRUE(recorded_choice("9", relations));
  EXPECT_EQ(relations, "ab=ba, bc=cb");
  ASSERT_TRUE(recorded_choice("60", relations));
  EXPECT_EQ(relations, "a=a,b=b,c=c,ab=ba,ac=ca,bc=cb,");
  INSTALLPRESENTATION(relations, "-");
  EXPECT_EQ(THEREL, "ab=ba,ac=ca,bc=cb,");
}

}  // namespace
}  // namespace vorn
