#include "shell/busy_animation.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/px_screen.h"
#include "platform/wke_trace.h"

namespace {

constexpr int HALF_BOX = 41;               // half the 84-pixel box, less one
constexpr auto FRAME_TIME = std::chrono::milliseconds(100);

std::atomic<bool> running_flag{false};    // shared with the animation thread
std::thread animation_thread;              // main thread only
int box_x = 0;
int box_y = 0;

// The thread: waits frame by frame until the flag is cleared.  The frames
// themselves are drawn by the environment's animation strip at the box's
// position (box_x, box_y); the stand-in raster has none.
void Animate() {
  while (running_flag.load()) std::this_thread::sleep_for(FRAME_TIME);
}

}  // namespace

int Start_Busy_Animation(int x, int y) {
  Stop_Busy_Animation();
  if (x < 0 && y < 0) {
    x = NPIXEL_X / 2 - HALF_BOX;
    y = NPIXEL_Y / 2 - HALF_BOX;
  }
  box_x = x;
  box_y = y;
  Trace_Environment_Call("Start_Busy_Animation %d %d", x, y);
  running_flag.store(true);
  try {
    animation_thread = std::thread(Animate);
  } catch (...) {
    running_flag.store(false);
    return -1;
  }
  return 0;
}

int Stop_Busy_Animation() {
  if (!running_flag.load() && !animation_thread.joinable()) return 0;
  running_flag.store(false);
  if (animation_thread.joinable()) animation_thread.join();
  Trace_Environment_Call("Stop_Busy_Animation");
  return 1;
}

int Is_Busy_Animation_Running() { return running_flag.load() ? 1 : 0; }

void Get_Busy_Animation_Position(int* x, int* y) {
  if (x) *x = box_x;
  if (y) *y = box_y;
}
