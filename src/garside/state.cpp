// State of the garside unit.
#include "garside/garside.hpp"

namespace vorn {

// Every variable below starts at the value that reset_garside_state gives it again, so a reset
// leaves this state as it was at program start.
STRING_LIST ATOMLIST;
STRING_LIST RIGHTPRIMLIST;
STRING_LIST LEFTPRIMLIST;
bool RIGHTPRIMINSTALLED = false;
bool LEFTPRIMINSTALLED = false;
bool SYMPRIM = false;
std::string RIGHPRIMNOTLEFTPRIM = "$";
STRING_LIST RIGHTSIMPLELIST;
STRING_LIST LEFTSIMPLELIST;
STRING_LIST RIGHTGAREXT;
STRING_LIST LEFTGAREXT;
std::string GARINSTALLED;
bool GARMON = false;
std::string DELTA = "$";

double closure_time_limit = 30;
bool closure_full = false;

// Restores each variable above to its initializer, then calls simple_lists_changed and
// reset_ore_state last, so they run with the simple lists already emptied.
void reset_garside_state() {
  ATOMLIST = STRING_LIST{};
  RIGHTPRIMLIST = STRING_LIST{};
  LEFTPRIMLIST = STRING_LIST{};
  RIGHTPRIMINSTALLED = false;
  LEFTPRIMINSTALLED = false;
  SYMPRIM = false;
  RIGHPRIMNOTLEFTPRIM = "$";
  RIGHTSIMPLELIST = STRING_LIST{};
  LEFTSIMPLELIST = STRING_LIST{};
  RIGHTGAREXT = STRING_LIST{};
  LEFTGAREXT = STRING_LIST{};
  GARINSTALLED.clear();
  GARMON = false;
  DELTA = "$";
  closure_time_limit = 30;
  closure_full = false;
  simple_lists_changed();
  reset_ore_state();
}

}  // namespace vorn
