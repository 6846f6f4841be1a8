// The screen and the trace shared by the main thread and the busy
// animation's thread: trace lines stay whole, saved screen rectangles belong
// to the thread that saved them, and a held screen shows no half picture.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>

#include "platform/wke_trace.h"
#include "screen_test_support.h"

namespace {

using test_support::Read_File;
using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;

TEST(SharedTrace, LinesOfTwoThreadsStayWholeAndKeepTheirOwnTexts) {
  constexpr int LINES = 400;
  Temporary_Directory directory;
  {
    Scoped_Environment_Variable trace("WKE_TRACE", directory.file("trace").c_str());
    Scoped_Environment_Variable drawing("WKE_TRACE_DRAWING", "1");
    Reset_Environment_Trace();
    // Each thread's texts go through the slots of Trace_Text: a slot shared
    // between the threads would mix their words.
    const auto write = [](const char* word, bool drawing_call) {
      for (int i = 0; i < LINES; ++i) {
        const std::string text = std::string(word) + " " + std::to_string(i);
        if (drawing_call) Trace_Drawing_Call("line %s %s", Trace_Text(text.c_str()), Trace_Text(word, 1));
        else Trace_Environment_Call("line %s %s", Trace_Text(text.c_str()), Trace_Text(word, 1));
      }
    };
    std::thread second(write, "zweiter", true);
    write("erster", false);
    second.join();
    Reset_Environment_Trace();
  }
  std::istringstream lines(Read_File(directory.file("trace")));
  int first = 0, second = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Program_Start", 0) == 0) continue;  // written once per process
    char word[16] = {}, again[16] = {};
    int number = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "line \xAE%15s %d\xAF \xAE%15[a-z]\xAF", word, &number, again), 3) << line;
    EXPECT_STREQ(word, again) << line;
    (std::string(word) == "erster" ? first : second) += 1;
  }
  EXPECT_EQ(first, LINES);
  EXPECT_EQ(second, LINES);
}

TEST(SharedScreen, SavedRectanglesBelongToTheThreadThatSavedThem) {
  screen_test::Small_Screen screen;
  Save_Screen_Rectangle(0, 0, 9, 9);  // white, saved by this thread
  std::thread other([] {
    screen_test::Small_Screen::Fill(screen_test::RED);
    Save_Screen_Rectangle(20, 20, 29, 29);  // red, saved last, by the other thread
  });
  other.join();
  screen_test::Small_Screen::Fill(screen_test::BLACK);
  // This thread's restore gives back its own white block, not the red one
  // saved after it.
  Restore_Screen_Rectangle(0, 0, 9, 9);
  EXPECT_EQ(screen_test::Count(0, 0, 9, 9, screen_test::WHITE), 100);
  EXPECT_EQ(screen_test::Count(20, 20, 29, 29, screen_test::BLACK), 100);
  Restore_Screen_Rectangle(20, 20, 29, 29);  // nothing of this thread's is left
  EXPECT_EQ(screen_test::Count(20, 20, 29, 29, screen_test::BLACK), 100);
}

TEST(SharedScreen, AHeldScreenShowsOtherThreadsNoHalfPicture) {
  // The other thread paints the square red and then white again while it
  // holds the screen; this thread, holding it too, must never see red.
  screen_test::Small_Screen screen;
  std::atomic<bool> done{false};
  std::thread painter([&done] {
    for (int i = 0; i < 200; ++i) {
      const Screen_Hold hold;
      for (int colour : {screen_test::RED, screen_test::WHITE}) {
        pxFgc(Nearest_RGB_Color(colour >> 16, colour >> 8 & 0xFF, colour & 0xFF));
        for (int y = 0; y < 20; ++y) pxLine(0, y, 19, y);
      }
    }
    done = true;
  });
  int red_seen = 0;
  while (!done) {
    const Screen_Hold hold;
    red_seen += screen_test::Count(0, 0, 19, 19, screen_test::RED);
  }
  painter.join();
  EXPECT_EQ(red_seen, 0);
}

}  // namespace
