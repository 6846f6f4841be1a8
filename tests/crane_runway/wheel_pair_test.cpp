// Two crane wheels a_R apart in one panel between transverse stiffeners:
// the pressure of the rail on the web as an elastic foundation, the web
// moment of the top flange as a torsion bar between the stiffeners, and the
// wheel positions where a check's stress is largest.
//
// Hand values: a separate script with the formulas as written in the
// models (sinh forms, no exponential rewriting), the positions searched by
// brute force (the first wheel and the point in 5 mm steps over the panel,
// then 1, 0.1 and 0.01 mm around the best), the largest pressure sum over
// 20,000 points between the wheels:
//   pressure share p(u)/p(0) = e^(-βu)(cos βu + sin βu), β = 2/l_eff, 0
//     where negative (βu > 3π/4);
//   web moment share m(x; ξ)/m(0; 0) = sinh(λ(a/2 - x₂))·sinh(λ(a/2 + x₁))/
//     sinh²(λa/2), λ = 2η/a.
// The sample panel: the load-introduction sample's girder (web 660 × 12,
// flanges 320 × 20, welded, a = 2000 mm) with an A 45 rail worn by 25 %
// (DIN 536-1: h_r 50, A 26.0 cm², I_y 67.4 cm⁴, I_t 30.8 cm⁴, foot 125 mm)
// fastened shear-resistant: b_eff = 125 + 50 + 20 = 195 mm, the common
// centroid 46.0 mm below the rail's top, I_rf = 271.50 cm⁴, l_eff =
// 3.25·(I_rf/12)^(1/3) = 198.037 mm; I_T = 320·20³/3 +
// 308,000 = 1,161,333 mm⁴, x = π·660/2000 = 1.03673, η = 1.357704.  F =
// 320 kN at e_y = 12.5 mm: sigma_oz = 320,000/(12·198.037) = 134.655
// N/mm², sigma_T = 6·4.0e6/(2000·144)·η·tanh η = 99.096 N/mm²; one wheel
// 233.751/235 = 0.9947.
#include "crane_runway/wheel_pair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "cross_sections/cross_section_fixtures.h"
#include "crane_runway/wheel_load_effects.h"

using cross_section_test::Section;

namespace {

constexpr double L_EFF = 198.037;   // mm, the sample's A 45
constexpr double A = 2000.0;        // mm
constexpr double ETA = 1.3577038;
constexpr double SIGMA_OZ = 134.655;  // N/mm², one wheel of 320 kN
constexpr double SIGMA_T = 99.096;    // N/mm²
constexpr double SIGMA_RD = 235.0;

// The sample panel with the wheels a_R apart.
Wheel_Pair_Panel Sample_Panel(double a_R) { return Make_Wheel_Pair_Panel(a_R, L_EFF, A, ETA); }

// What the shares give at a place of the wheels (the first at `first`,
// the point at x, both in the panel): both wheels' pressures and web
// moments there, the second wheel's pressure only while it stands in the
// panel (a stiffener between it and the point carries it).
double Value_At(const Wheel_Pair_Panel& panel, double first, double x, double w_p, double w_T) {
  const double second = first + panel.a_R;
  const double second_pressure =
      std::fabs(second) <= panel.a / 2.0 + 0.001 ? Wheel_Pressure_Share(x - second, panel.l_eff) : 0.0;
  const double pressure = Wheel_Pressure_Share(x - first, panel.l_eff) + second_pressure;
  const double bending =
      Torsion_Bar_Moment_Share(x, first, panel.a, panel.eta) + Torsion_Bar_Moment_Share(x, second, panel.a, panel.eta);
  return w_p * pressure + w_T * bending;
}

TEST(Wheel_Pair, One_Wheels_Pressure_Share_Falls_To_Nothing_Where_The_Rail_Would_Lift) {
  // l_eff = 200 mm, β = 0.01/mm.
  const struct {
    double u, share;
  } rows[] = {{0.0, 1.0},          {50.0, 0.823067},  {100.0, 0.508326}, {-100.0, 0.508326},
              {235.6, 0.000026},   {235.7, 0.0},      {300.0, 0.0},      {-300.0, 0.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.u);
    EXPECT_NEAR(Wheel_Pressure_Share(row.u, 200.0), row.share, 5e-7);
  }
  EXPECT_EQ(Wheel_Pressure_Share(0.0, 0.0), 0.0);
}

// The largest sum of the two pressures, walked over a_R/l_eff, whatever it
// adds: no share is too small to count.  Beyond β·a_R = 3π/4 (a_R =
// 1.178·l_eff) the other wheel's rail lifts at this one, yet up to 1.19·l_eff
// their sum between the wheels still exceeds 1; from 1.2·l_eff it is one
// wheel's peak, 1, until the bedding's next lobe (β·a_R from 7π/4 to 11π/4,
// a_R from 2.75 to 4.32·l_eff) presses again: 1 + e^(-2π) = 1.001867 at
// β·a_R = 2π.  By hand (the largest sum over 200,000 points between the
// wheels).
TEST(Wheel_Pair, The_Pressures_Of_Two_Wheels_Add_Up_To_Their_Largest_Sum) {
  const struct {
    double ratio, factor;
  } rows[] = {{1.0, 1.08849},  {1.05, 1.05919},   {1.1, 1.03491},    {1.13, 1.02249}, {1.16, 1.01153},
              {1.17, 1.00817}, {1.19, 1.00190},   {1.2, 1.0},        {1.25, 1.0},     {2.0, 1.0},
              {3.5, 1.001287}, {std::numbers::pi, 1.001867},  {4.4, 1.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ratio);
    EXPECT_NEAR(Make_Wheel_Pair_Panel(row.ratio * 200.0, 200.0, 0.0, 0.0).pressure_factor, row.factor, 5e-6);
  }
  // One wheel, or no length: nothing adds.
  EXPECT_EQ(Make_Wheel_Pair_Panel(0.0, 200.0, A, ETA).pressure_factor, 1.0);
  EXPECT_EQ(Make_Wheel_Pair_Panel(150.0, 0.0, A, ETA).pressure_factor, 1.0);
}

TEST(Wheel_Pair, The_Torsion_Bars_Web_Moment_Is_Its_Greens_Function) {
  const struct {
    double x, xi, share;
  } rows[] = {
      {0.0, 0.0, 1.0},          {100.0, -300.0, 0.517445}, {-300.0, 100.0, 0.517445}, {500.0, 500.0, 0.837256},
      {-900.0, -950.0, 0.135254}, {0.0, 999.0, 0.000748},    {1000.0, 0.0, 0.0},        {0.0, 1200.0, 0.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.x) + " from " + std::to_string(row.xi));
    EXPECT_NEAR(Torsion_Bar_Moment_Share(row.x, row.xi, A, 1.3577393), row.share, 5e-7);
    // The panel mirrored about its middle.
    EXPECT_NEAR(Torsion_Bar_Moment_Share(-row.x, -row.xi, A, 1.3577393), row.share, 5e-7);
  }
  // Without stiffeners or web bending there is no torsion bar.
  EXPECT_EQ(Torsion_Bar_Moment_Share(0.0, 0.0, 0.0, ETA), 0.0);
  EXPECT_EQ(Torsion_Bar_Moment_Share(0.0, 0.0, A, 0.0), 0.0);
}

// η of the sample's flange and A 45, as the web bending stress takes it;
// what cannot be formed is NaN, a panel too long to twist 0.
TEST(Wheel_Pair, The_Torsion_Bar_Of_The_Sample_And_What_Cannot_Be_Formed) {
  Cross_Section g = Section(PROFILE_I, 700.0, 12.0, 320.0, 20.0, 320.0, 20.0);
  Crane_Rail_Record rail;
  Set_Crane_Rail_Defaults(&rail);
  rail.kind = RAIL_FORM_A;
  rail.size_index = 0;
  rail.wear = RAIL_WORN_25;
  rail.connection = RAIL_SHEAR_RESISTANT;
  rail.means = RAIL_BOLTED;
  Update_Crane_Rail_Properties(&rail);
  const Top_Flange_Torsion torsion = Get_Top_Flange_Torsion(g, A, &rail);
  EXPECT_NEAR(torsion.I_T, 1161333.33, 0.01);
  EXPECT_NEAR(torsion.eta, ETA, 5e-7);
  EXPECT_NEAR(Calc_Web_Bending_Stress(&g, 12.5, A, 320000.0, &rail, nullptr, 0), SIGMA_T, 5e-4);
  EXPECT_TRUE(std::isnan(Get_Top_Flange_Torsion(g, 0.0, &rail).eta));
  EXPECT_EQ(Get_Top_Flange_Torsion(g, 1e9, &rail).eta, 0.0);
  g.t_w = 0.0;
  EXPECT_TRUE(std::isnan(Get_Top_Flange_Torsion(g, A, &rail).eta));
}

// The web of the sample under two wheels of 320 kN: |sigma_oz| + |sigma_T|
// at the worst place of both in the panel, against sigma_Rd 235; and
// sigma_T alone (w_p = 0).  The pair counts wherever it adds: at 600 mm the
// bedding's second lobe adds 0.18 % to the pressure (1.1398, not 1.1388),
// up to 1160 mm the web bending of both (1.003 at 1140, 1.001 at 1150 mm,
// failing).  From 1200 mm the second wheel adds nothing: a_R from a wheel
// at mid-panel it stands beyond the stiffener and presses on the next
// panel's web (the bedding's lobe at β·a_R, 2.6e-6 of one wheel's at 1200,
// 2.0e-9 at 2000 and 1.2e-11 at 2500 mm, stays there), and wherever both
// stand in the panel one of them stands nearer a stiffener, its torque
// bending the web less by far more than that lobe adds; at 2200 mm the
// lobe would pull anyway, and beyond a = 2000 mm no panel holds both: one
// wheel's values, 0.994685.  (By a separate script of the same models:
// the first wheel and the point in 5 mm steps, refined.)
TEST(Wheel_Pair, The_Sample_Web_Under_Two_Wheels_Walked_Over_Their_Distance) {
  const struct {
    double a_R;
    double U;        // the pair's; 0: one wheel's (the second adds nothing)
    double sigma_T;  // largest of both, 0: one wheel's
  } rows[] = {
      {199.0, 1.347767, 171.166},  {230.0, 1.290805, 167.527},  {400.0, 1.210512, 149.815},
      {600.0, 1.139835, 132.969},  {1000.0, 1.032667, 108.022}, {1100.0, 1.011338, 103.009},
      {1140.0, 1.003218, 101.101}, {1150.0, 1.001222, 100.632}, {1160.0, 0.999238, 100.166},
      {1200.0, 0.0, 0.0},          {2000.0, 0.0, 0.0},          {2200.0, 0.0, 0.0},
      {2500.0, 0.0, 0.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.a_R);
    const Wheel_Pair_Panel panel = Sample_Panel(row.a_R);
    const Wheel_Pair_Point web = Find_Wheel_Pair_Point(panel, SIGMA_OZ, SIGMA_T);
    EXPECT_EQ(web.adds, row.U > 0.0);
    if (row.U > 0.0) {
      EXPECT_TRUE(web.placed);
      EXPECT_NEAR(web.second - web.first, row.a_R, 1e-9);
      EXPECT_NEAR((SIGMA_OZ * web.pressure + SIGMA_T * web.bending) / SIGMA_RD, row.U, 2e-6);
      // Never below one wheel's.
      EXPECT_GT(SIGMA_OZ * web.pressure + SIGMA_T * web.bending, SIGMA_OZ + SIGMA_T);
    } else {
      EXPECT_EQ(web.pressure, 1.0);
      EXPECT_EQ(web.bending, 1.0);
    }
    const Wheel_Pair_Point bending = Find_Wheel_Pair_Point(panel, 0.0, SIGMA_T);
    EXPECT_EQ(bending.adds, row.sigma_T > 0.0);
    if (row.sigma_T > 0.0) {
      EXPECT_NEAR(SIGMA_T * bending.bending, row.sigma_T, 0.01);
    }
  }
}

// Wherever the two wheels stand in the panel, and at whichever point of
// the web, a check's stress is never above the one found: the first wheel
// walked over the panel in 25 mm steps, the point at either wheel, between
// them and beyond; for the web (1 : 1) and for a flange weld (F/(2 s_w)
// against m/t_w = sigma_T·t_w/6).
TEST(Wheel_Pair, No_Place_Of_The_Wheels_Gives_More_Than_The_One_Found) {
  const struct {
    const char* check;
    double w_p, w_T;
  } checks[] = {{"web", SIGMA_OZ, SIGMA_T}, {"flange weld", 320000.0 / (2.0 * L_EFF), SIGMA_T * 12.0 / 6.0}};
  for (const auto& check : checks) {
    for (const double a_R : {199.0, 230.0, 600.0, 1150.0, 1500.0, 2200.0}) {
      SCOPED_TRACE(std::string(check.check) + ", a_R " + std::to_string(a_R));
      const Wheel_Pair_Panel panel = Sample_Panel(a_R);
      const Wheel_Pair_Point found = Find_Wheel_Pair_Point(panel, check.w_p, check.w_T);
      const double best = found.adds ? check.w_p * found.pressure + check.w_T * found.bending : check.w_p + check.w_T;
      for (double first = -A / 2.0; first <= A / 2.0; first += 25.0)
        for (const double t : {-50.0, 0.0, 0.1 * a_R, 0.25 * a_R, 0.5 * a_R, a_R, a_R + 50.0}) {
          const double x = first + t;
          if (std::fabs(x) > A / 2.0) continue;
          const double value = Value_At(panel, first, x, check.w_p, check.w_T);
          // One wheel's values stand only where the pair adds nothing.
          EXPECT_LE(value, best + 1e-6) << "first " << first << ", x " << x;
        }
    }
  }
}

// Without transverse stiffeners, or with the load within the web (no
// web bending), only the pressures add, wherever the wheels stand: their
// largest sum (by hand above), however little it adds; one wheel's only
// where it adds nothing (a_R = 400 mm, β·a_R = 4.04: the rail would pull).
TEST(Wheel_Pair, Without_Web_Bending_Only_The_Pressures_Add) {
  for (const double a : {0.0, A}) {
    const struct {
      double ratio;  // a_R/l_eff
      double factor;  // 1: one wheel's
    } rows[] = {{1.0, 1.08849}, {1.17, 1.00817}, {1.19, 1.00190}, {400.0 / L_EFF, 1.0}, {std::numbers::pi, 1.001867}};
    for (const auto& row : rows) {
      SCOPED_TRACE("a " + std::to_string(a) + ", a_R/l_eff " + std::to_string(row.ratio));
      const Wheel_Pair_Panel panel = Make_Wheel_Pair_Panel(row.ratio * L_EFF, L_EFF, a, a > 0.0 ? ETA : 0.0);
      const Wheel_Pair_Point pressures = Find_Wheel_Pair_Point(panel, SIGMA_OZ, 0.0);
      EXPECT_EQ(pressures.adds, row.factor > 1.0);
      EXPECT_FALSE(pressures.placed);
      EXPECT_NEAR(pressures.pressure, row.factor, 5e-6);
    }
  }
}

// Two wheels whose distance a_R reaches the stiffener spacing a stand in one
// panel only at its two stiffeners; beyond it they never share a panel and
// neither adds anything to the other's stresses.  Walked through a =
// 2000 mm: up to a (within the 0.001 mm to which lengths are equal) the
// largest pressure of both is one wheel's peak plus the bedding's lobe of
// the other at a_R, 1 + e^(-β a_R)(cos β a_R + sin β a_R) with β = 2/l_eff
// (closed form: 2.05e-9 at 1999 mm, 2.02e-9 at 2000 mm), which a check of
// the pressure alone takes; beyond it 1, one wheel's.  The web's check
// with its bending takes one wheel's on both sides: placed at the two
// stiffeners, the wheels' torques bend no web.  (Two wheels 2500 mm apart
// beside a stiffener spacing of 2000 mm were once a pair by the lobe of
// the wheel in the next panel, 1.2e-11 of one wheel's pressure.)
TEST(Wheel_Pair, Wheels_Farther_Apart_Than_The_Stiffeners_Add_Nothing) {
  const double beta = 2.0 / L_EFF;
  for (const double a_R : {1999.0, 2000.0, 2000.0005, 2000.002, 2001.0, 2500.0, 3000.0, 4000.0}) {
    SCOPED_TRACE(a_R);
    const bool one_panel = a_R <= A + 0.001;
    const double lobe = std::max(std::exp(-beta * a_R) * (std::cos(beta * a_R) + std::sin(beta * a_R)), 0.0);
    const Wheel_Pair_Panel panel = Sample_Panel(a_R);
    if (one_panel) {
      EXPECT_GT(lobe, 0.0);
      EXPECT_NEAR(panel.pressure_factor - 1.0, lobe, 1e-6 * lobe);
    } else {
      EXPECT_EQ(panel.pressure_factor, 1.0);
    }
    const Wheel_Pair_Point pressures = Find_Wheel_Pair_Point(panel, SIGMA_OZ, 0.0);
    EXPECT_EQ(pressures.adds, one_panel);
    EXPECT_EQ(pressures.pressure, panel.pressure_factor);
    for (const double w_p : {SIGMA_OZ, 0.0}) {
      const Wheel_Pair_Point web = Find_Wheel_Pair_Point(panel, w_p, SIGMA_T);
      EXPECT_FALSE(web.adds) << w_p;
      EXPECT_EQ(web.pressure, 1.0);
      EXPECT_EQ(web.bending, 1.0);
    }
  }
  // Without stiffeners the girder is one panel: the lobe at 2500 mm adds.
  const Wheel_Pair_Panel unstiffened = Make_Wheel_Pair_Panel(2500.0, L_EFF, 0.0, 0.0);
  EXPECT_GT(unstiffened.pressure_factor, 1.0);
  EXPECT_TRUE(Find_Wheel_Pair_Point(unstiffened, SIGMA_OZ, SIGMA_T).adds);
}

// The factors of two wheels take the decimals that tell them apart from 1
// and from each other where they differ, three at least, nine at most.
TEST(Wheel_Pair, Factors_Are_Written_With_The_Decimals_That_Tell_Them_Apart) {
  const struct {
    double factor, other;  // other 0: the factor alone
    int decimals;
  } rows[] = {
      {1.08490, 1.08540, 4},     // "1.0849" beside "1.0854", never both "1.085"
      {1.08535, 1.08544, 5},     // "1.08535" and "1.08544"
      {1.0849, 1.0891, 3},       // apart with three
      {1.0854, 1.0854, 3},       // equal: nothing to tell apart
      {1.0000026, 0.0, 6},       // "1.000003", not "1.000" beside one wheel's 1
      {1.0000000020, 0.0, 9},    // "1.000000002"
      {1.000000000012, 0.0, 3},  // no nine decimals tell it from 1: the line's own
      {1.0, 0.0, 3},             // one wheel's
      {0.9996, 1.0, 4},          // "0.9996" below 1
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.factor) + " beside " + std::to_string(row.other));
    const int decimals = row.other > 0.0 ? Wheel_Pair_Factor_Decimals({row.factor, row.other})
                                         : Wheel_Pair_Factor_Decimals({row.factor});
    EXPECT_EQ(decimals, row.decimals);
  }
}

}  // namespace
