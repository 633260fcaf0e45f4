// The reversing engine: single steps, complete reversings and the two-word
// forms that compute complements.
//
// A complete reversing always rewrites the leftmost reversible factor. The
// engine keeps the word in a gap buffer: the prefix already scanned, which
// contains no reversible factor, at the front, and the rest at the back.
// After a rewrite at P the first factor can only start at P − 1, which is
// exactly the pair formed by the last scanned letter and the first letter of
// the replacement, written just before the rest: each step costs the length
// of its replacement, not the length of the word.
#include <algorithm>
#include <iterator>
#include <vector>

#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// The letter tests of the words unit, inlined here: they run at every step.
constexpr bool is_pos(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_neg(char c) { return c >= 'A' && c <= 'Z'; }
constexpr char inverse(char c) {
  return is_pos(c) ? static_cast<char>(c - 32) : is_neg(c) ? static_cast<char>(c + 32) : c;
}

// The word being reversed, in one buffer shared by every reversing (the
// engine is not re-entrant, and reusing the buffer saves allocations): the
// scanned prefix occupies [0, done) and the rest, in its own order, occupies
// [next, size()); the gap between them takes the replacements.
struct gap_buffer {
  std::vector<char> text = std::vector<char>(4096);
  size_t done = 0;
  size_t next = 0;

  size_t rest() const { return text.size() - next; }

  // The rest becomes BEFORE⁻¹·W·AFTER⁻¹ (for absent words, nothing), and
  // nothing is scanned.
  void load(const std::string* before, const char* W, size_t n, const std::string* after) {
    const size_t m =
        n + (before != nullptr ? before->size() : 0) + (after != nullptr ? after->size() : 0);
    if (text.size() < 2 * m + 64) text.resize(2 * m + 64);
    done = 0;
    next = text.size() - m;
    char* out = text.data() + next;
    if (before != nullptr) out = std::transform(before->rbegin(), before->rend(), out, inverse);
    out = std::copy(W, W + n, out);
    if (after != nullptr) std::transform(after->rbegin(), after->rend(), out, inverse);
  }

  // The scanned prefix becomes the rest, to be reversed again.
  void rescan() {
    next = text.size() - done;
    std::copy_backward(text.data(), text.data() + done, text.data() + text.size());
    done = 0;
  }

  // Room for N more letters in the gap.
  void make_room(size_t n) {
    if (next - done >= n) return;
    const size_t r = rest();
    std::vector<char> bigger(2 * (text.size() + n));
    std::copy(text.data(), text.data() + done, bigger.data());
    std::copy(text.data() + next, text.data() + text.size(), bigger.data() + bigger.size() - r);
    text.swap(bigger);
    next = text.size() - r;
  }
};

gap_buffer buffer;

// A generator other than s and t, read from the letter next to a factor.
bool other_generator(char g, char s, char t) { return g != s && g != t; }

// Completely reverses the word loaded in the buffer and returns how it ended
// ('R', '$' or 'E'), also stored in REVCONC. With 'R' the scanned prefix is
// the reversed word; otherwise the prefix and the rest together hold the word
// reached when the reversing stopped.
template <bool kRight>
char reverse_loaded() {
  REVCOMPLETE = false;
  gap_buffer& b = buffer;
  const COMP_TABLE& table = kRight ? COMP : COMPTILDE;
  const auto max_length = static_cast<int64_t>(MAXLENGTHREV);
  const int32_t max_steps = MAXNBREV;
  const bool refusals = ARTINALLEXP3;
  int32_t steps = 0;
  char outcome = 'R';
  // Positions kept in locals: stores through the text (characters) could
  // otherwise alias them and force a reload at every letter.
  char* text = b.text.data();
  size_t end = b.text.size();
  size_t done = b.done;
  size_t next = b.next;
  while (next < end) {
    const char y = text[next];
    const char x = done == 0 ? '\0' : text[done - 1];
    const bool factor = kRight ? (is_neg(x) && is_pos(y)) : (is_pos(x) && is_neg(y));
    if (!factor) {
      text[done++] = y;
      ++next;
      continue;
    }
    const char s = kRight ? inverse(x) : x;
    const char t = kRight ? y : inverse(y);
    const std::string& f = table[s][t];
    if (is_failure(f)) {
      outcome = '$';
      break;
    }
    if (refusals && s != t) {
      // Refusal: a letter of the same sign as the factor's outer letters,
      // standing for a third generator, touches the factor.
      const char before = done >= 2 ? text[done - 2] : '\0';
      const char after = next + 1 < end ? text[next + 1] : '\0';
      if (kRight ? ((is_neg(before) && other_generator(inverse(before), s, t)) ||
                    (is_pos(after) && other_generator(after, s, t)))
                 : ((is_pos(before) && other_generator(before, s, t)) ||
                    (is_neg(after) && other_generator(inverse(after), s, t)))) {
        outcome = '$';
        break;
      }
    }
    const std::string& g = table[t][s];
    --done;
    ++next;
    const size_t n = f.size() + g.size();
    if (next - done < n) {
      b.done = done;
      b.next = next;
      b.make_room(n);
      text = b.text.data();
      end = b.text.size();
      next = b.next;
    }
    next -= n;
    char* out = text + next;
    if (kRight) {
      // s⁻¹·t becomes f·g⁻¹.
      out = std::copy(f.begin(), f.end(), out);
      for (auto it = g.rbegin(); it != g.rend(); ++it) *out++ = inverse(*it);
    } else {
      // s·t⁻¹ becomes g⁻¹·f with g = table[t][s], f = table[s][t].
      for (auto it = g.rbegin(); it != g.rend(); ++it) *out++ = inverse(*it);
      std::copy(f.begin(), f.end(), out);
    }
    steps += 1;
    if (static_cast<int64_t>(done + (end - next)) > max_length || steps > max_steps) {
      outcome = 'E';
      reversing_escaped = true;
      break;
    }
  }
  if (outcome != 'R') {
    // The word reached: the rest follows the scanned prefix.
    std::copy(text + next, text + end, text + done);
    done += end - next;
    next = end;
  }
  b.done = done;
  b.next = next;
  NBREV = steps;
  REVCONC = outcome;
  REVCOMPLETE = true;
  return outcome;
}

// Completely reverses WORD in place (see reverse_loaded).
template <bool kRight>
char reverse_in_place(std::string& word) {
  buffer.load(nullptr, word.data(), word.size(), nullptr);
  const char outcome = reverse_loaded<kRight>();
  word.assign(buffer.text.data(), buffer.done);
  return outcome;
}

// One step at the leftmost factor, scanning from the first letter.
template <bool kRight>
void reverse_one_step(std::string& W) {
  REVCOMPLETE = true;
  REVCONC = 'R';
  size_t p = 0;
  for (; p + 1 < W.size(); ++p) {
    if (kRight ? (is_neg(W[p]) && is_pos(W[p + 1])) : (is_pos(W[p]) && is_neg(W[p + 1]))) break;
  }
  if (p + 1 >= W.size()) return;
  REVCONC = '$';
  const char s = kRight ? inverse(W[p]) : W[p];
  const char t = kRight ? W[p + 1] : inverse(W[p + 1]);
  const COMP_TABLE& table = kRight ? COMP : COMPTILDE;
  const std::string& f = table[s][t];
  if (is_failure(f)) return;
  if (ARTINALLEXP3 && s != t) {
    if (p >= 1) {
      const char before = W[p - 1];
      if (kRight ? (is_neg(before) && other_generator(inverse(before), s, t))
                 : (is_pos(before) && other_generator(before, s, t)))
        return;
    }
    if (p + 2 < W.size()) {
      const char after = W[p + 2];
      if (kRight ? (is_pos(after) && other_generator(after, s, t))
                 : (is_neg(after) && other_generator(inverse(after), s, t)))
        return;
    }
  }
  const std::string& g = table[t][s];
  const std::string replacement = kRight ? f + INVSTR(g) : INVSTR(g) + f;
  W.replace(p, 2, replacement);
  NBREV += 1;
  if (static_cast<int64_t>(W.size()) > static_cast<int64_t>(MAXLENGTHREV) || NBREV > MAXNBREV) {
    REVCONC = 'E';
    reversing_escaped = true;
    return;
  }
  REVCOMPLETE = false;
}

// The parts of the scanned prefix, a completely reversed word: for a right
// reversing v·u⁻¹, NUMERATOR = v and DENOMINATOR = u; for a left reversing
// u⁻¹·v, the same names. Parts not asked for (null) are not built.
void split(bool right, std::string* numerator, std::string* denominator) {
  const char* text = buffer.text.data();
  const char* end = text + buffer.done;
  const char* p = right ? std::find_if_not(text, end, is_pos) : std::find_if_not(text, end, is_neg);
  // The inverted part: after the numerator on the right, before it on the left.
  const char* inv_begin = right ? p : text;
  const char* inv_end = right ? end : p;
  if (numerator != nullptr) {
    if (right)
      numerator->assign(text, p);
    else
      numerator->assign(p, end);
  }
  if (denominator != nullptr) {
    denominator->resize(static_cast<size_t>(inv_end - inv_begin));
    std::transform(std::make_reverse_iterator(inv_end), std::make_reverse_iterator(inv_begin),
                   denominator->begin(), inverse);
  }
}

}  // namespace

char NEXTGEN(char C) {
  if (THEGEN.empty()) return '$';
  const size_t p = THEGEN.find(C);
  if (p == std::string::npos) return FIRSTGEN;
  if (p + 1 == THEGEN.size()) return '$';
  return THEGEN[p + 1];
}

void LEFTREVONE(std::string& W) { reverse_one_step<false>(W); }
void RIGHTREVONE(std::string& W) { reverse_one_step<true>(W); }

void LEFTREV(const std::string& W, std::string& U, std::string& V) {
  buffer.load(nullptr, W.data(), W.size(), nullptr);
  if (reverse_loaded<false>() != 'R') {
    U = V = "$";
    return;
  }
  split(false, &V, &U);
}

void RIGHTREV(const std::string& W, std::string& U, std::string& V) {
  buffer.load(nullptr, W.data(), W.size(), nullptr);
  if (reverse_loaded<true>() != 'R') {
    U = V = "$";
    return;
  }
  split(true, &V, &U);
}

bool reverse_pair(bool RIGHT, const std::string& U, const std::string& V, std::string* UU,
                  std::string* VV) {
  // U⁻¹·V for a right reversing, V·U⁻¹ for a left one.
  if (RIGHT) {
    buffer.load(&U, V.data(), V.size(), nullptr);
  } else {
    buffer.load(nullptr, V.data(), V.size(), &U);
  }
  if ((RIGHT ? reverse_loaded<true>() : reverse_loaded<false>()) != 'R') {
    if (UU != nullptr) *UU = "$";
    if (VV != nullptr) *VV = "$";
    return false;
  }
  split(RIGHT, VV, UU);
  return true;
}

void LEFTREVV(const std::string& U, const std::string& V, std::string& UU, std::string& VV) {
  reverse_pair(false, U, V, &UU, &VV);
}

void RIGHTREVV(const std::string& U, const std::string& V, std::string& UU, std::string& VV) {
  reverse_pair(true, U, V, &UU, &VV);
}

bool reverses_to_positive(bool RIGHT, const std::string& U, const std::string& V) {
  if (!reverse_pair(RIGHT, U, V, nullptr, nullptr)) return false;
  const char* text = buffer.text.data();
  return std::none_of(text, text + buffer.done, is_neg);
}

bool EQUIV(const std::string& U, const std::string& V) {
  if (HOMOGENEOUS && U.size() != V.size() && ISPOSSTR(U) && ISPOSSTR(V)) return false;
  if (letters_tell_apart(U, V, false)) return false;
  // Right-reverse U⁻¹·V to N·D⁻¹, then left-reverse that very word: U ≡ V
  // exactly when both complete and nothing is left.
  buffer.load(&U, V.data(), V.size(), nullptr);
  if (reverse_loaded<true>() != 'R') {
    // The failed right reversing hands "$$" on to the left reversing, which
    // completes on it at once.
    std::string w = "$$";
    reverse_in_place<false>(w);
    return false;
  }
  buffer.rescan();
  if (reverse_loaded<false>() != 'R') return false;
  return buffer.done == 0;
}

}  // namespace vorn
