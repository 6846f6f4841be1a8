// The sample position examples/component/B001_01.INP: a welded plate girder
// of S235 (web 1000 x 6, flanges 280 x 16) under N = -1500 kN and
// V_z = 180 kN, panel length a = 2500 mm, rigid bearing stiffener, annex
// "Deutschland".  The file is written by the program's own position-file
// writer: with EC3_WRITE_SAMPLE_POSITION set in the environment the first
// test writes it anew from the record below; otherwise it reads the
// committed file and compares it with that record.
//
// The end-to-end check against the hand calculation of EN 1993-1-5 needs
// the plate-buckling verification of one combination; it is disabled until
// that verification is in the program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "calculation/calculation_driver.h"
#include "cross_sections/cross_section_check.h"
#include "materials/material_record.h"
#include "materials/nad_set.h"
#include "output/list_text_writer.h"
#include "output/numbered_headings.h"
#include "output/print_settings.h"
#include "position/buckling_block.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "platform/cp850_text.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/position_file_text.h"
#include "support/test_support.h"

namespace {

using test_support::Scoped_Environment_Variable;

const std::string SOURCE_ROOT = std::string(EC3_TEST_DATA "/../..");
const std::string SAMPLE_FILE = SOURCE_ROOT + "/examples/component/B001_01.INP";

// Values are stored with "%lf": six decimals.
constexpr double STORED_VALUE_TOLERANCE = 1e-6;

class Sample_Position : public ::testing::Test {
 protected:
  void SetUp() override {
    edition_ = std::make_unique<Scoped_Environment_Variable>("WKE_APPLICATION_NUMBER", "160");
    data_ = std::make_unique<Scoped_Environment_Variable>("DATA", (SOURCE_ROOT + "/examples/environment/DATA").c_str());
    dram_ = std::make_unique<Scoped_Environment_Variable>("DRAM", directory_.file("dram").c_str());
    std::filesystem::create_directories(directory_.path() / "dram");
    Forget_NAD_State();
    Register_Stdio_Table();
  }
  void TearDown() override {
    Release(&p);
    Forget_NAD_State();
  }
  static void Release(Position_Record* r) {
    Free_Load_Lists(r);
    Free_Calculation_Results(r);
  }

  // The sample as a new position of edition 160 with its defaults, changed
  // where the sample differs.
  static void Build_Sample(Position_Record* r) {
    Init_New_Position(r);
    Set_Position_Defaults(r);
    r->material.grade = 0;  // S235
    Update_Material_Strengths(&r->material, 0.0, nullptr, 0, "");
    Cross_Section& g = r->girder;
    g.h = 1032.0;
    g.t_w = 6.0;
    g.b_fo = g.b_fu = 280.0;
    g.t_fo = g.t_fu = 16.0;
    g.a_o = g.a_u = 0.0;
    g.material = r->material;
    Check_Cross_Section(&g, nullptr, 0, "");
    // A parametric girder carries no library name: the profile panel blanks
    // it whenever the system page shows the girder, so the sample holds none
    // and a session that only looks at it saves it unchanged.
    g.name[0] = '\0';
    Pad_String_Blanks(g.name, PROFILE_NAME_SIZE);
    r->longitudinal_stiffeners = 0;
    r->transverse_stiffeners = 0;
    r->a = 2500.0;
    ASSERT_EQ(r->first_count, 1);  // the default list of one combination
    r->first_list[0].N = -1.5e6;
    r->first_list[0].V_z = 1.8e5;
    r->first_list[0].M_y = 0.0;
    r->export_results = 1;
  }

  test_support::Temporary_Directory directory_;
  Position_Record p;

 private:
  std::unique_ptr<Scoped_Environment_Variable> edition_, data_, dram_;
};

TEST_F(Sample_Position, TheCommittedFileHoldsTheDescribedPosition) {
  if (std::getenv("EC3_WRITE_SAMPLE_POSITION")) {
    Position_Record sample;
    Build_Sample(&sample);
    ASSERT_FALSE(HasFatalFailure());
    File_Handle out(std::fopen(SAMPLE_FILE.c_str(), "w"));
    ASSERT_TRUE(out);
    ASSERT_EQ(Write_Position_File(out.get(), &sample), 0);
    Save_Active_NAD_Key(out.get());
    Release(&sample);
  }
  File_Handle in(std::fopen(SAMPLE_FILE.c_str(), "r"));
  ASSERT_TRUE(in) << SAMPLE_FILE;
  Init_New_Position(&p);
  ASSERT_EQ(Read_Position_File(in.get(), &p), 0);
  Read_Active_NAD_Key(in.get());
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");

  EXPECT_EQ(p.material.grade, 0);
  EXPECT_EQ(p.material.own_values, 0);
  const Cross_Section& g = p.girder;
  EXPECT_EQ(g.source, SECTION_SOURCE_PARAMETRIC);
  EXPECT_EQ(g.kind, PROFILE_I);
  EXPECT_EQ(g.rolled, 0);
  EXPECT_NEAR(g.h, 1032.0, STORED_VALUE_TOLERANCE);
  EXPECT_NEAR(g.t_w, 6.0, STORED_VALUE_TOLERANCE);
  EXPECT_NEAR(g.b_fo, 280.0, STORED_VALUE_TOLERANCE);
  EXPECT_NEAR(g.b_fu, 280.0, STORED_VALUE_TOLERANCE);
  EXPECT_NEAR(g.t_fo, 16.0, STORED_VALUE_TOLERANCE);
  EXPECT_NEAR(g.t_fu, 16.0, STORED_VALUE_TOLERANCE);
  EXPECT_EQ(g.a_o, 0.0);
  EXPECT_EQ(g.a_u, 0.0);
  // A = 1000 x 6 + 2 x 280 x 16 = 14960 mm² (closed form of the plates,
  // welds 0).
  Cross_Section checked = g;
  ASSERT_EQ(Check_Cross_Section(&checked, nullptr, 0, ""), 0);
  EXPECT_NEAR(checked.A, 14960.0, 1e-6);
  EXPECT_EQ(p.longitudinal_stiffeners, 0);
  EXPECT_EQ(p.transverse_stiffeners, 0);
  EXPECT_NEAR(p.a, 2500.0, STORED_VALUE_TOLERANCE);

  EXPECT_EQ(p.buckling.bearing_stiffener, BEARING_STIFFENER_RIGID);
  EXPECT_EQ(p.buckling.method, BUCKLING_METHOD_EFFECTIVE_AREA);
  EXPECT_EQ(p.buckling.member_stability_check, 1);
  EXPECT_EQ(p.buckling.location, PANEL_IN_SPAN);

  ASSERT_EQ(p.first_count, 1);
  const Load_Combination& c = p.first_list[0];
  EXPECT_NEAR(c.N, -1.5e6, STORED_VALUE_TOLERANCE);
  EXPECT_NEAR(c.V_z, 1.8e5, STORED_VALUE_TOLERANCE);
  EXPECT_EQ(c.M_y, 0.0);
  EXPECT_EQ(c.V_y, 0.0);
  EXPECT_EQ(c.M_z, 0.0);
  EXPECT_EQ(c.M_x, 0.0);
  EXPECT_EQ(p.export_results, 1);

  EXPECT_EQ(p.print_settings.detail_level, DETAIL_TABLE);
  EXPECT_EQ(p.print_settings.detailed_combination, 1);
  EXPECT_EQ(p.print_settings.regulations, 1);

  // Factors from the annex "Deutschland": gamma_M0 1.00, gamma_M1 1.10
  // (EN 1993-1-1 NA 6.1(1)), eta 1.20 (EN 1993-1-5 NA 5.1(2)).
  EXPECT_NE(p.safety_factors.mode, 0);
  EXPECT_DOUBLE_EQ(p.safety_factors.gamma_M0, 1.00);
  EXPECT_DOUBLE_EQ(p.safety_factors.gamma_M1, 1.10);
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_8.eta, 1.20);
}

// The sample girder by hand (EN 1993-1-5, γ_M0 1.00, γ_M1 1.10, η 1.20):
//   web: ψ = 1, k_σ = 4 (Table 4.1); σ_E = 189 800 (6/1000)² = 6.833 N/mm²;
//   λ_p = √(235 / (4 · 6.833)) = 2.932; ρ = (λ_p - 0.22)/λ_p² = 0.3154
//   (4.4(2)); A_eff = 149.60 - 0.6 · 100 · (1 - 0.3154) = 108.53 cm²;
//   N_Rd = 235 · A_eff / 1.10 = 2318.5 kN; U_p = 1500 / 2318.5 = 0.647
//   (flanges c/t = 137/16 = 8.56: class 1, fully effective).
//   shear: h_w/t_w = 166.7 > 72 ε/η = 60; k_τ = 5.34 + 4/2.5² = 5.98 (A.3);
//   λ_w = 0.76 √(235 / (5.98 · 6.833)) = 1.823; χ_w = 1.37/(0.7 + λ_w) =
//   0.543 (Table 5.1, rigid end post); V_bw,Rd = 0.543 · 235 · 1000 · 6 /
//   (√3 · 1.10) = 401.9 kN (5.2); V_bf,Rd = 22.76 kN (5.4, c = 672.8 mm);
//   U_v = 180 / 424.7 = 0.424; η̄3 = 0.448 ≤ 0.5: no interaction (7.1).
//   U = max(U_p, U_v) = 0.647.
// Printed values are compared to half a unit of their last digit.
TEST_F(Sample_Position, TheSampleGirderAgreesWithTheHandCalculation) {
  File_Handle in(std::fopen(SAMPLE_FILE.c_str(), "r"));
  ASSERT_TRUE(in);
  Init_New_Position(&p);
  ASSERT_EQ(Read_Position_File(in.get(), &p), 0);
  Read_Active_NAD_Key(in.get());
  Scoped_Environment_Variable temp("TEMP", directory_.path().c_str());
  File_Handle list(std::tmpfile());
  Close_Text_Block(nullptr);
  Setup_Heading_Numbering(0);
  Calculate_Position(&p, list.get());
  Close_Text_Block(list.get());

  constexpr double HALF_UNIT = 0.0005;
  EXPECT_EQ(p.result_error, 0);
  ASSERT_NE(p.first_results, nullptr);
  EXPECT_NEAR(p.first_results[0].U_p, 0.647, HALF_UNIT);
  EXPECT_NEAR(p.first_results[0].U_v, 0.424, HALF_UNIT);
  EXPECT_NEAR(p.first_results[0].U, 0.647, HALF_UNIT);
  EXPECT_NEAR(p.max_U, 0.647, HALF_UNIT);
  EXPECT_EQ(p.first_results[0].not_met, 0);
  EXPECT_EQ(p.governing_item, 1);

  std::fflush(list.get());
  std::rewind(list.get());
  std::string text;
  for (int ch; (ch = std::fgetc(list.get())) != EOF;) text.push_back(static_cast<char>(ch));
  EXPECT_NE(text.find("\n4.4 4.6 20.5 20.5 28.5\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 1    \316u  0.647\316r   0.424\316{C 1 40 140 255}  0.647\316H*\316r\316{C 768}    "
                      "\316{C 1 40 140 255}ja\316{C 768}  \n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("max U = 0.647  <  1  "), std::string::npos) << text;
  EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos) << text;
  const std::string result_file = test_support::Read_File(directory_.file("beulres.dat"));
  const std::string tail = "#  Lk     U     Vorauss.\n#  --    ---    erf\xFCllt\n   1     0.647    ja  \n"
                           "# Endergebnis: Nachweis erbracht\n";
  ASSERT_GE(result_file.size(), tail.size());
  EXPECT_EQ(result_file.substr(result_file.size() - tail.size()), tail);
}

// The sample with its transverse stiffeners switched on and the flat made
// 40 × 5: its edge support misses 9.3.3(3), I_sl = 11.96 cm⁴ < 0.75 h_w t³
// = 16.20 cm⁴ (by hand: tests/app/stiffened_girder_runs_test.cpp).  The
// silent run the pages compute fails and keeps that requirement, with its
// values, as the reason the pages show beside the maximum; the list run
// keeps the same.
TEST_F(Sample_Position, AFailedTransverseStiffenerIsTheReasonThePagesShow) {
  File_Handle in(std::fopen(SAMPLE_FILE.c_str(), "r"));
  ASSERT_TRUE(in);
  Init_New_Position(&p);
  ASSERT_EQ(Read_Position_File(in.get(), &p), 0);
  Read_Active_NAD_Key(in.get());
  Scoped_Environment_Variable temp("TEMP", directory_.path().c_str());
  p.transverse_stiffeners = 1;
  p.transverse_stiffener.h = 40.0;
  p.transverse_stiffener.t_w = 5.0;
  Check_Cross_Section(&p.transverse_stiffener, nullptr, 0, "");
  const std::string reason = "Quersteife: I╬\\sl╬r = 11.96 cm╬/4╬r  <  0.75╬/.╬rh╬\\w╬r╬/.╬rt³ = 16.20 cm╬/4╬r"_cp;
  Close_Text_Block(nullptr);
  Setup_Heading_Numbering(0);
  Calculate_Position(&p, nullptr);
  EXPECT_EQ(p.verdict_passed, 0);
  EXPECT_EQ(p.failure_reason, reason);
  File_Handle list(std::tmpfile());
  Calculate_Position(&p, list.get());
  Close_Text_Block(list.get());
  EXPECT_EQ(p.failure_reason, reason);
}

}  // namespace
