/*
 * Checks how a load introduction block is written, read back, normalised and given its utilisation
 * maxima. The storage tests write a block to a temporary file and feed the text back through
 * Read_Words, comparing whole blocks after complete reads, older versions and cut files. The later
 * tests work in memory on a bending girder with ribs, whose web height of 500 mm underlies the
 * expected lengths. Two results recur: a refused read returns 1 and leaves the block as it was,
 * and a failed check is the utilisation -1, which counts as worse than any computed value.
 */
#include "position/load_introduction_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "position/position_record.h"
#include "position_test_support.h"
#include "shell/position_file_text.h"
#include "support/block_reader_checks.h"

using namespace position_test;
using test_support::Read_Words;
using test_support::Contents_Of;
using test_support::Stream_Of;

namespace {

// The write status is checked with EXPECT, so a failed write is reported and the text written so
// far still reaches the caller's comparison.
std::string Written(const Load_Introduction_Block& block) {
  File_Handle out(std::tmpfile());
  EXPECT_EQ(Write_Load_Introduction_Block(out.get(), &block), 0);
  return Contents_Of(out.get());
}

Cross_Section HE280A() {
  Cross_Section s;
  Set_Profile_HE280A(&s);
  return s;
}

// Fixes the version at 22, which gives the reader the signature the round trip helpers call,
// without a version argument. 23 is refused further down, so a new file version has to be taken up
// here as well.
int Read_Current(File_Words& file, Load_Introduction_Block* block) {
  return Read_Load_Introduction_Block(file, block, 22);
}

TEST(Load_Introduction_Block, Init_Writes_Ultimate_Before_Serviceability_And_The_HE280A_Block) {
  Load_Introduction_Block block;
  Init_Load_Introduction_Block(&block);
  // The second line starts with transverse_load, load_kind and location, followed by three
  // lengths; the crossing girder's own block comes next and the ribs switch stands last. Init
  // therefore leaves the transverse load on and the ribs off.
  EXPECT_EQ(Written(block), " 1 1\n 1 0 0 0.000000 0.000000 0.000000\n" + Section_Block(HE280A()) + " 0\n");
  EXPECT_EQ(block.crossing_girder.kind, PROFILE_H);
}

Load_Introduction_Block Every_Field_Set() {
  Load_Introduction_Block b;
  Init_Load_Introduction_Block(&b);
  b.ultimate = 1;
  // The two limit state switches differ on purpose: with 1 and 0 a reader or writer that swapped
  // them would be noticed, which the 1 1 of Init cannot show.
  b.serviceability = 0;
  b.transverse_load = 0;
  b.load_kind = LOAD_OTHER;
  b.crossing_girder = Flat_Bar(300.0, 25.0);
  b.plate_thickness = 22.0;
  b.plate_weld = 6.5;
  b.location = LOAD_AT_GIRDER_END;
  b.end_distance = 150.0;
  b.ribs = 1;
  return b;
}

// The block as the position file keeps it: the library's HE280A carries the
// profile file's single-precision values, which the block stores with six
// decimals, so a round trip starts from a block written and read once.
Load_Introduction_Block As_Stored(const Load_Introduction_Block& block) {
  File_Handle out(std::tmpfile());
  Write_Load_Introduction_Block(out.get(), &block);
  // Starting from a copy means that what the file does not carry keeps the value it had in the
  // block, so a later comparison is not upset by it.
  Load_Introduction_Block stored = block;
  File_Handle in = Stream_Of(Contents_Of(out.get()));
  EXPECT_EQ(Read_Words(Read_Current, in.get(), &stored), 0);
  return stored;
}

TEST(Load_Introduction_Block, Round_Trip_And_Every_Cut_At_Init_And_With_Every_Field_Set) {
  Load_Introduction_Block init;
  Init_Load_Introduction_Block(&init);
  init = As_Stored(init);
  // The block a read starts from differs from the written one in the girder, the location and the
  // three lengths, so a value the reader forgot to fill would stay visible.
  Load_Introduction_Block untouched = Every_Field_Set();
  untouched.crossing_girder = Flat_Bar(100.0, 10.0);
  untouched.location = 1;
  untouched.serviceability = 1;
  untouched.transverse_load = 1;
  untouched.ribs = 0;
  test_support::Check_Block_Round_Trip_And_Cuts(Read_Current, Write_Load_Introduction_Block, init, untouched);
  // The roles change for the second pass. serviceability, transverse_load and ribs were equal in
  // both blocks of the first pass; now 0, 0 and 1 are written over 1, 1 and 0, so these switches
  // are covered too.
  untouched = init;
  untouched.plate_weld = 3.0;
  test_support::Check_Block_Round_Trip_And_Cuts(Read_Current, Write_Load_Introduction_Block, Every_Field_Set(),
                                                untouched);
}

TEST(Load_Introduction_Block, Reads_Every_Older_Version) {
  // Read as transverse_load 0, load_kind 2 and location 0, then the lengths, the last of which is
  // the end distance of 100.
  const std::string line2 = " 0 2 0 20.000000 5.000000 100.000000\n";
  // he280a marks the versions that store nothing but the switch line, where the girder and the
  // load data have to come from the defaults.
  struct Case {
    const char* source;
    int version;
    std::string text;
    int ultimate, serviceability, load_kind, ribs;
    bool he280a;
  };
  const Case cases[] = {
      {"version 12, 1 0", 12, " 1 0\n", 1, 0, 0, 0, true},
      {"version 12, 0 1", 12, " 0 1\n", 0, 1, 0, 0, true},
      {"version 12, one switch meaningful: 1 1 is ultimate only", 12, " 1 1\n", 1, 0, 0, 0, true},
      {"version 16: two switches, HE280A and location 0 kept", 16, " 0 1\n", 0, 1, 0, 0, true},
      {"version 18: load data and girder, no ribs switch", 18, " 1 1\n" + line2 + Section_Block(Flat_Bar(200, 20)),
       1, 1, 2, 0, false},
      {"version 19: the ribs switch", 19, " 1 0\n" + line2 + Section_Block(Flat_Bar(200, 20)) + " 1\n", 1, 0, 2, 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // The block is filled with other values first, so a field missing from an old version must be
    // set by the reader and not merely left alone. Version 12 has no transverse_load: it goes in
    // as 0 and must come out as 1. Version 18 has no ribs switch: 1 goes in and 0 comes out.
    Load_Introduction_Block block = Every_Field_Set();
    const Load_Introduction_Block before = block;
    File_Handle in = Stream_Of(c.text);
    ASSERT_EQ(Read_Words(Read_Load_Introduction_Block, in.get(), &block, c.version), 0);
    EXPECT_EQ(block.ultimate, c.ultimate);
    EXPECT_EQ(block.serviceability, c.serviceability);
    EXPECT_EQ(block.load_kind, c.load_kind);
    EXPECT_EQ(block.ribs, c.ribs);
    EXPECT_EQ(block.location, 0);
    if (c.he280a) {
      EXPECT_TRUE(Same_Input_Dimensions(block.crossing_girder, HE280A()));
      EXPECT_EQ(block.transverse_load, 1);
    } else {
      EXPECT_TRUE(Same_Input_Dimensions(block.crossing_girder, Flat_Bar(200, 20)));
      EXPECT_EQ(block.transverse_load, 0);
      EXPECT_EQ(block.end_distance, 100.0);
    }
    {
      // An old text is read with its own version, written in the current layout and read again as
      // version 22. The comparison works to file precision because the block is stored with six
      // decimals.
      SCOPED_TRACE("read -> write -> read");
      const int version = c.version;
      EXPECT_TRUE(test_support::Expect_Read_Write_Read_Fixed_Point<Load_Introduction_Block>(
          [version](File_Words& f, Load_Introduction_Block* b) { return Read_Load_Introduction_Block(f, b, version); },
          Read_Current, Write_Load_Introduction_Block, c.text, before, Same_Block_To_File_Precision));
    }
    // The text is cut before each of its values in turn, so at least one value is lacking: " 1 0"
    // cut before its second value leaves " 1 ". The reader may change the caller's block only once
    // everything has been read, or the comparison with the earlier state fails.
    For_Each_Token_Start(c.text, [&](std::size_t length) {
      SCOPED_TRACE("cut before byte " + std::to_string(length));
      Load_Introduction_Block cut = before;
      File_Handle part = Stream_Of(c.text.substr(0, length));
      EXPECT_EQ(Read_Words(Read_Load_Introduction_Block, part.get(), &cut, c.version), 1);
      EXPECT_TRUE(cut == before);
    });
  }
  // The text would be complete for version 12 or 16, so it is the version outside the known range
  // that gets the read refused.
  for (const int version : {-1, 23}) {
    Load_Introduction_Block block = Every_Field_Set();
    File_Handle in = Stream_Of(" 1 1\n");
    EXPECT_EQ(Read_Words(Read_Load_Introduction_Block, in.get(), &block, version), 1);
    EXPECT_TRUE(block == Every_Field_Set());
  }
}

// A bending girder: welded I, h 540, flanges 300 x 20, t_w 10, a_o = a_u = 5:
// h_w = 540 - 2·20 = 500, fillet width a·√2 = 7.07.
Position_Record Bending_Girder_With_Ribs() {
  Position_Record p;
  Init_Test_Position(&p);
  p.load_introduction = 1;
  p.girder.kind = PROFILE_I;
  p.girder.h = 540.0;
  p.girder.t_w = 10.0;
  p.girder.b_fo = p.girder.b_fu = 300.0;
  p.girder.t_fo = p.girder.t_fu = 20.0;
  p.girder.a_o = p.girder.a_u = 5.0;
  // The ribs are switched on but no dimensions are entered: length, width and cut-out stay 0,
  // which the code takes as not given.
  p.transverse_stiffeners = 1;
  p.load_intro.ribs = 1;
  return p;
}

TEST(Load_Introduction_Block, Normalisation_Of_Rib_Length_Full_Height_And_Location) {
  struct Case {
    double rib_length, length_after;
    int full_height;
  };
  // 492 lies below 500 - 7.07 and stays; 495 lies above and becomes h_w.
  const Case cases[] = {{0.0, 0.0, 1}, {492.0, 492.0, 0}, {495.0, 500.0, 1}, {5000.0, 500.0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rib_length);
    Position_Record p = Bending_Girder_With_Ribs();
    // The rib length is kept in b_fo of the transverse stiffener and its width in h. A length of 0
    // stays 0 after normalising although the rib counts as full height, so it can still be told
    // that none was entered.
    p.transverse_stiffener.b_fo = c.rib_length;
    EXPECT_EQ(Normalize_Load_Introduction(&p), 0);
    EXPECT_NEAR(p.transverse_stiffener.b_fo, c.length_after, 1e-9);
    EXPECT_EQ(p.load_intro.ribs_full_height, c.full_height);
  }

  Position_Record p = Bending_Girder_With_Ribs();
  p.load_intro.load_kind = LOAD_BY_SUPPORT;
  // A support as the load moves the location from the span to an intermediate support. A girder
  // end chosen by the user is already a support and must survive the next normalisation.
  Normalize_Load_Introduction(&p);
  EXPECT_EQ(p.load_intro.location, LOAD_AT_INTERMEDIATE_SUPPORT);
  p.load_intro.location = LOAD_AT_GIRDER_END;
  Normalize_Load_Introduction(&p);
  EXPECT_EQ(p.load_intro.location, LOAD_AT_GIRDER_END);

  // Any other load of a bending girder on its bottom flange, a load carrier
  // as well as another load, is verified at a support.
  for (const int kind : {LOAD_OTHER, LOAD_BY_CROSSING_GIRDER, LOAD_BY_WELDED_PLATE}) {
    SCOPED_TRACE(kind);
    p = Bending_Girder_With_Ribs();
    p.load_intro.load_kind = kind;
    Normalize_Load_Introduction(&p);
    EXPECT_EQ(p.load_intro.location, LOAD_IN_SPAN);
    EXPECT_FALSE(Bending_Girder_Loaded_Below(p));
    // The same position is normalised twice, before and after the load moves to the bottom flange,
    // so the change of location can come from the flange alone.
    p.load_flange = 1;
    EXPECT_TRUE(Bending_Girder_Loaded_Below(p));
    Normalize_Load_Introduction(&p);
    EXPECT_EQ(p.load_intro.location, LOAD_AT_INTERMEDIATE_SUPPORT);
  }

  // A crane girder overrides both rules above: the ribs are dropped together with their full
  // height mark, which is preset to 1 to show that it is cleared, and a support as the load leaves
  // the location in the span.
  p = Bending_Girder_With_Ribs();
  p.crane_girder = 1;
  p.load_intro.ribs_full_height = 1;
  p.load_intro.load_kind = LOAD_BY_SUPPORT;
  Normalize_Load_Introduction(&p);
  EXPECT_EQ(p.load_intro.ribs, 0);
  EXPECT_EQ(p.load_intro.ribs_full_height, 0);
  EXPECT_EQ(p.load_intro.location, LOAD_IN_SPAN);
}

// Every check takes a rib as reaching the far flange when its length is not
// given or ends within the fillet of a web-flange junction (longer than h_w
// less the larger fillet width c): h_w = h - t_fo - t_fu, c = √2·a of a
// welded girder (the larger throat) or r of a rolled one.  Such a rib is
// verified with the length h_w; any other with its own.
TEST(Load_Introduction_Block, Ribs_That_Reach_The_Far_Flange_By_The_Fillet) {
  // Comparisons with NaN are false, so a plain test for a length below 0.1 mm would let it through
  // as a given length. It has to be treated as not given.
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  struct Girder {
    const char* source;
    int rolled;
    double r, a_o, a_u;
    double c;  // by hand
  };
  // h 540, flanges 20: h_w = 500 mm.
  const Girder girders[] = {
      {"welded, a 5 mm", 0, 0.0, 5.0, 5.0, 5.0 * std::sqrt(2.0)},
      {"welded, a_u 6 mm the larger", 0, 0.0, 4.0, 6.0, 6.0 * std::sqrt(2.0)},
      {"welded, a_o 6 mm the larger", 0, 0.0, 6.0, 4.0, 6.0 * std::sqrt(2.0)},
      {"rolled, r 24 mm", 1, 24.0, 0.0, 0.0, 24.0},
  };
  for (const Girder& girder : girders) {
    Position_Record p = Bending_Girder_With_Ribs();
    p.girder.rolled = girder.rolled;
    p.girder.r = girder.r;
    p.girder.a_o = girder.a_o;
    p.girder.a_u = girder.a_u;
    // For the rolled girder this is 500 - 24 = 476 mm. The limit itself still belongs to the
    // shorter rib, so the comparison must be strict: 476 keeps its own length and 476.01 becomes
    // 500.
    const double edge = 500.0 - girder.c;  // where the fillet of the far flange begins
    struct Length {
      const char* source;
      double l_st;
      bool full_height;
    } lengths[] = {
        {"not given", 0.0, true},
        {"below 0.1 mm, not given", 0.05, true},
        {"not a number", NaN, true},
        {"shorter", 300.0, false},
        {"just short of the fillet", edge - 0.01, false},
        {"at the fillet's edge", edge, false},
        {"just within the fillet", edge + 0.01, true},
        {"at the far flange", 500.0, true},
        {"longer than the web", 5000.0, true},
    };
    for (const Length& length : lengths) {
      SCOPED_TRACE(std::string(girder.source) + ", " + length.source);
      const Load_Rib_Extent rib = Get_Load_Rib_Extent(p.girder, length.l_st);
      EXPECT_EQ(rib.full_height, length.full_height);
      EXPECT_NEAR(rib.h_w, 500.0, 1e-9);
      EXPECT_NEAR(rib.fillet, girder.c, 1e-9);
      // A full height rib gets the computed web height, even when 5000 was entered, hence the
      // tolerance. A shorter one must be handed back unchanged, hence the exact comparison.
      if (length.full_height)
        EXPECT_NEAR(rib.length, 500.0, 1e-9);
      else
        EXPECT_EQ(rib.length, length.l_st);
      // The normalisation takes the same model.
      Position_Record q = p;
      q.transverse_stiffener.b_fo = length.l_st;
      Normalize_Load_Introduction(&q);
      EXPECT_EQ(q.load_intro.ribs_full_height, length.full_height ? 1 : 0);
    }
  }
}

TEST(Load_Introduction_Block, Temporary_Rib_Defaults_And_Their_Restore) {
  Position_Record p = Bending_Girder_With_Ribs();
  // Fills the missing rib dimensions in the position itself and keeps the inputs aside.
  // Restore_Load_Intro_Inputs has to follow, or the computed values would stand there as if the
  // user had entered them.
  Apply_Load_Intro_Defaults(&p);
  // Rib length h_w = 500; width (300 - 10)/2 = 145; cut-out 1.5 · 5·√2.
  EXPECT_NEAR(p.transverse_stiffener.b_fo, 500.0, 1e-9);
  EXPECT_NEAR(p.transverse_stiffener.h, 145.0, 1e-9);
  EXPECT_NEAR(p.c_st, 1.5 * 5.0 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(p.c_st, 10.61, 0.005);
  Restore_Load_Intro_Inputs(&p);
  EXPECT_EQ(p.transverse_stiffener.b_fo, 0.0);
  EXPECT_EQ(p.transverse_stiffener.h, 0.0);
  EXPECT_EQ(p.c_st, 0.0);

  // Each dimension is filled on its own: a given width of 120 is kept instead of 145, while the
  // missing length is still filled in and goes back to 0.
  p.transverse_stiffener.h = 120.0;
  Apply_Load_Intro_Defaults(&p);
  EXPECT_EQ(p.transverse_stiffener.h, 120.0);
  Restore_Load_Intro_Inputs(&p);
  EXPECT_EQ(p.transverse_stiffener.h, 120.0);
  EXPECT_EQ(p.transverse_stiffener.b_fo, 0.0);
}

TEST(Load_Introduction_Block, Clear_Sets_The_Maxima_Only) {
  Position_Record p = Bending_Girder_With_Ribs();
  // A failure left over from an earlier run has to go, because -1 is not displaced by a later
  // computed value. The utilisation of the ribs is a single result and not a maximum, so it stays.
  p.load_intro.max_U = -1.0;
  p.load_intro.max_U_ultimate_checks = 0.9;
  p.load_intro.governing = {Load_Intro_Check::rail_welds, 0};
  p.load_intro.governing_ultimate = {Load_Intro_Check::web_crushing, 2};
  p.load_intro.U_ribs = 0.7;
  Clear_Load_Introduction_Result(&p);
  EXPECT_EQ(p.load_intro.max_U, 0.0);
  EXPECT_EQ(p.load_intro.max_U_ultimate_checks, 0.0);
  EXPECT_EQ(p.load_intro.governing.check, Load_Intro_Check::none);
  EXPECT_EQ(p.load_intro.governing_ultimate.combination, 0);
  EXPECT_EQ(p.load_intro.U_ribs, 0.7);
}

// Every check enters the maximum of the block; the ultimate ones also that
// of every ultimate check, the others that of every serviceability check; a
// failure of the run as a whole fails the block's maximum and stays
// governing, and fails a limit state's maximum only where its checks
// computed nothing (a computed one stays, as its list line gives it: it
// once failed with the run); of equal values the first check governs.
TEST(Load_Introduction_Block, Utilisations_Enter_The_Maxima_With_Their_Check) {
  Load_Introduction_Block b;
  Enter_Load_Intro_Utilisation(&b, Load_Intro_Check::elastic_behaviour, 0.6);
  // The last argument is the load combination, stored with the governing check. 0.5 does not
  // exceed the 0.6 of the block but is the first ultimate value, so the two maxima name different
  // checks.
  Enter_Load_Intro_Utilisation(&b, Load_Intro_Check::web_crushing, 0.5, 2);
  EXPECT_EQ(b.max_U, 0.6);
  EXPECT_EQ(b.governing.check, Load_Intro_Check::elastic_behaviour);
  EXPECT_EQ(b.max_U_ultimate_checks, 0.5);
  EXPECT_EQ(b.governing_ultimate.check, Load_Intro_Check::web_crushing);
  EXPECT_EQ(b.governing_ultimate.combination, 2);
  // An equal 0.5 must not replace web_crushing, so a new value has to be strictly greater to
  // govern.
  Enter_Load_Intro_Utilisation(&b, Load_Intro_Check::rail_welds, 0.5);
  EXPECT_EQ(b.governing_ultimate.check, Load_Intro_Check::web_crushing);
  Enter_Load_Intro_Utilisation(&b, Load_Intro_Check::patch_loading, 0.7);
  EXPECT_EQ(b.max_U, 0.7);
  EXPECT_EQ(b.governing.check, Load_Intro_Check::patch_loading);
  EXPECT_EQ(b.max_U_ultimate_checks, 0.7);
  // The check none stands for the run as a whole. The block's maximum drops to -1 and the 2.0
  // entered next cannot lift it, while the ultimate maximum goes on from 0.7 to 2.0 and
  // serviceability keeps 0.6.
  Enter_Load_Intro_Utilisation(&b, Load_Intro_Check::none, -1.0, 0, "Grund");
  Enter_Load_Intro_Utilisation(&b, Load_Intro_Check::rail_bolts, 2.0);
  EXPECT_EQ(b.max_U, -1.0);
  EXPECT_EQ(b.governing.check, Load_Intro_Check::none);
  EXPECT_STREQ(b.governing.failure, "Grund");
  EXPECT_EQ(b.max_U_ultimate_checks, 2.0);
  EXPECT_EQ(b.governing_ultimate.check, Load_Intro_Check::rail_bolts);
  EXPECT_EQ(b.max_U_serviceability_checks, 0.6);
  EXPECT_EQ(b.governing_serviceability.check, Load_Intro_Check::elastic_behaviour);

  // A limit state whose checks computed nothing fails with the run, with
  // its reason; a check's own failure stays governing.
  Load_Introduction_Block refused;
  // The order matters: the check fails first with a reason of its own, which the failure of the
  // run must not overwrite. Serviceability has no value yet and so takes over the reason of the
  // run.
  Enter_Load_Intro_Utilisation(&refused, Load_Intro_Check::rail_welds, -1.0, 0, "eigener Grund");
  Enter_Load_Intro_Utilisation(&refused, Load_Intro_Check::none, -1.0, 0, "Grund");
  EXPECT_EQ(refused.max_U_ultimate_checks, -1.0);
  EXPECT_STREQ(refused.governing_ultimate.failure, "eigener Grund");
  EXPECT_EQ(refused.max_U_serviceability_checks, -1.0);
  EXPECT_EQ(refused.governing_serviceability.check, Load_Intro_Check::none);
  EXPECT_STREQ(refused.governing_serviceability.failure, "Grund");
  for (const Load_Intro_Check check : {Load_Intro_Check::web_crushing, Load_Intro_Check::bottom_flange_capacity,
                                       Load_Intro_Check::ribs_ultimate, Load_Intro_Check::rail_welds,
                                       Load_Intro_Check::rail_bolts, Load_Intro_Check::patch_loading,
                                       Load_Intro_Check::patch_load_interaction})
    EXPECT_TRUE(Is_Ultimate_Load_Intro_Check(check));
  // none belongs to no limit state and is answered with false like the serviceability checks, so
  // false alone does not prove a serviceability check.
  for (const Load_Intro_Check check : {Load_Intro_Check::none, Load_Intro_Check::elastic_behaviour,
                                       Load_Intro_Check::flange_bending, Load_Intro_Check::bottom_flange_bending,
                                       Load_Intro_Check::ribs_serviceability})
    EXPECT_FALSE(Is_Ultimate_Load_Intro_Check(check));
}

}  // namespace
