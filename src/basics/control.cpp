// Clocks, duration control, the one random generator and the number texts.
#include <chrono>
#include <csignal>
#include <limits>
#include <random>

#include "basics/basics.hpp"

namespace vorn {

std::array<double, NBCLOCKS + 1> CLOCK{};
std::array<double, NBDURATIONS + 1> MAXDURATION{};
char CONTROL = 0;
bool ABORT = false;
bool COUNTEREX = false;
int32_t MAXNBVERTICES = 0;
int32_t MAXNBEDGES = 0;
bool batch_mode = false;

namespace {
volatile std::sig_atomic_t interrupt_flag = 0;
}  // namespace

void request_interrupt() { interrupt_flag = 1; }
bool interrupt_requested() { return interrupt_flag != 0; }
void clear_interrupt() { interrupt_flag = 0; }

namespace {
std::mt19937_64 generator{DEFAULT_SEED};
}  // namespace

double now_units() {
  using namespace std::chrono;
  const double seconds = duration<double>(system_clock::now().time_since_epoch()).count();
  return seconds / 86400.0 * 100000.0;
}

// A script run with --batch never waits: its next line is the answer to the
// next question, not an Enter for the pause.
void PAUSE() {
  if (!batch_mode) CONTROL = read_char();
}

void STARTCLOCK(int I) { CLOCK[I] = now_units(); }

double ELAPSEDTIME(int I) { return now_units() - CLOCK[I]; }

void ASKDURATION(int I) {
  writeln("Enter the maximal duration of the experiment in seconds: ");
  double duration = 0;
  ask_real("    > ", 0, duration);
  MAXDURATION[I] = duration;
}

void CHECKDURATION(int I, std::string_view COMMENT) {
  if (interrupt_requested()) {
    ABORT = true;
    return;
  }
  if (!(ELAPSEDTIME(I) > MAXDURATION[I])) return;
  if (batch_mode) {
    CONTROL = 'U';
    MAXDURATION[I] = 10000;
    return;
  }
  writeln();
  write("Computing ");
  write(COMMENT);
  writeln(" is long; continue? Y(es)/N(o)/U(nlimited) ");
  write("    > ");
  CONTROL = read_char();
  if (CONTROL == 'Y') {
    STARTCLOCK(I);
  } else if (CONTROL == 'U') {
    MAXDURATION[I] = 10000;
  } else {
    ABORT = true;
  }
}

void HRULE() { writeln(std::string(80, '=')); }

std::string INTTOSTR(int32_t N) {
  // Built from the unsigned magnitude, so the smallest integer gets its true
  // value "-2147483648" instead of overflowing on negation.
  const bool negative = N < 0;
  uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(N) : static_cast<uint32_t>(N);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  return negative ? "-" + digits : digits;
}

int32_t STRTOINT(std::string_view U) {
  // No character is checked; arithmetic wraps like the 32-bit original.
  uint32_t n = 0;
  for (const char c : U) n = 10u * n + static_cast<uint32_t>(c - '0');
  return static_cast<int32_t>(n);
}

int32_t RANDOM(int32_t N) {
  if (N <= 1) return 0;
  // Multiply-shift keeps the draw identical on every platform and compiler.
  const uint64_t draw = generator() >> 32;
  return static_cast<int32_t>((draw * static_cast<uint64_t>(N)) >> 32);
}

void set_random_seed(uint64_t SEED) { generator.seed(SEED); }

void reset_basics_state() {
  CLOCK.fill(0);
  MAXDURATION.fill(0);
  CONTROL = 0;
  ABORT = false;
  COUNTEREX = false;
  MAXNBVERTICES = 0;
  MAXNBEDGES = 0;
  batch_mode = false;
  echo_input = false;
  clear_interrupt();
  reset_console_state();
  list_overflow = false;
  set_random_seed(DEFAULT_SEED);
}

}  // namespace vorn
