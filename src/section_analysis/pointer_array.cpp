/*
 * Keeps a slot table that grows on demand while the record pointing to it stays at one address, so
 * a growing store can move the table but not the record. Set_Pointer_Array_Item alone grows the
 * table and raises the count; appending is a store at the current count, then a read back.
 * Reserved slots stay unreadable until a store reaches them.
 */
#include "section_analysis/pointer_array.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "shell/environment_services.h"

namespace {
// Appending one by one from capacity 0 reallocates at indices 0, 10 and 20, giving 10, 20 and 30
// slots.
constexpr int32_t GROWTH = 10;  // slots added at least per reallocation
}  // namespace

Pointer_Array* Create_Pointer_Array(int32_t initial_capacity) {
  auto* array = static_cast<Pointer_Array*>(Allocate_Memory(__FILE__, __LINE__, "null", sizeof(Pointer_Array)));
  if (!array) return nullptr;
  *array = Pointer_Array{nullptr, 0, 0};
  if (initial_capacity > 0) {
    if (static_cast<std::size_t>(initial_capacity) > std::numeric_limits<std::size_t>::max() / sizeof(void*)) {
      Free_Memory(__FILE__, __LINE__, "null", array);
      return nullptr;
    }
    array->items = static_cast<void**>(
        Allocate_Memory(__FILE__, __LINE__, "null", sizeof(void*) * static_cast<std::size_t>(initial_capacity)));
    if (!array->items) {
      Free_Memory(__FILE__, __LINE__, "null", array);
      return nullptr;
    }
    // Slots beyond count must be null, because a later store past count makes the skipped ones
    // readable without writing them.
    for (int32_t i = 0; i < initial_capacity; ++i) array->items[i] = nullptr;
    array->capacity = initial_capacity;
  }
  return array;
}

void Destroy_Pointer_Array(Pointer_Array* array) {
  if (!array) return;
  // The table goes first, since its address is read from the record.
  Free_Memory(__FILE__, __LINE__, "null", array->items);
  Free_Memory(__FILE__, __LINE__, "null", array);
}

int32_t Get_Pointer_Array_Count(const Pointer_Array* array) { return array->count; }

void* Get_Pointer_Array_Item(const Pointer_Array* array, int32_t index) {
  if (index < 0 || index >= array->count) return nullptr;
  return array->items[index];
}

void* Set_Pointer_Array_Item(Pointer_Array* array, int32_t index, void* item) {
  if (index < 0) return nullptr;
  if (index >= array->capacity) {
    // The new capacity max(index + 1, capacity + 10), computed so that it
    // cannot overflow: an index at the 32-bit limit is refused.
    const int64_t wanted = std::max<int64_t>(int64_t{index} + 1, int64_t{array->capacity} + GROWTH);
    if (wanted > std::numeric_limits<int32_t>::max() ||
        static_cast<uint64_t>(wanted) > std::numeric_limits<std::size_t>::max() / sizeof(void*)) {
      return nullptr;
    }
    const auto capacity = static_cast<int32_t>(wanted);
    // The result stays in a local until checked, so a failed growth leaves table and capacity
    // unchanged.
    auto* items = static_cast<void**>(Reallocate_Memory(__FILE__, __LINE__, "null", array->items,
                                                        sizeof(void*) * static_cast<std::size_t>(capacity)));
    if (!items) return nullptr;
    for (int32_t i = array->capacity; i < capacity; ++i) items[i] = nullptr;
    array->items = items;
    array->capacity = capacity;
  }
  void* previous = nullptr;
  if (index < array->count) {
    previous = array->items[index];
  } else {
    // With count 2, a store at index 5 gives count 6, and slots 2 to 4 read as null.
    array->count = index + 1;
  }
  array->items[index] = item;
  return previous;
}

int Append_Pointer_Array_Item(Pointer_Array* array, void* item) {
  if (!array) return 0;
  const int32_t index = array->count;
  Set_Pointer_Array_Item(array, index, item);
  // The count test matters when item is null: reading a refused slot also gives null, so
  // comparison alone would report success.
  return index < array->count && Get_Pointer_Array_Item(array, index) == item ? 1 : 0;
}
