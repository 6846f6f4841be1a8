// Reduced stress method of EN 1993-1-5 section 10 for one load combination
// or one given stress combination.
#pragma once

#include <cstdio>
#include <vector>

#include "cross_sections/cross_section.h"
#include "platform/cp850_text.h"
#include "plate_buckling/buckling_panel_model.h"
#include "plate_buckling/panel_classes.h"

// The red line of a box under biaxial loading with a shear-lag length: the
// effective flange widths of shear lag belong to bending about one axis,
// so the two options are refused together (the input check refuses them
// with a box before a run).
inline constexpr const char* BIAXIAL_SHEAR_LAG_REFUSAL =
    "Schubverzerrung berücksichtigen und zweiachsige Beanspruchung können nicht zusammen nachgewiesen werden"_cp;

// Working values the method's first half (refusals, section values, shear
// lag, section stresses, class) hands to its second half (critical load
// factors and the verification of every plate panel).
struct Reduced_Stress_State {
  Cross_Section S;               // stiffened, shear-lag-reduced working copy of the girder
  double f_o = 0.0;              // widths taken by root radius or weld at the top and bottom
  double f_u = 0.0;              // web-flange junctions, mm
  double N = 0.0;                // forces that act (others 0), N and Nmm
  double M = 0.0;
  double M_z = 0.0;
  double V_z = 0.0;
  double V_y = 0.0;
  double M_x = 0.0;
  int sigma_present = 0;         // longitudinal stresses act
  int shear_present = 0;         // shear acts
  int load_present = 0;          // a transverse load acts
  int box_biaxial = 0;           // box girder under biaxial loading
  int n_st = 0;                  // stiffeners of the three groups together
  double A_vz = 0.0;             // the web panels that carry V_z, mm² (Web_Panel_Shear_Area)
  double A_vy = 0.0;             // the flange plates that carry V_y, mm² (Flange_Panel_Shear_Area)
  double W_t = 0.0;              // torsional section modulus of a box, mm³
  double e = 0.0;                // offset of the bottom flange's edge of a box, mm
  double sigma_o = 0.0;          // fibre stresses at top and bottom, N/mm², compression positive
  double sigma_u = 0.0;
  double sigma_ol = 0.0;         // corner stresses of a box under biaxial loading
  double sigma_or = 0.0;
  double sigma_ul = 0.0;
  double sigma_ur = 0.0;
  double tau = 0.0;              // web shear stress from V_z
  double tau_yo = 0.0;           // shear stresses of a box under biaxial loading: top
  double tau_yu = 0.0;           // flange, bottom flange, left web, right web; V/A ± M_x/W_t
                                 // with the signs of V_z, V_y and M_x
  double tau_zl = 0.0;
  double tau_zr = 0.0;
  double sigma_z = 0.0;          // first estimate F_z,Ed/(s_s t_w)
  int error = 0;                 // 1 once a step failed
  int buckling_not_required = 0; // 1: the section is of class 1 to 3, plate buckling is verified for
                                 // information; a failed point is then named beside the verdict
};

// Verifies the model by the reduced stress method.  Leaves the governing U
// and the flag preconditions not met in the model (U_p .. U_vfi are 0);
// returns 0 on success, 1 when the verification could not be carried out or
// U lies outside -0.001 .. 999.999.  Writes into the list only when one is
// given and depth >= 1; extra_info is the print setting for additional
// information of the section-value printout.
int Verify_Reduced_Stress_Method(Buckling_Panel_Model* model, std::FILE* list, int depth, int extra_info);

// Second half of the method: critical load factors from the eigenvalue tool
// (coefficient source 1), the flange outstands (a box flange's overhangs
// among them) and every plate panel with
// its sub-panels (the web, for a box under biaxial loading each of its two
// webs with its own stresses; the two flanges of kinds 8 and 16), the
// precondition checks and the overall utilisation line (the largest U).
// Sets the model's U and preconditions not met; returns 0 on success, 1 on
// an error or U outside -0.001 .. 999.999.
int Verify_Reduced_Stress_Panels(Buckling_Panel_Model* model, Reduced_Stress_State* state, std::FILE* list,
                                 int depth);

// The plate parts of a box under biaxial loading (state->box_biaxial) with
// the stresses at the fibres their (10.5) blocks take, for the girder's
// class (Classify_Girder_Parts): each flange between the webs at the webs'
// inner faces, c/t its whole clear width c_f/t_f (stiffened or not), then
// its overhangs from root to tip (one part "Flansch oben, Überstand" where
// both sides carry the same stresses, else each by its side), then each web
// at its top and bottom ends, d_w/t_w ("Steg links", "Steg rechts").  The
// working section, its corner stresses and f_o, f_u must be set.
std::vector<Girder_Part_Stresses> Box_Biaxial_Girder_Parts(Buckling_Panel_Model* model, Reduced_Stress_State* state);
