// The working copy of a fatigue position: its empty state and what it takes
// over from the position.
#include "crane_runway/fatigue_work.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "notch_point_fixtures.h"

using namespace notch_test;

namespace {

// Each field is dirtied before the call, so one that Init_Fatigue_Work leaves alone keeps its old
// value and fails its check.
TEST(Fatigue_Work, Init_Leaves_No_Point_No_Combination_And_No_Governing_Index) {
  auto work = std::make_unique<Fatigue_Work_Record>();
  work->point_count = 7;
  work->points[3].kind = NOTCH_GIRDER;
  work->points[3].table_reference[0] = 'x';
  work->combinations.resize(3);
  work->governing[GOVERNING_TAU] = 4;
  work->crane_rail.b_r = 50.0;
  Init_Fatigue_Work(work.get());
  EXPECT_EQ(work->point_count, 0);
  EXPECT_TRUE(work->combinations.empty());
  for (const Fatigue_Work_Point& point : work->points) {
    EXPECT_EQ(point.kind, NOTCH_NONE);
    EXPECT_STREQ(point.table_reference, "");
  }
  // The indices count from 0, so 0 would name the first point; -1 is what says that no point
  // governs.
  for (int index : work->governing) EXPECT_EQ(index, -1);
  EXPECT_EQ(work->crane_rail.b_r, 0.0);
  EXPECT_EQ(work->crane_rail.connection, RAIL_SHEAR_RESISTANT);
  EXPECT_EQ(work->girder.kind, PROFILE_NONE);
  // A null record is accepted: the call only has to return.
  Init_Fatigue_Work(nullptr);
}

// The defaults with web and transverse stiffeners, loads and factors set.
void Set_Everything(Position_Record& p, std::vector<Load_Combination>& combinations) {
  Set_Web_Stiffeners(p, 3, Flat_Bar(90.0, 12.0), 100.0, 80.0, 4.0, STIFFENERS_BOTH_SIDES);
  p.transverse_stiffeners = 1;
  p.c_st = 30.0;
  // The two throats differ on purpose, 5 at the web and 6 at the flanges, so the test of the build
  // can tell which one was taken over.
  p.a_st_w = 5.0;
  p.a_st_f = 6.0;
  p.a = 3000.0;
  p.load_flange = 1;
  p.F_GZG = 79600.0;
  p.e_y = 7.5;
  p.n_y = 20.0;
  p.s_s = 180.0;
  // Six different values, 10 to 60, so that a swapped or shifted entry shows.
  for (int i = 0; i < 6; ++i) p.local_stresses[i] = 10.0 * (i + 1);
  p.forces_at_unstiffened_centroid = 1;
  Fatigue_Block& b = p.fatigue_block;
  b.gamma_Mf = 1.35;
  b.lambda_sigma = 0.315;
  b.lambda_tau = 0.5;
  b.lambda_sigma_next = 0.397;
  b.lambda_tau_next = 0.575;
  b.mean_stress_effect = 1;
  b.check_stress_ranges = 0;
  // Entry 0 keeps its defaults; entry 1 gets a different value in each component, so two
  // components mixed up in the copy cannot go unnoticed.
  combinations.resize(2);
  combinations[1].N = -1000.0;
  combinations[1].V_z = 2000.0;
  combinations[1].M_y = 3.0e6;
  combinations[1].V_y = 4000.0;
  combinations[1].M_z = 5.0e6;
  combinations[1].M_x = 6.0e6;
  // The position holds only a pointer into the vector's storage: the caller must keep the vector
  // alive and not resize it while the position is in use.
  p.first_list = combinations.data();
  p.first_count = 2;
}

// Values that Set_Everything does not set, such as the girder's h of 390 and the transverse
// stiffener's 120, come from Init_Fatigue_Defaults.
TEST(Fatigue_Work, Build_Takes_Over_The_Position) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  std::vector<Load_Combination> combinations;
  Set_Everything(p, combinations);
  Fatigue_Block& b = p.fatigue_block;
  b.point_count = 2;
  b.points[1].kind = NOTCH_CRANE_RUNWAY;
  // The bare 0x8 beside the named flags checks that the flag word is copied whole, not just the
  // bits asked for by name.
  b.points[1].flags = NOTCH_TOP_FLANGE | NOTCH_WELD | 0x8;
  b.points[1].y = -25.0;
  b.points[1].z = 0.0;
  b.points[1].delta_sigma_x_C = 1.0;
  b.points[1].delta_tau_C = 80.0;
  b.points[1].delta_sigma_z_C = 40.0;
  // A point switched off is still taken over with its kind; leaving it out of the verification is
  // a separate step after the build.
  b.points[1].active = 0;
  std::snprintf(b.points[1].table_reference, sizeof b.points[1].table_reference, " 8.5(8)");
  // Index 2 is the first one past point_count = 2, so its kind must not reach the work record.
  b.points[2].kind = NOTCH_GIRDER;  // beyond the count

  auto work = std::make_unique<Fatigue_Work_Record>();
  ASSERT_EQ(Build_Fatigue_Work(&p, work.get()), 0);
  const Fatigue_Work_Record& w = *work;
  EXPECT_EQ(w.has_crane_rail, 1);
  EXPECT_EQ(w.crane_rail, p.crane_rail);
  EXPECT_EQ(w.girder.h, 390.0);
  EXPECT_EQ(w.girder.r, 27.0);
  EXPECT_EQ(w.gamma_Mf, 1.35);
  // Stiffener positions from the underside of the top flange: 100 - 19,
  // then the spacing.
  EXPECT_EQ(w.web_stiffener_count, 3);
  EXPECT_EQ(w.web_stiffener.h, 90.0);
  EXPECT_EQ(w.web_stiffener_positions[0], 81.0);
  EXPECT_EQ(w.web_stiffener_positions[1], 80.0);
  EXPECT_EQ(w.web_stiffener_positions[2], 80.0);
  // Entries past the stiffener count stay 0.
  EXPECT_EQ(w.web_stiffener_positions[3], 0.0);
  EXPECT_EQ(w.web_stiffener_extra, 4.0);
  EXPECT_EQ(w.web_stiffener_side, STIFFENERS_BOTH_SIDES);
  // The corner cut, the weld throat at the flanges and the spacing; the
  // throat at the web is not taken.
  EXPECT_EQ(w.has_transverse_stiffeners, 1);
  EXPECT_EQ(w.transverse_stiffener.h, 120.0);
  EXPECT_EQ(w.transverse_stiffener_data[0], 30.0);
  EXPECT_EQ(w.transverse_stiffener_data[1], 6.0);
  EXPECT_EQ(w.transverse_stiffener_data[2], 3000.0);
  EXPECT_EQ(w.wheel_on_bottom_flange, 1);
  EXPECT_EQ(w.wheel_load, 79600.0);
  EXPECT_EQ(w.wheel_eccentricity, 7.5);
  EXPECT_EQ(w.wheel_n, 20.0);
  EXPECT_EQ(w.effective_length, 180.0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.bottom_flange_stresses[i], 10.0 * (i + 1));
  EXPECT_EQ(w.lambda_sigma, 0.315);
  EXPECT_EQ(w.lambda_tau, 0.5);
  EXPECT_EQ(w.lambda_sigma_next, 0.397);
  EXPECT_EQ(w.lambda_tau_next, 0.575);
  // The position's six local stresses go to bottom_flange_stresses; the record's own
  // local_stresses start at 0.
  for (double local : w.local_stresses) EXPECT_EQ(local, 0.0);
  EXPECT_EQ(w.mean_stress_effect, 1);
  EXPECT_EQ(w.check_stress_ranges, 0);
  EXPECT_EQ(w.forces_on_unstiffened_section, 1);
  ASSERT_EQ(w.combination_count, 2);
  ASSERT_EQ(w.combinations.size(), 2u);
  const Fatigue_Combination& c = w.combinations[1];
  EXPECT_EQ(c.N, -1000.0);
  EXPECT_EQ(c.V_z, 2000.0);
  EXPECT_EQ(c.M_y, 3.0e6);
  EXPECT_EQ(c.V_y, 4000.0);
  EXPECT_EQ(c.M_z, 5.0e6);
  EXPECT_EQ(c.M_x, 6.0e6);
  EXPECT_EQ(c.sigma[0], 0.0);
  // The points in use, without their references.
  ASSERT_EQ(w.point_count, 2);
  const Fatigue_Work_Point& point = w.points[1];
  EXPECT_EQ(point.kind, NOTCH_CRANE_RUNWAY);
  EXPECT_EQ(point.flags, NOTCH_TOP_FLANGE | NOTCH_WELD | 0x8);
  EXPECT_EQ(point.y, -25.0);
  EXPECT_EQ(point.delta_sigma_x_C, 1.0);
  EXPECT_EQ(point.delta_tau_C, 80.0);
  EXPECT_EQ(point.delta_sigma_z_C, 40.0);
  EXPECT_STREQ(point.table_reference, "");
  EXPECT_EQ(w.points[2].kind, NOTCH_NONE);
  for (int index : w.governing) EXPECT_EQ(index, -1);
  // The vector is declared after p and so destroyed before it; clearing the pointer keeps p from
  // holding a dangling one.
  p.first_list = nullptr;
}

// Only the switches are turned off; the stiffener and rail data behind them stay filled, so empty
// fields in the record show that the switches decide.
TEST(Fatigue_Work, Build_Leaves_Out_What_The_Switches_Leave_Out) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  std::vector<Load_Combination> combinations;
  Set_Everything(p, combinations);
  p.longitudinal_stiffeners = 0;
  p.transverse_stiffeners = 0;
  p.crane_girder = 0;
  // first_count is still 2 here, so a null list must give no combinations whatever the count says.
  p.first_list = nullptr;  // no list: no combination
  auto work = std::make_unique<Fatigue_Work_Record>();
  ASSERT_EQ(Build_Fatigue_Work(&p, work.get()), 0);
  EXPECT_EQ(work->has_crane_rail, 0);
  EXPECT_EQ(work->crane_rail.b_r, 0.0);
  EXPECT_EQ(work->web_stiffener_count, 0);
  EXPECT_EQ(work->web_stiffener.kind, PROFILE_NONE);
  EXPECT_EQ(work->web_stiffener_positions[0], 0.0);
  EXPECT_EQ(work->has_transverse_stiffeners, 0);
  EXPECT_EQ(work->transverse_stiffener.kind, PROFILE_NONE);
  EXPECT_EQ(work->transverse_stiffener_data[0], 0.0);
  EXPECT_EQ(work->combination_count, 0);
  EXPECT_TRUE(work->combinations.empty());
  // A stiffener count beyond the record's room is cut to it.
  p.longitudinal_stiffeners = 1;
  // Cutting the count is not an error: the build still returns 0. It also refills a record that an
  // earlier build has already used.
  p.layouts[LAYOUT_WEB].count = 5000;
  ASSERT_EQ(Build_Fatigue_Work(&p, work.get()), 0);
  EXPECT_EQ(work->web_stiffener_count, FATIGUE_STIFFENER_POSITIONS);
  // A null position or a null record is reported with 1.
  EXPECT_EQ(Build_Fatigue_Work(nullptr, work.get()), 1);
  EXPECT_EQ(Build_Fatigue_Work(&p, nullptr), 1);
}

}  // namespace
