// Sessions with the program over its real pages, played by an interaction
// script on the screen of 1280 x 1024 pixels (places of the register tabs
// and icons in main_sheet_places.h).
//
// Places on the pages, from their layout rules: the content area's origin
// is the screen point (9, 55), the sheet's offset 0.  On tab 4 the force
// header stands at content y 25 and 37, the buttons' row 47 below, the
// table at y 37 + 47 + 22 = 106, its first row 70 lower at 176 with the
// fields' baseline at 186; the table's x is 10, its left edge 15, the N
// field at 15 + 47 = 62.  A field is clicked 10 right of its x and 4 above
// its baseline: N at the screen point (81, 237).  The utilisation column
// stands at x 10 + 660 = 670; the button "maßgeb. Lk" of the governing
// combination at (670 + 175, 186), its hot spot from 20 left and 9 above:
// clicked at content (830, 183), the screen point (839, 238).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "input_sheets/session_checks.h"
#include "position/buckling_block.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "position/position_record.h"
#include "support/file_streams.h"
#include "support/test_support.h"

namespace {

using namespace app_test;  // the main sheet's places
using app_test::COMPONENT;
using app_test::Contains;
using test_support::Read_File;

constexpr const char* N_OF_FIRST_COMBINATION = "click 81 237\n";
constexpr const char* GOVERNING_PREVIEW = "click 839 238\n";
constexpr const char* EMPTY_SPOT = "click 709 705\n";

// A printed utilisation is good to half a unit of its last digit.
constexpr double PRINTED_U_TOLERANCE = 0.0005;

// The sample with online calculation on (line 2) and its combination's
// forces line (N, V_z, M_y, V_y, M_z, M_x in N and Nmm) as given.
std::string Sample_Saved_With(const char* forces) {
  std::string expected = Read_File(COMPONENT + "B001_01.INP");
  const std::size_t line_2 = expected.find('\n') + 1;
  EXPECT_EQ(expected.substr(line_2, 11), " 0 1 0 0 0\n");
  expected.replace(line_2, 11, " 0 1 0 0 1\n");
  const std::string sample_forces = " -1500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000\n";
  const std::size_t at = expected.find(sample_forces);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) expected.replace(at, sample_forces.size(), forces);
  return expected;
}

// The sessions on the screen of 1280 x 1024 pixels, with the drawing calls
// in the trace.
class Register_Tab_Session : public app_test::Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_TRACE_DRAWING"] = "1";
  }
  test_support::Process_Result Run(const std::string& script) { return Run_Script("screen 1280 1024\n" + script); }
  std::string Saved() const { return Work_File("B001_01.INP"); }
};

// U_p = N_Ed / N_Rd of the sample's girder under uniform compression, by
// hand: EN 1993-1-5 4.4 and 4.6 with N_Rd = f_y A_eff / gamma_M1.  The web
// (b = 1032 - 2 * 16 = 1000 mm, t = 6 mm, psi = 1, k_sigma = 4) with
// lambda_p = sqrt(f_y / sigma_cr), sigma_cr = k_sigma 189 800 (t/b)² (the
// form of the critical stress the program uses; the form (b/t)/(28.4 eps
// sqrt k) differs by 0.07 %), rho = (lambda_p - 0.055 (3 + psi)) /
// lambda_p² (4.2); the flange outstands c = (280 - 6)/2 = 137 mm, t = 16 mm,
// k_sigma = 0.43, lambda_p = 0.46 <= 0.748: fully effective.  Under uniform
// compression A_eff, and so N_Rd, does not depend on N.
double Hand_U_p(double N_Ed) {
  const double f_y = 235.0, gamma_M1 = 1.10, pi = std::acos(-1.0);
  const double sigma_E_factor = pi * pi * 210000.0 / (12.0 * (1.0 - 0.3 * 0.3));  // 189 800 N/mm²
  const double b = 1000.0, t = 6.0;
  const double lambda_web = std::sqrt(f_y / (4.0 * sigma_E_factor * (t / b) * (t / b)));
  const double rho_web = std::min(1.0, (lambda_web - 0.055 * 4.0) / (lambda_web * lambda_web));
  const double c = 137.0, t_f = 16.0;
  const double lambda_flange = std::sqrt(f_y / (0.43 * sigma_E_factor * (t_f / c) * (t_f / c)));
  EXPECT_LT(lambda_flange, 0.748);
  const double A_eff = 2.0 * 280.0 * t_f + rho_web * b * t;  // mm²
  return N_Ed / (f_y * A_eff / gamma_M1);
}

// The sample changed on screen: on tab 4 N of combination 1 is typed as
// -1600 kN, online calculation is switched on, the column shows the new
// utilisation, and the position is saved.
TEST_F(Register_Tab_Session, TheSampleChangedOnScreenIsComputedAndSaved) {
  const auto result = Run(std::string(THIRD_MEMBER) + N_OF_FIRST_COMBINATION + "type \"-1600\"\n" + EMPTY_SPOT +
                          ONLINE + "snapshot tab4.png\n" + END + END_SAVE);
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;

  const double U_p = Hand_U_p(1600.0e3);
  EXPECT_NEAR(U_p, 1600.0 / 2318.5, 0.0001);  // N_Rd rounded to 2318.5 kN in the hand calculation
  EXPECT_NEAR(U_p, 0.690, PRINTED_U_TOLERANCE);
  // The column shows it (the text drawn at the column's x, 9 + 670).
  EXPECT_TRUE(Contains(Trace(), "pxText 679 241 \xAE" "0.690\xAF")) << "the column's value";

  EXPECT_EQ(Saved(), Sample_Saved_With(" -1600000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000\n"));
  const std::string list = Work_File("B001_01.OLI");
  EXPECT_TRUE(Contains(list, "max U = 0.690")) << list;
  // The shear utilisation stays as in the sample (V_z unchanged).
  EXPECT_TRUE(Contains(list, "/V\xCE\\b,Rd\xCEr = 0.424")) << list;
  EXPECT_TRUE(Contains(Read_File(tree_.file("temp/beulres.dat")), "   1     0.690    ja  \n"));
  EXPECT_EQ(Batch_List_Of(Saved()), list);
}

// A utilisation on the screen always belongs to the values on it.  With
// online calculation on, a value typed into the loads table of plate
// buckling (N of combination 1, the column at x 679 shows U) or the wheel
// load of fatigue (tab 2, F at the screen point (261, 125), the maximum
// utilisation at x 838) is computed as soon as Enter takes it: the editor
// has moved on to the next field, and while it waits there the page shows
// the utilisation of the typed value, the one the batch run of the saved
// position lists, never the one of the value before.  Plate buckling also
// by hand (Hand_U_p; uniform compression governs the sample's girder).
TEST_F(Register_Tab_Session, TheUtilisationShownAfterEnterBelongsToTheValueTaken) {
  struct Case {
    const char* source;
    const char* edition;
    const char* file;
    std::string position;  // the position file the session starts from
    std::string script;    // the session up to the Enter
    int x, y;              // the utilisation on the page
    double hand_U;         // by hand; below 0: none
    const char* before;    // the utilisation of the value before
  };
  const std::string onto_N = std::string(THIRD_MEMBER) + N_OF_FIRST_COMBINATION;
  const Case cases[] = {
      {"160: -1500 kN becomes -2500 kN, beyond the resistance", "160", "1",
       Read_File(COMPONENT + "B001_01.INP"), std::string(THIRD_MEMBER) + ONLINE + N_OF_FIRST_COMBINATION + "type \"-2500\"\n",
       679, 241, Hand_U_p(2500.0e3), "0.647"},
      {"160: -2500 kN, online, becomes -1800 kN, within it", "160", "1",
       Sample_Saved_With(" -2500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000\n"),
       onto_N + "type \"-1800\"\n", 679, 241, Hand_U_p(1800.0e3), "1.078"},
      {"162: the wheel load 50 kN becomes 60 kN", "162", "2", Read_File(COMPONENT + "B001_02.INP"),
       std::string(ONLINE) + TAB_2 + "click 261 125\ntype \"60\"\n", 838, 694, -1.0, "0.826"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    std::filesystem::remove(tree_.file("trace"));
    environment_["WKE_APPLICATION_NUMBER"] = c.edition;
    const std::string name = std::string("B001_0") + c.file;
    test_support::Write_File(tree_.file("work/" + name + ".INP"), c.position);
    test_support::Write_File(tree_.file("work/" + name + ".TXT"), Read_File(COMPONENT + name + ".TXT"));
    const auto result = Run_Script("screen 1280 1024\n" + c.script + "key enter\nkey escape\n" + END + END_SAVE, c.file);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;

    // The edit taken with Enter, and the next field's edit, ended with Escape.
    const std::string trace = Trace();
    const std::size_t taken = trace.find("-> 1 key 13 ");
    ASSERT_NE(taken, std::string::npos) << trace;
    const std::size_t next = trace.find("Short_Edit_", taken);
    ASSERT_NE(next, std::string::npos);
    EXPECT_TRUE(Contains(trace.substr(next, trace.find('\n', next) - next), " key 27 "));
    const std::string shown = Text_Drawn_Before(trace, c.x, c.y, next);
    ASSERT_GE(shown.size(), 5u) << trace;

    const double U = std::stod(shown.substr(0, 5));
    EXPECT_EQ(Max_U_Of_List(Batch_List_Of(Work_File(name + ".INP"))), U) << shown;
    EXPECT_NE(shown.substr(0, 5), c.before);
    if (c.hand_U >= 0) {
      EXPECT_NEAR(U, c.hand_U, PRINTED_U_TOLERANCE);
    }
    EXPECT_EQ(Contains(shown, "nicht ok"), U > 1.0) << shown;
  }
}

// The preview of the governing combination ("maßgeb. Lk" beside the
// column) runs while tab 4 is built; it stores the load tables into the
// lists, so the page is built once more: the table is there again at once
// and takes the next input.  The print settings are those of the sample
// afterwards (the saved file shows them).
TEST_F(Register_Tab_Session, AfterThePreviewOfTheGoverningCombinationTheTableTakesInput) {
  const auto result = Run(std::string(THIRD_MEMBER) + ONLINE + GOVERNING_PREVIEW + N_OF_FIRST_COMBINATION +
                          "type \"-1600\"\n" + EMPTY_SPOT + END + END_SAVE);
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;
  const std::string trace = Trace();
  const std::size_t preview = trace.find("Quick_OLI_View \xAE" "B001\xAF");
  ASSERT_NE(preview, std::string::npos) << trace;
  // The preview's list: a head of 6 cm, detail level 4.
  EXPECT_LT(trace.rfind("OLI_reserveSpaceCM 6\n", preview), preview);
  EXPECT_EQ(Saved(), Sample_Saved_With(" -1600000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000\n"));
}

// The page beside the list and the list belong to one state: the page is
// rendered anew whenever the list is written (it once kept the last
// preview), and leaving without saving after a preview of changed input
// writes the list of the saved position anew, with its page (the preview's
// list once stayed beside the unchanged position file).  On tab 4 N of
// combination 1 is typed as -1600 kN (U = 0.690, Hand_U_p) or back as
// -1500 kN (the sample, U = 0.647, Hand_U_p too); "Vorschau" writes list and
// page; the session ends by saving or without.
TEST_F(Register_Tab_Session, ThePageBesideTheListBelongsToTheSavedState) {
  const std::string to_1600 = std::string(N_OF_FIRST_COMBINATION) + "type \"-1600\"\n" + EMPTY_SPOT;
  const std::string to_1500 = std::string(N_OF_FIRST_COMBINATION) + "type \"-1500\"\n" + EMPTY_SPOT;
  EXPECT_NEAR(Hand_U_p(1600.0e3), 0.690, PRINTED_U_TOLERANCE);
  EXPECT_NEAR(Hand_U_p(1500.0e3), 0.647, PRINTED_U_TOLERANCE);
  struct Row {
    const char* source;
    std::string script;
    int exit_code;
    const char* shown;      // max U of the list and its page afterwards
    const char* not_shown;  // max U of the other state
  };
  const Row rows[] = {
      {"a preview of changed input, then the sample saved",
       std::string(THIRD_MEMBER) + to_1600 + PREVIEW + to_1500 + END + END_SAVE, 1, "0.647", "0.690"},
      {"a preview of the sample, then changed input saved",
       std::string(THIRD_MEMBER) + PREVIEW + to_1600 + END + END_SAVE, 1, "0.690", "0.647"},
      {"a preview of changed input, then left without saving",
       std::string(THIRD_MEMBER) + to_1600 + PREVIEW + END + END_DISCARD, 0, "0.647", "0.690"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    for (const char* left : {"work/B001_01.OLI", "work/B001_01.html", "trace"})
      std::filesystem::remove(tree_.path() / left);
    const auto result = Run(row.script);
    ASSERT_EQ(result.exit_code, row.exit_code) << result.standard_error;
    EXPECT_TRUE(Contains(Trace(), "Quick_OLI_View \xAE" "B001\xAF")) << "the preview ran";
    const std::string list = Work_File("B001_01.OLI");
    const std::string page = Work_File("B001_01.html");
    EXPECT_TRUE(Contains(list, std::string("max U = ") + row.shown)) << list;
    EXPECT_FALSE(Contains(list, std::string("max U = ") + row.not_shown));
    EXPECT_TRUE(Contains(page, std::string("max U = ") + row.shown)) << page;
    EXPECT_FALSE(Contains(page, std::string("max U = ") + row.not_shown));
    // The list is the one a batch run of the position file writes.
    EXPECT_EQ(Batch_List_Of(Saved()), list);
    if (row.exit_code == 0) {
      EXPECT_EQ(Saved(), Read_File(COMPONENT + "B001_01.INP"));
    }
  }
}

// New positions of fatigue and load introduction: every tab visited and
// clicked into, then left without saving.  Nothing is written, and the run
// ends as the script does (never with 3, a wait the script did not
// foresee).  The snapshots of the tabs stay in the test's working
// directory for review (session_<edition>_tab<n>.png).
TEST_F(Register_Tab_Session, NewPositionsOfFatigueAndLoadIntroductionOnEveryTab) {
  const std::vector<std::pair<const char*, const char*>> tabs = {
      {"1", TAB_1}, {"2", TAB_2}, {"3", THIRD_MEMBER}, {"4", FOURTH_MEMBER}};
  // New positions: no position file of either edition's file number 1.
  std::filesystem::remove(tree_.path() / "work/B001_01.INP");
  for (const char* edition : {"162", "163"}) {
    SCOPED_TRACE(edition);
    environment_["WKE_APPLICATION_NUMBER"] = edition;
    std::string script;
    for (const auto& [number, click] : tabs) {
      script += click;
      // Into the page: its top left, where the first block or the force
      // header stands, the place of the first row's N on a loads tab, and
      // an empty spot.
      script += std::string("click 40 90\n") + N_OF_FIRST_COMBINATION + EMPTY_SPOT;
      script += std::string("snapshot session_") + edition + "_tab" + number + ".png\n";
    }
    script += std::string(ONLINE) + TAB_2 + THIRD_MEMBER + FOURTH_MEMBER + END + END_DISCARD;
    const auto result = Run(script);
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    for (const char* written : {"B001_01.INP", "B001_01.OLI"})
      EXPECT_FALSE(std::filesystem::exists(tree_.path() / "work" / written)) << written;
    for (const auto& [number, click] : tabs) {
      const std::string shot = std::string("session_") + edition + "_tab" + number + ".png";
      ASSERT_TRUE(std::filesystem::exists(tree_.path() / "work" / shot)) << shot;
      std::filesystem::copy_file(tree_.path() / "work" / shot, shot,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

}  // namespace

namespace {

// The fields of combination 1 on tab 4 of plate buckling (basic mode: N,
// M_y, V_z at the row's x + 47, 129, 211), clicked 10 right of their x and 4
// above their baseline.
constexpr const char* M_Y_OF_FIRST_COMBINATION = "click 163 237\n";
constexpr const char* V_Z_OF_FIRST_COMBINATION = "click 245 237\n";

// A value of the only combination of the position file, in N or Nmm, read
// as the batch run reads the file; NaN when it cannot be read.
double Saved_Load(const std::string& path, double Load_Combination::*member) {
  const test_support::Scoped_Environment_Variable annexes("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA");
  File_Handle file(std::fopen(path.c_str(), "r"));
  Position_Record p;
  const bool read = file && Read_Position_File(file.get(), &p) == 0 && p.first_count == 1;
  const double value = read ? p.first_list[0].*member : std::nan("");
  Free_Load_Lists(&p);
  Free_Position_Results(&p);
  return value;
}

}  // namespace

// A load typed beyond the bounds of the input check (10^7 kN, 10^9 kNm)
// stays as typed, as in every number field: one box titled "Eingabefehler"
// names the cell as the table shows it -- its combination's row and its
// column's heading, "Lk 1: V_z" -- with the bound in the table's unit (the
// box of the batch run's line for the file saved), the field shows the
// value, the file saved holds it and the batch run of that file refuses it.
// With online calculation on the calculation's check says it, once as well;
// the value goes into the position, is saved and listed without a second
// box, nor does the check after a field typed on tab 1 say it again (the
// girder's h, typed as it is: 1032 at the screen point (249, 347)).  300
// nines, of which the editor holds 32, are about 10^32 kN.  (The
// cells once refused such a value with "Fehler: Eingabewert außerhalb der
// sinnvollen Grenzen !", naming neither the cell nor the bound, and went
// back to the value before.)
TEST_F(Register_Tab_Session, ALoadBeyondTheBoundStaysAndIsRefusedByItsCell) {
  const std::string nines(300, '9');
  const struct {
    const char* source;
    const char* field;
    std::string typed;
    const char* ends;
    bool online;
    std::string after;       // script after the box
    const char* cell;        // as the box and the batch run's line name it
    const char* bound;       // as the box states it
    double Load_Combination::*member;
    double saved;            // in the file, N or Nmm
  } cases[] = {
      {"300 nines for V_z, ended by a click", V_Z_OF_FIRST_COMBINATION, nines, EMPTY_SPOT, false, "", "Lk 1: V_z",
       "\xF1" "10000000 kN !", &Load_Combination::V_z, std::stod(std::string(32, '9')) * 1.0e3},
      {"-2e7 for N, ended by Enter", N_OF_FIRST_COMBINATION, "-2e7", "key enter\nkey escape\n", false, "", "Lk 1: N",
       "\xF1" "10000000 kN !", &Load_Combination::N, -2.0e10},
      {"2e9 for M_y, online calculation on", M_Y_OF_FIRST_COMBINATION, "2e9", "key enter\n", true, "", "Lk 1: M_y",
       "\xF1" "1000000000 kNm !", &Load_Combination::M_y, 2.0e15},
      {"2e7 for N, then h on tab 1", N_OF_FIRST_COMBINATION, "2e7", EMPTY_SPOT, false,
       std::string(TAB_1) + "click 261 343\ntype \"1032\"\nkey enter\nkey escape\n", "Lk 1: N", "\xF1" "10000000 kN !",
       &Load_Combination::N, 2.0e10},
  };
  const std::string sample = Read_File(COMPONENT + "B001_01.INP");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    test_support::Write_File(tree_.file("work/B001_01.INP"), sample);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run(std::string(c.online ? ONLINE : "") + THIRD_MEMBER + c.field + "type \"" + c.typed +
                            "\"\n" + c.ends + "expect_message \"" + c.cell + " = \"\n" + EMPTY_SPOT + c.after + END +
                            END_SAVE);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string trace = Trace();
    const std::string call = "\nDraw_Message \xAE";
    ASSERT_EQ(Occurrences(trace, call), 1u) << trace;
    const std::size_t box = trace.find(call);
    EXPECT_EQ(trace.substr(box + call.size(), trace.find('\xAF', box) - box - call.size()), "Eingabefehler");
    const std::string reason = Reason_Of_Box(trace, box + 1);
    EXPECT_EQ(reason.rfind(std::string("Fehler: ") + c.cell + " = ", 0), 0u) << reason;
    EXPECT_TRUE(Contains(reason, std::string("au\xE1" "erhalb der Grenze ") + c.bound)) << reason;
    EXPECT_FALSE(Contains(trace, "sinnvollen Grenzen")) << trace;

    EXPECT_EQ(Saved_Load(tree_.file("work/B001_01.INP"), c.member), c.saved);
    const std::string list = batch_run::Failure_Lines_Joined(Batch_List_Of(Saved()));
    const std::string line = std::string("Fehler: ") + c.cell + " = ";
    const std::size_t index = line.find('_');
    const std::string list_line =
        index == std::string::npos ? line
                                   : line.substr(0, index) + "\xCE\\" + line.substr(index + 1, 1) + "\xCEr" +
                                         line.substr(index + 2);
    EXPECT_TRUE(Contains(list, list_line)) << list;
    EXPECT_TRUE(Contains(list, batch_run::CAPACITY_FAILED)) << list;
    EXPECT_FALSE(Contains(list, batch_run::PROOF_DONE)) << list;
  }
}

// A number beyond the range of a double (1e999) is no value: the field
// refuses it as it is typed, with one box for the entry that names the
// column and the text typed, and keeps the earlier value; "Ende" with OK
// saves the sample unchanged.
TEST_F(Register_Tab_Session, ANumberBeyondTheRangeOfADoubleKeepsTheEarlierValue) {
  const struct {
    const char* source;
    const char* field;
    std::string typed;
    const char* ends;
    int x;              // where the field's text is drawn (y 241)
    const char* shown;  // the earlier value, as the field shows it again ("%8.2f")
    const char* column; // as the box names it
  } cases[] = {
      {"1e999 for V_z, ended by Enter", V_Z_OF_FIRST_COMBINATION, "1e999", "key enter\n", 235, "  180.00", "Vz [kN]"},
      {"-1e999 for N", N_OF_FIRST_COMBINATION, "-1e999", EMPTY_SPOT, 71, "-1500.00", "N [kN]"},
  };
  const std::string sample = Read_File(COMPONENT + "B001_01.INP");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    test_support::Write_File(tree_.file("work/B001_01.INP"), sample);
    std::filesystem::remove(tree_.file("trace"));
    const std::string box_text =
        std::string("Fehler: ") + c.column + " = \xAE" + c.typed + "\xAF ist keine g\x81ltige Zahl !";
    const auto result = Run(std::string(THIRD_MEMBER) + c.field + "type \"" + c.typed + "\"\n" + c.ends +
                            "expect_message \"" + box_text + "\"\n" + EMPTY_SPOT + END + END_SAVE);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string trace = Trace();
    const std::string box_line = "\n  \xAE" + box_text + "\xAF";
    EXPECT_EQ(Occurrences(trace, box_line), 1u) << trace;
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message \xAE"), 1u) << trace;
    EXPECT_EQ(Saved(), sample);
    // The field shows the earlier value again after the message.
    EXPECT_GT(trace.rfind(std::string("pxText ") + std::to_string(c.x) + " 241 \xAE"), trace.find(box_line));
    EXPECT_EQ(Text_Drawn_Before(trace, c.x, 241, std::string::npos), c.shown);
  }
}

// A position whose file does not exist starts from its edition's default
// input, as one whose file holds no data does: for plate buckling the
// welded I 1000 x 8 with flanges 400 x 15, a = 4000 mm (400.0 cm on the
// page) and the rigid bearing stiffener; for fatigue the rolled HE400A and
// the wheel load 79.6 kN; for load introduction the HE300B and the
// ultimate wheel load 100 kN.  No box comes up on any tab, and the saved
// position computes: its list names a utilisation and is the list a batch
// run of the saved file writes.
TEST_F(Register_Tab_Session, ANewPositionStartsWithItsEditionsDefaults) {
  const struct {
    const char* edition;
    std::string tabs;
  } cases[] = {
      {"160", std::string(TAB_1) + TAB_2 + THIRD_MEMBER},
      {"162", std::string(TAB_1) + TAB_2 + THIRD_MEMBER + FOURTH_MEMBER},
      {"163", std::string(TAB_1) + TAB_2 + THIRD_MEMBER + FOURTH_MEMBER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    std::filesystem::remove(tree_.path() / "work/B001_01.INP");
    std::filesystem::remove(tree_.path() / "work/B001_01.OLI");
    std::filesystem::remove(tree_.file("trace"));
    environment_["WKE_APPLICATION_NUMBER"] = c.edition;
    const auto result = Run(std::string(TAB_2) + c.tabs + END + END_SAVE);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string trace = Trace();
    for (const char* box : {"\nDraw_Message", "\nPrintMessage"}) EXPECT_FALSE(Contains(trace, box)) << trace;

    Position_Record saved;
    ASSERT_TRUE(input_sheet_test::Read_Saved_Position(tree_.file("work/B001_01.INP"), &saved));
    const Cross_Section& g = saved.girder;
    if (std::string(c.edition) == "160") {
      EXPECT_EQ(g.source, SECTION_SOURCE_PARAMETRIC);
      EXPECT_EQ(g.rolled, 0);
      EXPECT_EQ(g.h, 1000.0);
      EXPECT_EQ(g.t_w, 8.0);
      EXPECT_EQ(g.b_fo, 400.0);
      EXPECT_EQ(g.t_fo, 15.0);
      EXPECT_EQ(saved.a, 4000.0);
      EXPECT_EQ(saved.buckling.bearing_stiffener, BEARING_STIFFENER_RIGID);
      // On the pages: a in cm on tab 1 (its field at (289, 107), "%7.1f"),
      // and on tab 2 the radio button "starre Auflagersteife" drawn chosen
      // (the mask with the dot, rows C630 CF30 CF30 C630), the other two
      // empty.
      EXPECT_EQ(Text_Drawn_Before(trace, 289, 107, std::string::npos), "  400.0");
      const auto radio_mask = [&trace](const std::string& label) {
        const std::size_t text = trace.find(label);
        const std::size_t mask = trace.find("pxMask", text);
        return text == std::string::npos || mask == std::string::npos ? std::string()
                                                                        : trace.substr(mask, trace.find('\n', mask) - mask);
      };
      EXPECT_TRUE(Contains(radio_mask("pxText 69 303 \xAEstarre Auflagersteife\xAF"), " C630 CF30 CF30 C630 ")) << trace;
      for (const char* other : {"pxText 69 285 \xAEkeine Auflagersteife\xAF", "pxText 69 321 \xAEverformbare"})
        EXPECT_TRUE(Contains(radio_mask(other), " C030 C030 C030 C030 ")) << other;
    } else {
      EXPECT_EQ(g.source, SECTION_SOURCE_LIBRARY);
      EXPECT_TRUE(Contains(g.name, std::string(c.edition) == "162" ? "HE400A" : "HE300B")) << g.name;
      if (std::string(c.edition) == "162") EXPECT_EQ(saved.F_GZG, 79600.0);
      else EXPECT_EQ(saved.F_GZT, 100000.0);
    }
    const std::string list = Work_File("B001_01.OLI");
    const double U = Max_U_Of_List(list);
    EXPECT_GT(U, 0.0) << list;
    EXPECT_LT(U, 100.0) << list;
    // The list written at the window is the one a batch run of the saved
    // file writes, byte for byte: the load table pads a new combination's
    // designation with blanks, the file keeps none, and both lists head the
    // combination with its forces.
    if (std::string(c.edition) == "160") {
      EXPECT_TRUE(Contains(list, "Lk 1: N\xCE\\Ed\xCEr = ")) << list;
    }
    EXPECT_EQ(Batch_List_Of(Work_File("B001_01.INP")), list);
  }
}
