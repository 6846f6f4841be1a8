// Web geometry of stiffeners and the stiffened-section records.  Expected
// values by hand from the trapezoid's geometry (tan α = (b_fu - b_fo)/(2h),
// T = t_w/cos α) and the channel's legs.
#include "cross_sections/web_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cross_section_fixtures.h"
#include "cross_sections/stiffened_section.h"

namespace {

using cross_section_test::Expect_Close;
using cross_section_test::Section;

// Sets the web-width mode for one test and restores the mode of the run.
class Web_Width_Mode_Scope {
 public:
  explicit Web_Width_Mode_Scope(int mode) : saved_(Get_Web_Width_Mode()) { Set_Web_Width_Mode(mode); }
  ~Web_Width_Mode_Scope() { Set_Web_Width_Mode(saved_); }

 private:
  int saved_;
};

// Trapezoid h 200, t_w 6, b_fo 100, b_fu 300 on a plate t 25: tan α = 0.5,
// T = 6·√1.25 = 6.7082, spacing 300 + 25·0.5 - T = 305.79, offset (200 +
// 12.5 - 3)·0.5 = 104.75, half spacing 152.90.
TEST(WebGeometry, TrapezoidOnAPlate) {
  const Cross_Section trapezoid = Section(PROFILE_TRAPEZOID, 200, 6, 100, 6, 300);
  const double T = 6.0 * std::sqrt(1.25);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    Web_Width_Mode_Scope scope(mode);
    Expect_Close(Get_Web_Spacing(&trapezoid, 25.0), 312.5 - T);
    EXPECT_NEAR(Get_Web_Spacing(&trapezoid, 25.0), 305.79, 0.005);
  }
  Expect_Close(Get_Web_Thickness(&trapezoid), T);
  EXPECT_NEAR(T, 6.708, 0.0005);
  double angle = -1, thickness = -1, offset = -1, half_spacing = -1;
  Get_Trapezoid_Geometry(&trapezoid, 25.0, &angle, &thickness, &offset, &half_spacing);
  Expect_Close(std::tan(angle), 0.5);
  Expect_Close(thickness, T);
  Expect_Close(offset, 104.75);
  Expect_Close(half_spacing, (312.5 - T) / 2.0);
  EXPECT_NEAR(half_spacing, 152.90, 0.005);
  EXPECT_EQ(Has_Two_Webs(trapezoid), 1);
}

// With b_fu = b_fo the webs stand upright: α 0, T = t_w, spacing b_fu - t_w
// whatever the plate, offset 0.
TEST(WebGeometry, UprightTrapezoid) {
  const Cross_Section trapezoid = Section(PROFILE_TRAPEZOID, 200, 6, 300, 6, 300);
  for (double t : {0.0, 12.0, 40.0}) {
    Expect_Close(Get_Web_Spacing(&trapezoid, t), 294.0);
    double angle = -1, offset = -1, half_spacing = -1;
    Get_Trapezoid_Geometry(&trapezoid, t, &angle, nullptr, &offset, &half_spacing);
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(offset, 0.0);
    Expect_Close(half_spacing, 147.0);
  }
}

// Channel h 100, t_fo 8: the legs' centre lines 92 apart, 100 over their
// outer faces with the mode; the legs are the webs.
TEST(WebGeometry, ChannelAndSingleWebs) {
  const Cross_Section channel = Section(PROFILE_CHANNEL, 100, 10, 60, 8);
  const Cross_Section flat = Section(PROFILE_FLAT_BAR, 100, 10, 0, 0);
  const Cross_Section angle = Section(PROFILE_ANGLE, 100, 10, 60, 8);
  {
    Web_Width_Mode_Scope scope(0);
    EXPECT_EQ(Get_Web_Spacing(&channel, 12.0), 92.0);
    EXPECT_EQ(Get_Web_Spacing(&channel, 40.0), 92.0);
    EXPECT_EQ(Get_Web_Spacing(&flat, 12.0), 0.0);
    EXPECT_EQ(Get_Web_Spacing(&angle, 12.0), 0.0);
  }
  {
    Web_Width_Mode_Scope scope(1);
    EXPECT_EQ(Get_Web_Spacing(&channel, 12.0), 100.0);
    EXPECT_EQ(Get_Web_Spacing(&flat, 12.0), 10.0);
    EXPECT_EQ(Get_Web_Spacing(&angle, 12.0), 10.0);
  }
  EXPECT_EQ(Get_Web_Thickness(&channel), 8.0);
  EXPECT_EQ(Get_Web_Thickness(&flat), 10.0);
  EXPECT_EQ(Has_Two_Webs(channel), 1);
  EXPECT_EQ(Has_Two_Webs(Section(PROFILE_U, 100, 10, 60, 8)), 1);
  EXPECT_EQ(Has_Two_Webs(flat), 0);
  EXPECT_EQ(Has_Two_Webs(angle), 0);
  EXPECT_EQ(Has_Two_Webs(Section(18, 100, 10, 60, 8)), 0);
}

TEST(WebGeometry, MissingSection) {
  EXPECT_EQ(Get_Web_Thickness(nullptr), 0.0);
  EXPECT_EQ(Get_Web_Spacing(nullptr, 12.0), 0.0);
  double angle = 5, offset = 5, half_spacing = 5;
  Get_Trapezoid_Geometry(nullptr, 12.0, &angle, nullptr, &offset, &half_spacing);
  EXPECT_EQ(angle, 0.0);
  EXPECT_EQ(offset, 0.0);
  EXPECT_EQ(half_spacing, 0.0);
}

TEST(StiffenedSection, InitialisedRecordHoldsNothing) {
  static Stiffened_Section record;  // large: kept off the stack
  record.section.kind = PROFILE_I;
  record.groups[1].count = 3;
  record.groups[0].side = STIFFENER_SIDE_BOTH;
  record.groups[2].stiffener.kind = PROFILE_FLAT_BAR;
  record.groups[2].positions[199] = 50.0;
  record.holes[1].width[200] = 30.0;
  record.mirror = 1;
  record.point_count = 4;
  record.points[49].part = 7;
  record.points[3].sigma = 12.0;
  Init_Stiffened_Section(&record);
  EXPECT_EQ(record.section.kind, PROFILE_NONE);
  EXPECT_EQ(std::string(record.section.name), std::string(39, ' '));
  for (const Stiffener_Group& group : record.groups) {
    EXPECT_EQ(group.count, 0);
    EXPECT_EQ(group.side, STIFFENER_SIDE_PLUS_Y);
    EXPECT_EQ(group.stiffener.kind, PROFILE_NONE);
    EXPECT_EQ(group.stiffener.material.E, 210000.0);
    EXPECT_EQ(group.positions[199], 0.0);
  }
  EXPECT_EQ(record.holes[1].width[200], 0.0);
  EXPECT_EQ(record.mirror, 0);
  EXPECT_EQ(record.point_count, 0);
  EXPECT_EQ(record.points[49].part, 0);
  EXPECT_EQ(record.points[3].sigma, 0.0);
  Init_Stiffened_Section(nullptr);
}

TEST(StiffenedSection, ClearedForcesAreTheSameRecordWithZeros) {
  Section_Forces forces{1e6, 2e8, 3e5, 4e7, 5e4, 6e6};
  EXPECT_EQ(Clear_Section_Forces(&forces), &forces);
  for (double value : {forces.N, forces.M_y, forces.V_z, forces.M_z, forces.V_y, forces.M_x}) EXPECT_EQ(value, 0.0);
  EXPECT_EQ(Clear_Section_Forces(nullptr), nullptr);
}

}  // namespace
