// Test double of the environment's internal-force selection (the four calls
// of shell/tool_links.h), linked in place of the real tool links: the test
// says which force sets the "user" chooses and reads what the program asked
// for.  Sets beyond the most asked for are handed over and counted as left
// out, as the result file of a selection that offers more is read.
#pragma once

#include <array>
#include <vector>

namespace input_sheet_test {

struct Force_Selection_Double {
  // The sets the user chooses, each with all six values in the selection
  // tool's order N, V_y, V_z, M_x, M_y, M_z (kN, kNm); the program gets
  // those of its mask's bits, in bit order.
  std::vector<std::array<float, 6>> sets;
  // What the program asked for.
  int selections = 0;  // calls of Import_Selected_Forces
  int max_sets = 0, mask = 0, a = 0, b = 0;
  int releases = 0;    // calls of Free_Imported_Forces
  bool imported = false;  // between a selection and its release
};

extern Force_Selection_Double Force_Selection;

}  // namespace input_sheet_test
