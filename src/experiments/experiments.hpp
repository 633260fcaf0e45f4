// experiments.hpp: the recorded experiments that test Conjectures B, C and
// C_unif and measure statistics of reduction.
#pragma once

namespace vorn {

void CONJBRANDOM();                // menu "B"
void CONJBALLEXPONE();             // menu "E"
void CONJBALLEXPALL();             // menu "A"
void CONJCRANDOM();                // menu "C"
void CONJCUNIFRANDOM();            // menu "U"
void PROPORTIONMORETHANONEIRRED(); // menu "I"
void EXPERIMENT1();                // menu "x"
void EXPERIMENT2();                // menu "X"

// Returns the unit's state to its start-up values.
void reset_experiments_state();

} // namespace vorn
