// The Ore conditions on the basic elements, and their report.
#include <gtest/gtest.h>

#include <string>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

// Definition printed before the per-side lines; it is left out when the 2-Ore condition holds on
// both sides, as the braids row shows.
const std::string kRecall =
    "Ore condition (recall: the right n-Ore condition holds if any n elements which admit n-1 "
    "by n-1 a common right-multiple admit a global common right-multiple): \n";
// Opening line when the basic elements exist on both sides.
const std::string kChecked = "Checking Ore conditions: done on the right; done on the left. \n";
// Closing line when the report concludes that reduction does not converge.
const std::string kNotConvergent = "As a consequence, multifraction reduction is not convergent.\n";

class Ore : public ::testing::Test {
 protected:
  void SetUp() override {
    start_from_startup_state();
    // MAXDURATION[1] is raised to 1e9 before each test, so that bound does not cut short the
    // checks made here.
    MAXDURATION[1] = 1e9;
  }
  // Installs a Coxeter code with its basic and simple elements.
  static void install_garside(const std::string& code) { install(code, "PG"); }
  // Runs the full report with option "W" and returns everything it printed.
  static std::string treat() {
    testing::internal::CaptureStdout();
    TREATORECONDITIONS("W");
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(Ore, ReportsOfCoxeterTypes) {
  struct Row {
    const char* name;
    std::string code, report;
  };
  // Each report lists, for each side, the first n whose condition holds or a failing tuple for
  // each failing n. The right-angled row ends with the convergence conclusion because its 3-Ore
  // condition holds, and the braid row ends after one line.
  const Row rows[] = {
      {"A2tilde: three atoms pairwise with lcms, none common", "A333",
       kChecked + kRecall +
           "The right 2-Ore condition fails for a and bcb. The right 3-Ore condition fails for "
           "a, b, and c. The right 4-Ore condition holds. \n"
           "The left 2-Ore condition fails for a and bcb. The left 3-Ore condition fails for "
           "a, b, and c. The left 4-Ore condition holds. \n" +
           kNotConvergent},
      {"A3tilde: any three atoms, not four", "A323323",
       kChecked + kRecall +
           "The right 2-Ore condition fails for a and dbcdbc. The right 3-Ore condition fails "
           "for a, b, and cdc. The right 4-Ore condition fails for a, b, c, and d. \n"
           "The left 2-Ore condition fails for a and cbdcbd. The left 3-Ore condition fails "
           "for a, b, and cdc. The left 4-Ore condition fails for a, b, c, and d. \n" +
           kNotConvergent},
      {"right-angled: b and c free", "A22$",
       kChecked + kRecall +
           "The right 2-Ore condition fails for b and c. The right 3-Ore condition holds. \n"
           "The left 2-Ore condition fails for b and c. The left 3-Ore condition holds. \n"
           "As a consequence, every element of the group is represented by a unique "
           "irreducible multifraction, and multifraction reduction is convergent. \n"},
      {"braids: a Garside monoid", "A323",
       kChecked + "The 2-Ore condition holds on both sides: any two elements admit a common "
                  "right-multiple and a common left-multiple.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    install_garside(row.code);
    EXPECT_EQ(treat(), row.report);
  }
}

TEST_F(Ore, FlagsAndCounterexamples) {
  install_garside("A333");
  // The empty option string fills the flags and counterexamples; a counterexample is stored as its
  // elements joined by slashes, e.g. "a/bcb".
  CHECKORECONDITIONS("");
  EXPECT_FALSE(ISRIGHT2ORE);
  EXPECT_FALSE(ISRIGHT3ORE);
  EXPECT_TRUE(ISRIGHT4ORE);
  EXPECT_EQ(CERIGHT2ORE, "a/bcb");
  EXPECT_EQ(CERIGHT3ORE, "a/b/c");
  EXPECT_EQ(CERIGHT4ORE, "");  // written only when the condition fails
  EXPECT_FALSE(IS3ORE);
  // A Garside monoid satisfies the 2-Ore condition, hence the 3- and 4-Ore
  // conditions, on both sides.
  install_garside("A323");
  CHECKORECONDITIONS("");
  EXPECT_TRUE(ISRIGHT2ORE && ISRIGHT3ORE && ISRIGHT4ORE);
  EXPECT_TRUE(ISLEFT2ORE && ISLEFT3ORE && ISLEFT4ORE);
  EXPECT_TRUE(IS3ORE);
  // A counterexample is written only on failure, so this holding check leaves the A333 value in
  // place.
  EXPECT_EQ(CERIGHT3ORE, "a/b/c");  // kept from the earlier check
  // Back to A2tilde: the 3-Ore conclusion does not survive from the braids.
  install_garside("A333");
  // Reinstalling A333 and running the report again sets IS3ORE back to false.
  const std::string report = treat();
  EXPECT_FALSE(IS3ORE);
  EXPECT_NE(report.find(kNotConvergent), std::string::npos);
  // The right-angled monoid: the 3-Ore condition holds, and with it the 4-Ore one.
  install_garside("A22$");
  CHECKORECONDITIONS("");
  EXPECT_TRUE(ISRIGHT3ORE && ISRIGHT4ORE && ISLEFT3ORE && ISLEFT4ORE && IS3ORE);
  EXPECT_FALSE(ISRIGHT2ORE);
}

TEST_F(Ore, SidesWithoutBasicElements) {
  install_garside("A333");
  // The right side is skipped when its basic elements are missing, so the preset true value
  // survives and feeds the conclusion line expected below.
  ISRIGHT2ORE = true;  // flags of a skipped side keep their values
  RIGHTPRIMINSTALLED = false;
  EXPECT_EQ(treat(),
            "Checking Ore conditions: aborted on the right; done on the left. \n" + kRecall +
                "unknown, right-basic elements could not be determined.\n"
                "The left 2-Ore condition fails for a and bcb. The left 3-Ore condition fails "
                "for a, b, and c. The left 4-Ore condition holds. \n"
                "As a consequence, every element of the group is represented by a unique "
                "irreducible right fraction, and multifraction reduction is convergent. \n");
  EXPECT_TRUE(ISRIGHT2ORE);
  ISRIGHT2ORE = false;
  RIGHTPRIMINSTALLED = true;
  LEFTPRIMINSTALLED = false;
  EXPECT_EQ(treat(),
            "Checking Ore conditions: done on the right; aborted on the left. \n" + kRecall +
                "The right 2-Ore condition fails for a and bcb. The right 3-Ore condition fails "
                "for a, b, and c. The right 4-Ore condition holds. \n"
                "Left Ore condition: unknown, left-basic elements could not be determined.\n" +
                kNotConvergent);
  // With neither side available, option "W" prints only the opening line, and the empty option
  // prints nothing at all.
  RIGHTPRIMINSTALLED = false;
  testing::internal::CaptureStdout();
  CHECKORECONDITIONS("W");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Checking Ore conditions: aborted on the right; aborted on the left. \n");
  testing::internal::CaptureStdout();
  TREATORECONDITIONS("");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace vorn
