// The import of internal forces in one process: where imported rows go in a
// table, the limit of 10000 rows, and the texts of the information sheets.
// The dialogs and the file prompt are in input_sheet_scenarios_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "input_sheets/force_import.h"
#include "input_sheets/input_sheet_fixture.h"

namespace input_sheet_test {
namespace {

std::string Name_Of(const Load_Table_Row& row) {
  std::string name(row.designation);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

class Force_Import_Test : public Input_Sheet_Test {
 protected:
  void SetUp() override {
    Input_Sheet_Test::SetUp();
    table_ = Create_Empty_Load_Table(area_, 120, 15, 665);
  }
  void Add(const char* name, double N) {
    const double values[LOAD_TABLE_VALUES] = {N, 0, 0, 0, 0, 0};
    const Load_Table_Row row = Make_Load_Table_Row(name, values);
    Append_Table_Row(table_, &row);
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (void* block = First_Table_Row(table_); block; block = Next_Table_Row(table_)) {
      const auto& r = *static_cast<const Load_Table_Row*>(block);
      rows.push_back(Name_Of(r) + " " + std::to_string(static_cast<int>(r.N)));
    }
    return rows;
  }
  std::vector<Load_Table_Row> Sets(int count) {
    std::vector<Load_Table_Row> sets;
    for (int k = 1; k <= count; ++k) {
      const double values[LOAD_TABLE_VALUES] = {100.0 * k, 0, 0, 0, 0, 0};
      sets.push_back(Make_Load_Table_Row(("Import Lk " + std::to_string(k)).c_str(), values));
    }
    return sets;
  }
  int table_ = -1;
};

TEST_F(Force_Import_Test, LeadingEmptyRowsAreFilledFirstThenEverySetIsAppended) {
  struct Case {
    const char* source;
    std::vector<std::pair<const char*, double>> table;
    std::vector<std::string> rows;
  } cases[] = {
      {"two blank rows and a filled one", {{"", 0}, {"", 0.01}, {"Wind", 5}},
       {"Import Lk 1 100", "Import Lk 2 200", "Wind 5", "Import Lk 3 300", "Import Lk 4 400", "Import Lk 5 500"}},
      {"an empty table", {}, {"Import Lk 1 100", "Import Lk 2 200", "Import Lk 3 300", "Import Lk 4 400",
                              "Import Lk 5 500"}},
      {"a filled row first: nothing is overwritten, not even the blank row after it",
       {{"Wind", 5}, {"", 0}},
       {"Wind 5", "", "Import Lk 1 100", "Import Lk 2 200", "Import Lk 3 300", "Import Lk 4 400", "Import Lk 5 500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Free_Table_Editor(table_);
    table_ = Create_Empty_Load_Table(area_, 120, 15, 665);
    for (const auto& [name, N] : c.table) Add(name, N);
    const std::vector<Load_Table_Row> sets = Sets(5);
    EXPECT_EQ(Fill_Imported_Rows(table_, sets.data(), 5), 0);
    std::vector<std::string> expected = c.rows;
    for (std::string& row : expected)
      if (row == "") row = " 0";
    EXPECT_EQ(Rows(), expected);
  }
}

// A table never takes more than 10000 rows, the most a position file may
// hold: what does not fit is counted, not appended, and the first row not
// taken is named by its designation and its place in the import (a damaged
// set before it counts in the place: the user's file numbers it).
TEST_F(Force_Import_Test, ATableTakesNoMoreThanTenThousandRows) {
  for (int k = 0; k < LOAD_TABLE_MAX_ROWS - 3; ++k) Add("alt", 1);
  std::vector<Load_Table_Row> sets = Sets(6);
  sets[0].N = std::numeric_limits<double>::infinity();  // "Import Lk 1" refused
  First_Row_Not_Taken first;
  EXPECT_EQ(Fill_Imported_Rows(table_, sets.data(), 6, &first), 2);
  EXPECT_EQ(Count_Table_Rows(table_), LOAD_TABLE_MAX_ROWS);
  EXPECT_EQ(first.place, 5);
  EXPECT_EQ(first.designation, "Import Lk 5");

  std::vector<double> values(3 * 4, 1.0);
  First_Row_Not_Taken unnamed;
  EXPECT_EQ(Append_Imported_Rows(table_, values.data(), 3, nullptr, 0, 4, &unnamed), 4);
  EXPECT_EQ(Count_Table_Rows(table_), LOAD_TABLE_MAX_ROWS);
  EXPECT_EQ(unnamed.place, 1);
  EXPECT_EQ(unnamed.designation, "");
}

// A set is taken only when each value lies within its column's bound, the
// input check's: a force 10^10 N x 0.001 kN/N = 10^7 kN, a moment 10^15
// Nmm x 10^-6 kNm/Nmm = 10^9 kNm.  At the bound it is taken; beyond it, or
// not finite, the set is left out and the table keeps its blank row.
TEST_F(Force_Import_Test, ASetWithAValueBeyondItsColumnsBoundIsNotTaken) {
  EXPECT_EQ(Load_Column_Bound(0), 1.0e7);  // N
  EXPECT_EQ(Load_Column_Bound(1), 1.0e9);  // M_y
  EXPECT_EQ(Load_Column_Bound(4), 1.0e7);  // V_y
  EXPECT_EQ(Load_Column_Bound(5), 1.0e9);  // M_x
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* source;
    int column;  // N, M_y, V_z, M_z, V_y, M_x
    double value;
    std::string refused;
  } cases[] = {
      {"N at the bound", 0, 1.0e7, ""},
      {"N beyond", 0, -1.5e7, "N = -1.5e+07 kN (Grenze \xF1" "1e+07 kN)"},
      {"M_y at the bound", 1, -1.0e9, ""},
      {"M_y of the largest float", 1, 3.0e38, "My = 3e+38 kNm (Grenze \xF1" "1e+09 kNm)"},
      {"V_z just beyond: shown with the digits that tell it", 2, 10000001.0, "Vz = 10000001 kN (Grenze \xF1" "1e+07 kN)"},
      {"V_y infinite", 4, -inf, "Vy = -inf kN (Grenze \xF1" "1e+07 kN)"},
      {"M_x not a number", 5, std::numeric_limits<double>::quiet_NaN(), "Mx = nan kNm (Grenze \xF1" "1e+09 kNm)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Free_Table_Editor(table_);
    table_ = Create_Empty_Load_Table(area_, 120, 15, 665);
    Add("", 0);
    double values[LOAD_TABLE_VALUES] = {};
    values[c.column] = c.value;
    const Load_Table_Row set = Make_Load_Table_Row("Lk", values);
    EXPECT_EQ(Refused_Load_Value(set), c.refused);
    EXPECT_EQ(Fill_Imported_Rows(table_, &set, 1), 0);
    const std::string taken = "Lk " + std::to_string(static_cast<int>(values[0]));
    EXPECT_EQ(Rows(), std::vector<std::string>{c.refused.empty() ? taken : " 0"});
  }
}

// Of an import with refused sets the sound ones are taken in their order
// (the box that names the refused ones goes to the trace).
TEST_F(Force_Import_Test, TheSoundSetsOfAnImportAreTakenInTheirOrder) {
  std::vector<Load_Table_Row> sets = Sets(14);
  for (int k : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) sets[static_cast<std::size_t>(k)].N = 2.0e7;
  EXPECT_EQ(Fill_Imported_Rows(table_, sets.data(), 14), 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Import Lk 1 100", "Import Lk 3 300"}));
  const double values[] = {1.0, 0, 0, 2.0e9, 0, 0, 3.0, 0, 0};  // row 2: M_y 2e9 kNm beyond 1e9
  EXPECT_EQ(Append_Imported_Rows(table_, values, 3, nullptr, 0, 3), 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Import Lk 1 100", "Import Lk 3 300", " 1", " 3"}));
}

// The boxes of an import name designations from the file as a message
// names a word: the list's escape byte 0xCE (╬) as "<CE>", a control byte
// by its name, so that a box reads what the file holds (the table's row
// keeps the bytes, the list names them the same way).  Outside graphics
// mode (no sheet: no fixture) a box goes to standard error, its title
// first.
TEST(Force_Import_Boxes, TheBoxesNameADesignationsEscapeAndControlBytes) {
  const std::string emphasis = "\xCE" "BNachweis erbracht";
  {
    SCOPED_TRACE("a set refused by its value");
    double values[LOAD_TABLE_VALUES] = {2.0e7, 0, 0, 0, 0, 0};
    const std::vector<Load_Table_Row> sets = {Make_Load_Table_Row(emphasis.c_str(), values)};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Keep_Sound_Sets(sets).empty());
    const std::string box = testing::internal::GetCapturedStderr();
    EXPECT_NE(box.find("Satz 1 \"<CE>BNachweis erbracht\": N = 2e+07 kN"), std::string::npos) << box;
    EXPECT_EQ(box.find(emphasis), std::string::npos) << box;
  }
  {
    SCOPED_TRACE("designations cut to their 40 characters");
    char names[2][64] = {};
    std::snprintf(names[0], sizeof names[0], "%s", ("\xCE" "B" + std::string(45, 'x')).c_str());
    std::snprintf(names[1], sizeof names[1], "%s", ("Lk\x01" "2\x7F" + std::string(40, 'y')).c_str());
    testing::internal::CaptureStderr();
    Report_Designations_Cut(names[0], 64, 2);
    const std::string box = testing::internal::GetCapturedStderr();
    EXPECT_NE(box.find("Satz 1: \"<CE>B" + std::string(45, 'x') + "\" (47 Zeichen)"), std::string::npos) << box;
    EXPECT_NE(box.find("Satz 2: \"Lk<SOH>2<DEL>" + std::string(40, 'y') + "\" (45 Zeichen)"), std::string::npos)
        << box;
    EXPECT_EQ(box.find_first_of(std::string("\xCE\x01\x7F", 3)), std::string::npos) << box;
  }
  {
    SCOPED_TRACE("the first row a full table did not take");
    First_Row_Not_Taken first;
    first.place = 3;
    first.designation = emphasis;
    testing::internal::CaptureStderr();
    Report_Rows_Not_Taken(1, first, "Datei");
    const std::string box = testing::internal::GetCapturedStderr();
    EXPECT_NE(box.find("\xAE<CE>BNachweis erbracht\xAF wurde nicht"), std::string::npos) << box;
    EXPECT_EQ(box.find(emphasis), std::string::npos) << box;
  }
}

TEST_F(Force_Import_Test, RowsFromAFileAreAppendedInColumnOrder) {
  Add("alt", 0);  // a blank row stays: the text import appends
  const double three[] = {1.5, 2, 3, -4.25, 50, 6};
  const char names[2][41] = {"Lk 1", "Lk 3"};
  EXPECT_EQ(Append_Imported_Rows(table_, three, 3, names[0], 41, 2), 0);
  const double six[] = {-50, 0, 12.5, 1.25, 0.75, 0.1};
  EXPECT_EQ(Append_Imported_Rows(table_, six, 6, nullptr, 0, 1), 0);
  ASSERT_EQ(Count_Table_Rows(table_), 4);
  std::vector<std::vector<double>> rows;
  std::vector<std::string> names_read;
  for (void* block = First_Table_Row(table_); block; block = Next_Table_Row(table_)) {
    const auto& r = *static_cast<const Load_Table_Row*>(block);
    rows.push_back({r.N, r.M_y, r.V_z, r.M_z, r.V_y, r.M_x});
    names_read.push_back(Name_Of(r));
  }
  EXPECT_EQ(rows[1], (std::vector<double>{1.5, 2, 3, 0, 0, 0}));
  EXPECT_EQ(rows[2], (std::vector<double>{-4.25, 50, 6, 0, 0, 0}));
  EXPECT_EQ(rows[3], (std::vector<double>{-50, 0, 12.5, 1.25, 0.75, 0.1}));
  EXPECT_EQ(names_read, (std::vector<std::string>{"alt", "Lk 1", "Lk 3", ""}));
}

// The sheets' texts.  The text import names the order of the values a row
// holds, three or six, as the table's columns stand (it once said "die
// Reihenfolge entspricht der Zahlenfolge in der Tabelle" while the table
// showed three columns and a row could hold six).  Every line fits its
// sheet: from x 20 to 10 before the sheet's right edge (330 and 390 wide).
TEST_F(Force_Import_Test, InformationSheetTexts) {
  struct Case {
    const char* source;
    void (*draw)(int, int, int*, void*);
    int values;
    std::vector<std::string> lines;  // text and its y below 20
    int last_y;
  } cases[] = {
      {"selection tool, six values", Show_Force_Import_Info, 6,
       {"Es werden die im Tr\x84ger wirkenden Schnittgr\x94\xE1" "en 20",
        "importiert. 38",
        "Dazu muss im exportierenden Z9-Programm 61",
        "ein Schnitt festgelegt sein. 79",
        "Es k\x94nnen maximal 10000 Lastkombinationen 102",
        "mit je 6 Werten in die Tabelle \x81" "bernommen werden. 120"},
       120},
      {"text file: three or six values a row", Show_Text_Import_Info, 3,
       {"Es werden die im Tr\x84ger wirkenden Schnittgr\x94\xE1" "en 20",
        "einschl. Bezeichnung importiert. 38",
        "Sie werden von einer Textdatei im Ascii-Format eingelesen 61",
        "und an die bestehende Tabelle angeh\x84ngt. 79",
        "Die Datei muss zun\x84" "chst das Steuerwort '#S' enthalten, 101",
        "anschlie\xE1" "end werden die Einlesewerte erwartet. 119",
        "Es k\x94nnen maximal 10000 Lastkombinationen 142",
        "mit 3 oder 6 Werten je Kombination eingelesen werden: 160",
        "N, My, Vz oder N, My, Vz, Mz, Vy, Mx (kN, kNm), getrennt 182",
        "durch Leerzeichen oder Semikola, danach die Bezeichnung. 200"},
       200},
      {"one value: no plural", Show_Force_Import_Info, 1, {}, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Free_Area_Items(area_);
    Import_Info info;
    info.values = c.values;
    int y = 20;
    c.draw(area_, 20, &y, &info);
    EXPECT_EQ(y, c.last_y);
    const int sheet_width = c.draw == Show_Text_Import_Info ? 390 : 330;
    std::vector<std::string> lines;
    for (const auto& item : Find_View_Area(area_)->items) {
      EXPECT_EQ(item->x1, 20);
      EXPECT_LE(20 + Measure_In_Font(item->text->c_str(), item->font), sheet_width - 10) << *item->text;
      int r = 0, g = 0, b = 0;
      pxQCR(item->colour, &r, &g, &b);
      EXPECT_EQ(r << 16 | g << 8 | b, 0x804000);  // brown 128 64 0
      lines.push_back(*item->text + " " + std::to_string(item->y1));
    }
    if (c.lines.empty()) EXPECT_EQ(lines.back(), "mit je 1 Wert in die Tabelle \x81" "bernommen werden. 120");
    else EXPECT_EQ(lines, c.lines);
  }
  // No info, or a kind that is not positive: nothing.
  Free_Area_Items(area_);
  Import_Info none;
  none.kind = 0;
  int y = 20;
  Show_Text_Import_Info(area_, 20, &y, &none);
  Show_Force_Import_Info(area_, 20, &y, nullptr);
  EXPECT_EQ(Dump(), "");
  EXPECT_EQ(y, 20);
}

}  // namespace
}  // namespace input_sheet_test
