// Reducing one multifraction (menu entry "O"): the reversing report, the
// reduction report, strategy steps and cross-confluence.
#include <vector>

#include "fractions/fractions.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "graphs/graphs.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// Time allowed for listing all reducts, and for the two-sided enumeration
// of cross-confluence, in clock units.
constexpr int32_t kReductsDuration = 15;
constexpr double kCrossConfluenceDuration = 30.0;

std::string steps_text(int32_t n) { return " in " + INTTOSTR(n) + " steps."; }

// The irreducible reducts, one a line, "    " in front; every line but the
// last ends with ", ", the last one with LAST_END.
void write_reducts(const FRAC_LIST& LI, const std::string& LAST_END) {
  for (int32_t I = 1; I <= LI.L; ++I)
    writeln("    " + LI.V[static_cast<size_t>(I)].NAME + (I < LI.L ? ", " : LAST_END));
}

std::string irreducible_count(const FRAC_LIST& LI) {
  return "among them, " + INTTOSTR(LI.L) + " are irreducible, namely";
}

}  // namespace

void DISPLAYREVERSING(const STRING_LIST& A) {
  write("Reversing ");
  if (ISRIGHT2ORE && ISLEFT2ORE)
    writeln("(must succeed, since the 2-Ore condition holds):");
  else
    writeln("(may fail, since the 2-Ore condition is not known to hold):");
  // W is the signed word of A; both halves of the report reverse from this same word.
  const std::string W = SIGNEDFORM(FRAC(A));
  // Lowered here so that report_reversing_escape at the end speaks only of the reversings of this
  // report.
  reversing_escaped = false;
  // UU keeps its start value "$" when right-reversing from A fails, since LEFTREVV then never
  // runs; the greedy normal form line tests UU.
  std::string U, V, UU = "$", VV;
  RIGHTREV(W, U, V);
  if (!is_failure(U)) {
    writeln("    A right-reverses to A' = " + FRACFORM(V + INVSTR(U)) + steps_text(NBREV) + " ");
    // Left-reversing resumes from the pair U, V produced by the right-reversing, so its step count
    // in NBREV is read before the next reversing overwrites it.
    LEFTREVV(U, V, UU, VV);
    if (!is_failure(UU))
      writeln("    A' left-reverses to " + FRACFORM(INVSTR(UU) + VV) + steps_text(NBREV));
    else if (REVCONC == '$')
      writeln("    Left-reversing from A' fails; no symmetric normal form.");
    else
      writeln(
          "    Left-reversing from A' seems to not terminate; probably no symmetric normal form.");
  } else if (REVCONC == '$') {
    writeln("    Right-reversing from A fails; no symmetric normal form.");
  } else if (ARTINALLEXP3) {
    writeln("    Right-reversing from A does not terminate; no symmetric normal form.");
  } else {
    writeln(
        "    Right-reversing from A seems to not terminate; probably no symmetric normal form.");
  }
  // This half mirrors the first with left and right swapped; its results play no part in the
  // normal form line, which depends on UU only.
  std::string U1, V1, UU1, VV1;
  LEFTREV(W, U1, V1);
  if (!is_failure(U1)) {
    writeln("    A left-reverses to A\" = " + FRACFORM(INVSTR(U1) + V1) + steps_text(NBREV) + " ");
    RIGHTREVV(U1, V1, UU1, VV1);
    if (!is_failure(UU1))
      writeln("    A\" right-reverses to " + FRACFORM(VV1 + INVSTR(UU1)) + steps_text(NBREV));
    else
      writeln("    Right-reversing from A\" fails.");
  } else if (REVCONC == '$') {
    writeln("    Left-reversing from A fails.");
  } else if (ARTINALLEXP3) {
    writeln("    Left-reversing from A does not terminate.");
  } else {
    writeln("\t\t\t\tLeft-reversing from w seems to not terminate.");
  }
  // Printed only when GARINSTALLED carries option 'R' and the left-reversing from A' did not fail.
  if (has_option(GARINSTALLED, 'R') && !is_failure(UU))
    writeln("    The symmetric greedy normal form is " + SYMNF(W) + ".");
  report_reversing_escape();
  writeln();
}

void DISPLAYREDUCTION(const STRING_LIST& A, int32_t D) {
  write("Reduction ");
  // The outcome read by the caller describes this report only: no earlier
  // enumeration may speak for it.
  ALLREDUCTSCONC = '?';
  reversing_escaped = false;
  // Under both 3-Ore conditions the report returns without enumerating reducts, so ALLREDUCTSCONC
  // stays '?' and TREATONEFRAC does not offer cross-confluence.
  if (ISLEFT3ORE && ISRIGHT3ORE) {
    writeln("(must converge, since the 3-Ore condition holds):");
    writeln("All reduction sequences converge to");
    writeln("    red(A) = " + FRAC(REDTAME(A)));
    writeln("Using divisions, one reaches");
    writeln("    ∂A = " + FRAC(DERDIV(A)));
    report_computation_cuts();
    report_reversing_escape();
    writeln();
    return;
  }
  writeln("(need not converge, since the 3-Ore condition is not known):");
  const std::string AA = FRAC(A);
  // D bounds the enumeration; from TREATONEFRAC it is 15, and with D below 1 no heading line is
  // printed.
  MAXDURATION[3] = D;
  if (D >= 1) writeln("Trying to find all reducts for " + INTTOSTR(D) + " seconds;");
  FRAC_LIST LR, LI;
  EDGE_LIST LE;
  LISTALLIRREDREDUCTS(AA, 'L', LR, LI, LE);
  // 'A' or 'a' means every reduct was listed, 'M' or 'm' only those of maximal steps; a lowercase
  // letter leads to report_graph_overflow instead of the written graph.
  const char outcome = ALLREDUCTSCONC;
  if (outcome == 'A' || outcome == 'a') {
    write("The multifraction A admits " + INTTOSTR(LR.L) + " reducts; ");
    // Exactly one irreducible reduct means that every reduction sequence converges to it.
    writeln(LI.L == 1 ? "all reduction sequences converge to" : irreducible_count(LI));
    write_reducts(LI, ". ");
    if (outcome == 'A')
      WRITEGRAPH("LeftReducts", LR, LE, "All atomic left reducts of " + AA);
    else
      report_graph_overflow("LeftReducts");
  } else if (outcome == 'M' || outcome == 'm') {
    writeln("The complete list of reducts of A could not be determined (too large);");
    writeln("The sublist corresponding to maximal reduction steps has " + INTTOSTR(LR.L) +
            " elements; ");
    writeln(LI.L == 1 ? "all reduction sequences in this sublist converge to"
                      : irreducible_count(LI));
    write_reducts(LI, " ");
    writeln("(but it may be that some irreducible reducts are missed).");
    if (outcome == 'M')
      WRITEGRAPH("LeftReducts", LR, LE, "All maximal left reducts of " + AA);
    else
      report_graph_overflow("LeftReducts");
  } else {
    writeln("The complete list of reducts of A could not be determined (too large),");
    writeln("hence no list of the irreducible reducts of A; one such irreducible reduct is ");
    // B is a copy because STRATREDUCE changes its argument; "LMba" is the default strategy, as
    // THESTRAT gives for an empty request.
    STRING_LIST B = A;
    STRATREDUCE(B, "LMba");
    writeln("    " + FRAC(B));
    writeln("but there may be others. ");
  }
  writeln("Using tame reductions, one reaches");
  writeln("    redTame(A) = " + FRAC(REDTAME(A)) + ". ");
  writeln("Using divisions, one reaches");
  writeln("    ∂A = " + FRAC(DERDIV(A)) + ". ");
  report_computation_cuts();
  report_reversing_escape();
  writeln();
}

// Each letter is tested on its own, whatever the order; for example "tR" gives "RMtb", an empty W
// gives "LMba", and other letters are ignored.
std::string THESTRAT(const std::string& W) {
  std::string strat;
  strat += has_option(W, 'R') ? 'R' : 'L';
  strat += has_option(W, 'A') ? 'A' : 'M';
  strat += has_option(W, 't') ? 't' : 'b';
  strat += has_option(W, 'z') ? 'z' : 'a';
  return strat;
}

void DISPLAYREDSTEPS(const STRING_LIST& A) {
  writeln("Successive steps according to a prescribed reduction strategy: ");
  CONTROL = 'Y';
  std::string W;
  while (CONTROL == 'Y') {
    // W starts empty, so the first pass uses the default strategy "LMba" without asking.
    const std::string strat = THESTRAT(W);
    reversing_escaped = false;
    STRING_LIST B = A;
    // Each strategy runs twice on fresh copies of A, once with the suffix "w" and once with "W"; B
    // is reset in between because STRATREDUCE changes it.
    STRATREDUCE(B, strat + "w");
    B = A;
    STRATREDUCE(B, strat + "W");
    report_computation_cuts();
    report_reversing_escape();
    writeln("Try another strategy? (Y/N)");
    write("    > ");
    // Any answer other than 'Y' ends the loop.
    CONTROL = read_char();
    if (CONTROL == 'Y') {
      writeln("Choose a strategy: default (= empty) is \"left/maximal/bottom-up/alphabetical\"; ");
      writeln(
          "add \"R\" for \"right\", \"A\" for \"atomic\", \"t\" for \"top-down\", \"z\" for "
          "\"antialpha\":");
      write("    > ");
      W = read_line();
      // End of input leaves the loop even though CONTROL still reads 'Y'.
      if (input_ended) break;
      // Only these letters choose a strategy: say what else was typed.
      const std::vector<std::string> ignored = foreign_characters(W, "RAtz");
      if (!ignored.empty())
        writeln("Ignored characters that name no strategy: " + listed(ignored) +
                " (R right, A atomic, t top-down, z antialpha).");
    }
  }
  writeln();
}

void DISPLAYCROSSCONF(const STRING_LIST& A, const std::string& WRITEOPTION, double D) {
  const std::string AA = FRAC(A);
  // TREATONEFRAC passes "w", so there A is not named in the heading; only a capital 'W' names it.
  if (has_option(WRITEOPTION, 'W'))
    writeln("Cross-confluence for " + AA + ": ");
  else
    writeln("Cross-confluence: ");
  MAXDURATION[3] = D;
  reversing_escaped = false;
  FRAC_LIST LR;
  EDGE_LIST LE;
  LISTALLRLREDUCTS(AA, "w", LR, LE);
  // Any conclusion other than 'S' leaves cross-confluence open: no NABLA is computed and no graph
  // is saved.
  if (ALLRLREDUCTSCONC != 'S') {
    writeln("Aborted; cross-confluence remains open.");
    report_computation_cuts();
    report_reversing_escape();
    return;
  }
  // NABLA works on the graph of all reducts; a failure value means that uniform cross-confluence
  // fails.
  const std::string BB = NABLA(LR, LE);
  if (!is_failure(BB)) {
    writeln("uniform cross-confluence holds, with ");
    writeln("    nabla(A) = " + BB + ".");
  } else {
    writeln("uniform cross-confluence fails.");
  }
  report_reversing_escape();
  if (SAVEOPTION) {
    FRAC_LIST LRL, LRR;
    EDGE_LIST LEL, LER;
    // The graph is split into its left and right parts, each given tame information, and written
    // as one double graph.
    SPLITGRAPH(LR, LE, LRL, LRR, LEL, LER);
    ADDTAMEINFO(LRL, LEL, "L");
    ADDTAMEINFO(LRR, LER, "R");
    WRITEDOUBLEGRAPH("CrossConfluence", LRL, LRR, LEL, LER, "Cross-confluence for " + AA);
  }
  report_computation_cuts();
}

void TREATONEFRAC() {
  HRULE();
  std::string W;
  ENTERFRACSPECIF(W);
  // End of input returns before the closing rule is drawn.
  if (input_ended) return;
  // Cleared before THEFRAC so that the report that follows covers only this request.
  clear_computation_cuts();
  // One multifraction is treated, even when the request asks for
  // repeated random ones.
  const STRING_LIST A = THEFRAC(W);
  report_computation_cuts();
  // A negative depth means no multifraction came from the request; only the closing rule follows.
  if (A.L < 0) {
    HRULE();
    return;
  }
  // Once a computation of the treatment is declined or interrupted, the
  // rest of the treatment stops at once.
  const WATCH_GUARD watch(0, "");
  writeln("We start with ");
  writeln("    A = " + FRAC(A) + ", length " + INTTOSTR(LENGTHFRAC(A)) + " depth " + INTTOSTR(A.L) +
          ".");
  writeln();
  DISPLAYREVERSING(A);
  DISPLAYREDUCTION(A, kReductsDuration);
  DISPLAYREDSTEPS(A);
  // The question comes only when ALLREDUCTSCONC reads 'A', as after a complete enumeration whose
  // graph was written; the 3-Ore branch of DISPLAYREDUCTION leaves '?'.
  if (ALLREDUCTSCONC == 'A' && !input_ended) {
    writeln("Investigate cross-confluence? (Y/N)");
    write("    > ");
    CONTROL = read_char();
    if (CONTROL == 'Y') DISPLAYCROSSCONF(A, "w", kCrossConfluenceDuration);
  }
  HRULE();
}

}  // namespace vorn
