// The buckling-panel sketch: scale and window by hand from the panel's
// extent (N = the rounded-up larger of 100 a / 14.6 and 100 H / 6.6, or the
// system sketch's scale for a panel no longer than the girder is high), the
// panel between the flanges and the stiffener strips at their depths, and
// the positions that draw nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "output/plot_colours.h"
#include "system_sketch_fixture.h"

using namespace sketch_test;

namespace {

// The sample position: the sample girder, panel length 2500 mm, two flat
// web stiffeners 80 x 8, the first 250 mm below the girder's top, the
// second 250 mm further.
std::unique_ptr<Position_Record> Sample_Position() {
  auto p = std::make_unique<Position_Record>();
  p->plate_buckling = 1;
  p->girder = Sample_Girder();
  p->a = 2500;
  p->longitudinal_stiffeners = 1;
  Stiffener_Layout& web = p->layouts[LAYOUT_WEB];
  web.count = 2;
  web.section = Flat_Bar(80, 8);
  web.d_st0 = 250;
  web.d_st = 250;
  return p;
}

struct Drawn_Panel {
  std::string list;
  std::vector<test_support::Graphic_Block> blocks;
};

Drawn_Panel Draw_Panel(Position_Record* p, double c, bool with_list = true) {
  Current_Drawing_State = Drawing_State{};
  Init_Plot_Palette();
  output_test::List_Capture list;
  Draw_Buckling_Panel_Sketch(p, with_list ? list.get() : nullptr, c);
  Drawn_Panel d;
  d.list = list.text();
  d.blocks = test_support::Check_Graphic_Blocks(d.list);
  return d;
}

bool Has(const std::vector<std::string>& records, const std::string& record) {
  return std::find(records.begin(), records.end(), record) != records.end();
}

}  // namespace

TEST(BucklingPanelSketch, PanelWithItsStiffenersFittedIntoItsSpace) {
  auto p = Sample_Position();
  const Drawn_Panel d = Draw_Panel(p.get(), 12.9);
  ASSERT_EQ(d.blocks.size(), 1u);
  // a = 2500 > h: N = max(100·2500/14.6 = 17123.3, 100·1032/6.6 = 15636.4) -> 17124,
  // k = 171.24; window -0.4 k .. 2500 + k by 1032 + k .. -0.4 k.
  EXPECT_NE(d.list.find("\n-0.400000 15.599393 7.026629 -0.400000\n"), std::string::npos);
  const double scale = 1.0 / 171.24;
  const std::vector<Text_Record> texts = Texts_Of(d.blocks[0], scale);
  const Text_Record* title = Find_Text(texts, "Beulfeld (Steg)");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->code, 201);
  EXPECT_EQ(Sorted_Texts(texts, 10), (std::vector<std::string>{"1000", "2500"}));
  // The panel between the flanges, 16 .. 1016, light blue, hatched 34.
  const std::vector<std::string>& r = d.blocks[0].records;
  const auto panel = std::find(r.begin(), r.end(), " 20  34");
  ASSERT_NE(panel, r.end());
  EXPECT_EQ(*(panel - 1), "50 125 125 255");
  const double tolerance = 0.5e-6 / scale;
  // The rectangles among the filled shapes (the dimensions' dots are discs).
  std::vector<std::vector<double>> fills;
  for (const std::vector<double>& shape : Shapes_Of(d.blocks[0], 18, scale))
    if (shape.size() == 8) fills.push_back(shape);
  ASSERT_EQ(fills.size(), 3u);
  const std::vector<double> corners = {0, 16, 0, 1016, 2500, 1016, 2500, 16};
  for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_NEAR(fills[0][i], corners[i], tolerance) << i;
  // The strips 8 thick about 250 and 500 below the girder's top.
  for (int s = 1; s <= 2; ++s) {
    EXPECT_NEAR(fills[s][1], 250 * s - 4, tolerance);
    EXPECT_NEAR(fills[s][3], 250 * s + 4, tolerance);
  }
  EXPECT_TRUE(Has(r, "50 30 30 150"));
}

TEST(BucklingPanelSketch, WhenItKeepsTheScaleOrDrawsNothing) {
  struct Row {
    const char* source;
    double c;
    int kind;
    int plate_buckling;
    bool list;
    const char* window;  // none: nothing drawn
  } rows[] = {
      // a = 0: the caller's scale, k = 10 c = 129: window to 0 + k = 1.0 cm, 1032 + k = 9.0 cm.
      {"no panel length keeps the caller's scale", 12.9, PROFILE_I, 0, true, "-0.400000 1.000000 9.000000 -0.400000"},
      {"no system sketch", 0.0009, PROFILE_I, 1, true, nullptr},
      {"a box girder", 12.9, PROFILE_BOX, 1, true, nullptr},
      {"no list", 12.9, PROFILE_I, 1, false, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    auto p = Sample_Position();
    p->girder.kind = row.kind;
    p->plate_buckling = row.plate_buckling;
    const Drawn_Panel d = Draw_Panel(p.get(), row.c, row.list);
    ASSERT_EQ(d.blocks.size(), row.window ? 1u : 0u);
    if (row.window) {
      EXPECT_NE(d.list.find("\n" + std::string(row.window) + "\n"), std::string::npos);
    } else {
      EXPECT_EQ(d.list, "");
    }
  }
}

TEST(BucklingPanelSketch, FlatBarTitleAndAStiffenerCountBeyondTheArrays) {
  auto p = Sample_Position();
  p->girder = Flat_Bar(1000, 10);
  Stiffener_Layout& web = p->layouts[LAYOUT_WEB];
  web.count = 250;  // as a damaged file may bring it
  web.d_st0 = 2;
  web.d_st = 4;
  const Drawn_Panel d = Draw_Panel(p.get(), 10.0);
  ASSERT_EQ(d.blocks.size(), 1u);
  const double scale = 1.0 / 100.0;  // any scale: only the texts and the count are read
  const std::vector<Text_Record> texts = Texts_Of(d.blocks[0], scale);
  EXPECT_NE(Find_Text(texts, "Beulfeld"), nullptr);
  // The panel and at most 200 strips.
  EXPECT_EQ(Count_Records(d.blocks[0], " 20  43"), 200);
}
