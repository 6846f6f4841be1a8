#include "shell/tool_links.h"

#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/cp850_text.h"
#include "platform/number_words.h"
#include "platform/graphics_mode.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_mouse.h"
#include "platform/px_screen.h"
#include "platform/wke_environment.h"
#include "platform/wke_messages.h"
#include "shell/control_word_block.h"
#include "shell/environment_services.h"
#include "shell/page_notices.h"
#include "shell/position_file_text.h"
#include "shell/tool_start.h"

namespace {

// ---------------------------------------------------------------------------
// The tools

// One tool of the environment: its program in EXEC, its window's title (code
// page 850; the environment compares titles in Windows ANSI), the message
// when its window is open already, and the text of its waiting box.
struct Tool_Link {
  const char* program;
  const char* title;
  const char* already_active;
  const char* waiting_text;
};

const Tool_Link FORCE_SELECTION_TOOL = {
    "Vortakel.exe", FORCE_SELECTION_TITLE,
    "Das WKE-Werkzeug zur Auswahl von Schnittgrößen-\n"
    "sätzen ist bereits aktiv. Bitte schließen Sie\n"
    "das Fenster und versuchen es erneut."_cp,
    "Bitte wählen Sie Schnittgrößen aus"_cp};

const Tool_Link COMPONENT_SELECTION_TOOL = {
    "Kandrel.exe", COMPONENT_SELECTION_TITLE,
    "Das WKE-Werkzeug zur Auswahl von Bauteilen\n"
    "ist bereits aktiv. Bitte schließen Sie\n"
    "das Fenster und versuchen es erneut."_cp,
    "Bitte wählen Sie ein Bauteil aus"_cp};

const Tool_Link PLAN_EDITOR = {
    "Skivo.exe", "WKE - Planbearbeitung"_cp,
    "Das WKE-Werkzeug zur Planbearbeitung\n"
    "ist bereits aktiv. Bitte schließen Sie\n"
    "das Fenster und versuchen es erneut."_cp,
    "Warte auf Ende des Planerstellungsmoduls"_cp};

constexpr const char* ARCHIVE_PROGRAM = "7za";
constexpr const char* ARCHIVE_PROTOCOL_FILE = "7zprot.txt";
constexpr const char* ARCHIVED_EXPORT_MEMBER = "AAAA.EX2";
constexpr int COMPONENT_SELECTION_MODE = 3;

constexpr int BUSY_CURSOR = 6;
constexpr int ARROW_CURSOR = 0;

// A file in a directory of the environment.
std::string Path_In(const char* directory, const char* name) {
  return std::string(directory) + DIRECTORY_SEPARATOR + name;
}

// ---------------------------------------------------------------------------
// Waiting box

constexpr int BOX_WIDTH = 260, BOX_HEIGHT = 60;
constexpr int BOX_TEXT_BASELINE = 22;   // from the box's top
constexpr int SQUARE_COUNT = 10;
constexpr int SQUARE_SIZE = 15;
constexpr int SQUARE_PITCH = 23;
constexpr int SQUARE_TOP = 33;          // from the box's top
constexpr int TEXT_FONT = 4096;         // the normal text font
constexpr int WINDOW_LOOKS = 30;        // looks for the tool's window before giving up waiting
constexpr int WINDOW_LOOK_PAUSE = 100;  // ms between them
constexpr int SQUARE_PAUSE = 120;       // ms per square while the window is open

// The box in the screen's centre while a tool runs: white with a black
// frame, its text twice one pixel apart, and a row of ten squares outlined
// in blue, of which one after the other is filled; the screen beneath is
// saved and given back, and so are the drawing colour and the cursor.
// Drawn only in graphics mode.
class Waiting_Box {
 public:
  explicit Waiting_Box(const char* text) {
    if (!Grafik_Mode_Active()) return;
    shown_ = true;
    x1_ = NPIXEL_X / 2 - BOX_WIDTH / 2;
    y1_ = NPIXEL_Y / 2 - BOX_HEIGHT / 2;
    const int x2 = x1_ + BOX_WIDTH - 1, y2 = y1_ + BOX_HEIGHT - 1;
    pxQFgc(&kept_colour_);
    Save_Screen_Rectangle(x1_, y1_, x2, y2);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x1_, y1_, x2, y2);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(x1_, y1_, x2, y1_);
    pxLine(x2, y1_, x2, y2);
    pxLine(x2, y2, x1_, y2);
    pxLine(x1_, y2, x1_, y1_);
    Pop_RFont(TEXT_FONT);
    const int length = static_cast<int>(std::strlen(text));
    const int text_x = x1_ + (BOX_WIDTH - pxQTxX(text, length, nullptr, nullptr, nullptr, nullptr)) / 2;
    pxText(text_x, y1_ + BOX_TEXT_BASELINE, text, length);
    pxText(text_x + 1, y1_ + BOX_TEXT_BASELINE, text, length);
    Push_RFont();
    pxFgc(Square_Colour());
    for (int i = 0; i < SQUARE_COUNT; ++i) {
      const int sx = Square_X(i), sy = y1_ + SQUARE_TOP;
      pxLine(sx, sy, sx + SQUARE_SIZE - 1, sy);
      pxLine(sx + SQUARE_SIZE - 1, sy, sx + SQUARE_SIZE - 1, sy + SQUARE_SIZE - 1);
      pxLine(sx + SQUARE_SIZE - 1, sy + SQUARE_SIZE - 1, sx, sy + SQUARE_SIZE - 1);
      pxLine(sx, sy + SQUARE_SIZE - 1, sx, sy);
    }
    pxFlsh();
    setMouseCursor(BUSY_CURSOR);
  }

  // Fills square i (0 to 9) and clears the one filled before.
  void Step(int i) {
    if (!shown_) return;
    if (filled_ >= 0) Fill_Square(filled_, Nearest_RGB_Color(255, 255, 255));
    Fill_Square(i, Square_Colour());
    filled_ = i;
    pxFlsh();
  }

  ~Waiting_Box() {
    if (!shown_) return;
    setMouseCursor(ARROW_CURSOR);
    Restore_Screen_Rectangle(x1_, y1_, x1_ + BOX_WIDTH - 1, y1_ + BOX_HEIGHT - 1);
    pxFgc(kept_colour_);
    pxFlsh();
  }

  Waiting_Box(const Waiting_Box&) = delete;
  Waiting_Box& operator=(const Waiting_Box&) = delete;

 private:
  static int Square_Colour() { return Nearest_RGB_Color(0, 128, 255); }

  // Left edge of square i: the row of squares is centred in the box.
  int Square_X(int i) const {
    constexpr int row_width = (SQUARE_COUNT - 1) * SQUARE_PITCH + SQUARE_SIZE;
    return x1_ + (BOX_WIDTH - row_width) / 2 + i * SQUARE_PITCH;
  }

  // The inside of square i, within its outline.
  void Fill_Square(int i, int colour) {
    const int sx = Square_X(i), sy = y1_ + SQUARE_TOP;
    pxFgc(colour);
    pxRect(sx + 1, sy + 1, sx + SQUARE_SIZE - 2, sy + SQUARE_SIZE - 2);
  }

  bool shown_ = false;
  int x1_ = 0, y1_ = 0;
  int filled_ = -1;
  int kept_colour_ = 0;
};

// 1 when the tool's window is open.
int Tool_Window_Open(const std::string& ansi_title) {
  return FindWKEWindow(ansi_title.c_str(), static_cast<int>(ansi_title.size()));
}

// Starts the tool EXEC/<program> with the arguments after the program
// itself, without waiting, and waits while its window is open under the
// waiting box.  A result file left from before (stale_result, unless empty)
// is removed just before the start, so that a tool that writes nothing
// gives nothing.  Returns 1 when the tool ran; 0 when its window was open
// already (message box), EXEC is not set, or the tool could not be started
// (message box).
int Run_Tool(const Tool_Link& tool, const std::vector<std::string>& arguments, const std::string& stale_result) {
  const std::string title = cp850::Cp850_To_Windows_Ansi(tool.title);
  if (Tool_Window_Open(title)) {
    Show_Notice(tool.title, {tool.already_active});
    return 0;
  }
  const char* exec = WKEGetEnv("EXEC");
  if (!exec) return 0;
  if (!stale_result.empty()) std::remove(stale_result.c_str());

  const std::string program = Path_In(exec, tool.program);
  std::vector<const char*> argv = {program.c_str()};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  if (Start_Tool_Or_Say_So(program, argv.data()) < 0) return 0;

  Waiting_Box box(tool.waiting_text);
  bool open = false;
  for (int look = 0; look < WINDOW_LOOKS && !(open = Tool_Window_Open(title)); ++look)
    WKESleep(WINDOW_LOOK_PAUSE);
  for (int square = 0; open; square = (square + 1) % SQUARE_COUNT) {
    box.Step(square);
    WKESleep(SQUARE_PAUSE);
    open = Tool_Window_Open(title);
  }
  return 1;
}

// The arguments of the force selection tool after the program.
std::vector<std::string> Force_Tool_Arguments(const char* export_file, int max_sets, int mask, int a, int b,
                                              int extra_count, const char* const* extra_arguments) {
  std::vector<std::string> arguments = {export_file ? export_file : "", std::to_string(max_sets),
                                        std::to_string(mask), std::to_string(a), std::to_string(b)};
  if (extra_count > 0 && extra_arguments) {
    arguments.push_back(std::to_string(extra_count));
    for (int i = 0; i < extra_count; ++i) arguments.push_back(extra_arguments[i] ? extra_arguments[i] : "");
  }
  return arguments;
}

// ---------------------------------------------------------------------------
// Component selection

Component_Selection selected_component;               // the program-wide record
const Component_Selection* remembered_component = nullptr;  // for the run

// A text of a fixed field, without reading past the field when it lacks its
// terminator.
template <std::size_t N>
std::string Field_Text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

enum class Component_Reading { complete, broken_off, path_too_long };

// Reads the result file of the component selection tool into component,
// which starts empty.  For a path that does not fit, path_length receives
// its length in the file.
Component_Reading Read_Component(std::FILE* file, Component_Selection& component, int& path_length) {
  if (std::fscanf(file, "%d%d", &component.number_1, &component.number_2) != 2)
    return Component_Reading::broken_off;
  std::string texts[6];
  int lengths[6] = {};
  for (int i = 0; i < 6; ++i)
    if ((lengths[i] = Read_Quoted_Text_Skipping_Rest(file, texts[i])) < 0) return Component_Reading::broken_off;
  if (std::fscanf(file, "%d", &component.archived) != 1) return Component_Reading::broken_off;
  std::string archive;
  int archive_length = 0;
  if (component.archived && (archive_length = Read_Quoted_Text_Skipping_Rest(file, archive)) < 0)
    return Component_Reading::broken_off;
  // A path is taken only as a whole: read whole and fitting its field.
  const auto fits = [](const std::string& path, int length, int field_size) {
    return length == static_cast<int>(path.size()) && length < field_size;
  };
  if (!fits(texts[3], lengths[3], COMPONENT_EXPORT_BASE_SIZE) ||
      !fits(archive, archive_length, COMPONENT_ARCHIVE_SIZE)) {
    path_length = std::max(lengths[3], archive_length);
    return Component_Reading::path_too_long;
  }
  char* const text_fields[6] = {component.text_1, component.text_2, component.text_3,
                                component.export_base, component.text_5, component.text_6};
  for (int i = 0; i < 6; ++i)
    Copy_Trimmed_String(texts[i].c_str(), text_fields[i], i == 3 ? COMPONENT_EXPORT_BASE_SIZE : COMPONENT_TEXT_SIZE,
                        0);
  Copy_Trimmed_String(archive.c_str(), component.archive, COMPONENT_ARCHIVE_SIZE, 0);
  return Component_Reading::complete;
}

// Asks whether the remembered component is meant again.
bool Same_Component_Wanted(const Component_Selection& component) {
  const std::string name = "(" + Visible_Word(Field_Text(component.text_1)) + ")";
  return Ask_Question(COMPONENT_SELECTION_TITLE, {"Gleiches Bauteil", name, "wie zuvor?"});
}

// ---------------------------------------------------------------------------
// Imported force sets

// The sets of the last import, each with the m values of its result file
// (1 to IMPORTED_FORCES_MAX_VALUES).
struct Imported_Forces {
  std::vector<Force_Set> sets;
  bool present = false;  // the set part of a result file gave at least one set
  int left_out = 0;      // sets the result file names beyond the most that were asked for
};
Imported_Forces imported;

// Why a set was not read, for the box: the word refused, by its line, as
// the file writes it (shortened where long) and with its reason; where the
// file ends, the line it ends in and "ein Wert fehlt"; a text missing,
// "unvollständig".
std::string Set_Not_Read(const File_Words& file) {
  const Word_Refusal& refused = file.refusal();
  if (refused.fault == Word_Fault::file_ends)
    return refused.line > 0 ? "Zeile " + std::to_string(refused.line) + ": ein Wert fehlt" : "ein Wert fehlt";
  return refused ? Word_Refusal_Text(refused) : "unvollständig"_cp;
}

// One single-precision number, its blank-separated word read whole
// (Read_Number_Word: "-1.500,5" is none); false, the word refused, when
// none is read or it is not a finite float.
bool Read_Float(File_Words& file, float* value) {
  std::string_view word;
  if (!file.Next(&word)) return false;
  const Number_Word read = Read_Number_Word(word, Number_Precision::single);
  if (read.reading != Word_Reading::number) return file.Refuse(Word_Fault::not_a_number);
  *value = static_cast<float>(read.value);
  return true;
}

// Reads one set of m values; false when a value, the kind line or a text is
// missing, or a number is not finite (Set_Not_Read says why).
bool Read_Force_Set(File_Words& file, int m, Force_Set& set) {
  set.values.resize(static_cast<std::size_t>(m));
  for (float& value : set.values)
    if (!Read_Float(file, &value)) return false;
  return Read_Block_Number(file, &set.kind) && Read_Float(file, &set.value) &&
         Read_Quoted_Text_Skipping_Rest(file, set.text_1) >= 0 && Read_Quoted_Text_Skipping_Rest(file, set.text_2) >= 0;
}

// Reads the "Info" part: five texts for each of the n sets of the file, kept
// for the sets imported; a missing text ends it.
void Read_Force_Info(File_Words& file, int n, std::vector<Force_Set>& sets) {
  int count = 0;
  std::string_view word;
  if (!Read_Block_Number(file, &count) || count != n || !file.Next(&word) || word != "Info") return;
  for (int i = 0; i < n; ++i) {
    std::array<std::string, 5> info;
    for (std::string& text : info)
      if (Read_Quoted_Text_Skipping_Rest(file, text) < 0) return;
    if (i < static_cast<int>(sets.size())) {
      sets[static_cast<std::size_t>(i)].info = std::move(info);
      sets[static_cast<std::size_t>(i)].has_info = true;
    }
  }
}

// Reads the result file of the force selection tool into the imported sets;
// returns their number.
int Read_Force_Sets(const std::string& path, int max_sets) {
  // No result file: nothing was chosen.  One that stands there but cannot
  // be read, or that does not say how many sets of how many values it
  // holds, is said: the person chose sets and gets none.
  if (access(path.c_str(), F_OK) != 0) return 0;
  const auto refuse = [&](const std::string& why) {
    Show_Notice(FORCE_SELECTION_TITLE, {"Die Ergebnisdatei "_cp + path + " der Schnittgrößenauswahl "_cp + why,
                                        "Es werden keine Schnittgrößen übernommen."_cp});
    return 0;
  };
  const File_Handle opened = Open_Regular_File(path);
  if (!opened) return refuse("kann nicht gelesen werden.");
  File_Words file(opened.get());
  int version = 0, n = 0, m = 0;
  std::string_view word;
  if (!file.Next(&word)) return refuse("ist leer.");
  // "V:" and the version, in one word or two.
  if (word.substr(0, 2) != "V:" ||
      (word.size() > 2 ? Read_Whole_Word(word.substr(2), &version) : (file.Next(&word) ? Read_Whole_Word(word, &version)
                                                                                         : Whole_Reading::none)) !=
          Whole_Reading::number)
    return refuse("beginnt nicht mit ihrer Version (V:).");
  if (!Read_Block_Number(file, &n) || !Read_Block_Number(file, &m)) return refuse("nennt nicht die Zahl der Sätze und Werte."_cp);
  if (max_sets <= 0) return 0;
  if (n <= 0) return refuse("nennt " + std::to_string(n) + " Sätze."_cp);
  if (m < 1 || m > IMPORTED_FORCES_MAX_VALUES) {
    Show_Notice(FORCE_SELECTION_TITLE, {std::string("Die Schnittgrößenauswahl liefert "_cp) + std::to_string(m) +
                                        " Werte je Satz; übernommen werden 1 bis 6 Werte."_cp});
    return 0;
  }
  std::vector<Force_Set> sets;
  int beyond = 0;  // sets read past max_sets
  try {
    const int kept = std::min(n, max_sets);
    sets.reserve(static_cast<std::size_t>(kept));
    int read = 0;
    for (Force_Set set; read < n; ++read) {
      if (!Read_Force_Set(file, m, set)) {
        // A set that cannot be read exactly: the sets after it cannot be
        // told apart either, so the whole import is refused with its box.
        Show_Notice(FORCE_SELECTION_TITLE,
                    {"Die Schnittgrößenauswahl liefert Satz "_cp + std::to_string(read + 1) + " von " +
                         std::to_string(n) + " nicht lesbar: " + Set_Not_Read(file),
                     "Es werden keine Schnittgrößen übernommen."_cp});
        return 0;
      }
      if (read < kept) sets.push_back(std::move(set));
      set = Force_Set{};
    }
    beyond = std::max(0, read - kept);
    if (read == n) Read_Force_Info(file, n, sets);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  imported.sets = std::move(sets);
  imported.present = !imported.sets.empty();
  imported.left_out = imported.present ? beyond : 0;
  return imported.present ? static_cast<int>(imported.sets.size()) : 0;
}

}  // namespace

// ---------------------------------------------------------------------------

int Force_Selection_Tool_Installed() {
  const char* exec = WKEGetEnv("EXEC");
  return exec && access(Path_In(exec, FORCE_SELECTION_TOOL.program).c_str(), X_OK) == 0 ? 1 : 0;
}

int Run_Force_Selection_Tool(const char* export_file, int max_sets, int mask, int a, int b, int extra_count,
                             const char* const* extra_arguments) {
  return Run_Tool(FORCE_SELECTION_TOOL,
                  Force_Tool_Arguments(export_file, max_sets, mask, a, b, extra_count, extra_arguments), {});
}

const Component_Selection* Select_Component(int mode) {
  const char* temp = WKEGetEnv("TEMP");
  if (!temp) return nullptr;
  const std::string result_file = Path_In(temp, COMPONENT_SELECTION_RESULT_FILE);
  if (!Run_Tool(COMPONENT_SELECTION_TOOL, {std::to_string(mode)}, result_file)) return nullptr;

  File_Handle file = Open_Regular_File(result_file);
  if (!file) return nullptr;
  Component_Selection component;  // archived and archive empty unless the file says otherwise
  int path_length = 0;
  const Component_Reading reading = Read_Component(file.get(), component, path_length);
  file.reset();
  std::remove(result_file.c_str());
  switch (reading) {
    case Component_Reading::broken_off:
      Show_Notice(COMPONENT_SELECTION_TITLE,
                  {"Die Angaben der Bauteilauswahl sind unvollständig;\ndas Bauteil wird nicht übernommen."_cp});
      return nullptr;
    case Component_Reading::path_too_long:
      Show_Notice(COMPONENT_SELECTION_TITLE, {std::string("Der Pfad des gewählten Bauteils ist zu lang ("_cp) +
                                                  std::to_string(path_length) +
                                                  " Zeichen);\ndas Bauteil wird nicht übernommen."_cp});
      return nullptr;
    case Component_Reading::complete:
      break;
  }
  selected_component = component;
  return &selected_component;
}

int Extract_Archived_File(const char* archive, const char* member, const char* directory) {
  if (!archive || !member || access(archive, R_OK) != 0) return 1;
  if (!directory || access(directory, W_OK) != 0) return 2;
  const char* exec = std::getenv("EXEC");
  if (!exec) return 3;
  const char* temp = std::getenv("TEMP");
  if (!temp) return 4;
  const std::string program = Path_In(exec, ARCHIVE_PROGRAM);
  const std::string output_directory = std::string("-o") + directory;
  const char* const argv[] = {program.c_str(), "e", archive, member, output_directory.c_str(), "-y", nullptr};
  const int kept_cursor = Mouse_Cursor_Shape();
  setMouseCursor(BUSY_CURSOR);
  const int status = WKESpawnvToFile(program.c_str(), argv, Path_In(temp, ARCHIVE_PROTOCOL_FILE).c_str());
  setMouseCursor(kept_cursor);
  return status == 0 ? 0 : 5;
}

int Import_Component_Forces(const Component_Selection* component, int max_sets, int mask, int a, int b) {
  Free_Imported_Forces();
  const char* temp = WKEGetEnv("TEMP");
  if (!temp) return 0;
  if (!component) {
    if (remembered_component && Same_Component_Wanted(*remembered_component)) {
      component = remembered_component;
    } else {
      component = Select_Component(COMPONENT_SELECTION_MODE);
      if (!component) return 0;
    }
    remembered_component = component;
  }

  std::string export_file;
  bool extracted = false;
  if (!component->archived) {
    export_file = Field_Text(component->export_base) + EXPORT_FILE_EXTENSION;
  } else {
    const std::string archive = Field_Text(component->archive);
    const int code = Extract_Archived_File(archive.c_str(), ARCHIVED_EXPORT_MEMBER, temp);
    if (code != 0) {
      Show_Notice(COMPONENT_SELECTION_TITLE,
                  {"Das archivierte Bauteil kann nicht entpackt werden (Fehler " + std::to_string(code) + ")."});
      return 0;
    }
    export_file = Path_In(temp, ARCHIVED_EXPORT_MEMBER);
    extracted = true;
  }
  const std::string result_file = Path_In(temp, FORCE_SELECTION_RESULT_FILE);
  const int ran = Run_Tool(FORCE_SELECTION_TOOL,
                           Force_Tool_Arguments(export_file.c_str(), max_sets, mask, a, b, 0, nullptr), result_file);
  if (extracted) std::remove(export_file.c_str());
  return ran ? Read_Force_Sets(result_file, max_sets) : 0;
}

int Import_Selected_Forces(int max_sets, int mask, int a, int b) {
  return Import_Component_Forces(nullptr, max_sets, mask, a, b);
}

int Get_Imported_Forces(int index, float* values) {
  const Force_Set* set = Get_Imported_Force_Set(index);
  if (!set || !values) return 0;
  std::copy(set->values.begin(), set->values.end(), values);
  return 1;
}

const Force_Set* Get_Imported_Force_Set(int index) {
  if (!imported.present || index < 0 || index >= static_cast<int>(imported.sets.size())) return nullptr;
  return &imported.sets[static_cast<std::size_t>(index)];
}

int Imported_Force_Set_Count() { return imported.present ? static_cast<int>(imported.sets.size()) : 0; }

int Imported_Force_Sets_Left_Out() { return imported.left_out; }

void Free_Imported_Forces() { imported = Imported_Forces{}; }

int Run_Plan_Editor(const char* component_id, const char* second) {
  std::vector<std::string> arguments = {component_id ? component_id : ""};
  if (second) arguments.push_back(second);
  return Run_Tool(PLAN_EDITOR, arguments, {});
}
