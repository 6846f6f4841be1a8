// The sketches of a position drawn into the list.
#pragma once

#include <cstdio>

#include "position/position_record.h"

// Draws the buckling panel of the position into the list at the given
// drawing scale (that of the system sketch).
void Draw_Buckling_Panel_Sketch(Position_Record* position, std::FILE* list, double scale);
