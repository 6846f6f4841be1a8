// Verification of a bolted connection of shear category A (shear/bearing
// type) to EN 1993-1-8 section 3: shear of the fastener per shear plane,
// bearing of plate 1, for M12 and M14 bolts in 2 mm clearance holes the
// condition of 3.6.1(5), for injection bolts the bearing of the resin
// (3.6.2), for bolts in tapped holes the thread engagement; a pin goes
// whole to Verify_Pin_Connection.
//
// Forces N (printed kN).  Print depth: 0 each check as one line, "<label>: "
// followed by its verdict; 1 the label underlined on a line of its own, the
// short formula lines and the verdict; 2 and more a heading, the labels
// 0.3 cm in from it and the content of each check another 0.3 cm, with the
// full formulas and their input values.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// Verifies the record after Check_Bolted_Connection_Input; the results are
// cleared first.  Each check by the verdict rules of connection_verdict.h,
// U_max the largest utilisation (-1 after invalid input or an invalid
// resistance):
// 1. shear: F_v_Ed against F_v_Rd (error bits 2);
// 2. bearing of plate 1: F_v_Ed against F_b_Rd (error bits 256); plate 2
//    is not verified (every producer sets CONNECTION_PLATE_2_NOT_VERIFIED);
// 3. bolts under the 2 mm rule (Get_Clearance_Shear_Factor), with both
//    resistances formed: the reduced F_v,Rd must not be below F_b,Rd, i.e.
//    bearing governs (3.6.1(5)); otherwise "nicht ok !!" and error bits 2;
// 4. injection bolts: F_v_Ed against F_b,Rd,resin = k_t k_s d t_b,resin
//    beta f_b,resin / gamma_M4 with k_t = 1.2 (ultimate limit state), k_s
//    = 1 - 0.1 (Delta d_gross - Delta d) in an oversized hole (not below 0),
//    beta and t_b,resin by t1/t2 (EN 1993-1-8 Table 3.5); error bits 256;
//    the verification ends here;
// 5. with a tension F_t_Ed above 0.001 N (verified after 3, before 4):
//    F_t_Ed against F_t,Rd = k_2 f_ub A_s /
//    gamma_M2 (Calc_Bolt_Tension_Resistance, limited by the design preload
//    of a preloaded bolt; F_t_Rd), then shear and tension together (EN
//    1993-1-8 Table 3.4): U = F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd), where
//    both resistances are formed ("Abscheren und Zug: ... = a + b  →  U
//    ..."); prying forces and punching through the plates are not part
//    of it;
// 6. bolts in a tapped hole: Check_Tapped_Hole_Depth with plate 2.
// A resistance of 0 under a force F_v,Ed (a slot in the force's direction,
// an oversized hole whose shear is to be verified separately) leaves the
// force unverified: the check fails with its line ("= 0  →  Nachweis wird
// nicht geführt", red), the reason of the run's failed verdict.
// A utilisation above 1 only shows in U_max and as "nicht ok !!".  The
// EN 1993-1-8 note (Write_EC3_1_8_Note) ends every verification of a
// record.  The same results without a list.  Returns 1 (error bit 1) when
// the input was unusable, a resistance invalid, the 2 mm rule or the thread
// engagement failed; else 0; 1 and nothing for no record.
int Verify_Bolted_Connection(Bolted_Connection* record, std::FILE* list, int depth);
