// A library girder whose profile or values cannot be taken is refused by
// name in batch and at the window, and kept as read:
//
// - a profile the library lacks (the 163 sample with line 26 `1 5 ...`, a
//   library H profile, and line 27 `HE999X~...`): the batch list and the
//   one box name HE999X, and a save keeps the name and the dimensions read.
//   The window once saved the name as "???" with every dimension and both
//   throats 0, the list said "Profil ???", and the only box spoke of the
//   rail's width;
// - a negative dimension stored with a library profile (the 162 sample,
//   HE400A, with h, t_w, b_fo, t_fo, b_fu, t_fu or r negative on line 26):
//   one box names the field and the profile, a save keeps the value read,
//   and the batch run of the saved file refuses it again.  The window once
//   took the library's values for it without a word, and the saved file
//   passed at 0.826.
//
// Sessions on the screen of 1280 × 1024 pixels, opened and saved unchanged
// ("Ende", "speichern und beenden").
#include <gtest/gtest.h>

#include <string>

#include "app/position_text.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

constexpr int GIRDER_LINE = 26, NAME_LINE = 27;
constexpr int SOURCE = 1, H = 3, T_W = 4, B_FO = 5, T_FO = 6, B_FU = 7, T_FU = 8, R = 10;

std::string Sample(const char* file) { return Read_File(COMPONENT + "B001_0" + file + ".INP"); }

class Library_Girder_Session : public Program_Session {};

TEST_F(Library_Girder_Session, AProfileTheLibraryLacksIsNamedAndKeptWithItsDimensions) {
  environment_["WKE_APPLICATION_NUMBER"] = "163";
  const std::string name = "HE999X" + std::string(33, '~');  // 39 characters, as the writer pads a name
  std::string position = With_Value(Sample("3"), GIRDER_LINE, SOURCE, "1");
  position = With_Value(position, GIRDER_LINE, 2, "5");
  position = With_Value(position, NAME_LINE, 1, name);
  const std::string saved = Open_And_Save_Unchanged(position);
  EXPECT_EQ(Line_Of(saved, GIRDER_LINE), Line_Of(position, GIRDER_LINE));
  EXPECT_EQ(Line_Of(saved, NAME_LINE), Line_Of(position, NAME_LINE));

  const std::string trace = Trace();
  EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
  const std::size_t box = trace.find("\nDraw_Message \xAE" "Eingabefehler\xAF\n");
  EXPECT_EQ(Reason_Of_Box(trace, box + 1), "Fehler: Profil HE999X ist in der Profilbibliothek nicht vorhanden !")
      << trace;

  for (const std::string& file : {position, saved}) {
    const std::string list = batch_run::Failure_Lines_Joined(Batch_List_Of(file));
    EXPECT_TRUE(Contains(list, "Fehler: Profil HE999X ist in der Profilbibliothek nicht vorhanden")) << list;
    EXPECT_FALSE(Contains(list, "???")) << list;
    EXPECT_TRUE(Contains(list, batch_run::CAPACITY_FAILED)) << list;
    EXPECT_FALSE(Contains(list, batch_run::PROOF_DONE)) << list;
  }
}

TEST_F(Library_Girder_Session, ANegativeStoredDimensionIsRefusedByFieldAndProfileAndKept) {
  struct Case {
    int value;
    const char* entered;
    const char* field;  // as the list names it
  };
  const Case cases[] = {{H, "-390.000000", "h"},          {T_W, "-11.000000", "t╬\\w╬r"},
                        {B_FO, "-300.000000", "b╬\\fo╬r"}, {T_FO, "-19.000000", "t╬\\fo╬r"},
                        {B_FU, "-300.000000", "b╬\\fu╬r"}, {T_FU, "-19.000000", "t╬\\fu╬r"},
                        {R, "-27.000000", "r"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "162";
    const std::string position = With_Value(Sample("2"), GIRDER_LINE, c.value, c.entered);
    const std::string saved = Open_And_Save_Unchanged(position);
    EXPECT_EQ(Line_Of(saved, GIRDER_LINE), Line_Of(position, GIRDER_LINE));
    EXPECT_EQ(Line_Of(saved, NAME_LINE), Line_Of(position, NAME_LINE));

    const std::string trace = Trace();
    EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
    std::string field = c.field;  // the window's form: its subscript after "_"
    if (const std::size_t at = field.find("╬\\"); at != std::string::npos) {
      field.replace(at, std::string("╬\\").size(), "_");
      field.erase(field.find("╬r"));
    }
    const std::string box = "\nDraw_Message \xAE" "Eingabefehler\xAF\n  \xAE" +
                            Cp("Fehler: Träger HE400A " + field + " negativ !") + "\xAF\n";
    EXPECT_EQ(Occurrences(trace, box), 1u) << trace;

    const std::string value = std::string(c.entered).substr(0, std::string(c.entered).find('.') + 2);
    const std::string list = Batch_List_Of(saved, "1");
    EXPECT_TRUE(Contains(list, Cp(std::string("Fehler: Träger HE400A ") + c.field + " = " + value + " mm < 0")))
        << list;
    EXPECT_TRUE(Contains(list, batch_run::CAPACITY_FAILED)) << list;
    EXPECT_FALSE(Contains(list, batch_run::PROOF_DONE)) << list;
  }
}

}  // namespace
