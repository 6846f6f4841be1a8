// A value typed into a number field at the window, as a person enters it:
// the box of a value refused comes as the value is taken with Enter, not
// only when the edit is left with Escape (online calculation off, where
// Enter once went on to the next field at once and the box waited for the
// Escape that ended the chain); and a number wider than its field is shown
// in a form that fits, never cut to another number (the partial factor
// gamma_M2 typed 1e9 once read "100000").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "app/window_model.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

class Field_Entry_Session : public Program_Session {};

// The 160 sample (online calculation off), its girder's web thickness t_w
// (text at (249, 369) on tab "System") typed -13 and taken with Enter: the
// box that refuses it comes before the next key.
TEST_F(Field_Entry_Session, TheBoxOfAValueRefusedComesAtEnter) {
  ASSERT_EQ(Values_Of(Line_Of(Read_File(COMPONENT + "B001_01.INP"), 2))[4], "0") << "online calculation off";
  const auto result = Run_Script(
      "screen 1280 1024\n"
      "click 261 365\ntype \"-13\"\nkey enter\n"
      "expect_message \"Fehler: Tr\\x84ger t_w negativ !\"\n"
      "key escape\n" +
      std::string(END) + END_DISCARD);
  EXPECT_EQ(result.exit_code, 0) << result.standard_error;
}

// The 163 sample with its own partial factors ("genormt" off), gamma_M2
// typed 1e9 and taken: the field shows "1e9" in its six places ("%6.2f"),
// the value it holds, and the file saved holds 1e9.
TEST_F(Field_Entry_Session, ANumberWiderThanItsFieldIsShownWithAnExponent) {
  environment_["WKE_APPLICATION_NUMBER"] = "163";
  environment_["WKE_TRACE_DRAWING"] = "1";
  std::string clicks;
  {
    Window_Model window("163", Read_File(COMPONENT + "B001_03.INP"));
    window.Show(1);
    clicks = window.Clicks(&Current_Position.safety_factors.mode, 0);
    window.Choose(&Current_Position.safety_factors.mode, 0);
    clicks += window.Type(&Current_Position.safety_factors.gamma_M2, "1e9");
  }
  ASSERT_FALSE(clicks.empty());
  test_support::Write_File(tree_.file("work/B001_03.INP"), Read_File(COMPONENT + "B001_03.INP"));
  test_support::Write_File(tree_.file("work/B001_03.TXT"), Read_File(COMPONENT + "B001_03.TXT"));
  const auto result = Run_Script("screen 1280 1024\n" + clicks + END + END_SAVE, "3");
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;
  const std::string trace = Trace();
  EXPECT_TRUE(Contains(trace, "\xAE   1e9\xAF")) << "the field shows 1e9";
  EXPECT_FALSE(Contains(trace, "\xAE" "100000\xAF"));
  EXPECT_TRUE(Contains(Line_Of(Work_File("B001_03.INP"), 6), " 1000000000.000000 ")) << Work_File("B001_03.INP");
}

// Escape restores the value shown before typing: nothing is taken, no box
// comes, and the position saved keeps its value; Enter takes the same
// typing.  V_z of the sample's combination on tab 4 (180 kN; the field at
// content (226, 186), the screen point (245, 237)) typed 300, and its web
// thickness t_w on tab "System" (6 mm; (261, 365)) typed 8, each ended by
// Escape and, as the counterpart, by Enter (then Escape in the field it
// opens).  Online calculation stays off.
TEST_F(Field_Entry_Session, EscapeRestoresTheValueShownBeforeTyping) {
  const std::string sample = Read_File(COMPONENT + "B001_01.INP");
  const std::string unchanged = Open_And_Save_Unchanged(sample);
  const struct {
    const char* source;
    std::string script;
    bool taken;
    const char* saved;  // a piece of the file saved when taken
  } cases[] = {
      {"V_z typed 300, Escape", std::string(THIRD_MEMBER) + "click 245 237\ntype \"300\"\nkey escape\n", false, ""},
      {"V_z typed 300, Enter", std::string(THIRD_MEMBER) + "click 245 237\ntype \"300\"\nkey enter\nkey escape\n", true,
       " -1500000.000000 300000.000000 "},
      {"t_w typed 8, Escape", "click 261 365\ntype \"8\"\nkey escape\n", false, ""},
      {"t_w typed 8, Enter", "click 261 365\ntype \"8\"\nkey enter\nkey escape\n", true,
       " 0 4 1032.000000 8.000000 280.000000 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    test_support::Write_File(tree_.file("work/B001_01.INP"), sample);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script("screen 1280 1024\n" + c.script + END + END_SAVE);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    EXPECT_FALSE(Contains(Trace(), "\nDraw_Message")) << Trace();
    const std::string saved = Work_File("B001_01.INP");
    if (c.taken) {
      EXPECT_NE(saved, unchanged);
      EXPECT_TRUE(Contains(saved, c.saved)) << saved;
    } else {
      EXPECT_EQ(saved, unchanged);
    }
  }
}

}  // namespace
