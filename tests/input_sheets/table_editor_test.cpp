// The table editor in one process: slots, rows, the items a table adds and
// what a freed table leaves bound.  Places follow by hand from the drawing
// rules: rows from top in steps of the row height, each row's background
// from its top (the first from 6 pixels above) to the next row, the delete
// icon 14 x 16 and the duplicate icon 18 x 16 at their offsets from the
// row's left edge and top, the append row below the last row.  The clicks
// are in input_sheet_scenarios_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "input_sheets/input_sheet_fixture.h"
#include "input_sheets/table_row_icons.h"
#include "widgets/area_items.h"

namespace input_sheet_test {
namespace {

struct Test_Row {
  char name[12];
  double value;
};

int Draw_Test_Row(int, int area, int x, int y, void* row) {
  auto* r = static_cast<Test_Row*>(row);
  Add_Area_Float_Field(area, x + 50, y + 10, &r->value, "%6.1f", 4096, Screen_Colours.blue, &Screen_Colours.always_on);
  Add_Area_Text_Field(area, x + 120, y + 10, r->name, 4096, Screen_Colours.blue, &Screen_Colours.always_on);
  return 1;
}

Test_Row Row(const char* name, double value) {
  Test_Row row{};
  std::snprintf(row.name, sizeof row.name, "%-11s", name);
  row.value = value;
  return row;
}

// Geometry of the tables below: first row at y 40, rows 22 high, from x 15
// to 400, controls at the load tables' offsets.
constexpr int TOP = 40, LEFT = 15, RIGHT = 400, HEIGHT = 22;

class Table_Editor_Test : public Input_Sheet_Test {
 protected:
  int New_Table(int rows) {
    const int t = Create_Table_Editor(area_, TOP, LEFT, RIGHT, HEIGHT, sizeof(Test_Row), Draw_Test_Row);
    const Test_Row blank = Row("neu", 0.0);
    Set_Table_Template_Row(t, &blank);
    Place_Table_Row_Control(t, TABLE_ROW_NUMBER, -3, 10);
    Place_Table_Row_Control(t, TABLE_DELETE_CONTROL, 0, -2);
    Place_Table_Row_Control(t, TABLE_DUPLICATE_CONTROL, 19, -2);
    Place_Table_Row_Control(t, TABLE_APPEND_CONTROL, 3, -2);
    for (int k = 1; k <= rows; ++k) {
      const Test_Row row = Row(("Zeile " + std::to_string(k)).c_str(), 1.5 * k);
      Append_Table_Row(t, &row);
    }
    return t;
  }
};

// The palette colours the table looks up: grey (130, 130, 130) is nearest to
// the palette's 128 grey, light grey (232, 232, 232) to the grey ramp's 228
// (8 + 10 x 22).
const char* const LIGHT_GREY = "228,228,228";
const char* const GREY = "128,128,128";

TEST_F(Table_Editor_Test, SlotOutsideTheTablesOrFreeDoesNothing) {
  New_Table(2);  // slot 0 in use, so that the others are seen to stay untouched
  for (const int slot : {-1, MAX_TABLE_EDITORS, 3}) {
    SCOPED_TRACE(slot);
    const Test_Row row = Row("x", 1.0);
    Append_Table_Row(slot, &row);
    Set_Table_Template_Row(slot, &row);
    Place_Table_Row_Control(slot, TABLE_DELETE_CONTROL, 0, 0);
    Set_Table_Max_Rows(slot, 5);
    EXPECT_EQ(Count_Table_Rows(slot), 0);
    EXPECT_EQ(First_Table_Row(slot), nullptr);
    EXPECT_EQ(Next_Table_Row(slot), nullptr);
    Draw_Table_Editor(slot);
    EXPECT_EQ(Dump(), "");
    EXPECT_EQ(Handle_Table_Editor_Click(slot), TABLE_CLICK_OUTSIDE);
    Free_Table_Editor(slot);
  }
  EXPECT_EQ(Count_Table_Rows(0), 2);
}

TEST_F(Table_Editor_Test, TheFiftySixthTableFindsNoSlotAndAFreedSlotIsTakenAgain) {
  for (int k = 0; k < MAX_TABLE_EDITORS; ++k) ASSERT_EQ(New_Table(0), k);
  EXPECT_EQ(Create_Table_Editor(area_, TOP, LEFT, RIGHT, HEIGHT, sizeof(Test_Row), Draw_Test_Row), -1);
  Free_Table_Editor(7);
  EXPECT_EQ(New_Table(0), 7);
}

TEST_F(Table_Editor_Test, AnEmptyTableShowsOnlyTheAppendRowStartingAtTheTop) {
  Draw_Table_Editor(New_Table(0));
  // No 6-pixel extension above an append row; it ends 5 pixels above the
  // next row (40 + 22 - 5).
  EXPECT_EQ(Dump(), "filled_rect 15 40 \"(400,57)\" " + std::string(LIGHT_GREY) +
                        " -\n"
                        "icon 18 38 \"Append_Row_Icon (53,54)\" -1,-1,-1 -\n"
                        "hot_spot 18 38 \"neue Zeile anf\x81gen (53,54)\" 0,0,0 -\n");
}

TEST_F(Table_Editor_Test, RowsWithTheirControlsNumbersAndTheAppendRow) {
  Draw_Table_Editor(New_Table(2));
  const std::vector<std::string> rects = Lines("filled_rect");
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0], "filled_rect 15 34 \"(400,62)\" " + std::string(LIGHT_GREY) + " -");  // first: 6 above
  EXPECT_EQ(rects[1], "filled_rect 15 62 \"(400,84)\" " + std::string(LIGHT_GREY) + " -");
  EXPECT_EQ(rects[2], "filled_rect 15 84 \"(400,101)\" " + std::string(LIGHT_GREY) + " -");  // append row
  EXPECT_EQ(Lines("icon"), (std::vector<std::string>{
                               "icon 15 38 \"Delete_Row_Icon (29,54)\" -1,-1,-1 -",
                               "icon 34 38 \"Duplicate_Row_Icon (52,54)\" -1,-1,-1 -",
                               "icon 15 60 \"Delete_Row_Icon (29,76)\" -1,-1,-1 -",
                               "icon 34 60 \"Duplicate_Row_Icon (52,76)\" -1,-1,-1 -",
                               "icon 18 82 \"Append_Row_Icon (53,98)\" -1,-1,-1 -",
                           }));
  const std::vector<std::string> spots = Lines("hot_spot");
  ASSERT_EQ(spots.size(), 5u);
  EXPECT_EQ(spots[0], "hot_spot 15 38 \"Zeile l\x94schen (29,54)\" 0,0,0 -");
  EXPECT_EQ(spots[1], "hot_spot 34 38 \"Zeile duplizieren (52,54)\" 0,0,0 -");
  EXPECT_EQ(Lines("float_field"), (std::vector<std::string>{"float_field 65 50 \"   1.5\" 4,2,252 1",
                                                            "float_field 65 72 \"   3.0\" 4,2,252 1"}));
  // Row numbers "%d:" in grey, right-aligned at x 15 - 3 = 12 on the
  // baseline 10 below the row's top.
  const Scrollable_View_Area* a = Find_View_Area(area_);
  std::vector<std::string> numbers;
  for (const auto& item : a->items) {
    if (item->kind != Area_Item_Kind::text) continue;
    numbers.push_back(*item->text);
    EXPECT_EQ(item->x1 + Measure_In_Font(item->text->c_str(), 4096), 12) << *item->text;
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"1:", "2:"}));
  for (const std::string& line : Lines("text "))
    EXPECT_EQ(line.substr(line.find(' ', line.find('"')) + 1), std::string(GREY) + " -") << line;
}

TEST_F(Table_Editor_Test, AtItsMaximumEveryRowShowsTheSwitchedOffDuplicateIconAndNoAppendRow) {
  const int t = New_Table(3);
  Set_Table_Max_Rows(t, 3);
  Draw_Table_Editor(t);
  const std::vector<std::string> icons = Lines("icon");
  ASSERT_EQ(icons.size(), 6u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NE(icons[2 * k].find("Delete_Row_Icon"), std::string::npos);
    EXPECT_NE(icons[2 * k + 1].find("Duplicate_Row_Off_Icon"), std::string::npos);
  }
  // Only the delete controls take clicks.
  for (const std::string& spot : Lines("hot_spot")) EXPECT_NE(spot.find("Zeile l\x94schen"), std::string::npos);
  EXPECT_EQ(Lines("hot_spot").size(), 3u);
  EXPECT_EQ(Lines("filled_rect").size(), 3u);

  // Appending is not limited by the maximum.
  const Test_Row row = Row("mehr", 9.0);
  Append_Table_Row(t, &row);
  EXPECT_EQ(Count_Table_Rows(t), 4);
}

TEST_F(Table_Editor_Test, RowsAreTakenOutInDisplayOrderAndCanBeChangedInPlace) {
  const int t = New_Table(3);
  EXPECT_EQ(Next_Table_Row(t), nullptr);  // no iteration started
  std::vector<double> values;
  for (void* block = First_Table_Row(t); block; block = Next_Table_Row(t)) {
    values.push_back(static_cast<Test_Row*>(block)->value);
    static_cast<Test_Row*>(block)->value *= 2.0;
  }
  EXPECT_EQ(values, (std::vector<double>{1.5, 3.0, 4.5}));
  EXPECT_EQ(static_cast<Test_Row*>(First_Table_Row(t))->value, 3.0);
  EXPECT_NE(Next_Table_Row(t), nullptr);
  EXPECT_NE(Next_Table_Row(t), nullptr);
  EXPECT_EQ(Next_Table_Row(t), nullptr);
  EXPECT_EQ(Next_Table_Row(t), nullptr);  // stays at the end
}

// A freed table takes the items bound into its rows out of the view area
// first: painting the page before it is built again reads no freed row
// (AddressSanitizer would stop the test).  The unbound items stay.
TEST_F(Table_Editor_Test, AFreedTableLeavesNoItemBoundToItsRows) {
  const int t = New_Table(3);
  Draw_Table_Editor(t);
  ASSERT_EQ(Lines("float_field").size(), 3u);
  Free_Table_Editor(t);
  EXPECT_TRUE(Lines("float_field").empty());
  EXPECT_TRUE(Lines("text_field").empty());
  // The append control's hot spot names no row and stays; the rows' control
  // spots go with them.
  EXPECT_EQ(Lines("hot_spot").size(), 1u);
  EXPECT_EQ(Lines("filled_rect").size(), 4u);
  Paint();
  EXPECT_EQ(Count_Table_Rows(t), 0);
}

}  // namespace
}  // namespace input_sheet_test
