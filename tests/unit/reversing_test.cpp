// The reversing engine: single steps, complete reversings, escapes, refusals.
#include "reversing/reversing.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"

namespace vorn {
namespace {

class Reversing : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  // The tables are what the engine reads; a failed cube condition (as for
  // "aa=b, bc=cb") leaves them installed. Special reversing is on when
  // ALLEXP3 asks for it, which the installation must have found possible;
  // off, the engine reverses plainly whatever the presentation.
  static void install(const std::string& code, bool allexp3 = false) {
    install_tables(code);
    if (allexp3) {
      ASSERT_TRUE(ARTINALLEXP3) << code;
    }
    ARTINALLEXP3 = allexp3;
  }
};

// ---- A plain rendering of the reversing algorithm, kept obviously literal:
// every step rescans from the first letter and rebuilds the word.

struct Literal {
  char conc = 'R';
  bool complete = true;
  int32_t nbrev = 0;
};

bool literal_step(std::string& w, bool right, Literal& st) {
  st.complete = true;
  st.conc = 'R';
  size_t p = 0;
  bool found = false;
  for (p = 0; p + 1 < w.size(); ++p) {
    const bool factor = right ? (ISNEGLETTER(w[p]) && ISPOSLETTER(w[p + 1]))
                              : (ISPOSLETTER(w[p]) && ISNEGLETTER(w[p + 1]));
    if (factor) {
      found = true;
      break;
    }
  }
  if (!found) return false;
  st.conc = '$';
  const char s = right ? INVCHAR(w[p]) : w[p];
  const char t = right ? w[p + 1] : INVCHAR(w[p + 1]);
  const COMP_TABLE& table = right ? COMP : COMPTILDE;
  if (table[s][t] == "$") return false;
  if (ARTINALLEXP3 && s != t) {
    if (p > 0) {
      const char b = w[p - 1];
      if (right && ISNEGLETTER(b) && INVCHAR(b) != s && INVCHAR(b) != t) return false;
      if (!right && ISPOSLETTER(b) && b != s && b != t) return false;
    }
    if (p + 2 < w.size()) {
      const char a = w[p + 2];
      if (right && ISPOSLETTER(a) && a != s && a != t) return false;
      if (!right && ISNEGLETTER(a) && INVCHAR(a) != s && INVCHAR(a) != t) return false;
    }
  }
  const std::string middle =
      right ? table[s][t] + INVSTR(table[t][s]) : INVSTR(table[t][s]) + table[s][t];
  w = w.substr(0, p) + middle + w.substr(p + 2);
  st.nbrev += 1;
  if (static_cast<int64_t>(w.size()) > MAXLENGTHREV || st.nbrev > MAXNBREV) {
    st.conc = 'E';
    return false;
  }
  st.complete = false;
  return true;
}

// Complete reversing: the out-words and the report.
Literal literal_reverse(std::string w, bool right, std::string& u, std::string& v) {
  Literal st;
  st.complete = false;
  while (literal_step(w, right, st)) {
  }
  if (st.conc != 'R') {
    u = v = "$";
    return st;
  }
  size_t p = 0;
  if (right) {
    while (p < w.size() && ISPOSLETTER(w[p])) ++p;
    v = w.substr(0, p);
    u = INVSTR(w.substr(p));
  } else {
    while (p < w.size() && ISNEGLETTER(w[p])) ++p;
    u = INVSTR(w.substr(0, p));
    v = w.substr(p);
  }
  return st;
}

TEST_F(Reversing, EngineAgreesWithTheLiteralAlgorithm) {
  struct Setting {
    const char* name;
    std::string code;
    bool allexp3;
    int32_t maxnbrev, maxlength;
    std::string letters;
  };
  const Setting settings[] = {
      {"A2tilde", "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,", false, 1000, 1000, "abcABC"},
      {"A2tilde with refusals", "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,", true, 1000, 1000, "abcABC"},
      {"4-strand braids", "aba=bab, bcb=cbc, ac=ca", false, 1000, 1000, "abcABC"},
      {"commutations", "ab=ba, bc=cb", false, 1000, 1000, "abcABC"},
      {"right-angled with undefined pairs", "a=a,b=b,c=c,ab=ba,ac=ca,", false, 1000, 1000,
       "abcABC"},
      {"letters outside the alphabet", "ab=ba", false, 1000, 1000, "abcABC"},
      {"not homogeneous", "aa=b, bc=cb", false, 1000, 1000, "abcABC"},
      {"tight step limit", "aba=bab, bcb=cbc, ac=ca", false, 6, 1000, "abcABC"},
      {"tight length limit", "aba=bab, bcb=cbc, ac=ca", false, 1000, 14, "abcABC"},
      {"both limits tight with refusals", "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,", true, 9, 12,
       "abcABC"},
  };
  std::mt19937 gen(2017);
  for (const auto& setting : settings) {
    SCOPED_TRACE(setting.name);
    install(setting.code, setting.allexp3);
    MAXNBREV = setting.maxnbrev;
    MAXLENGTHREV = setting.maxlength;
    for (int trial = 0; trial < 400; ++trial) {
      std::string w;
      const int n = static_cast<int>(gen() % 16);
      for (int i = 0; i < n; ++i) w.push_back(setting.letters[gen() % setting.letters.size()]);
      SCOPED_TRACE(w);
      for (const bool right : {false, true}) {
        std::string lu, lv, u, v;
        const Literal expected = literal_reverse(w, right, lu, lv);
        if (right)
          RIGHTREV(w, u, v);
        else
          LEFTREV(w, u, v);
        EXPECT_EQ(u, lu);
        EXPECT_EQ(v, lv);
        EXPECT_EQ(REVCONC, expected.conc);
        EXPECT_EQ(NBREV, expected.nbrev);
        EXPECT_TRUE(REVCOMPLETE);
        // The single steps walk through the same words.
        std::string a = w, b = w;
        Literal st;
        NBREV = 0;
        bool more = true;
        while (more) {
          more = literal_step(a, right, st);
          if (right)
            RIGHTREVONE(b);
          else
            LEFTREVONE(b);
          ASSERT_EQ(b, a);
          ASSERT_EQ(REVCONC, st.conc);
          ASSERT_EQ(REVCOMPLETE, st.complete);
        }
        EXPECT_EQ(NBREV, st.nbrev);
      }
      // The two-word forms and the tests built on them reverse u⁻¹·v and
      // v·u⁻¹ for positive u and v, the same way.
      std::string u, v;
      for (const char c : w) {
        if (ISPOSLETTER(c))
          u.push_back(c);
        else
          v.push_back(INVCHAR(c));
      }
      for (const bool right : {false, true}) {
        std::string lu, lv, uu, vv;
        const Literal expected =
            literal_reverse(right ? INVSTR(u) + v : v + INVSTR(u), right, lu, lv);
        if (right)
          RIGHTREVV(u, v, uu, vv);
        else
          LEFTREVV(u, v, uu, vv);
        EXPECT_EQ(uu, lu) << u << " " << v;
        EXPECT_EQ(vv, lv) << u << " " << v;
        EXPECT_EQ(REVCONC, expected.conc);
        EXPECT_EQ(NBREV, expected.nbrev);
        EXPECT_EQ(right ? LEFTDIV(u, v) : RIGHTDIV(u, v), lu.empty());
        EXPECT_EQ(right ? RIGHTCOMP(u, v) : LEFTCOMP(u, v), right ? lv : lu);
      }
    }
  }
}

TEST_F(Reversing, EmptyPositiveAndNegativeWords) {
  install("aba=bab");
  struct Row {
    const char* name;
    std::string w, lu, lv, ru, rv;
  };
  const Row rows[] = {
      {"empty", "", "", "", "", ""},
      {"positive", "abba", "", "abba", "", "abba"},
      {"negative", "ABA", "aba", "", "aba", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string u, v;
    LEFTREV(row.w, u, v);
    EXPECT_EQ(u, row.lu);
    EXPECT_EQ(v, row.lv);
    EXPECT_EQ(NBREV, 0);
    EXPECT_EQ(REVCONC, 'R');
    RIGHTREV(row.w, u, v);
    EXPECT_EQ(u, row.ru);
    EXPECT_EQ(v, row.rv);
    EXPECT_EQ(NBREV, 0);
    EXPECT_EQ(REVCONC, 'R');
  }
}

TEST_F(Reversing, LeftmostFactorFirstAndFailureStopsAtOnce) {
  install("a=a,b=b,c=c,ab=ba,ac=ca,");  // b and c have no common multiple
  std::string w = "AbCa";
  RIGHTREVONE(w);
  EXPECT_EQ(w, "bACa");  // the factor Ab at the start went first
  EXPECT_FALSE(REVCOMPLETE);
  // Cb has no complement: the reversing fails there although Ca could go on.
  std::string u, v;
  RIGHTREV("aCbAb", u, v);
  EXPECT_EQ(REVCONC, '$');
  EXPECT_EQ(NBREV, 0);
  EXPECT_EQ(u, "$");
  EXPECT_EQ(v, "$");
  RIGHTREV("AbCb", u, v);
  EXPECT_EQ(REVCONC, '$');
  EXPECT_EQ(NBREV, 1);  // Ab went first, then Cb failed
  // The failure marker itself holds no factor.
  RIGHTREV("$", u, v);
  EXPECT_EQ(REVCONC, 'R');
  EXPECT_EQ(v, "");
  EXPECT_EQ(u, "$");
}

TEST_F(Reversing, RefusalRuleWhenAllExponentsAreThree) {
  install("a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,", true);
  struct Row {
    const char* name;
    std::string w;
    bool right;
    char conc;
  };
  const Row rows[] = {
      {"caB refused on the left", "caB", false, '$'},
      {"baB reversed on the left", "baB", false, 'R'},
      {"aaB reversed on the left", "aaB", false, 'R'},
      {"aBC refused on the left", "aBC", false, '$'},
      {"aBA reversed on the left", "aBA", false, 'R'},
      {"CAb refused on the right", "CAb", true, '$'},
      {"BAb reversed on the right", "BAb", true, 'R'},
      {"Abc refused on the right", "Abc", true, '$'},
      {"aA is no refusal", "caA", false, 'R'},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string u, v;
    if (row.right)
      RIGHTREV(row.w, u, v);
    else
      LEFTREV(row.w, u, v);
    EXPECT_EQ(REVCONC, row.conc);
  }
  // Without the rule the factor aB of caB is rewritten.
  ARTINALLEXP3 = false;
  std::string w = "caB";
  LEFTREVONE(w);
  EXPECT_EQ(w, "cBAba");
  EXPECT_FALSE(REVCOMPLETE);
}

TEST_F(Reversing, EscapeLimitsAreExact) {
  install("ab=ba");
  std::string u, v;
  // A^k b needs exactly k steps, each keeping the length.
  MAXNBREV = 5;
  RIGHTREV("AAAAAb", u, v);
  EXPECT_EQ(REVCONC, 'R');
  EXPECT_EQ(NBREV, 5);
  EXPECT_EQ(v, "b");
  EXPECT_EQ(u, "aaaaa");
  RIGHTREV("AAAAAAb", u, v);
  EXPECT_EQ(REVCONC, 'E');
  EXPECT_EQ(NBREV, 6);
  EXPECT_EQ(u, "$");
  EXPECT_EQ(v, "$");

  install("aba=bab");
  MAXNBREV = 1000;
  // Ab becomes baBA: four letters.
  MAXLENGTHREV = 4;
  RIGHTREV("Ab", u, v);
  EXPECT_EQ(REVCONC, 'R');
  EXPECT_EQ(v, "ba");
  EXPECT_EQ(u, "ab");
  MAXLENGTHREV = 3;
  RIGHTREV("Ab", u, v);
  EXPECT_EQ(REVCONC, 'E');
  EXPECT_EQ(NBREV, 1);
  // A word longer than the limit that needs no step does not escape.
  MAXLENGTHREV = 2;
  RIGHTREV("abab", u, v);
  EXPECT_EQ(REVCONC, 'R');
  // The single step keeps the rewritten word on escape.
  std::string w = "Ab";
  NBREV = 0;
  RIGHTREVONE(w);
  EXPECT_EQ(w, "baBA");
  EXPECT_EQ(REVCONC, 'E');
  EXPECT_TRUE(REVCOMPLETE);
}

TEST_F(Reversing, TwoWordFormsAndNextGenerator) {
  install("aba=bab, bcb=cbc, ac=ca");
  std::string uu, vv;
  RIGHTREVV("a", "b", uu, vv);  // a·VV ≡ b·UU
  EXPECT_EQ(vv, "ba");
  EXPECT_EQ(uu, "ab");
  LEFTREVV("a", "b", uu, vv);  // UU·b ≡ VV·a
  EXPECT_EQ(uu, "ba");
  EXPECT_EQ(vv, "ab");
  RIGHTREVV("a", "aba", uu, vv);
  EXPECT_EQ(uu, "");
  EXPECT_EQ(vv, "ba");

  EXPECT_EQ(NEXTGEN('a'), 'b');
  EXPECT_EQ(NEXTGEN('b'), 'c');
  EXPECT_EQ(NEXTGEN('c'), '$');
  EXPECT_EQ(NEXTGEN('z'), 'a');
  EXPECT_EQ(NEXTGEN('$'), 'a');
}

}  // namespace
}  // namespace vorn
