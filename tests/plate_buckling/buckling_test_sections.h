// Stiffener sections and plates for the plate-buckling tests, with their
// section values written in by hand (closed forms of the rectangle), so
// that the formula steps are tested apart from the section analysis.
#pragma once

#include "cross_sections/cross_section.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/web_geometry.h"
#include "materials/plate_record.h"
#include "plate_buckling/buckling_panel_model.h"

namespace buckling_test {

// A flat bar h × t standing on the plate with its narrow side: A = h t,
// I_y = t h³/12, I_z = h t³/12, centroid at h/2 below the top and t/2 to
// the -y side of the origin.
inline Cross_Section Flat_Stiffener(double h, double t) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.kind = PROFILE_FLAT_BAR;
  s.h = h;
  s.t_w = t;
  s.A = h * t;
  s.I_y = t * h * h * h / 12.0;
  s.I_z = h * t * t * t / 12.0;
  s.z_s = h / 2.0;
  s.y_s = -t / 2.0;
  return s;
}

// A stiffener of the kind with its dimensions (mm) and the section values
// of Check_Cross_Section.
inline Cross_Section Checked_Stiffener(int kind, double h, double t_w, double b_fo, double t_fo,
                                       double b_fu = 0.0) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.kind = kind;
  s.h = h;
  s.t_w = t_w;
  s.b_fo = b_fo;
  s.t_fo = t_fo;
  s.b_fu = b_fu;
  Check_Cross_Section(&s, nullptr, 0, "");
  return s;
}

// A trapezoid h 150, webs 6, its top flange 100 × 6, 250 wide at the
// plate; a U 200 wide, back 8, standing on legs 120 × 8.
inline Cross_Section Trapezoid_Stiffener() { return Checked_Stiffener(PROFILE_TRAPEZOID, 150, 6, 100, 6, 250); }
inline Cross_Section U_Stiffener_200() { return Checked_Stiffener(PROFILE_U, 200, 8, 120, 8); }

// Girder G2: an I girder with a web 1000 × 8 and flanges 300 × 20, S235,
// welded through without fillets; only its input fields.
inline Cross_Section Girder_G2() {
  Cross_Section g;
  Init_Cross_Section(&g);
  g.kind = PROFILE_I;
  g.h = 1040;
  g.t_w = 8;
  g.b_fo = g.b_fu = 300;
  g.t_fo = g.t_fu = 20;
  g.through_welded_top = g.through_welded_bottom = 1;
  return g;
}

// A welded girder of the kind (I or box) of the steel grade (0 S235, 2
// S355), welded through without fillets, with web h_w × t_w and both
// flanges b_f × t_f, checked.
inline Cross_Section Welded_Girder(int kind, double h_w, double t_w, double b_f, double t_f, int grade) {
  Cross_Section g;
  Init_Cross_Section(&g);
  g.kind = kind;
  g.h = h_w + 2 * t_f;
  g.t_w = t_w;
  g.b_fo = g.b_fu = b_f;
  g.t_fo = g.t_fu = t_f;
  g.through_welded_top = g.through_welded_bottom = 1;
  g.material.grade = grade;
  Check_Cross_Section(&g, nullptr, 0, "");
  return g;
}

// A welded T (kind 11) of the steel grade (0 S235, 2 S355), overall depth
// h, web t_w thick, the flange b × t_f at the top, welded through without
// fillets, checked.
inline Cross_Section Welded_Tee(double h, double t_w, double b, double t_f, int grade) {
  Cross_Section tee;
  Init_Cross_Section(&tee);
  tee.kind = PROFILE_T;
  tee.h = h;
  tee.t_w = t_w;
  tee.b_fo = b;
  tee.t_fo = t_f;
  tee.through_welded_top = 1;
  tee.material.grade = grade;
  Check_Cross_Section(&tee, nullptr, 0, "");
  return tee;
}

// The same in S355.
inline Cross_Section Welded_S355_Girder(int kind, double h_w, double t_w, double b_f, double t_f) {
  return Welded_Girder(kind, h_w, t_w, b_f, t_f, 2);
}

// Girder G1: a welded I girder with a web 1500 × 10 and flanges 400 × t_f,
// S355, welded through without fillets, checked (its values by the
// section analysis).
inline Cross_Section Girder_G1(double t_f = 25.0) { return Welded_S355_Girder(PROFILE_I, 1500, 10, 400, t_f); }

inline Plate_Record Steel_Plate(double t, double b, double l, double f_y) {
  Plate_Record p;
  Init_Plate(&p);
  p.material.f_y = f_y;
  p.t = t;
  p.b = b;
  p.l = l;
  return p;
}

inline Buckling_Stiffener_Group Group_Of(const Cross_Section& stiffener, int count) {
  Buckling_Stiffener_Group group;
  group.count = count;
  Copy_Cross_Section(&stiffener, &group.stiffener);
  return group;
}

// Sets the web width mode for one test and restores 1 (its start value).
class Web_Width_Mode_Scope {
 public:
  explicit Web_Width_Mode_Scope(int mode) { Set_Web_Width_Mode(mode); }
  ~Web_Width_Mode_Scope() { Set_Web_Width_Mode(1); }
};

}  // namespace buckling_test
