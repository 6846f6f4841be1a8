// The limit-state search: by which load factor a force vector F (N, M_y,
// M_z, P) can be multiplied before a section mask reaches its limit state,
// and in which strain plane.  It tries the direct limit solve first, then
// the failure-surface solve, and brackets the load factor by solving
// strain planes for scaled forces last (mask_solvers.h).
//
// Not re-entrant (the solvers' context is module-level); main thread only.
#pragma once

#include "section_analysis/mask_solvers.h"

inline constexpr int SEARCH_DIRECT_ONLY = 0x2;    // flag: return after the direct solve
inline constexpr int SEARCH_SKIP_SURFACE = 0x4;   // flag: no failure-surface solve

// Reference magnitudes R of the four components and the reference point
// (the plastic centroid: the point of the resultant of uniform ultimate
// strain).  1; 0 for a null argument.
int Calc_Reference_Resultants(Section_Mask* mask, const Stress_Resultants* target, double x, double reference[4],
                              double* y_r, double* z_r);

// The limit state for the target at target utilisation m.  Flags:
// SOLVE_START_GIVEN (the result's plane starts the direct solve),
// SEARCH_DIRECT_ONLY, SEARCH_SKIP_SURFACE.  Returns 1 when a limit state
// was found: the result then holds the plane, its resultants, the residual
// norm, the load factor for the unscaled target, the utilisation, status 0
// and the iterations of all solves.  Returns 0 otherwise, with the load
// factor -1 when nothing was found.
int Solve_Mask_Limit_State(Section_Mask* mask, const Stress_Resultants* target, double x,
                           const Solver_Settings* settings, Limit_State_Result* result, int flags, double m);

// Solve_Mask_Limit_State with target utilisation 1.
int Find_Mask_Limit_State(Section_Mask* mask, const Stress_Resultants* target, double x,
                          const Solver_Settings* settings, Limit_State_Result* result, int flags);
