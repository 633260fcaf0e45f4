// Comparison, inverse, product, trimming and extraction of multifractions.
#include <utility>

#include "fractions/fractions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// Entry by entry equivalence of two defined list forms of equal depth.
bool same_entries(const STRING_LIST& A, const STRING_LIST& B) {
  for (int32_t i = 1; i <= A.L; ++i)
    if (!EQUIV(A.V[i], B.V[i])) return false;
  return true;
}

}  // namespace

bool EQUIVPFRAC(const STRING_LIST& A, const STRING_LIST& B) {
  // The undefined multifraction, like "$", is equivalent to nothing.
  if (A.L < 0 || B.L < 0 || A.L != B.L) return false;
  return same_entries(A, B);
}

bool EQUIVPFRAC(const std::string& AA, const std::string& BB) {
  if (DEPTH(AA) != DEPTH(BB)) return false;
  return EQUIVPFRAC(LIST(AA), LIST(BB));
}

STRING_LIST INVFRAC(const STRING_LIST& A) {
  if (A.L < 0) return undefined_fraction();
  const int32_t n = A.L;
  const bool odd = (n & 1) == 1;
  STRING_LIST result;
  list_resize(result, odd ? n + 1 : n);
  // For odd n the first entry stays empty and the entries follow reversed.
  const int32_t shift = odd ? 1 : 0;
  for (int32_t i = 1; i <= n; ++i) result.V[shift + i] = A.V[n + 1 - i];
  return result;
}

STRING_LIST PRODFRAC(const STRING_LIST& A, const STRING_LIST& B) {
  if (A.L < 0 || B.L < 0) return undefined_fraction();
  // At odd depth the last entry of A and the first of B are both positive
  // and merge into one. A product with the empty multifraction (depth 0) is
  // A itself.
  const bool merge = (A.L & 1) == 1 && B.L >= 1;
  const int64_t depth = static_cast<int64_t>(A.L) + B.L - (merge ? 1 : 0);
  if (depth > MAXLIST) {
    list_overflow = true;
    return undefined_fraction();
  }
  STRING_LIST result = A;
  list_resize(result, static_cast<int32_t>(depth));
  int32_t next = A.L + 1;
  int32_t from = 1;
  if (merge) {
    result.V[A.L] += B.V[1];
    from = 2;
  }
  for (int32_t i = from; i <= B.L; ++i) result.V[next++] = B.V[i];
  return result;
}

void CUTFRAC(STRING_LIST& A) {
  while (A.L > 0 && A.V[A.L].empty()) A.L -= 1;
  if (A.L >= 0) A.V.resize(static_cast<size_t>(A.L) + 1);
}

void COMPACTFRAC(STRING_LIST& A) {
  if (A.L < 1) return;
  if (A.V[A.L].empty()) A.L -= 1;
  const int32_t n = A.L;
  if (n < 3) {
    A.V.resize(static_cast<size_t>(n) + 1);
    return;
  }
  // Levels I = n-1 down to 2, as one linear pass: positions 1..I stay in A.V,
  // the entries above I (in their current numbering) are kept on a stack
  // whose top is entry I + 1. An empty entry at I merges its two neighbours
  // into I - 1 and both disappear; otherwise entry I joins the stack. An
  // empty entry with nothing above it (after merges at the top) stays.
  std::vector<std::string> above;
  above.reserve(static_cast<size_t>(n));
  above.push_back(std::move(A.V[n]));
  for (int32_t i = n - 1; i >= 2; --i) {
    if (A.V[i].empty() && !above.empty()) {
      std::string& lower = A.V[i - 1];
      if ((i & 1) == 1)
        lower = above.back() + lower;  // two negative entries: a(I+1)·a(I-1)
      else
        lower += above.back();  // two positive entries: a(I-1)·a(I+1)
      above.pop_back();
    } else {
      above.push_back(std::move(A.V[i]));
    }
  }
  const auto total = 1 + above.size();
  A.V.resize(total + 1);
  for (size_t k = 2; k <= total; ++k) {
    A.V[k] = std::move(above.back());
    above.pop_back();
  }
  A.L = static_cast<int32_t>(total);
}

STRING_LIST EXTRACT(const STRING_LIST& A, int32_t P, int32_t Q) {
  if (A.L < 0) return undefined_fraction();
  const std::string word = SIGNEDFORM(FRAC(A));
  const int64_t first = P < 1 ? 1 : P;
  const int64_t last =
      Q > static_cast<int64_t>(word.size()) ? static_cast<int64_t>(word.size()) : Q;
  std::string piece;
  if (first <= last)
    piece = word.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
  return LIST(FRACFORM(piece));
}

void APPENDFRAC(const std::string& AA, STRING_LIST& L) {
  const STRING_LIST A = LIST(AA);
  const int32_t depth = DEPTH(AA);
  for (int32_t i = 1; i <= L.L; ++i) {
    const std::string& entry = L.V[i];
    if (DEPTH(entry) == depth && EQUIVPFRAC(A, LIST(entry))) return;
  }
  list_append(L, AA);
}

}  // namespace vorn
