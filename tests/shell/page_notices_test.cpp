// Lines broken to a width measured with the font, and the lines of a box.
//
// Break_Line_To_Width is tested in the mono font 0, whose characters all
// advance 7 pixels with the 1-pixel spacing not counted after the last one
// (platform/px_fonts.h): n characters are 7 n - 1 pixels wide, so 10
// characters fit into 70 pixels (69) and 11 do not (76).  The box's lines
// are measured in the box's own proportional font, where counting
// characters would be wrong: 130 letters 'i' are narrower than 900 pixels,
// 130 letters 'W' far wider.
#include "shell/page_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/px_fonts.h"
#include "platform/wke_messages.h"
#include "shell/measured_lines.h"
#include "shell/program_values.h"

namespace {

constexpr int MONO_FONT = 0;
constexpr int NORMAL_FONT = 4096;

// Width of a text in the box's font.
int Box_Width(const std::string& text) {
  Pop_RFont(MESSAGE_TEXT_FONT);
  const int width = pxQTxX(text.c_str(), static_cast<int>(text.size()), nullptr, nullptr, nullptr, nullptr);
  Push_RFont();
  return width;
}

std::vector<std::string> Strings(const std::vector<std::string_view>& pieces) {
  return std::vector<std::string>(pieces.begin(), pieces.end());
}

TEST(BreakLineToWidth, PiecesFitAndBreakAfterTheLastBreakCharacterThatFits) {
  pxSFnt(MONO_FONT);
  struct Case {
    const char* source;
    std::string line;
    int width;
    const char* breaks;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a line that fits", "abcdefghij", 69, " ", {"abcdefghij"}},
      {"an empty line gives no piece", "", 69, " ", {}},
      {"after the last blank within the fitting start, the blank ends the piece", "abc def ghij klm", 69, " ",
       {"abc def ", "ghij klm"}},
      {"a blank just past the fitting start is not within it", "abcdefghi jk", 62, " ", {"abcdefghi", " jk"}},
      {"after a '/' of a path", "/daten/NAD/Deutschland.NAD", 69, " /",
       {"/daten/", "NAD/", "Deutschlan", "d.NAD"}},
      {"a '/' is no break where only blanks are", "/daten/NAD/x", 69, " ", {"/daten/NAD", "/x"}},
      {"a word without a break character: before the first character that does not fit", "abcdefghijklmnopqrstuvw",
       69, " /", {"abcdefghij", "klmnopqrst", "uvw"}},
      {"a character wider than the width stands alone", "abc", 3, " ", {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const std::vector<std::string> pieces = Strings(Break_Line_To_Width(c.line, c.width, c.breaks));
    EXPECT_EQ(pieces, c.pieces);
    std::string whole;
    for (const std::string& piece : pieces) whole += piece;
    EXPECT_EQ(whole, c.line);
  }
  pxSFnt(NORMAL_FONT);
}

// The reason of an annex that is not in force, with DATA in a deep
// directory: the box's lines are at most 900 pixels wide in the box's font,
// broken at blanks (dropped) or after a '/', each as full as the rule lets
// it be (the next word, with the blank before it, would not fit), and put
// together they give the whole reason.
TEST(MessageBoxLines, ALongReasonIsBrokenIntoLinesOfTheBoxWidthMeasuredWithTheFont) {
  std::string data = "/home/anwender";
  for (int i = 1; i <= 6; ++i) data += "/Verzeichnis_mit_einem_recht_langen_Namen_" + std::to_string(i);
  const std::string reason = "Das NAD \"Deutschland\" kann nicht geladen werden: der Abschnitt \"#EC3\" (Parameter nach "
                             "EN 1993) der Datei " + data + "/NAD/Deutschland.NAD ist besch\x84" "digt. Ohne dieses "
                             "NAD wird die Position nicht berechnet.";
  ASSERT_GT(Box_Width(reason), 3 * MESSAGE_LINE_WIDTH);
  const std::vector<std::string> lines = Message_Box_Lines({reason});
  ASSERT_GE(lines.size(), 4u);
  std::string whole;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_LE(Box_Width(lines[i]), MESSAGE_LINE_WIDTH);
    ASSERT_FALSE(lines[i].empty());
    EXPECT_NE(lines[i].back(), ' ');
    whole += lines[i];
    if (i + 1 == lines.size()) break;
    // The piece would have reached the next break character had the next
    // line's start up to it (with the blank or '/' there) fitted.
    const bool after_path = lines[i].back() == '/';
    const std::string& next = lines[i + 1];
    const std::size_t cut = next.find_first_of(" /");
    const std::string reach = (after_path ? "" : " ") + (cut == std::string::npos ? next : next.substr(0, cut + 1));
    EXPECT_GT(Box_Width(lines[i] + reach), MESSAGE_LINE_WIDTH) << reach;
    if (!after_path) whole += ' ';
  }
  EXPECT_EQ(whole, reason);
}

// Lines given stay lines (an empty one too), a line that fits is unchanged,
// and the width is measured, not counted: 130 narrow letters stay one
// line, 130 wide ones do not.
TEST(MessageBoxLines, LinesThatFitStayAsTheyAre) {
  const std::string narrow(130, 'i'), wide(130, 'W');
  ASSERT_LT(Box_Width(narrow), MESSAGE_LINE_WIDTH);
  ASSERT_GT(Box_Width(wide), MESSAGE_LINE_WIDTH);
  EXPECT_EQ(Message_Box_Lines({"Die Daten wurden erfolgreich exportiert.", "", "  Zeile 3"}),
            (std::vector<std::string>{"Die Daten wurden erfolgreich exportiert.", "", "  Zeile 3"}));
  EXPECT_EQ(Message_Box_Lines({narrow}), std::vector<std::string>{narrow});
  const std::vector<std::string> lines = Message_Box_Lines({wide});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0] + lines[1], wide);
  EXPECT_LE(Box_Width(lines[0]), MESSAGE_LINE_WIDTH);
  EXPECT_GT(Box_Width(lines[0] + "W"), MESSAGE_LINE_WIDTH);
}

// A notice enters its box with its lines broken: without a window the box
// goes to standard error, its title first, then its lines.
TEST(MessageBoxLines, ANoticeEntersItsBoxWithItsLinesBroken) {
  const std::string long_line = "Wort " + std::string(200, 'x');
  testing::internal::CaptureStderr();
  Show_Notice("Titel", {"kurz", long_line});
  const std::string shown = testing::internal::GetCapturedStderr();
  std::string expected = "Titel\nkurz\n";
  for (const std::string& line : Message_Box_Lines({long_line})) expected += line + "\n";
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Message_Box_Lines({long_line}).front(), "Wort");
}

// A line given with '\n' in it stands in a line of the box for each part,
// as a text of several lines does in the environment's box.
TEST(MessageBoxLines, ALineBreakInALineGivenStartsALineOfTheBox) {
  EXPECT_EQ(Message_Box_Lines({"Fehler bei der Datei\x94" "ffnung\nDie Daten k\x94nnen nicht exportiert werden!", "zuletzt"}),
            (std::vector<std::string>{"Fehler bei der Datei\x94" "ffnung", "Die Daten k\x94nnen nicht exportiert werden!",
                                      "zuletzt"}));
}

// A batch run shows no box: a notice is its lines as given on standard
// error, one line each, without the title and unbroken (no screen to fit);
// a question is answered no.  At the window a question is titled and its
// lines broken as a notice's.
TEST(MessageBoxLines, ABatchRunSaysANoticeInItsLinesAsGiven) {
  const std::string long_line = "Wort " + std::string(200, 'x');
  const bool batch = Program.batch_mode;
  Program.batch_mode = true;
  testing::internal::CaptureStderr();
  Show_Notice("Titel", {"kurz\nzwei", long_line});
  const bool yes = Ask_Question("Frage", {"Weiter?"});
  const std::string said = testing::internal::GetCapturedStderr();
  Program.batch_mode = batch;
  EXPECT_EQ(said, "kurz\nzwei\n" + long_line + "\nWeiter?\n");
  EXPECT_FALSE(yes);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(Ask_Question("Frage", {long_line}));
  std::string expected = "Frage\n";
  for (const std::string& line : Message_Box_Lines({long_line})) expected += line + "\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
}

}  // namespace
