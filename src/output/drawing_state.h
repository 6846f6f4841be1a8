// The state of the drawing writers: the graphic block of the list being
// drawn (graphic_blocks.h), the sketch file (sketch_file.h) and the
// dimension writer (dimensions.h).  One state serves the whole run; a block
// keeps its values until the next block begins.
#pragma once

#include <cstdio>
#include <vector>

// Orientation codes of a graphic block's window.
inline constexpr int ORIENTATION_X_RIGHT = 1;  // the window's x2 > x1
inline constexpr int ORIENTATION_X_LEFT = 3;   // x2 <= x1
// Mirror modes of the sketch file.
inline constexpr int MIRROR_NONE = 0;
inline constexpr int MIRROR_Y = 2;             // the window's y1 >= y2: y written as y sum - y

// Dimension style bits (Set_Dimension_Style).
inline constexpr int DIMENSION_NO_MARK_AT_FIRST = 1;   // no tick and end mark at the first point
inline constexpr int DIMENSION_NO_MARK_AT_SECOND = 2;  // none at the second point
inline constexpr int DIMENSION_DOT_MARKS = 8;          // dots instead of slashes as end marks

// Height of the texts of a graphic block before a " 13" record, cm (the
// list format's default, docs/list-format.md).
inline constexpr double DEFAULT_TEXT_HEIGHT_CM = 0.3;

// A box, x0 <= x1 and y0 <= y1, in the units its user names.
struct Drawn_Box {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};

// Ranges of the sketch file's tables.
inline constexpr int SKIVO_COLOUR_COUNT = 5;  // table colours besides colour 0
inline constexpr int SKIVO_PEN_COUNT = 42;    // pen 7 c + w: colour c 0..5, width index w 0..6
inline constexpr int SKIVO_FILLING_COUNT = 18;  // filling 3 c + k: hatch, cross hatch, solid
inline constexpr int SKIVO_LINETYPE_COUNT = 4;
inline constexpr int SKIVO_FONT_COUNT = 12;
inline constexpr int SKIVO_LAYER_COUNT = 5;
inline constexpr int SKIVO_NO_FILLING = -1;

struct Drawing_State {
  // --- graphic block of the list
  std::FILE* graphic_stream = nullptr;  // list of the open graphic block; none: no records
  double x_scale = 1.0;                 // list cm per drawing unit in x
  double y_scale = 1.0;                 // list cm per drawing unit in y
  double smaller_scale = 1.0;           // min of the two scales
  double larger_scale = 1.0;            // max of the two scales
  double rotation = 0.0;                // rad; points are turned by minus this before scaling
  double text_angle = 0.0;              // rad; angle of rotated texts (dimension writer)
  int orientation_code = ORIENTATION_X_RIGHT;  // ORIENTATION_*
  int y_flip = 0;                       // 1 when the window's y axis runs downward (y1 >= y2)
  int mirror_mode = MIRROR_NONE;        // MIRROR_*: sketch-file y values mirrored
  double y_sum = 0.0;                   // y1 + y2 of the window, the mirror axis
  int colour_mode = 1;                  // 1: colour records are written
  int dimension_style = 0;              // DIMENSION_* bits
  int dimension_text_toggle = 0;        // 1: the next dimension text that does not fit stands
                                        //   farther from its line
  int line_colour[3] = {0, 0, 0};       // last colour given to Set_Line_Colour (r, g, b)
  double saved_text_angle = 0.0;        // kept by Push_Graphic_State
  double saved_rotation = 0.0;          // kept by Push_Graphic_State
  double text_height = DEFAULT_TEXT_HEIGHT_CM;  // cm, the last " 13" record of the block
  double saved_text_height = DEFAULT_TEXT_HEIGHT_CM;
  std::vector<Drawn_Box> drawn_texts;   // the block's texts so far (Drawn_Texts)
  std::vector<Drawn_Box> dimension_lines;  // the lines of the block's dimensions so far
  int recording_dimension = 0;          // 1 while a dimension is drawn
  int texts_apart = 0;                  // 1: every text is drawn where it covers no text drawn before it
                                        //   (Keep_Texts_Apart); off at Begin_Graphic_Block
  std::vector<Drawn_Box> clear_boxes;   // what a text kept apart must not cover besides the texts
                                        //   (Keep_Texts_Clear_Of), list cm
  Drawn_Box window;                     // the block's window, list cm

  // --- sketch file
  std::FILE* sketch_file = nullptr;     // open sketch file, owned here; none: no entities
  double sketch_scale = 1.0;            // 100 / N for a drawing at 1 : N
  int colour_count = SKIVO_COLOUR_COUNT;
  int current_pen = 0;                  // 0 .. 41
  int current_filling = 0;              // SKIVO_NO_FILLING or 0 .. 17
  int current_line_type = 0;            // 0 .. 3
  int current_font = 0;                 // 0 .. 11
  int entity_number = 1;                // running number of the next entity (@E)
  int point_number = 1;                 // running number of the next point (@P)
  int sketch_state_saved = 0;           // 1 when Push_Graphic_State saved the four below
  int saved_pen = 0;
  int saved_filling = 0;
  int saved_line_type = 0;
  int saved_font = 0;
};

// The drawing state of the run.
extern Drawing_State Current_Drawing_State;
