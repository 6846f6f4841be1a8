// Keys made of the bits of numbers, for the small tables that keep what was
// computed for an input met before: two inputs share a key only when every
// number in it is the same to the last bit, so what a table gives back is
// what the computation would give.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

inline uint64_t Bits_Of(double value) { return std::bit_cast<uint64_t>(value); }

// An integer as a key word of its own (its 32 bits, not a double's).
inline uint64_t Word_Of(int32_t value) { return static_cast<uint32_t>(value); }

// A hash of count key words.  Round coordinates differ in their high bits
// only: every word, offset by its position, is mixed through (the finaliser
// of splitmix64) before it enters the sum; the words are mixed each on its
// own, so that their mixing runs side by side.
inline uint64_t Hash_Bit_Key(const uint64_t* words, int count) {
  uint64_t hash = 0;
  for (int i = 0; i < count; ++i) {
    uint64_t word = words[i] + 0x9e3779b97f4a7c15ull * static_cast<uint64_t>(i + 1);
    word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9ull;
    word = (word ^ (word >> 27)) * 0x94d049bb133111ebull;
    hash += word ^ (word >> 31);
  }
  return hash;
}

// The values of the keys met last, Size slots of Words key words each.  A
// key may sit in two slots (from two parts of its hash), so that two keys
// met in turn rarely drive each other out; a new key takes the free or the
// less recently filled of its two.  Main thread only, like the analysis.
template <int Words, class Value, std::size_t Size>
class Bit_Key_Table {
 public:
  using Key = uint64_t[Words];

  // The value kept for the key, or null.
  Value* Find(const Key& key) {
    const uint64_t hash = Hash_Bit_Key(key, Words);
    for (Slot* slot : {&slots_[hash % Size], &slots_[(hash >> 32) % Size]}) {
      if (slot->filled != 0 && std::memcmp(slot->key, key, sizeof(Key)) == 0) return &slot->value;
    }
    return nullptr;
  }

  // The slot for a key that Find did not find, its key set; the caller
  // fills the value (a slot reused keeps its old value until then).
  Value& Insert(const Key& key) {
    const uint64_t hash = Hash_Bit_Key(key, Words);
    Slot& first = slots_[hash % Size];
    Slot& second = slots_[(hash >> 32) % Size];
    Slot& slot = second.filled < first.filled ? second : first;
    std::memcpy(slot.key, key, sizeof(Key));
    slot.filled = ++clock_;
    return slot.value;
  }

 private:
  struct Slot {
    uint64_t key[Words] = {};
    uint64_t filled = 0;  // when the slot was filled (the table's count of inserts); 0: never
    Value value{};
  };
  std::array<Slot, Size> slots_{};
  uint64_t clock_ = 0;
};
