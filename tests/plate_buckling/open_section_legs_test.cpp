// The legs of a channel and a Z section by the reduced stress method (EN
// 1993-1-5 10 with 4.4): every compressed leg is verified as an outstand
// (k_sigma 0.43) in either sign of the moment, and the bottom leg stands
// t_fo thick at the bottom (the section check gives these kinds their legs
// once, b_fu = t_fu = 0), so that the web's bottom edge is not put at the
// outer fibre and a girder and its mirror (the moment's other sign) give
// one U.  Hand calculations, S235 (f_y 235), E 210 000, nu 0.3, gamma_M1
// 1.1, a 2500, welded without fillets; sigma_E = pi² E/(12 (1 - nu²))
// (t/b)².
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_check.h"
#include "output/list_capture.h"
#include "platform/cp850_text.h"
#include "plate_buckling/effective_area_method.h"
#include "plate_buckling/reduced_stress_method.h"

using namespace buckling_test;

namespace {

constexpr double F_Y = 235.0;
constexpr double GAMMA_M1 = 1.1;
// Half a unit of the third printed decimal of U.
constexpr double U_TOLERANCE = 0.0005;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// sigma_E/(t/b)² = pi² E/(12 (1 - nu²)), N/mm².
double Sigma_E_Factor() { return std::numbers::pi * std::numbers::pi * 210000.0 / (12.0 * (1.0 - 0.3 * 0.3)); }

// A welded channel (kind 6), Z (kind 14) or I (kind 4) with a web h_w ×
// t_w and legs (flanges) b_leg × t_leg standing out c = b_leg - t_w from
// the web (the I: both flanges b_leg wide; the Z: overall width 2 b_leg -
// t_w, each leg b_leg with the web), S235, checked.
Cross_Section Girder(int kind, double h_w, double t_w, double b_leg, double t_leg) {
  Cross_Section g;
  Init_Cross_Section(&g);
  g.kind = kind;
  g.h = h_w + 2.0 * t_leg;
  g.t_w = t_w;
  g.b_fo = kind == PROFILE_Z ? 2.0 * b_leg - t_w : b_leg;
  g.t_fo = t_leg;
  if (kind == PROFILE_I) {
    g.b_fu = b_leg;
    g.t_fu = t_leg;
    g.through_welded_top = g.through_welded_bottom = 1;
  }
  g.material.grade = 0;
  EXPECT_EQ(Check_Cross_Section(&g, nullptr, 0, ""), 0);
  return g;
}

Buckling_Panel_Model Model(const Cross_Section& girder, double M_kNm) {
  Buckling_Panel_Model model;
  Init_Buckling_Panel_Model(&model);
  model.girder = girder;
  model.a = 2500.0;
  model.bearing_stiffener = 1;
  model.gamma_M0 = 1.0;
  model.gamma_M1 = GAMMA_M1;
  model.M_Ed = -M_kNm * 1e6;  // M_y sagging (positive) compresses the top
  return model;
}

// I_y of the girder by hand: web t_w h_w³/12, two legs b t³/12 + b t e²
// with e = (h_w + t)/2 (the two legs alike, whatever their side).
double Hand_I_y(double h_w, double t_w, double b_leg, double t_leg) {
  const double e = (h_w + t_leg) / 2.0;
  return t_w * h_w * h_w * h_w / 12.0 + 2.0 * (b_leg * t_leg * t_leg * t_leg / 12.0 + b_leg * t_leg * e * e);
}

}  // namespace

// Legs 300 × 8, web 1000 × 6 (h 1016): I_y = 6·1000³/12 + 2 (300·8³/12 +
// 300·8·504²) = 1 719 302 400 mm⁴; M_y 450 kNm gives at the compressed
// leg's mid-plane sigma = 450e6·504/I_y = 131.9 N/mm²; the leg stands out c
// = 300 - 6 = 294 mm: sigma_cr = 0.43 sigma_E (8/294)² = 60.4, lambda_p =
// (f_y/sigma_cr)^1/2 = 1.972, rho = (lambda_p - 0.188)/lambda_p² = 0.459
// (4.3), and (10.5) with sigma alone gives U = sigma gamma_M1/(rho f_y) =
// 1.346, in either sign (the other leg compressed), for the channel and
// the Z alike.  The web alone gave 0.802 / 0.829 before.
TEST(OpenSectionLegs, CompressedLegIsAnOutstandInEitherSign) {
  const Annex_Scope annex(0);
  const double I_y = Hand_I_y(1000.0, 6.0, 300.0, 8.0);
  EXPECT_NEAR(I_y, 1719302400.0, 1.0);
  const double sigma = 450e6 * 504.0 / I_y;
  EXPECT_NEAR(sigma, 131.9, 0.05);
  const double sigma_cr = 0.43 * Sigma_E_Factor() * (8.0 / 294.0) * (8.0 / 294.0);
  const double lambda_p = std::sqrt(F_Y / sigma_cr);
  EXPECT_NEAR(lambda_p, 1.972, 0.0005);
  const double rho = (lambda_p - 0.188) / (lambda_p * lambda_p);
  EXPECT_NEAR(rho, 0.459, 0.0005);
  const double U_hand = sigma * GAMMA_M1 / (rho * F_Y);
  EXPECT_NEAR(U_hand, 1.346, 0.0005);
  struct Row {
    const char* source;
    int kind;
    double M_kNm;
    const char* leg;  // the compressed leg's heading
  } rows[] = {
      {"channel, sagging: top leg", PROFILE_CHANNEL, 450.0, "Flansch oben:\n"},
      {"channel, hogging: bottom leg", PROFILE_CHANNEL, -450.0, "Flansch unten:\n"},
      {"Z, sagging: top leg", PROFILE_Z, 450.0, "Flansch oben:\n"},
      {"Z, hogging: bottom leg", PROFILE_Z, -450.0, "Flansch unten:\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Buckling_Panel_Model model = Model(Girder(row.kind, 1000.0, 6.0, 300.0, 8.0), row.M_kNm);
    EXPECT_NEAR(model.girder.I_y, I_y, 1e-6 * I_y);
    const output_test::List_Capture list;
    EXPECT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 2, 0), 0);
    EXPECT_NEAR(model.U, U_hand, U_TOLERANCE);
    const std::string text = list.text();
    EXPECT_TRUE(Contains(text, row.leg)) << text;
    // The compressed leg is classed in either sign (class 4: c/t = 36.75).
    EXPECT_TRUE(Contains(text, "Nachweis für Plattenbeulen erforderlich"_cp)) << text;
    // Flange-induced buckling takes the web between the legs, h_w = 1000
    // mm (h_w/t_w = 166.67, A_w = 60.00 cm²), not h = 1016 mm, and the
    // compressed leg 300 × 8 (A_fc = 24.00 cm²; a Z's b_fo 594 is its
    // overall width, each leg (594 + 6)/2 = 300 wide).
    EXPECT_TRUE(Contains(text, "h╬\\w╬r/t╬\\w╬r = 166.67"_cp)) << text;
    EXPECT_TRUE(Contains(text, "A╬\\w╬r = 60.00 cm²,  A╬\\fc╬r = 24.00 cm²"_cp)) << text;
  }
}

// Legs 146 × 16, web 1000 × 6 (h 1032): the legs are stocky (c = 140, c/t
// 8.75: sigma_cr = 0.43 sigma_E (16/140)² = 1066, rho = 1) and the web
// governs with its edges 500 mm from the centroid: I_y = 6·1000³/12 + 2
// (146·16³/12 + 146·16·508²) = 1 705 774 677 mm⁴, M_y 150 kNm gives sigma =
// ±43.97 N/mm² (psi -1, k_sigma 23.9), sigma_cr = 23.9 sigma_E (6/1000)² =
// 163.3, lambda_p = 1.1996, rho = (lambda_p - 0.055 (3 + psi))/lambda_p² =
// 0.7572, U = sigma gamma_M1/(rho f_y) = 0.272 in either sign, as the
// welded I with the same flanges (the channel gave 0.267 / 0.285 with its
// web's bottom edge at the outer fibre).  The moment walks from sagging to
// hogging through 0.
TEST(OpenSectionLegs, ChannelAndZWebAsTheWeldedIInEitherSign) {
  const Annex_Scope annex(0);
  const double I_y = Hand_I_y(1000.0, 6.0, 146.0, 16.0);
  EXPECT_NEAR(I_y, 1705774677.0, 1.0);
  const double sigma_cr = 23.9 * Sigma_E_Factor() * (6.0 / 1000.0) * (6.0 / 1000.0);
  const double lambda_p = std::sqrt(F_Y / sigma_cr);
  const double rho = (lambda_p - 0.055 * 2.0) / (lambda_p * lambda_p);
  EXPECT_NEAR(rho, 0.7572, 0.0001);
  for (int kind : {PROFILE_CHANNEL, PROFILE_Z, PROFILE_I}) {
    for (double M_kNm : {150.0, 75.0, 0.0, -75.0, -150.0}) {
      SCOPED_TRACE(std::to_string(kind) + ", M_y " + std::to_string(M_kNm) + " kNm");
      const double sigma = std::fabs(M_kNm) * 1e6 * 500.0 / I_y;
      const double U_hand = sigma * GAMMA_M1 / (rho * F_Y);
      Buckling_Panel_Model model = Model(Girder(kind, 1000.0, 6.0, 146.0, 16.0), M_kNm);
      EXPECT_EQ(Verify_Reduced_Stress_Method(&model, nullptr, 0, 0), 0);
      EXPECT_NEAR(model.U, U_hand, U_TOLERANCE);
      if (M_kNm == 150.0) {
        EXPECT_NEAR(U_hand, 0.272, 0.0005);
      }
    }
  }
}

// A load on the bottom leg of a channel is introduced over s_s + 2 t_f
// (6.3), the leg being t_fo thick: s_s 50 + 2·8 = 66 mm, sigma_z = 50 kN/
// (66·6) = 126.3 N/mm² (the leg missing, it was s_s alone: 166.7).
TEST(OpenSectionLegs, LoadOnTheBottomLegSpreadsThroughIt) {
  const Annex_Scope annex(0);
  Buckling_Panel_Model model = Model(Girder(PROFILE_CHANNEL, 1000.0, 6.0, 300.0, 8.0), 0.0);
  model.F_z_Ed = 50e3;
  model.s_s = 50.0;
  model.load_on_bottom_flange = 1;
  const output_test::List_Capture list;
  EXPECT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 2, 0), 0);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "= s╬\\s╬r + 2"_cp)) << text;
  EXPECT_TRUE(Contains(text, "= 66.0 mm"_cp)) << text;
  EXPECT_TRUE(Contains(text, "σ╬\\z╬r = 126.3 N/mm²"_cp)) << text;
}

// The effective area method does not take these kinds, and says so.
TEST(OpenSectionLegs, EffectiveAreaMethodRefusesThemByName) {
  const Annex_Scope annex(0);
  for (int kind : {PROFILE_CHANNEL, PROFILE_Z}) {
    SCOPED_TRACE(kind);
    Buckling_Panel_Model model = Model(Girder(kind, 1000.0, 6.0, 300.0, 8.0), 450.0);
    const output_test::List_Capture list;
    EXPECT_EQ(Verify_Effective_Area_Method(&model, list.get(), 1, 0, 0.0, 0), 1);
    EXPECT_TRUE(Contains(list.text(), "ist für diesen Profiltyp nicht zugelassen"_cp)) << list.text();
  }
}

// A rolled channel and a rolled Z (h 300, legs 100 × 16, web 10, root
// radius 16) and their mirrors: the web's bottom edge stands t_fo and the
// root above the outer fibre as its top edge stands below it, so the
// moment of either sign, with N in compression or tension, gives one U.
TEST(OpenSectionLegs, RolledChannelAndZGiveOneUInEitherSign) {
  const Annex_Scope annex(0);
  for (int kind : {PROFILE_U, PROFILE_Z}) {
    Cross_Section g;
    Init_Cross_Section(&g);
    g.kind = kind;
    g.h = 300.0;
    g.t_w = 10.0;
    g.b_fo = kind == PROFILE_Z ? 190.0 : 100.0;
    g.t_fo = 16.0;
    g.rolled = 1;
    g.r = 16.0;
    g.material.grade = 0;
    ASSERT_EQ(Check_Cross_Section(&g, nullptr, 0, ""), 0);
    for (double N_kN : {-200.0, 0.0, 200.0}) {
      for (double M_kNm : {60.0, 120.0}) {
        SCOPED_TRACE(std::to_string(kind) + ", N " + std::to_string(N_kN) + " kN, M_y ±" + std::to_string(M_kNm) +
                     " kNm");
        Buckling_Panel_Model sagging = Model(g, M_kNm);
        Buckling_Panel_Model hogging = Model(g, -M_kNm);
        sagging.V_Ed = hogging.V_Ed = 100e3;
        sagging.N_Ed = hogging.N_Ed = N_kN * 1e3;
        EXPECT_EQ(Verify_Reduced_Stress_Method(&sagging, nullptr, 0, 0), 0);
        EXPECT_EQ(Verify_Reduced_Stress_Method(&hogging, nullptr, 0, 0), 0);
        EXPECT_GT(sagging.U, 0.0);
        EXPECT_NEAR(sagging.U, hogging.U, 1e-9);
      }
    }
  }
}
