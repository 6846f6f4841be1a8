// The shear section of the effective cross-section method: the shear
// buckling resistance V_b,Rd of the web (EN 1993-1-5 section 5) for the
// whole panel and, with longitudinal stiffeners, for every sub-panel and
// the panels inside closed stiffeners; U_v = V_Ed/V_b,Rd; and the
// interaction of shear, bending and axial force (7.1) giving U_pvi.
#pragma once

#include <cstdio>

#include "plate_buckling/buckling_panel_model.h"

// 1 when h/t of the plate (h its width) exceeds 72 eps/eta, or with a
// given stiffener in the group 31 eps sqrt(k_tau)/eta (EN 1993-1-5 5.1(2)),
// by more than 0.001: shear buckling must be verified.  label is the
// subscript of h and t in the lines.
int Check_Web_Slenderness_Limits(const Plate_Record* plate, const Buckling_Stiffener_Group* group, double b_1,
                                 double b_2, int mode, int orthotropic, std::FILE* list, int depth,
                                 const char* label);

// M_pl,Rd (Nmm) of the section (f_y, A, W_pl,y, flanges) to EN 1993-1-1
// 6.2.9.1: f_N,pl f_y W_pl,y/gamma_M0 with f_N,pl = (1 - n)/(1 - 0.5 a)
// between 0 and 1 when |N_Ed| exceeds N_c,lim (6.33, 6.34), else 1, and
// n = |N_Ed|/N_pl,Rd: tension reduces it as compression does (N_Ed in N,
// compression positive).  0 without section or when h_w or gamma_M0 is not
// above 0.001.
double Calc_Plastic_Moment_Resistance(const Cross_Section* section, double h_w, double gamma_M0, double N_Ed,
                                      std::FILE* list, int depth);

// What the earlier sections of the method hand to the shear section.
struct Shear_Section_Input {
  const Cross_Section* S = nullptr;  // gross section after shear lag, with its values
  double fillet_top = 0.0;           // widths of fillets or welds at the web ends (0 for a stiffened web)
  double fillet_bottom = 0.0;
  double tau = 0.0;                  // tau_Ed = V_Ed over the web panels, N/mm²
  double b_f1 = 0.0;                 // flange widths for the flange contribution, mm
  double b_f2 = 0.0;
  double A_st_1 = 0.0;               // stiffener areas of the top and bottom flange, mm²
  double A_st_2 = 0.0;
};

// Sets model->U_v and model->U_pvi (model->U_p read as eta_1); sets *error
// when a resistance is 0 (U_v -1) or the interaction cannot be formed.
// V_bw_Rd, when given, receives the web's resistance V_bw,Rd (N) that the
// interactions use (0 when the shear section verified nothing).  Returns 0.
int Verify_Shear_Section(Buckling_Panel_Model* model, const Shear_Section_Input* input, std::FILE* list, int depth,
                         int* error, double* V_bw_Rd = nullptr);
