// The system page, the lower part of register tab 1 in every edition: the
// girder (plate buckling: a single buckling panel "Beulfeld" or a girder
// "Träger") with its profile panel and a live preview of its cross-section
// in the left column, and in the right column the stiffener block: the
// transverse stiffeners (load introduction: the ribs) with their cut-out,
// welds and spacing, and the longitudinal stiffeners of the web and, on a
// box girder, of both flanges.
//
// Units: the page edits Current_Position in dialog units (page_state.h):
// the spacing a in cm, every other length in mm; the stiffener counts and
// the single panel or rib plate are the page copies of Details_Page.  Every
// number field keeps what is typed; the input check refuses or corrects
// the value with a box naming the field as the page writes it.
//
// Building the page changes nothing in the position; what the girder's
// options hide or refuse is decided where they change
// (Take_Option_Changes, position/open_position.h): a girder of the T
// family or a hollow section takes no stiffeners (the page shows the red
// note while they are on), the plate-buckling edition zeroes the cut-out
// and the rib weld throats when transverse stiffeners are switched on, and
// "Träger" brings back the girder that "Beulfeld" stood for.  Painting the
// preview never changes the position.
#pragma once

#include "position/position_record.h"

// Adds the system page at (x, *y) and sets *y below it: the left column
// of width / 2 with the girder and the preview (a square of min(width / 2,
// 340) - 40 pixels), the stiffener block from x + width / 2 at the page's
// top, and in the fatigue and load-introduction editions a grey line
// between the columns.  Slots: the page's (editable), the stiffener
// block's, and a closing one (editable) that items the caller adds after
// the page follow.  Called by the tab-1 builder as its last block.
// Nothing for no position or y.
void Build_System_Page(Position_Record* position, int area, int x, int* y, int line_step, int field_step, int width,
                       int editable);

// Adds the stiffener block with its top at (x, *y) and sets *y to the
// lowest y it reached (no closing slot).  Nothing for no position or y.
void Add_Stiffener_Block(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                         int width, int editable);

// Drawing routine of the page's picture (Area_Drawing_Routine): the preview
// of the position (user data) in the rectangle, with the ribs in the
// fatigue edition and with load introduction through ribs, and the chains
// of the longitudinal stiffeners.  The picture is drawn from a copy of the
// position whose buckling block and fatigue head are in calculation units
// and whose empty rib sizes have their defaults (Apply_Load_Intro_Defaults),
// so that a paint leaves the position as it was: no length of the buckling
// block converted there and back, no switched-off stress combination
// cleared.  Nothing for no position.
void Draw_System_Preview(int x1, int y1, int x2, int y2, void* position);

