// The Ore conditions of the reference monoid, tested on its basic elements:
// the n-Ore condition holds on the right when any n elements that admit,
// n - 1 by n - 1, common right multiples admit a global one.
#include <map>
#include <tuple>
#include <vector>

#include "garside/garside.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

// Results of CHECKORECONDITIONS: check_side writes these flags and counterexamples through the
// references held in ore_side. The flags stay false until a check sets them, and each
// counterexample holds its words joined by '/'.
bool ISRIGHT2ORE = false;
bool ISRIGHT3ORE = false;
bool ISRIGHT4ORE = false;
bool ISLEFT2ORE = false;
bool ISLEFT3ORE = false;
bool ISLEFT4ORE = false;
bool IS3ORE = false;
std::string CERIGHT2ORE;
std::string CERIGHT3ORE;
std::string CERIGHT4ORE;
std::string CELEFT2ORE;
std::string CELEFT3ORE;
std::string CELEFT4ORE;

// Puts every flag back to false and empties every counterexample, so a side that is not checked
// afterwards reads as not holding.
void reset_ore_state() {
  ISRIGHT2ORE = ISRIGHT3ORE = ISRIGHT4ORE = false;
  ISLEFT2ORE = ISLEFT3ORE = ISLEFT4ORE = false;
  IS3ORE = false;
  CERIGHT2ORE.clear();
  CERIGHT3ORE.clear();
  CERIGHT4ORE.clear();
  CELEFT2ORE.clear();
  CELEFT3ORE.clear();
  CELEFT4ORE.clear();
}

namespace {

// One side of the check: its list, its lcm operations, its flags and
// counterexample holders.
struct ore_side {
  // The references bind directly to the global results, so check_side fills them without returning
  // anything; LCM returns "$" when no lcm exists.
  const STRING_LIST& L;
  std::string (*LCM)(const std::string&, const std::string&);
  bool (*EXISTS)(const std::string&, const std::string&);
  bool (*EXISTS3)(const std::string&, const std::string&, const std::string&);
  bool& IS2;
  bool& IS3;
  bool& IS4;
  std::string& CE2;
  std::string& CE3;
  std::string& CE4;
};

// Joins the words with '/' as separator, the form listed splits again; for example "ab" and "b"
// give "ab/b".
std::string joined(std::initializer_list<const std::string*> words) {
  std::string result;
  for (const std::string* w : words) {
    if (!result.empty()) result += '/';
    result += *w;
  }
  return result;
}

// Runs the 2-, 3- and 4-Ore tests of one side, each only when the one below
// fails. Every lcm and every existence test is computed once.
void check_side(const ore_side& side) {
  // Entries are numbered 1 to n; entry 0 of L.V is never read.
  const STRING_LIST& L = side.L;
  const int32_t n = L.L;
  auto word = [&](int32_t k) -> const std::string& { return L.V[k]; };
  // The lcm of each pair P < Q, "$" when it does not exist.
  std::vector<std::vector<std::string>> lcm(static_cast<size_t>(n) + 1,
                                            std::vector<std::string>(static_cast<size_t>(n) + 1));
  // Only the cells with P < Q are filled, and every later lookup uses its indices in increasing
  // order.
  for (int32_t P = 1; P <= n; ++P)
    for (int32_t Q = P + 1; Q <= n; ++Q) lcm[P][Q] = side.LCM(word(P), word(Q));
  auto exists = [&](int32_t P, int32_t Q) { return !is_failure(lcm[P][Q]); };

  // Each level starts false, so leaving on a counterexample keeps it false; only the first
  // counterexample found in index order is recorded.
  side.IS2 = false;
  bool failed = false;
  for (int32_t P = 1; P <= n && !failed; ++P)
    for (int32_t Q = P + 1; Q <= n && !failed; ++Q)
      if (!exists(P, Q)) {
        side.CE2 = joined({&word(P), &word(Q)});
        failed = true;
      }
  // No pair lacked a common multiple, so the loop never set failed.
  if (!failed) {
    // Any two elements have a common multiple, hence any three or four.
    side.IS2 = side.IS3 = side.IS4 = true;
    return;
  }

  // A triple P < Q < R is a counterexample when all three pairs have lcms but the lcm of P and Q
  // has none with R.
  side.IS3 = false;
  failed = false;
  for (int32_t P = 1; P <= n && !failed; ++P)
    for (int32_t Q = P + 1; Q <= n && !failed; ++Q) {
      if (!exists(P, Q)) continue;
      for (int32_t R = Q + 1; R <= n && !failed; ++R)
        if (exists(P, R) && exists(Q, R) && !side.EXISTS(lcm[P][Q], word(R))) {
          side.CE3 = joined({&word(P), &word(Q), &word(R)});
          failed = true;
        }
    }
  if (!failed) {
    side.IS3 = side.IS4 = true;
    return;
  }

  // A quadruple is a counterexample when all four of its triples admit common multiples (P,Q,R
  // through UVW, P,Q,S through uv_s, and the other two through EXISTS3) but the four together do
  // not.
  side.IS4 = false;
  // Memoizes EXISTS3 by index triple across the whole search, since the same (R, S) pair recurs
  // for many P and Q.
  std::map<std::tuple<int32_t, int32_t, int32_t>, bool> three;
  auto exists3 = [&](int32_t P, int32_t R, int32_t S) {
    const auto key = std::make_tuple(P, R, S);
    const auto found = three.find(key);
    if (found != three.end()) return found->second;
    const bool result = side.EXISTS3(word(P), word(R), word(S));
    three.emplace(key, result);
    return result;
  };
  for (int32_t P = 1; P <= n; ++P)
    for (int32_t Q = P + 1; Q <= n; ++Q) {
      if (!exists(P, Q)) continue;
      const std::string& UV = lcm[P][Q];
      // Caches, for the current pair P, Q, whether UV has a common multiple with entry S: -1 means
      // not yet asked, 1 yes, 0 no.
      std::vector<signed char> with_uv(static_cast<size_t>(n) + 1, -1);
      for (int32_t R = Q + 1; R <= n; ++R) {
        const std::string UVW = side.LCM(UV, word(R));
        if (is_failure(UVW)) continue;
        for (int32_t S = R + 1; S <= n; ++S) {
          // The cheapest exit comes first: when the four have a common multiple, no other test is
          // needed for this S.
          if (side.EXISTS(UVW, word(S))) continue;
          signed char& uv_s = with_uv[static_cast<size_t>(S)];
          if (uv_s < 0) uv_s = side.EXISTS(UV, word(S)) ? 1 : 0;
          if (uv_s == 1 && exists3(P, R, S) && exists3(Q, R, S)) {
            side.CE4 = joined({&word(P), &word(Q), &word(R), &word(S)});
            // Returning here skips the final assignment, so IS4 stays false.
            return;
          }
        }
      }
    }
  side.IS4 = true;
}

// The parts of a counterexample word, written "x and y" or "x, y, and z".
std::string listed(const std::string& CE) {
  // "a/b" gives "a and b"; "a/b/c" gives "a, b, and c"; a single part is returned unchanged.
  const STRING_LIST parts = STRTOLIST(CE, '/');
  if (parts.L == 2) return parts.V[1] + " and " + parts.V[2];
  std::string text;
  for (int32_t k = 1; k <= parts.L; ++k) {
    if (k > 1) text += ", ";
    if (k == parts.L && k > 1) text += "and ";
    text += parts.V[k];
  }
  return text;
}

// Stops at the first level that holds, because check_side only computes a higher level after the
// one below fails; the whole report of a side goes on one line.
void display_side(bool installed, bool is2, bool is3, bool is4, const std::string& ce2,
                  const std::string& ce3, const std::string& ce4, const std::string& unknown,
                  const std::string& side) {
  if (!installed) {
    writeln(unknown);
    return;
  }
  const std::string prefix = "The " + side + " ";
  if (is2) {
    writeln(prefix + "2-Ore condition holds. ");
    return;
  }
  std::string line = prefix + "2-Ore condition fails for " + listed(ce2) + ". ";
  if (is3) {
    line += prefix + "3-Ore condition holds. ";
  } else {
    line += prefix + "3-Ore condition fails for " + listed(ce3) + ". ";
    if (is4)
      line += prefix + "4-Ore condition holds. ";
    else
      line += prefix + "4-Ore condition fails for " + listed(ce4) + ". ";
  }
  writeln(line);
}

}  // namespace

// Option 'W' turns on progress text only; a side whose basic elements are not installed is skipped
// and keeps its earlier flags.
void CHECKORECONDITIONS(const std::string& OPTION) {
  const bool verbose = has_option(OPTION, 'W');
  if (verbose) write("Checking Ore conditions: ");
  if (verbose && !RIGHTPRIMINSTALLED) write("aborted on the right; ");
  if (RIGHTPRIMINSTALLED) {
    check_side({RIGHTPRIMLIST, RIGHTLCM, EXISTSRIGHTLCM, EXISTSRIGHTLCM3, ISRIGHT2ORE, ISRIGHT3ORE,
                ISRIGHT4ORE, CERIGHT2ORE, CERIGHT3ORE, CERIGHT4ORE});
    if (verbose) write("done on the right; ");
  }
  // The left side's word comes after the right side's, so the line reads
  // in the order the checks ran.
  if (LEFTPRIMINSTALLED) {
    check_side({LEFTPRIMLIST, LEFTLCM, EXISTSLEFTLCM, EXISTSLEFTLCM3, ISLEFT2ORE, ISLEFT3ORE,
                ISLEFT4ORE, CELEFT2ORE, CELEFT3ORE, CELEFT4ORE});
    if (verbose) writeln("done on the left. ");
  } else if (verbose) {
    writeln("aborted on the left. ");
  }
  // Needs the 3-Ore condition on both sides; a side never checked counts as false unless an
  // earlier check left it true.
  IS3ORE = ISRIGHT3ORE && ISLEFT3ORE;
}

void DISPLAYORECONDITIONS(const std::string& OPTION) {
  if (!has_option(OPTION, 'W')) return;
  // When GARMON is set, a fixed statement replaces the per-side report.
  if (GARMON) {
    writeln(
        "The 2-Ore condition holds on both sides: any two elements admit a common "
        "right-multiple and a common left-multiple.");
    return;
  }
  writeln(
      "Ore condition (recall: the right n-Ore condition holds if any n elements which admit "
      "n-1 by n-1 a common right-multiple admit a global common right-multiple): ");
  display_side(RIGHTPRIMINSTALLED, ISRIGHT2ORE, ISRIGHT3ORE, ISRIGHT4ORE, CERIGHT2ORE, CERIGHT3ORE,
               CERIGHT4ORE, "unknown, right-basic elements could not be determined.", "right");
  display_side(LEFTPRIMINSTALLED, ISLEFT2ORE, ISLEFT3ORE, ISLEFT4ORE, CELEFT2ORE, CELEFT3ORE,
               CELEFT4ORE,
               "Left Ore condition: unknown, left-basic elements could not be determined.", "left");
  const std::string ending = "and multifraction reduction is convergent. ";
  // The conclusion is picked in this order: right 2-Ore first, then left 2-Ore, then 3-Ore on both
  // sides.
  if (ISRIGHT2ORE)
    writeln(
        "As a consequence, every element of the group is represented by a unique irreducible "
        "right fraction, " +
        ending);
  else if (ISLEFT2ORE)
    writeln(
        "As a consequence, every element of the group is represented by a unique irreducible "
        "left fraction, " +
        ending);
  else if (IS3ORE)
    writeln(
        "As a consequence, every element of the group is represented by a unique irreducible "
        "multifraction, " +
        ending);
  else
    writeln("As a consequence, multifraction reduction is not convergent.");
}

// The display reads the flags the check has just set, so the order of these two calls matters.
void TREATORECONDITIONS(const std::string& OPTION) {
  CHECKORECONDITIONS(OPTION);
  DISPLAYORECONDITIONS(OPTION);
}

}  // namespace vorn
