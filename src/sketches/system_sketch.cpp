#include "sketches/system_sketch.h"

// The drawing of the sketches is not built yet: nothing is drawn, no sketch
// file is written, and no scale is reported.

void Draw_System_Sketch(Sketch_Record* sketch, double, double, std::FILE*, double, double, double, int, double,
                        double) {
  if (sketch) sketch->scale = 0.0;
}

void Draw_Buckling_Panel_Sketch(Position_Record*, std::FILE*, double) {}
