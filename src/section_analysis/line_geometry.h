// Geometry of one straight or circular-arc line of the thin-walled section
// model, and of one piece of a line's outline.
//
// A point of a line is addressed by two parameters:
//   s from -1 (start node) to 1 (end node) along the line, and
//   c from -1 (right face) over 0 (centre line) to 1 (left face) across it,
// "left" and "right" seen in the direction start -> end; the left normal of
// the direction (dy, dz) is (-dz, dy).  The thickness varies linearly from
// t_a at the start to t_b at the end.  All lengths in cm, angles in radians.
#pragma once

#include <cstdint>

#include "section_analysis/outline_moments.h"

struct Model_Line;

// Tolerance of the arc test: a rise of at most this fraction of the chord
// makes a straight line.
inline constexpr double LINE_RISE_TOLERANCE = 0.001;

// The geometry of one line, built by Set_Line_Geometry.
struct Line_Geometry {
  double y_a = 0.0, z_a = 0.0;    // start point
  double y_b = 0.0, z_b = 0.0;    // end point
  double rise = 0.0;              // signed height of the arc over the chord midpoint, positive to the left
  double h_m = 0.0;               // (t_a + t_b)/4, the mean half thickness
  double h_d = 0.0;               // (t_b - t_a)/4, the half thickness change
  double length = 0.0;            // chord length (straight) or arc length |2 R phi| (arc)
  double half_chord = 0.0;        // chord/2 for a straight line, 0 for an arc
  double y_m = 0.0, z_m = 0.0;    // chord midpoint (straight) or arc centre (arc)
  double radius = 0.0;            // signed radius (c^2 + 4 f^2)/(8 f); 0 for a straight line
  double chord_angle = 0.0;       // atan2(z_b - z_a, y_b - y_a)
  double half_angle = 0.0;        // signed half opening angle phi of an arc; 0 for a straight line
  double cos_chord = 1.0;         // (y_b - y_a)/chord; 1 for a zero chord
  double sin_chord = 0.0;         // (z_b - z_a)/chord; 0 for a zero chord
  double tolerance = LINE_RISE_TOLERANCE;  // always 0.001
  int32_t arc_subdivisions = 0;   // 0 marks a straight line; >= 1 for an arc
};

// Flags of an outline segment.  The low bits hold the segment's number 0..9.
inline constexpr uint32_t SEGMENT_SET = 0x10000000u;       // the segment is filled
inline constexpr uint32_t SEGMENT_ARC = 0x20000000u;       // circular arc (fillet half or arc face)
inline constexpr uint32_t SEGMENT_AT_JOINT = 0x40000000u;  // ends at a node where other lines meet
inline constexpr uint32_t SEGMENT_EMPTY = 0x80000000u;     // empty; with SEGMENT_SET a corner without fillet (one point)
inline constexpr uint32_t SEGMENT_NUMBER_MASK = 0x0000FFFFu;

// One piece of a line's outline.  Every Model_Line holds ten of them, in
// outline order (see line_outlines.h).
struct Outline_Segment {
  uint32_t flags = SEGMENT_EMPTY;  // SEGMENT_* bits and the segment number
  int32_t subdivisions = 0;        // chords in which an arc segment is drawn and integrated; 0 straight
  double y_0 = 0.0, z_0 = 0.0;     // start point (cm)
  double y_1 = 0.0, z_1 = 0.0;     // end point (cm)
  double rise = 0.0;               // signed rise of an arc segment over its chord (positive to the left)
  double s_0 = 0.0, s_1 = 0.0;     // parameter along the owning line at the start and the end
  double c_0 = 0.0, c_1 = 0.0;     // position across the thickness at the start and the end
  Model_Line* owner = nullptr;     // the owning line; set on the two face segments only
};

// True when the segment takes part in sums and extents: set, and not empty
// (a corner piece that is a single point carries SEGMENT_EMPTY as well).
inline bool Outline_Segment_In_Use(const Outline_Segment& segment) {
  return (segment.flags & SEGMENT_SET) != 0 && (segment.flags & SEGMENT_EMPTY) == 0;
}

// The segment every fill of an outline starts from: empty, s from -1 to 1,
// c = -1 at both ends, no owner.
Outline_Segment Fresh_Outline_Segment();

// Fills geometry for the line from (y_a, z_a) to (y_b, z_b) with the rise f
// (cm, positive to the left of start -> end) and the thicknesses t_a, t_b at
// the ends.  |f| <= chord * tolerance gives a straight line, otherwise a
// circular arc whose apex lies f to the left of the chord midpoint; the
// tolerance also sets the arc subdivisions 2 * floor(|phi| / (2 sqrt(6
// tolerance))), at least 1.  The stored tolerance is always 0.001.  A zero
// chord gives a straight line of length 0 with cos 1 and sin 0.  A null
// geometry does nothing.
void Set_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double rise, double t_a,
                       double t_b, double tolerance, Line_Geometry* geometry);

// The point at (s, c) of the line; y and z may each be null.  A null
// geometry gives (0, 0).  Returns geometry.
const Line_Geometry* Get_Line_Point(double s, double c, const Line_Geometry* geometry, double* y,
                                    double* z);

// The derivative of Get_Line_Point with respect to s at (s, c).  A null
// geometry gives (0, 0).
void Get_Line_Tangent(double s, double c, const Line_Geometry* geometry, double* dy, double* dz);

// The point at the parameter s (-1 start, 1 end) of one outline segment: on
// its owner line (mapped onto the segment's ranges of s and c) for an arc
// segment with an owner, on the arc through its end points with its own rise
// for an arc segment without one, on the straight chord otherwise.  A null
// segment gives (0, 0).
void Get_Outline_Segment_Point(double s, const Outline_Segment* segment, double* y, double* z);

// The points of an arc segment without owner (a root fillet or an arc face
// of its own) as For_Each_Outline_Point visits them, and the length of
// their polyline.  The outline passes of an analysis (sums, extents,
// lengths, extremes) and every later analysis of the same section visit
// the same fillets again and again; their points are computed once for each
// distinct arc (end points, rise and point count, compared bit for bit) and
// kept in a small table of the arcs met last, so every pass gets the very
// same numbers; so are the outline moments of their chords.  The list
// stays valid until the next call.
struct Arc_Point_List {
  int count = 0;             // points, m + 1
  const double* y = nullptr;  // count coordinates each, cm
  const double* z = nullptr;
  double length = 0.0;       // sum of the distances between consecutive points
  const double* moments = nullptr;  // Calc_Edge_Moments of chord k at moments + k·MOMENT_COUNT
};
const Arc_Point_List& Own_Arc_Points(const Outline_Segment& segment);

// Calls visit(y, z) for the points that stand for the segment in sums and
// extents: a straight segment's two end points; for an arc segment the m + 1
// points of Get_Outline_Segment_Point at s_k = -1 + 2k/m (s_m exactly 1), m
// being twice its subdivisions and at least 1.  visit must not visit the
// outline of another segment.
template <class Visit>
void For_Each_Outline_Point(const Outline_Segment& segment, Visit&& visit) {
  if ((segment.flags & SEGMENT_ARC) == 0) {
    visit(segment.y_0, segment.z_0);
    visit(segment.y_1, segment.z_1);
    return;
  }
  if (!segment.owner) {
    const Arc_Point_List& arc = Own_Arc_Points(segment);
    for (int k = 0; k < arc.count; ++k) visit(arc.y[k], arc.z[k]);
    return;
  }
  const int m = segment.subdivisions * 2 < 1 ? 1 : segment.subdivisions * 2;
  for (int k = 0; k <= m; ++k) {
    const double s = k == m ? 1.0 : -1.0 + 2.0 * k / m;
    double y = 0.0, z = 0.0;
    Get_Outline_Segment_Point(s, &segment, &y, &z);
    visit(y, z);
  }
}

// The length of the polyline of For_Each_Outline_Point through the segment:
// its chord, or for an arc segment the sum of its m chord pieces.
double Outline_Segment_Length(const Outline_Segment& segment);
