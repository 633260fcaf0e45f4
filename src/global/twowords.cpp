// Menu entries "L" and "D": two elements of the monoid (normal forms, gcds,
// lcms and gtt elements) and the divisors of one element.
#include "basics/basics.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

double divisors_time_limit = 30;

namespace {

// The clock of the divisor lists (the experiments, the closures and the
// reducts use clocks 1 to 3) and its duration before the user is asked.
constexpr int divisors_clock = 4;

// The divisors of U on one side, under duration control.
STRING_LIST timed_divisors(const std::string& U, bool left) {
  ABORT = false;
  STARTCLOCK(divisors_clock);
  MAXDURATION[divisors_clock] = divisors_time_limit;
  return divisors_under_duration(U, left, divisors_clock);
}

// "There are N SIDE-divisors, namely " and the numbered list on one line; a
// list that was stopped, by the user or at the capacity, says so on that
// line instead of a count.
void write_divisors(const STRING_LIST& S, const char* side) {
  if (S.S == incomplete_list_tag && ABORT) {
    write("The enumeration was stopped; " + INTTOSTR(S.L) + " " + side +
          "-divisors were found, namely ");
  } else if (S.S == incomplete_list_tag) {
    write("There are more than " + INTTOSTR(MAXLIST) + " " + side +
          "-divisors (the list is full), the first " + INTTOSTR(S.L) + " being ");
  } else {
    write("There are " + INTTOSTR(S.L) + " " + side + "-divisors, namely ");
  }
  WRITELIST(S, "1:;");
  writeln();
}

}  // namespace

void TREATTWOWORDS() {
  HRULE();
  writeln("Enter two positive words:");
  // At the end of input a word not typed is the identity, and the results
  // are still written.
  std::string U, V;
  ask_positive_word("    u = ", THEGEN, U);
  if (input_ended) return;
  ask_positive_word("    v = ", THEGEN, V);
  writeln();
  reversing_escaped = false;
  clear_computation_cuts();

  // Words recur within a dialogue and across dialogues: their normal forms
  // are remembered. The gcds are computed once each, and the quotients by
  // them (RIGHTRES(U, V) is RIGHTCOMP(LEFTGCD(U, V), U), LEFTRES(U, V) is
  // LEFTCOMP(U, RIGHTGCD(U, V))) reuse them; the gcds of V and U, taken in
  // that order, may test other divisibilities and are computed as they are.
  const auto nf = remembered_nf;
  if (has_option(GARINSTALLED, 'R')) {
    writeln("The greedy normal forms are");
    writeln("    NF(u) = " + nf(U) + ", ");
    writeln("    NF(v) = " + nf(V) + ". ");
    report_reversing_escape();
  }

  const std::string left_gcd = LEFTGCD(U, V);
  writeln("The left-gcd of u and v is w = " + nf(left_gcd) + ", ");
  writeln("    with u = w . " + nf(RIGHTCOMP(left_gcd, U)) + " and v = w . " + nf(RIGHTRES(V, U)) +
          ".");
  report_reversing_escape();

  const std::string right_gcd = RIGHTGCD(U, V);
  writeln("The right-gcd of u and v is w = " + nf(right_gcd) + ", ");
  writeln("    with u = " + nf(LEFTCOMP(U, right_gcd)) + " . w and v = " + nf(LEFTRES(V, U)) +
          " . w.");
  report_reversing_escape();

  std::string uu, vv;
  RIGHTREVV(U, V, uu, vv);
  if (is_failure(uu)) {
    writeln("The elements u and v have no common right-multiple.");
  } else {
    writeln("The right-lcm of u and v is w = " + nf(U + vv) + ",");
    writeln("    with w =  u . " + nf(vv) + " =  v . " + nf(uu) + ".");
  }
  report_reversing_escape();

  LEFTREVV(U, V, uu, vv);
  if (is_failure(uu)) {
    writeln("The elements u and v have no common left-multiple.");
  } else {
    writeln("The left-lcm of u and v is w = " + nf(vv + U) + ".");
    writeln("    with w =  " + nf(vv) + " . u = " + nf(uu) + " . v.");
  }
  report_reversing_escape();

  // The gtt elements first: their computation may print its own warning.
  std::string w = LEFTGTR(U, V);
  writeln("The left-gtt of u and v is w = " + nf(w) + ", ");
  writeln("    with right-lcm(u, w) = " + nf(RIGHTLCM(U, w)) + " and v = w . " +
          nf(RIGHTCOMP(w, V)) + ".");
  report_reversing_escape();

  w = RIGHTGTR(U, V);
  writeln("The right-gtt of u and v is w = " + nf(w) + ", ");
  writeln("    with left-lcm(u, w) = " + nf(LEFTLCM(U, w)) + " and v = " + nf(LEFTCOMP(V, w)) +
          " . w.");
  report_reversing_escape();
  // The gtt searches stop on an interrupt and then say so.
  report_computation_cuts();
  HRULE();
}

void LISTDIVISORS() {
  HRULE();
  writeln("Enter a positive word");
  std::string U;
  ask_positive_word("    > ", THEGEN, U);
  if (input_ended) return;
  reversing_escaped = false;
  write_divisors(timed_divisors(U, true), "left");
  report_reversing_escape();
  write_divisors(timed_divisors(U, false), "right");
  report_reversing_escape();
  HRULE();
}

}  // namespace vorn
