// The load-introduction sample position examples/component/B001_03.INP: a
// new position of edition 163 changed to a crane-runway girder (welded I of
// S235, h 700, web 660 × 12, flanges 320 × 20, a 5; transverse stiffeners
// a = 2000 mm), the default rail (flat bar 50 × 30 worn by 25 %,
// shear-resistant, continuous fillet welds a_w 7 mm) on the top flange,
// F/H = 100/10 kN (GZG) and 135/13.5 kN (GZT), e_y = 12.5 mm, a_R = 0, all
// three checks in the span, the combinations (M_y 250 kNm, V_z 100 kN)
// (GZG) and (350, 140), (200, 250) (GZT), the table with the governing
// combination in detail, the recommended values ("Standard": gamma_M0 =
// gamma_M1 = gamma_M,ser = 1.00, gamma_M2 = 1.25).  The file is written by
// the program's own position-file writer: the first test writes the
// described record and compares it with the committed file byte for byte
// (with EC3_WRITE_SAMPLE_POSITION set it writes the committed file anew),
// then reads the committed file back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calculation/calculation_driver.h"
#include "calculation/input_check.h"
#include "cross_sections/cross_section_check.h"
#include "materials/nad_set.h"
#include "output/list_capture.h"
#include "output/list_text_writer.h"
#include "output/numbered_headings.h"
#include "output/print_settings.h"
#include "platform/cp850_text.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position/position_input_check.h"
#include "shell/environment_services.h"
#include "sample_position_fixture.h"
#include "support/test_support.h"

namespace {

using sample_test::STORED;

constexpr double PRINTED_U = 0.0005;

class Load_Intro_Sample_Position : public sample_test::Sample_Position_Test {
 protected:
  Load_Intro_Sample_Position() : Sample_Position_Test("163", sample_test::Sample_File(3)) {}

  // The program's input check runs as in the program: after the defaults,
  // before the file is written and after it is read.
  void SetUp() override {
    Sample_Position_Test::SetUp();
    previous_check_ = Set_Position_Input_Check(nullptr);
    Register_Position_Input_Check();
  }
  void TearDown() override {
    Set_Position_Input_Check(previous_check_);
    Sample_Position_Test::TearDown();
  }

  // The new position of edition 163 changed to the sample.
  void Build_Sample() {
    Activate_Linked_NAD(NAD_NAME_STANDARD);
    Init_New_Position(&sample);
    Set_Position_Defaults(&sample);
    Position_Record& r = sample;
    r.crane_girder = 1;
    r.material.grade = 0;  // S235
    Update_Material_Strengths(&r.material, 0.0, nullptr, 0, "");
    Cross_Section& g = r.girder;
    Init_Cross_Section(&g);
    g.material = r.material;
    g.source = SECTION_SOURCE_PARAMETRIC;
    g.kind = PROFILE_I;
    g.rolled = 0;
    g.h = 700.0;
    g.t_w = 12.0;
    g.b_fo = g.b_fu = 320.0;
    g.t_fo = g.t_fu = 20.0;
    g.a_o = g.a_u = 5.0;
    ASSERT_EQ(Check_Cross_Section(&g, nullptr, 0, ""), 0);
    r.transverse_stiffeners = 1;
    r.a = 2000.0;
    Set_Crane_Rail_Defaults(&r.crane_rail);
    r.crane_rail.a_w = 7.0;
    Init_Load_Lists(&r, 1);  // also clears the load data
    Allocate_Second_Load_List(&r, 2);
    r.load_flange = 0;
    r.F_GZG = 100.0e3;
    r.H_GZG = 10.0e3;
    r.F_GZT = 135.0e3;
    r.H_GZT = 13.5e3;
    r.e_y = 12.5;
    r.a_R = 0.0;
    Load_Introduction_Block& b = r.load_intro;
    b.serviceability = b.ultimate = b.transverse_load = 1;
    b.location = LOAD_IN_SPAN;
    r.first_list[0].M_y = 250.0e6;
    r.first_list[0].V_z = 100.0e3;
    r.second_list[0].M_y = 350.0e6;
    r.second_list[0].V_z = 140.0e3;
    r.second_list[1].M_y = 200.0e6;
    r.second_list[1].V_z = 250.0e3;
    r.print_settings.detail_level = DETAIL_TABLE;
    r.print_settings.detailed_combination = 1;
    r.safety_factors.mode = 1;
    Update_Safety_Factors_From_NAD(&r.safety_factors);
    Run_Position_Input_Check(&r);
  }

  Position_Input_Check previous_check_ = nullptr;
};

TEST_F(Load_Intro_Sample_Position, TheCommittedFileIsWhatTheWriterWritesOfTheDescribedPosition) {
  Build_Sample();
  ASSERT_FALSE(HasFatalFailure());
  const std::string written = directory_.file("B001_03.INP");
  std::vector<std::string> paths = {written};
  if (std::getenv("EC3_WRITE_SAMPLE_POSITION")) paths.push_back(file_);
  for (const std::string& path : paths) {
    File_Handle out(std::fopen(path.c_str(), "w"));
    ASSERT_TRUE(out) << path;
    ASSERT_EQ(Write_Position_File(out.get(), &sample), 0);
    Save_Active_NAD_Key(out.get());
  }
  EXPECT_EQ(test_support::Read_File(written), test_support::Read_File(file_));

  Read_Sample();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_STREQ(Get_Active_NAD_Name(), NAD_NAME_STANDARD);
  EXPECT_EQ(p.load_introduction, 1);
  EXPECT_EQ(p.crane_girder, 1);
  const Cross_Section& g = p.girder;
  EXPECT_EQ(g.kind, PROFILE_I);
  EXPECT_EQ(g.rolled, 0);
  EXPECT_NEAR(g.h, 700.0, STORED);
  EXPECT_NEAR(g.t_w, 12.0, STORED);
  EXPECT_NEAR(g.b_fo, 320.0, STORED);
  EXPECT_NEAR(g.t_fu, 20.0, STORED);
  EXPECT_NEAR(g.a_o, 5.0, STORED);
  EXPECT_EQ(p.material.grade, 0);
  EXPECT_EQ(p.transverse_stiffeners, 1);
  EXPECT_NEAR(p.a, 2000.0, STORED);
  EXPECT_EQ(p.crane_rail.kind, RAIL_FLAT_BAR);
  EXPECT_EQ(p.crane_rail.wear, RAIL_WORN_25);
  EXPECT_EQ(p.crane_rail.connection, RAIL_SHEAR_RESISTANT);
  EXPECT_EQ(p.crane_rail.means, RAIL_CONTINUOUS_WELDS);
  EXPECT_NEAR(p.crane_rail.a_w, 7.0, STORED);
  EXPECT_EQ(p.load_flange, 0);
  EXPECT_NEAR(p.F_GZG, 100.0e3, STORED);
  EXPECT_NEAR(p.H_GZT, 13.5e3, STORED);
  EXPECT_NEAR(p.e_y, 12.5, STORED);
  EXPECT_EQ(p.a_R, 0.0);
  const Load_Introduction_Block& b = p.load_intro;
  EXPECT_EQ(b.serviceability + b.ultimate + b.transverse_load, 3);
  EXPECT_EQ(b.location, LOAD_IN_SPAN);
  ASSERT_EQ(p.first_count, 1);
  ASSERT_EQ(p.second_count, 2);
  EXPECT_NEAR(p.first_list[0].M_y, 250.0e6, STORED);
  EXPECT_NEAR(p.second_list[1].V_z, 250.0e3, STORED);
  EXPECT_EQ(p.print_settings.detail_level, DETAIL_TABLE);
  EXPECT_EQ(p.print_settings.detailed_combination, 1);
  EXPECT_NEAR(p.safety_factors.gamma_M0, 1.0, STORED);
  EXPECT_NEAR(p.safety_factors.gamma_M1, 1.0, STORED);
  EXPECT_NEAR(p.safety_factors.gamma_M2, 1.25, STORED);
  EXPECT_NEAR(p.safety_factors.gamma_M_ser, 1.0, STORED);
}

// By hand (EN 1993-6 5.7 and Table 5.1; EN 1993-1-5 5.1(2), 6.1 to 6.5,
// type a, 7.2; EN 1993-1-8 4.5.3.2), the recommended values (gamma 1.0,
// gamma_M2 1.25, eta 1.2):
//   the web's shear-buckling limit: h_w/t_w = 660/12 = 55.00 <= 31 ε/η
//   k_tau^½ = 31/1.2·(5.34 + 4·(660/2000)²)^½ = 31/1.2·5.7756^½ = 62.08
//   (with a web of 10 mm, 66.00, the sample once exceeded it);
//   l_eff = 3.25 (I_rf/t_w)^(1/3) with the flange and the worn rail
//   together (b_eff = 50 + 22.5 + 20 = 92.5 mm, I_rf = 425 032 mm⁴) =
//   3.25·(425 032/12)^(1/3) = 106.73 mm, s_s = l_eff - 2 t_fo = 66.73 mm;
//   the wheel alone at the web root, GZT: sigma_oz = 135 000/(12·106.73) =
//   105.40, sigma_T (5.7.2, I_T = 320·20³/3 + I_t,rail = 98.81 cm⁴, x =
//   π·660/2000 = 1.0367, eta = (0.75·2000·12³/I_T · sinh²x/(sinh 2x -
//   2x))^½ = 1.4720) = 6·135 000·12.5/(2000·12²)·eta·tanh(eta) = 46.57,
//   U = 151.98/235 = 0.647; GZG: 78.08 + 34.50 = 112.57, U = 0.479;
//   the combinations at the web root (sigma_x = M_y·330/I_y, I_y =
//   176 760.3 cm⁴, tau = V_z/(660·12), tau_oxz = 0.2 sigma_oz): (350, 140)
//   sigma_v = 114.01, U = 0.485; (200, 250) sigma_x = -37.34, tau = 31.57,
//   sigma_v² = 37.34² + 105.40² - 37.34·105.40 + 3·(31.57 + 21.08)² =
//   129.94², U = 0.553; GZG (250, 100): sigma_v = 83.80, U = 0.357;
//   patch loading: k_F = 6 + 2 (660/2000)² = 6.218, F_cr = 0.9 k_F E
//   t_w³/h_w = 3076.8 kN, m_1 = 26.67, m_2 = 21.78, l_y = 66.73 + 40 (1 +
//   48.45^½) = 385.15 mm, lambda_F = (1086.12/3076.79)^½ = 0.594, chi_F =
//   0.842, F_Rd = 914.02 kN, eta_2 = 135/914.02 = 0.148; (0.148 +
//   0.8·0.553)/1.4 = 0.421;
//   the flange welds a_o = 5 mm (EN 1993-1-8 4.5.3.2, S235: f_1w,d =
//   360/(0.8·1.25) = 360 N/mm²): m = sigma_T t_w²/6 = 46.57·144/6 = 1117.7
//   Nmm/mm, a couple over t_w (the throats concentrated at the root,
//   4.5.3.2(3)), per length q_z = 135 000/(2·106.73) + m/12 = 632.42 + 93.14
//   = 725.56 N/mm, sigma_perp = tau_perp = 725.56/(√2·5) = 102.61;
//   (200, 250): q_x = 250 000·S_f/(2 I_y), S_f = 320·20·340 = 2176 cm³,
//   = 153.88 N/mm, tau_par = 30.78, sigma_1,w,Ed = (4·102.61² +
//   3·30.78²)^½ = 212.03 N/mm², U = 0.589 (over t_w + a_o once 204.54,
//   0.568);
//   the rail welds (a_w 7 mm on s_s): the pair takes F = 135 kN and M =
//   F·e_y + H·h_r = 1687.5 + 303.75 = 1991.25 kNmm over the lever arm
//   between the welds' roots d = b_r = 50 mm (EN 1993-1-8 4.5.3.2(3)); the
//   weld towards which both act N = -67.5 - 39.825 = -107.325 kN, V = -6.75
//   kN: sigma_perp = 114.075 kN/(√2·7·66.73) = 172.68, tau_perp = 100.575
//   kN/(√2·7·66.73) = 152.24, sigma_1,w,Ed = (172.68² + 3·152.24²)^½ =
//   315.20 N/mm², U = 0.876;
// they govern every check: max U = 0.876, "[Schienenschweißnähte]".
TEST_F(Load_Intro_Sample_Position, TheSampleAgreesWithTheHandCalculation) {
  Read_Sample();
  ASSERT_FALSE(HasFatalFailure());
  output_test::List_Capture list;
  Setup_Heading_Numbering(0);
  Calculate_Position(&p, list.get());
  Close_Text_Block(list.get());

  EXPECT_EQ(p.result_error, 0);
  EXPECT_NEAR(p.s_s, 66.73, 0.005);
  EXPECT_NEAR(p.max_U, 315.20 / 360.0, PRINTED_U);
  EXPECT_EQ(p.verdict_passed, 1);
  const Load_Introduction_Block& b = p.load_intro;
  EXPECT_NEAR(b.U_transverse_load, 0.148, PRINTED_U);
  EXPECT_NEAR(b.U_interaction, 0.421, PRINTED_U);
  EXPECT_NEAR(b.max_U_ultimate, 0.553, PRINTED_U);
  EXPECT_NEAR(b.max_U_ultimate_checks, 315.20 / 360.0, PRINTED_U);
  EXPECT_NEAR(b.max_U_serviceability_checks, 0.479, PRINTED_U);
  EXPECT_NEAR(p.second_results[0].U, 0.485, PRINTED_U);
  EXPECT_NEAR(p.second_results[1].U, 0.553, PRINTED_U);
  EXPECT_NEAR(p.first_results[0].U, 0.357, PRINTED_U);

  const std::string text = list.text();
  for (const char* expected :
       {"Stegpressung (GZT)", "Elastisches Verhalten (GZG)", "Schienenschweißnähte", "Querlastbeulen (GZT)",
        "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 55.00 ¾ 31╬/.╬r¥/┴╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.08",
        "U = 0.647  <  1", "U = 0.479  <  1", "╬uLk 2╬r: M╬\\y,Ed╬r = 200.0 kNm, V╬\\z,Ed╬r = 250.0 kN (maßgebend, "
        "detaillierte Ausgabe)", "F╬\\cr╬r = 0.9╬/.╬rk╬\\F╬r╬/.╬rE╬/.╬rt╬\\w╬r³/h╬\\w╬r = 3076.8 kN",
        "F╬\\z,Rd╬r = f╬\\y╬r╬/.╬rL╬\\eff╬r╬/.╬rt╬\\w╬r/γ╬\\M1╬r = 914.02 kN",
        "(η╬\\2╬r + 0.8╬/.╬rη╬\\1╬r) / 1.4 = 0.421  <  1", "η╬\\1╬r = max U╬\\σ╬r = 0.553",
        "Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 0.876  <  1",
        "Maximale Ausnutzung [Schienenschweißnähte]:", "max U = 0.876",
        "σ╬\\1,w,Ed╬r = 315.20 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.876  <  1",
        "Halsnähte (GZT)", "σ╬\\1,w,Ed╬r = 212.03 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.589  <  1",
        "Maximale Ausnutzung: max U╬\\GZG╬r = 0.479  <  1",
        "Nachweis erbracht"}) {
    EXPECT_NE(text.find(cp850::Utf8_To_Cp850(expected)), std::string::npos) << expected << "\n" << text;
  }
  // The table rows of the two ultimate combinations, the second governing.
  EXPECT_NE(text.find("0.485"), std::string::npos);
  EXPECT_NE(text.find(cp850::Utf8_To_Cp850("0.553╬H*")), std::string::npos) << text;
}

// The sample's girder (welded 700 × 12, flanges 320 × 20, a 5 mm) as a
// bending girder under a load "Sonstiges" of F_z,Ed = 600 kN (GZT) on s_s
// = 100 mm at the girder end (c = 0), carried by ribs 12 × 120 over the web
// height (a_st,f 5, a_st,w 4 mm) at the transverse stiffeners.  The ribs by
// hand (EN 1993-1-8 4.5.3.2, the flange welds govern): r_R = 1.5·√2·5 =
// 10.61 mm, b_1 = 120 - 10.61 = 109.39 mm, e_F = 120 - 0.5·109.39 = 65.30
// mm, e_H = h_w = 660 mm; F_R = 300 kN, H = F_R·e_F/e_H = 29.68 kN;
// sigma_perp = tau_perp = F_R/(2 b_1)/(√2·5) = 193.93, tau_par = H/(2
// b_1)/5 = 27.14 N/mm², sigma_1,w,Ed = (4·193.93² + 3·27.14²)^½ = 390.68
// N/mm² against 360/(0.8·1.25) = 360: U_R = 1.0852.  The ribs carry F/U_R,
// the web the rest, 47.1 kN, on s_w = 100 + 20 = 120 mm (32.7 N/mm²).  The
// run's maximum is the ribs' utilisation at full transfer, in the final
// result and in the chapter's maximum, and the run fails on it; no
// utilisation above it is left unheld.
TEST_F(Load_Intro_Sample_Position, OverloadedRibsAreTheRunsMaximum) {
  Build_Sample();
  ASSERT_FALSE(HasFatalFailure());
  Position_Record& r = sample;
  r.crane_girder = 0;
  r.H_GZG = r.H_GZT = 0.0;
  r.e_y = 0.0;
  r.F_GZT = 600.0e3;
  r.s_s = 100.0;
  Load_Introduction_Block& b = r.load_intro;
  b.serviceability = 0;
  b.load_kind = LOAD_OTHER;
  b.location = LOAD_AT_GIRDER_END;
  b.end_distance = 0.0;
  b.ribs = 1;
  Cross_Section& rib = r.transverse_stiffener;
  rib.t_w = 12.0;
  rib.h = 120.0;
  rib.b_fo = 0.0;
  r.a_st_f = 5.0;
  r.a_st_w = 4.0;
  r.c_st = 0.0;
  Run_Position_Input_Check(&r);
  output_test::List_Capture list;
  Setup_Heading_Numbering(0);
  Calculate_Position(&r, list.get());
  Close_Text_Block(list.get());
  const std::string text = list.text();
  EXPECT_EQ(r.result_error, 0) << text;
  EXPECT_NEAR(r.load_intro.U_ribs, 1.0852, 2e-4) << text;
  EXPECT_NEAR(r.max_U, 1.0852, 2e-4);
  EXPECT_EQ(r.verdict_passed, 0);
  for (const char* expected : {"Maximale Ausnutzung [Rippen (GZT)]: max U╬\\GZT╬r = 1.085  >  1",
                               "Maximale Ausnutzung [Rippen (GZT)]:", "max U = 1.085  >  1",
                               "s╬\\w╬r = s╬\\s╬r + t╬\\f╬r + c = 120.0 mm"}) {
    EXPECT_NE(text.find(cp850::Utf8_To_Cp850(expected)), std::string::npos) << expected << "\n" << text;
  }
  EXPECT_EQ(text.find("Ausnutzung eines Nachweises"), std::string::npos) << text;
}

}  // namespace

// The sample retyped (tests/app/failed_verdict_reasons_test.cpp): h 900,
// t_w 10, flanges 350 × 25 and 300 × 20, a_o 5, a_u 4 mm, F_z,Ed 180 kN
// (GZT) and 130 kN (GZG).  h_w/t_w = 855/10 = 85.50 beyond 31 ε/η √k_τ =
// 63.65 (k_τ = 5.34 + 4/(2000/855)² = 6.07, η = 1.2): the silent run the
// pages compute fails as the list run does, and keeps the limit as the
// reason the pages show beside the maximum; the list names it just before
// its last line.
TEST_F(Load_Intro_Sample_Position, ASilentRunKeepsTheReasonItsListNamesBesideTheVerdict) {
  Read_Sample();
  ASSERT_FALSE(HasFatalFailure());
  Cross_Section& g = p.girder;
  g.h = 900.0, g.t_w = 10.0, g.b_fo = 350.0, g.t_fo = 25.0, g.b_fu = 300.0, g.t_fu = 20.0, g.a_o = 5.0, g.a_u = 4.0;
  p.F_GZT = 180000.0;
  p.F_GZG = 130000.0;
  const std::string limit = "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 85.50 > 31"_cp;
  Calculate_Position(&p, nullptr);
  EXPECT_EQ(p.verdict_passed, 0);
  EXPECT_EQ(p.failure_reason.find(limit), 0u) << p.failure_reason;
  EXPECT_NE(p.failure_reason.find(" = 63.65 mit k╬\\τ╬r = 6.07"_cp), std::string::npos) << p.failure_reason;
  const std::string silent = p.failure_reason;
  output_test::List_Capture list;
  Calculate_Position(&p, list.get());
  Close_Text_Block(list.get());
  EXPECT_EQ(p.failure_reason, silent);
  const std::string text = list.text();
  const std::size_t verdict = text.rfind("Tragfähigkeit nicht gewährleistet !!"_cp);
  ASSERT_NE(verdict, std::string::npos);
  EXPECT_NE(text.rfind(limit, verdict), std::string::npos);
}
