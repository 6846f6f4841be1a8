// Thread engagement of a bolt screwed into a tapped hole of the second
// plate instead of passing through it with a nut: the engagement depth
// Delta e must reach the minimum that the strengths of bolt and plate ask
// for, and the plate must not be stronger than the bolt.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// Verifies the thread engagement of the record's fastener in the plate
// (plate 2 of the record):
// - the plate's f_u may exceed the bolt's f_ub by at most 0.001 N/mm²;
//   otherwise "Festigkeiten f_u > f_ub nicht zugelassen" (red) and failure;
// - l_min = d (600/f_u) (0.3 + 0.0008 f_ub), printed as
//   d·600/f_u·(0.3+0.4·f_ub/500); Delta e fails when it is below l_min by
//   0.01 mm or more; within 0.01 mm it passes and stands for l_min in the
//   line.
// One line "min Δe = ... mm" (at depth 1 with the formula, at 2 with d, f_u
// and f_ub), followed by the comparison with Delta e and its verdict when
// Delta e is above 0.01 mm or the check fails; lines only with a list.
// A pin passes silently.  Returns 1 when the check fails, else 0.  The
// record is not changed.
int Check_Tapped_Hole_Depth(const Plate_Record* plate, const Bolted_Connection* record, std::FILE* list, int depth);
