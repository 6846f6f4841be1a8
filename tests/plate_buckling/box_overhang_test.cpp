// The overhangs of a box girder's flanges beyond its webs in both
// plate-buckling methods: each an outstand of its own (EN 1993-1-5 4.4,
// Table 4.2: psi = 1, k_sigma = 0.43), reduced where compressed and of
// class 4, never where in tension.
//
// Box O: S235 (f_y 235, epsilon 1), webs 400 × 12, both flanges 620 × 20
// between the webs' outer faces (c = 620 - 2·12 = 596 between the webs,
// c/t 29.8: internal, class 1, rho 1), each with an overhang c beyond each
// web, welded through without fillets; h = 440, a = 3000, gamma_M1 1.1
// with the stability check.  By hand:
//  - A = 2·20·(620 + 2c) + 2·400·12; I_y of the rectangles (closed form);
//  - the overhang's class-3 limit (EN 1993-1-1 Table 5.2, outstand,
//    uniform compression) 21 epsilon (0.43)^½ = 13.77; lambda_p = (f_y/
//    (0.43 sigma_E))^½ with sigma_E = 189 800 (t/c)² (A.1, 4.4 (2)), rho =
//    1 up to lambda_p 0.748 (c/t 13.94), else (lambda_p - 0.188)/
//    lambda_p²: c/t 15 gives lambda_p 0.80491, rho 0.95216;
//  - effective cross-section method (4.3, 4.6): the compressed flange's
//    overhangs b_eff = rho c from the web, A_eff, I_eff, W_eff of the
//    rectangles, U = N gamma_M1/(f_y A_eff) or M gamma_M1/(f_y W_eff,min);
//  - reduced stress method (10.5): the overhang under the gross section's
//    stress sigma at the flange's mid-plane, U = sigma gamma_M1/(rho f_y);
//    in tension U = |sigma| gamma_M1/f_y, not reduced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "output/list_text_writer.h"
#include "platform/cp850_text.h"
#include "plate_buckling/effective_area_method.h"
#include "plate_buckling/reduced_stress_method.h"
#include "plate_buckling/shear_buckling.h"
#include "support/code_page_text.h"

using namespace buckling_test;

namespace {

// Half a unit of the third printed decimal of U.
constexpr double U_TOLERANCE = 0.0005;

constexpr double F_Y = 235.0, GAMMA_M1 = 1.1;
constexpr double B_F = 620.0, T_F = 20.0, H_W = 400.0, T_W = 12.0, H = H_W + 2.0 * T_F;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// rho of an outstand under uniform compression by EN 1993-1-5 4.4 (2),
// lambda_p = (f_y/sigma_cr)^½ with sigma_cr = 0.43 sigma_E, sigma_E = pi² E
// t²/(12 (1 - nu²) c²) (A.1 (2)), E 210000, nu 0.3.
double Outstand_Rho(double c_over_t) {
  const double sigma_E = M_PI * M_PI * 210000.0 / (12.0 * (1.0 - 0.3 * 0.3)) / (c_over_t * c_over_t);
  const double lambda_p = std::sqrt(F_Y / (0.43 * sigma_E));
  return lambda_p <= 0.748 ? 1.0 : std::min(1.0, (lambda_p - 0.188) / (lambda_p * lambda_p));
}

// Section values of box O with the overhangs c_top, c_bottom (each side),
// rectangles about z measured from the top.
struct Box_Values {
  double A, z_s, I_y;
  double W_o() const { return I_y / (z_s - T_F / 2.0); }
  double W_u() const { return I_y / (H - z_s - T_F / 2.0); }
};
Box_Values Box_O_Values(double c_top, double c_bottom) {
  const double A_o = (B_F + 2.0 * c_top) * T_F, A_u = (B_F + 2.0 * c_bottom) * T_F, A_w = 2.0 * H_W * T_W;
  Box_Values v;
  v.A = A_o + A_u + A_w;
  v.z_s = (A_o * T_F / 2.0 + A_w * H / 2.0 + A_u * (H - T_F / 2.0)) / v.A;
  auto own = [](double b, double h) { return b * h * h * h / 12.0; };
  v.I_y = own(B_F + 2.0 * c_top, T_F) + A_o * std::pow(v.z_s - T_F / 2.0, 2) + own(2.0 * T_W, H_W) +
          A_w * std::pow(H / 2.0 - v.z_s, 2) + own(B_F + 2.0 * c_bottom, T_F) +
          A_u * std::pow(H - T_F / 2.0 - v.z_s, 2);
  return v;
}

Buckling_Panel_Model Box_O_Model(double c, double N, double M) {
  Buckling_Panel_Model model;
  Init_Buckling_Panel_Model(&model);
  Cross_Section g = Welded_Girder(PROFILE_BOX, H_W, T_W, B_F, T_F, 0);
  g.b_uo = g.b_uu = c;
  Check_Cross_Section(&g, nullptr, 0, "");
  model.girder = g;
  model.a = 3000.0;
  model.bearing_stiffener = END_POST_RIGID;
  model.gamma_M0 = 1.0;
  model.gamma_M1 = GAMMA_M1;
  model.stability_check = 1;
  model.max_iterations = 10;
  model.N_Ed = N;
  model.M_Ed = M;  // positive compresses the bottom
  return model;
}

// The overhang walked from just below to just above its class-3 limit
// (13.77) and its reduction limit (lambda_p 0.748: c/t 13.94).
struct Overhang_Row {
  const char* source;
  double c_over_t;
};
constexpr Overhang_Row OVERHANGS[] = {
    {"c/t 13.5 < 13.77: class 3, rho 1", 13.5},
    {"c/t 13.9: class 4, lambda_p 0.7459 <= 0.748, rho 1", 13.9},
    {"c/t 14.0: lambda_p 0.7512, rho 0.99801", 14.0},
    {"c/t 15.0: lambda_p 0.8049, rho 0.95220", 15.0},
    {"c/t 15.5 (c 310 = b_f/2): lambda_p 0.8317, rho 0.93055", 15.5},
};

// The loads: N and M_y through 0 to the other sign, so that the compressed
// flange changes (the girder beside its mirror).
struct Load_Row {
  const char* source;
  double N, M;     // N, Nmm (M positive compresses the bottom)
  bool top, bottom;  // compressed flanges
};
constexpr Load_Row LOADS[] = {
    {"N 10000 kN compression: both flanges", 10.0e6, 0.0, true, true},
    {"N -10000 kN tension: neither", -10.0e6, 0.0, false, false},
    {"M_y 2000 kNm compressing the top", 0.0, -2000.0e6, true, false},
    {"M_y 2000 kNm compressing the bottom (mirror)", 0.0, 2000.0e6, false, true},
};

// U of the effective cross-section method by hand (4.6 (4.14)).
double Effective_Area_U(const Load_Row& load, double c, double rho) {
  const Box_Values gross = Box_O_Values(c, c);
  if (load.N < 0.0) return -load.N * 1.0 / (F_Y * gross.A);  // no compression: gamma_M0, A_eff = A
  const Box_Values eff = Box_O_Values(load.top ? rho * c : c, load.bottom ? rho * c : c);
  if (load.M == 0.0) return load.N * GAMMA_M1 / (F_Y * eff.A);
  return std::fabs(load.M) * GAMMA_M1 / (F_Y * std::min(eff.W_o(), eff.W_u()));
}

// U of the reduced stress method by hand: the largest (10.5) of the webs,
// the flanges between the webs (rho 1) and the overhangs.
double Reduced_Stress_U(const Load_Row& load, double c, double rho) {
  const Box_Values g = Box_O_Values(c, c);
  const double sigma_N = load.N / g.A, kappa = load.M / g.I_y;
  const double fibre_o = sigma_N - kappa * g.z_s, fibre_u = sigma_N + kappa * (H - g.z_s);
  const double mid_o = sigma_N - kappa * (g.z_s - T_F / 2.0), mid_u = sigma_N + kappa * (H - g.z_s - T_F / 2.0);
  double U = 0.0;
  for (const double sigma : {mid_o, mid_u}) {
    U = std::max(U, std::fabs(sigma) * GAMMA_M1 / F_Y);                        // between the webs, rho 1
    U = std::max(U, std::fabs(sigma) * GAMMA_M1 / ((sigma > 0.0 ? rho : 1.0) * F_Y));  // overhang
  }
  // The web panel's edges at the flanges' inner faces (rho 1).
  const double edge_o = fibre_o + (fibre_u - fibre_o) * T_F / H, edge_u = fibre_u - (fibre_u - fibre_o) * T_F / H;
  return std::max({U, std::fabs(edge_o) * GAMMA_M1 / F_Y, std::fabs(edge_u) * GAMMA_M1 / F_Y});
}

// Every overhang row under every load: check(c, rho, load), each with its
// trace.
template <class Check>
void Walk_Overhangs_And_Loads(Check check) {
  const Annex_Scope annex(0);
  for (const Overhang_Row& row : OVERHANGS) {
    SCOPED_TRACE(row.source);
    const double c = row.c_over_t * T_F;
    const double rho = Outstand_Rho(row.c_over_t);
    for (const Load_Row& load : LOADS) {
      SCOPED_TRACE(load.source);
      check(c, rho, load);
    }
  }
}

}  // namespace

// Hand check of the fixture: the section analysis gives the closed-form A
// and I_y of box O.
TEST(BoxOverhang, FixtureSectionValuesAreTheRectangles) {
  const Buckling_Panel_Model model = Box_O_Model(300.0, 0.0, 0.0);
  const Box_Values v = Box_O_Values(300.0, 300.0);
  EXPECT_NEAR(model.girder.A, v.A, 1e-6 * v.A);
  EXPECT_NEAR(model.girder.I_y, v.I_y, 1e-6 * v.I_y);
  EXPECT_NEAR(model.girder.z_s, H / 2.0, 1e-6);
}

// Effective cross-section method: every overhang row under every load,
// against A_eff / W_eff of the rectangles with the overhang's rho.
TEST(BoxOverhang, EffectiveAreaMethodReducesACompressedOverhangAtItsTip) {
  Walk_Overhangs_And_Loads([](double c, double rho, const Load_Row& load) {
    Buckling_Panel_Model model = Box_O_Model(c, load.N, load.M);
    const output_test::List_Capture list;
    ASSERT_EQ(Verify_Effective_Area_Method(&model, list.get(), 1, 0, 0.0, 0), 0) << list.text();
    const double U = Effective_Area_U(load, c, rho);
    EXPECT_NEAR(model.U_p, U, U_TOLERANCE) << list.text();
    EXPECT_NEAR(model.U, U, U_TOLERANCE);
    const std::string text = list.text();
    // A compressed overhang is named with its effective width (one in
    // tension keeps its width: the hand values above).
    for (const bool top : {true, false}) {
      if (top ? load.top : load.bottom) {
        EXPECT_TRUE(Contains(text, Cp(top ? "Flansch oben, Überstand:" : "Flansch unten, Überstand:"))) << text;
      }
    }
    if (rho < 1.0 && (load.top || load.bottom)) {
      char width[32];
      std::snprintf(width, sizeof width, "b = %.1lf mm", rho * c);
      const std::string reduced = Cp("b╬\\c,eff╬r = ρ") + List_Multiply_Sign + width;
      EXPECT_TRUE(Contains(text, reduced)) << text;
    }
  });
}

// Reduced stress method: the overhang's (10.5) as an outstand, named in the
// list and, where it fails, in the failed check.
TEST(BoxOverhang, ReducedStressMethodVerifiesTheOverhangAsAnOutstand) {
  Walk_Overhangs_And_Loads([](double c, double rho, const Load_Row& load) {
    Buckling_Panel_Model model = Box_O_Model(c, load.N, load.M);
    const output_test::List_Capture list;
    ASSERT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 1, 0), 0) << list.text();
    EXPECT_NEAR(model.U, Reduced_Stress_U(load, c, rho), U_TOLERANCE) << list.text();
    const std::string text = list.text();
    EXPECT_TRUE(Contains(text, Cp("Flansch oben, Überstand:"))) << text;
    EXPECT_TRUE(Contains(text, Cp("Flansch unten, Überstand:"))) << text;
  });
}

// Where the overhang governs and fails, the failed check names it: c/t 15,
// M_y 2400 kNm: sigma at the compressed flange's mid-plane M·210/I_y =
// 220.88 N/mm², U = 220.88·1.1/(0.95220·235) = 1.0858 > 1; the flange
// between the webs 1.0339.  Both signs of M, so both flanges.
TEST(BoxOverhang, AFailingOverhangIsTheFailedCheck) {
  const Annex_Scope annex(0);
  const double c = 300.0;
  const Box_Values g = Box_O_Values(c, c);
  for (const bool top : {true, false}) {
    SCOPED_TRACE(top ? "top compressed" : "bottom compressed");
    const double M = top ? -2400.0e6 : 2400.0e6;
    Buckling_Panel_Model model = Box_O_Model(c, 0.0, M);
    ASSERT_EQ(Verify_Reduced_Stress_Method(&model, nullptr, 0, 0), 0);
    const double sigma = 2400.0e6 * (H / 2.0 - T_F / 2.0) / g.I_y;
    EXPECT_NEAR(model.U, sigma * GAMMA_M1 / (Outstand_Rho(15.0) * F_Y), U_TOLERANCE);
    EXPECT_EQ(std::string(model.failed_check),
              Cp(top ? "Nachweis (10.5) Flansch oben, Überstand" : "Nachweis (10.5) Flansch unten, Überstand"));
  }
}

// A_eff and W_eff apart (4.3 (4)): the axial pass reduces both flanges'
// overhangs, the bending pass starts again from the gross overhangs and
// reduces the compressed flange's alone.  c/t 15, N 5000 kN and M_y 1000
// kNm compressing the top (and its mirror, the bottom):
// U = N gamma_M1/(f_y A_eff,N) + M gamma_M1/(f_y W_eff,M) (4.14), each
// area and modulus of the rectangles with b_eff = rho c.
TEST(BoxOverhang, AreaAndModulusApartEachReduceTheirOwnOverhangs) {
  const Annex_Scope annex(0);
  const double c = 300.0, rho = Outstand_Rho(15.0);
  const double A_eff = Box_O_Values(rho * c, rho * c).A;
  for (const bool top : {true, false}) {
    SCOPED_TRACE(top ? "M_y compressing the top" : "M_y compressing the bottom (mirror)");
    Buckling_Panel_Model model = Box_O_Model(c, 5.0e6, top ? -1000.0e6 : 1000.0e6);
    model.separate_A_W = 1;
    const output_test::List_Capture list;
    ASSERT_EQ(Verify_Effective_Area_Method(&model, list.get(), 1, 0, 0.0, 0), 0) << list.text();
    const Box_Values bent = top ? Box_O_Values(rho * c, c) : Box_O_Values(c, rho * c);
    const double W = top ? bent.W_o() : bent.W_u();
    const double U = 5.0e6 * GAMMA_M1 / (F_Y * A_eff) + 1000.0e6 * GAMMA_M1 / (F_Y * W);
    EXPECT_NEAR(model.U_p, U, U_TOLERANCE) << list.text();
  }
}

// A box under biaxial loading (reduced stress method): M_z makes the
// stress vary across each overhang, from its web's corner to its tip.  By
// hand: I_z = 2·20·1220³/12 + 2 (400·12³/12 + 4800·304²) = 694 013.55 cm⁴
// (closed form), M_z 100 kNm gives 100e6 y/I_z: 4.467 N/mm² at the webs'
// outer faces (y = 310), 8.789 at the tips (y = 610).
//  - M_y 1000 kNm compressing the top: sigma_o = 1000e6·220/I_y = 96.419 at
//    the top fibre; the overhang on the side M_z compresses 100.886 at its
//    web, 105.209 at its tip: psi = 0.95891, the free edge the more
//    compressed: k_sigma = 0.57 - 0.21 psi + 0.07 psi² = 0.43299 (Table
//    4.2), lambda_p = (235/(0.43299·843.55))^½ = 0.80211, rho = 0.95450;
//    (10.5) at the tip U = 105.209·1.1/(0.95450·235) = 0.51594, above the
//    flange between the webs (rho 1, 0.472) and the web.
//  - N 5000 kN in tension: -85.616 - 8.789 = -94.406 at a tip, U =
//    94.406·1.1/235 = 0.44190 (yield, not reduced).
// The girder beside its mirror: M_z of both signs gives one U.
TEST(BoxOverhang, BiaxialLoadingVerifiesEachOverhangFromItsCornerToItsTip) {
  const Annex_Scope annex(0);
  const struct Row {
    const char* source;
    double N, M_y, U;
  } rows[] = {{"M_y compressing the top", 0.0, -1000.0e6, 0.51594}, {"N in tension", -5.0e6, 0.0, 0.44190}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (const double M_z : {100.0e6, -100.0e6}) {
      SCOPED_TRACE(M_z > 0.0 ? "M_z 100 kNm" : "M_z -100 kNm (mirror)");
      Buckling_Panel_Model model = Box_O_Model(300.0, row.N, row.M_y);
      model.biaxial = 1;
      model.M_z_Ed = M_z;
      const output_test::List_Capture list;
      ASSERT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 1, 0), 0) << list.text();
      EXPECT_NEAR(model.U, row.U, U_TOLERANCE) << list.text();
      const std::string text = list.text();
      for (const char* side : {"Flansch oben, Überstand links:", "Flansch oben, Überstand rechts:",
                               "Flansch unten, Überstand links:", "Flansch unten, Überstand rechts:"}) {
        EXPECT_TRUE(Contains(text, Cp(side))) << side;
      }
    }
  }
}

// The corners of a box under biaxial loading lie at its webs' outer faces,
// b_f/2 either side of its vertical mid-plane, for each flange its own
// b_f: under M_z alone (N and M_y 0) sigma = M_z y/I_z, so the corner
// stresses of each flange are equal and opposite and the top's stand to
// the bottom's as b_fo : b_fu.  Box O without overhangs with its bottom
// flange 500 wide (webs inclined), M_z 500 kNm: 620 : 500 = 1.24.  Once the
// bottom corners were taken 60 mm off to one side (+370 and -130 mm).
TEST(BoxOverhang, BiaxialCornerStressesStandAtEachFlangesWebs) {
  const Annex_Scope annex(0);
  Buckling_Panel_Model model = Box_O_Model(0.0, 0.0, 0.0);
  model.girder.b_fu = 500.0;
  Check_Cross_Section(&model.girder, nullptr, 0, "");
  model.biaxial = 1;
  model.M_z_Ed = 500.0e6;
  const output_test::List_Capture list;
  Verify_Reduced_Stress_Method(&model, list.get(), 1, 0);
  const std::string text = list.text();
  auto corner = [&text](const char* name) {
    const std::string label = Cp(std::string("σ╬\\") + name + "╬r = ");
    const std::size_t at = text.find(label);
    EXPECT_NE(at, std::string::npos) << name << "\n" << text;
    return at == std::string::npos ? 0.0 : std::stod(text.substr(at + label.size(), 12));
  };
  const double ol = corner("ol"), o_r = corner("or"), ul = corner("ul"), ur = corner("ur");
  ASSERT_GT(std::fabs(o_r), 10.0);
  EXPECT_NEAR(ol, -o_r, 0.11);
  EXPECT_NEAR(ul, -ur, 0.11);
  EXPECT_NEAR(o_r / ur, 620.0 / 500.0, 0.01);
}
