// The loads tab in one process: the lists of a position built into tables
// and stored back, the row fields by mode, "Tabelle löschen", discarding
// the tables, and the utilisation column with its colours read from the
// painted screen.  Unit conversions are checked against hand values (N per
// kN 1000, Nmm per kNm 1,000,000); places follow by hand from the table
// geometry (placed at x 10, y 50: first row at 120, left edge 15, fields on
// the baseline 10 below a row's top).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "input_sheets/input_sheet_fixture.h"
#include "output/shared_dialogs.h"
#include "position/position_record.h"
#include "shell/environment_services.h"
#include "widgets/area_items.h"

namespace input_sheet_test {
namespace {

// A position record that owns its lists and results.
struct Test_Position {
  Position_Record record;
  Test_Position() { record.plate_buckling = 1; }
  ~Test_Position() {
    Free_Memory(__FILE__, __LINE__, "test", record.first_list);
    Free_Memory(__FILE__, __LINE__, "test", record.second_list);
    Free_Memory(__FILE__, __LINE__, "test", record.first_results);
    Free_Memory(__FILE__, __LINE__, "test", record.second_results);
  }
  void Set_First(const std::vector<Load_Combination>& list) {
    Free_Memory(__FILE__, __LINE__, "test", record.first_list);
    record.first_list = static_cast<Load_Combination*>(
        Allocate_Zeroed_Memory(__FILE__, __LINE__, "test", list.size(), sizeof(Load_Combination)));
    for (std::size_t i = 0; i < list.size(); ++i) record.first_list[i] = list[i];
    record.first_count = static_cast<int>(list.size());
  }
  void Set_Results(const std::vector<double>& U) {
    record.first_results = static_cast<Buckling_Lk_Result*>(
        Allocate_Zeroed_Memory(__FILE__, __LINE__, "test", U.size(), sizeof(Buckling_Lk_Result)));
    for (std::size_t i = 0; i < U.size(); ++i) record.first_results[i].U = U[i];
  }
};

Load_Combination Combination(const char* designation, double N, double V_z, double M_y, double V_y = 0.0,
                             double M_z = 0.0, double M_x = 0.0) {
  Load_Combination c;
  std::snprintf(c.designation, sizeof c.designation, "%s", designation);
  c.N = N;
  c.V_z = V_z;
  c.M_y = M_y;
  c.V_y = V_y;
  c.M_z = M_z;
  c.M_x = M_x;
  return c;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

bool Same_Bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

class Load_Tables_Test : public Input_Sheet_Test {
 protected:
  // One build of tab 4: the first list's table placed at (10, 50) and
  // selected, as the tab builder does it.
  void Build_Tab() {
    Free_Area_Items(area_);
    int y = 50;
    Place_Load_Table(&position_.record, area_, 10, &y, 900, 0);
    EXPECT_EQ(y, 50);
    Select_Load_Table(0);
  }
  Load_Table_Row& Row(int k) {
    void* block = First_Table_Row(Load_Editor_State.first_table);
    for (int i = 0; i < k && block; ++i) block = Next_Table_Row(Load_Editor_State.first_table);
    return *static_cast<Load_Table_Row*>(block);
  }

  Test_Position position_;
};

TEST_F(Load_Tables_Test, TypedValuesAreStoredInNewtonsAndShownAgainInKilonewtons) {
  Set_Load_Editor_Mode(LOAD_EDITOR_BASIC);
  position_.Set_First({Combination("", 0, 0, 0)});
  Build_Tab();
  Row(0).N = 12.5;  // as typed into the fields
  Row(0).M_y = 3.0;
  Store_Load_Tables(&position_.record);
  const Load_Combination& c = position_.record.first_list[0];
  EXPECT_EQ(c.N, 12500.0);    // 12.5 kN x 1000
  EXPECT_EQ(c.M_y, 3000000.0);  // 3 kNm x 1,000,000
  Build_Tab();
  EXPECT_EQ(Lines("float_field"), (std::vector<std::string>{"float_field 62 130 \"   12.50\" 4,2,252 1",
                                                            "float_field 144 130 \"    3.00\" 4,2,252 1",
                                                            "float_field 226 130 \"    0.00\" 4,2,252 1"}));
}

// N 50300 N, V_z 1148 N and M_y 3000.5 Nmm through 100 builds of the tab and
// stores: a value converted to kN and back would drift (1148 x 0.001 x 1000
// is 1148.0000000000002 in double precision); a value the user did not edit
// comes back bit for bit.  The designation is blank-padded to 40 once.
TEST_F(Load_Tables_Test, UneditedValuesComeBackBitForBitThroughManyRoundTrips) {
  ASSERT_FALSE(Same_Bits(1148.0 * 0.001 * 1000.0, 1148.0));  // the drift a plain round trip has
  Set_Load_Editor_Mode(LOAD_EDITOR_SIX_VALUE_BUCKLING);
  const Load_Combination original = Combination("Lk 1", 50300.0, 1148.0, 3000.5, 0.1, 7.0e-3, -2.5e9);
  position_.Set_First({original});
  for (int pass = 0; pass < 100; ++pass) {
    Build_Tab();
    Store_Load_Tables(&position_.record);
  }
  const Load_Combination& c = position_.record.first_list[0];
  for (const auto& [stored, kept] : {std::pair{c.N, original.N}, {c.V_z, original.V_z}, {c.M_y, original.M_y},
                                     {c.V_y, original.V_y}, {c.M_z, original.M_z}, {c.M_x, original.M_x}})
    EXPECT_TRUE(Same_Bits(stored, kept)) << stored << " != " << kept;
  EXPECT_EQ(std::string(c.designation), "Lk 1" + Blanks(36));
}

// An edited value is converted once; the others of the row keep their bits.
TEST_F(Load_Tables_Test, AnEditedValueIsConvertedOnceAndItsNeighboursKeepTheirs) {
  Set_Load_Editor_Mode(LOAD_EDITOR_SIX_VALUE_BUCKLING);
  position_.Set_First({Combination("Lk 1", 50300.0, 1148.0, 3000.5)});
  Build_Tab();
  Row(0).V_z = 2.25;
  Store_Load_Tables(&position_.record);
  for (int pass = 0; pass < 10; ++pass) {
    Build_Tab();
    Store_Load_Tables(&position_.record);
  }
  const Load_Combination& c = position_.record.first_list[0];
  EXPECT_TRUE(Same_Bits(c.V_z, 2250.0));  // 2.25 kN x 1000, exact
  EXPECT_TRUE(Same_Bits(c.N, 50300.0));
  EXPECT_TRUE(Same_Bits(c.M_y, 3000.5));
}

// The designation shows its 40 characters in every mode (six-value plate
// buckling with online calculation once showed 11, so that "Sechs Werte
// ohne Mz" and "Sechs Werte mit Mz" both read "Sechs Werte"): the
// utilisation column stands right of the table.  In the basic mode the
// forces beyond N, M_y and V_z travel hidden with the row; they are below
// their bounds there (1 N, 1000 Nmm), since a force beyond them turns the
// plate-buckling table to six columns.
TEST_F(Load_Tables_Test, RowFieldsByModeAndTheHiddenValuesOfTheBasicMode) {
  struct Case {
    const char* source;
    int mode;
    int online;
    double V_y, M_z, M_x;      // N, Nmm
    std::vector<int> value_x;  // the number fields' x: the row's left edge 15 plus 47, 129, 211, ...
    int designation_x;         // 15 + 539 with six values, 15 + 293 in the basic mode
  } cases[] = {
      {"basic: N, M_y, V_z only", LOAD_EDITOR_BASIC, 1, 0.4, 500.0, 900.0, {62, 144, 226}, 308},
      {"six-value plate buckling with online calculation", LOAD_EDITOR_SIX_VALUE_BUCKLING, 1, 4000, 5e6, 6e6,
       {62, 144, 226, 308, 390, 472}, 554},
      {"six-value plate buckling without it", LOAD_EDITOR_SIX_VALUE_BUCKLING, 0, 4000, 5e6, 6e6,
       {62, 144, 226, 308, 390, 472}, 554},
      {"fatigue: six values", LOAD_EDITOR_FATIGUE, 1, 4000, 5e6, 6e6, {62, 144, 226, 308, 390, 472}, 554},
  };
  const std::string name = "Bezeichnung mit vierzig Zeichen 12345678";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Reset_Tables();
    Set_Load_Editor_Mode(c.mode);
    position_.record.online_calculation = c.online;
    position_.Set_First({Combination(name.c_str(), 1000, 2000, 3e6, c.V_y, c.M_z, c.M_x)});
    Build_Tab();
    std::vector<int> xs;
    for (const std::string& line : Lines("float_field")) xs.push_back(std::stoi(line.substr(12)));
    EXPECT_EQ(xs, c.value_x);
    const std::vector<std::string> fields = Lines("text_field");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0], "text_field " + std::to_string(c.designation_x) + " 130 \"" + name + "\" 4,2,252 1");
    Store_Load_Tables(&position_.record);
    const Load_Combination& stored = position_.record.first_list[0];
    EXPECT_EQ((std::vector<double>{stored.V_y, stored.M_z, stored.M_x}), (std::vector<double>{c.V_y, c.M_z, c.M_x}));
  }
}

// A force beyond N, M_y and V_z turns the plate-buckling table to six
// columns at the next build of the tab, however it came into the table
// (typed, imported: both write the row), and the table goes back to three
// when no combination holds one any more.  Each of V_y, M_z and M_x of the
// second combination is walked from one sign through 0 to the other, from
// beyond its bound to below it: a component counts beyond 1 N or 1000 Nmm
// (0.001 kN, 0.001 kNm in the table; exactly at the bound it does not).
// Biaxial loading keeps six columns whatever the forces; fatigue and load
// introduction show six always.
TEST_F(Load_Tables_Test, AForceBeyondTheThreeTurnsThePlateBucklingTableToSixColumns) {
  struct Column {
    const char* name;
    double Load_Table_Row::*field;
  } columns[] = {{"V_y", &Load_Table_Row::V_y}, {"M_z", &Load_Table_Row::M_z}, {"M_x", &Load_Table_Row::M_x}};
  const double values[] = {-12.5, -0.0011, -0.001, -0.0009, 0.0, 0.0009, 0.001, 0.0011, 12.5};
  const auto six_columns = [&] {
    const bool six = !Find("bitmap", "EC3_beullasten2.bmp").empty();
    const std::size_t rows = static_cast<std::size_t>(position_.record.first_count);
    EXPECT_EQ(Lines("float_field").size(), (six ? 6u : 3u) * rows);
    EXPECT_EQ(Find("bitmap", "EC3_detailslasten.bmp").empty(), six);
    EXPECT_EQ(Load_Editor_Value_Count(), six ? 6 : 3);
    return six;
  };
  for (const Column& column : columns) {
    for (const double value : values) {
      SCOPED_TRACE(std::string(column.name) + " = " + std::to_string(value) + " (table units)");
      Reset_Tables();
      Set_Load_Editor_Mode(LOAD_EDITOR_BASIC);
      position_.record.biaxial = 0;
      position_.Set_First({Combination("Lk 1", -1500000, 180000, 0), Combination("Lk 2", -100000, 150000, 200e6)});
      Build_Tab();
      ASSERT_FALSE(six_columns());
      Row(1).*column.field = value;  // as typed or imported into the row
      Build_Tab();
      EXPECT_EQ(six_columns(), std::fabs(value) > 0.001);
      Row(1).*column.field = 0.0;
      Build_Tab();
      EXPECT_FALSE(six_columns());
    }
  }
  Reset_Tables();
  Set_Load_Editor_Mode(LOAD_EDITOR_SIX_VALUE_BUCKLING);
  position_.record.biaxial = 1;
  position_.Set_First({Combination("Lk 1", -1500000, 180000, 0)});
  Build_Tab();
  EXPECT_TRUE(six_columns()) << "biaxial loading";
  // Biaxial loading switched off with M_z typed: the list keeps the table
  // at six columns until M_z is gone.
  Row(0).M_z = 3.0;
  position_.record.biaxial = 0;
  Build_Tab();
  EXPECT_TRUE(six_columns()) << "M_z typed, biaxial loading off";
  Row(0).M_z = 0.0;
  Build_Tab();
  EXPECT_FALSE(six_columns()) << "M_z typed 0";
  for (const int mode : {LOAD_EDITOR_FATIGUE, LOAD_EDITOR_LOAD_INTRODUCTION}) {
    SCOPED_TRACE(mode);
    Reset_Tables();
    Set_Load_Editor_Mode(mode);
    Build_Tab();
    EXPECT_EQ(Lines("float_field").size(), 6u);
    EXPECT_EQ(Load_Editor_Value_Count(), 6);
  }
}

TEST_F(Load_Tables_Test, DesignationsAreCutAndPaddedToFortyCharacters) {
  Set_Load_Editor_Mode(LOAD_EDITOR_BASIC);
  const std::string long_name = "Bezeichnung mit mehr als vierzig Zeichen 123";  // 44 characters
  position_.Set_First({Combination(long_name.c_str(), 0, 0, 0), Combination("kurz", 0, 0, 0)});
  Build_Tab();
  EXPECT_EQ(std::string(Row(0).designation), long_name.substr(0, 40));
  EXPECT_EQ(std::string(Row(1).designation), "kurz" + Blanks(36));
  Store_Load_Tables(&position_.record);
  EXPECT_EQ(std::string(position_.record.first_list[0].designation), long_name.substr(0, 40));
  EXPECT_EQ(std::string(position_.record.first_list[1].designation), "kurz" + Blanks(36));
}

// "Tabelle löschen" replaces the table by an empty one of the same list;
// stored, an empty table is one blank combination of zeros.
TEST_F(Load_Tables_Test, ClearingTheTableLeavesOneBlankCombination) {
  Set_Load_Editor_Mode(LOAD_EDITOR_BASIC);
  position_.Set_First({Combination("Lk 1", 1, 2, 3), Combination("Lk 2", 4, 5, 6, 7, 8, 9)});
  Build_Tab();
  Loads_Tab_Request_Flags.clear_table = 1;
  EXPECT_EQ(Handle_Load_Editor_Event(), LOAD_EVENT_HANDLED);
  EXPECT_EQ(Loads_Tab_Request_Flags.clear_table, 0);
  EXPECT_EQ(Count_Table_Rows(Load_Editor_State.current_table), 0);
  EXPECT_EQ(Load_Editor_State.current_table, Load_Editor_State.first_table);
  EXPECT_TRUE(Lines("float_field").empty());  // the old rows' fields went with them
  Paint();
  Store_Load_Tables(&position_.record);
  ASSERT_EQ(position_.record.first_count, 1);
  const Load_Combination& c = position_.record.first_list[0];
  EXPECT_EQ(std::string(c.designation), Blanks(40));
  EXPECT_EQ(c.N, 0.0);
  EXPECT_EQ(c.V_z, 0.0);
  EXPECT_EQ(c.M_y, 0.0);
  EXPECT_EQ(c.V_y, 0.0);
  EXPECT_EQ(c.M_z, 0.0);
  EXPECT_EQ(c.M_x, 0.0);
  EXPECT_EQ(Load_Editor_State.first_table, -1);
  EXPECT_EQ(Load_Editor_State.current_table, -1);
}

// The shell's import of position data replaces both lists and discards the
// tables: the next build shows the imported list, not the old table.
TEST_F(Load_Tables_Test, DiscardedTablesLeaveTheImportedListsToTheNextBuild) {
  Set_Load_Editor_Mode(LOAD_EDITOR_BASIC);
  position_.Set_First({Combination("Lk 1", 1000, 2000, 3000)});
  Build_Tab();
  Row(0).N = 99.0;
  Clear_Load_Tables();
  EXPECT_EQ(Load_Editor_State.first_table, -1);
  EXPECT_EQ(Load_Editor_State.current_table, -1);
  EXPECT_EQ(Handle_Load_Editor_Event(), LOAD_EVENT_NOT_MINE);
  Store_Load_Tables(&position_.record);
  EXPECT_EQ(position_.record.first_list[0].N, 1000.0);

  Build_Tab();
  Row(0).N = 99.0;
  Clear_Load_Tables();
  position_.Set_First({Combination("Import", 4000, 5000, 6000), Combination("Import 2", 7000, 0, 0)});
  Build_Tab();
  const std::vector<std::string> fields = Lines("float_field");
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[0], "float_field 62 130 \"    4.00\" 4,2,252 1");
  EXPECT_EQ(fields[3], "float_field 62 152 \"    7.00\" 4,2,252 1");
}

TEST_F(Load_Tables_Test, CallsWithoutAPositionOrWithAnotherListDoNothing) {
  position_.Set_First({Combination("Lk 1", 1000, 2000, 3000)});
  int y = 50;
  Place_Load_Table(nullptr, area_, 10, &y, 900, 0);
  Place_Load_Table(&position_.record, area_, 10, &y, 900, 2);
  Select_Load_Table(5);
  Store_Load_Tables(nullptr);
  EXPECT_EQ(Dump(), "");
  EXPECT_EQ(Load_Editor_State.current_table, -1);
  // A second list is shown for load introduction only.
  Place_Load_Table(&position_.record, area_, 10, &y, 900, 1);
  EXPECT_EQ(Load_Editor_State.second_table, -1);
}

// The results belong to the combinations they were computed for: when a
// list changes its count on the way back into the position, they go, so
// that the utilisation column never reads beyond them.
TEST_F(Load_Tables_Test, ResultsGoWhenTheStoredListChangesItsCount) {
  Set_Load_Editor_Mode(LOAD_EDITOR_BASIC);
  position_.Set_First({Combination("Lk 1", 1000, 0, 0)});
  position_.Set_Results({0.5});
  Build_Tab();
  Build_Tab();
  EXPECT_NE(position_.record.first_results, nullptr);  // same count: kept
  const double zeros[LOAD_TABLE_VALUES] = {};
  const Load_Table_Row row = Make_Load_Table_Row("Lk 2", zeros);
  Append_Table_Row(Load_Editor_State.first_table, &row);
  Build_Tab();
  EXPECT_EQ(position_.record.first_count, 2);
  EXPECT_EQ(position_.record.first_results, nullptr);
}

// The utilisation column with the maximum 1.2 of combination 2, painted.
// Its texts at x 700 from y 130 in steps of 22, each on a white box (x - 5
// .. x + 130, y - 12 .. y + 5) inside a light-grey one; the governing mark's
// pale-yellow box from x + 145 to x + 250, beside the one combination the
// run names governing (1.1996 reads as the maximum but is not the one the
// preview details; it once carried a mark of its own).  Colours: green (0,
// 128, 0) fulfilled, red (255, 0, 0) above 1 and for a failed calculation,
// grey (130, 130, 130) for what is not shown.
TEST_F(Load_Tables_Test, UtilisationColumnColoursAndGoverningMarks) {
  constexpr int GREEN = 0x008000, RED = 0xFF0000, GREY = 0x828282, PALE_YELLOW = 0xFFFFC4;
  const double U[] = {0.874, 1.2, 0.005, 1000.0, std::numeric_limits<double>::quiet_NaN(), 1.1996, 1.0, -1.0};
  struct Row_Expectation {
    const char* source;
    const char* text;
    int colour;
    bool governing;
  } rows[] = {
      {"0.874: fulfilled", "0.874", GREEN, false},
      {"1.2: the maximum, not fulfilled", "1.200  > 1  nicht ok !!", RED, true},
      {"0.005: below 0.01, not computed", "", GREY, false},
      {"1000: above 999.9", "", GREY, false},
      // A failed one says so in the words of the list and the other pages
      // (it once read "XXXXXX", the sign of a U too large to show).
      {"NaN: a failed calculation is never green, and never blank", "nicht ermittelt", RED, false},
      {"1.1996: within 0.001 of the maximum, not the governing one", "1.200  > 1  nicht ok !!", RED, false},
      {"1.0: fulfilled at the limit", "1.000", GREEN, false},
      {"-1: a failed check shows as one, not as a combination without a result", "nicht ermittelt", RED, false},
  };
  std::vector<Load_Combination> list;
  for (int i = 0; i < 8; ++i) list.push_back(Combination("Lk", 1000.0 * (i + 1), 0, 0));
  position_.Set_First(list);
  position_.Set_Results(std::vector<double>(std::begin(U), std::end(U)));
  position_.record.max_U = 1.2;
  position_.record.governing_item = 2;
  position_.record.governing_combination = -1;
  Screen_Colours.always_on = 1;
  int y = 130;
  Add_Utilisation_Column(&position_.record, area_, 700, &y, 22, 18, 300, 1);
  EXPECT_EQ(y, 130 + 8 * 22);
  Paint();
  const Scrollable_View_Area* a = Find_View_Area(area_);
  std::vector<const Area_Item*> texts;
  for (const auto& item : a->items)
    if (item->kind == Area_Item_Kind::text && item->x1 == 700) texts.push_back(item.get());
  ASSERT_EQ(texts.size(), 8u);
  int marks = 0;
  for (int i = 0; i < 8; ++i) {
    const Row_Expectation& r = rows[i];
    SCOPED_TRACE(r.source);
    const int row_y = 130 + 22 * i;
    EXPECT_EQ(*texts[static_cast<std::size_t>(i)]->text, r.text);
    // The text's pixels inside its white box on the screen.
    const int X1 = AREA_LEFT + 700 - 5, X2 = AREA_LEFT + 700 + 130, Y1 = AREA_TOP + row_y - 12,
              Y2 = AREA_TOP + row_y + 5;
    const int green = screen_test::Count(X1, Y1, X2, Y2, GREEN), red = screen_test::Count(X1, Y1, X2, Y2, RED);
    EXPECT_EQ(green > 0, r.colour == GREEN);
    EXPECT_EQ(red > 0, r.colour == RED);
    int r_ = 0, g_ = 0, b_ = 0;
    pxQCR(texts[static_cast<std::size_t>(i)]->colour, &r_, &g_, &b_);
    EXPECT_EQ(r_ << 16 | g_ << 8 | b_, r.colour);
    const bool yellow = screen_test::Count(AREA_LEFT + 700 + 146, AREA_TOP + row_y - 12, AREA_LEFT + 700 + 249,
                                           AREA_TOP + row_y + 6, PALE_YELLOW) > 0;
    EXPECT_EQ(yellow, r.governing);
    marks += r.governing;
  }
  std::vector<std::string> buttons;
  for (const auto& item : a->items)
    if (item->kind == Area_Item_Kind::text && item->x1 == 875) buttons.push_back(*item->text);
  EXPECT_EQ(buttons, std::vector<std::string>(static_cast<std::size_t>(marks), "ma\xE1geb. Lk"));
}

// The button "maßgeb. Lk" stands beside the combination the run names
// governing, the one its preview details, and nowhere else; and why a run
// fails where no U above 1 says so stands below the column in brackets, as
// the list's red line says it, broken to the width of the column and its
// button (x - 15 .. x + 250).  The 160 sample with the imported rows "Sechs
// Werte ohne Mz" (U 0.354) and "Sechs Werte mit Mz" (U 0.319, M_z not
// taken: the run fails with it) is the first case; the button once stood
// beside 0.647 and opened combination 3.
TEST_F(Load_Tables_Test, TheGoverningButtonStandsAtTheCombinationTheRunNamesAndTheReasonBelow) {
  const std::string mz_reason =
      "Nicht ber\x81" "cksichtigt: M\xCE\\z\xCEr in Lk 3 (der Nachweis ber\x81" "cksichtigt nur N, V\xCE\\z\xCEr und "
      "M\xCE\\y\xCEr)";
  struct Result {
    double U;
    int not_met, failed_check;
  };
  struct Case {
    const char* source;
    std::vector<Result> results;
    int governing_item, governing_combination;
    std::string reason;              // the position's failure_reason, as the list writes it
    std::string shown_reason;        // as it reads on the screen
    int marked;                      // the row of the button, 0 none
    std::vector<std::string> texts;  // the column's texts
  } cases[] = {
      {"M_z of combination 3 fails the run over the larger 0.647",
       {{0.647, 0, 0}, {0.354, 0, 0}, {0.319, 0, 1}}, 1, 3, mz_reason,
       "Nicht ber\x81" "cksichtigt: Mz in Lk 3 (der Nachweis ber\x81" "cksichtigt nur N, Vz und My)", 3,
       {"0.647", "0.354", "0.319  nicht ok !!"}},
      {"preconditions of combination 1 not met, 0.9 the maximum", {{0.3, 1, 0}, {0.9, 0, 0}}, 2, 1,
       "Voraussetzungen nicht erf\x81llt", "Voraussetzungen nicht erf\x81llt", 1, {"0.300  nicht ok !!", "0.900"}},
      {"no combination fails by a reason: the maximum", {{0.4, 0, 0}, {0.8, 0, 0}, {0.8002, 0, 0}}, 3, -1, "", "", 3,
       {"0.400", "0.800", "0.800"}},
      {"equal maxima: the first", {{0.8, 0, 0}, {0.8, 0, 0}}, 1, -1, "", "", 1, {"0.800", "0.800"}},
      {"a failed check governs as the first failed one", {{0.5, 0, 0}, {UTILISATION_FAILED, 0, 0}}, 2, -1,
       "Fehler bei den Nachweisen", "Fehler bei den Nachweisen", 2, {"0.500", "nicht ermittelt"}},
      // A run refused before it computed: every U 0, nothing governs.
      {"nothing computed", {{0.0, 0, 0}, {0.0, 0, 0}}, 1, -1, "(keine Ausnutzung ermittelt)",
       "(keine Ausnutzung ermittelt)", 0, {"", ""}},
  };
  const Screen_Colour_Set& c = Screen_Colours;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.source);
    Free_Area_Items(area_);
    std::vector<Load_Combination> list;
    std::vector<double> U;
    for (std::size_t i = 0; i < k.results.size(); ++i) {
      list.push_back(Combination("Lk", 1000.0 * static_cast<double>(i + 1), 0, 0));
      U.push_back(k.results[i].U);
    }
    position_.Set_First(list);
    Free_Memory(__FILE__, __LINE__, "test", position_.record.first_results);
    position_.Set_Results(U);
    for (std::size_t i = 0; i < k.results.size(); ++i) {
      position_.record.first_results[i].not_met = k.results[i].not_met;
      position_.record.first_results[i].failed_check = k.results[i].failed_check;
    }
    position_.record.max_U = k.results[static_cast<std::size_t>(k.governing_item - 1)].U;
    position_.record.governing_item = k.governing_item;
    position_.record.governing_combination = k.governing_combination;
    position_.record.failure_reason = k.reason;
    int y = 130;
    Add_Utilisation_Column(&position_.record, area_, 700, &y, 22, 18, 300, 1);
    const int below_rows = 130 + 22 * static_cast<int>(k.results.size());

    std::vector<std::string> texts;
    for (const Item& item : Items("text"))
      if (item.x == 700) texts.push_back(item.shown);
    EXPECT_EQ(texts, k.texts);
    const std::vector<Item> buttons = Find("text", "ma\xE1geb. Lk");
    if (k.marked == 0) {
      EXPECT_TRUE(buttons.empty());
    } else {
      ASSERT_EQ(buttons.size(), 1u);
      EXPECT_EQ(buttons[0].x, 875);
      EXPECT_EQ(buttons[0].y, 130 + 22 * (k.marked - 1));
    }

    // The reason's words below the column, in the small font, each within
    // x 685 .. 950 (the column's x - 15 and its button's end, x + 250): in
    // order they give the reason in brackets as it reads (an index a piece
    // of its own, 2 below its line); the first line 20 below the rows, each
    // further one 14 lower; *y is the last line's.
    std::string words;
    std::vector<int> lines;
    for (const auto& owned : Find_View_Area(area_)->items) {
      const Area_Item& item = *owned;
      if (item.kind != Area_Item_Kind::text || item.y1 <= below_rows) continue;
      EXPECT_EQ(item.font, c.font_small);
      EXPECT_EQ(Dump_Colour(item.colour), DUMP_BLACK);
      EXPECT_GE(item.x1, 685);
      EXPECT_LE(item.x1 + Measure_In_Font(item.text->c_str(), c.font_small), 950) << *item.text;
      words += *item.text;
      const int line_y = lines.empty() || item.y1 != lines.back() + 2 ? item.y1 : lines.back();
      if (lines.empty() || line_y != lines.back()) lines.push_back(line_y);
    }
    std::string expected = k.shown_reason.empty() ? "" : "(" + k.shown_reason + ")";
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(words, expected);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], below_rows + 20 + 14 * static_cast<int>(i));
    EXPECT_EQ(lines.size() > 1, k.shown_reason.size() > 50) << "broken to the width";
    EXPECT_EQ(y, lines.empty() ? below_rows : lines.back());
  }
}

TEST_F(Load_Tables_Test, UtilisationColumnOnlyWithResultsAndWhenAsked) {
  position_.Set_First({Combination("Lk 1", 1000, 0, 0)});
  int y = 130;
  Add_Utilisation_Column(&position_.record, area_, 700, &y, 22, 18, 300, 1);  // no results
  position_.Set_Results({0.5});
  Add_Utilisation_Column(&position_.record, area_, 700, &y, 22, 18, 300, 0);  // not asked
  EXPECT_EQ(Dump(), "");
  EXPECT_EQ(y, 130);
}

TEST(Load_Editor_Mode, ThreeValuesInTheBasicModeAndSixInEveryOther) {
  struct Case {
    int mode;
    int values;
  } cases[] = {{LOAD_EDITOR_BASIC, 3}, {LOAD_EDITOR_FATIGUE, 6}, {LOAD_EDITOR_LOAD_INTRODUCTION, 6},
               {LOAD_EDITOR_SIX_VALUE_BUCKLING, 6}, {7, 3}, {-1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(Set_Load_Editor_Mode(c.mode), c.mode);
    EXPECT_EQ(Load_Editor_Value_Count(), c.values);
  }
  Set_Load_Editor_Mode(LOAD_EDITOR_BASIC);
}

}  // namespace
}  // namespace input_sheet_test
