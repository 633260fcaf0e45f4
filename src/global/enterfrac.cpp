// Entering multifractions: the request prompts, the multifraction a
// request describes, and random unital multifractions.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fractions/fractions.hpp"
#include "global/global.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

bool REPEATFRAC = false;
char GENOPTION = 0;
bool random_size_cut = false;

namespace {

bool starts_with_digit(const std::string& W, char lowest) {
  return !W.empty() && W[0] >= lowest && W[0] <= '9';
}

bool contains(const std::string& W, char C) { return W.find(C) != std::string::npos; }

bool all_digits(const std::string& W) {
  return !W.empty() && std::all_of(W.begin(), W.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The refusal of a random request W (it starts with a digit), or "": "l" or
// "l/n" in whole numbers, "#", "$" and blanks anywhere, a length from
// LOWEST to max_random_length letters and a depth from 1 to MAXLIST entries.
std::string random_request_refusal(const std::string& W, int32_t LOWEST) {
  std::string size = W;
  ERASEALLCHAR("$#", size);
  std::erase_if(size, is_blank);
  const size_t slash = size.find('/');
  const std::string length = size.substr(0, slash);
  const std::string depth = slash == std::string::npos ? "1" : size.substr(slash + 1);
  const std::string refused = "Refused \"" + W + "\": ";
  if (!all_digits(length) || !all_digits(depth))
    return refused +
           "a random request is \"l\" or \"l/n\" in whole numbers, with \"#\" or \"$\" if wanted.";
  int32_t value = 0;
  if (!integer_refusal(length, LOWEST, max_random_length, false, value).empty() ||
      !integer_refusal(depth, 1, MAXLIST, false, value).empty())
    return refused + "the length must be from " + INTTOSTR(LOWEST) + " to " +
           INTTOSTR(max_random_length) + " letters and the depth from 1 to " + INTTOSTR(MAXLIST) +
           " entries.";
  return "";
}

// The characters that turning the explicit request W into a multifraction
// drops: all but the generators and "#" in a cross, all but the generators
// and "/" in a multifraction text, all but the generators and their
// inverses in a signed word (blanks are dropped silently).
std::vector<std::string> dropped_characters(const std::string& W) {
  std::string keep = THEGEN;
  if (contains(W, '#')) {
    keep += '#';
  } else if (contains(W, '/') || ISPOSSTR(W)) {
    keep += '/';
  } else {
    for (const char c : THEGEN) keep += INVCHAR(c);
  }
  return foreign_characters(W, keep);
}

void report_dropped_characters(const std::string& W) {
  const std::vector<std::string> dropped = dropped_characters(W);
  if (dropped.empty()) return;
  std::string line = "Ignored characters not in the presentation: " + listed(dropped);
  if (contains(W, '^') || contains(W, '-'))
    line += "; an upper-case letter stands for the inverse of its lower-case letter.";
  writeln(line);
}

// The length L and depth N of a random request whose "$", "#" and
// blanks are removed: "l/n", or "l" with a depth drawn near √l. Typed values
// outside 0..max_random_length letters and 0..MAXLIST entries are brought
// within them and raise random_size_cut.
void read_size(std::string W, int32_t& L, int32_t& N) {
  ERASEALLCHAR("$# ", W);
  const size_t slash = W.find('/');
  if (slash != std::string::npos) {
    L = STRTOINT(W.substr(0, slash));
    N = STRTOINT(W.substr(slash + 1, 255));
  } else {
    L = STRTOINT(W);
    const auto root = static_cast<int32_t>(std::lround(std::sqrt(std::max(L, 0))));
    N = root - 1 + RANDOM(3);
  }
  const int32_t length = std::clamp(L, 0, max_random_length);
  const int32_t depth = std::clamp(N, slash != std::string::npos ? 0 : -1, MAXLIST);
  if (length != L || depth != N) random_size_cut = true;
  L = length;
  N = depth;
}

// The arms of an explicit cross "ab#bc#c#b", each keeping its generators
// only: an arm is a positive word (a "/" inside one would also split an
// entry of the boundary when the multifraction is written).
STRING_LIST explicit_cross(const std::string& W) {
  STRING_LIST X = STRTOLIST(W, '#');
  for (int32_t I = 1; I <= X.L; ++I) {
    std::string& arm = X.V[static_cast<size_t>(I)];
    std::erase_if(arm, [](char c) { return THEGEN.find(c) == std::string::npos; });
  }
  return X;
}

// Rounds of trivial-pair insertion and derivation that one attempt of
// RANDOMUNITALFRAC makes before it gives the word up: presentations with few
// relations let free reduction cancel most of what is inserted.
int32_t growth_round_bound(int32_t L) { return 1000 + 20 * L; }

// One-step reductions that bring an attempt to the depth asked for.
constexpr int32_t kMaxCutSteps = 100000;

// Inflations that one RANDOMUNITALFRAC may spend, over all its attempts, to
// bring a unital multifraction to the length asked for. Inflation changes the
// length by a random walk, so long lengths need many steps: about a thousand
// for a hundred letters in the 4-strand braid monoid, far more beyond.
constexpr int32_t kMaxInflations = 20000;

// A unital multifraction of depth N from a word representing 1, grown from
// trivial pairs by random derivations, then reduced down to depth N; or the
// undefined multifraction after max_random_draws attempts.
STRING_LIST unital_from_pairs(int32_t L, int32_t N) {
  int32_t inflations = 0;
  for (int32_t attempt = 1; attempt <= max_random_draws && inflations < kMaxInflations; ++attempt) {
    std::string W;
    bool grown = true;
    int32_t rounds = 0;
    do {
      // A drawing under a watched duration stops with it: no multifraction.
      if (watch_stop()) return undefined_fraction();
      if (++rounds > growth_round_bound(L)) {
        grown = false;
        break;
      }
      const int32_t P = 1 + RANDOM(static_cast<int32_t>(W.size()));
      for (int k = 0; k < 3; ++k) INSERTTRIVIALPAIR(W, P);
      DERIVEONE(W);
      DERIVEONE(W);
      FREEREDUCE(W);
    } while (static_cast<int64_t>(W.size()) < 2 * static_cast<int64_t>(L));
    if (!grown) continue;
    STRING_LIST A = LIST(FRACFORM(W));
    for (int32_t step = 0; A.L >= 0 && (A.L > N || A.L % 2 == 1); ++step) {
      if (step >= kMaxCutSteps) break;
      if (watch_stop()) return undefined_fraction();
      const STRING_LIST before = A;
      STRATREDCUTONE(A);
      if (identical_entries(A, before)) break;  // irreducible above depth N: start again
    }
    if (A.L != N) continue;
    // Inflation can get stuck where the lcms it needs do not exist; the
    // attempt then starts again from a new word.
    const bool raised_before = random_draws_exhausted;
    random_draws_exhausted = false;
    while (LENGTHFRAC(A) < L && !random_draws_exhausted) {
      if (watch_stop()) return undefined_fraction();
      if (++inflations > kMaxInflations) {
        random_draws_exhausted = true;
      } else {
        RANDOMINFLATE(A);
      }
    }
    const bool stuck = random_draws_exhausted;
    random_draws_exhausted = raised_before;
    if (!stuck) return A;
  }
  random_draws_exhausted = true;
  return undefined_fraction();
}

}  // namespace

void read_fraction_request(std::string& W, int32_t LOWEST) {
  for (;;) {
    write("    > ");
    W = read_line();
    REPEATFRAC = starts_with_digit(W, '0');
    if (input_ended) return;
    if (!REPEATFRAC) {
      report_dropped_characters(W);
      return;
    }
    const std::string refusal = random_request_refusal(W, LOWEST);
    if (refusal.empty()) return;
    writeln(refusal);
  }
}

void ENTERFRACSPECIF(std::string& W) {
  write_lines({
      "Enter multifraction(s): type",
      " - either a multifraction like \"ab/bc/cb\",",
      " - or a signed word like \"abCBcb\",",
      " - or \"l\" for (repeated) random multifractions of length l,",
      " - or \"l/n\" for (repeated) random n-multifractions of length l.",
      "In the last two cases, add \"#\" (resp. \"$\") to restrict to unital multifractions ",
      "generated using lcm-expansions of central crosses (resp. using trivial pairs ",
      "and random relations).",
  });
  read_fraction_request(W, 0);
  if (W.empty()) W = "/";
}

void ENTERUNITALFRACSPECIF(std::string& W) {
  write_lines({
      "Enter unital multifraction(s): type",
      " - either a unital multifraction like \"ab/bc/cb\",",
      " - or a central cross (even depth) like \"ab#bc#c#b\",",
      " - or a signed word like \"abCBcb\",",
      " - or \"l\" for (repeated) random unital multifractions of length l,",
      " - or \"l/n\" for (repeated) random unital n-multifractions of length l,",
      "By default, random unital multifractions are generated as lcm-expansions",
      "of central crosses; add \"$\" to use trivial pairs and random relations.",
  });
  read_fraction_request(W, 0);
  if (W.empty()) {
    W = "/";
    return;
  }
  if (REPEATFRAC) {
    if (contains(W, '$')) {
      GENOPTION = '$';
    } else {
      GENOPTION = '#';
      if (!contains(W, '#')) W += '#';
    }
  } else if (!contains(W, '#')) {
    // An explicit multifraction or signed word: it should reduce to a
    // trivial one. An explicit cross is unital by construction.
    STRING_LIST A = THEFRAC(W);
    STRATREDUCE(A, "M");
    if (!TRIVIALFRAC(A)) {
      writeln("It seems that the fraction is not trivial; insist (Y/N)?");
      write("    > ");
      CONTROL = read_char();
      if (CONTROL == 'N') W = "/";
    }
  }
}

void ENTERCROSSSPECIF(std::string& W) {
  write_lines({
      "Enter the central cross(es): type",
      " - either a central cross (even depth) like \"ab#bc#c#b\",",
      " - or \"l\" for (repeated) random crosses of length l,",
      " - or \"l/n\" for (repeated) random crosses of length l and width n.",
  });
  // A random cross needs a length of at least 1: a request starting with
  // "0" would be read as an explicit cross.
  read_fraction_request(W, 1);
  if (W.empty()) W = "#";
}

STRING_LIST THEFRAC(const std::string& W) {
  if (W.empty()) return LIST("/");
  if (!REPEATFRAC) {
    if (!contains(W, '#')) return LIST(FRACFORM(W));
    return BOUNDARY(explicit_cross(W));
  }
  const bool unital = contains(W, '$') || contains(W, '#');
  GENOPTION = contains(W, '#') ? '#' : '$';
  int32_t L = 0;
  int32_t N = 0;
  read_size(W, L, N);
  if (unital) return RANDOMUNITALFRAC(L, N, GENOPTION);
  // A drawn depth never falls below 1; a typed depth 0 is raised to 1.
  if (N < 1) {
    if (W.find('/') != std::string::npos) random_size_cut = true;
    N = 1;
  }
  return RANDOMFDFRAC(L, N);
}

STRING_LIST THEBOUNDARY(const std::string& W) {
  if (!starts_with_digit(W, '1')) return BOUNDARY(explicit_cross(W));
  int32_t L = 0;
  int32_t N = 0;
  read_size(W, L, N);
  // A cross has an even width, at least 2, so that its boundary represents 1.
  if (N % 2 != 0) ++N;
  N = std::max(N, 2);
  return BOUNDARY(RANDOMFDFRAC(L, N));
}

STRING_LIST RANDOMUNITALFRAC(int32_t L, int32_t N, char OPTION) {
  L = std::max(L, 0);
  if (HOMOGENEOUS && L % 2 == 1) ++L;
  if (N <= 0 || N % 2 == 1) N = 4;
  N = std::min(N, MAXLIST);
  if (OPTION == '#') {
    const auto length = static_cast<int32_t>(std::lround(1.2 * L));
    return RANDOMLCMEXP(BOUNDARY(RANDOMFDFRAC(length, N)));
  }
  if (OPTION == '$') return unital_from_pairs(L, N);
  return STRING_LIST{};
}

namespace {

// The flags that report_computation_cuts reports.
void lower_reported_cuts() {
  random_size_cut = false;
  random_draws_exhausted = false;
  list_overflow = false;
  reducer_search_cut = false;
  watch_cut = false;
}

}  // namespace

void ENTERFRAC(STRING_LIST& A) {
  std::string W;
  ENTERFRACSPECIF(W);
  A = THEFRAC(W);
}

void report_reversing_escape() {
  if (reversing_escaped)
    writeln(
        "Warning: a reversing stopped at the escape limits; this result may be wrong (raise the "
        "limits with menu entry r).");
  reversing_escaped = false;
}

void report_computation_cuts() {
  if (random_size_cut)
    writeln("The length or depth asked for was brought within 0 to " + INTTOSTR(max_random_length) +
            " letters and 1 to " + INTTOSTR(MAXLIST) + " entries.");
  if (random_draws_exhausted)
    writeln("The random drawing gave up after " + INTTOSTR(max_random_draws) +
            " unsuccessful draws; no multifraction was drawn.");
  if (list_overflow)
    writeln("A list reached its capacity of " + INTTOSTR(MAXLIST) +
            " entries; the results above may be incomplete.");
  if (reducer_search_cut)
    writeln("A search for maximal reducers stopped at its bound of " + INTTOSTR(max_reducer_tests) +
            " tests; some reducers may be missed.");
  if (memory_was_refused())
    writeln("The computation would have needed more than " +
            INTTOSTR(static_cast<int32_t>(max_working_bytes >> 20)) +
            " MB of memory and was stopped there.");
  if (watch_cut)
    writeln("A computation was stopped before its end; the results above are incomplete.");
  lower_reported_cuts();
}

void clear_computation_cuts() {
  lower_reported_cuts();
  tame_passes_cut = false;
  reversing_escaped = false;
}

void reset_enterfrac_state() {
  REPEATFRAC = false;
  GENOPTION = 0;
  random_size_cut = false;
}

}  // namespace vorn
