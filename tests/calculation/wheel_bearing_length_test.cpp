// What the input check stores as the stiff bearing length s_s of a crane
// wheel: on the top flange the effective loaded length through the rail at
// the flange's outer face, l_eff - 2·t_fo (the top-flange checks add 2·t_fo
// again for the web), on the bottom flange l_eff itself.  Expected values
// are hand calculations of EN 1993-6 Table 5.1 and Table 6.2.
#include <gtest/gtest.h>

#include <cmath>

#include "calculation/input_check.h"
#include "calculation_fixtures.h"

using namespace calculation_test;

namespace {

// Hand values given to four decimals: half a unit of the last digit.
constexpr double HAND_4 = 0.00005;

constexpr int TOP_FLANGE = 0;
constexpr int BOTTOM_FLANGE = 1;

// A load-introduction position of a crane-runway girder.
void Crane_Runway(Test_Position& position, int load_flange) {
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  position->crane_girder = 1;
  position->load_flange = load_flange;
}

TEST(Wheel_Bearing_Length, Top_Flange_Stores_L_Eff_At_The_Flange_Face) {
  Test_Position position;
  Crane_Runway(position, TOP_FLANGE);
  position->girder = Welded_I(800.0, 12.0, 300.0, 20.0);
  // A55 new (DIN 536-1: b_r 150, h 65, I_y 179 cm⁴), floating, clamped.
  Crane_Rail_Record& rail = position->crane_rail;
  rail.kind = RAIL_FORM_A;
  rail.size_index = 1;
  rail.wear = RAIL_NEW;
  Update_Crane_Rail_Properties(&rail);  // the A 55's dimensions, as a file holds them
  rail.connection = RAIL_FLOATING;
  rail.means = RAIL_BOLTED;
  rail.e_s = 25.0;
  Set_M20_Bolts(&rail);
  EXPECT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), 0);
  // b_eff = 235 mm, l_eff = 3.25·((179 + 15.667)·10⁴/12)^(1/3) = 177.2502 mm;
  // s_s = 177.2502 - 2·20 = 137.2502 mm.
  EXPECT_NEAR(position->s_s, 137.2502, HAND_4);
}

TEST(Wheel_Bearing_Length, Bottom_Flange_Stores_L_Eff_Itself_And_Refuses_What_It_Cannot_Form) {
  struct Row {
    const char* source;
    int wheel_position;
    double x_e;
    int result;
    double s_s;  // mm
  };
  // HE 300 B (t_w 11, t_f 19, r 27, b 300), n 30, x_w 1000:
  // m + n = 144.5 - 21.6 = 122.9 mm.
  const Row rows[] = {
      {"remote from the end: 4√2(m+n)", 1, 0.0, 0, 695.2274},
      {"unsupported end: 2(m+n)", 0, 0.0, 0, 245.8},
      {"buffer with x_e 0: no length", 2, 0.0, 1, -1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Crane_Runway(position, BOTTOM_FLANGE);
    Cross_Section& g = position->girder;
    g = Welded_I(300.0, 11.0, 300.0, 19.0);
    g.kind = PROFILE_H;
    g.rolled = 1;
    g.r = 27.0;
    position->n_y = 30.0;
    position->a_R = 1000.0;
    position->wheel_position = row.wheel_position;
    position->x_e = row.x_e;
    EXPECT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), row.result);
    EXPECT_NEAR(position->s_s, row.s_s, HAND_4);
  }
}

}  // namespace
