// Reducing one multifraction: the reversing report, the reduction report,
// strategy steps, cross-confluence and the whole dialogue of menu entry "O".
#include <gtest/gtest.h>

#include <filesystem>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "fixture.hpp"
#include "fractions/fractions.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "graphs/graphs.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

const std::string kRule = std::string(80, '=') + "\n";
// The line after a result that an escaped reversing may have made wrong.
const std::string kEscapeWarning =
    "Warning: a reversing stopped at the escape limits; this result may be wrong (raise the "
    "limits with menu entry r).\n";

// Fixture for each test here; feeding an empty console makes any prompt the test did not answer
// read end of input, which WholeDialogue relies on for its first call.
class OneFrac : public testing::Test {
 protected:
  void SetUp() override {
    start_from_startup_state();
    feed_console("");
  }
};

// True when TEXT ends with END; the size test runs first so that TEXT.size() - END.size() cannot
// wrap around as an unsigned value, e.g. ends_with("ab", "abc") returns false without calling
// compare.
bool ends_with(const std::string& TEXT, const std::string& END) {
  return TEXT.size() >= END.size() && TEXT.compare(TEXT.size() - END.size(), END.size(), END) == 0;
}

TEST_F(OneFrac, StrategyFromLetters) {
  struct Row {
    std::string answer, strat;
  };
  // From the rows, THESTRAT starts from "LMba" and lets R, A, t, z replace the first to fourth
  // letters whatever their order, ignoring other characters: "ztAR" gives "RAtz", "rat" only
  // changes the third letter to give "LMta", and "hello" keeps the default.
  const Row rows[] = {
      {"", "LMba"},      {"RAtz", "RAtz"}, {"ztAR", "RAtz"},  {"t", "LMta"},
      {"hello", "LMba"}, {"rat", "LMta"},  {"x z A", "LAbz"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answer);
    EXPECT_EQ(THESTRAT(row.answer), row.strat);
  }
}

TEST_F(OneFrac, ReversingReport) {
  // Heading printed while the 2-Ore condition is not known; the final check with the flags set
  // expects the "must succeed" heading instead.
  const std::string may = "Reversing (may fail, since the 2-Ore condition is not known to hold):\n";
  struct Row {
    const char* name;
    std::string relations;
    int32_t maxnbrev;
    std::string frac;
    std::string lines;
  };
  // The relations a=a, b=b give no complement for two distinct letters, so reversing fails. A
  // maxnbrev of 0 makes every reversing stop at once at the escape limit, and those rows end with
  // kEscapeWarning. With only aba=bab the right escape is reported as certain non-termination,
  // while with three relations it is only "seems to".
  const Row rows[] = {
      {"no complement on the left", "a=a, b=b", 1000, "a/b",
       "    A right-reverses to A' = a/b in 0 steps. \n"
       "    Left-reversing from A' fails; no symmetric normal form.\n"
       "    Left-reversing from A fails.\n"},
      {"no complement on the right", "a=a, b=b", 1000, "/a/b",
       "    Right-reversing from A fails; no symmetric normal form.\n"
       "    A left-reverses to A\" = /a/b in 0 steps. \n"
       "    Right-reversing from A\" fails.\n"},
      {"escape on the right", "aba=bab, bcb=cbc, ac=ca", 0, "/a/b",
       "    Right-reversing from A seems to not terminate; probably no symmetric normal form.\n"
       "    A left-reverses to A\" = /a/b in 0 steps. \n"
       "    Right-reversing from A\" fails.\n" +
           kEscapeWarning},
      {"escape on the left", "aba=bab, bcb=cbc, ac=ca", 0, "a/b",
       "    A right-reverses to A' = a/b in 0 steps. \n"
       "    Left-reversing from A' seems to not terminate; probably no symmetric normal form.\n"
       "\t\t\t\tLeft-reversing from w seems to not terminate.\n" +
           kEscapeWarning},
      {"escape, all exponents 3, right", "aba=bab", 0, "/a/b",
       "    Right-reversing from A does not terminate; no symmetric normal form.\n"
       "    A left-reverses to A\" = /a/b in 0 steps. \n"
       "    Right-reversing from A\" fails.\n" +
           kEscapeWarning},
      {"escape, all exponents 3, left", "aba=bab", 0, "a/b",
       "    A right-reverses to A' = a/b in 0 steps. \n"
       "    Left-reversing from A' seems to not terminate; probably no symmetric normal form.\n"
       "    Left-reversing from A does not terminate.\n" +
           kEscapeWarning},
      {"refusal in A2tilde", "aba=bab, bcb=cbc, aca=cac", 1000, "ab/bc/cb",
       "    A right-reverses to A' = abb/c in 3 steps. \n"
       "    Left-reversing from A' fails; no symmetric normal form.\n"
       "    Left-reversing from A fails.\n"},
      {"both complete", "aba=bab", 1000, "ab/a",
       "    A right-reverses to A' = ab/a in 0 steps. \n"
       "    A' left-reverses to /b/ab in 2 steps.\n"
       "    A left-reverses to A\" = /b/ab in 2 steps. \n"
       "    A\" right-reverses to ab/a in 2 steps.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The "-" option installs the relations without simple elements, so no row reaches the
    // symmetric normal form.
    INSTALLPRESENTATION(row.relations, "-");
    MAXNBREV = row.maxnbrev;
    // The expected text is the heading, the row's lines and one closing blank line.
    EXPECT_EQ(captured([&] { DISPLAYREVERSING(LIST(row.frac)); }), may + row.lines + "\n");
    // Restored inside the loop so that a zero limit from one row does not carry into the next row
    // or the checks after the loop.
    MAXNBREV = 1000;
  }
  // With the right simple elements installed the symmetric normal form
  // follows, and known 2-Ore conditions change the heading.
  INSTALLPRESENTATION("aba=bab, bcb=cbc, ac=ca", "PG");
  ASSERT_TRUE(has_option(GARINSTALLED, 'R'));
  // The flags are set by hand rather than computed, which is enough to switch the heading.
  ISRIGHT2ORE = ISLEFT2ORE = true;
  const std::string out = captured([] { DISPLAYREVERSING(LIST("ab/ba")); });
  // rfind with start position 0 can only match at the front, so this checks that the output begins
  // with the heading.
  EXPECT_EQ(out.rfind("Reversing (must succeed, since the 2-Ore condition holds):\n", 0), 0u);
  // The expected normal form comes from SYMNF on a word, computed apart from the report.
  EXPECT_NE(out.find("    The symmetric greedy normal form is " + SYMNF("abAB") + ".\n\n"),
            std::string::npos);
}

// Heading while the 3-Ore condition is not known; the 15 seconds match the duration that
// ReductionReport passes to DISPLAYREDUCTION.
const std::string kNeedNot =
    "Reduction (need not converge, since the 3-Ore condition is not known):\n"
    "Trying to find all reducts for 15 seconds;\n";

TEST_F(OneFrac, ReductionReport) {
  INSTALLPRESENTATION(ARTINREL("A333"), "-");
  struct Row {
    const char* name;
    std::string frac;
    int32_t vertices, edges;
    char outcome;
    std::string lines;
  };
  // The outcome is the code DISPLAYREDUCTION leaves in ALLREDUCTSCONC. In these rows 'A' is a
  // complete list, 'a' a complete list whose edge list overflowed, 'M' only the sublist of maximal
  // steps, and '?' an unfinished enumeration. The vertex limits 20 and 5 are what push the same
  // multifraction into 'M' and '?'.
  const Row rows[] = {
      {"complete, two irreducible", "/b/cac/cb", 5000, 5000, 'A',
       "The multifraction A admits 3 reducts; among them, 2 are irreducible, namely\n"
       "    ab/ba/ca/cb, \n"
       "    cb/bc/ac/cb. \n"
       "Using tame reductions, one reaches\n"
       "    redTame(A) = /b/cac/cb. \n"
       "Using divisions, one reaches\n"
       "    ∂A = /b/cac/cb. \n"},
      {"complete, edges overflowed", "ab/ba/ab/ba", 5000, 10, 'a',
       "The multifraction A admits 10 reducts; all reduction sequences converge to\n"
       "    abb/baa//. \n"
       "Using tame reductions, one reaches\n"
       "    redTame(A) = abb/baa//. \n"
       "Using divisions, one reaches\n"
       "    ∂A = ab/ba/ab/ba. \n"},
      {"maximal steps only", "aba/bab/cac/aca", 20, 5000, 'M',
       "The complete list of reducts of A could not be determined (too large);\n"
       "The sublist corresponding to maximal reduction steps has 9 elements; \n"
       "all reduction sequences in this sublist converge to\n"
       "    /// \n"
       "(but it may be that some irreducible reducts are missed).\n"
       "Using tame reductions, one reaches\n"
       "    redTame(A) = ///. \n"
       "Using divisions, one reaches\n"
       "    ∂A = ///. \n"},
      {"not completed", "aba/bab/cac/aca", 5, 5000, '?',
       "The complete list of reducts of A could not be determined (too large),\n"
       "hence no list of the irreducible reducts of A; one such irreducible reduct is \n"
       "    ///\n"
       "but there may be others. \n"
       "Using tame reductions, one reaches\n"
       "    redTame(A) = ///. \n"
       "Using divisions, one reaches\n"
       "    ∂A = ///. \n"},
  };
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "vorn_onefrac";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The directory is cleared and remade for each row so that the exists check below sees only
    // the file written by this row.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SAVEOPTION = true;
    // The trailing slash is needed because the file name is appended directly to ACCESSPATH.
    ACCESSPATH = dir.string() + "/";
    MAXNBVERTICES = row.vertices;
    MAXNBEDGES = row.edges;
    const std::string file = ACCESSPATH + "LeftReducts.dot";
    // Only 'A' and 'M' write the graph and only 'a' and 'm' report an overflowed edge list; '?'
    // adds no line. For the second row, with edges 10, the line ends "(more than 10 edges)".
    const bool written = row.outcome == 'A' || row.outcome == 'M';
    const bool overflowed = row.outcome == 'a' || row.outcome == 'm';
    const std::string saved =
        written      ? "The graph of left-reducts of A is saved as \"" + file + "\". \n"
        : overflowed ? "The graph \"" + file +
                           "\" is not written, because its edge list overflowed (more than " +
                           std::to_string(row.edges) + " edges).\n"
                     : "";
    // The saved (or not saved) line comes right after the list of irreducible reducts.
    std::string expected = row.lines;
    // Every row contains "Using tame", so find never returns npos here.
    expected.insert(expected.find("Using tame"), saved);
    EXPECT_EQ(captured([&] { DISPLAYREDUCTION(LIST(row.frac), 15); }), kNeedNot + expected + "\n");
    EXPECT_EQ(ALLREDUCTSCONC, row.outcome);
    // The duration passed in is recorded in MAXDURATION[3].
    EXPECT_EQ(MAXDURATION[3], 15);
    EXPECT_EQ(std::filesystem::exists(file), written);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(OneFrac, ConvergentReductionListsNothing) {
  INSTALLPRESENTATION("aba=bab, bcb=cbc, ac=ca", "-");
  // With the 3-Ore condition set on both sides, DISPLAYREDUCTION reports red(A) directly instead
  // of enumerating reducts, and the expected text is built from REDTAME and DERDIV.
  ISLEFT3ORE = ISRIGHT3ORE = true;
  // Preset so that the check at the end can show that the call replaced it.
  ALLREDUCTSCONC = 'A';  // from an earlier enumeration
  const STRING_LIST A = LIST("ab/ba/c");
  EXPECT_EQ(captured([&] { DISPLAYREDUCTION(A, 15); }),
            "Reduction (must converge, since the 3-Ore condition holds):\n"
            "All reduction sequences converge to\n"
            "    red(A) = " +
                FRAC(REDTAME(A)) +
                "\n"
                "Using divisions, one reaches\n"
                "    ∂A = " +
                FRAC(DERDIV(A)) + "\n\n");
  // No enumeration ran, so the cross-confluence question will not be asked.
  EXPECT_NE(ALLREDUCTSCONC, 'A');
}

TEST_F(OneFrac, CrossConfluence) {
  INSTALLPRESENTATION(ARTINREL("A333"), "-");
  // Three left reducts and one right reduct with uniform cross-confluence; the time limit passed
  // is again stored in MAXDURATION[3], as checked below.
  EXPECT_EQ(captured([] { DISPLAYCROSSCONF(LIST("/b/cac/cb"), "W", 30.0); }),
            "Cross-confluence for /b/cac/cb: \n"
            "There are 3 left and 1 right reducts; uniform cross-confluence holds, with \n"
            "    nabla(A) = /b/cac/cb.\n");
  EXPECT_EQ(MAXDURATION[3], 30.0);
  // With only 5 vertices allowed the enumeration cannot finish, as in the '?' row of
  // ReductionReport, and the report ends with "Aborted".
  MAXNBVERTICES = 5;
  EXPECT_EQ(captured([] { DISPLAYCROSSCONF(LIST("aba/bab/cac/aca"), "w", 30.0); }),
            "Cross-confluence: \n"
            "Aborted; cross-confluence remains open.\n");
}

TEST_F(OneFrac, StrategyDialogue) {
  INSTALLPRESENTATION(ARTINREL("A333"), "-");
  // The answers give three passes: the default strategy, then "RAtz", then an empty answer for the
  // default again; the final N ends the dialogue.
  feed_console("Y\nRAtz\nY\n\nN\n");
  const std::string out = captured([] { DISPLAYREDSTEPS(LIST("ab/bc/cb")); });
  const std::string choose =
      "Try another strategy? (Y/N)\n"
      "    > Choose a strategy: default (= empty) is "
      "\"left/maximal/bottom-up/alphabetical\"; \n"
      "add \"R\" for \"right\", \"A\" for \"atomic\", \"t\" for \"top-down\", \"z\" for "
      "\"antialpha\":\n"
      "    > ";
  EXPECT_EQ(out.rfind("Successive steps according to a prescribed reduction strategy: \n", 0), 0u);
  const size_t first = out.find("The strategy \"left/maximal/bottom-up/alphabetical\"");
  const size_t second = out.find("The strategy \"right/atomic/top-down/antialphabetical\"");
  // Searched from the second pass onward, so this finds the third pass rather than the first.
  const size_t third = out.find("The strategy \"left/maximal/bottom-up/alphabetical\"", second);
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(third, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_NE(out.find(choose, first), std::string::npos);
  // The last prompt is answered by N, which leaves only a newline after "    > ".
  EXPECT_TRUE(ends_with(out, "\nTry another strategy? (Y/N)\n    > \n"));
  // Each pass prints the summary, then the detail.
  EXPECT_LT(out.find("Detail of the steps:", second), third);
}

TEST_F(OneFrac, WholeDialogue) {
  INSTALLPRESENTATION(ARTINREL("A333"), "-");
  // End of input at the first prompt ends the dialogue at once.
  std::string out = captured([] { TREATONEFRAC(); });
  EXPECT_EQ(out.find("We start with"), std::string::npos);
  EXPECT_EQ(out.rfind(kRule, 0), 0u);
  // The cross-confluence question follows a complete list of reducts.
  feed_console("ab/bc/cb\nN\nY\n");
  out = captured([] { TREATONEFRAC(); });
  EXPECT_NE(out.find("We start with \n    A = ab/bc/cb, length 6 depth 3.\n\nReversing "),
            std::string::npos);
  EXPECT_NE(out.find("Investigate cross-confluence? (Y/N)\n    > Cross-confluence: \n"),
            std::string::npos);
  // Each call ends with kRule, and the empty-input call above also starts with it.
  EXPECT_TRUE(ends_with(out, "\n" + kRule));
  // Not after an incomplete one.
  MAXNBVERTICES = 5;
  feed_console("aba/bab/cac/aca\nN\nY\n");
  out = captured([] { TREATONEFRAC(); });
  EXPECT_EQ(out.find("Investigate"), std::string::npos);
  EXPECT_TRUE(ends_with(out, "Try another strategy? (Y/N)\n    > \n" + kRule));
}

TEST_F(OneFrac, RandomDrawsThatGiveUp) {
  // No relation lets a trivial pair survive free reduction.
  INSTALLPRESENTATION("a=a, b=b", "-");
  // The answer leads to a random drawing, which gives up because every draw fails under these
  // relations.
  feed_console("6$\n");
  const std::string out = captured([] { TREATONEFRAC(); });
  const std::string tail =
      "    > The random drawing gave up after 100 unsuccessful draws; no multifraction was "
      "drawn.\n" +
      kRule;
  EXPECT_TRUE(ends_with(out, tail));
  // report_computation_cuts is expected to clear each flag it reports, as CutsAreReportedOnce also
  // checks.
  EXPECT_FALSE(random_draws_exhausted);  // reported and cleared
}

TEST_F(OneFrac, CutsAreReportedOnce) {
  // The four flags give the four lines in the fixed order below; the second call prints nothing
  // because the first one cleared them.
  random_size_cut = random_draws_exhausted = list_overflow = reducer_search_cut = true;
  EXPECT_EQ(captured([] { report_computation_cuts(); }),
            "The length or depth asked for was brought within 0 to 100000 letters and 1 to 5000 "
            "entries.\n"
            "The random drawing gave up after 100 unsuccessful draws; no multifraction was "
            "drawn.\n"
            "A list reached its capacity of 5000 entries; the results above may be "
            "incomplete.\n"
            "A search for maximal reducers stopped at its bound of 20000 tests; some reducers may "
            "be missed.\n");
  EXPECT_EQ(captured([] { report_computation_cuts(); }), "");
}

}  // namespace
}  // namespace vorn
