// Small operations that both load-introduction drivers share: the list line
// of one load combination, the stresses at one point of the girder section
// under one combination (the web stiffeners taken into the section), and
// turning the girder upside down, so that a load on the bottom flange of a
// bending girder is verified as a load on the top flange.
#pragma once

#include <cstdio>

#include "crane_runway/load_intro_work.h"
#include "position/position_record.h"

// Writes "╬uLk <index + 1>╬r: " and the components N (kN), M_y (kNm),
// V_z (kN), M_z (kNm), V_y (kN), M_x (kNm) in this order whose magnitude
// exceeds 0.001, one decimal, separated by ", ".  At most four are written:
// a fifth that follows writes " ..." in its place and ends the text.  No
// line end.  Nothing without a list.
void Print_Load_Combination_Line(std::FILE* list, int index, const Load_Combination* combination);

// How the shear stress at a point of the girder's section is taken under a
// combination (Calc_Section_Point_Stress).
enum class Web_Shear_Rule {
  mean_over_web,     // tau = |V_z|/A over the web
  section_analysis,  // tau of the section analysis, V S/(I t)
};
// Why the section analysis gives it.
enum class Web_Shear_Reason {
  none,
  stiffeners,     // longitudinal stiffeners are on
  minor_forces,   // |V_y|, |M_z| or |M_x| of 0.1 or more
  small_flanges,  // rolled: A_f/A_w below 0.6 (EN 1993-1-1 6.2.6(5))
  no_web_area,    // rolled but not an I section, or no web area
};
struct Web_Shear_Choice {
  Web_Shear_Rule rule = Web_Shear_Rule::section_analysis;
  Web_Shear_Reason reason = Web_Shear_Reason::none;  // none with the mean
  double area = 0.0;           // mm², the area of the mean: A_vz welded, h_w t_w rolled
  bool ratio_given = false;    // a rolled I section: flange_ratio holds A_f/A_w
  double flange_ratio = 0.0;   // A_f/A_w, A_f the smaller flange's b t, A_w = (h - t_fo - t_fu) t_w
};

// The rule of the shear stress that Calc_Section_Point_Stress applies to
// the section (the caller's checked girder copy) under the combination.
Web_Shear_Choice Choose_Web_Shear(const Position_Record& position, const Cross_Section& section,
                                  const Load_Combination& combination);

// The list line that names the rule by which the shear stress of a rolled
// girder is taken, with its condition: "τ = V_z/(h_w·t_w) nach EN 1993-1-1
// 6.2.6(5), A_f/A_w = 1.07 ≥ 0.6", or "τ = V·S/(I·t) aus der
// Querschnittsanalyse" with why (", A_f/A_w = 0.45 < 0.6", " mit
// Längssteifen", " unter V_y,Ed, M_z,Ed") and A_f/A_w of an I section.
// Nothing for a welded girder (its mean is A_vz = h_w t_w, no choice
// between rules of the standard) or without a list.
void Write_Rolled_Web_Shear_Line(std::FILE* list, const Position_Record* position, const Cross_Section* section,
                                 const Load_Combination* combination);

// Normal, shear and equivalent stress (N/mm²) at the requested point of the
// girder section under the combination: the section given (the caller's
// checked copy) with the position's web stiffeners when its longitudinal
// stiffeners are on (Build_Girder_Stiffened_Section), one stress point at
// part, location, y and z, prepared and evaluated by
// Calc_Stress_Point_Stresses.  M_x of the combination is not applied (the
// callers set it to 0 and add the torsion share themselves).
//
// Shear: without longitudinal stiffeners and with |V_y|, |M_z| and |M_x|
// below 0.1 the shear stress is the mean over the web and sigma_v =
// (sigma² + 3 tau²)^½: for a welded section tau = |V_z|/A_vz of the section
// given (for an I, h_w t_w); for a rolled section tau = |V_z|/(h_w t_w),
// h_w = h - t_fo - t_fu, where EN 1993-1-1 6.2.6(5) allows it (an I or H
// section whose smaller flange has A_f >= 0.6 h_w t_w) -- the plastic shear
// area A_vz of a rolled section includes parts of the flanges and would
// understate the elastic stress.  Otherwise, and for a mean area of
// 0.001 mm² or less, tau and sigma_v are those of the section analysis.
//
// Returns 0 with sigma, tau and sigma_v set, or 1 when the section or the
// point cannot be computed (a group of 200 or more stiffeners among them);
// the answers then keep their old values.
int Calc_Section_Point_Stress(const Position_Record* position, const Cross_Section* section,
                              const Load_Combination* combination, Stress_Point_Request* request);

// Turns the position's girder upside down (a reflection in the horizontal
// plane through the section):
//   - the flanges change places with all that belongs to them: thicknesses,
//     widths, overhangs, weld throats and through-welded flags; then the
//     section is checked anew as entered (Check_Entered_Cross_Section: its
//     throats stay those entered, now at the other flange);
//   - the web stiffeners are measured from the new top edge, d_st,0' =
//     h - d_st,0 - (n - 1) d_st, so that b_1 of the patch loading belongs
//     to the loaded flange (EN 1993-1-5 6.4(2)); the two flange stiffener
//     groups change places;
//   - V_z and M_y of every combination of both lists change sign;
//   - the load-on-bottom-flange switch becomes 1 when it was 0, else 0.
// Returns the new value of the switch.  Two calls restore the position.
// Nothing and 0 for none.
int Flip_Girder_Section(Position_Record* position);
