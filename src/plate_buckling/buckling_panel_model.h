// The buckling panel model: the record that both EN 1993-1-5 methods (the
// effective cross-section method and the reduced stress method) work on for
// one ultimate-limit-state combination, with the records the formula steps
// exchange with the methods, the plausibility check that both methods run
// first, and the services that turn the model into section values.
//
// The per-combination driver builds the model on its stack from the
// position and the combination, calls the chosen method and copies the
// results into the combination's result; the model lives for that one call.
//
// Units: lengths mm, forces N, moments Nmm, stresses N/mm²; compression is
// positive (the driver changes the signs of N and M of the combination).
#pragma once

#include <cstdio>

#include "cross_sections/cross_section.h"
#include "cross_sections/stiffened_section.h"
#include "materials/plate_record.h"

// Stiffeners of a group and sub-panels of a plate.
inline constexpr int BUCKLING_STIFFENER_CAPACITY = 200;
inline constexpr int BUCKLING_SUB_PANEL_CAPACITY = BUCKLING_STIFFENER_CAPACITY + 1;

// Groups and plates of the model.
inline constexpr int BUCKLING_GROUP_COUNT = 3;
inline constexpr int BUCKLING_WEB = 0;            // the web
inline constexpr int BUCKLING_TOP_FLANGE = 1;     // the top flange (box girder only)
inline constexpr int BUCKLING_BOTTOM_FLANGE = 2;  // the bottom flange (box girder only)

// Locations of the check (Buckling_Panel_Model::location).
inline constexpr int BUCKLING_IN_SPAN = 0;           // "Nachweis im Trägerfeld"
inline constexpr int BUCKLING_AT_SUPPORT = 1;        // at an intermediate support
inline constexpr int BUCKLING_AT_GIRDER_END = 2;     // at the girder end (with c)

// Sources of the critical stresses (coefficient_source).
inline constexpr int COEFFICIENTS_BY_FORMULAS = 0;   // formulas of EN 1993-1-5
inline constexpr int COEFFICIENTS_BY_EIGENVALUES = 1; // the eigenvalue tool
inline constexpr int COEFFICIENTS_GIVEN = 2;         // alpha_cr given by the user

// Critical load factors of the sub-panels of one group from the eigenvalue
// tool (0 when not computed).
struct Sub_Panel_Alpha_Cr {
  double value[BUCKLING_SUB_PANEL_CAPACITY] = {};
};

// One group of longitudinal stiffeners of a plate.  The start edge of the
// web is the underside of the top flange; that of a flange of a box girder
// the inner face of the web at the flange edge the input measures from.
struct Buckling_Stiffener_Group {
  int count = 0;                    // stiffeners n, 0 to 200
  Cross_Section stiffener;          // the section of every stiffener of the group
  double positions[BUCKLING_STIFFENER_CAPACITY] = {};  // mm: [0] from the start edge to the first
                                    // stiffener's centre line, [i] spacing to stiffener i - 1
  int side = 0;                     // side code of the layout (STIFFENER_SIDE_*), passed on unchanged
  int sub_panel_numbers[BUCKLING_SUB_PANEL_CAPACITY] = {};  // number of sub-panel i (1 to n + 1),
                                    // printed in "Einzelfeld %d"
  Sub_Panel_Alpha_Cr sub_panel_alpha_cr;  // per sub-panel, from the eigenvalue tool
  double foot = 0.0;                // effective section of closed stiffeners: the ineffective fraction of
                                    // the plate between each one's webs (Scale_Effective_Stiffeners); 0 whole
};

// Ineffective zones of one plate, written by the effective cross-section
// method; all zero before.
struct Plate_Hole_Arrays {
  double width[BUCKLING_SUB_PANEL_CAPACITY] = {};   // mm: b_c - b_c,eff of sub-panel i, 0 when fully effective
  double centre[BUCKLING_SUB_PANEL_CAPACITY] = {};  // mm: centre of the zone; web from the top of the
                                    // girder, flange from the outer face of the web
  double A_st_eff[BUCKLING_SUB_PANEL_CAPACITY] = {};  // mm²: effective area of stiffener i (stiffened plates)
};

struct Buckling_Panel_Model {
  Cross_Section girder;             // the girder section of the position
  double a = 0.0;                   // panel length (distance of the transverse stiffeners), mm
  int bearing_stiffener = 0;        // 0 none, 1 rigid, 2 deformable end post
  double L_e = 0.0;                 // effective span for shear lag, mm; 0: no shear lag
  int location = BUCKLING_IN_SPAN;  // BUCKLING_IN_SPAN, _AT_SUPPORT, _AT_GIRDER_END
  double c = 0.0;                   // distance of the load from the free girder end (location 2), mm
  double N_Ed = 0.0;                // axial force, compression positive, N
  double M_Ed = 0.0;                // major-axis moment, positive compresses the bottom fibre, Nmm
  double V_Ed = 0.0;                // |V_z|; with biaxial loading V_z with its sign, N
  double M_z_Ed = 0.0;              // minor-axis moment with changed sign (biaxial only), Nmm
  double V_y_Ed = 0.0;              // V_y with its sign (biaxial only), N
  double M_x_Ed = 0.0;              // torsional moment (biaxial only), Nmm
  int forces_on_gross_section = 0;  // 1: N_Ed acts in the centroid of the unstiffened girder
  int biaxial = 0;                  // 1: biaxial loading (reduced stress method only)
  double gamma_M0 = 0.0;            // partial factors of the position
  double gamma_M1 = 0.0;
  Buckling_Stiffener_Group groups[BUCKLING_GROUP_COUNT];  // web, top flange, bottom flange
  int transverse_stiffener_present = 0;  // 1 when the position has a transverse stiffener
  Cross_Section transverse_stiffener;    // its section
  int max_iterations = 0;           // 10, or 0 with the option "keine Iteration"
  int stability_check = 0;          // 1: EC 3-1-1 6.3 check: gamma_M1 for N_Rd, M_Rd and no class-3 raise
  int separate_A_W = 0;             // 1: A_eff from compression, W_eff from bending alone
  int coefficient_source = COEFFICIENTS_BY_FORMULAS;  // COEFFICIENTS_*
  int combined = 0;                 // 1: the eigenvalue tool computes alpha_cr under combined loading
  int orthotropic[BUCKLING_GROUP_COUNT] = {};  // per group: the orthotropic option (3+ stiffeners: the
                                              // equivalent orthotropic plate a case also below A.1's scope)
  double alpha_cr[BUCKLING_GROUP_COUNT] = {};  // per group: given or computed critical load factor
  int suppress_local_buckling = 0;  // 1: the tool excludes buckling between stiffeners
  int load_on_bottom_flange = 0;    // 0 the transverse load acts on the top flange, 1 on the bottom
  double F_z_Ed = 0.0;              // transverse (patch) load, N
  double s_s = 0.0;                 // stiff bearing length, mm
  double a_R = 0.0;                 // distance of two single loads (0: one load), mm; after
                                    // Check_Buckling_Panel_Model the pair's stiff bearing length
                                    // max(a_R, s_s), or 0 where there is no pair
  int stress_combination = 0;       // 1: a given stress combination instead of forces
  double sigma_o = 0.0;             // its stresses, N/mm²
  double sigma_u = 0.0;
  double tau = 0.0;
  double sigma_z = 0.0;
  double U_p = 0.0;                 // eta_1 under N and M
  double U_v = 0.0;                 // eta_3 with V_b,Rd
  double U_pvi = 0.0;               // interaction of shear, bending and axial force
  double U_f = 0.0;                 // eta_2 of the transverse load
  double U_pfi = 0.0;               // interaction of transverse load and bending
  double U_vfi = 0.0;               // interaction of transverse load and shear
  double U = 0.0;                   // governing utilisation; below -0.001: failed calculation
  int preconditions_not_met = 0;    // 1 when a precondition check failed
  char failed_check[120] = {};      // the check whose U above 1 governs, named with its plate (and point)
                                    //   as the final result names it (plate_buckling/failed_check.h; list
                                    //   text); empty where U does not exceed 1
  char failed_point[200] = {};      // that check with the values of its point and U, as the list writes it
                                    //   beside the method's verdict and the pages beside the maximum
  char failed_precondition[120] = {};  // the first precondition found not met, named with its plate;
                                    //   empty while all are met (text fields, so that the record stays one
                                    //   block to clear)
  Plate_Hole_Arrays plate_holes[BUCKLING_GROUP_COUNT];  // web, top flange, bottom flange
  int no_precondition_check = 0;    // 1: option "Voraussetzungen nicht überprüfen"
  int class_4_only = 0;             // 1: buckling only for class 4 (or with shear or transverse stress); a
                                    //   lower class is held against the unreduced gross section
  double flange_radius = 0.0;       // curvature radius of the compression flange, mm (0: straight)
};

struct Plate_Column_Sigma_Cr_P;

// One plate, sub-panel or stiffener column passed to the effective-width
// steps.
struct Panel_Plate_Input {
  const Plate_Record* plate = nullptr;  // material and t; b, l = a (unstiffened) or b = a, l = width
  int internal = 0;                 // 1 internal element, 0 outstand
  double sigma_1 = 0.0;             // stress at the start edge, N/mm²
  double sigma_2 = 0.0;             // stress at the end edge, N/mm²
  int column_like = 0;              // 1: column-like behaviour is examined (a/b < 0.999)
  int stability_check = 0;          // copied from the model
  double gamma_M0 = 0.0;
  double gamma_M1 = 0.0;
  int coefficient_source = COEFFICIENTS_BY_FORMULAS;  // sub-panels: 1 for the tool, else 0
  double alpha_cr = 0.0;            // critical load factor (0: not given)
  int suppress_local_buckling = 0;  // handed on to the eigenvalue tool
  double b_e1 = 0.0;                // result: effective part next to the more compressed edge, mm
  double b_t_eff = 0.0;             // result: width of the tension zone, mm
  double b = 0.0;                   // width of the sub-panel or plate, mm
  double b_left = 0.0;              // gross widths of the plate parts beside a stiffener, mm
  double b_right = 0.0;
  double b_parts_eff = 0.0;         // sum of the effective parts next to the stiffener, mm
  double sigma_sl = 0.0;            // stress at the stiffener's centre line, N/mm²
  Buckling_Stiffener_Group group;   // copy of the plate's group (count 0 for a single sub-panel)
  int no_precondition_check = 0;    // copied from the model
  int orthotropic = 0;              // copied from the model's group flag
  int not_met = 0;                  // result: closed stiffener's local buckling or rotation capacity
  const char* not_met_check = nullptr;  // result: which of them was not met first, as the final result
                                    //   names it ("lokales Beulen der Längssteifen"); none while met
  // What a stiffened plate hands to the column of one of its compression
  // stiffeners, its strut's strip and the plate's sigma_cr,p
  // (effective_widths.h); none: the column's own.
  const Plate_Column_Sigma_Cr_P* plate_stress = nullptr;
};

// Input of the transverse-load resistance (EN 1993-1-5 section 6).
struct Transverse_Load_Input {
  int location = 0;                 // 0, 1, 2: load types a, b, c
  const Plate_Record* web = nullptr;  // girder material with f_yw of the web's own thickness, t = t_w, b = h_w, l = a
  double b_f = 0.0;                 // loaded flange width, mm
  double t_f = 0.0;                 // loaded flange thickness, mm
  double f_yf = 0.0;                // yield strength of the loaded flange by its own thickness, N/mm²; 0: f_yw
  double s_s = 0.0;                 // stiff bearing length, mm
  double c = 0.0;                   // mm
  double a_R = 0.0;                 // distance of the two single loads of a double load, 0: none, mm
  double F_z_Ed = 0.0;              // one load, N
  double gamma_M1 = 0.0;
  const Buckling_Stiffener_Group* groups = nullptr;  // the model's web group or none
  double b_1 = 0.0;                 // depth of the sub-panel next to the loaded flange, mm
  double b_2 = 0.0;                 // depth of the next sub-panel, mm
  double alpha_cr = 0.0;
  double l_eff = 0.0;               // loaded length at the web edge (eigenvalue tool), mm
  int coefficient_source = COEFFICIENTS_BY_FORMULAS;
};

// The plate of a group (BUCKLING_WEB, _TOP_FLANGE, _BOTTOM_FLANGE) that its
// stiffener positions run over: the web h - t_fo - t_fu between the flanges
// (t_fu of Bottom_Flange_Thickness), a box flange b_f - 2 t_w between the
// outer faces of the webs; with its thickness.  mm.
struct Buckling_Group_Plate {
  double width = 0.0;
  double t = 0.0;
};
Buckling_Group_Plate Get_Group_Plate(const Cross_Section& girder, int group);

// The thickness of a girder's bottom flange, mm: a channel's and a Z
// section's two legs are alike and given once (the section check clears
// b_fu and t_fu for them), so their bottom leg is t_fo thick; any other
// kind has its t_fu.  Wherever the web's bottom edge, its depth h_w or the
// bottom leg is formed, this is the thickness to take.
double Bottom_Flange_Thickness(const Cross_Section& girder);

// Girder, stiffener and transverse-stiffener sections empty
// (Init_Cross_Section), every count, flag, force, option, result and array
// 0.  Returns 0.
int Init_Buckling_Panel_Model(Buckling_Panel_Model* model);

// Column-like behaviour (EN 1993-1-5 4.5.4) is examined for a panel whose
// aspect ratio a/b lies below this; from it on the panel is taken as
// plate-like alone.
inline constexpr double COLUMN_LIKE_RATIO_BELOW = 0.999;
// The list line that it is not, with a, b and a/b against the ratio they
// reach, each with the digits that show the relation true and a ratio
// below 1 below it ("a/b = 999.5/1000.0 = 0.9995 ≥ 0.999"; it once read
// "= 1.00 > 1").  Nothing
// without a list.
void Write_Column_Like_Skipped(std::FILE* list, double a, double b);

// Every field 0, references none.  Returns the record.
Transverse_Load_Input* Clear_Transverse_Load_Input(Transverse_Load_Input* record);

// Copies count, stiffener section, positions, side code, sub-panel numbers
// and sub-panel alpha_cr.  A source count outside 0 .. 200 is a broken
// record: nothing is copied and 1 is returned; 0 otherwise.
int Copy_Stiffener_Group(const Buckling_Stiffener_Group* source, Buckling_Stiffener_Group* destination);

// Plausibility check of the model that both methods run first:
//  1. the girder section ("Trägerprofil: "), each used stiffener section
//     ("Steifen: ") and the transverse stiffener when present
//     ("Quersteifen: ") are checked, so that each gets its section values
//     from its dimensions; a stiffener section that fails its check,
//     longitudinal stiffener kinds other than flat, angle, T, half I, C, U
//     and trapezoid, and a group count outside 0 .. 200, give "interner
//     Datenfehler";
//  2. the number of stiffeners is limited to d = floor(95/c) (box girder
//     92/c), c the most points one stiffener adds to the section model (flat
//     2, angle 3, T 4, closed 5); a running count over the groups (web
//     stiffeners of a box girder count twice) cuts the group where it
//     reaches d, with the message box "Max. Anzahl Steifen > d: Wird
//     angepasst!" when show_messages is set;
//  3. stiffeners outside the plate (edge distance - w/2 below 0.001) or
//     overlapping (spacing below w) are errors, w the stiffener's width on
//     the plate in web width mode 1 whatever mode is set; stiffeners that
//     touch (spacing w) are computed;
//  4. a transverse load on a girder with two webs (kinds 8 and 16) cannot
//     be verified: the red line "Querlastbeulen: Träger mit zwei Stegen
//     können nicht berechnet werden" notes the failure of the run as its
//     reason (Write_Red_Alarm_Line), and the other checks go on without the
//     load; s_s above a is shortened to a, with its line.  a_R is a second
//     load only where Is_Transverse_Load_Pair says so (else a_R := 0, one
//     load).  Two loads whose bearing lengths overlap (s_s above a_R) are
//     always a pair on Transverse_Load_Pair_Length = s_s: a_R becomes s_s,
//     with its line.  Two loads apart (a_R at least s_s) are dropped as a
//     pair, each with its line, where a_R exceeds a or h_w (each load is
//     then verified alone).
// Returns 0 when the model can be computed, 1 otherwise.  The list may be
// none; show_messages is 1 except in batch mode.
int Check_Buckling_Panel_Model(Buckling_Panel_Model* model, std::FILE* list, int show_messages);

// Points one stiffener of the kind adds to the section model: flat bar 2,
// angle 3, T and half I 4, channel, U and trapezoid 5; 0 for a kind that
// cannot be a longitudinal stiffener.
int Stiffener_Model_Points(int kind);

// Steps 2 to 4 of Check_Buckling_Panel_Model, for sections already
// checked: the stiffener kinds and counts, the limit of stiffeners, their
// positions and the corrections of the transverse load.  Returns 0 when the
// layout can be computed, 1 otherwise.
int Check_Panel_Stiffener_Layout(Buckling_Panel_Model* model, std::FILE* list, int show_messages);

// The girder of the model with its stiffener groups and the first two hole
// arrays (widths, centres) of each plate as a Stiffened_Section; computes
// its values into section and prints them (Print_Section_Values, with
// extra_info as its print-plastic switch).  0 ok, otherwise not computable.
int Print_Stiffened_Section_Values(const Buckling_Panel_Model* model, Cross_Section* section, std::FILE* list,
                                   int depth, int extra_info);

// Section values of the section with the three stiffener groups and, when
// holes are given, the ineffective zones of the three plates cut out
// (Calc_Section_Values without mirror and stress points).  Writes no list
// line.  0 ok, otherwise the error code of Calc_Section_Values.
int Calc_Effective_Section_Values(Cross_Section* section, const Buckling_Stiffener_Group groups[BUCKLING_GROUP_COUNT],
                                  const Plate_Hole_Arrays* holes);

struct Sketch_Record;
// The three groups (count, stiffener, positions, side code, sub-panel
// numbers) and, when given, the hole widths and centres into the sketch
// record.
void Fill_Sketch_Groups(Sketch_Record* sketch, const Buckling_Stiffener_Group groups[BUCKLING_GROUP_COUNT],
                        const Plate_Hole_Arrays* holes);
