#include "plate_buckling/stiffener_values.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/web_geometry.h"
#include "plate_buckling/buckling_panel_model.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/effective_stiffened_plate.h"

using namespace buckling;

namespace {

// How the stiffener stands on the plate (family table of the header).
struct Stiffener_Stand {
  double I_s = 0.0;  // bending second moment about the axis parallel to the plate, mm⁴
  double v = 0.0;    // distance from the plate surface to the stiffener's centroid, mm
  double e_1 = 0.0;  // polar offset across the plate, mm
  double e_2 = 0.0;  // polar offset normal to the plate, mm
};

Stiffener_Stand Stand_Of(const Cross_Section& s) {
  Stiffener_Stand stand;
  if (Is_Profile_Family(FAMILY_CHANNELS, s.kind)) {
    stand.I_s = s.I_z;
    stand.v = s.b_fo + s.y_s;
    stand.e_2 = stand.v;
  } else if (s.kind == PROFILE_ANGLE) {
    stand.I_s = s.I_y;
    stand.v = s.z_s;
    stand.e_1 = s.t_w / 2.0 + s.y_s;
    stand.e_2 = s.z_s;
  } else {
    stand.I_s = s.I_y;
    stand.v = s.h - s.z_s;
    stand.e_2 = stand.v;
  }
  return stand;
}

// The stiffener on a plate of thickness t as the plate-strip values take
// it: area, bending second moment about its own centroid and the distance
// v of that centroid beyond the face it stands on.  A pair on both faces
// stands with its centroid on the mid-plane (v = -t/2) and the second
// moment of both profiles about it.
struct Plate_Stand {
  double A = 0.0;
  double I_s = 0.0;
  double v = 0.0;
};

Plate_Stand Plate_Stand_Of(const Plate_Stiffener& stiffener, double t) {
  const Cross_Section& s = *stiffener.section;
  const Stiffener_Stand stand = Stand_Of(s);
  if (stiffener.faces < 2) return {s.A, stand.I_s, stand.v};
  const double d = t / 2.0 + stand.v;  // mid-plane to either profile's centroid
  return {2.0 * s.A, 2.0 * (stand.I_s + s.A * d * d), -t / 2.0};
}

// One stiffener with its plate share A_p: the centroid z_c from the
// plate's free face, the squared offset of the plate's mid-plane and the
// offset of the stiffener's centroid from z_c.
struct Strip_Centroid {
  double z_c = 0.0;
  double e_plate_squared = 0.0;
  double m = 0.0;
};

Strip_Centroid Centroid_Of(double A_s, double v, double A_p, double t) {
  Strip_Centroid c;
  if (std::fabs(A_p + A_s) < ABSENT) {
    c.m = t / 2.0;
    c.z_c = t / 2.0;
    return c;
  }
  c.z_c = (A_s * (t + v) + A_p * t / 2.0) / (A_s + A_p);
  c.e_plate_squared = (c.z_c - t / 2.0) * (c.z_c - t / 2.0);
  c.m = t + v - c.z_c;
  return c;
}

// k of EN 1993-1-5 Table 4.1 for b_e1 = k b_eff, bounded to 0.4 .. 0.5.
double Share_Factor(double psi) { return std::clamp(2.0 / (5.0 - psi), 0.4, 0.5); }

// The part of one sub-panel of compressed width w that counts for the
// stiffener: k w, or (1 - k) w when the stiffener sits at its less
// compressed edge.
double Side_Part(double w, double psi, double sigma_s, double sigma_far) {
  if (w < ABSENT) return 0.0;
  const double k = Share_Factor(psi);
  return psi > ABSENT && sigma_s < sigma_far ? (1.0 - k) * w : k * w;
}

}  // namespace

Stiffener_Bending Get_Stiffener_Bending(const Cross_Section& profile) {
  const Stiffener_Stand stand = Stand_Of(profile);
  return {stand.I_s, stand.v};
}

Plate_Stiffener Group_Plate_Stiffener(const Buckling_Stiffener_Group* group) {
  if (!group) return {};
  return {&group->stiffener, group->side == STIFFENER_SIDE_BOTH ? 2 : 1};
}

double Stiffener_Area(const Plate_Stiffener& stiffener) {
  return stiffener.section ? (stiffener.faces < 2 ? 1.0 : 2.0) * stiffener.section->A : 0.0;
}

double Calc_Stiffener_Plate_Inertia(int n, const Plate_Stiffener& stiffener, double b, double t, double* I_out) {
  if (n < 1) n = 1;
  const double A_p = t * b / n;
  const Plate_Stand stand = Plate_Stand_Of(stiffener, t);
  const Strip_Centroid c = Centroid_Of(stand.A, stand.v, A_p, t);
  const double I = n * (stand.I_s + stand.A * c.m * c.m) + b * t * (t * t / 12.0 + c.e_plate_squared);
  if (I_out) *I_out = I;
  return I;
}

double Calc_Stiffener_Polar_Moment(const Cross_Section& stiffener) {
  const Stiffener_Stand stand = Stand_Of(stiffener);
  return stiffener.I_y + stiffener.I_z + stiffener.A * (stand.e_1 * stand.e_1 + stand.e_2 * stand.e_2);
}

double Calc_Adjacent_Plate_Share(const Plate_Record* plate, const Buckling_Stiffener_Group* group, double sigma_2,
                                 double sigma_1, double sigma_s, double b_1, double b_2) {
  const double g = group ? Get_Web_Spacing(&group->stiffener, plate->t) / 2.0 : 0.0;
  const double m = plate->b >= ABSENT ? (sigma_1 - sigma_2) / plate->b : 0.0;
  const double sigma_L = sigma_s - (b_1 + g) * m;
  const double sigma_R = sigma_s + (b_2 + g) * m;
  const bool uniform_L = std::fabs((b_1 + g) * m) < ABSENT;
  const bool uniform_R = std::fabs((b_2 + g) * m) < ABSENT;
  if (sigma_s < ABSENT) return 0.0;

  const double psi_L = uniform_L ? 1.0 : std::min(sigma_s, sigma_L) / std::max(sigma_s, sigma_L);
  const double psi_R = uniform_R ? 1.0 : std::min(sigma_s, sigma_R) / std::max(sigma_s, sigma_R);

  double w_L = b_1;
  if (sigma_L <= -ABSENT) {
    const double d = m > ABSENT ? sigma_s / m : b_1 + g;
    w_L = d < 0.0 ? -g : std::min(b_1 + g, d) - g;
  }
  double w_R = b_2;
  if (sigma_R <= -ABSENT) {
    const double d = m < -ABSENT ? -sigma_s / m : b_2 + g;
    w_R = d < 0.0 ? -g : std::min(b_2 + g, d) - g;
  }
  return Side_Part(w_L, psi_L, sigma_s, sigma_L) + Side_Part(w_R, psi_R, sigma_s, sigma_R);
}

int Is_Stiffener_Given(const Cross_Section* stiffener) {
  return stiffener && stiffener->t_w > ABSENT && stiffener->h > ABSENT;
}

int Calc_Stiffener_Strip(const Plate_Stiffener& stiffener, double b, double t, Stiffener_Strip* strip) {
  *strip = Stiffener_Strip{};
  if (!Is_Stiffener_Given(stiffener.section)) return 0;
  strip->W = Get_Web_Spacing(stiffener.section, t);
  strip->b_sl = strip->W + b;
  strip->A_s = Stiffener_Area(stiffener);
  strip->A_sl = strip->b_sl * t + strip->A_s;
  strip->I_sl = Calc_Stiffener_Plate_Inertia(1, stiffener, strip->b_sl, t, nullptr);
  if (std::fabs(strip->A_sl) < ABSENT) {
    strip->e = t / 2.0;
  } else if (stiffener.faces >= 2) {
    // The centroid lies on the mid-plane, with the strip's; either
    // profile's centroid t/2 + v from it.
    strip->e = t / 2.0 + Stand_Of(*stiffener.section).v;
  } else {
    const Strip_Centroid c = Centroid_Of(strip->A_s, Stand_Of(*stiffener.section).v, strip->b_sl * t, t);
    strip->e = std::max(std::fabs(c.z_c - t / 2.0), std::fabs(c.m));
  }
  return 1;
}

void Calc_Compression_Stiffener_Strip(const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                                      double sigma_2, double sigma_1, Compression_Stiffener* stiffener) {
  const Reduced_Stress_Widths widths;
  const Plate_Stiffener st = Group_Plate_Stiffener(group);
  stiffener->strip =
      Calc_Adjacent_Plate_Share(plate, group, sigma_2, sigma_1, stiffener->sigma, stiffener->b_1, stiffener->b_2);
  stiffener->A = plate->t * stiffener->strip + Stiffener_Area(st);
  stiffener->I = Calc_Stiffener_Plate_Inertia(1, st, stiffener->strip, plate->t, nullptr);
}

Reduced_Stress_Widths::Reduced_Stress_Widths() : mode_(Get_Web_Width_Mode()) { Set_Web_Width_Mode(0); }

Reduced_Stress_Widths::~Reduced_Stress_Widths() { Set_Web_Width_Mode(mode_); }

int Get_Two_Compression_Stiffeners(const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                                   double sigma_2, double sigma_1, Compression_Stiffener stiffeners[2]) {
  if (!group || group->count != 2) return 0;
  const Reduced_Stress_Widths widths;
  const double b = plate->b;
  const double g = b > ABSENT ? (sigma_1 - sigma_2) / b : 0.0;
  double w[3] = {};
  Calc_Sub_Panel_Widths(group, Get_Web_Spacing(&group->stiffener, plate->t), b, w);
  double y = 0.0;
  for (int j = 0; j < 2; ++j) {
    Compression_Stiffener& s = stiffeners[j];
    s = Compression_Stiffener{};
    y += group->positions[j];
    s.y = y;
    s.sigma = sigma_2 + g * y;
    s.b_1 = w[j];
    s.b_2 = w[j + 1];
    Calc_Compression_Stiffener_Strip(plate, group, sigma_2, sigma_1, &s);
  }
  return 1;
}

bool Lumps_Two_Stiffeners(const Buckling_Stiffener_Group* group, int orthotropic, double sigma_sl,
                          double sigma_sl_second) {
  return group && group->count == 2 && !orthotropic && !Has_Two_Webs(group->stiffener) && sigma_sl > ABSENT &&
         sigma_sl_second > 0.1;
}

Lumped_Stiffener Calc_Lumped_Stiffener(const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                                       double sigma_2, double sigma_1, const Compression_Stiffener& first,
                                       const Compression_Stiffener& second) {
  const Reduced_Stress_Widths widths;
  Lumped_Stiffener l;
  const double b = plate->b;
  const double t = plate->t;
  const double F_1 = first.sigma * first.A;
  const double F_2 = second.sigma * second.A;
  l.y = (F_1 * first.y + F_2 * second.y) / (F_1 + F_2);
  const double ws = Get_Web_Spacing(&group->stiffener, t);
  l.b_1 = l.y - ws / 2.0;
  l.b_2 = b - l.y - ws / 2.0;
  l.sigma = b > ABSENT ? sigma_2 + (sigma_1 - sigma_2) * l.y / b : first.sigma;
  l.strip = first.strip + second.strip;
  l.A = first.A + second.A;
  l.I = first.I + second.I;
  // Both stiffeners stand at the same height above the plate: one
  // stiffener of twice the area on the strip of both.
  const Plate_Stiffener st = Group_Plate_Stiffener(group);
  const double A_s = 2.0 * Stiffener_Area(st);
  const Stiffener_Stand stand = Stand_Of(group->stiffener);
  if (std::fabs(l.A) < ABSENT) {
    l.e = t / 2.0;
  } else if (st.faces >= 2) {
    l.e = t / 2.0 + stand.v;
  } else {
    const Strip_Centroid c = Centroid_Of(A_s, stand.v, l.A - A_s, t);
    l.e = std::max(std::fabs(c.z_c - t / 2.0), std::fabs(c.m));
  }
  return l;
}
