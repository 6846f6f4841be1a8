// Golden bytes of the list text writer.  Every expected text below was
// written by hand from the rules of the paragraph record ("\n#SHOWPARA\n",
// flag word, style, "2 space", "2 left 2 right", tab part, "-1") and of the
// block-end record ("#END_OF_TEXT", flag word 0x4 / 0x1000, "2 space",
// "-1" at the final end).
#include "output/list_text_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <string>

#include "list_capture.h"
#include "support/test_support.h"
#include "platform/cp850_text.h"

namespace {

using output_test::List_Capture;

struct Sequence_Case {
  const char* source;
  std::function<void(std::FILE*)> calls;
  std::string expected;
};

TEST(ListTextWriter, SequencesWriteTheirRecordsByteForByte) {
  const double two_stops[] = {3.5, 7.0};
  const int stop_codes[] = {1, 0, 3};
  const double three_stops[] = {1.0, 2.0, 3.0};
  const Sequence_Case cases[] = {
      {"space into the first record, indent change in mid-list, continued line",
       [](std::FILE* l) {
         Close_Text_Block(l);
         Add_Paragraph_Space(0.3);
         Write_List_Text(l, "Hallo\n");
         Set_Paragraph_Indent(0.3);
         Write_List_Text(l, "Welt");
         Write_List_Text(l, " und mehr\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n Hallo\n"
       "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n Welt und mehr\n"
       "#END_OF_TEXT\n0x0\n-1\n"},
      {"same format, no setter: one block",
       [](std::FILE* l) {
         Write_List_Text(l, "a\n");
         Write_List_Text(l, "b\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n#END_OF_TEXT\n0x0\n-1\n"},
      {"a reset forces a new block although the format is equal",
       [](std::FILE* l) {
         Write_List_Text(l, "a\n");
         Reset_Paragraph_Format();
         Write_List_Text(l, "b\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n#END_OF_TEXT\n0x0\n-1\n"},
      {"clearing tab stops that do not exist changes nothing",
       [](std::FILE* l) {
         Write_List_Text(l, "a\n");
         Set_Tab_Stops(LIST_UNIT_CM, nullptr, nullptr, 0);
         Set_Tab_Width(LIST_UNIT_CM, 0.0);
         Write_List_Text(l, "b\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n#END_OF_TEXT\n0x0\n-1\n"},
      {"explicit stops, then cleared: the next record has the tab part 0x0 0",
       [&](std::FILE* l) {
         Set_Tab_Stops(LIST_UNIT_CM, nullptr, two_stops, 2);
         Write_List_Text(l, "a%sb\n", "╬t"_cp);
         Set_Tab_Stops(LIST_UNIT_CM, nullptr, nullptr, 0);
         Write_List_Text(l, "c\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 3.5\n2 7\n-1\n a\xCEtb\n"
       "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n c\n#END_OF_TEXT\n0x0\n-1\n"},
      {"a regular tab width",
       [](std::FILE* l) {
         Set_Tab_Width(LIST_UNIT_CM, 3.0);
         Write_List_Text(l, "x\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x40\n4\n0x2\n2 3\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n"},
      {"per-stop unit codes are written as 2 (bit 1), 1 (bit 0) or 4",
       [&](std::FILE* l) {
         Set_Tab_Stops(LIST_UNIT_CM, stop_codes, three_stops, 3);
         Write_List_Text(l, "x\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x40\n4\n0x0 3\n1 1\n4 2\n2 3\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n"},
      {"an open line continues; Close_Text_Block ends it first",
       [](std::FILE* l) {
         Write_List_Text(l, "Länge"_cp);
         Write_List_Text(l, "abc");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n L\x84ngeabc\n#END_OF_TEXT\n0x0\n-1\n"},
      {"a change in mid-line ends the line; the space goes into the block-end record",
       [](std::FILE* l) {
         Write_List_Text(l, "a");
         Add_Paragraph_Space(0.19);
         Set_Text_Style(TEXT_STYLE_SMALL);
         Write_List_Text(l, "b\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1004\n2 0.19\n0x0\n3\n-1\n b\n"
       "#END_OF_TEXT\n0x0\n-1\n"},
      {"space pending at the end goes into the final block-end record",
       [](std::FILE* l) {
         Write_List_Text(l, "a\n");
         Add_Paragraph_Space(0.1);
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"},
      {"an empty text opens a block; an empty line is a single blank",
       [](std::FILE* l) {
         Write_List_Text(l, "%s", "");
         Write_List_Text(l, "\n\nz\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n \n \n z\n#END_OF_TEXT\n0x0\n-1\n"},
      {"space added twice and an indent set back to zero: one record, no indent line",
       [](std::FILE* l) {
         Add_Paragraph_Space(0.1);
         Add_Paragraph_Space(0.2);
         Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
         Set_Paragraph_Indent(Get_Paragraph_Indent() - 0.3);
         Write_List_Text(l, "a\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"},
      {"closing without an open block writes nothing and drops the pending space",
       [](std::FILE* l) {
         Add_Paragraph_Space(0.3);
         Close_Text_Block(l);
         Close_Text_Block(l);
       },
       ""},
      {"a table block after text closes the text block; no block-end record after it",
       [](std::FILE* l) {
         Write_List_Text(l, "a\n");
         Write_Table_Block_Start(l, 0, 0, 0);
         Print_If_File(l, "0 0 -1 -1\n %s\n", "x");
         Write_Table_Block_End(l);
         Write_List_Text(l, "b\n");
         Close_Text_Block(l);
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"
       "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x\n#END_OF_TEXT\n"
       "\n#SHOWPARA\n0x0\n4\n-1\n b\n#END_OF_TEXT\n0x0\n-1\n"},
  };
  for (const Sequence_Case& c : cases) {
    SCOPED_TRACE(c.source);
    List_Capture list;
    c.calls(list.get());
    EXPECT_EQ(list.text(), c.expected);
  }
}

TEST(ListTextWriter, TheStyleAndIndentGettersReturnWhatWasSet) {
  List_Capture list;
  EXPECT_EQ(Get_Text_Style(), TEXT_STYLE_RUNNING);
  Set_Text_Style(TEXT_STYLE_HEADING_1);
  Set_Paragraph_Indent(0.6);
  EXPECT_EQ(Get_Text_Style(), TEXT_STYLE_HEADING_1);
  EXPECT_EQ(Get_Paragraph_Indent(), 0.6);
  Close_Text_Block(list.get());  // back to the default format
  EXPECT_EQ(Get_Text_Style(), TEXT_STYLE_RUNNING);
  EXPECT_EQ(Get_Paragraph_Indent(), 0.0);
}

TEST(ListTextWriter, MoreThanAHundredTabStopsAreCutToAHundred) {
  List_Capture list;
  double positions[120];
  for (int i = 0; i < 120; ++i) positions[i] = i + 1;
  Set_Tab_Stops(LIST_UNIT_CM, nullptr, positions, 120);
  Write_List_Text(list.get(), "x\n");
  const std::string text = list.text();
  EXPECT_NE(text.find("0x0 100\n2 1\n"), std::string::npos);
  EXPECT_NE(text.find("2 100\n-1\n x\n"), std::string::npos);
  EXPECT_EQ(text.find("2 101\n"), std::string::npos);
  Close_Text_Block(nullptr);
}

TEST(ListTextWriter, ATextOf1000CharactersIsRefusedAndWritesNothing) {
  List_Capture list;
  const std::string longest(999, 'x');
  const std::string too_long(1000, 'x');
  EXPECT_EQ(Write_List_Text(list.get(), "%s", too_long.c_str()), -1);
  EXPECT_EQ(list.text(), "");
  EXPECT_EQ(Write_List_Text(list.get(), "%s", longest.c_str()), 0);
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + longest);
  Close_Text_Block(nullptr);
}

TEST(ListTextWriter, WithoutAStreamNothingIsWritten) {
  List_Capture list;
  EXPECT_EQ(Write_List_Text(nullptr, "a\n"), -1);
  EXPECT_EQ(Print_If_File(nullptr, "%d", 12), 0);
  EXPECT_EQ(Print_If_File(list.get(), "%d", 12), 2);
  EXPECT_EQ(Write_Table_Block_Start(nullptr, 0, 0, 0), -1);
  EXPECT_EQ(list.text(), "12");
}

TEST(ListTextWriter, AFailedWriteIsReported) {
  test_support::Temporary_Directory directory;
  const std::string path = directory.file("read-only.OLI");
  test_support::Write_File(path, "");
  List_Capture capture;  // registers the stdio table and resets the writer
  File_Handle list(std::fopen(path.c_str(), "r"));
  ASSERT_NE(list.get(), nullptr);
  EXPECT_EQ(Write_List_Text(list.get(), "a\n"), -1);
  EXPECT_LT(Print_If_File(list.get(), "x"), 0);
  Close_Text_Block(nullptr);
}

struct Sign_Case {
  const char* source;
  float a, b;
  const char* le;
  const char* ge;
};

TEST(RelationSigns, CompareInSinglePrecision) {
  const Sign_Case cases[] = {
      {"equal", 1.0f, 1.0f, "\xF3", "\xF2"},
      {"less", 1.0f, 2.0f, "<", "<"},
      {"greater", 2.0f, 1.0f, ">", ">"},
      {"differ beyond single precision", static_cast<float>(1.0), static_cast<float>(1.0 + 1e-9),
       "\xF3", "\xF2"},
  };
  for (const Sign_Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_STREQ(Get_Relation_Sign_Le(c.a, c.b), c.le);
    EXPECT_STREQ(Get_Relation_Sign_Ge(c.a, c.b), c.ge);
  }
}

}  // namespace

namespace {

std::string Formatted(const char* format, ...) {
  char text[MAX_LIST_TEXT_LENGTH + 1];
  va_list args;
  va_start(args, format);
  const int length = Format_List_Text(text, sizeof text, format, args);
  va_end(args);
  EXPECT_EQ(length, static_cast<int>(std::string(text).size()));
  return text;
}

// A number beyond any girder's takes the exponent form with the field's
// flags, width and precision; everything else is written as printf writes
// it (the expected texts are the C library's for the same conversions).
TEST(ListTextWriter, AbsurdMagnitudesTakeTheExponentFormOtherNumbersStayAsPrintfWritesThem) {
  struct Row {
    const char* source;
    std::string got;
    std::string expected;
  } rows[] = {
      {"1e308 with %.1lf", Formatted("h = %.1lf mm", 1e308), "h = 1.0e+308 mm"},
      {"-1e20 with %9.2f", Formatted("[%9.2f]", -1e20), "[-1.00e+20]"},
      {"the limit itself", Formatted("%.0f", 1e15), "1e+15"},
      {"just below the limit", Formatted("%.1f", 999999999999999.0), "999999999999999.0"},
      {"%F in upper case", Formatted("%.1F", 2e300), "2.0E+300"},
      {"infinity stays", Formatted("%.1lf", HUGE_VAL), "inf"},
      {"an ordinary line", Formatted("%s = %.3lf  %s  %d%%", "U", 0.6474, "<", 1), "U = 0.647  <  1%"},
      {"widths and precisions from arguments", Formatted("[%*.*f]", 8, 2, 3.14159), "[    3.14]"},
      {"integers of every length", Formatted("%ld %lld %u %x %c %zu", 7L, 8LL, 9U, 255U, 'A', std::size_t{10}),
       "7 8 9 ff A 10"},
      {"%e and %g unchanged", Formatted("%.2e %g", 1e20, 1e20), "1.00e+20 1e+20"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(row.got, row.expected);
  }
}

TEST(ListTextWriter, AnAbsurdNumberInTheListIsWrittenInExponentForm) {
  const List_Capture list;
  Write_List_Text(list.get(), "b = %.1lf mm\n", 1e308);
  const std::string text = list.text();
  EXPECT_NE(text.find("b = 1.0e+308 mm"), std::string::npos) << text;
  EXPECT_EQ(text.find("00000000000000000000"), std::string::npos) << text;
}

// A number that reads 0 is written without a sign, in its field's width; a
// number that does not read 0 keeps its sign and digits.  The expected
// texts are the C library's for +0.0 in the same conversion (M_Ed = -42
// N·mm is -0.000042 kNm, "%.1lf" writes "-0.0").
TEST(ListTextWriter, ANumberThatReadsZeroHasNoSign) {
  struct Row {
    const char* source;
    std::string got;
    std::string expected;
  } rows[] = {
      {"a moment of -42 N·mm in kNm", Formatted("M = %.1lf kNm", -42.0 * 1e-6), "M = 0.0 kNm"},
      {"a shear force of -0.0 kN", Formatted("V = %.2lf kN", -0.0), "V = 0.00 kN"},
      {"a field's width stays", Formatted("[%6.1f]", -0.04), "[   0.0]"},
      {"left-aligned", Formatted("[%-6.1f]", -0.04), "[0.0   ]"},
      {"a width from an argument", Formatted("[%*.1f]", 6, -0.04), "[   0.0]"},
      {"the plus flag of the same conversion", Formatted("%+.1f", -0.0), "+0.0"},
      {"%e and %g", Formatted("%.1e %g", -0.0, -0.0), "0.0e+00 0"},
      {"-0.06 reads -0.1: it keeps its sign", Formatted("%.1lf", -0.06), "-0.1"},
      {"a tiny negative number in exponent form", Formatted("%.1e", -1e-20), "-1.0e-20"},
      {"negative numbers stay", Formatted("%.2lf %d", -12.345, -3), "-12.35 -3"},
      {"a minus in the text stays", Formatted("a -0.0 b %s", "-0.0"), "a -0.0 b -0.0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(row.got, row.expected);
  }
  // The cells of a table block read as the running text does.
  const List_Capture cells;
  Print_List_Cells(cells.get(), " %-4d %10.2lf %10.2lf\n", 3, -0.001, -12.5);
  EXPECT_EQ(cells.text(), " 3          0.00     -12.50\n");
  EXPECT_EQ(Formatted_List_Text("%.2lf kN", -0.001), "0.00 kN");
}

// The cells of a table block hold one number each (" %10.2lf" in the load
// tables of the input protocol): a zero of either sign, and a negative
// number that reads 0 at the cell's precision, is written as +0.0 in the
// same field; every other number as printf writes it.
TEST(ListTextWriter, ACellWritesAZeroOfEitherSignWithoutASign) {
  struct Row {
    const char* format;
    double value;
    const char* expected;
  } rows[] = {
      {" %10.0lf", 0.0, "          0"},      {" %10.0lf", -0.0, "          0"},
      {" %10.0lf", -0.4, "          0"},     {" %10.0lf", -0.6, "         -1"},
      {" %10.1lf", 0.0, "        0.0"},      {" %10.1lf", -0.0, "        0.0"},
      {" %10.1lf", -0.04, "        0.0"},    {" %10.1lf", -0.06, "       -0.1"},
      {" %10.2lf", 0.0, "       0.00"},      {" %10.2lf", -0.0, "       0.00"},
      {" %10.2lf", -0.001, "       0.00"},   {" %10.2lf", 0.004, "       0.00"},
      {" %10.2lf", -0.0049, "       0.00"},  {" %10.2lf", -0.0051, "      -0.01"},
      {" %10.2lf", -1500.03, "   -1500.03"}, {" %10.2lf", 180.0, "     180.00"},
      {" %10.3lf", 0.0, "      0.000"},      {" %10.3lf", -0.0, "      0.000"},
      {" %10.3lf", -0.0004, "      0.000"},  {" %10.3lf", -0.0006, "     -0.001"},
      {" %10.2lf", -1e20, "  -1.00e+20"},    {" %10.2lf", 1e15, "   1.00e+15"},
      {" %10.2lf", 999999999999999.0, " 999999999999999.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.format) + " of " + std::to_string(row.value));
    const List_Capture cell;
    EXPECT_EQ(Print_List_Cells(cell.get(), row.format, row.value), static_cast<int>(std::strlen(row.expected)));
    EXPECT_EQ(cell.text(), row.expected);
  }
}

// A text of one number (a table cell, "%.2lf") is written as the same
// number among other conversions: flags, widths, precisions, text around
// the number and every decimal conversion, with numbers of either sign that
// read 0 or not.
TEST(ListTextWriter, ANumberAloneReadsAsAmongOtherConversions) {
  const char* const formats[] = {" %10.2lf", " %10.2lf kN\n", "%-8.1f|", "%+.2f", "% .2f", "%08.2f", "%#.0f",
                                 "[%.1e]",   "%g",             "%12.3E", "%G mm", "N = %lf", "%F",    "%5.0lf5"};
  const double values[] = {0.0,   -0.0,   -0.001,  0.001, -0.004999, -0.005, -0.0051, -0.04, -0.05, -0.5,
                           -12.5, 1500.0, -1e-300, -1e20, 1e15,      -1e15,  1e300,   HUGE_VAL, -HUGE_VAL, -NAN};
  for (const char* format : formats) {
    const std::string among = std::string("%s") + format;  // the same number after an empty text
    for (const double value : values) {
      SCOPED_TRACE(std::string(format) + " of " + std::to_string(value));
      const std::string expected = Formatted(among.c_str(), "", value);
      EXPECT_EQ(Formatted(format, value), expected);
      EXPECT_EQ(Formatted_List_Text(format, value), expected);
      const List_Capture cell;
      EXPECT_EQ(Print_List_Cells(cell.get(), format, value), static_cast<int>(expected.size()));
      EXPECT_EQ(cell.text(), expected);
    }
  }
}

// An echo of the input writes a number below the precision of its decimals
// with the digits that show it, every other number as the list does.
TEST(ListTextWriter, AnEchoShowsAValueBelowItsPrecision) {
  const List_Capture list;
  Write_List_Echo(list.get(), "a = %.1lf mm, t = %.1lf mm, s = %.1lf mm, r = %6.1lf mm, x = %.1lf, n = %d\n", 0.05,
                  12.04, -0.0, 0.004, -0.05, 3);
  const std::string text = list.text();
  EXPECT_NE(text.find("a = 0.05 mm, t = 12.0 mm, s = 0.0 mm, r =  0.004 mm, x = -0.05, n = 3\n"), std::string::npos)
      << text;
  const List_Capture stars;
  Write_List_Echo(stars.get(), "[%*.*lf]\n", 7, 1, 0.05);
  EXPECT_NE(stars.text().find("[   0.05]\n"), std::string::npos) << stars.text();
  const List_Capture plain;
  Write_List_Text(plain.get(), "a = %.1lf mm\n", 0.05);
  EXPECT_NE(plain.text().find("a = 0.1 mm\n"), std::string::npos) << plain.text();
}

// A name from a file or a field is written with the list's escape byte
// 0xCE by its code and every control byte by its name, as a damaged word is
// named: written into a line, the name formats nothing, ends nothing and
// the line reads it as it stands.  Every other byte (code page 850 letters,
// « », the list font's signs) stays.
TEST(ListTextWriter, ANameWritesTheListsEscapeByteAndControlBytesByTheirNames) {
  const struct {
    const char* source;
    std::string name;
    std::string written;
  } rows[] = {
      {"a designation as typed", "Lk 1: Eigengewicht + Kran", "Lk 1: Eigengewicht + Kran"},
      {"the verdict emphasis", "\xCE" "BNachweis erbracht", "<CE>BNachweis erbracht"},
      {"a colour", "a\xCE{C 1 40 140 255}b\xCE{C 768}", "a<CE>{C 1 40 140 255}b<CE>{C 768}"},
      {"the escape byte at the end", "Kran\xCE", "Kran<CE>"},
      {"a line feed and a tab", "a\nb\tc", "a<LF>b<HT>c"},
      {"a carriage return and DEL", "a\rb\x7F", "a<CR>b<DEL>"},
      {"code page 850 letters and quotes", "Gr\x94\xE1" "e \xAEx\xAF \xF3", "Gr\x94\xE1" "e \xAEx\xAF \xF3"},
      {"empty", "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(List_Name_Text(row.name), row.written);
    const List_Capture list;
    Write_List_Text(list.get(), "Lk 1: %s\n", List_Name_Text(row.name).c_str());
    const std::string text = list.text();
    EXPECT_NE(text.find(" Lk 1: " + row.written + "\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\xCE" "B"), std::string::npos) << text;
  }
}

}  // namespace
