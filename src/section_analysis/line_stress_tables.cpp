#include "section_analysis/line_stress_tables.h"

#include <cmath>

#include "section_analysis/line_outlines.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/stress_points.h"
#include "section_analysis/zero_safe_division.h"

namespace {

// A warping constant at most this (cm⁶) gives no bimoment coefficient in
// the thin-line tables.
constexpr double WARPING_CONSTANT_ZERO = 1e-10;
constexpr int LAST_POINT = STRESS_POINTS_PER_LINE - 1;

// The side of a row across the thickness: 0 the centre line, 1 the left
// face, -1 the right face.
constexpr double FACE_SIDE[STRESS_ROW_POSITIONS] = {0.0, 1.0, -1.0};

// The points of the three rows of a point.
struct Row_Triple {
  double y[STRESS_ROW_POSITIONS] = {};
  double z[STRESS_ROW_POSITIONS] = {};
};

// ---------------------------------------------------------------------------
// Thin-line analysis

int Fill_Thin_Line_Tables(Line_Stress_Tables& tables) {
  const Section_Model& model = Current_Section_Model;
  const Section_Model_Arrays& arrays = model.arrays;
  const double* r = model.results.value;
  tables.theta = r[RESULT_THETA];
  tables.y_s = r[RESULT_Y_S];
  tables.z_s = r[RESULT_Z_S];
  tables.y_m = r[RESULT_Y_M];
  tables.z_m = r[RESULT_Z_M];
  const double per_a = Reciprocal_Or_Zero(r[RESULT_A]);
  const double per_i_u = Reciprocal_Or_Zero(r[RESULT_I_U]);
  const double per_i_v = Reciprocal_Or_Zero(r[RESULT_I_V]);
  const double per_i_t = Reciprocal_Or_Zero(r[RESULT_I_T]);
  const double per_i_omega = std::fabs(r[RESULT_I_OMEGA]) > WARPING_CONSTANT_ZERO ? 1.0 / r[RESULT_I_OMEGA] : 0.0;
  const double cos_t = std::cos(tables.theta), sin_t = std::sin(tables.theta);

  for (int i = 0; i < arrays.line_count; ++i) {
    const double t = arrays.line_thickness[i];
    const double per_t = t > 0.0 ? 1.0 / t : 0.0;
    const Model_Line* line = Find_Model_Line(arrays.line_id[i]);
    if (!line) return STRESS_TABLES_LINE_MISSING;
    tables.q_t[i] = line->q_t;
    tables.omega_start[i] = line->omega_a;
    tables.omega_end[i] = line->omega_b;

    // The exported end points and the offset to the left face.
    const int a = arrays.start_node_index[i], b = arrays.end_node_index[i];
    const double y_a = a >= 0 ? arrays.node_y[a] : 0.0, z_a = a >= 0 ? arrays.node_z[a] : 0.0;
    const double y_b = b >= 0 ? arrays.node_y[b] : y_a, z_b = b >= 0 ? arrays.node_z[b] : z_a;
    const double length = std::hypot(y_b - y_a, z_b - z_a);
    const double o_y = length > 0.0 ? -(t / 2.0) * (z_b - z_a) / length : 0.0;
    const double o_z = length > 0.0 ? (t / 2.0) * (y_b - y_a) / length : 0.0;
    const double o_u = o_y * cos_t + o_z * sin_t, o_v = o_z * cos_t - o_y * sin_t;

    for (int k = 0; k <= LAST_POINT; ++k) {
      const int point = STRESS_POINTS_PER_LINE * i + k;
      const double s_1 = -line->shear_table[SHEAR_TABLE_Q_Y][k];
      const double s_2 = -line->shear_table[SHEAR_TABLE_Q_Z][k];
      tables.s_1[point] = s_1;
      tables.s_2[point] = s_2;
      tables.s_omega[point] = -line->shear_table[SHEAR_TABLE_S_OMEGA_PER_I_OMEGA][k];

      const double f = k / 10.0;
      const double y = y_a + (y_b - y_a) * f, z = z_a + (z_b - z_a) * f;
      const double u = (y - tables.y_s) * cos_t + (z - tables.z_s) * sin_t;
      const double v = (z - tables.z_s) * cos_t - (y - tables.y_s) * sin_t;
      const double omega = line->omega_a + (line->omega_b - line->omega_a) * f;
      for (int j = 0; j < STRESS_ROW_POSITIONS; ++j) {
        const int row = Stress_Table_Row(i, k, j);
        const double side = FACE_SIDE[j];
        tables.y[row] = y + side * o_y;
        tables.z[row] = z + side * o_z;
        tables.omega[row] = omega;
        tables.t[row] = t;
        tables.c_n[row] = per_a;
        tables.c_mu[row] = (v + side * o_v) * per_i_u;
        tables.c_mv[row] = -(u + side * o_u) * per_i_v;
        tables.c_vu[row] = (cos_t * s_1 + sin_t * s_2) * per_t;
        tables.c_vv[row] = (cos_t * s_2 - sin_t * s_1) * per_t;
        tables.c_t[row] = line->q_t * per_t - side * t * per_i_t;
        tables.c_b[row] = omega * per_i_omega;
        tables.c_t_omega[row] = tables.s_omega[point] * per_t;
      }
    }
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Parts analysis

// The line parameter s (-1..1) mapped linearly onto [from, to].
double Map_Parameter(double s, double from, double to) { return from + (s + 1.0) / 2.0 * (to - from); }

// The point of a face at the line parameter s_line: on the corner piece at
// either end or the face segment between them, whichever holds it (a corner
// piece that is a single point does not count), at the matching parameter
// of that segment (0 when its range is empty).
void Face_Point(const Model_Line& line, const int (&segments)[3], double s_line, double* y, double* z) {
  const Outline_Segment* chosen = nullptr;
  for (int number : segments) {
    const Outline_Segment& segment = line.outline[number];
    if (!Outline_Segment_In_Use(segment)) continue;
    if (s_line >= std::fmin(segment.s_0, segment.s_1) && s_line <= std::fmax(segment.s_0, segment.s_1)) {
      chosen = &segment;
      break;
    }
  }
  // Rounding past the face's ends: the face segment itself.
  if (!chosen) chosen = &line.outline[segments[2]];
  const double range = chosen->s_1 - chosen->s_0;
  const double local = range != 0.0 ? (2.0 * s_line - chosen->s_0 - chosen->s_1) / range : 0.0;
  Get_Outline_Segment_Point(std::fmax(-1.0, std::fmin(1.0, local)), chosen, y, z);
}

// The corner pieces at the start and the end and the face segment between
// them, of the left and the right face.
constexpr int LEFT_FACE_SEGMENTS[3] = {SEGMENT_START_LEFT_CORNER, SEGMENT_END_LEFT_CORNER, SEGMENT_LEFT_FACE};
constexpr int RIGHT_FACE_SEGMENTS[3] = {SEGMENT_START_RIGHT_CORNER, SEGMENT_END_RIGHT_CORNER, SEGMENT_RIGHT_FACE};

// The shear and warping coefficients of a row.
struct Row_Coefficients {
  double c_vu = 0.0, c_vv = 0.0, c_t = 0.0;
  double omega = 0.0, t = 0.0, c_b = 0.0, c_t_omega = 0.0;
};

// The coefficients at the station s of line on the side c: the shear
// stresses of V_u, V_v; the torsion stress q_T/t - c k_T with k_T = t/I_T
// (the given I_T with option 4) or the open wall's own part; the ordinate
// about the shear centre, its bimoment stress (the given I_omega with
// option 8) and the warping shear stress.
Row_Coefficients Coefficients_At(const Model_Line& line, double s, double c, bool torsion_given, bool warping_given) {
  const double* given = Current_Section_Model.given.value;
  double stresses[SHEAR_COEFFICIENT_COUNT], ordinate[SHEAR_COEFFICIENT_COUNT], per_i_omega[SHEAR_COEFFICIENT_COUNT];
  Calc_Shear_Coefficients(&line, ANGLE_FROM_PRINCIPAL, stresses, s, 0.0, 1);
  Calc_Warping_Coefficients(&line, REFERENCE_SHEAR_CENTRE, ordinate, s, 0.0, 0.0, 0);
  Calc_Warping_Coefficients(&line, REFERENCE_SHEAR_CENTRE, per_i_omega, s, 0.0, 0.0, 1);
  Row_Coefficients r;
  r.t = Reciprocal_Or_Zero(ordinate[WARPING_T_INVERSE]);
  r.c_vu = stresses[SHEAR_Q1];
  r.c_vv = stresses[SHEAR_Q2];
  const double open = torsion_given ? r.t / given[RESULT_I_T] : stresses[SHEAR_OPEN];
  r.c_t = stresses[SHEAR_Q_T] - c * open;
  r.omega = ordinate[WARPING_ORDINATE];
  r.c_b = warping_given ? r.omega / given[RESULT_I_OMEGA] : per_i_omega[WARPING_ORDINATE];
  r.c_t_omega = per_i_omega[WARPING_FLOW];
  return r;
}

int Fill_Parts_Tables(Line_Stress_Tables& tables) {
  Section_Model& model = Current_Section_Model;
  const Section_Model_Arrays& arrays = model.arrays;
  const Section_Values& values = Section_Values_In_Use();
  tables.theta = values.value[VALUE_THETA];
  tables.y_s = values.value[VALUE_Y_S];
  tables.z_s = values.value[VALUE_Z_S];
  tables.y_m = model.shear_centre.y_m;
  tables.z_m = model.shear_centre.z_m;
  const double* given = model.given.value;
  const bool torsion_given = (model.options & SECTION_OPTION_GIVEN_TORSION) && given[RESULT_I_T] > 0.0;
  const bool warping_given = (model.options & SECTION_OPTION_GIVEN_WARPING) && given[RESULT_I_OMEGA] > 0.0;

  for (int i = 0; i < arrays.line_count; ++i) {
    Model_Line* line = Find_Model_Line(arrays.line_id[i]);
    if (!line) return STRESS_TABLES_LINE_MISSING;
    const bool carries_area = !(line->result && line->result->kind == RESULT_KIND_NO_AREA_LINE);
    const Outline_Segment* outline = line->outline;

    for (int k = 0; k <= LAST_POINT; ++k) {
      const int point = STRESS_POINTS_PER_LINE * i + k;
      const double s = 0.2 * k - 1.0;
      const double s_centre =
          Map_Parameter(s, outline[SEGMENT_START_TO_RIGHT_CORNER].s_0, outline[SEGMENT_RIGHT_CORNER_TO_END].s_1);
      Row_Triple rows;
      Get_Line_Point(s_centre, 0.0, &line->geometry, &rows.y[STRESS_ROW_CENTRE], &rows.z[STRESS_ROW_CENTRE]);
      Face_Point(*line, LEFT_FACE_SEGMENTS,
                 Map_Parameter(s, outline[SEGMENT_START_LEFT_CORNER].s_1, outline[SEGMENT_END_LEFT_CORNER].s_0),
                 &rows.y[STRESS_ROW_LEFT_FACE], &rows.z[STRESS_ROW_LEFT_FACE]);
      Face_Point(*line, RIGHT_FACE_SEGMENTS,
                 Map_Parameter(s, outline[SEGMENT_START_RIGHT_CORNER].s_0, outline[SEGMENT_END_RIGHT_CORNER].s_1),
                 &rows.y[STRESS_ROW_RIGHT_FACE], &rows.z[STRESS_ROW_RIGHT_FACE]);

      // Shear flows along u, v and the warping flow at the point.
      double flows[SHEAR_COEFFICIENT_COUNT], warping[SHEAR_COEFFICIENT_COUNT];
      Calc_Shear_Coefficients(line, ANGLE_FROM_PRINCIPAL, flows, s_centre, 0.0, 0);
      Calc_Warping_Coefficients(line, REFERENCE_SHEAR_CENTRE, warping, s_centre, 0.0, 0.0, 0);
      tables.s_1[point] = flows[SHEAR_Q1];
      tables.s_2[point] = flows[SHEAR_Q2];
      tables.s_omega[point] = warping[WARPING_FLOW];
      if (k == 0) {
        tables.q_t[i] = flows[SHEAR_Q_T];
        line->omega_a = tables.omega_start[i] = warping[WARPING_ORDINATE];
      }
      if (k == LAST_POINT) line->omega_b = tables.omega_end[i] = warping[WARPING_ORDINATE];

      for (int j = 0; j < STRESS_ROW_POSITIONS; ++j) {
        const int row = Stress_Table_Row(i, k, j);
        tables.y[row] = rows.y[j];
        tables.z[row] = rows.z[j];
        double normal[3] = {};
        if (carries_area) Calc_Principal_Normal_Coefficients(rows.y[j], rows.z[j], normal);
        tables.c_n[row] = normal[0];
        tables.c_mu[row] = normal[1];
        tables.c_mv[row] = normal[2];
        // The shear and warping values at the point's own station along the
        // line: a face point where a root fillet takes the face's end lies
        // off the centre point's station.
        double s_row = s_centre;
        if (j != STRESS_ROW_CENTRE) Locate_Line_Point(rows.y[j], rows.z[j], &line->geometry, &s_row, nullptr);
        const Row_Coefficients c = Coefficients_At(*line, s_row, FACE_SIDE[j], torsion_given, warping_given);
        tables.c_vu[row] = c.c_vu;
        tables.c_vv[row] = c.c_vv;
        tables.c_t[row] = c.c_t;
        tables.omega[row] = c.omega;
        tables.t[row] = c.t;
        tables.c_b[row] = c.c_b;
        tables.c_t_omega[row] = c.c_t_omega;
      }
    }
  }
  return 0;
}

}  // namespace

void Calc_Principal_Normal_Coefficients(double y, double z, double* out) {
  // The axial force at the centroid and the moment axes at the principal
  // axes themselves.
  Calc_Normal_Coefficients(y, z, REFERENCE_CENTROID, 0.0, 0.0, ANGLE_FROM_PRINCIPAL, 0.0, out);
}

int Fill_Line_Stress_Tables() {
  Complete_Section_Analysis();
  Section_Model& model = Current_Section_Model;
  Line_Stress_Tables& tables = model.stress_tables;
  const int n = model.arrays.line_count;
  tables.line_count = n;
  tables.point_count = STRESS_POINTS_PER_LINE * n;
  tables.row_count = STRESS_ROWS_PER_LINE * n;
  const bool parts = (model.options & SECTION_OPTION_PARTS_ANALYSIS) || model.outline_switch;
  if (!parts) return Fill_Thin_Line_Tables(tables);
  const Section_Values* previous = Use_Section_Values(&model.export_values);
  const int result = Fill_Parts_Tables(tables);
  Use_Section_Values(previous);
  return result;
}
