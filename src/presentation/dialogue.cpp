// The presentation dialogue of menu entry "P" and the summary of the current
// presentation (menu entry "p").
#include <algorithm>
#include <vector>

#include "garside/garside.hpp"
#include "presentation/presentation.hpp"

namespace vorn {

namespace {

constexpr const char* kChoiceLines[] = {
    "Enter a complemented presentation; 3 options: ",
    "  - enter a list of relations of the form \"u=v\" separated by \",\"; ",
    "    example: \"aba=bab, bcb=cbc, ac=ca\" for the 4-strand braid monoid ",
    "  - or, for an Artin-Tits monoid, enter \"A\" and the rows of the Cartan matrix ",
    "    (order \"ab, ac, ..., bc, bd, ...\"), with \"$\" for \"infty\";",
    "    example: \"A323\" for the 4-strand braid monoid ",
    "  - or enter the number of a prerecorded monoid:",
};

constexpr const char* kSubMenuLine =
    "    Monoids from the paper \"Brandel III\" ................ M ";

bool is_digit(char C) { return C >= '0' && C <= '9'; }

// A Coxeter code: "A" and then, for some number N of generators (1 to 26),
// exactly N(N−1)/2 characters, each "2" to "9" or "$".
bool valid_coxeter_code(const std::string& CODE) {
  if (CODE.empty() || CODE[0] != 'A') return false;
  const size_t pairs = CODE.size() - 1;
  for (size_t i = 1; i < CODE.size(); ++i) {
    const char c = CODE[i];
    if (!(c == '$' || (c >= '2' && c <= '9'))) return false;
  }
  for (size_t n = 1; n <= 26; ++n)
    if (n * (n - 1) / 2 == pairs) return true;
  return false;
}

// The answer with the blanks at both ends removed.
std::string trimmed(const std::string& W) {
  const size_t first = W.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const size_t last = W.find_last_not_of(' ');
  return W.substr(first, last - first + 1);
}

// Why a typed relation list is refused, or "": it may hold letters, "=",
// "," and blanks only, and each relation one "=" (the installation refuses
// what else is wrong with a relation).
std::string relation_list_refusal(const std::string& CODE) {
  const std::string refused = "aborted: not typed correctly. ";
  const std::string kept = "; the current presentation is kept.";
  std::string allowed = "=,";
  for (char c = 'a'; c <= 'z'; ++c) allowed += {c, INVCHAR(c)};
  const std::vector<std::string> foreign = foreign_characters(CODE, allowed);
  if (!foreign.empty()) {
    return refused + listed(foreign, true) +
           (foreign.size() == 1 ? " is not a letter" : " are not letters") +
           ", \"=\", \",\" or a blank" + kept;
  }
  size_t start = 0;
  while (start <= CODE.size()) {
    const size_t comma = std::min(CODE.find(',', start), CODE.size());
    const std::string relation = CODE.substr(start, comma - start);
    if (std::count(relation.begin(), relation.end(), '=') > 1)
      return refused + "\"" + trimmed(relation) + "\" has more than one \"=\"" + kept;
    start = comma + 1;
  }
  return "";
}

}  // namespace

void ENTERPRESENTATION() {
  HRULE();
  write_lines(kChoiceLines);
  write_lines(catalogue_menu_lines(CATALOGUE_MENU::MAIN));
  writeln(kSubMenuLine);
  write("     > ");
  std::string code = trimmed(read_line());
  HRULE();
  if (code == "M") {
    write_lines(catalogue_menu_lines(CATALOGUE_MENU::SUBMENU));
    write("     > ");
    code = trimmed(read_line());
  }
  const char first = code.empty() ? ' ' : code[0];
  if (is_digit(first)) {
    std::string relations;
    if (recorded_choice(code, relations)) THEREL = relations;
    // Any other number installs the current presentation again.
  } else if (first == 'A') {
    std::string coxeter = code;
    ERASEALLCHAR(" ", coxeter);
    if (!valid_coxeter_code(coxeter)) {
      writeln(
          "Not a Coxeter code: \"A\" must be followed by N(N-1)/2 characters \"2\" to \"9\" or "
          "\"$\"; the current presentation is kept.");
      return;
    }
    ARTINREL(coxeter);
  } else if (first == 'T') {
    TRANSFORMPRESENTATION();
    if (input_ended) return;
  } else if (ISPOSLETTER(first)) {
    const std::string refusal = relation_list_refusal(code);
    if (!refusal.empty()) {
      writeln(refusal);
      return;
    }
    std::erase_if(code, is_blank);
    THEREL = code;
  } else {
    // Nothing to install: an empty answer or one that starts with no
    // letter, digit or code would leave a presentation without generators.
    writeln("No presentation entered; the current presentation is kept.");
    return;
  }
  INSTALLPRESENTATION(THEREL, "PGW");
}

void SHOWPRESENTATION(const std::string& OPTION) {
  HRULE();
  writeln("SUMMARY: The current monoid admits the presentation ");
  writeln("      (" + PADDING(THEGEN, "$,") + " | " + PADDING(THEREL, ", ") + ");");
  DISPLAYARTIN(OPTION);
  DISPLAYNOETHERIANITY(OPTION);
  if (NOETHERIAN) {
    DISPLAYCUBECONDITIONS(OPTION);
    DISPLAYATOMS(OPTION);
    DISPLAYPRIMELTS(OPTION);
    DISPLAYSIMPLEELTS(OPTION);
  } else {
    writeln(
        "Nothing is clear: without noetherianity, we cannot say anything for sure. "
        "So the current program is not relevant for this monoid.");
  }
  HRULE();
  writeln();
}

}  // namespace vorn
