// The sketches of a batch run of the sample position, as
// scripts/run-example.sh starts it: the system sketch in the list and in
// the sketch file B0010001.SPF, and with extra information and two web
// stiffeners the buckling panel after it.  Hand values first (scale, window,
// the chains and the centroid of the stiffened girder); the graphic blocks
// and the sketch file are then compared byte for byte with the reference
// files tests/data/sketches/*, which were written only after these values
// held and the pages of oli-view were looked at.  EC3_UPDATE_REFERENCE=1
// writes them anew.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/cp850_text.h"
#include "support/graphic_block_checks.h"
#include "support/test_support.h"
#include "sketch_test_block.h"
#include "system_sketch_fixture.h"

using namespace sketch_test;
using test_support::Read_File;
using test_support::Write_File;

namespace {

const std::string SOURCE_ROOT = EC3_SOURCE_ROOT;
const std::string SAMPLE = SOURCE_ROOT + "/examples/component/B001_01.INP";
const std::string REFERENCE = SOURCE_ROOT + "/tests/data/sketches/";

// The sample with one text replaced (which must be there once).
std::string Sample_With(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The sample's stiffening line and its web group: no stiffeners.
const std::string NO_STIFFENERS = "\n 0 0\n 0 200.000000 200.000000 0 0.000000\n 10\n 0 1 150.000000 20.000000";
// Two flats 80 x 8 on both sides of the web, d_st,0 = d_st = 250 mm.
const std::string TWO_WEB_FLATS = "\n 1 0\n 2 250.000000 250.000000 2 0.000000\n 10\n 0 1 80.000000 8.000000";
// The print settings: graphic on, extra information off (then on).
const std::string SETTINGS = "\n 1 0 1 1 3 0.000000";
const std::string EXTRA_INFORMATION = "\n 1 1 1 1 3 0.000000";

// The sketches' graphic blocks of a list as written, from "#SHOWGRAFIC" to
// " -1": those whose records open with " 8 6" after the head of four lines
// and the window (the list's other pictures are not theirs).
std::vector<std::string> Sketch_Block_Texts(const std::string& list) {
  std::vector<std::string> blocks;
  for (std::size_t at = list.find("#SHOWGRAFIC\n"); at != std::string::npos;
       at = list.find("#SHOWGRAFIC\n", at + 1)) {
    std::size_t line = at;
    for (int i = 0; i < 5 && line != std::string::npos; ++i) line = list.find('\n', line + 1);
    if (line == std::string::npos || list.compare(line + 1, 4, " 8 6") != 0) continue;
    const std::size_t end = list.find("\n -1\n", line);
    if (end == std::string::npos) break;
    blocks.push_back(list.substr(at, end + 5 - at));
  }
  return blocks;
}

// The elements of the first <svg> of an oli-view page.
int Count_In_First_Svg(const std::string& page, const std::string& element) {
  const std::size_t start = page.find("<svg"), end = page.find("</svg>", start);
  const std::string svg = page.substr(start, end - start);
  int n = 0;
  for (std::size_t at = svg.find("<" + element); at != std::string::npos; at = svg.find("<" + element, at + 1)) {
    const char next = svg[at + 1 + element.size()];
    n += next == ' ' || next == '>' || next == '/' ? 1 : 0;
  }
  return n;
}

void Expect_Reference(const std::string& name, const std::string& bytes) {
  const std::string path = REFERENCE + name;
  if (std::getenv("EC3_UPDATE_REFERENCE")) Write_File(path, bytes);
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_TRUE(Read_File(path) == bytes) << name << " differs from the reference";
}

class Sample_Batch : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* d : {"work", "temp", "dram"}) std::filesystem::create_directories(tree_.path() / d);
    Write_File(tree_.file("work/B001_01.TXT"), Read_File(SOURCE_ROOT + "/examples/component/B001_01.TXT"));
  }
  int Run(const std::string& position) {
    Write_File(tree_.file("work/B001_01.INP"), position);
    const std::map<std::string, std::string> environment = {
        {"EXEC", SOURCE_ROOT + "/examples/environment/EXEC"},
        {"DATA", SOURCE_ROOT + "/examples/environment/DATA"},
        {"DRAM", tree_.file("dram")},
        {"TEMP", tree_.file("temp")},
        {"WKE_APPLICATION_NUMBER", "160"},
        {"WKE_PRIVATE_DATAPATH", SOURCE_ROOT + "/examples/environment/private"},
    };
    const auto result = test_support::Run_Process(EC3_EXECUTABLE, {"ec3details", "B001", "1", "1", "1", "-refresh"},
                                                  environment, tree_.file("work"));
    EXPECT_EQ(result.standard_error, "");
    list_ = Read_File(tree_.file("work/B001_01.OLI"));
    // The sketches' blocks, each checked by the shared checks.
    sketch_blocks_.clear();
    blocks_.clear();
    for (const std::string& text : Sketch_Block_Texts(list_)) {
      sketch_blocks_.push_back(text);
      const auto checked = test_support::Check_Graphic_Blocks(text);
      if (checked.size() == 1) blocks_.push_back(checked[0]);
    }
    return result.exit_code;
  }
  std::string Sketch_File() const { return Read_File(tree_.file("work/B0010001.SPF")); }

  test_support::Temporary_Directory tree_;
  std::string list_;
  std::vector<std::string> sketch_blocks_;             // as written
  std::vector<test_support::Graphic_Block> blocks_;  // the same, read
};

}  // namespace

TEST_F(Sample_Batch, DrawsTheSystemSketchIntoTheListAndTheSketchFile) {
  EXPECT_EQ(Run(Read_File(SAMPLE)), 1);
  ASSERT_FALSE(blocks_.empty());
  const test_support::Graphic_Block& block = blocks_[0];
  // 16 x 10 cm for the plate-buckling girder with no web stiffeners: N 12900 (as
  // the hand-filled record of system_sketch_test.cpp), the girder's centroid at
  // h/2 = 516 below its top.
  const std::vector<std::string>& blocks = sketch_blocks_;
  EXPECT_NE(blocks[0].find("\n-2.000000 4.170543 9.000000 -1.000000\n 8 6\n 7 9\n 4 1\n 38 0   0\n"),
            std::string::npos);
  const double scale = 1.0 / 129.0;
  const std::vector<Text_Record> texts = Texts_Of(block, scale);
  EXPECT_EQ(Sorted_Texts(texts, 10), (std::vector<std::string>{"1000", "1032", "16", "16", "280", "516"}));
  const std::string sketch = Sketch_File();
  EXPECT_EQ(sketch.rfind("kavo-Skivo (1.0)A\n1: Kranbahnträger Achse B\n"_cp, 0), 0u);
  EXPECT_NE(sketch.find("\xAE" "1:12900\xAF"), std::string::npos);
  EXPECT_EQ(sketch.find("-area"), std::string::npos);
  EXPECT_NE(sketch.find("-line @1 ( @1 0.000000 1032.000000 ) #2 0 0 1 0.0\n-point @2 0.000000 1016.000000\n"),
            std::string::npos);
  test_support::Check_Sketch_File_Mirrors(block, sketch, scale);

  // The viewer draws every line, polygon and text of the block.
  const std::string page = tree_.file("work/page.html");
  const auto view = test_support::Run_Process(EC3_OLI_VIEW, {"oli-view", tree_.file("work/B001_01.OLI"), page}, {},
                                              tree_.file("work"));
  ASSERT_EQ(view.exit_code, 0) << view.standard_error;
  const std::string html = Read_File(page);
  int lines = 0, fills = 0, text_records = 0;
  for (const std::string& r : block.records) {
    lines += Is_Record(r, 1) ? 1 : 0;
    fills += Is_Record(r, 18) ? 1 : 0;
    text_records += Is_Record(r, 3) || Is_Record(r, 9) || Is_Record(r, 10) ? 1 : 0;
  }
  EXPECT_EQ(Count_In_First_Svg(html, "line"), lines);
  EXPECT_EQ(Count_In_First_Svg(html, "polygon"), fills);
  EXPECT_EQ(Count_In_First_Svg(html, "text"), text_records);

  Expect_Reference("sample_system_sketch.oli", blocks[0]);
  Expect_Reference("B0010001.SPF", sketch);
}

TEST_F(Sample_Batch, StiffenedSampleWithExtraInformationAddsTheBucklingPanel) {
  const std::string position =
      Sample_With(Sample_With(Read_File(SAMPLE), NO_STIFFENERS, TWO_WEB_FLATS), SETTINGS, EXTRA_INFORMATION);
  EXPECT_EQ(Run(position), 1);
  ASSERT_GE(blocks_.size(), 2u);
  const std::vector<std::string>& blocks = sketch_blocks_;
  // At most two web stiffeners: still 16 x 10 cm; m1 = 1.0, N = 12900.
  EXPECT_NE(blocks[0].find("\n-2.400000 4.570543 9.000000 -1.000000\n"), std::string::npos);
  const double scale = 1.0 / 129.0;
  const std::vector<Text_Record> texts = Texts_Of(blocks_[0], scale);
  // Web chain at x = 409 mm: 234, 250, 516.
  for (const char* text : {"234", "250", "516"}) {
    const Text_Record* t = Find_Text(texts, text);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_NEAR(t->x, 409, 0.2 * 129) << text;
  }
  // Centroid with the four flats 80 x 8 at the depths 250 and 500:
  // (14960·516 + 2560·375) / 17520 = 495.40 mm, dimensioned as 495 and 4 tenths.
  const Text_Record* dz = Find_Text(texts, "495");
  ASSERT_NE(dz, nullptr);
  EXPECT_EQ(dz->kind, 10);
  EXPECT_NE(Find_Text(texts, "4"), nullptr);
  // Panel numbers with the sketch file: green 1 2 3, brown 1 2.
  std::string colour;
  std::multimap<std::string, std::string> numbers;
  for (const std::string& r : blocks_[0].records) {
    if (r.rfind("50 ", 0) == 0) colour = r.substr(3);
    for (const char* n : {"1", "2", "3"})
      if (r.rfind(" 9 ", 0) == 0 && r.find(std::string("\xAE") + n + "\xAF") != std::string::npos)
        numbers.emplace(n, colour);
  }
  EXPECT_EQ(numbers.count("1"), 2u);
  EXPECT_EQ(numbers.count("2"), 2u);
  EXPECT_EQ(numbers.count("3"), 1u);
  EXPECT_EQ(numbers.find("3")->second, "30 150 30");

  // The panel: a = 2500 in 14.6 x 6.6 cm, N = 17124, the strips at 250 and 500.
  EXPECT_NE(blocks[1].find("\n-0.400000 15.599393 7.026629 -0.400000\n"), std::string::npos);
  EXPECT_NE(blocks[1].find("\xAE" "Beulfeld (Steg)\xAF"), std::string::npos);
  const double panel_scale = 1.0 / 171.24;
  int strips = 0;
  for (const std::vector<double>& s : Shapes_Of(blocks_[1], 18, panel_scale))
    if (s.size() == 8 && std::fabs(s[1] - s[3]) > 1 && std::fabs(s[3] - s[1] - 8) < 1e-3) {
      const double centre = (s[1] + s[3]) / 2;
      EXPECT_TRUE(std::fabs(centre - 250) < 1e-3 || std::fabs(centre - 500) < 1e-3) << centre;
      ++strips;
    }
  EXPECT_EQ(strips, 2);

  Expect_Reference("stiffened_sample_sketches.oli", blocks[0] + blocks[1]);
}

TEST_F(Sample_Batch, GraphicOffOrASketchFileThatCannotBeWritten) {
  // The graphic switch off: one sketch fewer in the list (the effective
  // sections' sketches follow switches of their own), no sketch file.
  EXPECT_EQ(Run(Read_File(SAMPLE)), 1);
  const std::size_t with_graphic = sketch_blocks_.size();
  std::filesystem::remove(tree_.file("work/B0010001.SPF"));
  EXPECT_EQ(Run(Sample_With(Read_File(SAMPLE), SETTINGS, "\n 0 0 1 1 3 0.000000")), 1);
  EXPECT_EQ(sketch_blocks_.size() + 1, with_graphic);
  EXPECT_FALSE(std::filesystem::exists(tree_.file("work/B0010001.SPF")));

  // A directory where the sketch file belongs: the list's sketch all the same,
  // nothing said on standard error (Run expects it empty), no file left over.
  std::filesystem::create_directory(tree_.file("work/B0010001.SPF"));
  EXPECT_EQ(Run(Read_File(SAMPLE)), 1);
  ASSERT_FALSE(sketch_blocks_.empty());
  EXPECT_NE(sketch_blocks_[0].find("\n-2.000000 4.170543 9.000000 -1.000000\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(tree_.file("work/B0010001.SPF")));
  EXPECT_EQ(test_support::Temporary_Files_Of(tree_.file("work/B0010001.SPF")), std::vector<std::string>{});
}
