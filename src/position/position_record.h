// The one position being edited: edition flags, safety factors, the girder's
// material and section, the crane rail, the stiffening, the blocks of the
// three editions, wheel and transverse loads, the two load-combination
// lists, the results of the last calculation and the online switch.  Fields
// in their fixed order; lengths in mm, forces in N, moments in Nmm whenever a
// calculation runs (some fields change to dialog units while pages are
// shown, as their comments say).
#pragma once

#include <string>

#include "cross_sections/cross_section.h"
#include "materials/fastener_record.h"
#include "materials/material_record.h"
#include "materials/plate_record.h"
#include "materials/safety_factors.h"
#include "output/print_settings.h"
#include "position/buckling_block.h"
#include "position/buckling_lk_result.h"
#include "position/crane_rail.h"
#include "position/fatigue_block.h"
#include "position/load_introduction_block.h"
#include "shell/position_file_text.h"

// The blank-padded field of a load combination's designation, which holds
// at most LOAD_COMBINATION_NAME_LENGTH characters (shell/position_file_text.h).
inline constexpr int LOAD_COMBINATION_NAME_SIZE = 48;

// One load combination: internal forces in N and Nmm.
struct Load_Combination {
  char designation[LOAD_COMBINATION_NAME_SIZE] = {};  // up to 40 characters, blank-padded
  double N = 0.0;     // normal force, N
  double V_z = 0.0;   // shear force along z, N
  double M_y = 0.0;   // bending moment about y, Nmm
  double V_y = 0.0;   // shear force along y, N
  double M_z = 0.0;   // bending moment about z, Nmm
  double M_x = 0.0;   // torsional moment, Nmm
};

// Arrangement of a longitudinal-stiffener group (Stiffener_Layout::side).
inline constexpr int STIFFENERS_ONE_SIDE_RIGHT = 0;
inline constexpr int STIFFENERS_ONE_SIDE_LEFT = 1;
inline constexpr int STIFFENERS_BOTH_SIDES = 2;

// The flange the wheel or single load acts on (Position_Record::load_flange),
// stored.
inline constexpr int LOAD_FLANGE_TOP = 0;
inline constexpr int LOAD_FLANGE_BOTTOM = 1;

// The distances of the wheels on the bottom flange that the person has not
// given since the wheel moved there at the window (Wheel_Distances_Awaited,
// position/open_position.h): n_y and a_R.
inline constexpr int WHEEL_AWAITS_N_Y = 1;
inline constexpr int WHEEL_AWAITS_A_R = 2;

// Places of the wheel on the bottom flange (Position_Record::wheel_position),
// stored: 0 to 3 (their names: crane_runway/wheel_load_effects.h).
inline constexpr int WHEEL_POSITION_COUNT = 4;

// Indices of the three groups in Position_Record::layouts.
inline constexpr int LAYOUT_WEB = 0;
inline constexpr int LAYOUT_TOP_FLANGE = 1;
inline constexpr int LAYOUT_BOTTOM_FLANGE = 2;

// One longitudinal-stiffener group of the position.
struct Stiffener_Layout {
  int count = 0;               // number of stiffeners (0 none)
  Cross_Section section;       // the stiffener's section (flat bar by default)
  double d_st0 = 0.0;          // distance of the first stiffener, mm
  double d_st = 0.0;           // distance between the stiffeners, mm
  double a_w = 0.0;            // weld throat of the stiffeners, stored, mm
  int side = STIFFENERS_ONE_SIDE_RIGHT;  // STIFFENERS_*
};

// End-plate data: initialised with both switches off, set by no page and not
// stored, so every check that looks at it finds it off.
struct End_Plate_Data {
  int enabled = 0;             // switch
  int kind = 1;
  Plate_Record end_plate;
  int value = 0;
  Fastener_Record bolts;
  double spacings[4] = {};     // bolt spacings, mm
  int triangular_ribs = 0;     // switch
  Plate_Record rib_plate;
  double length = 0.0;         // mm
};

// The entered values that the input check (Check_Position_Input) puts
// right to another value the edition computes with.  Each correction has
// its note line in the list; a position file stores the corrected value,
// not the correction.
enum class Input_Correction_Kind {
  none,
  rail_connection,         // Crane_Rail_Record::connection (RAIL_SHEAR_RESISTANT, RAIL_FLOATING)
  rail_means,              // Crane_Rail_Record::means (RAIL_BOLTED .. RAIL_STAGGERED_WELDS)
  rail_width,              // Crane_Rail_Record::b_r of a flat bar or special form, mm: raised to 30 mm
  load_flange,             // Position_Record::load_flange (LOAD_FLANGE_*)
  load_location,           // Load_Introduction_Block::location (LOAD_IN_SPAN ..)
  cut_out,                 // Position_Record::c_st, mm
  web_stiffener_count,     // Stiffener_Layout::count of LAYOUT_WEB
  top_stiffener_count,     // ... of LAYOUT_TOP_FLANGE
  bottom_stiffener_count,  // ... of LAYOUT_BOTTOM_FLANGE
  top_flange_thickness,    // Cross_Section::t_fo of the girder, mm: missing, the bottom flange's taken
  bottom_flange_thickness, // Cross_Section::t_fu of the girder, mm: missing, the top flange's taken
  top_flange_width,        // Cross_Section::b_fo of the girder, mm: narrower than the web, t_w taken
  bottom_flange_width,     // Cross_Section::b_fu of the girder, mm: the same
  // The material of a part, as its note names it (the grade's number, or
  // own strengths by their first yield strength): the position's material
  // taken (Derive_Part_Materials; the parts: position/part_materials.h).
  girder_material,                 // Position_Record::girder
  rail_material,                   // Position_Record::crane_rail
  web_stiffener_material,          // the section of LAYOUT_WEB
  top_stiffener_material,          // ... of LAYOUT_TOP_FLANGE
  bottom_stiffener_material,       // ... of LAYOUT_BOTTOM_FLANGE
  transverse_stiffener_material,   // Position_Record::transverse_stiffener
  crossing_girder_material,        // Load_Introduction_Block::crossing_girder
};
inline constexpr int INPUT_CORRECTION_CAPACITY = 20;  // one per kind besides none

// One correction in force: the position holds `used` where `entered` was
// entered.
struct Input_Correction {
  Input_Correction_Kind kind = Input_Correction_Kind::none;  // none: an empty slot
  double entered = 0.0;  // the value as entered (a switch as its number), calculation units
  double used = 0.0;     // the value the check put in its place
  // The window's correction that the file it saves holds corrected
  // (Read_Position_As_Saved): the value the window showed is the one saved.
  int saved = 0;
};

struct Position_Record {
  Partial_Safety_Factors safety_factors;  // 1: mode and gamma_M0 .. gamma_M,fi
  Material_Record material;               // 2: the girder's material, default of every other part
  int export_results = 0;                 // 3: plate buckling: also write the result text file
  int crane_girder = 0;                   // 4: 1 crane-runway girder, 0 bending girder with transverse load
  Crane_Rail_Record crane_rail;           // 5
  int direct_stress_input = 0;            // 6: plate buckling: panel given by plate and stresses
  Cross_Section girder;                   // 7
  int longitudinal_stiffeners = 0;        // 8: switch
  Stiffener_Layout layouts[3];            // 9: LAYOUT_WEB, LAYOUT_TOP_FLANGE, LAYOUT_BOTTOM_FLANGE
  int transverse_stiffeners = 0;          // 10: switch
  Cross_Section transverse_stiffener;     // 11: also the rib plate of the load introduction
                                          //     (h width, t_w thickness, b_fo length)
  double c_st = 0.0;                      // 12: cut-out of the transverse stiffener at the corner, mm
  double a_st_w = 0.0;                    // 13: weld throat of the transverse stiffener at the web, mm
  double a_st_f = 0.0;                    // 14: weld throat at the flanges, mm
  double a = 0.0;                         // 15: panel length (transverse stiffener spacing), mm (dialog: cm)
  int biaxial = 0;                        // 16: plate buckling: all six internal forces
  int load_introduction = 0;              // 17: edition 163 flag
  Load_Introduction_Block load_intro;     // 18
  int plate_buckling = 0;                 // 19: edition 160 flag
  Buckling_Block buckling;                // 20
  int fatigue = 0;                        // 21: edition 162 flag
  Fatigue_Block fatigue_block;            // 22
  int load_flange = LOAD_FLANGE_TOP;      // 23: LOAD_FLANGE_TOP, LOAD_FLANGE_BOTTOM
  double F_GZG = 0.0;                     // 24: wheel or single load, serviceability, N (dialog: kN)
  double H_GZG = 0.0;                     // 25: lateral horizontal load, serviceability, N (dialog: kN)
  double F_GZT = 0.0;                     // 26: wheel or single load, ultimate, N (dialog: kN)
  double H_GZT = 0.0;                     // 27: lateral horizontal load, ultimate, N (dialog: kN)
  double e_y = 0.0;                       // 28: eccentricity of the wheel load, mm
  double n_y = 0.0;                       // 29: distance of the wheels from the flange edge, mm
  double a_R = 0.0;                       // 30: distance of the wheel axles or two single loads, mm (dialog: cm)
  int wheel_position = 0;                 // 31: 0 girder end unsupported, 1 outside the end regions,
                                          //     2 near a buffer, 3 girder end supported
  int bottom_flange_reinforced = 0;       // 32
  double x_e = 0.0;                       // 33: distance of the wheel from the girder end, mm (dialog: cm)
  double s_s = 0.0;                       // 34: stiff bearing length, mm (stored by the input check)
  double local_stresses[6] = {};          // 35: sigma_ux,Ed at points 0..2, sigma_uy,Ed at 0..2, N/mm²; not stored
  End_Plate_Data end_plate;               // 36
  int first_count = 0;                    // 37: combinations in the first list
  int forces_at_unstiffened_centroid = 0; // 38: 1 the forces act at the unstiffened section's centroid
  Load_Combination* first_list = nullptr; // 39: owned by the record
  int second_count = 0;                   // 40: combinations in the second list (0 allowed)
  Load_Combination* second_list = nullptr;  // 41: owned by the record, or none
  Buckling_Lk_Result* first_results = nullptr;   // 42: one result per first-list combination
  Buckling_Lk_Result* second_results = nullptr;  // 43: one result per second-list combination
  double max_U = 0.0;                     // 44: maximum utilisation of the last calculation
  int governing_item = 0;                 // 45: governing combination or notch point
  int governing_combination = 0;          // 46: plate buckling: 1-based combination with unmet
                                          //     preconditions of highest U, -1 none, 0 not calculated
  int result_error = 0;                   // 47: the last calculation met an input error
  int verdict_passed = 0;                 // 1 when the last calculation's final result is "Nachweis erbracht"
                                          //   (a computed utilisation within the limit); not stored
  std::string failure_reason;             // why the last calculation failed where no utilisation above 1
                                          //   says so (list text, code page 850): the first reason beside
                                          //   its verdict; empty for a pass or a U above 1; not stored
  Print_Settings print_settings;          // 48
  int online_calculation = 0;             // 49: recompute after every change on a page
  Input_Correction input_corrections[INPUT_CORRECTION_CAPACITY];  // the input check's corrections in
                                          //   force, in the order made; filled and renewed by every
                                          //   check, emptied for a new or read position; not stored
};
