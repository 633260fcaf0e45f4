// experiments.hpp: the recorded experiments that test Conjectures B, C and
// C_unif on one, random or enumerated multifractions, the proportion of
// multifractions with more than one irreducible reduct, and two recorded
// investigations.
//
// State: the statistics of the last experiment (NBEXP, the sums and the
// averages, SAMPLESIZE); each test resets the counters and sums when it
// starts, and they keep their values afterwards. Experiments are timed by
// clock 1 against MAXDURATION[1] (clock 2 times single draws); the time
// bound is tested between two multifractions, never inside one.
//
// Every experiment first reads all its input; when the input has ended
// there, it returns at once. Bounds reached on the way (a full list, a
// maximal-reducer search cut short, random draws that gave up) are reported
// in one line each before the conclusion. Everything here prints.
#pragma once

#include <cstdint>
#include <string>

#include "basics/basics.hpp"

namespace vorn {

// ------------------------------------------------------------------ globals

extern int64_t NBEXP;        // multifractions (crosses in CONJBALLEXPALL) tested by the last run
extern int64_t CUMULDEPTH;   // sum of the depths of the multifractions tested
extern int64_t CUMULLENGTH;  // sum of their lengths
extern double AVERDEPTH;     // CUMULDEPTH / NBEXP (0 when nothing was tested)
extern double AVERLENGTH;    // CUMULLENGTH / NBEXP (0 when nothing was tested)
extern int32_t SAMPLESIZE;   // largest sample of the proportion experiment

// ------------------------------------------------------------- menu entries

void CONJBRANDOM();                 // menu "B": Conjecture B on random or given unital ones
void CONJBALLEXPONE();              // menu "E": Conjecture B on the lcm-expansions of one cross
void CONJBALLEXPALL();              // menu "A": the same for every cross with short rays
void CONJCRANDOM();                 // menu "C": partial test of Conjecture C
void CONJCUNIFRANDOM();             // menu "U": Conjecture C_unif by cross-confluence
void PROPORTIONMORETHANONEIRRED();  // menu "I": proportion of several irreducible reducts
void EXPERIMENT1();                 // menu "x": draws until a multifraction is not unital
void EXPERIMENT2();                 // menu "X": unital extracts that division leaves nontrivial

// ----------------------------------------------- shared by the experiments

// Opens a conjecture test: the rule, and when both 3-Ore flags hold the
// message that Conjecture CONJECTURE must be true and the closing rule;
// true when the test must stop there.
bool three_ore_exit(char CONJECTURE);
// Empties the counter NBEXP and the sums of depths and lengths.
void reset_statistics();
// AVERDEPTH and AVERLENGTH from the sums (0 when NBEXP is 0).
void compute_averages();
// Writes LEAD, "average length ", AVERLENGTH, "; average depth ", AVERDEPTH,
// "; total computation time ", the time on clock 1, " secs." and a line end.
void write_averages_line(const std::string& LEAD);

// Returns the unit's state to its start-up values.
void reset_experiments_state();

}  // namespace vorn
