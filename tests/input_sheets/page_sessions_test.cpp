// Scripted sessions of the plate-buckling page and the profile panel
// through the page host with the program's unit switch (page_scenarios.cpp):
// the user clicks, types, picks and saves; the tests read the saved position
// back with the program's reader, the item dump and the screen.
//
// Places on the screen follow by hand from the page layouts (a content
// point (x, y) is at (9 + x, 55 + y); a field is clicked 10 right of its x
// and 4 above its baseline, a check box or radio button 14 left of its x
// and 4 above its baseline):
//   - buckling page at x 20, y 30: fields at x 280 (screen 299); rows of
//     the default girder with shear lag and transverse load: L_e at y 387,
//     F_z,Ed 501, s_s 523, a_R 553; the radio "Beulwerte mit Werkzeug" at
//     (60, 324); with a given alpha_cr of a box girder the rows from y 396
//     (web, top flange, bottom flange, 22 apart); the single panel's
//     combination rows at y 612, 634, 656, 678 with the check boxes at
//     x 60 and the sigma_Ed,o fields at x 65; (700, 650) is an empty spot
//     (the single panel's session has a screen 800 high, the others 760).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "input_sheets/session_checks.h"
#include "platform/png_dump.h"
#include "position/position_record.h"
#include "support/test_support.h"

namespace {

using input_sheet_test::Environment;
using input_sheet_test::Expect_Golden;
using test_support::Read_File;
using test_support::Scenario_Run;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using Session = input_sheet_test::Page_Session;

Session Run_Session(const char* scenario, const std::string& script, std::map<std::string, std::string> extra = {},
                    int screen_height = 760) {
  return Session{Scenario_Run(PAGE_SCENARIOS, scenario,
                              ("screen 1100 " + std::to_string(screen_height) + "\n" + script).c_str(),
                              Environment(extra))};
}

using input_sheet_test::EMPTY_SPOT;
using input_sheet_test::Tick;
using input_sheet_test::Type_Into;

// ---------------------------------------------------------------------------
// Buckling page

// Typed in page units, saved in N and mm once; a negative load and a
// negative length stay as typed, for the input check to refuse (they once
// became the load's magnitude and a length of 0 without a word); a second
// single load 120 cm away turns the picture into the one with two loads.
TEST(Buckling_Session, TypedLoadAndLengthsAreSavedInNewtonsAndMillimetres) {
  const Session s = Run_Session("buckling",
                                Type_Into(280, 501, "150") + Type_Into(280, 553, "120") + Type_Into(280, 387, "250") +
                                    "snapshot page.png\n" + Type_Into(280, 501, "-150") + Type_Into(280, 523, "-5"),
                                {{"SHEAR_LAG", "1"}, {"TRANSVERSE", "1"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const Position_Record r = s.record();
  EXPECT_EQ(r.F_GZG, -150000.0);
  EXPECT_EQ(r.a_R, 1200.0);
  EXPECT_EQ(r.buckling.shear_lag_length, 2500.0);
  EXPECT_EQ(r.s_s, -5.0);
  EXPECT_TRUE(Contains(s.items(), "float_field 280 523 \"   -5.0\"")) << s.items();
  EXPECT_TRUE(Contains(s.items(), "bitmap 385 463 \"querlast_ss_2o.bmp (475,553)\""));
  EXPECT_TRUE(Contains(s.items(), "float_field 280 501 \"-150.00\""));
  Expect_Golden(s.run, "page.png", "buckling_page_shear_lag_transverse_load.png");
}

TEST(Buckling_Session, TheEigenvalueToolIsKeptForReducedStressesOnly) {
  const struct {
    const char* source;
    const char* method;
    const char* saved_source;
    bool suppress_box;
  } cases[] = {{"effective area", "1", "source 0\n", false}, {"reduced stresses", "2", "source 1\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Session s = Run_Session("buckling", Tick(60, 324) + EMPTY_SPOT, {{"METHOD", c.method}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    EXPECT_TRUE(Contains(s.run.out(), c.saved_source)) << s.run.out();
    EXPECT_EQ(Contains(s.items(), "lokales Beulen"), c.suppress_box);
  }
}

TEST(Buckling_Session, TheTopFlangesAmplificationFactorOfABoxGirder) {
  const Session s = Run_Session("buckling", Type_Into(280, 418, "1.85"), {{"BOX", "1"}, {"SOURCE", "2"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_TRUE(Contains(s.items(), "text 60 418 \"Flansch oben:\""));
  const Position_Record r = s.record();
  EXPECT_EQ(r.buckling.alpha_cr[0], 0.0);
  EXPECT_EQ(r.buckling.alpha_cr[1], 1.85);
  EXPECT_EQ(r.buckling.alpha_cr[2], 0.0);
}

// Stored: 0.005 in the first combination (off), the second and the fourth
// filled, the third empty.  The user ticks the first and types 55, switches
// the second off and the third on.  A combination switched off holds no
// stresses and shows none (its values come back when it is switched on
// again; it once showed them greyed while holding none).
TEST(Buckling_Session, StressCombinationsAreEditedSwitchedOffAndOn) {
  const Session s = Run_Session(
      "buckling",
      "snapshot start.png\n" + Tick(60, 612) + Tick(60, 634) + Tick(60, 656) + EMPTY_SPOT + Type_Into(65, 612, "55"),
      {{"SINGLE_PANEL", "1"},
       {"METHOD", "2"},
       {"COMBINATIONS", "1"},
       {"TRANSVERSE", "1"},
       {"STRESSES", "0.005 0 0 0;120 -80 35 0;0 0 0 0;100 100 0 40"},
       {"ONLINE", "1"},
       {"U", "0.874"}},
      800);
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const std::string items = s.items();
  EXPECT_TRUE(Contains(items, "check_box 60 612 \"  =1\" 0,0,0 1\nfloat_field 65 612 \"   55.0\" 0,0,0 1\n")) << items;
  EXPECT_TRUE(Contains(items, "check_box 60 634 \"  =0\" 0,0,0 1\nfloat_field 65 634 \"    0.0\" 192,192,192 0\n"));
  // Switched on without values: it stays on.
  EXPECT_TRUE(Contains(items, "check_box 60 656 \"  =1\" 0,0,0 1\nfloat_field 65 656 \"    0.0\" 0,0,0 1\n"));
  const Position_Record r = s.record();
  const auto& stresses = r.buckling.combination_stresses;
  EXPECT_EQ(stresses[STRESS_SIGMA_X_TOP][0], 55.0);
  for (const auto& component : stresses) {
    EXPECT_EQ(component[1], 0.0);  // switched off: its values are gone
    EXPECT_EQ(component[2], 0.0);
  }
  EXPECT_EQ(stresses[STRESS_SIGMA_X_TOP][3], 100.0);
  EXPECT_EQ(stresses[STRESS_SIGMA_Z][3], 40.0);
  Expect_Golden(s.run, "start.png", "buckling_page_single_panel.png");
}

}  // namespace

// ---------------------------------------------------------------------------
// Profile panel
//
// The girder's panel at x 20, y 30: the source buttons at (40, 30) and
// (40, 48); parametric: the kind list at (185, 70), whose open pop-up has
// row k's baseline at screen y 143 + 13 k with the text from x 199; the
// dimension fields at x 220 from y 92.  Library: the manager's button at
// (300, 20), 50 x 24.

namespace {

// How many pixels of the colour (0xRRGGBB) the text band of a pop-up row
// holds: from 9 above its baseline down to it, x from 199 to 260.
int Row_Pixels(const PNG_Image& image, int baseline, int rgb) {
  int n = 0;
  for (int y = baseline - 9; y <= baseline; ++y)
    for (int x = 199; x <= 260; ++x) n += input_sheet_test::Pixel(image, x, y) == rgb;
  return n;
}

constexpr const char* TYPE_MESSAGE = "Gew\\x84hlter Profiltyp ist in der Bibliothek nicht vorhanden.";

std::map<std::string, std::string> Parametric_I() {
  return {{"SOURCE", "0"}, {"KIND", "4"}, {"ROLLED", "0"}, {"DETAILED", "1"}};
}

}  // namespace

// The girder of plate buckling: kinds 4, 5, 7, 10, 13, 8, 1, 16.  The open
// list shows entry 0 blue, the flat bar green, the angle silver, the H
// profile black (the I profile is the chosen, highlighted row) and the
// hollow rectangle brown; picking the angle gives the message and the I
// profile again.
TEST(Profile_Session, PickingAKindNotAllowedGivesTheMessageAndTheFirstAllowed) {
  const Session s = Run_Session("profile",
                                "snapshot start.png\nclick 204 121\nsnapshot popup.png\nclick 210 179\n"
                                "expect_message \"" + std::string(TYPE_MESSAGE) + "\"\n",
                                Parametric_I());
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err() << s.run.trace();
  EXPECT_TRUE(Contains(s.run.out(), "girder kind 4 ")) << s.run.out();
  EXPECT_EQ(s.record().girder.kind, PROFILE_I);
  PNG_Image popup;
  std::string error;
  ASSERT_EQ(Read_PNG_File(s.run.file("popup.png").c_str(), &popup, &error), 0) << error;
  const struct {
    int row;
    int rgb;
  } rows[] = {{0, 0x0402FC}, {1, 0x008000}, {3, 0xC0C0C0}, {5, 0x000000}, {8, 0x804000}, {16, 0x008000}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    EXPECT_GT(Row_Pixels(popup, 143 + 13 * row.row, row.rgb), 0);
  }
  Expect_Golden(s.run, "start.png", "profile_panel_detailed_welded_i.png");
}

// A simplified I: the flange width typed is the top flange's; the page's
// builds leave the bottom flange as held (it follows the top one at the
// window's refresh after the change, Take_Option_Changes, which this
// session of the page alone does not run).
TEST(Profile_Session, TheSimplifiedFlangeWidthTypedIsTheTopFlanges) {
  std::map<std::string, std::string> knobs = Parametric_I();
  knobs["DETAILED"] = "0";
  const Session s = Run_Session("profile", Type_Into(220, 136, "250"), knobs);
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const Position_Record r = s.record();
  EXPECT_EQ(r.girder.b_fo, 250.0);
  EXPECT_NE(r.girder.b_fu, 250.0);
}

// A dimension beyond the range of a double is refused as it is typed: one
// message naming the field and the text typed (it once named neither,
// "Eingabewert außerhalb der sinnvollen Grenzen !"), and the flange width
// keeps its earlier value in the saved section.  One beyond the input check's bound (100 m for a width) is kept
// as typed: the input check refuses it with its box naming the field and
// the bound (it was once refused at the field with a box that named
// neither, and the field went back to its earlier value).
TEST(Profile_Session, ARefusedDimensionKeepsTheEarlierValue) {
  std::map<std::string, std::string> knobs = Parametric_I();
  knobs["DETAILED"] = "0";
  const double earlier = Run_Session("profile", "", knobs).record().girder.b_fo;
  for (const char* typed : {"1e999", "-1e999"}) {
    SCOPED_TRACE(typed);
    const Session s = Run_Session(
        "profile",
        Type_Into(220, 136, typed) + "expect_message \"Fehler: b_f = \\xAE" + typed + "\\xAF ist keine g\\x81ltige Zahl !\"\n",
        knobs);
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err() << s.run.trace();
    const std::string trace = s.run.trace();
    // One box, titled as every box of a refused value is.
    const std::string box = "\nDraw_Message \xAE" "Eingabefehler\xAF";
    ASSERT_NE(trace.find(box), std::string::npos) << trace;
    EXPECT_EQ(trace.find(box), trace.rfind(box)) << trace;
    EXPECT_EQ(trace.find("\nPrintMessage"), std::string::npos) << trace;
    const Position_Record r = s.record();
    EXPECT_EQ(r.girder.b_fo, earlier);
    EXPECT_EQ(r.girder.b_fu, earlier);
  }
  const Session s = Run_Session("profile", Type_Into(220, 136, "100001"), knobs);
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_EQ(s.record().girder.b_fo, 100001.0);
}

namespace {

// The environment's new profile manager, played by a shell script in a
// program directory of its own that answers with the name given.
struct Profile_Manager_Double {
  test_support::Temporary_Directory exec, temp;
  explicit Profile_Manager_Double(const std::string& answer) {
    const std::string script = "#!/bin/sh\nsleep 0.2\necho '" + answer + "' > \"$TEMP/PROFIL\"\n";
    test_support::Write_File(exec.file("Lorvik.exe"), script);
    std::filesystem::permissions(exec.file("Lorvik.exe"), std::filesystem::perms::owner_all);
  }
  std::map<std::string, std::string> Knobs(const char* allowed) const {
    return {{"EXEC", exec.path().string()},
            {"TEMP", temp.path().string()},
            {"WKE_SPAWNED_WINDOW", "WKE - Profilmanager 2.0"},
            {"SOURCE", "1"},
            {"NAME", "HE 300 A"},
            {"ALLOWED", allowed}};
  }
};

constexpr const char* PRESS_MANAGER = "click 334 87\nclick 700 450\n";

}  // namespace

// The manager gets the last name as its default (blanks as '~') and the
// families of the allowed kinds as its filter; its HE 300 B is taken as a
// profile of the I family with the library's dimensions (EN 10365: h 300,
// b 300, t_w 11, t_f 19, r 27).
TEST(Profile_Session, TheManagersProfileTakesTheAllowedKind) {
  const struct {
    const char* source;
    const char* allowed;
    const char* filter;
  } cases[] = {{"I profiles only", "4", "FILTER=D\xAF"}, {"every kind", "0", "FILTER=ZKULTDR\xAF"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Profile_Manager_Double manager("HE 300 B");
    const Session s = Run_Session("profile", PRESS_MANAGER, manager.Knobs(c.allowed));
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    EXPECT_TRUE(Contains(s.run.trace(), "/Lorvik.exe TRANSFER DEFAULT=HE~300~A " + std::string(c.filter)))
        << s.run.trace();
    const Position_Record r = s.record();
    EXPECT_TRUE(Is_I_Like(r.girder.kind)) << r.girder.kind;
    EXPECT_TRUE(Contains(r.girder.name, "HE 300 B")) << r.girder.name;
    constexpr double LIBRARY_FLOAT = 1e-4;  // mm: the library's single-precision cm
    EXPECT_NEAR(r.girder.h, 300.0, LIBRARY_FLOAT);
    EXPECT_NEAR(r.girder.t_w, 11.0, LIBRARY_FLOAT);
    EXPECT_NEAR(r.girder.t_fo, 19.0, LIBRARY_FLOAT);
  }
}

// A library girder stored with a negative height (a damaged file) keeps it
// while the page is built, and the profile chosen anew with the manager
// takes the library's dimensions (HE 300 B: h 300, t_w 11, t_f 19).
TEST(Profile_Session, AProfileChosenAnewTakesTheLibrarysDimensionsOverADamagedOne) {
  const Profile_Manager_Double manager("HE 300 B");
  std::map<std::string, std::string> knobs = manager.Knobs("4");
  knobs["H"] = "-290";
  const Session s = Run_Session("profile", PRESS_MANAGER, knobs);
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const Position_Record r = s.record();
  EXPECT_TRUE(Contains(r.girder.name, "HE 300 B")) << r.girder.name;
  constexpr double LIBRARY_FLOAT = 1e-4;  // mm: the library's single-precision cm
  EXPECT_NEAR(r.girder.h, 300.0, LIBRARY_FLOAT);
  EXPECT_NEAR(r.girder.t_w, 11.0, LIBRARY_FLOAT);
  EXPECT_NEAR(r.girder.t_fo, 19.0, LIBRARY_FLOAT);
}

// A name longer than the section's 39 characters is no profile of the
// library: it is refused with the message, never cut to one.
TEST(Profile_Session, AManagersNameTooLongForTheSectionIsRefused) {
  const std::string long_name = "HE 300 B" + std::string(52, 'X');
  const Profile_Manager_Double manager(long_name);
  const Session s = Run_Session("profile", std::string(PRESS_MANAGER) + "expect_message \"" + TYPE_MESSAGE + "\"\n",
                                manager.Knobs("0"));
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err() << s.run.trace();
  const Position_Record r = s.record();
  EXPECT_TRUE(Contains(r.girder.name, "HE 300 A")) << r.girder.name;
  EXPECT_FALSE(Contains(r.girder.name, "XXX"));
}

// The profile manager answers, but the profile file of the library (with
// the new manager ProfilData.bin in DATA) is missing: the message names the
// file, and the parametric girder that was switched to the library stays
// as it was.
TEST(Profile_Session, AMissingProfileFileIsNamedAndTheGirderStays) {
  const Profile_Manager_Double manager("HE 300 B");
  test_support::Temporary_Directory data;
  std::map<std::string, std::string> knobs = manager.Knobs("4");
  knobs["SOURCE"] = "0";
  knobs["KIND"] = "4";
  knobs["DATA"] = data.path().string();
  const std::string file = data.file("ProfilData.bin");
  const Session s = Run_Session("profile",
                                Tick(40, 30) + PRESS_MANAGER + "expect_message \"Die Profildatei\\n" + file +
                                    "\\nist nicht vorhanden.\"\n",
                                knobs);
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err() << s.run.trace();
  EXPECT_TRUE(Contains(s.run.trace(), "/Lorvik.exe TRANSFER")) << s.run.trace();
  const Position_Record r = s.record();
  EXPECT_EQ(r.girder.source, SECTION_SOURCE_PARAMETRIC);
  EXPECT_EQ(r.girder.kind, PROFILE_I);
}

// A library angle held where only I profiles are allowed stays as held,
// however often the page is built, without the panel's message: the input
// check refuses it as a batch run does (the panel once blanked the name).
TEST(Profile_Session, ALibraryProfileHeldOfAKindNotAllowedStaysForTheInputCheck) {
  const Session s = Run_Session("profile", "click 700 450\nclick 700 450\n",
                                {{"SOURCE", "1"}, {"NAME", "L70X7"}, {"ALLOWED", "4"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err() << s.run.trace();
  EXPECT_FALSE(Contains(s.run.trace(), "\nDraw_Message")) << s.run.trace();
  EXPECT_EQ(std::string(s.record().girder.name).substr(0, 5), "L70X7");
}

// Two panels keep their library names apart over every build.
TEST(Profile_Session, TwoPanelsKeepTheirNames) {
  const Session s = Run_Session("profile", "click 700 450\nclick 700 450\n",
                                {{"SOURCE", "1"}, {"NAME", "HE300B"}, {"ALLOWED", "0"}, {"TWO", "1"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const Position_Record r = s.record();
  EXPECT_TRUE(Contains(r.girder.name, "HE300B")) << r.girder.name;
  EXPECT_EQ(r.girder.kind, PROFILE_H);
  EXPECT_TRUE(Contains(r.layouts[LAYOUT_WEB].section.name, "L70X7")) << r.layouts[LAYOUT_WEB].section.name;
  EXPECT_EQ(r.layouts[LAYOUT_WEB].section.kind, PROFILE_ANGLE);
}
