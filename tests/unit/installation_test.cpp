// Installation of relation lists into the complement tables.
#include <gtest/gtest.h>

#include <string>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

// Every test here begins from the startup state, so the global tables, flags and log that one
// installation sets do not carry over into the next test.
class Installation : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
};

// Installs CODE as the dialogue does (THEREL set first) and returns what was written.
std::string install_reporting(const std::string& code, const std::string& option) {
  // THEREL is set before installing because the tests check it afterwards: a stopped installation
  // leaves it as set here, and a successful one rewrites it in normal form.
  THEREL = code;
  // Capture has to start before the call, and GetCapturedStdout both ends it and returns
  // everything printed in between.
  testing::internal::CaptureStdout();
  INSTALLPRESENTATION(code, option);
  return testing::internal::GetCapturedStdout();
}

// Builds the expected opening of a verbose installation. Generators are listed alphabetically and
// comma-separated, including letters taken from a relation name ("a \\le b" gives a,b,e,l).
// Relations are joined by ", ".
std::string header(const std::string& gens, const std::string& rels) {
  return "\n" + std::string(80, '=') + "\nInstalling the presentation\n      (" + gens + " | " +
         rels + ");\nChecking complemented: ";
}

TEST_F(Installation, StoppedInstallationsReportAndLogTheirCode) {
  struct Row {
    const char* name;
    std::string code, output, log;
    bool right;
  };
  // The log code tells which step stopped. "RC; " means the right check refused. "LC;" means the
  // right check passed and the left one refused, which is why only those rows expect
  // RIGHTCOMPLEMENTED. "S;" means the list did not parse.
  const Row rows[] = {
      {"same pair twice", "ab=ba,ab=ba",
       header("a,b", "ab=ba, ab=ba") + "aborted: two relations a... = b... .\n", "RC; ", false},
      {"same first letter", "ab=ac", header("a,b,c", "ab=ac") + "aborted: relation a... = a... .\n",
       "RC; ", false},
      {"no comma makes one relation, refused on the left", "ab=ba bc=cb",
       header("a,b,c", "ab=ba bc=cb") + "done on the right; aborted: relation b = ...b.\n", "LC;",
       true},
      {"two relations with the same last letters", "ab=ba,cb=da",
       header("a,b,c,d", "ab=ba, cb=da") +
           "done on the right; aborted: two relations ...a = ...b.\n",
       "LC;", true},
      {"empty right side", "ab=", header("a,b", "ab=") + "aborted: not typed correctly.\n", "S;",
       false},
      {"empty left side", "=ab", header("a,b", "=ab") + "aborted: not typed correctly.\n", "S;",
       false},
      {"no relation name", "ab<ba", header("a,b", "ab<ba") + "aborted: not typed correctly.\n",
       "S;", false},
      {"other relation name", "a \\le b",
       header("a,b,e,l", "a \\le b") + "aborted: not typed correctly.\n", "S;", false},
      {"no letter", ",", header("", "") + "aborted: not typed correctly.\n", "S;", false},
      {"empty list", "", header("", "") + "aborted: not typed correctly.\n", "S;", false},
      {"inverse letter in a side", "aB=ba",
       header("a,b", "aB=ba") + "aborted: not typed correctly.\n", "S;", false},
      {"bad second relation", "ab=ba,c",
       header("a,b,c", "ab=ba, c") + "aborted: not typed correctly.\n", "S;", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // "PGW" contains W, so the report is printed and can be compared in full.
    EXPECT_EQ(install_reporting(row.code, "PGW"), row.output);
    EXPECT_EQ(INSTALLLOG, row.log);
    EXPECT_EQ(RIGHTCOMPLEMENTED, row.right);
    // In no stopped row does the installation reach the left or full complemented state.
    EXPECT_FALSE(LEFTCOMPLEMENTED);
    EXPECT_FALSE(COMPLEMENTED);
    EXPECT_EQ(THEREL, row.code);  // left as the caller set it
  }
}

TEST_F(Installation, StoppedInstallationKeepsTheNewAlphabetAndForgetsTheChecks) {
  // ARTINREL also sets THEREL, which the next line installs. The flags set by hand afterwards must
  // then be cleared by the failing installation.
  ARTINREL("A333");
  INSTALLPRESENTATION(THEREL, "-");
  ARTINALLEXP3 = true;
  NOETHERIAN = true;
  GCDMONOID = true;
  INSTALLPRESENTATION("ab=ba,ab=ba", "-");
  EXPECT_EQ(THEGEN, "ab");
  EXPECT_EQ(NBGEN, 2);
  EXPECT_EQ(THESYMGEN, "abAB");
  // The first relation ab=ba is entered before the duplicate stops the run. The letter c is not a
  // generator, so its entries hold "$".
  EXPECT_EQ(COMP['a']['b'], "b");  // filled up to the relation that failed
  EXPECT_EQ(COMP['a']['c'], "$");
  EXPECT_FALSE(ARTIN);
  EXPECT_FALSE(ARTINALLEXP3);
  EXPECT_FALSE(HOMOGENEOUS);
  EXPECT_FALSE(NOETHERIAN);
  EXPECT_FALSE(GCDMONOID);
}

// A successful verbose run starts with the header and both checks, and ends with the success line
// and the rule. It leaves the log empty and THEREL with a trailing comma.
TEST_F(Installation, SuccessfulInstallationWritesTheComplementLine) {
  const std::string out = install_reporting("ab=ba", "PGW");
  const std::string start = header("a,b", "ab=ba") + "done on the right; done on the left; \n";
  EXPECT_EQ(out.substr(0, start.size()), start);
  const std::string end = "Installation successfully completed.\n" + std::string(80, '=') + "\n\n";
  EXPECT_NE(out.find(end), std::string::npos);
  EXPECT_EQ(INSTALLLOG, "");
  EXPECT_TRUE(COMPLEMENTED);
  EXPECT_EQ(THEREL, "ab=ba,");
  // Any option string without "W" is quiet.
  EXPECT_EQ(install_reporting("ab=ba", "w"), "");
  EXPECT_EQ(install_reporting("ab=ba", "-"), "");
  // A stopped installation is quiet without W but still records its log code.
  EXPECT_EQ(install_reporting("ab=ac", "PG"), "");
  EXPECT_EQ(INSTALLLOG, "RC; ");
}

TEST_F(Installation, NormalFormsOfTheRelationList) {
  struct Row {
    const char* name;
    std::string code, gens, rel;
  };
  // Relations are sorted, blanks dropped, and each is written with the smaller first letter on the
  // left. Declarations such as a=a add a letter but no relation.
  const Row rows[] = {
      {"4-strand braids", "aba=bab, bcb=cbc, ac=ca", "abc", "aba=bab,ac=ca,bcb=cbc,"},
      {"trailing comma", "ab=ba,", "ab", "ab=ba,"},
      {"no trailing comma", "ab=ba", "ab", "ab=ba,"},
      {"declarations only", "a=a,b=b", "ab", ""},
      {"blanks between letters", "a b a = b a b", "ab", "aba=bab,"},
      {"relation written backwards", "ba=ab", "ab", "ab=ba,"},
      {"artin code", "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,", "abc", "aba=bab,aca=cac,bcb=cbc,"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    INSTALLPRESENTATION(row.code, "-");
    EXPECT_EQ(INSTALLLOG, "");
    EXPECT_EQ(THEGEN, row.gens);
    EXPECT_EQ(THEREL, row.rel);
  }
}

TEST_F(Installation, TablesOfTheBraidRelation) {
  INSTALLPRESENTATION("aba=bab", "-");
  EXPECT_EQ(THEGEN, "ab");
  EXPECT_EQ(FIRSTGEN, 'a');
  EXPECT_EQ(LASTGEN, 'b');
  // aba=bab reads as a·ba = b·ab on the right, so the complement of a by b is ba, and that of b by
  // a is ab.
  EXPECT_EQ(COMP['a']['b'], "ba");
  EXPECT_EQ(COMP['b']['a'], "ab");
  EXPECT_EQ(COMPTILDE['b']['a'], "ab");
  EXPECT_EQ(COMPTILDE['a']['b'], "ba");
  // A letter against itself has an empty complement.
  EXPECT_EQ(COMP['a']['a'], "");
  EXPECT_EQ(COMPTILDE['b']['b'], "");

  // ac=ca gives one-letter complements c and a.
  INSTALLPRESENTATION("aba=bab, bcb=cbc, ac=ca", "-");
  EXPECT_EQ(THESYMGEN, "abcABC");
  EXPECT_EQ(COMP['a']['c'], "c");
  EXPECT_EQ(COMP['c']['a'], "a");

  // When two generators have no relation, the pair holds "$" in both tables.
  INSTALLPRESENTATION("a=a,b=b", "-");
  for (const auto* table : {&COMP, &COMPTILDE}) {
    EXPECT_EQ((*table)['a']['b'], "$");
    EXPECT_EQ((*table)['b']['a'], "$");
  }
}

TEST_F(Installation, LettersOutsideTheAlphabetMakeReversingFail) {
  INSTALLPRESENTATION("aba=bab, bcb=cbc, ac=ca", "-");
  INSTALLPRESENTATION("ab=ba", "-");
  // Every entry whose indices are not both generators is undefined, even
  // those an earlier presentation had filled.
  EXPECT_EQ(COMP['a']['c'], "$");
  EXPECT_EQ(COMP['c']['c'], "$");
  EXPECT_EQ(COMPTILDE['c']['b'], "$");
  EXPECT_EQ(COMP['$']['a'], "$");
  std::string u, v;
  // Reversing through a foreign letter fails: REVCONC becomes '$' and the output is "$".
  RIGHTREV("Ac", u, v);
  EXPECT_EQ(REVCONC, '$');
  EXPECT_EQ(u, "$");
  LEFTREV("cC", u, v);
  EXPECT_EQ(REVCONC, '$');
  EXPECT_FALSE(EQUIV("ac", "ca"));
  // c is not a generator, so even c against itself is not found equivalent.
  EXPECT_FALSE(EQUIV("c", "c"));
  EXPECT_TRUE(EQUIV("ab", "ba"));
  EXPECT_EQ(RIGHTLCM("a", "c"), "$");
  EXPECT_FALSE(LEFTDIV("c", "cab"));
}

TEST_F(Installation, TrialInstallationRestoresThePreviousPresentation) {
  INSTALLPRESENTATION("aba=bab, bcb=cbc, ac=ca", "-");
  NOETHERIAN = true;  // as if the user had claimed it
  bool ok = true;
  testing::internal::CaptureStdout();
  // aa=aa fails silently. The trial then restores the previous relation list, tables and the
  // claimed NOETHERIAN flag, and writes nothing to the log.
  TRYPRESENTATION("aa=aa,", ok);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(ok);
  EXPECT_EQ(INSTALLLOG, "");
  EXPECT_EQ(THEREL, "aba=bab,ac=ca,bcb=cbc,");
  EXPECT_EQ(THEGEN, "abc");
  EXPECT_EQ(COMP['a']['b'], "ba");
  EXPECT_TRUE(NOETHERIAN);

  // A trial that succeeds keeps the new presentation.
  TRYPRESENTATION("ab=ba", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(THEREL, "ab=ba,");
}

TEST_F(Installation, CoxeterCodes) {
  // PROD alternates its two letters for n letters in all, so 0 or a negative n gives the empty
  // word.
  EXPECT_EQ(PROD('a', 'b', 3), "aba");
  EXPECT_EQ(PROD('b', 'a', 4), "baba");
  EXPECT_EQ(PROD('a', 'b', 0), "");
  EXPECT_EQ(PROD('a', 'b', -2), "");
  // After the leading A, each digit gives the exponent for the pairs ab, ac, bc in turn: 3 gives a
  // braid relation, 2 commutation and $ no relation.
  EXPECT_EQ(ARTINREL("A333"), "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,");
  EXPECT_EQ(THEREL, "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,");
  EXPECT_EQ(THEGEN, "abc");
  EXPECT_TRUE(ARTIN);
  EXPECT_TRUE(HOMOGENEOUS);
  EXPECT_EQ(ARTINREL("A323"), "a=a,b=b,c=c,aba=bab,ac=ca,bcb=cbc,");
  EXPECT_EQ(ARTINREL("A22$"), "a=a,b=b,c=c,ab=ba,ac=ca,");
  // Six digits need four generators; likewise two digits in "A33" already need a third letter.
  EXPECT_EQ(ARTINREL("A333333").substr(0, 16), "a=a,b=b,c=c,d=d,");
  EXPECT_EQ(NBGEN, 4);
  EXPECT_EQ(ARTINREL("A"), "a=a,");
  // A code too short for its alphabet leaves the missing pairs free.
  EXPECT_EQ(ARTINREL("A33"), "a=a,b=b,c=c,aba=bab,aca=cac,");

  // Fills the tables of named presentations and leaves entry 9 as the current relation list.
  SETRECORDEDPRES();
  EXPECT_EQ(RECORDEDPRES[1], "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,");
  EXPECT_EQ(RECORDEDNAME[0], "Artin-Tits of type M4 (\"mechant\")");
  EXPECT_EQ(RECORDEDNAME[9], "right-angled a-b-c");
  EXPECT_EQ(RECORDEDPRES[7], "");
  EXPECT_EQ(THEREL, RECORDEDPRES[9]);
}

TEST(AtomicFormula, SplitsTermsAndRelationName) {
  struct Row {
    const char* name;
    std::string in, tl, rel, tr;
  };
  const Row rows[] = {
      {"relation", "aba=bab", "aba", "=", "bab"},
      {"second equal sign skipped", "ab=babc=cb", "ab", "=", "babccb"},
      {"named relation", "X \\not= UaZ", "X", "\\not=", "UaZ"},
      {"no name", "abba", "abba", "", ""},
      {"empty side", "ab=", "ab", "=", ""},
      {"other characters skipped", "a;b=(c)", "ab", "=", "c"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Outputs are preset to "x" to show that every one is overwritten, even when it comes out
    // empty.
    std::string tl = "x", rel = "x", tr = "x";
    // Characters that are not letters are skipped, a relation name may be a backslash command, and
    // any later '=' is dropped.
    PARSEATOMICFORMULA(row.in, tl, rel, tr);
    EXPECT_EQ(tl, row.tl);
    EXPECT_EQ(rel, row.rel);
    EXPECT_EQ(tr, row.tr);
  }
}

}  // namespace
}  // namespace vorn
