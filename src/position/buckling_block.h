// The plate-buckling options of a position of edition 160 (EN 1993-1-5):
// verification method, where the panel lies, bearing stiffener, shear lag,
// source of the critical stresses, transverse loading, the four stress
// combinations of a single panel, and the result of the last run.  The
// record lives in the position (Position_Record::buckling); its block in the
// position file follows the file's version and has no version of its own.
#pragma once

#include <cstdio>
#include <string>

#include "shell/file_words.h"

#include "position/file_version.h"

struct Position_Record;

// Values of Buckling_Block::method, stored in the position file.
inline constexpr int BUCKLING_METHOD_EFFECTIVE_AREA = 1;   // effective cross-section method
inline constexpr int BUCKLING_METHOD_REDUCED_STRESS = 2;   // reduced stress method

// Values of Buckling_Block::location, stored.
inline constexpr int PANEL_IN_SPAN = 0;
inline constexpr int PANEL_AT_INTERMEDIATE_SUPPORT = 1;
inline constexpr int PANEL_AT_GIRDER_END = 2;

// Values of Buckling_Block::bearing_stiffener, stored.
inline constexpr int BEARING_STIFFENER_NONE = 0;
inline constexpr int BEARING_STIFFENER_RIGID = 1;
inline constexpr int BEARING_STIFFENER_DEFORMABLE = 2;

// Values of Buckling_Block::coefficient_source, stored.
inline constexpr int CRITICAL_STRESS_FORMULAS = 0;   // formulas of EN 1993-1-5
inline constexpr int CRITICAL_STRESS_TOOL = 1;       // eigenvalue tool
inline constexpr int CRITICAL_STRESS_GIVEN = 2;      // alpha_cr given by the user

// Indices of the stress components in Buckling_Block::combination_stresses.
inline constexpr int STRESS_SIGMA_X_TOP = 0;
inline constexpr int STRESS_SIGMA_X_BOTTOM = 1;
inline constexpr int STRESS_TAU = 2;
inline constexpr int STRESS_SIGMA_Z = 3;

struct Buckling_Block {
  double shear_lag_length = 0.0;         // effective span L_e for shear lag, mm
  int location = PANEL_IN_SPAN;          // PANEL_*
  double edge_distance_c = 0.0;          // distance c of the panel from the free edge (location 2), mm
  int bearing_stiffener = BEARING_STIFFENER_NONE;  // BEARING_STIFFENER_*
  int method = BUCKLING_METHOD_EFFECTIVE_AREA;     // BUCKLING_METHOD_*
  int no_iteration = 0;                  // effective-area method: no redistribution iteration
  int member_stability_check = 1;        // effective-area method: stability check to EN 1993-1-1 6.3
  int separate_effective_properties = 0; // A_eff from compression alone, W_eff from bending alone (4.3(3), (4))
  int shear_lag = 0;                     // take shear lag into account with shear_lag_length
  int coefficient_source = CRITICAL_STRESS_FORMULAS;  // CRITICAL_STRESS_*
  int combined_loading = 1;              // eigenvalue tool: one factor for all stress components together
  int orthotropic_plate = 0;             // formulas: equivalent orthotropic plate with 3 or more stiffeners
  int suppress_local_buckling = 1;       // eigenvalue tool: no local buckling of the sub-panels
  double alpha_cr[3] = {0.0, 0.0, 0.0};  // given alpha_cr: web (or the plate), top flange, bottom flange
  int stress_combinations = 0;           // single panel, reduced stress method: verify the four combinations
  double combination_stresses[4][4] = {};  // [STRESS_*][combination 0..3], N/mm², compression positive
  int transverse_load = 0;               // verify patch loading (EN 1993-1-5 section 6)
  int skip_precondition_check = 0;       // do not check the method's preconditions
  int class4_only = 0;                   // verify only a class 4 section
  double flange_radius = 0.0;            // radius of a curved compression flange, mm; 0 straight
  double max_utilisation = 0.0;          // result: largest U of the run; below -0.001 failed; not stored
  int preconditions_not_met = 0;         // result: bits of unmet preconditions, ORed; not stored
  std::string failed_check;              // result: the check whose U above 1 governs the combination of
                                         //   max_utilisation, named with its plate as the final result names
                                         //   it after the combination (list text); empty otherwise; not stored
  std::string failed_point;              // result: that check with the values of its point, as its list names
                                         //   it beside the method's verdict (list text); not stored
  double failing_utilisation = 0.0;      // result: largest U of the combinations that fail whatever their U
                                         //   reads (Combination_Fails_Beside_U); not stored
  std::string failed_precondition;       // result: the first precondition not met of the combination of
                                         //   failing_utilisation, named with its plate (list text); empty
                                         //   where it meets them; not stored

  bool operator==(const Buckling_Block&) const = default;
};

// Every field to its default (the member initialisers above).  Nothing for
// none.
void Init_Buckling_Block(Buckling_Block* block);

// max_utilisation, failing_utilisation and preconditions_not_met of the
// position's block := 0, no failed check, point or precondition.
// The calculation driver calls it once before a plate-buckling run.
void Clear_Buckling_Result(Position_Record* position);

// Writes the block (the last line ends without a line break: the next block
// continues on it).  0, or 1 as soon as a write fails or without stream or
// block.
int Write_Buckling_Block(std::FILE* file, const Buckling_Block* block);

// Reads the block of a position file of version `version` into
// position->buckling.  Files up to version 8 carry the panel length a here,
// files up to version 5 also the three longitudinal-stiffener groups with
// their sections, the longitudinal-stiffener switch and the transverse
// stiffener with its section: those go into the position.  Versions above
// 9998 read as 22.  Legacy rules after a complete read: up to version 9 the
// local buckling of sub-panels is suppressed; up to version 10 the eigenvalue
// tool is no longer offered to the effective-area method (source 0, with a
// notice once per read, none in batch mode); up to version 21 the bearing
// stiffener follows the location (span: rigid, girder end: none).
// Returns 0; 1 for a negative version or a version from 23 to 9998, a
// missing or damaged value, a switch outside its values (method 1 or 2,
// location and bearing stiffener 0 to 2, source 0 to 2, the other switches
// 0 or 1; after the legacy rules) or a failed section block: then neither
// the block nor the position fields have changed.
// The words come from the file's reader (shell/file_words.h): the first
// word refused is kept there by its line, as written and with its reason.
int Read_Buckling_Block(File_Words& file, Position_Record* position, int version);

// 1 when a plate-buckling position is a single panel verified under its
// stress combinations (direct stress input, the reduced stress method and
// the stress-combination switch), else 0; 0 for none.
int Uses_Stress_Combinations(const Position_Record* position);

// Whether a plate-buckling position (force mode) has a transverse load
// F_z,Ed entered that its run does not take, the block's transverse-load
// switch being off: such a load is neither drawn nor given a length or a
// stress, and the parameter block says once that it is not verified.  False
// for none, for the stress combinations and for the fatigue and
// load-introduction editions, which take F_z,Ed for their own checks.
bool Buckling_Transverse_Load_Left_Out(const Position_Record* position);

// Two single loads of plate buckling a_R apart (mm), as the person enters
// them: a second load stands beside the first where a_R exceeds
// TRANSVERSE_LOAD_PAIR_MIN_A_R; a_R of 0 (the default) and any distance up
// to that bound is one load.  The echo of the input, the panel model's
// check, both methods, the eigenvalue tool and the window ask this one
// predicate.
inline constexpr double TRANSVERSE_LOAD_PAIR_MIN_A_R = 0.001;  // mm
bool Is_Transverse_Load_Pair(double a_R);

// The stiff bearing length a pair of loads a_R apart, each on s_s (mm),
// bears on: max(a_R, s_s) (two loads whose bearing lengths overlap never
// bear on less than one of them).
double Transverse_Load_Pair_Length(double a_R, double s_s);

// The "Parameter" section of the input protocol.  Nothing without a list or
// for a position that is not of edition 160.
void Print_Buckling_Parameters(const Position_Record* position, std::FILE* list);
