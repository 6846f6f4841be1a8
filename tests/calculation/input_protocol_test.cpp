// The input protocol: the reviewed text of the sample girder, and the
// stiffener, stress-combination and transverse-load lines by case.
#include "calculation/input_protocol.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "calculation_fixtures.h"
#include "cross_sections/cross_section_check.h"
#include "platform/cp850_text.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

using namespace calculation_test;

namespace {

// Each call opens its own capture, so a test can change the position and print again without text
// from the earlier run. The record is passed as non-const because the protocol takes a mutable
// pointer; the ribs test checks that a value defaulted during the run is put back.
std::string Protocol_Of(Position_Record& p, int depth = 1) {
  const output_test::List_Capture list;
  Print_Input_Protocol(&p, list.get(), depth, 0);
  return list.text();
}

// Plain substring search on bytes, so the part must be in the same code page as the protocol;
// literals with umlauts, Greek letters or control marks therefore carry _cp, while pure ASCII ones
// do without. A "\n" at the end of a part also pins that nothing follows on that line.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Gives the position exactly one combination. calloc zeroes the fields not set here, and the name
// is filled with blanks over its full fixed width, without a terminator. Forces are in newtons:
// -1500e3 comes out as -1500.00 kN. An existing first_list is overwritten unseen, so call this
// once per position.
void One_Combination(Position_Record& p, double N, double V_z) {
  auto* list = static_cast<Load_Combination*>(std::calloc(1, sizeof(Load_Combination)));
  std::memset(list->designation, ' ', LOAD_COMBINATION_NAME_LENGTH);
  list->N = N;
  list->V_z = V_z;
  p.first_list = list;
  p.first_count = 1;
}

}  // namespace

// The sample girder of the example position: welded I h 1032, web 1000 x 6,
// flanges 280 x 16, no welds, no stiffeners, a = 2500 mm, S235, one
// combination N = -1500 kN, V_z = 180 kN; default print settings.  The text
// was reviewed line by line against the protocol's order: "Querschnitt",
// the girder's dimensions as entered, the buckling
// parameters, "Belastung", the picture and the one load line; no stiffener
// lines.
TEST(Input_Protocol, Sample_girder_reviewed_text) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  position->girder = Welded_I(1032.0, 6.0, 280.0, 16.0);
  Check_Cross_Section(&position->girder, nullptr, 0, nullptr);
  position->a = 2500.0;
  position->buckling.bearing_stiffener = BEARING_STIFFENER_RIGID;
  Init_Print_Settings(&position->print_settings);
  One_Combination(position.p, -1500e3, 180e3);
  const std::string text = Protocol_Of(position.p);
  const std::string golden =
      test_support::Read_File(std::string(EC3_TEST_DATA "/calculation/sample_girder_protocol.oli"));
  // The whole text is compared, so a changed blank, line break or order of lines fails as well as
  // a wrong number.
  EXPECT_EQ(text, golden);
  // Checked apart from the golden file, so the load line stays pinned even when that file is
  // replaced.
  EXPECT_TRUE(Contains(text, " Lk 1: ╬tN╬\\Ed╬r = -1500.00 kN, V╬\\Ed╬r = 180.00 kN\n"_cp));
}

// Has no expectations: it passes when both calls return, the first with a position but no list,
// the second with neither.
TEST(Input_Protocol, Nothing_without_a_list) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Print_Input_Protocol(&position.p, nullptr, 1, 0);
  Print_Input_Protocol(nullptr, nullptr, 1, 0);
}

// Covers two forms of the text: the box gets a heading followed by a block per stiffened plate,
// the girder a single heading line that already names side and number.
TEST(Input_Protocol, Longitudinal_stiffener_lines) {
  Test_Position box;
  Init_Edition(&box.p, PLATE_BUCKLING);
  box->girder.kind = PROFILE_BOX;
  box->longitudinal_stiffeners = 1;
  box->layouts[LAYOUT_BOTTOM_FLANGE].count = 2;
  box->layouts[LAYOUT_BOTTOM_FLANGE].d_st0 = 80.0;
  box->layouts[LAYOUT_BOTTOM_FLANGE].d_st = 120.0;
  box->layouts[LAYOUT_BOTTOM_FLANGE].side = STIFFENERS_BOTH_SIDES;
  std::string text = Protocol_Of(box.p);
  EXPECT_TRUE(Contains(text, " Längssteifen:\n"_cp)) << text;
  EXPECT_TRUE(Contains(text, " Flansch unten (beidseitig): Anzahl n╬\\st╬r = 2\n"_cp)) << text;
  // Only the bottom flange was given a count, so the web and the top flange must not appear
  // although the stiffener option is on for the whole section.
  EXPECT_FALSE(Contains(text, "Trägersteg"_cp));
  EXPECT_FALSE(Contains(text, "Flansch oben"));
  EXPECT_TRUE(Contains(text, " Abstand der ersten Steife vom Flanschrand rechts (ohne Überstand) d╬\\st,0╬r = 80.0 mm\n"_cp))
      << text;
  EXPECT_TRUE(Contains(text, " gleichmäßiger Abstand der Steifen voneinander d╬\\st╬r = 120.0 mm\n"_cp)) << text;

  Test_Position girder;
  Init_Edition(&girder.p, PLATE_BUCKLING);
  girder->longitudinal_stiffeners = 1;
  girder->layouts[LAYOUT_TOP_FLANGE].count = 2;
  // Unlike on the box, a count on the flange alone brings no stiffener heading here; the web's
  // count set next does.
  EXPECT_FALSE(Contains(Protocol_Of(girder.p), "Längssteifen"_cp));
  girder->layouts[LAYOUT_WEB].count = 1;
  girder->layouts[LAYOUT_WEB].d_st0 = 250.0;
  text = Protocol_Of(girder.p);
  EXPECT_TRUE(Contains(text, " Längssteifen (rechts): Anzahl n╬\\st╬r = 1\n"_cp)) << text;
  EXPECT_TRUE(Contains(text, " Abstand der Steife von Oberkante Träger d╬\\st,0╬r = 250.0 mm\n"_cp)) << text;
  // With one stiffener there is no neighbour to measure to, so only the distance of the first one,
  // d_st0, is listed.
  EXPECT_FALSE(Contains(text, "gleichmäßiger"_cp));
  EXPECT_TRUE(Contains(text, " Schnittgrößen bezogen auf den versteiften Querschnitt:\n"_cp));
}

TEST(Input_Protocol, Stress_combinations_of_a_single_panel_end_the_protocol) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  position->direct_stress_input = 1;
  position->girder = Flat_Bar(1000.0, 10.0);
  position->buckling.method = BUCKLING_METHOD_REDUCED_STRESS;
  position->buckling.stress_combinations = 1;
  double (&s)[4][4] = position->buckling.combination_stresses;
  s[STRESS_SIGMA_X_TOP][0] = 100.0;
  s[STRESS_SIGMA_X_BOTTOM][0] = -50.0;
  s[STRESS_SIGMA_Z][1] = 30.0;  // only sigma_z: listed only with the transverse-load option
  s[STRESS_TAU][2] = 0.005;     // below 0.01 N/mm²: not listed
  s[STRESS_TAU][3] = 40.0;
  // Present only so that the later check for "Lk 1" means something: the load list is filled, yet
  // must not be printed after the stress combinations.
  One_Combination(position.p, -1500e3, 0.0);
  std::string text = Protocol_Of(position.p);
  EXPECT_TRUE(Contains(text, " Beulfeld: Dicke t╬\\╬r = 10.0 mm,  Breite b╬\\╬r = 1000.0 mm\n"_cp)) << text;
  EXPECT_TRUE(Contains(text, " 1: σ╬\\x,Ed,o╬r = 100.0 N/mm²,  σ╬\\x,Ed,u╬r = -50.0 N/mm²,  τ╬\\Ed╬r = 0.0 N/mm²\n"_cp))
      << text;
  // Skipped combinations keep their numbers: the list goes from 1 to 4 without renumbering.
  EXPECT_FALSE(Contains(text, " 2: "));
  EXPECT_FALSE(Contains(text, " 3: "));
  EXPECT_TRUE(Contains(text, " 4: σ╬\\x,Ed,o╬r = 0.0 N/mm²,  σ╬\\x,Ed,u╬r = 0.0 N/mm²,  τ╬\\Ed╬r = 40.0 N/mm²\n"_cp));
  EXPECT_FALSE(Contains(text, "Lk 1"));

  // With the option on, sigma_z counts as a reason to list a combination, so number 2 now appears
  // with zero sigma_x and brings its own transverse-stress line.
  position->buckling.transverse_load = 1;
  position->s_s = 150.0;
  text = Protocol_Of(position.p);
  EXPECT_TRUE(Contains(text, " 2: σ╬\\x,Ed,o╬r = 0.0 N/mm²"_cp)) << text;
  EXPECT_TRUE(Contains(text, " ╬SQuerlastspannungen am oberen Beulfeldrand:\n σ╬\\z,Ed╬r = 30.0 N/mm²,  "
                             "Lasteinleitungslänge s╬\\s╬r = 150.0 mm\n"_cp))
      << text;
}

TEST(Input_Protocol, Transverse_loads_of_fatigue_and_load_introduction) {
  Test_Position fatigue;
  Init_Edition(&fatigue.p, FATIGUE);
  fatigue->F_GZG = 10.0;  // 10 N: not listed
  // 10 N would show as 0.0 kN at one decimal; the heading has to go together with the value.
  EXPECT_FALSE(Contains(Protocol_Of(fatigue.p), "Querbelastung"));
  fatigue->F_GZG = 85000.0;
  fatigue->s_s = 120.0;
  EXPECT_TRUE(Contains(Protocol_Of(fatigue.p), " Querbelastung auf dem Obergurt:\n vertikale Einzellast F╬\\z,Ed╬r = "
                                               "85.0 kN,  Lasteinleitungslänge s╬\\s╬r = 120.0 mm\n"_cp));

  // Units differ by line: forces are turned from N into kN, a_R and x_e from mm into cm (2500
  // becomes 250.0, 400 becomes 40.0), while n_y stays in mm.
  Test_Position crane;
  Init_Edition(&crane.p, LOAD_INTRODUCTION);
  crane->crane_girder = 1;
  crane->load_flange = 1;
  crane->load_intro.serviceability = 1;
  crane->F_GZT = 60000.0;
  crane->F_GZG = 40000.0;
  crane->a_R = 2500.0;
  crane->n_y = 35.0;
  crane->wheel_position = 2;
  crane->x_e = 400.0;
  std::string text = Protocol_Of(crane.p);
  EXPECT_TRUE(Contains(text, " Kranbahn am unteren Querschnittsrand, Querbelastung:\n vertikale Radlast (je Rad) "
                             "F╬\\z,Ed,GZT╬r = 60.0 kN, F╬\\z,Ed,GZG╬r = 40.0 kN\n"_cp))
      << text;
  EXPECT_TRUE(Contains(text, " Abstand der Radachsen a╬\\R╬r = 250.0 cm\n"_cp));
  EXPECT_TRUE(Contains(text, " Abstand des Rads vom seitlichen Flanschrand n╬\\y╬r = 35.0 mm\n"_cp));
  EXPECT_TRUE(Contains(text, " Rad am Trägerende (Prellbock),  Abstand des Rads vom Trägerende x╬\\e╬r = 40.0 cm\n"_cp));
  // x_e still holds 400 from before, so the missing distance below shows that the wheel position,
  // not the value, decides whether it is printed.
  crane->wheel_position = 0;
  text = Protocol_Of(crane.p);
  EXPECT_TRUE(Contains(text, " Rad am Trägerende (ungestützter Unterflansch, unverstärkt)\n"_cp)) << text;
  EXPECT_FALSE(Contains(text, "x╬\\e"_cp));

  Test_Position plate;
  Init_Edition(&plate.p, LOAD_INTRODUCTION);
  plate->load_intro.load_kind = LOAD_BY_WELDED_PLATE;
  plate->load_intro.plate_thickness = 20.0;
  plate->load_intro.plate_weld = 5.0;
  // Without serviceability the load line carries the GZT value alone, in contrast to the crane
  // above.
  plate->load_intro.serviceability = 0;
  plate->load_intro.location = LOAD_AT_GIRDER_END;
  plate->load_intro.end_distance = 100.0;
  plate->F_GZT = 100000.0;
  text = Protocol_Of(plate.p);
  EXPECT_TRUE(Contains(text, " Querbelastung auf dem Obergurt:\n vertikale Einzellast F╬\\z,Ed,GZT╬r = 100.0 kN aus "
                             "einem aufgeschweißten Blech\n Blechdicke t╬\\p╬r = 20.0 mm,  Schweißnahtdicke a╬\\w╬r = "
                             "5.0 mm\n Nachweis am Trägerende bei c = 100.0 mm\n"_cp))
      << text;
}

// A second wheel a_R away on either flange is echoed where the run takes
// it: on the bottom flange with the wheels' place, on the top flange with
// the pair of the patch loading, 2·400 = 800 kN, while the patch loading
// is asked for.  One wheel (a_R 0) has no line.
TEST(Input_Protocol, The_wheel_distance_on_either_flange) {
  struct Row {
    const char* source;
    int flange;
    double a_R;
    int transverse_load;
    // Kept as an unconverted literal; Cp turns it into the protocol's code page at the comparison.
    const char* line;  // none: no line of a_R
  } rows[] = {
      {"top flange, one wheel", 0, 0.0, 1, nullptr},
      {"top flange, a_R below s_s", 0, 100.0, 1,
       " Abstand der Radachsen a╬\\R╬r = 10.0 cm,  Querlastbeulen mit Doppellast 2╬/.╬rF╬\\z,Ed,GZT╬r = 800.0 kN\n"},
      {"top flange, a_R above l_eff", 0, 2500.0, 1,
       " Abstand der Radachsen a╬\\R╬r = 250.0 cm,  Querlastbeulen mit Doppellast 2╬/.╬rF╬\\z,Ed,GZT╬r = 800.0 kN\n"},
      {"top flange, no patch loading", 0, 100.0, 0, " Abstand der Radachsen a╬\\R╬r = 10.0 cm\n"},
      {"bottom flange, one wheel", 1, 0.0, 1, nullptr},
      {"bottom flange", 1, 100.0, 1, " Abstand der Radachsen a╬\\R╬r = 10.0 cm\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // A fresh position for each row, so no row depends on the one before.
    Test_Position crane;
    Init_Edition(&crane.p, LOAD_INTRODUCTION);
    crane->crane_girder = 1;
    crane->load_flange = row.flange;
    crane->load_intro.transverse_load = row.transverse_load;
    crane->F_GZT = 400000.0;
    crane->a_R = row.a_R;
    const std::string text = Protocol_Of(crane.p);
    // The expected lines end in "\n", so on the bottom flange, or without patch loading, an
    // appended double load would fail. Rows without a line search for the bare word, which rules
    // out every variant of it.
    if (row.line)
      EXPECT_TRUE(Contains(text, Cp(row.line))) << text;
    else
      EXPECT_FALSE(Contains(text, "Radachsen")) << text;
  }
}

TEST(Input_Protocol, Ribs_of_the_load_introduction_with_cut_out_and_welds) {
  Test_Position position;
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  position->transverse_stiffeners = 1;
  position->load_intro.ribs = 1;
  position->transverse_stiffener.b_fo = 0.0;  // length from the defaults: web height 462 mm
  position->c_st = 25.0;
  position->a_st_w = 4.0;
  position->a_st_f = 0.1;  // 0.1 mm: not listed
  position->a = 1500.0;
  const std::string text = Protocol_Of(position.p);
  EXPECT_TRUE(Contains(text, " Quersteifen zur Aussteifung der Lasteinleitung: Dicke t╬\\st,q╬r = 10.0 mm,  "
                             "Breite b╬\\st,q╬r = 100.0 mm,  Länge l╬\\st,q╬r = 462.0 mm\n"_cp))
      << text;
  EXPECT_TRUE(Contains(text, " Aussparung an der Quersteife c╬\\st,q╬r = 25.0 mm\n"_cp)) << text;
  // The line must end right after 4.0 mm, so a flange weld of 0.1 mm added to it would be caught.
  EXPECT_TRUE(Contains(text, " Schweißnahtdicke a╬\\st,qw╬r = 4.0 mm\n"_cp)) << text;
  EXPECT_TRUE(Contains(text, " Abstand der Quersteifen a = 150.0 cm\n")) << text;
  // Exact comparison is fine, as the stored zero itself has to return, not a computed value. A
  // leftover 462 would turn a default into an entered length.
  EXPECT_EQ(position->transverse_stiffener.b_fo, 0.0);  // the defaults are taken back
}
