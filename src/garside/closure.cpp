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
// compared only with the entries that do; the same holds for the product of
// the reflections of an Artin presentation; and equivalence is a fixed
// function of the two words while the presentation stays installed, so a
// word met again is settled by one look-up.
//
// A test skipped that way answers false whatever happens, but its reversing
// could have stopped at an escape limit, raising reversing_escaped. Nothing
// reads what an installation leaves in that flag: every dialogue that warns
// about escapes lowers the flag before it computes, the dialogues that
// install a presentation in passing put back their own value or lower it
// afterwards, and the closures' results do not depend on it.
#include <algorithm>
#include <cstdlib>
#include <functional>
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

// ---- Reversing a pair one letter at a time.
//
// Without refused steps, a reversing has one possible outcome: its factors
// never overlap, so whatever the order of the steps the same cells are met
// and the same word is reached. The engine rewrites the leftmost factor
// first. On the right side, in y⁻¹·c·w, that finishes y⁻¹·c (giving x·y'⁻¹)
// before it touches w, and goes on with y'⁻¹·w, x staying in front; on the
// left side, in z·p⁻¹·w⁻¹, it finishes z·p⁻¹ (giving z'⁻¹·y) before it
// touches w⁻¹, and goes on with y·w⁻¹, z'⁻¹ staying in front. Such a
// reversing of one word against one letter, a "column", recurs across the
// pairs of a closure: each is reversed once and looked up afterwards.
//
// The whole reversing runs each column's steps in the column's own order,
// with more letters around and more steps counted: a column that fails or
// escapes makes it fail or escape. When every column completes, the whole
// reversing gives the word put together from the columns provided it stays
// within the escape limits: its steps are those of its columns, and while a
// column runs the word holds what earlier columns left in front, the
// column's own word, which no step lengthens by more than the longest
// relation allows, and the letters still to come.
constexpr size_t kMaxColumnWords = 200000;

// What a column gives: a move, or one of these.
constexpr int32_t kUnknown = -1;    // not reversed yet
constexpr int32_t kNoEnd = -2;      // failed or escaped: no walk through it completes
constexpr int32_t kUndecided = -3;  // no room for its word

// A column of a word and a generator, once reversed: the word it leaves
// (or kUnknown, kNoEnd, kUndecided), its steps, and the letters it adds,
// which are kept in the table's pool.
struct column_move {
  int32_t to = kUnknown;
  int32_t steps = 0;
  int32_t from_length = 0;  // letters of the word it starts from
  uint32_t x_length = 0;
};

// The columns of one side, between words numbered in order of discovery.
struct column_table {
  bool usable = false;
  bool right = true;
  size_t gens = 0;
  int64_t growth = 0;  // most letters one step adds
  // The numbers of the words by open addressing: slot_id holds a number or
  // −1, slot_hash the hash of that word; the size is a power of 2 at least
  // twice the number of words.
  std::vector<int32_t> slot_id;
  std::vector<uint64_t> slot_hash;
  std::vector<std::string> words;
  std::vector<char> known;        // the word is remembered as equivalent to an entry
  std::vector<column_move> next;  // [id·gens + k]
  std::vector<uint32_t> x_begin;  // [id·gens + k]: where its letters start in the pool
  std::string pool;               // the letters the moves add
  std::vector<size_t> path;       // the columns of the last walk that recorded them
};

// The most letters one reversing step adds under the tables (at least 0).
int64_t step_growth() {
  int64_t most = 0;
  for (const char s : THEGEN)
    for (const char t : THEGEN)
      if (s != t && !is_failure(COMP[s][t]))
        most = std::max<int64_t>(most,
                                 static_cast<int64_t>(COMP[s][t].size() + COMP[t][s].size()) - 2);
  return most;
}

void prepare_columns(column_table& T, bool RIGHT) {
  // Refused steps depend on the letters around a factor, not on the factor alone.
  T.usable = !ARTINALLEXP3 && !THEGEN.empty();
  T.right = RIGHT;
  T.gens = THEGEN.size();
  T.growth = step_growth();
}

// The slot of word Y (hash H): where it is, or the empty slot where it goes.
size_t word_slot(const column_table& T, const std::string& Y, uint64_t H) {
  const size_t mask = T.slot_id.size() - 1;
  size_t i = static_cast<size_t>(H) & mask;
  while (T.slot_id[i] >= 0 &&
         (T.slot_hash[i] != H || T.words[static_cast<size_t>(T.slot_id[i])] != Y))
    i = (i + 1) & mask;
  return i;
}

void grow_slots(column_table& T) {
  const size_t size = std::max<size_t>(1024, T.slot_id.size() * 2);
  std::vector<int32_t> ids(size, -1);
  std::vector<uint64_t> hashes(size, 0);
  for (size_t i = 0; i < T.slot_id.size(); ++i) {
    if (T.slot_id[i] < 0) continue;
    size_t j = static_cast<size_t>(T.slot_hash[i]) & (size - 1);
    while (ids[j] >= 0) j = (j + 1) & (size - 1);
    ids[j] = T.slot_id[i];
    hashes[j] = T.slot_hash[i];
  }
  T.slot_id = std::move(ids);
  T.slot_hash = std::move(hashes);
}

// The number of word Y, or kUndecided when the table is full.
int32_t column_word(column_table& T, const std::string& Y) {
  if (!T.usable) return kUndecided;
  if (2 * (T.words.size() + 1) > T.slot_id.size()) grow_slots(T);
  const uint64_t h = std::hash<std::string>{}(Y);
  const size_t slot = word_slot(T, Y, h);
  if (T.slot_id[slot] >= 0) return T.slot_id[slot];
  if (T.words.size() >= kMaxColumnWords) return kUndecided;
  const auto id = static_cast<int32_t>(T.words.size());
  T.slot_id[slot] = id;
  T.slot_hash[slot] = h;
  T.words.push_back(Y);
  T.known.push_back(0);
  column_move unknown;
  unknown.from_length = static_cast<int32_t>(Y.size());
  T.next.resize(T.next.size() + T.gens, unknown);
  T.x_begin.resize(T.next.size(), 0);
  return id;
}

// Reverses the column of word ID and generator number K: on the right
// side ID⁻¹·g, on the left side ID·g⁻¹. That reversing is extra work the
// pair's own reversing does not do on its own: the sticky escape flag and
// the step counters are left as they were.
void reverse_column(column_table& T, int32_t ID, size_t K) {
  const bool escaped = reversing_escaped;
  const int32_t steps = NBREV;
  const char conclusion = REVCONC;
  const std::string y = T.words[static_cast<size_t>(ID)];
  const std::string g(1, THEGEN[K]);
  std::string uu, vv, added, left;
  if (T.right) {
    RIGHTREVV(y, g, uu, vv);  // y·vv ≡ g·uu: y⁻¹·g becomes vv·uu⁻¹
    added = vv;
    left = uu;
  } else {
    LEFTREVV(g, y, uu, vv);  // uu·y ≡ vv·g: y·g⁻¹ becomes uu⁻¹·vv
    added = uu;
    left = vv;
  }
  const int32_t to = REVCONC == 'R' ? column_word(T, left) : kNoEnd;
  const int32_t column_steps = NBREV;
  const size_t slot = static_cast<size_t>(ID) * T.gens + K;
  column_move& m = T.next[slot];  // after column_word grew T.next
  m.to = to;
  m.steps = column_steps;
  T.x_begin[slot] = static_cast<uint32_t>(T.pool.size());
  m.x_length = static_cast<uint32_t>(added.size());
  T.pool += added;
  reversing_escaped = escaped;
  NBREV = steps;
  REVCONC = conclusion;
}

enum class pair_outcome { done, no_end, unknown };

struct walk_result {
  pair_outcome outcome = pair_outcome::unknown;
  int32_t end = -1;  // the word left at the end
  int64_t steps = 0;
  int64_t added = 0;  // letters added
};

// Walks word ID through the generators of LETTERS, first to last on the
// right side (ID⁻¹·LETTERS), last to first on the left (LETTERS·ID⁻¹...
// read as in LEFTREVV(LETTERS, ID)), recording its columns in PATH. With
// CERTIFY, done means the engine's own reversing of that word completes
// within the escape limits; without, only that every column completes.
// A walk in progress: the word reached, the letters left, what it found.
struct walker {
  walker(int32_t ID, const std::string& LETTERS, bool CERTIFY, std::vector<size_t>* PATH)
      : id(ID), letters(LETTERS), certify(CERTIFY), path(PATH) {
    if (path != nullptr) path->clear();
  }
  int32_t id;
  const std::string& letters;
  bool certify;
  std::vector<size_t>* path;  // where the columns walked are recorded, if anywhere
  size_t i = 0;
  bool active = true;
  walk_result r;
};

// Walks one more letter; the walker stops when it is done or cannot go on.
void advance(column_table& T, const CHAR_INDEXED<int32_t>& POSITION, walker& W) {
  const size_t n = W.letters.size();
  if (W.id < 0 || W.i == n) {
    if (W.id >= 0) {
      W.r.outcome = pair_outcome::done;
      W.r.end = W.id;
    }
    W.active = false;
    return;
  }
  const char c = T.right ? W.letters[W.i] : W.letters[n - 1 - W.i];
  const int32_t k = POSITION[c] - 1;
  W.active = false;
  if (k < 0) return;
  const size_t slot = static_cast<size_t>(W.id) * T.gens + static_cast<size_t>(k);
  if (T.next[slot].to == kUnknown) reverse_column(T, W.id, static_cast<size_t>(k));
  const column_move& m = T.next[slot];
  if (m.to == kNoEnd) {
    W.r.outcome = pair_outcome::no_end;
    return;
  }
  if (m.to < 0) return;
  W.r.steps += m.steps;
  if (W.certify) {
    if (W.r.steps > MAXNBREV) {
      W.r.outcome = pair_outcome::no_end;
      return;
    }
    const int64_t longest =
        W.r.added + m.from_length + 1 + m.steps * T.growth + static_cast<int64_t>(n - 1 - W.i);
    if (longest > MAXLENGTHREV) return;
  }
  W.r.added += m.x_length;
  if (W.path != nullptr) W.path->push_back(slot);
  W.id = m.to;
  ++W.i;
  W.active = true;
}

walk_result walk(column_table& T, const CHAR_INDEXED<int32_t>& POSITION, int32_t ID,
                 const std::string& LETTERS, bool CERTIFY, std::vector<size_t>& PATH) {
  walker w(ID, LETTERS, CERTIFY, &PATH);
  while (w.active) advance(T, POSITION, w);
  return w.r;
}

// Two walks at once, a letter of each in turn: each letter is a look-up in
// a large table, and the look-ups of two walks can be waited for together.
void walk_both(column_table& T, const CHAR_INDEXED<int32_t>& POSITION, walker& A, walker& B) {
  while (A.active || B.active) {
    if (A.active) advance(T, POSITION, A);
    if (B.active) advance(T, POSITION, B);
  }
}

// The letters that the columns of PATH added, in the order of the word they
// belong to.
std::string walked_letters(const column_table& T, const std::vector<size_t>& PATH, int64_t LENGTH) {
  std::string w;
  w.reserve(static_cast<size_t>(LENGTH));
  const auto append = [&](size_t slot) {
    w.append(T.pool, T.x_begin[slot], T.next[slot].x_length);
  };
  if (T.right) {
    for (const size_t slot : PATH) append(slot);
  } else {
    for (auto it = PATH.rbegin(); it != PATH.rend(); ++it) append(*it);
  }
  return w;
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
  // With reflection images, buckets are split further by the fingerprint
  // of the image: the entries of other buckets answer false.
  bool by_reflection = false;
  std::unordered_map<std::string, int32_t> known;  // word -> an equivalent entry
  // Pairs whose reversing ran past the step limit, and for each entry the
  // entries that are literally its prefixes (right operations) or suffixes
  // (left operations), itself included.
  bool left_side = false;
  std::unordered_map<std::string, int32_t> literal;
  std::vector<std::vector<int32_t>> ends;
  std::unordered_set<uint64_t> escaped;
  // Columns of both sides: the closure's pairs use those of its side, the
  // equivalence tests both.
  column_table right_columns;
  column_table left_columns;
  std::vector<int32_t> right_word;  // [entry]: its number among the right columns' words
  std::vector<int32_t> left_word;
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
  K.by_reflection = reflection_image_known();
  prepare_columns(K.right_columns, true);
  prepare_columns(K.left_columns, false);
}

// The values of W on the invariant forms (a negative letter counts −1 for
// its generator), its length under homogeneous relations and the
// fingerprint of its reflection image when there is one, as bytes.
std::string bucket_of(const keyed_list& K, const std::string& W) {
  std::vector<int64_t> values;
  values.reserve(K.forms.size() + 2);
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
  if (K.by_reflection) values.push_back(static_cast<int64_t>(reflection_fingerprint(W)));
  return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(int64_t));
}

// EQUIV(W, entry I) from the columns when they settle it, WID being the
// number of W among the right columns' words; the same answer, escape flag
// included: W⁻¹·X is right-reversed to N·D⁻¹, which is left-reversed, and
// the words are equivalent exactly when nothing is left.
bool equivalent(keyed_list& K, const std::string& W, int32_t WID, int32_t I) {
  const std::string& x = K.S.V[static_cast<size_t>(I)];
  if (HOMOGENEOUS && W.size() != x.size() && ISPOSSTR(W) && ISPOSSTR(x)) return false;
  if (letters_tell_apart(W, x, false)) return false;
  column_table& right = K.right_columns;
  column_table& left = K.left_columns;
  walk_result r = walk(right, K.position, WID, x, true, right.path);
  if (r.outcome == pair_outcome::done) {
    const std::string& d = right.words[static_cast<size_t>(r.end)];
    if (d.empty() && r.added == 0) return true;
    const int32_t n = column_word(left, walked_letters(right, right.path, r.added));
    r = walk(left, K.position, n, d, true, left.path);
    if (r.outcome == pair_outcome::done)
      return r.added == 0 && left.words[static_cast<size_t>(r.end)].empty();
  }
  // A reversing that cannot complete gives false; run on its own it could
  // only raise the escape flag, which is then already raised.
  if (r.outcome == pair_outcome::no_end && reversing_escaped) return false;
  return EQUIV(W, x);
}

// Appends W whatever the list holds; false when the list is full.
bool keep(keyed_list& K, const std::string& W) {
  if (!list_append(K.S, W)) return false;
  note_ends(K, W);
  K.buckets[bucket_of(K, W)].push_back(K.S.L);
  const int32_t id = column_word(K.right_columns, W);
  K.right_word.resize(static_cast<size_t>(K.S.L) + 1, kUndecided);
  K.left_word.resize(static_cast<size_t>(K.S.L) + 1, kUndecided);
  K.right_word[static_cast<size_t>(K.S.L)] = id;
  K.left_word[static_cast<size_t>(K.S.L)] = column_word(K.left_columns, W);
  // A word is equivalent to itself unless its reversing escapes.
  if (K.known.size() < kMaxKnownWords && equivalent(K, W, id, K.S.L)) K.known.emplace(W, K.S.L);
  return true;
}

// APPEND: adds W unless an entry is equivalent to it; false when the list is
// full and W would have been added.
bool add(keyed_list& K, const std::string& W) {
  if (K.known.count(W) != 0) return true;
  const auto found = K.buckets.find(bucket_of(K, W));
  if (found != K.buckets.end()) {
    const int32_t id = column_word(K.right_columns, W);
    for (const int32_t i : found->second) {
      if (equivalent(K, W, id, i)) {
        if (K.known.size() < kMaxKnownWords) K.known.emplace(W, i);
        return true;
      }
    }
  }
  return keep(K, W);
}

// add for word ID of T, which remembers when the word is known.
bool add_column_word(keyed_list& K, column_table& T, int32_t ID) {
  if (T.known[static_cast<size_t>(ID)] != 0) return true;
  const std::string w = T.words[static_cast<size_t>(ID)];  // add may add words to T
  if (!add(K, w)) return false;
  if (K.known.count(w) != 0) T.known[static_cast<size_t>(ID)] = 1;
  return true;
}

enum class closure_op { right_lcm, left_lcm, right_comp, left_comp, none };

closure_op operation_of(const std::string& OPER) {
  if (OPER == "RC") return closure_op::right_lcm;
  if (OPER == "LC") return closure_op::left_lcm;
  if (OPER == "RM") return closure_op::right_comp;
  if (OPER == "LM") return closure_op::left_comp;
  return closure_op::none;
}

// The pair (P, Q) of a complement closure from the columns: false when they
// do not settle it; else true, with ADDED false when the list is full.
bool combine_by_columns(keyed_list& K, bool RIGHT, int32_t P, int32_t Q, bool& ADDED) {
  column_table& T = RIGHT ? K.right_columns : K.left_columns;
  const std::vector<int32_t>& word = RIGHT ? K.right_word : K.left_word;
  const int32_t p = word[static_cast<size_t>(P)];
  const int32_t q = word[static_cast<size_t>(Q)];
  const std::string& sp = K.S.V[static_cast<size_t>(P)];
  const std::string& sq = K.S.V[static_cast<size_t>(Q)];
  // The right side walks SP through SQ and ends at u (SP·v ≡ SQ·u); the left
  // side walks SQ through SP and ends at v (u·SQ ≡ v·SP). The other word is
  // where the walk the other way ends.
  walker certified = RIGHT ? walker(p, sq, true, nullptr) : walker(q, sp, true, nullptr);
  walker back = RIGHT ? walker(q, sp, false, nullptr) : walker(p, sq, false, nullptr);
  walk_both(T, K.position, certified, back);
  const walk_result& r = certified.r;
  if (r.outcome == pair_outcome::no_end && reversing_escaped) {
    // A pair that cannot complete gives nothing; its own reversing could
    // only raise the escape flag, which is then already raised.
    return true;
  }
  if (r.outcome != pair_outcome::done) return false;
  NBREV = static_cast<int32_t>(r.steps);
  REVCONC = 'R';
  int32_t other = back.r.end;
  if (back.r.outcome != pair_outcome::done) {
    // The letters the walk added, from its columns walked again.
    if (RIGHT)
      walk(T, K.position, p, sq, false, T.path);
    else
      walk(T, K.position, q, sp, false, T.path);
    other = column_word(T, walked_letters(T, T.path, r.added));
  }
  const int32_t u = RIGHT ? r.end : other;
  const int32_t v = RIGHT ? other : r.end;
  if (u < 0 || v < 0) return false;
  ADDED = add_column_word(K, T, u) && add_column_word(K, T, v);
  return true;
}

// Adds what the pair (P, Q) of the closure produces; false when the list is full.
bool combine(keyed_list& K, closure_op op, int32_t P, const std::string& SP, int32_t Q) {
  if (op == closure_op::none || known_to_escape(K, P, Q)) return true;
  const bool right = op == closure_op::right_lcm || op == closure_op::right_comp;
  if (op == closure_op::right_comp || op == closure_op::left_comp) {
    bool added = true;
    if (combine_by_columns(K, right, P, Q, added)) return added;
  }
  std::string u, v;
  const std::string& sq = K.S.V[static_cast<size_t>(Q)];
  if (right)
    RIGHTREVV(SP, sq, u, v);  // SP·v ≡ sq·u
  else
    LEFTREVV(SP, sq, u, v);  // u·sq ≡ v·SP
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
