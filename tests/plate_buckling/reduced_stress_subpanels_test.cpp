// The sub-panels and the whole panel of a longitudinally stiffened panel in
// the reduced stress method: the division at the stiffeners, the governing
// compression stiffener and the local buckling of closed stiffeners.  The
// widths follow from the positions by hand (stiffeners of width 0 at the
// plate: flat bars in web-width mode 0).
#include "plate_buckling/reduced_stress_subpanels.h"

#include <gtest/gtest.h>

#include <string>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "plate_buckling/shear_buckling.h"
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

struct Stiffened_Panel {
  Plate_Record plate = Steel_Plate(10.0, 1000.0, 2000.0, 355.0);
  Reduced_Stress_Panel panel;
  Stiffened_Panel(const Cross_Section& stiffener, std::initializer_list<double> positions, double sigma_2,
                  double sigma_1) {
    panel.plate = &plate;
    panel.stiffeners = Group_Of(stiffener, static_cast<int>(positions.size()));
    int i = 0;
    for (double p : positions) panel.stiffeners.positions[i++] = p;
    for (int k = 0; k <= i; ++k) panel.stiffeners.sub_panel_numbers[k] = k + 1;
    panel.sigma_2 = sigma_2;
    panel.sigma_1 = sigma_1;
    panel.gamma_M0 = 1.0;
    panel.gamma_M1 = 1.1;
    panel.bearing_stiffener = END_POST_RIGID;
  }
  double Verify(std::FILE* list = nullptr, int depth = 0) {
    Clear_Sub_Panel_Widths();
    return Calc_Reduced_Stress_Subpanels(&panel, list, depth);
  }
};

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const char* part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

Cross_Section U_Stiffener(double h, double t_w, double leg, double t_leg) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.kind = PROFILE_U;
  s.h = h;
  s.t_w = t_w;
  s.b_fo = leg;
  s.t_fo = t_leg;
  s.A = h * t_w + 2 * leg * t_leg;
  s.I_y = 2 * t_leg * leg * leg * leg / 12.0;
  s.I_z = t_w * h * h * h / 12.0;
  return s;
}

}  // namespace

TEST(ReducedStressSubpanels, GoverningStiffenerAndItsSubPanels) {
  const Annex_Scope annex(0, 1.2);
  const Web_Width_Mode_Scope mode(0);
  const Cross_Section flat = Flat_Stiffener(80, 8);
  {
    SCOPED_TRACE("one stiffener at 300 in 1000");
    Stiffened_Panel s(flat, {300}, 100, 100);
    EXPECT_GT(s.Verify(), 0.0);
    EXPECT_DOUBLE_EQ(Get_Sub_Panel_Widths()[0], 300.0);
    EXPECT_DOUBLE_EQ(Get_Sub_Panel_Widths()[1], 700.0);
    EXPECT_DOUBLE_EQ(s.panel.b_1, 300.0);
    EXPECT_DOUBLE_EQ(s.panel.b_2, 700.0);
    EXPECT_DOUBLE_EQ(s.panel.sigma_sl, 100.0);
    EXPECT_EQ(s.panel.plate, &s.plate);
  }
  {
    // Widths 200, 200, 600: the sums 400 and 800 make stiffener 1 govern
    // (the other one enters the plate's sigma_cr,p through its cases).
    SCOPED_TRACE("two stiffeners, uniform compression");
    Stiffened_Panel s(flat, {200, 200}, 100, 100);
    EXPECT_GT(s.Verify(), 0.0);
    EXPECT_DOUBLE_EQ(s.panel.b_1, 200.0);
    EXPECT_DOUBLE_EQ(s.panel.b_2, 200.0);
    EXPECT_DOUBLE_EQ(s.panel.y_sl, 200.0);
  }
  {
    // The edge y = b more compressed: stiffener 2 at y = 400 governs with
    // sigma(400) = 50 + 0.1 400 = 90; the other at y = 200 has 70.
    SCOPED_TRACE("two stiffeners, edge y = b more compressed");
    Stiffened_Panel s(flat, {200, 200}, 50, 150);
    EXPECT_GT(s.Verify(), 0.0);
    EXPECT_DOUBLE_EQ(s.panel.b_1, 200.0);
    EXPECT_DOUBLE_EQ(s.panel.b_2, 600.0);
    EXPECT_DOUBLE_EQ(s.panel.sigma_sl, 90.0);
    EXPECT_DOUBLE_EQ(s.panel.y_sl, 400.0);
  }
}

// The whole panel carries the transverse stress whichever edge is the more
// compressed: the governing stiffener of the longitudinal stresses is
// chosen apart from it.  Once a load on the top edge (y = 0) with the
// bottom edge more compressed left the whole panel without sigma_z, so
// that a girder passed by bending it the other way (a stiffened web under
// F 33 kN went from 1.08 to 0.33 as the top edge turned to tension).
TEST(ReducedStressSubpanels, TheWholePanelKeepsTheTransverseStressOnEitherEdge) {
  const Annex_Scope annex(0, 1.2);
  const Web_Width_Mode_Scope mode(0);
  const struct Row {
    const char* source;
    double sigma_2, sigma_1;
    int load_side;
    int governing;  // the stiffener of the longitudinal stresses (1-based)
  } rows[] = {
      {"load at y = 0, edge y = b more compressed", 50, 100, 0, 2},
      {"load at y = 0, edge y = 0 more compressed", 100, 50, 0, 1},
      {"load at y = b, edge y = 0 more compressed", 100, 50, 1, 1},
      {"load at y = b, edge y = b more compressed", 50, 100, 1, 2},
      // Equal edges: the stiffener between the narrowest pair of sub-panels
      // (300 + 200 against 200 + 500), whichever edge is loaded (once the
      // loaded edge's).
      {"load at y = 0, equal edges", 80, 80, 0, 1},
      {"load at y = b, equal edges", 80, 80, 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // Stiffeners at 300 and 500: sub-panels 300, 200, 500.
    Stiffened_Panel s(Flat_Stiffener(80, 8), {300, 200}, row.sigma_2, row.sigma_1);
    s.panel.sigma_z = 60;
    s.panel.l_eff = 200;
    s.panel.load_side = row.load_side;
    output_test::List_Capture list;
    EXPECT_GT(s.Verify(list.get(), 2), 0.0);
    EXPECT_EQ(s.panel.sigma_z, 60.0);
    const double b_1 = row.governing == 1 ? 300.0 : 200.0;
    const double b_2 = row.governing == 1 ? 200.0 : 500.0;
    EXPECT_DOUBLE_EQ(s.panel.b_1, b_1);
    EXPECT_DOUBLE_EQ(s.panel.b_2, b_2);
    const std::string text = list.text();
    const std::string whole = text.substr(text.find("Gesamtfeld:"));
    EXPECT_TRUE(Has(whole, "╠╬\\z,Ed╬r = 60.0 N/mm², l╬\\eff╬r = 200.0 mm"_cp)) << whole;
  }
}

TEST(ReducedStressSubpanels, SubPanelInTensionAndGivenFactors) {
  const Annex_Scope annex(0, 1.2);
  const Web_Width_Mode_Scope mode(0);
  {
    // sigma(300) = -100 + 0.2 300 = -40: sub-panel 1 is in tension.  It
    // does not buckle, yet it is verified against yield (EN 1993-1-5 10(5)
    // with rho_x = 1): U = 100/(355/1.1) = 0.3099.  It was once passed over
    // with "Nachweis nicht erforderlich".
    SCOPED_TRACE("sub-panel in tension");
    output_test::List_Capture list;
    Stiffened_Panel s(Flat_Stiffener(80, 8), {300}, -100, 100);
    EXPECT_GT(s.Verify(list.get(), 1), 0.0);
    EXPECT_EQ(Count(list.text(), "Nachweis nicht erforderlich"), 0) << list.text();
    EXPECT_TRUE(Has(list.text(), "Beulspannungen ╠╬\\Ed╬r = -100.0 N/mm² ¾ 0  ê  kein Beulen, ╦ = 1\n"_cp)) << list.text();
    EXPECT_TRUE(Has(list.text(), "Nachweis: |╠╬\\Ed╬r|/╠╬\\Rd╬r = 0.310  <  1  "_cp)) << list.text();
  }
  {
    SCOPED_TRACE("given factors: the whole panel only");
    output_test::List_Capture list;
    Stiffened_Panel s(Flat_Stiffener(80, 8), {300}, 100, 100);
    s.panel.source = COEFFICIENTS_GIVEN;
    s.panel.alpha_cr = 2.0;
    EXPECT_GT(s.Verify(list.get(), 1), 0.0);
    EXPECT_EQ(Count(list.text(), "extern ermittelt"), 2) << list.text();  // factor and slenderness line
    const std::string whole = list.text().substr(list.text().find("Gesamtfeld:"));
    EXPECT_EQ(Count(whole, "extern ermittelt"), 2);
    EXPECT_EQ(s.panel.source, COEFFICIENTS_GIVEN);
  }
}

// A stiffened panel in tension with shear: every sub-panel and the whole
// panel keep the tensile stress in alpha_ult,k and (10.5) with rho_x = 1;
// their critical factors are those of the shear alone.  Sub-panel 2, 700
// wide (a 2000), by hand: sigma_E = 189 800 (10/700)² = 38.735, k_tau =
// 5.34 + 4 (700/2000)² = 5.83, tau_cr = 225.82 (A.3); alpha_ult,k =
// 355/(100² + 3 40²)^(1/2) = 2.9181, alpha_cr = 225.82/40 = 5.6456,
// lambda_w = 0.7189, chi_w = 0.83/0.7189 = 1.1545 (Table 5.1), tau_Rd =
// 215.11; U = ((100/322.727)² + (40/215.11)²)^(1/2) = 0.3614.
TEST(ReducedStressSubpanels, TensionWithShearInEverySubPanel) {
  const Annex_Scope annex(0, 1.2);
  const Web_Width_Mode_Scope mode(0);
  output_test::List_Capture list;
  Stiffened_Panel s(Flat_Stiffener(80, 8), {300}, -100, -100);
  s.panel.tau = 40;
  EXPECT_GE(s.Verify(list.get(), 2), 0.3614 - 0.0005);
  const std::string text = list.text();
  EXPECT_EQ(Count(text, "╠╬\\Ed╬r = -100.0 N/mm² größte Zugspannung"_cp), 3) << text;
  const std::size_t second = text.find("Einzelfeld 2:");
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_TRUE(Has(text.substr(second, text.find("Gesamtfeld:") - second), "= 0.361  <  1  ")) << text;
}

TEST(ReducedStressSubpanels, LocalBucklingOfClosedStiffeners) {
  const Annex_Scope annex(0, 1.2);
  {
    SCOPED_TRACE("U stiffener in the tension zone");
    output_test::List_Capture list;
    Stiffened_Panel s(U_Stiffener(200, 6, 150, 6), {600}, 100, -100);
    s.Verify(list.get(), 2);
    const std::string text = list.text();
    EXPECT_TRUE(Has(text, "lokales Beulen ausgeschlossen")) << text;
    EXPECT_FALSE(Has(text, "Spannungen am Beulfeld der Steife"));
    EXPECT_EQ(s.panel.not_met, 0);
  }
  {
    // A trapezoid with 2 mm webs 300 mm high in compression: its web c/t
    // = 150 is far beyond the class-3 limit 42 epsilon = 34 (S355).
    SCOPED_TRACE("slender trapezoid in compression");
    Cross_Section trapezoid;
    Init_Cross_Section(&trapezoid);
    trapezoid.kind = PROFILE_TRAPEZOID;
    trapezoid.h = 300;
    trapezoid.t_w = 2;
    trapezoid.b_fo = 100;
    trapezoid.t_fo = 2;
    trapezoid.b_fu = 300;
    trapezoid.A = 2 * 300 * 2 + 100 * 2;
    trapezoid.I_y = 2e7;
    trapezoid.z_s = 150;
    output_test::List_Capture list;
    Stiffened_Panel s(trapezoid, {400}, 100, 100);
    Verdict_Failure_Flag = 0;
    s.Verify(list.get(), 1);
    EXPECT_TRUE(Has(list.text(), "lokales Beulen kann nicht ausgeschlossen werden")) << list.text();
    EXPECT_EQ(s.panel.not_met, 1);
    EXPECT_EQ(Verdict_Failure_Flag, 1);
    Stiffened_Panel silent(trapezoid, {400}, 100, 100);
    silent.Verify();
    EXPECT_EQ(silent.panel.not_met, 1);
    Stiffened_Panel unchecked(trapezoid, {400}, 100, 100);
    unchecked.panel.no_precondition_check = 1;
    unchecked.Verify();
    EXPECT_EQ(unchecked.panel.not_met, 0);
  }
}

TEST(ReducedStressSubpanels, FailedSubPanelMakesTheResultAnError) {
  const Annex_Scope annex(0, 1.2);
  const Web_Width_Mode_Scope mode(0);
  // Shear without a partial factor to form tau_Rd with: every sub-panel and
  // the whole panel fail, each is still printed.
  output_test::List_Capture list;
  Stiffened_Panel s(Flat_Stiffener(80, 8), {300}, 0, 0);
  s.panel.tau = 50;
  s.panel.gamma_M1 = 0.0;
  EXPECT_LT(s.Verify(list.get(), 1), -0.001);
  EXPECT_TRUE(Has(list.text(), "Gesamtfeld:"));
  EXPECT_TRUE(Has(list.text(), "Einzelfeld 2:"));
}

// Two compression stiffeners lumped into one (EN 1993-1-5 A.2.1(5)) at the
// resultant of their forces sigma_sl A_sl,1, each stiffener placed by its
// own distance from the edge y = 0, in every stress distribution; the
// mirrored panel (the positions read from the other edge, the edge
// stresses exchanged) gives the mirrored place and the same U.  By hand,
// flats 100 × 10 (A_st = 1000 mm², no width at the plate) in the panel 1000
// × 10: the part of each sub-panel the stiffener takes (Figure A.1, Table
// 4.1, gross widths) is (3 - psi)/(5 - psi) w where the stiffener stands at
// the sub-panel's less compressed edge, 2/(5 - psi) w at its more
// compressed edge, 0.4 b_c of a sub-panel in part in tension; A_sl,i =
// 1000 + 10 (both parts), y* = (sigma_1 A_1 y_1 + sigma_2 A_2 y_2)/(sigma_1
// A_1 + sigma_2 A_2), the stress there from the panel's gradient:
//   100 → 50, at 250 and 500 (87.5, 75): parts 250·2.125/4.125 +
//     250·2/4.143 = 249.48, 250·2.143/4.143 + 500·2/4.333 = 360.08;
//     A = 3494.8, 4600.8; y* = 382.5, sigma 80.9;
//   100 uniform, at 200 and 700: A = 1000 + 10·350 = 4500, 1000 + 10·400 =
//     5000; y* = (4500·200 + 5000·700)/9500 = 463.2;
//   100 → -100, at 150 and 300 (70, 40; zero at 500): parts 150·2.3/4.3 +
//     150·2/4.429 = 147.97, 150·2.429/4.429 + 0.4·200 = 162.26; A = 2479.7,
//     2622.6; y* = 206.5, sigma 58.7.
// Once the lumped stiffener stood at the resultant of the stresses alone,
// and beyond the governing stiffener on the side the edges' order
// suggested: uniform compression at 200 and 700 put it at 350 from the
// edge y = 0 (b_2 650), its mirror at 450 from the other edge.
TEST(ReducedStressSubpanels, TwoCompressionStiffenersAreLumpedAtTheResultantOfTheirForces) {
  const Annex_Scope annex(0, 1.2);
  const Web_Width_Mode_Scope mode(0);
  const Cross_Section flat = Flat_Stiffener(100, 10);
  const struct Row {
    const char* source;
    double y_1, y_2, sigma_2, sigma_1;
    const char *b_1, *b_2, *sigma;  // the lumped stiffener as the list writes it
  } rows[] = {
      {"gradient, edge y = 0 more compressed", 250, 500, 100, 50, "382.5", "617.5", "80.9"},
      {"uniform compression", 200, 700, 100, 100, "463.2", "536.8", "100.0"},
      {"compression and tension", 150, 300, 100, -100, "206.5", "793.5", "58.7"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    output_test::List_Capture list, mirrored_list;
    Stiffened_Panel s(flat, {row.y_1, row.y_2 - row.y_1}, row.sigma_2, row.sigma_1);
    Stiffened_Panel m(flat, {1000.0 - row.y_2, row.y_2 - row.y_1}, row.sigma_1, row.sigma_2);
    const double U = s.Verify(list.get(), 2);
    const double U_mirrored = m.Verify(mirrored_list.get(), 2);
    EXPECT_GT(U, 0.0);
    EXPECT_NEAR(U_mirrored, U, 1e-9);
    const std::string lumped = "beide Steifen mit b╬\\1╬r = "_cp;
    const std::string stress = std::string(" mm, σ╬\\sl╬r = "_cp) + row.sigma + " N/mm²"_cp;
    EXPECT_TRUE(Has(list.text(), (lumped + row.b_1 + " mm, b╬\\2╬r = "_cp + row.b_2 + stress).c_str()))
        << list.text();
    EXPECT_TRUE(Has(mirrored_list.text(), (lumped + row.b_2 + " mm, b╬\\2╬r = "_cp + row.b_1 + stress).c_str()))
        << mirrored_list.text();
  }
}
