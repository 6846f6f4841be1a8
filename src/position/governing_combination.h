// The plate-buckling combination that governs the last run of a position.
//
// A run names one combination as governing, and every place that names or
// opens it asks here: the final result of the list, the chapter
// "Lk n (maßgebend)" that details it, the result file and the button
// "maßgeb. Lk" of the loads tab, which stands at its row and opens that
// chapter.  A combination that fails whatever its U reads (its
// preconditions not met, a force its verification does not take:
// Combination_Fails_Beside_U) governs over a larger U that passes, since it
// is the one that decides the verdict; the final result then says so beside
// the maximum.
#pragma once

#include "position/position_record.h"

struct Governing_Combination {
  int number = 0;                     // 1-based combination of the first list; 0 none
  bool fails_beside_maximum = false;  // it fails whatever its U reads, and another
                                      //   combination holds the maximum U
};

// The governing combination of the position's last plate-buckling run, from
// the maximum and the governing item and combination the final result
// formed: the combination of highest U among those that fail whatever
// their U reads (governing_combination), else the one of the maximum
// (governing_item; after failed checks the first failed one).  None for
// another edition, before a run, when no combination governs or the number
// lies beyond the first list.
Governing_Combination Governing_Buckling_Combination(const Position_Record& position);
