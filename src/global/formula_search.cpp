// The brute-force search of formula solving: the relations and their
// verdicts, the substitution of values into terms, the enumeration of
// candidate tuples, the test of one candidate and the announcement of a
// solution.
//
// The search visits the index tuples (k1, ..., kn), each index from 0 to NN,
// the first variable outermost, and tests every tuple whose words are freely
// reduced. A candidate is rejected by the first test it fails and rejection
// has no other effect, so every test that involves only the outer variables
// (free reduction, the shortlex order and distinctness of two values, an
// atomic formula whose terms hold no later variable) is made once, when the
// last of its variables is set, and the inner loops are skipped when it
// fails: the solutions and their order are those of testing every tuple in
// turn. Words are produced by incrementing the previous one in
// place, and the solution lists belong to the search and are never copied.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "basics/basics.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

enum class relation_kind {
  equal,           // "="
  left_divides,    // "\diveL"
  right_divides,   // "\diveR"
  left_strictly,   // "\divL"
  right_strictly,  // "\divR"
  left_multiple,   // "\comL"
  right_multiple,  // "\comR"
  left_coprime,    // "\copL"
  right_coprime,   // "\copR"
  unknown
};

struct relation_code {
  relation_kind kind = relation_kind::unknown;
  bool negated = false;  // the name carried "\not"
};

struct named_relation {
  std::string_view name;
  relation_kind kind;
};

constexpr std::array<named_relation, 9> kRelations = {{
    {"=", relation_kind::equal},
    {"\\diveL", relation_kind::left_divides},
    {"\\diveR", relation_kind::right_divides},
    {"\\divL", relation_kind::left_strictly},
    {"\\divR", relation_kind::right_strictly},
    {"\\comL", relation_kind::left_multiple},
    {"\\comR", relation_kind::right_multiple},
    {"\\copL", relation_kind::left_coprime},
    {"\\copR", relation_kind::right_coprime},
}};

relation_code decode_relation(std::string_view NAME) {
  relation_code code;
  constexpr std::string_view kNot = "\\not";
  if (NAME.starts_with(kNot)) {
    code.negated = true;
    NAME.remove_prefix(kNot.size());
  }
  for (const auto& relation : kRelations)
    if (relation.name == NAME) code.kind = relation.kind;
  return code;
}

// The verdict of the relation on X and Y, before any "\not".
bool relation_holds(relation_kind KIND, const std::string& X, const std::string& Y) {
  switch (KIND) {
    case relation_kind::equal: return EQUIV(X, Y);
    case relation_kind::left_divides: return LEFTDIV(X, Y);
    case relation_kind::right_divides: return RIGHTDIV(X, Y);
    case relation_kind::left_strictly: return LEFTDIV(X, Y) && !EQUIV(X, Y);
    case relation_kind::right_strictly: return RIGHTDIV(X, Y) && !EQUIV(X, Y);
    case relation_kind::left_multiple: return EXISTSLEFTLCM(X, Y);
    case relation_kind::right_multiple: return EXISTSRIGHTLCM(X, Y);
    case relation_kind::left_coprime: return LEFTCOPRIME(X, Y);
    case relation_kind::right_coprime: return RIGHTCOPRIME(X, Y);
    case relation_kind::unknown: break;
  }
  return false;
}

// Position (from 1) of each character in THEVAR, 0 for the other characters.
using variable_slots = std::array<int32_t, 256>;

variable_slots slots_of_variables() {
  variable_slots slot{};
  for (size_t p = 0; p < THEVAR.size(); ++p)
    slot[static_cast<unsigned char>(THEVAR[p])] = static_cast<int32_t>(p) + 1;
  return slot;
}

// Writes into OUT the word of term T under the values U.
void evaluate_into(const std::string& T, const STRING_LIST& U, const variable_slots& SLOT,
                   std::string& OUT) {
  OUT.clear();
  for (const char c : T) {
    const int32_t p = SLOT[static_cast<unsigned char>(c)];
    if (p > 0)
      OUT += U.V[static_cast<size_t>(p)];
    else
      OUT.push_back(c);
  }
}

struct atomic_formula {
  const std::string* left;
  const std::string* right;
  relation_code relation;
  int32_t level;  // the last variable of its terms in THEVAR order (at least 1)
};

// A parsed formula made ready for testing many candidates: relation names
// decoded once, variable positions in a table, buffers for the term values.
struct prepared_formula {
  std::vector<atomic_formula> atoms;
  variable_slots slot{};
  std::string x, y;
};

prepared_formula prepare(const STRING_LIST& E) {
  prepared_formula F;
  F.slot = slots_of_variables();
  for (int32_t i = 3; i <= E.L; i += 3) {
    const auto k = static_cast<size_t>(i);
    int32_t level = 1;
    for (const std::string* term : {&E.V[k - 2], &E.V[k]})
      for (const char c : *term) level = std::max(level, F.slot[static_cast<unsigned char>(c)]);
    F.atoms.push_back({&E.V[k - 2], &E.V[k], decode_relation(E.V[k - 1]), level});
  }
  return F;
}

// Value D against the values before it, under "$I" and "$D".
bool fits_earlier_values(const STRING_LIST& U, int32_t D) {
  const std::string& value = U.V[static_cast<size_t>(D)];
  if (INCREASINGOPTION)
    for (int32_t i = 1; i < D; ++i)
      if (!SHORTLEXSMALLER(U.V[static_cast<size_t>(i)], value)) return false;
  if (PAIRWISEDISTINCTOPTION)
    for (int32_t i = 1; i < D; ++i)
      if (EQUIV(U.V[static_cast<size_t>(i)], value)) return false;
  return true;
}

// Every atomic formula of level LEVEL (of any level when LEVEL is 0) holds
// for the values U.
bool formula_holds(const STRING_LIST& U, prepared_formula& F, int32_t LEVEL = 0) {
  for (const auto& atom : F.atoms) {
    if (LEVEL != 0 && atom.level != LEVEL) continue;
    evaluate_into(*atom.left, U, F.slot, F.x);
    evaluate_into(*atom.right, U, F.slot, F.y);
    if (relation_holds(atom.relation.kind, F.x, F.y) == atom.relation.negated) return false;
  }
  return true;
}

// Appends U to L unless an entry is equivalent to it. Unlike APPEND, no
// entry is passed over for its length: signed words of different lengths
// can be one element of the group (abaB and ba when aba = bab).
void append_group_element(const std::string& U, STRING_LIST& L) {
  for (int32_t i = 1; i <= L.L; ++i)
    if (EQUIV(U, L.V[static_cast<size_t>(i)])) return;
  list_append(L, U);
}

struct solution_lists {
  STRING_LIST LU, LV, LW, LX;
};

// Appends the solution U to the lists and announces it when it is new.
void record_solution(const STRING_LIST& U, const STRING_LIST& E, int32_t L, STRING_LIST& LU,
                     STRING_LIST& LV, STRING_LIST& LW, STRING_LIST& LX, char OPTION) {
  const auto value = [&U](size_t i) -> const std::string& { return U.V[i]; };
  switch (L) {
    case 1:
      if (OPTION == 'G')
        append_group_element(value(1), LU);
      else
        APPEND(value(1), LU);
      break;
    case 2: APPEND2(value(1), value(2), LU, LV); break;
    case 3: APPEND3(value(1), value(2), value(3), LU, LV, LW); break;
    case 4: APPEND4(value(1), value(2), value(3), value(4), LU, LV, LW, LX); break;
    default: return;
  }
  if (LU.L > NBSOL) {
    ++NBSOL;
    ANNOUNCESOL(U, E, OPTION);
  }
}

// The words over DOMAIN in the order of their indices: shortlex order from
// the empty word, or, for a fixed length, lexicographic order from the word
// of index 1, index 0 being the last word.
struct word_enumeration {
  std::string domain;
  std::array<int32_t, 256> rank{};  // position (from 1) of each letter in domain
  bool fixed_length = false;
  int32_t length = 0;

  word_enumeration(const std::string& DOMAIN, bool FIXED, int32_t LENGTH)
      : domain(DOMAIN), fixed_length(FIXED), length(LENGTH) {
    for (size_t p = 0; p < domain.size(); ++p)
      rank[static_cast<unsigned char>(domain[p])] = static_cast<int32_t>(p) + 1;
  }

  // The word of index 0.
  void first(std::string& W) const {
    W.clear();
    if (fixed_length && !domain.empty() && length > 0)
      W.assign(static_cast<size_t>(length), domain.back());
  }

  // Turns the word of index k into the word of index k + 1.
  void next(std::string& W) const {
    const auto n = static_cast<int32_t>(domain.size());
    for (size_t i = W.size(); i-- > 0;) {
      const int32_t r = rank[static_cast<unsigned char>(W[i])];
      if (r < n) {
        W[i] = domain[static_cast<size_t>(r)];
        return;
      }
      W[i] = domain.front();
    }
    if (!fixed_length && !domain.empty()) W.insert(W.begin(), domain.front());
  }
};

// True when the words to visit are more than 32-bit indices can number.
bool too_many_words(int32_t L, const std::string& DOMAIN, bool FIXED) {
  constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
  const auto n = static_cast<int64_t>(DOMAIN.size());
  if (n == 1) return !FIXED && L == kLimit;
  int64_t power = 1, total = 0;
  for (int32_t i = 0; i < L && n > 1; ++i) {
    power *= n;
    total += power;
    if ((FIXED ? power : total) > kLimit) return true;
  }
  return false;
}

// One search: the candidate, the enumeration, the lists, and whether it stopped.
struct search_run {
  const STRING_LIST& E;
  char option;
  int64_t last;
  word_enumeration words;
  prepared_formula formula;
  STRING_LIST U;
  solution_lists solutions;
  bool stopped = false;
};

// Runs the index of variable D through 0..last, the later variables inside.
void search_from(search_run& run, int32_t D) {
  std::string& value = run.U.V[static_cast<size_t>(D)];
  for (int64_t k = 0; k <= run.last && !run.stopped; ++k) {
    // No duration bounds the search; an interrupt stops it.
    if (watch_stop()) {
      run.stopped = true;
      break;
    }
    if (k == 0)
      run.words.first(value);
    else
      run.words.next(value);
    if (!FREEREDUCED(value) || !fits_earlier_values(run.U, D) ||
        !formula_holds(run.U, run.formula, D))
      continue;
    if (D < NBVAR) {
      search_from(run, D + 1);
      continue;
    }
    auto& s = run.solutions;
    record_solution(run.U, run.E, NBVAR, s.LU, s.LV, s.LW, s.LX, run.option);
    if (list_overflow) {
      writeln("The list of solutions is full (" + INTTOSTR(MAXLIST) +
              " entries): the search stops here.");
      run.stopped = true;
    }
  }
}

}  // namespace

bool is_formula_relation(const std::string& REL) {
  return decode_relation(REL).kind != relation_kind::unknown;
}

std::string EVAL(const std::string& T, const STRING_LIST& U) {
  std::string word;
  evaluate_into(T, U, slots_of_variables(), word);
  return word;
}

void CHECKSOL(const STRING_LIST& U, const STRING_LIST& E, int32_t L, STRING_LIST& LU,
              STRING_LIST& LV, STRING_LIST& LW, STRING_LIST& LX, char OPTION) {
  const auto value = [&U](int32_t i) -> const std::string& { return U.V[static_cast<size_t>(i)]; };
  if (INCREASINGOPTION)
    for (int32_t i = 1; i <= L; ++i)
      for (int32_t j = i + 1; j <= L; ++j)
        if (!SHORTLEXSMALLER(value(i), value(j))) return;
  if (PAIRWISEDISTINCTOPTION)
    for (int32_t i = 1; i <= L; ++i)
      for (int32_t j = i + 1; j <= L; ++j)
        if (EQUIV(value(i), value(j))) return;
  prepared_formula F = prepare(E);
  if (formula_holds(U, F)) record_solution(U, E, L, LU, LV, LW, LX, OPTION);
}

void ANNOUNCESOL(const STRING_LIST& U, const STRING_LIST& E, char OPTION) {
  const bool group = OPTION == 'G';
  const auto shown = [group](const std::string& W) { return group ? W : NF(W); };
  std::string line = INTTOSTR(NBSOL) + ": ";
  std::string values;
  for (int32_t i = 1; i <= NBVAR; ++i) {
    const std::string& value = U.V[static_cast<size_t>(i)];
    line += THEVAR[static_cast<size_t>(i - 1)];
    line += " = " + shown(value) + ", ";
    values += value;
  }
  line += "with ";
  for (int32_t i = 3; i <= E.L; i += 3) {
    const auto k = static_cast<size_t>(i);
    line += E.V[k - 2] + " = " + shown(EVAL(E.V[k - 2], U)) + " " + E.V[k - 1] + " " + E.V[k] +
            " = " + shown(EVAL(E.V[k], U)) + ", ";
  }
  if (!group) line += " involving " + INTTOSTR(NBLETTERS(values)) + " generators";
  writeln(line);
}

void SOLVE(const STRING_LIST& E, int32_t L, char OPTION) {
  const std::string& domain = OPTION == 'G' ? THESYMGEN : THEGEN;
  NBSOL = 0;
  list_overflow = false;
  formula_search_stopped = false;
  if (NBVAR < 1 || NBVAR > MAXNBVAR) return;
  if (too_many_words(L, domain, EQUALLENGTHOPTION)) {
    writeln(std::string("There are too many words of length ") +
            (EQUALLENGTHOPTION ? "" : "at most ") + INTTOSTR(L) +
            " to list them: nothing is searched.");
    formula_search_stopped = true;
    return;
  }
  const int32_t last = EQUALLENGTHOPTION ? NBELREFSTRING(L, domain) : NBREFSTRING(L, domain);
  search_run run{E,
                 OPTION,
                 last,
                 word_enumeration(domain, EQUALLENGTHOPTION, L),
                 prepare(E),
                 STRING_LIST{},
                 solution_lists{}};
  list_resize(run.U, NBVAR);
  search_from(run, 1);
  formula_search_stopped = run.stopped;
}

}  // namespace vorn
