// The plate-buckling driver of one load combination: the panel model built
// from the position, the signs of the forces, what counts as loaded, the
// record and the run's maximum.  Girder G1 (welded I, web 1500 × 10,
// flanges 400 × 25, S355, a 3000, gamma_M0 1.0, gamma_M1 1.1, rigid end
// post); the expected utilisations are the hand calculations to EN 1993-1-5
// of effective_area_method_test.cpp: U_p = 5000/5649.35 = 0.885 (4.6), U_v
// = 1000/1455.3 = 0.687 (5.2 to 5.4).
#include "plate_buckling/plate_buckling_lk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_values.h"
#include "cross_sections/cross_section_check.h"
#include "output/list_capture.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_combination_model.h"
#include "platform/cp850_text.h"
#include "shell/program_values.h"

using namespace buckling_test;

namespace {

// Half a unit of the third printed decimal.
constexpr double U_TOLERANCE = 0.0005;
// Half a unit of the fifth digit of a hand-calculated utilisation.
constexpr double HAND_U = 0.000005;

std::unique_ptr<Position_Record> G1_Position() {
  return Buckling_Position(Girder_G1(), BUCKLING_METHOD_EFFECTIVE_AREA);
}

Load_Combination Combination(double N_kN, double M_y_kNm, double V_z_kN) {
  Load_Combination c;
  c.N = N_kN * 1e3;
  c.M_y = M_y_kNm * 1e6;
  c.V_z = V_z_kN * 1e3;
  return c;
}

// The box (kind 16, webs 968 × 10, flanges 1200 × 16, S235) with alpha_cr
// given for its webs and for both flanges, under N and M_y by the method,
// with or without the iteration of the stresses on the reduced section;
// verified with its list.
Verified Box_With_Given_Alpha_Cr(int method, double webs, double flanges, double N_kN, double M_y_kNm,
                                 bool iterate = true) {
  auto position = Buckling_Position(Welded_Girder(PROFILE_BOX, 968, 10, 1200, 16, 0), method);
  position->buckling.coefficient_source = CRITICAL_STRESS_GIVEN;
  position->buckling.no_iteration = iterate ? 0 : 1;
  position->buckling.alpha_cr[0] = webs;
  position->buckling.alpha_cr[1] = position->buckling.alpha_cr[2] = flanges;
  return Verify(position.get(), Combination(N_kN, M_y_kNm, 0.0), 2);
}

}  // namespace

TEST(PlateBucklingLk, G1BendingAndShear) {
  const Annex_Scope annex(0);
  auto position = G1_Position();
  const Load_Combination c = Combination(0.0, 5000.0, 1000.0);
  Buckling_Lk_Result silent;
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &c, &silent, 0, nullptr, 1, 0, 0), 0);
  EXPECT_NEAR(silent.U_p, 0.885, U_TOLERANCE);
  EXPECT_NEAR(silent.U_v, 0.687, U_TOLERANCE);
  EXPECT_EQ(silent.U_pvi, 0.0);
  EXPECT_EQ(silent.U_f, 0.0);
  EXPECT_EQ(silent.U_pfi, 0.0);
  EXPECT_EQ(silent.U_vfi, 0.0);
  EXPECT_NEAR(silent.U, 0.885, U_TOLERANCE);
  EXPECT_EQ(silent.not_met, 0);
  EXPECT_NEAR(position->buckling.max_utilisation, 0.885, U_TOLERANCE);
  // The printing pass on the same record leaves it as it was.
  Buckling_Lk_Result printed = silent;
  const output_test::List_Capture list;
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &c, &printed, 0, list.get(), 1, 0, 0), 0);
  Expect_Same_Record(silent, printed);
  EXPECT_NE(list.text().find("U = 0.885  <  1"), std::string::npos) << list.text();
  EXPECT_NEAR(position->buckling.max_utilisation, 0.885, U_TOLERANCE);
  EXPECT_EQ(Get_Plastic_Moduli_Mode(), 0);
}

// Only a method that verified the loaded panel marks its record computed:
// an unloaded combination leaves the mark as it was, a failed check and a
// method the program does not know do not set it, and the unknown method
// is a check not carried out (it used to return 0 with U = 0, a pass).
TEST(PlateBucklingLk, TheComputedMarkNeedsAVerifiedPanel) {
  const Annex_Scope annex(0);
  const Load_Combination loaded = Combination(0.0, 5000.0, 1000.0);
  const Load_Combination unloaded;
  struct Row {
    const char* source;
    int method, coefficient_source;
    const Load_Combination* combination;
    int result, computed;
    const char* line;
  } rows[] = {
      {"effective area", BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_FORMULAS, &loaded, 0, 1, "U = 0.885"},
      {"reduced stress", BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_FORMULAS, &loaded, 0, 1, "U = "},
      {"unloaded", BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_FORMULAS, &unloaded, 0, 0, ""},
      {"failed shear resistance (a given alpha_cr of 0, M 6000 kNm above M_f,Rd)",
       BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_GIVEN, nullptr, 1, 0, "Fehler bei der Berechnung"},
      {"method 7", 7, CRITICAL_STRESS_FORMULAS, &loaded, 1, 0, "Fehler bei der Berechnung (unbekanntes Nachweisverfahren)"},
  };
  const Load_Combination failing = Combination(0.0, 6000.0, 1000.0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    auto position = G1_Position();
    position->buckling.method = row.method;
    position->buckling.coefficient_source = row.coefficient_source;
    Buckling_Lk_Result record;
    const output_test::List_Capture list;
    const Load_Combination* c = row.combination ? row.combination : &failing;
    EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), c, &record, 0, list.get(), 1, 0, 0), row.result);
    EXPECT_EQ(record.computed, row.computed);
    EXPECT_NE(list.text().find(row.line), std::string::npos) << list.text();
  }
}

// The sample girder of examples/component/B001_01.INP (welded I of S235,
// web 1000 × 6, flanges 280 × 16: A = 6000 + 2·4480 = 14 960 mm²) in
// tension alone by the reduced stress method, gamma_M1 1.10 as the annex
// Deutschland gives it.  Tension does not buckle, but EN 1993-1-5 10(5)
// applies to every stress state: rho_x = 1 and U = sigma/(f_y/gamma_M1).
// Hand calculation: 5000 kN: sigma = 5000e3/14 960 = 334.225 N/mm², U =
// 334.225/(235/1.10) = 1.56446, a failure; 1000 kN: sigma = 66.845 N/mm²,
// U = 0.31289, a pass.  Both are computed utilisations; the method once
// ended with U = 0 and "Nachweis nicht erforderlich", a pass at any tension.
TEST(PlateBucklingLk, TensionByTheReducedStressMethodIsVerifiedAgainstYield) {
  const Annex_Scope annex(0);
  struct Row {
    const char* source;
    double N_kN;
    double U;
    const char* line;
    int failure_flag;
  } rows[] = {
      {"5000 kN, beyond yield", 5000.0, 1.56446, "Gesamtausnutzung:  ╬rU = 1.564  >  1  "_cp, 1},
      {"1000 kN", 1000.0, 0.31289, "Gesamtausnutzung:  ╬rU = 0.313  <  1  "_cp, 0},
  };
  Cross_Section girder = Welded_S355_Girder(PROFILE_I, 1000.0, 6.0, 280.0, 16.0);
  girder.material.grade = 0;  // S235
  Check_Cross_Section(&girder, nullptr, 0, "");
  ASSERT_NEAR(girder.A, 14960.0, 1e-6);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    auto position = Buckling_Position(girder, BUCKLING_METHOD_REDUCED_STRESS);
    position->a = 2500.0;
    const Load_Combination c = Combination(row.N_kN, 0.0, 0.0);
    Buckling_Lk_Result record;
    const output_test::List_Capture list;
    Verdict_Failure_Flag = 0;
    EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &c, &record, 0, list.get(), 1, 0, 0), 0);
    EXPECT_EQ(record.computed, 1);
    EXPECT_NEAR(record.U, row.U, HAND_U);
    EXPECT_NEAR(position->buckling.max_utilisation, row.U, HAND_U);
    EXPECT_NE(list.text().find(row.line), std::string::npos) << list.text();
    EXPECT_EQ(list.text().find("nicht erforderlich"), std::string::npos) << list.text();
    EXPECT_EQ(Verdict_Failure_Flag, row.failure_flag);
  }
}

// A given alpha_cr so large that no plate of the girder buckles leaves the
// yield check of the gross section, in both methods.  The box (kind 16,
// webs 968 × 10, flanges 1200 × 16, S235, f_y 235 at both thicknesses) with
// alpha_cr given for its web and both flanges, every part class 4 (c/t
// 96.8 and 73.75 > 42 ε); the block's stability check to EN 1993-1-1 6.3 on
// (the resistances with gamma_M1 1.1).  By hand, A = 2·1200·16 + 2·968·10 =
// 57 760 mm², I_y = 2·(1200·16³/12 + 19 200·492²) + 2·10·968³/12 =
// 1.080 781e10 mm⁴, W at the flanges' mid-planes (the stress the flange
// plate carries) I_y/492 = 2.196 709e7 mm³:
//   N -10 000 kN: sigma = 173.130 N/mm², effective widths (4.14) and
//     reduced stresses (10.5) alike U = 173.130·1.1/235 = 0.81040;
//     lambda_p = (235/(alpha_cr·173.130))^½ is 0.00102 at alpha_cr 1.3e6
//     and 0.00098 at 1.4e6;
//   N -4000 kN with M_y 2500 kNm by effective widths (4.14): 1.1·(4e6/
//     (57 760·235) + 2.5e9/(2.196 709e7·235)) = 0.32416 + 0.53271 = 0.85687.
TEST(PlateBucklingLk, AGivenAlphaCrBeyondEveryPlatesBucklingLeavesTheYieldCheck) {
  const Annex_Scope annex(0);
  const struct {
    const char* source;
    int method;
    double N_kN, M_y_kNm, U;
  } rows[] = {
      {"N by effective widths", BUCKLING_METHOD_EFFECTIVE_AREA, -10000.0, 0.0, 0.81040},
      {"N by reduced stresses", BUCKLING_METHOD_REDUCED_STRESS, -10000.0, 0.0, 0.81040},
      {"N and M_y by effective widths", BUCKLING_METHOD_EFFECTIVE_AREA, -4000.0, 2500.0, 0.85687},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    for (const double alpha_cr : {1.3e6, 1.4e6, 1e8, 1e12}) {
      SCOPED_TRACE(testing::Message() << "alpha_cr " << alpha_cr);
      const Verified v = Box_With_Given_Alpha_Cr(row.method, alpha_cr, alpha_cr, row.N_kN, row.M_y_kNm);
      EXPECT_EQ(v.failed, 0) << v.list;
      EXPECT_EQ(v.record.computed, 1);
      EXPECT_NEAR(v.record.U, row.U, HAND_U) << v.list;
      EXPECT_EQ(v.list.find("≤ 0: Abminderungsfaktor"_cp), std::string::npos) << v.list;
    }
  }
}

// Each plate of a box takes its own given alpha_cr, with longitudinal
// stiffeners or without: here a box without them (kind 16, webs 968 × 10,
// flanges 1200 × 16, S235: A = 2·1200·16 + 2·968·10 = 57 760 mm²) under N
// -10 000 kN (sigma 173.130 N/mm², U of the gross section 173.130·1.1/235 =
// 0.81040) with alpha_cr 2 on the flanges or on the webs and 100 on the
// others (lambda_p 0.1165: rho 1).  By hand, at alpha_cr 2 lambda_p =
// (235/(2·173.130))^½ = 0.82382, rho = (0.82382 - 0.22)/0.82382² =
// 0.88970 (4.4(2), psi 1); effective widths without the
// iteration of the stresses on the reduced section (4.14, gamma_M1 1.1):
// the flanges reduced A_eff = 57 760 - 2·0.11030·1180·16 = 53 595.0 mm², U
// = 1.1e7/(53 595.0·235) = 0.87337; the webs reduced A_eff = 57 760 -
// 2·0.11030·968·10 = 55 624.6 mm², U = 0.84151; reduced stresses (10.5)
// the reduced plate U = 0.81040/0.88970 = 0.91087.
TEST(PlateBucklingLk, EachPlateOfABoxTakesItsOwnGivenAlphaCr) {
  const Annex_Scope annex(0);
  const struct {
    const char* source;
    int method;
    double webs, flanges, U;
  } rows[] = {
      {"flanges 2 by effective widths", BUCKLING_METHOD_EFFECTIVE_AREA, 100.0, 2.0, 0.87337},
      {"webs 2 by effective widths", BUCKLING_METHOD_EFFECTIVE_AREA, 2.0, 100.0, 0.84151},
      {"flanges 2 by reduced stresses", BUCKLING_METHOD_REDUCED_STRESS, 100.0, 2.0, 0.91087},
      {"webs 2 by reduced stresses", BUCKLING_METHOD_REDUCED_STRESS, 2.0, 100.0, 0.91087},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    const Verified v = Box_With_Given_Alpha_Cr(row.method, row.webs, row.flanges, -10000.0, 0.0, false);
    EXPECT_EQ(v.failed, 0) << v.list;
    EXPECT_EQ(v.record.computed, 1);
    EXPECT_NEAR(v.record.U, row.U, HAND_U) << v.list;
  }
}

TEST(PlateBucklingLk, FailedShearResistanceGovernsRecordAndMaximum) {
  // A single plate 1500 × 10 (no flanges: no flange part, EN 1993-1-5 5.4)
  // with a given alpha_cr of 0 (no web part) under V_z alone: V_b,Rd = 0,
  // U_v = U = -1.
  const Annex_Scope annex(0);
  Cross_Section plate = Welded_S355_Girder(PROFILE_FLAT_BAR, 1500.0, 10.0, 0.0, 0.0);
  auto position = Buckling_Position(plate, BUCKLING_METHOD_EFFECTIVE_AREA);
  position->buckling.coefficient_source = CRITICAL_STRESS_GIVEN;
  const Load_Combination c = Combination(0.0, 0.0, 1000.0);
  Buckling_Lk_Result record;
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &c, &record, 0, nullptr, 1, 0, 0), 1);
  EXPECT_EQ(record.U_v, -1.0);
  EXPECT_EQ(record.U, -1.0);
  EXPECT_EQ(position->buckling.max_utilisation, -1.0);
  // A later good combination does not replace the failed maximum.
  position->buckling.coefficient_source = CRITICAL_STRESS_FORMULAS;
  Buckling_Lk_Result second;
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &c, &second, 1, nullptr, 1, 0, 0), 0);
  EXPECT_GT(second.U, 0.0);
  EXPECT_EQ(position->buckling.max_utilisation, -1.0);
}

TEST(PlateBucklingLk, NothingToVerifyLeavesTheRecord) {
  auto position = G1_Position();
  Buckling_Lk_Result record;
  record.U = 0.5;
  record.U_p = 0.25;
  Load_Combination empty;  // forces within the tolerance of 0.001 N
  empty.N = 0.0005;
  empty.V_z = -0.0009;
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &empty, &record, 0, nullptr, 1, 0, 0), 0);
  EXPECT_EQ(record.U, 0.5);
  EXPECT_EQ(record.U_p, 0.25);
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &empty, nullptr, 0, nullptr, 1, 0, 0), 0);
  // Without a combination outside stress mode nothing is touched.
  position->buckling.max_utilisation = 0.3;
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), nullptr, &record, 0, nullptr, 1, 0, 0), 0);
  EXPECT_EQ(position->buckling.max_utilisation, 0.3);
}

TEST(PlateBucklingLk, SignsAndWhatCounts) {
  auto position = G1_Position();
  Load_Combination c = Combination(200.0, 300.0, -400.0);
  c.M_z = 50e6;
  c.M_x = -60e6;
  c.V_y = -70e3;
  struct Row {
    const char* source;
    int biaxial_switch, method;
    double V_Ed, M_z_Ed, M_x_Ed, V_y_Ed;
  } rows[] = {
      // The shear forces keep their signs under biaxial loading: they add to
      // or take from the torsion's shear panel by panel.
      {"biaxial switch, method 2", 1, BUCKLING_METHOD_REDUCED_STRESS, -400e3, -50e6, -60e6, -70e3},
      {"biaxial switch, method 1: ignored", 1, BUCKLING_METHOD_EFFECTIVE_AREA, 400e3, 0, 0, 0},
      {"no biaxial switch", 0, BUCKLING_METHOD_REDUCED_STRESS, 400e3, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    position->biaxial = row.biaxial_switch;
    position->buckling.method = row.method;
    Buckling_Combination_Load load;
    ASSERT_EQ(Get_Buckling_Combination_Load(position.get(), &c, 0, &load), 0);
    EXPECT_EQ(load.N_Ed, -200e3);
    EXPECT_EQ(load.M_Ed, -300e6);
    EXPECT_EQ(load.V_Ed, row.V_Ed);
    EXPECT_EQ(load.M_z_Ed, row.M_z_Ed);
    EXPECT_EQ(load.M_x_Ed, row.M_x_Ed);
    EXPECT_EQ(load.V_y_Ed, row.V_y_Ed);
    EXPECT_TRUE(load.loaded);
  }
  // A transverse load of 2 kN alone counts only with the option.
  position->biaxial = 0;
  position->F_GZG = 2e3;
  const Load_Combination empty;
  for (int option : {0, 1}) {
    SCOPED_TRACE(option);
    position->buckling.transverse_load = option;
    Buckling_Combination_Load load;
    Get_Buckling_Combination_Load(position.get(), &empty, 0, &load);
    EXPECT_EQ(load.loaded, option);
    EXPECT_EQ(load.F_z_Ed, option ? 2e3 : 0.0);
  }
}

TEST(PlateBucklingLk, StressCombinationsOfASinglePanel) {
  auto position = G1_Position();
  position->direct_stress_input = 1;
  position->buckling.method = BUCKLING_METHOD_REDUCED_STRESS;
  position->buckling.stress_combinations = 1;
  position->buckling.combination_stresses[STRESS_TAU][2] = 50.0;
  position->buckling.combination_stresses[STRESS_SIGMA_Z][3] = 40.0;
  struct Row {
    int index, transverse_option, loaded;
  } rows[] = {{0, 0, 0}, {2, 0, 1}, {3, 0, 0}, {3, 1, 1}, {4, 1, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index * 10 + row.transverse_option);
    position->buckling.transverse_load = row.transverse_option;
    Buckling_Combination_Load load;
    ASSERT_EQ(Get_Buckling_Combination_Load(position.get(), nullptr, row.index, &load), 0);
    EXPECT_EQ(load.loaded, row.loaded);
    EXPECT_EQ(load.stress_mode, 1);
  }
}

TEST(PlateBucklingLk, StiffenerGroupsOfTheModel) {
  // Web stiffeners: the first distance from the top of the girder less
  // t_fo = 25; a stored count of 250 is cut to the model's 200 positions,
  // numbered 1 to 201.
  auto position = G1_Position();
  position->longitudinal_stiffeners = 1;
  Stiffener_Layout& web = position->layouts[LAYOUT_WEB];
  web.count = 250;
  web.section = Flat_Stiffener(60.0, 6.0);
  web.section.material.grade = 2;
  web.d_st0 = 100.0;
  web.d_st = 7.0;
  web.side = STIFFENERS_BOTH_SIDES;
  Buckling_Combination_Load load;
  Get_Buckling_Combination_Load(position.get(), nullptr, 0, &load);
  auto model = std::make_unique<Buckling_Panel_Model>();
  ASSERT_EQ(Fill_Buckling_Panel_Model(position.get(), &load, model.get()), 0);
  const Buckling_Stiffener_Group& group = model->groups[BUCKLING_WEB];
  EXPECT_EQ(group.count, 200);
  EXPECT_EQ(group.side, STIFFENERS_BOTH_SIDES);
  EXPECT_EQ(group.positions[0], 75.0);
  EXPECT_EQ(group.positions[199], 7.0);
  EXPECT_EQ(group.sub_panel_numbers[0], 1);
  EXPECT_EQ(group.sub_panel_numbers[200], 201);
  EXPECT_EQ(model->groups[BUCKLING_TOP_FLANGE].count, 0);  // flange groups only for a box

  // Box girder: flange groups measured from the web (less t_w = 10); a
  // given alpha_cr reaches a flange group that has no stiffeners.
  position->girder.kind = PROFILE_BOX;
  position->girder.b_fo = position->girder.b_fu = 800.0;
  Check_Cross_Section(&position->girder, nullptr, 0, "");
  web.count = 2;
  Stiffener_Layout& bottom = position->layouts[LAYOUT_BOTTOM_FLANGE];
  bottom = web;
  bottom.d_st0 = 260.0;
  bottom.d_st = 270.0;
  position->buckling.coefficient_source = CRITICAL_STRESS_GIVEN;
  position->buckling.alpha_cr[1] = 3.5;
  ASSERT_EQ(Fill_Buckling_Panel_Model(position.get(), &load, model.get()), 0);
  EXPECT_EQ(model->groups[BUCKLING_BOTTOM_FLANGE].positions[0], 250.0);
  EXPECT_EQ(model->groups[BUCKLING_BOTTOM_FLANGE].positions[1], 270.0);
  EXPECT_EQ(model->groups[BUCKLING_TOP_FLANGE].count, 0);
  EXPECT_EQ(model->alpha_cr[BUCKLING_TOP_FLANGE], 3.5);

  // A stiffener section that fails its check ends the call with 1; the
  // combination, not carried out, has no utilisation (the list's "---"):
  // its U is a failed one, never the 0.4 it held before (which a page once
  // showed beside a list without a U), nor computed.
  position->girder = Girder_G1();
  web.section.h = -5.0;
  Buckling_Lk_Result record;
  record.U = 0.4;
  const Load_Combination c = Combination(0.0, 1000.0, 0.0);
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &c, &record, 0, nullptr, 1, 0, 0), 1);
  EXPECT_TRUE(Utilisation_Failed(record.U)) << record.U;
  EXPECT_EQ(record.computed, 0);
  EXPECT_TRUE(Utilisation_Failed(position->buckling.max_utilisation)) << position->buckling.max_utilisation;
}

TEST(PlateBucklingLk, RunningMaximum) {
  // The four stress combinations of a single panel give 0.4, 0.9, -1 and
  // 0.5: the failed value stays governing.
  struct Row {
    const char* source;
    double values[4];
    double result;
  } rows[] = {
      {"failure stays", {0.4, 0.9, -1.0, 0.5}, -1.0},
      {"largest", {0.4, 0.9, 0.2, 0.5}, 0.9},
      {"first failure", {-1.0, 0.9, -2.0, 0.5}, -1.0},
      {"a NaN is a failure, never dropped", {0.4, std::nan(""), 0.9, 0.5}, -1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    double U = 0.0;
    for (double value : row.values) Raise_Utilisation_Maximum(U, value);
    EXPECT_EQ(U, row.result);
  }
}

TEST(PlateBucklingLk, BatchModeShowsNoMessageBox) {
  // 60 flat stiffeners on the web are more than the model takes (95/2 =
  // 47): the model check cuts them and tells so in a message box, except
  // in batch mode.
  const Annex_Scope annex(0);
  auto position = G1_Position();
  position->longitudinal_stiffeners = 1;
  Stiffener_Layout& web = position->layouts[LAYOUT_WEB];
  web.count = 60;
  web.section = Flat_Stiffener(60.0, 6.0);
  web.section.material.grade = 2;
  web.d_st0 = 60.0;
  web.d_st = 24.0;
  const Load_Combination tension = Combination(1000.0, 0.0, 0.0);
  const bool batch = Program.batch_mode;
  for (bool mode : {true, false}) {
    SCOPED_TRACE(mode);
    Program.batch_mode = mode;
    Buckling_Lk_Result record;
    testing::internal::CaptureStderr();
    Verify_Plate_Buckling_Lk(position.get(), &tension, &record, 0, nullptr, 1, 0, 0);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown.find("Max. Anzahl Steifen") != std::string::npos, !mode) << shown;
  }
  Program.batch_mode = batch;
}

TEST(PlateBucklingLk, G1PatchLoadReachesTheRecord) {
  // F_z,Ed 300 kN on the top flange over s_s 100 (type a): F_cr = 0.9·6.5·
  // 210000·10³/1500 = 819.0 kN, lambda_F = sqrt(2411.0/819.0) = 1.7158,
  // F_Rd = 638.73 kN, U_f = 300/638.73 = 0.470, (eta_2 + 0.8 eta_1)/1.4 =
  // 0.841, eta_2 + (eta_3 (1 - F/(2 V)))^1.6 = 0.46968 + (0.6941·0.85)^1.6 =
  // 0.8997 (EN 1993-1-5 6.2 to 6.5 and 7.2).
  const Annex_Scope annex(0);
  auto position = G1_Position();
  position->buckling.transverse_load = 1;
  position->F_GZG = 300e3;
  position->s_s = 100.0;
  const Load_Combination c = Combination(0.0, 5000.0, 1000.0);
  Buckling_Lk_Result record;
  EXPECT_EQ(Verify_Plate_Buckling_Lk(position.get(), &c, &record, 0, nullptr, 1, 0, 0), 0);
  EXPECT_NEAR(record.U_f, 0.470, U_TOLERANCE);
  EXPECT_NEAR(record.U_pfi, 0.841, U_TOLERANCE);
  EXPECT_NEAR(record.U_vfi, 0.8997, U_TOLERANCE);
  EXPECT_NEAR(record.U, 0.8997, U_TOLERANCE);
  EXPECT_NEAR(position->buckling.max_utilisation, 0.8997, U_TOLERANCE);
}
