// Closures into basic and simple elements, extremal elements, the Garside
// element and their displays.
#include "garside/garside.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "fixture.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

// Each test starts from the startup state, and the Garside globals are reset afterwards so lists
// installed in one test do not reach the next.
class Garside : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  void TearDown() override { reset_garside_state(); }
};

// ---- The closure as plainly written: every new word compared with every
// entry by APPEND.

// Equivalence and divisibility below are decided by reversing alone: the
// test on letter sets is off.
STRING_LIST literal_closure(const STRING_LIST& L, const std::string& OPER) {
  // A list of length 0, or the undefined length -1, gives the empty list, as CLOSURE does in
  // ClosureEdgeCases.
  if (L.L <= 0) return STRING_LIST{};
  const bool letters = relations_keep_letters;
  // The flag is saved here and restored before returning, so callers keep their own setting.
  relations_keep_letters = false;
  STRING_LIST S = L;
  // The empty word joins the starting entries; APPEND keeps at most one copy up to equivalence, so
  // an empty word already present is not doubled.
  APPEND("", S);
  // S.L is read again on every pass, so words appended during the loop are themselves paired with
  // all earlier entries. The loop ends once the newest entry has been paired without adding
  // anything, which gives the closure.
  for (int32_t p = 2; p <= S.L; ++p) {
    const std::string sp = S.V[static_cast<size_t>(p)];
    for (int32_t q = 1; q < p; ++q) {
      const std::string sq = S.V[static_cast<size_t>(q)];
      std::string u, v;
      if (OPER[0] == 'R')
        RIGHTREVV(sp, sq, u, v);
      else
        LEFTREVV(sp, sq, u, v);
      // A "$" result, the undefined marker, means this pair gave no complements and adds nothing.
      if (u == "$") continue;
      // RC appends sq followed by the complement u, and LC appends u followed by sq. Any other
      // operation, here RM or LM, appends both complements.
      if (OPER == "RC") {
        APPEND(sq + u, S);
      } else if (OPER == "LC") {
        APPEND(u + sq, S);
      } else {
        APPEND(u, S);
        APPEND(v, S);
      }
    }
  }
  relations_keep_letters = letters;
  return S;
}

STRING_LIST literal_extremal_elements(const STRING_LIST& L, char SIDE) {
  const bool letters = relations_keep_letters;
  relations_keep_letters = false;
  STRING_LIST result;
  // Entry p is kept when EXTREMAL holds for it on SIDE; APPEND then drops any entry equivalent to
  // one already kept.
  for (int32_t p = 1; p <= L.L; ++p)
    if (EXTREMAL(p, L, SIDE)) APPEND(L.V[static_cast<size_t>(p)], result);
  relations_keep_letters = letters;
  return result;
}

TEST_F(Garside, ClosuresAgreeWithThePlainAlgorithm) {
  struct Row {
    const char* name;
    std::string code;
    bool simple;  // the complement closures are finite too
    // These defaults allow 1000 reversing steps and words of length 1000. The rows below lower one
    // of them to check the closure when a reversing passes that limit.
    int32_t max_steps = 1000;
    int32_t max_length = 1000;
  };
  const Row rows[] = {
      {"braid relation", "aba=bab", true},
      {"commuting generators", "ab=ba", true},
      {"4-strand braids", "aba=bab, bcb=cbc, ac=ca", true},
      {"A2tilde, with refused steps", "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,", true},
      {"C2tilde", "a=a,b=b,c=c,abab=baba,ac=ca,bcbc=cbcb,", true},
      {"dual braids", "ab=bc, bc=ca, ca=ab", true},
      {"a weight that is not the length", "aa=b", true},
      {"another weight", "ab=bcc, ac=ca", true},
      {"no weight", "abab=baa", true},
      {"no weight, growing complements", "ab=bba", false},
      {"cube condition fails", "ab=bc, bc=ca", true},
      {"eight generators", "ac=ca,bh=hb,bc=ig,da=hg,fh=hf,gh=ia,ha=if", true},
      {"right-angled", "a=a,b=b,c=c,ab=ba,ac=ca,", true},
      // Reversings that pass the step limit, before and after the length one.
      {"A2tilde, few steps", "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,", true, 40},
      {"C2tilde, few steps", "a=a,b=b,c=c,abab=baba,ac=ca,bcbc=cbcb,", true, 25},
      {"A3tilde", "aba=bab, bcb=cbc, cdc=dcd, ada=dad, ac=ca, bd=db", true, 300},
      // Exponents 4 and 6, a pair without relation, and words that pass the
      // length limit before the step limit.
      {"B3", "A423", true},
      {"5-strand braids", "A322323", true},
      {"5-strand braids, few steps", "A322323", true, 20},
      {"G2, short words", "A6", true, 1000, 12},
      {"B3, short words", "A423", true, 1000, 20},
      {"A3tilde, short words", "A323323", true, 1000, 30},
      {"no relation between a and c", "A3$3", true, 200},
      {"exponent 5", "A523", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install_tables(row.code);
    // The limits are set after install_tables, so they hold for the closures computed below in
    // this row.
    MAXNBREV = row.max_steps;
    MAXLENGTHREV = row.max_length;
    ASSERT_TRUE(COMPLEMENTED);
    for (const char* oper : {"RC", "LC"}) {
      SCOPED_TRACE(oper);
      // The closure of the atoms under the common-multiple operation gives the basic elements of
      // that side. The complement closure of these, RM on the right and LM on the left, gives the
      // simple elements, and the extremal ones among them are compared too.
      const STRING_LIST basic = CLOSURE(ATOMLIST, oper);
      EXPECT_EQ(entries(basic), entries(literal_closure(ATOMLIST, oper)));
      if (!row.simple) continue;
      const char* complements = oper[0] == 'R' ? "RM" : "LM";
      const STRING_LIST simple = CLOSURE(basic, complements);
      EXPECT_EQ(entries(simple), entries(literal_closure(basic, complements)));
      const char side = oper[0];
      EXPECT_EQ(entries(EXTREMALELEMENTS(simple, side)),
                entries(literal_extremal_elements(simple, side)));
    }
  }
}

TEST_F(Garside, BraidRelationIsGarside) {
  install_tables("aba=bab", "PG");
  // With "PG" the basic and simple lists and the Garside element are all installed. That means two
  // atoms, four right-basic elements (a, b, the empty word and aba), and six simple elements: the
  // divisors 1, a, b, ab, ba, aba of ∆.
  EXPECT_EQ(entries(ATOMLIST), (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(RIGHTPRIMLIST.L, 4);
  EXPECT_EQ(RIGHTPRIMLIST.V[1], "a");
  EXPECT_EQ(RIGHTPRIMLIST.V[2], "b");
  EXPECT_EQ(RIGHTPRIMLIST.V[3], "");
  // EQUIV is used because the entry may be stored under either spelling, aba or bab.
  EXPECT_TRUE(EQUIV(RIGHTPRIMLIST.V[4], "aba"));
  EXPECT_TRUE(RIGHTPRIMINSTALLED);
  EXPECT_TRUE(LEFTPRIMINSTALLED);
  EXPECT_TRUE(SYMPRIM);
  // The value is "$" because SYMPRIM holds and no right-basic element lacks a left counterpart.
  EXPECT_EQ(RIGHPRIMNOTLEFTPRIM, "$");
  EXPECT_EQ(RIGHTSIMPLELIST.L, 6);
  EXPECT_EQ(LEFTSIMPLELIST.L, 6);
  for (const char* divisor : {"", "a", "b", "ab", "ba", "aba"}) {
    SCOPED_TRACE(divisor);
    EXPECT_FALSE(ABSENT(divisor, RIGHTSIMPLELIST));
    EXPECT_FALSE(ABSENT(divisor, LEFTSIMPLELIST));
  }
  EXPECT_EQ(GARINSTALLED, "RL");
  EXPECT_TRUE(GARMON);
  EXPECT_TRUE(EQUIV(DELTA, "aba"));
  // The message is built around DELTA as stored, whichever spelling it has.
  EXPECT_EQ(captured(DISPLAYSIMPLEELTS, "W"),
            "The monoid is a Garside monoid, with \n    ∆ = " + DELTA +
                ", and 6 divisors of ∆. \nThere are 4 right-basic elements and 4 left-basic "
                "elements. \n");
  // The basic elements are not shown when the Garside element says it all.
  EXPECT_EQ(captured(DISPLAYPRIMELTS, "W"), "");
}

TEST_F(Garside, CommutingGeneratorsHaveFourSimpleElements) {
  install_tables("ab=ba", "PG");
  EXPECT_TRUE(GARMON);
  // For commuting a and b, ∆ = ab with divisors 1, a, b and ab, hence four simple elements.
  EXPECT_TRUE(EQUIV(DELTA, "ab"));
  EXPECT_EQ(RIGHTSIMPLELIST.L, 4);
  EXPECT_NE(captured(DISPLAYSIMPLEELTS, "W").find(", and 4 divisors of ∆. \n"), std::string::npos);
}

TEST_F(Garside, ClosureEdgeCases) {
  install_tables("aba=bab");
  EXPECT_EQ(CLOSURE(STRING_LIST{}, "RC").L, 0);
  STRING_LIST undefined;
  undefined.L = -1;
  // Length -1 marks an undefined list and is treated like the empty one.
  EXPECT_EQ(CLOSURE(undefined, "RC").L, 0);
  // An unknown operation only adds the empty word.
  EXPECT_EQ(entries(CLOSURE(make_list({"a", "b"}), "XX")),
            (std::vector<std::string>{"a", "b", ""}));
  // The empty word already there is not added again.
  EXPECT_EQ(CLOSURE(make_list({""}), "RC").L, 1);
}

TEST_F(Garside, ExtremalElements) {
  install_tables("aba=bab");
  struct Row {
    const char* name;
    std::vector<std::string> list;
    char side;
    std::vector<std::string> expected;
  };
  // An entry is kept only if it divides no other entry on the given side. Equal entries divide
  // each other, so both go, and the empty word never stays beside a generator. For 'R', ab, b and
  // ba all right-divide aba = bab.
  const Row rows[] = {
      {"empty word and a generator", {"", "a"}, 'R', {"a"}},
      {"same on the left", {"", "a"}, 'L', {"a"}},
      {"right divisors of aba", {"ab", "b", "aba", "ba"}, 'R', {"aba"}},
      {"ab is no right divisor of ba", {"ab", "b", "ba"}, 'R', {"ab", "ba"}},
      {"left divisors", {"ab", "a", "ba"}, 'L', {"ab", "ba"}},
      {"a word alone", {"bab"}, 'R', {"bab"}},
      {"equal entries divide each other", {"ab", "ab"}, 'R', {}},
      {"signed words are compared too", {"aA", "a"}, 'R', {"a"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> list = row.list;
    const STRING_LIST l = make_list(list);
    EXPECT_EQ(entries(EXTREMALELEMENTS(l, row.side)), row.expected);
    EXPECT_EQ(entries(EXTREMALELEMENTS(l, row.side)),
              entries(literal_extremal_elements(l, row.side)));
  }
}

TEST_F(Garside, ClosureStopsAtTheListCapacity) {
  install_tables("ab=ba");
  // The given entries are taken as they are; the empty word is the 5000th
  // entry, and the first lcm, ba, is new and finds the list full.
  std::vector<std::string> words = {"b"};
  words.resize(static_cast<size_t>(MAXLIST) - 1, "a");
  const STRING_LIST almost_full = make_list(words);
  const STRING_LIST result = CLOSURE(almost_full, "RC");
  // An overflowing closure returns the empty list and raises both closure_full and list_overflow.
  EXPECT_EQ(result.L, 0);
  EXPECT_TRUE(closure_full);
  EXPECT_TRUE(list_overflow);

  words.push_back("bb");
  const STRING_LIST full = make_list(words);  // no room for the empty word
  EXPECT_EQ(CLOSURE(full, "RC").L, 0);
  EXPECT_TRUE(closure_full);

  // The simple elements are then reported as not determined, in one line
  // each. Here the first pair gives the complement a, which is new.
  std::vector<std::string> basic = {"ab"};
  // There are 4999 right-basic entries, ab followed by repeated b. The left list a, b is small, so
  // only the right complement closure overflows.
  basic.resize(static_cast<size_t>(MAXLIST) - 1, "b");
  RIGHTPRIMLIST = make_list(basic);
  LEFTPRIMLIST = make_list({"a", "b"});
  testing::internal::CaptureStdout();
  INSTALLSIMPLELISTS("W");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Determining simple elements: aborted on the right; done on the left; \n"
            "The closure giving the right-simple elements passed 5000 elements, the capacity "
            "of a list, and was stopped.\n");
  // Only the left side is recorded as installed, so no Garside element is set: DELTA stays "$" and
  // the right-simple list is empty.
  EXPECT_EQ(GARINSTALLED, "L");
  EXPECT_FALSE(GARMON);
  EXPECT_EQ(DELTA, "$");
  EXPECT_EQ(RIGHTSIMPLELIST.L, 0);
  EXPECT_FALSE(closure_full);  // the left closure completed
}

TEST_F(Garside, DurationQuestionDuringAClosure) {
  install_tables("aba=bab");
  const std::string question =
      "\nComputing the closure is long; continue? Y(es)/N(o)/U(nlimited) \n    > ";
  struct Row {
    const char* name;
    std::string answers;
    int32_t count;
    std::string output;
  };
  // With no time allowed, the question comes after each new entry's turn.
  const Row rows[] = {
      {"no", "N\n", 0, question},
      {"lower-case yes stops", "y\n", 0, question},
      {"end of input stops", "", 0, question},
      {"unlimited", "U\n", 4, question},
      {"yes each time", "Y\nY\nY\n", 4, question + question + question},
      {"yes then no", "Y\nN\n", 0, question + question},
  };
  // Only an upper-case Y or U lets the closure go on; N, a lower-case y and end of input stop it,
  // and a stopped closure returns the empty list with ABORT set. U asks once and then runs to the
  // end, while Y is asked after each of three turns and the closure ends with four right-basic
  // elements.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // closure_time_limit and the console input are set again for each row, so one row's answers
    // cannot carry into the next.
    closure_time_limit = -1;
    feed_console(row.answers);
    testing::internal::CaptureStdout();
    const STRING_LIST result = CLOSURE(ATOMLIST, "RC");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), row.output);
    EXPECT_EQ(result.L, row.count);
    EXPECT_EQ(ABORT, row.count == 0);
  }
  // After the table MAXDURATION[1] reads -1; the closure answered with U below leaves it at 10000.
  EXPECT_EQ(MAXDURATION[1], -1);

  closure_time_limit = -1;
  feed_console("U\n");
  testing::internal::CaptureStdout();
  CLOSURE(ATOMLIST, "RC");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), question);
  EXPECT_EQ(MAXDURATION[1], 10000);

  // Stopped closures leave the basic elements undetermined.
  closure_time_limit = -1;
  feed_console("N\nN\n");
  testing::internal::CaptureStdout();
  // INSTALLPRIMLISTS runs the right closure and then the left one, asking once in each. Both are
  // stopped here, so neither side is installed and SYMPRIM is false.
  INSTALLPRIMLISTS("W");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Determining basic elements: " + question +
                                                        "aborted on the right; " + question +
                                                        "aborted on the left. \n");
  EXPECT_FALSE(RIGHTPRIMINSTALLED);
  EXPECT_FALSE(LEFTPRIMINSTALLED);
  EXPECT_FALSE(SYMPRIM);
  EXPECT_EQ(captured(DISPLAYPRIMELTS, "W"),
            "Right-basic elements could not be determined.\n"
            "Left-basic elements could not be determined.\n");
}

TEST_F(Garside, DisplayOfBasicElements) {
  struct Row {
    const char* name;
    std::vector<std::string> right, left;
    std::string option;
    std::string output;
  };
  const Row rows[] = {
      {"same lists, with the lists",
       {"a", "b", "", "aba"},
       {"a", "b", "", "bab"},
       "W",
       "The left and right basic elements coincide; there are 4 of them, namely \n"
       "    a, b, 1, aba. \n"},
      {"same lists, counts only",
       {"a", "b", "", "aba"},
       {"a", "b", "", "bab"},
       "w",
       "The left and right basic elements coincide; there are 4 of them"},
      {"nothing without W or w", {"a", "b", "", "aba"}, {"a", "b", "", "bab"}, "PG", ""},
      {"same count, different elements",
       {"a", "b", "", "ab"},
       {"a", "b", "", "ba"},
       "W",
       "There are 4 right-basic elements, namely a, b, 1, ab. \n"
       "There are 4 left-basic elements, namely a, b, 1, ba. \n"
       "Example of a right-basic that is not left-basic: ab.\n"},
      {"different counts, counts only",
       {"a", "b", ""},
       {"a", "b", "", "ba"},
       "w",
       "There are 3 right-basic elements. There are 4 left-basic elements. "},
      {"left side undetermined",
       {"a", "b", ""},
       {},
       "W",
       "There are 3 right-basic elements, namely a, b, 1. \n"
       "Left-basic elements could not be determined.\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    install_tables("aba=bab");  // aba and bab are equivalent, ab and ba are not
    RIGHTPRIMLIST = make_list(row.right);
    LEFTPRIMLIST = make_list(row.left);
    // These flags are set by hand the way an installation would set them: a side counts as
    // installed when its list is nonempty.
    RIGHTPRIMINSTALLED = RIGHTPRIMLIST.L > 0;
    LEFTPRIMINSTALLED = LEFTPRIMLIST.L > 0;
    int32_t k = -1;
    // EQUIVLISTPLUS sets k. When the lists differ and k > 0, entry k of the right list is the
    // example shown (ab in the "same count" row); otherwise the value is "$".
    SYMPRIM =
        RIGHTPRIMINSTALLED && LEFTPRIMINSTALLED && EQUIVLISTPLUS(RIGHTPRIMLIST, LEFTPRIMLIST, k);
    RIGHPRIMNOTLEFTPRIM = (!SYMPRIM && k > 0) ? RIGHTPRIMLIST.V[static_cast<size_t>(k)] : "$";
    // W prints the lists, with the empty word shown as 1; w prints counts only; an option with
    // neither prints nothing.
    EXPECT_EQ(captured(DISPLAYPRIMELTS, row.option), row.output);
  }
}

TEST_F(Garside, DisplayOfSimpleElementsWithoutGarsideElement) {
  install_tables("a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,", "PG");
  EXPECT_FALSE(GARMON);
  EXPECT_EQ(DELTA, "$");
  // There is no Garside element here, so the 13 simple elements on each side are described as the
  // divisors of the extremal list aba, aca, bcb.
  EXPECT_EQ(captured(DISPLAYSIMPLEELTS, "W"),
            "There are 13 right-simple elements, namely the right-divisors of the 3 elements \n"
            "   aba, aca, bcb. \n"
            "There are 13 left-simple elements, namely the left-divisors of the 3 elements \n"
            "   aba, aca, bcb. \n\n");
  EXPECT_EQ(captured(DISPLAYSIMPLEELTS, "w"), "");

  // Only the left side is marked as determined, with a one-entry extremal list. The count 13 still
  // comes from LEFTSIMPLELIST and the listed element from LEFTGAREXT, and with NOETHERIAN false a
  // warning line follows.
  GARINSTALLED = "L";
  LEFTGAREXT = make_list({"aba"});
  NOETHERIAN = false;
  EXPECT_EQ(captured(DISPLAYSIMPLEELTS, "W"),
            "Right-simple elements could not be determined (aborted). There are 13 left-simple "
            "elements, namely the left-divisors of the element \n"
            "   aba. \n"
            "But nothing is certain as the monoid is not known to be noetherian.\n\n");
  GARINSTALLED = "";
  EXPECT_EQ(captured(DISPLAYSIMPLEELTS, "W"),
            "Right-simple elements could not be determined (aborted). Left-simple elements could "
            "not be determined (aborted). \n"
            "But nothing is certain as the monoid is not known to be noetherian.\n\n");
}

TEST_F(Garside, InstallationWithoutListOptionsKeepsTheEarlierLists) {
  install_tables("aba=bab", "PG");
  // The option "-" installs the relations but keeps the atoms, basic and simple lists of the
  // earlier presentation.
  install_tables("ab=ba", "-");
  EXPECT_EQ(entries(ATOMLIST), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(RIGHTSIMPLELIST.L, 6);  // still those of aba=bab
  install_tables("ab=ba", "G");     // simple elements from the old basic ones
  EXPECT_EQ(GARINSTALLED, "RL");
  // Three pairwise commuting generators give ∆ = abc and 2^3 = 8 simple elements, one per subset
  // of the atoms.
  install_tables("ab=ba, bc=cb, ac=ca", "PG");
  EXPECT_EQ(ATOMLIST.L, 3);
  EXPECT_TRUE(GARMON);
  EXPECT_TRUE(EQUIV(DELTA, "abc"));
  EXPECT_EQ(RIGHTSIMPLELIST.L, 8);
}

}  // namespace
}  // namespace vorn
