#include "section_analysis/line_torsion.h"

#include <algorithm>
#include <cmath>

#include "section_analysis/line_outlines.h"

namespace {

struct Point {
  double y, z;
};

double Distance(const Point& a, const Point& b) { return std::hypot(a.y - b.y, a.z - b.z); }

Point Segment_Start(const Outline_Segment& segment) { return {segment.y_0, segment.z_0}; }
Point Segment_End(const Outline_Segment& segment) { return {segment.y_1, segment.z_1}; }

// One corner piece: which of its ends lies at the corner, and the other
// piece at the same node, whose inner end is its end of the other kind.
struct Corner_Piece {
  int segment;
  bool inner_is_start;  // the inner end is the segment's start point (the other piece's is its end point)
  int other;
  bool at_end_node;
};

constexpr Corner_Piece START_PIECES[] = {
    {SEGMENT_START_RIGHT_CORNER, true, SEGMENT_START_LEFT_CORNER, false},
    {SEGMENT_START_LEFT_CORNER, false, SEGMENT_START_RIGHT_CORNER, false},
};
constexpr Corner_Piece END_PIECES[] = {
    {SEGMENT_END_RIGHT_CORNER, false, SEGMENT_END_LEFT_CORNER, true},
    {SEGMENT_END_LEFT_CORNER, true, SEGMENT_END_RIGHT_CORNER, true},
};

// Plate strip of length a with the widths w_1 and w_2 at its ends:
// a/3 times the mean width times (mean² + (w_2 - w_1)²/4).
double Strip(double a, double w_1, double w_2) {
  const double mean = (w_1 + w_2) / 2.0;
  return a / 3.0 * mean * (mean * mean + (w_2 - w_1) * (w_2 - w_1) / 4.0);
}

}  // namespace

void Calc_Line_Torsion_Constant(const Model_Line* line, double* i_t) {
  if (!i_t) return;
  *i_t = 0.0;
  if (!line) return;
  const Line_Geometry& g = line->geometry;
  const double t_mean = 2.0 * g.h_m, dt = 4.0 * g.h_d, t_b = 2.0 * (g.h_m + g.h_d);
  double value = Strip(g.length, t_mean - dt / 2.0, t_mean + dt / 2.0);

  const Point start{g.y_a, g.z_a}, end{g.y_b, g.z_b};
  const bool start_joined = line->start_previous || line->start_next;
  const bool end_joined = line->end_previous || line->end_next;
  for (const Corner_Piece* pieces : {START_PIECES, END_PIECES}) {
    const bool joined = pieces == START_PIECES ? start_joined : end_joined;
    if (!joined) continue;
    for (int k = 0; k < 2; ++k) {
      const Corner_Piece& piece = pieces[k];
      const Outline_Segment& segment = line->outline[piece.segment];
      if (!Outline_Segment_In_Use(segment)) continue;
      const Point node = piece.at_end_node ? end : start;
      const Point inner = piece.inner_is_start ? Segment_Start(segment) : Segment_End(segment);
      const Point outer = piece.inner_is_start ? Segment_End(segment) : Segment_Start(segment);
      const double l = piece.inner_is_start ? segment.s_1 : segment.s_0;
      const Point on_chord{((1.0 - l) * g.y_a + (1.0 + l) * g.y_b) / 2.0, ((1.0 - l) * g.z_a + (1.0 + l) * g.z_b) / 2.0};
      const double w_2 = 2.0 * Distance(outer, on_chord);
      const Outline_Segment& other = line->outline[piece.other];
      const Point other_inner = piece.inner_is_start ? Segment_End(other) : Segment_Start(other);
      const double w_1 = std::min(Distance(inner, other_inner), 2.0 * Distance(inner, node));
      const double a = piece.at_end_node ? std::fabs(l - 1.0) * line->length / 2.0 : std::fabs(1.0 + l) * line->length / 2.0;
      if (piece.segment == SEGMENT_END_LEFT_CORNER) value -= Strip(a / 2.0, t_b, w_2);
      value += Strip((Outline_Segment_Length(segment) + a) / 4.0, w_1, w_2);
    }
  }
  *i_t = value;
}
