// Scenarios of the annex sheets, each run in a process of its own (the
// sheets and the annex module keep their state for the run) by
// annex_sheets_test.cpp, with an interaction script in WKE_SCRIPT and the
// annex directories in DATA, DRAM and EXEC.  Every scenario writes what the
// program sees to standard output.
//
//     annex_sheet_scenarios SCENARIO
#include <cstdio>
#include <string>

#include "materials/nad_selection_sheet.h"
#include "materials/nad_set.h"
#include "output/plot_colours.h"
#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "platform/cp850_text.h"
#include "shell/program_values.h"
#include "support/scenario_driver.h"
#include "support/sheet_screen.h"

namespace {

void Report(int result) {
  std::printf("result %d active %s code %d user %d\n", result, Get_Active_NAD_Name(), Current_NAD_Set.code,
              Current_NAD_Set.user_flag);
  std::fflush(stdout);
}

// "Projekt A" in force, then the selection sheet of icon command 8.
int Select() {
  test_support::Start_Sheet_Screen();
  Activate_Linked_NAD("Projekt A");
  Report(Open_NAD_Selection());
  return 0;
}

// The last annex of the list in force, then the selection sheet.
int Select_Last() {
  test_support::Start_Sheet_Screen();
  Build_NAD_List();
  const std::string last = NAD_List.back().name;
  Activate_Linked_NAD(last.c_str());
  Report(Open_NAD_Selection());
  return 0;
}

// A position names an annex that has been deleted.
int Warning() {
  test_support::Start_Sheet_Screen();
  Report(Activate_Linked_NAD("Gelöschtes NAD"_cp));
  return 0;
}

// A position names an annex, not installed, whose name holds the list's
// escape byte.
int Warning_Escape() {
  test_support::Start_Sheet_Screen();
  Report(Activate_Linked_NAD("\xCE" "BNachweis fehlt"));
  return 0;
}

// The same in a batch run: no sheet; the run says it when it starts.
int Warning_Batch() {
  Program.batch_mode = true;
  Report(Activate_Linked_NAD("Gelöschtes NAD"_cp));
  std::printf("selection %d\n", Open_NAD_Selection());
  std::fflush(stdout);
  Report_NAD_Not_In_Force();
  return 0;
}

const test_support::Scenario scenarios[] = {
    {"select", Select},
    {"select_last", Select_Last},
    {"warning", Warning},
    {"warning_escape", Warning_Escape},
    {"warning_batch", Warning_Batch},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
