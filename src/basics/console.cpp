// The console: all reading and writing of the program, byte for byte.
//
// Three ways of reading a line:
// - plain: stdio as it comes (the unit tests, and before start_console);
// - watched: the program's own run; Ctrl-C is noticed while the program waits
//   for input, so the line being typed is dropped and the prompt comes again;
// - edited: standard input and output are both terminals and line editing is
//   available: cursor keys, history, lines of any length.
// Whatever the way, the bytes of a line reach the dialogues unchanged.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "basics/basics.hpp"

namespace vorn {

bool input_ended = false;
bool echo_input = false;

namespace {

enum class Reading { plain, watched, edited };
Reading reading = Reading::plain;
bool output_is_terminal = false;

// What was written since the last line end (the prompt a read answers), so
// that a prompt can be asked again after Ctrl-C. Longer texts are not kept.
constexpr size_t kMaxOpenLine = 200;
std::string open_line;
bool open_line_whole = true;

// The text written after Ctrl-C at the main menu prompt.
std::string_view interrupt_hint;

// The last character written, so that the farewell after an end of input in
// the middle of a prompt starts on a line of its own.
char last_written = '\n';

// Reads after the end of input answer at once; should a dialogue keep asking
// regardless, this many further reads end the program cleanly instead of
// spinning for ever.
constexpr long kMaxReadsAfterEnd = 100000;
long reads_after_end = 0;

void note_read_at_end() {
  input_ended = true;
  if (++reads_after_end > kMaxReadsAfterEnd) {
    writeln();
    writeln("bye.");
    flush_output();
    std::exit(0);
  }
}

}  // namespace

void write(std::string_view TEXT) {
  if (TEXT.empty()) return;
  hide_progress();
  std::fwrite(TEXT.data(), 1, TEXT.size(), stdout);
  last_written = TEXT.back();
  // memrchr: the last line end of a long text without a loop per character.
  if (const auto* end = static_cast<const char*>(memrchr(TEXT.data(), '\n', TEXT.size()))) {
    open_line.clear();
    open_line_whole = true;
    TEXT.remove_prefix(static_cast<size_t>(end - TEXT.data()) + 1);
  }
  if (open_line.size() + TEXT.size() <= kMaxOpenLine) {
    open_line.append(TEXT);
  } else {
    open_line_whole = false;
  }
  // At a terminal, words written before a long computation must be seen
  // while it runs; a line end flushes anyway.
  if (output_is_terminal && last_written != '\n') std::fflush(stdout);
}

void writeln(std::string_view TEXT) {
  write(TEXT);
  hide_progress();
  std::fputc('\n', stdout);
  last_written = '\n';
  open_line.clear();
  open_line_whole = true;
}

void write_int(int64_t N) { write(std::to_string(N)); }

void write_real(double X) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", X);
  write(text);
}

bool at_line_start() { return last_written == '\n'; }

bool terminal_line(std::string_view& TEXT) {
  TEXT = output_is_terminal ? std::string_view(open_line) : std::string_view();
  return open_line_whole || !output_is_terminal;
}

void flush_output() { std::fflush(stdout); }

namespace {

enum class Got { line, ended, interrupted };

constexpr int kPollMilliseconds = 100;

// Waits until standard input has a byte; false when Ctrl-C came first.
bool wait_for_input() {
  pollfd watched{STDIN_FILENO, POLLIN, 0};
  for (;;) {
    // The flag is read before each wait and at least every 0.1 s: a Ctrl-C
    // that arrives just before the wait begins is not lost.
    if (interrupt_requested()) return false;
    const int ready = poll(&watched, 1, kPollMilliseconds);
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return true;  // let the read report the trouble
  }
}

// Bytes of standard input read in the watched way but not yet consumed:
// waiting is done only when none is left, and one read takes what is there.
char input_bytes[4096];
size_t input_next = 0;
size_t input_end = 0;

// The next byte of standard input, or EOF; in the watched way of reading a
// Ctrl-C before a byte is consumed gives EOF with INTERRUPTED set.
int next_byte(bool& interrupted) {
  if (reading != Reading::watched) return std::getchar();
  if (input_next == input_end) {
    if (!wait_for_input()) {
      interrupted = true;
      return EOF;
    }
    ssize_t n = 0;
    do {
      n = ::read(STDIN_FILENO, input_bytes, sizeof input_bytes);
    } while (n < 0 && errno == EINTR && !interrupt_requested());
    if (n < 0 && interrupt_requested()) {
      interrupted = true;
      return EOF;
    }
    if (n <= 0) return EOF;
    input_next = 0;
    input_end = static_cast<size_t>(n);
  } else if (interrupt_requested()) {
    interrupted = true;
    return EOF;
  }
  return static_cast<unsigned char>(input_bytes[input_next++]);
}

Got read_plain(std::string& line) {
  bool interrupted = false;
  int c = next_byte(interrupted);
  if (interrupted) return Got::interrupted;
  if (c == EOF) return Got::ended;
  while (c != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
    c = next_byte(interrupted);
    if (interrupted) return Got::interrupted;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return Got::line;
}

Got read_edited(std::string& line) {
  const std::string prompt = open_line_whole ? open_line : std::string();
  // The editor writes the prompt itself, over the one already on the screen.
  if (!prompt.empty()) std::fputs("\r", stdout);
  std::fflush(stdout);
  switch (edit_line(prompt, line)) {
    case EditOutcome::line: return Got::line;
    case EditOutcome::interrupted: return Got::interrupted;
    case EditOutcome::ended: break;
  }
  return Got::ended;
}

// Ctrl-C while a prompt waits: the line typed so far is dropped and the same
// prompt is written again on a fresh line, after the hint at the main menu.
void ask_again() {
  clear_interrupt();
  const std::string prompt = open_line;
  if (reading == Reading::edited) std::fputs("^C", stdout);
  writeln();
  if (!interrupt_hint.empty()) writeln(interrupt_hint);
  write(prompt);
}

// Ctrl-C counts only in the program's own run; plain reading (the unit
// tests) reads whatever the flag says.
bool interrupted() { return reading != Reading::plain && interrupt_requested(); }

// Reads answered at once while a Ctrl-C from a computation is still pending;
// a dialogue that keeps asking regardless ends the program after this many.
constexpr long kMaxReadsWhileInterrupted = 100000;
long reads_while_interrupted = 0;

}  // namespace

std::string read_line() {
  end_all_progress();
  flush_output();
  std::string line;
  if (input_ended) {
    note_read_at_end();
    return line;
  }
  if (interrupted()) {
    // The computation before this prompt was interrupted: the dialogue gets
    // an empty answer, as if declined, and nothing is read, so that it
    // returns to the main menu.
    if (++reads_while_interrupted > kMaxReadsWhileInterrupted) {
      flush_output();
      std::_Exit(130);  // the status of a double Ctrl-C
    }
    writeln();
    return line;
  }
  reads_while_interrupted = 0;
  for (;;) {
    const Got got = reading == Reading::edited ? read_edited(line) : read_plain(line);
    // Ctrl-C pressed together with Enter still drops the line.
    if (got == Got::line && !interrupted()) break;
    if (got == Got::ended && !interrupted()) {
      if (!line.empty()) break;  // a last line without its line end
      note_read_at_end();
      return line;
    }
    line.clear();
    ask_again();
  }
  if (echo_input && reading != Reading::edited) {
    write(line);
    writeln();
  } else if (reading == Reading::edited) {
    last_written = '\n';  // the editor ended the line on the screen
    open_line.clear();
    open_line_whole = true;
  }
  return line;
}

char read_char() {
  const std::string line = read_line();
  return line.empty() ? ' ' : line[0];
}

char read_menu_char(std::string_view HINT) {
  interrupt_hint = HINT;
  const char c = read_char();
  interrupt_hint = {};
  return c;
}

void start_console(bool HISTORY) {
  output_is_terminal = isatty(STDOUT_FILENO) != 0;
  start_progress_display(isatty(STDERR_FILENO) != 0);
  if (output_is_terminal && isatty(STDIN_FILENO) != 0 && start_line_editor(HISTORY)) {
    reading = Reading::edited;
    return;
  }
  // Unbuffered, so that waiting for input is waiting on the descriptor and
  // not on bytes already read into a buffer.
  std::setvbuf(stdin, nullptr, _IONBF, 0);
  reading = Reading::watched;
}

void reset_console_state() { reads_after_end = 0; }

void stop_console() {
  if (reading == Reading::edited) stop_line_editor();
  reading = Reading::plain;
  output_is_terminal = false;
  start_progress_display(false);
}

int32_t read_integer() {
  const std::string line = read_line();
  const char* start = line.c_str();
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(start, &end, 10);
  if (end == start) return 0;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

double read_real() {
  const std::string line = read_line();
  const char* start = line.c_str();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  if (end == start || !std::isfinite(value)) return 0.0;
  return value;
}

bool has_option(std::string_view OPTION, char C) {
  return OPTION.find(C) != std::string_view::npos;
}

}  // namespace vorn
