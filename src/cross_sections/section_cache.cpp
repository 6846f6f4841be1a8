#include "cross_sections/section_cache.h"

Section_Cache_Key Descriptor_Section_Key;

void Invalidate_Section_Cache() { Descriptor_Section_Key.fixed.kind = SECTION_CACHE_KEY_NO_MATCH; }
