// The checks of a newly installed presentation (Artin type, noetherianity,
// cube conditions) and the summary lines that report them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

// Each test starts from the start-up state; install_tables then runs the checks on a presentation
// without the dialogue.
class Checks : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
};

// Pairs the letters of gens with values in order; values needs at least as many entries as gens
// has letters.
WEIGHT weight_of(const std::string& gens, std::initializer_list<int32_t> values) {
  WEIGHT w;
  auto v = values.begin();
  for (const char c : gens) w[c] = *v++;
  return w;
}

// CHECKARTIN sets ARTIN and ARTINALLEXP3. DISPLAYARTIN prints the matrix, with oo for an unrelated
// pair and 2 for a commuting one.
TEST_F(Checks, ArtinType) {
  struct Row {
    const char* name;
    std::string code;
    bool artin, allexp3;
    std::string display;
  };
  const Row rows[] = {
      {"right-angled", "ab=ba, bc=cb", true, false,
       "It is the Artin monoid associated with the Cartan matrix\n"
       "      [  -  2  oo ]\n"
       "      [  2  -  2  ]\n"
       "      [  oo 2  -  ]\n"},
      {"A2tilde", "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,", true, true,
       "It is the Artin monoid associated with the Cartan matrix\n"
       "      [  -  3  3  ]\n"
       "      [  3  -  3  ]\n"
       "      [  3  3  -  ]\n"
       "Special reversing is activated, since all exponents are 3.\n"},
      {"a pair without relation", "a=a,b=b,c=c,aba=bab,aca=cac,", true, false,
       "It is the Artin monoid associated with the Cartan matrix\n"
       "      [  -  3  3  ]\n"
       "      [  3  -  oo ]\n"
       "      [  3  oo -  ]\n"},
      {"exponent ten", "ababababab=bababababa", true, false,
       "It is the Artin monoid associated with the Cartan matrix\n"
       "      [  -  10  ]\n"
       "      [  10  -  ]\n"},
      {"not a braid relation", "aa=b", false, false, ""},
      {"sides that do not alternate", "abb=baa", false, false, ""},
      {"dual braids", "ab=bc, bc=ca, ca=ab", false, false, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install_tables(row.code);
    // Seeded with the opposite of the expected verdict, so the check is seen writing it.
    ARTIN = !row.artin;
    // With "W" the Artin case ends its line with "done. ", with a trailing blank; the other case
    // ends with "done.".
    EXPECT_EQ(captured([] { CHECKARTIN("W"); }),
              row.artin ? "Checking Artinness: done. \n" : "Checking Artinness: done.\n");
    EXPECT_EQ(ARTIN, row.artin);
    EXPECT_EQ(ARTINALLEXP3, row.allexp3);
    EXPECT_EQ(captured([] { DISPLAYARTIN("-"); }), row.display);
    // With lower-case "w" the check prints nothing at all.
    EXPECT_EQ(captured([] { CHECKARTIN("w"); }), "");
  }
}

TEST_F(Checks, CandidateWeights) {
  install_tables("aa=b");
  // NORM sums the letter weights: "aab" with a=1 and b=2 gives 1+1+2 = 4, and "" gives 0.
  EXPECT_EQ(NORM("aab", weight_of("ab", {1, 2})), 4);
  EXPECT_EQ(NORM("", weight_of("ab", {1, 2})), 0);
  // Under aa=b these cases accept a weight exactly when both sides weigh the same: 1+1 against 1
  // fails, while 1+1 against 2 and 3+3 against 6 pass.
  EXPECT_FALSE(ISVALID(weight_of("ab", {1, 1})));
  EXPECT_TRUE(ISVALID(weight_of("ab", {1, 2})));
  EXPECT_TRUE(ISVALID(weight_of("ab", {3, 6})));
  struct Row {
    const char* name;
    std::string code;
    int32_t nn;
    WEIGHT expected;
  };
  // Candidate nn maps to the word THESTRING(nn, NBGEN), and each generator weighs 1 plus its
  // occurrences in it. Candidate 13 over three letters is "aaa", giving 4, 1, 1.
  const Row rows[] = {
      {"candidate 0", "ab=ba", 0, weight_of("ab", {1, 1})},
      {"candidate b", "ab=ba", 2, weight_of("ab", {1, 2})},
      {"candidate ab over three letters", "ab=ba, bc=cb", 5, weight_of("abc", {2, 2, 1})},
      {"candidate aaa", "ab=ba, bc=cb", 13, weight_of("abc", {4, 1, 1})},
      {"one generator", "a=a", 7, weight_of("a", {8})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install_tables(row.code);
    const WEIGHT w = THEWEIGHTNUM(row.nn, WEIGHT{});
    for (const char c : THEGEN) EXPECT_EQ(w[c], row.expected[c]) << c;
  }
  // Against the words of the enumeration: 1 plus the occurrences of the
  // I-th letter gives the weight of the I-th generator.
  for (const char* code : {"a=a", "ab=ba", "ab=ba, bc=cb", "ab=ba, cd=dc"}) {
    SCOPED_TRACE(code);
    install_tables(code);
    // The first 2001 candidates of each presentation are compared with the enumerated words.
    for (int32_t nn = 0; nn <= 2000; ++nn) {
      const std::string u = THESTRING(nn, NBGEN);
      const WEIGHT w = THEWEIGHTNUM(nn, WEIGHT{});
      for (size_t i = 0; i < THEGEN.size(); ++i) {
        const auto occurrences = std::count(u.begin(), u.end(), static_cast<char>('a' + i));
        ASSERT_EQ(w[THEGEN[i]], 1 + occurrences) << nn;
      }
    }
  }
}

// The test finds the first valid candidate itself and requires CHECKNOETHERIANITY to store exactly
// that weight in WITNESS. HOMOGENEOUS holds only when candidate 0, all weights 1, is already
// valid.
TEST_F(Checks, NoetherianityFindsTheFirstValidCandidate) {
  const char* codes[] = {
      "aa=b",
      "aab=bba",
      "ab=bcc, ac=ca",
      "aaa=bb",
      "aaaaa=bb, bc=cb",
      "abc=bb",
      "ab=ba, cc=d",
      "aaaaaaaaaaa=bbbbbbb",  // N(a) = 7, N(b) = 11: a candidate past 50000
  };
  for (const char* code : codes) {
    SCOPED_TRACE(code);
    install_tables(code);
    int32_t nn = 0;
    while (!ISVALID(THEWEIGHTNUM(nn, WEIGHT{}))) ++nn;
    const WEIGHT expected = THEWEIGHTNUM(nn, WEIGHT{});
    // Cleared so the check is seen setting it again.
    NOETHERIAN = false;
    EXPECT_EQ(captured([] { CHECKNOETHERIANITY("W"); }), "Checking noetherianity: done; \n");
    EXPECT_TRUE(NOETHERIAN);
    EXPECT_TRUE(STRONGLYNOETHERIAN);
    EXPECT_EQ(HOMOGENEOUS, nn == 0);
    for (const char c : THEGEN) EXPECT_EQ(WITNESS[c], expected[c]) << c;
  }
  // install_tables alone leaves WITNESS filled: a=1 and b=2 balance aa=b.
  install_tables("aa=b");
  EXPECT_EQ(WITNESS['a'], 1);
  EXPECT_EQ(WITNESS['b'], 2);
  EXPECT_EQ(captured([] { DISPLAYNOETHERIANITY("W"); }),
            "The monoid is strongly noetherian with N(a) = 1, N(b) = 2. \n");
}

// abab=baa needs 2a+2b = 2a+b, so no positive weight exists. With "W" the user is asked; only the
// exact answer "Y" claims noetherianity, and "yes" or the end of input deny it. Quiet "-" asks
// nothing and keeps the prior value.
TEST_F(Checks, NoetherianityWithoutWeight) {
  const std::string question =
      "Checking noetherianity: Problem: noetherianity could not be decided; \n"
      "Do you have a proof that the monoid is noetherian? (Y/N)\n    > ";
  struct Row {
    const char* name;
    std::string option, answers;
    bool before, after;
    std::string output, display;
  };
  const Row rows[] = {
      {"claimed", "W", "Y\n", false, true, question,
       "The monoid is claimed to to be noetherian.\n"},
      {"denied", "W", "N\n", true, false, question,
       "The monoid is not known to to be noetherian.\n"},
      {"lower-case yes", "W", "yes\n", true, false, question,
       "The monoid is not known to to be noetherian.\n"},
      {"end of input", "W", "", true, false, question,
       "The monoid is not known to to be noetherian.\n"},
      {"quiet keeps a claim", "-", "", true, true, "", ""},
      {"quiet keeps a denial", "-", "", false, false, "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install_tables("abab=baa");
    NOETHERIAN = row.before;
    // Set true so the failed search is seen clearing both flags.
    HOMOGENEOUS = true;
    STRONGLYNOETHERIAN = true;
    feed_console(row.answers);
    EXPECT_EQ(captured([&] { CHECKNOETHERIANITY(row.option); }), row.output);
    EXPECT_EQ(NOETHERIAN, row.after);
    EXPECT_FALSE(HOMOGENEOUS);
    EXPECT_FALSE(STRONGLYNOETHERIAN);
    EXPECT_EQ(captured([&] { DISPLAYNOETHERIANITY(row.option); }), row.display);
  }
}

// In ab=ba both sides have the same length, so the presentation is homogeneous; lower-case "w"
// displays nothing.
TEST_F(Checks, NoetherianityVerdicts) {
  install_tables("ab=ba");
  EXPECT_EQ(captured([] { DISPLAYNOETHERIANITY("W"); }),
            "The monoid has a homogeneous presentation, hence is strongly noetherian. \n");
  EXPECT_EQ(captured([] { DISPLAYNOETHERIANITY("w"); }), "");
}

// With "W" the result is printed; with "-" nothing is printed but INSTALLLOG gets the same code:
// "RQ;" for a right failure, "LQ;" for a left one. After a right failure the left condition is not
// reported and reads false.
TEST_F(Checks, CubeConditions) {
  struct Row {
    const char* name;
    std::string code;
    bool right, left;
    std::string log, output;
  };
  const Row rows[] = {
      {"right-angled", "ab=ba, bc=cb", true, true, "",
       "Checking cube conditions: done on the right; done on the left; \n"},
      {"A2tilde", "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,", true, true, "",
       "Checking cube conditions: done on the right; done on the left; \n"},
      {"two generators have no triple", "abab=baa", true, true, "",
       "Checking cube conditions: done on the right; done on the left; \n"},
      {"right failure", "ab=bc, bc=ca", false, false, "RQ;",
       "Checking cube conditions: problem: \n"
       "The right cube condition fails for a, c, b: \n"
       "the word AbBc right-reverses to bA, \n"
       "but BAca does not right-reverse to the empty word.\n"
       "The relation ab = ca is missing.\n"},
      {"left failure", "bb=ca, ac=cb", true, false, "LQ;",
       "Checking cube conditions: done on the right; problem: \n"
       "The left cube condition fails for a, c, b: the word cBbA left-reverses to AAcc, \n"
       "but ccaCAA does not left-reverse to the empty word.\n"
       "The relation cca = aac is missing.\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install_tables(row.code);
    // Cleared so the log holds only this check's code.
    INSTALLLOG.clear();
    EXPECT_EQ(captured([] { CHECKCUBECONDITIONS("W"); }), row.output);
    EXPECT_EQ(RIGHTCUBECONDITION, row.right);
    EXPECT_EQ(LEFTCUBECONDITION, row.left);
    EXPECT_EQ(CUBECONDITIONS, row.right && row.left);
    EXPECT_EQ(INSTALLLOG, row.log);
    INSTALLLOG.clear();
    EXPECT_EQ(captured([] { CHECKCUBECONDITIONS("-"); }), "");
    EXPECT_EQ(INSTALLLOG, row.log);
  }
  // A triple whose first reversing escapes counts as satisfying the condition.
  install_tables("ab=bc, bc=ca");
  MAXNBREV = 0;
  INSTALLLOG.clear();
  CHECKCUBECONDITIONS("-");
  EXPECT_TRUE(CUBECONDITIONS);
  EXPECT_EQ(INSTALLLOG, "");
}

// GCDMONOID follows the cube conditions. DISPLAYATOMS lists the atoms with "W" and only counts
// them with "w". After the failing presentation, the verdict text is not printed.
TEST_F(Checks, GcdMonoidAndAtoms) {
  install_tables("ab=ba, bc=cb");
  EXPECT_TRUE(GCDMONOID);
  const std::string verdict =
      "The left and right cube conditions are satisfied. \n"
      "As a consequence, the monoid is a gcd-monoid: it is cancellative, has no nontrivial "
      "invertible element, and any two elements admit a left- and a right-gcd. Further, the "
      "monoid admits conditional left- and right-lcms. \n\n";
  EXPECT_EQ(captured([] { DISPLAYCUBECONDITIONS("-"); }), verdict);
  EXPECT_EQ(captured([] { DISPLAYATOMS("W"); }), "There are 3 atoms, namely a, b, c.\n");
  EXPECT_EQ(captured([] { DISPLAYATOMS("w"); }), "There are 3 atoms.\n");
  install_tables("ab=bc, bc=ca");
  EXPECT_FALSE(GCDMONOID);
  EXPECT_EQ(captured([] { DISPLAYCUBECONDITIONS("W"); }), "");
}

}  // namespace
}  // namespace vorn
