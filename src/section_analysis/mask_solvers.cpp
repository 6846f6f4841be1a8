/*
 * Finds strain planes and failure-surface points by giving small systems of equations to a hybrid
 * Powell solver, whose callbacks read their data from one module-level context. Each solver opens
 * a Context_Scope, calls Set_Context and then sets the reference point, before the first callback
 * builds the basis from target and reference. The two limit solvers match only the direction of
 * the resultant, and the load factor follows afterwards by projection. The force solver matches
 * the scaled components themselves. Unless the caller gives a start, the estimate functions supply
 * one.
 */
#include "section_analysis/mask_solvers.h"

#include <cmath>
#include <numbers>

#include "section_analysis/hybrid_solver.h"
#include "section_analysis/stress_strain_line.h"

namespace {

using std::numbers::pi;

// The solver context: set up by each solver call, read by the callbacks
// (the hybrid solver hands them only the variables).
struct Solver_Context {
  Section_Mask* mask = nullptr;
  double x = 1.0;                     // integration factor, handed through
  Stress_Resultants target{};         // private copy
  bool has_target = false;
  double y_r = 0.0, z_r = 0.0;        // reference point of the moments
  // Compared with sums of squared residuals, which saves the root.
  double tol2 = 1e-8;                 // squared convergence bound
  double target_utilisation = 1.0;
  double scale[4] = {1.0, 1.0, 1.0, 1.0};  // residual scales s_N, s_My, s_Mz, s_4
  // Valid only while basis_built is true, as they depend on both the target and the reference
  // point.
  double e1[3] = {}, e2[3] = {};      // basis perpendicular to the target
  bool basis_built = false;
};
Solver_Context context;

// (N, M_y', M_z') of a resultant about the reference point.
void Shifted(const double n, const double m_y, const double m_z, double y_r, double z_r, double out[3]) {
  out[0] = n;
  // With n = -100, m_y = 5 and z_r = 0.1 the shifted moment is 5 + 10 = 15.
  out[1] = m_y - z_r * n;
  out[2] = m_z + y_r * n;
}

double Dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Curvature components replace theta and kappa as unknowns because theta is undefined at zero
// curvature. The variables (0.5, 0, 2) give eps0 = -0.5, kappa = 2 and theta = π/2; lambda takes
// no part and becomes 0.
Strain_Plane Plane_From_Variables(const double* x) {
  const double k2 = x[1] * x[1] + x[2] * x[2];
  return Strain_Plane{k2 > 0.0 ? std::atan2(x[2], x[1]) : 0.0, -x[0], std::sqrt(k2), 0.0};
}

void Variables_From_Plane(const Strain_Plane& plane, double* x) {
  x[0] = -plane.eps0;
  x[1] = plane.kappa * std::cos(plane.theta);
  x[2] = plane.kappa * std::sin(plane.theta);
}

double Norm_Of(int n, const double* v) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += v[i] * v[i];
  return std::sqrt(sum);
}

// The strain utilisation of the plane; false when it cannot be computed.
bool Utilisation_Of(const Strain_Plane& plane, double* u) {
  double out[3];
  if (!Calc_Strain_Utilisation(context.mask, &plane, out)) return false;
  *u = out[2];
  return true;
}

// The unit vector of the shifted resultant; zero_sign decides for a zero one.
double Direction_Of(const Stress_Resultants& s, double zero_sign, double out[3]) {
  Shifted(s.n, s.m_y, s.m_z, context.y_r, context.z_r, out);
  const double length = std::sqrt(Dot3(out, out));
  // A zero resultant gets a purely axial direction so that the residuals stay defined. The
  // returned length 0 tells the caller that there is nothing to differentiate.
  if (length == 0.0) {
    out[0] = zero_sign;
    out[1] = out[2] = 0.0;
    return 0.0;
  }
  for (int i = 0; i < 3; ++i) out[i] /= length;
  return length;
}

// The derivative of the shifted resultant (N, M_y', M_z') by the variable
// X_j: the integration's rows eps0, k1, k2, the first with reversed sign
// since X0 = -eps0.
void Shifted_Derivative(const Resultants_And_Derivatives& all, int j, double out[3]) {
  const double sign = j == 0 ? -1.0 : 1.0;
  const double* row = all.derivative[j];
  // The shift is linear in the resultants, so the same formula holds for their derivatives.
  Shifted(sign * row[RESULTANT_N], sign * row[RESULTANT_M_Y], sign * row[RESULTANT_M_Z], context.y_r, context.z_r, out);
}

void Ensure_Basis() {
  // Built on first use, since Set_Context runs before the solver has stored its reference point.
  if (context.basis_built) return;
  Build_Orthogonal_Basis(&context.target, context.y_r, context.z_r, context.e1, context.e2);
  context.basis_built = true;
}

// Three equations: the resultant's unit direction has no part along e1 or e2, and the utilisation
// equals the target one. The first two also hold for a resultant pointing exactly against the
// target, so callers have to look at the sign of the load factor.
void Limit_Plane_Residual(void*, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  if (*mode == HYBRID_STEP) return;
  Ensure_Basis();
  const Strain_Plane plane = Plane_From_Variables(x);
  const double m = context.target_utilisation;
  double u = 0.0;
  const double r3 = Utilisation_Of(plane, &u) ? m - u : 0.0;
  if (*mode == HYBRID_RESIDUALS) {
    Stress_Resultants s;
    Integrate_Resultants(context.mask, &plane, context.x, &s);
    double d[3];
    Direction_Of(s, plane.eps0 < 0.0 ? -1.0 : 1.0, d);
    fvec[0] = Dot3(context.e1, d);
    fvec[1] = Dot3(context.e2, d);
    fvec[2] = r3;
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2] <= context.tol2) *mode = HYBRID_STOP;
    return;
  }
  // The matrix is stored by columns, row i of variable j at i + j * ldfjac. Clearing it first
  // means that a derivative that cannot be computed reads as zero.
  for (int k = 0; k < n * ldfjac; ++k) fjac[k] = 0.0;
  Resultants_And_Derivatives all;
  if (!Integrate_Resultants_With_Derivatives(context.mask, &plane, context.x, &all)) return;
  const Stress_Resultants s{all.value[RESULTANT_N], all.value[RESULTANT_M_Y], all.value[RESULTANT_M_Z], 0.0};
  double d[3];
  const double length = Direction_Of(s, plane.eps0 < 0.0 ? -1.0 : 1.0, d);
  const double r[2] = {Dot3(context.e1, d), Dot3(context.e2, d)};
  const double* e[2] = {context.e1, context.e2};
  for (int j = 0; j < 3; ++j) {
    double dj[3];
    Shifted_Derivative(all, j, dj);
    // A plane without stress has no direction to follow: rows 1 and 2 stay 0.
    if (length > 0.0) {
      // Derivative of a unit vector: the change of s along e[i], less the share that only
      // lengthens s, divided by the length of s.
      for (int i = 0; i < 2; ++i) fjac[i + j * ldfjac] = (Dot3(e[i], dj) - r[i] * Dot3(d, dj)) / length;
    }
    // Row 3 by central differences of the utilisation.
    double lower[3] = {x[0], x[1], x[2]}, upper[3] = {x[0], x[1], x[2]};
    lower[j] -= 0.001;
    upper[j] += 0.001;
    double u_lower = 0.0, u_upper = 0.0;
    if (Utilisation_Of(Plane_From_Variables(lower), &u_lower) && Utilisation_Of(Plane_From_Variables(upper), &u_upper)) {
      // The two planes lie 0.002 apart, hence the factor 500. Lower minus upper gives the sign of
      // m - u: utilisations 0.799 and 0.801 give -1.
      fjac[2 + j * ldfjac] = (u_lower - u_upper) * 500.0;
    }
  }
}

// The unknown plane has to carry the target forces themselves, so size counts here as well as
// direction. The scales make axial force and moments comparable within one sum of squares.
void Force_Plane_Residual(void*, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  if (*mode == HYBRID_STEP) return;
  const Strain_Plane plane = Plane_From_Variables(x);
  const double* w = context.scale;
  double target[3];
  Shifted(context.target.n, context.target.m_y, context.target.m_z, context.y_r, context.z_r, target);
  if (*mode == HYBRID_RESIDUALS) {
    Stress_Resultants s;
    double sum = 0.0;
    if (Integrate_Resultants(context.mask, &plane, context.x, &s)) {
      double shifted[3];
      Shifted(s.n, s.m_y, s.m_z, context.y_r, context.z_r, shifted);
      for (int i = 0; i < 3; ++i) {
        fvec[i] = w[i] * shifted[i] - w[i] * target[i];
        sum += fvec[i] * fvec[i];
      }
    } else {
      for (int i = 0; i < 3; ++i) fvec[i] = 0.0;
      // Keeps the zero residuals of a failed integration from setting the stop mode.
      sum = context.tol2 + 1.0;
    }
    if (sum <= context.tol2) *mode = HYBRID_STOP;
    return;
  }
  for (int k = 0; k < n * ldfjac; ++k) fjac[k] = 0.0;
  Resultants_And_Derivatives all;
  if (!Integrate_Resultants_With_Derivatives(context.mask, &plane, context.x, &all)) return;
  for (int j = 0; j < 3; ++j) {
    double dj[3];
    Shifted_Derivative(all, j, dj);
    // The target is constant and drops out, which leaves the scaled derivatives of the resultant.
    for (int i = 0; i < 3; ++i) fjac[i + j * ldfjac] = w[i] * dj[i];
  }
}

// Residuals (e1·s, e2·s) of the failure-surface point X = (d, theta); false
// when the integration fails.
bool Surface_Residuals(const double* x, double r[2]) {
  // The solver's variables are ordered (d, theta), the struct's members (theta, d).
  const Limit_State_Point point{x[1], x[0]};
  Stress_Resultants s;
  if (!Integrate_Limit_State(context.mask, &point, context.x, &s)) return false;
  double d[3];
  // A zero resultant counts as tension from d = 16 upwards and as compression below.
  Direction_Of(s, x[0] >= 16.0 ? 1.0 : -1.0, d);
  r[0] = Dot3(context.e1, d);
  r[1] = Dot3(context.e2, d);
  return true;
}

void Limit_Surface_Residual(void*, int, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  Ensure_Basis();
  if (*mode == HYBRID_STEP) {
    // This callback is the only one that alters the proposed step; the two plane callbacks return
    // at once in this mode.
    Limit_Surface_Step(x[0], fvec);  // at the current d
    return;
  }
  if (*mode == HYBRID_RESIDUALS) {
    double r[2];
    if (!Surface_Residuals(x, r)) {
      fvec[0] = fvec[1] = 0.0;
      return;
    }
    fvec[0] = r[0];
    fvec[1] = r[1];
    if (r[0] * r[0] + r[1] * r[1] <= context.tol2) *mode = HYBRID_STOP;
    return;
  }
  for (int k = 0; k < 2 * ldfjac; ++k) fjac[k] = 0.0;
  double r[2], back[2], up[2], down[2];
  // The parameter d is differenced backwards over 0.001, hence the factor 1000 below. At d = 33 a
  // step upwards would be clamped to the same plane and show no change.
  const double at_back[2] = {x[0] - 0.001, x[1]};
  const double at_up[2] = {x[0], x[1] + 0.001};
  const double at_down[2] = {x[0], x[1] - 0.001};
  if (Surface_Residuals(x, r) && Surface_Residuals(at_back, back)) {
    for (int i = 0; i < 2; ++i) fjac[i] = (r[i] - back[i]) * 1000.0;
  }
  if (Surface_Residuals(at_up, up) && Surface_Residuals(at_down, down)) {
    for (int i = 0; i < 2; ++i) fjac[i + ldfjac] = (up[i] - down[i]) * 500.0;
  }
}

// Saves the context's reference point, target utilisation and basis state
// and clears its mask and target when a solve ends.
class Context_Scope {
 public:
  // Has to be constructed before the solver changes the context, because the target utilisation
  // read here is put back at the end.
  Context_Scope() : y_r_(context.y_r), z_r_(context.z_r), m_(context.target_utilisation) {}
  ~Context_Scope() {
    // The context must not keep a pointer to the caller's mask after the solve.
    context.mask = nullptr;
    context.has_target = false;
    context.target = Stress_Resultants{};
    context.target_utilisation = m_;
    context.basis_built = false;
  }
  // Kept apart from the destructor: the force solver calls it, while the two limit solvers leave
  // their reference point in the context.
  void Restore_Reference() const {
    context.y_r = y_r_;
    context.z_r = z_r_;
  }
  Context_Scope(const Context_Scope&) = delete;
  Context_Scope& operator=(const Context_Scope&) = delete;

 private:
  double y_r_, z_r_, m_;
};

// Reads target without a check, so callers test it for null first. It leaves the reference point
// and the target utilisation alone; those are for the solver to set.
void Set_Context(Section_Mask* mask, const Stress_Resultants* target, double x, const Solver_Settings* settings) {
  const Solver_Settings& s = settings ? *settings : DEFAULT_SOLVER_SETTINGS;
  context.mask = mask;
  context.x = x;
  context.target = *target;
  context.has_target = true;
  context.tol2 = s.tolerance * s.tolerance;
  context.basis_built = false;
  // Back to neutral, so the force solver has to set its own scales after this call.
  for (double& w : context.scale) w = 1.0;
}

double Theta_In_Full_Turn(double theta) {
  // fmod keeps the sign of its argument, so a negative angle needs one more turn: -π/2 becomes
  // 3π/2.
  theta = std::fmod(theta, 2.0 * pi);
  return theta < 0.0 ? theta + 2.0 * pi : theta;
}

// One solve of a plane solver from *plane with the callback: the plane
// found (theta in [0, 2π)), the norm of the last residuals and the
// iterations.  Returns the status (0: the callback stopped on convergence).
int Solve_Plane(Hybrid_Callback callback, const Solver_Settings* settings, Strain_Plane* plane,
                double* residual_norm, int* iterations) {
  const Solver_Settings& s = settings ? *settings : DEFAULT_SOLVER_SETTINGS;
  double variables[3], residuals[3] = {};
  Variables_From_Plane(*plane, variables);
  // The solver's own tolerance is a thousandth of the callback's, so that the residual test in the
  // callback can end the solve first.
  const int code =
      Solve_Hybrid_Powell(callback, nullptr, 3, variables, residuals, 0.001 * s.tolerance, s.iteration_limit, iterations);
  *plane = Plane_From_Variables(variables);
  plane->theta = Theta_In_Full_Turn(plane->theta);
  *residual_norm = Norm_Of(3, residuals);
  // A stop by the callback arrives as -1 and becomes 0. Other ways of ending, such as the
  // iteration limit, give a status the callers count as failure.
  return code + 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Basis, scales and estimates

double Calc_Load_Factor(const Stress_Resultants* f, const Stress_Resultants* s, int count) {
  // The factor l that brings l * f closest to s in the least-squares sense, f·s / f·f. For f =
  // (-100, 50) and s = (-200, 100) it is 25000 / 12500 = 2. A negative value means that s points
  // away from f.
  const double a[4] = {f->n, f->m_y, f->m_z, f->p};
  const double b[4] = {s->n, s->m_y, s->m_z, s->p};
  double fs = 0.0, ff = 0.0;
  for (int i = 0; i < count && i < 4; ++i) {
    fs += a[i] * b[i];
    ff += a[i] * a[i];
  }
  // A zero f also ends here, since 0 >= 0 holds, and gives 1e10 instead of a division by zero.
  return std::fabs(fs) >= 1e10 * ff ? 1e10 : fs / ff;
}

void Build_Orthogonal_Basis(const Stress_Resultants* target, double y_r, double z_r, double e1[3], double e2[3]) {
  // The axial direction stands in when the target is null or zero about the reference point.
  double f[3] = {1.0, 0.0, 0.0};
  if (target) {
    double shifted[3];
    Shifted(target->n, target->m_y, target->m_z, y_r, z_r, shifted);
    const double length = std::sqrt(Dot3(shifted, shifted));
    if (length > 0.0) {
      for (int i = 0; i < 3; ++i) f[i] = shifted[i] / length;
    }
  }
  // The coordinate axis closest to f is left out, because its remainder perpendicular to f could
  // vanish. For f = (1, 0, 0) the first axis goes, leaving e1 = (0, 1, 0) and e2 = (0, 0, 1).
  int left_out = 2;
  for (int k = 1; k >= 0; --k) {
    if (std::fabs(1.0 - f[k] * f[k]) < std::fabs(1.0 - f[left_out] * f[left_out])) left_out = k;
  }
  double* e[2] = {e1, e2};
  int m = 0;
  for (int k = 0; k < 3; ++k) {
    if (k == left_out) continue;
    double u[3] = {0.0, 0.0, 0.0};
    u[k] = 1.0;
    const double along = Dot3(u, f);
    for (int i = 0; i < 3; ++i) e[m][i] = u[i] - along * f[i];
    ++m;
  }
  // Cannot be zero: the axis used has at most half of f's squared length, so at least half of its
  // own remains.
  const double first = std::sqrt(Dot3(e1, e1));
  for (int i = 0; i < 3; ++i) e1[i] /= first;
  const double along = Dot3(e2, e1);
  // Removing the part along e1 keeps e2 perpendicular to f, as both vectors already are.
  for (int i = 0; i < 3; ++i) e2[i] -= along * e1[i];
  const double second = std::sqrt(Dot3(e2, e2));
  for (int i = 0; i < 3; ++i) e2[i] /= second;
}

void Set_Residual_Scales(Section_Mask* mask, const Stress_Resultants* target, double scales[4]) {
  // Set first so that the early returns below leave usable scales.
  for (int i = 0; i < 4; ++i) scales[i] = 1.0;
  Mask_Section_Values values;
  if (!mask || !target || !Calc_Mask_Section_Values(mask, 0xfffffff, 3, &values)) return;
  // Axial force is weighted by 1/area and moments by the inverse second moment, so that both enter
  // one sum; a value that is not positive gives the weight 1.
  const double w_n = values.area > 0.0 ? 1.0 / values.area : 1.0;
  const double i = std::sqrt(values.i_1 * values.i_1 + values.i_2 * values.i_2);
  const double w_m = i > 0.0 ? 1.0 / i : 1.0;
  const double w_4 = values.prestrain > 0.0 ? 1.0 / values.prestrain : 1.0;
  // Moments about the centroid, the reference point that the force solver also uses.
  const double m_y = target->m_y - values.z_s * target->n;
  const double m_z = target->m_z + values.y_s * target->n;
  const double v = w_n * target->n * target->n + w_m * (m_y * m_y + m_z * m_z) + w_4 * target->p * target->p;
  if (!(v > 0.0)) return;
  // Dividing by v gives the scaled target, P included, the length 1, so the solver's tolerance
  // acts relative to the size of the forces.
  scales[0] = std::sqrt(w_n / v);
  scales[1] = scales[2] = std::sqrt(w_m / v);
  scales[3] = std::sqrt(w_4 / v);
}

double Initial_Limit_Surface_Parameter(double n, double moment_length) {
  if (n == 0.0 && moment_length == 0.0) return 16.0;
  const double phi = std::atan2(n, moment_length);
  // The two branches meet: 0.418879 * 9.549297 = 4, so d reaches 20 just where the constant takes
  // over. Pure compression, phi = -π/2, gives 16 - 15 = 1, and pure bending gives 16.
  return phi > 0.41887902047863906 ? 20.0 : 16.0 + 9.549296585513721 * phi;
}

int Estimate_Limit_Surface_Point(Section_Mask* mask, const Stress_Resultants* target, double x, double y_r,
                                 double z_r, Limit_State_Point* out) {
  if (!mask || !target || !out) return 0;
  const double saved_y = context.y_r, saved_z = context.z_r;
  context.y_r = y_r;
  context.z_r = z_r;
  double shifted[3];
  Shifted(target->n, target->m_y, target->m_z, y_r, z_r, shifted);
  const double m_y = shifted[1], m_z = shifted[2];
  const double moment2 = m_y * m_y + m_z * m_z;
  const double d0 = Initial_Limit_Surface_Parameter(target->n, std::sqrt(moment2));
  double theta = 0.0;
  if (!(target->n == 0.0 && moment2 == 0.0)) {
    // Secant stiffness of the moments at d0 about the two axes.
    auto column = [&](double angle, double trig, double& a1, double& a2, double unit_1, double unit_2) {
      // The unit column stays in place when the point cannot be integrated or has no curvature to
      // divide by.
      a1 = unit_1;
      a2 = unit_2;
      const Limit_State_Point point{angle, d0};
      Stress_Resultants s;
      Strain_Plane plane;
      if (!Integrate_Limit_State(mask, &point, x, &s) || !Limit_State_To_Strain_Plane(mask, &point, &plane)) return;
      // The signed curvature component along the axis, negative for the angle π.
      const double divisor = trig * plane.kappa;
      if (plane.kappa == 0.0 || divisor == 0.0) return;
      double p[3];
      Shifted(s.n, s.m_y, s.m_z, y_r, z_r, p);
      a1 = p[1] / divisor;
      a2 = p[2] / divisor;
    };
    double a11, a21, a12, a22;
    // The sign of each moment picks the side of bending, so the stiffness is taken on the side
    // that the target loads.
    const double theta1 = m_z >= 0.0 ? pi : 0.0;
    column(theta1, std::cos(theta1), a11, a21, 1.0, 0.0);
    const double theta2 = m_y < 0.0 ? -pi / 2 : pi / 2;
    column(theta2, std::sin(theta2), a12, a22, 0.0, 1.0);
    const double det = a11 * a22 - a21 * a12;
    if (det == 0.0) {
      theta = moment2 != 0.0 ? std::atan2(m_z, m_y) + pi / 2 : 0.0;
    } else {
      // Cramer's rule for the curvature components that produce the target moments with this
      // stiffness; their direction is the estimated theta.
      const double k_y = (a22 * m_y - a12 * m_z) / det;
      const double k_z = (a11 * m_z - a21 * m_y) / det;
      theta = k_y == 0.0 && k_z == 0.0 ? 0.0 : std::atan2(k_z, k_y);
    }
  }
  // Walk in d towards the target's direction.
  const double f[3] = {target->n, target->m_y, target->m_z};
  const double f_length = std::sqrt(Dot3(f, f));
  // Cosine between the target and the resultant at d. A failed integration gives -2, below any
  // real cosine, so the walk does not move there.
  auto cosine = [&](double d) {
    const Limit_State_Point point{theta, d};
    Stress_Resultants s;
    if (!Integrate_Limit_State(mask, &point, x, &s)) return -2.0;
    const double v[3] = {s.n, s.m_y, s.m_z};
    const double v_length = std::sqrt(Dot3(v, v));
    return f_length > 0.0 && v_length > 0.0 ? Dot3(f, v) / (f_length * v_length) : 0.0;
  };
  auto inside = [](double d) { return d >= 0.0 && d <= 33.0; };
  double d = d0;
  const double c0 = cosine(d0);
  // The walk runs only if the directions differ by more than 60 degrees. It first compares one
  // half step to either side; a neighbour outside 0 to 33 gets -3 and loses even to a failed one.
  if (c0 < 0.5) {
    const double a = target->n > 0.0 ? 0.5 : -0.5;
    const double c_first = inside(d0 + a) ? cosine(d0 + a) : -3.0;
    const double c_second = inside(d0 - a) ? cosine(d0 - a) : -3.0;
    const double step = c_first >= c_second ? a : -a;
    if (std::fmax(c_first, c_second) > c0) {
      double c = c0;
      while (inside(d + step)) {
        const double next = cosine(d + step);
        // Stops at the first step that brings no gain, so it finds the nearest peak of the cosine,
        // not necessarily the highest.
        if (!(next > c)) break;
        d += step;
        c = next;
      }
    }
  }
  *out = Limit_State_Point{theta, d};
  context.y_r = saved_y;
  context.z_r = saved_z;
  return 1;
}

int Estimate_Strain_Plane(Section_Mask* mask, const Stress_Resultants* forces, Strain_Plane* out) {
  if (!mask || !forces || !out) return 0;
  Prepare_Section_Mask(mask, 0);
  // Reversed limits, so the first matching line sets both. If none matches, low stays above high
  // and mid becomes 0.
  double low = MASK_NO_LIMIT, high = -MASK_NO_LIMIT;
  for (int32_t i = 0; i < mask->lines->count; ++i) {
    auto* line = static_cast<const Stress_Strain_Line*>(Get_Pointer_Array_Item(mask->lines, i));
    if (!line) continue;
    const int32_t code = Get_Line_Type_Code(line);
    if (code != LINE_CONCRETE_LIKE && code != LINE_STEEL_LIKE) continue;
    low = std::fmin(low, line->parameters.eps_v);
    high = std::fmax(high, line->parameters.eps_v);
  }
  const double mid = low <= high ? 0.5 * (low + high) : 0.0;
  // The uniform start strain offsets the middle of the lines' eps_v: values 0 and 2 give -1.0001.
  // This plane is also the answer when the section values fail.
  Strain_Plane plane{0.0, -1e-4 - mid, 0.0, 0.0};
  Mask_Section_Values values;
  if (Calc_Mask_Section_Values(mask, 0xfffffff, 2, &values)) {
    const double m_y = forces->m_y - values.z_s * forces->n;
    const double m_z = forces->m_z + values.y_s * forces->n;
    const double phi = values.angle;
    // The moments about the centroid are turned into the principal axes before each is divided by
    // its own second moment.
    const double k1 = (m_z * std::sin(phi) + m_y * std::cos(phi)) * (values.i_1 > 0.0 ? 1.0 / values.i_1 : 1.0);
    const double k2 = (m_z * std::cos(phi) - m_y * std::sin(phi)) * (values.i_2 > 0.0 ? 1.0 / values.i_2 : 1.0);
    if (k1 != 0.0 || k2 != 0.0) {
      // k1 and k2 are the principal moments over their second moments:
      // M_1 = E·I_1·kappa_2 and M_2 = -E·I_2·kappa_1, so the gradient
      // (kappa_1, kappa_2) points a quarter turn on from (k1, k2).
      plane.theta = std::atan2(k2, k1) + phi + std::numbers::pi / 2;
      const double g = std::sqrt(values.i_1 * values.i_1 + values.i_2 * values.i_2) *
                       (values.area > 0.0 ? 1.0 / values.area : 1.0);
      // The forces only set the direction of the curvature; its size comes from the section. With
      // g = 0.04, kappa is 0.01 / 0.2 = 0.05. A vanishing g gives 1.
      plane.kappa = g >= 9.999999999999999e-05 ? 0.01 / std::sqrt(g) : 1.0;
    }
    // Moves the start strain from the local origin to the centroid: kappa = 0.05, theta = 0 and
    // y_s = 2 lower eps0 by 0.1.
    plane.eps0 -= plane.kappa * (std::cos(plane.theta) * values.y_s + std::sin(plane.theta) * values.z_s);
  }
  *out = plane;
  return 1;
}

double Limit_Surface_Step_Divisor(double d) {
  if (d > 3.0 && d < 30.0) return 2.0;
  // Distance to the nearer end of the range, negative beyond it; the caller squares the quotient,
  // so the sign has no effect. Steps shrink near the ends: d = 2.5 gives 1.25, and d = 32.5 gives
  // 0.5.
  const double v = d <= 3.0 ? d : 33.0 - d;
  const double a = std::fabs(v);
  if (a < 1.0) return 0.5;
  if (a < 4.0) return 0.5 * v;
  return 2.0;
}

void Limit_Surface_Step(double d, double step[2]) {
  const double divisor = Limit_Surface_Step_Divisor(d);
  const double a = step[0] / divisor;
  // The factor is 1 / 0.35, so a step in theta alone is limited to 0.35 rad.
  const double b = step[1] * 2.857142857142857;
  const double q = a * a + b * b;
  if (q > 1.0000000000000002) {
    const double root = std::sqrt(q);
    // Both parts shrink by the same root, which keeps the direction of the step. At d = 16 a step
    // of (4, 0) has q = 4 and becomes (2, 0).
    step[0] /= root;
    step[1] /= root;
  }
}

// ---------------------------------------------------------------------------
// Solvers

int Solve_Limit_Strain_Plane(Section_Mask* mask, const Stress_Resultants* target, const Solver_Settings* settings,
                             double x, double y_r, double z_r, Limit_State_Result* result, int flags, double m) {
  // Set before the null checks so that a refused call also reads as failed.
  if (result) result->status = 1;
  if (!mask || !target || !result) return 0;
  Context_Scope scope;
  Set_Context(mask, target, x, settings);
  context.y_r = y_r;
  context.z_r = z_r;
  context.target_utilisation = m;
  if (!(flags & SOLVE_START_GIVEN)) {
    // The zero plane remains the start if the estimate fails.
    result->plane = Strain_Plane{};
    Limit_State_Point point;
    Strain_Plane start;
    if (Estimate_Limit_Surface_Point(mask, target, x, y_r, z_r, &point) &&
        Limit_State_To_Strain_Plane(mask, &point, &start)) {
      result->plane = Strain_Plane{point.theta, start.eps0, start.kappa, 0.0};
    }
  }
  int iterations = 0;
  result->status = Solve_Plane(Limit_Plane_Residual, settings, &result->plane, &result->residual_norm, &iterations);
  result->iterations = iterations;
  // Integrated afresh at the final plane, also without convergence, because the search takes its
  // next starting factor from the load factor of a failed solve.
  Integrate_Resultants(mask, &result->plane, x, &result->resultants);
  result->load_factor = Calc_Load_Factor(target, &result->resultants, 4);
  // The requested value, not a measured one; the third residual ties the two together on
  // convergence.
  result->utilisation = m;
  return result->status == 0 ? 1 : 0;
}

int Solve_Strain_Plane_For_Forces(Section_Mask* mask, const Stress_Resultants* forces,
                                  const Solver_Settings* settings, double x, Strain_Plane_Solution* solution,
                                  int flags) {
  if (solution) solution->status = 1;
  if (!mask || !forces || !solution) return 0;
  Context_Scope scope;
  Set_Context(mask, forces, x, settings);
  Mask_Section_Values values{};
  // Level 1 is enough for the centroid, about which the residuals are formed.
  Calc_Mask_Section_Values(mask, 0xfffffff, 1, &values);
  context.y_r = values.y_s;
  context.z_r = values.z_s;
  // Has to follow Set_Context, which resets the scales to 1.
  Set_Residual_Scales(mask, forces, context.scale);
  if (!(flags & SOLVE_START_GIVEN)) Estimate_Strain_Plane(mask, forces, &solution->plane);
  int iterations = 0;
  solution->status =
      Solve_Plane(Force_Plane_Residual, settings, &solution->plane, &solution->residual_norm, &iterations);
  solution->iterations = iterations;
  scope.Restore_Reference();
  return solution->status == 0 ? 1 : 0;
}

int Solve_Limit_Surface_Point(Section_Mask* mask, const Stress_Resultants* target, const Solver_Settings* settings,
                              double x, double y_r, double z_r, Limit_Surface_Solution* solution, int flags) {
  if (solution) solution->status = 1;
  if (!mask || !target || !solution) return 0;
  const Solver_Settings& s = settings ? *settings : DEFAULT_SOLVER_SETTINGS;
  Context_Scope scope;
  Set_Context(mask, target, x, settings);
  context.y_r = y_r;
  context.z_r = z_r;
  if (!(flags & SOLVE_START_GIVEN)) Estimate_Limit_Surface_Point(mask, target, x, y_r, z_r, &solution->point);
  double variables[2] = {solution->point.d, solution->point.theta}, residuals[2] = {};
  int iterations = 0;
  const int code = Solve_Hybrid_Powell(Limit_Surface_Residual, nullptr, 2, variables, residuals, 0.001 * s.tolerance,
                                       s.iteration_limit, &iterations);
  // Theta is brought into one turn, while d is stored as the solver left it.
  solution->point = Limit_State_Point{Theta_In_Full_Turn(variables[1]), variables[0]};
  Integrate_Limit_State(mask, &solution->point, x, &solution->resultants);
  solution->residual_norm = Norm_Of(2, residuals);
  solution->iterations = iterations;
  solution->status = code + 1;
  // Only N and the two moments count, as P has no part in this solver's residuals.
  solution->load_factor = Calc_Load_Factor(target, &solution->resultants, 3);
  return solution->status == 0 ? 1 : 0;
}
