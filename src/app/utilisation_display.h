// The utilisation beside the loads of tabs 3 and 4: a value and its verdict
// as the page shows them while online calculation is on and the results
// are current.
#pragma once

#include <string>

// Values beyond this are no number a reader can use: "XXXXX" stands in
// their place.
inline constexpr double UTILISATION_SHOWN_LIMIT = 999.9;
// Below this a utilisation counts as nothing computed worth showing (the
// displays of fatigue and of the ultimate limit state appear above it only).
inline constexpr double UTILISATION_SHOWN_MINIMUM = 0.01;
// The text standing for a value that is not shown.
inline constexpr const char* UTILISATION_HIDDEN_TEXT = "XXXXX";

// What the page shows for one utilisation U.
struct Utilisation_Display {
  std::string value;    // "%.3lf", or UTILISATION_HIDDEN_TEXT
  int value_colour;     // the verdict's colour, neutral (grey 130) for the hidden text
  std::string verdict;  // "  ≤ 1  ok", "  > 1  nicht ok !!" or "  nicht ok !!" (code page 850)
  int verdict_colour;   // green for ok, red otherwise
};

// The value is U formatted "%.3lf"; above UTILISATION_SHOWN_LIMIT, when U
// reports a failed calculation (no finite number, or below -0.001: a failed
// check, Utilisation_Failed), and with hide_small also below
// UTILISATION_SHOWN_MINIMUM it is UTILISATION_HIDDEN_TEXT in the neutral
// colour.  The verdict comes from Utilisation_Fulfilled alone: "  ≤ 1  ok"
// in green only for a finite U from -0.001 to 1; above 1 "  > 1  nicht ok
// !!" in red; any other U (not a number, infinite, a failed check below
// -0.001) "  nicht ok !!" in red, so that nothing computed is never ok.
// Colours are Screen_Colours codes (Init_Screen_Colours first).
Utilisation_Display Format_Utilisation_Display(double U, bool hide_small);
