// Division of multifractions: removing a common divisor of two adjacent
// entries on the side of their level.
#include "fractions/fractions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

STRING_LIST DIVONE(const STRING_LIST& A, int32_t I, const std::string& X) {
  if (X.empty()) return A;
  if (A.L < 0 || I < 1 || I > A.L - 1) return undefined_fraction();
  std::string U, V, UU, VV;
  FLEXREVV(I, X, A.V[I + 1], U, V);
  if (!U.empty()) return undefined_fraction();  // X does not divide a(I+1), or "$"
  FLEXREVV(I, X, A.V[I], UU, VV);
  if (!UU.empty()) return undefined_fraction();
  STRING_LIST B = A;
  B.V[I] = std::move(VV);
  B.V[I + 1] = std::move(V);
  return B;
}

STRING_LIST DIVONEMAX(const STRING_LIST& A, int32_t I) {
  // A level without its two entries has nothing to divide.
  if (A.L < 0 || I < 1 || I > A.L - 1) return A;
  return DIVONE(A, I, FLEXGCD(I, A.V[I], A.V[I + 1]));
}

STRING_LIST DERDIV(const STRING_LIST& A) {
  STRING_LIST B = A;
  for (int32_t I = A.L - 1; I >= 1 && B.L >= 0 && !watch_stop(); --I) B = DIVONEMAX(B, I);
  return B;
}

STRING_LIST DERDIVPLUS(const STRING_LIST& A) {
  STRING_LIST B = A;
  for (int32_t I = A.L - 1; I >= 1 && B.L >= 0 && !watch_stop(); --I) {
    COMPACTFRAC(B);
    // Levels that a compaction pushed past the depth have no entries.
    if (I <= B.L - 1) B = DIVONEMAX(B, I);
  }
  return B;
}

}  // namespace vorn
