// The loading part of register tab 2 of the fatigue (162) and the
// load-introduction edition (163): the wheel load or the resulting single
// load with its eccentricity, lateral load and place on the girder, and for
// a crane-runway girder loaded on its top flange the crane rail (form,
// size, wear, worn section) and its fastening to the girder (fillet welds,
// high-strength bolts, or clamps of a floating rail).
//
// Units: the position is in page units (loads in kN, a_R, x_e and the
// stiffener spacing a in cm; page_state.h); e_y, n_y, s_s, the rail's
// lengths and the plate of a bending girder's load in mm.  The worn rail's
// area and second moments are shown in cm² and cm⁴ while the rail record
// holds mm² and mm⁴: the fields show a page copy, refilled at every build,
// and a typed value goes into the rail converted once (a value not typed is
// never touched).
//
// Building the block changes nothing in the position.  What its options
// hide is decided where they change (Take_Option_Changes,
// position/open_position.h): the eccentricity and lateral loads of a wheel
// that is not on the top flange of a crane girder are 0 (and come back with
// the option that shows them), as is the lateral load of a limit state
// without a wheel load above 0.1 kN (the page shows no H_Ed row for it);
// the rail's form keeps its dimensions and fastening; a floating rail is
// not welded (page_state.h).  A flat rail of a refused width shows "---"
// for its worn area and moments (Rail_Section_Derived).
#pragma once

#include "position/position_record.h"

// Adds the block at (x, *y) and sets *y below it; line step L, field step
// F; width goes on to the profile panel of a crossing girder and to the
// fastener block of the rail bolts.  Slots of the input enable flags: the
// block's (editable), a read-only one for the stiff bearing length that
// follows from the load kind (kinds 0 to 2), one for the rail's width rows
// (editable for a flat bar or special form), one for the wear (editable),
// one for the worn section (editable for a special form), one per fastening
// choice (by what the rail form allows), and a closing one (editable), so
// that items a page adds after the block follow the page's state.  Nothing
// for none.
void Add_Crane_Runway_Block(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                            int width, int editable);

