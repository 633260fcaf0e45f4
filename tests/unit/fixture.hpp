// The state every unit test starts from.
#pragma once

#include "basics/basics.hpp"
#include "main/mainmenu.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

// Every unit back at its start-up values, with the bounds start-up sets.
inline void start_from_startup_state() {
  reset_all_units();
  MAXNBREV = 1000;
  MAXLENGTHREV = 1000;
  MAXNBVERTICES = 5000;
  MAXNBEDGES = 5000;
}

}  // namespace vorn
