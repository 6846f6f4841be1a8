// A growable table of pointers: the only container of the section masks.
// The array holds pointers only; it never owns, copies or frees what they
// point to.  Its memory goes through the program's allocation wrappers.
#pragma once

#include <cstdint>

struct Pointer_Array {
  void** items;      // the slots; null while the capacity is 0; owned by the array
  int32_t count;     // slots in use: 0 .. count - 1 are readable
  int32_t capacity;  // slots allocated; slots count .. capacity - 1 are null
};

// A new array with room for initial_capacity slots (none for 0 or less),
// count 0, every slot null.  Null when memory is short (nothing allocated).
Pointer_Array* Create_Pointer_Array(int32_t initial_capacity);

// Frees the slot table and the record; the items pointed to are left alone.
// A null array is allowed.
void Destroy_Pointer_Array(Pointer_Array* array);

// Number of slots in use (array not null).
int32_t Get_Pointer_Array_Count(const Pointer_Array* array);

// The pointer in slot index; null for index < 0 or index >= count.
void* Get_Pointer_Array_Item(const Pointer_Array* array, int32_t index);

// Stores item in slot index and returns the pointer that the slot held
// before (null when index was at or beyond count; count becomes index + 1).
// Storing at or beyond the capacity grows the table to the larger of
// index + 1 and capacity + 10 slots, all new slots null.  Returns null and
// changes nothing for a negative index, for an index so large that the new
// table could not be counted in 32 bits or in bytes, and when growing fails.
// Since null is also the result of a store into a fresh slot, a caller that
// appends reads the slot back to see whether the store took place
// (Append_Pointer_Array_Item).
void* Set_Pointer_Array_Item(Pointer_Array* array, int32_t index, void* item);

// Stores item at index count and reads it back: 1 when the item is now the
// last one, 0 when growing failed (nothing changed) or for a null array.
int Append_Pointer_Array_Item(Pointer_Array* array, void* item);
