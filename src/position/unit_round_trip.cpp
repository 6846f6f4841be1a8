/*
 * Scales a page value back to calculation units only when its bits have changed.
 */
#include "position/unit_round_trip.h"

#include <bit>
#include <cmath>
#include <cstdint>

bool Same_Bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

double To_Calculation_Kept(double shown, double to_calculation, const Kept_Unit_Value& kept) {
  // NaN is tested first, since a NaN shown could match an empty keeper bit for bit.
  if (!std::isnan(kept.dialog) && Same_Bits(shown, kept.dialog)) return kept.calculation;
  return shown * to_calculation;
}
