// Positions and record checks for the tests of the plate-buckling driver of
// one combination.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "cross_sections/cross_section.h"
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

}  // namespace buckling_test
