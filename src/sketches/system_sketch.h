// The sketches of a position drawn into the list: the system sketch (girder,
// stiffeners, rail, loads, dimensions; also into the position's sketch
// file) and the buckling-panel sketch.
#pragma once

#include <cstdio>

#include "position/position_record.h"
#include "sketches/sketch_record.h"

// Draws the system sketch of the record as a graphic block of the list and,
// with sketch_file 1, into the position's sketch file.  dy, z_s: the shift
// of the girder's centroid y_s caused by the stiffeners and the centroid z_s,
// mm; scale: the denominator c of the scale 1:c (up to 0.001: the scale is
// chosen to fit width x height cm); sigma_o, sigma_u: edge stresses of a
// stress diagram (both 0: none).  The scale used is left in sketch->scale as
// model mm per mm of paper (c for a fixed scale), which a later sketch takes
// as its denominator.  The drawing itself is not built yet: nothing is
// drawn, no sketch file is written and the scale left is 0.
void Draw_System_Sketch(Sketch_Record* sketch, double dy, double z_s, std::FILE* list, double scale, double width,
                        double height, int sketch_file, double sigma_o, double sigma_u);

// Draws the buckling panel of the position into the list at the given
// drawing scale (that of the system sketch).  Not built yet: nothing is
// drawn.
void Draw_Buckling_Panel_Sketch(Position_Record* position, std::FILE* list, double scale);
