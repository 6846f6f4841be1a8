// The in-process fixture of the input-sheet tests: a sheet on a small
// screen with one view area, the tables and the loads tab's state cleared
// before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "input_sheets/item_dump.h"
#include "input_sheets/load_tables.h"
#include "input_sheets/table_editor.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/screen_test_support.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace input_sheet_test {

// Colours as the item dump writes them ("r,g,b").
inline const std::string DUMP_BLACK = "0,0,0", DUMP_BLUE = "4,2,252", DUMP_SILVER = "192,192,192",
                         DUMP_GREY_130 = "130,130,130", DUMP_GREY_160 = "160,160,160", DUMP_GREEN = "0,128,0",
                         DUMP_BROWN = "128,64,0", DUMP_RED = "255,0,0";

// A colour code as the item dump writes it.
inline std::string Dump_Colour(int colour) {
  int r = -1, g = -1, b = -1;
  pxQCR(colour, &r, &g, &b);
  return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

// A sheet on a 1000 x 700 screen with one view area over (20, 30)-(979,
// 679) with a vertical slider: a content point (x, y) is painted at
// (20 + x, 30 + y) while the area is not scrolled.
class Input_Sheet_Test : public ::testing::Test {
 protected:
  static constexpr int AREA_LEFT = 20;
  static constexpr int AREA_TOP = 30;

  void SetUp() override {
    Init_Prop_Sheets();
    Init_Screen_Colours();
    Define_Prop_Sheet(0, 0, 999, 699, 0, 0, "", 10, 1);
    area_ = Create_View_Area(AREA_LEFT, AREA_TOP, 979, 679, 0, 1);
    ASSERT_GE(area_, 0);
    Reset_Tables();
  }
  void TearDown() override {
    Reset_Tables();
    Destroy_View_Area(area_);
    Exit_Prop_Sheets();
  }
  static void Reset_Tables() {
    for (int t = 0; t < MAX_TABLE_EDITORS; ++t) Free_Table_Editor(t);
    Load_Editor_State = Load_Editor_Record{};
    Loads_Tab_Request_Flags = Loads_Tab_Requests{};
  }
  // Paints the area unscrolled.
  void Paint() {
    const Scrollable_View_Area* a = Find_View_Area(area_);
    Draw_View_Area_Items(0, 0, a->left, a->top, a->right, a->bottom, *a);
  }
  std::string Dump() const { return Dump_Area_Items(area_); }
  // The dump's lines that begin with the prefix.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> lines;
    const std::string dump = Dump();
    for (std::size_t start = 0; start < dump.size();) {
      const std::size_t end = dump.find('\n', start);
      const std::string line = dump.substr(start, end - start);
      if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
      start = end == std::string::npos ? dump.size() : end + 1;
    }
    return lines;
  }

  // One line of the dump, taken apart.
  struct Item {
    std::string kind;
    int x = 0;
    int y = 0;
    std::string shown;   // between the quotes
    std::string colour;  // "r,g,b"
    std::string enable;  // the flag's value, or "-"
  };
  // The dump's items, of one kind when a kind is given.
  std::vector<Item> Items(const std::string& kind = "") const {
    std::vector<Item> items;
    for (const std::string& line : Lines(kind.empty() ? "" : kind + " ")) {
      Item item;
      const std::size_t open = line.find('"'), close = line.rfind('"');
      std::istringstream head(line.substr(0, open));
      head >> item.kind >> item.x >> item.y;
      item.shown = line.substr(open + 1, close - open - 1);
      std::istringstream tail(line.substr(close + 1));
      tail >> item.colour >> item.enable;
      items.push_back(item);
    }
    return items;
  }
  // The items of a kind ("" any) whose shown text begins with the text.
  std::vector<Item> Find(const std::string& kind, const std::string& text) const {
    std::vector<Item> found;
    for (const Item& item : Items(kind))
      if (item.shown.compare(0, text.size(), text) == 0) found.push_back(item);
    return found;
  }

  screen_test::Small_Screen screen_{"1000x700"};
  int area_ = -1;
};

}  // namespace input_sheet_test
