// Patch-load resistance of girder G2 (web 1000 × 8, flanges 300 × 20, S235,
// gamma_M1 1.1) by hand calculation to EN 1993-1-5 section 6, with F_cr =
// k_F sigma_E t_w h_w (sigma_E = 12.1472 N/mm²; EN 6.5 writes 0.9 k_F E t³/
// h_w, which gives the values in brackets of the comments), m_1 = 300/8 =
// 37.5, m_2 = 0.02 (1000/20)² = 50, l_y = s_s + 2 t_f (1 + sqrt(m_1 + m_2)),
// lambda_F = sqrt(f_y t_w l_y/F_cr), chi_F = 0.5/lambda_F, F_Rd = f_y chi_F
// l_y t_w/gamma_M1.
#include "plate_buckling/transverse_load_resistance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "plate_buckling/stiffener_checks.h"

using namespace buckling_test;

namespace {

constexpr double KN = 1000.0;
constexpr double PRINTED_KN = 0.006;  // half a unit of the printed kN plus the source's rounding of sigma_E

struct G2_Patch {
  Plate_Record web = Steel_Plate(8.0, 1000.0, 2000.0, 235.0);
  Transverse_Load_Input in;
  explicit G2_Patch(int type, double c = 0.0) {
    Clear_Transverse_Load_Input(&in);
    in.location = type;
    in.web = &web;
    in.b_f = 300.0;
    in.t_f = 20.0;
    in.s_s = 100.0;
    in.c = c;
    in.F_z_Ed = 300e3;
    in.gamma_M1 = 1.1;
  }
  // F_Rd from the utilisation of a 300 kN load.
  double F_Rd(std::FILE* list = nullptr, int depth = 0) {
    const double U = Calc_Transverse_Load_Resistance(&in, list, depth);
    return U > 0.0 ? in.F_z_Ed / U / KN : U;
  }
};

}  // namespace

TEST(PatchLoad, G2LoadTypesStandardAnnex) {
  const Annex_Scope annex(0);
  struct Row {
    const char* source;
    int type;
    double c, k_F, F_Rd;
    const char* list_values[3];
  } rows[] = {
      // a: k_F 6.5, F_cr 631.65 (628.99), l_y 514.17, lambda 1.2371, chi 0.4042
      {"type a", PATCH_LOAD_TYPE_A, 0.0, 6.5, 355.18, {"631.7", "514.2", "1.237"}},
      // b: k_F 3.5 + 0.5 = 4.0, lambda 1.5769
      {"type b", PATCH_LOAD_TYPE_B, 0.0, 4.0, 278.63, {"388.7", "514.2", "1.577"}},
      // c, c 0: k_F 2 + 6·0.1 = 2.6, l_e = 2.6 E 64/(2·235·1000) = 74.35,
      // l_y = min(74.35 + 20 sqrt(18.75 + 13.82 + 50), 74.35 + 20 sqrt(87.5)) = 256.08
      {"type c, c 0", PATCH_LOAD_TYPE_C, 0.0, 2.6, 158.53, {"74.3", "256.1", "2.60"}},
      // c 150: k_F 3.5, l_e 100.09, l_y 287.17
      {"type c, c 150", PATCH_LOAD_TYPE_C, 150.0, 3.5, 194.78, {"100.1", "287.2", "3.50"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    G2_Patch p(row.type, row.c);
    EXPECT_NEAR(Calc_Transverse_Load_K_F(row.type, &p.web, nullptr, 0, 0, 100.0, row.c, 20.0, nullptr, 0), row.k_F,
                1e-9);
    const output_test::List_Capture list;
    EXPECT_NEAR(p.F_Rd(list.get(), 2), row.F_Rd, 0.01);
    for (const char* value : row.list_values) EXPECT_NE(list.text().find(value), std::string::npos) << value;
  }
}

TEST(PatchLoad, G2GermanAnnexDropsM2) {
  // NA_DE: m_2 = 0, l_y = 100 + 40 (1 + sqrt 37.5) = 384.95 for types a, b.
  const Annex_Scope annex(1);
  struct Row {
    int type;
    double F_Rd;
  } rows[] = {{PATCH_LOAD_TYPE_A, 307.32}, {PATCH_LOAD_TYPE_B, 241.09}, {PATCH_LOAD_TYPE_C, 136.01}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    G2_Patch p(row.type);
    EXPECT_NEAR(p.F_Rd(), row.F_Rd, 0.01);
  }
}

TEST(PatchLoad, G2UtilisationAndDoubleLoad) {
  // 300 kN type a: 300/355.18 = 0.845.  With a_R 400 the double load 600 kN
  // on s_s 400: l_y = 400 + 40·10.354 = 814.17, lambda 1.5567, F_Rd 446.94,
  // 600/446.94 = 1.342 governs.
  const Annex_Scope annex(0);
  G2_Patch p(PATCH_LOAD_TYPE_A);
  EXPECT_NEAR(Calc_Transverse_Load_Resistance(&p.in, nullptr, 0), 300.0 / 355.18, 0.0005);
  p.in.a_R = 400.0;
  const output_test::List_Capture list;
  EXPECT_NEAR(Calc_Transverse_Load_Resistance(&p.in, list.get(), 1), 600.0 / 446.94, 0.0005);
  EXPECT_NE(list.text().find("Doppellast"), std::string::npos);
  EXPECT_NE(list.text().find("446.94"), std::string::npos);
}

TEST(PatchLoad, FlatStiffenerTypeA) {
  // Flat 80 × 8 at b_1 200 (b_2 800): I_sl,1 = 126.83 cm⁴ (strip 8 + 100 +
  // 120), gamma_s,1 = 10.92·126.83e4/(1000·512) = 27.05 < gamma_s,2 = 13·8 +
  // 210·0.2 = 146.0; k_F,sl = (0.544 - 0.21) sqrt 27.05 = 1.737, k_F 8.237,
  // F_Rd 399.83.  NA_DE: k_F,2 = (0.8·0.07 + 0.6)·10^(0.542) = 2.285,
  // F_cr,2 = 2.285·303.68·8·200, F_cr = 465.13 kN, k_F 4.786, chi_F by the
  // curve alpha_p 0.21 = 0.6573, F_Rd 432.42.
  const Web_Width_Mode_Scope mode(0);
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  group.positions[0] = 200.0;
  struct Row {
    const char* source;
    int na_de;
    double k_F, F_Rd;
    std::vector<const char*> k_F_values, resistance_values;
  } rows[] = {
      {"standard annex", 0, 8.237, 399.83, {"126.8", "27.05", "146.00"}, {}},
      {"NA_DE", 1, 4.786, 432.42, {"2.29", "465.1"}, {"0.657"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Annex_Scope annex(row.na_de);
    G2_Patch p(PATCH_LOAD_TYPE_A);
    p.in.groups = &group;
    p.in.b_1 = 200.0;
    p.in.b_2 = 800.0;
    const output_test::List_Capture list;
    EXPECT_NEAR(Calc_Transverse_Load_K_F(PATCH_LOAD_TYPE_A, &p.web, &group, 200, 800, 100, 0, 20, list.get(), 2),
                row.k_F, 0.0005);
    for (const char* value : row.k_F_values) EXPECT_NE(list.text().find(value), std::string::npos) << value;
    const output_test::List_Capture resistance;
    EXPECT_NEAR(p.F_Rd(resistance.get(), 2), row.F_Rd, 0.01);
    for (const char* value : row.resistance_values)
      EXPECT_NE(resistance.text().find(value), std::string::npos) << value;
  }
}

TEST(PatchLoad, StiffenerOutsideTheRangeIsNotCounted) {
  // b_1/a = 0.05 is not above 0.051: k_F stays 6.5, the first sign in red.
  const Annex_Scope annex(0);
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  group.positions[0] = 100.0;
  const Plate_Record web = Steel_Plate(8.0, 1000.0, 2000.0, 235.0);
  const output_test::List_Capture list;
  EXPECT_DOUBLE_EQ(Calc_Transverse_Load_K_F(PATCH_LOAD_TYPE_A, &web, &group, 100, 900, 100, 0, 20, list.get(), 2), 6.5);
  const std::string text = list.text();
  const auto reason = text.find("nicht ber");
  ASSERT_NE(reason, std::string::npos);
  EXPECT_NE(text.find("{C 1 230 0 0}", reason), std::string::npos) << text;
}

TEST(PatchLoad, CoefficientEdgeCases) {
  // Type c at (s_s + c)/h_w = 0.8 is bounded to 6; h_w = a gives 8.0 (a) and 5.5 (b).
  const Plate_Record web = Steel_Plate(8.0, 1000.0, 1000.0, 235.0);
  EXPECT_DOUBLE_EQ(Calc_Transverse_Load_K_F(PATCH_LOAD_TYPE_C, &web, nullptr, 0, 0, 300, 500, 20, nullptr, 0), 6.0);
  EXPECT_DOUBLE_EQ(Calc_Transverse_Load_K_F(PATCH_LOAD_TYPE_A, &web, nullptr, 0, 0, 300, 0, 20, nullptr, 0), 8.0);
  EXPECT_DOUBLE_EQ(Calc_Transverse_Load_K_F(PATCH_LOAD_TYPE_B, &web, nullptr, 0, 0, 300, 0, 20, nullptr, 0), 5.5);
}

TEST(PatchLoad, StockyWebDropsM2OnceAndCapsChi) {
  // Web 300 × 20 under a flange 300 × 20, a 1000, type a: k_F = 6.18,
  // F_cr = k_F sigma_E 20·300 with sigma_E = 189800·(20/300)² = 843.6;
  // l_y with m_2 = 0.02·15² = 4.5 gives lambda_F < 0.5, so m_2 = 0 and
  // chi_F = 1 (0.5/lambda_F > 1).
  const Annex_Scope annex(0);
  Plate_Record web = Steel_Plate(20.0, 300.0, 1000.0, 235.0);
  Transverse_Load_Input in;
  Clear_Transverse_Load_Input(&in);
  in.web = &web;
  in.b_f = 300.0;
  in.t_f = 20.0;
  in.s_s = 100.0;
  in.F_z_Ed = 100e3;
  in.gamma_M1 = 1.1;
  const output_test::List_Capture list;
  const double U = Calc_Transverse_Load_Resistance(&in, list.get(), 2);
  const std::string text = list.text();
  EXPECT_NE(text.find("m╬\\2╬r = 0\n"_cp), std::string::npos) << text;
  EXPECT_NE(text.find(">  1"), std::string::npos);
  // Without m_2: l_y = 100 + 40 (1 + sqrt 15) = 294.92; F_Rd = 235·294.92·20/1.1.
  EXPECT_NEAR(U, 100e3 / (235.0 * 294.919 * 20.0 / 1.1), 1e-4);
}

TEST(PatchLoad, GermanAnnexRefusesOtherSources) {
  const Annex_Scope annex(1);
  G2_Patch p(PATCH_LOAD_TYPE_A);
  p.in.coefficient_source = COEFFICIENTS_BY_EIGENVALUES;
  const output_test::List_Capture list;
  EXPECT_NEAR(p.F_Rd(list.get(), 2), 307.32, 0.01);
  EXPECT_EQ(p.in.coefficient_source, COEFFICIENTS_BY_FORMULAS);
  EXPECT_NE(list.text().find("nicht zugelassen"), std::string::npos);
  EXPECT_NE(list.text().find("Z9-Werkzeug"), std::string::npos);
}

TEST(PatchLoad, ToolSourceTakesTheFormulasWithANote) {
  // The eigenvalue tool has no transverse load: k_F from EN 1993-1-5.
  const Annex_Scope annex(0);
  G2_Patch p(PATCH_LOAD_TYPE_A);
  p.in.coefficient_source = COEFFICIENTS_BY_EIGENVALUES;
  const output_test::List_Capture list;
  EXPECT_NEAR(p.F_Rd(list.get(), 1), 355.18, 0.01);
  EXPECT_NE(list.text().find("keine Querlast"), std::string::npos);
}

TEST(PatchLoad, FailuresAreVisible) {
  const Annex_Scope annex(0);
  struct Row {
    const char* source;
    int source_kind;
    double alpha_cr, gamma_M1, h_w, F;
    double expected;
    const char* line;
  } rows[] = {
      {"given alpha_cr 0 with a load: no resistance", COEFFICIENTS_GIVEN, 0.0, 1.1, 1000, 300e3, -1.0, "Fehler"},
      {"gamma_M1 0", COEFFICIENTS_BY_FORMULAS, 0.0, 0.0, 1000, 300e3, -1.0, "Fehler"},
      {"web depth 0", COEFFICIENTS_BY_FORMULAS, 0.0, 1.1, 0, 300e3, 0.0, "Abmessungen"},
      {"negative load", COEFFICIENTS_BY_FORMULAS, 0.0, 1.1, 1000, -1.0, 0.0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    G2_Patch p(PATCH_LOAD_TYPE_A);
    p.web.b = row.h_w;
    p.in.coefficient_source = row.source_kind;
    p.in.alpha_cr = row.alpha_cr;
    p.in.gamma_M1 = row.gamma_M1;
    p.in.F_z_Ed = row.F;
    const output_test::List_Capture list;
    EXPECT_EQ(Calc_Transverse_Load_Resistance(&p.in, list.get(), 1), row.expected);
    EXPECT_NE(list.text().find(row.line), std::string::npos) << list.text();
  }
}
