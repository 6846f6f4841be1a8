// Dimensions, axis crosses and arrowheads of the sketches, built from the
// primitives of graphic_blocks.h, so that they appear in the list's graphic
// block and, while one is open, in the sketch file.  Each writer saves the
// graphic state at its start and restores it at its end (" 30" ... " 31",
// in colour mode also " 52" ... " 53"), the text angle and the rotation
// included.
#pragma once

// Dimension style: DIMENSION_* bits of drawing_state.h.
void Set_Dimension_Style(int flags);

// Placements of a dimension text that does not fit between its end points.
inline constexpr int DIMENSION_TEXT_BEYOND_FIRST = -2;   // beside the first point when it does not fit
inline constexpr int DIMENSION_TEXT_BEYOND_SECOND = 2;   // beside the second point when it does not fit
inline constexpr int DIMENSION_TEXT_AT_FIRST = -1;       // always beside the first point
inline constexpr int DIMENSION_TEXT_AT_SECOND = 1;       // always beside the second point
inline constexpr int DIMENSION_TEXT_CENTRED = 0;         // at the middle

// Values Draw_Dimension_Body returns when a text that does not fit was
// moved away from its line (alternately, so that neighbouring texts do not
// overlap).
inline constexpr double DIMENSION_TEXT_MOVED_NEAR = 2.0;
inline constexpr double DIMENSION_TEXT_MOVED_FAR = 3.2;

// A dimension between two points (drawing units) labelled with their
// distance rounded to 0.1: the whole number along the line and the tenths
// raised after it ("1234" and "6" for 1234.56; a blank for no tenths).  h is
// the text height in cm; side one of DIMENSION_TEXT_*.  Returns what
// Draw_Dimension_Body returns.
double Draw_Dimension(double x1, double y1, double x2, double y2, double h, int side);

// The dimension with the texts given: line extended by h beyond both points,
// ticks and end marks by the dimension style, the whole text centred on the
// line or beside an end point, the tenths text raised after it.
// text_width is the width of the whole text in drawing units.  Returns 0,
// or 2.0 / 3.2 when a text that does not fit was moved away from the line;
// two points closer than 0.01 write nothing and return 0.
double Draw_Dimension_Body(double x1, double y1, double x2, double y2, double h, const char* whole_text,
                           const char* tenths_text, double text_width, int side);

// Two labelled axes through (x0, y0), the first along the angle (radians),
// the second a right angle further, each length cm long in the list with a
// filled arrowhead.
void Draw_Axis_Cross(double x0, double y0, const char* first_label, const char* second_label, double length_cm,
                     double angle);

// Arrowhead types.
inline constexpr int ARROW_OPEN = 0;
inline constexpr int ARROW_OUTLINED = 1;
inline constexpr int ARROW_FILLED = 2;

// An arrow with its tip at (x, y) pointing along the angle (radians), with a
// shaft of the given length and a head of the given length and width (all
// in drawing units).  Other types draw nothing.
void Draw_Arrowhead(double x, double y, double angle, double shaft_length, double head_length,
                    double head_width, int type);
