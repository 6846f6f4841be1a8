/*
 * Tests the load lists of a position: how they are sized, stored, read from older block versions,
 * and judged for missing forces. Three editions run through the cases, 160 for plate buckling, 162
 * for fatigue and 163 for load introduction, and the edition decides list lengths and which
 * components count. Block tests pass text to Read, inspect the record, and turn it back into text
 * with Written to compare states. A refused block must leave the record unchanged, and an accepted
 * one must read the same after being saved again.
 */
#include "position/load_combinations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "position/position_record.h"
#include "position_test_support.h"
#include "shell/program_values.h"
#include "support/block_reader_checks.h"

using namespace position_test;
using test_support::Read_Words;
using test_support::Contents_Of;
using test_support::Stream_Of;

namespace {

// A position of one edition that frees its lists at the end.
struct Position {
  // Sets one of the three edition flags; the list functions take the edition from the record, so
  // it must be fixed before they are called.
  explicit Position(int edition) {
    r.plate_buckling = edition == 160;
    r.fatigue = edition == 162;
    r.load_introduction = edition == 163;
  }
  ~Position() { Free_Load_Lists(&r); }
  // A copy would hold the same list pointers, and both destructors would free them.
  Position(const Position&) = delete;
  Position& operator=(const Position&) = delete;
  Position_Record r;
};

std::string Written(const Position_Record& r) {
  File_Handle out(std::tmpfile());
  EXPECT_EQ(Write_Load_Block(out.get(), &r), 0);
  return Contents_Of(out.get());
}

int Read(const std::string& block, Position_Record& r) {
  File_Handle in = Stream_Of(block);
  return Read_Words(Read_Load_Block, in.get(), &r);
}

// The name is copied without a length check, so it must fit the designation field with its
// terminator.
void Set(Load_Combination& c, const char* name, double N, double V_z, double M_y, double V_y, double M_z,
         double M_x) {
  std::strcpy(c.designation, name);
  c.N = N;
  c.V_z = V_z;
  c.M_y = M_y;
  c.V_y = V_y;
  c.M_z = M_z;
  c.M_x = M_x;
}

// A load introduction position with both lists and every load value set.
void Fill_Load_Introduction(Position_Record& r) {
  Init_Load_Lists(&r, 2);
  Set(r.first_list[0], "GZT 2 Wind von links", -1000.0, 130000.0, 1e8, 50.0, 2e6, 3e5);
  Set(r.first_list[1], "", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  // Init_Load_Lists has just given both lists two entries; shortening the second to one makes the
  // counts differ, so a reader that mixes them up is noticed.
  Allocate_Second_Load_List(&r, 1);
  Set(r.second_list[0], "Lk 1 Kran links", 1.5, 2.5, 3.5, 4.5, 5.5, 6.5);
  r.F_GZG = 79600.0;
  r.H_GZG = 5000.0;
  r.a_R = 1500.0;
  r.load_flange = 1;
  r.s_s = 50.0;
  r.e_y = 12.5;
  r.forces_at_unstiffened_centroid = 1;
  r.n_y = 20.0;
  r.wheel_position = 2;
  r.bottom_flange_reinforced = 1;
  r.x_e = 700.0;
  r.F_GZT = 100000.0;
  r.H_GZT = 7000.0;
}

// Read -> write -> read is a fixed point: the block read into a position of
// the edition, written and read again gives the same load data.  false when
// the first read refuses the block.
bool Expect_Load_Block_Fixed_Point(int edition, const std::string& block) {
  // Both positions start without lists, so whatever the comparison finds in them came from the
  // text.
  Position first(edition);
  // Refusal is reported as a result, not as a test failure, because some callers expect it.
  if (Read(block, first.r) != 0) return false;
  const std::string saved = Written(first.r);
  Position second(edition);
  EXPECT_EQ(Read(saved, second.r), 0) << saved;
  EXPECT_TRUE(Same_Load_Data(first.r, second.r)) << "read -> write -> read changed the load data; saved as:\n"
                                                   << saved;
  // Comparing the text as well catches a difference in anything the writer stores, even if
  // Same_Load_Data passes over it.
  EXPECT_EQ(Written(second.r), saved);
  return true;
}

// A count of zero or less selects the edition's default: one combination for plate buckling, two
// for fatigue, one in each list for load introduction. A positive count sizes both lists, except
// that the first list of fatigue never falls below two: 162 with 1 gives 2 and 1.
TEST(Load_Lists, Init_Sizes_The_Lists_By_Edition) {
  struct Case {
    int edition, n, first, second;
  } cases[] = {{160, 0, 1, 0}, {162, 0, 2, 0}, {163, 0, 1, 1}, {160, 3, 3, 3},
               {162, 1, 2, 1}, {163, 4, 4, 4}, {162, -2, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.edition) + " n " + std::to_string(c.n));
    Position p(c.edition);
    // These values are set beforehand so that the zeros checked below can only come from
    // Init_Load_Lists.
    p.r.F_GZG = 5.0;
    p.r.local_stresses[5] = 3.0;
    p.r.forces_at_unstiffened_centroid = 1;
    Init_Load_Lists(&p.r, c.n);
    EXPECT_EQ(p.r.first_count, c.first);
    EXPECT_EQ(p.r.second_count, c.second);
    EXPECT_EQ(p.r.second_list == nullptr, c.second == 0);
    for (int i = 0; i < p.r.first_count; ++i) EXPECT_STREQ(p.r.first_list[i].designation, " ");
    for (int i = 0; i < p.r.second_count; ++i) EXPECT_STREQ(p.r.second_list[i].designation, " ");
    EXPECT_EQ(p.r.F_GZG, 0.0);
    EXPECT_EQ(p.r.local_stresses[5], 0.0);
    EXPECT_EQ(p.r.forces_at_unstiffened_centroid, 0);
  }
}

TEST(Load_Block, Designations_Are_One_Token_Of_Forty_And_Come_Back_Trimmed) {
  Position p(163);
  Fill_Load_Introduction(p.r);
  const std::string block = Written(p.r);
  // The name has 20 characters, so 20 tildes fill it up to 40. Without blanks inside, the reader
  // can take it as a single word.
  EXPECT_NE(block.find(" GZT~2~Wind~von~links" + std::string(20, '~') + "\n"), std::string::npos);
  // An empty designation becomes 40 tildes; an empty word would shift the numbers behind it into
  // the wrong fields.
  EXPECT_NE(block.find(" " + std::string(40, '~') + "\n"), std::string::npos);
  EXPECT_EQ(block.substr(0, 6), " 8\n 2\n");
  EXPECT_STREQ(p.r.first_list[0].designation, "GZT 2 Wind von links");  // the writer leaves the record as it was

  Position q(163);
  ASSERT_EQ(Read(block, q.r), 0);
  EXPECT_STREQ(q.r.first_list[0].designation, "GZT 2 Wind von links");
  EXPECT_STREQ(q.r.first_list[1].designation, "");  // written as " ", a blank-only designation
  EXPECT_STREQ(q.r.second_list[0].designation, "Lk 1 Kran links");
  EXPECT_EQ(q.r.second_list[0].M_x, 6.5);
  EXPECT_EQ(q.r.x_e, 700.0);
  EXPECT_EQ(q.r.H_GZT, 7000.0);
  // Trimming on reading and padding on writing cancel out, so saving again gives identical text.
  EXPECT_EQ(Written(q.r), block);
}

TEST(Load_Block, A_Cut_Or_Damaged_Block_Leaves_The_Record_As_It_Was) {
  Position source(163);
  Fill_Load_Introduction(source.r);
  const std::string block = Written(source.r);

  Position target(163);
  Init_Load_Lists(&target.r, 0);
  // Set to a value that a partial read could overwrite; the damaged blocks below check it
  // separately from the written text.
  target.r.buckling.transverse_load = 1;
  const std::string before = Written(target.r);
  // The same target is used for all the cuts, so a change left behind by one refused read would
  // also show in the next.
  For_Each_Token_Start(block, [&](std::size_t length) {
    SCOPED_TRACE("cut before byte " + std::to_string(length));
    EXPECT_EQ(Read(block.substr(0, length), target.r), 1);
    EXPECT_EQ(Written(target.r), before);
  });

  const std::string damaged[] = {
      " -1\n 1\n",                                                // negative block version
      " 8\n 10001\n",                                             // more combinations than any table holds
      " 8\n -1\n",                                                // negative count
      " 8\n 1\n " + std::string(48, 'x') + " 1 2 3 4 5 6\n",      // designation longer than its field
      " 8\n 1\n a nan 2 3 4 5 6\n",                               // not finite
      " 8\n 1\n a 1 2 3 4 5 6\n 0 0 0 0 0 0 0 0 0 0 0\n 10001 0\n",  // second list too long
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Read(text, target.r), 1);
    EXPECT_EQ(Written(target.r), before);
    EXPECT_EQ(target.r.buckling.transverse_load, 1);
  }
}

// The writer keeps 40 characters of a designation: a longer one (the
// reader's field would take 47) is refused on reading, so that no save cuts
// what was read; padding blanks around a designation of 40 do not count.
TEST(Load_Block, A_Designation_The_Writer_Cannot_Keep_Is_Refused) {
  // Everything except the designation is a valid version 8 block with one combination and no
  // second list, so the designation alone decides the outcome.
  const auto block = [](const std::string& designation) {
    return " 8\n 1\n " + designation + " 1 2 3 4 5 6\n 0 0 0 0 0 0 0 0 0 0 0\n 0 0\n 0 0\n";
  };
  // "Lk~" and 37 letters make exactly 40 characters, the longest designation that can be written
  // back.
  const std::string forty = "Lk~" + std::string(37, 'x');
  struct Row {
    const char* source;
    std::string designation;
    bool read;
  } rows[] = {
      {"40 characters", forty, true},
      {"41 characters", forty + "y", false},
      {"45 characters", forty + "yyyyy", false},
      {"47 characters, the most the field holds", forty + "yyyyyyy", false},
      {"40 characters and 5 padding blanks", forty + "~~~~~", true},
      {"2 leading blanks and 40 characters", "~~" + forty, true},
      {"41 characters with a blank inside", "Lk~1" + std::string(37, 'x'), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position target(160);
    Init_Load_Lists(&target.r, 0);
    const std::string before = Written(target.r);
    // The length is judged after the padding is trimmed: 40 characters and 5 tildes are accepted,
    // while 45 real characters are refused, though both tokens are equally long.
    EXPECT_EQ(Read(block(row.designation), target.r), row.read ? 0 : 1);
    if (row.read) {
      // Outer tildes are gone and the inner one is a blank again, so the accepted rows all give
      // this same name.
      EXPECT_STREQ(target.r.first_list[0].designation, ("Lk " + std::string(37, 'x')).c_str());
    } else {
      EXPECT_EQ(Written(target.r), before);
    }
    // The helper returns false on a refused first read, so its result must match the expectation
    // of the row.
    EXPECT_EQ(Expect_Load_Block_Fixed_Point(160, block(row.designation)), row.read);
  }
}

TEST(Load_Block, A_Newer_Block_Is_Refused_With_The_Message_Of_The_Input_File) {
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch" : "interactive");
    // The flag is global to the program; it is kept here and put back at the end of the pass so
    // that later tests see the earlier mode.
    const bool was = Program.batch_mode;
    Program.batch_mode = batch;
    Position p(160);
    Init_Load_Lists(&p.r, 0);
    const std::string before = Written(p.r);
    testing::internal::CaptureStderr();
    // The rest of the text follows the layout of version 8, so only the version number 9 can cause
    // the refusal.
    EXPECT_EQ(Read(" 9\n 1\n a 1 2 3 4 5 6\n 0 0 0 0 0 0 0 0 0 0 0\n 0 0\n 0 0\n", p.r), 1);
    // In batch mode the block is refused silently; the return value is then the only sign.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), batch ? "" : test_support::NEWER_INPUT_FILE_MESSAGE);
    EXPECT_EQ(Written(p.r), before);
    Program.batch_mode = was;
  }
}

// An old block is saved in the current layout, so values that were filled in on the first read
// must come back as stored values on the second.
TEST(Load_Block, Every_Old_Version_Read_Written_And_Read_Again_Gives_The_Same_Load_Data) {
  struct Row {
    const char* source;
    int edition;
    std::string block;
  } rows[] = {
      {"version 0: three forces, F, H, a_R", 160, " 0\n 1\n Lk~1 10 20 30\n 100 200 300\n"},
      {"version 3: the transverse-load switch in place of e_y", 160, " 3\n 1\n Lk~1 10 20 30\n 100 200 300 1 45 1 1\n"},
      {"version 6, load introduction: one list for both", 163,
       " 6\n 2\n A 1 2 3 4 5 6\n B 7 8 9 10 11 12\n 100 200 300 0 45 7.5 0 20 1 1 800\n"},
      {"version 6, plate buckling", 160, " 6\n 2\n A 1 2 3 4 5 6\n B 7 8 9 10 11 12\n 100 200 300 0 45 7.5 0 20 1 1 800\n"},
      {"version 7: no ultimate loads", 163,
       " 7\n 1\n A 1 2 3 4 5 6\n 79600 300 1500 0 0 0 0 0 0 0 0\n 1 0\n B 9 8 7 6 5 4\n"},
      {"version 8, fatigue with count 0", 162,
       " 8\n 0\n A 1 2 3 4 5 6\n ~~~ 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0 0\n 0 0\n 0 0\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_TRUE(Expect_Load_Block_Fixed_Point(row.edition, row.block));
  }
  // The rows above leave many values at zero; this last pass covers the current version with every
  // load value set.
  Position filled(163);
  Fill_Load_Introduction(filled.r);
  EXPECT_TRUE(Expect_Load_Block_Fixed_Point(163, Written(filled.r)));
}

TEST(Load_Block, Old_Block_Versions_Are_Filled_As_They_Were_Read_When_Current) {
  {
    SCOPED_TRACE("version 3: three forces, the buckling transverse-load switch in place of e_y");
    Position p(160);
    // After the combination come F 100, H 200, a_R 300, load flange 1, s_s 45, the transverse-load
    // switch 1 and the centroid switch 1. Taking the sixth value as e_y would give 1 instead of 0.
    ASSERT_EQ(Read(" 3\n 1\n Lk~1 10 20 30\n 100 200 300 1 45 1 1\n", p.r), 0);
    EXPECT_STREQ(p.r.first_list[0].designation, "Lk 1");
    EXPECT_EQ(p.r.first_list[0].M_y, 30.0);
    // Version 3 stores only N, V_z and M_y, so the other three components must be zero.
    EXPECT_EQ(p.r.first_list[0].V_y, 0.0);
    EXPECT_EQ(p.r.first_list[0].M_x, 0.0);
    EXPECT_EQ(p.r.buckling.transverse_load, 1);
    EXPECT_EQ(p.r.e_y, 0.0);
    EXPECT_EQ(p.r.s_s, 45.0);
    EXPECT_EQ(p.r.forces_at_unstiffened_centroid, 1);
    EXPECT_EQ(p.r.second_count, 0);
    // This version has no ultimate loads, so they take over the stored F and H.
    EXPECT_EQ(p.r.F_GZT, 100.0);
    EXPECT_EQ(p.r.H_GZT, 200.0);
  }
  const std::string version_6 =
      " 6\n 2\n A 1 2 3 4 5 6\n B 7 8 9 10 11 12\n 100 200 300 0 45 7.5 0 20 1 1 800\n";
  {
    SCOPED_TRACE("version 6, load introduction: the first list becomes the second too");
    Position p(163);
    ASSERT_EQ(Read(version_6, p.r), 0);
    // An assertion, because the lines below index the second list and must not run if it is too
    // short.
    ASSERT_EQ(p.r.second_count, 2);
    EXPECT_STREQ(p.r.second_list[1].designation, "B");
    EXPECT_EQ(p.r.second_list[1].M_x, 12.0);
    EXPECT_EQ(p.r.second_list[0].N, 1.0);
    EXPECT_EQ(p.r.e_y, 7.5);
    EXPECT_EQ(p.r.x_e, 800.0);
    EXPECT_EQ(p.r.F_GZT, 100.0);
  }
  {
    SCOPED_TRACE("version 6, plate buckling: no second list");
    Position p(160);
    // The text is the one used for load introduction; only the edition of the position decides
    // that no second list arises.
    ASSERT_EQ(Read(version_6, p.r), 0);
    EXPECT_EQ(p.r.second_count, 0);
    EXPECT_EQ(p.r.second_list, nullptr);
  }
  {
    SCOPED_TRACE("version 7: the second list stored, the ultimate loads from the serviceability ones");
    Position p(163);
    // The line "1 0" after the eleven load values starts with the length of the second list, and
    // one combination follows it.
    ASSERT_EQ(Read(" 7\n 1\n A 1 2 3 4 5 6\n 79600 300 1500 0 0 0 0 0 0 0 0\n 1 0\n B 9 8 7 6 5 4\n", p.r), 0);
    EXPECT_EQ(p.r.F_GZT, 79600.0);
    EXPECT_EQ(p.r.H_GZT, 300.0);
    ASSERT_EQ(p.r.second_count, 1);
    EXPECT_EQ(p.r.second_list[0].M_x, 4.0);
  }
  {
    SCOPED_TRACE("fatigue, count 0: a list of two combinations");
    Position p(162);
    // The stored count is 0, yet two combination lines follow. The reader must apply the fatigue
    // minimum of two before reading them, or the second line would be taken for the load values.
    ASSERT_EQ(Read(" 8\n 0\n A 1 2 3 4 5 6\n ~~~ 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0 0\n 0 0\n 0 0\n", p.r), 0);
    ASSERT_EQ(p.r.first_count, 2);
    EXPECT_EQ(p.r.first_list[0].M_x, 6.0);
    EXPECT_STREQ(p.r.first_list[1].designation, "");
  }
}

// A force counts above 0.001 kN (1 N), a moment above 0.001 kNm (1000 Nmm),
// the combination in calculation units.
TEST(Load_Combination_Forces, Only_A_Magnitude_Above_One_Thousandth_Of_A_kN_Or_kNm_Counts) {
  // Each row sets a single component through a member pointer. The second argument of the tested
  // function limits the check to the in-plane forces N, V_z and M_y, so M_z = 5000 counts with 0
  // but not with 1.
  struct Case {
    double Load_Combination::*force;
    double value;
    int all, in_plane;
  } cases[] = {{&Load_Combination::M_z, 5000.0, 1, 0},  {&Load_Combination::M_y, -5000.0, 1, 1},
               {&Load_Combination::M_y, 999.0, 0, 0},   {&Load_Combination::N, 1.0, 0, 0},
               {&Load_Combination::N, -1.1, 1, 1},      {&Load_Combination::V_z, 0.5, 0, 0},
               {&Load_Combination::M_x, -1000.0, 0, 0}, {&Load_Combination::M_x, -1000.5, 1, 0},
               {&Load_Combination::V_y, 2.0, 1, 0}};
  for (const Case& c : cases) {
    Load_Combination combination;
    // The limit itself does not count: N = 1.0 gives 0 and N = -1.1 gives 1. The sign is
    // irrelevant, as M_x = -1000.5 shows.
    combination.*c.force = c.value;
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Test_Load_Combination_Forces(&combination, 0), c.all);
    EXPECT_EQ(Test_Load_Combination_Forces(&combination, 1), c.in_plane);
  }
  EXPECT_EQ(Test_Load_Combination_Forces(nullptr, 0), 0);
}

TEST(Load_Combination_Forces, Empty_Combinations_By_Edition) {
  struct Case {
    int edition, biaxial, method, expected;
  } cases[] = {{160, 0, BUCKLING_METHOD_EFFECTIVE_AREA, 1},
               {160, 1, BUCKLING_METHOD_EFFECTIVE_AREA, 1},
               {160, 1, BUCKLING_METHOD_REDUCED_STRESS, 0},
               {162, 0, 0, 0},
               {163, 0, 0, 0}};
  // The combination has only M_z, which plate buckling takes just with biaxial bending and the
  // reduced stress method; in the other two buckling rows it therefore counts as empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    Position p(c.edition);
    p.r.biaxial = c.biaxial;
    p.r.buckling.method = c.method;
    Init_Load_Lists(&p.r, 1);
    p.r.first_list[0].M_z = 5000.0;  // out of plane only
    // Load introduction also examines the second list, so its combination needs a force for the
    // expected 0.
    if (p.r.second_list) p.r.second_list[0].V_y = 1000.0;
    // With a count of 1, fatigue still gets two combinations and the second has no forces, but it
    // is not reported as empty.
    if (c.edition == 162) {
      EXPECT_EQ(Find_Empty_Load_Combinations(&p.r), 0);
      continue;
    }
    EXPECT_EQ(Find_Empty_Load_Combinations(&p.r), c.expected);
  }
  Position p(163);
  // A count of 0 gives load introduction one combination in each list, and only the first receives
  // a force below.
  Init_Load_Lists(&p.r, 0);
  p.r.first_list[0].N = 1000.0;
  EXPECT_EQ(Find_Empty_Load_Combinations(&p.r), 1);  // the second list's combination has no forces
}

// What each edition's verification takes: plate buckling the in-plane
// forces (all six with biaxial bending and the reduced stress method only),
// fatigue every force but the torsional moment M_x, load introduction all
// six.  A combination's components count above 0.001 kN or kNm in
// magnitude.
TEST(Load_Combination_Forces, Components_Taken_By_Edition_And_Given_By_A_Combination) {
  constexpr unsigned in_plane = LOAD_COMPONENT_N | LOAD_COMPONENT_V_Z | LOAD_COMPONENT_M_Y;
  struct Case {
    int edition, biaxial, method;
    unsigned taken;
  } cases[] = {{160, 0, BUCKLING_METHOD_EFFECTIVE_AREA, in_plane},
               {160, 1, BUCKLING_METHOD_EFFECTIVE_AREA, in_plane},
               {160, 0, BUCKLING_METHOD_REDUCED_STRESS, in_plane},
               {160, 1, BUCKLING_METHOD_REDUCED_STRESS, ALL_LOAD_COMPONENTS},
               {162, 0, 0, in_plane | LOAD_COMPONENT_V_Y | LOAD_COMPONENT_M_Z},
               {163, 0, 0, ALL_LOAD_COMPONENTS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.edition) + " biaxial " + std::to_string(c.biaxial) + " method " +
                 std::to_string(c.method));
    // No lists are allocated here: the components taken follow from the edition, the biaxial
    // switch and the buckling method alone.
    Position p(c.edition);
    p.r.biaxial = c.biaxial;
    p.r.buckling.method = c.method;
    EXPECT_EQ(Load_Components_Taken(&p.r), c.taken);
  }
  EXPECT_EQ(Load_Components_Taken(nullptr), 0u);

  Load_Combination combination;
  // V_z = 1.0 and M_z = -1000.0 lie exactly on their limits and drop out; the other four exceed
  // them, N by only 0.1 N.
  Set(combination, "", -1.1, 1.0, 5000.0, 2.0, -1000.0, -3000.0);
  EXPECT_EQ(Load_Components_Given(&combination), LOAD_COMPONENT_N | LOAD_COMPONENT_M_Y | LOAD_COMPONENT_V_Y |
                                                     LOAD_COMPONENT_M_X);
  EXPECT_EQ(Load_Components_Given(nullptr), 0u);
}

}  // namespace
