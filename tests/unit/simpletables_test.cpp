// Normal forms on indexed simple elements against the word-based greedy
// form: the same output on random words, including where reversings escape
// the limits, after a new installation and for lists that are not the
// installed ones.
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

class SimpleTables : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  void TearDown() override { simple_tables_enabled = true; }
};

// Option letters of an installation that computes the simple elements.
constexpr const char* kWithSimples = "PG";

// GREEDYNF computed with and without the tables.
std::string plain_greedy(const std::string& U, const STRING_LIST& S) {
  simple_tables_enabled = false;
  std::string nf = GREEDYNF(U, S);
  simple_tables_enabled = true;
  return nf;
}

TEST_F(SimpleTables, GreedyFormEqualsTheWordBasedOne) {
  struct Row {
    const char* name;
    const char* coxeter;
    std::string letters;
    int max_length;
    int32_t max_steps;
    int32_t max_word;
    bool tables_apply;  // every word is handled on indices
  };
  const std::vector<Row> rows = {
      {"3-strand braids", "A3", "ab", 40, 1000, 1000, true},
      {"4-strand braids", "A323", "abc", 60, 1000, 1000, true},
      {"5-strand braids", "A322323", "abcd", 80, 1000, 1000, false},
      // Limits just above what the tables require.
      {"4-strand braids, limits at the bound", "A323", "abc", 40, 320, 68, true},
      {"5-strand braids, limits at the bound", "A322323", "abcd", 40, 800, 150, true},
      {"5-strand braids, long words", "A322323", "abcd", 300, 100000, 100000, true},
      // Limits that some reversings of the word-based form pass.
      {"4-strand braids, tight steps", "A323", "abc", 60, 40, 1000, false},
      {"4-strand braids, tight length", "A323", "abc", 60, 1000, 30, false},
      {"5-strand braids, tight steps", "A322323", "abcd", 200, 600, 1000, false},
      // Not a Garside monoid: the tables are never used.
      {"A2tilde", "A333", "abc", 30, 1000, 1000, false},
  };
  std::mt19937 gen(5);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install(row.coxeter, kWithSimples);
    MAXNBREV = row.max_steps;
    MAXLENGTHREV = row.max_word;
    for (int trial = 0; trial < 30; ++trial) {
      const std::string u = random_positive(gen, row.letters, row.max_length);
      SCOPED_TRACE(u);
      EXPECT_EQ(GREEDYNF(u, LEFTSIMPLELIST), plain_greedy(u, LEFTSIMPLELIST));
      std::string nf;
      if (row.tables_apply) {
        EXPECT_TRUE(table_greedy_nf(u, LEFTSIMPLELIST, nf));
      }
      // Signed words go through the same greedy forms.
      std::string w = u;
      for (char& c : w)
        if (gen() % 2 == 0) c = INVCHAR(c);
      simple_tables_enabled = false;
      const std::string plain = SYMNF(w);
      simple_tables_enabled = true;
      EXPECT_EQ(SYMNF(w), plain) << w;
    }
  }
}

TEST_F(SimpleTables, DivisorListsEqualTheScanningOnes) {
  struct Row {
    const char* name;
    const char* coxeter;
    std::string letters;
    int max_length;
    int32_t max_steps;
  };
  const std::vector<Row> rows = {
      {"4-strand braids", "A323", "abc", 14, 1000},
      {"5-strand braids", "A322323", "abcd", 10, 1000},
      // Some equivalences escape: the lists then hold repeated elements.
      {"4-strand braids, tight steps", "A323", "abc", 14, 12},
  };
  std::mt19937 gen(13);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install(row.coxeter, kWithSimples);
    MAXNBREV = row.max_steps;
    for (int trial = 0; trial < 8; ++trial) {
      const std::string u = random_positive(gen, row.letters, row.max_length);
      SCOPED_TRACE(u);
      simple_tables_enabled = false;
      const STRING_LIST left = ALLLEFTDIV(u);
      const STRING_LIST right = ALLRIGHTDIV(u);
      simple_tables_enabled = true;
      EXPECT_EQ(LISTTOSTR(ALLLEFTDIV(u), ','), LISTTOSTR(left, ','));
      EXPECT_EQ(LISTTOSTR(ALLRIGHTDIV(u), ','), LISTTOSTR(right, ','));
    }
  }
}

TEST_F(SimpleTables, FollowTheInstalledPresentationAndList) {
  std::mt19937 gen(9);
  install("A323", kWithSimples);
  const std::string u = random_positive(gen, "abc", 40);
  const std::string nf4 = NF(u);
  EXPECT_EQ(nf4, plain_greedy(u, LEFTSIMPLELIST));
  // Another presentation on the same letters: the tables are rebuilt.
  install("A3", kWithSimples);
  EXPECT_EQ(NF("abab"), plain_greedy("abab", LEFTSIMPLELIST));
  EXPECT_EQ(NF("abab"), "aba|b");
  // A list other than the installed one is served by the word-based form,
  // and so are letters outside the alphabet.
  const STRING_LIST some = make_list({"", "a", "b"});
  EXPECT_EQ(GREEDYNF("abab", some), plain_greedy("abab", some));
  EXPECT_EQ(GREEDYNF("abxab", LEFTSIMPLELIST), plain_greedy("abxab", LEFTSIMPLELIST));
  // An installation that keeps the earlier simple elements but not the
  // presentation they came from.
  INSTALLPRESENTATION("ab=ba", "-");
  EXPECT_EQ(GREEDYNF("abab", LEFTSIMPLELIST), plain_greedy("abab", LEFTSIMPLELIST));
}

}  // namespace
}  // namespace vorn
