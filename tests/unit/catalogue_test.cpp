// The choices of the presentation dialogue: every catalogued presentation
// installs, with the generators and relations its menu line announces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

// Each test starts from the start-up state; the rows install one presentation after another on top
// of it.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
};

// Each row gives the menu answer, the generator count, the relation count and the Artin verdict.
// Every catalogued presentation must also be noetherian and a gcd-monoid.
TEST_F(Catalogue, EveryChoiceInstalls) {
  struct Row {
    const char* answer;
    int32_t generators, relations;
    bool artin;
  };
  const Row rows[] = {
      {"0", 4, 6, true},     {"1", 3, 3, true},     {"2", 4, 6, true},     {"3", 5, 10, true},
      {"4", 3, 3, true},     {"5", 4, 6, true},     {"6", 3, 3, true},     {"7", 4, 5, true},
      {"8", 4, 6, true},     {"9", 3, 2, true},     {"10", 3, 3, false},   {"11", 9, 3, false},
      {"12", 14, 5, false},  {"13", 19, 7, false},  {"14", 24, 11, false}, {"15", 8, 7, false},
      {"16", 20, 8, false},  {"17", 8, 7, false},   {"18", 9, 9, false},   {"19", 6, 3, false},
      {"41", 11, 11, false}, {"42", 11, 11, false}, {"43", 11, 11, false}, {"50", 6, 15, true},
      {"60", 3, 3, true},    {"70", 4, 6, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.answer);
    std::string relations;
    // recorded_choice returns true and fills relations only for a catalogued answer.
    ASSERT_TRUE(recorded_choice(row.answer, relations));
    THEREL = relations;
    INSTALLPRESENTATION(relations, "-");
    EXPECT_EQ(INSTALLLOG, "");
    EXPECT_EQ(NBGEN, row.generators);
    // Installation writes each relation followed by a comma, so the commas count the relations.
    EXPECT_EQ(std::count(THEREL.begin(), THEREL.end(), ','), row.relations);
    EXPECT_EQ(ARTIN, row.artin);
    EXPECT_TRUE(NOETHERIAN);
    EXPECT_TRUE(GCDMONOID);
  }
  std::string relations = "unchanged";
  // The match is on the exact text: leading zeros ("007"), a trailing blank and codes such as
  // "A323" are refused, and relations is never touched.
  for (const char* other : {"20", "99", "007", "4 ", "", "M", "A323"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(recorded_choice(other, relations));
  }
  EXPECT_EQ(relations, "unchanged");
}

// The numbers at the ends of the menu lines of the presentation dialogue
// (its main menu, then its "M" sub-menu).
std::vector<std::string> numbers_in_menus() {
  // "M" opens the sub-menu, then the end of input leaves both menus, so each menu is printed once.
  feed_console("M\n");
  const std::string out = captured(ENTERPRESENTATION);
  std::vector<std::string> numbers;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // "label ........ N " : a dot leader, a blank, digits and a blank.
    if (line.size() < 4 || line.back() != ' ') continue;
    // last indexes the trailing blank and first walks back over the digits. In "ab .. 12 ", last
    // is 8, first stops at 6, ". " precedes it, and "12" is kept.
    const size_t last = line.size() - 1;
    size_t first = last;
    while (first > 0 && std::isdigit(static_cast<unsigned char>(line[first - 1]))) --first;
    // first == last means there are no digits; first < 3 keeps the two-character compare inside
    // the line.
    if (first == last || first < 3 || line.compare(first - 2, 2, ". ") != 0) continue;
    numbers.push_back(line.substr(first, last - first));
  }
  return numbers;
}

// The menus show exactly the rows not marked UNLISTED, in catalogue order; unlisted rows are still
// accepted as answers.
TEST_F(Catalogue, EveryMenuNumberHasARowAndEveryListedRowIsInTheMenus) {
  std::vector<std::string> listed;
  for (const CATALOGUE_ROW& row : CATALOGUE())
    if (row.menu != CATALOGUE_MENU::UNLISTED) listed.emplace_back(row.answer);
  EXPECT_EQ(numbers_in_menus(), listed);
  std::string relations;
  for (const std::string& number : numbers_in_menus()) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(recorded_choice(number, relations));
  }
  // The answers are distinct numbers.
  std::set<std::string> answers;
  for (const CATALOGUE_ROW& row : CATALOGUE()) {
    SCOPED_TRACE(row.answer);
    EXPECT_TRUE(answers.insert(row.answer).second);
    // A number that survives stoi then to_string unchanged has no leading zeros, sign or blanks,
    // the only form recorded_choice accepts.
    EXPECT_EQ(std::to_string(std::stoi(row.answer)), row.answer);
  }
}

// Every row installs cleanly; a menu line that announces its numbers of
// generators and relations tells the truth.
TEST_F(Catalogue, EveryRowInstallsAsItsMenuLineSays) {
  // Unlike the menu test, this covers unlisted rows too.
  for (const CATALOGUE_ROW& row : CATALOGUE()) {
    SCOPED_TRACE(row.answer);
    std::string relations;
    ASSERT_TRUE(recorded_choice(row.answer, relations));
    install(relations);
    EXPECT_TRUE(GCDMONOID);
    int generators = 0, count = 0;
    // Only labels that open with "N generators, M relations" are checked against the installation;
    // other labels skip the count checks.
    if (std::sscanf(row.label, " %d generators, %d relations", &generators, &count) == 2) {
      EXPECT_EQ(NBGEN, generators);
      EXPECT_EQ(std::count(THEREL.begin(), THEREL.end(), ','), count);
    }
  }
}

// The experiments' entries: the rows that name one fill it, under their
// number; the proportion experiment studies six of them.
TEST_F(Catalogue, RecordedEntriesComeFromTheRows) {
  // Fills RECORDEDPRES and RECORDEDNAME from the catalogue rows.
  SETRECORDEDPRES();
  for (const CATALOGUE_ROW& row : CATALOGUE()) {
    SCOPED_TRACE(row.answer);
    // The row's answer is the entry index; rows numbered past the table have no entry and are
    // skipped.
    const auto index = static_cast<size_t>(std::stoi(row.answer));
    if (index >= RECORDEDPRES.size()) continue;
    EXPECT_EQ(RECORDEDNAME[index], row.name);
    // An entry is empty exactly when its row carries no recorded field.
    EXPECT_EQ(RECORDEDPRES[index].empty(), row.recorded == nullptr);
  }
  EXPECT_EQ(proportion_monoids(), (std::vector<int32_t>{1, 2, 3, 6, 8, 9}));
  for (const int32_t I : proportion_monoids()) EXPECT_NE(RECORDEDPRES[static_cast<size_t>(I)], "");
}

// Answers may stand for ARTINREL codes or for literal relation lists. The x=x entries of "60"
// disappear once it is installed.
TEST_F(Catalogue, CodesOfTheChoices) {
  std::string relations;
  ASSERT_TRUE(recorded_choice("4", relations));
  EXPECT_EQ(relations, ARTINREL("A323"));
  ASSERT_TRUE(recorded_choice("0", relations));
  EXPECT_EQ(relations, ARTINREL("A333332"));
  ASSERT_TRUE(recorded_choice("9", relations));
  EXPECT_EQ(relations, "ab=ba, bc=cb");
  ASSERT_TRUE(recorded_choice("60", relations));
  EXPECT_EQ(relations, "a=a,b=b,c=c,ab=ba,ac=ca,bc=cb,");
  INSTALLPRESENTATION(relations, "-");
  EXPECT_EQ(THEREL, "ab=ba,ac=ca,bc=cb,");
}

}  // namespace
}  // namespace vorn
