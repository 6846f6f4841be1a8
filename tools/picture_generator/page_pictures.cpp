// The pictures of the input pages, all keyed white: where the transverse
// load or wheel load acts and over which length (cross-sections and
// elevations of the girder), the crane rail forms, the buckling panel, and
// the headers of the load tables with the sign convention of the internal
// forces.  Each picture is as large as the rectangle its page draws it into.
#include <cmath>

#include "picture_catalogue.h"
#include "picture_parts.h"
#include "platform/cp850_text.h"

namespace pictures {

namespace {

// ---------------------------------------------------------------------------
// Loads on the crane-runway and the buckling pages, 91 x 91 unless noted.

// "querlast_o.bmp": a crane-runway girder loaded on its top flange, cross-
// section: the wheel on the rail, the wheel load F_z,Ed off the web's axis
// by e_y, the lateral load H at the rail head.
Canvas Wheel_On_Top_Flange() {
  Canvas c(91, 91, WHITE);
  I_Section(c, 45, 40, 48, 46, 5, 4);
  c.Fill_Rect(39, 30, 51, 39, RAIL);
  c.Frame(39, 30, 51, 39, BLACK);
  c.Fill_Rect(38, 14, 52, 29, Rgb(90, 94, 106));
  c.Fill_Rect(35, 24, 37, 33, Rgb(90, 94, 106));
  c.Fill_Rect(53, 24, 55, 33, Rgb(90, 94, 106));
  c.Frame(38, 14, 52, 29, BLACK);
  c.Dashed_Line(45, 4, 45, 13, 3, 2, DARK);
  c.Thick_Line(49, 0, 49, 10, 2, LOAD);
  c.Arrow(49, 4, 49, 14, 5, LOAD);
  c.Symbol(53, 9, "F", "z,Ed", LOAD);
  c.Arrow(74, 33, 56, 33, 5, LOAD);
  c.Symbol(70, 45, "H", "Ed", LOAD);
  c.Line(45, 12, 49, 12, DIMENSION);
  c.Symbol(24, 10, "e", "y", DIMENSION);
  return c;
}

// "querlast_2u.bmp": a trolley on the bottom flange, elevation: two wheels
// a_R apart, each carrying F.
Canvas Two_Wheels_On_Bottom_Flange() {
  Canvas c(91, 91, WHITE);
  Girder_Elevation(c, 2, 88, 22, 62, 5);
  for (const int x : {26, 64}) {
    c.Disc(x, 51, 6, Rgb(90, 94, 106));
    c.Circle(x, 51, 6, BLACK);
    c.Arrow(x, 64, x, 86, 5, LOAD);
  }
  c.Line(26, 57, 64, 57, DARK);
  c.Symbol(67, 84, "F", "", LOAD);
  Horizontal_Dimension(c, 26, 64, 14, "a", "R");
  return c;
}

// Girder elevation with the load F spread over s_s on the top flange
// (a centre x of every load), s_s measured under the first.
Canvas Top_Flange_Loads(std::initializer_list<int> centres, bool show_distance) {
  Canvas c(91, 91, WHITE);
  Girder_Elevation(c, 2, 88, 42, 84, 5);
  for (const int x : centres) {
    c.Fill_Rect(x - 8, 38, x + 8, 41, DARK);
    Patch_Load(c, x - 8, x + 8, 37, 16, true);
  }
  const int first = *centres.begin();
  Horizontal_Dimension(c, first - 8, first + 8, 62, "s", "s");
  if (show_distance) {
    Horizontal_Dimension(c, first, *(centres.end() - 1), 12, "a", "R");
  } else {
    c.Symbol(first + 12, 16, "F", "", LOAD);
  }
  return c;
}

// "querlast_ss_o.bmp": one load over s_s on the top flange.
Canvas Load_On_Top_Flange() { return Top_Flange_Loads({45}, false); }
// "querlast_ss_2o.bmp": two loads a_R apart on the top flange.
Canvas Two_Loads_On_Top_Flange() { return Top_Flange_Loads({24, 66}, true); }

// "querlast_ss_u.bmp": the load over s_s at the outer face of the bottom
// flange, pressing upwards into the web.
Canvas Load_On_Bottom_Flange() {
  Canvas c(91, 91, WHITE);
  Girder_Elevation(c, 2, 88, 6, 50, 5);
  c.Fill_Rect(37, 51, 53, 54, DARK);
  Patch_Load(c, 37, 53, 55, 18, false);
  Horizontal_Dimension(c, 37, 53, 34, "s", "s");
  c.Symbol(57, 84, "F", "", LOAD);
  return c;
}

// "querlast_ss_0f.bmp": a crossing girder standing on the top flange; s_s
// is its flange width.
Canvas Crossing_Girder() {
  Canvas c(91, 91, WHITE);
  Girder_Elevation(c, 2, 88, 52, 90, 5);
  I_Section(c, 45, 14, 38, 28, 4, 3);
  c.Arrow(45, 0, 45, 13, 5, LOAD);
  c.Symbol(50, 9, "F", "", LOAD);
  Horizontal_Dimension(c, 31, 58, 72, "s", "s");
  return c;
}

// "querlast_ss_1f.bmp": a plate t_p welded onto the top flange with fillet
// welds a_w; s_s runs over both weld toes.
Canvas Welded_Plate() {
  Canvas c(91, 91, WHITE);
  Girder_Elevation(c, 2, 88, 52, 90, 5);
  c.Fill_Rect(42, 12, 48, 51, STEEL);
  c.Frame(42, 12, 48, 51, BLACK);
  c.Fill_Polygon({{36.0, 52.0}, {42.0, 52.0}, {42.0, 46.0}}, DARK);
  c.Fill_Polygon({{49.0, 52.0}, {55.0, 52.0}, {49.0, 46.0}}, DARK);
  c.Arrow(45, 0, 45, 11, 5, LOAD);
  c.Symbol(50, 9, "F", "", LOAD);
  c.Symbol(52, 28, "t", "p", DIMENSION);
  c.Symbol(58, 48, "a", "w", DIMENSION);
  Horizontal_Dimension(c, 36, 55, 72, "s", "s");
  return c;
}

// "querlast_ss_2f.bmp": the girder on a support; the reaction acts over
// the effective bearing length b_eff.
Canvas Support_Bearing() {
  Canvas c(91, 91, WHITE);
  Girder_Elevation(c, 2, 88, 4, 46, 5);
  c.Fill_Rect(33, 47, 57, 51, DARK);
  c.Fill_Rect(29, 52, 61, 60, Rgb(200, 200, 200));
  c.Frame(29, 52, 61, 60, BLACK);
  for (int x = 31; x < 61; x += 5) c.Line(x, 59, x + 5, 53, SHADOW);
  c.Arrow(45, 88, 45, 62, 5, LOAD);
  c.Symbol(50, 84, "F", "", LOAD);
  Horizontal_Dimension(c, 33, 57, 30, "b", "eff");
  return c;
}

// The locations of the transverse-load check, 131 x 121: the girder in
// elevation with its transverse stiffeners and the load on the top flange
// or, with bottom = true, at the bottom flange, pressing upwards.
//   location 0 in the span between two stiffeners,
//   location 1 over an intermediate support,
//   location 2 at the girder end, c from the end.
Canvas Load_Location(int location, bool bottom) {
  Canvas c(131, 121, WHITE);
  const int top = 34, foot = 92, t = 5;
  const int left = location == 2 ? 22 : 2;
  Girder_Elevation(c, left, 128, top, foot, t);
  const char* titles[3] = {"im Trägerfeld"_cp, "am Zwischenauflager", "am Trägerende"_cp};
  c.Text(2, 10, titles[location], FONT_NORMAL, NOTE);
  int load = 65;
  if (location == 0) {
    Stiffener_Elevation(c, 12, top, foot, t);
    Stiffener_Elevation(c, 116, top, foot, t);
    Horizontal_Dimension(c, 13, 117, 112, "a", "");
  } else if (location == 1) {
    Stiffener_Elevation(c, 64, top, foot, t);
    if (!bottom) Support(c, 65, foot + 1);
  } else {
    Support(c, 30, foot + 1);
    load = 60;
    Horizontal_Dimension(c, left, load, 117, "c", "");
    c.Dashed_Line(left, foot + 2, left, 119, 3, 2, DIMENSION);
    c.Dashed_Line(load, bottom ? 108 : foot + 2, load, 119, 3, 2, DIMENSION);
  }
  if (bottom) Patch_Load(c, load - 8, load + 8, foot + 1, 14, false);
  else Patch_Load(c, load - 8, load + 8, top - 1, 16, true);
  c.Symbol(load + 11, bottom ? foot + 14 : top - 6, "F", "", LOAD);
  return c;
}

// "querlast_c.bmp", 91 x 101: the free girder end of the buckling page, the
// load c from the end.
Canvas Load_Near_Free_End() {
  Canvas c(91, 101, WHITE);
  Girder_Elevation(c, 8, 90, 34, 84, 5);
  Support(c, 16, 85);
  Patch_Load(c, 34, 48, 33, 16, true);
  c.Symbol(51, 24, "F", "", LOAD);
  Horizontal_Dimension(c, 8, 41, 8, "c", "");
  c.Dashed_Line(8, 10, 8, 32, 3, 2, DIMENSION);
  c.Dashed_Line(41, 10, 41, 16, 3, 2, DIMENSION);
  return c;
}

// ---------------------------------------------------------------------------
// Crane rails, 121 x 91: the rail on the girder's top flange, cross-section,
// with the dimensions the page asks for.

// The top flange under the rail and the start of the web, broken off.
void Flange_Below_Rail(Canvas& c, int top) {
  c.Fill_Rect(14, top, 106, top + 7, STEEL);
  c.Frame(14, top, 106, top + 7, BLACK);
  c.Fill_Rect(57, top + 8, 63, top + 14, STEEL);
  c.Line(57, top + 8, 57, top + 14, BLACK);
  c.Line(63, top + 8, 63, top + 14, BLACK);
  c.Line(55, top + 16, 65, top + 12, BLACK);
}

// "schiene_flach.bmp": a flat bar, width b and height h.
Canvas Flat_Bar_Rail() {
  Canvas c(121, 91, WHITE);
  Flange_Below_Rail(c, 58);
  c.Fill_Rect(44, 24, 76, 57, RAIL);
  c.Frame(44, 24, 76, 57, BLACK);
  Horizontal_Dimension(c, 44, 76, 16, "b", "");
  Vertical_Dimension(c, 86, 24, 57, "h", "");
  return c;
}

// A rail of head, web and foot (symmetric about column 60): half widths of
// the head, web and foot, rows of the head's top, head's bottom, foot's top
// and foot's bottom, and the slope of the foot's upper faces in rows.
std::vector<Point> Rail_Outline(double head, double web, double foot, int y_head, int y_neck, int y_foot,
                                int y_bottom, int slope) {
  const double cx = 60.5;
  return {{cx - head + 2, y_head + 0.0}, {cx + head - 2, y_head + 0.0}, {cx + head, y_head + 2.0},
          {cx + head, y_neck + 0.0},     {cx + web, y_neck + 3.0},      {cx + web, y_foot - slope + 0.0},
          {cx + foot, y_foot + 0.0},     {cx + foot, y_bottom + 1.0},   {cx - foot, y_bottom + 1.0},
          {cx - foot, y_foot + 0.0},     {cx - web, y_foot - slope + 0.0}, {cx - web, y_neck + 3.0},
          {cx - head, y_neck + 0.0},     {cx - head, y_head + 2.0}};
}

Canvas Profiled_Rail(double head, double web, double foot, int y_head, int y_neck, int y_foot, int slope) {
  Canvas c(121, 91, WHITE);
  Flange_Below_Rail(c, 51);
  const std::vector<Point> outline = Rail_Outline(head, web, foot, y_head, y_neck, y_foot, 50, slope);
  c.Fill_Polygon(outline, RAIL);
  c.Polygon_Outline(outline, BLACK);
  Horizontal_Dimension(c, static_cast<int>(60.5 - head), static_cast<int>(60.5 + head) - 1, y_head - 5, "b", "k");
  Horizontal_Dimension(c, static_cast<int>(60.5 - foot), static_cast<int>(60.5 + foot) - 1, 86, "b", "f");
  c.Dashed_Line(static_cast<int>(60.5 - foot), 51, static_cast<int>(60.5 - foot), 86, 2, 2, DIMENSION);
  c.Dashed_Line(static_cast<int>(60.5 + foot) - 1, 51, static_cast<int>(60.5 + foot) - 1, 86, 2, 2, DIMENSION);
  Vertical_Dimension(c, 100, y_head, 50, "h", "");
  return c;
}

// "schiene_typ_a.bmp": a crane rail of form A, narrow head, sloped foot.
Canvas Rail_Form_A() { return Profiled_Rail(11.0, 5.0, 27.0, 16, 29, 44, 5); }
// "schiene_typ_f.bmp": a crane rail of form F, broad flat head, short web,
// broad flat foot.
Canvas Rail_Form_F() { return Profiled_Rail(20.0, 8.0, 32.0, 24, 33, 43, 2); }

// ---------------------------------------------------------------------------
// "beulen.bmp": the buckling panel beside the buckling page's fields, drawn
// for the 1280 x 1024 screen, where the page gives it (659, y0)-(1239,
// y0 + 320), 581 x 321 (other screens scale it).

Canvas Buckling_Panel() {
  Canvas c(581, 321, WHITE);
  const int x1 = 110, x2 = 470, top = 64, foot = 252, t = 8;
  c.Text(8, 16, "Beulfeld eines geschweißten Trägers"_cp, FONT_BOLD, TITLE);
  Girder_Elevation(c, x1 - 40, x2 + 40, top, foot, t);
  c.Fill_Rect(x1 - 40, top - 1, x1 - 40, foot + 1, WHITE);
  c.Fill_Rect(x2 + 40, top - 1, x2 + 40, foot + 1, WHITE);
  c.Dashed_Line(x1 - 40, top, x1 - 40, foot, 4, 3, BLACK);
  c.Dashed_Line(x2 + 40, top, x2 + 40, foot, 4, 3, BLACK);
  for (const int x : {x1 - 3, x2}) {
    c.Fill_Rect(x, top + t, x + 3, foot - t, STEEL);
    c.Frame(x, top + t, x + 3, foot - t, BLACK);
  }
  // A longitudinal stiffener at a fifth of the web's depth.
  const int rib = top + t + (foot - top - 2 * t) / 5;
  c.Fill_Rect(x1 + 1, rib - 1, x2 - 1, rib + 1, STEEL);
  c.Line(x1 + 1, rib - 2, x2 - 1, rib - 2, BLACK);
  c.Line(x1 + 1, rib + 2, x2 - 1, rib + 2, BLACK);
  c.Text(x1 + 130, rib - 5, "Längssteife"_cp, FONT_SMALL, NOTE);
  c.Text(x2 - 116, foot + 22, "Quersteife (starr)"_cp, FONT_SMALL, NOTE);
  c.Line(x2 - 36, foot + 14, x2 + 1, foot - t - 4, NOTE);
  // Longitudinal stresses over the panel's ends: compression on top,
  // tension below, the same at both ends.
  const int web_top = top + t, web_foot = foot - t, zero = web_top + 2 * (web_foot - web_top) / 3;
  for (const int side : {-1, 1}) {
    const int edge = side < 0 ? x1 - 50 : x2 + 50;
    for (int y = web_top + 4; y <= web_foot - 4; y += 12) {
      const int length = 44 * (zero - y) / (zero - web_top);
      if (length > 2) c.Arrow(edge + side * length, y, edge, y, 4, LOAD);
      if (length < -2) c.Arrow(edge, y, edge - side * length, y, 4, LOAD);
    }
    const int far_top = edge + side * 44, far_foot = edge - side * 44 * (web_foot - zero) / (zero - web_top);
    c.Line(far_top, web_top + 4, far_foot, web_foot - 4, LOAD);
    c.Line(edge, web_top, edge, web_foot, LOAD);
  }
  c.Symbol(8, web_top - 12, "σ"_cp, "x,Ed", LOAD);
  // Shear along the panel's edges.
  for (int x = x1 + 30; x < x2 - 20; x += 60) {
    c.Arrow(x, web_top + 5, x + 22, web_top + 5, 4, Rgb(0, 120, 0));
    c.Arrow(x + 22, web_foot - 5, x, web_foot - 5, 4, Rgb(0, 120, 0));
  }
  for (int y = rib + 20; y < web_foot - 20; y += 44) {
    c.Arrow(x1 + 10, y + 22, x1 + 10, y, 4, Rgb(0, 120, 0));
    c.Arrow(x2 - 10, y, x2 - 10, y + 22, 4, Rgb(0, 120, 0));
  }
  c.Symbol(x1 + 36, web_top + 20, "τ"_cp, "Ed", Rgb(0, 120, 0));
  // The transverse load over s_s.
  const int load = (x1 + x2) / 2 + 40;
  c.Fill_Rect(load - 14, top - 5, load + 14, top - 1, DARK);
  Patch_Load(c, load - 14, load + 14, top - 6, 30, true);
  c.Symbol(load + 20, top - 20, "F", "z,Ed", LOAD);
  Horizontal_Dimension(c, load - 14, load + 14, top + 26, "s", "s");
  // The panel's dimensions.
  Horizontal_Dimension(c, x1 + 1, x2 + 1, foot + 40, "a", "");
  Vertical_Dimension(c, x2 - 70, web_top, web_foot, "h", "w");
  return c;
}

// ---------------------------------------------------------------------------
// The load tables: header pictures over the table and the sign convention
// beside it.  A table placed at x has its rows from x + 5; a row puts its
// number fields at 47, 129, 211 (and 293, 375, 457 with six values) and the
// designation at 539 (at 293 with three), so the picture's columns are 5
// further right.

struct Column_Head {
  const char* symbol;
  const char* index;
  const char* unit;
};

Canvas Load_Table_Header(int width, const std::string& title, bool six_values) {
  Canvas c(width, 66, WHITE);
  c.Text(8, 16, title, FONT_BOLD, TITLE);
  c.Text(8, 30, "Schnittgrößen in der Schwerachse, Vorzeichen s. Bild"_cp, FONT_SMALL, NOTE);
  const Column_Head heads[6] = {{"N", "", "[kN]"}, {"M", "y", "[kNm]"}, {"V", "z", "[kN]"},
                                {"M", "z", "[kNm]"}, {"V", "y", "[kN]"}, {"M", "x", "[kNm]"}};
  const int count = six_values ? 6 : 3;
  for (int i = 0; i < count; ++i) {
    const int centre = 5 + 47 + 82 * i + 30;
    const int index = *heads[i].index ? 1 + Text_Width(heads[i].index, FONT_SMALL) : 0;
    const int w = Text_Width(heads[i].symbol, FONT_BOLD) + index;
    c.Symbol(centre - w / 2, 48, heads[i].symbol, heads[i].index, BLACK, FONT_BOLD);
    c.Centred_Text(centre, 60, heads[i].unit, FONT_SMALL, SHADOW);
  }
  const int designation = 5 + (six_values ? 539 : 293);
  c.Text(designation, 48, "Bezeichnung", FONT_BOLD, BLACK);
  c.Line(5, 63, width - 6, 63, SHADOW);
  return c;
}

// The positive internal forces at the positive cut face of the girder: x
// along the girder, z downwards, y towards the viewer (drawn obliquely).
// Forces as single arrows, moments as double arrows along their axes.
Canvas Sign_Convention(int width, int height, const std::string& caption) {
  Canvas c(width, height, WHITE);
  const int scale = width / 8;
  const int fx = width / 2 + scale / 2, fy = height / 2 - scale;  // centre of the cut face
  // The girder left of the cut: its elevation and the cut face.
  const int half = scale;
  const int ox = -scale / 2, oy = scale / 2;  // y drawn down-left
  Girder_Elevation(c, fx - 3 * scale, fx, fy - half, fy + half, 5);
  const std::vector<Point> face = {{fx + 0.0, fy - half + 0.0},
                                   {fx + ox + 0.0, fy - half + oy + 0.0},
                                   {fx + ox + 0.0, fy + half + oy + 0.0},
                                   {fx + 0.0, fy + half + 0.0}};
  c.Fill_Polygon(face, STEEL);
  c.Polygon_Outline(face, BLACK);
  // Axes from the face's centre.
  const int ax = fx + ox / 2, ay = fy + oy / 2;
  c.Dashed_Line(fx - 3 * scale, ay, ax, ay, 6, 3, DARK);
  c.Arrow(ax, ay, ax + 3 * scale, ay, 6, BLACK);
  c.Text(ax + 3 * scale - 6, ay - 6, "x", FONT_BOLD, BLACK);
  c.Arrow(ax, ay, ax, ay + half + scale + scale / 2, 6, BLACK);
  c.Text(ax + 6, ay + half + scale + scale / 2, "z", FONT_BOLD, BLACK);
  c.Arrow(ax, ay, ax - scale * 3 / 2, ay + scale * 3 / 2, 6, BLACK);
  c.Text(ax - scale * 3 / 2 - 10, ay + scale * 3 / 2 + 4, "y", FONT_BOLD, BLACK);
  // Forces.
  c.Thick_Line(ax + scale / 3, ay - scale / 4, ax + 2 * scale, ay - scale / 4, 2, LOAD);
  c.Arrow(ax + 2 * scale - 10, ay - scale / 4, ax + 2 * scale + 2, ay - scale / 4, 7, LOAD);
  c.Symbol(ax + 2 * scale - 8, ay - scale / 4 - 6, "N", "", LOAD, FONT_BOLD);
  c.Thick_Line(ax + scale / 4, ay + scale / 3, ax + scale / 4, ay + scale + scale / 4, 2, LOAD);
  c.Arrow(ax + scale / 4, ay + scale, ax + scale / 4, ay + scale + scale / 3, 7, LOAD);
  c.Symbol(ax + scale / 4 + 6, ay + scale + scale / 4, "V", "z", LOAD, FONT_BOLD);
  c.Thick_Line(ax - scale / 3, ay + scale / 2, ax - scale, ay + scale + scale / 6, 2, LOAD);
  c.Arrow(ax - scale + 8, ay + scale - 2 + scale / 6, ax - scale - 2, ay + scale + 8 + scale / 6, 7, LOAD);
  c.Symbol(ax - scale + 6, ay + scale + scale / 6 + 14, "V", "y", LOAD, FONT_BOLD);
  // Moments: double arrows, right-handed about their axes.
  const Colour moment = Rgb(0, 90, 170);
  const auto double_arrow = [&](int x1, int y1, int x2, int y2, int dx, int dy) {
    c.Thick_Line(x1, y1, x2, y2, 2, moment);
    c.Arrow(x2 - dx, y2 - dy, x2, y2, 7, moment);
    c.Arrow(x2 - 2 * dx, y2 - 2 * dy, x2 - dx, y2 - dy, 7, moment);
  };
  double_arrow(ax + scale / 3, ay + scale / 5, ax + 2 * scale + scale / 2, ay + scale / 5, 7, 0);
  c.Symbol(ax + 2 * scale + scale / 2 + 4, ay + scale / 5 + 10, "M", "x", moment, FONT_BOLD);
  double_arrow(ax + scale / 2 + scale / 4, ay + scale / 2, ax + scale / 2 + scale / 4, ay + 2 * scale, 0, 7);
  c.Symbol(ax + scale / 2 + scale / 4 + 6, ay + 2 * scale, "M", "z", moment, FONT_BOLD);
  double_arrow(ax - scale / 2 - 6, ay + scale / 5 - 6, ax - scale * 2, ay + scale + scale / 5 - 12, -5, 5);
  c.Symbol(ax - scale * 2 - 26, ay + scale + scale / 5 - 14, "M", "y", moment, FONT_BOLD);
  c.Text(6, height - 20, caption, FONT_SMALL, NOTE);
  c.Text(6, height - 8, "positive Schnittgrößen am positiven Schnittufer"_cp, FONT_SMALL, NOTE);
  return c;
}

// The same in the plane of the girder (x, z) for the three values N, V_z
// and M_y: "EC3_detailslasten_pic.bmp", 241 x 211.
Canvas Plane_Sign_Convention() {
  Canvas c(241, 211, WHITE);
  const int fx = 120, fy = 84, half = 34;
  Girder_Elevation(c, 14, fx, fy - half, fy + half, 5);
  c.Dashed_Line(14, fy, fx + 80, fy, 6, 3, DARK);
  c.Arrow(fx, fy, fx + 100, fy, 6, BLACK);
  c.Text(fx + 96, fy - 6, "x", FONT_BOLD, BLACK);
  c.Arrow(30, fy, 30, fy + half + 36, 6, BLACK);
  c.Text(36, fy + half + 34, "z", FONT_BOLD, BLACK);
  c.Thick_Line(fx + 4, fy - 14, fx + 58, fy - 14, 2, LOAD);
  c.Arrow(fx + 50, fy - 14, fx + 62, fy - 14, 7, LOAD);
  c.Text(fx + 58, fy - 20, "N", FONT_BOLD, LOAD);
  c.Thick_Line(fx + 8, fy + 8, fx + 8, fy + half + 28, 2, LOAD);
  c.Arrow(fx + 8, fy + half + 20, fx + 8, fy + half + 32, 7, LOAD);
  c.Symbol(fx + 14, fy + half + 30, "V", "z", LOAD, FONT_BOLD);
  // M_y: y points towards the viewer, so the positive moment turns anti-
  // clockwise on the screen: pushing the top fibre back, pulling the bottom.
  const Colour moment = Rgb(0, 90, 170);
  const int radius = 26;
  int last_x = fx, last_y = fy + radius;
  for (int dy = radius; dy >= -radius; --dy) {
    const int dx = static_cast<int>(std::lround(std::sqrt(static_cast<double>(radius * radius - dy * dy))));
    c.Line(last_x, last_y, fx + dx, fy + dy, moment);
    last_x = fx + dx, last_y = fy + dy;
  }
  c.Arrow(fx + 8, fy - radius, fx - 2, fy - radius - 1, 7, moment);
  c.Symbol(fx + radius + 4, fy - radius + 4, "M", "y", moment, FONT_BOLD);
  c.Text(6, 182, "Zug am Untergurt für M  > 0"_cp, FONT_SMALL, NOTE);
  c.Text(6 + Text_Width("Zug am Untergurt für M"_cp, FONT_SMALL) + 1, 184, "y", FONT_SMALL, NOTE);
  c.Text(6, 194, "N > 0: Zug", FONT_SMALL, NOTE);
  c.Text(6, 206, "positive Schnittgrößen am positiven Schnittufer"_cp, FONT_SMALL, NOTE);
  return c;
}

Canvas Buckling_Header() {
  return Load_Table_Header(891, "Bemessungsschnittgrößen für den Beulnachweis (GZT)"_cp, true);
}
Canvas Plane_Buckling_Header() {
  return Load_Table_Header(716, "Bemessungsschnittgrößen für den Beulnachweis (GZT)"_cp, false);
}
Canvas Fatigue_Header() { return Load_Table_Header(891, "Schnittgrößen für den Ermüdungsnachweis"_cp, true); }
Canvas Load_Introduction_Header() {
  return Load_Table_Header(891, "Schnittgrößen für den Nachweis der Lasteinleitung"_cp, true);
}

Canvas Buckling_Signs() { return Sign_Convention(371, 371, "Schnittgrößen des Beulnachweises"_cp); }
Canvas Fatigue_Signs() { return Sign_Convention(371, 371, "Schnittgrößen aus der Ermüdungsbelastung"_cp); }
Canvas Load_Introduction_Signs() {
  return Sign_Convention(371, 371, "Schnittgrößen im Bereich der Lasteinleitung"_cp);
}

}  // namespace

std::vector<Picture_File> Page_Pictures() {
  return {
      {"EXEC/querlast_o.bmp", Wheel_On_Top_Flange, WHITE, -1},
      {"EXEC/querlast_2u.bmp", Two_Wheels_On_Bottom_Flange, WHITE, -1},
      {"EXEC/querlast_ss_o.bmp", Load_On_Top_Flange, WHITE, -1},
      {"EXEC/querlast_ss_2o.bmp", Two_Loads_On_Top_Flange, WHITE, -1},
      {"EXEC/querlast_ss_u.bmp", Load_On_Bottom_Flange, WHITE, -1},
      {"EXEC/querlast_ss_0f.bmp", Crossing_Girder, WHITE, -1},
      {"EXEC/querlast_ss_1f.bmp", Welded_Plate, WHITE, -1},
      {"EXEC/querlast_ss_2f.bmp", Support_Bearing, WHITE, -1},
      {"EXEC/querlast_af.bmp", [] { return Load_Location(0, false); }, WHITE, -1},
      {"EXEC/querlast_bf.bmp", [] { return Load_Location(1, false); }, WHITE, -1},
      {"EXEC/querlast_cf.bmp", [] { return Load_Location(2, false); }, WHITE, -1},
      {"EXEC/querlast_af1.bmp", [] { return Load_Location(0, true); }, WHITE, -1},
      {"EXEC/querlast_bf1.bmp", [] { return Load_Location(1, true); }, WHITE, -1},
      {"EXEC/querlast_cf1.bmp", [] { return Load_Location(2, true); }, WHITE, -1},
      {"EXEC/querlast_c.bmp", Load_Near_Free_End, WHITE, -1},
      {"EXEC/schiene_flach.bmp", Flat_Bar_Rail, WHITE, -1},
      {"EXEC/schiene_typ_a.bmp", Rail_Form_A, WHITE, -1},
      {"EXEC/schiene_typ_f.bmp", Rail_Form_F, WHITE, -1},
      {"EXEC/beulen.bmp", Buckling_Panel, WHITE, -1},
      {"EXEC/EC3_beullasten2.bmp", Buckling_Header, WHITE, -1},
      {"EXEC/EC3_beullasten2_pic.bmp", Buckling_Signs, WHITE, -1},
      {"EXEC/EC3_detailslasten.bmp", Plane_Buckling_Header, WHITE, -1},
      {"EXEC/EC3_detailslasten_pic.bmp", Plane_Sign_Convention, WHITE, -1},
      {"EXEC/EC3_ermuedlasten.bmp", Fatigue_Header, WHITE, -1},
      {"EXEC/EC3_ermuedlasten_pic.bmp", Fatigue_Signs, WHITE, -1},
      {"EXEC/EC3_lasteinlasten.bmp", Load_Introduction_Header, WHITE, -1},
      {"EXEC/EC3_lasteinlasten_pic.bmp", Load_Introduction_Signs, WHITE, -1},
  };
}

}  // namespace pictures
