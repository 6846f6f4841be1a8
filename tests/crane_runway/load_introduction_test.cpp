// The load-introduction driver: the wheel on the bottom flange of a
// crane-runway girder, a bending girder loaded below, the gates and the
// patch loading of the web with its interaction, each by hand calculation.
//
// Girder B: a welded I of S235, h 400, web 360 × 10, flanges 300 × 20, a 5,
// wheel outside the end regions (EN 1993-6 Table 6.2 (b)), n = 30 mm, a_R =
// 1500 mm, gamma 1.0:
//   m + n = (300 - 10)/2 - 0.8·5√2 = 139.34 mm, m = 109.34 mm, l_eff =
//   4√2·(m + n) = 788.24 mm (a_R above it);
//   F_z,Rd = l_eff t_fu² sigma_Rd/(4 m) = 788.24·20²·235/(4·109.34) =
//   169.41 kN, U = 100/169.41 = 0.590 (EN 1993-6 6.7(1));
//   with M_y = 100 kNm: I_y = 2·(300·20³/12 + 6000·190²) + 10·360³/12 =
//   47 248 cm⁴, sigma_x = 100e6·190/I_y = 40.21 N/mm² in the middle of the
//   flange, F_z,Rd = 169.41·(1 - (40.21/235)²) = 164.45 kN, U = 0.608.
// Position K12: position K (top_flange_fixtures.h) with a web of 660 × 12,
// which keeps within the shear-buckling limit of EN 1993-1-5 5.1(2) (h_w/t_w
// = 55 <= 31 ε/η k_tau^½ = 31/1.2·(5.34 + 4·(660/2000)²)^½ = 62.08; the web
// of 10 mm, 66, does not), with the patch loading of its web (EN 1993-1-5
// 6.1 to 6.5, type a, recommended values), by hand:
//   EN 1993-6 5.7.1: l_eff = 3.25 (I_rf/t_w)^(1/3) = 3.25 (425 032/12)^(1/3)
//   = 106.73 mm, s_s = l_eff - 2 t_fo = 66.73 mm, s_w = 106.73 mm;
//   the wheel alone at the web root, GZT: sigma_oz = 135 000/(12·106.73) =
//   105.40, sigma_T (5.7.2, I_T = 98.81 cm⁴, x = π·660/2000, eta = (0.75·
//   2000·12³/I_T · sinh²x/(sinh 2x - 2x))^½ = 1.4720) = 6·135 000·12.5/
//   (2000·12²)·eta·tanh(eta) = 46.57, U = 151.98/235 = 0.647;
//   the combinations at the web root (I_y = 2·(320·20³/12 + 6400·340²) +
//   12·660³/12 = 176 760.3 cm⁴, tau = V_z/(660·12), tau_oxz = 0.2·105.40 =
//   21.08): (350 kNm, 140 kN) sigma_x = -65.34, tau = 17.68, sigma_v² =
//   65.34² + 105.40² - 65.34·105.40 + 3·(17.68 + 21.08)² = 114.01², U =
//   0.485; (200 kNm, 250 kN) sigma_x = -37.34, tau = 31.57, sigma_v =
//   129.94, U = 0.553; GZG (250 kNm, 100 kN) with sigma_oz = 78.08: sigma_v
//   = 83.80, U = 0.357;
//   the rail welds (EN 1993-1-8 4.5.3.2), a_w 7 mm on s_s, f_u/(beta_w
//   gamma_M2) = 360/(0.8·1.25) = 360 N/mm²: the pair takes F = 135 kN and
//   M = F·e_y + H·h_r = 1687.5 + 303.75 = 1991.25 kNmm over the lever arm
//   between the welds' roots d = b_r = 50 mm (EN 1993-1-8 4.5.3.2(3)); the
//   weld towards which both act N = -67.5 - 39.825 = -107.325 kN with V =
//   -6.75 kN: sigma_perp = 114.075 kN/(√2·7·66.73) = 172.68, tau_perp =
//   100.575 kN/(√2·7·66.73) = 152.24, sigma_1,w,Ed = (172.68² +
//   3·152.24²)^½ = 315.20 N/mm², U = 0.876: they govern (with H the other
//   way M = 1383.75 kNmm, N = -95.175 kN, V = +6.75 kN: 298.88 N/mm²).
//   With the sample's former a_w 5 mm the weld would take 441.28 N/mm², U
//   = 1.226 > 1;
//   the flange welds a_o = 5 mm (EN 1993-1-8 4.5.3.2): m = sigma_T t_w²/6
//   = 46.57·144/6 = 1117.7 Nmm/mm as a couple over t_w (the throats at the
//   root, 4.5.3.2(3)), q_z = 135 000/(2·106.73) + m/12 = 632.42 + 93.14 =
//   725.56 N/mm, sigma_perp = tau_perp = 725.56/(√2·5) = 102.61; (200 kNm,
//   250 kN): S_f = 320·20·340 = 2176 cm³, q_x = 250 000·2176e3/(2·176
//   760.3e4) = 153.88 N/mm, tau_par = 30.78, sigma_1,w,Ed = (4·102.61² +
//   3·30.78²)^½ = 212.03, U = 0.589; with a_o = 3 mm: sigma_perp =
//   tau_perp = 171.02, tau_par = 51.29, sigma_1,w,Ed = (4·171.02² +
//   3·51.29²)^½ = 353.38, U = 0.982;
//   patch loading: k_F = 6 + 2·(660/2000)² = 6.2178, F_cr = 0.9 k_F E
//   t_w³/h_w = 3076.79 kN, m_1 = 320/12 = 26.67, m_2 = 0.02·(660/20)² =
//   21.78, l_y = s_s + 2 t_f (1 + (m_1 + m_2)^½) = 66.73 + 40·7.9605 =
//   385.15 mm, F_y = 1086.12 kN, lambda_F = 0.5941, chi_F = 0.5/lambda_F =
//   0.8416, F_Rd = 235·0.8416·385.15·12/1.0 = 914.02 kN, eta_2 = 135/914.02
//   = 0.148; with eta_1 = 0.553: (0.148 + 0.8·0.553)/1.4 = 0.421 (7.2(1)).
#include "crane_runway/load_introduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "output/numbered_headings.h"
#include "output/utilisation.h"
#include "support/code_page_text.h"
#include "top_flange_fixtures.h"

using namespace top_flange_test;

namespace {

const double SQRT_2 = std::sqrt(2.0);
const double M_PLUS_N_B = 145.0 - 0.8 * 5.0 * SQRT_2;
const double L_EFF_B = 4.0 * SQRT_2 * M_PLUS_N_B;
const double F_RD_B = L_EFF_B * 20.0 * 20.0 * SIGMA_RD / (4.0 * (M_PLUS_N_B - 30.0));
constexpr double I_Y_B = 2.0 * (300.0 * 8000.0 / 12.0 + 6000.0 * 190.0 * 190.0) + 10.0 * 360.0 * 360.0 * 360.0 / 12.0;
constexpr double I_Z_B = 2.0 * 20.0 * 300.0 * 300.0 * 300.0 / 12.0 + 360.0 * 1000.0 / 12.0;

// Position K12 by hand (above).
constexpr double S_S_K12 = 106.7325 - 40.0;  // mm
constexpr double U_RAIL_WELDS_K12 = 315.20 / 360.0;
constexpr double U_200_250_K12 = 129.936 / SIGMA_RD;
constexpr double U_350_140_K12 = 114.012 / SIGMA_RD;
constexpr double U_250_100_K12 = 83.804 / SIGMA_RD;
constexpr double ETA_2_K12 = 135.0 / 914.023;

// The girder's own yield strength in every thickness band.
void Set_Own_Yield_Strength(Cross_Section& girder, double f_y) {
  girder.material.own_values = 1;
  for (Strength_Pair& band : girder.material.band) band = {f_y, 360.0};
}

// What one run of the driver left.
struct Run_Result {
  std::string text;  // the list (empty for a silent run)
  int result = -1;
};

Run_Result Run_Driver(Position_Record& p, int depth, bool listed = true) {
  Run_Result r;
  Current_Heading_Level = 2;
  if (!listed) {
    r.result = Run_Load_Introduction_Verification(&p, nullptr, depth);
    return r;
  }
  output_test::List_Capture list;
  r.result = Run_Load_Introduction_Verification(&p, list.get(), depth);
  Close_Text_Block(list.get());
  r.text = list.text();
  return r;
}

// Girder B with the wheel on its bottom flange, only the ultimate check
// wanted, one empty ultimate combination.
struct Position_B : Load_Intro_Position {
  Position_B() {
    p.crane_girder = 1;
    Set_Crane_Rail_Defaults(&p.crane_rail);
    p.girder = Welded_I(400.0, 10.0, 300.0, 20.0, 5.0);
    p.load_flange = 1;
    p.wheel_position = WHEEL_REMOTE_FROM_END;
    p.n_y = 30.0;
    p.a_R = 1500.0;
    p.s_s = L_EFF_B;
    p.F_GZT = 100.0 * KN;
    p.F_GZG = 100.0 * KN;
    p.load_intro.serviceability = 0;
    p.load_intro.transverse_load = 0;
    Set_List(ULTIMATE, {Forces{}});
  }
  static constexpr int SERVICEABILITY = 0;
  static constexpr int ULTIMATE = 1;
};

// Position K12 with the patch-loading check and rail welds a_w 7 mm.
struct Position_K12 : Position_K {
  Position_K12() {
    p.girder = Welded_I(700.0, 12.0, 320.0, 20.0, 5.0);
    p.crane_rail.a_w = 7.0;
    p.s_s = S_S_K12;
    p.load_intro.transverse_load = 1;
    p.safety_factors.gamma_M1 = 1.0;
  }
};

class Load_Introduction : public Top_Flange_Test {};

}  // namespace

// --- The wheel on the bottom flange ------------------------------------

TEST_F(Load_Introduction, Bottom_Flange_Capacity_Of_A_Single_Empty_Combination) {
  Position_B b;
  const Run_Result r = Run_Driver(b.p, 2);
  EXPECT_EQ(r.result, 0);
  const double U = 100.0 * KN / F_RD_B;
  EXPECT_NEAR(U, 0.590, PRINTED_U);
  EXPECT_NEAR(b.results[1][0].U_uls, U, CLOSED_FORM);
  EXPECT_NEAR(b.results[1][0].U, U, CLOSED_FORM);
  EXPECT_NEAR(b.p.load_intro.max_U_ultimate, U, CLOSED_FORM);
  EXPECT_NEAR(b.p.load_intro.max_U, U, CLOSED_FORM);
  EXPECT_EQ(b.p.load_intro.max_U_serviceability, 0.0);
  EXPECT_TRUE(Contains(r.text, Cp("Unterflanschtragfähigkeit (GZT)")));
  EXPECT_TRUE(Contains(r.text, Cp("zulässige Spannung: σ╬\\Rd╬r = f╬\\y╬r/γ╬\\M0╬r = 235.0 N/mm²")));
  EXPECT_TRUE(Contains(r.text, Cp("F╬\\z,Ed╬r = 100.0 kN  <  F╬\\z,Rd╬r = 169.4 kN  →  U = 0.590  <  1  ") + OK));
  // The maximum of every ultimate check names the governing one.
  EXPECT_TRUE(Contains(r.text, Cp("Maximale Ausnutzung [Unterflanschtragfähigkeit (GZT), Lk 1]: max U╬\\GZT╬r = "
                                  "0.590  <  1  ") +
                                   OK));
  EXPECT_NEAR(b.p.load_intro.max_U_ultimate_checks, U, CLOSED_FORM);
  // Neither the patch loading nor the serviceability check is wanted.
  EXPECT_FALSE(Contains(r.text, "Querlastbeulen"));
  EXPECT_FALSE(Contains(r.text, "Unterflanschbiegung"));
}

// The patch loading (EN 1993-1-5 section 6) concerns a load on the top
// flange: a wheel hanging on the bottom flange puts the web in tension.  Its
// switch, kept in the position for a wheel on the top flange, asks for
// nothing there: no chapter, no failure, from depth 1 one plain line; the
// run passes on the flange's capacity (the hand value of the test above).
// It once failed with "nur für eine Last am Obergurt: Berechnung nicht
// durchgeführt".
TEST_F(Load_Introduction, Bottom_Flange_Patch_Loading_Switch_Asks_For_Nothing) {
  const std::string line = Cp(" Querlastbeulen (GZT): nur für eine Last am Obergurt nachzuweisen\n");
  for (const int depth : {0, 1, 2}) {
    SCOPED_TRACE(depth);
    Position_B b;
    b.p.load_intro.transverse_load = 1;
    const Run_Result r = Run_Driver(b.p, depth);
    EXPECT_EQ(r.result, 0);
    const double U = 100.0 * KN / F_RD_B;
    EXPECT_NEAR(b.results[1][0].U_uls, U, CLOSED_FORM);
    EXPECT_NEAR(b.p.load_intro.max_U, U, CLOSED_FORM);
    EXPECT_EQ(b.p.load_intro.governing.check, Load_Intro_Check::bottom_flange_capacity);
    EXPECT_EQ(b.p.load_intro.U_transverse_load, 0.0);
    EXPECT_EQ(Contains(r.text, line), depth >= 1) << r.text;
    EXPECT_EQ(Count(r.text, "Querlastbeulen"), depth >= 1 ? 1u : 0u);  // the line alone, no chapter
    EXPECT_FALSE(Contains(r.text, Cp("nicht durchgeführt"))) << r.text;
    EXPECT_FALSE(Contains(r.text, "!!"));
    EXPECT_EQ(b.p.load_intro.transverse_load, 1);
    EXPECT_EQ(Run_Driver(b.p, depth, false).result, 0);
  }
}

TEST_F(Load_Introduction, Bottom_Flange_Capacity_Reduced_By_The_Normal_Stress_Without_Shear) {
  Position_B b;
  b.Set_List(Position_B::ULTIMATE, {{.V_z = 50.0, .M_y = 100.0}});
  const double sigma = 100.0 * KNM * 190.0 / I_Y_B;
  EXPECT_NEAR(sigma, 40.21, PRINTED_STRESS);
  const double F_Rd = F_RD_B * (1.0 - (sigma / SIGMA_RD) * (sigma / SIGMA_RD));
  EXPECT_NEAR(F_Rd / KN, 164.45, PRINTED_STRESS);
  const Run_Result r = Run_Driver(b.p, 2);
  EXPECT_EQ(r.result, 0);
  EXPECT_NEAR(b.results[1][0].U_uls, 100.0 * KN / F_Rd, 1e-6);
  EXPECT_NEAR(b.results[1][0].U_uls, 0.608, PRINTED_U);
  EXPECT_TRUE(Contains(r.text, "Schubspannung nicht relevant"));
  EXPECT_TRUE(Contains(r.text, Cp("Normalspannung σ╬\\x,Ed╬r = 40.2 N/mm²")));
  EXPECT_TRUE(Contains(r.text, Cp("U = 0.608  <  1  ") + OK));
  // Without the intermediate results the shear is left out silently.
  b.p.print_settings.intermediate_results = 0;
  EXPECT_FALSE(Contains(Run_Driver(b.p, 2).text, "Schubspannung nicht relevant"));
}

// EN 1993-6 7.5(2) with the local stresses of 5.8 at the flange's lower face
// (z = h = 400, 200 mm below the centroid), tau = 0 (no shear force):
// sigma_x(k) = M_y·200/I_y + |M_z|·y_k/I_z + sigma_ux(k), y = 5, 120, 150;
// sigma_y(k) = sigma_uy(k); U(k) the largest of |sigma_x|, |sigma_y| and
// sigma_v = (sigma_x² + sigma_y² - sigma_x sigma_y)^½ over 235.
TEST_F(Load_Introduction, Bottom_Flange_Check_Points_Take_The_Larger_Stress_Of_Each_Pair) {
  const double local[6] = {12.0, 25.0, -8.0, 40.0, 70.0, 0.0};
  const double y[3] = {5.0, 120.0, 150.0};
  double U_hand = 0.0;
  for (int k = 0; k < 3; ++k) {
    const double s_x = 100.0 * KNM * 200.0 / I_Y_B + 10.0 * KNM * y[k] / I_Z_B + local[k];
    const double s_y = local[3 + k];
    const double s_v = std::sqrt(s_x * s_x + s_y * s_y - s_x * s_y);
    U_hand = std::max({U_hand, std::fabs(s_x) / SIGMA_RD, std::fabs(s_y) / SIGMA_RD, s_v / SIGMA_RD});
  }
  EXPECT_NEAR(U_hand, 80.659 / SIGMA_RD, 1e-5);  // point 1, sigma_x governs
  for (const double M_z : {10.0, -10.0}) {
    SCOPED_TRACE("M_z = " + std::to_string(M_z));
    Position_B b;
    b.p.load_intro.ultimate = 0;
    b.p.load_intro.serviceability = 1;
    std::copy(local, local + 6, b.p.local_stresses);
    b.Set_List(Position_B::SERVICEABILITY, {{.M_y = 100.0, .M_z = M_z}});
    b.Set_List(Position_B::ULTIMATE, {});
    const Run_Result r = Run_Driver(b.p, 2);
    EXPECT_EQ(r.result, 0);
    EXPECT_NEAR(b.results[0][0].U_ser, U_hand, 1e-4);
    EXPECT_NEAR(b.p.load_intro.max_U_serviceability, U_hand, 1e-4);
    EXPECT_TRUE(Contains(r.text, "Unterflanschbiegung (GZG)"));
    EXPECT_FALSE(Contains(r.text, "Unterflanschtragf"));
    EXPECT_FALSE(Contains(r.text, "Querlastbeulen"));
    EXPECT_TRUE(Contains(r.text, Cp("σ╬\\Rd╬r = f╬\\y╬r/γ╬\\M,ser╬r = 235.0 N/mm²,  τ╬\\Rd╬r")));
    EXPECT_TRUE(Contains(r.text, Cp("Maximale Ausnutzung: max U╬\\GZG╬r = 0.343  <  1  ") + OK));
  }
}

TEST_F(Load_Introduction, Bottom_Flange_Without_Lever_Arm_Fails_Every_Combination) {
  Position_B b;
  b.p.n_y = 140.0;  // m = 139.34 - 140 < 0
  b.Set_List(Position_B::ULTIMATE, {{.M_y = 100.0}, {.M_y = 50.0}});
  const Run_Result r = Run_Driver(b.p, 1);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(b.results[1][0].U_uls, -1.0);
  EXPECT_EQ(b.results[1][1].U_uls, -1.0);
  EXPECT_EQ(b.results[1][1].U, -1.0);
  EXPECT_EQ(b.p.load_intro.max_U_ultimate, -1.0);
  EXPECT_EQ(b.p.load_intro.max_U, -1.0);
  // The failed maximum names the check and prints no number (it once
  // read "max U = -1.000").
  EXPECT_TRUE(Contains(r.text, Cp("Maximale Ausnutzung [Unterflanschtragfähigkeit (GZT), Lk 1]: max U╬\\GZT╬r "
                                  "nicht ermittelt  ") + NOT_OK))
      << r.text;
  EXPECT_FALSE(Contains(r.text, "-1.000")) << r.text;
  EXPECT_EQ(b.p.load_intro.max_U_ultimate_checks, -1.0);
}

TEST_F(Load_Introduction, Design_Strength_That_Cannot_Be_Formed_Is_The_Failure_Line) {
  struct Row {
    const char* source;
    bool ultimate, serviceability;
    double f_y, gamma_M0, gamma_M_ser;
    bool points_heading;  // "Unterflanschbiegung" still written
  };
  const Row rows[] = {
      {"f_y 0 ends the bottom-flange checks", true, true, 0.0, 1.0, 1.0, false},
      {"gamma_M0 0", true, false, 235.0, 0.0, 1.0, false},
      {"gamma_M,ser 0 in the serviceability part", false, true, 235.0, 1.0, 0.0, true},
      {"gamma_M,ser at the tolerance", false, true, 235.0, 1.0, 0.001, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_B b;
    b.p.load_intro.ultimate = row.ultimate;
    b.p.load_intro.serviceability = row.serviceability;
    if (row.f_y < SIGMA_RD) Set_Own_Yield_Strength(b.p.girder, row.f_y);
    b.p.safety_factors.gamma_M0 = row.gamma_M0;
    b.p.safety_factors.gamma_M_ser = row.gamma_M_ser;
    b.Set_List(Position_B::SERVICEABILITY, {{.M_y = 100.0}});
    for (const bool listed : {true, false}) {
      const Run_Result r = Run_Driver(b.p, 2, listed);
      EXPECT_EQ(r.result, 1);
      EXPECT_EQ(b.p.load_intro.max_U, -1.0);
      if (!listed) continue;
      EXPECT_TRUE(Contains(r.text, RED + Cp("zulässige Spannung nicht berechnenbar")));
      EXPECT_EQ(Contains(r.text, "Unterflanschbiegung"), row.points_heading);
      EXPECT_FALSE(Contains(r.text, " = inf"));
    }
  }
}

// Levels 3 and 4 compute every combination silently first; the table of
// level 3 keeps the shear forces and the torsion, which the capacity of
// EN 1993-6 6.7 does not take, so its rows show the stored utilisations.
TEST_F(Load_Introduction, Bottom_Flange_Table_And_Governing_Combination) {
  struct Row {
    const char* source;
    int level;
    const char* governing_line;
    bool others_listed;
  };
  const Row rows[] = {
      {"level 3: the table and the governing combination in detail", DETAIL_TABLE,
       "╬uLk 2╬r: M╬\\y,Ed╬r = 100.0 kNm (maßgebend, detaillierte Ausgabe)", false},
      {"level 4: the governing combination alone", DETAIL_GOVERNING, "╬uLk 2╬r: M╬\\y,Ed╬r = 100.0 kNm (maßgebend)",
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_B b;
    b.p.print_settings.detail_level = row.level;
    b.p.print_settings.detailed_combination = 1;
    b.Set_List(Position_B::ULTIMATE, {{.V_z = 80.0, .M_y = 50.0, .M_x = 2.0}, {.M_y = 100.0}, {.M_y = 20.0}});
    const Run_Result r = Run_Driver(b.p, 1);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(Contains(r.text, Cp(row.governing_line))) << r.text;
    EXPECT_EQ(Contains(r.text, Cp("╬uLk 1╬r")), row.others_listed);
    EXPECT_EQ(Contains(r.text, Cp("╬uLk 3╬r")), row.others_listed);
    // Every combination is verified all the same, the first without its
    // shear: sigma_x = 50e6·190/I_y = 20.11 N/mm².
    const double sigma = 50.0 * KNM * 190.0 / I_Y_B;
    const double U_first = 100.0 * KN / (F_RD_B * (1.0 - (sigma / SIGMA_RD) * (sigma / SIGMA_RD)));
    EXPECT_NEAR(b.results[1][0].U_uls, U_first, 1e-6);
    for (int i = 1; i < 3; ++i) EXPECT_GT(b.results[1][i].U_uls, 0.5) << i;
    EXPECT_NEAR(b.p.load_intro.max_U_ultimate, 0.608, PRINTED_U);
    if (row.level == DETAIL_TABLE) {
      char cell[16];
      std::snprintf(cell, sizeof cell, "%7.3f ", U_first);
      EXPECT_TRUE(Contains(r.text, cell)) << cell;
      EXPECT_TRUE(Contains(r.text, Cp("  0.608╬H*╬r")));
    }
  }
}

TEST_F(Load_Introduction, Empty_Combinations_After_The_First_Are_Skipped_Never_Listed_Unverified) {
  Position_B b;
  b.Set_List(Position_B::ULTIMATE, {{.M_y = 100.0}, Forces{}, {.M_y = 50.0}});
  const Run_Result r = Run_Driver(b.p, 2);
  EXPECT_EQ(r.result, 0);
  EXPECT_TRUE(Contains(r.text, Cp("╬uLk 1╬r")));
  EXPECT_FALSE(Contains(r.text, Cp("╬uLk 2╬r")));
  EXPECT_TRUE(Contains(r.text, Cp("╬uLk 3╬r")));
  EXPECT_EQ(b.results[1][1].U_uls, 0.0);
  EXPECT_GT(b.results[1][2].U_uls, 0.5);
}

// --- A bending girder loaded below ----------------------------------------

TEST_F(Load_Introduction, Bending_Girder_Loaded_Below_Is_Turned_Over_And_Back_Exactly) {
  for (const double f_y : {235.0, 0.0}) {
    SCOPED_TRACE(f_y > 0.0 ? "verified" : "failed: no design strength");
    Load_Intro_Position t;
    Position_Record& p = t.p;
    p.crane_girder = 0;
    p.girder = Welded_I(700.0, 12.0, 320.0, 20.0, 5.0);  // h_w/t_w within 72 eps/eta (EN 1993-1-5 5.1(2))
    p.girder.b_fu = 250.0;
    p.girder.t_fu = 25.0;
    p.girder.a_u = 6.0;
    Check_Cross_Section(&p.girder, nullptr, 0, "");
    if (f_y < SIGMA_RD) Set_Own_Yield_Strength(p.girder, f_y);
    p.longitudinal_stiffeners = 1;
    Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
    web.count = 1;
    Init_Cross_Section(&web.section);
    web.section.kind = PROFILE_FLAT_BAR;
    web.section.h = 80.0;
    web.section.t_w = 8.0;
    Init_Material_With_Strengths(&web.section.material);
    web.d_st0 = 123.4;  // 700 - (700 - 123.4) is not 123.4 in doubles
    p.load_flange = 1;
    p.load_intro.serviceability = 0;
    p.F_GZT = 100.0 * KN;
    p.s_s = 100.0;
    t.Set_List(1, {{.V_z = 80.0, .M_y = 150.0}});
    p.layouts[LAYOUT_BOTTOM_FLANGE].count = 2;  // swapped with the top flange's group while turned
    const Cross_Section girder = p.girder;
    const Load_Combination before = t.lists[1][0];

    const Run_Result r = Run_Driver(p, 2);
    EXPECT_TRUE(Contains(r.text, "Stegpressung (GZT)"));
    EXPECT_EQ(r.result, f_y > 0.0 ? 0 : 1) << r.text;
    EXPECT_EQ(p.load_flange, 1);
    const Cross_Section& g = p.girder;
    for (const auto field : {&Cross_Section::t_fo, &Cross_Section::t_fu, &Cross_Section::b_fo, &Cross_Section::b_fu,
                             &Cross_Section::a_o, &Cross_Section::a_u, &Cross_Section::A, &Cross_Section::z_s,
                             &Cross_Section::I_y, &Cross_Section::I_T}) {
      EXPECT_EQ(g.*field, girder.*field);
    }
    EXPECT_EQ(p.layouts[LAYOUT_WEB].d_st0, 123.4);
    EXPECT_EQ(p.layouts[LAYOUT_WEB].count, 1);
    EXPECT_EQ(p.layouts[LAYOUT_TOP_FLANGE].count, 0);
    EXPECT_EQ(p.layouts[LAYOUT_BOTTOM_FLANGE].count, 2);
    EXPECT_EQ(t.lists[1][0].V_z, before.V_z);
    EXPECT_EQ(t.lists[1][0].M_y, before.M_y);
  }
}

// --- Gates and results ---------------------------------------------------

// A check the position asks for without a load to act on is not carried
// out: its chapter says so and the run fails, whatever the other checks
// give.  The rail fastening is an ultimate check: it takes F_z,Ed and H_Ed
// of the ultimate limit state and is never verified under the
// serviceability loads.  (Both once passed: with no ultimate wheel load the
// rail welds were "verified" under N_Ed = -0.0 kN, U = 0.000, and a
// serviceability check without its load left the patch loading alone.)
TEST_F(Load_Introduction, Checks_Wanted_Without_Their_Load_Are_Not_Carried_Out) {
  const std::string NOT_CARRIED_OUT = "keine Belastung: Berechnung nicht durchgef";
  struct Row {
    const char* source;
    int ultimate, serviceability;
    double F_GZG, F_GZT;  // kN
    int result;
    std::vector<const char*> not_carried_out;  // chapters that say so
    const char* rail_welds;                     // what the rail welds' chapter says
  };
  const Row rows[] = {
      {"nothing loaded", 1, 1, 0.0, 0.0, 1,
       {"Stegpressung (GZT)", "Elastisches Verhalten (GZG)", "Querlastbeulen (GZT)"}, "keine Belastung im GZT"},
      {"no ultimate wheel load, a serviceability load of 100 kN", 1, 1, 100.0, 0.0, 1,
       {"Stegpressung (GZT)", "Querlastbeulen (GZT)"}, "keine Belastung im GZT"},
      {"the serviceability check alone without its load, patch loading under 135 kN", 0, 1, 0.0, 135.0, 1,
       {"Elastisches Verhalten (GZG)"}, "nur im GZT, Nachweis im GZT nicht gewählt"},
      {"the patch loading alone", 0, 0, 100.0, 135.0, 0, {}, "nur im GZT, Nachweis im GZT nicht gewählt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_K12 k;
    k.p.load_intro.ultimate = row.ultimate;
    k.p.load_intro.serviceability = row.serviceability;
    k.p.F_GZG = row.F_GZG * KN;
    k.p.F_GZT = row.F_GZT * KN;
    k.p.max_U = 0.0;
    const Run_Result r = Run_Driver(k.p, 1);
    EXPECT_EQ(r.result, row.result) << r.text;
    for (const char* chapter : row.not_carried_out) {
      const std::size_t at = r.text.find(Cp(chapter));
      ASSERT_NE(at, std::string::npos) << chapter << "\n" << r.text;
      // The line stands in the chapter, before the next heading.
      EXPECT_LT(r.text.find(Cp(NOT_CARRIED_OUT.c_str()), at), r.text.find("setBookmark", at)) << chapter;
    }
    EXPECT_TRUE(Contains(r.text, Cp(row.rail_welds) + ": Berechnung nicht durchgef")) << r.text;
    // Never the welds under a serviceability load.
    EXPECT_FALSE(Contains(r.text, Cp("N╬\\Ed╬r = -F╬\\z,Ed╬r"))) << r.text;
    EXPECT_FALSE(Contains(r.text, "(keine Ausnutzung ermittelt)"));
    if (row.result == 1) {
      EXPECT_EQ(k.p.load_intro.max_U, -1.0);
      EXPECT_EQ(k.p.max_U, -1.0);
    } else {
      EXPECT_NEAR(k.p.load_intro.U_transverse_load, ETA_2_K12, 1e-5);
      EXPECT_NEAR(k.p.load_intro.max_U, ETA_2_K12, 1e-5);
      EXPECT_NEAR(k.p.load_intro.max_U_ultimate_checks, ETA_2_K12, 1e-5);
      EXPECT_FALSE(Contains(r.text, "Interaktion"));  // eta_1 = 0
    }
  }
}

// A bending girder with a web of 380 × 6: h_w/t_w = 63.3 > 72 ε/η = 60
// (EN 1993-1-5 5.1(2), η = 1.2 of the recommended values), so the elastic
// check of its web is not admissible and the run reports an error: the
// block's max U is then a failure, not the utilisation of the checks that
// were made, which would read "ok" beside the input.  The web of 380 × 8
// (h_w/t_w = 47.5) keeps its computed maximum, the load alone on s_w = s_s
// + 2 t_fo = 120 mm: sigma_oz = 100 kN/(8·120) = 104.17 N/mm², U = 0.443
// (EN 1993-6 5.7.1).
TEST_F(Load_Introduction, A_Run_With_An_Error_Leaves_A_Failed_Maximum) {
  struct Row {
    const char* source;
    double t_w;
    int result;
  };
  const Row rows[] = {{"h_w/t_w = 63.3 > 60", 6.0, 1}, {"h_w/t_w = 47.5 <= 60", 8.0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Bending_Girder_Under_A_Wheel t(row.t_w);
    t.p.max_U = 0.0;
    const Run_Result r = Run_Driver(t.p, 1, false);
    EXPECT_EQ(r.result, row.result);
    // The list says why, with the red alarm.
    const Run_Result listed = Run_Driver(t.p, 1);
    EXPECT_EQ(listed.result, row.result);
    EXPECT_EQ(Contains(listed.text, Cp("Querschnitt beulgefährdet ") + Get_Red_Alarm_Marker()), row.result == 1);
    if (row.result == 1) {
      EXPECT_EQ(t.p.load_intro.max_U, -1.0);
      EXPECT_EQ(t.p.max_U, -1.0);
    } else {
      EXPECT_NEAR(t.p.load_intro.max_U, 104.17 / SIGMA_RD, PRINTED_U);
    }
  }
}

// EN 1993-1-5 5.1(2), checked for every girder of the edition, by hand
// with ε = 1 (S235) and η = 1.2 (recommended values): an unstiffened web
// against 72 ε/η = 60, a web with transverse stiffeners against 31 ε/η
// k_tau^½ with k_tau = 5.34 + 4 (h_w/a)² (Annex A.3, a/h_w >= 1), a web with
// longitudinal stiffeners alone on a panel of 100 h_w: k_tau = 5.3404.
TEST_F(Load_Introduction, The_Web_Is_Checked_Against_Shear_Buckling) {
  struct Row {
    const char* source;
    double h, t_w, t_f, a;  // mm; a 0: no transverse stiffeners
    bool longitudinal;
    int result;
    const char* line;  // the limit as the list names it
  };
  const Row rows[] = {
      {"K: 660/10 = 66 > 31/1.2·5.7756^½ = 62.08", 700.0, 10.0, 20.0, 2000.0, false, 1,
       " 31╬/.╬r¥/┴╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.08 mit k╬\\τ╬r = 5.78"},
      {"K12: 660/12 = 55 <= 62.08", 700.0, 12.0, 20.0, 2000.0, false, 0,
       " 31╬/.╬r¥/┴╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.08 mit k╬\\τ╬r = 5.78"},
      {"K with a = 1000: k_tau = 5.34 + 4·0.66² = 7.08, 66 <= 68.75", 700.0, 10.0, 20.0, 1000.0, false, 0,
       " = 68.75 mit k╬\\τ╬r = 7.08"},
      {"unstiffened 380/6 = 63.33 > 72/1.2 = 60", 400.0, 6.0, 10.0, 0.0, false, 1, " 72╬/.╬r¥/┴ = 60.00"},
      {"unstiffened 380/8 = 47.50 <= 60", 400.0, 8.0, 10.0, 0.0, false, 0, " 72╬/.╬r¥/┴ = 60.00"},
      {"longitudinal stiffeners alone: 660/12 = 55 <= 31/1.2·5.3404^½ = 59.70", 700.0, 12.0, 20.0, 0.0, true, 0,
       " = 59.70 mit k╬\\τ╬r = 5.34"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Intro_Position t;
    t.p.girder = Welded_I(row.h, row.t_w, 320.0, row.t_f, 5.0);
    t.p.transverse_stiffeners = row.a > 0.0;
    t.p.a = row.a;
    t.p.longitudinal_stiffeners = row.longitudinal;
    t.p.layouts[LAYOUT_WEB].count = row.longitudinal ? 1 : 0;
    output_test::List_Capture list;
    EXPECT_EQ(Check_Load_Intro_Shear_Buckling(&t.p, list.get(), 1), row.result);
    Close_Text_Block(list.get());
    EXPECT_TRUE(Contains(list.text(), Cp(row.line))) << list.text();
    EXPECT_EQ(Contains(list.text(), Cp("Querschnitt beulgefährdet")), row.result == 1);
    EXPECT_EQ(Check_Load_Intro_Shear_Buckling(&t.p, nullptr, 1), row.result);
    // A web that is not met is said at every depth, one that is met from
    // depth 1 on.
    output_test::List_Capture short_list;
    Check_Load_Intro_Shear_Buckling(&t.p, short_list.get(), 0);
    Close_Text_Block(short_list.get());
    EXPECT_EQ(Contains(short_list.text(), "Schubbeulen"), row.result == 1);
  }
}

// A girder whose web exceeds the limit fails the run as a bending girder
// does, after the checks that are made all the same: position K (66 >
// 62.08) with its patch loading (eta_2 = 135/652.30 = 0.207,
// top_flange_checks_test.cpp and the K hand values of the sample before its
// web was thickened).  (K once passed at 0.761.)  The run's maximum fails
// with the reason of failed checks; the maximum of the ultimate checks
// keeps what they computed, the value the list's line of the limit state
// gives (it once failed with the run, so that the tab of the limit state
// said "nicht ermittelt" beside a list that gave the value).
TEST_F(Load_Introduction, A_Web_Beyond_The_Shear_Buckling_Limit_Fails_The_Run) {
  Position_K k;
  k.p.load_intro.transverse_load = 1;
  k.p.safety_factors.gamma_M1 = 1.0;
  const Run_Result r = Run_Driver(k.p, 1);
  EXPECT_EQ(r.result, 1);
  EXPECT_TRUE(Contains(r.text, Cp("Querschnitt beulgefährdet"))) << r.text;
  const Load_Introduction_Block& b = k.p.load_intro;
  EXPECT_NEAR(b.U_transverse_load, 135.0 / 652.304, 1e-5);
  EXPECT_EQ(b.max_U, -1.0);
  EXPECT_STREQ(b.governing.failure, FAILED_CHECKS_TEXT);
  EXPECT_EQ(k.p.max_U, -1.0);
  ASSERT_TRUE(Utilisation_Computed(b.max_U_ultimate_checks));
  EXPECT_GE(b.max_U_ultimate_checks, b.U_transverse_load);
  EXPECT_TRUE(Contains(r.text, Cp("max U╬\\GZT╬r ") + Format_List_Utilisation_Relation(b.max_U_ultimate_checks)))
      << r.text;
}

// The combinations' maxima stay the combinations' (max U ultimate is eta_1
// of the interaction, EN 1993-1-5 7.2); the maximum of every ultimate check
// covers the wheel alone (0.647), the combinations (0.553), the flange
// welds (0.589), the rail welds (0.876) and the patch loading with its
// interaction (0.148, 0.421), and names the rail welds that govern it.
// (It once was the combinations' 0.553 under the governing rail weld.)  The
// serviceability maximum covers the wheel alone (0.479) and the
// combination (0.357): the wheel alone governs it (it once was the
// combination's 0.357 alone).
TEST_F(Load_Introduction, Utilisations_Go_To_Their_Own_List_And_The_Maxima) {
  Position_K12 k;
  k.p.print_settings.detail_level = DETAIL_TABLE;
  k.p.max_U = 0.0;
  const Run_Result r = Run_Driver(k.p, 1);
  EXPECT_EQ(r.result, 0) << r.text;
  const Load_Introduction_Block& b = k.p.load_intro;
  EXPECT_NEAR(k.results[0][0].U, U_250_100_K12, PRINTED_U);
  EXPECT_EQ(k.results[0][0].U_uls, 0.0);
  EXPECT_NEAR(k.results[1][0].U, U_350_140_K12, PRINTED_U);
  EXPECT_NEAR(k.results[1][1].U, U_200_250_K12, PRINTED_U);
  EXPECT_EQ(k.results[1][1].U_ser, 0.0);
  EXPECT_NEAR(b.max_U_serviceability, U_250_100_K12, PRINTED_U);
  EXPECT_NEAR(b.max_U_ultimate, U_200_250_K12, PRINTED_U);
  EXPECT_NEAR(b.U_transverse_load, ETA_2_K12, 1e-5);
  const double eta = (ETA_2_K12 + 0.8 * b.max_U_ultimate) / 1.4;
  EXPECT_NEAR(b.U_interaction, eta, 1e-6);
  EXPECT_NEAR(eta, 0.421, PRINTED_U);
  EXPECT_NEAR(b.max_U_ultimate_checks, U_RAIL_WELDS_K12, PRINTED_U);
  EXPECT_EQ(b.governing_ultimate.check, Load_Intro_Check::rail_welds);
  EXPECT_NEAR(b.max_U, U_RAIL_WELDS_K12, PRINTED_U);  // the rail welds govern
  EXPECT_EQ(b.governing.check, Load_Intro_Check::rail_welds);
  EXPECT_NEAR(k.p.max_U, b.max_U, 1e-12);
  EXPECT_TRUE(Contains(r.text, Cp("Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 0.876  <  1  ") + OK))
      << r.text;
  EXPECT_NEAR(b.max_U_serviceability_checks, 112.574 / SIGMA_RD, PRINTED_U);
  EXPECT_EQ(b.governing_serviceability.check, Load_Intro_Check::elastic_behaviour);
  EXPECT_EQ(b.governing_serviceability.combination, 0);
  EXPECT_TRUE(Contains(r.text, Cp("Maximale Ausnutzung: max U╬\\GZG╬r = 0.479  <  1  ") + OK)) << r.text;
}

// The governing check of each maximum (the hand values of K12 above): with
// every check the rail welds, 0.876; the serviceability check alone gives
// the wheel alone at the top of the web, 112.57/235 = 0.479 (sigma_oz =
// 100 000/(12·106.73) = 78.08, sigma_T = 34.50), above its combination
// (0.357), and no ultimate check; the patch loading alone is its own
// governing check, 0.148.  A combination that governs is named with its
// number (the bottom flange above).
TEST_F(Load_Introduction, The_Governing_Check_Is_Named) {
  struct Row {
    const char* source;
    int ultimate, serviceability;
    Load_Intro_Check ultimate_check, check;
    double max_U;
  };
  const Row rows[] = {
      {"every check", 1, 1, Load_Intro_Check::rail_welds, Load_Intro_Check::rail_welds, U_RAIL_WELDS_K12},
      {"the serviceability check alone", 0, 1, Load_Intro_Check::none, Load_Intro_Check::elastic_behaviour,
       112.574 / SIGMA_RD},
      {"the patch loading alone", 0, 0, Load_Intro_Check::patch_loading, Load_Intro_Check::patch_loading, ETA_2_K12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_K12 k;
    k.p.load_intro.ultimate = row.ultimate;
    k.p.load_intro.serviceability = row.serviceability;
    k.p.load_intro.transverse_load = row.ultimate || !row.serviceability ? 1 : 0;
    const Run_Result r = Run_Driver(k.p, 1);
    EXPECT_EQ(r.result, 0) << r.text;
    const Load_Introduction_Block& b = k.p.load_intro;
    EXPECT_NEAR(b.max_U, row.max_U, PRINTED_U);
    EXPECT_EQ(b.governing.check, row.check);
    EXPECT_EQ(b.governing.combination, 0);
    EXPECT_EQ(b.governing_ultimate.check, row.ultimate_check);
    EXPECT_EQ(Utilisation_Nothing_Computed(b.max_U_ultimate_checks), row.ultimate_check == Load_Intro_Check::none);
  }
  EXPECT_EQ(Load_Intro_Check_Name({Load_Intro_Check::web_crushing, 2}), "Stegpressung (GZT), Lk 2");
  EXPECT_EQ(Load_Intro_Check_Name({Load_Intro_Check::rail_welds, 0}), Cp("Schienenschweißnähte"));
  EXPECT_EQ(Load_Intro_Check_Name({}), "");
}

TEST_F(Load_Introduction, Patch_Loading_Of_The_Web_By_Hand) {
  Position_K12 k;
  const Run_Result r = Run_Driver(k.p, 2);
  EXPECT_EQ(r.result, 0);
  for (const char* expected : {
           "Querlastbeulen (GZT)",
           "Beulwert k╬\\F╬r = 6.0 + 2╬/.╬r(h╬\\w╬r/a)² = 6.22  (Typ (a))",
           "F╬\\cr╬r = 0.9╬/.╬rk╬\\F╬r╬/.╬rE╬/.╬rt╬\\w╬r³/h╬\\w╬r = 3076.8 kN",
           "= 385.1 mm",
           "m╬\\1╬r = f╬\\yf╬r╬/.╬rb╬\\f╬r/(f╬\\yw╬r╬/.╬rt╬\\w╬r) = 235╬/.╬r320.0/(235╬/.╬r12.0) = 26.67,  "
           "m╬\\2╬r = 0.02╬/.╬r(h╬\\w╬r/t╬\\f╬r)² = 21.78",
           "λ╬\\F╬r = (F╬\\y╬r/F╬\\cr╬r)╬/1/2╬r = 0.594",
           "F╬\\z,Rd╬r = f╬\\y╬r╬/.╬rL╬\\eff╬r╬/.╬rt╬\\w╬r/γ╬\\M1╬r = 914.02 kN",
           "F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.148  <  1",
           "Querbelastung und Vergleichsspannung  (η╬\\2╬r + 0.8╬/.╬rη╬\\1╬r) / 1.4 = 0.421  <  1  ",
           "mit  η╬\\2╬r = F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.148,  η╬\\1╬r = max U╬\\σ╬r = 0.553",
       }) {
    EXPECT_TRUE(Contains(r.text, Cp(expected))) << expected << "\n" << r.text;
  }
}

TEST_F(Load_Introduction, Patch_Loading_Gates_Of_Ribs_And_Panel_Length) {
  struct Row {
    const char* source;
    int transverse_stiffeners, ribs, ribs_full_height;
    double a;
    int location;
    int depth;
    bool checked;
    bool ribs_note;
    bool length_note;
  };
  const Row rows[] = {
      {"ribs of full height carry the load", 1, 1, 1, 2000.0, LOAD_IN_SPAN, 2, false, false, false},
      {"ribs of full height without stiffeners carry nothing", 0, 1, 1, 2000.0, LOAD_IN_SPAN, 2, true, false, true},
      {"shorter ribs: the note", 1, 1, 0, 2000.0, LOAD_IN_SPAN, 2, true, true, false},
      {"shorter ribs: no note at depth 1", 1, 1, 0, 2000.0, LOAD_IN_SPAN, 1, true, false, false},
      {"no panel length: a = 100 h_w", 1, 0, 0, 0.0, LOAD_IN_SPAN, 2, true, false, true},
      {"no panel length at the girder end: no note", 1, 0, 0, 0.0, LOAD_AT_GIRDER_END, 2, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Intro_Position t;
    Position_Record& p = t.p;
    p.crane_girder = 0;
    p.load_intro.transverse_load = 1;
    p.load_intro.serviceability = 0;
    p.safety_factors.gamma_M1 = 1.0;
    p.F_GZT = 135.0 * KN;
    p.s_s = S_S_K;
    p.transverse_stiffeners = row.transverse_stiffeners;
    p.load_intro.ribs = row.ribs;
    p.load_intro.ribs_full_height = row.ribs_full_height;
    p.a = row.a;
    p.load_intro.location = row.location;
    p.load_intro.end_distance = 100.0;
    const Run_Result r = Run_Driver(p, row.depth);
    EXPECT_EQ(Contains(r.text, "Beulwiderstand"), row.checked);
    // Ribs that carry the load leave the check out in a plain line.
    EXPECT_EQ(Contains(r.text, Cp("Querlastbeulen (GZT): die Rippen über die ganze Steghöhe leiten die Last in den "
                                  "Steg ein, kein Nachweis erforderlich\n")),
              row.transverse_stiffeners && row.ribs_full_height);
    EXPECT_EQ(Contains(r.text, "Quersteifen zum Lastabtrag nicht wirksam (nicht zwischenliegend)"), row.ribs_note);
    EXPECT_EQ(Contains(r.text, Cp("Beulfeldlänge nicht definiert, wird gesetzt zu a = 100╬/.╬rh╬\\w╬r")),
              row.length_note);
    if (row.checked) {
      EXPECT_GT(p.load_intro.U_transverse_load, 0.1);
    } else {
      EXPECT_EQ(p.load_intro.U_transverse_load, 0.0);
    }
  }
}

// A web without depth has no resistance: the resistance says so and gives
// 0, which the driver takes as a failed check, never as a utilisation of 0.
TEST_F(Load_Introduction, Patch_Loading_Of_A_Web_Without_Depth_Fails) {
  Position_K12 k;
  k.p.load_intro.ultimate = k.p.load_intro.serviceability = 0;
  k.p.girder.t_fo = k.p.girder.t_fu = 350.0;  // h_w = 700 - 2·350 = 0
  const Run_Result r = Run_Driver(k.p, 2);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(k.p.load_intro.U_transverse_load, -1.0);
  EXPECT_EQ(k.p.load_intro.max_U, -1.0);
  EXPECT_TRUE(Contains(r.text, Cp("Abmessungen des Beulfelds überprüfen")));
}

TEST_F(Load_Introduction, Patch_Loading_Result_Not_Reached_Keeps_Its_Value) {
  Position_K12 k;
  k.p.load_intro.U_transverse_load = 0.333;
  k.p.load_intro.U_interaction = 0.444;
  k.p.load_intro.transverse_load = 0;
  Run_Driver(k.p, 1, false);
  EXPECT_EQ(k.p.load_intro.U_transverse_load, 0.333);
  EXPECT_EQ(k.p.load_intro.U_interaction, 0.444);
}

// The web sub-panels of EN 1993-1-5 6.4(2) are measured from the loaded
// flange's inner face: a flat 80 × 8 whose centre lies d_st,0 = 200 mm below
// the top face of girder K (t_fo 20) leaves b_1 = 200 - 20 - 8/2 = 176 mm
// and 660 - (176 + 8) = 476 mm below it; k_F,sl = (5.44 b_1/a - 0.21)·γ_s^½
// follows from b_1 (6.4(3)).  The depths are clear ones, from face to face:
// a trapezoid (h 100, t 6, top 80, foot 160; its webs inclined by tan α =
// 40/100) takes 160 + 12 · 0.4 = 164.8 mm at the web's mid-plane, b_1 =
// 180 - 82.4 = 97.6 mm and 660 - 97.6 - 164.8 = 397.6 mm below it (once
// b_1 reached the centre lines of its webs, 3.2 mm further).
TEST_F(Load_Introduction, Patch_Loading_Sub_Panels_From_The_Inner_Face_Of_The_Loaded_Flange) {
  struct Row {
    const char* source;
    int kind;
    int count;
    double d_st;
    double b_1, b_2;
  };
  const Row rows[] = {
      {"one flat 80 x 8", PROFILE_FLAT_BAR, 1, 0.0, 176.0, 476.0},
      {"two, 150 apart", PROFILE_FLAT_BAR, 2, 150.0, 176.0, 142.0},
      {"one trapezoid", PROFILE_TRAPEZOID, 1, 0.0, 97.6, 397.6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_K12 k;
    k.p.longitudinal_stiffeners = 1;
    Stiffener_Layout& web = k.p.layouts[LAYOUT_WEB];
    web.count = row.count;
    Init_Cross_Section(&web.section);
    web.section.kind = row.kind;
    if (row.kind == PROFILE_TRAPEZOID) {
      web.section.h = 100.0;
      web.section.t_w = 6.0;
      web.section.b_fo = 80.0;
      web.section.t_fo = 6.0;
      web.section.b_fu = 160.0;
    } else {
      web.section.h = 80.0;
      web.section.t_w = 8.0;
    }
    Init_Material_With_Strengths(&web.section.material);
    web.d_st0 = 200.0;
    web.d_st = row.d_st;
    double b_1 = 0.0, b_2 = 0.0;
    EXPECT_EQ(Get_Patch_Load_Sub_Panels(&k.p, &b_1, &b_2), row.count);
    EXPECT_NEAR(b_1, row.b_1, CLOSED_FORM);
    EXPECT_NEAR(b_2, row.b_2, CLOSED_FORM);
    if (row.kind != PROFILE_FLAT_BAR) continue;  // the trapezoid's b_1/a is below 0.05: no share
    const Run_Result r = Run_Driver(k.p, 2);
    const std::string kF_sl = Cp("Steifenanteil k╬\\F,sl╬r = (5.44╬/.╬rb╬\\1╬r/a-0.21)");
    EXPECT_TRUE(Contains(r.text, kF_sl)) << r.text;
  }
  // Without the switch of the longitudinal stiffeners there are none.
  Position_K12 k;
  k.p.layouts[LAYOUT_WEB].count = 1;
  double b_1 = -1.0, b_2 = -1.0;
  EXPECT_EQ(Get_Patch_Load_Sub_Panels(&k.p, &b_1, &b_2), 0);
  EXPECT_EQ(b_1, 0.0);
  EXPECT_EQ(b_2, 0.0);
}

// EN 1993-1-5 7.2(1): eta_2 + 0.8 eta_1 <= 1.4, printed as eta =
// (eta_2 + 0.8 eta_1)/1.4 against 1.
TEST_F(Load_Introduction, Interaction_Of_Patch_Loading_And_Bending) {
  struct Row {
    const char* source;
    double eta_2, eta_1;
    double eta;  // by hand; 0: no interaction
    bool fulfilled;
  };
  const Row rows[] = {
      {"(0.5 + 0.72)/1.4", 0.5, 0.9, 0.871, true},
      {"(1.0 + 0.48)/1.4", 1.0, 0.6, 1.057, false},
      {"exactly 1.4", 0.6, 1.0, 1.0, true},
      {"no bending", 0.5, 0.0, 0.0, false},
      {"no patch loading", 0.0, 0.9, 0.0, false},
      {"failed bending", 0.5, -1.0, 0.0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    output_test::List_Capture list;
    const double eta = Verify_Patch_Load_Interaction(row.eta_2, row.eta_1, list.get(), 1);
    Close_Text_Block(list.get());
    EXPECT_NEAR(eta, row.eta, PRINTED_U);
    if (row.eta == 0.0) {
      EXPECT_EQ(eta, 0.0);
      EXPECT_FALSE(Contains(list.text(), "Interaktion"));
      continue;
    }
    char value[16];
    std::snprintf(value, sizeof value, "%.3f", row.eta);
    EXPECT_TRUE(Contains(list.text(), Cp("/ 1.4 = ") + value)) << list.text();
    EXPECT_EQ(Contains(list.text(), OK), row.fulfilled);
    EXPECT_EQ(Contains(list.text(), NOT_OK), !row.fulfilled);
  }
}

// The run's maximum and its ultimate chapter's hold the ribs at full
// transfer (their U_R under the whole load, as the verdict takes them), in
// the span, at an intermediate support and at the girder end (c = 0).
// Ribs 12 × 120 over the web height (three-sided), a_st,f 5, a_st,w 4, s_s
// 100 mm.  U_R is linear in F (the rib forces F_R = F/2 and H = F_R e_F/e_H
// both are); by hand (rib_load_transfer_test.cpp, welded girder, flanges
// 280 × 20, a 5: the flange welds govern) U_R = 0.36109 at 200 kN, so 600
// kN give 1.08327 (the ribs carry F/U_R = 553.9 kN, the web 46.1 kN).  A
// web of 14 mm keeps within the shear-buckling limit (760/14 = 54.3 <=
// 31/1.2·(5.34 + 4·(760/2000)²)^½ = 62.6); U_R does not depend on it.
// Rolled 400 × 300 × 13.5 × 24, r 27, 800 kN: U_R = 1.59041
// (top_flange_checks_test.cpp), at 400 kN 0.79521 with the web keeping
// F - 2 F_R = 400 - 400·(300 - 13.5 - 54)/300 = 90 kN (sigma_oz = 90 000/
// (13.5·202) = 33.0 N/mm² in the span, U 0.140).  Ribs 2 mm thick fail
// their plate class (120/2 = 60 > 14 ε): the run fails with the maximum
// failed.
TEST_F(Load_Introduction, The_Maximum_Holds_The_Ribs_At_Full_Transfer_At_Every_Location) {
  struct Row {
    const char* source;
    bool rolled;
    double F_kN, t_st;
    double U_R;  // -1: the rib verification failed
    const char* line;  // UTF-8, the chapter's maximum, or none
  };
  const Row rows[] = {
      {"welded, ribs passing", false, 200.0, 12.0, 0.36109,
       "Maximale Ausnutzung [Rippen (GZT)]: max U╬\\GZT╬r = 0.361  <  1  "},
      {"welded, ribs overloaded carrying F/U_R", false, 600.0, 12.0, 0.36109 * 3.0,
       "Maximale Ausnutzung [Rippen (GZT)]: max U╬\\GZT╬r = 1.083  >  1  "},
      {"rolled, ribs passing, the web carrying its share", true, 400.0, 12.0, 1.59041 / 2.0,
       "Maximale Ausnutzung [Rippen (GZT)]: max U╬\\GZT╬r = 0.795  <  1  "},
      {"rolled, ribs overloaded", true, 800.0, 12.0, 1.59041,
       "Maximale Ausnutzung [Rippen (GZT)]: max U╬\\GZT╬r = 1.590  >  1  "},
      {"ribs failing their plate class", false, 200.0, 2.0, -1.0, nullptr},
  };
  for (const int location : {LOAD_IN_SPAN, LOAD_AT_INTERMEDIATE_SUPPORT, LOAD_AT_GIRDER_END}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.source) + ", location " + std::to_string(location));
      Load_Intro_Position t;
      Position_Record& p = t.p;
      p.girder = row.rolled ? Rolled_I(400, 13.5, 300, 24, 27) : Welded_I(800, 14, 280, 20, 5);
      p.load_intro.serviceability = 0;
      p.load_intro.transverse_load = 1;
      p.load_intro.location = location;
      p.load_intro.end_distance = 0.0;
      p.load_intro.ribs = 1;
      p.load_intro.ribs_full_height = 1;
      p.transverse_stiffeners = 1;
      p.a = 2000.0;
      p.transverse_stiffener.t_w = row.t_st;
      p.transverse_stiffener.h = 120.0;
      p.a_st_f = 5.0;
      p.a_st_w = 4.0;
      p.F_GZT = row.F_kN * KN;
      p.s_s = 100.0;
      p.max_U = 0.0;
      t.Set_List(1, {{.V_z = 20, .M_y = 10}});
      const Run_Result r = Run_Driver(p, 1);
      const Load_Introduction_Block& b = p.load_intro;
      if (row.U_R < 0.0) {
        EXPECT_EQ(r.result, 1);
        EXPECT_EQ(b.U_ribs, -1.0);
        EXPECT_EQ(b.max_U, -1.0);
        EXPECT_EQ(p.max_U, -1.0);
        continue;
      }
      EXPECT_EQ(r.result, 0) << r.text;
      EXPECT_NEAR(b.U_ribs, row.U_R, 1e-4);
      EXPECT_NEAR(b.max_U, row.U_R, 1e-4);
      EXPECT_NEAR(b.max_U_ultimate_checks, row.U_R, 1e-4);
      EXPECT_NEAR(p.max_U, row.U_R, 1e-4);
      EXPECT_EQ(b.governing.check, Load_Intro_Check::ribs_ultimate);
      EXPECT_TRUE(Contains(r.text, Cp(row.line) + (row.U_R > 1.0 ? NOT_OK : OK))) << r.text;
      // No line of a maximum reads "ok" below the ribs' "nicht ok".
      if (row.U_R > 1.0) {
        EXPECT_FALSE(Contains(r.text, Cp("Maximale Ausnutzung: max U"))) << r.text;
      }
    }
  }
}

// Two wheels a_R apart on the top flange of position K12 (s_s = 66.73 mm,
// s_w = l_eff = 106.73 mm): where their spreads at the web root overlap
// (a_R < s_w) the run refuses the distance by name and verifies nothing.
// At s_w and above the checks take the pressures of both wheels where they
// add (the rail elastically bedded, p(u) = F·β/2·e^(-βu)(cos βu + sin βu),
// β = 2/l_eff): at a_R = l_eff their largest sum is 1.08849 times one
// wheel's peak (max over u of p(u) + p(l_eff - u), by hand), so the rail
// welds that govern K12 carry 1.08849·315.20/360 = 0.95303; at 150 mm (β·a_R
// = 2.81 > 3π/4, the other wheel's rail lifts) one wheel's 0.876.  The
// patch loading takes the pair 2·135 = 270 kN on a_R (EN 1993-1-5 6.5, K12
// by hand above):
//   a_R = 106.73: l_y = 106.73 + 318.42 = 425.15 mm, F_y = 1198.9 kN,
//     lambda_F = (1198.9/3076.79)^½ = 0.6242, chi_F = 0.8010, F_Rd = 960.3
//     kN, eta_2 = 270/960.3 = 0.2812;
//   a_R = 150: l_y = 468.42 mm, F_y = 1320.9 kN, lambda_F = 0.6552, chi_F
//     = 0.7631, F_Rd = 1008.0 kN, eta_2 = 0.2679.
// A wheel on the bottom flange (position B, l_eff = 788.2 mm) is never
// refused: its distance enters the flange's length and welds there.
TEST_F(Load_Introduction, Two_Wheels_Whose_Spreads_Overlap_Are_Refused_By_Name_Others_Add_Their_Pressures) {
  struct Row {
    const char* source;
    double a_R;
    bool refused;
    double eta_2;
    double max_U;
  };
  const Row rows[] = {
      {"below s_s", 50.0, true, 0.0, 0.0},
      {"at s_s", S_S_K12, true, 0.0, 0.0},
      {"between s_s and l_eff", 90.0, true, 0.0, 0.0},
      {"at l_eff", 106.7325, false, 0.2812, 1.08849 * U_RAIL_WELDS_K12},
      {"above l_eff", 150.0, false, 0.2679, U_RAIL_WELDS_K12},
      {"one wheel", 0.0, false, ETA_2_K12, U_RAIL_WELDS_K12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_K12 k;
    k.p.a_R = row.a_R;
    const Run_Result r = Run_Driver(k.p, 2);
    const Load_Introduction_Block& b = k.p.load_intro;
    char line[200];
    std::snprintf(line, sizeof line, "Abstand der Radachsen a╬\\R╬r = %.1lf mm < s╬\\w╬r = 106.7 mm", row.a_R);
    EXPECT_EQ(Contains(r.text, Cp(line)), row.refused) << r.text;
    EXPECT_EQ(Contains(r.text, Cp("Zwei Räder am Obergurt")), row.refused);
    if (row.refused) {
      EXPECT_EQ(r.result, 1);
      EXPECT_EQ(b.max_U, -1.0);
      EXPECT_FALSE(Contains(r.text, Cp("Stegpressung (GZT)"))) << r.text;
      EXPECT_FALSE(Contains(r.text, Cp("Querlastbeulen (GZT)"))) << r.text;
      const Run_Result silent = Run_Driver(k.p, 2, false);
      EXPECT_EQ(silent.result, 1);
      continue;
    }
    EXPECT_EQ(r.result, 0) << r.text;
    EXPECT_NEAR(b.max_U, row.max_U, PRINTED_U);
    EXPECT_NEAR(b.U_transverse_load, row.eta_2, 2e-4);
    if (row.a_R > 0.0) {
      std::snprintf(line, sizeof line, "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 270.0 kN, s╬\\s╬r = %.1lf mm:", row.a_R);
      EXPECT_TRUE(Contains(r.text, Cp(line))) << r.text;
    }
  }
  for (const double a_R : {0.0, 50.0, 788.0, 1500.0}) {
    SCOPED_TRACE("bottom flange, a_R " + std::to_string(a_R));
    Position_B b;
    b.p.a_R = a_R;
    const Run_Result r = Run_Driver(b.p, 1);
    EXPECT_FALSE(Contains(r.text, Cp("Zwei Räder am Obergurt")));
    EXPECT_TRUE(Contains(r.text, Cp("Unterflanschtragfähigkeit (GZT)")));
  }
}

// At the bound the refusal writes a_R with the digits that show it below
// s_w = 106.7325 mm (K12 by hand above), once "a_R = 106.7 mm < s_w = 106.7
// mm"; a distance within 0.05 mm of s_w (entered in cm) stands apart.
TEST_F(Load_Introduction, The_Refused_Distance_Shows_Its_Relation_At_The_Bound) {
  const struct Row {
    double a_R;
    const char* line;  // UTF-8; nullptr: not refused
  } rows[] = {
      {106.68, "Abstand der Radachsen a╬\\R╬r = 106.68 mm < s╬\\w╬r = 106.73 mm"},
      {106.69, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.a_R);
    Position_K12 k;
    k.p.a_R = row.a_R;
    const Run_Result r = Run_Driver(k.p, 2);
    EXPECT_EQ(Contains(r.text, Cp("Zwei Räder am Obergurt")), row.line != nullptr) << r.text;
    if (row.line) {
      EXPECT_TRUE(Contains(r.text, Cp(row.line))) << r.text;
    }
  }
}
