// Local effects of a crane wheel load (EN 1993-6) that the load
// introduction and the fatigue verification build on: the effective loaded
// length of a wheel on the top flange through the rail (5.7.1) or on the
// bottom flange (6.7), the web bending stress from the torsion of the top
// flange (5.7.2) and the local bending stresses of the bottom flange under a
// wheel (5.8).
//
// Section values in mm (Cross_Section), rail values in mm, mm², mm⁴
// (Crane_Rail_Record), forces in N, stresses in N/mm².  Every function
// writes into the output list only when a list is given and the print depth
// is at least 1: depth 1 the short formula lines, depth 2 or more the full
// formulas with their input values.
#pragma once

#include <cstdio>
#include <numbers>

#include "cross_sections/cross_section.h"
#include "position/crane_rail.h"

// Positions of a wheel on the bottom flange along the girder (the position
// record's wheel position), stored in the position file.  EN 1993-6
// Table 6.2, cases (a) to (d).
inline constexpr int WHEEL_AT_UNSUPPORTED_END = 0;   // (a) at an unsupported end of the flange
inline constexpr int WHEEL_REMOTE_FROM_END = 1;      // (b) outside the end regions of the girder
inline constexpr int WHEEL_NEAR_BUFFER = 2;          // (c) near a buffer (end stop) at the girder end
inline constexpr int WHEEL_NEAR_SUPPORTED_END = 3;   // (d) near a supported end of the flange

// Factors of the effective loaded length l_eff = factor·(I/t_w)^(1/3)
// (EN 1993-6 Table 5.1).
inline constexpr double RAIL_LENGTH_FACTOR = 3.25;     // rail on the flange, with or without shear connection
inline constexpr double RAIL_PAD_LENGTH_FACTOR = 4.25;  // floating rail on an elastic pad (at least 6 mm)

// Effective loaded length l_eff of a wheel load on the top flange through
// the crane rail (EN 1993-6 5.7.1, Table 5.1), mm:
//   b_eff = min(b_r + h_r + t_fo, b_fo), I_f,eff = b_eff·t_fo³/12;
//   shear-resistant rail (connection 1): rail and flange act together,
//     I_rf = I_r + A·(h_r/2 - z)² + A_f·(h_r + t_fo/2 - z)² + I_f,eff about
//     their common centroid z = (A·h_r/2 + A_f·(h_r + t_fo/2))/(A + A_f)
//     (from the top of the rail, A_f = b_eff·t_fo), l_eff = 3.25·(I_rf/t_w)^(1/3);
//   floating rail: l_eff = factor·((I_r + I_f,eff)/t_w)^(1/3), the factor
//     4.25 on a pad fastened by clamps (means 0), 3.25 otherwise.
// I_r is the rail's I_y, h_r its worn height, b_r its foot width.  Returns -1
// when there is no section or rail, t_w <= 0.001 or, for a shear-resistant
// rail, A + A_f <= 0.001.  The input check stores l_eff - 2·t_fo as the
// stiff bearing length at the flange's outer face.
double Calc_Rail_Effective_Length(const Cross_Section* girder, const Crane_Rail_Record* rail, std::FILE* list,
                                  int depth);

// The fillet width s at the bottom flange's junction with the web: the root
// radius r of a rolled girder, √2·a_u of a welded one, mm.
inline double Bottom_Flange_Fillet_Width(const Cross_Section& girder) {
  return girder.rolled ? girder.r : std::numbers::sqrt2 * girder.a_u;
}

// The lever arm m of a wheel on the bottom flange (EN 1993-6 Table 6.2):
// m = (b_fu - t_w)/2 - 0.8·s - n with s = Bottom_Flange_Fillet_Width and n
// the wheel's distance from the flange's free edge, mm.  A wheel whose m is
// 0 or less stands on the fillet or beyond it: no model of the flange
// applies (the input check refuses it).
inline double Bottom_Flange_Wheel_Lever_Arm(const Cross_Section& girder, double n_y) {
  return (girder.b_fu - girder.t_w) / 2.0 - 0.8 * Bottom_Flange_Fillet_Width(girder) - n_y;
}

// Effective length l_eff of a wheel on the bottom flange (EN 1993-6 6.7,
// Table 6.2), mm, by the wheel position WHEEL_*.  n_y is the distance n of
// the wheel from the flange's free edge, a_R the distance x_w of the wheel
// axles, x_e the distance of the wheel from the girder end (positions 2 and
// 3).  With the fillet width s = r (rolled) or √2·a_u (welded):
//   m + n = (b_fu - t_w)/2 - 0.8·s,  m = (m + n) - n;
//   0: 2·(m + n);
//   1: 4√2·(m + n) when x_w >= 4√2·(m + n), else 2√2·(m + n) + x_w/2;
//   2: min(F, cap) with F = 2·(m + n)·(x_e/m + (1 + (x_e/m)²)^½) and the cap
//      2√2·(m + n) + x_e when x_w >= 2√2·(m + n) + x_e, else
//      √2·(m + n) + (x_e + x_w)/2, so that a wheel beside a buffer never
//      gets more length than one remote from the end;
//   3: L = 2√2·(m + n) + x_e + 2·(m + n)²/x_e when x_w >= L, else
//      √2·(m + n) + (x_e + x_w)/2 + (m + n)²/x_e.
// Positions 2 and 3: x_e below b_fu writes the purple minimum-distance line
// (depth 1 or more) and goes on; x_e above 2√2·(m + n) counts as position 1.
// Returns -1 for no section, another position, m + n <= 0.001, x_e <= 0.001
// at positions 2 and 3, and m <= 0.001 at position 2.  The input check
// stores the result as the stiff bearing length.
double Calc_Wheel_Bottom_Flange_Length(const Cross_Section* girder, int wheel_position, double n_y, double a_R,
                                       double x_e, std::FILE* list, int depth);

// Web bending stress σ_T,Ed from the torsion of the top flange under an
// eccentric wheel load (EN 1993-6 5.7.2), N/mm²:
//   σ_T,Ed = 6·T_Ed/(a·t_w²)·η·tanh(η),  T_Ed = F·e_y,
//   η = (0.75·a·t_w³/I_T · sinh²(x)/(sinh(2x) - 2x))^½,  x = π·h_w/a,
// h_w = h - t_fo - t_fu, I_T = b_fo·t_fo³/3 plus the rail's torsion constant
// when the rail is shear-resistant (no rail: the flange alone), η and I_T
// of Get_Top_Flange_Torsion (wheel_pair.h).  e_y is the
// eccentricity of the load from the web's centre line (mm, its sign gives
// the sign of σ_T,Ed), a the spacing of the transverse stiffeners (mm, 0
// without), F the wheel load (N).  The ratio of the hyperbolic functions is
// evaluated as (1 - e^-2x)²/(2(1 - e^-4x) - 8x·e^-2x), finite for every x.
// Returns 0 (no text) when F <= 0.1, when |e_y| <= t_w/2 (the load stands
// within the web; 0.001 mm tolerance) and when x <= 0.001; NaN, the one
// value for "cannot be formed" (a negative σ_T,Ed is a real stress), for no
// section, t_w <= 0.001, a < 0.001 (no transverse stiffeners) and I_T <=
// 0.001.  Callers test std::isnan.  At depth 1 the line is left open.
double Calc_Web_Bending_Stress(const Cross_Section* section, double e_y, double a, double F,
                               const Crane_Rail_Record* rail, std::FILE* list, int depth);

// Local bending stresses of the bottom flange under a wheel load F (N) at
// the distance n_y from the flange's free edge (EN 1993-6 5.8, Table 5.2,
// beam with parallel flanges), N/mm², positive for tension at the flange's
// lower face, at the points 0 (web-to-flange junction), 1 (under the wheel)
// and 2 (flange tip); longitudinal σ_ux,Ed and transverse σ_uy,Ed (the
// standard's σ_ox,Ed and σ_oy,Ed):
//   μ = 2n/(b_fu - t_w),  σ_ux,Ed(k) = c_xk·F/t_fu²,  σ_uy,Ed(k) = c_yk·F/t_fu²,
// each coefficient of the form a + b·μ + c·e^(d·μ) as the table gives it,
// c_y2 = 0.  For an unreinforced flange end every σ_uy,Ed(k) is
// (5.6 - 3.225μ - 2.8μ³)·F/t_fu².
// When the wheels stand closer than 1.5·b_fu (a_R, the distance x_w of the
// axles, below 1.5·b_fu - 0.001) both wheels act on the points: all six are
// doubled.  sigma_ux and sigma_uy get the three values each.  Returns 0 when
// the six stresses stand (all 0 for |F| < 0.1, without text), 1 when they
// cannot be formed: no section, b_fu - t_w <= 0.001 or t_fu <= 0.001 (the
// stresses are then 0).
int Calc_Bottom_Flange_Local_Stresses(const Cross_Section* girder, double n_y, double a_R, double F,
                                      int unreinforced_flange, double sigma_ux[3], double sigma_uy[3],
                                      std::FILE* list, int depth);
