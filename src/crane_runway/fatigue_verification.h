// Fatigue verification of a crane-runway girder's notch points to
// EN 1993-1-9 and EN 1993-6 section 9.
#pragma once

#include <cstdio>

#include "position/position_record.h"

// Rebuilds the notch points of the fatigue block from the girder details,
// keeping the user's values of unchanged points; 0 on success.
int Generate_Notch_Points(Position_Record* position);

// The fatigue parameter block of the input protocol.
void Print_Fatigue_Parameters(Position_Record* position, std::FILE* list, int depth, int extra_info);

// The gamma_Mf lines and the notch-case table; nothing without a list.
void Print_Fatigue_Safety_Factor(const Fatigue_Block* block, std::FILE* list);
void Print_Notch_Cases(const Fatigue_Block* block, std::FILE* list);

// All notch points over the first-list combinations; sets each point's U,
// the maximum and the governing point.  0 on success, non-zero when the
// verification was not carried out.
int Run_Fatigue_Verification(Position_Record* position, std::FILE* list, int depth);
