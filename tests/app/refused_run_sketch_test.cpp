// The system sketch of a run that the input check refused draws the
// section as a computed run does: the centroid axes at the section's own
// centroid, and no offset dimension the section does not have.  A refused
// run stops before the girder's section values; the sketch once took the
// centroid of the unstiffened girder from them, drew the axes at the
// flanges' left edge and dimensioned half the flange width as an offset of
// the centroid ("160" for the 163 sample's flanges of 320 mm).
//
// Mirror case: a refusal that leaves the girder, its rail and the sketch's
// scale as they are draws the labels of the axes, «zs» and «ys», where the
// sample's computed list draws them, to the byte.  The I girders of the
// samples are symmetric about the web: their centroid lies at the web,
// half the flange width from the flanges' edges.
#include <gtest/gtest.h>

#include <string>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using batch_run::Replaced_Once;
using test_support::Read_File;

const std::string INPUT_ERROR = "Fehler in den Eingabedaten !!";

std::string Sample(const std::string& file) { return Read_File(COMPONENT + "B001_0" + file + ".INP"); }

// A text as a graphic block of the list draws it: «text» in code page 850.
std::string Drawn(const std::string& text) { return "\xAE" + text + "\xAF"; }

// The list's first line that draws the text.
std::string Drawing_Line(const std::string& list, const std::string& text) {
  const std::size_t at = list.find(Drawn(text));
  if (at == std::string::npos) return "";
  const std::size_t start = list.rfind('\n', at) + 1;
  return list.substr(start, list.find('\n', at) - start);
}

class Refused_Run_Sketch : public Program_Session {};

// The 163 sample, online calculation on, tab "Lasteinleitung": the wheel's
// choice (100, 152) set to "Radlast am Untergurt" (the entry at (100, 180))
// leaves the wheel's distances to be given, and the position saved at once
// is refused.  The window's list is the batch list of the file saved, byte
// for byte (they once differed from the sketch on); its «zs» label stands
// 0.18 cm right of the axis at the web, which the sketch draws half the
// flange's 6.40 cm (320 mm at 1:50) from its edge: x = 3.20 + 0.18 = 3.38
// cm; no dimension "160".
TEST_F(Refused_Run_Sketch, TheWindowListOfARefusedRunIsTheBatchListOfTheFileSaved) {
  environment_["WKE_APPLICATION_NUMBER"] = "163";
  test_support::Write_File(tree_.file("work/B001_03.INP"), Sample("3"));
  test_support::Write_File(tree_.file("work/B001_03.TXT"), Read_File(COMPONENT + "B001_03.TXT"));
  const auto result = Run_Script(
      test_support::Joined({"screen 1280 1024\n", ONLINE, TAB_2, "click 100 152\nclick 100 180\n", END, END_SAVE}),
      "3");
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;

  const std::string window_list = Work_File("B001_03.OLI");
  EXPECT_TRUE(Contains(window_list, INPUT_ERROR)) << window_list;
  EXPECT_EQ(window_list, Batch_List_Of(Work_File("B001_03.INP"), "3"));
  EXPECT_EQ(Drawing_Line(window_list, "zs").substr(0, 12), " 9 3.380000 ") << Drawing_Line(window_list, "zs");
  EXPECT_FALSE(Contains(window_list, Drawn("160")));
}

// A position refused in each edition draws the centroid axes' labels where
// the computed sample draws them, and no dimension of half the flange width
// (160: b = 280 mm, 162: 300 mm, 163: 320 mm).
TEST_F(Refused_Run_Sketch, ARefusedRunDrawsTheCentroidAxesAsTheComputedRunDoes) {
  struct Case {
    const char* source;
    const char* edition;
    const char* file;
    std::string refused;
    const char* half_flange;
  };
  const Case cases[] = {
      {"160: a stiffener spacing a = -2500 mm", "160", "1",
       Replaced_Once(Sample("1"), "\n 0.000000 0.000000 0.000000 2500.000000\n",
                     "\n 0.000000 0.000000 0.000000 -2500.000000\n"),
       "140"},
      {"162: a wheel load of -50 kN", "162", "2",
       Replaced_Once(Sample("2"), "\n 50000.000000 0.000000 0.000000 0 ", "\n -50000.000000 0.000000 0.000000 0 "),
       "150"},
      {"163: an ultimate wheel load of -135 kN", "163", "3",
       Replaced_Once(Sample("3"), "\n 135000.000000 13500.000000\n", "\n -135000.000000 13500.000000\n"), "160"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    environment_["WKE_APPLICATION_NUMBER"] = c.edition;
    const std::string computed = Batch_List_Of(Sample(c.file), c.file);
    const std::string refused = Batch_List_Of(c.refused, c.file);
    EXPECT_TRUE(Contains(refused, INPUT_ERROR)) << refused;
    EXPECT_FALSE(Contains(computed, INPUT_ERROR)) << computed;
    for (const char* label : {"zs", "ys"}) {
      EXPECT_NE(Drawing_Line(computed, label), "") << label;
      EXPECT_EQ(Drawing_Line(refused, label), Drawing_Line(computed, label)) << label;
    }
    EXPECT_FALSE(Contains(refused, Drawn(c.half_flange)));
  }
}

}  // namespace
