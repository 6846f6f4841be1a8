/*
 * Picks the combination that governs a plate-buckling run from the numbers the record keeps, and
 * returns number 0 when there is none.
 */
#include "position/governing_combination.h"

Governing_Combination Governing_Buckling_Combination(const Position_Record& p) {
  Governing_Combination g;
  if (!p.plate_buckling || p.governing_item <= 0) return g;
  const bool failing = p.governing_combination > 0;
  const int number = failing ? p.governing_combination : p.governing_item;
  if (number > p.first_count) return g;
  g.number = number;
  g.fails_beside_maximum = failing && number != p.governing_item;
  return g;
}
