/*
 * Puts up modal dialogs on property sheets (a message box, a file chooser, a popup menu and a grid
 * of special characters) and paints list rows for the chooser and other callers. Each dialog works
 * out its size, defines a sheet, adds elements with ids, activates it, drops pending mouse input,
 * calls Edit_Prop_Sheet until an id settles the answer, and undefines the sheet. The chooser keeps
 * its state in one record, and a change of directory builds its sheet anew around the same name
 * buffer. Drawn names are in code page 850, while paths keep the file system's own bytes.
 */
#include "platform/window_dialogs.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fnmatch.h>

#include "platform/cp850_text.h"
#include "platform/prop_sheet_model.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_internal.h"
#include "platform/px_screen.h"
#include "platform/short_edit.h"
#include "platform/wke_input.h"
#include "platform/wke_keys.h"
#include "platform/wke_messages.h"

namespace {

constexpr int TEXT_FONT = 4096;
constexpr int TITLE_FONT = 4102;
constexpr int LINE_PITCH = 18;       // message lines, list rows, menu rows
constexpr int MARGIN = 12;           // inside a sheet
constexpr int BUTTON_WIDTH = 72;
constexpr int BUTTON_HEIGHT = 22;

constexpr Button_Face OK_FACE{BUTTON_WIDTH, BUTTON_HEIGHT, "OK", nullptr};
constexpr Button_Face YES_FACE{BUTTON_WIDTH, BUTTON_HEIGHT, "Ja", nullptr};
constexpr Button_Face NO_FACE{BUTTON_WIDTH, BUTTON_HEIGHT, "Nein", nullptr};
constexpr Button_Face CANCEL_FACE{BUTTON_WIDTH, BUTTON_HEIGHT, "Abbrechen", nullptr};

// Ids of the dialogs' elements.
enum Dialog_Id { ID_OK = 1, ID_NO, ID_CANCEL, ID_LIST, ID_NAME, ID_IGNORE, ID_FIRST_ENTRY = 100 };

// Measures between Pop_RFont, which is given the font, and Push_RFont, the same order as in
// Paint_List_Rows. The dialogs call it before they define a sheet, since the widths found decide
// the sheet's size.
int Text_Width(int font, const std::string& text) {
  Pop_RFont(font);
  const int width = pxQTxX(text.c_str(), static_cast<int>(text.size()), nullptr, nullptr, nullptr, nullptr);
  Push_RFont();
  return width;
}

// A press, a wheel notch or a held button the program has not taken is not
// the person's answer to the dialog that opens now.
void Forget_Pending_Mouse() {
  M_LEFT = 0;
  M_RIGHT = 0;
  M_SCROLL = 0;
}

// A rectangle of the given size centred on the screen.
struct Placed {
  int x1, y1, x2, y2;
};
// Both corners are inclusive: 240 pixels on a screen 1024 wide run from 392 to 631. A size beyond
// the screen is cut to it first, which keeps x1 and y1 from going negative.
Placed Centred(int width, int height) {
  width = std::min(width, NPIXEL_X);
  height = std::min(height, NPIXEL_Y);
  const int x1 = (NPIXEL_X - width) / 2, y1 = (NPIXEL_Y - height) / 2;
  return {x1, y1, x1 + width - 1, y1 + height - 1};
}

// Runs the top sheet until one of the ids fires.
int Edit_Until(std::initializer_list<int> ids) {
  for (;;) {
    const int id = Edit_Prop_Sheet();
    // Other ids are dropped and the sheet goes on, so the list must name an id the sheet can fire,
    // or this does not return.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return id;
  }
}

// ---------------------------------------------------------------------------
// File chooser

struct Chooser_Entry {
  std::string name;    // as the file system names it
  std::string shown;   // as the list shows it (code page 850)
  bool directory = false;
};

// The patterns of a filter such as "Textdateien (*.txt;*.dat)": those in its
// last parentheses, separated by ';', ',' or blanks; none lets every file
// through.
std::vector<std::string> Filter_Patterns(const std::string& filter) {
  std::vector<std::string> patterns;
  const std::size_t open = filter.rfind('('), close = filter.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return patterns;
  std::string pattern;
  // The loop takes in the closing parenthesis as a separator, which is what stores the last
  // pattern. "(*.txt;*.dat)" gives two patterns; with "*" or "*.*" among them the result is empty,
  // which Passes reads as no restriction.
  for (std::size_t i = open + 1; i <= close; ++i) {
    const char c = filter[i];
    if (c == ';' || c == ',' || c == ' ' || c == ')') {
      if (!pattern.empty() && pattern != "*.*" && pattern != "*") patterns.push_back(pattern);
      if (pattern == "*.*" || pattern == "*") return {};
      pattern.clear();
    } else {
      pattern += c;
    }
  }
  return patterns;
}

bool Passes(const std::vector<std::string>& patterns, const std::string& name) {
  if (patterns.empty()) return true;
  // fnmatch returns 0 for a match; with case folded, "*.txt" also lets "BRIEF.TXT" through.
  for (const std::string& p : patterns)
    if (fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
  return false;
}

std::string Shown_Name(const std::string& utf8) { return cp850::Utf8_To_Cp850(utf8); }

std::vector<Chooser_Entry> Read_Directory(const std::filesystem::path& directory,
                                          const std::vector<std::string>& patterns) {
  std::vector<Chooser_Entry> folders, files;
  std::error_code error;
  // An error while opening or advancing ends the walk without a message: what was read so far is
  // listed, so a folder that cannot be opened shows at most the way up.
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    // A separate error code, since a failed look at one entry must not end the walk; such an entry
    // counts as a file and has to pass the patterns.
    std::error_code kind_error;
    if (it->is_directory(kind_error)) folders.push_back({name, "[" + Shown_Name(name) + "]", true});
    else if (Passes(patterns, name)) files.push_back({name, Shown_Name(name), false});
  }
  // Compares the raw bytes of the names, so capitals come before small letters: "Zebra" stands
  // before "apfel".
  const auto by_name = [](const Chooser_Entry& a, const Chooser_Entry& b) { return a.name < b.name; };
  std::sort(folders.begin(), folders.end(), by_name);
  std::sort(files.begin(), files.end(), by_name);
  std::vector<Chooser_Entry> entries;
  // The root directory has no relative path and so gets no way up.
  if (directory.has_relative_path()) entries.push_back({"..", "[..]", true});
  entries.insert(entries.end(), folders.begin(), folders.end());
  entries.insert(entries.end(), files.begin(), files.end());
  return entries;
}

// Offsets from the sheet's top: 16 rows of 18 pixels fill 52 to 339, which leaves 12 pixels before
// the name field at 352. A change of LIST_ROWS or LINE_PITCH has to move NAME_TOP and BUTTON_TOP
// as well.
constexpr int LIST_TOP = 52;
constexpr int LIST_ROWS = 16;
constexpr int LIST_WIDTH = FILE_CHOOSER_WIDTH - 2 * MARGIN - SLIDER_WIDTH - 12;
constexpr int NAME_LEFT = 60;
constexpr int NAME_TOP = 352;
constexpr int NAME_CHARS = 60;
constexpr int BUTTON_TOP = 386;

// State of one open chooser. The sheet is given the address of this record for Paint and of the
// name buffer for its text field, so neither may move while the sheet stands; once Show has run,
// name is refilled at its fixed length and not resized.
struct Chooser {
  WKE_File_Request* request;
  std::filesystem::path directory;
  std::vector<std::string> patterns;
  std::vector<Chooser_Entry> entries;
  // Row in entries, or -1 for none; a directory is opened at once and does not become the
  // selection.
  int selected = -1;
  std::vector<char> name;  // the text field's buffer
  int list = 0, field = 0;
  Placed frame{};

  // The list's rows: white, the selected one in the title colour.
  static void Paint(int, int, int scroll_y, int x1, int y1, int x2, int y2, void* user) {
    const Chooser& c = *static_cast<const Chooser*>(user);
    Paint_List_Rows(scroll_y, x1, y1, x2, y2, static_cast<int>(c.entries.size()), c.selected, LINE_PITCH,
                    [&](int i, int top, int colour) {
                      pxFgc(colour);
                      pxText(x1 + 4, top + 13, c.entries[static_cast<std::size_t>(i)].shown.c_str(), -1);
                    });
  }

  void Show() {
    // Runs for the first sheet and again for each directory opened. The selection is dropped
    // because its row number belonged to the entries just replaced.
    entries = Read_Directory(directory, patterns);
    selected = -1;
    frame = Centred(FILE_CHOOSER_WIDTH, FILE_CHOOSER_HEIGHT);
    const int x1 = frame.x1, y1 = frame.y1;
    Define_Prop_Sheet(frame.x1, frame.y1, frame.x2, frame.y2, 0, 0, Title().c_str(), 0, 0);
    Draw_Funny_Text(x1 + MARGIN, y1 + 44, Shown_Name(directory.generic_string()).c_str(), TEXT_FONT, 0);
    const int list_y2 = y1 + LIST_TOP + LIST_ROWS * LINE_PITCH - 1;
    list = Add_Scrollable_Area_to_PS(x1 + MARGIN, y1 + LIST_TOP, x1 + MARGIN + LIST_WIDTH - 1, list_y2, 1, 1, 1,
                                     LINE_PITCH, Paint, this, 0);
    // The content is as high as all rows together: 40 entries make 720 pixels, of which the area
    // shows 288.
    Resize_Origin_of_Scrollable_Area_PS(list, LIST_WIDTH, static_cast<int>(entries.size()) * LINE_PITCH);
    Add_VSlider_to_Scrollable_Area(list, 0, 10, 0, 0);
    // Lies exactly over the list, so that a press there comes back from Edit_Prop_Sheet as ID_LIST
    // and leads to Press_On_List.
    Add_Escape_Area_to_PS(x1 + MARGIN, y1 + LIST_TOP, x1 + MARGIN + LIST_WIDTH - 1, list_y2, 1, ID_LIST);
    Draw_Funny_Text(x1 + MARGIN, y1 + NAME_TOP + 15, "Name:", TEXT_FONT, 0);
    field = Add_Text_to_PS(x1 + NAME_LEFT, y1 + NAME_TOP, NAME_CHARS, 1, ID_NAME, name.data());
    // One less than the buffer's size, which leaves room for the terminating zero; the limit may
    // exceed the NAME_CHARS shown, hence the scrolling.
    Set_Text_Button_to_ScrollMode(static_cast<int>(name.size()) - 1);
    Add_Single_Button_to_PS(x1 + MARGIN, y1 + BUTTON_TOP, &CANCEL_FACE, ID_CANCEL);
    Add_Single_Button_to_PS(frame.x2 - MARGIN - BUTTON_WIDTH + 1, y1 + BUTTON_TOP, &OK_FACE, ID_OK);
    Set_Windows_OK_Button(ID_OK);
    Set_Windows_Break_Button(ID_CANCEL);
    Activate_Prop_Sheet();
  }

  std::string Title() const { return request->title.empty() ? std::string("Datei w\x84hlen") : request->title; }

  // A refusal of the name typed, in a box titled as the chooser.
  void Refuse(const std::string& line) const {
    Init_Message();
    Set_Message_Title(Title().c_str());
    Fill_Message(line.c_str());
    Draw_Message();
  }

  void Open_Directory(const std::filesystem::path& to) {
    // Normalising turns "/a/b/.." into "/a/", whose file name is empty; the next line then takes
    // the slash off and leaves "/a". The root has no relative path and stays as it is.
    directory = to.lexically_normal();
    if (directory.has_relative_path() && directory.filename().empty()) directory = directory.parent_path();
    name.assign(name.size(), '\0');
    Undefine_Prop_Sheet();
    Show();
  }

  void Set_Name(const std::string& text) {
    // The whole buffer is zeroed and the copy stops at least one byte before its end, so the text
    // stays terminated however long it is.
    name.assign(name.size(), '\0');
    std::memcpy(name.data(), text.data(), std::min(text.size(), name.size() - 1));
    Change_Activity_PS(field, 1);
    Change_Activity_PS(list, 1);
  }

  // The name in the field as the file system's name: the raw name of the
  // selected entry when the field still shows it, else the typed text.
  std::string Field_Name() const {
    const std::string text(name.data());
    // Code page 850 cannot hold every Unicode character, so a shown name may not convert back to
    // the file's real one; the raw name avoids that round trip.
    if (selected >= 0 && entries[selected].shown == text) return entries[selected].name;
    return cp850::Cp850_To_Utf8(text, false);
  }

  // Takes what the field names: 0 with the path when it is chosen, 1 when
  // the chooser goes on (a directory opened, a refusal said).
  int Take(std::string* path) {
    const std::string field_name = Field_Name();
    if (field_name.empty()) return 1;
    if (Chosen_File_Path(field_name, directory.generic_string(), request->max_length, path) != 0) {
      // The literal is split after the escape because the c that follows is a hexadecimal digit
      // and would be read as part of it.
      Refuse("Der Pfad ist zu lang (h\x94" "chstens " + std::to_string(request->max_length - 1) + " Zeichen).");
      return 1;
    }
    std::error_code error;
    // Comes before the existence check and the final return, so a directory named in the field is
    // entered and not handed back as the chosen file.
    if (std::filesystem::is_directory(*path, error)) {
      Open_Directory(*path);
      return 1;
    }
    // With bit 0x1000 set in mode, a name that does not exist is refused; without it a new name
    // may be chosen.
    if ((request->mode & 0x1000) && !std::filesystem::exists(*path, error)) {
      Refuse("Die Datei \xAE" + Shown_Name(*path) + "\xAF gibt es nicht.");
      return 1;
    }
    return 0;
  }

  // A press on the list: a directory opens, a file is selected, a selected
  // file chosen.  0 with the path when chosen.
  int Press_On_List(std::string* path) {
    int scroll_x = 0, scroll_y = 0;
    Inquire_Scrollable_Area_PS(list, &scroll_x, &scroll_y);
    // A press 40 pixels below the list's top, with the list scrolled by 36, gives 76 / 18 = 4, the
    // fifth entry. Presses below the last entry are ignored by the next line.
    const int row = (M_YPOS - (frame.y1 + LIST_TOP) + scroll_y) / LINE_PITCH;
    if (row < 0 || row >= static_cast<int>(entries.size())) return 1;
    // A copy, not a reference, because Open_Directory refills entries through Show.
    const Chooser_Entry entry = entries[row];
    if (entry.directory) {
      Open_Directory(directory / entry.name);
      return 1;
    }
    // A second press on the selected row takes the file, however long after the first: no
    // double-click time is measured.
    if (row == selected) return Take(path);
    selected = row;
    Set_Name(entry.shown);
    return 1;
  }
};

// ---------------------------------------------------------------------------
// Cells: menus and the picker

// A sheet of buttons, one for each cell, whose labels live as long as it.
struct Cell_Sheet {
  std::vector<std::string> labels;
  std::vector<Button_Face> faces;
};

}  // namespace

// Returns 1 for OK or Ja and 0 for Nein. The width follows the title and the longest line, but is
// at least 240 pixels; two lines make a height of SHEET_TITLE_HEIGHT + 102, unless the screen is
// smaller.
int Window_Message_Box(const std::string& title, const std::vector<std::string>& lines, bool question) {
  int width = std::max(240, Text_Width(TITLE_FONT, title) + 40);
  for (const std::string& line : lines) width = std::max(width, Text_Width(MESSAGE_TEXT_FONT, line) + 2 * MARGIN + 16);
  const int height = SHEET_TITLE_HEIGHT + 16 + LINE_PITCH * static_cast<int>(lines.size()) + 16 + BUTTON_HEIGHT +
                     MARGIN;
  const Placed box = Centred(width, height);
  Define_Prop_Sheet(box.x1, box.y1, box.x2, box.y2, 1, 0, title.c_str(), 0, 0);
  for (std::size_t i = 0; i < lines.size(); ++i)
    Draw_Funny_Text(box.x1 + MARGIN + 8, box.y1 + SHEET_TITLE_HEIGHT + 16 + 13 + LINE_PITCH * static_cast<int>(i),
                    lines[i].c_str(), MESSAGE_TEXT_FONT, 0);
  const int centre = (box.x1 + box.x2 + 1) / 2;
  const int top = box.y2 - MARGIN - BUTTON_HEIGHT + 1;
  if (question) {
    Add_Single_Button_to_PS(centre - BUTTON_WIDTH - 8, top, &YES_FACE, ID_OK);
    Add_Single_Button_to_PS(centre + 8, top, &NO_FACE, ID_NO);
  } else {
    Add_Single_Button_to_PS(centre - BUTTON_WIDTH / 2, top, &OK_FACE, ID_OK);
  }
  Set_Windows_OK_Button(ID_OK);
  // A plain message has no ID_NO button, so its break button is OK and gives 1; for a question it
  // is Nein and gives 0.
  Set_Windows_Break_Button(question ? ID_NO : ID_OK);
  Activate_Prop_Sheet();
  Forget_Pending_Mouse();
  const int id = Edit_Until({ID_OK, ID_NO});
  Undefine_Prop_Sheet();
  return id == ID_OK ? 1 : 0;
}

int Window_File_Chooser(WKE_File_Request* request) {
  // The values follow the order of Chooser's members, so a member added or moved there has to be
  // matched here.
  Chooser chooser{request, std::filesystem::path(Chooser_Start_Directory(request->directory)),
                  Filter_Patterns(request->filter), {}, -1, {}, 0, 0, {}};
  // The request's limit counts the terminating zero; a limit of 1 or less is replaced by 260
  // characters.
  const int max_length = request->max_length > 1 ? request->max_length - 1 : 260;
  chooser.name.assign(static_cast<std::size_t>(max_length) + 1, '\0');
  std::memcpy(chooser.name.data(), request->default_name.data(),
              std::min<std::size_t>(request->default_name.size(), max_length));
  chooser.Show();
  Forget_Pending_Mouse();
  std::string path;
  int result = 1;
  for (bool done = false; !done;) {
    switch (Edit_Prop_Sheet()) {
      case ID_CANCEL:
        done = true;
        break;
      case ID_OK:
        done = chooser.Take(&path) == 0;
        break;
      case ID_NAME:
        // The end of a field edit drops the list selection, so from here the text itself counts.
        // Enter alone also takes the name; after another key or a press outside, the chooser goes
        // on.
        chooser.selected = -1;
        if (LAST_SHEET_EDIT_KEY == WKE_KEY_ENTER) done = chooser.Take(&path) == 0;
        break;
      case ID_LIST:
        done = chooser.Press_On_List(&path) == 0;
        break;
      default:
        break;
    }
    if (done && !path.empty()) result = 0;
  }
  Undefine_Prop_Sheet();
  if (result == 0) request->path = path;
  return result;
}

int Window_Popup_Menu(const Popup_Menu_Record& menu) {
  Cell_Sheet cells;
  int width = menu.width * 7;
  for (int i = 0; i < menu.count; ++i) {
    std::string label = menu.items[i].label ? menu.items[i].label : "";
    if (menu.items[i].key_text && *menu.items[i].key_text) label += std::string("   ") + menu.items[i].key_text;
    width = std::max(width, Text_Width(TEXT_FONT, label) + 24);
    cells.labels.push_back(std::move(label));
  }
  // The extra 4 pixels are a border of 2 on each side of the buttons. Cutting the size to the
  // screen also keeps the upper bounds of the clamps below from falling under 0, which std::clamp
  // does not allow.
  width = std::min(width + 4, NPIXEL_X);
  const int height = std::min(menu.count * LINE_PITCH + 4, NPIXEL_Y);
  // The menu opens with its top left corner at the mouse and is pushed back where it would leave
  // the screen: 200 pixels wide at x 1000 of 1024, it starts at 824.
  const int x1 = std::clamp(M_XPOS, 0, NPIXEL_X - width), y1 = std::clamp(M_YPOS, 0, NPIXEL_Y - height);
  const int x2 = x1 + width - 1, y2 = y1 + height - 1;
  // A second loop, because the faces point into the labels: growing the labels vector could move
  // its strings and leave earlier pointers dangling. In the same way, all faces are in place
  // before the buttons take their addresses.
  for (const std::string& label : cells.labels)
    cells.faces.push_back(Button_Face{width - 4, LINE_PITCH, label.c_str(), nullptr});
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", 0, 0);
  Draw_Funny_Area(2, x1, y1, x2, y2);
  Add_Escape_Area_to_PS(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, ID_CANCEL);  // a press outside closes it
  Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, ID_IGNORE);                     // a greyed entry does nothing
  for (int i = 0; i < menu.count; ++i) {
    const int handle = Add_Single_Button_to_PS(x1 + 2, y1 + 2 + i * LINE_PITCH, &cells.faces[i], ID_FIRST_ENTRY + i);
    Reset_Button_Frame(handle);
    if (!menu.items[i].active) Change_Activity_PS(handle, -1);
  }
  Set_Windows_Break_Button(ID_CANCEL);
  Activate_Prop_Sheet();
  Forget_Pending_Mouse();
  int id = ID_IGNORE;
  // Starts from ID_IGNORE so that the sheet runs at least once. Entry ids begin at ID_FIRST_ENTRY,
  // 100, well above the fixed ids, so the range test cannot mistake one for the other.
  while (id == ID_IGNORE || (id != ID_CANCEL && (id < ID_FIRST_ENTRY || id >= ID_FIRST_ENTRY + menu.count)))
    id = Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
  // The index counts greyed entries too: id 102 is the third item of the menu, returned as 2.
  return id == ID_CANCEL ? -1 : id - ID_FIRST_ENTRY;
}

// Returns the code of the character picked, 0x80 to 0xFF, or -1 when cancelled. The fifth cell of
// the first row has id 104 and gives 0x80 + 104 - 100 = 0x84.
int Window_Special_Character() {
  constexpr int COLUMNS = 16, ROWS = 8, CELL_WIDTH = 26, CELL_HEIGHT = 22, FIRST_BYTE = 0x80;
  Cell_Sheet cells;
  for (int i = 0; i < COLUMNS * ROWS; ++i) cells.labels.emplace_back(1, static_cast<char>(FIRST_BYTE + i));
  // Runs after the labels are complete, for the same reason as in Window_Popup_Menu.
  for (const std::string& label : cells.labels)
    cells.faces.push_back(Button_Face{CELL_WIDTH, CELL_HEIGHT, label.c_str(), nullptr});
  const int grid_top = SHEET_TITLE_HEIGHT + MARGIN;
  const Placed sheet = Centred(2 * MARGIN + COLUMNS * CELL_WIDTH,
                               grid_top + ROWS * CELL_HEIGHT + MARGIN + BUTTON_HEIGHT + MARGIN);
  Define_Prop_Sheet(sheet.x1, sheet.y1, sheet.x2, sheet.y2, 0, 0, "Sonderzeichen", 0, 0);
  for (int i = 0; i < COLUMNS * ROWS; ++i)
    Add_Single_Button_to_PS(sheet.x1 + MARGIN + (i % COLUMNS) * CELL_WIDTH,
                            sheet.y1 + grid_top + (i / COLUMNS) * CELL_HEIGHT, &cells.faces[i], ID_FIRST_ENTRY + i);
  Add_Single_Button_to_PS(sheet.x1 + MARGIN, sheet.y2 - MARGIN - BUTTON_HEIGHT + 1, &CANCEL_FACE, ID_CANCEL);
  Set_Windows_Break_Button(ID_CANCEL);
  Activate_Prop_Sheet();
  Forget_Pending_Mouse();
  int id = 0;
  while (id != ID_CANCEL && (id < ID_FIRST_ENTRY || id >= ID_FIRST_ENTRY + COLUMNS * ROWS)) id = Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
  return id == ID_CANCEL ? -1 : FIRST_BYTE + id - ID_FIRST_ENTRY;
}

void Paint_List_Rows(int scroll_y, int x1, int y1, int x2, int y2, int count, int chosen, int row_height,
                     const std::function<void(int index, int top, int colour)>& draw_row) {
  // A copy taken before the font, clip rectangle and colours are touched; it is written back last,
  // after Push_RFont, so the caller finds its drawing state as it was.
  const px_internal::Drawing_State kept = px_internal::State();
  Pop_RFont(TEXT_FONT);
  pxView(x1, y1, x2, y2);
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(x1, y1, x2, y2);
  // Starts at the first row still partly in view: scrolled by 40 with rows of 18, that is row 2,
  // with its top 4 pixels above y1, where pxView cuts it off. row_height must not be 0.
  for (int i = scroll_y / row_height; i < count; ++i) {
    const int top = y1 + i * row_height - scroll_y;
    // Tests the row's top, so a last row that fits only in part is still drawn and clipped.
    if (top > y2) break;
    if (i == chosen) {
      pxFgc(Nearest_RGB_Color(10, 36, 106));
      pxRect(x1, top, x2, top + row_height - 1);
    }
    // The row's text colour is handed over and not set here; draw_row has to apply it, as
    // Chooser::Paint does, since the foreground still holds the colour of the last fill.
    draw_row(i, top, i == chosen ? Nearest_RGB_Color(255, 255, 255) : Nearest_RGB_Color(0, 0, 0));
  }
  Push_RFont();
  px_internal::State() = kept;
}
