// Heads and greedy normal forms: the head against a test of every entry, the
// shape and laws of normal forms, their stop when no progress is possible, and
// symmetric normal forms.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

const std::string kBraids3 = "aba=bab";
const std::string kBraids4 = "aba=bab, bcb=cbc, ac=ca";
const std::string kBraids5 = "aba=bab, bcb=cbc, cdc=dcd, ac=ca, ad=da, bd=db";
const std::string kA2tilde = "aba=bab, aca=cac, bcb=cbc";
const std::string kDelta4 = "abacba";

class NormalForms : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  // Installs an Artin-Tits presentation, which the installation finds
  // homogeneous and complete for reversing.
  static void install_artin(const std::string& code) {
    install(code);
    ASSERT_TRUE(HOMOGENEOUS) << code;
    ASSERT_TRUE(GCDMONOID) << code;
  }
};

// The head exactly as defined: every entry is tested, in list order.
std::string literal_head(const std::string& U, const STRING_LIST& S) {
  std::string v;
  for (int32_t i = 1; i <= S.L; ++i)
    if (LEFTDIV(S.V[static_cast<size_t>(i)], U)) v = RIGHTLCM(v, S.V[static_cast<size_t>(i)]);
  return v;
}

// The normal form built on literal_head, with the same stops.
std::string literal_greedy(const std::string& U, const STRING_LIST& S) {
  std::string nf, u = U;
  int factors = 0;
  do {
    const std::string h = literal_head(u, S);
    if (h.empty() && !u.empty()) return nf.empty() ? u : nf + "|" + u;
    const std::string q = RIGHTCOMP(h, u);
    if (q == "$") return nf.empty() ? u : nf + "|" + u;
    nf = nf.empty() ? h : nf + "|" + h;
    u = q;
    factors += 1;
  } while (!u.empty() && factors < 10000);
  return nf;
}

std::vector<std::string> factors_of(const std::string& nf) {
  const STRING_LIST l = STRTOLIST(nf, '|');
  return std::vector<std::string>(l.V.begin() + 1, l.V.begin() + 1 + l.L);
}

std::string joined(const std::string& nf) {
  std::string w;
  for (const char c : nf)
    if (c != '|') w.push_back(c);
  return w;
}

TEST_F(NormalForms, HeadAgreesWithTestingEveryEntry) {
  struct Row {
    const char* name;
    std::string presentation;
    std::string letters;
    std::string delta;  // the simple elements are its left divisors; empty: random lists
    int32_t max_steps;
    int32_t max_length;
  };
  const std::vector<Row> rows = {
      {"4-strand braids", kBraids4, "abc", kDelta4, 1000, 1000},
      {"5-strand braids", kBraids5, "abcd", "abacbadcba", 1000, 1000},
      {"4-strand braids, tight steps", kBraids4, "abc", kDelta4, 25, 1000},
      {"4-strand braids, tight length", kBraids4, "abc", kDelta4, 1000, 24},
      {"A2tilde, random lists", kA2tilde, "abc", "", 1000, 1000},
      {"4-strand braids, random lists", kBraids4, "abc", "", 60, 1000},
  };
  std::mt19937 gen(11);
  for (const auto& row : rows) {
    install_artin(row.presentation);
    STRING_LIST simple = ALLLEFTDIV(row.delta);
    MAXNBREV = row.max_steps;
    MAXLENGTHREV = row.max_length;
    for (int trial = 0; trial < 40; ++trial) {
      if (row.delta.empty()) {
        simple = make_list({""});
        const int n = static_cast<int>(gen() % 12);
        for (int i = 0; i < n; ++i) list_append(simple, random_positive(gen, row.letters, 4));
      }
      const std::string u = random_positive(gen, row.letters, 24);
      SCOPED_TRACE(std::string(row.name) + ": " + u + " / " + LISTTOSTR(simple, ','));
      EXPECT_EQ(HEAD(u, simple), literal_head(u, simple));
    }
  }
}

TEST_F(NormalForms, HeadOfSmallCases) {
  install_artin(kBraids4);
  const STRING_LIST simple = ALLLEFTDIV(kDelta4);
  ASSERT_EQ(simple.L, 24);
  EXPECT_EQ(HEAD("abc", STRING_LIST{}), "");
  EXPECT_EQ(HEAD("", simple), "");
  EXPECT_EQ(HEAD("a", simple), "a");
  EXPECT_TRUE(EQUIV(HEAD("acac", simple), "ac"));
  EXPECT_TRUE(EQUIV(HEAD(std::string(kDelta4) + "a", simple), kDelta4));
}

TEST_F(NormalForms, GreedyFormsInBraidMonoids) {
  struct Row {
    const char* name;
    std::string presentation;
    std::string letters;
    std::string delta;
  };
  const std::vector<Row> rows = {
      {"4-strand braids", kBraids4, "abc", kDelta4},
      {"5-strand braids", kBraids5, "abcd", "abacbadcba"},
  };
  std::mt19937 gen(17);
  for (const auto& row : rows) {
    install_artin(row.presentation);
    const STRING_LIST simple = ALLLEFTDIV(row.delta);
    for (int trial = 0; trial < 25; ++trial) {
      const std::string u = random_positive(gen, row.letters, 30);
      SCOPED_TRACE(std::string(row.name) + ": " + u);
      const std::string nf = GREEDYNF(u, simple);
      EXPECT_EQ(nf, literal_greedy(u, simple));
      if (u.empty()) {
        EXPECT_EQ(nf, "");
        continue;
      }
      EXPECT_TRUE(EQUIV(joined(nf), u)) << nf;
      const std::vector<std::string> f = factors_of(nf);
      for (size_t i = 0; i < f.size(); ++i) {
        EXPECT_FALSE(f[i].empty()) << nf;
        EXPECT_FALSE(ABSENT(f[i], simple)) << f[i];
        // Greedy: each factor is the head of itself times the next one.
        if (i + 1 < f.size()) {
          EXPECT_TRUE(EQUIV(HEAD(f[i] + f[i + 1], simple), f[i])) << nf;
        }
      }
    }
  }
}

TEST_F(NormalForms, GreedyFormEdgeCases) {
  install_artin(kBraids4);
  const STRING_LIST simple = ALLLEFTDIV(kDelta4);
  EXPECT_EQ(GREEDYNF("", simple), "");
  EXPECT_EQ(GREEDYNF("b", simple), "b");
  const std::vector<std::string> f = factors_of(GREEDYNF(std::string(kDelta4) + "b", simple));
  ASSERT_EQ(f.size(), 2u);
  EXPECT_TRUE(EQUIV(f[0], kDelta4));
  EXPECT_EQ(f[1], "b");
  // The inverse of a positive word: the inverted greedy form.
  for (const std::string u : {"abcab", "ccba", "a"}) {
    SCOPED_TRACE(u);
    EXPECT_EQ(SYMGREEDYNF(INVSTR(u), simple), INVSTR(GREEDYNF(u, simple)));
    EXPECT_EQ(SYMGREEDYNF(u, simple), GREEDYNF(u, simple));
  }
  // A left fraction whose common left divisor is removed first.
  EXPECT_EQ(SYMGREEDYNF("BAac", simple), SYMGREEDYNF("Bc", simple));
  EXPECT_EQ(SYMGREEDYNF("Bc", simple), "B|c");
  EXPECT_EQ(SYMGREEDYNF("aA", simple), "");
}

TEST_F(NormalForms, GreedyFormStopsWhenNoProgressIsPossible) {
  install_artin(kBraids3);
  const STRING_LIST simple = ALLLEFTDIV("aba");
  // A list without b: the quotient b has an empty head.
  EXPECT_EQ(GREEDYNF("ab", make_list({"", "a"})), "a|b");
  EXPECT_EQ(GREEDYNF("ba", make_list({"", "a"})), "ba");
  // Every reversing escapes: not even a generator is found.
  MAXNBREV = 0;
  EXPECT_EQ(GREEDYNF("abab", simple), "abab");
  EXPECT_EQ(SYMGREEDYNF("aB", simple), "$");
  // Tight limits: the form ends with the word left over, and still
  // represents the word.
  std::mt19937 gen(23);
  for (int32_t steps = 1; steps <= 12; ++steps) {
    for (int trial = 0; trial < 6; ++trial) {
      MAXNBREV = steps;
      MAXLENGTHREV = 1000;
      const std::string u = random_positive(gen, "ab", 14);
      SCOPED_TRACE(std::to_string(steps) + " steps: " + u);
      const std::string nf = GREEDYNF(u, simple);
      EXPECT_EQ(nf, literal_greedy(u, simple));
      MAXNBREV = 1000;
      EXPECT_TRUE(EQUIV(joined(nf), u)) << nf;
    }
  }
  // Letters outside the alphabet are left over too.
  MAXNBREV = 1000;
  EXPECT_EQ(GREEDYNF("abzab", simple), "ab|zab");
}

TEST_F(NormalForms, GreedyFormEndsWhereQuotientsDoNotShrink) {
  // Not noetherian: a divides c = acb, with quotient cb, which a divides, ...
  INSTALLPRESENTATION("c=acb, ad=da", "-");
  ASSERT_EQ(INSTALLLOG, "");
  MAXNBREV = 5;
  EXPECT_EQ(GREEDYNF("c", make_list({"", "a"})), "a|a|a|a|a|a|cbbbbbb");
}

TEST_F(NormalForms, FormsThroughTheInstalledSimpleElements) {
  INSTALLPRESENTATION(kBraids4, "PG");
  ASSERT_EQ(GARINSTALLED, "RL");
  ASSERT_TRUE(GARMON);
  EXPECT_EQ(NF(""), "1");
  EXPECT_EQ(SYMNF(""), "1");
  EXPECT_EQ(NF("b"), "b");
  const std::vector<std::string> f = factors_of(NF(DELTA + "b"));
  ASSERT_EQ(f.size(), 2u);
  EXPECT_TRUE(EQUIV(f[0], DELTA));
  EXPECT_EQ(f[1], "b");
  EXPECT_EQ(NF("acac"), GREEDYNF("acac", LEFTSIMPLELIST));
  EXPECT_EQ(SYMNF("CBAab"), "C");  // (abc)⁻¹·ab is c⁻¹
  EXPECT_EQ(SYMNF(INVSTR("abcab")), INVSTR(NF("abcab")));
  // A non-empty word for the identity is shown as the identity.
  EXPECT_EQ(SYMNF("aA"), "1");
  EXPECT_EQ(SYMNF("aB"), "BA|ba");  // a·b⁻¹ = (ab)⁻¹·ba
}

// Normal forms computed with what heads learnt from earlier words, and those
// remembered whole, are those computed afresh, escapes included: the rows
// share their words, so the later rows meet words remembered under other
// limits, which must not be handed back.
TEST_F(NormalForms, RememberedFormsEqualFreshOnes) {
  struct Row {
    const char* name;
    std::string code;
    int32_t max_steps;
    int32_t max_word;
  };
  const std::vector<Row> rows = {
      {"A2tilde", kA2tilde, 1000, 1000},
      {"A2tilde, tight steps", kA2tilde, 6, 1000},
      {"A2tilde, tight length", kA2tilde, 1000, 9},
      {"4-strand braids", kBraids4, 1000, 1000},
      {"4-strand braids, tight steps", kBraids4, 12, 1000},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.code != THEREL) install(row.code, "PG");
    MAXNBREV = row.max_steps;
    MAXLENGTHREV = row.max_word;
    // A copy of the list is not the installed one: its heads start afresh.
    const STRING_LIST copy = LEFTSIMPLELIST;
    // The simple tables are rebuilt for new limits on their first use, with
    // reversings of their own: done before the words are compared.
    GREEDYNF("a", copy);
    std::mt19937 gen(7);
    for (int trial = 0; trial < 60; ++trial) {
      // Few short words, so that most come back.
      const std::string u = random_positive(gen, "abc", 1 + trial % 9);
      SCOPED_TRACE(u);
      reversing_escaped = false;
      const std::string fresh = u.empty() ? "1" : GREEDYNF(u, copy);
      const bool fresh_escaped = reversing_escaped;
      reversing_escaped = false;
      EXPECT_EQ(NF(u), fresh);
      EXPECT_EQ(reversing_escaped, fresh_escaped);
      reversing_escaped = false;
      EXPECT_EQ(remembered_nf(u), fresh);
      EXPECT_EQ(reversing_escaped, fresh_escaped);
    }
  }
}

TEST_F(NormalForms, WordsComeBackUnchangedWithoutUsableSimpleElements) {
  INSTALLPRESENTATION(kBraids4, "PG");
  const STRING_LIST installed = LEFTSIMPLELIST;
  struct Row {
    const char* name;
    std::string garinstalled;
    STRING_LIST simple;
  };
  const std::vector<Row> rows = {
      {"only left simple elements", "L", installed},
      {"none determined", "", installed},
      {"empty list", "RL", STRING_LIST{}},
      {"a generator missing", "RL", make_list({"", "a", "b", "ab", "ba", "aba"})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    GARINSTALLED = row.garinstalled;
    LEFTSIMPLELIST = row.simple;
    EXPECT_EQ(NF("bab"), "bab");
    EXPECT_EQ(NF(""), "1");
    EXPECT_EQ(SYMNF("aBcA"), "aBcA");
    EXPECT_EQ(SYMNF(""), "1");
  }
}

}  // namespace
}  // namespace vorn
