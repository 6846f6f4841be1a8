// Scenarios of the library profiles and the cross-section block that depend
// on the run-wide answer whether the new profile manager is installed, each
// run in a process of its own by library_scenarios_test.cpp.  Every scenario
// writes what it sees to standard output, one line per observation.
//
//     library_scenarios SCENARIO
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "stored_library_section.h"
#include "cross_sections/cross_section_block.h"
#include "cross_sections/library_profiles.h"
#include "materials/material_record.h"
#include "cross_sections/descriptor_route.h"
#include "cross_sections/profile_files.h"
#include "section_analysis/section_model.h"
#include "cross_sections/profile_manager.h"
#include "platform/wke_environment.h"
#include "support/scenario_driver.h"

namespace {

// The block of a library profile stored with the given new-manager flag, cut
// to the given version (3 or 4: up to the r_2 line, without or with flag).
std::string Library_Block(int version, int stored_flag) {
  Cross_Section s = cross_section_test::Stored_Library_Section("IPE300", PROFILE_I, 300, 7.1, 150, 10.7, 15);
  s.new_manager = stored_flag;
  Init_Material_With_Strengths(&s.material);
  std::FILE* file = std::tmpfile();
  Write_Cross_Section(file, &s);
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  std::fclose(file);
  text.replace(0, 3, " " + std::to_string(version));
  // Cut after the line " r_2 flag" (the third line from the end).
  std::size_t end = text.size() - 1;
  for (int lines = 0; lines < 2; ++lines) end = text.rfind('\n', end - 1);
  text.resize(end + 1);
  if (version < 4) text.resize(text.rfind(' '));  // without the flag
  return text;
}

void Read_Block(const std::string& text, const char* what) {
  std::FILE* file = std::tmpfile();
  std::fputs(text.c_str(), file);
  std::rewind(file);
  Cross_Section s;
  Init_Cross_Section(&s);
  File_Words words(file);
  const int result = Read_Cross_Section(words, &s);
  std::fclose(file);
  std::printf("%s: result %d, source %d, kind %d, h %.1f, flag %d\n", what, result, s.source, s.kind, s.h,
              s.new_manager);
}

int Version_4_Stored_With_Manager() {
  Read_Block(Library_Block(4, 1), "first");
  Read_Block(Library_Block(4, 1), "second");
  Read_Block(Library_Block(4, 0), "stored without");
  return 0;
}

int Version_3_Library_Profiles() {
  Read_Block(Library_Block(3, 0), "first");
  Read_Block(Library_Block(3, 0), "second");
  return 0;
}

// The descriptor route where the new manager is installed: the model of
// the database entry's line model.
int Route_With_Manager() {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.source = SECTION_SOURCE_DESCRIPTOR;
  Init_Material_With_Strengths(&s.material);
  const bool done = Calc_Section_Values_By_Descriptor(&s, 1) != nullptr;
  const Section_Model& m = Current_Section_Model;
  std::printf("computed %d, status %d, nodes %d, lines %d, A %.2f\n", done, m.status, m.arrays.node_count,
              m.arrays.line_count, m.results.value[RESULT_A]);
  for (int i = 0; i < m.arrays.node_count; ++i)
    std::printf("node %d: %.3f %.3f\n", m.arrays.node_id[i], m.arrays.node_y[i], m.arrays.node_z[i]);
  for (const Model_Line* line = m.first_line; line; line = line->next)
    std::printf("line %d: t %.2f %.2f, radii %.2f %.2f %.2f %.2f, c/t %.3f\n", line->id, line->t_a, line->t_b,
                line->end_data[FILLET_START_LEFT], line->end_data[FILLET_START_RIGHT],
                line->end_data[FILLET_END_LEFT], line->end_data[FILLET_END_RIGHT],
                m.arrays.plates.c_over_t[line->id - 1]);
  return 0;
}

void Print_Answer(const char* answer) { std::printf("answer: %s\n", answer ? answer : "none"); }

// The manager picks a profile (EXEC/Lorvik or EXEC/PROFILE of the test).
int Manager_Picks() {
  Cross_Section s;
  Init_Cross_Section(&s);
  std::printf("new manager: %d\n", s.new_manager);
  Set_Manager_Default_Profile("HE 300 A");
  Set_Manager_Filter("F");
  Print_Answer(Run_Profile_Manager(1));
  if (const char* temp = std::getenv("TEMP")) {
    std::FILE* left = std::fopen((std::string(temp) + "/PROFIL").c_str(), "r");
    std::printf("answer file left: %d\n", left != nullptr);
    if (left) std::fclose(left);
  }
  return 0;
}

// The manager's window is open already: a second call starts nothing.
int Manager_Busy() {
  Cross_Section s;
  Init_Cross_Section(&s);
  const char* const argv[] = {"sleep", "30", nullptr};
  const int pid = WKESpawnv(1, "/bin/sleep", argv);
  Print_Answer(Run_Profile_Manager(1));
  if (pid > 0) kill(pid, SIGTERM);
  return 0;
}

// Families from the database's letters where the new manager is installed.
int Families_With_Manager() {
  Cross_Section s;
  Init_Cross_Section(&s);
  for (const char* name : {"RD 20", "IPE 300", "RD20", "XYZ"})
    std::printf("%s: %d\n", name, Get_Profile_Family(name));
  return 0;
}

const test_support::Scenario scenarios[] = {
    {"families_with_manager", Families_With_Manager},
    {"manager_picks", Manager_Picks},
    {"manager_busy", Manager_Busy},
    {"route_with_manager", Route_With_Manager},
    {"version_4_stored_with_manager", Version_4_Stored_With_Manager},
    {"version_3_library_profiles", Version_3_Library_Profiles},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
