// Presentation transformations: renaming, compactification, abelianization.
#include <gtest/gtest.h>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

class Transformations : public testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
};

TEST_F(Transformations, RenameMapsGeneratorsToTheFirstLetters) {
  install("aca=cac, cec=ece, ae=ea");
  EXPECT_EQ(captured(RENAME), "Renaming: a -> a; c -> b; e -> c; ");
  EXPECT_EQ(THEGEN, "abc");
  EXPECT_EQ(THEREL, "aba=bab,ac=ca,bcb=cbc,");
  // Already renamed: the identity map, reinstalled.
  EXPECT_EQ(captured(RENAME), "Renaming: a -> a; b -> b; c -> c; ");
  EXPECT_EQ(THEREL, "aba=bab,ac=ca,bcb=cbc,");
}

TEST_F(Transformations, IdentificationsThatDoNotInstallAreUndone) {
  struct Row {
    const char* name;
    const char* relations;
    void (*operation)();
    const char* relations_after;
  };
  const Row rows[] = {
      {"compactify a commutation", "ab=ba", COMPACTIFY, "ab=ba,"},
      {"abelianize the dual braids", "ab=bc, bc=ca, ca=ab", ABELIANIZE, "ab=bc,ac=ca,bc=ca,"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install(row.relations);
    const std::string before = THEREL;
    EXPECT_EQ(captured(row.operation), "Identifications: ");
    EXPECT_EQ(THEREL, before);
    EXPECT_EQ(INSTALLLOG, "");
  }
}

TEST_F(Transformations, AbelianizeIdentifiesThroughALengthTwoRelation) {
  // a·c = b·a: c becomes b and a stays a (listed as identified with
  // itself), giving ab = ba.
  install("ac=ba");
  EXPECT_EQ(captured(ABELIANIZE), "Identifications: a -> a; c -> b; ");
  EXPECT_EQ(THEGEN, "ab");
  EXPECT_EQ(THEREL, "ab=ba,");
}

TEST_F(Transformations, CompactifyIdentifiesWhenTheResultInstalls) {
  // c is declared but in no relation: identifying it with a installs.
  install("ab=ba, c=c");
  EXPECT_EQ(captured(COMPACTIFY), "Identifications: c -> a; ");
  EXPECT_EQ(THEGEN, "ab");
}

}  // namespace
}  // namespace vorn
