// The sketches of a position drawn into the list: the system sketch (girder,
// stiffeners, rail, loads, dimensions; also into the position's sketch
// file) and the buckling-panel sketch.
#pragma once

#include <cstdio>

#include "position/position_record.h"
#include "sketches/sketch_record.h"

// Draws the system sketch of the record as a graphic block of the list and,
// with sketch_file 1, into the position's sketch file (Program.
// sketch_file_name, titled "<number>: <title>" of the position).  dy, z_s:
// the shift of the girder's centroid y_s caused by the stiffeners (or the
// effective section) and the centroid's depth z_s below the girder's top,
// mm; scale: the denominator c of the scale 1:c (up to 0.001: the scale is
// chosen to fit width x height cm); sigma_o, sigma_u: edge stresses of a
// stress diagram, N/mm² (none unless both are numbers and one exceeds
// 0.001).  The model length of one mm of paper is left in sketch->scale
// (c for a fixed scale), which a later sketch takes as its denominator; 0
// when nothing was drawn (no list).  system_sketch_drawing.h has the
// drawing.
void Draw_System_Sketch(Sketch_Record* sketch, double dy, double z_s, std::FILE* list, double scale, double width,
                        double height, int sketch_file, double sigma_o, double sigma_u);

// Draws the buckling panel of the position into the list at the system
// sketch's scale value (buckling_panel_sketch.h); nothing for none.
void Draw_Buckling_Panel_Sketch(Position_Record* position, std::FILE* list, double scale);
