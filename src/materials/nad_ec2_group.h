// The EN 1992 (concrete) parameter group of a national-annex set: EN 1992-1-1
// (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges), its "#EC2"
// section of an annex file and its part of the old annex list.  No
// verification of this program reads it: it is loaded with the annex, kept,
// written back and compared when an old position file is linked to an entry
// of the old annex list.
//
// The member initialisers are the defaults (Init_NAD_EC2_Group), the values
// EN 1992 recommends.  Clauses are those of EN 1992-1-1 unless stated.  A
// form switch holds 1 when its value is used alone, 2 when the value is a
// factor in the standard's formula.
#pragma once

#include <cstdio>

#include "shell/file_words.h"

inline constexpr int NAD_EC2_VERSION = 20;
inline constexpr int EC2_EXPOSURE_CLASSES = 12;  // "---", "X0", "XC1" ... "XS3"
inline constexpr int EC2_JOINT_ROUGHNESSES = 4;  // "verzahnt", "rau", "glatt", "sehr glatt"
inline constexpr int EC2_DESIGN_SITUATIONS = 4;  // persistent/transient, fatigue, seismic, accidental

// Form switches (field order of the group).
enum EC2_Form_Switch : int {
  EC2_SW_AS_MIN_BEAMS = 0,  // 9.2.1.1(1)
  EC2_SW_AS_MIN_COLUMNS,    // 9.5.2(2)
  EC2_SW_AS_VMIN_WALLS,     // 9.6.2(1)
  EC2_SW_K2,                // 5.5(4)
  EC2_SW_K4,                // 5.5(4)
  EC2_SW_NU_MIN,            // 6.2.2(1)
  EC2_SW_NU_V_T,            // 6.2.2(6), 6.3.2(4)
  EC2_SW_NU_L_MIN,          // 11.6.1(1)
  EC2_SW_NU_L,              // 11.6.1(2)
  EC2_SW_NU_1,              // 6.2.3(3)
  EC2_SW_NU_1L,             // 11.6.2(1)
  EC2_SW_RHO_W_MIN,         // 9.2.2(5)
  EC2_FORM_SWITCHES
};

struct NAD_EC2_Group {
  int header = 0;                // the set's NA_DE switch after loading; also stored in the section
  int version = NAD_EC2_VERSION; // section version; a reader stores the version it read
  double c_min_dur[EC2_EXPOSURE_CLASSES] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};  // 4.4.1.2(5), cm
  double delta_c_dur_gamma[EC2_EXPOSURE_CLASSES] = {};  // 4.4.1.2(6), cm
  double gamma_c[EC2_DESIGN_SITUATIONS] = {1.5, 1.5, 1.5, 1.2};      // 2.4.2.4(1)
  double gamma_s[EC2_DESIGN_SITUATIONS] = {1.15, 1.15, 1.15, 1.0};  // 2.4.2.4(1)
  double gamma_c_ser = 1.0;      // 2.4.2.4(2)
  double gamma_s_ser = 1.0;      // 2.4.2.4(2)
  double delta_c_dev = 1.0;      // 4.4.1.3(1)P, cm
  double delta_c_dur_st = 0;     // 4.4.1.2(7), cm
  double delta_c_dur_add = 0;    // 4.4.1.2(8), cm
  double alpha_cc = 1.0;         // 3.1.6(1)P
  double alpha_ct = 1.0;         // 3.1.6(2)P
  double alpha_cc_pl = 0.8;      // 12.3.1(1), plain concrete
  double alpha_ct_pl = 0.8;
  double alpha_lcc = 0.85;       // 11.3.5(1), lightweight concrete
  double alpha_lct = 0.85;       // 11.3.5(2)
  double gamma_cE = 1.2;         // 5.8.6(3)
  double as_min_beams = 0.26;    // 9.2.1.1(1), times f_ctm/f_yk b_t d
  double as_min_columns = 0.1;   // 9.5.2(2), times N_Ed/f_yd
  double as_vmin_walls = 0.002;  // 9.6.2(1), times A_c
  double as_min_beams_lower = 0.0013;   // 9.2.1.1(1), times b_t d
  double as_min_columns_lower = 0.002;  // 9.5.2(2), times A_c
  double k_redistribution[6] = {0.44, 1.25, 0.54, 1.25, 0.7, 0.8};  // 5.5(4) k_1 ... k_6
  double further_value = 0.7;    // stored and compared; no label
  double C_Rd_c = 0.18;          // 6.2.2(1), divided by gamma_c
  double nu_min_factor = 0.0525; // 6.2.2(1), nu_min = value/gamma_c k^3/2 f_ck^1/2
  double k_1_shear = 0.15;       // 6.2.2(1)
  double nu_V = 0.6;             // 6.2.2(6)
  double nu_T = 0.6;             // 6.3.2(4)
  double C_lRd_c = 0.15;         // 11.6.1(1)
  double nu_l_min_factor = 0.042;  // 11.6.1(1)
  double k_l1 = 0.15;            // 11.6.1(1)
  double nu_l_shear = 0.5;       // 11.6.1(2)
  double nu_l_torsion = 0.5;     // lightweight concrete, torsion
  double cot_theta_min = 1.0;    // 6.2.3(2)
  double cot_theta_max = 2.5;
  double nu_1 = 0.6;             // 6.2.3(3)
  double nu_1l = 0.5;            // 11.6.2(1)
  double alpha_cw = 1.0;         // 6.2.3(3)
  double k_flange = 0.4;         // 6.2.4(6)
  double joint_c[EC2_JOINT_ROUGHNESSES] = {0.5, 0.4, 0.2, 0.05};  // 6.2.5(1)
  double joint_mu[EC2_JOINT_ROUGHNESSES] = {0.9, 0.7, 0.6, 0.5};
  double joint_nu[EC2_JOINT_ROUGHNESSES] = {0.6, 0.6, 0.6, 0.6};
  double rho_w_min_factor = 0.08;  // 9.2.2(5), times f_ck^1/2/f_yk
  double cot_theta_f_tension = 1.0;      // 6.2.4(4)
  double cot_theta_f_compression = 1.2;  // 6.2.4(4)
  double k_p = 1.5;              // 12.6.3(2)
  double k_3_crack = 3.4;        // 7.3.4(3)
  double k_4_crack = 0.425;      // 7.3.4(3)
  double k_1_fatigue = 0.85;     // 6.8.7(1)
  double gamma_F_fat = 1.0;      // 6.8.4(1)
  double K_span[5] = {1.0, 1.3, 1.5, 1.2, 0.4};  // 7.4.2(2)
  double k_1_bar_spacing = 1.0;  // 8.2(2)
  double beta_1 = 0.15;          // 9.2.1.2(1)
  double beta_2 = 0.25;          // 9.2.1.4(1)
  double theta_0_denominator = 200;  // 5.2(6), theta_0 = 1/value
  double gamma_M_fi = 1.0;       // EN 1992-1-2 2.3(2)
  double lambda_c_factor = 0.5;  // EN 1992-1-2 3.3.3(1)
  double k_high_strength = 1.1;  // EN 1992-1-2 6.4.2.1(3)
  double k_m = 0.95;             // EN 1992-1-2 6.4.2.2(2)
  double lambda_lim_factor = 10.78;  // 5.8.3.1(1), lambda_lim = value/n^1/2
  double bridge_gamma_c[EC2_DESIGN_SITUATIONS] = {1.5, 1.5, 1.5, 1.2};      // EN 1992-2 2.4.2.4(1)
  double bridge_gamma_s[EC2_DESIGN_SITUATIONS] = {1.15, 1.15, 1.15, 1.0};
  double bridge_alpha_cc = 0.85;  // EN 1992-2 3.1.6(101)P
  double bridge_alpha_ct = 1.0;   // EN 1992-2 3.1.6(102)P
  double bridge_C_Rd_c = 0.18;    // EN 1992-2 6.2.2(101)
  double bridge_nu_min_factor = 0.0525;
  double bridge_k_1 = 0.15;
  double bridge_cot_theta_min = 1.0;  // EN 1992-2 6.2.3(2)
  double bridge_cot_theta_max = 2.5;
  double bridge_alpha_cw = 1.0;   // EN 1992-2 6.2.3(103)
  double bridge_nu_1 = 0.6;       // EN 1992-2 6.2.3(103)
  double bridge_k_1_fatigue = 0.85;  // EN 1992-2 6.8.7(101)
  double bridge_k_stress[5] = {0.6, 0.45, 0.8, 1.0, 0.65};  // EN 1992-2 7.2(102), 7.2(3)
  double bridge_as_min_columns = 0.1;          // EN 1992-2 9.5.2(2)
  double bridge_as_min_columns_lower = 0.002;
  double r_sup_pretensioned = 1.05;   // 5.10.9(1)P, pretensioning or unbonded tendons
  double r_inf_pretensioned = 0.9;
  double r_sup_post_tensioned = 1.1;  // 5.10.9(1)P, bonded post-tensioning
  double r_inf_post_tensioned = 0.9;
  int form_switch[EC2_FORM_SWITCHES] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  int lambda_c_switch = 1;        // EN 1992-1-2 3.3.3(1): 1 = lambda_c is the limit, else interpolation
  int steel_class_X = 0;          // EN 1992-1-2 3.2.3(5): 1 = class X (Table 3.2b), else class N
  int high_strength_class = 1;    // EN 1992-1-2 6.1(5), class of Table 6.1N
  int lambda_lim_switch = 2;      // 5.8.3.1(1)
  int bridge_form_switch[3] = {2, 2, 2};  // EN 1992-2 9.5.2(2), nu_min, nu_1
  double further_double[2] = {0, 0};      // stored and read; no label
  int further_int = 0;

  bool operator==(const NAD_EC2_Group&) const = default;
};

// Defaults as above.
void Init_NAD_EC2_Group(NAD_EC2_Group* group);

// Writes the section body, version 20 (see the .cpp for the layout).
void Write_NAD_EC2_Group(std::FILE* file, const NAD_EC2_Group* group);

// Defaults first, then the body by its version from the current file
// position (the same body in the annex file and in the old annex list).
// The version stands after the fourth item, so the items before it are read
// before it is known.  Reading ends at the line of the next part or the end
// of the file: what was read stays, the rest keeps its defaults.  Values an
// older version lacks or held in another form are filled in (see the .cpp).
// Any version above 20 is read like 20.  Returns 0 when the body was read
// as far as its version goes, 1 otherwise.  A damaged word (a word that is
// no number, a number that is not finite, "12abc", a negative version)
// refuses the group: 1, and the group is as it was before the call
// (nad_damage_guard.h).
int Read_NAD_EC2_Group(File_Words& file, NAD_EC2_Group* group);

// 0 equal, 1 different.  Groups of which either has a version below 1 are
// equal; otherwise header and switches must be equal and every value agree
// within 0.0001.
int Compare_NAD_EC2_Groups(const NAD_EC2_Group* a, const NAD_EC2_Group* b);
