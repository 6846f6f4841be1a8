// Fillet welds of the load introduction: the weld record, the joint of a
// weld with the two plates it joins, its design forces, partial factors and
// results, and the input check of a joint: the thickness of the joined
// plates, the throat limits of EN 1993-1-8 4.5.2 (with the rules of the
// German national annex when it is in force), the plates' materials and the
// effective and minimum lengths of 4.5.1.
//
// Every weld here is a fillet weld ("Kehlnaht") between two parts at 90°,
// verified as one side of a two-sided weld by the directional method
// (weld_verification.h).  Units: mm, N, N/mm²; forces per unit length in
// N/m (printed kN/m).
#pragma once

#include <cstdio>

#include "materials/plate_record.h"
#include "materials/safety_factors.h"

struct Weld_Record {
  double a = 0.0;       // throat thickness, mm
  double l_w = 0.0;     // weld length, mm; 0 when the forces are given per unit length
  double angle = 90.0;  // angle between the joined parts, degrees (half of it is the throat plane's angle)

  bool operator==(const Weld_Record&) const = default;
};

// Weld_Joint::load_mode.
inline constexpr int WELD_LOAD_ON_LENGTH = 0;  // N and V_perp act on the weld length (rail welds)
inline constexpr int WELD_LOAD_PER_LENGTH = 1; // the forces per unit length on the throat are given (rib welds)
inline constexpr int WELD_LOAD_ON_ONE_WELD = 2; // N and V_perp are this weld's own forces on its length

struct Weld_Joint {
  Weld_Record weld;
  Plate_Record plate_1;          // material and thickness t_1 of the first joined part
  Plate_Record plate_2;          // material and thickness t_2 of the second joined part
  int load_mode = WELD_LOAD_ON_LENGTH;
  double N = 0.0;                // modes 0, 2: normal force across the weld axis, N (its sign is printed only)
  double V_perp = 0.0;           // modes 0, 2: shear force across the weld axis in the joint's plane, N
  double F_sigma_perp = 0.0;     // force per unit length normal to the throat plane, N/m (mode 1 input, mode 0 result)
  double F_tau_perp = 0.0;       // shear per unit length in the throat plane across the weld axis, N/m
  double F_tau_parallel = 0.0;   // shear per unit length along the weld axis, N/m
  double sigma_perp = 0.0;       // stresses on the effective throat area, N/mm² (results)
  double tau_perp = 0.0;
  double tau_parallel = 0.0;
  const Partial_Safety_Factors* factors = nullptr;  // gamma_M2; owned by the caller, none: no strength
  double l_eff = 0.0;            // effective weld length, mm (set by the input check)
  double sigma_1_w_Ed = 0.0;     // (sigma_perp² + 3 (tau_perp² + tau_parallel²))^(1/2), N/mm²
  double sigma_2_w_Ed = 0.0;     // |sigma_perp|, N/mm²
  double f1w_d = 0.0;            // f_u / (beta_w gamma_M2), N/mm²
  double f2w_d = 0.0;            // 0.9 f_u / gamma_M2, N/mm²
  double U = 0.0;                // the larger utilisation of the two conditions; -1 after an error
  int length_rule = 1;           // 1: the minimum length of EN 1993-1-8 4.5.1(2) is noted by the input
                                 // check; 0: not (a rail weld, whose length is the wheel load's
                                 // spreading length, not the length of a weld)
  int throat_rules_listed = 1;   // 1: the input check lists the throat rules of EN 1993-1-8 4.5.2 that
                                 // fail; 0: it checks them without lines (the caller lists them once
                                 // for welds of one throat between the same plates)

  bool operator==(const Weld_Joint&) const = default;
};

// a = 4 mm, l_w = 0, angle 90°.  Nothing for no record.
void Init_Weld_Record(Weld_Record* weld);

// The weld a = 0, l_w = 0, angle 90°; both plates Init_Plate; load mode 0;
// forces, stresses, l_eff and results 0; no factors.  Nothing for no joint.
void Init_Weld_Joint(Weld_Joint* joint);

// The input check of a joint, first step of Verify_Weld_Joint:
// Check_Weld_Throat_Limits with t_1 and t_2 (its lines only with the
// joint's throat_rules_listed); Check_Plate on both plates
// (material and thickness, "Blech 1: ", "Blech 2: ", plate 2 also when
// plate 1 failed), which sets their strengths for their thicknesses; on an
// error 1 without l_eff.  Otherwise l_eff = Calc_Weld_Effective_Length (its
// line only when detailed) and, with the joint's length_rule, the
// minimum-length notices of Check_Weld_Min_Length, whose result does not
// count.  detailed: print
// depth 2 or more.  Lines only with a list, no message boxes.  Returns 0
// when the joint can be verified, else 1; 1 for no joint.
int Check_Weld_Joint_Input(Weld_Joint* joint, std::FILE* list, int detailed);

// The throat rules of EN 1993-1-8 4.5.2 for a weld between parts of t_1 and
// t_2 (a thickness up to 0.01 mm is not checked):
// 1. each plate at least 4 mm (0.001 below counts): otherwise the line
//    with "nicht ok !!" and the result 1; with "ok" when detailed;
// 2. no throat lines for a below 0.1 mm;
// 3. with the German annex (Get_NAD_DE_Switch), by t_max: from 30 mm a_min
//    = 5 mm (its failure is written with the red "!!" but is no error and
//    sets no note, and the 3 mm rule is then not written); from 3 mm a_min
//    = t_max^(1/2) - 0.5 ("EC 3-Bedingung !!" and EC3_1_8_Note_Flag when it
//    fails); and a_max = 0.7 t_min (DIN 18800 welding practice), written
//    when a > a_max + 0.1 or detailed, purple when a > a_max + 0.001;
// 4. a_min = 3 mm ("EC 3-Bedingung !!" and EC3_1_8_Note_Flag when it fails).
// A rule that holds is written with "ok" only when detailed.  An angle
// below 0.1° becomes 90°.  Returns 1 when a plate is too thin, else 0.
int Check_Weld_Throat_Limits(Weld_Record* weld, double t_1, double t_2, std::FILE* list, int detailed);

// EN 1993-1-8 4.5.2(2): a fillet weld's throat a of at least 3 mm (0.001 mm
// below counts), a recommendation.  A thinner throat sets EC3_1_8_Note_Flag
// and, with a list, writes "<label>Nahtdicke a = ... mm < a_min = 3 mm" with
// "EC 3-Bedingung !!"; a throat that holds is written with "ok" only when
// detailed.  label: names the weld, or none.
void Check_General_Min_Throat(double a, const char* label, std::FILE* list, int detailed);

// l_eff = l_w when l_w > 0.001 mm, else 0 (the full length counts, no end
// craters deducted); with a list and a length its line.
double Calc_Weld_Effective_Length(const Weld_Record* weld, std::FILE* list);

// EN 1993-1-8 4.5.1(2): the shortest effective length of a fillet weld of
// throat a, max(30 mm, 6 a).
double Weld_Min_Effective_Length(double a);

// EN 1993-1-8 4.5.1(2): a weld shorter than 30 mm or 6 a is not effective:
// each rule's line "statisch nicht wirksam" with the purple "!!" when it
// fails, with "ok" when detailed.  Nothing for l_eff below 0.001 mm.
// Returns 1 when a rule fails (strict comparisons), else 0.
int Check_Weld_Min_Length(double a, double l_eff, std::FILE* list, int detailed);
