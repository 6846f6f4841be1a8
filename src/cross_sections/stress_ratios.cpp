#include "cross_sections/stress_ratios.h"

#include <cmath>

#include "cross_sections/plate_classification.h"
#include "output/geometry_rounding.h"

namespace {

// Forces below these count as absent (N, Nmm).
constexpr double NO_FORCE = 0.1;
// A net compression above this is a compression (N).
constexpr double COMPRESSION = 0.001;
// A compressed fraction not above this counts as none.
constexpr double ALPHA_NONE = 0.01;
// The product-moment determinant counts as zero below this share of I_y·I_z.
constexpr double SINGULAR_SHARE = 1e-12;

struct Point {
  double Y = 0.0, Z = 0.0;  // from the centroid, mm
};

// The linear stress field (tension positive) and its zero line.
struct Stress_Field {
  double sigma_0 = 0.0, c_Y = 0.0, c_Z = 0.0;
  Point zero_a, zero_b;  // two points of the line sigma = 0

  double At(const Point& p) const { return sigma_0 + c_Y * p.Y + c_Z * p.Z; }
  // The part a-b lies parallel to the zero line: its stress is uniform.
  bool Parallel(const Point& a, const Point& b) const {
    double x = 0.0, y = 0.0;
    return Intersect_Lines(zero_a.Y, zero_a.Z, zero_b.Y, zero_b.Z, a.Y, a.Z, b.Y, b.Z, &x, &y) == 1;
  }
  double Uniform(const Point& a) const { return At(a) < 0.0 ? PLATE_ALPHA_UNIFORM : 0.0; }
};

// A part supported on both edges.
double Two_Sided(double sigma_a, double sigma_b) {
  const double sigma_1 = std::fmin(sigma_a, sigma_b), sigma_2 = std::fmax(sigma_a, sigma_b);
  if (sigma_1 >= 0.0) return 0.0;
  if (sigma_1 == sigma_2) return PLATE_ALPHA_UNIFORM;
  return sigma_1 / (sigma_1 - sigma_2);
}

// An outstand from its tip and root stresses; negative with the tip in
// tension.
double Single_Outstand(double sigma_t, double sigma_r, double equal_value) {
  if (sigma_t <= sigma_r) {
    if (sigma_t >= 0.0) return 0.0;
    if (sigma_t == sigma_r) return equal_value;
    const double a = sigma_t / (sigma_t - sigma_r);
    return a > ALPHA_NONE ? a : 0.0;
  }
  if (sigma_r >= 0.0) return 0.0;
  const double a = sigma_r / (sigma_r - sigma_t);
  return a > ALPHA_NONE ? -a : 0.0;
}

double Two_Sided_Part(const Stress_Field& f, const Point& a, const Point& b) {
  return f.Parallel(a, b) ? f.Uniform(a) : Two_Sided(f.At(a), f.At(b));
}

double Outstand_Part(const Stress_Field& f, const Point& tip, const Point& root, double equal_value) {
  return f.Parallel(tip, root) ? f.Uniform(tip) : Single_Outstand(f.At(tip), f.At(root), equal_value);
}

// A flange of two equal outstands about the web axis at the level Z: the
// outstand whose tip is the more compressed.
double Symmetric_Flange(const Stress_Field& f, double b, double root, double Z) {
  const Point left{-b / 2.0, Z}, right{b / 2.0, Z};
  if (f.Parallel(left, right)) return f.Uniform(left);
  if (f.At(right) <= f.At(left)) return Single_Outstand(f.At(right), f.At(Point{root, Z}), PLATE_ALPHA_UNIFORM);
  return Single_Outstand(f.At(left), f.At(Point{-root, Z}), PLATE_ALPHA_UNIFORM);
}

// The two webs of a hollow or box section: the web whose more compressed
// end carries the larger compression governs.  Each web is judged on its
// own, so that a web parallel to the zero line (minor-axis bending) is
// classified on the side where it is compressed.
double Both_Webs(const Stress_Field& f, const Point& left_a, const Point& left_b, const Point& right_a,
                 const Point& right_b) {
  const double left = Two_Sided_Part(f, left_a, left_b);
  const double right = Two_Sided_Part(f, right_a, right_b);
  const double left_min = std::fmin(f.At(left_a), f.At(left_b));
  const double right_min = std::fmin(f.At(right_a), f.At(right_b));
  return right_min < left_min ? right : left;
}

void Set(double* out, double value) {
  if (out) *out = value;
}

// Which outputs a kind fills.
struct Kind_Parts {
  bool top = false, bottom = false, web = false;
};

Kind_Parts Parts_Of_Kind(int kind) {
  switch (kind) {
    case PROFILE_FLAT_BAR:
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
      return {false, false, true};
    case PROFILE_ANGLE:
    case PROFILE_CHANNEL:
    case PROFILE_U:
    case PROFILE_T:
    case PROFILE_HALF_I:
      return {true, false, true};
    case PROFILE_RHS:
    case PROFILE_BOX:
      return {true, true, true};
    default:
      if (Is_Profile_Family(FAMILY_I_LIKE, kind)) return {true, true, true};
      return {};
  }
}

double Round_Ratio(const Cross_Section& s, double sigma_N, double M_y, double M_z) {
  if (s.I_y == 0.0) return sigma_N < 0.0 ? PLATE_ALPHA_UNIFORM : 0.0;
  const double sigma_M = s.h / 2.0 * std::sqrt(M_y * M_y + M_z * M_z) / s.I_y;
  const double sigma_min = sigma_N - sigma_M, sigma_max = sigma_N + sigma_M;
  if (sigma_max > sigma_min) return sigma_min >= 0.0 ? 0.0 : sigma_min / (sigma_min - sigma_max);
  return sigma_N < 0.0 ? PLATE_ALPHA_UNIFORM : 0.0;
}

}  // namespace

void Calc_Part_Stress_Ratios(const Cross_Section& s, double N, double M_y, double M_z, double* alpha_top,
                             double* alpha_bottom, double* alpha_web) {
  Set(alpha_top, 0.0);
  Set(alpha_bottom, 0.0);
  Set(alpha_web, 0.0);
  const Kind_Parts parts = Parts_Of_Kind(s.kind);
  const auto set_all = [&](double value) {
    if (parts.top) Set(alpha_top, value);
    if (parts.bottom) Set(alpha_bottom, value);
    if (parts.web) Set(alpha_web, value);
  };
  const bool no_moments = std::fabs(M_y) < NO_FORCE && std::fabs(M_z) < NO_FORCE;
  if (no_moments) {
    if (std::fabs(N) >= NO_FORCE && N > COMPRESSION) set_all(PLATE_ALPHA_UNIFORM);
    return;
  }
  const double det = s.I_y * s.I_z - s.I_yz * s.I_yz;
  if (s.A <= 0.0 || det <= SINGULAR_SHARE * s.I_y * s.I_z) {
    set_all(PLATE_ALPHA_UNIFORM);
    return;
  }

  Stress_Field f;
  f.sigma_0 = -N / s.A;
  if (s.kind == PROFILE_ROUND_BAR || s.kind == PROFILE_CHS) {
    Set(alpha_web, Round_Ratio(s, f.sigma_0, M_y, M_z));
    return;
  }
  if (!parts.web) return;

  double r_t = 0.0, r_b = 0.0, r_2 = 0.0;
  Get_Fillet_Sizes(s, &r_t, &r_b, &r_2);
  f.c_Y = (s.I_yz * M_y + s.I_y * M_z) / det;
  f.c_Z = -(s.I_yz * M_z + s.I_z * M_y) / det;
  if (f.c_Y != 0.0) {
    const auto Y_of = [&](double Z) { return -(f.sigma_0 + f.c_Z * Z) / f.c_Y; };
    f.zero_a = {Y_of(-s.z_s), -s.z_s};
    f.zero_b = {Y_of(s.z_s), s.z_s};
  } else {
    const double half = s.b_fo > 0.001 ? s.b_fo / 2.0 : s.t_w / 2.0;
    const double Z = -f.sigma_0 / f.c_Z;
    f.zero_a = {-half, Z};
    f.zero_b = {half, Z};
  }

  const double Z_t = s.t_fo / 2.0 - s.z_s;
  const double Z_b = s.h - s.z_s - s.t_fu / 2.0;
  const Point web_top{0.0, s.t_fo + r_t - s.z_s};
  const Point web_bottom{0.0, s.h - r_b - s.t_fu - s.z_s};
  switch (s.kind) {
    case PROFILE_ANGLE: {
      const double Z_leg_2 = s.h - s.z_s - s.t_fo / 2.0;
      Set(alpha_top, Outstand_Part(f, Point{-s.y_s - s.b_fo, Z_leg_2}, Point{-s.y_s - s.t_w - r_t, Z_leg_2},
                                   PLATE_ALPHA_UNIFORM));
      const double Y_leg_1 = -s.y_s - s.t_w / 2.0;
      Set(alpha_web, Outstand_Part(f, Point{Y_leg_1, -s.z_s}, Point{Y_leg_1, s.h - r_t - s.t_fo - s.z_s},
                                   PLATE_ALPHA_UNIFORM));
      return;
    }
    case PROFILE_RHS:
    case PROFILE_BOX: {
      const double inner_o = s.b_fo / 2.0 - s.t_w - r_2, inner_u = s.b_fu / 2.0 - s.t_w - r_2;
      Set(alpha_top, Two_Sided_Part(f, Point{-inner_o, Z_t}, Point{inner_o, Z_t}));
      Set(alpha_bottom, Two_Sided_Part(f, Point{-inner_u, Z_b}, Point{inner_u, Z_b}));
      const double web_o = (s.b_fo - s.t_w) / 2.0, web_u = (s.b_fu - s.t_w) / 2.0;
      const double top = s.t_fo + r_2 - s.z_s, bottom = s.h - r_2 - s.t_fu - s.z_s;
      Set(alpha_web, Both_Webs(f, Point{-web_o, top}, Point{-web_u, bottom}, Point{web_o, top},
                               Point{web_u, bottom}));
      return;
    }
    case PROFILE_T:
      Set(alpha_top, Symmetric_Flange(f, s.b_fo, s.t_w / 2.0 + r_t, Z_t));
      Set(alpha_web, Outstand_Part(f, web_bottom, web_top, -PLATE_ALPHA_UNIFORM));
      return;
    case PROFILE_FLAT_BAR:
      Set(alpha_web, Two_Sided_Part(f, web_top, web_bottom));
      return;
    default:  // I-like, channels, half I
      Set(alpha_top, Symmetric_Flange(f, s.b_fo, s.t_w / 2.0 + r_t, Z_t));
      if (parts.bottom) Set(alpha_bottom, Symmetric_Flange(f, s.b_fu, s.t_w / 2.0 + r_b, Z_b));
      Set(alpha_web, Two_Sided_Part(f, web_top, web_bottom));
      return;
  }
}
