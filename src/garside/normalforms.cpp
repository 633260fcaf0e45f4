// Greedy normal forms: heads, the greedy normal form of a positive word and
// the symmetric greedy normal form of a signed word, with respect to a list of
// simple elements.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "garside/garside.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// A copy of a list of words, to tell whether a list still holds them. The
// same storage with the same count is taken for the same list: a list
// changed in place is announced by simple_lists_changed(), which the
// holders of a copy also check.
struct list_copy {
  std::vector<std::string> words;
  const std::string* storage = nullptr;
  int32_t count = -1;

  void take(const STRING_LIST& S) {
    const auto n = static_cast<size_t>(std::max<int32_t>(S.L, 0));
    words.assign(S.V.begin() + 1, S.V.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    storage = S.V.data();
    count = S.L;
  }

  bool same(const STRING_LIST& S) {
    if (S.V.data() == storage && S.L == count) return true;
    if (static_cast<size_t>(std::max<int32_t>(S.L, 0)) != words.size() ||
        !std::equal(words.begin(), words.end(), S.V.begin() + 1))
      return false;
    storage = S.V.data();
    count = S.L;
    return true;
  }
};

// What is learnt about the entries of a list of simple elements while heads
// are computed: the outcome of testing a generator against an entry (whether
// it divides, whether the test escaped), and the head written for each set
// of dividing entries (the right lcm folded over them in list order, a
// function of the set alone; kept when the fold did not escape). A normal
// form still makes its tests in its own order, as if it started afresh: an
// outcome known beforehand only spares the reversing, and a test that
// escaped raises the flag again.
struct list_facts {
  uint64_t generation = 0;
  int32_t max_steps = 0;
  int32_t max_length = 0;
  list_copy words;                // the entries the facts are about
  std::vector<uint32_t> known;    // generators whose test against entry i was made
  std::vector<uint32_t> divides;  // those that left-divide it
  std::vector<uint32_t> escaped;  // those whose test escaped
  std::unordered_map<uint64_t, std::string> folds;  // by the set of dividing entries

  void reset(const STRING_LIST& S) {
    generation = simple_list_generation;
    max_steps = MAXNBREV;
    max_length = MAXLENGTHREV;
    const auto n = static_cast<size_t>(std::max<int32_t>(S.L, 0)) + 1;
    words.take(S);
    known.assign(n, 0);
    divides.assign(n, 0);
    escaped.assign(n, 0);
    folds.clear();
  }

  // Generator K (bit BIT) left-divides entry I of S, by the test LEFTDIV
  // makes, with the same effect on the escape flag.
  bool test(const STRING_LIST& S, size_t i, size_t k, uint32_t bit) {
    if ((known[i] & bit) == 0) {
      const bool escaped_before = reversing_escaped;
      reversing_escaped = false;
      if (LEFTDIV(std::string(1, THEGEN[k]), S.V[i])) divides[i] |= bit;
      if (reversing_escaped) escaped[i] |= bit;
      known[i] |= bit;
      reversing_escaped = reversing_escaped || escaped_before;
    } else if ((escaped[i] & bit) != 0) {
      reversing_escaped = true;
    }
    return (divides[i] & bit) != 0;
  }

  bool current(const STRING_LIST& S) {
    return generation == simple_list_generation && max_steps == MAXNBREV &&
           max_length == MAXLENGTHREV && words.same(S);
  }

  // The bit of generator c in THEGEN order; 0 for other characters.
  static uint32_t generator_bit(char c) {
    const size_t k = THEGEN.find(c);
    if (k == std::string::npos || k >= 32) return 0;
    return uint32_t{1} << k;
  }
};

// The facts of the installed left-simple elements, kept between normal forms
// until the installation, the list or the escape limits change.
list_facts installed_facts;

// Sets of dividing entries are remembered for lists of at most this many
// entries (one bit each).
constexpr int32_t kMaxFoldEntries = 64;

// A head is the right lcm, folded in list order, of the entries of S that
// left-divide U. Most entries do not divide U, and many of those tests can be
// answered without reversing, keeping the result of testing every entry:
//
// - A reversing that completes establishes a true divisibility, so an entry
//   that provably does not divide U would be answered "no" by its test:
//   * with homogeneous relations, an entry longer than U;
//   * when right reversing is complete (a gcd-monoid with a balancing
//     weight), an entry that a generator t left-divides while t⁻¹·U reversed
//     completely to a non-empty denominator: then t does not divide U, hence
//     neither does any multiple of t.
// - The generators that divide an entry are found once (its first letter,
//   and any t whose test t⁻¹·entry succeeds) and reused for every head, for
//   the installed list across normal forms.
class head_finder {
 public:
  explicit head_finder(const STRING_LIST& S) : list_(S), facts_(own_) {
    if (&S == &LEFTSIMPLELIST) {
      if (!installed_facts.current(S)) installed_facts.reset(S);
      facts_ = std::ref(installed_facts);
    } else {
      own_.reset(S);
    }
    const auto n = static_cast<size_t>(std::max<int32_t>(S.L, 0)) + 1;
    tested_.assign(n, 0);
    dividing_.assign(n, 0);
    for (size_t i = 1; i < n; ++i) {
      const std::string& s = S.V[i];
      if (!s.empty()) {
        const uint32_t first = list_facts::generator_bit(s[0]);
        tested_[i] |= first;
        dividing_[i] |= first;
      }
    }
  }

  std::string head(const std::string& U) {
    if (list_.L <= 0) return "";
    // The generators, tested as the entries of S that they are.
    uint32_t divides = 0;
    uint32_t excluded = 0;
    generator_divisors(U, true, divides, excluded);
    std::vector<int32_t>& found = found_;
    found.clear();
    for (int32_t i = 1; i <= list_.L; ++i) {
      const std::string& s = list_.V[static_cast<size_t>(i)];
      bool divisor;
      const uint32_t bit = s.size() == 1 ? list_facts::generator_bit(s[0]) : 0;
      if (bit != 0) {
        divisor = (divides & bit) != 0;
      } else if ((HOMOGENEOUS && s.size() > U.size()) || divided_by_any(i, excluded)) {
        divisor = false;
      } else {
        divisor = LEFTDIV(s, U);
      }
      if (divisor) found.push_back(i);
    }
    return fold(found);
  }

 private:
  // The right lcm of the entries FOUND, folded in list order.
  std::string fold(const std::vector<int32_t>& found) {
    list_facts& facts = facts_.get();
    uint64_t set = 0;
    const bool remembered = list_.L <= kMaxFoldEntries;
    if (remembered) {
      for (const int32_t i : found) set |= uint64_t{1} << (i - 1);
      if (const auto it = facts.folds.find(set); it != facts.folds.end()) return it->second;
    }
    const bool escaped_before = reversing_escaped;
    reversing_escaped = false;
    std::string v;
    for (const int32_t i : found) v = RIGHTLCM(v, list_.V[static_cast<size_t>(i)]);
    if (remembered && !reversing_escaped) facts.folds.emplace(set, v);
    reversing_escaped = reversing_escaped || escaped_before;
    return v;
  }

  // Some generator of MASK left-divides entry I (tests made once per entry
  // and normal form).
  bool divided_by_any(int32_t i, uint32_t mask) {
    if (mask == 0) return false;
    const auto p = static_cast<size_t>(i);
    if ((dividing_[p] & mask) != 0) return true;
    for (size_t k = 0; k < THEGEN.size() && k < 32; ++k) {
      const uint32_t bit = uint32_t{1} << k;
      if ((mask & bit) == 0 || (tested_[p] & bit) != 0) continue;
      tested_[p] |= bit;
      if (facts_.get().test(list_, p, k, bit)) {
        dividing_[p] |= bit;
        return true;
      }
    }
    return false;
  }

  const STRING_LIST& list_;
  list_facts own_;
  std::reference_wrapper<list_facts> facts_;
  std::vector<uint32_t> tested_;    // generators already tested against entry i
  std::vector<uint32_t> dividing_;  // generators known to left-divide entry i
  std::vector<int32_t> found_;
};

// The installed left-simple elements can serve for normal forms: the list
// holds every generator (it is empty when its computation was stopped).
bool usable_simple_list() {
  if (!has_option(GARINSTALLED, 'R')) return false;
  std::string found;
  for (int32_t i = 1; i <= LEFTSIMPLELIST.L; ++i) {
    const std::string& s = LEFTSIMPLELIST.V[static_cast<size_t>(i)];
    if (s.size() == 1) found.push_back(s[0]);
  }
  for (const char g : THEGEN)
    if (found.find(g) == std::string::npos) return false;
  return true;
}

// The factors found so far followed by the word left over as one last factor.
std::string with_rest(const std::string& factors, const std::string& rest) {
  return factors.empty() ? rest : factors + "|" + rest;
}

// More factors than any word for U can have letters: beyond it the heads no
// longer shorten the quotients (possible only outside noetherian monoids or
// with letters outside the alphabet).
int64_t factor_bound(const std::string& U) {
  if (HOMOGENEOUS || STRONGLYNOETHERIAN) return divisor_length_bound(U);
  return static_cast<int64_t>(U.size()) + std::max<int32_t>(MAXNBREV, 0);
}

}  // namespace

std::string HEAD(const std::string& U, const STRING_LIST& S) {
  head_finder finder(S);
  return finder.head(U);
}

std::string GREEDYNF(const std::string& U, const STRING_LIST& S) {
  if (std::string fast; table_greedy_nf(U, S, fast)) return fast;
  head_finder finder(S);
  const int64_t bound = factor_bound(U);
  std::string nf;
  std::string u = U;
  int64_t factors = 0;
  do {
    const std::string h = finder.head(u);
    // No progress is possible when nothing divides a non-empty quotient or
    // the division fails (a reversing escaped or met no complement): the
    // rest of the word is given back as it is.
    if (h.empty() && !u.empty()) return with_rest(nf, u);
    std::string q = RIGHTCOMP(h, u);
    if (is_failure(q)) return with_rest(nf, u);
    nf = nf.empty() ? h : nf + "|" + h;
    u = std::move(q);
    factors += 1;
    if (!u.empty() && factors >= bound) return with_rest(nf, u);
  } while (!u.empty());
  return nf;
}

std::string SYMGREEDYNF(const std::string& W, const STRING_LIST& S) {
  std::string u, v;
  LEFTREV(W, u, v);
  if (is_failure(u)) return "$";
  const std::string uu = RIGHTRES(u, v);
  const std::string vv = RIGHTRES(v, u);
  if (uu.empty()) return GREEDYNF(vv, S);
  if (vv.empty()) return INVSTR(GREEDYNF(uu, S));
  return INVSTR(GREEDYNF(uu, S)) + "|" + GREEDYNF(vv, S);
}

std::string NF(const std::string& U) {
  if (U.empty()) return "1";
  if (!usable_simple_list()) return U;
  return GREEDYNF(U, LEFTSIMPLELIST);
}

namespace {

// The normal forms remembered by remembered_nf, with what they depend on
// besides the word.
struct nf_memory {
  uint64_t generation = 0;
  int32_t max_steps = 0;
  int32_t max_length = 0;
  bool tables = false;
  list_copy simples;
  std::string installed;
  std::unordered_map<std::string, std::string> forms;
};

// Beyond this many words the memory starts again.
constexpr size_t kMaxRememberedForms = 1 << 16;

}  // namespace

std::string remembered_nf(const std::string& U) {
  static nf_memory m;
  if (m.generation != simple_list_generation || m.max_steps != MAXNBREV ||
      m.max_length != MAXLENGTHREV || m.tables != simple_tables_enabled ||
      m.installed != GARINSTALLED || !m.simples.same(LEFTSIMPLELIST) ||
      m.forms.size() >= kMaxRememberedForms) {
    m.forms.clear();
    m.generation = simple_list_generation;
    m.max_steps = MAXNBREV;
    m.max_length = MAXLENGTHREV;
    m.tables = simple_tables_enabled;
    m.simples.take(LEFTSIMPLELIST);
    m.installed = GARINSTALLED;
  }
  if (const auto it = m.forms.find(U); it != m.forms.end()) return it->second;
  // Only a computation in which nothing escaped is sure to go the same way
  // again (an escaped one raises the flag each time).
  const bool escaped_before = reversing_escaped;
  reversing_escaped = false;
  std::string nf = NF(U);
  if (!reversing_escaped) m.forms.emplace(U, nf);
  reversing_escaped = reversing_escaped || escaped_before;
  return nf;
}

std::string SYMNF(const std::string& U) {
  if (U.empty()) return "1";
  if (!usable_simple_list()) return U;
  const std::string nf = SYMGREEDYNF(U, LEFTSIMPLELIST);
  // A word for the identity.
  return nf.empty() ? "1" : nf;
}

}  // namespace vorn
