// The fatigue pages built into a view area, looked at through their item
// dump: the gamma_Mf block, the damage equivalence factors, the fatigue
// page's maximum utilisation and the notch-case table.  Pages at x 20, y 30,
// width 900 (h = 450).  The factors of the standardised classes are those
// of EN 1991-3 Table 2.12.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "crane_runway/fatigue_parameters.h"
#include "input_sheets/detail_page_fixture.h"
#include "input_sheets/detail_page_items.h"
#include "input_sheets/fatigue_pages.h"
#include "input_sheets/page_state.h"
#include "crane_runway/rail_fastening.h"

namespace {

using calculation_test::FATIGUE;
using input_sheet_test::DUMP_BLACK;
using input_sheet_test::DUMP_BLUE;
using input_sheet_test::DUMP_BROWN;
using input_sheet_test::DUMP_GREEN;
using input_sheet_test::DUMP_GREY_130;
using input_sheet_test::DUMP_RED;
using input_sheet_test::DUMP_SILVER;

const std::string DUMP_ORANGE = "255,128,0";
const double NaN = std::numeric_limits<double>::quiet_NaN();

class Fatigue_Pages : public input_sheet_test::Detail_Page_Test {
 protected:
  void SetUp() override {
    Detail_Page_Test::SetUp();
    Edition(FATIGUE);
  }
  void Build_Gamma_Mf(int editable = 1) {
    Build([&](int area, int x, int* y) { Add_Gamma_Mf_Block(area, x, y, 22, 18, PAGE_WIDTH, editable); });
  }
  void Build_Factors(int editable = 1) {
    Build([&](int area, int x, int* y) { Add_Damage_Factors_Block(&p_, area, x, y, 22, 18, PAGE_WIDTH, editable); });
  }
  void Build_Fatigue(int x = PAGE_X, int editable = 1) {
    Build([&](int area, int, int* y) { Build_Fatigue_Page(&p_, area, x, y, 22, 18, PAGE_WIDTH, editable); });
  }
  void Build_Notches(int editable = 1) {
    Build([&](int area, int x, int* y) { Build_Notch_Case_Page(&p_, area, x, y, 22, 18, PAGE_WIDTH, editable); });
  }
  // Notch points of the kinds given, at y = 10 i, z = 20 i mm.
  void Points(std::initializer_list<int> kinds) {
    Fatigue_Block& b = p_.fatigue_block;
    b.point_count = 0;
    for (int kind : kinds) {
      Notch_Point& point = b.points[b.point_count++];
      point = Notch_Point{};
      point.kind = kind;
      point.y = 10.0 * b.point_count;
      point.z = 20.0 * b.point_count;
      point.delta_sigma_x_C = 71.0;
      point.delta_tau_C = 80.0;
      point.delta_sigma_z_C = 36.0;
    }
  }
  // The numbers of the table's rows, as shown.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> numbers;
    for (const Item& item : Items("text"))
      if (item.x == PAGE_X && item.shown.size() == 2 && item.shown[1] >= '0' && item.shown[1] <= '9')
        numbers.push_back(item.shown);
    return numbers;
  }
};

// "genormt": the concept and the consequence are chosen and gamma_Mf is
// blue and read-only; otherwise gamma_Mf is typed.
TEST_F(Fatigue_Pages, TheGammaMfBlockWithAndWithoutTheAnnexValue) {
  const struct {
    const char* source;
    int standardised;
    bool choices;
    std::string colour, enable;
  } cases[] = {{"standardised", 1, true, DUMP_BLUE, "0"}, {"own value", 0, false, DUMP_BLACK, "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Fatigue_Head_Page.standardised = c.standardised;
    Fatigue_Head_Page.gamma_Mf = 1.25;
    Build_Gamma_Mf();
    EXPECT_EQ(Has("text", "Bemessungskonzept:"), c.choices);
    EXPECT_EQ(Has("radio_button", "Versagen ohne Vorank\x81ndigung"), c.choices);
    EXPECT_EQ(Has("radio_button", "hoch"), c.choices);
    const auto field = One("float_field", "  1.25");
    EXPECT_EQ(field.colour, c.colour);
    EXPECT_EQ(field.enable, c.enable);
    EXPECT_EQ(One("text", "Erm\x81" "dungsfestigkeit").colour, c.colour);
    EXPECT_EQ(One("text", "\xC0").colour, c.colour);
    EXPECT_EQ(bottom_, One("text", "Erm\x81" "dungsfestigkeit").y + 22);
  }
}

// Standardised factors of a crane girder follow the crane class (EN 1991-3
// Table 2.12: S4 0.500 / 0.660, S5 0.630 / 0.758, S6 0.794 / 0.871), blue
// and read-only, each pair with its class; S9 has no next class in the
// table, so its next-class values are typed.
TEST_F(Fatigue_Pages, DamageEquivalenceFactorsOfTheCraneClasses) {
  const struct {
    const char* source;
    int crane_class;
    const char *sigma, *tau, *sigma_next, *tau_next;
    const char *class_text, *next_class_text;
  } cases[] = {
      {"S4", 4, " 0.500", " 0.660", " 0.630", " 0.758", "f\x81r Kranklasse S4", "f\x81r Kranklasse S5"},
      {"S5", 5, " 0.630", " 0.758", " 0.794", " 0.871", "f\x81r Kranklasse S5", "f\x81r Kranklasse S6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.crane_girder = 1;
    p_.fatigue_block.lambda_from_crane_class = 1;
    p_.crane_rail.crane_class = c.crane_class;
    Set_Damage_Equivalence_Factors(&p_, nullptr);
    Build_Factors();
    EXPECT_TRUE(Has("check_box", "genormt):=1"));
    const auto sigma = One("float_field", c.sigma);
    EXPECT_EQ(sigma.colour, DUMP_BLUE);
    EXPECT_EQ(sigma.enable, "0");
    EXPECT_EQ(One("text", c.class_text).y, sigma.y);
    const auto tau = One("float_field", c.tau);
    EXPECT_EQ(tau.y, sigma.y + 22);
    const auto next = One("float_field", c.sigma_next);
    EXPECT_EQ(next.y, tau.y + 22);
    EXPECT_EQ(next.enable, "0");
    EXPECT_EQ(One("text", c.next_class_text).y, next.y);
    EXPECT_EQ(One("float_field", c.tau_next).y, next.y + 22);
  }

  SCOPED_TRACE("S9");
  p_.crane_rail.crane_class = 9;
  p_.fatigue_block.lambda_sigma_next = 1.7;
  p_.fatigue_block.lambda_tau_next = 1.4;
  Build_Factors();
  EXPECT_EQ(One("float_field", " 1.700").enable, "1");
  EXPECT_EQ(One("float_field", " 1.700").colour, DUMP_BLACK);
  EXPECT_EQ(One("float_field", " 1.400").enable, "1");
  EXPECT_EQ(Find("text", "f\x81r Kranklasse").size(), 1u);  // S9's own only
}

// A bending girder has no crane class: ":" in place of "genormt", lambda_sigma
// and lambda_tau typed, no next class.
TEST_F(Fatigue_Pages, ABendingGirdersFactorsAreTyped) {
  p_.crane_girder = 0;
  p_.fatigue_block.lambda_from_crane_class = 1;
  p_.fatigue_block.lambda_sigma = 0.8;
  p_.fatigue_block.lambda_tau = 0.9;
  Build_Factors();
  EXPECT_FALSE(Has("check_box", "genormt"));
  EXPECT_EQ(One("text", ":").x, PAGE_X + 177);
  EXPECT_FALSE(Has("text", "Kranklasse"));
  for (const auto& field : Items("float_field")) {
    EXPECT_EQ(field.enable, "1");
    EXPECT_EQ(field.colour, DUMP_BLACK);
  }
  EXPECT_EQ(Items("float_field").size(), 2u);
  EXPECT_TRUE(Has("check_box", "Mittelspannungseinfluss"));
  EXPECT_TRUE(Has("check_box", "\x9A" "berpr\x81" "fung der Spannungsschwingbreiten"));
}

// The value text of the maximum utilisation with a tolerance of 2 %, on
// the fatigue page (U at x + h + 190) and as the helper gives it.  A U
// beyond 999.9 shows "XXXXXX" with its verdict after it, as the register
// tabs do (it once stood alone, grey, without a verdict).
TEST_F(Fatigue_Pages, TheMaximumUtilisationAndItsVerdict) {
  const struct {
    const char* source;
    double U;
    const char* text;  // none: not shown
    std::string colour;
    const char* verdict = nullptr;  // in red after the text; none: the text holds it
  } cases[] = {
      {"exactly 1", 1.0, "1.000  \xF3 1  ok", DUMP_GREEN},
      {"within the tolerance", 1.015, "1.015  \xF7 1  ok", DUMP_GREEN},
      // At 1 + T/100 the final verdict fails: so does the page (it read
      // "ok").
      {"at the tolerance", 1.02, "1.020  > 1  nicht ok !!", DUMP_RED},
      {"1.0005 counts as 1", 1.0005, "1.000  \xF3 1  ok", DUMP_GREEN},
      {"above the tolerance", 1.2, "1.200  > 1  nicht ok !!", DUMP_RED},
      {"no number worth reading", 1000.0, "XXXXXX", DUMP_GREY_130, "  > 1  nicht ok !!"},
      {"not a number", NaN, "nicht ermittelt  nicht ok !!", DUMP_RED},
      {"infinite", std::numeric_limits<double>::infinity(), "nicht ermittelt  nicht ok !!", DUMP_RED},
      {"nothing computed", 0.005, nullptr, ""},
      {"a failed calculation reads as one", -1.0, "nicht ermittelt  nicht ok !!", DUMP_RED},
      {"small", 0.011, "0.011  \xF3 1  ok", DUMP_GREEN},
  };
  p_.online_calculation = 1;
  p_.print_settings.tolerance = 2.0;
  Results_Up_To_Date = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.fatigue_block.max_utilisation = c.U;
    Build_Fatigue();
    EXPECT_EQ(Has("text", "Maximale Ausnutzung"), c.text != nullptr);
    if (!c.text) continue;
    const auto value = One("text", c.text);
    EXPECT_EQ(value.x, PAGE_X + 450 + 190);
    EXPECT_EQ(value.colour, c.colour);
    const std::string verdict_colour = c.verdict ? DUMP_RED : c.colour;
    if (c.verdict) {
      const auto verdict = One("text", c.verdict);
      EXPECT_EQ(verdict.y, value.y);
      EXPECT_GT(verdict.x, value.x);
      EXPECT_EQ(verdict.colour, DUMP_RED);
    }
    EXPECT_EQ(One("text", "U     =").colour, verdict_colour);
    EXPECT_EQ(One("text", "max").colour, verdict_colour);
    EXPECT_TRUE(Has("text", "Protokoll s. Druckliste"));
    const Utilisation_Text text = Format_Max_Utilisation(c.U, 2.0);
    EXPECT_STREQ(text.text, c.text);
    EXPECT_EQ(input_sheet_test::Dump_Colour(text.colour), c.colour);
    EXPECT_STREQ(text.verdict, c.verdict ? c.verdict : "");
    EXPECT_EQ(input_sheet_test::Dump_Colour(text.verdict_colour), verdict_colour);
  }
}

// Where the run computed no maximum, both pages give its reason below
// "nicht ermittelt", 12 lower, in the small font (the fatigue page once gave
// none): the reason of a refused input, and that of a failed point (the
// rail foot of staggered welds lifting off).  A computed maximum has none.
TEST_F(Fatigue_Pages, AMaximumNotComputedGivesTheRunsReason) {
  const struct {
    const char* source;
    double U;
    const char* reason;
    const char* shown;  // none: no reason line
  } cases[] = {
      {"refused input", -1.0, "Fehler in den Eingabedaten", "(Fehler in den Eingabedaten)"},
      {"the rail foot lifts off", -1.0, RAIL_FOOT_CONTACT_FAILURE, "(Bedingung e = M/F \xF3 b"},
      {"a computed maximum", 0.8, "Fehler in den Eingabedaten", nullptr},
  };
  p_.online_calculation = 1;
  Results_Up_To_Date = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.fatigue_block.max_utilisation = c.U;
    p_.fatigue_block.failure = c.reason;
    for (const bool notch_page : {false, true}) {
      SCOPED_TRACE(notch_page ? "notch page" : "fatigue page");
      if (notch_page)
        Build_Notches();
      else
        Build_Fatigue();
      const auto label = One("text", "Maximale Ausnutzung");
      if (!c.shown) {
        EXPECT_FALSE(Has("text", "(Fehler")) << Dump();
        continue;
      }
      const auto reason = One("text", c.shown);
      EXPECT_EQ(reason.x, label.x);
      EXPECT_EQ(reason.y, label.y + 12);
      EXPECT_EQ(One("text", "Protokoll s. Druckliste").y, label.y + 24);
    }
  }
}

// A run that ended before it generated the points of its input (the wheel
// moved to the bottom flange, its distances not given) lists and draws no
// point, nor the button "alle an/aus": the points the block holds belong
// to another input, and their verdicts to another run (they were once
// listed with the last run's "ok").  Without online calculation, or with
// results out of date, the page lists the points it holds, without
// verdicts.
TEST_F(Fatigue_Pages, PointsOfAnotherInputAreNotListed) {
  const struct {
    const char* source;
    int online, current, points_of_run;
    bool listed;
  } cases[] = {
      {"the run generated the points", 1, 1, 1, true},
      {"the run ended before it generated them", 1, 1, 0, false},
      {"online calculation off", 0, 1, 0, true},
      {"results out of date", 1, 0, 0, true},
  };
  Points({NOTCH_GIRDER, NOTCH_CRANE_RUNWAY});
  p_.fatigue_block.governing_points_only = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.online_calculation = c.online;
    Results_Up_To_Date = c.current;
    p_.fatigue_block.points_of_run = c.points_of_run;
    Build_Notches();
    EXPECT_EQ(Numbers(), c.listed ? (std::vector<std::string>{" 1", " 2"}) : std::vector<std::string>{});
    EXPECT_EQ(Has("text", "   10.0 / 20.0"), c.listed);  // "%7.1lf / %-7.1lf"
    EXPECT_EQ(Has("text", "alle an/aus"), c.listed);
  }
}

// The utilisation is shown on an editable page with online calculation on
// and results that belong to the input only.
TEST_F(Fatigue_Pages, TheUtilisationNeedsCurrentResultsOfAnOnlineCalculation) {
  const struct {
    const char* source;
    int editable, online, current;
    bool shown;
  } cases[] = {{"all three", 1, 1, 1, true},
               {"read-only page", 0, 1, 1, false},
               {"online calculation off", 1, 0, 1, false},
               {"results out of date", 1, 1, 0, false}};
  p_.fatigue_block.max_utilisation = 0.5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.online_calculation = c.online;
    Results_Up_To_Date = c.current;
    Build_Fatigue(PAGE_X, c.editable);
    EXPECT_EQ(Has("text", "Maximale Ausnutzung"), c.shown);
  }
}

// The separator above "Ermüdungsnachweis" starts at x = 10 of the area and
// ends at h - 10, wherever the page stands.
TEST_F(Fatigue_Pages, TheSeparatorLineStartsAtTenForAnyX) {
  for (const int x : {0, 20, 57}) {
    SCOPED_TRACE(x);
    Build_Fatigue(x);
    const auto heading = One("text", "Erm\x81" "dungsnachweis");
    EXPECT_EQ(heading.x, x);
    const auto separator = One("line", "(440,");
    EXPECT_EQ(separator.x, 10);
    EXPECT_EQ(separator.y + 22 + 5, heading.y);  // at y + 5, the heading at y + 5 + L + 5
  }
}

// The table of notch points: numbers in the colour of their kind, points of
// negative kind left out but counted, a "*" before a weld point and one
// footnote for all of them.
TEST_F(Fatigue_Pages, TheNotchTableCountsSkippedPointsAndMarksWeldPoints) {
  Points({NOTCH_GIRDER, NOTCH_TRANSVERSE_STIFFENER, NOTCH_NONE, NOTCH_LONGITUDINAL_STIFFENER, NOTCH_CRANE_RUNWAY,
          4});
  p_.fatigue_block.points[1].flags = NOTCH_WELD;
  p_.fatigue_block.points[4].flags = NOTCH_WELD | NOTCH_TOP_FLANGE;
  p_.fatigue_block.governing_points_only = 0;
  Build_Notches();
  EXPECT_EQ(Numbers(), (std::vector<std::string>{" 1", " 2", " 4", " 5", " 6"}));
  const struct {
    const char* number;
    std::string colour;
  } colours[] = {{" 1", DUMP_BLUE}, {" 2", DUMP_BROWN}, {" 4", DUMP_GREEN}, {" 5", DUMP_ORANGE}, {" 6", DUMP_BLACK}};
  for (const auto& c : colours) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(One("text", c.number).colour, c.colour);
  }
  const auto stars = Find("text", "*");
  ASSERT_EQ(stars.size(), 3u);  // two points and the footnote
  EXPECT_EQ(stars[0].x, PAGE_X - 15);
  EXPECT_EQ(stars[0].y, One("text", " 2").y);
  EXPECT_EQ(stars[0].colour, DUMP_BROWN);
  EXPECT_EQ(stars[1].y, One("text", " 5").y);
  EXPECT_EQ(One("text", "*) Nachweis der Schwei\xE1naht").y, One("text", " 6").y + 22 + 5);
  EXPECT_TRUE(Has("text", "   10.0 / 20.0   "));
  EXPECT_EQ(Find("check_box", "=1").size(), 5u);  // the points' switches, no label
}

// "maßgebende Kerbpunkte": no button and no switches; only the active
// points, under their numbers in the table.
TEST_F(Fatigue_Pages, OnlyTheGoverningPointsKeepTheirNumbers) {
  Points({NOTCH_GIRDER, NOTCH_GIRDER, NOTCH_GIRDER, NOTCH_GIRDER, NOTCH_GIRDER});
  p_.fatigue_block.points[2].active = 0;
  p_.fatigue_block.points[3].active = 0;
  p_.fatigue_block.governing_points_only = 1;
  Build_Notches();
  EXPECT_EQ(Numbers(), (std::vector<std::string>{" 1", " 2", " 5"}));
  EXPECT_FALSE(Has("text", "alle an/aus"));
  EXPECT_FALSE(Has("bitmap", "act_but.bmp"));
  EXPECT_FALSE(Has("filled_rect", ""));
  EXPECT_EQ(Find("check_box", "").size(), 2u);  // "genormt)" and "maßgebende Kerbpunkte"

  p_.fatigue_block.governing_points_only = 0;
  Build_Notches();
  EXPECT_EQ(Numbers().size(), 5u);
  EXPECT_TRUE(Has("text", "alle an/aus"));
}

// Standardised notch cases: the ranges are read-only, the on/off switches
// stay usable; the row texts stay black.
TEST_F(Fatigue_Pages, StandardisedRangesAreReadOnlyTheSwitchesNot) {
  Points({NOTCH_GIRDER, NOTCH_CRANE_RUNWAY});
  p_.fatigue_block.governing_points_only = 0;
  for (const int standard : {1, 0}) {
    SCOPED_TRACE(standard);
    p_.fatigue_block.standard_notch_cases = standard;
    Build_Notches();
    const auto fields = Items("float_field");
    ASSERT_EQ(fields.size(), 6u);
    for (const auto& field : fields) {
      EXPECT_EQ(field.enable, standard ? "0" : "1");
      EXPECT_EQ(field.colour, DUMP_BLACK);
    }
    for (const auto& box : Items("check_box")) {
      if (box.x == PAGE_X + 420) {
        EXPECT_EQ(box.enable, "1");
      }
    }
  }
  // Read-only page: the switches too stay usable.
  Build_Notches(0);
  for (const auto& box : Items("check_box")) {
    if (box.x == PAGE_X + 420) {
      EXPECT_EQ(box.enable, "1");
    }
  }
}

// The verdict of each active point beside its row, with online
// calculation and current results.
TEST_F(Fatigue_Pages, TheVerdictOfEachPoint) {
  const struct {
    const char* source;
    double U;
    const char* text;
    std::string colour;
  } cases[] = {
      {"fulfilled", 0.8, "ok", DUMP_GREEN},
      {"exactly 1", 1.0, "ok", DUMP_GREEN},
      {"exceeded", 1.01, "nicht ok", DUMP_RED},
      {"not computed", 0.005, "---", DUMP_GREY_130},
      // Too large to show, but a computed U above 1: not ok (it once read
      // "---", as nothing computed does).
      {"no number worth reading", 1000.0, "nicht ok", DUMP_RED},
      {"not a number", NaN, "nicht ok", DUMP_RED},
      {"a failed check", -1.0, "nicht ok", DUMP_RED},
  };
  Points({NOTCH_GIRDER, NOTCH_GIRDER});
  p_.fatigue_block.points[1].active = 0;
  p_.fatigue_block.points[1].utilisation = 0.5;
  p_.fatigue_block.governing_points_only = 0;
  p_.online_calculation = 1;
  Results_Up_To_Date = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.fatigue_block.points[0].utilisation = c.U;
    Build_Notches();
    const auto row = One("text", " 1");
    std::vector<Item> verdicts;
    for (const auto& item : Items("text"))
      if (item.x == PAGE_X + 420) verdicts.push_back(item);
    ASSERT_EQ(verdicts.size(), 1u);  // the inactive point has none
    EXPECT_EQ(verdicts[0].y, row.y);
    EXPECT_EQ(verdicts[0].shown, c.text);
    EXPECT_EQ(verdicts[0].colour, c.colour);
  }
}

// A category whose stress the run does not compute at the point (the web's
// σ_z above a bottom flange the wheel hangs on) reads "n.n." in place of
// its field, as the list's notch-case table writes it, for every kind of
// point and each of the three components; the point's other categories
// keep their fields.
TEST_F(Fatigue_Pages, ACategoryNotVerifiedReadsNotVerified) {
  const struct {
    const char* source;
    int component;
    int dx;  // the column of its field
  } components[] = {{"Δσ_x", NOTCH_COMPONENT_SIGMA_X, 150},
                    {"Δτ", NOTCH_COMPONENT_TAU, 230},
                    {"Δσ_z", NOTCH_COMPONENT_SIGMA_Z, 310}};
  for (const int kind : {NOTCH_GIRDER, NOTCH_TRANSVERSE_STIFFENER, NOTCH_LONGITUDINAL_STIFFENER, NOTCH_CRANE_RUNWAY,
                         4}) {
    for (const auto& c : components) {
      SCOPED_TRACE(kind);
      SCOPED_TRACE(c.source);
      Points({kind, kind});
      p_.fatigue_block.points[1].unverified_components = c.component;
      Build_Notches();
      const auto fields = Items("float_field");
      EXPECT_EQ(fields.size(), 5u);  // 3 of the first point, 2 of the second
      const auto cells = Find("text", "n.n.");
      ASSERT_EQ(cells.size(), 1u);
      EXPECT_EQ(cells[0].y, One("text", " 2").y);
      EXPECT_GE(cells[0].x, PAGE_X + c.dx);
      EXPECT_LT(cells[0].x, PAGE_X + c.dx + 60);
      for (const auto& field : fields) {
        if (field.y == cells[0].y) {
          EXPECT_NE(field.x, PAGE_X + c.dx);
        }
      }
    }
  }
}

// The governing point below the maximum utilisation of the notch page.
TEST_F(Fatigue_Pages, TheNotchPageNamesTheGoverningPoint) {
  Points({NOTCH_GIRDER, NOTCH_GIRDER, NOTCH_GIRDER});
  p_.online_calculation = 1;
  Results_Up_To_Date = 1;
  p_.fatigue_block.max_utilisation = 1.2;
  p_.fatigue_block.governing_point = 3;
  Build_Notches();
  const auto point = Exactly("text", "Kerbpunkt").at(0);
  EXPECT_EQ(point.colour, DUMP_RED);
  EXPECT_EQ(point.x, PAGE_X + 450 + 20 + 160);
  const auto number = One("text", "3");
  EXPECT_EQ(number.y, point.y);
  EXPECT_EQ(number.colour, DUMP_RED);
  EXPECT_EQ(One("text", "1.200  > 1  nicht ok !!").x, PAGE_X + 450 + 20 + 210);

  p_.fatigue_block.governing_point = -1;
  Build_Notches();
  EXPECT_TRUE(Exactly("text", "Kerbpunkt").empty());
  EXPECT_TRUE(Has("text", "Protokoll s. Druckliste"));
}

// Both fatigue pages name the governing notch point below their maximum,
// as the list's final result names it ("[Pkt. 17]"): "Kerbpunkt" under "U
// =" and its number 55 further, on the line of "Protokoll s. Druckliste",
// in the verdict's colour.  (The fatigue page once showed "U_max = 1.314 >
// 1 nicht ok !!" with only "Protokoll s. Druckliste" under it.)  Walked
// over the maximum from ok through 1 to failing and the point from none
// (0, -1) over the first to the last of fifty.
TEST_F(Fatigue_Pages, BothPagesNameTheGoverningPointBelowTheMaximum) {
  const struct {
    double U;
    int point;
    std::string colour;
  } cases[] = {
      {0.8, 1, DUMP_GREEN}, {1.0, 50, DUMP_GREEN}, {1.314, 17, DUMP_RED}, {1.314, 0, ""}, {0.8, -1, ""},
  };
  Points({NOTCH_GIRDER, NOTCH_GIRDER, NOTCH_GIRDER});
  p_.online_calculation = 1;
  Results_Up_To_Date = 1;
  for (const auto& c : cases) {
    for (const bool notch_page : {false, true}) {
      SCOPED_TRACE(std::string(notch_page ? "notch page" : "fatigue page") + ", U " + std::to_string(c.U) +
                   ", point " + std::to_string(c.point));
      p_.fatigue_block.max_utilisation = c.U;
      p_.fatigue_block.governing_point = c.point;
      if (notch_page)
        Build_Notches();
      else
        Build_Fatigue();
      const int symbol_x = notch_page ? PAGE_X + 450 + 20 + 160 : PAGE_X + 450 + 140;
      EXPECT_EQ(One("text", "U     =").x, symbol_x);
      const auto protocol = One("text", "Protokoll s. Druckliste");
      const auto named = Exactly("text", "Kerbpunkt");
      if (c.point <= 0) {
        EXPECT_TRUE(named.empty()) << Dump();
        continue;
      }
      ASSERT_EQ(named.size(), 1u) << Dump();
      EXPECT_EQ(named[0].x, symbol_x);
      EXPECT_EQ(named[0].y, protocol.y);
      EXPECT_EQ(named[0].colour, c.colour);
      std::vector<Item> numbers;
      for (const auto& item : Exactly("text", std::to_string(c.point)))
        if (item.y == protocol.y) numbers.push_back(item);
      ASSERT_EQ(numbers.size(), 1u) << Dump();
      EXPECT_EQ(numbers[0].x, symbol_x + 55);
      EXPECT_EQ(numbers[0].colour, c.colour);
    }
  }
}

// While the pages are shown the gamma_Mf block edits the page copies; a
// paint of either preview puts them into the block for the drawing and
// leaves block and copies as it found them.
TEST_F(Fatigue_Pages, APaintLeavesTheFatigueHeadAndItsPageCopiesAsTheyWere) {
  Points({NOTCH_GIRDER, NOTCH_CRANE_RUNWAY});
  p_.crane_girder = 1;
  Fatigue_Block& b = p_.fatigue_block;
  b.design_concept = 0;
  b.consequence_class = 1;
  b.gamma_Mf_standard = 1;
  b.gamma_Mf = 1.15;
  Fatigue_Head_Page = {1, 0, 0, 1.25};  // edited on the page
  for (const bool notch_page : {false, true}) {
    SCOPED_TRACE(notch_page ? "notch page" : "fatigue page");
    if (notch_page) {
      Build_Notches();
    } else {
      Build_Fatigue();
    }
    Paint();
    EXPECT_EQ(b.design_concept, 0);
    EXPECT_EQ(b.consequence_class, 1);
    EXPECT_EQ(b.gamma_Mf_standard, 1);
    EXPECT_EQ(b.gamma_Mf, 1.15);
    EXPECT_EQ(Fatigue_Head_Page.design_concept, 1);
    EXPECT_EQ(Fatigue_Head_Page.consequence, 0);
    EXPECT_EQ(Fatigue_Head_Page.standardised, 0);
    EXPECT_EQ(Fatigue_Head_Page.gamma_Mf, 1.25);
  }
}

}  // namespace
