// Local introduction of wheel and concentrated loads into a girder (edition
// 163): the verification over all load combinations of a position.  A load
// on the top flange goes to the top-flange checks (EN 1993-6 5.7 and 7.5);
// a bending girder loaded on its bottom flange is turned upside down for
// the run and verified in the same way; a wheel on the bottom flange of a
// crane-runway girder is verified here (EN 1993-6 6.7 and 7.5(2), with the
// flange's welds to the web); then the web under the transverse load
// (patch loading, EN 1993-1-5 section 6) with its interaction with bending
// (7.2).
#pragma once

#include <cstdio>

#include "crane_runway/wheel_load_effects.h"
#include "cross_sections/cross_section.h"
#include "cross_sections/stiff_bearing_length.h"
#include "position/position_record.h"

// Verifies the load introduction of the position (calculation units) and
// writes the list when one is given (depth 0 verdict lines only, 1 short
// formula lines, 2 and more the full formulas).
//
// 1. The block's max U serviceability and max U ultimate, its maxima and
//    their governing checks are cleared (Clear_Load_Introduction_Result).
//    A bending girder with the load on its bottom flange is turned over
//    (Flip_Girder_Section) and turned back on every way out, with its
//    girder and stiffener layouts restored bit for bit; with a list, one
//    line before its first chapter says so ("Last am Untergurt: der Träger
//    wird umgedreht nachgewiesen", the flanges exchanged, M_y and V_z with
//    their signs reversed).
// 2. The web's shear-buckling limit (Check_Load_Intro_Shear_Buckling), for
//    every girder: exceeded, it is an error of the run.
// 3. A load on the top flange: the title of the load lengths and
//    Verify_Top_Flange_Load_Introduction (with the girder's flange welds
//    and the rail fastening; two wheels whose spreads stand apart add their
//    stresses there, wheel_pair.h).  Two wheels on the top flange whose spreads
//    at the web root overlap (Get_Top_Flange_Wheel_Pair) are refused by
//    name ("Zwei Räder am Obergurt": the distance a_R against s_w,
//    "Berechnung nicht durchgeführt", noted beside the verdict): nothing of
//    the top flange and no patch loading is verified, and the run fails.
// 4. A wheel on the bottom flange of a crane-runway girder, on the section
//    with the values of the stiffened section (moments referred to it when
//    the forces act at the unstiffened centroid):
//    - ultimate switch: "Unterflanschtragfähigkeit (GZT)", sigma_Rd =
//      f_y/gamma_M0, every ultimate combination's normal stress in the
//      middle of the flange, z = h - t_fu/2, and its capacity F_z,Rd =
//      l_eff t_fu² sigma_Rd/(4 m) [1 - (sigma_x/sigma_Rd)²] (l_eff the
//      stored s_s, Table 6.2) against F_z,Ed,GZT, into U_uls; then the
//      flange's welds to the web under the wheel (Verify_Bottom_Flange_
//      Welds, "Halsnähte (GZT)", with the same section, n and l_eff);
//    - serviceability switch: "Unterflanschbiegung (GZG)", sigma_Rd =
//      f_y/gamma_M,ser and tau_Rd = f_y/(√3 gamma_M,ser), every
//      serviceability combination at the three check points of the
//      flange's lower face with the six stored local stresses (5.8), into
//      U_ser, closed by "Maximale Ausnutzung: max U_GZG";
//    by the pass scheme of Run_Load_Combination_Checks (bottom_flange).  A
//    design strength that cannot be formed (f_y/gamma of 0.001 or less, a
//    partial factor of 0.001 or less) writes "zulässige Spannung nicht
//    berechnenbar", fails the check's U and sets the error; after the
//    ultimate part that ends the bottom-flange checks.  A load on the
//    bottom flange of a bending girder that was not turned over is not
//    verified.
// 5. Each combination's U is raised by its U_ser (first list) or U_uls
//    (second list), the block's max U serviceability and max U ultimate are
//    their maxima, and each enters the maxima of every check as the check
//    of its limit state with its number (Enter_Load_Intro_Utilisation); a
//    failure (below -0.001) stays governing.
// 6. Patch loading "Querlastbeulen (GZT)" when the position asks for it
//    (Patch_Loading_Asked_For: the transverse-load switch on and the load
//    on the top flange, after the turn) and the ribs do not carry the load
//    (transverse stiffeners, ribs switch and ribs full height).  Under a
//    wheel on the bottom flange of a crane-runway girder the web is in
//    tension and the switch asks for nothing: no chapter, no error; from
//    depth 1 the bottom-flange checks begin with the plain line
//    "Querlastbeulen (GZT): nur für eine Last am Obergurt nachzuweisen".
//    With F_z,Ed,GZT above 0.001 N: the web plate t_w, h_w = h - t_fo -
//    t_fu, a = the stiffener spacing (100 h_w without transverse
//    stiffeners), type by the block's location, the loaded flange b_fo,
//    t_fo, s_s, c, for a second wheel of a crane-runway girder the pair
//    2 F on max(a_R, s_s) (Transverse_Load_Pair_Length, with a note where
//    s_s is the larger), gamma_M1; with longitudinal web stiffeners the
//    group and its sub-panels from the loaded flange's inner face: b_1 =
//    d_st,0 - t_fo - w/2, then h_w - (b_1 + w) for one stiffener or d_st - w
//    (w = Get_Web_Spacing).  eta_2 = Calc_Transverse_Load_Resistance is the
//    block's U transverse load (a failure sets the error); with eta_1 = max
//    U ultimate (the combinations, not every check) the interaction below
//    is its U interaction; both enter the maxima.
// 7. "Maximale Ausnutzung [<governing check>]: max U_GZT" of every ultimate
//    check (max_U_ultimate_checks) after the last of them.
// 8. A run that reported an error (below) fails the block's maxima; the
//    position's max U is raised by the block's max U.
//
// A check wanted without its load (the ultimate check or the patch
// loading asked for without F_z,Ed,GZT, the serviceability check without
// F_z,Ed,GZG) is not carried out: its chapter says "keine Belastung:
// Berechnung nicht durchgeführt", and the run reports an error.
//
// Results of an earlier run that the run does not reach (U transverse
// load, U interaction, U ribs) keep their values.  Returns 0, or 1 when a
// check reported an error (a failed point stress or local check, a design
// strength that cannot be formed, a failed patch-loading check, a check
// wanted without its load, a web beyond the shear-buckling limit) or when
// no utilisation was computed at all (no check wanted that the girder has);
// the latter writes the calculation-error line "(keine Ausnutzung
// ermittelt)".  The same results without a list.
int Run_Load_Introduction_Verification(Position_Record* position, std::FILE* list, int depth);

// The precondition of the elastic checks of the load introduction, EN
// 1993-1-5 5.1(2): the girder's web h_w × t_w (h_w = h - t_fo - t_fu) does
// not buckle in shear.  An unstiffened web against 72 ε/η
// (Check_Shear_Buckling_Limit); a web with transverse stiffeners (spacing a)
// or longitudinal web stiffeners against 31 ε/η √k_tau
// (Check_Stiffened_Web_Shear_Buckling_Limit) with k_tau of the panel a ×
// h_w (Annex A.3; 100 h_w long without transverse stiffeners; without the
// longitudinal stiffeners' share, on the safe side).  ε of the girder's
// steel, η of the annex in force.  Writes the line "Schubbeulen: ..." that
// names the limit at depth 1 and more, and always when the limit is
// exceeded, then "Querschnitt beulgefährdet" in red: the web must be
// verified for shear buckling (plate-buckling edition).  A web beyond the
// limit fails the run: the limit and its values, "Schubbeulen: h_p/t_p =
// 85.50 > 31·ε/η·k_τ^1/2 = 63.65 mit k_τ = 6.07  →  Querschnitt
// beulgefährdet", are noted as the reason beside the failed verdict
// (output/verdict_reasons.h), with a list or without one.  Returns 1 when
// the limit is exceeded, else 0.
int Check_Load_Intro_Shear_Buckling(const Position_Record* position, std::FILE* list, int depth);

// The depths of the web's sub-panels that the patch loading takes from the
// position's longitudinal web stiffeners (EN 1993-1-5 6.4(2)), counted from
// the inner face of the loaded (top) flange: b_1 = d_st,0 - t_fo - w/2 next
// to it, then h_w - (b_1 + w) for one stiffener or d_st - w for more (w =
// Get_Web_Spacing, the stiffener's outer width on the web).  Returns the
// number of stiffeners; without them (switch off, count 0, none) 0 with
// both depths 0.
int Get_Patch_Load_Sub_Panels(const Position_Record* position, double* b_1, double* b_2);

// The interaction of patch loading and bending, EN 1993-1-5 7.2(1): eta =
// (eta_2 + 0.8 eta_1)/1.4 against 1, fulfilled when eta_2 + 0.8 eta_1 does
// not exceed 1.4 (a value between 1 and 1.001 counts as 1).  eta_1 is the
// largest utilisation of the normal stress at the web root (conservative:
// 7.2(1) asks for sigma_x,Ed/(f_y/gamma_M0) there).  Writes its lines when a
// list is given (depth 0 the verdict, 1 with the values of eta_2 and
// eta_1, 2 with the emphasised title).  Returns eta, or 0 with nothing
// written when eta_2 or eta_1 is 0.001 or less.
double Verify_Patch_Load_Interaction(double eta_2, double eta_1, std::FILE* list, int depth);
