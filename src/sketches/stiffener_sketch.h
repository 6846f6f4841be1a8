// The stiffening in the system sketch: the transverse stiffener (rib) seen
// in the section plane on both sides of the web, the longitudinal
// stiffeners of the web and, for box girders and hollow rectangles, of the
// flanges, drawn as profile sections with their fillet welds, the plate
// parts that an effective cross-section leaves out, and the dimension
// chains of the stiffener spacings with the panel numbers.
//
// Every routine reads the layout of the frame (system_sketch_frame.h) and
// the record, and writes into the open graphic block (and the sketch file
// while it is open).  The system sketch calls them in this order: rib
// (before the girder), web stiffening, girder dimensions, web chains,
// flange stiffening.
#pragma once

#include "sketches/sketch_record.h"
#include "sketches/system_sketch_frame.h"

// The rib on both sides of the web of an I girder: its outline with the
// corner cut at the flanges (cope, weld snipe or root radius), the line of
// an angle's or T's second leg, and its welds to the flanges and the web
// with their symbols on the +x side.
void Draw_Sketch_Rib(const System_Sketch_Frame& f, const Sketch_Record& R);

// The left-out parts of the web (both webs of a box, the left first), the
// web stiffeners on their sides with names and welds (a box's also on the
// inner face of its right web), and the chain of their spacings at
// x = W + m1 k with the panel numbers (only while the sketch file is
// written and the record asks for them).
void Draw_Web_Stiffening(const System_Sketch_Frame& f, const Sketch_Record& R);

// The chains on the left of the web: the left-out parts of the web, and
// the stiffener chain of a box with web stiffeners or else the clear web
// depth (not for a flat-bar girder).  Only with dimensions.
void Draw_Web_Chains(const System_Sketch_Frame& f, const Sketch_Record& R);

// Box girders and hollow rectangles: for the top, then the bottom flange,
// the left-out parts, the stiffeners with their welds, and the chains of
// parts, spacings and width beyond the flange.
void Draw_Flange_Stiffening(const System_Sketch_Frame& f, const Sketch_Record& R);
