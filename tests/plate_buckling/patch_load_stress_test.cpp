// Transverse stress below a patch load: the half-plane solution with its
// image load, against hand calculations of the closed form.
#include "plate_buckling/patch_load_stress.h"

#include <gtest/gtest.h>

namespace {

TEST(Transverse_Load_Stress, Strip_load_100_on_100_mm_over_a_1500_mm_web) {
  // Hand calculation of (p/pi)[2 atan(q/x) + 2qx/(x²+q²) - 2 atan(q/x') - 2qx'/(x'²+q²)],
  // q = 50, x' = 3000 - x; l = (1 - x/h) s p/sigma_z.  Given to 0.01 N/mm² and 0.1 mm.
  struct Case {
    double x, sigma_z, l;
  } cases[] = {{0, 100, 100}, {50, 79.67, 121.3}, {300, 18.48, 432.9}, {750, 5.63, 887.4}, {1500, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    double sigma_z = -1, l = -1;
    Calc_Transverse_Load_Stress(&sigma_z, &l, 100, 100, c.x, 1500);
    EXPECT_NEAR(sigma_z, c.sigma_z, 0.005);
    EXPECT_NEAR(l, c.l, 0.05);
  }
}

TEST(Transverse_Load_Stress, Stress_below_0_1_is_returned_as_0) {
  double sigma_z = -1, l = -1;
  Calc_Transverse_Load_Stress(&sigma_z, &l, 1, 100, 1400, 1500);
  EXPECT_EQ(sigma_z, 0.0);
  EXPECT_EQ(l, 0.0);
}

}  // namespace
