/*
 * Pins down how a growable pointer array stores, grows and refuses. A store at or past the count
 * grows the block if needed and moves the count to index + 1, while a store below it swaps the
 * pointer and returns the old one. The tests also read capacity and items directly, because the
 * growth rule doesn't show through the access functions.
 */
#include "section_analysis/pointer_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace {

int items[4];  // objects whose addresses the arrays hold

// Frees the array even when a failed ASSERT returns early from the test.
struct Array_Deleter {
  void operator()(Pointer_Array* array) const { Destroy_Pointer_Array(array); }
};
using Array_Handle = std::unique_ptr<Pointer_Array, Array_Deleter>;

TEST(Pointer_Array, StoreBeyondTheEndOfAnEmptyArrayLeavesTheSkippedSlotsEmpty) {
  // A negative initial capacity counts as zero, so no block exists until the first store.
  for (int32_t initial : {0, -3}) {
    SCOPED_TRACE(initial);
    Array_Handle array(Create_Pointer_Array(initial));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->capacity, 0);
    EXPECT_EQ(array->items, nullptr);
    EXPECT_EQ(Set_Pointer_Array_Item(array.get(), 5, &items[0]), nullptr);
    EXPECT_EQ(Get_Pointer_Array_Count(array.get()), 6);
    // Growth is by ten, 0 + 10, not just to the 5 + 1 = 6 slots needed.
    EXPECT_EQ(array->capacity, 10);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Get_Pointer_Array_Item(array.get(), i), nullptr) << i;
    EXPECT_EQ(Get_Pointer_Array_Item(array.get(), 5), &items[0]);
    // Index 6 is within the capacity of 10 but not below the count of 6, so it reads as null.
    EXPECT_EQ(Get_Pointer_Array_Item(array.get(), 6), nullptr);
    EXPECT_EQ(Get_Pointer_Array_Item(array.get(), -1), nullptr);
    for (int32_t i = 6; i < array->capacity; ++i) EXPECT_EQ(array->items[i], nullptr) << i;
  }
}

TEST(Pointer_Array, GrowsByTenOrToTheIndexFarBeyond) {
  Array_Handle array(Create_Pointer_Array(4));
  ASSERT_EQ(array->capacity, 4);
  Set_Pointer_Array_Item(array.get(), 4, &items[0]);  // just past the end: ten more
  EXPECT_EQ(array->capacity, 14);
  // 14 + 20 = 34 is out of reach of ten more slots (24), so the capacity becomes 35.
  const int32_t far = array->capacity + 20;
  Set_Pointer_Array_Item(array.get(), far, &items[1]);
  EXPECT_EQ(array->capacity, far + 1);
  EXPECT_EQ(Get_Pointer_Array_Count(array.get()), far + 1);
  EXPECT_EQ(Get_Pointer_Array_Item(array.get(), far), &items[1]);
}

TEST(Pointer_Array, StoreBelowTheCountReturnsTheOldPointer) {
  Array_Handle array(Create_Pointer_Array(0));
  // The 1 is no position: both appends return it, though they fill slots 0 and 1.
  ASSERT_EQ(Append_Pointer_Array_Item(array.get(), &items[0]), 1);
  ASSERT_EQ(Append_Pointer_Array_Item(array.get(), &items[1]), 1);
  EXPECT_EQ(Set_Pointer_Array_Item(array.get(), 0, &items[2]), &items[0]);
  EXPECT_EQ(Get_Pointer_Array_Count(array.get()), 2);
  EXPECT_EQ(Get_Pointer_Array_Item(array.get(), 0), &items[2]);
  EXPECT_EQ(Get_Pointer_Array_Item(array.get(), 1), &items[1]);
}

TEST(Pointer_Array, RefusedIndicesChangeNothing) {
  // A negative index, and an index whose new capacity index + 1 would not fit
  // the 32-bit count.
  Array_Handle array(Create_Pointer_Array(0));
  Append_Pointer_Array_Item(array.get(), &items[0]);
  for (int32_t index : {-1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
    SCOPED_TRACE(index);
    // A store into an empty slot returns null too, so only the checks below show the refusal.
    EXPECT_EQ(Set_Pointer_Array_Item(array.get(), index, &items[1]), nullptr);
    EXPECT_EQ(Get_Pointer_Array_Count(array.get()), 1);
    EXPECT_EQ(array->capacity, 10);
    EXPECT_EQ(Get_Pointer_Array_Item(array.get(), 0), &items[0]);
  }
}

}  // namespace
