// Patch-load resistance of girder G2 (web 1000 × 8, flanges 300 × 20, S235,
// gamma_M1 1.1) by hand calculation to EN 1993-1-5 section 6, with F_cr =
// 0.9 k_F E t_w³/h_w (6.5) = k_F · 0.9·210000·512/1000 N = k_F · 96.768 kN
// (the exact plate constant pi²/(12 (1 - nu²)) = 0.9038 in place of 0.9
// would give 0.42 % more), m_1 = 300/8 =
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
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

constexpr double KN = 1000.0;
constexpr double PRINTED_KN = 0.006;  // half a unit of the printed kN plus the rounding of the hand values

// A load of type (a, b, c) on a web under a flange b_f × t_f over s_s,
// gamma_M1 1.1, c = 0.
Transverse_Load_Input Patch_Input(Plate_Record* web, int type, double b_f, double t_f, double s_s, double F) {
  Transverse_Load_Input in;
  Clear_Transverse_Load_Input(&in);
  in.location = type;
  in.web = web;
  in.b_f = b_f;
  in.t_f = t_f;
  in.s_s = s_s;
  in.F_z_Ed = F;
  in.gamma_M1 = 1.1;
  return in;
}

struct G2_Patch {
  Plate_Record web = Steel_Plate(8.0, 1000.0, 2000.0, 235.0);
  Transverse_Load_Input in;
  explicit G2_Patch(int type, double c = 0.0) : in(Patch_Input(&web, type, 300.0, 20.0, 100.0, 300e3)) { in.c = c; }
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
      // a: k_F 6.5, F_cr 6.5·96.768 = 628.99, l_y 514.17, F_y = 235·8·514.17
      // = 966.63 kN, lambda = sqrt(966.63/628.99) = 1.2397, chi 0.4033,
      // F_Rd = 235·0.4033·514.17·8/1.1 = 354.43 kN
      {"type a", PATCH_LOAD_TYPE_A, 0.0, 6.5, 354.43, {"629.0", "514.2", "1.240"}},
      // b: k_F 3.5 + 0.5 = 4.0, F_cr 387.07, lambda 1.5803
      {"type b", PATCH_LOAD_TYPE_B, 0.0, 4.0, 278.04, {"387.1", "514.2", "1.580"}},
      // c, c 0: k_F 2 + 6·0.1 = 2.6, l_e = 2.6 E 64/(2·235·1000) = 74.35,
      // l_y = min(74.35 + 20 sqrt(18.75 + 13.82 + 50), 74.35 + 20 sqrt(87.5)) = 256.08
      // F_cr 251.60, lambda 1.3833
      {"type c, c 0", PATCH_LOAD_TYPE_C, 0.0, 2.6, 158.20, {"74.3", "256.1", "2.60"}},
      // c 150: k_F 3.5, l_e 100.09, l_y 287.17, F_cr 338.69, lambda 1.2625
      {"type c, c 150", PATCH_LOAD_TYPE_C, 150.0, 3.5, 194.37, {"100.1", "287.2", "3.50"}},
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
  // NA_DE: m_2 = 0, l_y = 100 + 40 (1 + sqrt 37.5) = 384.95 for types a, b;
  // lambda 1.0726 (a), 1.3674 (b); type c l_y 209.40, lambda 1.1868.
  const Annex_Scope annex(1);
  struct Row {
    int type;
    double F_Rd;
  } rows[] = {{PATCH_LOAD_TYPE_A, 306.68}, {PATCH_LOAD_TYPE_B, 240.58}, {PATCH_LOAD_TYPE_C, 135.72}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    G2_Patch p(row.type);
    EXPECT_NEAR(p.F_Rd(), row.F_Rd, 0.01);
  }
}

TEST(PatchLoad, G2UtilisationAndDoubleLoad) {
  // 300 kN type a: 300/354.43 = 0.846.  With a_R 400 the double load 600 kN
  // on s_s 400: l_y = 400 + 40·10.354 = 814.17, lambda 1.5600, F_Rd 446.00,
  // 600/446.00 = 1.345 governs.
  const Annex_Scope annex(0);
  G2_Patch p(PATCH_LOAD_TYPE_A);
  EXPECT_NEAR(Calc_Transverse_Load_Resistance(&p.in, nullptr, 0), 300.0 / 354.43, 0.0005);
  p.in.a_R = 400.0;
  const output_test::List_Capture list;
  EXPECT_NEAR(Calc_Transverse_Load_Resistance(&p.in, list.get(), 1), 600.0 / 446.00, 0.0005);
  EXPECT_NE(list.text().find("Doppellast"), std::string::npos);
  EXPECT_NE(list.text().find("446.00"), std::string::npos);
}

// m_1 = f_yf b_f/(f_yw t_w) (EN 1993-1-5 (6.8)) takes the loaded flange's
// own strength beside the web's (it once was b_f/t_w, as if both were
// equal).  Web 1000 × 12 (a 2000) of S355 at f_yw = 355, flange 300 × 90 of
// S355 at f_yf = 315 (80 < t ≤ 100 mm, EN 10025-2), type a, s_s 100 mm,
// recommended values (m_2 kept), gamma_M1 1.1, by hand:
// m_1 = 315·300/(355·12) = 22.18, m_2 = 0.02·(1000/90)² = 2.47,
// l_y = 100 + 2·90·(1 + (22.18 + 2.47)^½) = 1173.72 mm,
// F_y = 355·12·1173.72 = 5000.04 kN, k_F = 6 + 2·(1000/2000)² = 6.5,
// F_cr = 0.9·6.5·210000·12³/1000 = 2122.85 kN, lambda_F = 1.5347,
// chi_F = 0.3258, F_Rd = 355·0.3258·1173.72·12/1.1 = 1480.89 kN
// (with m_1 = 300/12 = 25: l_y 1223.40 mm, 1511.91 kN, 2 % more).
// Without a flange strength the web's stands for it.
TEST(PatchLoad, FlangeFactorTakesTheFlangesOwnStrength) {
  const Annex_Scope annex(0);
  struct Row {
    const char* source;
    double f_yf, F_Rd;
    const char* m_1;  // UTF-8
  } rows[] = {
      {"flange 315, web 355", 315.0, 1480.89,
       "m╬\\1╬r = f╬\\yf╬r╬/.╬rb╬\\f╬r/(f╬\\yw╬r╬/.╬rt╬\\w╬r) = 315╬/.╬r300.0/(355╬/.╬r12.0) = 22.18"},
      {"no flange strength given: the web's", 0.0, 1511.91,
       "m╬\\1╬r = f╬\\yf╬r╬/.╬rb╬\\f╬r/(f╬\\yw╬r╬/.╬rt╬\\w╬r) = 355╬/.╬r300.0/(355╬/.╬r12.0) = 25.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Plate_Record web = Steel_Plate(12.0, 1000.0, 2000.0, 355.0);
    Transverse_Load_Input in = Patch_Input(&web, PATCH_LOAD_TYPE_A, 300.0, 90.0, 100.0, 1000e3);
    in.f_yf = row.f_yf;
    const output_test::List_Capture list;
    const double U = Calc_Transverse_Load_Resistance(&in, list.get(), 2);
    ASSERT_GT(U, 0.0);
    EXPECT_NEAR(1000.0 / U, row.F_Rd, 0.01 + PRINTED_KN);
    EXPECT_NE(list.text().find(cp850::Utf8_To_Cp850(row.m_1)), std::string::npos) << list.text();
  }
}

TEST(PatchLoad, FlatStiffenerTypeA) {
  // Flat 80 × 8 at b_1 200 (b_2 800): I_sl,1 = 126.83 cm⁴ (strip 8 + 100 +
  // 120), gamma_s,1 = 10.92·126.83e4/(1000·512) = 27.05 < gamma_s,2 = 13·8 +
  // 210·0.2 = 146.0; k_F,sl = (0.544 - 0.21) sqrt 27.05 = 1.737, k_F 8.237,
  // F_cr = 8.237·96.768 = 797.08 kN, F_Rd 398.99.  NA_DE: k_F,2 = (0.8·0.07 +
  // 0.6)·10^(0.542) = 2.285, F_cr,2 = 2.285·303.68·8·200, F_cr = 465.13 kN,
  // k_F = 465.13/96.768 = 4.807, chi_F by the curve alpha_p 0.21 = 0.6573,
  // F_Rd 432.42.
  const Web_Width_Mode_Scope mode(0);
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  group.positions[0] = 200.0;
  struct Row {
    const char* source;
    int na_de;
    double k_F, F_Rd;
    std::vector<const char*> k_F_values, resistance_values;
  } rows[] = {
      {"standard annex", 0, 8.237, 398.99, {"126.8", "27.05", "146.00"}, {}},
      {"NA_DE", 1, 4.807, 432.42, {"2.29", "465.1"}, {"0.657"}},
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

// The stiffener's share k_F,sl = (5.44 b_1/a - 0.21)·gamma_s^½ (EN 1993-1-5
// 6.4(2)) written against 0 where it adds nothing: a panel a = 200 mm on
// the web 1000 × 8 with the flat at b_1 = 60.1 mm (b_1/a = 0.3005 < 0.301,
// so the stiffener counts) has gamma_s,2 = 13·0.2³ + 210·(0.3 - 0.3005) =
// 0.104 - 0.105 = -0.001 < gamma_s,1: gamma_s takes no stiffness and k_F,sl
// = 0, which reads "0.00 ≤ 0", never "0.00 < 0" (nor gamma_s "-0.00");
// the flat at b_1 = 200 on a = 2000 mm adds 1.74 (FlatStiffenerTypeA).
TEST(PatchLoad, AShareOfNoStiffnessReadsAsItIsHeldToZero) {
  const Annex_Scope annex(0);
  const Web_Width_Mode_Scope mode(0);
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  const struct Row {
    const char* source;
    double a, b_1;
    const char* share;  // UTF-8
  } rows[] = {
      {"gamma_s of no stiffness", 200.0, 60.1, " = 0.00 ≤ 0  →  Steifen unwirksam,  γ╬\\s╬r = γ╬\\s,2╬r = 0.00\n"},
      {"a share", 2000.0, 200.0, " = 1.74,  γ╬\\s╬r = γ╬\\s,1╬r = 27.05\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    group.positions[0] = row.b_1;
    const Plate_Record web = Steel_Plate(8.0, 1000.0, row.a, 235.0);
    const output_test::List_Capture list;
    Calc_Transverse_Load_K_F(PATCH_LOAD_TYPE_A, &web, &group, row.b_1, 1000.0 - row.b_1, 100, 0, 20, list.get(), 2);
    const std::string line =
        cp850::Utf8_To_Cp850("Steifenanteil k╬\\F,sl╬r = (5.44╬/.╬rb╬\\1╬r/a-0.21)╬/.╬rγ╬\\s╬r╬/1/2╬r") +
        cp850::Utf8_To_Cp850(row.share);
    EXPECT_NE(list.text().find(line), std::string::npos) << list.text();
  }
}

// The same flat on both faces of the web, a pair about its mid-plane:
// I_sl,1 = 2·(341333.3 + 640·44²) + 228·8³/12 = 317.05 cm⁴, gamma_s,1 =
// 10.92·317.05e4/(1000·512) = 67.62 < 146.0, k_F,sl = 0.334·67.62^½ = 2.747,
// k_F = 6.5 + 2.747 = 9.247 (EN 1993-1-5 6.4(4), standard annex).
TEST(PatchLoad, APairOnBothFacesIsTakenAsBothFlats) {
  const Annex_Scope annex(0);
  const Web_Width_Mode_Scope mode(0);
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  group.positions[0] = 200.0;
  group.side = STIFFENER_SIDE_BOTH;
  G2_Patch p(PATCH_LOAD_TYPE_A);
  const output_test::List_Capture list;
  EXPECT_NEAR(Calc_Transverse_Load_K_F(PATCH_LOAD_TYPE_A, &p.web, &group, 200, 800, 100, 0, 20, list.get(), 2), 9.247,
              0.0005);
  for (const char* value : {"317.0", "67.62", "146.00"}) EXPECT_NE(list.text().find(value), std::string::npos) << value;
}

TEST(PatchLoad, GermanAnnexCurveIsCutAtOne) {
  // Web 1000 × 16 (a 2000, S235) with the flat 80 × 8 at b_1 200, type a, NA_DE (m_2 = 0):
  // strip 8 + 100 + 240 = 348: I_sl,1 = 178.27 cm⁴, gamma_s,1 = 10.92·178.27e4/(1000·16³) = 4.753,
  // k_F,1 = 6.5 + 0.334 sqrt 4.753 = 7.228, F_cr,1 = 7.228·48.589·16·1000 = 5619 kN;
  // k_F,2 = 2.285 (as above), F_cr,2 = 2.285·1214.7·16·200 = 8883 kN; F_cr = 3442 kN.
  // l_y = 100 + 40 (1 + sqrt(300/16)) = 313.21 mm, F_y = 235·16·313.21 = 1177.65 kN,
  // lambda_F = sqrt(1177.65/3442) = 0.585 < lambda_p0 = 0.8: phi_p = 0.770 and the curve
  // gives 1.165, but chi_F <= 1 (6.2: F_Rd at most f_yw l_y t_w/gamma_M1), so
  // F_Rd = 235·313.21·16/1.1 = 1070.59 kN, not 1247 kN.
  const Web_Width_Mode_Scope mode(0);
  const Annex_Scope annex(1);
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  group.positions[0] = 200.0;
  Plate_Record web = Steel_Plate(16.0, 1000.0, 2000.0, 235.0);
  Transverse_Load_Input in = Patch_Input(&web, PATCH_LOAD_TYPE_A, 300.0, 20.0, 100.0, 1000e3);
  in.groups = &group;
  in.b_1 = 200.0;
  in.b_2 = 800.0;
  const output_test::List_Capture list;
  const double U = Calc_Transverse_Load_Resistance(&in, list.get(), 2);
  EXPECT_NEAR(1000.0 / U, 1070.59, 0.01);
  const std::string text = list.text();
  EXPECT_NE(text.find("1.165  >  1"), std::string::npos) << text;
  EXPECT_NE(text.find("0.585"), std::string::npos) << text;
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
  // F_cr = 0.9·6.18·210000·20³/300 = 31147 kN;
  // l_y with m_2 = 0.02·15² = 4.5 gives lambda_F < 0.5, so m_2 = 0 and
  // chi_F = 1 (0.5/lambda_F > 1).
  const Annex_Scope annex(0);
  Plate_Record web = Steel_Plate(20.0, 300.0, 1000.0, 235.0);
  Transverse_Load_Input in = Patch_Input(&web, PATCH_LOAD_TYPE_A, 300.0, 20.0, 100.0, 100e3);
  const output_test::List_Capture list;
  const double U = Calc_Transverse_Load_Resistance(&in, list.get(), 2);
  const std::string text = list.text();
  EXPECT_NE(text.find("m╬\\2╬r = 0\n"_cp), std::string::npos) << text;
  EXPECT_NE(text.find(">  1"), std::string::npos);
  // Without m_2: l_y = 100 + 40 (1 + sqrt 15) = 294.92; F_Rd = 235·294.92·20/1.1.
  EXPECT_NEAR(U, 100e3 / (235.0 * 294.919 * 20.0 / 1.1), 1e-4);
}

// The rolled IPE 600 (h 600, b 220, t_w 12, t_f 19) of S355 under a load
// of 300 kN at its unstiffened end (type c, c = 0, s_s = 50 mm, a = 2000
// mm), by hand to EN 1993-1-5 section 6:
//   h_w = 600 - 2·19 = 562 mm, k_F = 2 + 6 (50 + 0)/562 = 2.5338 (6.4),
//   F_cr = 0.9 k_F E t_w³/h_w = 0.9·2.5338·210000·1728/562 = 1472.46 kN (6.5),
//   l_e = min(k_F E t_w²/(2 f_y h_w), s_s + c) = min(192.0, 50) = 50 mm,
//   m_1 = 220/12 = 18.333, m_2 = 0.02 (562/19)² = 17.498,
//   l_y = min(50 + 19 sqrt(18.333/2 + (50/19)² + 17.498),
//             50 + 19 sqrt(18.333 + 17.498)) = min(160.12, 163.73) = 160.12 mm,
//   F_y = 355·12·160.12 = 682.10 kN, lambda_F = sqrt(682.10/1472.46) = 0.6806,
//   chi_F = 0.5/0.6806 = 0.7346, F_Rd = 355·0.7346·160.12·12/1.1 = 455.54 kN.
// The exact plate constant 0.9038 would give F_cr 1478.69 kN and F_Rd 456.50 kN.
TEST(PatchLoad, RolledSectionAtTheGirderEndByTheStandardsFactor) {
  const Annex_Scope annex(0);
  Plate_Record web = Steel_Plate(12.0, 562.0, 2000.0, 355.0);
  Transverse_Load_Input in = Patch_Input(&web, PATCH_LOAD_TYPE_C, 220.0, 19.0, 50.0, 300e3);  // c = 0
  const output_test::List_Capture list;
  const double U = Calc_Transverse_Load_Resistance(&in, list.get(), 2);
  EXPECT_NEAR(300.0 / U, 455.54, PRINTED_KN + 0.005);
  const std::string text = list.text();
  for (const char* value : {"F╬\\cr╬r = 0.9"_cp, "= 1472.5 kN"_cp, "l╬\\y╬r = min(l╬\\y,2╬r,l╬\\y,3╬r) = 160.1 mm"_cp,
                            "= 0.681", "F╬\\z,Rd╬r = f╬\\y╬r"_cp, "= 455.54 kN"})
    EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
}

TEST(PatchLoad, GermanAnnexRefusesOtherSources) {
  const Annex_Scope annex(1);
  G2_Patch p(PATCH_LOAD_TYPE_A);
  p.in.coefficient_source = COEFFICIENTS_BY_EIGENVALUES;
  const output_test::List_Capture list;
  EXPECT_NEAR(p.F_Rd(list.get(), 2), 306.68, 0.01);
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
  EXPECT_NEAR(p.F_Rd(list.get(), 1), 354.43, 0.01);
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
