/*
 * Lays out and clears the result buffer held by the current section model, and turns a shared
 * record head into a line or group record only after its kind has been checked.
 */
#include "section_analysis/part_results.h"

#include <algorithm>

#include "section_analysis/plastic_capacities.h"
#include "section_analysis/record_allocation.h"
#include "section_analysis/section_model.h"

namespace {

// Only the first count records are reset and the vector never shrinks: with 10 records held and 6
// asked for, the last 4 keep their old content. Growth can move the records, so pointers taken
// earlier no longer hold.
template <class Record>
void Grow_And_Clear(std::vector<Record>& records, int count) {
  const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  if (records.size() < n) Grow_Or_Abort([&] { records.resize(n); });
  std::fill(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(n), Record{});
}

}  // namespace

Result_Buffer& Reserve_Result_Buffer(int parts, int lines) {
  Result_Buffer& buffer = Current_Section_Model.result_buffer;
  Grow_And_Clear(buffer.parts, parts);
  Grow_And_Clear(buffer.lines, lines);
  Grow_And_Clear(buffer.item_links, parts + lines);
  Grow_And_Clear(buffer.elements, lines);
  buffer.root = Part_Result{};
  buffer.all_lines = Part_Result{};
  // Masks built from the old records would describe another section.
  Release_Mask_Slots();
  return buffer;
}

Line_Result* Line_Result_Of(Result_Record* item) {
  if (!item || (item->kind != RESULT_KIND_LINE && item->kind != RESULT_KIND_NO_AREA_LINE)) return nullptr;
  return static_cast<Line_Result*>(item);
}

Part_Result* Part_Result_Of(Result_Record* item) {
  if (!item || item->kind != RESULT_KIND_GROUP) return nullptr;
  return static_cast<Part_Result*>(item);
}
