// Input from a live source (a window) in real time, with a window double
// whose clock moves only when the input waits on it: timer messages at their
// period, WKESleep as a real sleep, the close button through the close
// callback.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/wke_keys.h"

namespace {

// A window whose person does the planned events at their times; waiting
// moves its clock.  A wait without end and nothing planned would block for
// ever: the double throws instead.
class Window_Double : public Live_Input_Source {
 public:
  long long now = 5000;
  std::deque<User_Event> planned;  // in order of time, on this clock
  std::vector<int> timeouts;       // of every wait

  void Plan(long long at, User_Event_Kind kind, int value = 0, int x = 0, int y = 0) {
    User_Event e;
    e.kind = kind;
    e.time = now + at;
    e.value = value;
    e.button = 1;
    e.x = x;
    e.y = y;
    planned.push_back(e);
  }
  long long Now() override { return now; }
  void Wait_For_Events(int timeout_ms, std::vector<User_Event>* events) override {
    timeouts.push_back(timeout_ms);
    if (planned.empty() || (timeout_ms >= 0 && planned.front().time > now + timeout_ms)) {
      if (timeout_ms < 0) throw std::runtime_error("a wait without end and no event planned");
      now += timeout_ms;
      return;
    }
    now = std::max(now, planned.front().time);
    while (!planned.empty() && planned.front().time == now) {
      events->push_back(planned.front());
      planned.pop_front();
    }
  }
};

class Live_Input : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Input_State();
    Set_Live_Input_Source(&window);
  }
  void TearDown() override {
    Set_Live_Input_Source(nullptr);
    Reset_Input_State();
    WKESetCloseFct(nullptr);
  }
  Window_Double window;
};

TEST_F(Live_Input, TimerMessagesComeAtTheirPeriodOfRealTimeBetweenTheEvents) {
  // The clock goes on from the input's (0 after the reset); the key at 250
  // ms comes between the second and the third timer message.
  window.Plan(250, User_Event_Kind::key, 'k');
  WKESetTimer(1);
  WKE_Message m;
  InitWKEMessage(&m);
  EXPECT_EQ(GetWKEMessage(WKE_MSG_TIMER | WKE_MSG_KEY, &m), WKE_MSG_TIMER);
  EXPECT_EQ(m.time, 100);
  EXPECT_EQ(GetWKEMessage(WKE_MSG_TIMER | WKE_MSG_KEY, &m), WKE_MSG_TIMER);
  EXPECT_EQ(m.time, 200);
  EXPECT_EQ(GetWKEMessage(WKE_MSG_TIMER | WKE_MSG_KEY, &m), WKE_MSG_KEY);
  EXPECT_EQ(m.time, 250);
  EXPECT_EQ(m.key, 'k');
  EXPECT_EQ(window.timeouts, (std::vector<int>{100, 100, 100}));
  WKESetTimer(0);
  // The key taken is in the keyboard buffer; without timer messages the
  // wait for the next has no end but the person's next event.
  EXPECT_EQ(getkey(), 'k');
  window.Plan(1000, User_Event_Kind::key, 'l');
  EXPECT_EQ(getkey(), 'l');
  EXPECT_EQ(window.timeouts.back(), -1);
  EXPECT_EQ(Virtual_Time(), 1250);
}

TEST_F(Live_Input, SleepIsRealAndEventsMeanwhileReachTheMouseAtOnce) {
  window.Plan(30, User_Event_Kind::move, 0, 50, 60);
  window.Plan(40, User_Event_Kind::press);
  WKESleep(100);
  EXPECT_EQ(Virtual_Time(), 100);
  EXPECT_EQ(window.timeouts, (std::vector<int>{100, 70, 60}));
  EXPECT_EQ(M_XPOS, 50);
  EXPECT_EQ(M_YPOS, 60);
  EXPECT_EQ(M_LEFT, 1);
  // The press waits in the queue for the program's next wait, which takes
  // it without waiting on the window.
  WKE_Message m;
  InitWKEMessage(&m);
  EXPECT_EQ(GetWKEMessage(WKE_MSG_LEFT_DOWN, &m), WKE_MSG_LEFT_DOWN);
  EXPECT_EQ(m.time, 40);
  EXPECT_EQ(window.timeouts.size(), 3u);
}

int close_calls = 0;

// A close callback that asks (takes a key) and keeps the window.
int Ask_And_Keep() {
  ++close_calls;
  return Take_Key() == 'j' ? 0 : 1;
}

TEST_F(Live_Input, CloseButtonRunsTheCallbackAtTheNextWaitAndOnceAtATime) {
  // The second press of the close button comes while the callback asks: it
  // is dropped.  The callback keeps the window; the program's wait goes on.
  close_calls = 0;
  WKESetCloseFct(Ask_And_Keep);
  window.Plan(10, User_Event_Kind::close);
  window.Plan(20, User_Event_Kind::close);
  window.Plan(30, User_Event_Kind::key, 'j');
  window.Plan(40, User_Event_Kind::key, 'x');
  EXPECT_EQ(getkey(), 'x');
  EXPECT_EQ(close_calls, 1);
}

}  // namespace
