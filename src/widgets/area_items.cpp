/*
 * Builds, measures and paints the items of scrollable view areas. An adder appends an item to its
 * area's list, fills it in and enlarges the content extent to take it in. The setters change the
 * item added last, so they have to follow its adder directly. Painting walks the list in order, so
 * later items cover earlier ones, and a Paint_Frame turns content coordinates into screen
 * coordinates. Labels are copied, but fields, boxes and buttons keep pointers to the caller's
 * variables and read them at each paint, so those variables must live as long as the items.
 */
#include "widgets/area_items.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "widgets/text_editor.h"
#include "widgets/view_areas.h"
#include "platform/prop_sheets.h"
#include "platform/px_bitmaps.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "platform/short_edit.h"
#include "platform/tree_view_images.h"

namespace {

// The bits of a font code that choose a style. The adders turn them into the item's style and
// strip them, which leaves the number that Pop_RFont takes.
constexpr int STYLE_BITS = FONT_BOLD | FONT_SHADOW_35 | FONT_SHADOW_10;
// Bit that the field adders drop as well (4096 becomes the field font 0).
constexpr int FIELD_FONT_BIT = 0x1000;
// Margin by which most items raise the content beyond themselves.
constexpr int CONTENT_MARGIN = 10;
// Pattern of the dotted frames: every other pixel.
constexpr unsigned DOTTED = 0xAAAAAAAAu;
// Mode arguments of the environment's transparent bitmap calls.
constexpr int DIB_MODE = 201;
constexpr int DIB_FLAG = -1;

// Glyphs, 16 bits a row, leftmost pixel in the highest bit.
constexpr unsigned short CHECK_BOX_TICKED[13] = {0xFFF8, 0xFFF8, 0xC018, 0xC058, 0xC0D8, 0xD1D8, 0xDB98,
                                                 0xDF18, 0xCE18, 0xC418, 0xC018, 0xFFF8, 0xFFF8};
constexpr unsigned short CHECK_BOX_EMPTY[13] = {0xFFF8, 0xFFF8, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018,
                                                0xC018, 0xC018, 0xC018, 0xC018, 0xFFF8, 0xFFF8};
constexpr unsigned short RADIO_CHOSEN[12] = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC630, 0xCF30,
                                             0xCF30, 0xC630, 0x6060, 0x70E0, 0x3FC0, 0x0F00};
constexpr unsigned short RADIO_EMPTY[12] = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC030, 0xC030,
                                            0xC030, 0xC030, 0x6060, 0x70E0, 0x3FC0, 0x0F00};
constexpr unsigned short DROP_DOWN_GLYPH[13] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8008, 0xBFE8, 0x9FC8,
                                                0x8F88, 0x8708, 0x8208, 0x8008, 0x8008, 0xFFF8};

// Style of a text-bearing item from its font code's bits.
int Style_Of(int font) {
  // A shadow wins over bold when several bits are set. Draw_Styled_Text reads the result: 2 and 3
  // add a tinted copy, 1 draws the text twice.
  if (font & FONT_SHADOW_35) return 2;
  if (font & FONT_SHADOW_10) return 3;
  if (font & FONT_BOLD) return 1;
  return 0;
}

// A null enable pointer counts as disabled, so an item added without one gets the disabled look.
bool Enabled(const Area_Item& item) { return item.enable && *item.enable != 0; }

// Keeps a null text apart from an empty one; Text_Of turns the missing value back into a null
// pointer.
std::optional<std::string> Copy_Of(const char* text) {
  if (!text) return std::nullopt;
  return std::string(text);
}

const char* Text_Of(const Area_Item& item) { return item.text ? item.text->c_str() : nullptr; }

// Width in pixels of a choice list of chars characters of the field font 0.
int Choice_Pixel_Width(int chars) {
  // Throughout, Pop_RFont selects the font and Push_RFont ends its use. The two width values
  // belong to the selected font, so they are read between these calls.
  Pop_RFont(0);
  const int width = chars * (RFONT_WIDTH + RFONT_SPACE);
  Push_RFont();
  return width;
}

// Width of a number field in characters: the format applied to 0.0.
int Format_Width(const char* format) {
  if (!format) return 0;
  // Without a buffer snprintf only counts: "%8.2f" gives 8, "%.2f" gives 4 for "0.00". An error
  // returns a negative number, which becomes 0.
  return std::max(0, std::snprintf(nullptr, 0, format, 0.0));
}

// Adds an item positioned at a text baseline and grows the content by its
// text's width.
void Grow_For_Text(int area, const Area_Item& item, const char* text) {
  // The text is measured in the item's font, so font and position must be set before this call.
  Grow_Area_Content(Find_View_Area(area), item.x1 + Measure_In_Font(text, item.font) + CONTENT_MARGIN,
                    item.y1 + CONTENT_MARGIN);
}

// The corners may come in either order; the larger coordinate of each pair counts.
void Grow_Around(int area, const Area_Item& item) {
  Grow_Area_Content(Find_View_Area(area), std::max(item.x1, item.x2) + CONTENT_MARGIN,
                    std::max(item.y1, item.y2) + CONTENT_MARGIN);
}

// ---------------------------------------------------------------------------
// Painting

// Where the area is on the screen and how far it is scrolled.
struct Paint_Frame {
  int sx, sy;        // scroll position
  int L, T, R, B;    // visible rectangle on the screen
  int background;
  // With L = 100 and a scroll position of 30, content x 50 lands at screen x 120.
  int X(int x) const { return L + x - sx; }
  int Y(int y) const { return T + y - sy; }
};

// Takes the corners in any order. A box that only touches an edge still counts as inside and is
// drawn.
bool Box_Outside(const Paint_Frame& f, int x1, int y1, int x2, int y2) {
  return std::max(x1, x2) < f.L || std::max(y1, y2) < f.T || std::min(x1, x2) > f.R || std::min(y1, y2) > f.B;
}

// A tint between the background and the colour: share of the colour.
int Tint(int background, int colour, double background_share) {
  int br = 0, bg = 0, bb = 0, cr = 0, cg = 0, cb = 0;
  pxQCR(background, &br, &bg, &bb);
  pxQCR(colour, &cr, &cg, &cb);
  // The share weighs the background, not the colour: background 200 and colour 0 with a share of
  // 0.65 give 130. Fractions are cut off.
  const auto mix = [&](int b, int c) { return static_cast<int>(b * background_share + c * (1.0 - background_share)); };
  return Nearest_RGB_Color(mix(br, cr), mix(bg, cg), mix(bb, cb));
}

// The text in its style at (x, y); the item's font must be selected.
void Draw_Styled_Text(const Paint_Frame& f, int style, int colour, int x, int y, const char* text, int length = -1) {
  // The shadow is drawn first, so that the text covers it where they overlap. Style 2 has the
  // stronger shadow, with 65 % background against 90 % for style 3.
  if (style == 2 || style == 3) {
    pxFgc(Tint(f.background, colour, style == 2 ? 0.65 : 0.9));
    pxText(x + 1, y, text, length);
  }
  pxFgc(colour);
  pxText(x, y, text, length);
  // Bold is the same text once more, one pixel to the right, which thickens the upright strokes.
  if (style == 1) pxText(x + 1, y, text, length);
}


void Paint_Text(const Paint_Frame& f, const Area_Item& item) {
  const int X = f.X(item.x1), Y = f.Y(item.y1);
  // Y is a baseline, so a text up to 12 pixels below the lower edge may still show its upper part.
  // The left edge is not tested, because that would need the width of the text.
  if (!item.text || Y < f.T || Y > f.B + 12 || X > f.R) return;
  Pop_RFont(item.font);
  Draw_Styled_Text(f, item.style, item.colour, X, Y, item.text->c_str());
  Push_RFont();
}

void Paint_Choice_Box(const Paint_Frame& f, const Area_Item& item) {
  const Item_Paint_Colours& c = Paint_Colours();
  const bool editable = Enabled(item);
  const int X = f.X(item.x1), Y = f.Y(item.y1);
  // An odd width goes up by one, 51 to 52, which puts both ends of the dotted frame on the same
  // phase of its pattern.
  const int w = item.field_width + (item.field_width % 2 != 0 ? 1 : 0);
  // Only an enabled box gets a white ground; in a disabled one the area's background shows
  // through.
  if (editable) {
    pxFgc(c.white);
    pxRect(X - 6, Y - 13, X + w + 24, Y + 5);
  }
  const int index = item.bound_int ? *item.bound_int : 0;
  // An index outside the list or an entry without text leaves the box empty, but frame and arrow
  // are still drawn. Without a bound variable the first entry is shown.
  if (item.entries && index >= 0 && index < item.entry_count && item.entries[index].text) {
    // The viewport is narrowed only when the text space ends before the area's right edge;
    // otherwise setting it would let the text run out of the area.
    const bool clip = X + w + 6 < f.R;
    if (clip) pxView(f.L, f.T, X + w + 6, f.B);
    Pop_RFont(item.font);
    Draw_Styled_Text(f, item.style, item.entries[index].colour, X, Y, item.entries[index].text);
    Push_RFont();
    // Back to the whole area, or the frame's right part, the arrow and the items after this one
    // would be cut off.
    if (clip) pxView(f.L, f.T, f.R, f.B);
  }
  const int frame = editable ? c.black : c.grey;
  Draw_Dotted_Frame(frame, X - 7, Y - 13, X + w + 25, Y + 5);
  pxFgc(frame);
  // The corners span 13 by 13 pixels, the size of the glyph.
  pxMask(X + w + 10, Y - 10, X + w + 22, Y + 2, DROP_DOWN_GLYPH, 2);
}

void Paint_Field(const Paint_Frame& f, const Area_Item& item) {
  if (item.kind == Area_Item_Kind::choice_list) {
    Paint_Choice_Box(f, item);
    return;
  }
  const Item_Paint_Colours& c = Paint_Colours();
  const bool editable = Enabled(item);
  const int X = f.X(item.x1), Y = f.Y(item.y1);
  std::string shown;
  if (item.kind == Area_Item_Kind::float_field) {
    shown = Format_Area_Value(item);
  } else if (item.buffer) {
    // Shows at most visible_width characters, fewer if the terminator comes earlier; a negative
    // width counts as 0.
    shown.assign(item.buffer, strnlen(item.buffer, static_cast<std::size_t>(std::max(item.visible_width, 0))));
  }
  Pop_RFont(item.font);
  // Unlike a choice list, a field is as wide as the value it shows now, so its frame changes with
  // the content. The item's font must still be selected here.
  int w = Measure_Text_Width(shown.c_str());
  if (w % 2 != 0) ++w;
  if (editable) {
    pxFgc(c.white);
    pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
  }
  // Shadow styles do not apply to fields: bold passes, everything else is drawn plain.
  Draw_Styled_Text(f, item.style == 1 ? 1 : 0, item.colour, X, Y, shown.c_str());
  Push_RFont();
  Draw_Dotted_Frame(editable ? c.black : c.grey, X - 7, Y - 13, X + w + 7, Y + 5);
}

void Paint_Check_Or_Radio(const Paint_Frame& f, const Area_Item& item) {
  const int X = f.X(item.x1), Y = f.Y(item.y1);
  const int colour = Enabled(item) ? item.colour : Paint_Colours().grey;
  if (item.text) {
    Pop_RFont(item.font);
    Draw_Styled_Text(f, item.style == 1 ? 1 : 0, colour, X, Y, item.text->c_str());
    Push_RFont();
  }
  pxFgc(colour);
  const int value = item.bound_int ? *item.bound_int : 0;
  // Any value but 0 ticks a check box. A radio button is chosen when the bound variable equals its
  // own value, so buttons with different values on one variable exclude each other. The glyph
  // stands to the left of the label, from X - 20 on.
  if (item.kind == Area_Item_Kind::check_box)
    pxMask(X - 20, Y - 10, X - 8, Y + 2, value != 0 ? CHECK_BOX_TICKED : CHECK_BOX_EMPTY, 2);
  else
    pxMask(X - 20, Y - 10, X - 9, Y + 1, value == item.value ? RADIO_CHOSEN : RADIO_EMPTY, 2);
}

void Paint_Item(const Paint_Frame& f, const Area_Item& item) {
  const int X1 = f.X(item.x1), Y1 = f.Y(item.y1), X2 = f.X(item.x2), Y2 = f.Y(item.y2);
  switch (item.kind) {
    case Area_Item_Kind::text:
      Paint_Text(f, item);
      break;
    case Area_Item_Kind::line:
      // This test only saves work: the viewport set by Draw_View_Area_Items clips what sticks out.
      if (Box_Outside(f, X1, Y1, X2, Y2)) break;
      pxFgc(item.colour);
      pxLine(X1, Y1, X2, Y2);
      break;
    case Area_Item_Kind::filled_rect:
      if (Box_Outside(f, X1, Y1, X2, Y2)) break;
      pxFgc(item.colour);
      pxRect(X1, Y1, X2, Y2);
      break;
    case Area_Item_Kind::bitmap: {
      // A bitmap item keeps its key colour in the colour member and its file name in the text, as
      // Add_Area_Bitmap stored them.
      int r = -1, g = -1, b = -1;
      pxQCR(item.colour, &r, &g, &b);
      pxDrawTransparentDIB(Text_Of(item), X1, Y1, X2, Y2, DIB_MODE, DIB_FLAG, r, g, b);
      break;
    }
    case Area_Item_Kind::drawing:
      // The routine gets screen coordinates with the scrolling already applied. It is called even
      // when its box is out of view.
      if (item.draw_callback) item.draw_callback(X1, Y1, X2, Y2, item.user_data);
      break;
    case Area_Item_Kind::icon:
      if (Box_Outside(f, X1, Y1, X2, Y2)) break;
      Draw_TreeViewImage(item.image, (X1 + X2) / 2, (Y1 + Y2) / 2, item.colour);
      break;
    case Area_Item_Kind::check_box:
    case Area_Item_Kind::radio_button:
      Paint_Check_Or_Radio(f, item);
      break;
    case Area_Item_Kind::float_field:
    case Area_Item_Kind::text_field:
    case Area_Item_Kind::choice_list:
      Paint_Field(f, item);
      break;
    // A hot spot is invisible: only a rectangle with a value and a target.
    case Area_Item_Kind::hot_spot:
      break;
    case Area_Item_Kind::bitmap_button:
      // Tile 0 is the disabled look, tile 1 the enabled one. x2 and y2 lie one pixel past the
      // button, hence the - 1.
      Draw_Button_Tile(item, Enabled(item) ? 1 : 0, X1, Y1, X2 - 1, Y2 - 1);
      break;
    case Area_Item_Kind::text_editor:
      if (item.framed) {
        const Item_Paint_Colours& c = Paint_Colours();
        pxFgc(Enabled(item) ? c.black : c.grey);
        pxSULn(DOTTED);
        pxLine(X1, Y1, X2, Y1);
        pxLine(X1, Y2, X2, Y2);
        pxLine(X1, Y1, X1, Y2);
        pxLine(X2, Y1, X2, Y2);
        pxSLn(0);
      }
      Draw_Text_Editor(item, X1, Y1, X2, Y2);
      break;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared helpers

Area_Item* Last_Area_Item(int area) {
  // An unknown area and an empty one both give null, which the setters take as nothing to do.
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a || a->items.empty()) return nullptr;
  return a->items.back().get();
}

Area_Item* Append_Area_Item(int area, Area_Item_Kind kind) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a) return nullptr;
  // The list holds pointers to the items, so the address returned stays valid when further items
  // are appended.
  a->items.push_back(std::make_unique<Area_Item>());
  a->items.back()->kind = kind;
  return a->items.back().get();
}

// The extent only grows, so the order in which items are added does not matter for it. A null area
// is passed over, so callers can hand on the result of Find_View_Area untested.
void Grow_Area_Content(Scrollable_View_Area* area, int width, int height) {
  if (!area) return;
  area->content_width = std::max(area->content_width, width);
  area->content_height = std::max(area->content_height, height);
}

// Reads the bound variable at the moment of the call, so a repaint shows its present value.
// Without a format or a variable the result is empty.
std::string Format_Area_Value(const Area_Item& item) {
  if (!item.text || !item.bound_double) return {};
  return Fit_Field_Number(*item.text, *item.bound_double, item.field_width);
}

int Measure_In_Font(const char* text, int font, int length) {
  if (!text) return 0;
  Pop_RFont(font);
  // A negative length means the whole string, measured as right end minus left end; a part of a
  // string takes the width that pxQTxX returns.
  const int width = length < 0 ? Measure_Text_Width(text) : pxQTxX(text, length, nullptr, nullptr, nullptr, nullptr);
  Push_RFont();
  return width;
}

// Measures in whatever font is selected; Measure_In_Font selects a given one around this call.
int Measure_Text_Width(const char* text) {
  if (!text) return 0;
  int left = 0, right = 0;
  pxQTxX(text, static_cast<int>(std::strlen(text)), &left, nullptr, &right, nullptr);
  return right - left;
}

const Item_Paint_Colours& Paint_Colours() {
  // Being static, the table is filled at the first call and the colours are looked up just once.
  static const Item_Paint_Colours colours{Nearest_Color_Index(190, 190, 190), Nearest_Color_Index(0, 0, 0),
                                          Nearest_Color_Index(255, 255, 255)};
  return colours;
}

void Draw_Button_Tile(const Area_Item& item, int tile, int x1, int y1, int x2, int y2) {
  const int w = item.x2 - item.x1, h = item.y2 - item.y1;
  int r = -1, g = -1, b = -1;
  pxQCR(item.key_colour, &r, &g, &b);
  // The tiles stand side by side, each as wide as the item: for a button 24 pixels wide, tile 1
  // covers the columns 24 to 47. The size comes from the item, while x1 to y2 only say where to
  // draw.
  const int tile_x = tile * w;
  pxDrawPartialTransparentDIB(Text_Of(item), tile_x, item.tile_offset, tile_x + w - 1, item.tile_offset + h - 1, x1,
                              y1, x2, y2, DIB_MODE, DIB_FLAG, r, g, b);
}

// ---------------------------------------------------------------------------
// Adders

void Add_Area_Text(int area, int x, int y, const char* text, int font, int colour, int align) {
  Area_Item* item = Append_Area_Item(area, Area_Item_Kind::text);
  if (!item) return;
  item->text = Copy_Of(text);
  item->style = Style_Of(font);
  item->font = font & ~STYLE_BITS;
  item->colour = colour;
  // With align 1, x is the right end of the text: a text 40 pixels wide at x = 200 starts at 160.
  // The font must be set before, as the width depends on it.
  item->x1 = align == 1 ? x - Measure_In_Font(text, item->font) : x;
  item->y1 = y;
  Grow_For_Text(area, *item, text);
}

void Add_Area_Line(int area, int x1, int y1, int x2, int y2, int colour) {
  Area_Item* item = Append_Area_Item(area, Area_Item_Kind::line);
  if (!item) return;
  item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
  item->colour = colour;
  Grow_Around(area, *item);
}

void Add_Area_Bitmap(int area, const char* file, int x1, int y1, int x2, int y2, int key_colour) {
  Area_Item* item = Append_Area_Item(area, Area_Item_Kind::bitmap);
  if (!item) return;
  item->text = Copy_Of(file);
  item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
  item->colour = key_colour;
  Grow_Around(area, *item);
}

void Add_Area_Icon(int area, const Tree_View_Image* image, int x1, int y1, int x2, int y2, int colour) {
  Area_Item* item = Append_Area_Item(area, Area_Item_Kind::icon);
  if (!item) return;
  // Only the pointer is kept, so the image must last as long as the item.
  item->image = image;
  item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
  item->colour = colour;
  Grow_Around(area, *item);
}

void Add_Area_Drawing(int area, int x1, int y1, int x2, int y2, void* user_data, Area_Drawing_Routine routine) {
  Area_Item* item = Append_Area_Item(area, Area_Item_Kind::drawing);
  if (!item) return;
  item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
  // Not looked at here, just handed to the routine at each paint; what it points to stays with the
  // caller.
  item->user_data = user_data;
  item->draw_callback = routine;
  Grow_Around(area, *item);
}

namespace {

// The common part of check boxes and radio buttons. The position is the start of the label, and
// the glyph is painted up to 20 pixels to its left, so a smaller x puts part of it beyond the left
// edge of the content. Returns null for an unknown area.
Area_Item* Add_Labelled(int area, Area_Item_Kind kind, int x, int y, const char* label, int font, int colour,
                        int* bound, const int* enable) {
  Area_Item* item = Append_Area_Item(area, kind);
  if (!item) return nullptr;
  item->x1 = x, item->y1 = y;
  item->text = Copy_Of(label);
  item->style = Style_Of(font);
  item->font = font & ~STYLE_BITS;
  item->colour = colour;
  item->bound_int = bound;
  item->enable = enable;
  Grow_For_Text(area, *item, label);
  return item;
}

// Leaves the content extent alone, because the width is known only when the caller has bound the
// value; the callers enlarge it themselves.
Area_Item* Add_Field(int area, Area_Item_Kind kind, int x, int y, int font, int colour, const int* enable) {
  Area_Item* item = Append_Area_Item(area, kind);
  if (!item) return nullptr;
  item->x1 = x, item->y1 = y;
  item->style = Style_Of(font);
  item->font = font & ~STYLE_BITS & ~FIELD_FONT_BIT;
  item->colour = colour;
  item->enable = enable;
  return item;
}

}  // namespace

void Add_Area_Check_Box(int area, int x, int y, const char* label, int font, int colour, int* value,
                        const int* enable) {
  Add_Labelled(area, Area_Item_Kind::check_box, x, y, label, font, colour, value, enable);
}

void Add_Area_Radio_Button(int area, int x, int y, const char* label, int font, int colour, int value,
                           int* target, const int* enable) {
  if (Area_Item* item = Add_Labelled(area, Area_Item_Kind::radio_button, x, y, label, font, colour, target, enable))
    item->value = value;
}

void Add_Area_Float_Field(int area, int x, int y, double* value, const char* format, int font, int colour,
                          const int* enable) {
  Area_Item* item = Add_Field(area, Area_Item_Kind::float_field, x, y, font, colour, enable);
  if (!item) return;
  item->bound_double = value;
  item->text = Copy_Of(format);
  item->field_width = Format_Width(format);
  // Comes last because Format_Area_Value needs the format, the variable and field_width. The
  // extent follows the value of this moment, not later ones.
  Grow_For_Text(area, *item, Format_Area_Value(*item).c_str());
}

void Add_Area_Text_Field(int area, int x, int y, char* buffer, int font, int colour, const int* enable) {
  Area_Item* item = Add_Field(area, Area_Item_Kind::text_field, x, y, font, colour, enable);
  if (!item) return;
  item->buffer = buffer;
  // The length of the string at this moment fixes the field's size: a buffer filled with 20 blanks
  // gives 20 characters, an empty one gives 0.
  item->max_length = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
  item->visible_width = item->max_length;
  Grow_For_Text(area, *item, buffer);
}

void Add_Area_Choice_List(int area, int x, int y, const Choice_Entry* entries, int font, int width, int count,
                          int* index, const int* enable) {
  Area_Item* item = Append_Area_Item(area, Area_Item_Kind::choice_list);
  if (!item) return;
  item->x1 = x, item->y1 = y;
  // The array and its texts are not copied; they are read at each paint and must outlive the item.
  item->entries = entries;
  item->style = Style_Of(font);
  item->font = font & ~STYLE_BITS;
  // As wide as the characters asked for, and wide enough for the widest
  // entry in its font, so that no entry is cut by the arrow.
  item->field_width = Choice_Pixel_Width(width);
  // A null array ends the loop at once, and entries without text are skipped. If the asked width
  // comes to 80 pixels and the widest entry has 95, field_width becomes 95.
  for (int i = 0; entries && i < count; ++i)
    if (const char* text = entries[i].text)
      item->field_width = std::max(item->field_width, Measure_In_Font(text, item->font));
  item->entry_count = count;
  item->bound_int = index;
  item->enable = enable;
  Grow_Area_Content(Find_View_Area(area), x + item->field_width + CONTENT_MARGIN, y + CONTENT_MARGIN);
}

void Add_Area_Filled_Rect(int area, int x1, int y1, int x2, int y2, int colour) {
  Area_Item* item = Append_Area_Item(area, Area_Item_Kind::filled_rect);
  if (!item) return;
  item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
  item->colour = colour;
  // No margin here, so a filled rectangle may end exactly where the content ends.
  Grow_Area_Content(Find_View_Area(area), std::max(x1, x2), std::max(y1, y2));
}

void Add_Area_Hot_Spot(int area, int x1, int y1, int x2, int y2, std::intptr_t value, std::intptr_t* target) {
  Area_Item* item = Append_Area_Item(area, Area_Item_Kind::hot_spot);
  if (!item) return;
  item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
  item->hot_value = value;
  item->hot_target = target;
  Grow_Area_Content(Find_View_Area(area), x2 + CONTENT_MARGIN, y1 + CONTENT_MARGIN);
}

void Add_Area_Bitmap_Button(int area, int x, int y, int width, int height, const char* file, int tile_offset,
                            int key_colour, int cursor_shape, const char* tooltip, int value, int* target,
                            const int* enable) {
  Area_Item* item = Append_Area_Item(area, Area_Item_Kind::bitmap_button);
  if (!item) return;
  // x2 and y2 are exclusive: x = 10 with a width of 24 gives 34, and the last column painted is
  // 33.
  item->x1 = x, item->y1 = y, item->x2 = x + width, item->y2 = y + height;
  item->text = Copy_Of(file);
  item->tooltip = Copy_Of(tooltip);
  item->tile_offset = tile_offset;
  item->key_colour = key_colour;
  item->cursor_shape = cursor_shape;
  item->value = value;
  item->bound_int = target;
  item->enable = enable;
  Grow_Area_Content(Find_View_Area(area), std::max(item->x1, item->x2), std::max(item->y1, item->y2));
}

// ---------------------------------------------------------------------------
// Setters on the last item

void Set_Item_Callback(int area, Area_Double_Callback routine) {
  // Does nothing when the last item is of another kind, so a call after the wrong adder has no
  // effect and gives no message.
  Area_Item* item = Last_Area_Item(area);
  if (item && item->kind == Area_Item_Kind::float_field) item->double_callback = routine;
}

// The type of the routine picks the overload. This one serves the kinds whose choice is an int; a
// bitmap button is passed over, although it has an int target too.
void Set_Item_Callback(int area, Area_Int_Callback routine) {
  Area_Item* item = Last_Area_Item(area);
  if (item && (item->kind == Area_Item_Kind::check_box || item->kind == Area_Item_Kind::radio_button ||
               item->kind == Area_Item_Kind::choice_list))
    item->int_callback = routine;
}

void Set_Item_Field_Name(int area, const std::string& name) {
  Area_Item* item = Last_Area_Item(area);
  if (item && item->kind == Area_Item_Kind::float_field) item->field_name = name;
}

void Set_Hot_Spot_Cursor(int area, int shape) {
  Area_Item* item = Last_Area_Item(area);
  if (item && item->kind == Area_Item_Kind::hot_spot) item->cursor_shape = shape;
}

// A hot spot keeps its tooltip in the text member, while a bitmap button has a member of its own
// for it. The three unnamed numbers are ignored.
void Set_Hot_Spot_Tooltip(int area, const char* text, int, int, int) {
  Area_Item* item = Last_Area_Item(area);
  if (item && item->kind == Area_Item_Kind::hot_spot) item->text = Copy_Of(text);
}

void Set_Text_Field_Width(int area, int n) {
  Area_Item* item = Last_Area_Item(area);
  // Can only narrow the field: with a max_length of 20, n = 8 shows 8 characters and n = 30 still
  // 20.
  if (item && item->kind == Area_Item_Kind::text_field) item->visible_width = std::min(n, item->max_length);
}

// ---------------------------------------------------------------------------
// Painting

void Draw_View_Area_Items(int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                          const Scrollable_View_Area& area) {
  Paint_Colours();
  int kept_colour = 0, vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  // Colour and viewport are kept here and put back at the end, since nearly every step below
  // changes one of them.
  pxQFgc(&kept_colour);
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  // The frame reaches 2 pixels beyond the rectangle, so it has to be drawn before the viewport is
  // narrowed to the area.
  if (area.framed) Draw_Funny_Area_to_PS(4, left - 2, top - 2, right + 2, bottom + 2, 0);
  pxView(left, top, right, bottom);
  const int kept_buffer = pxBuff(-1);
  // The ground is filled before the items, which are painted over it. The same colour goes into
  // the Paint_Frame, where text shadows are mixed with it.
  pxFgc(area.background);
  pxRect(left, top, right, bottom);
  const Paint_Frame frame{scroll_x, scroll_y, left, top, right, bottom, area.background};
  for (const std::unique_ptr<Area_Item>& item : area.items) Paint_Item(frame, *item);
  pxBuff(kept_buffer);
  pxFgc(kept_colour);
  pxView(vx1, vy1, vx2, vy2);
}

void Draw_Dotted_Frame(int colour, int x1, int y1, int x2, int y2) {
  pxFgc(colour);
  pxSULn(DOTTED);
  pxLine(x1, y1, x2, y1);
  pxSULn(DOTTED);
  pxLine(x1, y2, x2, y2);
  pxSULn(DOTTED);
  pxLine(x1, y1, x1, y2);
  pxSULn(DOTTED);
  pxLine(x2, y1, x2, y2);
  // Back to solid lines; otherwise the line items, which set no line style themselves, would come
  // out dotted.
  pxSLn(0);
}
