#include "section_analysis/outline_moments.h"

#include "section_analysis/section_topology.h"

namespace {

// The edge from (y_1, z_1) to (y_2, z_2) as its midpoint (y, z), its half
// differences (dy, dz) and half the cross product y_1 z_2 - y_2 z_1.  The
// integral of y^a z^b over the origin triangle is 2 c/(a + b + 2) times the
// mean of y^a z^b along the edge, whose point at t in [-1, 1] is
// (y + dy t, z + dz t); the means of t^k over [-1, 1] are 1, 0, 1/3, 0, 1/5.
struct Edge {
  double y, z, dy, dz, c;
  Edge(double y_1, double z_1, double y_2, double z_2)
      : y((y_1 + y_2) / 2.0), z((z_1 + z_2) / 2.0), dy((y_2 - y_1) / 2.0), dz((z_2 - z_1) / 2.0),
        c(y * dz - dy * z) {}
  double Triangle(int order, double mean) const { return 2.0 * c / (order + 2) * mean; }
};

}  // namespace

double Calc_Triangle_Moment_Y(int k, double y_1, double z_1, double y_2, double z_2) {
  const Edge e(y_1, z_1, y_2, z_2);
  switch (k) {
    case 0: return e.Triangle(1, e.y);
    case 1: return e.Triangle(2, e.y * e.z + e.dy * e.dz / 3.0);
    case 2: return e.Triangle(3, e.y * e.z * e.z + e.y * e.dz * e.dz / 3.0 + 2.0 * e.z * e.dy * e.dz / 3.0);
    default: return 0.0;
  }
}

double Calc_Triangle_Moment_YY(int k, double y_1, double z_1, double y_2, double z_2) {
  const Edge e(y_1, z_1, y_2, z_2);
  switch (k) {
    case 0: return e.Triangle(2, e.y * e.y + e.dy * e.dy / 3.0);
    case 1: return e.Triangle(3, e.y * e.y * e.z + 2.0 * e.y * e.dy * e.dz / 3.0 + e.dy * e.dy * e.z / 3.0);
    default: return 0.0;
  }
}

double Calc_Triangle_Moment_YYY(double y_1, double z_1, double y_2, double z_2) {
  const Edge e(y_1, z_1, y_2, z_2);
  return e.Triangle(3, e.y * (e.y * e.y + e.dy * e.dy));
}

namespace {

// Widens the extremes [low, high] by an edge from a to b, in the order the
// outline sums have always used (the box is exact over closed outlines).
void Widen_Extremes(double& low, double& high, double a, double b) {
  if (a < low) {
    low = a;
    if (a > b) {
      low = b;
    } else if (b > high) {
      high = b;
    }
  } else {
    if (a > high) high = a;
    if (b < low) {
      low = b;
    } else if (b > high) {
      high = b;
    }
  }
}

}  // namespace

void Calc_Edge_Moments(double y_1, double z_1, double y_2, double z_2, double terms[MOMENT_COUNT]) {
  // The ten triangle moments of Calc_Triangle_Moment, _Y, _YY and _YYY,
  // written out with the edge values computed once: the same operations in
  // the same order, so the same sums to the last bit.
  const Edge e(y_1, z_1, y_2, z_2);
  const double cross = y_1 * z_2 - y_2 * z_1;
  const double g = (z_1 + z_2) / 2.0;
  const double f = (z_2 - z_1) / 2.0;
  double* t = terms;
  t[MOMENT_A] = 1.0 * cross / 2.0;
  t[MOMENT_Y] = e.Triangle(1, e.y);
  t[MOMENT_Z] = g * cross / 3.0;
  t[MOMENT_YY] = e.Triangle(2, e.y * e.y + e.dy * e.dy / 3.0);
  t[MOMENT_YZ] = e.Triangle(2, e.y * e.z + e.dy * e.dz / 3.0);
  t[MOMENT_ZZ] = (g * g + f * f / 3.0) * cross / 4.0;
  t[MOMENT_YYY] = e.Triangle(3, e.y * (e.y * e.y + e.dy * e.dy));
  t[MOMENT_YYZ] = e.Triangle(3, e.y * e.y * e.z + 2.0 * e.y * e.dy * e.dz / 3.0 + e.dy * e.dy * e.z / 3.0);
  t[MOMENT_YZZ] = e.Triangle(3, e.y * e.z * e.z + e.y * e.dz * e.dz / 3.0 + 2.0 * e.z * e.dy * e.dz / 3.0);
  t[MOMENT_ZZZ] = (g * g * g + g * f * f) * cross / 5.0;
}

namespace {

// Widens the box by the edge's end points; the first edge sets it.
void Add_Edge_To_Box(double box[EXTENT_COUNT], int32_t* box_set, double y_1, double z_1, double y_2, double z_2) {
  if (*box_set == 0) {
    box[EXTENT_Y_MIN] = y_1;
    box[EXTENT_Y_MAX] = y_2;
    box[EXTENT_Z_MIN] = z_1;
    box[EXTENT_Z_MAX] = z_2;
    *box_set = 1;
    return;
  }
  Widen_Extremes(box[EXTENT_Y_MIN], box[EXTENT_Y_MAX], y_1, y_2);
  Widen_Extremes(box[EXTENT_Z_MIN], box[EXTENT_Z_MAX], z_1, z_2);
}

}  // namespace

void Add_Edge_Moments(Outline_Moments& sums, int32_t* box_set, double y_1, double z_1, double y_2,
                      double z_2) {
  double terms[MOMENT_COUNT];
  Calc_Edge_Moments(y_1, z_1, y_2, z_2, terms);
  for (int i = 0; i < MOMENT_COUNT; ++i) sums.sum[i] += terms[i];
  Add_Edge_To_Box(sums.box, box_set, y_1, z_1, y_2, z_2);
}

void Add_Polyline_Moments(Outline_Moments& sums, int32_t* box_set, int count, const double* y, const double* z,
                          const double* terms) {
  if (count < 2) return;
  // The sums and the box in local copies, so that they stay in registers.
  double sum[MOMENT_COUNT];
  double box[EXTENT_COUNT];
  for (int i = 0; i < MOMENT_COUNT; ++i) sum[i] = sums.sum[i];
  for (int i = 0; i < EXTENT_COUNT; ++i) box[i] = sums.box[i];
  int32_t set = *box_set;
  for (int k = 0; k + 1 < count; ++k) {
    const double* edge = terms + k * MOMENT_COUNT;
    for (int i = 0; i < MOMENT_COUNT; ++i) sum[i] += edge[i];
    Add_Edge_To_Box(box, &set, y[k], z[k], y[k + 1], z[k + 1]);
  }
  for (int i = 0; i < MOMENT_COUNT; ++i) sums.sum[i] = sum[i];
  for (int i = 0; i < EXTENT_COUNT; ++i) sums.box[i] = box[i];
  *box_set = set;
}
