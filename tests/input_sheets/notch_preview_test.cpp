// The girder preview of the notch-case page with the notch points of the
// fatigue sample (examples/component/B001_02.INP: HE 400 A with a flat rail
// on fillet welds, the points at the rail's feet 7 mm apart), read from the
// drawing trace: no two of its texts cover each
// other, their boxes measured with the screen fonts' own extents (pxQTxX).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calculation/sample_position_fixture.h"
#include "crane_runway/fatigue_verification.h"
#include "input_sheets/fatigue_pages.h"
#include "platform/px_fonts.h"
#include "sketches/screen_drawing_support.h"

namespace {

using screen_sketch_test::Drawing_Calls;

struct Drawn_Text {
  std::string text;
  int x0, y0, x1, y1;
};

// The texts of the drawing calls (pxText, pxBTxt) with their boxes in the
// font in force at each, following the font calls from the normal font on.
std::vector<Drawn_Text> Texts_Of(const std::vector<std::string>& calls) {
  std::vector<Drawn_Text> texts;
  std::vector<int> kept;
  int font = 4096;
  for (const std::string& call : calls) {
    std::istringstream in(call);
    std::string name;
    in >> name;
    if (name == "Pop_RFont") {
      kept.push_back(font);
      in >> font;
    } else if (name == "Push_RFont" && !kept.empty()) {
      font = kept.back();
      kept.pop_back();
    } else if (name == "pxSFnt") {
      in >> font;
    } else if (name == "pxText" || name == "pxBTxt") {
      int x = 0, y = 0, ignored = 0;
      in >> x >> y;
      if (name == "pxBTxt") in >> ignored >> ignored;
      const std::size_t open = call.find('\xAE'), close = call.find('\xAF', open);
      const std::string text = call.substr(open + 1, close - open - 1);
      int top = 0, right = 0, bottom = 0;
      Pop_RFont(font);
      pxQTxX(text.c_str(), static_cast<int>(text.size()), nullptr, &top, &right, &bottom);
      Push_RFont();
      texts.push_back({text, x, y + top, x + right, y + bottom});
    }
  }
  return texts;
}

class Notch_Page_Preview_Of_The_Fatigue_Sample : public sample_test::Sample_Position_Test {
 protected:
  Notch_Page_Preview_Of_The_Fatigue_Sample() : Sample_Position_Test("162", sample_test::Sample_File(2)) {}
};

TEST_F(Notch_Page_Preview_Of_The_Fatigue_Sample, NoTwoTextsCoverEachOther) {
  Read_Sample();
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  Fatigue_Block& block = p.fatigue_block;
  int rail_points = 0;
  for (int i = 0; i < block.point_count; ++i) rail_points += block.points[i].kind == NOTCH_CRANE_RUNWAY;
  ASSERT_GE(rail_points, 4);  // two at each foot of the rail
  screen_sketch_test::Sketch_Screen screen("1280x1024");
  // The sample shows its governing points; all when the switch is off.  The
  // page's preview is a square half the page wide, less 20 pixels: pages
  // 640 to 1200 pixels wide.
  for (const int governing_points_only : {1, 0})
  for (const int side : {300, 430, 580}) {
    block.governing_points_only = governing_points_only;
    std::size_t shown = 0;
    for (int i = 0; i < block.point_count; ++i)
      shown += block.points[i].kind >= 0 && (block.points[i].active || !governing_points_only);
    SCOPED_TRACE(std::to_string(shown) + " points in a preview " + std::to_string(side) + " pixels square");
    const std::vector<Drawn_Text> texts =
        Texts_Of(Drawing_Calls([&] { Draw_Notch_Page_Preview(20, 40, 20 + side, 40 + side, &p); }));
    ASSERT_EQ(texts.size(), shown + 2);  // the numbers, "yf" and "zf"
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const Drawn_Text& a = texts[i];
        const Drawn_Text& b = texts[j];
        if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
          ADD_FAILURE() << "\"" << a.text << "\" at (" << a.x0 << ", " << a.y0 << ")-(" << a.x1 << ", " << a.y1
                        << ") covers \"" << b.text << "\" at (" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", "
                        << b.y1 << ")";
      }
  }
}

}  // namespace
