// The run-wide switches of the profile-library link and the web-width mode,
// each scenario of run_wide_scenarios.cpp in a process of its own.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scenario_output.h"
#include "support/test_support.h"

namespace {

using test_support::Scenario_Run;
using test_support::Temporary_Directory;
using test_support::Write_File;

using cross_section_test::Count;

// The profile manager's program exists: the first record finds it, the
// second keeps that answer although the program is gone by then; EXEC is
// asked once.  The link puts the section analysis into its outline mode.
TEST(ProfileLibraryLink, ManagerIsLookedForOnceAndTheAnswerKept) {
  Temporary_Directory exec;
  Write_File(exec.file("Lorvik.exe"), "");
  const Scenario_Run run(CROSS_SECTION_SCENARIOS, "two_records", nullptr, {{"EXEC", exec.path().string()}});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(),
            "start: outline 0, exact strips 0, manager link 0, special link 0\n"
            "manager before the link: 0\n"
            "first record: 1\n"
            "after the first record: outline 1, exact strips 1, manager link 1, special link 1\n"
            "second record: 1\n"
            "manager: 1\n");
  EXPECT_EQ(Count(run.trace(), "WKEGetEnv \xAE" "EXEC\xAF"), 1) << run.trace();
}

TEST(ProfileLibraryLink, WithoutTheProgramOrWithoutExecTheAnswerIsNo) {
  Temporary_Directory empty;
  Temporary_Directory exec_with_backslash;
  Write_File(exec_with_backslash.file("Lorvik.exe"), "");
  struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    const char* answer;
  } cases[] = {
      {"no EXEC", {}, "0"},
      {"EXEC without the program", {{"EXEC", empty.path().string()}}, "0"},
      {"EXEC written with a backslash at its end", {{"EXEC", exec_with_backslash.path().string() + "\\"}}, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Scenario_Run run(CROSS_SECTION_SCENARIOS, "two_records", nullptr, c.environment);
    ASSERT_EQ(run.exit_code(), 0) << run.err();
    const std::string answer = c.answer;
    EXPECT_EQ(run.out(),
              "start: outline 0, exact strips 0, manager link 0, special link 0\n"
              "manager before the link: 0\n"
              "first record: " + answer + "\n"
              "after the first record: outline 1, exact strips 1, manager link 1, special link 1\n"
              "second record: " + answer + "\n"
              "manager: " + answer + "\n");
    EXPECT_EQ(Count(run.trace(), "WKEGetEnv \xAE" "EXEC\xAF"), 1) << run.trace();
  }
}

TEST(ProfileLibraryLink, LookupIsClearedOnEveryCall) {
  const Scenario_Run run(CROSS_SECTION_SCENARIOS, "lookup_cleared", nullptr);
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(),
            "call 1: answer 0, name \"\", dimensions none, data none\n"
            "call 2: answer 0, name \"\", dimensions none, data none\n");
}

TEST(WebWidthMode, IsOneAtStart) {
  const Scenario_Run run(CROSS_SECTION_SCENARIOS, "web_width_mode", nullptr);
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "mode 1\n");
}

}  // namespace
