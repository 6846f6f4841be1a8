#include "position/position_file.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cross_sections/cross_section_block.h"
#include "materials/material_record.h"
#include "materials/nad_legacy_list.h"
#include "materials/nad_set.h"
#include "materials/safety_factors.h"
#include "output/print_settings.h"
#include "platform/number_words.h"
#include "position/block_tokens.h"
#include "position/crane_rail.h"
#include "position/file_version.h"
#include "position/load_combinations.h"
#include "position/position_init.h"
#include "position/position_input_check.h"
#include "position/position_read_count.h"
#include "shell/block_switches.h"
#include "shell/environment_services.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"

namespace {

// Every number of the file's own lines is read here: one whitespace-
// separated item, which must be there and, for a double, finite; every
// switch within its values (see block_switches.h).
bool Read_Spare(File_Words& file) {
  int spare = 0;
  return Read_Block_Number(file, &spare);
}

bool Read_Stiffening(File_Words& file, int v, Position_Record& r) {
  if (!Read_On_Off(file, &r.longitudinal_stiffeners) || !Read_On_Off(file, &r.transverse_stiffeners)) return false;
  for (Stiffener_Layout& l : r.layouts) {
    if (!Read_Block_Number(file, &l.count) || !Read_Block_Number(file, &l.d_st0) || !Read_Block_Number(file, &l.d_st) ||
        !Read_Block_Switch(file, &l.side, STIFFENERS_ONE_SIDE_RIGHT, STIFFENERS_BOTH_SIDES))
      return false;
    if (v >= 7 && !Read_Block_Number(file, &l.a_w)) return false;
    if (Read_Cross_Section(file, &l.section)) return false;
  }
  if (Read_Cross_Section(file, &r.transverse_stiffener)) return false;
  if (v >= 7 && (!Read_Block_Number(file, &r.c_st) || !Read_Block_Number(file, &r.a_st_w))) return false;
  if (v >= 21 && !Read_Block_Number(file, &r.a_st_f)) return false;
  if (v >= 9 && !Read_Block_Number(file, &r.a)) return false;
  return true;
}

// Nothing but white space follows where the reading stands; otherwise the
// next word is refused as one after the last block.
bool Only_White_Space_Follows(File_Words& file) {
  if (file.At_End()) return true;
  file.Next(nullptr);
  return file.Refuse(Word_Fault::after_last_block);
}

// What older files lacked, as the program then worked.
void Convert_Old_File(int v, Position_Record& r) {
  if (v <= 14) {
    r.crane_rail.wear = r.fatigue ? RAIL_WORN_12_5 : RAIL_WORN_25;
    if (r.crane_rail.kind == RAIL_FLAT_BAR) r.crane_rail.h = r.crane_rail.h_r / Get_Rail_Wear_Factor(r.crane_rail.wear);
    if (r.load_introduction) r.crane_girder = 1;
  } else if (v <= 17) {
    if (r.load_introduction) r.crane_girder = 1;
  } else if (v == 18) {
    if (r.load_introduction && r.crane_girder == 0) r.load_intro.serviceability = 0;
  }
}

// The items of the file into the record, as they stand: *data_read tells
// a file of data from one of the defaults ("-1").  With the lists given,
// the load block holds none (Write_Load_Block).
bool Read_Items(File_Words& file, Position_Record& r, bool* data_read, const Load_Lists* lists) {
  *data_read = false;
  Init_New_Position(&r);
  int version = 0;
  switch (Read_Leading_Version(file, &version)) {
    case Leading_Version::NEW_POSITION:
      // The file holds no data: a new position with its defaults.  Only
      // " -1" and white space make one: a word after it (the lines of a
      // position whose version was overwritten, an annex's key) would be
      // neither computed nor kept by a save.
      if (!Only_White_Space_Follows(file)) return false;
      Reset_Position_To_Defaults(&r);
      return true;
    case Leading_Version::DAMAGED: return false;
    case Leading_Version::NUMBER: break;
  }
  if (!Check_Data_Version(version, POSITION_FILE_VERSION, Program.import_flag))
    return file.Refuse(Word_Fault::newer_version, 0, POSITION_FILE_VERSION);
  const int v = Layout_Version(version);
  // The switches of the head lines: out of their values a damaged file,
  // not a position.
  if (!Read_Spare(file) || !Read_On_Off(file, &r.export_results) || !Read_On_Off(file, &r.crane_girder) ||
      !Read_On_Off(file, &r.direct_stress_input) || !Read_On_Off(file, &r.online_calculation))
    return false;
  if (!Read_On_Off(file, &r.biaxial)) return false;
  for (int i = 0; i < 5; ++i)
    if (!Read_Spare(file)) return false;
  if (Read_Safety_Factors(file, &r.safety_factors) || Read_Material(file, &r.material) ||
      Read_Crane_Rail_Block(file, &r.crane_rail, version) || Read_Cross_Section(file, &r.girder) ||
      Read_Buckling_Block(file, &r, version))
    return false;
  if (v > 8 && Read_Fatigue_Block(file, &r.fatigue_block, version)) return false;
  if (v > 9 && Read_Load_Introduction_Block(file, &r.load_intro, version)) return false;
  if ((lists ? Read_Load_Block_Given_Lists(file, &r, *lists) : Read_Load_Block(file, &r)) ||
      Read_Print_Settings(file, &r.print_settings))
    return false;
  if (v >= 6 && !Read_Stiffening(file, v, r)) return false;
  Convert_Old_File(v, r);
  *data_read = true;
  return true;
}

// Where the blocks whose length follows the input begin and end in the
// text written (byte offsets).
struct Block_Offsets {
  long fatigue = 0, load = 0, after_load = 0;
};

// The record as it stands, without the input check (and without the load
// lists where with_lists is false).  0, or 1 at the first failed write.
int Write_Position_Data(std::FILE* file, const Position_Record& r, Block_Offsets* offsets, bool with_lists = true) {
  if (std::fprintf(file, " %d\n", POSITION_FILE_VERSION) < 0 ||
      std::fprintf(file, " %d %d %d %d %d\n", 0, r.export_results, r.crane_girder, r.direct_stress_input,
                   r.online_calculation) < 0 ||
      std::fprintf(file, " %d %d %d %d %d %d\n", r.biaxial, 0, 0, 0, 0, 0) < 0)
    return 1;
  if (Write_Safety_Factors(file, &r.safety_factors) || Write_Material(file, &r.material) ||
      Write_Crane_Rail_Block(file, &r.crane_rail) || Write_Cross_Section(file, &r.girder) ||
      Write_Buckling_Block(file, &r.buckling))
    return 1;
  if (offsets) offsets->fatigue = std::ftell(file);
  if (Write_Fatigue_Block(file, &r.fatigue_block) || Write_Load_Introduction_Block(file, &r.load_intro)) return 1;
  if (offsets) offsets->load = std::ftell(file);
  if (with_lists ? Write_Load_Block(file, &r) : Write_Load_Block_Without_Lists(file, &r)) return 1;
  if (offsets) offsets->after_load = std::ftell(file);
  if (Write_Print_Settings(file, &r.print_settings)) return 1;
  if (std::fprintf(file, " %d %d\n", r.longitudinal_stiffeners, r.transverse_stiffeners) < 0) return 1;
  for (const Stiffener_Layout& l : r.layouts) {
    if (Write_Position_Items(file, " %d %lf %lf %d %lf\n", l.count, l.d_st0, l.d_st, l.side, l.a_w) < 0 ||
        Write_Cross_Section(file, &l.section))
      return 1;
  }
  if (Write_Cross_Section(file, &r.transverse_stiffener)) return 1;
  if (Write_Position_Items(file, " %lf %lf %lf %lf\n", r.c_st, r.a_st_w, r.a_st_f, r.a) < 0) return 1;
  return std::ferror(file) ? 1 : 0;
}

// The lines of a text, without their ends.
std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The number of the line that starts at the byte offset.
std::size_t Line_At(const std::string& text, long offset) {
  return static_cast<std::size_t>(
      std::count(text.begin(), text.begin() + std::min<long>(offset, static_cast<long>(text.size())), '\n'));
}

// Lines [from, to) of the text as a piece; a list counts its items with
// the token given, each of lines_per_item lines.
Position_File_Piece Piece_Of(const std::vector<std::string>& lines, std::size_t from, std::size_t to,
                             int count_token = -1, int lines_per_item = 0) {
  Position_File_Piece piece;
  to = std::min(to, lines.size());
  for (std::size_t i = from; i < to; ++i) piece.lines.push_back(lines[i]);
  piece.count_token = count_token;
  piece.lines_per_item = lines_per_item;
  return piece;
}

// The text the writer writes of the record, in memory; false when it
// cannot be written.
bool Written_Text(const Position_Record& record, Block_Offsets* offsets, bool with_lists, std::string* text) {
  return Write_To_Text(
      [&](std::FILE* file) { return Write_Position_Data(file, record, offsets, with_lists) == 0; }, text);
}

// The pieces of the text written (position_file.h), the lists with their
// lines where with_lists is set, else with none.
Position_File_Pieces Pieces_Of(const Position_Record& record, bool with_lists) {
  Block_Offsets offsets;
  std::string text;
  if (!Written_Text(record, &offsets, with_lists, &text)) return {};
  const std::vector<std::string> lines = Lines_Of(text);
  // The fatigue block: two lines, the line that counts the notch points
  // (its fourth value) and one line per point, its last line; then the
  // load introduction block.  The load block: its version, the count of
  // the first list and two lines per combination, the wheel's line, the
  // count of the second list (its first value) and its combinations.
  const std::size_t fatigue = Line_At(text, offsets.fatigue), load = Line_At(text, offsets.load);
  const std::size_t points = fatigue + 3 + static_cast<std::size_t>(std::max(record.fatigue_block.point_count, 0));
  const auto list_lines = [with_lists](const Load_Combination* list, int count) {
    return with_lists ? 1 + 2 * static_cast<std::size_t>(list ? std::max(count, 0) : 0) : 0;
  };
  const std::size_t first = load + 1 + list_lines(record.first_list, record.first_count);
  const std::size_t second = first + 1 + list_lines(record.second_list, record.second_count);
  const int count_token = with_lists ? 0 : -1, lines_per_item = with_lists ? 2 : 0;
  return {Piece_Of(lines, 0, fatigue + 2),
          Piece_Of(lines, fatigue + 2, points, 3, 1),
          Piece_Of(lines, points, load + 1),
          Piece_Of(lines, load + 1, first, count_token, lines_per_item),
          Piece_Of(lines, first, first + 1),
          Piece_Of(lines, first + 1, second, count_token, lines_per_item),
          Piece_Of(lines, second, lines.size())};
}

// The pieces of the image's text that hold the lists.
constexpr std::size_t FIRST_LIST_PIECE = 3, SECOND_LIST_PIECE = 5;

// The lines of a list as the load block writes them; false when they
// cannot be written.
bool List_Lines(const std::vector<Load_Combination>& list, bool second, std::vector<std::string>* lines) {
  std::string text;
  if (!Write_To_Text([&](std::FILE* file) { return Write_Load_List(file, list, second) == 0; }, &text)) return false;
  *lines = Lines_Of(text);
  return true;
}

// What follows the last block: nothing but the key of the national annex
// (its reader, Activate_Stored_Annex, finds it where the reading stops) and
// its name.  A word before the key or after the name is refused: a save
// would drop it.  The annex's name after the current key is read as well:
// a word there that is no name between « and » (one the annex's reader
// would pass over, taking "Deutschland" without a word), a name the file
// ends in before its », and one holding a control byte (a NUL that would
// cut it to another annex's name) are refused.  The key alone, or with «»,
// names no annex: "Deutschland" is in force.
bool Nothing_After_Last_Block(File_Words& file) {
  if (file.At_End()) return true;
  const long key_start = std::ftell(file.file());
  std::string_view word;
  file.Next(&word);
  const bool current_key = word == ACTIVE_NAD_KEY;
  if (!current_key && word != OLD_POSITION_NAD_KEY) return file.Refuse(Word_Fault::after_last_block);
  if (current_key && !file.At_End()) {
    std::string name;
    // Nothing follows the name: a save writes the key and the name last.
    if (!Read_Block_Quoted_Name(file, &name) || !Only_White_Space_Follows(file)) return false;
  }
  return key_start >= 0 && std::fseek(file.file(), key_start, SEEK_SET) == 0;
}

// The first word the read refused (File_Words), and where the file ends
// early, the words its last line lacks: those of the same line of the text
// the writer writes of what was read, where every line before it holds as
// many words as the writer writes (a file the program wrote, cut short).
Word_Refusal Refusal_Of_The_Read(const File_Words& file, const Position_Record& read) {
  Word_Refusal refusal = file.refusal();
  if (refusal.fault != Word_Fault::file_ends || refusal.line < 1) return refusal;
  std::string text;
  if (!Written_Text(read, nullptr, true, &text)) return refusal;
  const std::vector<int> lines = Words_Per_Line(text);
  const auto last = static_cast<std::size_t>(refusal.line - 1);
  if (last >= lines.size()) return refusal;
  unsigned long long shape = 0;
  for (std::size_t i = 0; i < last; ++i) shape = Line_Shape(shape, lines[i]);
  if (shape == file.shape_before_last_line() && lines[last] > file.words_on_last_line())
    refusal.values_short = lines[last] - file.words_on_last_line();
  return refusal;
}

// The file into the record (Read_Position_File): the lists given apart
// from its text or none; what the read found handed to the caller where
// asked, and why it refused the file.
int Read_Position_Into(std::FILE* file, Position_Record* record, const Load_Lists* lists, Position_As_Read* as_read,
                       Word_Refusal* refusal) {
  // Read into a copy that owns no lists of the caller's; the caller's
  // record changes only when the whole file was read.
  auto copy = Copy_Without_Lists(*record);
  // The digits of a number six decimals would not give back are kept for
  // the save (Position_File_Number).
  const Read_Digits_Kept kept;
  bool data_read = false;
  // A word refused anywhere (a damaged number, "0x10", "-1500000e") refuses
  // the whole file, whatever its reader made of the rest.
  File_Words words(file);
  if (!Read_Items(words, *copy, &data_read, lists) || (data_read && !Nothing_After_Last_Block(words))) {
    if (refusal) *refusal = Refusal_Of_The_Read(words, *copy);
    Free_Load_Lists(copy.get());
    return 1;
  }
  // The values as the file holds them, before the check puts anything
  // right: what the window's save writes where the person changes nothing.
  if (as_read) {
    as_read->data = data_read;
    if (data_read) {
      as_read->lists = Load_Lists_Of(*copy);
      as_read->record = *Copy_Without_Lists(*copy);
    }
  }
  if (data_read) Run_Position_Input_Check(copy.get());
  // The results of the last calculation belong to the lists just replaced:
  // none of them outlives the read.
  Free_Load_Lists(record);
  Free_Position_Results(record);
  *record = *copy;
  return 0;
}

}  // namespace

std::unique_ptr<Position_Record> Copy_Without_Lists(const Position_Record& record) {
  auto copy = std::make_unique<Position_Record>(record);
  copy->first_list = copy->second_list = nullptr;
  copy->first_count = copy->second_count = 0;
  copy->first_results = copy->second_results = nullptr;
  return copy;
}

int Write_Position_File(std::FILE* file, Position_Record* record) {
  if (!file || !record) return 1;
  Run_Position_Input_Check(record);
  return Write_Position_Data(file, *record, nullptr);
}

Position_File_Pieces Position_File_Pieces_Of(const Position_Record& record) { return Pieces_Of(record, true); }

Position_File_Image Position_File_Image_Of(const Position_Record& record) {
  Position_File_Image image;
  image.text = Pieces_Of(record, false);
  if (!image.text.empty()) image.lists = Load_Lists_Of(record);
  return image;
}

std::string Position_File_Text(const Position_File_Image& image) {
  if (image.empty()) return "";
  Position_File_Pieces pieces = image.text;
  if (pieces.size() <= SECOND_LIST_PIECE || !List_Lines(image.lists.first, false, &pieces[FIRST_LIST_PIECE].lines) ||
      !List_Lines(image.lists.second, true, &pieces[SECOND_LIST_PIECE].lines))
    return "";
  return Joined_Position_File(pieces);
}

int Read_Position_File(std::FILE* file, Position_Record* record, Position_As_Read* as_read, Word_Refusal* refusal) {
  if (!file || !record) return 1;
  Count_Position_Read();
  return Read_Position_Into(file, record, nullptr, as_read, refusal);
}

int Read_Position_Image(const Position_File_Image& image, Position_Record* record) {
  if (!record || image.empty() || !image.reads_back) return 1;
  std::string text = Joined_Position_File(image.text);
  File_Handle file(fmemopen(text.data(), text.size(), "r"));
  return file ? Read_Position_Into(file.get(), record, &image.lists, nullptr, nullptr) : 1;
}
