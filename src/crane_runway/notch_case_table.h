// The table of the notch points in the output list: number, coordinates,
// the detail categories Δσ_x,Rd, Δτ_Rd and Δσ_z,Rd at 2·10⁶ cycles, where
// the point lies and, with the built-in categories, the EN 1993-1-9 table
// reference; below it the notes on weld points and raised categories.
// Print_Notch_Cases (fatigue_verification.h) is the driver's entry.
#pragma once

#include <cstdio>

#include "position/fatigue_block.h"

// Writes the table of the block's points of kind 0 or more that are switched
// on, numbered by their place in the block, with a column for each category
// that one of them has (above 0.001 in magnitude), as a table block of the
// list; then the footnote line when a listed point is a weld point ("°") or
// has a raised vertical category ("*").  Nothing without a list or block.
void Print_Notch_Case_Table(const Fatigue_Block* block, std::FILE* list);
