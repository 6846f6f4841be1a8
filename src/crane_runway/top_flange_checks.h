// The checks under a wheel load or concentrated load on the top flange of
// the girder (edition 163): web crushing at the web root (ultimate limit
// state, EN 1993-6 5.7), the elastic behaviour of a crane-runway girder at
// the top of the web or the flange bending of a bending girder
// (serviceability limit state, EN 1993-6 7.5), each first for the load
// alone and then for every load combination of its limit state with the
// load's local stresses superposed; ribs under the load that take part of
// it first; and the fastening of a shear-resistant crane rail under the
// lateral wheel force.  Units N, mm, N/mm²; the list shows kN and kNm.
#pragma once

#include <cstdio>

#include "position/position_record.h"

// Verifies the load on the top flange of the position (calculation units)
// and writes the list when one is given (depth 0 verdicts only, 1 short
// formula lines, 2 and more the full formulas).
//
// Nothing is done (result 0) when the load acts on the bottom flange.  A
// check wanted without its load is not carried out: its chapter says
// "keine Belastung: Berechnung nicht durchgeführt" and the result is 1 (the
// ultimate check needs F_z,Ed,GZT above 0.001 N, the serviceability check
// F_z,Ed,GZG above 0.001 N).  A bending girder whose ribs take the load
// into the web needs no flange bending (GZG): its chapter says so in a
// plain line and the result is that of the other checks; ribs without
// transverse stiffeners are refused (Write_Flange_Bending_Under_Ribs).
//
// The girder section is a checked copy with the values of the stiffened
// section (Compute_Girder_Section_Values); the load length at the web root
// is s_w = s_s + 2 t_fo (+ 2 r rolled), s_s the stored length on the
// flange's outer face.  Design strengths sigma_Rd = f_y/gamma and tau_Rd =
// f_y/(√3 gamma) with gamma_M0 (ultimate) or gamma_M,ser (serviceability).
//
// Ultimate check "Stegpressung (GZT)": the web bending stress sigma_T,Ed of
// a crane-runway girder (Calc_Web_Bending_Stress on the position's girder,
// a = the transverse stiffeners' spacing, 0 without them); the ribs'
// share (Transfer_Load_To_Ribs, with ribs and transverse stiffeners); the
// load alone (Verify_Local_Stresses); with a loaded combination in either
// list the ultimate combinations at the web root
// (Run_Load_Combination_Checks; for a bending girder without ribs with the
// section class of each combination), "Ausnutzung am Steganschnitt" only
// when a combination was verified; the maximum of the ultimate limit state
// follows every ultimate check (Run_Load_Introduction_Verification).
// Then the girder's own fillet welds of the loaded flange under the load
// at the web root with the sigma_T,Ed of the ultimate check
// (Verify_Flange_Welds, "Halsnähte (GZT)": a welded girder not
// through-welded at the top).
// Serviceability check: for a crane-runway girder "Elastisches Verhalten
// (GZG)" in the same steps with F_z,Ed,GZG (no class check) and "Maximale
// Ausnutzung: max U_GZG" of the load alone, the ribs and the combinations
// (of the flange bending and its combinations for a bending girder); for a bending
// girder without ribs "Flanschbiegung (GZG)", the top flange as a
// cantilever over s_s' = Calc_Stiff_Bearing_Length, and its combinations at
// the top flange when the flange bending is relevant.  Then the rail
// fastening of a crane-runway girder (Verify_Rail_Fastening, an ultimate
// check).
//
// Two wheels of a crane-runway girder a_R apart whose spreads at the web
// root stand apart (Get_Wheel_Pair_Panel, wheel_pair.h): in each limit
// state the web takes both wheels where their stresses add, from the load
// at the web root (after the ribs' share) and one wheel's sigma_T,Ed: the
// local check both wheels' pressure and web bending stress at the place of
// the wheels and the point where |sigma_oz| + |sigma_T| is largest, the
// local shear their largest pressure, each combination the larger of one
// wheel's value and that with their largest pressure, with the pair's
// lines after the web bending stress (Write_Wheel_Pair_Web_Lines) and a_R
// named beside each verdict that takes the pair and the combinations'
// load; the flange welds take the pair at their own worst place, the rail
// fastening its largest pressure.  No threshold: a check keeps one wheel's
// values and lines only where the second wheel adds nothing to it.
//
// Results: the block's maxima (not reset here: the caller clears them),
// entered by the checks of the load alone, the ribs, the flange welds and the rail fastening
// with their check (Enter_Load_Intro_Utilisation: a failure stays
// governing); the block's U ribs (ultimate check); U_uls and U_ser of every
// verified combination.
//
// Returns 1 when a check reported an error or was not carried out, else 0.
// A design strength that cannot be determined (f_y = 0, a partial factor at
// or below 0.001) ends the verification at once: "zulässige Spannung nicht
// ermittelbar", the check's U -1, result 1.  A web bending stress that cannot be formed
// (no transverse stiffeners under an eccentric wheel load, for instance):
// the calculation-error line, max U -1, result 1, and that limit state's
// check of the load alone is left out; its combinations are still
// verified (sigma_T,Ed does not enter them).  The same results without a
// list.
//
// turned: the position is a bending girder loaded on its bottom flange and
// turned upside down for the run (Flip_Girder_Section), so that its top
// flange is the bottom flange entered: the flange welds are named by the
// throat entered for it, a_u.
int Verify_Top_Flange_Load_Introduction(Position_Record* position, std::FILE* list, int depth, bool turned = false);

// Whether the verification above has a check to make: the load on the top
// flange, and the serviceability check wanted with F_z,Ed,GZG above 0.001 N
// on a crane-runway girder or a girder without ribs, or the ultimate check
// wanted with F_z,Ed,GZT above 0.001 N.  false for none.
bool Top_Flange_Checks_Have_Load(const Position_Record* position);
