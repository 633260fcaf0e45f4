// The atoms and the closures that give the basic and simple elements, the
// extremal simple elements and the Garside element. Installation calls these
// after the complement tables are filled and the checks have run.
//
// A closure appends each new element only when no entry is equivalent to
// it, at the cost of one equivalence test per entry compared. Two cheap
// facts cut that cost without changing any outcome: a reversing step never
// changes a linear form on letter counts that every relation balances (the
// length of homogeneous relations, the weight of the noetherianity check, and
// all the others), so equivalent words agree on all of them and a new word is
// compared only with the entries that do; and equivalence is a fixed
// function of the two words while the presentation stays installed, so a
// word met again is settled by one look-up.
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "garside/garside.hpp"
#include "invariants/invariants.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

bool all_positive(const STRING_LIST& L) {
  for (int32_t i = 1; i <= L.L; ++i)
    if (!ISPOSSTR(L.V[static_cast<size_t>(i)])) return false;
  return true;
}

using form = letter_balance;  // one coefficient per generator, THEGEN order

// Words remembered at most; past that, words are compared as if new (the
// memory stays bounded however many spellings a large closure meets).
constexpr size_t kMaxKnownWords = 1000000;

// A list kept up to equivalence: its entries are indexed by their values on
// the invariant forms, and every word found equivalent to an entry is
// remembered with that entry.
struct keyed_list {
  STRING_LIST S;
  std::vector<form> forms;
  CHAR_INDEXED<int32_t> position;  // 1 + position in THEGEN, 0 for other characters
  bool by_length = false;          // homogeneous: APPEND compares equal lengths only
  std::unordered_map<std::string, std::vector<int32_t>> buckets;
  std::unordered_map<std::string, int32_t> known;  // word -> an equivalent entry
  // Pairs whose reversing ran past the step limit, and for each entry the
  // entries that are literally its prefixes (right operations) or suffixes
  // (left operations), itself included.
  bool left_side = false;
  std::unordered_map<std::string, int32_t> literal;
  std::vector<std::vector<int32_t>> ends;
  std::unordered_set<uint64_t> escaped;
};

uint64_t pair_key(int32_t P, int32_t Q) {
  const auto a = static_cast<uint64_t>(std::min(P, Q));
  const auto b = static_cast<uint64_t>(std::max(P, Q));
  return (a << 32) | b;
}

// Records the literal prefix or suffix entries of the entry just appended.
void note_ends(keyed_list& K, const std::string& W) {
  if (K.ends.size() <= static_cast<size_t>(K.S.L)) K.ends.resize(static_cast<size_t>(K.S.L) + 1);
  std::vector<int32_t>& e = K.ends[static_cast<size_t>(K.S.L)];
  for (size_t n = 1; n < W.size(); ++n) {
    const auto found = K.literal.find(K.left_side ? W.substr(W.size() - n) : W.substr(0, n));
    if (found != K.literal.end()) e.push_back(found->second);
  }
  e.push_back(K.S.L);
  K.literal.emplace(W, K.S.L);
}

// A reversing of P against Q contains, as a sub-reversing, that of any
// literal prefix (suffix) of P against one of Q, and the reversing of a
// complemented presentation does the same steps in whatever order: when such
// a sub-reversing needs more steps than the limit allows, so does the whole,
// which therefore cannot complete and gives nothing.
bool known_to_escape(const keyed_list& K, int32_t P, int32_t Q) {
  if (K.escaped.empty()) return false;
  for (const int32_t p : K.ends[static_cast<size_t>(P)])
    for (const int32_t q : K.ends[static_cast<size_t>(Q)])
      if (K.escaped.count(pair_key(p, q)) != 0) return true;
  return false;
}

void prepare_keys(keyed_list& K) {
  K.forms = invariant_forms();
  for (size_t i = 0; i < THEGEN.size(); ++i) K.position[THEGEN[i]] = static_cast<int32_t>(i) + 1;
  K.by_length = HOMOGENEOUS;
}

// The values of W on the invariant forms (a negative letter counts −1 for
// its generator), and its length under homogeneous relations, as bytes.
std::string bucket_of(const keyed_list& K, const std::string& W) {
  std::vector<int64_t> values;
  values.reserve(K.forms.size() + 1);
  if (K.by_length) values.push_back(static_cast<int64_t>(W.size()));
  if (!K.forms.empty()) {
    std::vector<int64_t> count(THEGEN.size(), 0);
    for (const char c : W) {
      if (const int32_t p = K.position[c]; p > 0) count[static_cast<size_t>(p - 1)] += 1;
      if (const int32_t p = K.position[INVCHAR(c)]; p > 0 && ISNEGLETTER(c))
        count[static_cast<size_t>(p - 1)] -= 1;
    }
    for (const form& f : K.forms)
      values.push_back(std::inner_product(f.begin(), f.end(), count.begin(), int64_t{0}));
  }
  return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(int64_t));
}

// Appends W whatever the list holds; false when the list is full.
bool keep(keyed_list& K, const std::string& W) {
  if (!list_append(K.S, W)) return false;
  note_ends(K, W);
  K.buckets[bucket_of(K, W)].push_back(K.S.L);
  // A word is equivalent to itself unless its reversing escapes.
  if (K.known.size() < kMaxKnownWords && EQUIV(W, W)) K.known.emplace(W, K.S.L);
  return true;
}

// APPEND: adds W unless an entry is equivalent to it; false when the list is
// full and W would have been added.
bool add(keyed_list& K, const std::string& W) {
  if (K.known.count(W) != 0) return true;
  const auto found = K.buckets.find(bucket_of(K, W));
  if (found != K.buckets.end()) {
    for (const int32_t i : found->second) {
      if (EQUIV(W, K.S.V[static_cast<size_t>(i)])) {
        if (K.known.size() < kMaxKnownWords) K.known.emplace(W, i);
        return true;
      }
    }
  }
  return keep(K, W);
}

enum class closure_op { right_lcm, left_lcm, right_comp, left_comp, none };

closure_op operation_of(const std::string& OPER) {
  if (OPER == "RC") return closure_op::right_lcm;
  if (OPER == "LC") return closure_op::left_lcm;
  if (OPER == "RM") return closure_op::right_comp;
  if (OPER == "LM") return closure_op::left_comp;
  return closure_op::none;
}

// Adds what the pair (P, Q) of the closure produces; false when the list is full.
bool combine(keyed_list& K, closure_op op, int32_t P, const std::string& SP, int32_t Q) {
  if (known_to_escape(K, P, Q)) return true;
  std::string u, v;
  const std::string& sq = K.S.V[static_cast<size_t>(Q)];
  switch (op) {
    case closure_op::right_lcm:
    case closure_op::right_comp:
      RIGHTREVV(SP, sq, u, v);  // SP·v ≡ sq·u
      break;
    case closure_op::left_lcm:
    case closure_op::left_comp:
      LEFTREVV(SP, sq, u, v);  // u·sq ≡ v·SP
      break;
    case closure_op::none: return true;
  }
  if (u == "$") {
    // No common multiple: the pair gives nothing.
    if (REVCONC == 'E' && NBREV > MAXNBREV) K.escaped.insert(pair_key(P, Q));
    return true;
  }
  switch (op) {
    case closure_op::right_lcm: return add(K, sq + u);
    case closure_op::left_lcm: return add(K, u + sq);
    default: return add(K, u) && add(K, v);
  }
}

// Writes the line that says a closure was stopped by the list capacity.
void report_full(const char* ELEMENTS) {
  writeln(std::string("The closure giving the ") + ELEMENTS + " elements passed " +
          INTTOSTR(MAXLIST) + " elements, the capacity of a list, and was stopped.");
}

}  // namespace

STRING_LIST CLOSURE(const STRING_LIST& L, const std::string& OPER) {
  closure_full = false;
  if (L.L <= 0) return STRING_LIST{};
  keyed_list k;
  prepare_keys(k);
  k.left_side = OPER == "LC" || OPER == "LM";
  for (int32_t i = 1; i <= L.L; ++i) {
    if (!keep(k, L.V[static_cast<size_t>(i)])) {
      closure_full = true;
      return STRING_LIST{};
    }
  }
  if (!add(k, "")) {
    closure_full = true;
    return STRING_LIST{};
  }
  const closure_op op = operation_of(OPER);
  int32_t p = 2;
  ABORT = false;
  STARTCLOCK(1);
  MAXDURATION[1] = closure_time_limit;
  // Each entry is combined with all entries before it when its turn comes;
  // the loop ends when the last entry has had its turn.
  while (p <= k.S.L && !ABORT) {
    const std::string sp = k.S.V[static_cast<size_t>(p)];
    for (int32_t q = 1; q < p; ++q) {
      if (!combine(k, op, p, sp, q)) {
        closure_full = true;
        return STRING_LIST{};
      }
    }
    ++p;
    show_progress("the closure", k.S.L, "elements");
    CHECKDURATION(1, "the closure");
  }
  end_progress("the closure");
  if (ABORT) return STRING_LIST{};
  return std::move(k.S);
}

bool EXTREMAL(int32_t P, const STRING_LIST& L, char SIDE) {
  const std::string& w = L.V[static_cast<size_t>(P)];
  for (int32_t i = 1; i <= L.L; ++i) {
    if (i == P) continue;
    const std::string& x = L.V[static_cast<size_t>(i)];
    if (letters_tell_apart(w, x, true)) continue;
    if (SIDE == 'R' ? RIGHTDIV(w, x) : LEFTDIV(w, x)) return false;
  }
  return true;
}

STRING_LIST EXTREMALELEMENTS(const STRING_LIST& L, char SIDE) {
  STRING_LIST result;
  if (L.L <= 0) return result;
  if (!weight_known() || !all_positive(L)) {
    for (int32_t p = 1; p <= L.L; ++p)
      if (EXTREMAL(p, L, SIDE)) APPEND(L.V[static_cast<size_t>(p)], result);
    return result;
  }
  // A multiple is at least as heavy as its divisor, so only heavier or
  // equally heavy entries can be multiples; trying the heaviest first finds
  // a multiple of a non-extremal entry soonest. The answer is the one of
  // EXTREMAL.
  const auto n = static_cast<size_t>(L.L);
  std::vector<int64_t> weight(n + 1, 0);
  for (size_t i = 1; i <= n; ++i) weight[i] = vorn::weight(L.V[i]);
  std::vector<int32_t> heaviest_first(n);
  std::iota(heaviest_first.begin(), heaviest_first.end(), 1);
  std::stable_sort(heaviest_first.begin(), heaviest_first.end(), [&](int32_t a, int32_t b) {
    return weight[static_cast<size_t>(a)] > weight[static_cast<size_t>(b)];
  });
  for (size_t p = 1; p <= n; ++p) {
    const std::string& w = L.V[p];
    bool extremal = true;
    for (const int32_t i : heaviest_first) {
      const auto j = static_cast<size_t>(i);
      if (weight[j] < weight[p]) break;
      if (j == p || letters_tell_apart(w, L.V[j], true)) continue;
      if (SIDE == 'R' ? RIGHTDIV(w, L.V[j]) : LEFTDIV(w, L.V[j])) {
        extremal = false;
        break;
      }
    }
    if (extremal) APPEND(w, result);
  }
  return result;
}

void INSTALLATOMLIST(const std::string& /*OPTION*/) {
  simple_lists_changed();
  ATOMLIST = STRING_LIST{};
  for (const char c : THEGEN) list_append(ATOMLIST, std::string(1, c));
}

void INSTALLPRIMLISTS(const std::string& OPTION) {
  const bool report = has_option(OPTION, 'W');
  if (report) write("Determining basic elements: ");
  RIGHTPRIMLIST = CLOSURE(ATOMLIST, "RC");
  const bool right_full = closure_full;
  RIGHTPRIMINSTALLED = RIGHTPRIMLIST.L > 0;
  if (report) write(RIGHTPRIMINSTALLED ? "done on the right; " : "aborted on the right; ");
  LEFTPRIMLIST = CLOSURE(ATOMLIST, "LC");
  const bool left_full = closure_full;
  LEFTPRIMINSTALLED = LEFTPRIMLIST.L > 0;
  if (report) write(LEFTPRIMINSTALLED ? "done on the left. " : "aborted on the left. ");
  SYMPRIM = false;
  RIGHPRIMNOTLEFTPRIM = "$";
  if (RIGHTPRIMINSTALLED && LEFTPRIMINSTALLED) {
    int32_t k = -1;
    SYMPRIM = EQUIVLISTPLUS(RIGHTPRIMLIST, LEFTPRIMLIST, k);
    if (RIGHTPRIMLIST.L == LEFTPRIMLIST.L && !SYMPRIM)
      RIGHPRIMNOTLEFTPRIM = RIGHTPRIMLIST.V[static_cast<size_t>(k)];
  }
  if (report) {
    writeln();
    if (right_full) report_full("right-basic");
    if (left_full) report_full("left-basic");
  }
}

void INSTALLSIMPLELISTS(const std::string& OPTION) {
  const bool report = has_option(OPTION, 'W');
  if (report) write("Determining simple elements: ");
  GARINSTALLED.clear();
  RIGHTSIMPLELIST = CLOSURE(RIGHTPRIMLIST, "RM");
  const bool right_full = closure_full;
  RIGHTGAREXT = EXTREMALELEMENTS(RIGHTSIMPLELIST, 'R');
  if (RIGHTSIMPLELIST.L > 0) GARINSTALLED += 'R';
  if (report) write(RIGHTSIMPLELIST.L > 0 ? "done on the right; " : "aborted on the right; ");
  LEFTSIMPLELIST = CLOSURE(LEFTPRIMLIST, "LM");
  const bool left_full = closure_full;
  simple_lists_changed();
  LEFTGAREXT = EXTREMALELEMENTS(LEFTSIMPLELIST, 'L');
  if (LEFTSIMPLELIST.L > 0) GARINSTALLED += 'L';
  if (report) write(LEFTSIMPLELIST.L > 0 ? "done on the left; " : "aborted on the left; ");
  GARMON = false;
  DELTA = "$";
  if (LEFTGAREXT.L == 1 && RIGHTGAREXT.L == 1 && EQUIV(RIGHTGAREXT.V[1], LEFTGAREXT.V[1])) {
    DELTA = RIGHTGAREXT.V[1];
    GARMON = true;
  }
  if (report) {
    writeln();
    if (right_full) report_full("right-simple");
    if (left_full) report_full("left-simple");
  }
}

}  // namespace vorn
