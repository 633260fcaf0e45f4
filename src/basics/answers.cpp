// Reading and checking typed answers: numbers and positive words. An answer
// is understood, or refused with one line, and then the question comes again.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "basics/basics.hpp"

namespace vorn {

namespace {

// The answer as quoted in a refusal: without its blanks at both ends.
std::string quoted(std::string_view ANSWER) {
  size_t first = 0;
  size_t last = ANSWER.size();
  while (first < last && is_blank(ANSWER[first])) ++first;
  while (last > first && is_blank(ANSWER[last - 1])) --last;
  return "Refused \"" + std::string(ANSWER.substr(first, last - first)) + "\": ";
}

// Reads the whole number at the start of ANSWER (after blanks, with an
// optional sign), as the console always has; the rest of the line is not
// looked at. False when the answer starts with no number.
bool leading_integer(std::string_view ANSWER, int64_t& VALUE) {
  size_t p = 0;
  while (p < ANSWER.size() && is_blank(ANSWER[p])) ++p;
  bool negative = false;
  if (p < ANSWER.size() && (ANSWER[p] == '+' || ANSWER[p] == '-')) negative = ANSWER[p++] == '-';
  if (p >= ANSWER.size() || ANSWER[p] < '0' || ANSWER[p] > '9') return false;
  // Saturates far beyond every 32-bit bound, so a long digit string stays
  // out of range instead of wrapping into it.
  constexpr int64_t kCeiling = int64_t{1} << 40;
  int64_t value = 0;
  for (; p < ANSWER.size() && ANSWER[p] >= '0' && ANSWER[p] <= '9'; ++p)
    value = std::min(kCeiling, value * 10 + (ANSWER[p] - '0'));
  VALUE = negative ? -value : value;
  return true;
}

// Length of the character that starts with byte C: a UTF-8 lead byte
// announces its continuation bytes; any other byte stands alone.
size_t character_length(unsigned char C) {
  if (C >= 0xF0 && C < 0xF8) return 4;
  if (C >= 0xE0) return C < 0xF0 ? 3 : 1;
  if (C >= 0xC0) return 2;
  return 1;
}

template <typename Refusal>
bool ask_until_understood(std::string_view PROMPT, Refusal refusal) {
  for (;;) {
    write(PROMPT);
    const std::string answer = read_line();
    if (input_ended) return false;
    const std::string line = refusal(answer);
    if (line.empty()) return true;
    writeln(line);
  }
}

}  // namespace

bool is_blank(char C) { return C == ' ' || C == '\t'; }

std::vector<std::string> foreign_characters(std::string_view W, std::string_view KEEP) {
  std::vector<std::string> found;
  for (size_t p = 0; p < W.size();) {
    const size_t n = std::min(character_length(static_cast<unsigned char>(W[p])), W.size() - p);
    const std::string c(W.substr(p, n));
    p += n;
    if (n == 1 && (is_blank(c[0]) || KEEP.find(c[0]) != std::string_view::npos)) continue;
    bool known = false;
    for (const std::string& f : found) known = known || f == c;
    if (!known) found.push_back(c);
  }
  return found;
}

std::string listed(const std::vector<std::string>& TEXTS, bool QUOTED) {
  std::string text;
  for (const std::string& t : TEXTS) {
    if (!text.empty()) text += ", ";
    text += QUOTED ? "\"" + t + "\"" : t;
  }
  return text;
}

std::string not_generators(const std::vector<std::string>& FOREIGN, std::string_view GENERATORS) {
  std::vector<std::string> generators;
  for (const char g : GENERATORS) generators.emplace_back(1, g);
  return listed(FOREIGN, true) +
         (FOREIGN.size() == 1 ? " is not a generator" : " are not generators") +
         "; the generators are " + listed(generators);
}

std::string integer_refusal(std::string_view ANSWER, int32_t LOW, int32_t HIGH, bool KEEP,
                            int32_t& VALUE) {
  int64_t value = 0;
  if (!leading_integer(ANSWER, value)) {
    if (KEEP) return "";
  } else if (value >= LOW && value <= HIGH) {
    VALUE = static_cast<int32_t>(value);
    return "";
  }
  std::string line = quoted(ANSWER) + "type a whole number ";
  if (HIGH == std::numeric_limits<int32_t>::max())
    line += "of at least " + INTTOSTR(LOW);
  else
    line += "from " + INTTOSTR(LOW) + " to " + INTTOSTR(HIGH);
  return line + (KEEP ? ", or nothing to keep the current value." : ".");
}

std::string real_refusal(std::string_view ANSWER, double LOW, double& VALUE) {
  const std::string text(ANSWER);
  const char* start = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  if (end != start && value >= LOW && value <= std::numeric_limits<double>::max()) {
    VALUE = value;
    return "";
  }
  std::string low = std::to_string(LOW);
  low.erase(low.find_last_not_of('0') + 1);
  if (low.back() == '.') low.pop_back();
  return quoted(ANSWER) + "type a number of at least " + low + ".";
}

std::string positive_word_refusal(std::string_view ANSWER, std::string_view GENERATORS,
                                  std::string& WORD) {
  const std::vector<std::string> foreign = foreign_characters(ANSWER, GENERATORS);
  std::string word;
  for (const char c : ANSWER)
    if (!is_blank(c)) word.push_back(c);
  if (word == "1") {
    WORD.clear();
    return "";
  }
  if (foreign.empty()) {
    WORD = word;
    return "";
  }
  return quoted(ANSWER) + not_generators(foreign, GENERATORS) + ", and 1 alone is the identity.";
}

bool ask_integer(std::string_view PROMPT, int32_t LOW, int32_t HIGH, bool KEEP, int32_t& VALUE) {
  return ask_until_understood(PROMPT, [&](const std::string& answer) {
    return integer_refusal(answer, LOW, HIGH, KEEP, VALUE);
  });
}

bool ask_real(std::string_view PROMPT, double LOW, double& VALUE) {
  return ask_until_understood(
      PROMPT, [&](const std::string& answer) { return real_refusal(answer, LOW, VALUE); });
}

bool ask_positive_word(std::string_view PROMPT, std::string_view GENERATORS, std::string& WORD) {
  return ask_until_understood(PROMPT, [&](const std::string& answer) {
    return positive_word_refusal(answer, GENERATORS, WORD);
  });
}

}  // namespace vorn
