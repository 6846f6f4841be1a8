// The working records of one load-introduction check (edition 163): what
// the local stress verification of a wheel or concentrated load needs for
// one load on one flange, and the request for the stresses at one point of
// the girder section under one load combination.
//
// Both live in local storage of the function that runs the checks, for one
// run of the load introduction; nothing here is stored in the position
// file.  Units N, mm, N/mm².
//
// Calling order: Init_Load_Introduction_Work once per load; copy the girder
// kind, the section, the flange switch and the position's values into it;
// then per check set F_z_Ed, the strengths and check_mode, and per load
// combination the stress fields, and call Verify_Local_Stresses
// (local_stresses.h), which clears every result field on entry and writes
// them.  A Stress_Point_Request is initialised before each series of
// points; part, location, y and z are set per point and the request is
// handed to Calc_Section_Point_Stress (point_stresses.h), which answers in
// the same record.
#pragma once

#include "cross_sections/cross_section.h"
#include "cross_sections/stiffened_section.h"

// Load on the top flange: the modes of Load_Introduction_Work::check_mode.
inline constexpr int LOCAL_CHECK_WITH_COMBINATION = 0;  // combination stresses with the local ones superposed
inline constexpr int LOCAL_CHECK_LOAD_ALONE = 1;        // the local stresses of the load by themselves
// Load on the bottom flange.
inline constexpr int LOCAL_CHECK_FLANGE_CAPACITY = 1;   // load-bearing capacity (ultimate limit state)
inline constexpr int LOCAL_CHECK_FLANGE_POINTS = 2;     // stresses at the three check points (serviceability)

// The bottom-flange check points: 0 at the web junction, 1 at the wheel
// contact, 2 at the flange tip.
inline constexpr int FLANGE_CHECK_POINTS = 3;

struct Load_Introduction_Work {
  int crane_girder = 1;          // 1 crane-runway girder (local shear 0.2 sigma_oz), 0 bending girder
  Cross_Section section;         // the girder with the derived values of the stiffened section;
                                 // a bending girder loaded below: the section turned upside down
  int on_bottom_flange = 0;      // 0 load on the top flange, 1 on the bottom flange; else nothing is verified
  double F_z_Ed = 0.0;           // N, the load as a magnitude (after ribs: the web's share)
  double sigma_x_Ed = 0.0;       // N/mm², normal stress of the combination at the check point
  double sigma_Rd = 0.0;         // N/mm², f_y/gamma_M0 (ultimate) or f_y/gamma_M,ser (serviceability)
  int check_mode = LOCAL_CHECK_LOAD_ALONE;  // LOCAL_CHECK_*
  double load_length = 0.0;      // mm, s_w at the web root; s_s' in flange bending
  double bearing_length = 0.0;   // mm, s_s: the length along the girder over which the load acts on the
                                 //   flange's outer face; in flange bending its spread s_s + 2 t_f through
                                 //   the flange carries the cantilever's moment
  double tau_Ed = 0.0;           // N/mm², shear stress of the combination at the check point, torsion included
  double tau_Rd = 0.0;           // N/mm², f_y/(sqrt 3 gamma) with the gamma of sigma_Rd
  double n = 0.0;                // mm, distance of the wheel from the free edge of the bottom flange
  double l_eff = 0.0;            // mm, effective length of the wheel load on the bottom flange
  double sigma_x_Ed_at[FLANGE_CHECK_POINTS] = {};  // N/mm², combination's normal stress at points 0..2
  double tau_Ed_at[FLANGE_CHECK_POINTS] = {};      // N/mm², combination's shear stress there, torsion included
  double y_at[FLANGE_CHECK_POINTS] = {};           // mm, from the web's axis: the point of each pair (+-y on
                                                   //   the underside) whose stresses the record holds; 0 unnamed
  double sigma_ux_Ed[FLANGE_CHECK_POINTS] = {};    // N/mm², local longitudinal bending stress of the flange
  double sigma_uy_Ed[FLANGE_CHECK_POINTS] = {};    // N/mm², local transverse bending stress of the flange
  double sigma_T_Ed = 0.0;       // N/mm², web bending stress from the eccentric wheel load (of two wheels
                                 //   in one panel: both at the point of the local check, wheel_pair.h)
  // Two wheels a_R apart (wheel_pair.h), each check taking the larger of one
  // wheel's value and the pair's:
  double pressure_factor = 1.0;        // the largest pressure of both, times one wheel's (1: one wheel's,
                                       //   also where the second adds nothing): tau_oxz, and sigma_oz of a
                                       //   combination whose comparison stress it makes the larger
  double local_pressure_factor = 1.0;  // both wheels' pressure at the point of the local check, times one
                                       //   wheel's; sigma_T_Ed is then both wheels' there too
  int local_pair = 0;                  // 1: the local check's value is the pair's (the two factors above
                                       //   and sigma_T_Ed at its point), 0: one wheel's (factor 1)
  double wheel_pair_a_R = 0.0;         // mm, the pair's a_R, named beside each check that takes the pair;
                                       //   0 for one wheel
  int flange_bending = 0;        // 1: the top flange as a cantilever at the fillet instead of the web
  double U_local_normal = 0.0;   // result: local normal stress
  double U_local_shear = 0.0;    // result: local shear stress
  double U_normal = 0.0;         // result: normal stress of the combination
  double U_shear = 0.0;          // result: shear stress, global and local together
  double U_comparison = 0.0;     // result: equivalent stress
  double U_at[FLANGE_CHECK_POINTS] = {};  // result: bottom-flange check points 0..2
  double U_max = 0.0;            // result: the largest of the above; -1 when the check failed
};

// One point of the girder section whose stresses are wanted, and the answer.
struct Stress_Point_Request {
  int part = -1;         // part of the girder section; 0 the girder itself
  int location = 0;      // the plate: STRESS_POINT_WEB, _TOP_FLANGE or _BOTTOM_FLANGE
  double y = 0.0;        // mm, horizontal, from the web centre line
  double z = 0.0;        // mm, downwards from the top edge of the section
  double sigma = 0.0;    // answer: normal stress, N/mm²
  double tau = 0.0;      // answer: shear stress, N/mm²
  double sigma_v = 0.0;  // answer: equivalent stress, N/mm²
};

// crane_girder 1, an empty section (Init_Cross_Section), check_mode 1 and
// every other field, results included, 0.  Returns 0 (1 for none).
int Init_Load_Introduction_Work(Load_Introduction_Work* work);

// part -1, location 0, y = z = 0; the answers stay as they are.  Returns
// the request.
Stress_Point_Request* Init_Stress_Point(Stress_Point_Request* request);
