// The position's material is the girder's, in a batch run of a file and at
// the window alike: a file written elsewhere whose girder block (line 29)
// names another grade than the position's material block (line 8) is
// verified with the position's grade when it is read, the list notes the
// grade replaced ("Eingabe geändert: ..."), the window shows that note in a
// box titled "Hinweis", and the file saved holds the position's grade in
// both blocks.  Once the batch verified the girder block's grade and the
// window the position's: the file with only line 29 S355 failed in batch
// and passed at 0.876 once saved, the one with only line 8 S355 the other
// way round.
//
// Hand values, the load-introduction sample (B001_03.INP): web 660 × 12 mm,
// h_w/t_w = 55.00, transverse stiffeners a = 2000 mm, k_τ = 5.34 + 4·(660/
// 2000)² = 5.7756 (EN 1993-1-5 A.3), η = 1.2; the web needs no shear
// buckling check while h_w/t_w ≤ 31·ε/η·k_τ^½ (5.1(2)):
//   S235, ε = 1: 31/1.2·2.40325 = 62.08 ≥ 55, the sample's run, max U =
//   0.876 (its hand-checked rail welds);
//   S355, ε = (235/355)^½ = 0.81362: 50.51 < 55, "Querschnitt
//   beulgefährdet", the run fails.
// The sessions run on the screen of 1280 × 1024 pixels with online
// calculation; tab 2 shows the maximum utilisation at (858, 694).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/program_session.h"
#include "app/position_text.h"
#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

constexpr int POSITION_MATERIAL_LINE = 8;  // grade, own values, ...
constexpr int GIRDER_MATERIAL_LINE = 29;
constexpr int GRADE = 1;
constexpr int U_X = 858, U_Y = 694;

// The shear-buckling limit 31·ε/η·k_τ^½ of the sample's web as the list
// writes it.
std::string Web_Limit(double f_y) {
  const double k_tau = 5.34 + 4.0 * std::pow(660.0 / 2000.0, 2);
  char text[32];
  std::snprintf(text, sizeof text, "= %.2f", 31.0 * std::sqrt(235.0 / f_y) / 1.2 * std::sqrt(k_tau));
  return text;
}

std::string Note(const char* used, const char* entered) {
  return cp850::Utf8_To_Cp850(std::string("Eingabe geändert: Stahlgüte des Trägers ") + used + " statt " + entered +
                              " (das Material der Position gilt für alle Bauteile)");
}

class Position_Material_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "163";
    environment_["WKE_TRACE_DRAWING"] = "1";
  }
};

// Each grade case: the batch list of the file entered, the utilisation the
// window shows online, its list and its box, and the batch list of the file
// saved unchanged agree; the list of the file entered names the grade
// replaced, the file saved holds one grade (the note is gone from its list).
// A girder block of the damaged grade -1 is replaced as any other (it was
// once refused on its own, though the window replaced it).
TEST_F(Position_Material_Session, BatchWindowAndTheSavedFileVerifyThePositionsGrade) {
  struct Case {
    const char* source;
    int line;
    const char* grade;
    const char* used;
    const char* entered;
    double f_y;   // of the grade verified
    bool passes;  // the hand value's verdict
  };
  const Case cases[] = {
      {"line 29 S355 only", GIRDER_MATERIAL_LINE, "2", "S235", "S355", 235.0, true},
      {"line 8 S355 only", POSITION_MATERIAL_LINE, "2", "S355", "S235", 355.0, false},
      {"line 29 grade -1", GIRDER_MATERIAL_LINE, "-1", "S235", "Nr. -1", 235.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    const std::string position = With_Value(Read_File(COMPONENT + "B001_03.INP"), c.line, GRADE, c.grade);
    test_support::Write_File(tree_.file("work/B001_01.INP"), position);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(std::string("screen 1280 1024\n") + ONLINE + TAB_2 + END + END_SAVE);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string trace = Trace();
    const std::string saved = Work_File("B001_01.INP");
    const std::string window_list = Work_File("B001_01.OLI");

    const std::string entered_list = Batch_List_Of(position);
    batch_run::Expect_List(entered_list, {Note(c.used, c.entered), Web_Limit(c.f_y)}, {}, c.passes);
    if (c.passes) {
      EXPECT_EQ(Max_U_Of_List(entered_list), 0.876);
    }
    EXPECT_EQ(window_list, entered_list);

    const std::string shown = Text_Drawn_Before(trace, U_X, U_Y, trace.size());
    EXPECT_EQ(shown.rfind(c.passes ? "0.876" : "nicht ermittelt", 0), 0u) << shown;
    EXPECT_EQ(Contains(shown, "nicht ok"), !c.passes) << shown;
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message \xAEHinweis\xAF\n  \xAE" + Note(c.used, c.entered) + "\xAF\n"), 1u) << trace;

    EXPECT_EQ(Line_Of(saved, GIRDER_MATERIAL_LINE), Line_Of(saved, POSITION_MATERIAL_LINE));
    EXPECT_EQ(Values_Of(Line_Of(saved, GIRDER_MATERIAL_LINE))[GRADE - 1], c.passes ? "0" : "2");
    const std::string saved_list = Batch_List_Of(saved);
    batch_run::Expect_List(saved_list, {Web_Limit(c.f_y)}, {"Eingabe ge"}, c.passes);
    if (c.passes) {
      EXPECT_EQ(Max_U_Of_List(saved_list), 0.876);
    }
  }
}

}  // namespace
