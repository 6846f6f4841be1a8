#include "shell/file_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/file_streams.h"
#include "support/test_support.h"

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

// A line ends at a carriage return, a line feed or the pair of both, each
// once: the words of a file written with CR, LF or CR LF stand on the same
// lines (line 57 of a file of CR line ends is named line 57, never line 1),
// the bytes read one by one count them alike, and so do the lines read
// whole and the text's own count (Words_Per_Line).  A line end put back
// (Unget) is counted again when it is read again, a CR LF once.
TEST(File_Words, CrLfAndCrLfEndTheSameLines) {
  std::string text;
  for (int line = 1; line <= 60; ++line) text += line % 7 == 0 ? "\n" : " " + std::to_string(line) + " x\n";
  text += " last";
  for (const std::string& line_end : test_support::Line_Ends()) {
    SCOPED_TRACE(test_support::Line_End_Name(line_end));
    const std::string file_text = test_support::With_Line_Ends(text, line_end);
    File_Handle file = Stream_Of(file_text);
    File_Words words(file.get());
    std::string_view word;
    for (int line = 1; line <= 60; ++line) {
      if (line % 7 == 0) continue;
      ASSERT_TRUE(words.Next(&word));
      EXPECT_EQ(word, std::to_string(line));
      EXPECT_EQ(words.Last_Place().line, line);
      ASSERT_TRUE(words.Next(&word));
      EXPECT_EQ(words.Last_Place().line, line);
      EXPECT_EQ(words.words_on_last_line(), 2);
    }
    ASSERT_TRUE(words.Next(&word));
    EXPECT_EQ(word, "last");
    EXPECT_EQ(words.Last_Place().line, 61);
    EXPECT_FALSE(words.Next(nullptr));
    EXPECT_EQ(Word_Refusal_Text(words.refusal()), "Zeile 61: die Datei endet hier, vor ihrem letzten Wert");
    const std::vector<int> lines = Words_Per_Line(file_text);
    ASSERT_EQ(lines.size(), 61u);
    EXPECT_EQ(lines[56], 2);
    EXPECT_EQ(lines[55], 0);

    // Byte by byte and line by line the same lines.
    File_Handle again = Stream_Of(file_text);
    File_Words bytes(again.get());
    while (bytes.Get() != EOF) {
    }
    EXPECT_EQ(bytes.line(), 61);
    File_Handle by_lines = Stream_Of(file_text);
    File_Words whole_lines(by_lines.get());
    std::string line;
    int read = 0;
    while (whole_lines.Read_Line(&line, 100)) {
      ++read;
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
      if (read == 57) {
        EXPECT_EQ(line, " 57 x");
      }
    }
    EXPECT_EQ(read, 61);
    EXPECT_EQ(whole_lines.line(), 61);
  }
  // A line end read and put back counts once.
  for (const char* text : {"a\r\nb", "a\rb", "a\nb"}) {
    File_Handle file = Stream_Of(text);
    File_Words words(file.get());
    ASSERT_EQ(words.Get(), 'a');
    const int end = words.Get();
    EXPECT_EQ(words.line(), 2);
    words.Unget(end);
    EXPECT_EQ(words.line(), 1);
    std::string_view word;
    ASSERT_TRUE(words.Next(&word));
    EXPECT_EQ(word, "b");
    EXPECT_EQ(words.Last_Place().line, 2);
  }
}

// A reader that looks ahead comes back to where it stood with the count of
// its lines and its last word; a rewind counts the lines anew.  A line is
// kept up to its limit, the rest of it passed over.  The refusal kept is
// taken (a part of a file its own) and given back unless one stands.
TEST(File_Words, MarksRewindAndRefusalsTaken) {
  File_Handle file = Stream_Of(" 1\r\n 2 three\r 4 " + std::string(300, 'x') + "\n 5");
  File_Words words(file.get());
  ASSERT_TRUE(words.Next(nullptr));
  const File_Words::Mark mark = words.Here();
  std::string_view word;
  ASSERT_TRUE(words.Next(&word));
  ASSERT_TRUE(words.Next(&word));
  EXPECT_EQ(word, "three");
  EXPECT_FALSE(words.Refuse(Word_Fault::not_a_number));
  ASSERT_TRUE(words.Return_To(mark));
  EXPECT_EQ(words.Last_Place().word, "1");
  EXPECT_EQ(words.Last_Place().line, 1);
  ASSERT_TRUE(words.Next(&word));
  EXPECT_EQ(word, "2");
  EXPECT_EQ(words.Last_Place().line, 2);
  std::string line;
  ASSERT_TRUE(words.Read_Line(&line, 200));  // the rest of line 2
  EXPECT_EQ(line, " three");
  ASSERT_TRUE(words.Read_Line(&line, 10));
  EXPECT_EQ(line, " 4 xxxxxxx");
  ASSERT_TRUE(words.Next(&word));
  EXPECT_EQ(word, "5");
  EXPECT_EQ(words.Last_Place().line, 4);
  EXPECT_TRUE(words.At_End());
  ASSERT_TRUE(words.Rewind());
  EXPECT_FALSE(words.At_End());
  ASSERT_TRUE(words.Next(&word));
  EXPECT_EQ(word, "1");
  EXPECT_EQ(words.Last_Place().line, 1);

  const Word_Refusal taken = words.Take_Refusal();
  EXPECT_EQ(taken.word, "three");
  EXPECT_EQ(taken.line, 2);
  EXPECT_FALSE(words.refusal());
  ASSERT_TRUE(words.Next(nullptr));
  EXPECT_FALSE(words.Refuse(Word_Fault::not_whole));
  words.Keep_Refusal(taken);  // one stands: it stays
  EXPECT_EQ(words.refusal().fault, Word_Fault::not_whole);
  words.Take_Refusal();
  words.Keep_Refusal(taken);
  EXPECT_EQ(words.refusal().word, "three");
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
  EXPECT_EQ(refused(Word_Fault::unquoted_name, 116, "Testland"),
            "Zeile 116: \xAETestland\xAF ist kein Name zwischen \xAE und \xAF");
  EXPECT_EQ(refused(Word_Fault::unclosed_name, 116, "Deutschland"),
            "Zeile 116: der Name \xAE" "Deutschland\xAF endet nicht mit \xAF");
}

// The shape of the lines before the last word's, folded as the words come,
// is the shape of the same lines counted in the text (Words_Per_Line).
TEST(File_Words, TheShapeOfTheLinesBeforeTheLastIsTheTexts) {
  for (const std::string text : {" 22\n 0 0 1 0 0\n 0 0 0 0 0 0\n 3\n 1", "\n\n a b\n\n c d e\n f", "x",
                                 " 22\r 0 0 1\r\n\r\n 3\n\r 1", "\r\r a\r\n\n b"}) {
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
