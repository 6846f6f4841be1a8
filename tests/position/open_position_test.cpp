#include "position/open_position.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "cross_sections/cross_section.h"
#include "position/position_read_count.h"

namespace {

std::unique_ptr<Position_Record> New_Position() {
  auto p = std::make_unique<Position_Record>();
  p->e_y = 12.5;
  p->H_GZT = 13.5;
  p->H_GZG = 10.0;
  return p;
}

// Hidden twice (by two options at once, or by two builds), the wheel keeps
// what was entered, not the zeros of the first hiding; shown, it has it
// back once.
TEST(Open_Position, TheTopFlangeWheelComesBackAsEntered) {
  auto p = New_Position();
  Hide_Top_Flange_Wheel(*p);
  EXPECT_EQ(p->e_y, 0.0);
  EXPECT_EQ(p->H_GZT, 0.0);
  EXPECT_EQ(p->H_GZG, 0.0);
  Hide_Top_Flange_Wheel(*p);
  Show_Top_Flange_Wheel(*p);
  EXPECT_EQ(p->e_y, 12.5);
  EXPECT_EQ(p->H_GZT, 13.5);
  EXPECT_EQ(p->H_GZG, 10.0);
  p->e_y = 5.0;  // typed afterwards: shown again, nothing is put back
  Show_Top_Flange_Wheel(*p);
  EXPECT_EQ(p->e_y, 5.0);
}

// The record is made anew when a position is read, and for another
// position: nothing kept of the one before comes back.
TEST(Open_Position, NothingKeptOutlivesARead) {
  auto p = New_Position();
  Hide_Top_Flange_Wheel(*p);
  Count_Position_Read();
  Show_Top_Flange_Wheel(*p);
  EXPECT_EQ(p->e_y, 0.0);

  auto other = New_Position();
  Hide_Top_Flange_Wheel(*p);
  Show_Top_Flange_Wheel(*other);
  Show_Top_Flange_Wheel(*p);
  EXPECT_EQ(p->e_y, 0.0);
  EXPECT_EQ(other->e_y, 12.5);
}

// The girder of "Träger" comes back with its biaxial switch after a single
// panel stood for it (as a flat bar).
TEST(Open_Position, TheGirderOfTheBeamComesBack) {
  auto p = New_Position();
  p->girder.kind = PROFILE_BOX;
  p->girder.h = 1032.0;
  p->girder.b_fo = 280.0;
  p->biaxial = 1;
  Hide_Girder_Of_Beam(*p);
  p->girder.kind = PROFILE_FLAT_BAR;
  p->girder.b_fo = 0.0;
  p->biaxial = 0;
  Hide_Girder_Of_Beam(*p);  // the flat bar is not taken for the girder
  Show_Girder_Of_Beam(*p);
  EXPECT_EQ(p->girder.kind, PROFILE_BOX);
  EXPECT_EQ(p->girder.b_fo, 280.0);
  EXPECT_EQ(p->biaxial, 1);
}

// A library profile left for the parametric input returns with its name
// and dimensions, the parametric input typed meanwhile is kept for the next
// switch, and the section keeps the material it holds now.  A section of no
// open position is left alone.
TEST(Open_Position, ASectionReturnsAsItStoodUnderItsSource) {
  auto p = New_Position();
  Open_Position(*p);
  Cross_Section& g = p->girder;
  g.source = SECTION_SOURCE_LIBRARY;
  g.kind = PROFILE_H;
  g.h = 390.0;
  std::snprintf(g.name, sizeof g.name, "%s", "HE400A");
  Switch_Section_Source(g, SECTION_SOURCE_PARAMETRIC);
  g.source = SECTION_SOURCE_PARAMETRIC;
  g.h = 500.0;
  std::memset(g.name, ' ', sizeof g.name - 1);
  g.material.grade = 2;
  Switch_Section_Source(g, SECTION_SOURCE_LIBRARY);
  EXPECT_EQ(g.source, SECTION_SOURCE_LIBRARY);
  EXPECT_EQ(g.h, 390.0);
  EXPECT_STREQ(g.name, "HE400A");
  EXPECT_EQ(g.material.grade, 2);
  Switch_Section_Source(g, SECTION_SOURCE_PARAMETRIC);
  EXPECT_EQ(g.source, SECTION_SOURCE_PARAMETRIC);
  EXPECT_EQ(g.h, 500.0);

  Cross_Section elsewhere;
  elsewhere.source = SECTION_SOURCE_LIBRARY;
  elsewhere.h = 390.0;
  Switch_Section_Source(elsewhere, SECTION_SOURCE_PARAMETRIC);
  Switch_Section_Source(elsewhere, SECTION_SOURCE_LIBRARY);
  EXPECT_EQ(elsewhere.source, SECTION_SOURCE_LIBRARY);
  EXPECT_EQ(elsewhere.h, 390.0);
}

}  // namespace
