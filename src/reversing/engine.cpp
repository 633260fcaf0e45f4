// The reversing engine: single steps, complete reversings and the two-word
// forms that compute complements.
//
// A complete reversing always rewrites the leftmost reversible factor. The
// engine keeps the word as a gap buffer: `word` holds the prefix already
// scanned, which contains no reversible factor, and `pending` holds the rest
// in reverse order (its next letter at the back). After a rewrite at P the
// first factor can only start at P − 1, which is exactly the pair formed by
// the back of `word` and the first letter of the replacement, so each step
// costs the length of its replacement, not the length of the word.
#include <algorithm>

#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// The letter tests of the words unit, inlined here: they run at every step.
constexpr bool is_pos(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_neg(char c) { return c >= 'A' && c <= 'Z'; }
constexpr char inverse(char c) {
  return is_pos(c) ? static_cast<char>(c - 32) : is_neg(c) ? static_cast<char>(c + 32) : c;
}

// The rest of the word being reversed, last letter first. One buffer serves
// every reversing: the engine is not re-entrant, and reusing the buffer saves
// an allocation per call.
std::string pending;

// A generator other than s and t, read from the letter next to a factor.
bool other_generator(char g, char s, char t) { return g != s && g != t; }

// Completely reverses WORD in place and returns how it ended ('R', '$' or
// 'E'), also stored in REVCONC. With 'R' WORD is the reversed word; otherwise
// it holds the word reached when the reversing stopped.
template <bool kRight>
char reverse_in_place(std::string& word) {
  REVCOMPLETE = false;
  NBREV = 0;
  pending.assign(word.rbegin(), word.rend());
  word.clear();
  const COMP_TABLE& table = kRight ? COMP : COMPTILDE;
  const auto max_length = static_cast<int64_t>(MAXLENGTHREV);
  char outcome = 'R';
  while (!pending.empty()) {
    const char y = pending.back();
    const char x = word.empty() ? '\0' : word.back();
    const bool factor = kRight ? (is_neg(x) && is_pos(y)) : (is_pos(x) && is_neg(y));
    if (!factor) {
      word.push_back(y);
      pending.pop_back();
      continue;
    }
    const char s = kRight ? inverse(x) : x;
    const char t = kRight ? y : inverse(y);
    const std::string& f = table[s][t];
    if (is_failure(f)) {
      outcome = '$';
      break;
    }
    if (ARTINALLEXP3 && s != t) {
      // Refusal: a letter of the same sign as the factor's outer letters,
      // standing for a third generator, touches the factor.
      const size_t n = word.size();
      const size_t m = pending.size();
      if (kRight) {
        if (n >= 2 && is_neg(word[n - 2]) && other_generator(inverse(word[n - 2]), s, t)) {
          outcome = '$';
          break;
        }
        if (m >= 2 && is_pos(pending[m - 2]) && other_generator(pending[m - 2], s, t)) {
          outcome = '$';
          break;
        }
      } else {
        if (n >= 2 && is_pos(word[n - 2]) && other_generator(word[n - 2], s, t)) {
          outcome = '$';
          break;
        }
        if (m >= 2 && is_neg(pending[m - 2]) && other_generator(inverse(pending[m - 2]), s, t)) {
          outcome = '$';
          break;
        }
      }
    }
    const std::string& g = table[t][s];
    word.pop_back();
    pending.pop_back();
    // Push the replacement so that its first letter ends at the back.
    if (kRight) {
      // s⁻¹·t becomes f·g⁻¹: push g⁻¹ (its last letter is inverse(g[0])) then f.
      for (const char c : g) pending.push_back(inverse(c));
      pending.append(f.rbegin(), f.rend());
    } else {
      // s·t⁻¹ becomes g⁻¹·f with g = table[t][s], f = table[s][t].
      pending.append(f.rbegin(), f.rend());
      for (const char c : g) pending.push_back(inverse(c));
    }
    NBREV += 1;
    if (static_cast<int64_t>(word.size() + pending.size()) > max_length || NBREV > MAXNBREV) {
      outcome = 'E';
      reversing_escaped = true;
      break;
    }
  }
  if (outcome != 'R') word.append(pending.rbegin(), pending.rend());
  pending.clear();
  REVCONC = outcome;
  REVCOMPLETE = true;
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

// The word INVSTR(U)·V, built without temporaries.
std::string inverse_then(const std::string& U, const std::string& V) {
  std::string w;
  w.reserve(U.size() + V.size());
  for (auto it = U.rbegin(); it != U.rend(); ++it) w.push_back(inverse(*it));
  w += V;
  return w;
}

// Splits a completely left-reversed word u⁻¹·v into U = u and V = v.
void split_left(const std::string& w, std::string& U, std::string& V) {
  const auto p = static_cast<size_t>(std::find_if_not(w.begin(), w.end(), is_neg) - w.begin());
  U = INVSTR(w.substr(0, p));
  V = w.substr(p);
}

// Splits a completely right-reversed word v·u⁻¹ into V = v and U = u.
void split_right(const std::string& w, std::string& U, std::string& V) {
  const auto p = static_cast<size_t>(std::find_if_not(w.begin(), w.end(), is_pos) - w.begin());
  V = w.substr(0, p);
  U = INVSTR(w.substr(p));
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
  std::string w = W;
  if (reverse_in_place<false>(w) != 'R') {
    U = V = "$";
    return;
  }
  split_left(w, U, V);
}

void RIGHTREV(const std::string& W, std::string& U, std::string& V) {
  std::string w = W;
  if (reverse_in_place<true>(w) != 'R') {
    U = V = "$";
    return;
  }
  split_right(w, U, V);
}

void LEFTREVV(const std::string& U, const std::string& V, std::string& UU, std::string& VV) {
  std::string w = V;
  for (auto it = U.rbegin(); it != U.rend(); ++it) w.push_back(inverse(*it));
  if (reverse_in_place<false>(w) != 'R') {
    UU = VV = "$";
    return;
  }
  split_left(w, UU, VV);
}

void RIGHTREVV(const std::string& U, const std::string& V, std::string& UU, std::string& VV) {
  std::string w = inverse_then(U, V);
  if (reverse_in_place<true>(w) != 'R') {
    UU = VV = "$";
    return;
  }
  split_right(w, UU, VV);
}

bool EQUIV(const std::string& U, const std::string& V) {
  if (HOMOGENEOUS && U.size() != V.size() && ISPOSSTR(U) && ISPOSSTR(V)) return false;
  if (letters_tell_apart(U, V, false)) return false;
  // Right-reverse U⁻¹·V to N·D⁻¹, then left-reverse that very word: U ≡ V
  // exactly when both complete and nothing is left.
  std::string w = inverse_then(U, V);
  if (reverse_in_place<true>(w) != 'R') {
    // The failed right reversing hands "$$" on to the left reversing, which
    // completes on it at once.
    w = "$$";
    reverse_in_place<false>(w);
    return false;
  }
  if (reverse_in_place<false>(w) != 'R') return false;
  return w.empty();
}

}  // namespace vorn
