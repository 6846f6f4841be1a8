/*
 * Fills, writes and reads the EN 1990 factors of an annex set. The values stand in the text
 * without names, so their order is the only link between writer and reader: building pairs, psi
 * triples, version, bridge pairs, bridge triples and last psi_2E. Read_EC0_Body writes straight
 * into the group through one Value_Reader, under a guard that keeps a copy and puts it back after
 * a damaged word. The version in the middle decides how many bridge pairs follow and whether
 * psi_2E is read.
 */
#include "materials/nad_ec0_group.h"

#include <cstring>
#include <string>

#include "materials/nad_damage_guard.h"
#include "materials/nad_ec3_group.h"
#include "platform/number_words.h"
#include "shell/position_file_text.h"

const double EC0_BUILDING_FACTOR_DEFAULTS[EC0_SITUATIONS][EC0_BUILDING_ACTIONS][2] = {
    {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
};

const double EC0_BUILDING_PSI_DEFAULTS[EC0_BUILDING_CATEGORIES][4] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5},
};

namespace {

constexpr const char* OLD_LIST_KEY = " Lastfaktoren";
constexpr const char* NEXT_ENTRY_KEY = "#NAD";
constexpr int V_BRIDGE_15_ACTIONS = 4;  // from this version a bridge situation holds 15 pairs
constexpr int V_PSI_2E = 5;
constexpr int BRIDGE_ACTIONS_OLD = 14;  // versions below 4: "Fußgängerverkehr" takes the "Straßenverkehr" pair
constexpr int OLD_VERSION_DEFAULT = 1;
// Remains in the group only when the file or the part ends where the version is due; a damaged
// word there brings back the version held before the call.
constexpr int VERSION_BEFORE_READING = 2;

const double BRIDGE_PERSISTENT_DEFAULTS[EC0_BRIDGE_ACTIONS][2] = {
    {1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0}, {1.35, 0}, {1.5, 0}, {1.5, 0},
    {1.45, 0},   {1.2, 0},   {1.5, 0},   {1.5, 0},   {1.5, 0}, {0, 0},    {0, 0}};
const double ROAD_DEFAULTS[EC0_ROAD_BRIDGE_GROUPS][3] = {
    {0.75, 0.75, 0}, {0.4, 0.4, 0}, {0.4, 0.4, 0}, {0, 0.75, 0}, {0, 0, 0},       {0, 0.4, 0}, {0, 0, 0},
    {0, 0, 0},       {0.6, 0.2, 0}, {0.8, 0, 0},   {1.0, 0, 0},  {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0}};
const double FOOTBRIDGE_DEFAULTS[EC0_FOOTBRIDGE_GROUPS][3] = {
    {0.4, 0.4, 0}, {0, 0, 0}, {0, 0, 0}, {0.3, 0.2, 0}, {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0}};
const double RAILWAY_HEAD_DEFAULTS[10][3] = {{0.8, -0.1, 0}, {0.8, -0.1, 0}, {0, 1.0, 0},    {1.0, 0, 0},
                                             {1.0, 1.0, 0},  {1.0, 0.8, 0},  {0.8, 0.5, 0},  {1.0, 1.0, 0},
                                             {0.8, -0.2, 0}, {0.8, 0.5, 0}};
const double RAILWAY_TAIL_DEFAULTS[8][3] = {{0.8, 0.6, 0},  {0.8, 0.5, 0},   {0.8, 0.5, 0}, {0.75, 0.5, 0},
                                            {1.0, 0, 0},    {0.6, 0.6, 0.5}, {0.8, 0, 0},   {1.0, 0, 1.0}};

void Set_Triple(double (&target)[3], double a, double b, double c) {
  target[0] = a;
  target[1] = b;
  target[2] = c;
}

// Reads doubles in order; remembers the last result (1 read, 0 a word
// that is no number, EOF the end of the file) and fails every call after
// the first value that does not convert.
class Value_Reader {
 public:
  explicit Value_Reader(File_Words& file) : file_(file) {}
  bool Read(double* value) {
    // After a failure the words are not touched again and last_ keeps the code of that first
    // failure, which the callers return.
    if (last_ != 1) return false;
    last_ = Scan_Annex_Number(file_, value);
    return last_ == 1;
  }
  bool Read(int* value) {
    if (last_ != 1) return false;
    last_ = Scan_Annex_Version(file_, value);  // the group's only integer
    return last_ == 1;
  }
  // With columns below N the rest of each row keeps its values: the building psi rows have four
  // columns, but only three are read before the version.
  template <std::size_t N>
  bool Read_All(double (*rows)[N], int count, int columns = N) {
    for (int i = 0; i < count; ++i)
      for (int k = 0; k < columns; ++k)
        if (!Read(&rows[i][k])) return false;
    return true;
  }
  int last() const { return last_; }

 private:
  File_Words& file_;
  int last_ = 1;
};

// The old version on the rest of a " Lastfaktoren" line (the line just
// read): its first word as a whole number, 1 when the rest holds no number
// at all; -1 for a damaged word or a negative version, refused at the line
// (nad_damage_guard.h).
int Old_Version_Of(File_Words& file, const std::string& line) {
  const std::string rest = line.substr(std::strlen(OLD_LIST_KEY));
  const std::size_t first = rest.find_first_not_of(" \t");
  if (first == std::string::npos) return OLD_VERSION_DEFAULT;
  // The line has already been read to its end, hence the line number less one. Without a blank
  // after the word find_first_of gives npos, and npos - first still reaches past the end, so
  // substr takes the whole remainder: " Lastfaktoren 3" leaves " 3", first is 1 and the word is
  // "3".
  const File_Words::Place place{file.line() - 1, rest.substr(first, rest.find_first_of(" \t", first) - first)};
  int v = 0;
  const Whole_Reading read = Read_Whole_Word(place.word, &v);
  if (read == Whole_Reading::none) return OLD_VERSION_DEFAULT;
  if (read == Whole_Reading::number && v >= 0) return v;
  file.Refuse_At(place, read == Whole_Reading::number ? Word_Fault::not_a_version : Whole_Word_Fault(read));
  return -1;
}

}  // namespace

NAD_EC0_Group::NAD_EC0_Group() {
  std::memcpy(building, EC0_BUILDING_FACTOR_DEFAULTS, sizeof building);
  std::memcpy(building_psi, EC0_BUILDING_PSI_DEFAULTS, sizeof building_psi);
  std::memcpy(bridge[0], BRIDGE_PERSISTENT_DEFAULTS, sizeof bridge[0]);
  // In the other situations actions 0 to 3 get (1.0, 1.0), 4 to 12 get (1.0, 0) and the last two
  // (0, 0).
  for (int s = 1; s < EC0_SITUATIONS; ++s)
    for (int a = 0; a < EC0_BRIDGE_ACTIONS; ++a) {
      bridge[s][a][0] = a < 13 ? 1.0 : 0.0;
      bridge[s][a][1] = a < 4 ? 1.0 : 0.0;
    }
  std::memcpy(road_psi, ROAD_DEFAULTS, sizeof road_psi);
  std::memcpy(footbridge_psi, FOOTBRIDGE_DEFAULTS, sizeof footbridge_psi);
  std::memcpy(railway_psi, RAILWAY_HEAD_DEFAULTS, sizeof RAILWAY_HEAD_DEFAULTS);
  // Rows 0 to 9 are set above, the loops fill 10 to 16 and 17 to 22, and the eight tail rows start
  // at i = 23. The sum 10 + 7 + 6 + 8 must stay EC0_RAILWAY_BRIDGE_GROUPS (31), or the last copy
  // leaves rows unset or runs past the array.
  int i = 10;
  for (int n = 0; n < 7; ++n) Set_Triple(railway_psi[i++], 0.8, 0.8, 0);
  for (int n = 0; n < 6; ++n) Set_Triple(railway_psi[i++], 0.8, 0.7, 0);
  std::memcpy(railway_psi[i], RAILWAY_TAIL_DEFAULTS, sizeof RAILWAY_TAIL_DEFAULTS);
  Set_Triple(track_factors, 0.8, 0.7, 0.6);
}

void Init_NAD_EC0_Group(NAD_EC0_Group* group) {
  if (group) *group = NAD_EC0_Group{};
}

void Write_NAD_EC0_Group(std::FILE* file, const NAD_EC0_Group* group) {
  if (!file || !group) return;
  const NAD_EC0_Group& g = *group;
  for (const auto& situation : g.building)
    for (const auto& pair : situation) std::fprintf(file, " %.2f %.2f\n", pair[0], pair[1]);
  for (const auto& psi : g.building_psi) std::fprintf(file, " %.2f %.2f %.2f\n", psi[0], psi[1], psi[2]);
  // The layout written is the current one whatever version the group was read with, so the number
  // comes from the constant and not from g.version.
  std::fprintf(file, " %d\n", NAD_EC0_VERSION);
  for (const auto& situation : g.bridge)
    for (const auto& pair : situation) std::fprintf(file, " %.2f %.2f\n", pair[0], pair[1]);
  auto write_triples = [file](const double (*rows)[3], int count) {
    for (int i = 0; i < count; ++i) std::fprintf(file, " %.2f %.2f %.2f\n", rows[i][0], rows[i][1], rows[i][2]);
  };
  write_triples(g.road_psi, EC0_ROAD_BRIDGE_GROUPS);
  write_triples(g.footbridge_psi, EC0_FOOTBRIDGE_GROUPS);
  write_triples(g.railway_psi, EC0_RAILWAY_BRIDGE_GROUPS);
  write_triples(&g.track_factors, 1);
  for (const auto& psi : g.building_psi) std::fprintf(file, " %.2f", psi[3]);
}

namespace {

int Read_EC0_Body(File_Words& file, NAD_EC0_Group* group, int format) {
  int v = OLD_VERSION_DEFAULT;
  if (format == NAD_EC0_FORMAT_OLD_LIST) {
    std::string line;
    if (Seek_NAD_Section(file, OLD_LIST_KEY, NEXT_ENTRY_KEY, &line) != SECTION_FOUND) return 0;
    v = Old_Version_Of(file, line);
    if (v < 0) return 0;  // a damaged section line: refused before anything is read
  }
  NAD_EC0_Group& g = *group;
  Value_Reader r(file);
  // Version 0 of the old list carries the persistent/transient pairs only.
  for (int s = 0; s < (v > 0 ? EC0_SITUATIONS : 1); ++s)
    if (!r.Read_All(g.building[s], EC0_BUILDING_ACTIONS)) return r.last();
  if (!r.Read_All(g.building_psi, EC0_BUILDING_CATEGORIES, 3)) return r.last();

  g.version = VERSION_BEFORE_READING;
  if (!r.Read(&g.version)) return r.last();
  // Version 5 reads 4 x 15 = 60 pairs here, version 3 only 4 x 14 = 56; a wrong count would shift
  // the values after it, as nothing marks where the triples begin.
  for (auto& situation : g.bridge) {
    if (g.version >= V_BRIDGE_15_ACTIONS) {
      if (!r.Read_All(situation, EC0_BRIDGE_ACTIONS)) return r.last();
      continue;
    }
    // Fourteen kinds of action: the eighth ("Fußgängerverkehr") was added
    // with version 4 and takes the seventh's pair ("Straßenverkehr").
    if (!r.Read_All(situation, 7)) return r.last();
    // Row 7 can be filled from row 6 only once the first seven pairs are in; the remaining 14 - 7
    // = 7 pairs then go to rows 8 to 14.
    situation[7][0] = situation[6][0];
    situation[7][1] = situation[6][1];
    if (!r.Read_All(situation + 8, BRIDGE_ACTIONS_OLD - 7)) return r.last();
  }
  if (!r.Read_All(g.road_psi, EC0_ROAD_BRIDGE_GROUPS) || !r.Read_All(g.footbridge_psi, EC0_FOOTBRIDGE_GROUPS) ||
      !r.Read_All(g.railway_psi, EC0_RAILWAY_BRIDGE_GROUPS) || !r.Read_All(&g.track_factors, 1))
    return r.last();
  // A list that stops early keeps the categories read so far, and the break passes the reason on
  // through last().
  if (g.version >= V_PSI_2E)
    for (auto& psi : g.building_psi)
      if (!r.Read(&psi[3])) break;
  return r.last();
}

}  // namespace

int Read_NAD_EC0_Group(File_Words& file, NAD_EC0_Group* group, int format) {
  if (!group) return 0;
  // The last argument makes a refused group return 0, as a failed read does here; the guard's
  // default of 1 would read as success. The null check has to come first because the guard copies
  // *group at once.
  return Read_Refusing_Damaged_Words(file, group, [&] { return Read_EC0_Body(file, group, format); }, 0);
}
