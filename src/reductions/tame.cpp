// Tame reduction: left reduction steps whose reducers are fixed by the two
// entries they act on, on four schedules of levels.
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

bool tame_passes_cut = false;

namespace {

// One tame step at level I; an undefined multifraction stays undefined.
void tame_step(STRING_LIST& A, int32_t I) {
  if (A.L < 0 || I < 1 || I > A.L - 1) return;
  const std::string X = I == 1 ? RIGHTGCD(A.V[1], A.V[2]) : FLEXGTR(I, A.V[I], A.V[I + 1]);
  if (X.empty()) return;
  A = LEFTREDONE(A, I, X);
}

}  // namespace

STRING_LIST REDTAME(const STRING_LIST& A) {
  STRING_LIST B = A;
  const int32_t N = A.L;
  if (N < 2) return B;
  // A watched computation past its duration, or an interrupt, stops the
  // sweeps where they are.
  for (int32_t J = 0; J <= (N - 1) / 2; ++J)
    for (int32_t I = 1; I <= N - 1 - 2 * J; ++I) {
      if (watch_stop()) return B;
      tame_step(B, I);
    }
  return B;
}

STRING_LIST REDTAMEB(const STRING_LIST& A) {
  STRING_LIST B = A;
  for (int32_t I = 1; I <= A.L - 1 && !watch_stop(); ++I) tame_step(B, I);
  return B;
}

STRING_LIST REDTAMET(const STRING_LIST& A) {
  STRING_LIST B = A;
  for (int32_t I = A.L - 1; I >= 1 && !watch_stop(); --I) tame_step(B, I);
  return B;
}

STRING_LIST REDTAMEIT(const STRING_LIST& A) {
  STRING_LIST B = A;
  for (int32_t pass = 1;; ++pass) {
    if (pass > max_tame_passes) {
      tame_passes_cut = true;
      return B;
    }
    STRING_LIST C = REDTAME(B);
    // A pass that leaves B letter for letter as it was ends the iteration
    // even when reversing cannot confirm the equivalence (an escape).
    const bool unchanged = identical_entries(C, B) || EQUALLIST(C, B);
    B = std::move(C);
    if (unchanged || watch_stop()) return B;
  }
}

std::string REDTAME(const std::string& AA) { return FRAC(REDTAME(LIST(AA))); }
std::string REDTAMEB(const std::string& AA) { return FRAC(REDTAMEB(LIST(AA))); }
std::string REDTAMET(const std::string& AA) { return FRAC(REDTAMET(LIST(AA))); }

}  // namespace vorn
