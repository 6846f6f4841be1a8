// Shear buckling resistance of a web panel (EN 1993-1-5 section 5 and
// Annex A.3): the coefficient k_tau, the critical shear stress tau_cr, the
// reduction factor chi_w of Table 5.1 and V_b,Rd = V_bw,Rd + V_bf,Rd with
// its upper limit eta f_yw h_w t_w/(sqrt 3 gamma_M1).
//
// Stresses in N/mm², forces in N, moments in Nmm, lengths in mm; the list
// shows kN and kNm.  Nothing is written without a list or with a depth
// below 1.  eta comes from the annex in force (Get_NAD_EC3_Parameters).
#pragma once

#include <cstdio>

#include "materials/plate_record.h"
#include "plate_buckling/buckling_panel_model.h"

// End posts (Shear_Resistance_Input::end_post, the model's bearing
// stiffener kind).
inline constexpr int END_POST_NONE = 0;
inline constexpr int END_POST_RIGID = 1;
inline constexpr int END_POST_NON_RIGID = 2;

// Input of Calc_Shear_Buckling_Resistance for one web panel; every field 0
// (references none) before the caller fills it.
struct Shear_Resistance_Input {
  const Plate_Record* web = nullptr;      // t_w, b = h_w, l = a, f_yw, E, nu
  const Plate_Record* flange_1 = nullptr;  // b_f, t_f, f_yf of the flanges, or none
  const Plate_Record* flange_2 = nullptr;
  double A_f1 = 0.0;                      // mm²: effective flange areas; both absent: no flange part
  double A_f2 = 0.0;
  double h_w = 0.0;                       // mm: web depth
  int webs = 0;                           // number of webs (2 for boxes); below 1 counts as 1
  const Buckling_Stiffener_Group* stiffeners = nullptr;  // longitudinal web stiffeners, or none
  double b_1 = 0.0;                       // mm: widths beside the stiffener for its plate strip
  double b_2 = 0.0;
  double tau_Ed = 0.0;                    // N/mm²: design shear stress
  double alpha_cr = 0.0;                  // given (source 2) or already found (source 1); 0: not yet
  int end_post = END_POST_NONE;           // END_POST_*
  int coefficient_source = COEFFICIENTS_BY_FORMULAS;  // COEFFICIENTS_*
  int strip_rule = 0;                     // width rule of the stiffness check
  double N_Ed = 0.0;                      // N, compression positive
  double M_Ed = 0.0;                      // Nmm
  double gamma_M0 = 0.0;
  double gamma_M1 = 0.0;
  double V_bw_Rd = 0.0;                   // output: web contribution of all webs, N
};

// k_tau of a web panel (plate: t, b = h_w, l = a), alpha = a/h_w.
// Unstiffened (no group or no given stiffener): 5.34 + 4/alpha² for alpha
// > 1.001, else 4 + 5.34/alpha².  Stiffened (Annex A.3): I_sl from
// Check_Stiffener_Min_Stiffness (all n stiffeners with the all-stiffeners
// flag and the strip rule, else one with rule 0), r = I_sl/(t³ h_w); one or
// two stiffeners with alpha < 2.999: 4.1 + (6.3 + 0.18 r)/alpha² + 2.2
// r^(1/3); otherwise the unstiffened value plus k_tau,sl = max(9/alpha²
// r^(3/4), 2.1/t (I_sl/h_w)^(1/3)).
double Calc_Shear_Buckling_K_Tau(const Plate_Record* plate, const Buckling_Stiffener_Group* group, double b_1,
                                 double b_2, int all_stiffeners, int strip_rule, std::FILE* list, int depth);

// tau_cr = k_tau sigma_E (all stiffeners), sigma_E over the plate's width.
double Calc_Tau_Cr(const Plate_Record* plate, const Buckling_Stiffener_Group* group, double b_1, double b_2,
                   int strip_rule, std::FILE* list, int depth);

// chi_w of Table 5.1, first row that applies: lambda_w < 0.83/eta - 0.001:
// eta; rigid end post and lambda_w > 1.079: 1.37/(0.7 + lambda_w);
// otherwise 0.83/lambda_w.  A panel without an end post (EN 1993-1-5
// Figure 5.1 a)) takes the column of the non-rigid end post.
double Calc_Shear_Reduction_Chi_W(int end_post, std::FILE* list, int depth, double lambda_w);

// V_b,Rd (N) of the panel; writes V_bw,Rd of all webs into the input.
// Flange part (5.4) when A_f1 or A_f2 is present and |M_Ed| < M_f,Rd.
// Web part by coefficient source: formulas, the eigenvalue tool (alpha_cr
// for tau_Ed alone, computed when not yet given), or the given alpha_cr.
// Returns 0 (with the calculation-error line) for gamma_M1 at or below
// 0.001: a resistance cannot be formed with such a factor.
double Calc_Shear_Buckling_Resistance(Shear_Resistance_Input* input, std::FILE* list, int depth);
