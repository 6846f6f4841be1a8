// One strip for each stiffener in every line that prints it: the strip
// that its sigma_cr,p case forms (EN 1993-1-5 A.2.1 Figure A.1: the plate
// between a closed stiffener's webs and its shares of the clear
// sub-panels beside it) stands in the A.2.2 lines of its cases and in the
// column lines of both methods (4.5.3(3) takes the same strip, " (s.
// Plattenbeulen)"); and every case's heading prints the widths its A.2.2
// lines take (the distances of the strut's centre line from its
// supports, b_1 and b_2).  Hand values (E 210000, nu 0.3; the box of the
// compression stiffener runs: flange 1180 × 16 between the webs, S235, a
// 2500, uniform compression, psi 1, Table 4.1 shares 1/2):
//   two U (back 200 × 8, legs 120 × 8 on the plate, W 192 between the
//   legs' centre lines) at 290 and 890 mm from the web's inner face: clear
//   194 / 408 / 194 mm, strip 192 + (194 + 408)/2 = 493.0 mm, A_sl 112.80
//   cm², I_sl 2530.16 cm⁴; lumped at 590 mm: b_1 = b_2 = 590.0 mm, strip
//   986.0 mm;
//   two trapezoids (250 at the plate, W 251.29) at the same places: lumped
//   at 590 mm, b_1 = b_2 = 590.0 mm, sigma_cr,p 840.2 N/mm²;
//   two flats 120 × 12 (of no width at the plate) at 390 and 402.005 mm:
//   flat 1 alone between the web and flat 2, 390 / 12.005 mm: strip
//   (390 + 12.005)/2 = 201.0 mm; flat 2 between flat 1 and the other web,
//   12.005 / 777.995 mm: strip 395.0 mm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "cross_sections/web_geometry.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"

using namespace buckling_test;

namespace {

// The box (h 1000, webs 968 × 10, flanges 1200 × 16, S235, a 2500) with
// stiffeners under its top flange, the first first mm from the web's inner
// face, then every spacing, under N -3300 kN, M_y 3300 kNm and V_z 330 kN.
Verified Verify_Box(const Cross_Section& stiffener, int count, double first, double spacing, int method,
                    int source = CRITICAL_STRESS_FORMULAS) {
  auto p = Buckling_Position(Welded_Girder(PROFILE_BOX, 968, 10, 1200, 16, 0), method);
  p->forces_at_unstiffened_centroid = 1;
  p->a = 2500.0;
  p->longitudinal_stiffeners = 1;
  p->buckling.separate_effective_properties = 1;
  p->buckling.coefficient_source = source;
  for (double& alpha_cr : p->buckling.alpha_cr) alpha_cr = 2.0;
  Stiffener_Layout& flange = p->layouts[LAYOUT_TOP_FLANGE];
  flange.count = count;
  flange.section = stiffener;
  flange.d_st0 = first + 10.0;  // from the web's outer face
  flange.d_st = spacing;
  return Verify(p.get(), Forces(-3300, 330, 3300), 2);
}

std::vector<std::string> Lines(const std::string& list) {
  std::vector<std::string> lines;
  std::istringstream in(list);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The number after key in line, as written ("" without key).
std::string Value_After(const std::string& line, const std::string& key) {
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return "";
  const std::size_t from = at + key.size();
  return line.substr(from, line.find(' ', from) - from);
}

const std::string B_SL = "mitwirkende Breite der Steife b╬\\sl╬r = "_cp;
const std::string I_SL = "I╬\\sl╬r = "_cp;
const std::string A_SL = "A╬\\sl╬r = "_cp;

// The strips a list prints: the strip widths b_sl and the pairs (I_sl,
// A_sl) of the sigma_cr,p lines (A.2.2) and of the column lines.
struct Printed_Strips {
  std::set<std::string> case_widths, column_widths;
  std::set<std::pair<std::string, std::string>> case_values, column_values;
  int remarks = 0;  // column lines " (s. Plattenbeulen)"
};
Printed_Strips Strips_Of(const std::string& list) {
  Printed_Strips s;
  const std::vector<std::string> lines = Lines(list);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string b_sl = Value_After(line, B_SL);
    if (!b_sl.empty()) {
      if (line.find(", angrenzende Beulfelder"_cp) != std::string::npos) s.case_widths.insert(b_sl);
      // A column's strip line stands before its sigma_cr,c.
      if (i + 1 < lines.size() && lines[i + 1].find("σ╬\\cr,c"_cp) != std::string::npos) {
        s.column_widths.insert(b_sl);
        if (line.find("(s. Plattenbeulen)") != std::string::npos) ++s.remarks;
      }
    }
    const std::string I = Value_After(line, I_SL), A = Value_After(line, A_SL);
    if (I.empty() || A.empty()) continue;
    if (line.find("σ╬\\cr,p"_cp) != std::string::npos) s.case_values.insert({I, A});
    if (line.find("σ╬\\cr,c"_cp) != std::string::npos || line.find("e = "_cp) != std::string::npos)
      s.column_values.insert({I, A});
  }
  return s;
}

// Every strip the columns of a list print (columns) is one its sigma_cr,p
// lines print (cases): the width and the pair (I_sl, A_sl).
void Expect_Columns_Take_Case_Strips(const Printed_Strips& columns, const Printed_Strips& cases,
                                     const std::string& list) {
  ASSERT_FALSE(columns.column_widths.empty()) << list;
  for (const std::string& width : columns.column_widths)
    EXPECT_EQ(cases.case_widths.count(width), 1u) << width << "\n" << list;
  for (const auto& values : columns.column_values) EXPECT_EQ(cases.case_values.count(values), 1u) << list;
}

// Every heading of a case "<stiffeners> mit b_1 = X mm, b_2 = Y mm" is
// followed by A.2.2 lines that take b_1 = X and b_2 = Y; returns the
// headings' widths.
std::vector<std::pair<std::string, std::string>> Expect_Headings_Take_Their_Widths(const std::string& list) {
  std::vector<std::pair<std::string, std::string>> headings;
  const std::vector<std::string> lines = Lines(list);
  const std::string b_1 = " mit b╬\\1╬r = "_cp, b_2 = "b╬\\2╬r = "_cp;
  const std::string taken = "angrenzende Beulfelder b╬\\1╬r = "_cp;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(b_1) == std::string::npos || lines[i].find("σ╬\\sl╬r"_cp) == std::string::npos) continue;
    const std::pair<std::string, std::string> widths{Value_After(lines[i], b_1), Value_After(lines[i], b_2)};
    headings.push_back(widths);
    std::size_t j = i + 1;
    while (j < lines.size() && lines[j].find(taken) == std::string::npos) ++j;
    EXPECT_LT(j, lines.size()) << lines[i];
    if (j == lines.size()) break;
    EXPECT_EQ(Value_After(lines[j], taken), widths.first) << lines[i] << "\n" << lines[j];
    EXPECT_EQ(Value_After(lines[j], b_2), widths.second) << lines[i] << "\n" << lines[j];
  }
  return headings;
}

}  // namespace

// The named girders (head comment): each stiffener's strip in the
// sigma_cr,p lines and in its column's of both methods; the lumped case's
// heading with the widths of its A.2.2 lines.
TEST(StiffenerStripLines, TheNamedGirdersPrintOneStripPerStiffener) {
  const Annex_Scope annex(0, 1.2);
  const struct Row {
    const char* source;
    Cross_Section stiffener;
    double first, spacing;
    std::set<std::string> widths;  // the strips of each stiffener alone and lumped
    const char* lumped_heading;    // "" where no pair is lumped
    const char* governing;
  } rows[] = {
      {"U", U_Stiffener_200(), 290, 600, {"493.0", "986.0"}, "590.0", "808.4"},
      {"trapezoids", Trapezoid_Stiffener(), 290, 600, {"507.8", "1015.6"}, "590.0", "840.2"},
      {"flats beside each other", Flat_Stiffener(120, 12), 390, 12.005, {"201.0", "395.0", "596.0"}, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (int method : {BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS}) {
      SCOPED_TRACE(method == BUCKLING_METHOD_EFFECTIVE_AREA ? "effective widths" : "reduced stresses");
      const Verified v = Verify_Box(row.stiffener, 2, row.first, row.spacing, method);
      ASSERT_EQ(v.failed, 0) << v.list;
      const Printed_Strips s = Strips_Of(v.list);
      EXPECT_EQ(s.case_widths, row.widths) << v.list;
      Expect_Columns_Take_Case_Strips(s, s, v.list);
      EXPECT_GT(s.remarks, 0) << v.list;
      const auto headings = Expect_Headings_Take_Their_Widths(v.list);
      if (*row.lumped_heading) {
        ASSERT_FALSE(headings.empty()) << v.list;
        for (const auto& h : headings) {
          EXPECT_EQ(h.first, row.lumped_heading);
          EXPECT_EQ(h.second, row.lumped_heading);
        }
        EXPECT_NE(v.list.find(std::string("maßgebend: min σ╬\\cr,p╬r = "_cp) + row.governing +
                              " N/mm² (beide Steifen gemeinsam)"_cp),
                  std::string::npos)
            << v.list;
      }
    }
  }
}

// The family: flats, angles, T, trapezoids and U stiffeners, two of them
// beside a web and beside each other (the first 5 mm clear of the web, the
// second 1 mm clear of the first) and three evenly spaced, by both methods:
// every column line prints a strip of the sigma_cr,p lines, with the
// formulas and with a given alpha_cr (whose columns print no remark), and
// every case's heading the widths its A.2.2 lines take.
TEST(StiffenerStripLines, EveryColumnPrintsItsStrutsStrip) {
  const Annex_Scope annex(0, 1.2);
  const struct Kind {
    const char* source;
    Cross_Section section;
  } kinds[] = {
      {"flat", Flat_Stiffener(120, 12)},
      {"angle", Checked_Stiffener(PROFILE_ANGLE, 120, 10, 60, 10)},
      {"T", Checked_Stiffener(PROFILE_T, 120, 10, 80, 10)},
      {"trapezoid", Trapezoid_Stiffener()},
      {"U", U_Stiffener_200()},
  };
  int headings = 0;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.source);
    const double w = Get_Web_Outer_Width(&kind.section, 16.0);
    const struct Layout {
      const char* source;
      int count;
      double first, spacing;
    } layouts[] = {
        {"beside a web and each other", 2, w / 2.0 + 5.0, w + 1.0},
        {"three evenly spaced", 3, 295.0, 295.0},
    };
    for (const Layout& l : layouts) {
      SCOPED_TRACE(l.source);
      for (int method : {BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS}) {
        SCOPED_TRACE(method == BUCKLING_METHOD_EFFECTIVE_AREA ? "effective widths" : "reduced stresses");
        const Verified v = Verify_Box(kind.section, l.count, l.first, l.spacing, method);
        ASSERT_EQ(v.failed, 0) << v.list;
        const Printed_Strips s = Strips_Of(v.list);
        Expect_Columns_Take_Case_Strips(s, s, v.list);
        EXPECT_GT(s.remarks, 0);
        headings += static_cast<int>(Expect_Headings_Take_Their_Widths(v.list).size());
        const Verified given = Verify_Box(kind.section, l.count, l.first, l.spacing, method, CRITICAL_STRESS_GIVEN);
        ASSERT_EQ(given.failed, 0) << given.list;
        const Printed_Strips g = Strips_Of(given.list);
        Expect_Columns_Take_Case_Strips(g, s, given.list);
        EXPECT_EQ(g.remarks, 0);
      }
    }
  }
  EXPECT_GT(headings, 0);
}

// A web with one of two stiffeners compressed: its strut reaches past the
// one in tension to the edge, and the line that heads its A.2.2 lines
// ("maßgebende Drucksteife mit ..." by reduced stresses) prints the widths
// they take, the distances of its centre line from the edges (300.0 and
// 1200.0 mm on the web 1500 × 10 of G1 with the stiffeners at 300 and 1000
// mm under M_y 3000 kNm), also for a U whose clear widths are 96 mm less
// on either side; the girder turned the same, read from the other edge.
TEST(StiffenerStripLines, AStrutAloneIsHeadedByTheWidthsItTakes) {
  const Annex_Scope annex(0, 1.2);
  for (const Cross_Section& stiffener : {Flat_Stiffener(120, 12), U_Stiffener_200()}) {
    SCOPED_TRACE(stiffener.kind);
    for (bool turned : {false, true}) {
      SCOPED_TRACE(turned ? "turned" : "as built");
      for (int method : {BUCKLING_METHOD_REDUCED_STRESS, BUCKLING_METHOD_EFFECTIVE_AREA}) {
        SCOPED_TRACE(method == BUCKLING_METHOD_EFFECTIVE_AREA ? "effective widths" : "reduced stresses");
        auto p = Buckling_Position(Girder_G1(), method);
        p->a = 2500.0;
        p->longitudinal_stiffeners = 1;
        Stiffener_Layout& web = p->layouts[LAYOUT_WEB];
        web.count = 2;
        web.section = stiffener;
        web.d_st = 700.0;
        web.d_st0 = 25.0 + (turned ? 500.0 : 300.0);  // from the girder's top
        const Verified v = Verify(p.get(), Forces(0.0, 0.0, 3000.0, turned ? BOTTOM : TOP), 2);
        ASSERT_EQ(v.failed, 0) << v.list;
        const std::string widths = turned ? "b╬\\1╬r = 1200.0 mm, b╬\\2╬r = 300.0 mm"_cp
                                          : "b╬\\1╬r = 300.0 mm, b╬\\2╬r = 1200.0 mm"_cp;
        EXPECT_NE(v.list.find("angrenzende Beulfelder "_cp + widths), std::string::npos) << v.list;
        if (method == BUCKLING_METHOD_REDUCED_STRESS) {
          EXPECT_NE(v.list.find("maßgebende Drucksteife mit "_cp + widths), std::string::npos) << v.list;
        }
        Expect_Headings_Take_Their_Widths(v.list);
      }
    }
  }
}
