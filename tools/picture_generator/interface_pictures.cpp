// The pictures of the program's frame and dialogs: the main sheet's bitmap
// with its header band and the icon tiles, the buttons of the pages and
// dialogs, the annex flags and buttons, and the two animation strips.
// Sizes and tile layouts are those the drawing calls cut them by.
#include <cmath>

#include "picture_catalogue.h"
#include "picture_parts.h"
#include "platform/cp850_text.h"

namespace pictures {

namespace {

// ---------------------------------------------------------------------------
// Main sheet: "Buttons.bmp".  Rows 0 to 47: the band drawn into (6, 7)-(557,
// 54) of the main sheet, keyed (219, 213, 203); below it the icon tiles,
// keyed (192, 192, 192): 37 rows each from rows 51 (normal), 89 (hover),
// 127 (disabled) and 165 (pressed), 42 columns wide from columns 1, 44,
// 130, 173, 216, 259 and 302, 45 wide from 345 (online on) and 391 (online
// off).  Column 87 holds no icon of this program.  Every tile and the band
// are surrounded by their key colour (rows 48 and 49 by the band's, row 50
// and the columns between the tiles by the tiles'), so that a tile cut one
// pixel off shows nothing of its neighbour.

constexpr int MAIN_WIDTH = 552, MAIN_BAND = 48, MAIN_HEIGHT = 202;
constexpr int ICON_HEIGHT = 37;
constexpr int ICON_ROWS[4] = {51, 89, 127, 165};  // normal, hover, disabled, pressed

void Sheet_Pictogram(Canvas& c, int x1, int y1, int x2, int y2) {
  c.Fill_Rect(x1, y1, x2, y2, WHITE);
  c.Frame(x1, y1, x2, y2, DARK);
}

void Text_Lines(Canvas& c, int x1, int x2, int y1, int count, int pitch) {
  for (int i = 0; i < count; ++i) c.Line(x1, y1 + i * pitch, i % 2 ? x2 - 4 : x2, y1 + i * pitch, SHADOW);
}

void Print_Icon(Canvas& c, int x, int y) {
  Sheet_Pictogram(c, x + 13, y + 4, x + 28, y + 14);
  c.Fill_Rect(x + 7, y + 14, x + 34, y + 26, Rgb(150, 154, 166));
  c.Frame(x + 7, y + 14, x + 34, y + 26, BLACK);
  c.Line(x + 8, y + 15, x + 33, y + 15, WHITE);
  c.Disc(x + 30, y + 18, 1, Rgb(0, 190, 0));
  Sheet_Pictogram(c, x + 12, y + 22, x + 29, y + 32);
  Text_Lines(c, x + 14, x + 27, y + 25, 3, 2);
}

void Plot_Icon(Canvas& c, int x, int y) {
  Sheet_Pictogram(c, x + 6, y + 4, x + 30, y + 32);
  // A girder with two supports, drawn on the plan.
  c.Line(x + 9, y + 16, x + 27, y + 16, BLACK);
  c.Line(x + 9, y + 20, x + 27, y + 20, BLACK);
  c.Line(x + 9, y + 16, x + 9, y + 20, BLACK);
  c.Line(x + 27, y + 16, x + 27, y + 20, BLACK);
  c.Line(x + 11, y + 21, x + 9, y + 24, BLACK);
  c.Line(x + 11, y + 21, x + 13, y + 24, BLACK);
  c.Line(x + 25, y + 21, x + 23, y + 24, BLACK);
  c.Line(x + 25, y + 21, x + 27, y + 24, BLACK);
  // The pen.
  c.Thick_Line(x + 25, y + 26, x + 36, y + 9, 3, Rgb(230, 160, 30));
  c.Line(x + 23, y + 29, x + 25, y + 26, BLACK);
  c.Line(x + 35, y + 7, x + 38, y + 9, DARK);
}

// A question mark of thick strokes around (cx, cy).
void Question_Mark(Canvas& c, int cx, int cy, Colour mark) {
  c.Thick_Line(cx - 5, cy - 6, cx - 3, cy - 9, 3, mark);
  c.Thick_Line(cx - 3, cy - 9, cx + 3, cy - 9, 3, mark);
  c.Thick_Line(cx + 3, cy - 9, cx + 5, cy - 6, 3, mark);
  c.Thick_Line(cx + 5, cy - 6, cx + 5, cy - 4, 3, mark);
  c.Thick_Line(cx + 5, cy - 4, cx, cy, 3, mark);
  c.Thick_Line(cx, cy, cx, cy + 3, 3, mark);
  c.Fill_Rect(cx - 1, cy + 7, cx + 1, cy + 9, mark);
}

void Help_Icon(Canvas& c, int x, int y) {
  c.Disc(x + 20, y + 17, 13, Rgb(30, 90, 200));
  c.Circle(x + 20, y + 17, 13, Rgb(10, 40, 120));
  Question_Mark(c, x + 20, y + 17, WHITE);
}

void End_Icon(Canvas& c, int x, int y) {
  c.Fill_Rect(x + 6, y + 4, x + 22, y + 32, Rgb(120, 72, 30));
  c.Fill_Polygon({{x + 8.0, y + 6.0}, {x + 20.0, y + 9.0}, {x + 20.0, y + 33.0}, {x + 8.0, y + 30.0}},
                 Rgb(186, 122, 62));
  c.Frame(x + 6, y + 4, x + 22, y + 32, BLACK);
  c.Disc(x + 17, y + 19, 1, EU_GOLD);
  c.Thick_Line(x + 22, y + 18, x + 31, y + 18, 3, Rgb(200, 0, 0));
  c.Fill_Polygon({{x + 31.0, y + 11.5}, {x + 39.0, y + 18.5}, {x + 31.0, y + 25.5}}, Rgb(200, 0, 0));
}

void Preview_Icon(Canvas& c, int x, int y) {
  Sheet_Pictogram(c, x + 5, y + 3, x + 26, y + 32);
  Text_Lines(c, x + 8, x + 23, y + 7, 7, 3);
  c.Disc(x + 26, y + 20, 7, Rgb(205, 228, 255));
  c.Circle(x + 26, y + 20, 7, BLACK);
  c.Circle(x + 26, y + 20, 8, BLACK);
  c.Thick_Line(x + 32, y + 26, x + 37, y + 32, 3, DARK);
}

void Print_Settings_Icon(Canvas& c, int x, int y) {
  Sheet_Pictogram(c, x + 8, y + 3, x + 33, y + 32);
  for (int i = 0; i < 3; ++i) {
    const int top = y + 7 + 8 * i;
    c.Frame(x + 11, top, x + 16, top + 5, BLACK);
    if (i != 1) {
      c.Line(x + 12, top + 2, x + 13, top + 4, GREEN);
      c.Line(x + 13, top + 4, x + 17, top - 1, GREEN);
    }
    c.Line(x + 19, top + 3, x + 30, top + 3, SHADOW);
  }
}

// The circle of twelve gold dots of the European flag, centred at (cx, cy).
void Ring_Of_Dots(Canvas& c, int cx, int cy, int radius, int size) {
  const double cosines[12] = {1.0, 0.8660254, 0.5, 0.0, -0.5, -0.8660254, -1.0, -0.8660254, -0.5, 0.0, 0.5, 0.8660254};
  for (int i = 0; i < 12; ++i) {
    const int dx = static_cast<int>(std::lround(radius * cosines[i]));
    const int dy = static_cast<int>(std::lround(radius * cosines[(i + 9) % 12]));
    if (size <= 1) c.Set(cx + dx, cy + dy, EU_GOLD);
    else c.Fill_Rect(cx + dx, cy + dy, cx + dx + size - 1, cy + dy + size - 1, EU_GOLD);
  }
}

void Annex_Icon(Canvas& c, int x, int y) {
  c.Thick_Line(x + 8, y + 3, x + 8, y + 33, 2, DARK);
  c.Fill_Rect(x + 10, y + 4, x + 34, y + 20, EU_BLUE);
  c.Frame(x + 10, y + 4, x + 34, y + 20, BLACK);
  Ring_Of_Dots(c, x + 21, y + 11, 5, 2);
  c.Text(x + 13, y + 32, "NA", FONT_BOLD, TITLE);
}

void Online_Icon(Canvas& c, int x, int y, bool on) {
  c.Fill_Rect(x + 5, y + 4, x + 24, y + 32, Rgb(96, 100, 112));
  c.Frame(x + 5, y + 4, x + 24, y + 32, BLACK);
  c.Fill_Rect(x + 8, y + 7, x + 21, y + 13, on ? Rgb(196, 232, 196) : Rgb(170, 176, 170));
  c.Frame(x + 8, y + 7, x + 21, y + 13, BLACK);
  if (on) c.Text(x + 10, y + 13, "U=", FONT_SMALL, BLACK);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      c.Fill_Rect(x + 8 + 5 * column, y + 17 + 5 * row, x + 11 + 5 * column, y + 19 + 5 * row, Rgb(230, 230, 236));
  c.Disc(x + 34, y + 11, 5, on ? Rgb(0, 200, 0) : Rgb(150, 30, 30));
  c.Circle(x + 34, y + 11, 5, BLACK);
  c.Centred_Text(x + 34, y + 29, on ? "an" : "aus", FONT_NORMAL, on ? GREEN : Rgb(150, 30, 30));
}

struct Icon {
  int column;
  int width;
  std::function<void(Canvas&, int, int)> draw;
};

Canvas Main_Sheet_Bitmap() {
  Canvas c(MAIN_WIDTH, MAIN_HEIGHT, SILVER);
  // The header band: the program's title right of the register tabs; the
  // tabs themselves (bitmap columns up to 282) are left to the sheet.
  c.Fill_Rect(0, 0, MAIN_WIDTH - 1, MAIN_BAND + 1, HEADER_KEY);
  const std::string title = "Sonderprobleme nach Eurocode 3"_cp;
  const std::string subtitle = "Plattenbeulen, Ermüdung und Lasteinleitung an Stahlträgern"_cp;
  c.Text(MAIN_WIDTH - 8 - Text_Width(title, FONT_BOLD), 22, title, FONT_BOLD, TITLE);
  c.Text(MAIN_WIDTH - 8 - Text_Width(subtitle, FONT_SMALL), 36, subtitle, FONT_SMALL, DARK);
  const std::vector<Icon> icons = {
      {1, 42, Print_Icon},          {44, 42, Plot_Icon},     {130, 42, Help_Icon},
      {173, 42, End_Icon},          {216, 42, Preview_Icon}, {259, 42, Print_Settings_Icon},
      {302, 42, Annex_Icon},        {345, 45, [](Canvas& k, int x, int y) { Online_Icon(k, x, y, true); }},
      {391, 45, [](Canvas& k, int x, int y) { Online_Icon(k, x, y, false); }}};
  const Look looks[4] = {Look::normal, Look::hover, Look::read_only, Look::pressed};
  for (const Icon& icon : icons)
    for (int state = 0; state < 4; ++state) {
      const int x = icon.column, y = ICON_ROWS[state], x2 = x + icon.width - 1, y2 = y + ICON_HEIGHT - 1;
      Canvas cell(icon.width, ICON_HEIGHT, SILVER);
      icon.draw(cell, 0, 0);
      if (looks[state] == Look::read_only) Grey_Out(cell, 0, 0, icon.width - 1, ICON_HEIGHT - 1, SILVER);
      const int shift = looks[state] == Look::pressed ? 1 : 0;
      for (int row = 0; row + shift < ICON_HEIGHT; ++row)
        for (int column = 0; column + shift < icon.width; ++column)
          if (cell.At(column, row) != SILVER) c.Set(x + column + shift, y + row + shift, cell.At(column, row));
      if (looks[state] == Look::hover || looks[state] == Look::pressed) {
        const bool sunken = looks[state] == Look::pressed;
        c.Line(x, y, x2 - 1, y, sunken ? SHADOW : WHITE);
        c.Line(x, y, x, y2 - 1, sunken ? SHADOW : WHITE);
        c.Line(x, y2, x2, y2, sunken ? WHITE : SHADOW);
        c.Line(x2, y, x2, y2, sunken ? WHITE : SHADOW);
      }
    }
  return c;
}

// ---------------------------------------------------------------------------
// Buttons and pictures of pages and dialogs.

// "act_but.bmp", 14 x 14, white key: the action button of the view areas.
Canvas Action_Button() {
  Canvas c(14, 14, WHITE);
  c.Fill_Rect(1, 1, 12, 12, Rgb(60, 104, 184));
  c.Line(1, 0, 12, 0, Rgb(150, 180, 235));
  c.Line(0, 1, 0, 12, Rgb(150, 180, 235));
  c.Line(1, 13, 12, 13, Rgb(20, 40, 100));
  c.Line(13, 1, 13, 12, Rgb(20, 40, 100));
  c.Fill_Polygon({{5.0, 3.5}, {10.5, 7.0}, {5.0, 10.5}}, PAPER);
  return c;
}

// "expl_but.bmp", 18 x 18, red key: the browse button of the file-name
// prompt, an open folder.
Canvas Browse_Picture() {
  Canvas c(18, 18, RED_KEY);
  const Colour edge = Rgb(120, 88, 20);
  c.Fill_Rect(1, 3, 7, 5, Rgb(222, 178, 60));
  c.Frame(1, 3, 7, 5, edge);
  c.Fill_Rect(1, 5, 15, 15, Rgb(222, 178, 60));
  c.Frame(1, 5, 15, 15, edge);
  c.Fill_Polygon({{4.0, 8.0}, {17.0, 8.0}, {15.0, 16.0}, {1.0, 16.0}}, Rgb(250, 214, 100));
  c.Polygon_Outline({{4.0, 8.0}, {16.0, 8.0}, {15.0, 15.0}, {1.0, 15.0}}, edge);
  return c;
}

// "UComment.bmp", 62 x 66, keyed by the sketch background: a note pad with
// a pencil, beside the comment editor's hint.
Canvas Comment_Picture() {
  Canvas c(62, 66, SKETCH);
  c.Fill_Rect(9, 8, 45, 60, WHITE);
  c.Frame(9, 8, 45, 60, DARK);
  c.Line(46, 9, 46, 61, SHADOW);
  c.Line(10, 61, 46, 61, SHADOW);
  for (int x = 13; x <= 41; x += 7) {
    c.Circle(x, 7, 2, DARK);
    c.Fill_Rect(x - 1, 8, x + 1, 9, WHITE);
  }
  for (int y = 18; y <= 54; y += 6) c.Line(13, y, y < 50 ? 41 : 30, y, Rgb(120, 140, 200));
  // The pencil, from its tip at the lower left.
  c.Thick_Line(37, 52, 56, 22, 5, Rgb(240, 190, 40));
  c.Thick_Line(55, 23, 58, 18, 5, Rgb(230, 120, 140));
  c.Fill_Polygon({{32.0, 60.0}, {34.0, 51.0}, {40.0, 55.0}}, Rgb(230, 200, 150));
  c.Line(32, 60, 33, 58, BLACK);
  return c;
}

// "Glory3.bmp", 144 x 108, keyed by the sketch background: the comment
// editor's round buttons "abbrechen", "Hilfe" and "bestätigen", 36 x 36,
// at rows 0, 36 and 72, each with its four looks.
void Round_Button(Canvas& c, int x, int y, Look look, Colour face, const std::function<void(Canvas&, int, int)>& mark) {
  const Colour fill = look == Look::read_only ? Rgb(176, 176, 176) : look == Look::hover ? Lighter(face) : face;
  const int shift = look == Look::pressed ? 1 : 0;
  if (look != Look::pressed) c.Disc(x + 18, y + 18, 15, Rgb(150, 150, 150));
  c.Disc(x + 17 + shift, y + 17 + shift, 15, fill);
  c.Circle(x + 17 + shift, y + 17 + shift, 15, look == Look::hover ? Rgb(49, 106, 197) : DARK);
  mark(c, x + shift, y + shift);
}

Canvas Comment_Buttons() {
  Canvas c(144, 108, SKETCH);
  const auto cancel = [](Canvas& k, int x, int y) {
    k.Thick_Line(x + 11, y + 11, x + 23, y + 23, 4, WHITE);
    k.Thick_Line(x + 23, y + 11, x + 11, y + 23, 4, WHITE);
  };
  const auto help = [](Canvas& k, int x, int y) { Question_Mark(k, x + 17, y + 17, WHITE); };
  const auto confirm = [](Canvas& k, int x, int y) {
    k.Thick_Line(x + 9, y + 18, x + 15, y + 24, 4, WHITE);
    k.Thick_Line(x + 15, y + 24, x + 26, y + 10, 4, WHITE);
  };
  const Look looks[4] = {Look::read_only, Look::normal, Look::hover, Look::pressed};
  for (int t = 0; t < 4; ++t) {
    Round_Button(c, 36 * t, 0, looks[t], Rgb(200, 40, 40), cancel);
    Round_Button(c, 36 * t, 36, looks[t], Rgb(30, 90, 200), help);
    Round_Button(c, 36 * t, 72, looks[t], Rgb(30, 150, 50), confirm);
  }
  return c;
}

// "SniZ9.bmp", 56 x 15, white key: the product family's name "Z9-", drawn
// into the gap of a label; the rest of the picture stays transparent so
// that the label's next word shows.
Canvas Family_Name() {
  Canvas c(56, 15, WHITE);
  c.Text(0, 12, "Z9-", FONT_BOLD, TITLE);
  c.Line(0, 14, Text_Width("Z9-", FONT_BOLD) - 1, 14, Rgb(200, 0, 0));
  return c;
}

// A table of the load combinations, with a few rows.
void Table_Pictogram(Canvas& c, int x, int y, int w, int h) {
  c.Fill_Rect(x, y, x + w - 1, y + h - 1, PAPER);
  c.Frame(x, y, x + w - 1, y + h - 1, DARK);
  c.Fill_Rect(x + 1, y + 1, x + w - 2, y + 3, Rgb(120, 150, 210));
  for (int row = y + 7; row < y + h - 1; row += 4) c.Line(x + 1, row, x + w - 2, row, SHADOW);
  c.Line(x + w / 3, y + 4, x + w / 3, y + h - 2, SHADOW);
}

// "SniGrImportButton.bmp", 204 x 112, white key: the buttons of the load
// tabs, 51 pixels wide: import from the component (33 rows from row 0),
// clear the table (36 rows from row 36), read a text file (36 rows from
// row 76).
Canvas Import_Buttons() {
  Canvas c(204, 112, WHITE);
  const Colour face = Rgb(236, 236, 232);
  Button_Band(c, 0, 0, 51, 33, face, [](Canvas& k, int x, int y, int, int) {
    // A frame of the structure, an arrow into the table.
    k.Thick_Line(x + 3, y + 25, x + 3, y + 8, 2, TITLE);
    k.Thick_Line(x + 3, y + 8, x + 17, y + 4, 2, TITLE);
    k.Thick_Line(x + 17, y + 4, x + 17, y + 25, 2, TITLE);
    k.Arrow(x + 19, y + 15, x + 28, y + 15, 5, GREEN);
    Table_Pictogram(k, x + 29, y + 5, 16, 20);
  });
  Button_Band(c, 0, 36, 51, 36, face, [](Canvas& k, int x, int y, int, int) {
    Table_Pictogram(k, x + 9, y + 6, 24, 21);
    k.Thick_Line(x + 21, y + 12, x + 37, y + 28, 3, Rgb(200, 0, 0));
    k.Thick_Line(x + 37, y + 12, x + 21, y + 28, 3, Rgb(200, 0, 0));
  });
  Button_Band(c, 0, 76, 51, 36, face, [](Canvas& k, int x, int y, int, int) {
    // A text file with a folded corner, an arrow into the table.
    k.Fill_Polygon(
        {{x + 2.0, y + 4.0}, {x + 13.0, y + 4.0}, {x + 18.0, y + 9.0}, {x + 18.0, y + 29.0}, {x + 2.0, y + 29.0}},
        PAPER);
    k.Polygon_Outline(
        {{x + 2.0, y + 4.0}, {x + 13.0, y + 4.0}, {x + 17.0, y + 8.0}, {x + 17.0, y + 28.0}, {x + 2.0, y + 28.0}},
        DARK);
    k.Text(x + 4, y + 16, "txt", FONT_SMALL, BLACK);
    k.Line(x + 4, y + 21, x + 15, y + 21, SHADOW);
    k.Line(x + 4, y + 24, x + 13, y + 24, SHADOW);
    k.Arrow(x + 19, y + 16, x + 28, y + 16, 5, GREEN);
    Table_Pictogram(k, x + 29, y + 6, 16, 21);
  });
  return c;
}

// "bmp_t/Prof_ManagerS.bmp", 56 x 49, white key (the pages' background):
// the profile manager, a set of rolled sections.
Canvas Profile_Manager_Picture() {
  Canvas c(56, 49, WHITE);
  I_Section(c, 16, 4, 40, 26, 5, 4);
  // A channel and an angle.
  c.Fill_Rect(36, 4, 52, 8, STEEL);
  c.Fill_Rect(36, 9, 40, 21, STEEL);
  c.Fill_Rect(36, 22, 52, 26, STEEL);
  c.Polygon_Outline(
      {{36.0, 4.0}, {52.0, 4.0}, {52.0, 8.0}, {40.0, 8.0}, {40.0, 22.0}, {52.0, 22.0}, {52.0, 26.0}, {36.0, 26.0}},
      BLACK);
  c.Fill_Rect(36, 30, 40, 44, STEEL);
  c.Fill_Rect(41, 40, 52, 44, STEEL);
  c.Polygon_Outline({{36.0, 30.0}, {40.0, 30.0}, {40.0, 40.0}, {52.0, 40.0}, {52.0, 44.0}, {36.0, 44.0}}, BLACK);
  return c;
}

// "bmp_t/but_options.bmp", 200 x 24, white key: the button that calls the
// profile manager, 50 x 24 in its four looks.
Canvas Profile_Manager_Button() {
  Canvas c(200, 24, WHITE);
  Button_Band(c, 0, 0, 50, 24, Rgb(236, 236, 232), [](Canvas& k, int x, int y, int, int) {
    I_Section(k, x + 9, y + 3, 14, 11, 3, 2);
    k.Text(x + 19, y + 14, "Profil", FONT_SMALL, BLACK);
  });
  return c;
}

// ---------------------------------------------------------------------------
// Annex selection: "NAD/Buttons.bmp" and "DATA/NAD/EuroFlags.bmp".

// The bands of NAD/Buttons.bmp: rows 577 (42 x 8, the decorative button of
// the header, shown read-only), 587 (9 x 7, the editor button) and 598
// (40 x 41, the choose button of the warning).  The first two are keyed by
// the sheet colour of the header area, the third by the warning area's
// background, white, from row 597 on.
Canvas Annex_Buttons() {
  Canvas c(168, 639, SHEET);
  for (int tile = 0; tile < 4; ++tile) {
    const int x = 42 * tile;
    c.Fill_Rect(x + 1, 578, x + 40, 583, EU_BLUE);
    for (int dot = 0; dot < 6; ++dot) c.Set(x + 6 + 6 * dot, 580 + dot % 2, EU_GOLD);
  }
  Button_Band(c, 0, 587, 9, 7, SHEET, [](Canvas&, int, int, int, int) {});
  const Colour dots[4] = {SHADOW, BLACK, DIMENSION, BLACK};
  for (int tile = 0; tile < 4; ++tile) {
    const int shift = tile == 3 ? 1 : 0;
    for (int dot = 0; dot < 3; ++dot) c.Set(9 * tile + 2 + 2 * dot + shift, 590 + shift, dots[tile]);
  }
  c.Fill_Rect(0, 597, 167, 638, WHITE);
  Button_Band(c, 0, 598, 40, 41, Rgb(236, 236, 232), [](Canvas& k, int x, int y, int, int) {
    k.Fill_Rect(x + 3, y + 3, x + 20, y + 14, EU_BLUE);
    k.Frame(x + 3, y + 3, x + 20, y + 14, BLACK);
    Ring_Of_Dots(k, x + 11, y + 8, 4, 1);
    k.Fill_Rect(x + 10, y + 17, x + 33, y + 34, PAPER);
    k.Frame(x + 10, y + 17, x + 33, y + 34, DARK);
    for (int row = 0; row < 4; ++row) {
      k.Fill_Rect(x + 12, y + 20 + 4 * row, x + 15, y + 21 + 4 * row, row == 1 ? Rgb(200, 0, 0) : SHADOW);
      k.Line(x + 17, y + 20 + 4 * row, x + 31, y + 20 + 4 * row, row == 1 ? BLACK : SHADOW);
    }
  });
  return c;
}

constexpr int FLAG_ROWS = 19, FLAG_CODES = 20, FLAG_WIDTH = 26;

void Stripes(Canvas& c, int top, bool horizontal, std::initializer_list<Colour> colours) {
  // The flag's field: columns 1 to 23 and rows top + 2 to top + 16.
  const int count = static_cast<int>(colours.size());
  int i = 0;
  for (const Colour colour : colours) {
    if (horizontal) c.Fill_Rect(1, top + 2 + 15 * i / count, 23, top + 1 + 15 * (i + 1) / count, colour);
    else c.Fill_Rect(1 + 23 * i / count, top + 2, 23 * (i + 1) / count, top + 16, colour);
    ++i;
  }
}

// A cross in the field: its vertical bar from column x1 to x2, its
// horizontal bar from row y1 to y2 of the field (row 0 = top + 2).
void Cross(Canvas& c, int top, int x1, int x2, int y1, int y2, Colour colour) {
  c.Fill_Rect(1 + x1, top + 2, 1 + x2, top + 16, colour);
  c.Fill_Rect(1, top + 2 + y1, 23, top + 2 + y2, colour);
}

void Flag(Canvas& c, int code) {
  const int top = FLAG_ROWS * code;
  const Colour red = Rgb(206, 17, 38);
  switch (code) {
    case 0: Stripes(c, top, true, {red, WHITE, red}); break;                          // Österreich
    case 1: Stripes(c, top, false, {BLACK, Rgb(253, 218, 36), Rgb(239, 51, 64)}); break;  // Belgien
    case 2:                                                                            // Dänemark
      Stripes(c, top, true, {Rgb(198, 12, 48)});
      Cross(c, top, 6, 8, 6, 8, WHITE);
      break;
    case 3:                                                                            // Finnland
      Stripes(c, top, true, {WHITE});
      Cross(c, top, 6, 9, 5, 8, Rgb(0, 47, 108));
      break;
    case 4: Stripes(c, top, false, {Rgb(0, 35, 149), WHITE, Rgb(237, 41, 57)}); break;  // Frankreich
    case 5:                                                                            // Vereinigtes Königreich
      Stripes(c, top, true, {Rgb(1, 33, 105)});
      for (int w = -1; w <= 1; ++w) {
        c.Line(1, top + 2 + w, 23, top + 16 + w, WHITE);
        c.Line(1, top + 16 + w, 23, top + 2 + w, WHITE);
      }
      Cross(c, top, 9, 13, 5, 9, WHITE);
      Cross(c, top, 10, 12, 6, 8, red);
      break;
    case 6: Stripes(c, top, false, {Rgb(22, 155, 98), WHITE, Rgb(255, 136, 62)}); break;  // Irland
    case 7: Stripes(c, top, false, {Rgb(0, 146, 70), WHITE, Rgb(206, 43, 55)}); break;   // Italien
    case 8: Stripes(c, top, true, {Rgb(237, 41, 57), WHITE, Rgb(0, 161, 222)}); break;   // Luxemburg
    case 9: Stripes(c, top, true, {Rgb(174, 28, 40), WHITE, Rgb(33, 70, 139)}); break;   // Niederlande
    case 10:                                                                           // Norwegen
      Stripes(c, top, true, {Rgb(186, 12, 47)});
      Cross(c, top, 5, 10, 4, 9, WHITE);
      Cross(c, top, 7, 8, 6, 7, Rgb(0, 32, 91));
      break;
    case 11: Stripes(c, top, true, {WHITE, Rgb(220, 20, 60)}); break;                  // Polen
    case 12:                                                                           // Schweden
      Stripes(c, top, true, {Rgb(0, 106, 167)});
      Cross(c, top, 6, 8, 6, 8, EU_GOLD);
      break;
    case 13:                                                                           // Schweiz
      Stripes(c, top, true, {Rgb(218, 41, 28)});
      c.Fill_Rect(11, top + 4, 13, top + 14, WHITE);
      c.Fill_Rect(7, top + 8, 17, top + 10, WHITE);
      break;
    case 14:                                                                           // Tschechien
      Stripes(c, top, true, {WHITE, Rgb(215, 20, 26)});
      c.Fill_Polygon({{1.0, top + 2.0}, {12.0, top + 9.5}, {1.0, top + 17.0}}, Rgb(17, 69, 126));
      break;
    case 15: Stripes(c, top, true, {Rgb(170, 21, 27), EU_GOLD, EU_GOLD, Rgb(170, 21, 27)}); break;  // Spanien
    case 16:                                                                           // Portugal
      c.Fill_Rect(1, top + 2, 9, top + 16, Rgb(0, 102, 0));
      c.Fill_Rect(10, top + 2, 23, top + 16, Rgb(230, 0, 0));
      c.Disc(10, top + 9, 3, EU_GOLD);
      break;
    case 17:                                                                           // lokale Definitionen
      Stripes(c, top, true, {Rgb(200, 200, 200)});
      c.Frame(3, top + 4, 21, top + 14, SHADOW);
      break;
    case 18: Stripes(c, top, true, {BLACK, Rgb(221, 0, 0), EU_GOLD}); break;           // Deutschland
    default:                                                                           // EC-Standardparameter
      Stripes(c, top, true, {EU_BLUE});
      Ring_Of_Dots(c, 12, top + 9, 5, 1);
      break;
  }
  c.Frame(0, top + 1, 24, top + 17, Rgb(96, 96, 96));
}

// One 19-row band per annex code 0 to 19: the flag in columns 0 to 24 and
// rows 1 to 17 of its band, framed; column 25 and rows 0 and 18 of each
// band keep the key (the sketch background), so a tile cut one pixel off
// shows no part of the next flag.
Canvas Annex_Flags() {
  Canvas c(FLAG_WIDTH, FLAG_ROWS * FLAG_CODES, SKETCH);
  for (int code = 0; code < FLAG_CODES; ++code) Flag(c, code);
  return c;
}

// ---------------------------------------------------------------------------
// Animations.

// cos and sin of multiples of 10 degrees from exact decimal constants, so
// that the strip does not depend on the machine's sine.
Point Turned(double x, double y, int tens_of_degrees) {
  static const double cosines[10] = {1.0,        0.98480775, 0.93969262, 0.8660254,  0.76604444,
                                     0.64278761, 0.5,        0.34202014, 0.17364818, 0.0};
  const int m = ((tens_of_degrees % 36) + 36) % 36, q = m / 9, r = m % 9;
  double cosine = 0.0, sine = 0.0;
  switch (q) {
    case 0: cosine = cosines[r], sine = cosines[9 - r]; break;
    case 1: cosine = -cosines[9 - r], sine = cosines[r]; break;
    case 2: cosine = -cosines[r], sine = -cosines[9 - r]; break;
    default: cosine = cosines[9 - r], sine = -cosines[r]; break;
  }
  return {x * cosine - y * sine, x * sine + y * cosine};
}

// "Anima1.bmp", 18 frames of 63 x 62 side by side (frame i from column
// 63 i), keyed by palette index 201 (magenta, also stored at index 201): a
// rolled I-section turning by 10 degrees a frame while the profile manager
// is awaited.
Canvas Profile_Wait_Strip() {
  Canvas c(63 * 18, 62, MAGENTA);
  const double h = 21.0, b = 15.0, tw = 3.0, tf = 5.0;
  const double outline[12][2] = {{-b, -h},     {b, -h},     {b, -h + tf},   {tw, -h + tf},  {tw, h - tf},
                                 {b, h - tf},  {b, h},      {-b, h},        {-b, h - tf},   {-tw, h - tf},
                                 {-tw, -h + tf}, {-b, -h + tf}};
  for (int frame = 0; frame < 18; ++frame) {
    std::vector<Point> corners;
    for (const auto& p : outline) {
      const Point q = Turned(p[0], p[1], frame);
      corners.push_back({63 * frame + 31.5 + q.x, 31.0 + q.y});
    }
    c.Fill_Polygon(corners, STEEL);
    c.Polygon_Outline(corners, BLACK);
    c.Disc(63 * frame + 31, 31, 1, Rgb(200, 0, 0));
  }
  return c;
}

// "Anima2.bmp", 1021 x 86: twelve 84 x 84 frames of a sand clock at column
// 1 + 85 k, row 1, keyed yellow, with yellow columns 85 k and rows 0 and 85
// between and around them; the sand runs down from frame to frame.
Canvas Sand_Clock_Strip() {
  Canvas c(1021, 86, YELLOW);
  for (int k = 0; k < 12; ++k) {
    const double x = 1 + 85 * k, y = 1;
    const double cx = x + 41.5;
    const auto at = [&](double dx, double dy) { return Point{cx + dx, y + dy}; };
    // The glass: two bulbs meeting at the neck, row 42.
    const std::vector<Point> glass = {at(-18, 14), at(18, 14), at(3, 42), at(18, 70), at(-18, 70), at(-3, 42)};
    c.Fill_Polygon(glass, Rgb(228, 240, 250));
    // Sand: the upper bulb empties from row 18 to row 41 in eleven steps.
    const double level = 18.0 + 23.0 * k / 11.0;
    const double half = 18.0 - 15.0 * (level - 14.0) / 28.0;
    if (k < 11) c.Fill_Polygon({at(-half, level), at(half, level), at(3, 42), at(-3, 42)}, SAND);
    const double heap = 3.0 + 20.0 * k / 11.0;
    c.Fill_Polygon({at(-16.5, 70), at(16.5, 70), at(5, 70 - heap), at(-5, 70 - heap)}, SAND);
    if (k > 0 && k < 11) c.Line(static_cast<int>(cx), static_cast<int>(y + 42), static_cast<int>(cx),
                                static_cast<int>(y + 70 - heap), SAND);
    c.Polygon_Outline(glass, Rgb(70, 70, 80));
    // The wooden frame.
    for (const double bar : {9.0, 70.0}) {
      c.Fill_Rect(static_cast<int>(cx - 24), static_cast<int>(y + bar), static_cast<int>(cx + 24),
                  static_cast<int>(y + bar + 4), WOOD);
      c.Frame(static_cast<int>(cx - 24), static_cast<int>(y + bar), static_cast<int>(cx + 24),
              static_cast<int>(y + bar + 4), BLACK);
    }
    for (const double post : {-22.0, 21.0})
      c.Fill_Rect(static_cast<int>(cx + post), static_cast<int>(y + 14), static_cast<int>(cx + post + 1),
                  static_cast<int>(y + 69), WOOD);
  }
  return c;
}

}  // namespace

std::vector<Picture_File> Interface_Pictures() {
  return {
      {"EXEC/Buttons.bmp", Main_Sheet_Bitmap, SILVER, -1},
      {"EXEC/act_but.bmp", Action_Button, WHITE, -1},
      {"EXEC/expl_but.bmp", Browse_Picture, RED_KEY, -1},
      {"EXEC/UComment.bmp", Comment_Picture, SKETCH, -1},
      {"EXEC/Glory3.bmp", Comment_Buttons, SKETCH, -1},
      {"EXEC/SniZ9.bmp", Family_Name, WHITE, -1},
      {"EXEC/SniGrImportButton.bmp", Import_Buttons, WHITE, -1},
      {"EXEC/bmp_t/Prof_ManagerS.bmp", Profile_Manager_Picture, WHITE, -1},
      {"EXEC/bmp_t/but_options.bmp", Profile_Manager_Button, WHITE, -1},
      {"EXEC/NAD/Buttons.bmp", Annex_Buttons, SHEET, -1},
      {"DATA/NAD/EuroFlags.bmp", Annex_Flags, SKETCH, -1},
      {"EXEC/Anima1.bmp", Profile_Wait_Strip, MAGENTA, 201},
      {"EXEC/Anima2.bmp", Sand_Clock_Strip, YELLOW, -1},
  };
}

}  // namespace pictures
