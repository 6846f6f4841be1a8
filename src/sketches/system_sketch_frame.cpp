/*
 * Helpers shared by the parts of the system sketch: stiffener depths, the test for left-out parts,
 * half the web spacing, coloured numbers and the records that open a graphic block.
 */
#include "sketches/system_sketch_frame.h"

#include "cross_sections/web_geometry.h"
#include "output/graphic_blocks.h"
#include "output/dimensions.h"
#include "output/drawing_state.h"
#include "output/list_text_writer.h"
#include "output/plot_colours.h"
#include "sketches/sketch_primitives.h"

int Sketch_Stiffener_Depths(const Stiffener_Group& group, double start, double y[STIFFENER_CAPACITY]) {
  const int n = Sketch_Stiffener_Count(group);
  double depth = start;
  for (int i = 0; i < n; ++i) {
    // The spacings add up: start 100 with spacings 200 and 300 gives the depths 300 and 600.
    depth += group.positions[i];
    y[i] = depth;
  }
  return n;
}

bool Has_Left_Out_Part(const Stiffener_Group& group, const Plate_Holes& holes, double limit) {
  const int n = Sketch_Stiffener_Count(group);
  // Runs to n inclusive, since n stiffeners divide the plate into n + 1 parts.
  for (int i = 0; i <= n; ++i)
    if (holes.width[i] > limit) return true;
  return false;
}

double Stiffener_Half_Web_Spacing(const Stiffener_Group& group, double t) {
  if (!Has_Two_Webs(group.stiffener)) return 0.0;
  // The width mode is program-wide, so it is kept, set to 0 for this one call and put back.
  const int mode = Get_Web_Width_Mode();
  Set_Web_Width_Mode(0);
  const double spacing = Get_Web_Spacing(&group.stiffener, t);
  Set_Web_Width_Mode(mode);
  return spacing / 2.0;
}

void Draw_Sketch_Number(double x, double y, int vertical_kind, int horizontal_kind, int slot, int number) {
  Set_Palette_Line_Colour(slot);
  Draw_Anchored_Text(x, y, vertical_kind, horizontal_kind, "%d", number);
}

void Write_Sketch_Opening_Records() {
  std::FILE* stream = Current_Drawing_State.graphic_stream;
  Print_If_File(stream, " 8 %d\n", 6);
  Print_If_File(stream, " 7 %d\n", 9);
  Print_If_File(stream, " 4 %d\n", 1);
  Print_If_File(stream, " 38 %d %s %d\n", 0, " ", 0);
  Set_Dimension_Style(DIMENSION_DOT_MARKS);
  Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
}
