// Scenarios of the force import that depend on the component remembered for
// the run and on the user's answers, each run in a process of its own by
// tool_links_test.cpp with the fake tools there.  Every scenario writes what
// it sees to standard output, one line per observation.
//
//     tool_link_scenarios SCENARIO
#include <cstdio>

#include "platform/graphics_mode.h"
#include "shell/tool_links.h"
#include "support/scenario_driver.h"

namespace {

// Three imports in one run, in graphics mode, so that the script answers
// the question for the remembered component.
int Three_Imports() {
  Init_Grafik_Mode();
  Init_RFont();
  for (int i = 1; i <= 3; ++i) {
    const int sets = Import_Selected_Forces(10000, 0x103F, 1, 58);
    std::printf("import %d: %d\n", i, sets);
    Free_Imported_Forces();
  }
  Exit_Grafik_Mode();
  return 0;
}

const test_support::Scenario scenarios[] = {
    {"three_imports", Three_Imports},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
