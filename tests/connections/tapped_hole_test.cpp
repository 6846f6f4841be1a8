// Thread engagement of a bolt in a tapped hole: the minimum depth
// l_min = d (600/f_u)(0.3 + 0.0008 f_ub) by hand, the 0.01 mm tolerance,
// the strength order of plate and bolt, and the lines by depth.
#include "connections/tapped_hole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connection_test_support.h"
#include "support/code_page_text.h"

namespace {

using namespace connection_test;

class Tapped_Hole_Test : public Connection_Test {
 protected:
  static Bolted_Connection Bolt(double d, double f_ub, double engagement) {
    Bolted_Connection r;
    Init_Bolted_Connection(&r);
    r.fastener.d = d;
    r.fastener.f_ub = f_ub;
    r.fastener.engagement = engagement;
    return r;
  }
  static Plate_Record Plate_Of(double f_u) {
    Plate_Record p;
    Init_Plate(&p);
    p.material.f_u = f_u;
    return p;
  }
};

TEST_F(Tapped_Hole_Test, EngagementAgainstTheMinimumDepth) {
  struct Case {
    const char* source;
    double d, f_ub, f_u, engagement;
    int result;
    std::string line;  // depth 0, UTF-8, the marker appended
    bool ok;
  };
  // M16, f_ub 800 in f_u 360: l_min = 16 (600/360) 0.94 = 25.067 mm.
  // M20 10.9 in f_u 490: l_min = 20 (600/490) 1.1 = 26.939 mm.
  const std::vector<Case> cases = {
      {"25.1 holds", 16.0, 800.0, 360.0, 25.1, 0, "min Δe = 25.07 mm  <  Δe = 25.1 mm  ", true},
      {"25.0 fails: 25.0 + 0.01 <= 25.067", 16.0, 800.0, 360.0, 25.0, 1, "min Δe = 25.07 mm  >  Δe = 25.0 mm  ", false},
      // The engagement equals the minimum it stands for: written so (it once
      // read "25.06 mm ≤ 25.1 mm").
      {"25.06 holds within 0.01 mm and stands for the minimum", 16.0, 800.0, 360.0, 25.06, 0,
       "min Δe = 25.06 mm  ≤  Δe = 25.06 mm  ", true},
      {"M20 10.9 in f_u 490 needs 26.94 mm", 20.0, 1000.0, 490.0, 27.0, 0, "min Δe = 26.94 mm  <  Δe = 27.0 mm  ", true},
      // Mended: a missing engagement failed with only the minimum written.
      {"no engagement fails with the comparison shown", 16.0, 800.0, 360.0, 0.0, 1,
       "min Δe = 25.07 mm  >  Δe = 0.0 mm  ", false},
      {"a plate stronger than the bolt by 0.0005 passes the strength order", 16.0, 800.0, 800.0005, 20.0, 0,
       "min Δe = 11.28 mm  <  Δe = 20.0 mm  ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Bolted_Connection r = Bolt(c.d, c.f_ub, c.engagement);
    const Plate_Record plate = Plate_Of(c.f_u);
    int result = -1;
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { result = Check_Tapped_Hole_Depth(&plate, &r, list, 0); }),
              " " + Cp(c.line) + (c.ok ? Ok() : Not_Ok()) + "\n");
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Check_Tapped_Hole_Depth(&plate, &r, nullptr, 0), c.result);
  }
}

TEST_F(Tapped_Hole_Test, APlateStrongerThanTheBoltIsNotAdmitted) {
  const Bolted_Connection r = Bolt(16.0, 800.0, 30.0);
  const Plate_Record plate = Plate_Of(800.01);
  int result = -1;
  // 800.01 > 800: written with the digits that read so (it once read "800.0
  // N/mm² > 800.0 N/mm²").
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { result = Check_Tapped_Hole_Depth(&plate, &r, list, 2); }),
            " " + Cp("Festigkeiten f╬\\u╬r = 800.01 N/mm² > f╬\\ub╬r = 800.0 N/mm² nicht zugelassen ") + Red() + "\n");
  EXPECT_EQ(result, 1);
}

TEST_F(Tapped_Hole_Test, LinesByDepthAndPins) {
  const Bolted_Connection r = Bolt(16.0, 800.0, 25.1);
  const Plate_Record plate = Plate_Of(360.0);
  const std::string formula = "min Δe = d╬/.╬r600/f╬\\u╬r╬/.╬r(0.3+0.4╬/.╬rf╬\\ub╬r/500) = 25.07 mm  <  Δe = 25.1 mm  ";
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Check_Tapped_Hole_Depth(&plate, &r, list, 1); }),
            " " + Cp(formula) + Ok() + "\n");
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Check_Tapped_Hole_Depth(&plate, &r, list, 2); }),
            " " + Cp(formula) + Ok() +
                Cp("╬r, d = 16.0 mm, f╬\\u╬r = 360.0 N/mm², f╬\\ub╬r = 800.0 N/mm²") + "\n");
  Bolted_Connection pin = r;
  pin.fastener.type = FASTENER_PIN;
  pin.fastener.engagement = 0.0;
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Check_Tapped_Hole_Depth(&plate, &pin, list, 2), 0); }), "");
}

}  // namespace
