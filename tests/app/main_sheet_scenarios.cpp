// Interactive sessions of the program with pages played by doubles, each run
// in a process of its own by main_sheet_scenarios_test.cpp (the main loop,
// the warning before a large printout and the import flag live for the
// run), with an interaction script in WKE_SCRIPT.
//
//     main_sheet_scenarios session     the program for B001, file SCENARIO_FILE
//     main_sheet_scenarios icon_bar    the icon bar alone, tracked again and again
//     main_sheet_scenarios unit_switch the program for B001, file 1, with the
//                                      program's unit switch and the buckling page
//
// The session's position is the sample (examples/component), prepared by
// the variables below before the program starts; the doubles write what the
// program does to standard output, one line per observation:
//
//   "build T results R U u depth D h H pending P gamma G"
//       a page builder ran for tab T; R is Results_Up_To_Date and u the
//       position's max U as they were, after which both are set to 0 and
//       -9, so that the next line shows whether the position was computed
//       in between; D counts the position's switches to calculation units
//       less those back (0 between actions); H the girder's height (mm); P
//       the warning before a large printout pending; G the position's gamma_M1
//   "preview settings kept|changed"  tab 4's field asked for the preview of
//       the governing combination: the print settings afterwards
//   "load editor -> A", "clear tables", "editor mode M", "page options"
//   "exit C depth D"   the program returned C
//
// Variables: SCENARIO_FILE (file number, default 1), SCENARIO_POSITION
// ("none": no position file), SCENARIO_COMBINATIONS (the first list holds
// that many copies of the sample's combination), SCENARIO_DETAIL and
// SCENARIO_INTERMEDIATE (print settings), SCENARIO_ONLINE and
// SCENARIO_BIAXIAL and SCENARIO_TRANSVERSE (the position's switches;
// biaxial bending with the sample's plates as a box girder), SCENARIO_LOAD_EDITOR (the load
// editor's answer), SCENARIO_BLOCK ("list", "position", "result": that file
// -- the list, the position file, TEMP/beulres.dat -- cannot be written, as
// on a full disk: the fault of shell/file_replacement.h fails the step
// SCENARIO_BLOCK_STEP, "create" (default), "write" or "rename"; with
// SCENARIO_MEANWHILE=1 the fault first writes "another run's file\n" there,
// as another run would meanwhile; with SCENARIO_READ_ONLY=1 the earlier file
// cannot be removed either, as in a read-only folder), SCENARIO_EARLIER=1 (an earlier run's
// list and result file, both saying "Nachweis erbracht", an hour old),
// SCENARIO_POSITION="damaged" (the sample's first 400 bytes) and
// SCENARIO_BATCH=1 (the program's batch run "-refresh" instead of the
// window).
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/icon_bar.h"
#include "app/page_services.h"
#include "app/position_actions.h"
#include "app/program_entry.h"
#include "calculation/input_check.h"
#include "input_sheets/buckling_page.h"
#include "input_sheets/page_state.h"
#include "materials/nad_set.h"
#include "output/shared_dialogs.h"
#include "platform/graphics_mode.h"
#include "platform/px_screen.h"
#include "platform/wke_input.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position/window_save.h"
#include "shell/environment_services.h"
#include "shell/file_replacement.h"
#include "shell/results_up_to_date.h"
#include "support/scenario_driver.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"

namespace {

int Knob(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

bool Knob_Is(const char* name, const char* text) {
  const char* value = std::getenv(name);
  return value && std::string(value) == text;
}

void Say(const char* format, auto... values) {
  std::printf(format, values...);
  std::printf("\n");
  std::fflush(stdout);
}

// Switches of the position to calculation units less those back; the
// position read at the start is in calculation units.
int Unit_Depth = 1;

// The field every page binds: a hot spot at content (20, 20)-(220, 60),
// screen (29, 75)-(229, 115) on the main sheet.
std::intptr_t Bound_Field = 0;

void Page(int tab, int area) {
  const Position_Record& p = Current_Position;
  Say("build %d results %d U %.3f depth %d h %.0f pending %d gamma %.2f", tab, Results_Up_To_Date, p.max_U,
      Unit_Depth, p.girder.h, Large_Printout_Warning_Pending, p.safety_factors.gamma_M1);
  Results_Up_To_Date = 0;
  Current_Position.max_U = -9.0;
  Add_Area_Hot_Spot(area, 20, 20, 220, 60, 1, &Bound_Field);
}

// Tab 1 also has the data buttons, as action buttons at content x 40 and y
// 100, 130, 160: clickable at screen (60, 152), (60, 182), (60, 212).
void General_Page(int area, int, int, int, int) {
  Page(1, area);
  Add_Action_Button(area, 40, 100, &Data_Button_Request_Flags.export_data, "Daten exportieren", 0);
  Add_Action_Button(area, 40, 130, &Data_Button_Request_Flags.import_data, "Daten importieren", 0);
  Add_Action_Button(area, 40, 160, &Data_Button_Request_Flags.info, "Info", 0);
}

Page_Services Doubles() {
  Page_Services s;
  s.tab_builders[0] = General_Page;
  s.tab_builders[1] = [](int area, int, int, int, int) { Page(2, area); };
  s.tab_builders[2] = [](int area, int, int, int, int) { Page(3, area); };
  s.tab_builders[3] = [](int area, int, int, int, int) {
    Page(4, area);
    // The field of tab 4 asks for the preview of the governing combination,
    // as the button beside the utilisations does.
    if (!Bound_Field) return;
    Bound_Field = 0;
    const Print_Settings before = Current_Position.print_settings;
    Preview_Position_List();
    Say("preview settings %s", Current_Position.print_settings == before ? "kept" : "changed");
  };
  s.tab_builders[4] = [](int area, int, int, int, int) { Page(5, area); };
  s.handle_load_editor_event = [] {
    const int answer = Knob("SCENARIO_LOAD_EDITOR", 0);
    Say("load editor -> %d", answer);
    return answer;
  };
  s.clear_load_tables = [] { Say("clear tables"); };
  s.check_details_page_options = [](Position_Record*, int) { Say("page options"); };
  s.set_load_editor_mode = [](int mode) {
    Say("editor mode %d", mode);
    return mode;
  };
  return s;
}

// The unit switch as the pages extend it, counted: the seven fields are
// scaled as without pages.
Unit_Conversion_Hook Counting_Unit_Switch() {
  Unit_Conversion_Hook hook;
  hook.to_calculation = [](Position_Record* p) {
    ++Unit_Depth;
    Scale_Dialog_Unit_Fields(p, false, nullptr, nullptr);
  };
  hook.to_dialog = [](Position_Record* p) {
    Scale_Dialog_Unit_Fields(p, true, nullptr, nullptr);
    --Unit_Depth;
  };
  return hook;
}

// The sample as the position of the file, with the variables applied.
int Prepare_Position(const std::string& name) {
  File_Handle in(std::fopen(EC3_SOURCE_ROOT "/examples/component/B001_01.INP", "r"));
  if (!in) return 1;
  // The sample is a plate-buckling position; another edition that cannot
  // read it starts from its own defaults.
  if (Read_Position_File_For_The_Window(in.get(), &Current_Position) != 0) Reset_Position_To_Defaults(&Current_Position);
  Read_Active_NAD_Key(in.get());
  Position_Record& p = Current_Position;
  // Biaxial bending needs a box girder: the web and flanges of the sample's.
  if (Knob("SCENARIO_BIAXIAL", 0)) p.girder.kind = PROFILE_BOX;
  const int count = Knob("SCENARIO_COMBINATIONS", 0);
  if (count > 0) {
    const Load_Combination sample = p.first_list[0];
    const int centroid = p.forces_at_unstiffened_centroid;
    Init_Load_Lists(&p, count);
    for (int i = 0; i < p.first_count; ++i) p.first_list[i] = sample;
    p.forces_at_unstiffened_centroid = centroid;
  }
  p.online_calculation = Knob("SCENARIO_ONLINE", p.online_calculation);
  p.buckling.transverse_load = Knob("SCENARIO_TRANSVERSE", p.buckling.transverse_load);
  p.biaxial = Knob("SCENARIO_BIAXIAL", p.biaxial);
  p.print_settings.detail_level = Knob("SCENARIO_DETAIL", p.print_settings.detail_level);
  p.print_settings.intermediate_results = Knob("SCENARIO_INTERMEDIATE", p.print_settings.intermediate_results);
  File_Handle out(std::fopen(name.c_str(), "w"));
  const int failed = !out || Write_Position_File(out.get(), &p) != 0;
  if (!failed) Save_Active_NAD_Key(out.get());
  Free_Load_Lists(&p);  // the program starts with a position that owns nothing
  return failed;
}

std::string Read_Whole(const std::string& name) {
  std::string text;
  if (File_Handle in{std::fopen(name.c_str(), "rb")})
    for (int c; (c = std::fgetc(in.get())) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

void Write_Whole(const std::string& name, const std::string& text) {
  File_Handle out(std::fopen(name.c_str(), "wb"));
  if (out) std::fwrite(text.data(), 1, text.size(), out.get());
}

// A file as an earlier run would have left it.
void Make_An_Hour_Old(const std::string& name) {
  const std::time_t hour_ago = std::time(nullptr) - 3600;
  const struct timespec times[2] = {{hour_ago, 0}, {hour_ago, 0}};
  utimensat(AT_FDCWD, name.c_str(), times, 0);
}

// The file SCENARIO_BLOCK names cannot be written (see above).
void Install_Block() {
  const char* block = std::getenv("SCENARIO_BLOCK");
  if (!block || !*block) return;
  const std::string name = std::string(block) == "list"       ? ".OLI"
                           : std::string(block) == "position" ? ".INP"
                                                              : "/beulres.dat";
  Replacement_Step step = Replacement_Step::create;
  if (Knob_Is("SCENARIO_BLOCK_STEP", "write")) step = Replacement_Step::write;
  if (Knob_Is("SCENARIO_BLOCK_STEP", "rename")) step = Replacement_Step::rename;
  const bool meanwhile = Knob_Is("SCENARIO_MEANWHILE", "1");
  // A read-only folder: the earlier file cannot be removed either.
  const bool read_only = Knob_Is("SCENARIO_READ_ONLY", "1");
  Set_Replacement_Fault([name, step, meanwhile, read_only](Replacement_Step at, const std::string& path) {
    if (path.size() < name.size() || path.compare(path.size() - name.size(), name.size(), name) != 0) return false;
    if (at == Replacement_Step::remove) return read_only;
    if (at != step) return false;
    if (meanwhile) Write_Whole(path, "another run's file\n");
    return true;
  });
}

int Session() {
  Register_Position_Input_Check();
  Set_Page_Services(Doubles());
  Set_Unit_Conversion_Hook(Counting_Unit_Switch());
  const std::string file = std::to_string(Knob("SCENARIO_FILE", 1));
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "_%02d", Knob("SCENARIO_FILE", 1));
  const std::string base = std::string("B001") + suffix;
  if (!Knob_Is("SCENARIO_POSITION", "none")) {
    if (Prepare_Position(base + ".INP") != 0) {
      Say("the sample cannot be prepared");
      return 2;
    }
    std::FILE* text = std::fopen((base + ".TXT").c_str(), "w");
    std::fputs("1:Kranbahntr\x84ger Achse B\n", text);
    std::fclose(text);
  }
  if (Knob_Is("SCENARIO_POSITION", "damaged")) {
    const std::string sample = Read_Whole(base + ".INP");
    Write_Whole(base + ".INP", sample.substr(0, 400));
  }
  if (Knob_Is("SCENARIO_EARLIER", "1")) {
    const std::string result_file = std::string(std::getenv("TEMP")) + "/beulres.dat";
    Write_Whole(base + ".OLI", " alte Liste: Nachweis erbracht\n");
    Write_Whole(result_file, "# alt\n#  Lk     U     Vorauss.\n   1     0.647    ja  \n# Endergebnis: Nachweis erbracht\n");
    for (const std::string& name : {base + ".OLI", result_file}) Make_An_Hour_Old(name);
  }
  Install_Block();
  char program[] = "ec3details", id[] = "B001", icon[] = "1", position[] = "1", refresh[] = "-refresh";
  std::string file_text = file;
  char* argv[] = {program, id, icon, file_text.data(), position, refresh, nullptr};
  const int code = Run_Program(Knob_Is("SCENARIO_BATCH", "1") ? 6 : 5, argv);
  Say("exit %d depth %d", code, Unit_Depth);
  return code;
}

// A hash of the bar's pixels (y 3 to 60, so that a tooltip below it counts).
unsigned long long Bar_Pixels() {
  unsigned long long hash = 1469598103934665603ull;
  for (int y = 0; y <= 60; ++y)
    for (int x = Main_Icon_Bar.x1 - 40; x < NPIXEL_X; ++x) hash = (hash ^ static_cast<unsigned>(Screen_Pixel(x, y))) * 1099511628211ull;
  return hash;
}

// The bar of the main sheet alone: each time the mouse comes into it, the
// action Run_Icon_Bar returns and whether the bar's pixels are as before
// ("icon A same|changed").
int Icon_Bar_Alone() {
  Init_Grafik_Mode();
  Init_RFont();
  Place_Icon_Bar(&Main_Icon_Bar, NPIXEL_X);
  Draw_Icon_Bar(&Main_Icon_Bar);
  const unsigned long long before = Bar_Pixels();
  for (;;) {
    Get_Mouse_Event();
    if (M_XPOS < Main_Icon_Bar.x1 || M_XPOS > Main_Icon_Bar.x2 || M_YPOS < Main_Icon_Bar.y1 ||
        M_YPOS > Main_Icon_Bar.y2)
      continue;
    const int action = Run_Icon_Bar(&Main_Icon_Bar);
    Say("icon %d %s", action, Bar_Pixels() == before ? "same" : "changed");
  }
}

// The session with the program's own unit switch and page options
// (Program_Main's registrations) and the plate-buckling page on tab 2 at
// content (20, 130): the double's field on tab 2 plays the user who types
// F_z,Ed = 150 kN and a_R = 360 cm on the page, in dialog units.
int Unit_Switch_Session() {
  Register_Position_Input_Check();
  Register_Page_Unit_Conversion();
  Page_Services services = Doubles();
  services.check_details_page_options = Program_Page_Services().check_details_page_options;
  services.tab_builders[1] = [](int area, int, int, int right, int) {
    Page(2, area);
    if (Bound_Field) {
      Bound_Field = 0;
      Current_Position.F_GZG = 150.0;
      Current_Position.a_R = 360.0;
    }
    int y = 130;
    Build_Buckling_Page(&Current_Position, area, 20, &y, 22, 18, right - 9 - 40, 1);
  };
  Set_Page_Services(services);
  char program[] = "ec3details", id[] = "B001", icon[] = "1", file[] = "1", position[] = "1";
  char* argv[] = {program, id, icon, file, position, nullptr};
  if (!Knob_Is("SCENARIO_POSITION", "none") && Prepare_Position("B001_01.INP") != 0) return 2;
  const int code = Run_Program(5, argv);
  Say("exit %d", code);
  return code;
}

const test_support::Scenario scenarios[] = {
    {"session", Session},
    {"icon_bar", Icon_Bar_Alone},
    {"unit_switch", Unit_Switch_Session},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
