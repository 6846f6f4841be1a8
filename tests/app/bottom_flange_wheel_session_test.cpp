// The wheel moved between the flanges of a crane-runway girder at the
// window (edition 163, the screen of 1280 x 1024 pixels, places of the
// register tabs and icons in main_sheet_places.h), with online calculation.
//
// The position: the load-introduction sample (examples/component/
// B001_03.INP) with a bottom flange of t_fu = 40 mm, welds a_u = 3 mm to the
// web, the wheel n = 30 mm from the flange edge, the next wheel a_R = 400
// mm away, F_z,Ed = 10 kN in both limit states, the patch-loading switch on
// (line 42, first value 1), the wheel on the top flange.  On tab 2 the
// choice "Radlast am Obergurt" stands at the screen point (94, 152) (the
// content area's (85, 97)); a click opens it, a key down and Enter take
// "Radlast am Untergurt" (a key up and Enter the top flange again).  With
// online calculation the tab shows the maximum at (858, 694), the loads
// tabs "Lasten GZT" and "Lasten" their limit state's at (715, 98).
//
// Hand values of the wheel on the bottom flange at the girder end (wheel
// position 0, unsupported and unreinforced: the page's default):
//   the girder 700 × 12, flanges 320 × 20 and 320 × 40: A = 26 880 mm², z_s =
//   423.33 mm, I_y = 2254.04e6 mm⁴, the lower face 276.67 mm and the middle
//   of the bottom flange 256.67 mm below the centroid, S_f = 12 800·256.67 =
//   3.2853e6 mm³;
//   the welds to the web (EN 1993-6 6.7, EN 1993-1-8 4.5.3.2, f_1w,d = 360
//   N/mm²): the 45° spread m' = (320 - 12)/2 - 30 = 124 mm reaches the web
//   on one side of the wheel only (a_R = 400 ≥ 2 m'), l = 124 mm:
//   sigma_perp = 10 000/(√2·3·124) = 19.01, in (200 kNm, 250 kN) q_x =
//   250 000·3.2853e6/(2·2254.04e6) = 182.19 N/mm, tau_par = 60.73,
//   sigma_1,w,Ed = (4·19.01² + 3·60.73²)^½ = 111.85, U_GZT = 0.311 (the
//   flange's capacity, l_eff = 2(m + n) = 301.21 mm, m = 120.61 mm, in
//   (350 kNm) sigma_x = 39.85: F_z,Rd = 301.21·40²·235/(4·120.61)·(1 -
//   (39.85/235)²) = 228.0 kN, U = 0.044);
//   the flange's bending at the three points (EN 1993-6 5.8, 7.5(2),
//   sigma_Rd = 235): mu = 2·30/308 = 0.1948, F/t² = 10 000/40² = 6.25
//   N/mm², two wheels closer than 1.5 b_fu = 480 mm: the local stresses
//   doubled; at the unreinforced end sigma_uy = 2·(5.6 - 3.225 mu - 2.8
//   mu³)·6.25 = 61.89 at every point; under the wheel (point 1) c_x1 =
//   2.230 - 1.490 mu + 1.390 e^(-18.33 mu) = 1.9779, sigma_ux = 2·1.9779·
//   6.25 = 24.72; in (250 kNm, 100 kN) sigma_x = 250e6·276.67/2254.04e6 +
//   24.72 = 55.41, tau = 100 000/(640·12) = 13.02 (the mean web shear the
//   check takes): sigma_v = (55.41² + 61.89² - 55.41·61.89 + 3·13.02²)^½ =
//   63.09, U_GZG = 0.268.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "input_sheets/session_checks.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using batch_run::Replaced_Once;
using test_support::Read_File;

constexpr const char* WHEEL_SIDE = "click 94 152\n";
constexpr const char* TO_BOTTOM_FLANGE = "key down\nkey enter\n";
constexpr const char* TO_TOP_FLANGE = "key up\nkey enter\n";
constexpr const char* EMPTY_SPOT = "click 709 905\n";

// The position lines the sessions look at: the patch-loading switch, and
// the serviceability wheel's line with the flange (0 top, 1 bottom).
constexpr const char* PATCH_LOADING_ON = "\n 1 1\n 1 0 0 20.000000";
std::string Wheel_Line(int flange, const char* H_GZG, const char* s_s, const char* e_y) {
  return std::string(" 10000.000000 ") + H_GZG + " 400.000000 " + std::to_string(flange) + " " + s_s + " " + e_y +
         " 0 30.000000 0 0 0.000000\n";
}

// The sample with the girder, welds, wheel and loads above, the wheel on
// the top flange.
std::string Start_Position() {
  std::string s = Read_File(COMPONENT + "B001_03.INP");
  EXPECT_NE(s.find(PATCH_LOADING_ON), std::string::npos);
  s = Replaced_Once(s, " 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 5.000000\n",
                    " 320.000000 20.000000 320.000000 40.000000 0 0.000000 5.000000 3.000000\n");
  s = Replaced_Once(s, " 100000.000000 10000.000000 0.000000 0 66.732503 12.500000 0 0.000000 0 0 0.000000\n",
                    Wheel_Line(0, "10000.000000", "66.732503", "12.500000"));
  return Replaced_Once(s, " 135000.000000 13500.000000\n", " 10000.000000 13500.000000\n");
}

class Bottom_Flange_Wheel_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "163";
    environment_["WKE_TRACE_DRAWING"] = "1";
  }
  test_support::Process_Result Run(const std::string& position, const std::string& script) {
    test_support::Write_File(tree_.file("work/B001_03.INP"), position);
    test_support::Write_File(tree_.file("work/B001_03.TXT"), Read_File(COMPONENT + "B001_03.TXT"));
    std::filesystem::remove(tree_.file("trace"));
    return Run_Script("screen 1280 1024\n" + script, "3");
  }
  std::string Saved() const { return Work_File("B001_03.INP"); }
};

// Where the sheet returns the item of a click ("Edit_Prop_Sheet -> <item>":
// a register member 10001 to 10004) in the trace, from the place from on.
std::size_t Returned(const std::string& trace, const std::string& item, std::size_t from = 0) {
  const std::size_t at = trace.find("Edit_Prop_Sheet -> " + item, from);
  EXPECT_NE(at, std::string::npos) << item;
  return at == std::string::npos ? trace.size() : at;
}

// The sample's wheel moved to the bottom flange at the window: the page no
// longer shows the patch-loading switch, and the switch asks for nothing
// there (a hanging wheel puts the web in tension).  The pages show the
// run's utilisations, 0.311 on tab 2 and on "Lasten GZT", 0.268 (GZG) on
// "Lasten", all "ok", and the batch run of the saved file lists the same
// and passes without a check "nicht durchgeführt" (the run once failed on
// the patch loading whatever its checks gave).  The switch stays in the
// file.
TEST_F(Bottom_Flange_Wheel_Session, TheWheelOnTheBottomFlangePassesWithThePatchLoadingSwitchKept) {
  const auto result = Run(Start_Position(), std::string(TAB_2) + WHEEL_SIDE + TO_BOTTOM_FLANGE + EMPTY_SPOT + ONLINE +
                                                "snapshot bottom_flange_wheel_tab2.png\n" + THIRD_MEMBER +
                                                FOURTH_MEMBER + END + END_SAVE);
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;
  const std::string trace = Trace();
  // Tab 2 as the choice left it (Enter taken), before "Lasten GZT".
  const std::size_t chosen = trace.find("getkey -> 13\n");
  ASSERT_NE(chosen, std::string::npos) << trace;
  const std::size_t loads_uls = Returned(trace, "10003\n", chosen);
  const std::size_t loads = Returned(trace, "10004\n", loads_uls);
  const std::size_t end = Returned(trace, "", loads + 1);
  // The page of the wheel on the bottom flange, from its first drawing on,
  // has no patch-loading switch.
  const std::size_t bottom_page = trace.find("Nachweis der Unterflanschbiegung (GZG)", chosen);
  ASSERT_LT(bottom_page, loads_uls);
  EXPECT_FALSE(Contains(trace.substr(bottom_page), "Nachweis der Querbelastung (GZT)"));
  EXPECT_EQ(Text_Drawn_Before(trace, 858, 694, loads_uls), "0.311  \xF3 1  ok");
  EXPECT_EQ(Text_Drawn_Before(trace, 715, 98, loads), "0.311");
  EXPECT_EQ(Text_Drawn_Before(trace, 715, 98, end), "0.268");

  const std::string saved = Saved();
  EXPECT_TRUE(Contains(saved, PATCH_LOADING_ON)) << saved;
  EXPECT_TRUE(Contains(saved, " 10000.000000 0.000000 400.000000 1 ")) << saved;
  const std::string list = Batch_List_Of(saved);
  EXPECT_EQ(Max_U_Of_List(list), 0.311) << list;
  EXPECT_TRUE(Contains(list, cp850::Utf8_To_Cp850("max U╬\\GZG╬r = 0.268  <  1"))) << list;
  EXPECT_TRUE(Contains(list, "Nachweis erbracht"));
  EXPECT_FALSE(Contains(list, cp850::Utf8_To_Cp850("nicht durchgeführt")));
  EXPECT_FALSE(Contains(list, cp850::Utf8_To_Cp850("Tragfähigkeit nicht gewährleistet")));
}

// Back on the top flange at the window, the kept switch asks for the patch
// loading again: the page shows it ticked, and the batch run of the saved
// file verifies it (its chapter with eta_2 = F_z,Ed/F_z,Rd).
TEST_F(Bottom_Flange_Wheel_Session, BackOnTheTopFlangeThePatchLoadingReturns) {
  std::string bottom = Start_Position();
  bottom = Replaced_Once(bottom, Wheel_Line(0, "10000.000000", "66.732503", "12.500000"),
                         Wheel_Line(1, "0.000000", "301.211775", "0.000000"));
  const auto result =
      Run(bottom, std::string(TAB_2) + WHEEL_SIDE + TO_TOP_FLANGE + EMPTY_SPOT + END + END_SAVE);
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;
  EXPECT_TRUE(Contains(Trace(), "Nachweis der Querbelastung (GZT)"));

  const std::string saved = Saved();
  EXPECT_TRUE(Contains(saved, PATCH_LOADING_ON)) << saved;
  EXPECT_TRUE(Contains(saved, " 400.000000 0 ")) << saved;
  const std::string list = Batch_List_Of(saved);
  EXPECT_TRUE(Contains(list, cp850::Utf8_To_Cp850("Querlastbeulen (GZT)╬r"))) << list;
  EXPECT_TRUE(Contains(list, cp850::Utf8_To_Cp850("F╬\\z,Ed╬r/F╬\\z,Rd╬r = "))) << list;
  EXPECT_FALSE(Contains(list, cp850::Utf8_To_Cp850("nur für eine Last am Obergurt")));
}

// A trial move of the wheel at the window, each step a click (the choice of
// the wheel's flange opened, then its entry): the 163 sample's choice at
// (100, 152) with "Radlast am Untergurt" at (100, 180) and "Radlast am
// Obergurt" at (100, 166); the 162 sample's on tab "Ermüdung" at (125, 124)
// with its entries at (120, 156) and (120, 142).
constexpr const char* LOAD_INTRO_DOWN = "click 100 152\nclick 100 180\n";
constexpr const char* LOAD_INTRO_UP = "click 100 152\nclick 100 166\n";
constexpr const char* FATIGUE_DOWN = "click 125 124\nclick 120 156\n";
constexpr const char* FATIGUE_UP = "click 125 124\nclick 120 142\n";

// The wheel's lateral entries of a position file as the reader gives them
// (N and mm).
struct Lateral_Entries {
  double e_y, H_GZG, H_GZT;
};
Lateral_Entries Lateral_Entries_Of(const std::string& path) {
  Position_Record saved;
  EXPECT_TRUE(input_sheet_test::Read_Saved_Position(path, &saved)) << path;
  return {saved.e_y, saved.H_GZG, saved.H_GZT};
}

// The wheel moved to the bottom flange and back at the window, nothing
// typed: the eccentricity and the lateral loads entered for the top flange
// come back, on the page and in the saved file (they once came back as 0:
// 163 then passed at 0.568 instead of 0.876, and 162 lost its e_y).  While
// the wheel hangs below they are 0, and a position saved so holds them as
// 0.  The saved positions are checked against the entries of the file
// opened and, for the verdict, against the batch list of that file (the
// mirror case: the position as entered; the 163 sample passes at max U
// 0.876, the 162 one with e_y = 10 mm and no transverse stiffeners is
// refused, "Quersteifen erforderlich").
TEST_F(Bottom_Flange_Wheel_Session, ATrialMoveOfTheWheelKeepsTheLoadsEnteredForTheTopFlange) {
  const std::string sample_162 =
      Replaced_Once(Read_File(COMPONENT + "B001_02.INP"),
                    "\n 50000.000000 0.000000 0.000000 0 0.000000 0.000000 1 20.000000 0 0 0.000000\n",
                    "\n 50000.000000 0.000000 0.000000 0 0.000000 10.000000 1 20.000000 0 0 0.000000\n");
  const std::string eccentricity_162 = cp850::Utf8_To_Cp850("Exzentrizität e╬\\y╬r = 10.0 mm");
  struct Case {
    const char* source;
    const char* edition;
    const char* file;
    std::string position;
    std::string moves;     // on tab 2, online calculation on
    bool below;            // saved with the wheel on the bottom flange
    std::string list_line; // a line the batch list of the saved file holds
  };
  const Case cases[] = {
      {"163: down and back", "163", "3", Read_File(COMPONENT + "B001_03.INP"),
       std::string(LOAD_INTRO_DOWN) + LOAD_INTRO_UP, false,
       cp850::Utf8_To_Cp850("horizontale Radlast H╬\\Ed,GZG╬r = 10.0 kN, H╬\\Ed,GZT╬r = 13.5 kN")},
      {"163: down, saved below", "163", "3", Read_File(COMPONENT + "B001_03.INP"), LOAD_INTRO_DOWN, true, ""},
      {"162 with e_y = 10 mm: down and back on tab Ermüdung", "162", "2", sample_162,
       std::string(FATIGUE_DOWN) + FATIGUE_UP, false, eccentricity_162},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = c.edition;
    const std::string name = std::string("B001_0") + c.file;
    test_support::Write_File(tree_.file("work/" + name + ".INP"), c.position);
    test_support::Write_File(tree_.file("work/" + name + ".TXT"), Read_File(COMPONENT + name + ".TXT"));
    test_support::Write_File(tree_.file("entered.INP"), c.position);
    const auto result =
        Run_Script(test_support::Joined({"screen 1280 1024\n", ONLINE, TAB_2, c.moves, END, END_SAVE}), c.file);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;

    const Lateral_Entries entered = Lateral_Entries_Of(tree_.file("entered.INP"));
    const Lateral_Entries saved = Lateral_Entries_Of(tree_.file("work/" + name + ".INP"));
    ASSERT_NE(entered.e_y, 0.0);
    const Lateral_Entries expected = c.below ? Lateral_Entries{0.0, 0.0, 0.0} : entered;
    EXPECT_EQ(saved.e_y, expected.e_y);
    EXPECT_EQ(saved.H_GZG, expected.H_GZG);
    EXPECT_EQ(saved.H_GZT, expected.H_GZT);
    if (c.below) continue;
    const std::string list = Batch_List_Of(Work_File(name + ".INP"));
    const std::string entered_list = Batch_List_Of(c.position);
    EXPECT_EQ(Max_U_Of_List(list), Max_U_Of_List(entered_list)) << list;
    EXPECT_EQ(Contains(list, "Nachweis erbracht"), Contains(entered_list, "Nachweis erbracht")) << list;
    EXPECT_TRUE(Contains(list, c.list_line)) << list;
  }
}

}  // namespace
