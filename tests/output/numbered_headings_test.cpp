// Numbered headings.  Expected bytes written by hand from the heading
// steps: move down 0.254 cm, keep 3 cm, bookmark, text block in style 5
// (level 1, 0.1 cm after it) or style 4 with ╬H ... ╬r (deeper levels).
#include "output/numbered_headings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "list_capture.h"

namespace {

using output_test::List_Capture;

// The list head's settings.
void Start_List(int no_numbering = 0) {
  // The counters and bookmark settings are not part of a list, so each test calls this first.
  // Without it, the numbers would run on from the test before.
  Setup_Heading_Numbering(no_numbering);
  Set_Bookmark_Depth(6);
  Set_Bookmark_Group_Level(1);
}

// The bookmark lines of a list, without "#OLI setBookmark ".
std::vector<std::string> Bookmarks(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream lines(text);
  // The trailing space belongs to the key, so what remains starts with the bookmark code. Other
  // lines are dropped and the order of writing is kept.
  const std::string key = "#OLI setBookmark ";
  for (std::string line; std::getline(lines, line);)
    if (line.compare(0, key.size(), key) == 0) out.push_back(line.substr(key.size()));
  return out;
}

// Both headings share the move, the reserve and the bookmark. Level 1 opens a group with code 16
// and is followed by two more moves, 0.1 and -0.19; level 2 gets code 0 and neither of these
// moves.
TEST(NumberedHeadings, LevelOneAndTwoHeadingsWriteTheirLayoutLinesAndBlocks) {
  List_Capture list;
  Start_List();
  Write_Numbered_Heading(list.get(), 1, "Eingabe");
  Write_Numbered_Heading(list.get(), 2, "Material %s", "S235");
  EXPECT_EQ(list.text(),
            "#OLI setYPositionCM 1 0.254\n#OLI reserveSpaceCM 3\n"
            "#OLI setBookmark 16 \xAE\xCE@1. Eingabe\xAF\n"
            "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Eingabe\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
            "#OLI setYPositionCM 1 0.1\n#OLI setYPositionCM 1 -0.19\n"
            "#OLI setYPositionCM 1 0.254\n#OLI reserveSpaceCM 3\n"
            "#OLI setBookmark 0 \xAE\xCE@1.1. Material S235\xAF\n"
            "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@1.1. Material S235\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
}

// Levels 1, 2, 2, 1, 2 give 1, 1.1, 1.2, 2 and 2.1. The closing 17 comes just before heading 2,
// not after 1.2 is written, so the last group is still open when the headings end.
TEST(NumberedHeadings, NumbersRunByLevelAndGroupsCloseBeforeTheNextLevelOne) {
  List_Capture list;
  Start_List();
  for (const int level : {1, 2, 2, 1, 2}) Write_Numbered_Heading(list.get(), level, "T");
  const std::vector<std::string> expected = {
      "16 \xAE\xCE@1. T\xAF", "0 \xAE\xCE@1.1. T\xAF", "0 \xAE\xCE@1.2. T\xAF", "17",
      "16 \xAE\xCE@2. T\xAF", "0 \xAE\xCE@2.1. T\xAF"};
  EXPECT_EQ(Bookmarks(list.text()), expected);
}

// Level 3 straight after level 1 leaves the second counter at 0, giving 1.0.1. Level 8 is treated
// as level 6, so the fourth and fifth places are filled with 0: 1.0.1.0.0.1.
TEST(NumberedHeadings, SkippedLevelsCountZeroAndDeepLevelsCountAsSix) {
  List_Capture list;
  Start_List();
  Write_Numbered_Heading(list.get(), 1, "A");
  Write_Numbered_Heading(list.get(), 3, "B");
  Write_Numbered_Heading(list.get(), 8, "C");
  const std::vector<std::string> expected = {"16 \xAE\xCE@1. A\xAF", "0 \xAE\xCE@1.0.1. B\xAF",
                                             "0 \xAE\xCE@1.0.1.0.0.1. C\xAF"};
  EXPECT_EQ(Bookmarks(list.text()), expected);
}

// With group level 2, headings of levels 1 and 2 both open a group with 16. Going back from level
// 2 to level 1 must close both: 1 + (2 - 1) = 2 lines with 17.
TEST(NumberedHeadings, AGroupOpenedDeeperIsClosedOnePlusTheLevelDifferenceTimes) {
  List_Capture list;
  Start_List();
  // This has to follow Start_List, which sets the group level to 1.
  Set_Bookmark_Group_Level(2);
  Write_Numbered_Heading(list.get(), 1, "A");
  Write_Numbered_Heading(list.get(), 2, "B");
  Write_Numbered_Heading(list.get(), 1, "C");
  const std::vector<std::string> expected = {"16 \xAE\xCE@1. A\xAF", "16 \xAE\xCE@1.1. B\xAF", "17", "17",
                                             "16 \xAE\xCE@2. C\xAF"};
  EXPECT_EQ(Bookmarks(list.text()), expected);
}

// Without numbering, both the number and the \xCE@ in front of it are left out. Here the caption
// directly follows the escape \xAE, so a literal starting with a hex digit, such as "Eingabe",
// would have to be split there.
TEST(NumberedHeadings, WithoutNumbersTheTextIsTheCaption) {
  List_Capture list;
  Start_List(1);
  Write_Numbered_Heading(list.get(), 2, "Querschnitt");
  EXPECT_EQ(Bookmarks(list.text()), std::vector<std::string>{"0 \xAEQuerschnitt\xAF"});
  EXPECT_NE(list.text().find(" \xCEHQuerschnitt\xCEr\n"), std::string::npos);
}

TEST(NumberedHeadings, LevelZeroIsAnUnnumberedLineThatDoesNotCount) {
  List_Capture list;
  Start_List();
  Set_Text_Style(TEXT_STYLE_SMALL);
  Write_Numbered_Heading(list.get(), 0, "Hinweis");
  Write_Numbered_Heading(list.get(), 1, "A");
  const std::string text = list.text();
  // The first move of 0.254 cm belongs to the level 1 heading, so the text before it is the output
  // of level 0 alone: a smaller move, no reserve and no bookmark.
  EXPECT_EQ(text.substr(0, text.find("#OLI setYPositionCM 1 0.254")),
            "#OLI setYPositionCM 1 0.114\n"
            "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHHinweis\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(Bookmarks(text), std::vector<std::string>{"16 \xAE\xCE@1. A\xAF"});
}

// Neither the null stream nor level -1 uses up a number, so "Ergebnis" is still 1. The caller's
// codes 19 and 20 replace 16, and no 17 is written between the two level 1 headings.
TEST(NumberedHeadings, TheCallersCodeWithoutGroupsAndNothingWithoutAStream) {
  List_Capture list;
  Start_List();
  Write_Numbered_Heading(nullptr, 1, "nicht gezählt");
  Write_Numbered_Heading(list.get(), -1, "negativ");
  Write_Heading_With_Bookmark(list.get(), 1, 19, "Ergebnis");
  Write_Heading_With_Bookmark(list.get(), 1, 20, "Ende");
  const std::string text = list.text();
  EXPECT_EQ(Bookmarks(text),
            (std::vector<std::string>{"19 \xAE\xCE@1. Ergebnis\xAF", "20 \xAE\xCE@2. Ende\xAF"}));
  EXPECT_EQ(text.find("-0.19"), std::string::npos);
}

TEST(NumberedHeadings, LongCaptionsAreCutTo255Characters) {
  List_Capture list;
  Start_List();
  const std::string caption(300, 'x');
  Write_Numbered_Heading(list.get(), 1, "%s", caption.c_str());
  // The limit includes the number: \xCE, @, 1, the full stop and the space are 5 characters, which
  // leaves 250 of the 300 x. The \xAE and \xAF of the bookmark come on top.
  const std::string heading = "\xCE@1. " + std::string(250, 'x');
  EXPECT_EQ(Bookmarks(list.text()), std::vector<std::string>{"16 \xAE" + heading + "\xAF"});
  // The text block carries the same cut heading as the bookmark.
  EXPECT_NE(list.text().find(" " + heading + "\n#END_OF_TEXT"), std::string::npos);
}

}  // namespace
