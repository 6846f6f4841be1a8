#include "cross_sections/database_line_model.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/profile_files.h"

namespace {
constexpr double DEGREES = 57.29577951308232;  // per radian
}

std::unique_ptr<Profile_Line_Model> Build_Profile_Line_Model(const Profile_Data_Record* entry) {
  if (!entry || entry->family != 'D') return nullptr;
  const double h = entry->f[0], b = entry->f[1], t_w = entry->f[2], t_f = entry->f[3];
  const double r = std::max(0.0, static_cast<double>(entry->f[PD_ROOT_RADIUS]));
  const double r_2 = std::max(0.0, static_cast<double>(entry->f[PD_TOE_RADIUS]));
  const double s = entry->f[PD_FLANGE_SLOPE];
  const double phi = s > 0.0 ? 0.5 * std::atan(s / 100.0) : 0.0;
  const double delta = b / 4.0 * std::tan(phi);
  const double t_tip = (t_f - b / 2.0 * std::tan(phi)) / std::cos(phi);
  const double t_root = (t_f + b / 2.0 * std::tan(phi)) / std::cos(phi);
  const double a = phi * DEGREES;

  auto model = std::make_unique<Profile_Line_Model>();
  model->nodes = {{1, b, t_f / 2 - delta},     {3, b / 2, t_f / 2 + delta},     {1, 0, t_f / 2 - delta},
                  {1, b, h - t_f / 2 + delta}, {3, b / 2, h - t_f / 2 - delta}, {1, 0, h - t_f / 2 + delta}};
  auto flange = [&](int start, int end, double angle, bool radii_left) {
    Profile_Model_Line line;
    line.start = start, line.end = end;
    line.t_start = t_tip, line.t_end = t_root;
    line.angle_start = angle;
    if (radii_left) line.left_start = r_2, line.left_end = r;
    else line.right_start = r_2, line.right_end = r;
    return line;
  };
  Profile_Model_Line web;
  web.start = 1, web.end = 4;
  web.t_start = web.t_end = t_w;
  web.left_start = web.left_end = web.right_start = web.right_end = r;
  model->lines = {flange(0, 1, a, false), flange(2, 1, -a, true), web, flange(3, 4, -a, true),
                  flange(5, 4, a, false)};
  model->node_count = static_cast<int32_t>(model->nodes.size());
  model->line_count = static_cast<int32_t>(model->lines.size());
  return model;
}
