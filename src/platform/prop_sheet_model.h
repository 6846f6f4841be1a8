// Records of the property sheets and the routines that the sheets, the
// in-place editors and their drawing share.  Only the environment's own
// files include this header; the program uses prop_sheets.h and
// short_edit.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/prop_sheets.h"
#include "platform/short_edit.h"

enum class Element_Kind {
  button,
  help_button,
  text_field,
  number_field,
  register_tabs,
  register_member,
  escape_area,
  scrollable_area,
  vertical_slider,
  horizontal_slider,
};

// One element of a sheet.  Rectangles are screen pixels (inclusive) as the
// sheet was defined; the sheet's displacement is added wherever the element
// is drawn or hit.
struct Sheet_Element {
  int handle = 0;             // unique in the run
  Element_Kind kind = Element_Kind::escape_area;
  int id = 0;                 // returned by Edit_Prop_Sheet
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int activity = 1;           // 1 active, 0 passive, -1 greyed

  // button, help button
  const Button_Face* face = nullptr;
  int shows_pressed = 1;      // 0 after Change_Action_State_PS(handle, 0)
  int framed = 1;             // 0 after Reset_Button_Frame
  int coloured = 0;           // 1 after Snap_Colored_Layout_of_Single_Button
  std::string topic;          // help button: the help topic

  // text field, number field
  char* buffer = nullptr;     // text field: the program's buffer
  int visible_chars = 0;      // characters shown
  int max_length = 0;         // text field: characters it holds
  int editable = 1;
  double* value = nullptr;    // number field: the program's double
  std::string format;         // number field: printf format

  // register, register member
  int tab_height = 0;         // register: height of the tab row
  int parent = 0;             // member: handle of its register
  std::string label;          // member: its label
  int selected_id = 0;        // register: id of the selected member (0 none)

  // escape area
  int on_move = 0;            // 1: fires on mouse moves inside it too

  // scrollable area
  Scrollable_Area_Paint paint = nullptr;
  void* user = nullptr;
  int content_width = 0, content_height = 0;
  int scroll_x = 0, scroll_y = 0;
  int step_x = 10, step_y = 10;
  int frame_flag = 0;

  // slider
  int area = 0;               // handle of its scrollable area
  double speed = 0.1;         // arrow step as a share of the visible size
  int min_thumb = 10;
};

// One open sheet.
struct Prop_Sheet {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // as defined (screen pixels, inclusive)
  std::string title;
  int movable = 0;
  int option = 0, style = 0, mode = 0;   // environment codes, kept
  bool framed = true;                    // false after Set_NoFrameFlag_to_Next_PropSheet
  std::vector<Sheet_Element> elements;   // in the order added (later ones on top)
  int dx = 0, dy = 0;                    // displacement by the user
  int* dx_variable = nullptr;            // bound by Prop_Sheet_Displacement
  int* dy_variable = nullptr;
  std::optional<int> break_id;           // Set_Windows_Break_Button
  std::optional<int> ok_id;              // Set_Windows_OK_Button
  bool float_auto = false;               // Set_Prop_Sheet_Edit_Float_Auto_Mode
};

// Height of a sheet's title bar in pixels (none for a sheet without frame).
inline constexpr int SHEET_TITLE_HEIGHT = 24;
// Width of a slider's strip in pixels.
inline constexpr int SLIDER_WIDTH = 17;

// Geometry of a slider on the screen: its arrows at the two ends, the track
// between them and the thumb on it (along the slider's direction).
struct Slider_Geometry {
  bool vertical = true;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the whole strip
  int track_start = 0, track_end = 0;   // along the slider, inclusive
  int thumb_start = 0, thumb_end = 0;
  int visible = 0;                      // visible size of the area along the slider
  int range = 0;                        // largest scroll position
};

Slider_Geometry Compute_Slider(const Prop_Sheet& sheet, const Sheet_Element& slider, const Sheet_Element& area);

// The box of an in-place editor with its top left corner at (x, y) showing
// visible_chars characters (screen pixels, inclusive).
struct Editor_Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int visible_chars = 0;
};
Editor_Box Make_Editor_Box(int x, int y, int visible_chars);

// Characters a number field's edit takes however narrow its format is.
inline constexpr int NUMBER_EDIT_LENGTH = 32;

// Runs an in-place edit in the box until it ends; the key that ended it
// goes to *end_key (0 for a press outside the box).
Line_Edit_End Run_Line_Editor(const Editor_Box& box, Line_Edit* edit, int* end_key);

// The text a number field shows: the value formatted, blanks around it cut.
std::string Format_Field_Number(const std::string& format, double value);

// ---------------------------------------------------------------------------
// Drawing (sheet_drawing.cpp)

void Get_Screen_Size(int* width, int* height);
// Width in pixels of a field box that shows chars characters.
int Field_Box_Width(int chars);
// Height in pixels of a field box.
inline constexpr int FIELD_BOX_HEIGHT = 20;

void Save_Sheet_Background(const Prop_Sheet& sheet);
void Restore_Sheet_Background(const Prop_Sheet& sheet);
void Draw_Sheet_Chrome(const Prop_Sheet& sheet);
// pressed 1 draws a button in its pressed look.
void Draw_Sheet_Element(const Prop_Sheet& sheet, const Sheet_Element& element, int pressed);
void Draw_Slider(const Slider_Geometry& slider, int activity);

void Save_Editor_Background(const Editor_Box& box);
void Restore_Editor_Background(const Editor_Box& box);
void Draw_Line_Editor(const Editor_Box& box, const Line_Edit& edit);

void Draw_Funny_Text(int x, int y, const char* text, int font, int style);
void Draw_Funny_Area(int kind, int x1, int y1, int x2, int y2);
