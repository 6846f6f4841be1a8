// Register tab 2 of the load-introduction edition (163): the choice between
// a crane-runway girder and a bending girder, the crane-runway block
// (loads, rail, fastening), the wheel-load verifications to be made (web
// crushing and elastic behaviour at the web root, EN 1993-6 5.7 and 7.5, or
// flange bending; the bottom flange's resistance and bending under wheels
// running on it, EN 1993-6 6.7), the patch loading of the web (EN 1993-1-5
// section 6) with its location on the girder, the load introduction
// through ribs, the girder preview and, with online calculation, the
// maximum utilisation: below it why the run failed (its lines within the
// preview's width) and, for a maximum above 1, the check it comes from as
// the list's final result names it ("[Stegpressung (GZT)]").
//
// Units: the position is in page units (loads kN, the stiffener spacing a
// cm; page_state.h); the distance c of the load from the girder end, the
// girder and the rib in mm.
#pragma once

#include "position/position_record.h"

// The page at (x, *y), width pixels wide; *y goes below it.  Slots: the
// page's (editable), those of the blocks, one for the patch loading and
// the ribs (editable), a closing one (editable).  Nothing for none.
void Build_Load_Intro_Page(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                           int width, int editable);

// The two wheel-load verifications at (x, *y): for a crane girder loaded
// on its bottom flange the flange's resistance (GZT) and bending (GZG),
// otherwise web crushing (GZT) and the elastic behaviour (GZG) of a crane
// girder, or the flange bending (GZG) of a bending girder, which is
// read-only while the load goes in through ribs.  *y goes below them.
// width is not used.  Nothing for none.
void Add_Wheel_Check_Selection(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                               int width, int editable);

// The drawing routine of the page's preview (user data: the position).  A
// rib width, rib length or cut-out below 0.01 mm is drawn with its default
// (Apply_Load_Intro_Defaults: the web height, (min(b_fo, b_fu) - t_w)/2 and
// 1.5 times the larger fillet); the position's three values are put back
// on every path.
void Draw_Load_Intro_Preview(int x1, int y1, int x2, int y2, void* position);
