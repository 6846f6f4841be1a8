// The notices of the cross-section block about the profile manager, each
// scenario of library_scenarios.cpp in a process of its own.
#include <gtest/gtest.h>

#include <string>

#include "shell/cp850_text.h"
#include "support/test_support.h"

namespace {

using test_support::Scenario_Run;
using test_support::Temporary_Directory;
using test_support::Write_File;

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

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
