// A negative width of a flat-bar rail is damaged input: refused with its
// field as every negative dimension is ("Fehler: Schiene b_r = -50.0 mm <
// 0"), in batch and at the window, where the typed width brings its titled
// box; it was once read as 30 mm and computed without a word.  A width from
// 0 up to 30 mm is still taken as 30 mm, the narrowest flat bar.  The
// load-introduction sample (examples/component/B001_03.INP) with the rail's
// width changed (line 11, third value); the session on the screen of 1280 ×
// 1024 pixels (places in main_sheet_places.h) types into the width field of
// tab 2, clicked at (249, 294), its text drawn at (239, 298).  A refused
// width gives the rail no worn section: its area and moments are "nicht
// ermittelt", on the page ("---") and in the list.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using batch_run::Batch_Position;
using batch_run::Replaced_Once;
using test_support::Read_File;

constexpr const char* WIDTH_FIELD = "click 249 294\n";
constexpr int WIDTH_TEXT_X = 239, WIDTH_TEXT_Y = 298;
constexpr const char* EMPTY_SPOT = "click 709 905\n";

// The rail line of the sample: kind, size index, b_r, h_r, I_y, I_z, I_t, A.
const std::string RAIL = "\n 0 0 50.000000 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n";
std::string Rail_Of_Width(const char* b_r) {
  return std::string("\n 0 0 ") + b_r + " 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n";
}

const std::string REFUSAL = Cp("Fehler: Schiene b╬\\r╬r = -50.0 mm < 0");
const std::string NO_WORN_SECTION =
    Cp("Höhe der abgenutzten Schiene h╬\\r╬r = 22.5 mm, A╬\\r╬r, I╬\\yr╬r und I╬\\tr╬r nicht ermittelt");
// Where the page draws the worn area A' and moment I'_y of the rail.
constexpr int WORN_AREA_X = 223, WORN_AREA_Y = 386, WORN_I_Y_X = 207, WORN_I_Y_Y = 408;
const std::string INPUT_ERROR = "Fehler in den Eingabedaten !!";

TEST(Rail_Width_Refusal, ANegativeWidthIsRefusedAndANarrowOneTakenAs30mm) {
  const struct {
    const char* source;
    const char* b_r;
    std::string echo;
    bool refused;
  } rows[] = {
      {"b_r = -50 mm", "-50.000000", Cp("Schiene: Breite b╬\\r╬r = -50.0 mm"), true},
      {"b_r = 20 mm", "20.000000", Cp("Schiene: Breite b╬\\r╬r = 30.0 mm"), false},
      {"b_r = 0 mm", "0.000000", Cp("Schiene: Breite b╬\\r╬r = 30.0 mm"), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const auto result = run.Run(Replaced_Once(run.Sample(), RAIL, Rail_Of_Width(row.b_r)));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    const std::string list = run.List();
    EXPECT_NE(list.find(row.echo), std::string::npos) << list;
    EXPECT_EQ(list.find(REFUSAL) != std::string::npos, row.refused) << list;
    EXPECT_EQ(list.find(INPUT_ERROR) != std::string::npos, row.refused) << list;
    // A refused rail computes nothing; a narrow one is verified.
    EXPECT_EQ(list.find("max U = ") == std::string::npos, row.refused) << list;
  }
}

class Rail_Width_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "163";
    environment_["WKE_TRACE_DRAWING"] = "1";
    for (const char* name : {"B001_03.INP", "B001_03.TXT"})
      test_support::Write_File(tree_.file(std::string("work/") + name), Read_File(COMPONENT + name));
  }
};

// -50 typed into the width with online calculation on: the field keeps
// -50.0 (it once showed 30.0), the calculation refuses it with its titled
// box, shown once, and "Ende" with saving keeps -50 in the position file
// and its refusal in the list.
TEST_F(Rail_Width_Session, ATypedNegativeWidthBringsItsBox) {
  const auto result =
      Run_Script(test_support::Joined({"screen 1280 1024\n", ONLINE, TAB_2, WIDTH_FIELD, "type \"-50\"\nkey enter\n",
                                       EMPTY_SPOT, "expect_message \"Eingabefehler\"\n", END, END_SAVE}),
                 "3");
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;
  const std::string trace = Trace();
  // The box names the field as the page writes it: "Breite b" of a flat bar.
  const std::string box = "Draw_Message \256Eingabefehler\257\n  \256" + Cp("Fehler: Schiene b negativ !") + "\257";
  EXPECT_NE(trace.find(box), std::string::npos) << trace;
  EXPECT_EQ(trace.find(box), trace.rfind(box)) << "one box for the entry";
  EXPECT_EQ(Text_Drawn_Before(trace, WIDTH_TEXT_X, WIDTH_TEXT_Y, std::string::npos), " -50.0");
  // The rail saved is the refused one without a worn section (area and
  // moments 0), not the 50 mm rail's 1125 mm² and 47 460.9 mm⁴.
  EXPECT_TRUE(Contains(Work_File("B001_03.INP"),
                       "\n 0 0 -50.000000 22.500000 0.000000 0.000000 0.000000 0.000000\n"));
  const std::string list = Work_File("B001_03.OLI");
  EXPECT_TRUE(Contains(list, REFUSAL)) << list;
  EXPECT_FALSE(Contains(list, "max U = ")) << list;
  // The page shows no worn area or moment of the 50 mm rail (A' 11.2 cm²,
  // I'_y 4.7 cm⁴ once stood there), and the list none either, nor a
  // negative one: the window's list is the batch list of the saved file.
  for (const auto& [x, y] : {std::pair{WORN_AREA_X, WORN_AREA_Y}, std::pair{WORN_I_Y_X, WORN_I_Y_Y}})
    EXPECT_EQ(Text_Drawn_Before(trace, x, y, std::string::npos), "    ---");
  EXPECT_TRUE(Contains(list, NO_WORN_SECTION)) << list;
  for (const char* negative : {"A\xCE\\r\xCEr = -", "I\xCE\\yr\xCEr = -", "= 11.25 cm"})
    EXPECT_FALSE(Contains(list, negative)) << negative;
  EXPECT_EQ(Batch_List_Of(Work_File("B001_03.INP"), "3"), list);
}

}  // namespace
