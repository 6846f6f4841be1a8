// Two crane wheels a_R apart on the top flange of a crane-runway girder
// (edition 163): where the local stresses of both add in the web, the
// flange welds and the rail fastening.
//
// EN 1993-6 5.7 gives the local stresses of one wheel: the pressure
// sigma_oz,Ed = F/(t_w s_w) at the web root and the web bending stress
// sigma_T,Ed of the top flange twisted between the transverse stiffeners
// (Calc_Web_Bending_Stress).  Both come from linear models, in which the
// stresses of two wheels at one point of the web are the sums of each
// wheel's:
//  - the pressure: the rail with the flange as a beam on the web as an
//    elastic foundation (the model behind l_eff), a wheel F at the
//    distance u pressing p(u) = F·β/2·e^(-β|u|)·(cos β|u| + sin β|u|) with
//    β = 2/l_eff, whose peak F/l_eff is the pressure of EN 1993-6 5.7.1.
//    Each wheel's share is taken relative to that peak, so that the stress
//    of one wheel stays what the list shows for it (also over s_w = l_eff +
//    2 r of a rolled girder); where it would pull (the rail lifting,
//    beyond β|u| = 3π/4 and in every further lobe of the bedding where
//    p(u) < 0) it is taken as 0: the other wheel's uplift relieves
//    nothing, for the two wheels need not be equally loaded.  A transverse
//    stiffener carries the pressure of a wheel on its side: a wheel presses
//    on the web of its own panel (a stiffener under it on both), not on
//    the web beyond a stiffener;
//  - the web bending: the top flange as a torsion bar between the
//    stiffeners (a apart, its twist held there), held along its length by
//    the web's plate bending (η of Calc_Web_Bending_Stress).  A torque T at
//    ξ bends the web at x (both from mid-panel) by
//      m(x; ξ) = T·λ·sinh(λ(a/2 - x₂))·sinh(λ(a/2 + x₁))/sinh(λa),
//    λ = 2η/a, x₁ = min(x, ξ), x₂ = max(x, ξ); at x = ξ = 0 this is the
//    web moment of sigma_T,Ed = 6·m/t_w².  A wheel beyond a stiffener
//    twists the next panel, not this one.
// Both wheels carry the same eccentricity (one crane on one rail): their
// torques have one sign and their web moments add.  Two wheels farther
// apart than the stiffeners (a_R > a) never stand in one panel: neither
// adds anything to the other's stresses, and every check is one wheel's.
//
// A check adds its pressure and its web moment in its own proportion (the
// web |sigma_oz| + |sigma_T|, a flange weld F/(2 s_w) + m/t_w): it takes
// both wheels at the positions in the panel where that sum is largest.  Its
// value is the larger of one wheel's and the pair's, with no threshold: the
// pair's wherever the second wheel adds anything at all, one wheel's (and
// one wheel's lines) only where it adds nothing.  Lengths in mm.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

#include "cross_sections/cross_section.h"
#include "position/crane_rail.h"
#include "position/position_record.h"

// The top flange as a torsion bar between the transverse stiffeners a
// apart, held by the web's plate bending (EN 1993-6 5.7.2): its torsion
// constant I_T = b_fo·t_fo³/3, plus the rail's I_t when the rail is
// shear-resistant, and η = (0.75·a·t_w³/I_T · sinh²(x)/(sinh(2x) - 2x))^½
// with x = π·h_w/a, h_w = h - t_fo - t_fu.  The ratio of the hyperbolic
// functions is evaluated as (1 - e^-2x)²/(2(1 - e^-4x) - 8x·e^-2x), finite
// for every x.  eta is 0 for x of 0.001 or less (a panel so long that the
// flange does not twist in it), NaN when it cannot be formed: t_w or I_T
// of 0.001 or less, a below 0.001.
struct Top_Flange_Torsion {
  double I_T = 0.0;  // mm⁴
  double eta = 0.0;
};
Top_Flange_Torsion Get_Top_Flange_Torsion(const Cross_Section& section, double a, const Crane_Rail_Record* rail);

// One wheel's pressure at the distance u from it, relative to its peak
// (the elastic foundation above, β = 2/l_eff): 1 under the wheel, 0 where
// the rail would pull.  0 for l_eff of 0.001 mm or less.
double Wheel_Pressure_Share(double u, double l_eff);

// The web moment at x of a torque at xi in a panel a long (both from
// mid-panel), relative to that of the torque at mid-panel there, m(x;
// xi)/m(0; 0): 1 at x = xi = 0, 0 at the stiffeners and for a point or a
// torque outside the panel.  eta is the torsion bar's of
// Calc_Web_Bending_Stress; 0 for a or eta of 0.001 or less.
double Torsion_Bar_Moment_Share(double x, double xi, double a, double eta);

// The panel the two wheels stand in and what their stresses there need.
struct Wheel_Pair_Panel {
  double a_R = 0.0;    // distance of the wheels, mm
  double l_eff = 0.0;  // the rail's effective loaded length on the flange, mm (β = 2/l_eff)
  double a = 0.0;      // spacing of the transverse stiffeners, mm; 0 without: one panel, no web bending
  double eta = 0.0;    // of the torsion bar (Calc_Web_Bending_Stress); 0 without web bending
  // The largest sum of the two wheels' pressure shares at a point of the
  // web with both wheels in its panel, relative to one wheel's peak; 1
  // where the second wheel adds nothing there (its rail lifts, or it stands
  // in a lobe of the bedding where the rail would pull), for wheels
  // farther apart than a, and for one wheel.
  double pressure_factor = 1.0;
};

// The panel of the two wheels a_R apart with the rail's l_eff, the
// stiffener spacing a (0 without) and the torsion bar's eta (0 without),
// its pressure factor found.
Wheel_Pair_Panel Make_Wheel_Pair_Panel(double a_R, double l_eff, double a, double eta);

// The wheels and the point of the web where a check's stress is largest,
// and the two wheels' shares there.
struct Wheel_Pair_Point {
  bool adds = false;      // the pair's value exceeds one wheel's: the check takes the shares below
  bool placed = false;    // the web bending counts: the wheels' places in the panel below give the point
  double first = 0.0;     // the wheel nearer the panel's left end, mm from mid-panel
  double second = 0.0;    // the other, first + a_R (beyond the stiffener where it exceeds a/2)
  double x = 0.0;         // the point of the web, mm from mid-panel
  double pressure = 1.0;  // the pressure shares of both wheels there (1: one wheel's peak)
  double bending = 1.0;   // the web moment shares of both torques there (1: one wheel at mid-panel)
};

// The positions of the two wheels in the panel (the first anywhere in it,
// the second a_R further, in it or beyond the stiffener) and the point of
// the web where w_p·pressure + w_T·bending is largest; w_p and w_T are the
// check's stresses of one wheel (under it, at mid-panel), not negative.
// The pressure at the point is that of the wheels in its panel
// (Wheel_Pressure_Share of each: the second's only while it stands in the
// panel), the web moment that of their torques.  Without web bending (a, eta or w_T
// of 0) only the pressures count, at their largest sum (pressure_factor).
// The point takes the pair wherever its value exceeds one wheel's, w_p +
// w_T, by any amount (adds); otherwise (the second wheel adds nothing) it
// holds one wheel at mid-panel with both shares 1.  Found on a grid and
// refined to 0.01 mm; the grid holds one wheel at mid-panel, so the value
// found is never below one wheel's.
Wheel_Pair_Point Find_Wheel_Pair_Point(const Wheel_Pair_Panel& panel, double w_p, double w_T);

// Two wheels a_R apart (a second wheel where Is_Transverse_Load_Pair says
// so) on the top flange of a crane-runway girder.  Each wheel spreads over
// s_w = l_eff (+ 2 r of a rolled girder) at the web root (EN 1993-6
// 5.7.1); the spreads of the two overlap where a_R < s_w, which the run
// refuses.  The position in calculation units (mm, N).
struct Top_Flange_Wheel_Pair {
  bool pair = false;     // a second wheel a_R away on the top flange of a crane-runway girder
  bool overlap = false;  // their spreads at the web root overlap: a_R < s_w
  double a_R = 0.0;      // mm
  double s_w = 0.0;      // mm, one wheel's length at the web root
  double l_eff = 0.0;    // mm, the rail's effective loaded length on the flange, s_s + 2 t_fo
};
Top_Flange_Wheel_Pair Get_Top_Flange_Wheel_Pair(const Position_Record& position);

// The panel of the position's pair (Make_Wheel_Pair_Panel with the
// transverse stiffeners' spacing when they are on, and eta of the girder
// and rail where the wheels are eccentric); none (a_R 0, factor 1) for one
// wheel, a pair whose spreads overlap and any girder but a crane-runway
// girder loaded on its top flange.
Wheel_Pair_Panel Get_Wheel_Pair_Panel(const Position_Record& position);

// The words beside a check that takes both wheels: " (zwei Räder, a_R =
// 199.0 mm)" (code page 850).
std::string Wheel_Pair_Label(double a_R);

// The decimals that write factors of two wheels (shares of one wheel's
// stress or load, 1 being one wheel's) so that the list tells apart what
// differs: 3, or the fewest more, up to 9, at which every two of the
// factors given, and each of them against 1, read differently wherever
// they differ ("1.0849" beside "1.0854", never both "1.085"); 3 where no
// decimals up to 9 do.  The lines of one check write its factors with the
// decimals of all of them.
int Wheel_Pair_Factor_Decimals(std::initializer_list<double> factors);

// The lines of a check that takes both wheels, from depth 1: the pair, the
// models by name and its point ("Zwei Räder im Abstand a_R = ... mm:
// Spannungen beider Räder am selben Punkt des Stegs überlagert (Schiene
// elastisch gebettet, Obergurt als Torsionsstab zwischen den Quersteifen),
// ungünstigste Stellung ..."), what the two wheels' shares make of one
// wheel's pressure and web bending stress there and, where the pressure of
// both is larger elsewhere, their largest pressure, the factors with the
// decimals that tell them apart (Wheel_Pair_Factor_Decimals); from depth 2
// the two models' formulas with their values between.  sigma_oz and
// sigma_T: one wheel's (N/mm², signed); nothing without a list or for a
// point that does not add.
void Write_Wheel_Pair_Web_Lines(std::FILE* list, int depth, const Wheel_Pair_Panel& panel,
                                const Wheel_Pair_Point& point, double sigma_oz, double sigma_T);
