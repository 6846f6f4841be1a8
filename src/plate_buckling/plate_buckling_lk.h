// Plate-buckling verification of one load combination of a position.
#pragma once

#include <cstdio>

#include "position/position_record.h"

// Computes and, with a list, prints the plate-buckling verification of one
// combination (or, with no combination, of stress combination index 0..3 of
// the buckling block).  Stores the utilisations and the not-met flag in the
// result, sets its computed flag when a method verified the loaded panel
// without error and its failed-check flag when a check noted a reason of a
// failed verdict (output/verdict_reasons.h: a transverse load the girder
// cannot take, a stiffener below its minimum stiffness, ...) or when the
// combination holds a force component the method does not take
// (Load_Components_Left_Out, which the input check names), and updates
// the block's maximum and not-met flags.
// Returns 0 at once when the result is missing; 0 on success (also for an
// unloaded combination, which leaves the record and its computed flag as
// they were), non-zero when the verification was not carried out (an error
// of the method, a stiffener section that fails its check, or a method
// other than 1 and 2, which writes the calculation-error line); such a
// combination's U is then UTILISATION_FAILED, whatever the method computed
// before it failed, and so is the block's maximum.  Input in calculation
// units.
int Verify_Plate_Buckling_Lk(Position_Record* position, const Load_Combination* combination,
                             Buckling_Lk_Result* result, int index, std::FILE* list, int depth, int sketches,
                             int extra_info);
