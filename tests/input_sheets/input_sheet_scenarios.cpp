// Scripted sessions of the loads tab and the table editor, each run in a
// process of its own (the tables, the prompt and the environment keep state
// for the run) by input_sheet_scenarios_test.cpp, with an interaction
// script in WKE_SCRIPT.  Each scenario plays the main loop through the page
// host (page_host.h) and writes every answer of the content-event handler
// to standard output ("event N"); at the end the host leaves items.txt and
// the saved position file B001_01.INP (or that of COMPONENT) behind.
//
//     input_sheet_scenarios SCENARIO
//
// Environment of the scenarios besides the program's own: COMPONENT the
// component id (default B001 in the working directory); LOAD_MODE the
// loads tab's mode (0 basic, 3 six-value plate buckling; default 0); ONLINE
// 1 switches online calculation on.
//
// The loads page (content pixels): three bitmap buttons at (10, 8) import
// from a component, (310, 8) import from a text file, (630, 8) "Tabelle
// löschen", each 51 x 36; the table placed at x 10, y 50: header picture
// from (10, 50), first row at y 120, left edge 15, rows 22 high; the
// utilisation column (with online calculation and current results) at
// x 670 from y 130.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>

#include "input_sheets/load_tables.h"
#include "input_sheets/page_host.h"
#include "input_sheets/table_editor.h"
#include "input_sheets/tool_links_double.h"
#include "platform/cp850_text.h"
#include "platform/px_colours.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/results_up_to_date.h"
#include "support/scenario_driver.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

using input_sheet_test::Force_Selection;
using input_sheet_test::Page_Frame;
using input_sheet_test::Page_Host_Options;

int Environment_Number(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// Starts the host for the component and sets the tab's mode and the online
// switch from the environment.
void Start() {
  const char* component = std::getenv("COMPONENT");
  input_sheet_test::Start_Page_Host(component && *component ? component : "B001");
  const int mode = Environment_Number("LOAD_MODE", LOAD_EDITOR_BASIC);
  Set_Load_Editor_Mode(mode);
  if (mode == LOAD_EDITOR_SIX_VALUE_BUCKLING) Current_Position.biaxial = 1;
  Current_Position.online_calculation = Environment_Number("ONLINE", 0);
}

// A combination as the position holds it (N, Nmm).
struct Test_Combination {
  const char* designation;
  double N, V_z, M_y, V_y, M_z, M_x;  // N and Nmm
};

// Replaces the first list of the position.
void Set_First_List(std::initializer_list<Test_Combination> combinations) {
  Free_Memory(__FILE__, __LINE__, "load combinations", Current_Position.first_list);
  const int n = static_cast<int>(combinations.size());
  auto* list = static_cast<Load_Combination*>(
      Allocate_Zeroed_Memory(__FILE__, __LINE__, "load combinations", static_cast<std::size_t>(n), sizeof(Load_Combination)));
  int k = 0;
  for (const Test_Combination& c : combinations) {
    Load_Combination& l = list[k++];
    std::snprintf(l.designation, sizeof l.designation, "%s", c.designation);
    l.N = c.N;
    l.V_z = c.V_z;
    l.M_y = c.M_y;
    l.V_y = c.V_y;
    l.M_z = c.M_z;
    l.M_x = c.M_x;
  }
  Current_Position.first_list = list;
  Current_Position.first_count = n;
}

// The tab 4 page of the program: the three buttons and the first list's
// table, with the utilisation column while online calculation is on and the
// results are current (plate buckling).  Without place the table is not
// placed from the position's list again: the current one is drawn as it is.
void Build_Loads_Page(const Page_Frame& f, bool place = true) {
  const int x = f.dx + 10;
  const int white = Nearest_RGB_Color(255, 255, 255);
  const int black = Screen_Colours.black;
  const int* on = &Screen_Colours.always_on;
  Loads_Tab_Requests& requests = Loads_Tab_Request_Flags;
  Add_Area_Bitmap_Button(f.area, x, 8, 51, 33, "SniGrImportButton.bmp", 0, white, 18, "aus Bauteil", 1,
                         &requests.import_from_component, on);
  Add_Area_Text(f.area, x + 60, 30, "Schnittgrößen aus Bauteil importieren"_cp, 4096, black, 0);
  Add_Area_Bitmap_Button(f.area, x + 300, 8, 51, 36, "SniGrImportButton.bmp", 76, white, 18, "aus Text-Datei", 1,
                         &requests.import_from_text_file, on);
  Add_Area_Text(f.area, x + 360, 30, "Schnittgrößen aus Text-Datei einlesen"_cp, 4096, black, 0);
  Add_Area_Bitmap_Button(f.area, x + 620, 8, 51, 36, "SniGrImportButton.bmp", 36, white, 18, "Tabelle löschen"_cp,
                         1, &requests.clear_table, on);
  Add_Area_Text(f.area, x + 680, 30, "Tabelle löschen"_cp, 4096, black, 0);
  int y = 50;
  if (place) Place_Load_Table(&Current_Position, f.area, x, &y, f.right - x, 0);
  Select_Load_Table(0);
  if (Current_Position.plate_buckling && Current_Position.online_calculation && Results_Up_To_Date) {
    int column_y = y + LOAD_TABLE_HEADER_HEIGHT + 10;
    Add_Utilisation_Column(&Current_Position, f.area, x + 660, &column_y, 22, 18, f.right - x, 1);
  }
}

// Each answer of the load editor on standard output.
int Reported_Load_Editor_Event() {
  const int answer = Handle_Load_Editor_Event();
  std::printf("event %d\n", answer);
  std::fflush(stdout);
  return answer;
}

int Run_Loads_Page(bool place_once = false) {
  Page_Host_Options options;
  bool placed = false;
  options.build = [&](const Page_Frame& f) {
    Build_Loads_Page(f, !(place_once && placed));
    placed = true;
  };
  options.content_event = Reported_Load_Editor_Event;
  return input_sheet_test::Run_Page_Host(options);
}

// The loads tab of the position as it is (or new).
int Loads() {
  Start();
  return Run_Loads_Page();
}

// The loads tab as the main sheet keeps it: the table is placed from the
// position's list at the first build only, since a handled event of the
// load editor builds no page again; so a table cleared with "Tabelle
// löschen" stays without rows until the next import.
int Loads_Placed_Once() {
  Start();
  return Run_Loads_Page(true);
}

// Three combinations: N 10, 20, 30 kN, M_y 1, 2, 3 kNm, V_z 100, 200, 300 kN.
int Loads_With_Rows() {
  Start();
  Set_First_List({{"Lk 1", 10000.0, 100000.0, 1000000.0, 0, 0, 0},
                  {"Lk 2", 20000.0, 200000.0, 2000000.0, 0, 0, 0},
                  {"Lk 3", 30000.0, 300000.0, 3000000.0, 0, 0, 0}});
  return Run_Loads_Page();
}

// Two blank combinations and one holding N = 5 kN; the selection tool
// offers five sets, set k holding 10 (k - 1) + 1 .. 10 (k - 1) + 6 in its
// order N, V_y, V_z, M_x, M_y, M_z.
int Environment_Import() {
  Start();
  Set_First_List({{"", 0, 0, 0, 0, 0, 0}, {"", 0, 0, 0, 0, 0, 0}, {"Wind", 5000.0, 0, 0, 0, 0, 0}});
  for (int k = 0; k < 5; ++k) {
    std::array<float, 6> set{};
    for (int i = 0; i < 6; ++i) set[static_cast<std::size_t>(i)] = static_cast<float>(10 * k + i + 1);
    Force_Selection.sets.push_back(set);
  }
  const int result = Run_Loads_Page();
  std::printf("selections %d max %d mask 0x%X a %d b %d releases %d\n", Force_Selection.selections,
              Force_Selection.max_sets, Force_Selection.mask, Force_Selection.a, Force_Selection.b,
              Force_Selection.releases);
  return result;
}

// One blank combination; the selection hands over 10001 sets, set k
// holding N = k kN (the rest 0), one more than asked for.
int Environment_Import_Beyond_The_Most() {
  Start();
  Set_First_List({{"", 0, 0, 0, 0, 0, 0}});
  for (int k = 1; k <= 10001; ++k) Force_Selection.sets.push_back({static_cast<float>(k), 0, 0, 0, 0, 0});
  return Run_Loads_Page();
}

// Six combinations with governing U of 0.874, 1.2, 0.005, 1000, NaN and
// 1.1996, the maximum 1.2, online calculation on and the results current.
int Utilisations() {
  Start();
  Current_Position.online_calculation = 1;
  Set_First_List({{"Lk 1", 1000, 0, 0, 0, 0, 0},
                  {"Lk 2", 2000, 0, 0, 0, 0, 0},
                  {"Lk 3", 3000, 0, 0, 0, 0, 0},
                  {"Lk 4", 4000, 0, 0, 0, 0, 0},
                  {"Lk 5", 5000, 0, 0, 0, 0, 0},
                  {"Lk 6", 6000, 0, 0, 0, 0, 0}});
  const double U[] = {0.874, 1.2, 0.005, 1000.0, std::numeric_limits<double>::quiet_NaN(), 1.1996};
  auto* results = static_cast<Buckling_Lk_Result*>(
      Allocate_Zeroed_Memory(__FILE__, __LINE__, "results", 6, sizeof(Buckling_Lk_Result)));
  for (int i = 0; i < 6; ++i) results[i].U = U[i];
  Current_Position.first_results = results;
  Current_Position.max_U = 1.2;
  Results_Up_To_Date = 1;
  return Run_Loads_Page();
}

// ---------------------------------------------------------------------------
// A plain table of the table editor on the host's area, with the rows'
// bytes printed at the end.

struct Plain_Row {
  char name[12];
  double value;
  int serial;
};

int plain_table = -1;

int Draw_Plain_Row(int, int area, int x, int y, void* row) {
  auto* r = static_cast<Plain_Row*>(row);
  Add_Area_Float_Field(area, x + 50, y + 10, &r->value, "%6.1f", 4096, Screen_Colours.blue, &Screen_Colours.always_on);
  Add_Area_Text_Field(area, x + 120, y + 10, r->name, 4096, Screen_Colours.blue, &Screen_Colours.always_on);
  return 1;
}

// PLAIN_ROWS rows (default 3) named "Zeile k" with value 1.5 k, maximum
// PLAIN_MAX (default none); every control at the load tables' offsets.
int Plain_Table() {
  Start();
  const int rows = Environment_Number("PLAIN_ROWS", 3);
  int area = -1;
  Page_Host_Options options;
  options.build = [&](const Page_Frame& f) {
    area = f.area;
    if (plain_table < 0) {
      plain_table = Create_Table_Editor(f.area, 40, 15, 400, 22, sizeof(Plain_Row), Draw_Plain_Row);
      const Plain_Row blank{"neu        ", 0.0, 0};
      Set_Table_Template_Row(plain_table, &blank);
      Place_Table_Row_Control(plain_table, TABLE_ROW_NUMBER, -3, 10);
      Place_Table_Row_Control(plain_table, TABLE_DELETE_CONTROL, 0, -2);
      Place_Table_Row_Control(plain_table, TABLE_DUPLICATE_CONTROL, 19, -2);
      Place_Table_Row_Control(plain_table, TABLE_APPEND_CONTROL, 3, -2);
      for (int k = 1; k <= rows; ++k) {
        Plain_Row row{};
        std::snprintf(row.name, sizeof row.name, "Zeile %-5d", k % 100000);  // five digits at most
        row.value = 1.5 * k;
        row.serial = k;
        Append_Table_Row(plain_table, &row);
      }
      Set_Table_Max_Rows(plain_table, Environment_Number("PLAIN_MAX", 0));
    }
    Draw_Table_Editor(plain_table);
  };
  options.content_event = [&] {
    const int answer = Handle_Table_Editor_Click(plain_table);
    int sx = -1, sy = -1;
    Get_View_Area_Scroll(area, &sx, &sy);
    std::printf("click %d scroll %d %d\n", answer, sx, sy);
    std::fflush(stdout);
    return answer == TABLE_CLICK_HANDLED ? LOAD_EVENT_HANDLED : answer;
  };
  const int result = input_sheet_test::Run_Page_Host(options);
  const Table_Editor& t = Table_Editors[static_cast<std::size_t>(plain_table)];
  std::printf("rows %d first %s last %s\n", Count_Table_Rows(plain_table), t.first ? "set" : "none",
              t.last ? "set" : "none");
  for (void* block = First_Table_Row(plain_table); block; block = Next_Table_Row(plain_table)) {
    const auto* r = static_cast<const Plain_Row*>(block);
    std::printf("row \"%s\" %.17g %d\n", r->name, r->value, r->serial);
  }
  return result;
}

const test_support::Scenario scenarios[] = {
    {"loads", Loads},
    {"loads_placed_once", Loads_Placed_Once},
    {"loads_with_rows", Loads_With_Rows},
    {"environment_import", Environment_Import},
    {"environment_import_beyond_the_most", Environment_Import_Beyond_The_Most},
    {"utilisations", Utilisations},
    {"plain_table", Plain_Table},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
