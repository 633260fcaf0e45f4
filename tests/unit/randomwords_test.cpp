// Random words and random derivations.
#include <gtest/gtest.h>

#include <map>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

class RandomWords : public testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
};

TEST_F(RandomWords, GeneratorDrawCoversTheRangeUnevenly) {
  INSTALLPRESENTATION("aba=bab, bcb=cbc, aca=cac", "-");
  // Replaying the generator from one seed shows the value r below 100 that
  // RANDOMPOSGEN drew; over seeds every r from 0 to 99 turns up, and the
  // letter it gives is THEGEN[r mod 3]: "a" for 34 values, "b" and "c" for 33.
  std::map<int32_t, char> letter_of;
  for (uint64_t seed = 1; letter_of.size() < 100 && seed < 100000; ++seed) {
    set_random_seed(seed);
    const int32_t r = RANDOM(100);
    set_random_seed(seed);
    const char g = RANDOMPOSGEN();
    ASSERT_EQ(g, THEGEN[static_cast<size_t>(r % 3)]) << "r = " << r;
    letter_of[r] = g;
  }
  ASSERT_EQ(letter_of.size(), 100u);
  std::map<char, int> counts;
  for (const auto& [r, g] : letter_of) counts[g] += 1;
  EXPECT_EQ(counts['a'], 34);
  EXPECT_EQ(counts['b'], 33);
  EXPECT_EQ(counts['c'], 33);
  for (int i = 0; i < 200; ++i) EXPECT_NE(THEGEN.find(RANDOMPOSGEN()), std::string::npos);
  const std::string w = RANDOMPOSSTR(25);
  EXPECT_EQ(w.size(), 25u);
  EXPECT_TRUE(ISPOSSTR(w));
}

TEST_F(RandomWords, ConjugateAndLocalReversing) {
  struct Row {
    const char* name;
    std::string in;
    int32_t p;
    std::string out;
  };
  const std::string longword = std::string(300, 'a') + std::string(300, 'b');
  const Row conj[] = {
      {"rotate by two", "abcde", 2, "cdeab"},
      {"zero", "abcde", 0, "abcde"},
      {"whole word", "abcde", 5, "abcde"},
      {"empty", "", 1, ""},
      {"long word keeps every letter", longword, 1, longword.substr(1) + "a"},
  };
  for (const auto& row : conj) {
    SCOPED_TRACE(row.name);
    std::string w = row.in;
    CONJUGATE(w, row.p);
    EXPECT_EQ(w, row.out);
  }
  INSTALLPRESENTATION("aba=bab", "-");
  const Row local[] = {
      {"right step", "Ab", 1, "baBA"},  {"left step", "aB", 1, "BAba"},
      {"positive pair", "ab", 1, "ab"}, {"last position", "Ab", 2, "Ab"},
      {"position zero", "Ab", 0, "Ab"}, {"same generator", "Aa", 1, ""},
  };
  for (const auto& row : local) {
    SCOPED_TRACE(row.name);
    std::string w = row.in;
    LOCALLYREVERSE(w, row.p);
    EXPECT_EQ(w, row.out);
  }
  INSTALLPRESENTATION("ab=ba, bc=cb", "-");
  std::string w = "Ac";  // a and c have no relation: nothing happens
  LOCALLYREVERSE(w, 1);
  EXPECT_EQ(w, "Ac");
}

TEST_F(RandomWords, DerivationKeepsTheElement) {
  // In the 4-strand braid monoid reversing always completes, and a signed
  // word represents 1 exactly when its left reversing U⁻¹·V has U ≡ V.
  INSTALLPRESENTATION("aba=bab, bcb=cbc, ac=ca", "-");
  const auto represents_one = [](const std::string& w) {
    std::string u, v;
    LEFTREV(w, u, v);
    return u != "$" && EQUIV(u, v);
  };
  // Derivation from a word of 1 keeps representing 1; rotations only
  // conjugate, so this is the property the derivation is used for. Words of
  // fewer than three letters draw their positions from empty ranges.
  for (int trial = 0; trial < 50; ++trial) {
    std::string w = trial % 3 == 0 ? "" : trial % 3 == 1 ? "aA" : "Cc";
    for (int step = 0; step < 5; ++step) {
      DERIVEONE(w);
      ASSERT_TRUE(represents_one(w)) << w;
    }
  }
}

}  // namespace
}  // namespace vorn
