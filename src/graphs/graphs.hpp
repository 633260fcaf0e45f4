// graphs.hpp: vertex and edge records of reduction graphs, their output as
// .dot files, and the choice of the directory those files go to.
#pragma once

namespace vorn {

extern bool SAVEOPTION; // graph files are written only when true

void ACTIVATEGRAPHDRAWING(); // dialogue of menu entry "g"

// Returns the unit's state to its start-up values.
void reset_graphs_state();

} // namespace vorn
