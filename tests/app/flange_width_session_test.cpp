// A flange of the girder without a width, or narrower than the web, in the
// load-introduction sample (examples/component/B001_03.INP: a welded I h
// 700, web 12 mm, flanges 320 × 20 mm) with b_fu changed (line 26, seventh
// value):
//
// - a missing width, from 0 to below 0.001 mm, is refused with its field,
//   in batch and at the window (one box titled "Eingabefehler"), and kept as
//   entered by a save: the girder was once verified with a bottom flange as
//   wide as the web is thick, without a word;
// - a width given but narrower than the web (5 mm < t_w = 12 mm) is raised
//   to t_w as before, and the list says so with the values used and
//   entered, the window with a box titled "Hinweis".
//
// The mirror case of 0.001 mm, a width given, is raised with its line.
//
// A width typed on the profile panel (163 b_fu, 160 b_fo) is taken as one
// read, its box as soon as it is typed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/position_text.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

constexpr int GIRDER_LINE = 26, B_FO = 5, B_FU = 7;

class Flange_Width_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "163";
  }
  static std::string With_B_fu(const char* b_fu) {
    return With_Value(Read_File(COMPONENT + "B001_03.INP"), GIRDER_LINE, B_FU, b_fu);
  }
};

TEST_F(Flange_Width_Session, AMissingWidthIsRefusedWithItsFieldAndKept) {
  const struct {
    const char* entered;
    const char* line;
  } cases[] = {{"0.000000", "Fehler: Träger b╬\\fu╬r = 0.0 mm < 0.001 mm: Flanschbreite fehlt"},
               {"0.000500", "Fehler: Träger b╬\\fu╬r = 0.0005 mm < 0.001 mm: Flanschbreite fehlt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    SetUp();
    const std::string position = With_B_fu(c.entered);
    const std::string saved = Open_And_Save_Unchanged(position);
    EXPECT_EQ(Line_Of(saved, GIRDER_LINE), Line_Of(position, GIRDER_LINE));

    const std::string trace = Trace();
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message \xAE" "Eingabefehler\xAF\n  \xAE" "Fehler: Tr\x84ger b_fu fehlt !\xAF\n"),
              1u)
        << trace;

    for (const std::string& file : {position, saved}) {
      const std::string list = Batch_List_Of(file);
      EXPECT_TRUE(Contains(list, Cp(c.line))) << list;
      EXPECT_TRUE(Contains(list, batch_run::CAPACITY_FAILED)) << list;
      EXPECT_FALSE(Contains(list, batch_run::PROOF_DONE)) << list;
    }
  }
}

TEST_F(Flange_Width_Session, ANarrowWidthIsRaisedToTheWebWithItsLineAndBox) {
  const struct {
    const char* entered;
    const char* note;
  } cases[] = {{"5.000000", "Breite des Untergurts b╬\\fu╬r = 12.0 mm statt 5.0 mm"},
               {"0.001000", "Breite des Untergurts b╬\\fu╬r = 12.0 mm statt 0.001 mm"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    SetUp();
    const std::string position = With_B_fu(c.entered);
    const std::string list = Batch_List_Of(position);
    const std::string note = Cp(std::string("Eingabe geändert: ") + c.note +
                                " (Breite unter der Stegdicke t╬\\w╬r, die Stegdicke gilt)");
    EXPECT_EQ(Occurrences(list, note), 1u) << list;
    // The echo and the section values are those of the flange taken, 12 ×
    // 20 mm.  By hand (plates only): A = 320·20 + 660·12 + 12·20 = 14,560
    // mm²; the centroid 493.85 mm above the bottom (206.2 mm below the
    // top); I_y = 320·20³/12 + 6400·196.15² + 12·660³/12 + 7920·143.85² +
    // 12·20³/12 + 240·483.85² = 75,403 cm⁴ (the sample's 176,760 cm⁴ with
    // 320 mm).
    EXPECT_TRUE(Contains(list, Cp("b╬\\fu╬r = 12.0 mm, t╬\\fu╬r = 20.0 mm"))) << list;
    EXPECT_TRUE(Contains(list, Cp("Querschnittswerte: A = 145.60 cm²,  z╬\\s╬r = 206.2 mm, I╬\\y╬r = 75402.99 cm")))
        << list;

    const std::string saved = Open_And_Save_Unchanged(position);
    EXPECT_EQ(Values_Of(Line_Of(saved, GIRDER_LINE))[B_FU - 1], "12.000000");
    const std::string trace = Trace();
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
    const std::size_t box = trace.find("\nDraw_Message \xAEHinweis\xAF\n");
    ASSERT_NE(box, std::string::npos) << trace;
    std::string window_note = Cp(std::string("Eingabe geändert: ") + c.note);
    window_note.replace(window_note.find("b\xCE\\fu\xCEr"), std::string("b\xCE\\fu\xCEr").size(), "b_fu");
    EXPECT_TRUE(Contains(Reason_Of_Box(trace, box + 1), window_note)) << trace;
  }
}

// Typed on the profile panel of tab "System" (Type_And_Save), a flange
// width is taken as one read from a file: a width narrower than the web is
// raised to t_w with one box titled "Hinweis" naming both values as soon as
// it is typed, the field and the file saved then holding t_w, whose batch
// run is that of the width read (the flange taken, the same max U); a
// missing width is refused with its box "Eingabefehler" and kept as typed,
// and the batch run of the file saved refuses it as that of the file read.
// The panel once raised the narrow width to t_w itself as it was typed,
// without a word, and the check found nothing to say.
TEST_F(Flange_Width_Session, AWidthTypedIsTakenAsOneReadFromAFile) {
  struct Case {
    Typed_Value entry;  // its value of the girder line
    int x, y;           // where the field's text is drawn
    const char* saved;
    const char* shown;  // in the field as the box comes
    const char* title;  // of the one box
    const char* box;    // what it says, as the window writes it
    const char* list;   // a line of the batch run's list of the file saved
    bool passes;
  };
  const Case cases[] = {
      {{"163: b_fu 5", "163", "3", "click 251 413\n", "5", B_FU}, 229, 417, "12.000000", "  12.0",
       "Hinweis",
       "Eingabe geändert: Breite des Untergurts b_fu = 12.0 mm statt 5.0 mm (Breite unter der Stegdicke t_w, die "
       "Stegdicke gilt)",
       "b╬\\fu╬r = 12.0 mm, t╬\\fu╬r = 20.0 mm", true},
      {{"160: b_fo 4", "160", "1", "click 270 387\n", "4", B_FO}, 249, 391, "6.000000", "   6.0", "Hinweis",
       "Eingabe geändert: Breite des Obergurts b_fo = 6.0 mm statt 4.0 mm (Breite unter der Stegdicke t_w, die "
       "Stegdicke gilt)",
       "b╬\\fo╬r = 6.0 mm", false},
      // The box names the value with its limit, as the list line does.
      {{"163: b_fu 0", "163", "3", "click 251 413\n", "0", B_FU}, 229, 417, "0.000000", "   0.0",
       "Eingabefehler", "Fehler: Träger b_fu fehlt ! Fehler: Träger b_fu = 0.0 mm < 0.001 mm: Flanschbreite fehlt",
       "Fehler: Träger b╬\\fu╬r = 0.0 mm < 0.001 mm: Flanschbreite fehlt", false},
      {{"163: b_fu 0.0005", "163", "3", "click 251 413\n", "0.0005", B_FU}, 229, 417, "0.000500", "   0.0",
       "Eingabefehler", "Fehler: Träger b_fu fehlt ! Fehler: Träger b_fu = 0.0005 mm < 0.001 mm: Flanschbreite fehlt",
       "Fehler: Träger b╬\\fu╬r = 0.0005 mm < 0.001 mm: Flanschbreite fehlt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.source);
    const std::string saved = Type_And_Save(c.entry, c.title);
    EXPECT_EQ(Values_Of(Line_Of(saved, GIRDER_LINE))[static_cast<std::size_t>(c.entry.value - 1)], c.saved)
        << Line_Of(saved, GIRDER_LINE);

    const std::string trace = Trace();
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
    const std::size_t box = trace.find(std::string("Draw_Message \xAE") + c.title + "\xAF\n");
    EXPECT_EQ(Reason_Of_Box(trace, box), Cp(c.box)) << trace;
    EXPECT_EQ(Text_Drawn_Before(trace, c.x, c.y, box), c.shown) << trace;

    // The batch runs of the file saved and of the sample with the value
    // typed read from it say the same and come to the same max U.
    char held[32];
    std::snprintf(held, sizeof held, "%f", std::atof(c.entry.typed));
    const std::string list = Batch_List_Of(saved);
    const std::string read = Batch_List_Of(
        With_Value(Read_File(COMPONENT + "B001_0" + c.entry.sample + ".INP"), GIRDER_LINE, c.entry.value, held));
    for (const std::string& written : {list, read}) batch_run::Expect_List(written, {Cp(c.list)}, {}, c.passes);
    EXPECT_EQ(Max_U_Of_List(list), Max_U_Of_List(read));
  }
}

}  // namespace
