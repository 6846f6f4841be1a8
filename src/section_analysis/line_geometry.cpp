#include "section_analysis/line_geometry.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "section_analysis/bit_key.h"
#include "section_analysis/section_model.h"

namespace {
// Bound of the arc subdivisions for degenerate tolerances (0 or negative).
constexpr int MAX_HALF_SUBDIVISIONS = 100000;
}  // namespace

Outline_Segment Fresh_Outline_Segment() {
  Outline_Segment segment;
  segment.flags = SEGMENT_EMPTY;
  segment.s_0 = -1.0;
  segment.s_1 = 1.0;
  segment.c_0 = -1.0;
  segment.c_1 = -1.0;
  return segment;
}

void Set_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double rise, double t_a,
                       double t_b, double tolerance, Line_Geometry* geometry) {
  if (!geometry) return;
  Line_Geometry& g = *geometry;
  g = Line_Geometry{};
  g.y_a = y_a;
  g.z_a = z_a;
  g.y_b = y_b;
  g.z_b = z_b;
  g.rise = rise;
  g.h_m = (t_a + t_b) / 4.0;
  g.h_d = (t_b - t_a) / 4.0;
  g.y_m = (y_a + y_b) / 2.0;
  g.z_m = (z_a + z_b) / 2.0;

  const double dy = y_b - y_a;
  const double dz = z_b - z_a;
  const double chord = std::sqrt(dy * dy + dz * dz);
  g.length = chord;
  if (chord == 0.0) return;

  g.chord_angle = std::atan2(dz, dy);
  g.cos_chord = dy / chord;
  g.sin_chord = dz / chord;

  if (std::fabs(rise) <= chord * tolerance) {
    g.half_chord = chord / 2.0;
    return;
  }

  // Circular arc through both end points with its apex rise to the left of
  // the chord midpoint.  k is the cosine of the half opening angle.
  const double c2 = chord * chord;
  const double f2 = 4.0 * rise * rise;
  const double k = (c2 - f2) / (c2 + f2);
  double phi = std::atan2(std::sqrt(1.0 - k * k), k);
  if (rise < 0.0) phi = -phi;
  const double radius = (c2 + f2) / (8.0 * rise);
  const double shift = (rise - radius) / chord;  // along the left normal (-dz, dy), which has length chord
  g.half_angle = phi;
  g.radius = radius;
  g.y_m += shift * -dz;
  g.z_m += shift * dy;
  g.length = std::fabs(2.0 * radius * phi);

  // Chords of at most the tolerance's sagitta: the sagitta of a chord over
  // the angle a is about R a^2 / 8, so a / 2 <= sqrt(6 tolerance) per half.
  // (A tolerance of 0 or less would ask for endless chords; the count is
  // bounded so that it stays a number.)
  const double halves = std::floor(std::fabs(phi) / (2.0 * std::sqrt(6.0 * tolerance)));
  const int n = halves < MAX_HALF_SUBDIVISIONS ? 2 * static_cast<int>(halves) : 2 * MAX_HALF_SUBDIVISIONS;
  g.arc_subdivisions = n < 1 ? 1 : n;
}

const Line_Geometry* Get_Line_Point(double s, double c, const Line_Geometry* geometry, double* y,
                                    double* z) {
  double py = 0.0, pz = 0.0;
  if (geometry) {
    const Line_Geometry& g = *geometry;
    const double offset = g.radius + c * (g.h_m + s * g.h_d);
    double a, b;
    if (g.arc_subdivisions == 0) {
      a = s * g.half_chord;
      b = offset;
    } else {
      a = offset * std::sin(s * g.half_angle);
      b = offset * std::cos(s * g.half_angle);
    }
    py = g.y_m + a * g.cos_chord - b * g.sin_chord;
    pz = g.z_m + a * g.sin_chord + b * g.cos_chord;
  }
  if (y) *y = py;
  if (z) *z = pz;
  return geometry;
}

void Get_Line_Tangent(double s, double c, const Line_Geometry* geometry, double* dy, double* dz) {
  double ty = 0.0, tz = 0.0;
  if (geometry) {
    const Line_Geometry& g = *geometry;
    double da, db;  // derivatives of the chord-frame coordinates of Get_Line_Point
    if (g.arc_subdivisions == 0) {
      da = g.half_chord;
      db = c * g.h_d;
    } else {
      const double offset = g.radius + c * (g.h_m + s * g.h_d);
      const double angle = s * g.half_angle;
      da = c * g.h_d * std::sin(angle) + offset * g.half_angle * std::cos(angle);
      db = c * g.h_d * std::cos(angle) - offset * g.half_angle * std::sin(angle);
    }
    ty = da * g.cos_chord - db * g.sin_chord;
    tz = da * g.sin_chord + db * g.cos_chord;
  }
  if (dy) *dy = ty;
  if (dz) *dz = tz;
}

void Get_Outline_Segment_Point(double s, const Outline_Segment* segment, double* y, double* z) {
  double py = 0.0, pz = 0.0;
  if (segment) {
    const Outline_Segment& g = *segment;
    if ((g.flags & SEGMENT_ARC) != 0) {
      if (g.owner) {
        const double s_line = (s * (g.s_1 - g.s_0) + g.s_0 + g.s_1) / 2.0;
        const double c_line = (s * (g.c_1 - g.c_0) + g.c_0 + g.c_1) / 2.0;
        Get_Line_Point(s_line, c_line, &g.owner->geometry, &py, &pz);
      } else {
        Line_Geometry arc;
        Set_Line_Geometry(g.y_0, g.z_0, g.y_1, g.z_1, g.rise, 0.0, 0.0, LINE_RISE_TOLERANCE, &arc);
        Get_Line_Point(s, 0.0, &arc, &py, &pz);
      }
    } else {
      py = ((g.y_1 - g.y_0) * s + g.y_0 + g.y_1) / 2.0;
      pz = ((g.z_1 - g.z_0) * s + g.z_0 + g.z_1) / 2.0;
    }
  }
  if (y) *y = py;
  if (z) *z = pz;
}

namespace {

// The points of one arc of the table of Own_Arc_Points, keyed by the bits
// of its end points and rise and its point count m + 1.
struct Arc_Points {
  std::vector<double> y, z;
  std::vector<double> moments;  // MOMENT_COUNT per chord
  Arc_Point_List list;
};

Bit_Key_Table<6, Arc_Points, 64> arc_table;

// The polyline length of points, as Outline_Segment_Length sums it.
template <class Points>
double Polyline_Length(Points&& for_each_point) {
  double length = 0.0, y_0 = 0.0, z_0 = 0.0;
  bool first = true;
  for_each_point([&](double y, double z) {
    if (!first) length += std::hypot(y - y_0, z - z_0);
    first = false;
    y_0 = y;
    z_0 = z;
  });
  return length;
}

}  // namespace

const Arc_Point_List& Own_Arc_Points(const Outline_Segment& segment) {
  const int m = segment.subdivisions * 2 < 1 ? 1 : segment.subdivisions * 2;
  const uint64_t key[6] = {Bits_Of(segment.y_0), Bits_Of(segment.z_0), Bits_Of(segment.y_1),
                           Bits_Of(segment.z_1), Bits_Of(segment.rise), static_cast<uint64_t>(m)};
  if (const Arc_Points* known = arc_table.Find(key)) return known->list;
  Arc_Points& entry = arc_table.Insert(key);
  // The arc's geometry once, then the points of Get_Outline_Segment_Point
  // on it.
  Line_Geometry own_arc;
  Set_Line_Geometry(segment.y_0, segment.z_0, segment.y_1, segment.z_1, segment.rise, 0.0, 0.0, LINE_RISE_TOLERANCE,
                    &own_arc);
  entry.y.resize(static_cast<std::size_t>(m) + 1);
  entry.z.resize(static_cast<std::size_t>(m) + 1);
  for (int k = 0; k <= m; ++k) {
    const double s = k == m ? 1.0 : -1.0 + 2.0 * k / m;
    Get_Line_Point(s, 0.0, &own_arc, &entry.y[k], &entry.z[k]);
  }
  entry.list.count = m + 1;
  entry.list.y = entry.y.data();
  entry.list.z = entry.z.data();
  entry.list.length = Polyline_Length([&](auto&& visit) {
    for (int k = 0; k <= m; ++k) visit(entry.y[k], entry.z[k]);
  });
  entry.moments.resize(static_cast<std::size_t>(m) * MOMENT_COUNT);
  for (int k = 0; k < m; ++k) {
    Calc_Edge_Moments(entry.y[k], entry.z[k], entry.y[k + 1], entry.z[k + 1], &entry.moments[k * MOMENT_COUNT]);
  }
  entry.list.moments = entry.moments.data();
  return entry.list;
}

double Outline_Segment_Length(const Outline_Segment& segment) {
  if ((segment.flags & SEGMENT_ARC) != 0 && !segment.owner) return Own_Arc_Points(segment).length;
  return Polyline_Length([&](auto&& visit) { For_Each_Outline_Point(segment, visit); });
}
