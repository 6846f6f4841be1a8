// The input check of a position: brings the position into a consistent
// state for its edition (silent corrections) and refuses what the
// verifications cannot handle, with one list line per finding and, when
// asked and never in a batch run, one message box.  It also writes the
// informative lines that head the verification (effective load-introduction
// lengths, bearing pressure) and stores the stiff bearing length s_s that
// the load-introduction checks use.
#pragma once

#include <cstdio>

#include "materials/safety_factors.h"  // MIN_PARTIAL_FACTOR: the factors the edition divides by exceed it
#include "position/position_record.h"

// Checks and normalises the position (calculation units: mm, N).  list:
// the output list or none (no lines); depth: the print depth 0 to 2;
// show_boxes: message boxes for the findings (never in a batch run).
// Returns 0 when the position can be computed, 1 otherwise; a failure of
// the girder's section values is passed on as the result after the
// remaining steps.  Every return leaves the web-width mode 1 and the rib
// inputs of the load introduction as they were entered.
int Check_Position_Input(Position_Record* position, std::FILE* list, int depth, int show_boxes);

// Registers Check_Position_Input as the check that the position file and
// the defaults of a new position run.
void Register_Position_Input_Check();
