// Small section models for the tests of the section analysis, in cm, and
// helpers to look at them.  Every builder starts with Init_Section_Model.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "section_analysis/section_model.h"

namespace section_test {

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

// Standard output written while action runs.
inline std::string Standard_Output_Of(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

}  // namespace section_test
