/*
 * A selection stores its arguments in one shared record and opens it for reading; reads and the
 * left-out count give 0 before that and again after the release.
 */
#include "input_sheets/tool_links_double.h"

#include <algorithm>

#include "shell/tool_links.h"

namespace input_sheet_test {
Force_Selection_Double Force_Selection;
}  // namespace input_sheet_test

using input_sheet_test::Force_Selection;

int Import_Selected_Forces(int max_sets, int mask, int a, int b) {
  ++Force_Selection.selections;
  Force_Selection.max_sets = max_sets;
  Force_Selection.mask = mask;
  Force_Selection.a = a;
  Force_Selection.b = b;
  Force_Selection.imported = true;
  return std::min(static_cast<int>(Force_Selection.sets.size()), max_sets);
}

int Get_Imported_Forces(int index, float* values) {
  if (!Force_Selection.imported || index < 0 || index >= static_cast<int>(Force_Selection.sets.size()))
    return 0;
  // Packed without gaps: mask 5 puts elements 0 and 2 into values[0] and values[1].
  int k = 0;
  for (int bit = 0; bit < IMPORTED_FORCES_MAX_VALUES; ++bit)
    if (Force_Selection.mask & (1 << bit)) values[k++] = Force_Selection.sets[static_cast<std::size_t>(index)][bit];
  return 1;
}

int Imported_Force_Sets_Left_Out() {
  if (!Force_Selection.imported) return 0;
  // With 5 sets and a maximum of 3, the selection returned 3 and this gives 2.
  return std::max(0, static_cast<int>(Force_Selection.sets.size()) - Force_Selection.max_sets);
}

void Free_Imported_Forces() {
  ++Force_Selection.releases;
  // Sets, arguments and counters stay for the test to read.
  Force_Selection.imported = false;
}
