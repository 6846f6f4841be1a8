// The girder preview of the notch-case page with the notch points of the
// fatigue sample (examples/component/B001_02.INP: HE 400 A with a flat rail
// on fillet welds, the points at the rail's feet 7 mm apart) and of girders
// made of it, read from the drawing trace: no two of its texts cover each
// other, their boxes measured with the screen fonts' own extents (pxQTxX).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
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

// A welded parametric I section h × t_w, flanges b × t_f, throats a (S235 as
// the sample's girder).
Cross_Section Welded_I(const Cross_Section& like, double h, double t_w, double b_o, double t_o, double b_u,
                       double t_u, double a) {
  Cross_Section g = like;
  g.source = SECTION_SOURCE_PARAMETRIC;
  g.kind = PROFILE_I;
  g.rolled = 0;
  g.h = h, g.t_w = t_w, g.b_fo = b_o, g.t_fo = t_o, g.b_fu = b_u, g.t_fu = t_u;
  g.r = 0.0;
  g.a_o = g.a_u = a;
  std::fill(std::begin(g.name), std::end(g.name), ' ');
  return g;
}

// The notch numbers stand apart from each other and from every text drawn
// before them -- "yf", "zf", the load's label -- at every size of the page's
// square preview: where no place beside its dot is free, a number moves on,
// joined to its dot by a line.  The girders: the sample (the points at the
// rail's feet 7 mm apart), its HE 400 A with the wheel on the bottom flange
// (the points under the wheels and at the root radius on both faces), a
// welded girder 600 × 10 with flanges 300 × 20 and the wheel on the bottom
// flange 25 mm from the web (the web junction's points on both faces, 12.1
// and 5 mm from the web's axis), and a welded bending girder with a single
// load, transverse stiffeners and longitudinal stiffeners on one face.
TEST_F(Notch_Page_Preview_Of_The_Fatigue_Sample, NoTwoTextsCoverEachOther) {
  Read_Sample();
  const Position_Record read = p;
  const struct Row {
    const char* source;
    std::function<void(Position_Record&)> change;
    bool load_label;  // a bending girder's load "Fz,Ed"
  } rows[] = {
      {"the sample", [](Position_Record&) {}, false},
      {"the wheel on the bottom flange, n 20 mm",
       [](Position_Record& r) {
         r.load_flange = 1;
         r.a_R = 2500.0;
         r.n_y = 20.0;
       },
       false},
      {"a welded girder, the wheel on the bottom flange near the web",
       [](Position_Record& r) {
         r.girder = Welded_I(r.girder, 600.0, 10.0, 300.0, 20.0, 300.0, 20.0, 5.0);
         r.load_flange = 1;
         r.a_R = 2500.0;
         r.n_y = 125.0;
       },
       false},
      {"a welded bending girder with stiffeners and a load",
       [](Position_Record& r) {
         r.crane_girder = 0;
         r.girder = Welded_I(r.girder, 500.0, 10.0, 400.0, 25.0, 160.0, 12.0, 5.0);
         r.transverse_stiffeners = 1;
         r.longitudinal_stiffeners = 1;
         Stiffener_Layout& web = r.layouts[LAYOUT_WEB];
         web.count = 2;
         web.d_st0 = 90.0;
         web.d_st = 60.0;
         web.side = STIFFENERS_ONE_SIDE_RIGHT;
         web.a_w = 4.0;
       },
       true},
  };
  screen_sketch_test::Sketch_Screen screen("1280x1024");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    p = read;  // the load lists shared with the position read, which the test frees once
    row.change(p);
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    Fatigue_Block& block = p.fatigue_block;
    // The sample shows its governing points; all when the switch is off.
    // The page's preview is a square half the page wide, less 20 pixels:
    // pages 640 to 1200 pixels wide.
    for (const int governing_points_only : {1, 0})
    for (const int side : {300, 430, 580}) {
      block.governing_points_only = governing_points_only;
      std::size_t shown = 0;
      for (int i = 0; i < block.point_count; ++i)
        shown += Notch_Point_Verified_Kind(block.points[i]) >= 0 && (block.points[i].active || !governing_points_only);
      SCOPED_TRACE(std::to_string(shown) + " points in a preview " + std::to_string(side) + " pixels square");
      const std::vector<Drawn_Text> texts =
          Texts_Of(Drawing_Calls([&] { Draw_Notch_Page_Preview(20, 40, 20 + side, 40 + side, &p); }));
      ASSERT_EQ(texts.size(), shown + 2 + (row.load_label ? 1 : 0));  // the numbers, "yf" and "zf", the label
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
}

}  // namespace
