// The proportion experiment (menu "I") and two recorded investigations:
// drawing until a multifraction is not unital (menu "x"), and looking for
// unital extracts that division does not make trivial (menu "X").
#include <cmath>
#include <cstdio>
#include <limits>

#include "experiments/experiments.hpp"
#include "fractions/fractions.hpp"
#include "global/global.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

constexpr int32_t kNbLengths = 5;           // samples of length 8, 16, ..., 40
constexpr double kSlowTameReduction = 2.0;  // clock units worth a line

void write_formatted(const char* FORMAT, double X) {
  char text[64];
  std::snprintf(text, sizeof text, FORMAT, X);
  write(text);
}

// One sample of the proportion experiment on multifractions of length L.
void proportion_sample(int32_t L) {
  CUMULDEPTH = 0;
  int32_t NN = 0;
  int32_t NNB = 0;
  // The ratio when the sample reached half its size; without that moment
  // there is no second estimate and the spread is 0.
  double R1 = 0;
  bool halfway = false;
  STARTCLOCK(1);
  // A reduction that would carry the sample past its duration is cut; the
  // dialogue then says that the results are incomplete.
  const WATCH_GUARD watch(1, "");
  do {
    ++NN;
    STRING_LIST A = RANDOMFRAC(L);
    CUMULDEPTH += A.L;
    STARTCLOCK(2);
    A = REDTAMEIT(A);
    const double spent = ELAPSEDTIME(2);
    if (spent > kSlowTameReduction) {
      write("    one example of depth " + INTTOSTR(A.L) + " where computing ∂tame requires ");
      write_real(spent);
      writeln(" secs.");
    }
    if (!REDUCED(A)) ++NNB;
    if (NN == SAMPLESIZE / 2) {
      R1 = static_cast<double>(NNB) / NN;
      halfway = true;
    }
    show_progress("proportion of more than one irreducible reduct", NN, "multifractions tested");
  } while (NN < SAMPLESIZE && ELAPSEDTIME(1) < MAXDURATION[1] && !watch_stopped());
  const double R = static_cast<double>(NNB) / NN;
  const double V = halfway ? std::fabs(R - R1) : 0.0;
  AVERDEPTH = static_cast<double>(CUMULDEPTH) / NN;
  const std::string count = INTTOSTR(NN);  // right-aligned in 5 characters
  write(std::string(count.size() < 5 ? 5 - count.size() : 0, ' ') + count);
  write(" random fractions of length " + INTTOSTR(L) + " in ");
  write_real(ELAPSEDTIME(1));
  writeln(" sec.");
  write("  average depth = ");
  write_real(AVERDEPTH);
  write("; ratio = ");
  write_formatted("%5.3f", R);
  write(" ± ");
  write_formatted("%5.3f", V);
  writeln();
  if (tame_passes_cut) {
    writeln("    iterated tame reduction stopped at its bound of " + INTTOSTR(max_tame_passes) +
            " passes on some multifraction of this sample.");
    tame_passes_cut = false;
  }
}

}  // namespace

void PROPORTIONMORETHANONEIRRED() {
  writeln("This procedure computes the proportion of multifractions");
  writeln("with more than one irreducible reduct, for various AT monoids.");
  if (!ask_integer("Enter the maximal size of the samples: ", 1,
                   std::numeric_limits<int32_t>::max(), false, SAMPLESIZE))
    return;
  ASKDURATION(1);
  if (input_ended) return;
  clear_computation_cuts();
  const std::string percents(45, '%');
  // Only the samples' reversings count for the escape warning, not those of
  // the installations.
  bool escaped = false;
  for (const int32_t I : proportion_monoids()) {
    if (interrupt_requested()) break;
    writeln();
    writeln(percents);
    INSTALLPRESENTATION(RECORDEDPRES[static_cast<size_t>(I)], "w");
    writeln(RECORDEDNAME[static_cast<size_t>(I)]);
    reversing_escaped = false;
    for (int32_t K = 1; K <= kNbLengths && !interrupt_requested(); ++K) proportion_sample(8 * K);
    escaped = escaped || reversing_escaped;
  }
  reversing_escaped = escaped;
  report_computation_cuts();
  report_reversing_escape();
  writeln();
  writeln(percents);
}

void EXPERIMENT1() {
  writeln("Enter specif");
  std::string W;
  read_fraction_request(W, 0);
  if (input_ended) return;
  clear_computation_cuts();
  // A given multifraction is the same at every pass: one pass says all.
  // Random ones are drawn under clock 1, so that a request whose
  // draws are all unital ("0", or a unital one) does not run for ever.
  STARTCLOCK(1);
  ABORT = false;
  for (;;) {
    const STRING_LIST A = THEFRAC(W);
    writeln("A = " + FRAC(A));
    if (!UNITALFRAC(A) || !REPEATFRAC) break;
    CHECKDURATION(1, "random multifractions");
    if (ABORT) break;
  }
  report_computation_cuts();
  report_reversing_escape();
}

void EXPERIMENT2() {
  writeln("Investigation of minimal unital multifractions");
  std::string W;
  ENTERUNITALFRACSPECIF(W);
  if (input_ended) return;
  clear_computation_cuts();
  STARTCLOCK(1);
  NBEXP = 0;
  int64_t NBNONTRIVIAL = 0;
  // A given multifraction is examined once; random ones until the time
  // bound of clock 1 (the current one: none is asked here).
  do {
    const STRING_LIST C = THEFRAC(W);
    if (C.L < 0) continue;  // the drawing gave up
    ++NBEXP;
    const STRING_LIST A = DERDIVPLUS(C);
    if (!TRIVIALFRAC(A)) ++NBNONTRIVIAL;
    const int32_t L = LENGTHFRAC(A);
    for (int32_t P = 1; P <= L; ++P) {
      for (int32_t Q = P + 1; Q <= L; ++Q) {
        const STRING_LIST B = EXTRACT(A, P, Q);
        if (UNITALFRAC(B) && !TRIVIALFRAC(DERDIVPLUS(B)))
          writeln(std::to_string(NBEXP) + ": the " + INTTOSTR(P) + "-" + INTTOSTR(Q) +
                  "-extract, " + FRAC(B) + " is unital");
      }
    }
  } while (REPEATFRAC && !(ELAPSEDTIME(1) > MAXDURATION[1]));
  report_computation_cuts();
  writeln(std::to_string(NBEXP) + " total tries; " + std::to_string(NBNONTRIVIAL) +
          " not trivial after division.");
  writeln("No nontrivial minimal unital multifraction has been found.");
  report_reversing_escape();
}

}  // namespace vorn
