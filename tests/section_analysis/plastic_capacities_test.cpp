#include "section_analysis/plastic_capacities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "mask_test_models.h"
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

TEST_F(Plastic_Capacities_Test, TurnedPlateInItsPrincipalDirections) {
  // Plate from (3, 1) at 30°, L = 20, t = 2: the principal angle is π/6;
  // about the plate's own axis L·t²/4 = 20, across it t·L²/4 = 200.
  Build_Plate(3, 1, 3 + 20 * std::cos(pi / 6), 1 + 20 * std::sin(pi / 6), 2.0);
  ASSERT_NEAR(Current_Section_Model.section_values.value[VALUE_THETA], pi / 6, 1e-9);
  Plastic_Capacity_Set set;
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
  EXPECT_NEAR(set.record[2].w, 20.0, 20.0 * PLASTIC_LINE);
  EXPECT_NEAR(set.record[3].w, 200.0, 200.0 * PLASTIC_LINE);
  EXPECT_NEAR(set.record[6].w, set.record[2].w, 20.0 * 1e-4);
  EXPECT_NEAR(set.record[7].w, set.record[3].w, 200.0 * 1e-4);
}

TEST_F(Plastic_Capacities_Test, RolledISectionWithFilletsAgainstTheTables) {
  // IPE 300: h = 30, b = 15, t_w = 0.71, t_f = 1.07, r = 1.5 cm; the
  // profile tables give W_pl,y = 628.4 and W_pl,z = 125.2 cm³ (628.36 and
  // 125.22 exactly, with the fillets).
  mask_test::Build_IPE_300_Model();
  ASSERT_EQ(Compute_Section_Model(), 0);
  Plastic_Capacity_Set set;
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
  EXPECT_NEAR(set.record[0].w, 628.36, 628.36 * PLASTIC_LINE);
  EXPECT_NEAR(set.record[1].w, 125.22, 125.22 * PLASTIC_LINE);

  // The mask is the analysed section: its area, centroid and second moments
  // are the outline values (cm², cm, cm⁴) in m; the fillets' arcs are
  // chords in both.
  Section_Mask* mask = Current_Section_Model.mask_slot[MASK_SLOT_PLASTIC].mask;
  ASSERT_NE(mask, nullptr);
  Mask_Section_Values values;
  ASSERT_EQ(Calc_Mask_Section_Values(mask, 0xfffffff, 2, &values), 1);
  const double* v = Current_Section_Model.section_values.value;
  EXPECT_NEAR(values.area, v[VALUE_A] * 1e-4, v[VALUE_A] * 1e-4 * 1e-8);
  EXPECT_NEAR(values.z_s, v[VALUE_Z_S] * 0.01, 1e-10);
  EXPECT_NEAR(values.zz - values.area * values.z_s * values.z_s, v[VALUE_I_Y] * 1e-8, v[VALUE_I_Y] * 1e-8 * 1e-8);
  EXPECT_NEAR(values.yy - values.area * values.y_s * values.y_s, v[VALUE_I_Z] * 1e-8, v[VALUE_I_Z] * 1e-8 * 1e-8);
  for (int32_t i = 0; i < Get_Mask_Group_Count(mask); ++i) {
    Section_Value_Sums sums{};
    Sum_Group_Section_Values(mask, Get_Mask_Group(mask, i), 1, &sums);
    EXPECT_GT(sums.area, 0.0) << i;
  }
}

// Records 2, 3, 6 and 7 of the principal directions: a direction with the
// very bits of y or z (theta = 0 for a section symmetric about an axis)
// takes that direction's records; they must be what the direction's own
// search gives, to the last bit.  A section with another principal angle
// searches it: an angle, whose principal records are its own search too.
TEST_F(Plastic_Capacities_Test, PrincipalDirectionsAreTheirOwnSearchesBitForBit) {
  struct Case {
    const char* source;
    void (*build)();
    bool symmetric;
  } const cases[] = {
      {"IPE 300: theta = 0", [] { mask_test::Build_IPE_300_Model(); }, true},
      {"unequal angle 10 × 15: theta ≠ 0",
       [] {
         Init_Section_Model();
         Add_Model_Node(1, 0, 0);
         Add_Model_Node(2, 10, 0);
         Add_Model_Node(3, 0, 15);
         Add_Uniform_Model_Line(1, 1, 2, 1.0);
         Add_Uniform_Model_Line(2, 1, 3, 0.8);
       },
       false},
  };
  auto same = [](const Plastic_Capacity& a, const Plastic_Capacity& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    c.build();
    ASSERT_EQ(Compute_Section_Model(), 0);
    const double* v = Current_Section_Model.section_values.value;
    EXPECT_EQ(v[VALUE_THETA] == 0.0, c.symmetric);
    Plastic_Capacity_Set set;
    ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
    Section_Mask* mask = Current_Section_Model.mask_slot[MASK_SLOT_PLASTIC].mask;
    ASSERT_NE(mask, nullptr);
    // The stress of the mask's line at its ultimate strain, as the
    // calculation takes it.
    const Stress_Strain_Parameters& p = Get_Mask_Group(mask, 0)->line->parameters;
    const double f = (p.eps_u - p.eps_z) * p.steigung + p.beta_z;
    for (int k : {2, 3}) {
      SCOPED_TRACE(k);
      Plastic_Capacity first, second;
      Calc_Plastic_Direction(mask, &first, &second, f, v[VALUE_Y_S], v[VALUE_Z_S], set.record[k].alpha);
      EXPECT_GT(first.w, 0.0);
      EXPECT_TRUE(same(set.record[k], first));
      EXPECT_TRUE(same(set.record[k + 4], second));
      EXPECT_EQ(same(set.record[k], set.record[k - 2]), c.symmetric);
    }
  }
}

TEST_F(Plastic_Capacities_Test, TubeOfFourQuarterArcs) {
  // Centre-line radius 8, t = 0.5 cm: W_pl = (16.5³ - 15.5³)/6 = 128.042
  // cm³ exactly; the arc faces as chords make the mask a little smaller.
  Init_Section_Model();
  const double radius = 8.0;
  Add_Model_Node(1, radius, 0);
  Add_Model_Node(2, 0, radius);
  Add_Model_Node(3, -radius, 0);
  Add_Model_Node(4, 0, -radius);
  const double rise = -radius * (1.0 - std::cos(pi / 4));  // bulging away from the centre
  const double arc[9] = {0.5, 0.5, rise, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 4; ++i) Add_Model_Line(i, LINE_KIND_PLATE, i, i % 4 + 1, arc);
  ASSERT_EQ(Compute_Section_Model(), 0);
  ASSERT_NEAR(Current_Section_Model.section_values.value[VALUE_A], 2 * pi * radius * 0.5, 0.05);
  Plastic_Capacity_Set set;
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
  const double exact = (std::pow(16.5, 3) - std::pow(15.5, 3)) / 6.0;
  for (int k : {0, 1}) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(set.record[k].w, exact, exact * 4e-3);
    EXPECT_LT(set.record[k].w, exact);
  }
}

TEST_F(Plastic_Capacities_Test, WarpingFieldsOfTheAreasAreOrthogonalToOneYAndZ) {
  // A channel (flanges 10, web 20, t = 1 cm): its areas get the fitted
  // warping planes as pre-strains, normalised over the section so that
  // Σ∫eps_p·{1, y, z} dA = 0; a straight plate has no warping and no field.
  Init_Section_Model();
  Add_Model_Node(1, 10, 0);
  Add_Model_Node(2, 0, 0);
  Add_Model_Node(3, 0, 20);
  Add_Model_Node(4, 10, 20);
  for (int i = 1; i <= 3; ++i) Add_Uniform_Model_Line(i, i, i + 1, 1.0);
  ASSERT_EQ(Compute_Section_Model(), 0);
  Plastic_Capacity_Set set;
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
  Section_Mask* mask = Current_Section_Model.mask_slot[MASK_SLOT_PLASTIC].mask;
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->flags & MASK_HAS_PRESTRAIN);
  ASSERT_EQ(Prepare_Section_Mask(mask, 0), 1);  // local coordinates = mask coordinates again
  double sum[3] = {}, scale = 0.0;
  for (int32_t i = 0; i < Get_Mask_Group_Count(mask); ++i) {
    const Mask_Group* group = Get_Mask_Group(mask, i);
    Section_Value_Sums g{};
    ASSERT_EQ(Sum_Group_Section_Values(mask, group, 2, &g), 1);
    const Prestrain_Plane& p = group->prestrain;
    sum[0] += p.eps0 * g.area + p.ky * g.y + p.kz * g.z;
    sum[1] += p.eps0 * g.y + p.ky * g.yy + p.kz * g.yz;
    sum[2] += p.eps0 * g.z + p.ky * g.yz + p.kz * g.zz;
    scale += std::fabs(p.eps0 * g.area) + std::fabs(p.ky * g.y) + std::fabs(p.kz * g.z);
  }
  ASSERT_GT(scale, 0.0);
  for (double s : sum) EXPECT_NEAR(s, 0.0, scale * 1e-9);

  Build_Plate(5, 2, 5, 22, 1.0);
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
  mask = Current_Section_Model.mask_slot[MASK_SLOT_PLASTIC].mask;
  EXPECT_FALSE(mask->flags & MASK_HAS_PRESTRAIN);
}

TEST(Plastic_Steel_Line, GradeStrengthByThicknessInMillimetres) {
  // Grade id 5: f_y = 240 N/mm² up to 40 mm, 215 above; f_d = f_y/1.1,
  // reached at 150 mm/m after a hardening of f_d/150 per mm/m.  t_max is in
  // cm: 4.0 cm is 40 mm, 4.1 cm is 41 mm.
  struct Case {
    double t_max, f_y;
  } const cases[] = {{0.0, 240.0}, {4.0, 240.0}, {4.1, 215.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t_max);
    const Stress_Strain_Parameters p = Make_Plastic_Steel_Line(c.t_max);
    const double f_d = c.f_y / 1.1;
    EXPECT_NEAR(p.beta_z + p.steigung * (p.eps_u - p.eps_z), 1000.0 * f_d, 1e-9 * f_d);
    EXPECT_NEAR(p.steigung, f_d / 150.0, 1e-12);
    EXPECT_EQ(p.eps_u, 150.0);
  }
}

// The key is the model's content to the last bit: the same model built
// twice has one key; a node moved by 1e-9 mm (1e-10 cm, a few units in the
// last place of 15 cm) has another; a model not analysed has none.
TEST_F(Plastic_Capacities_Test, KeyTellsApartModelsOneNanometreApart) {
  mask_test::Build_IPE_300_Model();
  ASSERT_EQ(Compute_Section_Model(), 0);
  Plastic_Capacity_Set set;
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);  // the steel line is made from here on
  std::string first, again, moved;
  ASSERT_EQ(Make_Plastic_Capacity_Key(&first), 1);
  EXPECT_FALSE(first.empty());

  mask_test::Build_IPE_300_Model();
  ASSERT_EQ(Compute_Section_Model(), 0);
  ASSERT_EQ(Make_Plastic_Capacity_Key(&again), 1);
  EXPECT_EQ(again, first);

  mask_test::Build_IPE_300_Model();
  Model_Node* node = Current_Section_Model.first_node;
  ASSERT_NE(node, nullptr);
  const double y = node->y;
  node->y += 1e-10;
  ASSERT_NE(node->y, y);
  ASSERT_EQ(Compute_Section_Model(), 0);
  ASSERT_EQ(Make_Plastic_Capacity_Key(&moved), 1);
  EXPECT_NE(moved, first);

  // Built but not analysed: no key, however equal the content.
  mask_test::Build_IPE_300_Model();
  std::string none = "stale";
  EXPECT_EQ(Make_Plastic_Capacity_Key(&none), 0);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(Make_Plastic_Capacity_Key(nullptr), 0);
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
