#include "position/load_position.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "materials/nad_set.h"
#include "platform/number_words.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position_test_support.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"
#include "support/block_reader_checks.h"
#include "support/test_support.h"

using position_test::Edition_Position;

namespace {

// A component in a directory of its own; the position is loaded in batch
// mode (no message, no dialog units).
class Load_Position_Test : public testing::Test {
 protected:
  void SetUp() override {
    Set_Component_Id((dir_.path() / "B001").c_str());
    Program.position_file_suffix = "_01.INP";
    Program.batch_mode = true;
  }
  void TearDown() override {
    Program = Program_Values{};
    Set_Component_Id("");
    Free_Load_Lists(&Current_Position);
  }
  std::string Path() const { return (dir_.path() / "B001_01.INP").string(); }

  // The position file of the edition's defaults as a save writes it (with
  // the annex's key where asked), its text.
  std::string Write_Defaults(int edition, bool with_annex_key = false) const {
    Edition_Position p(edition);
    Reset_Position_To_Defaults(&p.r);
    {
      File_Handle file(std::fopen(Path().c_str(), "w"));
      EXPECT_TRUE(file);
      if (!file) return "";
      EXPECT_EQ(Write_Position_File(file.get(), &p.r), 0);
      if (with_annex_key) Write_Active_NAD_Key(file.get());
    }
    return test_support::Read_File(Path());
  }

  test_support::Temporary_Directory dir_;
};

// Remarks keep their line breaks; a remark line that reads like the annex
// key must not be taken for it.
TEST_F(Load_Position_Test, A_Remark_Line_Like_The_Annex_Key_Is_Not_Taken_For_It) {
  Edition_Position p(160);
  Reset_Position_To_Defaults(&p.r);
  p.r.print_settings.remarks = "Hinweis\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n";
  {
    File_Handle file(std::fopen(Path().c_str(), "w"));
    ASSERT_TRUE(file);
    ASSERT_EQ(Write_Position_File(file.get(), &p.r), 0);
    Activate_Linked_NAD("Deutschland");
    Write_Active_NAD_Key(file.get());
  }
  Activate_Linked_NAD("EC-Standardparameter");
  ASSERT_EQ(Load_Position(), 0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(Current_Position.print_settings.remarks, p.r.print_settings.remarks);
  EXPECT_EQ(Current_Position.a, 4000.0);
}

// A file that ends early names its last line and the values that line
// lacks (the head line " 0 0 1 0 0" of five).
TEST_F(Load_Position_Test, An_Unreadable_File_In_Batch_Mode_Is_Named_On_Standard_Error) {
  test_support::Write_File(Path(), " 22\n 0 0\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Load_Position(), 1);
  const std::string error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("B001_01.INP kann nicht gelesen werden: Zeile 2: die Datei endet hier, der Zeile fehlen 3 "
                       "Werte.\n"),
            std::string::npos)
      << error;
}

// A file whose first word is -1 is a new position only when nothing but
// white space follows: a position file with " -1" written over its version
// (each edition's defaults, whatever its line ends) is refused by its
// second line, as values after the last block are, rather than computed as
// the defaults with 111 lines unread.
TEST_F(Load_Position_Test, A_Position_Behind_A_Leading_Minus_One_Is_Refused_By_Its_Second_Line) {
  for (const int edition : {160, 162, 163}) {
    const std::string text = Write_Defaults(edition, true);
    for (const std::string& line_end : test_support::Line_Ends()) {
      SCOPED_TRACE(std::to_string(edition) + ", " + test_support::Line_End_Name(line_end));
      const std::string minus_one = test_support::With_Line_Ends(" -1" + text.substr(text.find('\n')), line_end);
      test_support::Write_File(Path(), minus_one);
      testing::internal::CaptureStderr();
      EXPECT_EQ(Load_Position(), 1);
      const std::string error = testing::internal::GetCapturedStderr();
      EXPECT_NE(error.find("B001_01.INP kann nicht gelesen werden: Zeile 2: \xAE" "0\xAF steht nach dem letzten Block.\n"),
                std::string::npos)
          << error;
      EXPECT_EQ(test_support::Read_File(Path()), minus_one);
    }
  }
}

// Every number of a position file of each edition, in turn written as a
// value the imports of internal forces refuse (a hexadecimal number, read
// as 16 before; a number with an exponent of no digits, read as -1500000
// before), and as one more damaged word in turn (block_reader_checks.h:
// signs doubled, a lone point, a code-page letter or full-width digits, a
// NUL or a control byte; a whole number written "1.0" where a switch, a
// count or a version stands), refuses the whole file as an unreadable one:
// the batch run names the file, the line the value stands in (as the file
// numbers its lines), the value as written (a control byte by its name)
// and its own reason.  The texts of the file are left as they are.  The
// file's lines end in turn with LF, CR LF and CR (each damaged word meets
// each): the line named is the same.
TEST_F(Load_Position_Test, A_Number_No_Import_Would_Take_Refuses_The_File_Naming_Its_Line) {
  for (const int edition : {160, 162, 163}) {
    const std::string text = Write_Defaults(edition);
    int numbers = 0;
    int line = 1;
    std::size_t line_start = 0;
    position_test::For_Each_Token_Start(text, [&](std::size_t start) {
      for (; line_start < start; ++line_start)
        if (text[line_start] == '\n') ++line;
      std::size_t end = start;
      while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
      const std::string token = text.substr(start, end - start);
      char* stop = nullptr;
      std::strtod(token.c_str(), &stop);
      if (token.empty() || stop != token.c_str() + token.size()) return;  // a text of the file
      // A whole number where one stands: the file writes it without a point.
      const bool whole = token.find('.') == std::string::npos;
      const std::vector<std::string>& words = test_support::Damaged_Words();
      const std::string turn = whole && numbers % (words.size() + 1) == 0
                                   ? "1.0"
                                   : words[static_cast<std::size_t>(numbers) % words.size()];
      const std::string& line_end = test_support::Line_Ends()[static_cast<std::size_t>(numbers) % 3];
      ++numbers;
      for (const std::string& refused : {std::string("0x10"), std::string("-1500000e"), turn}) {
        SCOPED_TRACE(std::to_string(edition) + ", Zeile " + std::to_string(line) + ": " + token + " -> " + refused +
                     ", " + test_support::Line_End_Name(line_end));
        test_support::Write_File(Path(),
                                 test_support::With_Line_Ends(text.substr(0, start) + refused + text.substr(end), line_end));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Load_Position(), 1);
        const std::string error = testing::internal::GetCapturedStderr();
        const std::string reason = refused == "1.0" ? " ist keine ganze Zahl." : " ist keine g\x81ltige Zahl.";
        const std::string named = "B001_01.INP kann nicht gelesen werden: Zeile " + std::to_string(line) + ": \xAE" +
                                  Visible_Word(refused) + "\xAF" + reason + "\n";
        EXPECT_NE(error.find(named), std::string::npos) << error;
      }
    });
    EXPECT_GT(numbers, 100) << edition;  // the walk reached the whole file
  }
}

// A FIFO in place of the position file would block the read until a writer
// came; it is refused at once as a file that cannot be read.  Should the
// open block all the same, a watchdog opens the FIFO for writing after
// WATCHDOG, which ends the read: the test then fails on the time taken
// rather than hang.
TEST_F(Load_Position_Test, A_Fifo_As_The_Position_File_Is_Refused_At_Once) {
  constexpr auto WATCHDOG = std::chrono::seconds(10);
  ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0);
  std::mutex mutex;
  std::condition_variable done_signal;
  bool done = false;
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> lock(mutex);
    if (done_signal.wait_for(lock, WATCHDOG, [&] { return done; })) return;
    const int writer = open(Path().c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
  });
  const auto start = std::chrono::steady_clock::now();
  testing::internal::CaptureStderr();
  const int result = Load_Position();
  const std::string error = testing::internal::GetCapturedStderr();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  {
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
  }
  done_signal.notify_one();
  watchdog.join();
  EXPECT_EQ(result, 1);
  EXPECT_LT(elapsed, WATCHDOG);
  EXPECT_NE(error.find("B001_01.INP kann nicht gelesen werden."), std::string::npos) << error;
}

TEST_F(Load_Position_Test, A_Missing_File_In_Batch_Mode_Is_Named_As_Missing) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(Load_Position(), 1);
  const std::string error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("B001_01.INP ist nicht vorhanden."), std::string::npos) << error;
}

}  // namespace
