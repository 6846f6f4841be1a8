// The "Voraussetzung" lines of an edition and the system sketch of the
// position.
#pragma once

#include <cstdio>

#include "position/position_record.h"

// Writes the preconditions of the edition; 1 when it wrote a line, else 0
// (0 without a list).
int Print_Preconditions(Position_Record* position, std::FILE* list);

// Draws the system sketch into the list and returns the drawing scale used,
// 0 when nothing was drawn (no list, or the "Grafik" switch off).
double Print_System_Sketch(Position_Record* position, std::FILE* list);
