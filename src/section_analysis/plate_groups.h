// Plates of the section for the c/t check of the classification (EN 1993-1-1
// 5.5, table 5.2): the lines of the section model grouped into plates, with
// each plate's supports, its flat width c between the root fillets and its
// thickness t.
//
// A flange or web may be modelled by several collinear lines; they form one
// plate as long as they meet at nodes of exactly two lines.  A plate end at
// a node of two or more lines is supported (an internal part when both ends
// are), an end at a node of one line is free (an outstand).  The analysis
// driver groups the plates at the end of every analysis; the descriptor
// route of the cross-section code copies them per exported line into the
// plate table of the model arrays.  Lengths cm.
#pragma once

#include <cstdint>

#include "section_analysis/section_model.h"

// Two lines whose directions differ by less than this (rad), or by pi within
// it, are collinear.
inline constexpr double COLLINEAR_ANGLE = 0.1;
// Smallest plate thickness for c/t, cm.
inline constexpr double PLATE_MIN_THICKNESS = 1e-6;
// Result of Fill_Line_Plate_Data: an exported line id is no longer in the
// model.
inline constexpr int PLATE_DATA_LINE_MISSING = 11;

// The first line in list order, other than passed, that has an end at node,
// is not the same segment as seed (the same two nodes in either order) and
// runs in the seed's direction within COLLINEAR_ANGLE (directions
// atan2(Δy, Δz) taken in (0, pi]); none when there is none.
Model_Line* Next_Collinear_Line(const Model_Line* seed, const Model_Line* passed, const Model_Node* node);

// Groups every line of the model into plates and writes each line's plate
// data (Line_Plate_Data); returns the number of plates.  with_outlines (the
// parts analysis) leaves out the lines without area (support kind
// PLATE_NO_AREA, group 1) and takes the corner's share of the plate off at
// each supported end, from the faces of the plate's end line
// (line_outlines.h): variant 0 the larger share of the two faces and 0 (the
// width ends at the supporting plate's inner face or its root fillet),
// variant 1 the smaller share and 0 (a negative share where a face runs on
// to the outer corner: the width reaches the outer face, as for angles).
// Without outlines c is the plate's centre-line length.  t is the plate's
// mean thickness over its flat width, at least PLATE_MIN_THICKNESS.
int Group_Plate_Lines(int with_outlines, int variant);

// Fills the plate table of the model arrays for the exported lines (model
// arrays' line ids): per row the support code, |c/t| and the stress-table
// rows of the plate's ends, or PLATE_CODE_NONE and c/t 0 for a line that
// does not hold a plate's values.  Returns 0, or PLATE_DATA_LINE_MISSING
// (the rows after it left as they were) when an exported line id is no
// longer in the model.
int Fill_Line_Plate_Data();
