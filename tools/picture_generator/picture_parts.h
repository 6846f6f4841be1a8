// Drawing parts shared by the program's pictures: the colours of the
// program's palette, button faces in their four states, and the elements of
// the girder schematics (sections, elevations, loads, dimensions).
#pragma once

#include <functional>
#include <string>

#include "picture_canvas.h"

namespace pictures {

// Colour keys that the drawing calls pass as transparent.
inline constexpr Colour WHITE = Rgb(255, 255, 255);
inline constexpr Colour SHEET = Rgb(212, 208, 200);        // the environment's sheet colour
inline constexpr Colour SKETCH = Rgb(255, 251, 240);       // the environment's sketch background
inline constexpr Colour SILVER = Rgb(192, 192, 192);       // key of the icon tiles
inline constexpr Colour HEADER_KEY = Rgb(219, 213, 203);   // key of the main sheet's header band
inline constexpr Colour YELLOW = Rgb(255, 255, 0);         // key of the sand-clock strip
inline constexpr Colour MAGENTA = Rgb(255, 0, 255);        // palette index 201, key of the profile wait
inline constexpr Colour RED_KEY = Rgb(255, 0, 0);          // key of the browse picture

// Drawing colours.
inline constexpr Colour BLACK = Rgb(0, 0, 0);
inline constexpr Colour PAPER = Rgb(250, 250, 246);        // white areas of white-keyed pictures
inline constexpr Colour SHADOW = Rgb(128, 128, 128);
inline constexpr Colour DARK = Rgb(64, 64, 64);
inline constexpr Colour LIGHT_GREY = Rgb(224, 224, 224);
inline constexpr Colour STEEL = Rgb(160, 170, 186);        // cut steel of sections
inline constexpr Colour WEB = Rgb(226, 230, 236);          // girder webs in elevation
inline constexpr Colour RAIL = Rgb(112, 116, 128);
inline constexpr Colour LOAD = Rgb(200, 0, 0);             // loads and forces
inline constexpr Colour DIMENSION = Rgb(4, 2, 252);        // the pages' blue of values
inline constexpr Colour TITLE = Rgb(10, 36, 106);          // the sheets' title blue
inline constexpr Colour NOTE = Rgb(128, 64, 0);            // the pages' brown of notes
inline constexpr Colour GREEN = Rgb(0, 128, 0);
inline constexpr Colour EU_BLUE = Rgb(0, 51, 153);
inline constexpr Colour EU_GOLD = Rgb(255, 204, 0);
inline constexpr Colour SAND = Rgb(222, 170, 64);
inline constexpr Colour WOOD = Rgb(140, 90, 40);

// The colour a third of the way towards white: faces under the mouse.
Colour Lighter(Colour c);

// The four looks of a button, in the order of the tiles of a bitmap
// button: read-only, normal, under the mouse, pressed.
enum class Look { read_only, normal, hover, pressed };

// Draws a pictogram into the cell (x, y)-(x + w - 1, y + h - 1).
using Pictogram = std::function<void(Canvas&, int x, int y, int w, int h)>;

// A button tile: a face with a bevel (raised, or sunken when pressed, a
// frame under the mouse) and the pictogram; a read-only tile shows the
// pictogram in light greys.  Corner pixels keep the background, which
// is the key colour of the picture.
void Button_Tile(Canvas& c, int x, int y, int w, int h, Look look, Colour face, const Pictogram& picture);
// The four tiles of a bitmap button side by side from (x, y).
void Button_Band(Canvas& c, int x, int y, int w, int h, Colour face, const Pictogram& picture);
// Turns every pixel of the rectangle that is not background into a light
// grey of its brightness: the look of a disabled icon.
void Grey_Out(Canvas& c, int x1, int y1, int x2, int y2, Colour background);

// A welded I-section cut: centre x, top y, height, flange width, flange and
// web thickness.
void I_Section(Canvas& c, int cx, int top, int height, int width, int flange, int web);
// A girder in elevation from x1 to x2: flanges of thickness t at the top y1
// and the bottom y2 (outer faces), the web between.
void Girder_Elevation(Canvas& c, int x1, int x2, int y1, int y2, int t);
// A transverse stiffener between the flanges of such a girder.
void Stiffener_Elevation(Canvas& c, int x, int y1, int y2, int t);
// A support under (x, y): a triangle with a hatched ground line.
void Support(Canvas& c, int x, int y);
// A spread load over s_s: a bar of arrows from x1 to x2 ending at y,
// coming from above (down = true) or from below.
void Patch_Load(Canvas& c, int x1, int x2, int y, int length, bool down);
// Dimension lines with end ticks and a label (symbol, index) in the pages'
// blue, above a horizontal line or right of a vertical one.
void Horizontal_Dimension(Canvas& c, int x1, int x2, int y, const std::string& symbol, const std::string& index);
void Vertical_Dimension(Canvas& c, int x, int y1, int y2, const std::string& symbol, const std::string& index);

}  // namespace pictures
