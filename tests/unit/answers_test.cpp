// Typed answers: every one is understood or refused with one line, and the
// computation then runs on the answer typed again, or not at all. One table
// per kind of prompt: positive words, multifractions, relation lists,
// numbers and the command line; then the warning after an escaped reversing.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "experiments/experiments.hpp"
#include "fixture.hpp"
#include "fractions/fractions.hpp"
#include "global/global.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

// Installed before every test. Installation drops the x=x entries from THEREL, so a kept
// presentation reads "aba=bab,aca=cac,bcb=cbc," as the RelationLists table expects.
const std::string kA2tilde = "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,";
// The exact line expected after any verdict that rests on a reversing stopped at MAXNBREV or
// MAXLENGTHREV; EscapedReversingsAreSaid checks that it directly follows the verdict.
const std::string kEscapeWarning =
    "Warning: a reversing stopped at the escape limits; this result may be wrong (raise the "
    "limits with menu entry r).";
// A high bound of the largest int32_t means no upper bound, so the refusal names only the lower
// one ("of at least 1") instead of a range.
constexpr int32_t kNoHigh = std::numeric_limits<int32_t>::max();

// Each test starts from the start-up state, so the limits are back at 1000, with A2tilde installed
// and THEGEN holding a, b, c.
class Answers : public testing::Test {
 protected:
  // Order matters: the start-up reset would otherwise wipe the installed presentation.
  void SetUp() override {
    start_from_startup_state();
    install(kA2tilde);
  }
  // THEREL is set before installation, as the catalogue test also does. ASSERT_EQ inside a helper
  // only leaves the helper, so a logged problem fails the calling test but does not stop it.
  static void install(const std::string& relations) {
    THEREL = relations;
    INSTALLPRESENTATION(relations, "-");
    ASSERT_EQ(INSTALLLOG, "");
  }
};

// Runs PROCEDURE on the console answers INPUT; returns what it printed.
template <typename Procedure>
std::string run(Procedure procedure, const std::string& INPUT) {
  // The answers must be queued before the procedure reads them. flush_output runs before
  // GetCapturedStdout so that buffered text lands in the capture.
  feed_console(INPUT);
  testing::internal::CaptureStdout();
  procedure();
  flush_output();
  return testing::internal::GetCapturedStdout();
}

// Substring test: true when PART occurs anywhere in TEXT.
bool holds(const std::string& TEXT, const std::string& PART) {
  return TEXT.find(PART) != std::string::npos;
}

// Counts overlapping occurrences, since each search restarts one past the last hit: "aaa" holds
// "aa" twice.
size_t count_of(const std::string& TEXT, const std::string& PART) {
  size_t n = 0;
  for (size_t at = TEXT.find(PART); at != std::string::npos; at = TEXT.find(PART, at + 1)) ++n;
  return n;
}

// positive_word_refusal either returns "" and writes the parsed word, or returns one refusal line
// and leaves the word alone; the dialogues then ask again.
TEST_F(Answers, PositiveWords) {
  // Tail of every refusal here; it names the three generators of the installed A2tilde and spells
  // the identity as "1" alone.
  const std::string generators = "; the generators are a, b, c, and 1 alone is the identity.";
  struct Row {
    const char* name;
    std::string answer;
    std::string refusal;  // "" when understood
    std::string word;
  };
  // A refusal quotes the answer with its outer blanks trimmed (" a-b-x " is quoted as "a-b-x"). It
  // names each offending character once, in order, using "is" or "are" by count. A two-byte UTF-8
  // character is named whole. "1", " 1 " and "" all give the empty word.
  const Row rows[] = {
      {"letter outside the alphabet", "abd",
       "Refused \"abd\": \"d\" is not a generator" + generators, ""},
      {"inverse", "aB", "Refused \"aB\": \"B\" is not a generator" + generators, ""},
      {"several, named once each", " a-b-x ",
       "Refused \"a-b-x\": \"-\", \"x\" are not generators" + generators, ""},
      {"1 inside a word", "a1", "Refused \"a1\": \"1\" is not a generator" + generators, ""},
      {"utf-8 character", "a\xC3\xA9",
       "Refused \"a\xC3\xA9\": \"\xC3\xA9\" is not a generator" + generators, ""},
      {"identity", "1", "", ""},
      {"identity with blanks", " 1 ", "", ""},
      {"blanks and tabs ignored", "a b\tc", "", "abc"},
      {"empty answer", "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // "unchanged" shows that a refusal leaves the word untouched, while an accepted answer
    // overwrites it, even with "" for the identity.
    std::string word = "unchanged";
    EXPECT_EQ(positive_word_refusal(row.answer, THEGEN, word), row.refusal);
    EXPECT_EQ(word, row.refusal.empty() ? row.word : "unchanged");
  }
  // The dialogues ask again and compute on the word typed again.
  std::string out = run(TREATTWOWORDS, "abd\nab\nb a\n");
  // The typed answers are not echoed, so after the refusal the repeated "u = " prompt and the "v =
  // " prompt follow each other on one line.
  EXPECT_TRUE(holds(out, "    u = Refused \"abd\": \"d\" is not a generator" + generators +
                             "\n    u =     v = \n"));
  // The result is computed on "ab" and "ba", the answers typed after the refusal, not on "abd".
  EXPECT_TRUE(holds(out, "    with u = w . ab and v = w . ba.\n"));
  // "x" is refused at the first prompt, and the divisors of 1 are then listed from the second
  // answer.
  out = run(LISTDIVISORS, "x\n1\n");
  EXPECT_TRUE(holds(out, "    > Refused \"x\": \"x\" is not a generator" + generators +
                             "\n    > There are 1 left-divisors, namely 1: 1; \n"));
}

// The specification prompts drop stray characters from a multifraction with one naming line, but
// refuse bad random requests ("l" or "l/n") and ask again.
TEST_F(Answers, Multifractions) {
  // Stray characters are named once each, in order. The inverse note follows only in the rows
  // whose answer holds "^".
  const std::string dropped = "Ignored characters not in the presentation: ";
  const std::string inverse =
      "; an upper-case letter stands for the inverse of its lower-case letter.";
  // Bounds on a random request. The cross prompt uses the same text but with a length starting at
  // 1.
  const std::string sizes =
      "the length must be from 0 to 100000 letters and the depth from 1 to 5000 entries.";
  struct Row {
    const char* name;
    // Each prompt writes the answer it finally accepts into its argument.
    void (*prompt)(std::string&);
    std::string input;
    std::string line;  // the line after the prompt's first answer
    std::string request;
    std::string fraction;  // "" for a random request
  };
  // W keeps a letter answer as typed ("a^-1b"); only THEFRAC drops characters. "a/Bd" gives "a/",
  // "," is dropped so "ab,ba" gives "abba", and "#" splits entries like "/". When input ends after
  // a refused random request, W holds "/".
  const Row rows[] = {
      {"usual inverse notation", ENTERFRACSPECIF, "a^-1b\n", dropped + "^, -, 1" + inverse, "a^-1b",
       "ab"},
      {"comma for a slash", ENTERFRACSPECIF, "ab,ba\n", dropped + ",", "ab,ba", "abba"},
      {"inverse in a multifraction text", ENTERFRACSPECIF, "a/Bd\n", dropped + "B, d", "a/Bd",
       "a/"},
      {"inverse of no generator", ENTERFRACSPECIF, "aD\n", dropped + "D", "aD", "a/"},
      {"nothing dropped", ENTERFRACSPECIF, "a b/c\n", "", "a b/c", "ab/c"},
      {"depth 0", ENTERFRACSPECIF, "12/0\nab/ba\n", "Refused \"12/0\": " + sizes, "ab/ba", "ab/ba"},
      {"no depth after the slash", ENTERFRACSPECIF, "12/\n8/2\n",
       "Refused \"12/\": a random request is \"l\" or \"l/n\" in whole numbers, with \"#\" or "
       "\"$\" if wanted.",
       "8/2", ""},
      {"letters in a length", ENTERFRACSPECIF, "3x\n3\n",
       "Refused \"3x\": a random request is \"l\" or \"l/n\" in whole numbers, with \"#\" or \"$\" "
       "if wanted.",
       "3", ""},
      {"length too large", ENTERFRACSPECIF, "9999999999\n", "Refused \"9999999999\": " + sizes, "/",
       "/"},
      {"unital, cross arm", ENTERUNITALFRACSPECIF, "a#b^#a#b\n", dropped + "^" + inverse,
       "a#b^#a#b", "ab/ab/ab/ab"},
      {"cross of length 0", ENTERCROSSSPECIF, "0/4\n4/4\n",
       "Refused \"0/4\": the length must be from 1 to 100000 letters and the depth from 1 to 5000 "
       "entries.",
       "4/4", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string W;
    // W starts empty for each row, so it holds only what this prompt accepted.
    const std::string out = run([&] { row.prompt(W); }, row.input);
    // The text after the first "    > " marker: the refusal or dropped-characters line, or "" when
    // the first answer was taken silently.
    const std::string after = out.substr(out.find("    > ") + 6);
    if (row.line.empty())
      EXPECT_EQ(after, "");
    else
      EXPECT_EQ(after.substr(0, after.find('\n')), row.line);
    EXPECT_EQ(W, row.request);
    if (!row.fraction.empty()) {
      // Random requests (fraction "") yield a different multifraction each time, so only letter
      // answers are compared.
      EXPECT_EQ(FRAC(THEFRAC(W)), row.fraction);
    }
  }
  // A refused request followed by the end of input runs nothing.
  const std::string out = run(TREATONEFRAC, "12/0\n");
  EXPECT_TRUE(holds(out, "Refused \"12/0\": " + sizes));
  EXPECT_FALSE(holds(out, "We start with"));
}

// ENTERPRESENTATION either refuses a relation list with one line and keeps the installed
// presentation, or installs the new list.
TEST_F(Answers, RelationLists) {
  const std::string refused = "aborted: not typed correctly. ";
  const std::string kept = "; the current presentation is kept.";
  const std::string current = "aba=bab,aca=cac,bcb=cbc,";  // as installation writes it
  struct Row {
    const char* name;
    std::string answer;
    std::string line;  // "" when installed
    std::string relations;
  };
  // Only the first fault is named: the odd characters, or the first relation with two "=", quoted
  // with its inner blanks. An accepted list loses its blanks and keeps its last comma: " ab = ba
  // ,bc=cb," is stored as "ab=ba,bc=cb,".
  const Row rows[] = {
      {"semicolon for a comma", "aba=bab; bcb=cbc",
       refused + "\";\" is not a letter, \"=\", \",\" or a blank" + kept, current},
      {"several strange characters", "ab=ba. b1=1b",
       refused + "\".\", \"1\" are not letters, \"=\", \",\" or a blank" + kept, current},
      {"two equal signs", "aba=bab=aba, ac=ca",
       refused + "\"aba=bab=aba\" has more than one \"=\"" + kept, current},
      {"two equal signs later", "ab=ba , bc = cb = bc",
       refused + "\"bc = cb = bc\" has more than one \"=\"" + kept, current},
      {"blanks and a last comma", " ab = ba ,bc=cb,", "", "ab=ba,bc=cb,"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Reinstalled for each row, so an accepted row cannot change the presentation that the next
    // row's refusal is checked against.
    install(kA2tilde);
    const std::string out = run(ENTERPRESENTATION, row.answer + "\n");
    if (row.line.empty()) {
      EXPECT_TRUE(holds(out, "Installation successfully completed."));
    } else {
      // The surrounding newlines make the refusal a whole line of its own.
      EXPECT_TRUE(holds(out, "\n" + row.line + "\n"));
      // A refused list never reaches installation.
      EXPECT_FALSE(holds(out, "Installing"));
    }
    EXPECT_EQ(THEREL, row.relations);
  }
}

TEST_F(Answers, Numbers) {
  struct Row {
    const char* name;
    std::string answer;
    int32_t low, high;
    bool keep;
    std::string refusal;
    int32_t value;  // when understood
  };
  // A leading number after blanks is read and any following text is ignored (" 2 rays" gives 2).
  // Twenty digits do not fit an int32_t and are refused. With keep, an empty or numberless answer
  // leaves 42, but an out-of-range number is still refused, with the keep hint added.
  const Row rows[] = {
      {"in range", "3", 1, 3, false, "", 3},
      {"number then text", " 2 rays", 1, 3, false, "", 2},
      {"above the range", "7", 1, 3, false, "Refused \"7\": type a whole number from 1 to 3.", 0},
      {"below the range", "-1", 1, 3, false, "Refused \"-1\": type a whole number from 1 to 3.", 0},
      {"no number", "abc", 1, kNoHigh, false, "Refused \"abc\": type a whole number of at least 1.",
       0},
      {"far too many digits", "99999999999999999999", 0, kNoHigh, false,
       "Refused \"99999999999999999999\": type a whole number of at least 0.", 0},
      {"Enter keeps", "", 1, 15388, true, "", 42},
      {"no number keeps", "none", 1, 15388, true, "", 42},
      {"kept value, out of range", "0", 1, 15388, true,
       "Refused \"0\": type a whole number from 1 to 15388, or nothing to keep the current value.",
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // 42 is a marker: the keep rows expect it back untouched.
    int32_t value = 42;
    EXPECT_EQ(integer_refusal(row.answer, row.low, row.high, row.keep, value), row.refusal);
    if (row.refusal.empty()) {
      EXPECT_EQ(value, row.value);
    }
  }
  // real_refusal has no keep mode, so "" is refused. "2.5 s" is read as 2.5, with the text after
  // the number ignored.
  double duration = 5;
  EXPECT_EQ(real_refusal("-0.5", 0, duration), "Refused \"-0.5\": type a number of at least 0.");
  EXPECT_EQ(real_refusal("", 0, duration), "Refused \"\": type a number of at least 0.");
  EXPECT_EQ(real_refusal("2.5 s", 0, duration), "");
  EXPECT_EQ(duration, 2.5);

  // The parameter dialogue: Enter keeps both limits; a refused answer is
  // asked again.
  std::string out = run(RESETPARAMETERS, "\n\n");
  // Two empty answers keep both start-up limits.
  EXPECT_EQ(MAXLENGTHREV, 1000);
  EXPECT_EQ(MAXNBREV, 1000);
  // "0" is refused for the length limit and "20" taken. The number limit ends at 50, so "99999"
  // was not taken for it.
  out = run(RESETPARAMETERS, "0\n20\n99999\n50\n");
  EXPECT_TRUE(holds(out,
                    "Enter the new value: Refused \"0\": type a whole number of at least 1, "
                    "or nothing to keep the current value.\nEnter the new value: The"));
  EXPECT_EQ(MAXLENGTHREV, 20);
  EXPECT_EQ(MAXNBREV, 50);
  // The tests that follow in this body need the start-up limits back.
  MAXLENGTHREV = MAXNBREV = 1000;

  // Counts that cannot be run are refused and nothing runs at the end of
  // input; a duration below 0 is asked again.
  out = run(CONJBALLEXPALL, "-1\n7\n");
  EXPECT_EQ(count_of(out, "type a whole number from 1 to 3."), 2u);
  EXPECT_FALSE(holds(out, "(computing)"));
  EXPECT_FALSE(holds(out, "positively tested"));
  out = run(PROPORTIONMORETHANONEIRRED, "0\n");
  EXPECT_TRUE(holds(out, "Refused \"0\": type a whole number of at least 1."));
  EXPECT_FALSE(holds(out, "%%%"));
  // The formula is accepted, then the length "-1" is refused; input ends before any search.
  out = run([] { SOLVEFORMULA('M'); }, "XY = YX\n-1\n");
  EXPECT_TRUE(holds(out, "Refused \"-1\": type a whole number of at least 0."));
  EXPECT_FALSE(holds(out, "Elements of length"));
  // "-5" and the empty answer are both refused, hence two refusals, and 2 is then stored for entry
  // 1.
  out = run([] { ASKDURATION(1); }, "-5\n\n2\n");
  EXPECT_EQ(count_of(out, "type a number of at least 0."), 2u);
  EXPECT_EQ(MAXDURATION[1], 2.0);
}

// Strategy letters are case-sensitive: "r" is not "R", so it is named with "-" and "x", while "t"
// selects top-down.
TEST_F(Answers, StrategyLetters) {
  const std::string out = run([] { DISPLAYREDSTEPS(LIST("ab/bc/cb")); }, "Y\nr t-x\nN\n");
  EXPECT_TRUE(holds(out,
                    "    > Ignored characters that name no strategy: r, -, x (R right, A "
                    "atomic, t top-down, z antialpha).\n"));
  EXPECT_TRUE(holds(out, "The strategy \"left/maximal/top-down/alphabetical\" gives the steps"));
}

TEST_F(Answers, Formulas) {
  // A parameter that is no generator is refused and the formula asked again.
  std::string out = run([] { SOLVEFORMULA('M'); }, "dX = Xd\naX = Xa\n1\n");
  // The refusal names only the first bad parameter and lists the generators without the identity
  // note; the formula is then asked again.
  EXPECT_TRUE(holds(out,
                    "     > Refused: \"d\" is not a generator; the generators are a, b, c.\n"
                    "     > Search elements until which length?\n"));
  EXPECT_TRUE(holds(out, "Elements of length at most 1:\n1: X = 1, with aX = "));
  // Characters that the terms skip are named.
  out = run([] { SOLVEFORMULA('G'); }, "X^-1 = Y, Y \\not= 1\n0\n");
  EXPECT_TRUE(holds(out, "     > Ignored characters in the terms: ^, -, 1\n\nElements satisfying"));
}

// With only a and b related by aba=bab, the reversing of a^23 against b^23 reaches the 1000 limits
// and wrongly reports no common multiple; at 15388 it finds the lcm.
TEST_F(Answers, EscapedReversingsAreSaid) {
  install("a=a,b=b,aba=bab,");
  const std::string a23(23, 'a');
  const std::string b23(23, 'b');
  std::string out = run(TREATTWOWORDS, a23 + "\n" + b23 + "\n");
  EXPECT_TRUE(holds(out, "The elements u and v have no common right-multiple.\n" + kEscapeWarning));
  // With raised limits the same answer is right and nothing is said.
  MAXNBREV = 15388;
  MAXLENGTHREV = 15388;
  out = run(TREATTWOWORDS, a23 + "\n" + b23 + "\n");
  EXPECT_TRUE(holds(out, "The right-lcm of u and v is w = "));
  EXPECT_FALSE(holds(out, "Warning"));
  // Back to the start-up limits for the comparisons below.
  MAXNBREV = MAXLENGTHREV = 1000;
  // The quotient's reduction escapes: the verdict is followed by the warning.
  const std::string A = "/" + a23 + "/" + b23 + "\n";
  out = run(COMPARETWOFRAC, A + A);
  EXPECT_TRUE(holds(out, "of the group.\n" + kEscapeWarning + "\n"));
  // No escape, no warning.
  out = run(COMPARETWOFRAC, "ab\nab\n");
  EXPECT_FALSE(holds(out, "Warning"));
}

}  // namespace
}  // namespace vorn
