// Property sheets of the environment: the program's windows and dialogs.
//
// Sheets form a stack.  Define_Prop_Sheet opens a new sheet on top and draws
// its background, frame and title; the element adders put buttons, text and
// number fields, register tabs, escape areas and scrollable areas on the top
// sheet (in screen pixels); Activate_Prop_Sheet draws the elements;
// Edit_Prop_Sheet runs the sheet until an element fires and returns that
// element's id; Undefine_Prop_Sheet closes the top sheet and gives back the
// screen under it.
//
// Every adder returns a handle (a positive int, unique in the run) that
// Change_Activity_PS and the other element calls take; ids are the program's
// own numbers that Edit_Prop_Sheet returns.
//
// What Edit_Prop_Sheet returns:
//   - a left press in an active escape area: its id at once, the button still
//     down (the program reads the mouse itself);
//   - a mouse move inside an active escape area with mouse-move events on:
//     its id;
//   - a button (or help button) pressed and released over itself: its id
//     (PS_HELP_ID for a help button, after the help topic was shown);
//   - a press on a register member: the member is selected, its id returned;
//   - a press on a text or number field: the field is edited in place; when
//     the edit ends, the field's id (a press elsewhere that ended the edit is
//     handled by the next Edit_Prop_Sheet);
//   - Escape, Enter and F1: the id of the break, OK and help button when the
//     sheet enables that key (see Set_Windows_Break_Button).
// The library handles the rest itself: the wheel over a scrollable area and
// presses on its sliders scroll the area and repaint it; a press on the title
// of a movable sheet drags the sheet (see Prop_Sheet_Displacement); other
// keys are dropped.  A press or wheel notch that a view area's own loop left
// untaken (M_LEFT or M_SCROLL still set) is handled when Edit_Prop_Sheet
// starts.
//
// Paint callbacks of scrollable areas run only inside Activate_Prop_Sheet,
// Change_Activity_PS(area, 1) and Edit_Prop_Sheet, and never inside one
// another.
#pragma once

// ---------------------------------------------------------------------------
// Button faces

// The look of a single button.
struct Button_Face {
  int width;                  // size of the button in pixels
  int height;
  const char* label;          // text centred on the button, or none
  const char* const* pixels;  // picture instead of a label: height rows of
                              // width characters, '.' the button colour,
                              // '#' black, 'w' white, 'g' grey, 'd' dark
                              // grey, 'b' blue, 'r' red, 'y' yellow; or none
};

inline constexpr Button_Face OK_BUTTON_FACE{30, 22, "OK", nullptr};
inline constexpr Button_Face BREAK_BUTTON_FACE{72, 22, "Abbrechen", nullptr};
inline constexpr Button_Face MORE_BUTTON_FACE{30, 22, "...", nullptr};
inline constexpr Button_Face HELP_BUTTON_FACE{22, 22, "?", nullptr};

// The environment's symbolic faces: confirm, cancel, more.
inline constexpr const Button_Face* SYMBOLIC_OK_RASTER = &OK_BUTTON_FACE;
inline constexpr const Button_Face* SYMBOLIC_BREAK_RASTER = &BREAK_BUTTON_FACE;
inline constexpr const Button_Face* SYMBOLIC_MORE_RASTER = &MORE_BUTTON_FACE;

// Id that Edit_Prop_Sheet returns for a help button.
inline constexpr int PS_HELP_ID = 32766;

// ---------------------------------------------------------------------------
// The stack of sheets

// Starts (Init) and ends (Exit) the property sheets of the program; Exit
// closes every open sheet.
void Init_Prop_Sheets();
void Exit_Prop_Sheets();

// The rectangle of the screen that sheets are fitted into by
// Check_Prop_Sheet_Frames (inclusive); the whole screen at start.
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);

// Moves the rectangle (inclusive, keeping its size) into the screen base;
// a rectangle larger than the base is put at the base's left or top edge.
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);

// The next Define_Prop_Sheet draws no frame and no title.
void Set_NoFrameFlag_to_Next_PropSheet();

// Opens a sheet over the rectangle (screen pixels, inclusive) on top of the
// stack and draws its background, frame and title.  movable 1: the user can
// drag the sheet by its title.  option, style and mode are further codes of
// the environment, kept with the sheet; every sheet is drawn alike here.
// Returns 0, or 1 when the rectangle is empty.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int movable, int option, const char* title, int style,
                      int mode);

// Draws the elements of the top sheet (and paints its scrollable areas).
void Activate_Prop_Sheet();

// Runs the top sheet until an element fires; returns its id (see above), 0
// when no sheet is open.
int Edit_Prop_Sheet();

// Closes the top sheet and gives back the screen under it.
void Undefine_Prop_Sheet();

// Binds two variables to the displacement of the top sheet: they receive how
// far the user has dragged it from where it was defined, now and whenever it
// moves.  Either may be none.
void Prop_Sheet_Displacement(int* dx, int* dy);
// The displacement of the top sheet (0, 0 when no sheet is open).
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);

// Escape (break), Enter (OK) end the top sheet with the given id.  Without
// these calls the keys act only when the user's settings UseSheetBreakShortKey
// and UseSheetOkShortKey are on, on the sheet's button with the break or OK
// face; F1 likewise with UseSheetHelpShortKey on its help button.
void Set_Windows_Break_Button(int id);
void Set_Windows_OK_Button(int id);

// Number fields of the top sheet keep their edit also when it ends with a
// press elsewhere (without this only Enter and Tab keep it).
void Set_Prop_Sheet_Edit_Float_Auto_Mode();

// ---------------------------------------------------------------------------
// Elements of the top sheet

// Activity of an element: 1 active, 0 passive (drawn, not reacting), -1
// greyed.  Setting 1 draws the element again: a field shows its buffer, a
// scrollable area is painted (its callback runs).
void Change_Activity_PS(int handle, int state);

// A push button with its top left corner at (x, y).
int Add_Single_Button_to_PS(int x, int y, const Button_Face* face, int id);
// Look of a button: state 0 keeps it from showing itself pressed; no frame;
// coloured layout (the face drawn in colour on white).
void Change_Action_State_PS(int handle, int state);
void Reset_Button_Frame(int handle);
void Snap_Colored_Layout_of_Single_Button(int handle);

// A help button at (x, y) that shows the help topic (Helpview) and returns
// PS_HELP_ID.
int Add_Help_to_PS(int x, int y, const char* topic);

// A text field at (x, y) (top left) showing visible_chars characters of the
// program's buffer, which must hold the field's maximum length plus one
// byte: visible_chars, or the length set by Set_Text_Button_to_ScrollMode.
// editable 0 shows the text only.  The edit keeps the typed text without
// padding; Escape gives the old text back.
int Add_Text_to_PS(int x, int y, int visible_chars, int editable, int id, char* buffer);
// The text field added last holds up to max_length characters and scrolls.
void Set_Text_Button_to_ScrollMode(int max_length);

// A number field at (x, y) (top left), width_chars wide, showing *value with
// the printf format; an edit stores the typed number (',' or '.' as decimal
// point); text that is not a number keeps the old value.
int Add_Float_to_PS(int x, int y, int width_chars, const char* format, double* value, int id);

// A register (tab control) over the rectangle; its tabs are tab_height
// pixels high at its top, the page below them.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height);
// A tab of the register from x1 to x2 with a label (may be none).
int Add_Member_to_Register(int register_handle, int x1, int x2, const char* label, int id);
// Selects the register's member with the id.
void Set_Selected_Register_Member(int register_handle, int id);

// An invisible rectangle that fires on a left press (see above); active 0
// makes it passive until Change_Activity_PS.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int active, int id);
// The escape area fires on mouse moves inside it too.
void Set_Escape_Area_to_MouseMoveEvent(int handle);

// Paint callback of a scrollable area: the area's handle, the scroll
// position (content pixels at the visible top left), the visible rectangle
// on the screen (inclusive, with the sheet's displacement) and the user data.
using Scrollable_Area_Paint = void (*)(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                                       void* user);

// A scrollable area over the rectangle whose content the program paints.
// active 0 keeps it passive; framed 1 asks for a frame (see
// Set_Scrollable_Area_PS_Frameflag); step_x, step_y are scroll steps in
// pixels (the wheel scrolls four steps a notch); mode is a further code of
// the environment, kept.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int active, int framed, int step_x, int step_y,
                              Scrollable_Area_Paint paint, void* user, int mode);
// Sets the content size; the scroll position is kept inside it.
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
// Sets the scroll position, held within 0 .. content size − visible size.
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int* x, int* y);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

// A slider in the 17-pixel strip right of (vertical) or below (horizontal)
// the scrollable area.  min_thumb is the shortest thumb in pixels; style,
// colour and flags are further codes of the environment, kept.
int Add_VSlider_to_Scrollable_Area(int area, int style, int min_thumb, int colour, int flags);
int Add_HSlider_to_Scrollable_Area(int area, int style, int min_thumb, int colour, int flags);
// Scroll step of the slider's arrows as a share of the visible size (0.1 =
// a tenth); acceleration is kept.
void Set_VSlider_Speed(int slider, double speed, double acceleration);
void Set_HSlider_Speed(int slider, double speed, double acceleration);

// ---------------------------------------------------------------------------
// Drawing on the top sheet (at once, not kept with the sheet)

// A text at (x, y) (baseline) in a raster font; style 0 plain, 1 raised,
// 2 engraved.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int style);
// A three-dimensional frame on the rectangle: kind 1 raised, 2 raised
// twice, 3 engraved line, 4 sunken; mode is kept.
void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int mode);
