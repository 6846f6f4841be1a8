// Running out of memory in the section analysis.  This test program replaces
// the global allocation functions so that a chosen number of the next
// allocations fail; it runs apart from the other tests of the subsystem so
// that they keep the sanitizers' own allocation checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "section_analysis/part_results.h"
#include "section_analysis/part_shear_flows.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_model.h"
#include "section_analysis/section_topology.h"

namespace {
int failing_allocations = 0;  // the next allocations that fail

void* Allocate(std::size_t size) {
  if (failing_allocations > 0) {
    --failing_allocations;
    return nullptr;
  }
  return std::malloc(size ? size : 1);
}
}  // namespace

// The replacements pair malloc with free by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace {

// The text of the out-of-memory box (batch runs write it to standard error).
const char* const OUT_OF_MEMORY = "Die Aktion erfordert eine Speicherkapazit";

// Uses up the free lists, so that the next record must be allocated.
void Use_Up_Free_Records() {
  while (Current_Section_Model.free_nodes) Add_Model_Node(0, 0, 0);
  while (Current_Section_Model.free_lines) Add_Model_Line(0, 0, 0, 0, nullptr);
}

TEST(Section_Model_Memory_DeathTest, NodeThatCannotBeAllocatedEndsTheProgram) {
  Init_Section_Model();
  EXPECT_EXIT(
      {
        Use_Up_Free_Records();
        failing_allocations = 1;
        Add_Model_Node(1, 0, 0);
      },
      ::testing::ExitedWithCode(0), OUT_OF_MEMORY);
}

TEST(Section_Model_Memory_DeathTest, LineThatCannotBeAllocatedEndsTheProgram) {
  Init_Section_Model();
  EXPECT_EXIT(
      {
        Add_Model_Node(1, 0, 0);
        Add_Model_Node(2, 10, 0);
        Use_Up_Free_Records();
        failing_allocations = 1;
        Add_Uniform_Model_Line(1, 1, 2, 1.0);
      },
      ::testing::ExitedWithCode(0), OUT_OF_MEMORY);
}

TEST(Section_Model_Memory_DeathTest, ResultBufferThatCannotGrowEndsTheProgram) {
  // Without room for its records the parts analysis cannot go on: stale
  // records of an earlier section must never pass for this one's.
  Reserve_Result_Buffer(1, 2);
  const int lines = static_cast<int>(Current_Section_Model.result_buffer.lines.size()) + 10;
  EXPECT_EXIT(
      {
        failing_allocations = 1;
        Reserve_Result_Buffer(1, lines);
      },
      ::testing::ExitedWithCode(0), OUT_OF_MEMORY);
}

TEST(Section_Model_Memory_DeathTest, CellBufferThatCannotGrowEndsTheShearFlowPasses) {
  // Without the cell correction the shear flows, the torsion constant and
  // the warping of a closed section would be those of the section cut open:
  // plainly wrong values that must never pass for a result.
  Current_Section_Model.outline_switch = 1;
  Init_Section_Model();
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 20, 0);
  Add_Model_Node(3, 20, 30);
  Add_Model_Node(4, 0, 30);
  for (int i = 1; i <= 4; ++i) Add_Uniform_Model_Line(i, i, i % 4 + 1, 1.0);
  ASSERT_EQ(Compute_Section_Model(), 0);
  Part_Result* box = Part_Result_Of(Current_Section_Model.result_buffer.root.items[0]);
  EXPECT_EXIT(
      {
        Current_Section_Model.cell_buffer = Closed_Cell_Buffer{};  // no room: the first cell must allocate
        failing_allocations = 1;
        Collect_Part_Cells(box);
      },
      ::testing::ExitedWithCode(0), OUT_OF_MEMORY);
  Current_Section_Model.outline_switch = 0;
}

// A ladder of n closed cells 10 x 10 side by side, t 1.
void Build_Ladder(int n) {
  Init_Section_Model();
  for (int i = 0; i <= n; ++i) {
    Add_Model_Node(i, 10.0 * i, 0);
    Add_Model_Node(100 + i, 10.0 * i, 10);
  }
  int id = 1;
  for (int i = 0; i <= n; ++i) {
    Add_Uniform_Model_Line(id++, i, 100 + i, 1.0);
    if (i < n) {
      Add_Uniform_Model_Line(id++, i, i + 1, 1.0);
      Add_Uniform_Model_Line(id++, 100 + i, 101 + i, 1.0);
    }
  }
}

TEST(Section_Model_Memory_DeathTest, ThinLineCellSystemThatCannotGrowEndsTheProgram) {
  // Without its cell system the thin-line analysis would report the torsion
  // constant and the shear flows of the section cut open as a success.
  Current_Section_Model.outline_switch = 0;
  Build_Ladder(7);
  Find_Closed_Cells();  // the spanning tree and the cell lists get their room
  ASSERT_EQ(Current_Section_Model.cell_count, 7);
  EXPECT_EXIT(
      {
        failing_allocations = 1;
        Analyse_Section_Model();
      },
      ::testing::ExitedWithCode(0), OUT_OF_MEMORY);
}

TEST(Section_Model_Memory_DeathTest, ThinLineCellSearchWithoutRoomEndsTheProgram) {
  // A cell search that ran out of memory leaves no usable cell list.
  Current_Section_Model.outline_switch = 0;
  Build_Ladder(static_cast<int>(Current_Section_Model.cell_tree.size()) + 5);
  EXPECT_EXIT(
      {
        failing_allocations = 1;
        Analyse_Section_Model();
      },
      ::testing::ExitedWithCode(0), OUT_OF_MEMORY);
}

TEST(Section_Model_Memory, ResultBufferGrowsAndClearsWhatIsInUse) {
  Result_Buffer& buffer = Reserve_Result_Buffer(2, 3);
  buffer.root.kind = RESULT_KIND_GROUP;
  buffer.lines[2].omega_e = 5.0;
  buffer.elements[2].flags = WALK_FORWARD;
  Reserve_Result_Buffer(1, 3);
  EXPECT_EQ(buffer.root.kind, 0);
  EXPECT_EQ(buffer.lines[2].omega_e, 0.0);
  EXPECT_EQ(buffer.elements[2].flags, 0u);
  EXPECT_GE(buffer.item_links.size(), 5u);  // it never shrinks
}

TEST(Section_Model_Memory, CellBufferThatCannotGrowKeepsTheOldOne) {
  Closed_Cell_Buffer& buffer = Current_Section_Model.cell_buffer;
  buffer.count = 0;
  for (uint32_t k = 0; k < 11; ++k) ASSERT_EQ(Append_Cell_Pair(nullptr, k), 1);
  ASSERT_EQ(buffer.capacity, 11);

  testing::internal::CaptureStdout();
  failing_allocations = 1;
  const int result = Append_Cell_Pair(nullptr, 11);
  failing_allocations = 0;
  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(output, "REALLOC_DWQB_CELLS_BUFFER: ncells = 12, Speicherfehler !!!\n");
  EXPECT_EQ(buffer.count, 11);
  EXPECT_EQ(buffer.capacity, 11);
  EXPECT_EQ(buffer.pairs[10].side_flags, 10u);
  EXPECT_EQ(buffer.system.size(), 11u * 11u + 3u * 11u);
}

TEST(Section_Model_Memory, CellSearchWithoutRoomForItsTreeReportsMinusTwo) {
  Init_Section_Model();
  // More nodes than any earlier search, so that the tree must grow.
  const int nodes = static_cast<int>(Current_Section_Model.cell_tree.size()) + 5;
  for (int i = 0; i < nodes; ++i) Add_Model_Node(i, i, 0);
  for (int i = 1; i < nodes; ++i) Add_Uniform_Model_Line(i, i - 1, i, 1.0);
  failing_allocations = 1;
  EXPECT_EQ(Find_Closed_Cells(), nodes);
  failing_allocations = 0;
  EXPECT_EQ(Current_Section_Model.cell_count, CELLS_NO_MEMORY);
}

}  // namespace
