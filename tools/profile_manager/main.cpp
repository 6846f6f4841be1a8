// PROFILE [TRANSFER]
//
// The environment's older profile manager ("WKE - Profilmanager") on this
// machine: a window that shows the shipped profile library %DATA%\PROFIL
// by family (IPE, HE A, HE B, HE M, UPN, UPE, equal and unequal angles)
// with a filter on the name, and the main dimensions and section values of
// each profile.  With TRANSFER the profile chosen with OK is written as the
// first line of the answer file %TEMP%\PROFIL (written whole under a
// temporary name of its own and renamed), where the program that started the manager
// reads it once the window is gone; without it the library is only shown.
// Cancel, Escape (with the user's short keys) or closing the window writes
// no answer.
//
// The window is found through the environment's window list under its
// title.  Like every program of the environment it is played by an
// interaction script when one is given, its own:
//   WKE_PROFILE_MANAGER_SCRIPT  the manager's interaction script (the
//                               program's WKE_SCRIPT is not the manager's)
//   WKE_PROFILE_MANAGER_TRACE   the manager's trace of environment calls
// Without a script and with DISPLAY at hand a person uses the window.
// Exit code 0 (also when nothing was chosen), 1 when the library or TEMP
// is missing (said in a message box), and the scripted run's statuses.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp850_text.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "platform/temporary_file.h"
#include "platform/window_dialogs.h"
#include "platform/wke_environment.h"
#include "profile_library.h"
#include "tool_window.h"

namespace {

constexpr const char* TITLE = "WKE - Profilmanager";

// Ids of the sheet's elements besides the list's (tool_window.h).
constexpr int FILTER_ID = 3;
constexpr int FAMILY_ID_BASE = 100;  // + family index

// Layout on the 640 x 480 screen.
constexpr int TABS_TOP = 30, TAB_HEIGHT = 26, TAB_WIDTH = 66, TAB_STEP = 68, TABS_LEFT = 10;
constexpr int FILTER_X = 80, FILTER_Y = 66, FILTER_CHARS = 16;
// Columns of the list: name, h, b, t_w, t_f (mm), A (cm²), I_y, I_z (cm⁴);
// the numbers right-aligned at their x.
constexpr int COLUMN_NAME = 6;
constexpr int COLUMN_RIGHT[] = {170, 225, 280, 335, 400, 480, 560};

struct Manager {
  std::vector<Library_Profile> library;
  int family = 0;  // index into PROFILE_FAMILIES
  char filter[FILTER_CHARS + 1] = "";
  std::vector<const Library_Profile*> shown;
  int selected = -1;  // index into shown
  int list_area = 0;
};

Manager The_Manager;

void Show_Family() {
  Manager& m = The_Manager;
  m.shown = Profiles_Shown(m.library, m.family, m.filter);
  m.selected = m.shown.size() == 1 ? 0 : -1;
  Resize_Origin_of_Scrollable_Area_PS(m.list_area, TOOL_LIST_RIGHT - TOOL_LIST_LEFT,
                                      static_cast<int>(m.shown.size()) * TOOL_ROW_HEIGHT);
  Set_Scrollable_Area_PS(m.list_area, 0, 0);
}

std::string Number(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The list: one row per profile shown, the chosen one marked.
void Paint_List(int, int, int scroll_y, int x1, int y1, int x2, int y2, void*) {
  const Manager& m = The_Manager;
  Paint_List_Rows(scroll_y, x1, y1, x2, y2, static_cast<int>(m.shown.size()), m.selected, TOOL_ROW_HEIGHT,
                  [&](int i, int top, int colour) {
                    const Library_Profile& p = *m.shown[static_cast<std::size_t>(i)];
                    const int base = top + 13;
                    Text_At(x1 + COLUMN_NAME, base, p.name, colour);
                    const double values[] = {p.h, p.b, p.t_w, p.t_f, p.A, p.I_y, p.I_z};
                    const char* formats[] = {"%.0f", "%.0f", "%.1f", "%.1f", "%.1f", "%.0f", "%.0f"};
                    for (int c = 0; c < 7; ++c)
                      Right_Aligned(x1 + COLUMN_RIGHT[c], base, Number(formats[c], values[c]), colour);
                  });
}

void Draw_Header() {
  const int black = Nearest_RGB_Color(0, 0, 0);
  Pop_RFont(TOOL_FONT);
  pxFgc(GetWKEColor(-1));
  pxRect(TOOL_LIST_LEFT, TOOL_HEADER_Y - 14, TOOL_LIST_RIGHT + 20, TOOL_HEADER_Y + 3);
  Text_At(TOOL_LIST_LEFT + COLUMN_NAME, TOOL_HEADER_Y, "Profil", black);
  const char* heads[] = {"h", "b", "tw", "tf", "A [cm\xFD]", "Iy [cm4]", "Iz [cm4]"};
  for (int c = 0; c < 7; ++c) Right_Aligned(TOOL_LIST_LEFT + COLUMN_RIGHT[c], TOOL_HEADER_Y, heads[c], black);
  Draw_Funny_Text_to_PS(20, FILTER_Y + 15, "Filter", TOOL_FONT, 0);
  Draw_Funny_Text_to_PS(FILTER_X + 150, FILTER_Y + 15, "(Teil des Namens, z.B. 300)", TOOL_FONT, 0);
  Push_RFont();
}

// The answer file, written whole as every whole file is: under a temporary
// name of its own beside it (unique to the run, created exclusively), then
// renamed over it.
bool Write_Answer(const std::string& temp, const std::string& name) {
  const std::string answer = (std::filesystem::path(temp) / "PROFIL").string();
  return temporary_file::Replace_Whole(answer, name + "\n") == temporary_file::Whole_File::replaced;
}

}  // namespace

int main(int argc, char** argv) {
  const bool transfer = argc >= 2 && std::string(argv[1]) == "TRANSFER";
  // The manager's own script and trace in place of the program's.
  Take_Own_Script("WKE_PROFILE_MANAGER_SCRIPT", "WKE_PROFILE_MANAGER_TRACE");
  Open_Tool_Window("PROFILE", TITLE);

  Manager& m = The_Manager;
  const char* data = WKEGetEnv("DATA");
  const char* temp = WKEGetEnv("TEMP");
  const std::string library = data ? std::string(data) + "/PROFIL" : "";
  std::string error;
  if (!data || !Read_Profile_Library(library, &m.library, &error) || m.library.empty()) {
    Say(TITLE, "Die Profilbibliothek " + (data ? library : std::string("%DATA%\\PROFIL")) + " kann nicht gelesen werden.",
        "Der Profilmanager wird beendet.");
    return 1;
  }
  if (transfer && !temp) {
    Say(TITLE, "Das Verzeichnis TEMP ist nicht gesetzt.", "Der Profilmanager kann kein Profil übergeben."_cp);
    return 1;
  }

  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, transfer ? "Profil wählen"_cp : "Profilbibliothek", 10, 1);
  // A tab for every family the library holds, the first one chosen.
  const int tabs = Add_Register_to_PS(TABS_LEFT, TABS_TOP, NPIXEL_X - 10, NPIXEL_Y - 50, TAB_HEIGHT);
  m.family = -1;
  for (int f = 0, x = TABS_LEFT; f < PROFILE_FAMILY_COUNT; ++f) {
    if (Profiles_Shown(m.library, f, "").empty()) continue;
    Add_Member_to_Register(tabs, x, x + TAB_WIDTH, PROFILE_FAMILIES[f].label, FAMILY_ID_BASE + f);
    if (m.family < 0) m.family = f;
    x += TAB_STEP;
  }
  Set_Selected_Register_Member(tabs, FAMILY_ID_BASE + m.family);
  Add_Text_to_PS(FILTER_X, FILTER_Y, FILTER_CHARS, 1, FILTER_ID, m.filter);
  m.list_area = Add_List_With_Buttons(Paint_List);
  Show_Family();
  Activate_Prop_Sheet();
  Draw_Header();

  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id == TOOL_CANCEL_ID) break;
    if (id == TOOL_OK_ID) {
      if (m.selected < 0) continue;  // nothing chosen yet
      if (transfer && !Write_Answer(temp, m.shown[static_cast<std::size_t>(m.selected)]->name)) {
        Say(TITLE, "Die Antwortdatei " + std::string(temp) + "/PROFIL kann nicht geschrieben werden.",
            "Es wird kein Profil übergeben."_cp);
      }
      break;
    }
    if (id >= FAMILY_ID_BASE && id < FAMILY_ID_BASE + PROFILE_FAMILY_COUNT) {
      m.family = id - FAMILY_ID_BASE;
      Show_Family();
    } else if (id == FILTER_ID) {
      Show_Family();
    } else if (id == TOOL_LIST_ID) {
      const int row = Clicked_Row(m.list_area, static_cast<int>(m.shown.size()));
      if (row >= 0) m.selected = row;
    }
    Change_Activity_PS(m.list_area, 1);
    Draw_Header();
  }
  Undefine_Prop_Sheet();
  Close_Tool_Window();
  return 0;
}
