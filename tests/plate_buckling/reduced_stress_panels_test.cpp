// The panel loop of the reduced stress method: the working values of the
// method's first half are filled by hand, so that the panels, the
// transverse load as a single and a double load, the tool factors and the
// overall utilisation are tested apart from the section analysis.
//
// Hand values (EN 1993-1-5 section 10, S355, gamma_M1 1.1, eta 1.2):
// - the flat panel 1500 × 10, a 3000: R1 to R4 as in the single-panel test
//   (U 0.974, 1.617, 0.625, 1.004);
// - the web 1000 × 10 under a transverse load alone, a 2000: k_F = 6 + 2
//   (1000/2000)² = 6.5, F_cr = 0.9 k_F E t_w³/h_w = 1228.5 kN (6.5);
//   alpha_ult,k = f_y/sigma_z and alpha_cr = alpha_cr,z = F_cr/F_Ed with
//   F_Ed = sigma_z l_eff t_w (10(6)), so lambda_p = (f_y l_eff t_w/F_cr)^(1/2)
//   = (0.0028897 l_eff)^(1/2) for every load: l_eff 90 gives 0.50997, phi_p =
//   (1 + 0.34 (0.50997 - 0.8) + 0.50997)/2 = 0.70568, phi_p² - lambda_p =
//   -0.012 (the root left out), rho_z = 1; l_eff 500 gives 1.20202, phi_p =
//   1.16915, rho_z = 1/(1.16915 + (1.16915² - 1.20202)^(1/2)) = 0.63451;
//   the turned plate 1000 long has sigma_cr,c = sigma_E = 18.98 far below
//   sigma_cr,p = F_cr/(l_eff t_w): xi > 1; U = sigma_z/(rho_z 322.727).
#include "plate_buckling/reduced_stress_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex_scope.h"
#include "reduced_stress_tool_stand_in.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_check.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "plate_buckling/reduced_stresses.h"
#include "plate_buckling/shear_buckling.h"
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

constexpr double HAND_U = 0.0006;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

Cross_Section Checked(Cross_Section s) {
  s.material.grade = 2;  // S355
  Check_Cross_Section(&s, nullptr, 0, "");
  return s;
}

// A model and the working values of the first half.
struct Method_Case {
  Buckling_Panel_Model model;
  Reduced_Stress_State state;
  explicit Method_Case(const Cross_Section& girder, double a) {
    Init_Buckling_Panel_Model(&model);
    model.girder = girder;
    model.a = a;
    model.gamma_M0 = 1.0;
    model.gamma_M1 = 1.1;
    model.bearing_stiffener = END_POST_RIGID;
    model.no_precondition_check = 1;
    state.S = girder;
  }
  int Run(std::FILE* list = nullptr, int depth = 0) {
    model.U = 0.0;
    return Verify_Reduced_Stress_Panels(&model, &state, list, depth);
  }
};

Cross_Section Flat_Panel() {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.kind = PROFILE_FLAT_BAR;
  s.h = 1500;
  s.t_w = 10;
  return Checked(s);
}

// Web 1000 × 10, flanges 300 × 20, welded through.
Cross_Section I_Girder() {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.kind = PROFILE_I;
  s.h = 1040;
  s.t_w = 10;
  s.b_fo = s.b_fu = 300;
  s.t_fo = s.t_fu = 20;
  s.through_welded_top = s.through_welded_bottom = 1;
  return Checked(s);
}

// A transverse load alone on the web of the I girder.
struct Load_Case : Method_Case {
  Load_Case(double F, double s_s, double a_R, int source = COEFFICIENTS_BY_FORMULAS) : Method_Case(I_Girder(), 2000) {
    model.F_z_Ed = F;
    model.s_s = s_s;
    model.a_R = a_R;
    model.coefficient_source = source;
    state.load_present = 1;
    state.sigma_z = F / (s_s * 10.0);
  }
};

// The corner stresses and web shear of a box under biaxial loading.
struct Box_Stresses {
  const char* source;
  double sigma_ol, sigma_or, sigma_ul, sigma_ur, tau_zl, tau_zr;
};

// A box under biaxial loading (web 1000 × 10, flanges 600 × 20, S355,
// welded through) with the stresses of the first half.
struct Biaxial_Box_Case : Method_Case {
  explicit Biaxial_Box_Case(const Box_Stresses& s)
      : Method_Case(Welded_S355_Girder(PROFILE_BOX, 1000, 10, 600, 20), 2000) {
    model.biaxial = 1;
    state.box_biaxial = 1;
    state.sigma_ol = s.sigma_ol;
    state.sigma_or = s.sigma_or;
    state.sigma_ul = s.sigma_ul;
    state.sigma_ur = s.sigma_ur;
    state.tau_zl = s.tau_zl;
    state.tau_zr = s.tau_zr;
  }
};

// The right web the more compressed, the left one under the larger shear.
constexpr Box_Stresses BOX_AS_ENTERED = {"as entered", 50, 120, -50, 20, 90, 30};

}  // namespace

// A given stress combination on the flat panel 1500 × 10 (transverse option
// with s_s 100); each verified twice in a row on the same model, since the
// verification changes the plate it works on.
TEST(ReducedStressPanels, StressCombinationsOnAFlatPanel) {
  const Annex_Scope annex(0, 1.2);
  struct Row {
    const char* source;
    double sigma_o, sigma_u, tau, sigma_z, U;
  } rows[] = {
      {"R1", 150, -150, 60, 0, 0.974},
      {"R2", 150, 150, 0, 0, 1.617},
      {"R3", 0, 0, 60, 0, 0.625},
      {"R4", 150, -150, 60, 50, 1.004},
      // Tension with shear keeps its yield share (rho_x = 1, EN 1993-1-5
      // (10.5)): alpha_ult,k = 355/(400² + 3 10²)^(1/2) = 0.88667, alpha_cr =
      // 53.48/10 = 5.3481, lambda_w = 0.4072 < 0.83/1.2: chi_w = 1.2, tau_Rd
      // = 223.59; U = ((400/322.727)² + (10/223.59)²)^(1/2) = 1.2402.
      {"R5 tension with shear", -400, -400, 10, 0, 1.2402},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Method_Case c(Flat_Panel(), 3000);
    c.model.stress_combination = 1;
    c.model.sigma_o = c.state.sigma_o = row.sigma_o;
    c.model.sigma_u = c.state.sigma_u = row.sigma_u;
    c.model.tau = c.state.tau = row.tau;
    c.model.sigma_z = row.sigma_z;
    c.model.s_s = 100;
    c.state.load_present = row.sigma_z != 0.0;
    c.state.sigma_present = 1;
    for (int call = 0; call < 2; ++call) {
      output_test::List_Capture list;
      EXPECT_EQ(c.Run(list.get(), 2), 0);
      EXPECT_NEAR(c.model.U, row.U, HAND_U);
      EXPECT_TRUE(Has(list.text(), "Gesamtausnutzung")) << list.text();
    }
    EXPECT_EQ(c.model.U_p, 0.0);
    EXPECT_EQ(c.model.U_v, 0.0);
  }
}

TEST(ReducedStressPanels, FailuresEndInTheCalculationErrorLine) {
  const Annex_Scope annex(0, 1.2);
  struct Row {
    const char* source;
    double sigma, tau;
    int coefficients;
  } rows[] = {
      // R2 scaled to 100000: lambda_p stays 3.2436, U = 100000/92.75 = 1078.
      {"U above 999.999", 100000, 0, COEFFICIENTS_BY_FORMULAS},
      // R3 with a given alpha_cr of 0: no tau_Rd, never U 0.
      {"shear without a critical factor", 0, 60, COEFFICIENTS_GIVEN},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Method_Case c(Flat_Panel(), 3000);
    c.model.stress_combination = 1;
    c.model.coefficient_source = row.coefficients;
    c.state.sigma_o = c.state.sigma_u = row.sigma;
    c.state.tau = row.tau;
    output_test::List_Capture list;
    EXPECT_EQ(c.Run(list.get(), 1), 1);
    EXPECT_TRUE(Has(list.text(), "Fehler bei der Berechnung")) << list.text();
    EXPECT_FALSE(Has(list.text(), "Gesamtausnutzung"));
    EXPECT_FALSE(Has(list.text(), "keine relevanten Spannungen"));
    EXPECT_GE(c.model.U, 0.0);
  }
}

TEST(ReducedStressPanels, SingleAndDoubleLoad) {
  const Annex_Scope annex(0, 1.2);
  {
    // l_eff = s_s + 2 t_fo = 90, sigma_z = 100000/(90 10) = 111.1, U =
    // 111.1/322.727 = 0.3443; the pair: 200 kN over a_R = 500, sigma_z =
    // 40.0, U = 40.0/(0.63451 322.727) = 0.1953.
    SCOPED_TRACE("formulas: two passes");
    Load_Case c(100e3, 50, 500);
    output_test::List_Capture list;
    EXPECT_EQ(c.Run(list.get(), 2), 0);
    const std::string text = list.text();
    EXPECT_TRUE(Has(text, " = s╬\\s╬r + 2╬/.╬rt╬\\fo╬r = 90.0 mm\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "Einzellast F╬\\z,Ed╬r = 100.0 kN, l╬\\eff╬r = 90.0 mm:\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "╠╬\\z,Ed╬r = 111.1 N/mm²"_cp)) << text;
    EXPECT_TRUE(Has(text, "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 200.0 kN, l╬\\eff╬r = 500.0 mm:\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "╠╬\\z,Ed╬r = 40.0 N/mm²"_cp)) << text;
    EXPECT_NEAR(c.model.U, 111.111 / 322.727, 0.001);
  }
  {
    // The tool gives the factor of sigma and tau (none act here); the
    // transverse share is F_cr/F_Ed of each load, so the tool verifies the
    // single load and the pair as the formulas do: U = 0.3443.  It once
    // turned the pair into one load of 200 kN over 500 mm and verified that
    // alone, the single load of 100 kN over 90 mm left out.
    SCOPED_TRACE("eigenvalue tool: two passes");
    const Tool_Scope tool(0.5);
    Load_Case c(100e3, 50, 500, COEFFICIENTS_BY_EIGENVALUES);
    output_test::List_Capture list;
    EXPECT_EQ(c.Run(list.get(), 2), 0);
    const std::string text = list.text();
    EXPECT_TRUE(Has(text, "Einzellast F╬\\z,Ed╬r = 100.0 kN, l╬\\eff╬r = 90.0 mm:\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 200.0 kN, l╬\\eff╬r = 500.0 mm:\n"_cp)) << text;
    EXPECT_NEAR(c.model.U, 111.111 / 322.727, 0.001);
  }
  {
    // A given alpha_cr = 2 is taken for each pass: the single load, lambda_p
    // = (355/111.111/2)^(1/2) = 1.26392, phi_p = 1.21061, rho_z = 0.60224,
    // U = 111.111/(0.60224 322.727) = 0.5717, governs the pair, lambda_p =
    // (355/40/2)^(1/2) = 2.10654, rho_z = 0.35742, U = 0.3468.  The pair
    // was once verified alone, as one load of 200 kN over 500 mm: a second
    // load lowered U from 0.5717 to 0.3468.
    SCOPED_TRACE("given alpha_cr: two passes");
    Load_Case c(100e3, 50, 500, COEFFICIENTS_GIVEN);
    c.model.alpha_cr[BUCKLING_WEB] = 2.0;
    output_test::List_Capture list;
    EXPECT_EQ(c.Run(list.get(), 2), 0);
    const std::string text = list.text();
    EXPECT_TRUE(Has(text, "Einzellast F╬\\z,Ed╬r = 100.0 kN, l╬\\eff╬r = 90.0 mm:\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 200.0 kN, l╬\\eff╬r = 500.0 mm:\n"_cp)) << text;
    EXPECT_NEAR(c.model.U, 0.5717, HAND_U);
  }
  {
    SCOPED_TRACE("girder end with c 10: l = 50 + 20 + 10");
    Load_Case c(100e3, 50, 0);
    c.model.location = BUCKLING_AT_GIRDER_END;
    c.model.c = 10;
    output_test::List_Capture list;
    c.Run(list.get(), 2);
    EXPECT_TRUE(Has(list.text(), " = s╬\\s╬r + t╬\\fo╬r + c = 80.0 mm\n"_cp)) << list.text();
  }
  {
    SCOPED_TRACE("s_s 2500 on a panel 2000 long");
    Load_Case c(100e3, 2500, 0);
    output_test::List_Capture list;
    c.Run(list.get(), 2);
    EXPECT_TRUE(Has(list.text(), " = 2540.0 mm > a  ê  l╬\\eff╬r = a = 2000.0 mm\n"_cp)) << list.text();
  }
}

// A web with 7 stiffeners has 8 sub-panels: its own factor and five
// sub-panel factors on the first line, three on the next.
TEST(ReducedStressPanels, ToolFactorsSixToALine) {
  const Annex_Scope annex(0, 1.2);
  const Tool_Scope tool(0.5);
  Method_Case c(I_Girder(), 2000);
  c.model.coefficient_source = COEFFICIENTS_BY_EIGENVALUES;
  c.model.groups[BUCKLING_WEB] = Group_Of(Flat_Stiffener(80, 8), 7);
  for (int i = 0; i < 7; ++i) c.model.groups[BUCKLING_WEB].positions[i] = 125;
  c.state.sigma_o = c.state.sigma_u = 100;
  output_test::List_Capture list;
  c.Run(list.get(), 1);
  const std::string text = list.text();
  EXPECT_TRUE(Has(text, "Steg: ║╬\\cr╬r = 0.500,  ║╬\\cr,1╬r = 0.500,  ║╬\\cr,2╬r = 0.500,  ║╬\\cr,3╬r = 0.500,"
                        "  ║╬\\cr,4╬r = 0.500,  ║╬\\cr,5╬r = 0.500\n"_cp))
      << text;
  EXPECT_TRUE(Has(text, "  ║╬\\cr,6╬r = 0.500,  ║╬\\cr,7╬r = 0.500,  ║╬\\cr,8╬r = 0.500\n"_cp)) << text;
  EXPECT_EQ(c.model.alpha_cr[BUCKLING_WEB], 0.5);
  EXPECT_EQ(c.model.groups[BUCKLING_WEB].sub_panel_alpha_cr.value[7], 0.5);
}

// The web of a T girder is an outstand, verified after the flange outstand.
TEST(ReducedStressPanels, TeeGirderWebIsAnOutstand) {
  const Annex_Scope annex(0, 1.2);
  Cross_Section tee;
  Init_Cross_Section(&tee);
  tee.kind = PROFILE_T;
  tee.h = 520;
  tee.t_w = 10;
  tee.b_fo = 300;
  tee.t_fo = 20;
  tee.through_welded_top = 1;
  tee = Checked(tee);
  Method_Case c(tee, 2000);
  c.state.N = 1000e3;  // uniform compression N/A
  c.state.sigma_o = c.state.sigma_u = 1000e3 / tee.A;
  output_test::List_Capture list;
  EXPECT_EQ(c.Run(list.get(), 2), 0);
  const std::string text = list.text();
  const std::size_t flange = text.find("Flansch oben:");
  const std::size_t web = text.find("Steg:");
  ASSERT_NE(flange, std::string::npos) << text;
  ASSERT_NE(web, std::string::npos);
  EXPECT_LT(flange, web);
  EXPECT_TRUE(Has(text.substr(web), "einseitig gestütztes Blechfeld"_cp)) << text;
  EXPECT_FALSE(Has(text, "Flansch unten"));
}

// A box under biaxial loading: each web is a panel with its own edge
// stresses and shear (EN 1993-1-5 10(5)), both verified and the larger U
// kept, whatever the source of the critical factors.  Once only the web
// with the larger compression was, with its shear: the other web, under
// the larger shear, was left out.  The same box mirrored about its
// vertical mid-plane (left and right exchanged) gives the same U.
TEST(ReducedStressPanels, BiaxialBoxVerifiesBothWebs) {
  const Annex_Scope annex(0, 1.2);
  const Box_Stresses rows[] = {BOX_AS_ENTERED, {"mirrored", 120, 50, 20, -50, 30, 90}};
  const struct Coefficients {
    const char* source;
    int coefficients;
    const char* factor_line;  // each web's factor as the list shows it ("": the formulas')
  } sources[] = {
      {"formulas", COEFFICIENTS_BY_FORMULAS, ""},
      {"given alpha_cr", COEFFICIENTS_GIVEN, "║╬\\cr╬r = 0.800 ╬S(extern ermittelt)╬r"_cp},
      {"eigenvalue tool", COEFFICIENTS_BY_EIGENVALUES, "║╬\\cr╬r = 0.800 ╬S(Z9-Werkzeug)╬r"_cp},
  };
  for (const Coefficients& source : sources) {
    SCOPED_TRACE(source.source);
    const Tool_Scope tool(0.8);
    double U[2] = {};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(rows[i].source);
      Biaxial_Box_Case c(rows[i]);
      c.model.coefficient_source = source.coefficients;
      if (source.coefficients == COEFFICIENTS_GIVEN)
        for (double& alpha : c.model.alpha_cr) alpha = 0.8;
      output_test::List_Capture list;
      EXPECT_EQ(c.Run(list.get(), 2), 0);
      U[i] = c.model.U;
      const std::string text = list.text();
      const std::size_t left = text.find("Steg links (Randspannungen):\n");
      const std::size_t right = text.find("Steg rechts (Randspannungen):\n");
      const std::size_t flange = text.find("Flansch oben (Randspannungen):\n");
      ASSERT_NE(left, std::string::npos) << text;
      ASSERT_NE(right, std::string::npos) << text;
      ASSERT_NE(flange, std::string::npos) << text;
      EXPECT_FALSE(Has(text, "maßgebender"_cp)) << text;
      // Each web with its own shear, and its own factor.
      const std::string left_web = text.substr(left, right - left);
      const std::string right_web = text.substr(right, flange - right);
      EXPECT_TRUE(Has(left_web, i == 0 ? ", Í = 90.0 N/mm²"_cp : ", Í = 30.0 N/mm²"_cp)) << left_web;
      EXPECT_TRUE(Has(right_web, i == 0 ? ", Í = 30.0 N/mm²"_cp : ", Í = 90.0 N/mm²"_cp)) << right_web;
      EXPECT_TRUE(Has(left_web, source.factor_line)) << left_web;
      EXPECT_TRUE(Has(right_web, source.factor_line)) << right_web;
    }
    EXPECT_DOUBLE_EQ(U[0], U[1]);
    // The tool is asked once for each of the four panels (two webs, two
    // flanges), each web with its own stresses.
    EXPECT_EQ(tool.requests().calls, source.coefficients == COEFFICIENTS_BY_EIGENVALUES ? 8 : 0);
  }
  // The web under the larger shear alone (its edges at z 20 and 1020 of h
  // 1040, its plate 1000 × 10), by the formulas: the box's U is at least
  // its U, which exceeds that of the more compressed web alone.
  const Box_Stresses& row = BOX_AS_ENTERED;
  double web_U[2] = {};
  for (const bool left : {true, false}) {
    const double top = left ? row.sigma_ol : row.sigma_or;
    const double bottom = left ? row.sigma_ul : row.sigma_ur;
    Plate_Record plate = Steel_Plate(10.0, 1000.0, 2000.0, 355.0);
    Reduced_Stress_Panel web;
    web.plate = &plate;
    web.internal = 1;
    web.sigma_2 = top + (bottom - top) * 20.0 / 1040.0;
    web.sigma_1 = top + (bottom - top) * 1020.0 / 1040.0;
    web.tau = left ? row.tau_zl : row.tau_zr;
    web.gamma_M0 = 1.0;
    web.gamma_M1 = 1.1;
    web.bearing_stiffener = END_POST_RIGID;
    web_U[left ? 0 : 1] = Verify_Reduced_Stresses(&web, nullptr, 0);
  }
  EXPECT_GT(web_U[0], web_U[1]);
  Biaxial_Box_Case c(row);
  EXPECT_EQ(c.Run(), 0);
  EXPECT_GE(c.model.U, web_U[0] - 1e-12);
}

namespace {

// A stand-in for the eigenvalue tool whose factor follows the shear it is
// asked for: 100/(|tau| + 1).
double Factor_Of_The_Shear(const Plate_Record*, double, double, double tau, double, int, double, double,
                           const Buckling_Stiffener_Group*, int, std::FILE*) {
  return 100.0 / (std::fabs(tau) + 1.0);
}

}  // namespace

// The webs of a box under biaxial loading with a longitudinal stiffener
// each: every web and each of its sub-panels is given the tool's factor of
// its own stresses and verified with it (the left web under tau 90: 100/91
// = 1.099, the right under tau 30: 100/31 = 3.226), the sub-panels of one
// web never with those of the other.
TEST(ReducedStressPanels, BiaxialBoxTakesEachStiffenedWebsOwnToolFactors) {
  const Annex_Scope annex(0, 1.2);
  const Reduced_Stress_Tool previous = Set_Reduced_Stress_Tool(Factor_Of_The_Shear);
  Biaxial_Box_Case c(BOX_AS_ENTERED);
  c.model.coefficient_source = COEFFICIENTS_BY_EIGENVALUES;
  c.model.groups[BUCKLING_WEB] = Group_Of(Flat_Stiffener(80, 8), 1);
  c.model.groups[BUCKLING_WEB].positions[0] = 300;
  c.model.groups[BUCKLING_WEB].sub_panel_numbers[0] = 1;
  c.model.groups[BUCKLING_WEB].sub_panel_numbers[1] = 2;
  output_test::List_Capture list;
  EXPECT_EQ(c.Run(list.get(), 1), 0);
  Set_Reduced_Stress_Tool(previous);
  const std::string text = list.text();
  EXPECT_TRUE(Has(text, "Steg links: ║╬\\cr╬r = 1.099,  ║╬\\cr,1╬r = 1.099,  ║╬\\cr,2╬r = 1.099\n"_cp)) << text;
  EXPECT_TRUE(Has(text, "Steg rechts: ║╬\\cr╬r = 3.226,  ║╬\\cr,1╬r = 3.226,  ║╬\\cr,2╬r = 3.226\n"_cp)) << text;
  const std::size_t left = text.find("Steg links:\n");
  const std::size_t right = text.find("Steg rechts:\n");
  const std::size_t flange = text.find("Flansch oben:\n");
  ASSERT_NE(left, std::string::npos) << text;
  ASSERT_NE(right, std::string::npos) << text;
  ASSERT_NE(flange, std::string::npos) << text;
  const std::string left_web = text.substr(left, right - left);
  const std::string right_web = text.substr(right, flange - right);
  EXPECT_TRUE(Has(left_web, "║╬\\cr╬r = 1.099 ╬S(Z9-Werkzeug)╬r"_cp)) << left_web;
  EXPECT_FALSE(Has(left_web, "3.226")) << left_web;
  EXPECT_TRUE(Has(right_web, "║╬\\cr╬r = 3.226 ╬S(Z9-Werkzeug)╬r"_cp)) << right_web;
  EXPECT_FALSE(Has(right_web, "1.099")) << right_web;
  // Each web's sub-panels and its whole panel.
  for (const std::string* web : {&left_web, &right_web}) {
    EXPECT_TRUE(Has(*web, "Einzelfeld 1:")) << *web;
    EXPECT_TRUE(Has(*web, "Einzelfeld 2:")) << *web;
    EXPECT_TRUE(Has(*web, "Gesamtfeld:")) << *web;
  }
}

// Girder G1 (web 1500 × 10, flanges 400 × 25, S355) under M = 5000 kNm
// compressing the top and V = 1000 kN, a = 3000, rigid end post.  By hand:
// I_y = 10 1500³/12 + 2 400 25 762.5² = 1.44406e10 mm⁴; fibre stress
// 5e9 775/I_y = 268.34, web edges 5e9 750/I_y = 259.68, flange mid-planes
// 5e9 762.5/I_y = 264.01; tau = 1e6/(1500 10) = 66.67.
// Flange outstand c = 195: sigma_cr = 0.43 sigma_E(195, 25) = 1341.4,
// alpha_ult,k = 355/264.01 = 1.3447, lambda_p = (1.3447 264.01/1341.4)^(1/2)
// = 0.514, rho 1, U = 264.01/322.73 = 0.818.
// Web: sigma_v = (259.68² + 3 66.67²)^(1/2) = 284.2, alpha_ult,k 1.249;
// alpha_cr,x = 201.44/259.68 = 0.7757, alpha_cr,tau = 53.48/66.67 = 0.8022,
// alpha_cr = 1/(1/0.7757² + 1/0.8022²)^(1/2) = 0.558, lambda_p 1.497,
// rho_x = (1.497 - 0.11)/1.497² = 0.619, sigma_Rd = 199.8, chi_w = 1.37/
// (0.7 + 1.497) = 0.624, tau_Rd 116.2, U = ((259.68/199.8)² + (66.67/
// 116.2)²)^(1/2) = 1.421.
TEST(ReducedStressPanels, GirderG1WebAndFlangeOutstands) {
  const Annex_Scope annex(0, 1.2);
  Method_Case c(Girder_G1(), 3000);
  c.model.no_precondition_check = 0;
  c.model.U_p = 0.25;  // the method has no partial utilisations: they stay as they are
  c.state.M = -5000e6;
  c.state.sigma_o = 5000e6 * 775.0 / c.state.S.I_y;
  c.state.sigma_u = -c.state.sigma_o;
  c.state.tau = 1000e3 / 15000.0;
  c.state.sigma_present = c.state.shear_present = 1;
  output_test::List_Capture list;
  Verdict_Failure_Flag = 0;
  EXPECT_EQ(c.Run(list.get(), 1), 0);
  EXPECT_NEAR(c.model.U, 1.421, 0.001);
  EXPECT_EQ(c.model.U_p, 0.25);
  EXPECT_EQ(c.model.preconditions_not_met, 0);
  const std::string text = list.text();
  for (const char* part : {"= 0.514", "= 0.818  <  1", "= 1.497,  ║╬\\ult╬r = 1.249,  ║╬\\cr╬r = 0.558"_cp, "0.619",
                           "0.624", "Grenzbeulspannungen ╠╬\\Rd╬r = ╦╬/.╬rf╬\\y╬r/└╬\\M1╬r = 199.8 N/mm²"_cp,
                           "= 116.2 N/mm²"_cp, "= 1.421  >  1  "})
    EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
  EXPECT_TRUE(Has(text, Get_Not_Ok_Marker()));
  EXPECT_EQ(Verdict_Failure_Flag, 1);
}
