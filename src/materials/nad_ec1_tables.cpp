/*
 * Builds the EN 1991 tables in two stages: Read_EC1_Definitions gives each table its size and
 * zeroed values, and the section readers then fill them from the part of a value file that bears
 * the annex name. The definitions have to come first, because a value block reads as many numbers
 * as the table's vector holds and blocks of undefined tables are skipped. Apply_EC1_Mode belongs
 * after the loading, since a section can set the mode and the loaded marks too.
 */
#include "materials/nad_ec1_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "materials/nad_damage_guard.h"
#include "materials/text_lines.h"
#include "platform/number_words.h"
#include "platform/data_files.h"
#include "platform/wke_environment.h"
#include "shell/environment_services.h"

namespace {

constexpr const char* DEFINITION_FILE = "WUSL-Tabs.def";
constexpr const char* BUILT_IN_VALUE_FILE = "WUSL-Tabs.val";
constexpr const char* USER_VALUE_FILE = "WUSL-NADs.def";
constexpr const char* TABLE_KEY = "#TAB";
constexpr const char* SECTION_KEY = "#NAD";
constexpr const char* VALUES_KEY = "~TAB";
constexpr const char* EXTRA_KEY = "~TAB99";
constexpr const char* DATA_KEY = "~DATA";
constexpr std::size_t LINE_LENGTH = 198;

// root/NAD/name or root/name for the environment variable; empty when unset.
std::string Path_Under(const char* variable, bool nad_directory, const char* name) {
  const char* root = WKEGetEnv(variable);
  if (!root) return {};
  std::string path(root);
  path += DIRECTORY_SEPARATOR;
  if (nad_directory) {
    path += "NAD";
    path += DIRECTORY_SEPARATOR;
  }
  return path + name;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The table number written directly after key at the start of line (a
// whole number up to the white space after it); 0 when there is none.
int Number_After(const std::string& line, const char* key) {
  // The caller has tested for the key, as substr throws on a line shorter than it. "#TAB7 x" gives
  // 7, while "#TAB 7" and "#TAB7abc" give 0.
  const std::string rest = line.substr(std::strlen(key));
  int number = 0;
  return Read_Whole_Word(rest.substr(0, rest.find_first_of(" \t")), &number) == Whole_Reading::number ? number : 0;
}

// Numbers read before a failure stay in values, so the block readers collect into a local array
// and copy only when all have come.
bool Read_Ints(File_Words& file, int* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!Read_Annex_Number(file, &values[i])) return false;
  return true;
}

// One definition after its "#TAB" line; false when it is incomplete.
bool Read_Definition(File_Words& file, NAD_EC1_Table& table) {
  if (!file.Read_Line(&table.title, LINE_LENGTH) || !file.Read_Line(&table.subtitle, LINE_LENGTH)) return false;
  std::string_view label;
  if (!Read_Ints(file, table.picture, 4) || !Read_Ints(file, table.extent, 4) ||
      !Read_Annex_Number(file, &table.columns) || !Read_Annex_Number(file, &table.rows) || !file.Next(&label))
    return false;
  table.label = label.substr(0, LINE_LENGTH);
  // The file gives the far edges, the table keeps width and height: a picture from 10, 20 with
  // extent 110, 70 becomes 100 by 50.
  table.extent[0] -= table.picture[0];
  table.extent[1] -= table.picture[1];
  // A size out of bounds is taken for a damaged definition rather than
  // allocated.
  if (table.columns < 1 || table.rows < 1) return false;
  // Widened before the product, which would overflow a 32-bit int for 100000 x 100000. A size of
  // 100 x 100 passes, 101 x 100 does not.
  const long long count = static_cast<long long>(table.columns) * table.rows;
  if (count < EC1_TABLE_MIN_VALUES || count > EC1_TABLE_MAX_VALUES) return false;
  table.values.assign(static_cast<std::size_t>(count), 0.0);
  return true;
}

// The blocks of a section after its name line, up to the next "#NAD" line.
void Read_Section_Blocks(File_Words& file, NAD_EC1_Tables& tables) {
  int mode = 0;
  if (Read_Annex_Number(file, &mode)) tables.mode = mode;
  std::string line;
  while (file.Read_Line(&line, LINE_LENGTH)) {
    const std::string block = Trimmed(line);
    if (Begins_With(line, SECTION_KEY)) return;
    // Tested before VALUES_KEY, which "~TAB99" also begins with; in that branch 99 would be
    // dropped as no table.
    if (Begins_With(block, EXTRA_KEY)) {
      int count = 0, further = 0;
      if (!Read_Annex_Number(file, &count) || !Read_Annex_Number(file, &further)) continue;
      int numbers[EC1_EXTRA_NUMBERS] = {};
      // A count of 12 reads 10 numbers and -3 reads none; with fewer than 10 the later entries of
      // extra keep what they held.
      const int wanted = std::clamp(count, 0, EC1_EXTRA_NUMBERS);
      if (Read_Ints(file, numbers, wanted)) std::copy(numbers, numbers + wanted, tables.extra);
    } else if (Begins_With(block, VALUES_KEY)) {
      const int n = Number_After(block, VALUES_KEY);
      if (n < 1 || n > EC1_TABLE_COUNT || !tables.tables[n - 1]) continue;
      NAD_EC1_Table& table = *tables.tables[n - 1];
      std::string name;
      if (!file.Read_Line(&name, LINE_LENGTH)) return;
      // A damaged value refuses the table's values as a whole
      // (nad_damage_guard.h); a short block keeps what it read.
      Read_Refusing_Damaged_Words(file, &table, [&] {
        // The name, values and mark all lie in the table the guard copied, so a damaged word
        // brings back all three. When the block is merely short, the values read stay but loaded
        // is 0. The 0 returned is not used.
        table.loaded_name = name;
        bool whole = true;
        for (double& value : table.values)
          if (!Read_Annex_Number(file, &value)) {
            whole = false;
            break;
          }
        table.loaded = whole ? 1 : 0;
        return 0;
      });
    } else if (Begins_With(block, DATA_KEY)) {
      int numbers[3] = {};
      if (Read_Ints(file, numbers, 3)) {
        tables.data_1 = numbers[1];
        tables.data_2 = numbers[2];
      }
    }
  }
}

}  // namespace

int Read_EC1_Definitions(NAD_EC1_Tables* tables) {
  if (!tables) return 0;
  // Cleared before the path is looked at, so that a missing file leaves no tables of an earlier
  // call.
  std::fill(std::begin(tables->extra), std::end(tables->extra), 0);
  for (auto& table : tables->tables) table.reset();
  const std::string path = Path_Under("DATA", true, DEFINITION_FILE);
  if (path.empty()) return 0;
  File_Handle file(Open_Data_File(path));
  if (!file) return 0;
  File_Words words(file.get());
  int defined = 0;
  std::string line;
  while (words.Read_Line(&line, LINE_LENGTH)) {
    if (!Begins_With(line, TABLE_KEY)) continue;
    const int n = Number_After(line, TABLE_KEY);
    if (n < 1 || n > EC1_TABLE_COUNT) continue;
    NAD_EC1_Table table;
    if (!Read_Definition(words, table)) break;
    // A number defined twice keeps the later definition but is counted twice.
    tables->tables[n - 1] = std::move(table);
    ++defined;
  }
  return defined;
}

void Read_EC1_Section(const std::string& path, const std::string& name, NAD_EC1_Tables* tables) {
  if (!tables || path.empty()) return;
  File_Handle file(Open_Data_File(path));
  if (!file) return;
  File_Words words(file.get());
  std::string line;
  while (words.Read_Line(&line, LINE_LENGTH)) {
    if (!Begins_With(line, SECTION_KEY)) continue;
    std::string name_line;
    if (!words.Read_Line(&name_line, LINE_LENGTH)) return;
    // Only the file's side is trimmed, so a name passed with blanks at its ends matches no
    // section.
    if (Trimmed(name_line) != name) continue;
    Read_Section_Blocks(words, *tables);
    return;  // the first section of the name wins
  }
}

void Init_NAD_EC1_Values(NAD_EC1_Tables* tables) {
  if (!tables) return;
  for (auto& table : tables->tables) {
    if (!table) continue;
    std::fill(table->values.begin(), table->values.end(), 0.0);
    table->loaded = 0;
    table->loaded_name.reset();
  }
  // Set before the section is read, so that its "~DATA" block can replace them; mode and extra are
  // not reset here.
  tables->data_1 = 2;
  tables->data_2 = 2;
  Read_EC1_Section(Path_Under("DATA", true, BUILT_IN_VALUE_FILE), EC1_STANDARD_SECTION, tables);
}

void Load_NAD_EC1_Values(int file_number, const std::string& annex_name, NAD_EC1_Tables* tables) {
  const std::string path = file_number > 0 ? Path_Under("DRAM", false, USER_VALUE_FILE)
                                           : Path_Under("DATA", true, BUILT_IN_VALUE_FILE);
  // Nothing is cleared first: tables the section lacks keep the values of the load before, or
  // those of Init_NAD_EC1_Values if that was called in between.
  Read_EC1_Section(path, annex_name, tables);
}

void Apply_EC1_Mode(NAD_EC1_Tables* tables, int na_de) {
  if (!tables) return;
  tables->mode = na_de != 0 ? 2 : 1;
  auto& table = tables->tables[(na_de != 0 ? EC1_TABLE_NOT_GERMAN : EC1_TABLE_ONLY_GERMAN) - 1];
  if (!table) return;
  // Only the mark and the name go; the numbers in values stay.
  table->loaded = 0;
  table->loaded_name.reset();
}
