// Checks that the stiffeners of a panel can act as the supports the
// buckling resistance assumes (EN 1993-1-5 9.1, 9.2.1, 9.3.1, 9.3.3) and
// that the web cannot buckle into the compression flange (section 8).
//
// Stresses in N/mm² with compression positive, lengths in mm, areas in mm²,
// second moments in mm⁴; the list shows cm², cm⁴, cm³, kN and kNm.  Unlike
// the other formula steps these checks write their verdict lines also at
// depth 0 when a list is given (without headings, formula texts and failure
// lines); with no list nothing is written and the same verdicts result.
#pragma once

#include <cstdio>

#include "cross_sections/cross_section.h"
#include "materials/plate_record.h"
#include "plate_buckling/stiffener_values.h"

// Strip rules of Check_Stiffener_Min_Stiffness.
inline constexpr int STRIP_EFFECTIVE = 0;     // 15 epsilon t on each side
inline constexpr int STRIP_HALF_WIDTHS = 1;   // half the adjacent widths (any value other than 0)

// Second moment I_sl (mm⁴) of n stiffeners with their plate strips, and the
// minimum stiffness criterion I_sl/I_pl >= 25 with I_pl = b t³/(12 (1 -
// nu²)) over the plate's full width b.  a_1, a_2: plate widths on either
// side of the stiffener (sub-panels of a longitudinal stiffener, panel
// lengths beside a transverse one).  Strip width b_sl = W + min(a_1/2,
// 15 eps t) + min(a_2/2, 15 eps t) (rule 0; W + 30 eps t when both widths
// are absent) or W + (a_1 + a_2)/2 (other rules); W is the stiffener's web
// spacing at height t, plus its web thickness in web-width mode 0 (not for
// the trapezoid).  A pair on both faces counts with both profiles
// (Plate_Stiffener).  A miss sets the stiffness-missed flag, whoever calls.
// As the condition of a longitudinal stiffener (use criterion: the shear
// and transverse-load coefficients, which take the stiffener into k_tau and
// k_F) a miss also asks for the not-ok marker even without a list (so a
// miss always raises the list's verdict-failure flag) and fails the run:
// it notes "Mindeststeifigkeit der Längssteife I_sl/I_pl = 9.3 < 25" as its
// reason (output/verdict_reasons.h).  Use second_moment (the transverse
// stiffener's edge support, which has a minimum of its own) only computes
// I_sl and sets the flag.  I_sl or I_pl absent: I_sl is returned unchecked
// and the flag is left alone.
enum class Stiffness_Check_Use { criterion, second_moment };
double Check_Stiffener_Min_Stiffness(const Plate_Record* plate, int n, const Plate_Stiffener& stiffener, double a_1,
                                     double a_2, int strip_rule, std::FILE* list, int depth,
                                     Stiffness_Check_Use use = Stiffness_Check_Use::criterion);

// The stiffness-missed flag: cleared by the methods at the start of each
// iteration step or pass, set by every missed minimum stiffness, read by
// Check_Longitudinal_Stiffeners.
void Clear_Stiffener_Stiffness_Flag();
int Get_Stiffener_Stiffness_Flag();

// Torsional buckling of an open stiffener (EN 1993-1-5 9.2.1(8)):
// I_T/I_p >= 5.3 f_y/E with E and f_y of the plate, in percent.  Returns
// TORSION_NO_VERDICT (E, I_p or I_T absent: only the purple line, whose
// text the caller gives, is written), TORSION_OK or TORSION_FAILED.  With a
// reason_name ("Quersteife") a failure is noted as the reason of the failed
// run, named so and with its relation, with or without a list; nullptr
// notes nothing beyond the list's failure line.
inline constexpr int TORSION_NO_VERDICT = -1;
inline constexpr int TORSION_OK = 0;
inline constexpr int TORSION_FAILED = 1;
int Check_Stiffener_Torsional_Buckling(const Cross_Section* stiffener, const Plate_Record* plate,
                                       const char* purple_text, const char* reason_name, std::FILE* list,
                                       int depth);

// Torsional buckling of the group's open stiffeners and the report of a
// missed minimum stiffness.  Returns 1 when torsional buckling is not
// excluded or the stiffness-missed flag is set, else 0; a closed stiffener
// (two webs) with the flag clear returns 0 silently.
int Check_Longitudinal_Stiffeners(const Cross_Section* stiffener, const Plate_Record* plate, std::FILE* list,
                                  int depth);

// Modes of Check_Flange_Induced_Buckling.
inline constexpr int FLANGE_INDUCED_WEB_BUCKLING = 0;  // plate = web, A = A_fc
inline constexpr int WEB_INDUCED_FLANGE_BUCKLING = 1;  // plate = flange, A = A_wc (box girders, biaxial)

// Flange-induced buckling (EN 1993-1-5 (8.1), (8.2)): h/t <= k E/f_y
// sqrt(A_p/A) / sqrt(1 + h E/(3 r f_y)) with A_p = h t of the plate, k 0.3,
// 0.4, 0.55 for class 1, 2, 3/4 of the plate (Classify_Plate_Record under
// sigma_1, sigma_2), r the flange's radius of curvature (0 straight).  Mode
// 1 applies the same limit with the roles of web and flange exchanged.
// Returns 1 when the check fails or the class cannot be found, else 0 (also
// for A absent).
int Check_Flange_Induced_Buckling(const Plate_Record* plate, int kind, double A, double sigma_1, double sigma_2,
                                  int no_raise, double gamma_M0, double r, int mode, std::FILE* list, int depth);

// The transverse stiffener at the end of a web panel: rigid support to
// EN 1993-1-5 9.2.1 (I_st >= sigma_m/E (b/pi)^4 (1 + w_0 300 u/b), I_st and
// e_max of the stiffener as it stands on the web, Get_Stiffener_Bending: a
// channel on its legs bends about z; a miss shows the second-order lines
// but stays a miss; a stiffener without a second moment shows none),
// torsional buckling of an open stiffener, the minimum second moment for
// the edge support (9.3.3) and, with rigid_end_post, the area of a rigid
// end post (9.3.1).
//   web      t, b = h_w, l = a_1 (panel length on one side), E, f_y
//   a_2      panel length on the other side; 0: the same as a_1
// Each requirement that fails is noted as a reason of the failed run
// (output/verdict_reasons.h), with or without a list: "Quersteife: " and
// its relation with the values as its line writes them (the rigid support
// with sigma_m, u and w_0, which its line also gives at depth 1).
// Returns 1 when a requirement fails, else 0; 0 with a purple line when b,
// a_1, gamma_M1, f_y or E is absent.
int Check_Transverse_Stiffeners(const Cross_Section* stiffener, const Plate_Record* web, double a_2, double sigma_1,
                                double sigma_2, double gamma_M1, int rigid_end_post, std::FILE* list, int depth);
