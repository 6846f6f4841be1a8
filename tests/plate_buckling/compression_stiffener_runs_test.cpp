// Whole verifications of stiffened girders whose compression stiffeners
// buckle together: closed stiffeners lumped as open ones are, two
// compression stiffeners among three lumped, a stiffener in the tension
// zone no support, three compression stiffeners with the orthotropic plate
// among their cases; by both methods, held against hand calculations to EN
// 1993-1-5 (4.4, 4.5, 4.6, 10, Annex A).
//
// The box (kind 16: h 1000, webs 968 × 10 at the flanges' edges, flanges
// 1200 × 16, S235, a 2500, gamma_M1 1.1, the forces at h/2 and carried over
// to the stiffened section's centroid), its stiffeners under the top
// flange, by effective widths with "A_eff allein aus Druck-, W_eff allein
// aus Biegebeanspruchung" (4.3(3), (4)) and the stability check of EN
// 1993-1-1 6.3 (gamma_M1, no raise of the class-3 limit): the axial pass at
// sigma = N/A (webs rho 0.5113, bottom flange 0.640), the bending pass at
// the gross section's stresses, U = N/N_Rd + (M_Ed - N e_N)/M_Rd,o with
// W_eff at the top flange's mid-plane.  Each compressed stiffener's column
// (4.5.3: strip W + b_col, sigma_cr,c = pi² E I_sl/(A_sl a²), curve b for
// closed stiffeners, alpha_e = alpha' + 0.09 e/i, lambda_c = (beta_A
// f_y/sigma_cr,c)^(1/2)) with the plate's sigma_cr,p (the smallest case,
// A.2), rho_c (4.13); A_c,eff = rho_c A_c,eff,loc (4.5.1(3)): the
// stiffener, its parts of the sub-panels and the plate between a closed
// stiffener's webs reduced by rho_c.
//   Two trapezoids (h 150, webs 6, top 100 × 6, 250 at the plate; A_s
//   2549.96 mm², I_s 597.20 cm⁴) at 290 and 890 mm: strips 507.82 mm (the
//   plate between the webs, W 251.29, and half of each clear neighbour),
//   A_sl 106.75 cm², I_sl 2484.99 cm⁴; alone 1184.0, lumped 840.2 N/mm²
//   (governs); gross A 628.60 cm², z_s 468.05 mm, I_y 1154659 cm⁴; lambda_p
//   0.5289, rho 1; sigma_cr,c 772.0, chi_c 0.8167, xi 0.0884, rho_c 0.8477
//   (the lumped column the same); N pass A_eff 433.51 cm², e_N 56.37 mm;
//   M pass z_s 491.87, I_eff 1088538 cm⁴, W_o 22497 cm³:
//     N -3300 kN: 0.3563 + 0.6260 = 0.9823; N -3550: 0.3833 + 0.6734 =
//     1.0567; N -3800: 0.4103 + 0.7208 = 1.1311 (M_y = -N, V_z = -N/10).
//   Each trapezoid alone, as it once governed (rho_c 0.9870, the plate
//   between the webs whole): 0.9589 at N -3550.
//   Two U (back 200 × 8, legs 120 × 8 on the plate; A_s 3392 mm², I_s
//   492.48 cm⁴) at 290 and 890 mm: strips 493.0 (W 192), alone 1133.8,
//   lumped 808.4 (governs), rho_c 0.8465 (the lumped column: sigma_cr,c
//   743.8, chi_c 0.8159, xi 0.0868): N -3550: 0.3705 + 0.6367 = 1.0071; N
//   -3800: 0.3966 + 0.6815 = 1.0781 (each alone 0.9823 once).
//   Three flats 120 × 12 at 295, 590 and 885 mm: alone 1683.4, lumped
//   507.7, A.1 496.5 N/mm² (governs, psi 1); each column with its strut's
//   strip, 295 mm (Figure A.1, the flat of no width): sigma_cr,c 373.1, e
//   52.10, i 33.54, alpha_e 0.6298, chi_c 0.6198, xi 0.3307, rho_c 0.8235;
//   sub-panels 289 / 283 / 283 / 289 mm (class 1); N pass A_eff 426.45
//   cm², e_N -56.41 mm; M pass W_o 22330 cm³: N -3550: 0.3897 + 0.6802 =
//   1.0699, the orthotropic option on or off; N -3800: 1.1452.  (Each flat alone with its neighbours rigid, as
//   the option off once took it: 0.9536.)
// The web 1500 × 10 of girder G1 (flanges 400 × 25, S355, a 2500) by
// reduced stresses under M_y: the gross section with the flats (12 × 120
// each), its stresses at the web's edges; (10.6) with sigma alone alpha_cr
// = alpha_cr,x; alpha_ult,k of the tension edge (the larger stress); rho of
// 4.4 (psi of the web), rho_c with lambda_c = lambda_p and the governing
// stiffener's column (the one next to the compressed flange), where a
// lumped case governs the lumped column beside it: the smaller;
// U = sigma/(rho_c f_y/gamma_M1) at the compressed edge:
//   flats at 200, 550, 900 mm, M_y 5500 kNm: 267.87 / -284.04 N/mm²; alone
//   1910.7 and 2293.3, lumped 860.0 (governs); alpha_ult 1.250, alpha_cr
//   3.210, lambda_p 0.6239, rho 1; flat 1's column sigma_cr,c 644.5, chi_c
//   0.7401, xi 0.3343, rho_c 0.8848; the lumped column 769.4, 0.7396,
//   0.1177, 0.7973: U = 267.87/(0.7973·322.73) = 1.0411.  (Taken as the
//   only compression stiffener: 0.894 once.)
//   flats at 300 and 1000 mm: the first alone, its sub-panel to the edge
//   past the second in tension (b_1 300, b_2 1200): M_y 3000: sigma_cr,sl
//   500.0 N/mm²; M_y 5500: 275.50 / -281.14, sigma_cr,p 839.0, lambda_p
//   0.6439, chi_c 0.7223, xi 0.2114, rho_c 0.8273: U = 1.0318 (with b_2
//   700 once 0.933); the flat at 300 mm alone on the web: 273.55 / -286.84,
//   sigma_cr,p 852.1, rho_c 0.8331, U = 1.0175.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "output/utilisation.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"

using namespace buckling_test;

namespace {

// The hand model takes the stiffener's effective area as rho_c A_st; the
// method scales its plates' thicknesses (the trapezoid's walls) and takes
// the section analysis of its thin-walled model: a few units of the fourth
// figure of U.
constexpr double HAND_U = 0.002;


struct Box_Options {
  int method = BUCKLING_METHOD_EFFECTIVE_AREA;
  int orthotropic = 0;
  int source = CRITICAL_STRESS_FORMULAS;
  int flange = TOP;  // the girder turned over carries its stiffeners on its bottom flange
};

// The box with n stiffeners under the compressed flange, the first at y_0
// from the web's inner face, then every spacing mm.
Verified Verify_Box(const Cross_Section& stiffener, int n, double y_0, double spacing, double N, int depth = 1,
                    const Box_Options& options = {}) {
  auto p = Buckling_Position(Welded_Girder(PROFILE_BOX, 968, 10, 1200, 16, 0), options.method);
  p->forces_at_unstiffened_centroid = 1;
  p->a = 2500.0;
  p->longitudinal_stiffeners = 1;
  p->buckling.separate_effective_properties = 1;
  p->buckling.orthotropic_plate = options.orthotropic;
  p->buckling.coefficient_source = options.source;
  for (double& alpha_cr : p->buckling.alpha_cr) alpha_cr = 2.0;
  Stiffener_Layout& flange = p->layouts[options.flange == TOP ? LAYOUT_TOP_FLANGE : LAYOUT_BOTTOM_FLANGE];
  flange.count = n;
  flange.section = stiffener;
  flange.d_st0 = y_0 + 10.0;  // from the web's outer face
  flange.d_st = spacing;
  return Verify(p.get(), Forces(N, -N / 10.0, -N, options.flange), depth);
}

// The web of girder G1 with flats 120 × 12, the first y_0 below the top
// flange, then every spacing mm; turned, read from the other flange.
Verified Verify_Web(int method, int n, double y_0, double spacing, double N, double M_y, bool turned,
                    int depth = 1) {
  auto p = Buckling_Position(Girder_G1(), method);
  p->a = 2500.0;
  p->longitudinal_stiffeners = n > 0 ? 1 : 0;
  Stiffener_Layout& web = p->layouts[LAYOUT_WEB];
  web.count = n;
  web.section = Flat_Stiffener(120.0, 12.0);
  web.d_st = spacing;
  web.d_st0 = 25.0 + (turned ? 1500.0 - y_0 - (n - 1) * spacing : y_0);  // from the girder's top
  return Verify(p.get(), Forces(N, 0.0, M_y, turned ? BOTTOM : TOP), depth);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The pairs (I_sl cm⁴, A_sl cm²) the list prints for strips and columns.
std::set<std::pair<std::string, std::string>> Strips(const std::string& list) {
  std::set<std::pair<std::string, std::string>> strips;
  const std::string I = "I╬\\sl╬r = "_cp, A = "A╬\\sl╬r = "_cp;
  for (std::size_t at = list.find(I); at != std::string::npos; at = list.find(I, at + 1)) {
    const std::size_t a = list.find(A, at);
    const std::size_t end = list.find('\n', at);
    if (a == std::string::npos || a > end) continue;
    const std::string i_value = list.substr(at + I.size(), list.find(' ', at + I.size()) - at - I.size());
    const std::string a_value = list.substr(a + A.size(), list.find(' ', a + A.size()) - a - A.size());
    strips.insert({i_value, a_value});
  }
  return strips;
}

}  // namespace

// Two trapezoids and two U stiffeners on the box flange are lumped and
// fail (head comment), the girder turned the same; each stiffener prints
// one strip, the same in every line and in both methods (the reduced
// stress method's column and sigma_cr,p lines too).
TEST(CompressionStiffenerRuns, TwoClosedStiffenersAreLumpedAndTheBoxFails) {
  const Annex_Scope annex(0, 1.2);
  const struct Row {
    const char* source;
    Cross_Section stiffener;
    double N, U;
    std::set<std::pair<std::string, std::string>> strips;  // one stiffener's and both lumped
  } rows[] = {
      {"trapezoids, N -3300", Trapezoid_Stiffener(), -3300, 0.9823, {{"2485.0", "106.8"}, {"4970.0", "213.5"}}},
      {"trapezoids, N -3550", Trapezoid_Stiffener(), -3550, 1.0567, {{"2485.0", "106.8"}, {"4970.0", "213.5"}}},
      {"trapezoids, N -3800", Trapezoid_Stiffener(), -3800, 1.1311, {{"2485.0", "106.8"}, {"4970.0", "213.5"}}},
      {"U, N -3550", U_Stiffener_200(), -3550, 1.0071, {{"2530.2", "112.8"}, {"5060.3", "225.6"}}},
      {"U, N -3800", U_Stiffener_200(), -3800, 1.0781, {{"2530.2", "112.8"}, {"5060.3", "225.6"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (int flange : {TOP, BOTTOM}) {
      SCOPED_TRACE(flange == TOP ? "as built" : "turned");
      Box_Options options;
      options.flange = flange;
      const Verified v = Verify_Box(row.stiffener, 2, 290, 600, row.N, 2, options);
      ASSERT_EQ(v.failed, 0) << v.list;
      EXPECT_NEAR(v.record.U, row.U, HAND_U) << v.list;
      EXPECT_EQ(Utilisation_Fulfilled(v.record.U), row.U <= 1.0);
      EXPECT_TRUE(Has(v.list, "maßgebend: min σ╬\\cr,p╬r = "_cp)) << v.list;
      EXPECT_TRUE(Has(v.list, " (beide Steifen gemeinsam)\n")) << v.list;
      EXPECT_TRUE(Has(v.list, "Knickstab beide Steifen gemeinsam")) << v.list;
      if (!row.strips.empty()) {
        EXPECT_EQ(Strips(v.list), row.strips) << v.list;
      }
      options.method = BUCKLING_METHOD_REDUCED_STRESS;
      const Verified r = Verify_Box(row.stiffener, 2, 290, 600, row.N, 2, options);
      ASSERT_EQ(r.failed, 0) << r.list;
      EXPECT_TRUE(Has(r.list, " (beide Steifen gemeinsam)\n")) << r.list;
      if (!row.strips.empty()) {
        EXPECT_EQ(Strips(r.list), row.strips) << r.list;
      }
    }
  }
}

// Three flats on the box flange, all compressed: the plate takes the
// smallest of each alone, each two lumped and A.1, which governs (psi 1,
// within A.1's scope), and fails; the orthotropic option changes nothing
// there: the same cases, the same list (head comment).
TEST(CompressionStiffenerRuns, ThreeFlatsOnTheBoxFlangeTakeTheOrthotropicPlateWithTheOptionOff) {
  const Annex_Scope annex(0, 1.2);
  for (double N : {-3550.0, -3800.0}) {
    SCOPED_TRACE(N);
    const double U = N == -3550.0 ? 1.0699 : 1.1452;
    Box_Options on;
    on.orthotropic = 1;
    const Verified with = Verify_Box(Flat_Stiffener(120, 12), 3, 295, 295, N, 1, on);
    const Verified without = Verify_Box(Flat_Stiffener(120, 12), 3, 295, 295, N, 1);
    ASSERT_EQ(with.failed, 0) << with.list;
    ASSERT_EQ(without.failed, 0) << without.list;
    EXPECT_NEAR(with.record.U, U, HAND_U) << with.list;
    EXPECT_NEAR(without.record.U, U, HAND_U) << without.list;
    EXPECT_GE(without.record.U, with.record.U - 1e-9);
    EXPECT_FALSE(Utilisation_Fulfilled(without.record.U));
    EXPECT_TRUE(Has(without.list, "drei Längssteifen in der Druckzone:"_cp)) << without.list;
    EXPECT_TRUE(Has(without.list, "maßgebend: min σ╬\\cr,p╬r = 496.5 N/mm² (äquivalente orthotrope Platte)\n"_cp))
        << without.list;
    EXPECT_EQ(with.list, without.list);
  }
}

// The web of G1 with three flats, two of them compressed, by reduced
// stresses: both lumped govern and the web fails at 1.0411 by hand, no
// longer "the only compression stiffener"; the girder turned the same.
// By effective widths the same case governs.
TEST(CompressionStiffenerRuns, TwoCompressionStiffenersAmongThreeFailTheWeb) {
  const Annex_Scope annex(0, 1.2);
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as built");
    const Verified r = Verify_Web(BUCKLING_METHOD_REDUCED_STRESS, 3, 200, 350, 0, 5500, turned, 2);
    ASSERT_EQ(r.failed, 0) << r.list;
    EXPECT_NEAR(r.record.U, 1.0411, HAND_U) << r.list;
    EXPECT_FALSE(Utilisation_Fulfilled(r.record.U));
    EXPECT_FALSE(Has(r.list, "Nur eine Längssteife"_cp)) << r.list;
    const std::string pair = turned ? "Steifen 2 und 3 gemeinsam" : "Steifen 1 und 2 gemeinsam";
    EXPECT_TRUE(Has(r.list, "maßgebend: min σ╬\\cr,p╬r = 860.0 N/mm² ("_cp + pair + ")\n")) << r.list;
    EXPECT_TRUE(Has(r.list, "maßgebend: min ρ╬\\c╬r = 0.797 (Knickstab "_cp + pair + ")\n")) << r.list;
    const Verified e = Verify_Web(BUCKLING_METHOD_EFFECTIVE_AREA, 3, 200, 350, 0, 5500, turned);
    ASSERT_EQ(e.failed, 0) << e.list;
    EXPECT_TRUE(Has(e.list, "(maßgebend: "_cp + pair + ")")) << e.list;
  }
}

// A flat in the tension zone is no support: the web with flats at 300 and
// 1000 mm takes the first's sub-panel to the edge (b_2 1200 mm, sigma_cr,sl
// 500.0 N/mm²) and fails above the web with the flat at 300 mm alone.
TEST(CompressionStiffenerRuns, AFlatInTheTensionZoneIsNoSupport) {
  const Annex_Scope annex(0, 1.2);
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as built");
    const Verified m = Verify_Web(BUCKLING_METHOD_REDUCED_STRESS, 2, 300, 700, 0, 3000, turned, 2);
    ASSERT_EQ(m.failed, 0) << m.list;
    EXPECT_TRUE(Has(m.list, turned ? "b╬\\1╬r = 1200.0 mm, b╬\\2╬r = 300.0 mm"_cp
                                   : "b╬\\1╬r = 300.0 mm, b╬\\2╬r = 1200.0 mm"_cp))
        << m.list;
    EXPECT_TRUE(Has(m.list, " = 500.0 N/mm²,  I╬\\sl╬r = "_cp)) << m.list;
    EXPECT_TRUE(Has(m.list, "Annahme: Nur eine Längssteife in der Druckzone"_cp)) << m.list;
    const Verified two = Verify_Web(BUCKLING_METHOD_REDUCED_STRESS, 2, 300, 700, 0, 5500, turned);
    const Verified one = Verify_Web(BUCKLING_METHOD_REDUCED_STRESS, 1, 300, 0, 0, 5500, turned);
    ASSERT_EQ(two.failed, 0) << two.list;
    ASSERT_EQ(one.failed, 0) << one.list;
    EXPECT_NEAR(two.record.U, 1.0318, HAND_U) << two.list;
    EXPECT_NEAR(one.record.U, 1.0175, HAND_U) << one.list;
    EXPECT_FALSE(Utilisation_Fulfilled(two.record.U));
  }
}

// A web never passes with a flat added in its tension zone where it failed
// without it, whatever the method, the coefficient source, the moment's
// sign (the girder turned) and a tensile axial force: the flats of G1's
// web at 200 and 550 mm, or at 300 mm, with a flat added at 900 or 1000 mm,
// under moments from passing to failing.
TEST(CompressionStiffenerRuns, AFlatAddedInTheTensionZoneNeverLetsAFailingWebPass) {
  const Annex_Scope annex(0, 1.2);
  const struct Layout {
    int n;
    double y_0, spacing, added_spacing;  // the layout with the added flat: n + 1 flats
  } layouts[] = {{2, 200, 350, 350}, {1, 300, 0, 700}};
  int failing = 0, passing = 0;  // the webs without the added flat: the walk holds both
  for (int method : {BUCKLING_METHOD_REDUCED_STRESS, BUCKLING_METHOD_EFFECTIVE_AREA}) {
    SCOPED_TRACE(method == BUCKLING_METHOD_REDUCED_STRESS ? "reduced stresses" : "effective widths");
    for (const Layout& l : layouts) {
      SCOPED_TRACE(l.n);
      for (double N : {0.0, 1000.0}) {
        for (double M_y : {4800.0, 5200.0, 5500.0, 5900.0, 6400.0}) {
          for (bool turned : {false, true}) {
            SCOPED_TRACE(std::to_string(N) + " kN, " + std::to_string(M_y) + (turned ? " kNm, turned" : " kNm"));
            const Verified without = Verify_Web(method, l.n, l.y_0, l.spacing, N, M_y, turned, 0);
            const double spacing = l.n == 1 ? l.added_spacing : l.spacing;
            const Verified with = Verify_Web(method, l.n + 1, l.y_0, spacing, N, M_y, turned, 0);
            ASSERT_EQ(without.failed, 0);
            ASSERT_EQ(with.failed, 0);
            if (!Utilisation_Fulfilled(without.record.U)) {
              EXPECT_FALSE(Utilisation_Fulfilled(with.record.U));
              ++failing;
            } else {
              ++passing;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(failing, 0);
  EXPECT_GT(passing, 0);
}

// Within A.1's scope (psi >= 0.5) a plate never passes with the
// orthotropic option off where it fails with it on: three and four flats
// on the box flange, N and M_y raised together, both methods and the
// three coefficient sources (the eigenvalue tool and a given alpha_cr
// take no option: the same), the girder turned.
TEST(CompressionStiffenerRuns, TheOptionOffNeverPassesWhereTheOrthotropicPlateFails) {
  const Annex_Scope annex(0, 1.2);
  const struct Layout {
    int n;
    double y_0, spacing;
  } layouts[] = {{3, 295, 295}, {4, 236, 236}};
  int failing = 0, passing = 0;  // with the option on: the walk holds both
  for (int method : {BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS}) {
    SCOPED_TRACE(method == BUCKLING_METHOD_REDUCED_STRESS ? "reduced stresses" : "effective widths");
    for (int source : {CRITICAL_STRESS_FORMULAS, CRITICAL_STRESS_TOOL, CRITICAL_STRESS_GIVEN}) {
      SCOPED_TRACE(source);
      for (const Layout& l : layouts) {
        SCOPED_TRACE(l.n);
        for (double N : {-3000.0, -3550.0, -3800.0}) {
          if (source == CRITICAL_STRESS_TOOL && N != -3550.0) continue;  // the tool is slow: one level
          for (int flange : {TOP, BOTTOM}) {
            SCOPED_TRACE(std::to_string(N) + (flange == TOP ? "" : ", turned"));
            Box_Options on{method, 1, source, flange};
            Box_Options off{method, 0, source, flange};
            const Verified with = Verify_Box(Flat_Stiffener(120, 12), l.n, l.y_0, l.spacing, N, 0, on);
            const Verified without = Verify_Box(Flat_Stiffener(120, 12), l.n, l.y_0, l.spacing, N, 0, off);
            ASSERT_EQ(with.failed, 0);
            ASSERT_EQ(without.failed, 0);
            EXPECT_GE(without.record.U, with.record.U - 1e-9);
            if (!Utilisation_Fulfilled(with.record.U)) {
              EXPECT_FALSE(Utilisation_Fulfilled(without.record.U));
              ++failing;
            } else {
              ++passing;
            }
            if (source != CRITICAL_STRESS_FORMULAS) {
              EXPECT_DOUBLE_EQ(without.record.U, with.record.U);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(failing, 0);
  EXPECT_GT(passing, 0);
}
