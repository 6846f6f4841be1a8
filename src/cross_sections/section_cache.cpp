#include "cross_sections/section_cache.h"

Section_Cache_Key Descriptor_Section_Key;

void Invalidate_Section_Cache() { Descriptor_Section_Key.fixed.kind = SECTION_CACHE_KEY_NO_MATCH; }

const Section_Cache_Key* Descriptor_Route_Key() { return &Descriptor_Section_Key; }

void Remember_Descriptor_Route_Key(const Section_Cache_Key& key) { Descriptor_Section_Key.fixed = key.fixed; }
