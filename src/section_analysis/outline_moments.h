// Area integrals of closed polygonal outlines, summed edge by edge.
//
// By the divergence theorem the integral of y^a z^b over a closed polygon is
// the sum, over its edges, of the integral over the triangle formed by the
// model origin and the edge; the triangle counts positive when the origin,
// the edge's start and its end run counter-clockwise in the y, z plane.  The
// outline route of the analysis walks every edge of every line outline
// (line_outlines.h) through Add_Edge_Moments.  Lengths in cm.
#pragma once

#include <cstdint>

// Indices of the ten moment sums, used alike by the outline sums and the
// thin-line sums of the result buffer (part_results.h).
enum Moment_Index : int {
  MOMENT_A = 0,    // ∫dA, cm²
  MOMENT_Y = 1,    // ∫y dA, cm³
  MOMENT_Z = 2,    // ∫z dA, cm³
  MOMENT_YY = 3,   // ∫y² dA, cm⁴
  MOMENT_YZ = 4,   // ∫yz dA, cm⁴
  MOMENT_ZZ = 5,   // ∫z² dA, cm⁴
  MOMENT_YYY = 6,  // ∫y³ dA, cm⁵
  MOMENT_YYZ = 7,  // ∫y²z dA, cm⁵
  MOMENT_YZZ = 8,  // ∫yz² dA, cm⁵
  MOMENT_ZZZ = 9,  // ∫z³ dA, cm⁵
  MOMENT_COUNT = 10
};

// Indices of a box of extremes.
enum Extent_Index : int {
  EXTENT_Y_MIN = 0,
  EXTENT_Y_MAX = 1,
  EXTENT_Z_MIN = 2,
  EXTENT_Z_MAX = 3,
  EXTENT_COUNT = 4
};

// Moment sums of closed outlines (model axes, cm) and the box of the edge
// end points.  Starts zeroed; the box is set by the first edge.
struct Outline_Moments {
  double sum[MOMENT_COUNT] = {};  // Moment_Index order, each triangle with its sign
  double box[EXTENT_COUNT] = {};  // Extent_Index order, over the edge end points
};

// Adds the edge from (y_1, z_1) to (y_2, z_2): its origin triangle to the ten
// sums, its end points to the box.  *box_set is 0 before the first edge: that
// edge sets the box in its own order (y_min = y_1, y_max = y_2, likewise z,
// unsorted) and *box_set becomes 1; later edges widen it.  Over a closed
// outline every vertex starts one edge and ends another, so the box ends up
// as the true extremes of the vertices.  A degenerate edge (a point, or
// collinear with the origin) adds 0 to every sum.
void Add_Edge_Moments(Outline_Moments& sums, int32_t* box_set, double y_1, double z_1, double y_2,
                      double z_2);

// The ten terms that Add_Edge_Moments adds to the sums for the edge, in
// Moment_Index order: the same numbers to the last bit.
void Calc_Edge_Moments(double y_1, double z_1, double y_2, double z_2, double terms[MOMENT_COUNT]);

// Add_Edge_Moments for the count - 1 edges of the polyline through the
// points (y[k], z[k]), k = 0 .. count - 1, with their terms given
// (Calc_Edge_Moments of edge k at terms + k·MOMENT_COUNT): the sums and the
// box as the edges one by one would leave them.  Nothing for count < 2.
void Add_Polyline_Moments(Outline_Moments& sums, int32_t* box_set, int count, const double* y, const double* z,
                          const double* terms);

// ∫y z^k dA (k = 0..2) over the triangle origin, (y_1, z_1), (y_2, z_2),
// signed as above; 0 for another k.
double Calc_Triangle_Moment_Y(int k, double y_1, double z_1, double y_2, double z_2);

// ∫y² z^k dA (k = 0..1) over the same triangle; 0 for another k.
double Calc_Triangle_Moment_YY(int k, double y_1, double z_1, double y_2, double z_2);

// ∫y³ dA over the same triangle.
double Calc_Triangle_Moment_YYY(double y_1, double z_1, double y_2, double z_2);
