// What a save writes of a position file's values: the value read where
// nothing marks it, the value the position holds where it is marked, and a
// marked value that holds again what it held when the file was opened
// written as read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "position/position_file_pieces.h"

namespace {

// One piece of plain lines (no list).
Position_File_Pieces Text(std::vector<std::string> lines) { return {Position_File_Piece{std::move(lines)}}; }

// A list counted by the first value of its first line, one line an item.
Position_File_Pieces List(std::vector<std::string> lines) { return {Position_File_Piece{std::move(lines), 0, 1}}; }

TEST(Position_File_Pieces, AValueChangedAndChangedBackIsSavedAsRead) {
  // Read "2" and "7"; the window derived 9 in place of 7 on opening.
  const Position_File_Pieces read = Text({" 1 2 7"}), opened = Text({" 1 2 9"});
  Position_File_Marks changed;
  Mark_Changed_Values(opened, Text({" 1 5 9"}), &changed);
  EXPECT_EQ(Joined_Position_File(Merged_Position_File(read, Text({" 1 5 9"}), changed)), " 1 5 7\n");
  // Changed back: the mark stays, the value holds what it held when opened.
  Mark_Changed_Values(Text({" 1 5 9"}), opened, &changed);
  Position_File_Marks saved = changed;
  Unmark_Values_Held(opened, opened, &saved);
  EXPECT_EQ(Joined_Position_File(Merged_Position_File(read, opened, saved)), " 1 2 7\n");
  // A value derived otherwise after a change stays marked.
  Mark_Changed_Values(opened, Text({" 1 2 4"}), &changed);
  saved = changed;
  Unmark_Values_Held(opened, Text({" 1 2 4"}), &saved);
  EXPECT_EQ(Joined_Position_File(Merged_Position_File(read, Text({" 1 2 4"}), saved)), " 1 2 4\n");
}

TEST(Position_File_Pieces, ACorrectionIsSavedCorrectedThoughItHeldItWhenOpened) {
  // Read 0, corrected to 30 by the read's check, said in its box.
  const Position_File_Pieces read = Text({" 0 1"}), opened = Text({" 30 1"});
  Position_File_Marks corrected, saved;
  Mark_Changed_Values(read, opened, &corrected);
  Unmark_Values_Held(opened, opened, &saved);
  Add_Marks(corrected, &saved);
  EXPECT_EQ(Joined_Position_File(Merged_Position_File(read, opened, saved)), " 30 1\n");
}

TEST(Position_File_Pieces, AListOfItsLengthAgainIsHeldValueByValue) {
  // Read with two items, the second derived on opening; one item taken
  // away and brought back with the first changed.
  const Position_File_Pieces read = List({" 2", " 10", " 20"}), opened = List({" 2", " 10", " 21"});
  const Position_File_Pieces now = List({" 2", " 11", " 21"});
  Position_File_Marks changed;
  Mark_Changed_Values(opened, List({" 1", " 10"}), &changed);
  Mark_Changed_Values(List({" 1", " 10"}), now, &changed);
  EXPECT_TRUE(changed[0].items_whole);
  Unmark_Values_Held(opened, now, &changed);
  EXPECT_EQ(Joined_Position_File(Merged_Position_File(read, now, changed)), " 2\n 11\n 20\n");
}

}  // namespace
