// A list text in a message box: the line's own text with the list's escapes
// read as the list viewer reads them, in one font; and on a page, broken
// into lines of a width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp850_text.h"
#include "platform/prop_sheets.h"
#include "platform/screen_test_support.h"
#include "widgets/area_items.h"
#include "widgets/list_text_on_screen.h"
#include "widgets/view_areas.h"

namespace {

TEST(List_Text_On_Screen, ABoxShowsTheListTextInOneFont) {
  const struct {
    const char* source;
    std::string list_text;  // as the list writes it
    std::string box_text;
  } cases[] = {
      {"plain text stays", "Fehler: Abstand der Radachsen"_cp, "Fehler: Abstand der Radachsen"_cp},
      {"an index joined with _", "e = M/F ≤ b╬\\r╬r/2"_cp, "e = M/F ≤ b_r/2"_cp},
      {"the multiplication dot", "0.8╬/.╬rs - n"_cp, "0.8×s - n"_cp},
      {"another raised text", "W╬/2╬r"_cp, "W^2"},
      {"emphasis and colour show nothing", "╬H╬{C 1 230 0 0}nicht ok !!╬{C 768}╬r"_cp, "nicht ok !!"},
      {"a tab stop is a blank", "a╬tb"_cp, "a b"},
      {"the lever arm of a wheel on the bottom flange",
       "m = (b╬\\fu╬r - t╬\\w╬r)/2 - 0.8╬/.╬rs - n = -1.7 mm ≤ 0 (b╬\\fu╬r = 320.0 mm)"_cp,
       "m = (b_fu - t_w)/2 - 0.8×s - n = -1.7 mm ≤ 0 (b_fu = 320.0 mm)"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Box_Text_Of_List_Text(c.list_text), c.box_text);
  }
}

// An area of a small screen's sheet to add the texts to, and the texts it
// holds as "x y text".
struct Page_Area {
  screen_test::Small_Screen screen;
  int area = -1;
  Page_Area() {
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 10, 1);
    area = Create_View_Area(20, 30, 219, 129, 1, 1);
  }
  ~Page_Area() {
    Destroy_View_Area(area);
    Exit_Prop_Sheets();
  }
  Page_Area(const Page_Area&) = delete;
  Page_Area& operator=(const Page_Area&) = delete;
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (const auto& item : Find_View_Area(area)->items)
      items.push_back(std::to_string(item->x1) + " " + std::to_string(item->y1) + " " + *item->text);
    return items;
  }
};

// How far a text moves the next one on, from the widths of whole texts.
int Advance(const std::string& text, int font) {
  return Measure_In_Font((text + "|").c_str(), font) - Measure_In_Font("|", font);
}

// A list text on a page broken into lines of a width: words go on a line
// while they fit with the blank before them, measured by the fonts'
// advances (a blank counts, and so does the gap a font keeps after a
// character), an index in its own font 2 below; a word wider than the width
// stands alone; blanks in a row make one; nothing is added for no text.
// Font 4096 of the screen fonts, the index in 4098.
TEST(List_Text_On_Screen, APageBreaksTheListTextIntoLinesOfAWidth) {
  const Page_Area page;
  const int area = page.area;
  ASSERT_GE(area, 0);
  const auto advance = Advance;
  const int blank = advance(" ", 4096), M = advance("M", 4096), z = advance("z", 4098);
  const int in_Lk = advance("in", 4096) + blank + advance("Lk", 4096);
  const struct {
    const char* source;
    std::string text;
    int width;
    std::vector<std::string> items;  // "x y text" of each text added
    int last_y;
  } cases[] = {
      {"all on one line", "M╬\\z╬r in Lk"_cp, 1000,
       {"10 50 M", std::to_string(10 + M) + " 52 z", std::to_string(10 + M + z + blank) + " 50 in",
        std::to_string(10 + M + z + 2 * blank + advance("in", 4096)) + " 50 Lk"},
       50},
      {"broken where the next word no longer fits", "M╬\\z╬r in Lk"_cp, M + z + blank + in_Lk - 1,
       {"10 50 M", std::to_string(10 + M) + " 52 z", std::to_string(10 + M + z + blank) + " 50 in", "10 64 Lk"},
       64},
      {"exactly the width: one line", "M╬\\z╬r in Lk"_cp, M + z + blank + in_Lk,
       {"10 50 M", std::to_string(10 + M) + " 52 z", std::to_string(10 + M + z + blank) + " 50 in",
        std::to_string(10 + M + z + 2 * blank + advance("in", 4096)) + " 50 Lk"},
       50},
      {"a word wider than the width alone, blanks in a row one", "Lk  Nachweis  in"_cp, advance("Lk", 4096) + 1,
       {"10 50 Lk", "10 64 Nachweis", "10 78 in"}, 78},
      {"no text", "", 100, {}, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Free_Area_Items(area);
    EXPECT_EQ(Add_Area_List_Text_Lines(area, 10, 50, c.text, c.width, 14, 4096, 4098, 0), c.last_y);
    EXPECT_EQ(page.Items(), c.items);
  }
}

// The same text broken alike, each line drawn as Add_Area_List_Text draws
// a text (the reasons below a page's maximum, which a test finds by their
// words as they read): from the line's first word to its last, with the
// blanks the text has between them (two stay two), each run of one font
// one text, the next run where the one before ends.  A text that fits on a
// line is drawn as Add_Area_List_Text draws it; one that does not once ran
// some 700 pixels past the page's edge.
TEST(List_Text_On_Screen, APageBreaksTheListTextIntoLinesThatReadAsTexts) {
  const Page_Area page;
  const int area = page.area;
  ASSERT_GE(area, 0);
  const auto advance = Advance;
  const auto width = [](const std::string& text, int font) { return Measure_In_Font(text.c_str(), font); };
  const int blank = advance(" ", 4096), M = advance("M", 4096), z = advance("z", 4098);
  const int in_Lk = advance("in", 4096) + blank + advance("Lk", 4096);
  const int Mz = width("M", 4096) + width("z", 4098);
  const struct {
    const char* source;
    std::string text;
    int width;
    std::vector<std::string> items;  // "x y text" of each text added
    int last_y;
  } cases[] = {
      {"all on one line", "M╬\\z╬r in Lk"_cp, 1000,
       {"10 50 M", std::to_string(10 + width("M", 4096)) + " 52 z", std::to_string(10 + Mz) + " 50  in Lk"}, 50},
      {"broken where the next word no longer fits", "M╬\\z╬r in Lk"_cp, M + z + blank + in_Lk - 1,
       {"10 50 M", std::to_string(10 + width("M", 4096)) + " 52 z", std::to_string(10 + Mz) + " 50  in", "10 64 Lk"},
       64},
      {"two blanks stay two on a line, the blanks at a break go", "Lk  Nachweis  in"_cp,
       advance("Lk", 4096) + 2 * blank + advance("Nachweis", 4096),
       {"10 50 Lk  Nachweis", "10 64 in"}, 64},
      {"a word wider than the width alone", "Lk  Nachweis  in"_cp, advance("Lk", 4096) + 1,
       {"10 50 Lk", "10 64 Nachweis", "10 78 in"}, 78},
      {"no text", "", 100, {}, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Free_Area_Items(area);
    EXPECT_EQ(Add_Area_List_Text_Line_Runs(area, 10, 50, c.text, c.width, 14, 4096, 4098, 0), c.last_y);
    EXPECT_EQ(page.Items(), c.items);
    if (c.width == 1000) {
      // As Add_Area_List_Text draws it.
      Free_Area_Items(area);
      Add_Area_List_Text(area, 10, 50, c.text, 4096, 4098, 0);
      EXPECT_EQ(page.Items(), c.items);
    }
  }
}

}  // namespace
