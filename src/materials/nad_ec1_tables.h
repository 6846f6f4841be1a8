// The EN 1991 wind and snow tables of a national-annex set.  They are not
// part of the annex file: the tables are defined once per run by
// DATA/NAD/WUSL-Tabs.def, and their values come from sections of
// DATA/NAD/WUSL-Tabs.val (built-in annexes) or DRAM/WUSL-NADs.def (user
// annexes), one section per annex name.  No verification of this program
// reads them: they are loaded with every annex and kept.
//
// Definition file: per table a line "#TAB<n>" (n 1 ... 10), the title line,
// the subtitle line, four integers (picture rectangle), four integers
// (picture extent), then columns, rows and the label word.
//
// Value file: sections, each a line beginning with "#NAD", the annex name
// line and the mode, then up to the next "#NAD" line any of the blocks
// "~TAB<n>" (the loaded name line and columns x rows numbers in row order),
// "~TAB99" (a count c, one further number, then min(c, 10) integers) and
// "~DATA" (three integers, the last two data 1 and data 2).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int EC1_TABLE_COUNT = 10;
inline constexpr int EC1_EXTRA_NUMBERS = 10;
inline constexpr int EC1_TABLE_MIN_VALUES = 1;       // a definition with fewer values is incomplete
inline constexpr int EC1_TABLE_MAX_VALUES = 10000;   // a definition with more values is incomplete
inline constexpr int EC1_TABLE_NOT_GERMAN = 9;       // not loaded under the German annex switch
inline constexpr int EC1_TABLE_ONLY_GERMAN = 8;      // not loaded without it
inline constexpr const char* EC1_STANDARD_SECTION = "EC-Standardparameter";

// One table of the definition file with its values.
struct NAD_EC1_Table {
  std::string title;                       // first line after the "#TAB" line
  std::string subtitle;                    // second line
  std::optional<std::string> loaded_name;  // the line read with the values; none when not loaded
  std::string label;                       // word of the definition
  int columns = 0;
  int rows = 0;
  int loaded = 0;                          // 1 when values were read
  int picture[4] = {};                     // picture rectangle
  int extent[4] = {};                      // picture extent: width and height (less the rectangle's first two), then two more
  std::vector<double> values;              // value of column k in row j at k + j x columns; zero until read

  bool operator==(const NAD_EC1_Table&) const = default;
};

struct NAD_EC1_Tables {
  int mode = 1;   // 1 or 2: after an annex has been loaded 2 when its NA_DE switch is set, else 1
  int data_1 = 2; // the numbers of the "~DATA" line
  int data_2 = 2;
  int extra[EC1_EXTRA_NUMBERS] = {};  // the numbers of the "~TAB99" line
  std::array<std::optional<NAD_EC1_Table>, EC1_TABLE_COUNT> tables;  // tables 1 to 10, as defined

  bool operator==(const NAD_EC1_Tables&) const = default;
};

// Reads the definition file DATA/NAD/WUSL-Tabs.def into tables: extra
// numbers and tables cleared, then each complete definition of a table 1 ...
// 10 with its values zero.  Reading ends at the first incomplete definition,
// one with fewer than 1 or more than 10,000 values included.  Returns the
// number of tables defined.
int Read_EC1_Definitions(NAD_EC1_Tables* tables);

// Reads the section of the value file at path whose name line, trimmed, is
// exactly name (the first such section): the mode and its blocks.  A block
// of a table that is not defined is passed over.  Nothing changes when the
// file or the section is missing.
void Read_EC1_Section(const std::string& path, const std::string& name, NAD_EC1_Tables* tables);

// The values in force after a reset: every table's values zero and not
// loaded, data 1 = data 2 = 2, then section "EC-Standardparameter" of
// DATA/NAD/WUSL-Tabs.val.
void Init_NAD_EC1_Values(NAD_EC1_Tables* tables);

// The values of an annex: its section of DRAM/WUSL-NADs.def for a user annex
// (file number > 0), of DATA/NAD/WUSL-Tabs.val for a built-in one.
void Load_NAD_EC1_Values(int file_number, const std::string& annex_name, NAD_EC1_Tables* tables);

// NA_DE != 0: mode 2 and table 9 not loaded; otherwise mode 1 and table 8
// not loaded (each loses its loaded name).
void Apply_EC1_Mode(NAD_EC1_Tables* tables, int na_de);
