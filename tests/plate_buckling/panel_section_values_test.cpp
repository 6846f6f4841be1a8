// The panel model's section services: the effective section with holes
// against the closed form of rectangles, and the whole plausibility check.
#include <gtest/gtest.h>

#include <string>

#include "buckling_test_sections.h"
#include "materials/list_lines.h"
#include "cross_sections/cross_section_check.h"
#include "plate_buckling/buckling_panel_model.h"
#include "plate_buckling/panel_classes.h"
#include "support/code_page_text.h"

namespace {

using buckling_test::Flat_Stiffener;
using materials_test::List_Text_Of;

// The thin-walled model idealises the junctions: 0.1 % against the exact
// rectangles; differences of two analyses of the same model are exact.
constexpr double THIN_WALLED = 1e-3;

using buckling_test::Girder_G2;

TEST(Effective_Section_Values, Without_holes_the_gross_section) {
  Buckling_Panel_Model model;
  Init_Buckling_Panel_Model(&model);
  Cross_Section gross = Girder_G2();
  ASSERT_EQ(Calc_Effective_Section_Values(&gross, model.groups, nullptr), 0);
  EXPECT_NEAR(gross.A, 20000.0, 20000.0 * THIN_WALLED);
  EXPECT_NEAR(gross.z_s, 520.0, 520.0 * THIN_WALLED);
  // Holes given but all zero: the gross section.
  Cross_Section again = Girder_G2();
  ASSERT_EQ(Calc_Effective_Section_Values(&again, model.groups, model.plate_holes), 0);
  EXPECT_NEAR(again.A, gross.A, 1e-9);
  EXPECT_NEAR(again.z_s, gross.z_s, 1e-9);
}

TEST(Effective_Section_Values, Web_hole_100_wide_300_below_the_top) {
  // Closed form: A = 20000 - 800 = 19200 mm²; z_s = (20000·520 - 800·300)/19200 = 529.17 mm below the top.
  Buckling_Panel_Model model;
  Init_Buckling_Panel_Model(&model);
  Cross_Section gross = Girder_G2();
  ASSERT_EQ(Calc_Effective_Section_Values(&gross, model.groups, nullptr), 0);
  model.plate_holes[BUCKLING_WEB].width[0] = 100;
  model.plate_holes[BUCKLING_WEB].centre[0] = 300;
  Cross_Section effective = Girder_G2();
  ASSERT_EQ(Calc_Effective_Section_Values(&effective, model.groups, model.plate_holes), 0);
  EXPECT_NEAR(gross.A - effective.A, 800.0, 1e-6);
  EXPECT_NEAR(effective.z_s, 10160000.0 / 19200.0, 10160000.0 / 19200.0 * THIN_WALLED);
}

TEST(Check_Buckling_Panel_Model, Checks_girder_and_stiffeners_then_the_layout) {
  Buckling_Panel_Model model;
  Init_Buckling_Panel_Model(&model);
  model.girder = Girder_G2();
  model.a = 2000;
  model.groups[BUCKLING_WEB].count = 2;
  model.groups[BUCKLING_WEB].stiffener = Flat_Stiffener(80, 8);
  model.groups[BUCKLING_WEB].positions[0] = 300;
  model.groups[BUCKLING_WEB].positions[1] = 300;
  EXPECT_EQ(Check_Buckling_Panel_Model(&model, nullptr, 0), 0);
  EXPECT_NEAR(model.girder.d_w, 1000.0, 1e-9);  // the check filled the derived values
  // An empty girder section fails its check.
  Buckling_Panel_Model broken = model;
  broken.girder.h = 0;
  EXPECT_EQ(Check_Buckling_Panel_Model(&broken, nullptr, 0), 1);
  // A stiffener whose section fails its check is an internal error.
  broken = model;
  broken.groups[BUCKLING_WEB].stiffener.h = 0;
  const std::string text = List_Text_Of([&](std::FILE* l) { EXPECT_EQ(Check_Buckling_Panel_Model(&broken, l, 0), 1); });
  EXPECT_NE(text.find(Cp(" interner Datenfehler ╬{C 1 230 0 0}╬H!!╬{C 768}\n")), std::string::npos) << text;
}

TEST(Stiffened_Section_Values, Computed_into_the_callers_section_and_printed) {
  Buckling_Panel_Model model;
  Init_Buckling_Panel_Model(&model);
  model.girder = Girder_G2();
  Cross_Section section = model.girder;
  const std::string text =
      List_Text_Of([&](std::FILE* l) { EXPECT_EQ(Print_Stiffened_Section_Values(&model, &section, l, 1, 0), 0); });
  EXPECT_NEAR(section.A, 20000.0, 20000.0 * THIN_WALLED);
  EXPECT_NE(text.find("Querschnittswerte"), std::string::npos) << text;
}

TEST(Girder_Class_Of_A_Checked_Section, G2_web_125_is_class_4_in_pure_bending) {
  // The check derives d_w = 1000 and c_f = 146 (no fillets); 125 > 124 (EN 1993-1-1 Table 5.2).
  Cross_Section g = Girder_G2();
  ASSERT_EQ(Check_Cross_Section(&g, nullptr, 0, ""), 0);
  int web = 0, bottom = 0;
  EXPECT_EQ(Classify_Girder_Section(g, 0, 500e6, 1, 1.0, nullptr, &bottom, &web, nullptr, 0, ""), 4);
  EXPECT_EQ(web, 4);
  EXPECT_EQ(bottom, 1);
  EXPECT_EQ(Classify_Girder_Section(g, 0, 500e6, 0, 1.0, nullptr, nullptr, &web, nullptr, 0, ""), 3);
}

}  // namespace
