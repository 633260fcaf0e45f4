// The dialogue of menu entries "M" and "G": the help of the formula language,
// reading a formula and its maximal length, parsing it into a list of atomic
// formulas with its summary, and running the searches.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "basics/basics.hpp"
#include "global/global.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

int32_t NBEQ = 0;
std::string THEVAR;
int32_t NBVAR = 0;
std::string THEPARAM;
int32_t NBPARAM = 0;
bool EQUALLENGTHOPTION = false;
bool PAIRWISEDISTINCTOPTION = false;
bool INCREASINGOPTION = false;
int32_t NBSOL = 0;
bool formula_search_stopped = false;

namespace {

constexpr const char* kFormulaHelp[] = {
    "This procedure lists (by brute force search) the tuples satisfying",
    "a conjunction of atomic formulas.",
    "",
    "Type atomic formulas using capitals for variables (at most 4 allowed) ",
    "and small letters for parameters; use \",\" as separator between formulas.",
    "  Example: \"XaZ = YYbb, XaZ \\not\\diveL Yb, X \\not= UaZ\".",
    "List of available relations, in addition to \"=\": ",
    "  \\diveL: left-divides; \\diveR: right-divides;",
    "  \\divL: left-divides strictly; \\divR: right-divides strictly;",
    "  \\comR: admit a common right-multiple; id. \\comL for left-multiples;",
    "  \\copL: are left-coprime; \\copR: are right-coprime;",
    "Add \\not in front of the relation (without blank) for negation.",
    "Add \"$D\" for solutions with pairwise distinct elements.",
    "Add \"$I\" for solutions with lexicographically increasing elements.",
    "Add \"$L\" for solutions with elements of the same length.",
    "Alternatively choose a prerecorded list:",
    "  XY = YX (homo from N^2) ................................. 20",
    "  XYX = YXY (homo from Artin A2) .......................... 21",
    "  XYXY = YXYX (homo from Artin B2) ........................ 22",
    "  XY = YX, YZ = ZY, XZ = ZX (homo from N^3) ............... 30",
    "  XYX = YXY, YZY = ZYZ, XZ = ZX (homo from Artin A3) ...... 31",
    "  XYX = YXY, YZY = ZYZ, XZX = ZXZ (homo from Artin A2t) ... 32",
};

struct prerecorded_formula {
  std::string_view code;
  std::string_view text;
};

constexpr std::array<prerecorded_formula, 6> kPrerecorded = {{
    {"20", "XY=YX $D $I"},
    {"21", "XYX=YXY $D $I $L"},
    {"22", "XYXY=YXYX $D $I"},
    {"30", "XY=YX, YZ=ZY, XZ=ZX $D $I"},
    {"31", "XYX=YXY, YZY=ZYZ, XZ=ZX $D $I $L"},
    {"32", "XYX=YXY, YZY=ZYZ, XZX=ZXZ $D $I $L"},
}};

// The letters of W separated by ", ".
std::string letters_listed(const std::string& W) {
  std::string text;
  for (size_t i = 0; i < W.size(); ++i) {
    if (i > 0) text += ", ";
    text.push_back(W[i]);
  }
  return text;
}

// "N thing" followed by "s " for several and a blank for one, then the letters.
std::string counted_letters(const std::string& LETTERS, std::string_view THING) {
  std::string text = INTTOSTR(static_cast<int32_t>(LETTERS.size()));
  text += ' ';
  text += THING;
  text += LETTERS.size() > 1 ? "s " : " ";
  return text + letters_listed(LETTERS);
}

// The summary of a parsed formula: its variables and parameters, its atomic
// formulas, and the options that restrict the displayed tuples.
void write_summary(const STRING_LIST& E) {
  writeln();
  if (NBEQ == 0) {
    writeln("No atomic formula was typed: nothing is searched.");
    return;
  }
  std::string line = "Elements satisfying the formula with ";
  line += NBVAR == 0 ? "no variable" : counted_letters(THEVAR, "variable");
  line +=
      NBPARAM == 0 ? " and no parameter " : " and " + counted_letters(THEPARAM, "parameter") + " ";
  writeln(line);
  line = "    ";
  for (int32_t k = 1; k <= NBEQ; ++k) {
    if (k > 1) line += " and ";
    const auto i = static_cast<size_t>(3 * k);
    line += E.V[i - 2] + " " + E.V[i - 1] + " " + E.V[i];
  }
  writeln(line + ". ");
  if (NBVAR == 0) {
    writeln("Nothing is searched: the formula has no variable.");
    return;
  }
  if (PAIRWISEDISTINCTOPTION || INCREASINGOPTION) {
    line = "Only tuples with ";
    if (PAIRWISEDISTINCTOPTION) line += "pairwise distinct ";
    if (INCREASINGOPTION) line += "and lexicographically increasing ";
    line += "elements ";
    if (EQUALLENGTHOPTION) line += "of the same length ";
    writeln(line + "are displayed.");
  }
}

// Leaves E and the formula globals describing a refused or empty formula.
void clear_formula(STRING_LIST& E) {
  NBEQ = 0;
  E = STRING_LIST{};
}

// The text of a prerecorded formula for its number; any other CODE as it is.
std::string expanded(std::string CODE) {
  if (!CODE.empty() && CODE[0] >= '0' && CODE[0] <= '9') {
    for (const auto& entry : kPrerecorded)
      if (CODE == entry.code) CODE = entry.text;
  }
  return CODE;
}

// CODE without its options ("$" and a capital) and without ".", ";", "$".
std::string without_options(std::string CODE) {
  for (char c = 'A'; c <= 'Z'; ++c) ERASEBLOCK(std::string{'$', c}, CODE);
  ERASEALLCHAR(".;$", CODE);
  return CODE;
}

// Splits CODE at "," into atomic formulas appended to E (left term, relation,
// right term) and TERMS (the terms, in order); DROPPED gets the characters
// the terms skipped (neither letters nor blanks). Returns the refusal line,
// or "" when every atomic formula names an available relation.
std::string split_formula(std::string CODE, STRING_LIST& E, std::string& TERMS,
                          std::vector<std::string>& DROPPED) {
  E = STRING_LIST{};
  std::string skipped;
  while (!CODE.empty()) {
    const size_t comma = CODE.find(',');
    std::string atomic = CODE.substr(0, comma);
    CODE.erase(0, comma == std::string::npos ? std::string::npos : comma + 1);
    std::string left, relation, right;
    PARSEATOMICFORMULA(atomic, left, relation, right);
    if (relation.empty()) return "Aborted: equations not typed correctly.";
    // An unknown name would leave the verdict on every candidate undefined.
    if (!is_formula_relation(relation))
      return "Aborted: \"" + relation + "\" is not an available relation.";
    if (!list_append(E, left) || !list_append(E, relation) || !list_append(E, right))
      return "Aborted: too many atomic formulas for one list.";
    TERMS += left;
    TERMS += right;
    // The relation starts at the first "=" or "\\"; what else is no letter
    // was skipped.
    atomic.erase(atomic.find_first_of("=\\"), relation.size());
    skipped += atomic;
  }
  std::string letters;
  for (char c = 'a'; c <= 'z'; ++c) letters += {c, INVCHAR(c)};
  DROPPED = foreign_characters(skipped, letters);
  return "";
}

// The refusal of a formula whose parameters are not all generators, or "".
std::string parameter_refusal(const std::string& CODE) {
  STRING_LIST E;
  std::string terms;
  std::vector<std::string> dropped;
  // A formula refused for another reason is reported when it is parsed.
  if (!split_formula(without_options(expanded(CODE)), E, terms, dropped).empty()) return "";
  const std::vector<std::string> foreign = foreign_characters(THEPOSLETTERS(terms), THEGEN);
  if (foreign.empty()) return "";
  return "Refused: " + not_generators(foreign, THEGEN) + ".";
}

}  // namespace

void ENTERFORMULA(std::string& CODE) {
  for (const char* line : kFormulaHelp) writeln(line);
  write("     > ");
  CODE = read_line();
}

void PARSEFORMULA(std::string CODE, STRING_LIST& E) {
  CODE = expanded(CODE);
  EQUALLENGTHOPTION = CODE.find("$L") != std::string::npos;
  PAIRWISEDISTINCTOPTION = CODE.find("$D") != std::string::npos;
  INCREASINGOPTION = CODE.find("$I") != std::string::npos;
  THEVAR.clear();
  THEPARAM.clear();
  NBVAR = 0;
  NBPARAM = 0;
  std::string terms;
  std::vector<std::string> dropped;
  const std::string refusal = split_formula(without_options(CODE), E, terms, dropped);
  if (!refusal.empty()) {
    writeln(refusal);
    clear_formula(E);
    return;
  }
  NBEQ = E.L / 3;
  if (!dropped.empty()) writeln("Ignored characters in the terms: " + listed(dropped));
  THEVAR = THENEGLETTERS(terms);
  THEPARAM = THEPOSLETTERS(terms);
  NBVAR = static_cast<int32_t>(THEVAR.size());
  NBPARAM = static_cast<int32_t>(THEPARAM.size());
  write_summary(E);
}

void SOLVEFORMULA(char OPTION) {
  std::string code;
  ENTERFORMULA(code);
  // A parameter is a generator: another letter would make every test that
  // meets it fail, and the search list nothing or nonsense.
  for (std::string refusal; !input_ended && !(refusal = parameter_refusal(code)).empty();) {
    writeln(refusal);
    write("     > ");
    code = read_line();
  }
  if (input_ended) {
    writeln();
    return;
  }
  writeln("Search elements until which length?");
  int32_t lmax = 0;
  if (!ask_integer("     > ", 0, std::numeric_limits<int32_t>::max(), false, lmax)) {
    writeln();
    return;
  }
  STRING_LIST E;
  PARSEFORMULA(code, E);
  if (NBEQ == 0 || NBVAR == 0) return;
  reversing_escaped = false;
  if (EQUALLENGTHOPTION) {
    for (int64_t length = 1; length <= lmax; ++length) {
      writeln();
      writeln("Elements of length " + INTTOSTR(static_cast<int32_t>(length)) + ":");
      SOLVE(E, static_cast<int32_t>(length), OPTION);
      if (formula_search_stopped) break;
    }
  } else {
    writeln();
    writeln("Elements of length at most " + INTTOSTR(lmax) + ":");
    SOLVE(E, lmax, OPTION);
  }
  report_reversing_escape();
}

void reset_formula_state() {
  NBEQ = 0;
  THEVAR.clear();
  NBVAR = 0;
  THEPARAM.clear();
  NBPARAM = 0;
  EQUALLENGTHOPTION = false;
  PAIRWISEDISTINCTOPTION = false;
  INCREASINGOPTION = false;
  NBSOL = 0;
  formula_search_stopped = false;
}

}  // namespace vorn
