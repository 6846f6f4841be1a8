// Web stiffeners from overlapping through touching to apart, each position
// run whole (the input check, then the verification): a spacing d_st below
// the width w of the stiffeners across the web overlaps and is refused by
// the input check by name ("Fehler: Abstand der Längssteifen voneinander"),
// before anything is computed; from touching (d_st = w: two flats welded
// back to back, the feet of two closed stiffeners side by side) on the
// position computes in both plate-buckling methods, no list line prints a
// number that is none, and U runs on continuously: within NEIGHBOUR_U of
// the same girder's 0.005 mm further apart.
//
// Girder G1 (welded I, web 1500 × 10, flanges 400 × 25, S355, welded
// through: no weld or fillet at the web's ends), a = 2500 mm, two
// stiffeners on the web, the first 300 mm below the top flange (d_st,0 =
// 325 mm from the girder's top), N -500 kN, V_z 600 kN and M_y 4000 kNm
// (the pair in the compression zone), 0 (uniform compression) and -4000 kNm
// (the pair in the tension zone).
//
// w of each kind by hand, the stiffener's width across the web at its face
// (web width mode 0 plus the web's thickness): a flat's, an angle's and a
// T's web thickness (12, 10, 10 mm); a U's outer width h (200 mm); a
// trapezoid's foot b_fu (250 mm), which is wider than its webs' spacing at
// the web's mid-plane (250 + 5 tan(alpha) - 6/cos(alpha) = 248.292 mm,
// tan(alpha) = (250 - 100)/(2 · 150) = 0.5): two trapezoids 248.292 mm
// apart have feet overlapping by 1.708 mm at the web's face and are
// refused.
// The margins to the flanges hold for every kind: 325 - 25 - w/2 >= 175 mm
// (E16) and 1550 - 25 - w/2 - (325 + 252) >= 823 mm (E18).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calculation/calculation_driver.h"
#include "materials/nad_set.h"
#include "output/list_capture.h"
#include "output/numbered_headings.h"
#include "output/print_settings.h"
#include "plate_buckling/buckling_test_sections.h"
#include "position/buckling_block.h"
#include "position/load_combinations.h"
#include "position/position_init.h"
#include "sample_position_fixture.h"
#include "platform/cp850_text.h"
#include "support/list_line_scan.h"
#include "support/test_support.h"

namespace {

using test_support::Scoped_Environment_Variable;

// U of two spacings 0.005 mm apart: the same girder within a few units of
// the fourth figure; a jump where the stiffeners touch or part is a fault.
constexpr double NEIGHBOUR_U = 0.01;

// The stiffener width w by hand (head comment) beside which the spacings
// are taken.
struct Stiffener_Kind {
  const char* name;
  Cross_Section section;
  double w;  // mm
};

std::vector<Stiffener_Kind> Kinds() {
  using namespace buckling_test;
  return {
      {"flat 120 × 12", Flat_Stiffener(120, 12), 12.0},
      {"angle 120 × 10, leg 60 × 10", Checked_Stiffener(PROFILE_ANGLE, 120, 10, 60, 10), 10.0},
      {"T 120 × 10, flange 80 × 10", Checked_Stiffener(PROFILE_T, 120, 10, 80, 10), 10.0},
      {"trapezoid, foot 250", Trapezoid_Stiffener(), 250.0},
      {"U 200", U_Stiffener_200(), 200.0},
  };
}

const char* Method_Name(int method) {
  return method == BUCKLING_METHOD_EFFECTIVE_AREA ? "effective widths" : "reduced stresses";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One run of a position: its list and its outcome.
struct Position_Run {
  std::string list;
  int result_error = 0;
  int verdict_passed = 0;
  double max_U = 0.0;
};

class Web_Stiffener_Spacing_Runs : public ::testing::Test {
 protected:
  void SetUp() override { Forget_NAD_State(); }
  void TearDown() override {
    Free_Load_Lists(&p);
    Free_Calculation_Results(&p);
    Forget_NAD_State();
  }

  // G1 with two stiffeners of the kind s apart (head comment), run whole
  // with its list at the full detail level.
  Position_Run Run_G1(const Cross_Section& stiffener, double s, int method, double M_y) {
    Free_Load_Lists(&p);
    Free_Calculation_Results(&p);
    Init_New_Position(&p);
    Set_Position_Defaults(&p);
    p.plate_buckling = 1;
    p.girder = buckling_test::Girder_G1();
    p.material = p.girder.material;
    p.a = 2500.0;
    p.buckling.method = method;
    p.buckling.bearing_stiffener = BEARING_STIFFENER_RIGID;
    p.print_settings.detail_level = DETAIL_FULL;
    p.print_settings.sketches = 0;
    p.longitudinal_stiffeners = 1;
    Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
    web.count = 2;
    web.section = stiffener;
    web.section.material = p.material;  // the girder's S355
    web.d_st0 = 325.0;
    web.d_st = s;
    Init_Load_Lists(&p, 1);
    p.first_list[0].N = -500.0e3;
    p.first_list[0].V_z = 600.0e3;
    p.first_list[0].M_y = M_y * 1e6;
    const output_test::List_Capture list;
    Setup_Heading_Numbering(0);
    Calculate_Position(&p, list.get(), false);
    return {list.text(), p.result_error, p.verdict_passed, p.max_U};
  }

  Position_Record p{};
  Scoped_Environment_Variable data_{"DATA", EC3_TEST_DATA "/../../examples/environment/DATA"};
};

// A refused position: E17 by name, nothing computed, no verdict passed; the
// run's own spacing check never reached.
void Expect_Refused(const Position_Run& r) {
  EXPECT_TRUE(Contains(r.list, "Fehler: Abstand der Längssteifen voneinander"_cp)) << r.list;
  EXPECT_FALSE(Contains(r.list, "Steifen überlappen sich"_cp)) << r.list;
  EXPECT_EQ(r.result_error, 1);
  EXPECT_EQ(r.verdict_passed, 0);
}

// A computed position: a U of itself, no number that is none, no failed
// step, no finding of the input check.
void Expect_Computed(const Position_Run& r) {
  EXPECT_EQ(r.result_error, 0) << r.list;
  EXPECT_TRUE(std::isfinite(r.max_U) && r.max_U > 0.0) << r.max_U;
  const std::vector<std::string> none = test_support::Non_Finite_Lines(r.list);
  EXPECT_TRUE(none.empty()) << (none.empty() ? "" : none.front());
  EXPECT_FALSE(Contains(r.list, "Fehler bei der Berechnung"_cp)) << r.list;
  EXPECT_FALSE(Contains(r.list, "Fehler: Abstand der Längssteife"_cp)) << r.list;
}

}  // namespace

// Every kind by both methods under M_y through 0 to its other sign:
// overlapping by 0.001 mm (and by half its width) refused by E17; touching,
// 0.001 and 2 mm apart computed, each within NEIGHBOUR_U of the girder
// 0.005 mm wider spaced.
TEST_F(Web_Stiffener_Spacing_Runs, EveryKindFromOverlappingThroughTouchingToTwoMillimetresApart) {
  for (const Stiffener_Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    for (int method : {BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS}) {
      SCOPED_TRACE(Method_Name(method));
      for (double M_y : {4000.0, 0.0, -4000.0}) {
        SCOPED_TRACE(testing::Message() << "M_y " << M_y << " kNm");
        for (double overlap : {kind.w / 2.0, 0.001}) {
          SCOPED_TRACE(testing::Message() << "overlapping by " << overlap << " mm");
          Expect_Refused(Run_G1(kind.section, kind.w - overlap, method, M_y));
        }
        for (double apart : {0.0, 0.001, 2.0}) {
          SCOPED_TRACE(testing::Message() << apart << " mm apart");
          const Position_Run r = Run_G1(kind.section, kind.w + apart, method, M_y);
          const Position_Run wider = Run_G1(kind.section, kind.w + apart + 0.005, method, M_y);
          Expect_Computed(r);
          Expect_Computed(wider);
          EXPECT_NEAR(r.max_U, wider.max_U, NEIGHBOUR_U);
        }
      }
    }
  }
}

// Two trapezoids whose webs' centre lines meet at the web's mid-plane
// (248.292 mm apart, head comment) have feet that overlap at the web's
// face: refused; their feet touching (250 mm) computed.
TEST_F(Web_Stiffener_Spacing_Runs, TrapezoidsAreHeldAgainstTheirFoot) {
  const Cross_Section trapezoid = buckling_test::Trapezoid_Stiffener();
  {
    const buckling_test::Web_Width_Mode_Scope mode(1);
    ASSERT_NEAR(Get_Web_Spacing(&trapezoid, 10.0), 248.292, 0.001);
  }
  for (int method : {BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS}) {
    SCOPED_TRACE(Method_Name(method));
    Expect_Refused(Run_G1(trapezoid, 248.292, method, 4000.0));
    Expect_Refused(Run_G1(trapezoid, 249.999, method, 4000.0));
    Expect_Computed(Run_G1(trapezoid, 250.0, method, 4000.0));
  }
}

namespace {

// A sample of the fatigue or the load-introduction edition with two flats
// on its web, run whole.
class Sample_With_Web_Flats : public sample_test::Sample_Position_Test {
 protected:
  Sample_With_Web_Flats(const char* edition, int file_id)
      : Sample_Position_Test(edition, sample_test::Sample_File(file_id)) {}

  // The sample read anew, flats h × t (fillet welds a_w 4 mm) d_st apart on
  // the web, the first d_st,0 from the girder's top, run with its list.
  Position_Run Run_With_Flats(double h, double t, double d_st0, double d_st) {
    Free_Load_Lists(&p);
    Free_Calculation_Results(&p);
    Read_Sample();
    p.longitudinal_stiffeners = 1;
    Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
    web.count = 2;
    web.section = buckling_test::Flat_Stiffener(h, t);
    web.section.material = p.material;
    web.d_st0 = d_st0;
    web.d_st = d_st;
    web.a_w = 4.0;
    const output_test::List_Capture list;
    Setup_Heading_Numbering(0);
    Calculate_Position(&p, list.get(), false);
    return {list.text(), p.result_error, p.verdict_passed, p.max_U};
  }

  // Flats h × t touching, 0.001 and 2 mm apart: computed, each within
  // NEIGHBOUR_U of the flats 0.005 mm further apart; overlapping by 0.001
  // mm refused by E17.
  void Walk(double h, double t, double d_st0) {
    Expect_Refused(Run_With_Flats(h, t, d_st0, t - 0.001));
    for (double apart : {0.0, 0.001, 2.0}) {
      SCOPED_TRACE(testing::Message() << apart << " mm apart");
      const Position_Run r = Run_With_Flats(h, t, d_st0, t + apart);
      const Position_Run wider = Run_With_Flats(h, t, d_st0, t + apart + 0.005);
      Expect_Computed(r);
      Expect_Computed(wider);
      EXPECT_NEAR(r.max_U, wider.max_U, NEIGHBOUR_U);
    }
  }
};

class Fatigue_Sample_With_Web_Flats : public Sample_With_Web_Flats {
 protected:
  Fatigue_Sample_With_Web_Flats() : Sample_With_Web_Flats("162", 2) {}
};

class Load_Intro_Sample_With_Web_Flats : public Sample_With_Web_Flats {
 protected:
  Load_Intro_Sample_With_Web_Flats() : Sample_With_Web_Flats("163", 3) {}
};

}  // namespace

// The fatigue sample (HE 400 A, r 27 mm) with flats 60 × 10 on its web,
// the first 100 mm from the girder's top (its edge 49 mm below the
// fillet): the notch points of the flats' welds computed from touching on.
TEST_F(Fatigue_Sample_With_Web_Flats, FlatsOnTheWebFromOverlappingThroughTouchingToTwoMillimetresApart) {
  Walk(60.0, 10.0, 100.0);
}

// The load-introduction sample (web 660 × 12, throats 5 mm) with flats 100
// × 12 on its web, the first 150 mm from the girder's top: the loaded
// sub-panel b_1 = 150 - 20 - 6 = 124 mm deep (0.05 < b_1/a = 0.062, b_1/h_w
// = 0.188 < 0.3: the stiffeners count in k_F), the next of no depth where
// they touch.
TEST_F(Load_Intro_Sample_With_Web_Flats, FlatsOnTheWebFromOverlappingThroughTouchingToTwoMillimetresApart) {
  Walk(100.0, 12.0, 150.0);
}
