// Reduced stress verification of one plate panel, checked against hand
// calculations to EN 1993-1-5 section 10.
//
// The hand panel: b 1500, t 10, a 3000, S355 (f_y 355, E 210000, nu 0.3),
// gamma_M1 1.1, eta 1.2, internal, in the span (k_F = 6 + 2 (b/a)² = 6.5):
//   sigma_E = pi² E t²/(12 (1 - nu²) b²) = 8.4356 N/mm² (A.1(2));
//   a transverse stress sigma_z over l_eff 100 mm: alpha_cr,z = F_cr/F_Ed
//   (10(6)) with F_cr = 0.9 k_F E t³/b = 0.9 6.5 210000 1000/1500 = 819.0
//   kN (6.5) and F_Ed = sigma_z l_eff t;
//   sigma_cr,p = 23.88 sigma_E = 201.44 (Table 4.1, psi = -1), 4 sigma_E =
//   33.742 (psi = 1); tau_cr = (5.34 + 4/2²) sigma_E = 53.48 (A.3);
//   f_y/gamma_M1 = 322.73;
//   alpha_ult,k = f_y/sigma_v (10.3), alpha_cr by (10.6), lambda_p =
//   (alpha_ult,k/alpha_cr)^(1/2) (10.2), rho_x by 4.4(2), rho_z by Annex B
//   (alpha_p 0.34, lambda_p0 0.8), chi_w by Table 5.1, U by (10.5).
#include "plate_buckling/reduced_stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex_scope.h"
#include "reduced_stress_tool_stand_in.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "plate_buckling/shear_buckling.h"
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

// The hand values are rounded to four digits (U to three): half a unit of
// the last of them plus the rounding of the intermediate values.
constexpr double HAND_U = 0.0006;

struct Hand_Panel {
  double f_y = 355.0;
  Plate_Record plate = Steel_Plate(10.0, 1500.0, 3000.0, f_y);
  Reduced_Stress_Panel panel;
  Hand_Panel(double sigma_2, double sigma_1, double tau, double sigma_z = 0.0, double yield_strength = 355.0)
      : f_y(yield_strength) {
    panel.plate = &plate;
    panel.internal = 1;
    panel.sigma_2 = sigma_2;
    panel.sigma_1 = sigma_1;
    panel.tau = tau;
    panel.sigma_z = sigma_z;
    panel.l_eff = 100.0;
    panel.gamma_M0 = 1.0;
    panel.gamma_M1 = 1.1;
    panel.bearing_stiffener = END_POST_RIGID;
    panel.location = BUCKLING_IN_SPAN;
    panel.load_side = 0;
  }
  // Refills the plate (the verification changes its width and length).
  double Verify(std::FILE* list = nullptr, int depth = 0) {
    plate = Steel_Plate(10.0, 1500.0, 3000.0, f_y);
    return Verify_Reduced_Stresses(&panel, list, depth);
  }
};

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(ReducedStresses, HandPanelTable) {
  const Annex_Scope annex(0, 1.2);
  struct Row {
    const char* source;
    double sigma_2, sigma_1, tau, sigma_z, U;
    const char* printed[11];
  } rows[] = {
      // sigma_v = (150² + 3 60²)^(1/2) = 182.48, alpha_ult,k 1.9454; alpha_cr,x
      // 201.44/150 = 1.3429, alpha_cr,tau 53.48/60 = 0.8914, alpha_cr =
      // 1/(2/(2 1.3429²) + 1/0.8914²)^(1/2) = 0.7427; lambda_p 1.6185; rho_x =
      // (1.6185 - 0.11)/1.6185² = 0.5759; chi_w = 1.37/(0.7 + 1.6185) =
      // 0.5909; sigma_Rd 185.85, tau_Rd 110.10; U = (0.6514 + 0.2970)^(1/2).
      {"R1 bending and shear", 150, -150, 60, 0, 0.974,
       {"1.945", "0.743", "0.576", "0.591", "110.1", "0.974", nullptr}},
      // alpha_cr = alpha_cr,x = 33.742/150 = 0.2249, lambda_p = (2.3667/0.2249)^(1/2)
      // = 3.2436, rho_x = (3.2436 - 0.22)/3.2436² = 0.2874, U = 150/92.75.
      {"R2 uniform compression", 150, 150, 0, 0, 1.617, {"0.225", "0.287", "1.617", nullptr}},
      // alpha_ult,k = 355/(3^(1/2) 60) = 3.4160, alpha_cr = 0.8914, lambda_p 1.9576,
      // chi_w = 1.37/2.6576 = 0.5155, tau_Rd 96.05, U = 60/96.05.
      {"R3 shear alone", 0, 0, 60, 0, 0.625, {"3.416", "0.891", "1.958", "0.625", nullptr}},
      // sigma_vo² = 150² + 50² - 150 50 + 3 60² = 28300 (168.23) at the loaded
      // edge, sigma_vu² = 150² + 3 60² = 33300 (182.48) at the tension edge:
      // the u edge is the most critical point (10(3)), alpha_ult,k = 355/
      // 182.48 = 1.9454; alpha_cr,z = F_cr/F_Ed = 819.0/(50 100 10 10⁻³) =
      // 16.380; S = 0.5/16.380 = 0.03053, alpha_cr = 1/(0.03053 + (0.00093 +
      // 0.55452 + 1.25861)^(1/2)) = 0.7260; lambda_p 1.6370; rho_x = (1.6370 -
      // 0.11)/1.6370² = 0.5698; phi_p = (1 + 0.34 0.8370 + 1.6370)/2 =
      // 1.4608, rho_z = 1/(1.4608 + (1.4608² - 1.6370)^(1/2)) = 0.4617 (the
      // turned plate, 1500 long, has sigma_cr,c = sigma_E = 8.44 against
      // sigma_cr,p = alpha_cr sigma_z = 36.30: xi > 1, no column-like
      // reduction); chi_w = 1.37/2.3370 = 0.5862, tau_Rd = 109.23.  (10.5)
      // at each edge with its own stresses: the o edge, sigma_x 150 and
      // sigma_z 50 both compressive, V = 0.5698 0.4617 = 0.263: Sigma =
      // (150/183.90)² + (50/149.02)² - 0.263 0.8157 0.3355 + (60/109.23)² =
      // 0.6653 + 0.1126 - 0.0720 + 0.3017 = 1.0076, U 1.004; the u edge in
      // tension (rho_x = 1, no sigma_z): ((150/322.73)² + 0.3017)^(1/2) =
      // 0.720.  (Once alpha_ult,k was taken at the loaded edge, 2.110, and
      // U was 1.043.)
      {"R4 with a transverse stress at y = 0", 150, -150, 60, 50, 1.004,
       {"182.5", "1.945", "16.380", "0.726", "1.637", "0.570", "0.462", "0.586", "0.263", "1.004", nullptr}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Hand_Panel hand(row.sigma_2, row.sigma_1, row.tau, row.sigma_z);
    EXPECT_NEAR(hand.Verify(), row.U, HAND_U);
    output_test::List_Capture list;
    Hand_Panel printed(row.sigma_2, row.sigma_1, row.tau, row.sigma_z);
    EXPECT_NEAR(printed.Verify(list.get(), 2), row.U, HAND_U);
    const std::string text = list.text();
    for (const char* const* p = row.printed; *p; ++p) EXPECT_TRUE(Has(text, *p)) << *p << "\n" << text;
  }
}

TEST(ReducedStresses, ListFormsOfTheInteraction) {
  const Annex_Scope annex(0, 1.2);
  {
    SCOPED_TRACE("R2: only the longitudinal stress: the single quotient");
    output_test::List_Capture list;
    Hand_Panel hand(150, 150, 0);
    hand.Verify(list.get(), 2);
    EXPECT_TRUE(Has(list.text(), "╠╬\\Ed╬r/╠╬\\Rd╬r = 1.617  >  1  "_cp)) << list.text();
    EXPECT_FALSE(Has(list.text(), "(╠╬\\Ed╬r/╠╬\\Rd╬r)²"_cp));
  }
  {
    // Below the formula the values of the point it is formed at, V among
    // them, so that it can be formed again from them (the hand values of
    // R4 above).
    SCOPED_TRACE("R4: the V term and the point's values");
    output_test::List_Capture list;
    Hand_Panel hand(150, -150, 60, 50);
    hand.Verify(list.get(), 1);
    EXPECT_TRUE(Has(list.text(), " - V"));
    EXPECT_TRUE(Has(list.text(),
                    "  mit σ╬\\Ed╬r = 150.0 N/mm²,  σ╬\\z,Ed╬r = 50.0 N/mm²,  τ╬\\Ed╬r = 60.0 N/mm²,  ρ = 0.570,  "
                    "ρ╬\\z╬r = 0.462,  χ╬\\w╬r = 0.586,  V = ρ╬/.╬rρ╬\\z╬r = 0.263\n"_cp))
        << list.text();
  }
}

// EN 1993-1-5 Annex B with alpha_p 0.34 and lambda_p0 0.8; alpha_cr given so
// that lambda_p takes the value of the row (alpha_ult,k = 355/100 with
// sigma_z 100 at its loaded edge and nothing else).
TEST(ReducedStresses, TransverseReductionAnnexB) {
  const Annex_Scope annex(0, 1.2);
  struct Row {
    const char* source;
    double lambda_p;
    const char* printed;
  } rows[] = {
      // phi_p = (1 + 0.34 (0.5 - 0.8) + 0.5)/2 = 0.699; 0.699² - 0.5 < 0.001: no
      // root, r = 1/0.699 = 1.431 > 1.
      {"lambda_p 0.5", 0.5, "╦╬\\z╬r = 1/(┌╬\\p╬r + (┌╬\\p╬r²-┼╬\\p╬r)╬/1/2╬r) = 1.431 > 1  ê  ╦╬\\z╬r = 1"_cp},
      // phi_p = (1 + 0.34 0.4 + 1.2)/2 = 1.168, r = 1/(1.168 + (1.168² - 1.2)^(1/2)) = 0.636.
      {"lambda_p 1.2", 1.2, "╦╬\\z╬r = 1/(┌╬\\p╬r + (┌╬\\p╬r²-┼╬\\p╬r)╬/1/2╬r) = 0.636\n"_cp},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    output_test::List_Capture list;
    Hand_Panel hand(0, 0, 0, 100);
    hand.panel.source = COEFFICIENTS_GIVEN;
    hand.panel.alpha_cr = 3.55 / (row.lambda_p * row.lambda_p);
    EXPECT_GT(hand.Verify(list.get(), 1), 0.0);
    EXPECT_TRUE(Has(list.text(), row.printed)) << list.text();
  }
}

// Only longitudinal compression 200 on the hand panel; alpha_cr given.
TEST(ReducedStresses, LimitStressAndRoundingOfU) {
  const Annex_Scope annex(0, 1.2);
  {
    // rho_x = 0.8 at lambda_p = (1 + (1 - 0.704)^(1/2))/1.6 = 0.96504 (internal,
    // psi 1: (lambda - 0.22)/lambda² = 0.8), alpha_cr = (355/200)/0.96504² =
    // 1.90595; sigma_Rd = 0.8 355/1.1 = 258.2, U = 200/258.18 = 0.775.
    SCOPED_TRACE("rho_x 0.8 at sigma 200");
    output_test::List_Capture list;
    Hand_Panel hand(200, 200, 0);
    hand.panel.source = COEFFICIENTS_GIVEN;
    hand.panel.alpha_cr = 1.9059462;
    EXPECT_NEAR(hand.Verify(list.get(), 1), 200.0 / 258.1818, 1e-4);
    EXPECT_TRUE(Has(list.text(), "╠╬\\Rd╬r = ╦╬/.╬rf╬\\y╬r/└╬\\M1╬r = 258.2 N/mm²"_cp)) << list.text();
    EXPECT_TRUE(Has(list.text(), "╠╬\\Ed╬r/╠╬\\Rd╬r = 0.775"_cp));
  }
  {
    // rho_x = 1 (lambda_p = (1.0992/100)^(1/2) = 0.105), sigma_Rd = 322.7273;
    // sigma = 1.00075 sigma_Rd gives Sigma = 1.0015 and U = 1.00075: below
    // 1.001, reported as 1 and passing.
    SCOPED_TRACE("Sigma 1.0015");
    output_test::List_Capture list;
    Hand_Panel hand(322.969318, 322.969318, 0);
    hand.panel.source = COEFFICIENTS_GIVEN;
    hand.panel.alpha_cr = 100.0;
    Verdict_Failure_Flag = 0;
    EXPECT_EQ(hand.Verify(list.get(), 1), 1.0);
    EXPECT_TRUE(Has(list.text(), " = 1.000  ")) << list.text();
    EXPECT_TRUE(Has(list.text(), Get_Ok_Marker()));
    EXPECT_EQ(Verdict_Failure_Flag, 0);
  }
}

TEST(ReducedStresses, EquivalentStressOfTheLoadedEdge) {
  const Annex_Scope annex(0, 1.2);
  struct Row {
    const char* source;
    double sigma_2, sigma_1, sigma_z;
    const char* printed;
  } rows[] = {
      // sigma_vo² = 100² + 50² - 100 50 = 7500 (86.6), sigma_vu² = 60² (60.0):
      // the o edge is the more compressed one.
      {"100/60 with sigma_z 50 on top", 100, 60, 50, "╠╬\\vo╬r = 86.6 N/mm²,"_cp},
      // equal edges: the larger of 86.6 and 100, the most critical point
      // (10(3)) is the unloaded edge.  (Once the smaller, 86.6.)
      {"equal edges 100", 100, 100, 50, "╠╬\\vu╬r = 100.0 N/mm²,"_cp},
      // no longitudinal stress: the loaded edge, sigma_vo = sigma_z = 50.
      {"transverse stress alone", 0, 0, 50, "╠╬\\vo╬r = 50.0 N/mm²,"_cp},
      // The loaded edge in slight tension, the other edge the more
      // compressed: sigma_vo² = 5² + 50² + 5 · 50 = 2775 (52.7) against
      // sigma_vu = 5: the loaded edge is the most critical point (10(3)).
      // Once the more compressed edge governed and sigma_z was left out of
      // alpha_ult,k (sigma_v = 5.0).
      {"the loaded edge in tension", -5, 5, 50, "╠╬\\vo╬r = 52.7 N/mm²,"_cp},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    output_test::List_Capture list;
    Hand_Panel hand(row.sigma_2, row.sigma_1, 0, row.sigma_z);
    EXPECT_GT(hand.Verify(list.get(), 2), 0.0);
    EXPECT_TRUE(Has(list.text(), row.printed)) << list.text();
  }
}

// Only stresses below 0.001 N/mm² end the verification with the
// not-required line and U = 0; a tensile stress of -5 N/mm² once did too
// (see TensionAloneIsVerifiedAgainstYield).
TEST(ReducedStresses, NothingActs) {
  struct Row {
    const char* source;
    double sigma;
  } rows[] = {{"zero", 0.0}, {"-0.0005", -0.0005}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    output_test::List_Capture list;
    Hand_Panel hand(row.sigma, row.sigma, 0);
    EXPECT_EQ(hand.Verify(list.get(), 1), 0.0);
    EXPECT_TRUE(Has(list.text(), "Beulspannungen   ê  Nachweis nicht erforderlich"_cp)) << list.text();
  }
}

// A panel in tension only does not buckle, but EN 1993-1-5 10(5) applies to
// every stress state: with rho_x = 1, (10.5) is the yield criterion U =
// |sigma_x,Ed|/(f_y/gamma_M1) with the larger tensile edge stress; f_y/
// gamma_M1 = 355/1.1 = 322.727 N/mm².  Once such a panel ended with U = 0
// and "Nachweis nicht erforderlich", whatever its tension.
TEST(ReducedStresses, TensionAloneIsVerifiedAgainstYield) {
  struct Row {
    const char* source;
    double sigma_2, sigma_1, U;
    const char* printed;
  } rows[] = {
      {"-5 uniform: 5/322.727 = 0.01549", -5, -5, 0.01549, "= -5.0 N/mm² ¾ 0  ê  kein Beulen, ╦ = 1\n"_cp},
      {"-40/-100: the larger tension, 100/322.727 = 0.30986", -40, -100, 0.30986,
       "|╠╬\\Ed╬r|/╠╬\\Rd╬r = 0.310  <  1  "_cp},
      {"-400: 400/322.727 = 1.23944, beyond yield", -400, -400, 1.23944, "|╠╬\\Ed╬r|/╠╬\\Rd╬r = 1.239  >  1  "_cp},
      // 323/322.727 = 1.00085: above 1 by less than 0.001 counts as 1, as
      // in (10.5).
      {"-323: 1.00085 counts as 1", -323, -323, 1.0, "= 1.000  "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (int depth = 0; depth <= 2; ++depth) {
      SCOPED_TRACE(depth);
      output_test::List_Capture list;
      Hand_Panel hand(row.sigma_2, row.sigma_1, 0);
      Verdict_Failure_Flag = 0;
      EXPECT_NEAR(hand.Verify(list.get(), depth), row.U, HAND_U);
      const std::string text = list.text();
      EXPECT_TRUE(Has(text, row.printed)) << text;
      EXPECT_FALSE(Has(text, "nicht erforderlich")) << text;
      EXPECT_EQ(Has(text, "Nachweis: "), depth >= 1) << text;
      EXPECT_EQ(Has(text, "Grenzspannung ╠╬\\Rd╬r = f╬\\y╬r/└╬\\M1╬r = 322.7 N/mm²"_cp), depth >= 1) << text;
      EXPECT_EQ(Has(text, ",  f╬\\y╬r = 355.0 N/mm²"_cp), depth >= 2) << text;
      EXPECT_EQ(Verdict_Failure_Flag, row.U > 1.0 ? 1 : 0);
    }
  }
  {
    SCOPED_TRACE("no gamma_M1: no resistance, the panel fails");
    output_test::List_Capture list;
    Hand_Panel hand(-100, -100, 0);
    hand.panel.gamma_M1 = 0.0;
    EXPECT_LT(hand.Verify(list.get(), 1), -0.001);
    EXPECT_TRUE(Has(list.text(), "Fehler bei der Berechnung")) << list.text();
  }
}

// Tension together with shear or a transverse stress.  Tension does not
// buckle: alpha_cr stays that of the shear or transverse stress alone.  But
// the tensile stress keeps its yield share, in alpha_ult,k by (10.3) with
// the signed stresses and in (10.5) with rho_x = 1 and V = 1 (EN 1993-1-5
// 10(5): V = rho_x rho_z only where sigma_x,Ed and sigma_z,Ed are both
// compressive).  Once the tensile stress was set to 0 and such a panel
// passed on its shear or transverse term alone, whatever its tension.  Hand
// panel of the file head, tau_cr = 53.481; chi_w by Table 5.1 with eta 1.2
// and the rigid end post.
TEST(ReducedStresses, TensionWithShearOrTransverseStressKeepsItsYieldShare) {
  const Annex_Scope annex(0, 1.2);
  struct Row {
    const char* source;
    double f_y, sigma_2, sigma_1, tau, sigma_z, U;
    const char* printed[4];
  } rows[] = {
      // sigma_v = (400² + 3 10²)^(1/2) = 400.375, alpha_ult,k = 235/400.375 =
      // 0.58695; alpha_cr = 53.481/10 = 5.3481; lambda_w = (0.58695/5.3481)^(1/2)
      // = 0.3313 < 0.83/1.2: chi_w = 1.2, tau_Rd = 1.2 235/(3^(1/2) 1.1) =
      // 148.01; sigma_Rd = 235/1.1 = 213.64; U = ((400/213.64)² + (10/148.01)²)^(1/2)
      // = (3.50566 + 0.00456)^(1/2) = 1.8736: the tension alone exceeds f_y/
      // gamma_M1.  (The shear term alone, as once: 10/73.70 = 0.136.)
      {"S235, -400 with tau 10", 235, -400, -400, 10, 0, 1.8736,
       {"(╠╬\\x╬r²+3╬/.╬rÍ²)╬/1/2╬r = 400.4 N/mm²"_cp, "╠╬\\Rd╬r = f╬\\y╬r/└╬\\M1╬r = 213.6 N/mm²"_cp,
        "((╠╬\\Ed╬r/╠╬\\Rd╬r)² + (Í╬\\Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = 3.510╬/1/2╬r = 1.874  >  1  "_cp, nullptr}},
      // sigma_v = (100² + 3 40²)^(1/2) = 121.655, alpha_ult,k = 235/121.655 =
      // 1.93169; alpha_cr = 53.481/40 = 1.33704; lambda_w = 1.20198 >= 1.08:
      // chi_w = 1.37/(0.7 + 1.20198) = 0.72030, tau_Rd = 0.72030 235/(3^(1/2)
      // 1.1) = 88.844; U = ((100/213.636)² + (40/88.844)²)^(1/2) = (0.21911 +
      // 0.20270)^(1/2) = 0.6495.  (Once 40/73.70 = 0.543.)
      {"S235, -100 with tau 40", 235, -100, -100, 40, 0, 0.6495,
       {"Í╬\\Rd╬r = ╝╬\\w╬r╬/.╬rf╬\\y╬r/(3╬/1/2╬r╬/.╬r└╬\\M1╬r) = 88.8 N/mm²"_cp, "= 0.649  <  1  ", nullptr}},
      // The larger tension: -40/-100 is verified as -100 with tau 40, U as
      // the row above with f_y 355: alpha_ult,k = 2.91808, lambda_w =
      // (2.91808/1.33704)^(1/2) = 1.47733, chi_w = 1.37/2.17733 = 0.62921,
      // tau_Rd = 117.239; U = ((100/322.727)² + (40/117.239)²)^(1/2) =
      // (0.09601 + 0.11641)^(1/2) = 0.4609.
      {"S355, -40/-100 with tau 40", 355, -40, -100, 40, 0, 0.4609,
       {"╠╬\\1,Ed╬r = -100.0 N/mm²,  ╠╬\\2,Ed╬r = -40.0 N/mm²"_cp,
        "╠╬\\Ed╬r = -100.0 N/mm² größte Zugspannung"_cp, nullptr}},
      // sigma_z 50 at y = 0: sigma_vo² = 100² + 50² - (-100) 50 = 17500
      // (132.29) against sigma_vu = 100: the o edge governs, alpha_ult,k =
      // 355/132.288 = 2.6836; alpha_cr = alpha_cr,z = F_cr/F_Ed = 819.0/50.0
      // = 16.380 ((10.6) with psi_z 1); lambda_p = 0.40477; phi_p = (1 + 0.34
      // (0.40477 - 0.8) + 0.40477)/2 = 0.63520, phi_p² - lambda_p = -0.0013
      // below 0.001: the root is left out, 1/0.63520 = 1.574, rho_z = 1 (the
      // turned plate: xi > 1 as in R4), sigma_z,Rd = 322.727; V = 1: Sigma =
      // 0.30986² + 0.15493² + 0.30986 0.15493 = 0.16802, U = 0.4099.  (With
      // k_F sigma_E/sigma_z = 1.0966 as alpha_cr,z it was 0.5458.)
      {"S355, -100 with sigma_z 50 at y = 0", 355, -100, -100, 0, 50, 0.4099,
       {"╠╬\\vo╬r = 132.3 N/mm²,"_cp, "╠╬\\vo╬r = (╠╬\\o╬r²+╠╬\\z╬r²-╠╬\\o╬r╬/.╬r╠╬\\z╬r)"_cp,
        "² - (╠╬\\Ed╬r/╠╬\\Rd╬r)╬/.╬r(╠╬\\z,Ed╬r/╠╬\\z,Rd╬r))"_cp, nullptr}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Hand_Panel hand(row.sigma_2, row.sigma_1, row.tau, row.sigma_z, row.f_y);
    EXPECT_NEAR(hand.Verify(), row.U, HAND_U);
    output_test::List_Capture list;
    Hand_Panel printed(row.sigma_2, row.sigma_1, row.tau, row.sigma_z, row.f_y);
    Verdict_Failure_Flag = 0;
    EXPECT_NEAR(printed.Verify(list.get(), 2), row.U, HAND_U);
    EXPECT_EQ(Verdict_Failure_Flag, row.U > 1.0 ? 1 : 0);
    const std::string text = list.text();
    for (const char* const* p = row.printed; *p; ++p) EXPECT_TRUE(Has(text, *p)) << *p << "\n" << text;
    EXPECT_FALSE(Has(text, "mit V")) << text;
  }
}

// The eigenvalue tool is asked for the shear alone: tension does not
// buckle.  With its factor 5.3481 the S235 row -400/tau 10 above gives the
// same U = 1.8736.
TEST(ReducedStresses, ToolFactorOfTensionWithShearIsThatOfTheShear) {
  const Annex_Scope annex(0, 1.2);
  const Tool_Scope tool(53.48145 / 10.0);
  Hand_Panel hand(-400, -400, 10, 0, 235);
  hand.panel.source = COEFFICIENTS_BY_EIGENVALUES;
  EXPECT_NEAR(hand.Verify(), 1.8736, HAND_U);
  EXPECT_EQ(tool.requests().calls, 1);
  EXPECT_EQ(tool.requests().sigma_1, 0.0);
  EXPECT_EQ(tool.requests().sigma_2, 0.0);
}

// A panel without an end post (EN 1993-1-5 Figure 5.1 a)) takes chi_w of
// Table 5.1's column for a non-rigid end post; once chi_w was 0 there, and
// the panel failed under any shear.  R1 and R3 of the hand panel:
//   R1 lambda_w = 1.6185: rigid 1.37/2.3185 = 0.5909 (U 0.974, above);
//      non-rigid 0.83/1.6185 = 0.5128, tau_Rd 95.55, U = (0.6514 +
//      0.3943)^(1/2) = 1.023;
//   R3 lambda_w = 1.9576: rigid 1.37/2.6576 = 0.5155 (U 0.625, above);
//      non-rigid 0.83/1.9576 = 0.4240, tau_Rd = 0.4240 355/(3^(1/2) 1.1) =
//      79.00, U = 60/79.00 = 0.7595.
TEST(ReducedStresses, PanelWithoutEndPostTakesTheNonRigidColumnOfTable51) {
  const Annex_Scope annex(0, 1.2);
  struct Row {
    const char* source;
    double sigma_2, sigma_1;
    int end_post;
    double U;
    const char* chi_w;
  } rows[] = {
      {"R1, no end post", 150, -150, END_POST_NONE, 1.023, "0.83/┼╬\\w╬r = 0.513"_cp},
      {"R1, non-rigid end post", 150, -150, END_POST_NON_RIGID, 1.023, "0.83/┼╬\\w╬r = 0.513"_cp},
      {"R1, rigid end post", 150, -150, END_POST_RIGID, 0.974, "1.37/(0.7+┼╬\\w╬r) = 0.591"_cp},
      {"R3 shear alone, no end post", 0, 0, END_POST_NONE, 0.7595, "0.83/┼╬\\w╬r = 0.424"_cp},
      {"R3 shear alone, non-rigid end post", 0, 0, END_POST_NON_RIGID, 0.7595, "0.83/┼╬\\w╬r = 0.424"_cp},
      {"R3 shear alone, rigid end post", 0, 0, END_POST_RIGID, 0.625, "1.37/(0.7+┼╬\\w╬r) = 0.515"_cp},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    output_test::List_Capture list;
    Hand_Panel hand(row.sigma_2, row.sigma_1, 60);
    hand.panel.bearing_stiffener = row.end_post;
    Verdict_Failure_Flag = 0;
    EXPECT_NEAR(hand.Verify(list.get(), 2), row.U, HAND_U);
    const std::string text = list.text();
    EXPECT_TRUE(Has(text, row.chi_w)) << text;
    EXPECT_FALSE(Has(text, "keine relevanten Spannungen")) << text;
    EXPECT_EQ(Verdict_Failure_Flag, row.U > 1.0 ? 1 : 0) << text;
  }
}

// A compression far below the critical one is computed, never an error:
// every factor of (10.6) enters however large it is.  Once a factor whose
// inverse fell below 0.001 (alpha_cr,x above about 500) counted as none,
// alpha_cr came out as 0 and the panel failed with "Fehler bei der
// Berechnung" under 1 kNm where it passed under 20 kNm.  alpha_ult,k and
// alpha_cr both scale with 1/sigma, so lambda_p = (f_y/sigma_cr)^(1/2)
// stays what it is for any sigma (EN 1993-1-5 (10.2)), and U =
// sigma/(rho f_y/gamma_M1):
//   the flange outstand of the 160 sample, c 137 x 16, S235, k_sigma 0.43
//   (Table 4.2, psi 1): sigma_E = 189 805.8 (16/137)² = 2588.78, sigma_cr =
//   1113.18, lambda_p = (235/1113.18)^(1/2) = 0.4595 < 0.748: rho 1, U =
//   sigma/213.636;
//   the hand panel under bending (psi -1, k_sigma 23.88, Table 4.1):
//   sigma_cr = 201.44, lambda_p = (355/201.44)^(1/2) = 1.3275, rho =
//   (1.3275 - 0.11)/1.3275² = 0.6909, U = sigma/222.96.
TEST(ReducedStresses, NegligibleCompressionIsComputedWithItsLargeAlphaCr) {
  const Annex_Scope annex(0, 1.2);
  struct Row {
    const char* source;
    double sigma;
    bool outstand;
    const char* lambda_p;  // as the list prints it
    double limit;
  } rows[] = {
      {"outstand, 0.002 N/mm²", 0.002, true, "= 0.459,", 213.636},
      {"outstand, 0.18 N/mm² (M_y 1 kNm on the 160 sample)", 0.1806, true, "= 0.459,", 213.636},
      {"outstand, 2 N/mm²", 2.0, true, "= 0.459,", 213.636},
      {"outstand, 200 N/mm²", 200.0, true, "= 0.459,", 213.636},
      {"bending, 0.05 N/mm²", 0.05, false, "= 1.328,", 222.96},
      {"bending, 0.5 N/mm²", 0.5, false, "= 1.328,", 222.96},
      {"bending, 150 N/mm²", 150.0, false, "= 1.328,", 222.96},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Plate_Record plate = row.outstand ? Steel_Plate(16.0, 137.0, 2500.0, 235.0) : Steel_Plate(10.0, 1500.0, 3000.0, 355.0);
    Reduced_Stress_Panel panel;
    panel.plate = &plate;
    panel.internal = row.outstand ? 0 : 1;
    panel.sigma_2 = row.sigma;
    panel.sigma_1 = row.outstand ? row.sigma : -row.sigma;
    panel.gamma_M0 = 1.0;
    panel.gamma_M1 = 1.1;
    panel.bearing_stiffener = END_POST_RIGID;
    output_test::List_Capture list;
    Verdict_Failure_Flag = 0;
    const double U = Verify_Reduced_Stresses(&panel, list.get(), 1);
    EXPECT_NEAR(U, row.sigma / row.limit, 0.001 * row.sigma / row.limit);
    const std::string text = list.text();
    EXPECT_TRUE(Has(text, row.lambda_p)) << text;
    EXPECT_FALSE(Has(text, "Fehler")) << text;
    EXPECT_EQ(Verdict_Failure_Flag, 0) << text;
  }
}

// A stress that acts on a limit stress of zero must not be left out of the
// interaction: without alpha_cr lambda_p = 0.  Such a panel fails (-1) with
// the red marker on its limit line.
TEST(ReducedStresses, ZeroLimitStressFailsInsteadOfDroppingTheTerm) {
  const Annex_Scope annex(0, 1.2);
  {
    SCOPED_TRACE("given alpha_cr of 0 under sigma");
    output_test::List_Capture list;
    Hand_Panel hand(150, 150, 0);
    hand.panel.source = COEFFICIENTS_GIVEN;
    hand.panel.alpha_cr = 0.0;
    EXPECT_LT(hand.Verify(list.get(), 1), -0.001);
    EXPECT_TRUE(Has(list.text(), "= 0.000")) << list.text();
  }
}


// Source 1: the tool's factor for sigma and tau, the transverse part from
// the formulas: 1/alpha_cr = 1/alpha_tool + 1/alpha_cr,z.
TEST(ReducedStresses, ToolFactorWithTransverseShareFromTheFormulas) {
  const Annex_Scope annex(0, 1.2);
  {
    // R4 with a tool factor 0.8: alpha_cr,z = 16.380 (as above), alpha_cr =
    // 1/(1/0.8 + 1/16.380) = 0.7627, lambda_p = (1.9454/0.7627)^(1/2) = 1.597
    // (alpha_ult,k of the tension edge, the most critical point).
    const Tool_Scope tool(0.8);
    output_test::List_Capture list;
    Hand_Panel hand(150, -150, 60, 50);
    hand.panel.source = COEFFICIENTS_BY_EIGENVALUES;
    EXPECT_GT(hand.Verify(list.get(), 2), 0.0);
    EXPECT_EQ(tool.requests().calls, 1);
    EXPECT_EQ(tool.requests().sigma_z, 0.0);
    EXPECT_TRUE(Has(list.text(), " = 0.763")) << list.text();
    EXPECT_TRUE(Has(list.text(), "╬/1/2╬r = 1.597\n"_cp)) << list.text();
  }
  {
    // A factor already in the record is not asked for again.
    const Tool_Scope tool(0.8);
    Hand_Panel hand(150, -150, 60);
    hand.panel.source = COEFFICIENTS_BY_EIGENVALUES;
    hand.panel.alpha_cr = 0.7426574;  // the (10.6) factor of R1
    EXPECT_NEAR(hand.Verify(), 0.974, HAND_U);
    EXPECT_EQ(tool.requests().calls, 0);
  }
  {
    SCOPED_TRACE("the tool fails");
    const Tool_Scope tool(-1.0);
    output_test::List_Capture list;
    Hand_Panel hand(150, -150, 60);
    hand.panel.source = COEFFICIENTS_BY_EIGENVALUES;
    EXPECT_LT(hand.Verify(list.get(), 1), -0.001);
    EXPECT_TRUE(Has(list.text(), "kritische Beulspannung nicht ermittelbar")) << list.text();
  }
}

// The second of two flats counts as a compression stiffener where the
// stress at its centre line exceeds 0.001 N/mm² (less counts as absent):
// then the plate forms its cases (each alone, both lumped) and names none
// the only compression stiffener; at 0.0005 N/mm² and in tension it is the
// only one.  The plate 1500 wide carries 150 at y = 0 and -150 at y = b:
// the first flat at 300 mm (90 N/mm²), the second where the stress is the
// row's, 750 - sigma/0.2 mm from y = 0.  (A second stiffener at 0.05
// N/mm² was once taken as none, so that its lumped case, the one that can
// govern, was not formed.)
TEST(ReducedStresses, ASecondStiffenerCountsFromTheAbsentStressOn) {
  const Annex_Scope annex(0, 1.2);
  const struct Row {
    double sigma;  // at the second flat, N/mm²
    bool only_one;
  } rows[] = {{-5.0, true}, {0.0, true}, {0.0005, true}, {0.002, false}, {0.05, false}, {30.0, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sigma);
    output_test::List_Capture list;
    Hand_Panel hand(150, -150, 0);
    hand.panel.stiffeners = Group_Of(Flat_Stiffener(100, 10), 2);
    hand.panel.stiffeners.positions[0] = 300;
    hand.panel.stiffeners.positions[1] = 450.0 - row.sigma / 0.2;
    hand.panel.b_1 = 300;
    hand.panel.b_2 = hand.panel.stiffeners.positions[1];
    hand.panel.sigma_sl = 90;
    hand.panel.y_sl = 300;
    hand.panel.column_like = 1;
    EXPECT_GT(hand.Verify(list.get(), 1), 0.0);
    EXPECT_EQ(Has(list.text(), "Annahme: Nur eine Längssteife in der Druckzone"_cp), row.only_one) << list.text();
    EXPECT_EQ(Has(list.text(), "beide Steifen mit"), !row.only_one) << list.text();
  }
}
