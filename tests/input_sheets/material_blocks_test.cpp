// The safety-factor, steel-grade and plate blocks built into a view area:
// which rows they show, where, in which colours, with which enable flags,
// and what they write into the record at a build.  Positions and colours
// are those of the pages' layout tables; the colours read back as RGB.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "input_sheet_fixture.h"
#include "input_sheets/material_blocks.h"
#include "materials/nad_set.h"
#include "platform/cp850_text.h"
#include "platform/px_colours.h"
#include "support/test_support.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

using namespace input_sheet_test;

constexpr int X = 20;          // left edge of every block
constexpr int TOP = 30;        // first row's baseline
constexpr int LINE = 22;       // line step of the pages
constexpr int FIELD = 18;      // field step of the pages
constexpr int WIDTH = 400;     // not used by the blocks

class Material_Block_Test : public Input_Sheet_Test {
 protected:
  // The shipped annexes, "Deutschland" in force.
  void SetUp() override {
    Input_Sheet_Test::SetUp();
    Use_Annexes_Of(SHIPPED_DATA);
    Rebuild();
    Set_Plate_Block_Layout(PLATE_LAYOUT_LONG_LABELS);
    Reset_Grade_Block_Count(0);
  }
  void TearDown() override {
    Set_Plate_Block_Layout(PLATE_LAYOUT_LONG_LABELS);
    Forget_NAD_State();
    Input_Sheet_Test::TearDown();
  }
  // "Deutschland" activated from the annex files of a DATA directory.
  void Use_Annexes_Of(const std::string& data) {
    data_.reset();  // the variable as it was, before it is set anew
    data_ = std::make_unique<test_support::Scoped_Environment_Variable>("DATA", data.c_str());
    Forget_NAD_State();
    Set_Active_NAD_Name(NAD_NAME_GERMANY);
    Activate_NAD();
  }
  // A new page: no items, the ring of enable flags reset.
  void Rebuild() {
    Clear_View_Area(area_);
    Reset_Input_Enable_Flags();
  }
  // The items whose text or value is shown.
  std::vector<Item> Showing(const std::string& shown, const std::string& kind = "") const {
    std::vector<Item> found;
    for (const Item& item : Items(kind))
      if (item.shown == shown) found.push_back(item);
    return found;
  }
  // The area's only choice list.
  const Area_Item* Choice_List() const {
    const Scrollable_View_Area* a = Find_View_Area(area_);
    for (const auto& item : a->items)
      if (item->kind == Area_Item_Kind::choice_list) return item.get();
    return nullptr;
  }

  static inline const std::string SHIPPED_DATA = EC3_SOURCE_ROOT "/examples/environment/DATA";
  std::unique_ptr<test_support::Scoped_Environment_Variable> data_;
  test_support::Scoped_Environment_Variable dram_{"DRAM", nullptr};
};

// ---------------------------------------------------------------------------
// Safety factors

Partial_Safety_Factors Factors(int mode) {
  Partial_Safety_Factors f;
  f.mode = mode;
  f.gamma_M0 = 1.0;
  f.gamma_M1 = 1.1;
  f.gamma_M2 = 1.25;
  f.gamma_M_ser = 1.0;
  return f;
}

// The rows and the columns S (gamma sign) and F (field) of the General
// tab's masks and of masks on either side of the column rule.
TEST_F(Material_Block_Test, SafetyFactorRowsAndColumnsFollowTheRowMask) {
  const std::vector<std::string> all = {"M0", "M1", "M2", "M3", "M3,ser", "M4", "M6,ser", "M5", "M7", "M,ser", "M,fi"};
  struct Case {
    const char* source;
    int mask;
    std::vector<std::string> indices;  // the gamma indices, top to bottom
    int S, F;
  } cases[] = {
      {"12, plate buckling", SAFETY_ROWS_PLATE_BUCKLING, {"M0", "M1"}, 350, 385},
      {"1038, load introduction", SAFETY_ROWS_LOAD_INTRODUCTION, {"M0", "M1", "M2", "M,ser"}, 335, 385},
      {"0: all eleven rows in the table's order", 0, all, 335, 385},
      {"0x004: none of the wide labels", 0x004, {"M0"}, 325, 360},
      {"0x480: long indices pull the gamma sign left", 0x480, {"M3,ser", "M,ser"}, 310, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Rebuild();
    Partial_Safety_Factors f = Factors(0);
    int y = TOP;
    Add_Safety_Factor_Block(&f, area_, X, &y, LINE, FIELD, WIDTH, 1, c.mask, 1);
    const int n = static_cast<int>(c.indices.size());
    EXPECT_EQ(y, TOP + LINE * (1 + n));
    std::vector<std::string> indices;
    for (const Item& item : Items("text"))
      if (item.x == X + c.S + 8) indices.push_back(item.shown);
    EXPECT_EQ(indices, c.indices);
    const std::vector<Item> gammas = Showing("\xC0", "text");
    ASSERT_EQ(static_cast<int>(gammas.size()), n);
    const std::vector<Item> fields = Items("float_field");
    ASSERT_EQ(static_cast<int>(fields.size()), n);
    for (int k = 0; k < n; ++k) {
      const auto i = static_cast<std::size_t>(k);
      EXPECT_EQ(gammas[i].x, X + c.S);
      EXPECT_EQ(fields[i].x, X + c.F);
      EXPECT_EQ(fields[i].y, TOP + LINE * (k + 1));
    }
  }
}

TEST_F(Material_Block_Test, SafetyFactorHeadingLeadersAndValues) {
  Partial_Safety_Factors f = Factors(0);
  int y = TOP;
  Add_Safety_Factor_Block(&f, area_, X, &y, LINE, FIELD, WIDTH, 1, SAFETY_ROWS_LOAD_INTRODUCTION, 1);
  const std::vector<Item> items = Items();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0].shown, "Materialsicherheit");
  EXPECT_EQ(items[1].shown, "(");
  EXPECT_EQ(items[1].x, X + 110);
  EXPECT_EQ(items[2].kind, "check_box");
  EXPECT_EQ(items[2].shown, "genormt)=0");
  EXPECT_EQ(items[2].x, X + 137);
  // The grey dot leaders end 10 pixels before the gamma sign (x + 335);
  // gamma_M1 has none.
  int leaders = 0;
  for (const Item& item : Items("text")) {
    if (item.shown.empty() || item.shown[0] != '.') continue;
    ++leaders;
    EXPECT_EQ(item.colour, DUMP_GREY_130);
    EXPECT_EQ(item.x + Measure_In_Font(item.shown.c_str(), 4096), X + 335 - 10) << item.shown;
  }
  EXPECT_EQ(leaders, 3);
  std::vector<std::string> values;
  for (const Item& item : Items("float_field")) values.push_back(item.shown);
  EXPECT_EQ(values, (std::vector<std::string>{"  1.00", "  1.10", "  1.25", "  1.00"}));
}

// Own values are black and editable; the annex's values and a read-only
// block blue and read-only, and the read-only block greys its check box.
// The three slots: check box, rows, closing (the block's editable flag).
TEST_F(Material_Block_Test, FactorsOfTheAnnexOrOfAReadOnlyBlockAreBlueAndReadOnly) {
  struct Case {
    const char* source;
    int mode, editable;
    std::string rows, rows_enable, box, box_enable;
  } cases[] = {
      {"own values", 0, 1, DUMP_BLACK, "1", DUMP_BLACK, "1"},
      {"\"genormt)\" ticked: the annex's values", 1, 1, DUMP_BLUE, "0", DUMP_BLACK, "1"},
      {"a read-only block", 0, 0, DUMP_BLUE, "0", DUMP_SILVER, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Rebuild();
    Partial_Safety_Factors f = Factors(c.mode);
    int y = TOP;
    Add_Safety_Factor_Block(&f, area_, X, &y, LINE, FIELD, WIDTH, c.editable, SAFETY_ROWS_PLATE_BUCKLING, 1);
    const std::vector<Item> boxes = Items("check_box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].colour, c.box);
    EXPECT_EQ(boxes[0].enable, c.box_enable);
    EXPECT_EQ(Showing("Materialsicherheit")[0].colour, DUMP_BLACK);
    for (const Item& field : Items("float_field")) {
      EXPECT_EQ(field.colour, c.rows);
      EXPECT_EQ(field.enable, c.rows_enable);
    }
    EXPECT_EQ(Showing("Beanspruchbarkeit von Querschnitten")[0].colour, c.rows);
    EXPECT_EQ(Input_Enable_Cursor, 2);
    EXPECT_EQ(Input_Enable_Flags[2], c.editable);
  }
}

// "Deutschland" named but not in force (its file missing or cut after 300
// bytes, in its EN 1993 section): with "genormt)" ticked the rows say that
// the annex is not loaded, in red where the field stood, and show no value
// (the block holds the position's own, not the annex's); the user's own
// values still show in their fields; with the file whole the fields are
// back.
TEST_F(Material_Block_Test, FactorsOfAnAnnexNotInForceAreNotShownAsValues) {
  const std::string german = test_support::Read_File(SHIPPED_DATA + "/NAD/Deutschland.NAD");
  struct Case {
    const char* source;
    bool file;
    int mode;
    bool said;
  } cases[] = {
      {"file missing, the annex's values", false, 1, true},
      {"file cut after 300 bytes, the annex's values", true, 1, true},
      {"file missing, own values", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    test_support::Temporary_Directory data;
    std::filesystem::create_directories(data.path() / "NAD");
    std::filesystem::copy_file(SHIPPED_DATA + "/NAD/Standard.NAD", data.file("NAD/Standard.NAD"));
    if (c.file) test_support::Write_File(data.file("NAD/Deutschland.NAD"), german.substr(0, 300));
    Use_Annexes_Of(data.path().string());
    ASSERT_NE(Get_NAD_Load_Problem(), nullptr);
    EXPECT_NE(std::string(Get_NAD_Load_Problem()).find(data.file("NAD/Deutschland.NAD")), std::string::npos);
    Rebuild();
    Partial_Safety_Factors f = Factors(c.mode);
    int y = TOP;
    Add_Safety_Factor_Block(&f, area_, X, &y, LINE, FIELD, WIDTH, 1, SAFETY_ROWS_PLATE_BUCKLING, 1);
    EXPECT_EQ(y, TOP + 3 * LINE);
    const std::vector<Item> said = Showing(SAFETY_FACTORS_ANNEX_NOT_LOADED, "text");
    EXPECT_EQ(Items("float_field").size(), c.said ? 0u : 2u);
    ASSERT_EQ(said.size(), c.said ? 2u : 0u);
    for (std::size_t k = 0; k < said.size(); ++k) {
      EXPECT_EQ(said[k].x, X + 385);
      EXPECT_EQ(said[k].y, TOP + LINE * static_cast<int>(k + 1));
      EXPECT_EQ(said[k].colour, DUMP_RED);
    }
    EXPECT_EQ(Showing("\xC0", "text").size(), 2u);
  }
  Use_Annexes_Of(SHIPPED_DATA);
  Rebuild();
  Partial_Safety_Factors f = Factors(1);
  int y = TOP;
  Add_Safety_Factor_Block(&f, area_, X, &y, LINE, FIELD, WIDTH, 1, SAFETY_ROWS_PLATE_BUCKLING, 1);
  EXPECT_TRUE(Showing(SAFETY_FACTORS_ANNEX_NOT_LOADED, "text").empty());
  EXPECT_EQ(Items("float_field").size(), 2u);
}

// ---------------------------------------------------------------------------
// Steel grade

Material_Record Steel(int grade, int own_values) {
  Material_Record m;
  Init_Material(&m);
  m.grade = grade;
  m.own_values = own_values;
  return m;
}

TEST_F(Material_Block_Test, TheGradeListOffersGrades0To25) {
  const struct {
    int grade, entry;
  } rows[] = {{-1, -1}, {0, 0}, {2, 2}, {25, 25}, {26, -1}, {47, -1}, {48, -1}};
  for (const auto& row : rows) EXPECT_EQ(Map_Grade_To_List_Entry(row.grade), row.entry) << row.grade;
}

// A grade the list does not offer (read from a file, for instance) stays
// as held, the list showing no entry: the input check refuses a grade that
// is none (it once became grade 0, S235, without a word).
TEST_F(Material_Block_Test, AGradeOutsideTheListStaysAsHeld) {
  for (int grade : {26, 30, 47, -3}) {
    SCOPED_TRACE(grade);
    Rebuild();
    Material_Record m = Steel(grade, 0);
    int y = TOP;
    Add_Steel_Grade_Block(&m, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 4);
    EXPECT_EQ(m.grade, grade);
    const std::vector<Item> lists = Items("choice_list");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].shown, "");
  }
}

// Editable: the families alternate green and brown; read-only: all silver.
// Two blocks of one page keep their own colours.
TEST_F(Material_Block_Test, GradeFamiliesAlternateGreenAndBrown) {
  Material_Record editable = Steel(0, 0), read_only = Steel(0, 0);
  int y = TOP;
  Add_Steel_Grade_Block(&editable, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 4);
  Add_Steel_Grade_Block(&read_only, area_, X, &y, LINE, FIELD, WIDTH, 0, Screen_Colours.black, 4);
  std::vector<const Area_Item*> lists;
  for (const auto& item : Find_View_Area(area_)->items)
    if (item->kind == Area_Item_Kind::choice_list) lists.push_back(item.get());
  ASSERT_EQ(lists.size(), 2u);
  ASSERT_EQ(lists[0]->entry_count, 26);
  const struct {
    int grade;
    const char* name;
    std::string colour;
  } rows[] = {{0, "S235           ", DUMP_GREEN},  {3, "S450           ", DUMP_GREEN},
              {4, "S275 N/NL      ", DUMP_BROWN},  {7, "S460 N/NL      ", DUMP_BROWN},
              {8, "S275 M/ML      ", DUMP_GREEN},  {11, "S460 M/ML      ", DUMP_GREEN},
              {12, "S235 W         ", DUMP_BROWN}, {14, "S460 Q/QL/QL1  ", DUMP_BROWN},
              {15, "S235 H         ", DUMP_GREEN}, {17, "S355 H         ", DUMP_GREEN},
              {18, "S275 NH/NLH    ", DUMP_BROWN}, {21, "S460 NH/NLH    ", DUMP_BROWN},
              {22, "S275 MH/MLH    ", DUMP_GREEN}, {25, "S460 MH/MLH    ", DUMP_GREEN}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(lists[0]->entries[row.grade].text, row.name);
    EXPECT_EQ(Dump_Colour(lists[0]->entries[row.grade].colour), row.colour);
    EXPECT_EQ(Dump_Colour(lists[1]->entries[row.grade].colour), DUMP_SILVER);
  }
}

TEST_F(Material_Block_Test, GradeBlockWithoutOwnValuesShowsNoValueRows) {
  Material_Record m = Steel(2, 0);
  int y = TOP;
  Add_Steel_Grade_Block(&m, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 0x86);
  EXPECT_EQ(y, TOP + 2 * LINE);
  EXPECT_TRUE(Items("float_field").empty());
  EXPECT_EQ(Showing("Stahlsorte")[0].x, X);
  EXPECT_EQ(Items("choice_list")[0].x, X + 80);
  EXPECT_EQ(Items("choice_list")[0].enable, "1");
  EXPECT_EQ(Showing("Vorgabe=0", "check_box")[0].x, X + 242);
  EXPECT_EQ(Showing("Kennung")[0].y, TOP + LINE);
  // Slots: labels, list, check box and identifier, closing.
  EXPECT_EQ(Input_Enable_Cursor, 3);
}

// With own values the list is read-only and the rows of the mask follow;
// the build leaves the bands as held (the f_y and f_u shown, those of the
// first band, go into every band at the refresh after the person changes
// them, Take_Option_Changes).
TEST_F(Material_Block_Test, OwnValuesShowTheRowsOfTheMaskAndHoldForEveryThickness) {
  Material_Record m = Steel(2, 1);
  m.band[0] = {400.0, 360.0};
  m.band[1] = {335.0, 470.0};
  m.band[2] = {315.0, 450.0};
  m.E = 205000.0;
  m.beta_w = 0.9;
  m.alpha_T = 1.2;
  int y = TOP;
  Add_Steel_Grade_Block(&m, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 0x86);
  EXPECT_EQ(y, TOP + 7 * LINE);
  EXPECT_EQ(Items("choice_list")[0].enable, "0");
  EXPECT_EQ(m.band[0].f_y, 400.0);
  EXPECT_EQ(m.band[1].f_y, 335.0);
  EXPECT_EQ(m.band[2].f_u, 450.0);
  const struct {
    const char* label;
    const char* symbol;
    int symbol_dx, field_dx;
    const char* value;
  } rows[] = {{"char. Streckgrenze", "f", 145, 180, " 400.0"},
              {"char. Zugfestigkeit", "f", 145, 180, " 360.0"},
              {"E-Modul", "E", 145, 164, "205000.0"},
              {"Korrelationsbeiwert", "\xBB", 145, 180, "  0.90"},
              {"Temperaturkoeffizient", "\xBA", 155, 180, "  1.20"}};
  const std::vector<Item> fields = Items("float_field");
  ASSERT_EQ(fields.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(rows[k].label);
    const int row_y = TOP + LINE * (2 + static_cast<int>(k));
    const std::vector<Item> labels = Showing(rows[k].label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].x, X + 20);
    EXPECT_EQ(labels[0].y, row_y);
    bool symbol = false;
    for (const Item& item : Showing(rows[k].symbol))
      symbol |= item.x == X + rows[k].symbol_dx && item.y == row_y;
    EXPECT_TRUE(symbol);
    EXPECT_EQ(fields[k].x, X + rows[k].field_dx);
    EXPECT_EQ(fields[k].shown, rows[k].value);
    EXPECT_EQ(fields[k].enable, "1");
  }
  // The unit of alpha_T with its exponent, grey.
  EXPECT_EQ(Showing("10   1/K")[0].colour, DUMP_GREY_160);
  const Item exponent = Showing("-5")[0];
  EXPECT_EQ(exponent.x, X + 258);
  EXPECT_EQ(exponent.y, TOP + 6 * LINE - 6);
  EXPECT_EQ(Showing("N/mm²"_cp)[0].x, X + 245);
}

// The f_u field turns red when the f_y shown exceeds it by more than
// 0.001 N/mm².
TEST_F(Material_Block_Test, TensileStrengthBelowTheYieldStrengthIsRed) {
  const struct {
    const char* source;
    double f_y, f_u;
    std::string colour;
  } cases[] = {
      {"f_y 400 above f_u 360", 400.0, 360.0, DUMP_RED},
      {"f_y 355 below f_u 490", 355.0, 490.0, DUMP_BLACK},
      {"equal", 360.0, 360.0, DUMP_BLACK},
      {"0.0005 above: within the tolerance", 360.0005, 360.0, DUMP_BLACK},
      {"0.002 above", 360.002, 360.0, DUMP_RED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Rebuild();
    Material_Record m = Steel(0, 1);
    m.band[0] = {c.f_y, c.f_u};
    int y = TOP;
    Add_Steel_Grade_Block(&m, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 0);
    const std::vector<Item> fields = Items("float_field");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].colour, DUMP_BLACK);
    EXPECT_EQ(fields[1].colour, c.colour);
  }
}

TEST_F(Material_Block_Test, AReadOnlyGradeBlockIsGrey) {
  Material_Record m = Steel(0, 1);
  m.band[0] = {235.0, 360.0};
  int y = TOP;
  Add_Steel_Grade_Block(&m, area_, X, &y, LINE, FIELD, WIDTH, 0, Screen_Colours.black, 0);
  EXPECT_EQ(Showing("Stahlsorte")[0].colour, DUMP_SILVER);
  EXPECT_EQ(Showing("Vorgabe=1", "check_box")[0].colour, DUMP_SILVER);
  EXPECT_EQ(Showing("Vorgabe=1", "check_box")[0].enable, "0");
  for (const Item& field : Items("float_field")) {
    EXPECT_EQ(field.colour, DUMP_GREY_130);
    EXPECT_EQ(field.enable, "0");
  }
  EXPECT_EQ(Showing("N/mm²"_cp)[0].colour, DUMP_SILVER);
}

// A text field takes as many characters as its text held when it was
// bound: an identifier held shorter (empty, or cut short in a file) is
// padded to its 25 characters first.
TEST_F(Material_Block_Test, AShortIdentifierIsPaddedBeforeItIsBound) {
  for (const char* name : {"", "S355 Sonder"}) {
    SCOPED_TRACE(name);
    Rebuild();
    Material_Record m = Steel(2, 0);
    std::snprintf(m.name, sizeof m.name, "%s", name);
    int y = TOP;
    Add_Steel_Grade_Block(&m, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 4);
    std::string padded = name;
    padded.resize(25, ' ');
    EXPECT_EQ(std::string(m.name), padded);
    const Area_Item* field = nullptr;
    for (const auto& item : Find_View_Area(area_)->items)
      if (item->kind == Area_Item_Kind::text_field) field = item.get();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->max_length, 25);
    EXPECT_EQ(field->visible_width, 25);
    EXPECT_EQ(field->x1, X + 80);
    EXPECT_EQ(field->y1, TOP + LINE);
  }
}

TEST_F(Material_Block_Test, EveryGradeBlockIsCounted) {
  EXPECT_EQ(Reset_Grade_Block_Count(5), 5);
  EXPECT_EQ(Reset_Grade_Block_Count(0), 0);
  Material_Record m = Steel(0, 0);
  Plate_Record plate;
  Init_Plate(&plate);
  int y = TOP;
  Add_Steel_Grade_Block(&m, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 4);
  Add_Plate_Block(&plate, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 0x61, "");
  Add_Plate_Block(&plate, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 0x60, "");
  EXPECT_EQ(Get_Grade_Block_Count(), 2);
}

// ---------------------------------------------------------------------------
// Plate

TEST_F(Material_Block_Test, PlateLayoutTypesSetTheLabelWidth) {
  const struct {
    int type, width;
    const char* thickness;  // label of the thickness row
  } rows[] = {
      {0, 110, "Blechdicke"}, {1, 80, "Dicke"}, {2, 30, nullptr}, {3, 110, "Blechdicke"}, {-1, 110, "Blechdicke"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    Rebuild();
    EXPECT_EQ(Set_Plate_Block_Layout(row.type), row.width);
    Plate_Record plate;
    Init_Plate(&plate);
    plate.t = 12.0;
    int y = TOP;
    Add_Plate_Block(&plate, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 0x40, "");
    const std::vector<Item> fields = Items("float_field");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].x, X + row.width);
    EXPECT_EQ(fields[0].shown, "  12.0");
    EXPECT_EQ(Showing("t")[0].x, X + row.width - 30);
    EXPECT_EQ(Showing("mm")[0].x, X + row.width + 65);
    if (row.thickness) {
      EXPECT_EQ(Showing(row.thickness).size(), 1u);
    } else {
      EXPECT_EQ(Items("text").size(), 3u);  // symbol, index, unit
    }
  }
}

TEST_F(Material_Block_Test, APlateBlockWithMask0AddsNothing) {
  Plate_Record plate;
  Init_Plate(&plate);
  int y = TOP;
  EXPECT_EQ(Add_Plate_Block(&plate, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 0, "st"), TOP);
  EXPECT_EQ(y, TOP);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Input_Enable_Cursor, -1);
}

// The rib plate of the load introduction: t, b, l with the index "st" at
// +6, +8 and +4 from the symbol.
TEST_F(Material_Block_Test, RibPlateRowsCarryTheIndex) {
  Plate_Record plate;
  Init_Plate(&plate);
  plate.t = 10.0;
  plate.b = 120.0;
  plate.l = 460.0;
  int y = TOP;
  EXPECT_EQ(Add_Plate_Block(&plate, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 0x70, "st"),
            TOP + 3 * LINE);
  const struct {
    const char* label;
    const char* symbol;
    int index_dx;
    const char* value;
  } rows[] = {
      {"Blechdicke", "t", 6, "  10.0"}, {"Blechbreite", "b", 8, " 120.0"}, {"Blechlänge"_cp, "l", 4, " 460.0"}};
  const std::vector<Item> indices = Showing("st");
  const std::vector<Item> fields = Items("float_field");
  ASSERT_EQ(indices.size(), 3u);
  ASSERT_EQ(fields.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(rows[k].symbol);
    const int row_y = TOP + LINE * static_cast<int>(k);
    EXPECT_EQ(Showing(rows[k].label)[0].y, row_y);
    EXPECT_EQ(Showing(rows[k].symbol)[0].x, X + 80);
    EXPECT_EQ(indices[k].x, X + 80 + rows[k].index_dx);
    EXPECT_EQ(indices[k].y, row_y + 2);
    EXPECT_EQ(fields[k].shown, rows[k].value);
    EXPECT_EQ(fields[k].y, row_y);
  }
}

// A round plate shows one diameter row, with every layout type, and its
// length is its diameter after every build.
TEST_F(Material_Block_Test, ARoundPlateShowsOneDiameterRow) {
  for (int type : {0, 2}) {
    SCOPED_TRACE(type);
    Rebuild();
    Set_Plate_Block_Layout(type);
    Plate_Record plate;
    Init_Plate(&plate);
    plate.b = 80.0;
    plate.l = 250.0;
    int y = TOP;
    Add_Plate_Block(&plate, area_, X, &y, LINE, FIELD, WIDTH, 1, Screen_Colours.black, 0x130, "");
    EXPECT_EQ(y, TOP + LINE);
    EXPECT_EQ(plate.l, 80.0);
    EXPECT_EQ(Showing("Durchmesser").size(), 1u);
    EXPECT_EQ(Showing("\x8C").size(), 1u);
    EXPECT_EQ(Items("float_field").size(), 1u);
    EXPECT_TRUE(Showing("b").empty());
    EXPECT_TRUE(Showing("l").empty());
  }
}

// A plate with its material: the grade block follows the plate rows, both
// read-only here; the slots of the plate, the grade block and the plate's
// closing one, wrapping from slot 999 to slot 0.
TEST_F(Material_Block_Test, APlateWithItsMaterialAndTheRingOfEnableSlots) {
  Plate_Record plate;
  Init_Plate(&plate);
  Input_Enable_Cursor = 997;
  int y = TOP;
  Add_Plate_Block(&plate, area_, X, &y, LINE, FIELD, WIDTH, 0, Screen_Colours.black, 0x61, "");
  EXPECT_EQ(y, TOP + 4 * LINE);
  EXPECT_EQ(Showing("Stahlsorte")[0].y, TOP + 2 * LINE);
  for (const Item& field : Items("float_field")) EXPECT_EQ(field.colour, DUMP_SILVER);
  // 998 plate rows, 999 .. 2 the grade block, 3 closing.
  EXPECT_EQ(Input_Enable_Cursor, 3);
  EXPECT_EQ(Get_Grade_Block_Count(), 1);
}

}  // namespace
