/*
 * Collects, for each group of a mask, the strain limits at its nodes as points over u, and reduces
 * them to an upper chain of lower limits and a lower chain of upper limits. Convex_Hull sizes one
 * block for header, points and slopes, fills both lists, sorts them and has Chain thin them in
 * place. The slopes of the finished chains then serve to find the diagonal that touches both. The
 * valid flag is cleared at the start and set again only at the end, so a return of 0 leaves the
 * hull marked invalid.
 */
#include "section_analysis/convex_hull.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "section_analysis/stress_strain_line.h"
#include "shell/environment_services.h"

namespace {

// Lays out the pointers of a hull block of the capacity.
void Lay_Out(Limit_Hull* hull, int32_t capacity) {
  // The pointers lead into the block itself, so they must be set anew whenever reallocation may
  // have moved it.
  hull->capacity = capacity;
  auto* points = reinterpret_cast<Hull_Point*>(hull + 1);
  hull->points[0] = points;
  hull->points[1] = points + capacity;
  auto* slopes = reinterpret_cast<double*>(points + 2 * capacity);
  hull->slopes[0] = slopes;
  hull->slopes[1] = slopes + capacity + 1;
}

std::size_t Block_Size(int32_t capacity) {
  // Each list has one slope more than points: n points have n - 1 slopes between them and a
  // bounding value at either end.
  return sizeof(Limit_Hull) + 2 * static_cast<std::size_t>(capacity) * sizeof(Hull_Point) +
         2 * (static_cast<std::size_t>(capacity) + 1) * sizeof(double);
}

// Cross product of (b - a) and (c - a).
double Turn(const Hull_Point& a, const Hull_Point& b, const Hull_Point& c) {
  // With u rising from a to c, a positive result means that b lies below the line from a to c. For
  // (0, 0), (1, 0), (2, 1) it is 1 * 1 - 0 * 2 = 1, so the upper chain drops b and the lower chain
  // keeps it.
  return (b.u - a.u) * (c.key - a.key) - (b.key - a.key) * (c.u - a.u);
}

// The upper chain (upper = true) or lower chain of sorted points, in place;
// returns its count.  Of points with equal u only the largest (upper) or
// smallest key can belong to it; collinear points are left out.
int32_t Chain(Hull_Point* p, int32_t n, bool upper) {
  // The chain grows in the front of the array it reads; m never exceeds i, so no unread point is
  // overwritten.
  int32_t m = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (m > 0 && p[m - 1].u == p[i].u) {
      // Sorted by key within equal u: the last is the largest.
      if (upper) {
        p[m - 1] = p[i];
        // The raised last point can leave its predecessor on or below the new line, so the turn is
        // tested again, here with the last point already in the chain.
        while (m >= 3 && Turn(p[m - 3], p[m - 2], p[m - 1]) >= 0.0) {
          p[m - 2] = p[m - 1];
          --m;
        }
      }
      continue;
    }
    while (m >= 2 && (upper ? Turn(p[m - 2], p[m - 1], p[i]) >= 0.0 : Turn(p[m - 2], p[m - 1], p[i]) <= 0.0)) --m;
    p[m++] = p[i];
  }
  return m;
}

}  // namespace

int Compare_Hull_Points(const Hull_Point* a, const Hull_Point* b) {
  if (a->u < b->u) return -1;
  if (a->u > b->u) return 1;
  if (a->key < b->key) return -1;
  if (a->key > b->key) return 1;
  return 0;
}

int Convex_Hull(Section_Mask* mask) {
  if (!mask) return 0;
  mask->flags &= ~MASK_HULL_VALID;
  // 1. Room: one point per reference on a node, and one more.
  int64_t capacity = 1;
  // A node used by several members or groups may give several points; its reference count is the
  // bound taken for them. The one more is for the point added after the groups.
  for (int32_t i = 0; i < mask->nodes->count; ++i) {
    capacity += Get_Item_References(static_cast<Counted_Item*>(Get_Pointer_Array_Item(mask->nodes, i)));
  }
  if (capacity > 0x7fffff) return 0;
  auto* hull = static_cast<Limit_Hull*>(mask->limit_hull);
  if (!hull || hull->capacity < capacity) {
    auto* grown = static_cast<Limit_Hull*>(
        Reallocate_Memory(__FILE__, __LINE__, "null", hull, Block_Size(static_cast<int32_t>(capacity))));
    if (!grown) {
      Free_Memory(__FILE__, __LINE__, "null", hull);
      mask->limit_hull = nullptr;
      return 0;
    }
    hull = grown;
    mask->limit_hull = hull;
    // A block that is large enough keeps its layout and its greater capacity.
    Lay_Out(hull, static_cast<int32_t>(capacity));
  }
  hull->count[0] = hull->count[1] = 0;
  hull->reference = 0.0;

  // 2.-5. The points of every group.
  double u_min = MASK_NO_LIMIT, u_max = -MASK_NO_LIMIT;
  bool mode_1_seen = false;
  double largest_peak = -MASK_NO_LIMIT;   // largest epsD of the mode-1 lines with room below it
  double largest_limit = -MASK_NO_LIMIT;  // largest -|epsu| of the mode-1 lines
  for (int32_t g = 0; g < Get_Mask_Group_Count(mask); ++g) {
    const Mask_Group* group = Get_Mask_Group(mask, g);
    if (!group || !group->line) continue;
    const Stress_Strain_Line& line = *group->line;
    const Stress_Strain_Parameters& p = line.parameters;
    double c_0 = 0.0, c_u = 0.0, c_v = 0.0;  // the group's own strain plane
    if (mask->flags & MASK_HULL_OWN_PLANES) {
      c_0 = p.eps_v;
      c_u = p.prestrain_curvature * std::cos(p.prestrain_direction);
      c_v = p.prestrain_curvature * std::sin(p.prestrain_direction);
    }
    const int32_t code = Get_Line_Type_Code(&line);
    // Mode 2 lines are limited on both sides, at -|eps_u| and +|eps_u|, and enter both lists. The
    // others have only the lower limit and enter list 1 alone.
    const bool mode_2 = code == LINE_STEEL_LIKE || (code != LINE_CONCRETE_LIKE && p.eps_u >= 0.0);
    const double limit = std::fabs(p.eps_u);
    const double offset = -limit;
    const double high = mode_2 ? limit : MASK_NO_LIMIT;
    if (!mode_2) {
      largest_limit = std::fmax(largest_limit, -limit);
      if (-limit < p.eps_d) {
        mode_1_seen = true;
        largest_peak = std::fmax(largest_peak, p.eps_d);
      }
    }
    // The search for a node already added starts here, so a node shared by two groups gets a point
    // for each, as their limits and own planes can differ.
    const int32_t first_of_group = hull->count[0];
    auto add_node = [&](const Mask_Node* node) {
      if (!node) return true;
      for (int32_t k = first_of_group; k < hull->count[0]; ++k) {
        if (hull->points[0][k].node == node) return true;  // once per group
      }
      if (hull->count[0] >= hull->capacity || (mode_2 && hull->count[1] >= hull->capacity)) return false;
      const double u = node->y_local, v = node->z_local;
      const double strain = c_u * u + c_v * v + c_0;
      // The key is what the limit leaves for a further plane: a limit of -3.5 with an own strain
      // of 0.5 gives -4.0.
      hull->points[0][hull->count[0]++] = Hull_Point{u, offset - strain, node, group};
      if (mode_2) {
        hull->points[1][hull->count[1]++] = Hull_Point{u, high - strain, node, group};
      } else {
        u_min = std::fmin(u_min, u);
        u_max = std::fmax(u_max, u);
      }
      return true;
    };
    bool ok = true;
    if (group->members && group->kind != GROUP_CIRCLE) {
      for (int32_t i = 0; i < group->members->count; ++i) {
        const void* member = Get_Pointer_Array_Item(group->members, i);
        // A missing member fails the whole call, but only after the loop; the calls of add_node
        // stand before "&& ok" so that they still run after a failure.
        if (!member) {
          ok = false;
          continue;
        }
        if (group->kind == GROUP_AREA) {
          auto* edge = static_cast<const Mask_Edge*>(member);
          ok = add_node(edge->start) && add_node(edge->end) && ok;
        } else if (group->kind == GROUP_LINES) {
          auto* edge = static_cast<const Mask_Line_Member*>(member)->edge;
          // A line member without an edge is passed over and does not count as a failure.
          ok = (!edge || (add_node(edge->start) && add_node(edge->end))) && ok;
        } else {
          ok = add_node(static_cast<const Mask_Point_Member*>(member)->node) && ok;
        }
      }
    }
    if (!ok) return 0;
  }
  if (mode_1_seen && u_min <= u_max && largest_limit < 0.0 && largest_limit < largest_peak) {
    if (hull->count[0] >= hull->capacity) return 0;
    // The added point divides the mode-1 width in the ratio of peak to limit. With limit -3.5,
    // peak -2 and u from 0 to 7, t = -1.5 / -3.5 = 0.43, so the point lies at u = 3 with key -2.
    // The condition above keeps the divisor from being zero.
    const double t = (largest_limit - largest_peak) / largest_limit;
    hull->points[0][hull->count[0]++] = Hull_Point{u_max * t + (1.0 - t) * u_min, largest_peak, nullptr, nullptr};
  }

  // 6.-8. Sorted, reduced to their chains, with their slopes.
  for (int list = 0; list < 2; ++list) {
    Hull_Point* points = hull->points[list];
    const int32_t n = hull->count[list];
    // Chain needs this order, by u and then by key; the count shrinks afterwards to the points
    // kept.
    std::sort(points, points + n,
              [](const Hull_Point& a, const Hull_Point& b) { return Compare_Hull_Points(&a, &b) < 0; });
    hull->count[list] = Chain(points, n, list == 0);
  }
  const int32_t n1 = hull->count[0], n2 = hull->count[1];
  const Hull_Point* p1 = hull->points[0];
  const Hull_Point* p2 = hull->points[1];
  double* s1 = hull->slopes[0];
  double* s2 = hull->slopes[1];
  // Entry i is the slope leading to point i, entry i + 1 the one leaving it. Along the upper chain
  // the slopes fall from the upper bound to the lower one, along the lower chain they rise, so the
  // end points can be tested like inner ones.
  s1[0] = MASK_NO_LIMIT;
  for (int32_t i = 1; i < n1; ++i) s1[i] = p1[i].u > p1[i - 1].u ? (p1[i].key - p1[i - 1].key) / (p1[i].u - p1[i - 1].u) : s1[i - 1];
  s1[n1] = -MASK_NO_LIMIT;
  s2[n2] = MASK_NO_LIMIT;
  for (int32_t i = n2 - 1; i >= 1; --i) s2[i] = p2[i].u > p2[i - 1].u ? (p2[i].key - p2[i - 1].key) / (p2[i].u - p2[i - 1].u) : s2[i + 1];
  s2[0] = -MASK_NO_LIMIT;
  hull->top[0] = hull->top[1] = -1;
  for (int32_t i = 0; i < n1; ++i) {
    // Of equal keys the leftmost is kept here, and the rightmost in list 2, where the loop runs
    // backwards.
    if (hull->top[0] < 0 || p1[i].key > p1[hull->top[0]].key) hull->top[0] = i;
  }
  for (int32_t i = n2 - 1; i >= 0; --i) {
    if (hull->top[1] < 0 || p2[i].key > p2[hull->top[1]].key) hull->top[1] = i;
  }

  // 9.-10. The diagonal.
  hull->diagonal[0] = hull->diagonal[1] = -1;
  hull->diagonal_slope = 0.0;
  // Without points in both lists the diagonal stays at -1 with slope 0.
  if (n1 > 0 && n2 > 0) {
    if (p2[hull->top[1]].key < p1[hull->top[0]].key) std::fputs("Convex_Hull: Druck > Zug !!!\n", stdout);
    auto slope = [&](int32_t i, int32_t j) {
      return p2[j].u != p1[i].u ? (p2[j].key - p1[i].key) / (p2[j].u - p1[i].u) : 1.0;
    };
    bool found = false;
    int32_t i = 0, j = n2 - 1;
    // The search pairs points from the left end of list 1 up to its top with points from the right
    // end of list 2 down to its top, and takes the first pair that fits.
    for (i = 0; i <= hull->top[0] && !found; ++i) {
      for (j = n2 - 1; j >= hull->top[1]; --j) {
        const double m = slope(i, j);
        // A line of slope m touches the upper chain 1 at i and the lower
        // chain 2 at j.
        if (s1[i] >= m && m >= s1[i + 1] && s2[j] <= m && m <= s2[j + 1]) {
          found = true;
          break;
        }
      }
      // Leaving here skips the increment, so i still names the point found.
      if (found) break;
    }
    if (!found) {
      std::fputs("Convex_Hull: Keine Diagonale gefunden !!!\n", stdout);
      // After a search in vain both indices stand one past their range; they are brought back to
      // the two tops, whose connection then serves as the diagonal.
      i = std::min(i, hull->top[0]);
      j = std::max(j, hull->top[1]);
    }
    hull->diagonal[0] = i;
    hull->diagonal[1] = j;
    hull->diagonal_slope = slope(i, j);
  }
  mask->flags |= MASK_HULL_VALID;
  return 1;
}
