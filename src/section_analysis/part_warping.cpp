/*
 * Makes the line ordinates of a part agree at its nodes, integrates them over the lines and
 * derives the shear centre and warping constants. Calc_Part_Warping works on the end ordinates of
 * one part; Calc_Warping_Integrals then takes all ordinates as they stand, sums their integrals
 * upwards and shifts lines, parts and section together by closed formulas instead of integrating
 * again. Ordinates changed by other means after that leave the sums out of date, so the spread has
 * to come first. Line results carry the state between the steps, while the node ordinates are just
 * scratch values of one spread.
 */
#include "section_analysis/part_warping.h"

#include <cmath>

#include "section_analysis/line_geometry.h"
#include "section_analysis/line_quadrature.h"
#include "section_analysis/part_walker.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_sums.h"
#include "section_analysis/section_values.h"
#include "section_analysis/zero_safe_division.h"

namespace {

// Thickness change below which a straight line takes the closed forms.
constexpr double TAPER_TOLERANCE = 1e-4;
// A warping constant below this fraction of A (I_T,plate + I_T,cell) is 0.
constexpr double WARPING_CONSTANT_BOUND = 1e-6;

// ∫dl/t from the start of the line to s, by the Gauss rule on [-1, s].
double Flexibility_To(const Line_Geometry& g, double s) {
  double sum = 0.0;
  for (int k = 0; k < GAUSS_POINTS; ++k) {
    // Maps the Gauss abscissa from [-1, 1] to [-1, s]: for s = 0, abscissa 0 lands at -0.5, the
    // middle of the first half. Since h is half the thickness, dividing by 2 and by h divides by
    // the thickness.
    const double s_k = (1.0 + GAUSS_ABSCISSA[k]) * (1.0 + s) / 2.0 - 1.0;
    const double h = g.h_m + g.h_d * s_k;
    if (h != 0.0) sum += GAUSS_HALF_WEIGHT[k] / 2.0 / h;
  }
  return g.length * (1.0 + s) / 2.0 * sum;
}

// The seven warping integrals of one line over its area.
void Line_Warping_Integrals(const Line_Result& result, double* w) {
  const Model_Line& line = *result.line;
  const Line_Geometry& g = line.geometry;
  const double length = g.length;
  for (int i = 0; i < WARPING_INTEGRAL_COUNT; ++i) w[i] = 0.0;
  // The closed forms need an ordinate linear in s. With a circulation that holds only for constant
  // thickness, because the flexibility to s is otherwise curved; an arc's sectorial increment is
  // not linear either.
  if (g.arc_subdivisions < 1 && std::fabs(g.h_d) <= TAPER_TOLERANCE * std::fabs(g.h_m)) {
    // Linear ordinate and thickness: exact closed forms.
    const double wm = (result.omega_s + result.omega_e) / 2.0, dw = result.omega_e - result.omega_s;
    const double ym = (g.y_a + g.y_b) / 2.0, zm = (g.z_a + g.z_b) / 2.0;
    const double dy = g.y_b - g.y_a, dz = g.z_b - g.z_a;
    // With u running from -1/2 to 1/2, thickness, ordinate and coordinates are each mean +
    // difference * u. Odd powers of u integrate to 0, u² to 1/12 and u⁴ to 1/80, hence the
    // divisors below. For tm = 1, dt = 0 and ordinates 0 to 6, WARPING_WW is 9 + 36 / 12 = 12 per
    // unit length.
    const double tm = 2.0 * g.h_m, dt = 4.0 * g.h_d;
    w[WARPING_W] = wm * tm + dt * dw / 12.0;
    w[WARPING_WY] = ym * tm * wm + (dy * tm * dw + (dy * wm + ym * dw) * dt) / 12.0;
    w[WARPING_WZ] = zm * tm * wm + (dz * tm * dw + (dz * wm + zm * dw) * dt) / 12.0;
    w[WARPING_WW] = wm * wm * tm + dw * (dw * tm + 2.0 * dt * wm) / 12.0;
    w[WARPING_WYY] = ym * ym * wm * tm + ((2.0 * dy * ym * dw + dy * dy * wm) * tm + (ym * ym * dw + 2.0 * wm * dy * ym) * dt) / 12.0 +
                     dy * dy * dt * dw / 80.0;
    w[WARPING_WZZ] = zm * zm * wm * tm + ((2.0 * dz * zm * dw + dz * dz * wm) * tm + (zm * zm * dw + 2.0 * wm * dz * zm) * dt) / 12.0 +
                     dz * dz * dt * dw / 80.0;
    w[WARPING_WYZ] = tm * wm * ym * zm +
                     ((dw * (zm * dy + ym * dz) + wm * dy * dz) * tm + ((zm * dy + ym * dz) * wm + dw * ym * zm) * dt) / 12.0 +
                     dt * dw * dy * dz / 80.0;
    for (int i = 0; i < WARPING_INTEGRAL_COUNT; ++i) w[i] *= length;
    return;
  }
  For_Each_Gauss_Line_Point(Line_Panel_Count(g), [&](double s, double weight) {
    const double omega = Line_Warping_Ordinate(&line, s);
    const double t = 2.0 * (g.h_m + g.h_d * s);
    double y = 0.0, z = 0.0;
    Get_Line_Point(s, 0.0, &g, &y, &z);
    const double da = weight * t * length;
    w[WARPING_W] += da * omega;
    w[WARPING_WY] += da * omega * y;
    w[WARPING_WZ] += da * omega * z;
    w[WARPING_WW] += da * omega * omega;
    w[WARPING_WYY] += da * omega * y * y;
    w[WARPING_WYZ] += da * omega * y * z;
    w[WARPING_WZZ] += da * omega * z * z;
  });
}

// Changes of the warping integrals of a block of sums (its own thin-line
// area and moments) when every ordinate loses c.
struct Warping_Shift {
  double delta[WARPING_INTEGRAL_COUNT] = {};
  Warping_Shift(const Result_Sums& sums, double c) {
    const double* thin = sums.thin;
    // Expands ∫(omega - c)² dA, so it needs WARPING_W from before the shift. With A = 4, W = 8, WW
    // = 20 and c = 2, WW changes by -16 to 4 and W by -8 to 0.
    delta[WARPING_WW] = (thin[MOMENT_A] * c - 2.0 * sums.warping[WARPING_W]) * c;
    delta[WARPING_W] = -thin[MOMENT_A] * c;
    delta[WARPING_WY] = -c * thin[MOMENT_Y];
    delta[WARPING_WZ] = -c * thin[MOMENT_Z];
    delta[WARPING_WYY] = -c * thin[MOMENT_YY];
    delta[WARPING_WYZ] = -c * thin[MOMENT_YZ];
    delta[WARPING_WZZ] = -c * thin[MOMENT_ZZ];
  }
  void Add_To(Result_Sums& sums) const {
    for (int i = 0; i < WARPING_INTEGRAL_COUNT; ++i) sums.warping[i] += delta[i];
  }
};

// The thin-line centroid of sums ((0, 0) for zero area).
void Thin_Centroid(const Result_Sums& sums, double* y, double* z) {
  const double inverse = Reciprocal_Or_Zero(sums.thin[MOMENT_A]);
  *y = sums.thin[MOMENT_Y] * inverse;
  *z = sums.thin[MOMENT_Z] * inverse;
}

// The second-moment sums of the parts that weight their shear centres.
struct Stiffness_Sums {
  double i_z = 0.0, i_y = 0.0, i_yz = 0.0;
  double i_y_y_m = 0.0, i_yz_y_m = 0.0, i_yz_z_m = 0.0, i_z_z_m = 0.0;
  void Add(double part_i_y, double part_i_z, double part_i_yz, double y_m, double z_m) {
    i_z += part_i_z;
    i_y += part_i_y;
    i_yz += part_i_yz;
    i_y_y_m += part_i_y * y_m;
    i_yz_y_m += part_i_yz * y_m;
    i_yz_z_m += part_i_yz * z_m;
    i_z_z_m += part_i_z * z_m;
  }
};

// One shift walk over all parts: each part's ordinates lose c(part) and
// refer to pole(part); the first top record's sums change by the parts'
// shares.  after_part runs when a part's lines are shifted.
template <class Pole, class Constant, class After>
void Shift_Walk(Part_Result& top, Pole&& pole, Constant&& constant, After&& after_part) {
  // Set by part_begin and read by the element callback until the next part begins; the callbacks
  // share them by reference, which works because the walk ends before this function returns.
  double pole_y = 0.0, pole_z = 0.0, c = 0.0;
  Part_Walker walker;
  walker.part_begin = [&](Part_Result& part) {
    pole(part, &pole_y, &pole_z);
    c = constant(part);
    // The changes are fixed here from the part's unshifted sums, so the same amounts can go to the
    // section and to the part.
    const Warping_Shift shift(part.sums, c);
    shift.Add_To(top.sums);
    shift.Add_To(part.sums);
    return 1;
  };
  walker.element = [&](Walk_Element& element) {
    Line_Result* result = element.line ? element.line->result : nullptr;
    if (!result) return 1;
    // Shifting each level by its own moments keeps line, part and section sums additive without
    // summing again. Both ends lose the same c, so the line's increment and its circulation still
    // fit together.
    Warping_Shift(result->sums, c).Add_To(result->sums);
    result->omega_s -= c;
    result->omega_e -= c;
    result->pole_y = pole_y;
    result->pole_z = pole_z;
    return 1;
  };
  walker.part_end = [&](Part_Result& part) {
    after_part(part);
    return 1;
  };
  // The walk runs over the model's own result buffer, so top has to be that buffer's root.
  Walk_All_Parts(walker);
}

}  // namespace

double Line_Sectorial_Increment(const Model_Line* line, double s) {
  if (!line) return 0.0;
  const Line_Geometry& g = line->geometry;
  // The cross product of the end points, growing linearly with s: from (1, 0) to (1, 2) the whole
  // line gives 2 and its midpoint 1. A line pointing at the origin gives 0.
  if (g.arc_subdivisions < 1) return (1.0 + s) / 2.0 * (g.y_a * g.z_b - g.y_b * g.z_a);
  double y = 0.0, z = 0.0;
  Get_Line_Point(s, 0.0, &g, &y, &z);
  // The radius enters squared, so the sign of half_angle sets the direction of the last term. With
  // the centre at the origin, radius 2 and half_angle 0.5, the whole arc gives -4.
  return g.y_m * (z - g.z_a) - g.z_m * (y - g.y_a) - g.radius * g.radius * g.half_angle * (1.0 + s);
}

double Line_Warping_Ordinate(const Model_Line* line, double s) {
  if (!line) return 0.0;
  const Line_Result* result = line->result;
  const double psi = result ? result->q_t_e : 0.0;
  double omega = (result ? result->omega_s : 0.0) + Line_Sectorial_Increment(line, s);
  // omega_e is not read here. The value at s = 1 matches it only while omega_e has been lowered by
  // the same circulation that q_t_e holds.
  if (psi != 0.0) omega -= psi * Flexibility_To(line->geometry, s);
  return omega;
}

void Calc_Part_Warping(Part_Result* part) {
  if (!part || part->elements.empty()) return;
  // Clears the nodes of the whole model, so nothing known from another part can steer this spread;
  // that part's result survives in its lines' omega_s and omega_e.
  for (Model_Node* node = Current_Section_Model.first_node; node; node = node->next) {
    node->flags &= ~NODE_ORDINATE_KNOWN;
    node->working[NODE_OMEGA] = 0.0;
  }
  for (Walk_Element& element : part->elements) element.flags &= ~WALK_SPREAD_DONE;

  auto known = [](const Model_Node* node) { return (node->flags & NODE_ORDINATE_KNOWN) != 0; };
  auto set = [](Model_Node* node, double omega) {
    node->working[NODE_OMEGA] = omega;
    node->flags |= NODE_ORDINATE_KNOWN;
  };

  // Seed.
  for (Walk_Element& element : part->elements) {
    Model_Line* line = element.line;
    const Line_Result* r = line ? line->result : nullptr;
    if (!r || (!line->start_node && !line->end_node)) continue;
    // The seed takes the line's own ordinate, so the first line normally stays where it is and the
    // others move to fit it. A cutting element seeds the node it is walked towards, the one it
    // will later be matched to.
    if (!(element.flags & WALK_CELL_CUT)) {
      if (line->start_node) {
        set(line->start_node, r->omega_s);
      } else {
        set(line->end_node, r->omega_e);
      }
    } else if (!(element.flags & WALK_BACKWARD)) {
      if (!line->end_node) continue;
      set(line->end_node, line->start_node == line->end_node ? r->omega_s : r->omega_e);
    } else {
      if (!line->start_node) continue;
      set(line->start_node, r->omega_s);
    }
    break;
  }

  // Passes until one completes nothing.
  int total = 0;
  // More than one pass is needed when an element precedes the neighbour that makes its node known.
  // The loop ends because a completed element is marked and never completed again.
  for (;;) {
    int completed = 0;
    for (Walk_Element& element : part->elements) {
      Model_Line* line = element.line;
      Line_Result* r = line ? line->result : nullptr;
      if ((element.flags & WALK_SPREAD_DONE) || !r || !line->start_node || !line->end_node) continue;
      Model_Node* start = line->start_node;
      Model_Node* end = line->end_node;
      double shift;
      if (!(element.flags & WALK_CELL_CUT)) {
        if (known(start) == known(end)) continue;  // waits, or has nothing to pass on
        // Moves the line to fit its known node: with 5 at the start node, omega_s = 2 and omega_e
        // = 7, the shift is 3, the line becomes 5 to 10 and the end node receives 10.
        shift = known(start) ? start->working[NODE_OMEGA] - r->omega_s : end->working[NODE_OMEGA] - r->omega_e;
        r->omega_s += shift;
        r->omega_e += shift;
        if (known(start)) {
          set(end, r->omega_e);
        } else {
          set(start, r->omega_s);
        }
      } else if (!(element.flags & WALK_BACKWARD)) {
        // The far node is deliberately not set or compared: around a closed loop it gets its
        // ordinate through the uncut lines.
        if (!known(end)) continue;
        shift = end->working[NODE_OMEGA] - r->omega_e;
        r->omega_s += shift;
        r->omega_e += shift;
      } else {
        if (!known(start)) continue;
        shift = start->working[NODE_OMEGA] - r->omega_s;
        r->omega_s += shift;
        r->omega_e += shift;
      }
      element.flags |= WALK_SPREAD_DONE;
      ++completed;
    }
    if (completed == 0) break;
    total += completed;
  }
  // Elements without a result or without both nodes are part of this count but can never complete,
  // so they too cause the message.
  const int count = static_cast<int>(part->elements.size());
  if (total != count) Print_Section_Diagnostic("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", total, count);
}

void Sum_Warping_Integrals(Part_Result* record) {
  if (!record) return;
  double* sum = record->sums.warping;
  for (int i = 0; i < WARPING_INTEGRAL_COUNT; ++i) sum[i] = 0.0;
  for (Result_Record* item : record->items) {
    if (!item) continue;
    // A group is summed before its values are read on the next line; other items contribute the
    // integrals already stored in them.
    if (Part_Result* group = Part_Result_Of(item)) Sum_Warping_Integrals(group);
    for (int i = 0; i < WARPING_INTEGRAL_COUNT; ++i) sum[i] += item->sums.warping[i];
  }
}

void Calc_Shear_Centre(const Result_Sums& sums, Shear_Centre_Record* out) {
  if (!out) return;
  *out = Shear_Centre_Record{};
  const double* thin = sums.thin;
  const double* w = sums.warping;
  const double area = thin[MOMENT_A];
  if (area == 0.0) return;

  const double y_c = thin[MOMENT_Y] / area, z_c = thin[MOMENT_Z] / area;
  const double omega_mean = w[WARPING_W] / area;
  const double i_zz = thin[MOMENT_ZZ] - z_c * thin[MOMENT_Z];
  const double i_yy = thin[MOMENT_YY] - y_c * thin[MOMENT_Y];
  const double i_yz = thin[MOMENT_YZ] - y_c * thin[MOMENT_Z];
  const double omega_z = w[WARPING_WZ] - z_c * w[WARPING_W];
  const double omega_y = w[WARPING_WY] - y_c * w[WARPING_W];
  // Principal values of the centroidal second moments: i_yy = 5, i_zz = 2 and i_yz = 2 give root 5
  // and the values 6 and 1, whose product 6 is the determinant i_yy i_zz - i_yz².
  const double root = std::sqrt((i_zz - i_yy) * (i_zz - i_yy) + 4.0 * i_yz * i_yz);
  const double i_1 = (i_yy + i_zz + root) / 2.0, i_2 = (i_yy + i_zz - root) / 2.0;

  out->s_1 = w[WARPING_WZ] + z_c * thin[MOMENT_YZ] - y_c * thin[MOMENT_ZZ] - omega_mean * thin[MOMENT_Z] -
             z_c * w[WARPING_W];
  out->s_2 = w[WARPING_WY] + z_c * thin[MOMENT_YY] - y_c * thin[MOMENT_YZ] - omega_mean * thin[MOMENT_Y] -
             y_c * w[WARPING_W];

  double h = 0.0;
  // For a nearly straight strip the equations below are almost singular and would throw the shear
  // centre far off, so the centroid is taken and h stays 0.
  if (std::fabs(i_1) < REGULARIZE_RATIO * std::fabs(i_2) || std::fabs(i_2) < REGULARIZE_RATIO * std::fabs(i_1)) {
    out->y_m = y_c;
    out->z_m = z_c;
  } else {
    const double product = i_1 * i_2;
    // When both principal values are 0 the test above does not catch them; the product 0 then
    // gives d = 0 and a shear centre at (0, 0) instead of a division by zero.
    const double d = product > 0.0 ? 1.0 / product : product;
    // Solves i_zz y_m - i_yz z_m = omega_z and i_yz y_m - i_yy z_m = omega_y, the conditions that
    // the ordinates about the pole are orthogonal to z and y. With i_yz = 0, i_zz = 2 and omega_z
    // = 4, y_m is 2.
    out->y_m = (i_yy * omega_z - i_yz * omega_y) * d;
    out->z_m = (i_yz * omega_z - i_zz * omega_y) * d;
    h = (z_c - out->z_m) * out->s_2 + (out->y_m - y_c) * out->s_1;
  }

  double i_omega = w[WARPING_WW] - omega_mean * omega_mean * area + out->z_m * omega_y - out->y_m * omega_z;
  // Area times torsion constant has the unit cm⁶ of the warping constant, so the bound scales with
  // the section: A = 10 and a torsion sum of 2 give 2e-5. With a torsion sum of 0 even i_omega = 0
  // passes, hence the separate test before the division.
  if (i_omega >= WARPING_CONSTANT_BOUND * area * (sums.it_plate + sums.it_cell)) {
    out->i_omega = i_omega;
    out->i_omega_c = h + i_omega;
    if (i_omega > 0.0) {
      // The integral of y² + z² times the ordinate about the shear centre with mean 0, written out
      // in moments about the model origin.
      out->r_omega = (w[WARPING_WYY] + w[WARPING_WZZ] - (thin[MOMENT_YYZ] + thin[MOMENT_ZZZ]) * out->y_m -
                      (thin[MOMENT_YY] + thin[MOMENT_ZZ]) * (omega_mean + y_c * out->z_m - out->y_m * z_c) +
                      (thin[MOMENT_YYY] + thin[MOMENT_YZZ]) * out->z_m) /
                     i_omega;
    }
  } else {
    out->i_omega_c = h;
  }
  out->omega_min = sums.omega_min;
  out->omega_max = sums.omega_max;
}

int Calc_Warping_Integrals() {
  Section_Model& model = Current_Section_Model;
  Result_Buffer& buffer = model.result_buffer;
  Part_Result& top = buffer.root;

  // 1, 2: the integrals of every line and their sums.
  for (Result_Record* item : buffer.all_lines.items) {
    Line_Result* result = Line_Result_Of(item);
    if (result && result->line) Line_Warping_Integrals(*result, result->sums.warping);
  }
  Sum_Warping_Integrals(&top);

  // 3: every part's ordinates to the mean 0 about its centroid; with more
  // than one part, the parts' own shear centres and stiffnesses.
  const bool several_parts = top.kind == RESULT_KIND_GROUP && top.items.size() > 1;
  Stiffness_Sums thin_set, section_set;
  Shift_Walk(
      top, [](const Part_Result& part, double* y, double* z) { Thin_Centroid(part.sums, y, z); },
      [](const Part_Result& part) { return part.sums.warping[WARPING_W] * Reciprocal_Or_Zero(part.sums.thin[MOMENT_A]); },
      [&](Part_Result& part) {
        // Runs after the part's shift, so its sums already have mean ordinate 0. Both thin-line
        // and section stiffnesses are collected because the choice between them depends on the
        // totals of all parts.
        if (!several_parts) return;
        Thin_Line_Values thin;
        Section_Values section;
        Shear_Centre_Record centre;
        Calc_Sums_Line_Values(part.sums, &thin);
        Calc_Sums_Section_Values(nullptr, part.sums, &section);
        Calc_Shear_Centre(part.sums, &centre);
        const double* t = thin.value;
        const double* s = section.value;
        thin_set.Add(t[VALUE_I_Y], t[VALUE_I_Z], t[VALUE_I_YZ], centre.y_m, centre.z_m);
        section_set.Add(s[VALUE_I_Y], s[VALUE_I_Z], s[VALUE_I_YZ], centre.y_m, centre.z_m);
      });

  // 4: the common shear centre, and every part's ordinates to the mean 0
  // about it, referred to the section's centroid.
  if (several_parts) {
    Stiffness_Sums set = thin_set;
    double d = 0.0;
    // If the thin-line totals cannot be regularized, the whole set is replaced, so that moments
    // and weighted sums still come from the same source.
    if (!Regularize_Second_Moments(&set.i_y, &set.i_z, &set.i_yz, &d)) {
      set = section_set;
      Regularize_Second_Moments(&set.i_y, &set.i_z, &set.i_yz, &d);
    }
    // Solves the two equations of the stiffness-weighted mean, with d as the reciprocal
    // determinant. Where the i_yz terms vanish it is a plain weighted mean: I_y = 3 at y_m = 0 and
    // I_y = 1 at y_m = 8 give 2.
    const double y_m = (set.i_yz * (set.i_z_z_m - set.i_yz_y_m) + set.i_z * (set.i_y_y_m - set.i_yz_z_m)) * d;
    const double z_m = (set.i_yz * (set.i_y_y_m - set.i_yz_z_m) + set.i_y * (set.i_z_z_m - set.i_yz_y_m)) * d;
    double y_c = 0.0, z_c = 0.0;
    Thin_Centroid(top.sums, &y_c, &z_c);
    Shift_Walk(
        top,
        [y_c, z_c](const Part_Result&, double* y, double* z) {
          *y = y_c;
          *z = z_c;
        },
        [&](const Part_Result& part) {
          double y_p = 0.0, z_p = 0.0;
          Thin_Centroid(part.sums, &y_p, &z_p);
          // Moving the pole to the shear centre adds z_m (y - y_c) - y_m (z - z_c) to an ordinate;
          // this is the part's mean of that sum, so subtracting it brings the mean to 0. A part
          // centroid 3 beyond y_c at equal z, with z_m = 2, gives c = 6. The last term is 0 after
          // step 3, apart from rounding.
          return (y_p - y_c) * z_m + (z_c - z_p) * y_m +
                 part.sums.warping[WARPING_W] * Reciprocal_Or_Zero(part.sums.thin[MOMENT_A]);
        },
        [](Part_Result&) {});
  }

  // 5
  Calc_Shear_Centre(top.sums, &model.shear_centre);
  return 1;
}
