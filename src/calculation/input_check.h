// The input check of a position: brings the position into a consistent
// state for its edition (silent corrections) and refuses what the
// verifications cannot handle, with one list line per finding and, when
// asked and never in a batch run, one message box.  It also writes the
// informative lines that head the verification (effective load-introduction
// lengths, bearing pressure) and stores the stiff bearing length s_s that
// the load-introduction checks use.
#pragma once

#include <cstdio>
#include <string>

#include "materials/safety_factors.h"  // MIN_PARTIAL_FACTOR: the factors the edition divides by exceed it
#include "platform/cp850_text.h"
#include "position/position_record.h"

// Checks and normalises the position (calculation units: mm, N).  list:
// the output list or none (no lines); depth: the print depth 0 to 2;
// show_boxes: message boxes for the findings (never in a batch run),
// titled "Eingabefehler" and shown after the check, each only while its
// finding is new: a finding that the check with boxes before found as
// well (the same box) has had its box (the boxes standing are kept by the
// window's record of the open position), and one box the same as another
// of the same check is shown once.  A box names an input field as the
// window's page writes it (Page_Field_Naming below), a bound in the page's
// unit.  A distance of the wheels on the
// bottom flange that the person has not given since the wheel moved there
// at the window (Wheel_Distances_Awaited) is refused without a box; the
// box of the lever arm names the values of its list line.
// Returns 0 when the position can be computed, 1 otherwise; a failure of
// the girder's section values is passed on as the result after the
// remaining steps.  Every return leaves the web-width mode 1 and the rib
// inputs of the load introduction as they were entered.  Before anything
// else, every input magnitude that the edition uses is held against its
// bound (MAX_INPUT_* below; NaN counts as beyond), no dimension, weld
// throat (flange welds a_o, a_u, rail welds, stiffener welds) or spacing
// of the input, no count of stiffeners in use, no stiff bearing length the
// person gives, no own strength or dimension of the rail's bolts, no
// wheel's distance x_e from the girder end, no length of plate buckling
// that a sign would turn into another input (c, L_e, a_R) and no
// transverse stress of a stress combination, and no steel grade may be
// negative (each refused with a line naming its field; a cut-out c_st
// below 0 means none and stays), the vertical wheel or single loads it
// computes with must not be negative, and a factor the person gives that
// the verification multiplies by (the fatigue edition's damage-equivalence
// factors, a given alpha_cr) must lie above 0; nor may a flange width of
// the girder entered be missing (below 0.001 mm; kept as entered), nor
// the height of a flat-bar rail.  A library girder is named with its profile
// (its values read, which a negative one shows, are not the library's), and
// one whose profile the library lacks is refused by name, its name and
// dimensions kept; a library section the edition uses whose stored values
// are not its profile's in the library (Library_Differences: a kind of
// another family, a section not rolled, a dimension more than 0.001 mm
// off) is refused with a line per value naming both, and kept as read;
// one that agrees takes the library's values, as the window's profile
// panel does.  A field is named as its page names it (Page_Named_Dimension:
// a flat bar's thickness "t").  The bolts of a shear-resistant rail are
// refused unless of class 8.8 or 10.9 (own strengths: the class nearest to
// them, Reference_Strength_Class).  In the fatigue edition the notch
// points' table references of an earlier generation are forgotten first.
// Refused as well, each with its own line: a welded rail (means 1 to 3,
// load on the top flange) with a throat a_w of 0.1 mm or less,
// intermittent or staggered rail welds with a section length l_w of 0.001
// mm or less, a loaded flange of a welded girder neither through-welded
// nor given a throat above 0.1 mm, a negative detail category of a
// notch point in use, and a section that the section check refuses: the
// girder (before E11), the stiffeners in use and a crossing girder entered,
// each named by the dimension that is missing or out of proportion with
// the others (Find_Section_Input_Fault).  Every correction of an entered value that the
// edition computes with (the fastening of a flat bar, an A or an F rail,
// the welds of a floating rail, which is held by clamps,
// the width of a flat bar or special rail read below 30 mm, the loaded
// flange, the patch loading's place, a cut-out below its fillet
// or weld, the stiffener counts, a girder flange thickness below 0.001 mm that the
// section check takes from the other flange, a girder flange narrower than
// the web that it takes as wide as the web is thick, and the grade of a part
// whose material block the position's material replaced) is kept in the
// position's input_corrections and written as a purple note line "Eingabe
// geändert: ..." with the value used, the value entered and why, before
// the section values (on an early return after the findings); the rail's
// width raised, the cut-out raised, the stiffener counts cut, a missing
// flange thickness taken from the other flange, the flange width raised
// and the grade replaced have their box at the window as well, titled
// "Hinweis", with the note's text.  Before
// anything else the position's material becomes every part's
// (Derive_Part_Materials), a negative grade of the position kept for its
// refusal, so that a file read in batch and at the window is verified
// with one grade; a part's stored grade that is weaker than the
// position's or below 0 is refused naming the part (and both grades) and
// kept as read (Part_Material_Kept).  A correction made by an
// earlier silent check (reading the file, a page) keeps its note while the
// position holds the corrected value; presets of fields the edition does
// not use stay silent.  After the notes of the corrections: a rail
// floating on clamps (fatigue and load introduction) gets the note that its
// clamps and their bolts are not verified, and the combinations holding a
// force component that the verification does not take
// (Load_Components_Taken) are named with the components left out.
int Check_Position_Input(Position_Record* position, std::FILE* list, int depth, int show_boxes);

// Shows at once the boxes of the parts' stored grades that the check finds
// (a grade refused, titled as a refused value, naming the part and the
// grades; a grade replaced by the position's, titled "Hinweis"), each only
// while it is new, as the check with boxes shows them: the window shows
// them when it has read a position, before anything is computed, and the
// checks after it do not show them again while their finding stands.  The
// corrections in force stay as the last check left them.  Nothing for none
// and in a batch run.
void Show_Part_Grade_Boxes(Position_Record* position);

// Forgets the boxes the input check has shown: the next check with boxes
// shows every box of its findings (a position read anew, or imported).
void Forget_Shown_Input_Boxes();

// Whether a distance of the wheels on the bottom flange (n_y, a_R, mm) is
// given: one below 0.001 mm is none, and the check refuses it.  The pages
// mark such a field as still to be given.
bool Bottom_Flange_Wheel_Distance_Given(double distance);

// Registers Check_Position_Input as the check that the position file and
// the defaults of a new position run.
void Register_Position_Input_Check();

// How the window's pages write an input field of the position: its symbol
// with the index as the page shows them ("t_w", "a_st,f", "F_z,Ed (GZT)"),
// and the page's unit of it with the factor from the calculation unit.  A
// box of the check names a field so, its bound in the page's unit, that
// the person finds the field typed; the list keeps its own names.
struct Page_Field_Name {
  std::string symbol;          // empty: the check's own name
  const char* unit = nullptr;  // none: the unit of the check's line
  double to_page = 1.0;        // calculation unit -> page unit
};
// The naming of the window (registered from above; none: the check's own
// names).  field is the address of the input value within the position.
using Page_Field_Naming = Page_Field_Name (*)(const Position_Record& position, const void* field);
void Set_Page_Field_Naming(Page_Field_Naming naming);

// Bounds of the magnitudes of the input, chosen generously: a value beyond
// them belongs to no girder (a typing slip, a damaged or foreign file) and
// is refused, each with its own list line, before anything is computed
// with it.  A 12 m deep box girder of 150 mm plates under 200,000 kN stays
// well inside.
inline constexpr double MAX_INPUT_LENGTH = 100000.0;   // mm: 100 m, lengths, widths, depths, distances
inline constexpr double MAX_INPUT_THICKNESS = 1000.0;  // mm: 1 m, plate thicknesses, weld throats, radii
inline constexpr double MAX_INPUT_FORCE = 1.0e10;      // N: 10^7 kN, forces
inline constexpr double MAX_INPUT_MOMENT = 1.0e15;     // Nmm: 10^9 kNm, the largest force at the largest length
inline constexpr double MAX_INPUT_STRENGTH = 10000.0;  // N/mm²: yield and tensile strengths of own values
inline constexpr double MAX_INPUT_MODULUS = 1.0e7;     // N/mm²: modulus of elasticity of own values

// One kind of input magnitude: its bound in calculation units, and the unit
// and factor of the list line.  The input check holds each magnitude against
// the bound of its kind, and an input field of a page takes no value beyond
// the bound of the kind of what it shows.
struct Magnitude_Kind {
  double bound;
  const char* unit;
  double to_unit;  // calculation unit -> unit of the line
};
inline constexpr Magnitude_Kind LENGTH = {MAX_INPUT_LENGTH, "mm", 1.0};
inline constexpr Magnitude_Kind THICKNESS = {MAX_INPUT_THICKNESS, "mm", 1.0};
inline constexpr Magnitude_Kind FORCE = {MAX_INPUT_FORCE, "kN", 1.0e-3};
inline constexpr Magnitude_Kind MOMENT = {MAX_INPUT_MOMENT, "kNm", 1.0e-6};
inline constexpr Magnitude_Kind STRENGTH = {MAX_INPUT_STRENGTH, "N/mm²"_cp, 1.0};
inline constexpr Magnitude_Kind MODULUS = {MAX_INPUT_MODULUS, "N/mm²"_cp, 1.0};
// Stresses given as such (the stress combinations of a single plate), and
// areas (of a bolt given by its dimensions): the bounds of strengths and of
// a plate's area 1 m by 1 m.
inline constexpr Magnitude_Kind STRESS = {MAX_INPUT_STRENGTH, "N/mm²"_cp, 1.0};
inline constexpr Magnitude_Kind AREA = {MAX_INPUT_THICKNESS * MAX_INPUT_THICKNESS, "mm²"_cp, 1.0};

// The kind of a section's input dimension: the plate thicknesses, the
// fillet radius and the weld throats are thicknesses, the rest lengths.
inline const Magnitude_Kind& Section_Dimension_Kind(double Cross_Section::*dimension) {
  using S = Cross_Section;
  return dimension == &S::t_w || dimension == &S::t_fo || dimension == &S::t_fu || dimension == &S::r ||
                 dimension == &S::a_o || dimension == &S::a_u
             ? THICKNESS
             : LENGTH;
}
