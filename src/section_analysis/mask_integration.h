// Integration of the stress resultants of a section mask for a plane strain
// state: N, M_y, M_z and the resultant P of the group pre-strains, and on
// request the 4×4 matrix of their derivatives with respect to the strain
// variables (the Jacobian of the strain-plane iteration).
//
// Areas are integrated over their boundary edges by Green's theorem, cut at
// the strains of the law's segment bounds: constant-stress pieces in closed
// form, the others by 3-point Gauss-Legendre (exact for polygons under
// piecewise-linear and parabolic laws).  Circles are swept in the angle
// (closed form for constant pieces, 5-point Gauss otherwise), line groups
// are walked along their members, point groups summed point by point.
//
// Units: lengths in the mask's unit, strains mm/m, stresses kN/m².  The
// resultants are in the mask's local system: N = ∫σ dA, M_y = ∫σ·z' dA,
// M_z = -∫σ·y' dA, P = ∫σ·eps_p dA.
//
// The force weights are process-wide (one instance); a mask serves one
// calculation at a time.
#pragma once

#include <cstdint>

#include "section_analysis/section_mask.h"
#include "section_analysis/stress_strain_line.h"

struct Stress_Resultants {
  double n;    // N, kN (for m and kN/m²)
  double m_y;  // M_y = ∫σ·z' dA
  double m_z;  // M_z = -∫σ·y' dA
  double p;    // P = ∫σ·eps_p dA; 0 when no group pre-strain takes part
};

// Columns of the resultants and rows of the strain variables, the strain
// being eps = eps0 + k1·y' + k2·z' - lambda·eps_p.
inline constexpr int RESULTANT_N = 0;
inline constexpr int RESULTANT_M_Y = 1;
inline constexpr int RESULTANT_M_Z = 2;
inline constexpr int RESULTANT_P = 3;
inline constexpr int VARIABLE_EPS0 = 0;
inline constexpr int VARIABLE_K1 = 1;
inline constexpr int VARIABLE_K2 = 2;
inline constexpr int VARIABLE_LAMBDA = 3;

struct Resultants_And_Derivatives {
  double value[4];          // N, M_y, M_z, P
  double derivative[4][4];  // [variable][resultant]
};

// 3-point Gauss-Legendre on [0, 1] (points 0.5 ∓ √15/10 and 0.5): exact
// for polynomials up to degree 5.
inline constexpr double MASK_GAUSS3_POINT[3] = {0.1127016653792583, 0.5, 0.8872983346207417};
inline constexpr double MASK_GAUSS3_WEIGHT[3] = {5.0 / 18.0, 4.0 / 9.0, 5.0 / 18.0};

// Flag of Integrate_Mask: add the derivative matrix.
inline constexpr int INTEGRATE_DERIVATIVES = 0x2;
inline constexpr int INTEGRATE_ALL = 255;

// Weights on the resultants; while they are in use Integrate_Mask multiplies
// the resultants by them and the derivative entry (variable r, resultant c)
// by w_c·w_pair(r), the variables pairing eps0-N, k1-M_z, k2-M_y, lambda-P.
struct Force_Weights {
  double n, m_y, m_z, p;
};

// Puts the weights in use; null takes them out of use and resets them to 1.
void Set_Force_Weights(const Force_Weights* weights);
// Copies the weights into out; returns out while they are in use, else null.
Force_Weights* Get_Force_Weights(Force_Weights* out);

// Integrates every group of the mask for the plane and adds the result to
// result (flag INTEGRATE_DERIVATIVES: the derivative matrix too), weighted
// by the force weights in use.  The mask is prepared first; its requested
// transform is the same afterwards.  x is passed on by the callers and does
// not change the result.  1 when the preparation and every group succeeded
// (a failing group does not stop the others); 0 for a null argument.
int Integrate_Mask(Section_Mask* mask, const Strain_Plane* plane, Resultants_And_Derivatives* result, double x,
                   int flags);
// Integrate_Mask without derivatives into a cleared record; out receives its
// resultants (zeros for a null mask or plane).  0 for a null argument or a
// failed group.
int Integrate_Resultants(Section_Mask* mask, const Strain_Plane* plane, double x, Stress_Resultants* out);
// Clears out and integrates with all flags.  0 for a null argument.
int Integrate_Resultants_With_Derivatives(Section_Mask* mask, const Strain_Plane* plane, double x,
                                          Resultants_And_Derivatives* out);

// The strain field of one group: in the frame of the mask's local system
// turned by angle, eps = eps0 + kappa·y''.
struct Group_Strain {
  double angle;   // frame angle from the local y' axis, rad
  double cos_angle, sin_angle;
  double eps0;    // mm/m
  double kappa;   // mm/m per length unit
  double lambda;  // the plane's factor on the group pre-strain
  int prestrain;  // 1 when the group's pre-strain takes part
  Prestrain_Plane local_prestrain;  // the group's pre-strain plane in the local system
};

// The strain field of the group for the plane: the plane, the line's own
// pre-strain plane (uniform epsV and a curvature whose direction is counted
// in the local system) and, when the group's pre-strain takes part, the
// group's pre-strain times -lambda.  The frame is turned by theta and,
// when the combined curvature has another direction (more than 1e-10 rad),
// further by that direction.  The mask must be prepared.
void Build_Group_Strain(const Section_Mask* mask, const Stress_Strain_Line* line, const Strain_Plane* plane,
                        const Mask_Group* group, Group_Strain* out);

// Coordinates of a node in the frame of a group strain.
void Frame_Coordinates(const Group_Strain& strain, const Mask_Node* node, double* y, double* z);

// Integrals of one group in its frame: of σ·{1, y, z} dA and of the tangent
// E_t·{1, y, z, y², y·z, z²} dA.
struct Moment_Sums {
  double s0, s_y, s_z;
  double t0, t_y, t_z, t_yy, t_yz, t_zz;
};

// The contributions of points, of one bounding edge of an area (Green's
// theorem: s = +factor for an edge running towards larger y'', -factor
// otherwise; an edge with equal y'' at both ends adds nothing), of a circle
// (a negative radius removes the disc) and of a line group.  The tangent
// sums only with derivatives set.  1; 0 for a null argument.
// Integrate_Group takes the edges of an area in one pass, with the law of
// a group that lies in one segment prepared once; Integrate_Area_Edge is
// the plain form of one edge, which that pass reproduces to the last bit.
int Integrate_Point_Group(const Group_Strain& strain, const Stress_Strain_Line* line, const Mask_Group* group,
                          double factor, int derivatives, Moment_Sums* sums);
int Integrate_Area_Edge(const Group_Strain& strain, const Stress_Strain_Line* line, const Mask_Edge* edge,
                        double factor, int derivatives, Moment_Sums* sums);
int Integrate_Circle(const Group_Strain& strain, const Stress_Strain_Line* line, const Mask_Group* group,
                     double factor, int derivatives, Moment_Sums* sums);
int Integrate_Line_Group(const Group_Strain& strain, const Stress_Strain_Line* line, const Mask_Group* group,
                         double factor, int derivatives, Moment_Sums* sums);

// Adds one group's contribution (its stress factor passed as factor; 0
// adds nothing) for the plane to result, in the local system, with the
// pre-strain resultant and its row and column when the group's pre-strain
// takes part.  Writes the group's strain state into the line's evaluation
// strain.  1; 0 for a group kind other than 0 to 3 or a null argument.
int Integrate_Group(const Section_Mask* mask, Stress_Strain_Line* line, const Strain_Plane* plane,
                    const Mask_Group* group, double factor, Resultants_And_Derivatives* result, int flags);

// out = a + b element by element; a null operand counts as zero.  1; 0 for
// a null out.
int Add_Resultant_Sets(const Resultants_And_Derivatives* a, const Resultants_And_Derivatives* b,
                       Resultants_And_Derivatives* out);
// Sum of two planes: the curvature vectors (kappa·cos theta, kappa·sin
// theta) added, eps0 and lambda added; theta = atan2 of the sum (0 for a
// zero vector), kappa its length.  Null operands count as zero.  1; 0 for a
// null out.
int Add_Polar_Planes(const Strain_Plane* a, const Strain_Plane* b, Strain_Plane* out);
// Add_Polar_Planes when out is not null, else 0.
int Combine_Strain_Planes(const Strain_Plane* a, const Strain_Plane* b, Strain_Plane* out);

// The zero-strain line of a plane.
struct Neutral_Axis {
  double angle;  // direction of the line: theta + π/2 (theta + 5π/2 for theta < -π/2), rad
  double y, z;   // foot point d·(cos theta, sin theta) of the perpendicular from the origin
};

// d = -eps0/kappa, ±1e10 when |eps0| > 1e10·|kappa| (-1e10 when
// eps0·kappa > 0), 0 for a plane without strain (eps0 = kappa = 0).  1; 0
// when an argument is null.
int Calc_Neutral_Axis(const Section_Mask* mask, const Strain_Plane* plane, Neutral_Axis* out);
