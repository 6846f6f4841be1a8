#include "position/open_position.h"
#include "position/window_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "cross_sections/cross_section.h"
#include "position/crane_rail.h"
#include "position/position_read_count.h"

namespace {

// A crane-runway girder of load introduction with a flat rail 50 x 30 mm
// welded with a_w = 7 mm, the wheel 12.5 mm off the web under lateral loads
// of 13.5 and 10 kN, a welded girder with fillet welds of 5 mm, and own
// safety factors.  Calculation units (N, mm).
std::unique_ptr<Position_Record> Crane_Girder() {
  auto p = std::make_unique<Position_Record>();
  p->load_introduction = 1;
  p->crane_girder = 1;
  p->F_GZT = 150000.0;
  p->F_GZG = 100000.0;
  p->e_y = 12.5;
  p->H_GZT = 13500.0;
  p->H_GZG = 10000.0;
  p->s_s = 66.7;
  Crane_Rail_Record& rail = p->crane_rail;
  rail.kind = RAIL_FLAT_BAR;
  rail.b_r = rail.b_k = 50.0;
  rail.h = 30.0;
  rail.means = RAIL_CONTINUOUS_WELDS;
  rail.a_w = 7.0;
  Cross_Section& g = p->girder;
  g.kind = PROFILE_I;
  g.h = 700.0;
  g.t_w = 12.0;
  g.b_fo = g.b_fu = 320.0;
  g.t_fo = g.t_fu = 20.0;
  g.a_o = g.a_u = 5.0;
  p->safety_factors.gamma_M0 = 1.05;
  return p;
}

// One refresh of the derived input at the window: the options the person
// changed are taken (the derivation stands for what the input check and the
// pages derive for the value chosen), then the position is kept for the
// next refresh.
void Refresh(Position_Record& p, const std::function<void(Position_Record&)>& derive = nullptr) {
  Take_Option_Changes(p);
  if (derive) derive(p);
  Remember_Refreshed_Position(p);
}

// An A rail as the tables give it, bolted.
void Derive_Rail(Position_Record& p) {
  Crane_Rail_Record& rail = p.crane_rail;
  if (rail.kind == RAIL_FORM_A) rail.means = RAIL_BOLTED;
  Update_Crane_Rail_Properties(&rail);
}

// A butt weld's throat is half the web.
void Derive_Throats(Position_Record& p) {
  Cross_Section& g = p.girder;
  if (g.through_welded_top) g.a_o = g.t_w / 2.0;
  if (g.through_welded_bottom) g.a_u = g.t_w / 2.0;
}

// Each option switched to another value, refreshed, and back, refreshed:
// the position is as it was; with the other value chosen it holds what that
// value says.  (Values hand-set in Crane_Girder; what the other value says
// from EN 1993-6 and the pages: no eccentricity or lateral load on a bending
// girder or a wheel on the bottom flange, the head width 45 mm of the
// first A rail, A 45, a floating rail clamped by high-strength bolts, half
// the 12 mm web for a butt weld.)
TEST(Open_Position, AnOptionSwitchedAndBackLeavesThePositionAsItWas) {
  struct Case {
    const char* source;
    int* (*option)(Position_Record&);
    int other;
    std::function<void(Position_Record&)> derive;
    std::function<void(const Position_Record&)> meanwhile;  // the position while the other value is chosen
    int rail_form = RAIL_FLAT_BAR;  // the rail's form: one that takes the option's other value
  };
  const Case cases[] = {
      {"Biegeträger", [](Position_Record& p) { return &p.crane_girder; }, 0, nullptr,
       [](const Position_Record& p) {
         EXPECT_EQ(p.e_y, 0.0);
         EXPECT_EQ(p.H_GZT, 0.0);
         EXPECT_EQ(p.H_GZG, 0.0);
       }},
      {"Radlast am Untergurt", [](Position_Record& p) { return &p.load_flange; }, LOAD_FLANGE_BOTTOM, nullptr,
       [](const Position_Record& p) {
         EXPECT_EQ(p.e_y, 0.0);
         EXPECT_EQ(p.H_GZT, 0.0);
         EXPECT_EQ(Wheel_Distances_Awaited(p), WHEEL_AWAITS_N_Y | WHEEL_AWAITS_A_R);
       }},
      {"Form A", [](Position_Record& p) { return &p.crane_rail.kind; }, RAIL_FORM_A, Derive_Rail,
       [](const Position_Record& p) {
         EXPECT_EQ(p.crane_rail.b_k, 45.0);
         EXPECT_EQ(p.crane_rail.means, RAIL_BOLTED);
       }},
      {"schwimmend", [](Position_Record& p) { return &p.crane_rail.connection; }, RAIL_FLOATING,
       [](Position_Record& p) {
         // A floating rail is clamped: its bolts shown are high-strength sets.
         if (p.crane_rail.connection == RAIL_FLOATING) {
           p.crane_rail.means = RAIL_BOLTED;
           p.crane_rail.fastener.large_flats = 1;
         }
       },
       // A flat bar is never floating (the window keeps it welded on):
       // a special form of its section floats.
       [](const Position_Record& p) { EXPECT_EQ(p.crane_rail.means, RAIL_BOLTED); }, RAIL_SPECIAL},
      {"Stumpfnaht oben", [](Position_Record& p) { return &p.girder.through_welded_top; }, 1, Derive_Throats,
       [](const Position_Record& p) { EXPECT_EQ(p.girder.a_o, 6.0); }},
      {"Materialsicherheit genormt", [](Position_Record& p) { return &p.safety_factors.mode; }, 1,
       [](Position_Record& p) {
         if (p.safety_factors.mode) p.safety_factors.gamma_M0 = 1.0;
       },
       [](const Position_Record& p) { EXPECT_EQ(p.safety_factors.gamma_M0, 1.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Count_Position_Read();
    auto p = Crane_Girder();
    p->crane_rail.kind = c.rail_form;
    Refresh(*p, c.derive);
    const Position_Record opened = *p;
    int& option = *c.option(*p);
    const int value = option;
    option = c.other;
    Refresh(*p, c.derive);
    c.meanwhile(*p);
    option = value;
    Refresh(*p, c.derive);
    EXPECT_EQ(p->e_y, opened.e_y);
    EXPECT_EQ(p->H_GZT, opened.H_GZT);
    EXPECT_EQ(p->H_GZG, opened.H_GZG);
    EXPECT_EQ(p->crane_rail.b_k, opened.crane_rail.b_k);
    EXPECT_EQ(p->crane_rail.b_r, opened.crane_rail.b_r);
    EXPECT_EQ(p->crane_rail.h, opened.crane_rail.h);
    EXPECT_EQ(p->crane_rail.means, opened.crane_rail.means);
    EXPECT_EQ(p->crane_rail.fastener.large_flats, opened.crane_rail.fastener.large_flats);
    EXPECT_EQ(p->girder.a_o, opened.girder.a_o);
    EXPECT_EQ(p->safety_factors.gamma_M0, opened.safety_factors.gamma_M0);
    EXPECT_EQ(Wheel_Distances_Awaited(*p), 0);
  }
}

// What one value held comes back with that value, over any other values
// chosen between: flat bar, then form A, then form F, then the flat bar
// again, with its width typed 60 mm first.  Between two kinds of the I
// family nothing is put back: they share their dimensions, and what was
// typed for the one holds for the other.
TEST(Open_Position, AValueBringsBackWhatItHeldOverOtherValues) {
  Count_Position_Read();
  auto p = Crane_Girder();
  Refresh(*p, Derive_Rail);
  p->crane_rail.b_r = 60.0;
  Refresh(*p, Derive_Rail);
  for (const int form : {RAIL_FORM_A, RAIL_FORM_F, RAIL_FLAT_BAR}) {
    p->crane_rail.kind = form;
    Refresh(*p, Derive_Rail);
  }
  EXPECT_EQ(p->crane_rail.b_r, 60.0);
  EXPECT_EQ(p->crane_rail.h, 30.0);
  EXPECT_EQ(p->crane_rail.a_w, 7.0);

  p->girder.kind = PROFILE_H;
  Refresh(*p);
  p->girder.b_fo = 300.0;
  Refresh(*p);
  p->girder.kind = PROFILE_I;
  Refresh(*p);
  EXPECT_EQ(p->girder.b_fo, 300.0);
}

// A section's options are those of its parametric input: a library profile
// taken after another kind was tried keeps the library's values, which the
// memory of the kind left does not overwrite.
TEST(Open_Position, ALibraryProfileTakenIsNoChangeOfTheKind) {
  Count_Position_Read();
  auto p = Crane_Girder();
  Refresh(*p);
  p->girder.kind = PROFILE_FLAT_BAR;
  Refresh(*p);
  Cross_Section& g = p->girder;
  Switch_Section_Source(g, SECTION_SOURCE_LIBRARY);
  g.source = SECTION_SOURCE_LIBRARY;
  g.kind = PROFILE_H;
  g.h = 390.0;
  Refresh(*p);
  EXPECT_EQ(g.source, SECTION_SOURCE_LIBRARY);
  EXPECT_EQ(g.kind, PROFILE_H);
  EXPECT_EQ(g.h, 390.0);
}

// A value the position refuses leaves the option as it was: a T girder
// takes no transverse stiffeners.
TEST(Open_Position, AValueRefusedLeavesTheOptionAsItWas) {
  Count_Position_Read();
  auto p = Crane_Girder();
  p->load_introduction = 0;
  p->fatigue = 1;
  p->girder.kind = PROFILE_T;
  Refresh(*p);
  p->transverse_stiffeners = 1;
  Refresh(*p);
  EXPECT_EQ(p->transverse_stiffeners, 0);
}

// The record is made anew when a position is read, and for another
// position: nothing kept of the one before comes back, and no option change
// is taken before the first refresh after the read.
TEST(Open_Position, NothingKeptOutlivesARead) {
  Count_Position_Read();
  auto p = Crane_Girder();
  Refresh(*p);
  p->crane_girder = 0;
  Refresh(*p);
  EXPECT_EQ(p->e_y, 0.0);
  Count_Position_Read();
  p->crane_girder = 1;
  Refresh(*p);
  EXPECT_EQ(p->e_y, 0.0);

  const double shown = Kept_Dialog_Value(&p->F_GZT, 0.001);
  Count_Position_Read();
  p->F_GZT = shown;
  EXPECT_EQ(Kept_Calculation_Value(&p->F_GZT, 1000.0), shown * 1000.0);
}

// A value shown in other units goes back bit for bit while its page value
// is untouched; a typed one is converted once.  (218 mm² times 0.01 and
// back times 100 is 218.00000000000003 in binary floating point.)
TEST(Open_Position, AValueShownInOtherUnitsGoesBackBitForBit) {
  Count_Position_Read();
  double area = 218.0;
  const double shown = Kept_Dialog_Value(&area, 0.01);
  ASSERT_NE(shown * 100.0, 218.0);
  area = shown;
  EXPECT_EQ(Kept_Calculation_Value(&area, 100.0), 218.0);
  area = Kept_Dialog_Value(&area, 0.01);
  area = 3.0;
  EXPECT_EQ(Kept_Calculation_Value(&area, 100.0), 300.0);
}

// A section left for the other source returns as it stood there, with the
// material it holds now; a section of no open position is left alone.
TEST(Open_Position, ASectionReturnsAsItStoodUnderItsSource) {
  Count_Position_Read();
  auto p = Crane_Girder();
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

// The wheel moved onto the bottom flange awaits both distances; a distance
// typed is given from then on, whatever it is.
TEST(Open_Position, TheWheelOnTheBottomFlangeAwaitsItsDistances) {
  Count_Position_Read();
  auto p = Crane_Girder();
  EXPECT_EQ(Wheel_Distances_Awaited(*p), 0);
  Await_Wheel_Distances(*p);
  EXPECT_EQ(Wheel_Distances_Awaited(*p), WHEEL_AWAITS_N_Y | WHEEL_AWAITS_A_R);
  Note_Wheel_Distance_Typed(&p->n_y);
  EXPECT_EQ(Wheel_Distances_Awaited(*p), WHEEL_AWAITS_A_R);
  EXPECT_TRUE(Wheel_Distance_Typed(*p, WHEEL_AWAITS_N_Y));
  Position_Record other;
  EXPECT_EQ(Wheel_Distances_Awaited(other), 0);
}

}  // namespace
