// The scale of the girder preview over a run: 0 until the first girder
// that gives one, then kept by every girder that gives none (a Z section).
#include <gtest/gtest.h>

#include "support/test_support.h"

TEST(PreviewScaleRun, ZeroUntilAGirderGivesOneThenKept) {
  const test_support::Scenario_Run run(PREVIEW_SCENARIOS, "scale_of_the_run", nullptr);
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  // 300 / 300 = 1 and 200 / 600 = 0.3333 -> Round_To_Step 0.333.
  EXPECT_EQ(run.out(), "start: 0.000\nZ first: 0.000\nI 300 x 600: 0.333\nZ again: 0.333\n");
}
