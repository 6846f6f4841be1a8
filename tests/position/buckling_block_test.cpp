/*
 * Checks how a Buckling_Block is written and read back, at the current version and at older ones.
 * Read_Current lets the shared round trip and cut checks treat the reader, which fills a whole
 * Position_Record, as a reader of one block. Core and Old_Groups build pieces of older blocks, and
 * Version_Fixtures joins them into texts, each with its version and its expectations. Two tests
 * run over that list: one reads each text whole, the other cuts it before its tokens. A read
 * returns 0 and fills the position, or returns 1 and must leave the compared fields as they were.
 */
#include "position/buckling_block.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "materials/list_lines.h"
#include "position/position_record.h"
#include "position_test_support.h"
#include "shell/program_values.h"
#include "support/block_reader_checks.h"
#include "support/code_page_text.h"

using namespace position_test;
using test_support::Read_Words;
using test_support::Contents_Of;
using test_support::Stream_Of;

namespace {

std::string Written(const Buckling_Block& block) {
  File_Handle out(std::tmpfile());
  EXPECT_EQ(Write_Buckling_Block(out.get(), &block), 0);
  return Contents_Of(out.get());
}

// The reader at the current version, on a block alone.
int Read_Current(File_Words& file, Buckling_Block* block) {
  // The reader takes a position, so the caller's block is lent to a fresh one and copied back
  // whatever the result. Copying back after a failed read matters: it lets the cut checks see
  // whether the reader changed the block before it gave up.
  Position_Record position;
  Init_Test_Position(&position);
  position.buckling = *block;
  const int result = Read_Buckling_Block(file, &position, POSITION_FILE_VERSION);
  *block = position.buckling;
  return result;
}

// The values differ from the defaults so that a field the writer or reader drops shows up. That is
// why suppress_local_buckling, member_stability_check and combined_loading are 0 here:
// Init_Buckling_Block sets these three to 1.
Buckling_Block Every_Field_Set() {
  Buckling_Block b;
  b.alpha_cr[0] = 1.5;
  b.alpha_cr[1] = 2.25;
  b.alpha_cr[2] = 3.125;
  b.shear_lag_length = 12000.0;
  b.location = PANEL_AT_INTERMEDIATE_SUPPORT;
  b.edge_distance_c = 55.5;
  b.bearing_stiffener = BEARING_STIFFENER_DEFORMABLE;
  b.orthotropic_plate = 1;
  b.transverse_load = 1;
  b.suppress_local_buckling = 0;
  b.method = BUCKLING_METHOD_REDUCED_STRESS;
  b.flange_radius = 4500.0;
  b.class4_only = 1;
  b.no_iteration = 1;
  b.member_stability_check = 0;
  b.separate_effective_properties = 1;
  b.shear_lag = 1;
  b.coefficient_source = CRITICAL_STRESS_GIVEN;
  b.combined_loading = 0;
  b.skip_precondition_check = 1;
  b.stress_combinations = 1;
  // No two of the 16 stresses are equal, for example [2][3] is 23.5 and [3][2] is 32.5, so a value
  // that comes back in another's place is noticed.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) b.combination_stresses[i][j] = 10.0 * i + j + 0.5;
  return b;
}

TEST(Buckling_Block, Init_Writes_The_Defaults_Without_A_Final_Line_Break) {
  Buckling_Block block;
  // A value other than the default, so the test fails if Init_Buckling_Block leaves old contents
  // standing.
  block.method = 7;
  Init_Buckling_Block(&block);
  std::string expected =
      " 0.000000 0.000000 0.000000 0.000000 0 0.000000 0 0 0 1 1 0.000000 0 0 1 0 0 0\n 1 0\n 0";
  // The last item of the literal is the stress_combinations flag; the 16 stresses follow it on the
  // same line even when the flag is 0.
  for (int i = 0; i < 16; ++i) expected += " 0.000000";
  EXPECT_EQ(Written(block), expected);
}

TEST(Buckling_Block, Round_Trip_And_Every_Cut_At_Defaults_And_With_Every_Field_Set) {
  // The target of the reads starts with values that neither tested block holds, such as method 9
  // and a factor of -1. A partial store by a read that fails therefore cannot pass for an
  // untouched block.
  Buckling_Block untouched;
  untouched.location = PANEL_AT_INTERMEDIATE_SUPPORT;  // keeps the bearing stiffener as read
  untouched.method = 9;
  untouched.alpha_cr[1] = -1.0;
  for (const Buckling_Block& block : {Buckling_Block{}, Every_Field_Set()}) {
    SCOPED_TRACE(block == Buckling_Block{} ? "defaults" : "every field set");
    test_support::Check_Block_Round_Trip_And_Cuts(Read_Current, Write_Buckling_Block, block, untouched);
  }
  const std::string written = Written(Every_Field_Set());
  EXPECT_NE(written.back(), '\n');
}

TEST(Buckling_Block, Results_Are_Not_Stored_And_Are_Cleared_Before_A_Run) {
  Position_Record position;
  Init_Test_Position(&position);
  position.buckling.max_utilisation = 0.93;
  position.buckling.preconditions_not_met = 0x5;
  // Both results are set, yet the text equals that of a default block, so neither of them reaches
  // the file.
  EXPECT_EQ(Written(position.buckling), Written(Buckling_Block{}));
  Clear_Buckling_Result(&position);
  EXPECT_EQ(position.buckling, Buckling_Block{});
}

// The 13 items every version holds: L_e, location, c, bearing stiffener,
// orthotropic, transverse load, suppress, method, r, class 4 only, no
// iteration, stability check, separate properties.
std::string Core(const char* location, const char* bearing, const char* suppress, const char* method) {
  // The four parameters are the items whose stored value an older version's rule may replace or
  // depend on. The fixed numbers are the ones Expect_Core looks for.
  return std::string(" 9000.0 ") + location + " 45.0 " + bearing + " 1 1 " + suppress + " " + method +
         " 3000.0 1 1 0 1\n";
}

// Builds the three stiffener groups that versions 3 to 5 keep ahead of the core items. Group 1,
// for example, starts " 3 150.0 201.0 2.5": count, d_st0, d_st and alpha_cr. The closing line
// holds the longitudinal stiffener flag and the panel length a.
std::string Old_Groups(bool discarded) {
  std::string text;
  const double h[3] = {110.0, 120.0, 130.0};
  for (int g = 0; g < 3; ++g) {
    text += " " + std::to_string(g + 2) + " 150.0 " + std::to_string(200 + g) + ".0 " + std::to_string(g + 1) +
            ".5";
    // The extra integer stands between alpha_cr and the section. A reader that failed to skip it
    // would take 77 as the start of the section block.
    if (discarded) text += " 77";
    text += "\n" + Section_Block(Flat_Bar(h[g], 12.0));
  }
  return text + " 1 2500.0\n";
}

// Location, bearing stiffener, suppress_local_buckling and method are left out on purpose, because
// they vary between fixtures; each fixture checks those it is about.
void Expect_Core(const Buckling_Block& b) {
  EXPECT_EQ(b.shear_lag_length, 9000.0);
  EXPECT_EQ(b.edge_distance_c, 45.0);
  EXPECT_EQ(b.orthotropic_plate, 1);
  EXPECT_EQ(b.transverse_load, 1);
  EXPECT_EQ(b.flange_radius, 3000.0);
  EXPECT_EQ(b.class4_only, 1);
  EXPECT_EQ(b.no_iteration, 1);
  EXPECT_EQ(b.member_stability_check, 0);
  EXPECT_EQ(b.separate_effective_properties, 1);
}

// Counterpart of Old_Groups: the same formulas in g give the expected values, so both must be
// changed together. The bar heights 110, 120 and 130 tell the three layouts apart. Exact
// comparison works because these decimals have exact binary values.
void Expect_Old_Groups(const Position_Record& p) {
  const double h[3] = {110.0, 120.0, 130.0};
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE("group " + std::to_string(g));
    EXPECT_EQ(p.layouts[g].count, g + 2);
    EXPECT_EQ(p.layouts[g].d_st0, 150.0);
    EXPECT_EQ(p.layouts[g].d_st, 200.0 + g);
    EXPECT_EQ(p.buckling.alpha_cr[g], g + 1.5);
    EXPECT_TRUE(Same_Input_Dimensions(p.layouts[g].section, Flat_Bar(h[g], 12.0)));
  }
  EXPECT_EQ(p.longitudinal_stiffeners, 1);
  EXPECT_EQ(p.a, 2500.0);
}

// One older block: source labels failures, version goes to the reader along with text, and expect
// checks the position after a successful read.
struct Version_Fixture {
  const char* source;
  int version;
  std::string text;
  std::function<void(const Position_Record&)> expect;
};

std::vector<Version_Fixture> Version_Fixtures() {
  const std::string transverse = " 1\n" + Section_Block(Flat_Bar(180.0, 20.0));
  const std::string alphas = " 1.25 2.5 3.75";
  const std::string one_combination = " 1 10.0 20.0 30.0 40.0";
  // Combinations 2 to 4, four stresses each. Entry [i][j] is 10 · (i + 1) + j, so the third value
  // of the last group, 33.0, belongs at [2][3].
  const std::string more = " 11.0 21.0 31.0 41.0 12.0 22.0 32.0 42.0 13.0 23.0 33.0 43.0";
  auto expect_transverse = [](const Position_Record& p) {
    EXPECT_EQ(p.transverse_stiffeners, 1);
    EXPECT_TRUE(Same_Input_Dimensions(p.transverse_stiffener, Flat_Bar(180.0, 20.0)));
  };
  auto expect_alphas = [](const Position_Record& p) {
    EXPECT_EQ(p.buckling.alpha_cr[0], 1.25);
    EXPECT_EQ(p.buckling.alpha_cr[1], 2.5);
    EXPECT_EQ(p.buckling.alpha_cr[2], 3.75);
  };
  // With others false, the columns of combinations 2 to 4 must be 0, because the text ends after
  // the first combination.
  auto expect_combination_1 = [](const Position_Record& p, bool others) {
    EXPECT_EQ(p.buckling.stress_combinations, 1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(p.buckling.combination_stresses[i][0], 10.0 * (i + 1));
      for (int j = 1; j < 4; ++j) EXPECT_EQ(p.buckling.combination_stresses[i][j], others ? 10.0 * (i + 1) + j : 0.0);
    }
  };
  // The expectations capture by value since they run after this function has returned; references
  // to the local lambdas would dangle by then.
  return {
      {"version 3: stiffener groups without discarded ints, transverse stiffener, no stress combination", 3,
       Old_Groups(false) + Core("1", "2", "0", "2") + " 1 1" + transverse + " 0 1",
       [=](const Position_Record& p) {
         Expect_Old_Groups(p);
         Expect_Core(p.buckling);
         expect_transverse(p);
         // The text stores 0 here; the reader replaces it with 1 for this version.
         EXPECT_EQ(p.buckling.suppress_local_buckling, 1);
         EXPECT_EQ(p.buckling.coefficient_source, 1);
         EXPECT_EQ(p.buckling.combined_loading, 0);
         EXPECT_EQ(p.buckling.skip_precondition_check, 1);
         EXPECT_EQ(p.buckling.stress_combinations, 0);
         EXPECT_EQ(p.buckling.bearing_stiffener, 2);  // location 1 keeps it
       }},
      {"version 4: discarded int per group", 4, Old_Groups(true) + Core("1", "2", "0", "2") + " 1 1" + transverse +
                                                   " 0 1",
       [=](const Position_Record& p) {
         // The text is that of version 3 with 77 added to each group, so the same values must come
         // out.
         Expect_Old_Groups(p);
         expect_transverse(p);
         EXPECT_EQ(p.buckling.stress_combinations, 0);
       }},
      {"version 5: groups, discarded ints, transverse stiffener, one stress combination", 5,
       Old_Groups(true) + Core("1", "2", "0", "2") + " 1 1" + transverse + " 0 1" + one_combination,
       [=](const Position_Record& p) {
         Expect_Old_Groups(p);
         Expect_Core(p.buckling);
         expect_transverse(p);
         expect_combination_1(p, false);
       }},
      {"version 6: alpha_cr and the panel length a in the block", 6,
       alphas + " 3500.0" + Core("1", "2", "0", "2") + " 1 2 0 1" + one_combination,
       [=](const Position_Record& p) {
         expect_alphas(p);
         EXPECT_EQ(p.a, 3500.0);
         // This text has no stiffener groups and no transverse stiffener, only a after the three
         // factors, so both flags remain 0.
         EXPECT_EQ(p.longitudinal_stiffeners, 0);
         EXPECT_EQ(p.transverse_stiffeners, 0);
         EXPECT_EQ(p.buckling.coefficient_source, 2);
         expect_combination_1(p, false);
       }},
      {"version 8: still the panel length a", 8, alphas + " 3600.0" + Core("1", "2", "0", "2") + " 0 0 1 0" +
                                                   one_combination,
       [=](const Position_Record& p) {
         expect_alphas(p);
         EXPECT_EQ(p.a, 3600.0);
         EXPECT_EQ(p.buckling.suppress_local_buckling, 1);
       }},
      {"version 9: no a; suppress := 1 and the tool kept with method 2", 9,
       alphas + Core("1", "2", "0", "2") + " 0 1 1 0" + one_combination,
       [=](const Position_Record& p) {
         EXPECT_EQ(p.a, 0.0);
         EXPECT_EQ(p.buckling.suppress_local_buckling, 1);
         EXPECT_EQ(p.buckling.coefficient_source, 1);
         EXPECT_EQ(p.buckling.method, 2);
       }},
      {"version 10: method 1 with the tool gets source 0", 10,
       alphas + Core("1", "2", "0", "1") + " 0 1 1 0" + one_combination,
       [=](const Position_Record& p) {
         // The text stores source 1. Version 10 turns it into 0 for method 1, while version 9
         // above keeps 1 with method 2 and version 11 below keeps it even with method 1.
         EXPECT_EQ(p.buckling.coefficient_source, 0);
         EXPECT_EQ(p.buckling.suppress_local_buckling, 0);
       }},
      {"version 11: method 1 with the tool kept", 11, alphas + Core("1", "2", "0", "1") + " 0 1 1 0" + one_combination,
       [=](const Position_Record& p) { EXPECT_EQ(p.buckling.coefficient_source, 1); }},
      {"version 19: one stress combination, 2 to 4 stay 0", 19,
       alphas + Core("1", "2", "0", "2") + " 0 1 1 0" + one_combination,
       [=](const Position_Record& p) { expect_combination_1(p, false); }},
      {"version 20: four stress combinations", 20, alphas + Core("1", "2", "0", "2") + " 0 1 1 0" + one_combination +
                                                      more,
       [=](const Position_Record& p) { expect_combination_1(p, true); }},
      {"version 21: span sets a rigid bearing stiffener", 21,
       alphas + Core("0", "2", "0", "2") + " 0 1 1 0" + one_combination + more,
       [=](const Position_Record& p) { EXPECT_EQ(p.buckling.bearing_stiffener, 1); }},
      {"version 21: girder end sets none", 21, alphas + Core("2", "2", "0", "2") + " 0 1 1 0" + one_combination + more,
       [=](const Position_Record& p) { EXPECT_EQ(p.buckling.bearing_stiffener, 0); }},
      {"version 22: the bearing stiffener as stored", 22,
       alphas + Core("0", "2", "0", "2") + " 0 1 1 0" + one_combination + more,
       [=](const Position_Record& p) {
         expect_alphas(p);
         Expect_Core(p.buckling);
         // The text equals that of the version 21 span fixture, where the stored 2 becomes 1. From
         // this version the location no longer overrides it.
         EXPECT_EQ(p.buckling.bearing_stiffener, 2);
         EXPECT_EQ(p.buckling.suppress_local_buckling, 0);
         expect_combination_1(p, true);
       }},
      {"version 9999: read as 22", 9999, alphas + Core("0", "2", "0", "2") + " 0 1 1 0" + one_combination + more,
       [=](const Position_Record& p) {
         // Accepted with the same result as version 22, although 9998 is refused in a later test:
         // a check of the version by range alone would break one of the two.
         EXPECT_EQ(p.buckling.bearing_stiffener, 2);
         expect_combination_1(p, true);
       }},
  };
}

TEST(Buckling_Block, Reads_Every_Older_Version_By_Its_Legacy_Rules) {
  const bool batch = Program.batch_mode;
  // Keeps the version 10 fixture from showing its notice about the tool.
  Program.batch_mode = true;
  for (const Version_Fixture& fixture : Version_Fixtures()) {
    SCOPED_TRACE(fixture.source);
    Position_Record position;
    Init_Test_Position(&position);
    File_Handle in = Stream_Of(fixture.text);
    ASSERT_EQ(Read_Words(Read_Buckling_Block, in.get(), &position, fixture.version), 0);
    fixture.expect(position);
    SCOPED_TRACE("read -> write -> read");
    Buckling_Block untouched;
    Init_Buckling_Block(&untouched);
    const int version = fixture.version;
    // Reads the old text by its own version, writes the result in the current form and reads that
    // again; the block must not change any more. The lambda hands back the block alone, so the
    // panel length and stiffeners that old texts put into the position play no part in this
    // comparison.
    EXPECT_TRUE(test_support::Expect_Read_Write_Read_Fixed_Point<Buckling_Block>(
        [version](File_Words& f, Buckling_Block* b) {
          Position_Record p;
          Init_Test_Position(&p);
          p.buckling = *b;
          const int result = Read_Buckling_Block(f, &p, version);
          *b = p.buckling;
          return result;
        },
        Read_Current, Write_Buckling_Block, fixture.text, untouched));
  }
  Program.batch_mode = batch;
}

TEST(Buckling_Block, Every_Cut_Of_Every_Fixture_Leaves_Block_And_Position_As_They_Were) {
  for (const Version_Fixture& fixture : Version_Fixtures()) {
    SCOPED_TRACE(fixture.source);
    Position_Record before;
    Init_Test_Position(&before);
    // Marks a field outside the block that some versions also fill. A reader that stored a before
    // reaching the end of the text would be caught by it.
    before.a = 1234.0;
    before.buckling.method = 2;
    For_Each_Token_Start(fixture.text, [&](std::size_t length) {
      SCOPED_TRACE("cut before byte " + std::to_string(length));
      Position_Record position = before;
      // The prefix ends just before a token, so at least one item is missing and the read has to
      // fail.
      File_Handle in = Stream_Of(fixture.text.substr(0, length));
      EXPECT_EQ(Read_Words(Read_Buckling_Block, in.get(), &position, fixture.version), 1);
      EXPECT_TRUE(Same_Buckling_Fields(position, before));
    });
  }
}

TEST(Buckling_Block, Damaged_Values_And_Versions_Outside_The_File_Format_Are_Refused) {
  const std::string block = Written(Every_Field_Set());
  struct Case {
    const char* source;
    std::string text;
    int version;
  };
  std::string not_finite = block;
  // The first match is alpha_cr[0], the first item of the block. Number parsers such as strtod
  // accept "nan", so the reader has to test for finite values as well.
  not_finite.replace(not_finite.find("1.500000"), 8, "nan");
  // The first three cases use intact text, so the version alone must cause the refusal; the last
  // two use version 22, so the text must.
  const Case cases[] = {{"negative version", block, -1},
                        {"version 23", block, 23},
                        {"version 9998", block, 9998},
                        {"a value that is no number", " x" + block, 22},
                        {"not a finite number", not_finite, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Position_Record position;
    Init_Test_Position(&position);
    const Position_Record before = position;
    File_Handle in = Stream_Of(c.text);
    EXPECT_EQ(Read_Words(Read_Buckling_Block, in.get(), &position, c.version), 1);
    EXPECT_TRUE(Same_Buckling_Fields(position, before));
  }
}

TEST(Buckling_Block, Tool_Notice_Of_A_Version_10_File_Once_Interactively_None_In_Batch) {
  const std::string text = " 1 2 3" + Core("1", "2", "0", "1") + " 0 1 1 0 1 1 2 3 4";
  const bool batch = Program.batch_mode;
  for (const bool batch_run : {false, true}) {
    SCOPED_TRACE(batch_run ? "batch" : "interactive");
    Program.batch_mode = batch_run;
    Position_Record position;
    Init_Test_Position(&position);
    // Capture covers the read alone and has to end before the next pass, since only one stderr
    // capture can be active at a time.
    testing::internal::CaptureStderr();
    File_Handle in = Stream_Of(text);
    EXPECT_EQ(Read_Words(Read_Buckling_Block, in.get(), &position, 10), 0);
    const std::string shown = testing::internal::GetCapturedStderr();
    const std::string notice = Cp(
        "Verfahren der wirksamen Fläche:\nDie Berechnung der Beulwerte mit dem Z9-Werkzeug\n"
        "wird für dieses Verfahren nicht mehr unterstützt.");
    if (batch_run) {
      EXPECT_EQ(shown, "");
    } else {
      ASSERT_NE(shown.find(notice), std::string::npos) << shown;
      // Searching again from one byte past the first match finds a second notice if there is one.
      // Other text around the notice is allowed here, whereas a batch run must print nothing at
      // all.
      EXPECT_EQ(shown.find(notice, shown.find(notice) + 1), std::string::npos);
    }
    // Holds in both modes: batch mode silences the notice but still drops the tool.
    EXPECT_EQ(position.buckling.coefficient_source, 0);
  }
  Program.batch_mode = batch;
}

}  // namespace
