// The input of the fatigue edition (162) beyond the system page: the block
// of the partial factor gamma_Mf for fatigue strength (EN 1993-1-9 Table
// 3.1) on register tab 1, the fatigue page with the crane-runway block, the
// damage equivalence factors lambda (EN 1993-6 9.3, EN 1991-3 Table 2.12)
// and the girder preview on tab 2, and the notch-case page with the table of
// notch points (their detail categories Delta sigma_C and Delta tau_C,
// their on/off switches and verdicts) and the preview with the points on
// tab 3.  With online calculation the pages show the maximum utilisation.
//
// The gamma_Mf block edits the page copies of the fatigue block's head
// (Fatigue_Head_Page, page_state.h), not the block; while "genormt" is on,
// the refresh after every change (Check_Details_Page_Options) sets gamma_Mf
// from the national annex in force for the chosen concept and consequence.
// With standardised damage equivalence factors the refresh sets lambda from
// the crane class (Set_Damage_Equivalence_Factors).
#pragma once

#include "position/position_record.h"

// The gamma_Mf block at (x, *y); *y goes below it.  "genormt" on: the
// design concept and the consequence of failure are chosen and gamma_Mf is
// shown blue and read-only; off: gamma_Mf is typed ("%6.2f", kept as typed:
// the input check refuses one of 0 or below with its box).
// Slots: the block's (editable), gamma_Mf's (editable and not
// standardised), a closing one (editable).  width is not used.
void Add_Gamma_Mf_Block(int area, int x, int* y, int line_step, int field_step, int width, int editable);

// The damage equivalence factors at (x, *y); *y goes below them.  On a
// crane girder with "genormt" on: the crane class is chosen and lambda_sigma,
// lambda_tau and those of the next class are blue and read-only (for S9,
// which has no next class in the table, the next-class values are typed);
// otherwise lambda_sigma and lambda_tau are typed (a bending girder has no
// next class).  Then the switches of the mean-stress influence and of the
// check of the stress ranges.  field_step and width are not used.  Nothing
// for none.
void Add_Damage_Factors_Block(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                              int width, int editable);

// Register tab 2 of the fatigue edition at (x, *y), width pixels wide: the
// crane-runway block and the damage equivalence factors in the left half,
// the preview and, on an editable page with online calculation on and the
// results current, the maximum utilisation in the right half; where the run
// computed none ("nicht ermittelt"), the reason it keeps (Fatigue_Block::
// failure) below it; below that its governing notch point ("Kerbpunkt 17",
// as the notch-case page and the list's "[Pkt. 17]" name it) beside
// "Protokoll s. Druckliste".  *y goes below the page.  Nothing for none.
void Build_Fatigue_Page(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                        int width, int editable);

// Register tab 3 of the fatigue edition: the switches of the notch cases
// (standardised, governing points only, the side of the points), the button
// "alle an/aus", the table of the notch points and the preview with the
// points.  A point of negative kind is no point and not listed; with
// "maßgebende Kerbpunkte" only the active points are listed, each under its
// number in the table.  "alle an/aus" acts at the next build: when the
// first point of the table is active, every point is switched off,
// otherwise every point on.  The on/off switches stay usable while the
// standardised categories are read-only.  With online calculation on and
// the results current, a point's verdict stands beside it, and the
// maximum (with the reason of one not computed and the governing notch
// point, as on the fatigue page) beside the preview; a run
// that ended before it generated the points of its input (points_of_run 0)
// lists and draws no point, nor the button: the points the block holds
// belong to another input.  Nothing for none.
void Build_Notch_Case_Page(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                           int width, int editable);

// The drawing routines of the two pages' previews (user data: the
// position).  Around the drawing the page copies of the fatigue head stand
// in the block; afterwards block and copies are as they were.
void Draw_Fatigue_Page_Preview(int x1, int y1, int x2, int y2, void* position);
void Draw_Notch_Page_Preview(int x1, int y1, int x2, int y2, void* position);
