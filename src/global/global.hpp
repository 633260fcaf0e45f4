// global.hpp: the interactive procedures behind the main-menu entries that
// work with elements of the monoid and of the group.
#pragma once

namespace vorn {

void TREATTWOWORDS();         // menu "L": two elements, normal forms, lcm, gcd
void LISTDIVISORS();          // menu "D": the divisors of an element
void SOLVEFORMULA(char C);    // menus "M" (monoid) and "G" (group)
void TREATONEFRAC();          // menu "O": reduce one multifraction
void COMPARETWOFRAC();        // menu "T": compare two multifractions
void ANALYZETWOFRACTIONS();   // menu "Y"
void EMBEDDING();             // menu "3"
void GCDPRESERVE();           // menu "4"

// Returns the unit's state to its start-up values.
void reset_global_state();

} // namespace vorn
