// The line model of a database I section and the descriptor route on the
// shipped profile file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cross_sections/cross_section_values.h"
#include "cross_sections/database_line_model.h"
#include "cross_sections/descriptor_route.h"
#include "cross_sections/profile_files.h"
#include "materials/steel_grade_library.h"
#include "section_analysis/section_model.h"

namespace {

Profile_Data_Record Entry(double s, double r, double r_2) {
  Profile_Data_Record e;
  e.family = 'D';
  e.f[0] = 30, e.f[1] = 15, e.f[2] = 0.71f, e.f[3] = 1.07f;
  e.f[PD_ROOT_RADIUS] = static_cast<float>(r);
  e.f[PD_TOE_RADIUS] = static_cast<float>(r_2);
  e.f[PD_FLANGE_SLOPE] = static_cast<float>(s);
  return e;
}

TEST(Database_Line_Model, SlopedFlangesByHand) {
  // s 14 %: φ = atan(0.14)/2 = 3.98481°, Δ = (15/4) tan φ = 0.261226,
  // t_tip = (1.07 - 7.5 tan φ)/cos φ = 0.548874, t_root = (1.07 + 7.5 tan φ)/cos φ
  // = 1.596311 (hand calculation).
  const Profile_Data_Record e = Entry(14, 1.5, 0.75);
  // The model comes back as an optional-like result, so it must be tested before its nodes and
  // lines are read.
  const auto m = Build_Profile_Line_Model(&e);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->node_count, 6);
  ASSERT_EQ(m->line_count, 5);
  const double tol = 2e-6;  // the entry's floats hold 7 digits
  // Node 0 is a flange tip and node 1 the web junction. The centre line starts from t_f/2 = 0.535
  // and shifts by Δ: 0.535 - 0.261226 = 0.273774 at the tip, 0.535 + 0.261226 = 0.796226 at the
  // web.
  EXPECT_NEAR(m->nodes[0].y, 15, tol);
  EXPECT_NEAR(m->nodes[0].z, 0.273774, tol);
  EXPECT_NEAR(m->nodes[1].y, 7.5, tol);
  EXPECT_NEAR(m->nodes[1].z, 0.796226, tol);
  // The second flange mirrors the first about mid-height: 30 - 0.273774 = 29.726226 and 30 -
  // 0.796226 = 29.203774.
  EXPECT_NEAR(m->nodes[3].z, 29.726226, tol);
  EXPECT_NEAR(m->nodes[4].z, 29.203774, tol);
  EXPECT_EQ(m->nodes[0].code, 1);
  EXPECT_EQ(m->nodes[1].code, 3);
  for (int i : {0, 1, 3, 4}) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(m->lines[i].t_start, 0.548874, tol);
    EXPECT_NEAR(m->lines[i].t_end, 1.596311, tol);
    EXPECT_NEAR(std::fabs(m->lines[i].angle_start), 3.98481, 1e-5);
    EXPECT_EQ(m->lines[i].angle_end, 0.0);
  }
  // The sign depends on the side and the direction of the line: the two halves of a flange have
  // opposite signs, and the second flange reverses the first.
  EXPECT_GT(m->lines[0].angle_start, 0.0);
  EXPECT_LT(m->lines[1].angle_start, 0.0);
  EXPECT_LT(m->lines[3].angle_start, 0.0);
  EXPECT_GT(m->lines[4].angle_start, 0.0);
  // Radii on the face towards the web: right for lines 0 and 4, left for 1 and 3.
  EXPECT_NEAR(m->lines[0].right_start, 0.75, 1e-6);
  EXPECT_NEAR(m->lines[0].right_end, 1.5, 1e-6);
  // The outer face of a flange carries no radius.
  EXPECT_EQ(m->lines[0].left_start, 0.0);
  EXPECT_NEAR(m->lines[1].left_start, 0.75, 1e-6);
  EXPECT_EQ(m->lines[1].right_end, 0.0);
  // The web joins the middle nodes of both flanges, and the root radius appears on both of its
  // sides.
  EXPECT_EQ(m->lines[2].start, 1);
  EXPECT_EQ(m->lines[2].end, 4);
  EXPECT_NEAR(m->lines[2].left_start, 1.5, 1e-6);
  EXPECT_NEAR(m->lines[2].right_end, 1.5, 1e-6);
}

TEST(Database_Line_Model, ParallelFlangesAndNegativeRadii) {
  // A negative slope must give the same model as a slope of zero: parallel flanges with centre
  // lines at 1.07/2 = 0.535 and 30 - 0.535 = 29.465.
  for (double s : {0.0, -3.0}) {
    SCOPED_TRACE(s);
    const Profile_Data_Record e = Entry(s, -1.5, -0.75);
    const auto m = Build_Profile_Line_Model(&e);
    ASSERT_TRUE(m);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(m->nodes[i].z, 0.535, 1e-6);
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(m->nodes[i].z, 29.465, 1e-6);
    for (const Profile_Model_Line& l : m->lines) {
      EXPECT_EQ(l.angle_start, 0.0);
      // The entry's radii are -1.5 and -0.75 here, yet the model must carry zeros instead of
      // passing them on.
      EXPECT_EQ(l.left_start + l.left_end + l.right_start + l.right_end, 0.0);
    }
    EXPECT_NEAR(m->lines[0].t_start, 1.07, 1e-6);
    EXPECT_NEAR(m->lines[2].t_start, 0.71, 1e-6);
  }
  // Without an entry, or with one of family U, there is no line model; the channel has otherwise
  // usable dimensions, so the family alone decides.
  EXPECT_FALSE(Build_Profile_Line_Model(nullptr));
  Profile_Data_Record channel = Entry(8, 1, 0.5);
  channel.family = 'U';
  EXPECT_FALSE(Build_Profile_Line_Model(&channel));
}

class Descriptor_Route : public ::testing::Test {
 protected:
  // Runs before each test of the fixture. Overwriting DATA undoes the path that another test may
  // have left in the process environment, and dropping the user grades lets a test count them from
  // zero.
  void SetUp() override {
    setenv("DATA", (std::string(EC3_TEST_DATA "/../../examples/environment/DATA")).c_str(), 1);
    Forget_User_Steel_Grades();
  }
};

TEST_F(Descriptor_Route, ComputesIPE300FromTheProfileFile) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.source = SECTION_SOURCE_DESCRIPTOR;
  // The flat bar kind and h 77 are deliberately at odds with IPE 300: the route must neither use
  // them nor replace them.
  s.kind = PROFILE_FLAT_BAR;
  s.h = 77;
  Init_Material_With_Strengths(&s.material);
  const Cross_Section before = s;
  // Calc_Section_Values gives no section values for a described section.
  EXPECT_EQ(Calc_Section_Values(&s, nullptr, nullptr, 0, 0, nullptr), 1);
  // Comparing the bytes of the whole record catches a change in any field, including those this
  // test does not name.
  EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);

  // The results are read from the global model, since the call leaves the section itself
  // unchanged.
  const Section_Model& model = Current_Section_Model;
  EXPECT_EQ(model.status, SECTION_STATUS_VALID);
  // The file's values, supplied to the analysis (IPE 300 published: A 53.81
  // cm², I_t 20.12 cm⁴, I_w 125.9e3 cm⁶).
  EXPECT_NEAR(model.results.value[RESULT_A], 53.81, 0.005);
  EXPECT_NEAR(model.results.value[RESULT_I_T], 20.12, 0.005);
  EXPECT_NEAR(model.results.value[RESULT_I_OMEGA], 1.259e5, 50);
  EXPECT_NEAR(model.results.value[RESULT_Y_S], 0.0, 1e-6);
  EXPECT_NEAR(model.results.value[RESULT_Z_S], 0.0, 1e-6);
  EXPECT_TRUE(model.options & SECTION_OPTION_GIVEN_BASIC);
  // Six nodes and five lines, centred on the origin.
  ASSERT_EQ(model.arrays.node_count, 6);
  ASSERT_EQ(model.arrays.line_count, 5);
  double y_min = 1e9, y_max = -1e9, z_min = 1e9, z_max = -1e9;
  for (int i = 0; i < 6; ++i) {
    y_min = std::fmin(y_min, model.arrays.node_y[i]), y_max = std::fmax(y_max, model.arrays.node_y[i]);
    z_min = std::fmin(z_min, model.arrays.node_z[i]), z_max = std::fmax(z_max, model.arrays.node_z[i]);
  }
  EXPECT_NEAR(y_min, -7.5, 1e-5);
  EXPECT_NEAR(y_max, 7.5, 1e-5);
  // The nodes lie on the flange centre lines, so the extreme is 15 - 1.07/2 = 14.465 and not the
  // outer edge at 15.
  EXPECT_NEAR(z_min, -(15 - 0.535), 1e-5);
  EXPECT_NEAR(z_max, 15 - 0.535, 1e-5);
  // c/t by hand: flanges (150/2 - 7.1/2 - 15)/10.7 = 5.276, web (300 - 2·10.7
  // - 2·15)/7.1 = 35.01.
  for (int i : {0, 1, 3, 4}) {
    EXPECT_NEAR(model.arrays.plates.c_over_t[i], 5.2757, 5e-4);
    // The free end is the start because flange lines begin at the tip.
    EXPECT_EQ(model.arrays.plates.support_code[i], PLATE_CODE_START_FREE);
  }
  EXPECT_NEAR(model.arrays.plates.c_over_t[2], 35.014, 5e-3);
  EXPECT_EQ(model.arrays.plates.support_code[2], PLATE_CODE_BOTH_SUPPORTED);
  EXPECT_STREQ(model.name, "IPE300");
}

TEST_F(Descriptor_Route, OwnMaterialValuesBecomeOneUserGrade) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.source = SECTION_SOURCE_DESCRIPTOR;
  Init_Material_With_Strengths(&s.material);
  s.material.own_values = 1;
  // The first number of each band is the yield strength: band 0 applies up to the thickness limit,
  // band 1 above it.
  s.material.band[0] = {300.0, 450.0};
  s.material.band[1] = {280.0, 440.0};
  ASSERT_NE(Calc_Section_Values_By_Descriptor(&s, 1), nullptr);
  EXPECT_EQ(Descriptor_Grade_Slot(1), 101);
  EXPECT_EQ(Count_User_Steel_Grades(), 1);
  // The slot is combined with 0x18000 to form the grade's key: 0x18000 | 101 = 0x18065.
  Steel_Grade row = Find_Steel_Grade(0x18000 | 101);
  EXPECT_EQ(row.name, "frei");
  EXPECT_EQ(row.f_y_to_limit, 300.0);
  EXPECT_EQ(row.f_y_above_limit, 280.0);
  EXPECT_EQ(row.thickness_limit, 40.0);
  // A second described section reuses the slot with its own values.
  s.material.band[0] = {355.0, 490.0};
  ASSERT_NE(Calc_Section_Values_By_Descriptor(&s, 1), nullptr);
  EXPECT_EQ(Count_User_Steel_Grades(), 1);
  // The row is a copy, so it has to be looked up again to see the new strength.
  row = Find_Steel_Grade(0x18000 | 101);
  EXPECT_EQ(row.f_y_to_limit, 355.0);
  // Changing the strengths must leave the area of the profile as it was.
  EXPECT_NEAR(Current_Section_Model.results.value[RESULT_A], 53.81, 0.005);
}

TEST_F(Descriptor_Route, MissingProfileFileIsAFailure) {
  setenv("DATA", "/nonexistent", 1);
  float values[PROFILE_FILE_FLOATS];
  char code[5];
  ASSERT_EQ(Find_Profile("IPE301", values, code), 0);  // empties the last-name cache of earlier tests
  Cross_Section s;
  Init_Cross_Section(&s);
  s.source = SECTION_SOURCE_DESCRIPTOR;
  // Clears the global model, which an earlier test may have filled with a valid section.
  Init_Section_Model();  // no descriptor section held
  EXPECT_EQ(Calc_Section_Values_By_Descriptor(&s, 1), nullptr);
  // The return value is 1 here as well as after a successful route, so it cannot tell the two
  // apart; the null pointer from the direct call does.
  EXPECT_EQ(Calc_Section_Values(&s, nullptr, nullptr, 0, 0, nullptr), 1);
}

}  // namespace
