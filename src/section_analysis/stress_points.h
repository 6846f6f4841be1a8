// Stresses at chosen points of an analysed section.
//
// Set_Stress_Point turns a point on a line of the section model into a
// record of unit-stress coefficients, once per point; Calc_Point_Stresses
// then gives sigma, tau and the equivalent stress for any set of internal
// forces as a weighted sum.  The coefficients come from the section values,
// the shear centre and the per-line results of the parts analysis
// (section_analysis.h), which must have run: the normal stress of N and of
// the moments about two axes at any angle (bending theory through the
// principal axes), the shear stress of two shear forces and the torque (the
// thin-walled shear flows, and the St Venant stress t/I_T that changes sign
// across an open wall), and the warping terms (bimoment and warping torque).
//
// Units of the analysis: cm and kN, so stresses are in kN/cm² (times 10 for
// N/mm²).  A point on a line is addressed by s (-1 start node, 1 end node)
// and c (-1 right face, 1 left face), as in line_geometry.h.
#pragma once

#include <cstdint>

#include "section_analysis/section_model.h"

// Components left out of a point (Stress_Point_Coefficients::flags).
inline constexpr int32_t STRESS_NO_NORMAL = 1;
inline constexpr int32_t STRESS_NO_SHEAR = 2;
inline constexpr int32_t STRESS_NO_WARPING = 4;

// Reference points of the load point and the torsion pole; any other value
// is the model origin.
inline constexpr int32_t REFERENCE_ORIGIN = 0;
inline constexpr int32_t REFERENCE_CENTROID = 1;
inline constexpr int32_t REFERENCE_SHEAR_CENTRE = 2;

// Angle reference of the moment axes: from the principal axis u; any other
// value measures the angle from the y axis.
inline constexpr int32_t ANGLE_FROM_PRINCIPAL = 1;

// The coefficients of one point, filled by Set_Stress_Point; the caller owns
// the record.  The moment axes of the point are the axes at the angle alpha
// (from y, or from u with ANGLE_FROM_PRINCIPAL); the first and second
// coefficients of the moments and shear forces refer to them.
struct Stress_Point_Coefficients {
  int32_t flags = 0;             // STRESS_NO_* bits
  int32_t line_id = 0;           // the model line the point lies on
  double y = 0.0, z = 0.0;       // the point, model axes, cm
  double s = 0.0;                // its parameter along the line (-1 start, 1 end)
  double c = 0.0;                // its position across the thickness, limited to -1..1
  int32_t load_reference = 0;    // REFERENCE_* of the load point
  int32_t angle_reference = 0;   // ANGLE_FROM_PRINCIPAL, or from y
  int32_t pole_reference = 0;    // REFERENCE_* of the torsion pole
  double e_y = 0.0, e_z = 0.0;   // where the axial force acts, relative to its reference, cm
  double alpha = 0.0;            // angle of the moment axes, rad
  double p_y = 0.0, p_z = 0.0;   // the torsion pole, relative to its reference, cm
  double e_y_model = 0.0, e_z_model = 0.0;  // the load point in model axes, cm
  double p_y_model = 0.0, p_z_model = 0.0;  // the pole in model axes, cm
  double t = 0.0;                // plate thickness at the point, cm
  double t_inverse = 0.0;        // 1/t, 0 for t = 0
  double omega = 0.0;            // warping ordinate of the point about the pole, cm²
  double c_n = 0.0;              // normal stress per unit axial force, 1/cm²
  double c_m1 = 0.0, c_m2 = 0.0;  // normal stress per unit moment about the first and second axis, 1/cm³
  double c_v1 = 0.0, c_v2 = 0.0;  // shear stress per unit shear force along the first and second axis, 1/cm²
  double c_t = 0.0;              // shear stress per unit torque, 1/cm³
  double c_b = 0.0;              // normal stress per unit bimoment, 1/cm⁴
  double c_t_omega = 0.0;        // shear stress per unit warping torque, 1/cm³
};

// Indices of the force vector of Calc_Point_Stresses, in the moment axes of
// the point (kN, kNcm, kNcm²).
enum Point_Force : int {
  FORCE_N = 0,
  FORCE_M1 = 1,
  FORCE_M2 = 2,
  FORCE_V1 = 3,
  FORCE_V2 = 4,
  FORCE_T = 5,          // torque
  FORCE_B = 6,          // bimoment
  FORCE_T_OMEGA = 7,    // warping torque
  POINT_FORCE_COUNT = 8
};

// Indices of the outputs of Calc_Shear_Coefficients and
// Calc_Warping_Coefficients.
enum Shear_Coefficient : int {
  SHEAR_Q1 = 0,           // flow per unit shear force along the first axis (or stress, per thickness)
  SHEAR_Q2 = 1,           // along the second axis
  SHEAR_Q_T = 2,          // closed-cell torsion flow per unit torque (or stress)
  SHEAR_OPEN = 3,         // St Venant part of the open wall
  SHEAR_T_INVERSE = 4,    // 1/t at the point
  SHEAR_COEFFICIENT_COUNT = 5
};
enum Warping_Coefficient : int {
  WARPING_ORDINATE = 0,   // ordinate about the pole (mode 1: divided by I_omega)
  WARPING_POLE_Y = 1,     // the pole, model axes
  WARPING_POLE_Z = 2,
  WARPING_FLOW = 3,       // warping shear flow (mode 1: divided by t)
  WARPING_T_INVERSE = 4   // 1/t at the point
};

// The whole-section values (A, y_s, z_s, theta, I_u, I_v) that the
// coefficients below read: the parts analysis's own Section_Values of the
// model, unless a caller has put others in use.  Use_Section_Values puts
// values in use (null: the model's own again) and returns the ones in use
// before, for the caller to restore.
const Section_Values* Use_Section_Values(const Section_Values* values);
const Section_Values& Section_Values_In_Use();

// The value at s of a profile along a line stored as six numbers in
// Flow_Point order (the values at s = -1 and 1 and the deviations from the
// straight line between them at s = -0.6, -0.2, 0.2, 0.6): the polynomial of
// degree 5 through them.
double Eval_Line_Profile(const double* profile, double s);

// The inverse of Get_Line_Point: the parameters (s, c) of the point (y, z)
// on the line of geometry (its projection onto the centre line, and its
// offset across the thickness in units of the half thickness).  A straight
// line without length gives s = c = 0; no thickness gives c = 0; the centre
// of an arc gives s = 0.
void Locate_Line_Point(double y, double z, const Line_Geometry* geometry, double* s, double* c);

// The normal-stress coefficients at (y, z) (model axes) from the whole
// section's values: c_N for the axial force acting at the load point
// (reference + (e_y, e_z)), c_M1 and c_M2 for the moments about the moment
// axes at the angle alpha (angle reference as in the record).  The axial
// force at an eccentricity e from the centroid adds the bending of N e, which
// raises the stress of the force's sign on the load point's side:
// c_N = 1/A + e_v v/I_u + e_u u/I_v in the principal axes.  A zero divisor
// gives 0 for its term.  Returns 1, or 0 for a null out.
int Calc_Normal_Coefficients(double y, double z, int32_t load_reference, double e_y, double e_z,
                             int32_t angle_reference, double alpha, double* out);

// The shear coefficients of line at s: the unit shear flows along the moment
// axes (the stored flows along y and z, turned by alpha, plus theta with
// ANGLE_FROM_PRINCIPAL), the closed-cell torsion flow per unit torque, the
// St Venant part (per thickness: t/J with J the section's torsion constant;
// otherwise the line's open torsion constant/(J length)), and 1/t.  With
// per_thickness the first three are divided by t.  A line without a result
// gives zeros.
void Calc_Shear_Coefficients(const Model_Line* line, int32_t angle_reference, double* out, double s, double alpha,
                             int per_thickness);

// The warping coefficients of line at s (Warping_Coefficient order).  Mode
// 0: the ordinate about the pole (p_y, p_z) relative to its reference, and
// the warping shear flow; mode 1 (only when the section's warping constant
// I_omega is positive): the ordinate about the shear centre divided by
// I_omega, and the warping shear flow divided by t.  A line without a result
// gives zeros.
void Calc_Warping_Coefficients(const Model_Line* line, int32_t pole_reference, double* out, double s, double p_y,
                               double p_z, int mode);

// The model line of an id, in list order; the line found last is remembered,
// so that points on the same line find it without a search.  None when the
// id is not in the model.
Model_Line* Find_Model_Line(int32_t id);

// Sets up the record of the point (y, z) (model axes, cm) on the line of
// line_id: the given data, the point's s and c (c limited to -1..1) and
// thickness, and the coefficients of the components that flags leave in.
// With option 4 (8) and a positive given I_T (I_omega) the St Venant
// (bimoment) coefficient uses the given value.  A line that carries no area
// gets no normal stress.  Returns 1; 0 with a null record, a line id that is
// not in the model or a line without a result of the parts analysis (the
// record is then cleared) -- except that flags 7 need no line and fill the
// record with the given data only.  A point met before on a model of the
// same content takes the coefficients the section memo kept for it
// (section_memo.h), the same to the last bit, while the model's own
// whole-section values are in use; otherwise the analysis of a model that
// has the memo's values is completed first (Complete_Section_Analysis).
int Set_Stress_Point(int32_t line_id, double y, double z, int32_t flags, int32_t load_reference, double e_y,
                     double e_z, int32_t angle_reference, double alpha, int32_t pole_reference, double p_y,
                     double p_z, Stress_Point_Coefficients* record);

// The stresses of the force vector (Point_Force order) at the point:
// sigma = c_N N + c_M1 M1 + c_M2 M2 + c_B B, tau = c_V1 V1 + c_V2 V2 + c_T T
// + c_Tomega T_omega (each part left out by the record's flags), and the
// equivalent stress sqrt(sigma² + 3 tau²) (EN 1993-1-1 (6.1)).  Returns 1;
// 0 when an output, the record or the forces are null (the outputs present
// are set to 0).
int Calc_Point_Stresses(const Stress_Point_Coefficients* record, const double* forces, double* sigma, double* tau,
                        double* sigma_v);

// The smallest and largest of each output of Calc_Shear_Coefficients over
// every line of every part of the parts analysis, at m points s = -1 +
// 2 i/(m - 1) of each line (11 when fewer than 2 are asked).  A part member
// without a line counts as zeros.  Returns 1.
int Find_Shear_Coefficient_Extremes(int32_t angle_reference, int m, double* minimum, double alpha, double* maximum,
                                    int per_thickness);

// Find_Shear_Coefficient_Extremes per thickness (the stresses) and not (the
// flows) in one walk over the lines, each line's flow profiles evaluated
// once per point: the same extremes as the two calls.  Null outputs are
// left out.  Returns 1.
int Find_Shear_Stress_And_Flow_Extremes(int32_t angle_reference, int m, double alpha, double* stress_minimum,
                                        double* stress_maximum, double* flow_minimum, double* flow_maximum);
