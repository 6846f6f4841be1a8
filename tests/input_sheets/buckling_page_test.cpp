// The plate-buckling page built into a view area, looked at through its
// item dump: which rows each option shows, where the maximum utilisation
// stands and how it reads, and which stress combinations can be edited.
// The page is built at x 20, y 30, width 900: the right half begins at
// xr = 20 + 450 + 20 = 490, the value fields stand at x 280.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "calculation/calculation_driver.h"
#include "calculation/calculation_fixtures.h"
#include "input_sheets/buckling_page.h"
#include "input_sheets/input_sheet_fixture.h"
#include "materials/nad_set.h"
#include "position/load_combinations.h"
#include "position/open_position.h"
#include "plate_buckling/buckling_test_sections.h"
#include "position/window_save.h"
#include "position/position_read_count.h"
#include "shell/results_up_to_date.h"
#include "support/test_support.h"

namespace {

using input_sheet_test::DUMP_BLACK;
using input_sheet_test::DUMP_GREEN;
using input_sheet_test::DUMP_GREY_130;
using input_sheet_test::DUMP_RED;
using input_sheet_test::DUMP_SILVER;

constexpr int PAGE_X = 20, PAGE_Y = 30, PAGE_WIDTH = 900, XR = 490;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Buckling_Page : public input_sheet_test::Input_Sheet_Test {
 protected:
  void SetUp() override {
    Input_Sheet_Test::SetUp();
    calculation_test::Init_Edition(&p_, calculation_test::PLATE_BUCKLING);
  }
  void TearDown() override {
    Results_Up_To_Date = 0;
    Input_Sheet_Test::TearDown();
  }
  // The page built anew (after a cleared area), editable unless said.
  void Build(int editable = 1) {
    Clear_View_Area(area_);
    Reset_Input_Enable_Flags();
    int y = PAGE_Y;
    Build_Buckling_Page(&p_, area_, PAGE_X, &y, 22, 18, PAGE_WIDTH, editable);
    bottom_ = y;
  }
  bool Shows(const std::string& text) const { return Contains(Dump(), "\"" + text); }

  Position_Record p_;
  int bottom_ = 0;
};

// The eigenvalue tool gives the critical stresses of the reduced stress
// method only: a method switched away from the reduced stresses takes the
// formulas (switched back, the tool returns), and the tool chosen with
// another method is refused.  These are the options' changes, taken at the
// refresh after them (Take_Option_Changes); building the page changes
// nothing (it once set the tool back to the formulas itself).
TEST_F(Buckling_Page, TheToolIsOfferedToTheReducedStressMethodOnly) {
  Count_Position_Read();
  p_.buckling.method = BUCKLING_METHOD_REDUCED_STRESS;
  p_.buckling.coefficient_source = CRITICAL_STRESS_TOOL;
  Build();
  EXPECT_TRUE(Shows("lokales Beulen unterdr\x81" "cken"));
  Remember_Refreshed_Position(p_);
  const auto change = [this](int* option, int value) {
    *option = value;
    Take_Option_Changes(p_);
    Remember_Refreshed_Position(p_);
  };
  change(&p_.buckling.method, BUCKLING_METHOD_EFFECTIVE_AREA);
  EXPECT_EQ(p_.buckling.coefficient_source, CRITICAL_STRESS_FORMULAS);
  Build();
  EXPECT_FALSE(Shows("lokales Beulen unterdr\x81" "cken"));
  change(&p_.buckling.coefficient_source, CRITICAL_STRESS_TOOL);
  EXPECT_EQ(p_.buckling.coefficient_source, CRITICAL_STRESS_FORMULAS);
  change(&p_.buckling.method, BUCKLING_METHOD_REDUCED_STRESS);
  EXPECT_EQ(p_.buckling.coefficient_source, CRITICAL_STRESS_TOOL);

  // A position read with the tool and the effective-area method keeps them
  // through a build: the window changes nothing by itself.
  p_.buckling.method = BUCKLING_METHOD_EFFECTIVE_AREA;
  Build();
  EXPECT_EQ(p_.buckling.coefficient_source, CRITICAL_STRESS_TOOL);
}

TEST_F(Buckling_Page, TheOrthotropicPlateIsOfferedWithFormulasAndAStiffener) {
  const struct {
    const char* source;
    int coefficient_source;
    int switch_on;
    int top_flange_count;
    bool shown;
  } cases[] = {{"formulas, one stiffener", CRITICAL_STRESS_FORMULAS, 1, 1, true},
               {"formulas, no stiffener", CRITICAL_STRESS_FORMULAS, 1, 0, false},
               {"formulas, stiffeners switched off", CRITICAL_STRESS_FORMULAS, 0, 2, false},
               {"given alpha_cr", CRITICAL_STRESS_GIVEN, 1, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.buckling.coefficient_source = c.coefficient_source;
    p_.longitudinal_stiffeners = c.switch_on;
    p_.layouts[LAYOUT_TOP_FLANGE].count = c.top_flange_count;
    Build();
    EXPECT_EQ(Shows("Gesamtfeld als \x84quivalente orthotrope Platte (wenn n   \xF2 3)"), c.shown);
  }
}

// Given amplification factors: web, top and bottom flange of a box girder
// on three rows, one factor on the heading's line for every other section.
TEST_F(Buckling_Page, ABoxGirderHasThreeAmplificationFactorsOthersOne) {
  p_.buckling.coefficient_source = CRITICAL_STRESS_GIVEN;
  Build();
  const Item heading = Find("text", "Vergr\x94\xE1" "erungsfaktor").at(0);
  EXPECT_EQ(Find("float_field", "  0.000").size(), 1u);  // "%7.3f"
  EXPECT_EQ(Find("float_field", "  0.000").at(0).y, heading.y);

  p_.girder.kind = PROFILE_BOX;
  p_.buckling.alpha_cr[1] = 1.85;
  Build();
  const char* labels[] = {"Tr\x84gersteg:", "Flansch oben:", "Flansch unten:"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(labels[k]);
    const Item label = Find("text", labels[k]).at(0);
    EXPECT_EQ(label.y, heading.y + 14 + 22 * (k + 1));
  }
  EXPECT_FALSE(Find("float_field", "  1.850").empty());
  EXPECT_EQ(Find("float_field", "  1.850").at(0).y, Find("text", "Flansch oben:").at(0).y);
}

TEST_F(Buckling_Page, TransverseLoadRowsAndPicturesFollowTheLoadedFlange) {
  const struct {
    const char* source;
    int flange;
    double a_R;
    const char* picture;
    bool distance_row;
  } cases[] = {{"top flange, one load", 0, 0.0, "querlast_ss_o.bmp", true},
               {"top flange, two loads 120 cm apart", 0, 120.0, "querlast_ss_2o.bmp", true},
               // a_R in cm: one bound decides, as in the run (a_R above 0.001
               // mm); the picture once took 0.01 mm.
               {"top flange, a_R 0.001 mm: one load", 0, 0.0001, "querlast_ss_o.bmp", true},
               {"top flange, two loads 0.005 mm apart", 0, 0.0005, "querlast_ss_2o.bmp", true},
               {"bottom flange, two loads 120 cm apart", 1, 120.0, "querlast_ss_u.bmp", true}};
  p_.buckling.transverse_load = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.load_flange = c.flange;
    p_.a_R = c.a_R;
    Build();
    EXPECT_TRUE(Shows(std::string(c.picture) + " ")) << Dump();
    EXPECT_EQ(Shows("Abstand zweier Einzellasten"), c.distance_row);
    EXPECT_FALSE(Shows("(nicht Hohlkasten)"));
  }
  p_.girder.kind = PROFILE_BOX;
  Build();
  EXPECT_TRUE(Shows("(nicht Hohlkasten)"));
}

TEST_F(Buckling_Page, AtTheFreeGirderEndTheDistanceCIsAsked) {
  Build();
  EXPECT_FALSE(Shows("querlast_c.bmp"));
  p_.buckling.location = PANEL_AT_GIRDER_END;
  p_.buckling.edge_distance_c = 150.0;
  Build();
  const Item field = Find("float_field", "  150.0").at(0);
  EXPECT_EQ(field.x, PAGE_X + 260);
  const Item picture = Find("bitmap", "querlast_c.bmp").at(0);
  EXPECT_EQ(picture.x, XR - 190);
  EXPECT_EQ(picture.y, field.y - 105);
}

// The maximum utilisation of the online calculation under the picture:
// "0.874  ≤ 1  ok" (≤ is the font's 0xF3) in green, above 1 red, beyond
// 999.9 "XXXXXX" in grey followed by its verdict "  > 1  nicht ok !!" in
// red, as the register tabs show it (it once stood alone, without a
// verdict); a failed calculation (U = -1 of a failed check, or no finite
// number) computed no utilisation and says so: "nicht ermittelt  nicht ok
// !!" in red, as on the other detail pages (it once read "XXXXXX", the sign
// of a utilisation too large to show); label and index in the verdict's
// colour.
TEST_F(Buckling_Page, MaximumUtilisationReadsAsItsVerdict) {
  const struct {
    const char* source;
    double U;
    const char* text;
    const std::string& colour;
    const char* verdict;  // drawn after the text; none: the text holds it
  } cases[] = {{"0.874", 0.874, "0.874  \xF3 1  ok", DUMP_GREEN, nullptr},
               {"exactly 1", 1.0, "1.000  \xF3 1  ok", DUMP_GREEN, nullptr},
               {"1.2", 1.2, "1.200  > 1  nicht ok !!", DUMP_RED, nullptr},
               {"1000", 1000.0, "XXXXXX", DUMP_GREY_130, "  > 1  nicht ok !!"},
               {"infinite", std::numeric_limits<double>::infinity(), "nicht ermittelt  nicht ok !!", DUMP_RED, nullptr},
               {"not a number", std::nan(""), "nicht ermittelt  nicht ok !!", DUMP_RED, nullptr},
               {"failed calculation", -1.0, "nicht ermittelt  nicht ok !!", DUMP_RED, nullptr}};
  p_.online_calculation = 1;
  Results_Up_To_Date = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.buckling.max_utilisation = c.U;
    Build();
    const Item value = Find("text", c.text).at(0);
    EXPECT_EQ(value.x, XR + 260);
    EXPECT_EQ(value.colour, c.colour);
    const std::string& verdict_colour = c.verdict ? DUMP_RED : c.colour;
    if (c.verdict) {
      const Item verdict = Find("text", c.verdict).at(0);
      EXPECT_EQ(verdict.y, value.y);
      EXPECT_EQ(verdict.x, value.x + Measure_In_Font(c.text, Screen_Colours.font_heading));
      EXPECT_EQ(verdict.colour, DUMP_RED);
    }
    const Item label = Find("text", "U     =").at(0);
    EXPECT_EQ(label.x, XR + 220);
    EXPECT_EQ(label.colour, verdict_colour);
    EXPECT_EQ(Find("text", "max").at(0).colour, verdict_colour);
  }
}

// A run that failed where no utilisation above 1 says so (a transverse
// load on a box girder, which the run cannot verify) shows its maximum as
// it is, in red and not ok, and below it the reason its list gives beside
// the verdict; a failed maximum keeps "nicht ermittelt" with the reason.
TEST_F(Buckling_Page, AFailedRunShowsItsReasonBelowTheMaximum) {
  const std::string reason = "Querlastbeulen: Träger mit zwei Stegen können nicht berechnet werden"_cp;
  const struct {
    const char* source;
    double U;
    const char* text;
  } cases[] = {{"U 0.265 computed", 0.265, "0.265  nicht ok !!"},
               {"a failed maximum", -1.0, "nicht ermittelt  nicht ok !!"}};
  p_.online_calculation = 1;
  Results_Up_To_Date = 1;
  p_.failure_reason = reason;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.buckling.max_utilisation = c.U;
    Build();
    const Item value = Find("text", c.text).at(0);
    EXPECT_EQ(value.colour, DUMP_RED);
    EXPECT_EQ(Find("text", "U     =").at(0).colour, DUMP_RED);
    const Item shown = Find("text", "(" + reason + ")").at(0);
    EXPECT_EQ(shown.x, XR);
    EXPECT_EQ(shown.y, value.y + 22);
    EXPECT_EQ(shown.colour, DUMP_BLACK);
  }
  // A pass shows no reason.
  p_.failure_reason.clear();
  p_.buckling.max_utilisation = 0.265;
  Build();
  EXPECT_EQ(Find("text", "0.265  \xF3 1  ok").size(), 1u);
  EXPECT_TRUE(Find("text", "(" + reason + ")").empty());
}

// A section that needs no plate buckling check is verified all the same,
// and where it fails the page names the point as the list does beside the
// verdict.  The T girder (h 516, web 500 × 6, flange 280 × 16, S235, a 2500)
// by reduced stresses under M_y +150 kNm, computed as online calculation
// computes it (no list): A = 7480 mm², z_s = 111.48 mm, I_y = 182.20 · 10⁶
// mm⁴, the web's tip in tension at 150 · 10⁶ · 404.52/I_y = 333.0 N/mm²,
// U = 333.0/(235/1.1) = 1.559 with rho = 1.  Once the page showed only the
// maximum.  Under 50 kNm the girder passes (U = 0.520) and a run of it
// leaves no point behind; a class-4 girder that fails (the sample I, web
// 1000 × 6, under 2000 kNm) shows its point too, the web's compressed edge
// by (10.5) at sigma = 2000 · 10⁶ · 500/(2812.25 · 10⁶) = 355.6 N/mm² (once
// it showed none).
TEST_F(Buckling_Page, ThePageNamesThePointASectionWithoutBucklingFailsAt) {
  const Cross_Section tee = buckling_test::Welded_Tee(516, 6, 280, 16, 0);
  const struct Case {
    const char* source;
    Cross_Section girder;
    double M_y;  // kNm
    bool fails;
    const char* point;
  } cases[] = {
      {"the class-1 T failing", tee, 150.0, true,
       "Spannungsnachweis Steg, Rand u:  \xCC\xCE\\x,Ed\xCEr = -333.0 N/mm\xFD (Zug),  U = 1.559  >  1"},
      {"the class-1 T passing", tee, 50.0, false, ""},
      {"a class-4 girder failing", calculation_test::Welded_I(1032.0, 6.0, 280.0, 16.0), 2000.0, true,
       "Nachweis (10.5) Steg, Rand o:  \xCC\xCE\\x,Ed\xCEr = 355.6 N/mm\xFD (Druck),  U = "},
  };
  // The annexes of the example environment, for this test only.
  const test_support::Scoped_Environment_Variable annexes("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA");
  Forget_NAD_State();
  p_.online_calculation = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    p_.girder = c.girder;
    p_.a = 2500.0;
    p_.buckling.method = BUCKLING_METHOD_REDUCED_STRESS;
    Init_Load_Lists(&p_, 1);
    p_.first_list[0].M_y = c.M_y * 1e6;
    Calculate_Position(&p_, nullptr, false);
    EXPECT_EQ(p_.buckling.failed_point.substr(0, std::string(c.point).size()), c.point);
    EXPECT_EQ(p_.buckling.failed_point.empty(), !*c.point);
    EXPECT_EQ(Utilisation_Exceeds_One(p_.buckling.max_utilisation), c.fails) << p_.buckling.max_utilisation;
    Results_Up_To_Date = 1;
    Build();
    const Item value = Find("text", "U     =").at(0);
    if (*c.point && c.M_y < 1000.0) {
      EXPECT_NEAR(p_.buckling.max_utilisation, 1.559, 0.0005);
      const std::vector<Item> shown = Find("text", "(Spannungsnachweis Steg, Rand u:  \xCC");
      ASSERT_EQ(shown.size(), 1u) << Dump();
      EXPECT_EQ(shown[0].x, XR);
      EXPECT_EQ(shown[0].y, value.y + 22);
      EXPECT_EQ(shown[0].colour, DUMP_BLACK);
      EXPECT_EQ(Find("text", "x,Ed").size(), 1u) << Dump();
      EXPECT_EQ(Find("text", " = -333.0 N/mm\xFD (Zug),  U = 1.559  >  1)").size(), 1u) << Dump();
    } else if (*c.point) {
      const std::vector<Item> shown = Find("text", "(Nachweis (10.5) Steg, Rand o:  \xCC");
      ASSERT_EQ(shown.size(), 1u) << Dump();
      EXPECT_EQ(shown[0].y, value.y + 22);
    } else {
      EXPECT_TRUE(Find("text", "(Spannungsnachweis").empty()) << Dump();
    }
    Free_Calculation_Results(&p_);
    Free_Load_Lists(&p_);
  }
  Forget_NAD_State();
}

TEST_F(Buckling_Page, OnlyTheComputedCurrentUtilisationIsShown) {
  const struct {
    const char* source;
    int online;
    int current;
    double U;
    int editable;
  } cases[] = {{"online calculation off", 0, 1, 0.5, 1},
               {"results out of date", 1, 0, 0.5, 1},
               {"U at most 0.01: nothing computed", 1, 1, 0.01, 1},
               {"U of -0.001: no failed check yet", 1, 1, -0.001, 1},
               {"read-only page", 1, 1, 0.5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.online_calculation = c.online;
    Results_Up_To_Date = c.current;
    p_.buckling.max_utilisation = c.U;
    Build(c.editable);
    EXPECT_TRUE(Shows("beulen.bmp"));
    EXPECT_FALSE(Shows("Maximale Ausnutzung"));
    EXPECT_FALSE(Shows("U     ="));
  }
}

// A single panel under the reduced stress method: the table of the stress
// combinations, without the distance a_R, and "U     =" 40 pixels to the
// left.
TEST_F(Buckling_Page, TheStressCombinationTableOfASinglePanel) {
  p_.direct_stress_input = 1;
  p_.buckling.method = BUCKLING_METHOD_REDUCED_STRESS;
  p_.buckling.transverse_load = 1;
  p_.buckling.stress_combinations = 1;
  p_.online_calculation = 1;
  Results_Up_To_Date = 1;
  p_.buckling.max_utilisation = 0.5;
  Build();
  EXPECT_TRUE(Shows("Berechnung von Spannungskombinationen=1"));
  EXPECT_TRUE(Shows("Querlastspannung"));
  EXPECT_FALSE(Shows("Abstand zweier Einzellasten"));
  EXPECT_EQ(Find("text", "U     =").at(0).x, XR + 180);
  EXPECT_EQ(Find("check_box", "  =").size(), 4u);

  p_.buckling.method = BUCKLING_METHOD_EFFECTIVE_AREA;
  Build();
  EXPECT_FALSE(Shows("Berechnung von Spannungskombinationen"));
  EXPECT_TRUE(Shows("Abstand zweier Einzellasten"));
}

// A combination stored with at most 0.01 N/mm² starts switched off: its
// fields silver and read-only; ticking it makes them black and editable at
// the next build.  On a read-only page they stay read-only when ticked.
TEST_F(Buckling_Page, SwitchedOffCombinationsAreGreyAndReadOnly) {
  p_.direct_stress_input = 1;
  p_.buckling.method = BUCKLING_METHOD_REDUCED_STRESS;
  p_.buckling.stress_combinations = 1;
  p_.buckling.combination_stresses[STRESS_SIGMA_X_TOP][0] = 0.005;
  p_.buckling.combination_stresses[STRESS_SIGMA_X_TOP][1] = 120.0;
  Count_Position_Read();
  Convert_Buckling_To_Dialog(&p_.buckling);
  Build();
  const auto row_fields = [&](int row) {
    const int y = Find("check_box", "  =").at(row).y;
    std::vector<Item> fields;
    for (const Item& f : Items("float_field"))
      if (f.y == y) fields.push_back(f);
    return fields;
  };
  ASSERT_EQ(row_fields(0).size(), 3u);
  for (const Item& f : row_fields(0)) {
    EXPECT_EQ(f.colour, DUMP_SILVER);
    EXPECT_EQ(f.enable, "0");
  }
  EXPECT_EQ(Find("check_box", "  =").at(0).shown, "  =0");
  for (const Item& f : row_fields(1)) {
    EXPECT_EQ(f.colour, DUMP_BLACK);
    EXPECT_EQ(f.enable, "1");
  }

  // The user ticks the first, as a click does: the box's bound switch.
  for (const auto& item : Find_View_Area(area_)->items)
    if (item->kind == Area_Item_Kind::check_box && item->text && *item->text == "  ") {
      *item->bound_int = 1;
      break;
    }
  Build(1);
  for (const Item& f : row_fields(0)) {
    EXPECT_EQ(f.colour, DUMP_BLACK);
    EXPECT_EQ(f.enable, "1");
  }
  Build(0);
  for (const Item& f : row_fields(0)) EXPECT_EQ(f.enable, "0");
  Convert_Buckling_From_Dialog(&p_.buckling);
}

// The page's frame: the grey line between the halves runs from one line
// above the page to its end, the larger of the two halves.
TEST_F(Buckling_Page, TheDividingLineRunsToTheLongerHalf) {
  Build();
  const Item line = Items("line").back();
  EXPECT_EQ(line.x, XR - 20);
  EXPECT_EQ(line.y, PAGE_Y - 22);
  EXPECT_TRUE(Contains(Dump(), "line 470 8 \"(470," + std::to_string(bottom_) + ")\""));
  EXPECT_GE(bottom_, PAGE_Y + 320 + 22);
}

}  // namespace
