// Reducers of a pair of positive words and the gcd of the maximal ones.
#include <vector>

#include "reversing/reversing.hpp"

namespace vorn {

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
template <bool kLeft>
STRING_LIST maximal_reducers(const std::string& U, const std::string& V) {
  STRING_LIST found;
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
  std::string x;
  do {
    if (is_reducer(x)) {
      if (!x.empty()) child_passed[x.size() - 1] = true;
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
      while (!x.empty() && end_letter(x) == LASTGEN) drop_end(x);
      if (!x.empty()) {
        char& c = kLeft ? x.back() : x.front();
        c = NEXTGEN(c);
      }
    }
  } while (!x.empty());
  return found;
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
  const STRING_LIST reducers = maximal_reducers<true>(U, V);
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
  const STRING_LIST reducers = maximal_reducers<false>(U, V);
  std::string w;
  if (reducers.L > 0) {
    w = reducers.V[1];
    for (int32_t p = 2; p <= reducers.L; ++p) w = RIGHTGCD(w, reducers.V[static_cast<size_t>(p)]);
  }
  if (!RIGHTDIV(RIGHTGCD(U, V), w)) writeln("Y A UN PB");
  return w;
}

}  // namespace vorn
