#include "section_analysis/section_sums.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "section_analysis/record_allocation.h"

namespace {

constexpr double QUARTER_PI = std::numbers::pi / 4.0;
constexpr double HALF_PI = std::numbers::pi / 2.0;

bool Has_Nodes(const Model_Line* line) { return line->start_node && line->end_node; }

bool Exact_Strips(const Section_Model& model) {
  return (model.options & SECTION_OPTION_EXACT_STRIPS) != 0 || model.exact_strip_switch != 0;
}

// a/b, or 0 when |b| is at most limit.
double Quotient_Or_Zero(double a, double b, double limit) { return std::fabs(b) > limit ? a / b : 0.0; }

// Σ A_i times the three second-moment integrands of a straight thin line
// from (y_a, z_a) to (y_b, z_b): 3 ∫z², 3 ∫y², 6 ∫yz per unit area.
void Add_Thin_Line_Moments(double area, double y_a, double z_a, double y_b, double z_b, double sums[3]) {
  sums[0] += area * (z_a * z_a + z_a * z_b + z_b * z_b);
  sums[1] += area * (y_a * y_a + y_a * y_b + y_b * y_b);
  sums[2] += area * (y_a * z_b + y_b * z_a + 2.0 * (y_a * z_a + y_b * z_b));
}

void Add_Strip_Moments(double y_a, double z_a, double y_b, double z_b, double t, double sums[3]) {
  double i_y = 0.0, i_z = 0.0, i_yz = 0.0;
  Strip_Second_Moments(y_a, y_b, z_a, z_b, t, &i_y, &i_z, &i_yz);
  sums[0] += i_y;
  sums[1] += i_z;
  sums[2] += i_yz;
}

// Running extremes of one value.
struct Extremes {
  bool set = false;
  double low = 0.0, high = 0.0;
  void Add(double value) {
    if (!set) {
      low = high = value;
      set = true;
    } else {
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
};

// Mean warping ordinate Σ A_i (omega_a + omega_b)/2 / area.
double Mean_Ordinate(const Section_Model& model, double area) {
  double sum = 0.0;
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    if (Has_Nodes(line)) sum += line->area * (line->omega_a + line->omega_b) / 2.0;
  }
  return area != 0.0 ? sum / area : 0.0;
}

// Subtracts mean from every line's end ordinates and returns their extremes.
Extremes Remove_Mean_Ordinate(Section_Model& model, double mean) {
  Extremes omega;
  for (Model_Line* line = model.first_line; line; line = line->next) {
    if (!Has_Nodes(line)) continue;
    line->omega_a -= mean;
    line->omega_b -= mean;
    omega.Add(line->omega_a);
    omega.Add(line->omega_b);
  }
  return omega;
}

// The jump of the ordinate from the start to the end node of line made by
// the closed cells that hold it, and the line's torsion flow per unit torque:
// each cell counts once, with sigma = +1 when it enters the line at its start
// node.
double Cell_Ordinate_Jump(const Section_Model& model, Model_Line* line, double i_t) {
  double jump = 0.0;
  for (int j = 0; j < model.cell_count && j < static_cast<int>(model.cells.size()); ++j) {
    for (const Cell_Step& step : model.cells[static_cast<std::size_t>(j)].steps) {
      if (step.line != line) continue;
      const double sigma = step.entry_node == line->start_node ? 1.0 : -1.0;
      const double psi = model.cell_circulation[static_cast<std::size_t>(j)];
      jump += sigma * psi * line->length / line->t;
      if (i_t != 0.0) line->q_t += sigma * psi / i_t;
      break;
    }
  }
  return jump;
}

// Spreads the ordinates with the pole at (y_c, z_c) from the first node over
// the model (node marks: 0 not reached, 1 reached, 2 handled; line marks: 1
// done).  Every line keeps both end ordinates.
void Spread_Ordinates(Section_Model& model, double y_c, double z_c, double i_t) {
  constexpr int32_t REACHED = 1, HANDLED = 2;
  for (Model_Node* node = model.first_node; node; node = node->next) {
    node->static_moment[1] = 0.0;
    node->mark = 0;
  }
  for (Model_Line* line = model.first_line; line; line = line->next) {
    line->mark = 0;
    line->q_t = 0.0;
  }
  if (!model.first_node) return;
  model.first_node->mark = REACHED;

  for (bool handled = true; handled;) {
    handled = false;
    for (Model_Node* n = model.first_node; n; n = n->next) {
      if (n->mark != REACHED) continue;
      for (Model_Line* line = model.first_line; line; line = line->next) {
        if (line->mark || !Has_Nodes(line) || (line->start_node != n && line->end_node != n)) continue;
        const bool forward = line->start_node == n;
        Model_Node* o = forward ? line->end_node : line->start_node;
        const double omega_n = n->static_moment[1];
        double omega_o = omega_n + (o->y - n->y) * (z_c - n->z) - (o->z - n->z) * (y_c - n->y);
        const double jump = Cell_Ordinate_Jump(model, line, i_t);
        omega_o -= forward ? jump : -jump;
        line->omega_a = forward ? omega_n : omega_o;
        line->omega_b = forward ? omega_o : omega_n;
        o->static_moment[1] = omega_o;
        o->mark = REACHED;
        line->mark = 1;
      }
      n->mark = HANDLED;
      handled = true;
    }
  }
}

}  // namespace

Principal_Axes Find_Principal_Axes(double i_y, double i_z, double i_yz) {
  Principal_Axes axes;
  if (std::fabs(i_yz) <= PRINCIPAL_PRODUCT_TOLERANCE * (std::fabs(i_y) + std::fabs(i_z))) {
    axes.i_u = i_y;
    axes.i_v = i_z;
    return axes;
  }
  const double two_theta = std::atan2(-2.0 * i_yz, i_y - i_z);
  const double r = std::sqrt((i_y - i_z) * (i_y - i_z) + 4.0 * i_yz * i_yz);
  // (2 theta reaches ±pi only for I_yz = 0, which the test above has taken.)
  axes.theta = two_theta / 2.0;
  axes.i_u = (i_y + i_z + r) / 2.0;
  axes.i_v = (i_y + i_z - r) / 2.0;
  // The u axis is the principal axis nearer to y.
  if (axes.theta > QUARTER_PI) {
    axes.theta -= HALF_PI;
    std::swap(axes.i_u, axes.i_v);
  } else if (axes.theta < -QUARTER_PI) {
    axes.theta += HALF_PI;
    std::swap(axes.i_u, axes.i_v);
  }
  return axes;
}

void Axis_Moments_Of_Principal(double area, double y_s, double z_s, double theta, double i_u, double i_v,
                               double* centroidal, double* origin) {
  if (theta == 0.0 && y_s == 0.0 && z_s == 0.0) {
    origin[0] = centroidal[0] = i_u;
    origin[1] = centroidal[1] = i_v;
    origin[2] = centroidal[2] = 0.0;
    return;
  }
  const double c = std::cos(theta), s = std::sin(theta);
  centroidal[0] = i_u * c * c + i_v * s * s;
  centroidal[1] = i_u * s * s + i_v * c * c;
  centroidal[2] = (i_v - i_u) * s * c;
  origin[0] = centroidal[0] + z_s * z_s * area;
  origin[1] = centroidal[1] + y_s * y_s * area;
  origin[2] = centroidal[2] + y_s * z_s * area;
}

void Strip_Second_Moments(double y_a, double y_b, double z_a, double z_b, double t, double* i_y12,
                          double* i_z12, double* i_yz12) {
  *i_y12 = *i_z12 = *i_yz12 = 0.0;
  const double dy = y_b - y_a, dz = z_b - z_a;
  const double length = std::sqrt(dy * dy + dz * dz);
  if (length == 0.0) return;
  // Half-thickness offset along the left normal (-dz, dy)/length; the
  // corners right face a -> b, then left face b -> a run counter-clockwise.
  const double oy = -dz / length * t / 2.0, oz = dy / length * t / 2.0;
  const double y[4] = {y_a - oy, y_b - oy, y_b + oy, y_a + oy};
  const double z[4] = {z_a - oz, z_b - oz, z_b + oz, z_a + oz};
  for (int i = 0; i < 4; ++i) {
    const int k = (i + 1) % 4;
    const double cross = y[i] * z[k] - y[k] * z[i];
    *i_y12 += cross * (z[i] * z[i] + z[i] * z[k] + z[k] * z[k]);
    *i_z12 += cross * (y[i] * y[i] + y[i] * y[k] + y[k] * y[k]);
    *i_yz12 += cross * (2.0 * y[i] * z[i] + y[i] * z[k] + y[k] * z[i] + 2.0 * y[k] * z[k]) / 2.0;
  }
}

void Calc_Second_Moments() {
  Section_Model& model = Current_Section_Model;
  double* r = model.results.value;
  const bool exact = Exact_Strips(model);
  const bool given = (model.options & SECTION_OPTION_GIVEN_BASIC) != 0;
  const double y_c = model.centroid_y, z_c = model.centroid_z;

  // 1, 2: thin-line sums and exact strips about the origin and the centroid.
  double thin_origin[3] = {}, thin_centroid[3] = {}, strip_origin[3] = {}, strip_centroid[3] = {};
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    if (!Has_Nodes(line)) continue;
    const Model_Node& a = *line->start_node;
    const Model_Node& b = *line->end_node;
    Add_Thin_Line_Moments(line->area, a.y, a.z, b.y, b.z, thin_origin);
    Add_Thin_Line_Moments(line->area, a.y - y_c, a.z - z_c, b.y - y_c, b.z - z_c, thin_centroid);
    if (exact && !given) {
      Add_Strip_Moments(a.y, a.z, b.y, b.z, line->t, strip_origin);
      Add_Strip_Moments(a.y - y_c, a.z - z_c, b.y - y_c, b.z - z_c, line->t, strip_centroid);
    }
  }
  const double thin_scale[3] = {1.0 / 3.0, 1.0 / 3.0, 1.0 / 6.0};
  for (int i = 0; i < 3; ++i) {
    thin_origin[i] *= thin_scale[i];
    thin_centroid[i] *= thin_scale[i];
  }
  model.thin_i_y = thin_centroid[0];
  model.thin_i_z = thin_centroid[1];
  model.thin_i_yz = thin_centroid[2];

  if (!given) {
    // 3, 4: the section's values and its principal axes.
    for (int i = 0; i < 3; ++i) {
      r[RESULT_I_Y0 + i] = exact ? strip_origin[i] / 12.0 : thin_origin[i];
      r[RESULT_I_Y + i] = exact ? strip_centroid[i] / 12.0 : thin_centroid[i];
    }
    const Principal_Axes axes = Find_Principal_Axes(r[RESULT_I_Y], r[RESULT_I_Z], r[RESULT_I_YZ]);
    r[RESULT_THETA] = axes.theta;
    r[RESULT_I_U] = axes.i_u;
    r[RESULT_I_V] = axes.i_v;
  } else {
    // 5: the given principal values turned into the y, z axes.
    Axis_Moments_Of_Principal(r[RESULT_A], r[RESULT_Y_S], r[RESULT_Z_S], r[RESULT_THETA], r[RESULT_I_U], r[RESULT_I_V],
                              &r[RESULT_I_Y], &r[RESULT_I_Y0]);
  }
  const double i_u = r[RESULT_I_U], i_v = r[RESULT_I_V];
  r[RESULT_I_P] = i_u + i_v;

  // 7: principal coordinates of the nodes and their extremes.
  const double c = std::cos(r[RESULT_THETA]), s = std::sin(r[RESULT_THETA]);
  const double y_s = r[RESULT_Y_S], z_s = r[RESULT_Z_S];
  Extremes u_range, v_range;
  for (Model_Node* node = model.first_node; node; node = node->next) {
    node->u = (node->y - y_s) * c + (node->z - z_s) * s;
    node->v = (node->z - z_s) * c - (node->y - y_s) * s;
    u_range.Add(node->u);
    v_range.Add(node->v);
  }
  // 8: the plate corners, half the thickness to both sides of each end.
  if (exact) {
    for (const Model_Line* line = model.first_line; line; line = line->next) {
      if (!Has_Nodes(line)) continue;
      const Model_Node& a = *line->start_node;
      const Model_Node& b = *line->end_node;
      const double du = b.u - a.u, dv = b.v - a.v;
      const double length = std::sqrt(du * du + dv * dv);
      if (length == 0.0) continue;
      const double ou = -dv / length * line->t / 2.0, ov = du / length * line->t / 2.0;
      for (const Model_Node* end : {&a, &b}) {
        for (double side : {-1.0, 1.0}) {
          u_range.Add(end->u + side * ou);
          v_range.Add(end->v + side * ov);
        }
      }
    }
  }
  // 9: elastic moduli.
  if (!given) {
    r[RESULT_W_U_PLUS] = Quotient_Or_Zero(i_u, v_range.high, SECTION_SMALL_VALUE);
    r[RESULT_W_U_MINUS] = Quotient_Or_Zero(i_u, v_range.low, SECTION_SMALL_VALUE);
    r[RESULT_W_V_PLUS] = Quotient_Or_Zero(i_v, u_range.high, SECTION_SMALL_VALUE);
    r[RESULT_W_V_MINUS] = Quotient_Or_Zero(i_v, u_range.low, SECTION_SMALL_VALUE);
  }
  // 10: no bending stiffness about one axis.
  if (std::fabs(i_u) < PRINCIPAL_MOMENT_MINIMUM || std::fabs(i_v) < PRINCIPAL_MOMENT_MINIMUM) {
    model.status = SECTION_STATUS_PRINCIPAL_ZERO;
  }
  // 11: Wagner coefficients ∫v(u² + v²) dA / I_u and ∫u(u² + v²) dA / I_v.
  double wagner_u = 0.0, wagner_v = 0.0;
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    if (!Has_Nodes(line)) continue;
    const double ua = line->start_node->u, va = line->start_node->v;
    const double ub = line->end_node->u, vb = line->end_node->v;
    wagner_u += line->area * (2.0 * (va * ua * ua + vb * ub * ub) +
                              ((ua + ub) * (ua + ub) + 3.0 * (va * va + vb * vb)) * (va + vb));
    wagner_v += line->area * (2.0 * (ua * va * va + ub * vb * vb) +
                              ((va + vb) * (va + vb) + 3.0 * (ua * ua + ub * ub)) * (ua + ub));
  }
  r[RESULT_R_U] = Quotient_Or_Zero(wagner_u / 12.0, i_u, SECTION_SMALL_VALUE);
  r[RESULT_R_V] = Quotient_Or_Zero(wagner_v / 12.0, i_v, SECTION_SMALL_VALUE);
}

int Regularize_Second_Moments(double* i_y, double* i_z, double* i_yz, double* d) {
  const double root = std::sqrt((*i_y - *i_z) * (*i_y - *i_z) + 4.0 * *i_yz * *i_yz);
  double i_1 = (*i_y + *i_z + root) / 2.0;
  double i_2 = (*i_y + *i_z - root) / 2.0;
  auto replaced = [](double small, double large) {
    const double value = REGULARIZE_RATIO * std::fabs(large);
    return small < 0.0 ? -value : value;
  };
  int unchanged = 1;
  if (std::fabs(i_1) < REGULARIZE_RATIO * std::fabs(i_2)) {
    i_1 = replaced(i_1, i_2);
    unchanged = 0;
  } else if (std::fabs(i_2) < REGULARIZE_RATIO * std::fabs(i_1)) {
    i_2 = replaced(i_2, i_1);
    unchanged = 0;
  }
  if (!unchanged) {
    const double theta = std::atan2(-2.0 * *i_yz, *i_y - *i_z) / 2.0;
    const double c = std::cos(theta), s = std::sin(theta);
    *i_y = i_1 * c * c + i_2 * s * s;
    *i_z = i_2 * c * c + i_1 * s * s;
    *i_yz = (i_2 - i_1) * s * c;
  }
  const double product = i_1 * i_2;
  *d = product > 0.0 ? 1.0 / product : product;
  return unchanged;
}

void Solve_Cell_System(double* matrix, double* b1, double* b2, double* b3, int n, int mode) {
  if (n <= 0) return;
  const int sides = mode == 3 ? 3 : 1;
  double* b[3] = {b1, b2, b3};
  auto k = [matrix, n](int i, int j) -> double& { return matrix[static_cast<std::size_t>(i) * n + j]; };
  // Forward elimination over the rows and columns with a diagonal.
  for (int i = 0; i < n; ++i) {
    if (k(i, i) == 0.0) continue;
    for (int j = i + 1; j < n; ++j) {
      if (k(j, j) == 0.0) continue;
      const double c = k(j, i) / k(i, i);
      for (int col = i + 1; col < n; ++col) {
        if (k(col, col) != 0.0) k(j, col) -= c * k(i, col);
      }
      for (int side = 0; side < sides; ++side) b[side][j] -= c * b[side][i];
    }
  }
  // Back substitution; a row without a diagonal gives 0.
  for (int i = n - 1; i >= 0; --i) {
    for (int side = 0; side < sides; ++side) {
      double* x = b[side];
      if (k(i, i) == 0.0) {
        x[i] = 0.0;
        continue;
      }
      for (int col = i + 1; col < n; ++col) {
        if (k(col, col) != 0.0) x[i] -= k(i, col) * x[col];
      }
      x[i] /= k(i, i);
    }
  }
}

void Calc_Section_Warping(double* i_omega_computed) {
  Section_Model& model = Current_Section_Model;
  double* r = model.results.value;
  const double y_c = model.centroid_y, z_c = model.centroid_z, area_c = model.centroid_area;
  const double y_m = r[RESULT_Y_M], z_m = r[RESULT_Z_M];
  const double y_s = r[RESULT_Y_S], z_s = r[RESULT_Z_S];
  const double i_omega_given = r[RESULT_I_OMEGA];

  // 1, 2: ordinates with the pole at the centroid and the cell corrections.
  Spread_Ordinates(model, y_c, z_c, r[RESULT_I_T]);

  // 3: mean 0; extremes of the torsion flow.
  Remove_Mean_Ordinate(model, Mean_Ordinate(model, area_c));
  Extremes q_t;
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    if (Has_Nodes(line)) q_t.Add(line->q_t);
  }

  // 4: the warping constant about the centroid and the sectorial products.
  double i_omega_c = 0.0, s_omega_y = 0.0, s_omega_z = 0.0;
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    if (!Has_Nodes(line)) continue;
    const double wa = line->omega_a, wb = line->omega_b;
    const double ya = line->start_node->y - y_c, yb = line->end_node->y - y_c;
    const double za = line->start_node->z - z_c, zb = line->end_node->z - z_c;
    i_omega_c += line->area * (wa * wa + wa * wb + wb * wb) / 3.0;
    s_omega_y += line->area * (2.0 * (wa * ya + wb * yb) + wa * yb + wb * ya) / 6.0;
    s_omega_z += line->area * (2.0 * (wa * za + wb * zb) + wa * zb + wb * za) / 6.0;
  }

  // 5: the pole at the shear centre.
  double i_omega = i_omega_c + (y_c - y_m) * s_omega_z + (z_m - z_c) * s_omega_y;
  if (std::fabs(i_omega) < 1e-6) i_omega = 0.0;
  if (i_omega_computed) *i_omega_computed = i_omega;
  double i_omega_s = i_omega + (y_m - y_s) * s_omega_z + (z_s - z_m) * s_omega_y;

  // 6: the ordinates about the shear centre, mean 0 again.
  auto to_shear_centre = [&](double omega, const Model_Node& node) {
    return omega + (z_m - z_c) * (node.y - y_c) - (y_m - y_c) * (node.z - z_c);
  };
  for (Model_Line* line = model.first_line; line; line = line->next) {
    if (!Has_Nodes(line)) continue;
    line->omega_a = to_shear_centre(line->omega_a, *line->start_node);
    line->omega_b = to_shear_centre(line->omega_b, *line->end_node);
  }
  Extremes omega = Remove_Mean_Ordinate(model, Mean_Ordinate(model, area_c));

  // 7: Wagner sum ∫omega (u² + v²) dA times 12.
  double wagner = 0.0;
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    if (!Has_Nodes(line)) continue;
    const Model_Node& a = *line->start_node;
    const Model_Node& b = *line->end_node;
    const double wa = line->omega_a, wb = line->omega_b;
    wagner += line->area * (2.0 * (wa * (a.u * a.u + a.v * a.v) + wb * (b.u * b.u + b.v * b.v)) +
                            ((a.u + b.u) * (a.u + b.u) + (a.v + b.v) * (a.v + b.v)) * (wa + wb));
  }

  // 8: a given warping constant scales the ordinates.
  double r_omega = 0.0;
  const bool option_given = (model.options & SECTION_OPTION_GIVEN_WARPING) != 0;
  if (option_given && i_omega_given > 0.0) {
    if (std::fabs(i_omega) > SECTION_SMALL_VALUE) {
      const double k = std::sqrt(std::fabs(i_omega_given / i_omega));
      omega.low *= k;
      omega.high *= k;
      s_omega_z *= k;
      s_omega_y *= k;
      wagner *= k;
      for (Model_Line* line = model.first_line; line; line = line->next) {
        line->omega_a *= k;
        line->omega_b *= k;
      }
      i_omega = i_omega_given;
      i_omega_s = i_omega_given + s_omega_z * (y_m - y_s) + s_omega_y * (z_s - z_m);
      r_omega = Quotient_Or_Zero(wagner / 12.0, i_omega_given, SECTION_SMALL_VALUE);
    }
  } else {
    r_omega = Quotient_Or_Zero(wagner / 12.0, i_omega, SECTION_SMALL_VALUE);
  }

  r[RESULT_R_OMEGA] = r_omega;
  r[RESULT_S_OMEGA_Z] = s_omega_z;
  r[RESULT_S_OMEGA_Y] = s_omega_y;
  r[RESULT_I_OMEGA_S] = i_omega_s;
  r[RESULT_I_OMEGA] = i_omega;
  r[RESULT_OMEGA_MIN] = omega.low;
  r[RESULT_OMEGA_MAX] = omega.high;
  r[RESULT_TORSION_STRESS_MIN] = q_t.low;
  r[RESULT_TORSION_STRESS_MAX] = q_t.high;
  // 9
  r[RESULT_I_P_SQUARED] = Quotient_Or_Zero(r[RESULT_I_U] + r[RESULT_I_V], r[RESULT_A], SECTION_SMALL_VALUE);
}

namespace {

// A straight piece of a line for the plastic axes: a straight line whole,
// an arc of the parts analysis one of its chords.
struct Plastic_Piece {
  double a[2] = {};  // start point (y, z), cm
  double b[2] = {};  // end point (y, z), cm
  double t = 0.0;    // thickness, cm
  double length = 0.0;  // length it stands for (the arc length's share of a chord), cm
  double area = 0.0;    // t length, cm²
};

// The pieces of the model's lines.  The thin-line analysis takes every line
// by its chord; the parts analysis (option 4096 or the outline switch)
// integrates an arc along its points s_k = -1 + 2k/m, m twice its
// subdivisions, each chord standing for 1/m of the arc length, with the
// thickness of its middle.
// The room of the pieces; it only grows.
std::vector<Plastic_Piece> plastic_pieces;

const std::vector<Plastic_Piece>& Plastic_Pieces(const Section_Model& model) {
  const bool arcs_subdivided = (model.options & SECTION_OPTION_PARTS_ANALYSIS) || model.outline_switch;
  std::vector<Plastic_Piece>& pieces = plastic_pieces;
  pieces.clear();
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    if (!Has_Nodes(line)) continue;
    const Line_Geometry& g = line->geometry;
    if (!arcs_subdivided || g.arc_subdivisions < 1) {
      Plastic_Piece piece;
      piece.a[0] = line->start_node->y;
      piece.a[1] = line->start_node->z;
      piece.b[0] = line->end_node->y;
      piece.b[1] = line->end_node->z;
      piece.t = line->t;
      piece.length = line->length;
      piece.area = line->area;
      Grow_Or_Abort([&] { pieces.push_back(piece); });
      continue;
    }
    const int m = 2 * g.arc_subdivisions;
    for (int k = 0; k < m; ++k) {
      const double s_0 = -1.0 + 2.0 * k / m, s_1 = k + 1 == m ? 1.0 : -1.0 + 2.0 * (k + 1) / m;
      Plastic_Piece piece;
      Get_Line_Point(s_0, 0.0, &g, &piece.a[0], &piece.a[1]);
      Get_Line_Point(s_1, 0.0, &g, &piece.b[0], &piece.b[1]);
      const double s_mid = (s_0 + s_1) / 2.0;
      piece.t = ((1.0 - s_mid) * line->t_a + (1.0 + s_mid) * line->t_b) / 2.0;
      piece.length = g.length / m;
      piece.area = piece.t * piece.length;
      Grow_Or_Abort([&] { pieces.push_back(piece); });
    }
  }
  return pieces;
}

// The share of a piece from a to b (coordinates across the axis m) that lies
// on the side above m, by its length.
double Share_Above(double a, double b, double m) {
  if ((a - m) * (b - m) < 0.0) return (std::max(a, b) - m) / std::fabs(b - a);
  return (a + b) / 2.0 >= m ? 1.0 : 0.0;
}

// Area above the axis at m less the area below it, across the coordinate
// axis (0 y, 1 z).  A piece whose both ends lie less than t/2 from m is cut
// through its thickness; any other piece is split where it crosses m.
double Area_Balance(const std::vector<Plastic_Piece>& pieces, int axis, double m) {
  double above = 0.0, below = 0.0;
  for (const Plastic_Piece& piece : pieces) {
    const double a = piece.a[axis], b = piece.b[axis];
    const double half_t = piece.t / 2.0;
    if (std::fabs(a - m) < half_t && std::fabs(b - m) < half_t) {
      const double mean = (a + b) / 2.0;
      above += piece.length * (mean + half_t - m);
      below += piece.length * (m + half_t - mean);
      continue;
    }
    const double share = Share_Above(a, b, m);
    above += piece.area * share;
    below += piece.area * (1.0 - share);
  }
  return above - below;
}

constexpr int PLASTIC_AXIS_TRIALS = 50;
constexpr double PLASTIC_AXIS_BALANCE = 1e-4;  // of the area
constexpr double PLASTIC_AXIS_BRACKET = 0.001;  // cm

// The equal-area line across the coordinate axis: false position averaged
// with bisection, from the first guess m_0 inside the range of the nodes
// (and of the points of subdivided arcs).
double Equal_Area_Axis(const Section_Model& model, const std::vector<Plastic_Piece>& pieces, int axis, double area,
                       double m_0) {
  Extremes range;
  for (const Model_Node* node = model.first_node; node; node = node->next) range.Add(axis == 0 ? node->y : node->z);
  for (const Plastic_Piece& piece : pieces) {
    range.Add(piece.a[axis]);
    range.Add(piece.b[axis]);
  }
  double low = range.low, high = range.high;
  double w_low = area, w_high = -area;
  double m = m_0;
  for (int trial = 1;; ++trial) {
    const double w = Area_Balance(pieces, axis, m);
    if (std::fabs(w) < PLASTIC_AXIS_BALANCE * area || high - low < PLASTIC_AXIS_BRACKET ||
        trial >= PLASTIC_AXIS_TRIALS) {
      break;
    }
    if (w > 0.0) {
      low = m;
      w_low = w;
    } else {
      high = m;
      w_high = w;
    }
    const double difference = w_low - w_high;
    const double false_position = difference != 0.0 ? 0.5 * w_low / difference : 0.25;
    m = low + (false_position + 0.25) * (high - low);
  }
  return m;
}

// ∫|x - m| dA over the pieces as thin lines, each cut at m.
double Plastic_Modulus(const std::vector<Plastic_Piece>& pieces, int axis, double m) {
  double modulus = 0.0;
  for (const Plastic_Piece& piece : pieces) {
    const double a = piece.a[axis], b = piece.b[axis];
    if ((a - m) * (b - m) < 0.0) {
      const double share_a = std::fabs(m - a) / std::fabs(b - a);
      modulus += piece.area * share_a * std::fabs((a + m) / 2.0 - m);
      modulus += piece.area * (1.0 - share_a) * std::fabs((m + b) / 2.0 - m);
    } else {
      modulus += piece.area * std::fabs((a + b) / 2.0 - m);
    }
  }
  return modulus;
}

}  // namespace

void Calc_Plastic_Axes(double area, double y_0, double z_0) {
  Section_Model& model = Current_Section_Model;
  double* r = model.results.value;
  const std::vector<Plastic_Piece>& pieces = Plastic_Pieces(model);
  const double y_pl = Equal_Area_Axis(model, pieces, 0, area, y_0);
  const double z_pl = Equal_Area_Axis(model, pieces, 1, area, z_0);
  r[RESULT_Y_PL] = y_pl;
  r[RESULT_Z_PL] = z_pl;
  r[RESULT_W_PL_Y] = Plastic_Modulus(pieces, 1, z_pl);
  r[RESULT_W_PL_Z] = Plastic_Modulus(pieces, 0, y_pl);
}

namespace {

// sin a/a, sin 2a/(2a), (sin a/a - cos a)/a and (sin 2a/(2a) - cos 2a)/(2a),
// by their series for |a| < 1e-6.
struct Arc_Quotients {
  double q1, q2, q3, q4;
  explicit Arc_Quotients(double a) {
    if (std::fabs(a) < 1e-6) {
      const double a2 = a * a;
      q1 = 1.0 - a2 / 6.0;
      q2 = 1.0 - 2.0 / 3.0 * a2;
      q3 = a / 3.0 * (1.0 - a2 / 10.0);
      q4 = 2.0 * a / 3.0 * (1.0 - 0.4 * a2);
      return;
    }
    q1 = std::sin(a) / a;
    q2 = std::sin(2.0 * a) / (2.0 * a);
    q3 = (q1 - std::cos(a)) / a;
    q4 = (q2 - std::cos(2.0 * a)) / (2.0 * a);
  }
};

}  // namespace

void Calc_Line_Integrals(const Model_Line* line, double s, double* a, double* s_y, double* s_z,
                         double* i_yy, double* i_zz, double* i_yz) {
  double out[6] = {};  // A, ∫y, ∫z, ∫y², ∫z², ∫yz
  if (line) {
    const Line_Geometry& g = line->geometry;
    const double f = (s + 1.0) / 2.0;
    const double part_length = f * g.length;
    const double t_p = line->t_a + (line->t_b - line->t_a) * (s + 1.0) / 4.0;
    const double area = t_p * part_length;
    const double taper = t_p != 0.0 ? (line->t_b - line->t_a) / 2.0 * f / t_p : 0.0;
    out[0] = area;
    if (g.arc_subdivisions < 1) {
      // Straight: first moment and second moment of the piece about its
      // midpoint along the line.
      const double c = g.cos_chord, sd = g.sin_chord;
      const double y_m = g.y_m + (f - 1.0) * g.half_chord * c;
      const double z_m = g.z_m + (f - 1.0) * g.half_chord * sd;
      const double m = area * part_length * taper / 6.0;
      const double j = area * part_length * part_length / 12.0;
      out[1] = area * y_m + c * m;
      out[2] = area * z_m + sd * m;
      out[3] = c * c * j + 2.0 * c * m * y_m + area * y_m * y_m;
      out[4] = sd * sd * j + 2.0 * sd * m * z_m + area * z_m * z_m;
      out[5] = c * sd * j + y_m * (area * z_m + sd * m) + z_m * c * m;
    } else {
      // Arc about its centre, in the frame of the piece's mid tangent d' and
      // the radial direction n' there.
      const double radius = g.radius;
      const double alpha = f * g.half_angle;
      const double gamma = g.chord_angle + (g.half_angle - alpha);
      const double cg = std::cos(gamma), sg = std::sin(gamma);
      const Arc_Quotients q(alpha);
      const double m_n = area * radius * q.q1;
      const double m_d = area * radius * taper * q.q3;
      const double half = area * radius * radius / 2.0;
      const double j_dd = half * (1.0 - q.q2);
      const double j_nn = half * (1.0 + q.q2);
      const double j_dn = half * taper * q.q4;
      const double m_y = cg * m_d - sg * m_n;
      const double m_z = sg * m_d + cg * m_n;
      const double y_r = g.y_m, z_r = g.z_m;
      out[1] = area * y_r + m_y;
      out[2] = area * z_r + m_z;
      out[3] = cg * cg * j_dd - 2.0 * sg * cg * j_dn + sg * sg * j_nn + (2.0 * m_y + area * y_r) * y_r;
      out[4] = sg * sg * j_dd + 2.0 * sg * cg * j_dn + cg * cg * j_nn + (2.0 * m_z + area * z_r) * z_r;
      out[5] = sg * cg * (j_dd - j_nn) + (cg * cg - sg * sg) * j_dn + m_y * z_r + m_z * y_r + area * y_r * z_r;
    }
  }
  *a = out[0];
  *s_y = out[1];
  *s_z = out[2];
  if (i_yy) *i_yy = out[3];
  if (i_zz) *i_zz = out[4];
  if (i_yz) *i_yz = out[5];
}
