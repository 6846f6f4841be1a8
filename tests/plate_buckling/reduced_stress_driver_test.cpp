// The reduced stress method (EN 1993-1-5 section 10) run by the driver of
// one combination: girder G1 built from the position, the four stress
// combinations of a single panel folded into one record, and how the
// driver merges a method-2 result into the record and the run's maximum.
//
// Hand calculation, common to both panels 1500 × 10 (S355: f_y 355, E
// 210000, nu 0.3; gamma_M1 1.1, eta 1.2, a 3000, rigid end post):
//   sigma_E = pi² E t²/(12 (1 - nu²) b²) = 8.4356 N/mm² (A.1(2));
//   sigma_cr,x = k_sigma sigma_E with k_sigma 23.88 at psi = -1 (Table 4.1,
//   7.81 - 6.29 psi + 9.78 psi²): 201.44, and 4.0 at psi = 1: 33.742;
//   tau_cr = (5.34 + 4 (b/a)²) sigma_E = 6.34 · 8.4356 = 53.482 (A.3);
//   column-like behaviour: sigma_cr,c = sigma_E (b/a)² = 2.109 against
//   sigma_cr,p above 33: xi > 1, rho_c = rho (4.5.4);
//   f_y/gamma_M1 = 322.727, f_y/(sqrt(3) gamma_M1) = 186.327.
// alpha_ult,k = f_y/sigma_v (10.3), alpha_cr by (10.6), lambda_p =
// (alpha_ult,k/alpha_cr)^(1/2) (10.2) as lambda for rho_x (4.4(2)) and chi_w
// (Table 5.1, rigid end post: 1.37/(0.7 + lambda) above 1.08), U the square
// root of the left side of (10.5).
#include "plate_buckling/plate_buckling_lk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_check.h"
#include "output/list_capture.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

// Half a unit of the third printed decimal.
constexpr double U_TOLERANCE = 0.0005;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The single panel 1500 × 10 in S355 with the stress combinations R1 to R4
// (sigma_x at y = 0, at y = b, tau, sigma_z at y = 0), transverse option on,
// s_s 100.
std::unique_ptr<Position_Record> Flat_Panel_Position() {
  Cross_Section panel;
  Init_Cross_Section(&panel);
  panel.kind = PROFILE_FLAT_BAR;
  panel.h = 1500.0;
  panel.t_w = 10.0;
  panel.material.grade = 2;  // S355
  Check_Cross_Section(&panel, nullptr, 0, "");
  auto position = Buckling_Position(panel, BUCKLING_METHOD_REDUCED_STRESS);
  position->direct_stress_input = 1;
  Buckling_Block& block = position->buckling;
  block.stress_combinations = 1;
  block.transverse_load = 1;
  position->s_s = 100.0;
  const double stresses[4][4] = {{150, -150, 60, 0}, {150, 150, 0, 0}, {0, 0, 60, 0}, {150, -150, 60, 50}};
  for (int i = 0; i < 4; ++i) {
    block.combination_stresses[STRESS_SIGMA_X_TOP][i] = stresses[i][0];
    block.combination_stresses[STRESS_SIGMA_X_BOTTOM][i] = stresses[i][1];
    block.combination_stresses[STRESS_TAU][i] = stresses[i][2];
    block.combination_stresses[STRESS_SIGMA_Z][i] = stresses[i][3];
  }
  return position;
}

// U of R1 to R4 by hand (see the file head):
// R1 150/-150, tau 60: sigma_v = (150² + 3 60²)^(1/2) = 182.48, alpha_ult,k
//   1.9454; alpha_cr,x = 201.44/150 = 1.3429, alpha_cr,tau = 53.482/60 =
//   0.8914, 1/alpha_cr = (1/1.3429² + 1/0.8914²)^(1/2) -> 0.7427; lambda_p
//   1.6185; rho_x = (1.6185 - 0.11)/1.6185² = 0.5759, chi_w = 1.37/2.3185 =
//   0.5909; U = ((150/185.85)² + (60/110.10)²)^(1/2) = 0.974.
// R2 150/150: alpha_cr = 33.742/150 = 0.2249, lambda_p = (2.3667/0.2249)^(1/2)
//   = 3.2436, rho_x = (3.2436 - 0.22)/3.2436² = 0.2874, U = 150/(0.2874 ·
//   322.727) = 1.617.
// R3 tau 60: alpha_ult,k = 355/103.92 = 3.4160, alpha_cr = 0.8914, lambda_p =
//   1.9576, chi_w = 1.37/2.6576 = 0.5155, U = 60/(0.5155 · 186.327) = 0.625.
// R4 R1 and sigma_z 50 at y = 0 over s_s = 100: sigma_vo = (150² + 50² -
//   150·50 + 3 60²)^(1/2) = 168.23 at the loaded edge, sigma_vu = (150² + 3
//   60²)^(1/2) = 182.48 at the tension edge, the most critical point
//   (10(3)): alpha_ult,k 1.9454; alpha_cr,z = F_cr/F_Ed (10(6)) with F_cr =
//   0.9 k_F E t³/b = 0.9 · 6.5 · 210000 · 1000/1500 = 819.0 kN (6.5, k_F = 6
//   + 2 (b/a)²) and F_Ed = 50 · 100 · 10 = 50.0 kN: 16.380; (10.6) with
//   psi_x -1, psi_z 1: 1/alpha_cr = 2/(4 · 16.380) + (0.03053² + 1/1.3429² +
//   1/0.8914²)^(1/2) = 1.3774, alpha_cr 0.7260; lambda_p 1.6370; rho_x =
//   1.5270/2.6798 = 0.5698; Annex B: phi_p = (1 + 0.34 (1.6370 - 0.8) +
//   1.6370)/2 = 1.4608, rho_z = 1/(1.4608 + (1.4608² - 1.6370)^(1/2)) =
//   0.4617; chi_w = 1.37/2.3370 = 0.5862; (10.5) at the loaded edge, sigma_x
//   and sigma_z both compressive, V = rho_x rho_z = 0.2631: 0.8157² + 0.3355²
//   - 0.2631 · 0.8157 · 0.3355 + (60/109.23)² = 1.0076, U = 1.004; at the
//   tension edge ((150/322.73)² + 0.3017)^(1/2) = 0.720.  (With alpha_ult,k
//   of the loaded edge it was 1.043; with k_F sigma_E/sigma_z = 1.0966 as
//   alpha_cr,z, too low by b/s_s, 1.206.)
constexpr double FLAT_PANEL_U[4] = {0.974, 1.617, 0.625, 1.004};

}  // namespace

// Girder G1 (welded I, web 1500 × 10, flanges 400 × 25, S355) under M_y
// 5000 kNm and V_z 1000 kN, closed forms: I_y = 1 444 166.67 cm⁴.
// Web: sigma = 5000e6 · 750/1.44417e10 = 259.67 at both edges (psi = -1), tau
// = 1000e3/(1500 · 10) = 66.67; sigma_v = (259.67² + 3 66.67²)^(1/2) = 284.18,
// alpha_ult,k = 1.249; alpha_cr,x = 201.44/259.67 = 0.7758, alpha_cr,tau =
// 53.482/66.67 = 0.8022, alpha_cr = 1/(1/0.7758² + 1/0.8022²)^(1/2) = 0.558;
// lambda_p = (1.2492/0.5577)^(1/2) = 1.497; rho_x = (1.4967 - 0.11)/1.4967²
// = 0.619, sigma_Rd = 0.6190 · 322.727 = 199.8; chi_w = 1.37/(0.7 + 1.4967) =
// 0.624, tau_Rd = 0.6237 · 186.327 = 116.2; U = ((259.67/199.78)² +
// (66.67/116.21)²)^(1/2) = (1.6894 + 0.3291)^(1/2) = 1.421 > 1.
// Flange outstands: c = (400 - 10)/2 = 195, t 25, k_sigma 0.43 (Table 4.2,
// psi 1): sigma_cr = 0.43 · 189 804 · (25/195)² = 1341.5, lambda_p =
// (355/1341.5)^(1/2) = 0.514 < 0.748: rho 1; the stress of the flange's
// middle plane 5000e6 · 762.5/1.44417e10 = 263.99 gives U = 263.99/322.727
// = 0.818.
TEST(ReducedStressDriver, G1WebAndFlangeOutstandsIntoTheRecord) {
  const Annex_Scope annex(0, 1.2);
  auto position = Buckling_Position(Girder_G1(), BUCKLING_METHOD_REDUCED_STRESS);
  Load_Combination c;
  c.M_y = 5000e6;
  c.V_z = 1000e3;
  // The partial fields belong to the other method: they keep what they held.
  Buckling_Lk_Result before;
  before.U_p = 0.11;
  before.U_v = 0.22;
  before.U_pvi = 0.33;
  before.U_f = 0.44;
  before.U_pfi = 0.55;
  before.U_vfi = 0.66;
  Buckling_Lk_Result silent = before;
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &c, &silent, 0, nullptr, 1, 0, 0), 0);
  EXPECT_NEAR(silent.U, 1.421, U_TOLERANCE);
  before.U = silent.U;
  Expect_Same_Record(before, silent);  // also: preconditions met, no bits
  EXPECT_NEAR(position->buckling.max_utilisation, 1.421, U_TOLERANCE);

  // The printing pass on the same record leaves it as it was.
  Buckling_Lk_Result printed = silent;
  const output_test::List_Capture list;
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &c, &printed, 0, list.get(), 1, 0, 0), 0);
  Expect_Same_Record(silent, printed);
  const std::string text = list.text();
  for (const char* part :
       {"(║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = 0.514,"_cp, "╠╬\\Ed╬r/╠╬\\Rd╬r = 0.818  <  1"_cp,
        "= 1.497,  ║╬\\ult╬r = 1.249,  ║╬\\cr╬r = 0.558"_cp, "(3+Ê))/┼╬\\p╬r² = 0.619"_cp,
        "1.37/(0.7+┼╬\\w╬r) = 0.624"_cp, "Grenzbeulspannungen ╠╬\\Rd╬r = ╦╬/.╬rf╬\\y╬r/└╬\\M1╬r = 199.8 N/mm²"_cp,
        "(3╬/1/2╬r╬/.╬r└╬\\M1╬r) = 116.2 N/mm²"_cp, "U = 1.421  >  1  "})
    EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
  EXPECT_TRUE(Has(text, Get_Not_Ok_Marker()));
  EXPECT_NEAR(position->buckling.max_utilisation, 1.421, U_TOLERANCE);
}

// Each stress combination in a record of its own gives its hand value; the
// four into the record of the first combination give the largest, R2, and
// their precondition bits are ORed with those already in the record.  The
// transverse stiffener, a flat 60 × 6, misses the edge support of 9.3.3(3)
// in every combination: with 15 eps t of plate on each side (9.1(2), eps
// 0.814: 250.1 × 10 and 60 × 6 at 35 mm from the plate's middle plane) I_st
// = 51.4 cm⁴ < 0.75 h_w t³ = 0.75 · 1500 · 10³ = 112.5 cm⁴ (a/h_w = 2 > 2^1/2).
// A printing pass over the four leaves the record as the silent pass did.
TEST(ReducedStressDriver, FourStressCombinationsIntoOneRecord) {
  const Annex_Scope annex(0, 1.2);
  auto position = Flat_Panel_Position();
  position->transverse_stiffeners = 1;
  position->transverse_stiffener = Flat_Stiffener(60.0, 6.0);
  position->transverse_stiffener.material.grade = 2;  // S355
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    Buckling_Lk_Result own;
    EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), nullptr, &own, index, nullptr, 1, 0, 0), 0);
    EXPECT_NEAR(own.U, FLAT_PANEL_U[index], U_TOLERANCE);
    EXPECT_EQ(own.not_met, 1);
  }

  position->buckling.max_utilisation = 0.0;
  position->buckling.preconditions_not_met = 0;
  Buckling_Lk_Result silent;
  silent.not_met = 2;
  for (int index = 0; index < 4; ++index)
    EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), nullptr, &silent, index, nullptr, 1, 0, 0), 0);
  EXPECT_NEAR(silent.U, 1.617, U_TOLERANCE);
  EXPECT_EQ(silent.not_met, 2 | 1);
  EXPECT_EQ(silent.U_p, 0.0);
  EXPECT_NEAR(position->buckling.max_utilisation, 1.617, U_TOLERANCE);
  EXPECT_EQ(position->buckling.preconditions_not_met, 2 | 1);

  Buckling_Lk_Result printed = silent;
  const output_test::List_Capture list;
  for (int index = 0; index < 4; ++index)
    EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), nullptr, &printed, index, list.get(), 1, 0, 0), 0);
  Expect_Same_Record(silent, printed);
  EXPECT_TRUE(Has(list.text(), "U = 1.617  >  1  ")) << list.text();
}

// The record of method 2 takes the new U only when its own U is above
// -0.001 and the new one is larger; a failed record value stays, and the
// run's maximum follows the record (a failure enters it as the marker -1).
// R2 alone gives U 1.617 (hand value above).
TEST(ReducedStressDriver, MergeIntoTheRecordAndTheMaximum) {
  const Annex_Scope annex(0, 1.2);
  struct Row {
    const char* source;
    double record_U, expected_U, expected_maximum;
  } rows[] = {
      {"empty record", 0.0, 1.617, 1.617},
      {"larger U stays", 2.5, 2.5, 2.5},
      {"failed record stays", -1.0, -1.0, -1.0},
      {"failed just below the limit stays", -0.002, -0.002, -1.0},
      {"above the limit is no failure", -0.0005, 1.617, 1.617},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    auto position = Flat_Panel_Position();
    Buckling_Lk_Result record;
    record.U = row.record_U;
    record.not_met = 1;
    EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), nullptr, &record, 1, nullptr, 1, 0, 0), 0);
    EXPECT_NEAR(record.U, row.expected_U, U_TOLERANCE);
    EXPECT_NEAR(position->buckling.max_utilisation, row.expected_maximum, U_TOLERANCE);
    EXPECT_EQ(record.not_met, 1);
    EXPECT_EQ(position->buckling.preconditions_not_met, 1);
  }
}

// Without an end post a panel takes chi_w of Table 5.1's column for a
// non-rigid end post (EN 1993-1-5 Figure 5.1 a)); once chi_w was 0 and every
// combination with shear a failed calculation.  By hand, chi_w = 0.83/lambda_w:
// R1 0.83/1.6185 = 0.5128, tau_Rd 95.55, U = (0.6514 + 0.3943)^(1/2) = 1.023;
// R2 1.617 (no shear); R3 0.83/1.9576 = 0.4240, U = 60/79.00 = 0.760; R4
// with alpha_cr,z = F_cr/F_Ed = 16.380 and lambda_p 1.6370 as above (the end
// post does not enter alpha_cr): rho_x 0.5698, rho_z 0.4617, V 0.2631 as
// there, chi_w = 0.83/1.6370 = 0.5070, tau_Rd = 0.5070 · 186.327 = 94.47;
// (10.5) at the loaded edge: 0.8157² + 0.3355² - 0.2631 · 0.8157 · 0.3355 +
// (60/94.47)² = 0.6653 + 0.1126 - 0.0720 + 0.4034 = 1.1092, U = 1.053.
// (With alpha_ult,k of the loaded edge it was 1.098; with k_F
// sigma_E/sigma_z as alpha_cr,z, lambda_p 1.9905, it was 1.285.)  Every
// combination is computed; the record holds the largest, R2's 1.617.
TEST(ReducedStressDriver, ShearedCombinationsWithoutEndPostTakeTheNonRigidColumn) {
  const Annex_Scope annex(0, 1.2);
  auto position = Flat_Panel_Position();
  position->buckling.bearing_stiffener = BEARING_STIFFENER_NONE;
  const double U[4] = {1.023, 1.617, 0.760, 1.053};
  Buckling_Lk_Result record;
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    const output_test::List_Capture list;
    Buckling_Lk_Result alone;
    EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), nullptr, &alone, index, nullptr, 1, 0, 0), 0);
    EXPECT_NEAR(alone.U, U[index], U_TOLERANCE);
    EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), nullptr, &record, index, list.get(), 1, 0, 0), 0);
    EXPECT_FALSE(Has(list.text(), "Fehler bei der Berechnung")) << list.text();
    EXPECT_TRUE(Has(list.text(), "Gesamtausnutzung")) << list.text();
  }
  EXPECT_NEAR(record.U, 1.617, U_TOLERANCE);
}

// The same record under the two methods: the reduced stress method keeps a
// larger U and the bits it finds, the effective cross-section method
// overwrites the record with its own values.  G1 under M_y 5000 kNm and V_z
// 1000 kN: method 2 U 1.421 (above); method 1 U = U_p = 5000/5649.35 = 0.885
// (EN 1993-1-5 4.6 with the effective section, hand calculation of
// effective_area_method_test.cpp), preconditions met.
TEST(ReducedStressDriver, MethodTwoKeepsWhatMethodOneOverwrites) {
  const Annex_Scope annex(0, 1.2);
  Load_Combination c;
  c.M_y = 5000e6;
  c.V_z = 1000e3;
  struct Row {
    const char* source;
    int method;
    double U;
    int not_met;
  } rows[] = {
      {"reduced stresses keep", BUCKLING_METHOD_REDUCED_STRESS, 2.5, 2},
      {"effective area overwrites", BUCKLING_METHOD_EFFECTIVE_AREA, 0.885, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    auto position = Buckling_Position(Girder_G1(), row.method);
    Buckling_Lk_Result record;
    record.U = 2.5;
    record.not_met = 2;
    EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &c, &record, 0, nullptr, 1, 0, 0), 0);
    EXPECT_NEAR(record.U, row.U, U_TOLERANCE);
    EXPECT_EQ(record.not_met, row.not_met);
    EXPECT_NEAR(position->buckling.max_utilisation, row.U, U_TOLERANCE);
  }
}
