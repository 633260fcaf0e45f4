// The choice of the directory that receives the graph files.
#include "graphs/graphs.hpp"

namespace vorn {

bool SAVEOPTION = false;

void ACTIVATEGRAPHDRAWING() {}

void reset_graphs_state() { SAVEOPTION = false; }

} // namespace vorn
