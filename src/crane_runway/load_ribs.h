// Ribs of a load introduction: two flat rib plates, one on each side of the
// web, that carry a wheel or concentrated load from the loaded flange into
// the web.  Each rib is verified as a plate in compression or shear at the
// flange and at the web (EN 1993-1-1 6.2.4, 6.2.6), and its fillet welds to
// the flange and to the web by the directional method (EN 1993-1-8
// 4.5.3.2).  The ribs are always two and in compression, the cross-sections
// are always verified, the welds carry the full rib forces (no contact
// share).
//
// Units: mm, N, N/mm²; the list shows kN and weld forces per length in
// kN/m.
#pragma once

#include <cstdio>

#include "cross_sections/cross_section.h"
#include "materials/plate_record.h"

// Verifies the two ribs under the load F (N) on the loaded flange.
//
// section: the girder (the loaded flange on top: h, t_w, b_fo, t_fo, t_fu,
// the rolled flag, r, a_o and the material); rib: the rib plate, thickness
// t_st = rib->t, width b_st = rib->b, length l_st = rib->l, and its steel;
// c_st_q: the rib's recess at the web-flange junction; a_st_qf, a_st_qw:
// the throats of the welds to the flange and to the web (a throat of 0.1 mm
// or less: that weld is not verified); gamma_M0 for the cross-sections,
// gamma_M2 for the welds.
//
// Geometry (mm), with the flange outstand c_f = Calc_Flange_Outstand:
//   b_R = b_st, or c_f when b_st < 0.1 ("maximale Breite");
//   l_R = l_st, or the clear web height h - t_fo - t_fu when l_st < 0.1;
//   r_R = c_st,q when it exceeds 0.001, 0 when below -0.001, otherwise the
//     fillet 1.5 r (rolled) or 1.5·√2·a_o (welded);
//   b_1 = b_R - r_R, e_F = b_R - b_1/2 (lever arm of the rib force);
//   two-sided connection (loaded flange and web) when 0.001 < l_R < h -
//     0.001 - t_fo - t_fu: l_1 = l_R - r_R, e_H = l_R - l_1/3; otherwise
//     three-sided (the rib fills the web height): l_1 = l_R - 2 r_R, e_H =
//     l_R.
// Forces: per rib F_R = F/2, for a rolled section times (b_fo - t_w -
// 2 r)/b_fo (the part within the root radii stays with the web); the web
// share F - 2 F_R (not below 0); the couple H = F_R e_F/e_H.
// Checks, each U = F_Ed/R with 1 < U < 1.001 taken as 1:
//   rib class (Check_Stiffener_Class, width b_R, two-sided min(b_R, l_R)):
//     above 3 ends the verification with U_R = 0 and the result 1;
//   cross-section at the flange, width b_1 in compression: F_Ed = (F_R² +
//     3 H²)^½ against N_c,Rd;
//   cross-section at the web, width l_1: three-sided in shear, F_R against
//     V_Rd; two-sided in compression, (H² + 3 F_R²)^½ against N_c,Rd;
//   flange welds: the force per length F_R/(2 b_1) acts across the weld
//     axis and is resolved into F_Ed(σ⊥) = F_Ed(τ⊥) = F_R/(2 b_1)/√2 on the
//     throat (90° joint), H/(2 b_1) along it, plate 2 the loaded flange
//     (t_fo);
//   web welds, plate 2 the web (t_w): three-sided F_R/(2 l_1) along the
//     axis; two-sided in addition H/(2 l_1) across it, resolved as above.
// The list shows the forces per length as they act on the weld (F/(2 b_1)
// and so on); the weld check lists their components on the throat.
//
// Outputs: *U_R the largest utilisation (it may exceed 1), *web_share (N).
// Returns 0, or 1 when a check could not be made: a partial factor at or
// below 0.001 or not finite (the calculation-error line naming it, nothing
// else verified), lever arms that cannot be formed, the rib class above 3,
// a failed plate input check or plate verification (that cross-section has
// no verdict, the others go on), a failed weld verification.  The same
// results without a list.
//
// Print depth: 0 headings and verdicts, 1 adds the forces and design
// values, 2 and more the dimensions, lever arms, the weld method and 0.3 cm
// of indent under each heading.
int Verify_Load_Ribs(const Cross_Section* section, double F, const Plate_Record* rib, double c_st_q,
                     double a_st_qf, double a_st_qw, double gamma_M0, double gamma_M2, double* U_R,
                     double* web_share, std::FILE* list, int depth);

// A rib's sections as Verify_Load_Ribs takes them (the geometry above) on
// the girder section with the rib's cut-out c_st,q: its width b_R and
// length l_R (each given or the default), the cut-out r_R, the widths of
// its cross-sections b_1 at the flange and l_1 at the web (each to be at
// least SMALLEST_PLATE_SIZE, connections/connection_plate.h, or that
// cross-section cannot be verified), and whether b_R and l_R were given.
struct Rib_Sections {
  double b_R = 0.0, l_R = 0.0, r_R = 0.0, b_1 = 0.0, l_1 = 0.0;  // mm
  bool width_given = false, length_given = false;
  bool two_sided = false;  // welded to the loaded flange and the web only: l_1 = l_R - r_R, else l_R - 2 r_R
};
Rib_Sections Rib_Sections_Of(const Cross_Section* section, const Plate_Record* rib, double c_st_q);

// Whether Verify_Load_Ribs verifies welds of the ribs (EN 1993-1-8 4.5.3.2):
// a throat a_st,qf at the flange or a_st,qw at the web above 0.1 mm.
bool Rib_Welds_Given(double a_st_qf, double a_st_qw);
