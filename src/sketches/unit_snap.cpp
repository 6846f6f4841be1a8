/*
 * Replaces a value within the tolerance of 0, 1 or -1 by exactly that number.
 */
#include "sketches/unit_snap.h"

#include <cmath>

double Snap_Unit_Value(double v) {
  if (std::fabs(v) < UNIT_SNAP_TOLERANCE) return 0.0;
  if (std::fabs(v - 1.0) < UNIT_SNAP_TOLERANCE) return 1.0;
  if (std::fabs(v + 1.0) < UNIT_SNAP_TOLERANCE) return -1.0;
  return v;
}
