// Batch runs of the load-introduction sample examples/component/B001_03.INP
// with a wheel of F_z,Ed,GZT = 100 kN on the bottom flange, n = 30 mm from
// its edge, a bottom flange of t_fu = 40 mm and welds a_u = 3 mm to the
// web, the ultimate checks alone: the length of each bottom flange-to-web
// weld follows the wheel's place along the girder.
//
// Hand values (EN 1993-6 6.7 and Table 6.2, EN 1993-1-8 4.5.3.2; S235,
// f_1w,d = 360/(0.8·1.25) = 360 N/mm², f_2w,d = 0.9·360/1.25 = 259.2):
//   the girder 700 × 12, flanges 320 × 20 (top) and 320 × 40 (bottom):
//   A = 6400 + 7680 + 12 800 = 26 880 mm², z_s = (6400·10 + 7680·340 +
//   12 800·680)/26 880 = 423.33 mm, I_y = 320·20³/12 + 6400·413.33² +
//   12·640³/12 + 7680·83.33² + 320·40³/12 + 12 800·256.67² = 2254.04e6
//   mm⁴, S_f = 12 800·256.67 = 3.2853e6 mm³; the shear flow of the
//   combination (200 kNm, 250 kN) on each weld q_x = 250 000·3.2853e6/(2·
//   2254.04e6) = 182.19 N/mm, tau_par = 182.19/3 = 60.73 N/mm² (of (350
//   kNm, 140 kN) 102.03 N/mm, 34.01 N/mm²);
//   the 45° spread from the wheel to the web face m' = (320 - 12)/2 - 30 =
//   124 mm to either side, towards the girder end e: 0 at an unsupported
//   flange end (position 0), min(x_e, m') = 50 mm at x_e = 50 mm near a
//   buffer or a supported flange end (2, 3), m' outside the end regions
//   (1); l = min(m' + e, (m' + e + a_R)/2 where the spreads overlap (a_R <
//   2 m' = 248 mm), l_eff);
//   l_eff (m + n = 154 - 0.8·√2·3 = 150.61 mm, m = 120.61 mm): position 0
//   2(m + n) = 301.21 mm; position 1 with x_w = 400 mm < 4√2(m + n) =
//   851.96 mm: 2√2(m + n) + 200 = 625.98 mm, with 100 mm 475.98 mm;
//   position 2 at x_e = 50 mm: 2(m + n)(50/120.61 + (1 + (50/120.61)²)^½) =
//   450.94 mm against the cap √2(m + n) + (50 + x_w)/2 = 437.99 mm (x_w =
//   400 mm) or 287.99 mm (x_w = 100 mm); position 3: √2(m + n) + (50 +
//   400)/2 + (m + n)²/50 = 891.63 mm;
//   sigma_perp = tau_perp = 100 000/(√2·3·l), sigma_1,w,Ed = (4 sigma_perp²
//   + 3 tau_par²)^½ in the governing combination (250 kN):
//     position 0, a_R 400: l = m' = 124 mm: sigma_perp = 190.08, sigma_1,w,Ed
//       = (4·190.08² + 3·60.73²)^½ = 394.45, U = 1.096 > 1 (the 2 m' = 248
//       mm of before gave 217.25, U = 0.603, a pass);
//     position 2 and 3, a_R 400: l = 124 + 50 = 174 mm: 135.46, 290.63, U =
//       0.807;
//     position 1, a_R 400: l = 248 mm: 95.04, 217.25, U = 0.603;
//     position 0, a_R 100: l = (124 + 0 + 100)/2 = 112 mm: 210.45, 433.84, U
//       = 1.205;
//     position 1, a_R 100: l = (248 + 100)/2 = 174 mm: U = 0.807;
//     position 2, a_R 100: l = (174 + 100)/2 = 137 mm: 172.05, 359.81, U =
//       0.999;
//     position 0, a_R 400, a_u = 85 mm (a throat far beyond any weld of this
//       girder: the only way l_eff comes below the spread here): m + n = 154
//       - 0.8·√2·85 = 57.83 mm, l_eff = 2(m + n) = 115.67 mm < m' = 124 mm, l
//       = l_eff: sigma_perp = 100 000/(√2·85·115.67) = 7.19, tau_par =
//       182.19/85 = 2.14, sigma_1,w,Ed = (4·7.19² + 3·2.14²)^½ = 14.86, U =
//       0.041 (the flange's capacity governs the run).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "batch_run.h"
#include "output/verdict_markers.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

// The sample with the wheel of 100 kN on the bottom flange at the place
// given, the ultimate checks alone, t_fu = 40 mm and a_u.
std::string Bottom_Wheel(const std::string& sample, int wheel_position, double a_R, double x_e, const char* a_u) {
  std::string s = Replaced_Once(sample, "\n 1 1\n 1 0 0 20.000000", "\n 1 0\n 0 0 0 20.000000");
  s = Replaced_Once(s, " 135000.000000 13500.000000\n", " 100000.000000 13500.000000\n");
  s = Replaced_Once(s, " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 5.000000",
                    std::string(" 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 40.000000 0 0.000000 "
                                "5.000000 ") +
                        a_u);
  char load[160];
  std::snprintf(load, sizeof load, " 100000.000000 10000.000000 %f 1 66.732503 12.500000 0 30.000000 %d 0 %f",
                a_R, wheel_position, x_e);
  return Replaced_Once(s, " 100000.000000 10000.000000 0.000000 0 66.732503 12.500000 0 0.000000 0 0 0.000000",
                       load);
}

TEST(Bottom_Flange_Welds, TheWeldLengthFollowsTheWheelsPlaceByHand) {
  struct Row {
    const char* source;
    int wheel_position;
    double a_R, x_e;
    const char* a_u;
    std::vector<const char*> in_list;  // UTF-8
    bool passes;
  };
  const Row rows[] = {
      {"position 0, a lone wheel: l = m' = 124 mm, U = 1.096", 0, 400.0, 0.0, "3.000000",
       {"Rad am Trägerende (ungestützter Unterflansch): e = 0",
        "l = m' + e = 124.0 mm  (ein Rad: a╬\\R╬r = 400.0 mm > 2╬/.╬rm' = 248.0 mm)",
        " 2     250.00  182.19   394.45   190.08  1.096╬H*╬r > 1",
        "Maximale Ausnutzung [Halsnähte (GZT), Lk 2]: max U╬\\GZT╬r = 1.096  >  1"},
       false},
      {"position 2 at x_e = 50 mm: l = m' + 50 = 174 mm, U = 0.807", 2, 400.0, 50.0, "3.000000",
       {"Rad am Trägerende (Prellbock): e = min(x╬\\e╬r; m') = min(50.0 mm; 124.0 mm) = 50.0 mm",
        "l = m' + e = 174.0 mm", " 2     250.00  182.19   290.63   135.46  0.807╬H*╬r < 1",
        "Maximale Ausnutzung [Halsnähte (GZT), Lk 2]: max U╬\\GZT╬r = 0.807  <  1"},
       true},
      {"position 3 at x_e = 50 mm: l = 174 mm, U = 0.807", 3, 400.0, 50.0, "3.000000",
       {"Rad am Trägerende (gestützter Unterflansch): e = min(x╬\\e╬r; m') = min(50.0 mm; 124.0 mm) = 50.0 mm",
        "l = m' + e = 174.0 mm", "max U╬\\GZT╬r = 0.807  <  1"},
       true},
      {"position 1, a lone wheel: l = 2 m' = 248 mm, U = 0.603", 1, 400.0, 0.0, "3.000000",
       {"Rad außerhalb der Trägerendbereiche: e = m' = 124.0 mm", "l = m' + e = 248.0 mm",
        " 2     250.00  182.19   217.25    95.04  0.603╬H*╬r < 1", "max U╬\\GZT╬r = 0.603  <  1"},
       true},
      {"position 0, a second wheel 100 mm away: l = 112 mm, U = 1.205", 0, 100.0, 0.0, "3.000000",
       {"l = (m' + e + a╬\\R╬r)/2 = 112.0 mm  (zwei Räder teilen sich die Naht: a╬\\R╬r = 100.0 mm < 2╬/.╬rm' = "
        "248.0 mm)",
        " 2     250.00  182.19   433.84   210.45  1.205╬H*╬r > 1", "max U╬\\GZT╬r = 1.205  >  1"},
       false},
      {"position 1, a second wheel 100 mm away: l = 174 mm, U = 0.807", 1, 100.0, 0.0, "3.000000",
       {"l = (m' + e + a╬\\R╬r)/2 = 174.0 mm", "max U╬\\GZT╬r = 0.807  <  1"}, true},
      {"position 2, a second wheel 100 mm away: l = 137 mm, U = 0.999", 2, 100.0, 50.0, "3.000000",
       {"l = (m' + e + a╬\\R╬r)/2 = 137.0 mm", " 2     250.00  182.19   359.81   172.05  0.999╬H*╬r < 1",
        "max U╬\\GZT╬r = 0.999  <  1"},
       true},
      {"a_u = 85 mm: l_eff = 115.7 mm below m' = 124 mm, U = 0.041", 0, 400.0, 0.0, "85.000000",
       {"l╬\\eff╬r = 115.7 mm", "l = l╬\\eff╬r = 115.7 mm  < m' + e = 124.0 mm",
        " 2     250.00  182.19    14.86     7.19  0.041╬H*╬r < 1"},
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const auto result = run.Run(Bottom_Wheel(run.Sample(), row.wheel_position, row.a_R, row.x_e, row.a_u));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    std::vector<std::string> in_list = {Cp("Halsnähte (GZT)")};
    for (const char* text : row.in_list) in_list.push_back(Cp(text));
    batch_run::Expect_List(run.List(), in_list, {}, row.passes);
  }
}

// The patch-loading switch on (line 42, first value 1) of the position 1
// above, whose welds take l = 2 m' = 248 mm, U = 0.603 (by hand above).  A
// wheel hanging on the bottom flange puts the web under it in tension: the
// patch loading (EN 1993-1-5 section 6) concerns a load on the top flange,
// and the switch asks for nothing there.  The run passes at 0.603 with one
// plain line (it once ended "Querlastbeulen (GZT) — nur für eine Last am
// Obergurt: Berechnung nicht durchgeführt !!" and "Tragfähigkeit nicht
// gewährleistet !!").  The same position with the wheel back on the top
// flange verifies the patch loading again; the rail welds govern it (a_w =
// 7 mm on s_s = 66.73 mm, F = 100 kN, H = 13.5 kN, e_y = 12.5 mm, d = b_r =
// 50 mm, EN 1993-1-8 4.5.3.2): M = 100·12.5 + 13.5·22.5 = 1553.75 kNmm, N =
// -50 - 31.075 = -81.075 kN, V = -6.75 kN: sigma_perp = 87.825 kN/(√2·7·
// 66.73) = 132.95, tau_perp = 74.325 kN/(√2·7·66.73) = 112.51, sigma_1,w,Ed
// = (132.95² + 3·112.51²)^½ = 235.91, U = 0.6553 for one wheel; the second
// wheel 400 mm away presses in the rail's second lobe of its elastic
// bedding (β·a_R = 2·400/106.73 = 7.50, p/p(0) = e^(-7.50)(cos 7.50 + sin
// 7.50), the largest sum of both 1.000716 times one wheel's, by hand), and
// the welds carry both: U = 1.000716·0.6553 = 0.6558.
TEST(Bottom_Flange_Welds, ThePatchLoadingSwitchAsksForNothingUnderAWheelOnTheBottomFlange) {
  struct Row {
    const char* source;
    bool bottom_flange;
    std::vector<const char*> in_list, not_in_list;  // UTF-8
  };
  const Row rows[] = {
      {"the wheel on the bottom flange: the welds at 0.603 govern",
       true,
       {" Querlastbeulen (GZT): nur für eine Last am Obergurt nachzuweisen\n",
        "Maximale Ausnutzung [Halsnähte (GZT), Lk 2]:╬r ╬tmax U = 0.603  <  1"},
       {"nicht durchgeführt", "Querlastbeulen (GZT)╬r", "!!"}},
      {"back on the top flange: the patch loading is verified again",
       false,
       {"Querlastbeulen (GZT)╬r", "F╬\\z,Ed╬r/F╬\\z,Rd╬r = ",
        "Maximale Ausnutzung [Schienenschweißnähte]:╬r ╬tmax U = 0.656  <  1"},
       {"nicht durchgeführt", "nur für eine Last am Obergurt"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    std::string position = Replaced_Once(Bottom_Wheel(run.Sample(), 1, 400.0, 0.0, "3.000000"),
                                         "\n 1 0\n 0 0 0 20.000000", "\n 1 0\n 1 0 0 20.000000");
    if (!row.bottom_flange)
      position = Replaced_Once(position, " 400.000000 1 66.732503 ", " 400.000000 0 66.732503 ");
    const auto result = run.Run(position);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    std::vector<std::string> in_list, not_in_list;
    for (const char* text : row.in_list) in_list.push_back(Cp(text));
    for (const char* text : row.not_in_list) not_in_list.push_back(Cp(text));
    batch_run::Expect_List(run.List(), in_list, not_in_list, true);
  }
}

// The table lines of the list (between "#SHOWTABLE" and "#END_OF_TEXT",
// without the block's three head lines) in which two numbers run together:
// a blank-free part with two decimal points ("86.17570247.89").
std::vector<std::string> Run_Together_Table_Lines(const std::string& list) {
  std::vector<std::string> found;
  std::istringstream lines(list);
  std::string line;
  int in_table = -1;  // lines read in the table block, -1 outside
  while (std::getline(lines, line)) {
    if (line == "#SHOWTABLE") {
      in_table = 0;
      continue;
    }
    if (line == "#END_OF_TEXT") in_table = -1;
    if (in_table < 0 || ++in_table <= 3) continue;
    std::istringstream parts(line);
    std::string part;
    while (parts >> part)
      if (std::count(part.begin(), part.end(), '.') >= 2) found.push_back(line);
  }
  return found;
}

// A wheel of 10 000 kN on the bottom flange at its unsupported end, welds
// a_u = 0.2 mm: the welds' stresses are wider than their columns.  By hand
// (the sample's girder, t_fu = 20 mm, S_f = 2176e3 mm³, I_y = 1.7676e9 mm⁴):
// l = m' = (320 - 12)/2 - 30 = 124 mm, sigma_perp = 10e6/(√2·0.2·124) =
// 285 123.70 N/mm², q_x = 140 000·2176e3/(2·1.7676e9) = 86.17 N/mm, tau_par
// = 430.87, sigma_1,w,Ed = (4·285 123.70² + 3·430.87²)^½ = 570 247.89, U =
// 570 247.89/360 = 1584.022 (250 kN: q_x = 153.88, 570 248.96, 1584.025).
// The columns of the values that overflow widen by what they need and one
// blank; the capacity table keeps one blank before its total of 186.569.
TEST(Bottom_Flange_Welds, ColumnsWidenForValuesWiderThanThemByHand) {
  Batch_Position run("163", 3);
  std::string position = Replaced_Once(run.Sample(), "\n 1 1\n 1 0 0 20.000000", "\n 1 0\n 0 0 0 20.000000");
  position = Replaced_Once(position, " 135000.000000 13500.000000\n", " 10000000.000000 13500.000000\n");
  position = Replaced_Once(position, " 20.000000 0 0.000000 5.000000 5.000000\n", " 20.000000 0 0.000000 5.000000 0.200000\n");
  position = Replaced_Once(position, " 100000.000000 10000.000000 0.000000 0 66.732503 12.500000 0 0.000000 0",
                           " 100000.000000 10000.000000 400.000000 1 66.732503 12.500000 0 30.000000 0");
  const auto result = run.Run(position);
  EXPECT_EQ(result.standard_error, "");
  const std::string list = run.List();
  batch_run::Expect_List(
      list,
      {Cp(" Lk     V╬\\z,Ed╬r      q╬\\x╬r   σ╬\\1,w,Ed╬r   σ╬\\2,w,Ed╬r       U╬\\w╬r   \n"),
       " --       ---     ---       ---       ---      ---   \n",
       " 1     140.00   86.17 570247.89 285123.70 1584.022  > 1 ",
       " 2     250.00  153.88 570248.96 285123.70 1584.025" + Cp("╬H*╬r > 1 "), " 1    186.569" + Cp("╬H*╬r > 1 ")},
      {"86.17570247.89"}, false);
  EXPECT_EQ(Run_Together_Table_Lines(list), std::vector<std::string>{});
}

// A rolled girder (HE-like 700 × 12, flanges 320 × 20, r = 27 mm) with a
// wheel of 27 kN on the bottom flange 0.1 mm from the root, outside the end
// regions, the ultimate checks alone: m + n = (320 - 12)/2 - 0.8·27 = 132.4
// mm, n = 132.3 mm, m = 0.1 mm, l_eff = 2√2·132.4 + 400/2 = 574.48 mm (x_w =
// 400 mm < 4√2·132.4 mm); in (350 kNm, 140 kN) sigma_x,Ed = 350e6·340/
// 1833.313e6 = 64.91 N/mm² (I_y as listed), F_z,Rd = 574.48·20²·235/(4·0.1)·
// (1 - (64.91/235)²) = 124 704 kN, U = 27/124 704 = 0.0002: computed, below
// the list's three decimals.  Its rows and its maximum lines show "< 0.001"
// (once "---", the mark of a check not carried out, and no maximum line
// under "Nachweis erbracht").
TEST(Bottom_Flange_Welds, UtilisationBelowThePrintedPrecisionIsShownByHand) {
  Batch_Position run("163", 3);
  std::string position = Replaced_Once(run.Sample(), "\n 1 1\n 1 0 0 20.000000", "\n 1 0\n 0 0 0 20.000000");
  position = Replaced_Once(position, " 135000.000000 13500.000000\n", " 27000.000000 13500.000000\n");
  position = Replaced_Once(position, " 320.000000 20.000000 0 0.000000 5.000000 5.000000\n",
                           " 320.000000 20.000000 1 27.000000 0.000000 0.000000\n");
  position = Replaced_Once(position, " 100000.000000 10000.000000 0.000000 0 66.732503 12.500000 0 0.000000 0",
                           " 100000.000000 10000.000000 400.000000 1 66.732503 12.500000 0 132.300000 1");
  const auto result = run.Run(position);
  EXPECT_EQ(result.standard_error, "");
  const std::string list = run.List();
  const std::string ok = Cp("  <  1  ") + Get_Ok_Marker();
  batch_run::Expect_List(
      list,
      {Cp("F╬\\z,Rd╬r = (l╬\\eff╬r"), "= 124703.8 kN", Cp("U < 0.001  <  1  "),
       " 1    < 0.001" + Cp("╬H*╬r < 1 "), " 2    < 0.001" + Cp("╬H*╬r < 1 "),
       Cp("╬H*╬r) maximale Ausnutzung"),
       Cp("Maximale Ausnutzung [Unterflanschtragfähigkeit (GZT), Lk 1]: max U╬\\GZT╬r < 0.001") + ok,
       Cp("Maximale Ausnutzung [Unterflanschtragfähigkeit (GZT), Lk 1]:╬r ╬tmax U < 0.001") + ok},
      {" 1     ---", "U = 0.000"}, true);
}

}  // namespace
