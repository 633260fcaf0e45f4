// Conjectures C and C_unif: confluence of left and right reduction. Menu "C"
// runs a partial test through the eight atomic strategies, menu "U" the
// cross-confluence report on each multifraction.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "experiments/experiments.hpp"
#include "fractions/fractions.hpp"
#include "global/global.hpp"
#include "graphs/graphs.hpp"
#include "reductions/reductions.hpp"

namespace vorn {

namespace {

// The eight atomic strategies: 1 to 4 reduce on the left, 5 to 8 on the right.
const std::array<std::string, 9> kStrategies = {"",     "ALba", "ALbz", "ALta", "ALtz",
                                                "ARba", "ARbz", "ARta", "ARtz"};

// The distinct results (up to EQUIVPFRAC) of strategies FIRST to FIRST + 3 on AA.
STRING_LIST irreducible_results(const std::string& AA, int32_t FIRST) {
  STRING_LIST results;
  for (int32_t K = FIRST; K < FIRST + 4; ++K) {
    std::string copy = AA;
    STRATREDUCE(copy, kStrategies[static_cast<size_t>(K)]);
    APPENDFRAC(copy, results);
  }
  return results;
}

// Runs the partial test of Conjecture C on AA and writes its items on the
// open line; true when some left-irreducible result is reached from every
// right-irreducible one.
bool test_conjecture_c(const std::string& AA) {
  const STRING_LIST LIL = irreducible_results(AA, 1);
  const STRING_LIST LIR = irreducible_results(AA, 5);
  ACCESSIBLE.resize(std::max(LIL.L, LIR.L));
  // The left strategies' results on each right-irreducible one, computed
  // when first needed and kept for the next left-irreducible one.
  std::vector<std::array<std::string, 5>> reached(static_cast<size_t>(LIR.L) + 1);
  std::vector<std::array<bool, 5>> known(static_cast<size_t>(LIR.L) + 1, std::array<bool, 5>{});
  bool ACCEPTABLE = false;
  for (int32_t P = 1; P <= LIL.L; ++P) {
    bool GOOD = true;
    for (int32_t Q = 1; Q <= LIR.L; ++Q) {
      bool found = false;
      for (int32_t K = 1; K <= 4 && !found; ++K) {
        auto& result = reached[static_cast<size_t>(Q)][static_cast<size_t>(K)];
        auto& done = known[static_cast<size_t>(Q)][static_cast<size_t>(K)];
        if (!done) {
          result = LIR.V[static_cast<size_t>(Q)];
          STRATREDUCE(result, kStrategies[static_cast<size_t>(K)]);
          done = true;
        }
        found = EQUIVPFRAC(result, LIL.V[static_cast<size_t>(P)]);
      }
      if (found)
        ACCESSIBLE.set(Q, P);
      else
        GOOD = false;
    }
    if (GOOD) {
      ACCEPTABLE = true;
      write("all right-reducts reduce to LR#" + INTTOSTR(P) + "; ");
    } else {
      write("some right-reduct does not reduce to LR#" + INTTOSTR(P) + "; ");
      write("pb occurred with " + AA + "; ");
    }
  }
  writeln();
  return ACCEPTABLE;
}

void read_duration(bool repeat) {
  if (repeat)
    ASKDURATION(1);
  else
    MAXDURATION[1] = 0;
}

}  // namespace

void CONJCRANDOM() {
  if (three_ore_exit('C')) return;
  writeln("This procedure tests Conjecture C: ");
  writeln("  \"Any two right-reducts of a admit a common left-reduct\".");
  writeln("Because testing completely is long, the test here is partial:");
  writeln("one looks for the right-irreducible right-reducts of a");
  writeln("corresponding to the usual 4 reduction strategies, and one checks");
  writeln("that they all left-reduce to at least one of the left-irreducible");
  writeln("obtained by the same usual 4 reduction strategies.");
  writeln();
  std::string W;
  ENTERFRACSPECIF(W);
  if (input_ended) return;
  read_duration(REPEATFRAC);
  if (input_ended) return;
  clear_computation_cuts();
  writeln();
  writeln("(computing)");
  writeln();
  reset_statistics();
  STARTCLOCK(1);
  // Random requests run under the duration; a test it cuts short says
  // nothing and is not counted. A given multifraction is treated to the end.
  std::optional<WATCH_GUARD> watch;
  if (REPEATFRAC) watch.emplace(1, "");
  do {
    const STRING_LIST A = THEFRAC(W);
    if (watch_stopped()) break;
    // A drawing that gave up yields no multifraction: nothing is tested.
    if (A.L < 0) continue;
    ++NBEXP;
    write_int(NBEXP);
    write(": ");
    CUMULDEPTH += A.L;
    CUMULLENGTH += LENGTHFRAC(A);
    const std::string AA = FRAC(A);
    const bool holds = test_conjecture_c(AA);
    if (watch_stopped()) {
      writeln("stopped at the end of the duration, not counted");
      --NBEXP;
      break;
    }
    if (!holds) {
      writeln("FOUND COUNTER-EXAMPLE: For a = " + AA + " it might be that ");
      writeln("some right-reduct of a does not left-reduce to any left-irred(a).");
    }
    show_progress("Conjecture C", NBEXP, "multifractions tested");
  } while (!(ELAPSEDTIME(1) > MAXDURATION[1]));
  report_computation_cuts();
  writeln();
  compute_averages();
  writeln("Conclusion: The weak form of Conjecture C was positively tested for ");
  writeln(" " + std::to_string(NBEXP) + " random multifractions:");
  write_averages_line(" ");
  report_reversing_escape();
  HRULE();
}

void CONJCUNIFRANDOM() {
  if (three_ore_exit('C')) return;
  writeln("This procedure tests Conjecture C_unif: ");
  writeln("    \"For every multifraction A, there exists a left-reduct nabla(A)");
  writeln("     of A such that every right-reduct of a left-reduces to nabla(A).\"");
  writeln();
  std::string W;
  ENTERFRACSPECIF(W);
  if (input_ended) return;
  read_duration(REPEATFRAC);
  if (input_ended) return;
  clear_computation_cuts();
  writeln();
  reset_statistics();
  STARTCLOCK(1);
  do {
    const STRING_LIST A = THEFRAC(W);
    if (A.L < 0) {
      report_computation_cuts();
      continue;
    }
    DISPLAYCROSSCONF(A, "W", MAXDURATION[1]);
    // An enumeration stopped by its time bound, the user or a capacity
    // tests nothing.
    if (rl_reducts_stop == ENUMERATION_STOP::NONE) {
      ++NBEXP;
      CUMULDEPTH += A.L;
      CUMULLENGTH += LENGTHFRAC(A);
    }
    show_progress("Conjecture C_unif", NBEXP, "multifractions tested");
    // An end of input met at the enumeration's question stops the test.
  } while (!input_ended && !interrupt_requested() && !(ELAPSEDTIME(1) > MAXDURATION[1]));
  if (NBEXP >= 1) {
    compute_averages();
    writeln();
    writeln("Conclusion: Conjecture C_unif was positively tested for " + std::to_string(NBEXP) +
            " multifractions; ");
    write_averages_line("");
  } else {
    writeln("Conclusion: Conjecture C_unif could not be tested (too long). ");
  }
  HRULE();
}

}  // namespace vorn
