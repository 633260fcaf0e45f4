// The simple elements of a Garside monoid as numbers: each installed
// left-simple element gets an index, and tables give the product of a simple
// element by a generator (when it is simple) and the quotient of a simple
// element by a generator that left-divides it. A greedy normal form is then
// computed on indices, and each factor is written as the word that the
// reversing-based computation writes for it.
//
// Why the words agree. In a Garside monoid the left-simple elements are the
// left divisors of ∆; a simple element left-divides a word exactly when it
// left-divides the word's head, so the head written by HEAD (the right lcm,
// folded in list order, of the entries dividing the word) depends only on the
// head as an element: it is the same fold over the entries dividing that
// simple element, done once per element with the same RIGHTLCM calls.
//
// This holds as long as none of the reversings of the word-based computation
// escapes. Those reversings all have the shape y⁻¹·u, y a word for a simple
// element and u a positive word at most as long as the input; the engine
// reverses them one letter of u at a time, each column taking y⁻¹·g to
// x·y'⁻¹ with y' again a word for a simple element. The words y met that way
// are explored once, giving the most steps a column takes and the longest
// word it builds; from these, a word is handled on indices only when no
// reversing could pass the escape limits.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "garside/garside.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

bool simple_tables_enabled = true;
uint64_t simple_list_generation = 1;

namespace {

// Column words explored at most; past that, no bound is claimed.
constexpr size_t kMaxColumnWords = 200000;

struct simple_tables {
  bool valid = false;
  uint64_t generation = 0;
  int32_t max_steps_limit = 0;
  int32_t max_length_limit = 0;
  std::vector<std::string> words;  // entry i of the list has index i − 1
  int32_t one = -1;                // index of the empty word
  size_t gens = 0;
  CHAR_INDEXED<int32_t> letter;  // 1 + position in THEGEN, 0 for other characters
  std::vector<int32_t> mult;     // [s·gens + k]: index of s·THEGEN[k], −1 when not simple
  std::vector<int32_t> lquot;    // [k·n + s]: index of THEGEN[k]\s, −1 when it does not divide
  std::vector<std::string> heads;
  std::vector<char> head_known;
  // Exploration of the column words.
  std::unordered_map<std::string, int32_t> column_index;
  std::vector<std::string> columns;
  size_t explored = 0;
  bool bounded = true;
  int64_t growth = 0;         // most letters one reversing step adds
  int64_t column_steps = 0;   // most steps of one column
  int64_t column_length = 0;  // longest word a column builds from y⁻¹·g
  int32_t max_simple = 0;     // longest entry
};

simple_tables tables;

int32_t& mult_at(simple_tables& T, int32_t s, size_t k) {
  return T.mult[static_cast<size_t>(s) * T.gens + k];
}
int32_t& lquot_at(simple_tables& T, size_t k, int32_t s) {
  return T.lquot[k * T.words.size() + static_cast<size_t>(s)];
}

void add_column(simple_tables& T, const std::string& y) {
  if (T.column_index.count(y) != 0) return;
  if (T.column_index.size() >= kMaxColumnWords) {
    T.bounded = false;
    return;
  }
  T.column_index.emplace(y, static_cast<int32_t>(T.columns.size()));
  T.columns.push_back(y);
}

// Reverses y⁻¹·g for every column word y not yet explored and every
// generator g, adding the words y' it leaves.
void explore_columns(simple_tables& T) {
  std::string g(1, ' '), uu, vv;
  while (T.bounded && T.explored < T.columns.size()) {
    const std::string y = T.columns[T.explored++];
    for (const char c : THEGEN) {
      g[0] = c;
      RIGHTREVV(y, g, uu, vv);
      if (is_failure(uu)) {
        T.bounded = false;
        return;
      }
      const int64_t steps = NBREV;
      T.column_steps = std::max(T.column_steps, steps);
      T.column_length =
          std::max<int64_t>(T.column_length, static_cast<int64_t>(y.size()) + 1 + steps * T.growth);
      add_column(T, uu);
    }
  }
}

// The reversings of the word-based normal form of a word of N letters
// cannot escape.
bool within_limits(simple_tables& T, size_t N) {
  explore_columns(T);
  if (!T.bounded) return false;
  const int64_t m = std::max<int64_t>(static_cast<int64_t>(N), T.max_simple);
  const int64_t steps = m * T.column_steps;
  // With homogeneous relations, the letters left on the left of the column
  // at letter i spell y·(u up to i) less a simple element: at most i plus
  // the longest simple element; the column itself and the rest of u follow.
  const int64_t length = m + T.max_simple + T.column_length;
  return steps <= MAXNBREV && length <= MAXLENGTHREV;
}

int32_t walk(const simple_tables& T, int32_t s, const std::string& W) {
  for (const char c : W) {
    const int32_t k = T.letter[c];
    if (k == 0 || s < 0) return -1;
    s = T.mult[static_cast<size_t>(s) * T.gens + static_cast<size_t>(k - 1)];
  }
  return s;
}

// Simple element A left-divides simple element B.
bool divides(simple_tables& T, int32_t A, int32_t B) {
  int32_t q = B;
  for (const char c : T.words[static_cast<size_t>(A)]) {
    q = lquot_at(T, static_cast<size_t>(T.letter[c] - 1), q);
    if (q < 0) return false;
  }
  return true;
}

void build(simple_tables& T, const STRING_LIST& S) {
  T = simple_tables{};
  T.generation = simple_list_generation;
  T.max_steps_limit = MAXNBREV;
  T.max_length_limit = MAXLENGTHREV;
  // Refused steps depend on the letters around a factor, which the column
  // bounds do not see; with two generators no third one can touch a factor.
  const bool refusals = ARTINALLEXP3 && THEGEN.size() > 2;
  if (!GARMON || !HOMOGENEOUS || refusals || S.L <= 0) return;
  T.gens = THEGEN.size();
  for (size_t k = 0; k < T.gens; ++k) T.letter[THEGEN[k]] = static_cast<int32_t>(k) + 1;
  const auto n = static_cast<size_t>(S.L);
  T.words.assign(S.V.begin() + 1, S.V.begin() + 1 + static_cast<std::ptrdiff_t>(n));
  std::vector<std::vector<int32_t>> by_length;
  for (size_t i = 0; i < n; ++i) {
    const std::string& w = T.words[i];
    for (const char c : w)
      if (T.letter[c] == 0) return;
    if (w.empty()) T.one = static_cast<int32_t>(i);
    if (by_length.size() <= w.size()) by_length.resize(w.size() + 1);
    by_length[w.size()].push_back(static_cast<int32_t>(i));
    T.max_simple = std::max(T.max_simple, static_cast<int32_t>(w.size()));
  }
  if (T.one < 0) return;
  // s·g = t exactly when s left-divides t with quotient the letter g; with
  // homogeneous relations t is then one letter longer than s.
  T.mult.assign(n * T.gens, -1);
  std::string uu, vv;
  for (size_t len = 1; len < by_length.size(); ++len) {
    for (const int32_t t : by_length[len]) {
      for (const int32_t s : by_length[len - 1]) {
        RIGHTREVV(T.words[static_cast<size_t>(s)], T.words[static_cast<size_t>(t)], uu, vv);
        if (is_failure(uu)) return;
        if (!uu.empty() || vv.size() != 1) continue;
        int32_t& m = mult_at(T, s, static_cast<size_t>(T.letter[vv[0]] - 1));
        if (m >= 0 && m != t) return;
        m = t;
      }
    }
  }
  // Every entry is reached from the empty word through its own letters (the
  // divisors of ∆ are closed under left divisors).
  for (size_t i = 0; i < n; ++i)
    if (walk(T, T.one, T.words[i]) != static_cast<int32_t>(i)) return;
  T.lquot.assign(T.gens * n, -1);
  for (size_t r = 0; r < n; ++r) {
    for (size_t k = 0; k < T.gens; ++k) {
      const int32_t t = walk(T, mult_at(T, T.one, k), T.words[r]);
      if (t >= 0) lquot_at(T, k, t) = static_cast<int32_t>(r);
    }
  }
  T.heads.assign(n, std::string());
  T.head_known.assign(n, 0);
  for (size_t k = 0; k < T.gens; ++k) {
    for (size_t j = 0; j < T.gens; ++j) {
      const int64_t g = static_cast<int64_t>(COMP[THEGEN[k]][THEGEN[j]].size()) +
                        static_cast<int64_t>(COMP[THEGEN[j]][THEGEN[k]].size()) - 2;
      T.growth = std::max(T.growth, g);
    }
  }
  for (const std::string& w : T.words) add_column(T, w);
  T.valid = true;
}

bool same_list(const simple_tables& T, const STRING_LIST& S) {
  if (static_cast<size_t>(std::max<int32_t>(S.L, 0)) != T.words.size()) return false;
  for (size_t i = 0; i < T.words.size(); ++i)
    if (S.V[i + 1] != T.words[i]) return false;
  return true;
}

// The tables for S, rebuilt when the installation or the escape limits changed.
simple_tables* tables_for(const STRING_LIST& S) {
  simple_tables& T = tables;
  if (T.generation != simple_list_generation || T.max_steps_limit != MAXNBREV ||
      T.max_length_limit != MAXLENGTHREV)
    build(T, S);
  if (!T.valid || !same_list(T, S)) return nullptr;
  return &T;
}

// The word HEAD writes for a word whose head is simple element H.
const std::string& head_word(simple_tables& T, int32_t H) {
  const auto h = static_cast<size_t>(H);
  if (!T.head_known[h]) {
    std::string v;
    for (size_t i = 0; i < T.words.size(); ++i)
      if (divides(T, static_cast<int32_t>(i), H)) v = RIGHTLCM(v, T.words[i]);
    T.heads[h] = v;
    T.head_known[h] = 1;
    if (v.find('$') == std::string::npos) add_column(T, v);
  }
  return T.heads[h];
}

// The left-weighted form of A·B: A·B = H·R with H the head of A·B. The
// largest left divisor c of B with A·c simple is found one generator at a
// time (the common left divisors of B and the complement of A in ∆ are the
// divisors of their gcd, so any maximal chain reaches it).
void left_weighted(simple_tables& T, int32_t& A, int32_t& B) {
  bool grown = true;
  while (grown) {
    grown = false;
    for (size_t k = 0; k < T.gens; ++k) {
      const int32_t q = lquot_at(T, k, B);
      if (q < 0) continue;
      const int32_t p = mult_at(T, A, k);
      if (p < 0) continue;
      A = p;
      B = q;
      grown = true;
      break;
    }
  }
}

}  // namespace

void simple_lists_changed() { ++simple_list_generation; }

namespace {

// The greedy factors of U as indices, last first: each letter, from the
// last one, is multiplied on the left of the normal form found so far and
// pushed through it. False when U has a letter that is not a generator.
bool factors_of(simple_tables& T, const std::string& U, std::vector<int32_t>& factors) {
  factors.clear();
  for (const char c : U)
    if (T.letter[c] == 0) return false;
  for (auto it = U.rbegin(); it != U.rend(); ++it) {
    int32_t r = mult_at(T, T.one, static_cast<size_t>(T.letter[*it] - 1));
    for (size_t i = factors.size(); r != T.one; --i) {
      if (i == 0) {
        factors.insert(factors.begin(), r);
        break;
      }
      int32_t a = r;
      int32_t b = factors[i - 1];
      left_weighted(T, a, b);
      factors[i - 1] = a;
      r = b;
    }
  }
  return true;
}

}  // namespace

bool table_greedy_nf(const std::string& U, const STRING_LIST& S, std::string& NF) {
  if (!simple_tables_enabled) return false;
  simple_tables* T = tables_for(S);
  if (T == nullptr) return false;
  std::vector<int32_t> factors;
  if (!factors_of(*T, U, factors)) return false;
  std::string nf;
  for (auto it = factors.rbegin(); it != factors.rend(); ++it) {
    const std::string& h = head_word(*T, *it);
    if (h.find('$') != std::string::npos) return false;
    if (!nf.empty()) nf += '|';
    nf += h;
  }
  if (!within_limits(*T, U.size())) return false;
  NF = std::move(nf);
  return true;
}

bool letter_reversings_within_limits(size_t N) {
  if (!simple_tables_enabled || !has_option(GARINSTALLED, 'R')) return false;
  simple_tables* T = tables_for(LEFTSIMPLELIST);
  if (T == nullptr || !within_limits(*T, N)) return false;
  // Each letter of u crosses a column word in at most column_steps steps,
  // and no step adds more than growth letters.
  const int64_t steps = static_cast<int64_t>(N) * T->column_steps;
  return steps <= MAXNBREV && static_cast<int64_t>(N) + 1 + steps * T->growth <= MAXLENGTHREV;
}

bool simple_element_key(const std::string& W, std::string& KEY) {
  if (!simple_tables_enabled || !has_option(GARINSTALLED, 'R')) return false;
  simple_tables* T = tables_for(LEFTSIMPLELIST);
  if (T == nullptr) return false;
  std::vector<int32_t> factors;
  if (!factors_of(*T, W, factors)) return false;
  KEY.assign(reinterpret_cast<const char*>(factors.data()), factors.size() * sizeof(int32_t));
  return true;
}

}  // namespace vorn
