// The drawing of the system sketch: the girder's cross-section to scale
// with its dimensions and centroid axes, the stiffening
// (stiffener_sketch.h), the rail, the loads and the end plate
// (load_sketch.h), the stress diagram of an effective section and the notch
// marks of a fatigue position, as one graphic block of the list and, when
// asked, the same drawing in the position's sketch file.
#pragma once

#include <cstdio>

#include "sketches/sketch_record.h"
#include "sketches/system_sketch_frame.h"

// Inputs of one system sketch besides the record.
struct System_Sketch_Request {
  double dy = 0.0;          // shift of the centroid's y caused by the stiffeners or the effective
                            //   section, mm (positive: to the right in the sketch)
  double dz = 0.0;          // depth of the centroid below the girder's top edge, mm
  double c = 0.0;           // scale denominator 1:c; up to 0.001 the scale is chosen to fit
  double width = 0.0;       // space for an automatic scale, cm
  double height = 0.0;
  int sketch_file = 0;      // 1: also write the position's sketch file (Program.sketch_file_name)
  double s_top = 0.0;       // edge stresses of the stress diagram at the top and the bottom of
  double s_bottom = 0.0;    //   the girder, N/mm² (compression positive); a diagram is drawn
                            //   when both are numbers and one of them exceeds 0.001
};

// The layout of the sketch for the record: margins, spacings, extent,
// scale (fixed for c > 0.001, else chosen by Choose_Drawing_Scale for the
// extent in the space less the margins, at least 2 cm wide), the reference
// point and the webs.  *scale receives the scale in list cm per model mm.
System_Sketch_Frame Calc_System_Sketch_Frame(const Sketch_Record& sketch, const System_Sketch_Request& request,
                                             double* scale);

// Draws the sketch into the list (nothing without a list) and writes the
// model length of one mm of paper, 0.1 k, into sketch->scale.  The sketch
// file is written under a temporary name beside it and renamed over the old
// file only when it was written whole; one that cannot be opened or written
// is passed over without a message, the list sketch is drawn all the same.
void Draw_System_Sketch_Block(Sketch_Record* sketch, std::FILE* list, const System_Sketch_Request& request);
