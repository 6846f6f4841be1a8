#include "shell/busy_animation.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/px_screen.h"
#include "platform/wke_trace.h"
#include "support/test_support.h"

TEST(BusyAnimation, StopWithoutAnimationReturnsZeroAtOnce) {
  EXPECT_EQ(Stop_Busy_Animation(), 0);
  EXPECT_EQ(Is_Busy_Animation_Running(), 0);
}

TEST(BusyAnimation, StartRunsUntilStopped) {
  ASSERT_EQ(Start_Busy_Animation(100, 200), 0);
  EXPECT_EQ(Is_Busy_Animation_Running(), 1);
  int x = 0, y = 0;
  Get_Busy_Animation_Position(&x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
  EXPECT_EQ(Stop_Busy_Animation(), 1);
  EXPECT_EQ(Is_Busy_Animation_Running(), 0);
  EXPECT_EQ(Stop_Busy_Animation(), 0);
}

TEST(BusyAnimation, NegativePositionCentresTheBox) {
  ASSERT_EQ(Start_Busy_Animation(-1, -1), 0);
  int x = 0, y = 0;
  Get_Busy_Animation_Position(&x, &y);
  EXPECT_EQ(x, NPIXEL_X / 2 - 41);
  EXPECT_EQ(y, NPIXEL_Y / 2 - 41);
  EXPECT_EQ(Stop_Busy_Animation(), 1);
}

TEST(BusyAnimation, SecondStartStopsTheFirst) {
  ASSERT_EQ(Start_Busy_Animation(10, 10), 0);
  ASSERT_EQ(Start_Busy_Animation(20, 20), 0);
  EXPECT_EQ(Stop_Busy_Animation(), 1);
  EXPECT_EQ(Stop_Busy_Animation(), 0);
}

TEST(BusyAnimation, StartAndStopWriteTraceLines) {
  const test_support::Temporary_Directory directory;
  const std::string trace = directory.file("trace.txt");
  {
    const test_support::Scoped_Environment_Variable variable("WKE_TRACE", trace.c_str());
    Reset_Environment_Trace();
    ASSERT_EQ(Start_Busy_Animation(30, 40), 0);
    Stop_Busy_Animation();
    Stop_Busy_Animation();  // nothing runs: no line
  }
  Reset_Environment_Trace();
  EXPECT_EQ(test_support::Read_File(trace), "Start_Busy_Animation 30 40\nStop_Busy_Animation\n");
}
