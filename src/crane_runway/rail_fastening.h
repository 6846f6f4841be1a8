// The fastening of a shear-resistant crane rail to the top flange of a
// crane-runway girder under the lateral wheel force H: high-strength bolts
// through the rail foot (EN 1993-1-8 3.6, shear and bearing) or fillet
// welds along both edges of the rail foot (EN 1993-1-8 4.5.3.2).  A
// floating rail (clamps) is not verified here.  Forces in N, lengths in mm.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"
#include "cross_sections/cross_section.h"
#include "materials/safety_factors.h"
#include "position/position_record.h"

// The connection of one high-strength bolt of the rail fastening under the
// lateral force H (N): the rail's fastener through the rail foot (plate 1)
// and the top flange (plate 2), both of the section's steel with t_fo;
// edge distances in the force direction e_1 = e_s in the rail foot and
// e_s + (b_fo - b_r)/2 in the flange, plate 2 not verified, the distances
// not checked, one shear plane, no tension, F_v,Ed = |H|/2 (two bolts per
// section take the force, which acts in either direction); the factors
// linked (not copied: the caller keeps them alive).
void Init_Rail_Bolt_Connection(const Position_Record* position, const Cross_Section* section, double H,
                               const Partial_Safety_Factors* factors, Bolted_Connection* connection);

// Verifies the rail fastening of the position (a crane-runway girder whose
// rail connection is shear-resistant; anything else verifies nothing) as
// the last step of the top-flange checks.  section: the girder copy of
// those checks (its material and t_fo, b_fo).
//
// The fastening is an ultimate check to EN 1993-1-8: it takes F_z,Ed,GZT
// and H_Ed,GZT, never the serviceability loads.  It is not verified, and
// its chapter says so ("<reason>: Berechnung nicht durchgeführt"), without
// the ultimate check (result 0: no check was asked for), without an
// ultimate wheel load above 0.001 N, for a means of fastening none of the
// four, for welds with a throat of 0.1 mm or less and for bolts without a
// lateral force above 0.001 N (result 1 each: a check asked for that is not
// carried out fails the run).
//
// Bolts (means 0) under H = H_Ed,GZT: the bolt of Init_Rail_Bolt_Connection
// with a copy of the position's partial factors, Verify_Bolted_Connection
// at the depth.
//
// Welds (means 1 continuous, 2 intermittent opposite, 3 intermittent
// staggered) under F = F_z,Ed,GZT and H = H_Ed,GZT.  Both welds of the pair
// share the wheel load: N = -F on the pair, which the weld check halves
// into F/2 per weld (EN 1993-1-8 4.5.3.2, one side of a two-sided weld);
// the lateral force across the welds, with x = s_s/min(s_s, l_w) for
// intermittent welds (0 when s_s or l_w is not given): continuous V =
// ∓H/2, opposite ∓x·H/2, staggered ∓x·H.  Each weld: throat a_w, length
// s_s, both parts of the girder's steel with t_fo (Check_Weld_Line_Weld at
// depth max(depth, 1) - 1); the second weld only when |H| exceeds 0.001 N.
//
// The largest utilisation enters the block's maxima as the check of the
// rail welds or bolts (Enter_Load_Intro_Utilisation): a failed bolt or weld
// verification enters as -1, and an earlier failure stays governing.
// Returns 1 when a bolt or weld verification failed or the fastening was
// not carried out for a reason above that fails the run, else 0.
int Verify_Rail_Fastening(Position_Record* position, const Cross_Section* section, std::FILE* list, int depth);
