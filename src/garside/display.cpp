// The summary lines about the basic and simple elements and the Garside
// element, written by the presentation summary.
#include "garside/garside.hpp"
#include "invariants/invariants.hpp"

namespace vorn {

namespace {

void write_count(int32_t N) { write(INTTOSTR(N)); }

// "There are N <kind>"; with "W" the list follows and the line ends, with
// "w" alone ". " is written and the line is left open.
void write_basic_list(const STRING_LIST& L, const char* KIND, bool full) {
  write("There are ");
  write_count(L.L);
  write(KIND);
  if (full) {
    write(", namely ");
    WRITELIST(L, ",");
    writeln(". ");
  } else {
    write(". ");
  }
}

// The simple elements of one side and the extremal ones they divide.
void write_simple_list(const STRING_LIST& SIMPLE, const STRING_LIST& EXT, const char* KIND) {
  write("There are ");
  write_count(SIMPLE.L);
  write(KIND);
  if (EXT.L == 1) {
    write("the element ");
  } else {
    write("the ");
    write_count(EXT.L);
    write(" elements ");
  }
  writeln();
  write("   ");
  WRITELIST(EXT, ", ");
  writeln(". ");
}

}  // namespace

void DISPLAYPRIMELTS(const std::string& OPTION) {
  const bool full = has_option(OPTION, 'W');
  if (!full && !has_option(OPTION, 'w')) return;
  if (GARMON) return;
  if (SYMPRIM) {
    write("The left and right basic elements coincide; there are ");
    write_count(RIGHTPRIMLIST.L);
    write(" of them");
    if (full) {
      writeln(", namely ");
      write("    ");
      WRITELIST(RIGHTPRIMLIST, ",");
      writeln(". ");
    }
  }
  if (RIGHTPRIMINSTALLED && !SYMPRIM)
    write_basic_list(RIGHTPRIMLIST, " right-basic elements", full);
  if (LEFTPRIMINSTALLED && !SYMPRIM) write_basic_list(LEFTPRIMLIST, " left-basic elements", full);
  if (!is_failure(RIGHPRIMNOTLEFTPRIM)) {
    writeln("Example of a right-basic that is not left-basic: " + RIGHPRIMNOTLEFTPRIM + ".");
  }
  if (!RIGHTPRIMINSTALLED) writeln("Right-basic elements could not be determined.");
  if (!LEFTPRIMINSTALLED) writeln("Left-basic elements could not be determined.");
}

void DISPLAYSIMPLEELTS(const std::string& OPTION) {
  if (!has_option(OPTION, 'W')) return;
  if (GARMON) {
    writeln("The monoid is a Garside monoid, with ");
    write("    ∆ = " + DELTA + ", and ");
    write_count(RIGHTSIMPLELIST.L);
    writeln(" divisors of ∆. ");
    write("There are ");
    write_count(RIGHTPRIMLIST.L);
    write(" right-basic elements and ");
    write_count(LEFTPRIMLIST.L);
    writeln(" left-basic elements. ");
    return;
  }
  if (has_option(GARINSTALLED, 'R'))
    write_simple_list(RIGHTSIMPLELIST, RIGHTGAREXT,
                      " right-simple elements, namely the right-divisors of ");
  else
    write("Right-simple elements could not be determined (aborted). ");
  if (has_option(GARINSTALLED, 'L'))
    write_simple_list(LEFTSIMPLELIST, LEFTGAREXT,
                      " left-simple elements, namely the left-divisors of ");
  else
    writeln("Left-simple elements could not be determined (aborted). ");
  if (!NOETHERIAN) writeln("But nothing is certain as the monoid is not known to be noetherian.");
  writeln();
}

}  // namespace vorn
