#include "shell/busy_animation.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/px_bitmaps.h"
#include "platform/px_screen.h"
#include "platform/wke_trace.h"

namespace {

constexpr int BOX_SIZE = 84;               // pixels of the box and of each frame
constexpr int HALF_BOX = 41;               // half the box, less one
constexpr int FRAME_COUNT = 12;            // frames of the strip
constexpr int FRAME_PITCH = 85;            // columns from one frame to the next in the strip
constexpr int FRAME_LEFT = 1;              // column of the first frame
constexpr int FRAME_TOP = 1;               // row of every frame
constexpr const char* STRIP = "Anima2.bmp";
constexpr int TRANSPARENT_R = 255, TRANSPARENT_G = 255, TRANSPARENT_B = 0;  // yellow
constexpr int BITMAP_MODE = 201, BITMAP_FLAG = -1;  // the environment's bitmap arguments
constexpr int BUFFERED_DRAWING = 1;        // pxBuff state: draw into the buffer
constexpr auto FRAME_TIME = std::chrono::milliseconds(100);

std::atomic<bool> running_flag{false};    // shared with the animation thread
std::thread animation_thread;              // main thread only
int box_x = 0;                             // written before the thread starts, read by it
int box_y = 0;

void Restore_Box() { Restore_Screen_Rectangle(box_x, box_y, box_x + BOX_SIZE - 1, box_y + BOX_SIZE - 1); }
void Save_Box() { Save_Screen_Rectangle(box_x, box_y, box_x + BOX_SIZE - 1, box_y + BOX_SIZE - 1); }

// One frame over the background, drawn buffered and shown as a whole: the
// screen is held meanwhile, so no other thread draws or reads half a frame.
// The saved background goes back and is saved again for the next frame.
void Draw_Frame(int frame) {
  const Screen_Hold hold;
  const int kept_buffer = pxBuff(BUFFERED_DRAWING);
  Restore_Box();
  Save_Box();
  const int left = FRAME_LEFT + FRAME_PITCH * frame;
  pxDrawPartialTransparentDIB(STRIP, left, FRAME_TOP, left + BOX_SIZE - 1, FRAME_TOP + BOX_SIZE - 1, box_x, box_y,
                              box_x + BOX_SIZE - 1, box_y + BOX_SIZE - 1, BITMAP_MODE, BITMAP_FLAG, TRANSPARENT_R,
                              TRANSPARENT_G, TRANSPARENT_B);
  pxFlsh();
  pxBuff(kept_buffer);
}

// The thread: saves the box's background, then draws frame after frame
// every 100 ms until the flag is cleared, and gives the background back.
// The saved rectangles of this thread are its own (px_screen.h).
void Animate() {
  Save_Box();
  for (int frame = 0; running_flag.load(); frame = (frame + 1) % FRAME_COUNT) {
    Draw_Frame(frame);
    std::this_thread::sleep_for(FRAME_TIME);
  }
  const Screen_Hold hold;
  Restore_Box();
  pxFlsh();
}

}  // namespace

int Start_Busy_Animation(int x, int y) {
  Stop_Busy_Animation();
  if (x < 0 || y < 0) {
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
