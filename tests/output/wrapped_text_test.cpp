// Wrapped list text.  The tests select the mono font 0, whose characters all
// advance 7 pixels with the 1-pixel spacing not counted after the last one
// (platform/px_fonts.h): n characters are 7 n - 1 pixels wide, so 85 fit
// into 600 pixels (594) and 86 do not (601).
#include "output/wrapped_text.h"

#include <gtest/gtest.h>

#include <string>

#include "list_capture.h"
#include "output/output_list_file.h"
#include "platform/px_fonts.h"

namespace {

using output_test::List_Capture;

constexpr int MONO_FONT = 0;
constexpr int NORMAL_FONT = 4096;
constexpr std::size_t MONO_CHARACTERS_PER_LINE = 85;

std::string Block_Of(const std::string& lines, const std::string& end = "0x0\n-1\n") {
  return "\n#SHOWPARA\n0x0\n4\n-1\n" + lines + "#END_OF_TEXT\n" + end;
}

// Words of nine letters and a blank: blanks at 9, 19, 29, ...
std::string Words(std::size_t length) {
  std::string text;
  while (text.size() < length) text += "abcdefghi ";
  text.resize(length);
  return text;
}

class WrappedText : public ::testing::Test {
 protected:
  void SetUp() override { pxSFnt(MONO_FONT); }
  void TearDown() override { pxSFnt(NORMAL_FONT); }
};

TEST_F(WrappedText, LinesAreBrokenAtTheLastBlankThatFitsOrInsideALongWord) {
  const std::string fits(MONO_CHARACTERS_PER_LINE, 'y');
  const std::string word(100, 'x');
  const std::string words = Words(99);  // last blank before index 85 is at 79
  struct Case {
    const char* source;
    std::string text;
    std::string lines;
  };
  const Case cases[] = {
      {"a line that fits", fits, " " + fits + "\n"},
      {"a word wider than 600 pixels", word,
       " " + word.substr(0, MONO_CHARACTERS_PER_LINE) + "\n " + word.substr(MONO_CHARACTERS_PER_LINE) + "\n"},
      {"words: the blank stays at the end of the piece", words,
       " " + words.substr(0, 80) + "\n " + words.substr(80) + "\n"},
      {"an empty line between two lines is a single blank", "Zeile 1\n\nZeile 3",
       " Zeile 1\n  \n Zeile 3\n"},
      {"a final line break adds no line", "abc\n", " abc\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    List_Capture list;
    EXPECT_EQ(Write_Wrapped_Text(list.get(), c.text.c_str()), 0);
    Close_Text_Block(list.get());
    EXPECT_EQ(list.text(), Block_Of(c.lines));
  }
}

// The remarks are the user's text, typed or pasted into the editor, where
// the special-character picker gives any byte: its escape byte 0xCE (╬) is
// written by its code and each control byte but the line break by its name,
// so that "╬BNachweis erbracht" typed is no emphasised verdict and a tab
// or a carriage return pasted ends or breaks no line; the line breaks stay.
// A line is wrapped as the list shows it: "<CE>" takes four characters.
TEST_F(WrappedText, TheUsersEscapeAndControlBytesAreNamedAndFormatNoLine) {
  const std::string escapes(30, '\xCE');  // 120 characters as named
  std::string named;
  for (int k = 0; k < 30; ++k) named += "<CE>";
  const struct {
    const char* source;
    std::string text;
    std::string lines;
  } cases[] = {
      {"the verdict's emphasis", "\xCE" "BNachweis erbracht", " <CE>BNachweis erbracht\n"},
      {"a colour and a subscript", "f\xCE\\y\xCEr \xCE{C 1 230 0 0}rot", " f<CE>\\y<CE>r <CE>{C 1 230 0 0}rot\n"},
      {"a tab and a carriage return pasted", "a\tb\r\nc", " a<HT>b<CR>\n c\n"},
      {"other control bytes", "x\x01y\x1Bz\x7F", " x<SOH>y<ESC>z<DEL>\n"},
      {"escape bytes wrapped as named", escapes, " " + named.substr(0, 85) + "\n " + named.substr(85) + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    List_Capture list;
    EXPECT_EQ(Write_Wrapped_Text(list.get(), c.text.c_str()), 0);
    Close_Text_Block(list.get());
    EXPECT_EQ(list.text(), Block_Of(c.lines));
  }
  List_Capture list;
  EXPECT_EQ(Write_Preliminary_Remarks(list.get(), "\xCE" "BNachweis erbracht"), 0);
  Close_Text_Block(list.get());
  EXPECT_EQ(list.text(), Block_Of(" \xCEHVorbemerkungen\n <CE>BNachweis erbracht\n", "0x1000\n2 0.3\n-1\n"));
}

TEST_F(WrappedText, AnEmptyTextWritesNothing) {
  List_Capture list;
  EXPECT_EQ(Write_Wrapped_Text(list.get(), ""), 0);
  EXPECT_EQ(Write_Wrapped_Text(list.get(), nullptr), 0);
  Close_Text_Block(list.get());
  EXPECT_EQ(list.text(), "");
}

TEST_F(WrappedText, PreliminaryRemarksUnderTheirTitleWithSpaceAfterThem) {
  List_Capture list;
  EXPECT_EQ(Write_Preliminary_Remarks(list.get(), "Dach\nmit Schnee"), 0);
  Write_Preliminary_Remarks(list.get(), "");
  Close_Text_Block(list.get());
  EXPECT_EQ(list.text(), Block_Of(" \xCEHVorbemerkungen\n Dach\n mit Schnee\n", "0x1000\n2 0.3\n-1\n"));
}

}  // namespace
