// Cases that end their test program's process early, in a program built
// only to show that the test harness fails such a test: the process ends
// through the program's own two ends with status 0 (the environment closing
// the window, Close_Frame_Window; memory running out, Abort_Out_Of_Memory),
// through _exit(0), in a suite's set-up or tear-down, or by a signal.
// tests/support/early_end_runs.cmake registers these cases as every test
// folder's are (cmake/Ec3TestGroupsAdd.cmake), runs them with CTest and holds
// each test's result and output against what it must be.  They are never
// registered with the project's tests: most of them fail on purpose.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/wke_environment.h"
#include "shell/environment_services.h"

namespace {

// Every case reports: the test passes.
TEST(Every_Case_Reports, First) { SUCCEED(); }
TEST(Every_Case_Reports, Second) { EXPECT_EQ(2 + 2, 4); }

// A case fails and says so; nothing ends early.
TEST(A_Case_Fails, First) { SUCCEED(); }
TEST(A_Case_Fails, Second) { ADD_FAILURE() << "the failure the test shows"; }

// The environment closes the window in the second case (no close callback
// registered: the close is accepted and the program ends with status 0);
// the third, a failing case, never runs.
TEST(The_Window_Closes, First) { SUCCEED(); }
TEST(The_Window_Closes, InTheSecondCase) { Close_Frame_Window(); }
TEST(The_Window_Closes, AFailingCaseAfterIt) { ADD_FAILURE() << "a case after the end of the process"; }

// Memory runs out in the first case: the notice, then status 0.
TEST(Memory_Runs_Out, InTheFirstCase) { Abort_Out_Of_Memory(); }
TEST(Memory_Runs_Out, AFailingCaseAfterIt) { ADD_FAILURE() << "a case after the end of the process"; }

// A test of one case whose process ends at once: no handler of the
// process runs.
TEST(The_Process_Ends_At_Once, InItsOnlyCase) { _exit(0); }

// The suite's set-up ends the process before any case starts.
class Set_Up_Ends : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { std::exit(0); }
};
TEST_F(Set_Up_Ends, First) { SUCCEED(); }
TEST_F(Set_Up_Ends, Second) { SUCCEED(); }

// The suite's tear-down ends the process after its only case failed: every
// case reported, but status 0 would hide the failure.
class Tear_Down_Ends : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { std::exit(0); }
};
TEST_F(Tear_Down_Ends, AfterItsCaseFailed) { ADD_FAILURE() << "the failure the test shows"; }

// Each case of a parametrized suite is a test of its own: the one that
// ends its process fails, the others pass.
class Each_Edition : public ::testing::TestWithParam<int> {};
TEST_P(Each_Edition, EndsItsProcessFor162) {
  if (GetParam() == 162) std::exit(0);
  SUCCEED();
}
INSTANTIATE_TEST_SUITE_P(Editions, Each_Edition, ::testing::Values(160, 162, 163));

// A signal ends the process in the only case of its test: the test fails
// by the signal, named where it stopped.
TEST(A_Signal_Ends_It, InItsOnlyCase) { raise(SIGTERM); }

// A test of one case that skips itself is skipped, unless its process ends
// before its end.
TEST(Skips_Itself, Alone) { GTEST_SKIP() << "nothing to check here"; }
class Skips_Then_Ends : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { std::exit(0); }
};
TEST_F(Skips_Then_Ends, Alone) { GTEST_SKIP() << "nothing to check here"; }

}  // namespace
