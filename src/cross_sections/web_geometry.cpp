/*
 * Derives web thickness, spacing and outer width from a stiffener's kind and dimensions. Spacing
 * and outer width build on each other and share the switch Web_Width_Mode, while the trapezoid's
 * values come from one set of formulas that ignores it.
 */
#include "cross_sections/web_geometry.h"

#include <cmath>

namespace {

int Web_Width_Mode = 1;

// Horizontal thickness of an inclined web of thickness t_w.
double Horizontal_Thickness(const Cross_Section& section) {
  return section.t_w / std::cos(Get_Web_Inclination(section));
}

}  // namespace

int Has_Two_Webs(const Cross_Section& section) {
  return section.kind == PROFILE_CHANNEL || section.kind == PROFILE_U || section.kind == PROFILE_TRAPEZOID ? 1 : 0;
}

double Get_Web_Thickness(const Cross_Section* section) {
  if (!section) return 0.0;
  if (Is_Profile_Family(FAMILY_CHANNELS, section->kind)) return section->t_fo;
  if (section->kind == PROFILE_TRAPEZOID) return Horizontal_Thickness(*section);
  return section->t_w;
}

double Get_Web_Spacing(const Cross_Section* section, double t) {
  if (!section) return 0.0;
  if (Is_Profile_Family(FAMILY_CHANNELS, section->kind)) {
    const double s = section->h - section->t_fo;
    // With h = 100 and t_fo = 8 the result is 92 between centre lines, or 100 with the mode on.
    return Web_Width_Mode != 0 ? s + section->t_fo : s;
  }
  if (section->kind == PROFILE_TRAPEZOID) {
    double half_spacing = 0.0;
    Get_Trapezoid_Geometry(section, t, nullptr, nullptr, nullptr, &half_spacing);
    return 2.0 * half_spacing;
  }
  return Web_Width_Mode != 0 ? section->t_w : 0.0;
}

double Get_Web_Outer_Width(const Cross_Section* section, double t) {
  if (!section) return 0.0;
  const int mode = Web_Width_Mode;
  // The mode must be 0 during the call, otherwise the web thickness would count twice: 100 + 8
  // instead of 92 + 8. The caller's mode is put back afterwards.
  Web_Width_Mode = 0;
  const double width = Get_Web_Spacing(section, t) + Get_Web_Thickness(section);
  Web_Width_Mode = mode;
  return width;
}

void Get_Trapezoid_Geometry(const Cross_Section* section, double t, double* angle, double* thickness,
                            double* offset, double* half_spacing) {
  for (double* output : {angle, thickness, offset, half_spacing})
    if (output) *output = 0.0;
  if (!section) return;
  const double alpha = Get_Web_Inclination(*section);
  const double T = Horizontal_Thickness(*section);
  if (angle) *angle = alpha;
  if (thickness) *thickness = T;
  if (offset) *offset = (section->h + t / 2.0 - section->t_fo / 2.0) * std::tan(alpha);
  // With b_fu = 200, t = 20, tan α = 0.75 and T = 10 this gives (200 + 15 - 10) / 2 = 102.5.
  if (half_spacing) *half_spacing = (section->b_fu + t * std::tan(alpha) - T) / 2.0;
}

void Set_Web_Width_Mode(int value) { Web_Width_Mode = value; }

int Get_Web_Width_Mode() { return Web_Width_Mode; }
