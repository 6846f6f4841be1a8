// Drawing of the property sheets, their elements and the in-place editors.
//
// The look: sheets in the environment's sheet colour (GetWKEColor(-1)) with a
// raised frame and a dark blue title bar; buttons raised, pressed buttons
// sunken; fields white in a sunken frame, in the fixed-width field font 0;
// register tabs as outlines, so that pictures the program drew under them
// stay visible, the selected tab open towards its page; sliders with arrow boxes, a light track and a raised thumb.
// Every routine draws on the whole screen whatever clip rectangle the
// program set, and gives back the program's colour, clip rectangle, line
// style and font.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/prop_sheet_model.h"
#include "platform/short_edit.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_internal.h"
#include "platform/px_screen.h"

namespace {

// Fonts of the sheets: labels and titles, and the field font.
constexpr int LABEL_FONT = 4096;
// A register tab's label that is too wide for the label font: its lines
// and the smaller font, and the room kept to the tab's sides.
constexpr int SMALL_LABEL_FONT = 4098;
constexpr int TAB_LABEL_MARGIN = 4;
constexpr int TAB_LABEL_LINE_STEP = 14;
constexpr int TAB_SMALL_LINE_STEP = 10;
constexpr int TITLE_FONT = 4102;
constexpr int FIELD_FONT = 0;
// Margin between a field's frame and its text; baseline below the field's
// top.
constexpr int FIELD_MARGIN = 4;
constexpr int FIELD_BASELINE = 15;

struct Sheet_Colours {
  int face = GetWKEColor(-1);
  int light = Nearest_RGB_Color(255, 255, 255);
  int shadow = Nearest_RGB_Color(128, 128, 128);
  int black = Nearest_RGB_Color(0, 0, 0);
  int title = Nearest_RGB_Color(10, 36, 106);
  int track = Nearest_RGB_Color(232, 230, 226);
};

const Sheet_Colours& Colours() {
  static const Sheet_Colours colours;
  return colours;
}

// Keeps the program's drawing state while the library draws, and draws on
// the whole screen.
class Library_Pen {
 public:
  Library_Pen() : kept_(px_internal::State()) {
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSLn(0);
    Pop_RFont(LABEL_FONT);
  }
  ~Library_Pen() {
    Push_RFont();
    px_internal::State() = kept_;
  }
  Library_Pen(const Library_Pen&) = delete;
  Library_Pen& operator=(const Library_Pen&) = delete;

 private:
  px_internal::Drawing_State kept_;
};

void Fill(int colour, int x1, int y1, int x2, int y2) {
  pxFgc(colour);
  pxRect(x1, y1, x2, y2);
}

// A one-pixel outline: top and left in one colour, bottom and right in
// another.
void Bevel(int x1, int y1, int x2, int y2, int top_left, int bottom_right) {
  pxFgc(top_left);
  pxLine(x1, y1, x2 - 1, y1);
  pxLine(x1, y1, x1, y2 - 1);
  pxFgc(bottom_right);
  pxLine(x1, y2, x2, y2);
  pxLine(x2, y1, x2, y2);
}

void Raised(int x1, int y1, int x2, int y2) {
  const Sheet_Colours& c = Colours();
  Bevel(x1, y1, x2, y2, c.light, c.black);
  Bevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, c.face, c.shadow);
}

void Sunken(int x1, int y1, int x2, int y2) {
  const Sheet_Colours& c = Colours();
  Bevel(x1, y1, x2, y2, c.shadow, c.light);
  Bevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, c.black, c.face);
}

int Width_In(int font, const char* text, int length) {
  Pop_RFont(font);
  const int width = pxQTxX(text, length, nullptr, nullptr, nullptr, nullptr);
  Push_RFont();
  return width;
}

void Text_In(int font, int colour, int x, int y, const char* text, int length) {
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, y, text, length);
  Push_RFont();
}

// One line of a label centred at x over its baseline y; a greyed label is
// engraved.
void Centred_Line(int font, const std::string& line, int centre_x, int y, bool greyed) {
  const int length = static_cast<int>(line.size());
  const int x = (centre_x - Width_In(font, line.c_str(), length)) / 2;
  if (greyed) Text_In(font, Colours().light, x + 1, y + 1, line.c_str(), length);
  Text_In(font, greyed ? Colours().shadow : Colours().black, x, y, line.c_str(), length);
}

// A label centred in a rectangle.
void Centred_Label(const std::string& label, int x1, int y1, int x2, int y2, bool greyed) {
  Centred_Line(LABEL_FONT, label, x1 + x2 + 1, (y1 + y2 + 1) / 2 + 5, greyed);
}

// A register tab's label, whole within the tab (TAB_LABEL_MARGIN to either
// side): on one line of the label font where it fits, else on two lines
// split at its last blank that lets both fit, else in the small font (on
// one line, or two).
void Tab_Label(const std::string& label, int x1, int y1, int x2, int y2, bool greyed) {
  const int room = x2 - x1 - 2 * TAB_LABEL_MARGIN;
  const int centre_y = (y1 + y2 + 1) / 2;
  const auto fits = [&](int font, const std::string& line) {
    return Width_In(font, line.c_str(), static_cast<int>(line.size())) <= room;
  };
  for (const int font : {LABEL_FONT, SMALL_LABEL_FONT}) {
    if (fits(font, label) || (font == SMALL_LABEL_FONT && label.find(' ') == std::string::npos)) {
      Centred_Line(font, label, x1 + x2 + 1, centre_y + 5, greyed);
      return;
    }
    for (std::size_t blank = label.rfind(' '); blank != std::string::npos && blank > 0;
         blank = label.rfind(' ', blank - 1)) {
      const std::string first = label.substr(0, blank), second = label.substr(blank + 1);
      if (!fits(font, first) || !fits(font, second)) continue;
      const int step = font == LABEL_FONT ? TAB_LABEL_LINE_STEP : TAB_SMALL_LINE_STEP;
      Centred_Line(font, first, x1 + x2 + 1, centre_y - step / 2 + 4, greyed);
      Centred_Line(font, second, x1 + x2 + 1, centre_y + step / 2 + 4, greyed);
      return;
    }
  }
  Centred_Line(SMALL_LABEL_FONT, label, x1 + x2 + 1, centre_y + 5, greyed);
}

int Pixel_Colour(char c) {
  switch (c) {
    case '#': return Nearest_RGB_Color(0, 0, 0);
    case 'w': return Nearest_RGB_Color(255, 255, 255);
    case 'g': return Nearest_RGB_Color(192, 192, 192);
    case 'd': return Nearest_RGB_Color(128, 128, 128);
    case 'b': return Nearest_RGB_Color(0, 0, 255);
    case 'r': return Nearest_RGB_Color(255, 0, 0);
    case 'y': return Nearest_RGB_Color(255, 255, 0);
    default: return -1;
  }
}

void Draw_Button(const Sheet_Element& e, int x1, int y1, int x2, int y2, int pressed) {
  const Sheet_Colours& c = Colours();
  Fill(e.coloured ? c.light : c.face, x1, y1, x2, y2);
  if (e.framed) {
    if (pressed) Sunken(x1, y1, x2, y2);
    else Raised(x1, y1, x2, y2);
  }
  const int shift = pressed ? 1 : 0;
  if (e.face->pixels) {
    for (int row = 0; row < e.face->height; ++row)
      for (int col = 0; col < e.face->width && e.face->pixels[row][col]; ++col) {
        const int colour = Pixel_Colour(e.face->pixels[row][col]);
        if (colour < 0) continue;
        pxFgc(e.activity == -1 ? c.shadow : colour);
        pxRect(x1 + col + shift, y1 + row + shift, x1 + col + shift, y1 + row + shift);
      }
  } else if (e.face->label) {
    Centred_Label(e.face->label, x1 + shift, y1 + shift, x2 + shift, y2 + shift, e.activity == -1);
  }
}

void Draw_Field(const Sheet_Element& e, int x1, int y1, int x2, int y2) {
  const Sheet_Colours& c = Colours();
  const bool editable = e.kind == Element_Kind::number_field || e.editable;
  Fill(editable && e.activity != -1 ? c.light : c.face, x1, y1, x2, y2);
  Sunken(x1, y1, x2, y2);
  std::string text;
  if (e.kind == Element_Kind::number_field && e.value) {
    // Never cut to another number: wider than the field, with an exponent.
    text = Format_Field_Number(e.format, *e.value);
    if (static_cast<int>(text.size()) > e.visible_chars) text = Fit_Field_Number(e.format, *e.value, e.visible_chars);
    text.erase(0, text.find_first_not_of(' '));
  }
  else if (e.buffer) text.assign(e.buffer, strnlen(e.buffer, e.max_length));
  const int length = std::min(static_cast<int>(text.size()), e.visible_chars);
  Text_In(FIELD_FONT, e.activity == -1 ? c.shadow : c.black, x1 + FIELD_MARGIN, y1 + FIELD_BASELINE, text.c_str(),
          length);
}

// The page frame of a register: raised, below the tab row.
void Draw_Register(const Sheet_Element& e, int x1, int y1, int x2, int y2) {
  const Sheet_Colours& c = Colours();
  const int top = y1 + e.tab_height - 1;
  pxFgc(c.light);
  pxLine(x1, top, x2 - 1, top);
  pxLine(x1, top, x1, y2 - 1);
  pxFgc(c.black);
  pxLine(x1, y2, x2, y2);
  pxLine(x2, top, x2, y2);
}

// A tab: outlined; the selected one is open towards the page.
void Draw_Member(const Sheet_Element& e, const Sheet_Element* tabs, int x1, int y1, int x2, int y2) {
  const Sheet_Colours& c = Colours();
  const bool selected = tabs && tabs->selected_id == e.id;
  pxFgc(c.light);
  pxLine(x1, y1, x2 - 1, y1);
  pxLine(x1, y1, x1, y2);
  pxFgc(c.black);
  pxLine(x2, y1, x2, y2);
  pxFgc(selected ? c.face : c.light);
  pxLine(x1 + 1, y2, x2 - 1, y2);
  if (!e.label.empty()) Tab_Label(e.label, x1, y1, x2, y2, e.activity == -1);
}

const Sheet_Element* Register_Of(const Prop_Sheet& sheet, const Sheet_Element& member) {
  for (const Sheet_Element& e : sheet.elements)
    if (e.handle == member.parent) return &e;
  return nullptr;
}

// A small triangle pointing up, down, left or right, centred at (x, y).
void Arrow(int x, int y, char direction, int colour) {
  pxFgc(colour);
  for (int i = 0; i < 4; ++i) {
    switch (direction) {
      case 'u': pxLine(x - i, y - 2 + i, x + i, y - 2 + i); break;
      case 'd': pxLine(x - i, y + 1 - i, x + i, y + 1 - i); break;
      case 'l': pxLine(x - 2 + i, y - i, x - 2 + i, y + i); break;
      default: pxLine(x + 1 - i, y - i, x + 1 - i, y + i); break;
    }
  }
}

std::string Editor_Text_Part(const Line_Edit& edit, int first, int count) {
  return edit.text.substr(first, std::max(0, std::min(count, static_cast<int>(edit.text.size()) - first)));
}

}  // namespace

void Get_Screen_Size(int* width, int* height) {
  *width = NPIXEL_X;
  *height = NPIXEL_Y;
}

int Field_Box_Width(int chars) {
  const std::string sample(std::max(chars, 1), 'X');
  return Width_In(FIELD_FONT, sample.c_str(), static_cast<int>(sample.size())) + 2 * FIELD_MARGIN;
}

void Save_Sheet_Background(const Prop_Sheet& sheet) {
  Save_Screen_Rectangle(sheet.x1 + sheet.dx, sheet.y1 + sheet.dy, sheet.x2 + sheet.dx, sheet.y2 + sheet.dy);
}

void Restore_Sheet_Background(const Prop_Sheet& sheet) {
  Restore_Screen_Rectangle(sheet.x1 + sheet.dx, sheet.y1 + sheet.dy, sheet.x2 + sheet.dx, sheet.y2 + sheet.dy);
}

void Draw_Sheet_Chrome(const Prop_Sheet& sheet) {
  const Library_Pen pen;
  const Sheet_Colours& c = Colours();
  const int x1 = sheet.x1 + sheet.dx, y1 = sheet.y1 + sheet.dy, x2 = sheet.x2 + sheet.dx, y2 = sheet.y2 + sheet.dy;
  Fill(c.face, x1, y1, x2, y2);
  if (!sheet.framed) return;
  Raised(x1, y1, x2, y2);
  Fill(c.title, x1 + 3, y1 + 3, x2 - 3, y1 + SHEET_TITLE_HEIGHT - 3);
  Text_In(TITLE_FONT, c.light, x1 + 8, y1 + 17, sheet.title.c_str(), -1);
}

void Draw_Sheet_Element(const Prop_Sheet& sheet, const Sheet_Element& e, int pressed) {
  const Library_Pen pen;
  const int x1 = e.x1 + sheet.dx, y1 = e.y1 + sheet.dy, x2 = e.x2 + sheet.dx, y2 = e.y2 + sheet.dy;
  switch (e.kind) {
    case Element_Kind::button:
    case Element_Kind::help_button:
      Draw_Button(e, x1, y1, x2, y2, pressed);
      break;
    case Element_Kind::text_field:
    case Element_Kind::number_field:
      Draw_Field(e, x1, y1, x2, y2);
      break;
    case Element_Kind::register_tabs:
      Draw_Register(e, x1, y1, x2, y2);
      break;
    case Element_Kind::register_member:
      Draw_Member(e, Register_Of(sheet, e), x1, y1, x2, y2);
      break;
    default:
      break;
  }
}

void Draw_Slider(const Slider_Geometry& g, int activity) {
  const Library_Pen pen;
  const Sheet_Colours& c = Colours();
  const int ink = activity == 1 && g.range > 0 ? c.black : c.shadow;
  Fill(c.track, g.x1, g.y1, g.x2, g.y2);
  if (g.vertical) {
    Fill(c.face, g.x1, g.y1, g.x2, g.track_start - 1);
    Raised(g.x1, g.y1, g.x2, g.track_start - 1);
    Arrow((g.x1 + g.x2) / 2, (g.y1 + g.track_start - 1) / 2, 'u', ink);
    Fill(c.face, g.x1, g.track_end + 1, g.x2, g.y2);
    Raised(g.x1, g.track_end + 1, g.x2, g.y2);
    Arrow((g.x1 + g.x2) / 2, (g.track_end + 1 + g.y2) / 2, 'd', ink);
    if (ink == c.black) {
      Fill(c.face, g.x1, g.thumb_start, g.x2, g.thumb_end);
      Raised(g.x1, g.thumb_start, g.x2, g.thumb_end);
    }
  } else {
    Fill(c.face, g.x1, g.y1, g.track_start - 1, g.y2);
    Raised(g.x1, g.y1, g.track_start - 1, g.y2);
    Arrow((g.x1 + g.track_start - 1) / 2, (g.y1 + g.y2) / 2, 'l', ink);
    Fill(c.face, g.track_end + 1, g.y1, g.x2, g.y2);
    Raised(g.track_end + 1, g.y1, g.x2, g.y2);
    Arrow((g.track_end + 1 + g.x2) / 2, (g.y1 + g.y2) / 2, 'r', ink);
    if (ink == c.black) {
      Fill(c.face, g.thumb_start, g.y1, g.thumb_end, g.y2);
      Raised(g.thumb_start, g.y1, g.thumb_end, g.y2);
    }
  }
}

void Save_Editor_Background(const Editor_Box& box) { Save_Screen_Rectangle(box.x1, box.y1, box.x2, box.y2); }

void Restore_Editor_Background(const Editor_Box& box) {
  Restore_Screen_Rectangle(box.x1, box.y1, box.x2, box.y2);
}

void Draw_Line_Editor(const Editor_Box& box, const Line_Edit& edit) {
  const Library_Pen pen;
  const Sheet_Colours& c = Colours();
  Fill(c.light, box.x1, box.y1, box.x2, box.y2);
  Bevel(box.x1, box.y1, box.x2, box.y2, c.black, c.black);
  // The shown part: from the start, or so that the caret stays in view.
  const int visible = std::max(box.visible_chars, 1);
  const int first = std::max(0, edit.caret - visible);
  const int x = box.x1 + FIELD_MARGIN, y = box.y1 + FIELD_BASELINE;
  const std::string shown = Editor_Text_Part(edit, first, visible);
  Text_In(FIELD_FONT, c.black, x, y, shown.c_str(), static_cast<int>(shown.size()));
  const auto offset = [&](int position) {
    const int n = std::clamp(position - first, 0, static_cast<int>(shown.size()));
    return n == 0 ? 0 : Width_In(FIELD_FONT, shown.c_str(), n) + 1;
  };
  const int start = std::min(edit.caret, edit.anchor), end = std::max(edit.caret, edit.anchor);
  if (start != end) {
    const int from = std::max(start, first), to = std::min(end, first + static_cast<int>(shown.size()));
    if (from < to) {
      Fill(c.title, x + offset(from) - 1, box.y1 + 3, x + offset(to) - 1, box.y2 - 3);
      const std::string part = Editor_Text_Part(edit, from, to - from);
      Text_In(FIELD_FONT, c.light, x + offset(from), y, part.c_str(), static_cast<int>(part.size()));
    }
  } else {
    pxFgc(c.black);
    pxLine(x + offset(edit.caret) - 1, box.y1 + 3, x + offset(edit.caret) - 1, box.y2 - 3);
  }
}

void Draw_Funny_Text(int x, int y, const char* text, int font, int style) {
  if (!text) return;
  const Library_Pen pen;
  const Sheet_Colours& c = Colours();
  if (style == 1) Text_In(font, c.light, x - 1, y - 1, text, -1);
  if (style == 2) Text_In(font, c.light, x + 1, y + 1, text, -1);
  Text_In(font, style == 0 ? c.black : c.shadow, x, y, text, -1);
}

void Draw_Funny_Area(int kind, int x1, int y1, int x2, int y2) {
  const Library_Pen pen;
  const Sheet_Colours& c = Colours();
  switch (kind) {
    case 1:
      Bevel(x1, y1, x2, y2, c.light, c.shadow);
      break;
    case 2:
      Raised(x1, y1, x2, y2);
      break;
    case 3:
      Bevel(x1, y1, x2 - 1, y2 - 1, c.shadow, c.shadow);
      Bevel(x1 + 1, y1 + 1, x2, y2, c.light, c.light);
      break;
    default:
      Sunken(x1, y1, x2, y2);
      break;
  }
}
