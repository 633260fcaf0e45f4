// The watch over long inner loops: a computation that runs under a duration
// opens a watch on its clock, and the loops it calls (reductions, samples,
// searches) ask watch_stop() at each step, so that no step of theirs can
// carry the computation far past its duration or past an interrupt.
#include "basics/basics.hpp"

namespace vorn {

namespace {

// Clock units granted past the duration before a watched loop is cut when
// the computation does not ask whether to go on: about half a second, so a
// computation that ends normally near its bound keeps its result.
constexpr double kGrace = 0.5 / 0.864;

int open_watches = 0;
int watched_clock = 0;  // 0: no duration, only interrupts and earlier stops
bool watched_asks = false;
std::string watched_comment;
bool watched_stopped = false;
bool memory_refused = false;

}  // namespace

bool watch_cut = false;

WATCH_GUARD::WATCH_GUARD(int I, std::string_view COMMENT)
    : previous_clock(watched_clock),
      previous_asks(watched_asks),
      previous_comment(watched_comment) {
  ++open_watches;
  // A computation inside one that was stopped is stopped too: nothing runs
  // on after a "no" or an interrupt.
  watched_clock = I;
  watched_asks = !COMMENT.empty();
  watched_comment = COMMENT;
}

WATCH_GUARD::~WATCH_GUARD() {
  watched_clock = previous_clock;
  watched_asks = previous_asks;
  watched_comment = previous_comment;
  // A stop inside stops the enclosing computation too; the outermost watch
  // ends it.
  if (--open_watches == 0) watched_stopped = false;
}

bool watch_stop() {
  if (!watched_stopped) {
    if (interrupt_requested()) {
      if (open_watches == 0) {
        ABORT = true;
        watch_cut = true;
        return true;
      }
      watched_stopped = true;
    } else if (watched_clock == 0) {
      return false;
    } else if (watched_asks) {
      if (!ABORT) CHECKDURATION(watched_clock, watched_comment);
      watched_stopped = ABORT;
    } else {
      watched_stopped = ELAPSEDTIME(watched_clock) > MAXDURATION[watched_clock] + kGrace;
    }
    if (!watched_stopped) return false;
    watch_cut = true;
  }
  ABORT = true;
  return true;
}

bool watch_stopped() { return watched_stopped; }

bool memory_allows(size_t BYTES) {
  if (BYTES <= max_working_bytes) return true;
  memory_refused = true;
  return false;
}

bool memory_was_refused() {
  const bool was = memory_refused;
  memory_refused = false;
  return was;
}

void reset_watch_state() {
  open_watches = 0;
  watched_clock = 0;
  watched_asks = false;
  watched_comment.clear();
  watched_stopped = false;
  watch_cut = false;
  memory_refused = false;
}

}  // namespace vorn
