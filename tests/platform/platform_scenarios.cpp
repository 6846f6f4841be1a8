// Scenarios of the property sheets, the in-place editors and the input
// model, each run in a process of its own (the environment keeps state for
// the whole run) by sheet_scenarios_test.cpp, with an interaction script in
// WKE_SCRIPT.  Every scenario writes what the program would see to standard
// output, one line per observation.
//
//     platform_scenarios SCENARIO
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "platform/short_edit.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/wke_messages.h"
#include "prompt_scenario.h"
#include "support/scenario_driver.h"

namespace {

using prompt_scenario::Say;

bool Inside(int x1, int y1, int x2, int y2) { return M_XPOS >= x1 && M_XPOS <= x2 && M_YPOS >= y1 && M_YPOS <= y2; }

// The hover loop of a view area: waits until the mouse leaves the
// rectangle, the left button goes down or the wheel turns.
void Hover(int x1, int y1, int x2, int y2) {
  WKE_Message message;
  InitWKEMessage(&message);
  for (;;) {
    GetWKEMessage(0x80000 | 0x4020 | 2, &message);
    if (!Inside(x1, y1, x2, y2) || M_LEFT || M_SCROLL) return;
  }
}

// A file-name prompt: a text field (id 14) over a 260-character name, cancel
// (15) and OK (16).
int Text_Dialog() {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  static char name[261] = "alter Name";
  prompt_scenario::Define_File_Prompt(name);
  msStCu(120, 205);
  Activate_Prop_Sheet();
  prompt_scenario::Run_File_Prompt(name);
  return 0;
}

// Escape and Enter end a sheet only where the sheet or the user's settings
// enable them.
int Short_Keys() {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Define_Prop_Sheet(100, 100, 399, 299, 1, 1, "Kurztasten", 10, 1);
  Add_Single_Button_to_PS(112, 260, SYMBOLIC_BREAK_RASTER, 1);
  Add_Single_Button_to_PS(350, 260, SYMBOLIC_OK_RASTER, 2);
  Add_Help_to_PS(240, 260, "hilfe_thema");
  Change_Activity_PS(Add_Single_Button_to_PS(160, 230, SYMBOLIC_MORE_RASTER, 4), 0);  // passive
  Activate_Prop_Sheet();
  Say("id %d", Edit_Prop_Sheet());  // Enter (UseSheetOkShortKey is on); Escape and F1 before it are dropped
  Set_Windows_Break_Button(7);
  Say("id %d", Edit_Prop_Sheet());  // Escape
  Say("id %d", Edit_Prop_Sheet());  // the passive button does not fire; the help button does
  Undefine_Prop_Sheet();
  return 0;
}

// An escape area with mouse-move events and the hover loop behind it; the
// script ends while the mouse rests in the area.
int Hover_End() {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 120, 1);
  const int area = Add_Escape_Area_to_PS(50, 50, 300, 300, 1, 20);
  Set_Escape_Area_to_MouseMoveEvent(area);
  Activate_Prop_Sheet();
  for (;;) {
    const int id = Edit_Prop_Sheet();
    Say("id %d at %d %d", id, M_XPOS, M_YPOS);
    Hover(50, 50, 300, 300);
    Say("hover ended at %d %d", M_XPOS, M_YPOS);
  }
}

// Paints the area: a pale background and a rule with a number every 40
// content pixels, so that a snapshot shows how far it is scrolled.
void Paint(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* user) {
  Say("paint %d %d %d %d %d %d %s", scroll_x, scroll_y, x1, y1, x2, y2, static_cast<const char*>(user));
  pxView(x1, y1, x2, y2);
  pxFgc(Nearest_RGB_Color(255, 251, 240));
  pxRect(x1, y1, x2, y2);
  pxFgc(Nearest_RGB_Color(0, 0, 255));
  for (int y = 0; y < 600; y += 40) {
    pxLine(x1, y1 + y - scroll_y, x2, y1 + y - scroll_y);
    char number[8];
    std::snprintf(number, sizeof number, "%d", y);
    pxText(x1 + 4 - scroll_x, y1 + y - scroll_y + 14, number, -1);
  }
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Change_Activity_PS(area, 1);  // a paint inside a paint is skipped
}

// A dialog with register tabs and a scrollable area with a vertical slider.
int Register_Scroll() {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Set_MouseWheel_Activity(1);
  static char user[] = "Seite";
  Define_Prop_Sheet(20, 20, 419, 319, 1, 1, "Register", 10, 1);
  const int tabs = Add_Register_to_PS(30, 50, 409, 279, 30);
  Add_Member_to_Register(tabs, 34, 104, "Eins", 10001);
  Add_Member_to_Register(tabs, 105, 175, "Zwei", 10002);
  Set_Selected_Register_Member(tabs, 10001);
  Add_Escape_Area_to_PS(40, 90, 380, 260, 1, 100);
  const int area = Add_Scrollable_Area_to_PS(40, 90, 380 - 17, 260, 1, 0, 10, 10, Paint, user, 1);
  const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Set_VSlider_Speed(slider, 0.1, 0.0);
  Add_Single_Button_to_PS(370, 285, SYMBOLIC_OK_RASTER, 8);
  Resize_Origin_of_Scrollable_Area_PS(area, 300, 600);
  Activate_Prop_Sheet();
  for (;;) {
    const int id = Edit_Prop_Sheet();
    int x = 0, y = 0;
    Inquire_Scrollable_Area_PS(area, &x, &y);
    Say("id %d scroll %d %d", id, x, y);
    if (id == 100)
      while (M_LEFT) Get_Mouse_Event();
    if (id == 8) break;
  }
  Undefine_Prop_Sheet();
  return 0;
}

// A movable sheet dragged by its title.
int Drag() {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Define_Prop_Sheet(100, 100, 299, 199, 1, 1, "Nachfrage", 10, 1);
  Add_Single_Button_to_PS(250, 170, SYMBOLIC_OK_RASTER, 2);
  int dx = 0, dy = 0;
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&dx, &dy);
  Say("id %d", Edit_Prop_Sheet());
  Say("displacement %d %d", dx, dy);
  Undefine_Prop_Sheet();
  return 0;
}

// In-place edits of a number and of a text.
int Number_Edit() {
  Init_Grafik_Mode();
  double value = 2.0;
  for (int i = 0; i < 4; ++i) {
    const int result = Short_Edit_Float(100, 100, "%6.2f", &value);
    Say("result %d key %d value %g", result, LAST_SHEET_EDIT_KEY, value);
  }
  char designation[41];
  std::memset(designation, ' ', 40);
  designation[40] = '\0';
  Set_Short_Edit_Text_Scrollmode(40);
  const int result = Short_Edit_Text(100, 130, designation, 20, 0);
  Say("result %d key %d text [%s]", result, LAST_SHEET_EDIT_KEY, designation);
  return 0;
}

// A number edited in place again and again, its value 6.04 shown "6.0" in
// "%5.1f": each edit's end, the value with all its digits, and whether the
// editor says it kept the value as held.
int Held_Number_Edit() {
  Init_Grafik_Mode();
  double value = 6.04;
  for (int i = 0; i < 10; ++i) {
    const int result = Short_Edit_Float(100, 100, "%5.1f", &value);
    Say("result %d key %d kept %d value %.17g%s", result, LAST_SHEET_EDIT_KEY, LAST_SHORT_EDIT_KEPT, value,
        value == 0.0 && std::signbit(value) ? " (signed zero)" : "");
  }
  // A value whose text is longer than the editor holds (1e40 in "%5.1f",
  // 43 characters): the editor opens with its first 32, which read as
  // about 1e31; left as it opened, the value stays 1e40.
  value = 1e40;
  const int result = Short_Edit_Float(100, 100, "%5.1f", &value);
  Say("result %d key %d kept %d value %.17g", result, LAST_SHEET_EDIT_KEY, LAST_SHORT_EDIT_KEPT, value);
  return 0;
}

// No script, no graphics mode: nothing waits.
int No_Script() {
  Init_Message();
  Fill_Message("Frage?");
  Say("answer %d", Answer_is_Yes(1));
  WKESleep(100000000);
  Say("clock %lld", Virtual_Time());
  const int bits = GetWKEMessage(0x20 | 0x1, nullptr);
  Say("bits 0x%x at %d %d", bits, M_XPOS, M_YPOS);
  GetWKEMessage(0x20 | 0x1, nullptr);
  Say("not reached");
  return 0;
}

// The virtual clock: a loop that sleeps while the button is held, and timer
// messages while the mouse rests.
int Clock() {
  Init_Grafik_Mode();
  WKE_Message message;
  InitWKEMessage(&message);
  GetWKEMessage(0x2, &message);
  Say("down at %lld", message.time);
  int sleeps = 0;
  while (M_LEFT) {
    WKESleep(100);
    ++sleeps;
  }
  Say("released after %d sleeps, clock %lld", sleeps, Virtual_Time());
  const int previous = WKESetTimer(1);
  int ticks = 0;
  int bits = 0;
  while ((bits = GetWKEMessage(0x40000022, &message)) == 0x40000000) ++ticks;
  WKESetTimer(previous);
  Say("ticks %d, then 0x%x at %lld, %d %d", ticks, bits, message.time, message.x, message.y);
  message.timer = 50;
  bits = GetWKEMessage(0x40000021, &message);
  Say("own timer 0x%x at %lld", bits, message.time);
  return 0;
}

// Input that happens while the program sleeps is not lost; a pretended
// click (the program writes M_LEFT) is undone by Get_Mouse_Event; a press
// that ends an in-place edit reaches the sheet.
int Busy() {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 120, 1);
  Add_Single_Button_to_PS(500, 400, SYMBOLIC_OK_RASTER, 2);
  Activate_Prop_Sheet();
  WKESleep(300);
  Say("after the sleep: key %d, left %d", hitkey(), M_LEFT);
  Say("id %d", Edit_Prop_Sheet());
  Say("key %d", getkey());
  M_LEFT = 1;
  M_YPOS -= 22;
  Get_Mouse_Event();
  Say("pretended click undone: left %d at %d %d", M_LEFT, M_XPOS, M_YPOS);
  char text[11] = "abc";
  const int result = Short_Edit_Text(50, 50, text, 10, 0);
  Say("edit %d key %d text %s", result, LAST_SHEET_EDIT_KEY, text);
  M_XPOS = 55;
  M_YPOS = 60;
  Say("id %d", Edit_Prop_Sheet());
  Undefine_Prop_Sheet();
  return 0;
}

void Count_Call() { Say("menu function called"); }

// The dialogs answered from the script.
int Dialogs() {
  Init_Grafik_Mode();
  WKE_File_Request request;
  InitWKEGetFileNameEx(&request, 0x1009, "Dateiname", "C:\\", "alle Dateien (*.*)", 0, 0, 0, 261);
  int chosen = WKEGetFileNameEx(&request);
  Say("file %d %s", chosen, request.path.c_str());
  InitWKEGetFileNameEx(&request, 0x2004, "Dateiname", "/daten\\lasten", "alle Dateien (*.*)", 0, 0, 0, 261);
  chosen = WKEGetFileNameEx(&request);
  Say("file %d %s", chosen, request.path.c_str());
  Say("file %d", WKEGetFileNameEx(&request));
  InitWKEGetFileNameEx(&request, 0x1009, "Dateiname", "/daten", "alle Dateien (*.*)", 0, 0, 0, 12);
  Say("file %d", WKEGetFileNameEx(&request));

  const Popup_Menu_Item item{"Sonderzeichen", 1, nullptr, "_SPEC", Count_Call};
  const Popup_Menu_Record menu{1, 13, &item};
  Say("menu %d", Menue_Manager(&menu));
  Say("character %d", Get_UserSelected_SpecialCharacter());

  char buffer[21] = "";
  Say("clipboard %d %s", WKEGetClipboardText(buffer, 5), buffer);
  WKESetClipboardText("eigener Text");
  Say("clipboard %d %s", WKEGetClipboardText(buffer, sizeof buffer), buffer);
  std::strcpy(buffer, "-");
  Say("setting %d %s", WKEGetUserString("UseSheetBreakShortKey", buffer, sizeof buffer), buffer);
  std::strcpy(buffer, "-");
  Say("setting %d %s", WKEGetUserString("UseSheetJumpShortKey", buffer, sizeof buffer), buffer);

  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message("Die Eingabedaten koennen nicht gelesen werden!");
  Draw_Message();
  Init_Message();
  Fill_Message("Speichern?");
  Say("yes %d", Answer_is_Yes(1));
  Say("yes %d", Answer_is_Yes(1));  // the script says nothing: no
  Init_Helpview("/privat", "QLMB_160.HLP");
  Helpview("strix_register1");
  // the program waits for input here; the script still expects a message
  GetWKEMessage(0x2, nullptr);
  return 0;
}

// Register tabs as the main sheet has them (70 pixels wide, 71 apart from
// x 4, 50 high from y 6), captioned with the labels of the editions.
int Tab_Labels() {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
  const int tabs = Add_Register_to_PS(4, 6, NPIXEL_X - 6, NPIXEL_Y - 6, 50);
  const char* labels[] = {"System", "Lasteinleitung", "Lasten GZT", "Kerbf\x84lle"};
  for (int i = 0; i < 4; ++i) Add_Member_to_Register(tabs, 4 + 71 * i, 74 + 71 * i, labels[i], 10001 + i);
  Set_Selected_Register_Member(tabs, 10001);
  Activate_Prop_Sheet();
  Edit_Prop_Sheet();
  return 0;
}

constexpr test_support::Scenario scenarios[] = {
    {"text_dialog", Text_Dialog}, {"short_keys", Short_Keys},   {"hover_end", Hover_End},
    {"register_scroll", Register_Scroll}, {"drag", Drag},       {"number_edit", Number_Edit},
    {"no_script", No_Script},     {"clock", Clock},             {"busy", Busy},
    {"dialogs", Dialogs},         {"tab_labels", Tab_Labels},   {"held_number_edit", Held_Number_Edit},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
