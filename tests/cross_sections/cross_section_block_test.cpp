// The cross-section block of the position file: the text written, the
// round trip, the older versions and damaged blocks.  The notices about the
// profile manager are tested in processes of their own
// (run_wide_switches_test.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cross_section_fixtures.h"
#include "cross_sections/cross_section_block.h"
#include "materials/material_record.h"
#include "support/block_reader_checks.h"

namespace {

using test_support::Read_Words;
using test_support::Contents_Of;
using test_support::Stream_Of;

// What a writer puts into a stream.
template <typename Writer>
std::string Text_Of(Writer write) {
  const File_Handle file(std::tmpfile());
  EXPECT_EQ(write(file.get()), 0);
  return Contents_Of(file.get());
}

std::string Written(const Cross_Section& s) {
  return Text_Of([&](std::FILE* file) { return Write_Cross_Section(file, &s); });
}

std::string Material_Block(const Material_Record& material) {
  return Text_Of([&](std::FILE* file) { return Write_Material(file, &material); });
}

int Read(const std::string& text, Cross_Section* s) { return Read_Words(Read_Cross_Section, text, s); }

Cross_Section Welded_I() {
  Cross_Section s = cross_section_test::Welded(cross_section_test::Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 5);
  Init_Material_With_Strengths(&s.material);  // a read material has its strengths in force
  return s;
}

TEST(Cross_Section_Block, WeldedIWritesTheDocumentedLinesAndReadsBackEqual) {
  const Cross_Section s = Welded_I();
  const std::string text = Written(s);
  const std::string expected_head =
      " 10\n"
      " 0 4 400.000000 10.000000 200.000000 16.000000 200.000000 16.000000 0 0.000000 5.000000 5.000000\n"
      " " + std::string(39, '~') + "\n";
  EXPECT_EQ(text.substr(0, expected_head.size()), expected_head);
  const std::string tail = " 0.000000 0\n 0.000000 0.000000 0 0\n 0\n";
  EXPECT_EQ(text, expected_head + Material_Block(s.material) + tail);
  Cross_Section back;
  Init_Cross_Section(&back);
  ASSERT_EQ(Read(text, &back), 0);
  EXPECT_EQ(Compare_Cross_Sections(&s, &back), 1);
}

// A negative grade stays as the block holds it, for the input check to
// refuse with its field (once read as grade 0, S235, without a word); the
// strengths in force are those the derivation gives (grade 0), and the
// rest of the block is read as before.  Other grades are read as they are.
TEST(Cross_Section_Block, ANegativeGradeIsKeptAsEntered) {
  for (const int grade : {-1, -7, 0, 2}) {
    SCOPED_TRACE(grade);
    Cross_Section s = Welded_I();
    s.material.grade = grade;
    s.r_2 = 1.5;  // read after the material
    Cross_Section back;
    Init_Cross_Section(&back);
    ASSERT_EQ(Read(Written(s), &back), 0);
    EXPECT_EQ(back.material.grade, grade);
    EXPECT_EQ(back.material.f_y, grade == 2 ? 355.0 : 235.0);
    EXPECT_EQ(back.r_2, 1.5);
    EXPECT_EQ(back.t_fo, 16.0);
  }
}

TEST(Cross_Section_Block, NameWithBlanksIsWrittenWithTildesAndStaysUnchanged) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.source = SECTION_SOURCE_LIBRARY;
  s.kind = PROFILE_ANGLE;
  std::snprintf(s.name, sizeof s.name, "%-39s", "L 120 X 10");
  const std::string before = s.name;
  const std::string text = Written(s);
  EXPECT_NE(text.find(" L~120~X~10~~~"), std::string::npos);
  EXPECT_EQ(std::string(s.name), before);
  Cross_Section back;
  Init_Cross_Section(&back);
  ASSERT_EQ(Read(text, &back), 0);
  EXPECT_EQ(std::string(back.name), before);
  // A trimmed name (the default profiles) is padded when written.
  std::snprintf(s.name, sizeof s.name, "HE280A");
  EXPECT_NE(Written(s).find(" HE280A" + std::string(33, '~') + "\n"), std::string::npos);
}

TEST(Cross_Section_Block, OlderVersionsFillWhatTheyLack) {
  const Material_Record material = Welded_I().material;
  const std::string dims = " 3.000000 5.000000 6.000000 7.000000 8.000000 9.000000 0 0.000000 4.000000 4.000000\n";
  const std::string name = " " + std::string(39, '~') + "\n";
  const std::string m = Material_Block(material);
  struct Row {
    const char* what;
    std::string text;
    int kind;
    double r_2, b_uo;
    int through_top, hot;
  };
  const Row rows[] = {
      {"version 0: no name, kind 3 becomes 4", " 0\n 0 3" + dims + m, 4, 0, 0, 0, 0},
      {"version 1: kind 3 becomes 4", " 1\n 0 3" + dims + name + m, 4, 0, 0, 0, 0},
      {"version 1: the flat bar stays", " 1\n 0 1" + dims + name + m, 1, 0, 0, 0, 0},
      {"version 2: kinds as today", " 2\n 0 3" + dims + name + m, 3, 0, 0, 0, 0},
      {"version 3: r_2", " 3\n 0 3" + dims + name + m + " 2.5\n", 3, 2.5, 0, 0, 0},
      {"version 5: overhangs, no welded flags", " 5\n 0 16" + dims + name + m + " 2.5 0\n 11 12\n", 16, 2.5, 11, 0, 0},
      {"version 6: welded flags", " 6\n 0 4" + dims + name + m + " 0 0\n 0 0 1 1\n", 4, 0, 0, 1, 0},
      {"version 9: as 6", " 9\n 0 4" + dims + name + m + " 0 0\n 0 0 1 0\n", 4, 0, 0, 1, 0},
      {"version 10: hot-finished", " 10\n 0 8" + dims + name + m + " 0 0\n 0 0 0 0\n 1\n", 8, 0, 0, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Cross_Section s;
    Init_Cross_Section(&s);
    ASSERT_EQ(Read(row.text, &s), 0);
    EXPECT_EQ(s.kind, row.kind);
    EXPECT_EQ(s.h, 3.0);
    EXPECT_EQ(s.a_u, 4.0);
    EXPECT_EQ(s.r_2, row.r_2);
    EXPECT_EQ(s.b_uo, row.b_uo);
    EXPECT_EQ(s.through_welded_top, row.through_top);
    EXPECT_EQ(s.hot_finished, row.hot);
    EXPECT_EQ(std::string(s.name), std::string(39, ' '));
  }
}

TEST(Cross_Section_Block, NewerVersionIsRefused) {
  std::string text = Written(Welded_I());
  text.replace(0, 3, " 11");
  Cross_Section s = Welded_I();
  s.h = 123;
  EXPECT_EQ(Read(text, &s), 1);
  EXPECT_EQ(s.h, 123.0);
}

TEST(Cross_Section_Block, EveryPrefixFailsAndLeavesTheRecord) {
  const std::string text = Written(Welded_I());
  Cross_Section original;
  Init_Cross_Section(&original);
  original.kind = PROFILE_RHS;
  original.h = 77;
  std::snprintf(original.name, sizeof original.name, "%-39s", "unchanged");
  const std::size_t complete = text.find_last_not_of('\n') + 1;  // the last digit ends the block
  for (std::size_t length = 0; length < complete; ++length) {
    SCOPED_TRACE(length);
    Cross_Section s = original;
    ASSERT_EQ(Read(text.substr(0, length), &s), 1);
    EXPECT_EQ(std::memcmp(&s, &original, sizeof s), 0);
  }
  Cross_Section s = original;
  EXPECT_EQ(Read(text.substr(0, complete), &s), 0);
}

TEST(Cross_Section_Block, NonFiniteNumbersAndNegativeVersionsAreDamagedBlocks) {
  // A dimension read as NaN would make every utilisation of the girder NaN.
  const std::string text = Written(Welded_I());
  Cross_Section original = Welded_I();
  original.h = 77;
  std::vector<std::string> damaged = {" -1" + text.substr(text.find('\n'))};
  for (const auto& [at, length] : test_support::Floating_Point_Tokens(text))
    for (const std::string& spelling : test_support::Non_Finite_Spellings())
      damaged.push_back(text.substr(0, at) + spelling + text.substr(at + length));
  ASSERT_GT(damaged.size(), 1u);
  for (const std::string& block : damaged) {
    SCOPED_TRACE(block);
    Cross_Section s = original;
    EXPECT_EQ(Read(block, &s), 1);
    EXPECT_EQ(std::memcmp(&s, &original, sizeof s), 0);
  }
}

TEST(Cross_Section_Block, NameLongerThanTheFieldIsADamagedBlock) {
  std::string text = Written(Welded_I());
  const std::string tildes(39, '~');
  text.replace(text.find(tildes), tildes.size(), std::string(40, 'X'));
  Cross_Section s = Welded_I();
  s.h = 55;
  Word_Refusal refusal;
  EXPECT_EQ(test_support::Read_Words_Refusing(Read_Cross_Section, text, &s, &refusal), 1);
  EXPECT_EQ(s.h, 55.0);
  // Named as the file writes it, with the field's length.
  EXPECT_EQ(refusal.fault, Word_Fault::damaged_text);
  EXPECT_EQ(refusal.word, std::string(40, 'X'));
  EXPECT_EQ(refusal.line, 3);
  EXPECT_EQ(Word_Refusal_Text(refusal), "Zeile 3: \xAEXXXXXXXXXXXXXXXXXXXXX...\xAF ist l\x84nger als 39 Zeichen");
  EXPECT_EQ(Write_Cross_Section(nullptr, &s), 1);
}

}  // namespace

namespace {

// Version 0 and 1 blocks of a library profile are rebuilt from the library
// by name, keeping the material read from the block; a name the library
// does not know keeps that material as well (it used to fall back to the
// default steel).
TEST(Cross_Section_Block, Version1LibraryProfilesAreRebuiltKeepingTheMaterial) {
  setenv("DATA", (std::string(EC3_TEST_DATA "/../../examples/environment/DATA")).c_str(), 1);
  Material_Record material;
  Init_Material_With_Strengths(&material);
  material.grade = 2;
  Init_Material_With_Strengths(&material);
  const std::string m = Material_Block(material);
  for (const char* name : {"IPE300", "XYZ123"}) {
    SCOPED_TRACE(name);
    const std::string text = " 1\n 1 4 100 5 50 6 50 6 1 7 0 0\n " + std::string(name) + "\n" + m;
    Cross_Section s;
    Init_Cross_Section(&s);
    ASSERT_EQ(Read(text, &s), 0);
    EXPECT_EQ(s.source, SECTION_SOURCE_LIBRARY);
    Material_Record expected;
    Init_Material(&expected);
    std::FILE* file = std::tmpfile();
    std::fputs(m.c_str(), file);
    std::rewind(file);
    ASSERT_EQ(Read_Words(Read_Material, file, &expected), 0);
    std::fclose(file);
    EXPECT_EQ(Compare_Materials(&s.material, &expected), 1);
    if (std::string(name) == "IPE300") {
      EXPECT_NEAR(s.h, 300, 1e-4);
      EXPECT_NEAR(s.b_fo, 150, 1e-4);
    }
  }
}

}  // namespace
