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
#include <gtest/gtest.h>

#include <string>

#include "app/position_text.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

constexpr int GIRDER_LINE = 26, B_FU = 7;

std::string Cp(const std::string& utf8) { return cp850::Utf8_To_Cp850(utf8); }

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

}  // namespace
