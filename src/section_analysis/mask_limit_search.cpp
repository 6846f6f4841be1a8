/*
 * Finds the load factor on a copy of the target scaled up to a workable size, then multiplies the
 * result by that scale before returning. Calc_Reference_Resultants supplies the section's order of
 * magnitude and the moment reference point that both limit solvers use. A failed direct or surface
 * solve can still pass on a starting factor for the bracket search. There, converged planes on
 * either side of the target utilisation give the next factor and start plane, and a plane close
 * enough starts another limit solve. Iterations add up in count across the stages.
 */
#include "section_analysis/mask_limit_search.h"

#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

double Norm4(const Stress_Resultants& r) { return std::sqrt(r.n * r.n + r.m_y * r.m_y + r.m_z * r.m_z + r.p * r.p); }

Stress_Resultants Scaled(const Stress_Resultants& r, double s) { return {s * r.n, s * r.m_y, s * r.m_z, s * r.p}; }

// One side of the bracket of the load factor.
struct Bracket {
  bool exists = false;
  double f = -1.0;          // load factor
  double u = -1.0;          // strain utilisation of its plane
  Strain_Plane plane{};
  double residual_norm = 0.0;
};

// The plane of a bracket scaled to the factor f (theta kept).
Strain_Plane Scaled_Plane(const Bracket& b, double f) {
  // Strains are taken as proportional to the load: a plane found at factor 2 and wanted at 3 is
  // multiplied by 1.5. The result only serves as a start plane.
  const double ratio = f / b.f;
  return {b.plane.theta, b.plane.eps0 * ratio, b.plane.kappa * ratio, b.plane.lambda * ratio};
}

// The planes of both brackets interpolated at the factor f.
Strain_Plane Interpolated_Plane(const Bracket& lo, const Bracket& hi, double f) {
  // The divisor stays clear of zero because the search ends once the two factors lie within 1 % of
  // each other.
  const double t = (f - lo.f) / (hi.f - lo.f);
  auto mix = [t](double a, double b) { return a + t * (b - a); };
  // Curvatures are mixed as components, because angles wrap round: averaging theta 0.1 and 6.2
  // would give 3.15, the opposite direction.
  const double ky = mix(lo.plane.kappa * std::cos(lo.plane.theta), hi.plane.kappa * std::cos(hi.plane.theta));
  const double kz = mix(lo.plane.kappa * std::sin(lo.plane.theta), hi.plane.kappa * std::sin(hi.plane.theta));
  const double k2 = ky * ky + kz * kz;
  return {k2 > 0.0 ? std::atan2(kz, ky) : 0.0, mix(lo.plane.eps0, hi.plane.eps0), std::sqrt(k2),
          mix(lo.plane.lambda, hi.plane.lambda)};
}

}  // namespace

int Calc_Reference_Resultants(Section_Mask* mask, const Stress_Resultants* target, double x, double reference[4],
                              double* y_r, double* z_r) {
  if (!mask || !target || !reference || !y_r || !z_r) return 0;
  const Stress_Resultants& f = *target;
  *y_r = *z_r = 0.0;
  reference[0] = std::fabs(f.n);
  reference[3] = std::fabs(f.p);
  Stress_Resultants s;
  const Limit_State_Point uniform{0.0, f.n > 0.0 ? 33.0 : 0.0};
  if (Integrate_Limit_State(mask, &uniform, x, &s)) {
    // With almost no axial force the quotients would throw the point far outside the section, so
    // it stays at the origin. Otherwise the moments vanish about it: n = -1000 and m_y = 50 give
    // z_r = -0.05, and 50 - 0.05 * 1000 = 0.
    if (std::fabs(s.n) > 1e-6 * std::sqrt(s.m_y * s.m_y + s.m_z * s.m_z)) {
      *y_r = -s.m_z / s.n;
      *z_r = s.m_y / s.n;
    }
    reference[0] = std::fmax(reference[0], std::fabs(s.n));
    reference[3] = std::fmax(reference[3], std::fabs(s.p));
  }
  const double m_y = f.m_y - *z_r * f.n;
  const double m_z = f.m_z + *y_r * f.n;
  reference[1] = std::fabs(m_y);
  reference[2] = std::fabs(m_z);
  // The sign of the moment picks the side of bending. If the integration fails, the entry keeps
  // the target's own magnitude and the function still returns 1.
  const Limit_State_Point about_y{m_y < 0.0 ? -pi / 2 : pi / 2, 12.0};
  if (Integrate_Limit_State(mask, &about_y, x, &s)) {
    reference[1] = std::fmax(reference[1], std::fabs(s.m_y - *z_r * s.n));
  }
  const Limit_State_Point about_z{m_z >= 0.0 ? pi : 0.0, 12.0};
  if (Integrate_Limit_State(mask, &about_z, x, &s)) {
    reference[2] = std::fmax(reference[2], std::fabs(s.m_z + *y_r * s.n));
  }
  return 1;
}

int Solve_Mask_Limit_State(Section_Mask* mask, const Stress_Resultants* target, double x,
                           const Solver_Settings* settings, Limit_State_Result* result, int flags, double m) {
  if (!mask || !target || !result) return 0;
  result->load_factor = -1.0;
  double reference[4];
  double y_r = 0.0, z_r = 0.0;
  Calc_Reference_Resultants(mask, target, x, reference, &y_r, &z_r);
  const double r_norm = std::sqrt(reference[0] * reference[0] + reference[1] * reference[1] +
                                  reference[2] * reference[2] + reference[3] * reference[3]);
  const double f_norm = Norm4(*target);
  double scale = 1.0;
  // A target below a thousandth of the reference is raised to that size, by 1e6 at most. With
  // r_norm = 1000 and f_norm = 0.5 the scale is 2; a zero target takes the 1e6 branch and so
  // avoids the division.
  if (f_norm < 0.001 * r_norm) scale = f_norm * 1e6 <= 0.001 * r_norm ? 1e6 : 0.001 * r_norm / f_norm;
  const Stress_Resultants fs = Scaled(*target, scale);

  // The direct solve.
  const int direct = Solve_Limit_Strain_Plane(mask, &fs, settings, x, y_r, z_r, result, flags, m);
  const double l_direct = result->load_factor;
  int count = result->iterations;
  // A negative factor means that the resultant points against the target, so even a converged
  // plane is rejected.
  if (direct && l_direct >= 0.0) {
    result->load_factor = scale * l_direct;
    return 1;
  }
  double f = 1.0;
  double threshold = 0.1;
  // A failed solve that ended close still gives a start at half its factor, and its residual is
  // the mark the surface solve has to beat.
  if (!direct && l_direct > 0.0 && result->residual_norm < 0.1) {
    f = 0.5 * l_direct;
    threshold = result->residual_norm;
  }
  if (flags & SEARCH_DIRECT_ONLY) {
    result->load_factor = scale * l_direct;
    return direct;
  }
  if (!(flags & SEARCH_SKIP_SURFACE)) {
    Limit_Surface_Solution surface{};
    const int converged = Solve_Limit_Surface_Point(mask, &fs, settings, x, y_r, z_r, &surface, 0);
    count += surface.iterations;
    if (converged && surface.load_factor >= 0.0) {
      Strain_Plane plane;
      double u[3];
      if (Limit_State_To_Strain_Plane(mask, &surface.point, &plane) && Calc_Strain_Utilisation(mask, &plane, u) &&
          std::fabs(u[2] - 1.0) <= 0.001) {
        result->plane = plane;
        result->resultants = surface.resultants;
        result->residual_norm = surface.residual_norm;
        result->load_factor = scale * surface.load_factor;
        result->utilisation = u[2];
        result->status = surface.status;
        result->iterations = count;
        return 1;
      }
    } else if (!converged && surface.load_factor > 0.0 && surface.residual_norm < threshold) {
      f = 0.5 * surface.load_factor;
    }
  }

  // Bracket search.
  Bracket lo, hi;
  // Once set, this stays set, so each later converged pass tries the limit solve again from its
  // newer plane.
  bool near = false;
  for (int pass = 0; pass < 100; ++pass) {
    const Stress_Resultants forces = Scaled(fs, f);
    Strain_Plane_Solution solution{};
    int start = 0;
    if (lo.exists && hi.exists) {
      solution.plane = Interpolated_Plane(lo, hi, f);
      start = SOLVE_START_GIVEN;
    } else if (lo.exists || hi.exists) {
      solution.plane = Scaled_Plane(lo.exists ? lo : hi, f);
      start = SOLVE_START_GIVEN;
    }
    const int converged = Solve_Strain_Plane_For_Forces(mask, &forces, settings, x, &solution, start);
    count += solution.iterations;
    if (!converged) {
      // Without convergence the factor falls back towards the lower bracket: lo.f = 1 and f = 2
      // give 1.25.
      f = lo.exists ? 0.75 * lo.f + 0.25 * f : 0.25 * f;
      continue;
    }
    double u[3];
    if (Calc_Strain_Utilisation(mask, &solution.plane, u)) {
      const double utilisation = u[2];
      // Near: within three times m of m (not three per cent).
      if (std::fabs(m - utilisation) <= 3.0 * m) near = true;
      Bracket& side = utilisation <= m ? lo : hi;
      side = Bracket{true, f, utilisation, solution.plane, solution.residual_norm};
    }
    if (near) {
      // The solve works on a copy, so a failed attempt leaves the direct solve's result intact.
      Limit_State_Result limit = *result;
      limit.plane = solution.plane;
      if (Solve_Limit_Strain_Plane(mask, &fs, settings, x, y_r, z_r, &limit, flags | SOLVE_START_GIVEN, m) &&
          limit.load_factor >= 0.0) {
        *result = limit;
        result->iterations = limit.iterations + count;
        result->load_factor = scale * limit.load_factor;
        return 1;
      }
    }
    if (!hi.exists) {
      if (!lo.exists) {
        f = 2.0 * f;
      } else {
        // A lower bracket at zero utilisation gives no estimate: double.
        const double next = lo.u > 0.0 ? lo.f * m / lo.u : 2.0 * f;
        // Utilisation is assumed to grow in proportion to the load: f = 2 at utilisation 0.5 leads
        // to 4 for m = 1. If that does not raise f, it grows by a quarter so that the search moves
        // on.
        f = next > f ? next : 1.25 * f;
      }
    } else if (!lo.exists) {
      const double next = hi.f * m / hi.u;
      f = next < f ? next : 0.75 * f;
    } else {
      if (hi.f - lo.f < 0.01 * lo.f || m - lo.u < 0.01 * m) break;
      // Linear interpolation between the brackets: factors 1 and 2 with utilisations 0.5 and 1.5
      // give 1.5 for m = 1.
      f = lo.f + (m - lo.u) / (hi.u - lo.u) * (hi.f - lo.f);
    }
  }
  // The lower side is reported because its utilisation does not exceed m. Its load factor is
  // recomputed from the integrated resultants.
  if (lo.exists) {
    result->plane = lo.plane;
    Integrate_Resultants(mask, &lo.plane, x, &result->resultants);
    result->load_factor = scale * Calc_Load_Factor(&fs, &result->resultants, 4);
    result->residual_norm = lo.residual_norm;
    result->utilisation = lo.u;
    result->status = 0;
    result->iterations = count;
    return 1;
  }
  // The later stages write the result only on success, so this is still the direct solve's factor.
  result->load_factor = scale * result->load_factor;
  result->iterations = count;
  return 0;
}

int Find_Mask_Limit_State(Section_Mask* mask, const Stress_Resultants* target, double x,
                          const Solver_Settings* settings, Limit_State_Result* result, int flags) {
  return Solve_Mask_Limit_State(mask, target, x, settings, result, flags, 1.0);
}
