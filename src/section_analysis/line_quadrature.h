// The 5-point Gauss-Legendre rule along the lines of the section model.
//
// The weights are the standard weights halved, so that they sum to 1: the
// sum of w_k f(x_k) is the mean of f over [-1, 1].  A line is integrated
// over n panels of equal length in its parameter s: straight lines in one
// panel, arcs in their subdivision count limited to 1..4.
#pragma once

#include "section_analysis/line_geometry.h"

inline constexpr int GAUSS_POINTS = 5;

// Abscissae of the 5-point Gauss-Legendre rule on [-1, 1].
inline constexpr double GAUSS_ABSCISSA[GAUSS_POINTS] = {-0.906179845938664, -0.538469310105683, 0.0,
                                                         0.538469310105683, 0.906179845938664};
// Its weights halved (they sum to 1).
inline constexpr double GAUSS_HALF_WEIGHT[GAUSS_POINTS] = {0.1184634425280945, 0.239314335249683,
                                                            0.2844444444444445, 0.239314335249683,
                                                            0.1184634425280945};

inline constexpr int MAX_LINE_PANELS = 4;

// Panels of a line: 1 for a straight line, the arc subdivisions limited to
// 1..4 for an arc.
inline int Line_Panel_Count(const Line_Geometry& geometry) {
  const int n = geometry.arc_subdivisions;
  return n < 1 ? 1 : (n > MAX_LINE_PANELS ? MAX_LINE_PANELS : n);
}

// Calls visit(s_jk, w_k/n) for the points of the rule over n panels,
// s_jk = (2j - 1)/n - 1 + x_k/n, j = 1..n: Σ w_k/n f(s_jk) is the mean of f
// over s in [-1, 1], and an integrand that carries the line length L gives
// the integral along the line.
template <class Visit>
void For_Each_Gauss_Line_Point(int panels, Visit&& visit) {
  for (int j = 1; j <= panels; ++j) {
    const double centre = (2.0 * j - 1.0) / panels - 1.0;
    for (int k = 0; k < GAUSS_POINTS; ++k) visit(centre + GAUSS_ABSCISSA[k] / panels, GAUSS_HALF_WEIGHT[k] / panels);
  }
}

// Σ_j Σ_k (w_k/n) f(s_jk): the mean of f over s in [-1, 1] by the rule.
template <class Integrand>
double Gauss_Line_Mean(int panels, Integrand&& f) {
  double sum = 0.0;
  For_Each_Gauss_Line_Point(panels, [&](double s, double weight) { sum += weight * f(s); });
  return sum;
}
