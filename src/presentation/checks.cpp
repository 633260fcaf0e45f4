// The checks that every installation runs on the new presentation (Artin
// type, noetherianity, cube conditions) and the summary lines that report
// their results.
#include <algorithm>
#include <utility>
#include <vector>

#include "garside/garside.hpp"
#include "invariants/invariants.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

char gen(size_t I) { return THEGEN[I]; }

// How often each generator (by its position in THEGEN) occurs in the word
// THESTRING(NN, NBGEN), read off the digits of NN in bijective base NBGEN
// without building the word.
void count_candidate_letters(int32_t NN, std::vector<int64_t>& COUNT) {
  std::fill(COUNT.begin(), COUNT.end(), 0);
  const auto base = static_cast<int64_t>(COUNT.size());
  if (base == 0) return;
  if (base == 1) {
    COUNT[0] = NN;  // the word of NN letters "a"
    return;
  }
  int64_t n = NN;
  while (n > 0) {
    int64_t d = n % base;
    if (d == 0) d = base;
    COUNT[static_cast<size_t>(d - 1)] += 1;
    n = (n - 1) / base;
  }
}

// One relation as a linear form on the weights: NORM(left) − NORM(right) is
// BASE + Σ COEF·(occurrences in the candidate word) over TERMS.
struct balance {
  int64_t base = 0;
  std::vector<std::pair<size_t, int64_t>> terms;
};

// The relations that ISVALID compares, as linear forms; relations balanced
// by every weight are left out.
std::vector<balance> weight_balances() {
  std::vector<balance> result;
  for (const letter_balance& coef : relation_balances()) {
    balance b;
    for (size_t g = 0; g < coef.size(); ++g) {
      if (coef[g] == 0) continue;
      b.base += coef[g];  // every weight is 1 plus the count
      b.terms.emplace_back(g, coef[g]);
    }
    if (!b.terms.empty()) result.push_back(std::move(b));
  }
  return result;
}

// Moves COUNT from candidate NN to NN + 1: DIGITS holds the digits of NN in
// bijective base NBGEN (1 to NBGEN, least significant first), so that the
// step costs one digit change plus the carries, which average below one.
void next_candidate(std::vector<int64_t>& DIGITS, std::vector<int64_t>& COUNT) {
  const auto base = static_cast<int64_t>(COUNT.size());
  size_t i = 0;
  while (i < DIGITS.size() && DIGITS[i] == base) {
    COUNT[static_cast<size_t>(base - 1)] -= 1;
    COUNT[0] += 1;
    DIGITS[i] = 1;
    ++i;
  }
  if (i == DIGITS.size()) {
    DIGITS.push_back(1);
    COUNT[0] += 1;
    return;
  }
  COUNT[static_cast<size_t>(DIGITS[i] - 1)] -= 1;
  DIGITS[i] += 1;
  COUNT[static_cast<size_t>(DIGITS[i] - 1)] += 1;
}

// The first candidate number whose weight balances every relation, or -1.
// The same answer as ISVALID(THEWEIGHTNUM(NN)) tried for NN = 0, 1, ..., at
// the cost of a few additions per candidate.
int32_t first_valid_candidate() {
  const std::vector<balance> relations = weight_balances();
  if (relations.empty()) return 0;
  std::vector<int64_t> count(THEGEN.size(), 0);
  std::vector<int64_t> digits;
  for (int32_t nn = 0; nn <= MAXWEIGHTNUM; ++nn) {
    if (nn > 0) next_candidate(digits, count);
    bool valid = true;
    for (const balance& b : relations) {
      int64_t sum = b.base;
      for (const auto& [g, c] : b.terms) sum += c * count[g];
      if (sum != 0) {
        valid = false;
        break;
      }
    }
    if (valid) return nn;
  }
  return -1;
}

// The inverse letter of C as a word.
std::string inverse_letter(char C) { return std::string(1, INVCHAR(C)); }

}  // namespace

void CHECKARTIN(const std::string& OPTION) {
  const bool report = has_option(OPTION, 'W');
  if (report) write("Checking Artinness: ");
  ARTIN = false;
  ARTINALLEXP3 = false;
  for (size_t i = 0; i < THEGEN.size(); ++i) {
    for (size_t j = i + 1; j < THEGEN.size(); ++j) {
      const char s = gen(i);
      const char t = gen(j);
      if (is_failure(COMP[s][t])) continue;
      const auto l = static_cast<int32_t>(COMP[s][t].size());
      if (COMP[s][t] != PROD(t, s, l) || COMP[t][s] != PROD(s, t, l)) {
        if (report) writeln("done.");
        return;
      }
    }
  }
  ARTIN = true;
  if (report) writeln("done. ");
  bool all3 = true;
  for (size_t i = 0; i < THEGEN.size(); ++i)
    for (size_t j = i + 1; j < THEGEN.size(); ++j)
      if (COMP[gen(i)][gen(j)].size() != 2) all3 = false;
  ARTINALLEXP3 = all3;
}

void DISPLAYARTIN(const std::string& /*OPTION*/) {
  if (!ARTIN) return;
  writeln("It is the Artin monoid associated with the Cartan matrix");
  for (size_t i = 0; i < THEGEN.size(); ++i) {
    std::string row = "      [ ";
    for (size_t j = 0; j < THEGEN.size(); ++j) {
      const std::string& c = COMP[gen(i)][gen(j)];
      if (j == i)
        row += " - ";
      else if (is_failure(c))
        row += " oo";
      else
        row += " " + INTTOSTR(static_cast<int32_t>(c.size()) + 1) + " ";
    }
    row += " ]";
    writeln(row);
  }
  if (ARTINALLEXP3) writeln("Special reversing is activated, since all exponents are 3.");
}

int32_t NORM(const std::string& W, const WEIGHT& C) {
  int32_t n = 0;
  for (const char c : W) n += C[c];
  return n;
}

bool ISVALID(const WEIGHT& C) {
  for (size_t i = 0; i < THEGEN.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      const char s = gen(i);
      const char t = gen(j);
      if (is_failure(COMP[s][t])) continue;
      if (NORM(s + COMP[s][t], C) != NORM(t + COMP[t][s], C)) return false;
    }
  }
  return true;
}

WEIGHT THEWEIGHTNUM(int32_t NN, const WEIGHT& /*W*/) {
  std::vector<int64_t> count(THEGEN.size());
  count_candidate_letters(NN, count);
  WEIGHT result;
  for (size_t i = 0; i < THEGEN.size(); ++i) result[gen(i)] = 1 + static_cast<int32_t>(count[i]);
  return result;
}

void CHECKNOETHERIANITY(const std::string& OPTION) {
  const bool report = has_option(OPTION, 'W');
  if (report) write("Checking noetherianity: ");
  const int32_t nn = first_valid_candidate();
  if (nn >= 0) {
    HOMOGENEOUS = nn == 0;
    STRONGLYNOETHERIAN = true;
    NOETHERIAN = true;
    WITNESS = THEWEIGHTNUM(nn, WITNESS);
    if (report) writeln("done; ");
  } else {
    HOMOGENEOUS = false;
    STRONGLYNOETHERIAN = false;
    // A quiet installation cannot ask: NOETHERIAN keeps its value.
    if (report) {
      writeln("Problem: noetherianity could not be decided; ");
      writeln("Do you have a proof that the monoid is noetherian? (Y/N)");
      write("    > ");
      PAUSE();
      NOETHERIAN = CONTROL == 'Y';
    }
  }
  if (NOETHERIAN) INSTALLATOMLIST(OPTION);
}

void DISPLAYNOETHERIANITY(const std::string& OPTION) {
  if (!has_option(OPTION, 'W')) return;
  if (HOMOGENEOUS) {
    writeln("The monoid has a homogeneous presentation, hence is strongly noetherian. ");
  } else if (STRONGLYNOETHERIAN) {
    std::string line = "The monoid is strongly noetherian with ";
    for (size_t i = 0; i < THEGEN.size(); ++i) {
      line += "N(";
      line += gen(i);
      line += ") = " + INTTOSTR(WITNESS[gen(i)]);
      line += i + 1 < THEGEN.size() ? ", " : ". ";
    }
    writeln(line);
  } else if (NOETHERIAN) {
    writeln("The monoid is claimed to to be noetherian.");
  } else {
    writeln("The monoid is not known to to be noetherian.");
  }
}

void DISPLAYATOMS(const std::string& OPTION) {
  write("There are " + INTTOSTR(ATOMLIST.L) + " atoms");
  if (has_option(OPTION, 'W')) {
    write(", namely ");
    WRITELIST(ATOMLIST, ",");
  }
  writeln(".");
}

namespace {

// One side of the cube condition: how the test word of three generators is
// formed and reversed, what must then reverse to the empty word, and how a
// failure is reported.
struct cube_side {
  bool& CONDITION;
  const char* LOG;   // the installation log's code of a failure
  const char* DONE;  // what the report writes when the condition holds
  void (*REV)(const std::string& W, std::string& U, std::string& V);
  std::string (*TESTWORD)(char X, char Y, char Z);
  std::string (*CHECKWORD)(char X, char Y, const std::string& U, const std::string& V);
  void (*REPORT)(char X, char Y, char Z, const std::string& WORD, const std::string& CHECK,
                 const std::string& U, const std::string& V);
};

const cube_side kRightCube = {
    RIGHTCUBECONDITION,
    "RQ;",
    "done on the right; ",
    RIGHTREV,
    // x⁻¹·z·z⁻¹·y, which right-reverses to v·u⁻¹
    [](char X, char Y, char Z) { return inverse_letter(X) + Z + inverse_letter(Z) + Y; },
    [](char X, char Y, const std::string& U, const std::string& V) {
      return INVSTR(V) + inverse_letter(X) + Y + U;
    },
    [](char X, char Y, char Z, const std::string& WORD, const std::string& CHECK,
       const std::string& U, const std::string& V) {
      writeln(std::string("The right cube condition fails for ") + X + ", " + Y + ", " + Z + ": ");
      writeln("the word " + WORD + " right-reverses to " + V + INVSTR(U) + ", ");
      writeln("but " + CHECK + " does not right-reverse to the empty word.");
      writeln(std::string("The relation ") + X + V + " = " + Y + U + " is missing.");
    },
};

const cube_side kLeftCube = {
    LEFTCUBECONDITION,
    "LQ;",
    "done on the left; ",
    LEFTREV,
    // y·z⁻¹·z·x⁻¹, which left-reverses to u⁻¹·v
    [](char X, char Y, char Z) { return Y + inverse_letter(Z) + Z + inverse_letter(X); },
    [](char X, char Y, const std::string& U, const std::string& V) {
      return V + X + inverse_letter(Y) + INVSTR(U);
    },
    [](char X, char Y, char Z, const std::string& WORD, const std::string& CHECK,
       const std::string& U, const std::string& V) {
      writeln(std::string("The left cube condition fails for ") + X + ", " + Y + ", " + Z +
              ": the word " + WORD + " left-reverses to " + INVSTR(U) + V + ", ");
      writeln("but " + CHECK + " does not left-reverse to the empty word.");
      writeln("The relation " + V + X + " = " + U + Y + " is missing.");
    },
};

// Checks the cube condition of SIDE on every triple of distinct generators
// and sets its flag; the first failure is logged (and reported) and ends
// the check.
bool check_cube_side(const cube_side& SIDE, bool REPORT) {
  const size_t n = THEGEN.size();
  std::string u, v, u2, v2;
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) {
      for (size_t k = 0; k < n; ++k) {
        if (i == j || j == k || i == k) continue;
        const char x = gen(i), y = gen(j), z = gen(k);
        const std::string word = SIDE.TESTWORD(x, y, z);
        SIDE.REV(word, u, v);
        if (is_failure(u)) continue;
        const std::string check = SIDE.CHECKWORD(x, y, u, v);
        SIDE.REV(check, u2, v2);
        if (u2.empty() && v2.empty()) continue;
        INSTALLLOG += SIDE.LOG;
        if (REPORT) {
          writeln("problem: ");
          SIDE.REPORT(x, y, z, word, check, u, v);
        }
        return false;
      }
    }
  }
  if (REPORT) write(SIDE.DONE);
  SIDE.CONDITION = true;
  return true;
}

}  // namespace

void CHECKCUBECONDITIONS(const std::string& OPTION) {
  const bool report = has_option(OPTION, 'W');
  if (report) write("Checking cube conditions: ");
  RIGHTCUBECONDITION = false;
  LEFTCUBECONDITION = false;
  CUBECONDITIONS = false;
  for (const cube_side* side : {&kRightCube, &kLeftCube})
    if (!check_cube_side(*side, report)) return;
  if (report) writeln();
  CUBECONDITIONS = true;
}

void DISPLAYCUBECONDITIONS(const std::string& /*OPTION*/) {
  if (!GCDMONOID) return;
  writeln("The left and right cube conditions are satisfied. ");
  writeln(
      "As a consequence, the monoid is a gcd-monoid: it is cancellative, "
      "has no nontrivial invertible element, and any two elements admit a left- and "
      "a right-gcd. Further, the monoid admits conditional left- and right-lcms. ");
  writeln();
}

}  // namespace vorn
