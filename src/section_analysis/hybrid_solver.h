// The hybrid Powell method (MINPACK's hybrj with a user Jacobian) as the
// strain-plane solvers of the nonlinear section calculation need it: the
// caller's limit bounds the number of iterations (dogleg steps), which the
// driver reports; after each dogleg step the callback may shorten the
// proposed step before the trial point is formed.  The loop is the
// program's own; the building blocks (QR factorisation, dogleg step, rank-1
// updates, norms, machine precision) are cminpack's.
//
// Settings as MINPACK's hybrj1 driver: diagonal scaling 1 (mode 2), initial
// step bound 100 × |x| (100 for x = 0), no printing.
#pragma once

// Modes of a callback call.
inline constexpr int HYBRID_RESIDUALS = 1;  // fill fvec at x
inline constexpr int HYBRID_JACOBIAN = 2;   // fill fjac (column-major, leading dimension n) at x
inline constexpr int HYBRID_STEP = 3;       // x is the current point, fvec the proposed step (may be shortened in place)
inline constexpr int HYBRID_STOP = -1;      // set by the callback to stop the solver

// The callback: context as given to the solver; fvec and fjac are to be
// filled at x for modes 1 and 2; for mode 3 fvec holds the step proposed
// from the current point x.  Setting *mode to HYBRID_STOP ends the solve.
using Hybrid_Callback = void (*)(void* context, int n, double* x, double* fvec, double* fjac, int ldfjac,
                                 int* mode);

// Information codes of Solve_Hybrid_Powell.
inline constexpr int HYBRID_STOPPED = -1;       // the callback stopped the solver
inline constexpr int HYBRID_BAD_INPUT = 0;      // n outside 1..HYBRID_MAX_VARIABLES or xtol < 0
inline constexpr int HYBRID_XTOL = 1;           // relative change of x at most xtol
inline constexpr int HYBRID_LIMIT = 2;          // the iteration limit was reached
inline constexpr int HYBRID_XTOL_TOO_SMALL = 3; // no further improvement of x possible
inline constexpr int HYBRID_SLOW_JACOBIAN = 4;  // no progress over five Jacobian evaluations
inline constexpr int HYBRID_SLOW = 5;           // no progress over ten iterations

inline constexpr int HYBRID_MAX_VARIABLES = 8;
inline constexpr int HYBRID_DEFAULT_LIMIT = 200;  // iteration limit when the caller gives less than 1

// Solves fvec(x) = 0 for n variables from the start x; x and fvec hold the
// best point found and its residuals on return (after a stop at a trial
// point, that trial point: the one the callback judged converged).  iteration_limit < 1
// counts as 200; every dogleg step is one iteration, and the solve ends
// with HYBRID_LIMIT when their count reaches the limit.  *iterations (may
// be null) receives the count.  Returns the information code (above).
int Solve_Hybrid_Powell(Hybrid_Callback callback, void* context, int n, double* x, double* fvec, double xtol,
                        int iteration_limit, int* iterations);
