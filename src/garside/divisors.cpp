// Divisor lists: every left or right divisor of a positive word, one word per
// element, and the multilist of the left divisors of several words with the
// place values that number their combinations.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "garside/garside.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

bool staged_divisors_enabled = true;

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

// Divisibility tests of the closure below, answered from the quotients of
// the listed divisors. A listed divisor w of U carries the word Q with
// w·Q ≡ U that reversing w⁻¹·U (right reversing; U·w⁻¹ left reversing for
// right divisors) leaves, and the number of steps that reversing took.
// Testing w·g is reversing g⁻¹·w⁻¹·U: the factors a reversing rewrites never
// overlap, so every complete reversing of a word takes the same steps to the
// same end, and reversing w⁻¹·U first then g⁻¹·Q is one of them. The test
// from scratch therefore ends as g⁻¹·Q does, in the sum of the two step
// counts, provided it neither escapes nor meets a refusal or a missing
// complement. Refusals and missing complements are excluded for the whole
// presentation (see staged_tests); escapes are excluded candidate by
// candidate from the exact step count and a bound on the longest word the
// engine's order can build. Any candidate left uncertain is tested from
// scratch, as the plain closure does.
template <bool kLeft>
class staged_tests {
 public:
  explicit staged_tests(const std::string& U) : U_(U) {
    on_ = staged_divisors_enabled && admissible(U);
    if (on_) {
      quotients_.push_back(U);  // entry 1, the empty word
      steps_.push_back(0);
    }
  }

  // Whether V, the listed entry number W extended by one generator G, divides
  // U, as the plain test LEFTDIV(V, U) (RIGHTDIV for right divisors) answers,
  // with the same effect on the escape flag. Keeps V's quotient for append().
  bool divides(const std::string& V, int32_t W, char G) {
    if (!on_) return plain(V);
    const std::string& q = quotients_[static_cast<size_t>(W) - 1];
    const bool escaped_before = reversing_escaped;
    std::string g(1, G);
    const char outcome = reverse(g, q);
    const int64_t total = steps_[static_cast<size_t>(W) - 1] + NBREV;
    reversing_escaped = escaped_before;
    if (outcome != 'R' || !certified(V.size(), total)) return plain(V);
    last_steps_ = total;
    return uu_.empty();
  }

  // V, found to divide U just before, is listed.
  void append() {
    if (!on_) return;
    quotients_.push_back(vv_);
    steps_.push_back(last_steps_);
  }

 private:
  // Refusals (special reversing with three generators or more) depend on
  // the letters around a factor, and a missing complement stops a
  // reversing, both in ways the staged order does not reproduce; U must
  // spell an element with the generators only. Each step on s, t ≠ s adds
  // at least no letter (both complements non-empty), one on s, s removes
  // two (empty complements).
  bool admissible(const std::string& U) {
    if (ARTINALLEXP3 && THEGEN.size() > 2) return false;
    for (const char c : U)
      if (THEGEN.find(c) == std::string::npos) return false;
    const COMP_TABLE& table = kLeft ? COMP : COMPTILDE;
    growth_ = 0;
    for (const char s : THEGEN) {
      for (const char t : THEGEN) {
        const std::string& f = table[s][t];
        if (s == t) {
          if (!f.empty()) return false;
          continue;
        }
        if (f.empty() || f.find('$') != std::string::npos) return false;
        for (const char c : f)
          if (THEGEN.find(c) == std::string::npos) return false;
        growth_ = std::max<int64_t>(
            growth_, static_cast<int64_t>(f.size()) + static_cast<int64_t>(table[t][s].size()) - 2);
      }
    }
    return true;
  }

  // The whole test of a candidate of LENGTH letters, TOTAL steps, ending in
  // the word just reversed, stays within the escape limits. The word grows
  // by at most growth_ letters per step on distinct letters and shrinks by
  // two per cancelling step: with P the letters added and C the cancelling
  // steps, P ≤ growth_·(TOTAL − C) and P − 2C is the final minus the
  // initial length, which bounds P, and the longest word is at most the
  // initial length plus P.
  bool certified(size_t length, int64_t total) const {
    if (total > MAXNBREV) return false;
    const auto initial = static_cast<int64_t>(length + U_.size());
    const auto final_length = static_cast<int64_t>(uu_.size() + vv_.size());
    const int64_t added =
        (2 * growth_ * total + growth_ * (final_length - initial)) / (2 + growth_);
    return initial + std::max<int64_t>(added, 0) <= static_cast<int64_t>(MAXLENGTHREV);
  }

  char reverse(const std::string& g, const std::string& q) {
    if (kLeft)
      RIGHTREVV(g, q, uu_, vv_);
    else
      LEFTREVV(g, q, uu_, vv_);
    return REVCONC;
  }

  bool plain(const std::string& V) {
    if (kLeft)
      RIGHTREVV(V, U_, uu_, vv_);
    else
      LEFTREVV(V, U_, uu_, vv_);
    last_steps_ = NBREV;
    return uu_.empty();
  }

  const std::string& U_;
  bool on_ = false;
  int64_t growth_ = 0;
  std::vector<std::string> quotients_;  // [i − 1]: quotient of entry i
  std::vector<int64_t> steps_;          // [i − 1]: steps of its test
  std::string uu_, vv_;
  int64_t last_steps_ = 0;
};

// The left complements are the right ones read backwards: a left reversing
// of x·g⁻¹ then mirrors the right reversing of g⁻¹ against x read backwards,
// cell for cell.
bool mirrored_complements() {
  for (const char a : THEGEN) {
    for (const char b : THEGEN) {
      const std::string& right = COMP[b][a];
      if (COMPTILDE[a][b] != std::string(right.rbegin(), right.rend())) return false;
    }
  }
  return true;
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
  staged_tests<kLeft> tests(U);
  const auto bound = static_cast<size_t>(divisor_length_bound(U));
  // In a Garside monoid whose simple elements are installed, each element
  // has a key: only listed words with the candidate's key can be equivalent
  // to it, the other comparisons would answer no.
  std::string key;
  bool keyed = simple_element_key("", key);
  std::unordered_map<std::string, std::vector<int32_t>> by_key;
  if (keyed) by_key[key].push_back(1);
  // The generator tests of the profiles (right reversings g⁻¹·x, and left
  // ones x·g⁻¹, which mirror them step for step when the complements are
  // mirror images) cannot escape on divisors of U.
  const bool certain_profiles = staged_divisors_enabled && keyed && mirrored_complements() &&
                                letter_reversings_within_limits(U.size());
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
      if (!tests.divides(v, t, g)) continue;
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
        for (size_t j = 0; j < same_key->size() && absent; ++j) {
          // Words of one key are equivalent: when no generator test can
          // escape, their profiles agree and would tell nothing apart.
          if (certain_profiles) {
            const std::string& x = L.V[static_cast<size_t>((*same_key)[j])];
            if (!HOMOGENEOUS || x.size() == v.size()) absent = !EQUIV(v, x);
          } else {
            compare((*same_key)[j]);
          }
        }
      } else {
        keyed = false;  // from now on every listed word is compared
        for (int32_t i = 1; i <= L.L && absent; ++i) compare(i);
      }
      if (!absent) continue;
      if (!list_append(L, v)) {
        L.S = incomplete_list_tag;
        return L;
      }
      tests.append();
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
