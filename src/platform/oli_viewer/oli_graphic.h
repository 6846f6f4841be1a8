// Graphic blocks of an output list as inline SVG.
//
// The block's window "x1 x2 y1 y2" (list cm) becomes the picture: (x1, y1)
// its lower left corner and (x2, y2) its upper right corner, so a window
// with x2 < x1 runs leftward and one with y1 > y2 downward.  One SVG user
// unit is one cm; a list point (x, y) stands at
//     svg x = (x - x1) sx,  svg y = (y2 - y) sy
// with sx = 1 when x2 >= x1, else -1, and sy = 1 when y2 > y1, else -1.
//
// Records shown: 1 lines, 18 filled polygons (even-odd, so that the inner
// circle of a ring is a hole), 24 filled rectangles, 3 / 9 / 10 texts, 27
// pictures, and the state records 4 (line width class w: w x 0.01 cm, at
// least 0.005), 13 (text height), 14 (text angle), 20 (fill number: every
// fill is solid in the current colour), 38 (dash lengths in cm), 50
// (colour), 30 / 31 (save and restore the state) and 52 / 53 (save and
// restore the colour).  Texts keep their anchor (text-anchor and
// dominant-baseline); rotated texts are turned by their angle as the window
// maps it, and by a further 180 degrees when they would otherwise read from
// right to left.  Other records are passed over.
//
// A picture record "27 0 <height> %FONT%\<name>.ocm" draws the picture file
// <name>.ocm of the environment's font directory (the placeholder %FONT%),
// an SVG <svg class="oli-picture"> inside the block: the picture's window
// scaled alike both ways to fill the block's width and the record's height,
// at the block's foot.  A picture file is code page 850 text in the list's
// graphic-record form: its first line the picture's window "x1 x2 y1 y2" in
// cm, as a graphic block's window line, then the drawing records of the
// table above, one per line, up to an optional line "-1"; a record 27 in it
// is passed over.  Only a plain file name (letters, digits, "_", "-", "."; not
// beginning with ".") of at most 256 KiB in the directory itself is read:
// a list never makes the viewer read any other file.  A picture that cannot
// be read shows as a dashed frame labelled with the record's file name.
#pragma once

#include <string>
#include <vector>

namespace oli_viewer {

// Whether a text whose reading direction on the page has the horizontal
// part cos_on_page (of a unit vector; the page's x to the right) would read
// from right to left: the page then shows it turned by a further 180
// degrees.  A vertical text reads as it is drawn.  Whatever stands after a
// text in its reading direction (the raised tenths of a dimension) is
// placed by the same rule.
inline bool Reads_Right_To_Left(double cos_on_page) { return cos_on_page < -1e-9; }

// The lines of one graphic block after "#SHOWGRAFIC": the two caption
// lines, "-1", the window and the records, without the final "-1".
// picture_directory is the font directory of the pictures (empty: none).
// Returns the HTML of the block's content: its captions and an <svg>.
std::string Render_Graphic_Block(const std::vector<std::string>& lines, const std::string& picture_directory);

}  // namespace oli_viewer
