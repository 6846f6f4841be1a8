// Batch runs of copies of the samples with a few values changed, read as an
// engineer who checks the list by hand: a condition decided at its limit
// writes the digits that show the relation it states, a force above its
// resistance beside "ok" names the band that counts its utilisation as 1, a
// value that reads 0 carries no sign (every batch run checks its list for
// one, batch_run::Run_Batch), and the echo of an entered value below its
// printed precision shows its digits as the refusal does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Expect_List;

// One change of a position file: the value at `index` (from 1) of line
// `line` (from 1), or the whole line for index 0.
struct Change {
  int line;
  int index;
  std::string value;
};

std::string With(const std::string& text, const std::vector<Change>& changes) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (const Change& c : changes) {
    EXPECT_LE(static_cast<std::size_t>(c.line), lines.size()) << c.line;
    if (static_cast<std::size_t>(c.line) > lines.size()) continue;
    std::string& line = lines[static_cast<std::size_t>(c.line) - 1];
    if (c.index == 0) {
      line = " " + c.value;
      continue;
    }
    std::istringstream tokens(line);
    std::vector<std::string> values;
    for (std::string token; tokens >> token;) values.push_back(token);
    EXPECT_LE(static_cast<std::size_t>(c.index), values.size()) << c.line << ":" << c.index;
    if (static_cast<std::size_t>(c.index) > values.size()) continue;
    values[static_cast<std::size_t>(c.index) - 1] = c.value;
    line.clear();
    for (const std::string& value : values) line += " " + value;
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

struct Row {
  const char* source;
  const char* edition;
  int file;
  std::vector<Change> changes;
  bool passes;
  std::vector<std::string> in_list;      // UTF-8
  std::vector<std::string> not_in_list;  // UTF-8
};

void Run_Rows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run(row.edition, row.file);
    const auto result = run.Run(With(run.Sample(), row.changes));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    std::vector<std::string> in_list, not_in_list;
    for (const std::string& text : row.in_list) in_list.push_back(Cp(text));
    for (const std::string& text : row.not_in_list) not_in_list.push_back(Cp(text));
    const std::string list = run.List();
    Expect_List(list, in_list, not_in_list, row.passes);
  }
}

// The staggered rail welds of the 163 sample (line 16: staggered, a_w 7 mm,
// sections of 50 mm; a flat rail 50 mm wide, b_r/2 = 25 mm) under F_z,Ed =
// 60 kN and H = 0 (line 64), and the 162 sample's (line 16, H = 0 by line
// 66), with the wheel's eccentricity e_y (line 58 or 60, sixth value).  By
// hand e = M/F = F·|e_y|/F = |e_y| (the 162 sample with its transverse
// stiffeners on, line 66, welded with a_st,w = a_st,f = 4 mm, line 110, as
// an eccentric wheel asks): 25.0000001 mm lies beyond the foot's
// edge (4e-9 of 25 mm, above the list's 1e-9 of equal): the foot lifts off
// and the run fails, as it always did in batch.  The condition read
// "25.000000 mm > b_r/2 = 25.000000 mm", two equal numbers set apart by ">",
// and decided with no tolerance; it is written as every value against its
// limit is: e with the digits that show it above 25, the limit as the check
// applies it.  e_y = 25 mm holds: "25.00 mm ≤ 25.0 mm", and the one weld of
// a section takes the wheel, N_Ed = -60 kN and V_Ed = -H_Ed = 0 (it read
// "V_Ed = -0.00 kN").
TEST(Value_Against_Limit_Lines, TheStaggeredConditionShowsTheRelationItStates) {
  Run_Rows({
      {"163, e_y 25.0000001 mm", "163", 3,
       {{16, 0, "1 3 7.000000 50 0 25.000000"}, {58, 6, "25.0000001"}, {64, 0, "60000 0"}},
       false,
       {"Bedingung: e = M/F = 25.0000001 mm > b╬\\r╬r/2 = 25.0 mm  →  nicht erfüllt: der Schienenfuß hebt ab"},
       {"25.000000 mm"}},
      {"163, e_y 25 mm", "163", 3,
       {{16, 0, "1 3 7.000000 50 0 25.000000"}, {58, 6, "25.000000"}, {64, 0, "60000 0"}},
       true,
       {"Bedingung: e = M/F = 25.00 mm ≤ b╬\\r╬r/2 = 25.0 mm", "N╬\\Ed╬r = -60.00 kN,  V╬\\Ed╬r = 0.00 kN"},
       {"nicht erfüllt"}},
      {"162, e_y 25.0000001 mm", "162", 2,
       {{16, 0, "1 3 7 50 0 25.000000"}, {60, 6, "25.0000001"}, {66, 0, "0 1"},
        {110, 0, "30.000000 4.000000 4.000000 3000.000000"}},
       false,
       {"╬t29: ╬ty = -25.0 mm, z = 0.0 mm╬tAnnahme Schienenfuß auf dem Flansch: e = M/F = 25.0000001 mm > "
        "b╬\\r╬r/2 = 25.0 mm  →  nicht erfüllt",
        "╬t31: ╬ty = 25.0 mm, z = 0.0 mm╬tAnnahme Schienenfuß auf dem Flansch: e = M/F = 25.0000001 mm > "
        "b╬\\r╬r/2 = 25.0 mm  →  nicht erfüllt"},
       {"25.000000 mm"}},
  });
}

// The 163 sample with the wheel on the bottom flange outside the end
// regions (line 41; line 58: a_R = 400 mm, n = 30 mm), a bottom flange of 40
// mm with welds a_u = 10 mm (line 26) and F_z,Ed = 489.4 kN (line 64).  By
// hand (EN 1993-6 6.7, Table 6.2): m = (320 - 12)/2 - 0.8·√2·10 - 30 =
// 112.686 mm; 4√2(m + n) = 807.2 mm > a_R, so l_eff = 2√2(m + n) + a_R/2 =
// 603.58 mm; the section (flanges 320 × 20 and 320 × 40, web 640 × 12) has
// its centroid 276.67 mm above the bottom and I_y = 225 404 cm⁴, so M_y,Ed
// = 350 kNm gives σ_x,Ed = 350e6·256.67/225 404e4 = 39.85 N/mm² in the
// bottom flange; σ_Rd = 235 N/mm² (t = 40 mm); F_z,Rd = l_eff·t_fu²·σ_Rd/
// (4·m)·[1 - (σ_x,Ed/σ_Rd)²] = 503.49·0.97124 = 489.008 kN, and U =
// 489.4/489.008 = 1.0008.  The band below 1.001 counts it as 1 and the run
// passes; the line set F_z,Ed > F_z,Rd beside "U = 1.000 ≤ 1 ok".
TEST(Value_Against_Limit_Lines, AForceAboveItsResistanceBesideOkNamesTheBand) {
  Run_Rows({
      {"163, wheel on the bottom flange, F_z,Ed 489.4 kN", "163", 3,
       {{41, 0, "1 0"},
        {58, 0, "100000.000000 10000.000000 400 1 66.732503 12.500000 0 30 1 0 0.000000"},
        {26, 8, "40.000000"},
        {26, 12, "10.000000"},
        {64, 1, "489400.0"}},
       true,
       {"F╬\\z,Ed╬r = 489.4 kN  >  F╬\\z,Rd╬r = 489.0 kN  →  U = 1.0008 < 1.001: gilt als 1  ≤  1  "},
       {"kN  →  U = 1.000  "}},
  });
}

// Values that print as zero print without a sign, in the lines and in the
// echo: the 160 sample under M_y = 42 N·mm (line 57, third value) in place
// of its combination's forces; a wheel of 40 N on the 163 (lines 58 and 64)
// and the 162 sample (line 60); rail welds of a_w = -0 mm (line 16) and
// welds a_u = -0 mm at the bottom flange (line 26) of the 163 sample.  Each
// line read "-0.0" before.
TEST(Value_Against_Limit_Lines, AZeroHasNoSign) {
  Run_Rows({
      {"160, M_y 42 N·mm", "160", 1, {{57, 3, "42"}}, true,
       {"für M╬\\Ed╬r = 0.0 kNm, N╬\\Ed╬r = 0",
        "Spannungen in den Gurtblechen σ╬\\o╬r = 0.0 N/mm² ≤ 0, σ╬\\u╬r = 0.0 N/mm² ≤ 0"},
       {}},
      {"163, a wheel of 40 N", "163", 3, {{58, 1, "40.000000"}, {64, 1, "40.000000"}}, true,
       {"lokale Spannungen σ╬\\oz,Ed╬r = 0.0 N/mm²,  τ╬\\oxz,Ed╬r = 0.0 N/mm²"},
       {}},
      {"162, a wheel of 40 N", "162", 2, {{60, 1, "40.000000"}}, true,
       {"am Trägersteg σ╬\\oz╬r = 0.0 N/mm², τ╬\\o╬r = 0.0 N/mm²"},
       {}},
      {"163, rail welds a_w -0 mm", "163", 3, {{16, 3, "-0"}}, false,
       {"Nahtdicke a╬\\w╬r = 0.0 mm (durchlaufend)",
        "Fehler: Nahtdicke der Schienenschweißnähte a╬\\w╬r = 0.0 mm ≤ 0.1 mm"},
       {}},
      {"163, a_u -0 mm", "163", 3, {{26, 12, "-0"}}, true,
       {"oben Kehlnaht a╬\\o╬r = 5.0 mm, unten Kehlnaht a╬\\u╬r = 0.0 mm"},
       {}},
  });
}

// A throat of 0.05 mm at the top flange (line 26, eleventh value): the 163
// sample refuses it as no weld, "a_o = 0.05 mm ≤ 0.1 mm", and its echo
// read "a_o = 0.1 mm", the limit itself, right above; the 160 sample (with
// a_u = 5 mm so that its echo names the welds) verifies no flange weld and
// raises it to 3 mm for the section values, and its echo and its raise line
// read "0.1 mm".  Both write the throat as entered.  The same for the rail
// welds' throat of 0.05 mm (line 16, third value: the rail echo read "0.1
// mm") and for a_u = -0.04 mm, refused below 0, whose echo must not read
// "0.0 mm", the limit, now that a zero carries no sign.
TEST(Value_Against_Limit_Lines, AnEchoShowsAValueBelowItsPrintedPrecision) {
  Run_Rows({
      {"163, a_o 0.05 mm", "163", 3, {{26, 11, "0.050000"}}, false,
       {"oben Kehlnaht a╬\\o╬r = 0.05 mm, unten Kehlnaht a╬\\u╬r = 5.0 mm",
        "Fehler: Halsnähte am Obergurt a╬\\o╬r = 0.05 mm ≤ 0.1 mm, nicht durchgeschweißt"},
       {"a╬\\o╬r = 0.1 mm"}},
      {"160, a_o 0.05 mm, a_u 5 mm", "160", 1, {{26, 11, "0.050000"}, {26, 12, "5.000000"}}, true,
       {"oben Kehlnaht a╬\\o╬r = 0.05 mm, unten Kehlnaht a╬\\u╬r = 5.0 mm",
        "wirksame Nahtdicke a╬\\o╬r = 0.05 mm < 3.0 mm: für die Querschnittswerte wird a╬\\o╬r = 3.0 mm gesetzt."},
       {"a╬\\o╬r = 0.1 mm"}},
      {"163, rail welds a_w 0.05 mm", "163", 3, {{16, 3, "0.05"}}, false,
       {"Nahtdicke a╬\\w╬r = 0.05 mm (durchlaufend)",
        "Fehler: Nahtdicke der Schienenschweißnähte a╬\\w╬r = 0.05 mm ≤ 0.1 mm"},
       {"a╬\\w╬r = 0.1 mm"}},
      {"163, a_u -0.04 mm", "163", 3, {{26, 12, "-0.04"}}, false,
       {"oben Kehlnaht a╬\\o╬r = 5.0 mm, unten Kehlnaht a╬\\u╬r = -0.04 mm", "Fehler: Träger a╬\\u╬r = -0.04 mm < 0"},
       {"a╬\\u╬r = 0.0 mm"}},
  });
}

// A weld throat just below 3 mm reads below 3 mm wherever it stands, as
// the raise line writes it: the echo of the 160 sample and its raise lines
// (a_o = a_u = 2.95 mm), the echo of the 162 sample made a welded I 390 ×
// 11 with flanges 300 × 19 (line 26), and the rail welds of the 163 sample
// (a_w = 2.95 mm, line 16) in its echo and its weld chapter, which
// computes with them: sigma_perp = 114.075 kN/(√2·2.95·66.73) = 409.75
// N/mm², tau_perp = 100.575/(√2·2.95·66.73) = 361.26, sigma_1,w,Ed =
// (409.75² + 3·361.26²)^½ = 747.94 N/mm², U = 2.078 (the forces of the
// sample's hand values, load_intro_verdict_test.cpp; with 7 mm 0.876);
// the welds of the load ribs under the 163 sample as a bending girder in
// the input protocol.  Each once read "3.0 mm".  A throat of 3 mm or more
// keeps one decimal (3.04 mm reads 3.0).
TEST(Value_Against_Limit_Lines, AThroatBelowThreeMillimetresReadsBelowThree) {
  Run_Rows({
      {"160, a_o = a_u = 2.95 mm", "160", 1, {{26, 11, "2.950000"}, {26, 12, "2.950000"}}, true,
       {"Kehlnaht a = 2.95 mm\n",
        "wirksame Nahtdicke a╬\\o╬r = 2.95 mm < 3.0 mm: für die Querschnittswerte wird a╬\\o╬r = 3.0 mm gesetzt.",
        "wirksame Nahtdicke a╬\\u╬r = 2.95 mm < 3.0 mm: für die Querschnittswerte wird a╬\\u╬r = 3.0 mm gesetzt"},
       {"Kehlnaht a = 3.0 mm"}},
      {"162 welded, a_o = a_u = 2.95 mm", "162", 2,
       {{26, 0, "0 4 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 0 0.000000 2.950000 2.950000"}},
       true, {"Kehlnaht a = 2.95 mm\n", "Nahtdicke a = 2.95 mm < a╬\\min╬r = 3 mm"}, {"Kehlnaht a = 3.0 mm"}},
      {"163, rail welds a_w = 2.95 mm", "163", 3, {{16, 3, "2.95"}}, false,
       {"Nahtdicke a╬\\w╬r = 2.95 mm (durchlaufend)", "a╬\\w╬r = 2.95 mm,  l = s╬\\s╬r = 66.73 mm",
        "σ╬\\1,w,Ed╬r = 747.94 N/mm²  >  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 2.078  >  1"},
       {"a╬\\w╬r = 3.0 mm"}},
      {"163 bending girder with load ribs, their welds a_st,qw = a_st,qf = 2.95 mm", "163", 3,
       {{2, 3, "0"}, {42, 2, "3"}, {53, 1, "1"}, {112, 2, "2.950000"}, {112, 3, "2.950000"}}, true,
       {"Schweißnahtdicken a╬\\st,qw╬r = 2.95 mm, a╬\\st,qf╬r = 2.95 mm\n"}, {"3.0 mm"}},
      {"160, a_o = a_u = 3.04 mm", "160", 1, {{26, 11, "3.040000"}, {26, 12, "3.040000"}}, true,
       {"Kehlnaht a = 3.0 mm\n"}, {"3.04", "wirksame Nahtdicke"}},
  });
}

// The shear-buckling limit of a web at its bound, each line with the
// digits that show the relation it states (EN 1993-1-5 5.1(2), S235: ε = 1,
// η = 1.2 of the German annex):
//  - 160: the sample's web t_w = 6 mm between flanges of 16 mm (line 26,
//    third value h): 72·ε/η = 60 exactly; h = 392.012 mm gives h_w/t_w =
//    360.012/6 = 60.002, once "60.00 > 60.00";
//  - 163: the sample's web t_w = 12 mm between flanges of 20 mm with
//    transverse stiffeners a = 2000 mm apart: k_τ = 5.34 + 4·(h_w/2000)²
//    (Annex A.3), limit 31·ε/η·k_τ^½; h = 793.5143 mm gives h_w = 753.5143
//    mm, h_p/t_p = 62.7929 against k_τ = 5.9078, limit 62.7903 (once "62.79
//    > 62.79"); h = 793.49 mm 62.7908 against 62.7901, within the 0.001 the
//    check allows; h = 793.47 mm 62.7892 against 62.7900.
TEST(Value_Against_Limit_Lines, TheShearBucklingLimitShowsItsRelationAtTheBound) {
  Run_Rows({
      {"160, h_w/t_w 59.998", "160", 1, {{26, 3, "391.988000"}}, true,
       {"Schubbeulen: h╬\\w╬r/t╬\\w╬r = 59.998 ≤ 72╬/.╬rε/η = 60.00  "}, {}},
      {"160, h_w/t_w 60", "160", 1, {{26, 3, "392.000000"}}, true,
       {"Schubbeulen: h╬\\w╬r/t╬\\w╬r = 60.00 ≤ 72╬/.╬rε/η = 60.00  "}, {}},
      {"160, h_w/t_w 60.0008", "160", 1, {{26, 3, "392.004800"}}, true,
       {"Schubbeulen: h╬\\w╬r/t╬\\w╬r = 60.00 ≤ 72╬/.╬rε/η = 60.00  "}, {}},
      {"160, h_w/t_w 60.002", "160", 1, {{26, 3, "392.012000"}}, true,
       {"Schubbeulen: h╬\\w╬r/t╬\\w╬r = 60.002 ╬{C 1 230 0 0}╬H>╬r╬{C 768} 72╬/.╬rε/η = 60.00  →  genauer Nachweis "},
       {"60.00 ╬{C 1 230 0 0}╬H>"}},
      {"163, h 793.47 mm", "163", 3, {{26, 3, "793.470000"}}, true,
       {"Schubbeulen: h╬\\p╬r/t╬\\p╬r = 62.789 ≤ 31╬/.╬rε/η╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.790 mit k╬\\τ╬r = 5.91  "}, {}},
      {"163, h 793.49 mm", "163", 3, {{26, 3, "793.490000"}}, true,
       {"Schubbeulen: h╬\\p╬r/t╬\\p╬r = 62.79 ≤ 31╬/.╬rε/η╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.79 mit k╬\\τ╬r = 5.91  "}, {}},
      {"163, h 793.5143 mm", "163", 3, {{26, 3, "793.514300"}}, false,
       {"Schubbeulen: h╬\\p╬r/t╬\\p╬r = 62.793 ╬{C 1 230 0 0}╬H>╬r╬{C 768} 31╬/.╬rε/η╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.790 mit "
        "k╬\\τ╬r = 5.91  →  genauer Nachweis erforderlich",
        "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 62.793 > 31╬/.╬rε/η╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.790 mit k╬\\τ╬r = 5.91"},
       {"62.79 >"}},
  });
}

// The 163 sample as a bending girder with a load of 340 kN on s_s = 100
// mm at the girder end c from the end (load_at_girder_end_test.cpp): the
// spread to the web root is cut by the end where c < t_f = 20 mm, and the
// input check's line and the load-length line write c with the digits
// that show it below t_f; at c = t_f the spread is whole and neither line
// stands.
TEST(Value_Against_Limit_Lines, TheEndDistanceShowsItsRelationToTheFlange) {
  const std::vector<Change> bending_girder = {
      {2, 3, "0"}, {58, 5, "100.000000"}, {64, 1, "340000.000000"}};
  const auto at_end = [&](const char* c) {
    std::vector<Change> changes = bending_girder;
    changes.push_back({42, 0, std::string("1 3 2 20.000000 5.000000 ") + c});
    return changes;
  };
  Run_Rows({
      {"c 19.97 mm", "163", 3, at_end("19.970000"), true,
       {"l╬\\eff╬r = s╬\\s╬r + t╬\\f╬r + c = 140.0 mm (c = 19.97 mm < t╬\\f╬r)",
        "s╬\\w╬r = s╬\\s╬r + t╬\\f╬r + c = 140.0 mm (c = 19.97 mm < t╬\\f╬r = 20.0 mm)"},
       {"c = 20.0 mm <"}},
      {"c 19.999 mm", "163", 3, at_end("19.999000"), true,
       {"(c = 19.999 mm < t╬\\f╬r)", "(c = 19.999 mm < t╬\\f╬r = 20.0 mm)"}, {"c = 20.0 mm <"}},
      {"c 20 mm", "163", 3, at_end("20.000000"), true, {}, {"mm < t╬\\f╬r"}},
  });
}

// Two wheels on an A 45 rail (line 11; bolted, line 16; its head, line 24)
// of the 163 sample a_R = 197.97 mm apart (line 58): their spreads at the
// web root overlap, and the refusal writes a_R with the digits that show it
// below s_w, once "a_R = 198.0 mm < s_w = 198.0 mm"; at a_R = 198 mm the
// wheels stand apart within the 0.05 mm of a distance entered in cm.
TEST(Value_Against_Limit_Lines, TheWheelDistanceShowsItsRelationToTheLoadLength) {
  const std::vector<Change> a45 = {
      {11, 0, "1 0 125.000000 50.000000 674000.000000 1650000.000000 308000.000000 2600.000000"},
      {16, 0, "1 0 2.000000 60.000000 0 25.000000"},
      {24, 2, "45.000000"},
      {24, 4, "55.000000"}};
  const auto apart = [&](const char* a_R) {
    std::vector<Change> changes = a45;
    changes.push_back({58, 3, a_R});
    return changes;
  };
  Run_Rows({
      {"a_R 197.97 mm", "163", 3, apart("197.970000"), false,
       {"Abstand der Radachsen a╬\\R╬r = 197.97 mm < s╬\\w╬r = 198.04 mm"}, {"198.0 mm < s╬\\w╬r"}},
      {"a_R 198 mm", "163", 3, apart("198.000000"), true, {}, {"Zwei Räder am Obergurt"}},
  });
}

}  // namespace
