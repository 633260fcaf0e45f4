// Reducers of a pair of positive words and the gcd of the maximal ones.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "reversing/reversing.hpp"

namespace vorn {

bool element_pruning_enabled = true;

namespace {

// Recent outcomes of pruned searches: how many gave way, decaying.
int32_t recent_give_ways = 0;
int32_t searches_since_try = 0;

}  // namespace

bool pruned_search_worth_trying() {
  if (recent_give_ways < 4) return true;
  if (++searches_since_try < 16) return false;
  searches_since_try = 0;
  return true;
}

void note_pruned_search(bool GAVE_WAY) {
  if (GAVE_WAY)
    recent_give_ways = std::min(recent_give_ways + 1, 8);
  else
    recent_give_ways = 0;
}

bool element_pruning_applies() { return element_pruning_enabled && HOMOGENEOUS && GCDMONOID; }

namespace {

// Words kept by shared_spelling_classes before it starts afresh.
constexpr size_t kMaxSharedSpellings = 1000000;

void start_classes(SPELLING_CLASSES& C) {
  C = SPELLING_CLASSES{};
  C.RELATIONS = installed_relations();
  C.READY = true;
}

}  // namespace

SPELLING_CLASSES& shared_spelling_classes() {
  static SPELLING_CLASSES shared;
  if (!shared.READY || shared.RELATIONS != installed_relations() ||
      shared.ID.size() > kMaxSharedSpellings)
    start_classes(shared);
  return shared;
}

int32_t spelling_class(SPELLING_CLASSES& C, const std::string& W) {
  if (!C.READY) start_classes(C);
  if (const auto found = C.ID.find(W); found != C.ID.end()) return found->second;
  const int32_t id = C.COUNT;
  std::vector<std::string> spellings{W};
  C.ID.emplace(W, id);
  bool too_large = false;
  auto reach = [&](const std::string& v) {
    const auto [at, added] = C.ID.emplace(v, id);
    if (added)
      spellings.push_back(v);
    else if (at->second != id)
      too_large = true;  // only a class given up earlier can meet this one
  };
  for (size_t k = 0; k < spellings.size() && !too_large; ++k) {
    if (spellings.size() > max_class_spellings) {
      too_large = true;
      break;
    }
    const std::string w = spellings[k];
    for (const auto& [left, right] : C.RELATIONS)
      for (int side = 0; side < 2; ++side) {
        const std::string& from = side == 0 ? left : right;
        const std::string& to = side == 0 ? right : left;
        for (size_t p = w.find(from); p != std::string::npos; p = w.find(from, p + 1)) {
          std::string v = w;
          v.replace(p, from.size(), to);
          reach(v);
        }
      }
  }
  if (too_large) {
    for (const std::string& v : spellings) C.ID[v] = -1;
    return -1;
  }
  C.COUNT += 1;
  return id;
}

namespace {

// The depth-first walk over words in THEGEN order that collects the maximal
// left (kLeft) or right reducers of (U, V). A word is extended only while it
// is a reducer; words longer than any divisor of V can be are not reducers
// and are rejected without reversing, which bounds the walk in every
// presentation.
//
// A reducer is maximal when none of its one-letter extensions is a reducer.
// By the time its last extension has failed, the walk has tested all of them
// (they all have the same length, so either all of them pass the length bound
// or none does): it remembers per depth whether one passed instead of
// reversing each of them a second time. Only extensions beyond the bound,
// which the walk rejects unseen, are reversed, in THEGEN order up to the first
// reducer, exactly as a direct maximality test does, so that the same
// reversings escape.
//
// The walk stops early, with the reducers found so far, when watch_stop()
// says so.
//
// With PRUNE, a reducer equivalent to one already expanded is not expanded
// again (see element_pruning_applies): its extensions are equivalent to
// those of the first one, so every maximal reducer below it is equivalent to
// one already listed, and APPEND would skip it.
template <bool kLeft>
STRING_LIST maximal_reducers(const std::string& U, const std::string& V, bool PRUNE) {
  STRING_LIST found;
  SPELLING_CLASSES& classes = shared_spelling_classes();
  std::unordered_set<int32_t> expanded;
  const auto bound = static_cast<size_t>(divisor_length_bound(V));
  auto test = [&](const std::string& X) {
    return kLeft ? ISLEFTREDUCER(X, U, V) : ISRIGHTREDUCER(X, U, V);
  };
  auto is_reducer = [&](const std::string& X) { return X.size() <= bound && test(X); };
  auto extend = [](const std::string& X, char c) { return kLeft ? X + c : c + X; };
  // child_passed[d]: some one-letter extension of the current word of
  // length d is a reducer.
  std::vector<bool> child_passed;
  auto is_maximal = [&](const std::string& Y) {
    if (Y.size() + 1 <= bound) return !child_passed[Y.size()];
    for (const char c : THEGEN)
      if (test(extend(Y, c))) return false;
    return true;
  };
  // The end of X that grows: the last letter for left reducers, the first
  // for right ones.
  auto end_letter = [](const std::string& X) -> char { return kLeft ? X.back() : X.front(); };
  auto drop_end = [](std::string& X) {
    if (kLeft)
      X.pop_back();
    else
      X.erase(X.begin());
  };
  // Leaves X for the next word once everything below X has been tried.
  auto next_word = [&](std::string& X) {
    while (!X.empty() && end_letter(X) == LASTGEN) drop_end(X);
    if (!X.empty()) {
      char& c = kLeft ? X.back() : X.front();
      c = NEXTGEN(c);
    }
  };
  std::string x;
  do {
    // The walk can run for hours on long words whose reversings escape: an
    // interrupt (or the duration of an enclosing computation) stops it, and
    // the list found so far is what the caller gets, the cut being reported.
    if (watch_stop()) break;
    const bool reducer = is_reducer(x);
    // An escape sends the pruned search back to the walk over spellings.
    if (PRUNE && reversing_escaped) return found;
    if (reducer) {
      if (!x.empty()) child_passed[x.size() - 1] = true;
      if (PRUNE && !x.empty()) {
        const int32_t cls = spelling_class(classes, x);
        if (cls >= 0 && !expanded.insert(cls).second) {
          next_word(x);
          continue;
        }
      }
      if (child_passed.size() <= x.size()) child_passed.resize(x.size() + 1);
      child_passed[x.size()] = false;
      if (kLeft)
        x.push_back(FIRSTGEN);
      else
        x.insert(x.begin(), FIRSTGEN);
    } else {
      // The empty word is a reducer unless U or V carries the failure marker.
      if (x.empty()) break;
      if (end_letter(x) == LASTGEN) {
        std::string y = x;
        drop_end(y);
        if (is_maximal(y)) APPEND(y, found);
      }
      next_word(x);
    }
  } while (!x.empty());
  return found;
}

// The maximal reducers, over elements where that is exact (see
// search_with_margin), else over every spelling.
template <bool kLeft>
STRING_LIST all_maximal_reducers(const std::string& U, const std::string& V) {
  if (!element_pruning_applies()) return maximal_reducers<kLeft>(U, V, false);
  return search_with_margin<STRING_LIST>([&] { return maximal_reducers<kLeft>(U, V, true); },
                                         [&] { return maximal_reducers<kLeft>(U, V, false); });
}

}  // namespace

bool ISLEFTREDUCER(const std::string& X, const std::string& U, const std::string& V) {
  return RIGHTLCM(X, U) != "$" && LEFTDIV(X, V);
}

bool ISMAXLEFTREDUCER(const std::string& X, const std::string& U, const std::string& V) {
  if (!ISLEFTREDUCER(X, U, V)) return false;
  for (const char c : THEGEN)
    if (ISLEFTREDUCER(X + c, U, V)) return false;
  return true;
}

bool ISRIGHTREDUCER(const std::string& X, const std::string& U, const std::string& V) {
  return LEFTLCM(X, U) != "$" && RIGHTDIV(X, V);
}

bool ISMAXRIGHTREDUCER(const std::string& X, const std::string& U, const std::string& V) {
  if (!ISRIGHTREDUCER(X, U, V)) return false;
  for (const char c : THEGEN)
    if (ISRIGHTREDUCER(c + X, U, V)) return false;
  return true;
}

std::string LEFTGTR(const std::string& U, const std::string& V) {
  if (ISLEFTREDUCER(V, U, V)) return V;
  const STRING_LIST reducers = all_maximal_reducers<true>(U, V);
  std::string w;
  if (reducers.L > 0) {
    w = reducers.V[1];
    for (int32_t p = 2; p <= reducers.L; ++p) w = LEFTGCD(w, reducers.V[static_cast<size_t>(p)]);
  }
  if (!LEFTDIV(LEFTGCD(U, V), w)) writeln("Y A UN PB");
  return w;
}

std::string RIGHTGTR(const std::string& U, const std::string& V) {
  if (ISRIGHTREDUCER(V, U, V)) return V;
  const STRING_LIST reducers = all_maximal_reducers<false>(U, V);
  std::string w;
  if (reducers.L > 0) {
    w = reducers.V[1];
    for (int32_t p = 2; p <= reducers.L; ++p) w = RIGHTGCD(w, reducers.V[static_cast<size_t>(p)]);
  }
  if (!RIGHTDIV(RIGHTGCD(U, V), w)) writeln("Y A UN PB");
  return w;
}

}  // namespace vorn
