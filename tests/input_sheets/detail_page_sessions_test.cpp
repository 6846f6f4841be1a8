// Scripted sessions of the fatigue pages, the load-introduction page and
// the crane-runway block through the page host with the program's unit
// switch and its refresh after every change (detail_page_scenarios.cpp):
// the user clicks, types, picks and saves; the tests read the saved
// position back with the program's reader and look at the item dump.
//
// Places on the screen follow by hand from the page layouts (a content
// point (x, y) is at (9 + x, 55 + y); a field is clicked 10 right of its x
// and 4 above its baseline, a check box or radio button 14 left of its x
// and 4 above its baseline); pages at x 20, y 30 on a screen 1100 wide:
//   - fatigue page of the default crane girder (162): F_z,Ed at (242, 74),
//     the flat bar's width at (250, 162); the crane-class list at (284,
//     561); the next class's lambda_sigma and lambda_tau at (270, 627) and
//     (270, 649);
//   - gamma_Mf block: "genormt)" at (157, 30), the concepts at (40, 70) and
//     (40, 88); without "genormt" the gamma_Mf field at (280, 52);
//   - notch page: the button "alle an/aus" at (423, 62), its picture from
//     x 403 to 416 and y 53 to 66;
//   - load-introduction page of a bending girder: "Nachweis der
//     Flanschbiegung (GZG)" at (40, 350);
//   the empty spot of the sessions, content (700, 650), lies beside every
//   page.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "input_sheets/session_checks.h"
#include "support/test_support.h"

namespace {

using input_sheet_test::Environment;
using test_support::Read_File;
using test_support::Scenario_Run;
using Session = input_sheet_test::Page_Session;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

Session Run_Session(const char* scenario, const char* edition, const std::string& script,
                    std::map<std::string, std::string> extra = {}) {
  extra["WKE_APPLICATION_NUMBER"] = edition;
  return Session{Scenario_Run(DETAIL_PAGE_SCENARIOS, scenario, ("screen 1100 800\n" + script).c_str(),
                              Environment(extra))};
}

using input_sheet_test::EMPTY_SPOT;
using input_sheet_test::Tick;
using input_sheet_test::Type_Into;

// ---------------------------------------------------------------------------
// Crane-runway block

// A wheel load typed negative is saved as typed, in N, for the input check
// to refuse (it once became its magnitude without a word); a flat bar typed
// 20 mm wide is 30 mm wide, head and foot, as the input check takes it.
TEST(Crane_Runway_Session, ANegativeWheelLoadAndANarrowFlatBar) {
  const Session s = Run_Session("fatigue", "162", Type_Into(242, 74, "-150") + Type_Into(250, 162, "20"));
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const Position_Record r = s.record();
  EXPECT_EQ(r.F_GZG, -150000.0);
  EXPECT_EQ(r.crane_rail.b_r, 30.0);
  EXPECT_EQ(r.crane_rail.b_k, 30.0);
  EXPECT_TRUE(Contains(s.items(), "float_field 242 74 \" -150.0\"")) << s.items();
  EXPECT_TRUE(Contains(s.items(), "float_field 250 162 \"  30.0\""));
}

// ---------------------------------------------------------------------------
// gamma_Mf

// With "genormt" the refresh takes gamma_Mf of EN 1993-1-9 Table 3.1 for
// the chosen concept with high consequence (safe life 1.35, damage
// tolerant 1.15); without it the typed value is kept.
TEST(Gamma_Mf_Session, TheAnnexValueOfTheConceptOrTheTypedOne) {
  const struct {
    const char* source;
    std::string script;
    int standard;
    double gamma_Mf;
    const char* shown;
  } cases[] = {
      {"safe life, high consequence", Tick(40, 88), 1, 1.35, "float_field 280 110 \"  1.35\" 4,2,252 0"},
      {"back to damage tolerant", Tick(40, 88) + Tick(40, 70), 1, 1.15, "float_field 280 110 \"  1.15\" 4,2,252 0"},
      {"own value", Tick(157, 30) + Type_Into(280, 52, "1.25"), 0, 1.25, "float_field 280 52 \"  1.25\" 0,0,0 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Session s = Run_Session("gamma", "162", c.script, {{"GAMMA_STANDARD", "1"}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    const Position_Record r = s.record();
    EXPECT_EQ(r.fatigue_block.gamma_Mf_standard, c.standard);
    EXPECT_DOUBLE_EQ(r.fatigue_block.gamma_Mf, c.gamma_Mf);
    EXPECT_TRUE(Contains(s.items(), c.shown)) << s.items();
    EXPECT_EQ(Contains(s.items(), "Bemessungskonzept:"), c.standard == 1);
  }
}

// ---------------------------------------------------------------------------
// Damage equivalence factors

// A class picked from the list: the refresh sets the factors of the class
// and of the next one (EN 1991-3 Table 2.12: S4 0.500 / 0.660, S5 0.630 /
// 0.758, S6 0.794 / 0.871).
TEST(Damage_Factors_Session, PickingTheCraneClassSetsTheFactorsOfTheTable) {
  const struct {
    const char* source;
    const char* keys;  // from S2
    int crane_class;
    double sigma, tau, sigma_next, tau_next;
  } cases[] = {
      {"S4", "key down down enter\n", 4, 0.500, 0.660, 0.630, 0.758},
      {"S5", "key down down down enter\n", 5, 0.630, 0.758, 0.794, 0.871},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Session s = Run_Session("fatigue", "162", std::string("click 303 612\n") + c.keys + EMPTY_SPOT,
                                  {{"CLASS", "2"}, {"LAMBDA_STANDARD", "1"}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    const Position_Record r = s.record();
    EXPECT_EQ(r.crane_rail.crane_class, c.crane_class);
    EXPECT_DOUBLE_EQ(r.fatigue_block.lambda_sigma, c.sigma);
    EXPECT_DOUBLE_EQ(r.fatigue_block.lambda_tau, c.tau);
    EXPECT_DOUBLE_EQ(r.fatigue_block.lambda_sigma_next, c.sigma_next);
    EXPECT_DOUBLE_EQ(r.fatigue_block.lambda_tau_next, c.tau_next);
    char shown[64];
    std::snprintf(shown, sizeof shown, "float_field 270 627 \"%6.3f\" 4,2,252 0", c.sigma_next);
    EXPECT_TRUE(Contains(s.items(), shown)) << s.items();
  }
}

// S9 has no next class in the table: the next-class factors are typed and
// kept through the refresh.
TEST(Damage_Factors_Session, TheNextClassFactorsOfS9AreTypedAndKept) {
  const Session s = Run_Session("fatigue", "162", Type_Into(270, 627, "1.7") + Type_Into(270, 649, "1.4"),
                                {{"CLASS", "9"}, {"LAMBDA_STANDARD", "1"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const Position_Record r = s.record();
  EXPECT_EQ(r.fatigue_block.lambda_sigma_next, 1.7);
  EXPECT_EQ(r.fatigue_block.lambda_tau_next, 1.4);
  EXPECT_TRUE(Contains(s.items(), "float_field 270 627 \" 1.700\" 0,0,0 1")) << s.items();
  EXPECT_TRUE(Contains(s.items(), "float_field 270 649 \" 1.400\" 0,0,0 1"));
  EXPECT_FALSE(Contains(s.items(), "Kranklasse S10"));
}

// ---------------------------------------------------------------------------
// Notch-case page

// "alle an/aus" acts at the next build; the first point decides.  The
// points are those the input check generates for the default crane girder:
// the governing ones of each group on, the first of them among them.
// Pressed once every point is off, pressed again every point on; the
// refresh after each press keeps the user's switches.
TEST(Notch_Session, AllOnOffFollowsTheFirstPoint) {
  const std::string press = "click 418 114\n" + std::string(EMPTY_SPOT);
  const struct {
    const char* source;
    std::string script;
    int active;  // of every point; -1 mixed
  } cases[] = {{"not pressed", "", -1}, {"pressed once", press, 0}, {"pressed twice", press + press, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Session s = Run_Session("notch", "162", c.script, {{"REFRESH", "1"}, {"GOVERNING", "0"}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    const Fatigue_Block b = s.record().fatigue_block;
    ASSERT_GT(b.point_count, 2);
    int on = 0;
    for (int i = 0; i < b.point_count; ++i) on += b.points[i].active;
    if (c.active < 0) {
      EXPECT_EQ(b.points[0].active, 1);
      EXPECT_GT(on, 0);
      EXPECT_LT(on, b.point_count);
    } else {
      EXPECT_EQ(on, c.active * b.point_count);
    }
    EXPECT_EQ(b.governing_points_only, 0);
  }
}

// ---------------------------------------------------------------------------
// Load-introduction page

// The flange bending of a bending girder whose load goes in through ribs
// is greyed: a click on it changes nothing.  Without ribs it is chosen.
TEST(Load_Intro_Session, AClickOnTheGreyedFlangeBendingChangesNothing) {
  const struct {
    const char* source;
    const char* ribs;
    int serviceability;
  } cases[] = {{"with ribs", "1", 0}, {"without ribs", "0", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Session s = Run_Session("load_intro", "163", Tick(40, 372) + EMPTY_SPOT,
                                  {{"CRANE", "0"}, {"RIBS", c.ribs}, {"STIFFENERS", "1"}, {"A", "2500"}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    EXPECT_EQ(s.record().load_intro.serviceability, c.serviceability) << s.items();
  }
}

// ---------------------------------------------------------------------------
// Previews

// A paint of any page leaves the position as it found it: the file saved
// after the paint equals the one saved before, byte for byte -- also with
// rib width, rib length and cut-out 0, which the load-introduction preview
// draws with their defaults.
TEST(Preview_Session, APaintLeavesThePositionFileAsItWas) {
  const struct {
    const char* scenario;
    const char* edition;
  } cases[] = {{"fatigue", "162"}, {"notch", "162"}, {"load_intro", "163"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    const Session s = Run_Session(c.scenario, c.edition, "snapshot page.png\n",
                                  {{"BEFORE", "1"},
                                   {"CRANE", "0"},
                                   {"GIRDER", "HEB300"},
                                   {"RIBS", "1"},
                                   {"STIFFENERS", "1"},
                                   {"A", "2500"},
                                   {"RIB", "0 0 0"},
                                   {"KIND", "1"},
                                   {"POINTS", "0 1* 2 3 0"},
                                   {"GAMMA_STANDARD", "0"}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    const std::string before = Read_File(s.run.file("before.INP"));
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(s.saved(), before);
    const Position_Record r = s.record();
    EXPECT_EQ(r.transverse_stiffener.h, 0.0);
    EXPECT_EQ(r.transverse_stiffener.b_fo, 0.0);
    EXPECT_EQ(r.c_st, 0.0);
  }
}

// ---------------------------------------------------------------------------
// The pages as a person sees them, each with its preview and the maximum
// utilisation of a current online calculation (pictures frozen after a
// look): the fatigue page of the default crane girder under crane class S4
// (its factors set by the refresh), the notch-case page with five points
// of the girder, transverse and longitudinal stiffeners and crane runway,
// the second a weld point, the last switched off, their verdicts "ok",
// "nicht ok" (1.015: a point has no tolerance), "---" (nothing computed)
// and "ok", and the maximum 1.015 within a tolerance of 2 %, and the load-introduction page of a bending
// girder with a welded-on plate and the patch-loading check.

TEST(Detail_Page_Golden, ThePagesWithTheirPreviews) {
  const struct {
    const char* scenario;
    const char* edition;
    std::map<std::string, std::string> environment;
    const char* golden;
  } pages[] = {
      {"fatigue", "162", {{"CLASS", "4"}, {"REFRESH", "1"}, {"ONLINE", "1"}, {"U", "0.826"}},
       "fatigue_page_crane_girder_s4.png"},
      {"notch", "162", {{"POINTS", "0 1* 2 3 0x"},
                        {"POINT_U", "0.5 1.015 0.005 0.9 0.3"},
                        {"GOVERNING", "0"},
                        {"ONLINE", "1"},
                        {"U", "1.015"},
                        {"TOLERANCE", "2"}}, "notch_page_five_points.png"},
      {"load_intro", "163", {{"CRANE", "0"}, {"KIND", "1"}, {"TRANSVERSE", "1"}, {"REFRESH", "1"}, {"ONLINE", "1"},
                             {"U", "0.701"}}, "load_intro_page_bending_girder.png"},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.golden);
    const Session s = Run_Session(page.scenario, page.edition, "snapshot page.png\n", page.environment);
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    input_sheet_test::Expect_Golden(s.run, "page.png", page.golden);
  }
}

// ---------------------------------------------------------------------------
// Batch runs of the fatigue and load-introduction samples show no page: their
// "-refresh" traces hold no sheet, view area, message box or file chooser.

TEST(Detail_Batch_Run, TheSamplesRefreshRunsOpenNoSheet) {
  const struct {
    const char* file_number;
    const char* edition;
  } samples[] = {{"2", "162"}, {"3", "163"}};
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.edition);
    const std::string trace = input_sheet_test::Sample_Refresh_Trace(sample.file_number, sample.edition);
    ASSERT_TRUE(Contains(trace, "Program_Start"));
    for (const char* call : input_sheet_test::WINDOW_CALLS) {
      SCOPED_TRACE(call);
      EXPECT_FALSE(Contains(trace, call));
    }
  }
}

}  // namespace
