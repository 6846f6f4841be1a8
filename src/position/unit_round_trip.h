// Values that the pages show in other units than the record holds them (kN
// for N, cm² for mm²) go back bit for bit when the user did not edit them:
// the conversion to page units keeps each value beside the page value it
// became, and the way back gives the kept value while the page value still
// has the same bits.  Plain scaling would not: 218 mm² times 0.01 and back
// times 100 is 218.00000000000003.  A typed value is converted once.  The
// window's record of the open position keeps those of the position
// (Kept_Dialog_Value, position/open_position.h), the load tables those of
// their rows.
#pragma once

#include <limits>

// A value in calculation units and the page value made from it; a NaN page
// value keeps nothing.
struct Kept_Unit_Value {
  double calculation = 0.0;
  double dialog = std::numeric_limits<double>::quiet_NaN();
};

// 1 when the two doubles have the same bits (a NaN equals only itself).
bool Same_Bits(double a, double b);

// The kept calculation value while shown has the bits of the kept page
// value, otherwise shown times to_calculation.
double To_Calculation_Kept(double shown, double to_calculation, const Kept_Unit_Value& kept);
