// Names typed at the window, in every edition: the material's identifier
// ("Kennung"), every text field of every register tab (a combination's
// designation in each load table, a profile's name where the page offers
// one) and the preliminary remarks of the print-control dialog.  Whatever
// the bytes typed, the list the window writes as it saves, and the batch
// list of the file it saved, write the list's escape byte 0xCE (╬) by its
// code ("<CE>"), so that no name formats the list; the file saved keeps
// the bytes as typed.
//
// Once "╬BNachweis erbracht" typed into "Kennung" wrote "Stahlgüte S235
// (" 0xCE "BNachweis erbracht)", an emphasised "Nachweis erbracht" in the
// list of a girder that fails, and the saved file carried it into the
// batch list as well.
//
// The sessions run on the screen of 1280 × 1024 pixels; the fields are
// found where the program's pages place them (window_model.h), on each tab
// of the edition.  The samples keep their verdicts and maximum
// utilisations (160 0.647, 162 0.826, 163 0.876): a name changes no
// number.  The 160 sample under N = -3000 kN fails (U = 3000/2318.5 =
// 1.294, the hand calculation of annex_in_force_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "app/window_list_check.h"
#include "app/window_model.h"
#include "batch_run.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using test_support::Read_File;

// What is typed, as the list names it, and as the position file holds it
// (blanks as '~').
const std::string TYPED = "\xCE" "BNachweis erbracht";
const std::string NAMED = "<CE>BNachweis erbracht";
const std::string FILED = "\xCE" "BNachweis~erbracht";

// The identifier's record line: its 25 characters, blanks as '~'.
std::string Identifier_Line(const std::string& typed) {
  std::string line = typed;
  line.resize(25, ' ');
  for (char& c : line)
    if (c == ' ') c = '~';
  return " " + line + "\n";
}

struct Edition {
  const char* edition;
  const char* sample;     // examples/component/B001_0<sample>.INP
  std::vector<int> tabs;  // the register tabs the edition shows
  double max_u;           // the sample's
};
const Edition EDITIONS[] = {
    {"160", "1", {1, 2, 4}, 0.647},
    {"162", "2", {1, 2, 3, 4}, 0.826},
    {"163", "3", {1, 2, 3, 4}, 0.876},
};

std::string Sample(const Edition& e) { return Read_File(COMPONENT + "B001_0" + e.sample + ".INP"); }

// The click on a register tab of the edition.
std::string Tab_Click(const Edition& e, int tab) {
  switch (tab) {
    case 1: return TAB_1;
    case 2: return TAB_2;
    case 3: return THIRD_MEMBER;
    default: return e.tabs.size() == 4 ? FOURTH_MEMBER : THIRD_MEMBER;
  }
}

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

// The script's lines that type the text into a text field: the press opens
// it with its whole text selected, the text typed replaces it, Enter takes
// it and Escape ends the edit of the field the Enter opened.
std::string Typed_Into(const Window_Model::Text_Field& f, const std::string& text) {
  return Click(f.x, f.y) + "type \"" + text + "\"\nkey enter\nkey escape\n";
}

class Typed_Names : public Program_Session {
 protected:
  // The position opened at the window of the edition as B001_01.INP, the
  // script played, and saved at its end ("Ende", "speichern und beenden").
  // The trace holds this session alone.
  void Run_Session(const Edition& e, const std::string& position, const std::string& script) {
    environment_["WKE_APPLICATION_NUMBER"] = e.edition;
    test_support::Write_File(tree_.file("work/B001_01.INP"), position);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", script, END, END_SAVE}));
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    saved_ = Work_File("B001_01.INP");
    window_list_ = Work_File("B001_01.OLI");
    batch_list_ = Batch_List_Of(saved_);
  }

  // Both lists the same but for the window's notes, neither carrying the
  // bytes typed, each naming them as the list names a name.  Every box of
  // the session names them so too.
  void Expect_Named_In_Both_Lists() const {
    EXPECT_EQ(Window_List_Differences(window_list_, batch_list_), "");
    for (const std::string* list : {&window_list_, &batch_list_}) {
      EXPECT_EQ(list->find(TYPED), std::string::npos) << *list;
      EXPECT_NE(list->find(NAMED), std::string::npos) << *list;
    }
    const std::string trace = Trace();
    for (std::size_t at = trace.find("\nDraw_Message "); at != std::string::npos;
         at = trace.find("\nDraw_Message ", at + 1))
      for (const std::string& line : Box_Lines(trace, at + 1))
        EXPECT_EQ(line.find(TYPED), std::string::npos) << line;
  }

  std::string saved_, window_list_, batch_list_;
};

// The identifier typed on tab 1 of each edition's sample ("S╬B235" as well,
// an emphasis inside the grade's own name), and in the 160 sample that
// fails: the list's grade line names it, the verdict and the maximum
// utilisation stay the sample's, and the file saved holds the bytes in
// each of the eight material records that take the position's material
// (the position's own, the rail's, the girder's, the crossing girder's, the
// three groups of longitudinal stiffeners', the transverse stiffeners').
TEST_F(Typed_Names, TheIdentifierTypedIsListedNamedInEachEdition) {
  const struct {
    std::string typed, named;
  } texts[] = {{TYPED, NAMED}, {"S\xCE" "B235", "S<CE>B235"}};
  for (const Edition& e : EDITIONS) {
    for (const bool failing : {false, true}) {
      if (failing && std::string(e.edition) != "160") continue;
      for (const auto& t : texts) {
        SCOPED_TRACE(std::string(e.edition) + (failing ? " failing" : "") + ": " + t.named);
        const std::string position = failing ? With_Value(Sample(e), 57, 1, "-3000000.000000") : Sample(e);
        Window_Model model(e.edition, position);
        model.Show(1);
        const std::vector<Window_Model::Text_Field> fields = model.Text_Fields();
        const auto kennung = std::find_if(fields.begin(), fields.end(), [](const Window_Model::Text_Field& f) {
          return f.buffer == Current_Position.material.name;
        });
        ASSERT_NE(kennung, fields.end());
        ASSERT_TRUE(kennung->visible);
        Run_Session(e, position, Typed_Into(*kennung, t.typed));

        EXPECT_EQ(Occurrences(saved_, Identifier_Line(t.typed)), 8u) << saved_;
        EXPECT_EQ(Window_List_Differences(window_list_, batch_list_), "");
        for (const std::string* list : {&window_list_, &batch_list_}) {
          EXPECT_NE(list->find("Stahlg\x81te S235  (" + t.named + ")"), std::string::npos) << *list;
          EXPECT_EQ(list->find(t.typed), std::string::npos) << *list;
          EXPECT_EQ(list->find("\xCE" "BNachweis erbracht"), std::string::npos) << *list;
          EXPECT_EQ(list->find(CAPACITY_FAILED) == std::string::npos, !failing) << *list;
          if (!failing) {
            EXPECT_NE(list->find(PROOF_DONE), std::string::npos) << *list;
            EXPECT_EQ(Max_U_Of_List(*list), e.max_u) << *list;
          }
        }
      }
    }
  }
}

// "╬BNachweis erbracht" typed into each text field of each tab of the
// three editions, one session a field: every field the pages offer is
// walked (the identifier, each row's designation of each load table, a
// library profile's name), and one whose value reaches no list would fail
// the walk.  The file saved holds the bytes typed.
TEST_F(Typed_Names, EveryTextFieldOfEveryTabNamesTheEscapeByte) {
  for (const Edition& e : EDITIONS) {
    int walked = 0;
    for (const int tab : e.tabs) {
      Window_Model model(e.edition, Sample(e));
      model.Show(tab);
      const std::vector<Window_Model::Text_Field> fields = model.Text_Fields();
      for (std::size_t k = 0; k < fields.size(); ++k) {
        const Window_Model::Text_Field& f = fields[k];
        SCOPED_TRACE(std::string(e.edition) + ", tab " + std::to_string(tab) + ", field " + std::to_string(k + 1) +
                     " at " + std::to_string(f.x) + ", " + std::to_string(f.y));
        // A field below the screen's part of the page would be one the walk
        // cannot press.
        EXPECT_TRUE(f.visible);
        if (!f.visible) continue;
        Run_Session(e, Sample(e), Tab_Click(e, tab) + Typed_Into(f, TYPED));
        EXPECT_NE(saved_.find(FILED), std::string::npos) << saved_;
        Expect_Named_In_Both_Lists();
        ++walked;
      }
    }
    // The identifier and a designation at the least.
    EXPECT_GE(walked, 2) << e.edition;
  }
}

// The preliminary remarks typed into the comment editor of the print-control
// dialog ("Vorbemerkungen", then "bestätigen" and OK; the places of
// print_dialog_scenarios_test.cpp, the dialog centred on the screen):
// listed under "Vorbemerkungen" as named, saved as typed.
TEST_F(Typed_Names, TheRemarksOfThePrintDialogNameTheEscapeByte) {
  for (const Edition& e : EDITIONS) {
    SCOPED_TRACE(e.edition);
    Run_Session(e, Sample(e),
                test_support::Joined({PRINT_SETTINGS, "click 510 305\nclick 600 500\ntype \"",
                                      TYPED, "\"\nclick 900 370\nclick 790 785\n"}));
    EXPECT_NE(saved_.find(FILED), std::string::npos) << saved_;
    Expect_Named_In_Both_Lists();
    EXPECT_NE(window_list_.find("\xCEHVorbemerkungen\n <CE>BNachweis erbracht\n"), std::string::npos) << window_list_;
    EXPECT_NE(window_list_.find(PROOF_DONE), std::string::npos);
    EXPECT_EQ(Max_U_Of_List(window_list_), e.max_u);
  }
}

}  // namespace
