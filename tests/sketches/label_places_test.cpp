// The choice of a label's place: the first whose room covers no text and
// whose letters cross no line; else the one that covers least.
#include "sketches/label_places.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A label's extent with the same box as room and letters.
Text_Extent Extent(double x0, double y0, double x1, double y1) { return {{x0, y0, x1, y1}, {x0, y0, x1, y1}}; }

TEST(Label_Places, TheFirstFreePlaceOrTheOneThatCoversLeast) {
  const std::vector<Drawn_Box> texts = {{0, 0, 2, 1}};
  const std::vector<Drawn_Box> lines = {{3, -5, 3, 5}, {-5, 4, 5, 4}};  // one upright, one level
  struct Case {
    const char* name;
    std::vector<Text_Extent> candidates;
    int taken;
  } cases[] = {
      {"the first place is free", {Extent(0, 2, 2, 3), Extent(5, 5, 6, 6)}, 0},
      {"the first covers a text", {Extent(1, 0.5, 3, 1.5), Extent(0, 2, 2, 3)}, 1},
      {"touching a text is not covering it", {Extent(2, 0, 2.9, 1)}, 0},
      {"the first crosses the upright line", {Extent(2.5, 2, 3.5, 3), Extent(-2, 2, -1, 3)}, 1},
      {"letters standing on the level line as on their baseline", {Extent(-2, 3, -1, 4)}, 0},
      {"none is free: the one that covers least",
       {Extent(0, 0, 2, 1), Extent(1.5, 0.5, 2.5, 1.5), Extent(-1, -1, 3, 2)}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(First_Free_Place(c.candidates, texts, lines), c.taken);
  }
}

}  // namespace
