// Duration control: the question after a bound, batch mode and the interrupt.
#include <gtest/gtest.h>

#include "console_input.hpp"
#include "fixture.hpp"

namespace vorn {
namespace {

TEST(Control, CheckDurationAnswersBatchAndInterrupt) {
  struct Row {
    const char* name;
    bool batch;
    bool interrupt;
    std::string answers;
    char control;
    bool abort;
    double duration_after;
  };
  // The clock is started one unit ago against a bound of zero, so the bound is past.
  const Row rows[] = {
      {"yes goes on", false, false, "Y\n", 'Y', false, 0},
      {"no aborts", false, false, "N\n", 'N', true, 0},
      {"unlimited", false, false, "U\n", 'U', false, 10000},
      {"batch never reads", true, false, "N\n", 'U', false, 10000},
      {"interrupt aborts without asking", false, true, "Y\n", 0, true, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    start_from_startup_state();
    feed_console(row.answers);
    batch_mode = row.batch;
    if (row.interrupt) request_interrupt();
    CLOCK[1] = now_units() - 1;
    MAXDURATION[1] = 0;
    CHECKDURATION(1, "this");
    EXPECT_EQ(CONTROL, row.control);
    EXPECT_EQ(ABORT, row.abort);
    EXPECT_EQ(MAXDURATION[1], row.duration_after);
    // Batch mode and the interrupt leave the answer unread.
    EXPECT_EQ(read_char(), row.batch || row.interrupt ? row.answers[0] : ' ');
    batch_mode = false;
    clear_interrupt();
  }
}

// After a counter-example the pause waits for a line, except in batch mode,
// where the next line belongs to the script's next question.
TEST(Control, PauseReadsALineUnlessBatch) {
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch" : "interactive");
    start_from_startup_state();
    feed_console("x\nC\n");
    batch_mode = batch;
    PAUSE();
    EXPECT_EQ(read_char(), batch ? 'x' : 'C');
    batch_mode = false;
  }
}

}  // namespace
}  // namespace vorn
