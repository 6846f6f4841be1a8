// The view areas, their items and the text editor's line breaking in one
// process: an area on a sheet of a small screen, its record read back and
// its painting checked at pixels whose places follow by hand from the
// drawing rules of the items (content point (x, y) on the screen at
// (left + x - scroll x, top + y - scroll y)).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "widgets/area_items.h"
#include "widgets/text_editor.h"
#include "widgets/view_area_events.h"
#include "widgets/view_areas.h"
#include "widgets/screen_colours.h"
#include "platform/prop_sheets.h"
#include "platform/px_fonts.h"
#include "platform/screen_test_support.h"
#include "platform/tree_view_images.h"
#include "platform/wke_input.h"
#include "platform/wke_trace.h"

namespace {

using screen_test::BLACK;
using screen_test::WHITE;

constexpr int SILVER = 0xC0C0C0;  // palette colour nearest to the item grey (190, 190, 190)
constexpr int PAGE = 0xC8DCFF;    // the background the painting tests give the area
constexpr int FACE = 0xD4D0C8;    // the sheet under the area

void Any_Value(double*) {}

// A sheet on a 400 x 300 screen with one view area over (20, 30)-(219,
// 129) (both sliders: visible (20, 30)-(202, 112)).
class View_Area_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_Prop_Sheets();
    Init_Screen_Colours();
    Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 10, 1);
    area_ = Create_View_Area(20, 30, 219, 129, 1, 1);
    ASSERT_GE(area_, 0);
    record_ = Find_View_Area(area_);
  }
  void TearDown() override {
    Destroy_View_Area(area_);
    Exit_Prop_Sheets();
  }
  // Paints the area with the scroll position at 0, 0.
  void Paint() { Draw_View_Area_Items(0, 0, record_->left, record_->top, record_->right, record_->bottom, *record_); }

  screen_test::Small_Screen screen_;
  int area_ = -1;
  Scrollable_View_Area* record_ = nullptr;
};

TEST(CopyStringMax, ZeroFilledCopyOrALineFeed) {
  const auto none = Copy_String_Max(nullptr, 5000);
  ASSERT_TRUE(none);
  EXPECT_STREQ(none.get(), "\n");
  EXPECT_EQ(none[4999], '\0');
  EXPECT_EQ(none[5000], '\0');
  const auto cut = Copy_String_Max("abcdef", 3);
  EXPECT_STREQ(cut.get(), "abc");
  const auto empty = Copy_String_Max(nullptr, 0);
  EXPECT_EQ(empty[0], '\0');  // no room for the line feed: the terminator stays
}

TEST(InputEnableFlags, RingOfAThousandSlots) {
  Init_Screen_Colours();
  Reset_Input_Enable_Flags();
  EXPECT_EQ(Input_Enable_Cursor, -1);
  int* first = Take_Input_Enable_Slot(1);
  EXPECT_EQ(first, &Input_Enable_Flags[0]);
  EXPECT_EQ(*first, 1);
  EXPECT_EQ(*Take_Input_Enable_Slot(0), 0);
  for (int block = 3; block <= 1000; ++block) Take_Input_Enable_Slot(1);
  EXPECT_EQ(Input_Enable_Cursor, 999);
  *first = 1;
  int* again = Take_Input_Enable_Slot(0);  // the 1001st block
  EXPECT_EQ(again, &Input_Enable_Flags[0]);
  EXPECT_EQ(*again, 0);
  EXPECT_EQ(Current_Input_Enable_Slot(), again);
  Reset_Input_Enable_Flags();
  EXPECT_EQ(Input_Enable_Flags[999], 0);
}

TEST_F(View_Area_Test, SlidersTakeTheirStripAndInvalidIndexesDoNothing) {
  EXPECT_EQ(record_->right, 219 - 17);
  EXPECT_EQ(record_->bottom, 129 - 17);
  EXPECT_EQ(record_->framed, 1);
  EXPECT_EQ(record_->active, 1);
  EXPECT_EQ(Get_View_Area_Background(area_), Nearest_Color_Index(255, 251, 240));
  EXPECT_EQ(Get_View_Area_Background(20), -1);
  EXPECT_EQ(Get_View_Area_Background(area_ + 1), -1);  // a free slot
  int w = 7, h = 7;
  Get_View_Area_Size(20, &w, &h);
  EXPECT_EQ(w, 7);
  Get_View_Area_Size(area_, &w, &h);
  EXPECT_EQ(w, 182);
  EXPECT_EQ(h, 82);
  Add_Area_Line(20, 0, 0, 10, 10, 0);  // nothing, no crash
}

TEST_F(View_Area_Test, RedrawGreysASliderWithNothingToScroll) {
  test_support::Temporary_Directory directory;
  const test_support::Scoped_Environment_Variable trace("WKE_TRACE", directory.file("trace").c_str());
  Reset_Environment_Trace();
  // Visible 182 x 82.  A filled rectangle grows the content to its corner
  // without margin: 182 x 82 greys both sliders, one pixel more makes the
  // vertical one active.
  Add_Area_Filled_Rect(area_, 0, 0, 182, 82, 0);
  Redraw_View_Area(area_);
  Add_Area_Filled_Rect(area_, 0, 0, 10, 83, 0);
  Redraw_View_Area(area_);
  Reset_Environment_Trace();
  const std::string text = test_support::Read_File(directory.file("trace"));
  const std::string v = std::to_string(record_->vertical_slider), h = std::to_string(record_->horizontal_slider);
  const std::size_t first = text.find("Change_Activity_PS " + v + " -1\n");
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(text.find("Change_Activity_PS " + h + " -1\n"), std::string::npos);
  EXPECT_NE(text.find("Change_Activity_PS " + v + " 1\n", first), std::string::npos);
}

TEST_F(View_Area_Test, ScrollByIsHeldWithinTheContent) {
  Add_Area_Filled_Rect(area_, 0, 0, 182, 500, 0);  // scroll y up to 500 - 82 = 418
  Redraw_View_Area(area_);
  Set_Scrollable_Area_PS(record_->sheet_area, 0, 400);
  int dx = 30, dy = 500;
  Scroll_View_Area_By(area_, &dx, &dy);
  EXPECT_EQ(dy, 18);
  EXPECT_EQ(record_->scroll_y, 418);
  EXPECT_EQ(dx, 0);  // no horizontal content beyond the visible width
  dy = -1000;
  Scroll_View_Area_By(area_, &dx, &dy);
  EXPECT_EQ(dy, -400);  // from the sheet's position 400 to 0
  EXPECT_EQ(record_->scroll_y, 0);
}

TEST_F(View_Area_Test, ClearingKeepsTheUsersScrollPositionOnlyWhenActive) {
  Add_Area_Filled_Rect(area_, 0, 0, 182, 500, 0);
  Redraw_View_Area(area_);
  Set_Scrollable_Area_PS(record_->sheet_area, 0, 120);  // the user scrolls
  Clear_View_Area(area_);
  EXPECT_EQ(record_->scroll_y, 120);
  EXPECT_EQ(record_->content_height, 0);
  Set_View_Area_Activity(area_, 0);
  Set_Scrollable_Area_PS(record_->sheet_area, 0, 60);
  Clear_View_Area(area_);
  EXPECT_EQ(record_->scroll_y, 120);
}

TEST_F(View_Area_Test, ScrollIntoViewTakesTenStepsOfThirtyMilliseconds) {
  Add_Area_Filled_Rect(area_, 0, 0, 182, 500, 0);
  Redraw_View_Area(area_);
  const long long start = Virtual_Time();
  Scroll_Area_Into_View(area_, 10, 10, 50, 50);  // visible already
  EXPECT_EQ(Virtual_Time(), start);
  // Target y: the rectangle's bottom 300 at the visible bottom, 300 - 82.
  Scroll_Area_Into_View(area_, 10, 280, 50, 300);
  EXPECT_EQ(Virtual_Time(), start + 300);
  EXPECT_EQ(record_->scroll_y, 218);
}

TEST_F(View_Area_Test, AddersStoreAndGrowTheContent) {
  const int font = 4096;
  Pop_RFont(font);
  const int width = Measure_Text_Width("Feld");
  Push_RFont();
  Add_Area_Text(area_, 300, 20, "Feld", font, 0, 1);
  EXPECT_EQ(Last_Area_Item(area_)->x1, 300 - width);
  EXPECT_EQ(record_->content_width, 300 + 10);  // x1 + width + 10
  Set_Item_Callback(area_, Any_Value);
  EXPECT_EQ(Last_Area_Item(area_)->double_callback, nullptr);

  Add_Area_Check_Box(area_, 500, 40, nullptr, font, 0, nullptr, nullptr);
  EXPECT_EQ(record_->content_width, 510);
  EXPECT_EQ(record_->content_height, 50);

  double value = 12345.678;
  Add_Area_Float_Field(area_, 10, 60, &value, "%6.2f", font, 0, nullptr);
  EXPECT_EQ(Last_Area_Item(area_)->field_width, 6);
  EXPECT_EQ(Last_Area_Item(area_)->font, 0);  // 4096 without the bit 0x1000

  char blanks[41];
  std::memset(blanks, ' ', 40);
  blanks[40] = '\0';
  Add_Area_Text_Field(area_, 10, 80, blanks, font, 0, nullptr);
  Set_Text_Field_Width(area_, 11);
  EXPECT_EQ(Last_Area_Item(area_)->visible_width, 11);
  Set_Text_Field_Width(area_, 60);
  EXPECT_EQ(Last_Area_Item(area_)->visible_width, 40);

  const Choice_Entry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
  // An index the list does not offer stays as held (it was once set to 0).
  int index = 7;
  Add_Area_Choice_List(area_, 10, 100, entries, font, 10, 5, &index, nullptr);
  EXPECT_EQ(index, 7);
  EXPECT_EQ(Last_Area_Item(area_)->field_width, 70);  // 10 characters of 6 + 1 pixels in the field font

  // Entries wider than the characters asked for widen the list to the
  // widest, so that the arrow cuts none: about 121 pixels in the normal
  // font, where 15 characters are 105.
  const Choice_Entry sides[2] = {{0, "Radlast am Obergurt "}, {0, "Radlast am Untergurt"}};
  Add_Area_Choice_List(area_, 10, 120, sides, font, 15, 2, &index, nullptr);
  EXPECT_EQ(Last_Area_Item(area_)->field_width,
            std::max(Measure_In_Font(sides[0].text, 4096), Measure_In_Font(sides[1].text, 4096)));
  EXPECT_GT(Last_Area_Item(area_)->field_width, 105);
}

TEST_F(View_Area_Test, TextsBelowTheBottomAreDrawnOnlyWithin12Pixels) {
  test_support::Temporary_Directory directory;
  const test_support::Scoped_Environment_Variable trace("WKE_TRACE", directory.file("trace").c_str());
  const test_support::Scoped_Environment_Variable drawing("WKE_TRACE_DRAWING", "1");
  Reset_Environment_Trace();
  // Visible bottom B = 112: baseline 30 + 94 = B + 12 is drawn, B + 13 and a
  // baseline above the top (29) are not.
  Add_Area_Text(area_, 0, 94, "unten", 4096, 0, 0);
  Add_Area_Text(area_, 0, 95, "weg", 4096, 0, 0);
  Add_Area_Text(area_, 0, -1, "oben", 4096, 0, 0);
  Paint();
  Reset_Environment_Trace();
  const std::string text = test_support::Read_File(directory.file("trace"));
  EXPECT_NE(text.find("pxText 20 124 \xAEunten\xAF"), std::string::npos);
  EXPECT_EQ(text.find("pxText 20 125 \xAEweg\xAF"), std::string::npos);
  EXPECT_EQ(text.find("pxText 20 29 \xAEoben\xAF"), std::string::npos);
  EXPECT_NE(text.find("pxQTxX \xAEweg\xAF"), std::string::npos);  // measured when added, never drawn
}

TEST_F(View_Area_Test, FieldsShowTheirWidthAndTheirEnableFlag) {
  Set_View_Area_Background(area_, Nearest_RGB_Color(200, 220, 255));
  // "%6.2f" of 12345.678 is "12345.68"; the field shows 6 characters,
  // "12345.", 6 x 7 - 1 = 41 pixels of the field font, widened to 42.  At
  // (40, 40), i.e. X 60, Y 70: white box (54, 57)-(108, 75), dotted frame
  // with its right side at X + 42 + 7 = 109 (every other pixel from y 57).
  double value = 12345.678;
  Add_Area_Float_Field(area_, 40, 40, &value, "%6.2f", 4096, Screen_Colours.black, &Screen_Colours.always_on);
  // Read-only at (40, 70), i.e. X 60, Y 100: no white box, a grey frame.
  double other = 1.0;
  Add_Area_Float_Field(area_, 40, 70, &other, "%4.1f", 4096, Screen_Colours.black, &Screen_Colours.off);
  Paint();
  EXPECT_EQ(Screen_Pixel(55, 58), WHITE);
  EXPECT_EQ(Screen_Pixel(109, 59), BLACK);
  EXPECT_EQ(Screen_Pixel(109, 60), PAGE);
  EXPECT_EQ(Screen_Pixel(110, 59), PAGE);
  EXPECT_EQ(Screen_Pixel(123, 59), PAGE);  // where the frame of the whole text would be
  EXPECT_EQ(Screen_Pixel(53, 87), SILVER);
  EXPECT_EQ(Screen_Pixel(55, 89), PAGE);
}

TEST_F(View_Area_Test, CheckBoxGlyphAndBitmapButtonTiles) {
  test_support::Temporary_Directory directory;
  // Four 10 x 10 tiles side by side: read-only red, normal green, hover
  // blue, pressed yellow.
  std::vector<std::uint32_t> pixels(40 * 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 40; ++x)
      pixels[static_cast<std::size_t>(y * 40 + x)] = std::array<std::uint32_t, 4>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}[x / 10];
  test_support::Write_File(directory.file("tiles.bmp"), screen_test::Bmp_File(40, 10, 24, pixels));
  const std::string file = directory.file("tiles.bmp");
  int ticked = 1, empty = 0;
  // Check boxes at (40, 20) and (140, 20): glyphs (40, 40)-(52, 52) and
  // (140, 40)-(152, 52); row 5 (y 45) of the ticked glyph 0xD1D8 has its
  // pixel 7 set, the empty glyph's 0xC018 not.
  Add_Area_Check_Box(area_, 40, 20, nullptr, 4096, Screen_Colours.black, &ticked, &Screen_Colours.always_on);
  Add_Area_Check_Box(area_, 140, 20, nullptr, 4096, Screen_Colours.black, &empty, &Screen_Colours.always_on);
  // Buttons at (60, 50) and (90, 50): screen (80, 80)-(89, 89) and (110, 80).
  Add_Area_Bitmap_Button(area_, 60, 50, 10, 10, file.c_str(), 0, -1, 0, nullptr, 1, &empty, &Screen_Colours.off);
  Add_Area_Bitmap_Button(area_, 90, 50, 10, 10, file.c_str(), 0, -1, 0, nullptr, 1, &empty, &Screen_Colours.always_on);
  Paint();
  EXPECT_EQ(Screen_Pixel(47, 45), BLACK);
  EXPECT_EQ(Screen_Pixel(147, 45), WHITE);
  EXPECT_EQ(Screen_Pixel(140, 45), BLACK);  // the box's left side
  EXPECT_EQ(Screen_Pixel(85, 85), 0xFF0000);
  EXPECT_EQ(Screen_Pixel(115, 85), 0x00FF00);
}

TEST_F(View_Area_Test, IconIsDrawnCentredLayerByLayer) {
  // A 3 x 2 image: a red layer 111 / 101 and a layer without a colour of its
  // own, 010 / 000, drawn in the item's blue.  Item (100, 10)-(110, 20) on
  // the screen (120, 40)-(130, 50): centre (125, 45), top left (124, 44).
  static const unsigned char red_bits[] = {0xE0, 0xA0};
  static const unsigned char own_bits[] = {0x40, 0x00};
  static const Tree_View_Image_Layer layers[] = {{Nearest_RGB_Color(255, 0, 0), red_bits}, {-1, own_bits}};
  static const Tree_View_Image image{3, 2, 2, layers};
  Add_Area_Icon(area_, &image, 100, 10, 110, 20, Nearest_RGB_Color(0, 0, 255));
  EXPECT_EQ(record_->content_width, 120);
  Paint();
  EXPECT_EQ(Screen_Pixel(124, 44), 0xFF0000);
  EXPECT_EQ(Screen_Pixel(125, 44), 0x0000FF);
  EXPECT_EQ(Screen_Pixel(126, 44), 0xFF0000);
  EXPECT_EQ(Screen_Pixel(125, 45), WHITE);  // the area's background
  EXPECT_EQ(Screen_Pixel(126, 45), 0xFF0000);
  EXPECT_EQ(Screen_Pixel(127, 44), WHITE);
}

TEST_F(View_Area_Test, TooltipNearTheCornerEndsNinePixelsInside) {
  // Screen 400 x 300, mouse at (390, 290): three lines would end beyond the
  // screen, so the box is moved to end at (391, 291).
  M_XPOS = 390;
  M_YPOS = 290;
  Show_Tooltip_Box("eins\nzwei\ndrei", 1);
  EXPECT_EQ(Screen_Pixel(391, 291), BLACK);
  EXPECT_EQ(Screen_Pixel(391, 291 - 3 * RFONT_HEIGHT - 5), BLACK);
  EXPECT_EQ(Screen_Pixel(390, 290), WHITE);
  EXPECT_EQ(Screen_Pixel(392, 292), FACE);  // the sheet as it was
  screen_test::Small_Screen::Fill(0x123456);
  Show_Tooltip_Box(nullptr, 0);
  EXPECT_EQ(Screen_Pixel(391, 291), FACE);  // the saved screen back
  EXPECT_EQ(Screen_Pixel(392, 292), 0x123456);
}

TEST_F(View_Area_Test, EditorBreaksALongWordAfterTheCharacterThatIsTooWide) {
  // Editor (0, 0)-(100, 60): lines wrap at 100 - 20 = 80 pixels of font
  // 4099.  A word without blanks: the first line holds the characters up to
  // and including the first one that makes it wider than 80 pixels.
  char text[] = "abcdefghijklmnopqrstuvwxyz\n";
  Add_Area_Text_Editor(area_, 0, 0, 100, 60, text, 26, Screen_Colours.black, Screen_Colours.white, 1,
                       &Screen_Colours.always_on);
  const Area_Item& item = *Last_Area_Item(area_);
  Draw_Text_Editor(item, 20, 30, 120, 90);
  Pop_RFont(4099);
  int too_wide = 1;
  while (pxQTxX(text, too_wide, nullptr, nullptr, nullptr, nullptr) <= 80) ++too_wide;
  Push_RFont();
  const Text_Editor_State& state = *item.editor;
  ASSERT_GE(state.lines.size(), 3u);
  EXPECT_EQ(state.lines[0], 0);
  EXPECT_EQ(state.lines[1], too_wide);
  EXPECT_EQ(state.lines.back(), 27);  // the terminating zero
  EXPECT_EQ(state.visible_lines, (60 - 22) / 14);
}

TEST_F(View_Area_Test, FillGaugeShowsTheShareOfTheMaximumLength) {
  // 10 of 20 characters in the rectangle (20, 30)-(120, 90): the gauge
  // (22, 87) to 22 + trunc(0.5 x 93) = 68.
  char text[21] = "abcdefghi\n";
  Add_Area_Text_Editor(area_, 0, 0, 100, 60, text, 20, Screen_Colours.black, Screen_Colours.white, 1,
                       &Screen_Colours.always_on);
  Text_Editor_State& state = *Last_Area_Item(area_)->editor;
  state.x1 = 20, state.y1 = 30, state.x2 = 120, state.y2 = 90;
  Draw_Text_Editor_Scrollbar(state);
  EXPECT_EQ(Screen_Pixel(68, 87), 0xFF8C8C);
  EXPECT_EQ(Screen_Pixel(69, 87), FACE);
  EXPECT_EQ(Screen_Pixel(22, 88), 0xFF8C8C);
}

}  // namespace
