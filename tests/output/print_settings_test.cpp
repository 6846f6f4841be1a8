// Print settings and their block in the position file.  The fixtures under
// tests/data/output/print_settings are hand-written, one per block version;
// their values differ from the defaults wherever the version holds a value,
// so every fill-in shows.
#include "output/print_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/environment_services.h"
#include "shell/program_values.h"
#include "support/block_reader_checks.h"
#include "support/test_support.h"

namespace {

using test_support::Read_Words;
using test_support::Read_File;
using test_support::Scoped_Environment_Variable;
using test_support::Stream_Of;

const std::string FIXTURES = std::string(EC3_TEST_DATA "/output/print_settings/");

std::string Written(const Print_Settings& settings) {
  File_Handle file(std::tmpfile());
  EXPECT_EQ(Write_Print_Settings(file.get(), &settings), 0);
  std::rewind(file.get());
  std::string bytes;
  for (int c; (c = std::fgetc(file.get())) != EOF;) bytes.push_back(static_cast<char>(c));
  return bytes;
}

Print_Settings Defaults() {
  Print_Settings s;
  Init_Print_Settings(&s);
  return s;
}

TEST(PrintSettings, DefaultsByEdition) {
  for (const auto& [number, level] : {std::pair{"160", DETAIL_TABLE}, std::pair{"162", DETAIL_STANDARD},
                                      std::pair{"163", DETAIL_TABLE}}) {
    SCOPED_TRACE(number);
    Scoped_Environment_Variable edition("WKE_APPLICATION_NUMBER", number);
    Print_Settings s;
    s.remarks = "alt";
    Init_Print_Settings(&s);
    EXPECT_EQ(s.detail_level, level);
    EXPECT_EQ(s.remarks, "");
    EXPECT_EQ(s.graphic, 1);
    EXPECT_EQ(s.annex_parameters, 0);
    EXPECT_EQ(s.detailed_combination, 1);
    EXPECT_EQ(s.scale, 0.0);
  }
}

TEST(PrintSettings, DefaultBlockOfPlateBucklingByteForByte) {
  Scoped_Environment_Variable edition("WKE_APPLICATION_NUMBER", "160");
  Print_Settings s = Defaults();
  EXPECT_EQ(Written(s), " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n");
  s.remarks = "a b";
  EXPECT_EQ(Written(s), " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n 3 a~b\n");
  EXPECT_EQ(s.remarks, "a b");  // the text in memory keeps its blank
}

TEST(PrintSettings, WriteAndReadBackEqualForEachEdition) {
  for (const char* number : {"160", "162", "163"}) {
    SCOPED_TRACE(number);
    Scoped_Environment_Variable edition("WKE_APPLICATION_NUMBER", number);
    Print_Settings s = Defaults();
    s.graphic = 0;
    s.extra_information = 1;
    s.annex_parameters = 1;
    s.detail_level = DETAIL_GOVERNING;
    s.detailed_combination = -12;
    s.no_numbering = 1;
    s.further_switch = 1;
    s.scale = 12.5;
    s.tolerance = 3.0;
    s.remarks = "Vorbemerkung zur Position\n\nmit  zwei Blanks und Umlaut \x84 ";
    Print_Settings back = Defaults();
    File_Handle file = Stream_Of(Written(s));
    EXPECT_EQ(Read_Words(Read_Print_Settings, file.get(), &back), 0);
    EXPECT_EQ(back, s);
  }
}

// What the fixture of a block version holds: the fixtures share their
// values, and each version ends after the values it knows.
Print_Settings Fixture_Values(int version, const char* remarks) {
  Print_Settings s = Defaults();
  s.graphic = 0;
  s.extra_information = 1;
  s.safety_factors = 0;
  s.input_parameters = 0;
  s.detail_level = DETAIL_FULL;
  s.scale = 7.5;
  s.annex_parameters = 1;
  s.regulations = 0;
  s.design_values = 0;
  if (version >= 1) s.intermediate_results = 0;
  if (version >= 2) s.sketches = 0;
  if (version >= 3) s.detailed_combination = -5;
  if (version >= 4) s.no_numbering = 1;
  if (version >= 5) s.remarks = remarks;
  if (version >= 6) s.further_switch = 1;
  if (version >= 7) s.tolerance = 2.5;
  return s;
}

TEST(PrintSettings, EveryOlderVersionReadsWithTheDefaultsForWhatItLacks) {
  Scoped_Environment_Variable edition("WKE_APPLICATION_NUMBER", "160");
  struct Case {
    const char* file;
    int version;
    const char* remarks;
  };
  const Case cases[] = {
      {"version_0.txt", 0, ""},
      {"version_1.txt", 1, ""},
      {"version_2.txt", 2, ""},
      {"version_3.txt", 3, ""},
      {"version_4.txt", 4, ""},
      {"version_5.txt", 5, "Dach mit Schnee"},
      {"version_6.txt", 6, "Dach mit Schnee"},
      {"version_7.txt", 7, "Dach mit Schnee\nund Windsog  !"},
      {"version_9999.txt", 9999, "Dach mit Schnee"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Print_Settings read = Defaults();
    File_Handle file = Stream_Of(Read_File(FIXTURES + c.file));
    EXPECT_EQ(Read_Words(Read_Print_Settings, file.get(), &read), 0);
    EXPECT_EQ(read, Fixture_Values(c.version, c.remarks));
  }
}

TEST(PrintSettings, ANewerBlockIsRefusedWithTheMessage) {
  Program.batch_mode = false;
  Print_Settings s = Defaults();
  File_Handle file = Stream_Of(Read_File(FIXTURES + "version_8.txt"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_Words(Read_Print_Settings, file.get(), &s), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), test_support::NEWER_INPUT_FILE_MESSAGE);
  EXPECT_EQ(s, Defaults());
}

TEST(PrintSettings, AnAbsurdRemarksLengthIsAReadError) {
  Print_Settings s = Defaults();
  File_Handle file = Stream_Of(Read_File(FIXTURES + "absurd_remarks_length.txt"));
  EXPECT_EQ(Read_Words(Read_Print_Settings, file.get(), &s), 1);
  EXPECT_EQ(s.remarks, "");

  Print_Settings too_long = Defaults();
  too_long.remarks.assign(MAX_REMARKS_LENGTH + 1, 'x');
  File_Handle out(std::tmpfile());
  EXPECT_EQ(Write_Print_Settings(out.get(), &too_long), 1);  // never written, so never unreadable
}

TEST(PrintSettings, ANegativeRemarksLengthMeansNoRemarks) {
  Print_Settings s = Defaults();
  s.remarks = "alt";
  File_Handle file = Stream_Of(" 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 -4\n");
  EXPECT_EQ(Read_Words(Read_Print_Settings, file.get(), &s), 0);
  EXPECT_EQ(s.remarks, "");
}

// A refused block leaves the remarks the record held: a length beyond the
// limit, remarks cut short at the end of the file, and a length that does
// not fit the remarks ("Dach~mit" is 8 characters): one too short would
// leave "it" to be read as the next block's first number, one reaching into
// the next line takes its blanks, which the writer never leaves.
TEST(PrintSettings, ARefusedBlockKeepsTheRemarksTheRecordHeld) {
  const char* const blocks[] = {
      " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 2000000 abc\n",
      " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 20 Dach~mit",
      " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 6 Dach~mit\n 0 0\n",
      " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 11 Dach~mit\n 0 0\n",
  };
  for (const char* block : blocks) {
    SCOPED_TRACE(block);
    Print_Settings s = Defaults();
    s.remarks = "alte Vorbemerkung";
    const Print_Settings before = s;
    File_Handle file = Stream_Of(block);
    EXPECT_EQ(Read_Words(Read_Print_Settings, file.get(), &s), 1);
    EXPECT_EQ(s, before);
  }
}

// The detail level selects one of five list forms: another number is a
// damaged block.  The tolerance of the final verdict is limited to 0 to 10 %
// as in the dialog, so that a damaged tolerance cannot let a girder pass.
TEST(PrintSettings, DetailLevelOutsideItsFormsIsRefusedAndToleranceIsLimited) {
  struct Case {
    const char* detail_level;
    const char* tolerance;
    int result;
    double read_tolerance;
  };
  const Case cases[] = {
      {"-1", "0.0", 1, 0.0}, {"5", "0.0", 1, 0.0},         {"2147483647", "0.0", 1, 0.0},
      {"0", "2.5", 0, 2.5},  {"4", "1e300", 0, 10.0},      {"4", "-3.0", 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.detail_level) + " " + c.tolerance);
    Print_Settings s = Defaults();
    s.tolerance = 1.0;
    const Print_Settings before = s;
    File_Handle file = Stream_Of(std::string(" 7\n 1 0 1 1 ") + c.detail_level + " 0.0 0 1 1 1 1 1 0 0 " +
                                 c.tolerance + " 0\n");
    ASSERT_EQ(Read_Words(Read_Print_Settings, file.get(), &s), c.result);
    if (c.result)
      EXPECT_EQ(s, before);
    else
      EXPECT_EQ(s.tolerance, c.read_tolerance);
  }
}

TEST(PrintSettings, ABlockCutAtEveryLengthReadsOrFailsCleanly) {
  Print_Settings s = Defaults();
  s.tolerance = 2.5;
  s.remarks = "Dach mit Schnee";
  const std::string block = Written(s);
  for (std::size_t length = 0; length <= block.size(); ++length) {
    SCOPED_TRACE(length);
    Print_Settings read = Defaults();
    File_Handle file = Stream_Of(block.substr(0, length));
    // Complete once everything but the final line end is there.
    EXPECT_EQ(Read_Words(Read_Print_Settings, file.get(), &read), length + 1 >= block.size() ? 0 : 1);
  }
}

// Round trip, every cut at a token boundary (the record stays as it was:
// the reader once left the values read before the cut) and a newer version
// (support/block_reader_checks.h).
TEST(PrintSettings, BlockReaderChecks) {
  Print_Settings s = Defaults();
  s.graphic = 0;
  s.extra_information = 1;
  s.safety_factors = 0;
  s.input_parameters = 0;
  s.detail_level = DETAIL_GOVERNING;
  s.scale = 50.0;
  s.annex_parameters = 1;
  s.regulations = 0;
  s.design_values = 0;
  s.intermediate_results = 0;
  s.sketches = 0;
  s.detailed_combination = -3;
  s.no_numbering = 1;
  s.further_switch = 2;
  s.tolerance = 2.5;
  s.remarks = "Dach mit Schnee\nzweite Zeile";
  test_support::Check_Block_Reader(Read_Print_Settings, Write_Print_Settings, s, Defaults());
}

TEST(PrintSettings, CopyDuplicatesEveryField) {
  Print_Settings source = Defaults();
  source.scale = 2.0;
  source.remarks = "Vorbemerkung";
  Print_Settings target;
  target.tolerance = 9.0;
  Copy_Print_Settings(&source, &target);
  EXPECT_EQ(target, source);
}

TEST(PrintSettings, ToleranceIsLimitedToTenPercent) {
  EXPECT_EQ(Clamp_Tolerance_Percent(-1.0), 0.0);
  EXPECT_EQ(Clamp_Tolerance_Percent(4.5), 4.5);
  EXPECT_EQ(Clamp_Tolerance_Percent(12.0), 10.0);
}

TEST(PrintControlRecord, DetailedCombinationTravelsBetweenRecordAndDialog) {
  Print_Settings s = Defaults();
  Print_Control_Dialog_State state;
  state.detailed_mode = 2;
  state.combination_number = 5;
  Store_Detailed_Combination(&state, &s);
  EXPECT_EQ(s.detailed_combination, -5);

  Print_Control_Dialog_State next;
  Take_Detailed_Combination(&s, &next);
  EXPECT_EQ(next.detailed_mode, 2);
  EXPECT_EQ(next.combination_number, 5.0);

  s.detailed_combination = 0;
  next.combination_number = 0.0;
  Take_Detailed_Combination(&s, &next);
  EXPECT_EQ(next.detailed_mode, 0);
  EXPECT_EQ(next.combination_number, 1.0);  // below 0.1 becomes 1
  Store_Detailed_Combination(&next, &s);
  EXPECT_EQ(s.detailed_combination, 0);

  s.detailed_combination = 1;
  Take_Detailed_Combination(&s, &next);
  EXPECT_EQ(next.detailed_mode, 1);
  next.combination_number = 4.45;  // nearest integer to 4.55
  next.detailed_mode = 2;
  Store_Detailed_Combination(&next, &s);
  EXPECT_EQ(s.detailed_combination, -5);
}

TEST(PrintControlRecord, EditedRemarksOfFourCharactersOrFewerAreDropped) {
  Print_Settings s = Defaults();
  Accept_Edited_Remarks(&s, "abcd");
  EXPECT_EQ(s.remarks, "");
  Accept_Edited_Remarks(&s, "abcde");
  EXPECT_EQ(s.remarks, "abcde");
  Accept_Edited_Remarks(&s, "");
  EXPECT_EQ(s.remarks, "");
}

TEST(PrintControlRecord, LongRemarksLinesAreWrappedAtTheLastBlankWithin110Characters) {
  // A 150-character line: words of 9 letters and a blank, so the blanks
  // stand at 9, 19, ... 109, 119, ...; the last one within the first 110
  // characters is at index 109.
  std::string line;
  while (line.size() < 150) line += "abcdefghi ";
  line.resize(150);
  std::string remarks = line + "\nletzte Zeile " + line;
  EXPECT_EQ(Wrap_Remarks_For_List(&remarks), 2);
  EXPECT_EQ(remarks, line.substr(0, 109) + "\n" + line.substr(110) + "\nletzte Zeile " + line);

  std::string no_blank = std::string(150, 'x') + "\n";
  EXPECT_EQ(Wrap_Remarks_For_List(&no_blank), 1);
  EXPECT_EQ(no_blank, std::string(150, 'x') + "\n");

  // The rest is measured again: 250 characters break twice.
  std::string twice;
  while (twice.size() < 250) twice += "abcdefghi ";
  twice.resize(250);
  twice += "\n";
  EXPECT_EQ(Wrap_Remarks_For_List(&twice), 3);
  EXPECT_EQ(twice.find('\n'), 109u);
  EXPECT_EQ(twice.find('\n', 110), 219u);
}

}  // namespace
