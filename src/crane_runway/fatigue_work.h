// The working copy of a fatigue position: everything the notch-point
// generation and the fatigue verification need of the position, its notch
// points with their categories and results, and one table of notch-point
// stresses per fatigue load combination.  Built afresh from the position for
// every notch-point generation and every verification run, owned by that
// run and released with it.  Lengths in mm, forces in N, moments in Nmm,
// stresses and detail categories in N/mm².
#pragma once

#include <vector>

#include "cross_sections/cross_section.h"
#include "position/crane_rail.h"
#include "position/fatigue_block.h"
#include "position/position_record.h"

// Most web stiffener positions of the work record.
inline constexpr int FATIGUE_STIFFENER_POSITIONS = 200;

// Size of a work point's table reference, the terminator included.
inline constexpr int WORK_REFERENCE_SIZE = 32;

// Layout of Fatigue_Work_Record::local_stresses: four blocks of
// MAX_NOTCH_POINTS entries, one per kind of local stress.
inline constexpr int LOCAL_VERTICAL = 0;                          // σ_oz from the wheel
inline constexpr int LOCAL_SHEAR = MAX_NOTCH_POINTS;              // τ_o from the wheel
inline constexpr int LOCAL_LONGITUDINAL = 2 * MAX_NOTCH_POINTS;   // bottom flange, longitudinal
inline constexpr int LOCAL_TRANSVERSE = 3 * MAX_NOTCH_POINTS;     // bottom flange, transverse
inline constexpr int LOCAL_STRESS_SLOTS = 4 * MAX_NOTCH_POINTS;

// Slots of Fatigue_Work_Record::governing.
inline constexpr int GOVERNING_X = 0;
inline constexpr int GOVERNING_Z = 1;
inline constexpr int GOVERNING_Y = 2;
inline constexpr int GOVERNING_TAU = 3;
inline constexpr int GOVERNING_INTERACTION = 4;
inline constexpr int GOVERNING_PRINCIPAL = 5;  // the range of the principal stress at the web ends of a
                                               // transverse stiffener (held in U_x), apart from U_x
inline constexpr int GOVERNING_SLOTS = 6;

// One notch point of the work record: where it lies, its detail categories
// at 2·10⁶ cycles and the results of its verification.
struct Fatigue_Work_Point {
  int flags = 0;                      // NOTCH_* bits (fatigue_block.h, notch_points.h)
  double y = 0.0;                     // from the web axis, mm
  double z = 0.0;                     // downwards from the girder's top face, mm
  double delta_sigma_x_C = 0.0;       // category, longitudinal normal stress
  double delta_sigma_y_C = 0.0;       // category, transverse normal stress in a flange (set by the
                                      // category assignment, never stored with the block)
  double delta_sigma_z_C = 0.0;       // category, vertical normal stress from wheel loads
  double delta_tau_C = 0.0;           // category, shear stress
  double spare = 0.0;
  double range_sigma_x = 0.0;         // stress ranges of the verification (range_sigma_x: at the web
                                      // ends of a transverse stiffener the principal stress's range)
  double range_sigma_z = 0.0;
  double range_sigma_y = 0.0;
  double range_tau = 0.0;
  double U_x = 0.0;                   // utilisations of the verification
  double U_z = 0.0;
  double U_y = 0.0;
  double U_tau = 0.0;
  double U_i = 0.0;                   // interaction
  double lambda_range_sigma_x = 0.0;  // λ times the range: the values "f" of the list
  double lambda_range_sigma_z = 0.0;
  double lambda_range_sigma_y = 0.0;
  double lambda_range_tau = 0.0;
  char table_reference[WORK_REFERENCE_SIZE] = {};  // EN 1993-1-9 table references, set by the assignment
  int kind = NOTCH_NONE;              // NOTCH_NONE .. NOTCH_CRANE_RUNWAY
  int failure = 0;                    // NOTCH_FAILURE_*: why the verification could not verify the
                                      // point (its utilisations are then UTILISATION_FAILED, -1, which
                                      // no larger utilisation may replace); set by the verification
  int table_components = 0;           // NOTCH_COMPONENT_* bits: the components the built-in table gives
                                      // a category (set by the category assignment)
  int missing_categories = 0;         // NOTCH_COMPONENT_* bits: components of table_components without
                                      // a category of their own (NOTCH_FAILURE_CATEGORY); set by the
                                      // verification
  int local_formula = 0;              // NOTCH_LOCAL_*: how the wheel's vertical stress range at the point
                                      // was formed, the formula its list line shows; set by the verification
  int verified_components = 0;        // NOTCH_COMPONENT_* bits: the components whose U the verification
                                      // computed (a category and a stress range that counts, or a U above
                                      // 0.001), however small that U; none for a failed point; set by the
                                      // verification
  int range_exceeded = 0;             // 1: a stress range of the point exceeds its limit (EN 1993-1-9
                                      // 8(1)), which fails the verification; set by the verification
  int flange_places = 0;              // NOTCH_FLANGE_PLACE_* bits: under a wheel on the bottom flange, the
                                      // places of EN 1993-6 Table 5.2 whose local stresses a point of that
                                      // flange took (one bit at a place, two where it lies between two and
                                      // took the value between them); set by the verification
};

// The places of a bottom flange at which EN 1993-6 Table 5.2 gives the
// local bending stresses of a wheel on it (Fatigue_Work_Point::
// flange_places), bits.
inline constexpr int NOTCH_FLANGE_PLACE_WEB = 0x1;    // (0) at the web junction
inline constexpr int NOTCH_FLANGE_PLACE_WHEEL = 0x2;  // (1) under the wheel
inline constexpr int NOTCH_FLANGE_PLACE_TIP = 0x4;    // (2) at the flange's tip

// The state of a work point's verification (NOTCH_VERIFIED ..,
// fatigue_block.h): failed when one of its utilisations is, verified when
// a component was computed (verified_components), otherwise not carried
// out.
int Work_Point_Verification(const Fatigue_Work_Point& point);

// How the vertical stress range of the wheel at a point was formed
// (Fatigue_Work_Point::local_formula).
inline constexpr int NOTCH_LOCAL_NONE = 0;
inline constexpr int NOTCH_LOCAL_WEB = 1;            // -σ_oz
inline constexpr int NOTCH_LOCAL_WEB_BENDING = 2;    // -σ_oz + |σ_T| on a face of the web
inline constexpr int NOTCH_LOCAL_RAIL_WELD = 3;      // the more loaded weld of a pair, N_w/(a_w·l)
inline constexpr int NOTCH_LOCAL_RAIL_WELD_ALONE = 4;  // the one weld of a staggered section, F/(a_w·l)

// Why a notch point could not be verified (Fatigue_Work_Point::failure).
inline constexpr int NOTCH_FAILURE_NONE = 0;
inline constexpr int NOTCH_FAILURE_NET_SECTION = 1;  // the top flange's net section b_fo·t_fo - 2·t_fo·d <= 0.001
                                                     // (d: Rail_Bolt_Hole_Width)
inline constexpr int NOTCH_FAILURE_LOAD_AREA = 2;    // the area under the wheel (t_w·s_w, a_w·s_s) <= 0.001
inline constexpr int NOTCH_FAILURE_FACTORS = 3;      // γ_Mf or λ <= 0.001 where a stress range counts
inline constexpr int NOTCH_FAILURE_CATEGORY = 4;     // an own category of 0 where the built-in table
                                                     // gives one (missing_categories)
inline constexpr int NOTCH_FAILURE_WELD_SECTION = 5;  // the sections of intermittent rail welds are
                                                       // shorter than max(30 mm, 6·a_w): they carry nothing
inline constexpr int NOTCH_FAILURE_RAIL_FOOT = 6;  // a staggered section's rail foot lifts off under the moment
                                                   // of the wheel and H (e = M/F > b_r/2): no weld holds it
inline constexpr int NOTCH_FAILURE_WELD_THROAT = 7;  // a flange-to-web weld point whose junction has no throat

// One fatigue load combination with the stresses it causes at the notch
// points (one slot per notch point, in point order; 0 where none is
// computed).
struct Fatigue_Combination {
  double N = 0.0;    // N
  double V_z = 0.0;  // N
  double M_y = 0.0;  // Nmm
  double V_y = 0.0;  // N
  double M_z = 0.0;  // Nmm
  double M_x = 0.0;  // Nmm
  double sigma[MAX_NOTCH_POINTS] = {};       // N/mm²
  double tau[MAX_NOTCH_POINTS] = {};         // N/mm²
  double equivalent[MAX_NOTCH_POINTS] = {};  // N/mm²
};

struct Fatigue_Work_Record {
  int has_crane_rail = 0;             // 1 crane-runway girder: the rail is copied
  Crane_Rail_Record crane_rail;       // the position's rail, initialised empty otherwise
  Cross_Section girder;               // copy of the girder's section
  double gamma_Mf = 0.0;              // from the fatigue block
  int web_stiffener_count = 0;        // longitudinal web stiffeners, 0 with the switch off
  Cross_Section web_stiffener;        // their section
  double web_stiffener_positions[FATIGUE_STIFFENER_POSITIONS] = {};  // [0] d_st,0 - t_fo from the top
                                      // flange's underside, then the spacing d_st per further stiffener
  double web_stiffener_extra = 0.0;   // the web group's extra value (weld throat a_s), mm
  int web_stiffener_side = 0;         // the web group's side (STIFFENERS_*)
  int has_transverse_stiffeners = 0;  // the position's transverse-stiffener switch
  Cross_Section transverse_stiffener; // their section
  double transverse_stiffener_data[3] = {};  // c_st, a_st,f (weld throat at the flanges), a (spacing), mm
  double transverse_stiffener_web_weld = 0.0;  // a_st,w, the weld throat of the stiffeners at the web, mm
  int wheel_on_bottom_flange = 0;     // 1: the wheel runs on the bottom flange
  double wheel_load = 0.0;            // F_z,Ed of the serviceability wheel load, N
  double wheel_eccentricity = 0.0;    // e_y, mm
  double lateral_load = 0.0;          // H_Ed of the serviceability wheel load, N
  double wheel_n = 0.0;               // distance n of the wheel contact from the flange edge, mm
  double effective_length = 0.0;      // the position's stiff bearing length s_s, mm
  double bottom_flange_stresses[6] = {};  // σ_ux at points 0..2, σ_uy at points 0..2, N/mm²
  double lambda_sigma = 0.0;          // damage equivalence factors from the fatigue block
  double lambda_tau = 0.0;
  double lambda_sigma_next = 0.0;
  double lambda_tau_next = 0.0;
  double local_stresses[LOCAL_STRESS_SLOTS] = {};  // per notch point, LOCAL_* blocks, N/mm²
  int combination_count = 0;          // entries of combinations
  int forces_on_unstiffened_section = 0;  // 1: the forces refer to the unstiffened section
  std::vector<Fatigue_Combination> combinations;  // the first load-combination list
  int point_count = 0;                // notch points in use, 0..50
  Fatigue_Work_Point points[MAX_NOTCH_POINTS];
  int mean_stress_effect = 0;         // copies of the block's switches
  int check_stress_ranges = 0;
  double max_component_utilisation = 0.0;  // largest U of any component at any point
  int governing[GOVERNING_SLOTS] = {-1, -1, -1, -1, -1, -1};  // point index of the largest U_x, U_z,
                                      // U_y, U_tau, U_i and principal-stress U; -1 none
  double gross_flange_area = 0.0;     // the top flange b_fo·t_fo where the rail's bolt holes take their
  double net_flange_area = 0.0;       // net section out of it, mm² (set by Calc_Notch_Detail_Stresses)
  const char* failure = nullptr;      // why the verification was not carried out, as its list line says
                                      // (static text, code page 850); none when it was
  int spare_flag = 0;
};

// Kind, flags, place, the three stored categories and the components of
// the built-in table of a notch point, from a block's point to a work point
// or back (the reference is not copied).
template <typename From, typename To>
void Copy_Notch_Point_Fields(const From& from, To& to) {
  to.kind = from.kind;
  to.flags = from.flags;
  to.y = from.y;
  to.z = from.z;
  to.delta_sigma_x_C = from.delta_sigma_x_C;
  to.delta_sigma_z_C = from.delta_sigma_z_C;
  to.delta_tau_C = from.delta_tau_C;
  to.table_components = from.table_components;
}

// Every field zero, the rail and the three sections initialised by their
// own initialisers, no combination, every point of kind NOTCH_NONE with an
// empty reference, the governing indices -1.  Nothing for none.
void Init_Fatigue_Work(Fatigue_Work_Record* work);

// Init_Fatigue_Work, then the copy of the position: the rail only for a
// crane-runway girder, the web stiffeners only with the longitudinal-
// stiffener switch (at most 200), the transverse stiffener only with its
// switch, the wheel data, the six bottom-flange stresses, the factors and
// switches of the fatigue block, the first load-combination list and the
// block's first point_count notch points (flags, y, z, the three categories,
// kind; no reference).  0; 1 when the combination table cannot be allocated
// or either record is missing (the work record then holds no combination).
// What needs no stresses (the notch points' categories) leaves the list out:
// the work record then holds no combination.
enum class Fatigue_Work_Combinations { copied, left_out };
int Build_Fatigue_Work(const Position_Record* position, Fatigue_Work_Record* work,
                       Fatigue_Work_Combinations combinations = Fatigue_Work_Combinations::copied);
