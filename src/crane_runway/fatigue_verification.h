// Fatigue verification of a crane-runway girder's notch points to
// EN 1993-1-9 and EN 1993-6 section 9: the entries that the input check, the
// input protocol and the calculation driver call.
#pragma once

#include <cstdio>

#include "position/position_record.h"

// Rebuilds the notch points of the fatigue block from the girder (double-T
// sections only; other girders keep the count with every point of kind
// NOTCH_NONE), its transverse stiffeners, its longitudinal web stiffeners
// and, on a crane-runway girder, the rail or the wheel on the bottom flange
// (the flange's upper face under the wheel and its underside below every
// upper-face point that takes the flange's local bending: under the wheel,
// at the tips and, rolled, below the web's fillet), at most
// MAX_NOTCH_POINTS (a group beyond them is cut), with their categories and
// references (Assign_Notch_Categories, notch_points.h) and, with transverse
// stiffeners, their attachment length (stiffener_attachment).  A new point
// at the place and with the flags of a previous one (within 0.001 mm) keeps
// its on/off state and, with the built-in categories off, its categories;
// with "maßgebende Kerbpunkte" only the governing points of each group are
// on; with one side chosen the other side's points get kind NOTCH_NONE,
// their kind kept as other_side_kind for the run.  The points are then
// those of the run's input (points_of_run 1).  0; 1 when the work record
// cannot be built (the points then have no categories, and points_of_run
// is 0).  The input check sets γ_Mf first.
int Generate_Notch_Points(Position_Record* position);

// The "Parameter" section of the input protocol for the fatigue edition:
// the heading, the damage equivalence factors (brought up to date,
// Set_Damage_Equivalence_Factors), an empty line and the notch-case table.
// Nothing without a list or outside the fatigue edition.  Depth and the
// extra-information switch change nothing.
void Print_Fatigue_Parameters(Position_Record* position, std::FILE* list, int depth, int extra_info);

// The γ_Mf line of the partial-factor chapter: with γ_Mf from the annex the
// assessment concept and the consequence class first.  Nothing without a
// list.
void Print_Fatigue_Safety_Factor(const Fatigue_Block* block, std::FILE* list);

// The notch-case table (Print_Notch_Case_Table); nothing without a list.
void Print_Notch_Cases(const Fatigue_Block* block, std::FILE* list);

// The fatigue verification of the position's notch points over the
// combinations of the first list (Verify_Notch_Points,
// notch_point_verification.h), after the damage equivalence factors were
// brought up to date (Set_Damage_Equivalence_Factors, no list).  A point
// switched off or of no kind is not verified.  Each point's utilisation
// becomes the largest of its stored one and its components, a failed one
// (below -0.001) staying, and its state (Notch_Point::verification) the
// verification's (Work_Point_Verification), a failure staying and a check
// once carried out counting; the block's max_utilisation and
// governing_point (from 1; -1 none) follow in point order, the first failed
// point governing (as the final result's point); the entries from point_count on are
// reset (active, U 0, not verified, kind NOTCH_NONE, flags, y, z 0).
// With one side chosen ("linksseitig", "rechtsseitig"), every point of the
// other side that is switched on is verified as well where its stress
// ranges or utilisations differ from its mirror point's, or where it has
// no mirror point (Choose_Notch_Point_Sides, notch_point_sides.h); such a
// point takes its kind back in the block.  A purple line before the
// verification says which (Write_Notch_Point_Sides_Line), at every depth
// and at the detail "maßgebender Kerbpunkt".  A block of more points than
// the stress evaluation takes (MAX_STRESSED_NOTCH_POINTS, every point
// counting) is not verified: the red line "Fehler bei der Berechnung der
// Spannungen in den Kerbpunkten: höchstens 49 Kerbpunkte berechenbar, hier
// 52; nicht aufgenommen: Pkt. 50 infolge Kranbahn (y = ..., z = ...) und
// über die 50 Punkte der Tabelle hinaus 2 Punkte: ..." names the limit and
// the points left out, those the block could not hold among them
// (Notch_Point_Candidates), and the run returns 1.
// `depth` is the print depth (0 to 2); the position's print settings give
// the intermediate results and the detail "maßgebender Kerbpunkt", at which
// the points are verified silently and the first failed point, else the
// first of the largest U, is then verified alone with the list at depth 1,
// together with every point whose stress range exceeded its limit (their
// check lines and the failure line name why the run failed).  0; 1 when the verification was
// not carried out (section values, stresses, a stress range above its
// limit): max_utilisation is then failed (Fail_Fatigue_Result) with the
// reason its list line gives; the points' results are written back in
// either case.  A maximum failed by a point keeps that point's reason
// (Notch_Failure_Reason) as the block's failure.  An allocation failure
// ends the program (Abort_Out_Of_Memory).
int Run_Fatigue_Verification(Position_Record* position, std::FILE* list, int depth);
