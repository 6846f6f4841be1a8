// Batch runs of positions of the fatigue edition derived from the samples
// (examples/component/B001_02.INP, B001_03.INP) that test which notch points
// a run verifies and what it says of those it leaves out:
//   the underside of a bottom flange under a wheel, whose local bending acts
//   on both faces (EN 1993-6 5.8);
//   the option "linksseitig" / "rechtsseitig", which leaves out the other
//   side only where its points' ranges are those of their mirror points;
//   a rail stored floating with welds, which is held by clamps;
//   more points than the stress evaluation takes.
//
// The samples' factors: γ_Mf = 1.15 (damage tolerant, high consequence, the
// annex "Deutschland"), λ_σ = 0.315, λ_τ = 0.500 (crane class S2, EN 1993-6
// Table 2.12), S235: f_y = 235 N/mm².
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "app/fatigue_positions.h"
#include "app/position_text.h"
#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using namespace fatigue_positions;
using app_test::With_Value;
using batch_run::Batch_Position;
using batch_run::Replaced_Once;

// ---------------------------------------------------------------------------
// The underside of a wheel-loaded bottom flange

// A rolled girder 400 × 14.4 with flanges 155 × 21.6 and root radii of 14.4
// mm (S235), a wheel of 70 kN on the bottom flange, n = 40 mm from the
// flange's edge, the wheels 2500 mm apart, outside the girder's end regions,
// V_z 300 and -60 kN, M_y 240 and -48 kNm, every point on.  (At the
// girder's unreinforced end the flange's transverse range, 0.75·(5.6 -
// 3.225μ - 2.8μ³)·F/t² = 365.6 N/mm², exceeds 1.5·f_y = 352.5 N/mm², and
// the run fails on that limit before any point's U is listed; outside the
// end regions it is 0.75·c_y1·F/t² = 139.7 N/mm², the longitudinal stresses
// are the same.)  By hand:
//   I_y = (155·400³ - 140.6·356.8³)/12 + the four fillets (area (1 - π/4)
//   r² at 200 - 21.6 - 0.2234 r from the centroid, their own second
//   moment) = 29 992.6 cm⁴; ΔM = 288 kNm: the global range at the
//   underside (z = 400 mm) 288e6·200/I_y = 192.05 N/mm², at the upper face
//   (z = 378.4 mm) 288e6·178.4/I_y = 171.31 N/mm²;
//   the flange's local bending (EN 1993-6 5.8, Table 5.2, parallel
//   flanges): μ = 2n/(b - t_w) = 80/140.6 = 0.5690, c_x0 = 0.050 - 0.580μ +
//   0.148e^(3.015μ) = 0.5428, c_x1 = 2.230 - 1.490μ + 1.390e^(-18.33μ) =
//   1.3822, c_x2 = 0.730 - 1.580μ + 2.910e^(-6.0μ) = -0.0732;
//   σ_ox = c_x·F/t² with F = 70 kN, t = 21.6 mm, of which the German annex
//   takes 75 %: 61.08, 155.54 and -8.24 N/mm² at the web, under the wheel
//   and at the tip;
//   U = γ_Mf·λ_σ·(Δσ + |σ_ox|)/160 (Table 8.1 detail 2).
// The upper face's point under the wheel (17) gives 171.31 + 155.54 =
// 326.9 N/mm², U = 0.740 (the run once left out the underside); the
// underside below it (19) 192.05 + 155.54 = 347.6 N/mm², U = 0.787, within
// 1.5·f_y = 352.5 N/mm² (EN 1993-1-9 8(1)): it governs, the girder passes.
// With M_y 382.5 and -76.5 kNm (ΔM = 459 kNm, as here once) the underside
// takes 306.08 + 155.54 = 461.6 N/mm², above the limit: the run fails on
// that line (it once listed U = 1.045 there, a range the standard does not
// verify).
TEST(Fatigue_Points_Verdict, TheUndersideOfAWheelLoadedBottomFlangeIsVerified) {
  const double h = 400.0, t_w = 14.4, b = 155.0, t_f = 21.6, r = 14.4, n = 40.0, F = 70.0e3;
  const double I_y = Rolled_I_y(h, t_w, b, t_f, r);
  const auto range = [&](double M_range, double z, int k) {
    return M_range * 1e6 * (z - h / 2.0) / I_y + std::fabs(Sigma_ux(k, n, b, t_w, t_f, F));
  };
  const auto U = [&](double z, int k) { return GAMMA_MF * LAMBDA_SIGMA * range(288.0, z, k) / 160.0; };

  Batch_Position run("162", 2);
  std::string position = Every_Point(Replaced_Once(
      run.Sample(), SAMPLE_GIRDER,
      " 0 5 400.000000 14.400000 155.000000 21.600000 155.000000 21.600000 1 14.400000 0.000000 0.000000\n" +
          NO_NAME));
  position = With_Forces(position, 300.0, -60.0, 240.0, -48.0);
  // F, the axles' distance, the bottom flange, n, the wheel outside the end
  // regions.
  for (const auto& [k, value] : {std::pair{1, "70000.000000"}, std::pair{3, "2500.000000"}, std::pair{4, "1"},
                                 std::pair{8, "40.000000"}, std::pair{9, "1"}})
    position = With_Value(position, WHEEL_LINE, k, value);
  const std::string list = run.Run_List(position);

  // Each point of the upper face that takes the flange's local stress, and
  // the point of the underside below it: its own number, its own z.
  const struct Row {
    const char* source;
    int point;
    double y, z;
    int k;  // the flange's point whose local stress it takes
  } rows[] = {
      {"the upper face under the wheel", 17, -37.5, 378.4, 1},
      {"the underside under the wheel", 19, -37.5, 400.0, 1},
      {"the underside under the other wheel", 20, 37.5, 400.0, 1},
      {"the upper face beside the web's root radius", 6, -21.6, 378.4, 0},
      {"the underside below it", 21, -21.6, 400.0, 0},
      {"the upper face at the tip", 7, -77.5, 378.4, 2},
      {"the underside at the tip", 8, -77.5, 400.0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_NEAR(U_x_Of(list, row.point), U(row.z, row.k), 0.0005 + 0.002 * U(row.z, row.k));
    char place[40];
    std::snprintf(place, sizeof place, "%8.1f%8.1f", row.y, row.z);
    EXPECT_NE(Table_Row(list, row.point).find(place), std::string::npos) << Table_Row(list, row.point);
  }
  EXPECT_NEAR(U(400.0, 1), 0.787, 0.0005);
  EXPECT_TRUE(Passes(list));
  EXPECT_EQ(Governing_Of(list), "19");
  EXPECT_EQ(Max_U_Of(list), 0.787);

  // The larger moments: the underside's range under the wheel above its
  // limit, with its line.
  Batch_Position larger_run("162", 2);
  const std::string larger = larger_run.Run_List(With_Forces(position, 300.0, -60.0, 382.5, -76.5));
  char line[120];
  std::snprintf(line, sizeof line, "Pkt.╬t19:╬ty╬\\f╬r = -37.5 mm, z╬\\f╬r = 400.0 mm╬tú╠╬\\x,Ed╬r = %.1f N/mm² > 1.5",
                range(459.0, 400.0, 1));
  EXPECT_NEAR(range(459.0, 400.0, 1), 461.6, 0.05);
  EXPECT_NE(larger.find(Cp(line)), std::string::npos) << larger;
  EXPECT_FALSE(Passes(larger));

  // The same girder with the wheel on its top flange keeps its points: the
  // girder's 16 and the 4 of the rail welds, none on the bottom flange's
  // underside but the girder's own tips.
  Batch_Position top_run("162", 2);
  const std::string on_top = top_run.Run_List(With_Value(position, WHEEL_LINE, 4, "0"));
  EXPECT_NE(Table_Row(on_top, 20), "");
  EXPECT_EQ(Table_Row(on_top, 21), "");
  for (int point = 17; point <= 20; ++point) {
    const std::string row = Table_Row(on_top, point);
    EXPECT_NE(row.find("infolge Kranbahn"), std::string::npos) << row;
    EXPECT_EQ(row.substr(13, 8), "     0.0") << row;  // z: the rail's weld on the top flange
  }
}

// The web junction of a welded girder's bottom flange under a wheel on it:
// the flange's local bending is largest there (EN 1993-6 5.8, Table 5.2,
// place 0) when the wheel runs near the web, and the junction gets points
// on both faces, each with σ_ux(0) and its own global range: the flange's
// side of the weld toes on the upper face (z = h - t_fu = 580 mm, the weld
// toe's category 100, Table 8.2), the underside below them (z = h = 600 mm,
// 125 as the underside under the wheel, Table 8.1 detail 5).  A welded
// crane-runway girder 600 × 10 with flanges 300 × 20 (S235), a_o = a_u = 5
// mm, the wheel of 40 kN on the bottom flange, V_z 150 and -30 kN, M_y 707
// and -141.4 kNm (ΔM = 848.4 kNm), every point on.  By hand (the gross
// section, within 1 % of the program's thin-walled one): I = 10·560³/12 +
// 2·(300·20³/12 + 6000·290²) = 1 155.95·10⁶ mm⁴; Δσ = 848.4·10⁶·280/I =
// 205.5 N/mm² at the upper face, ·300/I = 220.2 at the underside; μ =
// 2n/(b - t_w) = 2n/290, c_x0 = 0.050 - 0.580μ + 0.148e^(3.015μ),
// σ_ux(0) = 0.75·c_x0·F/t² (75 % under the German annex).  n = 125 mm
// (μ = 0.862, the wheel 25 mm from the web's axis): c_x0 = 1.5408,
// σ_ux(0) = 115.6 N/mm², U = 1.15·0.315·(205.5 + 115.6)/100 = 1.163 at the
// toes (the run once passed at 0.844: the junction had no such point),
// 1.15·0.315·(220.2 + 115.6)/125 = 0.973 below them.  n = 20 mm (μ =
// 0.138, far from the web): c_x0 = 0.1944, σ_ux(0) = 14.6 N/mm²; the
// flange's underside under the wheel takes c_x1 = 2.230 - 1.490μ +
// 1.390e^(-18.33μ) = 2.135, 220.2 + 0.75·2.135·100 = 380.3 N/mm² there,
// above 1.5·f_y = 352.5 N/mm² (EN 1993-1-9 8(1)): the run fails on that
// limit (it once listed U = 1.102 there), so that this wheel is taken with
// M_y 610 and -122 kNm (ΔM = 732 kNm): Δσ = 177.3 and 190.0 N/mm², U =
// 0.685 and 0.584 at the junction, and the underside under the wheel, at
// 190.0 + 160.1 = 350.1 N/mm² within the limit, governs at U = 1.15·0.315·
// 350.1/125 = 1.015 (points 19, 20).  A through-welded bottom flange has
// its toes at the web's faces, t_w/2 = 5 mm, with the same ranges.
TEST(Fatigue_Points_Verdict, TheWebJunctionOfAWheelLoadedBottomFlangeIsVerified) {
  constexpr double THIN_WALLED = 0.01;  // relative, the gross section's hand values against the section analysis
  const Welded_I g{600.0, 10.0, 300.0, 20.0, 300.0, 20.0, 5.0, 5.0};
  const Gross_Section section(g);
  const auto sigma_ux0 = [](double n) { return Sigma_ux(0, n, 300.0, 10.0, 20.0, 40000.0); };
  EXPECT_NEAR(sigma_ux0(125.0), 115.6, 0.05);
  EXPECT_NEAR(sigma_ux0(20.0), 14.6, 0.05);
  const struct Row {
    const char* source;
    double n;
    double M_range;       // kNm, of M_y and -M_y/5
    int through_welded;
    const char* toe;      // y of the toe on the left, as the table writes it
    bool toes_govern;     // else the underside under the wheel
  } rows[] = {
      {"wheel near the web, n 125 mm", 125.0, 848.4, 0, "   -12.1", true},
      {"wheel far from the web, n 20 mm", 20.0, 732.0, 0, "   -12.1", false},
      {"through-welded bottom flange, n 125 mm", 125.0, 848.4, 1, "    -5.0", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("162", 2);
    std::string position = Welded_Runway_With_Wheel_Below_Near_The_Web(run.Sample(), row.n);
    position = With_Forces(position, 150.0, -30.0, row.M_range / 1.2, -row.M_range / 6.0);
    position = With_Value(position, THROUGH_WELDED_LINE, 4, std::to_string(row.through_welded));
    const std::string list = run.Run_List(position);
    const double toe = GAMMA_MF * LAMBDA_SIGMA * (section.Sigma_Range(row.M_range, 580.0) + sigma_ux0(row.n)) / 100.0;
    const double underside =
        GAMMA_MF * LAMBDA_SIGMA * (section.Sigma_Range(row.M_range, 600.0) + sigma_ux0(row.n)) / 125.0;
    // Points 21 and 22 below the toes, 23 and 24 at the toes, each side.
    for (const auto& [point, U, place, category, reference] :
         {std::tuple{21, underside, "   600.0", "   125.0", "infolge Kranbahn     8.1(5)"},
          std::tuple{22, underside, "   600.0", "   125.0", "infolge Kranbahn     8.1(5)"},
          std::tuple{23, toe, "   580.0", "   100.0", "infolge Kranbahn     8.2(7)"},
          std::tuple{24, toe, "   580.0", "   100.0", "infolge Kranbahn     8.2(7)"}}) {
      SCOPED_TRACE(point);
      EXPECT_NEAR(U_x_Of(list, point), U, THIN_WALLED * U);
      const std::string table_row = Table_Row(list, point);
      const std::string y = point % 2 == 1 ? row.toe : std::string(row.toe).replace(std::string(row.toe).find('-'), 1, " ");
      EXPECT_NE(table_row.find(y + place + category), std::string::npos) << table_row;
      EXPECT_NE(table_row.find(reference), std::string::npos) << table_row;
    }
    EXPECT_FALSE(Passes(list));
    if (row.toes_govern) {
      EXPECT_TRUE(Governing_Of(list) == "23" || Governing_Of(list) == "24") << Governing_Of(list);
      EXPECT_NEAR(Max_U_Of(list), toe, THIN_WALLED * toe);
    } else {
      const double sigma_ux1 = Sigma_ux(1, row.n, 300.0, 10.0, 20.0, 40000.0);
      const double range = section.Sigma_Range(row.M_range, 600.0) + sigma_ux1;
      EXPECT_LT(range, 352.5);
      EXPECT_GT(section.Sigma_Range(848.4, 600.0) + sigma_ux1, 352.5);
      const double under_wheel = GAMMA_MF * LAMBDA_SIGMA * range / 125.0;
      EXPECT_TRUE(Governing_Of(list) == "19" || Governing_Of(list) == "20") << Governing_Of(list);
      EXPECT_NEAR(Max_U_Of(list), under_wheel, THIN_WALLED * under_wheel);
    }
  }
  EXPECT_NEAR(GAMMA_MF * LAMBDA_SIGMA * (section.Sigma_Range(848.4, 580.0) + sigma_ux0(125.0)) / 100.0, 1.163,
              0.0005);
}

// ---------------------------------------------------------------------------
// "linksseitig" / "rechtsseitig"

// A welded crane-runway girder 500 × 10, top flange 400 × 30, bottom flange
// 160 × 12, a = 5 mm, the sample's rail and wheel, V_z 44.8 and -8.96 kN,
// M_y 369.6 and -73.9 kNm, M_z 100.8 and -100.8 kNm, every point on.  By
// hand (gross section): z_s = 125.12 mm, I_y = 56 985.0 cm⁴, I_z =
// 16 413.4 cm⁴; at the bottom flange's tip on the side where the moments
// add, y = -80 mm, z = 500 mm (point 8): Δσ_x = 443.5e6·374.88/I_y +
// 201.6e6·80/I_z = 291.76 + 98.26 = 390.0 N/mm² > 1.5·235 = 352.5 N/mm²;
// at its mirror point 9 |291.76 - 98.26| = 193.5 N/mm².  Both sides fail;
// "linksseitig" kept y >= 0 alone and once passed at 0.981.  Each side
// value now fails as both sides do, its line naming the points of the
// other side it verified and why.
TEST(Fatigue_Points_Verdict, OneSideChosenNeverLeavesOutWhatCanGovern) {
  const Welded_I g{500.0, 10.0, 400.0, 30.0, 160.0, 12.0, 5.0, 5.0};
  const auto position_of = [&](const std::string& sample, double factor, bool bending_about_z, int side) {
    std::string position = Every_Point(With_Girder(sample, g));
    position = With_Forces(position, 44.8 / factor, -8.96 / factor, 369.6 / factor, -73.9 / factor);
    const double M_z = bending_about_z ? 100.8e6 / factor : 0.0;
    position = With_Value(position, FIRST_COMBINATION, 5, Number(M_z));
    position = With_Value(position, SECOND_COMBINATION, 5, Number(-M_z));
    return With_Value(position, NOTCH_SWITCH_LINE, 3, std::to_string(side));
  };
  const std::string range_line = Cp("Pkt.╬t8:╬ty╬\\f╬r = -80.0 mm, z╬\\f╬r = 500.0 mm╬tú╠╬\\x,Ed╬r = 390.0 N/mm² > 1.5");
  const std::string left_taken = Cp(
      "Kerbpunkte linksseitig gewählt, auf der rechten Seite ebenfalls nachgewiesen: Pkt. 1-8, 17, 18 "
      "(Spannungsschwingbreiten anders als am Spiegelpunkt) !");
  const std::string right_taken = Cp(
      "Kerbpunkte rechtsseitig gewählt, auf der linken Seite ebenfalls nachgewiesen: Pkt. 9-16, 19, 20 "
      "(Spannungsschwingbreiten anders als am Spiegelpunkt) !");
  const struct Row {
    const char* source;
    double factor;  // the forces divided by
    bool bending_about_z;
    int side;
    std::string line;  // empty: none
  } rows[] = {
      {"both sides", 1.0, true, 0, ""},
      {"rechtsseitig", 1.0, true, 1, right_taken},
      {"linksseitig", 1.0, true, 2, left_taken},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("162", 2);
    const std::string list = run.Run_List(position_of(run.Sample(), row.factor, row.bending_about_z, row.side));
    EXPECT_FALSE(Passes(list));
    EXPECT_NE(list.find(range_line), std::string::npos) << list;
    if (row.line.empty()) {
      EXPECT_EQ(list.find(Cp("Kerbpunkte ")), std::string::npos);
    } else {
      EXPECT_NE(list.find(row.line), std::string::npos) << list;
    }
  }

  // At 1/1.12 of the forces no range exceeds its limit: each side value
  // gives the maximum of both sides (once "linksseitig" gave 0.876 where
  // both sides give 0.916).  With M_z = 0 the sides' ranges agree: one side
  // is verified, the line names it, and the maximum is that of both sides
  // at the mirror point.
  for (const bool bending_about_z : {true, false}) {
    SCOPED_TRACE(bending_about_z ? "1/1.12 of the forces" : "M_z = 0");
    Batch_Position both_run("162", 2);
    const std::string both = both_run.Run_List(position_of(both_run.Sample(), 1.12, bending_about_z, 0));
    for (const int side : {1, 2}) {
      SCOPED_TRACE(side);
      Batch_Position run("162", 2);
      const std::string list = run.Run_List(position_of(run.Sample(), 1.12, bending_about_z, side));
      EXPECT_EQ(Max_U_Of(list), Max_U_Of(both)) << list;
      EXPECT_EQ(Passes(list), Passes(both));
      const std::string kept = side == 2 ? "linksseitig" : "rechtsseitig";
      const std::string other = side == 2 ? "rechten" : "linken";
      const std::string one_side = Cp("Kerbpunkte " + kept + ": die Punkte der " + other +
                                      " Seite haben die Spannungsschwingbreiten ihrer Spiegelpunkte und werden nicht "
                                      "nachgewiesen !");
      EXPECT_EQ(list.find(one_side) != std::string::npos, !bending_about_z) << list;
      EXPECT_EQ(list.find(Cp("ebenfalls nachgewiesen")) != std::string::npos, bending_about_z) << list;
    }
  }
}

// Every point a run verifies stands in the notch-case table and in the
// sketch, with its category and reference: with one side chosen also the
// points of the other side that it verifies as well (once the table left
// them out, and the governing point could be one it did not list).  A
// welded bending girder 500 × 10, flanges 400 × 25 and 160 × 12, transverse
// stiffeners 70 × 10, V_z 100 and -20 kN, M_y 200 and -40 kNm, every point
// on.  With M_z ±42.9 kNm the sides' ranges differ: the bottom flange's
// upper face at the stiffener's edge, y = -(5 + 70) = -75 mm, z = 488 mm
// (point 22), takes the range of M_z where it adds to M_y's and governs, by
// both sides and by either side value alike.  By hand (gross section): z_s
// = 136.62 mm, I_y = 549.07·10⁶ mm⁴, I_z = (25·400³ + 463·10³ + 12·160³)/12
// = 137.47·10⁶ mm⁴; Δσ = 240·10⁶·351.38/I_y + 85.8·10⁶·75/I_z = 153.6 +
// 46.8 = 200.4 N/mm², against l = 10 + 2·√2·5 = 24.1 mm: 80 (Table 8.4
// detail 7), U = 1.15·0.315·200.4/80 = 0.907.  With M_z = 0 the sides
// agree, and "linksseitig" leaves out the side y < 0, which neither table
// nor sketch then shows.
TEST(Fatigue_Points_Verdict, EveryPointVerifiedStandsInTheNotchCaseTableAndTheSketch) {
  // The points of the chapter "Nachweis der Kerbspannungen" and of the
  // sketch's numbers (the notch numbers follow the sketch's record " 7 10").
  const auto verified = [](const std::string& list) {
    std::set<int> points;
    const std::size_t chapter = list.rfind("Nachweis der Kerbspannungen");
    for (int n = 1; n <= 50 && chapter != std::string::npos; ++n)
      if (list.find("\xCEt" + std::to_string(n) + ": \xCEty = ", chapter) != std::string::npos) points.insert(n);
    return points;
  };
  const auto drawn = [](const std::string& list) {
    std::set<int> numbers;
    const std::size_t marks = list.find("\n 7 10\n"), end = list.find("\n -1\n", marks);
    for (int n = 1; n <= 50 && marks != std::string::npos; ++n) {
      const std::size_t at = list.find("\xAE" + std::to_string(n) + "\xAF", marks);
      if (at < end) numbers.insert(n);
    }
    return numbers;
  };
  const Welded_I g{500.0, 10.0, 400.0, 25.0, 160.0, 12.0, 5.0, 5.0};
  const double I_z = (25.0 * std::pow(400.0, 3) + 463.0 * std::pow(10.0, 3) + 12.0 * std::pow(160.0, 3)) / 12.0;
  const double range_22 = Gross_Section(g).Sigma_Range(240.0, 488.0) + 85.8e6 * 75.0 / I_z;
  const double U_22 = GAMMA_MF * LAMBDA_SIGMA * range_22 / 80.0;
  EXPECT_NEAR(U_22, 0.907, 0.0005);
  const struct Row {
    const char* source;
    int side;
    double M_z;
    bool point_22;  // the other side's point 22 verified
  } rows[] = {
      {"both sides", 0, 42.9, true},
      {"linksseitig, M_z 42.9 kNm", 2, 42.9, true},
      {"rechtsseitig, M_z 42.9 kNm", 1, 42.9, true},
      {"linksseitig, M_z 0", 2, 0.0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("162", 2);
    const std::string list = run.Run_List(Unsymmetric_Girder_Bent_About_Both_Axes(run.Sample(), row.side, row.M_z));
    const std::set<int> points = verified(list);
    ASSERT_FALSE(points.empty()) << list;
    for (int n : points) EXPECT_NE(Table_Row(list, n), "") << "point " << n << " verified, not in the table";
    for (int n = 1; n <= 28; ++n) {
      if (!points.count(n)) {
        EXPECT_EQ(Table_Row(list, n), "") << "point " << n << " in the table, not verified";
      }
    }
    EXPECT_EQ(drawn(list), points);
    EXPECT_EQ(points.count(22) == 1, row.point_22);
    if (row.M_z != 0.0) {
      EXPECT_EQ(Governing_Of(list), "22");
      EXPECT_NEAR(Max_U_Of(list), U_22, 0.01 * U_22);
      EXPECT_NE(Table_Row(list, 22).find("   -75.0   488.0    80.0"), std::string::npos) << Table_Row(list, 22);
    }
  }
}

// ---------------------------------------------------------------------------
// A rail stored floating with welds

// The rail of the samples as a special form of the same section (line 11,
// first value 3) stored floating with continuous welds (line 16, first
// value 2): a floating rail is held by clamps, so the run is that of the
// same rail entered on clamps (line 16, second value 0), and its list
// differs from that one's only where it says so: the note that the welds
// are not verified and the clamps assumed, and the clamps' echo "(angenommen,
// nicht eingegeben)".  The fatigue sample passes at 0.238 (the clamps'
// holes in the flange, Table 8.1 detail 11), the rail welds verified
// nowhere (with the rail welded shear-resistant it gives 0.826).
TEST(Fatigue_Points_Verdict, ARailStoredFloatingWithWeldsSaysItIsTakenOnClamps) {
  const std::string note = Cp(
      "Eingabe geändert: Verbindung der Schiene mit Schrauben statt mit durchlaufenden Kehlnähten (eine schwimmende "
      "Schiene wird mit Klemmen befestigt: Klemmen mit Schrauben angenommen, die Kehlnähte werden nicht "
      "nachgewiesen)");
  const std::string assumed = Cp("Klemmverbindung mit Schrauben (angenommen, nicht eingegeben): ");
  const std::string entered = Cp("Klemmverbindung mit Schrauben: ");
  for (const char* application : {"162", "163"}) {
    SCOPED_TRACE(application);
    const int file = application == std::string("162") ? 2 : 3;
    Batch_Position welds_run(application, file), clamps_run(application, file);
    const std::string special = With_Value(welds_run.Sample(), 11, 1, "3");
    const std::string welds = welds_run.Run_List(With_Value(With_Value(special, 16, 1, "2"), 16, 2, "1"));
    const std::string clamps = clamps_run.Run_List(With_Value(With_Value(special, 16, 1, "2"), 16, 2, "0"));
    EXPECT_NE(welds.find(note), std::string::npos) << welds;
    EXPECT_NE(welds.find(assumed), std::string::npos);
    EXPECT_EQ(clamps.find(Cp("Eingabe geändert")), std::string::npos) << clamps;
    EXPECT_NE(clamps.find(entered), std::string::npos);
    EXPECT_EQ(welds.find(Cp("Verbindung mit Kehlnähten")), std::string::npos);
    // The rest of the two lists alike.
    std::string without_note = welds;
    const std::size_t at = without_note.find(note);
    const std::size_t line_start = without_note.rfind('\n', at) + 1;
    without_note.erase(line_start, without_note.find('\n', at) + 1 - line_start);
    EXPECT_EQ(Replaced_Once(without_note, assumed, entered), clamps);
    if (file == 2) {
      EXPECT_EQ(Max_U_Of(welds), 0.238);
    }
  }
}

// ---------------------------------------------------------------------------
// More points than the stress evaluation takes

// The fatigue sample with transverse stiffeners and five longitudinal web
// stiffeners on both faces: 16 + 12 + 20 + 4 = 52 points; the table holds
// 50 and the stress evaluation 49: the failure names the limit, point 50
// and the two the table could not hold.  Four stiffeners per face give 48
// points, which are computed.
TEST(Fatigue_Points_Verdict, TheFailureOfTooManyPointsNamesTheLimitAndThePointsLeftOut) {
  for (const int stiffeners : {5, 4}) {
    SCOPED_TRACE(stiffeners);
    Batch_Position run("162", 2);
    const std::string position = Sample_With_Web_Stiffeners(run.Sample(), stiffeners);
    // The failure in red in lines of the list's width (it once ran out of
    // the sheet on the page), read joined.
    const std::string list = batch_run::Failure_Lines_Joined(run.Run_List(position));
    const std::string failure = Cp(
        "Fehler bei der Berechnung der Spannungen in den Kerbpunkten: höchstens 49 Kerbpunkte berechenbar, hier 52; "
        "nicht aufgenommen: Pkt. 50 infolge Kranbahn (y = -32.1 mm, z = 0.0 mm) und über die 50 Punkte der Tabelle "
        "hinaus 2 Punkte: infolge Kranbahn (y = 25.0 mm, z = 0.0 mm), infolge Kranbahn (y = 32.1 mm, z = 0.0 mm)");
    EXPECT_EQ(list.find(failure) != std::string::npos, stiffeners == 5) << list;
    EXPECT_EQ(list.find("Fehler bei der Berechnung") != std::string::npos, stiffeners == 5);
    if (stiffeners == 4) {
      EXPECT_GT(Max_U_Of(list), 0.0);
    }
  }
}

}  // namespace
