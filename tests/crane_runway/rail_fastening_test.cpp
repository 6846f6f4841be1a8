// Fastening of a shear-resistant crane rail under the lateral wheel force,
// by hand calculation.
//
// Welds (EN 1993-1-8 4.5.3.2), girder G (t_fo = 20 mm, S235: f_u = 360,
// beta_w = 0.8, gamma_M2 = 1.25: f_1w,d = 360, f_2w,d = 259.2 N/mm²), the
// flat rail 50 × 30 worn to h_r = 22.5 mm, a_w = 5 mm, weld length s_s =
// 300 mm, F = 200 kN, H = 20 kN, continuous welds.  The pair carries F and
// the moment M = F·|e_y| ± H·h_r over the lever arm between the welds'
// roots, where EN 1993-1-8 4.5.3.2(3) concentrates the design throat area:
// d = b_r = 50 mm; per weld N = -F/2 ∓ M/d and V = H/2 = 10 kN across it,
// towards weld 1 (it adds to N in sigma_perp there) and away from weld 2
// (in tau_perp).  On the throat at 45°: sigma_perp = |N + V|/(√2 a l),
// tau_perp = |N - V|/(√2 a l) with the signed forces of the weld's own
// axes, sigma_1,w,Ed = (sigma_perp² + 3 tau_perp²)^½.
// - e_y = 0, H = 20 kN: M = 20·22.5 = 450 kNmm, M/d = 9.00 kN; weld 1 N =
//   -109.00, V = -10: sigma_perp = 119.00/(√2·5·300) = 56.10, tau_perp =
//   99.00/(√2·1500) = 46.67, sigma_1,w,Ed = 98.39, U1 = 0.273; weld 2 N =
//   -91.00, V = +10: sigma_perp = 81.00/(√2·1500) = 38.18, tau_perp =
//   101.00/(√2·1500) = 47.61, sigma_1,w,Ed = 90.88, U1 = 0.252.  (Over the
//   throats' centres d = 57.07 mm the welds once got 97.34 N/mm², 0.270.)
// - e_y = 0, H = 0: both welds F/2 = 100 kN: sigma_perp = tau_perp = 47.14,
//   sigma_1,w,Ed = 94.28 N/mm², U1 = 0.262 as before the eccentricity was
//   taken into the welds.
// Bolts (EN 1993-1-8 Table 3.4): M16 8.8 with the shank in the shear plane,
// F_v,Rd = 0.6·800·201.06/1.25 = 77.21 kN; bearing in the rail foot t =
// 20 mm, e_1 = e_s = 25 mm, d_0 = 18 mm: alpha_b = 25/54 = 0.463, F_b,Rd =
// 2.5·0.463·360·16·20/1.25 = 106.67 kN; H = 20 kN: F_v,Ed = 10 kN, U =
// 10/77.21 = 0.130.
#include "crane_runway/rail_fastening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <set>
#include <string>

#include "materials/fastener_catalogue.h"
#include "output/verdict_reasons.h"
#include "support/code_page_text.h"
#include "top_flange_fixtures.h"

using namespace top_flange_test;

namespace {

constexpr double F_1W_D = 360.0 / (0.8 * 1.25);  // N/mm²
constexpr double F_V_RD_M16 = 0.6 * 800.0 * 201.06193 / 1.25;  // N

constexpr double F_2W_D = 0.9 * 360.0 / 1.25;   // N/mm²

// The directional method on one weld by hand: its own normal force N and
// lateral force V (signed, the weld's own axes) on the length l, throat a,
// a 90° joint resolved at 45°; the larger utilisation of the two conditions
// (EN 1993-1-8 4.5.3.2).
double One_Weld_U(double N, double V, double l, double a) {
  const double sigma = std::fabs(N + V) / l / std::numbers::sqrt2 / a;
  const double tau = std::fabs(N - V) / l / std::numbers::sqrt2 / a;
  const double U_1 = std::sqrt(sigma * sigma + 3.0 * tau * tau) / F_1W_D;
  return std::max(U_1, sigma / F_2W_D);
}

// The pair by hand (model above): the largest U of its welds for the wheel
// load F at e_y and the lateral force of one weld V, with H·h_r the moment
// of the lateral force; both directions of H when both act.
double Weld_U(double F, double e_y, double V, double H_h_r, double l, double a = 5.0, double b_r = 50.0) {
  const double d = b_r;
  double U = 0.0;
  for (const double direction : {1.0, -1.0}) {
    const double M = F * std::fabs(e_y) + direction * H_h_r;
    U = std::max({U, One_Weld_U(-F / 2.0 - M / d, -direction * V, l, a),
                  One_Weld_U(-F / 2.0 + M / d, direction * V, l, a)});
  }
  return U;
}

// One verified weld: its verdict line of condition 1.
const std::string ONE_WELD = Cp("f╬\\1w,d╬r = 360.00 N/mm²  →");
// The old notice that only one side of a two-sided weld is verified.
const std::string ONE_SIDE = Cp("zweiseitige Naht, nur eine Seite wird betrachtet");

// Position G as a crane-runway girder with the default rail, its
// serviceability loads below the ultimate ones.
struct Rail_Position : Load_Intro_Position {
  Rail_Position() {
    p.crane_girder = 1;
    Set_Crane_Rail_Defaults(&p.crane_rail);
    p.F_GZG = 150.0 * KN;
    p.H_GZG = 15.0 * KN;
    p.F_GZT = 200.0 * KN;
    p.H_GZT = 20.0 * KN;
    p.s_s = 300.0;
  }
};

struct Fastened {
  int result = -1;
  double max_U = 0.0;
  std::string text;
};

Fastened Verify(Position_Record& p, int depth) {
  Fastened f;
  p.load_intro.max_U = 0.0;
  output_test::List_Capture list;
  f.result = Verify_Rail_Fastening(&p, &p.girder, list.get(), depth);
  Close_Text_Block(list.get());
  f.text = list.text();
  f.max_U = p.load_intro.max_U;
  // Silently the same.
  p.load_intro.max_U = 0.0;
  EXPECT_EQ(Verify_Rail_Fastening(&p, &p.girder, nullptr, depth), f.result);
  EXPECT_EQ(p.load_intro.max_U, f.max_U);
  return f;
}

class Rail_Fastening : public Top_Flange_Test {};

}  // namespace

TEST_F(Rail_Fastening, Continuous_Welds_Share_The_Wheel_Load) {
  Rail_Position r;
  const Fastened f = Verify(r.p, 2);
  EXPECT_EQ(f.result, 0);
  EXPECT_NEAR(f.max_U, 98.39 / F_1W_D, PRINTED_U);
  const char* const lines[] = {
      "Schienenschweißnähte an der Flanschaußenkante╬r (durchlaufende Nähte)",
      "Modell: die beiden Nähte am Schienenfuß tragen F╬\\z,Ed╬r und H╬\\Ed╬r",
      "über d = b╬\\r╬r (Nahtflächen in der Wurzel)",
      "F╬\\z,Ed╬r = 200.00 kN,  H╬\\Ed╬r = 20.00 kN,  e╬\\y╬r = 0.0 mm,  h╬\\r╬r = 22.5 mm,  d = 50.00 mm,  "
      "V╬\\Ed╬r = ±H╬\\Ed╬r/2 = 10.00 kN,  a╬\\w╬r = 5.0 mm,  l = s╬\\s╬r = 300.00 mm\n",
      "Nahtspannungen: σ╬\\s╬r = |N╬\\Ed╬r + V╬\\Ed╬r|/(2╬/1/2╬r╬/.╬ra╬\\w╬r╬/.╬rl),  τ╬\\s╬r = "
      "|N╬\\Ed╬r - V╬\\Ed╬r|/(2╬/1/2╬r╬/.╬ra╬\\w╬r╬/.╬rl)\n",
      // Each weld's line with the stresses on its throat (hand values above).
      "Naht 1:  N╬\\Ed╬r = -109.00 kN,  V╬\\Ed╬r = -10.00 kN  →  σ╬\\s╬r = 56.10 N/mm²,  τ╬\\s╬r = 46.67 N/mm²\n",
      "Naht 2:  N╬\\Ed╬r = -91.00 kN,  V╬\\Ed╬r = 10.00 kN  →  σ╬\\s╬r = 38.18 N/mm²,  τ╬\\s╬r = 47.61 N/mm²\n",
      "σ╬\\1,w,Ed╬r = 98.39 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.273  <  1",
      "σ╬\\2,w,Ed╬r = 56.10 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  →  U╬\\w,2╬r = 0.216  <  1",
      "σ╬\\1,w,Ed╬r = 90.88 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.252  <  1",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(Contains(f.text, Cp(line))) << f.text;
  }
  // Each weld is verified with its own forces: no notice of one side of a
  // two-sided weld, no label without its subscript.
  EXPECT_FALSE(Contains(f.text, ONE_SIDE));
  EXPECT_FALSE(Contains(f.text, Cp("U╬\\╬r")));
}

// The eccentric wheel and the lateral force's moment in the welds, against
// the hand model above, with e_y = 0 and H = 0 giving both welds F/2 as
// before.  Hand values: e_y 12.5, H 0: M/d = 200·12.5/50 = 50.00 kN, weld
// 1 N = -150.00 kN, sigma_perp = tau_perp = 150/(√2·1500) = 70.71,
// sigma_1,w,Ed = 141.42, U = 0.393; e_y 12.5, H 20: for H towards the
// eccentricity M = 2500 + 450 kNmm, M/d = 59.00 kN, weld 1 N = -159.00, V
// = -10: sigma_perp = 169.00/(√2·1500) = 79.67, tau_perp = 149.00/(√2·1500)
// = 70.24, sigma_1,w,Ed = (79.67² + 3·70.24²)^½ = 145.42, U = 0.404.
TEST_F(Rail_Fastening, Eccentric_Wheel_And_Lateral_Moment_In_The_Welds) {
  struct Row {
    const char* source;
    double e_y, H_kN;
    double U_hand;
    int welds;  // verified
  };
  const Row rows[] = {
      {"e_y 0, H 0: each weld F/2, 94.28 N/mm²", 0.0, 0.0, 94.28 / F_1W_D, 1},
      {"e_y 0, H 20: 98.39 N/mm²", 0.0, 20.0, 98.39 / F_1W_D, 2},
      {"e_y 12.5, H 0: 141.42 N/mm²", 12.5, 0.0, 141.42 / F_1W_D, 2},
      {"e_y -12.5 (other side), H 0: the same", -12.5, 0.0, 141.42 / F_1W_D, 2},
      {"e_y 12.5, H 20: H either way, 145.42 N/mm²", 12.5, 20.0, 145.42 / F_1W_D, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.e_y = row.e_y;
    r.p.H_GZT = row.H_kN * KN;
    const Fastened f = Verify(r.p, 1);
    EXPECT_EQ(f.result, 0);
    EXPECT_NEAR(f.max_U, row.U_hand, PRINTED_U);
    EXPECT_NEAR(f.max_U, Weld_U(200 * KN, row.e_y, row.H_kN * KN / 2.0, row.H_kN * KN * 22.5, 300.0), 1e-9);
    EXPECT_EQ(Count(f.text, ONE_WELD), static_cast<std::size_t>(row.welds));
  }
}

// Each weld's sigma_1,w,Ed follows from what its lines print alone: its
// forces N and V (signed), the throat and the length (45° throat plane,
// EN 1993-1-8 4.5.3.2).
TEST_F(Rail_Fastening, Each_Welds_Stress_Follows_From_Its_Printed_Forces) {
  Rail_Position r;
  r.p.e_y = 12.5;
  const Fastened f = Verify(r.p, 1);
  const auto number_after = [&](const std::string& label, std::size_t from, double* value) {
    const std::size_t at = f.text.find(label, from);
    if (at == std::string::npos) return std::string::npos;
    return std::sscanf(f.text.c_str() + at + label.size(), "%lf", value) == 1 ? at : std::string::npos;
  };
  double a = 0.0, l = 0.0;
  ASSERT_NE(number_after(Cp("a╬\\w╬r = "), 0, &a), std::string::npos) << f.text;
  ASSERT_NE(number_after(Cp("l = s╬\\s╬r = "), 0, &l), std::string::npos) << f.text;
  const std::string forces = Cp("  N╬\\Ed╬r = ");
  int welds = 0;
  for (std::size_t weld = f.text.find(forces); weld != std::string::npos; weld = f.text.find(forces, weld + 1)) {
    double N = 0.0, V = 0.0, printed = 0.0;
    ASSERT_NE(number_after(forces, weld, &N), std::string::npos);
    ASSERT_NE(number_after(Cp("V╬\\Ed╬r = "), weld, &V), std::string::npos);
    ASSERT_NE(number_after(Cp("σ╬\\1,w,Ed╬r = "), weld, &printed), std::string::npos);
    const double sigma = std::fabs(N + V) * 1000.0 / l / std::numbers::sqrt2 / a;
    const double tau = std::fabs(N - V) * 1000.0 / l / std::numbers::sqrt2 / a;
    EXPECT_NEAR(printed, std::sqrt(sigma * sigma + 3.0 * tau * tau), 0.02) << "weld " << welds + 1;
    ++welds;
  }
  EXPECT_EQ(welds, 4);  // the pair for H towards the eccentricity and away from it
}

// Intermittent welds carry on the part of a section within the load
// length, l = min(s_s, l_w), with the forces of continuous welds: the pair
// of opposite welds N = -F/2 ∓ M/d and V = H/2 (no factor on H); a section
// of staggered welds holds one weld, which takes the whole wheel, N = -F
// and V = H towards it and away from it, with no couple (the rail foot
// bears the moment on the flange, the list's "Annahme", with the lever h =
// 30 mm of the new rail: M = 20·30 = 600 kNmm, e = 3.00 mm).  Hand values
// (s_s = 120 mm, a_w = 5 mm, F = 200 kN, H = 20 kN, e_y = 0, the pair's M =
// H·h_r = 450 kNmm, M/d = 9 kN):
// - opposite, l_w 60: l = 60, weld 1 N = -109, V = -10: sigma_perp =
//   119/(√2·5·60) = 280.49, tau_perp = 99/(√2·300) = 233.35, sigma_1,w,Ed =
//   (280.49² + 3·233.35²)^½ = 491.96, U = 1.367 > 1 (the factor x = 2 on H
//   over the 120 mm of a continuous weld once gave 0.32);
// - opposite, l_w 150: l = 120, U = 245.98/360 = 0.683;
// - staggered, l_w 60: l = 60, N = -200, V = +20 (away): sigma_perp =
//   180/(√2·300) = 424.26, tau_perp = 220/(√2·300) = 518.54, sigma_1,w,Ed =
//   (424.26² + 3·518.54²)^½ = 993.31, U = 2.759; V = -20: 899.38, 2.498;
// - staggered, l_w 150: l = 120, U = 496.66/360 = 1.380.
TEST_F(Rail_Fastening, Intermittent_Welds_Carry_On_Their_Sections_Within_The_Load_Length) {
  struct Row {
    const char* source;
    int means;
    double l_w;
    const char* length;
    double U_hand;
  };
  const Row rows[] = {
      {"opposite, l_w 60", RAIL_INTERMITTENT_WELDS, 60, "l = min(s╬\\s╬r, l╬\\w╬r) = 60.00 mm", 491.96 / F_1W_D},
      {"opposite, l_w 150", RAIL_INTERMITTENT_WELDS, 150, "l = min(s╬\\s╬r, l╬\\w╬r) = 120.00 mm", 245.98 / F_1W_D},
      {"staggered, l_w 60", RAIL_STAGGERED_WELDS, 60, "l = min(s╬\\s╬r, l╬\\w╬r) = 60.00 mm", 993.31 / F_1W_D},
      {"staggered, l_w 150", RAIL_STAGGERED_WELDS, 150, "l = min(s╬\\s╬r, l╬\\w╬r) = 120.00 mm", 496.66 / F_1W_D},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.crane_rail.means = row.means;
    r.p.crane_rail.l_w = row.l_w;
    r.p.s_s = 120.0;
    const Fastened f = Verify(r.p, 2);
    EXPECT_EQ(f.result, 0);  // a utilisation above 1 is no failed verification
    EXPECT_TRUE(Contains(f.text, Cp(row.length))) << f.text;
    EXPECT_NEAR(f.max_U, row.U_hand, PRINTED_U);
    const double l = std::min(120.0, row.l_w);
    if (row.means == RAIL_STAGGERED_WELDS) {
      EXPECT_NEAR(f.max_U, std::max(One_Weld_U(-200 * KN, -20 * KN, l, 5.0), One_Weld_U(-200 * KN, 20 * KN, l, 5.0)),
                  1e-9);
      // The one weld under H towards it and away from it, with the
      // stresses on its throat (l = 60: sigma_perp = 220/(√2·5·60) =
      // 518.54, tau_perp = 180/(√2·300) = 424.26, and the other way).
      const char* stresses = row.l_w < 100 ? "  →  σ╬\\s╬r = 518.54 N/mm²,  τ╬\\s╬r = 424.26 N/mm²\n"
                                           : "  →  σ╬\\s╬r = 259.27 N/mm²,  τ╬\\s╬r = 212.13 N/mm²\n";
      const char* other = row.l_w < 100 ? "  →  σ╬\\s╬r = 424.26 N/mm²,  τ╬\\s╬r = 518.54 N/mm²\n"
                                        : "  →  σ╬\\s╬r = 212.13 N/mm²,  τ╬\\s╬r = 259.27 N/mm²\n";
      EXPECT_TRUE(Contains(f.text, Cp("H zur Naht:  N╬\\Ed╬r = -200.00 kN,  V╬\\Ed╬r = -20.00 kN") + Cp(stresses)))
          << f.text;
      EXPECT_TRUE(
          Contains(f.text, Cp("H von der Naht weg:  N╬\\Ed╬r = -200.00 kN,  V╬\\Ed╬r = 20.00 kN") + Cp(other)))
          << f.text;
      EXPECT_FALSE(Contains(f.text, "Naht 1:")) << f.text;
      // The foot's contact: e = 20·30/200 = 3.00 mm <= 50/2.
      EXPECT_TRUE(Contains(f.text, Cp("Bedingung: e = M/F = 3.00 mm ≤ b╬\\r╬r/2 = 25.0 mm"))) << f.text;
      EXPECT_EQ(Count(f.text, Cp("Annahme: das Moment M = F╬\\z,Ed╬r╬/.╬r|e╬\\y╬r| + H╬\\Ed╬r╬/.╬rh = 0.60 kNm "
                                 "(e╬\\y╬r = 0.0 mm, h = 30.0 mm: neue Schiene) trägt der auf dem Flansch "
                                 "aufliegende Schienenfuß, nicht die Naht\n")),
                1u)
          << f.text;
      EXPECT_FALSE(Contains(f.text, "M/d"));
    } else {
      EXPECT_NEAR(f.max_U, Weld_U(200 * KN, 0.0, 10 * KN, 20 * KN * 22.5, l), 1e-9);
      EXPECT_TRUE(Contains(f.text, Cp("V╬\\Ed╬r = ±H╬\\Ed╬r/2 = 10.00 kN"))) << f.text;
      EXPECT_FALSE(Contains(f.text, "Annahme: das Moment"));
    }
    EXPECT_EQ(Count(f.text, Cp("Annahme: ein Nahtabschnitt liegt mittig unter dem Rad\n")), 1u) << f.text;
    // Both welds are verified: the lateral force loads them differently.
    EXPECT_EQ(Count(f.text, ONE_WELD), 2u);
  }
}

// A staggered section's rail foot carries the moment M = F·|e_y| + |H|·h
// by bearing on the flange only while e = M/F <= b_r/2 (the resultant on
// the foot); beyond it the foot lifts off, no weld of the section holds it,
// and the check fails without a weld verified.  H acts on the rail head:
// its lever is the height of the new rail, h = 30 mm (not the worn h_r =
// 22.5 mm, which is lower and would hold the foot longer).  By hand (b_r =
// 50 mm: b_r/2 = 25 mm; s_s = 120 mm, l_w = 60 mm):
// - F 200 kN, H 20 kN, e_y 0: M = 600 kNmm, e = 3.00 mm: held;
// - F 200 kN, H 20 kN, e_y 22: M = 4400 + 600 = 5000 kNmm, e = 25.00 mm:
//   held (the limit itself);
// - F 200 kN, H 20 kN, e_y 22.5: M = 4500 + 600 = 5100 kNmm, e = 25.50 mm >
//   25: the check fails, U -1 (with h_r: 4950 kNmm, 24.75 mm, held);
// - F 200 kN, H 20 kN, e_y 24: M = 4800 + 600 = 5400 kNmm, e = 27.00 mm >
//   25: fails;
// - F 200 kN, H 0, e_y 25.004: e = 25.004 mm > 25: fails, e printed to
//   three decimals so that the relation reads true (25.00 > 25.0 would
//   not), the limit as the check applies it, 25.0.
TEST_F(Rail_Fastening, Staggered_Welds_Hold_Only_While_The_Rail_Foot_Bears) {
  struct Row {
    const char* source;
    double H, e_y;
    bool held;
    const char* condition;
  };
  const Row rows[] = {
      {"e 3.00", 20 * KN, 0.0, true, "Bedingung: e = M/F = 3.00 mm ≤ b╬\\r╬r/2 = 25.0 mm"},
      {"e 25.00, the limit", 20 * KN, 22.0, true, "Bedingung: e = M/F = 25.00 mm ≤ b╬\\r╬r/2 = 25.0 mm"},
      {"e 25.50 with the new rail's lever", 20 * KN, 22.5, false, "Bedingung: e = M/F = 25.50 mm > b╬\\r╬r/2 = 25.0 mm"},
      {"e 27.00", 20 * KN, 24.0, false, "Bedingung: e = M/F = 27.00 mm > b╬\\r╬r/2 = 25.0 mm"},
      {"e 25.004", 0.0, 25.004, false, "Bedingung: e = M/F = 25.004 mm > b╬\\r╬r/2 = 25.0 mm"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.crane_rail.means = RAIL_STAGGERED_WELDS;
    r.p.crane_rail.l_w = 60.0;
    r.p.s_s = 120.0;
    r.p.H_GZT = row.H;
    r.p.e_y = row.e_y;
    for (const int depth : {0, 1}) {
      SCOPED_TRACE(depth);
      const Fastened f = Verify(r.p, depth);
      EXPECT_TRUE(Contains(f.text, Cp(row.condition))) << f.text;
      if (row.held) {
        EXPECT_EQ(f.result, 0);
        EXPECT_GT(f.max_U, 0.0);
        EXPECT_GE(Count(f.text, ONE_WELD), 1u);
      } else {
        EXPECT_EQ(f.result, 1);
        EXPECT_EQ(f.max_U, -1.0);
        EXPECT_EQ(Count(f.text, ONE_WELD), 0u) << f.text;
        EXPECT_TRUE(Contains(f.text, Cp("nicht erfüllt: der Schienenfuß hebt ab"))) << f.text;
        EXPECT_EQ(r.p.load_intro.governing.check, Load_Intro_Check::rail_welds);
        ASSERT_NE(r.p.load_intro.governing.failure, nullptr);
        EXPECT_EQ(std::string(r.p.load_intro.governing.failure), Cp("Bedingung e = M/F ≤ b╬\\r╬r/2 nicht erfüllt"));
      }
    }
  }
}

// The condition's values read true at the digits printed, written as every
// value against its limit is (Format_Relation): e to two and b_r/2 to one
// decimal, the limit as the few decimals that state it, e with the further
// digits that show the relation.  25.0000001 mm against 25 mm read
// "25.000000 mm > 25.000000 mm" with the condition's own digits.
TEST(Rail_Foot_Contact, The_Printed_Values_Show_The_Relation_That_Holds) {
  struct Row {
    double e, limit;
    bool held;
    const char* text;
  };
  const Row rows[] = {
      {14.75, 25.0, true, "e = M/F = 14.75 mm ≤ b╬\\r╬r/2 = 25.0 mm"},
      {27.25, 25.0, false, "e = M/F = 27.25 mm > b╬\\r╬r/2 = 25.0 mm"},
      {25.004, 25.0, false, "e = M/F = 25.004 mm > b╬\\r╬r/2 = 25.0 mm"},
      {25.03, 25.04, true, "e = M/F = 25.03 mm ≤ b╬\\r╬r/2 = 25.04 mm"},
      {25.0000001, 25.0, false, "e = M/F = 25.0000001 mm > b╬\\r╬r/2 = 25.0 mm"},
      {25.0, 25.0, true, "e = M/F = 25.00 mm ≤ b╬\\r╬r/2 = 25.0 mm"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    Rail_Foot_Contact c;
    c.e = row.e;
    c.limit = row.limit;
    c.held = row.held;
    EXPECT_EQ(Rail_Foot_Contact_Text(c), Cp(row.text));
  }
}

// The condition is decided as its line states it, by the list's one notion
// of equal (within 1e-9 of b_r/2): a flat bar 50 mm wide (b_r/2 = 25 mm)
// under F = 60 kN, H = 0, so e = M/F = |e_y| by hand.  e_y = 25.0000001 mm
// lies 1e-7 mm beyond the foot's edge, 4e-9 of 25 mm: the foot lifts off,
// as the batch run of such a position has always found.  25 mm itself and
// 25 mm plus a rounding error of the product M = F·e_y (1e-12 mm) hold.
TEST(Rail_Foot_Contact, The_Condition_Is_Decided_By_The_Lists_Notion_Of_Equal) {
  struct Row {
    const char* source;
    double e_y;
    bool held;
  };
  const Row rows[] = {
      {"e_y 25.0000001 mm beyond the edge", 25.0000001, false},
      {"e_y 25 mm at the edge", 25.0, true},
      {"e_y 25 mm and a rounding error", 25.0 + 1e-12, true},
      {"e_y -25.0000001 mm on the other side", -25.0000001, false},
      {"e_y 24.9999999 mm", 24.9999999, true},
  };
  Crane_Rail_Record rail;
  Set_Crane_Rail_Defaults(&rail);
  rail.kind = RAIL_FLAT_BAR;
  rail.b_r = 50.0;
  rail.h = 30.0;
  Update_Crane_Rail_Properties(&rail);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Rail_Foot_Contact c = Rail_Foot_Contact_Of(rail, 60 * KN, row.e_y, 0.0);
    EXPECT_EQ(c.limit, 25.0);
    EXPECT_NEAR(c.e, std::fabs(row.e_y), 1e-12);
    EXPECT_EQ(c.held, row.held);
  }
}

// H acts on the rail head, so its lever in the foot's contact is the height
// h of the new rail, whatever the wear: M = F·|e_y| + |H|·h.  By hand for
// F = 80 kN, H = 8 kN, e_y = -12.5 mm (M = 1000 kNmm + 8·h):
// - flat bar 50 × 30 worn by 25 % (h_r 22.5): h = 30, M = 1240 kNmm, e =
//   15.50 mm (with h_r 14.75 mm);
// - A 45 (DIN 536-1: h 55, foot 125 mm) worn by 25 % (h_r 50): M = 1440
//   kNmm, e = 18.00 mm, b_r/2 = 62.5 mm;
// - F 100 (DIN 536-2: h 80, foot 100 mm) worn by 12.5 % (h_r 75): M = 1640
//   kNmm, e = 20.50 mm, b_r/2 = 50 mm;
// - a special form 60 mm wide, its entered height 40 mm: M = 1320 kNmm, e =
//   16.50 mm.
TEST(Rail_Foot_Contact, The_Lateral_Force_Acts_On_The_New_Rails_Height) {
  struct Row {
    const char* source;
    int kind, size_index, wear;
    double b_r, h;  // flat bar and special form: as entered (special form: its height h_r)
    double M_kNmm, e, limit;
  };
  const Row rows[] = {
      {"flat bar 50 x 30, worn 25 %", RAIL_FLAT_BAR, 0, RAIL_WORN_25, 50.0, 30.0, 1240.0, 15.50, 25.0},
      {"A 45, worn 25 %", RAIL_FORM_A, 0, RAIL_WORN_25, 0.0, 0.0, 1440.0, 18.00, 62.5},
      {"F 100, worn 12.5 %", RAIL_FORM_F, 0, RAIL_WORN_12_5, 0.0, 0.0, 1640.0, 20.50, 50.0},
      {"special form 60 x 40", RAIL_SPECIAL, 0, RAIL_NEW, 60.0, 40.0, 1320.0, 16.50, 30.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Crane_Rail_Record rail;
    Set_Crane_Rail_Defaults(&rail);
    rail.kind = row.kind;
    rail.size_index = row.size_index;
    rail.wear = row.wear;
    if (row.kind == RAIL_FLAT_BAR) {
      rail.b_r = row.b_r;
      rail.h = row.h;
    } else if (row.kind == RAIL_SPECIAL) {
      rail.b_r = row.b_r;
      rail.h_r = row.h;
    }
    Update_Crane_Rail_Properties(&rail);
    const Rail_Foot_Contact c = Rail_Foot_Contact_Of(rail, 80 * KN, -12.5, -8 * KN);
    EXPECT_NEAR(c.M, row.M_kNmm * KN, 1e-6);
    EXPECT_NEAR(c.e, row.e, 1e-9);
    EXPECT_EQ(c.limit, row.limit);
    EXPECT_TRUE(c.held);
  }
}

// EN 1993-1-8 4.5.1(2) for the rail welds: the sections of intermittent
// welds shorter than max(30 mm, 6·a_w) carry nothing, so the check fails
// with that line and verifies no weld; the length a weld carries over is
// no weld's length, and continuous welds get no minimum.  (A continuous
// weld of a_w = 14 mm over s_s = 66.7 mm once read "l_eff = 66.7 mm <
// 6·a = 84.0 mm → statisch nicht wirksam !!" above its "ok".)
TEST_F(Rail_Fastening, Short_Intermittent_Sections_Carry_Nothing) {
  struct Row {
    const char* source;
    int means;
    double a_w, l_w, s_s;
    bool effective;
    const char* line;  // of sections that carry nothing
  };
  const Row rows[] = {
      {"opposite, a_w 7, l_w 40 < 42", RAIL_INTERMITTENT_WELDS, 7.0, 40.0, 120.0, false,
       "Nahtabschnitt l╬\\w╬r = 40.0 mm < max(30 mm, 6╬/.╬ra╬\\w╬r) = 42.0 mm  →  statisch nicht wirksam "},
      {"staggered, a_w 7, l_w 40 < 42", RAIL_STAGGERED_WELDS, 7.0, 40.0, 120.0, false,
       "Nahtabschnitt l╬\\w╬r = 40.0 mm < max(30 mm, 6╬/.╬ra╬\\w╬r) = 42.0 mm  →  statisch nicht wirksam "},
      // 41.99 < 6·7 = 42: written with the digits that read so (it once read
      // "42.0 mm < ... = 42.0 mm").
      {"opposite, a_w 7, l_w 41.99 < 42", RAIL_INTERMITTENT_WELDS, 7.0, 41.99, 120.0, false,
       "Nahtabschnitt l╬\\w╬r = 41.99 mm < max(30 mm, 6╬/.╬ra╬\\w╬r) = 42.0 mm  →  statisch nicht wirksam "},
      {"opposite, a_w 4, l_w 29 < 30", RAIL_INTERMITTENT_WELDS, 4.0, 29.0, 120.0, false,
       "Nahtabschnitt l╬\\w╬r = 29.0 mm < max(30 mm, 6╬/.╬ra╬\\w╬r) = 30.0 mm  →  statisch nicht wirksam "},
      {"opposite, no l_w", RAIL_INTERMITTENT_WELDS, 5.0, 0.0, 120.0, false,
       "Nahtabschnitt l╬\\w╬r = 0.0 mm < max(30 mm, 6╬/.╬ra╬\\w╬r) = 30.0 mm  →  statisch nicht wirksam "},
      {"opposite, a_w 7, l_w 42: just effective", RAIL_INTERMITTENT_WELDS, 7.0, 42.0, 120.0, true, nullptr},
      {"staggered, a_w 4, l_w 30: just effective", RAIL_STAGGERED_WELDS, 4.0, 30.0, 120.0, true, nullptr},
      {"continuous, a_w 14 over s_s 66.7 < 84", RAIL_CONTINUOUS_WELDS, 14.0, 0.0, 66.73, true, nullptr},
      {"intermittent, a_w 14, l_w 90 over s_s 66.7", RAIL_INTERMITTENT_WELDS, 14.0, 90.0, 66.73, true, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.crane_rail.means = row.means;
    r.p.crane_rail.a_w = row.a_w;
    r.p.crane_rail.l_w = row.l_w;
    r.p.s_s = row.s_s;
    for (const int depth : {0, 2}) {
      SCOPED_TRACE(depth);
      const Fastened f = Verify(r.p, depth);
      EXPECT_FALSE(Contains(f.text, Cp("statisch nicht wirksam")) && Contains(f.text, ONE_WELD)) << f.text;
      if (row.effective) {
        EXPECT_EQ(f.result, 0);
        EXPECT_GT(f.max_U, 0.0);
        EXPECT_FALSE(Contains(f.text, Cp("nicht wirksam"))) << f.text;
        EXPECT_GE(Count(f.text, ONE_WELD), 1u);
      } else {
        EXPECT_EQ(f.result, 1);
        EXPECT_EQ(f.max_U, -1.0);
        EXPECT_TRUE(Contains(f.text, Cp(row.line))) << f.text;
        EXPECT_EQ(Count(f.text, ONE_WELD), 0u);
      }
    }
  }
}

// A fastening that cannot be verified says so in its chapter: the welds
// without a throat, or the ultimate check wanted without its wheel load,
// fail the run (the result 1); without the ultimate check the fastening is
// not verified, never under the serviceability loads.  (All three once
// left no text, or verified the welds under F_z,Ed,GZG.)
TEST_F(Rail_Fastening, A_Fastening_That_Is_Not_Verified_Says_So) {
  struct Row {
    const char* source;
    double a_w;
    int ultimate;
    double F_GZT;  // N
    int result;
    const char* reason;
  };
  const Row rows[] = {
      {"a_w = 0.1 mm", 0.1, 1, 200 * KN, 1, "keine Nahtdicke a╬\\w╬r"},
      {"no ultimate wheel load, a serviceability load of 150 kN", 5.0, 1, 0.0, 1, "keine Belastung im GZT"},
      {"the ultimate check not wanted", 5.0, 0, 200 * KN, 0, "nur im GZT, Nachweis im GZT nicht gewählt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.crane_rail.a_w = row.a_w;
    r.p.load_intro.ultimate = row.ultimate;
    r.p.F_GZT = row.F_GZT;
    const Fastened f = Verify(r.p, 2);
    EXPECT_EQ(f.result, row.result);
    EXPECT_TRUE(Contains(f.text, Cp("Schienenschweißnähte an der Flanschaußenkante"))) << f.text;
    EXPECT_TRUE(Contains(f.text, Cp(row.reason) + Cp(": Berechnung nicht durchgeführt"))) << f.text;
    EXPECT_EQ(Count(f.text, ONE_WELD), 0u);
    EXPECT_EQ(f.max_U, 0.0);
  }
}

// The rail welds join the rail foot to the girder: both parts take the
// girder's steel as the user gave it (own strengths f_u = 400: f_1w,d =
// 400/(0.8·1.25) = 400 N/mm², U1 = 98.39/400 = 0.246), not the table
// values of its grade number.
TEST_F(Rail_Fastening, Welds_Take_The_Girders_Own_Strengths) {
  Rail_Position r;
  r.p.girder.material.own_values = 1;
  for (Strength_Pair& band : r.p.girder.material.band) band = {300.0, 400.0};
  const Fastened f = Verify(r.p, 0);
  EXPECT_EQ(f.result, 0);
  EXPECT_NEAR(f.max_U, 98.39 / 400.0, PRINTED_U);
}

// A weld that cannot be verified (no gamma_M2) is a failed check: the
// block's max U becomes -1, whatever it held, so that nothing reads "ok".
TEST_F(Rail_Fastening, A_Failed_Weld_Check_Is_An_Error_And_A_Failed_Maximum) {
  Rail_Position r;
  r.p.safety_factors.gamma_M2 = 0.0;
  r.p.load_intro.max_U = 0.3;
  output_test::List_Capture list;
  EXPECT_EQ(Verify_Rail_Fastening(&r.p, &r.p.girder, list.get(), 1), 1);
  Close_Text_Block(list.get());
  EXPECT_EQ(r.p.load_intro.max_U, -1.0);
  EXPECT_TRUE(Contains(list.text(), Cp("(γ╬\\M2╬r ≤ 0.001)")));
}

// The welds' utilisation (hand calculation above: U = 98.39/360 = 0.273)
// never replaces a failure of an earlier check of the load introduction,
// and raises a smaller utilisation as before.
TEST_F(Rail_Fastening, The_Fastening_Keeps_An_Earlier_Failure_Governing) {
  Rail_Position r;
  r.p.load_intro.max_U = -1.0;
  EXPECT_EQ(Verify_Rail_Fastening(&r.p, &r.p.girder, nullptr, 1), 0);
  EXPECT_EQ(r.p.load_intro.max_U, -1.0);
  r.p.load_intro.max_U = 0.1;
  EXPECT_EQ(Verify_Rail_Fastening(&r.p, &r.p.girder, nullptr, 1), 0);
  EXPECT_NEAR(r.p.load_intro.max_U, 98.39 / F_1W_D, PRINTED_U);
}

// A bolt whose input is refused (all five distances zero: e_s = 0 and a
// rail foot as wide as the flange) is no verified bolt: the result 1 and
// a failed max U, not the 0 of an empty maximum.
TEST_F(Rail_Fastening, A_Refused_Bolt_Is_A_Failed_Maximum) {
  Rail_Position r;
  r.p.crane_rail.means = RAIL_BOLTED;
  r.p.crane_rail.e_s = 0.0;
  r.p.crane_rail.b_r = r.p.girder.b_fo;
  const Fastened f = Verify(r.p, 1);
  EXPECT_EQ(f.result, 1);
  EXPECT_EQ(f.max_U, -1.0);
  EXPECT_TRUE(Contains(f.text, Cp("Fehler bei den Schraubenabständen")));
}

TEST_F(Rail_Fastening, Bolt_Of_The_Rail_Foot) {
  Rail_Position r;
  Partial_Safety_Factors factors;
  Bolted_Connection c;
  Init_Rail_Bolt_Connection(&r.p, &r.p.girder, -20.0 * KN, &factors, &c);
  EXPECT_EQ(c.F_v_Ed, 10.0 * KN);  // the lateral force acts either way
  EXPECT_EQ(c.e1_1, 25.0);
  EXPECT_EQ(c.e1_2, 25.0 + (320.0 - 50.0) / 2.0);
  EXPECT_EQ(c.plate_1.t, 20.0);
  EXPECT_EQ(c.plate_2.t, 20.0);
  EXPECT_EQ(c.shear_planes, 1);
  EXPECT_EQ(c.tension_category, 0);
  EXPECT_EQ(c.option_flags, CONNECTION_PLATE_2_NOT_VERIFIED);
  EXPECT_EQ(c.no_distance_check, 1);
  EXPECT_EQ(c.factors, &factors);
  EXPECT_EQ(c.fastener, r.p.crane_rail.fastener);

  r.p.crane_rail.means = RAIL_BOLTED;
  const Fastened f = Verify(r.p, 1);
  EXPECT_EQ(f.result, 0);
  EXPECT_NEAR(f.max_U, 10.0 * KN / F_V_RD_M16, PRINTED_U);
  EXPECT_TRUE(Contains(f.text, Cp("Nachweis gegen Abscheren und Lochleibung der HV-Schrauben")));
  EXPECT_TRUE(Contains(f.text, Cp("106.67")));
}

// The lateral force of the bolts is the ultimate one, H_Ed,GZT; without the
// ultimate check, its wheel load or a lateral force the bolts are not
// verified and the chapter says so, the last two failing the run.  (The
// serviceability H once stood in without the ultimate check, and a missing
// lateral force left no text at all.)
TEST_F(Rail_Fastening, Lateral_Force_Of_The_Bolts) {
  struct Row {
    const char* source;
    int serviceability, ultimate;
    double F_GZG, H_GZG, F_GZT, H_GZT;  // kN
    double F_v_kN;                      // 0: no bolt check
    int result;
    const char* reason;                 // of a check not carried out
  };
  const Row rows[] = {
      {"both checks, both loads: ultimate", 1, 1, 150, 10, 200, 30, 15, 0, nullptr},
      {"both checks, only the serviceability load", 1, 1, 150, 10, 0, 30, 0, 1, "keine Belastung im GZT"},
      {"serviceability only", 1, 0, 150, 10, 200, 30, 0, 0, "nur im GZT, Nachweis im GZT nicht gewählt"},
      {"ultimate only", 0, 1, 150, 10, 200, 30, 15, 0, nullptr},
      {"ultimate H pointing the other way", 0, 1, 150, 10, 200, -30, 15, 0, nullptr},
      {"no ultimate lateral force", 1, 1, 150, 10, 200, -0.0000005, 0, 1, "keine Horizontalkraft H╬\\Ed,GZT╬r"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.crane_rail.means = RAIL_BOLTED;
    r.p.load_intro.serviceability = row.serviceability;
    r.p.load_intro.ultimate = row.ultimate;
    r.p.F_GZG = row.F_GZG * KN;
    r.p.H_GZG = row.H_GZG * KN;
    r.p.F_GZT = row.F_GZT * KN;
    r.p.H_GZT = row.H_GZT * KN;
    const Fastened f = Verify(r.p, 1);
    EXPECT_EQ(f.result, row.result);
    EXPECT_NEAR(f.max_U, row.F_v_kN * KN / F_V_RD_M16, PRINTED_U);
    EXPECT_TRUE(Contains(f.text, Cp("Nachweis gegen Abscheren und Lochleibung der HV-Schrauben")));
    if (row.reason) {
      EXPECT_TRUE(Contains(f.text, Cp(row.reason) + Cp(": Berechnung nicht durchgeführt"))) << f.text;
    }
  }
}

TEST_F(Rail_Fastening, Only_A_Shear_Resistant_Rail_Of_A_Crane_Runway_Girder) {
  struct Row {
    const char* source;
    int crane_girder, connection, means;
  };
  const Row rows[] = {
      {"floating rail", 1, RAIL_FLOATING, RAIL_BOLTED},
      {"bending girder", 0, RAIL_SHEAR_RESISTANT, RAIL_CONTINUOUS_WELDS},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.crane_girder = row.crane_girder;
    r.p.crane_rail.connection = row.connection;
    r.p.crane_rail.means = row.means;
    const Fastened f = Verify(r.p, 2);
    EXPECT_EQ(f.result, 0);
    EXPECT_EQ(f.text, "");
    EXPECT_EQ(f.max_U, 0.0);
  }
}

// A shear-resistant rail whose means of fastening is none of the four
// cannot be verified: the chapter says so and the run fails (it once
// verified nothing in silence).
TEST_F(Rail_Fastening, An_Unknown_Means_Of_Fastening_Is_Not_Carried_Out) {
  for (const int means : {-1, 4}) {
    SCOPED_TRACE(means);
    Rail_Position r;
    r.p.crane_rail.means = means;
    const Fastened f = Verify(r.p, 2);
    EXPECT_EQ(f.result, 1);
    EXPECT_TRUE(Contains(f.text, "Befestigungsart unbekannt: Berechnung nicht durchgef")) << f.text;
    EXPECT_EQ(f.max_U, 0.0);
  }
}

namespace {

// EN 1993-1-8 Table 3.4 by hand for the M16 8.8 of the default rail in the
// top flange of G (t = 20 mm, f_u = 360 N/mm², e_1 = e_s = 25 mm, d_0 =
// 18 mm, gamma_M2 = 1.25): bearing alpha_b = 25/54, F_b,Rd = 2.5·(25/54)·
// 360·16·20/1.25 = 106.67 kN; F_t,Rd = 0.9·800·157/1.25 = 90.432 kN.
constexpr double F_B_RD_M16 = 2.5 * (25.0 / 54.0) * 360.0 * 16.0 * 20.0 / 1.25;  // N
constexpr double F_T_RD_M16 = 0.9 * 800.0 * 157.0 / 1.25;                         // N

// An A 45 rail (b_r 125 mm, new height h = 55 mm), bolted with the default
// M16 8.8 at e_s = 25 mm, under H_Ed,GZT = 60 kN.
void A45_Bolted(Rail_Position& r, double H_kN) {
  Crane_Rail_Record& rail = r.p.crane_rail;
  rail.kind = RAIL_FORM_A;
  rail.size_index = 0;
  Update_Crane_Rail_Properties(&rail);
  rail.means = RAIL_BOLTED;
  rail.e_s = 25.0;
  r.p.H_GZT = H_kN * KN;
}

}  // namespace

// Every hole kind a file can store for the rail bolts, verified as stored
// (H = 60 kN: F_v,Ed = 30 kN per bolt, shear 30/77.21 = 0.389): a normal
// hole has bearing 30/106.67 = 0.281, shear governs; a short or long slot
// across the force keeps Table 3.4's shear with F_b,Rd·0.6 = 64.00 kN,
// 30/64.00 = 0.469; an oversized hole (shear to be verified separately)
// and a slot in the force direction (no bearing) carry no H by shear and
// bearing: not verified, named, the check failed (never passing with U 0).
// (Every kind was once taken as a normal hole, 0.389, without a word.)
TEST_F(Rail_Fastening, Every_Hole_Kind_Of_The_Rail_Bolts) {
  struct Row {
    int hole;
    double U;             // -1: failed
    const char* named;    // in the chapter
  };
  const Row rows[] = {
      {HOLE_NORMAL, 30.0 * KN / F_V_RD_M16, "F╬\\b,Rd╬r = 106.67 kN"},
      {HOLE_OVERSIZED, -1.0, "übergroßes Loch: H╬\\Ed╬r nicht über Abscheren und Lochleibung nachgewiesen"},
      {HOLE_SLOT_TRANSVERSE, 30.0 * KN / (0.6 * F_B_RD_M16), "mit 0.6 abgemindert (F╬\\b,Rd╬r = 64.00 kN)"},
      {HOLE_SLOT_LONGITUDINAL, -1.0, " Langloch in Kraftrichtung: H╬\\Ed╬r nicht über Abscheren"},
      {HOLE_LONG_SLOT_TRANSVERSE, 30.0 * KN / (0.6 * F_B_RD_M16), "mit 0.6 abgemindert (F╬\\b,Rd╬r = 64.00 kN)"},
      {HOLE_LONG_SLOT_LONGITUDINAL, -1.0, "großes Langloch in Kraftrichtung: H╬\\Ed╬r nicht über Abscheren"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hole);
    Rail_Position r;
    r.p.crane_rail.means = RAIL_BOLTED;
    r.p.H_GZT = 60.0 * KN;
    r.p.crane_rail.fastener.hole_type = row.hole;
    r.p.crane_rail.fastener.hole_clearance = 4.0;
    const Fastened f = Verify(r.p, 1);
    EXPECT_EQ(f.result, row.U < 0.0 ? 1 : 0);
    EXPECT_NEAR(f.max_U, row.U, row.U < 0.0 ? 0.0 : PRINTED_U);
    EXPECT_TRUE(Contains(f.text, Cp(row.named))) << f.text;
    if (row.U < 0.0) {
      EXPECT_TRUE(Contains(f.text, Cp("gleitfeste Verbindung (Kategorie B/C) wird nicht nachgewiesen")));
      EXPECT_EQ(f.text.find("\xc3"), std::string::npos);  // no UTF-8 byte in the list
    }
  }
  EXPECT_NEAR(0.6 * F_B_RD_M16, 64000.0, 1.0);  // the 64.0 kN of the named case
}

// The bolts of a rail foot pressed and lifting (EN 1993-1-8 Table 3.4).
// A 45 (b_r 125, h 55 mm), e_y 12.5 mm, H 60 kN: M = F·12.5 + 60·55 kNmm,
// e = M/F.  Where the foot lifts (e > b_r/2 = 62.5 mm) it turns about its
// pressed edge and the bolt at e_s = 25 mm from the lifting edge holds it:
// F_t,Ed = (M - F·b_r/2)/(b_r - e_s).  F = 55 kN: e = 12.5 + 3300/55 =
// 72.5 mm, F_t,Ed = 55·10/100 = 5.50 kN, U = 30/77.21 + 5.5/(1.4·90.43) =
// 0.389 + 0.043 = 0.432.  F = 66 kN: e = 62.5 mm, the foot bears; F = 200
// kN: e = 29 mm.  The eccentricity's side does not matter.  (The bolts of a
// lifting foot were once verified in shear alone, 0.389.)
TEST_F(Rail_Fastening, Bolts_Of_A_Rail_Foot_Pressed_And_Lifting) {
  struct Row {
    const char* source;
    double F_kN, e_y;
    double F_t_kN;  // 0: the foot bears
  };
  const Row rows[] = {
      {"lifting, e 72.5 > 62.5 mm", 55.0, 12.5, 5.5},
      {"lifting, the wheel off-centre to the other side", 55.0, -12.5, 5.5},
      {"lifting far, F 30 kN: e 122.5 mm, F_t = 30·60/100", 30.0, 12.5, 18.0},
      {"at the edge, e = 62.5 mm", 66.0, 12.5, 0.0},
      {"pressed, e 29 mm", 200.0, 12.5, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    A45_Bolted(r, 60.0);
    r.p.F_GZT = row.F_kN * KN;
    r.p.e_y = row.e_y;
    const Fastened f = Verify(r.p, 1);
    EXPECT_EQ(f.result, 0);
    const double shear = 30.0 * KN / F_V_RD_M16;
    const double U = shear + row.F_t_kN * KN / (1.4 * F_T_RD_M16);
    EXPECT_NEAR(f.max_U, U, PRINTED_U);
    if (row.F_t_kN > 0.0) {
      char tension[80];
      std::snprintf(tension, sizeof tension, "= %.2lf kN  (b", row.F_t_kN);
      EXPECT_TRUE(Contains(f.text, Cp("der Schienenfuß hebt ab, die Schrauben erhalten Zug"))) << f.text;
      EXPECT_TRUE(Contains(f.text, Cp(tension))) << f.text;
      EXPECT_TRUE(Contains(f.text, Cp("Abscheren und Zug: F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4"))) << f.text;
      EXPECT_TRUE(Contains(f.text, Cp("Durchstanzen (B╬\\p,Rd╬r) ist gesondert nachzuweisen"))) << f.text;
    } else {
      EXPECT_TRUE(Contains(f.text, Cp("der Schienenfuß liegt auf, die Schrauben erhalten keinen Zug"))) << f.text;
      EXPECT_FALSE(Contains(f.text, Cp("Abscheren und Zug")));
    }
  }
  // The named case: about 5 kN per bolt and about 0.43.
  EXPECT_NEAR(30.0 * KN / F_V_RD_M16 + 5.5 * KN / (1.4 * F_T_RD_M16), 0.432, 0.0005);
}

// A bolt pulled beyond its tension resistance: the A 45 above under H =
// 200 kN and F = 1 kN: M = 12.5 + 200·55 = 11012.5 kNmm, F_t,Ed =
// (11012.5 - 62.5)/100 = 109.5 kN > F_t,Rd = 90.43 kN (U 1.211), and
// together with the shear 100/77.21 + 109.5/126.6 = 2.160.
TEST_F(Rail_Fastening, A_Lifting_Foot_Can_Fail_Its_Bolts) {
  Rail_Position r;
  A45_Bolted(r, 200.0);
  r.p.F_GZT = 1.0 * KN;
  r.p.e_y = 12.5;
  const Fastened f = Verify(r.p, 1);
  EXPECT_EQ(f.result, 0);
  EXPECT_NEAR(f.max_U, 100.0 * KN / F_V_RD_M16 + 109.5 * KN / (1.4 * F_T_RD_M16), PRINTED_U);
  EXPECT_TRUE(Contains(f.text, Cp("= 109.50 kN  (b"))) << f.text;
  EXPECT_TRUE(Contains(f.text, Cp("nicht ok"))) << f.text;
}

namespace {

// Whether a byte belongs to a word: an ASCII letter or a German letter of
// code page 850 (ä ö ü Ä Ö Ü ß).
bool Word_Byte(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return std::isalpha(u) || u == 0x84 || u == 0x94 || u == 0x81 || u == 0x8E || u == 0x99 || u == 0x9A ||
         u == 0xE1;
}

// The symbols of a list text: each word of one or two letters ("e", "M",
// "F") and each word followed by a subscript ("H╬\Ed╬r", "b╬\r╬r"), with
// its subscript; longer words ("Lochart", "nicht") are no symbols.
std::set<std::string> Symbols_Of(const std::string& text) {
  const std::string subscript = "\xCE\\", normal = "\xCEr";
  std::set<std::string> symbols;
  for (std::size_t i = 0; i < text.size();) {
    if (!Word_Byte(text[i]) || (i > 0 && text[i - 1] == '\xCE')) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && Word_Byte(text[end])) ++end;
    std::string word = text.substr(i, end - i);
    const bool indexed = text.compare(end, subscript.size(), subscript) == 0;
    if (indexed) {
      const std::size_t close = text.find(normal, end);
      end = close == std::string::npos ? text.size() : close + normal.size();
      word = text.substr(i, end - i);
    }
    if (indexed || word.size() <= 2) symbols.insert(word);
    i = end;
  }
  return symbols;
}

}  // namespace

// The final line of a fastening that is not verified gives its reason
// shortened ("max U_GZT nicht ermittelt (<reason>)"); the short reason
// names each quantity as the chapter's red line does, whole with its
// subscript.  Every shortened reason of the rail fastening walked: the
// bolts in each hole kind that carries no H_Ed by shear and bearing, a
// lifting foot whose bolts have no lever (e_s = b_r), intermittent weld
// sections too short (l_w 40 < 6·7 mm), a staggered section's foot lifting
// (e_y 24 mm: e 27.00 > 25.0 mm).  (The holes' short reason once read
// "Lochart: H nicht über Abscheren und Lochleibung" beside the red line's
// "H_Ed".)
TEST_F(Rail_Fastening, Each_Short_Reason_Names_Its_Symbols_As_The_Red_Line) {
  const auto bolts_in = [](int hole) {
    return [hole](Rail_Position& r) {
      r.p.crane_rail.means = RAIL_BOLTED;
      r.p.H_GZT = 60.0 * KN;
      r.p.crane_rail.fastener.hole_type = hole;
      r.p.crane_rail.fastener.hole_clearance = 4.0;
    };
  };
  const struct {
    const char* source;
    std::function<void(Rail_Position&)> set;
    const char* failure;
  } cases[] = {
      {"oversized hole", bolts_in(HOLE_OVERSIZED), RAIL_BOLT_HOLE_FAILURE},
      {"slot in the force direction", bolts_in(HOLE_SLOT_LONGITUDINAL), RAIL_BOLT_HOLE_FAILURE},
      {"long slot in the force direction", bolts_in(HOLE_LONG_SLOT_LONGITUDINAL), RAIL_BOLT_HOLE_FAILURE},
      {"bolts without a lever",
       [](Rail_Position& r) {
         A45_Bolted(r, 200.0);
         r.p.F_GZT = 1.0 * KN;
         r.p.e_y = 12.5;
         r.p.crane_rail.e_s = r.p.crane_rail.b_r;
       },
       RAIL_BOLT_TENSION_FAILURE},
      {"weld sections too short",
       [](Rail_Position& r) {
         r.p.crane_rail.means = RAIL_INTERMITTENT_WELDS;
         r.p.crane_rail.a_w = 7.0;
         r.p.crane_rail.l_w = 40.0;
       },
       RAIL_WELD_SECTION_FAILURE},
      {"staggered foot lifting",
       [](Rail_Position& r) {
         r.p.crane_rail.means = RAIL_STAGGERED_WELDS;
         r.p.crane_rail.l_w = 60.0;
         r.p.s_s = 120.0;
         r.p.H_GZT = 20.0 * KN;
         r.p.e_y = 24.0;
       },
       RAIL_FOOT_CONTACT_FAILURE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Rail_Position r;
    c.set(r);
    Clear_Verdict_Reasons();
    const Fastened f = Verify(r.p, 1);
    EXPECT_EQ(f.result, 1);
    ASSERT_NE(r.p.load_intro.governing.failure, nullptr);
    const std::string short_reason = r.p.load_intro.governing.failure;
    EXPECT_EQ(short_reason, c.failure);
    ASSERT_EQ(Verdict_Reasons().size(), 1u);
    // The reason the list names beside its failed verdict in red.
    const std::string red_line = Verdict_Reasons().front();
    const std::set<std::string> named = Symbols_Of(red_line);
    for (const std::string& symbol : Symbols_Of(short_reason))
      EXPECT_EQ(named.count(symbol), 1u) << "\"" << symbol << "\" of \"" << short_reason << "\" not in \"" << red_line
                                         << "\"";
  }
  // The tokens themselves (by hand).
  EXPECT_EQ(Symbols_Of(Cp("Lochart: H nicht über Abscheren")), (std::set<std::string>{"H"}));
  EXPECT_EQ(Symbols_Of(Cp("Bedingung e = M/F ≤ b╬\\r╬r/2 nicht erfüllt")),
            (std::set<std::string>{"e", "M", "F", Cp("b╬\\r╬r")}));
}
