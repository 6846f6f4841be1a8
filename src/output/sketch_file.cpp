/*
 * Writes a drawing as a text file made of a header, tables and numbered entities.
 * Open_Skivo_Drawing ends a drawing still open, takes over the new file and has Write_Skivo_Header
 * write the tables; the entity writers then append records until Close_Skivo_Drawing adds the end
 * mark. They share Current_Drawing_State, which holds the file, the scale, the current pen,
 * filling, line type and font, and the running entity and point numbers. Records refer to points
 * by number, so a writer must advance the counters by exactly what it has written.
 */
#include "output/sketch_file.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "output/drawing_state.h"
#include "output/geometry_rounding.h"
#include "output/list_text_writer.h"
#include "platform/cp850_text.h"

namespace {

Drawing_State& state = Current_Drawing_State;

// Pen widths of each colour, in mm, by width index 0 .. 6.
constexpr double PEN_WIDTHS_MM[] = {0.18, 0.20, 0.35, 0.50, 0.75, 1.00, 0.02};
// Must equal the number of entries in PEN_WIDTHS_MM, because the pen table indexes that array with
// 0 .. PENS_PER_COLOUR - 1.
constexpr int PENS_PER_COLOUR = 7;
constexpr int FILLINGS_PER_COLOUR = 3;
constexpr int PALE_PEN_INDEX = 6;  // the 0.02 mm pen of the hatches

// Fonts two by two: an upright and a slanted one of each size.
struct Font_Row {
  const char* name;    // pen width as the font's name, 4 characters
  const char* height;  // character height, mm
  int bold;            // the fourth field of the font line
};
// The font number is twice the row plus the slant: row "0.35" gives font 4 upright and 5 slanted.
// Six rows make 12 fonts, so a new row also needs a new SKIVO_FONT_COUNT.
constexpr Font_Row FONT_ROWS[] = {
    {"0.18", "1.800000", 0}, {"0.20", "2.000000", 0}, {"0.35", "3.500000", 1},
    {"0.50", "5.000000", 0}, {"0.70", "7.000000", 1}, {"1.0 ", "10.000000", 1},
};
constexpr const char* LAYER_TABLE =
    "-layers 5\n"
    " 0 «Folie 1» 1 1 «Schnitt»\n"
    " 1 «Folie 2» 1 1 «Bewehrung»\n"
    " 2 «Folie 3» 1 1 «Vermaßung»\n"
    " 3 «Folie 4» 1 1 «Schraffur»\n"
    " 4 «Folie 5» 1 1 «Texte»\n"_cp;
constexpr int GREY_STEP = 20;  // grey of the colours beyond the table's five

int Clamp(int n, int low, int high) { return std::min(std::max(n, low), high); }

// Mirrors by reflection: with y_sum 10, y = 3 becomes 7. A second call would turn it back, so
// callers must pass y unmirrored.
double Sketch_Y(double y) { return state.mirror_mode == MIRROR_Y ? state.y_sum - y : y; }

// One point of an area boundary: entity E, point P at (x, y) linked to the
// point numbered link; tail closes the record (" 0 1 0.0 )" for polygons).
// The fourth corner of a rectangle is written with four decimals.
void Write_Area_Point(bool four_decimals, double x, double y, int link, const char* tail) {
  char coordinates[128];
  std::snprintf(coordinates, sizeof coordinates, four_decimals ? "%.4f %.4f" : "%lf %lf", x, Sketch_Y(y));
  Print_If_File(state.sketch_file, " 0 ( @%d ( @%d %s ) #%d %d%s\n", state.entity_number, state.point_number,
                coordinates, link, state.current_pen, tail);
  // Both numbers advance here, so a caller has to work out a link to the following point as
  // point_number + 1 before the call.
  ++state.entity_number;
  ++state.point_number;
}

// The two arc points (cx, cy + r) and (cx, cy - r) of a circle boundary,
// each linked to the other, the last field being the radius.
void Write_Circle_Boundary(double cx, double cy, double r) {
  // Kept before the first write moves the counter on: from point 5, point 5 links to 6 and point 6
  // back to 5.
  const int first = state.point_number;
  char tail[48];
  std::snprintf(tail, sizeof tail, " 0 0 %lf )", r);
  Write_Area_Point(false, cx, cy + r, first + 1, tail);
  Write_Area_Point(false, cx, cy - r, first, tail);
}

}  // namespace

void Open_Skivo_Drawing(File_Handle file, double x1, double y1, double x2, double y2, double scale,
                        double rotation, const char* title_format, ...) {
  // Has to come before the state takes the new file; otherwise the old pointer would be lost, with
  // its end mark unwritten and its file left open.
  if (state.sketch_file) Close_Skivo_Drawing();
  char title[MAX_SKIVO_TITLE_LENGTH + 1] = "";
  if (title_format) {
    va_list args;
    va_start(args, title_format);
    std::vsnprintf(title, sizeof title, title_format, args);
    va_end(args);
  }
  state.sketch_file = file.release();
  state.sketch_scale = scale;
  // Without a file the scale is already replaced, but the current pen, filling, line type and font
  // keep their values.
  if (!state.sketch_file) return;

  // All four corners are turned, since after a rotation any of them can be the outermost. The
  // drawing size is their bounding box: a 4 x 2 window turned by a quarter becomes 2 x 4.
  double xs[4] = {x1, x2, x1, x2};
  double ys[4] = {y1, y1, y2, y2};
  Transform_To_Local(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
  const double x_min = *std::min_element(xs, xs + 4), x_max = *std::max_element(xs, xs + 4);
  const double y_min = *std::min_element(ys, ys + 4), y_max = *std::max_element(ys, ys + 4);
  // Minus the lower corner is the origin, which moves that corner to 0. A window from x = -3 to 5
  // at scale 2 gives dx = 3 and a width of 16.
  Write_Skivo_Header(state.sketch_file, title, -x_min, -y_min, (x_max - x_min) * scale,
                     (y_max - y_min) * scale);
  Print_If_File(state.sketch_file, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
  state.current_pen = 0;
  state.current_filling = 0;
  state.current_line_type = 0;
  state.current_font = 0;
}

// Takes the scale and the colour count from the state, so sketch_scale must be set before the
// call. width and height arrive already scaled, while dx and dy are still in drawing units and are
// scaled here.
void Write_Skivo_Header(std::FILE* file, const char* title, double dx, double dy, double width,
                        double height) {
  if (!file) return;
  Print_If_File(file, "kavo-Skivo (1.0)A\n%s\n%lf %lf\n0\n\n", title ? title : "", width, height);
  Print_If_File(file, "*TABLES\n");

  Print_If_File(file, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n",
                state.colour_count);
  // Colour 6 gets grey 20, colour 7 grey 40; with five colours the loop adds nothing.
  for (int c = SKIVO_COLOUR_COUNT + 1; c <= state.colour_count; ++c) {
    const int grey = GREY_STEP * (c - SKIVO_COLOUR_COUNT);
    Print_If_File(file, "%d  %d %d %d\n", c, grey, grey, grey);
  }

  Print_If_File(file, "-pens %d\n", SKIVO_PEN_COUNT);
  // Numbers the pens by colour first: colour 2 with width index 3 is pen 17, 0.50 mm wide. The 42
  // pens cover colours 0 to 5.
  for (int c = 0; c * PENS_PER_COLOUR < SKIVO_PEN_COUNT; ++c)
    for (int w = 0; w < PENS_PER_COLOUR; ++w)
      Print_If_File(file, " %d  %lf %d\n", PENS_PER_COLOUR * c + w, PEN_WIDTHS_MM[w], c);

  Print_If_File(file, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");

  Print_If_File(file, "-fonts %d\n", SKIVO_FONT_COUNT);
  int font = 0;
  for (const Font_Row& row : FONT_ROWS)
    for (const char* slant : {"normal", "kursiv"}) {
      const bool slanted = std::strcmp(slant, "kursiv") == 0;
      Print_If_File(file, " %d « %s  %s  » 0 %d %s 0.700000 3.000000 %s 1\n"_cp, font++, row.name, slant,
                    row.bold, row.height, slanted ? "15.000000" : "0.000000");
    }

  Print_If_File(file, "-fillings %d\n", SKIVO_FILLING_COUNT);
  // Colour 1 owns fillings 3, 4 and 5: the two hatches draw with its pale pen 13, the solid one
  // with its first pen 7.
  for (int c = 0; c * FILLINGS_PER_COLOUR < SKIVO_FILLING_COUNT; ++c) {
    const int pale_pen = PENS_PER_COLOUR * c + PALE_PEN_INDEX;
    Print_If_File(file, " %d -45.000000 1   0 1.000000 %d 0\n", FILLINGS_PER_COLOUR * c, pale_pen);
    Print_If_File(file, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n",
                  FILLINGS_PER_COLOUR * c + 1, pale_pen, pale_pen);
    Print_If_File(file, " %d 0.000000 1   0 0.010000 %d 0\n", FILLINGS_PER_COLOUR * c + 2,
                  PENS_PER_COLOUR * c);
  }

  // Turns cm per drawing unit back into the N of 1 : N: scale 2 gives 100 / 2 = 50, written as
  // "1:50".
  const double ratio = 100.0 / state.sketch_scale;
  Print_If_File(file, "-coordinates 1\n 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n"_cp, ratio, ratio,
                dx * state.sketch_scale, dy * state.sketch_scale);
  Print_If_File(file, "%s", LAYER_TABLE);
  Print_If_File(file, "*EOT\n\n");
  // Numbering starts afresh for the entities that follow. Calling this in the middle of a drawing
  // would hand out numbers already used.
  state.entity_number = 1;
  state.point_number = 1;
}

int Close_Skivo_Drawing() {
  std::FILE* file = state.sketch_file;
  if (!file) return 0;
  // Cleared before the file is closed, so that no writer can reach a closed file and a second call
  // returns 0.
  state.sketch_file = nullptr;
  // The error flag of a stream stays set, so ferror also reports a write that failed earlier, in
  // any entity.
  const bool written = Print_If_File(file, "*EOI\n\n") >= 0 && std::ferror(file) == 0;
  // Stands in its own statement so that the file is closed even when writing failed. fclose
  // flushes the remaining buffer and can itself fail, for instance on a full disk.
  const bool closed = std::fclose(file) == 0;
  return written && closed ? 0 : 1;
}

// Clamping keeps entities from naming a pen the table lacks: 50 becomes 41, -3 becomes 0.
void Set_Skivo_Pen(int n) { state.current_pen = Clamp(n, 0, SKIVO_PEN_COUNT - 1); }

// The area writers test for a filling below 0, so SKIVO_NO_FILLING has to stay negative.
void Set_Skivo_Filling(int n) {
  state.current_filling = n < 0 ? SKIVO_NO_FILLING : std::min(n, SKIVO_FILLING_COUNT - 1);
}

void Set_Skivo_Linetype(int n) { state.current_line_type = Clamp(n, 0, SKIVO_LINETYPE_COUNT - 1); }

void Set_Skivo_Font(int n) { state.current_font = Clamp(n, 0, SKIVO_FONT_COUNT - 1); }

// Unlike pen or font, the layer is not kept in the state: it goes straight into the file, and a
// call made without an open file has no later effect.
void Set_Skivo_Layer(int n) {
  Print_If_File(state.sketch_file, "-setlayer %d\n", Clamp(n, 0, SKIVO_LAYER_COUNT - 1));
}

// The start point is defined inside the line record, the end point only referred to there and
// defined by the "-point" record after it. A line therefore uses one entity number but two point
// numbers.
void Write_Skivo_Line(double x1, double y1, double x2, double y2) {
  if (!state.sketch_file) return;
  Print_If_File(state.sketch_file, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", state.entity_number,
                state.point_number, x1, Sketch_Y(y1), state.point_number + 1, state.current_pen,
                state.current_line_type);
  Print_If_File(state.sketch_file, "-point @%d %lf %lf\n", state.point_number + 1, x2, Sketch_Y(y2));
  state.entity_number += 1;
  state.point_number += 2;
}

void Write_Skivo_Area(int n, const double xs[], const double ys[]) {
  if (!state.sketch_file || state.current_filling < 0 || n < 1) return;
  Print_If_File(state.sketch_file, "-area / 0 %d\n %d", state.current_filling, n);
  const int first = state.point_number;
  for (int i = 0; i < n; ++i) {
    // Closes the outline: three points starting at number 5 link 5 to 6, 6 to 7 and 7 back to 5. A
    // single point links to itself.
    const int link = i + 1 < n ? state.point_number + 1 : first;
    Write_Area_Point(false, xs[i], ys[i], link, " 0 1 0.0 )");
  }
}

void Write_Skivo_Rectangle(double x1, double y1, double x2, double y2) {
  if (!state.sketch_file || state.current_filling < 0) return;
  Print_If_File(state.sketch_file, "-area / 0 %d\n %d", state.current_filling, 4);
  const int first = state.point_number;
  // The corners run round the outline. The row-by-row order used for the window in
  // Open_Skivo_Drawing would make the sides cross.
  const double xs[4] = {x1, x1, x2, x2};
  const double ys[4] = {y1, y2, y2, y1};
  for (int i = 0; i < 4; ++i) {
    const int link = i < 3 ? state.point_number + 1 : first;
    Write_Area_Point(i == 3, xs[i], ys[i], link, " 0 0 0.0 )");
  }
}

void Write_Skivo_Disc(double cx, double cy, double radius) {
  // Tested before the group is opened, so that no empty group is written.
  if (!state.sketch_file || state.current_filling < 0) return;
  Open_Skivo_Group();
  Print_If_File(state.sketch_file, "-area / 0 %d\n %d", state.current_filling, 2);
  Write_Circle_Boundary(cx, cy, radius);
  Close_Skivo_Group();
}

void Write_Skivo_Ring(double cx, double cy, double outer_radius, double inner_radius) {
  if (!state.sketch_file || state.current_filling < 0) return;
  Open_Skivo_Group();
  // The field after the slash is 1 for the hole, where the other shapes write 0. The outer
  // boundary comes first, then the inner one, each preceded by its own point count.
  Print_If_File(state.sketch_file, "-area / 1 %d\n", state.current_filling);
  Print_If_File(state.sketch_file, " %d", 2);
  Write_Circle_Boundary(cx, cy, outer_radius);
  Print_If_File(state.sketch_file, " %d", 2);
  Write_Circle_Boundary(cx, cy, inner_radius);
  Close_Skivo_Group();
}

void Write_Skivo_Text(double x, double y, int anchor, double angle_degrees, int fixed_angle,
                      const char* text) {
  if (!state.sketch_file) return;
  if (!text) text = "";
  // Counts the terminating null as well: "ab" gives 3, an empty or null text 1.
  const int length = static_cast<int>(std::strlen(text)) + 1;
  if (fixed_angle)
    Print_If_File(state.sketch_file, "-text / 1 %d %d 2 1 %d %lf %lf 0. 1.2 0. 0.\n", length,
                  state.current_font, anchor, x, Sketch_Y(y));
  else
    Print_If_File(state.sketch_file, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length,
                  state.current_font, anchor, x, Sketch_Y(y), angle_degrees);
  Print_If_File(state.sketch_file, "    «%s»\n"_cp, text);
}

void Open_Skivo_Group() { Print_If_File(state.sketch_file, "-opengroup\n"); }

void Close_Skivo_Group() { Print_If_File(state.sketch_file, "-closegroup\n"); }
