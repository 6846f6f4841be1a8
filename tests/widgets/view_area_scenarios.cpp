// Scenarios of the view areas, each run in a process of its own (the areas,
// the short-key switches and the environment keep state for the whole run)
// by view_area_scenarios_test.cpp, with an interaction script in
// WKE_SCRIPT.  Every scenario writes what the program sees to standard
// output, one line per observation.
//
//     view_area_scenarios SCENARIO
//
// The dialog of the scenarios: a sheet (50, 50)-(449, 399); an escape area
// (id 20, also on moves) and a view area over (60, 80)-(439, 339), the view
// area with a vertical slider, so that its visible part is (60, 80)-(422,
// 339) and a content point (x, y) is on the screen at (60 + x - scroll x,
// 80 + y - scroll y); cancel (id 1) at (60, 360) and OK (id 2) at (400, 360).
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "widgets/area_items.h"
#include "widgets/text_editor.h"
#include "widgets/view_area_events.h"
#include "widgets/view_areas.h"
#include "widgets/screen_colours.h"
#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_mouse.h"
#include "platform/px_screen.h"
#include "support/scenario_driver.h"

namespace {

__attribute__((format(printf, 1, 2))) void Say(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

int Open_Dialog(int vertical_slider) {
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
  Init_Screen_Colours();
  Define_Prop_Sheet(50, 50, 449, 399, 1, 0, "Ansicht", 10, 1);
  Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(60, 80, 439, 339, 1, 20));
  const int area = Create_View_Area(60, 80, 439, 339, 0, vertical_slider);
  Add_Single_Button_to_PS(60, 360, SYMBOLIC_BREAK_RASTER, 1);
  Add_Single_Button_to_PS(400, 360, SYMBOLIC_OK_RASTER, 2);
  return area;
}

// Runs the dialog: build() fills the area, report() says what the page
// holds after each run of the area's events.
template <class Build, class Report>
void Run_Dialog(int area, Build build, Report report) {
  Activate_Prop_Sheet();
  for (;;) {
    Set_View_Area_Activity(area, 1);
    Clear_View_Area(area);
    Reset_Input_Enable_Flags();
    build();
    Redraw_View_Area(area);
    const int id = Edit_Prop_Sheet();
    if (id != 20) {
      Say("id %d", id);
      if (id == 1 || id == 2) break;
      continue;
    }
    const int changed = Run_View_Area_Events(area);
    Say("events %d %s", changed, report().c_str());
  }
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
}

// ---------------------------------------------------------------------------
// Items of every kind that take presses, bound to the variables below.

int tick = 0;
int choice = 1;
double length = 1.5;
double fixed = 9.0;
double far_value = 2.5;
char designation[21] = "Lastfall 1          ";
int entry = 0;
std::intptr_t hot = 0;
int button = 0;
int callbacks = 0;

const Choice_Entry ENTRIES[5] = {{0, "Eins"}, {0, "Zwei"}, {0, "Drei"}, {0, "Vier"}, {0, "F\x81nf"}};

void Not_Negative(double* value) {
  ++callbacks;
  if (*value < 0.0) *value = 0.0;
}

void Count_Callback(int) { ++callbacks; }

std::string Field_Report() {
  char line[256];
  std::snprintf(line, sizeof line, "tick %d choice %d length %g fixed %g far %g designation \"%s\" entry %d hot %ld "
                "button %d callbacks %d",
                tick, choice, length, fixed, far_value, designation, entry, static_cast<long>(hot), button, callbacks);
  return line;
}

// Content positions: check box (40, 30); radio buttons (40, 52) and (140,
// 52); number field (40, 80); a read-only number field (200, 80); text field
// (40, 102); choice list (40, 124); hot spot (300, 20)-(340, 40) with cursor
// 18 and a tooltip; bitmap button (250, 160) 36 x 36; a number field far
// down at (200, 400), out of view.
int Fields() {
  const int area = Open_Dialog(1);
  int* editable = &Screen_Colours.always_on;
  int* read_only = &Screen_Colours.off;
  Run_Dialog(
      area,
      [&] {
        const int font = Screen_Colours.font_normal;
        const int black = Screen_Colours.black;
        Add_Area_Check_Box(area, 40, 30, "Grafik", font, black, &tick, editable);
        Set_Item_Callback(area, Count_Callback);
        Add_Area_Radio_Button(area, 40, 52, "eins", font, black, 1, &choice, editable);
        Add_Area_Radio_Button(area, 140, 52, "zwei", font, black, 2, &choice, editable);
        Add_Area_Float_Field(area, 40, 80, &length, "%7.3f", font, black, editable);
        Set_Item_Callback(area, Not_Negative);
        Add_Area_Float_Field(area, 200, 80, &fixed, "%4.0f", font, black, read_only);
        Add_Area_Text_Field(area, 40, 102, designation, font, black, editable);
        Add_Area_Choice_List(area, 40, 124, ENTRIES, font, 10, 5, &entry, editable);
        Set_Item_Callback(area, Count_Callback);
        Add_Area_Hot_Spot(area, 300, 20, 340, 40, 77, &hot);
        Set_Hot_Spot_Cursor(area, 18);
        Set_Hot_Spot_Tooltip(area, "Zeile l\x94schen\nzweite Zeile", 4096, black, 0);
        Add_Area_Bitmap_Button(area, 250, 160, 36, 36, "Knopf.bmp", 0, Screen_Colours.white, 0, "Knopf", 3, &button,
                               editable);
        Add_Area_Float_Field(area, 200, 400, &far_value, "%5.1f", font, black, editable);
      },
      [&] {
        int x = -1, y = -1;
        Get_View_Area_Scroll(area, &x, &y);
        return Field_Report() + " scroll " + std::to_string(x) + " " + std::to_string(y) + " cursor " +
               std::to_string(Mouse_Cursor_Shape());
      });
  return 0;
}

// A choice list near the bottom of a full-screen area (no slider): the
// pop-up opens above its field when it does not fit below.
int Choice_At_Bottom() {
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
  Init_Screen_Colours();
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 10, 1);
  Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(0, 0, NPIXEL_X - 1, NPIXEL_Y - 40, 1, 20));
  const int area = Create_View_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 40, 0, 0);
  Add_Single_Button_to_PS(10, NPIXEL_Y - 30, SYMBOLIC_OK_RASTER, 2);
  Run_Dialog(
      area,
      [&] {
        Add_Area_Choice_List(area, 100, NPIXEL_Y - 100, ENTRIES, Screen_Colours.font_normal, 10, 5, &entry,
                             &Screen_Colours.always_on);
      },
      [&] { return "entry " + std::to_string(entry); });
  return 0;
}

// A text editor over a buffer of at most capacity characters, in the
// content rectangle (10, 10)-(300, 200), i.e. (70, 90)-(360, 280) on the
// screen.
int Editor(const char* text, int capacity) {
  const int area = Open_Dialog(0);
  std::unique_ptr<char[]> buffer = Copy_String_Max(text, capacity);
  Run_Dialog(
      area,
      [&] {
        Add_Area_Text_Editor(area, 10, 10, 300, 200, buffer.get(), capacity, Screen_Colours.black,
                             Screen_Colours.white, 1, &Screen_Colours.always_on);
      },
      [&] {
        std::string shown;
        for (const char* p = buffer.get(); *p; ++p) shown += *p == '\n' ? std::string("\\n") : std::string(1, *p);
        return "\"" + shown + "\"";
      });
  return 0;
}

// 21 areas: the last one finds no slot; after one is destroyed the next
// takes the freed slot.
int Many_Areas() {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Define_Prop_Sheet(0, 0, 400, 300, 0, 0, "", 10, 1);
  for (int i = 0; i < 21; ++i) Say("area %d", Create_View_Area(10, 10, 100, 100, 1, 1));
  Destroy_View_Area(7);
  Say("area %d", Create_View_Area(10, 10, 100, 100, 0, 0));
  Say("short keys %d %d %d %d", Sheet_Short_Keys.break_key, Sheet_Short_Keys.ok_key, Sheet_Short_Keys.help_key,
      Sheet_Short_Keys.jump_key);
  return 0;
}

const test_support::Scenario scenarios[] = {
    {"fields", Fields},
    {"choice_at_bottom", Choice_At_Bottom},
    {"editor", [] { return Editor("Hallo Welt\n", 30); }},
    {"editor_full", [] { return Editor("abc\n", 10); }},
    {"editor_empty", [] { return Editor(nullptr, 5000); }},
    {"many_areas", Many_Areas},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
