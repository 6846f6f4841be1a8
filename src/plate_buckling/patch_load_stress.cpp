/*
 * Superposes the strip load and its opposite image in closed form, then divides the linearly
 * reduced load by the resulting stress.
 */
#include "plate_buckling/patch_load_stress.h"

#include <cmath>

#include "plate_buckling/buckling_units.h"

using namespace buckling;

void Calc_Transverse_Load_Stress(double* sigma_z, double* l_spread, double p, double s, double x, double h) {
  double sigma = p;
  if (x >= ABSENT) {
    // Twice the distance to the image load; at x = h it equals 2x and sigma cancels to zero.
    const double far = 4.0 * h - 2.0 * x;
    sigma = ONE_BY_PI * p *
            (2.0 * (std::atan2(s, 2.0 * x) - std::atan2(s, far)) + 4.0 * s * x / (4.0 * x * x + s * s) +
             4.0 * s * (x - 2.0 * h) / (far * far + s * s));
  }
  double spread = 0.0;
  // Keeps a zero sigma, as at x = h, out of the division.
  if (sigma < 0.1)
    sigma = 0.0;
  else
    spread = (1.0 - x / h) * s * p / sigma;
  if (sigma_z) *sigma_z = sigma;
  if (l_spread) *l_spread = spread;
}
