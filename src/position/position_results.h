// The results of a calculation of a position, taken over by another record
// of the same input: the window computes the position it shows as the file
// it saves holds it (a copy read back), and shows that copy's results; the
// position read back at a refresh keeps the results shown until then.
#pragma once

#include "position/position_record.h"

// Moves the results of the calculation of `from` into `to` (both in
// calculation units, one read back from the other's input): the
// result arrays of both lists (none where a list of `to` has another length
// than the list computed), the maximum utilisation, the governing item and
// combination, the error, the verdict and the reason of a
// failed verdict, the local stresses of the wheel,
// and the edition's results -- plate buckling's maximum and unmet
// preconditions; the load introduction's maxima, utilisations and governing
// checks; the fatigue maximum, governing point, failure and attachment
// length, and each notch point's utilisation and verification where `to`
// has a point of the same kind at that place (its other points are not
// verified).  `from` owns no result arrays afterwards.
void Take_Calculation_Results(Position_Record& to, Position_Record& from);
