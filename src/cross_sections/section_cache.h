// The key of the section that the descriptor route of the cross-sections
// analysed last (Section_Cache_Key, section_analysis/section_model.h).  The
// descriptor route compares a section's key with it to find out whether the
// one section model still holds that section; any other analysis replaces
// the model and so invalidates the key.  The section analysis does not know
// this cache: it counts its analyses (Section_Model_Changes), and the key
// counts as invalid once the count has moved past the one remembered with
// it.
#pragma once

#include <cstdint>

#include "section_analysis/section_model.h"

// The key of the section analysed last through a section descriptor; a kind
// of SECTION_CACHE_KEY_NO_MATCH matches no section.  Read it through
// Current_Descriptor_Section_Key.
extern Section_Cache_Key Descriptor_Section_Key;

// Section_Model_Changes when Descriptor_Section_Key was remembered.
extern uint64_t Descriptor_Section_Changes;

// Sets the key's kind to SECTION_CACHE_KEY_NO_MATCH, so that the next
// comparison finds no match and the model is built again.
void Invalidate_Section_Cache();

// Descriptor_Section_Key as it stands now: invalidated first
// (Invalidate_Section_Cache) when the section model has been analysed since
// the key was remembered.
const Section_Cache_Key& Current_Descriptor_Section_Key();

// Remembers that the section model holds the section of `key` now: copies
// the key into Descriptor_Section_Key and takes the model's change count.
// Call right after the Compute_Section_Model of that section.  Returns 1; 0
// when key is null or the copy's memory could not be had, the cache then
// invalidated.
int Remember_Descriptor_Section(const Section_Cache_Key* key);

// The key of the section that the descriptor route analysed last, as the
// route reads it before deciding whether the one model still holds that
// section.  The one place that tells the route whether the key still stands.
const Section_Cache_Key* Descriptor_Route_Key();

// Remembers the key of the section that the descriptor route has just
// analysed (call right after its analysis), with the model's change count.
void Remember_Descriptor_Route_Key(const Section_Cache_Key& key);
