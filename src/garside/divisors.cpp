// Divisor lists: every left or right divisor of a positive word, one word per
// element, and the multilist of the left divisors of several words with the
// place values that number their combinations.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "garside/garside.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// What is known of the generators dividing one listed word, on both sides.
// Computed when a comparison first needs it.
struct divisor_profile {
  bool known = false;
  uint32_t left = 0, not_left = 0, right = 0, not_right = 0;
};

const divisor_profile& profile_of(const std::string& W, divisor_profile& p) {
  if (!p.known) {
    generator_divisors(W, true, p.left, p.not_left);
    generator_divisors(W, false, p.right, p.not_right);
    p.known = true;
  }
  return p;
}

// Two words that a generator certainly tells apart (it divides one and not
// the other) are not equivalent, so EQUIV would say no: skipping it keeps
// the answer of comparing every entry.
bool told_apart(const divisor_profile& a, const divisor_profile& b) {
  return ((a.left & b.not_left) | (a.not_left & b.left) | (a.right & b.not_right) |
          (a.not_right & b.right)) != 0;
}

// Breadth-first closure from the empty word: every listed divisor is extended
// by each generator on the side given by kLeft (on the right for left
// divisors), and an extension that still divides U is added unless an
// equivalent word is listed (the test of APPEND, with the length filter of
// homogeneous relations and the profiles above sparing most comparisons).
// Extensions longer than divisor_length_bound(U) are skipped without
// reversing: no such word divides U (a complete reversing only ever
// establishes true divisibility), so the test would answer no. Stops at the
// list capacity: the list then carries incomplete_list_tag and list_overflow
// is raised. With a clock (I > 0), the user is asked whether to go on
// once it passes its duration; if not, ABORT is set and the list, tagged
// incomplete, holds the divisors found so far.
template <bool kLeft>
STRING_LIST all_divisors(const std::string& U, int I) {
  STRING_LIST L = make_list({""});
  std::vector<divisor_profile> profiles(2);
  const auto bound = static_cast<size_t>(divisor_length_bound(U));
  // In a Garside monoid whose simple elements are installed, each element
  // has a key: only listed words with the candidate's key can be equivalent
  // to it, the other comparisons would answer no.
  std::string key;
  bool keyed = simple_element_key("", key);
  std::unordered_map<std::string, std::vector<int32_t>> by_key;
  if (keyed) by_key[key].push_back(1);
  std::string v;
  for (int32_t t = 1; t <= L.L; ++t) {
    if (I > 0) {
      show_progress("the divisors", L.L, "divisors");
      CHECKDURATION(I, "the divisors");
      if (ABORT) {
        L.S = incomplete_list_tag;
        return L;
      }
    }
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
      if (!(kLeft ? LEFTDIV(v, U) : RIGHTDIV(v, U))) continue;
      divisor_profile p;
      bool absent = true;
      const auto compare = [&](int32_t i) {
        const std::string& x = L.V[static_cast<size_t>(i)];
        if (HOMOGENEOUS && x.size() != v.size()) return;
        if (told_apart(profile_of(v, p), profile_of(x, profiles[static_cast<size_t>(i)]))) return;
        absent = !EQUIV(v, x);
      };
      std::vector<int32_t>* same_key = nullptr;
      if (keyed && simple_element_key(v, key)) {
        same_key = &by_key[key];
        for (size_t j = 0; j < same_key->size() && absent; ++j) compare((*same_key)[j]);
      } else {
        keyed = false;  // from now on every listed word is compared
        for (int32_t i = 1; i <= L.L && absent; ++i) compare(i);
      }
      if (!absent) continue;
      if (!list_append(L, v)) {
        L.S = incomplete_list_tag;
        return L;
      }
      if (same_key != nullptr) same_key->push_back(L.L);
      profiles.push_back(p);
    }
  }
  return L;
}

}  // namespace

void generator_divisors(const std::string& W, bool LEFT, uint32_t& DIVIDES, uint32_t& EXCLUDED) {
  const bool complete = GCDMONOID && (HOMOGENEOUS || STRONGLYNOETHERIAN);
  DIVIDES = 0;
  EXCLUDED = 0;
  std::string g(1, ' '), uu, vv;
  for (size_t k = 0; k < THEGEN.size() && k < 32; ++k) {
    g[0] = THEGEN[k];
    if (LEFT) {
      RIGHTREVV(g, W, uu, vv);
    } else {
      LEFTREVV(g, W, uu, vv);
    }
    if (uu.empty()) {
      DIVIDES |= uint32_t{1} << k;
    } else if (complete && uu != "$") {
      EXCLUDED |= uint32_t{1} << k;
    }
  }
}

STRING_LIST ALLLEFTDIV(const std::string& U) { return all_divisors<true>(U, 0); }

STRING_LIST ALLRIGHTDIV(const std::string& U) { return all_divisors<false>(U, 0); }

STRING_LIST divisors_under_duration(const std::string& U, bool LEFT, int I) {
  return LEFT ? all_divisors<true>(U, I) : all_divisors<false>(U, I);
}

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
