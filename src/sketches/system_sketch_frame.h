// The layout of one system sketch: the scale, the girder's reference point
// and extent, the column and row spacings of the dimension chains, the
// margins of the graphic block and the webs of the girder, computed once
// from the sketch record and shared by the parts of the drawing (the girder
// and its dimensions, the stiffening, the rail, the loads and the end
// plate).
//
// Model coordinates are millimetres of the section plane: x to the right, y
// downward on the page (the graphic block's window has its larger y at the
// lower edge).  k is the model length of one centimetre of paper; spacings
// and margins given in cm are multiplied by k.
#pragma once

#include "position/load_introduction_block.h"
#include "sketches/sketch_record.h"

// Palette slots of the system sketch (output/plot_colours.h).
inline constexpr int SKETCH_SLOT_RED = 4;         // (255, 50, 50): left-out parts, crane wheel loads
inline constexpr int SKETCH_SLOT_LIGHT_RED = 3;   // (255, 100, 100): the five bearing arrows of a load
inline constexpr int SKETCH_SLOT_LIGHT_BLUE = 5;  // (125, 125, 255): girder fill, bearing arrows of no load
inline constexpr int SKETCH_SLOT_BLUE = 6;        // (30, 30, 255): stiffeners, notch marks, no load
inline constexpr int SKETCH_SLOT_DARK_BLUE = 7;   // (30, 30, 150): stiffener strips of the buckling panel
inline constexpr int SKETCH_SLOT_GREEN = 10;      // (30, 150, 30): ribs, bolts, axes, panel numbers, scale
inline constexpr int SKETCH_SLOT_PALE_GREY = 15;  // (224, 224, 224): clamp and bearing plates
inline constexpr int SKETCH_SLOT_PLATE = 16;      // (72, 69, 126): end plate, rail, load plates

// Fill patterns of the system sketch.
inline constexpr int SKETCH_PATTERN_STRIP = 26;     // weld strips, flanges of a crossing girder, clamps
inline constexpr int SKETCH_PATTERN_DIAGRAM = 32;   // stress diagram
inline constexpr int SKETCH_PATTERN_PLATE = 43;     // ribs, plates, rail, stiffener strips
inline constexpr int SKETCH_PATTERN_LEFT_OUT = 64;  // left-out plate parts, notch marks, rail pad

// Size value of every dimension of the sketches (Draw_Dimension), cm.
inline constexpr double SKETCH_DIMENSION_SIZE = 0.1;

// Beyond these a length, a weld throat or a left-out width counts (mm).
inline constexpr double SKETCH_PART_MIN = 0.1;
// Beyond this a load, a stress or an offset counts (N, N/mm², mm).
inline constexpr double SKETCH_VALUE_MIN = 0.001;

struct System_Sketch_Frame {
  double k = 1.0;      // model mm per cm of paper
  double m1 = 0.8;     // column spacing of the chains, cm
  double m2 = 0.6;     // row spacing, cm
  double fl = 2.0;     // left margin factor (of m1)
  double fr = 2.0;     // right margin factor (of m1)
  double tm = 1.0;     // vertical margin, cm
  int rc = 1;          // rows of dimensions above the girder
  double ks = 0.0;     // stress-diagram allowance (3 with a diagram, else 0)
  double hr = 0.0;     // height of rail, crossing girder or load plate above the girder, mm
  double hb = 0.0;     // height of the crossing girder or load plate below a bending girder loaded on its
                       //   bottom flange, mm
  double W = 0.0;      // extent of the drawing, mm
  double H = 0.0;
  double x0 = 0.0;     // girder reference point: the middle of W, the girder's top edge
  double y0 = 0.0;
  bool load_on_top = true;   // the wheel or load acts on the top flange
  bool sketch_file = false;  // the sketch file is being written
  // The girder.
  int kind = 0;
  double h = 0.0, t_w = 0.0, b_fo = 0.0, t_fo = 0.0, b_fu = 0.0, t_fu = 0.0;
  // Its webs: for kinds 8 and 16 two, else one at x0.
  double phi = 0.0;     // inclination of the webs, rad (0 when vertical)
  double tan_phi = 0.0;
  double web_t = 0.0;   // horizontal web thickness t_w / cos phi
  double w = 0.0;       // half of it
  double x_wl = 0.0;    // centre lines at the top flange's inner face: left web
  double x_wr = 0.0;    //   and right web
  double x_L = 0.0;     // left column of the web chains (-0.4 k or 0)

  // Centre of the left or the right web at the depth y.
  double left_web(double y) const { return x_wl - (y - y0 - t_fo) * tan_phi; }
  double right_web(double y) const { return x_wr + (y - y0 - t_fo) * tan_phi; }
};

// Depths of the stiffeners of a web group, mm: y[i] = start + spacing 0 +
// ... + spacing i, for i below the group's count (Sketch_Stiffener_Count),
// which it returns.
int Sketch_Stiffener_Depths(const Stiffener_Group& group, double start, double y[STIFFENER_CAPACITY]);

// Whether the group's left-out parts (entries 0 .. count) hold one wider
// than the limit (mm).
bool Has_Left_Out_Part(const Stiffener_Group& group, const Plate_Holes& holes, double limit);

// Half the distance between the two web centre lines of the group's
// stiffener where it meets a plate of thickness t, 0 for a stiffener with
// one web (Get_Web_Spacing with the centre-line distance, whatever the
// program-wide width mode is).
double Stiffener_Half_Web_Spacing(const Stiffener_Group& group, double t);

// A colour-text pair: the palette slot as line colour and an anchored text
// (Draw_Anchored_Text) with a whole number.
void Draw_Sketch_Number(double x, double y, int vertical_kind, int horizontal_kind, int slot, int number);

// The opening records of a sketch's graphic block, " 8 6", " 7 9", " 4 1"
// and the solid dash record " 38 0   0", then the dimension style with dot
// marks and black as the line colour.
void Write_Sketch_Opening_Records();
