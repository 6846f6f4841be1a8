// Small section masks for the tests of the nonlinear section calculation.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "section_analysis/mask_integration.h"
#include "section_analysis/section_model.h"
#include "section_analysis/section_mask.h"
#include "section_analysis/stress_strain_line.h"
#include "section_test_models.h"

namespace mask_test {

struct Mask_Deleter {
  void operator()(Section_Mask* mask) const { Destroy_Section_Mask(mask); }
};
using Mask_Handle = std::unique_ptr<Section_Mask, Mask_Deleter>;

inline Mask_Handle New_Mask() { return Mask_Handle(Create_Section_Mask(1, 0)); }

// A line of the mask from the parameters (type code 2 steel-like, 1
// concrete-like).
inline Stress_Strain_Line* Add_Line(Section_Mask* mask, const Stress_Strain_Parameters& p,
                                    uint32_t type = LINE_STEEL_LIKE) {
  Stress_Strain_Line* line = Create_Mask_Line(0, type, "DWQB", &p);
  EXPECT_EQ(Add_Mask_Line(mask, line), 1);
  return line;
}

inline Stress_Strain_Parameters Steel(double e, double f, double eps_u = 150.0, double slope = 0.0) {
  Stress_Strain_Parameters p;
  Make_Steel_Line_Parameters(e, f, eps_u, slope, &p);
  return p;
}

// The concrete-like law of EN 1992-1-1 3.1.7 (parabola-rectangle) with
// eps_c2 = -2 and eps_cu2 = -3.5 mm/m, f = 20 N/mm².
inline Stress_Strain_Parameters Concrete() {
  Stress_Strain_Parameters p{};
  p.beta_d = 20000.0;
  p.eps_d = -2.0;
  p.eps_u = -3.5;
  p.exponent = 2.0;
  return p;
}

inline Mask_Node* Add_Node(Section_Mask* mask, double y, double z) {
  Mask_Node* node = Create_Mask_Node(0, y, z);
  EXPECT_EQ(Add_Mask_Node(mask, node), 1);
  return node;
}

// Adds the closed polygon (y, z), in the given order, to the edges of an
// area group.
inline void Add_Loop(Section_Mask* mask, Mask_Group* group, const std::vector<std::pair<double, double>>& points) {
  std::vector<Mask_Node*> nodes;
  for (const auto& [y, z] : points) nodes.push_back(Add_Node(mask, y, z));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Mask_Edge* edge = Create_Mask_Edge(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
    EXPECT_EQ(Add_Mask_Edge(mask, edge), 1);
    EXPECT_EQ(Add_Area_Edge(group, edge), 1);
  }
}

// An area group bounded by the closed polygon (y, z) in the given order.
inline Mask_Group* Add_Polygon(Section_Mask* mask, Stress_Strain_Line* line,
                               const std::vector<std::pair<double, double>>& points) {
  Mask_Group* group = Create_Area_Group(0, line);
  EXPECT_EQ(Add_Mask_Group(mask, group), 1);
  Add_Loop(mask, group, points);
  return group;
}

// The rectangle b (along y) × h (along z) centred at (y_c, z_c), traversed
// so that ∮z dy > 0 (positive area).
inline std::vector<std::pair<double, double>> Rectangle(double b, double h, double y_c = 0.0, double z_c = 0.0) {
  return {{y_c - b / 2, z_c - h / 2}, {y_c - b / 2, z_c + h / 2}, {y_c + b / 2, z_c + h / 2}, {y_c + b / 2, z_c - h / 2}};
}

// The points turned about the origin by angle (from y towards z).
inline std::vector<std::pair<double, double>> Turned(std::vector<std::pair<double, double>> points, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (auto& [y, z] : points) {
    const double y0 = y, z0 = z;
    y = c * y0 - s * z0;
    z = s * y0 + c * z0;
  }
  return points;
}

inline Mask_Group* Add_Circle(Section_Mask* mask, Stress_Strain_Line* line, double y, double z, double radius) {
  Mask_Group* group = Create_Circle_Group(0, line, Add_Node(mask, y, z), radius);
  EXPECT_EQ(Add_Mask_Group(mask, group), 1);
  return group;
}

// The rolled IPE 300 as a section model (cm): h = 30, b = 15, t_w = 0.71,
// t_f = 1.07, root fillets r = 1.5; the flanges' sides that face the web
// carry the fillets.
inline void Build_IPE_300_Model() { section_test::Build_Filleted_I(7.5, (30.0 - 1.07) / 2.0, 1.07, 0.71, 1.5); }

// Restores the process-wide state of the mask module (force weights and
// global option word) when a test ends.
class Mask_State_Guard {
 public:
  Mask_State_Guard() : flags_(Get_Mask_Global_Flags()) { in_use_ = Get_Force_Weights(&weights_) != nullptr; }
  ~Mask_State_Guard() {
    Set_Mask_Global_Flags(flags_);
    Set_Force_Weights(in_use_ ? &weights_ : nullptr);
  }
  Mask_State_Guard(const Mask_State_Guard&) = delete;
  Mask_State_Guard& operator=(const Mask_State_Guard&) = delete;

 private:
  uint32_t flags_;
  Force_Weights weights_{};
  bool in_use_ = false;
};

}  // namespace mask_test
