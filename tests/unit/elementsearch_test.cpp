// The maximal-reducer searches that skip spellings of elements already
// expanded, against the walk over every spelling: the same entries in the
// same order and spelling, the same gtr and warning, and the same escape
// flag, on random inputs, also where reversings escape tight limits.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

class ElementSearch : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  void TearDown() override { element_pruning_enabled = true; }
};

// What a search leaves behind: its result, what it printed, the escape flag
// (lowered before) and the last step mark.
struct Outcome {
  std::string result;
  std::string printed;
  bool escaped = false;
  char divtag = ' ';
  bool operator==(const Outcome&) const = default;
};

template <typename Search>
Outcome run(bool prune, Search search) {
  element_pruning_enabled = prune;
  reversing_escaped = false;
  DIVTAG = ' ';
  Outcome o;
  o.printed = captured([&] { o.result = search(); });
  o.escaped = reversing_escaped;
  o.divtag = DIVTAG;
  element_pruning_enabled = true;
  return o;
}

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "[" << o.result << "] printed \"" << o.printed << "\" escaped " << o.escaped
            << " DIVTAG " << o.divtag;
}

struct Row {
  const char* name;
  const char* code;
  int max_entry;
  int32_t max_steps;
  int32_t max_word;
};

const std::vector<Row> kRows = {
    {"4-strand braids", "A323", 7, 1000, 1000},
    {"A2tilde", "A333", 7, 1000, 1000},
    {"A3tilde", "A323323", 6, 1000, 1000},
    {"right-angled a-b-c", "ab=ba, bc=cb", 8, 1000, 1000},
    // Limits that some reversings of the walk pass: the pruned search must
    // notice and give way to the walk over spellings.
    {"4-strand braids, tight steps", "A323", 7, 14, 1000},
    {"4-strand braids, tight length", "A323", 7, 1000, 14},
    {"A2tilde, tight steps", "A333", 7, 10, 1000},
    {"A2tilde, tight length", "A333", 7, 1000, 12},
};

// Installs the row's presentation at the start-up limits, then sets its own.
void install_with_limits(const Row& row) {
  MAXNBREV = kStartMaxNbRev;
  MAXLENGTHREV = kStartMaxLengthRev;
  install(row.code);
  MAXNBREV = row.max_steps;
  MAXLENGTHREV = row.max_word;
}

TEST_F(ElementSearch, MaximalReducerListsEqualTheWalkOverSpellings) {
  std::mt19937 gen(21);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    install_with_limits(row);
    EXPECT_TRUE(element_pruning_applies());
    for (int trial = 0; trial < 25; ++trial) {
      STRING_LIST A;
      const int depth = 2 + static_cast<int>(gen() % 3);
      for (int i = 0; i < depth; ++i) list_append(A, random_positive(gen, THEGEN, row.max_entry));
      SCOPED_TRACE(FRAC(A));
      for (const char sign : {'L', 'R'})
        for (int32_t level = 1; level <= A.L; ++level) {
          auto search = [&] { return LISTTOSTR(LISTOFALLMAXREDUCERS(A, sign, level), ','); };
          EXPECT_EQ(run(true, search), run(false, search)) << sign << level;
        }
    }
  }
}

TEST_F(ElementSearch, GtrEqualsTheWalkOverSpellings) {
  std::mt19937 gen(8);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    install_with_limits(row);
    for (int trial = 0; trial < 60; ++trial) {
      const std::string u = random_positive(gen, THEGEN, row.max_entry);
      const std::string v = random_positive(gen, THEGEN, row.max_entry + 2);
      SCOPED_TRACE(u + " " + v);
      auto left = [&] { return LEFTGTR(u, v); };
      auto right = [&] { return RIGHTGTR(u, v); };
      EXPECT_EQ(run(true, left), run(false, left));
      EXPECT_EQ(run(true, right), run(false, right));
    }
  }
}

// Whole computations built on the searches: iterated tame reduction and
// the graph of maximal reducts.
TEST_F(ElementSearch, TameReductionAndReductsAreUnchanged) {
  std::mt19937 gen(3);
  MAXDURATION[3] = 1e9;
  for (const char* code : {"A323", "A333"}) {
    SCOPED_TRACE(code);
    install(code);
    for (int trial = 0; trial < 6; ++trial) {
      STRING_LIST A;
      for (int i = 0; i < 5; ++i) list_append(A, random_positive(gen, THEGEN, 5));
      const std::string AA = FRAC(A);
      SCOPED_TRACE(AA);
      auto tame = [&] { return FRAC(REDTAMEIT(A)); };
      EXPECT_EQ(run(true, tame), run(false, tame));
      auto reducts = [&] {
        FRAC_LIST LR;
        EDGE_LIST LE;
        LISTALLREDUCTS(AA, LR, LE, "LMTU");
        std::string text(1, ALLREDUCTSCONC);
        for (int32_t v = 1; v <= LR.L; ++v) text += " " + LR.V[v].NAME;
        for (int32_t e = 1; e <= LE.L; ++e)
          text += " " + INTTOSTR(LE.V[e].S) + ">" + INTTOSTR(LE.V[e].T) + LE.V[e].N.NAME +
                  LE.V[e].N.TTAG + LE.V[e].N.UTAG;
        return text;
      };
      EXPECT_EQ(run(true, reducts), run(false, reducts));
    }
  }
}

// Classes of spellings: equivalent words share a class, others do not, and
// a class too large to explore gets none.
TEST_F(ElementSearch, SpellingClasses) {
  install("A323");
  SPELLING_CLASSES C;
  const int32_t aba = spelling_class(C, "aba");
  EXPECT_GE(aba, 0);
  EXPECT_EQ(spelling_class(C, "bab"), aba);
  EXPECT_NE(spelling_class(C, "abb"), aba);
  EXPECT_EQ(spelling_class(C, "acb"), spelling_class(C, "cab"));
  EXPECT_NE(spelling_class(C, "acb"), spelling_class(C, "bca"));
  install("ab=ba, bc=cb, ac=ca");
  SPELLING_CLASSES D;
  // 12 letters, four of each: 34650 spellings.
  EXPECT_EQ(spelling_class(D, "aaaabbbbcccc"), -1);
  EXPECT_EQ(spelling_class(D, "ccccbbbbaaaa"), -1);
  EXPECT_GE(spelling_class(D, "abc"), 0);
}

}  // namespace
}  // namespace vorn
