#include "section_analysis/section_memo.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <vector>

#include "section_analysis/bit_key.h"

namespace {

// Key words per node and per line (Make_Key).
constexpr std::size_t NODE_WORDS = 4;
constexpr std::size_t LINE_WORDS = 4 + 3 + LINE_END_DATA_COUNT + 8;
constexpr std::size_t HEAD_WORDS = 3 + SECTION_RESULT_COUNT;

// A node of the model and its list position.
struct Node_Position {
  const Model_Node* node;
  int64_t position;
};

struct Memo_Point {
  Memo_Point_Key key;
  Stress_Point_Coefficients record;
};

struct Memo_Entry {
  uint64_t hash = 0;               // Hash_Key of the key, compared first
  std::vector<uint64_t> key;       // the model's content (Make_Key)
  Section_Results results;         // the values of its analysis
  std::vector<Memo_Point> points;  // at most SECTION_MEMO_POINTS
  uint64_t last_use = 0;           // use counter at the last hit or store
  uint64_t serial = 0;             // names the entry for the model's link; never reused
};

struct Section_Memo {
  bool on = true;
  std::vector<Memo_Entry> entries;  // at most SECTION_MEMO_SIZE
  std::size_t key_bytes = 0;        // of all entries' keys
  uint64_t uses = 0;
  uint64_t serials = 0;
  uint64_t linked = 0;        // serial of the entry whose content the model holds; 0: none
  std::vector<uint64_t> key;  // key of the last lookup, kept for Keep_Memo_Section (and its capacity)
  uint64_t hash = 0;
  bool key_ready = false;            // key is the current model's, looked up and not found
  std::vector<Node_Position> nodes;  // room of Make_Key
  Section_Memo_Counts counts;
};
Section_Memo memo;

bool By_Address(const Node_Position& a, const Node_Position& b) {
  return std::less<const Model_Node*>{}(a.node, b.node);
}

// The list position of node, -1 for none; sorted holds every node of the
// model, sorted by address.
int64_t Position_Of(const Model_Node* node, const std::vector<Node_Position>& sorted) {
  if (!node) return -1;
  const auto at = std::lower_bound(sorted.begin(), sorted.end(), Node_Position{node, 0}, By_Address);
  return at != sorted.end() && at->node == node ? at->position : -1;
}

// The key of the current model into key (see section_memo.h for what it
// holds).
void Make_Key(std::vector<uint64_t>& key) {
  std::vector<Node_Position>& sorted = memo.nodes;
  const Section_Model& model = Current_Section_Model;
  sorted.clear();
  for (const Model_Node* node = model.first_node; node; node = node->next)
    sorted.push_back(Node_Position{node, static_cast<int64_t>(sorted.size())});
  std::size_t lines = 0;
  for (const Model_Line* line = model.first_line; line; line = line->next) ++lines;
  key.resize(HEAD_WORDS + NODE_WORDS * sorted.size() + LINE_WORDS * lines);
  uint64_t* w = key.data();
  *w++ = model.options;
  *w++ = Word_Of(model.outline_switch);
  *w++ = Word_Of(model.exact_strip_switch);
  for (double value : model.results.value) *w++ = Bits_Of(value);
  for (const Model_Node* node = model.first_node; node; node = node->next) {
    *w++ = Word_Of(node->id);
    *w++ = Word_Of(node->line_count);
    *w++ = Bits_Of(node->y);
    *w++ = Bits_Of(node->z);
  }
  std::sort(sorted.begin(), sorted.end(), By_Address);
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    *w++ = Word_Of(line->id);
    *w++ = Word_Of(line->kind);
    *w++ = static_cast<uint64_t>(Position_Of(line->start_node, sorted));
    *w++ = static_cast<uint64_t>(Position_Of(line->end_node, sorted));
    *w++ = Bits_Of(line->t_a);
    *w++ = Bits_Of(line->t_b);
    *w++ = Bits_Of(line->t);
    for (double value : line->end_data) *w++ = Bits_Of(value);
    const Line_Geometry& g = line->geometry;
    for (double value : {g.y_a, g.z_a, g.y_b, g.z_b, g.rise, g.h_m, g.h_d, g.tolerance}) *w++ = Bits_Of(value);
  }
}

// A hash of the key's words in four lanes side by side (each word xored in,
// turned and multiplied, so that its high bits reach the low ones), the
// lanes mixed at the end; a key of some hundred words takes a few hundred
// processor cycles.  Equal hashes are compared word for word.
uint64_t Hash_Key(const std::vector<uint64_t>& key) {
  const auto step = [](uint64_t lane, uint64_t word) { return std::rotl(lane ^ word, 29) * 0x9e3779b97f4a7c15ull; };
  const uint64_t* w = key.data();
  const std::size_t n = key.size();
  uint64_t a = n, b = 1, c = 2, d = 3;
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    a = step(a, w[i]);
    b = step(b, w[i + 1]);
    c = step(c, w[i + 2]);
    d = step(d, w[i + 3]);
  }
  if (i < n) a = step(a, w[i++]);
  if (i < n) b = step(b, w[i++]);
  if (i < n) c = step(c, w[i++]);
  const uint64_t lanes[4] = {a, b, c, d};
  return Hash_Bit_Key(lanes, 4);
}

std::size_t Key_Bytes(const std::vector<uint64_t>& key) { return key.size() * sizeof(uint64_t); }

Memo_Entry* Linked_Entry() {
  if (!memo.on || memo.linked == 0) return nullptr;
  for (Memo_Entry& entry : memo.entries)
    if (entry.serial == memo.linked) return &entry;
  return nullptr;
}

// Removes the least recently used entry.
void Drop_Oldest() {
  const auto oldest =
      std::min_element(memo.entries.begin(), memo.entries.end(),
                       [](const Memo_Entry& a, const Memo_Entry& b) { return a.last_use < b.last_use; });
  memo.key_bytes -= Key_Bytes(oldest->key);
  memo.entries.erase(oldest);
}

}  // namespace

void Set_Section_Memo(int on) {
  memo.on = on != 0;
  memo.key_ready = false;
}

int Section_Memo_On() { return memo.on ? 1 : 0; }

void Clear_Section_Memo() {
  memo.entries.clear();
  memo.key_bytes = 0;
  memo.linked = 0;
  memo.key_ready = false;
}

Section_Memo_Counts Get_Section_Memo_Counts() { return memo.counts; }

int Section_Memo_Models() { return static_cast<int>(memo.entries.size()); }

std::size_t Section_Memo_Key_Bytes() { return memo.key_bytes; }

int Find_Memo_Section(Section_Results* results) {
  memo.linked = 0;
  memo.key_ready = false;
  if (!memo.on || !results) return 0;
  Make_Key(memo.key);
  memo.hash = Hash_Key(memo.key);
  for (Memo_Entry& entry : memo.entries) {
    if (entry.hash != memo.hash || entry.key.size() != memo.key.size()) continue;
    if (std::memcmp(entry.key.data(), memo.key.data(), Key_Bytes(memo.key)) != 0) continue;
    entry.last_use = ++memo.uses;
    memo.linked = entry.serial;
    *results = entry.results;
    ++memo.counts.reused;
    return 1;
  }
  memo.key_ready = true;
  ++memo.counts.computed;
  return 0;
}

void Keep_Memo_Section(const Section_Results& results) {
  if (!memo.on || !memo.key_ready) return;
  memo.key_ready = false;
  const std::size_t bytes = Key_Bytes(memo.key);
  if (bytes > SECTION_MEMO_KEY_BYTES) return;
  while (!memo.entries.empty() && (memo.entries.size() >= static_cast<std::size_t>(SECTION_MEMO_SIZE) ||
                                   memo.key_bytes + bytes > SECTION_MEMO_KEY_BYTES))
    Drop_Oldest();
  Memo_Entry& entry = memo.entries.emplace_back();
  entry.hash = memo.hash;
  entry.key = memo.key;
  entry.results = results;
  entry.last_use = ++memo.uses;
  entry.serial = ++memo.serials;
  memo.key_bytes += bytes;
  memo.linked = entry.serial;
}

void Unlink_Memo_Section() {
  memo.linked = 0;
  memo.key_ready = false;
}

const Stress_Point_Coefficients* Find_Memo_Point(const Memo_Point_Key& key) {
  Memo_Entry* entry = Linked_Entry();
  if (!entry) return nullptr;
  for (const Memo_Point& point : entry->points) {
    if (std::memcmp(point.key.word, key.word, sizeof key.word) == 0) {
      ++memo.counts.points_reused;
      return &point.record;
    }
  }
  ++memo.counts.points_computed;
  return nullptr;
}

void Keep_Memo_Point(const Memo_Point_Key& key, const Stress_Point_Coefficients& record) {
  Memo_Entry* entry = Linked_Entry();
  if (!entry || entry->points.size() >= static_cast<std::size_t>(SECTION_MEMO_POINTS)) return;
  entry->points.push_back(Memo_Point{key, record});
}
