// Letters and signed words.
#include <algorithm>
#include <limits>

#include "basics/basics.hpp"

namespace vorn {

// Lowercase letters count as positive and uppercase as negative; any other character is neither.
bool ISPOSLETTER(char C) { return C >= 'a' && C <= 'z'; }
bool ISNEGLETTER(char C) { return C >= 'A' && C <= 'Z'; }
bool ISLETTER(char C) { return ISPOSLETTER(C) || ISNEGLETTER(C); }

// The case flips by the ASCII distance of 32 between 'a' and 'A', so 'b' gives 'B' and 'B' gives
// 'b'; a non-letter comes back unchanged.
char INVCHAR(char C) {
  if (ISPOSLETTER(C)) return static_cast<char>(C - 32);
  if (ISNEGLETTER(C)) return static_cast<char>(C + 32);
  return C;
}

// Reverses the word and inverts each letter: for "aB", result[1] = 'A' and result[0] = 'b', giving
// "bA".
std::string INVSTR(const std::string& W) {
  std::string result(W.size(), ' ');
  const size_t n = W.size();
  for (size_t i = 0; i < n; ++i) result[n - 1 - i] = INVCHAR(W[i]);
  return result;
}

// An empty word counts as positive, since all_of holds on an empty range.
bool ISPOSSTR(const std::string& W) { return std::all_of(W.begin(), W.end(), ISPOSLETTER); }

bool FREEREDUCED(const std::string& W) {
  for (size_t i = 1; i < W.size(); ++i)
    if (INVCHAR(W[i - 1]) == W[i]) return false;
  return true;
}

// Trace on "abBc": a and b are pushed, B cancels b, then c is pushed, giving "ac".
void FREEREDUCE(std::string& W) {
  // One pass with a stack: cancelling x INVCHAR(x) is confluent, so this
  // gives the same unique reduced word as repeated passes.
  std::string out;
  out.reserve(W.size());
  for (const char c : W) {
    if (!out.empty() && INVCHAR(out.back()) == c)
      out.pop_back();
    else
      out.push_back(c);
  }
  W = std::move(out);
}

// The order is strict, so equal words give false; "b" comes before "aa" because it is shorter.
bool SHORTLEXSMALLER(const std::string& U, const std::string& V) {
  // Length first, then character codes over the whole words.
  if (U.size() != V.size()) return U.size() < V.size();
  for (size_t i = 0; i < U.size(); ++i) {
    const auto u = static_cast<unsigned char>(U[i]);
    const auto v = static_cast<unsigned char>(V[i]);
    if (u != v) return u < v;
  }
  return false;
}

// IMAGE is cut at '/' into entries numbered from 1, and the letter at index p of SOURCE becomes
// entry p + 1; a letter with no entry is dropped and other characters stay. Example: SUBST("axb",
// "ab", "X/YZ") gives "XxYZ".
std::string SUBST(const std::string& U, const std::string& SOURCE, const std::string& IMAGE) {
  const STRING_LIST images = STRTOLIST(IMAGE, '/');
  std::string result;
  for (const char c : U) {
    const size_t p = SOURCE.find(c);
    if (p == std::string::npos) {
      result.push_back(c);
    } else if (static_cast<int32_t>(p) + 1 <= images.L) {
      result += images.V[p + 1];
    }
  }
  return result;
}

// Style ", " turns each comma into ", " and drops a final comma, so "a,b," gives "a, b". Style
// "$," puts a comma between every two characters, so "abc" gives "a,b,c". Any other style returns
// W as it is.
std::string PADDING(const std::string& W, std::string_view STYLE) {
  std::string result;
  if (STYLE == ", ") {
    for (size_t i = 0; i < W.size(); ++i) {
      if (W[i] == ',') {
        if (i + 1 < W.size()) result += ", ";
      } else {
        result.push_back(W[i]);
      }
    }
    return result;
  }
  if (STYLE == "$,") {
    for (size_t i = 0; i < W.size(); ++i) {
      if (i > 0) result.push_back(',');
      result.push_back(W[i]);
    }
    return result;
  }
  return W;
}

namespace {
// Keeps the first occurrence of each character that passes the test, in the order the characters
// appear, so THEPOSLETTERS("baBa") gives "ba".
template <typename Test>
std::string distinct_in_order(const std::string& U, Test test) {
  std::array<bool, 256> seen{};
  std::string result;
  for (const char c : U) {
    const auto k = static_cast<unsigned char>(c);
    if (test(c) && !seen[k]) {
      seen[k] = true;
      result.push_back(c);
    }
  }
  return result;
}
}  // namespace

std::string THEPOSLETTERS(const std::string& U) { return distinct_in_order(U, ISPOSLETTER); }
std::string THENEGLETTERS(const std::string& U) { return distinct_in_order(U, ISNEGLETTER); }

// Unlike THEPOSLETTERS, the distinct lowercase letters come out in alphabetical order, so "cabc"
// gives "abc".
std::string THELETTERS(const std::string& W) {
  std::array<bool, 26> seen{};
  for (const char c : W)
    if (ISPOSLETTER(c)) seen[c - 'a'] = true;
  std::string result;
  for (int i = 0; i < 26; ++i)
    if (seen[i]) result.push_back(static_cast<char>('a' + i));
  return result;
}

int32_t NBLETTERS(const std::string& W) { return static_cast<int32_t>(THELETTERS(W).size()); }

void ERASEBLOCK(const std::string& U, std::string& W) {
  if (U.empty()) return;
  // After a deletion at P, a new occurrence can only start from P - |U| + 1:
  // everything before that is unchanged and was already searched.
  const size_t n = U.size();
  size_t start = 0;
  size_t p;
  while ((p = W.find(U, start)) != std::string::npos) {
    W.erase(p, n);
    // When p < n - 1, starting from 0 keeps the unsigned subtraction from wrapping around.
    start = p >= n - 1 ? p - (n - 1) : 0;
  }
}

void ERASEALLCHAR(const std::string& U, std::string& W) {
  std::array<bool, 256> erase{};
  for (const char c : U) erase[static_cast<unsigned char>(c)] = true;
  std::erase_if(W, [&](char c) { return erase[static_cast<unsigned char>(c)]; });
}

// Writes NN in bijective base M with digits 'a' to 'a' + M - 1, so words follow shortlex order.
// With M = 2, NN = 3 gives d = 1 and then NN = 1, which gives "aa". NN = 0 gives the empty word.
std::string THESTRING(int32_t NN, int32_t M) {
  std::string result;
  if (M < 1) return result;
  while (NN > 0) {
    int32_t d = NN % M;
    if (d == 0) d = M;
    result.insert(result.begin(), static_cast<char>(96 + d));
    NN = (NN - 1) / M;
  }
  return result;
}

std::string THEREFSTRING(int32_t NN, const std::string& WREF) {
  std::string word = THESTRING(NN, static_cast<int32_t>(WREF.size()));
  for (char& c : word) c = WREF[static_cast<size_t>(c - 'a')];
  return word;
}

// Gives the NN-th word of length exactly L over WREF, starting from NN = 1 and wrapping after n^L
// words. With WREF = "xy" and L = 2, NN = 3 gives "yx".
std::string THEELREFSTRING(int32_t NN, int32_t L, const std::string& WREF) {
  const auto n = static_cast<int64_t>(WREF.size());
  std::string result;
  if (n == 0) return result;
  int64_t nn = NN;
  for (int32_t i = 0; i < L; ++i) {
    int64_t d = nn % n;
    if (d < 0) d += n;
    result.insert(result.begin(),
                  d == 0 ? WREF[static_cast<size_t>(n - 1)] : WREF[static_cast<size_t>(d - 1)]);
    nn = (nn + n - 1) / n;
  }
  return result;
}

namespace {
int32_t saturate(int64_t x) {
  return static_cast<int32_t>(std::min<int64_t>(x, std::numeric_limits<int32_t>::max()));
}
// Once the power passes 2^40 it stays at 2^40, so all larger powers give the same value.
int64_t power_saturated(int64_t base, int32_t exponent) {
  int64_t result = 1;
  for (int32_t i = 0; i < exponent; ++i) {
    result *= base;
    if (result > (int64_t{1} << 40)) return int64_t{1} << 40;
  }
  return result;
}
}  // namespace

int32_t NBREFSTRING(int32_t L, const std::string& WREF) {
  // In 64 bits: L + 1 does not fit in 32 bits when L is the largest integer.
  const auto n = static_cast<int64_t>(WREF.size());
  const int64_t lengths = int64_t{L} + 1;
  if (n == 1) return saturate(lengths);
  if (n == 0) return 0;
  const int32_t exponent = static_cast<int32_t>(std::min<int64_t>(lengths, INT32_MAX));
  // Uses the geometric sum n + n^2 + … + n^L; for n = 2 and L = 2 this gives (8 - 1)/1 - 1 = 6.
  return saturate((power_saturated(n, exponent) - 1) / (n - 1) - 1);
}

int32_t NBELREFSTRING(int32_t L, const std::string& WREF) {
  // Computes n^L, which is the size of the cycle that THEELREFSTRING runs through.
  return saturate(power_saturated(static_cast<int64_t>(WREF.size()), L));
}

}  // namespace vorn
