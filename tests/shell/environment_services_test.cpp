#include "shell/environment_services.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/oli_layout.h"
#include "platform/wke_stdio.h"
#include "platform/cp850_text.h"
#include "support/file_streams.h"
#include "support/test_support.h"

namespace {

using test_support::Temporary_Directory;
using test_support::Write_File;

using test_support::Stream_Of;  // a stream over a byte string for the readers

// Runs a test inside a directory of its own and restores the working
// directory afterwards.
class In_Temporary_Directory : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_.path());
  }
  void TearDown() override { std::filesystem::current_path(old_); }
  Temporary_Directory directory_;
  std::filesystem::path old_;
};

// A long id is kept whole (it used to be cut to 260 characters, which named
// another component); the paths built on it are refused instead.
TEST(ComponentId, LongIdIsKeptWholeAndItsPathsAreRefused) {
  const std::string id(300, 'k');
  EXPECT_EQ(std::string(Set_Component_Id(id.c_str())), id);
  EXPECT_EQ(Component_File_Path("_01.INP"), "");
}

TEST(ComponentId, DirectoryFromSeparatorDriveOrWorkingDirectory) {
  Set_Component_Id("C:pos");
  EXPECT_EQ(Get_Component_Directory(), "C:");
  Set_Component_Id("C:\\wke\\projekt\\B001");
  EXPECT_EQ(Get_Component_Directory(), "C:\\wke\\projekt");
  Set_Component_Id("/srv/wke/projekt/B001");
  EXPECT_EQ(Get_Component_Directory(), "/srv/wke/projekt");
  Set_Component_Id("B001");
  EXPECT_EQ(Get_Component_Directory(), std::filesystem::current_path().string());
  Set_Component_Id(nullptr);
  EXPECT_EQ(Get_Component_Id(), "");
}

// A path is built whole or refused, never cut: a cut path names another
// file (B001_01 for B001_01.INP), which a write or a removal would destroy.
// The environment's limit is 260 characters.
TEST(ComponentId, BuildPathRefusesWhatDoesNotFitInsteadOfCuttingIt) {
  struct Row {
    const char* source;
    std::string id;
    std::size_t size;    // of the buffer
    const char* suffix;
    bool built;
  };
  const std::string id_253(253, 'p');  // with "_01.INP": 260 characters
  const Row rows[] = {
      {"fits the buffer", "B001", 12, "_01.INP", true},
      {"one character more than the buffer holds", "B001", 11, "_01.INP", false},
      {"the buffer of the example, 8", "B001", 8, "_01.INP", false},
      {"260 characters", id_253, 300, "_01.INP", true},
      {"261 characters", id_253, 300, "_01.OLI2", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Set_Component_Id(row.id.c_str());
    std::vector<char> buffer(row.size, 'x');
    EXPECT_EQ(Build_Component_Path(buffer.data(), row.suffix, buffer.size()), row.built ? buffer.data() : nullptr);
    EXPECT_EQ(std::string(buffer.data()), row.built ? row.id + row.suffix : "");
    EXPECT_EQ(Component_File_Path(row.suffix),
              row.id.size() + std::strlen(row.suffix) <= 260 ? row.id + row.suffix : "");
  }
  EXPECT_EQ(Build_Component_Path(nullptr, "_01.INP", 8), nullptr);
}

TEST_F(In_Temporary_Directory, OpenComponentFileRefusesAPathThatWouldBeCut) {
  // 255 + 6 = 261 characters: refused without trying, even though a file
  // with the first 260 characters exists.
  const std::string id(255, 'p');
  Set_Component_Id(id.c_str());
  Write_File(id + "_01.IN", "x");
  EXPECT_EQ(Open_Component_File("_01.IN", "rb").get(), nullptr);
  EXPECT_EQ(Open_Component_File("_01.INP", "rb").get(), nullptr);  // 262 characters

  Set_Component_Id("B001");
  Write_File("B001_01.INP", "x");
  EXPECT_NE(Open_Component_File("_01.INP", "rb").get(), nullptr);
}

TEST_F(In_Temporary_Directory, PositionTitleLayouts) {
  struct Case {
    const char* file;  // none: no position text file
    const char* number;
    const char* title;
  } cases[] = {
      {"12:Hallendach\n", "12", "Hallendach"},
      {"12:Hallendach", "12", "Hallendach"},
      {"Kopf\r\n7\r\nKranbahn Achse B\r\n", "7", "Kranbahn Achse B"},
      // Limits count code-page-850 characters: 6 for the number, 50 for the title.
      {"Kopf\n1234567890\nEin Titel, der deutlich länger ist als fünfzig Zeichen erlaubt\n"_cp, "123456",
       "Ein Titel, der deutlich länger ist als fünfzig Zei"_cp},
      {"", "", ""},
      {nullptr, "", ""},
      // Line ends and carriage returns beyond the kept characters.
      {"1234567\r\n", "123456", ""},
      {"12:Hallendach\r\r\n", "12", "Hallendach"},
      {"12:\r\n", "12", ""},
      {"\n", "", ""},
      {"Kopf\n12\rx\nTitel\n", "12\rx", "Titel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    std::filesystem::remove("B001_03.TXT");
    if (c.file) Write_File("B001_03.TXT", c.file);
    Current_Position_Title = {"old", "old"};
    Load_Position_Title("B0010099", "_03.TXT");  // first four characters name the file
    EXPECT_EQ(Current_Position_Title.number, c.number);
    EXPECT_EQ(Current_Position_Title.title, c.title);
  }
}

// A line of megabytes gives the same number and title as a short one
// (the reader holds only the characters it keeps), and a FIFO in place of
// the file is refused at once instead of waiting for a writer.
TEST_F(In_Temporary_Directory, PositionTitleFromAHugeLineOrAFifo) {
  const std::string filler(2 << 20, 'x');
  struct Case {
    std::string file;
    const char* number;
    const char* title;
  } cases[] = {
      {"12:Hallendach" + filler + "\n", "12", "Hallendach" "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" "xxxxxxxx"},
      {filler + ":Titel\n", "xxxxxx", "Titel"},
      {"Kopf\n7" + filler + "\r\nKranbahn\r\n", "7xxxxx", "Kranbahn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.substr(0, 16));
    Write_File("B001_03.TXT", c.file);
    Load_Position_Title("B001", "_03.TXT");
    EXPECT_EQ(Current_Position_Title.number, c.number);
    EXPECT_EQ(Current_Position_Title.title, c.title);
  }

  std::filesystem::remove("B001_03.TXT");
  ASSERT_EQ(mkfifo("B001_03.TXT", 0600), 0);
  alarm(20);  // a reader that waits for a writer would hang here
  Current_Position_Title = {"old", "old"};
  Load_Position_Title("B001", "_03.TXT");
  alarm(0);
  EXPECT_EQ(Current_Position_Title.number, "");
  EXPECT_EQ(Current_Position_Title.title, "");
}

TEST(QuotedTexts, NamesAndTexts) {
  std::string text;
  auto file = Stream_Of("  \n\t\xAE" "ACTIV\xAF rest");
  EXPECT_EQ(Read_Quoted_Name(file.get(), text), 5);
  EXPECT_EQ(text, "ACTIV");

  file = Stream_Of("ACTIV");
  EXPECT_EQ(Read_Quoted_Name(file.get(), text), 0);
  EXPECT_EQ(text, "");

  file = Stream_Of("x\xAE" "a\xAF");
  EXPECT_EQ(Read_Quoted_Text(file.get(), text), -1);
  EXPECT_EQ(std::fgetc(file.get()), 0xAE);  // only the 'x' was consumed

  file = Stream_Of("\xAE" "ohne Ende");
  EXPECT_EQ(Read_Quoted_Text(file.get(), text), 9);
  EXPECT_EQ(text, "ohne Ende");
}

TEST(QuotedTexts, LongTextsAreCutAndTheRestStaysUnread) {
  std::string text;
  auto file = Stream_Of("\xAE" + std::string(300, 't') + "\xAF");
  EXPECT_EQ(Read_Quoted_Text(file.get(), text), 255);
  EXPECT_EQ(text.size(), 255u);
  EXPECT_EQ(std::fgetc(file.get()), 't');

  file = Stream_Of("\xAE" + std::string(150, 'n') + "\xAF");
  EXPECT_EQ(Read_Quoted_Name(file.get(), text), 99);
  EXPECT_EQ(text, std::string(99, 'n'));
}

TEST(QuotedTexts, SkippingTheRestOfALongTextTheNextTextReadsFromItsStart) {
  struct Case {
    int length;  // of the first text
    int result;
  } cases[] = {{254, 254}, {255, 255}, {256, 256}, {300, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text;
    auto file = Stream_Of("\xAE" + std::string(static_cast<std::size_t>(c.length), 't') + "\xAF \xAE" "next\xAF");
    EXPECT_EQ(Read_Quoted_Text_Skipping_Rest(file.get(), text), c.result);
    EXPECT_EQ(text, std::string(static_cast<std::size_t>(std::min(c.length, QUOTED_TEXT_MAX_LENGTH)), 't'));
    EXPECT_EQ(Read_Quoted_Text_Skipping_Rest(file.get(), text), 4);
    EXPECT_EQ(text, "next");
  }
  std::string text;
  auto file = Stream_Of("next");
  EXPECT_EQ(Read_Quoted_Text_Skipping_Rest(file.get(), text), -1);
}

TEST(KeywordLines, OnlyTheFirstCharactersOfALineCount) {
  auto file = Stream_Of("#EC3\nAC\nACTIV_NADNAME_X \xAE" "B\xAF\nACTIV_NADNAME\nnext\n");
  // The _X line matches first: only the keyword's length counts.
  ASSERT_EQ(Find_Keyword_Line(file.get(), "ACTIV_NADNAME", 1), 1);
  ASSERT_EQ(Find_Keyword_Line(file.get(), "ACTIV_NADNAME", 0), 1);
  char line[32] = "";
  ASSERT_NE(std::fgets(line, sizeof line, file.get()), nullptr);
  EXPECT_STREQ(line, "next\n");  // positioned at the line after the match
  EXPECT_EQ(Find_Keyword_Line(file.get(), "ACTIV_NADNAME", 0), 0);
  ASSERT_EQ(Find_Keyword_Line(file.get(), "ACTIV_NADNAME", 1), 1);  // rewound

  EXPECT_EQ(Find_Keyword_Line(file.get(), "", 1), 0);
  EXPECT_EQ(Find_Keyword_Line(nullptr, "ACTIV", 1), 0);
}

TEST(KeywordLines, KeyLineWithValue) {
  auto file = Stream_Of("A 1\nVERSION_NAD 7\n");
  int value = -1;
  EXPECT_EQ(Find_Key_Line("VERSION_NAD", file.get(), &value), 1);
  EXPECT_EQ(value, 7);
  value = -1;
  EXPECT_EQ(Find_Key_Line("A", file.get(), &value), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(Find_Key_Line("MISSING", file.get(), &value), 0);

  // A long line is one line, not several: its tail never counts as a line start.
  file = Stream_Of(std::string(600, 'x') + "KEY 5\nKEY 6\n");
  EXPECT_EQ(Find_Key_Line("KEY", file.get(), &value), 1);
  EXPECT_EQ(value, 6);
}

TEST(Strings, TrimAndCopy) {
  char target[8];
  EXPECT_EQ(Copy_Trimmed_String("  ab ", target, 8, TRIM_START | TRIM_END | PAD_BLANKS), 7u);
  EXPECT_STREQ(target, "ab     ");

  EXPECT_EQ(Copy_Trimmed_String("abcdefghij", target, 8, 0), 7u);
  EXPECT_STREQ(target, "abcdefg");
  EXPECT_EQ(Copy_Trimmed_String(nullptr, target, 8, 0), 0u);
  EXPECT_STREQ(target, "");
  EXPECT_EQ(Copy_Trimmed_String("x", nullptr, 8, 0), 0u);
  EXPECT_EQ(Copy_Trimmed_String("x", target, 0, 0), 0u);

  char text[] = " \t mitte \n";
  EXPECT_EQ(Trim_Whitespace(text, TRIM_END), 8u);
  EXPECT_STREQ(text, " \t mitte");
  EXPECT_EQ(Trim_Whitespace(text, TRIM_START), 5u);
  EXPECT_STREQ(text, "mitte");
}

// A forwarder that counts the calls of the fprintf slot and passes them on.
int counted_fprintf_calls = 0;
int (*original_fprintf)(std::FILE*, const char*, ...) = nullptr;

int Counting_Fprintf(std::FILE* stream, const char* format, ...) {
  ++counted_fprintf_calls;
  va_list args;
  va_start(args, format);
  const int result = std::vfprintf(stream, format, args);
  va_end(args);
  return result;
}

TEST(StdioTable, ListLayoutCallsWriteThroughTheRegisteredTable) {
  Register_Stdio_Table();
  ASSERT_NE(WKE_STDIO_FCT, nullptr);
  EXPECT_EQ(WKE_STDIO_FCT->count, 18);
  original_fprintf = WKE_STDIO_FCT->fprintf;
  WKE_STDIO_FCT->fprintf = Counting_Fprintf;
  counted_fprintf_calls = 0;

  File_Handle list(std::tmpfile());
  EXPECT_EQ(OLI_setFlags(list.get(), 896), 0);
  EXPECT_EQ(OLI_setMarginsCM(list.get(), 1, 12.5, 0), 0);
  EXPECT_EQ(OLI_setBookmark(list.get(), 16, "Nachweise"), 0);
  EXPECT_EQ(OLI_setBookmark(list.get(), 17, nullptr), 0);
  EXPECT_EQ(OLI_reserveSpaceCM(list.get(), 3.0), 0);
  EXPECT_EQ(OLI_setYPositionCM(list.get(), 1, -0.5), 0);
  EXPECT_EQ(OLI_storeYPosition(list.get(), 1), 0);
  EXPECT_EQ(OLI_restoreYPosition(list.get(), 1), 0);
  EXPECT_EQ(OLI_setFlags(nullptr, 640), 1);
  WKE_STDIO_FCT->fprintf = original_fprintf;

  EXPECT_EQ(counted_fprintf_calls, 8);
  std::rewind(list.get());
  std::string written;
  for (int c; (c = std::fgetc(list.get())) != EOF;) written.push_back(static_cast<char>(c));
  EXPECT_EQ(written,
            "#OLI setFlags 896\n"
            "#OLI setMarginsCM 1 12.5 0\n"
            "#OLI setBookmark 16 \xAENachweise\xAF\n"
            "#OLI setBookmark 17\n"
            "#OLI reserveSpaceCM 3\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#OLI storeYPosition 1\n"
            "#OLI restoreYPosition 1\n");
}

TEST(Memory, WrappersForwardToTheRuntime) {
  char* copy = Duplicate_String(__FILE__, __LINE__, "test", "Blech");
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "Blech");
  copy = static_cast<char*>(Reallocate_Memory(__FILE__, __LINE__, "test", copy, 64));
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "Blech");
  Free_Memory(__FILE__, __LINE__, "test", copy);
  auto* zeroed = static_cast<int*>(Allocate_Zeroed_Memory(__FILE__, __LINE__, "test", 4, sizeof(int)));
  ASSERT_NE(zeroed, nullptr);
  EXPECT_EQ(zeroed[3], 0);
  Free_Memory(__FILE__, __LINE__, "test", zeroed);
  EXPECT_EQ(Duplicate_String(__FILE__, __LINE__, "test", nullptr), nullptr);
}

TEST(MemoryDeathTest, OutOfMemoryShowsItsBoxAndEndsWithCodeZero) {
  // Without graphics mode the box goes to standard error.
  EXPECT_EXIT(Abort_Out_Of_Memory(), ::testing::ExitedWithCode(0),
              "Die Aktion erfordert eine Speicherkapazit");
}

TEST(Timeout, DeadlineInProcessorTime) {
  Start_Timeout(1000.0);
  EXPECT_EQ(Timeout_Expired(), 0);
  Start_Timeout(-1.0);
  EXPECT_EQ(Timeout_Expired(), 1);
}

}  // namespace
