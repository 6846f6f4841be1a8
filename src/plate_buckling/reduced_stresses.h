// Reduced stress method of EN 1993-1-5 section 10 for one plate panel: an
// unstiffened web or flange, a flange outstand, a sub-panel between
// longitudinal stiffeners or a whole stiffened panel.
//
// Units: lengths mm, stresses N/mm², compression positive.  List lines only
// with a list; the detailed print is depth 2 and more, the short print
// depth 1.
#pragma once

#include <cstdio>

#include "materials/plate_record.h"
#include "plate_buckling/buckling_panel_model.h"

// One panel to verify; the caller fills every field before each call.
struct Reduced_Stress_Panel {
  Plate_Record* plate = nullptr;  // material (f_y for the thickness in use, E, nu), t, b = panel width,
                                  // l = panel length a; width and length are changed by the verification
  int internal = 1;               // 1 both longitudinal edges supported, 0 outstand (free edge at y = b)
  double sigma_2 = 0.0;           // longitudinal stress at the edge y = 0 (printed "o"), N/mm²
  double sigma_1 = 0.0;           // longitudinal stress at the edge y = b (printed "u"), N/mm²
  double tau = 0.0;               // shear stress, N/mm²
  double sigma_z = 0.0;           // transverse stress of a local transverse load, N/mm²
  int column_like = 0;            // 1: interaction with column-like buckling (EN 1993-1-5 4.5.4)
  double gamma_M0 = 0.0;
  double gamma_M1 = 0.0;
  Buckling_Stiffener_Group stiffeners;  // longitudinal stiffeners (count 0: unstiffened), positions from y = 0
  double b_1 = 0.0;               // sub-panel widths beside the governing stiffener (the one whose column
                                  // the panel takes, 4.5.3(3)), to the stiffeners or edges next to it, mm
  double b_2 = 0.0;
  double sigma_sl = 0.0;          // stress at that stiffener, N/mm² (0: none)
  double y_sl = 0.0;              // distance of the governing stiffener's centre line from the edge y = 0, mm
  double l_eff = 0.0;             // length over which sigma_z acts, mm
  double b_clear = 0.0;           // a sub-panel's clear depth for the k_F and F_cr of its sigma_z
                                  // (EN 1993-1-5 6.4(3)): from the face of the flange or stiffener
                                  // the load comes from to the face of the next one, mm; 0: the
                                  // plate's width (an unstiffened or a whole stiffened panel)
  double a_R = 0.0;               // distance of a pair of transverse loads for the eigenvalue tool, mm (0: one)
  int source = COEFFICIENTS_BY_FORMULAS;  // COEFFICIENTS_*: where alpha_cr comes from
  double alpha_cr = 0.0;          // given factor (source 2), or the tool's factor for sigma and tau already
                                  // found (source 1; 0: still to be found)
  int bearing_stiffener = 0;      // end post: 0 none, 1 rigid, 2 deformable (chi_w)
  int tool_flag = 0;              // suppress flag for the eigenvalue tool
  int location = BUCKLING_IN_SPAN;  // load type for k_F: 0 span, 1 intermediate support, 2 girder end
  double s_s = 0.0;               // stiff bearing length, mm
  double c = 0.0;                 // distance of the load from the girder end, mm
  double t_f = 0.0;               // thickness of the loaded flange, mm
  int load_side = 0;              // 0 transverse load at y = 0 (top flange), 1 at y = b
  int no_precondition_check = 0;  // 1: local buckling of closed stiffeners is not checked
  int orthotropic = 0;            // 1: the orthotropic option: with 3 or more stiffeners the equivalent
                                  // orthotropic plate is a case of sigma_cr,p also below A.1's scope
  int not_met = 0;                // output: local buckling of a stiffener not excluded; never cleared here
  int governing_edge = -1;        // output: the edge whose (10.5) gave U (0 y = 0 "o", 1 y = b "u"),
                                  // -1 none formed yet
  double governing_sigma_x = 0.0; // output: that edge's signed sigma_x, N/mm²
  int governing_sub_panel = 0;    // output of Calc_Reduced_Stress_Subpanels: the number of the sub-panel
                                  // ("Einzelfeld") whose U governs, 0 for the whole panel
};

// The eigenvalue tool as the reduced stress method calls it (the signature
// of Calc_Alpha_Cr_By_Tool).  Tests put a stand-in here; none restores the
// tool.  Returns the previous one.
using Reduced_Stress_Tool = double (*)(const Plate_Record* plate, double sigma_1, double sigma_2, double tau,
                                       double sigma_z, int bottom, double s_s, double a_R,
                                       const Buckling_Stiffener_Group* group, int suppress, std::FILE* list);
Reduced_Stress_Tool Set_Reduced_Stress_Tool(Reduced_Stress_Tool tool);

// alpha_cr of the panel under longitudinal and shear stresses from the
// eigenvalue tool (the transverse stress is never handed to it: its share
// alpha_cr,z = F_cr/F_Ed comes from the patch-loading check, see
// Verify_Reduced_Stresses).
double Calc_Reduced_Stress_Tool_Alpha_Cr(const Plate_Record* plate, double sigma_1, double sigma_2, double tau,
                                         int bottom, double l_eff, double a_R, const Buckling_Stiffener_Group* group,
                                         int suppress, std::FILE* list);

// Whether a panel under these stresses has anything to verify: an edge
// stress of 0.001 or more either way (compression may buckle; tension is
// verified against yield), or a shear or transverse stress of 0.001 or more
// either way.
bool Reduced_Stresses_Act(double sigma_2, double sigma_1, double tau, double sigma_z);

// Whether the panel carries tension only: an edge stress of 0.001 or more
// tension, no edge stress of 0.001 or more compression, and shear and
// transverse stress below 0.001 either way.  Such a panel cannot buckle;
// Verify_Reduced_Stresses verifies it against yield.
bool Reduced_Stresses_Only_Tension(double sigma_2, double sigma_1, double tau, double sigma_z);

// Verifies one panel by EN 1993-1-5 section 10 at its points that can
// govern, its two longitudinal edges, each with its own signed sigma_x, the
// transverse stress at the edge the load stands on (at both edges where the
// load side is neither 0 nor 1) and the shear:
//   alpha_ult,k = f_y/sigma_v (10.3) of the most critical point (10(3)),
//   the edge of the larger sigma_v, tension counted as compression;
//   alpha_cr by source: 0 (10.6) with sigma_cr,p (Annex A: the smallest
//   case of the compression stiffeners, Calc_Plate_Critical_Stress, each
//   alone, each two neighbours lumped, the orthotropic plate), tau_cr and
//   alpha_cr,z =
//   F_cr/F_Ed, the load's factor to its critical load F_cr = 0.9 k_F E
//   t³/b of the patch-loading check (6.5; k_F with the share of a
//   stiffener by the clear depth of the sub-panel next to the loaded edge,
//   6.4(3); a sub-panel's own k_F and F_cr with b its clear depth b_clear)
//   against F_Ed = sigma_z l_eff t; 1 the tool for sigma and tau with 1/alpha_cr =
//   1/alpha_tool + 1/alpha_cr,z; 2 the given factor;
//   lambda_p = (alpha_ult,k/alpha_cr)^(1/2), also lambda_c and lambda_w;
//   rho_x (4.4 with 4.5.4 when column_like: the governing stiffener's
//   column with the strip of its case, and where two stiffeners lumped
//   govern sigma_cr,p theirs beside it, the smaller rho_c), rho_z (Annex B,
//   alpha_p 0.34,
//   lambda_p0 0.8, with 4.5.4 on the plate turned), chi_w (Table 5.1);
//   U = ((sigma_x/sigma_Rd)² + (sigma_z/sigma_z,Rd)² - V (..)(..) +
//   (tau/tau_Rd)²)^(1/2) (10.5) at each edge with that edge's signed
//   stresses: rho_x = 1 where sigma_x is tension, V = rho_x rho_z where
//   sigma_x and sigma_z there are both compressive, V = 1 otherwise (10(5));
//   the larger U of the two edges is the panel's (governing_edge, with its
//   sigma_x in governing_sigma_x); no separate test on alpha_ult,k, so that
//   a shear panel with chi_w > 1 may pass below alpha_ult,k = 1 (5.1(2));
//   U = 1 for a sum above 1 that gives U below 1.001.
// A panel in tension with shear or a transverse stress: tension does not
//   buckle, so alpha_cr is that of the shear and transverse stress alone
//   (the edge stresses handed on as 0, also to the eigenvalue tool), but
//   each tensile edge stress keeps its yield share in alpha_ult,k and in
//   (10.5) at its edge with rho_x = 1, sigma_Rd = f_y/gamma_M1 and V = 1; so
//   does a tensile edge beside a compressed one.
// A panel in tension only (Reduced_Stresses_Only_Tension) does not buckle:
//   rho_x = 1 and (10.5) is the yield criterion U = |sigma_x,Ed|/(f_y/
//   gamma_M1) with the larger tensile edge stress, printed as "kein
//   Beulen, ρ = 1", the limit stress f_y/gamma_M1 and |σ_Ed|/σ_Rd.
// Returns 0 when nothing acts (every stress below 0.001), U otherwise, and
// -1 when a stress acts whose limit stress is 0.001 or less (no usable
// alpha_cr, no gamma_M1) - such a panel is never
// passed with that term left out; the limit line then shows the zero limit
// with the red alarm marker.  The plate's width and length are left
// changed: callers refill the plate before each call.
double Verify_Reduced_Stresses(Reduced_Stress_Panel* panel, std::FILE* list, int depth);
