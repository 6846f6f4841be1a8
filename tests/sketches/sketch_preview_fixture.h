// The girder preview in a test: a screen with the screen colours, a
// position of the test's own with the options that draw it, and setters of
// the parts of a position that the preview draws.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "position/position_record.h"
#include "screen_drawing_support.h"
#include "sketches/sketch_preview.h"

namespace preview_test {

// A stiffener group: count stiffeners of the section, the first at d_st0,
// then every d_st, on the side (STIFFENERS_*), welded with the throat a_w.
inline void Set_Group(Stiffener_Layout& group, int count, const Cross_Section& stiffener, double d_st0, double d_st,
                      int side, double a_w) {
  group.count = count;
  group.section = stiffener;
  group.d_st0 = d_st0;
  group.d_st = d_st;
  group.side = side;
  group.a_w = a_w;
}

// An A rail of head width b_k, foot width b_r and height h_r, connected
// (RAIL_SHEAR_RESISTANT, RAIL_FLOATING) and fastened (RAIL_BOLTED ...).
inline void Set_A_Rail(Crane_Rail_Record& rail, double b_k, double b_r, double h_r, int connection, int means) {
  rail.kind = RAIL_FORM_A;
  rail.b_k = b_k;
  rail.b_r = b_r;
  rail.h_r = h_r;
  rail.connection = connection;
  rail.means = means;
}

// The bolt dimensions the preview draws, mm: shank, width across corners,
// head and nut heights, washer thickness and diameter; washers 1 on one
// side, 2 on both.
struct Bolt_Size {
  double d, e, t_k, t_m, t_p, d_p;
  int washers;
};
inline void Set_Bolt(Fastener_Record& bolt, const Bolt_Size& size) {
  bolt.d = size.d;
  bolt.e = size.e;
  bolt.t_k = size.t_k;
  bolt.t_m = size.t_m;
  bolt.t_p = size.t_p;
  bolt.d_p = size.d_p;
  bolt.washers = size.washers;
}

// Notch points from 1 on: kind, active switch, y_f and z_f (mm).
struct Notch {
  int kind, active;
  double y, z;
};
inline void Set_Notch_Points(Fatigue_Block& block, std::initializer_list<Notch> points) {
  block.point_count = static_cast<int>(points.size());
  int i = 0;
  for (const Notch& n : points) {
    Notch_Point& point = block.points[i++];
    point.kind = n.kind;
    point.active = n.active;
    point.y = n.y;
    point.z = n.z;
  }
}

// A screen of the given size, a position of its own and the options that
// draw it; the preview's scale 0, as at the start of a run.
class Preview_Test : public ::testing::Test {
 protected:
  explicit Preview_Test(const char* screen_size) : screen(screen_size) {}
  void SetUp() override {
    Preview_Scale = 0.0;
    options.position = &p;
  }

  screen_sketch_test::Sketch_Screen screen;
  std::unique_ptr<Position_Record> record = std::make_unique<Position_Record>();
  Position_Record& p = *record;
  Sketch_Preview_Options options;
};

}  // namespace preview_test
