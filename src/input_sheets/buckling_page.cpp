#include "input_sheets/buckling_page.h"

#include <algorithm>
#include <cmath>

#include "calculation/input_check.h"
#include "input_sheets/detail_page_items.h"
#include "output/shared_dialogs.h"
#include "output/utilisation.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"
#include "position/open_position.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

constexpr int COMBINATIONS = 4;

// L_e and the further length: mm in calculation units, cm on the page.
constexpr double LENGTH_TO_DIALOG = 0.1;
constexpr double LENGTH_TO_CALCULATION = 10.0;

// A stress above this magnitude, N/mm², makes a stored combination one that
// is switched on.
constexpr double STRESS_PRESENT = 0.01;

// Where the page picture ends below the page's top, and where the
// amplification factors' rows of a box girder start below their heading.
constexpr int PICTURE_HEIGHT = 320;
constexpr int SMALL_LINE = 14;
constexpr int NOTE_LINE = 12;
constexpr int INDEX_DY = 2;

// Columns of the value rows, from the page's x.
constexpr int SYMBOL_DX = 235;
constexpr int INDEX_DX = 243;
constexpr int FIELD_DX = 260;
constexpr int UNIT_DX = 335;

// The switches of the four stress combinations: the window's record of
// the open position holds them, derived at the first conversion to page
// units after each read of a position.
int* Combination_Switches() { return Open_Position_Of_This_Read().combination_switches; }

// The block whose stress combinations the page shows, for the switches'
// callbacks.
Buckling_Block* shown_block = nullptr;

// A combination the person switches off keeps its stresses (the window's
// record) and holds none meanwhile, so that a position saved so holds
// none; switched on again, its stresses come back.
void Switch_Combination(int i, int on) {
  if (!shown_block) return;
  Open_Position_Record& open = Open_Position_Of_This_Read();
  auto& s = shown_block->combination_stresses;
  for (int component = 0; component < STRESS_COMPONENTS; ++component) {
    if (on) {
      s[component][i] = open.switched_off_stresses[component][i];
    } else {
      open.switched_off_stresses[component][i] = s[component][i];
      s[component][i] = 0.0;
    }
  }
}
template <int I>
void Combination_Switched(int on) {
  Switch_Combination(I, on);
}
constexpr Area_Int_Callback COMBINATION_CALLBACKS[] = {Combination_Switched<0>, Combination_Switched<1>,
                                                       Combination_Switched<2>, Combination_Switched<3>};

// The list of the transverse load's position, filled at the first build.
Choice_Entry flange_entries[2] = {};
bool flange_entries_filled = false;

bool Combination_Stored(const Buckling_Block& b, int i) {
  const auto& s = b.combination_stresses;
  return std::fabs(s[STRESS_SIGMA_X_TOP][i]) > STRESS_PRESENT ||
         std::fabs(s[STRESS_SIGMA_X_BOTTOM][i]) > STRESS_PRESENT || std::fabs(s[STRESS_TAU][i]) > STRESS_PRESENT ||
         (b.transverse_load && std::fabs(s[STRESS_SIGMA_Z][i]) > STRESS_PRESENT);
}

// What the page draws with: the area, the page's x, colour and slot.
struct Page {
  int area;
  int x;
  int colour;
  const int* slot;

  void Text(int dx, int y, const char* text, int font = 0, int colour_override = -1) const {
    const Screen_Colour_Set& c = Screen_Colours;
    Add_Area_Text(area, x + dx, y, text, font ? font : c.font_normal, colour_override >= 0 ? colour_override : colour,
                  0);
  }
  void Small(int dx, int y, const char* text) const { Text(dx, y, text, Screen_Colours.font_small); }
  void Note(int dx, int y, const char* text) const {
    Text(dx, y, text, Screen_Colours.font_small, Screen_Colours.brown);
  }
  void Radio(int dx, int y, const char* label, int value, int* target) const {
    Add_Area_Radio_Button(area, x + dx, y, label, Screen_Colours.font_normal, colour, value, target, slot);
  }
  void Check(int dx, int y, const char* label, int* target) const {
    Add_Area_Check_Box(area, x + dx, y, label, Screen_Colours.font_normal, colour, target, slot);
  }
  // A number field: it keeps what is typed; the input check decides about
  // the value and says so in a box.
  void Field(int dx, int y, double* value, const char* format) const {
    Add_Area_Float_Field(area, x + dx, y, value, format, Screen_Colours.font_normal, colour, slot);
  }
  // symbol, index, field and unit on the columns of the value rows
  void Value_Row(int y, const char* symbol, const char* index, double* value, const char* unit) const {
    Text(SYMBOL_DX, y, symbol);
    Small(INDEX_DX, y + INDEX_DY, index);
    Field(FIELD_DX, y, value, "%7.1f");
    Text(UNIT_DX, y, unit);
  }
};

// The amplification factor alpha_cr of one row at y.
void Add_Alpha_Row(const Page& page, int y, double* alpha_cr) {
  page.Text(232, y, "α"_cp);
  page.Small(240, y + INDEX_DY, "cr");
  page.Field(FIELD_DX, y, alpha_cr, "%7.3f");
  page.Text(UNIT_DX, y, "");
}

// The source of the buckling coefficients with the rows that depend on it;
// y is on the radio button of source 2 afterwards, or below its factors.
void Add_Coefficient_Source(const Page& page, Buckling_Block& b, const Position_Record& p, int stiffeners,
                            int line, int field, int& y) {
  page.Radio(40, y, "Beulwerte nach EC 3-1-5 ermitteln", CRITICAL_STRESS_FORMULAS, &b.coefficient_source);
  y += field;
  if (b.coefficient_source == CRITICAL_STRESS_FORMULAS && stiffeners >= 1) {
    page.Check(60, y, "Gesamtfeld als äquivalente orthotrope Platte (wenn n   ≥ 3)"_cp, &b.orthotropic_plate);
    page.Small(371, y + INDEX_DY, "st");
    y += line;
  }
  page.Radio(40, y, "Beulwerte mit      Werkzeug berechnen", CRITICAL_STRESS_TOOL, &b.coefficient_source);
  if (*page.slot)
    Add_Area_Bitmap(page.area, "SniZ9.bmp", page.x + 122, y - 12, page.x + 177, y + 2, Screen_Colours.white);
  else
    page.Text(122, y, "Z9-");
  y += field;
  if (b.coefficient_source == CRITICAL_STRESS_TOOL) {
    page.Check(60, y, "lokales Beulen unterdrücken (nur Gesamtfeld, wenn τ = σ   = 0)"_cp, &b.suppress_local_buckling);
    page.Small(394, y, "z");
    y += line;
  }
  page.Radio(40, y, "Beulwert global vorgeben (nur Gesamtfeld)", CRITICAL_STRESS_GIVEN, &b.coefficient_source);
  if (b.coefficient_source != CRITICAL_STRESS_GIVEN) return;
  y += field;
  page.Text(40, y, "Vergrößerungsfaktor"_cp);
  page.Small(40, y + SMALL_LINE, "zum Erreichen der elastischen Verzweigungslast");
  page.Small(275, y + SMALL_LINE, "σ    = α    σ"_cp);
  page.Small(282, y + SMALL_LINE + INDEX_DY, "cr");
  page.Small(308, y + SMALL_LINE + INDEX_DY, "cr");
  page.Small(326, y + SMALL_LINE + INDEX_DY, "Ed");
  if (p.girder.kind == PROFILE_BOX) {
    static const char* const parts[3] = {"Trägersteg:"_cp, "Flansch oben:", "Flansch unten:"};
    for (int k = 0; k < 3; ++k) {
      const int row = y + SMALL_LINE + (k + 1) * line;
      page.Text(40, row, parts[k]);
      Add_Alpha_Row(page, row, &b.alpha_cr[k]);
    }
    y = y + SMALL_LINE + 3 * line - (line - field);
  } else {
    Add_Alpha_Row(page, y, &b.alpha_cr[0]);
    y = y + SMALL_LINE - (line - field);
  }
}

// The transverse load with its position, stiff bearing length and distance
// of two single loads; y is below the rows afterwards.
void Add_Transverse_Load(const Page& page, Position_Record& p, bool combination_table, int line, int field,
                         int& y) {
  Buckling_Block& b = p.buckling;
  page.Check(40, y, "Querbelastung", &b.transverse_load);
  page.Small(130, y, "für Querlastbeulen"_cp);
  if (!b.transverse_load) return;
  if (p.girder.kind == PROFILE_BOX) page.Note(225, y, "(nicht Hohlkasten)");
  y += line;
  Add_Area_Choice_List(page.area, page.x + 45, y, flange_entries, Screen_Colours.font_normal, 16, 2, &p.load_flange,
                       page.slot);
  page.Text(220, y, "F");
  page.Small(226, y + INDEX_DY, "z,Ed");
  page.Field(FIELD_DX, y, &p.F_GZG, "%7.2f");
  page.Text(UNIT_DX, y, "kN");
  y += line;
  page.Text(40, y, "starre Lasteinleitungslänge"_cp);
  page.Text(SYMBOL_DX, y, "s");
  page.Small(241, y + INDEX_DY, "s");
  page.Field(FIELD_DX, y, &p.s_s, "%7.1f");
  page.Text(UNIT_DX, y, "mm");
  const bool top = p.load_flange == 0;
  // a_R in cm on the page: the picture of two loads where the run sees two.
  const bool pair = Is_Transverse_Load_Pair(p.a_R * LENGTH_TO_CALCULATION);
  if (top)
    Add_Area_Bitmap(page.area, pair ? "querlast_ss_2o.bmp" : "querlast_ss_o.bmp", page.x + 365, y - 60,
                    page.x + 455, y + 30, Screen_Colours.white);
  else
    Add_Area_Bitmap(page.area, "querlast_ss_u.bmp", page.x + 365, y - 40, page.x + 455, y + 50,
                    Screen_Colours.white);
  y += NOTE_LINE;
  page.Small(40, y, top ? "auf Außenkante des Obergurts"_cp : "auf Außenkante des Untergurts"_cp);
  if (combination_table) return;
  y += field;
  page.Text(40, y, "Abstand zweier Einzellasten");
  page.Value_Row(y, "a", "R", &p.a_R, "cm");
  y += NOTE_LINE;
  page.Small(40, y, "=0: nur eine Einzellast maßgebend"_cp);
}

// The table of the four stress combinations below their check box at y.
void Add_Stress_Combinations(const Page& page, Buckling_Block& b, int editable, int line, int field, int& y) {
  const Screen_Colour_Set& c = Screen_Colours;
  page.Small(20, y + SMALL_LINE, "Schnittgrößen werden ignoriert, Druckspannungen positiv"_cp);
  y += SMALL_LINE + line;
  const bool transverse = b.transverse_load != 0;
  page.Text(20, y, "Normalspannungen oben, unten");
  page.Text(120, y, "");
  page.Text(220, y, "Schubspannung");
  if (transverse) page.Text(320, y, "Querlastspannung");
  y += field;
  page.Text(60, y, "σ"_cp);
  page.Small(68, y + INDEX_DY, "Ed,o");
  page.Text(160, y, "σ"_cp);
  page.Small(168, y + INDEX_DY, "Ed,u");
  page.Text(260, y, "τ"_cp);
  page.Small(268, y + INDEX_DY, "Ed");
  if (transverse) {
    page.Text(360, y, "σ"_cp);
    page.Small(368, y + INDEX_DY, "Ed,z");
  }
  y += field;
  for (int dx : {55, 155, 255, 355})
    if (dx != 355 || transverse) page.Text(dx, y, "N/mm²"_cp);
  y += line;
  auto& s = b.combination_stresses;
  int* switches = Combination_Switches();
  shown_block = &b;
  for (int i = 0; i < COMBINATIONS; ++i) {
    Add_Area_Check_Box(page.area, page.x + 40, y, "  ", c.font_normal, page.colour, &switches[i],
                       Current_Input_Enable_Slot());
    Set_Item_Callback(page.area, COMBINATION_CALLBACKS[i]);
    // The values are editable only on an editable page and while the
    // combination is switched on.
    const int* row_slot = Take_Input_Enable_Slot(editable && switches[i]);
    const int colour = *row_slot ? c.black : c.silver;
    // Each named by its column and the combination's number.
    const auto field_at = [&](int dx, double* value, const char* symbol) {
      Add_Area_Float_Field(page.area, page.x + dx, y, value, "%7.1f", c.font_normal, colour, row_slot);
      Set_Item_Field_Name(page.area, std::string(symbol) + " (" + std::to_string(i + 1) + ")");
    };
    field_at(45, &s[STRESS_SIGMA_X_TOP][i], "σ_x,Ed,o"_cp);
    field_at(145, &s[STRESS_SIGMA_X_BOTTOM][i], "σ_x,Ed,u"_cp);
    field_at(245, &s[STRESS_TAU][i], "τ_Ed"_cp);
    if (transverse) field_at(345, &s[STRESS_SIGMA_Z][i], "σ_z,Ed"_cp);
    y += line;
    Take_Input_Enable_Slot(editable);
  }
}

// The maximum utilisation below the picture from yr on, and below it why
// the run failed where no utilisation above 1 says so, and where a section
// that needs no plate buckling check fails, as the list names the point
// beside the verdict; yr is below them afterwards.
void Add_Maximum_Utilisation(int area, int xr, int right, const Position_Record& p, double U, bool combination_table,
                             int line, int& yr) {
  const Screen_Colour_Set& c = Screen_Colours;
  Add_Area_Line(area, xr - 10, yr + 5, right, yr + 5, c.grey_130);
  yr += 10 + line;
  // No tolerance here: a buckling verdict above 1 is never taken as ok.
  const int s = combination_table ? 195 : 235;
  Add_Max_Utilisation_Row(area, xr, xr + s - 15, yr, U, 0.0, !p.failure_reason.empty(), xr + 260);
  yr += line;
  const int width = right - xr;
  if (Add_Run_Failure_Reason(area, xr, &yr, width, p, U, nullptr)) yr += line;
  if (!p.buckling.failed_point.empty() && Utilisation_Exceeds_One(U)) {
    yr = Add_Reason_Text(area, xr, yr, width, p.buckling.failed_point);
    yr += line;
  }
}

}  // namespace

void Build_Buckling_Page(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                         int width, int editable) {
  if (!position || !y) return;
  Position_Record& p = *position;
  Buckling_Block& b = p.buckling;
  const Screen_Colour_Set& c = Screen_Colours;
  const int L = line_step, F = field_step;

  if (!flange_entries_filled) {
    const int colour = editable ? c.black : c.silver;
    flange_entries[0] = {colour, "Einzellast oben "};
    flange_entries[1] = {colour, "Einzellast unten"};
    flange_entries_filled = true;
  }
  int stiffeners = 0;
  if (p.longitudinal_stiffeners)
    for (const Stiffener_Layout& layout : p.layouts) stiffeners += layout.count;

  const Page page{area, x, editable ? c.black : c.silver, Take_Input_Enable_Slot(editable)};
  const int y0 = *y;
  const int xr = x + width / 2 + 20;
  const bool combination_table = p.direct_stress_input && b.method == BUCKLING_METHOD_REDUCED_STRESS;
  const bool combinations_active = combination_table && b.stress_combinations;

  // Left half.
  Add_Area_Text(area, x, y0, "Beulnachweise", c.font_heading, c.black, 0);
  int yl = y0 + L;
  if (!p.transverse_stiffeners) {
    page.Text(0, yl, "Beulfeldlänge"_cp);
    page.Value_Row(yl, "a", "", &p.a, "cm");
  } else {
    page.Text(0, yl, "Beulfeldlänge = Abstand der Quersteifen"_cp);
  }
  page.Text(0, yl + L, "Nachweisverfahren:");
  yl += 2 * L;
  page.Radio(40, yl, "Verfahren der wirksamen Fläche"_cp, BUCKLING_METHOD_EFFECTIVE_AREA, &b.method);
  if (p.biaxial) page.Note(230, yl, "(nicht zweiachsig)");
  page.Radio(40, yl + F, "Methode der reduzierten Spannungen", BUCKLING_METHOD_REDUCED_STRESS, &b.method);
  yl += F + L;

  page.Text(0, yl, "Nachweisort:");
  page.Radio(40, yl + F, "Nachweis im Trägerfeld"_cp, PANEL_IN_SPAN, &b.location);
  page.Radio(40, yl + 2 * F, "Nachweis am Zwischenauflager", PANEL_AT_INTERMEDIATE_SUPPORT, &b.location);
  page.Radio(40, yl + 3 * F, "Nachweis am freien Trägerende"_cp, PANEL_AT_GIRDER_END, &b.location);
  yl += 3 * F;
  if (b.location == PANEL_AT_GIRDER_END) {
    page.Text(20, yl, "");
    page.Value_Row(yl, "c", "", &b.edge_distance_c, "mm");
    Add_Area_Bitmap(area, "querlast_c.bmp", xr - 190, yl - 105, xr - 100, yl - 5, c.white);
  }

  page.Text(0, yl + L, "Auflager:");
  page.Radio(40, yl + L + F, "keine Auflagersteife", BEARING_STIFFENER_NONE, &b.bearing_stiffener);
  page.Radio(40, yl + L + 2 * F, "starre Auflagersteife", BEARING_STIFFENER_RIGID, &b.bearing_stiffener);
  page.Radio(40, yl + L + 3 * F, "verformbare Auflagersteife", BEARING_STIFFENER_DEFORMABLE, &b.bearing_stiffener);
  yl = yl + L + 3 * F + L;

  page.Text(0, yl, "Sonstiges:");
  yl += F;
  Add_Coefficient_Source(page, b, p, stiffeners, L, F, yl);

  yl += L + 5;
  page.Check(40, yl, "Schubverzerrung berücksichtigen"_cp, &b.shear_lag);
  if (b.shear_lag) {
    if (p.biaxial) page.Note(240, yl, "(nicht zweiachsig)");
    yl += F;
    page.Text(40, yl, "mittragende Trägerlänge"_cp);
    page.Value_Row(yl, "L", "e", &b.shear_lag_length, "cm");
    page.Small(40, yl + NOTE_LINE, "Abstand der Momentennullpunkte");
    yl = yl + NOTE_LINE - (L - F);
  }

  yl += L;
  if (b.method == BUCKLING_METHOD_EFFECTIVE_AREA) {
    page.Radio(40, yl, "A    aus Druck, W    aus Biegung", 1, &b.separate_effective_properties);
    page.Small(49, yl + INDEX_DY, "eff");
    page.Small(140, yl + INDEX_DY, "eff");
    page.Small(230, yl, "nach EC 3-1-5, 4.3 (3) und (4)");
    yl += F;
    page.Radio(40, yl, "resultierende Verteilung der Längsspannungen"_cp, 0, &b.separate_effective_properties);
    if (b.separate_effective_properties == 0) {
      yl += F;
      page.Check(60, yl, "keine Iteration", &b.no_iteration);
      page.Small(150, yl, "Spannungsumlagerung vernachlässigen"_cp);
    }
    yl += L;
    page.Check(40, yl, "Stabilitätsnachweis"_cp, &b.member_stability_check);
    page.Small(160, yl, "nach EC 3-1-1, 6.3");
    yl += L;
  }

  Add_Transverse_Load(page, p, combinations_active, L, F, yl);

  yl += L + 5;
  page.Check(20, yl, "Voraussetzungen nicht überprüfen"_cp, &b.skip_precondition_check);
  yl += L;
  page.Check(20, yl, "Nachweis nur für Querschnittsklasse 4 (Plattenbeulen)"_cp, &b.class4_only);
  yl += L;

  if (combination_table) {
    page.Check(20, yl, "Berechnung von Spannungskombinationen", &b.stress_combinations);
    if (b.stress_combinations) Add_Stress_Combinations(page, b, editable, L, F, yl);
    yl += L;
  }

  // Right half.
  Add_Area_Bitmap(area, "beulen.bmp", xr, y0, x + width - 20, y0 + PICTURE_HEIGHT, c.white);
  int yr = y0 + PICTURE_HEIGHT + L;
  const double U = b.max_utilisation;
  if (editable && Run_Results_Shown(p) && Max_Utilisation_Shown(U))
    Add_Maximum_Utilisation(area, xr, width - 10, p, U, combinations_active, L, yr);

  const int bottom = std::max(yl, yr);
  Add_Area_Line(area, xr - 20, y0 - L, xr - 20, bottom, c.grey_130);
  Take_Input_Enable_Slot(editable);
  *y = bottom;
}

Buckling_Block* Convert_Buckling_To_Dialog(Buckling_Block* block) {
  if (!block) return nullptr;
  Buckling_Block& b = *block;
  b.shear_lag_length = Kept_Dialog_Value(&b.shear_lag_length, LENGTH_TO_DIALOG);
  b.flange_radius = Kept_Dialog_Value(&b.flange_radius, LENGTH_TO_DIALOG);
  Open_Position_Record& open = Open_Position_Of_This_Read();
  auto& s = b.combination_stresses;
  if (!open.combination_switches_derived) {
    open.combination_switches_derived = true;
    for (int i = 0; i < COMBINATIONS; ++i) open.combination_switches[i] = Combination_Stored(b, i) ? 1 : 0;
    for (int component = 0; component < STRESS_COMPONENTS; ++component)
      for (int i = 0; i < COMBINATIONS; ++i) open.switched_off_stresses[component][i] = s[component][i];
  }
  return block;
}

Buckling_Block* Convert_Buckling_From_Dialog(Buckling_Block* block) {
  if (!block) return nullptr;
  Buckling_Block& b = *block;
  b.shear_lag_length = Kept_Calculation_Value(&b.shear_lag_length, LENGTH_TO_CALCULATION);
  b.flange_radius = Kept_Calculation_Value(&b.flange_radius, LENGTH_TO_CALCULATION);
  return block;
}
