/*
 * Shows the annexes in a scrollable list, lets the user pick one or start the editor, and warns
 * when a wanted annex is gone. Clicks are not handled where they happen: the view areas store them
 * in variables whose addresses they were given, and the event loops act on these afterwards. A row
 * click becomes the active name in Draw_NAD_List, while the annex set itself is loaded by
 * Activate_NAD when Select_NAD ends. Select_NAD does not test whether a sheet can be shown;
 * Open_NAD_Selection and Warn_NAD_Not_Found do so before calling it.
 */
#include "materials/nad_selection_sheet.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "widgets/area_items.h"
#include "widgets/sheet_centre.h"
#include "widgets/view_area_events.h"
#include "widgets/view_areas.h"
#include "materials/nad_set.h"
#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "platform/px_bitmaps.h"
#include "platform/px_colours.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/cp850_text.h"
#include "platform/number_words.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"

namespace {

constexpr const char* BUTTONS_BITMAP = "NAD\\Buttons.bmp";
constexpr const char* FLAGS_BITMAP = "EuroFlags.bmp";
constexpr const char* ANNEX_EDITOR = "NAD-Edit";

// Selection sheet: 290 x 290 pixels around its centre.
constexpr int SELECTION_HALF = 145;
constexpr int SELECTION_LOWER = 144;
// The ids below are what Edit_Prop_Sheet returns to the event loop, so they must differ within a
// sheet wherever the loop is to tell controls apart.
constexpr int OK_ID = 2;
constexpr int CANCEL_ID = 3;
constexpr int LIST_ID = 1;
constexpr int HEADER_ID = 4;

// List rows.
constexpr int ROW_PITCH = 25;
// Row i starts at y = 5 + 25 x i, so the fourth row (i = 3) starts at 80.
constexpr int FIRST_ROW = 5;
constexpr int NAME_WIDTH = 180;  // pixels of a shown name
constexpr int LIST_FONT = 4096;
constexpr int NAME_FONT = 0x11000;
constexpr int FLAG_ROWS = 19;  // pixel rows per annex code in the flag bitmap

// Warning sheet: 260 x 224 pixels around its centre.
constexpr int WARNING_HALF_WIDTH = 130;
constexpr int WARNING_HALF_HEIGHT = 112;
constexpr int WARNING_AREA_ID = 1;
constexpr int WARNING_TEXT_FONT = 0x41003;
constexpr int WARNING_NAME_FONT = 0x11003;

// Lives for the whole run, not for one sheet: the centres are remembered between openings, and the
// view areas keep addresses of the other fields.
struct Selection_State {
  Sheet_Centre centre;
  Sheet_Centre warning_centre;
  // The row clicked last, as its index + 1 in NAD_List (0: none).  An index,
  // not the entry's name: Build_NAD_List frees the names when the editor
  // has run.
  std::intptr_t pending = 0;
  int editor_button = 0;  // set by the editor button
  // Stays 0, which keeps the first bitmap button of the header disabled.
  int decorative_enabled = 0;
  int editor_enabled = 1;
  // A fixed array, so the address of an element given to a drawing stays good after Draw_NAD_List
  // has returned.
  std::array<int, NAD_LIST_CAPACITY> row_codes{};  // user data of the flag drawings
};

Selection_State& State() {
  static Selection_State state;
  return state;
}

int Black() { return Nearest_RGB_Color(0, 0, 0); }

// The name as the row shows it: as a message names a word (Visible_Word:
// the list's escape byte 0xCE as "<CE>", a control byte by its name), cut
// to the row's width in the normal font, "..." marking the cut.
std::string Fitted_Name(const std::string& annex_name) {
  // The width is measured in the font selected at that moment, so the font has to be set before
  // the loop.
  pxSFnt(LIST_FONT);
  const std::string name = Visible_Word(annex_name);
  std::string shown = name;
  // Each pass cuts one more byte from the full name, not from the shortened text, so the dots
  // never pile up: a name of 30 bytes that is too wide is tried next as 29 bytes plus "...". At
  // worst only the dots remain.
  for (std::size_t kept = name.size(); kept > 0 && Measure_Text_Width(shown.c_str()) > NAME_WIDTH;) {
    --kept;
    shown = name.substr(0, kept) + "...";
  }
  return shown;
}

void Fill_Header(int area) {
  Selection_State& state = State();
  const int key = Nearest_RGB_Color(212, 208, 200);
  Clear_View_Area(area);
  Set_View_Area_Background(area, GetWKEColor(-1));
  Set_View_Area_Frame(area, 0);
  Add_Area_Text(area, 3, 13, "Auswahl:", LIST_FONT, Black(), 0);
  Add_Area_Bitmap_Button(area, 206, 6, 42, 8, BUTTONS_BITMAP, 577, key, 0, nullptr, 0, nullptr,
                         &state.decorative_enabled);
  Add_Area_Bitmap_Button(area, 251, 7, 9, 7, BUTTONS_BITMAP, 587, key, 0, "Anwendungs-\ndokumente\nbearbeiten", 1,
                         &state.editor_button, &state.editor_enabled);
  Redraw_View_Area(area);
}

// Starts the annex editor with the active name and waits for its end.  The
// name goes to the editor as one argument of its own: it is started without
// a shell.
void Run_Annex_Editor() {
  const char* exec = WKEGetEnv("EXEC");
  if (!exec) return;
  const std::string path = std::string(exec) + DIRECTORY_SEPARATOR + ANNEX_EDITOR;
  const char* active = Peek_Active_NAD_Name();
  // The copy keeps the argument alive during the call; with no active name the editor receives an
  // empty argument.
  const std::string name = active ? active : "";
  const char* const argv[] = {path.c_str(), name.c_str(), nullptr};
  WKESpawnv(0, path.c_str(), argv);
}

}  // namespace

void Draw_NAD_List(int area) {
  Selection_State& state = State();
  // The bound is checked against the present list, which may have been rebuilt since the click. A
  // pending value of 3 selects NAD_List[2].
  if (state.pending > 0 && static_cast<std::size_t>(state.pending) <= NAD_List.size())
    Set_Active_NAD_Name(NAD_List[state.pending - 1].name);
  // Cleared at once, so that a later redraw does not apply the same click again.
  state.pending = 0;

  Clear_View_Area(area);
  const int white = Nearest_RGB_Color(255, 255, 255);
  const int blue = Nearest_RGB_Color(0, 100, 150);
  const int black = Black();
  // Fetched after the pending click is applied, because setting the name replaces the string this
  // pointer refers to.
  const char* active = Peek_Active_NAD_Name();
  int active_row = -1;
  for (std::size_t i = 0; i < NAD_List.size() && i < state.row_codes.size(); ++i) {
    const NAD_List_Entry& entry = NAD_List[i];
    const int y = FIRST_ROW + ROW_PITCH * static_cast<int>(i);
    // When several entries share a name, only the first is marked, the same one Activate_NAD would
    // load.
    if (active && entry.name == active && active_row < 0) {
      Add_Area_Filled_Rect(area, 2, y - 1, 240, y + 23, white);
      Add_Area_Line(area, 2, y - 1, 240, y - 1, black);
      Add_Area_Line(area, 2, y + 23, 240, y + 23, black);
      Add_Area_Line(area, 2, y - 1, 2, y + 23, black);
      Add_Area_Line(area, 240, y - 1, 240, y + 23, black);
      active_row = y;
    }
    state.row_codes[i] = entry.code;
    Add_Area_Drawing(area, 5, y + 2, 220, y + 27, &state.row_codes[i], Draw_NAD_Flag);
    const std::string shown = Fitted_Name(entry.name);
    // The first two rows are the built-in annexes and appear in blue, user annexes in black.
    Add_Area_Text(area, 37, y + 14, shown.c_str(), NAME_FONT, i < 2 ? blue : black, 0);
    // The stored value is the index plus 1, since 0 has to mean that no row was clicked.
    Add_Area_Hot_Spot(area, 2, y - 1, 220, y + 23, static_cast<std::intptr_t>(i + 1), &state.pending);
  }
  // Keeps some space around the marked row: for the fifth row, y = 105, the range from 95 to 165
  // is brought into view. Without a marked row the list goes to its top.
  if (active_row >= 0)
    Scroll_Area_Into_View(area, 0, active_row - 10, 100, active_row + 60);
  else
    Scroll_Area_Into_View(area, 0, -35, 100, 35);
  Redraw_View_Area(area);
}

void Draw_NAD_Flag(int x1, int y1, int /*x2*/, int /*y2*/, void* user_data) {
  const char* data = WKEGetEnv("DATA");
  if (!data || !user_data) return;
  // Picks the strip of the bitmap by code: code 18 takes rows 342 to 360.
  const int code = *static_cast<const int*>(user_data);
  const std::string path = std::string(data) + DIRECTORY_SEPARATOR + "NAD" + DIRECTORY_SEPARATOR + FLAGS_BITMAP;
  pxDrawPartialTransparentDIB(path.c_str(), 0, FLAG_ROWS * code, 25, FLAG_ROWS * code + 18, x1, y1, x1 + 24, y1 + 18,
                              201, -1, 255, 251, 240);
}

int Select_NAD() {
  Selection_State& state = State();
  Build_NAD_List();
  const char* opened_with = Peek_Active_NAD_Name();
  // Copied before any click can replace the active name, as cancel needs it later. Build_NAD_List
  // leaves without choosing a name when DRAM is not set, so the pointer can be null; "Deutschland"
  // then stands in.
  const std::string previous = opened_with ? opened_with : NAD_NAME_GERMANY;
  // Discards clicks left from an earlier sheet, which the first drawing of the list would
  // otherwise apply.
  state.pending = 0;
  state.editor_button = 0;

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  state.centre.Place(SELECTION_HALF, SELECTION_HALF, SELECTION_HALF, SELECTION_LOWER, &x1, &y1, &x2, &y2);
  // The value returned here is handed back to pxBuff once the sheet has been activated.
  const int buffer_state = pxBuff(-1);

  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
  Add_Single_Button_to_PS(x1 + 16, y1 + 261, SYMBOLIC_BREAK_RASTER, CANCEL_ID);
  Add_Help_to_PS(x1 + 133, y1 + 261, "NAD_SELECTION_SHEET");
  Add_Single_Button_to_PS(x1 + 250, y1 + 261, SYMBOLIC_OK_RASTER, OK_ID);
  // Shares its id with the header area and is set inactive; the header's own bitmap button starts
  // the editor.
  Change_Activity_PS(Add_Single_Button_to_PS(x1 + 237, y1 + 113, SYMBOLIC_MORE_RASTER, HEADER_ID), 0);
  Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 1, LIST_ID);
  const int list = Create_View_Area(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);
  Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 1, HEADER_ID));
  const int header = Create_View_Area(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
  Fill_Header(header);
  Draw_NAD_List(list);

  msStCu(x1 + 16 + SYMBOLIC_BREAK_RASTER->width / 2, y1 + 261 + SYMBOLIC_BREAK_RASTER->height / 2);
  Activate_Prop_Sheet();
  pxBuff(buffer_state);
  // The displacement is added to the remembered centre on leaving, so that the next opening starts
  // from the shifted place.
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id == LIST_ID) {
      // The event run only records the clicked row; the redraw turns it into the active name and
      // moves the mark.
      if (Run_View_Area_Events(list)) Draw_NAD_List(list);
    } else if (id == HEADER_ID) {
      if (Run_View_Area_Events(header) && state.editor_button) {
        Run_Annex_Editor();
        // The editor may have added, renamed or removed annex files, so the list is read again
        // before it is drawn.
        Build_NAD_List();
        Draw_NAD_List(list);
        // Without this reset, the next event in the header area could start the editor again.
        state.editor_button = 0;
      }
    } else if (id == OK_ID || id == CANCEL_ID || id == 0) {
      // 0: no sheet is open any more; leave as with cancel.
      state.centre.x += dx;
      state.centre.y += dy;
      Destroy_View_Area(list);
      Destroy_View_Area(header);
      Undefine_Prop_Sheet();
      // Row clicks have already changed the active name, so every way out except OK has to put the
      // old one back.
      if (id != OK_ID) Set_Active_NAD_Name(previous);
      break;
    }
  }
  state.pending = 0;
  // Runs after cancel too, since the name may have been restored and the editor may have changed
  // its file. If the name is no longer listed, Activate_NAD falls back to "Deutschland".
  return Activate_NAD();
}

bool NAD_Sheets_Available() { return !Program.batch_mode && Grafik_Mode_Active(); }

int Open_NAD_Selection() {
  if (!NAD_Sheets_Available()) return 0;
  const int loaded = Select_NAD();
  // Has to follow the selection, because leaving the sheet is what loads the set and records a
  // load problem.
  Report_NAD_Not_In_Force();
  return loaded;
}

int Warn_NAD_Not_Found(const char* wanted, const char* active) {
  // The names as a message names a word (Visible_Word).
  const std::string asked = Visible_Word(wanted ? wanted : "");
  const std::string fallback = Visible_Word(active ? active : NAD_NAME_GERMANY);
  if (!NAD_Sheets_Available()) return 0;

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  State().warning_centre.Place(WARNING_HALF_WIDTH, WARNING_HALF_HEIGHT, WARNING_HALF_WIDTH, WARNING_HALF_HEIGHT, &x1,
                               &y1, &x2, &y2);

  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
  Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 1, WARNING_AREA_ID));
  const int area = Create_View_Area(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
  const int black = Black();
  const int yellow = Nearest_RGB_Color(232, 232, 0);
  // The area holds the addresses of these two locals, which works because it is destroyed before
  // the function returns.
  int choose = 0;
  const int enabled = 1;
  Clear_View_Area(area);
  Add_Area_Text(area, 10, 20, "Das mit dem Programm verknüpfte NAD"_cp, WARNING_TEXT_FONT, black, 0);
  Add_Area_Filled_Rect(area, 10, 27, 230, 42, yellow);
  Add_Area_Text(area, 14, 38, asked.c_str(), WARNING_NAME_FONT, black, 0);
  Add_Area_Text(area, 10, 56, "kann nicht gefunden werden.", WARNING_TEXT_FONT, black, 0);
  Add_Area_Text(area, 10, 79, "Um die Stabilität des Programms zu"_cp, WARNING_TEXT_FONT, black, 0);
  Add_Area_Text(area, 10, 95, "gewährleisten, wird auf das NAD"_cp, WARNING_TEXT_FONT, black, 0);
  Add_Area_Filled_Rect(area, 10, 102, 230, 117, yellow);
  Add_Area_Text(area, 14, 113, fallback.c_str(), WARNING_NAME_FONT, black, 0);
  Add_Area_Text(area, 10, 131, "umgeschaltet. Wenn Sie dies", WARNING_TEXT_FONT, black, 0);
  Add_Area_Text(area, 10, 147, "nicht wünschen, wählen Sie"_cp, WARNING_TEXT_FONT, black, 0);
  Add_Area_Text(area, 10, 163, "bitte ein anderes NAD aus.", WARNING_TEXT_FONT, black, 0);
  Add_Area_Bitmap_Button(area, 173, 124, 40, 41, BUTTONS_BITMAP, 598, Get_View_Area_Background(area), 0,
                         "Anwendungs-\ndokument\nauswählen"_cp, 1, &choose, &enabled);
  Redraw_View_Area(area);
  Set_Windows_OK_Button(OK_ID);
  Activate_Prop_Sheet();

  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id == OK_ID || id == 0) break;
    // Other events in the area leave choose at 0 and the sheet stays open.
    if (id == WARNING_AREA_ID && Run_View_Area_Events(area) && choose) break;
  }
  // The warning is taken down completely before Select_NAD opens a sheet of its own.
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  return choose ? Select_NAD() : 0;
}

// Assigns into the same static object, so the remembered centres, a pending click and the row
// codes all return to their initial values.
void Forget_NAD_Sheets() { State() = Selection_State{}; }
