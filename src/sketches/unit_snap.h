// Snapping of direction cosines and sines: the list sketches and the screen
// drawings compute the corners of wedges and arrows from cos and sin of
// angles that are mostly multiples of pi/2, whose double values miss 0 and
// 1 by a few units in the last place.  Snapped, a quarter turn gives exact
// coordinates (no "-0.000000" in a record, no pixel off by one).
#pragma once

// Distance within which a value counts as exactly 0, 1 or -1.
inline constexpr double UNIT_SNAP_TOLERANCE = 0.001;

// 0 when |v| < 0.001, 1 when |v - 1| < 0.001, -1 when |v + 1| < 0.001 (tested
// in this order), otherwise v unchanged.  A NaN stays NaN.
double Snap_Unit_Value(double v);
