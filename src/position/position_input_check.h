// The input check of a position as the position itself calls it: after the
// defaults of a new position, before a position file is written and after
// one is read.  The check lives with the calculation, above this folder; it
// registers itself here at start-up (Program_Main), so that the position
// never reaches upwards.
#pragma once

#include <cstdio>

struct Position_Record;

// The check: (position, list or none, print depth, show message boxes) ->
// 0 when the position can be computed, 1 otherwise.
using Position_Input_Check = int (*)(Position_Record* position, std::FILE* list, int depth, int show_boxes);

// Registers the check (none: no check).  Returns the one registered before,
// for restoring it.
Position_Input_Check Set_Position_Input_Check(Position_Input_Check check);

// Runs the registered check silently (no list, no box) on the position.
// Without a registered check the position is left as it is and the result
// is 0.
int Run_Position_Input_Check(Position_Record* position);
