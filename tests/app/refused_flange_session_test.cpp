// A flange dimension of the girder that a batch run refuses is refused at
// the window too, and kept as entered: the samples with one negative flange
// width or thickness, opened at the window and saved unchanged ("Ende",
// "speichern und beenden"), on the screen of 1280 × 1024 pixels.  The
// window once took another plate's value for it (163 t_fu = -13 mm saved as
// the top flange's 20 mm, b_fu = -320 mm as the web's 12 mm; 160 t_fo = -16
// mm as 16 mm), without a box, and the saved file passed.
//
// Mirror cases: a flange thickness of 0 is missing and reads as the other
// flange's, so the 160 sample with t_fo = 0 is the sample itself (max U =
// 0.647, its hand-checked value); a negative bolt distance e_s and head width
// b_k of the rail are read as the rail's reader derives them (|e_s|, b_k of a
// flat bar its width b_r) in every path, so the 163 sample with them is the
// sample itself (max U = 0.876).
#include <gtest/gtest.h>

#include <string>

#include "app/program_session.h"
#include "app/position_text.h"
#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"
#include "widgets/list_text_on_screen.h"

namespace {

using namespace app_test;
using test_support::Read_File;

constexpr int GIRDER_LINE = 26;  // source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, r, a_o, a_u
constexpr int B_FO = 5, T_FO = 6, B_FU = 7, T_FU = 8;
constexpr int RAIL_FASTENING_LINE = 16, E_S = 6;  // connection, means, a_w, l_w, pad, e_s
constexpr int RAIL_WIDTH_LINE = 24, B_K = 2;      // crane class, b_k, wear, h

std::string Sample(const char* file) { return Read_File(COMPONENT + "B001_0" + file + ".INP"); }

class Refused_Flange_Session : public Program_Session {};

// Each negative flange dimension: the saved girder line holds it as entered,
// the session shows one box, titled "Eingabefehler", naming the field, and
// the batch run of the saved file refuses it with its line and fails.
TEST_F(Refused_Flange_Session, ANegativeFlangeDimensionIsKeptBoxedOnceAndRefusedByTheSavedFile) {
  struct Case {
    const char* source;
    const char* edition;
    const char* file;
    int value;
    const char* entered;
    const char* field;  // as the list names it
    const char* shown;  // the value as the refusal writes it
  };
  const Case cases[] = {
      {"163: t_fo = -7 mm", "163", "3", T_FO, "-7.000000", "t╬\\fo╬r", "-7.0"},
      {"163: t_fu = -13 mm", "163", "3", T_FU, "-13.000000", "t╬\\fu╬r", "-13.0"},
      {"163: b_fo = -320 mm", "163", "3", B_FO, "-320.000000", "b╬\\fo╬r", "-320.0"},
      {"163: b_fu = -320 mm", "163", "3", B_FU, "-320.000000", "b╬\\fu╬r", "-320.0"},
      {"160: t_fo = -16 mm", "160", "1", T_FO, "-16.000000", "t╬\\fo╬r", "-16.0"},
      {"160: t_fu = -16 mm", "160", "1", T_FU, "-16.000000", "t╬\\fu╬r", "-16.0"},
      {"160: b_fo = -280 mm", "160", "1", B_FO, "-280.000000", "b╬\\fo╬r", "-280.0"},
      {"160: b_fu = -280 mm", "160", "1", B_FU, "-280.000000", "b╬\\fu╬r", "-280.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = c.edition;
    const std::string position = With_Value(Sample(c.file), GIRDER_LINE, c.value, c.entered);
    const std::string saved = Open_And_Save_Unchanged(position);
    EXPECT_EQ(Line_Of(saved, GIRDER_LINE), Line_Of(position, GIRDER_LINE));

    const std::string trace = Trace();
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
    // The box names the field as the window writes it: its index after "_".
    std::string field = c.field;
    field.replace(field.find("╬\\"), std::string("╬\\").size(), "_");
    field.erase(field.find("╬r"));
    const std::string box = "\nDraw_Message \xAE" "Eingabefehler\xAF\n  \xAE" +
                            cp850::Utf8_To_Cp850("Fehler: Träger " + field + " negativ !") + "\xAF\n";
    EXPECT_EQ(Occurrences(trace, box), 1u) << trace;

    const std::string list = Batch_List_Of(saved);
    EXPECT_TRUE(Contains(list, cp850::Utf8_To_Cp850(std::string("Fehler: Träger ") + c.field + " = " + c.shown +
                                                    " mm < 0")))
        << list;
    EXPECT_TRUE(Contains(list, batch_run::CAPACITY_FAILED)) << list;
    EXPECT_FALSE(Contains(list, batch_run::PROOF_DONE)) << list;
  }
}

// What is read, not refused, stays read so at the window and in batch: a
// flange thickness of 0 mm is missing and takes the other flange's (the
// file saved holds that, as a position file stores the check's correction,
// the list of the file entered notes it, and the window says so in a box
// titled "Hinweis", as for a flange narrower than the web; it once said
// nothing); the flat bar's negative head width b_k, which its computation
// does not take (a flat bar's head width is its width b_r), is kept as read
// and saved so, without a box (a negative e_s of bolts is refused as it
// stands: every_value_walk and the named cases of the window's save).  The batch lists of the file entered
// and of the file saved give the sample's utilisation.
TEST_F(Refused_Flange_Session, AMissingFlangeThicknessAndTheRailsDerivedValuesReadAsTheSample) {
  struct Case {
    const char* source;
    const char* edition;
    std::string position;
    int line;
    int value;
    const char* saved_value;
    double sample_U;
    const char* note;  // of the list of the file entered; none: none
  };
  const Case cases[] = {
      {"160: t_fo = 0", "160", With_Value(Sample("1"), GIRDER_LINE, T_FO, "0.000000"), GIRDER_LINE, T_FO,
       "16.000000", 0.647,
       "Eingabe geändert: Dicke des Obergurts t╬\\fo╬r = 16.0 mm statt 0.0 mm (Dicke unter 0.001 mm fehlt, die des "
       "Untergurts gilt)"},
      {"163: b_k = -50 mm", "163", With_Value(Sample("3"), RAIL_WIDTH_LINE, B_K, "-50.000000"), RAIL_WIDTH_LINE, B_K,
       "-50.000000", 0.876, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = c.edition;
    const std::string saved = Open_And_Save_Unchanged(c.position);
    EXPECT_EQ(Values_Of(Line_Of(saved, c.line))[static_cast<std::size_t>(c.value - 1)], c.saved_value);
    // What the check put in place of a value read is said in a box
    // titled "Hinweis" with its line, as the window writes it.
    const std::string trace = Trace();
    if (c.note) {
      EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
      const std::size_t box = trace.find("\nDraw_Message \xAEHinweis\xAF\n");
      ASSERT_NE(box, std::string::npos) << trace;
      EXPECT_EQ(Reason_Of_Box(trace, box + 1),
                Box_Text_Of_List_Text(cp850::Utf8_To_Cp850(c.note)));
    } else {
      EXPECT_FALSE(Contains(trace, "Draw_Message")) << trace;
    }

    const std::string entered = Batch_List_Of(c.position);
    EXPECT_EQ(Max_U_Of_List(entered), c.sample_U);
    EXPECT_EQ(Max_U_Of_List(Batch_List_Of(saved)), c.sample_U);
    if (c.note) {
      EXPECT_TRUE(Contains(entered, cp850::Utf8_To_Cp850(c.note))) << entered;
    }
  }
}

}  // namespace
