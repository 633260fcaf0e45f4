// The live status line of a long computation, on standard error at a
// terminal: what runs, how long it has run, and how far it has come. It never
// reaches standard output, so transcripts do not see it.
#include <chrono>
#include <cstdio>
#include <string>

#include "basics/basics.hpp"

namespace vorn {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kQuietSeconds = 2.0;     // shorter computations show nothing
constexpr double kRefreshSeconds = 0.25;  // the line is redrawn at most this often

bool display_on = false;
bool running = false;  // a computation has reported progress since the last end
bool shown = false;    // the status line is on the screen
Clock::time_point started;
Clock::time_point drawn;
std::string running_what;

double seconds_since(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

}  // namespace

void start_progress_display(bool ON) {
  end_all_progress();
  display_on = ON;
}

void show_progress(std::string_view WHAT, int64_t COUNT, std::string_view UNIT) {
  if (!display_on) return;
  // The outermost computation owns the line: the closures of an experiment
  // that installs presentations do not restart its clock.
  if (running && WHAT != running_what) return;
  if (!running) {
    running = true;
    running_what = WHAT;
    started = Clock::now();
    drawn = started;
    return;
  }
  const double elapsed = seconds_since(started);
  if (elapsed <= kQuietSeconds || (shown && seconds_since(drawn) < kRefreshSeconds)) return;
  // The status follows the words already on the terminal's last line, which
  // stay when it is cleared.
  std::string_view before;
  if (!terminal_line(before)) return;
  std::fflush(stdout);
  std::fprintf(stderr, "\r%.*s[%s: %.0f s, %lld %.*s]\033[K", static_cast<int>(before.size()),
               before.data(), running_what.c_str(), elapsed, static_cast<long long>(COUNT),
               static_cast<int>(UNIT.size()), UNIT.data());
  std::fflush(stderr);
  shown = true;
  drawn = Clock::now();
}

void hide_progress() {
  if (!shown) return;
  std::string_view before;
  terminal_line(before);
  std::fprintf(stderr, "\r%.*s\033[K", static_cast<int>(before.size()), before.data());
  std::fflush(stderr);
  shown = false;
}

void end_progress(std::string_view WHAT) {
  if (running && WHAT == running_what) end_all_progress();
}

void end_all_progress() {
  hide_progress();
  running = false;
}

}  // namespace vorn
