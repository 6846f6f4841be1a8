// The first half of the reduced stress method (EN 1993-1-5 section 10):
// refusals, early ends, the section of the stiffened girder, shear lag,
// the torsion of a box and the stresses handed to the panel verification.
// Values by hand: girder G1 (welded I, web 1500 × 10, flanges 400 × 25,
// S355): A 350.00 cm², z_s 775.0 mm, I_y 1 444 166.67 cm⁴ (closed forms);
// box B1: h 1000, b 800, t_w 10, t_f 20.
#include "plate_buckling/reduced_stress_method.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex_scope.h"
#include "cross_sections/cross_section_check.h"
#include "buckling_test_sections.h"
#include "materials/nad_set.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "plate_buckling/girder_gross_section.h"

using namespace buckling_test;

namespace {

// Half a unit of the fifth digit of a hand-calculated utilisation.
constexpr double HAND_U = 0.000005;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

Buckling_Panel_Model G1_Model(double M_kNm, double V_kN) {
  Buckling_Panel_Model model;
  Init_Buckling_Panel_Model(&model);
  model.girder = Girder_G1();
  model.a = 3000.0;
  model.bearing_stiffener = 1;
  model.gamma_M0 = 1.0;
  model.gamma_M1 = 1.1;
  model.M_Ed = -M_kNm * 1e6;
  model.V_Ed = V_kN * 1e3;
  return model;
}

// Box B1 with its webs flush with the flange edges.
Buckling_Panel_Model Box_Model() {
  Buckling_Panel_Model model = G1_Model(0.0, 0.0);
  model.girder = Welded_S355_Girder(PROFILE_BOX, 960.0, 10.0, 800.0, 20.0);
  model.biaxial = 1;
  return model;
}

// One flat stiffener 100 × 10 on the web, 300 mm below the top flange.
void Add_Web_Stiffener(Buckling_Panel_Model* model) {
  Buckling_Stiffener_Group& web = model->groups[BUCKLING_WEB];
  web.count = 1;
  web.stiffener = Flat_Stiffener(100.0, 10.0);
  web.stiffener.material.grade = 2;
  web.positions[0] = 300.0;
  web.sub_panel_numbers[0] = 1;
  web.sub_panel_numbers[1] = 2;
}

}  // namespace

TEST(ReducedStressMethod, Refusals) {
  const Annex_Scope annex(0);
  struct Row {
    const char* source;
    Buckling_Panel_Model model;
    const char* line;
  };
  Buckling_Panel_Model angle = G1_Model(1000.0, 0.0);
  angle.girder.kind = PROFILE_ANGLE;
  Buckling_Panel_Model trapezoid = G1_Model(1000.0, 0.0);
  trapezoid.girder.kind = PROFILE_TRAPEZOID;
  Buckling_Panel_Model biaxial_I = G1_Model(1000.0, 0.0);
  biaxial_I.biaxial = 1;
  // Shear lag under biaxial loading is refused, never dropped (the input
  // check refuses it with a box before a run).
  Buckling_Panel_Model box_shear_lag = Box_Model();
  box_shear_lag.M_Ed = -1000e6;
  box_shear_lag.L_e = 1000.0;
  const Row rows[] = {
      {"angle", angle, "ist für diesen Profiltyp nicht zugelassen"_cp},
      {"trapezoid", trapezoid, "ist für diesen Profiltyp nicht zugelassen"_cp},
      {"biaxial I", biaxial_I, "bei zweiachsiger Beanspruchung ist für diesen Profiltyp nicht möglich"_cp},
      {"biaxial box with a shear-lag length", box_shear_lag, BIAXIAL_SHEAR_LAG_REFUSAL},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Buckling_Panel_Model model = row.model;
    const output_test::List_Capture list;
    EXPECT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 1, 0), 1);
    const std::string text = list.text();
    EXPECT_TRUE(Contains(text, row.line)) << text;
    EXPECT_TRUE(Contains(text, Get_Red_Alarm_Marker()));
    EXPECT_EQ(model.U, 0.0);
  }
}

TEST(ReducedStressMethod, EarlyEnds) {
  const Annex_Scope annex(0);
  {
    // Only V_y on a model without biaxial loading: nothing acts.
    Buckling_Panel_Model model = G1_Model(0.0, 0.0);
    model.V_y_Ed = 500e3;
    const output_test::List_Capture list;
    EXPECT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 2, 0), 0);
    EXPECT_TRUE(list.text().empty());
  }
  for (int depth = 0; depth <= 2; ++depth) {
    // N 0.01 N: sigma = 0.01/35 000 below 0.001 N/mm², no stress acts.
    SCOPED_TRACE(depth);
    Buckling_Panel_Model model = G1_Model(0.0, 0.0);
    model.N_Ed = 0.01;
    const output_test::List_Capture list;
    EXPECT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), depth, 0), 0);
    EXPECT_TRUE(Contains(list.text(), "╠╬\\o╬r = 0.0 N/mm² ¾ 0, ╠╬\\u╬r = 0.0 N/mm² ¾ 0  ê  Nachweis nicht erforderlich"_cp))
        << list.text();
    EXPECT_EQ(model.U, 0.0);
  }
  {
    // Class-3 girder (web 1000 × 12, flanges 320 × 20, S355: web d/t 83.3
    // below 124 eps = 100.9 in bending, flanges c/t 7.7 below 10 eps =
    // 8.14, EN 1993-1-1 Table 5.2) with "class 4 only" and no shear: not
    // reduced for buckling, yet its extreme fibre held against f_y/gamma_M1
    // ((10.5) with rho_x = 1), never passed on nothing computed: sigma =
    // 1000·10⁶·520/(432,970.67·10⁴) = 120.10 N/mm², U = 120.10/(355/1.1) =
    // 0.3721 (it once read 0, "Nachweis wird nicht geführt").
    Buckling_Panel_Model model = G1_Model(1000.0, 0.0);
    model.girder = Welded_S355_Girder(PROFILE_I, 1000.0, 12.0, 320.0, 20.0);
    model.class_4_only = 1;
    const output_test::List_Capture list;
    EXPECT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 1, 0), 0);
    EXPECT_TRUE(Contains(list.text(), "Querschnittsklasse: 3\n"));
    EXPECT_FALSE(Contains(list.text(), "Nachweis wird nicht geführt"_cp)) << list.text();
    const double I_y = 12.0 * 1.0e9 / 12.0 + 2.0 * (320.0 * 8000.0 / 12.0 + 320.0 * 20.0 * 510.0 * 510.0);
    EXPECT_NEAR(model.U, 1000.0e6 * 520.0 / I_y / (355.0 / 1.1), 1e-3);
  }
}

// A girder in tension alone does not buckle, but EN 1993-1-5 10(5) applies
// to every stress state: each panel is verified against yield with rho_x =
// 1.  Once the method ended with "Nachweis nicht erforderlich" and U = 0 for
// any tension.  G1 under N 1000 kN of tension: sigma = -1000e3/35 000 =
// -28.571 N/mm² everywhere, U = 28.571/(355/1.1) = 0.08853.
TEST(ReducedStressMethod, TensionAloneIsVerifiedAgainstYield) {
  const Annex_Scope annex(0);
  for (int depth = 0; depth <= 2; ++depth) {
    SCOPED_TRACE(depth);
    Buckling_Panel_Model model = G1_Model(0.0, 0.0);
    model.N_Ed = -1000e3;
    const output_test::List_Capture list;
    EXPECT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), depth, 0), 0);
    const std::string text = list.text();
    EXPECT_FALSE(Contains(text, "nicht erforderlich")) << text;
    // Both flange outstands and the web.
    std::size_t panels = 0;
    for (std::size_t at = text.find("kein Beulen"); at != std::string::npos; at = text.find("kein Beulen", at + 1))
      ++panels;
    EXPECT_EQ(panels, 3u) << text;
    EXPECT_TRUE(Contains(text, "|╠╬\\Ed╬r|/╠╬\\Rd╬r = 0.089  <  1  "_cp)) << text;
    EXPECT_EQ(Contains(text, "Gesamtausnutzung:  ╬rU = 0.089  <  1  "_cp), depth >= 1) << text;
    EXPECT_NEAR(model.U, 0.08853, HAND_U);
  }
}

TEST(ReducedStressMethod, StressesOfG1) {
  // sigma = M z/I_y = 5000e6·775/1.44417e10 = 268.3, tau = V/A_vz = 1000e3/15000 = 66.7.
  const Annex_Scope annex(0);
  Buckling_Panel_Model model = G1_Model(5000.0, 1000.0);
  const output_test::List_Capture list;
  Verify_Reduced_Stress_Method(&model, list.get(), 1, 0);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "Methode der reduzierten Spannungen"));
  EXPECT_TRUE(Contains(
      text, "Extremale Querschnittsspannungen: ╠╬\\o╬r = 268.3 N/mm², ╠╬\\u╬r = -268.3 N/mm², Í = 66.7 N/mm²\n"_cp))
      << text;
  EXPECT_TRUE(Contains(text, "Querschnittsklasse: 4"));
}

TEST(ReducedStressMethod, GivenStressCombination) {
  const Annex_Scope annex(0);
  Buckling_Panel_Model model = G1_Model(0.0, 0.0);
  model.stress_combination = 1;
  model.sigma_o = 150.0;
  model.sigma_u = -80.0;
  model.tau = -0.0005;  // below the tolerance: no shear
  const output_test::List_Capture list;
  Verify_Reduced_Stress_Method(&model, list.get(), 1, 0);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "╠╬\\o╬r = 150.0 N/mm², ╠╬\\u╬r = -80.0 N/mm²\n"_cp)) << text;
  EXPECT_FALSE(Contains(text, "Querschnittsklasse"));
}

TEST(ReducedStressMethod, ShearLagAtASupport) {
  // EN 1993-1-5 Table 3.1 and 3.3 (note 3): kappa = 200/2000 = 0.1, beta_2
  // = 0.6281, beta^kappa = 0.955, b_eff = 400·0.955 = 381.8.
  const Annex_Scope annex(0);
  Current_NAD_Set.ec3.ec3_8.shear_lag_note = 3;
  Buckling_Panel_Model model = G1_Model(5000.0, 0.0);
  model.L_e = 2000.0;
  model.location = 1;
  const output_test::List_Capture list;
  Verify_Reduced_Stress_Method(&model, list.get(), 1, 0);
  EXPECT_TRUE(Contains(list.text(), "Ersatzbreiten aus Schubverzerrung b╬\\fo╬r = 381.8 mm, b╬\\fu╬r = 381.8 mm\n"_cp))
      << list.text();
}

TEST(ReducedStressMethod, MomentCarriedToTheStiffenedCentroid) {
  // A flat 100 × 10 (1000 mm²) at z = 25 + 300 = 325: z_s = (35 000·775 +
  // 1000·325)/36 000 = 762.5, dz_s = 12.5 mm; N 1000 kN at the unstiffened
  // centroid gives M = 12.5·1000e3 = 12.50 kNm about the stiffened one.
  const Annex_Scope annex(0);
  Buckling_Panel_Model model = G1_Model(0.0, 0.0);
  model.N_Ed = 1000e3;
  model.forces_on_gross_section = 1;
  Add_Web_Stiffener(&model);
  const output_test::List_Capture list;
  Verify_Reduced_Stress_Method(&model, list.get(), 1, 0);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "M╬\\y,Ed╬r = 12.50 kNm (úz╬\\s╬r = 12.5 mm)\n"_cp)) << text;
  EXPECT_TRUE(Contains(text, "schiefe Biegung und Torsion werden nicht berücksichtigt"_cp));
}

TEST(ReducedStressMethod, BoxUnderBiaxialLoading) {
  // Bredt: W_t = (h - t_f)(b - t_w) 2 t_min = 980·790·2·10 = 15 484.0 cm³.
  const Annex_Scope annex(0);
  Buckling_Panel_Model model = Box_Model();
  model.M_Ed = -1000e6;
  model.M_z_Ed = 200e6;
  model.M_x_Ed = 100e6;
  const output_test::List_Capture list;
  Verify_Reduced_Stress_Method(&model, list.get(), 1, 0);
  EXPECT_TRUE(Contains(list.text(), "W╬\\t╬r = 15484.00 cm·"_cp)) << list.text();
  // Six forces of seven digits make a line of more than 99 characters: it
  // is cut and ends with " ...".
  Buckling_Panel_Model big = Box_Model();
  big.N_Ed = 1234567e3;
  big.M_Ed = 1234567e6;
  big.V_Ed = 1234567e3;
  big.M_z_Ed = 1234567e6;
  big.V_y_Ed = 1234567e3;
  big.M_x_Ed = 1234567e6;
  const output_test::List_Capture forces;
  Verify_Reduced_Stress_Method(&big, forces.get(), 2, 0);
  const std::string text = forces.text();
  const size_t line = text.find("N╬\\Ed╬r = 1234567.0 kN, M╬\\y,Ed╬r = 1234567.0 kNm"_cp);
  ASSERT_NE(line, std::string::npos) << text;
  const size_t end = text.find('\n', line);
  EXPECT_EQ(end - line, 98u + 4u);
  EXPECT_EQ(text.substr(end - 4, 4), " ...");
}

// A box under biaxial loading with its forces on the unstiffened section:
// the axial force acts in the unstiffened centroid, so both moments are
// carried over to the stiffened one (M_y + N dz_s, M_z + N dy_s); once the
// option was dropped without a word under biaxial loading.  B1 (h 1000,
// b 800, t_w 10, t_f 20: A = 2 960 10 + 2 800 20 = 51 200 mm²) with a flat
// 100 × 10 (1000 mm²) on its top flange, its centre line 200 mm from the
// inner face of one web and 390 - 200 = 190 mm off the middle, standing
// 100 mm into the cell (its centroid at z = 20 + 50 = 70 mm), N 1000 kN:
// z_s = (51 200 500 + 1000 70)/52 200 = 491.76, dz_s = 8.238 mm, M_y =
// 8.24 kNm; |dy_s| = 1000 190/52 200 = 3.640 mm, |M_z| = 3.64 kNm.  The
// same flat 200 mm from the other web is the box mirrored: its corner
// stresses are those of the first, left and right exchanged.
TEST(ReducedStressMethod, BiaxialBoxCarriesTheForcesOnTheUnstiffenedSectionAboutBothAxes) {
  const Annex_Scope annex(0);
  struct Corners {
    double ol, or_, ul, ur;
  } corners[2] = {};
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side == 0 ? "200 mm from the first web" : "200 mm from the other web");
    Buckling_Panel_Model model = Box_Model();
    model.N_Ed = 1000e3;
    model.forces_on_gross_section = 1;
    Buckling_Stiffener_Group& top = model.groups[BUCKLING_TOP_FLANGE];
    top.count = 1;
    top.stiffener = Flat_Stiffener(100.0, 10.0);
    top.stiffener.material.grade = 2;
    top.positions[0] = side == 0 ? 200.0 : 780.0 - 200.0;
    top.sub_panel_numbers[0] = 1;
    top.sub_panel_numbers[1] = 2;
    const output_test::List_Capture list;
    Verify_Reduced_Stress_Method(&model, list.get(), 1, 0);
    const std::string text = list.text();
    EXPECT_TRUE(Contains(text, "M╬\\y,Ed╬r = 8.24 kNm (úz╬\\s╬r = 8.2 mm),  M╬\\z,Ed╬r = "_cp)) << text;
    EXPECT_TRUE(Contains(text, "3.64 kNm (úy╬\\s╬r = "_cp)) << text;
    EXPECT_TRUE(Contains(text, "3.6 mm)\n")) << text;
    EXPECT_FALSE(Contains(text, "schiefe Biegung")) << text;
    const std::size_t at = text.find("╠╬\\ol╬r = "_cp);
    ASSERT_NE(at, std::string::npos) << text;
    Corners& c = corners[side];
    ASSERT_EQ(std::sscanf(text.c_str() + at,
                          "╠╬\\ol╬r = %lf N/mm², ╠╬\\or╬r = %lf N/mm², ╠╬\\ul╬r = %lf N/mm², ╠╬\\ur╬r = %lf"_cp,
                          &c.ol, &c.or_, &c.ul, &c.ur),
              4)
        << text.substr(at, 120);
  }
  EXPECT_DOUBLE_EQ(corners[0].ol, corners[1].or_);
  EXPECT_DOUBLE_EQ(corners[0].or_, corners[1].ol);
  EXPECT_DOUBLE_EQ(corners[0].ul, corners[1].ur);
  EXPECT_DOUBLE_EQ(corners[0].ur, corners[1].ul);
  EXPECT_NE(corners[0].ol, corners[0].or_);
}

// A panel's shear stress is its force over the plates that carry it: V_z
// over the webs h_w t_w (h_w = h - t_fo - t_fu; two webs for the hollow
// rectangle and the box), V_y over both flanges b_fo t_fo + b_fu t_fu, rolled
// or welded; a channel's two flanges are alike.  Once the web took V_z on
// A_vz of EN 1993-1-1 6.2.6(3): a rolled girder's with flange strips and
// root radii (IPE 500: 5987 mm² against 468 10.2 = 4773.6 mm²), a welded
// channel's with two webs.
TEST(ReducedStressMethod, ThePanelsCarryTheirShearOnTheirOwnPlates) {
  struct Row {
    const char* source;
    int kind, rolled;
    double h, t_w, b_f, t_f, r;
    double webs, flanges;  // closed forms, mm²
  } rows[] = {
      {"IPE 500 rolled", PROFILE_I, 1, 500, 10.2, 200, 16, 21, 468 * 10.2, 2 * 200 * 16},
      {"IPE 500 welded", PROFILE_I, 0, 500, 10.2, 200, 16, 0, 468 * 10.2, 2 * 200 * 16},
      {"H welded", PROFILE_H, 0, 1032, 6, 280, 16, 0, 1000 * 6, 2 * 280 * 16},
      {"channel welded: one web", PROFILE_CHANNEL, 0, 500, 10.2, 100, 16, 0, 468 * 10.2, 2 * 100 * 16},
      {"hollow rectangle: two webs", PROFILE_RHS, 1, 300, 10, 200, 10, 15, 2 * 280 * 10, 2 * 200 * 10},
      {"box: two webs", PROFILE_BOX, 0, 1000, 8, 500, 20, 0, 2 * 960 * 8, 2 * 500 * 20},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section g;
    Init_Cross_Section(&g);
    g.kind = row.kind;
    g.rolled = row.rolled;
    g.h = row.h;
    g.t_w = row.t_w;
    g.b_fo = g.b_fu = row.b_f;
    g.t_fo = g.t_fu = row.t_f;
    g.r = row.r;
    g.through_welded_top = g.through_welded_bottom = 1;
    Check_Cross_Section(&g, nullptr, 0, "");  // as the method takes it: a channel's t_fu is 0
    EXPECT_DOUBLE_EQ(Web_Panel_Shear_Area(g), row.webs);
    EXPECT_DOUBLE_EQ(Flange_Panel_Shear_Area(g), row.flanges);
  }
  // A T girder's web runs to its free edge: h_w = h - t_fo.
  Cross_Section tee;
  Init_Cross_Section(&tee);
  tee.kind = PROFILE_T;
  tee.h = 520;
  tee.t_w = 10;
  tee.b_fo = 300;
  tee.t_fo = 20;
  Check_Cross_Section(&tee, nullptr, 0, "");
  EXPECT_DOUBLE_EQ(Web_Panel_Shear_Area(tee), 500 * 10);
}
