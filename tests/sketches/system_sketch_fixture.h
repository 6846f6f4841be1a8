// Drawing a system sketch in a test: the record drawn into a captured list,
// with the position's sketch file in a temporary directory, and the graphic
// block read back, checked by the shared checks of graphic blocks, as
// records, texts, lines and filled polygons in model millimetres.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "output/drawing_state.h"
#include "output/list_capture.h"
#include "output/sketch_file.h"
#include "platform/cp850_text.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"
#include "sketches/sketch_record.h"
#include "sketches/system_sketch.h"
#include "support/graphic_block_checks.h"
#include "support/test_support.h"

namespace sketch_test {

// A text record of a graphic block: " 9" (anchored), " 10" (dimension
// number, centred and turned) or " 3" (tenths of a dimension).
struct Text_Record {
  int kind = 0;
  double x = 0.0, y = 0.0;  // mm
  int code = 0;             // anchor code; 0 for " 3"
  std::string text;
};

// One drawn sketch.
struct Drawn_Sketch {
  std::string list;                  // everything written into the list
  std::vector<test_support::Graphic_Block> blocks;
  double scale = 0.0;                // list cm per model mm of the first block (window / extent)
  double scale_value = 0.0;          // what the sketch left in the record
  bool sketch_file_written = false;  // the position's sketch file exists
  std::string sketch_file;           // its bytes

  const test_support::Graphic_Block& block() const { return blocks.at(0); }
};

inline double Number_Of(std::istringstream& in) {
  double v = 0.0;
  in >> v;
  return v;
}

// The texts of a block, coordinates in mm at the scale (cm per mm).
inline std::vector<Text_Record> Texts_Of(const test_support::Graphic_Block& block, double scale) {
  std::vector<Text_Record> texts;
  for (const std::string& r : block.records) {
    std::istringstream in(r);
    int kind = 0;
    in >> kind;
    if (kind != 3 && kind != 9 && kind != 10) continue;
    Text_Record t;
    t.kind = kind;
    t.x = Number_Of(in) / scale;
    t.y = Number_Of(in) / scale;
    if (kind != 3) {
      Number_Of(in);
      Number_Of(in);
      in >> t.code;
    }
    const std::size_t open = r.find('\xAE'), close = r.rfind('\xAF');
    t.text = r.substr(open + 1, close - open - 1);
    texts.push_back(t);
  }
  return texts;
}

// The texts of one kind, sorted: a multiset to compare.
inline std::vector<std::string> Sorted_Texts(const std::vector<Text_Record>& texts, int kind) {
  std::vector<std::string> found;
  for (const Text_Record& t : texts)
    if (t.kind == kind) found.push_back(t.text);
  std::sort(found.begin(), found.end());
  return found;
}

inline const Text_Record* Find_Text(const std::vector<Text_Record>& texts, const std::string& text) {
  for (const Text_Record& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

// The values of the records of a kind (" 1": x1 y1 x2 y2; " 18": the points
// x y ...), in mm at the scale.
inline std::vector<std::vector<double>> Shapes_Of(const test_support::Graphic_Block& block, int kind, double scale) {
  std::vector<std::vector<double>> shapes;
  for (const std::string& r : block.records) {
    std::istringstream in(r);
    int k = 0;
    in >> k;
    if (k != kind) continue;
    if (kind == 18) {
      int n = 0;
      in >> n;
    }
    std::vector<double> values;
    for (double v; in >> v;) values.push_back(v / scale);
    shapes.push_back(values);
  }
  return shapes;
}

inline int Count_Records(const test_support::Graphic_Block& block, const std::string& record) {
  return static_cast<int>(std::count(block.records.begin(), block.records.end(), record));
}

// The sketch test: the position's sketch file in a directory of its own,
// the title of the sample position, a fresh drawing state.
class System_Sketch_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Close_Skivo_Drawing();
    Current_Drawing_State = Drawing_State{};
    saved_name_ = Program.sketch_file_name;
    saved_title_ = Current_Position_Title;
    Program.sketch_file_name = sketch_path();
    Current_Position_Title = {"1", "Kranbahnträger Achse B"_cp};
  }
  void TearDown() override {
    Close_Skivo_Drawing();
    Program.sketch_file_name = saved_name_;
    Current_Position_Title = saved_title_;
  }
  std::string sketch_path() const { return directory_.file("B0010001.SPF"); }

  // Draws the record (with_list false: no list at all) and reads back what
  // was written.
  Drawn_Sketch Draw(Sketch_Record& sketch, double dy, double dz, double c, double width, double height,
                    int sketch_file, double s_top = 0.0, double s_bottom = 0.0, bool with_list = true) {
    output_test::List_Capture list;
    Draw_System_Sketch(&sketch, dy, dz, with_list ? list.get() : nullptr, c, width, height, sketch_file, s_top,
                       s_bottom);
    Drawn_Sketch drawn;
    drawn.list = list.text();
    // To look at the sketches of the tests: EC3_SKETCH_DUMP=<directory> writes
    // each list there, for oli-view.
    if (const char* dump = std::getenv("EC3_SKETCH_DUMP")) {
      const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
      test_support::Write_File(std::string(dump) + "/" + test->name() + "_" + std::to_string(++dumped_) + ".OLI",
                               drawn.list);
    }
    drawn.blocks = test_support::Check_Graphic_Blocks(drawn.list);
    drawn.scale_value = sketch.scale;
    drawn.scale = sketch.scale > 0.0 ? 0.1 / sketch.scale : 0.0;
    drawn.sketch_file_written = std::filesystem::exists(sketch_path());
    if (drawn.sketch_file_written) drawn.sketch_file = test_support::Read_File(sketch_path());
    return drawn;
  }

  test_support::Temporary_Directory directory_;

 private:
  int dumped_ = 0;
  std::string saved_name_;
  Position_Title saved_title_;
};

// The girder of the sample position: welded I, web 1000 x 6, flanges
// 280 x 16, h = 1032 mm, no weld throats given.
inline Cross_Section Sample_Girder() {
  Cross_Section g;
  Init_Cross_Section(&g);
  g.kind = PROFILE_I;
  g.h = 1032, g.t_w = 6, g.b_fo = 280, g.t_fo = 16, g.b_fu = 280, g.t_fu = 16;
  return g;
}

// A rolled H section: h 300, t_w 11, flanges 300 x 19, r 27.
inline Cross_Section Rolled_H() {
  Cross_Section g;
  Init_Cross_Section(&g);
  g.kind = PROFILE_H;
  g.rolled = 1;
  g.h = 300, g.t_w = 11, g.b_fo = 300, g.t_fo = 19, g.b_fu = 300, g.t_fu = 19, g.r = 27;
  return g;
}

inline Cross_Section Flat_Bar(double h, double t) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.kind = PROFILE_FLAT_BAR;
  s.h = h, s.t_w = t;
  return s;
}

}  // namespace sketch_test
