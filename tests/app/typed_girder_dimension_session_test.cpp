// A negative value typed into a dimension or throat of the girder on the
// profile panel of tab "System" is refused as one read from a file is: the
// field keeps it, one box titled "Eingabefehler" names the field as soon as
// it is typed (before any tab is left), the saved file holds it, and the
// batch run of the saved file refuses it with its line.  The window once
// clamped it to 0 (163 b_fu -320 became the web's 12 mm, t_fu -13 the top
// flange's 20 mm, and the position passed), with no box or one that named
// no field only when the tab was left.
//
// The sessions on the screen of 1280 × 1024 pixels switch online
// calculation on (so that leaving the tab would compute), type into the
// field, end the edit with Enter and Escape, and save ("Ende", "speichern
// und beenden").  The girder line of the position file (line 26): source,
// kind, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, r, a_o, a_u.
//
// Mirror case: a flange thickness typed 0 is missing and reads as the other
// flange's (163: t_fu 0 is the top flange's 20 mm) as the batch run takes
// it, with its line "Eingabe geändert" in a box titled "Hinweis" as soon as
// it is typed (it once came without a word), and the saved file passes at
// the sample's max U = 0.876 (the sample's hand-checked value).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

constexpr int GIRDER_LINE = 26;
constexpr int H = 3, T_W = 4, B_FO = 5, T_FO = 6, B_FU = 7, T_FU = 8, A_O = 11;

// The sessions type into a field and save (Type_And_Save); a value refused
// has its box titled "Eingabefehler" before the tab is left.
class Typed_Girder_Dimension_Session : public Program_Session {};

TEST_F(Typed_Girder_Dimension_Session, ANegativeValueTypedIsKeptRefusedAtOnceAndByTheSavedFile) {
  struct Case {
    Typed_Value entry;  // its value of the girder line
    const char* saved;
    const char* name;   // as the window writes it
    const char* line;   // the batch list's refusal
  };
  const Case cases[] = {
      {{"163: b_fu -320", "163", "3", "click 251 413\n", "-320", B_FU}, "-320.000000", "b_fu",
       "Fehler: Träger b╬\\fu╬r = -320.0 mm < 0"},
      {{"163: t_fu -13", "163", "3", "click 251 435\n", "-13", T_FU}, "-13.000000", "t_fu",
       "Fehler: Träger t╬\\fu╬r = -13.0 mm < 0"},
      {{"163: a_o -13", "163", "3", "click 251 492\n", "-13", A_O}, "-13.000000", "a_o",
       "Fehler: Träger a╬\\o╬r = -13.0 mm < 0"},
      {{"163: h -700", "163", "3", "click 251 325\n", "-700", H}, "-700.000000", "h",
       "Fehler: Träger h = -700.0 mm < 0"},
      {{"163: t_w -12", "163", "3", "click 251 347\n", "-12", T_W}, "-12.000000", "t_w",
       "Fehler: Träger t╬\\w╬r = -12.0 mm < 0"},
      {{"160: t_fo -16", "160", "1", "click 270 409\n", "-16", T_FO}, "-16.000000", "t_fo",
       "Fehler: Träger t╬\\fo╬r = -16.0 mm < 0"},
      {{"160: b_fo -280", "160", "1", "click 270 387\n", "-280", B_FO}, "-280.000000", "b_fo",
       "Fehler: Träger b╬\\fo╬r = -280.0 mm < 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.source);
    const std::string saved = Type_And_Save(c.entry, "Eingabefehler");
    EXPECT_EQ(Values_Of(Line_Of(saved, GIRDER_LINE))[static_cast<std::size_t>(c.entry.value - 1)], c.saved)
        << Line_Of(saved, GIRDER_LINE);

    const std::string trace = Trace();
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
    const std::string box = "\nDraw_Message \xAE" "Eingabefehler\xAF\n  \xAE" +
                            Cp(std::string("Fehler: Träger ") + c.name + " negativ !") + "\xAF\n";
    EXPECT_EQ(Occurrences(trace, box), 1u) << trace;
    // The field shows the value typed (no 0 in its place).
    char shown[16];
    std::snprintf(shown, sizeof shown, "%6.1f", std::atof(c.entry.typed));
    EXPECT_TRUE(Contains(trace, std::string("\xAE") + shown + "\xAF")) << trace;

    const std::string list = Batch_List_Of(saved);
    EXPECT_TRUE(Contains(list, Cp(c.line))) << list;
    EXPECT_TRUE(Contains(list, batch_run::CAPACITY_FAILED)) << list;
    EXPECT_FALSE(Contains(list, batch_run::PROOF_DONE)) << list;
  }
}

TEST_F(Typed_Girder_Dimension_Session, AFlangeThicknessTypedZeroReadsAsTheOtherFlangesWithItsNotice) {
  const std::string saved = Type_And_Save({"163: t_fu 0", "163", "3", "click 251 435\n", "0", T_FU}, "Hinweis");
  EXPECT_EQ(Values_Of(Line_Of(saved, GIRDER_LINE))[T_FU - 1], "20.000000") << Line_Of(saved, GIRDER_LINE);
  const std::string trace = Trace();
  EXPECT_FALSE(Contains(trace, "Eingabefehler")) << trace;
  EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
  const std::size_t box = trace.find("\nDraw_Message \xAEHinweis\xAF\n");
  ASSERT_NE(box, std::string::npos) << trace;
  EXPECT_EQ(Reason_Of_Box(trace, box + 1),
            Cp("Eingabe geändert: Dicke des Untergurts t_fu = 20.0 mm statt 0.0 mm (Dicke unter 0.001 mm fehlt, die "
               "des Obergurts gilt)"));
  EXPECT_EQ(Max_U_Of_List(Batch_List_Of(saved)), 0.876);
}

}  // namespace
