// The run of the load introduction over the load combinations of one limit
// state: each combination's stresses at one check point of the girder
// section (or, for the bottom flange of a crane-runway girder, at its
// three check points), superposed with the local stresses of the load by
// the local stress verification, with the utilisations stored per
// combination,
// the governing combination found, and the list written by the print
// detail level: every combination in full (1, 2), a table of all with one
// combination in detail (3), or the governing one alone (4).
#pragma once

#include <cstdio>

#include "crane_runway/load_intro_work.h"
#include "position/position_record.h"

// The combination lists of a position of edition 163.
inline constexpr int SERVICEABILITY_COMBINATIONS = 0;  // first list, results into U_ser
inline constexpr int ULTIMATE_COMBINATIONS = 1;        // second list, results into U_uls

// What one run is given.
struct Combination_Run_Input {
  std::FILE* list = nullptr;         // the output list, or none (compute only)
  int depth = 0;                     // print depth of the caller (0 verdicts, 1 short, 2 formulas)
  int printing = 0;                  // the caller prints: a list is given and depth is at least 1
  int limit_state = ULTIMATE_COMBINATIONS;  // *_COMBINATIONS: which list is run
  Stress_Point_Request check_point;  // part, location, y, z of the check point (answers are the run's)
  double t_T = 0.0;                  // mm, thickness of the torsion stress tau_t = |M_x| t_T/I_T
  int class_check = 0;               // 1: the section class of every combination is checked (elastic
                                     //    verification admissible up to class 3)
  Load_Introduction_Work* work = nullptr;  // F_z_Ed, sigma_Rd, tau_Rd, sigma_T_Ed, load_length,
                                           // flange_bending set, check_mode 0
  int bottom_flange = 0;             // 1: the wheel on the bottom flange of a crane-runway girder
                                     //    (work check_mode 1 capacity or 2 the three check points)
  const Cross_Section* section = nullptr;  // the girder with the values of the stiffened section
  int turned = 0;                    // 1: a bending girder loaded on its bottom flange, turned upside down
                                     //    for the run (Flip_Girder_Section): the top flange of the section
                                     //    is the bottom flange entered, and the lists name it so
  double y_s_unstiffened = 0.0;      // mm, centroid of the girder without its stiffeners
  double z_s_unstiffened = 0.0;      // mm
  int* error_flag = nullptr;         // the caller's error flag: set to 1 on an error, never cleared
  int governing = 0;                 // result: the governing combination, index + 1 (0 none)
};

// The combination that a run over count combinations lists in full, by
// the print settings: at detail level 3 after the table, the governing one
// (governing: its index + 1, 0 none) for a detailed-combination setting k
// of 1, combination -k for k below 0, none for 0; at level 4 the governing
// one alone; below level 3 none (every combination is listed in full).
// The 0-based index, or -1 for none and for a combination beyond the list.
int Get_Detailed_Combination(const Print_Settings& settings, int governing, int count);

// The mark after the line of the combination listed in full at level 3
// (" (maßgebend, detaillierte Ausgabe)" for k 1, " (detaillierte
// Ausgabe)" for k below 0) or level 4 (" (maßgebend)").  Nothing without a
// list.
void Write_Detailed_Combination_Mark(std::FILE* list, const Print_Settings& settings);

// The run state of a check of the load introduction: its list and depth
// (printing: a list and depth 1 or more), the limit state's list of
// combinations, its work record, its check section
// (Prepare_Check_Section) with the unstiffened centroid, and its error
// flag; the check point and the rest as initialised.
Combination_Run_Input Check_Run_Input(std::FILE* list, int depth, int limit_state, Load_Introduction_Work* work,
                                      const Cross_Section* section, double y_s_unstiffened, double z_s_unstiffened,
                                      int* error_flag);

// The girder section of a load-introduction check: a copy of the
// position's girder, checked as entered (Check_Entered_Cross_Section
// without list: the welds are verified with the throats entered, the
// section values are those of a throat raised to 3 mm), with the values of
// the section with its longitudinal stiffeners
// (Compute_Girder_Section_Values at the depth, section-values option of the
// print settings' extra information); *y_s_unstiffened and
// *z_s_unstiffened get the centroid without the stiffeners, from which the
// runs refer the moments to the stiffened section.
void Prepare_Check_Section(const Position_Record* position, Cross_Section* section, double* y_s_unstiffened,
                           double* z_s_unstiffened, int depth);

// The shift of the centroid of a check section (Prepare_Check_Section) by
// the longitudinal stiffeners: *dz_s = z_s,stiffened - z_s,unstiffened and
// *dy_s = y_s,unstiffened - y_s,stiffened, mm.  Returns true when the
// moments of the combinations are referred to the stiffened section by it:
// the position's forces act at the unstiffened centroid and the centroid
// moved by more than 0.001 mm.
bool Get_Moment_Shift(const Position_Record* position, const Cross_Section* section, double y_s_unstiffened,
                      double z_s_unstiffened, double* dz_s, double* dy_s);

// The lines of that shift (Write_Moment_Shift_Lines) when it applies and
// the print settings ask for the intermediate results.  Nothing without a
// list.
void Write_Check_Section_Moment_Shift(std::FILE* list, const Position_Record* position, const Cross_Section* section,
                                      double y_s_unstiffened, double z_s_unstiffened);

// Runs the combinations of the chosen list of the position.
//
// Each combination i: skipped without a trace when it is not the first of
// the pass, the list holds more than one and no force exceeds 0.001;
// listed ("Lk i: ..."); its moments referred to the stiffened section when
// the position's forces act at the unstiffened centroid and the centroid
// moved by more than 0.001 mm: M_y' = M_y - N dz_s, M_z' = M_z + N dy_s
// (only for |N| above 0.001); its torsion tau_t = |M_x|/W_T, W_T = I_T/t_T;
// listed but not verified when N, M_y', M_z', V_y and V_z are all below
// 0.001; with the class check, Check_Method_Section_Class under -N and
// -M_y' (compression positive, as it counts) and M_z' ("Querschnitt
// beulgefährdet" and the error flag when the class is too high); then the
// point stresses (Calc_Section_Point_Stress without M_x), sigma_x_Ed =
// sigma and tau_Ed = tau + tau_t with the sign of tau, and
// Verify_Local_Stresses; its U_max goes into U_uls (ultimate) or U_ser
// (serviceability) of the combination's result.  A combination whose point
// stresses cannot be computed (nor its torsion stress: M_x on a section
// without torsion constant) gets U = -1 and the calculation-error line, and
// sets the error flag.  The governing combination is the first with
// the largest U, or the first failed one (a failure stays governing).
//
// Passes by the print detail level L of the position: L below 3 one pass
// writing at the caller's depth; L 3 and 4 a silent pass (depth 1) first;
// with a list then at L 3 the table of every verified combination and the
// detailed combination (the governing one with a detailed-combination
// setting k above 0, combination -k for k below 0, none for 0) at depth 1,
// at L 4 the governing combination alone.  The detailed pass stores
// nothing.
//
// The bottom flange of a crane-runway girder (bottom_flange 1, class check
// off) differs: every combination that is not skipped is verified (none is
// "listed, not verified"); a printing pass indents the verification by
// 0.3 cm under the combination's lines and opens it with a line end.  The
// capacity (check_mode 1, EN 1993-6 6.7) takes no shear: V_z, V_y and M_x
// are set to 0 ("Schubspannung nicht relevant" at depth 2 with the
// intermediate results when one of them counted), except in the table of
// level 3, which keeps the shear forces and adds tau_t.  The three check
// points (check_mode 2) keep V_z and V_y; each point is a pair on the
// flange's lower face, z = h, at y = ±t_w/2 (0, web face), ±(b_fu/2 - n)
// (1, wheel contact) and ±b_fu/2 (2, flange tip): both points of each
// pair are verified with the local stresses (silently, Verify_Local_
// Stresses), and the point of the larger utilisation governs (a failure
// governs; of equal ones that at +y): sigma_x_Ed_at = its sigma,
// tau_Ed_at = its tau + tau_t with the sign of tau, y_at = its y, which the
// list names ("(2) y = -160.0 mm (links):").  t_T is then t_fu.
//
// Returns U_m, the maximum over the verified combinations (-1 when one
// failed, 0 when none was verified).
double Run_Load_Combination_Checks(Position_Record* position, Combination_Run_Input* input);
