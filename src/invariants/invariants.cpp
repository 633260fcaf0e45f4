// The generators and complement tables of the reference presentation and
// the facts installation records about them.
#include "invariants/invariants.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace vorn {

std::string THEGEN;
int32_t NBGEN = 0;
char FIRSTGEN = 0;
char LASTGEN = 0;
std::string THESYMGEN;
COMP_TABLE COMP;
COMP_TABLE COMPTILDE;
bool HOMOGENEOUS = false;
bool ARTINALLEXP3 = false;
bool NOETHERIAN = false;
bool STRONGLYNOETHERIAN = false;
WEIGHT WITNESS;
bool GCDMONOID = false;
bool relations_keep_letters = false;

namespace {

using letter_count = std::array<int32_t, 256>;

// What install_invariants records.
struct recorded_facts {
  std::vector<letter_balance> balances;  // relations of COMP, THEGEN order
  std::vector<letter_balance> forms;     // their invariant linear forms
  // The relations of both tables, counted per character, for the keys.
  std::vector<letter_count> both_tables;
  bool generator_words = false;  // every complement is a word of generators
  EQUIVALENCE_KEYS classes;      // letter classes when every relation keeps the length
  RELATION_PAIRS relations;      // see installed_relations()
  // The integers A[i][j] of the reflections (n×n, THEGEN order), when every
  // relation is a braid relation of exponent 2, 3, 4 or 6.
  std::vector<uint64_t> cartan;
};

recorded_facts facts;

constexpr int64_t kCoefficientBound = int64_t{1} << 30;  // products stay far from overflow

void reduce_by_gcd(letter_balance& F) {
  int64_t g = 0;
  for (const int64_t c : F) g = std::gcd(g, c);
  if (g > 1)
    for (int64_t& c : F) c /= g;
}

std::vector<letter_balance> balances_of_comp() {
  const size_t n = THEGEN.size();
  std::vector<letter_balance> rows;
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < i; ++j) {
      const char s = THEGEN[i];
      const char t = THEGEN[j];
      if (is_failure(COMP[s][t])) continue;
      letter_balance d(n, 0);
      for (const char c : s + COMP[s][t])
        if (const size_t p = THEGEN.find(c); p != std::string::npos) d[p] += 1;
      for (const char c : t + COMP[t][s])
        if (const size_t p = THEGEN.find(c); p != std::string::npos) d[p] -= 1;
      rows.push_back(std::move(d));
    }
  }
  return rows;
}

// The integer kernel of the matrix of the differences left − right, by
// reduced row echelon form with integer row operations.
std::vector<letter_balance> kernel_of(std::vector<letter_balance> rows) {
  const size_t n = THEGEN.size();
  std::vector<size_t> pivot_column;
  size_t r = 0;
  for (size_t col = 0; col < n && r < rows.size(); ++col) {
    size_t i = r;
    while (i < rows.size() && rows[i][col] == 0) ++i;
    if (i == rows.size()) continue;
    std::swap(rows[i], rows[r]);
    for (size_t j = 0; j < rows.size(); ++j) {
      if (j == r || rows[j][col] == 0) continue;
      const int64_t a = rows[r][col];
      const int64_t b = rows[j][col];
      for (size_t k = 0; k < n; ++k) {
        rows[j][k] = rows[j][k] * a - rows[r][k] * b;
        if (std::llabs(rows[j][k]) > kCoefficientBound) return {};
      }
      reduce_by_gcd(rows[j]);
    }
    pivot_column.push_back(col);
    ++r;
  }
  rows.resize(r);
  int64_t scale = 1;
  for (size_t k = 0; k < r; ++k) {
    scale = std::lcm(scale, std::llabs(rows[k][pivot_column[k]]));
    if (scale > kCoefficientBound) return {};
  }
  std::vector<letter_balance> result;
  for (size_t free = 0; free < n; ++free) {
    if (std::find(pivot_column.begin(), pivot_column.end(), free) != pivot_column.end()) continue;
    letter_balance x(n, 0);
    x[free] = scale;
    for (size_t k = 0; k < r; ++k) {
      const int64_t numerator = rows[k][free] * scale;
      if (std::llabs(numerator) > kCoefficientBound) return {};
      x[pivot_column[k]] = -numerator / rows[k][pivot_column[k]];
    }
    reduce_by_gcd(x);
    result.push_back(std::move(x));
  }
  return result;
}

void count_into(letter_count& d, const std::string& W, int32_t sign) {
  for (const char c : W) d[static_cast<unsigned char>(c)] += sign;
}

bool is_generator_word(const std::string& W) {
  return std::all_of(W.begin(), W.end(),
                     [](char c) { return THEGEN.find(c) != std::string::npos; });
}

// The relations the reversings use, in both tables, as differences of
// letter counts; notes whether every complement is a word of generators.
void record_both_tables() {
  facts.generator_words = true;
  for (const char s : THEGEN) {
    for (const char t : THEGEN) {
      if (s >= t) continue;
      for (const COMP_TABLE* table : {&COMP, &COMPTILDE}) {
        const std::string& st = (*table)[s][t];
        const std::string& ts = (*table)[t][s];
        if (is_failure(st) || is_failure(ts)) continue;  // a reversing meeting it fails
        if (!is_generator_word(st) || !is_generator_word(ts)) facts.generator_words = false;
        letter_count d{};
        if (table == &COMP) {  // s·COMP[s][t] = t·COMP[t][s]
          d[static_cast<unsigned char>(s)] += 1;
          d[static_cast<unsigned char>(t)] -= 1;
        } else {  // COMPTILDE[s][t]·t = COMPTILDE[t][s]·s
          d[static_cast<unsigned char>(t)] += 1;
          d[static_cast<unsigned char>(s)] -= 1;
        }
        count_into(d, st, 1);
        count_into(d, ts, -1);
        facts.both_tables.push_back(d);
      }
    }
  }
}

int32_t find_root(std::array<int32_t, 256>& parent, int32_t x) {
  while (parent[x] != x) x = parent[x] = parent[parent[x]];
  return x;
}

// The classes of letters traded by the relations, when every relation has
// as many letters on both sides.
void record_letter_classes() {
  EQUIVALENCE_KEYS& k = facts.classes;
  k.cls.fill(-1);
  if (!facts.generator_words || THEGEN.empty()) return;
  std::array<int32_t, 256> parent{};
  std::iota(parent.begin(), parent.end(), 0);
  for (const letter_count& d : facts.both_tables) {
    int32_t total = 0;
    int32_t first = -1;
    for (const char c : THEGEN) {
      const auto u = static_cast<unsigned char>(c);
      if (d[u] == 0) continue;
      total += d[u];
      if (first < 0)
        first = u;
      else
        parent[find_root(parent, u)] = find_root(parent, first);
    }
    if (total != 0) return;
  }
  std::array<int32_t, 256> number;
  number.fill(-1);
  for (const char c : THEGEN) {
    const int32_t root = find_root(parent, static_cast<unsigned char>(c));
    if (number[root] < 0) number[root] = k.nclasses++;
    k.cls[static_cast<unsigned char>(c)] = number[root];
  }
}

void record_relations() {
  for (size_t i = 0; i < THEGEN.size(); ++i)
    for (size_t j = i + 1; j < THEGEN.size(); ++j) {
      const char s = THEGEN[i];
      const char t = THEGEN[j];
      if (is_failure(COMP[s][t]) || is_failure(COMP[t][s])) continue;
      facts.relations.emplace_back(s + COMP[s][t], t + COMP[t][s]);
    }
}

void record_relation_letters() {
  relations_keep_letters = true;
  for (const char s : THEGEN) {
    for (const char t : THEGEN) {
      const std::string& f = COMP[s][t];
      if (s == t || is_failure(f)) continue;
      if (letter_bits(s + f) != letter_bits(t + COMP[t][s])) relations_keep_letters = false;
    }
  }
}

// The WITNESS weight is kept by every relation of both tables.
bool witness_balances_both_tables() {
  for (const letter_count& d : facts.both_tables) {
    int64_t total = 0;
    for (const char c : THEGEN)
      total += static_cast<int64_t>(d[static_cast<unsigned char>(c)]) * WITNESS[c];
    if (total != 0) return false;
  }
  return true;
}

// The word s·t·s·… of M letters.
std::string alternating(char S, char T, size_t M) {
  std::string w;
  for (size_t i = 0; i < M; ++i) w.push_back(i % 2 == 0 ? S : T);
  return w;
}

// Each relation s·t·s·… = t·s·t·… of M letters on each side holds between
// the reflections s(v) = v − ⟨v, s⟩·α_s when the product of the two
// integers relating s and t is 0, 1, 2 or 3 for M = 2, 3, 4 or 6; a pair
// without relation may take any integers. Other relations: no table.
void record_reflections() {
  const size_t n = THEGEN.size();
  std::vector<uint64_t> a(n * n, 0);
  for (size_t i = 0; i < n; ++i) {
    a[i * n + i] = 2;
    for (size_t j = i + 1; j < n; ++j) {
      const char s = THEGEN[i];
      const char t = THEGEN[j];
      uint64_t first = static_cast<uint64_t>(-2);
      uint64_t second = static_cast<uint64_t>(-2);
      if (!is_failure(COMP[s][t])) {
        const size_t m = COMP[s][t].size() + 1;
        if (COMP[s][t] != alternating(t, s, m - 1) || COMP[t][s] != alternating(s, t, m - 1))
          return;
        if (m != 2 && m != 3 && m != 4 && m != 6) return;
        // The products 0·0, (−1)·(−1), (−1)·(−2) and (−1)·(−3).
        first = m == 2 ? 0 : static_cast<uint64_t>(-1);
        const int64_t other = m == 2 ? 0 : m == 3 ? 1 : m == 4 ? 2 : 3;
        second = static_cast<uint64_t>(-other);
      } else if (!is_failure(COMP[t][s])) {
        return;
      }
      a[i * n + j] = first;
      a[j * n + i] = second;
    }
  }
  facts.cartan = std::move(a);
}

}  // namespace

void append_key_number(std::string& KEY, int64_t N) {
  char bytes[sizeof N];
  std::memcpy(bytes, &N, sizeof N);
  KEY.append(bytes, sizeof N);
}

bool reflection_image_known() { return !facts.cartan.empty(); }

uint64_t reflection_fingerprint(const std::string& W) {
  const size_t n = THEGEN.size();
  const std::vector<uint64_t>& a = facts.cartan;
  // The matrix of the image, by rows, acting on the coordinates of v; each
  // letter multiplies it on the right by its reflection, which changes every
  // column j by −A[i][j] times column i (column i itself changes sign).
  thread_local std::vector<uint64_t> m;  // reused: one product per call
  m.assign(n * n, 0);
  for (size_t i = 0; i < n; ++i) m[i * n + i] = 1;
  uint64_t other = 0;  // letters outside the generators, counted apart
  for (const char c : W) {
    const size_t k = THEGEN.find(ISNEGLETTER(c) ? INVCHAR(c) : c);
    if (k == std::string::npos) {
      other = other * 31 + static_cast<unsigned char>(c) + 1;
      continue;
    }
    for (size_t row = 0; row < n; ++row) {
      uint64_t* r = &m[row * n];
      const uint64_t pivot = r[k];
      if (pivot == 0) continue;
      for (size_t j = 0; j < n; ++j) r[j] -= a[k * n + j] * pivot;
    }
  }
  uint64_t h = 1469598103934665603ULL ^ other;
  for (const uint64_t x : m) {
    h ^= x + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h *= 1099511628211ULL;
  }
  return h;
}

void install_invariants() {
  facts = recorded_facts{};
  facts.balances = balances_of_comp();
  facts.forms = kernel_of(facts.balances);
  record_both_tables();
  record_letter_classes();
  record_relations();
  record_relation_letters();
  record_reflections();
}

const RELATION_PAIRS& installed_relations() { return facts.relations; }

const std::vector<letter_balance>& relation_balances() { return facts.balances; }

const std::vector<letter_balance>& invariant_forms() { return facts.forms; }

bool weight_known() { return HOMOGENEOUS || STRONGLYNOETHERIAN; }

int64_t weight(const std::string& W) {
  int64_t n = 0;
  if (HOMOGENEOUS) {
    for (const char c : W) n += THEGEN.find(c) != std::string::npos ? 1 : 0;
    return n;
  }
  for (const char c : W) n += WITNESS[c];
  return n;
}

uint64_t letter_bits(const std::string& W) {
  uint64_t bits = 0;
  for (const char c : W) {
    const size_t k = THEGEN.find(c);
    bits |= (k == std::string::npos || k >= 63) ? uint64_t{1} << 63 : uint64_t{1} << k;
  }
  return bits;
}

bool letters_tell_apart(const std::string& U, const std::string& V, bool DIVISOR) {
  if (!relations_keep_letters) return false;
  const uint64_t u = letter_bits(U);
  const uint64_t v = letter_bits(V);
  if (((u | v) >> 63) != 0) return false;
  return DIVISOR ? (u & ~v) != 0 : u != v;
}

EQUIVALENCE_KEYS equivalence_keys() {
  EQUIVALENCE_KEYS k;
  k.cls.fill(-1);
  k.use_length = HOMOGENEOUS;
  if (!facts.generator_words || THEGEN.empty()) return k;
  if (facts.classes.nclasses > 0) {
    k.nclasses = facts.classes.nclasses;
    k.cls = facts.classes.cls;
    return k;
  }
  if (!STRONGLYNOETHERIAN || !witness_balances_both_tables()) return k;
  k.use_weight = true;
  for (const char c : THEGEN) k.cls[static_cast<unsigned char>(c)] = 0;
  return k;
}

std::string equivalence_key(const EQUIVALENCE_KEYS& K, const std::string& W) {
  std::string key;
  for (const char c : W)
    if (!K.knows(c)) {
      // A character the tables do not know: only the word itself matches.
      key = "?";
      key += W;
      return key;
    }
  if (K.use_length) append_key_number(key, static_cast<int64_t>(W.size()));
  if (K.nclasses > 0) {
    std::vector<int64_t> counts(static_cast<size_t>(K.nclasses), 0);
    for (const char c : W) counts[static_cast<size_t>(K.cls[static_cast<unsigned char>(c)])] += 1;
    for (const int64_t n : counts) append_key_number(key, n);
  } else if (K.use_weight) {
    int64_t w = 0;
    for (const char c : W) w += WITNESS[c];
    append_key_number(key, w);
  }
  return key;
}

void reset_invariants_state() {
  THEGEN.clear();
  NBGEN = 0;
  FIRSTGEN = 0;
  LASTGEN = 0;
  THESYMGEN.clear();
  for (auto& row : COMP.E)
    for (auto& entry : row.E) entry.clear();
  for (auto& row : COMPTILDE.E)
    for (auto& entry : row.E) entry.clear();
  HOMOGENEOUS = false;
  ARTINALLEXP3 = false;
  NOETHERIAN = false;
  STRONGLYNOETHERIAN = false;
  WITNESS = WEIGHT{};
  GCDMONOID = false;
  relations_keep_letters = false;
  facts = recorded_facts{};
}

}  // namespace vorn
