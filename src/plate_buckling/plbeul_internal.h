// Inside of the eigenvalue tool for stiffened plates (plbeul.h): the working
// model, the one-dimensional series-integral tables, the packed matrices and
// the two eigenvalue solvers.  Used by plbeul.cpp and by the tests, which
// check K and G against independent computations; the plate-buckling methods
// use plbeul.h only.
//
// Numbering: the coefficient A_pq (p = 1..M along x, q = 1..N along y) has
// the number R = (q - 1) M + (p - 1), x fastest.  K and G are stored packed,
// the lower triangle by rows: entry (R, R') with R' <= R at R (R + 1)/2 + R'.
// The one-dimensional tables are packed over index pairs i <= j (1-based) at
// j (j - 1)/2 + i - 1.
#pragma once

#include <cstddef>

#include "plate_buckling/plbeul.h"

// Position of the packed entry (row, column) with column <= row (0-based).
inline std::size_t Plbeul_Packed_Index(std::size_t row, std::size_t column) {
  return row * (row + 1) / 2 + column;
}

// Position of the table entry of the index pair i <= j (1-based).
inline std::size_t Plbeul_Table_Index(int i, int j) {
  return static_cast<std::size_t>(j) * (j - 1) / 2 + i - 1;
}

// One stiffener line of the working model (kN, m).
struct Plbeul_Model_Stiffener {
  double zeta = 0.0;               // position x_s/a (transverse) or y_s/b (longitudinal)
  double bending = 0.0;            // E (A e^2 + I) / b^4 (transverse) or / a^4 (longitudinal), kN/m^2
  double torsion = 0.0;            // G I_T / (a^2 b^2), kN/m^2
  double line_spring = 0.0;        // kN/m^2
  double rotational_spring = 0.0;  // rotational spring / a^2 (transverse) or / b^2 (longitudinal)
  double mass = 0.0;               // A x density x 1e-4
  double effective_width = 0.0;    // A / t, m; 0 for t = 0
  double stress_factor = 1.0;      // share of the plate's normal stress at the line
  double* sine = nullptr;          // S_s: sin(i pi zeta) sin(j pi zeta), packed over the stiffener's own index
  double* cosine = nullptr;        // C_s: cos(i pi zeta) cos(j pi zeta)
};

// The working model: one process-wide instance, rebuilt by every solve from
// its plate and control; its storage only grows.
struct Plbeul_Model {
  double a = 0.0, b = 0.0;                  // m; 0 when at most 1e-15
  double inverse_a = 0.0, inverse_b = 0.0;  // 1/m; 0 with a or b
  double t = 0.0;                           // m
  double bending_x = 0.0;                   // D_x / a^4
  double poisson = 0.0;                     // c_nu / (a^2 b^2)
  double bending_y = 0.0;                   // D_y / b^4
  double torsion = 0.0;                     // G t^3 / (3 a^2 b^2)
  double foundation = 0.0;                  // kN/m^3
  double mass = 0.0;                        // t x density
  double sigma_x_factor = 1.0, sigma_y_factor = 1.0, tau_factor = 1.0;
  int transverse_count = 0;                 // items 0..transverse_count-1 are transverse stiffeners
  int stiffener_count = 0;                  // all items, transverse first
  Plbeul_Model_Stiffener* stiffeners = nullptr;
  int stiffener_capacity = 0;
  int M = 0, N = 0;                         // terms_x, terms_y
  std::size_t n = 0;                        // M N
  double* K = nullptr;                      // packed stiffness matrix, n (n + 1)/2 doubles
  double* work = nullptr;                   // K followed by the item tables
  std::size_t work_capacity = 0;            // doubles in work
};

// The one-dimensional tables (process-wide, grown on demand).
enum class Plbeul_Table { ones, sine, weighted_sine, weighted_cosine, first_derivative, second_derivative };

// One separable term: factor x T1(p', p) T2(p', p) T3(q', q) T4(q', q)
// [x the Poisson function pi^4 ((p q')^2 + (p' q)^2)].  T1, T2 run over the
// x indices, T3, T4 over the y indices.
struct Plbeul_Term {
  double factor = 1.0;
  const double* t1 = nullptr;
  const double* t2 = nullptr;
  const double* t3 = nullptr;
  const double* t4 = nullptr;
  bool poisson = false;
};

// The process-wide working model and the current geometric matrix (null
// before the first solve); for tests.
Plbeul_Model& Plbeul_Working_Model();
const double* Plbeul_Geometric_Matrix();
std::size_t Plbeul_Geometric_Capacity();
// A one-dimensional table (null before it was grown) and its rows.
const double* Plbeul_Table_Data(Plbeul_Table table);
int Plbeul_Table_Rows();
// The solver that ran last (PLBEUL_SOLVER_JACOBI or _BISECTION, 0 none).
int Plbeul_Last_Solver();

// Grows every one-dimensional table to max(terms_x, terms_y) rows; rows
// already there stay.  1 when every table has enough rows; 0 for a null
// control or a series out of range (terms below 1, M N above the ceiling).
int Grow_Plbeul_Integral_Tables(const Plbeul_Control* control);

// Fills the model from plate and control, grows its work storage for K and
// the stiffener tables, clears K and evaluates the stiffener tables.  0 for
// a null argument, terms below 1 or above the ceiling, or when storage cannot
// be grown (the model then keeps its former storage and sizes); else 1.
int Build_Plbeul_Model(Plbeul_Model* model, const Plbeul_Plate* plate, const Plbeul_Control* control);

// Adds coefficient x term into the packed matrix of order M N: for every y
// pair (q' <= q) with e = x factor T3 T4 above 1e-15 in magnitude, every
// packed entry (R(p, q), R(p', q')) gets e T1 T2 [x Poisson function].
// Nothing for |x factor| <= 1e-15.  Returns 1, or 0 when a table is missing.
int Accumulate_Packed_Terms(const Plbeul_Term& term, int M, int N, double x, double* matrix);

// Clears and assembles K of the model (plate bending, Poisson coupling,
// torsion, foundation, and bending, torsion, springs of every stiffener).
// 1 when every term could be added.
int Assemble_Plbeul_Stiffness(Plbeul_Model* model);

// Generalized Jacobi method for A x = lambda B x, A and B full symmetric
// n x n (row-major, overwritten), eigenvalues only, from the largest down.
// Converged when every row's bound (U + V S)/(X - V) (divided by S when
// S > 1; X = |B_ii|, V, U the off-diagonal sums of |B|, |A| in the row,
// S = |lambda_i|) is at most tolerance.  Returns 0 converged, 1 not converged
// within max_sweeps, 2 sweeps exhausted while a row of B is not diagonally
// dominant, 3 a matrix not positive definite.  achieved: largest bound.
int Run_Generalized_Jacobi(double* A, double* B, double* eigenvalues, int n, int max_sweeps, double tolerance,
                           double* achieved);

// Copies the packed K of order n into factor and factorizes it K = L L^T
// (packed lower triangle).  zero_pivots counts diagonal entries lost to
// rounding (|K_ii 1e-16| >= |c|, set to 0).  code: 0 ok, 1 n < 1, 2 not
// positive definite, 3 packed_size below n (n + 1)/2.  Returns code == 0.
int Factor_Packed_Cholesky(const double* K, int n, std::size_t packed_size, double* factor, int* zero_pivots,
                           int* code);

// Solve G x = mu K x for the load case and component by the generalized
// Jacobi method or by Cholesky reduction, Householder tridiagonalisation and
// Sturm bisection; store the factors in result (1) or record the code (0).
int Solve_Eigen_By_Jacobi(const Plbeul_Model& model, const double* G, const Plbeul_Control& control, int load_case,
                          int component, Plbeul_Result* result);
int Solve_Eigen_By_Bisection(const Plbeul_Model& model, const double* G, const Plbeul_Control& control,
                             int load_case, int component, Plbeul_Result* result);
