#include "input_sheets/fatigue_pages.h"

#include <algorithm>
#include <cstdio>

#include "crane_runway/notch_case_table.h"
#include "input_sheets/crane_runway_block.h"
#include "input_sheets/detail_page_items.h"
#include "input_sheets/page_state.h"
#include "output/list_text_writer.h"
#include "output/shared_dialogs.h"
#include "output/utilisation.h"
#include "platform/cp850_text.h"
#include "sketches/sketch_preview.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

constexpr int INDEX_DY = 2;
constexpr int NOTE_LINE = 12;
constexpr int HIGHEST_CRANE_CLASS = CRANE_CLASS_COUNT - 1;  // S9: no next class in the table

// Columns of the damage factors, from xf.
constexpr int LAMBDA_SYMBOL = 200;
constexpr int LAMBDA_INDEX = 209;
constexpr int LAMBDA_FIELD = 230;
constexpr int CLASS_TEXT = 295;

// A category the run verifies nothing against ("n.n."), set in from the
// field's left edge.
constexpr int NOT_VERIFIED_INDENT = 20;

// The request flag of "alle an/aus": set by the button at the build after
// the click, cleared by the page once it has acted.
int all_on_off_request = 0;

// Kind colours of the notch-point numbers: girder blue, transverse
// stiffener brown, longitudinal stiffener green, crane runway orange, plate
// or rib (and any other kind) black.
int Notch_Kind_Colour(int kind) {
  const Screen_Colour_Set& c = Screen_Colours;
  switch (kind) {
    case NOTCH_GIRDER: return c.blue;
    case NOTCH_TRANSVERSE_STIFFENER: return c.brown;
    case NOTCH_LONGITUDINAL_STIFFENER: return c.green;
    case NOTCH_CRANE_RUNWAY: return c.orange;
    default: return c.black;
  }
}

int Point_Count(const Fatigue_Block& b) { return std::clamp(b.point_count, 0, MAX_NOTCH_POINTS); }

// "alle an/aus": the first point of the table decides; points of negative
// kind are no points and stay as they are.
void Switch_All_Points(Fatigue_Block& b) {
  const int count = Point_Count(b);
  const Notch_Point* first = nullptr;
  for (int i = 0; i < count && !first; ++i)
    if (b.points[i].kind >= 0) first = &b.points[i];
  if (!first) return;
  const int active = first->active ? 0 : 1;
  for (int i = 0; i < count; ++i)
    if (b.points[i].kind >= 0) b.points[i].active = active;
}

// The page copies of the fatigue head stand in the block for one drawing;
// block and copies are put back on every path.
class Head_Fields_For_Drawing {
 public:
  explicit Head_Fields_For_Drawing(Fatigue_Block& block)
      : block_(block), kept_block_(block), kept_copies_(Fatigue_Head_Page) {
    Store_Fatigue_Head_Fields(&block_);
  }
  ~Head_Fields_For_Drawing() {
    Load_Fatigue_Head_Fields(&block_);
    block_.design_concept = kept_block_.design_concept;
    block_.consequence_class = kept_block_.consequence_class;
    block_.gamma_Mf_standard = kept_block_.gamma_Mf_standard;
    block_.gamma_Mf = kept_block_.gamma_Mf;
    Fatigue_Head_Page = kept_copies_;
  }
  Head_Fields_For_Drawing(const Head_Fields_For_Drawing&) = delete;
  Head_Fields_For_Drawing& operator=(const Head_Fields_For_Drawing&) = delete;

 private:
  Fatigue_Block& block_;
  const Fatigue_Block kept_block_;
  const Fatigue_Head_Page_State kept_copies_;
};

// The preview of a fatigue page with the page copies of the fatigue head in
// the position's block.
void Draw_Fatigue_Preview(int x1, int y1, int x2, int y2, void* user_data, Sketch_Preview_Options options) {
  auto* position = static_cast<Position_Record*>(user_data);
  if (!position) return;
  const Head_Fields_For_Drawing head(position->fatigue_block);
  options.position = position;
  Draw_Sketch_Preview(x1, y1, x2, y2, &options);
}

// The maximum utilisation is shown on an editable page that shows the run.
bool Shows_Max_Utilisation(const Position_Record& p, int editable, double U) {
  return editable && Run_Results_Shown(p) && Max_Utilisation_Shown(U);
}

// The notch points are listed and drawn unless the run shown ended before
// it generated the points of its input (a wheel moved to the bottom flange
// whose distances are not given yet): the points the block still holds
// belong to another input.
bool Lists_Points(const Position_Record& p) { return !Run_Results_Shown(p) || p.fatigue_block.points_of_run; }

// A category of the notch table at (dx, y): its field, or where the run
// does not compute the point's stress of that component
// (Notch_Point::unverified_components: the web's σ_z above a bottom flange
// the wheel hangs on) "n.n." as the list's notch-case table shows it: a
// category that nothing is verified against is not shown as one.
void Category_Cell(const Detail_Rows& rows, int dx, int y, Notch_Point& point, int component, double* category) {
  if (point.unverified_components & component)
    rows.Text(dx + NOT_VERIFIED_INDENT, y, NOTCH_CATEGORY_NOT_VERIFIED);
  else
    rows.Field(dx, y, category, "%7.1f");
}

// lambda with its index at y.
void Lambda(const Detail_Rows& r, int y, const char* index) {
  r.Text(LAMBDA_SYMBOL, y, "λ"_cp);
  r.Small(LAMBDA_INDEX, y + INDEX_DY, index);
}

void Class_Text(const Detail_Rows& r, int y, int crane_class) {
  char text[32];
  std::snprintf(text, sizeof text, "für Kranklasse S%d"_cp, crane_class);
  r.Text(CLASS_TEXT, y, text);
}

// The governing notch point below the maximum utilisation of either
// fatigue page, as the list names it ("[Pkt. 17]"): "Kerbpunkt" at
// (symbol_x, y) and its number 55 pixels further, small, in the verdict's
// colour; nothing for no governing point (0 or less).
constexpr int GOVERNING_POINT_NUMBER_DX = 55;
void Add_Governing_Notch_Point(int area, int symbol_x, int y, int point, int colour) {
  if (point <= 0) return;
  const Screen_Colour_Set& c = Screen_Colours;
  char number[16];
  std::snprintf(number, sizeof number, "%d", point);
  Add_Area_Text(area, symbol_x, y, "Kerbpunkt", c.font_small, colour, 0);
  Add_Area_Text(area, symbol_x + GOVERNING_POINT_NUMBER_DX, y, number, c.font_small, colour, 0);
}

}  // namespace

void Add_Gamma_Mf_Block(int area, int x, int* y, int line_step, int field_step, int, int editable) {
  if (!y) return;
  const Screen_Colour_Set& c = Screen_Colours;
  Fatigue_Head_Page_State& h = Fatigue_Head_Page;
  const int L = line_step, F = field_step;
  int yy = *y;
  const Detail_Rows r{area, x, Label_Colour(editable), Unit_Colour(editable), Take_Input_Enable_Slot(editable)};
  r.Heading(0, yy, "Materialsicherheit", c.black);
  r.Text(110, yy, "(");
  r.Check(137, yy, "genormt)", &h.standardised);
  yy += L;
  if (h.standardised) {
    r.Text(0, yy, "Bemessungskonzept:");
    r.Radio(20, yy + F, "Schadenstoleranz", 0, &h.design_concept);
    r.Radio(20, yy + 2 * F, "Versagen ohne Vorankündigung"_cp, 1, &h.design_concept);
    r.Text(225, yy, "Schadensfolgen:");
    r.Radio(245, yy + F, "niedrig", 0, &h.consequence);
    r.Radio(245, yy + 2 * F, "hoch", 1, &h.consequence);
    yy += L + 2 * F;
  }
  Detail_Rows factor = r;
  factor.slot = Take_Input_Enable_Slot(editable && !h.standardised);
  factor.colour = *factor.slot ? c.black : c.blue;
  factor.Text(0, yy, "Ermüdungsfestigkeit"_cp);
  factor.Text(225, yy, "γ"_cp);
  factor.Small(233, yy + INDEX_DY, "Mf");
  factor.Field(260, yy, &h.gamma_Mf, "%6.2f");
  Take_Input_Enable_Slot(editable);
  *y = yy + L;
}

void Add_Damage_Factors_Block(Position_Record* position, int area, int x, int* y, int line_step, int, int,
                              int editable) {
  if (!position || !y) return;
  Position_Record& p = *position;
  Fatigue_Block& b = p.fatigue_block;
  const Screen_Colour_Set& c = Screen_Colours;
  const int L = line_step;
  const int y0 = *y;
  Init_Details_Choice_Lists(editable);
  const Detail_Rows r{area, x, Label_Colour(editable), Unit_Colour(editable), Take_Input_Enable_Slot(editable)};
  const bool crane = p.crane_girder != 0;
  r.Text(0, y0, "schadensäquivalente Beiwerte"_cp);
  if (crane) {
    r.Text(185, y0, "(");
    r.Check(212, y0, "genormt):", &b.lambda_from_crane_class);
  } else {
    r.Text(177, y0, ":");
  }
  const bool standard = crane && b.lambda_from_crane_class;
  Detail_Rows f = r;
  f.x = x + 20;
  int yy = y0 + L;
  if (standard) {
    f.Text(0, yy, "Kranklasse");
    f.Choice(244, yy, Crane_Class_Choices, 2, CRANE_CLASS_CHOICES, &p.crane_rail.crane_class);
    yy += L;
  }
  Detail_Rows factors = f;
  factors.slot = Take_Input_Enable_Slot(editable && !standard);
  factors.colour = *factors.slot ? c.black : c.blue;
  factors.Text(0, yy, "Schadensäquivalenzfaktoren"_cp);
  Lambda(factors, yy, "σ"_cp);
  factors.Field(LAMBDA_FIELD, yy, &b.lambda_sigma, "%6.3f");
  if (standard) Class_Text(factors, yy, p.crane_rail.crane_class);
  yy += L;
  Lambda(factors, yy, "τ"_cp);
  factors.Field(LAMBDA_FIELD, yy, &b.lambda_tau, "%6.3f");
  yy += L;
  if (crane) {
    // S9 has no next class in the table: its next-class values are given.
    Detail_Rows next = factors;
    if (p.crane_rail.crane_class >= HIGHEST_CRANE_CLASS) {
      next.slot = Take_Input_Enable_Slot(editable);
      next.colour = r.colour;
    }
    Lambda(next, yy, "σ+"_cp);
    next.Field(LAMBDA_FIELD, yy, &b.lambda_sigma_next, "%6.3f");
    if (standard && p.crane_rail.crane_class < HIGHEST_CRANE_CLASS)
      Class_Text(next, yy, p.crane_rail.crane_class + 1);
    yy += L;
    Lambda(next, yy, "τ+"_cp);
    next.Field(LAMBDA_FIELD, yy, &b.lambda_tau_next, "%6.3f");
    yy += L;
  }
  Detail_Rows switches = f;
  switches.slot = Take_Input_Enable_Slot(editable);
  switches.Check(0, yy + 5, "Mittelspannungseinfluss berücksichtigen"_cp, &b.mean_stress_effect);
  switches.Check(0, yy + 5 + L, "Überprüfung der Spannungsschwingbreiten"_cp, &b.check_stress_ranges);
  yy += 5 + 2 * L;
  Take_Input_Enable_Slot(editable);
  *y = yy;
}

void Build_Fatigue_Page(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                        int width, int editable) {
  if (!position || !y) return;
  Position_Record& p = *position;
  const Screen_Colour_Set& c = Screen_Colours;
  const int L = line_step;
  const int y0 = *y, h = width / 2;
  int yl = y0;
  Take_Input_Enable_Slot(editable);
  Add_Crane_Runway_Block(position, area, x, &yl, L, field_step, width, editable);
  Add_Area_Line(area, 10, yl + 5, h - 10, yl + 5, c.grey_130);
  yl += 5;
  Add_Area_Text(area, x, yl + L + 5, "Ermüdungsnachweis"_cp, c.font_heading, c.black, 0);
  yl += L + 5 + L;
  Add_Damage_Factors_Block(position, area, x, &yl, L, field_step, width, editable);

  const int side = h - 40, top = y0 - L + 20;
  Add_Area_Drawing(area, x + h, top, x + h + side, top + side, position, Draw_Fatigue_Page_Preview);
  int yr = top + side + L;
  const double U = p.fatigue_block.max_utilisation;
  if (Shows_Max_Utilisation(p, editable, U)) {
    yr += 10;
    const int symbol_x = x + h + 140;
    const int colour =
        Add_Max_Utilisation_Row(area, x + h, symbol_x, yr, U, p.print_settings.tolerance, !p.failure_reason.empty());
    yr += NOTE_LINE;
    if (Add_Run_Failure_Reason(area, x + h, &yr, side, p, U, p.fatigue_block.failure)) yr += NOTE_LINE;
    Add_Governing_Notch_Point(area, symbol_x, yr, p.fatigue_block.governing_point, colour);
    Add_Area_Text(area, x + h, yr, "Protokoll s. Druckliste", c.font_small, c.black, 0);
    yr += L;
  }
  const int bottom = std::max(yl, yr);
  Add_Area_Line(area, x + h - 20, y0 - L, x + h - 20, bottom, c.grey_130);
  Take_Input_Enable_Slot(editable);
  *y = bottom;
}

void Build_Notch_Case_Page(Position_Record* position, int area, int x, int* y, int line_step, int,
                           int width, int editable) {
  if (!position || !y) return;
  Position_Record& p = *position;
  Fatigue_Block& b = p.fatigue_block;
  const Screen_Colour_Set& c = Screen_Colours;
  const int L = line_step;
  const int y0 = *y, h = width / 2;

  // Every text of the page is black.
  const Detail_Rows r{area, x, c.black, c.black, Take_Input_Enable_Slot(editable)};
  r.Heading(0, y0, "Kerbfälle"_cp, c.black);
  r.Text(60, y0, "(");
  r.Check(87, y0, "genormt)", &b.standard_notch_cases);
  r.Check(250, y0, "maßgebende Kerbpunkte"_cp, &b.governing_points_only);
  r.Text(490, y0, "Kerbpunkte");
  r.Radio(590, y0, "linksseitig", 2, &b.point_side);
  r.Radio(685, y0, "rechtsseitig", 1, &b.point_side);
  r.Radio(790, y0, "beidseitig", 0, &b.point_side);

  const int y1 = y0 + L;
  r.Text(0, y1, "Pkt.");
  r.Text(58, y1, "y  / z");
  r.Small(65, y1 + INDEX_DY, "f");
  r.Small(90, y1 + INDEX_DY, "f");
  r.Symbol(163, 180, y1, "Δσ"_cp, "x,f,Rd");
  r.Symbol(248, 265, y1, "Δτ"_cp, "f,Rd");
  r.Symbol(323, 340, y1, "Δσ"_cp, "z,f,Rd");
  const bool listed = Lists_Points(p);
  if (!b.governing_points_only) {
    if (listed) {
      Add_Area_Filled_Rect(area, x + 378, y1 - 4, x + 473, y1 + 15, c.yellow_tint_1);
      Add_Action_Button(area, x + 403, y1 + 10, &all_on_off_request, "alle an/aus", 0);
    }
    if (all_on_off_request) {
      all_on_off_request = 0;
      b.governing_points_only = 0;
      Switch_All_Points(b);
    }
  }
  Add_Area_Line(area, x, y1 + 10, x + 375, y1 + 10, c.black);
  int yr = y1 + 10 + L;

  Detail_Rows rows = r;
  rows.slot = Take_Input_Enable_Slot(editable && !b.standard_notch_cases);
  const bool verdicts = editable && Run_Results_Shown(p);
  bool footnote = false;
  for (int i = 0; listed && i < Point_Count(b); ++i) {
    Notch_Point& point = b.points[i];
    if (point.kind < 0 || (b.governing_points_only && !point.active)) continue;
    const int colour = Notch_Kind_Colour(point.kind);
    if (point.flags & NOTCH_WELD) {
      rows.Text(-15, yr, "*", 0, colour);
      footnote = true;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%2d", i + 1);
    rows.Text(0, yr, text, 0, colour);
    // The coordinates as the list writes them: a point on an axis reads 0.0.
    rows.Text(30, yr, Formatted_List_Text("%7.1lf / %-7.1lf", point.y, point.z).c_str());
    Category_Cell(rows, 150, yr, point, NOTCH_COMPONENT_SIGMA_X, &point.delta_sigma_x_C);
    Category_Cell(rows, 230, yr, point, NOTCH_COMPONENT_TAU, &point.delta_tau_C);
    Category_Cell(rows, 310, yr, point, NOTCH_COMPONENT_SIGMA_Z, &point.delta_sigma_z_C);
    if (!b.governing_points_only)
      Add_Area_Check_Box(area, x + 420, yr, nullptr, c.font_normal, c.black, &point.active, &c.always_on);
    if (verdicts && point.active) {
      const Utilisation_Text verdict = Format_Point_Verdict(point.utilisation);
      rows.Text(420, yr, verdict.text, 0, verdict.colour);
    }
    yr += L;
  }
  if (footnote) {
    rows.Small(0, yr + 5, "*) Nachweis der Schweißnaht"_cp);
    yr += L + 5;
  }

  const int xr = x + h + 20, side = h - 20;
  Add_Area_Drawing(area, xr, y1, xr + side, y1 + side, position, Draw_Notch_Page_Preview);
  int y2 = y1 + side + L;
  const double U = b.max_utilisation;
  if (Shows_Max_Utilisation(p, editable, U)) {
    y2 += 10;
    const int colour = Add_Max_Utilisation_Row(area, xr + 20, xr + 160, y2, U, p.print_settings.tolerance,
                                               !p.failure_reason.empty());
    y2 += NOTE_LINE;
    if (Add_Run_Failure_Reason(area, xr + 20, &y2, side - 20, p, U, b.failure)) y2 += NOTE_LINE;
    Add_Governing_Notch_Point(area, xr + 160, y2, b.governing_point, colour);
    Add_Area_Text(area, xr + 20, y2, "Protokoll s. Druckliste", c.font_small, c.black, 0);
    y2 += L;
  }
  const int bottom = std::max(yr, y2);
  Add_Area_Line(area, x + h, y0 - L, x + h, bottom, c.grey_130);
  Take_Input_Enable_Slot(editable);
  *y = bottom;
}

void Draw_Fatigue_Page_Preview(int x1, int y1, int x2, int y2, void* position) {
  Draw_Fatigue_Preview(x1, y1, x2, y2, position,
                       {.show_ribs = 1, .show_detail_dimensions = 1, .show_loads = 1, .show_load_details = 1});
}

void Draw_Notch_Page_Preview(int x1, int y1, int x2, int y2, void* position) {
  const auto* p = static_cast<const Position_Record*>(position);
  Draw_Fatigue_Preview(x1, y1, x2, y2, position,
                       {.show_ribs = 1,
                        .show_notch_points = p && Lists_Points(*p) ? 1 : 0,
                        .show_loads = 1,
                        .show_load_details = 1,
                        .show_notch_axes = 1});
}
