/*
 * Draws the web panel of a plate-buckling position as one graphic block of the list. The scale is
 * settled first, because margins, title place and dimension distances are paper lengths that it
 * turns into drawing units. Title, panel and dimensions follow, and the stiffener strips come last
 * so that they lie on the panel's hatching. Depths count downwards from the top of the rail, or
 * from the girder's top face without one.
 */
#include "sketches/buckling_panel_sketch.h"

#include <algorithm>

#include "cross_sections/stiffened_section.h"
#include "output/dimensions.h"
#include "output/geometry_rounding.h"
#include "output/graphic_blocks.h"
#include "output/list_text_writer.h"
#include "output/plot_colours.h"
#include "sketches/sketch_primitives.h"
#include "sketches/system_sketch_frame.h"

namespace {

// The space a panel longer than the girder is high is fitted into, cm: the
// width of the list less its margins, and the height of the sketch.
constexpr double PANEL_SPACE_WIDTH = 16.0 - 1.4;
constexpr double PANEL_SPACE_HEIGHT = 6.6;
constexpr double PANEL_MARGIN = 0.4;      // left and above, cm
constexpr double DIMENSION_OFFSET = 0.6;  // the dimensions from the panel, cm

}  // namespace

void Draw_Buckling_Panel_Block(const Position_Record& p, std::FILE* list, double c) {
  const Cross_Section& g = p.girder;
  const double a = p.plate_buckling || p.transverse_stiffeners ? p.a : 0.0;
  // The comparison is negated so that a c that is no number also returns here and never becomes a
  // divisor below.
  if (!list || !(c >= SKETCH_VALUE_MIN)) return;
  const bool flat = g.kind == PROFILE_FLAT_BAR;
  if (!flat && !Is_I_Like(g.kind)) return;
  const double hr = p.crane_girder && p.load_flange == 0 ? p.crane_rail.h_r : 0.0;
  const double H = hr + g.h;
  double scale = 0.0, k = 0.0;
  if (g.h + SKETCH_VALUE_MIN > a) {
    // k is the drawing length of 1 cm of paper and scale its inverse: c = 10 gives k = 100 and
    // scale = 0.01.
    k = 10.0 * c;
    scale = 0.1 / c;
  } else {
    scale = Choose_Drawing_Scale(a, H, PANEL_SPACE_WIDTH, PANEL_SPACE_HEIGHT, 1);
    k = 1.0 / scale;
  }

  Close_Text_Block(list);
  Init_Screen_Colours();
  Begin_Graphic_Block(list, -PANEL_MARGIN * k, H + k, a + k, -PANEL_MARGIN * k, scale, scale, 0.0, nullptr);
  Set_Colour_Mode(1);
  Write_Sketch_Opening_Records();
  Draw_Anchored_Text(0.0, -PANEL_MARGIN * k, ANCHOR_TOP, ANCHOR_LEFT, "%s", flat ? "Beulfeld" : "Beulfeld (Steg)");
  const double top = hr + g.t_fo, bottom = hr + g.h - g.t_fu;
  Draw_Sketch_Rect(0.0, top, a, bottom, SKETCH_SLOT_LIGHT_BLUE, SKETCH_PATTERN_SECTION, 2, SKETCH_SLOT_BLACK);
  Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
  const double y_d = H + DIMENSION_OFFSET * k, x_d = a + DIMENSION_OFFSET * k;
  Draw_Dimension(a, y_d, 0.0, y_d, SKETCH_DIMENSION_SIZE, DIMENSION_TEXT_CENTRED);
  Draw_Dimension(x_d, top, x_d, bottom, SKETCH_DIMENSION_SIZE, DIMENSION_TEXT_CENTRED);

  const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  if (p.longitudinal_stiffeners && web.count >= 1) {
    const double t = web.section.t_w;
    // The first strip's axis lies d_st0 below the girder's top face, the next ones d_st apart: 300
    // and 250 give 300, 550 and 800.
    double y = hr + web.d_st0;
    const int n = std::min(web.count, STIFFENER_CAPACITY);
    for (int i = 0; i < n; ++i, y += web.d_st)
      Draw_Sketch_Rect(0.0, y - t / 2.0, a, y + t / 2.0, SKETCH_SLOT_DARK_BLUE, SKETCH_PATTERN_PLATE, 1,
                       SKETCH_SLOT_BLACK);
  }
  End_Graphic_Block(list);
}
