/*
 * Resets the caller's set to its defaults, so no earlier capacities survive the 0 returned.
 */
#include "cross_sections/plastic_capacities.h"

int Calc_Plastic_Capacities(Plastic_Capacity_Set* set) {
  if (!set) return 0;
  *set = Plastic_Capacity_Set{};
  return 0;
}
