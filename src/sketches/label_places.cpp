/*
 * Chooses where a sketch label goes by measuring how much each candidate place would cover.
 * Draw_Label_Apart turns the places into text extents, gathers the lines to keep clear and draws
 * at the index First_Free_Place returns. Distance_To_Box is a separate measure that takes no part
 * in this choice.
 */
#include "sketches/label_places.h"

#include <algorithm>
#include <cmath>

namespace {

// The area of the boxes a box covers (a line counts by its length).
double Covered(const Drawn_Box& box, const std::vector<Drawn_Box>& others) {
  // Each side of an overlap counts at least 1e-6, so a line without thickness still adds
  // something: a length of 2 gives 2e-6.
  double covered = 0.0;
  for (const Drawn_Box& other : others)
    if (Boxes_Overlap(box, other))
      covered += std::max(std::min(box.x1, other.x1) - std::max(box.x0, other.x0), 1e-6) *
                 std::max(std::min(box.y1, other.y1) - std::max(box.y0, other.y0), 1e-6);
  return covered;
}

}  // namespace

int First_Free_Place(const std::vector<Text_Extent>& candidates, const std::vector<Drawn_Box>& texts,
                     const std::vector<Drawn_Box>& lines) {
  int best = 0;
  double least = -1.0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const double covered = Covered(candidates[i].room, texts) + Covered(candidates[i].ink, lines);
    if (covered == 0.0) return static_cast<int>(i);
    // The strict comparison keeps the earlier, better place when two cover equally much.
    if (least < 0.0 || covered < least) least = covered, best = static_cast<int>(i);
  }
  return best;
}

double Distance_To_Box(const Drawn_Box& box, double x, double y) {
  // At most one difference per axis is positive. For a box from (0, 0) to (4, 2) the point (7, 6)
  // gives 3 and 4, so 5.
  const double dx = std::max({box.x0 - x, 0.0, x - box.x1}), dy = std::max({box.y0 - y, 0.0, y - box.y1});
  return std::hypot(dx, dy);
}

int Draw_Label_Apart(const std::vector<Label_Place>& places, const char* text, const std::vector<Drawn_Box>& marks) {
  if (places.empty()) return 0;
  std::vector<Text_Extent> extents;
  for (const Label_Place& place : places)
    extents.push_back(Anchored_Text_Extent(place.x, place.y, place.vertical_kind, place.horizontal_kind, text));
  std::vector<Drawn_Box> lines = Dimension_Lines();
  lines.insert(lines.end(), marks.begin(), marks.end());
  const int taken = First_Free_Place(extents, Drawn_Texts(), lines);
  const Label_Place& place = places[static_cast<std::size_t>(taken)];
  Draw_Anchored_Text(place.x, place.y, place.vertical_kind, place.horizontal_kind, "%s", text);
  return taken;
}
