// Graphic blocks of the list and the sketch file.  The golden files in
// tests/data/output/graphics were written by hand from the record and entity
// formats of docs/list-format.md (tests/data/output/graphics/README.md
// tells how); the other tests check single records and geometry.
#include "output/graphic_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "list_capture.h"
#include "output/dimensions.h"
#include "output/sketch_file.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using output_test::List_Capture;
using test_support::Read_File;
using test_support::Temporary_Directory;

constexpr double PI = std::numbers::pi;
// Coordinates read back from "%lf" records: half a unit of the sixth decimal.
constexpr double PRINTED = 5e-7;

// EC3_TEST_DATA must be a string literal: the compiler joins it to the folder name, and only the
// file name is added at run time.
std::string Golden(const std::string& name) {
  return Read_File(std::string(EC3_TEST_DATA "/output/graphics/") + name);
}

// A sketch file in a temporary directory; the drawing state owns it while
// it is open.
class Sketch_File {
 public:
  // Mode "w" empties the file on each call, so open() is called once per sketch and its handle
  // goes straight to Open_Skivo_Drawing.
  File_Handle open() { return File_Handle(std::fopen(path().c_str(), "w")); }
  std::string path() const { return directory_.file("sketch.spf"); }
  // Reads the file by its path, not through the open stream. What is still in the stream's buffer
  // is missing, so the tests call Close_Skivo_Drawing first.
  std::string text() const { return Read_File(path()); }

 private:
  Temporary_Directory directory_;
};

class GraphicBlocks : public ::testing::Test {
 protected:
  // The tests share the global Current_Drawing_State, so each starts from a default one. A sketch
  // still open is closed before the assignment, since the state being replaced holds its stream.
  // One test also calls this by hand between its cases.
  void SetUp() override {
    Register_Stdio_Table();  // the writers write through it
    Close_Skivo_Drawing();
    Current_Drawing_State = Drawing_State{};
  }
  // Runs even when an ASSERT has ended the test early, so no sketch stays open for the next one.
  void TearDown() override { Close_Skivo_Drawing(); }
};

// The lines of a text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the newline, and a final newline adds no empty element: "a\nb\n" gives two
  // lines, "a\n\n" gives "a" and an empty one.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The numbers of every " 1" line record, as x1 y1 x2 y2.
std::vector<std::vector<double>> Line_Records(const std::string& list) {
  std::vector<std::vector<double>> lines;
  for (const std::string& line : Lines(list)) {
    // rfind from position 0 is a test for the prefix alone. The prefix is four characters long, so
    // the numbers start at index 4: " 1  0.1 0.2 0.3 0.4" gives {0.1, 0.2, 0.3, 0.4}.
    if (line.rfind(" 1  ", 0) != 0) continue;
    std::istringstream in(line.substr(4));
    // The values start as 0, so a record with too few numbers reads as zeros at its end and not as
    // chance values.
    std::vector<double> values(4);
    for (double& v : values) in >> v;
    lines.push_back(values);
  }
  return lines;
}

TEST_F(GraphicBlocks, ScriptedDrawingWritesTheGoldenRecordsAndEntities) {
  List_Capture list;
  Sketch_File sketch;
  // The block and the sketch are both open before the first primitive, so each drawing call below
  // goes to both outputs and one script serves both golden files.
  Begin_Graphic_Block(list.get(), 0, 0, 100, 50, 0.1, 0.1, 0.0, nullptr);
  Open_Skivo_Drawing(sketch.open(), 0, 0, 100, 50, 0.1, 0.0, "Skizze %d", 1);
  Draw_Line(0, 0, 100, 50);
  Set_Line_Colour(255, 0, 0);
  Set_Fill_Pattern(34);
  const double triangle_x[] = {10, 20, 10}, triangle_y[] = {10, 10, 20};
  Draw_Filled_Polygon(3, triangle_x, triangle_y);
  Set_Skivo_Pen(3);
  Draw_Filled_Rectangle(60, 40, 40, 30);
  Set_Skivo_Filling(5);
  Draw_Disc(50, 25, 20);
  Draw_Ring(20, 25, 10, 6);
  Draw_Arc(80, 10, 20, 0, 22.5);
  Draw_Text_At(10, 40, "σ=1"_cp);
  // The span is 35.46 - 10 = 25.46, a length with a fractional part.
  EXPECT_EQ(Draw_Dimension(10, 45, 35.46, 45, 0.1, DIMENSION_TEXT_CENTRED), 0.0);
  End_Graphic_Block(list.get());
  // The close comes before the comparison because it completes the file; 0 means that the writes
  // succeeded.
  EXPECT_EQ(Close_Skivo_Drawing(), 0);
  EXPECT_EQ(list.text(), Golden("drawing.oli"));
  EXPECT_EQ(sketch.text(), Golden("drawing.spf"));
}

TEST_F(GraphicBlocks, WindowRunningLeftAndDownOrdersRectanglesAndMirrorsTheSketch) {
  List_Capture list;
  Sketch_File sketch;
  // The first corner is the larger one in both axes. Begin_Graphic_Block derives the three state
  // values checked below from this direction, before anything is drawn.
  Begin_Graphic_Block(list.get(), 100, 50, 0, 0, 0.1, 0.1, 0.0, nullptr);
  EXPECT_EQ(Current_Drawing_State.orientation_code, ORIENTATION_X_LEFT);
  EXPECT_EQ(Current_Drawing_State.y_flip, 1);
  EXPECT_EQ(Current_Drawing_State.mirror_mode, MIRROR_Y);
  Open_Skivo_Drawing(sketch.open(), 100, 50, 0, 0, 0.1, 0.0, "Spiegel");
  Draw_Line(10, 10, 30, 20);
  // The corners are given in ascending order while the window descends; the scripted drawing above
  // gives them the other way round, (60, 40) before (40, 30), in an ascending window.
  Draw_Filled_Rectangle(40, 30, 60, 40);
  Draw_Text_At(10, 40, "A");
  Draw_Dimension(10, 20, 10, 40, 0.1, DIMENSION_TEXT_CENTRED);
  End_Graphic_Block(list.get());
  EXPECT_EQ(Close_Skivo_Drawing(), 0);
  EXPECT_EQ(list.text(), Golden("mirrored_drawing.oli"));
  EXPECT_EQ(sketch.text(), Golden("mirrored_drawing.spf"));
}

TEST_F(GraphicBlocks, CaptionsInTheHeader) {
  List_Capture list;
  Graphic_Captions captions;
  // The slot decides the row's numbers: slot 1 is written as "0 1 0", slot 5 as "0 0 1". The slots
  // left unset write no row, so only two rows stand before the "-1".
  std::snprintf(captions.text[1], GRAPHIC_CAPTION_SIZE, "Ansicht");
  std::snprintf(captions.text[5], GRAPHIC_CAPTION_SIZE, "Schnitt A-A");
  Begin_Graphic_Block(list.get(), 0, 0, 10, 20, 1.0, 0.5, 0.0, &captions);
  // The window line holds both x values first, then both y values, each with its own scale: x 0 to
  // 10 times 1.0 gives 10, y 0 to 20 times 0.5 gives 10 as well.
  EXPECT_EQ(list.text(), "#SHOWGRAFIC\n 0 1 0 Ansicht\n 0 0 1 Schnitt A-A\n-1\n"
                         "0.000000 10.000000 0.000000 10.000000\n");
  EXPECT_EQ(Current_Drawing_State.smaller_scale, 0.5);
  EXPECT_EQ(Current_Drawing_State.larger_scale, 1.0);
}

TEST_F(GraphicBlocks, RotationTurnsTheWindowOnlyFromAThousandthOfARadian) {
  {
    SCOPED_TRACE("0.0004 rad: window as given, points turned");
    List_Capture list;
    Begin_Graphic_Block(list.get(), 0, 0, 100, 50, 0.1, 0.1, 0.0004, nullptr);
    // Both ends are the same point, so the one record shows where (100, 0) lands.
    Draw_Line(100, 0, 100, 0);
    const std::vector<std::string> lines = Lines(list.text());
    // With no captions the header has five lines, the window being the last, index 4. The exact
    // text matters: a turned box would reach down to y = -0.04 times 0.1 = -0.004, which six
    // decimals would show.
    EXPECT_EQ(lines[4], "0.000000 10.000000 0.000000 5.000000");
    // (100, 0) turned by -0.0004 rad: (100 cos, -100 sin) = (99.999992, -0.040000)
    const auto records = Line_Records(list.text());
    ASSERT_EQ(records.size(), 1u);
    // The scale 0.1 comes after the turn: 99.999992 becomes 9.9999992 and -0.04 becomes -0.004.
    EXPECT_NEAR(records[0][0], 10.0 * std::cos(0.0004), PRINTED);
    EXPECT_NEAR(records[0][1], -10.0 * std::sin(0.0004), PRINTED);
  }
  {
    SCOPED_TRACE("a quarter turn: the window is the box of its turned corners");
    List_Capture list;
    Begin_Graphic_Block(list.get(), 0, 0, 100, 50, 0.1, 0.1, PI / 2, nullptr);
    // corners turned by -90 degrees, (x, y) -> (y, -x): x 0 .. 50, y -100 .. 0
    std::istringstream window(Lines(list.text())[4]);
    double x1, x2, y1, y2;
    // The order in the record is x1 x2 y1 y2, unlike the x1 y1 x2 y2 of the call. The numbers are
    // compared with a tolerance because cos(PI / 2) is not exactly 0 in double precision. The
    // corner (100, 50) turns to (50, -100), scaled (5, -10).
    window >> x1 >> x2 >> y1 >> y2;
    EXPECT_NEAR(x1, 0.0, PRINTED);
    EXPECT_NEAR(x2, 5.0, PRINTED);
    EXPECT_NEAR(y1, -10.0, PRINTED);
    EXPECT_NEAR(y2, 0.0, PRINTED);
  }
}

TEST_F(GraphicBlocks, PolylinesClosedOrOpen) {
  const double xs[] = {0, 10, 10}, ys[] = {0, 0, 10};
  List_Capture list;
  Begin_Graphic_Block(list.get(), 0, 0, 100, 100, 1.0, 1.0, 0.0, nullptr);
  // The sign of the count chooses the form: 3 closes the outline and gives three lines, -3 leaves
  // it open and gives two.
  Draw_Polyline(3, xs, ys);
  auto lines = Line_Records(list.text());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], (std::vector<double>{0, 0, 10, 10}));  // the closing line, first to last point
  Draw_Polyline(-3, xs, ys);
  Draw_Polyline(1, xs, ys);
  Draw_Polyline(-1, xs, ys);
  // The list keeps growing, so this is the total: 3 closed, 2 open and none for a single point of
  // either sign, 5 in all.
  EXPECT_EQ(Line_Records(list.text()).size(), 5u);
}

TEST_F(GraphicBlocks, FilledPolygonLeavesTheCallersPointsAsTheyWere) {
  List_Capture list;
  // The rotation of 0.3 rad is what makes the test bite: without it the points would need no
  // turning.
  Begin_Graphic_Block(list.get(), 0, 0, 100, 100, 1.0, 1.0, 0.3, nullptr);
  double xs[] = {0.1, 10.3, 7.7}, ys[] = {0.2, 0.9, 10.1};
  const std::vector<double> x0(xs, xs + 3), y0(ys, ys + 3);
  // A hundred calls let even a rounding error in the last bit per call add up.
  for (int i = 0; i < 100; ++i) Draw_Filled_Polygon(3, xs, ys);
  // bit for bit: a turn and a turn back would let them drift
  EXPECT_EQ(std::vector<double>(xs, xs + 3), x0);
  EXPECT_EQ(std::vector<double>(ys, ys + 3), y0);
}

TEST_F(GraphicBlocks, DiscAndRingPointCounts) {
  List_Capture list;
  Begin_Graphic_Block(list.get(), 0, 0, 100, 100, 1.0, 1.0, 0.0, nullptr);
  Draw_Disc(0, 0, 2);
  Draw_Ring(0, 0, 4, 2);
  const auto lines = Lines(list.text());
  // Returns the point count that the record states and the number of values that really follow it.
  // The two must agree: 32 points need 64 values, 66 points need 132.
  const auto count = [](const std::string& line) {
    std::istringstream in(line);
    int kind = 0, n = 0;
    in >> kind >> n;
    int values = 0;
    for (double v; in >> v;) ++values;
    return std::pair<int, int>(n, values);
  };
  EXPECT_EQ(count(lines[5]), (std::pair<int, int>(32, 64)));
  EXPECT_EQ(count(lines[6]), (std::pair<int, int>(66, 132)));
  EXPECT_EQ(lines[5].back(), '0');  // disc and ring records end without a blank
}

// The arc's lines form one chain from the start point to the end point on
// the circle, whatever the number of segments.
void Expect_Arc(double start, double sweep, double expected_start, double expected_end) {
  // The start and sweep are in degrees, the expected angles in radians.
  List_Capture list;
  Begin_Graphic_Block(list.get(), -100, -100, 100, 100, 1.0, 1.0, 0.0, nullptr);
  // The third argument is the diameter: 20 gives the radius 10 of the checks below. The centre (5,
  // 5) lies off the origin so that an omitted centre would show.
  Draw_Arc(5, 5, 20, start, sweep);
  const auto lines = Line_Records(list.text());
  // Fatal, because front() and back() below need at least one line.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NEAR(lines.front()[0], 5 + 10 * std::cos(expected_start), PRINTED);
  EXPECT_NEAR(lines.front()[1], 5 + 10 * std::sin(expected_start), PRINTED);
  EXPECT_NEAR(lines.back()[2], 5 + 10 * std::cos(expected_end), PRINTED);
  EXPECT_NEAR(lines.back()[3], 5 + 10 * std::sin(expected_end), PRINTED);
  double swept = 0.0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      EXPECT_NEAR(lines[i][0], lines[i - 1][2], PRINTED);
      EXPECT_NEAR(lines[i][1], lines[i - 1][3], PRINTED);
    }
    const double a0 = std::atan2(lines[i][1] - 5, lines[i][0] - 5);
    const double a1 = std::atan2(lines[i][3] - 5, lines[i][2] - 5);
    EXPECT_NEAR(std::hypot(lines[i][2] - 5, lines[i][3] - 5), 10.0, 1e-5);
    // atan2 jumps at 180 degrees, so the difference is folded into -pi to pi: from 170 to -170
    // degrees it is -340, folded +20. Without this an arc crossing that angle would lose a whole
    // turn.
    swept += std::remainder(a1 - a0, 2 * PI);
  }
  // A full circle starts and ends at the same point, so the end point checks cannot tell it from
  // an empty arc; the summed sweep can.
  EXPECT_NEAR(swept, expected_end - expected_start, 1e-5);
}

TEST_F(GraphicBlocks, ArcsEndExactlyAtTheirEndAngle) {
  {
    SCOPED_TRACE("90 degrees from 90: ends at 180");
    // The second argument is the sweep, not the end angle: 90 + 90 = 180 degrees.
    Expect_Arc(90, 90, PI / 2, PI);
  }
  {
    SCOPED_TRACE("off the grid: 10 through 100 degrees");
    // Neither 10 nor 110 degrees is a multiple of pi/16 (11.25 degrees), so both ends fall between
    // the steps of a full circle.
    Expect_Arc(10, 100, 10 * PI / 180, 110 * PI / 180);
  }
  {
    SCOPED_TRACE("a full circle in steps of pi/16");
    Expect_Arc(0, 360, 0, 2 * PI);
  }
  {
    SCOPED_TRACE("from a negative start");
    Expect_Arc(-90, 90, -PI / 2, 0);
  }
  {
    SCOPED_TRACE("a full circle from a negative start stays a full circle");
    Expect_Arc(-90, 360, -PI / 2, 3 * PI / 2);
  }
}

TEST_F(GraphicBlocks, ArcLinesStandInOneSketchGroup) {
  Sketch_File sketch;
  Open_Skivo_Drawing(sketch.open(), 0, 0, 100, 100, 1.0, 0.0, "Bogen");
  Draw_Arc(0, 0, 10, 0, 90);
  Close_Skivo_Drawing();
  const std::string text = sketch.text();
  // Skips the file header: 12 is the length of "-setlayer 0\n", so the entities begin right behind
  // it.
  const std::string entities = text.substr(text.find("-setlayer 0\n") + 12);
  EXPECT_EQ(entities.rfind("-opengroup\n-line @1 ", 0), 0u);
  // The end mark follows the group's end directly, so no line of the arc stands outside the group.
  EXPECT_NE(entities.find("-closegroup\n*EOI\n\n"), std::string::npos);
}

TEST_F(GraphicBlocks, ColourModeOffWritesNoColourRecords) {
  List_Capture list;
  Begin_Graphic_Block(list.get(), 0, 0, 1, 1, 1.0, 1.0, 0.0, nullptr);
  const std::size_t header = list.text().size();
  // With the mode off, push and pop write just " 30" and " 31" and the colour writes nothing. With
  // it on, push adds " 52", the colour its "50" record and pop " 53".
  Set_Colour_Mode(0);
  Push_Graphic_State();
  Set_Line_Colour(1, 2, 3);
  Pop_Graphic_State();
  Set_Colour_Mode(1);
  Push_Graphic_State();
  Set_Line_Colour(4, 5, 6);
  Pop_Graphic_State();
  EXPECT_EQ(list.text().substr(header), " 30\n 31\n 30\n 52\n50 4 5 6\n 31\n 53\n");
  // Pop writes its records but does not put the colour in the state back: it still holds the 4 set
  // after the push.
  EXPECT_EQ(Current_Drawing_State.line_colour[0], 4);
}

TEST_F(GraphicBlocks, PushAndPopKeepOneLevelOfTheSketchState) {
  Sketch_File sketch;
  Open_Skivo_Drawing(sketch.open(), 0, 0, 1, 1, 1.0, 0.0, "x");
  Set_Skivo_Pen(5);
  Set_Skivo_Font(3);
  Current_Drawing_State.text_angle = 0.5;
  Push_Graphic_State();
  // Each value is changed after the push to something other than what was saved, the rotation and
  // text angle directly in the state, so a field that pop forgets keeps its new value and fails
  // below.
  Set_Skivo_Pen(9);
  Set_Skivo_Filling(-1);
  Set_Skivo_Linetype(2);
  Set_Skivo_Font(7);
  Current_Drawing_State.text_angle = 1.5;
  Current_Drawing_State.rotation = 2.0;
  Pop_Graphic_State();
  const Drawing_State& s = Current_Drawing_State;
  EXPECT_EQ(s.current_pen, 5);
  // 0 is a filling in its own right, distinct from the "none" that -1 selected.
  EXPECT_EQ(s.current_filling, 0);
  EXPECT_EQ(s.current_line_type, 0);
  EXPECT_EQ(s.current_font, 3);
  EXPECT_EQ(s.text_angle, 0.5);
  EXPECT_EQ(s.rotation, 0.0);
}

TEST_F(GraphicBlocks, DashPatternsAndAnchorCodes) {
  List_Capture list;
  Sketch_File sketch;
  Begin_Graphic_Block(list.get(), 0, 0, 1, 1, 1.0, 1.0, 0.0, nullptr);
  const std::size_t header = list.text().size();
  // Each record holds the number of lengths, the lengths and a closing 0: kind 3 has four, 0.28
  // 0.05 0.04 0.05. Kind 5, beyond the known ones, writes the same as kind 0, no dashes.
  for (int kind : {0, 1, 2, 3, 4, 5}) Set_Dash_Pattern(kind);
  EXPECT_EQ(list.text().substr(header),
            " 38 0   0\n 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n"
            " 38 2 0.01 0.28 0\n 38 0   0\n");

  struct Case {
    int vertical, horizontal;
    int list_code;
    int sketch_anchor;
  };
  // The list code is 200 plus 0, 8 or 24 for top, middle or bottom, plus 1, 2 or 4 for left,
  // centre or right: middle right is 200 + 8 + 4 = 212. The sketch counts 1 to 9 row by row. The
  // unknown pair {7, 7} falls back differently: bottom left (225) in the list, middle centre (5)
  // in the sketch.
  const Case cases[] = {
      {ANCHOR_TOP, ANCHOR_LEFT, 201, 1},     {ANCHOR_TOP, ANCHOR_CENTRE, 202, 2},
      {ANCHOR_TOP, ANCHOR_RIGHT, 204, 3},    {ANCHOR_MIDDLE, ANCHOR_LEFT, 209, 4},
      {ANCHOR_MIDDLE, ANCHOR_CENTRE, 210, 5}, {ANCHOR_MIDDLE, ANCHOR_RIGHT, 212, 6},
      {ANCHOR_BOTTOM, ANCHOR_LEFT, 225, 7},  {ANCHOR_BOTTOM, ANCHOR_CENTRE, 226, 8},
      {ANCHOR_BOTTOM, ANCHOR_RIGHT, 228, 9}, {7, 7, 225, 5},
  };
  Open_Skivo_Drawing(sketch.open(), 0, 0, 1, 1, 1.0, 0.0, "x");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vertical) + " " + std::to_string(c.horizontal));
    const std::size_t before = list.text().size();
    Draw_Anchored_Text(0.5, 0.25, c.vertical, c.horizontal, "T%d", c.list_code);
    // The record gives the point twice, then the code, then the text between the bytes AE and AF.
    // The text carries the code itself, so each case has a text of its own.
    EXPECT_EQ(list.text().substr(before), " 9 0.500000 0.250000 0.500000 0.250000 " +
                                              std::to_string(c.list_code) + " \xAET" +
                                              std::to_string(c.list_code) + "\xAF\n");
  }
  Close_Skivo_Drawing();
  const auto lines = Lines(sketch.text());
  std::vector<int> anchors;
  // The anchor is the number after " 2 1 " in a "-text" line, five characters on; stoi stops at
  // the blank behind it.
  for (const std::string& line : lines)
    if (line.rfind("-text", 0) == 0) anchors.push_back(std::stoi(line.substr(line.find(" 2 1 ") + 5)));
  ASSERT_EQ(anchors.size(), std::size(cases));
  for (std::size_t i = 0; i < anchors.size(); ++i) EXPECT_EQ(anchors[i], cases[i].sketch_anchor);
}

TEST_F(GraphicBlocks, WithoutAListOnlyTheSketchFileIsWritten) {
  Sketch_File sketch;
  // Without a list the call still sets up the drawing state, as the orientation checked next
  // shows.
  Begin_Graphic_Block(nullptr, 0, 0, 100, 50, 0.1, 0.1, 0.0, nullptr);
  EXPECT_EQ(Current_Drawing_State.orientation_code, ORIENTATION_X_RIGHT);
  Open_Skivo_Drawing(sketch.open(), 0, 0, 100, 50, 0.1, 0.0, "x");
  Draw_Line(1, 2, 3, 4);
  Close_Skivo_Drawing();
  // The sketch holds the coordinates as given, 1 2 and 3 4, although the scale is 0.1; the scaling
  // is seen in list records only.
  EXPECT_NE(sketch.text().find("-line @1 ( @1 1.000000 2.000000 ) #2 0 0 1 0.0\n-point @2 3.000000 4.000000\n"),
            std::string::npos);
}

// No record holds a number that is not finite: each primitive with a NaN
// or an infinity among its points, sizes or angles (a section that could
// not be computed) leaves nothing in the list or the sketch file, the one
// beside it is drawn, and a window that is not finite is written as 0.
TEST_F(GraphicBlocks, NothingNonFiniteIsWritten) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Just one coordinate of one corner is NaN, which must be enough to drop the whole triangle.
  const double triangle_x[3] = {0.0, nan, 10.0}, triangle_y[3] = {0.0, 5.0, 0.0};
  struct Case {
    const char* source;
    std::function<void()> draw;
  } cases[] = {
      {"a line", [&] { Draw_Line(nan, 1.0, 2.0, 3.0); }},
      {"a line to infinity", [&] { Draw_Line(1.0, 1.0, 2.0, -inf); }},
      {"a filled triangle", [&] { Draw_Filled_Triangle(triangle_x, triangle_y); }},
      {"a rectangle", [&] { Draw_Filled_Rectangle(0.0, 0.0, inf, 5.0); }},
      {"a disc", [&] { Draw_Disc(nan, 0.0, 10.0); }},
      {"a ring", [&] { Draw_Ring(0.0, 0.0, inf, 5.0); }},
      {"an arc", [&] { Draw_Arc(0.0, 0.0, nan, 0.0, 90.0); }},
      {"a text", [&] { Draw_Text_At(nan, 0.0, "zs"); }},
      {"a rotated text", [&] { Draw_Rotated_Text(0.0, inf, "ys"); }},
      {"a centred text", [&] { Draw_Centred_Text(nan, nan, "zs"); }},
      {"an anchored text", [&] { Draw_Anchored_Text(nan, 4.6, ANCHOR_MIDDLE, ANCHOR_LEFT, "%s", "zs"); }},
      {"a text height", [&] { Set_Text_Height(nan); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // Each case needs a fresh state, since the previous one still refers to a list that ended with
    // its loop pass.
    SetUp();
    Sketch_File sketch;
    const List_Capture list;
    Begin_Graphic_Block(list.get(), 0.0, 0.0, 100.0, 50.0, 0.1, 0.1, 0.0, nullptr);
    Open_Skivo_Drawing(sketch.open(), 0, 0, 100, 50, 0.1, 0.0, "x");
    // Taken after the header, so the comparison below shows that the primitive added nothing at
    // all.
    const std::string list_before = list.text();
    c.draw();
    Close_Skivo_Drawing();
    EXPECT_EQ(list.text(), list_before);
    const std::string entities = sketch.text();
    EXPECT_EQ(entities.find("nan"), std::string::npos) << entities;
    EXPECT_EQ(entities.find("inf"), std::string::npos) << entities;
  }
  SetUp();
  const List_Capture list;
  // The infinite x end becomes 0 while the y end stays 50 times 0.1 = 5, and the finite line after
  // it is still drawn at scale 0.1.
  Begin_Graphic_Block(list.get(), 0.0, 0.0, inf, 50.0, 0.1, 0.1, 0.0, nullptr);
  Draw_Line(1.0, 2.0, 3.0, 4.0);
  EXPECT_NE(list.text().find("-1\n0.000000 0.000000 0.000000 5.000000\n 1  0.100000 0.200000 0.300000 0.400000\n"),
            std::string::npos)
      << list.text();
}

TEST_F(GraphicBlocks, SketchSelectionsAreClamped) {
  struct Case {
    const char* source;
    void (*set)(int);
    int Drawing_State::*field;
    int value, expected;
  };
  const Case cases[] = {
      {"pen above 41", Set_Skivo_Pen, &Drawing_State::current_pen, 50, 41},
      {"negative pen", Set_Skivo_Pen, &Drawing_State::current_pen, -2, 0},
      {"negative filling is none", Set_Skivo_Filling, &Drawing_State::current_filling, -3, SKIVO_NO_FILLING},
      {"filling above 17", Set_Skivo_Filling, &Drawing_State::current_filling, 30, 17},
      {"line type above 3", Set_Skivo_Linetype, &Drawing_State::current_line_type, 9, 3},
      {"font above 11", Set_Skivo_Font, &Drawing_State::current_font, 12, 11},
      {"negative font", Set_Skivo_Font, &Drawing_State::current_font, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // No sketch is open here: the setters clamp and store in the state alone. A negative pen or
    // font becomes 0, but a negative filling becomes SKIVO_NO_FILLING, because 0 is a filling.
    c.set(c.value);
    EXPECT_EQ(Current_Drawing_State.*c.field, c.expected);
  }
}

TEST_F(GraphicBlocks, WithoutAFillingFilledShapesWriteNoArea) {
  Sketch_File sketch;
  Begin_Graphic_Block(nullptr, 0, 0, 10, 10, 1.0, 1.0, 0.0, nullptr);
  Open_Skivo_Drawing(sketch.open(), 0, 0, 10, 10, 1.0, 0.0, "x");
  Set_Skivo_Filling(-3);
  const double xs[] = {0, 1, 0, 1}, ys[] = {0, 0, 1, 1};
  Draw_Filled_Polygon(4, xs, ys);
  Draw_Filled_Rectangle(0, 0, 1, 1);
  Draw_Disc(0, 0, 1);
  Draw_Ring(0, 0, 2, 1);
  // The request for layer 7 appears in the file as "-setlayer 4". The points below start at @1, so
  // the four shapes without a filling used up no point numbers either.
  Set_Skivo_Layer(7);
  Set_Skivo_Filling(1);
  Draw_Filled_Polygon(4, xs, ys);
  Close_Skivo_Drawing();
  const std::string text = sketch.text();
  const std::string entities = text.substr(text.find("-setlayer 0\n") + 12);
  // a 4-point polygon: points 1 to 4, the last linked back to the first
  EXPECT_EQ(entities,
            "-setlayer 4\n"
            "-area / 0 1\n"
            " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0 )\n"
            " 0 ( @2 ( @2 1.000000 0.000000 ) #3 0 0 1 0.0 )\n"
            " 0 ( @3 ( @3 0.000000 1.000000 ) #4 0 0 1 0.0 )\n"
            " 0 ( @4 ( @4 1.000000 1.000000 ) #1 0 0 1 0.0 )\n"
            "*EOI\n\n");
}

TEST_F(GraphicBlocks, ClosingTheSketchFile) {
  EXPECT_EQ(Close_Skivo_Drawing(), 0);  // none open: nothing to do
  {
    SCOPED_TRACE("no stream: the sketch file is off and nothing is written");
    Sketch_File sketch;
    Open_Skivo_Drawing(nullptr, 0, 0, 1, 1, 1.0, 0.0, "x");
    EXPECT_EQ(Current_Drawing_State.sketch_file, nullptr);
    // The scale is taken over even though there is no stream.
    EXPECT_EQ(Current_Drawing_State.sketch_scale, 1.0);
    EXPECT_EQ(Close_Skivo_Drawing(), 0);
  }
  {
    SCOPED_TRACE("a file that takes no writes is reported");
    Sketch_File sketch;
    // The file must exist first: fopen with "r" gives null for a missing one, and the case would
    // repeat the one above. Opened for reading, the stream refuses every write.
    test_support::Write_File(sketch.path(), "");
    Open_Skivo_Drawing(File_Handle(std::fopen(sketch.path().c_str(), "r")), 0, 0, 1, 1, 1.0, 0.0, "x");
    EXPECT_EQ(Close_Skivo_Drawing(), 1);
    // The stream is given up even when the close reports a failure.
    EXPECT_EQ(Current_Drawing_State.sketch_file, nullptr);
  }
}

}  // namespace

namespace {

// The texts kept apart: every text drawn at one crowded spot -- anchored,
// centred, a dimension's whole number with its tenths, a turned text --
// stands where its room covers none drawn before it (the rooms the block
// records, Drawn_Texts) nor a box kept clear; one moved farther than half
// its height is joined to its point by a line; a dimension's tenths stay
// beside their whole number; without the mode every text stands where it
// was given.  A window 20 x 20 cm at 1 cm per unit, its y axis downward.
TEST_F(GraphicBlocks, TextsKeptApartCoverNoTextDrawnBeforeThem) {
  for (const bool apart : {true, false}) {
    SCOPED_TRACE(apart ? "kept apart" : "as given");
    List_Capture list;
    Current_Drawing_State = Drawing_State{};
    Begin_Graphic_Block(list.get(), -10, 10, 10, -10, 1.0, 1.0, 0.0, nullptr);
    Keep_Texts_Apart(apart ? 1 : 0);
    // The box lies just right of the origin, where texts starting at (0, 0) would run into it.
    const Drawn_Box mark{0.3, -0.1, 0.5, 0.1};
    Keep_Texts_Clear_Of({mark});
    for (int i = 0; i < 12; ++i) Draw_Anchored_Text(0.0, 0.0, ANCHOR_BOTTOM, ANCHOR_LEFT, "%d", 10 + i);
    Draw_Centred_Text(0.0, 0.0, "zs");
    Set_Dimension_Style(0);
    Draw_Dimension(-1.0, 0.0, 1.0, 0.0, 0.1, DIMENSION_TEXT_CENTRED);  // "2" and a blank for no tenths
    // The length is 2.25, written as 2 and the tenths 3. The dimension above is exactly 2, yet its
    // blank tenths still take up a room.
    Draw_Dimension(-1.25, 0.0, 1.0, 0.0, 0.1, DIMENSION_TEXT_CENTRED);  // "2" and the tenths "3"
    const std::vector<Drawn_Box>& rooms = Drawn_Texts();
    // 12 anchored texts (0 to 11), the centred one (12) and two for each dimension (13 to 16) make
    // 17. Fatal, because rooms 15 and 16 are read below.
    ASSERT_EQ(rooms.size(), 17u);
    // A dimension's tenths stand beside its whole number as one text (13
    // and 14, 15 and 16).
    const auto one_text = [](std::size_t i, std::size_t j) { return (i == 14 && j == 13) || (i == 16 && j == 15); };
    int covering = 0;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      // Each pair is looked at once, with j below i, which is why one_text asks for the tenths as
      // i and the whole number as j.
      for (std::size_t j = 0; j < i; ++j) covering += !one_text(i, j) && Boxes_Overlap(rooms[i], rooms[j]);
      covering += Boxes_Overlap(rooms[i], mark);
    }
    const std::string text = list.text();
    if (apart) {
      EXPECT_EQ(covering, 0);
      // Leaders from the point (0, 0) to the texts moved far.
      int leaders = 0;
      for (const std::vector<double>& line : Line_Records(text)) leaders += line[0] == 0.0 && line[1] == 0.0;
      // A lower bound, because a text moved by no more than half its height gets no line.
      EXPECT_GE(leaders, 8);
      // The last dimension's tenths beside its whole number.
      const Drawn_Box& whole = rooms[15];
      const Drawn_Box& tenths = rooms[16];
      EXPECT_LT(std::hypot((whole.x1 + whole.x0) / 2 - (tenths.x1 + tenths.x0) / 2,
                           (whole.y1 + whole.y0) / 2 - (tenths.y1 + tenths.y0) / 2),
                0.5);
    } else {
      // The twelve anchored texts on one spot alone make 12 * 11 / 2 = 66 pairs, far above the
      // bound.
      EXPECT_GT(covering, 12);
      // AE opens each text, so every recorded room has exactly one text in the list.
      EXPECT_EQ(std::count(text.begin(), text.end(), '\xAE'), static_cast<long>(rooms.size()));
      // 21 is the last of the twelve, 10 + 11, still at the origin. The literal is split after
      // \xAE because the escape would otherwise take the digits 21 as part of its hex number.
      EXPECT_NE(text.find(" 9 0.000000 0.000000 0.000000 0.000000 225 \xAE" "21\xAF"), std::string::npos);
    }
  }
}

// The search for a free place: where it stands when free, else the nearest
// move in 16 directions, coarser beyond `near`, none beyond `farthest`.
TEST(Free_Move, NearestFreePlaceOrNone) {
  // Makes a test that calls a place free from the distance r on. The 1e-9 allows for rounding in a
  // move computed from a direction and a radius. r is captured by value because the inner function
  // outlives this call.
  const auto free_beyond = [](double r) {
    return [r](double dx, double dy) { return std::hypot(dx, dy) >= r - 1e-9; };
  };
  const Free_Move at_once = Nearest_Free_Move(free_beyond(0.0), 0.1, 1.0, 0.5, 10.0);
  EXPECT_TRUE(at_once.found);
  EXPECT_EQ(at_once.dx, 0.0);
  EXPECT_EQ(at_once.dy, 0.0);
  // The steps are 0.1, 0.2, 0.3; the third is the first free one.
  const Free_Move near = Nearest_Free_Move(free_beyond(0.3), 0.1, 1.0, 0.5, 10.0);
  EXPECT_TRUE(near.found);
  EXPECT_NEAR(std::hypot(near.dx, near.dy), 0.3, 1e-9);
  EXPECT_NEAR(near.dx, 0.3, 1e-9);  // the first direction, (r, 0)
  const Free_Move far = Nearest_Free_Move(free_beyond(2.2), 0.1, 1.0, 0.5, 10.0);
  EXPECT_NEAR(std::hypot(far.dx, far.dy), 2.5, 1e-9);  // 1.0, then 1.5, 2.0, 2.5
  EXPECT_FALSE(Nearest_Free_Move(free_beyond(20.0), 0.1, 1.0, 0.5, 10.0).found);
  // A place at 1.0 would be free, but a step of 0 cannot leave the start, so the search must
  // report none instead of running on.
  EXPECT_FALSE(Nearest_Free_Move(free_beyond(1.0), 0.0, 1.0, 0.5, 10.0).found);
}

}  // namespace
