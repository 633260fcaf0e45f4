// Text and list forms of multifractions, and the signed word of one.
#include <array>

#include "fractions/fractions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// Keeps "/" and the generators of the reference presentation, drops the rest.
std::string keep_generators(const std::string& W) {
  std::array<bool, 256> keep{};
  for (const char c : THEGEN) keep[static_cast<unsigned char>(c)] = true;
  keep[static_cast<unsigned char>('/')] = true;
  std::string result;
  result.reserve(W.size());
  for (const char c : W)
    if (keep[static_cast<unsigned char>(c)]) result.push_back(c);
  return result;
}

// Cuts a word of letters into alternating runs, starting with a (possibly
// empty) positive run; negative runs are inverted. Entries are joined by "/".
std::string cut_runs(const std::string& W) {
  std::string result;
  size_t p = 0;
  bool positive = true;
  bool first = true;
  do {
    size_t q = p;
    while (q < W.size() && (positive ? ISPOSLETTER(W[q]) : ISNEGLETTER(W[q]))) ++q;
    if (!first) result.push_back('/');
    const std::string run = W.substr(p, q - p);
    result += positive ? run : INVSTR(run);
    first = false;
    positive = !positive;
    p = q;
  } while (p < W.size());
  return result;
}

}  // namespace

STRING_LIST undefined_fraction() {
  STRING_LIST A;
  A.L = -1;
  return A;
}

std::string FRAC(const STRING_LIST& A) { return LISTTOSTR(A, '/'); }

STRING_LIST LIST(const std::string& AA) { return STRTOLIST(AA, '/'); }

int32_t DEPTH(const std::string& AA) {
  int32_t depth = 1;
  for (const char c : AA)
    if (c == '/') ++depth;
  return depth;
}

int32_t LENGTHFRAC(const STRING_LIST& A) {
  int32_t total = 0;
  for (int32_t i = 1; i <= A.L; ++i) total += static_cast<int32_t>(A.V[i].size());
  return total;
}

std::string SIGNEDFORM(const std::string& AA) {
  const STRING_LIST A = LIST(AA);
  std::string result;
  for (int32_t i = 1; i <= A.L; ++i) result += NEGLEVEL(i) ? INVSTR(A.V[i]) : A.V[i];
  return result;
}

std::string FRACFORM(const std::string& W) {
  if (W.empty()) return "/";
  if (W.find('/') != std::string::npos || ISPOSSTR(W)) return keep_generators(W);
  // A signed word: whatever is not a letter (a blank between letters, say)
  // goes first, so that the runs cover the whole word; a word left without
  // letters is the empty word.
  std::string letters;
  letters.reserve(W.size());
  for (const char c : W)
    if (ISLETTER(c)) letters.push_back(c);
  if (letters.empty()) return "/";
  return keep_generators(cut_runs(letters));
}

bool TRIVIALFRAC(const STRING_LIST& A) {
  if (A.L < 0) return false;  // "no result" is not the trivial multifraction
  for (int32_t i = 1; i <= A.L; ++i)
    if (!A.V[i].empty()) return false;
  return true;
}

bool list_append(FRAC_LIST& A, FRACTION F) { return append_entry(A, std::move(F)); }

void reset_fractions_state() { random_draws_exhausted = false; }

}  // namespace vorn
