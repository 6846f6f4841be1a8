// The notch-case table of the output list, byte by byte: the table block,
// its columns by the categories present, the rows of the listed points and
// the footnote.
#include "crane_runway/notch_case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crane_runway/fatigue_verification.h"
#include "materials/list_lines.h"
#include "notch_point_fixtures.h"
#include "output/list_capture.h"
#include "support/code_page_text.h"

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

// A category whose stress the run does not compute at the point (the
// web's σ_z above a bottom flange the wheel hangs on) reads "n.n." in its
// cell, right-aligned as the values, and the note below says "nicht
// nachgewiesen"; the other cells and rows keep their values.
TEST(Notch_Case_Table, A_Category_Whose_Stress_Is_Not_Computed_Reads_Not_Verified) {
  Fatigue_Block block;
  block.point_count = 2;
  block.points[0] = Point(NOTCH_GIRDER, NOTCH_WEB, -5.0, 572.9, 100.0, 100.0, 40.0, " 8.2(7) 8.1(6) 8.10(4)*");
  block.points[0].unverified_components = NOTCH_COMPONENT_SIGMA_Z;
  block.points[1] = Point(NOTCH_GIRDER, NOTCH_WEB, -5.0, 27.1, 100.0, 100.0, 40.0, " 8.2(7) 8.1(6) 8.10(4)*");
  const std::string list = Table_Of(block);
  EXPECT_NE(list.find("\n    1    -5.0   572.9   100.0   100.0    n.n.  "), std::string::npos) << list;
  EXPECT_NE(list.find("\n    2    -5.0    27.1   100.0   100.0    40.0  "), std::string::npos) << list;
  EXPECT_EQ(materials_test::Text_Lines(list.substr(list.find("#END_OF_TEXT"))),
            " " + Cp("n.n.: nicht nachgewiesen (Δσ╬\\z╬r im Steg aus der Radlast am Untergurt hier nicht ermittelt)") +
                "\n");
  block.points[0].unverified_components = 0;
  EXPECT_EQ(Table_Of(block).find("n.n."), std::string::npos);
}

// The attachment lengths of the transverse stiffeners under the table,
// each with its limit and the category it gives the points there
// (EN 1993-1-9 Table 8.4 detail 7: 80 for l <= 50 mm, 71 for 50 < l <= 80
// mm): on the flanges by the flange welds a_st,f (the flange points' Δσ),
// at the weld ends on the web by the web welds a_st,w (the principal
// stress's range there), and beyond the table's 80 mm the category taken.
// The rows are generated for the edition defaults (HE 400 A) with
// transverse flat bars 100 x t_s; by hand l = t_s + 2·√2·a.  A line stands
// only where a listed point takes its category by that l from the built-in
// table.
TEST(Notch_Case_Table, The_Stiffeners_Attachment_Lengths_With_Their_Limits) {
  const std::string flange = Cp(" Quersteifen an den Gurten: l = t╬\\s╬r + 2╬/.╬r2╬/0.5╬r╬/.╬ra╬\\st,f╬r = ");
  const std::string web = Cp(" Quersteifen am Steg (Nahtenden): l = t╬\\s╬r + 2╬/.╬r2╬/0.5╬r╬/.╬ra╬\\st,w╬r = ");
  const std::string to_80 = Cp("  →  Δσ╬\\x,Rd╬r = 80 N/mm² (EC 3-1-9, Tab. 8.4, Kerbfall 7)");
  const std::string to_71 = Cp("  →  Δσ╬\\x,Rd╬r = 71 N/mm² (EC 3-1-9, Tab. 8.4, Kerbfall 7)");
  const std::string beyond =
      Cp(": außerhalb EC 3-1-9, Tab. 8.4, Kerbfall 7 (l ≤ 80 mm), angesetzt Δσ╬\\x,Rd╬r = 71 N/mm²");
  const auto length = [](const char* t_s, const char* a, const char* l) {
    return std::string(t_s) + Cp(" + 2╬/.╬r2╬/0.5╬r╬/.╬r") + a + " = " + l;
  };
  enum Points { ALL, FLANGE_ONLY, WEB_ENDS_ONLY, NONE };
  struct Row {
    const char* source;
    double t_s, a_st_f, a_st_w;
    bool stiffeners, standard;
    Points on;
    std::string flange_line, web_line;  // empty: none
    bool generated = true;  // false: the points as read, the generation not run for this input
  } rows[] = {
      {"t_s 12, both welds 5: l = 12 + 14.14 = 26.1 mm", 12.0, 5.0, 5.0, true, true, ALL,
       flange + length("12.0", "5.0", "26.1 mm < 50 mm") + to_80, web + length("12.0", "5.0", "26.1 mm < 50 mm") + to_80},
      // The web ends take the web welds' throat: l = 30 + 2·√2·8 = 52.6 mm
      // > 50, 71, where the flange welds' 0 gave them 80.
      {"t_s 30, a_st,f 0, a_st,w 8", 30.0, 0.0, 8.0, true, true, ALL,
       flange + length("30.0", "0.0", "30.0 mm < 50 mm") + to_80, web + length("30.0", "8.0", "52.6 mm > 50 mm") + to_71},
      {"t_s 30, a_st,f 8, a_st,w 0", 30.0, 8.0, 0.0, true, true, ALL,
       flange + length("30.0", "8.0", "52.6 mm > 50 mm") + to_71, web + length("30.0", "0.0", "30.0 mm < 50 mm") + to_80},
      // 35.86 + 2·√2·5 = 50.0021 mm reads 50.0 but lies above 50 by more
      // than the table's 0.001 mm: the digits that show it.
      {"t_s 35.86, a 5: l = 50.0021 mm, just above the limit", 35.86, 5.0, 5.0, true, true, ALL,
       flange + length("35.86", "5.0", "50.002 mm > 50 mm") + to_71,
       web + length("35.86", "5.0", "50.002 mm > 50 mm") + to_71},
      // Welds of 0.11 mm, just above the 0.1 mm of no weld: the throat as
      // "0.11", not as the bound "0.1"; l = 30 + 2·√2·0.11 = 30.31 mm.
      {"t_s 30, both welds 0.11 mm, just above no weld", 30.0, 0.11, 0.11, true, true, ALL,
       flange + length("30.0", "0.11", "30.3 mm < 50 mm") + to_80,
       web + length("30.0", "0.11", "30.3 mm < 50 mm") + to_80},
      {"t_s 80, a 5: l = 80 + 14.14 = 94.1 mm, beyond the table", 80.0, 5.0, 5.0, true, true, ALL,
       flange + length("80.0", "5.0", "94.1 mm > 80 mm") + beyond, web + length("80.0", "5.0", "94.1 mm > 80 mm") + beyond},
      {"the web ends alone switched on: their line alone", 30.0, 0.0, 8.0, true, true, WEB_ENDS_ONLY, "",
       web + length("30.0", "8.0", "52.6 mm > 50 mm") + to_71},
      {"the flange points alone switched on: their line alone", 30.0, 0.0, 8.0, true, true, FLANGE_ONLY,
       flange + length("30.0", "0.0", "30.0 mm < 50 mm") + to_80, ""},
      {"own categories: no line", 30.0, 8.0, 8.0, true, false, ALL, "", ""},
      {"no transverse stiffeners: no line", 30.0, 8.0, 8.0, false, true, ALL, "", ""},
      {"the stiffener's points switched off: no line", 30.0, 8.0, 8.0, true, true, NONE, "", ""},
      // A check that refuses before the generation leaves the points read
      // with no length: no line of l = 0.
      {"the points read, not generated: no line", 30.0, 8.0, 8.0, true, true, ALL, "", "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Init_Fatigue_Defaults(&p);
    p.transverse_stiffeners = row.stiffeners ? 1 : 0;
    p.transverse_stiffener = Flat_Bar(100.0, row.t_s);
    p.a_st_f = row.a_st_f;
    p.a_st_w = row.a_st_w;
    p.fatigue_block.standard_notch_cases = row.standard ? 1 : 0;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    Fatigue_Block& b = p.fatigue_block;
    if (!row.generated) b.stiffener_attachment = b.web_end_attachment = {};
    for (int i = 0; i < b.point_count; ++i) {
      if (b.points[i].kind != NOTCH_TRANSVERSE_STIFFENER) continue;
      const bool web_end = (b.points[i].flags & NOTCH_WEB) != 0;
      if (row.on == NONE || (row.on == FLANGE_ONLY && web_end) || (row.on == WEB_ENDS_ONLY && !web_end))
        b.points[i].active = 0;
    }
    const std::string list = Table_Of(b);
    const std::string notes = materials_test::Text_Lines(list.substr(list.find("#END_OF_TEXT")));
    std::string expected;
    for (const std::string& line : {row.flange_line, row.web_line})
      if (!line.empty()) expected += line + "\n";
    const std::size_t at = std::min(notes.find(flange), notes.find(web));
    EXPECT_EQ(at == std::string::npos ? std::string() : notes.substr(at), expected) << notes;
  }
}

}  // namespace
