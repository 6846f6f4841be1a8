// What the scripted system sketch was asked to draw (system_sketch_double.cpp).
#pragma once

#include <cstdio>
#include <vector>

#include "sketches/sketch_record.h"

struct System_Sketch_Call {
  Sketch_Record sketch;
  double dy, z_s;
  std::FILE* list;
  double scale, width, height;
  int sketch_file;
  double sigma_o, sigma_u;
};

extern std::vector<System_Sketch_Call> System_Sketch_Calls;
// The drawing scale the double leaves in the record.
extern double System_Sketch_Scale;
