// A fillet weld's throat as the list writes it wherever it stands: the
// echo of the input, the raise line of the section check and the weld
// chapters.
#pragma once

#include <string>

// Smallest effective throat of a fillet weld, EN 1993-1-8 4.5.2(2), mm.
inline constexpr double MIN_FILLET_WELD_THROAT = 3.0;
// A throat of this or less is no weld: where its welds are verified it is
// refused, mm.
inline constexpr double NO_WELD_THROAT = 0.1;

// The throat a in mm with one decimal ("5.0"), but below 3 mm with the
// digits that keep it below 3 mm ("2.95", "2.999", never "3.0") and above
// the 0.1 mm of no weld where it lies above ("0.11", never "0.1"), and
// below the precision of one decimal with those that show it ("0.05"): the
// value as the raise line writes it against 3 mm (Format_Against_Limit with
// Decimals_Showing_Value).  Only a throat below 3 mm takes further digits.
std::string Format_Weld_Throat(double a);
