#include "cross_sections/section_model_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "cross_sections/web_geometry.h"
#include "section_analysis/section_model.h"

namespace {

// Model lengths are cm.
constexpr double MM_TO_CM = 0.1;

// A dimension not above this counts as absent (mm).
constexpr double ABSENT = 0.001;

// The shortest plate line between two feet (mm).  Where two closed
// stiffeners touch, the web of one and the web of the next end at one
// point of the plate's centre line: on one node the outline of the plate
// between them is lost (the analysis fills no corner between two webs that
// meet within the plate), and a line of no length or of a few billionths of
// a millimetre has no or misplaced outline corners.  A foot moved by a
// millionth of a millimetre changes no section value in its printed digits.
constexpr double MIN_FOOT_GAP = 1e-6;

// Segments of the ring that models round bars and tubes.
constexpr int RING_SEGMENTS = 32;

struct Point {
  double y = 0.0, z = 0.0;
};

Point operator+(Point a, Point b) { return {a.y + b.y, a.z + b.z}; }
Point operator-(Point a, Point b) { return {a.y - b.y, a.z - b.z}; }
Point operator*(double s, Point a) { return {s * a.y, s * a.z}; }

// Corner radii of a line end by end and side, mm.
struct Radii {
  double start_left = 0.0, start_right = 0.0, end_left = 0.0, end_right = 0.0;
};

// Adds a node at p (mm) with the next node id and returns the id.
int Add_Node(Model_Ids& ids, Point p) {
  const int id = ids.next_node++;
  Add_Model_Node(id, p.y * MM_TO_CM, p.z * MM_TO_CM);
  return id;
}

// Adds a line of thickness t (mm) with the next line id.
void Add_Line(Model_Ids& ids, int start, int end, double t, const Radii& radii = {}) {
  double values[MODEL_LINE_VALUE_COUNT] = {};
  values[LINE_T_START] = t;
  values[LINE_T_END] = t;
  values[LINE_RADIUS_START_LEFT] = radii.start_left;
  values[LINE_RADIUS_START_RIGHT] = radii.start_right;
  values[LINE_RADIUS_END_LEFT] = radii.end_left;
  values[LINE_RADIUS_END_RIGHT] = radii.end_right;
  Add_Model_Line_Mm(ids.next_line++, start, end, values);
}

// The node of the id in the current model, mm; false when there is none.
bool Find_Node(int id, Point* p) {
  for (const Model_Node* node = Current_Section_Model.last_node; node; node = node->previous) {
    if (node->id == id) {
      *p = {node->y / MM_TO_CM, node->z / MM_TO_CM};
      return true;
    }
  }
  return false;
}

// Unit vector from a to b; zero when they coincide.
Point Unit(Point a, Point b) {
  const Point d = b - a;
  const double length = std::hypot(d.y, d.z);
  return length > 0.0 ? (1.0 / length) * d : Point{};
}

// Whether the point p lies on the left of the line from a to b (the side of
// (-Δz, Δy)).
bool Is_Left_Of(Point a, Point b, Point p) {
  const Point d = b - a;
  const Point q = p - a;
  return -d.z * q.y + d.y * q.z > 0.0;
}

// Radii at the start and the end of the line from a to b, on its side
// facing the point p.
Radii Radii_Facing(Point a, Point b, Point p, double at_start, double at_end) {
  if (Is_Left_Of(a, b, p)) return {at_start, 0.0, at_end, 0.0};
  return {0.0, at_start, 0.0, at_end};
}

// Root, flange-root and toe radii of a stiffener profile.
struct Stiffener_Radii {
  double rho = 0.0;    // root radius (top junction)
  double rho_u = 0.0;  // root radius at the bottom junction
  double rho_2 = 0.0;  // toe radius
};

Stiffener_Radii Radii_Of_Stiffener(const Cross_Section& s) {
  if (s.rolled) return {s.r, s.r, s.r_2};
  return {s.a_o * std::numbers::sqrt2, s.a_u * std::numbers::sqrt2, 0.0};
}

// Two-webbed stiffeners: a channel or U (legs t_fo, web t_w, leg ends at
// depth u + l - t_w/2 from the plate's centre line) or a trapezoid (webs
// t_w, flange t_fo at depth u + h - t_fo/2, each flange end the trapezoid's
// offset closer to the other foot than its own foot).
void Attach_Two_Webbed(const Cross_Section& s, Model_Ids& ids, double t_p, int foot, Point n, int orientation,
                       const Stiffener_Radii& radii) {
  Point A, A1;
  if (!Find_Node(foot, &A) || !Find_Node(foot - 1, &A1)) return;
  const double u = t_p / 2.0;
  const bool channel = s.kind != PROFILE_TRAPEZOID;
  double depth = 0.0, offset = 0.0;
  if (channel) {
    depth = u + s.b_fo - s.t_w / 2.0;
  } else {
    depth = u + s.h - s.t_fo / 2.0;
    Get_Trapezoid_Geometry(&s, t_p, nullptr, nullptr, &offset, nullptr);
  }
  const Point E_a_point = A + depth * n + offset * Unit(A, A1);
  const Point E_b_point = A1 + depth * n + offset * Unit(A1, A);
  const int E_a = Add_Node(ids, E_a_point);
  const int E_b = Add_Node(ids, E_b_point);
  if (channel) {
    // Root radii inside the closed cell, where the legs meet the web.
    Add_Line(ids, foot, E_a, s.t_fo, Radii_Facing(A, E_a_point, A1, 0.0, radii.rho));
    Add_Line(ids, E_a, E_b, s.t_w, Radii_Facing(E_a_point, E_b_point, A, radii.rho, radii.rho));
    Add_Line(ids, E_b, foot - 1, s.t_fo, Radii_Facing(E_b_point, A1, A, radii.rho, 0.0));
  } else {
    Radii flange;
    if (orientation == PLATE_ALONG_Z) flange.start_left = radii.rho_u;
    Add_Line(ids, foot, E_a, s.t_w);
    Add_Line(ids, E_a, E_b, s.t_fo, flange);
    Add_Line(ids, E_b, foot - 1, s.t_w);
  }
}

// --- Plate runs and the ranges of stress points ------------------------------

// The stretch of a plate that one line models, for the stress points: a
// point on the plate whose coordinate along it lies in the range belongs to
// the line.
struct Plate_Range {
  int line = 0;          // line id
  int plate = 0;         // STRESS_POINT_* bit of the plate
  bool along_y = false;  // the coordinate along the plate is y (flanges, an angle's second leg), else z
  double lo = 0.0, hi = 0.0;  // mm
  int side = 0;          // webs of a hollow rectangle: +1 the +y web, -1 the -y web; 0 any point
};

// The model under construction: its running ids and the ranges of its
// plate lines.
struct Builder {
  Model_Ids ids;
  std::vector<Plate_Range> ranges;

  void Range(int line, int plate, bool along_y, double a, double b, int side = 0) {
    ranges.push_back({line, plate, along_y, std::min(a, b), std::max(a, b), side});
  }
};

// Adds a line and returns its id.
int Line(Builder& b, int start, int end, double t, const Radii& radii = {}) {
  const int id = b.ids.next_line;
  Add_Line(b.ids, start, end, t, radii);
  return id;
}

int Node(Builder& b, Point p) { return Add_Node(b.ids, p); }

// One plate from its start node to its end node with the stiffeners of a
// group and the holes of the plate.  The coordinate c runs along the plate
// (y or z); the other coordinate is fixed, or for the inclined webs of a box
// fixed + slope·z.
struct Plate_Run {
  int start_node = 0;                 // exists
  int end_node = 0;                   // exists, or 0: created at c_end after the run
  double c_start = 0.0, c_end = 0.0;  // coordinates of the start and the end node, mm
  bool along_y = false;
  double fixed = 0.0, slope = 0.0;
  double t = 0.0;                     // plate thickness, mm
  Radii radii;                        // the start pair at the first line, the end pair at the last
  int plate = 0;                      // STRESS_POINT_* bit of the ranges; 0: no ranges
  int side = 0;
  double edge_start = 0.0, edge_end = 0.0;  // the plate's edges, ends of the outer ranges
  const Stiffener_Group* group = nullptr;
  double position_origin = 0.0;       // where the positions of the group start
  const Plate_Holes* holes = nullptr;
  double hole_origin = 0.0;           // where the hole centres are measured from
  int orientation = PLATE_ALONG_Z;
  int directions[2] = {0, 0};         // the stiffeners' directions (0: none)

  Point At(double c) const { return along_y ? Point{c, fixed} : Point{fixed + slope * c, c}; }
};

// Runs the plate: for every sub-panel a hole (a node at each edge, no line
// across) and then, before the next sub-panel, a stiffener on its foot or
// feet; last the end node and the line to it.  A foot stands at least
// MIN_FOOT_GAP after the node before it: the feet of two closed stiffeners
// that touch keep a plate line between them.  Returns the end node.
int Run_Plate(Builder& b, const Plate_Run& run) {
  const double sign = run.c_end >= run.c_start ? 1.0 : -1.0;
  const int n = run.group ? run.group->count : 0;
  int previous = run.start_node;
  double previous_c = run.c_start;
  bool first = true;
  auto foot_at = [&](double c) {
    return sign * (c - previous_c) < MIN_FOOT_GAP ? previous_c + sign * MIN_FOOT_GAP : c;
  };
  auto plate_line = [&](int to, double to_c, bool last, double t) {
    Radii radii;
    if (first) {
      radii.start_left = run.radii.start_left;
      radii.start_right = run.radii.start_right;
    }
    if (last) {
      radii.end_left = run.radii.end_left;
      radii.end_right = run.radii.end_right;
    }
    const int line = Line(b, previous, to, t, radii);
    if (run.plate)
      b.Range(line, run.plate, run.along_y, first ? run.edge_start : previous_c, last ? run.edge_end : to_c, run.side);
    first = false;
    previous = to;
    previous_c = to_c;
  };
  double p = run.position_origin;
  for (int i = 0; i <= n; ++i) {
    if (run.holes && run.holes->width[i] > HOLE_MIN_WIDTH) {
      const double centre = run.hole_origin + sign * run.holes->centre[i];
      const double half = run.holes->width[i] / 2.0;
      plate_line(Node(b, run.At(centre - sign * half)), centre - sign * half, false, run.t);
      previous = Node(b, run.At(centre + sign * half));
      previous_c = centre + sign * half;
      first = false;
    }
    if (i == n) break;
    const Cross_Section& stiffener = run.group->stiffener;
    p += sign * run.group->positions[i];
    if (Has_Two_Webs(stiffener)) {
      const double g = stiffener.kind == PROFILE_TRAPEZOID ? Get_Web_Spacing(&stiffener, run.t) / 2.0
                                                           : (stiffener.h - stiffener.t_fo) / 2.0;
      const double first_foot = foot_at(p - sign * g);
      plate_line(Node(b, run.At(first_foot)), first_foot, false, run.t);
      // The plate between the webs with the thickness of its effective
      // part; none left, a hole.
      const double kept = 1.0 - std::clamp(run.group->foot, 0.0, 1.0);
      const int foot_end = Node(b, run.At(p + sign * g));
      if (kept > 0.0) {
        plate_line(foot_end, p + sign * g, false, run.t * kept);
      } else {
        previous = foot_end;
        previous_c = p + sign * g;
        first = false;
      }
    } else {
      plate_line(Node(b, run.At(p)), p, false, run.t);
    }
    const Point base = run.At(p);
    for (int direction : run.directions)
      if (direction) Attach_Stiffener(stiffener, &b.ids, run.t, previous, base.y, base.z, direction, run.orientation);
  }
  const int end = run.end_node ? run.end_node : Node(b, run.At(run.c_end));
  plate_line(end, run.c_end, true, run.t);
  return end;
}

const Stiffener_Group* Group(const Stiffener_Group* groups, int g) { return groups ? &groups[g] : nullptr; }
const Plate_Holes* Holes(const Plate_Holes* holes, int g) { return holes ? &holes[g] : nullptr; }

// --- Models of the kinds ----------------------------------------------------

struct Fillets {
  double top = 0.0, bottom = 0.0, second = 0.0;  // R_t, R_b, R_2, mm
};

// Flat bar: one plate from the top end down, with the web group and holes.
void Build_Flat_Bar(const Cross_Section& s, const Stiffener_Group* groups, const Plate_Holes* holes, Builder& b) {
  Plate_Run run;
  run.start_node = Node(b, {0.0, 0.0});
  run.c_end = run.edge_end = s.h;
  run.t = s.t_w;
  run.plate = STRESS_POINT_WEB;
  run.group = Group(groups, STIFFENER_GROUP_WEB);
  run.holes = Holes(holes, STIFFENER_GROUP_WEB);
  run.directions[0] = -1;
  Run_Plate(b, run);
}

// Round bar and tube: a closed ring of 32 straight segments of radius rho,
// node k at (rho sin φ, rho cos φ), φ = (k - 1)·π/16.
void Build_Ring(Builder& b, double rho, double t) {
  const int first = b.ids.next_node;
  for (int k = 0; k < RING_SEGMENTS; ++k) {
    const double phi = k * 2.0 * std::numbers::pi / RING_SEGMENTS;
    Node(b, {rho * std::sin(phi), rho * std::cos(phi)});
  }
  for (int k = 0; k < RING_SEGMENTS; ++k) Line(b, first + k, first + (k + 1) % RING_SEGMENTS, t);
}

// Angle: leg 1 vertical on the +y side (mirrored: -y), leg 2 at the bottom.
void Build_Angle(const Cross_Section& s, const Fillets& f, int mirror, Builder& b) {
  const double l_1 = s.h, t_1 = s.t_w, l_2 = s.b_fo, t_2 = s.t_fo;
  const double side = mirror ? -1.0 : 1.0;
  const double leg_y = side * (l_2 - t_1) / 2.0;
  const double corner_z = l_1 - t_2 / 2.0;
  const Radii leg_1 = mirror ? Radii{0.0, f.second, 0.0, f.top} : Radii{f.second, 0.0, f.top, 0.0};
  const int top = Node(b, {leg_y, 0.0});
  if (l_2 <= ABSENT || t_2 <= ABSENT) {
    const int bottom = Node(b, {leg_y, corner_z});
    b.Range(Line(b, top, bottom, t_1, leg_1), STRESS_POINT_WEB, false, 0.0, corner_z);
    return;
  }
  const int tip = Node(b, {-side * l_2 / 2.0, corner_z});
  const int corner = Node(b, {leg_y, corner_z});
  const Radii leg_2 = mirror ? Radii{f.second, 0.0, f.top, 0.0} : Radii{0.0, f.second, 0.0, f.top};
  b.Range(Line(b, tip, corner, t_2, leg_2), STRESS_POINT_BOTTOM_FLANGE, true, -side * l_2 / 2.0, leg_y);
  b.Range(Line(b, top, corner, t_1, leg_1), STRESS_POINT_WEB, false, 0.0, corner_z);
}

// One flange of an I-like section at depth z: the +y half from its tip to
// the web junction, the junction, the -y half from its tip to the junction,
// each half with the flange's group and holes.  Only the junction when the
// flange is absent.  Returns the junction.
int Build_I_Flange(double b_f, double t, double z, double R, double direction, int group_index,
                   const Stiffener_Group* groups, const Plate_Holes* holes, Builder& b) {
  if (b_f <= ABSENT || t <= ABSENT) return Node(b, {0.0, z});
  const int plate = group_index == STIFFENER_GROUP_TOP ? STRESS_POINT_TOP_FLANGE : STRESS_POINT_BOTTOM_FLANGE;
  // The web meets the flange on its lower side at the top (the end's right
  // side on the +y half), on its upper side at the bottom.
  const bool top = group_index == STIFFENER_GROUP_TOP;
  int junction = 0;
  for (double half : {1.0, -1.0}) {
    Plate_Run run;
    run.start_node = Node(b, {half * b_f / 2.0, z});
    run.end_node = junction;
    run.c_start = run.edge_start = run.position_origin = run.hole_origin = half * b_f / 2.0;
    run.along_y = true;
    run.fixed = z;
    run.t = t;
    const bool right = (half > 0.0) == top;
    run.radii = right ? Radii{0.0, 0.0, 0.0, R} : Radii{0.0, 0.0, R, 0.0};
    run.plate = plate;
    run.group = Group(groups, group_index);
    run.holes = Holes(holes, group_index);
    run.orientation = PLATE_ALONG_Y;
    run.directions[0] = static_cast<int>(direction);
    junction = Run_Plate(b, run);
  }
  return junction;
}

// I-like section: top flange, bottom flange, web.
void Build_I_Like(const Cross_Section& s, const Fillets& f, const Stiffener_Group* groups, const Plate_Holes* holes,
                  Builder& b) {
  const int top = Build_I_Flange(s.b_fo, s.t_fo, s.t_fo / 2.0, f.top, 1, STIFFENER_GROUP_TOP, groups, holes, b);
  const int bottom =
      Build_I_Flange(s.b_fu, s.t_fu, s.h - s.t_fu / 2.0, f.bottom, -1, STIFFENER_GROUP_BOTTOM, groups, holes, b);
  Plate_Run web;
  web.start_node = top;
  web.end_node = bottom;
  web.c_start = s.t_fo / 2.0;
  web.c_end = s.h - s.t_fu / 2.0;
  web.t = s.t_w;
  web.radii = {f.top, f.top, f.bottom, f.bottom};
  web.plate = STRESS_POINT_WEB;
  web.edge_start = web.position_origin = s.t_fo;
  web.edge_end = s.h - s.t_fu;
  web.group = Group(groups, STIFFENER_GROUP_WEB);
  web.holes = Holes(holes, STIFFENER_GROUP_WEB);
  const int side = web.group ? web.group->side : STIFFENER_SIDE_PLUS_Y;
  if (side == STIFFENER_SIDE_PLUS_Y || side == STIFFENER_SIDE_BOTH) web.directions[0] = -1;
  if (side == STIFFENER_SIDE_MINUS_Y || side == STIFFENER_SIDE_BOTH) web.directions[1] = 1;
  Run_Plate(b, web);
}

// Channel and U: the web on the +y side, the legs towards -y.
void Build_Channel(const Cross_Section& s, const Fillets& f, Builder& b) {
  const double l = s.b_fo, t_f = s.t_fo;
  const int n1 = Node(b, {-l / 2.0, t_f / 2.0});
  const int n2 = Node(b, {(l - s.t_w) / 2.0, t_f / 2.0});
  const int n3 = Node(b, {-l / 2.0, s.h - t_f / 2.0});
  const int n4 = Node(b, {(l - s.t_w) / 2.0, s.h - t_f / 2.0});
  b.Range(Line(b, n1, n2, t_f, {f.second, 0.0, f.top, 0.0}), STRESS_POINT_TOP_FLANGE, true, -l / 2.0,
          (l - s.t_w) / 2.0);
  b.Range(Line(b, n3, n4, t_f, {0.0, f.second, 0.0, f.top}), STRESS_POINT_BOTTOM_FLANGE, true, -l / 2.0,
          (l - s.t_w) / 2.0);
  b.Range(Line(b, n2, n4, s.t_w, {f.top, 0.0, f.top, 0.0}), STRESS_POINT_WEB, false, t_f, s.h - t_f);
}

// Rectangular hollow section: R_t the outer, R_2 the inner corner radius;
// holes in its four walls, the webs' holes alike.
void Build_Rectangular_Hollow(const Cross_Section& s, const Fillets& f, const Plate_Holes* holes, Builder& b) {
  const double y = (s.b_fo - s.t_w) / 2.0;
  const double z_top = s.t_fo / 2.0, z_bottom = s.h - s.t_fo / 2.0;
  int corner[4] = {};  // +y top, -y top, +y bottom, -y bottom
  auto flange = [&](int start_corner, double z, const Radii& radii, int plate, int group_index) {
    Plate_Run run;
    run.start_node = corner[start_corner] = Node(b, {y, z});
    run.c_start = run.edge_start = y;
    run.c_end = run.edge_end = -y;
    run.along_y = true;
    run.fixed = z;
    run.t = s.t_fo;
    run.radii = radii;
    run.plate = plate;
    run.holes = Holes(holes, group_index);
    run.hole_origin = s.b_fo / 2.0;
    corner[start_corner + 1] = Run_Plate(b, run);
  };
  flange(0, z_top, {f.top, f.second, f.top, f.second}, STRESS_POINT_TOP_FLANGE, STIFFENER_GROUP_TOP);
  flange(2, z_bottom, {f.second, f.top, f.second, f.top}, STRESS_POINT_BOTTOM_FLANGE, STIFFENER_GROUP_BOTTOM);
  for (int side : {1, -1}) {
    Plate_Run web;
    web.start_node = corner[side > 0 ? 0 : 1];
    web.end_node = corner[side > 0 ? 2 : 3];
    web.c_start = web.edge_start = z_top;
    web.c_end = web.edge_end = z_bottom;
    web.fixed = side * y;
    web.t = s.t_w;
    web.radii = side > 0 ? Radii{f.second, f.top, f.second, f.top} : Radii{f.top, f.second, f.top, f.second};
    web.plate = STRESS_POINT_WEB;
    web.side = side;
    web.holes = Holes(holes, STIFFENER_GROUP_WEB);
    Run_Plate(b, web);
  }
}

// T and half I: the flange at the top, the web down to z = h.
void Build_T(const Cross_Section& s, const Fillets& f, Builder& b) {
  const double b_f = s.b_fo, t_f = s.t_fo;
  const int n1 = Node(b, {b_f / 2.0, t_f / 2.0});
  const int n2 = Node(b, {0.0, t_f / 2.0});
  const int n3 = Node(b, {-b_f / 2.0, t_f / 2.0});
  const int n4 = Node(b, {0.0, s.h});
  b.Range(Line(b, n1, n2, t_f, {0.0, f.second, 0.0, f.top}), STRESS_POINT_TOP_FLANGE, true, 0.0, b_f / 2.0);
  b.Range(Line(b, n2, n3, t_f, {0.0, f.top, 0.0, f.second}), STRESS_POINT_TOP_FLANGE, true, -b_f / 2.0, 0.0);
  b.Range(Line(b, n2, n4, s.t_w, {f.top, f.top, 0.0, 0.0}), STRESS_POINT_WEB, false, t_f, s.h);
}

// Z: top flange towards +y, bottom flange towards -y.
void Build_Z(const Cross_Section& s, const Fillets& f, Builder& b) {
  const double b_z = s.b_fo, t_f = s.t_fo;
  const int n1 = Node(b, {b_z / 2.0, t_f / 2.0});
  const int n2 = Node(b, {0.0, t_f / 2.0});
  const int n3 = Node(b, {-b_z / 2.0, s.h - t_f / 2.0});
  const int n4 = Node(b, {0.0, s.h - t_f / 2.0});
  b.Range(Line(b, n1, n2, t_f, {0.0, f.second, 0.0, f.top}), STRESS_POINT_TOP_FLANGE, true, 0.0, b_z / 2.0);
  b.Range(Line(b, n3, n4, t_f, {0.0, f.second, 0.0, f.top}), STRESS_POINT_BOTTOM_FLANGE, true, -b_z / 2.0, 0.0);
  b.Range(Line(b, n2, n4, s.t_w, {0.0, f.top, f.top, 0.0}), STRESS_POINT_WEB, false, t_f / 2.0, s.h - t_f / 2.0);
}

// One flange of a box at depth z, from +y to -y: the outer node when there
// is an overhang, the junction with the +y web, the run between the webs
// with the flange's group and holes, the junction with the -y web, the
// outer node on -y.  Returns the junctions.
void Build_Box_Flange(const Cross_Section& s, double b_f, double overhang, double t, double z, int group_index,
                      const Stiffener_Group* groups, const Plate_Holes* holes, Builder& b, int* junction_plus,
                      int* junction_minus) {
  const bool outer = overhang > ABSENT;
  const double outer_y = b_f / 2.0 + overhang;
  const double junction_y = (b_f - s.t_w) / 2.0;
  const int tip = outer ? Node(b, {outer_y, z}) : 0;
  *junction_plus = Node(b, {junction_y, z});
  if (outer) Line(b, tip, *junction_plus, t);
  Plate_Run run;
  run.start_node = *junction_plus;
  run.c_start = junction_y;
  run.c_end = -junction_y;
  run.along_y = true;
  run.fixed = z;
  run.t = t;
  run.group = Group(groups, group_index);
  run.position_origin = b_f / 2.0 - s.t_w;
  run.holes = Holes(holes, group_index);
  run.hole_origin = b_f / 2.0;
  run.orientation = PLATE_ALONG_Y;
  run.directions[0] = group_index == STIFFENER_GROUP_TOP ? 1 : -1;  // into the box
  *junction_minus = Run_Plate(b, run);
  if (outer) Line(b, *junction_minus, Node(b, {-outer_y, z}), t);
}

// Box girder: top flange, bottom flange, +y web, -y web; no radii.  Web
// nodes between the junctions lie on y = ±((b_fo - t_w)/2 + ((b_fu -
// b_fo)/2)·z/h).
void Build_Box(const Cross_Section& s, const Stiffener_Group* groups, const Plate_Holes* holes, Builder& b) {
  int top_plus = 0, top_minus = 0, bottom_plus = 0, bottom_minus = 0;
  Build_Box_Flange(s, s.b_fo, s.b_uo, s.t_fo, s.t_fo / 2.0, STIFFENER_GROUP_TOP, groups, holes, b, &top_plus,
                   &top_minus);
  Build_Box_Flange(s, s.b_fu, s.b_uu, s.t_fu, s.h - s.t_fu / 2.0, STIFFENER_GROUP_BOTTOM, groups, holes, b,
                   &bottom_plus, &bottom_minus);
  for (int side : {1, -1}) {
    Plate_Run web;
    web.start_node = side > 0 ? top_plus : top_minus;
    web.end_node = side > 0 ? bottom_plus : bottom_minus;
    web.c_start = s.t_fo / 2.0;
    web.c_end = s.h - s.t_fu / 2.0;
    web.fixed = side * (s.b_fo - s.t_w) / 2.0;
    web.slope = s.h > 0.0 ? side * (s.b_fu - s.b_fo) / 2.0 / s.h : 0.0;
    web.t = s.t_w;
    web.group = Group(groups, STIFFENER_GROUP_WEB);
    web.position_origin = s.t_fo;
    web.holes = Holes(holes, STIFFENER_GROUP_WEB);
    web.directions[0] = side;  // into the box
    Run_Plate(b, web);
  }
}

// Trapezoid: the feet at z = h, then the trapezoid attached to them as a
// two-webbed stiffener on a plate of thickness 0, pointing upwards.
void Build_Trapezoid(const Cross_Section& s, Builder& b) {
  const double half = (s.b_fu - Get_Web_Thickness(&s)) / 2.0;
  Node(b, {half, s.h});
  const int foot = Node(b, {-half, s.h});
  Attach_Stiffener(s, &b.ids, 0.0, foot, 0.0, s.h, -1, PLATE_ALONG_Y);
}

// --- Stress points ----------------------------------------------------------

constexpr double RANGE_TOLERANCE = 0.001;  // mm² (product of the distances to the range's ends)

bool Between(double lo, double hi, double c) { return (hi - c) * (c - lo) > -RANGE_TOLERANCE; }

// The line of a ring point: the first of the 32 segments whose end nodes
// enclose both its coordinates.
int Ring_Line(const Stress_Point& point) {
  for (const Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    if (!line->start_node || !line->end_node) continue;
    const double y_a = line->start_node->y / MM_TO_CM, z_a = line->start_node->z / MM_TO_CM;
    const double y_b = line->end_node->y / MM_TO_CM, z_b = line->end_node->z / MM_TO_CM;
    if (Between(y_a, y_b, point.y) && Between(z_a, z_b, point.z)) return line->id;
  }
  return 0;
}

// Gives every stress point (part >= 0) the line of its plate whose range
// holds it, the line created last where several do; 0 where none does.
void Assign_Stress_Points(const Cross_Section& s, const Builder& b, int count, Stress_Point* points) {
  const bool ring = s.kind == PROFILE_ROUND_BAR || s.kind == PROFILE_CHS;
  for (int i = 0; i < count; ++i) {
    Stress_Point& point = points[i];
    if (point.part < 0) continue;
    point.line = 0;
    if (ring) {
      if (point.plate & STRESS_POINT_WEB) point.line = Ring_Line(point);
      continue;
    }
    for (const Plate_Range& range : b.ranges) {
      if (!(point.plate & range.plate)) continue;
      if (range.side != 0 && (point.y >= 0.0 ? 1 : -1) != range.side) continue;
      if (Between(range.lo, range.hi, range.along_y ? point.y : point.z)) point.line = range.line;
    }
  }
}

}  // namespace

void Add_Model_Line_Mm(int id, int start, int end, const double* values_mm) {
  double values[MODEL_LINE_VALUE_COUNT];
  for (int i = 0; i < MODEL_LINE_VALUE_COUNT; ++i) values[i] = values_mm[i] * MM_TO_CM;
  Add_Model_Line(id, LINE_KIND_PLATE, start, end, values);
}

void Attach_Stiffener(const Cross_Section& stiffener, Model_Ids* ids, double t_p, int foot, double y0,
                      double z0, int direction, int orientation) {
  if (!ids) return;
  const Cross_Section& s = stiffener;
  const double d = direction;
  const Point n = orientation == PLATE_ALONG_Z ? Point{-d, 0.0} : Point{0.0, d};
  const Point along = orientation == PLATE_ALONG_Z ? Point{0.0, 1.0} : Point{1.0, 0.0};
  const Point B{y0, z0};
  const double u = t_p / 2.0;
  const Stiffener_Radii radii = Radii_Of_Stiffener(s);
  switch (s.kind) {
    case PROFILE_FLAT_BAR: {
      const int tip = Add_Node(*ids, B + (u + s.h) * n);
      Add_Line(*ids, foot, tip, s.t_w);
      break;
    }
    case PROFILE_ANGLE: {
      const double l_1 = s.h, t_1 = s.t_w, l_2 = s.b_fo, t_2 = s.t_fo;
      const Point m = orientation == PLATE_ALONG_Z ? Point{0.0, 1.0} : Point{d, 0.0};
      const Point K = B + (u + l_1 - t_2 / 2.0) * n;
      const int corner = Add_Node(*ids, K);
      const int tip = Add_Node(*ids, K + (l_2 - t_1 / 2.0) * m);
      const bool towards_plus_y = orientation == PLATE_ALONG_Z && direction == -1;
      if (towards_plus_y) {
        Add_Line(*ids, foot, corner, t_1, {0.0, 0.0, radii.rho, 0.0});
        Add_Line(*ids, corner, tip, t_2, {radii.rho, 0.0, radii.rho_2, 0.0});
      } else {
        Add_Line(*ids, foot, corner, t_1, {0.0, 0.0, 0.0, radii.rho});
        Add_Line(*ids, corner, tip, t_2, {0.0, radii.rho, 0.0, radii.rho_2});
      }
      break;
    }
    case PROFILE_T:
    case PROFILE_HALF_I: {
      const Point W = B + (u + s.h - s.t_fo / 2.0) * n;
      const int web_end = Add_Node(*ids, W);
      const int tip_1 = Add_Node(*ids, W - (d * s.b_fo / 2.0) * along);
      const int tip_2 = Add_Node(*ids, W + (d * s.b_fo / 2.0) * along);
      Add_Line(*ids, foot, web_end, s.t_w, {0.0, 0.0, radii.rho, radii.rho});
      Add_Line(*ids, tip_1, web_end, s.t_fo, {0.0, radii.rho_2, 0.0, radii.rho});
      Add_Line(*ids, tip_2, web_end, s.t_fo, {radii.rho_2, 0.0, radii.rho, 0.0});
      break;
    }
    case PROFILE_CHANNEL:
    case PROFILE_U:
    case PROFILE_TRAPEZOID:
      Attach_Two_Webbed(s, *ids, t_p, foot, n, orientation, radii);
      break;
    default:
      break;
  }
}

void Build_Section_Model(const Cross_Section& section, const Stiffener_Group* groups, const Plate_Holes* holes,
                         int mirror, int point_count, Stress_Point* points) {
  if (section.source == SECTION_SOURCE_DESCRIPTOR) return;
  Init_Section_Model();
  Fillets f;
  Get_Fillet_Sizes(section, &f.top, &f.bottom, &f.second);
  if (!section.rolled) f.top = f.bottom = 0.0;
  Builder b;
  switch (section.kind) {
    case PROFILE_FLAT_BAR:
      Build_Flat_Bar(section, groups, holes, b);
      break;
    case PROFILE_ROUND_BAR:
      Build_Ring(b, section.h / 4.0, section.h / 2.0);
      break;
    case PROFILE_CHS:
      Build_Ring(b, (section.h - section.t_w) / 2.0, section.t_w);
      break;
    case PROFILE_ANGLE:
      Build_Angle(section, f, mirror, b);
      break;
    case PROFILE_CHANNEL:
    case PROFILE_U:
      Build_Channel(section, f, b);
      break;
    case PROFILE_RHS:
      Build_Rectangular_Hollow(section, f, holes, b);
      break;
    case PROFILE_T:
    case PROFILE_HALF_I:
      Build_T(section, f, b);
      break;
    case PROFILE_Z:
      Build_Z(section, f, b);
      break;
    case PROFILE_BOX:
      Build_Box(section, groups, holes, b);
      break;
    case PROFILE_TRAPEZOID:
      Build_Trapezoid(section, b);
      break;
    default:
      if (Is_Profile_Family(FAMILY_I_LIKE, section.kind)) Build_I_Like(section, f, groups, holes, b);
      break;
  }
  if (points && point_count > 0) Assign_Stress_Points(section, b, point_count, points);
}
