// The internal-force tables of the input protocol: lines for up to four
// combinations, a table for more, the columns that carry a force, the
// numbering by place in the list, and the picture beside them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calculation/input_protocol.h"
#include "calculation_fixtures.h"
#include "output/output_list_file.h"
#include "platform/cp850_text.h"
#include "platform/oli_layout.h"

using namespace calculation_test;

namespace {

struct Forces {
  double N, V_z, M_y, V_y, M_z, M_x;  // kN and kNm
  const char* designation;
};

void Set_List(Position_Record& p, const std::vector<Forces>& forces, bool second = false) {
  const int n = static_cast<int>(forces.size());
  // Freed by Free_Load_Lists, as the lists' own allocation is.
  auto* list = static_cast<Load_Combination*>(std::calloc(static_cast<std::size_t>(n), sizeof(Load_Combination)));
  for (int i = 0; i < n; ++i) {
    Load_Combination& c = list[i];
    std::memset(c.designation, ' ', LOAD_COMBINATION_NAME_LENGTH);
    const std::size_t length = std::strlen(forces[i].designation);
    std::memcpy(c.designation, forces[i].designation, length);
    c.N = forces[i].N * 1e3;
    c.V_z = forces[i].V_z * 1e3;
    c.M_y = forces[i].M_y * 1e6;
    c.V_y = forces[i].V_y * 1e3;
    c.M_z = forces[i].M_z * 1e6;
    c.M_x = forces[i].M_x * 1e6;
  }
  if (second) {
    p.second_list = list;
    p.second_count = n;
  } else {
    p.first_list = list;
    p.first_count = n;
  }
}

std::string Tables_Of(Position_Record& p) {
  const output_test::List_Capture list;
  Print_Load_Tables(&p, list.get(), 1);
  return list.text();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(Load_Tables, Sample_girder_single_combination_as_one_line) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Set_List(position.p, {{-1500.0, 180.0, 0, 0, 0, 0, ""}});
  const std::string expected = [] {
    const output_test::List_Capture list;
    Set_Tab_Width(LIST_UNIT_CM, 5.0);
    Write_List_Text(list.get(), "Lk 1: ╬tN╬\\Ed╬r = -1500.00 kN, V╬\\Ed╬r = 180.00 kN\n"_cp);
    return list.text();
  }();
  EXPECT_EQ(Tables_Of(position.p), expected);
}

TEST(Load_Tables, Four_combinations_as_lines_with_gaps_in_the_numbers_five_as_a_table) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Set_List(position.p, {{-100.0, 10.0, 0, 0, 0, 0, "Eigengewicht"},
                        {0, 0, 0, 0, 0, 0, ""},
                        {0, 20.0, 300.0, 0, 0, 0, ""},
                        {0, 0.004, 0, 0, 0, 0, "klein"}});
  std::string text = Tables_Of(position.p);
  EXPECT_FALSE(Contains(text, "#SHOWTABLE"));
  EXPECT_TRUE(Contains(text, std::string(" Lk 1: ╬t"_cp) + Format_Grey_Text("Eigengewicht") + "\n"));
  // Every shown column in every listed combination.
  EXPECT_TRUE(Contains(text, " ╬tN╬\\Ed╬r = -100.00 kN, M╬\\Ed╬r = 0.00 kNm, V╬\\Ed╬r = 10.00 kN\n"_cp)) << text;
  EXPECT_FALSE(Contains(text, "Lk 2"));  // empty: not listed, but it keeps its number
  EXPECT_TRUE(Contains(text, " Lk 3: ╬tN╬\\Ed╬r = 0.00 kN, M╬\\Ed╬r = 300.00 kNm, V╬\\Ed╬r = 20.00 kN\n"_cp)) << text;
  // V_z 0.004 kN is a force (above 0.001 N) but gets no column of its own.
  EXPECT_TRUE(Contains(text, " Lk 4: ╬t"_cp)) << text;

  Free_Load_Lists(&position.p);
  Set_List(position.p, {{-100.0, 10.0, 0, 0, 0, 0, "Eigengewicht"},
                        {0, 0, 0, 0, 0, 0, ""},
                        {0, 20.0, 300.0, 0, 0, 0, ""},
                        {1.0, 0, 0, 0, 0, 0, ""},
                        {2.0, 0, 0, 0, 0, 0, ""}});
  text = Tables_Of(position.p);
  // Three columns: 11 · 3 + 4.5 = 37.5 cm.
  EXPECT_TRUE(Contains(text, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 37.5\n"
                             " Lk          N╬\\Ed╬r        M╬\\Ed╬r        V╬\\Ed╬r  \n"
                             "             kN         kNm        kN   \n"
                             " 1       -100.00       0.00      10.00  Eigengewicht\n"
                             " 3          0.00     300.00      20.00\n"
                             " 4          1.00       0.00       0.00\n"
                             " 5          2.00       0.00       0.00\n"
                             "#END_OF_TEXT\n"_cp))
      << text;
  EXPECT_TRUE(Contains(text, "N╬\\Ed╬r,M╬\\Ed╬r,V╬\\Ed╬r: Bemessungsgrößen im Querschnitt"_cp)) << text;
}

// A cell whose force reads 0 at the table's two decimals is written
// without a sign, whatever the sign of the force; a force of -0.005 kN and
// more keeps its sign.
TEST(Load_Tables, A_force_that_reads_zero_is_written_without_a_sign_in_the_table) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Set_List(position.p, {{-1500.0, 180.0, 250.0, 0, 0, 0, ""},
                        {-0.0, -0.001, -0.0049, 0, 0, 0, ""},
                        {0.0049, -0.0051, -0.004, 0, 0, 0, ""},
                        {-0.006, 0.001, -0.0, 0, 0, 0, "klein"},
                        {-0.0001, -0.0, -0.01, 0, 0, 0, ""}});
  const std::string text = Tables_Of(position.p);
  EXPECT_TRUE(Contains(text, " 1      -1500.00     250.00     180.00\n"
                             " 2          0.00       0.00       0.00\n"
                             " 3          0.00       0.00      -0.01\n"
                             " 4         -0.01       0.00       0.00  klein\n"
                             " 5          0.00      -0.01       0.00\n"
                             "#END_OF_TEXT\n"))
      << text;
}

// Plate buckling by the in-plane forces lists N, M and V; a combination
// that holds a minor-axis force it does not take (which fails the run) is
// listed with that force, in the columns of all six forces, each
// component alone and among others; above the bound of a force entered
// (0.001 kN or kNm) only.
TEST(Load_Tables, A_force_the_plate_buckling_run_does_not_take_is_listed_as_entered) {
  const struct {
    const char* source;
    Forces second;
    const char* line;  // the second combination's line; none: not listed
  } cases[] = {
      {"M_z alone", {0, 0, 0, 0, 150.0, 0, ""},
       " Lk 2: ╬tN╬\\Ed╬r = 0.00 kN, V╬\\z,Ed╬r = 0.00 kN, M╬\\z,Ed╬r = 150.00 kNm\n"},
      {"V_y beside N", {-50.0, 0, 0, 20.0, 0, 0, ""},
       " Lk 2: ╬tN╬\\Ed╬r = -50.00 kN, V╬\\z,Ed╬r = 0.00 kN, V╬\\y,Ed╬r = 20.00 kN\n"},
      {"M_x alone", {0, 0, 0, 0, 0, 5.0, ""},
       " Lk 2: ╬tN╬\\Ed╬r = 0.00 kN, V╬\\z,Ed╬r = 0.00 kN, M╬\\x,Ed╬r = 5.00 kNm\n"},
      {"M_z of 0.001 kNm, at the bound", {0, 0, 0, 0, 0.001, 0, ""}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Test_Position position;
    Init_Edition(&position.p, PLATE_BUCKLING);
    Set_List(position.p, {{-100.0, 10.0, 0, 0, 0, 0, ""}, c.second});
    const std::string text = Tables_Of(position.p);
    if (c.line) {
      EXPECT_TRUE(Contains(text, cp850::Utf8_To_Cp850(c.line))) << text;
    } else {
      EXPECT_FALSE(Contains(text, "Lk 2")) << text;
      EXPECT_TRUE(Contains(text, " Lk 1: ╬tN╬\\Ed╬r = -100.00 kN, V╬\\Ed╬r = 10.00 kN\n"_cp)) << text;
    }
  }
}

TEST(Load_Tables, Fatigue_lists_every_combination_and_continues_after_four_forces) {
  Test_Position position;
  Init_Edition(&position.p, FATIGUE);
  Set_List(position.p, {{10.0, 20.0, 30.0, 40.0, 50.0, 60.0, ""}, {0, 0, 0, 0, 0, 0, ""}});
  const std::string text = Tables_Of(position.p);
  EXPECT_TRUE(Contains(text, " Lk 1: ╬tN╬\\Ed╬r = 10.00 kN, M╬\\y,Ed╬r = 30.00 kNm, V╬\\z,Ed╬r = 20.00 kN, "
                             "M╬\\z,Ed╬r = 50.00 kNm\n"_cp))
      << text;
  EXPECT_TRUE(Contains(text, "╬tV╬\\y,Ed╬r = 40.00 kN, M╬\\x,Ed╬r = 60.00 kNm\n"_cp)) << text;
  EXPECT_TRUE(Contains(text, " Lk 2: ╬tN╬\\Ed╬r = 0.00 kN, M╬\\y,Ed╬r = 0.00 kNm"_cp)) << text;
}

TEST(Load_Tables, Load_introduction_lists_the_ultimate_then_the_serviceability_combinations) {
  Test_Position position;
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  position->load_intro.serviceability = 1;
  position->F_GZG = 10000.0;
  std::vector<Forces> five(5, Forces{0, 10.0, 100.0, 0, 0, 0, ""});
  Set_List(position.p, five, true);
  Set_List(position.p, five, false);
  const std::string text = Tables_Of(position.p);
  const std::size_t ultimate = text.find("Schnittgrößen im Grenzzustand der Tragfähigkeit (GZT):\n"_cp);
  const std::size_t serviceability = text.find("Schnittgrößen im Grenzzustand der Gebrauchstauglichkeit (GZG):\n"_cp);
  ASSERT_NE(ultimate, std::string::npos);
  ASSERT_NE(serviceability, std::string::npos);
  EXPECT_LT(ultimate, serviceability);
  // Two columns, 26.5 cm: the second list with "%lf", the first with "%.1lf".
  EXPECT_EQ(text.find("4.5 26.500000\n"), text.find("#SHOWTABLE") + std::strlen("#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n"));
  EXPECT_TRUE(Contains(text.substr(serviceability), "4.5 26.5\n"));

  position->load_intro.serviceability = 0;
  EXPECT_FALSE(Contains(Tables_Of(position.p), "(GZG)"));
}

TEST(Load_Tables, The_picture_only_with_explanatory_sketches_and_also_for_an_empty_list) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Set_List(position.p, {{0, 0, 0, 0, 0, 0, ""}});
  EXPECT_EQ(Tables_Of(position.p), "");
  position->print_settings.sketches = 1;
  const std::string expected = [] {
    const output_test::List_Capture list;
    Close_Text_Block(list.get());
    OLI_storeYPosition(list.get(), 1);
    OLI_setMarginsCM(list.get(), 1, 14.0, 0.0);
    OLI_setYPositionCM(list.get(), 1, -0.5);
    Write_Font_Picture_Block(list.get(), "schnittgroessen_b", 3.0, 2.5);
    OLI_restoreYPosition(list.get(), 1);
    OLI_setMarginsCM(list.get(), 1, 0.0, 0.0);
    return list.text();
  }();
  EXPECT_EQ(Tables_Of(position.p), expected);
}
