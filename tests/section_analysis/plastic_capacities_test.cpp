#include "section_analysis/plastic_capacities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "section_analysis/section_analysis.h"
#include "section_analysis/section_model.h"

namespace {

using std::numbers::pi;

// The line reaches its strength f only at 150 mm/m after a hardening of
// f/1000, so the moduli come out a little low (a rectangle 0.035 %): 0.2 %.
constexpr double PLASTIC_LINE = 2e-3;

class Plastic_Capacities_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Current_Section_Model.outline_switch = 1;
    Init_Section_Model();
  }
  void TearDown() override {
    Init_Section_Model();
    Current_Section_Model.outline_switch = 0;
  }
};

// A plate from (y_a, z_a) to (y_b, z_b), thickness t (cm).
void Build_Plate(double y_a, double z_a, double y_b, double z_b, double t) {
  Init_Section_Model();
  Add_Model_Node(1, y_a, z_a);
  Add_Model_Node(2, y_b, z_b);
  Add_Uniform_Model_Line(1, 1, 2, t);
  ASSERT_EQ(Compute_Section_Model(), 0);
}

TEST_F(Plastic_Capacities_Test, PlateAboutBothAxesByHand) {
  // Plate (5, 2)-(5, 22), t = 1 cm: W_pl,y = t·h²/4 = 100, W_pl,z = h·t²/4 = 5 cm³.
  Build_Plate(5, 2, 5, 22, 1.0);
  Plastic_Capacity_Set set;
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
  EXPECT_NEAR(set.record[0].w, 100.0, 100.0 * PLASTIC_LINE);
  EXPECT_NEAR(set.record[1].w, 5.0, 5.0 * PLASTIC_LINE);
  EXPECT_LE(set.record[0].w, 100.0);
  // Each sense alike (the plate is symmetric about its planes of bending),
  // and with theta = 0 the principal directions repeat y and z.
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(set.record[k + 4].w, set.record[k].w, set.record[k].w * 1e-4);
  }
  EXPECT_NEAR(set.record[2].w, set.record[0].w, set.record[0].w * 1e-6);
  EXPECT_NEAR(set.record[3].w, set.record[1].w, set.record[1].w * 1e-6);
  // A second call reuses the mask.
  Section_Mask* mask = Current_Section_Model.mask_slot[MASK_SLOT_PLASTIC].mask;
  ASSERT_NE(mask, nullptr);
  Plastic_Capacity_Set again;
  ASSERT_EQ(Calc_Plastic_Capacities(&again), 1);
  EXPECT_EQ(Current_Section_Model.mask_slot[MASK_SLOT_PLASTIC].mask, mask);
  EXPECT_EQ(again.record[0].w, set.record[0].w);
}

TEST_F(Plastic_Capacities_Test, TurnedAndReanalysedPlateGetsANewMask) {
  // The same plate turned by 90° and analysed again: the old mask must not
  // survive the new analysis; W_pl,y = 5, W_pl,z = 100.
  Build_Plate(5, 2, 5, 22, 1.0);
  Plastic_Capacity_Set set;
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
  const double turn[3] = {0.0, 0.0, pi / 2};
  Transform_Section_Model(turn);
  ASSERT_EQ(Compute_Section_Model(), 0);
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
  EXPECT_NEAR(set.record[0].w, 5.0, 5.0 * PLASTIC_LINE);
  EXPECT_NEAR(set.record[1].w, 100.0, 100.0 * PLASTIC_LINE);
}

TEST_F(Plastic_Capacities_Test, WeldedTeesByHand) {
  // Flange b × t_f on top of a web t_w, total depth d (cm), plastic neutral axis where
  // the areas halve (hand calculations):
  // 20 × 2 over 1 × 22: PNA 1.5 below the top, W_y = 20(1.5² + 0.5²)/2 +
  // (20.5² - 0.5²)/2 = 235; W_z = 2·20²/4 + 22·1²/4 = 205.5 - 0.5 = 205.
  // 10 × 1 over 1 × 20: PNA at 5.5 in the web, W_y = 165.25, W_z = 29.75.
  struct Case {
    double b, t_f, t_w, d, w_y, w_z;
  } const cases[] = {{20, 2, 1, 22, 235.0, 205.0}, {10, 1, 1, 20, 165.25, 29.75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w_y);
    Init_Section_Model();
    Add_Model_Node(1, -c.b / 2, c.t_f / 2);
    Add_Model_Node(2, 0.0, c.t_f / 2);
    Add_Model_Node(3, c.b / 2, c.t_f / 2);
    Add_Model_Node(4, 0.0, c.d);  // the web reaches the total depth d
    Add_Uniform_Model_Line(1, 1, 2, c.t_f);
    Add_Uniform_Model_Line(2, 2, 3, c.t_f);
    Add_Uniform_Model_Line(3, 2, 4, c.t_w);
    ASSERT_EQ(Compute_Section_Model(), 0);
    Plastic_Capacity_Set set;
    ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
    EXPECT_NEAR(set.record[0].w, c.w_y, c.w_y * PLASTIC_LINE);
    EXPECT_NEAR(set.record[1].w, c.w_z, c.w_z * PLASTIC_LINE);
  }
}

TEST_F(Plastic_Capacities_Test, WithoutOutlinesOrAnalysisNothingIsComputed) {
  Plastic_Capacity_Set set;
  // No analysis since the reset.
  EXPECT_EQ(Calc_Plastic_Capacities(&set), 0);
  for (const Plastic_Capacity& record : set.record) EXPECT_EQ(record.w, -1.0);
  // No outline switch and no option 4096.
  Build_Plate(5, 2, 5, 22, 1.0);
  Current_Section_Model.outline_switch = 0;
  EXPECT_EQ(Calc_Plastic_Capacities(&set), 0);
  for (const Plastic_Capacity& record : set.record) EXPECT_EQ(record.w, -1.0);
  EXPECT_EQ(Calc_Plastic_Capacities(nullptr), 0);
}

}  // namespace
