/*
 * Starts the external profile manager and, for a selection, brings back the profile name the user
 * chose. The two programs share only the command line, the window title and a one-line answer file
 * in TEMP: the title shows when the manager has opened and closed, and the file is read after
 * that. Default and filter must be set before Run_Profile_Manager and stay in force for later runs
 * until set again.
 */
#include "cross_sections/profile_manager.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cross_sections/profile_files.h"
#include "cross_sections/profile_library_link.h"
#include "platform/graphics_mode.h"
#include "platform/px_bitmaps.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "platform/wke_environment.h"
#include "platform/wke_messages.h"
#include "platform/cp850_text.h"
#include "shell/environment_services.h"
#include "shell/page_notices.h"
#include "shell/program_values.h"
#include "shell/tool_start.h"

namespace {

constexpr int ANSWER_SIZE = 100;       // characters of the answer kept
// With the pause below this gives the window about 3 seconds to appear (30 × 100 ms).
constexpr int WINDOW_TRIES = 30;       // looks for the manager's window
constexpr int WINDOW_TRY_PAUSE = 100;  // ms between them
constexpr int FRAME_PAUSE = 60;        // ms per animation frame
constexpr int FRAME_COUNT = 18;        // frames of Anima1.bmp
constexpr int FRAME_WIDTH = 63, FRAME_HEIGHT = 62;
constexpr int BOX_WIDTH = 240, BOX_HEIGHT = 90;
constexpr int TRANSPARENT_INDEX = 201;

std::string Default_Name;  // empty: none
std::string Filter;
// Kept apart from the texts so that an empty text still sends its argument, while null sends none.
bool Default_Set = false, Filter_Set = false;

// The wait box in the middle of the screen, with the screen beneath saved.
struct Wait_Box {
  bool shown = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // Outside graphics mode shown stays false, which turns Frame and the destructor into no-ops.
  void Show() {
    if (!Grafik_Mode_Active()) return;
    x1 = (NPIXEL_X - BOX_WIDTH) / 2, y1 = (NPIXEL_Y - BOX_HEIGHT) / 2;
    x2 = x1 + BOX_WIDTH - 1, y2 = y1 + BOX_HEIGHT - 1;
    // Has to come before the first drawing, or the box itself would be saved and restored.
    Save_Screen_Rectangle(x1, y1, x2, y2);
    shown = true;
    pxFgc(GetWKEColor(0));
    pxRect(x1, y1, x2, y2);
    const char* line_1 = "Warte auf Antwort";
    const char* line_2 = "des Profilmanagers";
    pxText(x1 + 10 + FRAME_WIDTH, y1 + 30, line_1, static_cast<int>(std::strlen(line_1)));
    pxText(x1 + 10 + FRAME_WIDTH, y1 + 55, line_2, static_cast<int>(std::strlen(line_2)));
    pxFlsh();
  }
  void Frame(int frame) {
    if (!shown) return;
    int r = 0, g = 0, b = 0;
    pxQCR(TRANSPARENT_INDEX, &r, &g, &b);
    const int x = x1 + 5, y = y1 + (BOX_HEIGHT - FRAME_HEIGHT) / 2;
    // The frames lie side by side in the bitmap: frame 2 takes columns 126 to 188.
    pxDrawPartialTransparentDIB("Anima1.bmp", FRAME_WIDTH * frame, 0, FRAME_WIDTH * (frame + 1) - 1,
                                FRAME_HEIGHT - 1, x, y, x + FRAME_WIDTH - 1, y + FRAME_HEIGHT - 1, 0, 0, r, g, b);
    pxFlsh();
  }
  ~Wait_Box() {
    if (!shown) return;
    Restore_Screen_Rectangle(x1, y1, x2, y2);
    pxFlsh();
  }
};

}  // namespace

void Set_Manager_Default_Profile(const char* name) {
  Default_Set = name != nullptr;
  Default_Name = name ? name : "";
  // "IPE 300" is passed on as "IPE~300"; the filter text is passed unchanged.
  for (char& c : Default_Name)
    if (c == ' ') c = '~';
}

void Set_Manager_Filter(const char* filter) {
  Filter_Set = filter != nullptr;
  Filter = filter ? filter : "";
}

const char* Run_Profile_Manager(int select) {
  // The caller gets a pointer to this buffer, so a later answer overwrites it.
  static char answer[ANSWER_SIZE + 1];
  const char* exec = WKEGetEnv("EXEC");
  if (!exec || Program.batch_mode) return nullptr;
  const bool new_manager = Has_Profile_Manager() == 1;
  const char* title = new_manager ? "WKE - Profilmanager 2.0" : "WKE - Profilmanager";
  // The wait below recognises the manager by its title alone and would otherwise follow the window
  // that is already open.
  if (FindWKEWindow(title, static_cast<int>(std::strlen(title)))) {
    Show_Notice("Profilmanager",
                {"Der Profilmanager ist bereits aktiv.\nBitte schließen Sie das Fenster\nund versuchen es erneut."_cp});
    return nullptr;
  }
  const std::string old_manager = std::string(exec) + "/" + OLD_PROFILE_MANAGER;
  if (select == 0) {
    const char* const argv[] = {old_manager.c_str(), nullptr};
    Start_Tool_Or_Say_So(old_manager, argv);
    return nullptr;
  }
  const char* temp = WKEGetEnv("TEMP");
  if (!temp) return nullptr;
  const std::string answer_file = std::string(temp) + "/PROFIL";
  std::remove(answer_file.c_str());  // an answer left from an earlier call is no answer to this one

  const std::string program = new_manager ? std::string(exec) + "/" + NEW_PROFILE_MANAGER : old_manager;
  std::vector<std::string> arguments = {program, "TRANSFER"};
  if (new_manager && Default_Set) arguments.push_back("DEFAULT=" + Default_Name);
  if (new_manager && Filter_Set) arguments.push_back("FILTER=" + Filter);
  // Filled only once arguments is complete, because a growing vector may move its strings and
  // leave these pointers dangling.
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  if (Start_Tool_Or_Say_So(program, argv.data()) < 0) return nullptr;

  {
    // The inner block ends the box's life, and so restores the screen, before the answer is read.
    Wait_Box box;
    box.Show();
    int frame = 0;
    bool open = false;
    for (; frame < WINDOW_TRIES && !(open = FindWKEWindow(title, static_cast<int>(std::strlen(title)))); ++frame)
      WKESleep(WINDOW_TRY_PAUSE);
    // The count of tries becomes the first animation frame: a window found after 20 pauses starts
    // at frame 2. If none appeared, the loop below is skipped.
    frame %= FRAME_COUNT;
    while (open) {
      box.Frame(frame);
      WKESleep(FRAME_PAUSE);
      frame = (frame + 1) % FRAME_COUNT;
      open = FindWKEWindow(title, static_cast<int>(std::strlen(title)));
    }
  }

  File_Handle file = Open_Regular_File(answer_file);
  if (!file) return nullptr;
  // Room for 100 characters, a line feed and the terminator; a longer line is cut.
  char line[ANSWER_SIZE + 2] = {};
  const bool read = std::fgets(line, sizeof line, file.get()) != nullptr;
  // Closed before the removal, since some systems refuse to delete an open file.
  file.reset();
  std::remove(answer_file.c_str());
  if (!read) return nullptr;
  line[std::strcspn(line, "\r\n")] = '\0';
  std::snprintf(answer, sizeof answer, "%s", Trim_Into_Buffer(line));
  // A blank line counts as no answer, so the caller gets either null or a non-empty name.
  return answer[0] ? answer : nullptr;
}
