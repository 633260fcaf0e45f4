// What the unit tests share: the state every test starts from, quiet
// installation of a presentation, captured console output and small
// generators of test words.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "basics/basics.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

// The three requests for multifractions, as the dialogues print them.
inline const std::string kFracPrompt =
    "Enter multifraction(s): type\n"
    " - either a multifraction like \"ab/bc/cb\",\n"
    " - or a signed word like \"abCBcb\",\n"
    " - or \"l\" for (repeated) random multifractions of length l,\n"
    " - or \"l/n\" for (repeated) random n-multifractions of length l.\n"
    "In the last two cases, add \"#\" (resp. \"$\") to restrict to unital multifractions \n"
    "generated using lcm-expansions of central crosses (resp. using trivial pairs \n"
    "and random relations).\n"
    "    > ";

inline const std::string kUnitalPrompt =
    "Enter unital multifraction(s): type\n"
    " - either a unital multifraction like \"ab/bc/cb\",\n"
    " - or a central cross (even depth) like \"ab#bc#c#b\",\n"
    " - or a signed word like \"abCBcb\",\n"
    " - or \"l\" for (repeated) random unital multifractions of length l,\n"
    " - or \"l/n\" for (repeated) random unital n-multifractions of length l,\n"
    "By default, random unital multifractions are generated as lcm-expansions\n"
    "of central crosses; add \"$\" to use trivial pairs and random relations.\n"
    "    > ";

inline const std::string kCrossPrompt =
    "Enter the central cross(es): type\n"
    " - either a central cross (even depth) like \"ab#bc#c#b\",\n"
    " - or \"l\" for (repeated) random crosses of length l,\n"
    " - or \"l/n\" for (repeated) random crosses of length l and width n.\n"
    "    > ";

// Every unit back at its start-up values, with the bounds start-up sets.
inline void start_from_startup_state() {
  reset_all_units();
  MAXNBREV = kStartMaxNbRev;
  MAXLENGTHREV = kStartMaxLengthRev;
  MAXNBVERTICES = kStartMaxNbVertices;
  MAXNBEDGES = kStartMaxNbEdges;
}

// The relation list of CODE: a Coxeter code when it starts with "A",
// otherwise the relations themselves.
inline std::string relations_of(const std::string& CODE) {
  return !CODE.empty() && CODE[0] == 'A' ? ARTINREL(CODE) : CODE;
}

// Installs CODE (relations or a Coxeter code) with the option letters OPTION
// and no report, and checks that the installation went through.
inline void install(const std::string& CODE, const std::string& OPTION = "-") {
  const std::string relations = relations_of(CODE);
  THEREL = relations;
  INSTALLPRESENTATION(relations, OPTION);
  ASSERT_EQ(INSTALLLOG, "") << CODE;
}

// Every unit back at its start-up state, then CODE installed as install does.
inline void install_afresh(const std::string& CODE) {
  start_from_startup_state();
  install(CODE);
}

// Installs CODE as install does, for presentations whose later checks may
// fail: only the complement tables, which reversing reads, must be in place.
inline void install_tables(const std::string& CODE, const std::string& OPTION = "-") {
  const std::string relations = relations_of(CODE);
  THEREL = relations;
  INSTALLPRESENTATION(relations, OPTION);
  ASSERT_TRUE(COMPLEMENTED) << CODE;
}

// What RUN writes on the console when it is called with ARGS.
template <typename Run, typename... Args>
std::string captured(Run&& run, Args&&... args) {
  flush_output();
  testing::internal::CaptureStdout();
  run(std::forward<Args>(args)...);
  flush_output();
  return testing::internal::GetCapturedStdout();
}

// The entries 1 to L of a list.
inline std::vector<std::string> entries(const STRING_LIST& L) {
  if (L.L <= 0) return {};
  return std::vector<std::string>(L.V.begin() + 1, L.V.begin() + 1 + L.L);
}

// A word of at most MAX_LENGTH letters drawn from LETTERS.
inline std::string random_positive(std::mt19937& gen, const std::string& letters, int max_length) {
  std::string w;
  const int n = static_cast<int>(gen() % static_cast<unsigned>(max_length + 1));
  for (int i = 0; i < n; ++i) w.push_back(letters[gen() % letters.size()]);
  return w;
}

}  // namespace vorn
