#include "section_analysis/mask_integration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "section_analysis/bit_key.h"
#include "section_analysis/line_quadrature.h"

namespace {

struct Weight_State {
  Force_Weights weights{1.0, 1.0, 1.0, 1.0};
  bool in_use = false;
};
Weight_State force_weights;  // process-wide


// Appends cut to cuts[1 .. count) kept in ascending order (cuts[0], the
// path's start, stays first); at most MAX_LAW_SEGMENTS cuts come.
void Insert_Sorted(double* cuts, int& count, double cut) {
  int at = count++;
  while (at > 1 && cuts[at - 1] > cut) {
    cuts[at] = cuts[at - 1];
    --at;
  }
  cuts[at] = cut;
}

// Pieces of a path whose strain runs linearly from eps_a (t = 0) to eps_b
// (t = 1), cut where the strain meets an upper bound of the line's
// segments.  piece(t_a, t_b, segment) is called for every piece that
// carries stress, in order of t.
template <class Piece>
void For_Each_Law_Piece(const Stress_Strain_Line& line, double eps_a, double eps_b, Piece&& piece) {
  double cuts[MAX_LAW_SEGMENTS + 2];
  int count = 0;
  cuts[count++] = 0.0;
  // Without a NaN these are fmin and fmax; with one, high > low fails as
  // it would with them.
  const double low = eps_b < eps_a ? eps_b : eps_a;
  const double high = eps_a < eps_b ? eps_b : eps_a;
  if (high > low) {
    for (int32_t k = 0; k < line.segment_count; ++k) {
      const double bound = line.segments[k].upper_bound;
      if (bound > low && bound < high) Insert_Sorted(cuts, count, (bound - eps_a) / (eps_b - eps_a));
    }
  }
  cuts[count++] = 1.0;
  for (int i = 0; i + 1 < count; ++i) {
    const double t_a = cuts[i];
    const double t_b = cuts[i + 1];
    if (!(t_b > t_a)) continue;
    const double middle = eps_a + 0.5 * (t_a + t_b) * (eps_b - eps_a);
    const Law_Segment* segment = Find_Law_Segment(&line, middle);
    if (!segment || segment->kind < SHAPE_CONSTANT) continue;
    piece(t_a, t_b, *segment);
  }
}

// 1 when the strain running from eps_a to eps_b passes an upper bound of
// the line's segments strictly between them, so that For_Each_Law_Piece
// cuts the path; 0 when it gives the one piece 0..1.
inline bool Passes_Law_Bound(const Stress_Strain_Line& line, double eps_a, double eps_b) {
  const double low = eps_b < eps_a ? eps_b : eps_a;
  const double high = eps_a < eps_b ? eps_b : eps_a;
  if (!(high > low)) return false;
  for (int32_t k = 0; k < line.segment_count; ++k) {
    const double bound = line.segments[k].upper_bound;
    if (bound > low && bound < high) return true;
  }
  return false;
}

// 1 when the upper bounds of the line's segments do not descend, as the
// compiled laws have them for strengths and strains of the usual signs.
inline bool Bounds_Ascending(const Stress_Strain_Line& line) {
  for (int32_t k = 1; k < line.segment_count; ++k) {
    if (!(line.segments[k - 1].upper_bound <= line.segments[k].upper_bound)) return false;
  }
  return true;
}

// One integration point of weight w (area or length times thickness) at
// (y, z) with stress sigma and tangent e_t.
void Add_Point(Moment_Sums& sums, int derivatives, double w, double y, double z, double sigma, double e_t) {
  sums.s0 += w * sigma;
  sums.s_y += w * sigma * y;
  sums.s_z += w * sigma * z;
  if (!derivatives) return;
  sums.t0 += w * e_t;
  sums.t_y += w * e_t * y;
  sums.t_z += w * e_t * z;
  sums.t_yy += w * e_t * y * y;
  sums.t_yz += w * e_t * y * z;
  sums.t_zz += w * e_t * z * z;
}

// Turns a resultant set from the frame turned by angle back into the local
// system: the moments and the columns M_y, M_z as (M_y, M_z) = (c·M_y'' -
// s·M_z'', c·M_z'' + s·M_y''), the rows k1, k2 as (c·k1'' - s·k2'',
// s·k1'' + c·k2'').
void Rotate_Back(Resultants_And_Derivatives& set, double c, double s) {
  const double m_y = set.value[RESULTANT_M_Y];
  const double m_z = set.value[RESULTANT_M_Z];
  set.value[RESULTANT_M_Y] = c * m_y - s * m_z;
  set.value[RESULTANT_M_Z] = c * m_z + s * m_y;
  auto& d = set.derivative;
  for (int column = 0; column < 4; ++column) {
    const double k1 = d[VARIABLE_K1][column];
    const double k2 = d[VARIABLE_K2][column];
    d[VARIABLE_K1][column] = c * k1 - s * k2;
    d[VARIABLE_K2][column] = s * k1 + c * k2;
  }
  for (auto& row : d) {
    const double r_y = row[RESULTANT_M_Y];
    const double r_z = row[RESULTANT_M_Z];
    row[RESULTANT_M_Y] = c * r_y - s * r_z;
    row[RESULTANT_M_Z] = c * r_z + s * r_y;
  }
}

void Apply_Force_Weights(Resultants_And_Derivatives& set, int derivatives) {
  const Force_Weights& w = force_weights.weights;
  const double weight[4] = {w.n, w.m_y, w.m_z, w.p};
  // The weight each variable's row pairs with: eps0-N, k1-M_z, k2-M_y, lambda-P.
  const double pair[4] = {w.n, w.m_z, w.m_y, w.p};
  const int paired_column[4] = {RESULTANT_N, RESULTANT_M_Z, RESULTANT_M_Y, RESULTANT_P};
  for (int c = 0; c < 4; ++c) set.value[c] *= weight[c];
  if (!derivatives) return;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) set.derivative[r][c] *= weight[c] * pair[r];
    // A variable without weight keeps a small diagonal so that the Jacobian
    // stays regular.
    if (pair[r] == 0.0) set.derivative[r][paired_column[r]] = 1e-6;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Force weights

void Set_Force_Weights(const Force_Weights* weights) {
  if (weights) {
    force_weights.weights = *weights;
    force_weights.in_use = true;
  } else {
    force_weights = Weight_State{};
  }
}

Force_Weights* Get_Force_Weights(Force_Weights* out) {
  if (out) *out = force_weights.weights;
  return force_weights.in_use ? out : nullptr;
}

// ---------------------------------------------------------------------------
// Strain of a group

namespace {

// cos and sin of the frame angle met last: every group of a plane turns by
// its theta unless a pre-strain turns it further, and the extents and
// utilisations of a plane ask for the same angle again.
struct Frame_Turn {
  uint64_t angle_bits = 0;  // the bits of the angle (0.0)
  double c = 1.0, s = 0.0;  // its cos and sin
};
thread_local Frame_Turn last_turn;

void Frame_Turn_Of(double angle, double* c, double* s) {
  const uint64_t bits = Bits_Of(angle);
  if (bits != last_turn.angle_bits) last_turn = Frame_Turn{bits, std::cos(angle), std::sin(angle)};
  *c = last_turn.c;
  *s = last_turn.s;
}

}  // namespace

void Build_Group_Strain(const Section_Mask* mask, const Stress_Strain_Line* line, const Strain_Plane* plane,
                        const Mask_Group* group, Group_Strain* out) {
  Group_Strain strain{};
  // The plane in the frame turned by theta: eps = eps0 + a·y'' + b·z''.
  const double theta = plane->theta;
  double eps0 = plane->eps0;
  double a = plane->kappa;
  double b = 0.0;
  const Strain_Plane& own = line->own_prestrain;
  if (own.eps0 != 0.0 || own.kappa != 0.0) {
    eps0 += own.eps0;
    a += own.kappa * std::cos(own.theta - theta);
    b += own.kappa * std::sin(own.theta - theta);
  }
  strain.lambda = plane->lambda;
  strain.prestrain = Group_Prestrain_Takes_Part(mask, group);
  if (strain.prestrain) {
    const Mask_Transform& t = mask->applied;
    Transform_Prestrain_Plane(&group->prestrain, t.y0, t.z0, t.alpha, &strain.local_prestrain);
    const Prestrain_Plane& p = strain.local_prestrain;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    eps0 -= plane->lambda * p.eps0;
    a -= plane->lambda * (c * p.ky + s * p.kz);
    b -= plane->lambda * (c * p.kz - s * p.ky);
  }
  strain.angle = theta;
  strain.eps0 = eps0;
  strain.kappa = a;
  // Without a curvature across theta (b = 0, a >= 0: no pre-strain turns
  // the field, the common case) the direction is 0 and the frame stays.
  if (!(b == 0.0 && a >= 0.0)) {
    const double length = std::hypot(a, b);
    const double direction = std::atan2(b, a);
    if (length != 0.0 && std::fabs(direction) > 1e-10) {
      strain.angle = theta + direction;
      strain.kappa = length;
    }
  }
  Frame_Turn_Of(strain.angle, &strain.cos_angle, &strain.sin_angle);
  *out = strain;
}

void Frame_Coordinates(const Group_Strain& strain, const Mask_Node* node, double* y, double* z) {
  const double c = strain.cos_angle;
  const double s = strain.sin_angle;
  *y = c * node->y_local + s * node->z_local;
  *z = c * node->z_local - s * node->y_local;
}

// ---------------------------------------------------------------------------
// Groups

int Integrate_Point_Group(const Group_Strain& strain, const Stress_Strain_Line* line, const Mask_Group* group,
                          double factor, int derivatives, Moment_Sums* sums) {
  if (!line || !group || !group->members || !sums) return 0;
  for (int32_t i = 0; i < group->members->count; ++i) {
    auto* member = static_cast<const Mask_Point_Member*>(Get_Pointer_Array_Item(group->members, i));
    if (!member || !member->node) continue;
    double y, z;
    Frame_Coordinates(strain, member->node, &y, &z);
    double sigma, e_t;
    Eval_Stress_Strain_Line(line, factor, strain.eps0 + strain.kappa * y, &sigma, &e_t);
    Add_Point(*sums, derivatives, member->area, y, z, sigma, e_t);
  }
  return 1;
}

namespace {

// An area edge in the frame of its group's strain, its ends ordered by y''
// (section_mask.h): the path and the Gauss points of the whole edge.
using Edge_Path = Edge_Frame;

// The stress and tangent of a law segment at a strain, times factor, as
// Eval_Law_Segment gives them: for any segment kind, and for a linear
// segment (f(x) = x, f' = 1) with the shape dispatch and the tangent, the
// same at every strain, taken out of the integration loops.  Both compute
// Eval_Law_Segment's terms in its order, so the results are its own to
// the last bit.
struct Any_Segment_Law {
  const Law_Segment* segment;
  double factor;
  void operator()(double strain, double* sigma, double* e_t) const {
    Eval_Law_Segment(segment, factor, strain, sigma, e_t);
  }
};

struct Linear_Segment_Law {
  double origin, scale, amplitude, offset, factor, tangent;
  Linear_Segment_Law(const Law_Segment& segment, double factor)
      : origin(segment.origin),
        scale(segment.scale),
        amplitude(segment.amplitude),
        offset(segment.offset),
        factor(factor),
        tangent(1.0 * segment.scale * segment.amplitude * factor) {}
  void operator()(double strain, double* sigma, double* e_t) const {
    const double x = (strain - origin) * scale;
    *sigma = (x * amplitude + offset) * factor;
    *e_t = tangent;
  }
};

// The integrals of the piece t_a..t_b of an area edge that lies in one law
// segment, added to sums: ∫z dy-type boundary integrals of the area (Green's
// theorem).  A constant stress (offset·factor) in closed form:
[[gnu::always_inline]] inline void Add_Constant_Edge_Piece(const Edge_Path& path, double t_a, double t_b,
                                                           double offset, double factor, Moment_Sums& sums) {
  const double y1 = path.y_a + t_a * path.dy, y2 = path.y_a + t_b * path.dy;
  const double z1 = path.z_a + t_a * path.dz, z2 = path.z_a + t_b * path.dz;
  const double length = y2 - y1;
  // ∫z dy, ∫y·z dy and ∫z²/2 dy.
  const double w = path.sign * offset * factor * length;
  sums.s0 += w * (z1 + z2) / 2.0;
  sums.s_y += w * (y1 * (2.0 * z1 + z2) + y2 * (z1 + 2.0 * z2)) / 6.0;
  sums.s_z += w * (z1 * z1 + z1 * z2 + z2 * z2) / 6.0;
}

// and any other stress by 3-point Gauss: the points of the piece (y'',
// z'' and the weights times sign and length) ...
[[gnu::always_inline]] inline void Piece_Points(const Edge_Path& path, double t_a, double t_b, double y[3],
                                                double z[3], double w[3]) {
  const double y1 = path.y_a + t_a * path.dy, y2 = path.y_a + t_b * path.dy;
  const double z1 = path.z_a + t_a * path.dz, z2 = path.z_a + t_b * path.dz;
  const double length = y2 - y1;
  const double dz = z2 - z1;
  for (int i = 0; i < 3; ++i) {
    y[i] = y1 + MASK_GAUSS3_POINT[i] * length;
    z[i] = z1 + MASK_GAUSS3_POINT[i] * dz;
    w[i] = path.sign * MASK_GAUSS3_WEIGHT[i] * length;
  }
}

// ... and their sums, the law evaluated by law; the three points written
// out, and always inline, so that the sums of the loops around them stay
// in registers.
template <bool Derivatives, class Law>
[[gnu::always_inline]] inline void Add_Gauss_Point(double y, double z, double w, double eps0, double kappa,
                                                   const Law& law, Moment_Sums& sums) {
  double sigma, e_t;
  law(eps0 + kappa * y, &sigma, &e_t);
  sums.s0 += w * sigma * z;
  sums.s_y += w * sigma * y * z;
  sums.s_z += w * sigma * z * z / 2.0;
  if (!Derivatives) return;
  sums.t0 += w * e_t * z;
  sums.t_y += w * e_t * y * z;
  sums.t_z += w * e_t * z * z / 2.0;
  sums.t_yy += w * e_t * y * y * z;
  sums.t_yz += w * e_t * y * z * z / 2.0;
  sums.t_zz += w * e_t * z * z * z / 3.0;
}

template <bool Derivatives, class Law>
[[gnu::always_inline]] inline void Add_Gauss_Points(const double y[3], const double z[3], const double w[3],
                                                    double eps0, double kappa, const Law& law, Moment_Sums& sums) {
  Add_Gauss_Point<Derivatives>(y[0], z[0], w[0], eps0, kappa, law, sums);
  Add_Gauss_Point<Derivatives>(y[1], z[1], w[1], eps0, kappa, law, sums);
  Add_Gauss_Point<Derivatives>(y[2], z[2], w[2], eps0, kappa, law, sums);
}

template <bool Derivatives, class Law>
[[gnu::always_inline]] inline void Add_Gauss_Edge_Piece(const Edge_Path& path, double eps0, double kappa,
                                                        double t_a, double t_b, const Law& law, Moment_Sums& sums) {
  double y[3], z[3], w[3];
  Piece_Points(path, t_a, t_b, y, z, w);
  Add_Gauss_Points<Derivatives>(y, z, w, eps0, kappa, law, sums);
}

// The whole edge in one segment of its own kind, its Gauss points those
// of the frame.
template <bool Derivatives>
[[gnu::always_inline]] inline void Add_Whole_Edge(const Edge_Path& path, double eps0, double kappa,
                                                  const Law_Segment& segment, double factor, Moment_Sums& sums) {
  if (segment.kind == SHAPE_CONSTANT) {
    Add_Constant_Edge_Piece(path, 0.0, 1.0, segment.offset, factor, sums);
  } else if (segment.kind == SHAPE_LINEAR) {
    Add_Gauss_Points<Derivatives>(path.y, path.z, path.w, eps0, kappa, Linear_Segment_Law(segment, factor), sums);
  } else {
    Add_Gauss_Points<Derivatives>(path.y, path.z, path.w, eps0, kappa, Any_Segment_Law{&segment, factor}, sums);
  }
}

// One piece in the segment of its own kind.
template <bool Derivatives>
[[gnu::always_inline]] inline void Add_Edge_Piece(const Edge_Path& path, double eps0, double kappa, double t_a, double t_b,
                           const Law_Segment& segment, double factor, Moment_Sums& sums) {
  if (segment.kind == SHAPE_CONSTANT) {
    Add_Constant_Edge_Piece(path, t_a, t_b, segment.offset, factor, sums);
  } else if (segment.kind == SHAPE_LINEAR) {
    Add_Gauss_Edge_Piece<Derivatives>(path, eps0, kappa, t_a, t_b, Linear_Segment_Law(segment, factor), sums);
  } else {
    Add_Gauss_Edge_Piece<Derivatives>(path, eps0, kappa, t_a, t_b, Any_Segment_Law{&segment, factor}, sums);
  }
}

// The edge from (y_a, z_a) to (y_b, z_b) in the frame, with the Gauss
// points of the whole edge; false for an edge across the strain direction
// (y_a = y_b), which adds nothing.
inline bool Edge_Path_Of(double y_a, double z_a, double y_b, double z_b, Edge_Path* path) {
  if (y_a == y_b) return false;
  path->sign = y_b > y_a ? 1.0 : -1.0;
  if (y_b < y_a) {
    std::swap(y_a, y_b);
    std::swap(z_a, z_b);
  }
  path->y_a = y_a;
  path->z_a = z_a;
  path->y_b = y_b;
  path->dy = y_b - y_a;
  path->dz = z_b - z_a;
  Piece_Points(*path, 0.0, 1.0, path->y, path->z, path->w);
  return true;
}

// The whole edge, cut where its strain meets a bound of the line's
// segments (out of line: few edges of a group are cut).
template <bool Derivatives>
[[gnu::noinline]] void Add_Cut_Edge(const Edge_Path& path, double eps0, double kappa, const Stress_Strain_Line& line, double factor,
                  Moment_Sums& sums) {
  For_Each_Law_Piece(line, eps0 + kappa * path.y_a, eps0 + kappa * path.y_b,
                     [&](double t_a, double t_b, const Law_Segment& segment) {
                       Add_Edge_Piece<Derivatives>(path, eps0, kappa, t_a, t_b, segment, factor, sums);
                     });
}

// The law segment in which the whole group lies under the strain, when it
// lies in one with room to spare: the strains of its nodes (the extremes
// are among its outer nodes) keep a distance of 1e-9 of their size from
// every bound, so that every edge of the group finds no cut and this very
// segment, as the piecewise search would.  Null otherwise, and for a
// segment that carries no stress.
const Law_Segment* Whole_Group_Segment(const Group_Strain& strain, const Stress_Strain_Line* line,
                                       const Mask_Group* group) {
  if (!Outer_Nodes_Apply(group)) return nullptr;
  const Group_Outer_Nodes& outer = *group->outer;
  double low = MASK_NO_LIMIT, high = -MASK_NO_LIMIT;
  for (int32_t i = 0; i < outer.count; ++i) {
    double y, z;
    Frame_Coordinates(strain, outer.nodes[i], &y, &z);
    const double eps = strain.eps0 + strain.kappa * y;
    low = Mask_Min(low, eps);
    high = Mask_Max(high, eps);
  }
  if (!(low <= high)) return nullptr;
  const double margin = 1e-9 * (std::fabs(low) + std::fabs(high)) + 1e-300;
  for (int32_t k = 0; k < line->segment_count; ++k) {
    const double bound = line->segments[k].upper_bound;
    if (bound >= low - margin && bound < high + margin) return nullptr;
  }
  const Law_Segment* segment = Find_Law_Segment(line, low);
  return segment && segment->kind >= SHAPE_CONSTANT ? segment : nullptr;
}

// Calls add(path) for every edge of the area group that is not across the
// strain direction, in member order.  The frame coordinates of an edge's
// start are those of the edge before's end when it is the same node (the
// edges of an outline follow each other), else computed.  Returns 0 when
// an edge or one of its nodes is missing (the others are still added).
template <class Add>
[[gnu::always_inline]] inline int For_Each_Area_Edge(const Group_Strain& strain, const Mask_Group* group, Add&& add) {
  int ok = 1;
  const Mask_Node* last = nullptr;
  double y_last = 0.0, z_last = 0.0;
  const int32_t count = group->members->count;
  void* const* items = group->members->items;
  for (int32_t i = 0; i < count; ++i) {
    const auto* edge = static_cast<const Mask_Edge*>(items[i]);
    if (!edge || !edge->start || !edge->end) {
      ok = 0;
      continue;
    }
    double y_a, z_a, y_b, z_b;
    if (edge->start == last) {
      y_a = y_last;
      z_a = z_last;
    } else {
      Frame_Coordinates(strain, edge->start, &y_a, &z_a);
    }
    Frame_Coordinates(strain, edge->end, &y_b, &z_b);
    last = edge->end;
    y_last = y_b;
    z_last = z_b;
    Edge_Path path;
    if (Edge_Path_Of(y_a, z_a, y_b, z_b, &path)) add(path);
  }
  return ok;
}

// The frames of the group's edges for the strain: the group's list, filled
// anew when it was filled for another angle, transform or member count;
// null when the group has no list big enough (the edges are then taken one
// by one).
const Group_Edge_Frames* Current_Edge_Frames(const Section_Mask* mask, const Group_Strain& strain,
                                             const Mask_Group* group) {
  Group_Edge_Frames* frames = group->frames;
  const int32_t members = group->members->count;
  if (!frames || frames->capacity < members) return nullptr;
  const uint64_t angle = Bits_Of(strain.angle);
  if (frames->member_count != members || frames->angle_bits != angle ||
      frames->transform_count != mask->transform_count) {
    frames->count = 0;
    frames->ok = For_Each_Area_Edge(strain, group, [&](const Edge_Path& path) { frames->edges[frames->count++] = path; });
    frames->member_count = members;
    frames->angle_bits = angle;
    frames->transform_count = mask->transform_count;
  }
  return frames;
}

// The sums of an area group (members not null): every edge in the
// segment of the whole group when there is one, the law's dispatch and
// the linear tangent then taken out of the loop; else each edge in the
// segment of its strains or cut at the segment bounds.  The edges come
// with their frame and Gauss points from the group's list while the
// frame's angle stays.  The sums are kept in a local record so that they
// stay in registers.
template <bool Derivatives>
int Integrate_Area_Group(const Section_Mask* mask, const Group_Strain& strain, const Stress_Strain_Line* line,
                         const Mask_Group* group, double factor, Moment_Sums* out) {
  const double eps0 = strain.eps0;
  const double kappa = strain.kappa;
  Moment_Sums sums = *out;
  const Group_Edge_Frames* frames = Current_Edge_Frames(mask, strain, group);
  auto for_each_edge = [&](auto&& add) {
    if (!frames) return For_Each_Area_Edge(strain, group, add);
    for (int32_t k = 0; k < frames->count; ++k) add(frames->edges[k]);
    return frames->ok;
  };
  int ok = 1;
  const Law_Segment* whole = Whole_Group_Segment(strain, line, group);
  if (!whole) {
    // The segment of the edge before, strains lower < eps <= upper: with
    // the bounds in ascending order an edge whose strains lie in it meets
    // no bound, and its middle strain finds this segment.
    const bool ascending = Bounds_Ascending(*line);
    const Law_Segment* last = nullptr;
    double lower = 0.0, upper = 0.0;
    ok = for_each_edge([&](const Edge_Path& path) {
      const double eps_a = eps0 + kappa * path.y_a;
      const double eps_b = eps0 + kappa * path.y_b;
      const double low = eps_b < eps_a ? eps_b : eps_a;
      const double high = eps_a < eps_b ? eps_b : eps_a;
      const Law_Segment* segment = last;
      if (!(last && lower < low && high <= upper)) {
        if (Passes_Law_Bound(*line, eps_a, eps_b)) {
          Add_Cut_Edge<Derivatives>(path, eps0, kappa, *line, factor, sums);
          return;
        }
        // The one piece 0..1 in the segment of its middle strain, as the
        // cuts would give it.
        segment = Find_Law_Segment(line, eps_a + 0.5 * (eps_b - eps_a));
        if (!segment) return;
        if (ascending) last = segment;
        lower = segment == line->segments ? -std::numeric_limits<double>::infinity() : segment[-1].upper_bound;
        upper = segment->upper_bound;
      }
      if (segment->kind >= SHAPE_CONSTANT) Add_Whole_Edge<Derivatives>(path, eps0, kappa, *segment, factor, sums);
    });
  } else if (whole->kind == SHAPE_CONSTANT) {
    const double offset = whole->offset;
    ok = for_each_edge([&](const Edge_Path& path) { Add_Constant_Edge_Piece(path, 0.0, 1.0, offset, factor, sums); });
  } else if (whole->kind == SHAPE_LINEAR) {
    const Linear_Segment_Law law(*whole, factor);
    ok = for_each_edge([&](const Edge_Path& path) {
      Add_Gauss_Points<Derivatives>(path.y, path.z, path.w, eps0, kappa, law, sums);
    });
  } else {
    const Any_Segment_Law law{whole, factor};
    ok = for_each_edge([&](const Edge_Path& path) {
      Add_Gauss_Points<Derivatives>(path.y, path.z, path.w, eps0, kappa, law, sums);
    });
  }
  *out = sums;
  return ok;
}

}  // namespace

int Integrate_Area_Edge(const Group_Strain& strain, const Stress_Strain_Line* line, const Mask_Edge* edge,
                        double factor, int derivatives, Moment_Sums* sums) {
  if (!line || !edge || !edge->start || !edge->end || !sums) return 0;
  double y_a, z_a, y_b, z_b;
  Frame_Coordinates(strain, edge->start, &y_a, &z_a);
  Frame_Coordinates(strain, edge->end, &y_b, &z_b);
  Edge_Path path;
  if (!Edge_Path_Of(y_a, z_a, y_b, z_b, &path)) return 1;
  // The edge on its own, every law through Eval_Law_Segment: the plain form
  // that the integration of whole groups must give to the last bit.
  const double eps0 = strain.eps0, kappa = strain.kappa;
  For_Each_Law_Piece(*line, eps0 + kappa * path.y_a, eps0 + kappa * path.y_b,
                     [&](double t_a, double t_b, const Law_Segment& segment) {
                       const Any_Segment_Law law{&segment, factor};
                       if (segment.kind == SHAPE_CONSTANT) {
                         Add_Constant_Edge_Piece(path, t_a, t_b, segment.offset, factor, *sums);
                       } else if (derivatives) {
                         Add_Gauss_Edge_Piece<true>(path, eps0, kappa, t_a, t_b, law, *sums);
                       } else {
                         Add_Gauss_Edge_Piece<false>(path, eps0, kappa, t_a, t_b, law, *sums);
                       }
                     });
  return 1;
}

int Integrate_Circle(const Group_Strain& strain, const Stress_Strain_Line* line, const Mask_Group* group,
                     double factor, int derivatives, Moment_Sums* sums) {
  if (!line || !group || !group->centre || !sums) return 0;
  double radius = group->radius;
  if (radius == 0.0) return 1;
  if (radius < 0.0) {
    radius = -radius;
    factor = -factor;
  }
  double y_c, z_c;
  Frame_Coordinates(strain, group->centre, &y_c, &z_c);
  const double eps0 = strain.eps0;
  const double kappa = strain.kappa;
  const double r2 = radius * radius;
  // The disc is swept by phi from 0 to π: y = y_c - R·cos phi, chord 2R·sin phi.
  double cuts[MAX_LAW_SEGMENTS + 2];
  int count = 0;
  cuts[count++] = 0.0;
  if (kappa != 0.0) {
    for (int32_t k = 0; k < line->segment_count; ++k) {
      const double y = (line->segments[k].upper_bound - eps0) / kappa;
      if (!(y > y_c - radius && y < y_c + radius)) continue;
      const double u = y_c - y;
      Insert_Sorted(cuts, count, std::atan2(std::sqrt(r2 - u * u), u));
    }
  }
  cuts[count++] = std::numbers::pi;
  for (int i = 0; i + 1 < count; ++i) {
    const double phi_a = cuts[i];
    const double phi_b = cuts[i + 1];
    const double d_phi = phi_b - phi_a;
    if (!(d_phi > 0.0)) continue;
    const double middle = eps0 + kappa * (y_c - radius * std::cos(phi_a + 0.5 * d_phi));
    const Law_Segment* segment = Find_Law_Segment(line, middle);
    if (!segment || segment->kind < SHAPE_CONSTANT) continue;
    if (segment->kind == SHAPE_CONSTANT) {
      const double sigma = segment->offset * factor;
      const double sweep = d_phi - std::cos(phi_a + phi_b) * std::sin(d_phi);
      const double area = r2 * sweep;
      const double sin_a = std::sin(phi_a), sin_b = std::sin(phi_b);
      const double first = r2 * (y_c * sweep + (sin_a * sin_a * sin_a - sin_b * sin_b * sin_b) * 2.0 * radius / 3.0);
      sums->s0 += sigma * area;
      sums->s_y += sigma * first;
      sums->s_z += sigma * z_c * area;
      continue;
    }
    for (int g = 0; g < GAUSS_POINTS; ++g) {
      // 5-point Gauss-Legendre over the piece.
      const double phi = phi_a + 0.5 * (1.0 + GAUSS_ABSCISSA[g]) * d_phi;
      const double half_chord = radius * std::sin(phi);
      const double area = 2.0 * radius * half_chord * std::sin(phi) * GAUSS_HALF_WEIGHT[g] * d_phi;
      const double y = y_c - radius * std::cos(phi);
      double sigma, e_t;
      Eval_Law_Segment(segment, factor, eps0 + kappa * y, &sigma, &e_t);
      sums->s0 += area * sigma;
      sums->s_y += area * sigma * y;
      sums->s_z += area * sigma * z_c;
      if (!derivatives) continue;
      sums->t0 += area * e_t;
      sums->t_y += area * e_t * y;
      sums->t_z += area * e_t * z_c;
      sums->t_yy += area * e_t * y * y;
      sums->t_yz += area * e_t * y * z_c;
      sums->t_zz += area * e_t * (z_c * z_c + half_chord * half_chord / 3.0);
    }
  }
  return 1;
}

int Integrate_Line_Group(const Group_Strain& strain, const Stress_Strain_Line* line, const Mask_Group* group,
                         double factor, int derivatives, Moment_Sums* sums) {
  if (!line || !group || !group->members || !sums) return 0;
  for (int32_t m = 0; m < group->members->count; ++m) {
    auto* member = static_cast<const Mask_Line_Member*>(Get_Pointer_Array_Item(group->members, m));
    if (!member || !member->edge || !member->edge->start || !member->edge->end) continue;
    double y_a, z_a, y_b, z_b;
    Frame_Coordinates(strain, member->edge->start, &y_a, &z_a);
    Frame_Coordinates(strain, member->edge->end, &y_b, &z_b);
    if (y_b < y_a) {
      std::swap(y_a, y_b);
      std::swap(z_a, z_b);
    }
    const double dy = y_b - y_a;
    const double dz = z_b - z_a;
    const double weight = std::hypot(dy, dz) * member->thickness;
    For_Each_Law_Piece(*line, strain.eps0 + strain.kappa * y_a, strain.eps0 + strain.kappa * y_b,
                       [&](double t_a, double t_b, const Law_Segment& segment) {
                         const double piece = (t_b - t_a) * weight;
                         if (segment.kind == SHAPE_CONSTANT) {
                           const double t = 0.5 * (t_a + t_b);
                           Add_Point(*sums, 0, piece, y_a + t * dy, z_a + t * dz, segment.offset * factor, 0.0);
                           return;
                         }
                         for (int i = 0; i < 3; ++i) {
                           const double t = t_a + MASK_GAUSS3_POINT[i] * (t_b - t_a);
                           const double y = y_a + t * dy;
                           double sigma, e_t;
                           Eval_Law_Segment(&segment, factor, strain.eps0 + strain.kappa * y, &sigma, &e_t);
                           Add_Point(*sums, derivatives, MASK_GAUSS3_WEIGHT[i] * piece, y, z_a + t * dz, sigma, e_t);
                         }
                       });
  }
  return 1;
}

int Integrate_Group(const Section_Mask* mask, Stress_Strain_Line* line, const Strain_Plane* plane,
                    const Mask_Group* group, double factor, Resultants_And_Derivatives* result, int flags) {
  if (!mask || !line || !plane || !group || !result) return 0;
  if (group->kind < GROUP_POINTS || group->kind > GROUP_LINES) return 0;
  if (factor == 0.0) return 1;
  Group_Strain strain;
  Build_Group_Strain(mask, line, plane, group, &strain);
  line->evaluation = Strain_Plane{strain.angle, strain.eps0, strain.kappa, strain.lambda};

  const int derivatives = (flags & INTEGRATE_DERIVATIVES) ? 1 : 0;
  Moment_Sums sums{};
  int ok = 1;
  switch (group->kind) {
    case GROUP_POINTS:
      ok = Integrate_Point_Group(strain, line, group, factor, derivatives, &sums);
      break;
    case GROUP_AREA:
      if (!group->members) return 0;
      ok = derivatives ? Integrate_Area_Group<true>(mask, strain, line, group, factor, &sums)
                       : Integrate_Area_Group<false>(mask, strain, line, group, factor, &sums);
      break;
    case GROUP_CIRCLE:
      ok = Integrate_Circle(strain, line, group, factor, derivatives, &sums);
      break;
    default:
      ok = Integrate_Line_Group(strain, line, group, factor, derivatives, &sums);
      break;
  }

  // The group's resultants and derivatives in its frame.
  Resultants_And_Derivatives own{};
  own.value[RESULTANT_N] = sums.s0;
  own.value[RESULTANT_M_Y] = sums.s_z;
  own.value[RESULTANT_M_Z] = -sums.s_y;
  auto& d = own.derivative;
  if (derivatives) {
    d[VARIABLE_EPS0][RESULTANT_N] = sums.t0;
    d[VARIABLE_EPS0][RESULTANT_M_Y] = sums.t_z;
    d[VARIABLE_EPS0][RESULTANT_M_Z] = -sums.t_y;
    d[VARIABLE_K1][RESULTANT_N] = sums.t_y;
    d[VARIABLE_K1][RESULTANT_M_Y] = sums.t_yz;
    d[VARIABLE_K1][RESULTANT_M_Z] = -sums.t_yy;
    d[VARIABLE_K2][RESULTANT_N] = sums.t_z;
    d[VARIABLE_K2][RESULTANT_M_Y] = sums.t_zz;
    d[VARIABLE_K2][RESULTANT_M_Z] = -sums.t_yz;
  }
  if (strain.prestrain) {
    // The pre-strain eps_p = a + b·y'' + c·z'' in the group's frame.
    const Prestrain_Plane& p = strain.local_prestrain;
    const double cs = strain.cos_angle, sn = strain.sin_angle;
    const double a = p.eps0;
    const double b = cs * p.ky + sn * p.kz;
    const double c = cs * p.kz - sn * p.ky;
    own.value[RESULTANT_P] = a * sums.s0 + b * sums.s_y + c * sums.s_z;
    if (derivatives) {
      for (int r = 0; r < 3; ++r) {
        d[r][RESULTANT_P] = a * d[r][RESULTANT_N] - b * d[r][RESULTANT_M_Z] + c * d[r][RESULTANT_M_Y];
      }
      d[VARIABLE_LAMBDA][RESULTANT_N] = -d[VARIABLE_EPS0][RESULTANT_P];
      d[VARIABLE_LAMBDA][RESULTANT_M_Y] = -d[VARIABLE_K2][RESULTANT_P];
      d[VARIABLE_LAMBDA][RESULTANT_M_Z] = d[VARIABLE_K1][RESULTANT_P];
      d[VARIABLE_LAMBDA][RESULTANT_P] =
          -(a * d[VARIABLE_EPS0][RESULTANT_P] + b * d[VARIABLE_K1][RESULTANT_P] + c * d[VARIABLE_K2][RESULTANT_P]);
    }
  }
  if (strain.angle != 0.0) Rotate_Back(own, strain.cos_angle, strain.sin_angle);
  Add_Resultant_Sets(result, &own, result);
  return ok;
}

// ---------------------------------------------------------------------------
// The whole mask

int Integrate_Mask(Section_Mask* mask, const Strain_Plane* plane, Resultants_And_Derivatives* result, double,
                   int flags) {
  if (!mask || !plane || !result) return 0;
  int ok = Prepare_Section_Mask(mask, 0);
  Resultants_And_Derivatives sum{};
  for (int32_t i = 0; i < Get_Mask_Group_Count(mask); ++i) {
    const Mask_Group* group = Get_Mask_Group(mask, i);
    if (!group || !group->line) {
      ok = 0;
      continue;
    }
    if (!Integrate_Group(mask, group->line, plane, group, group->stress_factor, &sum, flags)) ok = 0;
  }
  if (force_weights.in_use) Apply_Force_Weights(sum, flags & INTEGRATE_DERIVATIVES);
  Add_Resultant_Sets(result, &sum, result);
  return ok;
}

int Integrate_Resultants(Section_Mask* mask, const Strain_Plane* plane, double x, Stress_Resultants* out) {
  if (!out) return 0;
  Resultants_And_Derivatives work{};
  const int ok = mask && plane ? Integrate_Mask(mask, plane, &work, x, 0) : 0;
  *out = Stress_Resultants{work.value[RESULTANT_N], work.value[RESULTANT_M_Y], work.value[RESULTANT_M_Z],
                           work.value[RESULTANT_P]};
  return ok;
}

int Integrate_Resultants_With_Derivatives(Section_Mask* mask, const Strain_Plane* plane, double x,
                                          Resultants_And_Derivatives* out) {
  if (!out) return 0;
  *out = Resultants_And_Derivatives{};
  if (!mask || !plane) return 0;
  return Integrate_Mask(mask, plane, out, x, INTEGRATE_ALL);
}

// ---------------------------------------------------------------------------
// Small helpers

int Add_Resultant_Sets(const Resultants_And_Derivatives* a, const Resultants_And_Derivatives* b,
                       Resultants_And_Derivatives* out) {
  if (!out) return 0;
  const Resultants_And_Derivatives zero{};
  const Resultants_And_Derivatives& x = a ? *a : zero;
  const Resultants_And_Derivatives& y = b ? *b : zero;
  Resultants_And_Derivatives sum;
  for (int c = 0; c < 4; ++c) sum.value[c] = x.value[c] + y.value[c];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) sum.derivative[r][c] = x.derivative[r][c] + y.derivative[r][c];
  }
  *out = sum;
  return 1;
}

int Add_Polar_Planes(const Strain_Plane* a, const Strain_Plane* b, Strain_Plane* out) {
  if (!out) return 0;
  const Strain_Plane zero{};
  const Strain_Plane& p = a ? *a : zero;
  const Strain_Plane& q = b ? *b : zero;
  const double y = p.kappa * std::cos(p.theta) + q.kappa * std::cos(q.theta);
  const double z = p.kappa * std::sin(p.theta) + q.kappa * std::sin(q.theta);
  const double length = std::hypot(y, z);
  *out = Strain_Plane{length != 0.0 ? std::atan2(z, y) : 0.0, p.eps0 + q.eps0, length, p.lambda + q.lambda};
  return 1;
}

int Combine_Strain_Planes(const Strain_Plane* a, const Strain_Plane* b, Strain_Plane* out) {
  return out ? Add_Polar_Planes(a, b, out) : 0;
}

int Calc_Neutral_Axis(const Section_Mask* mask, const Strain_Plane* plane, Neutral_Axis* out) {
  if (!mask || !plane || !out) return 0;
  const double theta = plane->theta;
  const double eps0 = plane->eps0;
  const double kappa = plane->kappa;
  double d;
  if (eps0 == 0.0 && kappa == 0.0) {
    d = 0.0;  // a plane without strain: no zero line to speak of; the origin
  } else if (std::fabs(eps0) > 1e10 * std::fabs(kappa)) {
    d = eps0 * kappa > 0.0 ? -1e10 : 1e10;
  } else {
    d = -eps0 / kappa;
  }
  out->angle = theta < -std::numbers::pi / 2.0 ? theta + 2.5 * std::numbers::pi : theta + std::numbers::pi / 2.0;
  out->y = d * std::cos(theta);
  out->z = d * std::sin(theta);
  return 1;
}
