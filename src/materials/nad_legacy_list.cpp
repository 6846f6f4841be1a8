/*
 * Collects annexes of the old format in one global list and finds the entry an old position
 * belongs to. Read_Legacy_NAD_Key and Get_Legacy_NAD_Name build the list on first use: the default
 * entry, then the sections of the old file. An annex from a position is appended at the end,
 * compared with the entries before it in order, and dropped again when an equal one is found. All
 * of this works on Legacy_NAD_List, whose current pointer decides the name reported.
 * Read_Legacy_Position_NAD does not build the list, so its caller must have done so for the old
 * file's entries to be found.
 */
#include "materials/nad_legacy_list.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "materials/nad_damage_guard.h"
#include "materials/nad_set.h"
#include "materials/text_lines.h"
#include "platform/data_files.h"
#include "platform/wke_environment.h"
#include "shell/environment_services.h"

Legacy_NAD_List_State Legacy_NAD_List;

namespace {

constexpr const char* OLD_LIST_FILE = "NADs-EC2.DEF";
constexpr const char* OLD_LIST_ENTRY_KEY = "#NAD";
constexpr const char* LOAD_FACTORS_WORD = "Lastfaktoren";
constexpr std::size_t OLD_LIST_LINE_LENGTH = 199;
// An absolute bound for the load factors; the groups bring their own compare functions. 1.35 and
// 1.35005 count as equal, 1.35 and 1.351 do not.
constexpr double COMPARE_TOLERANCE = 0.0001;

bool Read_Doubles(File_Words& file, double* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!Read_Annex_Number(file, &values[i])) return false;
  return true;
}

// Items 2 to 4 of an old entry: the groups at their defaults, then read.
void Read_Legacy_Groups(File_Words& file, Legacy_NAD_Entry& entry) {
  Read_NAD_EC2_Group(file, &entry.ec2);
  Read_NAD_EC3_Group(file, &entry.ec3, NAD_FORMAT_OLD_LIST);
  Read_NAD_EC5_Group(file, &entry.ec5, NAD_EC5_FORMAT_OLD_LIST);
}

// Walks each nested array as one flat run of doubles, which works because its elements lie without
// gaps: 4 x 7 x 2 = 56 factors, then 12 x 3 = 36 psi values.
bool Load_Factors_Equal(const Legacy_Load_Factors& a, const Legacy_Load_Factors& b) {
  const double* x = &a.building[0][0][0];
  const double* y = &b.building[0][0][0];
  for (std::size_t i = 0; i < sizeof a.building / sizeof(double); ++i)
    if (std::fabs(x[i] - y[i]) > COMPARE_TOLERANCE) return false;
  x = &a.psi[0][0];
  y = &b.psi[0][0];
  for (std::size_t i = 0; i < sizeof a.psi / sizeof(double); ++i)
    if (std::fabs(x[i] - y[i]) > COMPARE_TOLERANCE) return false;
  return true;
}

bool Entries_Equal(const Legacy_NAD_Entry& a, const Legacy_NAD_Entry& b) {
  return Compare_NAD_EC2_Groups(&a.ec2, &b.ec2) == 0 && Compare_NAD_EC3_Groups(&a.ec3, &b.ec3) == 0 &&
         Compare_NAD_EC5_Groups(&a.ec5, &b.ec5) == 0 && Load_Factors_Equal(a.load_factors, b.load_factors);
}

// Both entries carry an annex switch in one group: they stem from annexes
// that are told apart by it, and older entries are not looked at.
bool Both_With_Header(const Legacy_NAD_Entry& a, const Legacy_NAD_Entry& b) {
  return (a.ec2.header != 0 && b.ec2.header != 0) || (a.ec3.header != 0 && b.ec3.header != 0) ||
         (a.ec5.header != 0 && b.ec5.header != 0);
}

// The readers' results are not checked, so an entry whose section breaks off stays in the list.
// The search for the next key line goes on from where the readers stopped.
void Read_Old_List(File_Words& file) {
  std::string line;
  while (file.Read_Line(&line, OLD_LIST_LINE_LENGTH)) {
    if (!Begins_With(line, OLD_LIST_ENTRY_KEY)) continue;
    Legacy_NAD_Entry* entry = Add_Legacy_NAD_Entry();
    Read_Annex_Number(file, &entry->code);
    std::string name;
    Read_Quoted_Name(file, name);
    entry->name = name.substr(0, NAD_SET_NAME_LENGTH);
    Read_Legacy_Groups(file, *entry);
    Read_Legacy_Load_Factors(file, &entry->load_factors);
  }
}

}  // namespace

Legacy_Load_Factors::Legacy_Load_Factors() {
  std::memcpy(building, EC0_BUILDING_FACTOR_DEFAULTS, sizeof building);
  for (int i = 0; i < EC0_BUILDING_CATEGORIES; ++i)
    for (int k = 0; k < 3; ++k) psi[i][k] = EC0_BUILDING_PSI_DEFAULTS[i][k];
}

Legacy_NAD_Entry* Add_Legacy_NAD_Entry() {
  // A std::list keeps its elements in place as it grows, so current and pointers handed out
  // earlier stay valid.
  Legacy_NAD_List.entries.emplace_back();
  Legacy_NAD_List.current = &Legacy_NAD_List.entries.back();
  return Legacy_NAD_List.current;
}

// Does not test the built flag itself: a second call would append another default entry and read
// the file again. Without DRAM or the file, the default entry alone makes up the list.
Legacy_NAD_Entry* Build_Legacy_NAD_List() {
  Add_Legacy_NAD_Entry()->origin = LEGACY_ORIGIN_DEFAULT;
  if (const char* dram = WKEGetEnv("DRAM")) {
    const std::string path = std::string(dram) + DIRECTORY_SEPARATOR + OLD_LIST_FILE;
    File_Handle file(Open_Data_File(path));
    if (file) {
      File_Words words(file.get());
      Read_Old_List(words);
    }
  }
  // Each added entry made itself current, so the choice is made afresh once the list is complete.
  Legacy_NAD_List.current = &Legacy_NAD_List.entries.front();
  for (Legacy_NAD_Entry& entry : Legacy_NAD_List.entries)
    if (entry.code == NAD_CODE_GERMANY) {
      Legacy_NAD_List.current = &entry;
      break;
    }
  Legacy_NAD_List.built = true;
  return Legacy_NAD_List.current;
}

namespace {

int Read_Load_Factors_Body(File_Words& file, Legacy_Load_Factors* factors) {
  std::string_view word;
  if (!file.Next(&word)) return EOF;
  if (word != LOAD_FACTORS_WORD) return 1;
  int v = 0;
  if (const int last = Scan_Annex_Version(file, &v); last != 1) return last;
  // Version 0 supplies 2 x 7 = 14 numbers for the first situation and leaves the other three as
  // they were; version 1 supplies 4 x 14 = 56.
  for (int s = 0; s < (v > 0 ? EC0_SITUATIONS : 1); ++s)
    if (!Read_Doubles(file, &factors->building[s][0][0], 2 * EC0_BUILDING_ACTIONS)) return 0;
  for (auto& triple : factors->psi)
    if (!Read_Doubles(file, triple, 3)) return 0;
  return 1;
}

}  // namespace

int Read_Legacy_Load_Factors(File_Words& file, Legacy_Load_Factors* factors) {
  if (!factors) return 0;
  // A damaged word refuses the factors as a whole; the result is then 0,
  // as for a part that could not be read.
  return Read_Refusing_Damaged_Words(file, factors, [&] { return Read_Load_Factors_Body(file, factors); }, 0);
}

int Read_Legacy_Position_NAD(File_Words& file) {
  Legacy_NAD_Entry* added = Add_Legacy_NAD_Entry();
  added->code = LEGACY_CODE_POSITION;
  added->origin = LEGACY_ORIGIN_POSITION;
  added->name = NAD_NAME_LOCAL;
  Read_Legacy_Groups(file, *added);
  Read_Legacy_Load_Factors(file, &added->load_factors);

  for (Legacy_NAD_Entry& older : Legacy_NAD_List.entries) {
    // Reaching the new entry means no older one matched; it stays in the list and remains current.
    if (&older == added) break;
    if (Entries_Equal(older, *added)) {
      // Current still points to the new entry here, so it must move before pop_back destroys that
      // entry, which is the last one.
      Legacy_NAD_List.current = &older;
      Legacy_NAD_List.entries.pop_back();
      break;
    }
    // Tested only after equality, so an equal entry is linked even when both carry a header.
    if (Both_With_Header(older, *added)) break;
  }
  return 1;
}

int Read_Legacy_NAD_Key(std::FILE* position_file) {
  // The old file's entries must be in the list before the position's annex is compared with them.
  if (!Legacy_NAD_List.built) Build_Legacy_NAD_List();
  if (!position_file) return 0;
  File_Words words(position_file);
  if (!Find_Key_Line(OLD_POSITION_NAD_KEY, words)) return 0;
  return Read_Legacy_Position_NAD(words);
}

const char* Get_Legacy_NAD_Name() {
  if (!Legacy_NAD_List.built) Build_Legacy_NAD_List();
  return Legacy_NAD_List.current ? Legacy_NAD_List.current->name.c_str() : LEGACY_NAME_UNKNOWN;
}

// Also clears built, so the next use reads the old file again; pointers to entries and names
// obtained before become invalid.
void Forget_Legacy_NAD_List() { Legacy_NAD_List = Legacy_NAD_List_State{}; }
