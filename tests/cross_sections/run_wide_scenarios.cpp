// Scenarios of the run-wide switches of the cross-sections, each run in a
// process of its own by run_wide_switches_test.cpp.  Every scenario writes
// what it sees to standard output, one line per observation.
//
//     cross_section_scenarios SCENARIO
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cross_sections/cross_section.h"
#include "cross_sections/profile_library_link.h"
#include "cross_sections/profile_lookup.h"
#include "cross_sections/web_geometry.h"
#include "section_analysis/section_model.h"
#include "support/scenario_driver.h"

namespace {

void Print_Switches(const char* when) {
  std::printf("%s: outline %d, exact strips %d, manager link %d, special link %d\n", when,
              Current_Section_Model.outline_switch, Current_Section_Model.exact_strip_switch,
              Is_Profile_Manager_Link_On(), Is_Special_Section_Link_On());
}

// Two records one after the other.  Between them the profile manager's
// program disappears (when EXEC names a directory): the answer of the first
// question stands for the run.
int Two_Records() {
  Print_Switches("start");
  std::printf("manager before the link: %d\n", Has_Profile_Manager());
  Cross_Section first;
  Init_Cross_Section(&first);
  std::printf("first record: %d\n", first.new_manager);
  Print_Switches("after the first record");
  if (const char* exec = std::getenv("EXEC")) std::filesystem::remove(std::string(exec) + "/Lorvik.exe");
  Cross_Section second;
  Init_Cross_Section(&second);
  std::printf("second record: %d\n", second.new_manager);
  std::printf("manager: %d\n", Has_Profile_Manager());
  return 0;
}

// A lookup handed in is cleared by every call, not only the first.
int Lookup_Cleared() {
  Profile_Lookup lookup;
  for (int call = 1; call <= 2; ++call) {
    std::snprintf(lookup.name, sizeof lookup.name, "IPE300");
    lookup.dimensions = reinterpret_cast<const Profile_Dimension_Record*>(&lookup);
    lookup.data = reinterpret_cast<const Profile_Data_Record*>(&lookup);
    const int answer = Check_Profile_Manager(&lookup);
    std::printf("call %d: answer %d, name \"%s\", dimensions %s, data %s\n", call, answer, lookup.name,
                lookup.dimensions ? "set" : "none", lookup.data ? "set" : "none");
  }
  return 0;
}

int Web_Width_Mode_At_Start() {
  std::printf("mode %d\n", Get_Web_Width_Mode());
  return 0;
}

const test_support::Scenario scenarios[] = {
    {"two_records", Two_Records},
    {"lookup_cleared", Lookup_Cleared},
    {"web_width_mode", Web_Width_Mode_At_Start},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
