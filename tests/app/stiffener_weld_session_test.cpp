// The throats of the transverse stiffeners' welds at the window of the
// fatigue edition: the system page (tab 1) shows a_st,f below the
// stiffeners' cut-out ("Schweißnahtdicke", field drawn at (868, 395) on the
// screen of 1280 × 1024 for the girders below) and a_st,w below it ("am
// Steg", at (868, 417)); the window keeps them, saves them and the run
// counts each in the attachment length of the points at its welds
// (EN 1993-1-9 Table 8.4 detail 7), a web weld of no throat refused in one
// box as the batch run refuses it.  The load-introduction edition keeps
// its rib throats as before.
//
// The position: a welded girder 800 × 10 with flanges 300 × 20, a = 6 mm,
// no wheel, transverse stiffeners 100 × 30 at a = 2000 mm, M_y 1000 and
// -200 kNm, every notch point on (the sample B001_02.INP changed).  By
// hand (fatigue_details_verdict_test.cpp): with a_st,f = 8 mm l = 30 +
// 2·√2·8 = 52.6 mm > 50, category 71, U = 1.062 at point 17; without the
// throat l = 30 mm, 80, U = 0.942.  The window once set both throats to 0
// for every position of the edition, so that a file opened and saved
// unchanged lost a_st,f and passed at 0.942.
#include <gtest/gtest.h>

#include <string>

#include "app/fatigue_positions.h"
#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;  // the main sheet's places
using namespace fatigue_positions;
using test_support::Read_File;

// The a_st,f field on tab 1 (its text drawn at (868, 395)), the a_st,w
// field below it (at (868, 417)).
constexpr const char* A_ST_F_FIELD = "click 880 391\n";
constexpr int A_ST_F_TEXT_X = 868, A_ST_F_TEXT_Y = 395;
constexpr const char* A_ST_W_FIELD = "click 880 413\n";
constexpr int A_ST_W_TEXT_Y = 417;

// A printed utilisation is good to half a unit of its last digit.
constexpr double PRINTED_U_TOLERANCE = 0.0005;

const Welded_I GIRDER{800.0, 10.0, 300.0, 20.0, 300.0, 20.0, 6.0, 6.0};

// The position with the stiffeners' line c_st, a_st,w, a_st,f, a given.
std::string Stiffened_Position(bool bending, const std::string& values) {
  std::string position = Every_Point(Without_Wheel(With_Girder(Read_File(COMPONENT + "B001_02.INP"), GIRDER)));
  if (bending) position = Bending_Girder(position);
  return With_Transverse_Stiffeners(With_Forces(position, 50.0, -10.0, 1000.0, -200.0), 100.0, 30.0, values);
}

double Hand_U(double category) {
  return GAMMA_MF * LAMBDA_SIGMA * Gross_Section(GIRDER).Sigma_Range(1200.0, 20.0) / category;
}

class Stiffener_Weld_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "162";
    environment_["WKE_TRACE_DRAWING"] = "1";
  }
};

// Opened and saved unchanged, and with the throat typed into its field:
// the saved line keeps a_st,f and a_st,w, the list the window writes is the
// batch list of the saved file, and it fails at the hand value 1.062, for a
// crane-runway and a bending girder alike.
TEST_F(Stiffener_Weld_Session, TheFlangeWeldThroatIsKeptSavedAndCounted) {
  const std::string kept = " 0.000000 5.000000 8.000000 2000.000000";
  const struct Case {
    const char* source;
    bool bending;
    std::string start;   // the line of the position opened
    std::string typing;  // at the window, before "Ende"
  } cases[] = {
      {"crane-runway girder, saved unchanged", false, " 0.0 5.0 8.0 2000.0", ""},
      {"bending girder, saved unchanged", true, " 0.0 5.0 8.0 2000.0", ""},
      {"crane-runway girder, 8 typed into the field", false, " 0.0 5.0 0.0 2000.0",
       std::string(A_ST_F_FIELD) + "type \"8\"\nkey enter\n"},
      {"bending girder, 8 typed into the field", true, " 0.0 5.0 0.0 2000.0",
       std::string(A_ST_F_FIELD) + "type \"8\"\nkey enter\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    test_support::Write_File(tree_.file("work/B001_01.INP"), Stiffened_Position(c.bending, c.start));
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", c.typing, END, END_SAVE}));
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    EXPECT_EQ(Text_Drawn_Before(Trace(), A_ST_F_TEXT_X, A_ST_F_TEXT_Y, Trace().size()), "   8.0");

    const std::string saved = Work_File("B001_01.INP");
    EXPECT_EQ(Transverse_Values_Of(saved), kept);
    const std::string list = Work_File("B001_01.OLI");
    EXPECT_EQ(list, Batch_List_Of(saved));
    EXPECT_NEAR(Max_U_Of_List(list), Hand_U(71.0), PRINTED_U_TOLERANCE);
    EXPECT_TRUE(Contains(list, cp850::Utf8_To_Cp850("Tragfähigkeit nicht gewährleistet !!"))) << list;
    EXPECT_FALSE(Contains(list, "Nahtdicke der Quersteifen am Gurt")) << list;
  }
}

// The web welds' throat: a position whose stiffeners have none (a_st,w 0,
// as the window once saved every position of the edition) is refused at
// once, one box naming a_st,w with its value, kept and refused by
// the batch run of the file saved; 5 mm typed into the field below a_st,f
// is shown, saved and verified: the girder fails at the flange points'
// 1.062 by hand (a_st,w 5 mm gives the web ends l = 30 + 14.1 = 44.1 mm,
// 80).
TEST_F(Stiffener_Weld_Session, TheWebWeldThroatIsShownSavedAndRefusedWithoutAThroat) {
  const std::string box = "Fehler: a_st,w = 0.0 mm ≤ 0.1 mm, Schweißnähte der Quersteifen am Steg fehlen !"_cp;
  const std::string line = "Fehler: Schweißnähte der Quersteifen am Steg a╬\\st,w╬r = 0.0 mm ≤ 0.1 mm, Nahtdicke fehlt"_cp;
  const struct Case {
    const char* source;
    std::string typing;  // at the window, before "Ende"
    std::string saved;   // the line saved
    bool refused;
  } cases[] = {
      {"saved unchanged", "", " 0.000000 0.000000 8.000000 2000.000000", true},
      {"5 typed into the field", std::string(A_ST_W_FIELD) + "type \"5\"\nkey enter\n",
       " 0.000000 5.000000 8.000000 2000.000000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    test_support::Write_File(tree_.file("work/B001_01.INP"), Stiffened_Position(true, " 0.0 0.0 8.0 2000.0"));
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", c.typing, END, END_SAVE}));
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string trace = Trace();
    EXPECT_EQ(Text_Drawn_Before(trace, A_ST_F_TEXT_X, A_ST_W_TEXT_Y, trace.size()), c.refused ? "   0.0" : "   5.0");
    // The box at once, titled and naming the field, its line below.
    const std::string shown = "\nDraw_Message \xAE" "Eingabefehler\xAF\n  \xAE" + box + "\xAF\n";
    EXPECT_EQ(Occurrences(trace, shown), 1u) << trace;

    const std::string saved = Work_File("B001_01.INP");
    EXPECT_EQ(Transverse_Values_Of(saved), c.saved);
    const std::string list = Work_File("B001_01.OLI");
    EXPECT_EQ(list, Batch_List_Of(saved));
    EXPECT_EQ(Contains(list, line), c.refused) << list;
    EXPECT_TRUE(Contains(list, "Tragfähigkeit nicht gewährleistet !!"_cp)) << list;
    if (!c.refused) {
      EXPECT_NEAR(Max_U_Of_List(list), Hand_U(71.0), PRINTED_U_TOLERANCE);
    }
  }
}

// The load-introduction sample with its ribs, opened and saved unchanged,
// keeps its rib throats.
TEST_F(Stiffener_Weld_Session, TheLoadIntroductionKeepsItsRibThroats) {
  environment_["WKE_APPLICATION_NUMBER"] = "163";
  const std::string sample = Read_File(COMPONENT + "B001_03.INP");
  const std::string saved = Open_And_Save_Unchanged(sample);
  EXPECT_EQ(Transverse_Values_Of(saved), Transverse_Values_Of(sample));
}

}  // namespace
