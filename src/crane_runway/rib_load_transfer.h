// The share of a wheel or concentrated load that the ribs under it (the
// position's transverse stiffeners, verified by Verify_Load_Ribs) take
// from the web in the top-flange checks, once in the ultimate check and
// once in the serviceability check of a crane-runway girder.  Ribs that
// would be overloaded are taken at their full capacity and the excess goes
// back to the web.  Forces in N.
#pragma once

#include <cstdio>

#include "cross_sections/cross_section.h"
#include "position/position_record.h"

// What the rib verification gave for the load F of one limit state.
struct Rib_Load_Share {
  double F = 0.0;      // N, the load of the limit state
  int failed = 0;      // nonzero: the rib verification failed
  double U_R = 0.0;    // the ribs' utilisation under the whole load F
  double F_web = 0.0;  // N, the part of F that reaches the web in any case
};

// The load the web is then verified with, and the rib utilisation used
// further (in "Maximale Ausnutzung" and the test for "Ausnutzung am
// Steganschnitt").
struct Rib_Transfer {
  double F_z_Ed = 0.0;  // N
  double U_R = 0.0;
};

// Takes the rib verification's result:
//   failed, or U_R failed (Utilisation_Failed: below -0.001 or not
//     finite): the ribs carry nothing, the web gets F, U_R 0, and the line
//     "Fehler beim Nachweis der Rippen";
//   U_R nothing computed (up to 0.001): the web gets F, U_R 0;
//   U_R computed and not above 1 after Round_Utilisation (below 1.001):
//     the web gets F_web, U_R rounded (at most 1) and its verdict "Gesamt:
//     Ausnutzung der Rippen"; U_R enters the block's maxima as the ribs'
//     check of the limit state (Enter_Load_Intro_Utilisation: a failed
//     maximum stays -1);
//   U_R of 1.001 and more: the ribs carry F/U_R, the web F_web + F_x with
//     F_x = F (1 - 1/U_R), the lines of the partial transfer; U_R, the
//     ribs' utilisation under the whole load, is used further and enters
//     the block's maxima as above, so that no maximum of the run or of its
//     limit state reads below the ribs' "nicht ok".
// ultimate: in the ultimate check the block's U ribs becomes -1 for a
// failed verification or a failed U_R (Stored_Utilisation), else the U_R
// the ribs returned.  printing: the list
// is written (a list and depth 1 or more), then 0.3 cm of space.
Rib_Transfer Take_Rib_Load_Share(const Rib_Load_Share& share, int ultimate, Load_Introduction_Block* block,
                                 std::FILE* list, int printing);

// The transfer of one limit state: the rib plate (the section's steel, t_st,
// b_st, l_st of the position's transverse stiffener: its t_w, h and b_fo;
// a rib that reaches the far flange, Get_Load_Rib_Extent, as one of the
// clear web height), the heading "Lastübertragung durch Quersteifen
// (Rippen)" (with a list at any depth) and, for a rib entered with a length
// that is taken as the full web height, the line naming l_st and h_w,
// Verify_Load_Ribs with the position's c_st,q, a_st,qf,
// a_st,qw, gamma_M0 and gamma_M2 and the list at the depth, then
// Take_Rib_Load_Share.  section: the girder copy of the top-flange checks;
// F: the load of the limit state, N.  A failed rib verification sets
// *error_flag (never clears it).
Rib_Transfer Transfer_Load_To_Ribs(Position_Record* position, const Cross_Section* section, double F, int ultimate,
                                   std::FILE* list, int depth, int* error_flag);
