// Helpers of the tests of the screen drawings: a small white screen with the
// screen colours set, and the drawing calls a piece of drawing makes, read
// back from the environment's trace (WKE_TRACE with WKE_TRACE_DRAWING).
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/screen_test_support.h"
#include "platform/wke_trace.h"
#include "support/test_support.h"
#include "widgets/screen_colours.h"

namespace screen_sketch_test {

using screen_test::BLACK;
using screen_test::WHITE;

// RGB values of the screen colours the drawings choose themselves.
constexpr int WELD_GREY = 0x828282;          // 130 130 130
constexpr int SKETCH_BACKGROUND = 0xFFFBF0;  // the environment's background of sketches, 255 251 240

// The colour code of an RGB value.
inline int Code(int rgb) { return Nearest_RGB_Color(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF); }

// The colour in force.
inline int Current_Colour() {
  int colour = -1;
  pxQFgc(&colour);
  return colour;
}

// A white 400 x 300 screen (or of the given size), black as the current
// colour, the screen colours set.
class Sketch_Screen : public screen_test::Small_Screen {
 public:
  explicit Sketch_Screen(const char* size = "400x300") : Small_Screen(size) { Init_Screen_Colours(); }
};

// The lines the drawing calls of draw write into the trace, in order.
inline std::vector<std::string> Drawing_Calls(const std::function<void()>& draw) {
  test_support::Temporary_Directory directory;
  const std::string path = directory.file("trace");
  std::vector<std::string> lines;
  {
    const test_support::Scoped_Environment_Variable trace("WKE_TRACE", path.c_str());
    const test_support::Scoped_Environment_Variable drawing("WKE_TRACE_DRAWING", "1");
    Reset_Environment_Trace();
    draw();
    Reset_Environment_Trace();
  }
  std::istringstream text(test_support::Read_File(path));
  for (std::string line; std::getline(text, line);)
    if (line.rfind("Program_Start", 0) != 0) lines.push_back(line);
  return lines;
}

// The calls that begin with the prefix ("pxFill ", "pxTkLn ", ...).
inline std::vector<std::string> Calls_Starting(const std::vector<std::string>& calls, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& call : calls)
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  return found;
}

inline std::string Set_Colour(int code) { return "pxFgc " + std::to_string(code); }

}  // namespace screen_sketch_test
