// Divisibility, lcms, complements, gcds, residues and coprimality, all by
// reversing.
#include <algorithm>
#include <array>

#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// A word that carries the failure marker is no element: nothing has a
// common multiple with it.
bool carries_failure(const std::string& W) {
  // A loop rather than a library search: the words are short.
  for (const char c : W)
    if (c == '$') return true;
  return false;
}

// The greedy gcd appends one generator per round and ends when no generator
// divides both quotients, which happens after at most divisor_length_bound
// rounds when the relations are homogeneous or balanced by a known weight.
// Without such a weight the quotients need not shrink (in "a=ba", b divides
// a for ever), so the rounds are capped generously to end in every case.
int32_t gcd_length_bound(const std::string& U, const std::string& V) {
  if (weight_known()) return std::min(divisor_length_bound(U), divisor_length_bound(V));
  const int64_t cap = static_cast<int64_t>(U.size()) + static_cast<int64_t>(V.size()) +
                      std::max<int32_t>(MAXNBREV, 0);
  return static_cast<int32_t>(std::min<int64_t>(cap, INT32_MAX));
}

}  // namespace

int32_t divisor_length_bound(const std::string& V) {
  // Every word for a divisor of V is at most this long. Homogeneous
  // relations keep lengths; a weight that balances every relation is at
  // least 1 on each letter and adds up along products. Without either, a
  // divisor is only ever established by a complete reversing of X⁻¹·V, which
  // rewrites each letter of X⁻¹ at least once: no word longer than MAXNBREV
  // can be confirmed as a divisor.
  // Only letters of the presentation count: a character outside the
  // alphabet (the failure marker "$", a stray letter) is no generator and
  // cannot lengthen a divisor.
  if (weight_known()) return static_cast<int32_t>(std::min<int64_t>(weight(V), INT32_MAX));
  return std::max<int32_t>(MAXNBREV, 0);
}

bool LEFTDIV(const std::string& U, const std::string& V) {
  return reverses_to_positive(true, U, V);
}

bool RIGHTDIV(const std::string& U, const std::string& V) {
  return reverses_to_positive(false, U, V);
}

std::string RIGHTLCM(const std::string& U, const std::string& V) {
  if (carries_failure(U) || carries_failure(V)) return "$";
  std::string vv;
  if (!reverse_pair(true, U, V, nullptr, &vv)) return "$";
  return U + vv;
}

std::string RIGHTCOMP(const std::string& U, const std::string& V) {
  if (carries_failure(U) || carries_failure(V)) return "$";
  std::string vv;
  reverse_pair(true, U, V, nullptr, &vv);
  return vv;
}

bool EXISTSRIGHTLCM(const std::string& U, const std::string& V) {
  if (carries_failure(U) || carries_failure(V)) return false;
  return reverse_pair(true, U, V, nullptr, nullptr);
}

std::string LEFTLCM(const std::string& U, const std::string& V) {
  if (carries_failure(U) || carries_failure(V)) return "$";
  std::string vv;
  if (!reverse_pair(false, U, V, nullptr, &vv)) return "$";
  return vv + U;
}

std::string LEFTCOMP(const std::string& U, const std::string& V) {
  if (carries_failure(U) || carries_failure(V)) return "$";
  std::string uu;
  reverse_pair(false, U, V, &uu, nullptr);
  return uu;
}

bool EXISTSLEFTLCM(const std::string& U, const std::string& V) {
  if (carries_failure(U) || carries_failure(V)) return false;
  return reverse_pair(false, U, V, nullptr, nullptr);
}

bool EXISTSRIGHTLCM3(const std::string& U, const std::string& V, const std::string& W) {
  const std::string uv = RIGHTLCM(U, V);
  if (is_failure(uv)) return false;
  return EXISTSRIGHTLCM(uv, W);
}

bool EXISTSLEFTLCM3(const std::string& U, const std::string& V, const std::string& W) {
  const std::string uv = LEFTLCM(U, V);
  if (is_failure(uv)) return false;
  return EXISTSLEFTLCM(uv, W);
}

std::string LEFTGCD(const std::string& U, const std::string& V) {
  // Greedy: the first generator in THEGEN order that left-divides both
  // remaining quotients is appended, then the scan restarts.
  const int32_t bound = gcd_length_bound(U, V);
  std::string w, u = U, v = V, cc, uu, vv;
  std::string c(1, FIRSTGEN);
  while (c[0] != '$' && static_cast<int32_t>(w.size()) < bound) {
    RIGHTREVV(c, u, cc, uu);
    if (cc.empty()) {
      RIGHTREVV(c, v, cc, vv);
      if (cc.empty()) {
        w += c;
        u = std::move(uu);
        v = std::move(vv);
        c[0] = FIRSTGEN;
        continue;
      }
    }
    c[0] = NEXTGEN(c[0]);
  }
  return w;
}

std::string RIGHTGCD(const std::string& U, const std::string& V) {
  const int32_t bound = gcd_length_bound(U, V);
  std::string w, u = U, v = V, cc, uu, vv;
  std::string c(1, FIRSTGEN);
  while (c[0] != '$' && static_cast<int32_t>(w.size()) < bound) {
    LEFTREVV(c, u, cc, uu);
    if (cc.empty()) {
      LEFTREVV(c, v, cc, vv);
      if (cc.empty()) {
        w.insert(w.begin(), c[0]);
        u = std::move(uu);
        v = std::move(vv);
        c[0] = FIRSTGEN;
        continue;
      }
    }
    c[0] = NEXTGEN(c[0]);
  }
  return w;
}

std::string LEFTRES(const std::string& U, const std::string& V) {
  return LEFTCOMP(U, RIGHTGCD(U, V));
}

std::string RIGHTRES(const std::string& U, const std::string& V) {
  return RIGHTCOMP(LEFTGCD(U, V), U);
}

bool LEFTCOPRIME(const std::string& U, const std::string& V) {
  for (const char g : THEGEN) {
    const std::string c(1, g);
    if (LEFTDIV(c, U) && LEFTDIV(c, V)) return false;
  }
  return true;
}

bool RIGHTCOPRIME(const std::string& U, const std::string& V) {
  for (const char g : THEGEN) {
    const std::string c(1, g);
    if (RIGHTDIV(c, U) && RIGHTDIV(c, V)) return false;
  }
  return true;
}

}  // namespace vorn
