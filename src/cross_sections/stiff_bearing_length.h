// Stiff bearing length s_s of the flange of an I-shaped section that presses
// on another member: a crossing girder on the girder, or the girder's own
// flange in the flange-bending check of the load introduction.
#pragma once

#include <cstdio>
#include <numbers>

#include "cross_sections/cross_section.h"

// Coefficient of the root radius in s_s of a rolled section: the fillet
// spreads the load by 45° over its whole quarter circle, 2(2 - √2) r.
inline constexpr double ROOT_RADIUS_BEARING_FACTOR = 4.0 - 2.0 * std::numbers::sqrt2;  // 1.1715728752538097
// Coefficient of the weld throat a in s_s of a welded section: the two
// fillet welds' legs, 2·√2·a.
inline constexpr double WELD_THROAT_BEARING_FACTOR = 2.0 * std::numbers::sqrt2;

// Stiff bearing length (EN 1993-1-5 6.3 (1), load spread at 45° through the
// flange and its fillets), mm:
//   rolled: s_s = t_w + 2·t_f + (4 - 2√2)·r,
//   welded: s_s = t_w + 2·t_f + 2√2·a,
// with t_f and a of the top flange (t_fo, a_o) when top_flange is 1 and of
// the bottom flange (t_fu, a_u) otherwise.  0 when there is no section or its
// kind is not of the I family (Is_I_Like).  With a list and depth 1 or more
// it writes the formula "2·t_f + t_w + 1.172·r = 80.6 mm" ("a_w" for a welded
// section), at depth 2 followed by ",  t_f = .. mm, t_w = .. mm", with no
// line prefix and no line end: the caller frames it.  Nothing is written for
// a result of 0.
double Calc_Stiff_Bearing_Length(const Cross_Section* section, int top_flange, std::FILE* list, int depth);
