// The recorded experiments where transcripts cannot reach: outputs that
// hold elapsed times or random draws, bounds on the loops, the proportion
// experiment's samples and spreads.
#include "experiments/experiments.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "fixture.hpp"
#include "fractions/fractions.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

const std::string kRule = std::string(80, '=');
const std::string kA2tilde = "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,";
const std::string kBraids4 = "a=a,b=b,c=c,aba=bab,bcb=cbc,ac=ca,";

class Experiments : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  // Runs PROCEDURE on the answers INPUT and returns what it printed.
  template <typename Procedure>
  static std::string run(Procedure procedure, const std::string& INPUT) {
    feed_console(INPUT);
    testing::internal::CaptureStdout();
    procedure();
    return testing::internal::GetCapturedStdout();
  }
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// LINE fits PATTERN, where "%" stands for one or more decimal digits and
// every other character for itself.
bool fits(const std::string& LINE, const std::string& PATTERN) {
  size_t i = 0;
  for (const char c : PATTERN) {
    if (c != '%') {
      if (i >= LINE.size() || LINE[i] != c) return false;
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < LINE.size() && LINE[i] >= '0' && LINE[i] <= '9') ++i;
    if (i == start) return false;
  }
  return i == LINE.size();
}

// TEXT with the figure of its one "total computation time ... secs." written
// "T"; a figure that is not a time makes the test fail.
std::string time_masked(const std::string& TEXT) {
  const std::string lead = "total computation time ";
  const size_t at = TEXT.find(lead);
  const size_t end = TEXT.find(" secs.\n", at);
  if (at == std::string::npos || end == std::string::npos) {
    ADD_FAILURE() << "no computation time in:\n" << TEXT;
    return TEXT;
  }
  EXPECT_TRUE(fits(TEXT.substr(at + lead.size(), end - at - lead.size()), "%.%"));
  EXPECT_EQ(TEXT.find(lead, end), std::string::npos);
  return TEXT.substr(0, at + lead.size()) + "T" + TEXT.substr(end);
}

// The lines of TEXT that fit one of the PATTERNS.
int count_fitting(const std::string& TEXT, const std::vector<std::string>& PATTERNS) {
  int n = 0;
  for (const std::string& line : lines_of(TEXT)) {
    for (const std::string& pattern : PATTERNS) {
      if (fits(line, pattern)) {
        ++n;
        break;
      }
    }
  }
  return n;
}

// The count lines of the proportion experiment for samples of SIZE.
std::vector<std::string> sample_patterns(int SIZE) {
  std::vector<std::string> patterns;
  const std::string count = std::to_string(SIZE);
  for (const int L : {8, 16, 24, 32, 40})
    patterns.push_back(std::string(5 - count.size(), ' ') + count + " random fractions of length " +
                       std::to_string(L) + " in %.% sec.");
  return patterns;
}

// The ratio lines whose ratio is one of RATIOS and spread one of SPREADS.
std::vector<std::string> ratio_patterns(const std::vector<std::string>& RATIOS,
                                        const std::vector<std::string>& SPREADS) {
  std::vector<std::string> patterns;
  for (const std::string& R : RATIOS)
    for (const std::string& V : SPREADS)
      patterns.push_back("  average depth = %.%; ratio = " + R + " ± " + V);
  return patterns;
}

TEST_F(Experiments, EveryConjectureTestStopsWhenTheThreeOreConditionHolds) {
  install(kBraids4);
  ISLEFT3ORE = true;
  ISRIGHT3ORE = true;
  struct Row {
    const char* name;
    void (*procedure)();
    char conjecture;
  };
  const Row rows[] = {
      {"B", CONJBRANDOM, 'B'}, {"E", CONJBALLEXPONE, 'B'},  {"A", CONJBALLEXPALL, 'B'},
      {"C", CONJCRANDOM, 'C'}, {"U", CONJCUNIFRANDOM, 'C'},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string out = run(row.procedure, "ab/ab\n0\n");
    EXPECT_EQ(out, kRule + "\nThe 3-Ore condition holds, hence Conjecture " + row.conjecture +
                       " must be true\n" + kRule + "\n");
  }
  // One side alone is not enough.
  ISRIGHT3ORE = false;
  EXPECT_NE(run(CONJBRANDOM, "ab/ab\n").find("This procedure tests Conjecture B"),
            std::string::npos);
}

TEST_F(Experiments, RandomConjectureBTestsWithNoTimeTestOneMultifraction) {
  install(kA2tilde);
  ASSERT_TRUE(HOMOGENEOUS);
  struct Row {
    const char* name;
    const char* request;
    const char* generation;
  };
  const Row rows[] = {
      {"lcm-expansions", "8/4", "generated by lcm-expansion of a cross; "},
      {"trivial pairs", "8/4$", "generated by trivial pairs and relations; "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string out = run(CONJBRANDOM, std::string(row.request) + "\n0\n");
    EXPECT_NE(out.find("Conclusion: Conjecture B was positively tested for \n"
                       "    1 random unital multifractions " +
                       std::string(row.generation) + "\n average length "),
              std::string::npos);
    EXPECT_EQ(NBEXP, 1);
    EXPECT_EQ(CUMULDEPTH, 4);
    EXPECT_DOUBLE_EQ(AVERDEPTH, 4.0);
  }
}

// Menu "B" on given multifractions, byte for byte but for the time figure:
// the question about a multifraction that does not look trivial is read
// while the experiment is timed, and a busy machine stretches any time.
TEST_F(Experiments, ConjectureBOnGivenMultifractions) {
  install(kA2tilde);
  const std::string opening = kRule +
                              "\nThis procedure tests Conjecture B: \n"
                              "  \"If a is a unital multifraction, then redtame(a) = 1\".\n"
                              "If this is true, then \"a reduces to 1\" is true a fortiori,\n"
                              "so Conjecture A is tested at the same time.\n"
                              "\n" +
                              kUnitalPrompt;
  const std::string conclusion =
      "\n(computing)\n"
      "\n"
      "Conclusion: Conjecture B was positively tested for \n"
      "    1 random unital multifractions \n";
  struct Row {
    const char* name;
    const char* answers;
    std::string asked;  // what is asked after the multifraction
    const char* averages;
  };
  const Row rows[] = {
      {"explicit cross", "a#b#c#a\n", "", " average length 8.00; average depth 4.00; "},
      {"trivial multifraction", "aba/bab\n", "", " average length 6.00; average depth 2.00; "},
      {"insisting on one that is not trivial", "ab/ba\nN\n",
       "It seems that the fraction is not trivial; insist (Y/N)?\n    > ",
       " average length 0.00; average depth 2.00; "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(time_masked(run(CONJBRANDOM, row.answers)),
              opening + row.asked + conclusion + row.averages + "total computation time T secs.\n" +
                  kRule + "\n");
    EXPECT_EQ(NBEXP, 1);
  }
}

TEST_F(Experiments, AllCrossesWithShortRays) {
  install(kA2tilde);
  struct Row {
    const char* name;
    const char* input;
    const char* total;
    const char* verdict;
  };
  // With 3 generators a ray of length at most 1 has 4 choices, of length 0 one.
  const Row rows[] = {
      {"width 5 runs with 4", "1\n5\n0\n", "total nb 256",
       " all lcm-expansions of the first 1 multifractions out of a total of 256\n"
       " that have depth 4 and admit a central cross with rays of length <= 1.\n"},
      {"width 7 runs with 6", "1\n7\n0\n", "total nb 4096",
       " all lcm-expansions of the first 1 multifractions out of a total of 4096\n"
       " that have depth 6 and admit a central cross with rays of length <= 1.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string out = run(CONJBALLEXPALL, row.input);
    EXPECT_NE(out.find("\n(computing)\n\n" + std::string(row.total) + "\n"), std::string::npos);
    EXPECT_NE(out.find(std::string("Conclusion: Conjecture B was positively tested for\n") +
                       row.verdict + " total computation time "),
              std::string::npos);
  }
  // The first cross is made of empty rays.
  EXPECT_NE(run(CONJBALLEXPALL, "1\n4\n0\n").find("OK for all lcm-expansions stemming from ###\n"),
            std::string::npos);
}

TEST_F(Experiments, AllCrossesRunToTheEndWithinTheirTime) {
  install(kA2tilde);
  const std::string out = run(CONJBALLEXPALL, "1\n4\n1000\n");
  std::vector<std::string> crosses;
  const std::string rays[] = {"", "a", "b", "c"};
  for (const auto& x1 : rays)
    for (const auto& x2 : rays)
      for (const auto& x3 : rays)
        for (const auto& x4 : rays)
          crosses.push_back("OK for all lcm-expansions stemming from " + x1 + "#" + x2 + "#" + x3 +
                            "#" + x4);
  EXPECT_EQ(count_fitting(out, crosses), 256);
  EXPECT_EQ(out.find("COUNTER-EXAMPLE"), std::string::npos);
  EXPECT_NE(out.find(" all lcm-expansions of all 256 multifractions \n"), std::string::npos);
  EXPECT_EQ(NBEXP, 256);
}

// Menu "U" on one multifraction, byte for byte but for the time figure: the
// enumeration's question reads the console inside the timed part, and a
// busy machine can then push the time past 0.005 units. (Menus "B", "C"
// and "E" read nothing while they are timed and keep their transcripts.)
TEST_F(Experiments, CrossConfluenceOfOneMultifraction) {
  install(kA2tilde);
  EXPECT_EQ(time_masked(run(CONJCUNIFRANDOM, "a/a\nU\n")),
            kRule +
                "\nThis procedure tests Conjecture C_unif: \n"
                "    \"For every multifraction A, there exists a left-reduct nabla(A)\n"
                "     of A such that every right-reduct of a left-reduces to nabla(A).\"\n"
                "\n"
                "Enter multifraction(s): type\n"
                " - either a multifraction like \"ab/bc/cb\",\n"
                " - or a signed word like \"abCBcb\",\n"
                " - or \"l\" for (repeated) random multifractions of length l,\n"
                " - or \"l/n\" for (repeated) random n-multifractions of length l.\n"
                "In the last two cases, add \"#\" (resp. \"$\") to restrict to unital "
                "multifractions \n"
                "generated using lcm-expansions of central crosses (resp. using trivial pairs \n"
                "and random relations).\n"
                "    > \n"
                "Cross-confluence for a/a: \n"
                "\n"
                "Computing all reducts is long; continue? Y(es)/N(o)/U(nlimited) \n"
                "    > There are 2 left and 2 right reducts; uniform cross-confluence holds, "
                "with \n"
                "    nabla(A) = /.\n"
                "\n"
                "Conclusion: Conjecture C_unif was positively tested for 1 multifractions; \n"
                "average length 2.00; average depth 2.00; total computation time T secs.\n" +
                kRule + "\n");
  EXPECT_EQ(NBEXP, 1);
}

TEST_F(Experiments, CrossConfluenceThatRunsOutOfTimeTestsNothing) {
  install(kA2tilde);
  // Bound 0 for a given multifraction: the enumeration asks at once, and "N"
  // stops it (the run by atoms, then the one by maximal reducers).
  const std::string out = run(CONJCUNIFRANDOM, "ab/ba/ab\nN\nN\n");
  EXPECT_NE(out.find("Computing all reducts is long; continue? Y(es)/N(o)/U(nlimited) "),
            std::string::npos);
  EXPECT_NE(
      out.find("Conclusion: Conjecture C_unif could not be tested (too long). \n" + kRule + "\n"),
      std::string::npos);
  EXPECT_EQ(NBEXP, 0);
}

TEST_F(Experiments, ProportionSamplesOfOneMultifraction) {
  SETRECORDEDPRES();
  const std::string out = run(PROPORTIONMORETHANONEIRRED, "1\n1000\n");
  const std::string percents(45, '%');
  EXPECT_EQ(out.rfind("This procedure computes the proportion of multifractions\n"
                      "with more than one irreducible reduct, for various AT monoids.\n"
                      "Enter the maximal size of the samples: "
                      "Enter the maximal duration of the experiment in seconds: \n    > \n" +
                          percents + "\nArtin-Tits monoid of type A2tilde\n",
                      0),
            0u);
  for (const int I : {1, 2, 3, 6, 8, 9})
    EXPECT_NE(out.find(percents + "\n" + RECORDEDNAME[static_cast<size_t>(I)] + "\n"),
              std::string::npos);
  // Half of a sample of 1 is 0, never reached: no second estimate, spread 0.
  EXPECT_EQ(count_fitting(out, sample_patterns(1)), 30);
  EXPECT_EQ(count_fitting(out, ratio_patterns({"0.000", "1.000"}, {"0.000"})), 30);
  EXPECT_EQ(out.substr(out.size() - 47), "\n" + percents + "\n");
  // The last monoid of the list stays installed.
  EXPECT_EQ(THEGEN, "abc");
  EXPECT_TRUE(EQUIV("ab", "ba"));
  EXPECT_FALSE(EQUIV("bc", "cb"));
  EXPECT_EQ(SAMPLESIZE, 1);
}

TEST_F(Experiments, ProportionSamplesReachTheirSize) {
  SETRECORDEDPRES();
  const std::string out = run(PROPORTIONMORETHANONEIRRED, "4\n1000\n");
  EXPECT_EQ(count_fitting(out, sample_patterns(4)), 30);
  // The ratios of 4 draws, and their distances to the ratio of the first 2.
  const std::vector<std::string> quarters = {"0.000", "0.250", "0.500", "0.750", "1.000"};
  EXPECT_EQ(count_fitting(out, ratio_patterns(quarters, quarters)), 30);
}

TEST_F(Experiments, FirstRecordedTestStopsAtTheFirstMultifractionThatIsNotUnital) {
  install(kBraids4);
  struct Row {
    const char* name;
    const char* input;
    const char* output;
  };
  const Row rows[] = {
      {"given unital: one pass", "ab/ab\n", "Enter specif\n    > A = ab/ab\n"},
      {"given, not unital", "ab/ba\n", "Enter specif\n    > A = ab/ba\n"},
      {"empty line", "\n", "Enter specif\n    > A = /\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(run(EXPERIMENT1, row.input), row.output);
  }
  // Random ones: every line but the last shows a unital multifraction.
  const std::string out = run(EXPERIMENT1, "3\n");
  std::vector<std::string> shown;
  for (const std::string& line : lines_of(out))
    if (line.rfind("A = ", 0) == 0 || line.rfind("    > A = ", 0) == 0)
      shown.push_back(line.substr(line.find("A = ") + 4));
  ASSERT_FALSE(shown.empty());
  for (size_t k = 0; k + 1 < shown.size(); ++k) EXPECT_TRUE(UNITALFRAC(LIST(shown[k]))) << shown[k];
  EXPECT_FALSE(UNITALFRAC(LIST(shown.back()))) << shown.back();
}

TEST_F(Experiments, FirstRecordedTestOnDrawsThatAreAllUnitalAsksAndStopsAtEndOfInput) {
  install(kBraids4);
  MAXDURATION[1] = 0;
  // Length 0: every draw is trivial, hence unital.
  const std::string out = run(EXPERIMENT1, "0\n");
  EXPECT_NE(out.find("Computing random multifractions is long; continue? Y(es)/N(o)/U(nlimited) \n"
                     "    > "),
            std::string::npos);
  EXPECT_TRUE(ABORT);
  EXPECT_TRUE(input_ended);
}

TEST_F(Experiments, SecondRecordedTestExaminesAGivenMultifractionOnce) {
  install(kBraids4);
  MAXDURATION[1] = 1000;
  const std::string out = run(EXPERIMENT2, "ab/ab\n");
  EXPECT_EQ(out.substr(out.find("    > ") + 6),
            "1 total tries; 0 not trivial after division.\n"
            "No nontrivial minimal unital multifraction has been found.\n");
  EXPECT_EQ(NBEXP, 1);
  // Random ones repeat until the current bound of clock 1: 0 allows one.
  MAXDURATION[1] = 0;
  ASSERT_TRUE(HOMOGENEOUS);
  const std::string random = run(EXPERIMENT2, "6/4\n");
  EXPECT_NE(random.find("1 total tries; "), std::string::npos);
  EXPECT_EQ(NBEXP, 1);
}

}  // namespace
}  // namespace vorn
