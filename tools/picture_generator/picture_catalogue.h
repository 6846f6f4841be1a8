// Every picture the program draws by file name, with the drawing that makes
// it.  Paths are relative to the example environment (examples/environment):
// the program directory EXEC, where the stand-in looks up the names the
// program gives, and DATA/NAD for the annex flags.
#pragma once

#include <functional>
#include <vector>

#include "picture_canvas.h"

namespace pictures {

struct Picture_File {
  const char* path;               // relative to the environment directory, '/' separated
  std::function<Canvas()> draw;   // the picture, at its final size
  Colour key;                     // the transparent colour the drawing calls pass
  int key_index;                  // palette index of the key, -1 for any
};

// The main sheet's bitmap, the buttons, flags and animation strips.
std::vector<Picture_File> Interface_Pictures();
// The pictures of the input pages: loads, rails, the buckling panel and
// the headers of the load tables.
std::vector<Picture_File> Page_Pictures();

}  // namespace pictures
