#include "crane_runway/notch_point_sides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "crane_runway/fatigue_parameters.h"
#include "crane_runway/notch_point_stresses.h"
#include "crane_runway/notch_point_verification.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

constexpr double MIRROR_TOLERANCE = 0.001;  // mm: a point and its mirror point lie within this
constexpr double NOT_EVALUATED = -1.0;      // a range the silent verification left as it was set

bool Agree(double a, double b, double precision) { return std::fabs(a - b) <= precision; }  // NaN never agrees

// Whether two points are verified alike: the same failure and components,
// each range and utilisation within the list's precision.
bool Same_Results(const Fatigue_Work_Point& a, const Fatigue_Work_Point& b) {
  if (a.failure != b.failure || a.verified_components != b.verified_components || a.range_exceeded != b.range_exceeded)
    return false;
  for (const auto& [x, y] : {std::pair{a.range_sigma_x, b.range_sigma_x}, std::pair{a.range_sigma_z, b.range_sigma_z},
                             std::pair{a.range_sigma_y, b.range_sigma_y}, std::pair{a.range_tau, b.range_tau}})
    if (!Agree(x, y, SIDE_RANGE_PRECISION)) return false;
  for (const auto& [x, y] : {std::pair{a.U_x, b.U_x}, std::pair{a.U_z, b.U_z}, std::pair{a.U_y, b.U_y},
                             std::pair{a.U_tau, b.U_tau}, std::pair{a.U_i, b.U_i}})
    if (!Agree(x, y, SIDE_UTILISATION_PRECISION)) return false;
  return true;
}

// The mirror point of point d on the side kept, verified in the record
// (its kind 0 or more); -1 for none.
int Mirror_Point(const Fatigue_Work_Record& w, const Fatigue_Block& block, int d) {
  const Fatigue_Work_Point& p = w.points[d];
  for (int j = 0; j < w.point_count; ++j) {
    const Fatigue_Work_Point& m = w.points[j];
    if (j == d || m.kind != p.kind || block.points[j].other_side_kind >= 0 || m.flags != p.flags) continue;
    if (std::fabs(m.y + p.y) <= MIRROR_TOLERANCE && std::fabs(m.z - p.z) <= MIRROR_TOLERANCE) return j;
  }
  return -1;
}

// "1, 3-6, 9": point numbers from 1, runs of three or more joined.
std::string Point_Numbers(const std::vector<int>& points) {
  std::string text;
  for (std::size_t k = 0; k < points.size();) {
    std::size_t end = k;
    while (end + 1 < points.size() && points[end + 1] == points[end] + 1) ++end;
    if (!text.empty()) text += ", ";
    text += std::to_string(points[k] + 1);
    if (end >= k + 2) {
      text += "-" + std::to_string(points[end] + 1);
      k = end + 1;
    } else {
      ++k;
    }
  }
  return text;
}

}  // namespace

std::vector<int> Other_Side_Points_Verified(const Notch_Point_Sides& sides) {
  std::vector<int> points = sides.differing;
  points.insert(points.end(), sides.without_mirror.begin(), sides.without_mirror.end());
  std::sort(points.begin(), points.end());
  return points;
}

Notch_Point_Sides Choose_Notch_Point_Sides(Fatigue_Work_Record* work, const Fatigue_Block& block) {
  Notch_Point_Sides sides;
  sides.side = block.point_side;
  if (!work || sides.side == NOTCH_POINTS_BOTH_SIDES) return sides;
  Fatigue_Work_Record& w = *work;
  const int count = std::clamp(w.point_count, 0, MAX_NOTCH_POINTS);

  // The points of the other side that are switched on take their kind.
  std::vector<int> other;
  for (int i = 0; i < count; ++i) {
    const Notch_Point& point = block.points[i];
    if (point.active && point.other_side_kind >= 0) {
      w.points[i].kind = point.other_side_kind;
      other.push_back(i);
    }
  }
  if (other.empty()) return sides;

  // Both sides verified silently; the results are put back afterwards.
  std::array<Fatigue_Work_Point, MAX_NOTCH_POINTS> before;
  std::copy(std::begin(w.points), std::end(w.points), before.begin());
  for (int i = 0; i < count; ++i) w.points[i].range_sigma_x = NOT_EVALUATED;
  Verify_Notch_Points(&w, nullptr, 0, 0);
  for (int i = 0; i < count; ++i)
    if (w.points[i].kind >= 0 && w.points[i].range_sigma_x == NOT_EVALUATED) sides.compared = false;

  for (int d : other) {
    const int mirror = Mirror_Point(w, block, d);
    if (!sides.compared || (mirror >= 0 && !Same_Results(w.points[d], w.points[mirror])))
      sides.differing.push_back(d);
    else if (mirror < 0)
      sides.without_mirror.push_back(d);
  }
  const std::vector<int> verified = Other_Side_Points_Verified(sides);
  for (int i = 0; i < count; ++i) {
    const int kind = w.points[i].kind;
    w.points[i] = before[static_cast<std::size_t>(i)];
    const bool left_out = block.points[i].other_side_kind >= 0 &&
                          !std::binary_search(verified.begin(), verified.end(), i);
    w.points[i].kind = left_out ? NOTCH_NONE : kind;
  }
  return sides;
}

namespace {

// The sides of the position's points chosen by comparing their
// verifications (Choose_Notch_Point_Sides), on a work record of the
// position with the count points of its block; false, *sides unchanged,
// when the work record cannot be built.
bool Compare_Notch_Point_Sides(Position_Record* position, const Fatigue_Block& block, int count,
                               Notch_Point_Sides* sides) {
  auto work = std::make_unique<Fatigue_Work_Record>();
  if (Build_Fatigue_Work(position, work.get()) != 0) return false;
  for (double& s : work->bottom_flange_stresses) s = 0.0;
  for (int i = 0; i < count; ++i)
    if (!block.points[i].active || work->points[i].kind < 0) work->points[i].kind = NOTCH_NONE;
  *sides = Choose_Notch_Point_Sides(work.get(), block);
  return true;
}

}  // namespace

void Mark_Notch_Point_Sides(Position_Record* position, Side_Marks marks) {
  if (!position) return;
  Fatigue_Block& block = position->fatigue_block;
  const int count = std::clamp(block.point_count, 0, MAX_NOTCH_POINTS);
  if (marks == Side_Marks::anew)
    for (Notch_Point& point : block.points) point.other_side_verified = NOTCH_OTHER_SIDE_LEFT_OUT;
  if (block.point_side == NOTCH_POINTS_BOTH_SIDES || count > MAX_STRESSED_NOTCH_POINTS) return;
  // The utilisations compared with the damage equivalence factors the run
  // takes.
  Set_Damage_Equivalence_Factors(position, nullptr);
  Notch_Point_Sides sides;
  bool compared = false;
  try {
    compared = Compare_Notch_Point_Sides(position, block, count, &sides);
  } catch (const std::bad_alloc&) {
    compared = false;
  }
  if (!compared) {
    // Not compared: every point of the other side that is on is verified.
    sides = Notch_Point_Sides{block.point_side, {}, {}, false};
    for (int i = 0; i < count; ++i)
      if (block.points[i].active && block.points[i].other_side_kind >= 0) sides.differing.push_back(i);
  }
  // A mark kept (Side_Marks::added) stands where the choice now leaves the
  // point out.
  for (int i : sides.differing)
    block.points[i].other_side_verified = sides.compared ? NOTCH_OTHER_SIDE_DIFFERING : NOTCH_OTHER_SIDE_NOT_COMPARED;
  for (int i : sides.without_mirror)
    if (block.points[i].other_side_verified == NOTCH_OTHER_SIDE_LEFT_OUT)
      block.points[i].other_side_verified = NOTCH_OTHER_SIDE_WITHOUT_MIRROR;
}

Notch_Point_Sides Notch_Point_Sides_Of(const Fatigue_Block& block) {
  Notch_Point_Sides sides;
  sides.side = block.point_side;
  if (sides.side == NOTCH_POINTS_BOTH_SIDES) return sides;
  const int count = std::clamp(block.point_count, 0, MAX_NOTCH_POINTS);
  for (int i = 0; i < count; ++i) {
    const Notch_Point& point = block.points[i];
    if (!point.active || point.other_side_kind < 0) continue;
    switch (point.other_side_verified) {
      case NOTCH_OTHER_SIDE_NOT_COMPARED:
        sides.compared = false;
        [[fallthrough]];
      case NOTCH_OTHER_SIDE_DIFFERING:
        sides.differing.push_back(i);
        break;
      case NOTCH_OTHER_SIDE_WITHOUT_MIRROR:
        sides.without_mirror.push_back(i);
        break;
      default:
        break;
    }
  }
  return sides;
}

void Write_Notch_Point_Sides_Line(std::FILE* list, const Notch_Point_Sides& sides) {
  if (!list || sides.side == NOTCH_POINTS_BOTH_SIDES) return;
  const bool left = sides.side == NOTCH_POINTS_LEFT_SIDE;
  const std::string chosen = left ? "linksseitig" : "rechtsseitig";
  const std::string other = left ? "rechten" : "linken";
  std::string text;
  if (sides.differing.empty() && sides.without_mirror.empty()) {
    text = "Kerbpunkte " + chosen + ": die Punkte der " + other +
           " Seite haben die Spannungsschwingbreiten ihrer Spiegelpunkte und werden nicht nachgewiesen";
  } else {
    text = "Kerbpunkte " + chosen + " gewählt"_cp + ", auf der " + other + " Seite ebenfalls nachgewiesen: ";
    if (!sides.differing.empty())
      text += "Pkt. " + Point_Numbers(sides.differing) +
              (sides.compared ? " (Spannungsschwingbreiten anders als am Spiegelpunkt)"
                              : " (Spannungsschwingbreiten nicht ermittelt)");
    if (!sides.differing.empty() && !sides.without_mirror.empty()) text += ", ";
    if (!sides.without_mirror.empty())
      text += "Pkt. " + Point_Numbers(sides.without_mirror) + " (ohne nachgewiesenen Spiegelpunkt)";
  }
  Write_Purple_Note_Line(list, text.c_str());
}
