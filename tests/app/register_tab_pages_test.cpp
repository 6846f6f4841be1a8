// The pages of the register tabs built into a view area and looked at
// through their items: what each tab holds for each edition, where, with
// which texts and bindings, the buttons of the load tables with and without
// the force selection tool, and the utilisations shown beside the loads.
//
// The builders get the sheet offset (3, 5) and the right edge 990, so that
// the blocks stand at x = 3 + 20 = 23 from y = 5 + 30 = 35 in a width of
// 990 - 3 - 40 = 947 (the right column from 23 + 473 = 496), the edition's
// title at (990 - 95, 5 + 10) = (895, 15) and the force header of the load
// tabs at (3 + 10, 5 + 25) = (13, 30), the utilisations from 3 + 660 = 663.
#include "app/register_tab_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/position_actions.h"
#include "app/utilisation_display.h"
#include "input_sheets/input_sheet_fixture.h"
#include "input_sheets/page_state.h"
#include "output/shared_dialogs.h"
#include "platform/cp850_text.h"
#include "position/load_combinations.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/results_up_to_date.h"
#include "support/test_support.h"
#include "widgets/area_items.h"
#include "widgets/list_text_on_screen.h"
#include "widgets/screen_colours.h"

namespace {

using input_sheet_test::DUMP_BLACK;
using input_sheet_test::DUMP_GREEN;
using input_sheet_test::DUMP_GREY_130;
using input_sheet_test::DUMP_RED;
using test_support::Scoped_Environment_Variable;

constexpr int DX = 3, DY = 5, RIGHT = 990, BOTTOM = 690;
constexpr int X = DX + 20, Y = DY + 30, WIDTH = RIGHT - DX - 40;
constexpr int UTILISATION_X = DX + 660;

const std::string OK_TEXT = "  \xF3 1  ok";  // "≤" is byte 0xF3 in code page 850
const std::string NOT_OK_ABOVE_ONE = "  > 1  nicht ok !!";
const std::string NOT_OK = "  nicht ok !!";
constexpr const char* NOT_COMPUTED = "nicht ermittelt";
const double NaN = std::numeric_limits<double>::quiet_NaN();

using Builder = void (*)(int, int, int, int, int);
const Builder BUILDERS[] = {Draw_General_Tab, Draw_Kind_Tab, Draw_Ultimate_Forces_Tab, Draw_Forces_Results_Tab};

class Register_Tabs : public input_sheet_test::Input_Sheet_Test {
 protected:
  void SetUp() override {
    Input_Sheet_Test::SetUp();
    data_ = std::make_unique<Scoped_Environment_Variable>("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA");
    dram_ = std::make_unique<Scoped_Environment_Variable>("DRAM", directory_.path().c_str());
    exec_ = std::make_unique<Scoped_Environment_Variable>("EXEC", directory_.path().c_str());
    Force_Selection_Tool_Probe = -1;
    Results_Up_To_Date = 0;
    Data_Button_Request_Flags = Data_Button_Requests{};
    Details_Page = Details_Page_State{};
  }
  void TearDown() override {
    Input_Sheet_Test::TearDown();
    Free_Load_Lists(&Current_Position);
    Free_Position_Results(&Current_Position);
    Force_Selection_Tool_Probe = -1;
    Results_Up_To_Date = 0;
  }

  // A new position of the edition with its defaults, in dialog units as the
  // pages have it.
  void Edition(int application_number) {
    application_.reset();  // the old value back first, then the new one
    application_ = std::make_unique<Scoped_Environment_Variable>("WKE_APPLICATION_NUMBER",
                                                                 std::to_string(application_number).c_str());
    Free_Load_Lists(&Current_Position);
    Free_Position_Results(&Current_Position);
    Reset_Position_To_Defaults(&Current_Position);
    Convert_To_Dialog_Units(&Current_Position);
  }
  // The environment's force selection tool, installed in EXEC.
  void Install_Force_Tool() {
    test_support::Write_File(Tool(), "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(Tool(), std::filesystem::perms::owner_all);
  }
  std::string Tool() const { return directory_.file("Vortakel.exe"); }

  // Tab 1 to 4 built anew into the cleared area.
  void Build(int tab) {
    Clear_View_Area(area_);
    BUILDERS[tab - 1](area_, DX, DY, RIGHT, BOTTOM);
  }
  // The online calculation on and results current, with U as the
  // utilisations of the editions' blocks.  Tab 3 shows the maximum of every
  // ultimate check of the load introduction, tab 4 that of every
  // serviceability check; the combinations' own maxima (eta_1 of the
  // patch-load interaction) lie below them and are not shown.
  void Computed(double U) {
    Current_Position.online_calculation = 1;
    Results_Up_To_Date = 1;
    Current_Position.fatigue_block.max_utilisation = U;
    Current_Position.load_intro.max_U_serviceability_checks = U;
    Current_Position.load_intro.max_U_serviceability = 0.5 * U;
    Current_Position.load_intro.max_U_ultimate_checks = U;
    Current_Position.load_intro.max_U_ultimate = 0.5 * U;
  }

  // The items of the area as they are (bindings included).
  std::vector<const Area_Item*> Area_Items(Area_Item_Kind kind) const {
    std::vector<const Area_Item*> found;
    for (const auto& item : Find_View_Area(area_)->items)
      if (item->kind == kind) found.push_back(item.get());
    return found;
  }
  // The one text item showing exactly the text, or none.
  const Area_Item* Text(const std::string& text) const {
    const Area_Item* found = nullptr;
    for (const Area_Item* item : Area_Items(Area_Item_Kind::text))
      if (item->text && *item->text == text) {
        EXPECT_EQ(found, nullptr) << "twice: " << text;
        found = item;
      }
    return found;
  }
  // The action button (its hot spot) labelled so, or none.
  const Area_Item* Action_Button(const std::string& label) const {
    for (const Area_Item* item : Area_Items(Area_Item_Kind::hot_spot))
      if (item->text && *item->text == label) return item;
    return nullptr;
  }
  static std::intptr_t Address(const int* flag) { return reinterpret_cast<std::intptr_t>(flag); }
  // The texts whose first characters are the text.
  std::vector<const Area_Item*> Texts_Starting(const std::string& start) const {
    std::vector<const Area_Item*> found;
    for (const Area_Item* item : Area_Items(Area_Item_Kind::text))
      if (item->text && item->text->compare(0, start.size(), start) == 0) found.push_back(item);
    return found;
  }
  std::size_t Item_Count() const { return Find_View_Area(area_)->items.size(); }

  test_support::Temporary_Directory directory_;
  std::unique_ptr<Scoped_Environment_Variable> data_, dram_, exec_, application_;
};

// ---------------------------------------------------------------------------
// Tab 1

TEST_F(Register_Tabs, TheGeneralTabOfEachEdition) {
  const std::string gamma_M2_row = "Beanspruchbarkeit von Verbindungsmitteln";
  const std::string serviceability_row = "Gebrauchstauglichkeit";
  const std::string export_box = "Ergebnisse in Text-Datei schreiben";
  struct Row {
    int edition;
    const char* title;
    bool factor_rows;  // gamma_M0 and gamma_M1
    bool load_intro_rows;  // gamma_M2 and gamma_M,ser (mask 1038, not 12)
    bool export_switch;
    bool gamma_Mf_block;
  };
  const Row rows[] = {
      {160, "Z9-PLAKO", true, false, true, false},
      {163, "Z9-TRAVO", true, true, false, false},
      {162, "Z9-DOSKA", false, false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.edition);
    Edition(row.edition);
    Build(1);
    const Area_Item* title = Text(row.title);
    ASSERT_NE(title, nullptr) << Dump();
    EXPECT_EQ(title->x1, RIGHT - 95);
    EXPECT_EQ(title->y1, DY + 10);
    const Area_Item* material = Text("Material");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->x1, X);
    EXPECT_EQ(material->y1, Y);
    EXPECT_FALSE(Texts_Starting("Stahlsorte").empty()) << "the grade block";

    const Area_Item* exporting = Action_Button("Daten exportieren");
    const Area_Item* importing = Action_Button("Daten importieren");
    ASSERT_NE(exporting, nullptr);
    ASSERT_NE(importing, nullptr);
    EXPECT_EQ(exporting->hot_value, Address(&Data_Button_Request_Flags.export_data));
    EXPECT_EQ(importing->hot_value, Address(&Data_Button_Request_Flags.import_data));
    EXPECT_EQ(exporting->x1, DX + 40 - 20);  // the button 20 left of its label at dx + 40
    EXPECT_LT(exporting->y1, importing->y1);

    EXPECT_EQ(!Texts_Starting("Beanspruchbarkeit von Querschnitten").empty(), row.factor_rows);
    EXPECT_EQ(!Texts_Starting(gamma_M2_row).empty(), row.load_intro_rows);
    EXPECT_EQ(!Texts_Starting(serviceability_row).empty(), row.load_intro_rows);
    bool box = false;
    for (const Area_Item* item : Area_Items(Area_Item_Kind::check_box))
      if (item->text && *item->text == export_box) {
        box = true;
        EXPECT_EQ(item->bound_int, &Current_Position.export_results);
        EXPECT_GE(item->x1, X + WIDTH / 2);  // in the right column
      }
    EXPECT_EQ(box, row.export_switch);
    EXPECT_EQ(Action_Button("Info"), nullptr) << "the export switch is off";
    // Fatigue: the gamma_Mf block heads the right column, on the page
    // copy of its "genormt" switch; the others' factor block has the same
    // heading there.
    const Area_Item* factors = Text("Materialsicherheit");
    ASSERT_NE(factors, nullptr) << Dump();
    EXPECT_EQ(factors->x1, X + WIDTH / 2);
    EXPECT_EQ(factors->y1, Y);
    bool standardised = false;
    for (const Area_Item* item : Area_Items(Area_Item_Kind::check_box))
      standardised = standardised || item->bound_int == &Fatigue_Head_Page.standardised;
    EXPECT_EQ(standardised, row.gamma_Mf_block);
    EXPECT_EQ(!Texts_Starting("Bemessungskonzept").empty(), row.gamma_Mf_block);

    // The line 5 below the lower column, from x 10 to right - dx - 50, and
    // the system page 27 below it: its first item is the first after the line.
    const auto lines = Area_Items(Area_Item_Kind::line);
    ASSERT_FALSE(lines.empty());
    const Area_Item& line = *lines.front();
    EXPECT_EQ(line.x1, 10);
    EXPECT_EQ(line.x2, RIGHT - DX - 50);
    EXPECT_EQ(line.y1, line.y2);
    EXPECT_GT(line.y1, importing->y1);
    const auto& items = Find_View_Area(area_)->items;
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
      if (items[i].get() == &line) {
        EXPECT_EQ(items[i + 1]->y1, line.y1 + 27) << Dump();
        break;
      }
  }
}

// "Info" explains the result text file: it stands beside the switch, on
// its line, only while the switch is on.
TEST_F(Register_Tabs, InfoStandsBesideTheResultFileSwitchWhileItIsOn) {
  Edition(160);
  Current_Position.export_results = 1;
  Build(1);
  const Area_Item* info = Action_Button("Info");
  ASSERT_NE(info, nullptr) << Dump();
  EXPECT_EQ(info->hot_value, Address(&Data_Button_Request_Flags.info));
  const auto boxes = Area_Items(Area_Item_Kind::check_box);
  const Area_Item* box = nullptr;
  for (const Area_Item* item : boxes)
    if (item->bound_int == &Current_Position.export_results) box = item;
  ASSERT_NE(box, nullptr);
  EXPECT_GT(info->x1, box->x1 + Measure_In_Font(box->text->c_str(), Screen_Colours.font_normal));
  EXPECT_EQ(info->y1, box->y1 - 9);  // the button's hot spot from 9 above the label's baseline
}

// Every build starts with a fresh ring of enable flags, and tab 1 then
// takes its next slot as editable: a page built twice binds the same slots.
TEST_F(Register_Tabs, EveryBuildStartsTheEnableFlagsAnew) {
  Edition(160);
  Build(1);
  const int cursor = Input_Enable_Cursor;
  EXPECT_EQ(Input_Enable_Flags[0], Screen_Colours.always_on);
  Build(1);
  EXPECT_EQ(Input_Enable_Cursor, cursor);
}

// A position of no edition of this program (145, the crane-runway switch
// alone) has empty pages, and builds no load table.
TEST_F(Register_Tabs, AnyOtherApplicationHasEmptyTabs) {
  Edition(145);
  ASSERT_FALSE(Current_Position.plate_buckling || Current_Position.fatigue || Current_Position.load_introduction);
  for (int tab = 1; tab <= 4; ++tab) {
    SCOPED_TRACE(tab);
    Build(tab);
    EXPECT_EQ(Item_Count(), 0u) << Dump();
  }
  EXPECT_EQ(Load_Editor_State.first_table, -1);
  EXPECT_EQ(Force_Selection_Tool_Probe, -1);
}

// ---------------------------------------------------------------------------
// Tabs 2 and 3

// Tab 2 is the edition's page, at the blocks' place: plate buckling's
// heading stands at (x, y), load introduction's choice of the girder 20
// right of it (the fatigue page begins with the crane-runway block, whose
// own layout places its first row).
TEST_F(Register_Tabs, TheKindTabShowsTheEditionsPage) {
  struct Row {
    int edition;
    const char* first;  // the page's first item
    int x;
    const char* heading;  // a heading further down the page
  };
  const Row rows[] = {
      {160, "Beulnachweise", X, "Beulnachweise"},
      {162, nullptr, X, "Erm\x81" "dungsnachweis"},
      {163, "Kranbahntr\x84ger", X + 20, "Nachweis der Lasteinleitung"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.edition);
    Edition(row.edition);
    Build(2);
    ASSERT_GT(Item_Count(), 0u);
    if (row.first) {
      const Area_Item& first = *Find_View_Area(area_)->items.front();
      EXPECT_EQ(*first.text, row.first) << Dump();
      EXPECT_EQ(first.x1, row.x);
      EXPECT_EQ(first.y1, Y);
    }
    EXPECT_FALSE(Texts_Starting(row.heading).empty()) << Dump();
    EXPECT_EQ(Load_Editor_State.first_table, -1) << "no load table on tab 2";
  }
}

// Tab 3 of fatigue is the notch-case page, nothing else: no force header,
// no load table.
TEST_F(Register_Tabs, TheThirdTabOfFatigueHoldsTheNotchCases) {
  Edition(162);
  Build(3);
  const Area_Item* heading = Text("Kerbf\x84lle");
  ASSERT_NE(heading, nullptr) << Dump();
  EXPECT_EQ(heading->x1, X);
  EXPECT_EQ(heading->y1, Y);
  EXPECT_TRUE(Texts_Starting("Schnittgr\x94\xE1" "en").empty());
  EXPECT_EQ(Load_Editor_State.first_table, -1);
  EXPECT_EQ(Load_Editor_State.second_table, -1);
  EXPECT_EQ(Load_Editor_State.current_table, -1);
  EXPECT_EQ(Force_Selection_Tool_Probe, -1);
}

// Tab 3 holds the ultimate loads of load introduction only: plate buckling
// has none (and no tab 3).
TEST_F(Register_Tabs, TheUltimateForcesTabOfLoadIntroduction) {
  Edition(160);
  Build(3);
  EXPECT_EQ(Item_Count(), 0u);

  Edition(163);
  Allocate_Second_Load_List(&Current_Position, 3);
  Build(3);
  ASSERT_EQ(Texts_Starting("Die Schnittgr\x94\xE1" "en enthalten").size(), 1u) << Dump();
  EXPECT_EQ(Texts_Starting("Die Schnittgr\x94\xE1" "en enthalten")[0]->text->substr(
                Texts_Starting("Die Schnittgr\x94\xE1" "en enthalten")[0]->text->size() - 26),
            ",  Bemessungsgr\x94\xE1" "en im GZT");
  EXPECT_NE(Action_Button("Tabelle l\x94schen"), nullptr);
  EXPECT_EQ(Load_Editor_State.current_table, Load_Editor_State.second_table);
  EXPECT_EQ(Count_Table_Rows(Load_Editor_State.second_table), 3);
  EXPECT_EQ(Load_Editor_State.first_table, -1);
}

// ---------------------------------------------------------------------------
// The force header of the load tabs

TEST_F(Register_Tabs, TheForceHeaderSaysWhereTheForcesActAndWhatTheyHold) {
  struct Row {
    const char* source;
    int edition;
    int tab;
    int biaxial;
    int crane_girder;
    const char* share;  // the second line
  };
  const std::string share = "Die Schnittgr\x94\xE1" "en enthalten den Anteil aus ";
  const Row rows[] = {
      {"plate buckling", 160, 4, 0, 0, "Querbelastung (s. Register 2),  Bemessungsgr\x94\xE1" "en im GZT"},
      // Biaxial plate buckling carries the forces on the unstiffened section
      // over about both axes: the choice stands as for any other girder.
      {"plate buckling, biaxial", 160, 4, 1, 0, "Querbelastung (s. Register 2),  Bemessungsgr\x94\xE1" "en im GZT"},
      {"fatigue", 162, 4, 0, 1, "Radlast (s. Register 2),  Bemessungsgr\x94\xE1" "en im GZE"},
      {"load introduction, serviceability", 163, 4, 0, 1, "Radlast (s. Register 2),  Bemessungsgr\x94\xE1" "en im GZG"},
      {"load introduction, ultimate", 163, 3, 0, 0, "Querbelastung (s. Register 2),  Bemessungsgr\x94\xE1" "en im GZT"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Edition(row.edition);
    Current_Position.biaxial = row.biaxial;
    Current_Position.crane_girder = row.crane_girder;
    Current_Position.forces_at_unstiffened_centroid = 1;
    Build(row.tab);
    const Area_Item* lead = Text("Schnittgr\x94\xE1" "en in der Schwerachse des");
    ASSERT_NE(lead, nullptr) << Dump();
    EXPECT_EQ(lead->x1, DX + 10);
    EXPECT_EQ(lead->y1, DY + 25);
    const Area_Item* second = Text(share + row.share);
    ASSERT_NE(second, nullptr) << Dump();
    EXPECT_EQ(second->x1, DX + 10);
    EXPECT_EQ(second->y1, DY + 25 + 12);
    const Area_Item* closing = Text("Querschnitts");
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->y1, lead->y1);
    const auto radios = Area_Items(Area_Item_Kind::radio_button);
    ASSERT_EQ(radios.size(), 2u);
    // "unversteiften" 1, "versteiften" 0, bound to the switch; the chosen
    // label in bold.
    EXPECT_EQ(*radios[0]->text, "unversteiften");
    EXPECT_EQ(radios[0]->value, 1);
    EXPECT_EQ(*radios[1]->text, "versteiften");
    EXPECT_EQ(radios[1]->value, 0);
    for (const Area_Item* radio : radios) {
      EXPECT_EQ(radio->bound_int, &Current_Position.forces_at_unstiffened_centroid);
      EXPECT_EQ(radio->y1, lead->y1);
      EXPECT_GT(radio->x1, lead->x1);
      EXPECT_LT(radio->x1, closing->x1);
    }
    EXPECT_EQ(radios[0]->style, 1);
    EXPECT_EQ(radios[1]->style, 0);
  }
}

// ---------------------------------------------------------------------------
// The buttons of the load tables

TEST_F(Register_Tabs, WithoutTheForceToolOnlyTheTableCanBeCleared) {
  Edition(163);
  Loads_Tab_Request_Flags.import_from_component = 1;
  Loads_Tab_Request_Flags.import_from_text_file = 1;
  for (int tab : {3, 4}) {
    SCOPED_TRACE(tab);
    Build(tab);
    EXPECT_TRUE(Area_Items(Area_Item_Kind::bitmap_button).empty());
    const Area_Item* clear = Action_Button("Tabelle l\x94schen");
    ASSERT_NE(clear, nullptr) << Dump();
    EXPECT_EQ(clear->hot_value, Address(&Loads_Tab_Request_Flags.clear_table));
    EXPECT_TRUE(Texts_Starting("Schnittgr\x94\xE1" "en aus").empty());
    EXPECT_EQ(Loads_Tab_Request_Flags.import_from_component, 0);
    EXPECT_EQ(Loads_Tab_Request_Flags.import_from_text_file, 0);
  }
}

TEST_F(Register_Tabs, WithTheForceToolThreeButtonsImportAndClear) {
  Install_Force_Tool();
  Edition(160);
  Build(4);
  const auto buttons = Area_Items(Area_Item_Kind::bitmap_button);
  ASSERT_EQ(buttons.size(), 3u) << Dump();
  struct Expected {
    int* request;
    int height;
    int band;  // the button's looks in SniGrImportButton.bmp
    std::string tooltip;
  };
  const Expected expected[] = {
      {&Loads_Tab_Request_Flags.import_from_component, 33, 0, Get_Import_Hint_Text()},
      {&Loads_Tab_Request_Flags.import_from_text_file, 36, 76, "Schnittgr\x94\xE1" "en\naus Text-Datei\neinlesen"},
      {&Loads_Tab_Request_Flags.clear_table, 36, 36, "Tabelle l\x94schen"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Area_Item& button = *buttons[i];
    EXPECT_EQ(*button.text, "SniGrImportButton.bmp");
    EXPECT_EQ(button.x2 - button.x1, 51);
    EXPECT_EQ(button.y2 - button.y1, expected[i].height);
    EXPECT_EQ(button.tile_offset, expected[i].band);
    EXPECT_EQ(button.bound_int, expected[i].request);
    EXPECT_EQ(button.value, 1);
    ASSERT_TRUE(button.tooltip);
    EXPECT_EQ(*button.tooltip, expected[i].tooltip);
  }
  EXPECT_EQ(Action_Button("Tabelle l\x94schen"), nullptr);
  EXPECT_NE(Text("Schnittgr\x94\xE1" "en aus       Bauteil importieren"), nullptr);
  EXPECT_NE(Text("Schnittgr\x94\xE1" "en aus Text-Datei einlesen"), nullptr);
  // The family's name is drawn into the gap of the import label.
  bool family = false;
  for (const Area_Item* picture : Area_Items(Area_Item_Kind::bitmap))
    family = family || *picture->text == "SniZ9.bmp";
  EXPECT_TRUE(family);
}

// The tool is looked for once in a run, the first time a load tab is
// built: tabs 1 and 2 do not look, and a tool removed afterwards leaves its
// buttons for the run.
TEST_F(Register_Tabs, TheForceToolIsProbedOncePerRun) {
  Install_Force_Tool();
  Edition(160);
  Build(1);
  Build(2);
  EXPECT_EQ(Force_Selection_Tool_Probe, -1);
  Build(4);
  EXPECT_EQ(Force_Selection_Tool_Probe, 1);
  std::filesystem::remove(Tool());
  Build(4);
  EXPECT_EQ(Area_Items(Area_Item_Kind::bitmap_button).size(), 3u);
}

// ---------------------------------------------------------------------------
// Utilisations

// What the page shows for a utilisation: the value to three decimals, or
// "XXXXX" where a computed U is no number a reader can use, "nicht
// ermittelt" in red where none was computed (the -1 of a failed check, and
// no finite number: it once read "XXXXX" as well, the sign of a U above
// 999.9), and the verdict that Utilisation_Fulfilled gives alone, so that
// nothing computed is never ok.
TEST_F(Register_Tabs, AUtilisationShowsItsValueAndVerdict) {
  struct Row {
    const char* source;
    double U;
    bool hide_small;
    const char* value;
    const std::string& value_colour;
    const std::string& verdict;
    const std::string& verdict_colour;
  };
  const Row rows[] = {
      {"1.000 is still ok", 1.0, false, "1.000", DUMP_GREEN, OK_TEXT, DUMP_GREEN},
      {"1.001 is not", 1.001, false, "1.001", DUMP_RED, NOT_OK_ABOVE_ONE, DUMP_RED},
      {"0.647", 0.647, false, "0.647", DUMP_GREEN, OK_TEXT, DUMP_GREEN},
      {"999.9 still a number", 999.9, false, "999.900", DUMP_RED, NOT_OK_ABOVE_ONE, DUMP_RED},
      {"1000 no readable number, and not ok", 1000.0, false, "XXXXX", DUMP_GREY_130, NOT_OK_ABOVE_ONE, DUMP_RED},
      {"not a number is never ok", NaN, false, NOT_COMPUTED, DUMP_RED, NOT_OK, DUMP_RED},
      // An infinity is a failed calculation, no utilisation above 1.
      {"infinite: a failure, and no number to show", INFINITY, false, NOT_COMPUTED, DUMP_RED, NOT_OK, DUMP_RED},
      {"1.0005 counts as 1", 1.0005, false, "1.000", DUMP_GREEN, OK_TEXT, DUMP_GREEN},
      {"minus infinite", -INFINITY, false, NOT_COMPUTED, DUMP_RED, NOT_OK, DUMP_RED},
      {"a failed check (U = -1): not computed", -1.0, false, NOT_COMPUTED, DUMP_RED, NOT_OK, DUMP_RED},
      {"-0.001 marks no failed check yet", -0.001, false, "-0.001", DUMP_GREEN, OK_TEXT, DUMP_GREEN},
      {"0.005 shown", 0.005, false, "0.005", DUMP_GREEN, OK_TEXT, DUMP_GREEN},
      {"0.005 hidden as too small", 0.005, true, "XXXXX", DUMP_GREY_130, OK_TEXT, DUMP_GREEN},
      {"a failed check is said, never hidden", -1.0, true, NOT_COMPUTED, DUMP_RED, NOT_OK, DUMP_RED},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Utilisation_Display shown = Format_Utilisation_Display(row.U, row.hide_small);
    EXPECT_EQ(shown.value, row.value);
    EXPECT_EQ(input_sheet_test::Dump_Colour(shown.value_colour), row.value_colour);
    EXPECT_EQ(shown.verdict, row.verdict);
    EXPECT_EQ(input_sheet_test::Dump_Colour(shown.verdict_colour), row.verdict_colour);
  }
}

// The displays of fatigue (tab 4) and load introduction (tabs 3 and 4) near
// the top of the page, from dx + 660, while online calculation is on and
// the results are current.
TEST_F(Register_Tabs, TheDisplaysOfFatigueAndLoadIntroduction) {
  struct Row {
    const char* source;
    int edition;
    int tab;
    double U;
    int serviceability_checks;
    const char* title;  // none: no display
    const char* index;
    const char* value;
    const std::string* verdict;
  };
  const Row rows[] = {
      {"fatigue", 162, 4, 0.826, 0, "Maximale Ausnutzung", "max", "0.826", &OK_TEXT},
      {"fatigue below 0.01", 162, 4, 0.005, 0, nullptr, nullptr, nullptr, nullptr},
      {"fatigue, not a number", 162, 4, NaN, 0, "Maximale Ausnutzung", "max", "nicht ermittelt", &NOT_OK},
      {"fatigue, a failed calculation", 162, 4, -1.0, 0, "Maximale Ausnutzung", "max", "nicht ermittelt", &NOT_OK},
      {"serviceability 1.000", 163, 4, 1.0, 1, "Ausnutzung", "GZG", "1.000", &OK_TEXT},
      {"serviceability 1.001", 163, 4, 1.001, 1, "Ausnutzung", "GZG", "1.001", &NOT_OK_ABOVE_ONE},
      {"serviceability 1000", 163, 4, 1000.0, 1, "Ausnutzung", "GZG", "XXXXX", &NOT_OK_ABOVE_ONE},
      {"serviceability 0.005 with its checks wanted", 163, 4, 0.005, 1, "Ausnutzung", "GZG", "XXXXX", &OK_TEXT},
      {"serviceability 0.005 without them", 163, 4, 0.005, 0, nullptr, nullptr, nullptr, nullptr},
      {"serviceability -1 (failed)", 163, 4, -1.0, 1, "Ausnutzung", "GZG", "nicht ermittelt", &NOT_OK},
      {"serviceability -1 (failed) without its checks wanted", 163, 4, -1.0, 0, "Ausnutzung", "GZG",
       "nicht ermittelt", &NOT_OK},
      {"serviceability, not a number", 163, 4, NaN, 0, "Ausnutzung", "GZG", "nicht ermittelt", &NOT_OK},
      {"ultimate", 163, 3, 0.638, 1, "Ausnutzung", "GZT", "0.638", &OK_TEXT},
      {"ultimate 0.005 is not shown", 163, 3, 0.005, 1, nullptr, nullptr, nullptr, nullptr},
      {"ultimate -1 (failed)", 163, 3, -1.0, 1, "Ausnutzung", "GZT", "nicht ermittelt", &NOT_OK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Edition(row.edition);
    Computed(row.U);
    Current_Position.load_intro.serviceability = row.serviceability_checks;
    Build(row.tab);
    const Area_Item* value = nullptr;
    for (const char* candidate : {"XXXXX", "nicht ermittelt", "0.826", "1.000", "1.001", "0.638"})
      if (!value) value = Text(candidate);
    if (!row.title) {
      EXPECT_EQ(Text("Ausnutzung"), nullptr) << Dump();
      EXPECT_EQ(Text("Maximale Ausnutzung"), nullptr);
      EXPECT_EQ(value, nullptr);
      continue;
    }
    const Area_Item* title = Text(row.title);
    ASSERT_NE(title, nullptr) << Dump();
    EXPECT_EQ(title->x1, UTILISATION_X);
    ASSERT_NE(value, nullptr) << Dump();
    EXPECT_EQ(*value->text, row.value);
    EXPECT_NE(Text(row.index), nullptr);
    const Area_Item* verdict = Text(*row.verdict);
    ASSERT_NE(verdict, nullptr) << Dump();
    EXPECT_EQ(verdict->y1, value->y1);
    EXPECT_GT(verdict->x1, value->x1);
    EXPECT_EQ(input_sheet_test::Dump_Colour(verdict->colour), *row.verdict == OK_TEXT ? DUMP_GREEN : DUMP_RED);
  }
}

// A utilisation of the load introduction that the run did not compute
// says why below its line, as the list does: the reason the run keeps with
// the governing check of its limit state, in the small font with its index
// 2 pixels lower (tab 3: the ultimate one, tab 4: the serviceability one);
// so does the maximum of fatigue on tab 4 with the reason its run keeps (it
// once gave none).  A computed U, and a failure without a reason, have no
// such line.
TEST_F(Register_Tabs, AUtilisationNotComputedGivesTheReasonOfTheRun) {
  const std::string condition = "Bedingung e = M/F ≤ b╬\\r╬r/2 nicht erfüllt"_cp;
  const std::string input = "Fehler in den Eingabedaten";
  const struct {
    const char* source;
    int edition;
    int tab;
    double U;
    const std::string* reason;
    std::vector<std::pair<std::string, int>> shown;  // the reason's texts and their dy from its line
  } rows[] = {
      {"the rail foot lifts off, tab 3", 163, 3, -1.0, &condition,
       {{"(Bedingung e = M/F \xF3 b", 0}, {"r", 2}, {"/2 nicht erf\x81llt)", 0}}},
      {"refused input, tab 4", 163, 4, -1.0, &input, {{"(Fehler in den Eingabedaten)", 0}}},
      {"a failure without a reason", 163, 3, -1.0, nullptr, {}},
      {"a computed U keeps no reason", 163, 3, 0.638, &condition, {}},
      {"fatigue: refused input", 162, 4, -1.0, &input, {{"(Fehler in den Eingabedaten)", 0}}},
      {"fatigue: the rail foot lifts off", 162, 4, -1.0, &condition,
       {{"(Bedingung e = M/F \xF3 b", 0}, {"r", 2}, {"/2 nicht erf\x81llt)", 0}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Edition(row.edition);
    Computed(row.U);
    Current_Position.load_intro.serviceability = 1;
    const char* reason = row.reason ? row.reason->c_str() : nullptr;
    Current_Position.load_intro.governing_ultimate.failure = reason;
    Current_Position.load_intro.governing_serviceability.failure = reason;
    Current_Position.fatigue_block.failure = reason;
    Build(row.tab);
    const Area_Item* value = Text(row.U < 0 ? "nicht ermittelt" : "0.638");
    ASSERT_NE(value, nullptr) << Dump();
    EXPECT_TRUE(Texts_Starting("(").empty() == row.shown.empty()) << Dump();
    int x = UTILISATION_X;
    for (const auto& [text, dy] : row.shown) {
      const Area_Item* part = Text(text);
      ASSERT_NE(part, nullptr) << text << "\n" << Dump();
      EXPECT_EQ(part->x1, x);
      EXPECT_EQ(part->y1, value->y1 + 14 + dy);
      EXPECT_EQ(input_sheet_test::Dump_Colour(part->colour), DUMP_BLACK);
      x += Measure_In_Font(text.c_str(), Screen_Colours.font_small);
    }
  }
}

// A reason too long for one line -- the refusal of two wheels on the top
// flange whose spreads overlap, the ultimate checks' reason on tab 3, and
// the serviceability checks' on tab 4 -- is broken at blanks into lines
// 14 apart from the display's left edge, each ending 20 left of the tab's
// right edge (it once ran on as one line past the page's edge); the words
// read as the list gives them.
TEST_F(Register_Tabs, AReasonTooLongForALineIsBrokenWithinTheTab) {
  const std::string overlap =
      "Zwei Räder am Obergurt: Abstand der Radachsen a╬\\R╬r = 197.97 mm < s╬\\w╬r = 198.04 mm "
      "(Lasteinleitungslänge eines Rads am Steganschnitt): die Lastausbreitungen der beiden Räder überschneiden "
      "sich, ihre Überlagerung in Steg, Halsnähten und Schienenbefestigung wird nicht nachgewiesen: Berechnung "
      "nicht durchgeführt"_cp;
  for (const int tab : {3, 4}) {
    SCOPED_TRACE(tab);
    Edition(163);
    Computed(-1.0);
    Current_Position.load_intro.serviceability = 1;
    Current_Position.load_intro.governing_ultimate.failure = overlap.c_str();
    Current_Position.load_intro.governing_serviceability.failure = overlap.c_str();
    Build(tab);
    const Area_Item* value = Text(NOT_COMPUTED);
    ASSERT_NE(value, nullptr) << Dump();
    std::vector<int> lines;
    std::string words;
    for (const Area_Item* item : Area_Items(Area_Item_Kind::text)) {
      if (item->x1 < UTILISATION_X || item->y1 <= value->y1 + 2) continue;
      EXPECT_LE(item->x1 + Measure_In_Font(item->text->c_str(), item->font), RIGHT - 20) << *item->text;
      // An index stands 2 below its line.
      const int line = !lines.empty() && item->y1 == lines.back() + 2 ? lines.back() : item->y1;
      if (lines.empty() || line != lines.back()) lines.push_back(line);
      words += *item->text;
    }
    ASSERT_GT(lines.size(), 2u) << Dump();
    EXPECT_EQ(lines.front(), value->y1 + 14);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], lines[i - 1] + 14);
    std::string expected = "(" + Box_Text_Of_List_Text(overlap) + ")";
    expected.erase(std::remove(expected.begin(), expected.end(), '_'), expected.end());
    words.erase(std::remove(words.begin(), words.end(), ' '), words.end());
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(words, expected);
  }
}

// Utilisations belong to the position as it stands: none while online
// calculation is off, none after the load tables changed without a
// calculation.
TEST_F(Register_Tabs, UtilisationsOnlyWhileOnlineAndCurrent) {
  struct Row {
    const char* source;
    int online;
    int current;
  };
  const Row rows[] = {{"online off", 0, 1}, {"results out of date", 1, 0}};
  for (int edition : {162, 163}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::to_string(edition) + " " + row.source);
      Edition(edition);
      Computed(0.5);
      Current_Position.online_calculation = row.online;
      Results_Up_To_Date = row.current;
      Build(4);
      EXPECT_TRUE(Texts_Starting("0.500").empty()) << Dump();
      EXPECT_EQ(Text("Ausnutzung"), nullptr);
      EXPECT_EQ(Text("Maximale Ausnutzung"), nullptr);
    }
  }
}

// The column of plate buckling beside the first list: its heading and a
// value per combination, level with the rows' fields; none for a single
// panel whose stress combinations the reduced stress method verifies
// (those have no load combinations to show beside).
TEST_F(Register_Tabs, TheUtilisationColumnOfPlateBuckling) {
  Edition(160);
  Init_Load_Lists(&Current_Position, 2);
  Current_Position.first_results = static_cast<Buckling_Lk_Result*>(
      Allocate_Zeroed_Memory(__FILE__, __LINE__, "test", 2, sizeof(Buckling_Lk_Result)));
  Current_Position.first_results[0].U = 0.69;
  Current_Position.first_results[1].U = 0.424;
  Current_Position.max_U = 0.69;
  Current_Position.governing_item = 1;  // as the run forms it
  Computed(0.69);
  Build(4);
  const Area_Item* heading = Text("Ausnutzung");
  ASSERT_NE(heading, nullptr) << Dump();
  EXPECT_NE(Text("U"), nullptr);
  const Area_Item* first = Text("0.690");
  const Area_Item* second = Text("0.424");
  ASSERT_NE(first, nullptr) << Dump();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->y1 - first->y1, 22);
  EXPECT_LT(heading->y1, first->y1);
  // Level with the first row's fields: the row's top is 70 below the
  // table's placement, its fields' baseline 10 below that.
  const auto fields = Area_Items(Area_Item_Kind::float_field);
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ(first->y1, fields.front()->y1);
  // The governing combination carries the preview button, and it alone.
  const Area_Item* governing = Action_Button("ma\xE1geb. Lk");
  ASSERT_NE(governing, nullptr);
  EXPECT_EQ(governing->hot_value, Address(&Loads_Tab_Request_Flags.preview_governing));
  EXPECT_EQ(Texts_Starting("ma\xE1geb. Lk").size(), 1u);
  EXPECT_EQ(Texts_Starting("ma\xE1geb. Lk").front()->y1, first->y1);

  // After a change of the load table without a calculation: no column.
  Results_Up_To_Date = 0;
  Build(4);
  EXPECT_EQ(Text("Ausnutzung"), nullptr) << Dump();
  EXPECT_EQ(Text("0.690"), nullptr);
  Results_Up_To_Date = 1;

  Current_Position.direct_stress_input = 1;
  Current_Position.buckling.method = BUCKLING_METHOD_REDUCED_STRESS;
  Current_Position.buckling.stress_combinations = 1;
  Build(4);
  EXPECT_EQ(Text("Ausnutzung"), nullptr) << Dump();
  EXPECT_EQ(Text("0.690"), nullptr);
  Current_Position.buckling.stress_combinations = 0;
  Build(4);
  EXPECT_NE(Text("0.690"), nullptr) << "without the stress combinations the column is there";
}

}  // namespace
