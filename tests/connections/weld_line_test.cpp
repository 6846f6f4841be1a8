// The rail welds of one verification run: each weld verified as a joint of
// the rail foot and the flange, the largest utilisation kept.  By hand
// (EN 1993-1-8 4.5.3.2, S235, gamma_M2 1.25): this weld's own N -37.5 kN
// (not halved again), V -7.5 kN, a 4, l_w 250: F_N = -150, F_V = -30 N/mm, sigma = 180 sin 45° / 4 = 31.82,
// tau = 120 cos 45° / 4 = 21.21, sigma_1 = (31.82² + 3 * 21.21²)^(1/2) =
// 48.61 N/mm², U1 = 48.61/360 = 0.135, U2 = 31.82/259.2 = 0.123.  The other
// weld of the pair (V +7.5 kN) has the two forces adding up in tau:
// sigma = 120 sin 45° / 4 = 21.21, tau = 180 cos 45° / 4 = 31.82,
// sigma_1 = (21.21² + 3 * 31.82²)^(1/2) = 59.06 N/mm², U1 = 0.164 governs
// the pair (U2 = 21.21/259.2 = 0.082).
#include "connections/weld_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "connection_test_support.h"
#include "support/code_page_text.h"

namespace {

using namespace connection_test;

const double SIGMA = 180.0 * std::sqrt(0.5) / 4.0;
const double TAU = 120.0 * std::sqrt(0.5) / 4.0;
const double U_RAIL = std::sqrt(SIGMA * SIGMA + 3.0 * TAU * TAU) / 360.0;
const double U_OTHER_WELD = std::sqrt(TAU * TAU + 3.0 * SIGMA * SIGMA) / 360.0;

class Weld_Line_Test : public Connection_Test {
 protected:
  void SetUp() override {
    Connection_Test::SetUp();
    Init_Weld_Line_Connection(&record_);
    record_.gamma_M2 = 1.25;
    record_.plate = Plate(GRADE_S235, 20.0);
    rail_ = Derived_Plate(GRADE_S235, 20.0).material;
  }
  Weld_Line_Connection record_;
  Material_Record rail_;
};

TEST_F(Weld_Line_Test, InitialisedRecord) {
  Weld_Line_Connection r;
  r.U_max = 3.0;
  r.angle = 10.0;
  EXPECT_EQ(Init_Weld_Line_Connection(&r), 0);
  EXPECT_EQ(r.angle, 90.0);
  EXPECT_EQ(r.U_max, 0.0);
  EXPECT_EQ(r.gamma_M2, 0.0);
  EXPECT_EQ(Init_Weld_Line_Connection(nullptr), 0);
  EXPECT_EQ(Check_Weld_Line_Weld(nullptr, 4.0, 20.0, 250.0, &rail_, nullptr, 0), 0);
}

// The two welds of a rail, the second with the opposite shear: the normal
// and the shear force add up in sigma_perp on the first weld and in
// tau_perp on the second, which governs the pair.  (Taking both forces by
// magnitude gave the second weld the first one's 0.135.)
TEST_F(Weld_Line_Test, TwoWeldsOfOneRail) {
  record_.N = -37500.0;
  record_.V_perp = -7500.0;
  const std::string first = List_Text_Of([&](std::FILE* list) {
    EXPECT_EQ(Check_Weld_Line_Weld(&record_, 4.0, 20.0, 250.0, &rail_, list, 0), 0);
  });
  EXPECT_NEAR(record_.U_max, U_RAIL, 1e-9);
  EXPECT_NE(first.find(Cp("σ╬\\1,w,Ed╬r = 48.61 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.135")),
            std::string::npos)
      << first;
  EXPECT_NE(first.find(Cp("σ╬\\2,w,Ed╬r = 31.82 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  →  U╬\\w,2╬r = 0.123")),
            std::string::npos)
      << first;
  record_.V_perp = 7500.0;
  const std::string second = List_Text_Of([&](std::FILE* list) {
    EXPECT_EQ(Check_Weld_Line_Weld(&record_, 4.0, 20.0, 250.0, &rail_, list, 0), 0);
  });
  EXPECT_NE(second.find(Cp("σ╬\\1,w,Ed╬r = 59.06 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.164")),
            std::string::npos)
      << second;
  EXPECT_NE(second.find(Cp("σ╬\\2,w,Ed╬r = 21.21 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  →  U╬\\w,2╬r = 0.082")),
            std::string::npos)
      << second;
  EXPECT_NEAR(record_.U_max, U_OTHER_WELD, 1e-9);
  // The favourable weld after it leaves the maximum of the pair.
  record_.V_perp = -7500.0;
  Check_Weld_Line_Weld(&record_, 4.0, 20.0, 250.0, &rail_, nullptr, 0);
  EXPECT_NEAR(record_.U_max, U_OTHER_WELD, 1e-9);
}

TEST_F(Weld_Line_Test, AFailedWeldLeavesTheMaximum) {
  record_.N = -37500.0;
  record_.V_perp = -7500.0;
  Check_Weld_Line_Weld(&record_, 4.0, 20.0, 250.0, &rail_, nullptr, 0);
  const std::string lines = List_Text_Of([&](std::FILE* list) {
    EXPECT_EQ(Check_Weld_Line_Weld(&record_, 4.0, 20.0, 0.0, &rail_, list, 0), 1);
  });
  EXPECT_NE(lines.find(" " + Cp("wirksame Nahtlänge = 0  →  Kräfte nicht ermittelbar ") + Red() + "\n"),
            std::string::npos)
      << lines;
  EXPECT_NEAR(record_.U_max, U_RAIL, 1e-9);
  // At depth 2 the heading of the missing forces comes first.
  const std::string detailed = List_Text_Of([&](std::FILE* list) {
    EXPECT_EQ(Check_Weld_Line_Weld(&record_, 4.0, 20.0, 0.0, &rail_, list, 2), 1);
  });
  EXPECT_NE(detailed.find(Cp(" Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n "
                             "wirksame Nahtlänge = 0  →  Kräfte nicht ermittelbar ")),
            std::string::npos)
      << detailed;
}

// A weld with U = 1.2 is verified (result 0) and raises the maximum: the
// weld's own normal force that gives sigma_1 = 1.2 * 360 with V = 0 is
// N = l * a * sigma_1 / (sin² 45° + 3 cos² 45°)^(1/2) = 250 * 4 * 432 / 2^(1/2).
TEST_F(Weld_Line_Test, AnOverloadedWeldRaisesTheMaximum) {
  record_.N = -250.0 * 4.0 * 1.2 * 360.0 / std::sqrt(2.0);
  record_.V_perp = 0.0;
  EXPECT_EQ(Check_Weld_Line_Weld(&record_, 4.0, 20.0, 250.0, &rail_, nullptr, 0), 0);
  EXPECT_NEAR(record_.U_max, 1.2, 1e-9);
}

// The rail welds carry over the length given, which is no weld's own
// length: a weld of a = 14 mm over 66.7 mm (< 6·a = 84 mm) is verified
// without the line "statisch nicht wirksam" of EN 1993-1-8 4.5.1(2) (it
// once stood above the weld's "ok").
TEST_F(Weld_Line_Test, No_Minimum_Length_Line_For_The_Length_Carried_Over) {
  record_.N = -37500.0;
  record_.V_perp = -7500.0;
  record_.plate = Plate(GRADE_S235, 30.0);
  for (const int depth : {0, 2}) {
    SCOPED_TRACE(depth);
    const std::string lines = List_Text_Of([&](std::FILE* list) {
      EXPECT_EQ(Check_Weld_Line_Weld(&record_, 14.0, 30.0, 66.7, &rail_, list, depth), 0);
    });
    EXPECT_EQ(lines.find(Cp("nicht wirksam")), std::string::npos) << lines;
    EXPECT_NE(lines.find(Cp("U╬\\w,1╬r")), std::string::npos) << lines;
  }
}

}  // namespace
