// The fatigue verification of a whole position: the stresses at the notch
// points from the section analysis, the wheel's local stresses, the run
// that writes each point's U back and finds the governing point, and the
// print of the governing point alone.  The girder of the edition's new
// position: HE 400 A, S235, with the flat rail 50 x 30 worn by 25 % on
// continuous fillet welds a_w 5, crane class S2, a wheel of 50 kN.
#include "crane_runway/fatigue_verification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "crane_runway/fatigue_parameters.h"
#include "crane_runway/notch_point_stresses.h"
#include "crane_runway/notch_point_verification.h"
#include "crane_runway/wheel_load_effects.h"
#include "materials/list_lines.h"
#include "notch_point_fixtures.h"
#include "output/print_settings.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "support/code_page_text.h"

using materials_test::List_Text_Of;
using namespace notch_test;

namespace {

// The hand values below take I_y = 45 070 cm⁴ of EN 10365 and are rounded
// to three digits; the section analysis idealises the root fillets, which
// moves I_y by a few per mille.
constexpr double HAND_STRESS = 0.005;  // relative, stresses and utilisations from I_y
constexpr double HALF_UNIT = 0.0005;   // utilisations rounded by hand to three decimals

// The edition's new position with a wheel of 50 kN, e_y 0, n 20 mm and
// the moments 100.3 and -20.1 kNm, with s_s as the input check stores it
// (l_eff - 2·t_fo) and its notch points generated.
class Fatigue_Run : public testing::Test {
 protected:
  void SetUp() override {
    Init_Fatigue_Run_Position(&p);
    Set_Moments({100.3e6, -20.1e6});
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
  }

  void Set_Moments(const std::vector<double>& moments) {
    combinations.assign(moments.size(), Load_Combination{});
    for (std::size_t k = 0; k < moments.size(); ++k) combinations[k].M_y = moments[k];
    p.first_list = combinations.data();
    p.first_count = static_cast<int>(combinations.size());
  }

  // The work record of the run, verified.
  std::unique_ptr<Fatigue_Work_Record> Verified(std::FILE* list = nullptr, int depth = 1) {
    Set_Damage_Equivalence_Factors(&p, nullptr);
    auto work = std::make_unique<Fatigue_Work_Record>();
    EXPECT_EQ(Build_Fatigue_Work(&p, work.get()), 0);
    for (int i = 0; i < work->point_count; ++i)
      if (!p.fatigue_block.points[i].active) work->points[i].kind = NOTCH_NONE;
    EXPECT_EQ(Verify_Notch_Points(work.get(), list, depth, 1), 0);
    return work;
  }

  Position_Record p;
  std::vector<Load_Combination> combinations;
};

// EN 1993-6 Table 5.1, rail and flange shear-resistant: b_eff = 50 + 22.5 +
// 19 = 91.5 mm, I_rf = 393 845 mm⁴ about the common centroid 23.85 mm
// below the rail's top, l_eff = 3.25·(I_rf/11)^(1/3) = 107.12 mm, s_s =
// 107.12 - 2·19 = 69.12 mm, s_w = 107.12 + 2·27 = 161.12 mm.  Crane class
// S2: λ_σ 0.315, λ_τ 0.500; S3 next: 0.397, 0.575 (EN 1991-3 Table 2.12).
// Δσ = (100.3 + 20.1) kNm·(195 - z)/I_y.
TEST_F(Fatigue_Run, Sample_Points_By_Hand) {
  EXPECT_NEAR(p.s_s, 69.12, 0.005);
  const auto work = Verified();
  const Fatigue_Work_Record& w = *work;

  // Point 1, flange tip at the top face: Δσ = 120.4e6·195/45 070e4 = 52.1,
  // U_x = 1.15·0.315·52.1/160 = 0.118.
  const Fatigue_Work_Point& p1 = w.points[0];
  EXPECT_NEAR(p1.range_sigma_x, 52.09, 52.09 * HAND_STRESS);
  EXPECT_NEAR(p1.U_x, 0.118, HALF_UNIT);

  // Point 4, web at the root fillet, z = 19 + 27 = 46: Δσ_x = 120.4e6·149/I_y
  // = 39.8, U_x = 1.15·0.315·39.8/160 = 0.090; σ_oz = -50 000/(11·161.12) =
  // -28.21, U_z = 1.15·0.397·28.21/160 = 0.0805; Δτ = 2·0.2·28.21 = 11.28,
  // U_τ = 1.15·0.575·11.28/100 = 0.0746; 11.28 > 0.15·39.8:
  // U_i = 0.0901³ + 0.0805³ + 0.0746⁵ = 0.0013.
  const Fatigue_Work_Point& p4 = w.points[3];
  EXPECT_NEAR(p4.z, 46.0, 1e-9);
  EXPECT_NEAR(p4.range_sigma_x, 39.80, 39.80 * HAND_STRESS);
  EXPECT_NEAR(p4.range_sigma_z, 50000.0 / (11.0 * 161.12), 0.01);
  EXPECT_NEAR(p4.range_tau, 0.4 * 50000.0 / (11.0 * 161.12), 0.01);
  EXPECT_NEAR(p4.U_x, 0.0901, 0.0901 * HAND_STRESS);
  EXPECT_NEAR(p4.U_z, 0.0805, HALF_UNIT / 10.0);
  EXPECT_NEAR(p4.U_tau, 0.0746, HALF_UNIT / 10.0);
  EXPECT_NEAR(p4.U_i, 0.0013, HALF_UNIT / 10.0);

  // Point 17, rail-foot weld (-25, 0): σ_oz = -50 000/(2·5·69.12) = -72.34,
  // λ+·Δσ_z = 0.397·72.34 = 28.7 against 40/1.15 = 34.8: U_z = 0.826;
  // Δτ = 2·0.2·72.34 = 28.94, U_τ = 1.15·0.575·28.94/80 = 0.239; a weld:
  // no interaction.
  const Fatigue_Work_Point& p17 = w.points[16];
  EXPECT_NEAR(p17.y, -25.0, 1e-9);
  EXPECT_NEAR(p17.range_sigma_z, 72.34, 0.01);
  EXPECT_NEAR(p17.lambda_range_sigma_z, 28.72, 0.01);
  EXPECT_NEAR(p17.U_z, 0.826, HALF_UNIT);
  EXPECT_NEAR(p17.U_tau, 0.239, HALF_UNIT);
  EXPECT_EQ(p17.U_x, 0.0);
  EXPECT_EQ(p17.U_i, 0.0);

  // Point 18, the flange at the weld toe (-32.07, 0): the gross section, no
  // holes: U_x = 1.15·0.315·52.1/100 = 0.189 (0.214 on a net section).
  const Fatigue_Work_Point& p18 = w.points[17];
  EXPECT_NEAR(p18.U_x, 0.189, HALF_UNIT);

  EXPECT_EQ(w.governing[GOVERNING_Z], 16);
  EXPECT_NEAR(w.max_component_utilisation, 0.826, HALF_UNIT);
}

TEST_F(Fatigue_Run, Writes_Each_Points_U_And_The_Governing_Point) {
  // Points beyond those in use, left by an earlier generation.
  Fatigue_Block& b = p.fatigue_block;
  b.points[30].kind = NOTCH_GIRDER;
  b.points[30].flags = NOTCH_WEB;
  b.points[30].utilisation = 0.9;
  ASSERT_EQ(Run_Fatigue_Verification(&p, nullptr, 1), 0);
  EXPECT_EQ(b.governing_point, 17);
  EXPECT_NEAR(b.max_utilisation, 0.826, HALF_UNIT);
  EXPECT_NEAR(b.points[0].utilisation, 0.118, HALF_UNIT);
  EXPECT_NEAR(b.points[3].utilisation, 0.090, HALF_UNIT);
  EXPECT_NEAR(b.points[17].utilisation, 0.189, HALF_UNIT);
  // Points switched off keep U 0; the entries from 20 on are reset.
  EXPECT_EQ(b.points[1].active, 0);
  EXPECT_EQ(b.points[1].utilisation, 0.0);
  for (int i = b.point_count; i < MAX_NOTCH_POINTS; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.points[i].kind, NOTCH_NONE);
    EXPECT_EQ(b.points[i].utilisation, 0.0);
    EXPECT_EQ(b.points[i].flags, 0);
    EXPECT_EQ(b.points[i].active, 1);
  }
}

// The state of each point's verification, told apart from its U.  With
// the wheel and the moments 2000 times smaller (25 N, 50.15 and -10.05
// kNm) every U is 2000 times smaller, U = γ_Mf·λ·Δσ/Δσ_C being linear in
// the range: point 17, σ_oz = -25/(2·5·69.12) = -0.03617 N/mm², U_z =
// 1.15·0.397·0.03617/40 = 0.000413; point 1, Δσ_x = 60 200·195/45 070e4 =
// 0.02605 N/mm², U_x = 1.15·0.315·0.02605/160 = 0.000059.  Both are
// verified, below the list's three decimals: their lines read "< 0.001";
// a point switched off is not verified.  Unloaded, no point is verified.
TEST_F(Fatigue_Run, Each_Point_Keeps_Whether_It_Was_Verified) {
  struct Row {
    const char* source;
    double F;
    std::vector<double> moments;
    int state;  // of the loaded points
  } rows[] = {
      {"the sample", 50000.0, {100.3e6, -20.1e6}, NOTCH_VERIFIED},
      {"2000 times smaller", 25.0, {50150.0, -10050.0}, NOTCH_VERIFIED},
      {"unloaded", 0.0, {0.0, 0.0}, NOTCH_NOT_VERIFIED},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    p.F_GZG = row.F;
    Set_Moments(row.moments);
    Fatigue_Block& b = p.fatigue_block;
    const std::string text = List_Text_Of([&](std::FILE* list) { Run_Fatigue_Verification(&p, list, 1); });
    for (int i : {0, 16}) EXPECT_EQ(b.points[i].verification, row.state) << i + 1;
    EXPECT_EQ(b.points[1].active, 0);
    EXPECT_EQ(b.points[1].verification, NOTCH_NOT_VERIFIED);
    for (int i = b.point_count; i < MAX_NOTCH_POINTS; ++i) EXPECT_EQ(b.points[i].verification, NOTCH_NOT_VERIFIED);
    if (row.F == 25.0) {
      EXPECT_NEAR(b.points[16].utilisation, 0.000413, 0.0000005);
      EXPECT_NEAR(b.points[0].utilisation, 0.000059, 0.0000005);
      EXPECT_EQ(b.governing_point, 17);
      EXPECT_NE(text.find(Cp("U╬\\úσz╬r < 0.001  ")), std::string::npos) << text;
      EXPECT_NE(text.find(Cp("U╬\\úσx╬r < 0.001  ")), std::string::npos) << text;
      EXPECT_EQ(text.find("= 0.000"), std::string::npos) << text;
    }
    if (row.F == 0.0) {
      EXPECT_EQ(b.governing_point, -1);
    }
  }
}

// A point whose check failed is in that state.
TEST_F(Fatigue_Run, A_Failed_Point_Is_In_The_Failed_State) {
  p.crane_girder = 0;
  p.F_GZG = 0.0;
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  Fatigue_Block& b = p.fatigue_block;
  b.lambda_sigma = b.lambda_tau = 0.0;
  ASSERT_EQ(Run_Fatigue_Verification(&p, nullptr, 1), 0);
  EXPECT_EQ(b.points[0].utilisation, -1.0);
  EXPECT_EQ(b.points[0].verification, NOTCH_VERIFICATION_FAILED);
}

// A new position holds λ = 0 until its input protocol is written: the run
// takes the factors of the crane class itself, so it never verifies with 0.
TEST_F(Fatigue_Run, Takes_The_Factors_Of_The_Crane_Class_Itself) {
  Fatigue_Block& b = p.fatigue_block;
  b.lambda_sigma = b.lambda_tau = b.lambda_sigma_next = b.lambda_tau_next = 0.0;
  ASSERT_EQ(Run_Fatigue_Verification(&p, nullptr, 1), 0);
  EXPECT_EQ(b.lambda_sigma, 0.315);
  EXPECT_EQ(b.lambda_sigma_next, 0.397);
  EXPECT_NEAR(b.max_utilisation, 0.826, HALF_UNIT);
}

// A bending girder keeps the user's λ, and a λ of 0 meets stress ranges:
// every loaded point fails, the maximum is a failure.
TEST_F(Fatigue_Run, A_Bending_Girder_Without_Its_Factors_Fails_Visibly) {
  p.crane_girder = 0;
  p.F_GZG = 0.0;
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  Fatigue_Block& b = p.fatigue_block;
  b.lambda_sigma = b.lambda_tau = 0.0;
  std::string text;
  text = List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Run_Fatigue_Verification(&p, list, 1), 0); });
  // The governing points of the girder are on: 1, 4, 8, 9, 13, 16; the
  // first failed one governs, as the final result names it.
  for (int i : {0, 3, 7, 8, 12, 15}) EXPECT_EQ(b.points[i].utilisation, -1.0) << i + 1;
  EXPECT_EQ(b.governing_point, 1);
  EXPECT_EQ(b.max_utilisation, -1.0);
  EXPECT_NE(text.find(Cp("Schadensäquivalenzfaktor λ nicht bestimmt")), std::string::npos) << text;
}

TEST_F(Fatigue_Run, Silent_And_Listed_Runs_Agree) {
  Position_Record listed = p;
  ASSERT_EQ(Run_Fatigue_Verification(&p, nullptr, 1), 0);
  for (int depth : {0, 1, 2}) {
    SCOPED_TRACE(depth);
    Position_Record copy = listed;
    const std::string text = List_Text_Of([&](std::FILE* list) { Run_Fatigue_Verification(&copy, list, depth); });
    EXPECT_EQ(copy.fatigue_block, p.fatigue_block);
    EXPECT_NE(text.find("Nachweis der Kerbspannungen"), std::string::npos) << text;
  }
}

// Depth 0: the heading and each component's governing line only.
TEST_F(Fatigue_Run, Depth_0_Lists_The_Governing_Line_Of_Each_Component) {
  const std::string text = List_Text_Of([&](std::FILE* list) { Run_Fatigue_Verification(&p, list, 0); });
  EXPECT_EQ(text.find("Spannungsschwingbreiten"), std::string::npos) << text;
  EXPECT_NE(text.find(" Nachweis der Kerbspannungen:\n"), std::string::npos) << text;
  // x at point 18, τ and z at point 17, the interaction at point 4.
  EXPECT_NE(text.find(Cp(" Pkt.╬t18: ╬ty = -32.1 mm, z = 0.0 mm╬túσ╬\\x,f╬r")), std::string::npos) << text;
  EXPECT_NE(text.find(Cp(" Pkt.╬t17: ╬ty = -25.0 mm, z = 0.0 mm╬túτ╬\\f╬r")), std::string::npos) << text;
  EXPECT_NE(text.find(Cp(" Pkt.╬t17: ╬ty = -25.0 mm, z = 0.0 mm╬túσ╬\\z,f╬r")), std::string::npos) << text;
  EXPECT_NE(text.find(Cp(" Pkt.╬t4: ╬ty = -5.5 mm, z = 46.0 mm╬tInteraktion U╬\\i╬r = 0.001")), std::string::npos)
      << text;
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 5u) << text;
}

// A wheel on the bottom flange bends the flange locally, and the bending
// acts on both of its faces (EN 1993-6 5.8): each point of the upper face
// that takes a local stress has a point of the underside below it with the
// same local stresses (longitudinal and transverse) and its own global
// range at z = h.  With M_y alone the two faces' global ranges differ by
// ΔM·t_fu/I_y = 120.4e6·19/45 070e4 = 5.08 N/mm²; the flange's local
// stresses are given (σ_ux 30, 60, -10 and σ_uy 100, 120, 0 N/mm² at its
// points 0 at the web, 1 under the wheel, 2 at the tip).  HE 400 A, n = 20.
TEST_F(Fatigue_Run, The_Underside_Of_A_Wheel_Loaded_Bottom_Flange_Takes_The_Same_Local_Stresses) {
  p.load_flange = 1;
  p.fatigue_block.governing_points_only = 0;  // the upper face's tips too
  const double sigma_ux[3] = {30.0, 60.0, -10.0}, sigma_uy[3] = {100.0, 120.0, 0.0};
  for (int k = 0; k < 3; ++k) {
    p.local_stresses[k] = sigma_ux[k];
    p.local_stresses[3 + k] = sigma_uy[k];
  }
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  ASSERT_EQ(p.fatigue_block.point_count, 22);
  const auto work = Verified();
  const double face_difference = 120.4e6 * 19.0 / 45070.0e4;
  const struct Row {
    const char* source;
    int upper, underside;  // point numbers
    int k;                 // the flange's point
    double y;
  } rows[] = {{"beside the web, left", 6, 21, 0, -32.5},  {"beside the web, right", 11, 22, 0, 32.5},
              {"under the wheel, left", 17, 19, 1, -130.0}, {"under the wheel, right", 18, 20, 1, 130.0},
              {"at the tip, left", 7, 8, 2, -150.0},        {"at the tip, right", 10, 9, 2, 150.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Fatigue_Work_Point& upper = work->points[row.upper - 1];
    const Fatigue_Work_Point& under = work->points[row.underside - 1];
    EXPECT_NEAR(upper.y, row.y, 1e-9);
    EXPECT_NEAR(under.y, row.y, 1e-9);
    EXPECT_NEAR(upper.z, 371.0, 1e-9);
    EXPECT_NEAR(under.z, 390.0, 1e-9);
    // Each face's own global range with the same local stress: the
    // difference is that of the global ranges alone.
    EXPECT_NEAR(under.range_sigma_x - upper.range_sigma_x, face_difference, face_difference * HAND_STRESS);
    EXPECT_NEAR(upper.range_sigma_y, std::fabs(sigma_uy[row.k]), 1e-9);
    EXPECT_NEAR(under.range_sigma_y, std::fabs(sigma_uy[row.k]), 1e-9);
    // U_x = γ_Mf·λ_σ·Δσ_x/160 on each face.
    EXPECT_NEAR(under.U_x, 1.15 * 0.315 * under.range_sigma_x / 160.0, 1e-9);
  }
  // The local stress itself on the global range at z = 390 mm,
  // 120.4e6·195/I_y = 52.09 N/mm²: the tips' underside |σ_ux(2)| = 10, the
  // underside under the wheel |σ_ux(1)| = 60, beside the web |σ_ux(0)| = 30.
  EXPECT_NEAR(work->points[7].range_sigma_x, 52.09 + 10.0, 52.09 * HAND_STRESS);
  EXPECT_NEAR(work->points[18].range_sigma_x, 52.09 + 60.0, 52.09 * HAND_STRESS);
  EXPECT_NEAR(work->points[20].range_sigma_x, 52.09 + 30.0, 52.09 * HAND_STRESS);
}

// "maßgebender Kerbpunkt": a silent pass, then the governing point alone;
// every point keeps its U.
TEST_F(Fatigue_Run, Governing_Point_Detail_Lists_That_Point_Alone) {
  p.print_settings.detail_level = DETAIL_GOVERNING;
  const std::string text = List_Text_Of([&](std::FILE* list) { Run_Fatigue_Verification(&p, list, 1); });
  EXPECT_NE(text.find(Cp(" Pkt.╬t17: ╬ty = -25.0 mm")), std::string::npos) << text;
  for (int other : {1, 4, 18, 20}) {
    // A point's rows in the chapters and in the verification.
    for (const char* row : {"╬t%d:╬ty╬\\f", "╬t%d: ╬ty ="}) {
      char text_of_row[40];
      std::snprintf(text_of_row, sizeof text_of_row, row, other);
      EXPECT_EQ(text.find(Cp(text_of_row)), std::string::npos) << text_of_row;
    }
  }
  EXPECT_NEAR(p.fatigue_block.points[0].utilisation, 0.118, HALF_UNIT);
  EXPECT_NEAR(p.fatigue_block.points[16].utilisation, 0.826, HALF_UNIT);
}

// A failed point stays governing against a later valid one and a later
// failed one: the first failed point governs, as the final result's
// "[Pkt. n]" and the list's detail "maßgebender Kerbpunkt" name it.
TEST_F(Fatigue_Run, A_Failed_Point_Stays_Governing) {
  Fatigue_Block& b = p.fatigue_block;
  b.points[2].utilisation = -1.0;  // point 3 failed, kept as stored
  b.points[5].utilisation = -1.0;  // and point 6 after it
  ASSERT_EQ(Run_Fatigue_Verification(&p, nullptr, 1), 0);
  EXPECT_EQ(b.governing_point, 3);
  EXPECT_EQ(b.max_utilisation, -1.0);
  EXPECT_NEAR(b.points[16].utilisation, 0.826, HALF_UNIT);
}

// With the wheel on the bottom flange the flange's transverse bending
// σ_uy (EN 1993-6 5.8) has no category at any point: the fatigue chapter
// says at every print depth that its fatigue is not verified here, and
// holds its range |σ_uy| to 1.5·f_y = 352.5 N/mm² (S235, EN 1993-1-9
// 8(1)), a range above failing the run with its line.  The sample with the
// wheel moved to the bottom flange, its transverse stresses set by hand at
// the flange's three points; the wheel on top and a flange not bent across
// have no such line.
TEST_F(Fatigue_Run, The_Bottom_Flanges_Transverse_Range_Is_Checked_And_Said_Not_Verified) {
  struct Row {
    const char* source;
    int flange;
    double sigma_uy;  // N/mm², at each of the flange's points
    bool note;
    int result;
  };
  const Row rows[] = {
      {"wheel on the bottom flange, σ_uy 300", LOAD_FLANGE_BOTTOM, 300.0, true, 0},
      {"wheel on the bottom flange, σ_uy 400 > 352.5", LOAD_FLANGE_BOTTOM, 400.0, true, 1},
      {"wheel on the bottom flange, σ_uy 0", LOAD_FLANGE_BOTTOM, 0.0, false, 0},
      {"wheel on the top flange", LOAD_FLANGE_TOP, 300.0, false, 0},
  };
  const std::string note = Cp("werden auf Ermüdung hier nicht nachgewiesen, sie sind gesondert nachzuweisen");
  const std::string exceeded = Cp("úσ╬\\y,Ed╬r = 400.0 N/mm² > 1.5");
  for (const Row& row : rows) {
    for (int detail : {DETAIL_MINIMAL, DETAIL_STANDARD, DETAIL_FULL, DETAIL_GOVERNING}) {
      SCOPED_TRACE(row.source);
      SCOPED_TRACE(detail);
      SetUp();
      p.load_flange = row.flange;
      for (int k = 0; k < 3; ++k) {
        p.local_stresses[k] = 0.0;
        p.local_stresses[3 + k] = row.sigma_uy;
      }
      ASSERT_EQ(Generate_Notch_Points(&p), 0);
      p.print_settings.detail_level = detail;
      const int depth = detail == DETAIL_GOVERNING ? 1 : detail;
      int result = -1;
      const std::string text =
          List_Text_Of([&](std::FILE* list) { result = Run_Fatigue_Verification(&p, list, depth); });
      EXPECT_EQ(result, row.result);
      EXPECT_EQ(text.find(note) != std::string::npos, row.note) << text;
      EXPECT_EQ(text.find(exceeded) != std::string::npos, row.result == 1) << text;
    }
  }
}

// The stress analysis takes 49 stress points: every notch point counts, a
// point of no kind too.
TEST_F(Fatigue_Run, Fifty_Points_Exceed_The_Stress_Points) {
  for (int count : {49, 50}) {
    SCOPED_TRACE(count);
    SetUp();
    Fatigue_Block& b = p.fatigue_block;
    b.point_count = count;
    std::string text;
    int result = -1;
    text = List_Text_Of([&](std::FILE* list) { result = Run_Fatigue_Verification(&p, list, 1); });
    EXPECT_EQ(result, count == 50 ? 1 : 0);
    EXPECT_EQ(text.find("Fehler bei der Berechnung der Spannungen in den Kerbpunkten") != std::string::npos,
              count == 50)
        << text;
  }
}

// Transverse stiffeners and longitudinal web stiffeners on both faces:
// 16 girder points, 12 at the transverse stiffener, 4 per web stiffener
// (2 on each face) and the 4 of the welded rail.  Five stiffeners give 52
// points: the block holds 50 (the rail's last two are cut) and the stress
// evaluation takes 49, so the run fails, and its failure names the limit,
// point 50 (the rail weld's toe at y = -25 - √2·5 = -32.07 mm) and the two
// cut (the rail weld at y = 25 mm and its toe at 32.07 mm).  Four give 48
// points, which are computed.
TEST_F(Fatigue_Run, The_Failure_Names_The_Limit_And_The_Points_Left_Out) {
  // The failure line in red, in lines of the list's width (it once ran out
  // of the sheet on the page).
  const std::string failure = List_Text_Of([](std::FILE* list) {
    Write_Failure_Line(list, Cp("Fehler bei der Berechnung der Spannungen in den Kerbpunkten: höchstens 49 "
                                "Kerbpunkte berechenbar, hier 52; nicht aufgenommen: Pkt. 50 infolge Kranbahn (y = "
                                "-32.1 mm, z = 0.0 mm) und über die 50 Punkte der Tabelle hinaus 2 Punkte: infolge "
                                "Kranbahn (y = 25.0 mm, z = 0.0 mm), infolge Kranbahn (y = 32.1 mm, z = 0.0 mm)")
                                 .c_str());
  });
  ASSERT_GT(std::count(failure.begin(), failure.end(), '\n'), 1);
  for (const int stiffeners : {5, 4}) {
    for (const int detail : {DETAIL_STANDARD, DETAIL_GOVERNING}) {
      SCOPED_TRACE(std::to_string(stiffeners) + " stiffeners per face, detail " + std::to_string(detail));
      SetUp();
      p.transverse_stiffeners = 1;
      Set_Web_Stiffeners(p, stiffeners, Flat_Bar(100.0, 20.0), 80.0, 50.0, 4.0, STIFFENERS_BOTH_SIDES);
      p.print_settings.detail_level = detail;
      ASSERT_EQ(Generate_Notch_Points(&p), 0);
      EXPECT_EQ(p.fatigue_block.point_count, stiffeners == 5 ? 50 : 48);
      int result = -1;
      const std::string text = List_Text_Of([&](std::FILE* list) { result = Run_Fatigue_Verification(&p, list, 1); });
      EXPECT_EQ(result, stiffeners == 5 ? 1 : 0);
      const std::size_t at = text.find(failure);
      EXPECT_EQ(at != std::string::npos, stiffeners == 5) << text;
      if (stiffeners == 5) {
        EXPECT_EQ(text.find("Fehler bei der Berechnung", at + failure.size()), std::string::npos) << "once: " << text;
        EXPECT_EQ(p.fatigue_block.max_utilisation, -1.0);
        EXPECT_STREQ(p.fatigue_block.failure, "Fehler bei der Berechnung der Spannungen in den Kerbpunkten");
      } else {
        EXPECT_GT(p.fatigue_block.max_utilisation, 0.0);
      }
    }
  }
}

// A box girder has no notch points: nothing is verified.
TEST_F(Fatigue_Run, A_Box_Girder_Verifies_Nothing) {
  p.girder = cross_section_test::Section(PROFILE_BOX, 400.0, 10.0, 300.0, 20.0, 300.0, 20.0);
  auto work = std::make_unique<Fatigue_Work_Record>();
  ASSERT_EQ(Build_Fatigue_Work(&p, work.get()), 0);
  work->points[0].kind = NOTCH_GIRDER;
  EXPECT_EQ(Verify_Notch_Points(work.get(), nullptr, 1, 0), 0);
  EXPECT_EQ(work->points[0].U_x, 0.0);
  EXPECT_EQ(work->max_component_utilisation, 0.0);
}

// A combination that carries only M_x, or nothing, gives no stresses.
TEST_F(Fatigue_Run, Torsion_Alone_Gives_No_Stresses) {
  Set_Moments({100.3e6, 0.0, 0.0});
  combinations[1].M_x = 5.0e6;
  auto work = std::make_unique<Fatigue_Work_Record>();
  ASSERT_EQ(Build_Fatigue_Work(&p, work.get()), 0);
  Cross_Section section = p.girder;
  ASSERT_EQ(Calc_Notch_Point_Stresses(work.get(), &section), 0);
  // 100.3 kNm·195 mm/I_y = 43.4 N/mm² at the flange tip.
  EXPECT_NEAR(std::fabs(work->combinations[0].sigma[0]), 43.4, 43.4 * HAND_STRESS);
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    for (int i = 0; i < work->point_count; ++i) {
      EXPECT_EQ(work->combinations[k].sigma[i], 0.0);
      EXPECT_EQ(work->combinations[k].tau[i], 0.0);
    }
  }
}

// Forces at the unstiffened centroid with stiffeners on one web face: the
// moments are shifted for the stresses and put back, so a second
// verification of the same record (the print of the governing point)
// gives the same results.
TEST_F(Fatigue_Run, A_Second_Verification_Of_The_Record_Gives_The_Same) {
  Set_Web_Stiffeners(p, 1, Flat_Bar(80.0, 10.0), 150.0, 0.0, 4.0, STIFFENERS_ONE_SIDE_RIGHT);
  p.forces_at_unstiffened_centroid = 1;
  combinations[0].N = -400000.0;
  combinations[1].N = 200000.0;
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  auto work = Verified();
  const std::vector<Fatigue_Combination> before = work->combinations;
  Fatigue_Work_Point first[MAX_NOTCH_POINTS];
  std::copy(std::begin(work->points), std::end(work->points), first);
  ASSERT_EQ(Verify_Notch_Points(work.get(), nullptr, 1, 1), 0);
  for (std::size_t k = 0; k < before.size(); ++k) {
    EXPECT_EQ(work->combinations[k].M_y, before[k].M_y);
    EXPECT_EQ(work->combinations[k].M_z, before[k].M_z);
  }
  for (int i = 0; i < work->point_count; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(work->points[i].U_x, first[i].U_x);
    EXPECT_EQ(work->points[i].U_tau, first[i].U_tau);
  }
}

}  // namespace

namespace {

// The web bending stress of an eccentric wheel (EN 1993-6 5.7.2) needs the
// transverse stiffeners' spacing: without it the stress cannot be formed
// and the verification ends with the stress error.  With it the stress
// adds on both faces of the web with its unfavourable sign, since the
// wheel may run off-centre to either side (EN 1991-3 2.5.2.1): points 4
// and 13, the two faces under the wheel, get the same vertical range for
// e_y = -20 and +20 mm, larger than without eccentricity.  (A negative
// eccentricity once relieved one face, so that a position with the points
// of that face alone lost the web bending.)
TEST_F(Fatigue_Run, Web_Bending_Stress_Cannot_Be_Formed_Or_Adds_On_Both_Faces) {
  struct Row {
    const char* source;
    double e_y;  // mm
    double a;    // spacing of the transverse stiffeners, mm
    int result;
  };
  const Row rows[] = {{"e_y 0 with stiffeners every 3000 mm: no web bending", 0.0, 3000.0, 0},
                      {"e_y 20 mm without transverse stiffeners: not formed", 20.0, 0.0, 1},
                      {"e_y -20 mm with stiffeners every 3000 mm", -20.0, 3000.0, 0},
                      {"e_y 20 mm with stiffeners every 3000 mm", 20.0, 3000.0, 0}};
  double centric_range = 0.0, eccentric_range = 0.0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    p.e_y = row.e_y;
    p.a = row.a;
    Set_Damage_Equivalence_Factors(&p, nullptr);
    auto work = std::make_unique<Fatigue_Work_Record>();
    ASSERT_EQ(Build_Fatigue_Work(&p, work.get()), 0);
    work->transverse_stiffener_data[2] = row.a;
    int result = -1;
    const std::string text = List_Text_Of([&](std::FILE* list) { result = Verify_Notch_Points(work.get(), list, 1, 0); });
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(text.find("Fehler bei der Berechnung der Spannungen in den Kerbpunkten") != std::string::npos,
              row.result == 1)
        << text;
    if (row.result != 0) continue;
    const double face_4 = work->points[3].range_sigma_z, face_13 = work->points[12].range_sigma_z;
    EXPECT_NEAR(face_4, face_13, 1e-9);
    if (row.e_y == 0.0) {
      centric_range = face_4;
    } else {
      EXPECT_GT(face_4, centric_range + 1.0);
      if (eccentric_range > 0.0) {
        EXPECT_NEAR(face_4, eccentric_range, 1e-9);
      }
      eccentric_range = face_4;
    }
  }
}

}  // namespace

// A point whose stress range exceeds its limit (EN 1993-1-9 8(1): Δσ ≤
// 1.5·f_y = 352.5 N/mm² for S235) fails, whatever U its components give,
// so that the notch-case page marks it as the list does ("nicht ok"); a
// point within its limits keeps its U.  Each limit just below and just
// above:
//   σ_x at the flanges' outer faces (z = 0 and 390 mm, 195 mm from the
//   centroid): ΔM·195/I_y with I_y = 45 070 cm⁴: ΔM = 780 kNm gives 337.5,
//   850 kNm 367.8 N/mm² (the inner faces, 176 mm: 304.6 and 331.9, within);
//   σ_y across the bottom flange under a wheel there: |σ_uy| = 350 and 355
//   N/mm² at its three places.
TEST_F(Fatigue_Run, A_Point_Beyond_Its_Range_Limit_Fails) {
  struct Row {
    const char* source;
    double M;         // kNm, the first combination's moment, the second's 0
    int flange;
    double sigma_uy;  // N/mm²
    bool failed;
  };
  const Row rows[] = {
      {"σ_x 337.5 ≤ 352.5", 780.0, LOAD_FLANGE_TOP, 0.0, false},
      {"σ_x 367.8 > 352.5", 850.0, LOAD_FLANGE_TOP, 0.0, true},
      {"σ_y 350 ≤ 352.5", 100.3, LOAD_FLANGE_BOTTOM, 350.0, false},
      {"σ_y 355 > 352.5", 100.3, LOAD_FLANGE_BOTTOM, 355.0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    p.fatigue_block.check_stress_ranges = 1;
    p.fatigue_block.governing_points_only = 0;
    p.load_flange = row.flange;
    for (int k = 0; k < 3; ++k) {
      p.local_stresses[k] = 0.0;
      p.local_stresses[3 + k] = row.sigma_uy;
    }
    Set_Moments({row.M * 1e6, 0.0});
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    Fatigue_Block& b = p.fatigue_block;
    for (int i = 0; i < b.point_count; ++i) b.points[i].active = 1;
    EXPECT_EQ(Run_Fatigue_Verification(&p, nullptr, 1), row.failed ? 1 : 0);
    int failed = 0;
    for (int i = 0; i < b.point_count; ++i) {
      const Notch_Point& point = b.points[i];
      if (point.kind != NOTCH_GIRDER) continue;
      SCOPED_TRACE(i + 1);
      const bool outer_face = std::fabs(point.z - 195.0) > 190.0 && point.delta_sigma_x_C > 0.001;
      const bool bottom_flange = (point.flags & NOTCH_BOTTOM_FLANGE) != 0;
      const bool beyond = row.failed && (row.flange == LOAD_FLANGE_TOP ? outer_face : bottom_flange);
      EXPECT_EQ(Utilisation_Failed(point.utilisation), beyond) << point.utilisation;
      EXPECT_EQ(point.verification == NOTCH_VERIFICATION_FAILED, beyond);
      failed += beyond;
    }
    EXPECT_EQ(failed > 0, row.failed);
    EXPECT_EQ(Utilisation_Failed(b.max_utilisation), row.failed);
  }
}
