// Letters and signed words.
#include <gtest/gtest.h>

#include <random>

#include "basics/basics.hpp"

namespace vorn {
namespace {

// Inversion swaps the case of each letter and leaves other characters alone, so '/' is its own
// inverse; free reduction keeps cancelling adjacent inverse pairs, e.g. "abBAc" loses bB, which
// leaves "aAc", then aA, giving "c".
TEST(Words, InverseAndFreeReduction) {
  EXPECT_EQ(INVSTR(""), "");
  EXPECT_EQ(INVSTR("abC"), "cBA");
  EXPECT_EQ(INVCHAR('a'), 'A');
  EXPECT_EQ(INVCHAR('Z'), 'z');
  EXPECT_EQ(INVCHAR('/'), '/');
  EXPECT_FALSE(FREEREDUCED("aA"));
  EXPECT_TRUE(FREEREDUCED("aB"));
  struct Row {
    const char* name;
    std::string in, out;
  };
  const Row rows[] = {
      {"nested", "abBAc", "c"},
      {"all cancels", "aAbB", ""},
      {"nothing", "abc", "abc"},
      {"empty", "", ""},
      {"chain", "abcCBAd", "d"},
      {"negative first", "Aab", "b"},
      {"equal non-letters cancel", "a//b", "ab"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string w = row.in;
    FREEREDUCE(w);
    EXPECT_EQ(w, row.out);
    // Whatever FREEREDUCE returns must already pass FREEREDUCED.
    EXPECT_TRUE(FREEREDUCED(w));
  }
}

TEST(Words, RandomWordsKeepTheirProperties) {
  // The fixed seed 7 makes the 500 random words, of length 0 to 29, the same on every run.
  std::mt19937 gen(7);
  const std::string letters = "abcABC";
  for (int trial = 0; trial < 500; ++trial) {
    std::string w;
    const int n = static_cast<int>(gen() % 30);
    for (int i = 0; i < n; ++i) w.push_back(letters[gen() % letters.size()]);
    EXPECT_EQ(INVSTR(INVSTR(w)), w);
    // A word followed by its inverse must reduce to the empty word, and reducing a second time
    // must change nothing.
    std::string ww = w + INVSTR(w);
    FREEREDUCE(ww);
    EXPECT_EQ(ww, "");
    std::string once = w, twice;
    FREEREDUCE(once);
    twice = once;
    FREEREDUCE(twice);
    EXPECT_EQ(once, twice);
  }
}

// Shorter words come first, then letters are compared in character order, so "B" precedes "a";
// equal words are not smaller.
TEST(Words, ShortlexOrder) {
  struct Row {
    const char* name;
    std::string u, v;
    bool smaller;
  };
  // The 300-letter common prefix makes the deciding letter fall beyond position 256.
  const std::string long_prefix(300, 'a');
  const Row rows[] = {
      {"shorter first", "b", "aa", true},
      {"longer after", "aa", "b", false},
      {"upper case first", "B", "a", true},
      {"equal words", "ab", "ab", false},
      {"both empty", "", "", false},
      {"empty first", "", "a", true},
      {"second letter decides", "ab", "ac", true},
      {"beyond 256 letters", long_prefix + "a", long_prefix + "b", true},
      {"beyond 256 letters reversed", long_prefix + "b", long_prefix + "a", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SHORTLEXSMALLER(row.u, row.v), row.smaller);
  }
}

// THELETTERS gives the distinct positive letters sorted ("cAbc" gives "bc"), while THEPOSLETTERS
// and THENEGLETTERS keep first-occurrence order; in SUBST the images are separated by '/' and
// letters outside the list, such as A, are copied.
TEST(Words, LettersSubstitutionPadding) {
  EXPECT_EQ(THELETTERS("cAbc"), "bc");
  EXPECT_EQ(THELETTERS("aBc"), "ac");
  EXPECT_EQ(NBLETTERS("zzaz"), 2);
  EXPECT_EQ(THEPOSLETTERS("cAbcaB"), "cba");
  EXPECT_EQ(THENEGLETTERS("cAbcaBA"), "AB");
  EXPECT_EQ(SUBST("abA", "ab", "ba/c"), "bacA");
  EXPECT_EQ(SUBST("abc", "abc", "x / y"), "xy");  // c has no image: empty
  EXPECT_EQ(PADDING("ab=ba,bc=cb,", ", "), "ab=ba, bc=cb");
  EXPECT_EQ(PADDING("a,", ", "), "a");
  EXPECT_EQ(PADDING("abc", "$,"), "a,b,c");
  EXPECT_EQ(PADDING("", "$,"), "");
  EXPECT_EQ(PADDING("a,b", "-"), "a,b");
}

TEST(Words, Erasing) {
  struct Row {
    const char* name;
    std::string block, in, out;
  };
  // ERASEBLOCK also removes blocks formed by an earlier deletion, so "aabb" becomes "ab" and then
  // "", but the overlapping "aaa" keeps one a.
  const Row rows[] = {
      {"empty block", "", "a b", "a b"},
      {"blocks brought together", "ab", "aabb", ""},
      {"plain", "ab", "xabyab", "xy"},
      {"overlap", "aa", "aaa", "a"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string w = row.in;
    ERASEBLOCK(row.block, w);
    EXPECT_EQ(w, row.out);
  }
  std::string w = " a b  c ";
  ERASEALLCHAR(" ", w);
  EXPECT_EQ(w, "abc");
  w = "a,b;c";
  ERASEALLCHAR(",;", w);
  EXPECT_EQ(w, "abc");
}

TEST(Words, EnumerationByNumber) {
  // Words over the first three letters are numbered in shortlex order: 0 is empty, 1 to 3 are
  // single letters, 4 to 12 are pairs, 13 is "aaa".
  const char* expected[] = {"",   "a",  "b",  "c",  "aa", "ab", "ac",
                            "ba", "bb", "bc", "ca", "cb", "cc", "aaa"};
  for (int nn = 0; nn < 14; ++nn) {
    SCOPED_TRACE(nn);
    EXPECT_EQ(THESTRING(nn, 3), expected[nn]);
  }
  EXPECT_EQ(THEREFSTRING(5, "xyz"), "xy");
  // Order follows the given alphabet: "", c, a, then cc at index 3.
  EXPECT_EQ(THEREFSTRING(3, "ca"), "cc");
  // For fixed length 2 over "xy", indices 0 and 4 both give "yy".
  const char* fixed[] = {"yy", "xx", "xy", "yx", "yy"};
  for (int nn = 0; nn <= 4; ++nn) {
    SCOPED_TRACE(nn);
    EXPECT_EQ(THEELREFSTRING(nn, 2, "xy"), fixed[nn]);
  }
  EXPECT_EQ(NBREFSTRING(2, "ab"), 6);
  EXPECT_EQ(NBREFSTRING(3, "abc"), 39);
  EXPECT_EQ(NBREFSTRING(2, "a"), 3);
  EXPECT_EQ(NBELREFSTRING(3, "ab"), 8);
  EXPECT_EQ(NBELREFSTRING(0, "abc"), 1);
  // Every word up to length 3 over "ab" appears exactly once, in shortlex order.
  for (int nn = 1; nn <= NBREFSTRING(3, "ab"); ++nn)
    EXPECT_TRUE(SHORTLEXSMALLER(THEREFSTRING(nn - 1, "ab"), THEREFSTRING(nn, "ab")));
}

TEST(Words, NumbersAsText) {
  EXPECT_EQ(INTTOSTR(-305), "-305");
  EXPECT_EQ(INTTOSTR(0), "0");
  EXPECT_EQ(INTTOSTR(2147483647), "2147483647");
  // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
  EXPECT_EQ(INTTOSTR(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(STRTOINT("042"), 42);
  EXPECT_EQ(STRTOINT(""), 0);
}

}  // namespace
}  // namespace vorn
