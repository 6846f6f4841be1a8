// Ribs of a load introduction, by hand calculation: the rib plates to EN
// 1993-1-1 6.2.4 and 6.2.6, their fillet welds by the directional method of
// EN 1993-1-8 4.5.3.2 (f_1w,d = 360/(0.8·1.25) = 360, f_2w,d = 0.9·360/1.25
// = 259.2 N/mm² for S235), gamma_M0 1.0, gamma_M2 1.25.
//
// Girder W: welded h 800, t_w 10, flanges 280 × 20, a 5; ribs 12 × 120
// over the clear web height (l_st 0), c_st,q 0, a_st,qf 5, a_st,qw 4,
// F = 200 kN:
//   r_R = 1.5·√2·5 = 10.61, b_1 = 120 - 10.61 = 109.39, e_F = 120 -
//   109.39/2 = 65.30, three-sided: l_R = 760, l_1 = 760 - 2·10.61 = 738.79,
//   e_H = 760; F_R = 100 kN, H = 100·65.30/760 = 8.59 kN;
//   at the flange: F_Ed = (100² + 3·8.59²)^½ = 101.10 kN, N_c,Rd = 109.39·12
//   ·235 = 308.49 kN, U = 0.328; at the web in shear: V_Rd = 738.79·12·235/
//   √3 = 1202.84 kN, U = 100/1202.84 = 0.083;
//   flange welds: F/(2 b_1) = 457.07 kN/m across the weld, on the throat
//   sigma_perp = tau_perp = 457.07/√2/5 = 64.64, H/(2 b_1) = 39.27 kN/m
//   along it, tau_par = 7.85 N/mm²; sigma_1,w,Ed = (4·64.64² + 3·7.85²)^½ =
//   129.99, U1 = 0.361, U2 = 64.64/259.2 = 0.249;
//   web welds: F/(2 l_1) = 67.68 kN/m along, tau_par = 16.92, sigma_1,w,Ed
//   = √3·16.92 = 29.31, U = 0.081; U_R = 0.361.  (Taking F/(2 b_1) as
//   sigma_perp on the throat without resolving it would give sigma_perp =
//   91.41, sigma_1,w,Ed = 92.42, U1 = 0.257, U2 = 0.353.)
// l_st = 400: two-sided, l_1 = 400 - 10.61 = 389.39, e_H = 400 - 389.39/3 =
//   270.20, H = 100·65.30/270.20 = 24.17 kN; at the web in compression
//   F_Ed = (24.17² + 3·100²)^½ = 174.88 kN, N_c,Rd = 389.39·12·235 =
//   1098.09 kN; flange welds tau_par = 24.17/(2·109.39)/5 = 22.09,
//   sigma_1,w,Ed = (4·64.64² + 3·22.09²)^½ = 134.82, U_R = 0.375.
// Rolled h 400, b 300, t_w 13.5, t_f 24, r 27 (the same ribs): r_R = 1.5·27
//   = 40.5, b_1 = 79.5, e_F = 80.25, l_R = 352, l_1 = 271, e_H = 352; F_R =
//   100·(300 - 13.5 - 54)/300 = 77.50 kN, web share 200 - 155 = 45.00 kN,
//   H = 77.5·80.25/352 = 17.67 kN; flange welds sigma_perp = tau_perp =
//   77500/159/√2/5 = 68.93, tau_par = 17669/159/5 = 22.23, sigma_1,w,Ed =
//   143.14, U_R = 0.398.
// F = 800 kN scales every utilisation by 4: welded U_R = 1.444, rolled
//   1.590 (web share 180 kN).
#include "crane_runway/load_ribs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/code_page_text.h"
#include "top_flange_fixtures.h"

using namespace top_flange_test;

namespace {

constexpr double GAMMA_M0 = 1.0;

Plate_Record Rib(double t, double b, double l) {
  Plate_Record rib;
  Init_Plate(&rib);
  Init_Material_With_Strengths(&rib.material);
  rib.t = t;
  rib.b = b;
  rib.l = l;
  return rib;
}

Cross_Section Girder_W() { return Welded_I(800, 10, 280, 20, 5); }
Cross_Section Girder_R() { return Rolled_I(400, 13.5, 300, 24, 27); }

struct Rib_Result {
  int result = -1;
  double U_R = -9.0;
  double web_share = -9.0;
  std::string text;
};

// Verifies with a list at the depth and once more silently; both must give
// the same results.
Rib_Result Verify(const Cross_Section& g, double F, const Plate_Record& rib, int depth, double c = 0.0,
                  double a_qf = 5.0, double a_qw = 4.0, double gamma_M0 = GAMMA_M0, double gamma_M2 = GAMMA_M2) {
  Rib_Result r;
  output_test::List_Capture list;
  r.result = Verify_Load_Ribs(&g, F, &rib, c, a_qf, a_qw, gamma_M0, gamma_M2, &r.U_R, &r.web_share, list.get(),
                              depth);
  Close_Text_Block(list.get());
  r.text = list.text();
  double U_R = 0.0, web = 0.0;
  EXPECT_EQ(Verify_Load_Ribs(&g, F, &rib, c, a_qf, a_qw, gamma_M0, gamma_M2, &U_R, &web, nullptr, depth), r.result);
  EXPECT_EQ(U_R, r.U_R);
  EXPECT_EQ(web, r.web_share);
  return r;
}

class Load_Ribs : public Top_Flange_Test {};

}  // namespace

TEST_F(Load_Ribs, Utilisation_And_Web_Share_By_Hand) {
  struct Row {
    const char* source;
    Cross_Section girder;
    double l_st;
    double F_kN;
    double U_R;
    double web_share_kN;
  };
  const Row rows[] = {
      {"welded, over the web height", Girder_W(), 0.0, 200, 0.36109, 0.0},
      {"welded, two-sided l_st 400", Girder_W(), 400.0, 200, 0.37451, 0.0},
      {"rolled: the root radii keep a web share", Girder_R(), 0.0, 200, 0.39760, 45.0},
      {"welded, 800 kN: overloaded", Girder_W(), 0.0, 800, 1.44435, 0.0},
      {"rolled, 800 kN: overloaded", Girder_R(), 0.0, 800, 1.59041, 180.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Rib_Result r = Verify(row.girder, row.F_kN * KN, Rib(12, 120, row.l_st), 2);
    EXPECT_EQ(r.result, 0);
    EXPECT_NEAR(r.U_R, row.U_R, 1e-4);
    EXPECT_NEAR(r.web_share, row.web_share_kN * KN, 1e-6);
  }
}

TEST_F(Load_Ribs, List_Of_Ribs_Over_The_Web_Height) {
  const Rib_Result r = Verify(Girder_W(), 200 * KN, Rib(12, 120, 0), 2);
  const char* const lines[] = {
      "Die Schweißnähte werden mit dem richtungsbezogenen Verfahren nachgewiesen.\n",
      "╬_Abmessungen, Hebelarme, Kräfte je Rippe\n",
      "b╬\\R╬r = b╬\\st╬r = 120.0 mm,  b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 109.4 mm,  e╬\\F╬r = b╬\\R╬r-0.5╬/.╬rb╬\\1╬r = 65.3 mm"
      "  mit  r╬\\R╬r = 10.6 mm\n",
      "dreiseitiger Rippenanschluss:\n",
      "l╬\\R╬r = h-2╬/.╬rt╬\\f╬r = 760.0 mm,  l╬\\1╬r = l╬\\R╬r-2╬/.╬rr╬\\R╬r = 738.8 mm,  e╬\\H╬r = l╬\\R╬r = 760.0 mm,  "
      "t╬\\R╬r = 12.0 mm\n",
      "F = 0.5╬/.╬rF╬\\c,Ed╬r = 100.00 kN,  H = F ╬/.╬r e╬\\F╬r/e╬\\H╬r = 8.59 kN\n",
      "╬_Querschnitt am Flansch\n",
      "Bemessungsgröße:  F╬\\Ed╬r = (F² + 3╬/.╬rH²)╬/1/2╬r = 101.10 kN\n",
      "F╬\\Ed╬r = 101.10 kN  <  F╬\\Rd╬r = 308.49 kN  →  U = 0.328  <  1  ",
      "╬_Querschnitt am Steg\n",
      "Bemessungsgröße:  F╬\\Ed╬r = F = 100.00 kN\n",
      "F╬\\Ed╬r = 100.00 kN  <  F╬\\Rd╬r = 1202.84 kN  →  U = 0.083  <  1  ",
      "╬_Schweißnähte am Flansch\n",
      "Kehlnaht mit a = 5.0 mm\n",
      "Bemessungsgrößen:  F╬\\Ed╬r(σ╬\\s╬r) = F / (2╬/.╬rb╬\\1╬r) = 457.07 kN/m,  F╬\\Ed╬r(τ╬\\p╬r) = H / "
      "(2╬/.╬rb╬\\1╬r) = 39.27 kN/m\n",
      "σ╬\\s╬r = 64.64 N/mm², τ╬\\s╬r = 64.64 N/mm², τ╬\\p╬r = 7.85 N/mm²\n",
      "σ╬\\1,w,Ed╬r = 129.99 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.361  <  1",
      "σ╬\\2,w,Ed╬r = 64.64 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  →  U╬\\w,2╬r = 0.249  <  1",
      "╬_Schweißnähte am Steg\n",
      "Bemessungsgröße:  F╬\\Ed╬r(τ╬\\p╬r) = F / (2╬/.╬rl╬\\1╬r) = 67.68 kN/m\n",
      "U╬\\w,1╬r = 0.081  <  1",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(Contains(r.text, Cp(line)));
  }
  EXPECT_FALSE(Contains(r.text, Cp("Steglastanteil")));
  EXPECT_FALSE(Contains(r.text, Cp("Hinweis")));
}

TEST_F(Load_Ribs, Two_Sided_And_Rolled_Lines) {
  Rib_Result r = Verify(Girder_W(), 200 * KN, Rib(12, 120, 400), 2);
  EXPECT_TRUE(Contains(r.text, Cp("zweiseitiger Rippenanschluss:\n l╬\\R╬r = l╬\\st╬r = 400.0 mm,  l╬\\1╬r = "
                                  "l╬\\R╬r-r╬\\R╬r = 389.4 mm,  e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = 270.2 mm,  ")));
  EXPECT_TRUE(Contains(r.text, Cp("H = F ╬/.╬r e╬\\F╬r/e╬\\H╬r = 24.17 kN\n")));
  EXPECT_TRUE(Contains(r.text, Cp("F╬\\Ed╬r = (H² + 3╬/.╬rF²)╬/1/2╬r = 174.88 kN\n")));
  EXPECT_TRUE(Contains(r.text, Cp("F╬\\Rd╬r = 1098.09 kN")));
  EXPECT_TRUE(Contains(r.text, Cp("F╬\\Ed╬r(σ╬\\s╬r) = H / (2╬/.╬rl╬\\1╬r) = ")));

  r = Verify(Girder_R(), 200 * KN, Rib(12, 120, 0), 1);
  EXPECT_TRUE(Contains(r.text, Cp("F = 0.5╬/.╬rF╬\\c,Ed╬r ╬/.╬r (b╬\\f╬r-2╬/.╬rr-t╬\\w╬r)/b╬\\f╬r = 77.50 kN")));
  EXPECT_TRUE(Contains(r.text, Cp("Steglastanteil F╬\\c,Ed╬r-2╬/.╬rF = 45.00 kN\n")));
  EXPECT_TRUE(Contains(r.text, Cp("F╬\\Ed╬r(σ╬\\s╬r) = F / (2╬/.╬rb╬\\1╬r) = 487.42 kN/m,  F╬\\Ed╬r(τ╬\\p╬r) = H / "
                                  "(2╬/.╬rb╬\\1╬r) = 111.12 kN/m,  b╬\\1╬r = 79.5 mm\n")));
  // Depth 1: no dimensions.
  EXPECT_FALSE(Contains(r.text, Cp("Rippenanschluss")));
}

TEST_F(Load_Ribs, Verdicts_Only_At_Depth_Zero) {
  const Rib_Result r = Verify(Girder_W(), 200 * KN, Rib(12, 120, 0), 0);
  EXPECT_TRUE(Contains(r.text, Cp(" Querschnitt am Flansch:  F╬\\Ed╬r = 101.10 kN  <  F╬\\Rd╬r = 308.49 kN  →  U = "
                                  "0.328  <  1  ") + OK + "\n"));
  EXPECT_TRUE(Contains(r.text, Cp(" Schweißnähte am Flansch:  σ╬\\1,w,Ed╬r = 129.99 N/mm²")));
  EXPECT_FALSE(Contains(r.text, Cp("Bemessungsgr")));
  EXPECT_FALSE(Contains(r.text, Cp("Kräfte je Rippe")));
}

// The cut-out c_st,q gives r_R; a rib wider than the flange outstand less
// the weld throat, (280 - 10)/2 - 5 = 130 mm, leaves no room to weld round
// its end.  c_st,q below 0: no recess, b_1 = b_R.
TEST_F(Load_Ribs, Recess_Of_The_Rib) {
  struct Row {
    const char* source;
    double b_st;
    double c;
    const char* r_R_line;
    bool note;
  };
  const Row rows[] = {
      {"recess 15, rib within the outstand", 120, 15.0, "  mit  r╬\\R╬r = r╬\\st╬r = 15.0 mm\n", false},
      {"recess 15, rib wider than 130", 132, 15.0, "  mit  r╬\\R╬r = r╬\\st╬r = 15.0 mm\n", true},
      {"no recess, full width", 0, -1.0, "b╬\\R╬r = 135.0 mm (maximale Breite),  b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 135.0 mm",
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Rib_Result r = Verify(Girder_W(), 200 * KN, Rib(12, row.b_st, 0), 2, row.c);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(Contains(r.text, Cp(row.r_R_line)));
    EXPECT_EQ(Contains(r.text, Cp("Hinweis: b╬\\R╬r > 130.0 mm  →  Umschweißung nicht möglich")), row.note);
  }
}

TEST_F(Load_Ribs, Welds_Of_A_Throat_Up_To_A_Tenth_Are_Not_Verified) {
  const Rib_Result r = Verify(Girder_W(), 200 * KN, Rib(12, 120, 0), 2, 0.0, 0.1, 4.0);
  EXPECT_EQ(r.result, 0);
  EXPECT_FALSE(Contains(r.text, Cp("Schweißnähte am Flansch")));
  EXPECT_TRUE(Contains(r.text, Cp("Schweißnähte am Steg")));
  // Without the flange welds the flange cross-section governs: 0.328.
  EXPECT_NEAR(r.U_R, 101.10 / 308.49, PRINTED_U);
}

// A rib of 6 × 120: c/t = 20 > 14 ε (EN 1993-1-1 Table 5.2, outstand in
// compression, the limit raised by (f_y/gamma_M0 / sigma)^½ = (235/138.9)^½
// under F_R = 100 kN: 18.2): class 4, nothing else is verified.
TEST_F(Load_Ribs, A_Class_Four_Rib_Stops_The_Verification) {
  const Rib_Result r = Verify(Girder_W(), 200 * KN, Rib(6, 120, 0), 2);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.U_R, 0.0);
  EXPECT_TRUE(Contains(r.text, NOT_OK));
  EXPECT_FALSE(Contains(r.text, Cp("Querschnitt am Flansch")));
  EXPECT_FALSE(Contains(r.text, Cp("Schweißnähte am")));
}

// A partial factor the resistances cannot divide by: the calculation-error
// line naming it, nothing verified.
TEST_F(Load_Ribs, Partial_Factor_At_Or_Below_A_Thousandth_Fails) {
  struct Row {
    const char* source;
    double gamma_M0, gamma_M2;
    const char* name;
  };
  const Row rows[] = {
      {"gamma_M0 = 0", 0.0, 1.25, "(γ╬\\M0╬r ≤ 0.001)"},
      {"gamma_M2 = 0.001", 1.0, 0.001, "(γ╬\\M2╬r ≤ 0.001)"},
      {"gamma_M2 not a number", 1.0, std::nan(""), "(γ╬\\M2╬r ≤ 0.001)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Rib_Result r =
        Verify(Girder_W(), 200 * KN, Rib(12, 120, 0), 2, 0.0, 5.0, 4.0, row.gamma_M0, row.gamma_M2);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.U_R, 0.0);
    EXPECT_TRUE(Contains(r.text, Cp("Fehler bei der Berechnung")));
    EXPECT_TRUE(Contains(r.text, Cp(row.name)));
    EXPECT_FALSE(Contains(r.text, Cp("Querschnitt am Flansch")));
  }
}

// A weld that cannot be verified (its plate thinner than 4 mm, EN 1993-1-8
// 4.5.2(1)) is a failed rib verification, not ribs that carry the load.
TEST_F(Load_Ribs, A_Failed_Weld_Fails_The_Ribs) {
  Cross_Section thin = Girder_W();
  thin.t_w = 3.0;
  Check_Cross_Section(&thin, nullptr, 0, "");
  const Rib_Result r = Verify(thin, 200 * KN, Rib(12, 120, 0), 2);
  EXPECT_EQ(r.result, 1);
  EXPECT_TRUE(Contains(r.text, NOT_OK));
}

// The ribs stand under the loaded flange: its weld throat a_o gives the
// fillet the recess clears.  Welded h 800, top flange 300 × 25 with a_o =
// 7, bottom flange 280 × 20 with a_u = 5: r_R = 1.5·√2·7 = 14.85 (the
// bottom weld would give 10.61), b_1 = 120 - 14.85 = 105.15, l_R = 800 -
// 25 - 20 = 755 mm.
TEST_F(Load_Ribs, Ribs_Take_The_Loaded_Flanges_Fillet) {
  using namespace cross_section_test;
  Cross_Section g = Welded(Section(PROFILE_I, 800, 10, 300, 25, 280, 20), 7.0, 5.0);
  Init_Material_With_Strengths(&g.material);
  Check_Cross_Section(&g, nullptr, 0, "");
  const Rib_Result r = Verify(g, 200 * KN, Rib(12, 120, 0), 2);
  EXPECT_EQ(r.result, 0);
  EXPECT_TRUE(Contains(r.text, Cp("b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 105.2 mm")));
  EXPECT_TRUE(Contains(r.text, Cp("  mit  r╬\\R╬r = 14.8 mm\n")));
  EXPECT_TRUE(Contains(r.text, Cp("l╬\\R╬r = h-2╬/.╬rt╬\\f╬r = 755.0 mm")));
}
