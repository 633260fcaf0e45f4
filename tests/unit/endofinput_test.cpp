// The end of input at any question of any menu letter ends the session: the
// question is not asked again, nothing more is read, the program writes
// "bye." and exits with status 0. Most dialogues stop at the question
// itself; a few finish the report they were writing, as the transcripts
// that end their input there show.
#include <gtest/gtest.h>

#include <string>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "fixture.hpp"
#include "main/mainmenu.hpp"

namespace vorn {
namespace {

const std::string kRule(80, '=');
const std::string kMenuPrompt =
    "  Quit .................................................................. Q \n"
    "     > " +
    kRule + "\n";
const std::string kDurationPrompt =
    "Enter the maximal duration of the experiment in seconds: \n    > ";
const std::string kFormulaPrompt =
    "  XYX = YXY, YZY = ZYZ, XZX = ZXZ (homo from Artin A2t) ... 32\n     > ";
const std::string kInsistPrompt =
    "It seems that the fraction is not trivial; insist (Y/N)?\n    > ";

TEST(EndOfInput, EveryPromptEndsTheSession) {
  struct Row {
    const char* name;
    const char* answers;  // the answers typed before the input ends
    std::string prompt;   // the question at which the input ends
    // What the output ends with before "bye." when the dialogue still
    // finishes its report after the input ended (empty: the prompt itself).
    std::string end = "";
    int times = 1;  // how often the session shows that prompt
  };
  const Row rows[] = {
      {"main menu", "", kMenuPrompt},
      {"H", "H\n", kMenuPrompt, "", 2},
      {"p", "p\n", kMenuPrompt, "", 2},
      {"o", "o\n", kMenuPrompt, "", 2},
      {"3", "3\n", kMenuPrompt, "", 2},
      {"4", "4\n", kMenuPrompt, "", 2},
      {"r escape length", "r\n", "is 1000\nEnter the new value: "},
      {"r escape steps", "r\n900\n", "Enter the new value (maximal possible value: 15388): ",
       "15388): The maximal size of a string_list is currently 5000"},
      {"g directory", "g\n", "after creating \"Output\": \n    > "},
      {"g retry", "g\nnowhere\n", "(should end in \"/\"); retry\n    > "},
      {"P presentation", "P\n",
       "    Monoids from the paper \"Brandel III\" ................ M \n     > ",
       "     > " + kRule + "\nNo presentation entered; the current presentation is kept."},
      {"P sub-menu", "P\nM\n",
       "     6 generators, 3 relations ......................................... 19 \n     > ",
       "19 \n     > No presentation entered; the current presentation is kept."},
      {"P transformation", "P\nT\n",
       "  - Renaming .................................................. R\n       > "},
      {"L first word", "L\n", "Enter two positive words:\n    u = "},
      {"L second word", "L\nab\n",
       "    u =     v = ", "    with left-lcm(u, w) = ab and v = 1 . w.\n" + kRule},
      {"D word", "D\n", "Enter a positive word\n    > "},
      {"M formula", "M\n", kFormulaPrompt},
      {"M length", "M\n30\n", "Search elements until which length?\n     > "},
      {"G formula", "G\n", kFormulaPrompt},
      {"G length", "G\n30\n", "Search elements until which length?\n     > "},
      {"O multifraction", "O\n", kFracPrompt},
      {"O another strategy", "O\nab/ba\n", "Try another strategy? (Y/N)\n    > ",
       "(Y/N)\n    > \n" + kRule},
      {"O strategy", "O\nab/ba\nY\n", "\"z\" for \"antialpha\":\n    > ",
       "antialpha\":\n    > \n" + kRule},
      {"O cross-confluence", "O\nab/ba\nN\n", "Investigate cross-confluence? (Y/N)\n    > ",
       "(Y/N)\n    > " + kRule},
      {"T first", "T\n", kFracPrompt},
      {"T second", "T\nab/ba\n", kFracPrompt, "", 2},
      {"Y first", "Y\n", kFracPrompt},
      {"Y second", "Y\nab/ba\n", kFracPrompt, "", 2},
      {"B multifraction", "B\n", kUnitalPrompt},
      {"B insist", "B\nab/ba\n", kUnitalPrompt + kInsistPrompt},
      {"B duration", "B\n4\n", kUnitalPrompt + kDurationPrompt},
      {"E cross", "E\n", kCrossPrompt},
      {"E duration", "E\n4\n", kCrossPrompt + kDurationPrompt},
      {"A length", "A\n", "of the central cross (1 to 3): "},
      {"A width", "A\n1\n",
       "of the central cross (1 to 3): Enter the width of multifraction (4 or 6): "},
      {"A duration", "A\n1\n4\n", "(4 or 6): " + kDurationPrompt},
      {"C multifraction", "C\n", kFracPrompt},
      {"C duration", "C\n4\n", kFracPrompt + kDurationPrompt},
      {"U multifraction", "U\n", kFracPrompt},
      {"U duration", "U\n4\n", kFracPrompt + kDurationPrompt},
      {"I sample size", "I\n", "Enter the maximal size of the samples: "},
      {"I duration", "I\n5\n", "Enter the maximal size of the samples: " + kDurationPrompt},
      {"X multifraction", "X\n", kUnitalPrompt},
      {"X insist", "X\nab/ba\n", kUnitalPrompt + kInsistPrompt},
      {"x request", "x\n", "Enter specif\n    > "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    reset_all_units();
    feed_console(row.answers);
    testing::internal::CaptureStdout();
    const int status = run_vorn({});
    flush_output();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    const std::string end = (row.end.empty() ? row.prompt : row.end) + "\nbye.\n";
    ASSERT_GE(out.size(), end.size());
    EXPECT_EQ(out.substr(out.size() - end.size()), end);
    // Nothing was asked again after the input ended.
    int shown = 0;
    for (size_t at = out.find(row.prompt); at != std::string::npos;
         at = out.find(row.prompt, at + 1))
      ++shown;
    EXPECT_EQ(shown, row.times);
  }
}

}  // namespace
}  // namespace vorn
