// Small section models for the tests of the section analysis, in cm, and
// helpers to look at them.  Every builder starts with Init_Section_Model.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "section_analysis/section_model.h"

namespace section_test {

// |actual - expected| within relative times |expected|, or times 1 for
// values near 0.
inline void Expect_Close(double actual, double expected, double relative) {
  EXPECT_NEAR(actual, expected, relative * std::fmax(1.0, std::fabs(expected)));
}

// A test with the outline switch and the exact-strip switch set as given,
// and a fresh model before and after it.  The switches are run-wide (the
// first initialisation of a cross-section turns both on, once per run, and
// nothing resets them): the test gives back the values it found, so that
// the tests after it see the switches as they would without it, whatever
// order they run in.
class Section_Switches_Test : public ::testing::Test {
 protected:
  Section_Switches_Test(int32_t outline, int32_t exact_strip) : outline_(outline), exact_strip_(exact_strip) {}
  void SetUp() override {
    found_outline_ = Current_Section_Model.outline_switch;
    found_exact_strip_ = Current_Section_Model.exact_strip_switch;
    Current_Section_Model.outline_switch = outline_;
    Current_Section_Model.exact_strip_switch = exact_strip_;
    Init_Section_Model();
  }
  void TearDown() override {
    Init_Section_Model();
    Current_Section_Model.outline_switch = found_outline_;
    Current_Section_Model.exact_strip_switch = found_exact_strip_;
  }

 private:
  int32_t outline_, exact_strip_;
  int32_t found_outline_ = 0, found_exact_strip_ = 0;
};

// The tests of the parts analysis: the outline switch and the exact-strip
// switch on, as the first initialisation of a cross-section leaves them.
class Parts_Analysis_Test : public Section_Switches_Test {
 protected:
  Parts_Analysis_Test() : Section_Switches_Test(1, 1) {}
};

// The tests of the thin-line analysis: neither switch on (exact strips
// off).
class Thin_Line_Analysis_Test : public Section_Switches_Test {
 protected:
  Thin_Line_Analysis_Test() : Section_Switches_Test(0, 0) {}
};

struct Node_Spec {
  int id;
  double y, z;
};
struct Line_Spec {
  int id, start, end;
  double t;
};

// A model of plates of uniform thickness.
inline void Build_Model(const std::vector<Node_Spec>& nodes, const std::vector<Line_Spec>& lines) {
  Init_Section_Model();
  for (const Node_Spec& node : nodes) Add_Model_Node(node.id, node.y, node.z);
  for (const Line_Spec& line : lines) Add_Uniform_Model_Line(line.id, line.start, line.end, line.t);
}

// Doubly symmetric welded I-section: flanges 30 wide at z = -30 and z = 30
// (t 2), web from flange to flange (t 1); lines 1, 2 top flange, 3, 4
// bottom flange, 5 the web.  One part, no cell.
inline void Build_I_Section() {
  Build_Model({{1, -15, -30}, {2, 0, -30}, {3, 15, -30}, {4, -15, 30}, {5, 0, 30}, {6, 15, 30}},
              {{1, 1, 2, 2.0}, {2, 2, 3, 2.0}, {3, 4, 5, 2.0}, {4, 5, 6, 2.0}, {5, 2, 5, 1.0}});
}

// I-section of thin lines: flanges 20 x 1.5 at z = -20 (lines 1, 2) and
// z = 20 (lines 3, 4), each line from the web node out to a tip; web t 0.8
// (line 5) from node 1 (0, -20) to node 4 (0, 20).
inline void Build_Thin_I_Section() {
  Build_Model({{1, 0, -20}, {2, -10, -20}, {3, 10, -20}, {4, 0, 20}, {5, -10, 20}, {6, 10, 20}},
              {{1, 1, 2, 1.5}, {2, 1, 3, 1.5}, {3, 4, 5, 1.5}, {4, 4, 6, 1.5}, {5, 1, 4, 0.8}});
}

// An I-section of plates with root fillets of radius r at the four web
// corners, given alike by the web and the flange half at each corner (cm):
// flanges of width 2 half_b and thickness t_f at z = -z_f (lines 1, 2) and
// z = z_f (lines 3, 4), web t_w (line 5).  The flanges' sides that face the
// web carry the fillets.
inline void Build_Filleted_I(double half_b, double z_f, double t_f, double t_w, double r) {
  Init_Section_Model();
  Add_Model_Node(1, -half_b, -z_f);
  Add_Model_Node(2, 0.0, -z_f);
  Add_Model_Node(3, half_b, -z_f);
  Add_Model_Node(4, -half_b, z_f);
  Add_Model_Node(5, 0.0, z_f);
  Add_Model_Node(6, half_b, z_f);
  // Parameters: t_a, t_b, rise, two end cuts, radii start-left, start-right,
  // end-left, end-right.
  const double top_1[9] = {t_f, t_f, 0, 0, 0, 0, 0, r, 0};
  const double top_2[9] = {t_f, t_f, 0, 0, 0, r, 0, 0, 0};
  const double bottom_1[9] = {t_f, t_f, 0, 0, 0, 0, 0, 0, r};
  const double bottom_2[9] = {t_f, t_f, 0, 0, 0, 0, r, 0, 0};
  const double web[9] = {t_w, t_w, 0, 0, 0, r, r, r, r};
  Add_Model_Line(1, LINE_KIND_PLATE, 1, 2, top_1);
  Add_Model_Line(2, LINE_KIND_PLATE, 2, 3, top_2);
  Add_Model_Line(3, LINE_KIND_PLATE, 4, 5, bottom_1);
  Add_Model_Line(4, LINE_KIND_PLATE, 5, 6, bottom_2);
  Add_Model_Line(5, LINE_KIND_PLATE, 2, 5, web);
}

// The welded I-section of Build_I_Section with root fillets of radius r
// (cm) at the four web corners.
inline void Build_Filleted_I_Section(double r) { Build_Filleted_I(15.0, 30.0, 2.0, 1.0, r); }

// Closed box, centre lines 20 x 30, running counter-clockwise 1 -> 2 -> 3 -> 4.
inline void Build_Box() {
  Build_Model({{1, 0, 0}, {2, 20, 0}, {3, 20, 30}, {4, 0, 30}},
              {{1, 1, 2, 1.0}, {2, 2, 3, 0.8}, {3, 3, 4, 1.0}, {4, 4, 1, 0.8}});
}

// Two-cell box 40 x 30 with a middle web (line 7, from node 2 to node 5).
inline void Build_Two_Cell_Box() {
  Build_Model({{1, 0, 0}, {2, 20, 0}, {3, 40, 0}, {4, 40, 30}, {5, 20, 30}, {6, 0, 30}},
              {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}, {4, 4, 5, 1.0}, {5, 5, 6, 1.0},
               {6, 6, 1, 1.0}, {7, 2, 5, 1.0}});
}

// A line with all parameters: thicknesses, rise, end cuts and the fillet
// radii start-left, start-right, end-left, end-right.
inline void Add_Line(int id, int start, int end, double t_a, double t_b, double rise = 0.0, double cut_start = 0.0,
                     double cut_end = 0.0, double start_left = 0.0, double start_right = 0.0, double end_left = 0.0,
                     double end_right = 0.0, int kind = LINE_KIND_PLATE) {
  const double parameters[9] = {t_a, t_b, rise, cut_start, cut_end, start_left, start_right, end_left, end_right};
  Add_Model_Line(id, kind, start, end, parameters);
}

// A plate (0, 0)-(10, 0) of t 1 (line 1) with a line of kind 1, which
// carries no area, from its end up to (10, 5) (line 2).
inline void Build_Plate_With_A_Line_Without_Area() {
  Init_Section_Model();
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  Add_Model_Node(3, 10, 5);
  Add_Line(1, 1, 2, 1.0, 1.0);
  Add_Line(2, 2, 3, 1.0, 1.0, 0, 0, 0, 0, 0, 0, 0, LINE_KIND_NO_AREA);
}

// Semicircular plate of radius 10 about the origin, t 1, from node 1
// (-10, 0) to node 2 (10, 0) with its apex at (0, 10).
inline void Build_Semicircle() {
  Init_Section_Model();
  Add_Model_Node(1, -10, 0);
  Add_Model_Node(2, 10, 0);
  Add_Line(1, 1, 2, 1.0, 1.0, 10.0);
}

// T-joint: flange lines 1 (-10, 0) -> (0, 0) and 2 (0, 0) -> (10, 0) of t 2,
// web 3 (0, 0) -> (0, 20) of t 1, with root fillets at both web corners:
// radius r on the left, given by both lines; on the right the flange and
// the web give their own radii.
inline void Build_T_Joint(double r_right_flange, double r_right_web, double r = 1.5) {
  Init_Section_Model();
  Add_Model_Node(1, -10, 0);
  Add_Model_Node(2, 0, 0);
  Add_Model_Node(3, 10, 0);
  Add_Model_Node(4, 0, 20);
  Add_Line(1, 1, 2, 2, 2, 0, 0, 0, 0, 0, r, 0);               // end left
  Add_Line(2, 2, 3, 2, 2, 0, 0, 0, r_right_flange, 0, 0, 0);  // start left
  Add_Line(3, 2, 4, 1, 1, 0, 0, 0, r, r_right_web, 0, 0);     // start left and right
}

// A star of n plates from node 0 to nodes 1..n on a circle of radius 10.
inline void Build_Star(int n) {
  Init_Section_Model();
  Add_Model_Node(0, 0, 0);
  for (int i = 1; i <= n; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / n;
    Add_Model_Node(i, 10.0 * std::cos(angle), 10.0 * std::sin(angle));
    Add_Uniform_Model_Line(i, 0, i, 0.5);
  }
}

// Two plates that do not touch.
inline void Build_Two_Plates() {
  Build_Model({{1, 0, 0}, {2, 10, 0}, {3, 0, 20}, {4, 10, 20}}, {{1, 1, 2, 1.0}, {2, 3, 4, 1.0}});
}

inline Model_Line* Find_Line(int id) {
  for (Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    if (line->id == id) return line;
  }
  return nullptr;
}

inline Model_Node* Find_Node(int id) {
  for (Model_Node* node = Current_Section_Model.first_node; node; node = node->next) {
    if (node->id == id) return node;
  }
  return nullptr;
}

// An axis-parallel rectangle [y_0, y_1] x [z_0, z_1] of a section's
// material, for closed forms of sections made of rectangles.
struct Rectangle {
  double y_0, y_1, z_0, z_1;
};

// ∫∫ y^p z^q dA over the rectangles (disjoint).
inline double Rectangles_Moment(int p, int q, const std::vector<Rectangle>& rectangles) {
  double sum = 0.0;
  for (const Rectangle& r : rectangles) {
    sum += (std::pow(r.y_1, p + 1) - std::pow(r.y_0, p + 1)) / (p + 1) *
           (std::pow(r.z_1, q + 1) - std::pow(r.z_0, q + 1)) / (q + 1);
  }
  return sum;
}

// ∫∫ (y - y_c)^p (z - z_c)^q dA over the rectangles, by the binomial
// expansion of the moments about the origin.
inline double Rectangles_Moment_About(int p, int q, double y_c, double z_c, const std::vector<Rectangle>& rectangles) {
  auto binomial = [](int n, int k) { return std::tgamma(n + 1) / (std::tgamma(k + 1) * std::tgamma(n - k + 1)); };
  double sum = 0.0;
  for (int a = 0; a <= p; ++a) {
    for (int b = 0; b <= q; ++b) {
      sum += binomial(p, a) * binomial(q, b) * std::pow(-y_c, p - a) * std::pow(-z_c, q - b) *
             Rectangles_Moment(a, b, rectangles);
    }
  }
  return sum;
}

// Standard output written while action runs.
inline std::string Standard_Output_Of(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

}  // namespace section_test
