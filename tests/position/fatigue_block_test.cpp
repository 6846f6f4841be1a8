/*
 * Checks that fatigue input survives writing and reading, that older block layouts are filled with
 * the right substitutes, and that results stay out of the file. Most checks start from
 * Init_Fatigue_Block, write to a temporary file or build the text by hand, and compare the whole
 * block or its text. The annex in force is shared global state that supplies the safety factor, so
 * the fixture forgets it before and after each test. A refused read must return 1 and leave the
 * target block unchanged.
 */
#include "position/fatigue_block.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "materials/nad_set.h"
#include "output/utilisation.h"
#include "position/position_record.h"
#include "position_test_support.h"
#include "support/block_reader_checks.h"
#include "support/test_support.h"

using namespace position_test;
using test_support::Read_Words;
using test_support::Contents_Of;
using test_support::Stream_Of;

namespace {

const std::string SHIPPED_DATA = std::string(EC3_TEST_DATA "/../../examples/environment/DATA");

// The shipped annexes in force, none active yet.
class Fatigue_Block_Test : public testing::Test {
 protected:
  // One test overwrites values in the global Current_NAD_Set; without forgetting the state on both
  // sides, those values would reach the next test.
  void SetUp() override { Forget_NAD_State(); }
  void TearDown() override { Forget_NAD_State(); }

  // Must stay declared before user_annexes_, whose initialiser takes the path of this directory;
  // members are constructed in order of declaration.
  test_support::Temporary_Directory dram_;
  test_support::Scoped_Environment_Variable data_{"DATA", SHIPPED_DATA.c_str()};
  test_support::Scoped_Environment_Variable user_annexes_{"DRAM", dram_.path().c_str()};
};

std::string Written(const Fatigue_Block& block) {
  File_Handle out(std::tmpfile());
  EXPECT_EQ(Write_Fatigue_Block(out.get(), &block), 0);
  return Contents_Of(out.get());
}

// Fixes the version at 22, the layout the writer produces, which gives the reader the signature
// the shared block checks call.
int Read_Current(File_Words& file, Fatigue_Block* block) { return Read_Fatigue_Block(file, block, 22); }

TEST_F(Fatigue_Block_Test, Init_Takes_Gamma_Mf_Of_The_German_Annex_Damage_Tolerant_High_Consequence) {
  Fatigue_Block block;
  // No annex is active at this point, so initialising the block must also activate one; the name
  // checked below shows which.
  Init_Fatigue_Block(&block);
  // EN 1993-1-9 Table 3.1: damage tolerant, high consequence 1.15.
  EXPECT_EQ(Written(block), " 0 1 1 1.150000 1\n 0.000000 0.000000 0.000000 0.000000\n 1 1 0 0\n 0 1\n");
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(block.governing_point, -1);
  // Index 49 is the last of the 50 points: the defaults reach the whole array although the point
  // count written is 0.
  EXPECT_EQ(block.points[49].kind, NOTCH_NONE);
  EXPECT_EQ(block.points[49].active, 1);
}

TEST_F(Fatigue_Block_Test, Safety_Factor_By_Concept_And_Consequence_From_The_Annex_In_Force) {
  // Comes before the assignments because SetUp left no annex active; the factors set below must be
  // the ones the later calls find.
  Get_NAD_EC3_Parameters();
  // An annex holding its own values, in storage order: low/tolerant,
  // low/safe life, high/tolerant, high/safe life.
  Current_NAD_Set.ec3.ec3_8.gamma_Mf[0][0] = 1.05;
  // The array is indexed by consequence, then concept, while the function takes concept first:
  // [0][1] = 1.25 is what Get_Fatigue_Safety_Factor(1, 0) returns.
  Current_NAD_Set.ec3.ec3_8.gamma_Mf[0][1] = 1.25;
  Current_NAD_Set.ec3.ec3_8.gamma_Mf[1][0] = 1.20;
  Current_NAD_Set.ec3.ec3_8.gamma_Mf[1][1] = 1.40;
  EXPECT_EQ(Get_Fatigue_Safety_Factor(0, 0), 1.05);
  EXPECT_EQ(Get_Fatigue_Safety_Factor(1, 0), 1.25);
  EXPECT_EQ(Get_Fatigue_Safety_Factor(0, 1), 1.20);
  EXPECT_EQ(Get_Fatigue_Safety_Factor(1, 1), 1.40);
  Fatigue_Block block;
  Init_Fatigue_Block(&block);
  // The defaults are concept 0 and consequence 1, hence element [1][0] with 1.20.
  EXPECT_EQ(block.gamma_Mf, 1.20);
}

// The stored header values and switches differ from those of Init_Fatigue_Block, so one that is
// dropped on writing or reading cannot pass unnoticed as a default. Result fields are left alone,
// which lets the test of unstored results use this block as its reference.
Fatigue_Block Every_Field_Set() {
  Fatigue_Block b;
  Init_Fatigue_Block(&b);
  b.design_concept = 1;
  b.consequence_class = 0;
  b.gamma_Mf_standard = 0;
  b.gamma_Mf = 1.3;
  b.lambda_from_crane_class = 0;
  b.lambda_sigma = 0.794;
  b.lambda_tau = 0.871;
  b.lambda_sigma_next = 0.891;
  b.lambda_tau_next = 0.933;
  b.standard_notch_cases = 0;
  b.governing_points_only = 0;
  b.point_side = 2;
  b.point_count = 3;
  for (int i = 0; i < 3; ++i) {
    Notch_Point& q = b.points[i];
    q.active = i % 2;
    q.kind = i + 1;
    // The shifted index adds 0, 512 and 1024, so the three points do not share one flag value.
    q.flags = NOTCH_WELD | NOTCH_WEB | (i << 9);
    q.y = -10.5 * i;
    q.z = 100.25 + i;
    q.delta_sigma_x_C = 71.0 + i;
    q.delta_tau_C = 80.0 + i;
    q.delta_sigma_z_C = 36.0 + i;
  }
  b.mean_stress_effect = 1;
  b.check_stress_ranges = 0;
  return b;
}

TEST_F(Fatigue_Block_Test, Round_Trip_And_Every_Cut_At_Defaults_And_With_Every_Field_Set) {
  Fatigue_Block defaults;
  Init_Fatigue_Block(&defaults);
  // The target of the reads differs from both written blocks in the header and in a point, so
  // values taken over from a cut file would show.
  Fatigue_Block untouched = defaults;
  untouched.point_side = 1;
  untouched.gamma_Mf = 9.0;
  untouched.points[0].kind = 2;
  test_support::Check_Block_Round_Trip_And_Cuts(Read_Current, Write_Fatigue_Block, defaults, untouched);
  test_support::Check_Block_Round_Trip_And_Cuts(Read_Current, Write_Fatigue_Block, Every_Field_Set(), untouched);
}

TEST_F(Fatigue_Block_Test, Results_And_References_Are_Not_Stored) {
  Fatigue_Block block = Every_Field_Set();
  block.max_utilisation = 0.8;
  block.governing_point = 2;
  block.points[1].utilisation = 0.8;
  block.points[1].verification = NOTCH_VERIFIED;
  block.failure = "Grund";
  block.points_of_run = 0;
  std::snprintf(block.points[1].table_reference, NOTCH_REFERENCE_SIZE, " 8.1(2)");
  // Equal text proves that none of the result fields set above reaches the file.
  EXPECT_EQ(Written(block), Written(Every_Field_Set()));

  Position_Record position;
  Init_Test_Position(&position);
  position.fatigue_block = block;
  position.fatigue_block.points_of_run = 1;
  Clear_Fatigue_Result(&position);
  // A reference, not a copy: the checks after the two Fail_Fatigue_Result calls see the changed
  // position through it.
  const Fatigue_Block& cleared = position.fatigue_block;
  EXPECT_EQ(cleared.governing_point, -1);
  EXPECT_EQ(cleared.max_utilisation, 0.0);
  EXPECT_EQ(cleared.failure, nullptr);
  // The points' results go with the run's (they once stayed, and a run
  // refused on its input showed the last run's verdicts); the points are
  // not those of the run until it generates them.
  EXPECT_EQ(cleared.points[1].utilisation, 0.0);
  EXPECT_EQ(cleared.points[1].verification, NOTCH_NOT_VERIFIED);
  EXPECT_EQ(cleared.points_of_run, 0);
  // Clearing removes results only; the notch data the user entered must survive.
  EXPECT_EQ(cleared.points[1].kind, block.points[1].kind);
  EXPECT_EQ(cleared.points[1].delta_sigma_x_C, block.points[1].delta_sigma_x_C);

  // A run that gives no maximum keeps its first reason.
  Fail_Fatigue_Result(&position, "erster Grund");
  Fail_Fatigue_Result(&position, "zweiter Grund");
  EXPECT_EQ(cleared.max_utilisation, UTILISATION_FAILED);
  EXPECT_STREQ(cleared.failure, "erster Grund");
}

// The three header lines shared by the versions; the closing "1 1" is point side 1 and one point,
// so exactly one point line has to follow.
const std::string HEAD = " 1 0 1 1.25 0\n 0.8 0.85 0.9 0.95\n 0 0 1 1\n";

struct Version_Case {
  const char* source;
  int version;
  std::string text;
  double sigma_z;
  int mean_stress_effect, check_stress_ranges;
  // Kept apart from text because the cut loop runs over text alone: a cut within these words would
  // still leave a complete block. In version 16 the unread 0 would turn check_stress_ranges off if
  // the reader took it, but 1 is expected.
  std::string unread = {};  // what follows in the file but the version does not hold
};

TEST_F(Fatigue_Block_Test, Reads_Every_Older_Version) {
  const Version_Case cases[] = {
      {"version 10: no vertical category, no switches", 10, HEAD + " 1 0 132 0.0 15.0 80.0 100.0\n", 80.0, 0, 1, " 1 0\n"},
      {"version 11: the mean-stress switch", 11, HEAD + " 1 0 132 0.0 15.0 80.0 100.0\n 1\n", 80.0, 1, 1},
      {"version 12: sigma_z category := sigma_x category", 12, HEAD + " 1 0 132 0.0 15.0 80.0 100.0\n 1\n", 80.0,
       1, 1},
      {"version 13: the vertical category stored", 13, HEAD + " 1 0 132 0.0 15.0 80.0 100.0 56.0\n 1\n", 56.0, 1,
       1},
      {"version 16: only the first switch", 16, HEAD + " 1 0 132 0.0 15.0 80.0 100.0 56.0\n 1", 56.0, 1, 1, " 0\n"},
      {"version 17: both switches", 17, HEAD + " 1 0 132 0.0 15.0 80.0 100.0 56.0\n 1 0\n", 56.0, 1, 0},
  };
  for (const Version_Case& c : cases) {
    SCOPED_TRACE(c.source);
    Fatigue_Block block;
    Init_Fatigue_Block(&block);
    const Fatigue_Block before = block;
    File_Handle in = Stream_Of(c.text + c.unread);
    ASSERT_EQ(Read_Words(Read_Fatigue_Block, in.get(), &block, c.version), 0);
    EXPECT_EQ(block.design_concept, 1);
    EXPECT_EQ(block.gamma_Mf, 1.25);
    EXPECT_EQ(block.lambda_tau_next, 0.95);
    EXPECT_EQ(block.point_side, 1);
    ASSERT_EQ(block.point_count, 1);
    EXPECT_EQ(block.points[0].flags, 132);
    EXPECT_EQ(block.points[0].z, 15.0);
    EXPECT_EQ(block.points[0].delta_sigma_x_C, 80.0);
    EXPECT_EQ(block.points[0].delta_tau_C, 100.0);
    EXPECT_EQ(block.points[0].delta_sigma_z_C, c.sigma_z);
    EXPECT_EQ(block.mean_stress_effect, c.mean_stress_effect);
    EXPECT_EQ(block.check_stress_ranges, c.check_stress_ranges);
    // Points beyond the stored count must equal a default point.
    EXPECT_EQ(block.points[1], Notch_Point{});
    {
      SCOPED_TRACE("read -> write -> read");
      const int version = c.version;
      // The first read uses the layout of the case, but the writer stores the current one, so the
      // second read has to go through Read_Current.
      EXPECT_TRUE(test_support::Expect_Read_Write_Read_Fixed_Point<Fatigue_Block>(
          [version](File_Words& f, Fatigue_Block* b) { return Read_Fatigue_Block(f, b, version); }, Read_Current,
          Write_Fatigue_Block, c.text + c.unread, before));
    }

    // Each prefix ending just before a token lacks at least one value the version needs, so it
    // must be refused.
    For_Each_Token_Start(c.text, [&](std::size_t length) {
      SCOPED_TRACE("cut before byte " + std::to_string(length));
      Fatigue_Block cut = before;
      File_Handle part = Stream_Of(c.text.substr(0, length));
      EXPECT_EQ(Read_Words(Read_Fatigue_Block, part.get(), &cut, c.version), 1);
      EXPECT_EQ(cut, before);
    });
  }
}

TEST_F(Fatigue_Block_Test, Point_Count_Outside_0_To_50_Is_Refused_Without_Harm) {
  for (const int count : {51, 1000, -1}) {
    SCOPED_TRACE(count);
    std::string text = " 0 1 1 1.15 1\n 0 0 0 0\n 1 1 0 " + std::to_string(count) + "\n";
    // Sixty point lines are more than the 51 claimed in the first case, so that refusal must come
    // from the range check and not from the end of the file.
    for (int i = 0; i < 60; ++i) text += " 1 0 132 0.0 15.0 80.0 100.0 56.0\n";
    text += " 0 1\n";
    Fatigue_Block block = Every_Field_Set();
    const Fatigue_Block before = block;
    File_Handle in = Stream_Of(text);
    EXPECT_EQ(Read_Words(Read_Fatigue_Block, in.get(), &block, 22), 1);
    EXPECT_EQ(block, before);

    // The writer has to refuse such a count as well, since it would otherwise index past the 50
    // points.
    Fatigue_Block damaged = before;
    damaged.point_count = count;
    File_Handle out(std::tmpfile());
    EXPECT_EQ(Write_Fatigue_Block(out.get(), &damaged), 1);
  }
  Fatigue_Block block = Every_Field_Set();
  const Fatigue_Block before = block;
  // The text is a valid current block, so the version number is the only ground for refusal: one
  // below zero, one above the newest.
  for (const int version : {-1, 23}) {
    File_Handle in = Stream_Of(Written(before));
    EXPECT_EQ(Read_Words(Read_Fatigue_Block, in.get(), &block, version), 1);
    EXPECT_EQ(block, before);
  }
}

}  // namespace
