// The notch-case table of the output list, byte by byte: the table block,
// its columns by the categories present, the rows of the listed points and
// the footnote.
#include "crane_runway/notch_case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crane_runway/fatigue_verification.h"
#include "materials/list_lines.h"
#include "notch_point_fixtures.h"
#include "output/list_capture.h"

using materials_test::Cp;
using namespace notch_test;

namespace {

std::string Table_Of(const Fatigue_Block& block) {
  output_test::List_Capture list;
  Print_Notch_Cases(&block, list.get());
  Close_Text_Block(list.get());
  return list.text();
}

// The table block alone, "#SHOWTABLE" to "#END_OF_TEXT".
std::string Table_Block(const std::string& list) {
  const std::size_t begin = list.find("#SHOWTABLE\n");
  const std::size_t end = list.find("#END_OF_TEXT\n");
  if (begin == std::string::npos || end == std::string::npos) return "";
  return list.substr(begin, end + 13 - begin);
}

const std::string HEAD = Cp("#SHOWTABLE\n0 1 0\n Kerbfälle / zul. Kerbspannungen bei N = 2╬/.╬r10╬/6╬r Schwingspielen:\n");
const std::string CAPTION_START = Cp(" Pkt      y╬\\f╬r      z╬\\f╬r ");
const std::string BLANKS_22(22, ' ');
const std::string BLANKS_15(15, ' ');

Notch_Point Point(int kind, int flags, double y, double z, double x, double tau, double sigma_z, const char* reference) {
  Notch_Point p;
  p.kind = kind;
  p.flags = flags;
  p.y = y;
  p.z = z;
  p.delta_sigma_x_C = x;
  p.delta_tau_C = tau;
  p.delta_sigma_z_C = sigma_z;
  std::snprintf(p.table_reference, sizeof p.table_reference, "%s", reference);
  return p;
}

TEST(Notch_Case_Table, Edition_Defaults) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  const std::string list = Table_Of(p.fatigue_block);
  const std::string caption = CAPTION_START + Cp("  Δσ╬\\x,Rd╬r   Δτ╬\\Rd╬r   Δσ╬\\z,Rd╬r") +
                              "  Kerbpunkt            EC 3-1-9, Tab.\n";
  const std::string units = "          mm      mm " + Cp("   N/mm²   N/mm²   N/mm²") + BLANKS_22 + BLANKS_15 + "\n";
  const std::string rows[] = {
      "    1  -150.0     0.0   160.0     0.0     0.0  am Obergurt          8.1(2)" + std::string(23, ' '),
      "    3   -32.5    19.0   160.0     0.0     0.0  am Obergurt          8.1(2)" + std::string(23, ' '),
      Cp("    4    -5.5    46.0   160.0   100.0   160.0  am Trägersteg        8.1(2) 8.1(6) 8.10(1)") +
          std::string(8, ' '),
      Cp("    5    -5.5   344.0   160.0   100.0     0.0  am Trägersteg        8.1(2) 8.1(6)") + std::string(16, ' '),
      "    6   -32.5   371.0   160.0     0.0     0.0  am Untergurt         8.1(2)" + std::string(23, ' '),
      "    8  -150.0   390.0   160.0     0.0     0.0  am Untergurt         8.1(2)" + std::string(23, ' '),
      "    9   150.0   390.0   160.0     0.0     0.0  am Untergurt         8.1(2)" + std::string(23, ' '),
      "   11    32.5   371.0   160.0     0.0     0.0  am Untergurt         8.1(2)" + std::string(23, ' '),
      Cp("   12     5.5   344.0   160.0   100.0     0.0  am Trägersteg        8.1(2) 8.1(6)") + std::string(16, ' '),
      Cp("   13     5.5    46.0   160.0   100.0   160.0  am Trägersteg        8.1(2) 8.1(6) 8.10(1)") +
          std::string(8, ' '),
      "   14    32.5    19.0   160.0     0.0     0.0  am Obergurt          8.1(2)" + std::string(23, ' '),
      "   16   150.0     0.0   160.0     0.0     0.0  am Obergurt          8.1(2)" + std::string(23, ' '),
      Cp(" ° 17   -25.0     0.0     0.0    80.0    40.0  infolge Kranbahn     8.5(3)* 8.5(8)") + std::string(15, ' '),
      "   18   -32.1     0.0   100.0     0.0     0.0  infolge Kranbahn     8.2(7)" + std::string(23, ' '),
      Cp(" ° 19    25.0     0.0     0.0    80.0    40.0  infolge Kranbahn     8.5(3)* 8.5(8)") + std::string(15, ' '),
      "   20    32.1     0.0   100.0     0.0     0.0  infolge Kranbahn     8.2(7)" + std::string(23, ' ')};
  std::string expected = HEAD + "1 1 -1 -1 5\n4.4 4.6 20.5 44.5 65.5\n" + caption + units;
  for (const std::string& row : rows) expected += row + "\n";
  expected += "#END_OF_TEXT\n";
  EXPECT_EQ(Table_Block(list), expected);
  // The footnote moves up under the table, in small text, with both notes.
  EXPECT_NE(list.find("#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n"), std::string::npos);
  EXPECT_EQ(materials_test::Text_Lines(list.substr(list.find("#OLI setYPositionCM"))),
            " " + Cp("°: Nachweis der Schweißnaht,  *: Kerbspannung Δσ╬\\z,Rd╬r╬S um eine Kategorie erhöht") + "\n");
}

TEST(Notch_Case_Table, No_Point_Has_Only_Number_Coordinate_And_Location_Columns) {
  Fatigue_Block block;
  const std::string list = Table_Of(block);
  EXPECT_EQ(Table_Block(list), HEAD + "1 1 -1 -1 5\n4.4 4.6 20.5 20.5 41.5\n" + CAPTION_START +
                                   "  Kerbpunkt            EC 3-1-9, Tab.\n" + "          mm      mm " + BLANKS_22 +
                                   BLANKS_15 + "\n#END_OF_TEXT\n");
  EXPECT_EQ(materials_test::Text_Lines(list.substr(list.find("#END_OF_TEXT"))), "");
}

TEST(Notch_Case_Table, Long_Tables_May_Break_From_21_Listed_Points) {
  struct Row {
    int listed;
    const char* column_line;
  } rows[] = {{20, "1 1 -1 -1 5\n4.4 4.6 20.5 28.5 49.5\n"}, {21, "1 1 -1 -1 5 0 0 0 0 0 0 0 2\n4.4 4.6 20.5 28.5 49.5\n"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.listed);
    Fatigue_Block block;
    // 22 points, the first switched off: 21 listed; 21 points: 20 listed.
    block.point_count = row.listed + 1;
    for (int i = 0; i < block.point_count; ++i)
      block.points[i] = Point(NOTCH_GIRDER, NOTCH_WEB, -5.0, 10.0 * i, 100.0, 0.0, 0.0, " 8.2(7)");
    block.points[0].active = 0;
    const std::string table = Table_Block(Table_Of(block));
    EXPECT_EQ(table.substr(HEAD.size(), std::string(row.column_line).size()), row.column_line);
  }
}

TEST(Notch_Case_Table, Points_Off_Or_Dropped_Leave_Gaps_In_The_Numbering) {
  Fatigue_Block block;
  block.standard_notch_cases = 0;
  block.point_count = 5;
  block.points[0] = Point(NOTCH_TRANSVERSE_STIFFENER, NOTCH_TOP_FLANGE, -75.0, 20.0, 80.0, 0.0, 0.0, "");
  block.points[1] = Point(NOTCH_GIRDER, NOTCH_WEB, -5.0, 27.1, 0.0, 90.0, 0.0, "");
  block.points[1].active = 0;
  block.points[2] = Point(NOTCH_NONE, NOTCH_WEB, 5.0, 27.1, 0.0, 0.0, 36.0, "");
  block.points[3] = Point(NOTCH_LONGITUDINAL_STIFFENER, NOTCH_WEB | NOTCH_WELD, 5.0, 140.0, 0.0, 0.0, 0.0, "");
  block.points[4] = Point(NOTCH_GIRDER, 0, 0.0, 0.0, 0.0, 0.0, 0.0, "");
  const std::string list = Table_Of(block);
  // Only the x column: its categories are the listed points' own; the tau
  // and z categories belong to points not listed.  Without the built-in
  // table no reference column.
  EXPECT_EQ(Table_Block(list),
            HEAD + "1 1 -1 -1 5\n4.4 4.6 20.5 28.5 49.5\n" + CAPTION_START + Cp("  Δσ╬\\x,Rd╬r") +
                "  Kerbpunkt           \n" + "          mm      mm " + Cp("   N/mm²") + BLANKS_22 + "\n" +
                "    1   -75.0    20.0    80.0  infolge Quersteife  \n" +
                Cp(" °  4     5.0   140.0     0.0  infolge Längssteife \n") +
                "    5     0.0     0.0     0.0\n#END_OF_TEXT\n");
  // A weld point alone: the weld note alone.
  EXPECT_EQ(materials_test::Text_Lines(list.substr(list.find("#END_OF_TEXT"))),
            " " + Cp("°: Nachweis der Schweißnaht") + "\n");
}

TEST(Notch_Case_Table, Raised_Category_Note_Alone_And_Nothing_Without_A_List) {
  Fatigue_Block block;
  block.point_count = 1;
  block.points[0] = Point(NOTCH_GIRDER, NOTCH_WEB | NOTCH_RAISED_SIGMA_Z, -5.0, 27.1, 0.0, 0.0, 40.0, " 8.10(4)*");
  const std::string list = Table_Of(block);
  EXPECT_EQ(materials_test::Text_Lines(list.substr(list.find("#END_OF_TEXT"))),
            " " + Cp("*: Kerbspannung Δσ╬\\z,Rd╬r╬S um eine Kategorie erhöht") + "\n");
  Print_Notch_Cases(&block, nullptr);
  Print_Notch_Case_Table(nullptr, nullptr);
}

}  // namespace
