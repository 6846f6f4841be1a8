/*
 * Detects a stale key lazily: an analysis elsewhere only moves Section_Model_Changes on, and the
 * next read through Current_Descriptor_Section_Key notices the difference and drops the key.
 */
#include "cross_sections/section_cache.h"

#include "section_analysis/section_analysis.h"

Section_Cache_Key Descriptor_Section_Key;
uint64_t Descriptor_Section_Changes = 0;

void Invalidate_Section_Cache() { Descriptor_Section_Key.fixed.kind = SECTION_CACHE_KEY_NO_MATCH; }

const Section_Cache_Key& Current_Descriptor_Section_Key() {
  if (Descriptor_Section_Changes != Section_Model_Changes) {
    Invalidate_Section_Cache();
    Descriptor_Section_Changes = Section_Model_Changes;
  }
  return Descriptor_Section_Key;
}

int Remember_Descriptor_Section(const Section_Cache_Key* key) {
  Descriptor_Section_Changes = Section_Model_Changes;
  if (key && Copy_Section_Cache_Key(&Descriptor_Section_Key, key) == 1) return 1;
  // The count taken above already equals the model's, so Current_Descriptor_Section_Key would not
  // drop a leftover key; it has to be made unmatchable here.
  Invalidate_Section_Cache();
  return 0;
}

const Section_Cache_Key* Descriptor_Route_Key() { return &Current_Descriptor_Section_Key(); }

void Remember_Descriptor_Route_Key(const Section_Cache_Key& key) {
  Descriptor_Section_Key.fixed = key.fixed;
  Descriptor_Section_Changes = Section_Model_Changes;
}
