// Random multifractions, boundaries of crosses, lcm-expansions and random
// inflations.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fractions/fractions.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

bool random_draws_exhausted = false;

namespace {

// Entry I of the cross X, indices wrapping around; empty past a short cross.
const std::string& cross_arm(const STRING_LIST& X, int32_t I, int32_t N) {
  static const std::string empty;
  const int32_t i = I > N ? I - N : I;
  return i >= 1 && i <= X.L ? X.V[static_cast<size_t>(i)] : empty;
}

// Steps 3 and 4 of an lcm-expansion of A: d[1..N+1] is the cross (d[N+1] =
// d[1]) and R[1..N+1] the complements with d(I)·R(I) the right lcm of d(I)
// and a(I) (R[N+1] empty). Undefined when an lcm is missing.
STRING_LIST expand(const STRING_LIST& A, const std::vector<std::string>& d,
                   const std::vector<std::string>& R) {
  const int32_t N = A.L;
  const auto n = static_cast<size_t>(N);
  std::vector<std::string> DD(n + 2), RR(n + 2);
  for (size_t I = 1; I <= n; ++I) {
    if (I % 2 == 1) {
      // DD(I+1)·R(I+1) = RR(I)·R(I), their left lcm.
      LEFTREVV(R[I], R[I + 1], DD[I + 1], RR[I]);
    } else {
      // d(I)·RR(I) = d(I+1)·DD(I+1), their right lcm.
      RIGHTREVV(d[I], d[I + 1], DD[I + 1], RR[I]);
    }
    if (is_failure(RR[I]) || is_failure(DD[I + 1])) return undefined_fraction();
  }
  RR[n + 1] = RR[1];
  STRING_LIST B;
  list_resize(B, N);
  for (size_t I = 1; I <= n; ++I)
    B.V[I] = I % 2 == 1 ? DD[I + 1] + RR[I + 1] : RR[I + 1] + DD[I + 1];
  return B;
}

}  // namespace

STRING_LIST RANDOMFDFRAC(int32_t L, int32_t N) {
  L = std::max(L, 0);
  N = std::max(N, 1);
  STRING_LIST A;
  list_resize(A, N);  // a depth past the capacity is cut and raises list_overflow
  N = A.L;
  int32_t remaining = L;
  for (int32_t I = 1; I <= N - 1; ++I) {
    int32_t length = remaining / (N + 1 - I) - 1 + RANDOM(3);
    length = std::clamp(length, 0, remaining);
    A.V[static_cast<size_t>(I)] = RANDOMPOSSTR(length);
    remaining -= length;
  }
  A.V[static_cast<size_t>(N)] = RANDOMPOSSTR(remaining);
  return A;
}

STRING_LIST RANDOMFRAC(int32_t L) {
  L = std::max(L, 0);
  const auto root = static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(L))));
  const int32_t N = std::max(root - 1 + RANDOM(3), 1);
  return RANDOMFDFRAC(L, N);
}

STRING_LIST BOUNDARY(const STRING_LIST& X) {
  if (X.L < 0) return undefined_fraction();
  const int32_t N = X.L;
  STRING_LIST B;
  list_resize(B, N);
  for (int32_t I = 1; I <= N; ++I) {
    const std::string& here = cross_arm(X, I, N);
    const std::string& next = cross_arm(X, I + 1, N);
    B.V[static_cast<size_t>(I)] = I % 2 == 1 ? here + next : next + here;
  }
  return B;
}

STRING_LIST LCMEXP(const STRING_LIST& A, const STRING_LIST& D) {
  if (A.L < 0 || D.L < 0) return undefined_fraction();
  const int32_t N = A.L;
  const auto n = static_cast<size_t>(N);
  std::vector<std::string> d(n + 2), R(n + 2);
  for (int32_t I = 1; I <= N + 1; ++I) d[static_cast<size_t>(I)] = cross_arm(D, I, N);
  for (size_t I = 1; I <= n; ++I) {
    R[I] = RIGHTCOMP(d[I], A.V[I]);
    if (is_failure(R[I])) return undefined_fraction();
  }
  return expand(A, d, R);
}

STRING_LIST RANDOMLCMEXP(const STRING_LIST& A) {
  if (A.L < 0) return undefined_fraction();
  const int32_t N = A.L;
  const auto n = static_cast<size_t>(N);
  // The left divisors of each entry are listed once; each draw picks one
  // of them uniformly, as RANDOMLEFTDIV does.
  std::vector<STRING_LIST> divisors(n + 1);
  for (size_t I = 1; I <= n; ++I) divisors[I] = ALLLEFTDIV(A.V[I]);
  std::vector<std::string> d(n + 2), R(n + 2);
  for (int32_t draw = 1; draw <= max_random_draws; ++draw) {
    bool complements = true;
    for (size_t I = 1; I <= n; ++I) {
      const STRING_LIST& list = divisors[I];
      d[I] = list.L >= 1 ? list.V[static_cast<size_t>(RANDOM(list.L)) + 1] : std::string();
      R[I] = RIGHTCOMP(d[I], A.V[I]);
      if (is_failure(R[I])) complements = false;
    }
    if (!complements) continue;
    d[n + 1] = n >= 1 ? d[1] : std::string();
    R[n + 1].clear();
    STRING_LIST B = expand(A, d, R);
    if (B.L >= 0) return B;
  }
  random_draws_exhausted = true;
  return undefined_fraction();
}

void RANDOMINFLATE(STRING_LIST& A) {
  if (A.L < 0) return;
  STRING_LIST B = A;
  // A cyclic product needs an even depth; empty entries keep the value.
  int32_t N = std::max(B.L, 4);
  if (N % 2 == 1) ++N;
  if (!list_resize(B, N)) return;  // no room for the padding: A stays as it was
  // Entries N+1..N+3 repeat entries 1..3, so that the four entries touched
  // may run past the end.
  std::vector<std::string> a(static_cast<size_t>(N) + 4);
  for (int32_t I = 1; I <= N; ++I) a[static_cast<size_t>(I)] = B.V[static_cast<size_t>(I)];
  for (int32_t I = 1; I <= 3; ++I) a[static_cast<size_t>(N + I)] = a[static_cast<size_t>(I)];
  for (int32_t draw = 1; draw <= max_random_draws; ++draw) {
    const auto P = static_cast<size_t>(RANDOM(N) + 2);
    const std::string S(1, RANDOMPOSGEN());
    std::string U, V, UU, VV;
    if (P % 2 == 1) {
      LEFTREVV(S, a[P], U, V);        // U·a(P) = V·S
      LEFTREVV(S, a[P + 1], UU, VV);  // UU·a(P+1) = VV·S
      if (is_failure(U) || is_failure(UU)) continue;
      a[P - 1] = U + a[P - 1];
      a[P + 2] = UU + a[P + 2];
    } else {
      RIGHTREVV(S, a[P], U, V);        // S·V = a(P)·U
      RIGHTREVV(S, a[P + 1], UU, VV);  // S·VV = a(P+1)·UU
      if (is_failure(U) || is_failure(UU)) continue;
      a[P - 1] += U;
      a[P + 2] += UU;
    }
    a[P] = V;
    a[P + 1] = VV;
    const auto n = static_cast<size_t>(N);
    if (P + 2 > n) a[1] = a[n + 1];
    if (P + 1 > n) a[2] = a[n + 2];
    if (P > n) a[3] = a[n + 3];
    for (size_t I = 1; I <= n; ++I) B.V[I] = std::move(a[I]);
    A = std::move(B);
    return;
  }
  random_draws_exhausted = true;
}

}  // namespace vorn
