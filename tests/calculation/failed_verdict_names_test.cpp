// The final result of a whole plate-buckling run names the check that
// failed its verdict and the plate it failed in, after the combination,
// as the load introduction names its governing check: the two girders the
// failed verdicts once left unexplained, each run as a position with two
// combinations (the failing one second) and with the failing one alone.
// Their utilisations by hand: the box flange (webs 968 × 10, flanges 1200
// × 16, S235, two flats 120 × 12 on the top flange 280 and 880 mm from the
// web's inner face, a = 2500 mm, A_eff from compression and W_eff from
// bending apart) under N -3000 kN, M_y 3000 kNm, V_z 300 kN: 1.0094 by its
// M-N interaction at the top flange (tests/plate_buckling/
// two_compression_stiffeners_test.cpp); the class-4 T (h 1000, web 8,
// flange 400 × 15, S355, a = 4000 mm) under N -1000 kN, M_y 1500 kNm, V_z
// 300 kN: 1.9997 by (10.5) at the tip of its web, the edge u
// (tests/plate_buckling/reduced_stress_points_test.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "calculation/calculation_driver.h"
#include "cross_sections/cross_section_check.h"
#include "materials/nad_set.h"
#include "output/list_capture.h"
#include "output/numbered_headings.h"
#include "output/print_settings.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_test_sections.h"
#include "position/buckling_block.h"
#include "position/load_combinations.h"
#include "position/position_init.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

namespace {

using test_support::Scoped_Environment_Variable;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Girder_Run {
  const char* source;
  Cross_Section girder;
  int method;
  double a;
  double N, V_z, M_y;  // kN, kNm
  bool box_flats;
  const char* named;   // the check and its plate
};

class Failed_Verdict_Names : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = std::make_unique<Scoped_Environment_Variable>("DATA", EC3_TEST_DATA "/../../examples/environment/DATA");
    Forget_NAD_State();
  }
  void TearDown() override {
    Free_Load_Lists(&p);
    Free_Calculation_Results(&p);
    Forget_NAD_State();
  }

  // The run with its list: the second combination the one given, the
  // first (where there are two) a tenth of it.
  std::string Run_List(const Girder_Run& g, int combinations) {
    Free_Load_Lists(&p);
    Free_Calculation_Results(&p);
    Init_New_Position(&p);
    Set_Position_Defaults(&p);
    p.plate_buckling = 1;
    p.girder = g.girder;
    p.material = g.girder.material;
    p.a = g.a;
    p.buckling.method = g.method;
    p.buckling.separate_effective_properties = 1;
    p.forces_at_unstiffened_centroid = 1;
    p.print_settings.detail_level = DETAIL_STANDARD;
    p.print_settings.sketches = 0;
    if (g.box_flats) {
      p.longitudinal_stiffeners = 1;
      Stiffener_Layout& flange = p.layouts[LAYOUT_TOP_FLANGE];
      flange.count = 2;
      flange.section = buckling_test::Flat_Stiffener(120.0, 12.0);
      flange.d_st0 = 290.0;
      flange.d_st = 600.0;
    }
    Init_Load_Lists(&p, combinations);
    for (int i = 0; i < combinations; ++i) {
      const double share = i + 1 == combinations ? 1.0 : 0.1;
      p.first_list[i].N = share * g.N * 1e3;
      p.first_list[i].V_z = share * g.V_z * 1e3;
      p.first_list[i].M_y = share * g.M_y * 1e6;
    }
    const output_test::List_Capture list;
    Setup_Heading_Numbering(0);
    Calculate_Position(&p, list.get(), false);
    return list.text();
  }

  Position_Record p{};
  std::unique_ptr<Scoped_Environment_Variable> data_;
};

TEST_F(Failed_Verdict_Names, TheBoxFlangeAndTheClassFourTeeNameTheirFailedCheck) {
  const Girder_Run runs[] = {
      {"the box flange by effective widths", buckling_test::Welded_Girder(PROFILE_BOX, 968, 10, 1200, 16, 0),
       BUCKLING_METHOD_EFFECTIVE_AREA, 2500, -3000, 300, 3000, true, "Plattenbeulen (M-N-Interaktion) Flansch oben"},
      {"the class-4 T by reduced stresses", buckling_test::Welded_Tee(1000, 8, 400, 15, 2),
       BUCKLING_METHOD_REDUCED_STRESS, 4000, -1000, 300, 1500, false, "Nachweis (10.5) Steg, Rand u"},
  };
  for (const Girder_Run& g : runs) {
    SCOPED_TRACE(g.source);
    for (const int combinations : {1, 2}) {
      SCOPED_TRACE(combinations);
      const std::string list = Run_List(g, combinations);
      const std::string combination = combinations > 1 ? " [Lk 2]" : "";
      EXPECT_TRUE(Contains(list, "\316HMaximale Ausnutzung" + combination + " [" + Cp(g.named) + "]:\316r \316tmax U = "))
          << list;
      EXPECT_TRUE(Contains(list, Get_Capacity_Failed_Text())) << list;
      EXPECT_EQ(p.buckling.failed_check, Cp(g.named));
      EXPECT_EQ(p.verdict_passed, 0);
    }
  }
}

// A run that passes names no check: the same girders under a tenth of the
// forces, their lists as before, "Maximale Ausnutzung:" and the verdict.
TEST_F(Failed_Verdict_Names, APassNamesNoCheck) {
  const Girder_Run runs[] = {
      {"the box flange", buckling_test::Welded_Girder(PROFILE_BOX, 968, 10, 1200, 16, 0),
       BUCKLING_METHOD_EFFECTIVE_AREA, 2500, -300, 30, 300, true, ""},
      {"the class-4 T", buckling_test::Welded_Tee(1000, 8, 400, 15, 2), BUCKLING_METHOD_REDUCED_STRESS, 4000, -100, 30,
       150, false, ""},
  };
  for (const Girder_Run& g : runs) {
    SCOPED_TRACE(g.source);
    const std::string list = Run_List(g, 1);
    EXPECT_TRUE(Contains(list, "\316HMaximale Ausnutzung:\316r \316tmax U = ")) << list;
    EXPECT_TRUE(p.buckling.failed_check.empty());
    EXPECT_EQ(p.verdict_passed, 1) << list;
  }
}

}  // namespace
