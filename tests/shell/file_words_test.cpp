#include "shell/file_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/file_streams.h"

namespace {

using test_support::Stream_Of;

// Words are read with the lines they stand on, however many blank lines,
// tabs and carriage returns lie between them; the file's end is refused
// at the last line that holds a word.
TEST(File_Words, EachWordStandsOnItsLine) {
  File_Handle file = Stream_Of("  22\n 0 0 1\r\n\n\t\n x\tyz  \n\n");
  File_Words words(file.get());
  const struct {
    const char* word;
    int line;
    int on_line;
  } expected[] = {{"22", 1, 1}, {"0", 2, 1}, {"0", 2, 2}, {"1", 2, 3}, {"x", 5, 1}, {"yz", 5, 2}};
  for (const auto& e : expected) {
    std::string_view word;
    ASSERT_TRUE(words.Next(&word));
    EXPECT_EQ(word, e.word);
    EXPECT_EQ(words.Last_Place().line, e.line);
    EXPECT_EQ(words.words_on_last_line(), e.on_line);
  }
  EXPECT_FALSE(words.Next(nullptr));
  EXPECT_EQ(words.refusal().fault, Word_Fault::file_ends);
  EXPECT_EQ(words.refusal().line, 5);
  EXPECT_EQ(Word_Refusal_Text(words.refusal()), "Zeile 5: die Datei endet hier, vor ihrem letzten Wert");
}

// The bytes a reader takes one by one count into the lines and words as
// the words do; a byte put back is read again.
TEST(File_Words, BytesCountIntoTheLines) {
  File_Handle file = Stream_Of(" 7 ab~c\nd~e\n 5\n");
  File_Words words(file.get());
  ASSERT_TRUE(words.Next(nullptr));
  EXPECT_EQ(words.Get(), ' ');
  std::string text;
  for (int i = 0; i < 7; ++i) text.push_back(static_cast<char>(words.Get()));
  EXPECT_EQ(text, "ab~c\nd~");
  EXPECT_EQ(words.line(), 2);
  const int e = words.Get();
  EXPECT_EQ(e, 'e');
  const int end_of_line = words.Get();
  EXPECT_EQ(end_of_line, '\n');
  EXPECT_EQ(words.line(), 3);
  words.Unget(end_of_line);
  EXPECT_EQ(words.line(), 2);
  std::string_view word;
  ASSERT_TRUE(words.Next(&word));
  EXPECT_EQ(word, "5");
  EXPECT_EQ(words.Last_Place().line, 3);
}

// The first refusal of a read is the one kept: what a reader refuses after
// it (a file it reads on) does not replace it.
TEST(File_Words, TheFirstRefusalIsKept) {
  File_Handle file = Stream_Of("1.0\n0x10\n");
  File_Words words(file.get());
  ASSERT_TRUE(words.Next(nullptr));
  const File_Words::Place first = words.Last_Place();
  EXPECT_FALSE(words.Refuse(Word_Fault::not_whole));
  ASSERT_TRUE(words.Next(nullptr));
  EXPECT_FALSE(words.Refuse(Word_Fault::not_a_number));
  EXPECT_FALSE(words.Next(nullptr));
  EXPECT_EQ(words.refusal().fault, Word_Fault::not_whole);
  EXPECT_EQ(words.refusal().line, first.line);
  EXPECT_EQ(words.refusal().word, "1.0");
}

// Each reason in the words of the boxes and list lines: the line, the word
// as written (a control byte by its name, a long word shortened) and why.
TEST(File_Words, EveryRefusalNamesItsLineTheWordAndItsReason) {
  const auto refused = [](Word_Fault fault, int line, std::string word, int lowest = 0, int highest = 0,
                          int values_short = 0) {
    Word_Refusal r;
    r.fault = fault;
    r.line = line;
    r.word = std::move(word);
    r.lowest = lowest;
    r.highest = highest;
    r.values_short = values_short;
    return Word_Refusal_Text(r);
  };
  EXPECT_EQ(refused(Word_Fault::none, 3, "x"), "");
  EXPECT_EQ(refused(Word_Fault::not_a_number, 7, "0x10"), "Zeile 7: \xAE" "0x10\xAF ist keine g\x81ltige Zahl");
  EXPECT_EQ(refused(Word_Fault::not_a_number, 57, std::string("-1500000\0", 9)),
            "Zeile 57: \xAE-1500000<NUL>\xAF ist keine g\x81ltige Zahl");
  EXPECT_EQ(refused(Word_Fault::not_whole, 26, "1.0"), "Zeile 26: \xAE" "1.0\xAF ist keine ganze Zahl");
  EXPECT_EQ(refused(Word_Fault::beyond_range, 4, "99999999999"),
            "Zeile 4: \xAE" "99999999999\xAF liegt au\xE1" "erhalb des Zahlenbereichs");
  EXPECT_EQ(refused(Word_Fault::not_offered, 35, "0", 1, 2), "Zeile 35: \xAE" "0\xAF ist kein angebotener Wert (1 bis 2)");
  EXPECT_EQ(refused(Word_Fault::out_of_bounds, 53, "10001", 0, 10000),
            "Zeile 53: \xAE" "10001\xAF liegt nicht zwischen 0 und 10000");
  EXPECT_EQ(refused(Word_Fault::not_a_version, 1, "-2"), "Zeile 1: \xAE-2\xAF ist keine Dateiversion");
  EXPECT_EQ(refused(Word_Fault::newer_version, 1, "23", 0, 22),
            "Zeile 1: Version \xAE" "23\xAF ist neuer als die des Programms (22)");
  EXPECT_EQ(refused(Word_Fault::damaged_text, 116, std::string("EC-Standar\0dparameter", 21)),
            "Zeile 116: \xAE" "EC-Standar<NUL>dparam...\xAF enth\x84lt ein Steuerzeichen");
  EXPECT_EQ(refused(Word_Fault::damaged_text, 56, std::string(41, 'X'), 0, 40),
            "Zeile 56: \xAEXXXXXXXXXXXXXXXXXXXXX...\xAF ist l\x84nger als 40 Zeichen");
  EXPECT_EQ(refused(Word_Fault::wrong_length, 40, "12"),
            "Zeile 40: \xAE" "12\xAF ist nicht die L\x84nge des folgenden Texts");
  EXPECT_EQ(refused(Word_Fault::file_ends, 35, "", 0, 0, 2), "Zeile 35: die Datei endet hier, der Zeile fehlen 2 Werte");
  EXPECT_EQ(refused(Word_Fault::file_ends, 35, "", 0, 0, 1), "Zeile 35: die Datei endet hier, der Zeile fehlt 1 Wert");
  EXPECT_EQ(refused(Word_Fault::file_ends, 0, ""), "die Datei ist leer");
  EXPECT_EQ(refused(Word_Fault::after_last_block, 115, "99.000000"),
            "Zeile 115: \xAE" "99.000000\xAF steht nach dem letzten Block");
}

// The shape of the lines before the last word's, folded as the words come,
// is the shape of the same lines counted in the text (Words_Per_Line).
TEST(File_Words, TheShapeOfTheLinesBeforeTheLastIsTheTexts) {
  for (const std::string text : {" 22\n 0 0 1 0 0\n 0 0 0 0 0 0\n 3\n 1", "\n\n a b\n\n c d e\n f", "x"}) {
    SCOPED_TRACE(text);
    File_Handle file = Stream_Of(text);
    File_Words words(file.get());
    while (words.Next(nullptr)) {
    }
    const std::vector<int> lines = Words_Per_Line(text);
    unsigned long long shape = 0;
    for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(words.refusal().line); ++i)
      shape = Line_Shape(shape, lines[i]);
    EXPECT_EQ(words.shape_before_last_line(), shape);
    EXPECT_EQ(words.words_on_last_line(), lines[static_cast<std::size_t>(words.refusal().line) - 1]);
  }
}

}  // namespace
