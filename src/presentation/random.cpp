// Random words over the current generators, and the random derivation that
// turns a word representing 1 into another word representing 1.
#include <algorithm>

#include "presentation/presentation.hpp"

namespace vorn {

char RANDOMPOSGEN() {
  // The range drawn is 100, so when NBGEN does not divide 100 the first
  // generators are slightly more likely.
  const int32_t r = RANDOM(100);
  if (NBGEN <= 0) return '$';
  return THEGEN[static_cast<size_t>(r % NBGEN)];
}

std::string RANDOMPOSSTR(int32_t L) {
  std::string word;
  for (int32_t i = 0; i < L; ++i) word.push_back(RANDOMPOSGEN());
  return word;
}

void CONJUGATE(std::string& W, int32_t P) {
  // Every letter is kept, however long the word.
  if (P <= 0 || W.empty()) return;
  const auto p = std::min(static_cast<size_t>(P), W.size());
  std::rotate(W.begin(), W.begin() + static_cast<std::ptrdiff_t>(p), W.end());
}

void LOCALLYREVERSE(std::string& W, int32_t P) {
  if (P <= 0 || static_cast<int32_t>(W.size()) <= P) return;
  const auto i = static_cast<size_t>(P) - 1;
  const char s = W[i];
  const char t = W[i + 1];
  if (ISNEGLETTER(s) && ISPOSLETTER(t)) {
    const char s1 = INVCHAR(s);
    if (is_failure(COMP[s1][t])) return;
    W.replace(i, 2, COMP[s1][t] + INVSTR(COMP[t][s1]));
  } else if (ISPOSLETTER(s) && ISNEGLETTER(t)) {
    const char t1 = INVCHAR(t);
    if (is_failure(COMPTILDE[s][t1])) return;
    W.replace(i, 2, INVSTR(COMPTILDE[t1][s]) + COMPTILDE[s][t1]);
  }
}

void INSERTTRIVIALPAIR(std::string& W, int32_t P) {
  const char s = RANDOMPOSGEN();
  std::string pair;
  if (RANDOM(2) == 1) {
    pair = {s, INVCHAR(s)};
  } else {
    pair = {INVCHAR(s), s};
  }
  const auto at =
      static_cast<size_t>(std::clamp<int32_t>(P, 1, static_cast<int32_t>(W.size()) + 1)) - 1;
  W.insert(at, pair);
}

void DERIVEONE(std::string& W) {
  // Positions are drawn below n - 1 or n - 2 (n the current length); for
  // words too short for that range the draw gives 0, so P = 1 and every
  // position stays inside the word.
  const auto length = [&W] { return static_cast<int32_t>(W.size()); };
  int32_t p = 1 + RANDOM(length() - 1);
  CONJUGATE(W, p);
  p = 1 + RANDOM(length() - 2);
  LOCALLYREVERSE(W, p);
  p = 1 + RANDOM(length() - 2);
  INSERTTRIVIALPAIR(W, p);
  LOCALLYREVERSE(W, p + 1);
  LOCALLYREVERSE(W, p - 1);
  p = 1 + RANDOM(length() - 1);
  CONJUGATE(W, p);
}

}  // namespace vorn
