#include "shell/position_file_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/program_values.h"
#include "support/file_streams.h"

namespace {

struct Version_Case {
  const char* source;
  int file_version;
  int import_flag;
  bool batch_mode;
  int accepted;
  const char* message;  // what the user is shown (on standard error without graphics)
};

// The box's title, then its lines.
constexpr const char* NEWER_INPUT =
    "Dateiversion\n!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
    "Bitte aktualisieren Sie das Programm.\n";
constexpr const char* NEWER_IMPORT =
    "Dateiversion\n!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
    "Bitte fordern Sie eine neue Programmversion an.\n";

TEST(CheckDataVersion, AcceptsOlderEqualAndToolVersionsAndRefusesNewerOnes) {
  const Version_Case cases[] = {
      {"older block", 5, 0, false, 1, ""},
      {"same version", 22, 0, false, 1, ""},
      // A negative block version is damage, not an old version: refused
      // without the text of a newer file.
      {"negative block version", -1, 0, false, 0, ""},
      {"most negative block version", -2147483647 - 1, 1, false, 0, ""},
      {"9999 reads as the current layout", 9999, 0, false, 1, ""},
      {"newer position file", 23, 0, false, 0, NEWER_INPUT},
      {"newer import file", 9998, 1, false, 0, NEWER_IMPORT},
      {"batch mode shows nothing", 23, 0, true, 0, ""},
  };
  for (const Version_Case& c : cases) {
    SCOPED_TRACE(c.source);
    Program.batch_mode = c.batch_mode;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Check_Data_Version(c.file_version, 22, c.import_flag), c.accepted);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
  }
  Program.batch_mode = false;
}

// A number read while a position file is read keeps the digits that give
// it back: six decimals where they do (every number this program writes),
// otherwise the shortest text that reads back as the same double.  A number
// read outside such a read, or never read (typed, derived), is written with
// six decimals as before.  Each case checks the text against the number it
// must read back as (strtod, which "%lf" of the readers follows).
TEST(PositionFileNumber, ANumberReadKeepsTheDigitsThatGiveItBack) {
  struct Case {
    const char* read;
    const char* written;
  };
  const Case cases[] = {
      {"25.0000001", "25.0000001"},  // e_y just beyond b_r/2 = 25 mm
      {"41.9999999", "41.9999999"},  // l_w just below 6·a_w = 42 mm
      {"-0.0000004", "-4e-07"},      // below the sixth decimal
      {"1234567.0000001", "1234567.0000001"},
      {"80769.230769", "80769.230769"},  // a modulus G as this program writes it
      {"12.5", "12.500000"},
      {"-3.25e1", "-32.500000"},
      {"7", "7.000000"},
  };
  std::vector<double> values;
  {
    const Read_Digits_Kept keeping;
    for (const Case& c : cases) {
      File_Handle stream = test_support::Stream_Of(c.read);
      File_Words words(stream.get());
      double value = 0.0;
      ASSERT_TRUE(Read_Block_Number(words, &value)) << c.read;
      values.push_back(value);
    }
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(cases[i].read);
    const std::string written = Position_File_Number(values[i]);
    EXPECT_EQ(written, cases[i].written);
    EXPECT_EQ(std::strtod(written.c_str(), nullptr), values[i]);
  }

  File_Handle outside = test_support::Stream_Of("12.3456789");
  File_Words outside_words(outside.get());
  double read_outside = 0.0;
  ASSERT_TRUE(Read_Block_Number(outside_words, &read_outside));
  EXPECT_EQ(Position_File_Number(read_outside), "12.345679");
  EXPECT_EQ(Position_File_Number(210000.0 / 2.6), "80769.230769");  // G = E/(2(1 + nu)), derived
  EXPECT_EQ(Position_File_Number(24.0000001), "24.000000");         // typed, never read
}

// The text a number read from a position file is saved with: its six
// decimals where they read back as the same double, otherwise the shortest
// text that does (the rule, written out with the C library's own
// conversions).
std::string Saved_Text(double value) {
  char six[400];
  std::snprintf(six, sizeof six, "%lf", value);
  if (std::strtod(six, nullptr) == value) return six;
  char shortest[64];
  return std::string(shortest, std::to_chars(shortest, shortest + sizeof shortest, value).ptr);
}

// Each number read is kept exactly when its six decimals do not give it
// back: numbers with and without a seventh decimal, exponents, negative
// zeros, the ends of the double range, and the magnitudes at which the
// doubles lie a millionth apart (2^33) and beyond which they hold no
// millionths (2^53 millionths), each with its neighbouring doubles.
TEST(PositionFileNumber, ExactlyTheNumbersThatSixDecimalsDoNotGiveBackAreKept) {
  std::vector<std::string> texts = {
      "0",         "-0",         "0.0000000",   "-0.000000",  "-0.0000000", "-0.0000001", "0.0000005",
      "-0.0000005", "0.0000015",  "0.00000049999", "4.9e-324", "-2.2250738585072014e-308", "1e-7",
      "5e-7",      "1.5",        "1.50000000",  "1.5000001",  "-1.4999999", "25.0000001", "-3.25e1",
      "1.234567e2", "1.2345678e2", "180000.0000004", "-1500015.000000", "0.30000000000000004",
      "8589934591.999999", "8589934592.0000005", "8589934592.123456", "8589934592.1234567",
      "4503599627.370496", "4503599627.3704965", "9007199254.740991", "9007199254.740993",
      "1e15",      "1000000000000000.5", "123456789012345678", "1e22", "-1e300", "1.7976931348623157e308"};
  // Millionths of several magnitudes, each with its neighbouring doubles.
  for (const double millionths : {1.0, 7.0, 123456.0, 25000000.0, 4503599627370496.0, 8589934592000000.0,
                                  9007199254740991.0, 18014398509481984.0}) {
    const double value = millionths / 1e6;
    for (const double near : {std::nextafter(value, -HUGE_VAL), value, std::nextafter(value, HUGE_VAL)}) {
      char text[40];
      std::snprintf(text, sizeof text, "%.17g", near);
      texts.push_back(text);
      texts.push_back(std::string("-") + text);
    }
  }
  std::vector<double> values;
  {
    const Read_Digits_Kept keeping;
    for (const std::string& text : texts) {
      File_Handle stream = test_support::Stream_Of(text);
      File_Words words(stream.get());
      double value = 0.0;
      ASSERT_TRUE(Read_Block_Number(words, &value)) << text;
      values.push_back(value);
    }
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_EQ(Position_File_Number(values[i]), Saved_Text(values[i]));
  }
}

// The items of a position file as fprintf writes them, each double by
// Position_File_Number; a conversion the files do not use writes nothing.
TEST(WritePositionItems, WritesAsFprintfWithTheDigitsOfEachNumber) {
  File_Handle kept_stream = test_support::Stream_Of("33.0000001");
  File_Words kept_words(kept_stream.get());
  double kept = 0.0;
  {
    const Read_Digits_Kept keeping;
    ASSERT_TRUE(Read_Block_Number(kept_words, &kept));
  }
  File_Handle out(std::tmpfile());
  const std::string expected = " -3 HE~300~B 2.500000 33.0000001 100%\n";
  EXPECT_EQ(Write_Position_Items(out.get(), " %d %s %lf %lf 100%%\n", -3, "HE~300~B", 2.5, kept),
            static_cast<int>(expected.size()));
  EXPECT_LT(Write_Position_Items(out.get(), " %5.1lf", 2.5), 0);
  EXPECT_LT(Write_Position_Items(out.get(), " %g", 2.5), 0);
  EXPECT_EQ(test_support::Contents_Of(out.get()), expected);
}

TEST(PositionFileText, TildesAndBlanks) {
  char tildes[] = "~~~";
  EXPECT_EQ(Decode_Tildes_To_Blanks(tildes), 0);
  EXPECT_STREQ(tildes, "   ");

  char profile[] = "HE~300~B";
  EXPECT_EQ(Decode_Tildes_To_Blanks(profile), 1);
  EXPECT_STREQ(profile, "HE 300 B");
  EXPECT_EQ(Encode_Blanks_As_Tildes(profile), 1);
  EXPECT_STREQ(profile, "HE~300~B");

  char empty[] = "";
  EXPECT_EQ(Decode_Tildes_To_Blanks(empty), 0);
  EXPECT_EQ(Decode_Tildes_To_Blanks(nullptr), 0);
}

TEST(PositionFileText, TrimAndRemoveBlanks) {
  char padded[] = "  HE 300 B   ";
  EXPECT_EQ(Trim_String_Blanks(padded), 1);
  EXPECT_STREQ(padded, "HE 300 B");
  EXPECT_EQ(Remove_All_Blanks(padded), 1);
  EXPECT_STREQ(padded, "HE300B");

  char blanks[] = "   ";
  EXPECT_EQ(Trim_String_Blanks(blanks), 1);  // not empty on entry
  EXPECT_STREQ(blanks, "");
  EXPECT_EQ(Trim_String_Blanks(blanks), 0);
  char only_blanks[] = "  ";
  EXPECT_EQ(Remove_All_Blanks(only_blanks), 0);
}

TEST(PositionFileText, PadToWidthCutsLongerTexts) {
  char short_text[6] = "abc";
  Pad_String_Blanks(short_text, 6);
  EXPECT_STREQ(short_text, "abc  ");

  char long_text[9] = "abcdefgh";
  Pad_String_Blanks(long_text, 6);
  EXPECT_STREQ(long_text, "abcde");

  char untouched[] = "x";
  Pad_String_Blanks(untouched, 0);  // no room for a terminator: nothing
  EXPECT_STREQ(untouched, "x");
}

TEST(PositionFileText, UpperCaseLeavesCodePage850LettersAlone) {
  char text[] = "s235 \x84";  // 0x84 is ä
  Convert_To_Upper(text);
  EXPECT_STREQ(text, "S235 \x84");
  Convert_To_Upper(nullptr);
}

}  // namespace
