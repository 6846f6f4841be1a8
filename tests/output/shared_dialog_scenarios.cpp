// Scenarios of the shared dialogs, each run in a process of its own (the
// dialogs remember their centres for the run) by shared_dialog_scenarios_test.cpp,
// with an interaction script in WKE_SCRIPT.  Every scenario writes what the
// program sees to standard output, one line per observation.
//
//     shared_dialog_scenarios SCENARIO
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "widgets/area_items.h"
#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "output/shared_dialogs.h"
#include "support/scenario_driver.h"

namespace {

void Start() {
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
}

// The end dialog, twice.
int End_Twice() {
  Start();
  std::printf("end %d\n", Ask_End_Of_Editing());
  std::fflush(stdout);
  std::printf("end %d\n", Ask_End_Of_Editing());
  return 0;
}

// The query's text: lines of text from y on, as many as the user data says.
void Draw_Lines(int area, int x, int* y, void* user_data) {
  const int lines = *static_cast<int*>(user_data);
  for (int i = 1; i <= lines; ++i) {
    Add_Area_Text(area, x, *y, ("Zeile " + std::to_string(i)).c_str(), 4096, Nearest_RGB_Color(0, 0, 0), 0);
    *y += 18;
  }
}

int Query(int mode, int width, int height, const char* topic, int lines) {
  Start();
  std::printf("query %d\n", Show_Query_Dialog(mode, width, height, topic, &lines, Draw_Lines));
  return 0;
}

const test_support::Scenario scenarios[] = {
    {"end", End_Twice},
    {"question", [] { return Query(QUERY_OK_FIRST, 300, 100, "drucken", 2); }},
    {"question_cancel_first", [] { return Query(QUERY_CANCEL_FIRST, 300, 100, nullptr, 2); }},
    {"information", [] { return Query(QUERY_INFORMATION, 300, 100, nullptr, 2); }},
    {"tall_question", [] { return Query(QUERY_OK_FIRST, 300, 150, nullptr, 10); }},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
