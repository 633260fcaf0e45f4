// presentation.hpp: the one reference presentation: its installation into the
// complement tables, the catalogue of prerecorded monoids and the dialogue
// that replaces the presentation, the checks of its properties, its
// transformations, and random words over its generators.
//
// State: THEREL is the relation list of the current presentation ("u=v,"
// relations; in normal form after a successful installation). INSTALLLOG is
// empty after a successful installation, otherwise the codes of the problems
// met ("S;", "RC; ", "LC;", "RQ;", "LQ;"). The flags below describe the last
// presentation whose checks ran. The generators, the complement tables
// and the flags every computing unit reads (THEGEN, COMP, COMPTILDE,
// HOMOGENEOUS, ARTINALLEXP3, NOETHERIAN, STRONGLYNOETHERIAN, WITNESS,
// GCDMONOID) live in the invariants unit, which installation fills.
//
// Messages are written only when the option string holds "W".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reversing/reversing.hpp"

namespace vorn {

// ------------------------------------------------------------------ records

constexpr int32_t MAXRECORDEDPRES = 100;  // room in the catalogue arrays

// ------------------------------------------------------------------ globals

extern std::string THEREL;            // relation list of the current presentation
extern std::string INSTALLLOG;        // codes of the problems met by the last installation
extern bool RIGHTCOMPLEMENTED;        // the right complement pass succeeded
extern bool LEFTCOMPLEMENTED;         // the left complement pass succeeded
extern bool COMPLEMENTED;             // both passes succeeded
extern bool ARTIN;                    // the presentation is of Artin-Tits type
extern bool RIGHTCUBECONDITION;       // the right cube condition holds
extern bool LEFTCUBECONDITION;        // the left cube condition holds
extern bool CUBECONDITIONS;           // both cube conditions hold
extern CHAR_INDEXED<char> SUBSTCHAR;  // renaming map of the transformations
extern std::array<std::string, MAXRECORDEDPRES> RECORDEDPRES;  // prerecorded relation lists
extern std::array<std::string, MAXRECORDEDPRES> RECORDEDNAME;  // their names

// ------------------------------------------------------------ installation

// Installs the relation list CODE; OPTION letters: "W" report, "P" basic
// elements, "G" simple elements.
void INSTALLPRESENTATION(const std::string& CODE, const std::string& OPTION);
// Quiet trial installation; on failure the previous presentation is installed again.
void TRYPRESENTATION(const std::string& CODE, bool& OK);

// -------------------------------------------------- catalogue and dialogue

void ENTERPRESENTATION();                          // dialogue of menu entry "P"
void SHOWPRESENTATION(const std::string& OPTION);  // summary of the presentation (menu "p")
std::string ARTINREL(
    const std::string& CODE);  // relation list of a Coxeter code "A..."; also sets THEREL
std::string PROD(char S, char T, int32_t M);  // the alternating word S T S T ... of M letters
void SETRECORDEDPRES();                       // fills RECORDEDPRES and RECORDEDNAME

// Where the dialogue of menu entry "P" lists a prerecorded monoid.
enum class CATALOGUE_MENU { MAIN, SUBMENU, UNLISTED };

// One prerecorded monoid. Its number, typed at the dialogue, installs its
// relations; its menu line is LABEL, a dot leader and the number. A monoid
// that the recorded experiments study also has an entry of RECORDEDPRES and
// RECORDEDNAME under the same number.
struct CATALOGUE_ROW {
  const char* answer;     // the number typed at the dialogue
  const char* relations;  // a relation list, or a Coxeter code when it starts with "A"
  CATALOGUE_MENU menu;    // where the dialogue lists it
  const char* heading;    // a line written just before its menu line, or nullptr
  const char* label;      // its menu line up to the dot leader ("" when unlisted)
  const char* recorded;   // the Coxeter code kept in RECORDEDPRES, or nullptr
  const char* name;       // its RECORDEDNAME ("" when not recorded)
  bool proportion;        // one of the monoids of the proportion experiment
};

// The rows, in the order of the menus.
const std::vector<CATALOGUE_ROW>& CATALOGUE();
// The menu lines of the rows listed in MENU, each heading before its row.
std::vector<std::string> catalogue_menu_lines(CATALOGUE_MENU MENU);
// The numbers of the monoids of the proportion experiment, in catalogue order.
std::vector<int32_t> proportion_monoids();
// The relation list that the dialogue installs for the catalogue number
// ANSWER (the whole answer compared); false for any other answer. ARTINREL
// lists are built on demand.
bool recorded_choice(const std::string& ANSWER, std::string& RELATIONS);

// ------------------------------------------------------------------- checks

constexpr int32_t MAXWEIGHTNUM = 1000000;  // last candidate weight of the noetherianity check

void CHECKARTIN(const std::string& OPTION);           // sets ARTIN and ARTINALLEXP3
void DISPLAYARTIN(const std::string& OPTION);         // the Cartan matrix rows when ARTIN
int32_t NORM(const std::string& W, const WEIGHT& C);  // sum of the weights of the letters of W
bool ISVALID(const WEIGHT& C);  // both sides of every relation have the same NORM
WEIGHT THEWEIGHTNUM(int32_t NN, const WEIGHT& W);      // the NN-th candidate weight (W unused)
void CHECKNOETHERIANITY(const std::string& OPTION);    // sets HOMOGENEOUS, NOETHERIAN, WITNESS, ...
void DISPLAYNOETHERIANITY(const std::string& OPTION);  // the noetherianity verdict ("W")
void DISPLAYATOMS(const std::string& OPTION);         // the number of atoms, and the atoms with "W"
void CHECKCUBECONDITIONS(const std::string& OPTION);  // sets the three cube flags
void DISPLAYCUBECONDITIONS(const std::string& OPTION);  // the gcd-monoid verdict when GCDMONOID

// --------------------------------------------------------- transformations

void TRANSFORMPRESENTATION();  // asks which transformation to apply and runs it
void RENAME();                 // renames the generators to "a", "b", ... in the order of THEGEN
void COMPACTIFY();             // identifies generators one by one while the result installs
void ABELIANIZE();             // makes length-two relations commutations by identifications

// ------------------------------------------------------------- random words

char RANDOMPOSGEN();                        // a generator: THEGEN[1 + (r mod NBGEN)], r below 100
std::string RANDOMPOSSTR(int32_t L);        // L generators drawn by RANDOMPOSGEN
void CONJUGATE(std::string& W, int32_t P);  // moves the first P letters of W to its end
void LOCALLYREVERSE(std::string& W, int32_t P);     // one reversing step on the letters at P, P + 1
void INSERTTRIVIALPAIR(std::string& W, int32_t P);  // inserts a random s·s⁻¹ or s⁻¹·s before P
void DERIVEONE(std::string& W);  // one random derivation step, keeping the element of W

// Returns the unit's state to its start-up values.
void reset_presentation_state();

}  // namespace vorn
