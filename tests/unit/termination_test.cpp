// Computations that used to loop for ever or overflow: each must end, and
// a pending interrupt must stop the long loops that have no duration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <limits>
#include <string>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "experiments/experiments.hpp"
#include "fixture.hpp"
#include "fractions/fractions.hpp"
#include "global/global.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

const std::string kA2tilde = "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,";

class Termination : public ::testing::Test {
 protected:
  void SetUp() override {
    start_from_startup_state();
    THEREL = kA2tilde;
    INSTALLPRESENTATION(kA2tilde, "-");
    ASSERT_EQ(INSTALLLOG, "");
  }
};

// Runs BODY in a child process that a watchdog kills after SECONDS: a
// computation that does not end fails the test instead of hanging it.
#define EXPECT_ENDS(SECONDS, BODY)              \
  EXPECT_EXIT(                                  \
      {                                         \
        std::signal(SIGALRM, SIG_DFL);          \
        alarm(SECONDS);                         \
        testing::internal::CaptureStdout();     \
        BODY;                                   \
        testing::internal::GetCapturedStdout(); \
        std::_Exit(0);                          \
      },                                        \
      testing::ExitedWithCode(0), "")

TEST_F(Termination, AnalysisStopsWhenReversingCannotCompareTheEntries) {
  // A letter outside the alphabet, or an escape length of 0, makes every
  // reversing fail: no multifraction is then equivalent to itself.
  struct Row {
    const char* name;
    const char* AA;
    const char* BB;
    int32_t escape_length;
  };
  const Row rows[] = {
      {"a letter outside the alphabet", "d/", "", 1000},
      {"escape length 0", "ab/ab", "ab/ab", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MAXLENGTHREV = row.escape_length;
    const STRING_LIST A = LIST(row.AA);
    const STRING_LIST B = LIST(row.BB);
    feed_console("");
    EXPECT_ENDS(20, {
      RED_LIST LN;
      ANALYZE(A, B, "LA", LN);
    });
  }
}

TEST_F(Termination, MaximalReducerByAtomsIsNoLongerThanTheDividedEntry) {
  // The entry "$$A" keeps an atom dividing it without ever shrinking.
  const STRING_LIST A = LIST("/a$$//$$A");
  EXPECT_ENDS(20, {
    const std::string X = THEREDUCER(A, 3, "LM");
    if (X.size() > 3) std::_Exit(1);
  });
}

TEST_F(Termination, DivisorBoundsCountOnlyLettersOfThePresentation) {
  HOMOGENEOUS = true;
  EXPECT_EQ(divisor_length_bound("ab$$c"), 3);
  EXPECT_EQ(divisor_length_bound("$$$$$$$$$$$$$$$"), 0);
  EXPECT_EQ(divisor_length_bound("abd"), 2);
  // Twenty failure markers: the walk over reducers tries the empty word only.
  EXPECT_ENDS(20, {
    RIGHTGTR("", std::string(20, '$'));
    LEFTGTR("", std::string(20, '$'));
  });
}

TEST(Counts, LargestLengthDoesNotOverflow) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(NBREFSTRING(kMax, "abc"), kMax);
  EXPECT_EQ(NBREFSTRING(kMax, "a"), kMax);
  EXPECT_EQ(NBREFSTRING(kMax - 1, "a"), kMax);
  EXPECT_EQ(NBREFSTRING(31, "ab"), kMax);
  EXPECT_EQ(NBREFSTRING(30, "ab"), kMax - 1);
}

// A ray length whose crosses cannot be counted is refused at its prompt,
// and nothing is reported as tested.
TEST_F(Termination, CentralCrossesTooManyToCountAreRefused) {
  feed_console("2147483647\n4\n0\n");
  testing::internal::CaptureStdout();
  CONJBALLEXPALL();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Refused \"2147483647\": type a whole number from 1 to 3.\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("positively tested"), std::string::npos) << out;
}

TEST_F(Termination, WatchStopsOnlyInsideItsComputationAndStaysStopped) {
  STARTCLOCK(1);
  MAXDURATION[1] = -10;        // the clock is past its duration
  EXPECT_FALSE(watch_stop());  // no watch: only an interrupt stops
  {
    const WATCH_GUARD outer(0, "");
    EXPECT_FALSE(watch_stop());
    {
      const WATCH_GUARD inner(1, "");
      ABORT = false;
      EXPECT_TRUE(watch_stop());
      EXPECT_TRUE(ABORT);
    }
    // The enclosing computation stops too, and so does any opened inside it.
    ABORT = false;
    EXPECT_TRUE(watch_stop());
    const WATCH_GUARD again(0, "");
    EXPECT_TRUE(watch_stop());
  }
  EXPECT_FALSE(watch_stop());
  EXPECT_TRUE(watch_cut);
}

TEST_F(Termination, InterruptStopsLoopsWithoutDuration) {
  // The formula search has no duration; the length asks for all words.
  EXPECT_ENDS(20, {
    feed_console("X=Y $L\n2147483647\n");
    request_interrupt();
    SOLVEFORMULA('G');
  });
  EXPECT_ENDS(20, {
    request_interrupt();
    RED_LIST LN;
    ANALYZE(LIST("d/"), LIST(""), "LA", LN);
  });
}

TEST_F(Termination, DrawingUnderAnExpiredDurationGivesNothing) {
  STARTCLOCK(1);
  MAXDURATION[1] = -10;
  const WATCH_GUARD watch(1, "");
  REPEATFRAC = true;
  EXPECT_LT(THEFRAC("100000$").L, 0);
  EXPECT_TRUE(watch_stopped());
}

TEST_F(Termination, MemoryRefusalIsReportedOnce) {
  EXPECT_TRUE(memory_allows(max_working_bytes));
  EXPECT_FALSE(memory_allows(max_working_bytes + 1));
  testing::internal::CaptureStdout();
  report_computation_cuts();
  report_computation_cuts();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "The computation would have needed more than 1024 MB of memory and was stopped "
            "there.\n");
}

}  // namespace
}  // namespace vorn
