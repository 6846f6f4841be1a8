// Scenarios of the print-control dialog and the comment editor, each run in
// a process of its own (the dialogs keep their state for the run) by
// print_dialog_scenarios_test.cpp, with an interaction script in WKE_SCRIPT
// and the edition in WKE_APPLICATION_NUMBER.  Every scenario writes what
// the program sees to standard output, one line per observation.
//
//     output_dialog_scenarios SCENARIO
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "output/plot_colours.h"
#include "output/print_control_dialog.h"
#include "output/print_settings.h"
#include "output/user_comment_editor.h"
#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "support/scenario_driver.h"
#include "support/sheet_screen.h"

namespace {

// A text with its line feeds as \n.
std::string Shown(const std::string& text) {
  std::string shown;
  for (const char c : text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
  return shown;
}

void Report(const Print_Settings& s) {
  std::printf("graphic %d scale %g input %d factors %d extra %d annex %d regulations %d detail %d combination %d "
              "intermediate %d sketches %d numbering %d tolerance %g remarks \"%s\" lines %d\n",
              s.graphic, s.scale, s.input_parameters, s.safety_factors, s.extra_information, s.annex_parameters,
              s.regulations, s.detail_level, s.detailed_combination, s.intermediate_results, s.sketches,
              s.no_numbering, s.tolerance, Shown(s.remarks).c_str(), Print_Control_State.remarks_lines);
  std::fflush(stdout);
}

// The dialog twice on the position's settings (the defaults of the
// edition); before the second run the dialog's own state is set back, so
// that it shows what it takes from the record.
int Print_Control() {
  test_support::Start_Sheet_Screen();
  Print_Settings& settings = Current_Print_Settings;
  Init_Print_Settings(&settings);
  Run_Print_Control_Dialog(&settings);
  Report(settings);
  Print_Control_State.detailed_mode = 1;
  Print_Control_State.combination_number = 1;
  Run_Print_Control_Dialog(&settings);
  std::printf("mode %d number %g\n", Print_Control_State.detailed_mode, Print_Control_State.combination_number);
  Report(settings);
  return 0;
}

int Comment() {
  test_support::Start_Sheet_Screen();
  std::printf("\"%s\"\n", Shown(Edit_User_Comment("Alte Bemerkung\n", "Vorbemerkungen")).c_str());
  return 0;
}

const test_support::Scenario scenarios[] = {
    {"print_control", Print_Control},
    {"comment", Comment},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
