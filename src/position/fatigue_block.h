// The input and the overall result of the fatigue edition (EN 1993-1-9,
// EN 1993-6): how gamma_Mf is found, the damage equivalence factors, the
// notch-point options, up to 50 notch points with their detail categories,
// the two switches of the verification and the governing result.  The block
// of the position file follows the file's version.
#pragma once

#include <cstdio>

#include "shell/file_words.h"

struct Position_Record;

inline constexpr int MAX_NOTCH_POINTS = 50;
inline constexpr int NOTCH_REFERENCE_SIZE = 56;

// Kinds of a notch point (Notch_Point::kind), stored.
inline constexpr int NOTCH_NONE = -1;
inline constexpr int NOTCH_GIRDER = 0;
inline constexpr int NOTCH_TRANSVERSE_STIFFENER = 1;
inline constexpr int NOTCH_LONGITUDINAL_STIFFENER = 2;
inline constexpr int NOTCH_CRANE_RUNWAY = 3;

// Which side of the girder gets notch points (Fatigue_Block::point_side),
// stored.
inline constexpr int NOTCH_POINTS_BOTH_SIDES = 0;  // "beidseitig"
inline constexpr int NOTCH_POINTS_RIGHT_SIDE = 1;  // "rechtsseitig": the points with y <= 0
inline constexpr int NOTCH_POINTS_LEFT_SIDE = 2;   // "linksseitig": the points with y >= 0

// Bits of Notch_Point::flags, stored.
inline constexpr int NOTCH_WELD = 0x4;
inline constexpr int NOTCH_BOLT = 0x10;
inline constexpr int NOTCH_TOP_FLANGE = 0x20;
inline constexpr int NOTCH_BOTTOM_FLANGE = 0x40;
inline constexpr int NOTCH_WEB = 0x80;
inline constexpr int NOTCH_RAISED_SIGMA_Z = 0x200;

// The stress components of a notch point that have a detail category
// (Notch_Point::table_components), bits.
inline constexpr int NOTCH_COMPONENT_SIGMA_X = 0x1;  // Δσ_x,C
inline constexpr int NOTCH_COMPONENT_SIGMA_Z = 0x2;  // Δσ_z,C
inline constexpr int NOTCH_COMPONENT_TAU = 0x4;      // Δτ_C

// What the last verification did at a notch point (Notch_Point::verification):
// its utilisation means something only when the check was carried out, which
// its state tells, not a utilisation at or below 0.001.
inline constexpr int NOTCH_NOT_VERIFIED = 0;         // not carried out: switched off, no kind, no stress
                                                     // range that counts or no category for one
inline constexpr int NOTCH_VERIFIED = 1;             // carried out with a computed utilisation (also one
                                                     // below the list's three decimals)
inline constexpr int NOTCH_VERIFICATION_FAILED = 2;  // carried out and failed: its utilisation is -1

// Why a point of the side that "linksseitig" or "rechtsseitig" leaves out
// is verified all the same (Notch_Point::other_side_verified); not stored.
inline constexpr int NOTCH_OTHER_SIDE_LEFT_OUT = 0;       // its mirror point stands for it (or it is on
                                                          // the side kept)
inline constexpr int NOTCH_OTHER_SIDE_DIFFERING = 1;      // its ranges or utilisations differ from its
                                                          // mirror point's
inline constexpr int NOTCH_OTHER_SIDE_NOT_COMPARED = 2;   // the ranges could not be formed to compare
inline constexpr int NOTCH_OTHER_SIDE_WITHOUT_MIRROR = 3; // no mirror point of it is verified

struct Notch_Point {
  int active = 1;                  // 1 verified, 0 only shown
  double delta_sigma_x_C = 0.0;    // detail category, longitudinal normal stress, N/mm²
  double delta_sigma_z_C = 0.0;    // detail category, vertical normal stress from wheel loads, N/mm²
  double delta_tau_C = 0.0;        // detail category, shear stress, N/mm²
  double utilisation = 0.0;        // result of the last verification; not stored
  int verification = NOTCH_NOT_VERIFIED;  // NOTCH_VERIFIED ..: the state of that utilisation; not stored
  int kind = NOTCH_NONE;           // NOTCH_*
  int flags = 0;                   // NOTCH_* bits and further bits of the category assignment
  double y = 0.0;                  // horizontal coordinate from the web axis, mm
  double z = 0.0;                  // vertical coordinate downwards from the girder's top face, mm
  char table_reference[NOTCH_REFERENCE_SIZE] = {};  // EN 1993-1-9 table reference; not stored
  int table_components = 0;        // NOTCH_COMPONENT_* bits: the components the built-in table gives a
                                   // category, also with the user's own categories; set by the
                                   // generation, not stored
  int other_side_kind = -1;        // a point on the side that "linksseitig" or "rechtsseitig" leaves out
                                   // (its kind NOTCH_NONE): the kind it has, which the run takes where
                                   // its stress ranges differ from its mirror point's; NOTCH_NONE for
                                   // every other point; set by the generation, not stored
  int other_side_verified = NOTCH_OTHER_SIDE_LEFT_OUT;  // NOTCH_OTHER_SIDE_*: such a point the run verifies
                                   // all the same, and why; set by the generation, not stored
  int unverified_components = 0;   // NOTCH_COMPONENT_* bits: components with a category whose stress the
                                   // wheel gives the point but the run does not compute (the web's σ_z
                                   // above a bottom flange the wheel hangs on); set by the generation,
                                   // not stored

  bool operator==(const Notch_Point&) const = default;
};

// The kind a notch point is verified with, and so listed in the notch-case
// table and drawn in the sketches: its kind, or for a point of the side
// left out that the run verifies all the same (other_side_verified) the
// kind it has there; NOTCH_NONE for a point not verified for its kind
// (whether it is switched on is the caller's to ask).
int Notch_Point_Verified_Kind(const Notch_Point& point);

// Two points stand at one place when y and z differ by less than this and
// their flags are equal: a point generated anew takes the person's settings
// of the point at its place before.
inline constexpr double NOTCH_POSITION_TOLERANCE = 0.001;  // mm
bool Notch_Points_At_One_Place(const Notch_Point& a, const Notch_Point& b);

// The attachment length of a transverse stiffener in the direction of the
// stress where its welds end, l = t_s + 2·√2·a (the stiffener's thickness
// and the legs of its two welds there: a_st,f on a flange, a_st,w at its
// ends on the web), by which its points there take their category
// (EN 1993-1-9 Table 8.4 detail 7: 80 for l <= 50 mm, 71 for
// 50 < l <= 80 mm).
struct Stiffener_Attachment {
  double t_s = 0.0;  // the stiffener's thickness, mm
  double a = 0.0;    // the throat of its welds there, a_st,f or a_st,w, mm
  double l = 0.0;    // t_s + 2·√2·a, mm

  bool operator==(const Stiffener_Attachment&) const = default;
};

struct Fatigue_Block {
  int design_concept = 0;          // 0 damage tolerant, 1 safe life (EN 1993-1-9 Table 3.1)
  int consequence_class = 1;       // 0 low, 1 high consequence
  int gamma_Mf_standard = 1;       // 1: gamma_Mf from the national annex in force
  double gamma_Mf = 0.0;           // partial factor for fatigue strength
  int lambda_from_crane_class = 1; // 1: damage equivalence factors from the crane class
  double lambda_sigma = 0.0;       // damage equivalence factor, normal stresses
  double lambda_tau = 0.0;         // damage equivalence factor, shear stresses
  double lambda_sigma_next = 0.0;  // the same for the next higher crane class
  double lambda_tau_next = 0.0;
  int standard_notch_cases = 1;    // 1: detail categories from the built-in table
  int governing_points_only = 1;   // 1: only the governing points of each group are switched on
  int point_side = 0;              // 0 both sides, 1 right side (y <= 0), 2 left side (y >= 0): the other
                                   // side's points are verified only where their stress ranges differ
                                   // from their mirror points' (the run decides)
  int point_count = 0;             // notch points in use, 0..50
  Notch_Point points[MAX_NOTCH_POINTS];
  int mean_stress_effect = 0;      // mean-stress influence for unwelded details
  int check_stress_ranges = 1;     // compare the stress ranges with 1.5 f_y and 1.5 f_y/sqrt(3)
  double max_utilisation = 0.0;    // result: largest U over the points; below -0.001 failed; not stored
  int governing_point = -1;        // result: point (from 1) of max_utilisation, -1 none; not stored
  const char* failure = nullptr;   // result: why the run gave no utilisation, as the list names it without
                                   // a number (code page 850, static text); none when not given; not stored
  Stiffener_Attachment stiffener_attachment;  // result of the generation: the length the transverse
                                   // stiffeners' points on the flanges took their category by (their
                                   // flange welds a_st,f); zero without them; not stored
  Stiffener_Attachment web_end_attachment;  // the same for their weld ends on the web (their web welds
                                   // a_st,w); zero without them; not stored
  int points_of_run = 1;           // result: the points are those of the last run's input; 0 when that run
                                   // ended before it generated them (a file's points count as given); not
                                   // stored

  bool operator==(const Fatigue_Block&) const = default;
};

// The initial values (gamma_Mf from the annex in force for damage tolerant,
// high consequence; the annex is activated, "Deutschland" when none is).
void Init_Fatigue_Block(Fatigue_Block* block);

// gamma_Mf of EN 1993-1-9 Table 3.1 from the annex in force: concept 0
// damage tolerant, 1 safe life; consequence 0 low, 1 high.  Indices outside
// 0..1 are taken as the nearest.
double Get_Fatigue_Safety_Factor(int design_concept, int consequence);

// governing_point := -1, max_utilisation := 0, no failure, and every
// point's utilisation 0 and its verification NOTCH_NOT_VERIFIED: a run
// computes them anew, and one that ends before its verification has
// verified none.  The points are no longer those of the run's input
// (points_of_run 0) until the run generates them.
void Clear_Fatigue_Result(Position_Record* position);

// What the generation of the notch points derived for an input and the
// position file does not store -- each point's table reference, table
// components, unverified components and the run's choice of the side left
// out, and the transverse
// stiffeners' attachment lengths -- is
// forgotten: the input check does so before it can refuse, so that a check
// that ends before it generates the points of its input leaves none of
// another input's (the window then lists what a run of the file it saves
// lists).  Nothing for none.
void Forget_Notch_Point_Generation(Fatigue_Block* block);

// A run that gave no maximum: max_utilisation := UTILISATION_FAILED, and
// the reason (static text, code page 850) kept as failure unless the run
// has given one before (the first reason stays).
void Fail_Fatigue_Result(Position_Record* position, const char* reason);

// The fatigue block of the position file.  0, or 1 when a write fails or
// point_count lies outside 0..50.
int Write_Fatigue_Block(std::FILE* file, const Fatigue_Block* block);

// Init_Fatigue_Block, then the block of a position file of version
// `version` (the position reader asks for it from 9 on; versions up to 12 have no vertical category, which
// then equals the longitudinal one; up to 10 no switches, up to 16 only the
// first).  0; 1 for a negative version or one from 23 to 9998, a missing or
// damaged value, a point count outside 0..50 or a switch outside its values
// (concept, consequence and the on/off switches 0 or 1, side 0 to 2, a
// point's kind -1 to 3): the block is then unchanged.
// The words come from the file's reader (shell/file_words.h): the first
// word refused is kept there by its line, as written and with its reason.
int Read_Fatigue_Block(File_Words& file, Fatigue_Block* block, int version);
