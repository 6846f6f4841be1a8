/*
 * Drives a system of n residuals towards zero with trust-region steps. The outer loop gets a
 * Jacobian from the callback and factors it into Q and R. The inner loop takes dogleg steps from
 * those factors, accepts or rejects each trial point, and patches the factors with a rank-1
 * update, so that a new Jacobian is needed only after repeated failures. The work arrays wa1 to
 * wa4 change meaning several times within a pass, so the order of the steps matters.
 */
#include "section_analysis/hybrid_solver.h"

#include <cminpack-1/cminpack.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double STEP_FACTOR = 100.0;  // initial step bound over the scaled norm of x
constexpr int N_MAX = HYBRID_MAX_VARIABLES;

}  // namespace

int Solve_Hybrid_Powell(Hybrid_Callback callback, void* context, int n, double* x, double* fvec, double xtol,
                        int iteration_limit, int* iterations) {
  int iteration_count = 0;
  if (iterations) *iterations = 0;
  // Rejected input returns before the callback runs, with x and fvec untouched and the count at 0.
  if (!callback || !x || !fvec || n < 1 || n > N_MAX || xtol < 0.0) return HYBRID_BAD_INPUT;
  const int limit = iteration_limit < 1 ? HYBRID_DEFAULT_LIMIT : iteration_limit;
  const double epsmch = dpmpar(1);

  double fjac[N_MAX * N_MAX];
  double r[N_MAX * (N_MAX + 1) / 2];
  double diag[N_MAX], qtf[N_MAX], wa1[N_MAX], wa2[N_MAX], wa3[N_MAX], wa4[N_MAX];
  // One element is enough because qrfac is called with pivoting off.
  int pivots[1];
  const int lr = n * (n + 1) / 2;
  for (int j = 0; j < n; ++j) diag[j] = 1.0;

  int code = 0;
  auto call = [&](double* at, double* residuals, int mode) {
    callback(context, n, at, residuals, fjac, n, &mode);
    return mode != HYBRID_STOP;
  };
  auto finish = [&](int result) {
    if (iterations) *iterations = iteration_count;
    return result;
  };

  if (!call(x, fvec, HYBRID_RESIDUALS)) return finish(HYBRID_STOPPED);
  double fnorm = enorm(n, fvec);
  double delta = 0.0;
  double xnorm = 0.0;
  bool first = true;  // no successful step yet
  int successes = 0, failures = 0, slow_1 = 0, slow_2 = 0;
  for (;;) {
    // A new Jacobian and its QR factorisation.
    bool jacobian_fresh = true;
    if (!call(x, fvec, HYBRID_JACOBIAN)) return finish(HYBRID_STOPPED);
    qrfac(n, n, fjac, n, 0, pivots, 1, wa1, wa2, wa3);
    if (first) {
      for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
      xnorm = enorm(n, wa3);
      delta = STEP_FACTOR * xnorm;
      if (delta == 0.0) delta = STEP_FACTOR;
    }
    // qtf = Qᵀ·fvec; r = the upper triangle (packed by rows); Q into fjac.
    for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
    for (int j = 0; j < n; ++j) {
      // A zero here marks a column for which qrfac made no Householder reflection, so there is
      // nothing to apply.
      if (fjac[j + j * n] == 0.0) continue;
      double sum = 0.0;
      for (int i = j; i < n; ++i) sum += fjac[i + j * n] * qtf[i];
      const double temp = -sum / fjac[j + j * n];
      for (int i = j; i < n; ++i) qtf[i] += fjac[i + j * n] * temp;
    }
    // Must run before qform, which overwrites the triangle in fjac with Q. For n = 3, column 2
    // goes to r[2], r[4] and r[5].
    for (int j = 0; j < n; ++j) {
      int l = j;
      for (int i = 0; i < j; ++i) {
        r[l] = fjac[i + j * n];
        l += n - i - 1;
      }
      r[l] = wa1[j];
    }
    qform(n, n, fjac, n, wa1);

    for (;;) {
      // The dogleg step, offered to the callback, and the trial point.
      dogleg(n, r, lr, diag, qtf, delta, wa1, wa2, wa3);
      ++iteration_count;
      for (int j = 0; j < n; ++j) wa1[j] = -wa1[j];
      // The callback may change wa1, so the trial point, pnorm and the predicted reduction are all
      // computed after this call.
      if (!call(x, wa1, HYBRID_STEP)) return finish(HYBRID_STOPPED);
      for (int j = 0; j < n; ++j) {
        wa2[j] = x[j] + wa1[j];
        wa3[j] = diag[j] * wa1[j];
      }
      const double pnorm = enorm(n, wa3);
      if (first) delta = std::min(delta, pnorm);
      if (!call(wa2, wa4, HYBRID_RESIDUALS)) {
        // Stopped at the trial point (the callback's convergence test):
        // that point is the answer, not the one before it.
        for (int j = 0; j < n; ++j) {
          x[j] = wa2[j];
          fvec[j] = wa4[j];
        }
        return finish(HYBRID_STOPPED);
      }
      const double fnorm1 = enorm(n, wa4);
      // Halving the residual norm gives 1 - 0.25 = 0.75; no decrease gives -1, which forces a
      // rejection.
      const double actual = fnorm1 < fnorm ? 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm) : -1.0;
      // The predicted reduction of the linear model.
      int l = 0;
      for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = i; j < n; ++j) sum += r[l++] * wa1[j];
        wa3[i] = qtf[i] + sum;
      }
      const double model = enorm(n, wa3);
      const double predicted = model < fnorm ? 1.0 - (model / fnorm) * (model / fnorm) : 0.0;
      const double ratio = predicted > 0.0 ? actual / predicted : 0.0;
      // The step bound.
      if (ratio < 0.1) {
        successes = 0;
        ++failures;
        delta *= 0.5;
      } else {
        failures = 0;
        ++successes;
        if (ratio >= 0.5 || successes > 1) delta = std::max(delta, pnorm / 0.5);
        if (std::fabs(ratio - 1.0) <= 0.1) delta = pnorm / 0.5;
      }
      // This threshold is below the 0.1 used for the step bound: a ratio of 0.05 moves x but still
      // counts as a failure and halves delta.
      if (ratio >= 1e-4) {  // a successful step
        for (int j = 0; j < n; ++j) {
          x[j] = wa2[j];
          wa2[j] = diag[j] * x[j];
          fvec[j] = wa4[j];
        }
        xnorm = enorm(n, wa2);
        fnorm = fnorm1;
        first = false;
      }
      ++slow_1;
      if (actual >= 0.001) slow_1 = 0;
      // Counts at most once per Jacobian, since the flag is cleared after the first update.
      if (jacobian_fresh) ++slow_2;
      if (actual >= 0.1) slow_2 = 0;
      // Endings.
      if (delta <= xtol * xnorm || fnorm == 0.0) code = HYBRID_XTOL;
      if (code != 0) return finish(code);
      // From here a later match overrides an earlier one, so HYBRID_SLOW wins over HYBRID_LIMIT.
      if (iteration_count >= limit) code = HYBRID_LIMIT;
      if (0.1 * std::max(0.1 * delta, pnorm) <= epsmch * xnorm) code = HYBRID_XTOL_TOO_SMALL;
      if (slow_2 == 5) code = HYBRID_SLOW_JACOBIAN;
      if (slow_1 == 10) code = HYBRID_SLOW;
      if (code != 0) return finish(code);
      // A new Jacobian does not reset failures, so a third failure in a row goes on to the update
      // below; another refresh needs a ratio of at least 0.1 first.
      if (failures == 2) break;  // a new Jacobian
      // Broyden's rank-1 update of r and Q, and of qtf.
      for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += fjac[i + j * n] * wa4[i];
        wa2[j] = (sum - wa3[j]) / pnorm;
        wa1[j] = diag[j] * (diag[j] * wa1[j] / pnorm);
        // After a rejected step qtf must keep belonging to the unchanged x.
        if (ratio >= 1e-4) qtf[j] = sum;
      }
      int singular = 0;
      // Leaves in wa2 and wa3 the rotations that the next two calls apply to Q and qtf, keeping
      // both consistent with the new r.
      r1updt(n, n, r, lr, wa1, wa2, wa3, &singular);
      r1mpyq(n, n, fjac, n, wa2, wa3);
      r1mpyq(1, n, qtf, 1, wa2, wa3);
      jacobian_fresh = false;
    }
  }
}
