/*
 * Builds button tiles and girder sketches from Canvas primitives, painting straight onto the
 * caller's canvas. Later strokes cover earlier ones, so the order of calls within a part matters.
 * The button code treats one colour as empty: Button_Band has Button_Tile draw each state, and the
 * pictogram goes onto a scratch canvas of that colour, through Grey_Out when read-only, before its
 * other pixels are copied over the face. The sketch parts keep no state between calls.
 */
#include "picture_parts.h"

#include <algorithm>

namespace pictures {

namespace {

constexpr Colour BEVEL_LIGHT = Rgb(255, 255, 255);
constexpr Colour HOVER_FRAME = Rgb(49, 106, 197);

// The division rounds down, so 212 becomes 212 + 43 / 3 = 226; 255 stays 255 and no component can
// pass it.
int Brighter(int component) { return component + (255 - component) / 3; }

}  // namespace

Colour Lighter(Colour c) {
  return Rgb(Brighter(static_cast<int>(c >> 16)), Brighter(static_cast<int>(c >> 8 & 0xFF)),
             Brighter(static_cast<int>(c & 0xFF)));
}

void Grey_Out(Canvas& c, int x1, int y1, int x2, int y2, Colour background) {
  // Each pixel's luminance (ITU-R BT.601 weights), lightened into 112 .. 239;
  // a grey that would equal the key is moved one step darker.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const Colour p = c.At(x, y);
      if (p == background) continue;
      const int luminance =
          (299 * static_cast<int>(p >> 16) + 587 * static_cast<int>(p >> 8 & 0xFF) + 114 * static_cast<int>(p & 0xFF)) /
          1000;
      int grey = 112 + luminance / 2;
      // On a background of grey 192, a luminance of 160 gives 112 + 80 = 192 and is stored as 191;
      // left equal, the pixel would be skipped when Button_Tile copies the cell.
      if (Rgb(grey, grey, grey) == background) --grey;
      c.Set(x, y, Rgb(grey, grey, grey));
    }
}

void Button_Tile(Canvas& c, int x, int y, int w, int h, Look look, Colour face, const Pictogram& picture) {
  // Read before any drawing: this corner must lie inside the canvas and already hold the key
  // colour.
  const Colour background = c.At(x, y);
  const int x2 = x + w - 1, y2 = y + h - 1;
  c.Fill_Rect(x + 1, y + 1, x2 - 1, y2 - 1, look == Look::hover ? Lighter(face) : face);
  const bool sunken = look == Look::pressed;
  const Colour top_left = sunken ? SHADOW : BEVEL_LIGHT, bottom_right = sunken ? BEVEL_LIGHT : SHADOW;
  c.Line(x + 1, y, x2 - 1, y, top_left);
  c.Line(x, y + 1, x, y2 - 1, top_left);
  c.Line(x + 1, y2, x2 - 1, y2, bottom_right);
  c.Line(x2, y + 1, x2, y2 - 1, bottom_right);
  if (look == Look::hover) c.Frame(x + 1, y + 1, x2 - 1, y2 - 1, HOVER_FRAME);
  const int shift = sunken ? 1 : 0;
  // The separate cell lets greying spare the face; w and h must exceed 4 to leave it any pixels.
  Canvas cell(w - 4, h - 4, background);
  picture(cell, 0, 0, cell.width(), cell.height());
  if (look == Look::read_only) Grey_Out(cell, 0, 0, cell.width() - 1, cell.height() - 1, background);
  // Unshifted, the cell ends at x2 - 2, inside the hover frame; the pressed shift moves its end to
  // x2 - 1, still clear of the bevel.
  for (int row = 0; row < cell.height(); ++row)
    for (int column = 0; column < cell.width(); ++column)
      if (cell.At(column, row) != background) c.Set(x + 2 + shift + column, y + 2 + shift + row, cell.At(column, row));
}

void Button_Band(Canvas& c, int x, int y, int w, int h, Colour face, const Pictogram& picture) {
  const Look looks[] = {Look::read_only, Look::normal, Look::hover, Look::pressed};
  // Each tile takes the background from its own corner, so the key colour must already stand at
  // all four.
  for (int tile = 0; tile < 4; ++tile) Button_Tile(c, x + tile * w, y, w, h, looks[tile], face, picture);
}

void I_Section(Canvas& c, int cx, int top, int height, int width, int flange, int web) {
  // An odd width centres exactly on cx; an even one reaches one pixel further left, so cx = 20 and
  // width 10 give 15 to 24.
  const int left = cx - width / 2, right = left + width - 1, bottom = top + height - 1;
  const int web_left = cx - web / 2, web_right = web_left + web - 1;
  // Corners on pixel edges: the right and bottom edges one beyond the last
  // pixel, so that the fill covers exactly the section's pixels.
  const double l = left, r = right + 1.0, t = top, b = bottom + 1.0, wl = web_left, wr = web_right + 1.0;
  const std::vector<Point> outline = {{l, t},       {r, t},       {r, t + flange}, {wr, t + flange},
                                      {wr, b - flange}, {r, b - flange}, {r, b},   {l, b},
                                      {l, b - flange}, {wl, b - flange}, {wl, t + flange}, {l, t + flange}};
  c.Fill_Polygon(outline, STEEL);
  c.Frame(left, top, right, top + flange - 1, BLACK);
  c.Frame(left, bottom - flange + 1, right, bottom, BLACK);
  c.Line(web_left, top + flange, web_left, bottom - flange, BLACK);
  c.Line(web_right, top + flange, web_right, bottom - flange, BLACK);
  // Reopens the flange frames between the web faces, so that web and flanges read as one piece; it
  // must follow the frames.
  c.Fill_Rect(web_left + 1, top + flange - 1, web_right - 1, top + flange - 1, STEEL);
  c.Fill_Rect(web_left + 1, bottom - flange + 1, web_right - 1, bottom - flange + 1, STEEL);
}

void Girder_Elevation(Canvas& c, int x1, int x2, int y1, int y2, int t) {
  // With y1 = 10, y2 = 50 and t = 3 the flanges take rows 10 to 12 and 48 to 50, the web 13 to 47.
  c.Fill_Rect(x1, y1 + t, x2, y2 - t, WEB);
  c.Fill_Rect(x1, y1, x2, y1 + t - 1, STEEL);
  c.Fill_Rect(x1, y2 - t + 1, x2, y2, STEEL);
  c.Frame(x1, y1, x2, y1 + t - 1, BLACK);
  c.Frame(x1, y2 - t + 1, x2, y2, BLACK);
  c.Line(x1, y1 + t, x1, y2 - t, BLACK);
  c.Line(x2, y1 + t, x2, y2 - t, BLACK);
}

// Draw it after Girder_Elevation, whose web fill would cover it, and with the same y1, y2 and t.
void Stiffener_Elevation(Canvas& c, int x, int y1, int y2, int t) {
  c.Fill_Rect(x, y1 + t, x + 2, y2 - t, STEEL);
  c.Line(x, y1 + t, x, y2 - t, BLACK);
  c.Line(x + 2, y1 + t, x + 2, y2 - t, BLACK);
}

void Support(Canvas& c, int x, int y) {
  c.Fill_Polygon({{x + 0.5, y + 0.0}, {x + 7.5, y + 9.0}, {x - 6.5, y + 9.0}}, SHADOW);
  c.Polygon_Outline({{x + 0.0, y + 0.0}, {x + 7.0, y + 8.0}, {x - 7.0, y + 8.0}}, BLACK);
  c.Line(x - 10, y + 10, x + 10, y + 10, BLACK);
  for (int hx = x - 9; hx <= x + 9; hx += 4) c.Line(hx, y + 11, hx - 3, y + 14, BLACK);
}

void Patch_Load(Canvas& c, int x1, int x2, int y, int length, bool down) {
  // At least 3, so that a narrow load still advances; a width of 40 gives step 10 and five arrows.
  const int step = std::max(3, (x2 - x1) / 4);
  const int far = down ? y - length : y + length;
  c.Line(x1, far, x2, far, LOAD);
  c.Line(x1, far + (down ? 1 : -1), x2, far + (down ? 1 : -1), LOAD);
  for (int x = x1;; x += step) {
    // Clamping puts the last arrow exactly on x2 and ends the loop: a width of 43 has arrows at 0,
    // 10, 20, 30, 40 and 43.
    const int ax = std::min(x, x2);
    c.Arrow(ax, far, ax, y, 4, LOAD);
    if (ax == x2) break;
  }
}

void Horizontal_Dimension(Canvas& c, int x1, int x2, int y, const std::string& symbol, const std::string& index) {
  c.Line(x1, y, x2, y, DIMENSION);
  c.Line(x1, y - 3, x1, y + 3, DIMENSION);
  c.Line(x2, y - 3, x2, y + 3, DIMENSION);
  c.Line(x1 - 2, y + 2, x1 + 2, y - 2, DIMENSION);
  c.Line(x2 - 2, y + 2, x2 + 2, y - 2, DIMENSION);
  const int width = Text_Width(symbol, FONT_NORMAL) + (index.empty() ? 0 : 1 + Text_Width(index, FONT_SMALL));
  c.Symbol((x1 + x2) / 2 - width / 2, y - 3, symbol, index, DIMENSION);
}

void Vertical_Dimension(Canvas& c, int x, int y1, int y2, const std::string& symbol, const std::string& index) {
  c.Line(x, y1, x, y2, DIMENSION);
  c.Line(x - 3, y1, x + 3, y1, DIMENSION);
  c.Line(x - 3, y2, x + 3, y2, DIMENSION);
  c.Line(x - 2, y1 + 2, x + 2, y1 - 2, DIMENSION);
  c.Line(x - 2, y2 + 2, x + 2, y2 - 2, DIMENSION);
  // The label starts one pixel beyond the end ticks, which reach x + 3.
  c.Symbol(x + 4, (y1 + y2) / 2 + 4, symbol, index, DIMENSION);
}

}  // namespace pictures
