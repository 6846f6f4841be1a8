/*
 * Gives the factors that turn internal forces into stresses at a point of the section, and applies
 * them. Setting up a point finds its line, locates the point along and across it, and collects
 * normal, shear and warping coefficients into a record; the stress calculation then needs just
 * that record and the forces. The functions that compute coefficients at a point complete the
 * section analysis first and read whole-section values through a replaceable pointer, shared by
 * the whole file. A memo returns points met before, but is bypassed while replacement values are
 * in use. Separate searches walk the lines for the extremes of the shear coefficients.
 */
#include "section_analysis/stress_points.h"

#include <algorithm>
#include <cmath>

#include "section_analysis/bit_key.h"
#include "section_analysis/part_walker.h"
#include "section_analysis/part_warping.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_memo.h"
#include "section_analysis/zero_safe_division.h"

namespace {

// Fewer points than this per line make the extremes search take 11.
constexpr int MIN_EXTREME_POINTS = 2;
constexpr int DEFAULT_EXTREME_POINTS = 11;

// The whole-section values in use; none: the parts analysis's own.
const Section_Values* values_in_use = nullptr;

const Section_Values& Whole_Section() { return Section_Values_In_Use(); }

bool Root_Exists() { return Current_Section_Model.result_buffer.root.kind == RESULT_KIND_GROUP; }

// The section's torsion constant J = I_T,plate + I_T,cell of the first top
// record; 0 without one.
double Section_Torsion_Constant() {
  if (!Root_Exists()) return 0.0;
  const Result_Sums& sums = Current_Section_Model.result_buffer.root.sums;
  return sums.it_plate + sums.it_cell;
}

// The point of a reference code in model axes.
void Reference_Point(int32_t reference, double* y, double* z) {
  // A code that is neither the centroid nor the shear centre leaves the point at the model origin,
  // so offsets added to it are then plain model coordinates.
  const double* v = Whole_Section().value;
  const Shear_Centre_Record& centre = Current_Section_Model.shear_centre;
  *y = *z = 0.0;
  if (reference == REFERENCE_CENTROID) {
    *y = v[VALUE_Y_S];
    *z = v[VALUE_Z_S];
  } else if (reference == REFERENCE_SHEAR_CENTRE) {
    *y = centre.y_m;
    *z = centre.z_m;
  }
}

// The point (dy, dz) from a reference point, in model axes.
void Offset_Point(int32_t reference, double dy, double dz, double* y, double* z) {
  Reference_Point(reference, y, z);
  *y += dy;
  *z += dz;
}

// The angle of the moment axes from y.
double Moment_Axes_Angle(int32_t angle_reference, double alpha) {
  // The result is counted from the model's y axis in both cases: alpha = 0.1 with theta = 0.3
  // gives 0.4 from the principal axes and 0.1 otherwise.
  return angle_reference == ANGLE_FROM_PRINCIPAL ? alpha + Whole_Section().value[VALUE_THETA] : alpha;
}

// Thickness of the line at s.
double Thickness_At(const Model_Line& line, double s) { return ((1.0 - s) * line.t_a + (1.0 + s) * line.t_b) / 2.0; }

}  // namespace

// The pointer is stored, not the values, so the object must outlive its use. Handing the returned
// pointer back in restores the former state, which lets such replacements nest; null returns to
// the model's own values.
const Section_Values* Use_Section_Values(const Section_Values* values) {
  const Section_Values* previous = values_in_use;
  values_in_use = values;
  return previous;
}

const Section_Values& Section_Values_In_Use() {
  return values_in_use ? *values_in_use : Current_Section_Model.section_values;
}

// Fifth-degree interpolation along the line, s from -1 to 1: a straight line between the end
// values plus deviations from it given at s = ±0.2 and ±0.6. Each deviation term is 1 at its own
// station and 0 at the other five. At s = 0.2 the factor of FLOW_DEVIATION_P02 is 0.96 * 0.32 *
// 8.138 * 0.4 = 1, and the others vanish. A missing profile counts as zero flow.
double Eval_Line_Profile(const double* profile, double s) {
  if (!profile) return 0.0;
  const double linear = ((1.0 - s) * profile[FLOW_START] + (1.0 + s) * profile[FLOW_END]) / 2.0;
  const double s2 = s * s;
  return linear + (1.0 - s2) * ((0.36 - s2) * 8.138020833333336 *
                                    ((0.2 + s) * profile[FLOW_DEVIATION_P02] + (0.2 - s) * profile[FLOW_DEVIATION_M02]) -
                                4.069010416666667 * (0.04 - s2) *
                                    ((0.6 + s) * profile[FLOW_DEVIATION_P06] + (0.6 - s) * profile[FLOW_DEVIATION_M06]));
}

// Inverts the line's mapping: s runs from -1 to 1 between the ends, c from -1 to 1 across the
// thickness. Neither is limited here, so points off the line give values beyond 1. Missing
// geometry gives 0 for both, and either output may be null.
void Locate_Line_Point(double y, double z, const Line_Geometry* geometry, double* s, double* c) {
  double s_out = 0.0, c_out = 0.0;
  if (geometry) {
    const Line_Geometry& g = *geometry;
    const double dy = y - g.y_m, dz = z - g.z_m;
    if (g.arc_subdivisions == 0) {
      if (g.half_chord > 0.0) {
        // With a half chord of 10, a half thickness of 0.5 and a chord along y, the offset (5,
        // 0.25) gives s = 0.5 and c = 0.5. The half thickness is taken at the s just found, so s
        // has to come first. A line without length keeps s = c = 0.
        s_out = (dy * g.cos_chord + dz * g.sin_chord) / g.half_chord;
        const double half = g.h_m + g.h_d * s_out;
        if (half != 0.0) c_out = (dz * g.cos_chord - dy * g.sin_chord) / half;
      }
    } else {
      // Along the chord and along the normal to it, from the centre.
      double along = dy * g.cos_chord + dz * g.sin_chord;
      double across = dz * g.cos_chord - dy * g.sin_chord;
      double r = std::hypot(dy, dz);
      // A negative radius puts the arc on the other side of its centre. Flipping both directions
      // keeps psi at 0 in the middle of the arc, and flipping r keeps the difference to the radius
      // small: radius -10 at distance 10.2 gives -10.2 + 10 = -0.2.
      if (g.radius < 0.0) {
        along = -along;
        across = -across;
        r = -r;
      }
      // The arguments are in the order along, across, because psi is measured from the normal
      // through the middle of the arc and not from the chord; dividing by the half opening angle
      // gives ±1 at the ends.
      const double psi = (along == 0.0 && across == 0.0) ? 0.0 : std::atan2(along, across);
      s_out = Quotient_Or_Zero(psi, g.half_angle);
      c_out = Quotient_Or_Zero(r - g.radius, g.h_m + g.h_d * s_out);
    }
  }
  if (s) *s = s_out;
  if (c) *c = c_out;
}

// Stress at (y, z) per unit of normal force and of the two moments. The work is done in the
// principal axes, where the two bending directions are uncoupled, and the moment factors are
// turned to the requested axes at the end. Returns 0 only when out is null.
int Calc_Normal_Coefficients(double y, double z, int32_t load_reference, double e_y, double e_z,
                             int32_t angle_reference, double alpha, double* out) {
  if (!out) return 0;
  Complete_Section_Analysis();
  const double* v = Whole_Section().value;
  const double y_s = v[VALUE_Y_S], z_s = v[VALUE_Z_S], theta = v[VALUE_THETA];
  const double i_u = v[VALUE_I_U], i_v = v[VALUE_I_V];

  double load_y = 0.0, load_z = 0.0;
  Offset_Point(load_reference, e_y, e_z, &load_y, &load_z);
  double e_u = load_y - y_s, e_v = load_z - z_s;
  double u = y - y_s, w = z - z_s;
  // Point and load offset are both turned with the old components before any is overwritten.
  if (theta != 0.0) {
    const double c = std::cos(theta), sn = std::sin(theta);
    const double point_u = u * c + w * sn, point_v = w * c - u * sn;
    const double load_u = e_u * c + e_v * sn, load_v = e_v * c - e_u * sn;
    u = point_u;
    w = point_v;
    e_u = load_u;
    e_v = load_v;
  }
  double c_m1 = Quotient_Or_Zero(w, i_u);
  double c_m2 = Quotient_Or_Zero(-u, i_v);
  // A normal force off the centroid also bends the section, so its factor adds both moment factors
  // times the eccentricities. With A = 10, I_u = 200, v = 5 and e_v = 4 it is 0.1 + 4 * 0.025 =
  // 0.2. This must precede the turning below, since e_u and e_v belong to the principal axes.
  const double c_n = Quotient_Or_Zero(1.0, v[VALUE_A]) + e_v * c_m1 - e_u * c_m2;

  // The remaining angle between the principal axes and the requested moment axes. Counted from the
  // principal axes with alpha = 0 it is theta - theta = 0, and the factors are already right.
  const double beta = theta - Moment_Axes_Angle(angle_reference, alpha);
  if (beta != 0.0) {
    const double c = std::cos(beta), sn = std::sin(beta);
    const double turned_1 = c_m1 * c - c_m2 * sn;
    const double turned_2 = c_m2 * c + c_m1 * sn;
    c_m1 = turned_1;
    c_m2 = turned_2;
  }
  out[0] = c_n;
  out[1] = c_m1;
  out[2] = c_m2;
  return 1;
}

namespace {

// Calc_Shear_Coefficients at one point in both forms, each as that function
// computes it: out[0] the flows (per_thickness 0), out[1] the stresses (per
// thickness); the flow profiles of the line are evaluated once for both.
void Shear_Coefficients_Of_Both_Forms(const Model_Line* line, int32_t angle_reference, double s, double alpha,
                                      double out[2][SHEAR_COEFFICIENT_COUNT]) {
  // The zeros are the result for a missing line or one without analysis results.
  for (int form = 0; form < 2; ++form) std::fill(out[form], out[form] + SHEAR_COEFFICIENT_COUNT, 0.0);
  const Line_Result* result = line ? line->result : nullptr;
  if (!result) return;
  double q_1 = Eval_Line_Profile(result->q1, s);
  double q_2 = Eval_Line_Profile(result->q2, s);
  const double q_t = result->q_t_s;
  const double t = Thickness_At(*line, s);
  const double t_inverse = Quotient_Or_Zero(1.0, t);

  // The profiles belong to the model axes, so unlike the normal coefficients they are turned by
  // the full angle from y and not by a difference to the principal axes.
  const double gamma = Moment_Axes_Angle(angle_reference, alpha);
  if (gamma != 0.0) {
    const double c = std::cos(gamma), sn = std::sin(gamma);
    const double turned_1 = q_1 * c + q_2 * sn;
    const double turned_2 = q_2 * c - q_1 * sn;
    q_1 = turned_1;
    q_2 = turned_2;
  }
  const double j = Section_Torsion_Constant();
  double* flow = out[0];
  flow[SHEAR_Q1] = q_1;
  flow[SHEAR_Q2] = q_2;
  flow[SHEAR_Q_T] = q_t;
  // This entry is not converted between the forms by the thickness as the other flows are: the
  // flow form uses the line's open torsion constant per length, the stress form the local
  // thickness over J. Without a positive J both are 0.
  flow[SHEAR_OPEN] = j > 0.0 ? Quotient_Or_Zero(result->sums.it_open, j * line->geometry.length) : 0.0;
  flow[SHEAR_T_INVERSE] = t_inverse;
  double* stress = out[1];
  stress[SHEAR_Q1] = q_1 * t_inverse;
  stress[SHEAR_Q2] = q_2 * t_inverse;
  stress[SHEAR_Q_T] = q_t * t_inverse;
  stress[SHEAR_OPEN] = j > 0.0 ? t / j : 0.0;
  stress[SHEAR_T_INVERSE] = t_inverse;
}

// The extremes of both forms over the lines of the parts analysis, as
// Find_Shear_Coefficient_Extremes walks them: low[form], high[form].
void Walk_Shear_Coefficient_Extremes(int32_t angle_reference, int m, double alpha,
                                     double low[2][SHEAR_COEFFICIENT_COUNT], double high[2][SHEAR_COEFFICIENT_COUNT]) {
  // The step below divides by points - 1, so fewer than two points cannot be used. Two points give
  // just the ends s = -1 and 1; the default 11 advance by 0.2 and so also hit the stations ±0.2
  // and ±0.6 of the flow profiles.
  const int points = m < MIN_EXTREME_POINTS ? DEFAULT_EXTREME_POINTS : m;
  bool set = false;
  for (int form = 0; form < 2; ++form) {
    std::fill(low[form], low[form] + SHEAR_COEFFICIENT_COUNT, 0.0);
    std::fill(high[form], high[form] + SHEAR_COEFFICIENT_COUNT, 0.0);
  }
  Part_Walker walker;
  walker.item = [&](Model_Line* line, int32_t) {
    for (int i = 0; i < points; ++i) {
      double values[2][SHEAR_COEFFICIENT_COUNT] = {};
      // An item without a line contributes the zeros of values, so 0 then takes part in the
      // extremes.
      if (line) Shear_Coefficients_Of_Both_Forms(line, angle_reference, -1.0 + 2.0 * i / (points - 1), alpha, values);
      for (int form = 0; form < 2; ++form) {
        for (int k = 0; k < SHEAR_COEFFICIENT_COUNT; ++k) {
          // Each coefficient keeps its own extremes, so the entries of one result array may come
          // from different points and different lines. The first point sets them, so the zeros
          // filled in above do not count.
          low[form][k] = set ? std::min(low[form][k], values[form][k]) : values[form][k];
          high[form][k] = set ? std::max(high[form][k], values[form][k]) : values[form][k];
        }
      }
      set = true;
    }
    return 1;
  };
  Walk_All_Parts(walker);
}

}  // namespace

void Calc_Shear_Coefficients(const Model_Line* line, int32_t angle_reference, double* out, double s, double alpha,
                             int per_thickness) {
  if (!out) return;
  Complete_Section_Analysis();
  double both[2][SHEAR_COEFFICIENT_COUNT];
  Shear_Coefficients_Of_Both_Forms(line, angle_reference, s, alpha, both);
  std::copy(both[per_thickness ? 1 : 0], both[per_thickness ? 1 : 0] + SHEAR_COEFFICIENT_COUNT, out);
}

// Mode 0 gives the shear flow and the plain warping ordinate about the requested pole. Other modes
// ignore the pole arguments, use the shear centre and give stress factors: the flow per thickness
// and the ordinate over the warping constant. out needs room for SHEAR_COEFFICIENT_COUNT values,
// since all of them are cleared.
void Calc_Warping_Coefficients(const Model_Line* line, int32_t pole_reference, double* out, double s, double p_y,
                               double p_z, int mode) {
  if (!out) return;
  Complete_Section_Analysis();
  std::fill(out, out + SHEAR_COEFFICIENT_COUNT, 0.0);
  const Line_Result* result = line ? line->result : nullptr;
  if (!result) return;
  const double t_inverse = Quotient_Or_Zero(1.0, Thickness_At(*line, s));
  out[WARPING_FLOW] = Eval_Line_Profile(result->q3, s);
  out[WARPING_T_INVERSE] = t_inverse;

  double pole_y = 0.0, pole_z = 0.0;
  const Shear_Centre_Record& centre = Current_Section_Model.shear_centre;
  if (mode == 0) {
    Offset_Point(pole_reference, p_y, p_z, &pole_y, &pole_z);
  } else {
    // The negated comparison also catches a warping constant that is not a number. The pole and
    // ordinate entries stay 0 in that case.
    if (!Root_Exists() || !(centre.i_omega > 0.0)) return;
    pole_y = centre.y_m;
    pole_z = centre.z_m;
  }
  double y = 0.0, z = 0.0;
  Get_Line_Point(s, 0.0, &line->geometry, &y, &z);
  // Moves the ordinate to the chosen pole by adding a term linear in the point. The term vanishes
  // for a pole at the model origin; for a pole (0, 3) and a point 2 beyond result->pole_y it adds
  // 2 * 3 = 6.
  const double omega = Line_Warping_Ordinate(line, s) + (result->pole_z - z) * pole_y + (y - result->pole_y) * pole_z;
  out[WARPING_POLE_Y] = pole_y;
  out[WARPING_POLE_Z] = pole_z;
  if (mode == 0) {
    out[WARPING_ORDINATE] = omega;
  } else {
    out[WARPING_ORDINATE] = omega / centre.i_omega;
    out[WARPING_FLOW] *= t_inverse;
  }
}

// The last line found is kept in the model, so repeated questions for one id skip the list. A hit
// is returned without a look at the list, so code that removes or renumbers a line has to clear
// lookup_line. An unknown id gives null and leaves the kept line alone.
Model_Line* Find_Model_Line(int32_t id) {
  Section_Model& model = Current_Section_Model;
  if (model.lookup_line && model.lookup_line_id == id) return model.lookup_line;
  for (Model_Line* line = model.first_line; line; line = line->next) {
    if (line->id != id) continue;
    model.lookup_line = line;
    model.lookup_line_id = id;
    return line;
  }
  return nullptr;
}

namespace {

// The point's key in the section memo: its data and what of the model
// beyond the analysis its coefficients read.
Memo_Point_Key Point_Key(int32_t line_id, double y, double z, int32_t flags, int32_t load_reference, double e_y,
                         double e_z, int32_t angle_reference, double alpha, int32_t pole_reference, double p_y,
                         double p_z) {
  // Everything Compute_Stress_Point reads besides the analysis has to enter the key. Without the
  // options and the two given constants, a change of them would still return the point kept for
  // the old ones. A new input of that function needs a new entry here.
  const Section_Model& model = Current_Section_Model;
  return Memo_Point_Key{{Word_Of(line_id), Word_Of(flags), Word_Of(load_reference), Word_Of(angle_reference),
                         Word_Of(pole_reference), Bits_Of(y), Bits_Of(z), Bits_Of(e_y), Bits_Of(e_z), Bits_Of(alpha),
                         Bits_Of(p_y), Bits_Of(p_z), model.options, Bits_Of(model.given.value[RESULT_I_T]),
                         Bits_Of(model.given.value[RESULT_I_OMEGA])}};
}

// Set_Stress_Point of an analysed model.
int Compute_Stress_Point(int32_t line_id, double y, double z, int32_t flags, int32_t load_reference, double e_y,
                         double e_z, int32_t angle_reference, double alpha, int32_t pole_reference, double p_y,
                         double p_z, Stress_Point_Coefficients* record) {
  constexpr int32_t NOTHING = STRESS_NO_NORMAL | STRESS_NO_SHEAR | STRESS_NO_WARPING;
  // With all three parts switched off no line is needed, so an unknown id still succeeds and
  // yields the reference points alone. Otherwise a missing line or one without results fails
  // before the record is filled.
  const Model_Line* line = flags == NOTHING ? nullptr : Find_Model_Line(line_id);
  if (flags != NOTHING && (!line || !line->result)) return 0;

  Stress_Point_Coefficients& r = *record;
  r.flags = flags;
  r.line_id = line_id;
  r.y = y;
  r.z = z;
  r.load_reference = load_reference;
  r.angle_reference = angle_reference;
  r.pole_reference = pole_reference;
  r.e_y = e_y;
  r.e_z = e_z;
  r.alpha = alpha;
  r.p_y = p_y;
  r.p_z = p_z;
  Offset_Point(load_reference, e_y, e_z, &r.e_y_model, &r.e_z_model);
  Offset_Point(pole_reference, p_y, p_z, &r.p_y_model, &r.p_z_model);
  if (!line) return 1;

  // The coefficients stay at the zeros set by Set_Stress_Point for a line that carries no area.
  if (!(flags & STRESS_NO_NORMAL) && line->result->kind != RESULT_KIND_NO_AREA_LINE) {
    double normal[3] = {};
    Calc_Normal_Coefficients(y, z, load_reference, e_y, e_z, angle_reference, alpha, normal);
    r.c_n = normal[0];
    r.c_m1 = normal[1];
    r.c_m2 = normal[2];
  }
  if ((flags & (STRESS_NO_SHEAR | STRESS_NO_WARPING)) != (STRESS_NO_SHEAR | STRESS_NO_WARPING)) {
    Locate_Line_Point(y, z, &line->geometry, &r.s, &r.c);
    // A point beyond the surface is treated as lying on it, which bounds the torsion stress below;
    // s is not limited.
    r.c = std::clamp(r.c, -1.0, 1.0);
    r.t = Thickness_At(*line, r.s);
    r.t_inverse = Quotient_Or_Zero(1.0, r.t);
  }
  const Section_Model& model = Current_Section_Model;
  const double* given = model.given.value;
  if (!(flags & STRESS_NO_SHEAR)) {
    double shear[SHEAR_COEFFICIENT_COUNT];
    Calc_Shear_Coefficients(line, angle_reference, shear, r.s, alpha, 1);
    r.c_v1 = shear[SHEAR_Q1];
    r.c_v2 = shear[SHEAR_Q2];
    const bool given_torsion = (model.options & SECTION_OPTION_GIVEN_TORSION) && given[RESULT_I_T] > 0.0;
    const double k = given_torsion ? r.t / given[RESULT_I_T] : shear[SHEAR_OPEN];
    // Torsion has a part constant through the thickness and a part that grows linearly from the
    // middle: with 0.02 for the first, k = 0.1 and c = 0.5 the factor is 0.02 - 0.05 = -0.03. A
    // given torsion constant replaces J in the linear part only.
    r.c_t = shear[SHEAR_Q_T] - r.c * k;
  }
  if (!(flags & STRESS_NO_WARPING)) {
    double warping[SHEAR_COEFFICIENT_COUNT];
    // Two calls are needed because the stress factors refer to the shear centre and the reported
    // ordinate to the requested pole. Both fill the same array, so the values of the first must be
    // taken out before the second.
    Calc_Warping_Coefficients(line, pole_reference, warping, r.s, p_y, p_z, 1);
    r.c_t_omega = warping[WARPING_FLOW];
    const double per_i_omega = warping[WARPING_ORDINATE];
    Calc_Warping_Coefficients(line, pole_reference, warping, r.s, p_y, p_z, 0);
    r.omega = warping[WARPING_ORDINATE];
    const bool given_warping = (model.options & SECTION_OPTION_GIVEN_WARPING) && given[RESULT_I_OMEGA] > 0.0;
    // With a given warping constant the ordinate about the requested pole is divided by it;
    // otherwise the factor about the shear centre is used.
    r.c_b = given_warping ? r.omega / given[RESULT_I_OMEGA] : per_i_omega;
  }
  return 1;
}

}  // namespace

// Clears the record, then answers from the memo or computes the point. Returns 1 on success and 0
// for a null record or a line that cannot be used.
int Set_Stress_Point(int32_t line_id, double y, double z, int32_t flags, int32_t load_reference, double e_y, double e_z,
                     int32_t angle_reference, double alpha, int32_t pole_reference, double p_y, double p_z,
                     Stress_Point_Coefficients* record) {
  if (!record) return 0;
  *record = Stress_Point_Coefficients{};
  // A point of a model met before comes from the memo while the model's own
  // whole-section values are in use.
  const bool own_values = values_in_use == nullptr;
  const Memo_Point_Key key =
      Point_Key(line_id, y, z, flags, load_reference, e_y, e_z, angle_reference, alpha, pole_reference, p_y, p_z);
  // The key does not contain the whole-section values, so a point computed with replacement values
  // must neither be looked up nor kept. A hit returns before the analysis is requested, which
  // saves that work.
  if (own_values) {
    if (const Stress_Point_Coefficients* kept = Find_Memo_Point(key)) {
      *record = *kept;
      return 1;
    }
  }
  Complete_Section_Analysis();
  const int result = Compute_Stress_Point(line_id, y, z, flags, load_reference, e_y, e_z, angle_reference, alpha,
                                          pole_reference, p_y, p_z, record);
  // Failures are not kept, so the same request is tried again next time.
  if (result == 1 && own_values) Keep_Memo_Point(key, *record);
  return result;
}

int Calc_Point_Stresses(const Stress_Point_Coefficients* record, const double* forces, double* sigma, double* tau,
                        double* sigma_v) {
  // Cleared before the arguments are checked, so a failing call leaves zeros in the outputs it was
  // given.
  for (double* out : {sigma, tau, sigma_v}) {
    if (out) *out = 0.0;
  }
  if (!sigma || !tau || !sigma_v || !record || !forces) return 0;
  const Stress_Point_Coefficients& r = *record;
  double s = 0.0, t = 0.0;
  // The forces of a part switched off by the flags are not read at all, so their entries need not
  // be set. Warping adds to the normal and the shear stress alike and so comes last. The
  // equivalent stress is that of von Mises: sigma = 10 and tau = 5 give the square root of 100 +
  // 75, about 13.2.
  if (!(r.flags & STRESS_NO_NORMAL)) s = r.c_n * forces[FORCE_N] + r.c_m1 * forces[FORCE_M1] + r.c_m2 * forces[FORCE_M2];
  if (!(r.flags & STRESS_NO_SHEAR)) t = r.c_v1 * forces[FORCE_V1] + r.c_v2 * forces[FORCE_V2] + r.c_t * forces[FORCE_T];
  if (!(r.flags & STRESS_NO_WARPING)) {
    s += r.c_b * forces[FORCE_B];
    t += r.c_t_omega * forces[FORCE_T_OMEGA];
  }
  *sigma = s;
  *tau = t;
  *sigma_v = std::sqrt(s * s + 3.0 * t * t);
  return 1;
}

int Find_Shear_Coefficient_Extremes(int32_t angle_reference, int m, double* minimum, double alpha, double* maximum,
                                    int per_thickness) {
  double low[2][SHEAR_COEFFICIENT_COUNT], high[2][SHEAR_COEFFICIENT_COUNT];
  // The walk always yields both forms; per_thickness merely selects which one is copied out.
  // Either output may be null.
  Walk_Shear_Coefficient_Extremes(angle_reference, m, alpha, low, high);
  const int form = per_thickness ? 1 : 0;
  if (minimum) std::copy(low[form], low[form] + SHEAR_COEFFICIENT_COUNT, minimum);
  if (maximum) std::copy(high[form], high[form] + SHEAR_COEFFICIENT_COUNT, maximum);
  return 1;
}

// Serves callers that need both forms with a single walk over the lines; index 1 holds the
// stresses and index 0 the flows. Null outputs are skipped.
int Find_Shear_Stress_And_Flow_Extremes(int32_t angle_reference, int m, double alpha, double* stress_minimum,
                                        double* stress_maximum, double* flow_minimum, double* flow_maximum) {
  double low[2][SHEAR_COEFFICIENT_COUNT], high[2][SHEAR_COEFFICIENT_COUNT];
  Walk_Shear_Coefficient_Extremes(angle_reference, m, alpha, low, high);
  if (stress_minimum) std::copy(low[1], low[1] + SHEAR_COEFFICIENT_COUNT, stress_minimum);
  if (stress_maximum) std::copy(high[1], high[1] + SHEAR_COEFFICIENT_COUNT, stress_maximum);
  if (flow_minimum) std::copy(low[0], low[0] + SHEAR_COEFFICIENT_COUNT, flow_minimum);
  if (flow_maximum) std::copy(high[0], high[0] + SHEAR_COEFFICIENT_COUNT, flow_maximum);
  return 1;
}
