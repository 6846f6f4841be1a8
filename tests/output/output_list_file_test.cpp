// The list file head and the shared list pieces.  Expected bytes written by
// hand from the head steps (reserve, "#CONTENTS", product title table) and
// the cell and item rules.
#include "output/output_list_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "list_capture.h"
#include "output/numbered_headings.h"
#include "output/verdict_markers.h"
#include "shell/program_values.h"
#include "support/test_support.h"

namespace {

using output_test::List_Capture;
using test_support::Read_File;
using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;
using test_support::Write_File;

// These are literal bytes, so the expected texts do not follow a change to the markers in the code
// under test.
const std::string RED = "\xCE{C 1 230 0 0}";
const std::string RESET = "\xCE{C 768}";

// EC3_TEST_DATA must be a quoted literal, because it is joined to the path by literal
// concatenation.
const std::string TEST_EXEC = std::string(EC3_TEST_DATA "/output/EXEC");

// A position "B001" with file number 1 in a temporary directory.
class OutputListFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Register_Stdio_Table();
    Close_Text_Block(nullptr);
    // The component path and the suffix together name the list file: B001 and _01.OLI give the
    // B001_01.OLI that List_Path returns. Change all three together.
    Set_Component_Id(directory_.file("B001").c_str());
    Program.list_file_suffix = "_01.OLI";
  }
  std::string List_Path() const { return directory_.file("B001_01.OLI"); }
  // GoogleTest builds a new fixture for each test, so every test has its own directory, which
  // already exists when SetUp runs.
  Temporary_Directory directory_;
};

// The list head without a product title, for number 12 and a reserve of 16 cm.
const std::string HEAD_OF_POSITION_12 = "#OLI reserveSpaceCM 16\n#CONTENTS\n POS. 12: Hallendach\n";

TEST_F(OutputListFile, HeadWithProductTitleFromTheVersionFile) {
  Scoped_Environment_Variable exec("EXEC", TEST_EXEC.c_str());
  // Number 160 selects the directory Z9-STRIX and the code PLAKO. The product name in the title
  // therefore comes from the edition, not from the name in the version file.
  Scoped_Environment_Variable edition("WKE_APPLICATION_NUMBER", "160");
  File_Handle list = Open_Output_List("12", "Hallendach", LIST_HEAD_RESERVE_WITH_GRAPHIC_CM, 0);
  ASSERT_NE(list.get(), nullptr);
  // The list must be closed before it is read back, since buffered output may not have reached the
  // file earlier.
  EXPECT_EQ(Close_Output_List(std::move(list)), 0);
  // The fixture's first line names Z9-BEULE and ends in 3.2.00; its last
  // '<' line is "<02".
  EXPECT_EQ(Read_File(List_Path()),
            HEAD_OF_POSITION_12 +
                "#OLI storeYPosition 1\n#OLI setMarginsCM 1 12.5 0\n"
                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
                " \xCESZ9-PLAKO Beulnachweise nach EN 1993-1-5, Version 3.2.02\n#END_OF_TEXT\n"
                "#OLI restoreYPosition 1\n#OLI setMarginsCM 1 0 0\n");
}

// Two causes, one result: first EXEC is set but the edition has no version file, then EXEC itself
// is missing. In both cases the list is still created with its complete contents entry.
TEST_F(OutputListFile, AMissingVersionFileOrExecDropsOnlyTheProductTitle) {
  Scoped_Environment_Variable edition("WKE_APPLICATION_NUMBER", "162");  // no Z9-STRAV in the fixture
  {
    // The inner block ends this setting of EXEC before the next one begins.
    Scoped_Environment_Variable exec("EXEC", TEST_EXEC.c_str());
    Close_Output_List(Open_Output_List("12", "Hallendach", 16.0, 0));
    EXPECT_EQ(Read_File(List_Path()), HEAD_OF_POSITION_12);
  }
  Scoped_Environment_Variable no_exec("EXEC", nullptr);
  // This overrides the 162 set above, so that the missing EXEC is the only reason left for the
  // title to be absent.
  Scoped_Environment_Variable plate_buckling("WKE_APPLICATION_NUMBER", "160");
  Close_Output_List(Open_Output_List("12", "Hallendach", 16.0, 0));
  EXPECT_EQ(Read_File(List_Path()), HEAD_OF_POSITION_12);
}

TEST_F(OutputListFile, ContentsEntryFromNumberAndTitle) {
  // Without EXEC no product title follows, so the whole file can be compared with the head alone.
  Scoped_Environment_Variable no_exec("EXEC", nullptr);
  struct Case {
    const char* number;
    const char* title;
    const char* line;
  };
  // The colon appears only when both parts are present, and "POS." only with a number. Null counts
  // as empty, and with neither part the entry is still written as an empty line.
  const Case cases[] = {
      {"12", "Hallendach", " POS. 12: Hallendach"},
      {"12", "", " POS. 12"},
      {"", "Hallendach", " Hallendach"},
      {"", "", ""},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each pass opens the same path, so the comparison also requires that the earlier content is
    // replaced.
    Close_Output_List(Open_Output_List(c.number, c.title, LIST_HEAD_RESERVE_CM, 0));
    EXPECT_EQ(Read_File(List_Path()), "#OLI reserveSpaceCM 6\n#CONTENTS\n" + std::string(c.line) + "\n");
  }
}

// Only the second run's file is read. A level 2 heading without a level 1 before it is 0.1; if
// opening the list did not reset the counters, the second run would show 0.2.
TEST_F(OutputListFile, TheHeadResetsTheNumberingAndCloseEndsTheLastBlock) {
  Scoped_Environment_Variable no_exec("EXEC", nullptr);
  for (int run = 0; run < 2; ++run) {
    File_Handle list = Open_Output_List("1", "", 6.0, 0);
    Write_Numbered_Heading(list.get(), 2, "Eingabe");
    // The text block is left open on purpose: the end lines expected below must come from
    // Close_Output_List.
    Write_List_Text(list.get(), "offen");
    EXPECT_EQ(Close_Output_List(std::move(list)), 0);
  }
  const std::string text = Read_File(List_Path());
  EXPECT_NE(text.find("#OLI setBookmark 0 \xAE\xCE@0.1. Eingabe\xAF\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\n#SHOWPARA\n0x0\n4\n-1\n offen\n#END_OF_TEXT\n0x0\n-1\n")) << text;
}

// The directory "missing" does not exist, so the file cannot be created. Closing the resulting
// empty handle returns 0, not an error.
TEST_F(OutputListFile, AListThatCannotBeCreatedGivesNone) {
  Set_Component_Id(directory_.file("missing/B001").c_str());
  EXPECT_EQ(Open_Output_List("1", "", 6.0, 0).get(), nullptr);
  EXPECT_EQ(Close_Output_List(nullptr), 0);
}

TEST_F(OutputListFile, ACloseThatLosesDataIsReported) {
  // On Linux, writes to /dev/full fail for lack of space. The short text fits the stream's buffer,
  // so the failure shows up only when closing flushes it.
  File_Handle full(std::fopen("/dev/full", "w"));
  if (!full) GTEST_SKIP() << "no /dev/full on this machine";
  Print_If_File(full.get(), "#CONTENTS\n");
  EXPECT_EQ(Close_Output_List(std::move(full)), 1);
}

TEST(EditionCode, FromTheApplicationNumber) {
  struct Case {
    const char* number;
    const char* code;
    const char* directory;
  };
  const Case cases[] = {{"160", "PLAKO", "Z9-STRIX"},
                        {"162", "DOSKA", "Z9-STRAV"},
                        {"163", "TRAVO", "Z9-STRUN"},
                        {"161", "??", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Scoped_Environment_Variable edition("WKE_APPLICATION_NUMBER", c.number);
    EXPECT_STREQ(Get_Edition_Code(), c.code);
    // A std::string must not be built from null, so null is turned into an empty text on both
    // sides.
    EXPECT_EQ(Get_Edition_Directory() ? std::string(Get_Edition_Directory()) : "",
              c.directory ? c.directory : "");
  }
}

TEST(ReadProgramVersion, FirstLineWithTheLastPatchFromALessThanSign) {
  struct Case {
    const char* source;
    std::string file;
    std::string text;
  };
  // The two characters after the last usable '<' replace the last two of the first line: V1.00
  // with <07 becomes V1.07. A '<' with fewer than two characters after it is passed over, and a
  // first line shorter than two characters stays as it is.
  const Case cases[] = {
      {"one line", "Z9-PLAKO V1.00\n", "Z9-PLAKO V1.00"},
      {"no line end: nothing is cut off", "Z9-PLAKO V1.00", "Z9-PLAKO V1.00"},
      {"CR LF line ends", "Z9-PLAKO V1.00\r\n<07 Korrektur\r\n", "Z9-PLAKO V1.07"},
      {"the last '<' of the file wins", "Z9 V1.00\n<<AB\nx <05 y\n", "Z9 V1.05"},
      {"fewer than two characters after '<' count for nothing", "Z9 V1.00\nx<\n<9\n", "Z9 V1.00"},
      {"a first line of one character takes no patch", "A\n<07\n", "A"},
      {"an empty line", "\n<07\n", ""},
      {"an empty file", "", ""},
      {"a long first line is cut to 255", test_support::Joined({std::string(300, 'v'), "\n"}), std::string(255, 'v')},
  };
  Temporary_Directory exec;
  Scoped_Environment_Variable variable("EXEC", exec.path().c_str());
  std::filesystem::create_directory(exec.path() / "Z9-STRIX");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // The file is rewritten for each case, so the reader has to look at it anew on every call.
    Write_File(exec.file("Z9-STRIX/VERSION"), c.file);
    const char* text = Read_Program_Version("Z9-STRIX");
    // The assertion stops the test here, because building a std::string from null below would be
    // undefined.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), c.text);
  }
  // Here EXEC is good but the directory was never created. In the last check the file exists but
  // EXEC is missing. Both give null, unlike an empty file, which gives an empty text.
  EXPECT_EQ(Read_Program_Version("Z9-STRUN"), nullptr);
  Scoped_Environment_Variable no_exec("EXEC", nullptr);
  EXPECT_EQ(Read_Program_Version("Z9-STRIX"), nullptr);
}

// The cell's texts by hand from the cell's rules (output_list_file.h).
TEST(UtilisationCell, CasesOfTheCell) {
  struct Case {
    double reference, utilisation;
    std::string cell;
  };
  // The \xCEu and \xCEr markers appear when the utilisation matches the reference, and red when it
  // is above 1; the two are independent, as 0.5 against 0.5 and 1.5 against 0.5 show. Without its
  // \xCE markers every cell is 8 characters wide, so columns stay aligned.
  const Case cases[] = {
      {1.2, 1.2, " " + RED + "\xCEu  1.200\xCEr" + RESET},
      {1.2, 0.0, "   ---  "},
      {1.2, -1.0, RED + "  Fehler" + RESET},
      {0.5, 0.5, " \xCEu  0.500\xCEr"},
      {0.8, 0.5, "   0.500"},
      // The band of output/utilisation.h: 1.0005 counts and prints as 1,
      // 1.001 is above 1 and red; |U| up to 0.001 is nothing computed.
      {1.001, 1.001, " " + RED + "\xCEu  1.001\xCEr" + RESET},
      {1.0, 1.0005, " \xCEu  1.000\xCEr"},
      {1.2, 0.0005, "   ---  "},
      {1.2, -0.0005, "   ---  "},
      {1.2, std::nan(""), RED + "  Fehler" + RESET},
      {0.5, 1.5, " " + RED + "  1.500" + RESET},
      {-2.0, -1.0, "  -1.000"},  // marking switched off by the caller
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reference << ", " << c.utilisation);
    List_Capture list;
    // The return value is 0 even for the cells that read "Fehler".
    EXPECT_EQ(Write_Utilisation_Cell(list.get(), c.reference, c.utilisation), 0);
    EXPECT_EQ(list.text(), c.cell);
  }
  EXPECT_EQ(Write_Utilisation_Cell(nullptr, 1.0, 1.0), 0);
}

// The separator is written in front of an item, not after it, so the last one has none. At index 3
// a line break takes its place, which is why "c" has no semicolon. The per cent sign in "50% Last"
// must come out as plain text.
TEST(ListItems, RunOnWithNewLinesAfterEveryThirdItem) {
  List_Capture list;
  const char* items[] = {"a", "b", "c", "d", "50% Last"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Write_List_Item(list.get(), i, 3, items[i]), i);
  // An empty item leaves no trace, not even a separator.
  Write_List_Item(list.get(), 5, 3, "");
  Write_List_Item(nullptr, 6, 3, "x");
  Close_Text_Block(list.get());
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a;  b;  c\n d;  50% Last\n#END_OF_TEXT\n0x0\n-1\n");
}

// Index 3 is a multiple of the assumed 3, so it starts a new line even though nothing was written
// before it; the first line holds just its leading space. Index 4 then runs on after a separator.
TEST(ListItems, NoItemsPerLineCountsAsThree) {
  List_Capture list;
  Write_List_Item(list.get(), 3, 0, "x");
  Write_List_Item(list.get(), 4, -1, "y");
  Close_Text_Block(list.get());
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n \n x;  y\n#END_OF_TEXT\n0x0\n-1\n");
}

// Only the first call writes. A height of 0.4, a width of 0.9 and an empty name each suppress the
// whole block, so no opening lines are left behind. The name is given without folder or extension;
// both are added in the output.
TEST(FontPicture, BlockOfOnePictureWithinItsLimits) {
  List_Capture list;
  EXPECT_EQ(Write_Font_Picture_Block(list.get(), "schnittgroessen_b", 3.0, 2.5), 0);
  Write_Font_Picture_Block(list.get(), "zu_niedrig", 3.0, 0.4);
  Write_Font_Picture_Block(list.get(), "zu_schmal", 0.9, 2.5);
  Write_Font_Picture_Block(list.get(), "", 3.0, 2.5);
  EXPECT_EQ(list.text(),
            "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n"
            "27 0 2.500000 %FONT%\\schnittgroessen_b.ocm\n-1\n");
}

}  // namespace
