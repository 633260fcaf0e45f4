// The console: all reading and writing of the program, byte for byte.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "basics/basics.hpp"

namespace vorn {

bool input_ended = false;

namespace {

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
  std::fwrite(TEXT.data(), 1, TEXT.size(), stdout);
  last_written = TEXT.back();
}

void writeln(std::string_view TEXT) {
  write(TEXT);
  std::fputc('\n', stdout);
  last_written = '\n';
}

void write_int(int64_t N) { write(std::to_string(N)); }

void write_real(double X) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", X);
  write(text);
}

bool at_line_start() { return last_written == '\n'; }

void flush_output() { std::fflush(stdout); }

std::string read_line() {
  flush_output();
  std::string line;
  if (input_ended) {
    note_read_at_end();
    return line;
  }
  int c = std::getchar();
  if (c == EOF) {
    note_read_at_end();
    return line;
  }
  while (c != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
    c = std::getchar();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

char read_char() {
  const std::string line = read_line();
  return line.empty() ? ' ' : line[0];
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
