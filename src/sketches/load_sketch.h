// What the system sketch draws outside the girder and its stiffening: the
// end plate of a fatigue position with its bolts, welds and bearing plate;
// the crane rail with its fastening (high-strength bolts, fillet welds, or
// clamps on an elastic pad); the wheel loads with the local stress points
// of a bottom flange; and for a bending girder the introduced load "Fz,Ed"
// with the body that introduces it (crossing girder, welded-on plate,
// support).
//
// The routines read the layout of the frame (system_sketch_frame.h) and the
// record and write into the open graphic block (and the sketch file while it
// is open).
#pragma once

#include "sketches/sketch_record.h"
#include "sketches/system_sketch_frame.h"

// The end plate over the whole extent W x H, its bolt pattern with the
// dimensions of rows and edge distances, the welds of flanges and web, and
// the bearing plate under the girder.  The sketch's first element.
void Draw_Sketch_End_Plate(const System_Sketch_Frame& f, const Sketch_Record& R);

// In this order: the body that introduces the load of a bending girder (by
// the record's load kind), the crane rail of a crane-runway girder loaded on
// its top flange, and the wheel or concentrated loads.
void Draw_Sketch_Loads(const System_Sketch_Frame& f, const Sketch_Record& R);
