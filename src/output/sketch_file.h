// The sketch file of a position: the system sketch as a drawing for the
// environment's plan-editing tool (Skivo), "<component id><position number
// %04d>.SPF".  Text in code page 850; names and texts between the bytes 0xAE
// and 0xAF (« and »).
//
//     kavo-Skivo (1.0)A
//     <title>
//     <width> <height>                   drawing size at the sketch's scale
//     0
//                                        empty line
//     *TABLES
//     -colors 5 ...                      colours 1 to 5
//     -pens 42 ...                       pen 7 c + w: colour c, width index w
//     -linetypes 4 ...
//     -fonts 12 ...
//     -fillings 18 ...                   filling 3 c + k: hatch, cross hatch, solid
//     -coordinates 1 ...                 the scale 1:N and the origin
//     -layers 5 ...
//     *EOT
//                                        empty line
//     *ENTITIES
//     -setcoorsys 0
//     -setlayer 0
//     <entities>                         written by the drawing primitives
//     *EOI
//                                        empty line
//
// docs/list-format.md gives every table and entity.  While the file is open
// every primitive of graphic_blocks.h and dimensions.h writes its entity in
// drawing units, turned by minus the block's rotation and, when the block's
// y axis runs downward, mirrored as (y sum - y) (drawing_state.h).
//
// The drawing state owns the open file: Close_Skivo_Drawing writes the end
// and closes it, and nobody else closes it.
#pragma once

#include <cstdio>

#include "shell/environment_services.h"

// Longest title, in characters.
inline constexpr int MAX_SKIVO_TITLE_LENGTH = 255;

// Makes file the sketch file (none switches the sketch file off) and its
// scale the given one (cm per drawing unit, 100 / N for 1 : N).  With a
// file: writes the header for the window (x1, y1) - (x2, y2) in drawing
// units turned by minus rotation (rad), with the title formatted
// printf-style (at most 255 characters), then the start of the entities;
// the current pen, filling, line type and font become 0.  A sketch file
// still open is ended first (Close_Skivo_Drawing).
void Open_Skivo_Drawing(File_Handle file, double x1, double y1, double x2, double y2, double scale,
                        double rotation, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));

// The header and tables (up to "*EOT" and its empty line) with the origin
// (dx, dy) in drawing units and the size width x height; resets the entity
// and point numbers to 1.  Nothing without a file.
void Write_Skivo_Header(std::FILE* file, const char* title, double dx, double dy, double width,
                        double height);

// With an open sketch file: writes "*EOI" and an empty line, closes the file
// and switches the sketch file off.  Returns 0, or 1 when a write or the
// closing failed (the file is incomplete).  Without a sketch file: 0.
int Close_Skivo_Drawing();

// Current pen 0 .. 41 (clamped).
void Set_Skivo_Pen(int n);
// Current filling 0 .. 17; a negative n selects no filling (filled shapes
// then write no area entity), above 17 gives 17.
void Set_Skivo_Filling(int n);
// Current line type 0 .. 3 (clamped).
void Set_Skivo_Linetype(int n);
// Current font 0 .. 11 (clamped).
void Set_Skivo_Font(int n);
// Writes "-setlayer n" with n clamped to 0 .. 4 into an open sketch file.
void Set_Skivo_Layer(int n);

// ---------------------------------------------------------------------------
// Entities.  Each writes nothing without a sketch file.  Coordinates are in
// drawing units, already turned by minus the rotation; the writers mirror y
// themselves.

// A line with the current pen and line type.
void Write_Skivo_Line(double x1, double y1, double x2, double y2);
// A filled polygon of n points with the current filling; nothing without a
// filling.
void Write_Skivo_Area(int n, const double xs[], const double ys[]);
// A filled rectangle, corners (x1, y1), (x1, y2), (x2, y2), (x2, y1); nothing
// without a filling.
void Write_Skivo_Rectangle(double x1, double y1, double x2, double y2);
// A filled circle in a group; nothing without a filling.
void Write_Skivo_Disc(double cx, double cy, double radius);
// A filled ring (an area with one hole) in a group; nothing without a
// filling.
void Write_Skivo_Ring(double cx, double cy, double outer_radius, double inner_radius);
// A text in the current font with anchor 1 .. 9 (1 2 3 top left, centre,
// right; 4 5 6 middle; 7 8 9 bottom) and the angle in degrees; with
// fixed_angle set the angle is written as "0.".
void Write_Skivo_Text(double x, double y, int anchor, double angle_degrees, int fixed_angle,
                      const char* text);
// "-opengroup" / "-closegroup".
void Open_Skivo_Group();
void Close_Skivo_Group();
