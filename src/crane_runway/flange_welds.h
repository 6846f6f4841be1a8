// The girder's own fillet welds between the loaded flange and the web
// under a wheel or concentrated load (edition 163), verified by the
// directional method of EN 1993-1-8 4.5.3.2 in the ultimate limit state.
// Units N, mm, N/mm²; the list shows kN and kN/m.
#pragma once

#include <cstdio>

#include "cross_sections/cross_section.h"
#include "position/position_record.h"

// A throat up to this (mm) is no weld.
inline constexpr double FLANGE_WELD_NO_THROAT = 0.1;

// Whether the loaded (top) flange of the girder is joined to the web by
// fillet welds that the wheel loads: a welded girder whose top junction is
// not through-welded.
bool Has_Loaded_Flange_Welds(const Cross_Section& girder);

// The wheel or concentrated load at the web root and the values it comes
// with, from the ultimate web check.
struct Flange_Weld_Load {
  double F = 0.0;        // the load at the web root (after the ribs' share), N
  double s_w = 0.0;      // its length at the web root, mm
  double sigma_T = 0.0;  // the web bending stress sigma_T,Ed of EN 1993-6 5.7.2, N/mm² (0 without)
};

// Verifies the two fillet welds a_o of the top flange under the load
// (section: the checked girder of the top-flange checks, with the values of
// the stiffened section; the position: its partial factor gamma_M2 and its
// ultimate combinations).  Nothing is done (result 0) for a girder without
// such welds (Has_Loaded_Flange_Welds).  A throat a_o of 0.1 mm or less is
// not verified: "keine Nahtdicke a_o: Berechnung nicht durchgeführt",
// result 1.
//
// Per length of each weld: the vertical force q_z = F/(2 s_w) ± m/(t_w +
// a_o), the moment that the web takes at its root from the wheel's
// eccentricity, m = |sigma_T| t_w²/6, acting as a couple on the two welds
// (weld 1 +, weld 2 -; without it one weld), resolved on the throat plane
// at 45°: F(sigma_perp) = F(tau_perp) = q_z/√2; the shear flow of the
// combination's V_z shared by the two welds, F(tau_parallel) = |V_z| S_f /
// (2 I_y) with S_f = b_fo t_fo (z_s - t_fo/2) the flange's first moment
// about the centroid.  Every ultimate combination; without one the load
// alone (V_z = 0).  Each weld: Verify_Weld_Joint in load mode 1 between
// the web (t_w) and the flange (t_fo) of the girder's steel, at depth
// max(depth, 1) - 1; from depth 1 the model's line, its values and per
// weld its forces.  Each U enters the block's maxima as the check of the
// flange welds with its combination (a failed verification -1).  Returns
// 1 when a verification failed, else 0.
int Verify_Flange_Welds(Position_Record* position, const Cross_Section* section, const Flange_Weld_Load& load,
                        std::FILE* list, int depth);
