// The fastener block of the crane rail's bolts built into a view area, and
// the conversion of a fastener between calculation and page units.  The
// high-strength classes are those of EN 1993-1-8 3.1.2(2) (8.8 and 10.9 may
// be preloaded; stainless A4-80 is treated alike); the strengths of the
// classes are those of EN 1993-1-8 Table 3.1.
#include "input_sheets/fastener_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input_sheet_fixture.h"
#include "materials/nad_set.h"
#include "platform/cp850_text.h"
#include "platform/px_colours.h"
#include "support/test_support.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

using namespace input_sheet_test;

constexpr int X = 20;
constexpr int TOP = 30;
constexpr int LINE = 22;
constexpr int FIELD = 18;
constexpr int WIDTH = 400;

// A bolt of the catalogue.
Fastener_Record Bolt(int size, int strength_class) {
  Fastener_Record f;
  Init_Fastener(&f);
  f.size = size;
  f.strength_class = strength_class;
  return f;
}

class Fastener_Block_Test : public Input_Sheet_Test {
 protected:
  void SetUp() override {
    Input_Sheet_Test::SetUp();
    Forget_NAD_State();
    Use_Annex(NAD_NAME_GERMANY);
    Clear_View_Area(area_);
    Reset_Input_Enable_Flags();
    Reset_Fastener_Block_Count(0);
  }
  void TearDown() override {
    Forget_NAD_State();
    Input_Sheet_Test::TearDown();
  }
  static void Use_Annex(const char* name) {
    Set_Active_NAD_Name(name);
    Activate_NAD();
  }
  // Builds the block as the crane-runway block does.
  int Build(Fastener_Record* f, int editable = 1) {
    Clear_View_Area(area_);
    Reset_Input_Enable_Flags();
    int y = TOP;
    Add_Fastener_Block(f, area_, X, &y, LINE, FIELD, WIDTH, editable, FASTENER_OPTIONS_RAIL_BOLTS, 0);
    return y;
  }
  std::vector<Item> Showing(const std::string& shown) const {
    std::vector<Item> found;
    for (const Item& item : Items())
      if (item.shown == shown) found.push_back(item);
    return found;
  }
  // The choice lists: sizes first, classes second.
  std::vector<const Area_Item*> Choice_Lists() const {
    std::vector<const Area_Item*> lists;
    for (const auto& item : Find_View_Area(area_)->items)
      if (item->kind == Area_Item_Kind::choice_list) lists.push_back(item.get());
    return lists;
  }

  test_support::Scoped_Environment_Variable data_{"DATA", EC3_SOURCE_ROOT "/examples/environment/DATA"};
  test_support::Scoped_Environment_Variable dram_{"DRAM", nullptr};
};

// ---------------------------------------------------------------------------
// The block

// Classes 8.8 and 10.9, stainless 80 and user strengths with f_ub above
// 700 N/mm² make a high-strength (HV) bolt: the note one field step below
// the last row and the large width across flats; every other bolt has it
// cleared and no note.
TEST_F(Fastener_Block_Test, TheHighStrengthRuleByClassAndStrengths) {
  const std::string own_note = "f     > 700 N/mm²: HV-Schraube"_cp;
  struct Case {
    const char* source;
    int strength_class, own;
    double f_ub;
    std::string note;  // empty: none
    int note_dx, large_flats;
  } cases[] = {
      {"4.6", CLASS_4_6, 0, 0.0, "", 0, 0},
      {"6.8", CLASS_6_8, 0, 0.0, "", 0, 0},
      {"8.8", CLASS_8_8, 0, 0.0, "FK 8.8 oder 10.9: HV-Schraube", 130, 1},
      {"10.9", CLASS_10_9, 0, 0.0, "FK 8.8 oder 10.9: HV-Schraube", 130, 1},
      {"stainless 70", CLASS_STAINLESS_70, 0, 0.0, "", 0, 0},
      {"stainless 80", CLASS_STAINLESS_80, 0, 0.0, "Edelstahl A80: HV-Schraube", 130, 1},
      {"own f_ub 800 (as 8.8)", CLASS_4_6, 1, 800.0, own_note, 175, 1},
      {"own f_ub 700", CLASS_8_8, 1, 700.0, "", 0, 0},
      {"own f_ub 700.1: not above", CLASS_8_8, 1, 700.1, "", 0, 0},
      {"own f_ub 700.2", CLASS_4_6, 1, 700.2, own_note, 175, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Fastener_Record f = Bolt(6, c.strength_class);
    f.own_strengths = c.own;
    f.f_yb = 640.0;
    f.f_ub = c.f_ub;
    f.large_flats = 1 - c.large_flats;
    f.preloaded = 1;
    const int y = Build(&f);
    // The class row at TOP + LINE, the strength rows after it.
    const int rows_end = TOP + 2 * LINE + (c.own ? 2 * LINE : 0);
    // The page changes nothing of the record: the input check takes the
    // rail's bolts as plain bolts of their class, a high-strength one with
    // the large width across flats (the page once set both).
    EXPECT_EQ(f.large_flats, 1 - c.large_flats);
    EXPECT_EQ(f.preloaded, 1);
    const std::vector<Item> notes = Showing(c.note.empty() ? "FK 8.8 oder 10.9: HV-Schraube" : c.note);
    if (c.note.empty()) {
      EXPECT_TRUE(notes.empty());
      EXPECT_TRUE(Showing("Edelstahl A80: HV-Schraube").empty());
      EXPECT_TRUE(Showing(own_note).empty());
      EXPECT_EQ(y, rows_end);
    } else {
      ASSERT_EQ(notes.size(), 1u);
      EXPECT_EQ(notes[0].x, X + c.note_dx);
      EXPECT_EQ(notes[0].y, rows_end - (LINE - FIELD));
      EXPECT_EQ(notes[0].colour, DUMP_BLUE);
      EXPECT_EQ(y, rows_end - (LINE - FIELD) + LINE);
      const std::vector<Item> ub = Showing("ub");
      bool index_under_note = false;
      for (const Item& item : ub) index_under_note |= item.x == X + 179 && item.y == notes[0].y + 2;
      EXPECT_EQ(index_under_note, c.own == 1);
    }
  }
}

TEST_F(Fastener_Block_Test, StainlessClassesAreMarked) {
  for (int strength_class = 0; strength_class < STRENGTH_CLASS_COUNT; ++strength_class) {
    SCOPED_TRACE(strength_class);
    Fastener_Record f = Bolt(4, strength_class);
    Build(&f);
    const std::vector<Item> marks = Showing("Edelstahl");
    if (strength_class > LAST_CARBON_STEEL_CLASS) {
      ASSERT_EQ(marks.size(), 1u);
      EXPECT_EQ(marks[0].x, X + 295);
      EXPECT_EQ(marks[0].y, TOP + LINE);
      EXPECT_EQ(marks[0].colour, DUMP_BROWN);
    } else {
      EXPECT_TRUE(marks.empty());
    }
  }
}

// DIN EN 1993-1-8/NA admits 4.6, 5.6, 8.8 and 10.9 of the carbon-steel
// classes: under the German annex 4.8, 5.8 and 6.8 are grey, and still
// entries of the list.  The recommended values admit them all.
TEST_F(Fastener_Block_Test, ClassesTheGermanAnnexDoesNotAdmitAreGrey) {
  const struct {
    const char* annex;
    std::vector<std::string> colours;  // of 4.6, 4.8, 5.6, 5.8, 6.8, 8.8, 10.9, 50, 70, 80
  } cases[] = {
      {NAD_NAME_GERMANY,
       {DUMP_BLACK, DUMP_GREY_130, DUMP_BLACK, DUMP_GREY_130, DUMP_GREY_130, DUMP_BLACK, DUMP_BLACK, DUMP_BROWN,
        DUMP_BROWN, DUMP_BROWN}},
      {NAD_NAME_STANDARD,
       {DUMP_BLACK, DUMP_BLACK, DUMP_BLACK, DUMP_BLACK, DUMP_BLACK, DUMP_BLACK, DUMP_BLACK, DUMP_BROWN, DUMP_BROWN,
        DUMP_BROWN}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.annex);
    Use_Annex(c.annex);
    Fastener_Record f = Bolt(6, CLASS_8_8);
    Build(&f);
    const std::vector<const Area_Item*> lists = Choice_Lists();
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists[1]->entry_count, 10);
    const char* names[] = {"4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "10.9", "50", "70", "80"};
    for (int i = 0; i < 10; ++i) {
      EXPECT_STREQ(lists[1]->entries[i].text, names[i]);
      EXPECT_EQ(Dump_Colour(lists[1]->entries[i].colour), c.colours[static_cast<std::size_t>(i)]) << names[i];
    }
  }
}

// M5 .. M36, the 22 mm size grey; a read-only block has every entry silver.
TEST_F(Fastener_Block_Test, TheSizeList) {
  Fastener_Record f = Bolt(6, CLASS_8_8);
  Build(&f);
  const Area_Item* sizes = Choice_Lists()[0];
  ASSERT_EQ(sizes->entry_count, 12);
  const char* names[] = {"M5", "M6", "M8", "M10", "M12", "M16", "M20", "M22", "M24", "M27", "M30", "M36"};
  for (int i = 0; i < 12; ++i) {
    EXPECT_STREQ(sizes->entries[i].text, names[i]);
    EXPECT_EQ(Dump_Colour(sizes->entries[i].colour), i == 7 ? DUMP_GREY_130 : DUMP_BLACK) << names[i];
  }
  EXPECT_EQ(sizes->x1, X + 135);
  Build(&f, 0);
  for (const Area_Item* list : Choice_Lists())
    for (int i = 0; i < list->entry_count; ++i) EXPECT_EQ(Dump_Colour(list->entries[i].colour), DUMP_SILVER);
  for (const Item& item : Items("check_box")) EXPECT_EQ(item.colour, DUMP_SILVER);
  EXPECT_EQ(Showing("Schraubengröße"_cp)[0].colour, DUMP_SILVER);
}

// With the user dimensions the size list is read-only and ten dimension
// rows and the washer row follow; the areas are shown in cm².
TEST_F(Fastener_Block_Test, UserDimensionsShowTenRowsAndTheWashers) {
  Fastener_Record f = Bolt(6, CLASS_8_8);
  f.non_standard = 1;
  f.d = 20.0;
  f.delta_d = 2.0;
  f.A = 3.142;  // cm² on the page
  f.A_s = 2.45;
  f.washers = 2;
  const int y = Build(&f);
  EXPECT_EQ(Choice_Lists()[0]->enable[0], 0);
  EXPECT_EQ(Choice_Lists()[1]->enable[0], 1);
  const struct {
    const char* label;
    const char* symbol;
    const char* index;
    int index_dx;
    const char* unit;
  } rows[] = {
      {"Schaftdurchmesser", "d", "", 213, "mm"},
      {"Nennlochspiel", "\xA3" "d", "", 213, "mm"},
      {"Bruttofläche (Schaft)", "A", "", 213, "cm²"},
      {"Spannungsfläche", "A", "s", 213, "cm²"},
      {"Schraubenkopf-Schlüsselweite", "d", "s", 213, "mm"},
      {"Schraubenkopf-Eckenmaß", "d", "e", 213, "mm"},
      {"Schraubenkopfhöhe", "t", "k", 211, "mm"},
      {"Höhe der Mutter", "t", "m", 211, "mm"},
      {"Unterlegscheibe-Durchmesser", "d", "p", 213, "mm"},
      {"Unterlegscheibe-Blechdicke", "t", "p", 211, "mm"},
  };
  const std::vector<Item> fields = Items("float_field");
  ASSERT_EQ(fields.size(), 10u);
  for (std::size_t k = 0; k < 10; ++k) {
    SCOPED_TRACE(rows[k].label);
    const int row_y = TOP + LINE * (1 + static_cast<int>(k));
    const std::vector<Item> label = Showing(cp850::Utf8_To_Cp850(rows[k].label));
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].x, X + 20);
    EXPECT_EQ(label[0].y, row_y);
    bool symbol = false, index = false, unit = false;
    for (const Item& item : Items("text")) {
      if (item.y == row_y && item.x == X + 205) symbol |= item.shown == rows[k].symbol;
      if (item.y == row_y + 2 && item.x == X + rows[k].index_dx) index |= item.shown == rows[k].index;
      if (item.y == row_y && item.x == X + 305)
        unit |= item.shown == cp850::Utf8_To_Cp850(rows[k].unit) && item.colour == DUMP_GREY_160;
    }
    EXPECT_TRUE(symbol);
    EXPECT_TRUE(index);
    EXPECT_TRUE(unit);
    EXPECT_EQ(fields[k].x, X + 240);
    EXPECT_EQ(fields[k].y, row_y);
    EXPECT_EQ(fields[k].enable, "1");
  }
  EXPECT_EQ(fields[2].shown, " 3.142");
  EXPECT_EQ(fields[3].shown, " 2.450");
  const int washer_y = TOP + 11 * LINE;
  EXPECT_EQ(Showing("Unterlegscheibe")[0].y, washer_y);
  const std::vector<Item> radios = Items("radio_button");
  ASSERT_EQ(radios.size(), 2u);
  EXPECT_EQ(radios[0].shown, "einseitig=2");
  EXPECT_EQ(radios[0].x, X + 190);
  EXPECT_EQ(radios[1].shown, "beidseitig=2");
  EXPECT_EQ(radios[1].x, X + 270);
  // The class row follows the washers; 8.8 adds its note.
  EXPECT_EQ(Showing("Festigkeitsklasse")[0].y, washer_y + LINE);
  EXPECT_EQ(y, washer_y + 2 * LINE + FIELD);
}

// The clearance of an oversized hole is the catalogue's: read-only, build
// after build; the hole stays as held (the input check takes the rail's
// bolts in normal holes; the build once made the hole normal).
TEST_F(Fastener_Block_Test, TheClearanceOfAnOversizedHoleIsReadOnly) {
  Fastener_Record f = Bolt(6, CLASS_8_8);
  f.non_standard = 1;
  f.hole_type = HOLE_OVERSIZED;
  Build(&f);
  EXPECT_EQ(Items("float_field")[1].enable, "0");
  EXPECT_EQ(Items("float_field")[0].enable, "1");
  EXPECT_EQ(f.hole_type, HOLE_OVERSIZED);
  Build(&f);
  EXPECT_EQ(Items("float_field")[1].enable, "0");
}

// A record read from a file with options the rail's bolts never have comes
// out of the build as read, a size the list does not offer shown as none:
// the file saved keeps them, and the input check takes the rail's bolts as
// plain bolts of their class (the build once cleared them and made the
// size M5).
TEST_F(Fastener_Block_Test, TheBuildLeavesTheConnectionOptionsAsHeld) {
  struct Case {
    const char* source;
    int strength_class;
    int countersunk_after;
  } cases[] = {{"10.9", CLASS_10_9, 0}, {"stainless 70", CLASS_STAINLESS_70, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Fastener_Record f = Bolt(12, c.strength_class);  // M14: no entry of the list
    f.type = FASTENER_INJECTION_BOLT;
    f.hole_type = HOLE_LONG_SLOT_TRANSVERSE;
    f.fitted = 1;
    f.preloaded = 1;
    f.countersunk = 1;
    f.tapped_hole = 1;
    Build(&f);
    EXPECT_EQ(f.type, FASTENER_INJECTION_BOLT);
    EXPECT_EQ(f.size, 12);
    EXPECT_EQ(f.hole_type, HOLE_LONG_SLOT_TRANSVERSE);
    EXPECT_EQ(f.fitted, 1);
    EXPECT_EQ(f.preloaded, 1);
    EXPECT_EQ(f.countersunk, 1);
    EXPECT_EQ(f.tapped_hole, 1);
    EXPECT_EQ(Items("choice_list")[0].shown, "");
  }
}

// Slots: labels, size list, size check box, the dimension rows, class row,
// class list, class check box, the strength rows, the note, closing.
TEST_F(Fastener_Block_Test, SlotsAndCount) {
  Fastener_Record f = Bolt(6, CLASS_8_8);
  f.non_standard = 1;
  f.own_strengths = 1;
  Build(&f);
  EXPECT_EQ(Input_Enable_Cursor, 9);
  Build(&f, 0);
  EXPECT_EQ(Input_Enable_Cursor, 9);
  f.non_standard = f.own_strengths = 0;
  Build(&f);
  EXPECT_EQ(Input_Enable_Cursor, 7);
  EXPECT_EQ(Get_Fastener_Block_Count(), 3);
  EXPECT_EQ(Reset_Fastener_Block_Count(0), 0);
  EXPECT_EQ(Get_Fastener_Block_Count(), 0);
}

TEST_F(Fastener_Block_Test, UserStrengthRows) {
  Fastener_Record f = Bolt(6, CLASS_8_8);
  f.own_strengths = 1;
  f.f_yb = 640.0;
  f.f_ub = 800.0;
  Build(&f);
  EXPECT_EQ(Choice_Lists()[1]->enable[0], 0);
  const std::vector<Item> fields = Items("float_field");
  ASSERT_EQ(fields.size(), 2u);
  const int class_y = TOP + LINE;
  const char* labels[] = {"char. Streckgrenze", "char. Zugfestigkeit"};
  const char* values[] = {" 640.0", " 800.0"};
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int row_y = class_y + LINE * (k + 1);
    EXPECT_EQ(Showing(labels[k])[0].y, row_y);
    EXPECT_EQ(fields[i].x, X + 180);
    EXPECT_EQ(fields[i].y, row_y);
    EXPECT_EQ(fields[i].shown, values[k]);
  }
  EXPECT_EQ(Showing("yb")[0].x, X + 151);
}

// ---------------------------------------------------------------------------
// Units

// Areas and preload that the page did not change come back bit for bit,
// however often the record goes to the page and back; plain scaling would
// not (the premise is checked first).
TEST_F(Fastener_Block_Test, UneditedAreasAndPreloadComeBackBitForBit) {
  volatile double hundredth = 0.01, thousandth = 0.001;  // kept from being folded
  ASSERT_NE(218.0 * hundredth * 100.0, 218.0);
  ASSERT_NE(50300.0 * thousandth * 1000.0, 50300.0);
  Fastener_Record f = Bolt(6, CLASS_8_8);
  f.non_standard = 1;
  f.d = 20.0;
  f.A = 314.1592653589793;
  f.A_s = 218.0;
  f.given_preload = 50300.0;
  for (int pair = 0; pair < 100; ++pair) {
    Convert_Fastener_To_Dialog(&f);
    EXPECT_NEAR(f.A_s, 2.18, 1e-15);
    Convert_Fastener_From_Dialog(&f);
  }
  EXPECT_EQ(f.A, 314.1592653589793);
  EXPECT_EQ(f.A_s, 218.0);
  EXPECT_EQ(f.given_preload, 50300.0);
}

// A typed value is converted once; from then on it comes back as it was
// stored.
TEST_F(Fastener_Block_Test, ATypedAreaIsConvertedOnce) {
  Fastener_Record f = Bolt(6, CLASS_8_8);
  f.non_standard = 1;
  f.d = 20.0;
  f.A_s = 245.0;
  Convert_Fastener_To_Dialog(&f);
  f.A_s = 2.18;          // typed, cm²
  f.given_preload = 50.3;  // typed, kN
  Convert_Fastener_From_Dialog(&f);
  EXPECT_LE(std::fabs(f.A_s - 218.0), std::nextafter(218.0, 1e9) - 218.0);
  EXPECT_LE(std::fabs(f.given_preload - 50300.0), std::nextafter(50300.0, 1e9) - 50300.0);
  const double stored = f.A_s;
  for (int pair = 0; pair < 3; ++pair) {
    Convert_Fastener_To_Dialog(&f);
    Convert_Fastener_From_Dialog(&f);
  }
  EXPECT_EQ(f.A_s, stored);
}

// The conversion back derives the catalogue size nearest to the user's
// shaft diameter and the class nearest to the user's f_ub; the next
// conversion to the page shows them.
TEST_F(Fastener_Block_Test, DerivedSizeAndClassAreShownAfterAPairOfConversions) {
  Fastener_Record f = Bolt(8, CLASS_4_6);
  f.non_standard = 1;
  f.d = 24.0;
  f.own_strengths = 1;
  f.f_yb = 240.0;
  f.f_ub = 400.0;
  Convert_Fastener_To_Dialog(&f);
  EXPECT_STREQ(Get_Bolt_Size_Name(f.size), "M24");
  EXPECT_STREQ(Get_Strength_Class_Name(f.strength_class), "4.6");
  f.d = 19.6;      // typed: nearest M20
  f.f_ub = 800.0;  // typed: 8.8, EN 1993-1-8 Table 3.1
  Build(&f);
  EXPECT_EQ(Items("choice_list")[0].shown, "M24");
  Convert_Fastener_From_Dialog(&f);
  Convert_Fastener_To_Dialog(&f);
  Build(&f);
  EXPECT_EQ(Items("choice_list")[0].shown, "M20");
  EXPECT_EQ(Items("choice_list")[1].shown, "8.8");
}

// The derived size and class are not stored in the position file: a record
// just read shows the nearest size and class at its first conversion.
TEST_F(Fastener_Block_Test, ARecordJustReadShowsItsDerivedSizeAndClassAtOnce) {
  Fastener_Record f = Bolt(0, CLASS_4_6);
  f.non_standard = 1;
  f.d = 30.2;
  f.own_strengths = 1;
  f.f_yb = 900.0;
  f.f_ub = 1000.0;  // 10.9, EN 1993-1-8 Table 3.1
  ASSERT_EQ(f.reference_size, 0);
  ASSERT_EQ(f.reference_class, 0);
  Convert_Fastener_To_Dialog(&f);
  EXPECT_STREQ(Get_Bolt_Size_Name(f.size), "M30");
  EXPECT_STREQ(Get_Strength_Class_Name(f.strength_class), "10.9");
  EXPECT_EQ(f.d, 30.2);
  EXPECT_EQ(f.f_ub, 1000.0);
}

// A slotted hole's extra length goes to the page as the hole length and
// comes back as that length less the shaft diameter.
TEST_F(Fastener_Block_Test, TheSlottedHoleKeepsItsLength) {
  Fastener_Record f = Bolt(6, CLASS_8_8);
  f.non_standard = 1;
  f.hole_type = HOLE_SLOT_TRANSVERSE;
  f.d = 20.0;
  f.hole_clearance = 6.0;
  Convert_Fastener_To_Dialog(&f);
  f.d = 18.0;  // typed on the page
  Convert_Fastener_From_Dialog(&f);
  EXPECT_EQ(f.hole_clearance, 8.0);
}

TEST_F(Fastener_Block_Test, NoRecord) {
  EXPECT_EQ(Convert_Fastener_To_Dialog(nullptr), nullptr);
  EXPECT_EQ(Convert_Fastener_From_Dialog(nullptr), 1);
  int y = TOP;
  Add_Fastener_Block(nullptr, area_, X, &y, LINE, FIELD, WIDTH, 1, FASTENER_OPTIONS_RAIL_BOLTS, 0);
  EXPECT_EQ(y, TOP);
  EXPECT_TRUE(Items().empty());
}

}  // namespace
