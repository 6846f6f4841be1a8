// The shared checks of graphic blocks and sketch files catch what they are
// there for: hand-written blocks and sketch files, each broken in one way.
#include "support/graphic_block_checks.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// A block of the window (-10, 60) - (110, -10) mm at 0.1 cm/mm: y runs
// downward, the sketch file's y is 50 - y.
const std::string HEAD = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 11.000000 6.000000 -1.000000\n";
// The literals break off after \xAE because a hex escape takes in all hex digits that follow, and
// the a and 5 of the text are such digits.
const std::string BODY =
    " 30\n 52\n50 0 0 0\n 4 2\n 1  0.000000 1.000000 2.000000 3.000000\n 20  34\n"
    " 18 3 0.000000 0.000000 1.000000 0.000000 1.000000 1.000000 \n"
    " 9 0.100000 0.200000 0.100000 0.200000 225 \xAE" "a5\xAF\n 38 0   0\n 38 2 0.03 0.05 0\n 31\n 53\n";
const std::string END = " -1\n";

// BODY in mm, mirrored: the line's start (0, 1) cm is (0, 10) mm and lands at y = 50 - 10 = 40,
// its end (2, 3) at (20, 20), the text's (0.1, 0.2) at (1, 48).
const std::string SKETCH =
    "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n"
    "-line @1 ( @1 0.000000 40.000000 ) #2 0 0 1 0.0\n-point @2 20.000000 20.000000\n"
    "-text / 1 3 0 2 1 7 1.000000 48.000000 0.000000 1.2 0. 0.\n    \xAE" "a5\xAF\n*EOI\n\n";

}  // namespace

TEST(GraphicBlockChecks, AWellFormedBlockAndItsSketchFilePass) {
  const auto blocks = test_support::Check_Graphic_Blocks("text before\n" + HEAD + BODY + END);
  ASSERT_EQ(blocks.size(), 1u);
  // Only the twelve lines of BODY count as records, not the heading, the window or the end record.
  EXPECT_EQ(blocks[0].records.size(), 12u);
  EXPECT_EQ(blocks[0].window[2], 6.0);
  test_support::Check_Sketch_File_Mirrors(blocks[0], SKETCH, 0.1);
}

TEST(GraphicBlockChecks, BrokenBlocksAreReported) {
  struct Row {
    const char* source;
    std::string list;
    const char* message;
  } rows[] = {
      {"a record in another format", HEAD + " 1 0.000000 1.000000 2.000000 3.000000\n" + END, "no record"},
      {"five decimals", HEAD + " 24  0.00000 1.000000 2.000000 3.000000\n" + END, "no record"},
      {"a text without its closing byte", HEAD + " 3 0.000000 0.000000 \xAE" "a\n" + END, "no record"},
      {"an anchor code that does not exist", HEAD + " 9 0.000000 0.000000 0.000000 0.000000 203 \xAE" "a\xAF\n" + END,
       "no record"},
      {"a restore before its save", HEAD + " 31\n 30\n" + END, "a restore without its save"},
      {"a colour save left open", HEAD + " 52\n" + END, "colour saves left open"},
      {"no end record", HEAD + " 30\n 31\n", "no end record"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // Passes only if the check raises exactly one non-fatal failure and its text contains the
    // message, so a row must not trip a second check.
    EXPECT_NONFATAL_FAILURE(test_support::Check_Graphic_Blocks(row.list), row.message);
  }
}

TEST(GraphicBlockChecks, ASketchFileThatDiffersIsReported) {
  const auto blocks = test_support::Check_Graphic_Blocks(HEAD + BODY + END);
  ASSERT_EQ(blocks.size(), 1u);
  std::string moved = SKETCH;
  // The first match is the start of the -line; 10 is its y in the block, 1.0 / 0.1.
  moved.replace(moved.find("40.000000"), 9, "10.000000");  // y not mirrored
  EXPECT_NONFATAL_FAILURE(test_support::Check_Sketch_File_Mirrors(blocks[0], moved, 0.1), "sketch_lines[k][p + 1]");
  std::string no_text = SKETCH;
  // Erases the text's letters on the continuation line too, but keeps *EOI so that the missing end
  // is not reported as well.
  no_text.erase(no_text.find("-text"), no_text.find("*EOI") - no_text.find("-text"));
  EXPECT_NONFATAL_FAILURE(test_support::Check_Sketch_File_Mirrors(blocks[0], no_text, 0.1), "texts of the sketch file");
  // Cuts from *EOI onward and leaves the entities whole, so the end is the only difference.
  EXPECT_NONFATAL_FAILURE(test_support::Check_Sketch_File_Mirrors(blocks[0], SKETCH.substr(0, SKETCH.find("*EOI")), 0.1),
                          "does not end in *EOI");
}
