// The plastic capacities of the analysed section model, computed once per
// distinct model.  A batch run verifies the same girder under hundreds or
// thousands of load combinations, and each verification asks for the
// section values of the same gross section with the plastic moduli; the
// limit-state searches of Calc_Plastic_Capacities (section_analysis/
// plastic_capacities.h) dominate that work, while their result depends on
// the model's content alone.
//
// The key is the model's whole content (Make_Plastic_Capacity_Key: every
// node and line with thicknesses, rises, end cuts and fillet radii, the
// options and switches, the steel line of the plastic calculation), never
// an address: two sections at one address, or one section edited in place,
// are told apart by what they are.  Keys compare byte for byte.  Only
// successful calculations with all eight limit states are kept, so a model
// whose capacities could not be computed is computed, and fails, again.
//
// The cache keeps the PLASTIC_CAPACITY_CACHE_SIZE models used last; the
// least recently used one makes room for a new one.  Main thread only, like
// the one section model.
#pragma once

#include <cstdint>

#include "section_analysis/plastic_capacities.h"

inline constexpr int PLASTIC_CAPACITY_CACHE_SIZE = 32;  // models kept

// Calc_Plastic_Capacities of the current model, analysed by the caller: a
// model met before (same content) gets the set computed then, without a
// new calculation and without building the mask.  Same returns and records
// as Calc_Plastic_Capacities.
int Calc_Cached_Plastic_Capacities(Plastic_Capacity_Set* set);

// Empties the cache (a test's fresh start; the results do not go stale by
// themselves, since the key is the content).
void Clear_Plastic_Capacity_Cache();

// How often the cache calculated (computed) and how often it answered from
// a model met before (reused), since program start.
struct Plastic_Capacity_Cache_Counts {
  uint64_t computed = 0;
  uint64_t reused = 0;
};
Plastic_Capacity_Cache_Counts Get_Plastic_Capacity_Cache_Counts();
