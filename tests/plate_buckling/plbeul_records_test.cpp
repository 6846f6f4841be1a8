// Records of the eigenvalue tool: sizing, addressing and reading back.
#include <gtest/gtest.h>

#include <climits>

#include "plate_buckling/plbeul.h"

namespace {

// The components argument is a bit mask: bit c requests component c, and each requested component
// takes the next free slot while the others get -1. For 1 + 4 + 16, bits 0, 2 and 4 are set, so
// components 0, 2 and 4 get slots 0, 1 and 2.
TEST(Plbeul_Records, Result_Slots_Go_In_Component_Order_To_Requested_Components) {
  struct Row {
    int components;
    int slot[PLBEUL_COMPONENTS];
    // Number of requested components; each owns one block of case_count * mode_count factors.
    int blocks;
  };
  const Row rows[] = {
      {16, {-1, -1, -1, -1, 0}, 1},
      {1 + 4 + 16, {0, -1, 1, -1, 2}, 3},
      {31, {0, 1, 2, 3, 4}, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.components);
    Plbeul_Result result;
    ASSERT_EQ(Init_Plbeul_Result(&result, row.components, 3, 2), 1);
    for (int c = 0; c < PLBEUL_COMPONENTS; ++c) EXPECT_EQ(result.slot[c], row.slot[c]) << c;
    EXPECT_EQ(result.case_count, 3);
    EXPECT_EQ(result.mode_count, 2);
    // A lower bound only, since the capacity may exceed the need. Mask 21 needs 3 * 3 * 2 = 18
    // values.
    EXPECT_GE(result.values_capacity, static_cast<std::size_t>(row.blocks * 3 * 2));
    // Every addressable factor reads back as stored, the others as 0.
    for (int c = 0; c < PLBEUL_COMPONENTS; ++c) {
      if (row.slot[c] < 0) continue;
      // Layout is (slot * case_count + case) * mode_count + mode. With slot 2, case 2 and mode 1
      // this gives (2 * 3 + 2) * 2 + 1 = 17, the last of the 18 values, so the write touches the
      // far end of the block.
      result.values[(row.slot[c] * 3 + 2) * 2 + 1] = 10.0 + c;
      EXPECT_EQ(Get_Plbeul_Critical_Factor(&result, 2, 1, c), 10.0 + c);
    }
    // Each index is put out of range on its own, because a bad one can still land inside the
    // array: mode 2 of case 0 has the same offset as mode 0 of case 1. A check on the final offset
    // alone would return another case's factor.
    EXPECT_EQ(Get_Plbeul_Critical_Factor(&result, 3, 0, 4), 0.0);
    EXPECT_EQ(Get_Plbeul_Critical_Factor(&result, 0, 2, 4), 0.0);
    EXPECT_EQ(Get_Plbeul_Critical_Factor(&result, -1, 0, 4), 0.0);
    EXPECT_EQ(Get_Plbeul_Critical_Factor(&result, 0, -1, 4), 0.0);
    EXPECT_EQ(Get_Plbeul_Critical_Factor(&result, 0, 0, 5), 0.0);
    EXPECT_EQ(Get_Plbeul_Critical_Factor(&result, 0, 0, -1), 0.0);
    Release_Plbeul_Result(&result);
  }
  EXPECT_EQ(Get_Plbeul_Critical_Factor(nullptr, 0, 0, 4), 0.0);
  EXPECT_EQ(Init_Plbeul_Result(nullptr, 16, 1, 1), 0);
}

TEST(Plbeul_Records, Result_Without_Cases_Or_Modes_Is_Sized_Zero_And_Values_Never_Shrink) {
  Plbeul_Result result;
  ASSERT_EQ(Init_Plbeul_Result(&result, 31, 4, 3), 1);
  const std::size_t capacity = result.values_capacity;
  result.values[0] = 7.0;
  result.error_code = 2;
  // No cases, no modes and a negative count all succeed with an empty result. In the second pair
  // case_count must drop to 0 although 4 cases were asked for, so loops over the cases find
  // nothing to read.
  for (const auto& [cases, modes] : {std::pair{0, 3}, std::pair{4, 0}, std::pair{-2, 3}}) {
    SCOPED_TRACE(cases);
    ASSERT_EQ(Init_Plbeul_Result(&result, 31, cases, modes), 1);
    for (int c = 0; c < PLBEUL_COMPONENTS; ++c) EXPECT_EQ(result.slot[c], -1);
    EXPECT_EQ(result.case_count, 0);
    EXPECT_EQ(result.error_code, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Get_Plbeul_Critical_Factor(&result, i, 0, 4), 0.0);
  }
  // One value is needed where 5 * 4 * 3 = 60 were before, so the existing storage is reused.
  ASSERT_EQ(Init_Plbeul_Result(&result, 16, 1, 1), 1);
  EXPECT_EQ(result.values_capacity, capacity);
  EXPECT_EQ(Get_Plbeul_Critical_Factor(&result, 0, 0, 4), 0.0);  // cleared, not the old 7
  Release_Plbeul_Result(&result);
}

TEST(Plbeul_Records, Result_Too_Large_To_Address_Is_Refused_And_Sized_Zero) {
  Plbeul_Result result;
  // 5 * INT_MAX * INT_MAX is about 2.3e19, more than a 64-bit size_t can count, so an unchecked
  // product would wrap to a smaller size. Even on refusal the record must be left empty.
  EXPECT_EQ(Init_Plbeul_Result(&result, 31, INT_MAX, INT_MAX), 0);
  EXPECT_EQ(result.case_count, 0);
  EXPECT_EQ(result.mode_count, 0);
  for (int c = 0; c < PLBEUL_COMPONENTS; ++c) EXPECT_EQ(result.slot[c], -1);
  Release_Plbeul_Result(&result);
}

// The magnitude is compared with <, so the limit itself counts as nonzero for both signs.
TEST(Plbeul_Records, Zero_Test_Is_Strict_At_One_Millionth) {
  EXPECT_EQ(Is_Plbeul_Zero(1e-6), 0);
  EXPECT_EQ(Is_Plbeul_Zero(-1e-6), 0);
  EXPECT_EQ(Is_Plbeul_Zero(9.9e-7), 1);
  EXPECT_EQ(Is_Plbeul_Zero(-9.9e-7), 1);
  EXPECT_EQ(Is_Plbeul_Zero(0.0), 1);
}

TEST(Plbeul_Records, Shrinking_And_Regrowing_Load_Cases_Resets_Them_And_Keeps_Entry_Storage) {
  Plbeul_Load_Case_List list;
  ASSERT_EQ(Resize_Plbeul_Load_Cases(&list, 3), 1);
  EXPECT_EQ(list.capacity, 3);
  // Remembers each case's entry array, to tell reused storage from a fresh allocation later.
  Plbeul_Load_Entry* storage[3];
  for (int i = 0; i < 3; ++i) {
    Plbeul_Load_Case* c = Get_Plbeul_Load_Case(&list, i);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->entries.count, 0);
    c->sigma_x[3] = 50.0 + i;
    c->tau = 20.0;
    c->sigma_y[1] = 5.0;
    ASSERT_EQ(Resize_Plbeul_Load_Entries(c, 2), 1);
    Get_Plbeul_Load_Entry(c, 1)->value = 1000.0;
    storage[i] = c->entries.items;
  }
  // Shrinking lowers the count but leaves the cases behind it allocated; lookup goes by count, so
  // case 1 is out of reach at once.
  ASSERT_EQ(Resize_Plbeul_Load_Cases(&list, 1), 1);
  EXPECT_EQ(Get_Plbeul_Load_Case(&list, 1), nullptr);
  EXPECT_EQ(Get_Plbeul_Load_Case(&list, 0)->sigma_x[3], 50.0);  // kept
  ASSERT_EQ(Resize_Plbeul_Load_Cases(&list, 3), 1);
  EXPECT_EQ(list.capacity, 3);
  // Starts at 1 because case 0 never left use and keeps its values.
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Plbeul_Load_Case* c = Get_Plbeul_Load_Case(&list, i);
    EXPECT_EQ(c->sigma_x[3], 0.0);
    EXPECT_EQ(c->tau, 0.0);
    EXPECT_EQ(c->sigma_y[1], 0.0);
    EXPECT_EQ(c->entries.count, 0);
    EXPECT_EQ(c->entries.capacity, 2);
    EXPECT_EQ(c->entries.items, storage[i]);
  }
  // Growing beyond the capacity reallocates to exactly the new count with
  // zeroed cases; the old cases keep their entries.
  ASSERT_EQ(Resize_Plbeul_Load_Cases(&list, 5), 1);
  EXPECT_EQ(list.capacity, 5);
  EXPECT_EQ(Get_Plbeul_Load_Case(&list, 0)->entries.count, 2);
  EXPECT_EQ(Get_Plbeul_Load_Entry(Get_Plbeul_Load_Case(&list, 0), 1)->value, 1000.0);
  // Case 4 lies beyond the old capacity of 3, so it has never had entry storage.
  EXPECT_EQ(Get_Plbeul_Load_Case(&list, 4)->entries.items, nullptr);
  // A negative count is taken as zero and still succeeds.
  EXPECT_EQ(Resize_Plbeul_Load_Cases(&list, -1), 1);
  EXPECT_EQ(list.count, 0);
  Release_Plbeul_Load_Cases(&list);
  EXPECT_EQ(list.capacity, 0);
}

TEST(Plbeul_Records, Reset_Clears_Values_And_Keeps_Entry_Storage) {
  Plbeul_Load_Case_List list;
  ASSERT_EQ(Resize_Plbeul_Load_Cases(&list, 1), 1);
  // This reference points into the list's array, so it holds only until the list is reallocated.
  Plbeul_Load_Case& c = *Get_Plbeul_Load_Case(&list, 0);
  ASSERT_EQ(Resize_Plbeul_Load_Entries(&c, 2), 1);
  Plbeul_Load_Entry* entry = Get_Plbeul_Load_Entry(&c, 0);
  *entry = {1, 10.0, 20.0, 30.0};
  c.sigma_x[0] = c.tau = 5.0;
  ASSERT_EQ(Reset_Plbeul_Load_Entry(entry), 1);
  EXPECT_EQ(entry->kind, 0);
  EXPECT_EQ(entry->value, 0.0);
  ASSERT_EQ(Reset_Plbeul_Load_Case(&c), 1);
  EXPECT_EQ(c.sigma_x[0], 0.0);
  EXPECT_EQ(c.tau, 0.0);
  EXPECT_EQ(c.entries.count, 0);
  EXPECT_EQ(c.entries.capacity, 2);
  // The storage is still there, but with a count of 0 no entry can be addressed.
  EXPECT_EQ(Get_Plbeul_Load_Entry(&c, 0), nullptr);
  EXPECT_EQ(Reset_Plbeul_Load_Case(nullptr), 0);
  EXPECT_EQ(Reset_Plbeul_Load_Entry(nullptr), 0);
  EXPECT_EQ(Reset_Plbeul_Stiffener(nullptr), 0);
  EXPECT_EQ(Resize_Plbeul_Load_Entries(nullptr, 1), 0);
  Release_Plbeul_Load_Cases(&list);
}

// The reset state is not all zero: stress_factor goes back to 1.0, so clearing the memory alone
// would not do.
TEST(Plbeul_Records, Stiffener_Arrays_Reset_Every_Item_That_Comes_Into_Use) {
  Plbeul_Plate plate;
  // The transverse count comes first, the longitudinal count second.
  ASSERT_EQ(Resize_Plbeul_Stiffeners(&plate, 1, 3), 1);
  EXPECT_EQ(plate.transverse_stiffeners.count, 1);
  EXPECT_EQ(plate.longitudinal_stiffeners.capacity, 3);
  // Get_Plbeul_Stiffener addresses the longitudinal array.
  ASSERT_EQ(Get_Plbeul_Stiffener(&plate, 2), &plate.longitudinal_stiffeners.items[2]);
  EXPECT_EQ(Get_Plbeul_Stiffener(&plate, 3), nullptr);
  EXPECT_EQ(Get_Plbeul_Stiffener(&plate, -1), nullptr);
  EXPECT_EQ(Get_Plbeul_Stiffener(nullptr, 0), nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Get_Plbeul_Stiffener(&plate, i)->stress_factor, 1.0);
    Get_Plbeul_Stiffener(&plate, i)->area = 10.0;
    Get_Plbeul_Stiffener(&plate, i)->stress_factor = 0.5;
  }
  // Shrinking and growing back within the capacity: the items that come
  // back are reset, not the stiffeners of an earlier panel.
  ASSERT_EQ(Resize_Plbeul_Stiffeners(&plate, 0, 1), 1);
  // The -4 is treated as no transverse stiffeners and does not stop the longitudinal array from
  // growing back.
  ASSERT_EQ(Resize_Plbeul_Stiffeners(&plate, -4, 3), 1);
  EXPECT_EQ(plate.transverse_stiffeners.count, 0);
  EXPECT_EQ(plate.longitudinal_stiffeners.capacity, 3);
  // Item 0 stayed in use through both resizes, so it keeps its area; only items 1 and 2 left and
  // came back.
  EXPECT_EQ(Get_Plbeul_Stiffener(&plate, 0)->area, 10.0);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(Get_Plbeul_Stiffener(&plate, i)->area, 0.0);
    EXPECT_EQ(Get_Plbeul_Stiffener(&plate, i)->stress_factor, 1.0);
  }
  Reset_Plbeul_Stiffener(Get_Plbeul_Stiffener(&plate, 0));
  EXPECT_EQ(Get_Plbeul_Stiffener(&plate, 0)->area, 0.0);
  EXPECT_EQ(Get_Plbeul_Stiffener(&plate, 0)->stress_factor, 1.0);
  EXPECT_EQ(Resize_Plbeul_Stiffeners(nullptr, 1, 1), 0);
  Release_Plbeul_Plate(&plate);
  EXPECT_EQ(plate.longitudinal_stiffeners.items, nullptr);
}

}  // namespace
