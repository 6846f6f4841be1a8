// Section values of the parts analysis, derived from the sums of the result
// buffer: the summing of the line sums up through the parts to the section,
// and centroid, second moments, principal axes, Wagner integrals, extreme
// coordinates and elastic moduli from the outline area sums or from the
// thin-line sums.  Model axes, cm.
#pragma once

#include "section_analysis/part_results.h"

// Indices of Section_Values::value.  Primes are relative to the centroid;
// u, v are the principal axes (theta from y).
enum Section_Value : int {
  VALUE_A = 0,            // area, cm²
  VALUE_Y_S = 1,          // centroid (0 when A <= 0), cm
  VALUE_Z_S = 2,
  VALUE_S_Y = 3,          // ∫y dA, cm³
  VALUE_S_Z = 4,          // ∫z dA, cm³
  VALUE_I_Y0 = 5,         // ∫z² dA about the model origin, cm⁴
  VALUE_I_Z0 = 6,         // ∫y² dA about the model origin, cm⁴
  VALUE_I_YZ0 = 7,        // ∫yz dA about the model origin, cm⁴
  VALUE_I_Y = 8,          // about the centroid (the origin values when A <= 0), cm⁴
  VALUE_I_Z = 9,
  VALUE_I_YZ = 10,
  VALUE_THETA = 11,       // principal angle, -pi/4 <= theta <= pi/4, rad
  VALUE_I_U = 12,         // cm⁴
  VALUE_I_V = 13,         // cm⁴
  VALUE_WAGNER_U = 14,    // ∫u(u² + v²) dA / I_v (0 unless I_v > 0), cm
  VALUE_WAGNER_V = 15,    // ∫v(u² + v²) dA / I_u (0 unless I_u > 0), cm
  VALUE_Y_MIN_REL = 16,   // y_min - y_s, y_max - y_s, z_min - z_s, z_max - z_s, cm
  VALUE_Y_MAX_REL = 17,
  VALUE_Z_MIN_REL = 18,
  VALUE_Z_MAX_REL = 19,
  VALUE_T_MIN = 20,       // smallest and largest end thickness, cm
  VALUE_T_MAX = 21,
  VALUE_W_Y_MIN = 22,     // I_y/(z_min - z_s), I_y/(z_max - z_s), cm³
  VALUE_W_Y_MAX = 23,
  VALUE_W_Z_MIN = 24,     // I_z/(y_min - y_s), I_z/(y_max - y_s), cm³
  VALUE_W_Z_MAX = 25,
  VALUE_W_MY_MIN = 26,    // reciprocals of the extremes of (I_z z' - I_yz y')/D over the outline, cm³
  VALUE_W_MY_MAX = 27,
  VALUE_W_MZ_MIN = 28,    // reciprocals of the extremes of (I_yz z' - I_y y')/D over the outline, cm³
  VALUE_W_MZ_MAX = 29,
  VALUE_U_MIN = 30,       // extremes of the outline points in the principal axes, cm
  VALUE_U_MAX = 31,
  VALUE_V_MIN = 32,
  VALUE_V_MAX = 33,
  VALUE_W_U_MIN = 34,     // I_u/v_min, I_u/v_max, I_v/u_min, I_v/u_max, cm³
  VALUE_W_U_MAX = 35,
  VALUE_W_V_MIN = 36,
  VALUE_W_V_MAX = 37,
  SECTION_VALUE_COUNT = 38
};

// Section values of a set of sums (the whole section or one part).
struct Section_Values {
  double value[SECTION_VALUE_COUNT] = {};  // Section_Value order
};

// The thin-line values of a set of sums: A_t, y_t, z_t, ∫y, ∫z, ∫z², ∫y²,
// ∫yz (origin), I_y, I_z, I_yz (about y_t, z_t), theta_t, I_1, I_2, under
// the indices VALUE_A .. VALUE_I_V.
inline constexpr int THIN_LINE_VALUE_COUNT = VALUE_I_V + 1;
struct Thin_Line_Values {
  double value[THIN_LINE_VALUE_COUNT] = {};
};

// Sums a record of kind RESULT_KIND_GROUP from its items (anything else is
// left alone): clears its sums; an item that is a group is summed first;
// items that carry area add their outline area sums and widen the extents
// and thickness range (the first sets them); every item adds its thin-line
// sums, I_T,plate, I_T,open and both outline lengths.  I_T,cell and the
// warping and shear-flow sums are not summed here.
void Sum_Result_Group(Part_Result* record);

// The section values of sums (their outline area sums, box and thickness
// range).  With a record (the whole section), the outline points of its line
// results also give values 26 to 37 (Find_Group_Extremes); without one those
// stay 0.  A quotient whose divisor is 0 stays 0.
void Calc_Sums_Section_Values(Part_Result* record, const Result_Sums& sums, Section_Values* out);

// Running extremes of four values over outline points.
struct Group_Extremes_Scan {
  double y_s = 0.0, z_s = 0.0;  // origin of y', z' (the centroid), cm
  double cos_theta = 1.0;       // rotation into u, v (1, 0 for none)
  double sin_theta = 0.0;
  double row_my[2] = {};        // (I_z, -I_yz)/D: the value (row_my[0] z' + row_my[1] y')
  double row_mz[2] = {};        // (I_yz, -I_y)/D: the value (row_mz[0] z' + row_mz[1] y')
  bool set = false;             // a point has been seen
  double low[4] = {}, high[4] = {};  // extremes of the two projections, u, v
};

// Widens scan by every outline point of the line results of kind
// RESULT_KIND_LINE of the record, through its groups recursively: each
// outline segment in use gives its two end points, or for an arc the points
// of Get_Outline_Segment_Point at s = -1 + 2k/m, m twice its subdivisions.
void Find_Group_Extremes(Part_Result* record, Group_Extremes_Scan& scan);

// The thin-line values of sums.
void Calc_Sums_Line_Values(const Result_Sums& sums, Thin_Line_Values* out);
