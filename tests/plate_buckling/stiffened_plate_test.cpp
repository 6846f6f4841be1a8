// Critical stresses of stiffened panels (EN 1993-1-5 Annex A.1 and A.2.2)
// and the plate/column interaction of 4.5 against hand calculations.
//
// The strut: a web plate t = 8 with a flat 80 × 8 (S235), plate width 500,
// b_1 = 250, b_2 = 750 from the stiffener's centre line (web width mode 0):
//   A_sl = 500·8 + 640 = 4640 mm²; z_c = (640·48 + 4000·4)/4640 = 10.069;
//   I_sl = 341333.3 + 640·37.931² + 4000·(5.333 + 6.069²) = 1430789 mm⁴;
//   a_c = 4.33 (I_sl 250² 750²/(8³ 1000))^¼ = 2424.2 mm.
#include "plate_buckling/critical_plate_stress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "buckling_test_sections.h"
#include "materials/list_lines.h"
#include "plate_buckling/plate_reduction.h"
#include "plate_buckling/stiffener_values.h"
#include "support/code_page_text.h"

namespace {

using buckling_test::Flat_Stiffener;
using buckling_test::Group_Of;
using buckling_test::Steel_Plate;
using buckling_test::Web_Width_Mode_Scope;
using materials_test::List_Text_Of;

// Hand calculations given to 0.01 (stresses) and 0.001 (factors).
constexpr double HAND_STRESS = 0.005;
constexpr double HAND_FACTOR = 0.0005;

// A.2.2 for the group's stiffener on a strip of the plate's width b_p
// (b_sl = b_p + W, W its width at the plate), its clear sub-panels b_1 and
// b_2 beside its foot: the distances b_1 + W/2 and b_2 + W/2 of its centre
// line from its supports; the edge stresses at y = 0 and y = b.
double Group_Strut_Sigma(const Plate_Record& plate, const Buckling_Stiffener_Group& group,
                         const Plate_Edge_Stresses& edges, double sigma_sl, double b_1, double b_2,
                         std::FILE* list = nullptr, int depth = 0) {
  Stiffener_Strip strip;
  Calc_Stiffener_Strip(Group_Plate_Stiffener(&group), plate.b, plate.t, &strip);
  return Calc_Strut_Sigma_Cr_P({&plate, edges, 1, &group}, strip, sigma_sl, b_1 + strip.W / 2.0,
                               b_2 + strip.W / 2.0, list, depth);
}

double Strut_Sigma(double a, double b_p = 500) {
  const Plate_Record plate = Steel_Plate(8, b_p, a, 235);
  const Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80, 8), 1);
  return Group_Strut_Sigma(plate, group, {100, 100}, 100, 250, 750);
}

// The column of a plate strip (its width the strip's) under the edge
// stresses at y = 0 and y = b, its strip referred to sigma_cr,p's lines.
Column_Input Column_Of(const Plate_Record& plate, const Plate_Edge_Stresses& edges, double sigma_sl,
                       double sigma_cr_p = 0.0, double rho = 0.0, double lambda_c = 0.0) {
  Column_Input in;
  in.plate = {&plate, edges, 1, nullptr};
  in.sigma_sl = sigma_sl;
  in.sigma_cr_p = sigma_cr_p;
  in.rho = rho;
  in.lambda_c = lambda_c;
  in.label = "c";
  in.strip_in_plate_lines = true;
  return in;
}

// sigma_cr,c of the column of the stiffener (or none) on the plate's strip.
double Column_Sigma(const Plate_Record& plate, const Plate_Stiffener& stiffener, const Plate_Edge_Stresses& edges,
                    double sigma_sl) {
  return Calc_Column_Critical_Stress(Column_Of(plate, edges, sigma_sl),
                                     Get_Stiffener_Column(stiffener, plate.b, 0.0, plate.t), nullptr, 0);
}

// rho_c of the column of the stiffener (or none) on the plate's strip; xi
// (optional) receives xi.
double Final_Rho_C(const Plate_Record& plate, const Plate_Stiffener& stiffener, const Plate_Edge_Stresses& edges,
                   double sigma_sl, double sigma_cr_p, double rho, double lambda_c, double* xi = nullptr,
                   std::FILE* list = nullptr, int depth = 0) {
  Column_Reduction formed;
  const double rho_c =
      Calc_Final_Rho_C(Column_Of(plate, edges, sigma_sl, sigma_cr_p, rho, lambda_c), stiffener, list, depth, &formed);
  if (xi) *xi = formed.xi;
  return rho_c;
}

TEST(Strut_On_Elastic_Foundation, Strip_values_and_critical_stress_short_and_long) {
  const Web_Width_Mode_Scope mode(0);
  Stiffener_Strip strip;
  const Cross_Section flat = Flat_Stiffener(80, 8);
  ASSERT_EQ(Calc_Stiffener_Strip(&flat, 500, 8, &strip), 1);
  EXPECT_NEAR(strip.A_sl, 4640.0, 1e-9);
  EXPECT_NEAR(strip.I_sl * 1e-4, 143.08, 0.005);
  // a 1500 < a_c: pi² E I_sl/(A_sl a²) + E t³ B a²/(4 pi² (1 - nu²) A_sl b_1² b_2²) = 284.05 + 41.28.
  EXPECT_NEAR(Strut_Sigma(1500), 325.33, HAND_STRESS);
  // a 3000 > a_c: 1.05 E (I_sl t³ B)^½/(A_sl b_1 b_2).
  EXPECT_NEAR(Strut_Sigma(3000), 216.93, HAND_STRESS);
}

TEST(Strut_On_Elastic_Foundation, Web_width_mode_1_widens_strip_and_sub_panels_by_the_web) {
  // W = 8: b_sl 508, b_1 254, b_2 754 (hand calculation as above).
  const Web_Width_Mode_Scope mode(1);
  EXPECT_NEAR(Strut_Sigma(1500), 320.05, HAND_STRESS);
  EXPECT_NEAR(Strut_Sigma(3000), 210.52, HAND_STRESS);
}

TEST(Strut_On_Elastic_Foundation, Extrapolated_to_the_more_compressed_edge) {
  const Web_Width_Mode_Scope mode(0);
  const Plate_Record plate = Steel_Plate(8, 500, 1500, 235);
  const Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80, 8), 1);
  // The end edge more compressed, then the start edge, each beside its mirror.
  EXPECT_NEAR(Group_Strut_Sigma(plate, group, {50, 150}, 100, 250, 750), 325.33 * 1.5, 0.01);
  EXPECT_NEAR(Group_Strut_Sigma(plate, group, {150, 50}, 100, 250, 750), 325.33 * 1.5, 0.01);
  EXPECT_NEAR(Group_Strut_Sigma(plate, group, {120, 50}, 100, 250, 750), 325.33 * 1.2, 0.01);
  EXPECT_NEAR(Group_Strut_Sigma(plate, group, {50, 120}, 100, 250, 750), 325.33 * 1.2, 0.01);
  // The unstiffened panel: 4 sigma_E of 500 x 8.
  EXPECT_NEAR(Calc_Unstiffened_Sigma_Cr_P({&plate, {100, 100}, 1, nullptr}, nullptr, 0),
              4 * 189800.08 * 8 * 8 / 500 / 500, 0.01);
}

// The same flats on both faces of the plate, a pair symmetric about its
// mid-plane (EN 1993-1-5 A.1, A.2.2, 4.5.3(5) with the stiffeners on both
// sides), by hand (web width mode 0):
//   strut, b_sl 500: A_sl = 500·8 + 2·640 = 5280 mm², I_sl = 2·(341333.3 +
//   640·44²) + 500·8³/12 = 318.21 cm⁴ about the mid-plane, a_c = 4.33
//   (I_sl 250² 750²/(8³ 1000))^¼ = 2960.4 mm; a 1500: 555.15 + 36.28 =
//   591.43 N/mm²; a 3000: 1.05 E (I_sl 8³ 1000)^½/(5280·250·750) = 284.29;
//   its column at a 1500: σ_cr,c = π² E I_sl/(A_sl a²) = 555.15, i = 24.55,
//   e = t/2 + 40 = 44 (either flat's centroid from the mid-plane), α_e =
//   0.49 + 0.09·44/24.55 = 0.651, λ_c = (235/555.15)^½ = 0.651, χ_c = 0.705;
//   three pairs on 1000 × 8, a 1500 (A.1): γ = 10.92·(6·(341333.3 +
//   640·44²) + 1000·8³/12)/(1000·8³) = 203.15, δ = 6·640/8000 = 0.48,
//   α = 1.5 ≤ γ^¼ = 3.78: k = 2 (3.25² + 202.15)/(2.25·2·1.48) = 63.88,
//   σ_cr,p = 63.88·12.1472 = 775.93 N/mm².
TEST(Stiffened_Plate, A_pair_on_both_faces_counts_both_flats) {
  const Web_Width_Mode_Scope mode(0);
  Buckling_Stiffener_Group pair = Group_Of(Flat_Stiffener(80, 8), 1);
  pair.side = STIFFENER_SIDE_BOTH;
  const Plate_Record short_strut = Steel_Plate(8, 500, 1500, 235);
  const Plate_Record long_strut = Steel_Plate(8, 500, 3000, 235);
  EXPECT_NEAR(Group_Strut_Sigma(short_strut, pair, {100, 100}, 100, 250, 750), 591.43, HAND_STRESS);
  EXPECT_NEAR(Group_Strut_Sigma(long_strut, pair, {100, 100}, 100, 250, 750), 284.29, HAND_STRESS);
  const Plate_Stiffener stiffener = Group_Plate_Stiffener(&pair);
  const double sigma_cr_c = Column_Sigma(short_strut, stiffener, {100, 100}, 100);
  EXPECT_NEAR(sigma_cr_c, 555.15, HAND_STRESS);
  EXPECT_NEAR(Calc_Column_Reduction_Chi_C(&short_strut, stiffener, nullptr, std::sqrt(235.0 / sigma_cr_c), 0), 0.705,
              HAND_FACTOR);
  pair.count = 3;
  const Plate_Record plate = Steel_Plate(8, 1000, 1500, 235);
  EXPECT_NEAR(Calc_Orthotropic_Sigma_Cr_P({&plate, {100, 100}, 1, &pair}, nullptr, 0), 775.93, 0.01);
}

TEST(Equivalent_Orthotropic_Plate, Three_flats_on_1000_by_8) {
  // I_sl = Calc_Stiffener_Plate_Inertia(3, flat, 1000, 8); gamma = 12 0.91 I_sl/(1000 8³) = 86.68;
  // delta = 3 640/8000 = 0.24; alpha = 1.5 <= gamma^¼ = 3.05:
  // k = 2 ((1 + 2.25)² + 86.68 - 1)/(2.25 2 1.24) = 34.50; sigma_cr,p = 34.50 12.1472 = 419.0.
  const Web_Width_Mode_Scope mode(0);
  const Plate_Record plate = Steel_Plate(8, 1000, 1500, 235);
  const Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80, 8), 3);
  const double sigma = Calc_Orthotropic_Sigma_Cr_P({&plate, {100, 100}, 1, &group}, nullptr, 0);
  EXPECT_NEAR(sigma, 419.0, 0.05);
  EXPECT_NEAR(sigma / 12.1472, 34.50, 0.005);
  // Stress ratio 0.2 counts as 0.5: k (psi + 1) is the same, so sigma scales by 2/1.5; either edge the
  // more compressed.
  EXPECT_NEAR(Calc_Orthotropic_Sigma_Cr_P({&plate, {20, 100}, 1, &group}, nullptr, 0), sigma * 2 / 1.5, 1e-9);
  EXPECT_NEAR(Calc_Orthotropic_Sigma_Cr_P({&plate, {100, 20}, 1, &group}, nullptr, 0), sigma * 2 / 1.5, 1e-9);
  // a/b = 0.3 counts as 0.5.
  const Plate_Record short_plate = Steel_Plate(8, 1000, 300, 235);
  const Plate_Record half_plate = Steel_Plate(8, 1000, 500, 235);
  EXPECT_EQ(Calc_Orthotropic_Sigma_Cr_P({&short_plate, {100, 100}, 1, &group}, nullptr, 0),
            Calc_Orthotropic_Sigma_Cr_P({&half_plate, {100, 100}, 1, &group}, nullptr, 0));
}

TEST(Column_Interaction, Strut_at_a_1500) {
  // sigma_cr,c = pi² E I_sl/(A_sl a²) = 284.05; i = (I_sl/A_sl)^½ = 17.56; e = 37.93 (stiffener side);
  // alpha_e = 0.49 + 0.09 37.93/17.56 = 0.684 (curve c); lambda_c = (235/284.05)^½ = 0.910;
  // chi_c = 0.535 (EN 1993-1-1 6.3.1.2); lambda_p = (235/325.33)^½ = 0.850; rho = 0.872; xi = 0.145; rho_c = 0.626.
  const Web_Width_Mode_Scope mode(0);
  const Plate_Record plate = Steel_Plate(8, 500, 1500, 235);
  const Cross_Section flat = Flat_Stiffener(80, 8);
  Stiffener_Strip strip;
  Calc_Stiffener_Strip(&flat, 500, 8, &strip);
  EXPECT_NEAR(std::sqrt(strip.I_sl / strip.A_sl), 17.56, HAND_STRESS);
  EXPECT_NEAR(strip.e, 37.93, HAND_STRESS);
  const double sigma_cr_c = Column_Sigma(plate, &flat, {100, 100}, 100);
  EXPECT_NEAR(sigma_cr_c, 284.05, HAND_STRESS);
  const double lambda_c = Calc_Plate_Slenderness(&flat, nullptr, 0, 8, 500, 500, 235, sigma_cr_c, 1);
  EXPECT_NEAR(lambda_c, 0.910, HAND_FACTOR);
  EXPECT_NEAR(Calc_Column_Reduction_Chi_C(&plate, &flat, nullptr, lambda_c, 0), 0.535, HAND_FACTOR);
  const double lambda_p = Calc_Plate_Slenderness(nullptr, nullptr, 0, 8, 500, 500, 235, 325.33, 0);
  EXPECT_NEAR(lambda_p, 0.850, HAND_FACTOR);
  const double rho = Calc_Plate_Reduction_Rho(1, nullptr, 0, lambda_p, 1);
  EXPECT_NEAR(rho, 0.872, HAND_FACTOR);
  double xi = -1;
  const double rho_c = Final_Rho_C(plate, &flat, {100, 100}, 100, 325.33, rho, lambda_c, &xi);
  EXPECT_NEAR(xi, 0.145, HAND_FACTOR);
  EXPECT_NEAR(rho_c, 0.626, HAND_FACTOR);
}

TEST(Column_Interaction, Column_and_plate_referred_to_the_same_more_compressed_edge) {
  // EN 1993-1-5 4.5.3(3) and A.2.1: sigma_cr,c and sigma_cr,p both extrapolated to the more
  // compressed edge, here sigma_2 = 200 with 100 at the other edge and 150 at the stiffener:
  // sigma_cr,c = 284.05 200/150 = 378.74, sigma_cr,p = 325.33 200/150 = 433.78, so
  // xi = 433.78/378.74 - 1 = 0.145 as under uniform stress (the ratio of the strut values);
  // lambda_c = (235/378.74)^½ = 0.7877, chi_c = 0.6077 (alpha_e 0.684), rho = 0.9:
  // rho_c = 0.6077 + 0.1453 1.8547 (0.9 - 0.6077) = 0.6865.  Extrapolating the column to the
  // less compressed edge (189.37) would give xi = 1 and rho_c = rho = 0.9.
  const Web_Width_Mode_Scope mode(0);
  const Plate_Record plate = Steel_Plate(8, 500, 1500, 235);
  const Cross_Section flat = Flat_Stiffener(80, 8);
  const Buckling_Stiffener_Group group = Group_Of(flat, 1);
  const double sigma_cr_p = Group_Strut_Sigma(plate, group, {200, 100}, 150, 250, 750);
  EXPECT_NEAR(sigma_cr_p, 433.78, 0.01);
  EXPECT_NEAR(Group_Strut_Sigma(plate, group, {100, 200}, 150, 250, 750), 433.78, 0.01);
  EXPECT_NEAR(Column_Sigma(plate, &flat, {200, 100}, 150), 378.74, 0.01);
  EXPECT_NEAR(Column_Sigma(plate, &flat, {100, 200}, 150), 378.74, 0.01);
  const double lambda_c = std::sqrt(235 / 378.74);
  EXPECT_NEAR(Calc_Column_Reduction_Chi_C(&plate, &flat, nullptr, lambda_c, 0), 0.6077, HAND_FACTOR);
  for (const Plate_Edge_Stresses& edges : {Plate_Edge_Stresses{200, 100}, Plate_Edge_Stresses{100, 200}}) {
    SCOPED_TRACE(edges.start);
    double xi = -1;
    const double rho_c = Final_Rho_C(plate, &flat, edges, 150, sigma_cr_p, 0.9, lambda_c, &xi);
    EXPECT_NEAR(xi, 0.145, HAND_FACTOR);
    EXPECT_NEAR(rho_c, 0.6865, HAND_FACTOR);
  }
}

TEST(Column_Interaction, Unstiffened_1500_by_10_S355_uniform) {
  // sigma_cr,p = 4 sigma_E = 33.74; rho = 0.287; sigma_cr,c = pi² E t²/(12 (1 - nu²) a²);
  // chi_c with alpha 0.21 (curve a); rho_c = chi_c + xi (2 - xi)(rho - chi_c) (EN 1993-1-5 (4.13)).
  struct Case {
    double a, rho_c;
  } cases[] = {{1000, 0.2757}, {900, 0.2169}, {500, 0.1928}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    const Plate_Record plate = Steel_Plate(10, 1500, c.a, 355);
    const double sigma_cr_p = Calc_Unstiffened_Sigma_Cr_P({&plate, {100, 100}, 1, nullptr}, nullptr, 0);
    const double rho =
        Calc_Plate_Reduction_Rho(1, nullptr, 0, Calc_Plate_Slenderness(nullptr, nullptr, 0, 10, 1500, 1500, 355, sigma_cr_p, 0), 1);
    const double sigma_cr_c = Column_Sigma(plate, nullptr, {0, 0}, 0);
    const double lambda_c = Calc_Plate_Slenderness(nullptr, nullptr, 0, 10, 1500, 1500, 355, sigma_cr_c, 1);
    EXPECT_NEAR(Final_Rho_C(plate, nullptr, {100, 100}, 0, sigma_cr_p, rho, lambda_c), c.rho_c, 0.00005);
  }
}

TEST(Column_Interaction, Edge_cases_of_4_5) {
  const Plate_Record plate = Steel_Plate(10, 1500, 1000, 355);
  // lambda_c 0.2005 still gives 1; 0.21 uses the curve.
  EXPECT_EQ(Calc_Column_Reduction_Chi_C(&plate, nullptr, nullptr, 0.2005, 0), 1.0);
  EXPECT_LT(Calc_Column_Reduction_Chi_C(&plate, nullptr, nullptr, 0.21, 0), 1.0);
  // sigma_cr,p/sigma_cr,c = 1.5: xi 0.5, rho_c = chi_c + 0.75 (rho - chi_c).
  const double sigma_cr_c = Column_Sigma(plate, nullptr, {0, 0}, 0);
  const double chi_c = Calc_Column_Reduction_Chi_C(&plate, nullptr, nullptr, 2.0, 0);
  double xi = 0;
  EXPECT_NEAR(Final_Rho_C(plate, nullptr, {0, 0}, 0, 1.5 * sigma_cr_c, 0.5, 2.0, &xi), chi_c + 0.75 * (0.5 - chi_c),
              1e-12);
  EXPECT_NEAR(xi, 0.5, 1e-12);
  // sigma_cr,c of exactly 1.0: no column-like buckling, rho unchanged.  t/a chosen so that sigma_E = 1.
  Plate_Record weak = plate;
  weak.l = 10 * std::sqrt(189800.0769230769);
  EXPECT_EQ(Final_Rho_C(weak, nullptr, {0, 0}, 0, 5, 0.5, 2.0), 0.5);
  // lambda_c 0 with column-like buckling: 0 and a red line.
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) {
              Final_Rho_C(plate, nullptr, {0, 0}, 0, 5, 0.5, 0, nullptr, l, 1);
            }),
            Cp(" kritische Beulspannung ╠╬\\cr,c╬r = ╔²╬/.╬rE/(12╬/.╬r(1-ã²))╬/.╬r(t/b')² = 19.0 N/mm²,  "
               "b' = 1000.0 mm\n"
               " ┼╬\\c╬r ¾ 0: Abminderungsfaktor ╦╬\\c╬r = 0 ╬{C 1 230 0 0}╬H!!╬{C 768}\n"));
  // A stiffener of web thickness 0 is no stiffener: curve a.
  Cross_Section flat = Flat_Stiffener(80, 8);
  flat.t_w = 0;
  EXPECT_EQ(Calc_Column_Reduction_Chi_C(&plate, &flat, nullptr, 1.0, 0),
            Calc_Column_Reduction_Chi_C(&plate, nullptr, nullptr, 1.0, 0));
}

TEST(Stiffened_Plate_Lists, Strut_at_depth_1_and_2) {
  const Web_Width_Mode_Scope mode(0);
  const Plate_Record plate = Steel_Plate(8, 500, 1500, 235);
  const Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80, 8), 1);
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) { Group_Strut_Sigma(plate, group, {50, 150}, 100, 250, 750, l, 1); }),
            Cp(" ╬SEC 3-1-5, Anhang A.2.2 (Ersatzstab mit elastischer Bettung):\n"
               " kritische Beulspannung ╠╬\\cr,p╬r = ╠╬\\cr,p,sl╬r╬/.╬r╠╬\\1╬r/╠╬\\sl╬r = 488.0 N/mm²,  "
               "╠╬\\1╬r/╠╬\\sl╬r = 1.500,  ╠╬\\cr,p,sl╬r = 325.3 N/mm²\n"));
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) { Group_Strut_Sigma(plate, group, {50, 150}, 100, 250, 750, l, 2); }),
            Cp(" ╬SEC 3-1-5, Anhang A.2.2 (Ersatzstab mit elastischer Bettung):\n"
               " mitwirkende Breite der Steife b╬\\sl╬r = 500.0 mm, angrenzende Beulfelder b╬\\1╬r = 250.0 mm, "
               "b╬\\2╬r = 750.0 mm\n"
               " kritische Beulspannung für a = 1500.0 mm < a╬\\c╬r = 4.33╬/.╬r((I╬\\sl╬r╬/.╬rb╬\\1╬r²╬/.╬rb╬\\2╬r²)"
               "/(t·╬/.╬r(b╬\\1╬r+b╬\\2╬r)))╬/1/4╬r = 2424.2 mm:\n"
               "   ╠╬\\cr,p,sl╬r = ╔²╬/.╬rE╬/.╬rI╬\\sl╬r/(A╬\\sl╬r╬/.╬ra²) + E╬/.╬rt·╬/.╬r(b╬\\1╬r+b╬\\2╬r)╬/.╬ra²/"
               "(4╬/.╬r╔²╬/.╬r(1-ã²)╬/.╬rA╬\\sl╬r╬/.╬rb╬\\1╬r²╬/.╬rb╬\\2╬r²) = 325.3 N/mm²,  "
               "I╬\\sl╬r = 143.1 cm╬/4╬r,  A╬\\sl╬r = 46.4 cm²\n"
               "     ê  ╠╬\\cr,p╬r = ╠╬\\cr,p,sl╬r╬/.╬r╠╬\\1╬r/╠╬\\sl╬r = 488.0 N/mm²,  ╠╬\\1╬r/╠╬\\sl╬r = 1.500,  "
               "╠╬\\1╬r = 150.0 N/mm²,  ╠╬\\sl╬r = 100.0 N/mm²\n"));
}

TEST(Stiffened_Plate_Lists, Orthotropic_plate_and_column_lines) {
  const Web_Width_Mode_Scope mode(0);
  const Plate_Record plate = Steel_Plate(8, 1000, 1500, 235);
  const Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80, 8), 3);
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) { Calc_Orthotropic_Sigma_Cr_P({&plate, {100, 100}, 1, &group}, l, 2); }),
            Cp(" ╬SEC 3-1-5, Anhang A.1 (Äquivalente orthotrope Platte):\n"
               " Beulwert k╬\\╠╬r = 2╬/.╬r((1+║²)²+└-1)/(║²╬/.╬r(Ê+1)╬/.╬r(1+¢)) = 34.50, ║ = 1.50, └ = 86.68, "
               "¢ = 0.24, Ê = 1.000\n"
               " kritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r╬/.╬r╠╬\\E╬r = 419.0 N/mm²  mit "
               "╠╬\\E╬r = ╔²╬/.╬rE/(12╬/.╬r(1-ã²))╬/.╬r(t/b')² = 12.1 N/mm²,  b' = 1000.0 mm\n"));
  const Plate_Record strip_plate = Steel_Plate(8, 500, 1500, 235);
  const Cross_Section flat = Flat_Stiffener(80, 8);
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) {
              const double lambda_c = std::sqrt(235 / 284.0643);
              const double rho = Calc_Plate_Reduction_Rho(1, nullptr, 0, std::sqrt(235 / 325.33), 1);
              Final_Rho_C(strip_plate, &flat, {100, 100}, 100, 325.33, rho, lambda_c, nullptr, l, 2);
            }),
            Cp(" mitwirkende Breite der Steife b╬\\sl╬r = 500.0 mm ╬S(s. Plattenbeulen)╬r\n"
               " kritische Beulspannung ╠╬\\cr,c,sl╬r = (╔²╬/.╬rE╬/.╬rI╬\\sl╬r)/(A╬\\sl╬r╬/.╬ra²) = 284.1 N/mm²,  "
               "I╬\\sl╬r = 143.1 cm╬/4╬r,  A╬\\sl╬r = 46.4 cm²\n"
               "     ê  ╠╬\\cr,c╬r = ╠╬\\cr,c,sl╬r╬/.╬r╠╬\\1╬r/╠╬\\sl╬r = 284.1 N/mm²,  ╠╬\\1╬r/╠╬\\sl╬r = 1.000,  "
               "╠╬\\1╬r = 100.0 N/mm²,  ╠╬\\sl╬r = 100.0 N/mm²\n"
               " Abminderungsfaktor ╝╬\\c╬r = 1/(Ñ+(Ñ²-┼╬\\c╬r²)╬/1/2╬r) = 0.535 ¾ 1  für ┼╬\\c╬r > 0.2\n"
               "   mit Ñ = 0.5╬/.╬r(1+║╬/.╬r(┼╬\\c╬r-0.2)+┼╬\\c╬r²) = 1.156,  ║ = ║'+0.09/(i/e) = 0.684,  "
               "║' = 0.49 für Knicklinie 'c',\n"
               "   e = 37.9 mm,  i = (I╬\\sl╬r/A╬\\sl╬r)╬/1/2╬r = 17.6 mm,  I╬\\sl╬r = 143.1 cm╬/4╬r, A╬\\sl╬r = 46.4 cm²\n"
               " endgültiger Abminderungsfaktor ╦╬\\c╬r = (╦╬\\c╬r-╝╬\\c╬r)╬/.╬rÐ╬/.╬r(2-Ð) + ╝╬\\c╬r = 0.626  mit  Ð"
               " = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = 0.145,  0 ¾ Ð ¾ 1\n"));
  // beta_A = (400 8 + 640)/(500 8 + 640) = 0.828; lambda_c = (0.828 235/284.05)^½ = 0.827.
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) {
              Calc_Plate_Slenderness(&flat, l, 2, 8, 500, 400, 235, 284.05, 1);
            }),
            Cp(" Beulschlankheitsgrad ┼╬\\c╬r = (╗╬\\A╬r╬/.╬rf╬\\y╬r/╠╬\\cr,c╬r)╬/1/2╬r = 0.827,  "
               "╗╬\\A╬r = A╬\\sl,eff╬r/A╬\\sl╬r = 0.828,  A╬\\sl,eff╬r = 38.4 cm²\n"));
}

}  // namespace

namespace {

TEST(Stiffened_Plate_Lists, Short_forms_at_depth_1) {
  const Web_Width_Mode_Scope mode(0);
  const Plate_Record plate = Steel_Plate(8, 1000, 1500, 235);
  const Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80, 8), 3);
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) { Calc_Orthotropic_Sigma_Cr_P({&plate, {100, 100}, 1, &group}, l, 1); }),
            Cp(" ╬SEC 3-1-5, Anhang A.1 (Äquivalente orthotrope Platte):\n"
               " kritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r╬/.╬r╠╬\\E╬r = 419.0 N/mm²,  ╠╬\\E╬r = 12.1 N/mm²,  "
               "k╬\\╠╬r = 34.50\n"));
  const Plate_Record strip_plate = Steel_Plate(8, 500, 1500, 235);
  const Cross_Section flat = Flat_Stiffener(80, 8);
  // sigma_1 0, sigma_2 80 at the stiffener's 100: extrapolated by 0.8 to sigma_2 (284.05 0.8 = 227.24);
  // chi_c of lambda_c 1.017 with alpha_e 0.684: 0.476; xi = 325.33/227.24 - 1 = 0.432; rho_c = 0.763.
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) {
              const double lambda_c = std::sqrt(235 / 227.25);
              Final_Rho_C(strip_plate, &flat, {80, 0}, 100, 325.33, 0.9, lambda_c, nullptr, l, 1);
            }),
            Cp(" kritische Beulspannung ╠╬\\cr,c╬r = ╠╬\\cr,c,sl╬r╬/.╬r╠╬\\2╬r/╠╬\\sl╬r = 227.2 N/mm²,  "
               "╠╬\\2╬r/╠╬\\sl╬r = 0.800,  ╠╬\\cr,c,sl╬r = 284.1 N/mm²\n"
               " Abminderungsfaktor ╝╬\\c╬r = 0.476 ¾ 1  für ┼╬\\c╬r > 0.2\n"
               " endgültiger Abminderungsfaktor ╦╬\\c╬r = (╦╬\\c╬r-╝╬\\c╬r)╬/.╬rÐ╬/.╬r(2-Ð) + ╝╬\\c╬r = 0.763  mit  Ð"
               " = 0.432\n"));
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) {
              Calc_Column_Reduction_Chi_C(&strip_plate, nullptr, l, 0.2, 1);
              Calc_Column_Reduction_Chi_C(&strip_plate, nullptr, l, 1.0, 2);
              Calc_Plate_Slenderness(nullptr, l, 1, 8, 500, 500, 235, 325.33, 0);
            }),
            Cp(" Abminderungsfaktor ╝╬\\c╬r = 1  für ┼╬\\c╬r ¾ 0.2\n"
               " Abminderungsfaktor ╝╬\\c╬r = 1/(Ñ+(Ñ²-┼╬\\c╬r²)╬/1/2╬r) = 0.666 ¾ 1  für ┼╬\\c╬r > 0.2\n"
               "   mit Ñ = 0.5╬/.╬r(1+║╬/.╬r(┼╬\\c╬r-0.2)+┼╬\\c╬r²) = 1.084,  ║ = 0.21 für Knicklinie 'a'\n"
               " Beulschlankheitsgrad ┼╬\\p╬r = (f╬\\y╬r/╠╬\\cr,p╬r)╬/1/2╬r = 0.850\n"));
}

}  // namespace

namespace {

TEST(Stiffened_Plate, Panel_without_dimensions_has_no_critical_stress_instead_of_an_infinite_one) {
  const Web_Width_Mode_Scope mode(0);
  const Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80, 8), 1);
  const Plate_Record no_length = Steel_Plate(8, 500, 0, 235);
  EXPECT_EQ(Group_Strut_Sigma(no_length, group, {100, 100}, 100, 250, 750), 0.0);
  const Plate_Record plate = Steel_Plate(8, 500, 1500, 235);
  EXPECT_EQ(Group_Strut_Sigma(plate, group, {100, 100}, 100, 0, 750), 0.0);
  const Plate_Record no_width = Steel_Plate(8, 0, 1500, 235);
  EXPECT_EQ(Calc_Orthotropic_Sigma_Cr_P({&no_width, {100, 100}, 1, &group}, nullptr, 0), 0.0);
}

}  // namespace

namespace {

TEST(Strut_On_Elastic_Foundation, Panel_as_long_as_a_c_within_0_001_takes_the_long_panel_formula) {
  // a_c = 4.33 (I_sl b_1² b_2²/(t³ B))^¼ and the long-panel formula 1.05 E (I_sl t³ B)^½/(A_sl b_1 b_2)
  // (EN 1993-1-5 A.2.2) evaluated here from the strip's values.
  const Web_Width_Mode_Scope mode(0);
  const Cross_Section flat = Flat_Stiffener(80, 8);
  Stiffener_Strip strip;
  Calc_Stiffener_Strip(&flat, 500, 8, &strip);
  const double a_c = 4.33 * std::pow(strip.I_sl * 250.0 * 250.0 * 750.0 * 750.0 / (512.0 * 1000.0), 0.25);
  const double long_panel = 1.05 * 210000 * std::sqrt(strip.I_sl * 512.0 * 1000.0) / (strip.A_sl * 250.0 * 750.0);
  EXPECT_NEAR(a_c, 2424.2, 0.05);
  EXPECT_NEAR(Strut_Sigma(a_c - 0.0005), long_panel, long_panel * 1e-12);
  EXPECT_GT(std::fabs(Strut_Sigma(a_c - 0.002) - long_panel), 1e-6);
}

}  // namespace

namespace {

// The interpolation of EN 1993-1-5 4.5.4(1) writes xi = sigma_cr,p/sigma_cr,c
// - 1 against the bound it is held to with the digits that show the
// relation (xi = q - 1 for q = sigma_cr,p/sigma_cr,c): below 0 and above 1
// as computed, never "0.000 < 0" for -0.0004 nor "1.000 > 1" for 1.0004;
// between the bounds as it stands.
TEST(Column_Interaction, The_Interpolation_Line_Shows_Xi_Against_Its_Bound) {
  const struct Row {
    const char* source;
    double q;
    int depth;
    const char* text;  // UTF-8
  } rows[] = {
      {"well below 1", 0.99, 2, "  mit  ξ = σ╬\\cr,p╬r/σ╬\\cr,c╬r-1 = -0.010 < 0  →  ξ = 0"},
      {"just below 1", 0.9996, 2, "  mit  ξ = σ╬\\cr,p╬r/σ╬\\cr,c╬r-1 = -0.0004 < 0  →  ξ = 0"},
      {"at 1", 1.0, 2, "  mit  ξ = σ╬\\cr,p╬r/σ╬\\cr,c╬r-1 = 0.000,  0 ≤ ξ ≤ 1"},
      {"between", 1.5, 2, "  mit  ξ = σ╬\\cr,p╬r/σ╬\\cr,c╬r-1 = 0.500,  0 ≤ ξ ≤ 1"},
      {"at 2", 2.0, 2, "  mit  ξ = σ╬\\cr,p╬r/σ╬\\cr,c╬r-1 = 1.000,  0 ≤ ξ ≤ 1"},
      {"just above 2", 2.0004, 2, "  mit  ξ = σ╬\\cr,p╬r/σ╬\\cr,c╬r-1 = 1.0004 > 1  →  ξ = 1"},
      {"well above 2", 2.5, 2, "  mit  ξ = σ╬\\cr,p╬r/σ╬\\cr,c╬r-1 = 1.500 > 1  →  ξ = 1"},
      {"depth 1: xi as taken", 0.9996, 1, "  mit  ξ = 0.000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const double xi = row.q < 1.0 ? 0.0 : row.q > 2.0 ? 1.0 : row.q - 1.0;
    const std::string text = materials_test::List_Text_Of(
        [&](std::FILE* list) { Write_Column_Interpolation_Xi(list, row.depth, row.q, xi); });
    EXPECT_EQ(text, " " + Cp(row.text) + "\n");
  }
}

}  // namespace
