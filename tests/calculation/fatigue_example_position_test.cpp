// The fatigue sample position examples/component/B001_02.INP: the new
// position of the fatigue edition as its defaults give it (HE 400 A of
// S235 as a crane-runway girder, the flat rail 50 x 30 worn by 25 % on
// continuous fillet welds a_w 5 mm, crane class S2, e_y 0, n 20 mm, no
// stiffeners, M_y = 100.3 and -20.1 kNm) with a wheel load F_z,Ed,GZG of
// 50 kN, annex "Deutschland", the default print settings.  The file is
// written by the program's own position-file writer: with
// EC3_WRITE_SAMPLE_POSITION set the first test writes it anew from the
// record below; otherwise it reads the committed file and compares it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "calculation/calculation_driver.h"
#include "calculation/final_result.h"
#include "crane_runway/fatigue_parameters.h"
#include "crane_runway/fatigue_verification.h"
#include "materials/nad_set.h"
#include "output/list_capture.h"
#include "output/list_text_writer.h"
#include "output/numbered_headings.h"
#include "output/print_settings.h"
#include "output/verdict_markers.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "sample_position_fixture.h"
#include "support/test_support.h"

namespace {

using sample_test::STORED;

class Fatigue_Sample_Position : public sample_test::Sample_Position_Test {
 protected:
  Fatigue_Sample_Position() : Sample_Position_Test("162", sample_test::Sample_File(2)) {}
};

TEST_F(Fatigue_Sample_Position, TheCommittedFileHoldsTheDescribedPosition) {
  if (std::getenv("EC3_WRITE_SAMPLE_POSITION")) {
    Init_New_Position(&sample);
    Set_Position_Defaults(&sample);
    sample.F_GZG = 50000.0;
    Set_Damage_Equivalence_Factors(&sample, nullptr);
    File_Handle out(std::fopen(file_.c_str(), "w"));
    ASSERT_TRUE(out);
    ASSERT_EQ(Write_Position_File(out.get(), &sample), 0);
    Save_Active_NAD_Key(out.get());
  }
  Read_Sample();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(p.fatigue, 1);
  EXPECT_EQ(p.crane_girder, 1);
  // HE 400 A (EN 10365): h 390, b 300, t_w 11, t_f 19, r 27 mm; S235.
  const Cross_Section& g = p.girder;
  EXPECT_EQ(g.rolled, 1);
  EXPECT_NEAR(g.h, 390.0, STORED);
  EXPECT_NEAR(g.b_fo, 300.0, STORED);
  EXPECT_NEAR(g.t_w, 11.0, STORED);
  EXPECT_NEAR(g.t_fo, 19.0, STORED);
  EXPECT_NEAR(g.r, 27.0, STORED);
  EXPECT_EQ(p.material.grade, 0);
  EXPECT_EQ(p.longitudinal_stiffeners, 0);
  EXPECT_EQ(p.transverse_stiffeners, 0);

  const Crane_Rail_Record& rail = p.crane_rail;
  EXPECT_EQ(rail.kind, RAIL_FLAT_BAR);
  EXPECT_EQ(rail.wear, RAIL_WORN_25);
  EXPECT_NEAR(rail.b_r, 50.0, STORED);
  EXPECT_NEAR(rail.h_r, 22.5, STORED);
  EXPECT_EQ(rail.connection, RAIL_SHEAR_RESISTANT);
  EXPECT_EQ(rail.means, RAIL_CONTINUOUS_WELDS);
  EXPECT_NEAR(rail.a_w, 5.0, STORED);
  EXPECT_EQ(rail.crane_class, 2);

  EXPECT_EQ(p.load_flange, 0);
  EXPECT_NEAR(p.F_GZG, 50000.0, STORED);
  EXPECT_NEAR(p.e_y, 0.0, STORED);
  EXPECT_NEAR(p.n_y, 20.0, STORED);
  ASSERT_EQ(p.first_count, 2);
  EXPECT_NEAR(p.first_list[0].M_y, 100.3e6, STORED);
  EXPECT_NEAR(p.first_list[1].M_y, -20.1e6, STORED);

  // γ_Mf 1.15: damage tolerant, high consequence (EN 1993-1-9 Table 3.1,
  // German annex); S2: λ 0.315 and 0.500, S3 next 0.397 and 0.575
  // (EN 1991-3 Table 2.12).
  const Fatigue_Block& f = p.fatigue_block;
  EXPECT_NEAR(f.gamma_Mf, 1.15, STORED);
  EXPECT_NEAR(f.lambda_sigma, 0.315, STORED);
  EXPECT_NEAR(f.lambda_tau, 0.500, STORED);
  EXPECT_NEAR(f.lambda_sigma_next, 0.397, STORED);
  EXPECT_NEAR(f.lambda_tau_next, 0.575, STORED);
  EXPECT_EQ(p.print_settings.detail_level, DETAIL_STANDARD);
}

// By hand (EN 1993-6 Table 5.1, EN 1993-1-9, γ_Mf 1.15, S2/S3 as above):
// l_eff = 107.12 mm, s_s = 69.12 mm; at point 17, the rail-foot weld at
// (-25, 0), σ_oz = -50 000/(2·5·69.12) = -72.34 N/mm², λ+·Δσ_z = 0.397·72.34
// = 28.7 against 40/1.15 = 34.8: U_z = 0.826, the largest of all points
// (point 18 at the weld toe U_x = 0.189, point 1 at the flange tip 0.118).
TEST_F(Fatigue_Sample_Position, TheSampleAgreesWithTheHandCalculation) {
  Read_Sample();
  ASSERT_FALSE(HasFatalFailure());
  output_test::List_Capture list;
  Setup_Heading_Numbering(0);
  Calculate_Position(&p, list.get());
  Close_Text_Block(list.get());

  constexpr double HALF_UNIT = 0.0005;
  EXPECT_EQ(p.result_error, 0);
  EXPECT_NEAR(p.s_s, 69.12, 0.005);
  EXPECT_EQ(p.governing_item, 17);
  EXPECT_NEAR(p.max_U, 0.826, HALF_UNIT);
  const Fatigue_Block& f = p.fatigue_block;
  EXPECT_EQ(f.governing_point, 17);
  EXPECT_NEAR(f.points[17].utilisation, 0.189, HALF_UNIT);
  EXPECT_NEAR(f.points[0].utilisation, 0.118, HALF_UNIT);
  for (int i = f.point_count; i < MAX_NOTCH_POINTS; ++i) EXPECT_EQ(f.points[i].kind, NOTCH_NONE) << i + 1;

  const std::string text = list.text();
  for (const char* expected : {"Nachweis der Kerbspannungen", "zul. Kerbspannungen bei N = 2", "[Pkt. 17]",
                               "max U = 0.826", "Nachweis erbracht"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // The wheel runs on the top flange: no local stresses of the bottom flange
  // (they were listed at up to 1425.5 N/mm² from a wheel place and an axle
  // distance the position never gave).
  EXPECT_EQ(text.find("lokale Spannungen aus der Kranbahn"), std::string::npos) << text;
  EXPECT_EQ(text.find("uy,Ed"), std::string::npos) << text;
  for (double s : p.local_stresses) EXPECT_EQ(s, 0.0);
}

// The same girder with the wheel on the bottom flange at its unreinforced
// end (EN 1993-6 Table 5.2): n = 20 mm, mu = 2n/(b - t_w) = 40/289 =
// 0.13841, sigma_uy,Ed(k) = (5.6 - 3.225 mu - 2.8 mu³) F/t_f² = 5.14621·
// 50 000/19² = 712.77 N/mm² at each point; the next wheel 1500 mm away (not
// closer than 1.5 b = 450 mm: no superposition); 75 % under the German
// annex: 534.6 N/mm².  These stresses are computed and listed.
TEST_F(Fatigue_Sample_Position, AWheelOnTheBottomFlangeHasItsLocalStresses) {
  Read_Sample();
  ASSERT_FALSE(HasFatalFailure());
  p.load_flange = LOAD_FLANGE_BOTTOM;
  p.wheel_position = 0;
  p.bottom_flange_reinforced = 0;
  p.a_R = 1500.0;
  output_test::List_Capture list;
  Setup_Heading_Numbering(0);
  Calculate_Position(&p, list.get());
  Close_Text_Block(list.get());
  const double mu = 40.0 / 289.0;
  const double sigma_uy = 0.75 * (5.6 - 3.225 * mu - 2.8 * mu * mu * mu) * 50000.0 / (19.0 * 19.0);
  EXPECT_NEAR(sigma_uy, 534.6, 0.05);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(p.local_stresses[3 + k], sigma_uy, 0.001) << k;
  const std::string text = list.text();
  EXPECT_NE(text.find("75% der lokalen Spannungen aus der Kranbahn:"), std::string::npos) << text;
  EXPECT_NE(text.find("uy,Ed\316r(0) = 534.6 N/mm"), std::string::npos) << text;
}

// A verdict needs a computed utilisation.  The sample changed so that no
// notch point can give one -- by definition, with no hand value needed:
// U = γ_Mf·λ·Δσ/Δσ_C is 0 at a point switched off and with a stress range of
// 0 -- verifies nothing and must fail with the calculation-error line (it
// used to end with "Nachweis erbracht" at max U 0 because the position had
// notch points at all).  Own categories of 0 where the built-in table gives
// categories leave every such point not verified, each named in the list
// (they once counted as "nothing computed" there, and a single one of them
// dropped out of a passing run unseen).
TEST_F(Fatigue_Sample_Position, NoNotchPointWithAUtilisationIsNoPass) {
  const std::string not_verified = "nicht angegeben: Punkt nicht nachgewiesen";
  struct Row {
    const char* source;
    void (*change)(Position_Record&);
    std::string in_list;
  } rows[] = {
      {"every notch point switched off",
       [](Position_Record& r) {
         r.fatigue_block.governing_points_only = 0;
         ASSERT_EQ(Generate_Notch_Points(&r), 0);  // the points the user switches off, kept by the next run
         for (Notch_Point& point : r.fatigue_block.points) point.active = 0;
       },
       NOTHING_COMPUTED_TEXT},
      {"no wheel load and no moment",
       [](Position_Record& r) {
         r.F_GZG = 0.0;
         for (int i = 0; i < r.first_count; ++i) r.first_list[i].M_y = 0.0;
       },
       NOTHING_COMPUTED_TEXT},
      {"the user's categories, all of them 0",
       [](Position_Record& r) {
         ASSERT_EQ(Generate_Notch_Points(&r), 0);
         r.fatigue_block.standard_notch_cases = 0;
         for (Notch_Point& point : r.fatigue_block.points)
           point.delta_sigma_x_C = point.delta_sigma_z_C = point.delta_tau_C = 0.0;
       },
       not_verified},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Free_Load_Lists(&p);
    Read_Sample();
    ASSERT_FALSE(HasFatalFailure());
    row.change(p);
    ASSERT_FALSE(HasFatalFailure());
    output_test::List_Capture list;
    Setup_Heading_Numbering(0);
    Calculate_Position(&p, list.get());
    Close_Text_Block(list.get());
    const std::string text = list.text();
    EXPECT_GT(p.fatigue_block.point_count, 0);  // the girder has its points: none gives a U
    EXPECT_EQ(p.verdict_passed, 0);
    EXPECT_NE(text.find(row.in_list), std::string::npos) << text;
    EXPECT_NE(text.find(Get_Capacity_Failed_Text()), std::string::npos) << text;
    EXPECT_EQ(text.find(Get_Proof_Done_Text()), std::string::npos) << text;
  }
}

}  // namespace
