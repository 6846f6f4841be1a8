// Scenarios of the screen in a window, each run in a process of its own by
// display_window_tests.cpp, normally with DISPLAY naming an X server (Xvfb)
// and no interaction script, so that xdotool plays the person.  Every
// scenario writes what the program sees to standard output, one line per
// observation, and "ready ..." when it waits for the person at a point the
// test knows.
//
//     display_scenarios SCENARIO
//     display_scenarios Bauteilkennung Icon-Id File-Id Pos-Id title
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/graphics_mode.h"
#include "platform/png_dump.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/wke_messages.h"
#include "prompt_scenario.h"
#include "support/scenario_driver.h"

namespace {

using prompt_scenario::Say;

void Start() {
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
}

// A background of every hue and grey, so that a window that swapped or cut
// a colour channel shows it.
void Draw_Colour_Bands() {
  for (int y = 0; y < NPIXEL_Y; ++y) {
    const int band = y * 6 / NPIXEL_Y;
    for (int x = 0; x < NPIXEL_X; x += 2) {
      const int level = x * 255 / (NPIXEL_X - 1);
      const int rgb[6][3] = {{level, 0, 0}, {0, level, 0}, {0, 0, level},
                             {level, 255 - level, 64}, {level, level, level}, {255 - level, 128, level}};
      pxFgc(Nearest_RGB_Color(rgb[band][0], rgb[band][1], rgb[band][2]));
      pxRect(x, y, x + 1, y);
    }
  }
}

// The file-name prompt of the scripted scenario "text_dialog" over the
// colour bands.  The screen is written to screen.png before the first
// wait.
int Text_Dialog() {
  Start();
  Draw_Colour_Bands();
  static char name[261] = "alter Name";
  prompt_scenario::Define_File_Prompt(name);
  Activate_Prop_Sheet();
  pxFlsh();
  if (Write_Screen_PNG("screen.png") != 0) return 1;
  Say("ready");
  prompt_scenario::Run_File_Prompt(name);
  return 0;
}

// Every key the keyboard buffer gets, until 'q'.
int Keys() {
  Start();
  Say("ready");
  for (int key; (key = getkey()) != 'q';) Say("key %d", key);
  return 0;
}

// The close callback of the start-up: it asks whether to give up the
// editing; no keeps the window, yes ends the sheets and graphics mode and
// lets the environment end the program.
int Confirm_Close() {
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  if (!Answer_is_Yes(1)) {
    Say("kept");
    return 0;
  }
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  Say("closing");
  return WKE_CLOSE_ACCEPTED;
}

int Close() {
  Start();
  WKESetCloseFct(Confirm_Close);
  Define_Prop_Sheet(50, 50, 349, 199, 0, 0, "Position", 10, 1);
  Add_Single_Button_to_PS(150, 150, SYMBOLIC_OK_RASTER, 1);
  Activate_Prop_Sheet();
  Say("ready");
  for (;;) Say("id %d", Edit_Prop_Sheet());
}

// The window of a position: started with the environment's four arguments
// and "title" as the fifth, it sets the frame title as the start-up does and
// waits for 'q'.
int Position_Window() {
  Start();
  WKESetFrameTitle("Position 7: Kranbahntr\x84ger");
  Say("ready");
  while (getkey() != 'q') {
  }
  return 0;
}

// A view area's own loop takes a press and asks a question at once, the
// button still down: the press is not an answer to the question.
int Press_Opens_Question() {
  Start();
  Say("ready");
  WKE_Message message;
  InitWKEMessage(&message);
  while (!(GetWKEMessage(WKE_MSG_LEFT_DOWN, &message) & WKE_MSG_LEFT_DOWN)) {
  }
  Say("pressed at %d %d", message.x, message.y);
  Init_Message();
  Set_Message_Title("Frage");
  Fill_Message("Speichern?");
  Say("question %d", Answer_is_Yes(1));
  return 0;
}

void Count_Call() { Say("menu function"); }

// The dialogs in turn: a notice, a question, the file chooser three times
// (in DISPLAY_TEST_DIRECTORY: a file from the list, a name typed to save,
// cancelled), a menu at (300, 200) and the special-character picker.
int Dialogs() {
  Start();
  PrintMessage("Hinweis\nDie Eingabe ist vollst\x84ndig.");
  Say("notice");
  Init_Message();
  Set_Message_Title("Frage");
  Fill_Message("Speichern?");
  Say("question %d", Answer_is_Yes(1));
  const char* directory = std::getenv("DISPLAY_TEST_DIRECTORY");
  for (const int mode : {0x1000, 0x2000, 0x1000}) {
    WKE_File_Request request;
    InitWKEGetFileNameEx(&request, mode, "Datei w\x84hlen", directory, "Textdateien (*.txt)", "", "", 0, 261);
    const int result = WKEGetFileNameEx(&request);
    Say("chooser %d %s", result, request.path.c_str());
  }
  const Popup_Menu_Item items[] = {{"Kopieren", 1, nullptr, "Strg+C", Count_Call},
                                   {"Einf\x81gen", 0, nullptr, nullptr, Count_Call},
                                   {"L\x94schen", 1, nullptr, nullptr, Count_Call}};
  const Popup_Menu_Record menu{3, 16, items};
  msStCu(300, 200);
  Say("menu %d", Menue_Manager(&menu));
  Say("special %d", Get_UserSelected_SpecialCharacter());
  return 0;
}

constexpr test_support::Scenario scenarios[] = {
    {"text_dialog", Text_Dialog},
    {"keys", Keys},
    {"close", Close},
    {"dialogs", Dialogs},
    {"press_opens_question", Press_Opens_Question},
};

}  // namespace

int main(int argc, char** argv) {
  constexpr int POSITION_ARGUMENTS = 6;  // program, the four of the environment, "title"
  if (argc == POSITION_ARGUMENTS && std::string(argv[5]) == "title") {
    alarm(60);
    return Position_Window();
  }
  return test_support::Run_Scenario_Main(argc, argv, scenarios);
}
