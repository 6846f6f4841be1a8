/*
 * Manages the two lists of load combinations and the load values of a position: allocates, copies
 * and frees them, moves them to and from the load block of the position file, and tells which
 * force components a verification takes. Reading gathers the whole block in a Load_Data and hands
 * it to the record in Commit, so a refused block changes nothing there. The lists travel inside
 * the text or apart from it, and both ways share Read_Items and Write_Block. A list pointer and
 * its count belong together and must be changed together.
 */
#include "position/load_combinations.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "output/print_settings.h"
#include "position/block_tokens.h"
#include "shell/block_switches.h"
#include "shell/environment_services.h"
#include "shell/position_file_text.h"

// A detailed combination of the print settings names one of the list.
static_assert(MAX_DETAILED_COMBINATION == MAX_LOAD_COMBINATIONS);

namespace {

Load_Combination New_Combination() {
  Load_Combination c;
  std::strcpy(c.designation, " ");
  return c;
}

Load_Combination* Allocate_List(int n) {
  if (n < 1) return nullptr;
  auto* list = static_cast<Load_Combination*>(
      Allocate_Zeroed_Memory(__FILE__, __LINE__, "load combinations", static_cast<std::size_t>(n),
                             sizeof(Load_Combination)));
  if (!list) Abort_Out_Of_Memory();
  // Zeroed memory alone would leave empty designations, so the entries get the start value with
  // its single blank.
  for (int i = 0; i < n; ++i) list[i] = New_Combination();
  return list;
}

// A list holding the combinations given, byte for byte; none for none.
Load_Combination* Allocated_Copy(const std::vector<Load_Combination>& combinations) {
  // Copying bytes into raw memory is valid only for a trivially copyable type; a std::string
  // member in Load_Combination would stop the build here.
  static_assert(std::is_trivially_copyable_v<Load_Combination>);
  if (combinations.empty()) return nullptr;
  const std::size_t size = combinations.size() * sizeof(Load_Combination);
  auto* list = static_cast<Load_Combination*>(Allocate_Memory(__FILE__, __LINE__, "load combinations", size));
  if (!list) Abort_Out_Of_Memory();
  std::memcpy(static_cast<void*>(list), combinations.data(), size);
  return list;
}

// Taking the pointer by reference lets the record's own member be nulled, so a second call finds
// nothing to free.
void Free_List(Load_Combination*& list) {
  if (list) Free_Memory(__FILE__, __LINE__, "load combinations", list);
  list = nullptr;
}

// Leaves forces_at_unstiffened_centroid and buckling.transverse_load alone: Init_Load_Lists resets
// the first itself, and Commit writes both.
void Clear_Load_Data(Position_Record& r) {
  r.load_flange = 0;
  r.F_GZG = r.H_GZG = r.F_GZT = r.H_GZT = 0.0;
  r.e_y = r.n_y = r.a_R = 0.0;
  r.wheel_position = 0;
  r.bottom_flange_reinforced = 0;
  r.x_e = r.s_s = 0.0;
  for (double& s : r.local_stresses) s = 0.0;
}

// The first list has at least one entry, and at least two for fatigue: n of 0 or 1 gives 1, or 2
// for fatigue, while 5 stays 5.
int First_List_Size(const Position_Record& r, int n) {
  int count = n > 0 ? n : 1;
  if (r.fatigue && count < 2) count = 2;
  return count;
}

// A list of the record as the writer takes it: none without its array or
// with a count below 1.
std::span<const Load_Combination> List_Of(const Load_Combination* list, int count) {
  return list && count > 0 ? std::span<const Load_Combination>(list, static_cast<std::size_t>(count))
                           : std::span<const Load_Combination>();
}

bool Write_Combination(std::FILE* file, const Load_Combination& c) {
  // The first 40 characters of the designation, blank-padded to 40.
  char name[LOAD_COMBINATION_NAME_LENGTH + 1];
  // strnlen stops at the limit even when the field holds no terminator, so neither the copy nor
  // the terminator runs past the end of name.
  const std::size_t length = strnlen(c.designation, LOAD_COMBINATION_NAME_LENGTH);
  std::memcpy(name, c.designation, length);
  name[length] = '\0';
  Pad_String_Blanks(name, LOAD_COMBINATION_NAME_LENGTH + 1);
  // The reader takes words separated by whitespace, so a designation such as "LC 1" would arrive
  // as two words if its blank stayed.
  Encode_Blanks_As_Tildes(name);
  return std::fprintf(file, " %s\n", name) >= 0 && Write_Position_Items(file, " %lf %lf %lf", c.N, c.V_z, c.M_y) >= 0 &&
         Write_Position_Items(file, " %lf %lf %lf", c.V_y, c.M_z, c.M_x) >= 0 && std::fprintf(file, "\n") >= 0;
}

// With all_six false the entry has just N, V_z and M_y in the file, and the other three forces
// keep the values c came in with.
bool Read_Combination(File_Words& file, bool all_six, Load_Combination& c) {
  std::string designation;
  if (!Read_Block_Text(file, &designation)) return false;
  // Both calls work in the string's own buffer and cannot change its size(), so the length of the
  // text is taken with strlen afterwards.
  Decode_Tildes_To_Blanks(designation.data());
  Trim_String_Blanks(designation.data());
  // The writer keeps 40 characters: a longer designation would be cut by
  // the next save, so the file is no file this program wrote.
  const std::size_t length = std::strlen(designation.c_str());
  if (length > LOAD_COMBINATION_NAME_LENGTH)
    return file.Refuse(Word_Fault::damaged_text, 0, LOAD_COMBINATION_NAME_LENGTH);
  std::memcpy(c.designation, designation.c_str(), length + 1);
  if (!Read_Block_Number(file, &c.N) || !Read_Block_Number(file, &c.V_z) || !Read_Block_Number(file, &c.M_y)) return false;
  if (all_six && (!Read_Block_Number(file, &c.V_y) || !Read_Block_Number(file, &c.M_z) || !Read_Block_Number(file, &c.M_x)))
    return false;
  return true;
}

// What the block holds, read apart from the record until the block is whole.
struct Load_Data {
  int load_flange = 0;
  double F_GZG = 0.0, H_GZG = 0.0, F_GZT = 0.0, H_GZT = 0.0, e_y = 0.0, n_y = 0.0, a_R = 0.0;
  int wheel_position = 0, bottom_flange_reinforced = 0;
  double x_e = 0.0, s_s = 0.0;
  int forces_at_unstiffened_centroid = 0;
  int transverse_load = 0;
  std::vector<Load_Combination> first, second;
  // The lists given apart from the text, in place of first and second
  // (not copied: 10,000 combinations at each read of the window's save).
  const std::vector<Load_Combination>* given_first = nullptr;
  const std::vector<Load_Combination>* given_second = nullptr;
  // Commit and the fallback for old versions ask through these accessors and need not know which
  // way a list came. The given pointers refer to the caller's lists, which must stay alive until
  // Commit has copied them.
  const std::vector<Load_Combination>& First() const { return given_first ? *given_first : first; }
  const std::vector<Load_Combination>& Second() const { return given_second ? *given_second : second; }
};

// A list's count given apart from the text, taken as a count read would
// be: within 0..10,000.
bool Given_Count_Taken(std::size_t count) { return count <= static_cast<std::size_t>(MAX_LOAD_COMBINATIONS); }

// Every switch is read within its documented values (see block_switches.h).
bool Read_Items(File_Words& file, const Position_Record& r, Load_Data& d, const Load_Lists* lists) {
  int v = 0, n = 0;
  // The items carry no names, so each version branch below must consume exactly what a block of
  // that version holds; one word too few or too many shifts all that follow.
  if (!Read_Block_Version(file, &v, LOAD_BLOCK_VERSION)) return false;
  if (lists) {
    // The lists given apart: the block holds neither them nor their counts.
    // The first list as long as the count read would make it.
    const std::size_t count = lists->first.size();
    // A list given apart is not padded, so it must already have the length First_List_Size would
    // give: an empty list is refused, and so is a fatigue list of one. The bound is tested first
    // so that the cast to int cannot overflow.
    if (!Given_Count_Taken(count) || static_cast<std::size_t>(First_List_Size(r, static_cast<int>(count))) != count)
      return false;
    d.given_first = &lists->first;
  } else {
    if (!Read_Block_Count(file, &n, 0, MAX_LOAD_COMBINATIONS)) return false;
    // The list gets the size Init_Load_Lists gives it, and each of its
    // entries is read (a fatigue list of count 0 or 1 holds two).
    d.first.assign(static_cast<std::size_t>(First_List_Size(r, n)), New_Combination());
    // Up to version 4 an entry has three forces, from version 5 on six.
    for (Load_Combination& c : d.first)
      if (!Read_Combination(file, v > 4, c)) return false;
  }
  if (!Read_Block_Number(file, &d.F_GZG) || !Read_Block_Number(file, &d.H_GZG) || !Read_Block_Number(file, &d.a_R)) return false;
  // Starts from the record's present value because just versions 2 and 3 carry this switch in the
  // load block; for the others Commit writes back what was there.
  d.transverse_load = r.buckling.transverse_load;
  if (v > 0 && !Read_Block_Switch(file, &d.load_flange, LOAD_FLANGE_TOP, LOAD_FLANGE_BOTTOM)) return false;
  if (v > 1) {
    if (!Read_Block_Number(file, &d.s_s)) return false;
    // One place in the text with two meanings: the transverse load switch in versions 2 and 3, e_y
    // from version 4 on.
    if (v < 4 ? !Read_On_Off(file, &d.transverse_load) : !Read_Block_Number(file, &d.e_y)) return false;
  }
  if (v > 2 && !Read_On_Off(file, &d.forces_at_unstiffened_centroid)) return false;
  if (v > 3 && !Read_Block_Number(file, &d.n_y)) return false;
  if (v > 5 && (!Read_Block_Switch(file, &d.wheel_position, 0, WHEEL_POSITION_COUNT - 1) ||
                !Read_On_Off(file, &d.bottom_flange_reinforced) || !Read_Block_Number(file, &d.x_e)))
    return false;
  // With the lists given, the text holds neither the second count nor the spare number after it,
  // so no word may be taken here.
  if (v > 6 && lists) {
    if (!Given_Count_Taken(lists->second.size())) return false;
    d.given_second = &lists->second;
  } else if (v > 6) {
    int m = 0, spare = 0;
    // The spare number is the 0 that Write_Load_List puts after the count. It is read to keep the
    // words in step, and its value is not used.
    if (!Read_Block_Count(file, &m, 0, MAX_LOAD_COMBINATIONS) || !Read_Block_Number(file, &spare)) return false;
    // Unlike the first list, this one may be empty: a count of 0 makes no entry.
    d.second.assign(static_cast<std::size_t>(m), New_Combination());
    for (Load_Combination& c : d.second)
      if (!Read_Combination(file, true, c)) return false;
  } else if (r.load_introduction) {
    // Before the second list, load introduction had one list for both
    // limit states.
    d.second = d.First();
  }
  if (v > 7) {
    if (!Read_Block_Number(file, &d.F_GZT) || !Read_Block_Number(file, &d.H_GZT)) return false;
  } else {
    // Up to version 7 the block has one pair of loads, so the second pair repeats it: F_GZG of 120
    // gives F_GZT of 120.
    d.F_GZT = d.F_GZG;
    d.H_GZT = d.H_GZG;
  }
  return true;
}

void Commit(const Load_Data& d, Position_Record& r) {
  // The old lists go before the new pointers are stored, or their memory would be lost. The new
  // arrays are copies owned by the record, which so points neither into d nor into the caller's
  // lists.
  Free_Load_Lists(&r);
  // This also zeroes the local stresses, which the block does not carry.
  Clear_Load_Data(r);
  r.first_count = static_cast<int>(d.First().size());
  r.first_list = Allocated_Copy(d.First());
  r.second_count = static_cast<int>(d.Second().size());
  r.second_list = Allocated_Copy(d.Second());
  r.load_flange = d.load_flange;
  r.F_GZG = d.F_GZG;
  r.H_GZG = d.H_GZG;
  r.F_GZT = d.F_GZT;
  r.H_GZT = d.H_GZT;
  r.e_y = d.e_y;
  r.n_y = d.n_y;
  r.a_R = d.a_R;
  r.wheel_position = d.wheel_position;
  r.bottom_flange_reinforced = d.bottom_flange_reinforced;
  r.x_e = d.x_e;
  r.s_s = d.s_s;
  r.forces_at_unstiffened_centroid = d.forces_at_unstiffened_centroid;
  r.buckling.transverse_load = d.transverse_load;
}

// The load block, with its lists or without them.
int Write_Block(std::FILE* file, const Position_Record* record, bool with_lists) {
  if (!file || !record) return 1;
  const Position_Record& r = *record;
  // A count without its list is a position no file can hold.
  if ((r.first_count > 0 && !r.first_list) || std::fprintf(file, " %d\n", LOAD_BLOCK_VERSION) < 0) return 1;
  if (with_lists && Write_Load_List(file, List_Of(r.first_list, r.first_count), false)) return 1;
  // The order is the one Read_Items follows for the newest version, with e_y between s_s and the
  // centroid switch. A further item needs a new block version and its own branch there.
  if (Write_Position_Items(file, " %lf %lf %lf %d %lf %lf %d %lf %d %d %lf\n", r.F_GZG, r.H_GZG, r.a_R, r.load_flange,
                           r.s_s, r.e_y, r.forces_at_unstiffened_centroid, r.n_y, r.wheel_position,
                           r.bottom_flange_reinforced, r.x_e) < 0)
    return 1;
  if (with_lists && Write_Load_List(file, List_Of(r.second_list, r.second_count), true)) return 1;
  if (Write_Position_Items(file, " %lf %lf\n", r.F_GZT, r.H_GZT) < 0) return 1;
  // Output is buffered, so a print can succeed before its data reaches the file; ferror also
  // reports an error that an earlier flush left on the stream.
  return std::ferror(file) ? 1 : 0;
}

// The load block into the record, its lists read or given.
int Read_Block(File_Words& file, Position_Record* record, const Load_Lists* lists) {
  if (!record) return 1;
  Load_Data d;
  if (!Read_Items(file, *record, d, lists)) return 1;
  Commit(d, *record);
  return 0;
}

}  // namespace

void Allocate_Second_Load_List(Position_Record* record, int n) {
  if (!record) return;
  Free_List(record->second_list);
  // The count is stored as given, even below 1; List_Of and the loops over this list take such a
  // count as no entries.
  record->second_count = n;
  if (n < 1) return;
  record->second_list = Allocate_List(n);
}

void Init_Load_Lists(Position_Record* record, int n) {
  if (!record) return;
  Clear_Load_Data(*record);
  record->forces_at_unstiffened_centroid = 0;
  Free_List(record->first_list);
  // The sizes depend on the fatigue and load_introduction flags, which must be set before this
  // call. With n of 0, a load introduction position gets one entry in each list, and a fatigue
  // position without load introduction gets two and none.
  record->first_count = First_List_Size(*record, n);
  record->first_list = Allocate_List(record->first_count);
  Allocate_Second_Load_List(record, n > 0 ? n : (record->load_introduction ? 1 : 0));
}

void Free_Load_Lists(Position_Record* record) {
  if (!record) return;
  Free_List(record->first_list);
  Free_List(record->second_list);
  record->first_count = 0;
  record->second_count = 0;
}

void Free_Position_Results(Position_Record* record) {
  if (!record) return;
  Free_Memory(__FILE__, __LINE__, "first_results", record->first_results);
  Free_Memory(__FILE__, __LINE__, "second_results", record->second_results);
  // Nulled so that nothing reaches the freed arrays through the record.
  record->first_results = record->second_results = nullptr;
}

void Copy_Load_Combination(const Load_Combination* source, Load_Combination* target) {
  if (!source || !target || source == target) return;
  std::memmove(target->designation, source->designation, sizeof target->designation);
  // Ends the text even when the source filled its field without a terminator; the last byte is
  // given up for it.
  target->designation[sizeof target->designation - 1] = '\0';
  target->N = source->N;
  target->V_z = source->V_z;
  target->M_y = source->M_y;
  target->V_y = source->V_y;
  target->M_z = source->M_z;
  target->M_x = source->M_x;
}

int Test_Load_Combination_Forces(const Load_Combination* c, int in_plane_only) {
  // The mask is applied before the result becomes 0 or 1, so a combination whose forces all lie
  // outside the in-plane components counts as empty when in_plane_only is set.
  return Load_Components_Given(c) & (in_plane_only ? IN_PLANE_LOAD_COMPONENTS : ALL_LOAD_COMPONENTS) ? 1 : 0;
}

int Load_Forces_In_Plane_Only(const Position_Record* record) {
  if (!record || !record->plate_buckling) return 0;
  // Both conditions are needed for all six components: a biaxial position with another method, or
  // the reduced stress method without biaxial, stays in plane.
  return !(record->biaxial && record->buckling.method == BUCKLING_METHOD_REDUCED_STRESS);
}

unsigned Load_Components_Taken(const Position_Record* record) {
  if (!record) return 0;
  if (record->plate_buckling)
    return Load_Forces_In_Plane_Only(record) ? IN_PLANE_LOAD_COMPONENTS : ALL_LOAD_COMPONENTS;
  if (record->fatigue) return ALL_LOAD_COMPONENTS & ~LOAD_COMPONENT_M_X;
  return ALL_LOAD_COMPONENTS;
}

unsigned Load_Components_Given(const Load_Combination* c) {
  if (!c) return 0;
  // The bound is exclusive and the sign does not matter; a value exactly at the bound counts as
  // not given, and so does a NaN, since its comparison is false.
  const auto force = [](double value) { return std::fabs(value) > FORCE_COMPONENT_BOUND; };
  const auto moment = [](double value) { return std::fabs(value) > MOMENT_COMPONENT_BOUND; };
  return (force(c->N) ? LOAD_COMPONENT_N : 0u) | (force(c->V_z) ? LOAD_COMPONENT_V_Z : 0u) |
         (moment(c->M_y) ? LOAD_COMPONENT_M_Y : 0u) | (force(c->V_y) ? LOAD_COMPONENT_V_Y : 0u) |
         (moment(c->M_z) ? LOAD_COMPONENT_M_Z : 0u) | (moment(c->M_x) ? LOAD_COMPONENT_M_X : 0u);
}

unsigned Load_Components_Left_Out(const Position_Record* record, const Load_Combination* combination) {
  // Given bits 1001 and taken bits 0111 leave 1000. Without a record nothing is taken, so each
  // given component counts as left out.
  return Load_Components_Given(combination) & ~Load_Components_Taken(record);
}

unsigned Load_List_Components_Left_Out(const Position_Record* record, const Load_Combination* combinations,
                                       int count) {
  unsigned left_out = 0;
  // Bits add up over the list: one combination with a component left out is enough to set its bit.
  // A null list gives 0.
  for (int i = 0; combinations && i < count; ++i) left_out |= Load_Components_Left_Out(record, &combinations[i]);
  return left_out;
}

bool Buckling_Loads_In_Six_Columns(const Position_Record* record) {
  if (!record || !record->plate_buckling) return false;
  // Without biaxial, one entry of the first list with a component left out is enough for six
  // columns; the second list has no say.
  return record->biaxial || Load_List_Components_Left_Out(record, record->first_list, record->first_count) != 0;
}

std::string Get_Trimmed_Designation(const Load_Combination* combination) {
  if (!combination) return "";
  // The extra byte holds a terminator, so a designation that fills its whole field is still a
  // valid string for the trim.
  char text[LOAD_COMBINATION_NAME_SIZE + 1];
  std::memcpy(text, combination->designation, LOAD_COMBINATION_NAME_SIZE);
  text[LOAD_COMBINATION_NAME_SIZE] = '\0';
  Trim_String_Blanks(text);
  return text;
}

int Find_Empty_Load_Combinations(const Position_Record* record) {
  // Fatigue positions report 0 whatever their lists hold. For the others, one entry without a
  // force that counts, in either list, gives 1.
  if (!record || record->fatigue) return 0;
  const int in_plane_only = Load_Forces_In_Plane_Only(record);
  for (int i = 0; i < record->first_count && record->first_list; ++i)
    if (!Test_Load_Combination_Forces(&record->first_list[i], in_plane_only)) return 1;
  for (int i = 0; i < record->second_count && record->second_list; ++i)
    if (!Test_Load_Combination_Forces(&record->second_list[i], in_plane_only)) return 1;
  return 0;
}

Load_Lists Load_Lists_Of(const Position_Record& record) {
  const std::span<const Load_Combination> first = List_Of(record.first_list, record.first_count),
                                          second = List_Of(record.second_list, record.second_count);
  // The result owns copies, so it stays valid after the record frees or replaces its lists. A
  // missing list becomes an empty vector.
  return {{first.begin(), first.end()}, {second.begin(), second.end()}};
}

int Write_Load_List(std::FILE* file, std::span<const Load_Combination> list, bool second) {
  if (!file) return 1;
  const int count = static_cast<int>(list.size());
  // Three entries give the header " 3" for the first list and " 3 0" for the second; Read_Items
  // expects the additional number just for the second.
  if ((second ? std::fprintf(file, " %d %d\n", count, 0) : std::fprintf(file, " %d\n", count)) < 0) return 1;
  for (const Load_Combination& c : list)
    if (!Write_Combination(file, c)) return 1;
  return 0;
}

int Write_Load_Block(std::FILE* file, const Position_Record* record) { return Write_Block(file, record, true); }

int Write_Load_Block_Without_Lists(std::FILE* file, const Position_Record* record) {
  return Write_Block(file, record, false);
}

std::string Load_Combination_Text(const Load_Combination& combination) {
  std::string text;
  // Goes through the writer of the file itself, so the text has the same form as in a saved block,
  // padding and tildes included.
  Write_To_Text([&combination](std::FILE* file) { return Write_Combination(file, combination); }, &text);
  return text;
}

bool Load_Combination_As_Read(const Load_Combination& combination, Load_Combination* read) {
  std::string text = Load_Combination_Text(combination);
  if (!read || text.empty()) return false;
  // A local entry takes the words first, so *read changes only when the whole text has been
  // accepted.
  Load_Combination back = New_Combination();
  // The stream reads straight from the buffer of text, which must outlive it; declared earlier,
  // text is destroyed later.
  const File_Handle in(fmemopen(text.data(), text.size(), "r"));
  if (!in) return false;
  // Nothing may follow the combination on its two lines: a designation
  // whose text the reader splits is no combination the file gives back.
  File_Words words(in.get());
  if (!Read_Combination(words, true, back) || words.Next(nullptr)) return false;
  *read = back;
  return true;
}

int Read_Load_Block(File_Words& file, Position_Record* record) { return Read_Block(file, record, nullptr); }

// The text must come from Write_Load_Block_Without_Lists: both forms start with the same version
// number, so nothing in the block tells them apart.
int Read_Load_Block_Given_Lists(File_Words& file, Position_Record* record, const Load_Lists& lists) {
  return Read_Block(file, record, &lists);
}
