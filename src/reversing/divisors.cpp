// Divisor lists: every left or right divisor of a positive word, one word per
// element, and the multilist of the left divisors of several words with the
// place values that number their combinations.
#include <algorithm>

#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// Breadth-first closure from the empty word: every listed divisor is extended
// by each generator on the side given by kLeft (on the right for left
// divisors), and an extension that still divides U is added unless an
// equivalent word is listed. Extensions longer than divisor_length_bound(U)
// are skipped without reversing: no such word divides U (a complete reversing
// only ever establishes true divisibility), so the test would answer no.
// Stops at the list capacity: the list then carries incomplete_list_tag and
// list_overflow is raised.
template <bool kLeft>
STRING_LIST all_divisors(const std::string& U) {
  STRING_LIST L = make_list({""});
  const auto bound = static_cast<size_t>(divisor_length_bound(U));
  std::string v;
  for (int32_t t = 1; t <= L.L; ++t) {
    // L grows during the loop: copy the entry before appending.
    const std::string w = L.V[static_cast<size_t>(t)];
    if (w.size() + 1 > bound) continue;
    for (const char g : THEGEN) {
      if (kLeft) {
        v = w;
        v.push_back(g);
      } else {
        v.assign(1, g);
        v += w;
      }
      const bool divides = kLeft ? LEFTDIV(v, U) : RIGHTDIV(v, U);
      if (!divides || !ABSENT(v, L)) continue;
      if (!list_append(L, v)) {
        L.S = incomplete_list_tag;
        return L;
      }
    }
  }
  return L;
}

}  // namespace

STRING_LIST ALLLEFTDIV(const std::string& U) { return all_divisors<true>(U); }

STRING_LIST ALLRIGHTDIV(const std::string& U) { return all_divisors<false>(U); }

std::string RANDOMLEFTDIV(const std::string& U) {
  const STRING_LIST L = ALLLEFTDIV(U);
  return L.V[static_cast<size_t>(RANDOM(L.L)) + 1];
}

STRING_MULTILIST ALLMULTILEFTDIV(const STRING_LIST& U) {
  STRING_MULTILIST D;
  // P[L + 1] must exist, so at most MAXSHORTLIST - 1 words are numbered: a
  // longer list is refused as an undefined multilist with no combination at
  // all (P[1] = 0), and so is an undefined list of words.
  if (U.L > MAXSHORTLIST - 1) {
    list_overflow = true;
    D.L = -1;
    D.P.fill(0);
    return D;
  }
  if (U.L < 0) {
    D.L = -1;
    D.P.fill(0);
    return D;
  }
  const int32_t n = U.L;
  D.L = n;
  D.V.resize(static_cast<size_t>(n) + 1);
  // Computed from the last word down to the first, as the place values are.
  for (int32_t i = n; i >= 1; --i)
    D.V[static_cast<size_t>(i)] = ALLLEFTDIV(U.V[static_cast<size_t>(i)]);
  set_places(D);
  return D;
}

}  // namespace vorn
