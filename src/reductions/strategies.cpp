// Reduction strategies: the choice of the reducer at a level, the walk over
// the levels, and the printing of the steps.
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

int32_t NBRED = 0;
std::string REDSUMMARY;
INTEGER_LIST LEVELSUMMARY;

namespace {

char sign_of(const std::string& STRAT) { return has_option(STRAT, 'R') ? 'R' : 'L'; }

// The generators in the order the strategy scans them.
std::string scan_order(const std::string& STRAT) {
  if (!has_option(STRAT, 'z')) return THEGEN;
  return std::string(THEGEN.rbegin(), THEGEN.rend());
}

// The first atom, in scan order, by which a step of sign SIGN at level I is
// defined; empty when none.
std::string first_atom(const STRING_LIST& A, char sign, int32_t I, const std::string& order) {
  for (const char c : order) {
    const std::string x(1, c);
    if (step_defined(A, sign, I, x)) return x;
  }
  return "";
}

// A reducer built atom by atom: each atom found reduces a copy further, and
// the atoms are multiplied on the side on which the reducers divide.
std::string maximal_by_atoms(const STRING_LIST& A, char sign, int32_t I, const std::string& order) {
  std::string X;
  const int32_t divided = sign == 'L' ? I + 1 : I - 1;
  if (divided < 1 || divided > A.L) return X;
  // X divides the divided entry, so it is never longer than its divisors can
  // be; an entry that keeps an atom dividing it without shrinking (a failure
  // marker inside it) would otherwise make X grow for ever.
  const auto longest = static_cast<size_t>(divisor_length_bound(A.V[divided]));
  STRING_LIST copy = A;
  while (X.size() < longest) {
    const std::string g = first_atom(copy, sign, I, order);
    if (g.empty()) return X;
    copy = REDONE(copy, sign, I, g);
    X = sign == 'L' ? FLEXPROD(I, X, g) : FLEXPROD(I, g, X);
  }
  return X;
}

// The gcd, on the side of level J, of all the entries of L; empty when L is.
std::string gcd_of_all(const STRING_LIST& L, int32_t J) {
  if (L.L < 1) return "";
  std::string X = L.V[1];
  for (int32_t k = 2; k <= L.L; ++k) X = FLEXGCD(J, X, L.V[k]);
  return X;
}

void print_state(const STRING_LIST& A, char sign) {
  write(FRAC(A));
  write(" irred at ");
  writeln(LISTOFIRREDENTRIES(A, sign));
}

}  // namespace

std::string STRATNAME(const std::string& STRAT) {
  std::string name = has_option(STRAT, 'R') ? "right/" : "left/";
  name += has_option(STRAT, 'A') ? "atomic/" : "maximal/";
  name += has_option(STRAT, 't') ? "top-down/" : "bottom-up/";
  name += has_option(STRAT, 'z') ? "antialphabetical" : "alphabetical";
  return name;
}

std::string THEREDUCER(const STRING_LIST& A, int32_t I, const std::string& STRAT) {
  const char sign = sign_of(STRAT);
  const int32_t n = A.L;
  // A left step needs the entry above level I, a right step the one below.
  if (sign == 'L' ? (I < 1 || I > n - 1) : (I < 2 || I > n)) return "";
  const std::string order = scan_order(STRAT);
  // The side on which the reducers divide: level I for a left step, the
  // side of level I - 1 (the parity of I + 1) for a right one.
  const int32_t J = sign == 'L' ? I : I + 1;
  std::string X;
  if (has_option(STRAT, 'A')) X = first_atom(A, sign, I, order);
  if (has_option(STRAT, 'M')) X = maximal_by_atoms(A, sign, I, order);
  const bool tame = has_option(STRAT, 'T');
  const bool unique = has_option(STRAT, 'U');
  if (tame || unique) {
    const STRING_LIST L = LISTOFALLMAXREDUCERS(A, sign, I);
    if (tame) X = gcd_of_all(L, J);
    if (unique && L.L == 1) X = L.V[1];
  }
  if (has_option(STRAT, 'D')) {
    if (sign == 'L') {
      X = (A.V[I].empty() && I > 1) ? A.V[I + 1] : FLEXGCD(I, A.V[I], A.V[I + 1]);
    } else {
      // The mirror: an empty middle entry lets the whole lower entry move
      // up; otherwise the gcd of a(I-1) and a(I) on the side of level I - 1.
      X = (A.V[I].empty() && I < n) ? A.V[I - 1] : FLEXGCD(J, A.V[I - 1], A.V[I]);
    }
  }
  if (sign == 'R' && !X.empty() && !step_defined(A, sign, I, X)) return "";
  return X;
}

void STRATREDUCE(STRING_LIST& A, const std::string& STRAT) {
  const int32_t N = A.L;
  if (N <= 1) return;
  const char sign = sign_of(STRAT);
  const std::string sign_option(1, sign);
  const bool top_down = has_option(STRAT, 't');
  const bool sweeps = has_option(STRAT, '3');
  const bool detail = has_option(STRAT, 'W');
  const int32_t step = top_down ? -1 : 1;
  NBRED = 0;
  REDSUMMARY.clear();
  LEVELSUMMARY = INTEGER_LIST{};
  if (detail) {
    writeln("Detail of the steps:");
    write("    initial: ");
    print_state(A, sign);
  }
  int32_t I = top_down ? N : 1;
  int32_t J = 0;
  while (I >= 1 && I <= N && !watch_stop()) {
    const std::string X = THEREDUCER(A, I, STRAT);
    REDUCTION RR;
    STRING_LIST B;
    if (!X.empty()) B = REDONEDEF(A, I, X, sign_option, RR);
    // No reducer, or a step that a failing reversing left undefined: the
    // level is passed.
    if (X.empty() || B.L < 0) {
      I += step;
      continue;
    }
    if (!list_append(LEVELSUMMARY, I)) break;  // list_overflow tells the caller
    A = std::move(B);
    NBRED += static_cast<int32_t>(X.size());
    REDSUMMARY += " " + ABSTRACT(RR);
    if (!sweeps) {
      I -= 2 * step;
      while (I < 1 || I > N) I += step;
    } else if (I < N - 2 * J - 1) {
      I += 1;
    } else {
      J += 1;
      I = 2 * J + 1 < N ? 1 : N + 1;
    }
    if (detail) {
      write("    - ");
      write(ABSTRACT(RR));
      write(" -> ");
      print_state(A, sign);
    }
  }
  if (has_option(STRAT, 'w')) {
    writeln("The strategy \"" + STRATNAME(STRAT) + "\" gives the steps ");
    writeln("   " + REDSUMMARY + ", ");
    writeln("finishing with the irreducible multifraction");
    writeln("    " + FRAC(A) + ".");
  }
}

void STRATREDUCE(std::string& AA, const std::string& STRAT) {
  STRING_LIST A = LIST(AA);
  STRATREDUCE(A, STRAT);
  AA = FRAC(A);
}

void STRATREDCUTONE(STRING_LIST& A) {
  for (int32_t I = A.L - 1; I >= 1; --I) {
    const std::string X = THEREDUCER(A, I, "A");
    if (X.empty()) continue;
    A = REDONE(A, 'L', I, X);
    break;
  }
  CUTFRAC(A);
}

}  // namespace vorn
