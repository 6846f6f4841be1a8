// The position's material is every part's, in a batch run of a file and at
// the window alike.  A file written elsewhere may hold a part's own
// material block (the girder's line 29, the rail's line 13) with another
// grade than the position's material block (line 8):
// - a stored grade stronger than the position's is replaced by it when the
//   file is read; the list notes the grade replaced ("Eingabe geändert:
//   ..."), the window shows that note once, in a box titled "Hinweis" as
//   soon as the file is opened, and the file saved holds the position's
//   grade in both blocks;
// - a stored grade weaker than the position's (a lower yield or tensile
//   strength) is refused naming the part and both grades, in batch and at
//   the window (one box titled "Eingabefehler" as soon as the file is
//   opened), and kept as read until the person changes the material: the
//   file saved unchanged is refused again.  Verified in the position's
//   stronger grade, a fillet weld between the rail and the girder would
//   pass where EN 1993-1-8 4.5.3.2 takes the weaker part joined;
// - a stored grade below 0 is no grade, refused naming the part.
// Once the batch verified the girder block's grade and the window the
// position's, and later both took the position's grade whichever was the
// stronger, the rail's without a word.
//
// Hand values, the load-introduction sample (B001_03.INP): web 660 × 12 mm,
// h_w/t_w = 55.00, transverse stiffeners a = 2000 mm, k_τ = 5.34 + 4·(660/
// 2000)² = 5.7756 (EN 1993-1-5 A.3), η = 1.2; the web needs no shear
// buckling check while h_w/t_w ≤ 31·ε/η·k_τ^½ (5.1(2)):
//   S235, ε = 1: 31/1.2·2.40325 = 62.08 ≥ 55, the sample's run, max U =
//   0.876 (its hand-checked rail welds).
// The rail welds of the sample with a web of 14 mm under F_z,Ed,GZT = 162
// kN and H = 16.2 kN (Rail_Weld_U below): EN 1993-1-8 4.5.3.2 with f_u/β_w
// of the weaker part joined, S235 360/0.8, γ_M2 = 1.25: f_1w,d = 360 N/mm²,
// U = 1.142; S275 430/0.85: f_1w,d = 404.71 N/mm², U = 1.016; S355 490/0.9
// (the stronger grade the rail would have been verified in): 435.56 N/mm²,
// U = 0.944.
// The sessions run on the screen of 1280 × 1024 pixels; tab 2 shows the
// maximum utilisation at (858, 694).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_session.h"
#include "app/position_text.h"
#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

constexpr int POSITION_MATERIAL_LINE = 8;  // grade, own values, ...
constexpr int RAIL_MATERIAL_LINE = 13;
constexpr int GIRDER_MATERIAL_LINE = 29;
constexpr int GRADE = 1;
constexpr int GIRDER_LINE = 26, T_W = 4;  // source, kind, h, t_w, ...
constexpr int WHEEL_LINE = 64;            // F_z,Ed,GZT, H_Ed,GZT in N
constexpr int U_X = 858, U_Y = 694;
constexpr int FACTORS_MODE_LINE = 5;      // the safety factors: 1 the annex's, 0 own values
// Tab 1: the safety factors' check box "genormt)" (its label at x 785 on
// the baseline 85), the position's grade list (beside "Stahlsorte" at 29,
// 107) and, the list open, its row S275 (the second).
constexpr const char* STANDARDISED_FACTORS = "click 771 81\n";
constexpr const char* GRADE_LIST = "click 119 103\n";
constexpr const char* S275_ROW = "click 130 134\n";

// The shear-buckling limit 31·ε/η·k_τ^½ of the sample's web as the list
// writes it.
std::string Web_Limit(double f_y) {
  const double k_tau = 5.34 + 4.0 * std::pow(660.0 / 2000.0, 2);
  char text[32];
  std::snprintf(text, sizeof text, "= %.2f", 31.0 * std::sqrt(235.0 / f_y) / 1.2 * std::sqrt(k_tau));
  return text;
}

std::string Note(const char* part, const char* used, const char* entered) {
  return cp850::Utf8_To_Cp850(std::string("Eingabe geändert: Stahlgüte ") + part + " " + used + " statt " + entered +
                              " (das Material der Position gilt für alle Bauteile)");
}

// The sample with a web of 14 mm under F_z,Ed,GZT = 162 kN and H_Ed,GZT =
// 16.2 kN, in the position's grade given (line 8 and the girder's line 29)
// and the rail's (line 13).
std::string Wheel_Of_162_kN(const char* position_grade, const char* rail_grade) {
  std::string position = Read_File(COMPONENT + "B001_03.INP");
  position = With_Value(position, GIRDER_LINE, T_W, "14.000000");
  position = With_Value(position, WHEEL_LINE, 1, "162000.000000");
  position = With_Value(position, WHEEL_LINE, 2, "16200.000000");
  position = With_Value(position, POSITION_MATERIAL_LINE, GRADE, position_grade);
  position = With_Value(position, GIRDER_MATERIAL_LINE, GRADE, position_grade);
  return With_Value(position, RAIL_MATERIAL_LINE, GRADE, rail_grade);
}

// The utilisation of the continuous rail welds of Wheel_Of_162_kN by hand,
// for the fillet weld's f_u/β_w: the load length s_s = l_eff - 2 t_fo with
// l_eff = 3.25·(I_rf/t_w)^⅓ (EN 1993-6 Table 5.1), I_rf of the worn rail 50
// × 22.5 mm on the flange's effective width b_r + h_r + t_fo = 92.5 mm × 20
// mm: s_s = 61.39 mm; the pair of welds carries F and the couple F·e_y + H·h_r
// over b_r (EN 1993-1-8 4.5.3.2(3)), the weld towards which both act N =
// -F/2 - M/b_r, V = -H/2 on a_w·s_s, σ_⊥ = |N + V|/(√2 a_w s_s), τ_⊥ = |N
// - V|/(√2 a_w s_s), σ_1,w,Ed = (σ_⊥² + 3 τ_⊥²)^½ (411.18 N/mm²) against
// f_u/(β_w γ_M2).
double Rail_Weld_U(double f_u, double beta_w) {
  const double b_r = 50.0, h_r = 22.5, t_f = 20.0, t_w = 14.0, a_w = 7.0, e_y = 12.5;
  const double F = 162000.0, H = 16200.0, gamma_M2 = 1.25;
  const double b_eff = b_r + h_r + t_f;
  const double A_r = b_r * h_r, A_f = b_eff * t_f;
  const double z_r = t_f + h_r / 2.0, z_f = t_f / 2.0;
  const double z = (A_r * z_r + A_f * z_f) / (A_r + A_f);
  const double I_rf = b_r * std::pow(h_r, 3) / 12.0 + A_r * std::pow(z_r - z, 2) + b_eff * std::pow(t_f, 3) / 12.0 +
                      A_f * std::pow(z_f - z, 2);
  const double s_s = 3.25 * std::cbrt(I_rf / t_w) - 2.0 * t_f;
  const double M = F * e_y + H * h_r;
  const double N = -F / 2.0 - M / b_r, V = -H / 2.0;
  const double area = std::sqrt(2.0) * a_w * s_s;
  const double sigma = std::fabs(N + V) / area, tau = std::fabs(N - V) / area;
  return std::sqrt(sigma * sigma + 3.0 * tau * tau) / (f_u / (beta_w * gamma_M2));
}

double Rounded(double u) { return std::round(u * 1000.0) / 1000.0; }

// Where the first press of the script reaches the program: the boxes of
// opening a file stand before it.
std::size_t First_Event(const std::string& trace) { return trace.find("\nEdit_Prop_Sheet -> "); }

class Position_Material_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "163";
    environment_["WKE_TRACE_DRAWING"] = "1";
  }

  // The position opened at the window, online, tab 2 shown, saved: the
  // trace of this session alone.
  std::string Open_Online_And_Save(const std::string& position, const std::string& changes = "") {
    test_support::Write_File(tree_.file("work/B001_01.INP"), position);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", ONLINE, changes, TAB_2, END, END_SAVE}));
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    return Trace();
  }
};

// A part's stored grade stronger than the position's: the batch list of
// the file entered, the utilisation the window shows online, its list and
// its box, and the batch list of the file saved unchanged agree; the list
// of the file entered names the grade replaced, the window's box comes
// once, when the file is opened (before the first press of the script), not
// again on leaving the tab or saving; the file saved holds one grade (the
// note is gone from its list).
TEST_F(Position_Material_Session, AStrongerStoredGradeIsReplacedWithItsLineAndItsBoxAtOpening) {
  struct Case {
    const char* source;
    int line;
    const char* part;
  };
  const Case cases[] = {
      {"the girder's block S355 (line 29) under S235", GIRDER_MATERIAL_LINE, "des Trägers"},
      {"the rail's block S355 (line 13) under S235", RAIL_MATERIAL_LINE, "der Schiene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    const std::string position = With_Value(Read_File(COMPONENT + "B001_03.INP"), c.line, GRADE, "2");
    const std::string note = Note(c.part, "S235", "S355");
    const std::string trace = Open_Online_And_Save(position);
    const std::string saved = Work_File("B001_01.INP");
    const std::string window_list = Work_File("B001_01.OLI");

    const std::string entered_list = Batch_List_Of(position);
    batch_run::Expect_List(entered_list, {note, Web_Limit(235.0)}, {}, true);
    EXPECT_EQ(Max_U_Of_List(entered_list), 0.876);
    EXPECT_EQ(window_list, entered_list);

    const std::string shown = Text_Drawn_Before(trace, U_X, U_Y, trace.size());
    EXPECT_EQ(shown.rfind("0.876", 0), 0u) << shown;
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
    const std::size_t box = trace.find("\nDraw_Message \xAEHinweis\xAF\n  \xAE" + note + "\xAF\n");
    ASSERT_NE(box, std::string::npos) << trace;
    EXPECT_LT(box, First_Event(trace)) << trace;

    EXPECT_EQ(Values_Of(Line_Of(saved, c.line)), Values_Of(Line_Of(saved, POSITION_MATERIAL_LINE)));
    EXPECT_EQ(Values_Of(Line_Of(saved, c.line))[GRADE - 1], "0");
    const std::string saved_list = Batch_List_Of(saved);
    batch_run::Expect_List(saved_list, {Web_Limit(235.0)}, {"Eingabe ge"}, true);
    EXPECT_EQ(Max_U_Of_List(saved_list), 0.876);
  }
}

// A part's stored grade weaker than the position's, or below 0: refused in
// batch naming the part (and both grades); at the window one box titled
// "Eingabefehler" when the file is opened, none again after a change of
// something else (the safety factors taken as own values, the same), on
// leaving the tab or on saving; the part's block saved as read, and the
// batch run of the file saved refuses it again.  The first case is the rail of S235 under
// an S355 position that, verified in S355, passed its welds at 0.944.
TEST_F(Position_Material_Session, AWeakerOrMissingStoredGradeIsRefusedKeptAndBoxedAtOpening) {
  struct Case {
    const char* source;
    std::string position;
    int line;
    std::string refusal;  // the list's line
    std::string box;
  };
  const std::string sample = Read_File(COMPONENT + "B001_03.INP");
  const std::string s355_rail =
      With_Value(With_Value(sample, POSITION_MATERIAL_LINE, GRADE, "2"), RAIL_MATERIAL_LINE, GRADE, "2");
  const Case cases[] = {
      {"the rail's block S235 under S355, 162 kN", Wheel_Of_162_kN("2", "0"), RAIL_MATERIAL_LINE,
       "Fehler: Stahlgüte der Schiene S235 schwächer als das Material der Position S355",
       "Fehler: Stahlgüte der Schiene S235 schwächer als das Material der Position S355 !"},
      {"the girder's block S235 under S355", s355_rail, GIRDER_MATERIAL_LINE,
       "Fehler: Stahlgüte des Trägers S235 schwächer als das Material der Position S355",
       "Fehler: Stahlgüte des Trägers S235 schwächer als das Material der Position S355 !"},
      {"the girder's block grade -1", With_Value(sample, GIRDER_MATERIAL_LINE, GRADE, "-1"), GIRDER_MATERIAL_LINE,
       "Fehler: Träger Stahlgüte Nr. -1 < 0", "Fehler: Träger Stahlgüte Nr. -1 negativ !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    const std::string refusal = cp850::Utf8_To_Cp850(c.refusal);
    batch_run::Expect_List(Batch_List_Of(c.position), {refusal}, {"Eingabe ge"}, false);

    const std::string trace = Open_Online_And_Save(c.position, std::string(TAB_1) + STANDARDISED_FACTORS);
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
    const std::size_t box =
        trace.find("\nDraw_Message \xAE" "Eingabefehler\xAF\n  \xAE" + cp850::Utf8_To_Cp850(c.box) + "\xAF\n");
    ASSERT_NE(box, std::string::npos) << trace;
    EXPECT_LT(box, First_Event(trace)) << trace;

    const std::string saved = Work_File("B001_01.INP");
    EXPECT_EQ(Line_Of(saved, FACTORS_MODE_LINE), " 0") << "the switch changed";
    EXPECT_EQ(Line_Of(saved, c.line), Line_Of(c.position, c.line));
    EXPECT_EQ(Values_Of(Line_Of(saved, POSITION_MATERIAL_LINE))[GRADE - 1],
              Values_Of(Line_Of(c.position, POSITION_MATERIAL_LINE))[GRADE - 1]);
    batch_run::Expect_List(Batch_List_Of(saved), {refusal}, {}, false);
  }
}

// The rail of S235 under an S355 position, refused when opened, takes the
// position's grade once the person chooses another one (S275, tab 1): the
// file saved holds S275 in the position's, the rail's and the girder's
// blocks, and its rail welds are verified in S275, U = 1.016 by hand
// (Rail_Weld_U).  The same file entered with an S235 position fails its
// rail welds at U = 1.142 by hand; with the rail alone S355 under S235 it
// gets its line and is verified in S235 as well.
TEST_F(Position_Material_Session, TheRailOfTheWheelOf162kNIsVerifiedInTheGradeThePersonChose) {
  EXPECT_EQ(Rounded(Rail_Weld_U(360.0, 0.8)), 1.142);
  EXPECT_EQ(Rounded(Rail_Weld_U(430.0, 0.85)), 1.016);
  EXPECT_EQ(Rounded(Rail_Weld_U(490.0, 0.9)), 0.944);

  Open_Online_And_Save(Wheel_Of_162_kN("2", "0"), std::string(TAB_1) + GRADE_LIST + S275_ROW);
  const std::string saved = Work_File("B001_01.INP");
  for (const int line : {POSITION_MATERIAL_LINE, RAIL_MATERIAL_LINE, GIRDER_MATERIAL_LINE}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Values_Of(Line_Of(saved, line))[GRADE - 1], "1");
  }
  const std::string saved_list = Batch_List_Of(saved);
  batch_run::Expect_List(saved_list, {}, {"Eingabe ge", "Fehler: Stahlg"}, false);
  EXPECT_EQ(Max_U_Of_List(saved_list), Rounded(Rail_Weld_U(430.0, 0.85)));

  const struct {
    const char* source;
    std::string position;
    std::vector<std::string> lines;
  } batch_cases[] = {
      {"S235 position and rail", Wheel_Of_162_kN("0", "0"), {}},
      {"S235 position, the rail's block S355", Wheel_Of_162_kN("0", "2"), {Note("der Schiene", "S235", "S355")}},
  };
  for (const auto& c : batch_cases) {
    SCOPED_TRACE(c.source);
    const std::string list = Batch_List_Of(c.position);
    batch_run::Expect_List(list, c.lines, {"Fehler: Stahlg"}, false);
    EXPECT_EQ(Max_U_Of_List(list), Rounded(Rail_Weld_U(360.0, 0.8)));
  }
}

}  // namespace
