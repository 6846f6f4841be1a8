// The load-introduction page (tab 2 of 163) at the window, online
// calculation on, beside the batch list of the same file: the page says
// what the list's final result says.
//
// - A maximum above 1 names its check as the final result does
//   ("Maximale Ausnutzung [Stegpressung (GZT)]: max U = ... > 1"): the page
//   once showed "U_max = 1.348 > 1 nicht ok !!" naming none.  The sample
//   (examples/component/B001_03.INP) with a second wheel 199 mm away and
//   F_z,Ed,GZT 235 kN fails on its rail welds; with rail welds of 20 mm in
//   place of 7 mm on web crushing.
// - A reason below "nicht ermittelt" stands in lines within the preview's
//   width (it once ran as one line some 700 pixels past the page's edge):
//   the sample with its wheels 100 mm apart, below its s_w = 106.73 mm
//   (wheel_pair_batch_test.cpp), whose spreads overlap, refused by name.
//
// Screen of 1280 × 1024 pixels: the page at the screen's x = 29, 1238
// wide (h = 619); its right column from x + h = 648 with the preview h - 40
// = 579 wide, the maximum's label, the reasons and "Protokoll s.
// Druckliste" from its x + 20 = 668 to the preview's right edge 1227.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/drawn_texts.h"
#include "app/main_sheet_places.h"
#include "app/load_intro_session.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/code_page_text.h"
#include "support/test_support.h"
#include "widgets/area_items.h"
#include "widgets/list_text_on_screen.h"

namespace {

using namespace app_test;
using batch_run::Batch_Position;
using batch_run::Replaced_Once;

// The sample with online calculation on (line 2), its wheels a_R apart and
// the ultimate wheel load and rail welds' throat given.
std::string Sample_With(const char* a_R, const char* F_GZT, const char* a_w) {
  std::string s = test_support::Read_File(COMPONENT + "B001_03.INP");
  s = Replaced_Once(s, "\n 0 0 1 0 0\n", "\n 0 0 1 0 1\n");
  s = Top_Flange_Wheels(s, a_R, "12.500000");
  s = Replaced_Once(s, "\n 135000.000000 13500.000000\n", std::string("\n ") + F_GZT + " 13500.000000\n");
  return Replaced_Once(s, "\n 1 1 7.000000 60.000000 0 25.000000\n", std::string("\n 1 1 ") + a_w + " 60.000000 0 25.000000\n");
}

class Load_Intro_Page_Result : public Load_Intro_Session {
 protected:
  // The last paint of tab 2 of the position at the window.
  std::string Page_Of(const std::string& position) {
    Session(position, "snapshot page.png\n", false);
    return Page_Painted_Before("page.png");
  }
};

TEST_F(Load_Intro_Page_Result, AMaximumAboveOneNamesItsCheckAsTheFinalResult) {
  const struct {
    const char* source;
    std::string position;
  } cases[] = {
      {"rail welds of 7 mm", Sample_With("199.000000", "235000.000000", "7.000000")},
      {"rail welds of 20 mm", Sample_With("199.000000", "235000.000000", "20.000000")},
  };
  std::vector<std::string> checks;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Batch_Position run("163", 3);
    const std::string list = run.Run_List(c.position);
    const std::string head = "Maximale Ausnutzung [";
    const std::size_t at = list.find(head);
    ASSERT_NE(at, std::string::npos) << list;
    const std::string check = list.substr(at + head.size() - 1, list.find(']', at) - at - head.size() + 2);
    EXPECT_GT(Max_U_Of_List(list), 1.0) << list;
    checks.push_back(check);

    std::string named;
    int protocol_y = -1, named_y = -2;
    for (const Drawn_Text& t : Texts_Drawn(Page_Of(c.position))) {
      if (!t.text.empty() && t.text.front() == '[') named = t.text, named_y = t.y;
      if (t.text == "Protokoll s. Druckliste") protocol_y = t.y;
    }
    EXPECT_EQ(named, check);
    EXPECT_EQ(named_y, protocol_y);
  }
  // Each girder its own governing check, as its list names it.
  EXPECT_EQ(checks, (std::vector<std::string>{Cp("[Schienenschweißnähte]"), "[Stegpressung (GZT)]"}));
}

TEST_F(Load_Intro_Page_Result, TheReasonBelowNotComputedStandsWithinThePreview) {
  const std::string position = Sample_With("100.000000", "135000.000000", "7.000000");
  Batch_Position run("163", 3);
  const std::string list = batch_run::Failure_Lines_Joined(run.Run_List(position));
  const std::string start = Cp("Zwei Räder am Obergurt: Abstand der Radachsen");
  const std::size_t at = list.find(start);
  ASSERT_NE(at, std::string::npos) << list;
  const std::string reason = list.substr(at, list.find(" \xCE{C", at) - at);

  // The reason's texts on the page, from the line below the maximum to
  // "Protokoll s. Druckliste": each within the preview (x 668 to 1227, 20
  // in from its left edge to its right edge), in lines 14 apart,
  // reading the list's reason.
  const std::vector<Drawn_Text> texts = Texts_Drawn(Page_Of(position));
  int value_y = -1, protocol_y = -1, label_x = -1;
  for (const Drawn_Text& t : texts) {
    if (t.text == "Maximale Ausnutzung" && label_x < 0) label_x = t.x;
    if (t.text == "nicht ermittelt  nicht ok !!") value_y = t.y;
    if (t.text == "Protokoll s. Druckliste") protocol_y = t.y;
  }
  ASSERT_GT(value_y, 0);
  ASSERT_GT(protocol_y, value_y);
  std::string shown;
  std::vector<int> lines;
  const int left = 29 + 619 + 20, right = 29 + 619 + 579;
  EXPECT_EQ(label_x, left);
  for (const Drawn_Text& t : texts) {
    if (t.y <= value_y + 2 || t.y >= protocol_y || t.x < left - 1) continue;
    EXPECT_LE(t.x + Measure_In_Font(t.text.c_str(), 4098), right) << t.text;
    const int line = !lines.empty() && t.y == lines.back() + 2 ? lines.back() : t.y;
    if (lines.empty() || line != lines.back()) {
      if (!lines.empty()) shown += " ";
      lines.push_back(line);
    }
    shown += t.text;
  }
  ASSERT_GT(lines.size(), 2u) << shown;
  EXPECT_EQ(lines.front(), value_y + 12);
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], lines[i - 1] + 14);
  EXPECT_EQ(protocol_y, lines.back() + 12);
  // The index of a symbol is a text of its own: the list's reason as a box
  // reads it, its indices' "_" left out.
  std::string expected = "(" + Box_Text_Of_List_Text(reason) + ")";
  expected.erase(std::remove(expected.begin(), expected.end(), '_'), expected.end());
  EXPECT_EQ(shown, expected);
}

}  // namespace
