// A scripted double of the sketches' drawing functions: every function of
// src/sketches/system_sketch.cpp, recording what the system sketch is asked
// to draw and answering with the scale the test scripted.
#include "system_sketch_double.h"

#include "sketches/system_sketch.h"

std::vector<System_Sketch_Call> System_Sketch_Calls;
double System_Sketch_Scale = 0.0;

void Draw_System_Sketch(Sketch_Record* sketch, double dy, double z_s, std::FILE* list, double scale, double width,
                        double height, int sketch_file, double sigma_o, double sigma_u) {
  System_Sketch_Calls.push_back({*sketch, dy, z_s, list, scale, width, height, sketch_file, sigma_o, sigma_u});
  sketch->scale = System_Sketch_Scale;
}

void Draw_Buckling_Panel_Sketch(Position_Record*, std::FILE*, double) {}
