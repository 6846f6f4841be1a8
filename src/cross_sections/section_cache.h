// The key of the section that the descriptor route of the cross-sections
// analysed last (Section_Cache_Key, section_analysis/section_model.h).  The
// descriptor route compares a section's key with it to find out whether the
// one section model still holds that section; any other analysis replaces
// the model and so invalidates the key.
#pragma once

#include "section_analysis/section_model.h"

// The key of the section analysed last through a section descriptor; a kind
// of SECTION_CACHE_KEY_NO_MATCH matches no section.
extern Section_Cache_Key Descriptor_Section_Key;

// Sets the key's kind to SECTION_CACHE_KEY_NO_MATCH, so that the next
// comparison finds no match and the model is built again.
void Invalidate_Section_Cache();

// The key of the section that the descriptor route analysed last, as the
// route reads it before deciding whether the one model still holds that
// section.  The one place that tells the route whether the key still stands.
const Section_Cache_Key* Descriptor_Route_Key();

// Remembers the key of the section that the descriptor route has just
// analysed (call right after its analysis).
void Remember_Descriptor_Route_Key(const Section_Cache_Key& key);
