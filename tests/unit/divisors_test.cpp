// Divisor lists: left and right divisors, random divisors, the multilist of
// several words, and the stop at the list capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

const std::string kBraids3 = "aba=bab";
const std::string kBraids4 = "aba=bab, bcb=cbc, ac=ca";
const std::string kCommuting = "ab=ba";

class Divisors : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  void TearDown() override { staged_divisors_enabled = true; }
  // Installs CODE, which the installation must find HOMOGENEOUS or not.
  static void install(const std::string& code, bool homogeneous) {
    vorn::install(code);
    ASSERT_EQ(HOMOGENEOUS, homogeneous) << code;
  }
};

// The closure exactly as the operation is defined: every listed divisor is
// extended by every generator and each extension is tested by reversing.
STRING_LIST literal_divisors(const std::string& U, bool left) {
  STRING_LIST L = make_list({""});
  int32_t t = 1;
  do {
    const std::string w = L.V[static_cast<size_t>(t)];
    for (const char g : THEGEN) {
      const std::string v = left ? w + g : std::string(1, g) + w;
      if (left ? LEFTDIV(v, U) : RIGHTDIV(v, U)) APPEND(v, L);
    }
    t += 1;
  } while (t <= L.L);
  return L;
}

TEST_F(Divisors, SmallCases) {
  struct Row {
    const char* name;
    std::string presentation;
    std::string word;
    std::vector<std::string> left;
    std::vector<std::string> right;
  };
  const std::vector<Row> rows = {
      {"empty word", kBraids3, "", {""}, {""}},
      {"generator", kBraids3, "a", {"", "a"}, {"", "a"}},
      {"commuting pair", kCommuting, "ab", {"", "a", "b", "ab"}, {"", "a", "b", "ba"}},
      {"commuting pair written ba", kCommuting, "ba", {"", "a", "b", "ab"}, {"", "a", "b", "ba"}},
      {"braid lcm",
       kBraids3,
       "aba",
       {"", "a", "b", "ab", "ba", "aba"},
       {"", "a", "b", "ba", "ab", "aba"}},
      {"braid word ab", kBraids3, "ab", {"", "a", "ab"}, {"", "b", "ab"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install(row.presentation, true);
    const STRING_LIST left = ALLLEFTDIV(row.word);
    const STRING_LIST right = ALLRIGHTDIV(row.word);
    EXPECT_EQ(entries(left), row.left);
    EXPECT_EQ(entries(right), row.right);
    EXPECT_EQ(left.S, 0);
    EXPECT_EQ(right.S, 0);
  }
}

TEST_F(Divisors, SameListsAsTheLiteralClosure) {
  struct Row {
    const char* name;
    std::string presentation;
    bool homogeneous;
    std::string letters;
    int max_length;
    int32_t max_steps;
  };
  // The last row is not noetherian: a divides c = acb, so the divisors are
  // bounded only by what reversing establishes within the step limit.
  const std::vector<Row> rows = {
      {"4-strand braids", kBraids4, true, "abc", 7, 1000},
      {"4-strand braids, tight limit", kBraids4, true, "abc", 7, 12},
      {"A2tilde", "aba=bab, aca=cac, bcb=cbc", true, "abc", 6, 1000},
      {"unbalanced lengths", "aba=bb", false, "ab", 6, 1000},
      {"unbounded divisors", "c=acb, ad=da", false, "acd", 3, 9},
  };
  std::mt19937 gen(29);
  for (const auto& row : rows) {
    install(row.presentation, row.homogeneous);
    MAXNBREV = row.max_steps;
    for (int trial = 0; trial < 15; ++trial) {
      const std::string u = random_positive(gen, row.letters, row.max_length);
      SCOPED_TRACE(std::string(row.name) + ": " + u);
      EXPECT_EQ(entries(ALLLEFTDIV(u)), entries(literal_divisors(u, true)));
      EXPECT_EQ(entries(ALLRIGHTDIV(u)), entries(literal_divisors(u, false)));
    }
  }
}

// Testing an extension from its divisor's quotient gives the lists of the
// tests from scratch, escapes included: near the escape limits some tests
// escape, and the lists and the escape flag must still agree.
TEST_F(Divisors, QuotientTestsGiveTheListsOfTestsFromScratch) {
  struct Row {
    const char* name;
    std::string presentation;
    std::string letters;
    int max_length;
    int32_t max_steps;
    int32_t max_word;
  };
  const std::vector<Row> rows = {
      {"4-strand braids", kBraids4, "abc", 16, 1000, 1000},
      {"4-strand braids, tight steps", kBraids4, "abc", 16, 40, 1000},
      {"4-strand braids, tight length", kBraids4, "abc", 16, 1000, 24},
      {"3-strand braids, long words", kBraids3, "ab", 30, 1000, 1000},
      {"3-strand braids, tight steps", kBraids3, "ab", 30, 60, 1000},
      {"commuting letters", kCommuting, "ab", 12, 1000, 1000},
      {"A2tilde (refusals)", "aba=bab, aca=cac, bcb=cbc", "abc", 8, 1000, 1000},
      {"unbalanced lengths", "aba=bb", "ab", 8, 1000, 1000},
  };
  std::mt19937 gen(41);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    vorn::install(row.presentation);
    MAXNBREV = row.max_steps;
    MAXLENGTHREV = row.max_word;
    for (int trial = 0; trial < 12; ++trial) {
      const std::string u = random_positive(gen, row.letters, row.max_length);
      SCOPED_TRACE(u);
      for (const bool left : {true, false}) {
        reversing_escaped = false;
        staged_divisors_enabled = false;
        const STRING_LIST plain = left ? ALLLEFTDIV(u) : ALLRIGHTDIV(u);
        const bool plain_escaped = reversing_escaped;
        staged_divisors_enabled = true;
        reversing_escaped = false;
        const STRING_LIST staged = left ? ALLLEFTDIV(u) : ALLRIGHTDIV(u);
        EXPECT_EQ(entries(staged), entries(plain));
        EXPECT_EQ(staged.S, plain.S);
        EXPECT_EQ(reversing_escaped, plain_escaped);
      }
    }
  }
}

TEST_F(Divisors, EveryEntryDividesAndNoTwoAreEquivalent) {
  install(kBraids4, true);
  std::mt19937 gen(3);
  for (int trial = 0; trial < 10; ++trial) {
    const std::string u = random_positive(gen, "abc", 8);
    SCOPED_TRACE(u);
    const STRING_LIST left = ALLLEFTDIV(u);
    for (int32_t i = 1; i <= left.L; ++i) {
      const std::string& d = left.V[static_cast<size_t>(i)];
      EXPECT_TRUE(LEFTDIV(d, u)) << d;
      // Homogeneous relations: discovered by increasing length.
      if (i > 1) {
        EXPECT_LE(left.V[static_cast<size_t>(i) - 1].size(), d.size());
      }
      for (int32_t j = 1; j < i; ++j) EXPECT_FALSE(EQUIV(d, left.V[static_cast<size_t>(j)]));
    }
    // Left and right divisors of a braid are equally many (reversal of words
    // is an anti-automorphism of the braid monoid).
    EXPECT_EQ(ALLRIGHTDIV(u).L, left.L);
  }
}

TEST_F(Divisors, GeneratorsCertainlyNotDividing) {
  // Bits: a = 1, b = 2, c = 4.
  struct Row {
    const char* name;
    std::string presentation;
    std::string word;
    bool left;
    int32_t max_steps;
    uint32_t divides;
    uint32_t excluded;
  };
  const std::vector<Row> rows = {
      {"left divisors", kBraids4, "bab", true, 1000, 3, 4},
      {"right divisors", kBraids4, "bca", false, 1000, 5, 2},
      // a⁻¹·bab and c⁻¹·bab need more than two steps: both unknown.
      {"escaped test", kBraids4, "bab", true, 2, 2, 0},
      // Right-angled with b and c free: c⁻¹·b fails, which proves nothing.
      {"failed test", "ab=ba, ac=ca", "ab", true, 1000, 3, 0},
      // Not a gcd-monoid: a completed test proves nothing either.
      {"incomplete reversing", "aba=bab, bcb=cbc, ac=ca, a=a", "a", true, 1000, 1, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install(row.presentation, true);
    if (std::string(row.name) == "incomplete reversing") GCDMONOID = false;
    MAXNBREV = row.max_steps;
    uint32_t divides = 99, excluded = 99;
    generator_divisors(row.word, row.left, divides, excluded);
    EXPECT_EQ(divides, row.divides);
    EXPECT_EQ(excluded, row.excluded);
  }
}

TEST_F(Divisors, StopsAtTheListCapacity) {
  // One generator without relations: a^n has the n + 1 divisors a^0..a^n,
  // one per length, so the capacity is reached without comparing entries.
  install("a=a", true);
  MAXNBREV = 20000;
  MAXLENGTHREV = 20000;
  STRING_LIST full = ALLLEFTDIV(std::string(MAXLIST - 1, 'a'));
  EXPECT_EQ(full.L, MAXLIST);
  EXPECT_EQ(full.S, 0);
  EXPECT_FALSE(list_overflow);

  full = ALLRIGHTDIV(std::string(MAXLIST, 'a'));
  EXPECT_EQ(full.L, MAXLIST);
  EXPECT_EQ(full.S, incomplete_list_tag);
  EXPECT_TRUE(list_overflow);
  EXPECT_EQ(full.V[MAXLIST], std::string(MAXLIST - 1, 'a'));
}

TEST_F(Divisors, DurationControlLetsTheUserStop) {
  install(kBraids3, true);
  struct Row {
    const char* name;
    std::string answer;
    int32_t count;
    bool stopped;
  };
  const std::vector<Row> rows = {
      {"stop at once", "N\n", 1, true},
      {"end of input stops", "", 1, true},
      {"go on without limit", "U\n", 6, false},
  };
  const std::string question =
      "\nComputing the divisors is long; continue? Y(es)/N(o)/U(nlimited) \n    > ";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    feed_console(row.answer);
    ABORT = false;
    STARTCLOCK(4);
    MAXDURATION[4] = -1;  // the question comes at the first checkpoint
    testing::internal::CaptureStdout();
    const STRING_LIST l = divisors_under_duration("aba", true, 4);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), question);
    EXPECT_EQ(l.L, row.count);
    EXPECT_EQ(ABORT, row.stopped);
    EXPECT_EQ(l.S == incomplete_list_tag, row.stopped);
  }
}

TEST_F(Divisors, RandomDivisorIsAListedDivisor) {
  install(kBraids3, true);
  EXPECT_EQ(RANDOMLEFTDIV(""), "");
  const std::vector<std::string> all = entries(ALLLEFTDIV("abab"));
  std::vector<int> seen(all.size(), 0);
  for (int draw = 0; draw < 200; ++draw) {
    const std::string d = RANDOMLEFTDIV("abab");
    const auto it = std::find(all.begin(), all.end(), d);
    ASSERT_NE(it, all.end()) << d;
    seen[static_cast<size_t>(it - all.begin())] += 1;
  }
  for (size_t i = 0; i < all.size(); ++i) EXPECT_GT(seen[i], 0) << all[i];
}

TEST_F(Divisors, MultilistPlaceValues) {
  install(kBraids3, true);
  STRING_MULTILIST D = ALLMULTILEFTDIV(make_list({"a", "b"}));
  ASSERT_EQ(D.L, 2);
  EXPECT_EQ(D.V[1].L, 2);
  EXPECT_EQ(D.V[2].L, 2);
  EXPECT_EQ(D.P[3], 1);
  EXPECT_EQ(D.P[2], 2);
  EXPECT_EQ(D.P[1], 4);
  EXPECT_EQ(LISTTOSTR(MULTIELEMENT(4, D), '/'), "a/b");

  D = ALLMULTILEFTDIV(make_list({"aba", "", "ab"}));
  ASSERT_EQ(D.L, 3);
  EXPECT_EQ(D.P[4], 1);
  EXPECT_EQ(D.P[3], 3);
  EXPECT_EQ(D.P[2], 3);
  EXPECT_EQ(D.P[1], 18);

  // Fourteen words are numbered; fifteen are refused with no combination.
  D = ALLMULTILEFTDIV(make_list(std::vector<std::string>(MAXSHORTLIST - 1, "a")));
  EXPECT_EQ(D.L, MAXSHORTLIST - 1);
  EXPECT_EQ(D.P[1], 1 << (MAXSHORTLIST - 1));
  EXPECT_FALSE(list_overflow);
  D = ALLMULTILEFTDIV(make_list(std::vector<std::string>(MAXSHORTLIST, "a")));
  EXPECT_EQ(D.L, -1);
  EXPECT_EQ(D.P[1], 0);
  EXPECT_TRUE(list_overflow);
  STRING_LIST undefined;
  undefined.L = -1;
  D = ALLMULTILEFTDIV(undefined);
  EXPECT_EQ(D.L, -1);
  EXPECT_EQ(D.P[1], 0);
}

}  // namespace
}  // namespace vorn
