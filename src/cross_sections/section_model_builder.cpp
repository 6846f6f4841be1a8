#include "cross_sections/section_model_builder.h"

#include <cmath>
#include <numbers>

#include "cross_sections/web_geometry.h"
#include "section_analysis/section_model.h"

namespace {

// Model lengths are cm.
constexpr double MM_TO_CM = 0.1;

// A dimension not above this counts as absent (mm).
constexpr double ABSENT = 0.001;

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

// --- Models of the kinds ----------------------------------------------------

struct Fillets {
  double top = 0.0, bottom = 0.0, second = 0.0;  // R_t, R_b, R_2, mm
};

// Flat bar: one plate from the top end down.
// Plate run of the flat bar (stiffener group 0, holes 0) goes here.
void Build_Flat_Bar(const Cross_Section& s, Model_Ids& ids) {
  const int top = Add_Node(ids, {0.0, 0.0});
  const int bottom = Add_Node(ids, {0.0, s.h});
  Add_Line(ids, top, bottom, s.t_w);
}

// Round bar and tube: a closed ring of 32 straight segments of radius rho,
// node k at (rho sin φ, rho cos φ), φ = (k - 1)·π/16.
void Build_Ring(Model_Ids& ids, double rho, double t) {
  const int first = ids.next_node;
  for (int k = 0; k < RING_SEGMENTS; ++k) {
    const double phi = k * 2.0 * std::numbers::pi / RING_SEGMENTS;
    Add_Node(ids, {rho * std::sin(phi), rho * std::cos(phi)});
  }
  for (int k = 0; k < RING_SEGMENTS; ++k) Add_Line(ids, first + k, first + (k + 1) % RING_SEGMENTS, t);
}

// Angle: leg 1 vertical on the +y side (mirrored: -y), leg 2 at the bottom.
void Build_Angle(const Cross_Section& s, const Fillets& f, int mirror, Model_Ids& ids) {
  const double l_1 = s.h, t_1 = s.t_w, l_2 = s.b_fo, t_2 = s.t_fo;
  const double side = mirror ? -1.0 : 1.0;
  const double leg_y = side * (l_2 - t_1) / 2.0;
  const double corner_z = l_1 - t_2 / 2.0;
  const Radii leg_1 = mirror ? Radii{0.0, f.second, 0.0, f.top} : Radii{f.second, 0.0, f.top, 0.0};
  if (l_2 <= ABSENT || t_2 <= ABSENT) {
    const int top = Add_Node(ids, {leg_y, 0.0});
    const int bottom = Add_Node(ids, {leg_y, corner_z});
    Add_Line(ids, top, bottom, t_1, leg_1);
    return;
  }
  const int top = Add_Node(ids, {leg_y, 0.0});
  const int tip = Add_Node(ids, {-side * l_2 / 2.0, corner_z});
  const int corner = Add_Node(ids, {leg_y, corner_z});
  const Radii leg_2 = mirror ? Radii{f.second, 0.0, f.top, 0.0} : Radii{0.0, f.second, 0.0, f.top};
  Add_Line(ids, tip, corner, t_2, leg_2);
  Add_Line(ids, top, corner, t_1, leg_1);
}

// One flange of an I-like section at depth z: the nodes tip +y, centre,
// tip -y, or only the centre when the flange is absent.  Returns the centre
// node; *present tells whether the flange has lines.
// Plate runs of the flanges (stiffener groups 1, 2, holes 1, 2) go here.
int Add_I_Flange_Nodes(double b, double t, double z, Model_Ids& ids, int* tip_plus, int* tip_minus) {
  if (b > ABSENT && t > ABSENT) {
    *tip_plus = Add_Node(ids, {b / 2.0, z});
    const int centre = Add_Node(ids, {0.0, z});
    *tip_minus = Add_Node(ids, {-b / 2.0, z});
    return centre;
  }
  *tip_plus = *tip_minus = 0;
  return Add_Node(ids, {0.0, z});
}

// I-like section: top flange, bottom flange, web.
void Build_I_Like(const Cross_Section& s, const Fillets& f, Model_Ids& ids) {
  int plus = 0, minus = 0;
  const int top = Add_I_Flange_Nodes(s.b_fo, s.t_fo, s.t_fo / 2.0, ids, &plus, &minus);
  if (plus) {
    Add_Line(ids, plus, top, s.t_fo, {0.0, 0.0, 0.0, f.top});
    Add_Line(ids, minus, top, s.t_fo, {0.0, 0.0, f.top, 0.0});
  }
  const int bottom = Add_I_Flange_Nodes(s.b_fu, s.t_fu, s.h - s.t_fu / 2.0, ids, &plus, &minus);
  if (plus) {
    Add_Line(ids, plus, bottom, s.t_fu, {0.0, 0.0, f.bottom, 0.0});
    Add_Line(ids, minus, bottom, s.t_fu, {0.0, 0.0, 0.0, f.bottom});
  }
  // Plate run of the web (stiffener group 0, holes 0) goes here.
  Add_Line(ids, top, bottom, s.t_w, {f.top, f.top, f.bottom, f.bottom});
}

// Channel and U: the web on the +y side, the legs towards -y.
void Build_Channel(const Cross_Section& s, const Fillets& f, Model_Ids& ids) {
  const double l = s.b_fo, t_f = s.t_fo;
  const int n1 = Add_Node(ids, {-l / 2.0, t_f / 2.0});
  const int n2 = Add_Node(ids, {(l - s.t_w) / 2.0, t_f / 2.0});
  const int n3 = Add_Node(ids, {-l / 2.0, s.h - t_f / 2.0});
  const int n4 = Add_Node(ids, {(l - s.t_w) / 2.0, s.h - t_f / 2.0});
  Add_Line(ids, n1, n2, t_f, {f.second, 0.0, f.top, 0.0});
  Add_Line(ids, n3, n4, t_f, {0.0, f.second, 0.0, f.top});
  Add_Line(ids, n2, n4, s.t_w, {f.top, 0.0, f.top, 0.0});
}

// Rectangular hollow section: R_t the outer, R_2 the inner corner radius.
// Plate runs of its holes (holes 1, 2, 0) go here.
void Build_Rectangular_Hollow(const Cross_Section& s, const Fillets& f, Model_Ids& ids) {
  const double y = (s.b_fo - s.t_w) / 2.0;
  const int n1 = Add_Node(ids, {y, s.t_fo / 2.0});
  const int n2 = Add_Node(ids, {-y, s.t_fo / 2.0});
  const int n3 = Add_Node(ids, {y, s.h - s.t_fo / 2.0});
  const int n4 = Add_Node(ids, {-y, s.h - s.t_fo / 2.0});
  Add_Line(ids, n1, n2, s.t_fo, {f.top, f.second, f.top, f.second});
  Add_Line(ids, n3, n4, s.t_fo, {f.second, f.top, f.second, f.top});
  Add_Line(ids, n1, n3, s.t_w, {f.second, f.top, f.second, f.top});
  Add_Line(ids, n2, n4, s.t_w, {f.top, f.second, f.top, f.second});
}

// T and half I: the flange at the top, the web down to z = h.
void Build_T(const Cross_Section& s, const Fillets& f, Model_Ids& ids) {
  const double b_f = s.b_fo, t_f = s.t_fo;
  const int n1 = Add_Node(ids, {b_f / 2.0, t_f / 2.0});
  const int n2 = Add_Node(ids, {0.0, t_f / 2.0});
  const int n3 = Add_Node(ids, {-b_f / 2.0, t_f / 2.0});
  const int n4 = Add_Node(ids, {0.0, s.h});
  Add_Line(ids, n1, n2, t_f, {0.0, f.second, 0.0, f.top});
  Add_Line(ids, n2, n3, t_f, {0.0, f.top, 0.0, f.second});
  Add_Line(ids, n2, n4, s.t_w, {f.top, f.top, 0.0, 0.0});
}

// Z: top flange towards +y, bottom flange towards -y.
void Build_Z(const Cross_Section& s, const Fillets& f, Model_Ids& ids) {
  const double b = s.b_fo, t_f = s.t_fo;
  const int n1 = Add_Node(ids, {b / 2.0, t_f / 2.0});
  const int n2 = Add_Node(ids, {0.0, t_f / 2.0});
  const int n3 = Add_Node(ids, {-b / 2.0, s.h - t_f / 2.0});
  const int n4 = Add_Node(ids, {0.0, s.h - t_f / 2.0});
  Add_Line(ids, n1, n2, t_f, {0.0, f.second, 0.0, f.top});
  Add_Line(ids, n3, n4, t_f, {0.0, f.second, 0.0, f.top});
  Add_Line(ids, n2, n4, s.t_w, {0.0, f.top, f.top, 0.0});
}

// One flange of a box at depth z, from +y to -y: the outer node when there
// is an overhang, the junctions with the two webs, the outer node on -y.
// Returns the junction nodes.
// Plate runs of the flanges (stiffener groups 1, 2) go between the junctions.
void Add_Box_Flange(double b, double overhang, double t, double t_w, double z, Model_Ids& ids, int* junction_plus,
                    int* junction_minus) {
  const bool outer = overhang > ABSENT;
  const double outer_y = b / 2.0 + overhang;
  const double junction_y = (b - t_w) / 2.0;
  int previous = outer ? Add_Node(ids, {outer_y, z}) : 0;
  *junction_plus = Add_Node(ids, {junction_y, z});
  if (previous) Add_Line(ids, previous, *junction_plus, t);
  *junction_minus = Add_Node(ids, {-junction_y, z});
  Add_Line(ids, *junction_plus, *junction_minus, t);
  if (outer) {
    const int tip = Add_Node(ids, {-outer_y, z});
    Add_Line(ids, *junction_minus, tip, t);
  }
}

// Box girder: top flange, bottom flange, +y web, -y web; no radii.
void Build_Box(const Cross_Section& s, Model_Ids& ids) {
  int top_plus = 0, top_minus = 0, bottom_plus = 0, bottom_minus = 0;
  Add_Box_Flange(s.b_fo, s.b_uo, s.t_fo, s.t_w, s.t_fo / 2.0, ids, &top_plus, &top_minus);
  Add_Box_Flange(s.b_fu, s.b_uu, s.t_fu, s.t_w, s.h - s.t_fu / 2.0, ids, &bottom_plus, &bottom_minus);
  // Plate runs of the webs (stiffener group 0, holes 0) go here.
  Add_Line(ids, top_plus, bottom_plus, s.t_w);
  Add_Line(ids, top_minus, bottom_minus, s.t_w);
}

// Trapezoid: the feet at z = h, then the trapezoid attached to them as a
// two-webbed stiffener on a plate of thickness 0, pointing upwards.
void Build_Trapezoid(const Cross_Section& s, Model_Ids& ids) {
  const double half = (s.b_fu - Get_Web_Thickness(&s)) / 2.0;
  Add_Node(ids, {half, s.h});
  const int foot = Add_Node(ids, {-half, s.h});
  Attach_Stiffener(s, &ids, 0.0, foot, 0.0, s.h, -1, PLATE_ALONG_Y);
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
  // Stiffener groups, holes and stress points are taken by the plate runs.
  (void)groups;
  (void)holes;
  (void)point_count;
  (void)points;
  if (section.source == SECTION_SOURCE_DESCRIPTOR) return;
  Init_Section_Model();
  Fillets f;
  Get_Fillet_Sizes(section, &f.top, &f.bottom, &f.second);
  if (!section.rolled) f.top = f.bottom = 0.0;
  Model_Ids ids;
  switch (section.kind) {
    case PROFILE_FLAT_BAR:
      Build_Flat_Bar(section, ids);
      break;
    case PROFILE_ROUND_BAR:
      Build_Ring(ids, section.h / 4.0, section.h / 2.0);
      break;
    case PROFILE_CHS:
      Build_Ring(ids, (section.h - section.t_w) / 2.0, section.t_w);
      break;
    case PROFILE_ANGLE:
      Build_Angle(section, f, mirror, ids);
      break;
    case PROFILE_CHANNEL:
    case PROFILE_U:
      Build_Channel(section, f, ids);
      break;
    case PROFILE_RHS:
      Build_Rectangular_Hollow(section, f, ids);
      break;
    case PROFILE_T:
    case PROFILE_HALF_I:
      Build_T(section, f, ids);
      break;
    case PROFILE_Z:
      Build_Z(section, f, ids);
      break;
    case PROFILE_BOX:
      Build_Box(section, ids);
      break;
    case PROFILE_TRAPEZOID:
      Build_Trapezoid(section, ids);
      break;
    default:
      if (Is_Profile_Family(FAMILY_I_LIKE, section.kind)) Build_I_Like(section, f, ids);
      break;
  }
}
