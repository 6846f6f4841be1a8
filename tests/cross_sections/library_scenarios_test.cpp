// The notices of the cross-section block about the profile manager, each
// scenario of library_scenarios.cpp in a process of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/cp850_text.h"
#include "scenario_output.h"
#include "support/test_support.h"

namespace {

using test_support::Scenario_Run;
using test_support::Temporary_Directory;
using test_support::Write_File;

using cross_section_test::Count;

TEST(Cross_Section_Block_Notices, StoredWithTheManagerButItIsMissing) {
  Temporary_Directory exec;  // without Lorvik.exe
  const Scenario_Run run(LIBRARY_SCENARIOS, "version_4_stored_with_manager", nullptr,
                         {{"EXEC", exec.path().string()}});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(),
            "first: result 0, source 0, kind 4, h 300.0, flag 0\n"
            "second: result 0, source 0, kind 4, h 300.0, flag 0\n"
            "stored without: result 0, source 1, kind 4, h 300.0, flag 0\n");
  EXPECT_EQ(Count(run.err(), "Der neue Profilmanager ist nicht verfügbar."_cp), 1) << run.err();
}

TEST(Cross_Section_Block_Notices, OldBlockWhereTheManagerIsInstalled) {
  Temporary_Directory exec;
  Write_File(exec.file("Lorvik.exe"), "");
  const Scenario_Run run(LIBRARY_SCENARIOS, "version_3_library_profiles", nullptr, {{"EXEC", exec.path().string()}});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(),
            "first: result 0, source 1, kind 4, h 300.0, flag 1\n"
            "second: result 0, source 1, kind 4, h 300.0, flag 1\n");
  EXPECT_EQ(Count(run.err(), "!! Der neue Profilmanager ist verfügbar !!"_cp), 1) << run.err();
}

TEST(Cross_Section_Block_Notices, OldBlockWithoutTheManagerShowsNothing) {
  const Scenario_Run run(LIBRARY_SCENARIOS, "version_3_library_profiles", nullptr, {});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(),
            "first: result 0, source 1, kind 4, h 300.0, flag 0\n"
            "second: result 0, source 1, kind 4, h 300.0, flag 0\n");
  EXPECT_EQ(Count(run.err(), "Profilmanager"), 0) << run.err();
}

}  // namespace

namespace {

// With the new manager the route models IPE 300 from its database entry:
// the nodes of the six-node I section (b 15, h - t_f = 28.93 cm, centred),
// the entry's root radius r = 1.5 cm at the web's four corners and on the
// flanges' faces towards the web, and the c/t of the plate data by hand:
// (7.5 - 0.355 - 1.5)/1.07 = 5.276, (30 - 2.14 - 3)/0.71 = 35.014.
TEST(Descriptor_Route_Scenarios, ModelFromTheDatabaseLineModel) {
  Temporary_Directory exec;
  Write_File(exec.file("Lorvik.exe"), "");
  const std::string data = std::string(EC3_TEST_DATA "/../../examples/environment/DATA");
  const Scenario_Run run(LIBRARY_SCENARIOS, "route_with_manager", nullptr,
                         {{"EXEC", exec.path().string()}, {"DATA", data}});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(),
            "computed 1, status 0, nodes 6, lines 5, A 53.81\n"
            "node 1: 7.500 -14.465\n"
            "node 2: 0.000 -14.465\n"
            "node 3: -7.500 -14.465\n"
            "node 4: 7.500 14.465\n"
            "node 5: 0.000 14.465\n"
            "node 6: -7.500 14.465\n"
            "line 1: t 1.07 1.07, radii 0.00 0.00 0.00 1.50, c/t 5.276\n"
            "line 2: t 1.07 1.07, radii 0.00 0.00 1.50 0.00, c/t 5.276\n"
            "line 3: t 0.71 0.71, radii 1.50 1.50 1.50 1.50, c/t 35.014\n"
            "line 4: t 1.07 1.07, radii 0.00 0.00 1.50 0.00, c/t 5.276\n"
            "line 5: t 1.07 1.07, radii 0.00 0.00 0.00 1.50, c/t 5.276\n");
}

}  // namespace

namespace {

// A profile manager played by a shell script that keeps its "window" open
// for a moment and then writes the answer (nothing when answer is empty).
void Write_Manager(const std::string& path, const std::string& answer) {
  std::string script = "#!/bin/sh\nsleep 0.3\n";
  if (!answer.empty()) script += "echo '" + answer + "' > \"$TEMP/PROFIL\"\n";
  Write_File(path, script);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST(Profile_Manager, NewManagerGetsDefaultAndFilterAndTheAnswerIsTrimmed) {
  Temporary_Directory exec, temp;
  Write_Manager(exec.file("Lorvik.exe"), "  HE 300 A  ");
  const Scenario_Run run(LIBRARY_SCENARIOS, "manager_picks", nullptr,
                         {{"EXEC", exec.path().string()},
                          {"TEMP", temp.path().string()},
                          {"WKE_SPAWNED_WINDOW", "WKE - Profilmanager 2.0"}});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "new manager: 1\nanswer: HE 300 A\nanswer file left: 0\n");
  EXPECT_NE(run.trace().find("/Lorvik.exe TRANSFER DEFAULT=HE~300~A FILTER=F\xAF] -> started"), std::string::npos)
      << run.trace();
  EXPECT_NE(run.trace().find("FindWKEWindow \xAEWKE - Profilmanager 2.0\xAF 23 -> 1"), std::string::npos);
}

TEST(Profile_Manager, OldManagerGetsTransferOnlyAndAStaleAnswerIsNoAnswer) {
  Temporary_Directory exec, temp;
  Write_Manager(exec.file("PROFILE"), "");  // the user closes it without a choice
  Write_File(temp.file("PROFIL"), "IPE 999\n");  // left from an earlier call
  const Scenario_Run run(LIBRARY_SCENARIOS, "manager_picks", nullptr,
                         {{"EXEC", exec.path().string()},
                          {"TEMP", temp.path().string()},
                          {"WKE_SPAWNED_WINDOW", "WKE - Profilmanager"}});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "new manager: 0\nanswer: none\nanswer file left: 0\n");
  EXPECT_NE(run.trace().find("/PROFILE TRANSFER\xAF] -> started"), std::string::npos) << run.trace();
}

TEST(Profile_Manager, WindowOpenAlreadyStartsNothing) {
  Temporary_Directory exec, temp;
  Write_Manager(exec.file("Lorvik.exe"), "IPE 300");
  const Scenario_Run run(LIBRARY_SCENARIOS, "manager_busy", nullptr,
                         {{"EXEC", exec.path().string()},
                          {"TEMP", temp.path().string()},
                          {"WKE_SPAWNED_WINDOW", "WKE - Profilmanager 2.0"}});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "answer: none\n");
  EXPECT_NE(run.err().find("Der Profilmanager ist bereits aktiv."), std::string::npos) << run.err();
  EXPECT_EQ(run.trace().find("Lorvik.exe TRANSFER"), std::string::npos);
}

// A manager that cannot be started (here: none in EXEC) is said, naming
// the program, and gives no name.
TEST(Profile_Manager, AManagerThatCannotBeStartedIsSaid) {
  Temporary_Directory exec, temp;
  const Scenario_Run run(LIBRARY_SCENARIOS, "manager_picks", nullptr,
                         {{"EXEC", exec.path().string()}, {"TEMP", temp.path().string()}});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "new manager: 0\nanswer: none\nanswer file left: 0\n");
  EXPECT_NE(run.err().find("Das Programm " + exec.file("PROFILE") + " kann nicht gestartet werden."), std::string::npos)
      << run.err();
}

TEST(Profile_Manager, WithoutExecOrTempNoManager) {
  Temporary_Directory exec, temp;
  Write_Manager(exec.file("PROFILE"), "IPE 300");
  struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
  } cases[] = {{"no EXEC", {{"TEMP", temp.path().string()}}}, {"no TEMP", {{"EXEC", exec.path().string()}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Scenario_Run run(LIBRARY_SCENARIOS, "manager_picks", nullptr, c.environment);
    EXPECT_NE(run.out().find("answer: none\n"), std::string::npos) << run.out() << run.err();
    EXPECT_EQ(run.trace().find("WKESpawnv"), std::string::npos);
  }
}

}  // namespace

namespace {

// A database of two entries written by hand: "IPE 300" of family D and the
// round bar "RD 20" of family O (alias RD20), names rotated by 0 and 5 bits.
std::string Two_Entry_Database() {
  std::string bytes;
  auto entry = [&](int family, int n, const std::string& name, const std::string& alias) {
    std::string r(200, '\0');
    r[0] = static_cast<char>(family << 4 | n);
    r[1] = static_cast<char>(name.size());
    r[2] = static_cast<char>(alias.size());
    const std::string block = name + alias;
    for (std::size_t k = 0; k < block.size(); ++k) {
      const unsigned c = static_cast<unsigned char>(block[k]);
      r[5 + k] = static_cast<char>(((c << n) | (c >> ((8 - n) % 8))) & 0xFF);
    }
    bytes += r;
  };
  entry(0, 0, "IPE 300", "IPE300");
  entry(9, 5, "RD 20", "RD20");
  return bytes;
}

TEST(Profile_Family_Scenarios, DatabaseLettersDecideWithTheManager) {
  Temporary_Directory exec, data;
  Write_File(exec.file("Lorvik.exe"), "");
  Write_File(data.file("ProfilData.bin"), Two_Entry_Database());
  const Scenario_Run run(LIBRARY_SCENARIOS, "families_with_manager", nullptr,
                         {{"EXEC", exec.path().string()}, {"DATA", data.path().string()}});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  // RD 20: family O gives 12 (by its first letters it would be 7); by its
  // alias as well; a name not in the database falls back to its letters.
  EXPECT_EQ(run.out(), "RD 20: 12\nIPE 300: 1\nRD20: 12\nXYZ: 0\n");
}

}  // namespace
