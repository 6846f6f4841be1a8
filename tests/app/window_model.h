// The window's pages as the program builds them, in the test's own process:
// a position opened as the program opens it, a register tab's page built
// into a view area placed as the main sheet's content (1280 x 1024 pixels,
// the area's top left at (9, 55), not scrolled), and an option changed as a
// click changes it, followed by the main loop's steps after a change (the
// page built again, the derived input refreshed, the position computed
// with online calculation on a tab that computes).
//
// The scripted sessions of the program (program_session.h) take their
// clicks from it: where an option's item stands on the screen, which values
// the option can take, and where the pop-up of a choice list shows an
// entry.  The model runs the code the program runs, so that its pages stand
// where the program's stand after the same clicks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/main_sheet.h"
#include "app/page_services.h"
#include "app/position_actions.h"
#include "app/program_entry.h"
#include "calculation/input_check.h"
#include "input_sheets/page_state.h"
#include "materials/nad_set.h"
#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "position/load_combinations.h"
#include "position/load_position.h"
#include "position/open_position.h"
#include "position/window_save.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/page_notices.h"
#include "shell/program_values.h"
#include "shell/results_up_to_date.h"
#include "support/file_streams.h"
#include "support/test_support.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace app_test {

// The screen of the sessions and where the main sheet puts its content.
inline constexpr int WALK_SCREEN_WIDTH = 1280, WALK_SCREEN_HEIGHT = 1024;
inline constexpr int CONTENT_LEFT = 9, CONTENT_TOP = 55;

// One option of a page: the int its items set, what the page calls it, the
// value it holds and the values it can take (a check box 0 and 1, a radio
// group the values of its buttons that can be pressed, a choice list its
// entries).
struct Page_Option {
  const int* bound = nullptr;
  std::string name;
  int value = 0;
  std::vector<int> values;
};

class Window_Model {
 public:
  // The position (the text of a position file) of the edition opened in a
  // directory of its own, as the program opens it at its start, with the
  // example environment.
  Window_Model(const std::string& edition, const std::string& position)
      : exec_("EXEC", EC3_SOURCE_ROOT "/examples/environment/EXEC"),
        data_("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA"),
        dram_("DRAM", directory_.file("").c_str()),
        temp_("TEMP", directory_.file("").c_str()),
        edition_("WKE_APPLICATION_NUMBER", edition.c_str()),
        screen_("WKE_SCREEN_SIZE", "1280x1024"),
        script_("WKE_SCRIPT", nullptr) {
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    Init_Screen_Colours();
    Program = Program_Values{};
    Program.application_number = std::stoi(edition);
    Program.component_id = directory_.file("B001");
    Program.file_number = 1;
    Program.position_id = 1;
    Program.position_file_suffix = "_01.INP";
    Program.list_file_suffix = "_01.OLI";
    Program.position_text_suffix = "_01.TXT";
    Set_Component_Id(Program.component_id.c_str());
    Register_Position_Input_Check();
    Register_Page_Unit_Conversion();
    services_ = Set_Page_Services(Program_Page_Services());
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, WALK_SCREEN_WIDTH - 1, WALK_SCREEN_HEIGHT - 1, 0, 0, "", 120, 1);
    area_ = Create_View_Area(CONTENT_LEFT, CONTENT_TOP, WALK_SCREEN_WIDTH - 14, WALK_SCREEN_HEIGHT - 14, 1, 1);
    Current_Position = Position_Record{};
    Open(position);
  }

  // The position (the text of a position file) opened in place of the one
  // open, as the program opens it at its start, on tab 1.  The load tables
  // of a position shown before (by this model or another in the process)
  // are discarded, as the program starts without any: a table left would
  // be stored into this position's list when its tab is built.
  void Open(const std::string& position) {
    Clear_Page_Load_Tables();
    Free_Load_Lists(&Current_Position);
    Free_Position_Results(&Current_Position);
    test_support::Write_File(directory_.file("B001_01.INP"), position);
    Results_Up_To_Date = 0;
    Load_Position();
    Handle_Data_Buttons();
    Refresh_Derived_Input();
    Current_Tab = 1;
  }
  ~Window_Model() {
    Clear_Page_Load_Tables();
    Destroy_View_Area(area_);
    Exit_Prop_Sheets();
    Free_Load_Lists(&Current_Position);
    Free_Position_Results(&Current_Position);
    Set_Page_Services(services_);
    Exit_Grafik_Mode();
  }
  Window_Model(const Window_Model&) = delete;
  Window_Model& operator=(const Window_Model&) = delete;

  // The icon "Online-Berechnung an/aus" switched on, as ONLINE clicks it.
  void Online() {
    Current_Position.online_calculation = 1;
    Recompute_If_Online();
  }
  // The register tab shown, as its member is clicked.
  void Show(int tab) {
    Current_Tab = tab;
    Recompute_If_Online();
    Build();
  }

  // The options of the page as it stands, in the order of their first items.
  std::vector<Page_Option> Options() const {
    std::vector<Page_Option> options;
    for (const auto& owned : Items()) {
      const Area_Item& item = *owned;
      if (!Is_Option(item) || !Pressable(item)) continue;
      auto it = std::find_if(options.begin(), options.end(),
                             [&item](const Page_Option& o) { return o.bound == item.bound_int; });
      if (it == options.end()) {
        it = options.insert(options.end(), Page_Option{item.bound_int, Name_Of(item), *item.bound_int, {}});
      }
      switch (item.kind) {
        case Area_Item_Kind::check_box:
          it->values = {0, 1};
          break;
        case Area_Item_Kind::radio_button:
          if (std::find(it->values.begin(), it->values.end(), item.value) == it->values.end())
            it->values.push_back(item.value);
          break;
        default:
          it->values.clear();
          for (int v = 0; v < item.entry_count; ++v) it->values.push_back(v);
          break;
      }
    }
    return options;
  }

  // Whether the page as it stands shows the value (an option's int, a
  // number field's double) in an item that can be pressed.
  bool Shows(const void* bound) const {
    return std::any_of(Items().begin(), Items().end(), [bound](const auto& item) {
      return Pressable(*item) && (item->bound_int == bound || item->bound_double == bound);
    });
  }

  // A number field of the page as it stands that can be typed into: the
  // screen point a press at (a little right of its start, 4 pixels above
  // its baseline) opens it, the value it shows and the printf format it
  // shows it with, and whether that point lies inside the area's visible
  // part.
  struct Number_Field {
    int x = 0, y = 0;
    double* value = nullptr;
    std::string format;
    bool visible = false;
  };
  // Every enabled number field of the page, in the order the page adds them.
  std::vector<Number_Field> Number_Fields() const {
    std::vector<Number_Field> fields;
    for (const auto& owned : Items()) {
      const Area_Item& item = *owned;
      if (item.kind != Area_Item_Kind::float_field || !item.enable || !*item.enable) continue;
      fields.push_back({CONTENT_LEFT + item.x1 + 10, CONTENT_TOP + item.y1 - 4, item.bound_double,
                        item.text ? *item.text : "", Pressable(item)});
    }
    return fields;
  }

  // A text field of the page as it stands that can be typed into: the
  // screen point a press at (a little right of its start, 4 pixels above
  // its baseline) opens it, the buffer it edits, the characters it holds,
  // and whether that point lies inside the area's visible part.
  struct Text_Field {
    int x = 0, y = 0;
    char* buffer = nullptr;
    int max_length = 0;
    bool visible = false;
  };
  // Every enabled text field of the page, in the order the page adds them.
  std::vector<Text_Field> Text_Fields() const {
    std::vector<Text_Field> fields;
    for (const auto& owned : Items()) {
      const Area_Item& item = *owned;
      if (item.kind != Area_Item_Kind::text_field || !item.enable || !*item.enable) continue;
      fields.push_back({CONTENT_LEFT + item.x1 + 10, CONTENT_TOP + item.y1 - 4, item.buffer, item.max_length,
                        Pressable(item)});
    }
    return fields;
  }

  // Whether the page as it stands shows the text (code page 850) in an item.
  bool Shows_Text(const std::string& text) const {
    return std::any_of(Items().begin(), Items().end(),
                       [&text](const auto& item) { return item->text && *item->text == text; });
  }

  // The script's clicks that give the option the value on the page as it
  // stands; empty when no item of the page can give it.
  std::string Clicks(const int* bound, int value) const {
    for (const auto& owned : Items()) {
      const Area_Item& item = *owned;
      if (item.bound_int != bound || !Is_Option(item) || !Pressable(item)) continue;
      const int X = CONTENT_LEFT + item.x1, Y = CONTENT_TOP + item.y1;
      if (item.kind == Area_Item_Kind::check_box && (*bound != 0) != (value != 0)) return Click(X - 14, Y - 4);
      if (item.kind == Area_Item_Kind::radio_button && item.value == value) return Click(X - 14, Y - 4);
      if (item.kind == Area_Item_Kind::choice_list && value >= 0 && value < item.entry_count)
        return Click(X + 10, Y - 4) + Click(X + 5, Popup_Row_Y(item, Y, value));
    }
    return "";
  }

  // The option given the value as the click does, and the main loop's steps
  // after a change; the page built again.
  void Choose(const int* bound, int value) {
    for (const auto& owned : Items()) {
      Area_Item& item = *owned;
      if (item.bound_int != bound || !Is_Option(item) || !Pressable(item)) continue;
      *item.bound_int = value;
      if (item.int_callback) item.int_callback(*item.bound_int);
      break;
    }
    After_Change();
  }

  // The clicks that switch the option to the value and back, as the model
  // takes them; empty when the page cannot give it the value.
  std::string Trip(const int* bound, int value) {
    const int value_shown = *bound;
    const std::string there = Clicks(bound, value);
    if (there.empty()) return "";
    Choose(bound, value);
    const std::string back = Clicks(bound, value_shown);
    Choose(bound, value_shown);
    return back.empty() ? "" : there + back;
  }

  // The script lines that type the text into the number field bound to the
  // value, as Type_And_Save does (the edit ended with Enter and Escape), and
  // the value taken as the field takes it; empty when the page has no such
  // field.
  std::string Type(double* value, const char* text) {
    for (const auto& owned : Items()) {
      Area_Item& item = *owned;
      if (item.kind != Area_Item_Kind::float_field || item.bound_double != value || !Pressable(item)) continue;
      *value = std::stod(text);
      if (item.double_callback) item.double_callback(value);
      const std::string lines = Click(CONTENT_LEFT + item.x1 + 10, CONTENT_TOP + item.y1 - 4) + "type \"" + text +
                                "\"\nkey enter\nkey escape\n";
      After_Change();
      return lines;
    }
    return "";
  }

  // The main loop's steps after a change on the page where the change
  // changed nothing (a value typed as it stood).
  void Refresh_Unchanged() { After_Change(); }

  // The position as the window saves it (calculation units, the load
  // tables stored, Position_Text_To_Save) with the key of the annex in
  // force.
  std::string Saved() {
    Switch_To_Calculation_Units();
    const std::string path = directory_.file("saved.INP");
    {
      File_Handle file(std::fopen(path.c_str(), "w"));
      const std::string text = Position_Text_To_Save(Current_Position);
      EXPECT_FALSE(text.empty());
      std::fputs(text.c_str(), file.get());
      Save_Active_NAD_Key(file.get());
    }
    Switch_To_Dialog_Units();
    return test_support::Read_File(path);
  }

 private:
  static std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
  }
  static bool Is_Option(const Area_Item& item) {
    return item.bound_int && (item.kind == Area_Item_Kind::check_box || item.kind == Area_Item_Kind::radio_button ||
                              (item.kind == Area_Item_Kind::choice_list && item.entry_count > 1));
  }
  // Enabled, and inside the area's visible part.
  static bool Pressable(const Area_Item& item) {
    return item.enable && *item.enable && CONTENT_TOP + item.y1 + 2 < WALK_SCREEN_HEIGHT - 14 - 17;
  }
  std::string Name_Of(const Area_Item& item) const {
    std::string name = item.text ? *item.text : "";
    if (item.kind == Area_Item_Kind::choice_list) {
      // The text left of the list on its row, as the page names it.
      name = "list";
      for (const auto& other : Items())
        if (other->kind == Area_Item_Kind::text && other->y1 == item.y1 && other->x1 < item.x1 && other->text)
          name = *other->text;
    }
    return name + " (" + std::to_string(item.x1) + ", " + std::to_string(item.y1) + ")";
  }
  // The baseline of an entry's row in the pop-up of a list whose field
  // stands at Y on the screen (choice_popup.h): rows 13 pixels high below
  // the field, or above it where they do not fit, without a scroll bar on
  // this screen; a press 8 below the list's top takes the first row.
  static int Popup_Row_Y(const Area_Item& item, int Y, int value) {
    const int full = item.entry_count * 13 + 6;
    const int top = full < WALK_SCREEN_HEIGHT - Y - 30 ? Y + 5 : Y - full - 13;
    return top + 8 + 13 * value;
  }
  const std::vector<std::unique_ptr<Area_Item>>& Items() const { return Find_View_Area(area_)->items; }
  bool Utilisations_Follow_Input() const {
    return Current_Position.online_calculation && Current_Tab >= 2 && Current_Tab <= 4;
  }
  void Recompute_If_Online() {
    if (Utilisations_Follow_Input()) Recalculate_Position();
  }
  // The main loop's steps after a change on the page, and its next pass.
  void After_Change() {
    if (Current_Tab >= 1 && Current_Tab <= 3) Build();
    if (Handle_Data_Buttons()) Clear_Page_Load_Tables();
    Refresh_Derived_Input(Utilisations_Follow_Input() ? 0 : 1);
    if (Current_Tab != 1) Recompute_If_Online();
    Build();
  }
  void Build() {
    Clear_View_Area(area_);
    Hold_Page_Notices();
    Build_Tab_Page(Current_Tab, area_, 0, 0, WALK_SCREEN_WIDTH - 1, WALK_SCREEN_HEIGHT - 1);
    Show_Held_Page_Notices();
  }

  test_support::Temporary_Directory directory_;
  test_support::Scoped_Environment_Variable exec_, data_, dram_, temp_, edition_, screen_, script_;
  Page_Services services_;
  int area_ = -1;
};

// The position opened at the window, the option (a field of
// Current_Position) chosen as value on the tab, and saved.
inline std::string Saved_With_Choice(const char* edition, const std::string& position, int tab, const int* option,
                                     int value) {
  Window_Model window(edition, position);
  window.Show(tab);
  window.Choose(option, value);
  EXPECT_EQ(*option, value);
  return window.Saved();
}

// The 163 sample (examples/component/B001_03.INP) made a bending girder
// ("Biegeträger") on tab 2 at the window and saved.
inline std::string Bending_Girder_163() {
  return Saved_With_Choice("163", test_support::Read_File(EC3_SOURCE_ROOT "/examples/component/B001_03.INP"), 2,
                           &Current_Position.crane_girder, 0);
}

// The 160 sample with transverse stiffeners 50 cm apart and one flat-bar
// stiffener of its web chosen on tab 1 at the window, verified under a
// transverse load as well where asked (tab 2), and saved.
inline std::string Stiffened_160(bool transverse_load) {
  Window_Model window("160", test_support::Read_File(EC3_SOURCE_ROOT "/examples/component/B001_01.INP"));
  Position_Record& p = Current_Position;
  window.Show(1);
  window.Choose(&p.transverse_stiffeners, 1);
  window.Type(&p.a, "50");
  window.Choose(&p.longitudinal_stiffeners, 1);
  window.Type(&Details_Page.stiffener_counts[0], "1");
  EXPECT_EQ(p.transverse_stiffeners, 1);
  EXPECT_EQ(p.longitudinal_stiffeners, 1);
  EXPECT_EQ(p.layouts[LAYOUT_WEB].count, 1);
  if (transverse_load) {
    window.Show(2);
    window.Choose(&p.buckling.transverse_load, 1);
    EXPECT_EQ(p.buckling.transverse_load, 1);
  }
  return window.Saved();
}

// The 163 sample with an A rail of the size (the index of the page's list:
// 1 A 55, 2 A 65) chosen on tab 2 at the window, fastened shear-resistant
// with bolts as an A rail is, and saved.
inline std::string A_Rail_163(int size) {
  Window_Model window("163", test_support::Read_File(EC3_SOURCE_ROOT "/examples/component/B001_03.INP"));
  window.Show(2);
  window.Choose(&Current_Position.crane_rail.kind, RAIL_FORM_A);
  window.Choose(&Details_Page.a_rail_size, size);
  EXPECT_EQ(Current_Position.crane_rail.kind, RAIL_FORM_A);
  EXPECT_EQ(Current_Position.crane_rail.means, RAIL_BOLTED);
  return window.Saved();
}

}  // namespace app_test
