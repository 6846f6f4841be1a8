// A value typed into a number field at the window, as a person enters it:
// the box of a value refused comes as the value is taken with Enter, not
// only when the edit is left with Escape (online calculation off, where
// Enter once went on to the next field at once and the box waited for the
// Escape that ended the chain); and a number wider than its field is shown
// in a form that fits, never cut to another number (the partial factor
// gamma_M2 typed 1e9 once read "100000").
#include <gtest/gtest.h>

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

}  // namespace
