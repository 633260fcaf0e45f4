// Entering multifractions: the request prompts, the multifraction a
// request describes, and random unital multifractions.
#include <gtest/gtest.h>

#include <set>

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

const char* const kBraids4 = "aba=bab, bcb=cbc, ac=ca";  // reduction converges here

// Each test starts from the start-up state with the braid presentation on a, b and c installed, so
// the alphabet checks below drop every other letter, as x and y in "ab/xy/c".
class EnterFrac : public testing::Test {
 protected:
  void SetUp() override {
    start_from_startup_state();
    INSTALLPRESENTATION(kBraids4, "-");
  }
};

// A is taken by value, so the STRATREDUCE run with strategy "LMba" changes only this copy; the
// result tells whether A reduced to the trivial multifraction, which these tests use as their
// check of unital draws.
bool reduces_to_trivial(STRING_LIST A) {
  STRATREDUCE(A, "LMba");
  return TRIVIALFRAC(A);
}

// Runs PROMPT on the console input TEXT; returns what it printed.
template <typename Prompt>
std::string run_prompt(Prompt prompt, const std::string& TEXT, std::string& W) {
  // The answers are queued before stdout is captured, so the prompt reads TEXT instead of the
  // keyboard and W receives the request it stores.
  feed_console(TEXT);
  testing::internal::CaptureStdout();
  prompt(W);
  return testing::internal::GetCapturedStdout();
}

TEST_F(EnterFrac, PromptsAndTheirAnswers) {
  // Each row gives the prompt to run, the exact text it must print, the console input, the request
  // it must leave in W and the REPEATFRAC value it must set.
  struct Row {
    const char* name;
    void (*prompt)(std::string&);
    const std::string* text;
    std::string input;
    std::string request;
    bool repeat;
  };
  // The leading blank stops " 12" from reading as a length, so after its prompt the request
  // reports the digits 1 and 2 as ignored characters.
  const std::string blank_first =
      kFracPrompt + "Ignored characters not in the presentation: 1, 2\n";
  const Row rows[] = {
      {"multifraction", ENTERFRACSPECIF, &kFracPrompt, "ab/bc/cb\n", "ab/bc/cb", false},
      {"length", ENTERFRACSPECIF, &kFracPrompt, "12\n", "12", true},
      {"length from 0", ENTERFRACSPECIF, &kFracPrompt, "0/3\n", "0/3", true},
      {"empty line", ENTERFRACSPECIF, &kFracPrompt, "\n", "/", false},
      {"end of input", ENTERFRACSPECIF, &kFracPrompt, "", "/", false},
      // Not a length: a signed word whose digits are dropped, and said so.
      {"blank first", ENTERFRACSPECIF, &blank_first, " 12\n", " 12", false},
      {"cross", ENTERCROSSSPECIF, &kCrossPrompt, "ab#bc#c#b\n", "ab#bc#c#b", false},
      {"random cross", ENTERCROSSSPECIF, &kCrossPrompt, "8/4\n", "8/4", true},
      {"empty cross", ENTERCROSSSPECIF, &kCrossPrompt, "\n", "#", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // W starts with a value no prompt produces, so a prompt that never wrote W fails even on the
    // rows that expect "/".
    std::string W = "unchanged";
    // REPEATFRAC starts opposite to the expected value, so each row proves the prompt sets the
    // flag instead of leaving it as it was.
    REPEATFRAC = !row.repeat;
    EXPECT_EQ(run_prompt(row.prompt, row.input, W), *row.text);
    EXPECT_EQ(W, row.request);
    EXPECT_EQ(REPEATFRAC, row.repeat);
  }
}

TEST_F(EnterFrac, UnitalPrompt) {
  const std::string question =
      "It seems that the fraction is not trivial; insist (Y/N)?\n"
      "    > ";
  struct Row {
    const char* name;
    std::string input;
    std::string request;
    bool asked;
    // A GENOPTION of 0 means the prompt did not set the option.
    char genoption;  // 0: not set by the prompt
  };
  const Row rows[] = {
      {"length gets #", "12\n", "12#", false, '#'},
      {"length with #", "12/4#\n", "12/4#", false, '#'},
      {"length with $", "12$\n", "12$", false, '$'},
      {"unital multifraction", "ab/ab\n", "ab/ab", false, 0},
      {"unital signed word", "abBA\n", "abBA", false, 0},
      {"explicit cross", "ab#ba\n", "ab#ba", false, 0},
      {"not unital, N", "ab/ba\nN\n", "/", true, 0},
      {"not unital, Y", "ab/ba\nY\n", "ab/ba", true, 0},
      {"not unital, n keeps it", "ab/ba\nn\n", "ab/ba", true, 0},
      {"not unital, end of input", "ab/ba\n", "ab/ba", true, 0},
      {"empty line", "\n", "/", false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Reset per row so a '#' or '$' left by an earlier row cannot pass for one this row set.
    GENOPTION = 0;
    std::string W;
    const std::string out = run_prompt(ENTERUNITALFRACSPECIF, row.input, W);
    // The insist question follows the prompt only for requests that do not look unital; for those
    // rows the answer on the next line decides the request.
    EXPECT_EQ(out, kUnitalPrompt + (row.asked ? question : ""));
    EXPECT_EQ(W, row.request);
    EXPECT_EQ(GENOPTION, row.genoption);
  }
}

TEST_F(EnterFrac, ExplicitRequests) {
  struct Row {
    const char* name;
    std::string request;
    std::string frac;
  };
  // A signed word splits at each change of sign, a negative run such as CB becoming the positive
  // entry bc it inverts, and a word that starts negative gets an empty first entry, as Ab gives
  // /a/b.
  const Row rows[] = {
      {"multifraction", "ab/bc/cb", "ab/bc/cb"},
      {"signed word", "abCBcb", "ab/bc/cb"},
      {"signed word starting negative", "Ab", "/a/b"},
      {"empty", "", "/"},
      {"letters outside the alphabet dropped", "ab/xy/c", "ab//c"},
      {"inverse outside the alphabet dropped", "aXb", "a//b"},
      {"blanks dropped", "a b/c", "ab/c"},
      {"central cross", "ab#bc#c#b", "abbc/cbc/cb/abb"},
      {"separator inside a cross arm dropped", "a/b#c", "abc/abc"},
  };
  // With REPEATFRAC lowered the requests here are read as given; the random tests below raise it
  // to have lengths drawn.
  REPEATFRAC = false;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FRAC(THEFRAC(row.request)), row.frac);
  }
  EXPECT_EQ(FRAC(THEBOUNDARY("ab#bc#c#b")), "abbc/cbc/cb/abb");
  // A cross request starting with 0 is explicit; its arms keep their
  // generators only.
  EXPECT_EQ(FRAC(THEBOUNDARY("0a#b")), "ab/ab");
}

TEST_F(EnterFrac, RandomRequests) {
  struct Row {
    const char* name;
    std::string request;
    std::set<int32_t> depths;
    int32_t length;  // -1: not fixed
    bool unital;
    char genoption;
  };
  const Row rows[] = {
      {"length", "12", {2, 3, 4}, 12, false, '$'},
      {"length and depth", "12/4", {4}, 12, false, '$'},
      {"blanks ignored", "12 / 5", {5}, 12, false, '$'},
      {"length 0", "0", {1}, 0, false, '$'},
      {"lcm-expansions", "12#", {2, 4}, -1, true, '#'},
      {"odd depth made even", "12/3#", {4}, -1, true, '#'},
      {"depth 0 made 4", "12/0#", {4}, -1, true, '#'},
      {"trivial pairs", "10/4$", {4}, -1, true, '$'},
  };
  // Raised so that length requests such as "12" draw a new random multifraction on each call.
  REPEATFRAC = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::set<std::string> drawn;
    for (int trial = 0; trial < 8; ++trial) {
      const STRING_LIST A = THEFRAC(row.request);
      ASSERT_GE(A.L, 0);
      EXPECT_TRUE(row.depths.count(A.L)) << FRAC(A);
      if (row.length >= 0) {
        EXPECT_EQ(LENGTHFRAC(A), row.length);
      }
      if (row.unital) {
        EXPECT_TRUE(reduces_to_trivial(A)) << FRAC(A);
      }
      // The "10/4$" row asks for length 10, which the trivial-pair draws must reach.
      if (row.genoption == '$' && row.unital) {
        EXPECT_GE(LENGTHFRAC(A), 10);
      }
      EXPECT_EQ(GENOPTION, row.genoption);
      drawn.insert(FRAC(A));
    }
    // Each call draws afresh.
    if (row.length != 0) {
      // Skipped for length 0, whose only possible draw is the single empty entry.
      EXPECT_GT(drawn.size(), 1u);
    }
  }
  // No request in the table asks for a size out of range, so no draw was cut and none ran out of
  // attempts.
  EXPECT_FALSE(random_size_cut);
  EXPECT_FALSE(random_draws_exhausted);
}

TEST_F(EnterFrac, RandomCrosses) {
  for (int trial = 0; trial < 8; ++trial) {
    // Asking for depth 3 gives depth 4 and length 12 gives length 24, since each arm of the cross
    // enters two entries of its boundary.
    const STRING_LIST A = THEBOUNDARY("12/3");
    EXPECT_EQ(A.L, 4);
    EXPECT_EQ(LENGTHFRAC(A), 24);  // every arm appears twice
    EXPECT_TRUE(reduces_to_trivial(A));
    const STRING_LIST B = THEBOUNDARY("6#");
    EXPECT_EQ(B.L % 2, 0);
    EXPECT_GE(B.L, 2);
    EXPECT_EQ(LENGTHFRAC(B), 12);
  }
}

TEST_F(EnterFrac, SizesOutOfRangeAreBounded) {
  struct Row {
    const char* name;
    std::string request;
    int32_t depth;  // -1: not fixed
    int32_t length;
  };
  const Row rows[] = {
      {"huge length", "99999999", -1, max_random_length},
      {"depth past the capacity", "12/6000", MAXLIST, 12},
      {"typed depth 0", "12/0", 1, 12},
  };
  REPEATFRAC = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both flags stay raised once set, so they are lowered before each row to tie the checks to
    // that row.
    random_size_cut = false;
    list_overflow = false;
    const STRING_LIST A = THEFRAC(row.request);
    if (row.depth >= 0) {
      EXPECT_EQ(A.L, row.depth);
    }
    EXPECT_EQ(LENGTHFRAC(A), row.length);
    EXPECT_TRUE(random_size_cut);
    EXPECT_FALSE(list_overflow);
  }
}

TEST_F(EnterFrac, UnitalGenerators) {
  for (const char option : {'#', '$'}) {
    SCOPED_TRACE(option);
    for (const int32_t N : {0, 2, 3, 6}) {
      const STRING_LIST A = RANDOMUNITALFRAC(10, N, option);
      // Inflation brings a depth below 4 up to 4, so trivial pairs asked
      // for depth 2 may come out at depth 4.
      if (option == '$' && N == 2) {
        EXPECT_TRUE(A.L == 2 || A.L == 4) << FRAC(A);
      } else {
        // For every other case, depth 0 and the odd depth 3 come out as 4, while depths 2 and 6
        // are kept.
        EXPECT_EQ(A.L, N == 0 || N == 3 ? 4 : N);
      }
      EXPECT_TRUE(reduces_to_trivial(A)) << FRAC(A);
    }
  }
  // An option that is neither '#' nor '$' yields an empty list of depth 0.
  EXPECT_EQ(RANDOMUNITALFRAC(10, 4, '?').L, 0);
  // Free reduction cancels every trivial pair when no two generators have a
  // relation: the generator gives up instead of drawing for ever.
  INSTALLPRESENTATION("a=a, b=b", "-");
  random_draws_exhausted = false;
  // The flag is lowered just before this call, so its raised value below comes from this call,
  // whose depth -1 marks that no draw succeeded.
  EXPECT_EQ(RANDOMUNITALFRAC(6, 4, '$').L, -1);
  EXPECT_TRUE(random_draws_exhausted);
}

TEST_F(EnterFrac, EnterFracReadsAndConverts) {
  // ENTERFRAC prints the fraction prompt and converts the answer, so Ab comes out as /a/b, as
  // THEFRAC gives for that request.
  feed_console("Ab\n");
  testing::internal::CaptureStdout();
  STRING_LIST A;
  ENTERFRAC(A);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), kFracPrompt);
  EXPECT_EQ(FRAC(A), "/a/b");
}

}  // namespace
}  // namespace vorn
