// The facts recorded at installation: letter balances of the relations and
// their invariant forms, the weight of a word, and the equivalence key.
#include "invariants/invariants.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>
#include <string>

#include "fixture.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

class Invariants : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
};

// Both spellings of a common right multiple are equivalent, so they must
// agree on the key and on the weight; every invariant form must be kept by
// every relation.
TEST_F(Invariants, EquivalentWordsAgree) {
  struct Row {
    const char* code;
    bool homogeneous, by_class, by_weight;
  };
  const Row rows[] = {
      {"A323", true, true, false},                 // braids on four strands
      {"ab=ba, bc=cb, ac=ca", true, true, false},  // free commutative: a class per letter
      {"ab=bcc, ac=ca", false, false, true},       // a weight, no length
      {"aa=b", false, false, true},
  };
  std::mt19937 gen(7);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    install(row.code);
    ASSERT_EQ(HOMOGENEOUS, row.homogeneous);
    ASSERT_TRUE(weight_known());
    const EQUIVALENCE_KEYS keys = equivalence_keys();
    EXPECT_EQ(keys.use_length, row.homogeneous);
    EXPECT_EQ(keys.nclasses > 0, row.by_class);
    EXPECT_EQ(keys.use_weight, row.by_weight);
    for (const letter_balance& form : invariant_forms())
      for (const letter_balance& balance : relation_balances())
        EXPECT_EQ(std::inner_product(form.begin(), form.end(), balance.begin(), int64_t{0}), 0);
    int compared = 0;
    for (int n = 0; n < 200; ++n) {
      const std::string u = random_positive(gen, THEGEN, 5);
      const std::string v = random_positive(gen, THEGEN, 5);
      const std::string x = RIGHTCOMP(u, v);
      const std::string y = RIGHTCOMP(v, u);
      if (is_failure(x) || is_failure(y)) continue;
      ++compared;
      EXPECT_EQ(equivalence_key(keys, u + x), equivalence_key(keys, v + y)) << u << " " << v;
      EXPECT_EQ(weight(u + x), weight(v + y)) << u << " " << v;
    }
    EXPECT_GT(compared, 50);
    // Keys and weights tell the empty word from a letter; a foreign
    // character gives a key of its own and no weight.
    const std::string a(1, THEGEN[0]);
    EXPECT_NE(equivalence_key(keys, ""), equivalence_key(keys, a));
    EXPECT_GT(weight(a), 0);
    EXPECT_EQ(equivalence_key(keys, a + "$"), "?" + a + "$");
    EXPECT_EQ(weight(a + "$"), weight(a));
  }
}

// The reflection image is read only for braid relations of exponent 2, 3,
// 4 or 6 (pairs without relation allowed). Equivalent words, the two
// spellings of a common multiple, share it; simple elements of a spherical
// type, which are distinct elements of its reflection group, are told apart.
TEST_F(Invariants, ReflectionImages) {
  struct Row {
    const char* code;
    bool known;
    bool spherical;  // finitely many simple elements, each its own image
  };
  const Row rows[] = {
      {"A323", true, true},   // braids on four strands
      {"A423", true, true},   // exponents 4, 2 and 3
      {"A6", true, true},     // exponent 6
      {"A3$3", true, false},  // a pair without relation
      {"A3223322323", true, false},
      {"A523", false, false},  // exponent 5
      {"ab=bcc, ac=ca", false, false},
      {"ab=bc, bc=ca, ca=ab", false, false},
  };
  std::mt19937 gen(11);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    install(row.code, row.spherical ? "PG" : "-");
    ASSERT_EQ(reflection_image_known(), row.known);
    if (!row.known) continue;
    int compared = 0;
    for (int n = 0; n < 300; ++n) {
      const std::string u = random_positive(gen, THEGEN, 6);
      const std::string v = random_positive(gen, THEGEN, 6);
      const std::string x = RIGHTCOMP(u, v);
      const std::string y = RIGHTCOMP(v, u);
      if (is_failure(x) || is_failure(y)) continue;
      ++compared;
      EXPECT_EQ(reflection_fingerprint(u + x), reflection_fingerprint(v + y)) << u << " " << v;
    }
    EXPECT_GT(compared, 50);
    if (!row.spherical) continue;
    ASSERT_TRUE(GARMON);
    std::set<uint64_t> images;
    for (int32_t i = 1; i <= RIGHTSIMPLELIST.L; ++i)
      images.insert(reflection_fingerprint(RIGHTSIMPLELIST.V[static_cast<size_t>(i)]));
    EXPECT_EQ(static_cast<int32_t>(images.size()), RIGHTSIMPLELIST.L);
  }
}

// Relations that keep no length and have no balancing weight give no
// weight and no keys: no letter is known, so callers cannot use the keys.
TEST_F(Invariants, NoWeightNoKeys) {
  install_tables("abab=baa");
  EXPECT_FALSE(weight_known());
  const EQUIVALENCE_KEYS keys = equivalence_keys();
  EXPECT_FALSE(keys.knows('a') || keys.knows('b'));
  EXPECT_EQ(keys.nclasses, 0);
  EXPECT_FALSE(keys.use_weight);
}

// A stopped installation leaves the new alphabet with part of its tables:
// the keys follow those tables, not the facts of the previous presentation.
TEST_F(Invariants, StoppedInstallationRecordsItsTables) {
  install("aa=b");
  INSTALLPRESENTATION("cd=", "-");
  ASSERT_EQ(INSTALLLOG, "S;");
  const EQUIVALENCE_KEYS keys = equivalence_keys();
  EXPECT_TRUE(keys.knows('c') && keys.knows('d'));
  EXPECT_FALSE(keys.knows('a'));
  EXPECT_NE(equivalence_key(keys, "c"), equivalence_key(keys, "d"));
}

}  // namespace
}  // namespace vorn
