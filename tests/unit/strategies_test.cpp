// Reduction strategies and tame reduction.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "fractions/fractions.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

const std::string kCommuting = "a=a,b=b,c=c,ab=ba,ac=ca,bc=cb,";

class Strategies : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  // Installs a presentation whose relations keep lengths.
  static void install_homogeneous(const std::string& code) {
    install(code);
    ASSERT_TRUE(HOMOGENEOUS) << code;
  }
};

std::vector<int32_t> levels() {
  return std::vector<int32_t>(LEVELSUMMARY.V.begin() + 1,
                              LEVELSUMMARY.V.begin() + 1 + LEVELSUMMARY.L);
}

std::string reduced(const std::string& AA, const std::string& STRAT) {
  std::string BB = AA;
  STRATREDUCE(BB, STRAT);
  return BB;
}

STRING_LIST random_fraction(std::mt19937& gen, int depth, int longest) {
  STRING_LIST A;
  for (int i = 0; i < depth; ++i) {
    list_append(A, random_positive(gen, THEGEN, longest));
  }
  return A;
}

TEST_F(Strategies, NamesFollowTheLetters) {
  struct Row {
    const char* name;
    std::string strat, expected;
  };
  const Row rows[] = {
      {"default", "", "left/maximal/bottom-up/alphabetical"},
      {"dialogue default", "LMba", "left/maximal/bottom-up/alphabetical"},
      {"all four", "RAtz", "right/atomic/top-down/antialphabetical"},
      {"letters anywhere", "zwAR", "right/atomic/bottom-up/antialphabetical"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(STRATNAME(row.strat), row.expected);
  }
}

TEST_F(Strategies, DepthOneIsLeftAloneByEveryVariant) {
  install_homogeneous("A333");
  NBRED = 7;
  REDSUMMARY = " kept";
  for (const std::string strat : {"L", "LA", "LM", "LT", "LU", "LD", "RA", "RM", "RT", "RU", "RD",
                                  "LMt3", "RAz", "LAW", "LMw"}) {
    SCOPED_TRACE(strat);
    testing::internal::CaptureStdout();
    EXPECT_EQ(reduced("abcab", strat), "abcab");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }
  EXPECT_EQ(NBRED, 7);  // the counters describe the last walk that ran
  EXPECT_EQ(REDSUMMARY, " kept");
  const STRING_LIST A = LIST("abcab");
  for (const auto& tame : {REDTAME(A), REDTAMEB(A), REDTAMET(A), REDTAMEIT(A)})
    EXPECT_EQ(FRAC(tame), "abcab");
  EXPECT_EQ(REDTAME(std::string("abcab")), "abcab");
}

TEST_F(Strategies, WalksStayWithinTheLevelsOfTheirSide) {
  install_homogeneous("A323");
  std::mt19937 gen(11);
  for (int trial = 0; trial < 150; ++trial) {
    const STRING_LIST A = random_fraction(gen, 2 + trial % 5, 3);
    const int32_t N = A.L;
    for (const std::string strat :
         {"LA", "LM", "LMt", "LAz3", "RA", "RM", "RMt", "RAz3", "RT", "RD"}) {
      SCOPED_TRACE(FRAC(A) + " " + strat);
      STRING_LIST B = A;
      STRATREDUCE(B, strat);
      ASSERT_EQ(B.L, N);
      const bool right = strat[0] == 'R';
      for (const int32_t level : levels()) {
        EXPECT_GE(level, right ? 2 : 1);
        EXPECT_LE(level, right ? N : N - 1);
      }
      // A walk by atoms or maximal reducers only ends on irreducible levels.
      if (strat == "LA" || strat == "LM" || strat == "LMt") {
        EXPECT_TRUE(REDUCED(B));
      }
    }
  }
}

TEST_F(Strategies, BottomUpWalkComesBackToLevelOne) {
  install_homogeneous(kCommuting);
  struct Row {
    const char* name;
    std::string start, strat, result;
    std::vector<int32_t> steps;
  };
  const Row rows[] = {
      // After a step at level 1 the walk goes on at level 1 (from -1 into range).
      {"level 1 twice", "aa/aa", "LA", "/", {1, 1}},
      // After a step at level 2 it goes on from level 0, that is level 1.
      {"level 2 twice", "b/a/aa", "LA", "ba//", {2, 2}},
      // Top-down: after level N - 1 the walk climbs back to N, then down.
      {"top-down", "aa/aa", "LAt", "/", {1, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(reduced(row.start, row.strat), row.result);
    EXPECT_EQ(levels(), row.steps);
  }
}

TEST_F(Strategies, ShrinkingSweepsMoveUpAfterEachStep) {
  install_homogeneous(kCommuting);
  // Without "3" the step at level 3 sends the walk back to level 1, which
  // now reduces; with "3" it goes on at level 4 and comes back to level 1
  // only in the next sweep, which stops at level 2.
  EXPECT_EQ(reduced("/a/b/b/c", "LA"), "c/a///");
  EXPECT_EQ(levels(), (std::vector<int32_t>{2, 3, 1, 4, 2}));
  EXPECT_EQ(reduced("/a/b/b/c", "LA3"), "c/a///");
  EXPECT_EQ(levels(), (std::vector<int32_t>{2, 3, 4, 1, 2}));
}

TEST_F(Strategies, ReducerChoices) {
  install_homogeneous("A323");
  struct Row {
    const char* name;
    std::string start;
    int32_t level;
    std::string strat, reducer;
  };
  const Row rows[] = {
      {"first atom", "ab/cab/ac", 2, "LA", "a"},
      {"first atom backwards", "ab/cab/ac", 2, "LAz", "c"},
      {"maximal by atoms", "ab/cab/ac", 2, "LM", "ac"},
      {"tame: one maximal reducer", "ab/cab/ac", 2, "LT", "ac"},
      {"unique", "ab/cab/ac", 2, "LU", "ac"},
      {"division", "ab/cab/ac", 2, "LD", "ac"},
      {"division at level 1", "cab/bcb", 1, "LD", "cb"},
      {"empty middle entry", "a//bc", 2, "LD", "bc"},
      {"a later letter wins", "ab/cab/ac", 2, "LMA", "ac"},
      {"no letter, no reducer", "ab/cab/ac", 2, "Lz", ""},
      {"left step at the top level", "ab/cab/ac", 3, "LA", ""},
      {"level 0", "ab/cab/ac", 0, "LA", ""},
      {"right step at level 1", "ab/cab/ac", 1, "RA", ""},
      // Right steps divide a(I-1) on the side of level I - 1.
      {"right atom", "ab/b", 2, "RA", "b"},
      {"right maximal", "cab/ab/", 2, "RM", "cab"},
      {"right division", "ab/b", 2, "RD", "b"},
      {"right division, empty middle", "ab//c", 2, "RD", "ab"},
      {"right tame", "cab/ab/", 2, "RT", "cab"},
      {"right tame at the top level", "cab/ab", 2, "RT", "ab"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(THEREDUCER(LIST(row.start), row.level, row.strat), row.reducer);
  }
}

TEST_F(Strategies, RightTameAndDivisionReducersAreAccepted) {
  // Right steps at level I divide a(I-1) and meet a(I) on the side of level
  // I - 1: "T" is the gcd of the maximal right reducers there, "D" the gcd
  // of a(I-1) and a(I); both must be steps RIGHTREDONE performs.
  for (const std::string& code : std::vector<std::string>{"A323", "A333", kCommuting}) {
    install_homogeneous(code);
    std::mt19937 gen(3);
    for (int trial = 0; trial < 120; ++trial) {
      const STRING_LIST A = random_fraction(gen, 2 + trial % 4, 4);
      for (int32_t I = 2; I <= A.L; ++I) {
        SCOPED_TRACE(code + " " + FRAC(A) + " level " + std::to_string(I));
        const STRING_LIST L = LISTOFALLMAXREDUCERS(A, 'R', I);
        std::string gcd = L.L > 0 ? L.V[1] : "";
        for (int32_t k = 2; k <= L.L; ++k) gcd = FLEXGCD(I + 1, gcd, L.V[k]);
        const std::string tame = THEREDUCER(A, I, "RT");
        if (!tame.empty()) {
          EXPECT_EQ(tame, gcd);
          EXPECT_GE(RIGHTREDONE(A, I, tame).L, 0);
        }
        if (gcd.empty() || RIGHTREDONE(A, I, gcd).L < 0) {
          EXPECT_EQ(tame, "");
        }
        const std::string division = THEREDUCER(A, I, "RD");
        if (!division.empty()) {
          EXPECT_GE(RIGHTREDONE(A, I, division).L, 0);
          EXPECT_NE(DIVTAG, 'C');  // a division never needs an lcm
        }
        if (!A.V[I].empty() || I == A.L) {
          const std::string gcd2 = FLEXGCD(I - 1, A.V[I - 1], A.V[I]);
          if (RIGHTREDONE(A, I, gcd2).L >= 0) {
            EXPECT_EQ(division, gcd2);
          }
        }
      }
    }
  }
}

TEST_F(Strategies, PrintedStepsAndSummary) {
  install_homogeneous("A323");
  STRING_LIST A = LIST("ab/cb/ac/ba/cb/ab");
  testing::internal::CaptureStdout();
  STRATREDUCE(A, "LMbaw");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "The strategy \"left/maximal/bottom-up/alphabetical\" gives the steps \n"
            "    D1b C2ac E3ba D1a E4cb C2cb E5ab E3ab, \n"
            "finishing with the irreducible multifraction\n"
            "    acb/abc////.\n");
  EXPECT_EQ(NBRED, 14);
  EXPECT_EQ(levels(), (std::vector<int32_t>{1, 2, 3, 1, 4, 2, 5, 3}));
  std::string AA = "ab/cb/ac";
  testing::internal::CaptureStdout();
  STRATREDUCE(AA, "RAW");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Detail of the steps:\n"
            "    initial: ab/cb/ac irred at \n"
            "    - D~2b -> a/c/ac irred at 1\n"
            "    - C~2a -> /c/aac irred at 1\n"
            "    - D~3c -> //aa irred at 1\n");
  EXPECT_EQ(AA, "//aa");
  EXPECT_EQ(REDSUMMARY, " D~2b C~2a D~3c");
}

TEST_F(Strategies, CutOneReducesAtTheHighestLevelThenTrims) {
  install_homogeneous("A323");
  struct Row {
    const char* name;
    std::string start, result;
  };
  const Row rows[] = {
      {"irreducible: trims only", "a/b///", "a/b"},
      {"highest level first", "a/a/b/b", "a/a"},
      {"level 1", "ab/b", "a"},
      {"depth 1", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    STRING_LIST A = LIST(row.start);
    STRATREDCUTONE(A);
    EXPECT_EQ(FRAC(A), row.result);
  }
}

TEST_F(Strategies, TameVariants) {
  install_homogeneous("A323");
  struct Row {
    const char* name;
    std::string start, tame, bottom_up, top_down;
  };
  const Row rows[] = {
      {"depth 2 divides by the right gcd", "acb/cb", "a/", "a/", "a/"},
      // Bottom-up moves the entries down level after level; top-down
      // divides at level 3 first, which leaves levels 2 and 1 to cancel.
      {"the sweeps differ", "a/a/a/a", "///", "a/a//", "///"},
      {"unchanged", "a/b", "a/b", "a/b", "a/b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(REDTAME(row.start), row.tame);
    EXPECT_EQ(REDTAMEB(row.start), row.bottom_up);
    EXPECT_EQ(REDTAMET(row.start), row.top_down);
  }
  // Iterating stops at the first pass that changes nothing.
  EXPECT_EQ(FRAC(REDTAMEIT(LIST("a/b"))), "a/b");
  EXPECT_EQ(FRAC(REDTAMEIT(LIST("a/a/a/a"))), "///");
  std::mt19937 gen(5);
  for (int trial = 0; trial < 60; ++trial) {
    const STRING_LIST A = random_fraction(gen, 3 + trial % 4, 4);
    SCOPED_TRACE(FRAC(A));
    const STRING_LIST B = REDTAMEIT(A);
    EXPECT_TRUE(EQUALLIST(REDTAME(B), B));
  }
  EXPECT_FALSE(tame_passes_cut);
}

}  // namespace
}  // namespace vorn
