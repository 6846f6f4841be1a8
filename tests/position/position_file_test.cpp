#include "position/position_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "position/load_combinations.h"
#include "position/position_init.h"
#include "position_test_support.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"
#include "support/block_reader_checks.h"
#include "support/test_support.h"

using namespace position_test;
using test_support::Contents_Of;
using test_support::Stream_Of;

namespace {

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

// Read -> write -> read of a whole position file is a fixed point: what a
// save writes of a position read from a file reads back as that position.
void Expect_Position_Fixed_Point(int edition, const std::string& file) {
  Edition_Position first(edition);
  ASSERT_EQ(Read(file, first.r), 0);
  const std::string saved = Written(first.r);
  Edition_Position second(edition);
  ASSERT_EQ(Read(saved, second.r), 0) << saved;
  EXPECT_EQ(Written(second.r), saved);
  // The crossing girder of the load introduction to the file's precision
  // (see Same_Block_To_File_Precision), everything else exactly.
  EXPECT_TRUE(Same_Position_Data_To_File_Precision(first.r, second.r));
}

TEST(Position_File, Defaults_Of_Each_Edition_Read_And_Written_Again_Give_The_Same_Bytes) {
  for (const int edition : {160, 162, 163}) {
    SCOPED_TRACE(edition);
    Edition_Position p(edition);
    Reset_Position_To_Defaults(&p.r);
    const std::string file = Written(p.r);
    if (edition == 162) {
      EXPECT_EQ(file.substr(0, 28), " 22\n 0 0 1 0 0\n 0 0 0 0 0 0\n");
    }
    Edition_Position q(edition);
    ASSERT_EQ(Read(file, q.r), 0);
    EXPECT_EQ(Written(q.r), file);
    EXPECT_EQ(q.r.first_count, p.r.first_count);
    EXPECT_EQ(q.r.second_count, p.r.second_count);
    Expect_Position_Fixed_Point(edition, file);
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

// Only the exact "-1" is the new-position marker.  Any other negative
// number, a number too large for an int (4294967295 would wrap to -1 in an
// int) or no number at all is a damaged file: refused, the record as it was.
TEST(Position_File, A_Leading_Version_That_Does_Not_Fit_Is_A_Damaged_File) {
  Edition_Position p(160);
  Reset_Position_To_Defaults(&p.r);
  const std::string file = Written(p.r);
  for (const char* version : {"4294967295", "2147483648", "99999999999999999999", "-2", "-2147483649", "-01",
                              "-1x", "--1", "22.0", "x22"}) {
    SCOPED_TRACE(version);
    Edition_Position q(160);
    Init_New_Position(&q.r);
    q.r.a = 1234.0;
    const std::string before = Written(q.r);
    EXPECT_EQ(Read(With_Version(file, version), q.r), 1);
    EXPECT_EQ(Written(q.r), before);
  }
  {
    SCOPED_TRACE("-1 with a NUL byte in its token");
    Edition_Position q(160);
    Init_New_Position(&q.r);
    EXPECT_EQ(Read(std::string(" -1\0\0~0\n", 9), q.r), 1);
  }
  for (const char* version : {"+22", "0022", "2147483647"}) {
    SCOPED_TRACE(version);
    Edition_Position q(160);
    EXPECT_EQ(Read(With_Version(file, version), q.r), 0);
    EXPECT_EQ(Written(q.r), file);
  }
}

// A read replaces the lists: results computed for the old lists would be
// indexed by the new counts (a file with three combinations read after one
// with one), so none of them stays.
TEST(Position_File, A_Read_Leaves_No_Result_Of_The_File_Read_Before) {
  Edition_Position p(160);
  Reset_Position_To_Defaults(&p.r);
  ASSERT_EQ(p.r.first_count, 1);
  Edition_Position more(160);
  Reset_Position_To_Defaults(&more.r);
  Init_Load_Lists(&more.r, 3);
  for (int i = 0; i < 3; ++i) more.r.first_list[i].N = -1000.0 * (i + 1);
  const std::string three = Written(more.r);

  p.r.first_results = static_cast<Buckling_Lk_Result*>(
      Allocate_Zeroed_Memory(__FILE__, __LINE__, "results", 1, sizeof(Buckling_Lk_Result)));
  p.r.first_results[0].U = 0.5;
  ASSERT_EQ(Read(three, p.r), 0);
  EXPECT_EQ(p.r.first_count, 3);
  EXPECT_EQ(p.r.first_results, nullptr);
  EXPECT_EQ(p.r.second_results, nullptr);
  EXPECT_EQ(p.r.max_U, 0.0);
}

// The text with one token replaced, which must stand there once.
std::string With_Token(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(" " + from + " ");
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(text.find(" " + from + " ", at + 1), std::string::npos) << from;
  return at == std::string::npos ? text : text.substr(0, at + 1) + to + text.substr(at + 1 + from.size());
}

// A file written elsewhere holds numbers that six decimals would round:
// e_y = 25.0000001 mm against the rail foot's b_r/2 = 25 mm and l_w =
// 41.9999999 mm against the weld section's 6·a_w = 42 mm decide a verdict.
// Saved unchanged, the file is the one read, byte for byte, and reads back
// as the same numbers; every other number keeps its six decimals.  A value
// set after the read (typed at the window, derived) is saved with six.
TEST(Position_File, A_Number_Read_Is_Saved_With_The_Digits_That_Give_It_Back) {
  Edition_Position p(163);
  Reset_Position_To_Defaults(&p.r);
  p.r.e_y = 21.125;
  p.r.crane_rail.l_w = 43.875;
  const std::string six = Written(p.r);
  const std::string file = With_Token(With_Token(six, "21.125000", "25.0000001"), "43.875000", "41.9999999");

  Edition_Position q(163);
  ASSERT_EQ(Read(file, q.r), 0);
  EXPECT_EQ(q.r.e_y, std::strtod("25.0000001", nullptr));
  EXPECT_EQ(q.r.crane_rail.l_w, std::strtod("41.9999999", nullptr));
  EXPECT_EQ(Written(q.r), file);
  Expect_Position_Fixed_Point(163, file);

  q.r.e_y = 23.0000001;                     // typed
  q.r.crane_rail.l_w = 42.0 * 1.000000001;  // derived
  EXPECT_EQ(Written(q.r), With_Token(With_Token(six, "21.125000", "23.000000"), "43.875000", "42.000000"));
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


// The read's refusal as its text; "" for a file read.
std::string Refusal_Of(const std::string& text, Position_Record& r) {
  File_Handle in = Stream_Of(text);
  Word_Refusal refusal;
  const int read = Read_Position_File(in.get(), &r, nullptr, &refusal);
  EXPECT_EQ(read != 0, static_cast<bool>(refusal)) << Word_Refusal_Text(refusal);
  return Word_Refusal_Text(refusal);
}

// Only " -1" and white space make a new position.  A file whose version was
// overwritten by " -1" (the data of a position after it), or a " -1" with
// any word after it, was read as the edition's defaults, its other lines
// neither computed nor kept by a save: it is refused by the line of the
// first word after the " -1", as values after the last block are, and the
// record stays as it was.  The lines are counted alike for LF, CR LF and CR.
TEST(Position_File, Only_Minus_One_And_White_Space_Make_A_New_Position) {
  for (const std::string& line_end : test_support::Line_Ends()) {
    for (const std::string accepted : {" -1", "-1", " -1\n", " -1\n\n  \t\n", "\n\n -1 \n", " -1\n\f\v"}) {
      SCOPED_TRACE(test_support::Line_End_Name(line_end) + ": " + accepted);
      Edition_Position p(163);
      EXPECT_EQ(Refusal_Of(test_support::With_Line_Ends(accepted, line_end), p.r), "");
      Edition_Position d(163);
      Reset_Position_To_Defaults(&d.r);
      EXPECT_EQ(Written(p.r), Written(d.r));
    }
    for (const int edition : {160, 162, 163}) {
      Edition_Position defaults(edition);
      Reset_Position_To_Defaults(&defaults.r);
      const std::string file = Written(defaults.r);
      const struct {
        std::string source, text, refusal;
      } refused[] = {
          // The second line of every position file: " 0 <export> <crane girder> ..."
          {"the version overwritten", With_Version(file, "-1"),
           "Zeile 2: \xAE" "0\xAF steht nach dem letzten Block"},
          {"a word on the same line", " -1 22\n", "Zeile 1: \xAE" "22\xAF steht nach dem letzten Block"},
          {"the annex's key", " -1\n\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n",
           "Zeile 4: \xAE" "ACTIV_NADNAME\xAF steht nach dem letzten Block"},
          {"a second -1", " -1\n -1\n", "Zeile 2: \xAE-1\xAF steht nach dem letzten Block"},
          {"a word after blank lines", " -1\n\n \n\tabc", "Zeile 4: \xAE" "abc\xAF steht nach dem letzten Block"},
          {"a control byte", std::string(" -1\n\x01\n"), "Zeile 2: \xAE<SOH>\xAF steht nach dem letzten Block"},
      };
      for (const auto& c : refused) {
        SCOPED_TRACE(std::to_string(edition) + ", " + test_support::Line_End_Name(line_end) + ": " + c.source);
        Edition_Position p(edition);
        Init_New_Position(&p.r);
        p.r.a = 1234.0;
        const std::string before = Written(p.r);
        EXPECT_EQ(Refusal_Of(test_support::With_Line_Ends(c.text, line_end), p.r), c.refusal);
        EXPECT_EQ(Written(p.r), before);
      }
    }
  }
}

// The name of the national annex stands after its key between « and »: a
// word there that is no such name (the annex's reader passed over it and
// took "Deutschland" without a word), a name the file ends in before its »
// and a word after the name are refused by their line.  A file without the
// key, the key with nothing after it and «» name no annex: "Deutschland" is
// in force (read without a refusal).  Lines as the file writes them, for
// LF, CR LF and CR alike.
TEST(Position_File, The_Annex_Name_After_Its_Key_Is_Read_Between_Its_Quotes_Or_Refused) {
  Edition_Position defaults(160);
  Reset_Position_To_Defaults(&defaults.r);
  const std::string file = Written(defaults.r);
  // The key's line and the name's line after the data, as the save writes
  // them: two line ends, the key, the name.
  const int lines = static_cast<int>(std::count(file.begin(), file.end(), '\n'));
  const std::string key_line = std::to_string(lines + 3), name_line = std::to_string(lines + 4);
  const std::string key = "\n\nACTIV_NADNAME\n";
  const struct {
    std::string source, tail, refusal;
  } cases[] = {
      {"no key", "", ""},
      {"the key alone", key, ""},
      {"the key and blank lines", key + "\n  \n", ""},
      {"an empty name", key + "\xAE\xAF\n", ""},
      {"a name", key + "\xAE" "EC-Standardparameter\xAF\n", ""},
      {"a name over two lines", key + "\xAE" "EC\nStandard\xAF\n",
       "Zeile " + name_line + ": \xAE" "EC<LF>Standard\xAF enth\x84lt ein Steuerzeichen"},
      {"a name without its quotes", key + "Deutschland\n",
       "Zeile " + name_line + ": \xAE" "Deutschland\xAF ist kein Name zwischen \xAE und \xAF"},
      {"a name of two words without its quotes", key + "Deutsches Land\n",
       "Zeile " + name_line + ": \xAE" "Deutsches\xAF ist kein Name zwischen \xAE und \xAF"},
      {"a name with its closing quote only", key + "Deutschland\xAF\n",
       "Zeile " + name_line + ": \xAE" "Deutschland\xAF\xAF ist kein Name zwischen \xAE und \xAF"},
      {"a name the file ends in", key + "\xAE" "Deutschland\n",
       "Zeile " + name_line + ": der Name \xAE" "Deutschland<LF>\xAF endet nicht mit \xAF"},
      {"a word after the name", key + "\xAE" "Deutschland\xAF x\n",
       "Zeile " + name_line + ": \xAEx\xAF steht nach dem letzten Block"},
      {"a second name", key + "\xAE" "Deutschland\xAF\n\xAE" "EC-Standardparameter\xAF\n",
       "Zeile " + std::to_string(lines + 5) + ": \xAE\xAE" "EC-Standardparameter\xAF\xAF steht nach dem letzten Block"},
      {"the key on the name's line", "\n\nACTIV_NADNAME Deutschland\n",
       "Zeile " + key_line + ": \xAE" "Deutschland\xAF ist kein Name zwischen \xAE und \xAF"},
  };
  for (const std::string& line_end : test_support::Line_Ends()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(test_support::Line_End_Name(line_end) + ": " + c.source);
      Edition_Position p(160);
      // A line end inside a name is shown by its name.
      std::string refusal = c.refusal;
      if (const std::size_t at = refusal.find("<LF>"); at != std::string::npos)
        refusal.replace(at, 4, line_end == "\n" ? "<LF>" : line_end == "\r" ? "<CR>" : "<CR><LF>");
      EXPECT_EQ(Refusal_Of(test_support::With_Line_Ends(file + c.tail, line_end), p.r), refusal);
    }
  }
}

}  // namespace

namespace {

// The text without its last n tokens (and the blanks before them), ended by
// a line break.
std::string Without_Last_Tokens(std::string text, int n) {
  for (int i = 0; i < n; ++i) {
    std::size_t end = text.find_last_not_of(" \n");
    std::size_t start = text.find_last_of(" \n", end);
    text.erase(start);
  }
  return text + "\n";
}

template <typename Block, typename Write>
std::string Block_Text(Write write, const Block* block) {
  File_Handle out(std::tmpfile());
  EXPECT_EQ(write(out.get(), block), 0);
  return Contents_Of(out.get());
}

// A file of an older version, written by hand as the program of that version
// wrote it (versions 6 to 21 of the blocks this program reads).
std::string Old_File(Position_Record& r, int v) {
  File_Handle head(std::tmpfile());
  std::fprintf(head.get(), " %d\n 0 %d %d %d %d\n %d 0 0 0 0 0\n", v, r.export_results, r.crane_girder,
               r.direct_stress_input, r.online_calculation, r.biaxial);
  std::string text = Contents_Of(head.get());
  text += Block_Text(Write_Safety_Factors, &r.safety_factors);
  text += Block_Text(Write_Material, &r.material);
  std::string rail = Block_Text(Write_Crane_Rail_Block, &r.crane_rail);
  text += Without_Last_Tokens(rail, v <= 14 ? 2 : v == 15 ? 1 : 0);  // wear from 15, h from 16
  text += Block_Text(Write_Cross_Section, &r.girder);
  // One stress combination before version 20.
  text += Without_Last_Tokens(Block_Text(Write_Buckling_Block, &r.buckling), v < 20 ? 12 : 0);
  text += Without_Last_Tokens(Block_Text(Write_Fatigue_Block, &r.fatigue_block), v < 17 ? 1 : 0);
  const std::string load_introduction = Block_Text(Write_Load_Introduction_Block, &r.load_intro);
  text += v <= 17 ? load_introduction.substr(0, load_introduction.find('\n') + 1)
                  : Without_Last_Tokens(load_introduction, v < 19 ? 1 : 0);
  text += Block_Text(Write_Load_Block, static_cast<const Position_Record*>(&r));
  text += Block_Text(Write_Print_Settings, &r.print_settings);
  File_Handle tail(std::tmpfile());
  std::fprintf(tail.get(), " %d %d\n", r.longitudinal_stiffeners, r.transverse_stiffeners);
  std::string stiffening = Contents_Of(tail.get());
  for (const Stiffener_Layout& l : r.layouts) {
    File_Handle line(std::tmpfile());
    std::fprintf(line.get(), " %d %lf %lf %d %lf\n", l.count, l.d_st0, l.d_st, l.side, l.a_w);
    stiffening += Contents_Of(line.get()) + Block_Text(Write_Cross_Section, &l.section);
  }
  stiffening += Block_Text(Write_Cross_Section, &r.transverse_stiffener);
  File_Handle last(std::tmpfile());
  if (v >= 21)
    std::fprintf(last.get(), " %lf %lf %lf %lf\n", r.c_st, r.a_st_w, r.a_st_f, r.a);
  else
    std::fprintf(last.get(), " %lf %lf %lf\n", r.c_st, r.a_st_w, r.a);
  return text + stiffening + Contents_Of(last.get());
}

TEST(Position_File, Older_Files_Are_Converted_As_The_Program_Then_Worked) {
  struct Case {
    int edition, version;
    double h_r;
    int crane_girder_written, wear, crane_girder, serviceability;
    double h;
  } cases[] = {
      {162, 14, 35.0, 1, RAIL_WORN_12_5, 1, 0, 40.0},   // 35 / 0.875
      {163, 14, 22.5, 0, RAIL_WORN_25, 1, 1, 30.0},     // 22.5 / 0.75
      {163, 16, 22.5, 0, RAIL_NEW, 1, 1, 22.5},
      {163, 18, 22.5, 0, RAIL_NEW, 0, 0, 22.5},
      {163, 19, 22.5, 0, RAIL_NEW, 0, 1, 22.5},
      {163, 20, 22.5, 0, RAIL_NEW, 0, 1, 22.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.edition) + " version " + std::to_string(c.version));
    Edition_Position p(c.edition);
    Reset_Position_To_Defaults(&p.r);
    p.r.crane_rail.kind = RAIL_FLAT_BAR;
    p.r.crane_rail.h = c.h_r;
    p.r.crane_rail.h_r = c.h_r;
    p.r.crane_girder = c.crane_girder_written;
    p.r.load_intro.serviceability = 1;
    p.r.a_st_f = 7.0;
    const std::string file = Old_File(p.r, c.version);
    Edition_Position q(c.edition);
    ASSERT_EQ(Read(file, q.r), 0);
    EXPECT_EQ(q.r.crane_rail.wear, c.wear);
    EXPECT_DOUBLE_EQ(q.r.crane_rail.h, c.h);
    EXPECT_DOUBLE_EQ(q.r.crane_rail.h_r, c.h_r);
    EXPECT_EQ(q.r.crane_girder, c.crane_girder);
    if (c.edition == 163) {
      EXPECT_EQ(q.r.load_intro.serviceability, c.serviceability);
    }
    EXPECT_EQ(q.r.a_st_f, 0.0);  // no a_st,f before version 21
    EXPECT_EQ(q.r.a, p.r.a);
    EXPECT_EQ(q.r.c_st, 30.0);
    EXPECT_EQ(q.r.a_st_w, p.r.a_st_w);
    SCOPED_TRACE("read -> write -> read");
    Expect_Position_Fixed_Point(c.edition, file);
  }
}

}  // namespace
