// Local introduction of wheel and concentrated loads (EN 1993-6 5.7 and
// 5.8, EN 1993-1-5 section 6).
#pragma once

#include <cstdio>

#include "crane_runway/wheel_load_effects.h"
#include "cross_sections/cross_section.h"
#include "cross_sections/stiff_bearing_length.h"
#include "position/position_record.h"

// All load-introduction checks over both combination lists; writes the
// per-combination utilisations into the position's result arrays and the
// block's maximum.  0 on success, non-zero when not carried out.
int Run_Load_Introduction_Verification(Position_Record* position, std::FILE* list, int depth);
