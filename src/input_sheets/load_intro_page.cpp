/*
 * Lays out an input page in two columns and supplies its preview drawing. Build_Load_Intro_Page
 * goes down the left column with yl, from the girder type to the checks, and down the right one
 * with yr, from the preview to the utilisation. The helpers advance the running height they are
 * given, so the order of calls is the order on screen. Items get the addresses of the position's
 * own fields, and the branches read those fields during the build, so another choice changes the
 * layout at the next build.
 */
#include "input_sheets/load_intro_page.h"

#include <algorithm>
#include <string>

#include "calculation/input_check.h"
#include "input_sheets/crane_runway_block.h"
#include "input_sheets/detail_page_items.h"
#include "input_sheets/page_state.h"
#include "output/shared_dialogs.h"
#include "output/utilisation.h"
#include "platform/cp850_text.h"
#include "position/load_introduction_block.h"
#include "sketches/sketch_preview.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

constexpr int NOTE_LINE = 12;
constexpr int SMALL_LINE = 14;
// Transverse stiffeners count as present from this spacing on, cm.
constexpr double SPACING_PRESENT = 0.01;

// The rib inputs hold their defaults for one drawing and are put back on
// every path.
class Rib_Defaults_For_Drawing {
 public:
  // The defaults go into the position itself, so the guard has to outlive whatever reads them.
  explicit Rib_Defaults_For_Drawing(Position_Record* position) : position_(position) {
    Apply_Load_Intro_Defaults(position_);
  }
  ~Rib_Defaults_For_Drawing() { Restore_Load_Intro_Inputs(position_); }
  // A copy would run the restore a second time from its own destructor.
  Rib_Defaults_For_Drawing(const Rib_Defaults_For_Drawing&) = delete;
  Rib_Defaults_For_Drawing& operator=(const Rib_Defaults_For_Drawing&) = delete;

 private:
  Position_Record* position_;
};

// The patch loading of the web with its location, below the wheel checks.
void Add_Transverse_Load_Check(Position_Record& p, const Detail_Rows& r, int h, int line, int field, int& y) {
  const Screen_Colour_Set& c = Screen_Colours;
  Load_Introduction_Block& b = p.load_intro;
  // Black labels stand for the normal state: notes then get their red or brown and the picture is
  // added. With another label colour the notes take that colour and the picture is left out.
  const bool black = r.colour == c.black;
  r.Check(20, y, "Nachweis der Querbelastung (GZT)", &b.transverse_load);
  if (!b.transverse_load) {
    y += line;
    return;
  }
  const bool at_end = b.location == LOAD_AT_GIRDER_END;
  // The switch alone is not enough: a spacing of 0 cm with the switch on still brings the warning,
  // unless the load is at the girder end.
  const bool stiffened = p.transverse_stiffeners && p.a >= SPACING_PRESENT;
  if (!stiffened && !at_end) r.Small(300, y, "Quersteifen erforderlich !", black ? c.red : r.colour);
  y += SMALL_LINE;
  r.Small(20, y, "rippenlose Lasteinleitung", black ? c.brown : r.colour);
  if (!at_end) {
    y += NOTE_LINE;
    r.Small(20, y, "Quersteifen dienen als starre Lagerung des Blechfelds", black ? c.brown : r.colour);
  }
  y += field;
  // A load on the bottom flange of a bending girder (a support among them)
  // is not verified in the span.
  const bool span_excluded = Bending_Girder_Loaded_Below(p);
  // The copy locks this one radio button, while the other two keep the slot of r. The slot points
  // into the global Screen_Colours, so the address stays valid after the return. A location
  // already set to the span is not changed here.
  Detail_Rows span = r;
  if (span_excluded) span.slot = &c.off;
  span.Radio(40, y, "Nachweis im Trägerfeld"_cp, LOAD_IN_SPAN, &b.location);
  y += field;
  r.Radio(40, y, "Nachweis am Zwischenauflager", LOAD_AT_INTERMEDIATE_SUPPORT, &b.location);
  y += field;
  r.Radio(40, y, "Nachweis am Trägerende"_cp, LOAD_AT_GIRDER_END, &b.location);
  if (at_end) {
    r.Symbol(235, 243, y, "c", "");
    r.Field(260, y, &b.end_distance, "%7.1f");
    r.Text(335, y, "mm");
  }
  if (black) {
    static const char* const top[] = {"querlast_af.bmp", "querlast_bf.bmp", "querlast_cf.bmp"};
    static const char* const bottom[] = {"querlast_af1.bmp", "querlast_bf1.bmp", "querlast_cf1.bmp"};
    // The location indexes the pictures, so a stored value outside the three choices is pulled to
    // the nearest one instead of reading past the array.
    const int location = std::clamp(b.location, LOAD_IN_SPAN, LOAD_AT_GIRDER_END);
    Add_Area_Bitmap(r.area, (p.load_flange ? bottom : top)[location], r.x + h - 150, y - 90, r.x + h - 20, y + 30,
                    c.white);
  }
  y += line;
}

// The ribs of a bending girder.
void Add_Ribs_Switch(Position_Record& p, const Detail_Rows& r, int line, int& y) {
  const Screen_Colour_Set& c = Screen_Colours;
  const bool black = r.colour == c.black;
  r.Check(20, y, "Lasteinleitung mit Rippen", &p.load_intro.ribs);
  if (p.load_intro.ribs) {
    // The warning stands beside the check box and takes no height, whereas the note goes on a line
    // of its own, 14 pixels lower.
    if (!p.transverse_stiffeners) {
      r.Small(300, y, "Quersteifen erforderlich !", black ? c.red : r.colour);
    } else {
      y += SMALL_LINE;
      r.Small(20, y, "Zur Geometrie der Rippen s. Register 1 (Quersteifen)", black ? c.brown : r.colour);
    }
  }
  y += line;
}

}  // namespace

void Add_Wheel_Check_Selection(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                               int, int editable) {
  if (!position || !y) return;
  Position_Record& p = *position;
  Load_Introduction_Block& b = p.load_intro;
  Init_Details_Choice_Lists(editable);
  const Detail_Rows r{area, x, Label_Colour(editable), Unit_Colour(editable), Take_Input_Enable_Slot(editable)};
  const int F = field_step;
  const int yy = *y;
  // Both branches tie their boxes to the same two fields, so a tick survives a change of girder
  // type or flange and then stands for the other check.
  if (p.crane_girder && p.load_flange == 1) {
    r.Check(20, yy, "Nachweis der Unterflanschtragfähigkeit (GZT)"_cp, &b.ultimate);
    r.Check(20, yy + F, "Nachweis der Unterflanschbiegung (GZG)", &b.serviceability);
  } else {
    r.Check(20, yy, "Nachweis der Stegpressung (GZT)", &b.ultimate);
    if (p.crane_girder) {
      r.Check(20, yy + F, "Nachweis des elastischen Verhaltens (GZG)", &b.serviceability);
    } else {
      // With ribs the flange is not bent by the load.
      Detail_Rows bending = r;
      // The bending check needs a slot of its own, because ribs lock it while the web check above
      // stays open. Its label colour is read back from that slot, so text and lock agree.
      bending.slot = Take_Input_Enable_Slot(editable && !b.ribs);
      bending.colour = Label_Colour(*bending.slot);
      bending.Check(20, yy + F, "Nachweis der Flanschbiegung (GZG)", &b.serviceability);
    }
  }
  *y = yy + F + line_step;
}

void Build_Load_Intro_Page(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                           int width, int editable) {
  if (!position || !y) return;
  Position_Record& p = *position;
  const Screen_Colour_Set& c = Screen_Colours;
  const int L = line_step, F = field_step;
  // The page is split at half its width: a width of 1000 gives h = 500 and a preview 460 pixels
  // square.
  const int y0 = *y, h = width / 2;
  const Detail_Rows r{area, x, Label_Colour(editable), Unit_Colour(editable), Take_Input_Enable_Slot(editable)};

  r.Radio(20, y0, "Kranbahnträger"_cp, 1, &p.crane_girder, c.font_heading);
  r.Radio(200, y0, "Biegeträger"_cp, 0, &p.crane_girder, c.font_heading);
  int yl = y0 + L;
  Add_Area_Line(area, 10, yl, h - 10, yl, c.grey_130);
  yl += L + 5;
  Add_Crane_Runway_Block(position, area, x, &yl, L, F, width, editable);
  Add_Area_Line(area, 10, yl, h - 10, yl, c.grey_130);
  yl += L + 5;
  Add_Area_Text(area, x, yl, "Nachweis der Lasteinleitung", c.font_heading, c.black, 0);
  yl += L;
  Add_Wheel_Check_Selection(position, area, x, &yl, L, F, width, editable);

  Detail_Rows checks = r;
  checks.slot = Take_Input_Enable_Slot(editable);
  if (!(p.crane_girder && p.load_flange == 1)) {
    // The selection left yl a full L below its last row; this makes the gap one field step. With L
    // = 30 and F = 22, yl goes back by 8 and the next check follows 22 below.
    yl -= L - F;
    Add_Transverse_Load_Check(p, checks, h, L, F, yl);
    if (!p.crane_girder) Add_Ribs_Switch(p, checks, L, yl);
  }

  const int side = h - 40, top = y0 - L + 20;
  Add_Area_Drawing(area, x + h, top, x + h + side, top + side, position, Draw_Load_Intro_Preview);
  int yr = top + side + L;
  const double U = p.load_intro.max_U;
  // The result needs all three: an editable page, a run whose results may be shown and a maximum
  // fit to show. Otherwise yr stays just below the preview.
  if (editable && Run_Results_Shown(p) && Max_Utilisation_Shown(U)) {
    yr += 10;
    const int colour = Add_Max_Utilisation_Row(area, x + h + 20, x + h + 160, yr, U, p.print_settings.tolerance,
                                               !p.failure_reason.empty());
    yr += NOTE_LINE;
    // Why the run failed, broken into lines within the preview's width.
    if (Add_Run_Failure_Reason(area, x + h + 20, &yr, side - 20, p, U, p.load_intro.governing.failure))
      yr += NOTE_LINE;
    // A maximum above 1 names the check it comes from below "U = max", as
    // the list's final result names it ("[Stegpressung (GZT)]"), and as the
    // fatigue edition names its notch point.
    const std::string check = Load_Intro_Check_Name(p.load_intro.governing);
    // The name shares its line with the note at the left, so yr does not advance between them.
    if (Utilisation_Exceeds_One(U) && !check.empty())
      Add_Area_Text(area, x + h + 160, yr, ("[" + check + "]").c_str(), c.font_small, colour, 0);
    Add_Area_Text(area, x + h + 20, yr, "Protokoll s. Druckliste", c.font_small, c.black, 0);
    yr += L;
  }
  // The longer column sets the end of the dividing line and the height handed back: yl = 600 and
  // yr = 560 give 600.
  const int bottom = std::max(yl, yr);
  Add_Area_Line(area, x + h - 20, y0 - L, x + h - 20, bottom, c.grey_130);
  Take_Input_Enable_Slot(editable);
  *y = bottom;
}

void Draw_Load_Intro_Preview(int x1, int y1, int x2, int y2, void* user_data) {
  auto* position = static_cast<Position_Record*>(user_data);
  if (!position) return;
  // Constructed after the null check and before the drawing, which reads the same record through
  // options.position. The destructor puts the inputs back once the drawing has returned.
  const Rib_Defaults_For_Drawing defaults(position);
  Sketch_Preview_Options options;
  options.position = position;
  // Ribs need both switches: the rib choice without transverse stiffeners draws none.
  options.show_ribs = position->transverse_stiffeners && position->load_intro.ribs ? 1 : 0;
  options.show_detail_dimensions = 1;
  options.show_loads = 1;
  options.show_load_details = 1;
  Draw_Sketch_Preview(x1, y1, x2, y2, &options);
}
