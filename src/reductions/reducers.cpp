// Irreducibility tests and the lists of atomic and maximal reducers.
#include <algorithm>
#include <unordered_set>

#include "garside/garside.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// True when every relation has sides of equal length: then a word can only
// divide words at least as long as itself.
bool length_preserving() {
  for (const char s : THEGEN)
    for (const char t : THEGEN) {
      const std::string& f = COMP[s][t];
      const std::string& g = COMP[t][s];
      if (s != t && !is_failure(f) && !is_failure(g) && f.size() != g.size()) return false;
    }
  return true;
}

}  // namespace

bool LOCALLYIRRED(const STRING_LIST& A, int32_t I) {
  // Levels without an entry above them admit no reduction.
  if (I < 1 || I > A.L - 1) return true;
  if (I == 1) return RIGHTGCD(A.V[1], A.V[2]).empty();
  for (const char c : THEGEN) {
    const std::string x(1, c);
    if (FLEXDIV(I, x, A.V[I + 1]) && ADMITCOMMONFLEXMULT(I, x, A.V[I])) return false;
  }
  return true;
}

bool REDUCED(const STRING_LIST& A) {
  for (int32_t i = 1; i <= A.L - 1; ++i)
    if (!LOCALLYIRRED(A, i)) return false;
  return true;
}

std::string LISTOFIRREDENTRIES(const STRING_LIST& A, char /*SIGN*/) {
  const int32_t n = A.L;
  std::string result;
  int32_t i = 1;
  do {  // level 1 is examined even when A has no level above it
    if (LOCALLYIRRED(A, i)) {
      int32_t j = i + 1;
      while (j < n && LOCALLYIRRED(A, j)) ++j;
      result += INTTOSTR(i);
      if (j - 1 > i) result += "-" + INTTOSTR(j - 1);
      result += ",";
      i = j + 1;  // level j, if below n, is reducible
    } else {
      ++i;
    }
  } while (i < n);
  if (!result.empty()) result.pop_back();
  return result;
}

STRING_LIST LISTOFALLATOMREDUCERS(const STRING_LIST& A, char SIGN, int32_t I) {
  STRING_LIST L;
  for (const char c : THEGEN) {
    const std::string x(1, c);
    if (step_defined(A, SIGN, I, x)) list_append(L, x);
  }
  return L;
}

char SFLEXLAST(int32_t I, const std::string& X) {
  if (X.empty()) return '$';
  return NEGLEVEL(I) ? X.back() : X.front();
}

std::string SFLEXCUT(int32_t I, const std::string& X) {
  if (X.empty()) return X;
  return NEGLEVEL(I) ? X.substr(0, X.size() - 1) : X.substr(1);
}

std::string NEXT(int32_t I, const std::string& X) {
  std::string Y = X;
  if (NEGLEVEL(I)) {
    while (!Y.empty() && Y.back() == LASTGEN) Y.pop_back();
    if (Y.empty()) return "$";
    Y.back() = NEXTGEN(Y.back());
  } else {
    size_t lead = 0;
    while (lead < Y.size() && Y[lead] == LASTGEN) ++lead;
    Y.erase(0, lead);
    if (Y.empty()) return "$";
    Y.front() = NEXTGEN(Y.front());
  }
  return Y;
}

namespace {

// The search of LISTOFALLMAXREDUCERS. With PRUNE, a reducer equivalent to
// one already expanded is not expanded again (see element_pruning_applies):
// every candidate below it is equivalent to one met below the first, which
// was listed or found dividing a listed entry then, and so divides one now.
STRING_LIST max_reducer_search(const STRING_LIST& A, char SIGN, int32_t I, bool PRUNE) {
  STRING_LIST L;
  if (NBGEN < 1) return L;
  SPELLING_CLASSES& classes = shared_spelling_classes();
  std::unordered_set<int32_t> expanded;
  const int32_t J = SIGN == 'L' ? I : I + 1;
  // The divided entry: a(I+1) for a left step, a(I-1) for a right one. No
  // word longer than its divisors can be is tried: such a word cannot be a
  // reducer, and the bound keeps the depth of the search finite.
  const int32_t divided = SIGN == 'L' ? I + 1 : I - 1;
  size_t longest = 0;  // a level out of range admits no nonempty reducer
  const bool preserving = length_preserving();
  if (divided >= 1 && divided <= A.L) {
    const std::string& entry = A.V[divided];
    longest = static_cast<size_t>(divisor_length_bound(entry));
    if (preserving) longest = std::min(longest, entry.size());
  }
  // When neither lengths nor a weight bound the divisors, the depth bound is
  // only the escape limit of reversing, and the words below it can be
  // exponentially many: the divisibility tests are then counted.
  const bool counted = !preserving && !HOMOGENEOUS && !STRONGLYNOETHERIAN;
  int32_t tests = 0;
  bool stopped = false;
  auto over_budget = [&]() {
    if (!counted || ++tests <= max_reducer_tests) return false;
    reducer_search_cut = true;
    stopped = true;
    return true;
  };
  std::string X;
  while (!is_failure(X)) {
    bool defined;
    if (X.size() > longest) {
      DIVTAG = '$';
      defined = false;
    } else {
      if (!X.empty() && over_budget()) break;
      defined = step_defined(A, SIGN, I, X);
      // An escape sends the pruned search back to the walk over spellings.
      if (PRUNE && reversing_escaped) return L;
    }
    if (defined && PRUNE && !X.empty()) {
      const int32_t cls = spelling_class(classes, X);
      if (cls >= 0 && !expanded.insert(cls).second) {
        X = NEXT(J, X);
        // The walk over spellings ends on a word that is no reducer.
        if (is_failure(X)) DIVTAG = '$';
        continue;
      }
    }
    if (defined) {
      if (NEGLEVEL(J))
        X.push_back(FIRSTGEN);
      else
        X.insert(X.begin(), FIRSTGEN);
      continue;
    }
    if (!X.empty() && SFLEXLAST(J, X) == LASTGEN) {
      const std::string Y = SFLEXCUT(J, X);
      bool dominated = Y.empty();
      for (int32_t k = 1; k <= L.L && !dominated && !over_budget(); ++k)
        dominated = FLEXDIV(J, Y, L.V[k]);
      if (stopped) break;
      if (!dominated) list_append(L, Y);
    }
    X = NEXT(J, X);
  }
  return L;
}

}  // namespace

STRING_LIST LISTOFALLMAXREDUCERS(const STRING_LIST& A, char SIGN, int32_t I) {
  if (!element_pruning_applies()) return max_reducer_search(A, SIGN, I, false);
  return search_with_margin<STRING_LIST>([&] { return max_reducer_search(A, SIGN, I, true); },
                                         [&] { return max_reducer_search(A, SIGN, I, false); });
}

void reset_reductions_state() {
  DIVTAG = ' ';
  TAMETAG = ' ';
  UNIQUETAG = ' ';
  reducer_search_cut = false;
  reset_reduction_outcomes();
}

}  // namespace vorn
