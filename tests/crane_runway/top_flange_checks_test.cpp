// The checks under a load on the top flange, by hand calculation to EN
// 1993-6 5.7 (web crushing and elastic behaviour), EN 1993-1-1 (6.1) (the
// comparison stress) and EN 1993-1-8 4.5.3.2 (rail welds).
//
// Position K (top_flange_fixtures.h), s_w = 113.42 mm:
//   GZT, F = 135 kN: sigma_oz = -135000/(10·113.42) = -119.03 N/mm²;
//     sigma_T (5.7.2) with I_T = 320·20³/3 + I_t of the rail 50 × 22.5
//     (0.2366·50·22.5³) = 98.81 cm⁴, x = π·660/2000, eta = 1.1197:
//     sigma_T = 6·135000·12.5/(2000·10²)·eta·tanh(eta) = 45.77 N/mm²;
//     |sigma_oz| + |sigma_T| = 164.80, U = 164.80/235 = 0.701; tau_oxz =
//     0.2·sigma_oz = -23.81, U = 23.81/135.68 = 0.175.  The combinations
//     (350 kNm, 140 kN) and (200 kNm, 250 kN): U = 0.551 and 0.638
//     (combination_runs_test.cpp).
//   GZG, F = 100 kN: sigma_oz = -88.17, sigma_T = 33.91, U = 122.08/235 =
//     0.519; the combination (250 kNm, 100 kN): sigma_x = -250e6·330/I_y =
//     -47.97, tau = 100000/6600 = 15.15, tau_oxz = -17.63, sigma_v² = 47.97²
//     + 88.17² - 47.97·88.17 + 3·(15.15 + 17.63)² = 95.23², U = 0.405.
//   Rail welds, F = 135 kN, H = 13.5 kN at e_y = 12.5 mm on l = s_s = 73.42
//     mm, a = 5 mm, the rail 50 × 22.5: the pair takes M = F·e_y + H·h_r =
//     1687.5 + 303.75 = 1991.25 kNmm over the lever arm between the welds'
//     roots d = b_r = 50 mm (EN 1993-1-8 4.5.3.2(3)), the weld towards which
//     the eccentricity and H act N = -67.5 - 39.825 = -107.325 kN and V =
//     -6.75 kN: per length 1461.80 and 91.94 N/mm, on the throat at 45°
//     sigma_perp = (1461.80 + 91.94)/√2/5 = 219.73, tau_perp = (1461.80 -
//     91.94)/√2/5 = 193.73, sigma_1,w,Ed = (219.73² + 3·193.73²)^½ = 401.09
//     N/mm², U1 = 401.09/(360/(0.8·1.25)) = 1.114, U2 = 219.73/(0.9·360/
//     1.25) = 0.848.  The other weld: N = -27.675 kN, V = +6.75 kN,
//     sigma_perp = (376.94 - 91.94)/√2/5 = 40.31, tau_perp = (376.94 +
//     91.94)/√2/5 = 66.31, sigma_1,w,Ed = 121.72.  (Over the throats'
//     centres d = 57.07 mm the worse weld once gave 382.11 N/mm², U 1.061.)
//   Flange welds a_o = 5 mm, GZT: m = sigma_T t_w²/6 = 45.77·100/6 = 762.8
//     Nmm/mm, couple over the web with the throats at the root (EN
//     1993-1-8 4.5.3.2(3)) m/t_w = 76.28 N/mm, q_z = 135000/(2·113.42) + 76.28
//     = 671.42 N/mm; (200 kNm, 250 kN): S_f = 320·20·340 = 2176 cm³, I_y =
//     171 968.7 cm⁴, q_x = 250000·2176e3/(2·I_y) = 158.17 N/mm; sigma_perp
//     = tau_perp = 671.42/√2/5 = 94.95, tau_par = 31.63, sigma_1,w,Ed =
//     (4·94.95² + 3·31.63²)^½ = 197.65, U = 0.549.  (Over t_w + a_o once
//     190.75, U = 0.530.)
// The block's max U is the largest of them: the rail welds, 1.114.
#include "crane_runway/top_flange_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "crane_runway/combination_runs.h"
#include "output/numbered_headings.h"
#include "support/code_page_text.h"
#include "top_flange_fixtures.h"

using namespace top_flange_test;

namespace {

constexpr double U_LOCAL_GZT = 164.80 / SIGMA_RD;
// The rail welds of K by hand (above): the weld towards which the
// eccentricity and the lateral force act, 401.09 N/mm²; they govern K.
constexpr double U_RAIL_WELDS = 401.09 / 360.0;
constexpr double U_350_140 = 129.47 / SIGMA_RD;
constexpr double U_200_250 = 149.96 / SIGMA_RD;
constexpr double U_250_100 = 95.23 / SIGMA_RD;

// What one run of the checks left.
struct Checked {
  std::string text;  // the list (empty for a silent run)
  int result = -1;
  double max_U = 0.0;  // the block's max U, 0 before the run
};

// Runs the checks with a list at the depth (none: silently), the block's
// max U set to 0 before as the load-introduction driver does.
Checked Run_Checks(Position_Record& p, int depth, bool listed = true) {
  Checked c;
  p.load_intro.max_U = 0.0;
  Current_Heading_Level = 2;
  if (!listed) {
    c.result = Verify_Top_Flange_Load_Introduction(&p, nullptr, depth);
  } else {
    output_test::List_Capture list;
    c.result = Verify_Top_Flange_Load_Introduction(&p, list.get(), depth);
    Close_Text_Block(list.get());
    c.text = list.text();
  }
  c.max_U = p.load_intro.max_U;
  return c;
}

// The print depth of the calculation driver at a detail level.
int Depth_Of_Level(int L) { return L >= DETAIL_TABLE ? 1 : L; }

class Top_Flange_K : public Top_Flange_Test {};

std::size_t Where(const std::string& text, const char* utf8) { return text.find(Cp(utf8)); }

// Load ribs 12 x 120 with throats 5 (flange) and 4 (web) under
// transverse stiffeners at a = 2000 mm, and the ultimate load F_GZT = 800
// kN that overloads them.
void Put_Ribs_Under_An_800_kN_Load(Position_Record& p) {
  p.load_intro.ribs = 1;
  p.transverse_stiffeners = 1;
  p.a = 2000.0;
  p.transverse_stiffener.t_w = 12.0;
  p.transverse_stiffener.h = 120.0;
  p.a_st_f = 5.0;
  p.a_st_w = 4.0;
  p.F_GZT = 800.0 * KN;
}

}  // namespace

TEST_F(Top_Flange_K, Same_Utilisations_At_Every_Detail_Level_And_Silent) {
  for (int L = DETAIL_MINIMAL; L <= DETAIL_GOVERNING; ++L) {
    for (const bool listed : {true, false}) {
      SCOPED_TRACE("detail level " + std::to_string(L) + (listed ? " with a list" : " silent"));
      Position_K k;
      k.p.print_settings.detail_level = L;
      const Checked c = Run_Checks(k.p, Depth_Of_Level(L), listed);
      EXPECT_EQ(c.result, 0);
      EXPECT_NEAR(c.max_U, U_RAIL_WELDS, PRINTED_U);
      EXPECT_NEAR(k.results[1][0].U_uls, U_350_140, PRINTED_U);
      EXPECT_NEAR(k.results[1][1].U_uls, U_200_250, PRINTED_U);
      EXPECT_NEAR(k.results[0][0].U_ser, U_250_100, PRINTED_U);
      EXPECT_EQ(k.results[0][0].U_uls, 0.0);
      EXPECT_EQ(k.p.load_intro.U_ribs, 0.0);
    }
  }
}

TEST_F(Top_Flange_K, List_In_Full_Carries_The_Hand_Values) {
  Position_K k;
  const Checked c = Run_Checks(k.p, 2);
  const std::string& t = c.text;
  // The load lengths stand before the first heading.
  const std::size_t lengths = Where(t, "s╬\\s╬r = l╬\\eff╬r - 2╬/.╬rt╬\\f╬r = 73.4 mm / auf den Steganschnitt "
                                       "s╬\\w╬r = l╬\\eff╬r = 113.4 mm\n");
  const std::size_t uls = Where(t, "Stegpressung (GZT)");
  const std::size_t sls = Where(t, "Elastisches Verhalten (GZG)");
  const std::size_t welds = Where(t, "Schienenschweißnähte an der Flanschaußenkante╬r (durchlaufende Nähte)");
  ASSERT_NE(lengths, std::string::npos);
  ASSERT_NE(uls, std::string::npos);
  ASSERT_NE(sls, std::string::npos);
  ASSERT_NE(welds, std::string::npos);
  EXPECT_LT(lengths, uls);
  EXPECT_LT(uls, sls);
  EXPECT_LT(sls, welds);

  const std::vector<std::string> lines = {
      "σ╬\\Rd╬r = f╬\\y╬r/γ╬\\M0╬r = 235.0 N/mm²,  τ╬\\Rd╬r = f╬\\y╬r/(3╬/1/2╬r╬/.╬rγ╬\\M0╬r) = 135.7 N/mm²\n",
      "I╬\\T╬r = 98.81 cm╬/4╬r\n",
      "╬_Radlastpressung am Steganschnitt\n",
      "|σ╬\\oz,Ed╬r|+|σ╬\\T,Ed╬r| = 164.8 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.701  <  1  ",
      "|τ╬\\oxz,Ed╬r| = 23.8 N/mm²  <  τ╬\\Rd╬r = 135.7 N/mm²  →  U = 0.175  <  1  ",
      "╬_Spannungen am Steganschnitt\n Querbelastung F╬\\z,Ed╬r = 135.0 kN\n",
      "σ╬\\Rd╬r = f╬\\y╬r/γ╬\\M,ser╬r = 235.0 N/mm²",
      "╬_Radlastpressung an der Stegoberkante\n",
      "|σ╬\\oz,Ed╬r|+|σ╬\\T,Ed╬r| = 122.1 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.519  <  1  ",
      "σ╬\\v╬r = 95.2 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.405  <  1  ",
      // The serviceability maximum covers the wheel alone (0.519), not only
      // the combination (0.405).
      "Maximale Ausnutzung: max U╬\\GZG╬r = 0.519  <  1  ",
      // Each weld's line with the stresses on its throat: weld 1 sigma_perp =
      // 114.075/(√2·5·73.42) = 219.73, tau_perp = 100.575/(√2·5·73.42) =
      // 193.73; weld 2 N = -27.675, V = 6.75: 20.925/519.16 = 40.31, 34.425/
      // 519.16 = 66.31 N/mm².
      "Naht 1:  N╬\\Ed╬r = -107.33 kN,  V╬\\Ed╬r = -6.75 kN  →  σ╬\\s╬r = 219.73 N/mm²,  τ╬\\s╬r = 193.73 N/mm²\n",
      "Naht 2:  N╬\\Ed╬r = -27.68 kN,  V╬\\Ed╬r = 6.75 kN  →  σ╬\\s╬r = 40.31 N/mm²,  τ╬\\s╬r = 66.31 N/mm²\n",
      "σ╬\\1,w,Ed╬r = 401.09 N/mm²  >  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 1.114  >  1",
      "σ╬\\2,w,Ed╬r = 219.73 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  →  U╬\\w,2╬r = 0.848  <  1",
      "σ╬\\1,w,Ed╬r = 121.72 N/mm²",
      "Halsnähte (GZT)",
      "σ╬\\1,w,Ed╬r = 197.65 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.549  <  1",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(Contains(t, Cp(line.c_str()))) << t;
  }
  // Without the transverse-load switch and without ribs no line of the web
  // root's maximum alone; the maximum of the ultimate limit state covers
  // every ultimate check and follows the last of them (the load-introduction
  // run), not the web root's chapter.
  EXPECT_FALSE(Contains(t, Cp("Ausnutzung am Steganschnitt")));
  EXPECT_FALSE(Contains(t, Cp("max U╬\\GZT╬r")));
  // Only the rail welds are overloaded (U1 = 1.114, by hand above).
  EXPECT_LT(welds, t.find(RED));
}

TEST_F(Top_Flange_K, Web_Root_Maximum_With_The_Transverse_Load_Check_Up_To_Detail_Two) {
  for (int L = DETAIL_MINIMAL; L <= DETAIL_GOVERNING; ++L) {
    SCOPED_TRACE(L);
    Position_K k;
    k.p.load_intro.transverse_load = 1;
    k.p.print_settings.detail_level = L;
    const Checked c = Run_Checks(k.p, Depth_Of_Level(L));
    const bool shown = Contains(c.text, Cp("Ausnutzung am Steganschnitt  max U╬\\σ╬r = 0.638  <  1  ") + OK);
    EXPECT_EQ(shown, L <= DETAIL_FULL);
  }
}

TEST_F(Top_Flange_K, A_Load_On_The_Bottom_Flange_Is_Not_Verified_Here) {
  Position_K k;
  k.p.load_flange = 1;
  const Checked c = Run_Checks(k.p, 2);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.max_U, 0.0);
  EXPECT_EQ(c.text, "");
  EXPECT_EQ(k.results[1][0].U_uls, 0.0);
}

// A check wanted without its load is not carried out: its chapter says so
// and the result is the error.  (The elastic check without its load once
// ran on the combination alone, sigma_v = (47.97² + 3·15.15²)^½ = 54.68, U
// = 0.233, and a crane-runway girder with only that check wanted passed
// with nothing verified.)  The rail welds take the ultimate loads and run
// only with the ultimate check.  The flange bending of a bending girder
// with ribs keeps its refusal without its load, and where no transverse
// stiffeners are there to be the ribs (nothing takes the load off the
// flange).  (Both rows once read "die Rippen leiten die Last ein", a
// refusal that failed every bending girder with ribs, Flange_Bending_Is_
// Not_Needed_Where_The_Ribs_Take_The_Load.)
TEST_F(Top_Flange_K, A_Check_Without_Its_Load_Is_Not_Carried_Out) {
  struct Row {
    const char* source;
    int crane_girder, ribs, ultimate, transverse_stiffeners;
    double F_GZG_kN;
    int result;
    const char* not_carried_out;  // the chapter
    const char* reason;
    double max_U;                 // NaN: the ultimate checks' maximum, not asked here
  };
  const char* NO_LOAD = "keine Belastung";
  const double ANY = std::nan("");
  const Row rows[] = {
      {"F_GZG = 0 with the ultimate load given", 1, 0, 1, 1, 0.0, 1, "Elastisches Verhalten (GZG)", NO_LOAD,
       U_RAIL_WELDS},
      {"crane-runway girder, the serviceability check alone without its load", 1, 0, 0, 1, 0.0, 1,
       "Elastisches Verhalten (GZG)", NO_LOAD, 0.0},
      {"bending girder with ribs: the flange bending alone without its load", 0, 1, 0, 1, 0.0, 1,
       "Flanschbiegung (GZG)", NO_LOAD, 0.0},
      {"bending girder with ribs but no transverse stiffeners: the flange bending beside the ultimate check", 0, 1,
       1, 0, 100.0, 1, "Flanschbiegung (GZG)", "Lasteinleitung mit Rippen: Quersteifen erforderlich", ANY},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_K k;
    k.p.crane_girder = row.crane_girder;
    k.p.load_intro.ribs = row.ribs;
    k.p.load_intro.ultimate = row.ultimate;
    k.p.transverse_stiffeners = row.transverse_stiffeners;
    k.p.F_GZG = row.F_GZG_kN * KN;
    const Checked c = Run_Checks(k.p, 2);
    EXPECT_EQ(c.result, row.result);
    if (!std::isnan(row.max_U)) {
      EXPECT_NEAR(c.max_U, row.max_U, PRINTED_U);
    }
    EXPECT_EQ(k.results[0][0].U_ser, 0.0);
    EXPECT_FALSE(Contains(c.text, Cp("lokale Querspannungen σ╬\\oz,Ed╬r = 0 N/mm²\n")));
    const std::size_t chapter = c.text.find(Cp(row.not_carried_out));
    ASSERT_NE(chapter, std::string::npos) << c.text;
    EXPECT_NE(c.text.find(std::string(row.reason) + Cp(": Berechnung nicht durchgeführt"), chapter), std::string::npos)
        << c.text;
  }
}

// Ribs that take the load into the web keep the loaded flange from
// bending: its flange bending (GZG) is not needed, and the chapter says so
// in a plain line without a marker, whichever checks are wanted beside it;
// the result is that of the other checks.  The welded bending girder 800 ×
// 10 with flanges 280 × 20 under F_GZT = 800 kN with the ribs t 12, b 120
// (Overloaded_Ribs_Leave_The_Excess_To_The_Web): U_R = 1.444, the web
// carries 246.1 kN on s_w = 140 mm, U = 246.12/(10·140)/235 = 0.748; the
// maximum is the ribs' U_R with the flange bending wanted or not.  (Wanted, it once failed the run with
// "die Rippen leiten die Last ein, ...: Berechnung nicht durchgeführt".)
TEST_F(Top_Flange_K, Flange_Bending_Is_Not_Needed_Where_The_Ribs_Take_The_Load) {
  const std::string NOT_NEEDED =
      Cp("die Rippen leiten die Last ein, der Flansch wird nicht auf Biegung beansprucht: Nachweis nicht "
         "erforderlich\n");
  struct Row {
    const char* source;
    int ultimate, serviceability;
    double max_U;
  };
  const Row rows[] = {
      {"the ultimate check alone", 1, 0, 1.44435},
      {"both checks", 1, 1, 1.44435},
      {"the flange bending alone", 0, 1, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Intro_Position t;
    t.p.girder = Welded_I(800, 10, 280, 20, 5);
    t.p.load_intro.ultimate = row.ultimate;
    t.p.load_intro.serviceability = row.serviceability;
    Put_Ribs_Under_An_800_kN_Load(t.p);
    t.p.F_GZG = 600.0 * KN;
    t.p.s_s = 100.0;
    t.Set_List(0, {{.V_z = 20, .M_y = 10}});
    const Checked c = Run_Checks(t.p, 1);
    EXPECT_EQ(c.result, 0);
    EXPECT_NEAR(c.max_U, row.max_U, PRINTED_U);
    EXPECT_EQ(t.results[0][0].U_ser, 0.0);
    const std::size_t chapter = Where(c.text, "Flanschbiegung (GZG)");
    ASSERT_EQ(chapter != std::string::npos, row.serviceability != 0) << c.text;
    if (chapter == std::string::npos) continue;
    EXPECT_NE(c.text.find(NOT_NEEDED, chapter), std::string::npos) << c.text;
    EXPECT_FALSE(Contains(c.text, Cp("Berechnung nicht durchgeführt"))) << c.text;
    EXPECT_FALSE(Contains(c.text, Cp("Flanschbiegung am Anschnitt"))) << c.text;
  }
}

TEST_F(Top_Flange_K, Empty_Combinations_Leave_The_Checks_Of_The_Load_Alone) {
  Position_K k;
  k.Set_List(0, {{}});
  k.Set_List(1, {{}, {}});
  const Checked c = Run_Checks(k.p, 2);
  EXPECT_EQ(c.result, 0);
  EXPECT_NEAR(c.max_U, U_RAIL_WELDS, PRINTED_U);
  EXPECT_TRUE(Contains(c.text, Cp("U = 0.519")));
  EXPECT_FALSE(Contains(c.text, Cp("Spannungen am Steganschnitt")));
  EXPECT_FALSE(Contains(c.text, Cp("Spannungen an der Stegoberkante")));
  EXPECT_FALSE(Contains(c.text, Cp("Maximale Ausnutzung")));
  EXPECT_EQ(k.results[1][0].U_uls, 0.0);
}

// A design strength that cannot be determined ends the verification at
// once: no check after it, no rail fastening, max U -1.  A factor of 0
// would give an infinite strength, which must not pass as "ok".
TEST_F(Top_Flange_K, Undeterminable_Design_Strength_Ends_The_Verification) {
  struct Row {
    const char* source;
    double f_y_own;  // own yield strength of the girder (-1: the grade's)
    double gamma_M0;
    double gamma_M_ser;
    bool ultimate_done;  // the web crushing verified before the failure
  };
  const Row rows[] = {
      {"f_y = 0", 0.0, 1.0, 1.0, false},
      {"gamma_M0 = 0: f_y/0 is infinite, as the standard's division would give", -1, 0.0, 1.0, false},
      {"gamma_M0 = 0.001", -1, 0.001, 1.0, false},
      {"gamma_M,ser = 0: after the web crushing", -1, 1.0, 0.0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_K k;
    if (row.f_y_own >= 0.0) {
      k.p.girder.material.own_values = 1;
      for (Strength_Pair& band : k.p.girder.material.band) band = {row.f_y_own, 360.0};
    }
    k.p.safety_factors.gamma_M0 = row.gamma_M0;
    k.p.safety_factors.gamma_M_ser = row.gamma_M_ser;
    const Checked c = Run_Checks(k.p, 2);
    EXPECT_EQ(c.result, 1);
    EXPECT_EQ(c.max_U, -1.0);
    EXPECT_TRUE(Contains(c.text, Cp("zulässige Spannung nicht ermittelbar")));
    EXPECT_TRUE(Contains(c.text, Cp("Stegpressung (GZT)")));
    EXPECT_EQ(Contains(c.text, Cp("Elastisches Verhalten (GZG)")), row.ultimate_done);
    EXPECT_EQ(Contains(c.text, Cp("Radlastpressung am Steganschnitt")), row.ultimate_done);
    EXPECT_FALSE(Contains(c.text, Cp("Schienenschweißnähte")));
    EXPECT_FALSE(Contains(c.text, "= inf"));
    // The same silently.
    Position_K silent;
    silent.p.girder = k.p.girder;
    silent.p.safety_factors = k.p.safety_factors;
    const Checked s = Run_Checks(silent.p, 2, false);
    EXPECT_EQ(s.result, 1);
    EXPECT_EQ(s.max_U, -1.0);
  }
}

// No transverse stiffeners under an eccentric wheel: sigma_T (EN 1993-6
// 5.7.2) needs the stiffener spacing a and cannot be formed.  The load
// alone is not verified with a made-up sigma_T; the combinations do not use
// sigma_T and are verified.
TEST_F(Top_Flange_K, Web_Bending_Stress_That_Cannot_Be_Formed_Fails_Its_Limit_State) {
  Position_K k;
  k.p.transverse_stiffeners = 0;
  Checked c = Run_Checks(k.p, 2);
  EXPECT_EQ(c.result, 1);
  EXPECT_TRUE(Contains(c.text, Cp("Stegbiegespannung σ╬\\T,Ed╬r nicht ermittelbar")));
  EXPECT_FALSE(Contains(c.text, Cp("lastpressung")));
  EXPECT_NEAR(k.results[1][0].U_uls, U_350_140, PRINTED_U);
  EXPECT_NEAR(k.results[0][0].U_ser, U_250_100, PRINTED_U);
  // The rail welds' 0.689 does not replace the failure: the maximum stays
  // -1 and reads as failed, with the error in the result.
  EXPECT_EQ(c.max_U, -1.0);

  Position_K floating;
  floating.p.transverse_stiffeners = 0;
  floating.p.crane_rail.connection = RAIL_FLOATING;
  c = Run_Checks(floating.p, 1, false);
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.max_U, -1.0);

  // A wheel within the web's thickness twists no flange: sigma_T = 0.
  Position_K centred;
  centred.p.transverse_stiffeners = 0;
  centred.p.crane_rail.connection = RAIL_FLOATING;
  centred.p.e_y = 4.0;
  c = Run_Checks(centred.p, 1);
  EXPECT_EQ(c.result, 0);
  EXPECT_NEAR(c.max_U, 119.03 / SIGMA_RD, PRINTED_U);
}

// s_w = s_s + 2 t_fo (+ 2 r rolled), EN 1993-6 5.7.1(1): s_s = 100, t_fo =
// 10, r = 12 mm give 144 (rolled) and 120 mm (welded); sigma_oz = F/(t_w
// s_w) with F = 100 kN, t_w = 8: 86.81 and 104.17 N/mm².
TEST_F(Top_Flange_K, Load_Length_At_The_Web_Root) {
  struct Row {
    const char* source;
    Cross_Section girder;
    const char* line;
    double s_w;
  };
  const Row rows[] = {
      {"rolled", Rolled_I(400, 8, 200, 10, 12), "s╬\\w╬r = l╬\\eff╬r + 2╬/.╬rr = 144.0 mm\n", 144.0},
      {"welded", Welded_I(400, 8, 200, 10, 4), "s╬\\w╬r = l╬\\eff╬r = 120.0 mm\n", 120.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Intro_Position t;
    t.p.girder = row.girder;
    t.p.load_intro.serviceability = 0;
    t.p.F_GZT = 100.0 * KN;
    t.p.s_s = 100.0;
    const Checked c = Run_Checks(t.p, 2);
    EXPECT_EQ(c.result, 0);
    EXPECT_TRUE(Contains(c.text, Cp(row.line)));
    EXPECT_NEAR(c.max_U, 100.0 * KN / (8.0 * row.s_w) / SIGMA_RD, CLOSED_FORM);
    EXPECT_TRUE(Contains(c.text, Cp("╬_Einzellastpressung am Steganschnitt")));
  }
}

// The combinations are checked at the web root, z = t_fo + r below the
// top of a rolled girder.  Rolled h 400, web 380 × 8, flanges 200 × 10, r
// = 12: four root fillets of (1 - π/4) r² = 30.90 mm² with their centroids
// 0.2234 r = 2.68 mm from the plates add 4·(30.90·187.32² + 0.0075 r⁴) to
// the plates' I_y = 18 871.5 cm⁴: I_y = 19 306.1 cm⁴.  M_y = 300 kNm at z =
// 22 mm: sigma_x = -300e6·178/I_y = -276.60, U = 1.177 (at the flange's
// inner face, z = 10 mm, it would be 1.256); sigma_oz = -100000/(8·144) =
// -86.81 and sigma_v = 245.0 stay below.
TEST_F(Top_Flange_K, Combinations_At_The_Root_Radius_Of_A_Rolled_Girder) {
  Load_Intro_Position t;
  t.p.girder = Rolled_I(400, 8, 200, 10, 12);
  t.p.load_intro.serviceability = 0;
  t.p.F_GZT = 100.0 * KN;
  t.p.s_s = 100.0;
  t.Set_List(1, {{.M_y = 300}});
  const Checked c = Run_Checks(t.p, 1);
  EXPECT_EQ(c.result, 0);
  EXPECT_NEAR(t.results[1][0].U_uls, 1.1770, PRINTED_U);
  EXPECT_TRUE(Contains(c.text, NOT_OK));
}

// Bending girder, welded h 400, web 380 × 8, flanges 200 × 10, a = 4 mm,
// F_GZG = 100 kN on a bearing s_s = 480 mm long (EN 1993-1-5 6.3 and a
// cantilever of the flange): s_s' = t_w + 2 t_f + 2√2 a = 39.31 mm, the
// cantilever from the weld leg √2 a = 5.66 mm: l = (39.31 - 2·5.66 - 8)/2 =
// 10.00 mm, q = 100000/39.31 = 2543.6 N/mm, M = q l²/2 = 0.127 kNm over the
// bearing spread through the flange, l_eff = s_s + 2 t_f = 500 mm: W =
// 500·10²/6 = 8.33 cm³, sigma_oy = 15.26 N/mm², U = 0.065 < 0.1: not
// relevant, and no combination is superposed.
TEST_F(Top_Flange_K, Flange_Bending_Below_A_Tenth_Is_Not_Relevant) {
  Load_Intro_Position t;
  t.p.girder = Welded_I(400, 8, 200, 10, 4);
  t.p.load_intro.ultimate = 0;
  t.p.F_GZG = 100.0 * KN;
  t.p.s_s = 480.0;
  t.Set_List(0, {{.M_y = 50}});
  const Checked c = Run_Checks(t.p, 2);
  EXPECT_EQ(c.result, 0);
  EXPECT_NEAR(c.max_U, 15.262 / SIGMA_RD, PRINTED_U);
  EXPECT_TRUE(Contains(c.text, Cp("Flanschbiegung (GZG)")));
  EXPECT_TRUE(Contains(c.text, Cp("s╬\\s╬r' = 39.3 mm\n")));
  EXPECT_TRUE(Contains(c.text, Cp("σ╬\\oy,Ed╬r = |M|/W = 15.3 N/mm²")));
  EXPECT_TRUE(Contains(c.text, Cp("W = l╬\\eff╬r╬/.╬rt╬\\f╬r²/6 = 8.33 cm³,  l = 10.0 mm  (Biegung über l╬\\eff╬r = "
                                  "s╬\\s╬r + 2╬/.╬rt╬\\f╬r = 500.0 mm längs des Trägers)\n")));
  EXPECT_TRUE(Contains(c.text, Cp("U < 0.1  →  Nachweis nicht relevant\n")));
  EXPECT_FALSE(Contains(c.text, Cp("Spannungen am Flanschanschnitt")));
  EXPECT_EQ(t.results[0][0].U_ser, 0.0);
}

// The same girder under F_GZG = 400 kN: sigma_oy = 4·15.262 = 61.05 N/mm²,
// U = 0.260, relevant.  The combination M_y = 50 kNm at the top of the
// flange (z = 0): I_y = 2·(200·10³/12 + 2000·195²) + 8·380³/12 = 18 871.5
// cm⁴, sigma_x = -50e6·200/I_y = -52.99; sigma_v² = 52.99² + 61.05² +
// 52.99·61.05 = 98.84², U = 0.421.
TEST_F(Top_Flange_K, Relevant_Flange_Bending_With_Its_Combinations_On_The_Flange) {
  Load_Intro_Position t;
  t.p.girder = Welded_I(400, 8, 200, 10, 4);
  t.p.load_intro.ultimate = 0;
  t.p.F_GZG = 400.0 * KN;
  t.p.s_s = 480.0;
  t.Set_List(0, {{.M_y = 50}});
  t.Set_List(1, {});
  const Checked c = Run_Checks(t.p, 2);
  EXPECT_EQ(c.result, 0);
  EXPECT_NEAR(c.max_U, 61.047 / SIGMA_RD, PRINTED_U);
  EXPECT_TRUE(Contains(c.text, Cp("╬_Spannungen am Flanschanschnitt\n")));
  EXPECT_NEAR(t.results[0][0].U_ser, 98.841 / SIGMA_RD, PRINTED_U);
  EXPECT_TRUE(Contains(c.text, Cp("Maximale Ausnutzung: max U╬\\GZG╬r = 0.421  <  1  ") + OK));
}

// Ribs under a bending girder, ribs 12 × 120 over the web height, F = 800
// kN; load_ribs_test.cpp gives U_R by hand.  Welded h 800, t_w 10, flanges
// 280 × 20, a 5: U_R = 1.444, the ribs carry F/U_R = 553.9 kN, the web F_x
// = 800 - 553.9 = 246.1 kN, on s_w = 100 + 40 = 140 mm: sigma_oz = 175.80,
// U = 0.748.  Rolled h 400, b 300, t_w 13.5, t_f 24, r 27: U_R = 1.590,
// F/U_R = 503.0 kN, the web 180.0 + 297.0 = 477.0 kN on s_w = 100 + 48 +
// 54 = 202 mm: sigma_oz = 174.91, U = 0.744.  The ribs' U_R above 1 is the
// block's maximum (and U ribs): the run does not read below their "nicht
// ok".
TEST_F(Top_Flange_K, Overloaded_Ribs_Leave_The_Excess_To_The_Web) {
  struct Row {
    const char* source;
    Cross_Section girder;
    double U_R, F_web_kN, s_w;
    const char* rest;
  };
  const Row rows[] = {
      {"welded", Welded_I(800, 10, 280, 20, 5), 1.44435, 246.12, 140.0, "für den Steg bleibt F╬\\z,Ed╬r = 246.1 kN.\n"},
      {"rolled", Rolled_I(400, 13.5, 300, 24, 27), 1.59041, 476.99, 202.0,
       "für den Steg bleibt F╬\\z,Ed╬r = 180.0+297.0 = 477.0 kN.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Intro_Position t;
    t.p.girder = row.girder;
    t.p.load_intro.serviceability = 0;
    Put_Ribs_Under_An_800_kN_Load(t.p);
    t.p.s_s = 100.0;
    const Checked c = Run_Checks(t.p, 1);
    EXPECT_EQ(c.result, 0);
    EXPECT_NEAR(t.p.load_intro.U_ribs, row.U_R, 1e-4);
    EXPECT_NEAR(c.max_U, row.U_R, 1e-4);
    const double U_web = row.F_web_kN * KN / (row.girder.t_w * row.s_w) / SIGMA_RD;
    char web[80];
    std::snprintf(web, sizeof web, "→  U = %.3lf  <  1  ", U_web);
    EXPECT_TRUE(Contains(c.text, Cp(web) + OK)) << c.text;
    EXPECT_TRUE(Contains(c.text, Cp(row.rest)));
    char carried[80];
    std::snprintf(carried, sizeof carried, "(F╬\\R╬r = %.1lf kN  →  U╬\\R╬r = 1  ", 800.0 / row.U_R);
    EXPECT_TRUE(Contains(c.text, Cp(carried) + OK + "),\n"));
    char reduced[80];
    std::snprintf(reduced, sizeof reduced, "reduzierte Querbelastung F╬\\z,Ed╬r = %.1lf kN\n", row.F_web_kN);
    EXPECT_TRUE(Contains(c.text, Cp(reduced)));
  }
}

// A rolled bending girder 590 × 300 × 13 × 25, r 27 (S235) under a wheel of
// F_GZT 100 kN on s_s 100 mm and the combination V_z 250 kN, M_y 400 kNm,
// at the web root z = t_f + r = 52 mm.  By hand: l_eff = s_s + 2 t_f =
// 150 mm, s_w = l_eff + 2r = 204 mm, sigma_oz = -100 000/(13·204) =
// -37.71 N/mm²; I_y = 141 208.1 cm⁴ (the plates and four root fillets,
// point_stresses_test.cpp), sigma_x = -400e6·243/I_y = -68.83 N/mm²; the
// web's elastic shear stress (EN 1993-1-1 6.2.6(5), A_f/A_w = 7500/7020 =
// 1.07 >= 0.6) tau = 250 000/(540·13) = 35.61 N/mm² (the plastic shear
// area A_vz = 9320.8 mm² gave 26.82), U = 35.61/(235/√3) = 0.262; sigma_v
// = (68.83² + 37.71² - 68.83·37.71 + 3·35.61²)^½ = 85.84 N/mm², U = 0.365
// (75.65 and 0.322 with 26.82).
TEST_F(Top_Flange_K, Elastic_Shear_At_The_Web_Root_Of_A_Rolled_Girder) {
  Load_Intro_Position t;
  t.p.girder = Rolled_I(590, 13, 300, 25, 27);
  t.p.load_intro.serviceability = 0;
  t.p.F_GZT = 100.0 * KN;
  t.p.s_s = 100.0;
  t.Set_List(1, {{.V_z = 250, .M_y = 400}});
  const Checked c = Run_Checks(t.p, 2);
  EXPECT_EQ(c.result, 0);
  EXPECT_NEAR(t.results[1][0].U_uls, 85.84 / SIGMA_RD, PRINTED_U);
  for (const char* line : {"τ╬\\xz,Ed╬r = 35.6 N/mm²", "σ╬\\v╬r = 85.8 N/mm²", "σ╬\\x,Ed╬r = -68.8 N/mm²"})
    EXPECT_TRUE(Contains(c.text, Cp(line))) << line << "\n" << c.text;
}

// At the girder end the load's spread stops at the end (EN 1993-1-5 6.5,
// 6.3 type c): at the web root it reaches over l = s_s + (t_f + r) +
// min(c, t_f + r).  Welded I 700 × 12, flanges 320 × 20, a "Sonstiges"
// load of 340 kN on s_s = 100 mm on the top flange, no ribs, by hand:
//   c = 0: l = 100 + 20 + 0 = 120 mm, sigma_oz = 340 000/(12·120) = 236.11
//     N/mm² > 235, U = 1.005;
//   c = 10: l = 130 mm, sigma_oz = 217.95 N/mm², U = 0.927;
//   c = 20 and 100, in the span and at an intermediate support: l = 100 +
//     2·20 = 140 mm, sigma_oz = 202.38 N/mm², U = 0.861.
// Rolled 590 × 300 × 13 × 25, r 27, 100 kN on s_s 100 mm (t_f + r = 52):
//   c = 0: l = 152 mm, sigma_oz = 100 000/(13·152) = 50.61 N/mm²;
//   c = 30: l = 182 mm, 42.27 N/mm²; c = 52 and in the span: l = 204 mm,
//   37.71 N/mm².
// The neck welds take the same l: q_z = F/(2 l) (flange_welds_test.cpp).
TEST_F(Top_Flange_K, At_The_Girder_End_The_Spread_Stops_At_The_End) {
  struct Row {
    const char* source;
    bool rolled;
    int location;
    double c, l;
    const char* length_line;  // UTF-8
  };
  const char* cut_welded = "/ auf den Steganschnitt am Trägerende s╬\\w╬r = s╬\\s╬r + t╬\\f╬r + c = ";
  const char* cut_rolled = "/ auf den Steganschnitt am Trägerende s╬\\w╬r = s╬\\s╬r + t╬\\f╬r + r + c = ";
  const char* spread = "/ auf den Steganschnitt s╬\\w╬r = l╬\\eff╬r";
  const Row rows[] = {
      {"welded, end, c = 0", false, LOAD_AT_GIRDER_END, 0.0, 120.0, cut_welded},
      {"welded, end, c = 10", false, LOAD_AT_GIRDER_END, 10.0, 130.0, cut_welded},
      {"welded, end, c = t_f = 20", false, LOAD_AT_GIRDER_END, 20.0, 140.0, spread},
      {"welded, end, c = 100", false, LOAD_AT_GIRDER_END, 100.0, 140.0, spread},
      {"welded, span", false, LOAD_IN_SPAN, 0.0, 140.0, spread},
      {"welded, intermediate support", false, LOAD_AT_INTERMEDIATE_SUPPORT, 0.0, 140.0, spread},
      {"rolled, end, c = 0", true, LOAD_AT_GIRDER_END, 0.0, 152.0, cut_rolled},
      {"rolled, end, c = 30", true, LOAD_AT_GIRDER_END, 30.0, 182.0, cut_rolled},
      {"rolled, end, c = t_f + r = 52", true, LOAD_AT_GIRDER_END, 52.0, 204.0, spread},
      {"rolled, span", true, LOAD_IN_SPAN, 0.0, 204.0, spread},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Intro_Position t;
    Position_Record& p = t.p;
    p.girder = row.rolled ? Rolled_I(590, 13, 300, 25, 27) : Welded_I(700, 12, 320, 20, 5);
    p.load_intro.serviceability = 0;
    p.load_intro.load_kind = LOAD_OTHER;
    p.load_intro.location = row.location;
    p.load_intro.end_distance = row.c;
    const double F = row.rolled ? 100.0 : 340.0;
    p.F_GZT = F * KN;
    p.s_s = 100.0;
    t.Set_List(1, {{.V_z = 20, .M_y = 10}});
    const Checked c = Run_Checks(p, 2);
    const double t_w = p.girder.t_w;
    const double sigma = F * KN / (t_w * row.l);
    char line[160];
    const bool cut = row.length_line != spread;
    const double t_spread = row.rolled ? 52.0 : 20.0;
    if (cut)
      std::snprintf(line, sizeof line, "%.1lf mm (c = %.1lf mm < %s = %.1lf mm)\n", row.l, row.c,
                    row.rolled ? "t╬\\f╬r + r" : "t╬\\f╬r", t_spread);
    else
      std::snprintf(line, sizeof line, "%s = %.1lf mm\n", row.rolled ? " + 2╬/.╬rr" : "", row.l);
    EXPECT_TRUE(Contains(c.text, Cp(std::string(row.length_line) + line))) << c.text;
    std::snprintf(line, sizeof line, "= -F╬\\z,Ed╬r/(t╬\\w╬r╬/.╬rs╬\\w╬r) = %.1lf N/mm²,  F╬\\z,Ed╬r = %.1lf kN,  "
                  "s╬\\w╬r = %.1lf mm\n", -sigma, F, row.l);
    EXPECT_TRUE(Contains(c.text, Cp(line))) << c.text;
    const double U = sigma / SIGMA_RD;
    std::snprintf(line, sizeof line, "|σ╬\\oz,Ed╬r| = %.1lf N/mm²  %s  σ╬\\Rd╬r = 235.0 N/mm²  →  U = %.3lf  %s  1  ",
                  sigma, U > 1.0 ? ">" : "<", U, U > 1.0 ? ">" : "<");
    EXPECT_TRUE(Contains(c.text, Cp(line) + (U > 1.0 ? NOT_OK : OK))) << c.text;
    // The neck welds of the welded girder carry the load over the same
    // length.
    std::snprintf(line, sizeof line, "s╬\\w╬r = %.2lf mm", row.l);
    EXPECT_EQ(Contains(c.text, Cp(line)), !row.rolled) << c.text;
    if (!row.rolled && row.c == 0.0 && row.location == LOAD_AT_GIRDER_END) {
      EXPECT_NEAR(236.11 / SIGMA_RD, U, 1e-4);
      EXPECT_GT(c.max_U, 1.0);
    }
  }
}

// A wheel whose length comes through the rail (EN 1993-6 5.7.1) keeps it
// at the girder end: position K, s_w = l_eff = 113.4 mm for every c.
TEST_F(Top_Flange_K, A_Wheel_Keeps_Its_Effective_Length_At_The_Girder_End) {
  for (const double c_end : {0.0, 10.0, 100.0}) {
    SCOPED_TRACE(c_end);
    Position_K k;
    k.p.load_intro.location = LOAD_AT_GIRDER_END;
    k.p.load_intro.end_distance = c_end;
    const Checked c = Run_Checks(k.p, 2);
    EXPECT_TRUE(Contains(c.text, Cp("/ auf den Steganschnitt s╬\\w╬r = l╬\\eff╬r = 113.4 mm\n"))) << c.text;
    EXPECT_FALSE(Contains(c.text, Cp("am Trägerende")));
    EXPECT_NEAR(c.max_U, U_RAIL_WELDS, PRINTED_U);
  }
}
