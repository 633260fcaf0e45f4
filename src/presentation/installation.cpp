// The reference presentation: its globals and its installation into the
// complement tables.
#include "basics/basics.hpp"
#include "garside/garside.hpp"
#include "invariants/invariants.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

std::string THEREL;
std::string INSTALLLOG;
bool RIGHTCOMPLEMENTED = false;
bool LEFTCOMPLEMENTED = false;
bool COMPLEMENTED = false;
bool ARTIN = false;
bool RIGHTCUBECONDITION = false;
bool LEFTCUBECONDITION = false;
bool CUBECONDITIONS = false;
CHAR_INDEXED<char> SUBSTCHAR;
std::array<std::string, MAXRECORDEDPRES> RECORDEDPRES;
std::array<std::string, MAXRECORDEDPRES> RECORDEDNAME;

namespace {

// Every entry "$" (undefined), except the diagonal of the generators, which
// is the empty word. Entries for letters outside the alphabet are "$" too,
// so that a word holding such a letter makes every reversing that meets it
// fail instead of reading what an earlier presentation left there.
void clear_tables() {
  for (auto& row : COMP.E)
    for (auto& entry : row.E) entry.assign(1, '$');
  for (auto& row : COMPTILDE.E)
    for (auto& entry : row.E) entry.assign(1, '$');
  for (const char s : THEGEN) {
    COMP[s][s].clear();
    COMPTILDE[s][s].clear();
  }
}

// After a stopped installation the flags of the checks describe no
// presentation: the alphabet and part of the tables are already the new
// ones. They are cleared, so that nothing (in particular the refusal rule
// of reversing and the length shortcut of equivalence) acts on properties of
// the previous presentation.
void forget_checks() {
  ARTIN = false;
  ARTINALLEXP3 = false;
  HOMOGENEOUS = false;
  NOETHERIAN = false;
  STRONGLYNOETHERIAN = false;
  RIGHTCUBECONDITION = false;
  LEFTCUBECONDITION = false;
  CUBECONDITIONS = false;
  GCDMONOID = false;
}

void stop_installation(const std::string& code, const std::string& message, bool report) {
  INSTALLLOG += code;
  if (report) writeln(message);
  forget_checks();
  install_invariants();  // the facts of the tables as far as they are filled
}

// The relations of the tables, one "u=v," for each pair of generators with
// a relation, in THEGEN order.
std::string normal_relation_list() {
  std::string list;
  for (size_t i = 0; i < THEGEN.size(); ++i) {
    for (size_t j = i + 1; j < THEGEN.size(); ++j) {
      const char s = THEGEN[i];
      const char t = THEGEN[j];
      if (is_failure(COMP[s][t])) continue;
      list += s;
      list += COMP[s][t];
      list += '=';
      list += t;
      list += COMP[t][s];
      list += ',';
    }
  }
  return list;
}

// Right pass: one table entry pair per relation. False when it stopped.
bool right_pass(std::string code, bool report) {
  if (THEGEN.empty()) {
    // Nothing declares a generator: there is no presentation to install.
    stop_installation("S;", "aborted: not typed correctly.", report);
    return false;
  }
  while (!code.empty()) {
    size_t comma = code.find(',');
    if (comma == std::string::npos) {
      code.push_back(',');
      comma = code.size() - 1;
    }
    std::string tl, rel, tr;
    PARSEATOMICFORMULA(code.substr(0, comma), tl, rel, tr);
    // Each side must be a non-empty positive word: a relation needs its
    // first letters, and complements are positive words.
    if (rel != "=" || tl.empty() || tr.empty() || !ISPOSSTR(tl) || !ISPOSSTR(tr)) {
      stop_installation("S;", "aborted: not typed correctly.", report);
      return false;
    }
    const char s = tl[0];
    const char t = tr[0];
    if (s == t && tl.size() + tr.size() > 2) {
      stop_installation("RC; ", std::string("aborted: relation ") + s + "... = " + s + "... .",
                        report);
      return false;
    }
    if (s != t && !is_failure(COMP[s][t])) {
      stop_installation("RC; ", std::string("aborted: two relations ") + s + "... = " + t + "... .",
                        report);
      return false;
    }
    COMP[s][t] = tl.substr(1);
    COMP[t][s] = tr.substr(1);
    code.erase(0, comma + 1);
  }
  return true;
}

// Left pass: the left complements, rebuilt from the relations of the right
// tables. False when it stopped.
bool left_pass(bool report) {
  for (size_t i = 0; i < THEGEN.size(); ++i) {
    for (size_t j = i + 1; j < THEGEN.size(); ++j) {
      const char s = THEGEN[i];
      const char t = THEGEN[j];
      if (is_failure(COMP[s][t])) continue;
      const std::string l = s + COMP[s][t];
      const std::string r = t + COMP[t][s];
      const char s1 = r.back();
      const char t1 = l.back();
      if (s1 == t1 && l.size() + r.size() > 2) {
        stop_installation("LC;", std::string("aborted: relation ") + s1 + " = ..." + t1 + ".",
                          report);
        return false;
      }
      if (s1 != t1 && !is_failure(COMPTILDE[s1][t1])) {
        stop_installation(
            "LC;", std::string("aborted: two relations ...") + s1 + " = ..." + t1 + ".", report);
        return false;
      }
      COMPTILDE[s1][t1] = l.substr(0, l.size() - 1);
      COMPTILDE[t1][s1] = r.substr(0, r.size() - 1);
    }
  }
  return true;
}

}  // namespace

void INSTALLPRESENTATION(const std::string& CODE, const std::string& OPTION) {
  const bool report = has_option(OPTION, 'W');
  INSTALLLOG.clear();
  std::string code = CODE;
  ERASEALLCHAR(" ", code);
  RIGHTCOMPLEMENTED = false;
  LEFTCOMPLEMENTED = false;
  COMPLEMENTED = false;

  THEGEN = THELETTERS(code);
  NBGEN = static_cast<int32_t>(THEGEN.size());
  // With no generator the walks over generators must end at once: they
  // start at FIRSTGEN and stop at "$".
  FIRSTGEN = THEGEN.empty() ? '$' : THEGEN.front();
  LASTGEN = THEGEN.empty() ? '$' : THEGEN.back();

  if (report) {
    writeln();
    HRULE();
    writeln("Installing the presentation");
    writeln("      (" + PADDING(THEGEN, "$,") + " | " + PADDING(THEREL, ", ") + ");");
    write("Checking complemented: ");
  }

  THESYMGEN = THEGEN;
  for (const char c : THEGEN) THESYMGEN.push_back(INVCHAR(c));

  clear_tables();

  if (!right_pass(code, report)) return;
  RIGHTCOMPLEMENTED = true;
  if (report) write("done on the right; ");

  if (!left_pass(report)) return;
  if (report) writeln("done on the left; ");
  LEFTCOMPLEMENTED = true;
  COMPLEMENTED = RIGHTCOMPLEMENTED && LEFTCOMPLEMENTED;

  THEREL = normal_relation_list();

  install_invariants();
  CHECKARTIN(OPTION);
  CHECKNOETHERIANITY(OPTION);
  INSTALLATOMLIST(OPTION);
  CHECKCUBECONDITIONS(OPTION);

  GCDMONOID = COMPLEMENTED && NOETHERIAN && CUBECONDITIONS;

  if (has_option(OPTION, 'P')) INSTALLPRIMLISTS(OPTION);
  if (has_option(OPTION, 'G')) INSTALLSIMPLELISTS(OPTION);

  if (report && INSTALLLOG.empty()) {
    writeln("Installation successfully completed.");
    HRULE();
    writeln();
    SHOWPRESENTATION(OPTION);
  }
}

void TRYPRESENTATION(const std::string& CODE, bool& OK) {
  const std::string previous = THEREL;
  // A quiet installation cannot ask whether the monoid is noetherian, and
  // keeps the answer it had; the previous presentation gets that answer back.
  const bool previous_noetherian = NOETHERIAN;
  INSTALLPRESENTATION(CODE, "-");
  OK = INSTALLLOG.empty();
  if (!OK) {
    NOETHERIAN = previous_noetherian;
    INSTALLPRESENTATION(previous, "-");
  }
}

void reset_presentation_state() {
  THEREL.clear();
  INSTALLLOG.clear();
  RIGHTCOMPLEMENTED = false;
  LEFTCOMPLEMENTED = false;
  COMPLEMENTED = false;
  ARTIN = false;
  RIGHTCUBECONDITION = false;
  LEFTCUBECONDITION = false;
  CUBECONDITIONS = false;
  SUBSTCHAR = CHAR_INDEXED<char>{};
  RECORDEDPRES.fill("");
  RECORDEDNAME.fill("");
}

}  // namespace vorn
