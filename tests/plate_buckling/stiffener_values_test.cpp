// Stiffener section properties against closed forms (parallel axes of
// rectangles) and the distribution of EN 1993-1-5 Table 4.1.
#include "plate_buckling/stiffener_values.h"

#include <gtest/gtest.h>

#include "buckling_test_sections.h"

namespace {

using buckling_test::Flat_Stiffener;
using buckling_test::Group_Of;
using buckling_test::Steel_Plate;
using buckling_test::Web_Width_Mode_Scope;

// Closed forms of the inputs: compared to 1e-9 relative.
constexpr double CLOSED_FORM = 1e-9;

TEST(Stiffener_Plate_Inertia, Flat_100_by_10_on_a_strip_200_by_10) {
  // z_c = (1000 60 + 2000 5)/3000 = 23.333; m = 36.667; e = 336.11;
  // I = 833333.3 + 1000 m² + 2000 (8.333 + e) = 2866666.7 mm⁴ (parallel axes).
  const Cross_Section flat = Flat_Stiffener(100, 10);
  double I = 0;
  EXPECT_NEAR(Calc_Stiffener_Plate_Inertia(1, flat, 200, 10, &I), 8600000.0 / 3.0, 8600000.0 / 3.0 * CLOSED_FORM);
  EXPECT_NEAR(I, 8600000.0 / 3.0, 1e-3);
  // n below 1 counts as 1.
  EXPECT_EQ(Calc_Stiffener_Plate_Inertia(0, flat, 200, 10, nullptr), I);
}

TEST(Stiffener_Plate_Inertia, Channel_bends_about_z_with_its_legs_on_the_plate) {
  // I_z 200000, A 1000, y_s -20, leg l 50: v = l + y_s = 30 from the plate surface.
  // Strip 100 x 10: z_c = (1000 40 + 1000 5)/2000 = 22.5; I = 200000 + 1000 17.5² + 1000 (100/12 + 17.5²).
  Cross_Section channel;
  Init_Cross_Section(&channel);
  channel.kind = PROFILE_CHANNEL;
  channel.h = 100;
  channel.t_w = 6;
  channel.b_fo = 50;
  channel.t_fo = 8;
  channel.A = 1000;
  channel.I_y = 9e9;  // must not be used
  channel.I_z = 200000;
  channel.y_s = -20;
  const double expected = 200000 + 1000 * 306.25 + 1000 * (100.0 / 12.0 + 306.25);
  EXPECT_NEAR(Calc_Stiffener_Plate_Inertia(1, channel, 100, 10, nullptr), expected, expected * CLOSED_FORM);
}

TEST(Stiffener_Polar_Moment, Flat_160_by_15_about_its_foot) {
  // I_p = t h³/12 + h t³/12 + h t (h/2)² = 5120000 + 45000 + 15360000 = 2052.5 cm⁴.
  EXPECT_NEAR(Calc_Stiffener_Polar_Moment(Flat_Stiffener(160, 15)), 20525000.0, 1e-3);
}

TEST(Adjacent_Plate_Share, Stress_distribution_over_the_two_sub_panels) {
  const Web_Width_Mode_Scope mode(0);  // open stiffener: no web spacing
  const Plate_Record plate = Steel_Plate(10, 1000, 2000, 235);
  const Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(100, 10), 1);
  // Uniform: k = 2/(5 - 1) = 0.5 on both sides.
  EXPECT_NEAR(Calc_Adjacent_Plate_Share(&plate, &group, 100, 100, 100, 250, 750), 500.0, 1e-9);
  // Stiffener in tension: no plate share.
  EXPECT_EQ(Calc_Adjacent_Plate_Share(&plate, &group, 100, -100, 0.0005, 250, 750), 0.0);
  // sigma 100 at y = 0, -100 at y = 1000, stiffener at 250 with sigma_s 50: left psi 0.5 with the stiffener at the
  // less compressed edge, (1 - 2/4.5) 250 = 138.89; right compressed over 250 up to the zero line, 0.4 250 = 100.
  EXPECT_NEAR(Calc_Adjacent_Plate_Share(&plate, &group, 100, -100, 50, 250, 750), 250.0 * 2.5 / 4.5 + 100.0, 1e-9);
}

TEST(Stiffener_Strip, Web_thickness_0_means_no_stiffener) {
  Cross_Section flat = Flat_Stiffener(80, 8);
  Stiffener_Strip strip;
  EXPECT_EQ(Calc_Stiffener_Strip(&flat, 500, 8, &strip), 1);
  flat.t_w = 0;
  EXPECT_EQ(Calc_Stiffener_Strip(&flat, 500, 8, &strip), 0);
  EXPECT_EQ(strip.A_sl, 0.0);
  EXPECT_EQ(Calc_Stiffener_Strip(nullptr, 500, 8, &strip), 0);
}

}  // namespace
