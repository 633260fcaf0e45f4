// Formula solving: atomic formulas, parsing with its options and refusals,
// substitution of values, the verdicts of the relations, and the search
// against a literal rendering that tests every index tuple in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

// Both sides of the single relation have three letters, which is why install_homogeneous accepts
// it; the rows below use it both for the monoid and the group searches.
const std::string kBraids3 = "aba=bab,";
// Here a commutes with b and with c while b and c stay unrelated, so the same presentation yields
// pairs with and pairs without common multiples, divisors and coprimality.
const std::string kRightAngled = "a=a,b=b,c=c,ab=ba,ac=ca,";  // b and c are free

// Every test starts from the start-up state through SetUp, so presentations, option flags and
// counters such as NBSOL set by one test do not carry over to the next.
class Formula : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  // Installs a presentation that the installation finds homogeneous.
  static void install_homogeneous(const std::string& code) {
    // A failed ASSERT inside this helper returns only from the helper, not from the calling test,
    // so the HOMOGENEOUS check runs only when install itself did not stop.
    install(code);
    ASSERT_TRUE(HOMOGENEOUS) << code;
  }
  // Parses CODE quietly and returns what the parser printed.
  static std::string parse(const std::string& code, STRING_LIST& E) {
    // flush_output must come before GetCapturedStdout: text still held in the program's own buffer
    // would otherwise miss the capture and show up later, outside any capture.
    testing::internal::CaptureStdout();
    PARSEFORMULA(code, E);
    flush_output();
    return testing::internal::GetCapturedStdout();
  }
};

// Rows show how a formula splits: blanks separate the left term, the relation name and the right
// term, '=' also splits without blanks, and non-letters inside terms are dropped.
TEST(FormulaAtoms, ParseAtomicFormula) {
  struct Row {
    const char* name;
    std::string w, tl, rel, tr;
  };
  const Row rows[] = {
      {"negated equality", "X \\not= UaZ", "X", "\\not=", "UaZ"},
      {"without blanks the name swallows the right term", "X\\not=UaZ", "X", "\\not=UaZ", ""},
      {"equality needs no blank", "XaZ=YYbb", "XaZ", "=", "YYbb"},
      {"blanks around an equality", " XaZ = YYbb ", "XaZ", "=", "YYbb"},
      {"double negation is one name", "XaZ \\not\\diveL Yb", "XaZ", "\\not\\diveL", "Yb"},
      {"non-letters in terms are skipped", "X1 = (Y)", "X", "=", "Y"},
      {"no relation", "XY", "XY", "", ""},
      {"empty", "", "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Presetting every output to "old" makes each row prove that all three outputs are
    // overwritten, including with an empty string when a part is missing.
    std::string tl = "old", rel = "old", tr = "old";
    PARSEATOMICFORMULA(row.w, tl, rel, tr);
    EXPECT_EQ(tl, row.tl);
    EXPECT_EQ(rel, row.rel);
    EXPECT_EQ(tr, row.tr);
  }
}

// Each of the nine names is accepted alone and with exactly one "\\not" prefix; a double prefix,
// trailing text, a lower-case side letter or a bare prefix is refused.
TEST(FormulaAtoms, RelationNames) {
  for (const char* name :
       {"=", "\\diveL", "\\diveR", "\\divL", "\\divR", "\\comL", "\\comR", "\\copL", "\\copR"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(is_formula_relation(name));
    EXPECT_TRUE(is_formula_relation(std::string("\\not") + name));
  }
  for (const char* name : {"", "\\not", "\\not\\not=", "\\diveX", "==", "\\diveL=", "\\divel",
                           "\\not=UaZ", "\\", "not="}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(is_formula_relation(name));
  }
}

TEST_F(Formula, EvalSubstitutesTheValuesOfTheVariables) {
  // Entry i of the value list belongs to the i-th letter of THEVAR, so here X takes entry 1, Z
  // entry 2 and Y entry 3; "YX" therefore becomes "cA" followed by "ab", giving "cAab".
  THEVAR = "XZY";
  const STRING_LIST U = make_list({"ab", "", "cA"});  // X = ab, Z = 1, Y = cA
  struct Row {
    const char* name;
    std::string t, word;
  };
  const Row rows[] = {
      {"one variable", "X", "ab"},
      {"parameters stay", "aXb", "aabb"},
      {"empty value", "aZa", "aa"},
      {"order of THEVAR, not of the alphabet", "YX", "cAab"},
      {"repeated variable", "XYX", "abcAab"},
      {"capital that is no variable stays", "XW", "abW"},
      {"empty term", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EVAL(row.t, U), row.word);
  }
}

TEST_F(Formula, PrerecordedListsAndOptions) {
  struct Row {
    const char* name;
    std::string code;
    int32_t nbeq;
    std::string var, param;
    bool l, d, i;
  };
  // Typed formulas list variables and parameters in order of first appearance, so "XaZ = YYbb"
  // gives X, Z, Y; "$L" sets only the equal-length flag, and unknown "$" letters vanish without
  // setting anything.
  const Row rows[] = {
      {"20", "20", 1, "XY", "", false, true, true},
      {"21", "21", 1, "XY", "", true, true, true},
      {"22", "22", 1, "XY", "", false, true, true},
      {"30", "30", 3, "XYZ", "", false, true, true},
      {"31", "31", 3, "XYZ", "", true, true, true},
      {"32", "32", 3, "XYZ", "", true, true, true},
      {"typed, options erased", "XaZ = YYbb, XaZ \\not\\diveL Yb $L.", 2, "XZY", "ab", true, false,
       false},
      {"unknown dollar options are erased too", "Xa = aX $Q $I", 1, "X", "a", false, false, true},
      {"other numbers are parsed as typed", "33", 0, "", "", false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    STRING_LIST E;
    parse(row.code, E);
    EXPECT_EQ(NBEQ, row.nbeq);
    // E stores each atomic formula as three consecutive entries (left term, relation, right term),
    // so its length is always three times NBEQ.
    EXPECT_EQ(E.L, 3 * row.nbeq);
    EXPECT_EQ(THEVAR, row.var);
    EXPECT_EQ(NBVAR, static_cast<int32_t>(row.var.size()));
    EXPECT_EQ(THEPARAM, row.param);
    EXPECT_EQ(NBPARAM, static_cast<int32_t>(row.param.size()));
    EXPECT_EQ(EQUALLENGTHOPTION, row.l);
    EXPECT_EQ(PAIRWISEDISTINCTOPTION, row.d);
    EXPECT_EQ(INCREASINGOPTION, row.i);
  }
  STRING_LIST E;
  parse("31", E);
  // The prerecorded "31" expands to three equations, flattened into nine entries in that triple
  // layout.
  EXPECT_EQ(LISTTOSTR(E, '/'), "XYX/=/YXY/YZY/=/ZYZ/XZ/=/ZX");
}

TEST_F(Formula, RefusedAndEmptyFormulasSearchNothing) {
  struct Row {
    const char* name;
    std::string code, printed;
    int32_t nbeq, nbvar;
  };
  const Row rows[] = {
      {"no relation", "XY, X = Y", "Aborted: equations not typed correctly.\n", 0, 0},
      {"blank atomic formula after a comma", "XY = YX, ",
       "Aborted: equations not typed correctly.\n", 0, 0},
      {"unknown relation", "X = Y, X \\diveX Y",
       "Aborted: \"\\diveX\" is not an available relation.\n", 0, 0},
      {"relation typed without blank", "X\\not=UaZ",
       "Aborted: \"\\not=UaZ\" is not an available relation.\n", 0, 0},
      {"empty line", "", "\nNo atomic formula was typed: nothing is searched.\n", 0, 0},
      {"options alone", "$D$I", "\nNo atomic formula was typed: nothing is searched.\n", 0, 0},
      {"no variable", "ab = ba $D",
       "\nElements satisfying the formula with no variable and 2 parameters a, b \n"
       "    ab = ba. \n"
       "Nothing is searched: the formula has no variable.\n",
       1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The stale entry checks that a refused or empty formula also empties E instead of leaving
    // earlier content behind.
    STRING_LIST E = make_list({"stale"});
    EXPECT_EQ(parse(row.code, E), row.printed);
    EXPECT_EQ(NBEQ, row.nbeq);
    EXPECT_EQ(NBVAR, row.nbvar);
    EXPECT_EQ(E.L, 3 * row.nbeq);
  }
}

TEST_F(Formula, SummaryLines) {
  struct Row {
    const char* name;
    std::string code, printed;
  };
  // The summary names the variables and parameters in order of first appearance, joins several
  // atomic formulas with "and", and adds one sentence naming only the options that are set.
  const Row rows[] = {
      {"one variable, one parameter", "aX = Xa",
       "\nElements satisfying the formula with 1 variable X and 1 parameter a \n"
       "    aX = Xa. \n"},
      {"increasing alone", "XY = YX $I",
       "\nElements satisfying the formula with 2 variables X, Y and no parameter \n"
       "    XY = YX. \n"
       "Only tuples with and lexicographically increasing elements are displayed.\n"},
      {"all options", "21",
       "\nElements satisfying the formula with 2 variables X, Y and no parameter \n"
       "    XYX = YXY. \n"
       "Only tuples with pairwise distinct and lexicographically increasing elements of the "
       "same length are displayed.\n"},
      {"several formulas and parameters", "XaZ = YYbb, XaZ \\not\\diveL Yb, X \\not= UaZ $D",
       "\nElements satisfying the formula with 4 variables X, Z, Y, U and 2 parameters a, b \n"
       "    XaZ = YYbb and XaZ \\not\\diveL Yb and X \\not= UaZ. \n"
       "Only tuples with pairwise distinct elements are displayed.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    STRING_LIST E;
    EXPECT_EQ(parse(row.code, E), row.printed);
  }
}

TEST_F(Formula, RelationVerdicts) {
  // With ab = ba and ac = ca, b left-divides ab through the relation, while b and c have no common
  // multiple, so rows for comR, comL and coprimality have opposite verdicts.
  install_homogeneous(kRightAngled);  // ab = ba, ac = ca; b and c have no common multiple
  struct Row {
    const char* name;
    std::string x, rel, y;
    bool holds;
  };
  const Row rows[] = {
      {"equal up to the relations", "ab", "=", "ba", true},
      {"not equal", "bc", "=", "cb", false},
      {"negated equality", "bc", "\\not=", "cb", true},
      {"left divisor through a relation", "b", "\\diveL", "ab", true},
      {"no left divisor", "c", "\\diveL", "bc", false},
      {"right divisor", "c", "\\diveR", "bc", true},
      {"no right divisor", "b", "\\diveR", "bc", false},
      {"a word divides itself", "ab", "\\diveL", "ba", true},
      {"but not strictly", "ab", "\\divL", "ba", false},
      {"strict left divisor", "a", "\\divL", "ba", true},
      {"strict right divisor", "b", "\\divR", "ba", true},
      {"not a strict right divisor", "ab", "\\divR", "ba", false},
      {"common right multiple", "a", "\\comR", "b", true},
      {"no common right multiple", "b", "\\comR", "c", false},
      {"no common left multiple", "b", "\\comL", "c", false},
      {"negated: none", "b", "\\not\\comL", "c", true},
      {"left coprime", "b", "\\copL", "c", true},
      {"not left coprime", "ab", "\\copL", "ac", false},
      {"right coprime", "ab", "\\copR", "c", true},
      {"not right coprime", "ba", "\\copR", "ca", false},
      {"negated division", "c", "\\not\\diveL", "bc", true},
      {"negated strict division", "a", "\\not\\divL", "ba", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    STRING_LIST E;
    parse("X " + row.rel + " Y", E);
    ASSERT_EQ(NBEQ, 1);
    STRING_LIST LU, LV, LW, LX;
    // CHECKSOL adds to the global NBSOL, so it is reset for every row; the printed solution line
    // is captured and dropped, because only the verdict matters here.
    NBSOL = 0;
    testing::internal::CaptureStdout();
    CHECKSOL(make_list({row.x, row.y}), E, 2, LU, LV, LW, LX, 'M');
    flush_output();
    testing::internal::GetCapturedStdout();
    // A tuple that satisfies the formula raises NBSOL by one and adds one entry to LU; a refused
    // tuple leaves both unchanged.
    EXPECT_EQ(NBSOL, row.holds ? 1 : 0);
    EXPECT_EQ(LU.L, row.holds ? 1 : 0);
  }
}

TEST_F(Formula, CandidatesAreFilteredAndSolutionsListedOnce) {
  install_homogeneous(kRightAngled);
  STRING_LIST E;
  // "$D $I" makes CHECKSOL skip tuples whose elements are not pairwise distinct or not
  // lexicographically increasing, before the formula itself is evaluated.
  parse("XY = YX $D $I", E);
  STRING_LIST LU, LV, LW, LX;
  NBSOL = 0;
  testing::internal::CaptureStdout();
  CHECKSOL(make_list({"b", "a"}), E, 2, LU, LV, LW, LX, 'G');    // not increasing
  // ab and ba are equal up to the relations, so the distinctness filter applies to elements, not
  // to spellings.
  CHECKSOL(make_list({"ab", "ba"}), E, 2, LU, LV, LW, LX, 'G');  // not distinct
  CHECKSOL(make_list({"a", "b"}), E, 2, LU, LV, LW, LX, 'G');    // new
  CHECKSOL(make_list({"a", "bb"}), E, 2, LU, LV, LW, LX, 'G');   // new
  CHECKSOL(make_list({"a", "b"}), E, 2, LU, LV, LW, LX, 'G');    // already listed
  CHECKSOL(make_list({"b", "c"}), E, 2, LU, LV, LW, LX, 'G');    // fails the formula
  flush_output();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "1: X = a, Y = b, with XY = ab = YX = ba, \n"
            "2: X = a, Y = bb, with XY = abb = YX = bba, \n");
  EXPECT_EQ(NBSOL, 2);
  // Each listed solution adds one entry to LU and one to LV, so both lengths follow NBSOL; the
  // repeated tuple a, b adds nothing.
  EXPECT_EQ(LU.L, 2);
  EXPECT_EQ(LV.L, 2);
}

TEST_F(Formula, GroupSolutionsOfDifferentLengthsAreOneElement) {
  // abaB = ba and Abab = ba in the group although the presentation is
  // homogeneous: the length filter of the lists applies to positive words only.
  install_homogeneous(kBraids3);
  STRING_LIST E;
  parse("X = ba", E);
  STRING_LIST LU, LV, LW, LX;
  NBSOL = 0;
  testing::internal::CaptureStdout();
  // The three words are one element, so only the first is printed and listed: repeated solutions
  // are detected up to equality in the group, not by comparing words.
  for (const char* x : {"ba", "abaB", "Abab"}) CHECKSOL(make_list({x}), E, 1, LU, LV, LW, LX, 'G');
  flush_output();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "1: X = ba, with X = ba = ba = ba, \n");
  EXPECT_EQ(LU.L, 1);
}

// ---- A literal rendering of the search: every index tuple in turn, each
// word computed from its index, and CHECKSOL on every freely reduced tuple.

void literal_from(int32_t d, int32_t nn, const STRING_LIST& E, int32_t L, char OPTION,
                  STRING_LIST& U, STRING_LIST& LU, STRING_LIST& LV, STRING_LIST& LW,
                  STRING_LIST& LX) {
  // Candidates come from the signed letters when OPTION is 'G' and from the letters alone
  // otherwise, as in SOLVE.
  const std::string& domain = OPTION == 'G' ? THESYMGEN : THEGEN;
  // Indices run from 0 to nn for each variable, with variable 1 in the outermost loop, so tuples
  // are visited in lexicographic order of their indices; SOLVE's printed output must follow the
  // same order for the comparison to hold.
  for (int32_t k = 0; k <= nn; ++k) {
    // With the equal-length option the words come from THEELREFSTRING for length L, otherwise from
    // THEREFSTRING, with the bound nn computed to match in literal_solve.
    U.V[static_cast<size_t>(d)] =
        EQUALLENGTHOPTION ? THEELREFSTRING(k, L, domain) : THEREFSTRING(k, domain);
    // Before the last variable a position only fixes its word and goes one level deeper; the tuple
    // is tested only once every position from 1 to NBVAR has a word.
    if (d < NBVAR) {
      literal_from(d + 1, nn, E, L, OPTION, U, LU, LV, LW, LX);
      continue;
    }
    bool reduced = true;
    for (int32_t i = 1; i <= NBVAR; ++i)
      reduced = reduced && FREEREDUCED(U.V[static_cast<size_t>(i)]);
    // Any tuple with a word that FREEREDUCED rejects is skipped without calling CHECKSOL, so such
    // tuples never count as solutions.
    if (reduced) CHECKSOL(U, E, NBVAR, LU, LV, LW, LX, OPTION);
  }
}

void literal_solve(const STRING_LIST& E, int32_t L, char OPTION) {
  const std::string& domain = OPTION == 'G' ? THESYMGEN : THEGEN;
  // nn is the last index of the word list used at length L, chosen by the same equal-length flag
  // that literal_from reads for each word.
  const int32_t nn = EQUALLENGTHOPTION ? NBELREFSTRING(L, domain) : NBREFSTRING(L, domain);
  STRING_LIST U, LU, LV, LW, LX;
  // Entries of U are read from index 1 to NBVAR, as literal_from writes them.
  list_resize(U, NBVAR);
  // NBSOL restarts at zero so that the count after this run can be compared with the one SOLVE
  // left.
  NBSOL = 0;
  literal_from(1, nn, E, L, OPTION, U, LU, LV, LW, LX);
}

TEST_F(Formula, SearchAgreesWithTheLiteralRendering) {
  struct Row {
    const char* name;
    std::string presentation, code;
    char option;
    int32_t length;
  };
  const Row rows[] = {
      {"commuting pairs in the monoid", kBraids3, "20", 'M', 3},
      {"braid pairs of each length", kBraids3, "21", 'M', 3},
      {"commuting pairs in the group", kBraids3, "20", 'G', 2},
      {"braid pairs in the group, same length", kBraids3, "21", 'G', 1},
      {"negation and a parameter", kRightAngled, "X \\not\\diveL Y, Y \\comR Xc", 'M', 2},
      {"three variables, distinct only", kRightAngled, "XY = YX, Z \\divL XY $D", 'M', 2},
      {"three variables in the group", kRightAngled, "XYZ = ZYX $I", 'G', 1},
      {"four variables", kBraids3, "XY = ZU", 'M', 1},
      {"an atomic formula of the last variable first", kBraids3, "XY = Z, Y \\not\\diveL X", 'M',
       2},
      {"an atomic formula without variable", kRightAngled, "ab = ba, X \\divR Xb", 'G', 1},
      {"length 0: the empty word alone", kBraids3, "X = X", 'G', 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    install_homogeneous(row.presentation);
    STRING_LIST E;
    parse(row.code, E);
    ASSERT_GT(NBEQ, 0);
    // Equal-length searches only cover words of exactly length L, so every length from 1 up is run
    // and compared; otherwise one run at row.length covers all shorter words. For "21" on kBraids3
    // in the monoid, L takes the values 1, 2 and 3.
    const int32_t first = EQUALLENGTHOPTION ? 1 : row.length;
    int32_t total = 0;
    for (int32_t L = first; L <= row.length; ++L) {
      SCOPED_TRACE(L);
      // Both searches print into separate captures, and the printed lines and solution counts must
      // be identical for each L.
      testing::internal::CaptureStdout();
      SOLVE(E, L, row.option);
      flush_output();
      const std::string searched = testing::internal::GetCapturedStdout();
      const int32_t found = NBSOL;
      testing::internal::CaptureStdout();
      literal_solve(E, L, row.option);
      flush_output();
      EXPECT_EQ(searched, testing::internal::GetCapturedStdout());
      EXPECT_EQ(found, NBSOL);
      total += found;
    }
    EXPECT_GT(total, 0);  // the comparison was not between empty outputs
  }
}

TEST_F(Formula, SearchesBeyondThirtyTwoBitIndicesAreRefused) {
  install_homogeneous(kBraids3);
  STRING_LIST E;
  parse("X = X", E);
  // At length 40 the number of words already exceeds 32-bit indices, and at the largest int32
  // length the count overflows as well; each refusal prints the message, sets
  // formula_search_stopped and finds nothing.
  for (const int32_t L : {40, std::numeric_limits<int32_t>::max()}) {
    SCOPED_TRACE(L);
    testing::internal::CaptureStdout();
    SOLVE(E, L, 'M');
    flush_output();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "There are too many words of length at most " + INTTOSTR(L) +
                  " to list them: nothing is searched.\n");
    EXPECT_TRUE(formula_search_stopped);
    EXPECT_EQ(NBSOL, 0);
  }
  install_homogeneous("a=a,");  // one letter: the last index is L + 1
  testing::internal::CaptureStdout();
  // With one letter few words exist per length, so at the largest length only the index L + 1
  // going past int32 can cause the refusal.
  SOLVE(E, std::numeric_limits<int32_t>::max(), 'M');
  flush_output();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("too many words"), std::string::npos);
}

TEST_F(Formula, FullSolutionListStopsTheSearch) {
  // Every candidate is a power of a, and none equals b, so each one is a new solution.
  install_homogeneous("a=a,");  // the powers of a are pairwise distinct
  STRING_LIST E;
  parse("X \\not= b", E);
  testing::internal::CaptureStdout();
  // A length of MAXLIST + 10 offers more candidates than the list holds, so the full list, not the
  // length, ends the search.
  SOLVE(E, MAXLIST + 10, 'M');
  flush_output();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(NBSOL, MAXLIST);
  EXPECT_TRUE(formula_search_stopped);
  // The number in the message equals MAXLIST, which the count check above requires as well; the
  // message must be the last text the search prints.
  const std::string last = "The list of solutions is full (5000 entries): the search stops here.\n";
  ASSERT_GE(out.size(), last.size());
  EXPECT_EQ(out.substr(out.size() - last.size()), last);
}

}  // namespace
}  // namespace vorn
