// Section sums of the thin-walled analysis: second moments about the model
// origin and the centroid, principal axes, elastic moduli and Wagner
// coefficients; warping ordinates and warping constant of the thin-line
// analysis; equal-area axes and plastic moduli; and three services that the
// parts analysis shares: the regularisation of a second-moment tensor, the
// solver of the closed-cell equations, and the integrals of one line.
//
// All work on the one model (Current_Section_Model) and write into its
// Section_Results.  Lengths in cm, areas cm², second moments cm⁴, warping
// constants cm⁶.  Nothing here fails or writes to standard output:
// degenerate input gives zeros.
#pragma once

#include "section_analysis/section_model.h"

// Relative size below which a product moment counts as zero against
// |I_y| + |I_z|, so that the principal axes are y and z themselves.
inline constexpr double PRINCIPAL_PRODUCT_TOLERANCE = 1e-6;
// A principal second moment below this (cm⁴) marks a section without
// bending stiffness about one axis (SECTION_STATUS_PRINCIPAL_ZERO).
inline constexpr double PRINCIPAL_MOMENT_MINIMUM = 1e-4;
// Fibre distances and second moments of at most this (cm, cm⁴) give
// moduli and Wagner coefficients of 0.
inline constexpr double SECTION_SMALL_VALUE = 0.001;
// A principal value below this fraction of the other is replaced by it
// (Regularize_Second_Moments).
inline constexpr double REGULARIZE_RATIO = 1e-6;

// The principal axes of centroidal second moments I_y = ∫z'² dA,
// I_z = ∫y'² dA, I_yz = ∫y'z' dA: theta in [-pi/4, pi/4] from y to the axis
// u, which is always the principal axis nearer to y; I_u = ∫v² dA may be the
// smaller value.  |I_yz| <= 1e-6 (|I_y| + |I_z|) gives theta = 0, I_u = I_y,
// I_v = I_z exactly.
struct Principal_Axes {
  double theta = 0.0;  // rad
  double i_u = 0.0;    // cm⁴
  double i_v = 0.0;    // cm⁴
};
Principal_Axes Find_Principal_Axes(double i_y, double i_z, double i_yz);

// The second moments of a section given by its area, centroid and
// principal values: about axes parallel to y and z through the centroid
// (centroidal: I_y, I_z, I_yz, turned from the principal axes by theta) and
// about the model origin (origin: the same moved by Steiner's rule).  With
// theta, y_s and z_s all 0 they are I_u, I_v and 0 themselves.
void Axis_Moments_Of_Principal(double area, double y_s, double z_s, double theta, double i_u, double i_v,
                               double* centroidal, double* origin);

// Second moments about the origin and the centroid (slots 5-7, 9-11),
// principal axes (12-15), elastic moduli (16-19) and Wagner coefficients
// (20, 21); the nodes' principal coordinates u, v; the thin-line centroidal
// values of the model (thin_i_y, thin_i_z, thin_i_yz).  Needs the line
// lengths and areas, the model centroid (centroid_y, centroid_z) and the
// centroid y_s, z_s in Section_Results.  With exact strips (option 1 or the
// exact-strip switch) the plates' own inertia across their thickness is
// included and the extreme fibres include the plate corners; with option 2
// the given A, y_s, z_s, theta, I_u, I_v and moduli are kept and the axis
// values derived from them.  A principal moment below 1e-4 in magnitude sets
// SECTION_STATUS_PRINCIPAL_ZERO; the sums go on.
void Calc_Second_Moments();

// Twelve times ∫z² dA, ∫y² dA and ∫yz dA about the origin of the rectangle
// of width t centred on the segment (y_a, z_a)-(y_b, z_b).  A segment of
// zero length gives three zeros.
void Strip_Second_Moments(double y_a, double y_b, double z_a, double z_b, double t, double* i_y12,
                          double* i_z12, double* i_yz12);

// Principal values I_1,2 of (I_y, I_z, I_yz).  Returns 1 and leaves the
// three unchanged when neither is below 1e-6 of the other in magnitude;
// otherwise replaces the small one by 1e-6 times the other's magnitude
// (negative only when it was negative), rebuilds I_y, I_z, I_yz from the
// principal values in the same directions and returns 0.  *d becomes
// 1/(I_1 I_2) of the (possibly replaced) values when that product is
// positive, else the product itself.
int Regularize_Second_Moments(double* i_y, double* i_z, double* i_yz, double* d);

// Solves K x = b for the symmetric n x n cell matrix (by rows, changed in
// place) by Gaussian elimination without pivoting; the solutions replace b1
// and, with mode 3, also b2 and b3 (only b1 is touched otherwise; b2 and b3
// may then be null).  A row whose diagonal is zero drops out of the system
// and its solution is 0.  n <= 0 does nothing.
void Solve_Cell_System(double* matrix, double* b1, double* b2, double* b3, int n, int mode);

// Warping of the thin-line analysis: the ordinates omega_a, omega_b and the
// torsion flow q_t of every line, and slots 24-29 and 36-39 of
// Section_Results (i_p², r_omega, S_omega_z, S_omega_y, I_omega,S, I_omega,
// omega extremes, extremes of q_T).  Needs the model centroid, the shear
// centre and I_T in Section_Results, the closed cells (Find_Closed_Cells)
// with their circulations per unit rate of twist, and the nodes' principal
// coordinates of Calc_Second_Moments.  With option 8 a positive I_omega
// given in Section_Results is kept and the ordinates scaled to it;
// i_omega_computed (may be null) receives the warping constant about the
// shear centre as computed, before a given value replaces it.
void Calc_Section_Warping(double* i_omega_computed = nullptr);

// The lines y = y_pl and z = z_pl that halve the area (slots 30, 31) and the
// plastic moduli W_pl,y = ∫|z - z_pl| dA and W_pl,z = ∫|y - y_pl| dA (slots
// 34, 35), every line a thin line for the moduli.  area is the total area
// (scale of the tolerance), (y_0, z_0) the first guesses.  The search ends
// when the area difference is below 1e-4 area, the bracket is narrower than
// 0.001 cm, or after 50 trials.
void Calc_Plastic_Axes(double area, double y_0, double z_0);

// Area, first moments ∫y dA, ∫z dA and second moments ∫y² dA, ∫z² dA,
// ∫yz dA about the model origin of the piece of line from its start to the
// parameter s (-1 the start, 1 the whole line), exact for a straight or arc
// strip whose thickness varies linearly; the thickness direction's own
// inertia is not included.  The second-moment outputs may be null.  No line
// gives zeros.
void Calc_Line_Integrals(const Model_Line* line, double s, double* a, double* s_y, double* s_z,
                         double* i_yy = nullptr, double* i_zz = nullptr, double* i_yz = nullptr);
