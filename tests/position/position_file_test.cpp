#include "position/position_file.h"

#include <gtest/gtest.h>

#include <string>

#include "position/load_combinations.h"
#include "position/position_init.h"
#include "position_test_support.h"
#include "shell/program_values.h"
#include "support/block_reader_checks.h"
#include "support/test_support.h"

using namespace position_test;
using test_support::Contents_Of;
using test_support::Stream_Of;

namespace {

// A position of one edition that frees its lists at the end.
struct Edition_Position {
  explicit Edition_Position(int edition) : application("WKE_APPLICATION_NUMBER", std::to_string(edition).c_str()) {}
  ~Edition_Position() { Free_Load_Lists(&r); }
  test_support::Scoped_Environment_Variable application;
  Position_Record r;
};

std::string Written(Position_Record& r) {
  File_Handle out(std::tmpfile());
  EXPECT_EQ(Write_Position_File(out.get(), &r), 0);
  return Contents_Of(out.get());
}

int Read(const std::string& text, Position_Record& r) {
  File_Handle in = Stream_Of(text);
  return Read_Position_File(in.get(), &r);
}

// The text with its first token replaced.
std::string With_Version(const std::string& text, const char* version) {
  return " " + std::string(version) + text.substr(text.find('\n'));
}

TEST(Position_File, Defaults_Of_Each_Edition_Read_And_Written_Again_Give_The_Same_Bytes) {
  for (const int edition : {160, 162, 163}) {
    SCOPED_TRACE(edition);
    Edition_Position p(edition);
    Reset_Position_To_Defaults(&p.r);
    const std::string file = Written(p.r);
    if (edition == 162) EXPECT_EQ(file.substr(0, 28), " 22\n 0 0 1 0 0\n 0 0 0 0 0 0\n");
    Edition_Position q(edition);
    ASSERT_EQ(Read(file, q.r), 0);
    EXPECT_EQ(Written(q.r), file);
    EXPECT_EQ(q.r.first_count, p.r.first_count);
    EXPECT_EQ(q.r.second_count, p.r.second_count);
  }
}

TEST(Position_File, A_File_Cut_Inside_The_Position_Data_Leaves_The_Record_As_It_Was) {
  for (const int edition : {160, 162, 163}) {
    SCOPED_TRACE(edition);
    Edition_Position p(edition);
    Reset_Position_To_Defaults(&p.r);
    p.r.a_st_f = 7.0;
    p.r.c_st = 25.0;
    const std::string file = Written(p.r);
    Edition_Position target(edition);
    Init_New_Position(&target.r);
    const std::string before = Written(target.r);
    For_Each_Token_Start(file, [&](std::size_t length) {
      SCOPED_TRACE("cut before byte " + std::to_string(length));
      EXPECT_EQ(Read(file.substr(0, length), target.r), 1);
      EXPECT_EQ(Written(target.r), before);
    });
  }
}

TEST(Position_File, Versions_Of_The_Current_Layout_And_Newer_Ones) {
  Edition_Position p(160);
  Reset_Position_To_Defaults(&p.r);
  p.r.a_st_f = 7.0;
  p.r.a_st_w = 4.0;
  const std::string file = Written(p.r);
  {
    SCOPED_TRACE("9999 is read as the current layout");
    Edition_Position q(160);
    ASSERT_EQ(Read(With_Version(file, "9999"), q.r), 0);
    EXPECT_EQ(Written(q.r), file);
  }
  {
    SCOPED_TRACE("21 holds a_st,f");
    Edition_Position q(160);
    ASSERT_EQ(Read(With_Version(file, "21"), q.r), 0);
    EXPECT_EQ(q.r.a_st_f, 7.0);
    EXPECT_EQ(q.r.a, 4000.0);
  }
  {
    SCOPED_TRACE("20 holds three values in the last line, without a_st,f");
    const std::string tail = " 4.000000 7.000000 4000.000000\n";
    const std::size_t at = file.rfind(tail);
    ASSERT_NE(at, std::string::npos);
    Edition_Position q(160);
    ASSERT_EQ(Read(With_Version(file.substr(0, at), "20") + " 4.000000 4000.000000\n", q.r), 0);
    EXPECT_EQ(q.r.a_st_w, 4.0);
    EXPECT_EQ(q.r.a_st_f, 0.0);
    EXPECT_EQ(q.r.a, 4000.0);
  }
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "23 refused silently in batch mode" : "23 refused with the message");
    const bool was = Program.batch_mode;
    Program.batch_mode = batch;
    Edition_Position q(160);
    Init_New_Position(&q.r);
    const std::string before = Written(q.r);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read(With_Version(file, "23"), q.r), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), batch ? "" : test_support::NEWER_INPUT_FILE_MESSAGE);
    EXPECT_EQ(Written(q.r), before);
    Program.batch_mode = was;
  }
}

TEST(Position_File, A_File_Holding_Minus_One_Gives_The_Defaults) {
  Edition_Position p(163);
  ASSERT_EQ(Read(" -1\n", p.r), 0);
  EXPECT_EQ(p.r.print_settings.detail_level, 1);
  EXPECT_EQ(p.r.print_settings.scale, 5.0);
  EXPECT_EQ(p.r.a_R, 1500.0);
  ASSERT_EQ(p.r.second_count, 1);
  EXPECT_EQ(p.r.second_list[0].V_z, 130000.0);
  Edition_Position d(163);
  Reset_Position_To_Defaults(&d.r);
  EXPECT_EQ(Written(p.r), Written(d.r));
}

}  // namespace
