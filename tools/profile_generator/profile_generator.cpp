// profile-generator [DIRECTORY]: writes the profile file PROFIL and the
// profile database ProfilData.bin of the rolled sections of profile_table.h
// into DIRECTORY (default: the current directory).  The output depends only
// on the table, so a second run writes the same bytes.
//
// Section values.  Each profile's outline is built of straight edges and
// circular arcs (root fillets, toe radii, UPN flanges sloped at 8 % with t_f
// at b/2); area, centroid and second moments are the exact boundary
// integrals of that outline (Green's theorem, Gauss-Legendre along each
// edge, exact for the polynomial and trigonometric integrands).  The plastic
// moduli and the extreme fibres come from the outline with every arc cut
// into 256 chords: the equal-area line by bisection, then ∫|d| dA.
// I_t of I and H sections: El Darwish and Johnston,
//   2/3 (b - 0.63 t_f) t_f³ + 1/3 (h - 2 t_f) t_w³ + 2 (t_w/t_f)(0.145 + 0.1 r/t_f) D⁴,
//   D = ((r + t_w/2)² + (r + t_f)² - r²)/(2 r + t_f);
// of channels and angles the same method with L-junctions: 1/3 ∫ t³ ds
// along the legs' mid-lines up to their intersection (sloped flanges with
// their linear thickness), 0.105 t⁴ less per free end, and 0.07 (t_1/t_2) D⁴
// per junction, D = 2 (3 r + t_1 + t_2 - √(2 (2 r + t_1)(2 r + t_2))), t_2
// the flange thickness at the web face.  I_w of I sections t_f b³ (h - t_f)²/24; of
// channels the thin-walled value on the mid-lines, b' = b - t_w/2, h' = h -
// t_f: t_f b'³ h'²/12 · (3 b' t_f + 2 h' t_w)/(6 b' t_f + h' t_w); angles 0.
//
// PROFIL: records of 160 bytes, sorted by the 16 name bytes padded with
// blanks (so that IPE300 precedes IPE300A):
//   0-15 name without blanks, upper case, blank-padded (IPE300, HE300A,
//        UPN200, L120X10, L150X100X10);
//   16-155 35 floats (32-bit IEEE, little-endian), cm units:
//     0 h, 1 b, 2 t_w, 3 t_f (channels: at b/2; angles: the thickness),
//     4 A cm², 5 slope of the inner flange faces in percent (0: parallel),
//     6 centroid from the bottom edge, 7 centroid from the left edge (the
//       web back of a channel, the vertical leg of an angle),
//     8 tan α, α the angle of the first principal axis against y in the
//       section's frame (y to the left of the web back, z downwards), so
//       that I_yz = -1/2 (f13 - f18) sin 2α,
//     9 I_y, 10 I_z cm⁴, 11 i_y, 12 i_z cm,
//     13 I_1 (the larger principal moment), 14 I_1/|v_min|, 15 I_1/v_max,
//     16 W_pl,y cm³, 17 W_pl about the first principal axis,
//     18 I_2, 19 I_2/|u_min|, 20 I_2/u_max, 21 W_pl,z, 22 W_pl about the
//       second principal axis (u along the first axis, v across it, both
//       from the centroid),
//     23 I_t cm⁴, 24 I_w cm⁶, 25 r, 26 r_2 (cm); 27-34 0;
//   156-159 code "EN " and the family letter (D I and H, U channel, L angle).
// ProfilData.bin: records of 200 bytes, sorted by name, case-insensitive:
//   0 family index (D 0, U 1, L 3) in the high four bits, the rotation count
//     n = record number mod 8 in the low four;
//   1 name length, 2 alias length (the PROFIL name), 3 and 4 zero;
//   5-43 name with blanks (IPE 300, HE 300 A, UPN 200, L 120 X 10) and
//     alias, each byte rotated n bits to the left, the rest zero;
//   44-199 39 floats: 0-8 as PROFIL 0-8; 9 shear-centre offset from the
//     centroid along y (cm; 0 for I and H); 10-24 as PROFIL 9-23, but 12 and
//     13 (i_y, i_z) in mm; 25 I_w; 26 r; 27 r_2; 37 the flange slope in
//     percent; the rest 0.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "profile_table.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int ARC_CHORDS = 256;

// One edge of an outline in the frame u (from the left edge to the right),
// w (from the bottom edge upwards): a straight edge from a to b, or an arc
// about c of radius rho from angle a0 to a1.
struct Edge {
  bool arc = false;
  double u0 = 0, w0 = 0, u1 = 0, w1 = 0;  // straight edge
  double cu = 0, cw = 0, rho = 0, a0 = 0, a1 = 0;  // arc
};
using Outline = std::vector<Edge>;

void Line(Outline& o, double u0, double w0, double u1, double w1) {
  Edge e;
  e.u0 = u0, e.w0 = w0, e.u1 = u1, e.w1 = w1;
  o.push_back(e);
}

void Arc(Outline& o, double cu, double cw, double rho, double a0, double a1) {
  if (rho <= 0.0) return;
  Edge e;
  e.arc = true;
  e.cu = cu, e.cw = cw, e.rho = rho, e.a0 = a0, e.a1 = a1;
  o.push_back(e);
}

// The outline mirrored about w = h/2 (or u = b/2) and run backwards, so that
// appending it to the original continues the counter-clockwise run.
Outline Mirrored(const Outline& o, bool about_w, double size) {
  Outline m;
  for (auto it = o.rbegin(); it != o.rend(); ++it) {
    Edge e = *it;
    if (e.arc) {
      if (about_w) {
        e.cw = size - e.cw;
        e.a0 = -it->a1, e.a1 = -it->a0;
      } else {
        e.cu = size - e.cu;
        e.a0 = PI - it->a1, e.a1 = PI - it->a0;
      }
    } else if (about_w) {
      e.u0 = it->u1, e.w0 = size - it->w1, e.u1 = it->u0, e.w1 = size - it->w0;
    } else {
      e.u0 = size - it->u1, e.w0 = it->w1, e.u1 = size - it->u0, e.w1 = it->w0;
    }
    m.push_back(e);
  }
  return m;
}

void Append(Outline& o, const Outline& more) { o.insert(o.end(), more.begin(), more.end()); }

// I or H section: the bottom-right quarter, mirrored twice.
Outline I_Outline(const Profile_Row& p) {
  Outline q;
  const double m = p.b / 2, face = m + p.t_w / 2;
  Line(q, m, 0, p.b, 0);
  Line(q, p.b, 0, p.b, p.t_f);
  Line(q, p.b, p.t_f, face + p.r, p.t_f);
  Arc(q, face + p.r, p.t_f + p.r, p.r, -PI / 2, -PI);
  Line(q, face, p.t_f + p.r, face, p.h / 2);
  Outline right = q;
  Append(right, Mirrored(q, true, p.h));
  Outline all = right;
  Append(all, Mirrored(right, false, p.b));
  return all;
}

// Channel (web at the left): the bottom half, mirrored.  The inner face of
// the flange is w = t_f + k (b/2 - u), k the slope.
Outline Channel_Outline(const Profile_Row& p) {
  const double k = p.slope / 100.0, n = std::sqrt(1 + k * k);
  const double C = p.t_f + k * p.b / 2;  // inner face: k u + w = C
  Outline q;
  Line(q, 0, p.h / 2, 0, 0);
  Line(q, 0, 0, p.b, 0);
  // Toe: centre r_2 inside both the tip face and the inner face.
  const double tu = p.b - p.r_2, tw = C - k * tu - p.r_2 * n;
  Line(q, p.b, 0, p.b, tw);
  Arc(q, tu, tw, p.r_2, 0, std::atan2(1.0, k));
  // Root: centre r from the web face and above the inner face.
  const double ru = p.t_w + p.r, rw = C - k * ru + p.r * n;
  Line(q, tu + p.r_2 * k / n, tw + p.r_2 / n, ru - p.r * k / n, rw - p.r / n);
  Arc(q, ru, rw, p.r, std::atan2(-1.0, -k), -PI);
  Line(q, p.t_w, rw, p.t_w, p.h / 2);
  Append(q, Mirrored(q, true, p.h));
  return q;
}

// Angle: leg h vertical at the left, leg b along the bottom.
Outline Angle_Outline(const Profile_Row& p) {
  const double t = p.t_w, r = p.r, r2 = p.r_2;
  Outline o;
  Line(o, 0, 0, p.b, 0);
  Line(o, p.b, 0, p.b, t - r2);
  Arc(o, p.b - r2, t - r2, r2, 0, PI / 2);
  Line(o, p.b - r2, t, t + r, t);
  Arc(o, t + r, t + r, r, -PI / 2, -PI);
  Line(o, t, t + r, t, p.h - r2);
  Arc(o, t - r2, p.h - r2, r2, 0, PI / 2);
  Line(o, t - r2, p.h, 0, p.h);
  Line(o, 0, p.h, 0, 0);
  return o;
}

// Boundary integrals: A, ∫u, ∫w, ∫u², ∫w², ∫uw over the area.
struct Integrals {
  double A = 0, Su = 0, Sw = 0, Iuu = 0, Iww = 0, Iuw = 0;
};

Integrals Integrate(const Outline& o) {
  // Gauss-Legendre, 10 points on [-1, 1].
  static const double x[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244, 0.8650633666889845,
                              0.9739065285171717};
  static const double wt[5] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820, 0.1494513491505806,
                               0.0666713443086881};
  Integrals s;
  for (const Edge& e : o) {
    for (int i = 0; i < 10; ++i) {
      const double xi = i < 5 ? -x[i] : x[i - 5], g = wt[i < 5 ? i : i - 5] / 2;
      const double t = (xi + 1) / 2;  // 0..1
      double u, w, du, dw;
      if (e.arc) {
        const double a = e.a0 + t * (e.a1 - e.a0), da = e.a1 - e.a0;
        u = e.cu + e.rho * std::cos(a), w = e.cw + e.rho * std::sin(a);
        du = -e.rho * std::sin(a) * da, dw = e.rho * std::cos(a) * da;
      } else {
        u = e.u0 + t * (e.u1 - e.u0), w = e.w0 + t * (e.w1 - e.w0);
        du = e.u1 - e.u0, dw = e.w1 - e.w0;
      }
      s.A += g * u * dw;
      s.Su += g * u * u * dw / 2;
      s.Sw += -g * w * w * du / 2;
      s.Iuu += g * u * u * u * dw / 3;
      s.Iww += -g * w * w * w * du / 3;
      s.Iuw += g * u * u * w * dw / 2;
    }
  }
  return s;
}

struct Point {
  double y, z;
};

// The outline as a polygon in the section's frame (y = -u, z = h - w),
// relative to the centroid.
std::vector<Point> Polygon(const Outline& o, double h, double u_s, double w_s) {
  std::vector<Point> p;
  auto add = [&](double u, double w) { p.push_back({-(u - u_s), (h - w) - (h - w_s)}); };
  for (const Edge& e : o) {
    if (e.arc) {
      for (int i = 0; i < ARC_CHORDS; ++i) {
        const double a = e.a0 + (e.a1 - e.a0) * i / ARC_CHORDS;
        add(e.cu + e.rho * std::cos(a), e.cw + e.rho * std::sin(a));
      }
    } else {
      add(e.u0, e.w0);
    }
  }
  return p;
}

// Area and ∫d dA of the part of the polygon with d = n·p on the given side
// of c (Sutherland-Hodgman; the seams a concave outline leaves on the
// cutting line cancel in the integrals).
void Clipped(const std::vector<Point>& poly, double ny, double nz, double c, bool above, double* area, double* first) {
  std::vector<Point> out;
  const std::size_t n = poly.size();
  auto side = [&](const Point& q) {
    const double d = ny * q.y + nz * q.z - c;
    return above ? d : -d;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = poly[i];
    const Point& b = poly[(i + 1) % n];
    const double da = side(a), db = side(b);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      const double t = da / (da - db);
      out.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
    }
  }
  double A = 0, S = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const Point& a = out[i];
    const Point& b = out[(i + 1) % out.size()];
    const double cross = a.y * b.z - b.y * a.z;
    A += cross / 2;
    S += cross * ((ny * a.y + nz * a.z) + (ny * b.y + nz * b.z)) / 6;
  }
  if (A < 0) A = -A, S = -S;
  *area = A;
  *first = S;
}

// Plastic modulus for bending about the axis across the unit normal (ny, nz).
double Plastic_Modulus(const std::vector<Point>& poly, double ny, double nz, double area) {
  double lo = 1e300, hi = -1e300;
  for (const Point& q : poly) {
    const double d = ny * q.y + nz * q.z;
    lo = std::min(lo, d), hi = std::max(hi, d);
  }
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    double a, s;
    Clipped(poly, ny, nz, mid, true, &a, &s);
    if (a > area / 2) lo = mid; else hi = mid;
  }
  const double c = (lo + hi) / 2;
  double a1, s1, a2, s2;
  Clipped(poly, ny, nz, c, true, &a1, &s1);
  Clipped(poly, ny, nz, c, false, &a2, &s2);
  return (s1 - c * a1) - (s2 - c * a2);
}

// The extreme values of d = n·p over the polygon.
void Extremes(const std::vector<Point>& poly, double ny, double nz, double* d_min, double* d_max) {
  *d_min = 1e300, *d_max = -1e300;
  for (const Point& q : poly) {
    const double d = ny * q.y + nz * q.z;
    *d_min = std::min(*d_min, d), *d_max = std::max(*d_max, d);
  }
}

struct Profile_Values {
  std::string file_name, data_name;
  char family = 'D';
  std::array<double, 35> f{};  // PROFIL floats, cm units
  double y_M = 0;              // cm
};

double L_Junction(double r, double t1, double t2) {
  const double D = 2 * (3 * r + t1 + t2 - std::sqrt(2 * (2 * r + t1) * (2 * r + t2)));
  return 0.07 * (t1 / t2) * std::pow(D, 4);
}

// 1/3 ∫ t³ ds over a leg of length L whose thickness runs linearly from t_a to t_b.
double Leg_Torsion(double L, double t_a, double t_b) {
  if (std::fabs(t_a - t_b) < 1e-12) return L * t_a * t_a * t_a / 3;
  return L * (std::pow(t_a, 4) - std::pow(t_b, 4)) / (4 * (t_a - t_b)) / 3;
}

std::string Number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

Profile_Values Compute(const Profile_Row& p) {
  Profile_Values v;
  Outline o;
  double I_t = 0, I_w = 0;  // mm⁴, mm⁶
  const std::string size = Number(p.size);
  switch (p.series) {
    case Series_Kind::ipe:
    case Series_Kind::hea:
    case Series_Kind::heb:
    case Series_Kind::hem: {
      o = I_Outline(p);
      v.family = 'D';
      if (p.series == Series_Kind::ipe) {
        v.file_name = "IPE" + size, v.data_name = "IPE " + size;
      } else {
        const char* letter = p.series == Series_Kind::hea ? "A" : p.series == Series_Kind::heb ? "B" : "M";
        v.file_name = "HE" + size + letter, v.data_name = "HE " + size + " " + letter;
      }
      const double D = ((p.r + p.t_w / 2) * (p.r + p.t_w / 2) + (p.r + p.t_f) * (p.r + p.t_f) - p.r * p.r) /
                       (2 * p.r + p.t_f);
      I_t = 2.0 / 3 * (p.b - 0.63 * p.t_f) * std::pow(p.t_f, 3) + (p.h - 2 * p.t_f) * std::pow(p.t_w, 3) / 3 +
            2 * (p.t_w / p.t_f) * (0.145 + 0.1 * p.r / p.t_f) * std::pow(D, 4);
      I_w = p.t_f * std::pow(p.b, 3) * std::pow(p.h - p.t_f, 2) / 24;
      break;
    }
    case Series_Kind::upn:
    case Series_Kind::upe: {
      o = Channel_Outline(p);
      v.family = 'U';
      const char* series = p.series == Series_Kind::upn ? "UPN" : "UPE";
      v.file_name = series + size, v.data_name = std::string(series) + " " + size;
      const double k = p.slope / 100;
      const double t_mid = p.t_f + k * (p.b / 2 - p.t_w / 2), t_tip = p.t_f - k * p.b / 2;
      const double t_root = p.t_f + k * (p.b / 2 - p.t_w);
      I_t = 2 * (Leg_Torsion(p.b - p.t_w / 2, t_mid, t_tip) - 0.105 * std::pow(t_tip, 4)) +
            Leg_Torsion(p.h - p.t_f, p.t_w, p.t_w) + 2 * L_Junction(p.r, p.t_w, t_root);
      const double b1 = p.b - p.t_w / 2, h1 = p.h - p.t_f;
      I_w = p.t_f * std::pow(b1, 3) * h1 * h1 / 12 * (3 * b1 * p.t_f + 2 * h1 * p.t_w) / (6 * b1 * p.t_f + h1 * p.t_w);
      break;
    }
    case Series_Kind::angle: {
      o = Angle_Outline(p);
      v.family = 'L';
      if (p.h == p.b) {
        v.file_name = "L" + size + "X" + Number(p.t_w);
        v.data_name = "L " + size + " X " + Number(p.t_w);
      } else {
        v.file_name = "L" + size + "X" + Number(p.b) + "X" + Number(p.t_w);
        v.data_name = "L " + size + " X " + Number(p.b) + " X " + Number(p.t_w);
      }
      const double t = p.t_w;
      I_t = Leg_Torsion(p.h - t / 2, t, t) + Leg_Torsion(p.b - t / 2, t, t) - 2 * 0.105 * std::pow(t, 4) + L_Junction(p.r, t, t);
      break;
    }
  }
  const Integrals s = Integrate(o);
  const double A = s.A, u_s = s.Su / A, w_s = s.Sw / A;
  const double I_y = s.Iww - A * w_s * w_s, I_z = s.Iuu - A * u_s * u_s, I_yz = s.Iuw - A * u_s * w_s;
  // Principal axes: I_y = (I_1 + I_2)/2 + (I_1 - I_2)/2 cos 2α, I_yz = -(I_1 - I_2)/2 sin 2α.
  const double alpha = 0.5 * std::atan2(-2 * I_yz, I_y - I_z);
  const double mean = (I_y + I_z) / 2, radius = std::hypot((I_y - I_z) / 2, I_yz);
  const double I_1 = mean + radius, I_2 = mean - radius;
  const std::vector<Point> poly = Polygon(o, p.h, u_s, w_s);
  const double ca = std::cos(alpha), sa = std::sin(alpha);
  double v_min, v_max, u_min, u_max;
  Extremes(poly, -sa, ca, &v_min, &v_max);
  Extremes(poly, ca, sa, &u_min, &u_max);
  if (p.series == Series_Kind::upn || p.series == Series_Kind::upe) {
    const double b1 = p.b - p.t_w / 2, h1 = p.h - p.t_f;
    const double e_M = 3 * b1 * b1 * p.t_f / (6 * b1 * p.t_f + h1 * p.t_w);
    v.y_M = (u_s + e_M - p.t_w / 2) / 10;
  } else if (p.series == Series_Kind::angle) {
    v.y_M = (u_s - p.t_w / 2) / 10;
  }
  auto& f = v.f;
  f[0] = p.h / 10, f[1] = p.b / 10, f[2] = p.t_w / 10, f[3] = p.t_f / 10;
  f[4] = A / 100, f[5] = p.slope, f[6] = w_s / 10, f[7] = u_s / 10;
  f[8] = std::tan(alpha);
  f[9] = I_y / 1e4, f[10] = I_z / 1e4, f[11] = std::sqrt(I_y / A) / 10, f[12] = std::sqrt(I_z / A) / 10;
  f[13] = I_1 / 1e4, f[14] = I_1 / -v_min / 1e3, f[15] = I_1 / v_max / 1e3;
  f[16] = Plastic_Modulus(poly, 0, 1, A) / 1e3, f[17] = Plastic_Modulus(poly, -sa, ca, A) / 1e3;
  f[18] = I_2 / 1e4, f[19] = I_2 / -u_min / 1e3, f[20] = I_2 / u_max / 1e3;
  f[21] = Plastic_Modulus(poly, 1, 0, A) / 1e3, f[22] = Plastic_Modulus(poly, ca, sa, A) / 1e3;
  f[23] = I_t / 1e4, f[24] = I_w / 1e6, f[25] = p.r / 10, f[26] = p.r_2 / 10;
  return v;
}

void Put_Float(unsigned char* out, double value) {
  const uint32_t bits = std::bit_cast<uint32_t>(static_cast<float>(value));
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

int Family_Index(char letter) {
  const char* letters = "DUTLRKZEFO";
  return static_cast<int>(std::strchr(letters, letter) - letters);
}

int Compare_No_Case(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::toupper(static_cast<unsigned char>(a[i])), cb = std::toupper(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::string Padded(const std::string& name) { return name + std::string(16 - name.size(), ' '); }

bool Write_File(const std::string& path, const std::vector<unsigned char>& bytes) {
  const std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) {
    std::remove(temporary.c_str());
    return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string directory = argc > 1 ? argv[1] : ".";
  std::vector<Profile_Values> all;
  for (const Profile_Row& row : PROFILE_TABLE) all.push_back(Compute(row));

  std::vector<Profile_Values> by_file = all;
  std::stable_sort(by_file.begin(), by_file.end(), [](const Profile_Values& a, const Profile_Values& b) {
    return Padded(a.file_name) < Padded(b.file_name);
  });
  std::vector<unsigned char> profil(by_file.size() * 160, 0);
  for (std::size_t i = 0; i < by_file.size(); ++i) {
    unsigned char* rec = profil.data() + i * 160;
    const std::string name = Padded(by_file[i].file_name);
    std::memcpy(rec, name.data(), 16);
    for (int k = 0; k < 35; ++k) Put_Float(rec + 16 + 4 * k, by_file[i].f[k]);
    rec[156] = 'E', rec[157] = 'N', rec[158] = ' ', rec[159] = static_cast<unsigned char>(by_file[i].family);
  }

  std::vector<Profile_Values> by_data = all;
  std::stable_sort(by_data.begin(), by_data.end(), [](const Profile_Values& a, const Profile_Values& b) {
    return Compare_No_Case(a.data_name, b.data_name) < 0;
  });
  std::vector<unsigned char> data(by_data.size() * 200, 0);
  for (std::size_t i = 0; i < by_data.size(); ++i) {
    unsigned char* rec = data.data() + i * 200;
    const Profile_Values& v = by_data[i];
    const int n = static_cast<int>(i % 8);
    rec[0] = static_cast<unsigned char>(Family_Index(v.family) << 4 | n);
    rec[1] = static_cast<unsigned char>(v.data_name.size());
    rec[2] = static_cast<unsigned char>(v.file_name.size());
    const std::string block = v.data_name + v.file_name;
    for (std::size_t k = 0; k < block.size(); ++k) {
      const unsigned c = static_cast<unsigned char>(block[k]);
      rec[5 + k] = static_cast<unsigned char>(((c << n) | (c >> (8 - n))) & 0xFF);
    }
    std::array<double, 39> e{};
    for (int k = 0; k <= 8; ++k) e[k] = v.f[k];
    e[9] = v.y_M;
    for (int k = 10; k <= 24; ++k) e[k] = v.f[k - 1];
    e[12] *= 10, e[13] *= 10;
    e[25] = v.f[24], e[26] = v.f[25], e[27] = v.f[26], e[37] = v.f[5];
    for (int k = 0; k < 39; ++k) Put_Float(rec + 44 + 4 * k, e[k]);
  }

  if (!Write_File(directory + "/PROFIL", profil) || !Write_File(directory + "/ProfilData.bin", data)) {
    std::fprintf(stderr, "profile-generator: cannot write into %s\n", directory.c_str());
    return 1;
  }
  return 0;
}
