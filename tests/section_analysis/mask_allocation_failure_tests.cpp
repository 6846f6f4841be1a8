// Running out of memory in the section masks.  The mask module allocates
// through the program's wrappers (malloc, calloc, realloc, strdup); this
// program is linked with those four calls wrapped, so that a chosen number
// of the next allocations fail.  It runs apart from the other tests; the
// sanitizers report anything that a failure leaves behind.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>

#include "section_analysis/mask_integration.h"
#include "section_analysis/plastic_capacities.h"
#include "section_analysis/pointer_array.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_model.h"
#include "section_analysis/section_mask.h"
#include "section_analysis/stress_strain_line.h"

namespace {
int fail_at = -1;     // the number of the allocation that fails; -1: none
int allocations = 0;  // allocations asked for since the counter was cleared

bool Fail_This_One() { return allocations++ == fail_at; }

// Runs make() with allocation k refused (counted from 0).
template <class Make>
auto With_Allocation_Refused(int k, Make&& make) {
  allocations = 0;
  fail_at = k;
  auto result = make();
  fail_at = -1;
  return result;
}
}  // namespace

extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);
char* __real_strdup(const char* text);

void* __wrap_malloc(std::size_t size) { return Fail_This_One() ? nullptr : __real_malloc(size); }
void* __wrap_calloc(std::size_t count, std::size_t size) {
  return Fail_This_One() ? nullptr : __real_calloc(count, size);
}
void* __wrap_realloc(void* block, std::size_t size) { return Fail_This_One() ? nullptr : __real_realloc(block, size); }
char* __wrap_strdup(const char* text) { return Fail_This_One() ? nullptr : __real_strdup(text); }
}

namespace {

// Builds a mask of one rectangle, or returns null on the first failure after
// freeing everything it made, as the program's mask builder does.
Section_Mask* Build_Rectangle_Mask() {
  Section_Mask* mask = Create_Section_Mask(1, 0);
  if (!mask) return nullptr;
  Stress_Strain_Parameters p;
  Make_Steel_Line_Parameters(210000, 235, 150, 0, &p);
  Stress_Strain_Line* line = Create_Mask_Line(1, LINE_STEEL_LIKE, "DWQB", &p);
  if (!Add_Mask_Line(mask, line)) {
    Free_Mask_Line(line);
    Destroy_Section_Mask(mask);
    return nullptr;
  }
  Mask_Group* group = Create_Area_Group(1, line);
  if (!Add_Mask_Group(mask, group)) {
    Free_Mask_Group(group);
    Destroy_Section_Mask(mask);
    return nullptr;
  }
  const double corners[4][2] = {{-0.05, -0.1}, {-0.05, 0.1}, {0.05, 0.1}, {0.05, -0.1}};
  Mask_Node* nodes[4];
  for (int i = 0; i < 4; ++i) {
    nodes[i] = Create_Mask_Node(i + 1, corners[i][0], corners[i][1]);
    if (!Add_Mask_Node(mask, nodes[i])) {
      Free_Mask_Node(nodes[i]);
      Destroy_Section_Mask(mask);
      return nullptr;
    }
  }
  for (int i = 0; i < 4; ++i) {
    Mask_Edge* edge = Create_Mask_Edge(i + 1, nodes[i], nodes[(i + 1) % 4], 0.0);
    if (!Add_Mask_Edge(mask, edge)) {
      Free_Mask_Edge(edge);
      Destroy_Section_Mask(mask);
      return nullptr;
    }
    if (!Add_Area_Edge(group, edge)) {
      Destroy_Section_Mask(mask);
      return nullptr;
    }
  }
  return mask;
}

TEST(Section_Mask_Memory, EveryFailedAllocationOfABuildLeavesNothingBehind) {
  // Count the allocations of one build, then refuse each of them in turn:
  // the build gives up and frees what it made (the leak checker sees the rest).
  allocations = 0;
  Section_Mask* whole = Build_Rectangle_Mask();
  const int needed = allocations;
  ASSERT_NE(whole, nullptr);
  ASSERT_GT(needed, 10);
  Destroy_Section_Mask(whole);
  for (int k = 0; k < needed; ++k) {
    SCOPED_TRACE(k);
    Section_Mask* mask = With_Allocation_Refused(k, Build_Rectangle_Mask);
    EXPECT_EQ(mask, nullptr);
    Destroy_Section_Mask(mask);
  }
}

TEST(Section_Mask_Memory, AddThatCannotGrowLeavesObjectAndNumberingAsTheyWere) {
  Section_Mask* mask = Create_Section_Mask(1, 0);
  ASSERT_NE(mask, nullptr);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Add_Mask_Node(mask, Create_Mask_Node(0, i, 0)), 1);
  ASSERT_EQ(mask->nodes->capacity, 10);
  Mask_Node* node = Create_Mask_Node(0, 5, 5);
  EXPECT_EQ(With_Allocation_Refused(0, [&] { return Add_Mask_Node(mask, node); }), 0);
  EXPECT_EQ(Get_Item_Number(&node->header), 0);
  EXPECT_EQ(mask->largest_number, 10);
  EXPECT_EQ(mask->nodes->count, 10);
  EXPECT_EQ(mask->nodes->capacity, 10);
  Free_Mask_Node(node);  // still the creator's
  // The pointer array itself: a refused growth changes nothing.
  int item = 0;
  EXPECT_EQ(With_Allocation_Refused(0, [&] { return Set_Pointer_Array_Item(mask->nodes, 25, &item); }), nullptr);
  EXPECT_EQ(mask->nodes->count, 10);
  EXPECT_EQ(Get_Pointer_Array_Item(mask->nodes, 25), nullptr);
  Destroy_Section_Mask(mask);
}

TEST(Section_Mask_Memory, PlasticCapacitiesWithoutMemoryForTheMaskStayNotComputed) {
  // A plate analysed with outlines; every allocation of the mask build is
  // refused in turn: the capacities stay "not computed" (W = -1.0), the
  // slot is marked invalid and nothing is left behind.
  Current_Section_Model.outline_switch = 1;
  auto analyse = [] {
    Init_Section_Model();
    Add_Model_Node(1, 5, 2);
    Add_Model_Node(2, 5, 22);
    Add_Uniform_Model_Line(1, 1, 2, 1.0);
    return Compute_Section_Model();
  };
  ASSERT_EQ(analyse(), 0);
  Plastic_Capacity_Set set;
  allocations = 0;
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
  const int needed = allocations;
  ASSERT_GT(set.record[0].w, 0.0);
  int refused_builds = 0;
  for (int k = 0; k < needed; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(analyse(), 0);  // a new analysis: the mask is built again
    if (With_Allocation_Refused(k, [&] { return Calc_Plastic_Capacities(&set); }) == 1) continue;  // not the build's
    ++refused_builds;
    for (const Plastic_Capacity& record : set.record) EXPECT_EQ(record.w, -1.0);
    EXPECT_EQ(Current_Section_Model.mask_slot[MASK_SLOT_PLASTIC].mask, nullptr);
    EXPECT_EQ(Current_Section_Model.mask_slot[MASK_SLOT_PLASTIC].invalid, 1);
    EXPECT_EQ(Calc_Plastic_Capacities(&set), 0);  // until the model is analysed again
  }
  EXPECT_GT(refused_builds, 10);
  Init_Section_Model();
  Current_Section_Model.outline_switch = 0;
}

}  // namespace
