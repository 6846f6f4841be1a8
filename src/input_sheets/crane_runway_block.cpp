#include "input_sheets/crane_runway_block.h"

#include <cmath>
#include <string>

#include "calculation/input_check.h"
#include "input_sheets/detail_page_items.h"
#include "input_sheets/fastener_block.h"
#include "position/open_position.h"
#include "input_sheets/page_state.h"
#include "input_sheets/profile_panel.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/shared_dialogs.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"
#include "position/crane_rail.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

// A wheel load above this, kN, has a lateral load of its state.
constexpr double WHEEL_LOAD_PRESENT = 0.1;
// Magnitudes below these count as none: e_y in mm, a_R in cm (page units).
constexpr double ECCENTRICITY_PRESENT = 0.001;
constexpr double AXLE_DISTANCE_PRESENT = 0.001;
// Transverse stiffeners count as present from this spacing on, cm.
constexpr double SPACING_PRESENT = 0.01;

// The worn rail's section on the page: mm² and mm⁴ in the record, cm² and
// cm⁴ on the page.
constexpr double AREA_TO_PAGE = 0.01;
constexpr double AREA_TO_RAIL = 100.0;
constexpr double MOMENT_TO_PAGE = 1e-4;
constexpr double MOMENT_TO_RAIL = 1e4;

// Columns of the load rows, from xb.
constexpr int LOAD_SYMBOL = 165;
constexpr int LOAD_INDEX_SHORT = 171;  // after "F", "t" and the fatigue edition's s_s
constexpr int LOAD_INDEX = 173;
constexpr int LOAD_FIELD_7 = 202;      // "%7.1f"
constexpr int LOAD_FIELD_6 = 210;      // "%6.1f"
constexpr int LOAD_UNIT = 275;
constexpr int LOAD_STATE = 300;
// Columns of the rail rows, from x_r.
constexpr int RAIL_SYMBOL = 155;
constexpr int RAIL_INDEX = 163;
constexpr int RAIL_FIELD_6 = 210;      // "%6.1f"
constexpr int RAIL_FIELD_8 = 194;      // "%8.1f"
constexpr int RAIL_FIELD_10 = 178;     // "%10.1f"
constexpr int RAIL_UNIT = 275;
constexpr int NOTE_LINE = 12;
// In place of a worn section value that the rail's input does not give.
constexpr const char* NOT_DERIVED = "    ---";

// The page copy of the worn rail's area and moments in cm² and cm⁴, and the
// rail they belong to; refilled at every build.
struct Worn_Section_On_Page {
  Crane_Rail_Record* rail = nullptr;
  double A = 0.0;
  double I_y = 0.0;
  double I_t = 0.0;
};
Worn_Section_On_Page worn_on_page;

// Change callback of the three fields: the typed value goes into the rail
// in mm² or mm⁴.
void Store_Worn_Section_Value(double* value) {
  Worn_Section_On_Page& w = worn_on_page;
  if (!w.rail || !value) return;
  if (value == &w.A) w.rail->A = w.A * AREA_TO_RAIL;
  if (value == &w.I_y) w.rail->I_y = w.I_y * MOMENT_TO_RAIL;
  if (value == &w.I_t) w.rail->I_t = w.I_t * MOMENT_TO_RAIL;
}

// Change callback of n_y and a_R: given by the person from now on,
// whatever it is (the window's record of the open position notes it; a
// wheel moved onto the bottom flange awaits both, and no box asks for them
// before the person has typed them).
void Take_Wheel_Distance(double* value) { Note_Wheel_Distance_Typed(value); }

bool Spacing_Given(const Position_Record& p) { return p.transverse_stiffeners && p.a >= SPACING_PRESENT; }

// The load rows from xb: a row is symbol, index, field, unit and (load
// introduction) the limit state.
struct Load_Rows {
  Detail_Rows rows;
  bool fatigue;

  // The rows of F_z,Ed and H_Ed of either limit state, all four in kN.
  void Load(int y, double* value, const char* state) const {
    rows.Symbol(LOAD_SYMBOL, LOAD_INDEX_SHORT, y, "F", "z,Ed");
    rows.Field(LOAD_FIELD_7, y, value, "%7.1f", nullptr);
    rows.Unit(LOAD_UNIT, y, "kN");
    if (state) rows.Text(LOAD_STATE, y, state);
  }
  void Lateral(int y, double* value, const char* state) const {
    rows.Symbol(LOAD_SYMBOL, LOAD_INDEX, y, "H", "Ed");
    rows.Field(LOAD_FIELD_7, y, value, "%7.1f", nullptr);
    rows.Unit(LOAD_UNIT, y, "kN");
    rows.Text(LOAD_STATE, y, state);
  }
  // A row "%6.1f" (or "%7.1f") of a length or weld throat in the unit
  // given; check (none: nothing) notes the entry.
  void Length(int y, const char* label, const char* symbol, const char* index, int index_dx, double* value,
              bool wide, Area_Double_Callback check, const char* unit) const {
    rows.Text(0, y, label);
    rows.Symbol(LOAD_SYMBOL, index_dx, y, symbol, index);
    rows.Field(wide ? LOAD_FIELD_7 : LOAD_FIELD_6, y, value, wide ? "%7.1f" : "%6.1f", check);
    rows.Unit(LOAD_UNIT, y, unit);
  }
};

// A bending girder of the load-introduction edition: the kind of the load
// and what belongs to it, the stiff bearing length and its picture.
void Add_Bending_Girder_Load(Position_Record& p, const Load_Rows& load, int line, int field, int width,
                             int editable, int& y) {
  const Detail_Rows& r = load.rows;
  Load_Introduction_Block& b = p.load_intro;
  const int ya = y - 20;
  y += 5;
  r.Text(0, y, "Art der Belastung");
  r.Choice(170, y, Load_Intro_Kind_Choices, 17, LOAD_INTRO_KIND_CHOICES, &b.load_kind);
  y += line;
  // A support stands under the bottom flange; every other load (a crossing
  // girder or a welded-on plate as well) acts on the flange chosen.
  if (b.load_kind != LOAD_BY_SUPPORT) {
    r.Text(0, y, "Lastangriff am");
    r.Choice(170, y, Flange_Choices, 17, 2, &p.load_flange);
    y += line;
  }
  switch (b.load_kind) {
    case LOAD_BY_CROSSING_GIRDER: {
      // The crossing girder is of the I family.
      static const int i_family[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};
      r.Text(0, y, "Lastträger:"_cp);
      y += field;
      Add_Profile_Panel(&b.crossing_girder, r.area, r.x, &y, line, field, width, *r.slot, i_family, 0, 3, 0, 0, 1,
                        nullptr);
      break;
    }
    case LOAD_BY_WELDED_PLATE:
      load.Length(y, "Blechdicke", "t", "p", LOAD_INDEX_SHORT, &b.plate_thickness, false, nullptr, "mm");
      y += line;
      load.Length(y, "Schweißnahtdicke"_cp, "a", "w", LOAD_INDEX, &b.plate_weld, false, nullptr, "mm");
      y += line;
      break;
    case LOAD_BY_SUPPORT:
      load.Length(y, "wirksame Auflagerlänge"_cp, "b", "eff", LOAD_INDEX, &b.plate_thickness, false, nullptr,
                  "mm");
      y += line;
      break;
    default:
      break;
  }
  // The stiff bearing length follows from the load kinds 0 to 2 (blue,
  // read-only) and is given for any other load.
  const bool given = b.load_kind == LOAD_OTHER;
  Detail_Rows s_s = r;
  s_s.slot = Take_Input_Enable_Slot(given ? editable : 0);
  s_s.colour = s_s.unit_colour = given ? r.colour : Screen_Colours.blue;
  Load_Rows{s_s, false}.Length(y, "starre Lasteinleitungslänge"_cp, "s", "s", LOAD_INDEX, &p.s_s, false, nullptr,
                               "mm");
  y += line;
  static const char* const pictures[] = {"querlast_ss_0f.bmp", "querlast_ss_1f.bmp", "querlast_ss_2f.bmp"};
  if (b.load_kind >= LOAD_BY_CROSSING_GIRDER && b.load_kind <= LOAD_BY_SUPPORT)
    Add_Area_Bitmap(r.area, pictures[b.load_kind], r.x + 340, ya, r.x + 430, ya + 90, Screen_Colours.white);
  y += 5;
}

// The fatigue edition without a crane girder: the stiff bearing length.
void Add_Single_Load_Bearing(Position_Record& p, const Load_Rows& load, int line, int& y) {
  const Detail_Rows& r = load.rows;
  Add_Area_Bitmap(r.area, "querlast_ss_o.bmp", r.x + 305, y - 80, r.x + 395, y + 10, Screen_Colours.white);
  y += 5;
  load.Length(y, "starre Lasteinleitungslänge"_cp, "s", "s", LOAD_INDEX_SHORT, &p.s_s, true, nullptr, "mm");
  y += NOTE_LINE;
  r.Small(0, y, p.load_flange == 0 ? "auf Außenkante des Obergurts"_cp : "auf Innenkante des Untergurts");
  y += line;
}

// A crane girder loaded on its top flange: eccentricity, lateral loads.
void Add_Top_Flange_Wheel(Position_Record& p, const Load_Rows& load, int line, int& y) {
  const Detail_Rows& r = load.rows;
  const Screen_Colour_Set& c = Screen_Colours;
  load.Length(y, "Exzentrizität"_cp, "e", "y", LOAD_INDEX, &p.e_y, false, nullptr, "mm");
  if (std::fabs(p.e_y) > ECCENTRICITY_PRESENT && !Spacing_Given(p)) {
    y += NOTE_LINE;
    r.Small(0, y, "Quersteifen erforderlich !", r.colour == c.black ? c.red : r.colour);
  } else if (load.fatigue) {
    y += NOTE_LINE;
    r.Small(0, y, "erf. bei Kranklassen ≥ S4"_cp, c.blue);
  }
  y += line;
  const bool ultimate = p.F_GZT > WHEEL_LOAD_PRESENT, serviceability = p.F_GZG > WHEEL_LOAD_PRESENT;
  if (!load.fatigue && (ultimate || serviceability)) {
    r.Text(0, y, "seitliche Horizontallast");
    if (ultimate) {
      load.Lateral(y, &p.H_GZT, "(GZT)");
      y += line;
    }
    if (serviceability) {
      load.Lateral(y, &p.H_GZG, "(GZG)");
      y += line;
    }
  }
  if (load.fatigue)
    Add_Area_Bitmap(r.area, "querlast_o.bmp", r.x + 305, y - 100, r.x + 395, y - 10, c.white);
  else
    Add_Area_Bitmap(r.area, "querlast_o.bmp", r.x + 340, y - 110, r.x + 430, y - 20, c.white);
  // A second wheel a_R away (a_R in cm on the page) enters the load
  // introduction's run: its row, and the pair of the patch loading.  A
  // negative distance keeps its row: the input check refuses it with its
  // box, and the person corrects it where it stands.
  const double a_R = p.a_R / Dialog_Factor(&Position_Record::a_R);
  const bool pair = Is_Transverse_Load_Pair(a_R);
  if (!load.fatigue && (pair || a_R < 0.0)) {
    load.Length(y, "Abstand der Radachsen", "a", "R", LOAD_INDEX, &p.a_R, true, nullptr, "cm");
    if (pair && p.load_intro.transverse_load && ultimate) {
      y += NOTE_LINE;
      r.Small(0, y, Formatted_List_Text("Querlastbeulen: Doppellast 2·F = %.1f kN"_cp, 2.0 * p.F_GZT).c_str());
    }
    y += line;
  }
  y += 5;
}

// The x_e row of a wheel at the girder end or the buffer.
void Add_End_Distance(Position_Record& p, const Load_Rows& load, const char* from, int field, int& y) {
  const Detail_Rows& r = load.rows;
  r.Text(20, y, "Abstand des Rads");
  r.Symbol(LOAD_SYMBOL, LOAD_INDEX, y, "x", "e");
  r.Field(LOAD_FIELD_7, y, &p.x_e, "%7.1f", nullptr);
  r.Unit(LOAD_UNIT, y, "cm");
  y += NOTE_LINE;
  r.Small(20, y, from);
  y += field;
}

// Under the field of a wheel's distance (mm, field: its WHEEL_AWAITS_*
// bit) that is not given, clear of its frame: that it is still to be
// given.  A distance the person has typed since the wheel moved there is
// given, whatever it is (a distance too small has its box).
void Mark_Missing_Distance(const Detail_Rows& r, int y, const Position_Record& p, double distance, int field) {
  if (Bottom_Flange_Wheel_Distance_Given(distance) || Wheel_Distance_Typed(p, field)) return;
  const int colour = r.colour == Screen_Colours.black ? Screen_Colours.red : r.colour;
  r.Small(LOAD_FIELD_7, y + NOTE_LINE + 1, "noch nicht angegeben", colour);
}

// A crane girder loaded on its bottom flange: the wheels' place and where
// the flange is verified.
void Add_Bottom_Flange_Wheels(Position_Record& p, const Load_Rows& load, int line, int field, int& y) {
  const Detail_Rows& r = load.rows;
  load.Length(y, "Abstand der Räder"_cp, "n", "y", LOAD_INDEX, &p.n_y, true, Take_Wheel_Distance, "mm");
  Mark_Missing_Distance(r, y, p, p.n_y, WHEEL_AWAITS_N_Y);
  y += NOTE_LINE;
  r.Small(0, y, "vom seitlichen Flanschrand");
  y += line;
  if (p.a_R > AXLE_DISTANCE_PRESENT)
    Add_Area_Bitmap(r.area, "querlast_2u.bmp", r.x + 305, y - 60, r.x + 395, y + 30, Screen_Colours.white);
  y -= line - field;
  load.Length(y, "Abstand der Radachsen", "a", "R", LOAD_INDEX, &p.a_R, true, Take_Wheel_Distance, "cm");
  Mark_Missing_Distance(r, y, p, p.a_R / Dialog_Factor(&Position_Record::a_R), WHEEL_AWAITS_A_R);
  y += line + 5;
  r.Heading(0, y, "Nachweisort", Screen_Colours.black);
  y += field;
  r.Radio(20, y, "Rad außerhalb der Trägerendbereiche"_cp, 1, &p.wheel_position);
  y += field;
  r.Radio(20, y, "Rad am Trägerende (ungestützter Unterflansch)"_cp, 0, &p.wheel_position);
  y += field;
  if (p.wheel_position == 0) {
    r.Check(40, y, "Unterflansch verstärkt"_cp, &p.bottom_flange_reinforced);
    y += line;
  }
  r.Radio(20, y, "Rad am Trägerende (gestützter Unterflansch)"_cp, 3, &p.wheel_position);
  y += field;
  if (p.wheel_position == 3) Add_End_Distance(p, load, "vom Trägerende"_cp, field, y);
  r.Radio(20, y, "Rad am Trägerende (Prellbock)"_cp, 2, &p.wheel_position);
  y += field;
  if (p.wheel_position == 2)
    Add_End_Distance(p, load, "vom Prellbock", field, y);
  else
    y += line - field;
}

// A row of the rail part: label, symbol with index, field (a length in mm),
// unit.
void Rail_Row(const Detail_Rows& r, int y, const char* label, const char* symbol, const char* index,
              double* value, const char* unit) {
  r.Text(0, y, label);
  r.Symbol(RAIL_SYMBOL, RAIL_INDEX, y, symbol, index);
  r.Field(RAIL_FIELD_6, y, value, "%6.1f", nullptr);
  r.Unit(RAIL_UNIT, y, unit);
}

// The field of a worn section value at dx, or "---" where the rail's input
// gives no section (a refused width).
void Worn_Value(const Detail_Rows& r, int dx, int y, double* value, const char* format, bool derived) {
  if (derived)
    r.Field(dx, y, value, format, Store_Worn_Section_Value);
  else
    r.Text(dx, y, NOT_DERIVED);
}

// A row of the worn section with a second moment in cm⁴.
void Moment_Row(const Detail_Rows& r, int y, const char* index, double* value, bool derived) {
  r.Text(RAIL_SYMBOL, y, "I'");
  r.Small(160, y + 2, index);
  Worn_Value(r, RAIL_FIELD_10, y, value, "%10.1f", derived);
  r.Unit(RAIL_UNIT, y, "cm");
  r.Small(291, y - 4, "4", r.unit_colour);
}

// A slot editable on an editable page where the rule allows it; its rows
// in the given colour while it is read-only.
Detail_Rows Rows_Allowed(const Detail_Rows& r, int editable, bool allowed, int read_only_colour) {
  Detail_Rows rows = r;
  rows.slot = Take_Input_Enable_Slot(editable && allowed);
  if (!*rows.slot) rows.colour = rows.unit_colour = read_only_colour;
  return rows;
}

// The rail: form, size, widths, height, wear and the worn section.
void Add_Rail(Position_Record& p, const Detail_Rows& base, int line, int editable, int& y) {
  const Screen_Colour_Set& c = Screen_Colours;
  Crane_Rail_Record& rail = p.crane_rail;
  Details_Page_State& d = Details_Page;
  const bool flat = rail.kind == RAIL_FLAT_BAR, special = rail.kind == RAIL_SPECIAL;
  y += 5;
  base.Heading(0, y, "Schiene", base.colour);
  base.Text(RAIL_SYMBOL, y, "Typ");
  base.Choice(RAIL_FIELD_6, y, Rail_Form_Choices, 8, RAIL_FORM_CHOICES, &rail.kind);
  if (rail.kind == RAIL_FORM_A) base.Choice(308, y, A_Rail_Size_Choices, 3, A_RAIL_COUNT, &d.a_rail_size);
  if (rail.kind == RAIL_FORM_F) base.Choice(308, y, F_Rail_Size_Choices, 3, F_RAIL_COUNT, &d.f_rail_size);
  y += line;
  static const char* const pictures[] = {"schiene_flach.bmp", "schiene_typ_a.bmp", "schiene_typ_f.bmp"};
  if (rail.kind >= RAIL_FLAT_BAR && rail.kind <= RAIL_FORM_F)
    Add_Area_Bitmap(base.area, pictures[rail.kind], base.x + 305, y - 10, base.x + 425, y + 80, c.white);

  // Widths and height: the user's for a flat bar or special form, from the
  // rail tables (blue) for the forms A and F.
  const Detail_Rows size = Rows_Allowed(base, editable, flat || special, c.blue);
  if (flat || special) {
    Rail_Row(size, y, "Breite", "b", "", &rail.b_r, "mm");
  } else {
    Rail_Row(size, y, "Kopfbreite", "b", "k", &rail.b_k, "mm");
    y += line;
    Rail_Row(size, y, "Fußbreite"_cp, "b", "f", &rail.b_r, "mm");
  }
  y += line;
  if (!special) {
    Rail_Row(size, y, "Höhe"_cp, "h", "", &rail.h, "mm");
    y += line;
    Detail_Rows wear = base;
    wear.slot = Take_Input_Enable_Slot(editable);
    wear.Text(0, y, "Abnutzung");
    wear.Choice(RAIL_FIELD_6, y, Rail_Wear_Choices, 8, RAIL_WEAR_CHOICES, &rail.wear);
    y += line;
  }

  // The worn section: the user's for a special form only.
  Worn_Section_On_Page& w = worn_on_page;
  w = {&rail, rail.A * AREA_TO_PAGE, rail.I_y * MOMENT_TO_PAGE, rail.I_t * MOMENT_TO_PAGE};
  const Detail_Rows worn = Rows_Allowed(base, editable, special, c.silver);
  Rail_Row(worn, y, "Höhe"_cp, "h'", "", &rail.h_r, "mm");
  worn.Small(35, y, "(abgenutzt)");
  y += line;
  worn.Text(0, y, "Fläche"_cp);
  worn.Small(45, y, "(abgenutzt)");
  worn.Text(RAIL_SYMBOL, y, "A'");
  const bool derived = Rail_Section_Derived(rail);
  Worn_Value(worn, RAIL_FIELD_8, y, &w.A, "%8.1f", derived);
  worn.Unit(RAIL_UNIT, y, "cm²"_cp);
  y += line;
  worn.Text(0, y, "Trägheitsmomente"_cp);
  worn.Small(0, y + NOTE_LINE, " (abgenutzt)");
  Moment_Row(worn, y, "y", &w.I_y, derived);
  y += line;
  Moment_Row(worn, y, "t", &w.I_t, derived);
  y += line;
}

// A row of the fastening in mm: the label at label_dx, the symbol at
// symbol_dx with its index at index_dx (small, 2 lower), the field at
// field_dx and the unit 65 right of it.
void Fastening_Row(const Detail_Rows& r, int y, int label_dx, const char* label, int symbol_dx, const char* symbol,
                   int index_dx, const char* index, int field_dx, double* value) {
  r.Text(label_dx, y, label);
  r.Text(symbol_dx, y, symbol);
  r.Small(index_dx, y + 2, index);
  r.Field(field_dx, y, value, "%6.1f", nullptr);
  r.Unit(field_dx + 65, y, "mm");
}

// The bolts or clamps of the rail from (dx, y) on, with the distance e_s of
// a bolt from the rail foot's edge (symbol at symbol_dx, field at
// field_dx); y goes below them.
void Add_Rail_Bolts(Crane_Rail_Record& rail, const Detail_Rows& r, int dx, int symbol_dx, int field_dx, int line,
                    int field, int width, int& y) {
  Add_Fastener_Block(&rail.fastener, r.area, r.x + dx, &y, line, field, width, *r.slot, FASTENER_OPTIONS_RAIL_BOLTS,
                     0);
  Fastening_Row(r, y, dx, "Abstand einer Schraube", symbol_dx, "e", symbol_dx + 8, "s", field_dx, &rail.e_s);
  y += NOTE_LINE;
  r.Small(dx, y, "vom Schienenfußrand"_cp);
  y += line;
}

// The fastening of the rail: shear-resistant with welds or high-strength
// bolts, or floating on clamps; what the rail form does not allow is
// read-only (silver) and the allowed forms are named in a blue note.
void Add_Rail_Fastening(Position_Record& p, const Detail_Rows& label, int line, int field, int width,
                        int editable, int& y) {
  const Screen_Colour_Set& c = Screen_Colours;
  Crane_Rail_Record& rail = p.crane_rail;
  Details_Page_State& d = Details_Page;
  const bool flat = rail.kind == RAIL_FLAT_BAR, special = rail.kind == RAIL_SPECIAL;
  const bool form_a = rail.kind == RAIL_FORM_A, form_f = rail.kind == RAIL_FORM_F;

  Detail_Rows head = label;
  head.slot = Take_Input_Enable_Slot(editable);
  y += 5;
  head.Heading(0, y, "Verbindung der Schiene mit dem Träger"_cp, head.colour);
  y += line;

  const Detail_Rows shear = Rows_Allowed(label, editable, !form_f, c.silver);
  shear.Radio(20, y, "schubfest", RAIL_SHEAR_RESISTANT, &rail.connection);
  y += field;
  if (rail.connection == RAIL_SHEAR_RESISTANT) {
    const Detail_Rows welds = Rows_Allowed(label, editable, flat || special, c.silver);
    welds.Radio(40, y, "Verbindung mit Kehlnähten"_cp, 1, &d.rail_welded);
    if (*welds.slot) welds.Small(220, y, "nur Flachstahl bzw. Sonderform", c.blue);
    y += field;
    if (d.rail_welded) {
      Fastening_Row(welds, y, 40, "Schweißnahtdicke"_cp, 180, "a", 188, "w", RAIL_FIELD_6, &rail.a_w);
      y += line;
      welds.Radio(60, y, "durchlaufende Nähte"_cp, 0, &d.rail_intermittent);
      y += field;
      welds.Radio(60, y, "unterbrochene Nähte"_cp, 1, &d.rail_intermittent);
      if (d.rail_intermittent) {
        y += field;
        Fastening_Row(welds, y, 60, "Abschnittslänge"_cp, 180, "l", 185, "w", RAIL_FIELD_6, &rail.l_w);
        y += line;
        welds.Radio(80, y, "gegenüberliegende Anordnung"_cp, 0, &d.rail_staggered);
        y += field;
        welds.Radio(80, y, "versetzte Anordnung", 1, &d.rail_staggered);
      }
      y += line;
    }
    // A special form whose foot leaves its bolts no room (the check's
    // edge and web distances, Rail_Foot_Bolt_Room_Of) is not offered
    // bolts: its note names the foot's width and the width they need.
    // Bolts chosen already stay, with their rows, for the person to change.
    const Rail_Foot_Bolt_Room room = Rail_Foot_Bolt_Room_Of(rail, p.girder);
    const bool no_room = special && d.rail_welded && !room.fits;
    const Detail_Rows bolt_choice = Rows_Allowed(label, editable, (form_a || special) && !no_room, c.silver);
    bolt_choice.Radio(40, y, "Verbindung mit HV-Schrauben", 0, &d.rail_welded);
    if (*bolt_choice.slot) bolt_choice.Small(220, y, "nur Schienenform A bzw. Sonderform", c.blue);
    if (no_room && editable) {
      const Relation_Line r = Format_Relation(rail.b_r, List_Relation::less, room.needed, 1, 1);
      const std::string note = "Fußbreite b = "_cp + r.value + " mm " + r.sign + " " + r.limit + " mm für "_cp + room.size;
      bolt_choice.Small(220, y, note.c_str(), c.blue);
    }
    const Detail_Rows bolts = Rows_Allowed(label, editable, form_a || special, c.silver);
    if (!d.rail_welded) {
      y += line;
      Add_Rail_Bolts(rail, bolts, 40, 180, RAIL_FIELD_6, line, field, width, y);
    } else {
      y += line;
    }
  }

  const Detail_Rows floating = Rows_Allowed(label, editable, !flat, c.silver);
  floating.Radio(20, y, "schwimmend", RAIL_FLOATING, &rail.connection);
  if (rail.connection == RAIL_FLOATING) {
    const Detail_Rows clamps = Rows_Allowed(label, editable, form_a || form_f || special, c.silver);
    clamps.Text(100, y, "(mit Klemmen)");
    if (*clamps.slot) clamps.Small(220, y, "nur Schienenform A, F bzw. Sonderform", c.blue);
    y += line;
    Detail_Rows clamp_bolts = label;
    clamp_bolts.slot = Take_Input_Enable_Slot(editable);
    Add_Rail_Bolts(rail, clamp_bolts, 20, 225, 250, line, field, width, y);
    clamp_bolts.Check(40, y, "elastische Schienenunterlage", &rail.pad);
  }
  y += line;
}

}  // namespace

void Add_Crane_Runway_Block(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                            int width, int editable) {
  if (!position || !y) return;
  Position_Record& p = *position;
  const Screen_Colour_Set& c = Screen_Colours;
  const int L = line_step, F = field_step;
  int yy = *y;

  Init_Details_Choice_Lists(editable);
  Detail_Rows r{area, x, Label_Colour(editable), Unit_Colour(editable), Take_Input_Enable_Slot(editable)};
  const bool fatigue = p.fatigue != 0;
  if (fatigue) {
    r.Check(20, yy, "Kranbahnträger"_cp, &p.crane_girder, c.font_heading);
    yy += L;
    if (p.crane_girder) r.x = x + 20;
  }
  const bool crane = p.crane_girder != 0;
  const bool bottom = crane && p.load_flange == 1;
  r.Heading(0, yy, crane ? "Belastung aus der Kranbahn" : fatigue ? "Querbelastung" : "Belastung", r.colour);
  yy += L;
  if (crane) {
    r.Choice(5, yy, Wheel_Load_Side_Choices, 15, 2, &p.load_flange);
  } else {
    r.Text(0, yy, "resultierende Einzellast");
  }
  const Load_Rows load{r, fatigue};
  // "je Rad" in blue while the block is editable.
  const int per_wheel_colour = *r.slot ? c.blue : r.colour;
  if (!fatigue) {
    load.Load(yy, &p.F_GZT, "(GZT)");
    if (bottom) r.Small(340, yy, "je Rad", per_wheel_colour);
    yy += L;
  }
  load.Load(yy, &p.F_GZG, fatigue ? nullptr : "(GZG)");
  if (fatigue && bottom) r.Small(305, yy, "je Rad", per_wheel_colour);
  yy += L;

  if (!crane && !fatigue) {
    Add_Bending_Girder_Load(p, load, L, F, width, editable, yy);
  } else if (!crane) {
    Add_Single_Load_Bearing(p, load, L, yy);
  } else if (!bottom) {
    Add_Top_Flange_Wheel(p, load, L, yy);
    Add_Rail(p, r, L, editable, yy);
    Add_Rail_Fastening(p, r, L, F, width, editable, yy);
  } else {
    Add_Bottom_Flange_Wheels(p, load, L, F, yy);
  }
  Take_Input_Enable_Slot(editable);
  *y = yy;
}
