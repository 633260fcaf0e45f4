// Experiments not written yet: they return at once.
#include "experiments/experiments.hpp"

namespace vorn {

void CONJBRANDOM() {}
void CONJBALLEXPONE() {}
void CONJBALLEXPALL() {}
void CONJCRANDOM() {}
void CONJCUNIFRANDOM() {}
void PROPORTIONMORETHANONEIRRED() {}
void EXPERIMENT1() {}
void EXPERIMENT2() {}

void reset_experiments_state() {}

} // namespace vorn
