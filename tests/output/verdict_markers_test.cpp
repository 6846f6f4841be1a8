// Verdict markers and lines.  Expected bytes written by hand from the
// colour escapes "╬{C 1 r g b}" / "╬{C 768}" and the marker words.
#include "output/verdict_markers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "list_capture.h"
#include "output/geometry_rounding.h"

namespace {

using output_test::List_Capture;

// Checks marker and verdict-line texts byte for byte, with the expected strings composed from the
// colour constants so that a missing reset also shows up. Line tests write into a List_Capture,
// close the text block and compare the captured text with Block_Of. Fetching a failure marker or
// writing a failure line also raises the global Verdict_Failure_Flag, so texts and flag are
// checked together and the flag is cleared between cases. The fixture resets both flags and the
// suppression before each test.
const std::string BLUE = "\xCE{C 1 40 140 255}";
const std::string RED = "\xCE{C 1 230 0 0}";
const std::string PURPLE = "\xCE{C 1 165 75 165}";
const std::string GREY = "\xCE{C 1 110 110 110}";
const std::string RESET = "\xCE{C 768}";
const std::string RED_ALARM = RED + "\xCEH!!" + RESET;
const std::string PURPLE_ALARM = PURPLE + "\xCEH!!" + RESET;
const std::string NOT_OK = RED + "\xCEHnicht ok !!" + RESET;

// A list holding one text block with the given lines.
std::string Block_Of(const std::string& lines) {
  // The lines must bring their own leading blank and newline. A list to which nothing was written
  // captures as an empty string, not as Block_Of("").
  return "\n#SHOWPARA\n0x0\n4\n-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

class VerdictMarkers : public ::testing::Test {
 protected:
  void SetUp() override {
    Verdict_Failure_Flag = 0;
    EC3_1_8_Note_Flag = 0;
    Set_Marker_Suppression(0);
  }
  // Suppression outlives a test, so without this a test that stopped early could leave the markers
  // of later tests empty.
  void TearDown() override { Set_Marker_Suppression(0); }
};

TEST_F(VerdictMarkers, TextsAreTheColouredWords) {
  EXPECT_EQ(Get_Blue_Colour_Escape(), BLUE);
  EXPECT_EQ(Get_Red_Colour_Escape(), RED);
  EXPECT_EQ(Get_Colour_Reset_Escape(), RESET);
  EXPECT_EQ(Get_Ok_Marker(), BLUE + "\xCEHok" + RESET);
  EXPECT_EQ(Get_EC3_Condition_Marker(), PURPLE + "EC 3-Bedingung !!" + RESET);
  EXPECT_EQ(Get_Purple_Alarm_Marker(), PURPLE_ALARM);
  EXPECT_EQ(Get_Proof_Done_Text(), BLUE + "Nachweis erbracht" + RESET);
  EXPECT_EQ(Get_Capacity_Failed_Text(), RED + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + RESET);
  // Has to stand before the first Get_Not_Ok_Marker call, which raises the flag.
  EXPECT_EQ(Verdict_Failure_Flag, 0);  // none of these is a failure
  EXPECT_EQ(Get_Not_Ok_Marker(), NOT_OK);
  EXPECT_EQ(Verdict_Failure_Flag, 1);
  // Cleared by hand, since the flag stays at 1 after the not-ok marker and the red alarm check
  // below would pass without proving anything.
  Verdict_Failure_Flag = 0;
  EXPECT_EQ(Get_Red_Alarm_Marker(), RED_ALARM);
  EXPECT_EQ(Verdict_Failure_Flag, 1);
}

TEST_F(VerdictMarkers, EachGetterHasItsOwnBuffer) {
  List_Capture list;
  // All three pointers are fetched before the line is formatted. With one shared buffer, the
  // marker fetched last would appear in all three places.
  Write_List_Text(list.get(), "%s %s %s\n", Get_Ok_Marker(), Get_Not_Ok_Marker(), Get_Ok_Marker());
  Close_Text_Block(list.get());
  const std::string ok = BLUE + "\xCEHok" + RESET;
  EXPECT_EQ(list.text(), Block_Of(" " + ok + " " + NOT_OK + " " + ok + "\n"));
}

TEST_F(VerdictMarkers, GreyTextUpTo200Characters) {
  const std::string longest(200, 'g');
  EXPECT_EQ(Format_Grey_Text(longest.c_str()), GREY + longest + RESET);
  // One character over the limit gives the not-ok text in place of the grey one, but unlike
  // Get_Not_Ok_Marker it leaves the failure flag at 0.
  const std::string too_long(201, 'g');
  EXPECT_EQ(Format_Grey_Text(too_long.c_str()), NOT_OK);
  EXPECT_EQ(Verdict_Failure_Flag, 0);  // a long grey text is no failed verification
}

TEST_F(VerdictMarkers, MinimumCheckSignHasATolerateOf0001BothWays) {
  struct Case {
    double a, b;
    std::string sign;
  };
  // The first value may fall short of the second by up to 0.001: 5.0 against 5.001 still reads
  // "=", 5.0 against 5.002 gives the red "<". In the other direction 5.002 against 5.0 gives a
  // plain ">" without colour.
  const Case cases[] = {
      {5.0, 5.0005, "="},  {5.0, 5.001, "="}, {5.002, 5.0, ">"},
      {5.0, 5.002, RED + "\xCEH<\xCEr" + RESET},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " against " << c.b);
    EXPECT_EQ(Get_Minimum_Check_Sign(c.a, c.b), c.sign);
  }
}

// A utilisation that is NaN or infinite never reads as kept: the not-ok
// marker, the failing relation sign against 1 and the calculation-error
// line in place of the verdict line.  Finite values as usual, U = 1 kept,
// 1.001 above the band that counts as 1 not; a U below -0.001 marks a
// failed check and is not kept either.
TEST_F(VerdictMarkers, NonFiniteUtilisationCountsAsFailed) {
  const std::string OK = BLUE + "\xCEHok" + RESET;
  const std::string ERROR_LINE = " \xCEH" + RED + "Fehler bei der Berechnung (Ausnutzungsgrad nicht bestimmbar)" + RESET +
                                 " " + RED_ALARM + "\n";
  struct Case {
    double U;
    int fulfilled;
    const char* sign;  // U against 1
    bool error_line;
  };
  // The sign only compares the numbers, so -0.5 reads "<" although it is not fulfilled. 1e300
  // fails but is finite as a double, so it gets no calculation-error line.
  const Case cases[] = {
      {std::nan(""), 0, ">", true},  {-std::nan(""), 0, ">", true}, {HUGE_VAL, 0, ">", true},
      {-HUGE_VAL, 0, ">", true},     {1e300, 0, ">", false},        {1.0, 1, "\xF3", false},
      {1.001, 0, ">", false},        {0.5, 1, "<", false},          {-0.5, 0, "<", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "U = " << c.U);
    Verdict_Failure_Flag = 0;
    EXPECT_EQ(Utilisation_Fulfilled(c.U) ? 1 : 0, c.fulfilled);
    EXPECT_EQ(Get_Utilisation_Marker(c.U), c.fulfilled ? OK : NOT_OK);
    EXPECT_EQ(Verdict_Failure_Flag, 1 - c.fulfilled);
    EXPECT_STREQ(Get_Relation_Sign_Le(static_cast<float>(c.U), 1.0f), c.sign);
    // With the operands swapped the sign must mirror: ">" becomes "<" and the reverse, and the
    // sign for equality changes from \xF3 to \xF2.
    EXPECT_STREQ(Get_Relation_Sign_Ge(1.0f, static_cast<float>(c.U)), c.sign[0] == '>' ? "<" : c.sign[0] == '<' ? ">" : "\xF2");
    // The not-ok marker above has raised the flag for failed values. Without this reset a finite
    // failure such as 1.001 would still show 1 below, where the error line alone is tested.
    Verdict_Failure_Flag = 0;
    List_Capture list;
    EXPECT_EQ(Write_Non_Finite_Utilisation_Line(list.get(), c.U), c.error_line ? 1 : 0);
    Close_Text_Block(list.get());
    EXPECT_EQ(list.text(), c.error_line ? Block_Of(ERROR_LINE) : "");
    EXPECT_EQ(Verdict_Failure_Flag, c.error_line ? 1 : 0);
  }
  // A minimum check against or of a non-finite value fails too.
  for (const double a : {std::nan(""), HUGE_VAL}) EXPECT_EQ(Get_Minimum_Check_Sign(a, 5.0), RED + "\xCEH<\xCEr" + RESET);
  EXPECT_EQ(Get_Minimum_Check_Sign(5.0, std::nan("")), RED + "\xCEH<\xCEr" + RESET);
}

// One line writer with its expected bytes and the failure flag it must leave; source names the
// case in the trace when a check fails.
struct Line_Case {
  const char* source;
  std::function<void(std::FILE*)> write;
  std::string line;
  int failure_flag;
};

TEST_F(VerdictMarkers, LinesWriteTheirExactBytes) {
  // An empty reference or name drops its separator too (", s. " or ": "). The percent sign in
  // "100% Beulwert" must arrive unchanged, so the text may not be treated as a format string.
  // "pr\x81" and "fen" are separate literals because the hex escape would otherwise take in the f.
  const Line_Case cases[] = {
      {"proof failed without reference", [](std::FILE* l) { Write_Proof_Failed_Line(l, ""); },
       " \xCEHDer Nachweis konnte nicht erbracht werden " + RED_ALARM + "\n", 1},
      {"proof failed with reference", [](std::FILE* l) { Write_Proof_Failed_Line(l, "Abs. 4.6"); },
       " \xCEHDer Nachweis konnte nicht erbracht werden, s. Abs. 4.6 " + RED_ALARM + "\n", 1},
      {"calculation error with text",
       [](std::FILE* l) { Write_Calculation_Error_Line(l, "100% Beulwert"); },
       " \xCEH" + RED + "Fehler bei der Berechnung 100% Beulwert" + RESET + " " + RED_ALARM + "\n", 1},
      {"calculation error without text", [](std::FILE* l) { Write_Calculation_Error_Line(l, nullptr); },
       " \xCEH" + RED + "Fehler bei der Berechnung" + RESET + " " + RED_ALARM + "\n", 1},
      {"failure line", [](std::FILE* l) { Write_Failure_Line(l, "Blechdicke t = 0"); },
       " " + RED + "Blechdicke t = 0" + RESET + " " + RED_ALARM + "\n", 1},
      {"not calculated with name", [](std::FILE* l) { Write_Not_Calculated_Line(l, "Steg"); },
       " Steg: Berechnung nicht durchgef\x81hrt " + PURPLE_ALARM + "\n", 0},
      {"not calculated without name", [](std::FILE* l) { Write_Not_Calculated_Line(l, ""); },
       " Berechnung nicht durchgef\x81hrt " + PURPLE_ALARM + "\n", 0},
      {"purple note", [](std::FILE* l) { Write_Purple_Note_Line(l, "Steife pr\x81" "fen"); },
       " " + PURPLE + "Steife pr\x81" "fen !" + RESET + "\n", 0},
  };
  for (const Line_Case& c : cases) {
    SCOPED_TRACE(c.source);
    Verdict_Failure_Flag = 0;
    List_Capture list;
    c.write(list.get());
    Close_Text_Block(list.get());
    EXPECT_EQ(list.text(), Block_Of(c.line));
    EXPECT_EQ(Verdict_Failure_Flag, c.failure_flag);
  }
}

TEST_F(VerdictMarkers, TheEC3_1_8NoteIsWrittenOnceAndClearedEvenWithoutAList) {
  List_Capture list;
  EC3_1_8_Note_Flag = 1;
  Write_EC3_1_8_Note(list.get());
  // The first call cleared the flag, so this one adds nothing and the block holds a single line.
  Write_EC3_1_8_Note(list.get());
  Close_Text_Block(list.get());
  EXPECT_EQ(list.text(),
            Block_Of(" " + PURPLE + "Bedingung nach EC 3-1-8 sollte eingehalten werden" + RESET + "\n"));

  // Raised again to show that a call with no list still consumes the note, which would otherwise
  // turn up in a later list.
  EC3_1_8_Note_Flag = 1;
  Write_EC3_1_8_Note(nullptr);  // a silent calculation
  EXPECT_EQ(EC3_1_8_Note_Flag, 0);
}

TEST_F(VerdictMarkers, SuppressedMarkersAreEmptyAndSetNoFlag) {
  // The return value is the previous setting, which lets a caller restore it: 0 here, then 1 and 0
  // for the two calls at the end.
  EXPECT_EQ(Set_Marker_Suppression(1), 0);
  EXPECT_STREQ(Get_Ok_Marker(), "");
  EXPECT_STREQ(Get_Not_Ok_Marker(), "");
  EXPECT_STREQ(Get_Red_Alarm_Marker(), "");
  EXPECT_STREQ(Get_Purple_Alarm_Marker(), "");
  EXPECT_STREQ(Get_EC3_Condition_Marker(), "");
  List_Capture list;
  Write_Calculation_Error_Line(list.get(), "");
  Close_Text_Block(list.get());
  // Only the alarm marker vanishes; the line keeps its text, its colours and the blank before the
  // marker.
  EXPECT_EQ(list.text(), Block_Of(" \xCEH" + RED + "Fehler bei der Berechnung" + RESET + " \n"));
  EXPECT_EQ(Verdict_Failure_Flag, 0);
  EXPECT_EQ(Set_Marker_Suppression(0), 1);
  EXPECT_EQ(Set_Marker_Suppression(0), 0);
}

TEST_F(VerdictMarkers, LinesWithoutAListWriteNothing) {
  // With a list the same call raises the failure flag; without one it returns 0 and leaves the
  // flag alone.
  EXPECT_EQ(Write_Failure_Line(nullptr, "x"), 0);
  EXPECT_EQ(Write_Not_Calculated_Line(nullptr, "x"), 0);
  EXPECT_EQ(Verdict_Failure_Flag, 0);
}

// The limits belong to the band: exactly 1e-6 on either side counts as zero, 2e-6 takes its sign.
// No fixture is needed, as no marker or flag is involved.
TEST(SignWithTolerance, DeadBandOf1e6) {
  EXPECT_EQ(Sign_With_Tolerance(-2e-6), -1);
  EXPECT_EQ(Sign_With_Tolerance(-1e-6), 0);
  EXPECT_EQ(Sign_With_Tolerance(0.0), 0);
  EXPECT_EQ(Sign_With_Tolerance(1e-6), 0);
  EXPECT_EQ(Sign_With_Tolerance(2e-6), 1);
}

}  // namespace
