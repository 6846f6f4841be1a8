// A fillet-weld throat below 3 mm of the girder stays as the person entered
// it: at the window (the profile panel of tab 1 shows and keeps it), in the
// saved position file and in every list, in the three editions.  Only the
// section values take the 3 mm of EN 1993-1-8 4.5.2(2), on the run's own
// copy, and the list's raise line names the throat entered; the welds are
// verified with it.  Sessions over the real pages played by an interaction
// script on the screen of 1280 × 1024 pixels (places of the tabs and icons
// in main_sheet_places.h); the a_o field of the girder's welded I on tab 1
// is clicked at (240, 493), its text drawn at (229, 497).
//
// Hand values:
//   163, the load-introduction sample (B001_03.INP) with a_o = 2.9 mm: the
//   governing top flange-to-web weld (combination 2) has σ_1,w,Ed = 353.38
//   N/mm² with a = 3 mm (the sample's hand-checked value); every stress on
//   the throat area goes with 1/a (EN 1993-1-8 4.5.3.2), so with 2.9 mm
//   σ_1,w,Ed = 353.38·3/2.9 = 365.57 N/mm² over f_1w,d = f_u/(β_w·γ_M2) =
//   360/(0.8·1.25) = 360 N/mm²: U = 1.0155, printed 1.015, the run fails
//   (with the throat raised in the position it once passed at 0.982).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;  // the main sheet's places
using batch_run::Replaced_Once;
using test_support::Read_File;

constexpr const char* A_O_FIELD = "click 240 493\n";
constexpr int A_O_TEXT_X = 229, A_O_TEXT_Y = 497;

// A printed utilisation is good to half a unit of its last digit.
constexpr double PRINTED_U_TOLERANCE = 0.0005;

// The hand value of the 163 sample with a_o = 2.9 mm.
const double U_163_AT_2_9 = 353.38 * 3.0 / 2.9 / (360.0 / (0.8 * 1.25));

// The girder lines of the samples (source, kind, h, t_w, b_fo, t_fo, b_fu,
// t_fu, rolled, r, a_o, a_u) with their name line.
const std::string GIRDER_160 =
    " 0 4 1032.000000 6.000000 280.000000 16.000000 280.000000 16.000000 0 0.000000 0.000000 0.000000\n";
const std::string GIRDER_163 =
    " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 5.000000\n";
const std::string GIRDER_162 =
    " 1 5 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 0.000000 0.000000\n"
    " HE400A~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
const std::string NO_NAME = " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";

std::string Sample(const std::string& file) { return Read_File(COMPONENT + "B001_0" + file + ".INP"); }

// The 160 sample's girder welded with the throats given (its own has none).
std::string Buckling_Sample_With(const char* a_o, const char* a_u) {
  return Replaced_Once(Sample("1"), GIRDER_160,
                       std::string(" 0 4 1032.000000 6.000000 280.000000 16.000000 280.000000 16.000000 0 0.000000 ") +
                           a_o + " " + a_u + "\n");
}

// The 163 sample with the top throat given.
std::string Load_Intro_Sample_With(const char* a_o) {
  return Replaced_Once(Sample("3"), GIRDER_163,
                       std::string(" 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 ") +
                           a_o + " 5.000000\n");
}

// The 162 sample with its rolled HE 400 A replaced by the welded H of the
// same plates, the top throat given, the bottom one 5 mm.
std::string Fatigue_Sample_With(const char* a_o) {
  return Replaced_Once(Sample("2"), GIRDER_162,
                       std::string(" 0 5 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 0 0.000000 ") +
                           a_o + " 5.000000\n" + NO_NAME);
}

// Line n (from 1) of a text, without its end.
std::string Line(const std::string& text, int n) {
  std::size_t start = 0;
  for (int i = 1; i < n && start != std::string::npos; ++i) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "";
  return text.substr(start, text.find('\n', start) - start);
}
// The girder's dimension line of a position file.
constexpr int GIRDER_LINE = 26;

// The raise line of a throat, as the list writes it up to its end.
std::string Raise_Line(const char* junction, const char* entered) {
  return cp850::Utf8_To_Cp850(std::string("wirksame Nahtdicke a╬\\") + junction + "╬r = " + entered +
                              " mm < 3.0 mm: für die Querschnittswerte wird a╬\\" + junction + "╬r = 3.0 mm gesetzt");
}

class Entered_Throat_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_TRACE_DRAWING"] = "1";
  }
  // The position file of the edition's sample written into work.
  void Start_With(const char* edition, const std::string& file, const std::string& position) {
    environment_["WKE_APPLICATION_NUMBER"] = edition;
    const std::string name = "B001_0" + file;
    test_support::Write_File(tree_.file("work/" + name + ".INP"), position);
    test_support::Write_File(tree_.file("work/" + name + ".TXT"), Read_File(COMPONENT + name + ".TXT"));
  }
  // The list that a batch run of the position file writes (file id as in
  // work, with the sample's position text).
  std::string Batch_List(const std::string& position, const std::string& file) {
    const auto interactive = environment_;
    environment_.erase("WKE_SCRIPT");
    environment_.erase("WKE_TRACE_DRAWING");
    const std::string name = "B001_0" + file;
    test_support::Write_File(tree_.file("batch/" + name + ".INP"), position);
    test_support::Write_File(tree_.file("batch/" + name + ".TXT"), Read_File(COMPONENT + name + ".TXT"));
    EXPECT_EQ(Run("batch", {"-refresh"}, file).exit_code, 1);
    environment_ = interactive;
    return Read_File(tree_.file("batch/" + name + ".OLI"));
  }
};

// Each sample with a throat below 3 mm, opened and saved unchanged ("Ende",
// "speichern und beenden"): the saved girder line holds the throats entered
// (the 163 sample once saved 3.000000 and then passed at 0.982), the list
// is the one a batch run of the file entered writes, byte for byte, with
// one raise line per throat naming the value entered, and the section echo
// names the throats entered (160 once echoed "Kehlnaht a = 3.0 mm" and
// listed no raise).
TEST_F(Entered_Throat_Session, AThroatBelow3mmOpenedAndSavedUnchangedStaysAsEntered) {
  struct Case {
    const char* source;
    const char* edition;
    const char* file;
    std::string position;
    std::vector<std::string> raise_lines;
    std::string echo;
    double hand_U;  // below 0: none
    bool passes;
  };
  const Case cases[] = {
      {"163: a_o = 2.9 mm", "163", "3", Load_Intro_Sample_With("2.900000"), {Raise_Line("o", "2.9")},
       cp850::Utf8_To_Cp850("oben Kehlnaht a╬\\o╬r = 2.9 mm, unten Kehlnaht a╬\\u╬r = 5.0 mm"), U_163_AT_2_9, false},
      {"162, welded: a_o = 2.9 mm", "162", "2", Fatigue_Sample_With("2.900000"), {Raise_Line("o", "2.9")},
       cp850::Utf8_To_Cp850("oben Kehlnaht a╬\\o╬r = 2.9 mm, unten Kehlnaht a╬\\u╬r = 5.0 mm"), -1.0, true},
      {"160: a_o = 1 mm, a_u = 2.5 mm", "160", "1", Buckling_Sample_With("1.000000", "2.500000"),
       {Raise_Line("o", "1.0"), Raise_Line("u", "2.5")},
       cp850::Utf8_To_Cp850("oben Kehlnaht a╬\\o╬r = 1.0 mm, unten Kehlnaht a╬\\u╬r = 2.5 mm"), -1.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    Start_With(c.edition, c.file, c.position);
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", END, END_SAVE}), c.file);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;

    const std::string saved = Work_File(std::string("B001_0") + c.file + ".INP");
    EXPECT_EQ(Line(saved, GIRDER_LINE), Line(c.position, GIRDER_LINE));
    const std::string list = Work_File(std::string("B001_0") + c.file + ".OLI");
    EXPECT_EQ(list, Batch_List(c.position, c.file));
    for (const std::string& raise : c.raise_lines) EXPECT_EQ(Occurrences(list, raise), 1u) << raise << "\n" << list;
    EXPECT_TRUE(Contains(list, c.echo)) << list;
    EXPECT_FALSE(Contains(list, "Kehlnaht a = 3.0 mm")) << list;
    if (c.hand_U >= 0.0) {
      EXPECT_NEAR(Max_U_Of_List(list), c.hand_U, PRINTED_U_TOLERANCE);
    }
    EXPECT_EQ(Contains(list, "Nachweis erbracht"), c.passes);
    EXPECT_EQ(Contains(list, cp850::Utf8_To_Cp850("Tragfähigkeit nicht gewährleistet !!")), !c.passes);
  }
}

// 2.9 typed into the a_o field with online calculation on: the field keeps
// 2.9 (it once turned into 3.0 at the next build), the maximum utilisation
// on tab 2 is the one a batch run of the saved position lists (163: the
// hand value 1.015, where the raised throat once showed 0.982), and the
// saved girder line holds 2.900000.
TEST_F(Entered_Throat_Session, AThroatTypedBelow3mmStaysInItsFieldAndTheOnlineUIsTheBatchU) {
  struct Case {
    const char* source;
    const char* edition;
    const char* file;
    std::string position;  // the position the session starts from
    std::string saved;     // its girder line with a_o = 2.9 mm
    int U_x;               // where tab 2 shows the maximum utilisation (y 694)
    double hand_U;         // below 0: none
  };
  const Case cases[] = {
      {"163, the sample", "163", "3", Sample("3"), Load_Intro_Sample_With("2.900000"), 858, U_163_AT_2_9},
      {"162, welded, from a_o = 5 mm", "162", "2", Fatigue_Sample_With("5.000000"), Fatigue_Sample_With("2.900000"),
       838, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    Start_With(c.edition, c.file, c.position);
    const auto result =
        Run_Script(test_support::Joined({"screen 1280 1024\n", ONLINE, A_O_FIELD,
                                         "type \"2.9\"\nkey enter\nkey escape\n", TAB_2, END, END_SAVE}),
                   c.file);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;

    const std::string trace = Trace();
    const std::size_t taken = trace.find("-> 1 key 13 \xAE" "2.9\xAF");
    ASSERT_NE(taken, std::string::npos) << trace;
    const std::size_t next = trace.find("Short_Edit_", taken);
    ASSERT_NE(next, std::string::npos);
    EXPECT_EQ(Text_Drawn_Before(trace, A_O_TEXT_X, A_O_TEXT_Y, next), "   2.9");
    EXPECT_EQ(trace.find("pxText 229 497 \xAE   3.0\xAF", taken), std::string::npos) << "the field turned into 3.0";

    const std::string saved = Work_File(std::string("B001_0") + c.file + ".INP");
    EXPECT_EQ(Line(saved, GIRDER_LINE), Line(c.saved, GIRDER_LINE));
    const std::string shown = Text_Drawn_Before(trace, c.U_x, 694, trace.size());
    ASSERT_GE(shown.size(), 5u) << trace;
    const double U = std::stod(shown.substr(0, 5));
    EXPECT_EQ(Max_U_Of_List(Batch_List(saved, c.file)), U) << shown;
    EXPECT_EQ(Max_U_Of_List(Batch_List(c.saved, c.file)), U) << shown;
    if (c.hand_U >= 0.0) {
      EXPECT_NEAR(U, c.hand_U, PRINTED_U_TOLERANCE);
    }
    EXPECT_EQ(Contains(shown, "nicht ok"), U > 1.0) << shown;
  }
}

// The 160 sample with a_o = 1 mm and a_u = 2.5 mm in batch at every detail
// level of the print settings (0 "minimal" to 4 "maßgebende
// Lastkombination"): one raise line per throat with the value entered, the
// section echo with the throats entered, never "Kehlnaht a = 3.0 mm", and
// the sample's max U = 0.647, not failed (by hand: Hand_U_p of
// register_tab_sessions_test.cpp, whose web panel of b = 1000 mm between
// the flanges the throats do not change).
TEST_F(Entered_Throat_Session, Edition160ListsTheRaiseOfEachThroatEnteredAtEveryDetailLevel) {
  const std::string settings = " 1 0 1 1 3 0.000000 0 1 0 1 1 1 0 0 0.000000\n";
  environment_["WKE_APPLICATION_NUMBER"] = "160";
  for (int level = 0; level <= 4; ++level) {
    SCOPED_TRACE(level);
    std::string changed = settings;
    changed[9] = static_cast<char>('0' + level);
    const std::string list = Batch_List(Replaced_Once(Buckling_Sample_With("1.000000", "2.500000"), settings, changed), "1");
    EXPECT_EQ(Occurrences(list, Raise_Line("o", "1.0")), 1u) << list;
    EXPECT_EQ(Occurrences(list, Raise_Line("u", "2.5")), 1u) << list;
    EXPECT_TRUE(Contains(list, cp850::Utf8_To_Cp850("oben Kehlnaht a╬\\o╬r = 1.0 mm, unten Kehlnaht a╬\\u╬r = 2.5 mm")))
        << list;
    EXPECT_FALSE(Contains(list, "Kehlnaht a = 3.0 mm")) << list;
    EXPECT_EQ(Max_U_Of_List(list), 0.647);
    EXPECT_FALSE(Contains(list, cp850::Utf8_To_Cp850("nicht gewährleistet"))) << list;
  }
}

}  // namespace
