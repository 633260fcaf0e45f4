// Comparing two multifractions: whether they represent the same element of
// the group (menu "T"), the level-by-level analysis of the reduction of the
// quotient (menu "Y"), and the test that a multifraction reduces to 1.
#include "fractions/fractions.hpp"
#include "global/global.hpp"
#include "graphs/graphs.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// Entry K of A, or the empty word when A has no entry K (level 0, or an
// undefined multifraction).
const std::string& entry(const STRING_LIST& A, int32_t K) {
  static const std::string none;
  return K >= 1 && K <= A.L ? list_at(A, K) : none;
}

}  // namespace

bool UNITALFRAC(const STRING_LIST& A) {
  STRING_LIST copy = A;
  STRATREDUCE(copy, "LM");
  return TRIVIALFRAC(copy);
}

void ANALYZE(STRING_LIST A, const STRING_LIST& B, const std::string& OPTION, RED_LIST& LN) {
  const int32_t N = A.L - 1;
  LN = RED_LIST{};
  std::string SOLUTION;
  // Every pass that changes A applies a step with a nonempty reducer and
  // records it in LN; once LN is full (list_overflow) no further pass is made.
  bool full = false;
  while (A.L >= 0 && !full) {
    const STRING_LIST A0 = A;
    STRING_LIST Q = PRODFRAC(A, INVFRAC(B));
    for (int32_t I = N; I >= 1 && !watch_stop(); --I) {
      std::string X = THEREDUCER(Q, I, "LM");
      Q = REDONE(Q, 'L', I, X);
      X = THEREDUCER(Q, I - 1, OPTION);
      const std::string Y = FLEXCOMP(I, entry(A, I - 1), entry(Q, I - 1));
      // The reducer of A induced by X, shortened until the step applies.
      std::string Z = FLEXCOMP(I - 1, Y, X);
      const std::string Z0 = Z;
      bool applies = step_defined(A, 'L', I - 1, Z);
      while (!applies && !Z.empty()) {
        if (I % 2 == 1)
          Z.pop_back();
        else
          Z.erase(0, 1);
        applies = step_defined(A, 'L', I - 1, Z);
      }
      // Not even the empty reducer applies: this level is left as it is.
      if (!applies) continue;
      if (Z != Z0) PAUSE();
      Q = REDONE(Q, 'L', I - 1, X);
      REDUCTION RR;
      A = REDONEDEF(A, I - 1, Z, "L", RR);
      if (!Z.empty()) {
        if (!list_append(LN, RR)) full = true;
        if (!SOLUTION.empty()) SOLUTION += ' ';
        SOLUTION += ABSTRACT(RR);
      }
      for (int32_t J = I + 1; J <= 2 * N && !watch_stop(); ++J) {
        X = THEREDUCER(Q, J, "LM");
        REDUCTION step;
        Q = REDONEDEF(Q, J, X, "L", step);
      }
    }
    if (EQUIVPFRAC(A, A0)) break;
    // A pass that left A letter for letter as it was cannot be followed by a
    // different one; EQUIVPFRAC still fails when reversing fails on A (a
    // letter outside the alphabet, an escape), so stop here instead of
    // repeating the same pass for ever.
    if (identical_entries(A, A0)) {
      writeln(
          "The analysis stops: a pass left the multifraction unchanged, but reversing "
          "could not confirm it.");
      break;
    }
    if (watch_stop()) break;
  }
  REDSUMMARY = (EQUIVPFRAC(A, B) ? "success with " : "miss with ") + SOLUTION;
}

void COMPARETWOFRAC() {
  HRULE();
  clear_computation_cuts();
  STRING_LIST A;
  STRING_LIST B;
  ENTERFRAC(A);
  if (input_ended) return;
  ENTERFRAC(B);
  if (input_ended) return;
  writeln();
  writeln("Comparing");
  writeln("  A = " + FRAC(A));
  writeln("and");
  writeln("  B = " + FRAC(B) + ".");
  writeln();
  reversing_escaped = false;
  STRING_LIST Q = PRODFRAC(A, INVFRAC(B));
  if (Q.L < 0) {
    // A drawing gave up, or the quotient would pass the list capacity:
    // there is nothing to reduce and no verdict.
    report_computation_cuts();
    HRULE();
    return;
  }
  writeln("One reduces the quotient A.B~:");
  STRATREDUCE(Q, "LMbaw");
  report_computation_cuts();
  if (TRIVIALFRAC(Q)) {
    writeln("The latter is trivial, hence A and B represent the same element of the group.");
  } else {
    writeln("The latter is not trivial, hence A and B do not represent the same element ");
    writeln("of the group.");
  }
  report_reversing_escape();
  HRULE();
}

void ANALYZETWOFRACTIONS() {
  clear_computation_cuts();
  STRING_LIST A;
  STRING_LIST B;
  ENTERFRAC(A);
  if (input_ended) return;
  ENTERFRAC(B);
  if (input_ended) return;
  RED_LIST LN;
  reversing_escaped = false;
  std::string OPTION = "LA";
  writeln("Start " + OPTION + " analyze with " + FRAC(A));
  writeln("and " + FRAC(B));
  writeln(" end " + OPTION + " analyze");
  ANALYZE(A, B, OPTION, LN);
  writeln();
  OPTION = "LMz";
  writeln(" start " + OPTION + " option");
  ANALYZE(A, B, OPTION, LN);
  writeln(" end " + OPTION + " analyze");
  writeln();
  report_computation_cuts();
  report_reversing_escape();
}

}  // namespace vorn
