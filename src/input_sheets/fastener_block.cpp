#include "input_sheets/fastener_block.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "materials/fastener_admissibility.h"
#include "materials/nad_set.h"
#include "output/shared_dialogs.h"
#include "position/open_position.h"
#include "platform/cp850_text.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

// ---------------------------------------------------------------------------
// Units

constexpr double AREA_TO_DIALOG = 0.01;            // cm² per mm²
constexpr double AREA_TO_CALCULATION = 100.0;      // mm² per cm²
constexpr double PRELOAD_TO_DIALOG = 0.001;        // kN per N
constexpr double PRELOAD_TO_CALCULATION = 1000.0;  // N per kN

// Hole length of a slotted hole (shaft diameter plus the extra length), mm,
// and the shaft diameter it was formed with, from the last conversion to
// page units of a record with a slotted hole: a slot keeps its length when
// the diameter changes, and its addition as stored while it does not.
double slotted_hole_length = 0.0;
double slotted_hole_d = 0.0;

// The size and class the record held when it went to the page, which shows
// the derived ones in their place (own dimensions, own strengths).
struct Shown_In_Place {
  const Fastener_Record* record = nullptr;
  int size = 0;
  int strength_class = 0;
} shown_in_place;

// ---------------------------------------------------------------------------
// Block layout (offsets from the block's x)

constexpr int LIST_DX = 135;
constexpr int LIST_WIDTH = 3;  // characters
constexpr int CHECK_BOX_DX = 225;
constexpr int STAINLESS_DX = 295;

constexpr int DIMENSION_LABEL_DX = 20;
constexpr int DIMENSION_SYMBOL_DX = 205;
constexpr int DIMENSION_FIELD_DX = 240;
constexpr int DIMENSION_UNIT_DX = 305;
constexpr int WASHER_ONE_SIDE_DX = 190;
constexpr int WASHER_BOTH_SIDES_DX = 270;

constexpr int STRENGTH_LABEL_DX = 20;
constexpr int STRENGTH_SYMBOL_DX = 145;
constexpr int STRENGTH_INDEX_DX = 151;
constexpr int STRENGTH_FIELD_DX = 180;
constexpr int STRENGTH_UNIT_DX = 245;

constexpr int NOTE_DX = 130;
constexpr int OWN_STRENGTH_NOTE_DX = 175;
constexpr int OWN_STRENGTH_NOTE_INDEX_DX = 179;
constexpr int INDEX_DY = 2;

// f_ub above this makes a bolt of the user's strengths a high-strength
// bolt (N/mm²): 700 with the tolerance of the comparison.

constexpr int WASHERS_ONE_SIDE = 1;
constexpr int WASHERS_BOTH_SIDES = 2;

// One row of the user dimensions.
struct Dimension_Row {
  const char* label;
  const char* symbol;
  const char* index;
  int index_dx;
  const char* format;
  double Fastener_Record::*value;
  const char* unit;
};

constexpr int INDEX_DX = 213;
constexpr int NARROW_INDEX_DX = 211;  // beside the narrow "t"

constexpr Dimension_Row DIMENSION_ROWS[] = {
    {"Schaftdurchmesser", "d", "", INDEX_DX, "%6.1f", &Fastener_Record::d, "mm"},
    {"Nennlochspiel", "Δd"_cp, "", INDEX_DX, "%6.1f", &Fastener_Record::delta_d, "mm"},
    {"Bruttofläche (Schaft)"_cp, "A", "", INDEX_DX, "%6.3f", &Fastener_Record::A, "cm²"_cp},
    {"Spannungsfläche"_cp, "A", "s", INDEX_DX, "%6.3f", &Fastener_Record::A_s, "cm²"_cp},
    {"Schraubenkopf-Schlüsselweite"_cp, "d", "s", INDEX_DX, "%6.2f", &Fastener_Record::s, "mm"},
    {"Schraubenkopf-Eckenmaß"_cp, "d", "e", INDEX_DX, "%6.2f", &Fastener_Record::e, "mm"},
    {"Schraubenkopfhöhe"_cp, "t", "k", NARROW_INDEX_DX, "%6.1f", &Fastener_Record::t_k, "mm"},
    {"Höhe der Mutter"_cp, "t", "m", NARROW_INDEX_DX, "%6.1f", &Fastener_Record::t_m, "mm"},
    {"Unterlegscheibe-Durchmesser", "d", "p", INDEX_DX, "%6.1f", &Fastener_Record::d_p, "mm"},
    {"Unterlegscheibe-Blechdicke", "t", "p", NARROW_INDEX_DX, "%6.1f", &Fastener_Record::t_p, "mm"},
};

// ---------------------------------------------------------------------------
// List entries

constexpr int SIZE_ENTRIES = NAMED_BOLT_SIZE_COUNT;  // M5 .. M36
constexpr int SIZE_M22 = 7;                          // shown grey: a size rarely made
constexpr int NAME_SIZE = 8;

// The entry tables of the two lists by how the block is shown (the items
// keep a pointer to them, so two blocks of a page never recolour each
// other): sizes editable and read-only; classes editable, editable under
// the German annex, read-only.  Refilled at every build.
enum Entry_Look { LOOK_READ_ONLY, LOOK_EDITABLE, LOOK_EDITABLE_NA_DE, LOOK_COUNT };

struct Entry_Tables {
  std::array<std::array<char, NAME_SIZE>, SIZE_ENTRIES> size_names{};
  std::array<std::array<char, NAME_SIZE>, STRENGTH_CLASS_COUNT> class_names{};
  std::array<std::array<Choice_Entry, SIZE_ENTRIES>, LOOK_COUNT> sizes{};
  std::array<std::array<Choice_Entry, STRENGTH_CLASS_COUNT>, LOOK_COUNT> classes{};
};

Entry_Tables entry_tables;

// The classes that the German annex does not admit (DIN EN 1993-1-8/NA
// admits 4.6, 5.6, 8.8 and 10.9 of the carbon-steel classes).
bool Not_Admitted_Under_NA_DE(int strength_class) {
  return strength_class == CLASS_4_8 || strength_class == CLASS_5_8 || strength_class == CLASS_6_8;
}

void Copy_Name(std::array<char, NAME_SIZE>& name, const char* text) {
  std::snprintf(name.data(), name.size(), "%s", text);
}

const Choice_Entry* Fill_Size_Entries(Entry_Look look) {
  const Screen_Colour_Set& c = Screen_Colours;
  auto& entries = entry_tables.sizes[look];
  for (int i = 0; i < SIZE_ENTRIES; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Copy_Name(entry_tables.size_names[k], Get_Bolt_Size_Name(i));
    const int colour = look == LOOK_READ_ONLY ? c.silver : i == SIZE_M22 ? c.grey_130 : c.black;
    entries[k] = {colour, entry_tables.size_names[k].data()};
  }
  return entries.data();
}

const Choice_Entry* Fill_Class_Entries(Entry_Look look) {
  const Screen_Colour_Set& c = Screen_Colours;
  auto& entries = entry_tables.classes[look];
  for (int i = 0; i < STRENGTH_CLASS_COUNT; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Copy_Name(entry_tables.class_names[k], Get_Strength_Class_Name(i));
    int colour = c.black;
    if (look == LOOK_READ_ONLY) colour = c.silver;
    else if (i > LAST_CARBON_STEEL_CLASS) colour = c.brown;
    else if (look == LOOK_EDITABLE_NA_DE && Not_Admitted_Under_NA_DE(i)) colour = c.grey_130;
    entries[k] = {colour, entry_tables.class_names[k].data()};
  }
  return entries.data();
}

int fastener_block_count = 0;

// The high-strength note of the HV rule, none when the fastener is no
// high-strength bolt.
struct HV_Note {
  const char* text;
  int dx;
  bool tensile_index;  // the index "ub" under the note's "f"
};

HV_Note Get_HV_Note(const Fastener_Record& f) {
  if (!Is_High_Strength_Bolt(f)) return {nullptr, 0, false};
  if (f.own_strengths) return {"f     > 700 N/mm²: HV-Schraube"_cp, OWN_STRENGTH_NOTE_DX, true};
  if (f.strength_class == CLASS_STAINLESS_80) return {"Edelstahl A80: HV-Schraube", NOTE_DX, false};
  return {"FK 8.8 oder 10.9: HV-Schraube", NOTE_DX, false};
}

}  // namespace

int Reset_Fastener_Block_Count(int n) { return fastener_block_count = n; }

int Get_Fastener_Block_Count() { return fastener_block_count; }

void Add_Fastener_Block(Fastener_Record* fastener, int area, int x, int* y, int line_step, int field_step, int,
                        int editable, int, int) {
  if (!fastener || !y) return;
  const Screen_Colour_Set& c = Screen_Colours;
  Fastener_Record& f = *fastener;
  const int L = line_step;
  const Entry_Look look = !editable ? LOOK_READ_ONLY : Get_NAD_DE_Switch() ? LOOK_EDITABLE_NA_DE : LOOK_EDITABLE;
  const Choice_Entry* classes = Fill_Class_Entries(look);
  const Choice_Entry* sizes = Fill_Size_Entries(look);

  Take_Input_Enable_Slot(editable);
  const int colour = editable ? c.black : c.silver;
  const int unit_colour = editable ? c.grey_160 : c.silver;

  // Size row; a size the list does not offer (M14, M18) stays as held (the
  // list shows none).
  Add_Area_Text(area, x, *y, "Schraubengröße"_cp, c.font_normal, colour, 0);
  const int* size_slot = Take_Input_Enable_Slot(editable && !f.non_standard);
  Add_Area_Choice_List(area, x + LIST_DX, *y, sizes, c.font_normal, LIST_WIDTH, SIZE_ENTRIES, &f.size, size_slot);
  const int* slot = Take_Input_Enable_Slot(editable);
  Add_Area_Check_Box(area, x + CHECK_BOX_DX, *y, "Vorgabe", c.font_normal, colour, &f.non_standard, slot);

  if (f.non_standard) {
    const int* dimension_slot = Take_Input_Enable_Slot(editable);
    for (const Dimension_Row& row : DIMENSION_ROWS) {
      *y += L;
      // The clearance of an oversized hole is the catalogue's.
      const int* enable =
          row.value == &Fastener_Record::delta_d && f.hole_type == HOLE_OVERSIZED ? &c.off : dimension_slot;
      Add_Area_Text(area, x + DIMENSION_LABEL_DX, *y, row.label, c.font_normal, colour, 0);
      Add_Area_Text(area, x + DIMENSION_SYMBOL_DX, *y, row.symbol, c.font_normal, colour, 0);
      Add_Area_Text(area, x + row.index_dx, *y + INDEX_DY, row.index, c.font_small, colour, 0);
      Add_Area_Float_Field(area, x + DIMENSION_FIELD_DX, *y, &(f.*row.value), row.format, c.font_normal, colour,
                           enable);
      Add_Area_Text(area, x + DIMENSION_UNIT_DX, *y, row.unit, c.font_normal, unit_colour, 0);
    }
    *y += L;
    Add_Area_Text(area, x + DIMENSION_LABEL_DX, *y, "Unterlegscheibe", c.font_normal, colour, 0);
    Add_Area_Radio_Button(area, x + WASHER_ONE_SIDE_DX, *y, "einseitig", c.font_normal, colour, WASHERS_ONE_SIDE,
                          &f.washers, dimension_slot);
    Add_Area_Radio_Button(area, x + WASHER_BOTH_SIDES_DX, *y, "beidseitig", c.font_normal, colour,
                          WASHERS_BOTH_SIDES, &f.washers, dimension_slot);
  }

  // Class row.
  *y += L;
  Take_Input_Enable_Slot(editable);
  Add_Area_Text(area, x, *y, "Festigkeitsklasse", c.font_normal, colour, 0);
  const int* class_slot = Take_Input_Enable_Slot(editable && !f.own_strengths);
  Add_Area_Choice_List(area, x + LIST_DX, *y, classes, c.font_normal, LIST_WIDTH, STRENGTH_CLASS_COUNT,
                       &f.strength_class, class_slot);
  slot = Take_Input_Enable_Slot(editable);
  Add_Area_Check_Box(area, x + CHECK_BOX_DX, *y, "Vorgabe", c.font_normal, colour, &f.own_strengths, slot);
  if (f.strength_class > LAST_CARBON_STEEL_CLASS)
    Add_Area_Text(area, x + STAINLESS_DX, *y, "Edelstahl", c.font_small, c.brown, 0);
  *y += L;

  if (f.own_strengths) {
    const int* strength_slot = Take_Input_Enable_Slot(editable);
    const struct {
      const char* label;
      const char* index;
      double* value;
    } strengths[] = {{"char. Streckgrenze", "yb", &f.f_yb}, {"char. Zugfestigkeit", "ub", &f.f_ub}};
    for (const auto& row : strengths) {
      Add_Area_Text(area, x + STRENGTH_LABEL_DX, *y, row.label, c.font_normal, colour, 0);
      Add_Area_Text(area, x + STRENGTH_SYMBOL_DX, *y, "f", c.font_normal, colour, 0);
      Add_Area_Text(area, x + STRENGTH_INDEX_DX, *y + INDEX_DY, row.index, c.font_small, colour, 0);
      Add_Area_Float_Field(area, x + STRENGTH_FIELD_DX, *y, row.value, "%6.1f", c.font_normal, colour,
                           strength_slot);
      Add_Area_Text(area, x + STRENGTH_UNIT_DX, *y, "N/mm²"_cp, c.font_normal, unit_colour, 0);
      *y += L;
    }
  }

  // The HV rule's note on the line just above y (the field step below the
  // last row).  The rail's bolts are plain bolts of their class in normal
  // holes, a high-strength one with the large width across flats: the input
  // check takes them so (Take_Rail_Bolts_Of_Their_Class); the page changes
  // nothing of the record.
  Take_Input_Enable_Slot(editable);
  const HV_Note note = Get_HV_Note(f);
  const int note_y = *y - (L - field_step);
  if (note.text) {
    Add_Area_Text(area, x + note.dx, note_y, note.text, c.font_small, c.blue, 0);
    if (note.tensile_index)
      Add_Area_Text(area, x + OWN_STRENGTH_NOTE_INDEX_DX, note_y + INDEX_DY, "ub", c.font_small, c.blue, 0);
    *y = note_y + L;
  }

  Take_Input_Enable_Slot(editable);
  ++fastener_block_count;
}

Fastener_Record* Convert_Fastener_To_Dialog(Fastener_Record* fastener) {
  if (!fastener) return nullptr;
  Fastener_Record& f = *fastener;
  shown_in_place = {fastener, f.size, f.strength_class};
  // The derived size and class are not stored in the position file: a
  // record just read holds none yet, so they are derived here, on a copy,
  // as the conversion back derives them.
  if (f.non_standard || f.own_strengths) {
    Fastener_Record derived = f;
    Check_Fastener_Admissibility(&derived, nullptr, 0);
    f.reference_size = derived.reference_size;
    f.reference_class = derived.reference_class;
  }
  if (f.non_standard) f.size = f.reference_size;
  if (f.own_strengths) f.strength_class = f.reference_class;
  f.A = Kept_Dialog_Value(&f.A, AREA_TO_DIALOG);
  f.A_s = Kept_Dialog_Value(&f.A_s, AREA_TO_DIALOG);
  f.given_preload = Kept_Dialog_Value(&f.given_preload, PRELOAD_TO_DIALOG);
  if (f.hole_type > HOLE_OVERSIZED) {
    slotted_hole_length = f.d + f.hole_clearance;
    slotted_hole_d = f.d;
  }
  return fastener;
}

int Convert_Fastener_From_Dialog(Fastener_Record* fastener) {
  if (!fastener) return 1;
  Fastener_Record& f = *fastener;
  f.A = Kept_Calculation_Value(&f.A, AREA_TO_CALCULATION);
  f.A_s = Kept_Calculation_Value(&f.A_s, AREA_TO_CALCULATION);
  f.given_preload = Kept_Calculation_Value(&f.given_preload, PRELOAD_TO_CALCULATION);
  // (d + addition) - d is not the addition to the last bit: an addition
  // of 2.001 mm would come back as 2.0010000000000012.
  if (f.hole_type > HOLE_OVERSIZED && f.d != slotted_hole_d) f.hole_clearance = slotted_hole_length - f.d;
  // The size and class stored go back where the page showed the derived
  // ones in their place (its lists are read-only there).
  if (shown_in_place.record == fastener) {
    if (f.non_standard) f.size = shown_in_place.size;
    if (f.own_strengths) f.strength_class = shown_in_place.strength_class;
  }
  shown_in_place.record = nullptr;
  Fastener_Record checked = f;
  return Check_Fastener_Admissibility(&checked, nullptr, 0);
}
