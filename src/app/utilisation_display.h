// The utilisation beside the loads of tabs 3 and 4: a value and its verdict
// as the page shows them while online calculation is on and the results
// are current.
#pragma once

#include <string>

#include "output/utilisation.h"

// What the page shows for one utilisation U.
struct Utilisation_Display {
  std::string value;    // "%.3lf", TAB_HIDDEN_UTILISATION_TEXT or NOT_COMPUTED_UTILISATION_TEXT
  int value_colour;     // the verdict's colour, neutral (grey 130) for the hidden text
  std::string verdict;  // "  ≤ 1  ok", "  > 1  nicht ok !!" or "  nicht ok !!" (code page 850)
  int verdict_colour;   // green for ok, red otherwise
};

// By the rules of output/utilisation.h.  The value is U after
// Round_Utilisation formatted "%.3lf"; NOT_COMPUTED_UTILISATION_TEXT
// "nicht ermittelt" in red for a failed calculation (no finite number, or
// below -0.001, Utilisation_Failed: the check gave no utilisation);
// TAB_HIDDEN_UTILISATION_TEXT "XXXXX" in the neutral colour for a computed
// U above 999.9, with hide_small also when too small (below 0.01).  The
// verdict comes from Utilisation_Fulfilled alone: "  ≤ 1  ok" in green only
// for a U that is fulfilled (not failed and at most 1, a U below 1.001
// counting as 1); "  > 1  nicht ok !!" in red for a computed U above 1
// (Utilisation_Exceeds_One); any other U (not a number, infinite, a failed
// check below -0.001) "  nicht ok !!" in red, so that nothing computed is
// never ok.  Colours are Screen_Colours codes (Init_Screen_Colours first).
Utilisation_Display Format_Utilisation_Display(double U, bool hide_small);
