#include "shell/position_file_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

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

// Every spelling that "%lf" turns into a non-finite number is refused, and
// counted; finite spellings, hex floats among them, are read.
TEST(ScanFiniteDouble, RefusesEverySpellingOfNanAndInfinity) {
  const char* const non_finite[] = {"nan",      "NaN",  "-nan", "nan(0x7ff)", "inf", "INF",   "-inf",
                                    "+Inf",     "infinity", "-INFINITY", "1e999", "-1e400", "0x1p99999"};
  for (const char* text : non_finite) {
    SCOPED_TRACE(text);
    File_Handle stream = test_support::Stream_Of(text);
    std::FILE* file = stream.get();
    double value = 7.0;
    const unsigned long seen = Damaged_Numbers_Seen();
    EXPECT_EQ(Scan_Finite_Double(file, &value), 0);
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(Damaged_Numbers_Seen(), seen + 1);
  }
  struct Finite {
    const char* text;
    double value;
  };
  const Finite finite[] = {{"1.05", 1.05}, {"-0.0", 0.0}, {"0x1.8p1", 3.0}, {"1e300", 1e300}, {"4.9e-324", 4.9e-324}};
  for (const Finite& c : finite) {
    SCOPED_TRACE(c.text);
    File_Handle stream = test_support::Stream_Of(c.text);
    std::FILE* file = stream.get();
    double value = 7.0;
    EXPECT_EQ(Scan_Finite_Double(file, &value), 1);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(Scan_Finite_Double(file, &value), EOF);  // what fscanf gives at the end
  }
}

TEST(ScanBlockVersion, RefusesNegativeVersionsAndReadsTheOthers) {
  struct Case {
    const char* text;
    int result;
    int version;
  };
  const Case cases[] = {{" 5", 1, 5}, {" 0", 1, 0}, {" -1", 0, 3}, {" -2147483648", 0, 3}, {" x", 0, 3}, {"", EOF, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    File_Handle stream = test_support::Stream_Of(c.text);
    std::FILE* file = stream.get();
    int version = 3;
    EXPECT_EQ(Scan_Block_Version(file, &version), c.result);
    EXPECT_EQ(version, c.version);
  }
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
