// The position in dialog units: the page copies, the rules of the rail on a
// crane-runway girder, the unit switch through the hook the pages register
// and the way values come back from the pages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "calculation/calculation_fixtures.h"
#include "calculation/input_check.h"
#include "input_sheets/buckling_page.h"
#include "input_sheets/page_state.h"
#include "position/unit_round_trip.h"
#include "materials/fastener_catalogue.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position/position_read_count.h"
#include "shell/environment_services.h"
#include "widgets/screen_colours.h"

namespace {

using calculation_test::Edition;
using calculation_test::Init_Edition;
using calculation_test::Test_Position;

// The hook of the pages registered for one test, the one before restored.
class Page_Unit_Switch {
 public:
  Page_Unit_Switch() : before_(Set_Unit_Conversion_Hook({})) { Register_Page_Unit_Conversion(); }
  ~Page_Unit_Switch() { Set_Unit_Conversion_Hook(before_); }
  Page_Unit_Switch(const Page_Unit_Switch&) = delete;
  Page_Unit_Switch& operator=(const Page_Unit_Switch&) = delete;

 private:
  Unit_Conversion_Hook before_;
};

// A position of the edition as read from a file: in calculation units, the
// page state derived anew.
void Read_Edition(Test_Position& position, Edition edition) {
  Init_Edition(&position.p, edition);
  Init_Load_Lists(&position.p, 1);
  Count_Position_Read();
}

// A crane-runway girder with a rail of the form and size given, bolted
// shear-resistant, in dialog units.
void Crane_Girder_With_Rail(Test_Position& position, int kind, int size_index) {
  Read_Edition(position, calculation_test::FATIGUE);
  Position_Record& p = position.p;
  p.crane_girder = 1;
  p.crane_rail.kind = kind;
  p.crane_rail.size_index = size_index;
  // An A or F rail with its table's dimensions, as a file holds it.
  Update_Crane_Rail_Properties(&p.crane_rail);
  p.crane_rail.means = RAIL_BOLTED;
  p.crane_rail.connection = RAIL_SHEAR_RESISTANT;
  calculation_test::Set_M20_Bolts(&p.crane_rail);
  Convert_Details_To_Dialog(&p);
}

TEST(Stiffener_Counts, TypedCountsAreCutAfterAddingATenth) {
  const struct {
    const char* source;
    double typed;
    int stored;
  } cases[] = {{"2.95 is 3", 2.95, 3},
               {"2.85 is 2", 2.85, 2},
               {"-0.5 is 0", -0.5, 0},
               // kept for the input check to refuse (it was once taken as
               // none, and the panel passed without the stiffeners)
               {"-2 stays -2, not -1", -2.0, -2},
               {"-2.95 is -3", -2.95, -3},
               {"an untyped 4 stays 4", 4.0, 4},
               {"beyond an int, the largest", 1e12, std::numeric_limits<int>::max()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Test_Position position;
    Read_Edition(position, calculation_test::PLATE_BUCKLING);
    Convert_Details_To_Dialog(&position.p);
    for (double& count : Details_Page.stiffener_counts) count = c.typed;
    Convert_Details_From_Dialog(&position.p);
    for (const Stiffener_Layout& layout : position->layouts) EXPECT_EQ(layout.count, c.stored);
  }
}

// kN and cm typed on a page are N and mm once: 150 kN is 150000 N, 360 cm
// is 3600 mm, through the position's own switch with the pages' hook
// registered (never 1000 times more, as a second scaling would give).
TEST(Unit_Switch, TypedLoadsAndLengthsAreConvertedOnce) {
  const Page_Unit_Switch hook;
  Test_Position position;
  Read_Edition(position, calculation_test::LOAD_INTRODUCTION);
  Position_Record& p = position.p;
  Convert_To_Dialog_Units(&p);
  p.F_GZG = 150.0;
  p.F_GZT = 150.0;
  p.a_R = 360.0;
  p.x_e = 12.5;
  Convert_To_Calculation_Units(&p);
  EXPECT_EQ(p.F_GZG, 150000.0);
  EXPECT_EQ(p.F_GZT, 150000.0);
  EXPECT_EQ(p.a_R, 3600.0);
  EXPECT_EQ(p.x_e, 125.0);
}

// Values nobody typed survive any number of refreshes and saves bit for bit;
// plain scaling by 0.1 and 10 would already change a_R 1666.7 mm in the
// first round (1666.7 * 0.1 * 10 = 1666.7000000000003).
TEST(Unit_Switch, HundredRefreshAndSaveRoundsKeepUntypedValuesBitIdentical) {
  ASSERT_FALSE(Same_Bits(1666.7 * 0.1 * 10.0, 1666.7));
  const Page_Unit_Switch hook;
  Test_Position position;
  Read_Edition(position, calculation_test::LOAD_INTRODUCTION);
  Position_Record& p = position.p;
  p.a_R = 1666.7;
  p.H_GZG = 1148.0;
  p.F_GZG = 50300.0;
  p.x_e = 107.0;
  p.buckling.shear_lag_length = 1666.7;
  Convert_To_Dialog_Units(&p);
  for (int round = 0; round < 100; ++round) {
    Check_Details_Page_Options(&p, 0);
    Convert_To_Calculation_Units(&p);
    Convert_To_Dialog_Units(&p);
  }
  Convert_To_Calculation_Units(&p);
  EXPECT_TRUE(Same_Bits(p.a_R, 1666.7)) << p.a_R;
  EXPECT_TRUE(Same_Bits(p.H_GZG, 1148.0)) << p.H_GZG;
  EXPECT_TRUE(Same_Bits(p.F_GZG, 50300.0)) << p.F_GZG;
  EXPECT_TRUE(Same_Bits(p.x_e, 107.0)) << p.x_e;
  EXPECT_TRUE(Same_Bits(p.buckling.shear_lag_length, 1666.7)) << p.buckling.shear_lag_length;
}

// The A-rail's index 5 is A 120; its head is that of F 120 (index 1), which
// a switch of the form keeps.  An F 100 rail cannot keep a remembered A 150:
// the A index falls to A 100 (index 4).
TEST(Rail_Sizes, EachFormKeepsItsOwnIndexAndTheOtherFollowsTheHeadWidth) {
  Test_Position position;
  Crane_Girder_With_Rail(position, RAIL_FORM_A, 5);
  Position_Record& p = position.p;
  EXPECT_EQ(Details_Page.a_rail_size, 5);
  EXPECT_EQ(Get_A_Rail_Size(Details_Page.a_rail_size), 120.0);
  Check_Details_Page_Options(&p, 0);
  EXPECT_EQ(Details_Page.f_rail_size, 1);
  p.crane_rail.kind = RAIL_FORM_F;  // picked on the page
  Check_Details_Page_Options(&p, 0);
  Convert_Details_From_Dialog(&p);
  EXPECT_EQ(p.crane_rail.size_index, 1);
  EXPECT_EQ(Get_F_Rail_Size(p.crane_rail.size_index), 120.0);

  Test_Position f_rail;
  Crane_Girder_With_Rail(f_rail, RAIL_FORM_F, 0);
  Details_Page.a_rail_size = 6;
  Check_Details_Page_Options(&f_rail.p, 0);
  EXPECT_EQ(Details_Page.a_rail_size, 4);
  Convert_Details_From_Dialog(&f_rail.p);
  EXPECT_EQ(f_rail->crane_rail.size_index, 0);
}

// A fastening the rail form does not take, as a file holds it (the page
// offers it read-only): the page keeps it as stored and the check refuses
// it by name, on a crane girder; another fastening taken in its place would
// verify values nobody entered for the rail (a flat bar was once welded on
// with the file's welds, an A rail bolted with the file's bolts).  A
// bending girder has no rail to refuse.
TEST(Rail_Fastening, AFasteningOfAnotherRailFormStaysAsStoredAndIsRefused) {
  const struct {
    const char* source;
    int crane_girder;
    int kind;
    int welded;
    int refused;
  } cases[] = {{"crane girder, flat bar with bolts", 1, RAIL_FLAT_BAR, 0, 1},
               {"crane girder, A rail with welds", 1, RAIL_FORM_A, 1, 1},
               {"bending girder, flat bar with bolts", 0, RAIL_FLAT_BAR, 0, 0},
               {"bending girder, A rail with welds", 0, RAIL_FORM_A, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Test_Position position;
    Crane_Girder_With_Rail(position, c.kind, 2);
    position->crane_girder = c.crane_girder;
    Details_Page.rail_welded = c.welded;
    Details_Page.rail_intermittent = Details_Page.rail_staggered = 0;
    EXPECT_EQ(Check_Details_Page_Options(&position.p, 0), c.refused);
    EXPECT_EQ(Details_Page.rail_welded, c.welded);
    Convert_Details_From_Dialog(&position.p);
    EXPECT_EQ(position->crane_rail.means, c.welded ? RAIL_CONTINUOUS_WELDS : RAIL_BOLTED);
  }
}

// The bolts of a bolted shear-resistant rail stay as entered on the page:
// bolts that are no high-strength bolts (classes 8.8 and 10.9, EN 1993-1-8
// 3.1.2(2); own strengths stand for the class nearest to them) are refused
// by the check, as a batch run of the file refuses them.  The page once
// raised 4.6 to 8.8, stainless 50 to 10.9 and own 240/360 N/mm² to 640/800
// without a word, so that a file the batch refuses passed after an
// unchanged save with twice the shear resistance of the bolts entered.
TEST(Rail_Fastening, TheBoltsEnteredStayAndAreRefusedUnlessHighStrength) {
  const struct {
    const char* source;
    int strength_class;
    int own_strengths;
    double f_yb, f_ub;
    bool refused;
  } cases[] = {
      {"4.6", CLASS_4_6, 0, 0.0, 0.0, true},
      {"8.8", CLASS_8_8, 0, 0.0, 0.0, false},
      {"10.9", CLASS_10_9, 0, 0.0, 0.0, false},
      {"stainless 50", CLASS_STAINLESS_50, 0, 0.0, 0.0, true},
      {"stainless 80", CLASS_STAINLESS_80, 0, 0.0, 0.0, true},
      {"given 240/360", CLASS_4_6, 1, 240.0, 360.0, true},
      {"given 900/1000", CLASS_10_9, 1, 900.0, 1000.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Test_Position position;
    Crane_Girder_With_Rail(position, RAIL_FORM_A, 2);
    Fastener_Record& f = position->crane_rail.fastener;
    f.strength_class = c.strength_class;
    f.own_strengths = c.own_strengths;
    f.f_yb = c.f_yb;
    f.f_ub = c.f_ub;
    Check_Details_Page_Options(&position.p, 0);
    EXPECT_EQ(f.strength_class, c.strength_class);
    EXPECT_EQ(f.own_strengths, c.own_strengths);
    if (c.own_strengths) {
      EXPECT_EQ(f.f_yb, c.f_yb);
      EXPECT_EQ(f.f_ub, c.f_ub);
    }
    Convert_Details_From_Dialog(&position.p);
    const output_test::List_Capture list;
    Check_Position_Input(&position.p, list.get(), 1, 0);
    EXPECT_EQ(list.text().find("Schraubenfestigkeit zu gering") != std::string::npos,
              c.refused)
        << list.text();
  }
}

TEST(Rail_Fastening, SwitchesGiveTheMeansOfFastening) {
  const struct {
    const char* source;
    int welded, intermittent, staggered;
    int means;
  } cases[] = {{"none: bolts", 0, 0, 0, RAIL_BOLTED},
               {"welded: continuous", 1, 0, 0, RAIL_CONTINUOUS_WELDS},
               {"intermittent", 1, 1, 0, RAIL_INTERMITTENT_WELDS},
               {"staggered", 1, 1, 1, RAIL_STAGGERED_WELDS},
               {"staggered without intermittent: continuous", 1, 0, 1, RAIL_CONTINUOUS_WELDS},
               {"not welded: bolts whatever else", 0, 1, 1, RAIL_BOLTED}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Test_Position position;
    Crane_Girder_With_Rail(position, RAIL_SPECIAL, 0);
    Details_Page.rail_welded = c.welded;
    Details_Page.rail_intermittent = c.intermittent;
    Details_Page.rail_staggered = c.staggered;
    Convert_Details_From_Dialog(&position.p);
    EXPECT_EQ(position->crane_rail.means, c.means);
    Convert_Details_To_Dialog(&position.p);
    EXPECT_EQ(Details_Page.rail_welded, c.means > RAIL_BOLTED);
    EXPECT_EQ(Details_Page.rail_staggered, c.means == RAIL_STAGGERED_WELDS);
  }
}

// The single panel of plate buckling is the girder as a flat bar of the
// panel's plate; in load introduction the rib plate is the transverse
// stiffener (t_w thickness, h width, b_fo length).  The girder keeps its
// material: the position's material holds for every part (the plate's
// grade was once copied into the girder, which the input check then put
// right to the position's).
TEST(Page_Plate, SinglePanelAndRibPlateBecomeTheirSections) {
  Test_Position panel;
  Read_Edition(panel, calculation_test::PLATE_BUCKLING);
  panel->direct_stress_input = 1;
  Convert_Details_To_Dialog(&panel.p);
  Details_Page.plate.t = 12.0;
  Details_Page.plate.b = 2000.0;
  Details_Page.plate.material.grade = 2;  // S355
  Convert_Details_From_Dialog(&panel.p);
  const Cross_Section& girder = panel->girder;
  EXPECT_EQ(girder.source, SECTION_SOURCE_PARAMETRIC);
  EXPECT_EQ(girder.kind, PROFILE_FLAT_BAR);
  EXPECT_EQ(girder.h, 2000.0);
  EXPECT_EQ(girder.t_w, 12.0);
  EXPECT_EQ(girder.material.grade, 0);

  Test_Position rib;
  Read_Edition(rib, calculation_test::LOAD_INTRODUCTION);
  Convert_Details_To_Dialog(&rib.p);
  EXPECT_EQ(Details_Page.plate.t, 10.0);   // the transverse stiffener 100 x 10
  EXPECT_EQ(Details_Page.plate.b, 100.0);
  Details_Page.plate.t = 15.0;
  Details_Page.plate.b = 120.0;
  Details_Page.plate.l = 400.0;
  Convert_Details_From_Dialog(&rib.p);
  const Cross_Section& s = rib->transverse_stiffener;
  EXPECT_EQ(s.kind, PROFILE_FLAT_BAR);
  EXPECT_EQ(s.t_w, 15.0);
  EXPECT_EQ(s.h, 120.0);
  EXPECT_EQ(s.b_fo, 400.0);
}

// Page copies go back only into the position they were made from: a
// position whose copies the pages never had keeps its girder.
TEST(Page_Plate, CopiesOfAnotherPositionDoNotOverwriteTheGirder) {
  Test_Position shown, other;
  Read_Edition(shown, calculation_test::PLATE_BUCKLING);
  Read_Edition(other, calculation_test::PLATE_BUCKLING);
  other->direct_stress_input = 1;
  Convert_Details_To_Dialog(&shown.p);
  Details_Page.plate.t = 3.0;
  Convert_Details_From_Dialog(&other.p);
  EXPECT_EQ(other->girder.kind, PROFILE_I);
  EXPECT_EQ(other->girder.h, 1000.0);
}

TEST(Page_Options, TheFatigueEditionHasNoSinglePanel) {
  Test_Position position;
  Read_Edition(position, calculation_test::FATIGUE);
  position->direct_stress_input = 1;
  Convert_Details_To_Dialog(&position.p);
  Check_Details_Page_Options(&position.p, 0);
  // The flag stays as held (the fatigue edition computes no single panel
  // whatever it says; the refresh once cleared it), the girder with it.
  EXPECT_EQ(position->direct_stress_input, 1);
  EXPECT_EQ(position->girder.kind, PROFILE_I);
}

TEST(Fatigue_Head, PageCopiesGoBackIntoTheBlock) {
  Test_Position position;
  Read_Edition(position, calculation_test::FATIGUE);
  Convert_Details_To_Dialog(&position.p);
  EXPECT_EQ(Fatigue_Head_Page.gamma_Mf, 1.15);
  Fatigue_Head_Page.design_concept = 1;
  Fatigue_Head_Page.consequence = 0;
  Fatigue_Head_Page.standardised = 0;
  Fatigue_Head_Page.gamma_Mf = 1.35;
  Convert_Details_From_Dialog(&position.p);
  const Fatigue_Block& b = position->fatigue_block;
  EXPECT_EQ(b.design_concept, 1);
  EXPECT_EQ(b.consequence_class, 0);
  EXPECT_EQ(b.gamma_Mf_standard, 0);
  EXPECT_EQ(b.gamma_Mf, 1.35);
}

// ---------------------------------------------------------------------------
// The buckling block's conversions

// A block with combination i holding the given sigma_o, sigma_u, tau and
// sigma_z.
void Set_Combination(Buckling_Block& b, int i, double sigma_o, double sigma_u, double tau, double sigma_z) {
  b.combination_stresses[STRESS_SIGMA_X_TOP][i] = sigma_o;
  b.combination_stresses[STRESS_SIGMA_X_BOTTOM][i] = sigma_u;
  b.combination_stresses[STRESS_TAU][i] = tau;
  b.combination_stresses[STRESS_SIGMA_Z][i] = sigma_z;
}

// A combination is on when a stress exceeds 0.01 N/mm² (sigma_z only with
// the transverse load); the conversions keep every stress as stored (one
// the person switches off holds none from then on: its switch's callback;
// the conversion back once cleared those derived off).
TEST(Buckling_Conversion, StoredStressesDecideWhichCombinationsAreOn) {
  Buckling_Block b;
  Init_Buckling_Block(&b);
  Set_Combination(b, 0, 0.005, 0.0, 0.0, 0.0);     // below the limit: off
  Set_Combination(b, 1, 0.0, -120.0, 0.0, 0.0);    // tension counts by its magnitude: on
  Set_Combination(b, 2, 0.0, 0.0, 0.0, 80.0);      // sigma_z without transverse load: off
  Set_Combination(b, 3, 100.0, 50.0, 30.0, 20.0);  // on
  Count_Position_Read();
  Convert_Buckling_To_Dialog(&b);
  Convert_Buckling_From_Dialog(&b);
  EXPECT_EQ(b.combination_stresses[STRESS_SIGMA_X_TOP][0], 0.005);
  EXPECT_EQ(b.combination_stresses[STRESS_SIGMA_Z][2], 80.0);
  EXPECT_EQ(b.combination_stresses[STRESS_SIGMA_X_BOTTOM][1], -120.0);
  EXPECT_EQ(b.combination_stresses[STRESS_SIGMA_X_BOTTOM][3], 50.0);
  EXPECT_EQ(b.combination_stresses[STRESS_SIGMA_Z][3], 20.0);

  Buckling_Block transverse;
  Init_Buckling_Block(&transverse);
  transverse.transverse_load = 1;
  Set_Combination(transverse, 2, 0.0, 0.0, 0.0, 80.0);
  Count_Position_Read();
  Convert_Buckling_To_Dialog(&transverse);
  Convert_Buckling_From_Dialog(&transverse);
  EXPECT_EQ(transverse.combination_stresses[STRESS_SIGMA_Z][2], 80.0);
}

// The switches are derived at the first conversion after a read only: a
// combination the user left on, whose stresses are 0, stays on.
TEST(Buckling_Conversion, SwitchesAreDerivedOnlyAfterARead) {
  Buckling_Block b;
  Init_Buckling_Block(&b);
  Set_Combination(b, 0, 10.0, 0.0, 0.0, 0.0);
  Count_Position_Read();
  Convert_Buckling_To_Dialog(&b);
  Set_Combination(b, 0, 0.0, 0.0, 0.0, 0.0);  // typed away, the switch stays on
  Convert_Buckling_From_Dialog(&b);
  Convert_Buckling_To_Dialog(&b);
  Set_Combination(b, 0, 7.0, 0.0, 0.0, 0.0);
  Convert_Buckling_From_Dialog(&b);
  EXPECT_EQ(b.combination_stresses[STRESS_SIGMA_X_TOP][0], 7.0);
}

// A position read over the shown one (an import of position data, or a
// file opened again) brings its own combinations: the switches follow its
// stresses, so that its third and fourth combination keep their values.
TEST(Buckling_Conversion, AnImportedPositionKeepsItsCombinationStresses) {
  Test_Position shown, imported;
  Read_Edition(shown, calculation_test::PLATE_BUCKLING);
  Read_Edition(imported, calculation_test::PLATE_BUCKLING);
  Set_Combination(imported->buckling, 2, 150.0, 0.0, 0.0, 0.0);
  Set_Combination(imported->buckling, 3, 80.0, 40.0, 25.0, 0.0);
  File_Handle file(std::tmpfile());
  ASSERT_EQ(Write_Position_File(file.get(), &imported.p), 0);

  Convert_Details_To_Dialog(&shown.p);  // no combination stored: all off
  Convert_Details_From_Dialog(&shown.p);
  std::rewind(file.get());
  ASSERT_EQ(Read_Position_File(file.get(), &shown.p), 0);
  Convert_Details_To_Dialog(&shown.p);
  Convert_Details_From_Dialog(&shown.p);
  const auto& stresses = shown->buckling.combination_stresses;
  EXPECT_EQ(stresses[STRESS_SIGMA_X_TOP][2], 150.0);
  EXPECT_EQ(stresses[STRESS_SIGMA_X_TOP][3], 80.0);
  EXPECT_EQ(stresses[STRESS_SIGMA_X_BOTTOM][3], 40.0);
  EXPECT_EQ(stresses[STRESS_TAU][3], 25.0);
}

TEST(Buckling_Conversion, LengthsAreCentimetresOnThePageAndComeBackBitForBit) {
  Buckling_Block b;
  Init_Buckling_Block(&b);
  b.shear_lag_length = 1666.7;
  b.flange_radius = 12345.6;
  Convert_Buckling_To_Dialog(&b);
  EXPECT_DOUBLE_EQ(b.shear_lag_length, 166.67);
  EXPECT_DOUBLE_EQ(b.flange_radius, 1234.56);
  Convert_Buckling_From_Dialog(&b);
  EXPECT_TRUE(Same_Bits(b.shear_lag_length, 1666.7));
  EXPECT_TRUE(Same_Bits(b.flange_radius, 12345.6));
  Convert_Buckling_To_Dialog(&b);
  b.shear_lag_length = 250.0;  // typed
  Convert_Buckling_From_Dialog(&b);
  EXPECT_EQ(b.shear_lag_length, 2500.0);
}

TEST(Choice_Lists, FilledOnceWithTheRailSizesAndCraneClasses) {
  Init_Screen_Colours();
  ASSERT_NE(Screen_Colours.silver, Screen_Colours.black);
  Init_Details_Choice_Lists(0);
  Init_Details_Choice_Lists(1);  // the colours of the first call stay
  EXPECT_STREQ(A_Rail_Size_Choices[0].text, "45");
  EXPECT_STREQ(A_Rail_Size_Choices[6].text, "150");
  EXPECT_STREQ(F_Rail_Size_Choices[1].text, "120");
  EXPECT_STREQ(Crane_Class_Choices[9].text, "S9");
  EXPECT_STREQ(Rail_Wear_Choices[1].text, "12.5%    ");
  EXPECT_STREQ(Load_Intro_Kind_Choices[1].text, "aufgeschwei\xE1tes Blech");
  EXPECT_EQ(Rail_Form_Choices[2].colour, Screen_Colours.silver);
}

}  // namespace
