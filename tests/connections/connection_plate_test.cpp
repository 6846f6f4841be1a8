// The connection plate in compression (EN 1993-1-1 (6.10), (6.11)) and
// shear ((6.18) with A_v = b t), by hand, with its input check.
#include "connections/connection_plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "connection_test_support.h"
#include "support/code_page_text.h"

namespace {

using namespace connection_test;

class Connection_Plate_Test : public Connection_Test {
 protected:
  // Sets only the steel grade, not f_y, so a test has to run Check_Connection_Plate_Input before
  // Verify_Connection_Plate to have a strength to calculate with. factor_mode 0 goes with the
  // gamma_M0 given here, and section class 3 lets the whole area b t carry the compression. The
  // length l is left as initialised.
  static Connection_Plate Plate_Of(double t, double b, int grade, double gamma_M0) {
    Connection_Plate p;
    Init_Connection_Plate(&p);
    p.factor_mode = 0;
    p.gamma_M0 = gamma_M0;
    p.t = t;
    p.b = b;
    p.material.grade = grade;
    p.compression = 1;
    p.shear = 1;
    p.section_class = 3;
    return p;
  }
};

TEST_F(Connection_Plate_Test, ResistancesByHand) {
  struct Case {
    const char* source;
    double t, b;
    int grade;
    double gamma_M0, f_y;
  };
  const std::vector<Case> cases = {
      {"t 10, b 100, S235, gamma_M0 1.0: 235.00 and 135.68 kN", 10.0, 100.0, GRADE_S235, 1.0, 235.0},
      {"t 12, b 150, S355, gamma_M0 1.1: 580.91 and 335.39 kN", 12.0, 150.0, GRADE_S355, 1.1, 355.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Connection_Plate p = Plate_Of(c.t, c.b, c.grade, c.gamma_M0);
    EXPECT_EQ(Check_Connection_Plate_Input(&p, nullptr, 0), 0);
    EXPECT_EQ(p.l, 2.0 * c.b);  // not given: 2 b
    EXPECT_EQ(p.k, 1.0);
    // Neither 0 nor 1, so a verification that never ran cannot pass for a result.
    int result = -1;
    const std::string lines = List_Text_Of([&](std::FILE* list) { result = Verify_Connection_Plate(&p, list, 0); });
    EXPECT_EQ(result, 0);
    const double N_c_Rd = c.b * c.t * c.f_y / c.gamma_M0;
    // The yield stress in shear is f_y/√3, hence 235.00/1.732 = 135.68 kN in the first row.
    const double V_Rd = c.b * c.t * c.f_y / (std::sqrt(3.0) * c.gamma_M0);
    EXPECT_NEAR(p.N_c_Rd, N_c_Rd, N_c_Rd * CLOSED_FORM);
    EXPECT_NEAR(p.V_Rd, V_Rd, V_Rd * CLOSED_FORM);
    char expected[80];
    std::snprintf(expected, sizeof expected, "Drucktragfähigkeit N╬\\c,Rd╬r = %.2f kN\n", N_c_Rd / 1000.0);
    // rfind from position 0 matches only at the start, so the compression line has to open the
    // list; the shear value below may stand anywhere.
    EXPECT_EQ(lines.rfind(" " + Cp(expected), 0), 0u) << lines;
    std::snprintf(expected, sizeof expected, "= %.2f kN\n", V_Rd / 1000.0);
    EXPECT_NE(lines.find(Cp(expected)), std::string::npos) << lines;
  }
}

TEST_F(Connection_Plate_Test, InputCheck) {
  Connection_Plate fresh;
  Init_Connection_Plate(&fresh);
  EXPECT_EQ(fresh.factor_mode, 1);
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Check_Connection_Plate_Input(&fresh, list, 0), 1); }), "");

  Connection_Plate no_class = Plate_Of(10.0, 100.0, GRADE_S235, 1.0);
  no_class.section_class = 0;
  // Differs from the default 2 b = 200 mm, so an overwritten length would show.
  no_class.l = 300.0;
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Check_Connection_Plate_Input(&no_class, list, 0), 1); }),
            Cp(" Querschnittsklasse 0 nicht zulässig !\n"));
  EXPECT_EQ(no_class.l, 300.0);
  no_class.compression = 0;  // the class matters only in compression
  EXPECT_EQ(Check_Connection_Plate_Input(&no_class, nullptr, 0), 0);
}

TEST_F(Connection_Plate_Test, ClassFourNeedsItsEffectiveWidth) {
  Connection_Plate p = Plate_Of(10.0, 100.0, GRADE_S235, 1.0);
  p.section_class = 4;
  // Without the shear check the list holds the compression lines alone and can be compared whole.
  p.shear = 0;
  Check_Connection_Plate_Input(&p, nullptr, 0);
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Verify_Connection_Plate(&p, list, 0), 1); }),
            Cp(" Drucktragfähigkeit N╬\\c,Rd╬r = 0.00 kN\n ╬HWiderstand = 0 ") + Purple() + "\n");
  // The strength derived by the earlier input check still stands, so only the width changes: 80 ·
  // 10 · 235 = 188000 N, against 235000 N for the full width.
  p.b_eff = 80.0;
  EXPECT_EQ(Verify_Connection_Plate(&p, nullptr, 0), 0);
  EXPECT_NEAR(p.N_c_Rd, 80.0 * 10.0 * 235.0, CLOSED_FORM);
}

// gamma_M0 at or below 0.001 forms no resistance: the calculation-error
// line, result 1, never an infinite resistance that passes.
TEST_F(Connection_Plate_Test, UnusableGammaM0) {
  // Dividing by 0.0005 would give a finite but absurd 470000 kN, so a test for zero alone would
  // not be enough.
  for (const double gamma_M0 : {0.0, 0.0005}) {
    SCOPED_TRACE(gamma_M0);
    Connection_Plate p = Plate_Of(10.0, 100.0, GRADE_S235, gamma_M0);
    Check_Connection_Plate_Input(&p, nullptr, 0);
    int result = -1;
    // Compression and shear are both requested, yet the error line appears once.
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { result = Verify_Connection_Plate(&p, list, 0); }),
              Divisor_Error_Line("(γ╬\\M0╬r ≤ 0.001)"));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.N_c_Rd, 0.0);
    EXPECT_EQ(p.V_Rd, 0.0);
  }
}

TEST_F(Connection_Plate_Test, NegativeStrengthIsNoResistance) {
  Connection_Plate p = Plate_Of(10.0, 100.0, GRADE_S235, 1.0);
  p.shear = 0;
  Check_Connection_Plate_Input(&p, nullptr, 0);
  // Set after the input check, which derives f_y from the grade.
  p.material.f_y = -235.0;
  // The negative resistance is printed unclamped and ends in the red marker, where a resistance of
  // 0 gets the purple one.
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Verify_Connection_Plate(&p, list, 0), 1); }),
            Cp(" Drucktragfähigkeit N╬\\c,Rd╬r = -235.00 kN\n ╬HWiderstand < 0 ") + Red() + "\n");
}

}  // namespace
