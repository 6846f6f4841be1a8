#include "input_sheets/system_page.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "calculation/input_check.h"
#include "input_sheets/buckling_page.h"
#include "input_sheets/detail_page_items.h"
#include "input_sheets/material_blocks.h"
#include "input_sheets/page_state.h"
#include "input_sheets/profile_panel.h"
#include "output/shared_dialogs.h"
#include "platform/cp850_text.h"
#include "position/load_introduction_block.h"
#include "sketches/sketch_preview.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

// The preview's square: half the page's width, at most 340, less 40.
constexpr int PREVIEW_MAX = 340, PREVIEW_MARGIN = 40;
// Room above the box girder's biaxial check box.
constexpr int BIAXIAL_GAP = 5;
// Rows of the stiffener block below their label: the reference note of a
// distance, the "am Flansch" note.
constexpr int NOTE_BELOW = 12;
constexpr int INDEX_BELOW = 2;  // a symbol's index below its baseline
constexpr int PROFILE_GAP = 5;  // plate buckling: above the transverse stiffener's profile
constexpr int BLOCK_GAP = 5;    // below the transverse stiffeners while they are on
constexpr int RIB_CUT_OUT_FACTOR_TENTHS = 15;  // the rib's default cut-out, 1.5 times the corner size

// Above these a count shows its distance rows and its spacing row.
constexpr double COUNT_SHOWN = 0.1, COUNT_SEVERAL = 1.1;
// Above this a cut-out gets its note.
constexpr double CUT_OUT_SHOWN = 0.1;

// Kinds a girder, a transverse or a longitudinal stiffener may be of,
// ended by -1.
constexpr int GIRDER_KINDS_PLATE_BUCKLING[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S,       PROFILE_W,
                                               PROFILE_RHS, PROFILE_FLAT_BAR, PROFILE_BOX, -1};
constexpr int GIRDER_KINDS_CRANE_RUNWAY[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};
constexpr int STIFFENER_KINDS[] = {PROFILE_TRAPEZOID, PROFILE_CHANNEL, PROFILE_U,        PROFILE_HALF_I,
                                   PROFILE_T,         PROFILE_ANGLE,   PROFILE_FLAT_BAR, -1};
// The profile panels' arguments that the pages pass alike.
constexpr int NO_MATERIAL = 0, PANEL_LAYOUT = 1, WHOLE_NAME = 0, STIFFENER_NAME_WIDTH = 24;
constexpr int RESERVED_GIRDER = 0, RESERVED_LONGITUDINAL = 1, RESERVED_TRANSVERSE = 2;
// The girder's flange narrower than the web stays as typed for the input
// check, which raises it to t_w with its note and box.

constexpr const char* NOT_FOR_THIS_KIND = "können bei diesem Profiltyp nicht berücksichtigt werden"_cp;
constexpr const char* BUCKLING_PANEL_BOUND = "zur seitlichen Begrenzung des Beulfelds";

// The columns of the longitudinal stiffeners: one group (the web) or three
// (web, top and bottom flange of a box).
struct Group_Columns {
  int label, count_label, symbol, index, field, unit;
};
constexpr Group_Columns ONE_GROUP = {20, 131, 185, 193, 220, 285};
constexpr Group_Columns THREE_GROUPS = {40, 151, 225, 233, 260, 325};
constexpr const char* GROUP_HEADINGS[3] = {"Trägersteg:"_cp, "Flansch oben:", "Flansch unten:"};

bool Cannot_Take_Stiffeners(int kind) {
  return Is_Profile_Family(FAMILY_T_LIKE, kind) || Is_Profile_Family(FAMILY_HOLLOW, kind);
}

// What a block draws with: the area, its x, the colours of its labels and
// units, and the enable slot of its fields.
struct Block {
  int area;
  int x;
  int label_colour;
  int unit_colour;
  const int* slot;

  void Text(int dx, int y, const char* text, int font, int colour) const {
    Add_Area_Text(area, x + dx, y, text, font, colour, 0);
  }
  void Label(int dx, int y, const char* text) const { Text(dx, y, text, Screen_Colours.font_normal, label_colour); }
  void Bold(int dx, int y, const char* text, int colour) const {
    Text(dx, y, text, Screen_Colours.font_heading, colour);
  }
  void Small(int dx, int y, const char* text, int colour) const {
    Text(dx, y, text, Screen_Colours.font_small, colour);
  }
  // A symbol with its index in the small font.
  void Symbol(int dx, int index_dx, int y, const char* symbol, const char* index) const {
    Label(dx, y, symbol);
    Small(index_dx, y + INDEX_BELOW, index, label_colour);
  }
  // A number field: it keeps what is typed; the input check decides about
  // the value and says so in a box.
  void Field(int dx, int y, double* value, const char* format) const {
    Add_Area_Float_Field(area, x + dx, y, value, format, Screen_Colours.font_normal, label_colour, slot);
  }
  void Unit(int dx, int y, const char* unit) const { Text(dx, y, unit, Screen_Colours.font_normal, unit_colour); }
  // label, symbol with index, a length field "%6.1f", "mm".
  void Length_Row(const Group_Columns& c, int y, const char* label, const char* symbol, const char* index,
                  double* value) const {
    Label(c.label, y, label);
    Symbol(c.symbol, c.index, y, symbol, index);
    Field(c.field, y, value, "%6.1f");
    Unit(c.unit, y, "mm");
  }
  // The red note of a girder that cannot take the stiffeners.
  void Not_For_This_Kind(int y) const {
    Bold(20, y, NOT_FOR_THIS_KIND, label_colour == Screen_Colours.black ? Screen_Colours.red : Screen_Colours.silver);
  }
};

Block Block_At(int area, int x, int editable, const int* slot) {
  const Screen_Colour_Set& c = Screen_Colours;
  return {area, x, editable ? c.black : c.silver, editable ? c.grey_160 : c.silver, slot};
}

// ---------------------------------------------------------------------------
// Transverse stiffeners

// The note beside the check box "Quersteifen".
const char* Transverse_Note(const Position_Record& p) {
  if (p.plate_buckling) return BUCKLING_PANEL_BOUND;
  if (p.load_introduction && p.load_intro.ribs) return "zur Aussteifung der Lasteinleitung";
  if (p.load_introduction && p.crane_girder) return BUCKLING_PANEL_BOUND;
  return nullptr;
}

// Fatigue: the cut-out of the transverse stiffeners at the web-flange
// corner, with the note of what it must clear.
void Add_Fatigue_Cut_Out(Position_Record& p, const Block& b, int y) {
  const Group_Columns& c = ONE_GROUP;
  b.Label(c.label, y, "Aussparung");
  b.Symbol(c.symbol, c.index, y, "c", "st,q");
  b.Field(c.field, y, &p.c_st, "%6.1f");
  b.Unit(c.unit, y, "mm");
  if (p.c_st > CUT_OUT_SHOWN) {
    const char* note = p.girder.rolled ? "≥ Trägerausrundung"_cp : "≥ 2 x Trägernahtdicke"_cp;
    b.Small(315, y, note, *b.slot ? Screen_Colours.blue : b.label_colour);
  }
}

// The throat of the stiffeners' welds at the flanges, a_st,f, with its note
// "am Flansch" below: the rib's weld of the load introduction, the
// attachment length of the transverse stiffener's flange points in the
// fatigue edition.
void Add_Flange_Weld_Row(Position_Record& p, const Block& b, int y) {
  const Group_Columns& c = ONE_GROUP;
  b.Label(c.label, y, "Schweißnahtdicke"_cp);
  b.Symbol(c.symbol, c.index, y, "a", "st,f");
  b.Field(c.field, y, &p.a_st_f, "%6.1f");
  b.Unit(c.unit, y, "mm");
  b.Small(20, y + NOTE_BELOW, "am Flansch", b.label_colour);
}

// The throat of the stiffeners' welds at the web, a_st,w, with its note
// "am Steg": the rib's weld of the load introduction, the attachment length
// of the transverse stiffener's weld ends on the web in the fatigue
// edition.
void Add_Web_Weld_Row(Position_Record& p, const Block& b, int y) {
  const Group_Columns& c = ONE_GROUP;
  b.Symbol(c.symbol, c.index, y, "a", "st,w");
  b.Field(c.field, y, &p.a_st_w, "%6.1f");
  b.Unit(c.unit, y, "mm");
  b.Small(20, y, "am Steg", b.label_colour);
}

// Load introduction through ribs: the rib plate, its cut-out and its welds.
void Add_Rib_Rows(Position_Record& p, const Block& b, int* y, int line_step, int field_step, int width) {
  const Screen_Colour_Set& c = Screen_Colours;
  const int first_row = *y;
  Add_Plate_Block(&Details_Page.plate, b.area, b.x + 20, y, line_step, field_step, width, *b.slot, c.black,
                  PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH, "st");
  if (*b.slot) {
    b.Small(225, first_row + line_step, "b    = 0:  Flanschrand - Steg", c.blue);
    b.Small(231, first_row + line_step + INDEX_BELOW, "st", c.blue);
    b.Small(225, first_row + 2 * line_step, "l    = 0:  Flansch - Flansch", c.blue);
    b.Small(227, first_row + 2 * line_step + INDEX_BELOW, "st", c.blue);
  }
  const int w = Set_Plate_Block_Layout(PLATE_LAYOUT_LONG_LABELS);
  b.Label(20, *y, "Aussparung");
  b.Symbol(w - 10, w - 2, *y, "c", "st");
  b.Field(20 + w, *y, &p.c_st, "%6.1f");
  b.Unit(85 + w, *y, "mm");
  char hint[64];
  std::snprintf(hint, sizeof hint, "c    = 0:  %.1lfx%s", RIB_CUT_OUT_FACTOR_TENTHS / 10.0,
                p.girder.rolled ? "Rundungsradius" : "Nahtschenkel");
  b.Small(225, *y, hint, c.blue);
  b.Small(231, *y + INDEX_BELOW, "st", c.blue);
  *y += NOTE_BELOW;
  b.Small(20, *y, "an den Steifen", b.label_colour);
  *y += line_step;
  Add_Flange_Weld_Row(p, b, *y);
  *y += line_step;
  Add_Web_Weld_Row(p, b, *y);
  *y += line_step;
}

// The transverse stiffeners from y0 on; the y where the longitudinal ones
// begin.
int Add_Transverse_Stiffeners(Position_Record& p, const Block& b, int y0, int line_step, int field_step, int width) {
  const Screen_Colour_Set& c = Screen_Colours;
  Add_Area_Check_Box(b.area, b.x + 20, y0, "Quersteifen", c.font_heading, b.label_colour, &p.transverse_stiffeners,
                     b.slot);
  if (const char* note = Transverse_Note(p)) b.Small(95, y0, note, c.brown);
  if (!p.transverse_stiffeners) return y0 + field_step;

  int y = y0 + line_step;
  // A girder that cannot take them refuses the stiffeners (the option's
  // change switches them off again, Take_Option_Changes).
  bool refused = false;
  if (p.plate_buckling || p.fatigue) {
    if (Cannot_Take_Stiffeners(p.girder.kind)) {
      b.Not_For_This_Kind(y);
      refused = true;
      y += line_step;
    } else {
      if (p.plate_buckling) y += PROFILE_GAP;
      Add_Profile_Panel(&p.transverse_stiffener, b.area, b.x + 20, &y, line_step, field_step, width, *b.slot,
                        STIFFENER_KINDS, NO_MATERIAL, RESERVED_TRANSVERSE, 0, STIFFENER_NAME_WIDTH, PANEL_LAYOUT,
                        nullptr);
    }
    if (p.fatigue) {
      // The cut-out and the throats of the flange welds and the web welds,
      // which give the attachment lengths of the flange points and of the
      // weld ends on the web.
      Add_Fatigue_Cut_Out(p, b, y);
      y += line_step;
      Add_Flange_Weld_Row(p, b, y);
      y += line_step;
      Add_Web_Weld_Row(p, b, y);
      y += line_step;
    }
  } else if (p.load_introduction && p.load_intro.ribs) {
    Add_Rib_Rows(p, b, &y, line_step, field_step, width);
  }
  const Group_Columns& col = ONE_GROUP;
  b.Label(col.label, y, "Abstand der Quersteifen");
  b.Symbol(col.symbol, col.index, y, "a", "");
  b.Field(212, y, &p.a, "%7.1f");
  b.Unit(col.unit, y, "cm");
  if (!p.plate_buckling) b.Small(315, y, "nur Kranbahnträger"_cp, c.brown);
  y += line_step;
  if (refused) y += field_step;
  else y += BLOCK_GAP;
  return y;
}

// ---------------------------------------------------------------------------
// Longitudinal stiffeners

// The detail rows of one group whose count is above 0.1, from y on; the y
// below them.
int Add_Group_Rows(Position_Record& p, const Block& b, const Group_Columns& c, int group, int groups, int y,
                   int line_step, int field_step, int width) {
  Stiffener_Layout& layout = p.layouts[group];
  const double count = Details_Page.stiffener_counts[group];
  b.Length_Row(c, y, count <= COUNT_SEVERAL ? "Abstand der Steife" : "Abstand der ersten Steife", "d", "st,0",
               &layout.d_st0);
  y += NOTE_BELOW;
  const char* reference = p.direct_stress_input      ? "von Oberkante Blech"
                          : group == LAYOUT_WEB ? "von Oberkante Träger"_cp
                                                : "vom Flanschrand rechts (ohne Überstand)"_cp;
  b.Small(c.label, y, reference, b.label_colour);
  y += field_step;
  if (count > COUNT_SEVERAL) {
    b.Length_Row(c, y, "Abstand der Steifen", "d", "st", &layout.d_st);
    y += NOTE_BELOW;
    b.Small(c.label, y, "voneinander", b.label_colour);
    y += field_step;
  }
  y += line_step - field_step;
  Add_Profile_Panel(&layout.section, b.area, b.x + c.label, &y, line_step, field_step, width, *b.slot,
                    STIFFENER_KINDS, NO_MATERIAL, RESERVED_LONGITUDINAL, 0, STIFFENER_NAME_WIDTH, PANEL_LAYOUT,
                    nullptr);
  if (p.fatigue) {
    b.Length_Row(c, y, "Schweißnahtdicke"_cp, "a", "st", &layout.a_w);
    y += line_step;
  }
  if (groups == 1 && Is_I_Like(p.girder.kind)) {
    y += 5;
    b.Label(c.label, y, "Anordnung der Längssteifen"_cp);
    const Screen_Colour_Set& col = Screen_Colours;
    const struct {
      const char* label;
      int side;
    } sides[] = {{"einseitig rechts", STIFFENERS_ONE_SIDE_RIGHT},
                 {"einseitig links", STIFFENERS_ONE_SIDE_LEFT},
                 {"beidseitig", STIFFENERS_BOTH_SIDES}};
    for (int i = 0; i < 3; ++i)
      Add_Area_Radio_Button(b.area, b.x + c.field, y + i * field_step, sides[i].label, col.font_normal,
                            b.label_colour, sides[i].side, &layout.side, b.slot);
    y += 2 * field_step + line_step;
  }
  return y;
}

// The longitudinal stiffeners from y on; the block's bottom.
int Add_Longitudinal_Stiffeners(Position_Record& p, const Block& b, int y, int line_step, int field_step,
                                int width) {
  const Screen_Colour_Set& c = Screen_Colours;
  Add_Area_Check_Box(b.area, b.x + 20, y, "Längssteifen"_cp, c.font_heading, b.label_colour,
                     &p.longitudinal_stiffeners, b.slot);
  if (!p.longitudinal_stiffeners) return y + line_step;
  if (Cannot_Take_Stiffeners(p.girder.kind)) {
    y += line_step;
    b.Not_For_This_Kind(y);
    return y;
  }
  const int groups = p.girder.kind == PROFILE_BOX ? 3 : 1;
  const Group_Columns& col = groups == 3 ? THREE_GROUPS : ONE_GROUP;
  if (groups == 3) y += line_step;
  for (int group = 0; group < groups; ++group) {
    if (groups == 3)
      b.Bold(20, y, GROUP_HEADINGS[group], b.label_colour == c.black ? c.blue : c.silver);
    b.Label(col.count_label, y, "Anzahl");
    b.Symbol(col.symbol, col.index, y, "n", "st");
    b.Field(col.field, y, &Details_Page.stiffener_counts[group], "%6.0f");
    y += line_step;
    if (Details_Page.stiffener_counts[group] > COUNT_SHOWN)
      y = Add_Group_Rows(p, b, col, group, groups, y, line_step, field_step, width);
  }
  return y;
}

}  // namespace

void Add_Stiffener_Block(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                         int width, int editable) {
  if (!position || !y) return;
  Init_Details_Choice_Lists(editable);
  const Block b = Block_At(area, x, editable, Take_Input_Enable_Slot(editable));
  const int longitudinal = Add_Transverse_Stiffeners(*position, b, *y, line_step, field_step, width);
  *y = Add_Longitudinal_Stiffeners(*position, b, longitudinal, line_step, field_step, width);
}

void Build_System_Page(Position_Record* position, int area, int x, int* y, int line_step, int field_step, int width,
                       int editable) {
  if (!position || !y) return;
  Position_Record& p = *position;
  const Screen_Colour_Set& c = Screen_Colours;
  const int y0 = *y, h = width / 2, picture = std::min(h, PREVIEW_MAX) - PREVIEW_MARGIN;
  Init_Details_Choice_Lists(editable);
  const Block b = Block_At(area, x, editable, Take_Input_Enable_Slot(editable));
  int yl = y0;
  if (p.plate_buckling) {
    Add_Area_Radio_Button(area, x + 20, yl, "Beulfeld", c.font_heading, b.label_colour, 1, &p.direct_stress_input,
                          b.slot);
    yl += field_step;
    if (p.direct_stress_input == 1)
      Add_Plate_Block(&Details_Page.plate, area, x + 20, &yl, line_step, field_step, width, *b.slot, c.black,
                      PLATE_THICKNESS | PLATE_WIDTH, "");
    Add_Area_Radio_Button(area, x + 20, yl, "Träger"_cp, c.font_heading, b.label_colour, 0, &p.direct_stress_input,
                          b.slot);
    yl += line_step;
    if (p.direct_stress_input == 0) {
      const bool box = p.girder.kind == PROFILE_BOX;
      Add_Profile_Panel(&p.girder, area, x + 20, &yl, line_step, field_step, width, *b.slot,
                        GIRDER_KINDS_PLATE_BUCKLING, NO_MATERIAL, RESERVED_GIRDER, box ? 0 : 1, WHOLE_NAME,
                        PANEL_LAYOUT, nullptr);
      if (box) {
        yl += BIAXIAL_GAP;
        Add_Area_Check_Box(area, x + 40, yl, "zweiachsige Beanspruchung", c.font_normal, b.label_colour, &p.biaxial,
                           b.slot);
        b.Small(210, yl, "(nur Methode der reduzierten Spannungen)", c.brown);
        yl += line_step - BIAXIAL_GAP;
      }
    }
  } else {
    b.Bold(0, yl, "Träger"_cp, c.black);
    yl += line_step;
    Add_Profile_Panel(&p.girder, area, x, &yl, line_step, field_step, width, *b.slot, GIRDER_KINDS_CRANE_RUNWAY,
                      NO_MATERIAL, RESERVED_GIRDER, 1, WHOLE_NAME, PANEL_LAYOUT, nullptr);
  }
  Add_Area_Drawing(area, x, yl, x + picture, yl + picture, position, Draw_System_Preview);
  const int picture_bottom = yl + picture;

  int block_bottom = y0;
  Add_Stiffener_Block(position, area, x + h, &block_bottom, line_step, field_step, width, editable);
  const int bottom = std::max(picture_bottom, block_bottom);
  if (!p.plate_buckling) Add_Area_Line(area, x + h - 20, y0 - line_step, x + h - 20, bottom, c.grey_130);
  Take_Input_Enable_Slot(editable);
  *y = bottom;
}

void Draw_System_Preview(int x1, int y1, int x2, int y2, void* user) {
  const Position_Record* position = static_cast<const Position_Record*>(user);
  if (!position) return;
  // The copy shares the load lists of the position; the preview reads none
  // and the copy frees nothing.
  const auto view = std::make_unique<Position_Record>(*position);
  Convert_Buckling_From_Dialog(&view->buckling);
  Store_Fatigue_Head_Fields(&view->fatigue_block);
  Apply_Load_Intro_Defaults(view.get());
  Sketch_Preview_Options options;
  options.position = view.get();
  options.show_ribs =
      view->fatigue || (view->load_introduction && view->transverse_stiffeners && view->load_intro.ribs);
  options.show_stiffener_chains = 1;
  Draw_Sketch_Preview(x1, y1, x2, y2, &options);
  Restore_Load_Intro_Inputs(view.get());
}
