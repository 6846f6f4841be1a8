#include "section_analysis/line_torsion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "section_analysis/section_analysis.h"
#include "section_test_models.h"

namespace {

using section_test::Find_Line;

// Closed forms evaluated in double precision.
constexpr double EXACT = 1e-9;
// Fillet points that the solver found (about 2e-5 cm) move the strips by
// far less than this.
constexpr double SOLVED = 1e-5;

const double SQRT_HALF = std::sqrt(0.5);

class Line_Torsion_Test : public section_test::Parts_Analysis_Test {
 protected:
  static double Torsion_Constant(int line) {
    double i_t = -1.0;
    Calc_Line_Torsion_Constant(Find_Line(line), &i_t);
    return i_t;
  }
};

// A corner strip of the rule: (L_f + a)/12 w (w² + (w_2 - w_1)²/4),
// w = (w_1 + w_2)/2.
double Corner_Strip(double l_f, double a, double w_1, double w_2) {
  const double w = (w_1 + w_2) / 2.0;
  return (l_f + a) / 12.0 * w * (w * w + (w_2 - w_1) * (w_2 - w_1) / 4.0);
}

TEST_F(Line_Torsion_Test, PlatesWithoutNeighboursAreTheirOwnIntegral) {
  // ∫t³/3 dl of a plate whose thickness runs linearly from t_a to t_b:
  // L (t_a + t_b)(t_a² + t_b²)/12; L t³/3 for a constant thickness.
  struct Row {
    const char* source;
    double t_a, t_b;
  } rows[] = {{"constant", 1.5, 1.5}, {"tapered", 0.5, 2.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Init_Section_Model();
    Add_Model_Node(1, 2, 3);
    Add_Model_Node(2, 10, 9);
    section_test::Add_Line(1, 1, 2, row.t_a, row.t_b);
    ASSERT_EQ(Compute_Section_Model(), 0);
    const double expected = 10.0 * (row.t_a + row.t_b) * (row.t_a * row.t_a + row.t_b * row.t_b) / 12.0;
    EXPECT_NEAR(Torsion_Constant(1), expected, EXACT * expected);
    EXPECT_EQ(Find_Line(1)->result->sums.it_open, Torsion_Constant(1));
  }
  double i_t = -1.0;
  Calc_Line_Torsion_Constant(nullptr, &i_t);
  EXPECT_EQ(i_t, 0.0);
}

TEST_F(Line_Torsion_Test, RootFilletsOfATJointAddTheirCornerStrips) {
  // Flange 2 thick along y through (0, 0), web 1 thick from (0, 0) to
  // (0, 20), root fillets r = 1.5 on both sides of the web.  The left
  // fillet's centre is (-2, 2.5); it touches the flange's face at (-2, 1)
  // and the web's at (-0.5, 2.5), and is split at its midpoint M =
  // (-2 + r/√2, 2.5 - r/√2).  Each half is an arc of pi/4 drawn in 40
  // chords: L_f = 80 r sin(pi/320).
  const double r = 1.5;
  section_test::Build_T_Joint(r, r, r);
  ASSERT_EQ(Compute_Section_Model(), 0);
  const double l_f = 80.0 * r * std::sin(std::numbers::pi / 320.0);
  const double m_y = 0.5 + r - r * SQRT_HALF, m_z = 1.0 + r - r * SQRT_HALF;  // |M| on each side

  // The web's start: both fillet halves, outer ends on the faces at z = 2.5
  // (w_2 = t_w = 1, a = 2.5), inner ends the midpoints 2 m_y apart (against
  // twice their distance from the node).  Nothing at the free end.
  const double w_1_web = std::fmin(2.0 * m_y, 2.0 * std::hypot(m_y, m_z));
  const double web = 20.0 / 3.0 + 2.0 * Corner_Strip(l_f, 2.5, w_1_web, 1.0);
  EXPECT_NEAR(Torsion_Constant(3), web, SOLVED);

  // The left flange half, its end at the web: its right face runs straight
  // on (no corner piece); its left corner piece is the fillet half from M to
  // (-2, 1), w_2 = t_f = 2, a = 2; its inner end M against the right face's
  // corner point (0, -1).  The plate under that piece, (a/6) t (t² + 0),
  // comes off.
  const double w_1_flange = std::fmin(std::hypot(m_y, m_z + 1.0), 2.0 * std::hypot(m_y, m_z));
  const double flange = 10.0 * 8.0 / 3.0 + Corner_Strip(l_f, 2.0, w_1_flange, 2.0) - 2.0 / 6.0 * 2.0 * 4.0;
  EXPECT_NEAR(Torsion_Constant(1), flange, SOLVED);
}

}  // namespace
