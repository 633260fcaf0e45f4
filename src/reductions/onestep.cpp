// One reduction step, left or right, and its marks.
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

char DIVTAG = ' ';
char TAMETAG = ' ';
char UNIQUETAG = ' ';
bool reducer_search_cut = false;

namespace {

// What a step by a nonempty reducer does, before the result is built:
// QUOTIENT replaces the divided entry, MIDDLE the middle one, and LOWER is
// multiplied into the receiving entry (none when RECEIVER is 0).
struct step_plan {
  bool DEFINED = false;
  char KIND = '$';
  std::string QUOTIENT;
  std::string MIDDLE;
  std::string LOWER;
};

// Left reduction at level I by X (not empty). Sets DIVTAG as the step does.
step_plan plan_left(const STRING_LIST& A, int32_t I, const std::string& X) {
  step_plan plan;
  DIVTAG = '$';
  const int32_t n = A.L;
  if (I < 1 || I > n - 1) return plan;
  std::string U;
  FLEXREVV(I, X, A.V[I + 1], U, plan.QUOTIENT);
  if (!U.empty()) return plan;  // X does not divide a(I+1), or "$"
  if (I > 1 && A.V[I].empty()) {
    plan.DEFINED = true;
    plan.KIND = 'E';
    plan.MIDDLE.clear();
    plan.LOWER = X;
    DIVTAG = 'E';
    return plan;
  }
  FLEXREVV(I, A.V[I], X, plan.MIDDLE, plan.LOWER);
  if (is_failure(plan.MIDDLE)) return plan;
  if (I == 1 && !plan.LOWER.empty()) return plan;  // nothing below level 1
  plan.DEFINED = true;
  plan.KIND = plan.LOWER.empty() ? 'D' : 'C';
  DIVTAG = plan.KIND;
  return plan;
}

// Right reduction at level I by X (not empty), all sides those of level I-1.
step_plan plan_right(const STRING_LIST& A, int32_t I, const std::string& X) {
  step_plan plan;
  DIVTAG = '$';
  const int32_t n = A.L;
  if (I < 2 || I > n) return plan;
  std::string U;
  FLEXREVV(I - 1, X, A.V[I - 1], U, plan.QUOTIENT);
  if (!U.empty()) return plan;
  if (I < n && A.V[I].empty()) {
    plan.DEFINED = true;
    plan.KIND = 'E';
    plan.LOWER = X;
    DIVTAG = 'E';
    return plan;
  }
  FLEXREVV(I - 1, A.V[I], X, plan.MIDDLE, plan.LOWER);
  if (is_failure(plan.MIDDLE)) return plan;
  if (I == n && !plan.LOWER.empty()) return plan;  // nothing above level n
  plan.DEFINED = true;
  plan.KIND = plan.LOWER.empty() ? 'D' : 'C';
  DIVTAG = plan.KIND;
  return plan;
}

}  // namespace

// Used by the reducer searches: whether the step is defined, with DIVTAG set
// as REDONE sets it, without building the result.
bool step_defined(const STRING_LIST& A, char SIGN, int32_t I, const std::string& X) {
  if (X.empty()) {
    DIVTAG = 'D';
    return A.L >= 0;
  }
  return (SIGN == 'L' ? plan_left(A, I, X) : plan_right(A, I, X)).DEFINED;
}

STRING_LIST LEFTREDONE(const STRING_LIST& A, int32_t I, const std::string& X) {
  if (X.empty()) {
    DIVTAG = 'D';
    return A;
  }
  step_plan plan = plan_left(A, I, X);
  if (!plan.DEFINED) return undefined_fraction();
  STRING_LIST B = A;
  if (I > 1) B.V[I - 1] = FLEXPROD(I, B.V[I - 1], plan.LOWER);
  B.V[I] = std::move(plan.MIDDLE);
  B.V[I + 1] = std::move(plan.QUOTIENT);
  return B;
}

STRING_LIST RIGHTREDONE(const STRING_LIST& A, int32_t I, const std::string& X) {
  if (X.empty()) {
    DIVTAG = 'D';
    return A;
  }
  step_plan plan = plan_right(A, I, X);
  if (!plan.DEFINED) return undefined_fraction();
  STRING_LIST B = A;
  B.V[I - 1] = std::move(plan.QUOTIENT);
  B.V[I] = std::move(plan.MIDDLE);
  if (I < A.L) B.V[I + 1] = FLEXPROD(I - 1, B.V[I + 1], plan.LOWER);
  return B;
}

STRING_LIST REDONE(const STRING_LIST& A, char SIGN, int32_t I, const std::string& X) {
  return SIGN == 'L' ? LEFTREDONE(A, I, X) : RIGHTREDONE(A, I, X);
}

STRING_LIST REDONEPLUS(const STRING_LIST& A, char SIGN, int32_t I, const std::string& X) {
  if (!step_defined(A, SIGN, I, X)) return undefined_fraction();
  const STRING_LIST L = LISTOFALLMAXREDUCERS(A, SIGN, I);
  if (L.L == 1) {
    TAMETAG = 'T';
    UNIQUETAG = 'U';
  } else {
    UNIQUETAG = 'M';
    TAMETAG = 'T';
    const int32_t J = SIGN == 'L' ? I : I + 1;
    for (int32_t k = 1; k <= L.L; ++k) {
      if (!FLEXDIV(J, X, L.V[k])) {
        TAMETAG = 'W';
        break;
      }
    }
  }
  // Computed last, so that DIVTAG describes this step.
  return REDONE(A, SIGN, I, X);
}

STRING_LIST REDONEDEF(const STRING_LIST& A, int32_t I, const std::string& X,
                      const std::string& OPTION, REDUCTION& RR) {
  RR.SIGN = has_option(OPTION, 'R') ? 'R' : 'L';
  RR.LEVEL = I;
  RR.NAME = X;
  if (!has_option(OPTION, 'T') && !has_option(OPTION, 'U')) {
    STRING_LIST B = REDONE(A, RR.SIGN, I, X);
    RR.DTAG = DIVTAG;
    return B;
  }
  STRING_LIST B = REDONEPLUS(A, RR.SIGN, I, X);
  RR.DTAG = DIVTAG;
  RR.TTAG = TAMETAG;
  RR.UTAG = UNIQUETAG;
  return B;
}

}  // namespace vorn
