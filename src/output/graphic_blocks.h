// Graphic blocks of the output list: the sketches of a position (system
// sketch, buckling panel, dimensioned profiles) as numeric drawing records
// that the environment's list viewer renders.
//
//     #SHOWGRAFIC
//      c1 c2 c3[ caption ...]          presence (1/0) of captions 1 to 3, then
//      c4 c5 c6[ caption ...]          the present captions as " %s"
//     -1
//     x1 x2 y1 y2                      the window in list cm ("%lf")
//     <records>                        one per line, see below
//      -1                              written by the sketch module
//
// The sketch modules draw in their own drawing units (mm).  Every primitive
// turns its points by minus the block's rotation and multiplies them by the
// block's x and y scales (cm per drawing unit); docs/list-format.md lists
// the records.  While a sketch file is open (sketch_file.h) every primitive
// also writes its entity there, unscaled.
//
// Records are written with Print_If_File into the graphic stream set by
// Begin_Graphic_Block; without a stream nothing is written, but the state
// changes still happen.  Texts are code page 850 and stand between the
// bytes 0xAE and 0xAF (« »).  Filled drawing is always on: fill records are
// always written.  The caller ends any open text block (Close_Text_Block)
// before Begin_Graphic_Block.  No record holds a number that is not finite:
// a primitive whose points, sizes or angles are NaN or infinite (a section
// that could not be computed) writes nothing, neither here nor into the
// sketch file; a window value that is not finite is written as 0.
#pragma once

#include <cstdio>
#include <functional>
#include <vector>

#include "output/drawing_state.h"

// Six caption texts of a graphic block; a caption is present when its text
// is not empty.  Captions 1 to 3 go into the first caption line, 4 to 6 into
// the second.
inline constexpr int GRAPHIC_CAPTION_COUNT = 6;
inline constexpr int GRAPHIC_CAPTION_SIZE = 80;  // 79 characters and the terminator
struct Graphic_Captions {
  char text[GRAPHIC_CAPTION_COUNT][GRAPHIC_CAPTION_SIZE] = {};
};

// Anchor kinds of Draw_Anchored_Text.
inline constexpr int ANCHOR_TOP = 0;       // vertical kinds
inline constexpr int ANCHOR_MIDDLE = 4;
inline constexpr int ANCHOR_BOTTOM = 2;
inline constexpr int ANCHOR_LEFT = 3;      // horizontal kinds
inline constexpr int ANCHOR_CENTRE = 4;
inline constexpr int ANCHOR_RIGHT = 1;
// The list's anchor code of a text centred both ways.
inline constexpr int ANCHOR_CODE_CENTRED = 210;

// Longest text of Draw_Anchored_Text, in characters.
inline constexpr int MAX_GRAPHIC_TEXT_LENGTH = 255;

// Starts a graphic block in the stream with the window (x1, y1) - (x2, y2)
// in drawing units, the scales in cm per drawing unit and the rotation in
// radians, and makes the stream the graphic stream.  A rotation that rounds
// to 0 at three decimals leaves the window as it is; otherwise the window
// becomes the box around its corners turned by minus the rotation, keeping
// its directions.  From the window: orientation code 1 when x2 > x1, else 3;
// y flip and mirror mode when y1 >= y2 (the y axis runs downward).  The text
// angle becomes 0.
void Begin_Graphic_Block(std::FILE* stream, double x1, double y1, double x2, double y2, double x_scale,
                         double y_scale, double rotation, const Graphic_Captions* captions);

// Colour records on (1) or off (0); on at start.
void Set_Colour_Mode(int on);

// " 30" (and " 52" in colour mode); saves the sketch file's pen, filling,
// line type and font while one is open, and always the text angle, the text
// height and the rotation.  One level only.
void Push_Graphic_State();
// " 31" (and " 53" in colour mode); restores what the push saved.
void Pop_Graphic_State();

// " 20  n": fill colour number of the following filled shapes.
void Set_Fill_Pattern(int n);
// Remembers the line colour; in colour mode writes "50 r g b".
void Set_Line_Colour(int r, int g, int b);
// " 4 n": line width class.
void Set_Line_Width(int n);
// " 8 n": text font number.
void Set_Text_Font(int n);
// " 13 h": text height in cm; the block's texts have DEFAULT_TEXT_HEIGHT_CM
// before the first.
void Set_Text_Height(double cm);
// " 38 ...": dash pattern 1 to 4 (lengths in cm), any other kind solid.
void Set_Dash_Pattern(int kind);

void Draw_Line(double x1, double y1, double x2, double y2);
// Lines between consecutive points; with n > 0 also the closing line from
// the first to the last point, with n < 0 the |n| points stay open.  Fewer
// than 2 points draw nothing.
void Draw_Polyline(int n, const double xs[], const double ys[]);
// A filled polygon of n points (nothing for n < 1); the caller's points are
// not changed.
void Draw_Filled_Polygon(int n, const double xs[], const double ys[]);
void Draw_Filled_Triangle(const double xs[3], const double ys[3]);
// Draw_Filled_Polygon (filled drawing is always on).
void Fill_Polygon_If_Enabled(int n, const double xs[], const double ys[]);
// A filled rectangle; the corners are ordered by the window's directions.
void Draw_Filled_Rectangle(double x1, double y1, double x2, double y2);
// A filled circle as a polygon of 32 points.
void Draw_Disc(double cx, double cy, double diameter);
// A filled ring: 33 points of the outer circle and 33 of the inner.
void Draw_Ring(double cx, double cy, double outer_diameter, double inner_diameter);
// An arc from start through sweep (degrees, counter-clockwise) as lines to
// the points of a grid of pi/32 (sweeps up to 180 degrees) or pi/16, ending
// exactly at the end angle.
void Draw_Arc(double cx, double cy, double diameter, double start_degrees, double sweep_degrees);

// A text at the point, in the current height and text angle.
void Draw_Text_At(double x, double y, const char* text);
// A text centred at the point along the current text angle.
void Draw_Rotated_Text(double x, double y, const char* text);
// A text centred at the point, not turned and without an angle record.
void Draw_Centred_Text(double x, double y, const char* text);
// A dimension's text: the whole text turned and centred at (x, y) as
// Draw_Rotated_Text draws it and, when given, its tenths at (tx, ty) as
// Draw_Text_At draws them, in the height given (cm; the whole text takes
// the height in force).  Where texts are kept apart the two move as one.
void Draw_Text_With_Tenths(double x, double y, const char* whole, double tx, double ty, const char* tenths,
                           double tenths_height);
// A text anchored at the point by its vertical kind (ANCHOR_TOP, _MIDDLE,
// _BOTTOM) and horizontal kind (ANCHOR_LEFT, _CENTRE, _RIGHT), formatted
// printf-style into at most 255 characters; not turned.
void Draw_Anchored_Text(double x, double y, int vertical_kind, int horizontal_kind, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// Writes " -1", the end of the graphic block.  Nothing without a stream.
void End_Graphic_Block(std::FILE* stream);

// Whether two boxes cover each other (touching is not covering).
bool Boxes_Overlap(const Drawn_Box& a, const Drawn_Box& b);

// The nearest move of a box to a free place: with from_where_it_stands
// (0, 0) where free(0, 0) holds; else the first move by r = step, 2 step,
// ... up to `near`, then by further far_step up to `farthest`, each in 16
// directions from (r, 0) on at 22.5 degrees each, for which free(dx, dy)
// holds; found false where none does (or a step is not above 0).  The
// units are the caller's.
struct Free_Move {
  double dx = 0.0, dy = 0.0;
  bool found = false;
};
Free_Move Nearest_Free_Move(const std::function<bool(double, double)>& free, double step, double near, double far_step,
                            double farthest, bool from_where_it_stands = true);

// Texts kept apart (off from Begin_Graphic_Block on; a block drawn without
// rotation): while on, every text the block draws -- anchored, centred, at a
// point, turned, and a dimension's text with its tenths as one -- stands
// where its room (Drawn_Texts) covers none of the texts drawn before it in
// the block and none of the boxes kept clear (Keep_Texts_Clear_Of): where
// it is given when that is free, else at the nearest free place found by
// moving it away from there in steps of 0.05 cm in 16 directions (first
// within the block's window with its letters crossing no dimension line,
// then anywhere), so that no two texts of the block cover each other.  A
// text moved farther than half its height from its point is joined to that
// point by a thin line, so that it names what it named there.
void Keep_Texts_Apart(int on);
// The boxes (list cm, as List_Box gives them) that a text kept apart must
// not cover either, such as the marks of the points other than the one a
// text names; they stand until the next call (none from
// Begin_Graphic_Block on).
void Keep_Texts_Clear_Of(const std::vector<Drawn_Box>& boxes);

// What a label of the open graphic block must not cover, so that the
// sketches can place their labels apart (sketches/label_places.h), in list
// cm as the records give them: the room every text drawn since
// Begin_Graphic_Block takes as the list viewer lays it out (estimated from
// its length and height: DejaVu Sans, at most 0.62 of the height per
// character, the line's descent below an anchor at the baseline, a margin
// of 0.1 of the height all round), and every line of every dimension
// (dimensions.h).
const std::vector<Drawn_Box>& Drawn_Texts();
const std::vector<Drawn_Box>& Dimension_Lines();

// The extent of a text: the room it takes among texts, and its letters
// (digits and capitals, 0.75 of the height, with the margin beside them),
// which must not cross a line.
struct Text_Extent {
  Drawn_Box room, ink;
};
// The extent (list cm) of the text Draw_Anchored_Text would write at the
// point, in the current text height.
Text_Extent Anchored_Text_Extent(double x, double y, int vertical_kind, int horizontal_kind, const char* text);

// The box in list cm of a box in drawing units.
Drawn_Box List_Box(const Drawn_Box& box);
