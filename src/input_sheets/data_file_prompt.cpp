#include "input_sheets/data_file_prompt.h"

#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/cp850_text.h"
#include "platform/data_files.h"
#include "platform/number_words.h"
#include "platform/prop_sheets.h"
#include "platform/px_bitmaps.h"
#include "platform/px_screen.h"
#include "platform/regular_file.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_input.h"
#include "platform/wke_messages.h"
#include "shell/page_notices.h"

namespace {

// Half the size of the sheet; it runs from (cx - 215, cy - 62) to
// (cx + 215, cy + 61) about its centre.
constexpr int HALF_WIDTH = 215;
constexpr int HALF_HEIGHT = 62;

// Ids of the sheet's elements.
constexpr int NAME_FIELD_ID = 14;
constexpr int CANCEL_ID = 15;
constexpr int OK_ID = 16;
constexpr int BROWSE_ID = 17;

// Characters the name field shows.
constexpr int NAME_FIELD_WIDTH = 45;
// Fonts and styles of the label.
constexpr int LABEL_FONT = 4096;
constexpr int ENGRAVED = 2;
// The sheet's movable switch and style codes of the environment.
constexpr int SHEET_STYLE = 5;
// Chooser modes: save a file (0x2000) or open one (0x1000), with the
// environment's further option bits.
constexpr int CHOOSER_WRITE = 0x2004;
constexpr int CHOOSER_READ = 0x1009;
// Arguments of the picture beside the browse button (the environment's).
constexpr int DIB_MODE = 201;
constexpr int DIB_FLAG = -1;

// The browse button's face: a yellow folder with a magnifier.
constexpr const char* BROWSE_PIXELS[19] = {
    ".....................",
    ".....................",
    "..#####..............",
    ".#yyyyy#.............",
    "#yyyyyyy########.....",
    "#yyyyyyyyyyyyyyy#....",
    "#yyyyyyyyyyyyyyy#....",
    "#yyyyyyyyy####yy#....",
    "#yyyyyyyy#wwww#y#....",
    "#yyyyyyy#wwbbww#y....",
    "#yyyyyyy#wbwwww#.....",
    "#yyyyyyy#wwwwww#.....",
    "#yyyyyyyy#wwww##.....",
    "#yyyyyyyyy######.....",
    "################.##..",
    "..................##.",
    "...................##",
    ".....................",
    ".....................",
};
constexpr Button_Face BROWSE_FACE{21, 19, nullptr, BROWSE_PIXELS};

struct Prompt_State {
  bool centre_set = false;
  int cx = 0, cy = 0;                                      // the remembered centre
  std::array<char, DATA_FILE_NAME_LENGTH + 1> name{};      // the remembered name, empty at start
  bool chooser_set_up = false;
  WKE_File_Request chooser;
};

Prompt_State& State() {
  static Prompt_State state;
  return state;
}

// Blank-pads the text in the buffer to its full length.
void Pad_Name(std::array<char, DATA_FILE_NAME_LENGTH + 1>& name) {
  const std::size_t length = strnlen(name.data(), DATA_FILE_NAME_LENGTH);
  std::memset(name.data() + length, ' ', DATA_FILE_NAME_LENGTH - length);
  name[DATA_FILE_NAME_LENGTH] = '\0';
}

std::string Without_Trailing_Blanks(const char* text) {
  std::string s(text);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

void Set_Up_Chooser(Prompt_State& s, int mode, const char* directory) {
  InitWKEGetFileNameEx(&s.chooser, mode, "Dateiname", directory, "alle Dateien (*.*)", nullptr, nullptr, 0,
                       DATA_FILE_NAME_LENGTH + 1);
  s.chooser_set_up = true;
}

// The directory part of a path (up to and including its last separator),
// or the chooser's default start when it has none.
std::string Directory_Of(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash != std::string::npos) return path.substr(0, slash + 1);
  const std::size_t colon = path.find(':');
  return colon != std::string::npos ? path.substr(0, colon + 1) : std::string("C:\\");
}

}  // namespace

const char* Format_Short_Text(const char* format, ...) {
  static char buffer[100];
  va_list arguments;
  va_start(arguments, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  if (n < 0 || n >= static_cast<int>(sizeof buffer)) buffer[0] = '\0';
  return buffer;
}

File_Handle Prompt_Data_File_Name(int write) {
  Prompt_State& s = State();
  if (!s.centre_set) {
    s.centre_set = true;
    s.cx = NPIXEL_X / 2;
    s.cy = NPIXEL_Y / 2;
  }
  int x1 = s.cx - HALF_WIDTH, y1 = s.cy - HALF_HEIGHT, x2 = s.cx + HALF_WIDTH, y2 = s.cy + HALF_HEIGHT - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  s.cx = x1 + HALF_WIDTH;
  s.cy = y1 + HALF_HEIGHT;
  const int buffer_state = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, Format_Short_Text("DATEI ÖFFNEN ZUM %s"_cp, write ? "SCHREIBEN" : "LESEN"),
                    SHEET_STYLE, 1);
  Draw_Funny_Text_to_PS(x1 + 11, y1 + 51, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", LABEL_FONT,
                        ENGRAVED);
  pxDrawTransparentDIB("expl_but.bmp", x1 + 397, y1 + 61, x1 + 414, y1 + 78, DIB_MODE, DIB_FLAG, 255, 0, 0);
  Pad_Name(s.name);
  const int field = Add_Text_to_PS(x1 + 12, y1 + 59, NAME_FIELD_WIDTH, 1, NAME_FIELD_ID, s.name.data());
  Set_Text_Button_to_ScrollMode(DATA_FILE_NAME_LENGTH);
  Add_Single_Button_to_PS(x1 + 12, y1 + 95, SYMBOLIC_BREAK_RASTER, CANCEL_ID);
  Add_Single_Button_to_PS(x1 + 394, y1 + 95, SYMBOLIC_OK_RASTER, OK_ID);
  const int browse = Add_Single_Button_to_PS(x1 + 394, y1 + 59, &BROWSE_FACE, BROWSE_ID);
  Change_Action_State_PS(browse, 0);
  Reset_Button_Frame(browse);
  Snap_Colored_Layout_of_Single_Button(browse);
  msStCu(x1 + 12 + SYMBOLIC_BREAK_RASTER->width / 2, y1 + 95 + SYMBOLIC_BREAK_RASTER->height / 2);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(buffer_state);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id == NAME_FIELD_ID) {
      Pad_Name(s.name);
    } else if (id == BROWSE_ID) {
      const int mode = write ? CHOOSER_WRITE : CHOOSER_READ;
      if (!s.chooser_set_up) Set_Up_Chooser(s, mode, "C:\\");
      s.chooser.mode = mode;
      if (WKEGetFileNameEx(&s.chooser) == 0) {
        const std::string chosen = s.chooser.path.substr(0, DATA_FILE_NAME_LENGTH);
        s.name.fill('\0');
        std::memcpy(s.name.data(), chosen.data(), chosen.size());
        Set_Up_Chooser(s, mode, Directory_Of(chosen).c_str());
      }
      Pad_Name(s.name);
      Change_Activity_PS(field, 1);
    } else if (id == CANCEL_ID) {
      s.cx += dx;
      s.cy += dy;
      Undefine_Prop_Sheet();
      return File_Handle();
    } else if (id == OK_ID) {
      break;
    }
  }
  s.cx += dx;
  s.cy += dy;
  const std::string name = Without_Trailing_Blanks(s.name.data());
  // A file to read must be a regular one: a FIFO or a device under the
  // name would block the window until something writes into it.
  File_Handle file = write ? File_Handle(std::fopen(name.c_str(), "w")) : Open_Regular_File(name);
  // The boxes name the file as typed, each byte that a box cannot show as
  // it stands named (Visible_Word).
  if (!file && !write && regular_file::Refused_As_Special(errno)) {
    Show_Notice("Lesefehler", {Refused_Data_File_Message(Visible_Word(name))});
  } else if (!file) {
    Show_Notice("Dateifehler", {"Die Datei: "_cp + Visible_Word(name) + " kann nicht geöffnet werden."_cp});
  }
  Undefine_Prop_Sheet();
  return file;
}
