#include "section_analysis/line_outlines.h"

#include <cminpack.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "section_analysis/bit_key.h"
#include "section_analysis/section_analysis.h"

namespace {

// Tangents whose cross product is at most this (the tangents are half unit
// vectors) count as nearly parallel: their faces are cut by a normal.
constexpr double PARALLEL_CROSS = 0.01;
// Tangents whose sum is at most this turn back on themselves.
constexpr double OPPOSITE_SUM = 1e-6;
// Radii, end-cut angles and radius differences below this count as none.
constexpr double NEGLIGIBLE = 1e-6;
// Distance beyond which a corner has crossed the line's axis (cm).
constexpr double JUNCTION_SIDE = 1e-7;
// Arc chords per radian of a fillet half: 1 / (2 sqrt(6 * 0.001)).
constexpr double FILLET_CHORDS_PER_RADIAN = 6.454972243679028;
constexpr int MIN_FILLET_SUBDIVISIONS = 20;

struct Point {
  double y = 0.0, z = 0.0;
};

double Cross(const Point& a, const Point& b) { return a.y * b.z - a.z * b.y; }

Point Line_Point(const Line_Geometry& geometry, double s, double c) {
  Point p;
  Get_Line_Point(s, c, &geometry, &p.y, &p.z);
  return p;
}

// One side of a corner: a face of a line at the node.
struct Corner_Side {
  Model_Line* line = nullptr;
  int face = FACE_RIGHT;
  bool arriving = false;  // true: the face arrives at the corner (line a)
  int corner_segment = 0;
  int end_segment = 0;
  double s_node = 0.0;    // the line's parameter at the node
  double c = 0.0;         // the face's position across the thickness

  Outline_Segment& Corner() const { return line->outline[corner_segment]; }
  Outline_Segment& End() const { return line->outline[end_segment]; }

  // The face at its node end: at the end node when it arrives on the right
  // face or leaves on the left face, else at the start node.
  bool At_End_Node() const { return arriving == (face == FACE_RIGHT); }

  double Fillet_Radius() const {
    if (face == FACE_RIGHT) return line->end_data[At_End_Node() ? FILLET_END_RIGHT : FILLET_START_RIGHT];
    return line->end_data[At_End_Node() ? FILLET_END_LEFT : FILLET_START_LEFT];
  }
  double End_Cut() const { return line->end_data[At_End_Node() ? END_CUT_END : END_CUT_START]; }
  // The offset that moves the face towards the corner by r (r signed by the turn).
  double Offset_Sign() const { return face == FACE_RIGHT ? 1.0 : -1.0; }
};

Corner_Side Make_Side(Model_Line* line, int face, bool arriving, int corner_segment, int end_segment) {
  Corner_Side side;
  side.line = line;
  side.face = face;
  side.arriving = arriving;
  side.corner_segment = corner_segment;
  side.end_segment = end_segment;
  side.s_node = side.At_End_Node() ? 1.0 : -1.0;
  side.c = face == FACE_RIGHT ? -1.0 : 1.0;
  return side;
}

// A face curve of a fillet: the curve, where it meets the corner, and how it
// runs there.
struct Face_Curve {
  const Line_Geometry* geometry = nullptr;
  double c = 0.0;            // position across the thickness
  double s = 0.0;            // parameter at the corner
  double offset_sign = 1.0;  // radius term change per signed fillet radius
  bool reversed = false;     // the outline runs against the curve's parameter
};

// The unit-free direction in which the outline runs along the curve at the
// corner: the tangent divided by the curve's length (a zero length gives 0).
Point Outline_Direction(const Face_Curve& curve) {
  Point t;
  const double length = curve.geometry->length;
  if (length == 0.0) return t;
  Get_Line_Tangent(curve.s, curve.c, curve.geometry, &t.y, &t.z);
  const double factor = (curve.reversed ? -1.0 : 1.0) / length;
  t.y *= factor;
  t.z *= factor;
  return t;
}

// Rise of a circular arc of radius r over a chord: negative when r > 0 (the
// arc bulges to the right of its chord).
double Arc_Rise(double r, double chord) {
  const double quarter = chord * chord / 4.0;
  const double rise = r * r < quarter ? std::fabs(r) : std::fabs(r) - std::sqrt(r * r - quarter);
  return r > 0.0 ? -rise : rise;
}

double Distance(const Point& a, const Point& b) { return std::hypot(b.y - a.y, b.z - a.z); }

// Chords of an arc piece: 0 for a flat one, else twice the integer part of
// its half opening angle times the chords per radian, at least 20.
int Fillet_Subdivisions(double chord, double rise) {
  if (std::fabs(rise) <= LINE_RISE_TOLERANCE * chord) return 0;
  const double q = (chord * chord - 4.0 * rise * rise) / (chord * chord + 4.0 * rise * rise);
  const double phi = std::atan2(std::sqrt(1.0 - q * q), q);
  const int n = 2 * static_cast<int>(phi * FILLET_CHORDS_PER_RADIAN);
  return n < MIN_FILLET_SUBDIVISIONS ? MIN_FILLET_SUBDIVISIONS : n;
}

// A root fillet of radius |r| tangent to two face curves.
struct Fillet {
  double s_1 = 0.0, s_2 = 0.0;  // parameters of the tangent points
  Point tangent_1, tangent_2;   // tangent points on the unshifted faces
  Point middle;                 // midpoint of the fillet arc
  double radius = 0.0;          // signed: positive where the outline turns left
};

// The fillet radius r (> 0) with the sign of the turn of the outline from
// the direction t_1 to t_2: positive to the left.
double Signed_Radius(double r, const Point& t_1, const Point& t_2) { return Cross(t_1, t_2) < 0.0 ? -r : r; }

// Fits the fillet of the signed radius between curve 1, along which the
// outline arrives at the corner, and curve 2, along which it leaves: both
// curves are moved by the radius towards the corner and intersected, which
// gives the fillet's centre.  Returns false when they do not meet.
bool Fit_Fillet(const Face_Curve& curve_1, const Face_Curve& curve_2, double radius, Fillet& fillet) {
  Line_Geometry shifted_1 = *curve_1.geometry;
  Line_Geometry shifted_2 = *curve_2.geometry;
  shifted_1.radius += curve_1.offset_sign * radius;
  shifted_2.radius += curve_2.offset_sign * radius;
  Face_Intersection centre;
  centre.face[0] = &shifted_1;
  centre.face[1] = &shifted_2;
  centre.c[0] = curve_1.c;
  centre.c[1] = curve_2.c;
  if (!Intersect_Line_Faces(centre, &fillet.s_1, &fillet.s_2, curve_1.s, curve_2.s)) return false;

  fillet.radius = radius;
  fillet.tangent_1 = Line_Point(*curve_1.geometry, fillet.s_1, curve_1.c);
  fillet.tangent_2 = Line_Point(*curve_2.geometry, fillet.s_2, curve_2.c);
  const double chord = Distance(fillet.tangent_1, fillet.tangent_2);
  fillet.middle.y = (fillet.tangent_1.y + fillet.tangent_2.y) / 2.0;
  fillet.middle.z = (fillet.tangent_1.z + fillet.tangent_2.z) / 2.0;
  if (chord > 0.0) {
    // Apex of the arc: the rise along the chord's left normal.
    const double rise = Arc_Rise(radius, chord);
    fillet.middle.y -= rise * (fillet.tangent_2.z - fillet.tangent_1.z) / chord;
    fillet.middle.z += rise * (fillet.tangent_2.y - fillet.tangent_1.y) / chord;
  }
  return true;
}

// Fills a segment from the fresh template.
void Fill_Segment(Outline_Segment& segment, uint32_t flags, const Point& from, double s_0, double c_0,
                  const Point& to, double s_1, double c_1) {
  segment = Fresh_Outline_Segment();
  segment.flags = flags;
  segment.y_0 = from.y;
  segment.z_0 = from.z;
  segment.y_1 = to.y;
  segment.z_1 = to.z;
  segment.s_0 = s_0;
  segment.c_0 = c_0;
  segment.s_1 = s_1;
  segment.c_1 = c_1;
}

// A circular arc piece of radius r (signed) from one point to another.
void Fill_Arc_Segment(Outline_Segment& segment, const Point& from, double s_0, double c_0, const Point& to,
                      double s_1, double c_1, double r) {
  Fill_Segment(segment, SEGMENT_SET | SEGMENT_ARC, from, s_0, c_0, to, s_1, c_1);
  const double chord = Distance(from, to);
  segment.rise = Arc_Rise(r, chord);
  segment.subdivisions = Fillet_Subdivisions(chord, segment.rise);
}

// A corner without fillet: one point.
void Fill_Corner_Point(Outline_Segment& segment, const Point& corner, double s, double c) {
  Fill_Segment(segment, SEGMENT_SET | SEGMENT_EMPTY, corner, s, c, corner, s, c);
}

// The straight piece between the corner and the node point, in outline
// order: from the corner for a face that arrives, to it for one that leaves.
void Fill_End_Piece(const Corner_Side& side, const Point& node, const Point& corner, double s, double c) {
  if (side.arriving) {
    Fill_Segment(side.End(), SEGMENT_SET, corner, s, c, node, side.s_node, 0.0);
  } else {
    Fill_Segment(side.End(), SEGMENT_SET, node, side.s_node, 0.0, corner, s, c);
  }
}

Point Node_Point(const Model_Node& node) { return Point{node.y, node.z}; }

// The end of a line that meets no other line at node: the face ends at its
// point at the node end, or, with an end-cut angle, where the end face
// turned by that angle cuts it; a fillet radius rounds the corner between
// the end face and the face.  A line of kind 1 gets the plain end.
void Free_End(Model_Node* node, const Corner_Side& side) {
  Model_Line& line = *side.line;
  const Line_Geometry& geometry = line.geometry;
  const bool plain = line.kind == LINE_KIND_NO_AREA;
  double s = side.s_node;
  const double cut = side.End_Cut();
  if (!plain && std::fabs(cut) > NEGLIGIBLE) {
    const double tangent_angle = side.At_End_Node() ? geometry.chord_angle - geometry.half_angle
                                                    : geometry.chord_angle + geometry.half_angle;
    if (!Calc_Line_Node_Rot_Outline(node, &s, &line, cut + tangent_angle, side.c)) {
      Print_Section_Diagnostic("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", line.id);
    }
  }
  const Point node_point = Node_Point(*node);
  const Point corner = Line_Point(geometry, s, side.c);

  const double r = side.Fillet_Radius();
  if (!plain && r > NEGLIGIBLE) {
    // The end face runs from the node point to the corner.
    Line_Geometry end_face;
    Set_Line_Geometry(node_point.y, node_point.z, corner.y, corner.z, 0.0, 0.0, 0.0, LINE_RISE_TOLERANCE,
                      &end_face);
    Face_Curve face{&geometry, side.c, s, side.Offset_Sign(), side.face == FACE_LEFT};
    // Against the outline the end face is moved by -r when it leaves the
    // corner for the node point and by +r when it comes from there.
    Fillet fillet;
    bool fitted;
    if (side.arriving) {
      const Face_Curve end{&end_face, 0.0, 1.0, -1.0, true};
      fitted = Fit_Fillet(face, end, Signed_Radius(r, Outline_Direction(face), Outline_Direction(end)), fillet);
    } else {
      const Face_Curve end{&end_face, 0.0, 1.0, 1.0, false};
      fitted = Fit_Fillet(end, face, Signed_Radius(r, Outline_Direction(end), Outline_Direction(face)), fillet);
    }
    if (fitted) {
      // Where the fillet leaves the end face, in the line's parameters: the
      // share of the end face from the node point.
      const double share = ((side.arriving ? fillet.s_2 : fillet.s_1) + 1.0) / 2.0;
      const double s_end = side.s_node + share * (s - side.s_node);
      const double c_end = share * side.c;
      if (side.arriving) {
        Fill_Arc_Segment(side.Corner(), fillet.tangent_1, fillet.s_1, side.c, fillet.tangent_2, s_end, c_end,
                         fillet.radius);
        Fill_End_Piece(side, node_point, fillet.tangent_2, s_end, c_end);
      } else {
        Fill_End_Piece(side, node_point, fillet.tangent_1, s_end, c_end);
        Fill_Arc_Segment(side.Corner(), fillet.tangent_1, s_end, c_end, fillet.tangent_2, fillet.s_2, side.c,
                         fillet.radius);
      }
      return;
    }
    if (side.arriving) {
      Print_Section_Diagnostic("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n",
                               line.id, node->id);
    } else {
      Print_Section_Diagnostic("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n",
                               node->id, line.id);
    }
  }
  Fill_Corner_Point(side.Corner(), corner, s, side.c);
  Fill_End_Piece(side, node_point, corner, s, side.c);
}

// The corner of two faces that meet at node: a arrives, b leaves.
void Joint(Model_Node* node, const Corner_Side& a, const Corner_Side& b) {
  Face_Curve face_a{&a.line->geometry, a.c, a.s_node, a.Offset_Sign(), a.face == FACE_LEFT};
  Face_Curve face_b{&b.line->geometry, b.c, b.s_node, b.Offset_Sign(), b.face == FACE_LEFT};
  const Point t_a = Outline_Direction(face_a);
  const Point t_b = Outline_Direction(face_b);
  const double turn = Cross(t_a, t_b);

  bool met = false;
  if (std::fabs(turn) > PARALLEL_CROSS) {
    Face_Intersection corner;
    corner.face[0] = face_a.geometry;
    corner.face[1] = face_b.geometry;
    corner.c[0] = a.c;
    corner.c[1] = b.c;
    met = Intersect_Line_Faces(corner, &face_a.s, &face_b.s, face_a.s, face_b.s) == 1;
    if (!met) {
      Print_Section_Diagnostic("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", node->id,
                               a.line->id, b.line->id);
    }
  }
  const Point sum{t_a.y + t_b.y, t_a.z + t_b.z};
  if (!met && std::hypot(sum.y, sum.z) > OPPOSITE_SUM) {
    // Nearly parallel faces: cut by the normal to the mean direction.
    const double rho = std::atan2(sum.z, sum.y);
    Calc_Line_Node_Rot_Outline(node, &face_a.s, a.line, rho, a.c);
    Calc_Line_Node_Rot_Outline(node, &face_b.s, b.line, rho, b.c);
  }

  const double r_a = a.Fillet_Radius();
  const double r_b = b.Fillet_Radius();
  double r = r_a;
  if (std::fabs(r_a - r_b) > NEGLIGIBLE) {
    Print_Section_Diagnostic("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", a.line->id, b.line->id, r_a, r_b);
    r = (r_a + r_b) / 2.0;
  }
  const Point node_point = Node_Point(*node);
  if (r > NEGLIGIBLE) {
    Fillet fillet;
    if (!Fit_Fillet(face_a, face_b, Signed_Radius(r, t_a, t_b), fillet)) {
      Print_Section_Diagnostic("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                               node->id, a.line->id, b.line->id);
      Free_End(node, b);
      Free_End(node, a);
      return;
    }
    // Each line takes the half of the fillet next to it; the midpoint is the
    // corner of both.
    Fill_Arc_Segment(a.Corner(), fillet.tangent_1, fillet.s_1, a.c, fillet.middle, fillet.s_1, a.c / 2.0,
                     fillet.radius);
    Fill_End_Piece(a, node_point, fillet.middle, fillet.s_1, a.c / 2.0);
    Fill_End_Piece(b, node_point, fillet.middle, fillet.s_2, b.c / 2.0);
    Fill_Arc_Segment(b.Corner(), fillet.middle, fillet.s_2, b.c / 2.0, fillet.tangent_2, fillet.s_2, b.c,
                     fillet.radius);
    return;
  }
  const Point corner_a = Line_Point(*face_a.geometry, face_a.s, a.c);
  const Point corner_b = Line_Point(*face_b.geometry, face_b.s, b.c);
  Fill_Corner_Point(a.Corner(), corner_a, face_a.s, a.c);
  Fill_End_Piece(a, node_point, corner_a, face_a.s, a.c);
  Fill_End_Piece(b, node_point, corner_b, face_b.s, b.c);
  Fill_Corner_Point(b.Corner(), corner_b, face_b.s, b.c);
}

// The corner at node between the face a arriving and the face b leaving;
// either may be missing.
void Outline_Corner(Model_Node* node, const Corner_Side* a, const Corner_Side* b) {
  if (a && b && a->line->kind != LINE_KIND_NO_AREA && b->line->kind != LINE_KIND_NO_AREA) {
    Joint(node, *a, *b);
    return;
  }
  if (b) Free_End(node, *b);
  if (a) Free_End(node, *a);
}

bool Segment_Set(const Model_Line& line, int number) { return (line.outline[number].flags & SEGMENT_SET) != 0; }

// The neighbour across a corner of line at node: the previous or the next
// line in angular order there, passing over lines of kind 1; none when the
// search comes back to line or a line of kind 1 asks.
Model_Line* Corner_Neighbour(const Model_Line& line, const Model_Node* node, bool previous) {
  if (line.kind == LINE_KIND_NO_AREA) return nullptr;
  const Model_Line* at = &line;
  for (const Model_Line* guard = Current_Section_Model.first_line; guard; guard = guard->next) {
    Model_Line* next;
    if (at->start_node == node) {
      next = previous ? at->start_previous : at->start_next;
    } else if (at->end_node == node) {
      next = previous ? at->end_previous : at->end_next;
    } else {
      Print_Section_Diagnostic("Fehler in _Set_Line_Outlines: line %d\n", line.id);
      return nullptr;
    }
    if (!next || next == &line) return nullptr;
    if (next->kind != LINE_KIND_NO_AREA) return next;
    at = next;
  }
  return nullptr;
}

// The corner side of a neighbour: its right face when it ends at the node
// as a or starts there as b, else its left face.
bool Neighbour_Side(const Model_Line& line, Model_Line* neighbour, const Model_Node* node, bool arriving,
                    Corner_Side& side) {
  if (!neighbour) return true;
  const bool right = arriving ? neighbour->end_node == node : neighbour->start_node == node;
  const bool left = arriving ? neighbour->start_node == node : neighbour->end_node == node;
  if (!right && !left) {
    Print_Section_Diagnostic("Fehler in _Set_Line_Outlines: line %d\n", line.id);
    return false;
  }
  if (arriving) {
    side = right ? Make_Side(neighbour, FACE_RIGHT, true, SEGMENT_END_RIGHT_CORNER, SEGMENT_RIGHT_CORNER_TO_END)
                 : Make_Side(neighbour, FACE_LEFT, true, SEGMENT_START_LEFT_CORNER, SEGMENT_LEFT_CORNER_TO_START);
  } else {
    side = right ? Make_Side(neighbour, FACE_RIGHT, false, SEGMENT_START_RIGHT_CORNER, SEGMENT_START_TO_RIGHT_CORNER)
                 : Make_Side(neighbour, FACE_LEFT, false, SEGMENT_END_LEFT_CORNER, SEGMENT_END_TO_LEFT_CORNER);
  }
  return true;
}

// The face segment between two corner pieces of the line.
void Fill_Face(Model_Line& line, int face, int before, int after, std::initializer_list<int> needed) {
  for (int number : needed) {
    if (!Segment_Set(line, number)) {
      Print_Section_Diagnostic("Fehler in _Set_Line_Outlines: line %d\n", line.id);
      return;
    }
  }
  const Outline_Segment& from = line.outline[before];
  const Outline_Segment& to = line.outline[after];
  Outline_Segment& segment = line.outline[face];
  Fill_Segment(segment, SEGMENT_SET, Point{from.y_1, from.z_1}, from.s_1, from.c_1, Point{to.y_0, to.z_0},
               to.s_0, to.c_0);
  segment.owner = &line;
  if (line.geometry.arc_subdivisions != 0) {
    segment.flags |= SEGMENT_ARC;
    segment.subdivisions = line.geometry.arc_subdivisions;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Intersection of two face curves

int Line_Face_Residual(void* context, int, const double* x, double* f, double* jacobian, int ld, int flag) {
  Face_Intersection& problem = *static_cast<Face_Intersection*>(context);
  if (flag == 1) {
    double y_1, z_1, y_2, z_2;
    Get_Line_Point(x[0], problem.c[0], problem.face[0], &y_1, &z_1);
    Get_Line_Point(x[1], problem.c[1], problem.face[1], &y_2, &z_2);
    f[0] = y_1 - y_2;
    f[1] = z_1 - z_2;
    if (f[0] * f[0] + f[1] * f[1] <= problem.epsilon_squared) {
      problem.met = true;
      problem.root[0] = x[0];
      problem.root[1] = x[1];
      return -1;
    }
  } else if (flag == 2) {
    double dy_1, dz_1, dy_2, dz_2;
    Get_Line_Tangent(x[0], problem.c[0], problem.face[0], &dy_1, &dz_1);
    Get_Line_Tangent(x[1], problem.c[1], problem.face[1], &dy_2, &dz_2);
    jacobian[0] = dy_1;
    jacobian[1] = dz_1;
    jacobian[ld] = -dy_2;
    jacobian[ld + 1] = -dz_2;
  }
  return 0;
}

namespace {

// The solves of Intersect_Line_Faces met last.  The corners and fillets of
// a section are found again by every later analysis of it (and the fillet
// of each web corner twice within one), so each solve is kept with the bits
// of all it depends on: of each face what Get_Line_Point and
// Get_Line_Tangent read, the positions across the thickness, epsilon and
// the start.  A solve found in the table gives what the solver gave.
constexpr int FACE_KEY_WORDS = 10;
constexpr int INTERSECTION_KEY_WORDS = 2 * FACE_KEY_WORDS + 5;

struct Intersection_Solve {
  int result = 0;               // what Intersect_Line_Faces returned
  double s_1 = 0.0, s_2 = 0.0;  // its parameters (result 1)
  bool met = false;             // the problem's met and root after the solve
  double root[2] = {};
};

Bit_Key_Table<INTERSECTION_KEY_WORDS, Intersection_Solve, 64> intersection_table;

// The key words of one face (null: none), the last telling a face from
// none and an arc from a straight line.
void Face_Key(const Line_Geometry* face, uint64_t* key) {
  const Line_Geometry none{};
  const Line_Geometry& g = face ? *face : none;
  const double words[FACE_KEY_WORDS - 1] = {g.y_m, g.z_m, g.radius, g.h_m, g.h_d, g.half_chord, g.half_angle,
                                            g.cos_chord, g.sin_chord};
  for (int i = 0; i < FACE_KEY_WORDS - 1; ++i) key[i] = Bits_Of(words[i]);
  key[FACE_KEY_WORDS - 1] = (face ? 2u : 0u) + (g.arc_subdivisions == 0 ? 1u : 0u);
}

int Solve_Line_Faces(Face_Intersection& problem, double* s_1, double* s_2, double start_1, double start_2);

}  // namespace

int Intersect_Line_Faces(Face_Intersection& problem, double* s_1, double* s_2, double start_1,
                         double start_2) {
  uint64_t key[INTERSECTION_KEY_WORDS];
  Face_Key(problem.face[0], key);
  Face_Key(problem.face[1], key + FACE_KEY_WORDS);
  const double rest[5] = {problem.c[0], problem.c[1], problem.epsilon_squared, start_1, start_2};
  for (int i = 0; i < 5; ++i) key[2 * FACE_KEY_WORDS + i] = Bits_Of(rest[i]);
  const Intersection_Solve* solve = intersection_table.Find(key);
  if (!solve) {
    Intersection_Solve& entry = intersection_table.Insert(key);
    entry = Intersection_Solve{};
    entry.result = Solve_Line_Faces(problem, &entry.s_1, &entry.s_2, start_1, start_2);
    entry.met = problem.met;
    entry.root[0] = problem.root[0];
    entry.root[1] = problem.root[1];
    solve = &entry;
  }
  const Intersection_Solve& entry = *solve;
  problem.met = entry.met;
  if (entry.met) {
    problem.root[0] = entry.root[0];
    problem.root[1] = entry.root[1];
  }
  if (entry.result != 1) return entry.result;
  *s_1 = entry.s_1;
  *s_2 = entry.s_2;
  return 1;
}

namespace {

int Solve_Line_Faces(Face_Intersection& problem, double* s_1, double* s_2, double start_1, double start_2) {
  constexpr int n = 2;
  constexpr int max_evaluations = 50;
  constexpr int mode = 2;          // scaling by diag
  constexpr double factor = 100.0; // initial step bound
  const double xtol = 0.001 * std::sqrt(problem.epsilon_squared);
  double x[n] = {start_1, start_2};
  double f[n] = {}, jacobian[n * n] = {}, diag[n] = {1.0, 1.0};
  double r[n * (n + 1) / 2] = {}, qtf[n] = {}, wa1[n] = {}, wa2[n] = {}, wa3[n] = {}, wa4[n] = {};
  int evaluations = 0, jacobians = 0;
  problem.met = false;
  const int info = hybrj(Line_Face_Residual, &problem, n, x, f, jacobian, n, xtol, max_evaluations, diag, mode,
                         factor, 0, &evaluations, &jacobians, r, n * (n + 1) / 2, qtf, wa1, wa2, wa3, wa4);
  // hybrj stops at the point where the residual met epsilon without taking
  // it into x: the context holds it.
  if (info == -1 && problem.met) {
    *s_1 = problem.root[0];
    *s_2 = problem.root[1];
    return 1;
  }
  // Convergence of the steps is a root only where the residual vanishes.
  if (info == 1 && std::hypot(f[0], f[1]) <= FACE_INTERSECTION_ACCEPTED_RESIDUAL) {
    *s_1 = x[0];
    *s_2 = x[1];
    return 1;
  }
  return 0;
}

}  // namespace

int Calc_Line_Node_Rot_Outline(const Model_Node* node, double* s, const Model_Line* line, double rho,
                               double c) {
  const double length = line->geometry.length;
  Line_Geometry ray;
  Set_Line_Geometry(node->y, node->z, node->y - length * std::sin(rho), node->z + length * std::cos(rho), 0.0,
                    0.0, 0.0, LINE_RISE_TOLERANCE, &ray);
  Face_Intersection cut;
  cut.face[0] = &ray;
  cut.face[1] = &line->geometry;
  cut.c[0] = 0.0;
  cut.c[1] = c;
  double s_ray = 0.0, s_line = 0.0;
  if (Intersect_Line_Faces(cut, &s_ray, &s_line, 0.0, *s)) {
    *s = s_line;
    return 1;
  }
  Print_Section_Diagnostic(
      "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n", node->id, rho,
      line->id);
  return 0;
}

// ---------------------------------------------------------------------------
// Outlines

void Line_Outline(Model_Node* node, Model_Line* a, int a_face, int a_corner, int a_end, Model_Line* b,
                  int b_face, int b_end, int b_corner) {
  const Corner_Side side_a = a ? Make_Side(a, a_face, true, a_corner, a_end) : Corner_Side{};
  const Corner_Side side_b = b ? Make_Side(b, b_face, false, b_corner, b_end) : Corner_Side{};
  Outline_Corner(node, a ? &side_a : nullptr, b ? &side_b : nullptr);
}

void Set_Line_Outlines() {
  Section_Model& model = Current_Section_Model;
  for (Model_Line* line = model.first_line; line; line = line->next) {
    for (Outline_Segment& segment : line->outline) segment = Fresh_Outline_Segment();
  }

  // The four corners of every line; a neighbour's segments are filled in the
  // same call, so every corner is computed once.  Where the line's face
  // leaves the node its neighbour is the previous line in angular order
  // there, where it arrives the next one.
  struct Line_Corner {
    int face;
    bool arriving;     // the line's face arrives at the node (the line is a)
    bool at_end_node;
    int corner, end;   // the line's segments
  };
  static constexpr Line_Corner corners[4] = {
      {FACE_RIGHT, false, false, SEGMENT_START_RIGHT_CORNER, SEGMENT_START_TO_RIGHT_CORNER},
      {FACE_RIGHT, true, true, SEGMENT_END_RIGHT_CORNER, SEGMENT_RIGHT_CORNER_TO_END},
      {FACE_LEFT, false, true, SEGMENT_END_LEFT_CORNER, SEGMENT_END_TO_LEFT_CORNER},
      {FACE_LEFT, true, false, SEGMENT_START_LEFT_CORNER, SEGMENT_LEFT_CORNER_TO_START},
  };
  for (Model_Line* line = model.first_line; line; line = line->next) {
    if (!line->start_node || !line->end_node) continue;
    for (const Line_Corner& corner : corners) {
      if (Segment_Set(*line, corner.corner) || Segment_Set(*line, corner.end)) continue;
      Model_Node* node = corner.at_end_node ? line->end_node : line->start_node;
      Model_Line* partner = Corner_Neighbour(*line, node, !corner.arriving);
      Corner_Side other;
      if (!Neighbour_Side(*line, partner, node, !corner.arriving, other)) continue;
      const Corner_Side own = Make_Side(line, corner.face, corner.arriving, corner.corner, corner.end);
      if (corner.arriving) {
        Outline_Corner(node, &own, partner ? &other : nullptr);
      } else {
        Outline_Corner(node, partner ? &other : nullptr, &own);
      }
    }
  }

  for (Model_Line* line = model.first_line; line; line = line->next) {
    Fill_Face(*line, SEGMENT_RIGHT_FACE, SEGMENT_START_RIGHT_CORNER, SEGMENT_END_RIGHT_CORNER,
              {SEGMENT_START_TO_RIGHT_CORNER, SEGMENT_START_RIGHT_CORNER, SEGMENT_END_RIGHT_CORNER,
               SEGMENT_RIGHT_CORNER_TO_END});
    Fill_Face(*line, SEGMENT_LEFT_FACE, SEGMENT_END_LEFT_CORNER, SEGMENT_START_LEFT_CORNER,
              {SEGMENT_END_TO_LEFT_CORNER, SEGMENT_END_LEFT_CORNER, SEGMENT_START_LEFT_CORNER,
               SEGMENT_LEFT_CORNER_TO_START});

    for (int number = 0; number < OUTLINE_SEGMENT_COUNT; ++number) {
      line->outline[number].flags |= static_cast<uint32_t>(number);
    }
    if (line->start_previous || line->start_next) {
      line->outline[SEGMENT_START_TO_RIGHT_CORNER].flags |= SEGMENT_AT_JOINT;
      line->outline[SEGMENT_LEFT_CORNER_TO_START].flags |= SEGMENT_AT_JOINT;
    }
    if (line->end_previous || line->end_next) {
      line->outline[SEGMENT_RIGHT_CORNER_TO_END].flags |= SEGMENT_AT_JOINT;
      line->outline[SEGMENT_END_TO_LEFT_CORNER].flags |= SEGMENT_AT_JOINT;
    }
  }

  for (Model_Line* line = model.first_line; line; line = line->next) {
    if (line->end_node && Segment_Set(*line, SEGMENT_LEFT_CORNER_TO_START) &&
        Segment_Set(*line, SEGMENT_START_TO_RIGHT_CORNER)) {
      Clip_Outline_Junction(&line->outline[SEGMENT_LEFT_CORNER_TO_START],
                            &line->outline[SEGMENT_START_TO_RIGHT_CORNER], line->end_node->y, line->end_node->z);
    }
    if (line->start_node && Segment_Set(*line, SEGMENT_RIGHT_CORNER_TO_END) &&
        Segment_Set(*line, SEGMENT_END_TO_LEFT_CORNER)) {
      Clip_Outline_Junction(&line->outline[SEGMENT_RIGHT_CORNER_TO_END],
                            &line->outline[SEGMENT_END_TO_LEFT_CORNER], line->start_node->y,
                            line->start_node->z);
    }
  }
}

void Clip_Outline_Junction(Outline_Segment* first, Outline_Segment* second, double far_y, double far_z) {
  if (!first || !second) return;
  const Point junction{first->y_1, first->z_1};
  Point d{junction.y - far_y, junction.z - far_z};
  const double length = std::hypot(d.y, d.z);
  if (length == 0.0) {
    d = Point{1.0, 0.0};
  } else {
    d.y /= length;
    d.z /= length;
  }
  auto side_of = [&](double y, double z) { return Cross(d, Point{y - junction.y, z - junction.z}); };
  Point moved;
  if (side_of(first->y_0, first->z_0) > JUNCTION_SIDE) {
    moved = Point{first->y_0, first->z_0};
  } else if (side_of(second->y_1, second->z_1) < -JUNCTION_SIDE) {
    moved = Point{second->y_1, second->z_1};
  } else {
    return;
  }
  first->y_1 = moved.y;
  first->z_1 = moved.z;
  second->y_0 = moved.y;
  second->z_0 = moved.z;
}
