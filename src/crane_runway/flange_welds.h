// The girder's own fillet welds between the loaded flange and the web
// under a wheel or concentrated load (edition 163), verified by the
// directional method of EN 1993-1-8 4.5.3.2 in the ultimate limit state.
// The throat area is taken as concentrated at the root (EN 1993-1-8
// 4.5.3.2(3)): a couple on the two welds of a pair acts over the web
// thickness.  Units N, mm, N/mm²; the list shows kN and kN/m.
#pragma once

#include <cstdio>

#include "crane_runway/combination_runs.h"
#include "crane_runway/load_intro_work.h"
#include "crane_runway/wheel_pair.h"
#include "cross_sections/cross_section.h"
#include "cross_sections/weld_throat_text.h"
#include "position/position_record.h"

// Whether the top (bottom: the bottom) flange of the girder is joined to
// the web by fillet welds: a welded girder whose junction there is not
// through-welded.
bool Has_Loaded_Flange_Welds(const Cross_Section& girder, bool bottom = false);

// The wheel or concentrated load at the web root and the values it comes
// with, from the ultimate web check.
struct Flange_Weld_Load {
  double F = 0.0;        // the load at the web root (after the ribs' share), N
  double s_w = 0.0;      // its length at the web root, mm
  double sigma_T = 0.0;  // the web bending stress sigma_T,Ed of EN 1993-6 5.7.2, N/mm² (0 without), of one wheel
  Wheel_Pair_Panel pair;  // a second wheel in the panel (wheel_pair.h; a_R 0: one wheel)
};

// How both chapters list the ultimate combinations (the load alone without
// one), after the model's line and its values once (from depth 1) and the
// throat rules of EN 1993-1-8 4.5.2 once (with a list: a throat below 3 mm
// gets its line, and the chapter ends with the note of EN 1993-1-8), by the
// print settings as the combination checks list theirs
// (Get_Detailed_Combination):
//   - below detail level 3 with printing, every combination in full: its
//     line "Lk i:  V_z,Ed = ... kN", then per weld ("Naht 1:", "Naht 2:",
//     "beide Nähte:") q_z and q_x and its verification at depth max(depth
//     - 1, 1) (sigma_perp, tau_perp, tau_parallel, the two conditions);
//   - at level 3 one table row per combination ("Lk", V_z,Ed, q_x and the
//     governing weld's sigma_1,w,Ed, sigma_2,w,Ed and U, the governing row
//     marked) and then the detailed combination in full with its mark;
//   - at level 4 the governing combination in full alone;
//   - without printing (depth 0) the table.
// Each weld's U enters the block's maxima as the check of the flange welds
// with its combination (a failed verification -1); the governing
// combination (index + 1, 0 for none or the load alone) goes into the run's
// governing.  The run state: list, depth, printing and section (the
// checked girder with the values of the stiffened section and the throats
// as entered) of the run; the bottom flange's also its work record.

// Verifies the two fillet welds a_o of the top flange under the load, in
// the position's ultimate combinations with its partial factor gamma_M2.
// Nothing is done (result 0) for a girder without such welds
// (Has_Loaded_Flange_Welds).  A throat a_o of 0.1 mm or less is not
// verified: "keine Nahtdicke a_o: Berechnung nicht durchgeführt", result 1.
//
// Per length of each weld: the vertical force q_z = F/(2 s_w) ± m/t_w, the
// moment that the web takes at its root from the wheel's eccentricity, m =
// |sigma_T| t_w²/6, acting as a couple on the two welds over the web (the
// throats concentrated at the root; weld 1 +, weld 2 -; without it one
// weld), resolved on the throat plane at 45°: F(sigma_perp) = F(tau_perp)
// = q_z/√2; the shear flow of the combination's V_z shared by the two
// welds, F(tau_parallel) = |V_z| S_f / (2 I_y) with S_f = b_fo t_fo (z_s -
// t_fo/2) the flange's first moment about the centroid.  Each weld:
// Verify_Weld_Joint in load mode 1 between the web (t_w) and the flange
// (t_fo) of the girder's steel.  Two wheels in the panel (load.pair): weld
// 1 carries both wheels' shares of F/(2 s_w) and of m/t_w at the wheel
// positions and the point where their sum is largest
// (Find_Wheel_Pair_Point), named with the pair's line after the model's
// (from depth 0: a_R and the shares); one wheel's values only where the
// second adds nothing.  Returns 1 when a verification failed, else 0.
int Verify_Flange_Welds(Position_Record* position, const Flange_Weld_Load& load, Combination_Run_Input* run);

// Verifies the two fillet welds a_u of the bottom flange under a wheel on
// it (EN 1993-6 6.7), with the run state of the bottom-flange checks: its
// work record gives the wheel's distance n from the flange edge and the
// effective length l_eff of EN 1993-6 Table 6.2 at the position checked;
// F = F_z,Ed,GZT of the position, its wheel position, axle distance a_R and
// end distance x_e, its gamma_M2 and its ultimate combinations.  Nothing is
// done (result 0) for a girder without such welds; a throat a_u of 0.1 mm
// or less is not verified ("keine Nahtdicke a_u: Berechnung nicht
// durchgeführt", result 1).
//
// Each weld carries the wheel load of its side over the length that the
// 45° spread from the wheel's contact to the web face reaches, m' = (b_fu -
// t_w)/2 - n to either side of the wheel, towards the girder end e: 0 at
// an unsupported flange end (position 0), min(x_e, m') near a buffer or a
// supported flange end (positions 2 and 3), m' outside the end regions
// (position 1).  l = min(m' + e, (m' + e + a_R)/2, l_eff), the second term
// only where the spreads of two wheels a_R apart overlap (a_R < 2 m'; a_R
// read as l_eff reads x_w, so a_R = 0 is two wheels at one place); the
// chapter names the wheel's position, e and the case that gave l.
// sigma_perp = tau_perp = F/(√2 a_u l); no couple (the two welds carry
// alike); tau_parallel from the shear flow of the combination's V_z shared
// by the two welds, |V_z| S_f/(2 I_y) with S_f = b_fu t_fu (h - t_fu/2 -
// z_s).  A length l of 0.001 mm or less cannot carry the wheel: the
// calculation-error line, U -1, result 1.  Returns 1 when a verification
// failed, else 0.
int Verify_Bottom_Flange_Welds(Position_Record* position, Combination_Run_Input* run);
