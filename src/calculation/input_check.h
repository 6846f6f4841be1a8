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

#include "calculation/input_findings.h"  // the naming of the window's fields, the boxes shown
#include "materials/safety_factors.h"  // MIN_PARTIAL_FACTOR: the factors the edition divides by exceed it
#include "platform/cp850_text.h"
#include "position/position_record.h"

// Checks and normalises the position (calculation units: mm, N).  list:
// the output list or none (no lines); depth: the print depth 0 to 2;
// show_boxes: message boxes for the findings at the window (never in a
// batch run).  Returns 0 when the position can be computed, 1 otherwise.
//
// In this order:
// 1. The corrections that the check before made are taken as those in
//    force; each step makes its corrections again or finds them made, so
//    that a note stays while the position holds the value corrected.
// 2. The input as a whole: the notch points forget the table references of
//    an earlier generation; the position's material becomes every part's
//    (a part's grade below 0 or weaker than the position's is refused and
//    kept as read); the rail's derived values follow its input; every
//    magnitude the edition uses lies within its bound (MAX_INPUT_* below)
//    and no dimension, throat, spacing, count or grade is negative; the
//    wheel or single loads act downwards; the factors the person gives that
//    the verification multiplies by lie above 0; no flange width of the
//    girder entered is missing.  A finding here ends the check.
// 3. The edition's presets (silent for fields the edition does not use),
//    the girder's family, and the crane rail against the girder (the rail's
//    fastening for its form, its welds and bolts, the wheel on the bottom
//    flange) or the loaded flange of a bending girder.
// 4. The sections: the library profiles (a stored value that is not the
//    library's is refused), the stiffener counts, the flange thickness and
//    width taken, and the section check of the girder, the stiffeners and
//    a crossing girder entered, each refused by the dimension it lacks.
// 5. The longitudinal stiffeners and the wheel's lever arm on the bottom
//    flange; then the edition's own: the transverse stiffener and its
//    cut-out, the flange welds under the load, the notch points and their
//    categories, the place of the load introduction, and the transverse
//    stiffeners that an eccentric wheel needs.  A finding of steps 3 to 5
//    ends the check after its step (a missing distance of the wheels on
//    the bottom flange after the wheel's lever arm).
// 6. The partial factors the edition divides by, each above 0.001 and at
//    most MAX_PARTIAL_FACTOR (10: a larger one makes the resistances
//    vanish, so that their checks could not be made); then the notes of the corrections ("Eingabe
//    geändert: ...", written after the findings on every return as well),
//    of a floating rail's clamps and of the force components left out, the
//    girder's section values (a failure of them is the result after the
//    remaining steps), and the stiff bearing length s_s with the
//    informative lines of the load introduction.
// 7. The boxes of the findings: a refused value titled "Eingabefehler", a
//    correction "Hinweis", each shown only while its finding is new (the
//    findings unit keeps the boxes standing); a distance of the wheels on
//    the bottom flange still awaited at the window has none
//    (Wheel_Distances_Awaited).
//
// Each finding is one list line; a box names a field as the window's page
// writes it (Set_Page_Field_Naming), a bound in the page's unit.  Every
// return leaves the web-width mode 1 and the rib inputs of the load
// introduction as they were entered.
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

// Whether a distance of the wheels on the bottom flange (n_y, a_R, mm) is
// given: one below 0.001 mm is none, and the check refuses it.  The pages
// mark such a field as still to be given.
bool Bottom_Flange_Wheel_Distance_Given(double distance);

// The reason the loads tab gives below its column of plate-buckling
// utilisations for the position's last run (failure_reason, as the pages
// show it): where combinations of the first list hold force components the
// verification leaves out (each such component fails the run), one text
// naming every one of them (Components_Left_Out_Summary), the group of
// combination first_number (from 1: the governing one, which the column's
// button details) first, the others in the list's order; the run's reason
// before it where that is none of their list lines.  The run's reason alone
// where no combination leaves a component out, outside plate buckling and
// with the stress combinations of a plate; empty for a run without one.
std::string Loads_Tab_Failure_Reason(const Position_Record& p, int first_number);

// Registers Check_Position_Input as the check that the position file and
// the defaults of a new position run.
void Register_Position_Input_Check();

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
// the bound of its kind; a page's number field keeps any finite value typed,
// and the check refuses one beyond the bound with a box naming the field.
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
