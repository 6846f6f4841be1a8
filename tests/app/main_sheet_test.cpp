// The interactive start of the program as the environment runs it: the main
// sheet of each edition, and a whole session on a copy of the sample
// played by an interaction script (the places it clicks: main_sheet_places.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/program_session.h"
#include "support/test_support.h"

namespace {

using app_test::COMPONENT;
using app_test::Contains;
using test_support::Read_File;
using test_support::Write_File;

class Interactive_Start : public app_test::Program_Session {};

// Start-up of each edition, without a script: the frame title from the
// position text file, the help file of the edition, the register members
// 70 pixels wide and 71 apart from x = 4 (tab 3 for 162 and 163 only), the
// online icon's "off" tile (column 391) at x 852 + 45; the run waits for
// the user and the stand-in ends it with 3, having written nothing.
TEST_F(Interactive_Start, TheMainSheetOfEachEdition) {
  struct Row {
    const char* edition;
    const char* help_file;  // none: no help
    std::vector<std::string> members;
  };
  const std::string system = "4 74 \xAESystem\xAF 10001";
  const Row rows[] = {
      {"160", "QLMB_160.HLP", {system, "75 145 \xAE" "Beulfeld\xAF 10002", "146 216 \xAELasten\xAF 10004"}},
      {"162", "QLMB_162.HLP",
       {system, "75 145 \xAE" "Erm\x81" "dung\xAF 10002", "146 216 \xAEKerbf\x84lle\xAF 10003",
        "217 287 \xAELasten\xAF 10004"}},
      {"163", "QLMB_163.HLP",
       {system, "75 145 \xAELasteinleitung\xAF 10002", "146 216 \xAELasten GZT\xAF 10003",
        "217 287 \xAELasten\xAF 10004"}},
      {"145", nullptr, {system, "75 145 \xAE" "Details\xAF 10002", "146 216 \xAELasten\xAF 10004"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.edition);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = row.edition;
    environment_["WKE_TRACE_DRAWING"] = "1";
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run("work");
    EXPECT_EQ(result.exit_code, 3) << result.standard_error;
    const std::string trace = Read_File(tree_.file("trace"));
    EXPECT_TRUE(Contains(trace, "WKESetFrameTitle \xAEPosition 1: Kranbahntr\x84ger Achse B\xAF\n")) << trace;
    EXPECT_EQ(Contains(trace, "Init_Helpview"), row.help_file != nullptr);
    if (row.help_file) {
      EXPECT_TRUE(Contains(trace, "Init_Helpview \xAE" + tree_.file("private") + "/" + row.help_file + "\xAF\n"));
    }
    std::size_t at = 0;
    for (const std::string& member : row.members) {
      at = trace.find("Add_Member_to_Register 1 " + member, at);
      EXPECT_NE(at, std::string::npos) << member;
      if (at == std::string::npos) break;
    }
    EXPECT_EQ(trace.find("Add_Member_to_Register", at + 1), std::string::npos);
    EXPECT_TRUE(Contains(trace, "pxDrawPartialTransparentDIB \xAE" "Buttons.bmp\xAF 391 51 435 87 897 9 941 45"));
    EXPECT_TRUE(Contains(trace, "WKESetCloseFct set"));
    EXPECT_EQ(Read_File(tree_.file("work/B001_01.INP")), Read_File(COMPONENT + "B001_01.INP"));
    EXPECT_FALSE(std::filesystem::exists(tree_.path() / "work/B001_01.OLI"));
  }
}

// A whole session on the sample: tab 2, tab 4, online calculation on (the
// position is computed), "Vorschau" (the list and its page), "Ende" and OK
// ("speichern und beenden").  The run ends with 1; the position file is the
// sample but for the online switch; the list is the one a batch run of the
// saved file writes, byte for byte, with the sample's U = 0.647 (the hand
// calculation of tests/calculation/example_position_test.cpp).  A press on
// an icon or a tab acts also when the pointer rested in the content area
// just before (the content area's loop ends and hands the press on).
// Without a viewer the preview says in a box where the page is.
TEST_F(Interactive_Start, ASessionSavesThePositionAndItsList) {
  const struct {
    const char* source;
    const char* before_end;
  } cases[] = {
      {"straight to Ende", ""},
      {"the pointer rests in the content area before Ende", "move 600 600\n"},
      {"the pointer rests in the content area before tab 1 and before Ende",
       "move 600 600\nclick 40 30\nmove 600 600\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    const auto result = Run_Script(std::string("click 110 30\nclick 181 30\nclick 919 27\nclick 1072 27\n") +
                                   c.before_end + "click 1252 27\nclick 725 570\n");
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;

    std::string expected = Read_File(COMPONENT + "B001_01.INP");
    const std::size_t line_2 = expected.find('\n') + 1;
    ASSERT_EQ(expected.substr(line_2, 11), " 0 1 0 0 0\n");
    expected.replace(line_2, 11, " 0 1 0 0 1\n");
    const std::string saved = Read_File(tree_.file("work/B001_01.INP"));
    EXPECT_EQ(saved, expected);

    const std::string list = Read_File(tree_.file("work/B001_01.OLI"));
    EXPECT_TRUE(Contains(list, "max U = 0.647")) << list;
    EXPECT_TRUE(Contains(Read_File(tree_.file("temp/beulres.dat")), "   1     0.647    ja  \n"));
    EXPECT_TRUE(std::filesystem::exists(tree_.path() / "work/B001_01.html"));
    const std::string trace = Read_File(tree_.file("trace"));
    EXPECT_TRUE(Contains(trace, "Quick_OLI_View \xAE" "B001\xAF")) << trace;
    EXPECT_TRUE(Contains(trace, "Die Liste ist als Seite " + tree_.file("work/B001_01.html") + " geschrieben."))
        << trace;

    // The batch run of the saved file writes the same list.
    EXPECT_EQ(Batch_List_Of(saved), list);
  }
}

// "drucken" without a print command: the page is printed into a PDF
// beside the list by headless Chromium and a box says where it is; without
// Chromium (PATH without it) the box says where the page is.
TEST_F(Interactive_Start, APrintWithoutAPrintCommandSaysWhereTheListIs) {
  const struct {
    const char* source;
    const char* path;  // PATH of the run, none: this one's
    const char* file;
    const char* said;
  } cases[] = {
      {"with Chromium: the PDF", nullptr, "work/B001_01.pdf", " gedruckt."},
      {"without Chromium: the page", "/nonexistent", "work/B001_01.html", " geschrieben."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    std::filesystem::remove(tree_.file("trace"));
    if (c.path) environment_["PATH"] = c.path;
    const auto result = Run_Script("click 1117 27\nclick 1252 27\nclick 545 526\nclick 725 570\n");
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    EXPECT_TRUE(std::filesystem::exists(tree_.file(c.file)));
    EXPECT_TRUE(Contains(Read_File(tree_.file("trace")), " " + tree_.file(c.file) + c.said)) << Read_File(tree_.file("trace"));
  }
}

// "drucken" and then "speichern und beenden": the list saved is the one
// printed, and the PDF printed of it stays beside it; after a change of
// the input (the girder's h typed 1000 mm on tab "System") the list saved
// is another one, and the PDF of the earlier input goes.  The save once
// wrote the list anew whatever it held, and so removed the PDF just
// printed.
TEST_F(Interactive_Start, TheSaveKeepsThePdfPrintedOfItsInput) {
  const struct {
    const char* source;
    const char* after_print;
    bool kept;
  } cases[] = {
      {"printed, then saved", "", true},
      {"printed, h changed, then saved", "click 260 343\ntype \"1000\"\nkey enter\nkey escape\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    const auto result =
        Run_Script(std::string("click 1117 27\n") + c.after_print + "click 1252 27\nclick 725 570\n");
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string printed = Read_File(tree_.file("trace"));
    ASSERT_TRUE(Contains(printed, " " + tree_.file("work/B001_01.pdf") + " gedruckt.")) << printed;
    EXPECT_EQ(std::filesystem::exists(tree_.file("work/B001_01.pdf")), c.kept);
    EXPECT_NE(Read_File(tree_.file("work/B001_01.OLI")), "");
  }
}

// A new position opens without a notice: its sections name no profile and
// have no kind yet, which is no choice to refuse.  A stored library girder
// that its page cannot take (a channel's name where I sections are asked
// for) stays as read for the input check: the page says nothing of it (it
// once said so in a box titled "Profilauswahl" and saved another profile).
TEST_F(Interactive_Start, ANewPositionAndAStoredChannelOpenWithoutAPageNotice) {
  for (const char* edition : {"160", "162", "163"}) {
    SCOPED_TRACE(edition);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = edition;
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run("work", {}, "7");  // no B001_07.INP: a new position
    EXPECT_EQ(result.exit_code, 3) << result.standard_error;
    EXPECT_FALSE(Contains(Read_File(tree_.file("trace")), "Draw_Message")) << Read_File(tree_.file("trace"));
  }
  SetUp();
  environment_["WKE_APPLICATION_NUMBER"] = "162";
  environment_["WKE_TRACE_DRAWING"] = "1";
  std::filesystem::remove(tree_.file("trace"));
  std::string channel = Read_File(COMPONENT + "B001_02.INP");
  channel.replace(channel.find(" HE400A~"), 8, " UPN200~");
  Write_File(tree_.file("work/B001_02.INP"), channel);
  Write_File(tree_.file("work/B001_02.TXT"), Read_File(COMPONENT + "B001_02.TXT"));
  const auto result = Run_Script("", "2");
  EXPECT_EQ(result.exit_code, 3) << result.standard_error;
  const std::string trace = Read_File(tree_.file("trace"));
  EXPECT_NE(trace.find("pxText 30 85 \xAEMaterial\xAF"), std::string::npos);  // tab 1 is drawn
  EXPECT_EQ(trace.find("Draw_Message \xAEProfilauswahl\xAF"), std::string::npos) << trace;
}

}  // namespace
