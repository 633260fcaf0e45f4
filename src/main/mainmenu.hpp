// mainmenu.hpp: the program's spine: start-up and banner, the main menu and
// its dispatch loop, the help text, the parameter dialogue and the farewell.
// State: MENU, the last choice read by ASKMENU. Everything else it sets
// belongs to the unit that declares it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

// The escape limits of reversing and the bounds of the reduction graphs that
// start-up sets; the parameter dialogue changes the first two afterwards.
constexpr int32_t kStartMaxNbRev = 1000;
constexpr int32_t kStartMaxLengthRev = 1000;
constexpr int32_t kStartMaxNbVertices = 5000;
constexpr int32_t kStartMaxNbEdges = 5000;

extern char MENU;  // the last main-menu choice

void INITIALIZE();       // defaults, banner, catalogue, default monoid
void ASKMENU();          // prints the menu and reads one character into MENU
void HELP();             // prints the help text
void RESETPARAMETERS();  // lets the user change MAXLENGTHREV and MAXNBREV
void QUIT();             // prints the farewell line

// Runs the procedure that the main-menu letter C selects; other letters do nothing.
void dispatch_menu(char C);

// Start-up, then the menu loop until "Q" or the end of input.
void run_session();

// The whole program: command-line options, then the session. Returns the
// exit status.
int run_vorn(const std::vector<std::string>& ARGS);

// Exit statuses: 0 for Q and the end of input, 2 for a bad argument, 130
// for a double Ctrl-C.
constexpr int EXIT_BAD_ARGUMENT = 2;
constexpr int EXIT_INTERRUPTED = 130;

// Ctrl-C raises the interrupt flag; twice within a second while the first is
// still pending, it ends the program with EXIT_INTERRUPTED.
void install_interrupt_handler();
void remove_interrupt_handler();

// Returns every unit's state to its start-up values (for tests).
void reset_all_units();

}  // namespace vorn
