#include "input_sheets/material_blocks.h"

#include <array>

#include "calculation/input_check.h"
#include "materials/nad_set.h"
#include "materials/steel_grades.h"
#include "output/shared_dialogs.h"
#include "platform/cp850_text.h"
#include "shell/position_file_text.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

// ---------------------------------------------------------------------------
// Safety-factor block

// One factor row: its label, the grey dot leader that ends 10 pixels before
// the gamma sign (none: no leader), the gamma's index, the factor and the
// mask bits that show it.
struct Safety_Factor_Row {
  const char* label;
  const char* leader;
  const char* index;
  double Partial_Safety_Factors::*factor;
  int bits;
};

constexpr Safety_Factor_Row SAFETY_FACTOR_ROWS[] = {
    {"Beanspruchbarkeit von Querschnitten", ". . . . . . . . . . . . .", "M0", &Partial_Safety_Factors::gamma_M0,
     0x004 | 0x010 | 0x040 | 0x100},
    {"Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen"_cp, nullptr, "M1",
     &Partial_Safety_Factors::gamma_M1, 0x008},
    {"Beanspruchbarkeit von Verbindungsmitteln", ". . . . . . . . .", "M2", &Partial_Safety_Factors::gamma_M2,
     0x001 | 0x002 | 0x010 | 0x020 | 0x040},
    {"Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", nullptr, "M3", &Partial_Safety_Factors::gamma_M3,
     0x100},
    {"Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", nullptr, "M3,ser",
     &Partial_Safety_Factors::gamma_M3_ser, 0x080},
    {"Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", nullptr, "M4", &Partial_Safety_Factors::gamma_M4,
     0x020},
    {"Beanspruchbarkeit von Bolzen im GZG", ". . . . . . . . . . . . .", "M6,ser",
     &Partial_Safety_Factors::gamma_M6_ser, 0x040},
    {"Beanspruchbarkeit von Hohlprofilverbindungen", ". . . . . .", "M5", &Partial_Safety_Factors::gamma_M5, 0x1000},
    {"Vorspannung hochfester Schrauben", ". . . . . . . . . . . . . . .", "M7", &Partial_Safety_Factors::gamma_M7,
     0x200},
    {"Gebrauchstauglichkeit", ". . . . . . . . . . . . . . . . . . . . . . . . . .", "M,ser",
     &Partial_Safety_Factors::gamma_M_ser, 0x400},
    {"Beanspruchbarkeit von Bauteilen im Brandfall", ". . . . . . .", "M,fi", &Partial_Safety_Factors::gamma_M_fi,
     0x800},
};

// Bits of the column rule: the rows of gamma_M1, gamma_M4 and gamma_M3
// have the longest labels and push the columns right; gamma_M3,ser and
// gamma_M,ser have long indices and pull the gamma sign left.
constexpr int WIDE_LABEL_BITS = 0x008 | 0x020 | 0x100;
constexpr int LONG_INDEX_BITS = 0x080 | 0x400;

// Offsets of the safety-factor block from its x.
constexpr int SAFETY_BRACKET_DX = 110;    // "("
constexpr int SAFETY_CHECK_BOX_DX = 137;  // "genormt)"
constexpr int LEADER_GAP = 10;            // dot leader ends this far before the gamma sign
constexpr int SYMBOL_INDEX_DX = 8;        // index of the gamma sign
constexpr int INDEX_DY = 2;               // indices stand 2 pixels below the baseline

// ---------------------------------------------------------------------------
// Grade block

constexpr int GRADE_LIST_ENTRIES = LAST_BANDED_STEEL_GRADE + 1;  // grades 0 .. 25
constexpr int GRADE_LIST_WIDTH = 12;                             // characters

constexpr int GRADE_LIST_DX = 80;
constexpr int GRADE_CHECK_BOX_DX = 242;
constexpr int GRADE_VALUE_LABEL_DX = 20;
constexpr int GRADE_UNIT_DX = 245;
// Red f_u: the shown f_y exceeds the shown f_u by more than this, N/mm².
constexpr double STRENGTH_ORDER_TOLERANCE = 0.001;

// Grades of the green families (S235 .. S450, the thermomechanically
// rolled M/ML grades, the hollow sections S235 H .. S355 H, the MH/MLH
// grades); the others of the list (N/NL, weathering and quenched grades,
// NH/NLH) are brown, so that neighbouring families differ.
bool Green_Grade_Family(int grade) {
  return (grade >= 0 && grade <= 3) || (grade >= 8 && grade <= 11) || (grade >= 15 && grade <= 17) ||
         (grade >= 22 && grade <= 25);
}

// The entries of the grade list, one table for editable and one for
// read-only blocks (the items keep a pointer to it, so two blocks of a page
// never recolour each other); refilled at every build.
std::array<std::array<Choice_Entry, GRADE_LIST_ENTRIES>, 2> grade_entries{};

const Choice_Entry* Fill_Grade_Entries(int editable) {
  auto& entries = grade_entries[editable ? 1 : 0];
  for (int grade = 0; grade < STEEL_GRADE_COUNT; ++grade) {
    const int entry = Map_Grade_To_List_Entry(grade);
    if (entry < 0) continue;
    const int colour = !editable ? Screen_Colours.silver
                       : Green_Grade_Family(grade) ? Screen_Colours.green
                                                   : Screen_Colours.brown;
    entries[static_cast<std::size_t>(entry)] = {colour, Steel_Grade_Table[grade].name.text};
  }
  return entries.data();
}

// One value row of the grade block: the symbol's x, the index's x, the
// field's x and format, and the unit.
struct Value_Row {
  const char* label;
  const char* symbol;
  int symbol_dx;
  const char* index;
  int index_dx;
  int field_dx;
  const char* format;
  const char* unit;
};

constexpr Value_Row YIELD_ROW = {"char. Streckgrenze", "f", 145, "y", 151, 180, "%6.1f", "N/mm²"_cp};
constexpr Value_Row TENSILE_ROW = {"char. Zugfestigkeit", "f", 145, "u", 151, 180, "%6.1f", "N/mm²"_cp};
constexpr Value_Row MODULUS_ROW = {"E-Modul", "E", 145, "", 153, 164, "%8.1f", "N/mm²"_cp};
constexpr Value_Row BETA_W_ROW = {"Korrelationsbeiwert", "β"_cp, 145, "w", 153, 180, "%6.2f", ""};
constexpr Value_Row ALPHA_T_ROW = {"Temperaturkoeffizient", "α"_cp, 155, "T", 163, 180, "%6.2f", "10   1/K"};
// The exponent "-5" of alpha_T's unit: its x from the block's x and its
// rise above the baseline.
constexpr int EXPONENT_DX = 258;
constexpr int EXPONENT_RISE = 6;

// Adds one value row at y: label, symbol, index, the field bound to value
// (in the field colour) and the unit.
void Add_Value_Row(int area, int x, int y, const Value_Row& row, double* value, const int* enable, int colour,
                   int field_colour, int unit_colour) {
  const Screen_Colour_Set& c = Screen_Colours;
  Add_Area_Text(area, x + GRADE_VALUE_LABEL_DX, y, row.label, c.font_normal, colour, 0);
  Add_Area_Text(area, x + row.symbol_dx, y, row.symbol, c.font_normal, colour, 0);
  Add_Area_Text(area, x + row.index_dx, y + INDEX_DY, row.index, c.font_small, colour, 0);
  Add_Area_Float_Field(area, x + row.field_dx, y, value, row.format, c.font_normal, field_colour, enable);
  Add_Area_Text(area, x + GRADE_UNIT_DX, y, row.unit, c.font_normal, unit_colour, 0);
}

int grade_block_count = 0;

// ---------------------------------------------------------------------------
// Plate block

struct Plate_Layout {
  int label_width;
  const char* thickness;  // none: no labels
  const char* width;
  const char* length;
};

constexpr Plate_Layout PLATE_LAYOUTS[] = {
    {110, "Blechdicke", "Blechbreite", "Blechlänge"_cp},
    {80, "Dicke", "Breite", "Länge"_cp},
    {30, nullptr, nullptr, nullptr},
};

int plate_layout_type = PLATE_LAYOUT_LONG_LABELS;

constexpr int PLATE_SYMBOL_BACK = 30;  // the symbol stands this far left of the field
constexpr int PLATE_UNIT_DX = 65;      // "mm" right of the field

}  // namespace

// ---------------------------------------------------------------------------

Safety_Factor_Columns Get_Safety_Factor_Columns(int row_mask) {
  const bool long_index = (row_mask & LONG_INDEX_BITS) != 0;
  if (row_mask != 0 && (row_mask & WIDE_LABEL_BITS) == 0) return {long_index ? 310 : 325, 360, 425};
  return {row_mask == 0 || long_index ? 335 : 350, 385, 450};
}

void Add_Safety_Factor_Block(Partial_Safety_Factors* factors, int area, int x, int* y, int line_step, int,
                             int, int editable, int row_mask, int) {
  if (!factors || !y) return;
  const Screen_Colour_Set& c = Screen_Colours;
  const Safety_Factor_Columns columns = Get_Safety_Factor_Columns(row_mask);

  const int* heading_slot = Take_Input_Enable_Slot(editable);
  const int heading_colour = editable ? c.black : c.silver;
  Add_Area_Text(area, x, *y, "Materialsicherheit", c.font_heading, c.black, 0);
  Add_Area_Text(area, x + SAFETY_BRACKET_DX, *y, "(", c.font_normal, heading_colour, 0);
  Add_Area_Check_Box(area, x + SAFETY_CHECK_BOX_DX, *y, "genormt)", c.font_normal, heading_colour, &factors->mode,
                     heading_slot);
  *y += line_step;

  const int* row_slot = Take_Input_Enable_Slot(editable && factors->mode == 0);
  const int row_colour = *row_slot ? c.black : c.blue;
  // Factors of the annex while the annex is not in force: the block holds
  // the position's values, not the annex's, and says so.
  const bool annex_not_loaded = factors->mode != 0 && Get_NAD_Load_Problem() != nullptr;
  for (const Safety_Factor_Row& row : SAFETY_FACTOR_ROWS) {
    if (row_mask != 0 && (row_mask & row.bits) == 0) continue;
    Add_Area_Text(area, x, *y, row.label, c.font_normal, row_colour, 0);
    if (row.leader) Add_Area_Text(area, x + columns.symbol - LEADER_GAP, *y, row.leader, c.font_normal, c.grey_130, 1);
    Add_Area_Text(area, x + columns.symbol, *y, "γ"_cp, c.font_normal, row_colour, 0);
    Add_Area_Text(area, x + columns.symbol + SYMBOL_INDEX_DX, *y + INDEX_DY, row.index, c.font_small, row_colour, 0);
    if (annex_not_loaded) {
      Add_Area_Text(area, x + columns.field, *y, SAFETY_FACTORS_ANNEX_NOT_LOADED, c.font_normal, c.red, 0);
    } else {
      Add_Area_Float_Field(area, x + columns.field, *y, &(factors->*row.factor), "%6.2f", c.font_normal, row_colour,
                           row_slot);
    }
    Add_Area_Text(area, x + columns.unit, *y, "", c.font_normal, row_colour, 0);
    *y += line_step;
  }
  Take_Input_Enable_Slot(editable);
}

int Map_Grade_To_List_Entry(int grade) { return grade >= 0 && grade < GRADE_LIST_ENTRIES ? grade : -1; }

int Reset_Grade_Block_Count(int n) { return grade_block_count = n; }

int Get_Grade_Block_Count() { return grade_block_count; }

void Add_Steel_Grade_Block(Material_Record* material, int area, int x, int* y, int line_step, int, int,
                           int editable, int colour, int mask) {
  if (!material || !y) return;
  const Screen_Colour_Set& c = Screen_Colours;
  Material_Record& m = *material;
  const Choice_Entry* entries = Fill_Grade_Entries(editable);

  Take_Input_Enable_Slot(editable);
  Add_Area_Text(area, x, *y, "Stahlsorte", c.font_normal, editable ? colour : c.silver, 0);

  // A grade the list does not offer stays as the record holds it (the list
  // shows none; the input check says what it takes).
  const int* list_slot = Take_Input_Enable_Slot(editable && !m.own_values);
  Add_Area_Choice_List(area, x + GRADE_LIST_DX, *y, entries, c.font_normal, GRADE_LIST_WIDTH, GRADE_LIST_ENTRIES,
                       &m.grade, list_slot);

  const int* slot = Take_Input_Enable_Slot(editable);
  const int text_colour = editable ? colour : c.silver;
  const int unit_colour = editable ? c.grey_160 : c.silver;
  Add_Area_Check_Box(area, x + GRADE_CHECK_BOX_DX, *y, "Vorgabe", c.font_normal, text_colour, &m.own_values, slot);

  // A text field takes no more characters than its text holds when it is
  // bound: the identifier is padded to its 25 characters first (the file
  // keeps the padded form).
  Pad_String_Blanks(m.name, MATERIAL_NAME_SIZE);
  Add_Area_Text(area, x, *y + line_step, "Kennung", c.font_normal, text_colour, 0);
  Add_Area_Text_Field(area, x + GRADE_LIST_DX, *y + line_step, m.name, c.font_normal, text_colour, slot);
  Set_Text_Field_Width(area, MATERIAL_NAME_SIZE - 1);
  *y += 2 * line_step;

  if (m.own_values) {
    const int* value_slot = Take_Input_Enable_Slot(editable);
    const int row_colour = editable ? colour : c.grey_130;
    Strength_Pair& shown = m.band[BAND_TO_40];
    Add_Value_Row(area, x, *y, YIELD_ROW, &shown.f_y, value_slot, row_colour, row_colour, unit_colour);
    *y += line_step;
    const bool inverted = shown.f_y > shown.f_u + STRENGTH_ORDER_TOLERANCE;
    Add_Value_Row(area, x, *y, TENSILE_ROW, &shown.f_u, value_slot, row_colour, inverted ? c.red : row_colour,
                  unit_colour);
    *y += line_step;
    // The user's strengths hold for every thickness: the other bands follow
    // the first where the person changes it (Take_Option_Changes).

    if (mask & GRADE_ROW_E) {
      Add_Value_Row(area, x, *y, MODULUS_ROW, &m.E, value_slot, row_colour, row_colour, unit_colour);
      *y += line_step;
    }
    if (mask & GRADE_ROW_BETA_W) {
      Add_Value_Row(area, x, *y, BETA_W_ROW, &m.beta_w, value_slot, row_colour, row_colour, unit_colour);
      *y += line_step;
    }
    if (mask & GRADE_ROW_ALPHA_T) {
      Add_Value_Row(area, x, *y, ALPHA_T_ROW, &m.alpha_T, value_slot, row_colour, row_colour, unit_colour);
      Add_Area_Text(area, x + EXPONENT_DX, *y - EXPONENT_RISE, "-5", c.font_small, unit_colour, 0);
      *y += line_step;
    }
  }
  Take_Input_Enable_Slot(editable);
  ++grade_block_count;
}

int Set_Plate_Block_Layout(int type) {
  plate_layout_type = type >= PLATE_LAYOUT_LONG_LABELS && type <= PLATE_LAYOUT_NO_LABELS ? type
                                                                                         : PLATE_LAYOUT_LONG_LABELS;
  return PLATE_LAYOUTS[plate_layout_type].label_width;
}

int Add_Plate_Block(Plate_Record* plate, int area, int x, int* y, int line_step, int field_step, int width,
                    int editable, int colour, int mask, const char* index) {
  if (!y) return 0;
  if (!plate || mask == 0) return *y;
  const Screen_Colour_Set& c = Screen_Colours;
  const Plate_Layout& layout = PLATE_LAYOUTS[plate_layout_type];
  const int w = layout.label_width;
  const int* slot = Take_Input_Enable_Slot(editable);
  const int text_colour = editable ? colour : c.silver;
  const int unit_colour = editable ? c.grey_160 : c.silver;

  // label (none without labels), symbol, the index's offset from the symbol
  const auto row = [&](const char* label, const char* symbol, int index_dx, double* value) {
    if (label) Add_Area_Text(area, x, *y, label, c.font_normal, text_colour, 0);
    Add_Area_Text(area, x + w - PLATE_SYMBOL_BACK, *y, symbol, c.font_normal, text_colour, 0);
    Add_Area_Text(area, x + w - PLATE_SYMBOL_BACK + index_dx, *y + INDEX_DY, index ? index : "", c.font_small,
                  text_colour, 0);
    Add_Area_Float_Field(area, x + w, *y, value, "%6.1f", c.font_normal, text_colour, slot);
    Add_Area_Text(area, x + w + PLATE_UNIT_DX, *y, "mm", c.font_normal, unit_colour, 0);
    *y += line_step;
  };
  const bool round = (mask & PLATE_ROUND) && (mask & (PLATE_WIDTH | PLATE_LENGTH));
  if (mask & PLATE_THICKNESS) row(layout.thickness, "t", 6, &plate->t);
  if (round) {
    row("Durchmesser", "⌀"_cp, 8, &plate->b);
    plate->l = plate->b;
  } else {
    if (mask & PLATE_WIDTH) row(layout.width, "b", 8, &plate->b);
    if (mask & PLATE_LENGTH) row(layout.length, "l", 4, &plate->l);
  }
  if (mask & PLATE_MATERIAL)
    Add_Steel_Grade_Block(&plate->material, area, x, y, line_step, field_step, width, editable, colour, mask);
  Take_Input_Enable_Slot(editable);
  return *y;
}
