#include "sketches/system_sketch.h"

#include "sketches/buckling_panel_sketch.h"
#include "sketches/system_sketch_drawing.h"

// The two entries of the sketches that the list run and the plate-buckling
// verification call; the drawing is in system_sketch_drawing.cpp and
// buckling_panel_sketch.cpp.

void Draw_System_Sketch(Sketch_Record* sketch, double dy, double z_s, std::FILE* list, double scale, double width,
                        double height, int sketch_file, double sigma_o, double sigma_u) {
  if (!sketch) return;
  sketch->scale = 0.0;
  const System_Sketch_Request request{dy, z_s, scale, width, height, sketch_file, sigma_o, sigma_u};
  Draw_System_Sketch_Block(sketch, list, request);
}

void Draw_Buckling_Panel_Sketch(Position_Record* position, std::FILE* list, double scale) {
  if (position) Draw_Buckling_Panel_Block(*position, list, scale);
}
