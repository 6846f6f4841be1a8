#include "plate_buckling/stiffener_values.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/web_geometry.h"
#include "plate_buckling/buckling_panel_model.h"
#include "plate_buckling/buckling_units.h"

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

// The larger distance e of the centroid of stiffeners (area A_s, all at
// the height of the stiffener's profile) and their plate strip (A_sl - A_s)
// from the centroids of the strip and of the stiffeners (4.5.3(5)); a pair
// on both faces has its centroid on the mid-plane, with the strip's, and
// either profile's centroid t/2 + v from it.  t/2 without an area.
double Strip_Eccentricity(const Plate_Stiffener& stiffener, double A_s, double A_sl, double t) {
  if (std::fabs(A_sl) < ABSENT) return t / 2.0;
  const double v = Stand_Of(*stiffener.section).v;
  if (stiffener.faces >= 2) return t / 2.0 + v;
  const Strip_Centroid c = Centroid_Of(A_s, v, A_sl - A_s, t);
  return std::max(std::fabs(c.z_c - t / 2.0), std::fabs(c.m));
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

double Calc_Adjacent_Plate_Share(const Stressed_Plate& stressed, double sigma_s, double b_1, double b_2) {
  const Plate_Record* plate = stressed.plate;
  const double g = stressed.group ? Get_Web_Spacing(&stressed.group->stiffener, plate->t) / 2.0 : 0.0;
  const double m = plate->b >= ABSENT ? (stressed.edges.end - stressed.edges.start) / plate->b : 0.0;
  const double sigma_L = sigma_s - (b_1 + g) * m;
  const double sigma_R = sigma_s + (b_2 + g) * m;
  const bool uniform_L = std::fabs((b_1 + g) * m) < ABSENT;
  const bool uniform_R = std::fabs((b_2 + g) * m) < ABSENT;
  if (!Is_Stiffener_Compressed(sigma_s)) return 0.0;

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

bool Is_Stiffener_Compressed(double sigma_sl) { return sigma_sl > ABSENT; }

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
  strip->e = Strip_Eccentricity(stiffener, strip->A_s, strip->A_sl, t);
  return 1;
}

Reduced_Stress_Widths::Reduced_Stress_Widths() : mode_(Get_Web_Width_Mode()) { Set_Web_Width_Mode(0); }

Reduced_Stress_Widths::~Reduced_Stress_Widths() { Set_Web_Width_Mode(mode_); }

Stiffener_Strip Combine_Stiffener_Strips(const Plate_Stiffener& stiffener, const Stiffener_Strip& first,
                                         const Stiffener_Strip& second, double t) {
  Stiffener_Strip both;
  both.W = first.W;
  both.b_sl = first.b_sl + second.b_sl;
  both.A_s = first.A_s + second.A_s;
  both.A_sl = first.A_sl + second.A_sl;
  both.I_sl = first.I_sl + second.I_sl;
  both.e = stiffener.section ? Strip_Eccentricity(stiffener, both.A_s, both.A_sl, t) : t / 2.0;
  return both;
}
