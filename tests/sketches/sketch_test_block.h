// A graphic block opened by the test, as the sketches open theirs: a list
// stream with the block's head written, the window (-500, 500) - (500, -500)
// mm with y running downward, 0.1 cm per mm on both axes, no rotation, the
// plot palette filled and the drawing state fresh.  Optionally the sketch
// file is open beside it.  records() are the lines written after the head.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "output/drawing_state.h"
#include "output/graphic_blocks.h"
#include "output/list_capture.h"
#include "output/plot_colours.h"
#include "output/sketch_file.h"
#include "support/graphic_block_checks.h"
#include "support/test_support.h"

namespace sketch_test {

inline constexpr double BLOCK_SCALE = 0.1;     // list cm per model mm
inline constexpr double BLOCK_HALF_WIDTH = 500.0;  // mm
inline constexpr int BLOCK_HEAD_LINES = 5;     // #SHOWGRAFIC, two caption lines, -1, the window
// Coordinates read back from "%lf" records in cm and divided by the scale:
// half a unit of the sixth decimal, in mm.
inline constexpr double PRINTED_MM = 0.5e-6 / BLOCK_SCALE;

class Sketch_Block {
 public:
  explicit Sketch_Block(bool with_sketch_file = false) {
    Close_Skivo_Drawing();
    Current_Drawing_State = Drawing_State{};
    Init_Plot_Palette();
    Begin_Graphic_Block(list_.get(), -BLOCK_HALF_WIDTH, BLOCK_HALF_WIDTH, BLOCK_HALF_WIDTH, -BLOCK_HALF_WIDTH,
                        BLOCK_SCALE, BLOCK_SCALE, 0.0, nullptr);
    Set_Colour_Mode(1);
    if (with_sketch_file)
      Open_Skivo_Drawing(File_Handle(std::fopen(sketch_path().c_str(), "w")), -BLOCK_HALF_WIDTH, BLOCK_HALF_WIDTH,
                         BLOCK_HALF_WIDTH, -BLOCK_HALF_WIDTH, BLOCK_SCALE, 0.0, "Skizze");
  }
  ~Sketch_Block() { Close_Skivo_Drawing(); }
  Sketch_Block(const Sketch_Block&) = delete;
  Sketch_Block& operator=(const Sketch_Block&) = delete;

  // The records written so far, after the head.
  std::vector<std::string> records() const {
    std::vector<std::string> lines;
    std::istringstream in(list_.text());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    lines.erase(lines.begin(), lines.begin() + BLOCK_HEAD_LINES);
    return lines;
  }
  // Ends the block (and the sketch file) and checks both with the shared
  // checks of graphic blocks.
  void finish_and_check() {
    End_Graphic_Block(list_.get());
    const bool sketch = Current_Drawing_State.sketch_file != nullptr;
    Close_Skivo_Drawing();
    const std::vector<test_support::Graphic_Block> blocks = test_support::Check_Graphic_Blocks(list_.text());
    ASSERT_EQ(blocks.size(), 1u);
    if (sketch) test_support::Check_Sketch_File_Mirrors(blocks[0], test_support::Read_File(sketch_path()), BLOCK_SCALE);
  }
  std::string sketch_path() const { return directory_.file("sketch.spf"); }

 private:
  output_test::List_Capture list_;
  test_support::Temporary_Directory directory_;
};

// The numbers of a record after its kind (" 1  x1 y1 x2 y2" gives x1 y1 x2
// y2, " 18 n ..." gives n and the points), coordinates turned back into mm.
inline std::vector<double> Record_Values(const std::string& record) {
  std::istringstream in(record);
  int kind = 0;
  in >> kind;
  std::vector<double> values;
  for (double v; in >> v;) values.push_back(v);
  if (kind == 1 || kind == 24) {
    for (double& v : values) v /= BLOCK_SCALE;
  } else if (kind == 18 && !values.empty()) {
    for (std::size_t i = 1; i < values.size(); ++i) values[i] /= BLOCK_SCALE;
  }
  return values;
}

// Whether the record is of the kind (" 1", " 18", ...).
inline bool Is_Record(const std::string& record, int kind) {
  std::istringstream in(record);
  int k = -1;
  return static_cast<bool>(in >> k) && k == kind;
}

}  // namespace sketch_test
