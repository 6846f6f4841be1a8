// Dimensions, axis crosses and arrowheads.  Expected positions are hand
// calculations from the placement rules of dimensions.h: a text that fits
// stands 2 h 0.8 / scale from its line, texts that do not fit alternately
// 2 h 2.8 / scale and 2 h 4.0 / scale.
#include "output/dimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "list_capture.h"
#include "output/graphic_blocks.h"
#include "platform/oli_viewer/oli_graphic.h"

namespace {

using output_test::List_Capture;

constexpr double PRINTED = 5e-7;  // half a unit of the sixth decimal of "%lf"

// One drawing record: its kind, its numbers and its text («...»).
struct Record {
  int kind = 0;
  std::vector<double> numbers;
  std::string text;
};

class Dimensions : public ::testing::Test {
 protected:
  void Begin(double scale, double rotation = 0.0, bool y_down = false) {
    Current_Drawing_State = Drawing_State{};
    if (y_down)
      Begin_Graphic_Block(list.get(), 0, 1000, 2000, 0, scale, scale, rotation, nullptr);
    else
      Begin_Graphic_Block(list.get(), 0, 0, 2000, 1000, scale, scale, rotation, nullptr);
    header = list.text().size();
  }
  std::string written() const { return list.text().substr(header); }
  // The records written since Begin, or since the last call.
  std::vector<Record> Take_Records() {
    std::vector<Record> records;
    std::istringstream in(list.text().substr(header));
    header = list.text().size();
    for (std::string line; std::getline(in, line);) {
      Record record;
      const std::size_t open = line.find('\xAE');
      if (open != std::string::npos) {
        record.text = line.substr(open + 1, line.find('\xAF') - open - 1);
        line = line.substr(0, open);
      }
      std::istringstream fields(line);
      fields >> record.kind;
      for (double v; fields >> v;) record.numbers.push_back(v);
      records.push_back(record);
    }
    return records;
  }
  static std::vector<Record> Of_Kind(const std::vector<Record>& records, int kind) {
    std::vector<Record> found;
    for (const Record& r : records)
      if (r.kind == kind) found.push_back(r);
    return found;
  }
  List_Capture list;
  std::size_t header = 0;
};

TEST_F(Dimensions, LabelIsTheWholeNumberWithRaisedTenths) {
  Begin(0.01);
  EXPECT_EQ(Draw_Dimension(0, 0, 1234.56, 0, 0.1, DIMENSION_TEXT_CENTRED), 0.0);
  const auto records = Take_Records();
  const auto whole = Of_Kind(records, 10);
  const auto tenths = Of_Kind(records, 3);
  ASSERT_EQ(whole.size(), 1u);
  ASSERT_EQ(tenths.size(), 1u);
  EXPECT_EQ(whole[0].text, "1234");
  EXPECT_EQ(tenths[0].text, "6");
  // text at the middle, 2 * 0.1 * 0.8 / 0.01 = 16 mm above the line
  EXPECT_NEAR(whole[0].numbers[0], 617.28 * 0.01, PRINTED);
  EXPECT_NEAR(whole[0].numbers[1], 16 * 0.01, PRINTED);
  // tenths 0.4 * 4 * 0.21 / 0.01 = 33.6 mm further and 0.25 * 0.21 / 0.01 = 5.25 mm up
  EXPECT_NEAR(tenths[0].numbers[0], (617.28 + 33.6) * 0.01, PRINTED);
  EXPECT_NEAR(tenths[0].numbers[1], (16 + 5.25) * 0.01, PRINTED);
  const auto heights = Of_Kind(records, 13);
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_NEAR(heights[0].numbers[0], 0.21, PRINTED);
  EXPECT_NEAR(heights[1].numbers[0], 0.1575, PRINTED);

  Draw_Dimension(0, 0, 0, 50.02, 0.1, DIMENSION_TEXT_CENTRED);
  const auto second = Take_Records();
  EXPECT_EQ(Of_Kind(second, 10)[0].text, "50");
  EXPECT_EQ(Of_Kind(second, 3)[0].text, " ");  // no tenths: a blank
}

TEST_F(Dimensions, LinesTicksAndSlashes) {
  Begin(0.1);
  Draw_Dimension(10, 45, 35.46, 45, 0.1, DIMENSION_TEXT_CENTRED);
  auto lines = Of_Kind(Take_Records(), 1);
  ASSERT_EQ(lines.size(), 5u);  // line, two ticks, two slashes
  // the line runs h = 1 mm beyond both points, the ticks from 4 h above to
  // 2 h below, the slashes 0.6 h each way at 45 degrees
  const std::vector<std::vector<double>> expected = {
      {0.9, 4.5, 3.646, 4.5},     {1.0, 4.9, 1.0, 4.3},       {3.546, 4.9, 3.546, 4.3},
      {0.94, 4.44, 1.06, 4.56},   {3.486, 4.44, 3.606, 4.56},
  };
  for (std::size_t i = 0; i < expected.size(); ++i)
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(lines[i].numbers[k], expected[i][k], PRINTED) << i << " " << k;

  Set_Dimension_Style(DIMENSION_NO_MARK_AT_FIRST);
  Draw_Dimension(10, 45, 35.46, 45, 0.1, DIMENSION_TEXT_CENTRED);
  lines = Of_Kind(Take_Records(), 1);
  ASSERT_EQ(lines.size(), 3u);  // no tick and no slash at the first point
  EXPECT_NEAR(lines[1].numbers[0], 3.546, PRINTED);
  EXPECT_NEAR(lines[2].numbers[0], 3.486, PRINTED);

  Set_Dimension_Style(DIMENSION_DOT_MARKS);
  Draw_Dimension(10, 45, 35.46, 45, 0.1, DIMENSION_TEXT_CENTRED);
  const auto records = Take_Records();
  EXPECT_EQ(Of_Kind(records, 20).size(), 1u);   // fill pattern 0
  EXPECT_EQ(Of_Kind(records, 18).size(), 2u);   // a dot at each point
  // each dot is a disc of 0.075 cm and a circle around it
  const auto dot = Of_Kind(records, 18)[0];
  EXPECT_NEAR(dot.numbers[1], 1.0 + 0.0375, PRINTED);
}

TEST_F(Dimensions, TextsThatDoNotFitAlternateBetweenTwoDistances) {
  Begin(0.1);
  // 1.5 mm: the text "1" is 2 h / scale = 2 mm wide
  const auto text_height_above_line = [&]() {
    return Of_Kind(Take_Records(), 10).at(0).numbers[1] / 0.1;
  };
  EXPECT_EQ(Draw_Dimension(0, 0, 1.5, 0, 0.1, DIMENSION_TEXT_CENTRED), 2.0);
  EXPECT_NEAR(text_height_above_line(), 2 * 0.1 * 2.8 / 0.1, 1e-5);
  EXPECT_EQ(Draw_Dimension(0, 0, 1.5, 0, 0.1, DIMENSION_TEXT_CENTRED), 3.2);
  EXPECT_NEAR(text_height_above_line(), 2 * 0.1 * 4.0 / 0.1, 1e-5);
  EXPECT_EQ(Draw_Dimension(0, 0, 1.5, 0, 0.1, DIMENSION_TEXT_CENTRED), 2.0);
  Take_Records();
  // a text that fits puts the next one that does not back to the nearer place
  EXPECT_EQ(Draw_Dimension(0, 0, 100, 0, 0.1, DIMENSION_TEXT_CENTRED), 0.0);
  EXPECT_EQ(Draw_Dimension(0, 0, 1.5, 0, 0.1, DIMENSION_TEXT_CENTRED), 2.0);
}

TEST_F(Dimensions, TextBesideAnEndPoint) {
  Begin(0.1);
  struct Case {
    const char* source;
    int side;
    double x, y;  // mm
  };
  const Case cases[] = {
      // n = 1, a = 2 * 0.1 * 0.8 / 0.1 = 1.6: beside the first point 1 mm before it
      {"does not fit, first point", DIMENSION_TEXT_BEYOND_FIRST, -1.0, 1.6},
      {"does not fit, second point", DIMENSION_TEXT_BEYOND_SECOND, 2.5, 1.6},
      {"always at the first point", DIMENSION_TEXT_AT_FIRST, -1.0, 1.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Draw_Dimension(0, 0, 1.5, 0, 0.1, c.side), 0.0);
    const auto text = Of_Kind(Take_Records(), 10).at(0);
    EXPECT_NEAR(text.numbers[0], c.x * 0.1, PRINTED);
    EXPECT_NEAR(text.numbers[1], c.y * 0.1, PRINTED);
  }
  // a text that fits stays at the middle
  Draw_Dimension(0, 0, 30, 0, 0.1, DIMENSION_TEXT_BEYOND_SECOND);
  EXPECT_NEAR(Of_Kind(Take_Records(), 10).at(0).numbers[0], 1.5, PRINTED);
}

TEST_F(Dimensions, TextAngleFollowsTheLineAndTheDownwardYAxis) {
  Begin(0.1, 0.0, true);
  Draw_Dimension(0, 0, 0, 30, 0.1, DIMENSION_TEXT_CENTRED);
  const auto angles = Of_Kind(Take_Records(), 14);
  ASSERT_EQ(angles.size(), 2u);
  EXPECT_NEAR(angles[0].numbers[0], 270.0, PRINTED);  // 90 + 180 degrees
  EXPECT_EQ(Current_Drawing_State.text_angle, 0.0);  // restored
}

// A text of the page of a graphic block: its anchor point and the angle by
// which the page turns it (SVG: clockwise, y downward), in cm.
struct Page_Text {
  bool found = false;
  double x = 0, y = 0, degrees = 0;
};

// The SVG text element whose content is the text, read back from the page.
Page_Text Page_Text_Of(const std::string& svg, const std::string& text) {
  Page_Text found;
  const std::size_t end = svg.find(">" + text + "</text>");
  if (end == std::string::npos) return found;
  const std::size_t start = svg.rfind("<text ", end);
  const std::string element = svg.substr(start, end - start);
  const auto number_after = [&](const std::string& key) {
    const std::size_t at = element.find(key);
    return at == std::string::npos ? 0.0 : std::strtod(element.c_str() + at + key.size(), nullptr);
  };
  found.found = true;
  found.x = number_after(" x=\"");
  found.y = number_after(" y=\"");
  found.degrees = number_after("rotate(");
  return found;
}

// Vertical dimensions drawn either way, in windows whose y axis runs up and
// down, and horizontal ones for comparison: on the page the tenths of
// 157.7 stand after "157" in the direction the number reads, and raised
// above its baseline.  The tenths' baseline start is 0.4 x 3 characters x
// 0.21 cm = 0.252 cm after the middle of "157" along its reading direction
// and 0.25 x 0.21 cm = 0.0525 cm towards its top (text height 2.1 h, h =
// 0.1 cm).  Before, a vertical dimension in a window with a downward y axis
// read "7157" with the tenths first.
TEST_F(Dimensions, TheTenthsFollowTheNumberInItsReadingDirectionOnThePage) {
  constexpr double ALONG_CM = 0.4 * 3 * 0.21, RAISED_CM = 0.25 * 0.21;
  constexpr double PAGE = 2e-4;  // the page's numbers have four decimals
  const struct {
    const char* line;
    double x1, y1, x2, y2;
  } lines[] = {
      {"0 degrees", 100, 100, 257.7, 100},  {"90 degrees", 100, 100, 100, 257.7},
      {"180 degrees", 257.7, 100, 100, 100}, {"270 degrees", 100, 257.7, 100, 100},
  };
  for (const bool y_down : {false, true}) {
    for (const auto& line : lines) {
      SCOPED_TRACE(std::string(line.line) + (y_down ? ", y axis downward" : ", y axis upward"));
      Begin(0.01, 0.0, y_down);
      const std::size_t block = list.text().rfind("#SHOWGRAFIC\n");
      ASSERT_NE(block, std::string::npos);
      Draw_Dimension(line.x1, line.y1, line.x2, line.y2, 0.1, DIMENSION_TEXT_CENTRED);
      std::vector<std::string> block_lines;
      std::istringstream in(list.text().substr(block + 12));
      for (std::string l; std::getline(in, l);) block_lines.push_back(l);
      const std::string page = oli_viewer::Render_Graphic_Block(block_lines, "");

      const Page_Text whole = Page_Text_Of(page, "157"), tenths = Page_Text_Of(page, "7");
      ASSERT_TRUE(whole.found) << page;
      ASSERT_TRUE(tenths.found) << page;
      EXPECT_NEAR(whole.degrees, tenths.degrees, PAGE);  // both read the same way
      const double turn = whole.degrees * std::numbers::pi / 180.0;
      const double read_x = std::cos(turn), read_y = std::sin(turn);  // page y downward
      const double top_x = std::sin(turn), top_y = -std::cos(turn);
      EXPECT_GE(read_x, -1e-9) << "the number reads from right to left";
      const double dx = tenths.x - whole.x, dy = tenths.y - whole.y;
      EXPECT_NEAR(dx * read_x + dy * read_y, ALONG_CM, PAGE) << page;
      EXPECT_NEAR(dx * top_x + dy * top_y, RAISED_CM, PAGE) << page;
      header = list.text().size();
    }
  }
}

TEST_F(Dimensions, EqualPointsWriteNothing) {
  Begin(0.1, 0.3);
  EXPECT_EQ(Draw_Dimension(5, 5, 5.001, 5, 0.1, DIMENSION_TEXT_CENTRED), 0.0);
  EXPECT_EQ(written(), "");
  EXPECT_EQ(Current_Drawing_State.rotation, 0.3);
  // with a rotation the dimension is drawn unturned and the rotation comes back
  Draw_Dimension(0, 0, 10, 0, 0.1, DIMENSION_TEXT_CENTRED);
  const auto lines = Of_Kind(Take_Records(), 1);
  EXPECT_NEAR(std::atan2(lines[0].numbers[3] - lines[0].numbers[1], lines[0].numbers[2] - lines[0].numbers[0]),
              -0.3, 1e-5);
  EXPECT_EQ(Current_Drawing_State.rotation, 0.3);
}

TEST_F(Dimensions, AxisCross) {
  Begin(0.1);
  const std::size_t start = header;
  Draw_Axis_Cross(100, 50, "zs", "ys", 0.5, std::numbers::pi / 2);
  EXPECT_EQ(list.text().substr(start, 44), " 30\n 52\n 4 4\n 38 0   0\n 20  55\n 13 0.187500\n");
  const auto records = Take_Records();
  // f = 0.5 / 0.1 = 5 mm, g = 1, h = 0.5: the first axis along pi/2 from
  // (100, 50) to (100, 54.5), its label at (100 + 1.5, 55)
  const auto lines = Of_Kind(records, 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].numbers[2], 10.0, PRINTED);
  EXPECT_NEAR(lines[0].numbers[3], 5.45, PRINTED);
  // the second axis a right angle further: towards -x
  EXPECT_NEAR(lines[1].numbers[2], 9.55, PRINTED);
  EXPECT_NEAR(lines[1].numbers[3], 5.0, PRINTED);
  const auto labels = Of_Kind(records, 9);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "zs");
  EXPECT_NEAR(labels[0].numbers[0], 10.15, PRINTED);
  EXPECT_NEAR(labels[0].numbers[1], 5.5, PRINTED);
  EXPECT_EQ(labels[1].text, "ys");
  EXPECT_EQ(Of_Kind(records, 18).size(), 2u);

  Draw_Axis_Cross(0, 0, "y", "z", 1.0, 0.0);
  EXPECT_NEAR(Of_Kind(Take_Records(), 13).at(0).numbers[0], 0.25, PRINTED);
}

TEST_F(Dimensions, ArrowheadTypes) {
  Begin(1.0);
  // tip (10, 20) pointing along +x: corners (9, 19.7) and (9, 20.3), shaft end (5, 20)
  Draw_Arrowhead(10, 20, 0.0, 5, 1, 0.6, ARROW_OPEN);
  auto lines = Of_Kind(Take_Records(), 1);
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::vector<double>> open = {{10, 20, 5, 20}, {10, 20, 9, 19.7}, {10, 20, 9, 20.3}};
  for (std::size_t i = 0; i < 3; ++i)
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(lines[i].numbers[k], open[i][k], PRINTED);

  Draw_Arrowhead(10, 20, 0.0, 5, 1, 0.6, ARROW_OUTLINED);
  lines = Of_Kind(Take_Records(), 1);
  ASSERT_EQ(lines.size(), 4u);  // shaft and the closed head
  EXPECT_NEAR(lines[0].numbers[0], 9, PRINTED);

  Draw_Arrowhead(10, 20, std::numbers::pi, 5, 1, 0.6, ARROW_FILLED);
  auto records = Take_Records();
  EXPECT_EQ(Of_Kind(records, 20).at(0).numbers[0], 55);
  ASSERT_EQ(Of_Kind(records, 1).size(), 1u);
  EXPECT_NEAR(Of_Kind(records, 1)[0].numbers[2], 15, PRINTED);  // pointing along -x
  EXPECT_EQ(Of_Kind(records, 18).size(), 1u);

  Draw_Arrowhead(10, 20, 0.0, 5, 1, 0.6, 7);
  EXPECT_EQ(written(), " 30\n 52\n 31\n 53\n");
}

}  // namespace
