// Section values of a cross-section: the closed forms of stocky flat bars
// and round bars, the analysis values in mm units with the torsion factor
// of rolled sections, and the failures.  Expected values are closed forms
// of the solid rectangle and circle, the thin-walled theory of an I (I_w =
// I_z,flanges (h - t_f)²/4, I_T = Σ t³ l/3) and the tables of EN 10365.
#include "cross_sections/cross_section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cross_section_fixtures.h"
#include "section_analysis/section_model.h"

namespace {

using cross_section_test::Expect_Close;
using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;

constexpr double PI = std::numbers::pi;

// Switches the plastic mode for one test and back.
class Plastic_Mode_Scope {
 public:
  explicit Plastic_Mode_Scope(int mode) : saved_(Get_Plastic_Moduli_Mode()) { Set_Plastic_Moduli_Mode(mode); }
  ~Plastic_Mode_Scope() { Set_Plastic_Moduli_Mode(saved_); }

 private:
  int saved_;
};

int Values(Cross_Section& s) { return Calc_Section_Values(&s, nullptr, nullptr, 0, 0, nullptr); }

// Solid rectangle 30 × 20 (sides 1.5 apart): A = h t, I_y = t h³/12, I_z =
// h t³/12, W_pl = h² t/4 and h t²/4, I_T = β h t³ with β 0.196 at 1.5.
TEST(CrossSectionValues, StockyFlatBarTakesTheRectanglesClosedForm) {
  Plastic_Mode_Scope mode(1);
  Cross_Section s = Section(PROFILE_FLAT_BAR, 30, 20, 0, 0);
  EXPECT_EQ(Values(s), 0);
  Expect_Close(s.A, 600);
  Expect_Close(s.z_s, 15);
  Expect_Close(s.y_s, -10);
  Expect_Close(s.I_y, 45000);
  Expect_Close(s.I_z, 20000);
  Expect_Close(s.I_T, 47040);
  Expect_Close(s.W_pl_y, 4500);
  Expect_Close(s.W_pl_z, 3000);
  EXPECT_EQ(s.I_yz, 0.0);
  EXPECT_EQ(s.alpha, 0.0);
  EXPECT_EQ(s.I_w, 0.0);

  // With groups and holes given (even empty) the analysis takes over: the
  // plastic moduli are then asked of the plastic capacities.
  static Stiffened_Section stiffened;
  Init_Stiffened_Section(&stiffened);
  Set_Plastic_Moduli_Mode(0);
  Cross_Section analysed = Section(PROFILE_FLAT_BAR, 30, 20, 0, 0);
  EXPECT_EQ(Calc_Section_Values(&analysed, stiffened.groups, stiffened.holes, 0, 0, nullptr), 0);
  Expect_Close(analysed.A, 600, 1e-9);
  EXPECT_NE(analysed.I_T, 47040.0);
}

// A slender flat bar 200 × 10: the analysis, I_T = Σ t³ l/3 of the plate.
TEST(CrossSectionValues, SlenderFlatBarTakesTheAnalysis) {
  Cross_Section s = Section(PROFILE_FLAT_BAR, 200, 10, 0, 0);
  EXPECT_EQ(Values(s), 0);
  Expect_Close(s.A, 2000);
  Expect_Close(s.I_y, 10 * 200.0 * 200 * 200 / 12, 1e-9);
  Expect_Close(s.z_s, 100);
  Expect_Close(s.y_s, -5);
  EXPECT_NEAR(s.I_T, 1000 * 200 / 3.0, 1.0);
}

// Round bar d 50: A = π ρ², I = π ρ⁴/4, I_T = π ρ⁴/2, W_pl = 4 ρ³/3.
TEST(CrossSectionValues, RoundBarTakesTheCirclesClosedForm) {
  Plastic_Mode_Scope mode(1);
  Cross_Section s = Section(PROFILE_ROUND_BAR, 50, 0, 0, 0);
  EXPECT_EQ(Values(s), 0);
  Expect_Close(s.A, PI * 625);
  EXPECT_NEAR(s.A, 1963.50, 0.005);
  Expect_Close(s.I_y, PI * 390625 / 4);
  EXPECT_NEAR(s.I_y, 306796, 0.5);
  Expect_Close(s.I_z, s.I_y);
  Expect_Close(s.I_T, PI * 390625 / 2);
  Expect_Close(s.W_pl_y, 4 * 15625 / 3.0);
  Expect_Close(s.W_pl_z, 4 * 15625 / 3.0);
  Expect_Close(s.y_s, -25);
  Expect_Close(s.z_s, 25);
}

// Welded I h 400, t_w 10, flanges 200 × 16, not checked: the analysis
// values, the warping constant of the thin-walled I, the shear centre in
// the centroid, and an I_yz below 0.001 stored as exactly 0.
TEST(CrossSectionValues, WeldedIFromTheAnalysis) {
  Cross_Section s = Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 5);
  EXPECT_EQ(Values(s), 0);
  Expect_Close(s.A, 10080, 1e-9);
  Expect_Close(s.I_y, 277596160, 1e-9);
  Expect_Close(s.y_s, -100, 1e-9);
  Expect_Close(s.z_s, 200, 1e-9);
  const double I_z_flanges = 2 * 16 * 200.0 * 200 * 200 / 12;
  Expect_Close(s.I_w, I_z_flanges * 384 * 384 / 4, 1e-6);  // 7.86432e11 mm⁶
  EXPECT_EQ(s.y_M, 0.0);
  EXPECT_EQ(s.z_M, 0.0);
  EXPECT_EQ(s.I_yz, 0.0);
  EXPECT_EQ(s.alpha, 0.0);
  EXPECT_NEAR(s.I_T, 2 * 4096 * 200 / 3.0 + 1000 * 384 / 3.0, 1.0);  // Σ t³ l/3 on the centre lines
}

// The rolled IPE 300 (r 15 > t_f 10.7) takes 1.3 times the thin-walled I_T
// for its root fillets: EN 10365 gives 20.12 cm⁴.  The welded section of the
// same plates takes none.
TEST(CrossSectionValues, RolledITorsionConstantCountsTheRootFillets) {
  Cross_Section rolled = Rolled(Section(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7), 15, 0);
  Cross_Section welded = Section(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7);
  ASSERT_EQ(Values(rolled), 0);
  ASSERT_EQ(Values(welded), 0);
  const double thin_walled = 2 * 150 * std::pow(10.7, 3) / 3 + (300 - 10.7) * std::pow(7.1, 3) / 3;
  EXPECT_NEAR(welded.I_T / thin_walled, 1.0, 0.01);
  EXPECT_NEAR(rolled.I_T / 1e4, 20.12, 20.12 * 0.1);
  EXPECT_GT(rolled.I_T, 1.2 * welded.I_T);
}

TEST(CrossSectionValues, Failures) {
  {
    SCOPED_TRACE("a descriptor section writes nothing and fails");
    Cross_Section s = Section(PROFILE_I, 400, 10, 200, 16, 200, 16);
    s.source = SECTION_SOURCE_DESCRIPTOR;
    s.A = 123.0;
    EXPECT_EQ(Values(s), 1);
    EXPECT_EQ(s.A, 123.0);
  }
  {
    SCOPED_TRACE("no section: an empty model has no area");
    Cross_Section s = Section(PROFILE_NONE, 400, 10, 200, 16, 200, 16);
    s.A = 123.0;
    EXPECT_EQ(Values(s), 1);
    EXPECT_EQ(s.A, 0.0);
  }
  {
    SCOPED_TRACE("a group count outside 0 to 200 builds nothing");
    static Stiffened_Section stiffened;
    Init_Stiffened_Section(&stiffened);
    Cross_Section s = Section(PROFILE_FLAT_BAR, 200, 10, 0, 0);
    ASSERT_EQ(Values(s), 0);
    auto node_count = [] {
      int n = 0;
      for (const Model_Node* node = Current_Section_Model.first_node; node; node = node->next) ++n;
      return n;
    };
    for (int count : {201, -1}) {
      stiffened.groups[0].count = count;
      Cross_Section i = Section(PROFILE_I, 400, 10, 200, 16, 200, 16);
      EXPECT_EQ(Calc_Section_Values(&i, stiffened.groups, nullptr, 0, 0, nullptr), 1);
      EXPECT_EQ(node_count(), 2);  // still the flat bar
    }
  }
  {
    SCOPED_TRACE("a web point at t_fo/2 finds no line: 1, although every value was stored");
    Cross_Section s = Section(PROFILE_I, 400, 10, 200, 16, 200, 16);
    Stress_Point point{0, STRESS_POINT_WEB, 0, 0.0, 8.0};
    EXPECT_EQ(Calc_Section_Values(&s, nullptr, nullptr, 0, 1, &point), 1);
    EXPECT_EQ(point.line, 0);
    Expect_Close(s.A, 10080, 1e-9);
    point.z = 16.0;
    EXPECT_EQ(Calc_Section_Values(&s, nullptr, nullptr, 0, 1, &point), 0);
    EXPECT_EQ(point.line, 5);
  }
  {
    // Rigid-plastic closed forms of the plates: W_pl,y = b t_f (h - t_f) +
    // t_w (h - 2 t_f)^2 / 4 = 1 567 360 mm3, W_pl,z = t_f b^2 / 2 +
    // (h - 2 t_f) t_w^2 / 4 = 329 200 mm3; the limit-state search ends at the
    // ultimate strain with a small elastic core, just below them (0.1 %).
    SCOPED_TRACE("the plastic mode takes W_pl from the plastic capacities, in mm3");
    Plastic_Mode_Scope mode(1);
    Cross_Section s = Section(PROFILE_I, 400, 10, 200, 16, 200, 16);
    EXPECT_EQ(Values(s), 0);
    EXPECT_NEAR(s.W_pl_y, 1567360.0, 1567.36);
    EXPECT_LE(s.W_pl_y, 1567360.0);
    EXPECT_NEAR(s.W_pl_z, 329200.0, 329.2);
    EXPECT_LE(s.W_pl_z, 329200.0);
    Expect_Close(s.A, 10080, 1e-9);
  }
}

}  // namespace
