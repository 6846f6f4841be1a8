// The output list of the position: computed and written into the list file
// of the component.
#pragma once

#include <cstdio>

#include "position/position_record.h"

// Computes the position and writes its list into the open list.
void Calculate_Position(Position_Record* position, std::FILE* list);

// Opens the list file (head of 16 cm with the graphic, else 6 cm), computes
// Current_Position into it and closes it.  Outside batch mode the position
// is in calculation units meanwhile.  Nothing when the list cannot be opened.
void Write_Position_List();
