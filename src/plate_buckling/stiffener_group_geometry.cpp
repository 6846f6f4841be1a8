/*
 * Interpolates a plate's edge stresses and turns a stiffener group's positions and web width into
 * clear sub-panel widths, from which the two next to the loaded flange are picked.
 */
#include "plate_buckling/stiffener_group_geometry.h"

#include <algorithm>

#include "cross_sections/web_geometry.h"
#include "plate_buckling/buckling_units.h"

using namespace buckling;

double Edge_Stress_At(const Plate_Edge_Stresses& edges, double b, double y) {
  return b > ABSENT ? edges.start + (edges.end - edges.start) * y / b : edges.start;
}

double Larger_Edge_Stress(const Plate_Edge_Stresses& edges) { return std::max(edges.start, edges.end); }

void Calc_Sub_Panel_Widths(const Buckling_Stiffener_Group* group, double w, double b, double* widths) {
  const int n = group->count;
  double used = 0.0;
  for (int i = 0; i <= n; ++i) {
    if (i == n)
      widths[i] = b - used;
    else if (i == 0)
      widths[i] = group->positions[0] - w / 2.0;
    else
      widths[i] = group->positions[i] - w;
    // used runs to the far face of stiffener i, so the last sub-panel takes the rest and the
    // widths plus n w add up to b: positions 300 and 400 with w = 20 and b = 1000 give 290, 380
    // and 290.
    used += widths[i] + w;
  }
}

Loaded_Sub_Panels Get_Loaded_Sub_Panels(const Buckling_Stiffener_Group* group, double t_w, double h_w, int bottom) {
  Loaded_Sub_Panels loaded;
  if (!group || group->count < 1 || group->count > BUCKLING_STIFFENER_CAPACITY) return loaded;
  const int n = group->count;
  // The clear distances (6.4(3)): the stiffener's width at the web from
  // face to face, whatever the web width mode the method set.
  const double w = Get_Web_Outer_Width(&group->stiffener, t_w);
  double widths[BUCKLING_SUB_PANEL_CAPACITY] = {};
  Calc_Sub_Panel_Widths(group, w, h_w, widths);
  loaded.b_1 = bottom ? widths[n] : widths[0];
  loaded.b_2 = bottom ? widths[n - 1] : widths[1];
  return loaded;
}
