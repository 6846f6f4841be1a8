// Positions and record checks for the tests of the plate-buckling driver of
// one combination.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cross_sections/cross_section.h"
#include "output/list_capture.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "position/position_record.h"

namespace buckling_test {

// A position of plate buckling with the girder (or single panel), a 3000,
// gamma_M0 1.0, gamma_M1 1.1, the block's defaults, the method and a rigid
// end post.
inline std::unique_ptr<Position_Record> Buckling_Position(const Cross_Section& girder, int method) {
  auto position = std::make_unique<Position_Record>();
  position->plate_buckling = 1;
  position->girder = girder;
  position->a = 3000.0;
  position->safety_factors.gamma_M0 = 1.0;
  position->safety_factors.gamma_M1 = 1.1;
  Init_Buckling_Block(&position->buckling);
  position->buckling.method = method;
  position->buckling.bearing_stiffener = BEARING_STIFFENER_RIGID;
  return position;
}

// Two records hold the same utilisations and bits.
inline void Expect_Same_Record(const Buckling_Lk_Result& a, const Buckling_Lk_Result& b) {
  EXPECT_DOUBLE_EQ(a.U_p, b.U_p);
  EXPECT_DOUBLE_EQ(a.U_v, b.U_v);
  EXPECT_DOUBLE_EQ(a.U_pvi, b.U_pvi);
  EXPECT_DOUBLE_EQ(a.U_f, b.U_f);
  EXPECT_DOUBLE_EQ(a.U_pfi, b.U_pfi);
  EXPECT_DOUBLE_EQ(a.U_vfi, b.U_vfi);
  EXPECT_DOUBLE_EQ(a.U, b.U);
  EXPECT_EQ(a.not_met, b.not_met);
}

// The loaded flange of a girder: a girder turned over carries its load on
// the other flange.
enum Flange { TOP = 0, BOTTOM = 1 };

// The combination (kN, kNm), turned over with the girder for the bottom
// flange: N stays, M_y and V_z change their signs.
inline Load_Combination Forces(double N, double V_z, double M_y, int flange = TOP) {
  Load_Combination c;
  const double turn = flange == TOP ? 1.0 : -1.0;
  c.N = N * 1e3;
  c.V_z = turn * V_z * 1e3;
  c.M_y = turn * M_y * 1e6;
  return c;
}

// One combination verified with its list at the depth given.
struct Verified {
  Buckling_Lk_Result record;
  int failed = 0;
  std::string list;
};
inline Verified Verify(Position_Record* p, const Load_Combination& c, int depth = 2) {
  Verified v;
  const output_test::List_Capture list;
  v.failed = Verify_Plate_Buckling_Lk(p, &c, &v.record, 0, list.get(), depth, 0, 0);
  v.list = list.text();
  return v;
}

}  // namespace buckling_test
