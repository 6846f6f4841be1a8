#include "app/icon_bar.h"

#include "platform/px_bitmaps.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/wke_input.h"
#include "widgets/view_area_events.h"

namespace {

// Every icon is this high; its four tiles lie at these rows of the bitmap,
// in the icon's one column.
constexpr int ICON_HEIGHT = 37;
constexpr int NORMAL_TILE_ROW = 51;
constexpr int HOVER_TILE_ROW = 89;
constexpr int DISABLED_TILE_ROW = 127;
constexpr int PRESSED_TILE_ROW = 165;

// Pixels of this colour in the tiles are transparent.
constexpr int TILE_KEY_R = 192, TILE_KEY_G = 192, TILE_KEY_B = 192;

// The environment's mode codes of a partial bitmap drawn with a key colour.
constexpr int DIB_MODE = 201;
constexpr int DIB_FLAG = -1;

// The icon's rectangle is filled with the sheet colour before its tile is
// drawn (the tiles' transparent pixels then show the sheet, not what was
// drawn there before).
constexpr bool OPAQUE_ICONS = true;

// Messages the bar waits for: timer ticks (for the resting mouse), moves and
// left presses.
constexpr int ICON_BAR_MESSAGES = WKE_MSG_TIMER | WKE_MSG_MOVE | WKE_MSG_LEFT_DOWN;

// A tooltip of the bar ends this many pixels inside the screen's right and
// bottom edges.
constexpr int TOOLTIP_EDGE_MARGIN = 5;

// Sheet colour of the environment (GetWKEColor(-1)).
constexpr int SHEET_COLOUR = -1;

Icon_Button Make_Icon(int width, int column, int x, int action, const char* tooltip) {
  Icon_Button icon;
  icon.width = width;
  icon.height = ICON_HEIGHT;
  icon.normal_x = icon.hover_x = icon.disabled_x = icon.pressed_x = column;
  icon.normal_y = NORMAL_TILE_ROW;
  icon.hover_y = HOVER_TILE_ROW;
  icon.disabled_y = DISABLED_TILE_ROW;
  icon.pressed_y = PRESSED_TILE_ROW;
  icon.x = x;
  icon.y = 6;
  icon.action = action;
  icon.tooltip = tooltip;
  return icon;
}

Icon_Bar Make_Main_Icon_Bar() {
  Icon_Bar bar;
  bar.icons[0] = Make_Icon(45, ONLINE_OFF_TILE_COLUMN, 45, ICON_ONLINE, "Online-Berechnung an/aus");
  bar.icons[1] = Make_Icon(42, 302, 100, ICON_ANNEX, "nationaler Anhang zum EC");
  bar.icons[2] = Make_Icon(42, 259, 155, ICON_PRINT_SETTINGS, "Druckeinstellung");
  bar.icons[3] = Make_Icon(42, 216, 200, ICON_PREVIEW, "Vorschau");
  bar.icons[4] = Make_Icon(42, 1, 245, ICON_PRINT, "drucken");
  bar.icons[5] = Make_Icon(42, 44, 290, ICON_PLOT, "plotten");
  bar.icons[6] = Make_Icon(42, 130, 335, ICON_HELP, "Hilfe");
  bar.icons[7] = Make_Icon(42, 173, 380, ICON_END, "Ende");
  return bar;
}

bool Inside_Bar(const Icon_Bar* bar, int x, int y) {
  return x >= bar->x1 && x <= bar->x2 && y >= bar->y1 && y <= bar->y2;
}

// The first enabled icon that holds the point strictly inside, or -1.
int Icon_At(const Icon_Bar* bar, int x, int y) {
  for (int i = 0; i < bar->count && i < ICON_BAR_ICONS; ++i) {
    const Icon_Button& icon = bar->icons[i];
    const int left = bar->x1 + icon.x, top = bar->y1 + icon.y;
    if (icon.enabled && left < x && x < left + icon.width - 1 && top < y && y < top + icon.height - 1) return i;
  }
  return -1;
}

}  // namespace

Icon_Bar Main_Icon_Bar = Make_Main_Icon_Bar();

void Place_Icon_Bar(Icon_Bar* bar, int screen_width) {
  bar->x1 = screen_width - ICON_BAR_LEFT_FROM_SCREEN_RIGHT;
  bar->x2 = screen_width - ICON_BAR_RIGHT_FROM_SCREEN_RIGHT;
}

void Set_Online_Icon(Icon_Bar* bar, int on) {
  Icon_Button& icon = bar->icons[0];
  icon.normal_x = icon.hover_x = icon.disabled_x = icon.pressed_x = on ? ONLINE_ON_TILE_COLUMN : ONLINE_OFF_TILE_COLUMN;
}

void Draw_Icon_Button(const Icon_Bar* bar, int icon, int state) {
  if (icon < 0 || icon >= bar->count || icon >= ICON_BAR_ICONS) return;
  const Icon_Button& b = bar->icons[icon];
  int column = b.normal_x, row = b.normal_y;
  if (state == ICON_STATE_DISABLED || !b.enabled) {
    column = b.disabled_x;
    row = b.disabled_y;
  } else if (state == ICON_STATE_HOVER) {
    column = b.hover_x;
    row = b.hover_y;
  } else if (state == ICON_STATE_PRESSED) {
    column = b.pressed_x;
    row = b.pressed_y;
  }
  const int x1 = bar->x1 + b.x, y1 = bar->y1 + b.y;
  const int x2 = x1 + b.width - 1, y2 = y1 + b.height - 1;
  int kept_colour = 0;
  pxQFgc(&kept_colour);
  if (OPAQUE_ICONS) {
    pxFgc(GetWKEColor(SHEET_COLOUR));
    pxRect(x1, y1, x2, y2);
  }
  pxDrawPartialTransparentDIB(bar->bitmap, column, row, column + b.width - 1, row + b.height - 1, x1, y1, x2, y2,
                              DIB_MODE, DIB_FLAG, TILE_KEY_R, TILE_KEY_G, TILE_KEY_B);
  pxFgc(kept_colour);
}

void Draw_Icon_Bar(const Icon_Bar* bar) {
  for (int i = 0; i < bar->count && i < ICON_BAR_ICONS; ++i) Draw_Icon_Button(bar, i, ICON_STATE_NORMAL);
}

int Run_Icon_Bar(const Icon_Bar* bar) {
  const int previous_timer = WKESetTimer(1);
  WKE_Message message;
  InitWKEMessage(&message);
  int result = ICON_NONE;
  int current = -1;              // icon drawn with its hover tile, -1 none
  bool tooltip_shown = false;
  bool tooltip_done = false;     // the tooltip of the current icon was shown once
  bool resting = false;          // the mouse stood still from one message to the next
  int last_x = M_XPOS, last_y = M_YPOS;
  const auto leave_icon = [&] {
    if (tooltip_shown) Show_Tooltip_Box_Within(nullptr, 0, TOOLTIP_EDGE_MARGIN);
    tooltip_shown = false;
    if (current >= 0) Draw_Icon_Button(bar, current, ICON_STATE_NORMAL);
    current = -1;
  };
  // The mouse as it stands first: the sheet may hand over a press on an
  // icon (its button still down), which acts at once.
  while (Inside_Bar(bar, M_XPOS, M_YPOS)) {
    const int icon = Icon_At(bar, M_XPOS, M_YPOS);
    if (icon != current) {
      leave_icon();
      current = icon;
      tooltip_done = false;
      if (current >= 0) Draw_Icon_Button(bar, current, ICON_STATE_HOVER);
    }
    if (current >= 0 && M_LEFT) {
      result = bar->icons[current].action;
      if (tooltip_shown) Show_Tooltip_Box_Within(nullptr, 0, TOOLTIP_EDGE_MARGIN);
      tooltip_shown = false;
      Draw_Icon_Button(bar, current, ICON_STATE_PRESSED);
      while (M_LEFT) Get_Mouse_Event();
      Draw_Icon_Button(bar, current, ICON_STATE_NORMAL);
      current = -1;
      break;
    }
    if (current >= 0 && resting && !tooltip_done) {
      Show_Tooltip_Box_Within(bar->icons[current].tooltip, 1, TOOLTIP_EDGE_MARGIN);
      tooltip_shown = tooltip_done = bar->icons[current].tooltip != nullptr;
    }
    GetWKEMessage(ICON_BAR_MESSAGES, &message);
    if (!Inside_Bar(bar, M_XPOS, M_YPOS)) {
      leave_icon();
      while (M_LEFT) Get_Mouse_Event();  // a press that leaves the bar chooses nothing
      break;
    }
    resting = M_XPOS == last_x && M_YPOS == last_y;
    last_x = M_XPOS;
    last_y = M_YPOS;
  }
  leave_icon();
  WKESetTimer(previous_timer);
  return result;
}
