// The option "linksseitig" / "rechtsseitig" of the notch points, which
// saves the points of one side of the girder where the other side's
// mirror points stand for them.  A point of the side left out (y mirrored,
// the same kind, flags and z as a point of the side kept) is covered by
// its mirror point only where both give the same stress ranges and
// utilisations: under symmetric loading they do, under bending about both
// axes, the mean stress of an unwelded detail or with stiffeners on one
// web face they need not, and the side left out can govern.  Stresses in
// N/mm².
#pragma once

#include <cstdio>
#include <vector>

#include "crane_runway/fatigue_work.h"
#include "position/position_record.h"

// Two ranges agree within half a unit of the list's one decimal, two
// utilisations within half a unit of its three.
inline constexpr double SIDE_RANGE_PRECISION = 0.05;        // N/mm²
inline constexpr double SIDE_UTILISATION_PRECISION = 0.0005;

// What a run with one side chosen verifies of the other side.
struct Notch_Point_Sides {
  int side = NOTCH_POINTS_BOTH_SIDES;  // the block's point_side
  std::vector<int> differing;          // points (from 0) of the other side verified: their ranges or
                                       // utilisations differ from those of their mirror point
  std::vector<int> without_mirror;     // points (from 0) of the other side verified: no mirror point of
                                       // theirs is verified on the side kept
  bool compared = true;                // false: the silent verification gave no ranges (the section
                                       // values or the stresses failed); every point is then kept
};

// Every point of the other side in the sides' record (differing and
// without_mirror), in point order.
std::vector<int> Other_Side_Points_Verified(const Notch_Point_Sides& sides);

// With one side chosen in the block (point_side 1 or 2): every point of
// the other side that is switched on (Notch_Point::other_side_kind of 0 or
// more, active) takes its kind in the work record, the record is verified
// silently (Verify_Notch_Points), and each such point whose stress ranges
// and utilisations agree with those of its mirror point (the point of the
// side kept with the same kind, flags and z and the opposite y, each
// within 0.001 mm, verified as well; ranges within SIDE_RANGE_PRECISION,
// utilisations within SIDE_UTILISATION_PRECISION, the same failure and the
// same components computed) is left out again (kind NOTCH_NONE); the
// others stay in the record for the run to verify.  The work points'
// results are put back as they were before the silent verification.  The
// work record's points must have the block's order, points switched off
// of kind NOTCH_NONE.  With both sides (or no record) nothing is done.
Notch_Point_Sides Choose_Notch_Point_Sides(Fatigue_Work_Record* work, const Fatigue_Block& block);

// The choice, made with the notch points' generation, of the other side's
// points that the run verifies: with one side chosen in the position's
// block and no more points than the stress evaluation takes
// (MAX_STRESSED_NOTCH_POINTS), the position's work record with the block's
// points (those switched off of kind NOTCH_NONE) is chosen on by
// Choose_Notch_Point_Sides, the wheel's local stresses on the bottom flange
// left at 0 (a point and its mirror point take the same local stresses, so
// that the choice does not depend on them, nor on what an earlier run left
// in the position) and the damage equivalence factors set as the run sets
// them (Set_Damage_Equivalence_Factors); each point of the other side gets
// the reason it is verified for (Notch_Point::other_side_verified).
// Side_Marks::anew (the generation) first marks every point
// NOTCH_OTHER_SIDE_LEFT_OUT; Side_Marks::added (the run, with the input as
// it verifies it) keeps the marks given and adds those its choice gives, so
// that the run verifies no fewer points than the table and the sketches
// list, and no point that its own choice needs is left out.  The
// notch-case table, the sketches and the run take the points so marked
// (Notch_Point_Verified_Kind, Notch_Point_Sides_Of).  Nothing for none.
enum class Side_Marks { anew, added };
void Mark_Notch_Point_Sides(Position_Record* position, Side_Marks marks = Side_Marks::anew);

// What the run verifies of the other side as the block's points are marked
// (Mark_Notch_Point_Sides): the marked points switched on, by their
// reason; compared false when one of them could not be compared.
Notch_Point_Sides Notch_Point_Sides_Of(const Fatigue_Block& block);

// The purple line that says which side the run verified: with one side
// chosen and no point of the other side verified
//   "Kerbpunkte linksseitig: die Punkte der rechten Seite haben die
//   Spannungsschwingbreiten ihrer Spiegelpunkte und werden nicht
//   nachgewiesen !",
// otherwise
//   "Kerbpunkte linksseitig gewählt, auf der rechten Seite ebenfalls
//   nachgewiesen: Pkt. 1-8 (Spannungsschwingbreiten anders als am
//   Spiegelpunkt), Pkt. 30 (ohne nachgewiesenen Spiegelpunkt) !"
// (point numbers from 1, runs of three or more as "first-last"; "...
// (Spannungsschwingbreiten nicht ermittelt)" where none were).  Nothing
// without a list or with both sides.
void Write_Notch_Point_Sides_Line(std::FILE* list, const Notch_Point_Sides& sides);
