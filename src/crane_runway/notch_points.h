// The notch points of a fatigue position and their detail categories to
// EN 1993-1-9: the points follow from the girder (rolled or welded double-T
// section), its transverse and longitudinal web stiffeners and the crane
// rail; each gets its categories Δσ_C and Δτ_C at 2·10⁶ cycles with the
// references of EN 1993-1-9 Tables 8.1 to 8.10.  Generate_Notch_Points
// (fatigue_verification.h) is the entry of the input check: the points of
// Build_Notch_Points, then the choice of the other side's points that the
// run verifies (Mark_Notch_Point_Sides, notch_point_sides.h).
//
// Coordinates: y horizontal from the web axis, z downwards from the top face
// of the girder, mm.
#pragma once

#include <vector>

#include "crane_runway/fatigue_work.h"

// Further bits of Notch_Point::flags, set by the category assignment and
// read by the verification (the location, weld, bolt and raised-category
// bits are in position/fatigue_block.h).  Stored with the points.
inline constexpr int NOTCH_LONGITUDINAL_CATEGORY = 0x1;  // the point has a category for σ_x (the web ends
                                                         // of a transverse stiffener hold that of their
                                                         // principal stress without it)
inline constexpr int NOTCH_BOTTOM_FLANGE_POINT_0 = 0x2;  // the bottom-flange stresses of point 0 apply
inline constexpr int NOTCH_WHEEL_STRESSES = 0x8;         // local wheel stresses apply, verified with the
                                                         // factors of the next higher crane class
inline constexpr int NOTCH_SPARE_BIT = 0x100;            // set by no rule, cleared by the assignment
inline constexpr int NOTCH_UNWELDED = 0x800;             // unwelded detail: the mean stress may count

// The bits the assignment clears before it sets its own; the location bits
// (and NOTCH_UNWELDED) are kept.
inline constexpr int NOTCH_ASSIGNED_BITS = NOTCH_LONGITUDINAL_CATEGORY | NOTCH_BOTTOM_FLANGE_POINT_0 | NOTCH_WELD |
                                           NOTCH_WHEEL_STRESSES | NOTCH_BOLT | NOTCH_SPARE_BIT |
                                           NOTCH_RAISED_SIGMA_Z;

// One notch point as the generation finds it, before the block takes it.
struct Notch_Candidate {
  int kind;     // NOTCH_GIRDER .. NOTCH_CRANE_RUNWAY
  double y, z;  // mm
  int flags;    // location bits (NOTCH_TOP_FLANGE, NOTCH_BOTTOM_FLANGE, NOTCH_WEB)
};

// Every notch point of the position's girder (double-T sections only; none
// for another), its transverse stiffeners, its longitudinal web stiffeners
// and, on a crane-runway girder, its rail or the wheel on its bottom
// flange, in the order of the block, however many: the block holds the
// first MAX_NOTCH_POINTS (Generate_Notch_Points).  Each place is as the
// position file holds it (Position_File_Value), so that a run that takes
// the points from the file computes with the same places.
std::vector<Notch_Candidate> Notch_Point_Candidates(const Position_Record& p);

// The notch points of the position's input as Generate_Notch_Points
// (fatigue_verification.h) leaves them, but for the choice of the other
// side's points that the run verifies: the points, their categories and
// attachment lengths, the carry-over of an unchanged point's settings, the
// governing points and, with one side chosen, the other side's kinds kept
// aside.  The block's points_of_run is 1; 0 and the return 1 when the work
// record of the categories cannot be built.
int Build_Notch_Points(Position_Record* position);

// The detail categories of the work record's points (EN 1993-1-9 Tables
// 8.1, 8.2, 8.4, 8.5 and 8.10): first the four categories of every point set
// to 0 and the NOTCH_ASSIGNED_BITS cleared; then, for a double-T girder, the
// first run of points of each kind gets its categories, bits and table
// references by its offset within the run, the wheel's flange, rolled or
// welded girder, the transverse stiffener's flange welds and the rail's
// fastening; a vertical category of a case marked "*" (raised by one
// category) gets NOTCH_RAISED_SIGMA_Z; table_components notes the components
// that got a category.  Returns 0 (1 without a record).
int Assign_Notch_Categories(Fatigue_Work_Record* work);

// The limits of l of EN 1993-1-9 Table 8.4 detail 7, mm: 80 up to the
// first, 71 up to the second; the table gives none beyond it.
inline constexpr double TRANSVERSE_ATTACHMENT_LIMIT_80 = 50.0;
inline constexpr double TRANSVERSE_ATTACHMENT_LIMIT_71 = 80.0;

// The attachment length of a transverse stiffener of the section (its
// thickness t_s, the section's second dimension) with welds of the throat a
// (mm) where the point lies (a_st,f on a flange, a_st,w at its ends on the
// web): l = t_s + 2·√2·a.
Stiffener_Attachment Transverse_Stiffener_Attachment(const Cross_Section& stiffener, double a);

// The detail category Δσ_C of a flange at a transverse stiffener of the
// attachment length l (EN 1993-1-9 Table 8.4 detail 7), the limit taken
// 0.001 mm wide: 80 for l <= 50 mm, otherwise 71 N/mm², also beyond the
// table's 80 mm (the list says so).
double Transverse_Attachment_Category(double l);

// The detail category Δσ_C of a flange at the toe of a longitudinal
// attachment welded to it (EN 1993-1-9 Table 8.5, details 1 to 6): by the
// attachment's length l and the thickness t, mm, each limit taken 0.001 mm
// wide: l <= 50 80, <= 80 71, <= 100 63, <= 120 56, t <= 20 56, l <= 200 50,
// t <= 30 50, l <= 300 45, t <= 50 40, otherwise 36 N/mm².
double Get_Attachment_Category(double l, double t);
