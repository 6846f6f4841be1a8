/*
 * Owns the screen: its raster, the drawing state and the saved rectangles, all held in one object
 * behind one recursive mutex. Open_Screen chooses the size and rebuilds everything. Without it,
 * the first use of Screen or State makes a raster at the current size. Saved rectangles form a
 * separate stack for each thread, so a restore takes back the latest save of its own thread,
 * whatever other threads saved in between.
 */
#include "platform/px_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/display_window.h"
#include "platform/px_internal.h"
#include "platform/wke_script.h"
#include "platform/wke_trace.h"

namespace {

constexpr int DEFAULT_WIDTH = 1280, DEFAULT_HEIGHT = 1024;
constexpr int MIN_WIDTH = 320, MIN_HEIGHT = 200, MAX_SIZE = 8192;

int screen_width = DEFAULT_WIDTH;
int screen_height = DEFAULT_HEIGHT;

// A copied part of the screen, its pixels row by row without gaps. The width comes from rect, and
// pixels is empty when rect is.
struct Saved_Block {
  Pixel_Rect rect;
  std::vector<std::uint32_t> pixels;
};

struct Screen_State {
  Pixel_Raster raster;
  px_internal::Drawing_State drawing;
  std::map<std::thread::id, std::vector<Saved_Block>> saved;  // each thread's stack
};

// The object is made on the first call, so it exists even for code that runs during static
// initialisation.
Screen_State& The_Screen() {
  static Screen_State state;
  return state;
}

// "WIDTHxHEIGHT" within the limits; false otherwise.
bool Parse_Screen_Size(const char* text, int* width, int* height) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // Exactly three conversions are wanted: "1024x768" gives 3, while "1024x768a" also fills rest,
  // gives 4 and is refused. The outputs are written only on success, so the caller's defaults
  // survive bad text.
  if (std::sscanf(text, "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < MIN_WIDTH || w > MAX_SIZE || h < MIN_HEIGHT || h > MAX_SIZE) return false;
  *width = w;
  *height = h;
  return true;
}

// Starts the screen afresh. The view is set after the state is reset, which would otherwise wipe
// it. Saved blocks are dropped because they were cut to the old raster and could reach outside a
// smaller new one.
void Make_Raster(Screen_State& s) {
  s.raster.width = screen_width;
  s.raster.height = screen_height;
  // The cast makes the product a size_t before it is multiplied; the value 0 is black.
  s.raster.pixels.assign(static_cast<std::size_t>(screen_width) * screen_height, 0);
  s.drawing = px_internal::Drawing_State{};
  s.drawing.view = s.raster.Bounds();
  s.saved.clear();
}

}  // namespace

const int& NPIXEL_X = screen_width;
const int& NPIXEL_Y = screen_height;

namespace px_internal {

std::recursive_mutex& Screen_Mutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

void Open_Screen() {
  const Screen_Lock lock(Screen_Mutex());
  screen_width = DEFAULT_WIDTH;
  screen_height = DEFAULT_HEIGHT;
  const char* size = std::getenv("WKE_SCREEN_SIZE");
  if (size && *size && !Parse_Screen_Size(size, &screen_width, &screen_height)) {
    std::fprintf(stderr, "WKE_SCREEN_SIZE \"%s\" is not WIDTHxHEIGHT within %dx%d .. %dx%d; %dx%d is used\n",
                 size, MIN_WIDTH, MIN_HEIGHT, MAX_SIZE, MAX_SIZE, DEFAULT_WIDTH, DEFAULT_HEIGHT);
    Trace_Environment_Call("WKE_SCREEN_SIZE %s invalid, %dx%d used", Trace_Text(size), DEFAULT_WIDTH,
                           DEFAULT_HEIGHT);
  }
  const Interaction_Script& script = Current_Interaction_Script();
  // A size given by the interaction script is applied last and so overrides WKE_SCREEN_SIZE.
  if (script.screen_width > 0) {
    screen_width = script.screen_width;
    screen_height = script.screen_height;
  }
  Make_Raster(The_Screen());
}

Pixel_Raster& Screen() {
  Screen_State& s = The_Screen();
  // An empty pixel array means that no raster has been made yet.
  if (s.raster.pixels.empty()) Make_Raster(s);
  return s.raster;
}

Drawing_State& State() {
  // Called for its effect: if the raster were made only later, Make_Raster would reset a colour or
  // view that had been set before.
  Screen();
  return The_Screen().drawing;
}

}  // namespace px_internal

// The lock is held for the life of the object, which must be destroyed on the thread that made it.
// The mutex is recursive, so that thread can go on making px calls meanwhile.
Screen_Hold::Screen_Hold() { px_internal::Screen_Mutex().lock(); }
Screen_Hold::~Screen_Hold() { px_internal::Screen_Mutex().unlock(); }

int pxBuff(int state) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  px_internal::Drawing_State& s = px_internal::State();
  const int previous = s.buffer;
  s.buffer = state;
  Trace_Drawing_Call("pxBuff %d -> %d", state, previous);
  return previous;
}

void pxFlsh() {
  Trace_Drawing_Call("pxFlsh");
  Show_Screen_In_Window();
}

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  Trace_Drawing_Call("Save_Screen_Rectangle %d %d %d %d", x1, y1, x2, y2);
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Pixel_Raster& raster = px_internal::Screen();
  Saved_Block block;
  // Only the part on the screen is kept: on a screen 1280 wide, columns 1200 to 1400 become 1200
  // to 1279.
  block.rect = Intersect({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)},
                         raster.Bounds());
  if (!block.rect.Is_Empty()) {
    // Row by row: a sheet's background is saved whole at every opening.
    const auto width = static_cast<std::size_t>(block.rect.x2 - block.rect.x1 + 1);
    block.pixels.reserve(width * static_cast<std::size_t>(block.rect.y2 - block.rect.y1 + 1));
    for (std::int64_t y = block.rect.y1; y <= block.rect.y2; ++y) {
      const std::uint32_t* row = &raster.At(static_cast<int>(block.rect.x1), static_cast<int>(y));
      block.pixels.insert(block.pixels.end(), row, row + width);
    }
  }
  // An empty block is pushed as well, so that the matching restore removes this one and not an
  // earlier save.
  The_Screen().saved[std::this_thread::get_id()].push_back(std::move(block));
}

// Puts back this thread's latest saved block at the place it was taken from. The coordinates serve
// only the trace, so saves and restores must be nested in matching order.
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  Trace_Drawing_Call("Restore_Screen_Rectangle %d %d %d %d", x1, y1, x2, y2);
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Pixel_Raster& raster = px_internal::Screen();
  const auto stack = The_Screen().saved.find(std::this_thread::get_id());
  if (stack == The_Screen().saved.end()) return;
  std::vector<Saved_Block>& saved = stack->second;
  // The stack cannot be empty here, because the last line of this function removes a thread's
  // entry together with its last block.
  const Saved_Block& block = saved.back();
  if (!block.rect.Is_Empty()) {
    const auto width = static_cast<std::size_t>(block.rect.x2 - block.rect.x1 + 1);
    const std::uint32_t* from = block.pixels.data();
    for (std::int64_t y = block.rect.y1; y <= block.rect.y2; ++y, from += width)
      std::copy(from, from + width, &raster.At(static_cast<int>(block.rect.x1), static_cast<int>(y)));
  }
  saved.pop_back();
  if (saved.empty()) The_Screen().saved.erase(stack);
}

int Screen_Pixel(int x, int y) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  const Pixel_Raster& raster = px_internal::Screen();
  // Outside the screen the result is -1; a black pixel gives 0, so callers must not take 0 for a
  // failure.
  if (x < 0 || y < 0 || x >= raster.width || y >= raster.height) return -1;
  return static_cast<int>(raster.At(x, y));
}
