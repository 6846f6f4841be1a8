// The input protocol of a position at the head of its list.
#pragma once

#include <cstdio>

#include "position/position_record.h"

// Girder, material plates, stiffeners, rail, the edition's parameters and
// the load tables; nothing without a list.
void Print_Input_Protocol(Position_Record* position, std::FILE* list, int depth, int extra_info);

// The tables of the internal forces of both combination lists; nothing
// without a list or a position.
void Print_Load_Tables(Position_Record* position, std::FILE* list, int depth);
