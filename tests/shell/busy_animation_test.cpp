#include "shell/busy_animation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/px_screen.h"
#include "platform/screen_test_support.h"
#include "platform/wke_trace.h"
#include "support/test_support.h"

namespace {

// A picture strip of twelve frames of 84 x 84 pixels, frame k at column
// 1 + 85 k and row 1, each of its own colour with a yellow (transparent)
// square at 30 .. 53 inside; red marks the columns and rows between the
// frames, which must never be drawn.
constexpr int FRAME_SIZE = 84, FRAME_PITCH = 85, FRAME_COUNT = 12;
constexpr int STRIP_WIDTH = 1 + FRAME_PITCH * FRAME_COUNT, STRIP_HEIGHT = 86;
constexpr int YELLOW = 0xFFFF00;

int Frame_Colour(int k) { return 0x102030 + 0x100000 * k; }

std::string Animation_Strip() {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(STRIP_WIDTH) * STRIP_HEIGHT, screen_test::RED);
  for (int k = 0; k < FRAME_COUNT; ++k)
    for (int y = 0; y < FRAME_SIZE; ++y)
      for (int x = 0; x < FRAME_SIZE; ++x) {
        const bool hole = x >= 30 && x <= 53 && y >= 30 && y <= 53;
        pixels[static_cast<std::size_t>(1 + y) * STRIP_WIDTH + 1 + FRAME_PITCH * k + x] =
            hole ? YELLOW : static_cast<std::uint32_t>(Frame_Colour(k));
      }
  return screen_test::Bmp_File(STRIP_WIDTH, STRIP_HEIGHT, 24, pixels);
}

// The strip as "Anima2.bmp" on WKE_BITMAP_PATH.
class Animation_Strip_Path {
 public:
  Animation_Strip_Path() : path_("WKE_BITMAP_PATH", directory_.path().c_str()) {
    test_support::Write_File(directory_.file("Anima2.bmp"), Animation_Strip());
  }

 private:
  test_support::Temporary_Directory directory_;
  test_support::Scoped_Environment_Variable path_;
};

std::vector<int> Pixels(int x1, int y1, int x2, int y2) {
  std::vector<int> pixels;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) pixels.push_back(Screen_Pixel(x, y));
  return pixels;
}

}  // namespace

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
  const Animation_Strip_Path strip;  // no note of a missing picture between the two lines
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
  // The trace begins with the run's start line; the animation adds exactly
  // its two lines.
  const std::string text = test_support::Read_File(trace);
  const std::string lines = "Start_Busy_Animation 30 40\nStop_Busy_Animation\n";
  ASSERT_GE(text.size(), lines.size());
  EXPECT_EQ(text.substr(text.size() - lines.size()), lines) << text;
  EXPECT_EQ(text.find("Stop_Busy_Animation"), text.rfind("Stop_Busy_Animation")) << text;
}

TEST(BusyAnimation, EitherNegativeCoordinateCentresTheBox) {
  struct Case {
    int x, y, expected_x, expected_y;
  } cases[] = {
      {-1, 50, NPIXEL_X / 2 - 41, NPIXEL_Y / 2 - 41},
      {50, -1, NPIXEL_X / 2 - 41, NPIXEL_Y / 2 - 41},
      {-7, -7, NPIXEL_X / 2 - 41, NPIXEL_Y / 2 - 41},
      {0, 0, 0, 0},
  };
  const Animation_Strip_Path strip;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y));
    ASSERT_EQ(Start_Busy_Animation(c.x, c.y), 0);
    int x = 0, y = 0;
    Get_Busy_Animation_Position(&x, &y);
    EXPECT_EQ(x, c.expected_x);
    EXPECT_EQ(y, c.expected_y);
    Stop_Busy_Animation();
  }
}

TEST(BusyAnimation, FramesOfTheStripOverTheBackgroundAndTheBackgroundBackWhenStopped) {
  const Animation_Strip_Path strip;
  const screen_test::Small_Screen screen("400x300");
  pxFgc(Nearest_RGB_Color(0, 160, 0));
  for (int x = 0; x < 400; x += 3) pxLine(x, 0, x, 299);  // green stripes on white
  constexpr int X = 100, Y = 60;                          // the box: 100 .. 183, 60 .. 143
  const std::vector<int> before = Pixels(X - 1, Y - 1, X + FRAME_SIZE, Y + FRAME_SIZE);

  std::set<int> frames_seen;
  bool background_in_the_hole = true, nothing_else = true;
  ASSERT_EQ(Start_Busy_Animation(X, Y), 0);
  // Real time: the thread draws a frame every 100 ms.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (; frames_seen.size() < 3 && std::chrono::steady_clock::now() < give_up;
       std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
    const Screen_Hold hold;  // a whole frame, never half of one
    const int corner = Screen_Pixel(X, Y);
    if (corner == screen_test::WHITE || corner == 0x00A000) continue;  // no frame yet
    int frame = -1;
    for (int k = 0; k < FRAME_COUNT; ++k)
      if (corner == Frame_Colour(k)) frame = k;
    nothing_else = nothing_else && frame >= 0 && screen_test::Count(X, Y, X + 83, Y + 83, corner) == 84 * 84 - 24 * 24;
    background_in_the_hole = background_in_the_hole && Screen_Pixel(X + 40, Y + 40) == before[41 * 86 + 41];
    frames_seen.insert(frame);
  }
  EXPECT_EQ(Stop_Busy_Animation(), 1);
  EXPECT_GE(frames_seen.size(), 3u);  // the frames follow one another
  EXPECT_TRUE(nothing_else);          // one frame's colour on all but the hole: no red between frames
  EXPECT_TRUE(background_in_the_hole);
  EXPECT_TRUE(Pixels(X - 1, Y - 1, X + FRAME_SIZE, Y + FRAME_SIZE) == before);
}
