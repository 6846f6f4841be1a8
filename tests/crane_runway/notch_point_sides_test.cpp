// The option "linksseitig" / "rechtsseitig" of the notch points: the side
// left out is covered by the side kept only where each of its points has
// the stress ranges and utilisations of its mirror point; where they
// differ, or where no mirror point is verified, the run verifies the point
// all the same and one line says why; otherwise one line names the side
// verified.  Each case is held against a fixture that differs only in the
// side option: the run of both sides ("beidseitig").
//
// The girder of the edition's new position: HE 400 A, S235, the flat rail
// 50 x 30 worn by 25 % on continuous fillet welds, crane class S2, a wheel
// of 50 kN, the moments 100.3 and -20.1 kNm.  Points 1 to 8 and 17, 18 lie
// at y < 0, points 9 to 16 and 19, 20 at y > 0 (the mirror of point i of
// the girder is point 17 - i, of the rail's 17 and 18 the points 19, 20).
// With M_y alone the section's stresses are symmetric about the web: σ =
// M_y·(z - z_s)/I_y at a point and its mirror alike.  M_z adds M_z·y/I_z
// with the opposite sign on the two sides, so that within one combination
// a point and its mirror differ; across two combinations (M_y 100.3, M_z
// 20 and M_y -20.1, M_z -20 kNm) the range at y is (120.4 kNm·(z - z_s)/I_y
// + 40 kNm·y/I_z) there and |120.4·(z - z_s)/I_y - 40·y/I_z| at -y.
#include "crane_runway/notch_point_sides.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crane_runway/fatigue_parameters.h"
#include "crane_runway/fatigue_verification.h"
#include "materials/list_lines.h"
#include "notch_point_fixtures.h"
#include "output/print_settings.h"
#include "support/code_page_text.h"

using materials_test::List_Text_Of;
using namespace notch_test;

namespace {

const std::string ONE_SIDE_LINE = Cp(
    "Kerbpunkte linksseitig: die Punkte der rechten Seite haben die Spannungsschwingbreiten ihrer Spiegelpunkte und "
    "werden nicht nachgewiesen !");

class Notch_Point_Sides_Run : public testing::Test {
 protected:
  void SetUp() override {
    Init_Fatigue_Run_Position(&p);
    p.fatigue_block.governing_points_only = 0;  // every point on
    Set_Damage_Equivalence_Factors(&p, nullptr);
    Set_Forces({100.3e6, -20.1e6}, {0.0, 0.0});
  }

  // M_y and M_z of the combinations, Nmm.
  void Set_Forces(const std::vector<double>& M_y, const std::vector<double>& M_z) {
    combinations.assign(M_y.size(), Load_Combination{});
    for (std::size_t k = 0; k < M_y.size(); ++k) {
      combinations[k].M_y = M_y[k];
      combinations[k].M_z = M_z[k];
    }
    p.first_list = combinations.data();
    p.first_count = static_cast<int>(combinations.size());
  }

  // The position run with the side option, its list at the depth given.
  struct Run {
    Fatigue_Block block;
    std::string list;
    int result;
  };
  Run Run_With_Side(int side, int depth = 1) {
    Position_Record run = p;
    run.fatigue_block.point_side = side;
    EXPECT_EQ(Generate_Notch_Points(&run), 0);
    Run r;
    r.list = List_Text_Of([&](std::FILE* list) { r.result = Run_Fatigue_Verification(&run, list, depth); });
    r.block = run.fatigue_block;
    return r;
  }

  Position_Record p;
  std::vector<Load_Combination> combinations;
};

// Symmetric loading: the option saves the other side's points, as the
// person chose, and its line names the side verified; the result is that
// of both sides (the governing point's mirror, with its U).
TEST_F(Notch_Point_Sides_Run, Symmetric_Loading_Keeps_One_Side_And_Names_It) {
  const Run both = Run_With_Side(NOTCH_POINTS_BOTH_SIDES);
  EXPECT_EQ(both.list.find("Kerbpunkte"), std::string::npos) << both.list;
  const struct Row {
    const char* source;
    int side;
    const char* kept_text;
    const char* other_text;
  } rows[] = {{"linksseitig: y >= 0", NOTCH_POINTS_LEFT_SIDE, "linksseitig", "rechten"},
              {"rechtsseitig: y <= 0", NOTCH_POINTS_RIGHT_SIDE, "rechtsseitig", "linken"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Run one = Run_With_Side(row.side);
    ASSERT_EQ(one.result, 0);
    const std::string line = Cp(std::string("Kerbpunkte ") + row.kept_text + ": die Punkte der " + row.other_text +
                                " Seite haben die Spannungsschwingbreiten ihrer Spiegelpunkte und werden nicht "
                                "nachgewiesen !");
    EXPECT_NE(one.list.find(line), std::string::npos) << one.list;
    EXPECT_EQ(one.list.find("ebenfalls nachgewiesen"), std::string::npos);
    for (int i = 0; i < one.block.point_count; ++i) {
      SCOPED_TRACE("point " + std::to_string(i + 1));
      const Notch_Point& point = one.block.points[i];
      const bool other_side = row.side == NOTCH_POINTS_LEFT_SIDE ? point.y < -0.001 : point.y > 0.001;
      EXPECT_EQ(point.kind == NOTCH_NONE, other_side);
      EXPECT_EQ(point.verification == NOTCH_NOT_VERIFIED, other_side);
      if (!other_side) {
        EXPECT_EQ(point.utilisation, both.block.points[i].utilisation);
      }
    }
    EXPECT_EQ(one.block.max_utilisation, both.block.max_utilisation);
  }
}

// Bending about both axes: every point of the other side has ranges of its
// own (the web's points at y = ±5.5 mm too: 40 kNm·5.5 mm/I_z = 2.6 N/mm²
// apart), so each is verified; the line names them and why; the result is
// that of both sides, point by point.
TEST_F(Notch_Point_Sides_Run, Bending_About_Both_Axes_Verifies_The_Other_Side_Too) {
  Set_Forces({100.3e6, -20.1e6}, {20.0e6, -20.0e6});
  const Run both = Run_With_Side(NOTCH_POINTS_BOTH_SIDES);
  const struct Row {
    const char* source;
    int side;
    std::string line;
  } rows[] = {{"linksseitig", NOTCH_POINTS_LEFT_SIDE,
               Cp("Kerbpunkte linksseitig gewählt, auf der rechten Seite ebenfalls nachgewiesen: Pkt. 1-8, 17, 18 "
                  "(Spannungsschwingbreiten anders als am Spiegelpunkt) !")},
              {"rechtsseitig", NOTCH_POINTS_RIGHT_SIDE,
               Cp("Kerbpunkte rechtsseitig gewählt, auf der linken Seite ebenfalls nachgewiesen: Pkt. 9-16, 19, 20 "
                  "(Spannungsschwingbreiten anders als am Spiegelpunkt) !")}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Run one = Run_With_Side(row.side);
    ASSERT_EQ(one.result, 0);
    EXPECT_NE(one.list.find(row.line), std::string::npos) << one.list;
    for (int i = 0; i < one.block.point_count; ++i) {
      SCOPED_TRACE("point " + std::to_string(i + 1));
      EXPECT_GE(one.block.points[i].kind, 0);
      EXPECT_EQ(one.block.points[i].utilisation, both.block.points[i].utilisation);
    }
    EXPECT_EQ(one.block.governing_point, both.block.governing_point);
    EXPECT_EQ(one.block.max_utilisation, both.block.max_utilisation);
  }
}

// The line stands at every print depth and at the detail "maßgebender
// Kerbpunkt", with one side kept and with the other side taken in.
TEST_F(Notch_Point_Sides_Run, The_Line_Stands_At_Every_Print_Depth) {
  const std::string taken_in =
      Cp("Kerbpunkte linksseitig gewählt, auf der rechten Seite ebenfalls nachgewiesen: Pkt. 1-8, 17, 18 ");
  for (const bool bending_about_z : {false, true}) {
    if (bending_about_z) Set_Forces({100.3e6, -20.1e6}, {20.0e6, -20.0e6});
    // The driver's depth of each detail: "maßgebender Kerbpunkt" as 1.
    for (const auto& [detail, depth] : {std::pair{DETAIL_MINIMAL, 0}, std::pair{DETAIL_STANDARD, 1},
                                        std::pair{DETAIL_FULL, 2}, std::pair{DETAIL_GOVERNING, 1}}) {
      SCOPED_TRACE(std::to_string(detail) + (bending_about_z ? " with M_z" : " M_y alone"));
      p.print_settings.detail_level = detail;
      const Run one = Run_With_Side(NOTCH_POINTS_LEFT_SIDE, depth);
      const std::string& line = bending_about_z ? taken_in : ONE_SIDE_LINE;
      const std::size_t at = one.list.find(line);
      EXPECT_NE(at, std::string::npos) << one.list;
      EXPECT_EQ(one.list.find(line, at + 1), std::string::npos) << "once";
    }
  }
}

// Web stiffeners on the right face alone (y = +5.5 mm): with "linksseitig"
// their points are kept; with "rechtsseitig" they have no mirror point on
// the side kept and are verified all the same.  The section is no longer
// symmetric about the web, so that the other points differ as well.
TEST_F(Notch_Point_Sides_Run, Points_Without_A_Mirror_Point_Are_Verified) {
  Set_Web_Stiffeners(p, 1, Flat_Bar(80.0, 10.0), 150.0, 0.0, 4.0, STIFFENERS_ONE_SIDE_RIGHT);
  const Run one = Run_With_Side(NOTCH_POINTS_RIGHT_SIDE);
  ASSERT_EQ(one.result, 0);
  // Points 17, 18 at the stiffener (y = +5.5 mm), the rail's 19 to 22.
  EXPECT_NE(one.list.find(Cp("Pkt. 17, 18 (ohne nachgewiesenen Spiegelpunkt) !")), std::string::npos) << one.list;
  for (int i : {16, 17}) {
    EXPECT_EQ(one.block.points[i].kind, NOTCH_LONGITUDINAL_STIFFENER) << i + 1;
    EXPECT_EQ(one.block.points[i].verification, NOTCH_VERIFIED) << i + 1;
  }
  const Run both = Run_With_Side(NOTCH_POINTS_BOTH_SIDES);
  EXPECT_EQ(one.block.max_utilisation, both.block.max_utilisation);
}

// A point of the other side that the person switched off stays off, as on
// both sides.
TEST_F(Notch_Point_Sides_Run, A_Point_Switched_Off_Stays_Off) {
  Set_Forces({100.3e6, -20.1e6}, {20.0e6, -20.0e6});
  p.fatigue_block.point_side = NOTCH_POINTS_LEFT_SIDE;
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  p.fatigue_block.points[0].active = 0;  // point 1, y = -150 mm
  const Run one = Run_With_Side(NOTCH_POINTS_LEFT_SIDE);
  EXPECT_NE(one.list.find(Cp("ebenfalls nachgewiesen: Pkt. 2-8, 17, 18 (")), std::string::npos) << one.list;
  EXPECT_EQ(one.block.points[0].kind, NOTCH_NONE);
  EXPECT_EQ(one.block.points[0].verification, NOTCH_NOT_VERIFIED);
}

// The run verifies what the generation marked and adds what its own input
// needs: points generated under M_y alone (no mark: the sides agree) and
// run under M_z as well are verified on the other side all the same, with
// the result of both sides, and marked for the table and the sketches;
// points marked under M_z and run under M_y alone stay verified, as the
// table printed before the run lists them.
TEST_F(Notch_Point_Sides_Run, The_Run_Adds_To_The_Generations_Marks_And_Keeps_Them) {
  const auto generated_then_run = [&](const std::vector<double>& generated_M_z, const std::vector<double>& run_M_z) {
    Position_Record run = p;
    run.fatigue_block.point_side = NOTCH_POINTS_LEFT_SIDE;
    std::vector<Load_Combination> loads = combinations;
    for (std::size_t k = 0; k < loads.size(); ++k) loads[k].M_z = generated_M_z[k];
    run.first_list = loads.data();
    EXPECT_EQ(Generate_Notch_Points(&run), 0);
    for (std::size_t k = 0; k < loads.size(); ++k) loads[k].M_z = run_M_z[k];
    Run r;
    r.list = List_Text_Of([&](std::FILE* list) { r.result = Run_Fatigue_Verification(&run, list, 1); });
    r.block = run.fatigue_block;
    return r;
  };
  const std::string taken_in =
      Cp("Kerbpunkte linksseitig gewählt, auf der rechten Seite ebenfalls nachgewiesen: Pkt. 1-8, 17, 18 ");
  const std::vector<double> none{0.0, 0.0}, bending_about_z{20.0e6, -20.0e6};
  Set_Forces({100.3e6, -20.1e6}, bending_about_z);
  const Run both = Run_With_Side(NOTCH_POINTS_BOTH_SIDES);
  const Run added = generated_then_run(none, bending_about_z);
  ASSERT_EQ(added.result, 0);
  EXPECT_NE(added.list.find(taken_in), std::string::npos) << added.list;
  for (int i : {0, 7, 16, 17}) {
    SCOPED_TRACE("point " + std::to_string(i + 1));
    EXPECT_GE(Notch_Point_Verified_Kind(added.block.points[i]), 0);
    EXPECT_EQ(added.block.points[i].utilisation, both.block.points[i].utilisation);
  }
  EXPECT_EQ(added.block.max_utilisation, both.block.max_utilisation);
  const Run kept = generated_then_run(bending_about_z, none);
  ASSERT_EQ(kept.result, 0);
  EXPECT_NE(kept.list.find(taken_in), std::string::npos) << kept.list;
  for (int i : {0, 7, 16, 17}) {
    SCOPED_TRACE("point " + std::to_string(i + 1));
    EXPECT_GE(Notch_Point_Verified_Kind(kept.block.points[i]), 0);
    EXPECT_EQ(kept.block.points[i].verification, NOTCH_VERIFIED);
  }
}

// Only the record is looked at: both sides or no record leave it alone.
TEST(Notch_Point_Sides, Both_Sides_Or_No_Record_Choose_Nothing) {
  Fatigue_Block block;
  block.point_side = NOTCH_POINTS_BOTH_SIDES;
  auto work = std::make_unique<Fatigue_Work_Record>();
  Init_Fatigue_Work(work.get());
  const Notch_Point_Sides sides = Choose_Notch_Point_Sides(work.get(), block);
  EXPECT_TRUE(sides.differing.empty());
  EXPECT_TRUE(sides.without_mirror.empty());
  block.point_side = NOTCH_POINTS_LEFT_SIDE;
  EXPECT_EQ(Choose_Notch_Point_Sides(nullptr, block).side, NOTCH_POINTS_LEFT_SIDE);
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Write_Notch_Point_Sides_Line(list, Notch_Point_Sides{}); }), "");
}

}  // namespace
