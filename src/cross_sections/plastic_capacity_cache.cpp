#include "cross_sections/plastic_capacity_cache.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Cache_Entry {
  std::size_t hash = 0;     // hash of the key, compared first
  std::string key;          // Make_Plastic_Capacity_Key of the model
  Plastic_Capacity_Set set{};
  uint64_t last_use = 0;    // use counter at the last hit or store
};

struct Plastic_Capacity_Cache {
  std::vector<Cache_Entry> entries;  // at most PLASTIC_CAPACITY_CACHE_SIZE
  uint64_t uses = 0;
  Plastic_Capacity_Cache_Counts counts;
  std::string key;                   // working key, kept for its capacity
};
Plastic_Capacity_Cache cache;

std::size_t Hash_Key(const std::string& key) { return std::hash<std::string_view>{}(key); }

Cache_Entry* Find_Entry(const std::string& key, std::size_t hash) {
  for (Cache_Entry& entry : cache.entries)
    if (entry.hash == hash && entry.key == key) return &entry;
  return nullptr;
}

// A new entry, or the least recently used one when the cache is full.
Cache_Entry& Entry_For_Store() {
  if (cache.entries.size() < static_cast<std::size_t>(PLASTIC_CAPACITY_CACHE_SIZE)) return cache.entries.emplace_back();
  Cache_Entry* oldest = &cache.entries.front();
  for (Cache_Entry& entry : cache.entries)
    if (entry.last_use < oldest->last_use) oldest = &entry;
  return *oldest;
}

}  // namespace

int Calc_Cached_Plastic_Capacities(Plastic_Capacity_Set* set) {
  if (!set) return 0;
  std::string& key = cache.key;
  if (Make_Plastic_Capacity_Key(&key)) {
    const std::size_t hash = Hash_Key(key);
    if (Cache_Entry* entry = Find_Entry(key, hash)) {
      entry->last_use = ++cache.uses;
      *set = entry->set;
      ++cache.counts.reused;
      return 1;
    }
  }
  ++cache.counts.computed;
  if (!Calc_Plastic_Capacities(set)) return 0;
  // A set with a limit state left uncomputed is not kept: it is computed
  // again next time rather than trusted.
  for (const Plastic_Capacity& record : set->record)
    if (record.w < 0.0) return 1;
  // The steel line is made by the first calculation that builds a mask; the
  // key exists from then on.
  if (!Make_Plastic_Capacity_Key(&key)) return 1;
  Cache_Entry& entry = Entry_For_Store();
  entry.hash = Hash_Key(key);
  entry.key = key;
  entry.set = *set;
  entry.last_use = ++cache.uses;
  return 1;
}

void Clear_Plastic_Capacity_Cache() {
  cache.entries.clear();
  cache.uses = 0;
}

Plastic_Capacity_Cache_Counts Get_Plastic_Capacity_Cache_Counts() { return cache.counts; }
