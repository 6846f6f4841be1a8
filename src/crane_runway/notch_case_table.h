// The table of the notch points in the output list: number, coordinates,
// the detail categories Δσ_x,Rd, Δτ_Rd and Δσ_z,Rd at 2·10⁶ cycles, where
// the point lies and, with the built-in categories, the EN 1993-1-9 table
// reference; below it the notes on weld points and raised categories and
// the attachment length of the transverse stiffeners.
// Print_Notch_Cases (fatigue_verification.h) is the driver's entry.
#pragma once

#include <cstdio>

#include "position/fatigue_block.h"

// What the table, and the notch-case page beside its point, shows in place
// of a category whose stress the run does not compute at the point
// (Notch_Point::unverified_components).
inline constexpr const char* NOTCH_CATEGORY_NOT_VERIFIED = "n.n.";

// Writes the table of the block's points that the run verifies
// (Notch_Point_Verified_Kind 0 or more: with one side chosen also those of
// the other side it verifies all the same) and that are switched on,
// numbered by their place in the block, with a column for each category
// that one of them has (above 0.001 in magnitude), as a table block of the
// list; a category whose stress the run does not compute at the point
// (Notch_Point::unverified_components: the web's σ_z above a bottom flange
// the wheel hangs on) reads "n.n." in place of its value; then the footnote
// line when a listed point is a weld point ("°") or has a raised vertical
// category ("*"), the line "n.n.: nicht nachgewiesen (...)" below such a
// cell, and, with the built-in categories,
// for the listed points of a transverse stiffener on the flanges and at its
// weld ends on the web each a line of the attachment length there (the
// block's stiffener_attachment with the flange welds' throat a_st,f and
// web_end_attachment with the web welds' a_st,w, where the generation of
// this input gave them) with its limit and the category it gives:
//   "Quersteifen an den Gurten: l = t_s + 2·2^0.5·a_st,f = 30.0 + 2·2^0.5·
//   0.0 = 30.0 mm < 50 mm  →  Δσ_x,Rd = 80 N/mm² (EC 3-1-9, Tab. 8.4,
//   Kerbfall 7)",
//   "Quersteifen am Steg (Nahtenden): l = t_s + 2·2^0.5·a_st,w = 30.0 +
//   2·2^0.5·8.0 = 52.6 mm > 50 mm  →  Δσ_x,Rd = 71 N/mm² (...)",
// beyond 80 mm "... = 95.3 mm > 80 mm: außerhalb EC 3-1-9, Tab. 8.4,
// Kerbfall 7 (l ≤ 80 mm), angesetzt Δσ_x,Rd = 71 N/mm²".  Nothing without
// a list or block.
void Print_Notch_Case_Table(const Fatigue_Block* block, std::FILE* list);

// The place of a notch point as the table's location column names it,
// without blanks: "am Trägersteg", "am Obergurt", "am Untergurt" (a girder
// point by its location bit), "infolge Quersteife", "infolge Längssteife",
// "infolge Kranbahn"; empty for another (code page 850, static text).
const char* Notch_Point_Place(int kind, int flags);
