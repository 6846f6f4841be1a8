// The icon bar of the main sheet: eight icons at its top right, drawn by
// the program from tiles of one bitmap.  The sheet only reports that the
// mouse entered the bar (escape area id 1); while the mouse is over the bar
// the program tracks it itself: the icon under the mouse shows its hover
// tile and, once the mouse rests, a tooltip; a press shows the pressed tile
// and gives the icon's action to the main loop.
#pragma once

// Actions of the icons (the value Run_Icon_Bar returns).
inline constexpr int ICON_NONE = 0;
inline constexpr int ICON_PRINT_SETTINGS = 1;  // "Druckeinstellung"
inline constexpr int ICON_PREVIEW = 2;         // "Vorschau"
inline constexpr int ICON_PRINT = 3;           // "drucken"
inline constexpr int ICON_PLOT = 4;            // "plotten"
inline constexpr int ICON_HELP = 6;            // "Hilfe"
inline constexpr int ICON_END = 7;             // "Ende"
inline constexpr int ICON_ANNEX = 8;           // "nationaler Anhang zum EC"
inline constexpr int ICON_ONLINE = 9;          // "Online-Berechnung an/aus"

// Tile columns of the online icon in the bitmap: calculation on and off.
inline constexpr int ONLINE_ON_TILE_COLUMN = 345;
inline constexpr int ONLINE_OFF_TILE_COLUMN = 391;

// The bar lies from this distance left of the screen's right edge to 6
// pixels before it.
inline constexpr int ICON_BAR_LEFT_FROM_SCREEN_RIGHT = 428;
inline constexpr int ICON_BAR_RIGHT_FROM_SCREEN_RIGHT = 6;

// One icon: its tiles in the bitmap and its place on the bar.
struct Icon_Button {
  int width = 0, height = 0;                      // size, pixels
  int normal_x = 0, normal_y = 0;                 // left and top of the normal tile in the bitmap
  int hover_x = 0, hover_y = 0;                   // tile while the mouse is over the icon
  int disabled_x = 0, disabled_y = 0;             // tile of a disabled icon
  int pressed_x = 0, pressed_y = 0;               // tile while the icon is pressed
  int x = 0, y = 0;                               // offset from the bar's top left corner
  int enabled = 1;                                // 1 enabled, 0 disabled
  int action = ICON_NONE;                         // ICON_*: returned when the icon is pressed
  const char* tooltip = nullptr;                  // lines separated by '\n' (code page 850)
  struct Icon_Bar* sub_bar = nullptr;             // none for every icon of this program
};

inline constexpr int ICON_BAR_ICONS = 8;

struct Icon_Bar {
  int count = ICON_BAR_ICONS;                     // number of icons
  int x1 = 0, y1 = 3, x2 = 0, y2 = 42;            // rectangle on the screen; x set at start-up
  const char* bitmap = "Buttons.bmp";             // file of all tiles
  Icon_Button icons[ICON_BAR_ICONS];
  int spare = 0;
};

// The bar of the main sheet, with its eight icons in their order; the
// online icon shows its "off" tiles until Set_Online_Icon.
extern Icon_Bar Main_Icon_Bar;

// Places the bar for the screen width: x from width - 428 to width - 6.
void Place_Icon_Bar(Icon_Bar* bar, int screen_width);

// Switches the four tiles of the online icon to its "on" (345) or "off"
// (391) column.
void Set_Online_Icon(Icon_Bar* bar, int on);

// States of Draw_Icon_Button.
inline constexpr int ICON_STATE_NORMAL = 1;
inline constexpr int ICON_STATE_HOVER = 2;
inline constexpr int ICON_STATE_DISABLED = 3;
inline constexpr int ICON_STATE_PRESSED = 4;

// Draws one icon (index from 0): the hover tile for state 2, the pressed
// tile for 4, the disabled tile for 3 and for a disabled icon, the normal
// tile otherwise; the icon's rectangle is filled with the sheet colour
// first, then the tile is copied with RGB (192, 192, 192) transparent.
void Draw_Icon_Button(const Icon_Bar* bar, int icon, int state);

// Draws every icon: enabled ones with the normal tile, disabled ones with
// the disabled tile.
void Draw_Icon_Bar(const Icon_Bar* bar);

// Tracks the mouse while it is over the bar (y 3 to 42, although the icons
// reach y 45): returns the action of the icon pressed (also when the button
// is released outside it), 0 when the mouse left the bar without a press.
// The tooltip shown while the mouse rests on an icon is taken away again
// and leaves the screen as it was.  A press the sheet hands over (the
// button down on an icon when the bar is entered) acts at once.
int Run_Icon_Bar(const Icon_Bar* bar);
