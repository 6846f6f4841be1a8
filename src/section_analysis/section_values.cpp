/*
 * Turns moment sums into section properties. Line sums are first added up through the nested
 * groups; area, centroid, second moments and principal axes then follow from the sums alone. The
 * extremes and moduli in turned axes need a second pass over the outline points, because they
 * depend on the centroid and angle just found. A group must therefore be summed before its values
 * are calculated. The same basic derivation serves the outline area sums and the thin-line sums,
 * and the point pass carries its running extremes in a scan object handed down through the
 * recursion.
 */
#include "section_analysis/section_values.h"

#include <algorithm>
#include <cmath>

#include "section_analysis/line_geometry.h"
#include "section_analysis/section_model.h"
#include "section_analysis/section_sums.h"
#include "section_analysis/zero_safe_division.h"

namespace {

// Below this principal angle (rad) the outline scan does not rotate.
constexpr double SCAN_ROTATION_MINIMUM = 1e-6;

// Values 0 to 13 (area, centroid, moments about the origin and the
// centroid, principal axes) of ten moment sums.
void Derive_Basic_Values(const double sums[MOMENT_COUNT], double* v) {
  // Thin_Line_Values has room up to VALUE_I_V and no further, so nothing here may write a higher
  // index.
  const double area = sums[MOMENT_A];
  v[VALUE_A] = area;
  v[VALUE_S_Y] = sums[MOMENT_Y];
  v[VALUE_S_Z] = sums[MOMENT_Z];
  v[VALUE_I_Y0] = sums[MOMENT_ZZ];
  v[VALUE_I_Z0] = sums[MOMENT_YY];
  v[VALUE_I_YZ0] = sums[MOMENT_YZ];
  // The parallel axis theorem moves the second moments to the centroid: with A = 10, ∫z dA = 20
  // and ∫z² dA = 100, z_s is 2 and I_y is 100 - 4 * 10 = 60. With an area of 0 or less the
  // centroid entries are not written, so v must come in zeroed, as both callers ensure.
  if (area > 0.0) {
    const double y_s = sums[MOMENT_Y] / area, z_s = sums[MOMENT_Z] / area;
    v[VALUE_Y_S] = y_s;
    v[VALUE_Z_S] = z_s;
    v[VALUE_I_Y] = sums[MOMENT_ZZ] - z_s * z_s * area;
    v[VALUE_I_Z] = sums[MOMENT_YY] - y_s * y_s * area;
    v[VALUE_I_YZ] = sums[MOMENT_YZ] - y_s * z_s * area;
  } else {
    v[VALUE_I_Y] = v[VALUE_I_Y0];
    v[VALUE_I_Z] = v[VALUE_I_Z0];
    v[VALUE_I_YZ] = v[VALUE_I_YZ0];
  }
  const Principal_Axes axes = Find_Principal_Axes(v[VALUE_I_Y], v[VALUE_I_Z], v[VALUE_I_YZ]);
  v[VALUE_THETA] = axes.theta;
  v[VALUE_I_U] = axes.i_u;
  v[VALUE_I_V] = axes.i_v;
}

// With first set, the old contents of low and high are ignored, so their initial 0 cannot pass for
// an extreme: a first value of 3 gives the range 3 to 3, not 0 to 3.
inline void Widen(double& low, double& high, double value, bool first) {
  if (first) {
    low = high = value;
  } else {
    low = std::min(low, value);
    high = std::max(high, value);
  }
}

// The extremes of the scan's four values: the two projections of the
// moduli, u and v.  Kept apart from the scan so that they stay in registers
// while the points of a line go by.
struct Scan_Extremes {
  bool set;
  double low[4], high[4];
};

inline void Scan_Point(const Group_Extremes_Scan& scan, Scan_Extremes& extremes, double y, double z) {
  const double dy = y - scan.y_s, dz = z - scan.z_s;
  // The order of these four values is a contract with Calc_Sums_Section_Values, which reads the
  // extremes back by index: 0 and 1 become the moduli of the two moments, 2 the range of u and 3
  // the range of v.
  const double values[4] = {
      scan.row_my[0] * dz + scan.row_my[1] * dy,
      scan.row_mz[0] * dz + scan.row_mz[1] * dy,
      dy * scan.cos_theta + dz * scan.sin_theta,
      dz * scan.cos_theta - dy * scan.sin_theta,
  };
  const bool first = !extremes.set;
  Widen(extremes.low[0], extremes.high[0], values[0], first);
  Widen(extremes.low[1], extremes.high[1], values[1], first);
  Widen(extremes.low[2], extremes.high[2], values[2], first);
  Widen(extremes.low[3], extremes.high[3], values[3], first);
  extremes.set = true;
}

}  // namespace

void Sum_Result_Group(Part_Result* record) {
  if (!record || record->kind != RESULT_KIND_GROUP) return;
  Result_Sums& sums = record->sums;
  // The whole record is cleared, including the sums that are not added up below, so those have to
  // be filled in after this call.
  sums = Result_Sums{};
  bool extents_set = false;
  for (Result_Record* item : record->items) {
    if (!item) continue;
    // The nested group has to be complete before its sums are read in the next step; the recursion
    // ends at items that are not groups.
    if (Part_Result* group = Part_Result_Of(item)) Sum_Result_Group(group);
    const Result_Sums& add = item->sums;
    if (item->kind != RESULT_KIND_NO_AREA_LINE) {
      for (int i = 0; i < MOMENT_COUNT; ++i) sums.outline.sum[i] += add.outline.sum[i];
      // The first item sets both bounds to its minimum and the next call then widens them to its
      // maximum: a first box from 2 to 5 gives 2 to 2, then 2 to 5. That is why the calls for the
      // maximum pass false.
      Widen(sums.outline.box[EXTENT_Y_MIN], sums.outline.box[EXTENT_Y_MAX], add.outline.box[EXTENT_Y_MIN], !extents_set);
      Widen(sums.outline.box[EXTENT_Y_MIN], sums.outline.box[EXTENT_Y_MAX], add.outline.box[EXTENT_Y_MAX], false);
      Widen(sums.outline.box[EXTENT_Z_MIN], sums.outline.box[EXTENT_Z_MAX], add.outline.box[EXTENT_Z_MIN], !extents_set);
      Widen(sums.outline.box[EXTENT_Z_MIN], sums.outline.box[EXTENT_Z_MAX], add.outline.box[EXTENT_Z_MAX], false);
      Widen(sums.t_min, sums.t_max, add.t_min, !extents_set);
      Widen(sums.t_min, sums.t_max, add.t_max, false);
      extents_set = true;
    }
    for (int i = 0; i < MOMENT_COUNT; ++i) sums.thin[i] += add.thin[i];
    sums.it_plate += add.it_plate;
    sums.it_open += add.it_open;
    sums.free_outline_length += add.free_outline_length;
    sums.cell_outline_length += add.cell_outline_length;
  }
}

void Find_Group_Extremes(Part_Result* record, Group_Extremes_Scan& scan) {
  if (!record) return;
  for (Result_Record* item : record->items) {
    if (Part_Result* group = Part_Result_Of(item)) {
      Find_Group_Extremes(group, scan);
      continue;
    }
    const Line_Result* line_result = Line_Result_Of(item);
    if (!line_result || line_result->kind != RESULT_KIND_LINE || !line_result->line) continue;
    // The running extremes are copied in, widened by the points of this line and copied back, so
    // lines and nested groups continue one common range.
    Scan_Extremes extremes;
    extremes.set = scan.set;
    for (int i = 0; i < 4; ++i) {
      extremes.low[i] = scan.low[i];
      extremes.high[i] = scan.high[i];
    }
    for (const Outline_Segment& segment : line_result->line->outline) {
      if (!Outline_Segment_In_Use(segment)) continue;
      For_Each_Outline_Point(segment, [&](double y, double z) { Scan_Point(scan, extremes, y, z); });
    }
    scan.set = extremes.set;
    for (int i = 0; i < 4; ++i) {
      scan.low[i] = extremes.low[i];
      scan.high[i] = extremes.high[i];
    }
  }
}

void Calc_Sums_Section_Values(Part_Result* record, const Result_Sums& sums, Section_Values* out) {
  if (!out) return;
  *out = Section_Values{};
  double* v = out->value;
  Derive_Basic_Values(sums.outline.sum, v);
  const double area = v[VALUE_A], y_s = v[VALUE_Y_S], z_s = v[VALUE_Z_S];
  const double i_y = v[VALUE_I_Y], i_z = v[VALUE_I_Z], i_yz = v[VALUE_I_YZ];
  const double theta = v[VALUE_THETA], i_u = v[VALUE_I_U], i_v = v[VALUE_I_V];

  // Wagner integrals from the third-order sums moved to the centroid.
  const double* s = sums.outline.sum;
  // Binomial expansion of ∫(y - y_s)³ dA in sums about the origin; the three terms below expand
  // the mixed products the same way. Check with an area of 1 concentrated at y = 2: 8 - 3 * 2 * 4
  // + 3 * 4 * 2 - 8 = 0, as it must be at the centroid.
  const double y3 = s[MOMENT_YYY] - 3.0 * y_s * s[MOMENT_YY] + 3.0 * y_s * y_s * s[MOMENT_Y] - y_s * y_s * y_s * area;
  const double z3 = s[MOMENT_ZZZ] - 3.0 * z_s * s[MOMENT_ZZ] + 3.0 * z_s * z_s * s[MOMENT_Z] - z_s * z_s * z_s * area;
  const double yz2 = s[MOMENT_YZZ] - 2.0 * z_s * s[MOMENT_YZ] + z_s * z_s * s[MOMENT_Y] - y_s * s[MOMENT_ZZ] +
                     2.0 * y_s * z_s * s[MOMENT_Z] - y_s * z_s * z_s * area;
  const double y2z = s[MOMENT_YYZ] - 2.0 * y_s * s[MOMENT_YZ] + y_s * y_s * s[MOMENT_Z] - z_s * s[MOMENT_YY] +
                     2.0 * y_s * z_s * s[MOMENT_Y] - z_s * y_s * y_s * area;
  const double p_y = y3 + yz2, p_z = z3 + y2z;
  const double c = std::cos(theta), sn = std::sin(theta);
  // The squared distance from the centroid does not change under rotation, so the pair (p_y, p_z)
  // turns into the principal axes like a plain vector.
  const double p_u = p_y * c + p_z * sn, p_v = -p_y * sn + p_z * c;
  v[VALUE_WAGNER_U] = i_v > 0.0 ? p_u / i_v : 0.0;
  v[VALUE_WAGNER_V] = i_u > 0.0 ? p_v / i_u : 0.0;

  // Extents, thickness range and the moduli about y and z.
  const double* box = sums.outline.box;
  v[VALUE_Y_MIN_REL] = box[EXTENT_Y_MIN] - y_s;
  v[VALUE_Y_MAX_REL] = box[EXTENT_Y_MAX] - y_s;
  v[VALUE_Z_MIN_REL] = box[EXTENT_Z_MIN] - z_s;
  v[VALUE_Z_MAX_REL] = box[EXTENT_Z_MAX] - z_s;
  v[VALUE_T_MIN] = sums.t_min;
  v[VALUE_T_MAX] = sums.t_max;
  // The divisors keep their signs, so a minimum below the centroid gives a negative modulus: I_y =
  // 100 and z_min - z_s = -5 give -20.
  v[VALUE_W_Y_MIN] = Quotient_Or_Zero(i_y, v[VALUE_Z_MIN_REL]);
  v[VALUE_W_Y_MAX] = Quotient_Or_Zero(i_y, v[VALUE_Z_MAX_REL]);
  v[VALUE_W_Z_MIN] = Quotient_Or_Zero(i_z, v[VALUE_Y_MIN_REL]);
  v[VALUE_W_Z_MAX] = Quotient_Or_Zero(i_z, v[VALUE_Y_MAX_REL]);
  if (!record) return;

  // The outline points of the whole section.
  Group_Extremes_Scan scan;
  scan.y_s = y_s;
  scan.z_s = z_s;
  // For a smaller angle the scan keeps its default cosine 1 and sine 0, so u and v are then simply
  // y' and z'.
  if (std::fabs(theta) > SCAN_ROTATION_MINIMUM) {
    scan.cos_theta = c;
    scan.sin_theta = sn;
  }
  // The rows solve biaxial bending for the stress of a unit moment. With I_y = 200, I_z = 50 and
  // I_yz = 0, D is 10000 and row_my[0] is 50 / 10000 = 1/200; a point at z' = 10 gives 0.05, whose
  // reciprocal 20 is I_y / z'. If D is 0 the rows stay 0, and so do the four moduli taken from
  // them.
  const double d = i_y * i_z - i_yz * i_yz;
  if (d != 0.0) {
    scan.row_my[0] = i_z / d;
    scan.row_my[1] = -i_yz / d;
    scan.row_mz[0] = i_yz / d;
    scan.row_mz[1] = -i_y / d;
  }
  Find_Group_Extremes(record, scan);
  v[VALUE_W_MY_MIN] = Reciprocal_Or_Zero(scan.low[0]);
  v[VALUE_W_MY_MAX] = Reciprocal_Or_Zero(scan.high[0]);
  v[VALUE_W_MZ_MIN] = Reciprocal_Or_Zero(scan.low[1]);
  v[VALUE_W_MZ_MAX] = Reciprocal_Or_Zero(scan.high[1]);
  v[VALUE_U_MIN] = scan.low[2];
  v[VALUE_U_MAX] = scan.high[2];
  v[VALUE_V_MIN] = scan.low[3];
  v[VALUE_V_MAX] = scan.high[3];
  // Bending about u strains the section along v, so I_u is divided by the extremes of v and I_v by
  // those of u.
  v[VALUE_W_U_MIN] = Quotient_Or_Zero(i_u, v[VALUE_V_MIN]);
  v[VALUE_W_U_MAX] = Quotient_Or_Zero(i_u, v[VALUE_V_MAX]);
  v[VALUE_W_V_MIN] = Quotient_Or_Zero(i_v, v[VALUE_U_MIN]);
  v[VALUE_W_V_MAX] = Quotient_Or_Zero(i_v, v[VALUE_U_MAX]);
}

void Calc_Sums_Line_Values(const Result_Sums& sums, Thin_Line_Values* out) {
  if (!out) return;
  *out = Thin_Line_Values{};
  Derive_Basic_Values(sums.thin, out->value);
}
