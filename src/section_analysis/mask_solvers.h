// Strain-plane solvers of the nonlinear section calculation, on the hybrid
// Powell method (hybrid_solver.h):
// - Solve_Limit_Strain_Plane: the plane whose resultant is parallel to a
//   target force vector and whose strain utilisation equals a target
//   utilisation (the limit state in the direction of the target);
// - Solve_Strain_Plane_For_Forces: the plane whose resultants equal given
//   forces;
// - Solve_Limit_Surface_Point: the point (theta, d) of the failure surface
//   whose resultant is parallel to the target.
//
// Variables of the plane solvers: X = (-eps0, kappa·cos theta,
// kappa·sin theta); lambda of every plane they produce is 0 and the fourth
// resultant P takes no part in their residuals.  Moments are referred to a
// reference point (y_r, z_r): M_y' = M_y - z_r·N, M_z' = M_z + y_r·N.
//
// One module-level solver context serves the callbacks: not re-entrant,
// main thread only.  No solver writes a message.
#pragma once

#include <cstdint>

#include "section_analysis/mask_integration.h"
#include "section_analysis/mask_limit_planes.h"
#include "section_analysis/section_mask.h"

struct Solver_Settings {
  double tolerance;         // bound on the residual norm
  int32_t iteration_limit;  // of the hybrid solver (200 when below 1)
};

// Settings of a solver given none.
inline constexpr Solver_Settings DEFAULT_SOLVER_SETTINGS = {1e-4, 100};

inline constexpr int SOLVE_START_GIVEN = 0x1;  // flag: the result's plane (or point) is the start

struct Limit_State_Result {
  Strain_Plane plane;           // in: the start when asked for; out: the solution
  Stress_Resultants resultants; // of the returned plane
  double residual_norm;         // Euclidean norm of the last residuals
  int32_t iterations;           // iterations used (the search adds those of all its solves)
  double load_factor;           // factor by which the target reaches the resultants; -1: none found
  double utilisation;           // strain utilisation of the returned plane
  int32_t status;               // 0 converged
};

struct Strain_Plane_Solution {
  Strain_Plane plane;    // in: the start when asked for; out: the solution
  double residual_norm;
  int32_t iterations;
  int32_t status;        // 0 converged
};

struct Limit_Surface_Solution {
  Limit_State_Point point;       // in: the start when asked for; out: the solution
  Stress_Resultants resultants;  // of that point
  double residual_norm;
  int32_t iterations;
  double load_factor;            // (F·S)/(F·F) over N, M_y, M_z
  int32_t status;                // 0 converged
};

// The limit plane in the direction of the target with strain utilisation m.
// Flags: SOLVE_START_GIVEN.  Returns 1 when converged (status 0); 0 for an
// absent mask, target or result (status left at 1 when the result exists)
// and when not converged.
int Solve_Limit_Strain_Plane(Section_Mask* mask, const Stress_Resultants* target, const Solver_Settings* settings,
                             double x, double y_r, double z_r, Limit_State_Result* result, int flags, double m);

// The plane carrying the forces, the moments about the mask's centroid
// (area-weighted, all groups).  Flags: SOLVE_START_GIVEN.  1 when converged.
int Solve_Strain_Plane_For_Forces(Section_Mask* mask, const Stress_Resultants* forces,
                                  const Solver_Settings* settings, double x, Strain_Plane_Solution* solution,
                                  int flags);

// The failure-surface point whose resultant is parallel to the target.
// Flags: SOLVE_START_GIVEN.  1 when converged.
int Solve_Limit_Surface_Point(Section_Mask* mask, const Stress_Resultants* target, const Solver_Settings* settings,
                              double x, double y_r, double z_r, Limit_Surface_Solution* solution, int flags);

// The start of the two limit solvers: the strain-domain parameter from the
// angle between N and the moments, theta from a secant stiffness at it,
// then a walk in d towards the target's direction.  1; 0 for a null argument.
int Estimate_Limit_Surface_Point(Section_Mask* mask, const Stress_Resultants* target, double x, double y_r,
                                 double z_r, Limit_State_Point* out);
// Step 2 of the estimate: d = 16 + (30/π)·atan2(N, |M'|), but 20 above
// 2π/15, and 16 for a zero target.
double Initial_Limit_Surface_Parameter(double n, double moment_length);

// The start plane of Solve_Strain_Plane_For_Forces: the direction of the
// elastic curvature from the principal second moments (M_y alone gives
// theta = π/2, M_z > 0 alone theta = π), strain -1e-4 less the mean own
// pre-strain of the lines at the centroid.  1; 0 for a null argument.
int Estimate_Strain_Plane(Section_Mask* mask, const Stress_Resultants* forces, Strain_Plane* out);

// (F·S)/(F·F) over the first count (3 or 4) components of target F and
// resultants S; 1e10 when |F·S| >= 1e10·(F·F) (also for a zero target).
double Calc_Load_Factor(const Stress_Resultants* f, const Stress_Resultants* s, int count);

// The orthonormal pair e1, e2 perpendicular to the target's shifted (N,
// M_y', M_z') ((1, 0, 0) for a zero target), built from the two coordinate
// axes farthest from it.
void Build_Orthogonal_Basis(const Stress_Resultants* target, double y_r, double z_r, double e1[3], double e2[3]);

// The four residual scale factors of the force-plane solver for the target
// (from the mask's area, principal second moments and pre-strain integral):
// all 1 for a target of no scaled energy.
void Set_Residual_Scales(Section_Mask* mask, const Stress_Resultants* target, double scales[4]);

// The step limit of the failure-surface solver at d for the step (Δd,
// Δtheta): the divisor of Δd (0.5 for |v| < 1, 0.5·v for |v| < 4, else 2,
// with v = d for d <= 3, 33 - d for d >= 30); the step is shortened so that
// (Δd/divisor)² + (Δtheta/0.35)² <= 1.
double Limit_Surface_Step_Divisor(double d);
void Limit_Surface_Step(double d, double step[2]);
