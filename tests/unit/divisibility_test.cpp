// Divisibility, equivalence, lcms, gcds, reducers, sided operations and
// lists up to equivalence.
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

const std::string kBraids4 = "aba=bab, bcb=cbc, ac=ca";
const std::string kRightAngled = "a=a,b=b,c=c,ab=ba,ac=ca,";  // b and c are free

class Divisibility : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  // Installs a presentation that the installation finds homogeneous.
  static void install_homogeneous(const std::string& code) {
    install(code);
    ASSERT_TRUE(HOMOGENEOUS) << code;
  }
};

TEST_F(Divisibility, BraidMonoidFacts) {
  install_homogeneous(kBraids4);
  EXPECT_EQ(RIGHTLCM("a", "b"), "aba");
  EXPECT_EQ(RIGHTCOMP("a", "b"), "ba");
  EXPECT_EQ(LEFTLCM("a", "b"), "aba");
  EXPECT_EQ(LEFTCOMP("a", "b"), "ba");  // completes its second argument: ba·b
  EXPECT_TRUE(EQUIV(LEFTCOMP("a", "b") + "b", LEFTLCM("a", "b")));
  EXPECT_EQ(RIGHTLCM("a", "c"), "ac");
  EXPECT_TRUE(EXISTSRIGHTLCM("a", "b"));
  EXPECT_TRUE(EXISTSLEFTLCM3("a", "b", "c"));
  EXPECT_EQ(LEFTGCD("ab", "ba"), "");
  EXPECT_EQ(RIGHTGCD("ab", "ba"), "");
  EXPECT_TRUE(LEFTCOPRIME("ab", "ba"));
  EXPECT_FALSE(LEFTCOPRIME("ab", "ac"));
  EXPECT_TRUE(RIGHTCOPRIME("ab", "ba"));
  EXPECT_TRUE(EQUIV(LEFTGCD("aba", "bab"), "aba"));
  EXPECT_EQ(LEFTGCD("ab", "ac"), "a");
  EXPECT_EQ(RIGHTGCD("ba", "ca"), "a");
  EXPECT_EQ(RIGHTRES("ab", "ac"), "b");
  EXPECT_EQ(LEFTRES("ba", "ca"), "b");
  EXPECT_TRUE(EQUIV("aba", "bab"));
  EXPECT_TRUE(EQUIV("ac", "ca"));
  EXPECT_FALSE(EQUIV("ab", "ba"));
  EXPECT_TRUE(EQUIV("aB", "BAba"));  // signed words
  EXPECT_TRUE(LEFTDIV("b", "aba"));
  EXPECT_TRUE(RIGHTDIV("a", "bab"));
  EXPECT_FALSE(LEFTDIV("c", "aba"));
  EXPECT_TRUE(LEFTDIV("", "abc"));
  EXPECT_TRUE(LEFTDIV("abc", "abc"));
  EXPECT_FALSE(LEFTDIV("a", ""));
  EXPECT_TRUE(LEFTDIV("", ""));
  EXPECT_EQ(RIGHTLCM("abc", ""), "abc");
  EXPECT_EQ(LEFTLCM("", "abc"), "abc");
}

TEST_F(Divisibility, EquivalenceSkipsReversingForDifferentLengths) {
  install_homogeneous("ab=ba");
  EXPECT_TRUE(EQUIV("ab", "ba"));
  NBREV = 77;
  EXPECT_FALSE(EQUIV("ab", "aba"));
  EXPECT_EQ(NBREV, 77);  // no reversing ran
  HOMOGENEOUS = false;
  EXPECT_FALSE(EQUIV("ab", "aba"));
  EXPECT_NE(NBREV, 77);
  // The failure marker is equivalent to nothing, itself included.
  EXPECT_FALSE(EQUIV("$", "$"));
  EXPECT_FALSE(EQUIV("$", ""));
}

TEST_F(Divisibility, MissingCommonMultiples) {
  install_homogeneous(kRightAngled);
  EXPECT_EQ(RIGHTLCM("b", "c"), "$");
  EXPECT_EQ(RIGHTCOMP("b", "c"), "$");
  EXPECT_FALSE(EXISTSRIGHTLCM("b", "c"));
  EXPECT_FALSE(EXISTSRIGHTLCM3("b", "c", "a"));
  EXPECT_FALSE(EXISTSRIGHTLCM3("a", "b", "c"));
  EXPECT_TRUE(EXISTSRIGHTLCM3("a", "b", "a"));
  EXPECT_EQ(LEFTLCM("c", "b"), "$");
  EXPECT_FALSE(EXISTSLEFTLCM("c", "b"));
  // A failure entering a further lcm is a failure.
  EXPECT_EQ(RIGHTLCM("a", RIGHTLCM("b", "c")), "$");
  EXPECT_EQ(RIGHTLCM(RIGHTLCM("b", "c"), "a"), "$");
  EXPECT_EQ(LEFTLCM("a", "$"), "$");
  EXPECT_FALSE(EXISTSRIGHTLCM("a", "$"));
  // Gcds treat a failed division as no division.
  EXPECT_EQ(LEFTGCD("b", "c"), "");
}

TEST_F(Divisibility, LcmAndGcdLawsOnRandomWords) {
  install_homogeneous(kBraids4);
  std::mt19937 gen(41);
  for (int trial = 0; trial < 150; ++trial) {
    const std::string u = random_positive(gen, "abc", 6);
    const std::string v = random_positive(gen, "abc", 6);
    SCOPED_TRACE(u + " / " + v);
    const std::string r = RIGHTLCM(u, v);
    ASSERT_NE(r, "$");
    EXPECT_TRUE(EQUIV(u + RIGHTCOMP(u, v), r));
    EXPECT_TRUE(EQUIV(v + RIGHTCOMP(v, u), r));
    EXPECT_TRUE(LEFTDIV(u, r));
    EXPECT_TRUE(LEFTDIV(v, r));
    const std::string l = LEFTLCM(u, v);
    EXPECT_TRUE(EQUIV(LEFTCOMP(u, v) + v, l));
    EXPECT_TRUE(RIGHTDIV(u, l));
    const std::string g = LEFTGCD(u, v);
    EXPECT_TRUE(LEFTDIV(g, u));
    EXPECT_TRUE(LEFTDIV(g, v));
    EXPECT_TRUE(EQUIV(g + RIGHTRES(u, v), u));
    const std::string h = RIGHTGCD(u, v);
    EXPECT_TRUE(RIGHTDIV(h, u));
    EXPECT_TRUE(EQUIV(LEFTRES(u, v) + h, u));
    EXPECT_EQ(LEFTCOPRIME(u, v), g.empty());
    EXPECT_TRUE(EQUIV(LEFTGCD(u, u), u));
  }
}

TEST_F(Divisibility, WalksEndWhereDivisorsAreUnbounded) {
  // In c=acb, a divides c (c = a·cb), then cb, cbb, ... for ever; a and d
  // commute, while c and d have no common multiple.
  INSTALLPRESENTATION("c=acb, ad=da", "-");
  ASSERT_EQ(INSTALLLOG, "");
  MAXNBREV = 50;
  EXPECT_TRUE(LEFTDIV("aaa", "c"));
  const std::string g = LEFTGCD("c", "c");
  EXPECT_LE(g.size(), 52u);
  EXPECT_EQ(g, std::string(g.size(), 'a'));
  // Every a^k is a left reducer of (d, c) that reversing can establish,
  // that is up to k = MAXNBREV, and a^50 is the one maximal reducer.
  EXPECT_FALSE(ISLEFTREDUCER("c", "d", "c"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(LEFTGTR("d", "c"), std::string(50, 'a'));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Divisibility, Reducers) {
  install_homogeneous(kRightAngled);
  // V itself when V is a reducer.
  EXPECT_TRUE(ISLEFTREDUCER("a", "c", "ab"));
  EXPECT_FALSE(ISLEFTREDUCER("b", "c", "ab"));
  EXPECT_TRUE(ISMAXLEFTREDUCER("a", "c", "ab"));
  EXPECT_FALSE(ISMAXLEFTREDUCER("", "c", "ab"));
  EXPECT_TRUE(ISMAXLEFTREDUCER("", "c", "b"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(LEFTGTR("a", "ab"), "ab");
  // No generator reduces: only the empty word is maximal.
  EXPECT_EQ(LEFTGTR("c", "b"), "");
  EXPECT_EQ(LEFTGTR("c", "ab"), "a");
  EXPECT_EQ(RIGHTGTR("c", "ba"), "a");
  EXPECT_EQ(RIGHTGTR("a", "ba"), "ba");
  EXPECT_TRUE(ISMAXRIGHTREDUCER("a", "c", "ba"));
  EXPECT_EQ(FLEXGTR(2, "c", "ab"), "a");
  EXPECT_EQ(FLEXGTR(1, "c", "ba"), "a");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// The maximal reducers found by trying every word in THEGEN order with the
// direct maximality test, then folded by gcds: what LEFTGTR and RIGHTGTR
// answer, written without any shortcut.
std::string plain_gtr(bool left, const std::string& U, const std::string& V) {
  if (left ? ISLEFTREDUCER(V, U, V) : ISRIGHTREDUCER(V, U, V)) return V;
  const auto bound = static_cast<size_t>(divisor_length_bound(V));
  STRING_LIST found;
  std::string x;
  do {
    const bool reducer =
        x.size() <= bound && (left ? ISLEFTREDUCER(x, U, V) : ISRIGHTREDUCER(x, U, V));
    if (reducer) {
      x = left ? x + FIRSTGEN : FIRSTGEN + x;
      continue;
    }
    if (x.empty()) break;
    if ((left ? x.back() : x.front()) == LASTGEN) {
      const std::string y = left ? x.substr(0, x.size() - 1) : x.substr(1);
      if (left ? ISMAXLEFTREDUCER(y, U, V) : ISMAXRIGHTREDUCER(y, U, V)) APPEND(y, found);
    }
    while (!x.empty() && (left ? x.back() : x.front()) == LASTGEN)
      x = left ? x.substr(0, x.size() - 1) : x.substr(1);
    if (!x.empty()) {
      char& c = left ? x.back() : x.front();
      c = NEXTGEN(c);
    }
  } while (!x.empty());
  std::string w = found.L > 0 ? found.V[1] : "";
  for (int32_t p = 2; p <= found.L; ++p)
    w = left ? LEFTGCD(w, found.V[static_cast<size_t>(p)])
             : RIGHTGCD(w, found.V[static_cast<size_t>(p)]);
  return w;
}

TEST_F(Divisibility, GtrAgreesWithThePlainWalkOnRandomWords) {
  // Braids with special reversing, a right-angled monoid without some lcms,
  // and a presentation whose divisors are not bounded by length; small escape
  // limits make some reversings of the walks escape.
  struct Row {
    std::string name, code, letters;
    int32_t steps, length;
  };
  const std::vector<Row> rows = {
      {"braids 4, special reversing", "a=a,b=b,c=c,aba=bab,bcb=cbc,aca=cac", "abc", 40, 60},
      {"braids 4, wide limits", kBraids4, "abc", 1000, 1000},
      {"right-angled", kRightAngled, "abc", 12, 30},
      {"unbounded divisors", "c=acb, ad=da", "acd", 15, 40},
  };
  std::mt19937 gen(16);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    install(row.code);
    MAXNBREV = row.steps;
    MAXLENGTHREV = row.length;
    for (int i = 0; i < 60; ++i) {
      const std::string u = random_positive(gen, row.letters, 7);
      const std::string v = random_positive(gen, row.letters, 7);
      for (const bool left : {true, false}) {
        SCOPED_TRACE(u + " " + v + (left ? " left" : " right"));
        reversing_escaped = false;
        testing::internal::CaptureStdout();
        const std::string expected = plain_gtr(left, u, v);
        const bool expected_escape = reversing_escaped;
        reversing_escaped = false;
        const std::string got = left ? LEFTGTR(u, v) : RIGHTGTR(u, v);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(got, expected);
        EXPECT_EQ(reversing_escaped, expected_escape);
      }
    }
  }
}

TEST_F(Divisibility, GtrWarnsWhenTheGcdOfReducersMissesTheGcd) {
  // With one reversing step allowed, ab is no reducer of (ab, ab) but the gcd,
  // built one letter at a time, is ab.
  install_homogeneous("ab=ba");
  MAXNBREV = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(LEFTGTR("ab", "ab"), "a");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Y A UN PB\n");
}

TEST_F(Divisibility, SidedOperationsFollowTheLevelParity) {
  install_homogeneous(kBraids4);
  EXPECT_TRUE(NEGLEVEL(0));
  EXPECT_FALSE(NEGLEVEL(1));
  EXPECT_TRUE(NEGLEVEL(2));
  EXPECT_EQ(FLEXPROD(2, "ab", "c"), "abc");
  EXPECT_EQ(FLEXPROD(1, "ab", "c"), "cab");
  EXPECT_EQ(FLEXCOMP(2, "ab", "c"), RIGHTCOMP("ab", "c"));
  EXPECT_EQ(FLEXCOMP(1, "ab", "c"), LEFTCOMP("c", "ab"));
  // Either way the complement completes U.
  EXPECT_TRUE(EQUIV("ab" + FLEXCOMP(2, "ab", "c"), RIGHTLCM("ab", "c")));
  EXPECT_TRUE(EQUIV(FLEXCOMP(1, "ab", "c") + "ab", LEFTLCM("ab", "c")));
  EXPECT_TRUE(FLEXDIV(2, "a", "ab"));
  EXPECT_FALSE(FLEXDIV(1, "a", "ab"));
  EXPECT_TRUE(FLEXDIV(1, "b", "ab"));
  EXPECT_EQ(FLEXGCD(2, "ab", "ac"), "a");
  EXPECT_EQ(FLEXGCD(1, "ba", "ca"), "a");
  std::string uu, vv, ruu, rvv;
  FLEXREVV(4, "a", "b", uu, vv);
  RIGHTREVV("a", "b", ruu, rvv);
  EXPECT_EQ(uu + "/" + vv, ruu + "/" + rvv);
  FLEXREVV(3, "a", "b", uu, vv);
  LEFTREVV("a", "b", ruu, rvv);
  EXPECT_EQ(uu + "/" + vv, ruu + "/" + rvv);
  install_homogeneous(kRightAngled);
  EXPECT_FALSE(ADMITCOMMONFLEXMULT(2, "b", "c"));
  EXPECT_FALSE(ADMITCOMMONFLEXMULT(1, "b", "c"));
  EXPECT_TRUE(ADMITCOMMONFLEXMULT(1, "a", "c"));
}

TEST_F(Divisibility, ListsUpToEquivalence) {
  install_homogeneous("ab=ba");
  STRING_LIST l = make_list({"ba"});
  APPEND("ab", l);
  EXPECT_EQ(l.L, 1);
  APPEND("aab", l);
  EXPECT_EQ(l.L, 2);
  APPEND("aba", l);
  EXPECT_EQ(l.L, 2);
  APPEND("$", l);
  APPEND("$", l);
  EXPECT_EQ(l.L, 4);  // the failure marker is never merged
  EXPECT_FALSE(ABSENT("baa", l));
  EXPECT_TRUE(ABSENT("bb", l));

  EXPECT_TRUE(EQUALLIST(make_list({"ab", "aab"}), make_list({"ba", "aba"})));
  EXPECT_FALSE(EQUALLIST(make_list({"ab", "aab"}), make_list({"aba", "ba"})));
  EXPECT_FALSE(EQUALLIST(make_list({"ab"}), make_list({"ab", "ab"})));

  int32_t k = 0;
  EXPECT_TRUE(EQUIVLISTPLUS(make_list({"ab", "aab", "b"}), make_list({"b", "ba", "aba"}), k));
  EXPECT_EQ(k, -1);
  EXPECT_FALSE(EQUIVLISTPLUS(make_list({"ab", "aab", "bb"}), make_list({"b", "ba", "aba"}), k));
  EXPECT_EQ(k, 3);
  k = 0;
  EXPECT_FALSE(EQUIVLISTPLUS(make_list({"ab"}), make_list({"ab", "b"}), k));
  EXPECT_EQ(k, -1);

  STRING_LIST lu, lv, lw, lx;
  APPEND2("ab", "a", lu, lv);
  APPEND2("ba", "a", lu, lv);
  APPEND2("ba", "b", lu, lv);
  EXPECT_EQ(lu.L, 2);
  EXPECT_EQ(lv.L, 2);
  lu = lv = STRING_LIST{};
  APPEND3("ab", "a", "", lu, lv, lw);
  APPEND3("ba", "a", "", lu, lv, lw);
  EXPECT_EQ(lw.L, 1);
  APPEND4("a", "b", "ab", "", lu = {}, lv = {}, lw = {}, lx);
  APPEND4("a", "b", "ba", "", lu, lv, lw, lx);
  APPEND4("a", "b", "ba", "a", lu, lv, lw, lx);
  EXPECT_EQ(lx.L, 2);
}

TEST_F(Divisibility, FullListsRefuseEntries) {
  install_homogeneous("ab=ba");
  STRING_LIST lu, lv;
  list_resize(lu, MAXLIST);
  list_resize(lv, MAXLIST);
  for (int32_t i = 1; i <= MAXLIST; ++i)
    lu.V[static_cast<size_t>(i)] = lv.V[static_cast<size_t>(i)] = "$";
  list_overflow = false;
  APPEND2("a", "b", lu, lv);
  EXPECT_TRUE(list_overflow);
  EXPECT_EQ(lu.L, MAXLIST);
  EXPECT_EQ(lv.L, MAXLIST);
  list_overflow = false;
  APPEND("a", lu);
  EXPECT_TRUE(list_overflow);
  EXPECT_EQ(lu.L, MAXLIST);
}

}  // namespace
}  // namespace vorn
