// Batch runs of positions of the fatigue edition derived from the sample
// examples/component/B001_02.INP, each verified as it is built:
//   the flange-to-web fillet welds of a welded girder with the throats
//   entered (EN 1993-1-9 Table 8.5 detail 8, Δτ from the weld throat area);
//   the option "maßgebende Kerbpunkte" (line 39, second value 1) giving the
//   same maximum and governing point as every point switched on (0);
//   the transverse stiffener's flange-weld throat a_st,f in the attachment
//   length of its flange points, l = t_s + 2·√2·a_st,f (Table 8.4 detail
//   7: 80 for l <= 50 mm, else 71), on crane-runway and bending girders.
//
// The sample's factors: γ_Mf = 1.15 (damage tolerant, high consequence,
// the annex "Deutschland"); λ_σ = 0.315 and λ_τ = 0.500 (crane class S2,
// EN 1993-6 Table 2.12, the bending girder's own values alike).  The hand
// values take the gross section of the welded girder (its plates without
// the weld fillets); the program's section values come from the thin-walled
// model (its web reaching to the flanges' centre lines), within one per
// cent of them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/fatigue_positions.h"
#include "app/position_text.h"
#include "batch_run.h"

namespace {

using namespace fatigue_positions;
using app_test::With_Value;
using batch_run::Batch_Position;

// The line of point n in the chapter "Nachweis der Kerbspannungen".
std::string Verification_Line(const std::string& list, int n) {
  const std::size_t chapter = list.rfind("Nachweis der Kerbspannungen");
  if (chapter == std::string::npos) return "";
  const std::size_t at = list.find("\xCEt" + std::to_string(n) + ": \xCEty = ", chapter);
  if (at == std::string::npos) return "";
  return list.substr(at, list.find('\n', at) - at);
}

// The shear line's Δτ_f and U_Δτ of a point's verification line.
struct Shear_Line {
  double range = -1.0, U = -1.0;
};
Shear_Line Shear_Of(const std::string& line) {
  Shear_Line s;
  const std::string range = cp850::Utf8_To_Cp850("úÍ╬\\f╬r = "), U = cp850::Utf8_To_Cp850("U╬\\úÍ╬r = ");
  const std::size_t r = line.find(range), u = line.find(U);
  if (r != std::string::npos) s.range = std::stod(line.substr(r + range.size()));
  if (u != std::string::npos) s.U = std::stod(line.substr(u + U.size()));
  return s;
}

// ---------------------------------------------------------------------------
// The flange-to-web welds with the throats entered

// A bending girder 600 × 16 with flanges 300 × 20, V_z 500 and -150 kN, M_y
// as the sample's, no wheel, every point on.  By hand: I = 16·560³/12 +
// 2·(300·20³/12 + 6000·290²) = 1 243.75·10⁶ mm⁴, S_f = 6000·290 = 1.74·10⁶
// mm³, the web's Δτ = 650 000·1.74·10⁶/(I·16) = 56.83 N/mm² at the
// junction; through the two throats Δτ_w = 56.83·16/(2·a):
//   a = 3 mm: 151.5, Δτ_f = 0.5·151.5 = 75.8 > 80/1.15 = 69.6, U = 1.089;
//   a = 6 mm: 75.8, U = 0.545;  a = 16 mm: 28.4, U = 0.204 (the half of
//   the web's, the only value the run once gave for every throat: 0.205
//   and a pass at 0.332 with 3 mm);
//   through-welded junctions (a = t_w/2 by the section check): the web's
//   56.83, U = 0.409, where the halving once gave 0.205.
TEST(Fatigue_Details_Verdict, TheFlangeWeldsTakeTheShearFlowOverTheThroatsEntered) {
  const struct Case {
    const char* source;
    double a;
    int through_welded;
    double a_at_point;  // the throat the shear flow goes through at point 3
    bool passes;
  } cases[] = {
      {"a = 3 mm", 3.0, 0, 3.0, false},
      {"a = 6 mm", 6.0, 0, 6.0, true},
      {"a = 16 mm", 16.0, 0, 16.0, true},
      {"a = 3 mm entered, both junctions through-welded", 3.0, 1, 8.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Welded_I g{600.0, 16.0, 300.0, 20.0, 300.0, 20.0, c.a, c.a};
    Batch_Position run("162", 2);
    std::string position = Every_Point(Without_Wheel(Bending_Girder(With_Girder(run.Sample(), g))));
    position = With_Forces(position, 500.0, -150.0, 100.3, -20.1);
    position = With_Value(position, THROUGH_WELDED_LINE, 3, std::to_string(c.through_welded));
    position = With_Value(position, THROUGH_WELDED_LINE, 4, std::to_string(c.through_welded));
    const std::string list = run.Run_List(position);
    const Gross_Section section(g);
    const double tau_w = section.Top_Junction_Tau_Range(g, 650.0) * g.t_w / (2.0 * c.a_at_point);
    const double U = GAMMA_MF * LAMBDA_TAU * tau_w / 80.0;
    const Shear_Line point_3 = Shear_Of(Verification_Line(list, 3));
    EXPECT_NEAR(point_3.U, U, 0.01 * U) << Verification_Line(list, 3);
    EXPECT_NEAR(point_3.range, LAMBDA_TAU * tau_w, 0.01 * LAMBDA_TAU * tau_w + 0.05);
    // The mirrored weld point at the same junction, 14, the same.
    EXPECT_EQ(Shear_Of(Verification_Line(list, 14)).U, point_3.U);
    EXPECT_EQ(Passes(list), c.passes) << list;
    if (!c.passes) {
      EXPECT_EQ(Governing_Of(list), "3");
      EXPECT_EQ(Max_U_Of(list), point_3.U);
    }
  }
}

// A welded crane-runway girder 800 × 10, flanges 300 × 20, a_o = 6 mm, the
// wheel of 35 kN on the bottom flange (wheels 3000 mm apart), V_z 500 and
// -100 kN, every point on.  (The wheel was of 50 kN, whose transverse
// bending of the flange, 0.75·643.5 = 482.6 N/mm², exceeds 1.5·f_y = 352.5
// N/mm²: that run fails on the range limit; at 35 kN 337.8 N/mm² holds.)
// The bottom junction's weld points (6 and 11) take the bottom throat a_u:
// Δτ = 600 000·6000·390/(I·10) with I = 10·760³/12 + 2·(300·20³/12 +
// 6000·390²) = 2 191.4·10⁶ mm⁴: 64.07 N/mm²; Δτ_f = 0.5·64.07·10/(2·a_u)
// = 160.2/a_u: 80.1 (U = 1.151), 40.0 (0.576), 26.7 (0.384) for a_u = 2, 4
// and 6 mm, 2 mm as entered (the section values take 3 mm).
TEST(Fatigue_Details_Verdict, TheBottomWeldsUnderAWheelOnTheBottomFlangeTakeTheBottomThroat) {
  for (double a_u : {2.0, 4.0, 6.0}) {
    SCOPED_TRACE(a_u);
    const Welded_I g{800.0, 10.0, 300.0, 20.0, 300.0, 20.0, 6.0, a_u};
    Batch_Position run("162", 2);
    std::string position = Every_Point(With_Girder(run.Sample(), g));
    position = With_Value(position, WHEEL_LINE, 1, "35000.000000");
    position = With_Value(position, WHEEL_LINE, 3, "3000.000000");
    position = With_Value(position, WHEEL_LINE, 4, "1");
    position = With_Forces(position, 500.0, -100.0, 100.3, -20.1);
    const std::string list = run.Run_List(position);
    const double tau_f = LAMBDA_TAU * Gross_Section(g).Bottom_Junction_Tau_Range(g, 600.0) * g.t_w / (2.0 * a_u);
    for (int point : {6, 11}) {
      SCOPED_TRACE(point);
      const Shear_Line s = Shear_Of(Verification_Line(list, point));
      EXPECT_NEAR(s.range, tau_f, 0.01 * tau_f + 0.05) << Verification_Line(list, point);
      EXPECT_NEAR(s.U, GAMMA_MF * tau_f / 80.0, 0.01 * GAMMA_MF * tau_f / 80.0 + 0.001);
    }
    EXPECT_EQ(Passes(list), a_u > 2.0) << list;
  }
}

// ---------------------------------------------------------------------------
// "maßgebende Kerbpunkte"

struct Option_Case {
  const char* source;
  std::string position;
  std::string governing;  // the point of the final result
  double hand_U;          // below 0: the pair agrees, no hand value
};

// Every case run with the option on and with every point on: the same
// maximum, the same governing point and verdict.
void Expect_Option_Keeps_The_Governing_Point(const Option_Case& c) {
  SCOPED_TRACE(c.source);
  Batch_Position run("162", 2);
  const std::string every = run.Run_List(Every_Point(c.position));
  const std::string governing = run.Run_List(Governing_Points(c.position));
  EXPECT_EQ(Max_U_Of(governing), Max_U_Of(every));
  EXPECT_EQ(Governing_Of(governing), Governing_Of(every));
  EXPECT_EQ(Passes(governing), Passes(every));
  EXPECT_EQ(Governing_Of(every), c.governing);
  if (c.hand_U >= 0.0) {
    EXPECT_NEAR(Max_U_Of(every), c.hand_U, 0.01 * c.hand_U);
    EXPECT_EQ(Passes(every), c.hand_U <= 1.0);
  }
}

// By hand (Δσ_x,f = λ_σ·ΔM·|z - z_s|/I, U = γ_Mf·Δσ_x,f/Δσ_C):
//   crane-runway girder 800 × 10, top flange 400 × 25, bottom 200 × 15,
//   a = 6 mm, M_y 1000 and -200 kNm: z_s = 270.9 mm, I = 1 987·10⁶ mm⁴;
//   the web's toe above the bottom weld (point 5) at z = 800 - 15 - √2·6 =
//   776.5 mm: Δσ = 1200·10⁶·505.6/I = 305.3, Δσ_x,f = 96.2 > 100/1.15 =
//   87.0 (Table 8.2 detail 7), U = 1.106, which the option left out (0.733);
//   bending girder 600 × 16, flanges 300 × 20 over 150 × 10, a = 6 mm, M_y
//   600 and -60 kNm: z_s = 224.7 mm, I = 788.2·10⁶ mm⁴, point 5 at z =
//   581.5 mm: Δσ = 660·10⁶·356.8/I = 298.8, U = 1.082 (the option: 0.712);
//   the bending girder of the welds above with a_o = 16 and a_u = 3 mm: its
//   bottom weld points, U = 1.089 as the top ones with 3 mm;
//   crane-runway girder 800 × 10, flanges 300 × 20, a = 6 mm, transverse
//   stiffeners 100 × 12 with a_st,f = 5 mm at a = 2000 mm, M_y 1200 and
//   -240 kNm: the stiffener's flange points at z = 20 and 780 mm, 380 mm
//   from the centroid, Δσ = 1440·10⁶·380/(2 191.4·10⁶) = 249.7, Δσ_x,f =
//   78.7 > 80/1.15 = 69.6 (l = 12 + 2·√2·5 = 26.1 mm <= 50, Table 8.4
//   detail 7: 80), U = 1.131 at point 17, which the option once left out
//   on a crane-runway girder (0.952 at the rail weld).
TEST(Fatigue_Details_Verdict, TheGoverningPointsOptionKeepsEveryPointThatCanGovern) {
  Batch_Position sample("162", 2);
  const std::string start = sample.Sample();
  const Welded_I large_top{800.0, 10.0, 400.0, 25.0, 200.0, 15.0, 6.0, 6.0};
  const Welded_I small_bottom{600.0, 16.0, 300.0, 20.0, 150.0, 10.0, 6.0, 6.0};
  const Welded_I thin_bottom_weld{600.0, 16.0, 300.0, 20.0, 300.0, 20.0, 16.0, 3.0};
  const Welded_I stiffened{800.0, 10.0, 300.0, 20.0, 300.0, 20.0, 6.0, 6.0};
  const Gross_Section top_heavy(large_top), unsymmetric(small_bottom), symmetric(stiffened);
  const double hand_large_top =
      GAMMA_MF * LAMBDA_SIGMA * top_heavy.Sigma_Range(1200.0, 800.0 - 15.0 - std::sqrt(2.0) * 6.0) / 100.0;
  const double hand_small_bottom =
      GAMMA_MF * LAMBDA_SIGMA * unsymmetric.Sigma_Range(660.0, 600.0 - 10.0 - std::sqrt(2.0) * 6.0) / 100.0;
  const double hand_thin_bottom_weld = GAMMA_MF * LAMBDA_TAU *
                                       Gross_Section(thin_bottom_weld).Bottom_Junction_Tau_Range(thin_bottom_weld, 650.0) *
                                       16.0 / (2.0 * 3.0) / 80.0;
  const double hand_stiffened = GAMMA_MF * LAMBDA_SIGMA * symmetric.Sigma_Range(1440.0, 20.0) / 80.0;
  const Option_Case cases[] = {
      {"crane-runway girder with the larger top flange: the bottom web toe",
       With_Forces(With_Girder(start, large_top), 50.0, -10.0, 1000.0, -200.0), "5", hand_large_top},
      {"bending girder with the smaller bottom flange: the bottom web toe",
       With_Forces(Without_Wheel(Bending_Girder(With_Girder(start, small_bottom))), 0.0, 0.0, 600.0, -60.0), "5",
       hand_small_bottom},
      {"bending girder with the thinner bottom throat: the bottom weld point",
       With_Forces(Without_Wheel(Bending_Girder(With_Girder(start, thin_bottom_weld))), 500.0, -150.0, 100.3, -20.1),
       "6", hand_thin_bottom_weld},
      {"crane-runway girder with transverse stiffeners: their flange points",
       With_Transverse_Stiffeners(With_Forces(With_Girder(start, stiffened), 50.0, -10.0, 1200.0, -240.0), 100.0,
                                  12.0, " 0 5 5 2000"),
       "17", hand_stiffened},
      {"the sample (a rolled crane-runway girder): the rail weld", start, "17", -1.0},
      {"the sample with its transverse stiffeners on", Sample_With_Transverse_Stiffeners(start), "29", -1.0},
  };
  for (const Option_Case& c : cases) Expect_Option_Keeps_The_Governing_Point(c);
}

// Two points beyond the governing points once listed, each shown governing
// by a pair of runs that differs only in the option:
//   the web point of a transverse stiffener at the bottom junction (point
//   20): a bending girder 600 × 10 with a top flange 150 × 10 and a bottom
//   flange 400 × 30, a = 8 mm, V_z 500 and -150 kN alone, stiffeners 60 ×
//   12 with a cut-out of 50 mm, welded with a_st,w = a_st,f = 4 mm (l =
//   12 + 2·√2·4 = 23.3 mm: 80, Table 8.4 detail 7); the shear in the web is larger near the
//   larger bottom flange (0.755 against 0.740 at the web toe once);
//   a longitudinal web stiffener of a rolled girder (point 17): the sample's
//   HE 400 A as a bending girder with a stiffener 60 × 10 (a = 4 mm) 55 mm
//   below the top face: the web beside it takes Table 8.2 detail 7, 100,
//   where the web toe of the rolled section has 160 (0.137 against 0.121 at
//   the flange tip once).
TEST(Fatigue_Details_Verdict, TheStiffenersPointsThatGovernStayOn) {
  Batch_Position sample("162", 2);
  const std::string start = sample.Sample();
  const Welded_I large_bottom{600.0, 10.0, 150.0, 10.0, 400.0, 30.0, 8.0, 8.0};
  std::string rolled_stiffened = Without_Wheel(Bending_Girder(start));
  rolled_stiffened = With_Value(rolled_stiffened, STIFFENER_SWITCH_LINE, 1, "1");
  rolled_stiffened = With_Value(rolled_stiffened, WEB_LAYOUT_LINE, 1, "1");
  rolled_stiffened = With_Value(rolled_stiffened, WEB_LAYOUT_LINE, 2, "55.000000");
  rolled_stiffened = With_Value(rolled_stiffened, WEB_LAYOUT_LINE, 5, "4.000000");
  rolled_stiffened = With_Value(rolled_stiffened, WEB_STIFFENER_LINE, 3, "60.000000");
  rolled_stiffened = With_Value(rolled_stiffened, WEB_STIFFENER_LINE, 4, "10.000000");
  const Option_Case cases[] = {
      {"transverse stiffener, web point at the bottom junction",
       With_Transverse_Stiffeners(
           With_Forces(Without_Wheel(Bending_Girder(With_Girder(start, large_bottom))), 500.0, -150.0, 0.0, 0.0),
           60.0, 12.0, " 50 4 4 2000"),
       "20", -1.0},
      {"longitudinal web stiffener of a rolled girder", rolled_stiffened, "17", -1.0},
  };
  for (const Option_Case& c : cases) Expect_Option_Keeps_The_Governing_Point(c);
}

// ---------------------------------------------------------------------------
// The transverse stiffener's flange-weld throat

// A crane-runway girder 800 × 10, flanges 300 × 20, a = 6 mm, no wheel,
// transverse stiffeners 100 × 30 with a_st,w = 5 and a_st,f = 8 mm, M_y
// 1000 and -200 kNm, every point on.  By hand: l = 30 + 2·√2·8 = 52.6 mm >
// 50, category 71 (Table 8.4 detail 7); Δσ = 1200·10⁶·380/(2 191.4·10⁶) =
// 208.1, Δσ_x,f = 0.315·208.1 = 65.5 > 71/1.15 = 61.7, U = 1.062; with the
// throat left out (l = 30 mm, 80) U = 0.942.  As a bending girder the same
// (the input check once set a_st,f to 0 with an "Eingabe geändert" line and
// passed it at 0.942), and nearly the same length entered as the
// stiffener's thickness, t_s = 52.4 mm with a_st,f = 0.2 mm (l = 52.4 +
// 0.57 = 53.0 mm > 50: 71), fails alike (a_st,f of 0.1 mm or less is no
// weld and is refused).
TEST(Fatigue_Details_Verdict, TheStiffenersFlangeWeldCountsInTheAttachmentLength) {
  const Welded_I g{800.0, 10.0, 300.0, 20.0, 300.0, 20.0, 6.0, 6.0};
  const double U_71 = GAMMA_MF * LAMBDA_SIGMA * Gross_Section(g).Sigma_Range(1200.0, 20.0) / 71.0;
  const struct Case {
    const char* source;
    bool bending;
    double t_s;
    const char* values;
  } cases[] = {
      {"crane-runway girder, a_st,f = 8 mm", false, 30.0, " 0.0 5.0 8.0 2000.0"},
      {"bending girder, a_st,f = 8 mm", true, 30.0, " 0.0 5.0 8.0 2000.0"},
      {"bending girder, t_s = 52.4 mm, a_st,f = 0.2 mm", true, 52.4, " 0.0 5.0 0.2 2000.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Batch_Position run("162", 2);
    std::string position = Every_Point(Without_Wheel(With_Girder(run.Sample(), g)));
    if (c.bending) position = Bending_Girder(position);
    position = With_Transverse_Stiffeners(With_Forces(position, 50.0, -10.0, 1000.0, -200.0), 100.0, c.t_s, c.values);
    const std::string list = run.Run_List(position);
    EXPECT_NEAR(Max_U_Of(list), U_71, 0.005 * U_71);
    EXPECT_EQ(Governing_Of(list), "17");
    EXPECT_FALSE(Passes(list));
    EXPECT_EQ(list.find("Nahtdicke der Quersteifen am Gurt"), std::string::npos) << list;
    EXPECT_EQ(list.find(cp850::Utf8_To_Cp850("Eingabe geändert")), std::string::npos) << list;
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// The stresses a point carries: the wheel's shear in the flange welds'
// throats, the principal stress at a transverse stiffener's web ends, the
// transverse range of a bottom flange under the wheel

// The value after `head` in the line ("" head: none), -1 when it is not
// there.
double Value_After(const std::string& line, const std::string& head) {
  const std::size_t at = line.find(head);
  return at == std::string::npos ? -1.0 : std::stod(line.substr(at + head.size()));
}

// The principal stress's line of a point: λ·Δσ_1 and U.
Shear_Line Principal_Of(const std::string& line) {
  return {Value_After(line, "ú╠╬\\1,f╬r = "_cp), Value_After(line, "U╬\\ú╠1╬r = "_cp)};
}

// The range of the principal stress at a transverse stiffener's web end
// (EN 1993-1-9 Table 8.4 detail 7) of the welded bending girder 600 × 10,
// flanges 300 × 20, a = 5 mm, by hand on its gross section: the web end
// at z = 20 + √2·5 = 27.07 mm, 272.93 mm above the centroid, S = 6000·290
// + 10·7.07·276.46 = 1.7595·10⁶ mm³; for two proportional combinations with
// the ranges ΔM (kNm) and ΔV (kN): Δσ = ΔM·272.93/I, Δτ = ΔV·S/(I·t_w),
// Δσ_1 = Δσ/2 + √((Δσ/2)² + Δτ²).
double Web_End_Principal_Range(double M_range, double V_range) {
  const Welded_I g{600.0, 10.0, 300.0, 20.0, 300.0, 20.0, 5.0, 5.0};
  const Gross_Section section(g);
  const double z = 20.0 + std::sqrt(2.0) * 5.0;
  const double S = 6000.0 * (section.z_s - 10.0) + 10.0 * (z - 20.0) * (section.z_s - (z + 20.0) / 2.0);
  const double d_sigma = section.Sigma_Range(M_range, z), d_tau = V_range * 1e3 * S / (section.I * 10.0);
  return d_sigma / 2.0 + std::hypot(d_sigma / 2.0, d_tau);
}

}  // namespace

// The flange-to-web welds of the junction the wheel stands on take the
// wheel's local shear in their throats, τ_o,w = 0.2·F/(2·a·s_w) per throat
// (EN 1993-6 5.7.1(3) on the throats' F/(2·a·s_w), the stress the list
// gives "an der Schweißnaht"), twice in their shear range, and the whole
// range takes λ_τ+ of the next crane class (S3: 0.575) as the web toe's
// does.  The girder above, by hand in the thin-walled model of the section
// (the web between the flanges' centre lines, h_c = 780 mm, as the
// program's section analysis idealises it, within 0.3 % of its values):
// I = 12·780³/12 + 2·6000·390² + 2·300·20³/12 = 2 300.15·10⁶ mm⁴; at the
// junction S = 6000·390 + 12·10·385 = 2.3862·10⁶ mm³, the web's Δτ =
// 966 000·S/(I·12) = 83.51 N/mm², through the top throats ·12/(2·4) =
// 125.27 N/mm², through the bottom ones ·12/(2·6) = 83.51 N/mm².  The wheel
// (EN 1993-6 Table 5.1, floating rail): A 65 worn by 25 %, h_r = 67.5 mm,
// I_r = 235 cm⁴ (its tabulated values), b_eff = 175 + 67.5 + 20 = 262.5 mm,
// I_f,eff = 262.5·20³/12 = 17.5 cm⁴, l_eff = s_w = 3.25·((235 + 17.5)·10⁴/
// 12)^(1/3) = 193.31 mm; F = 122 kN: σ_oz,w = 122 000/(2·4·193.31) = 78.9,
// τ_o,w = 15.78 N/mm².  U = 1.15·0.575·(125.27 + 31.56)/80 = 1.296 (the
// weld point once had 0.901 and the run passed); without the wheel
// 1.15·0.5·125.27/80 = 0.900; the bottom junction's welds 1.15·0.5·83.51/80
// = 0.600 whatever the wheel; a wheel of 30 kN on the bottom flange leaves
// the top welds at 0.900.
TEST(Fatigue_Details_Verdict, TheWeldsUnderTheWheelTakeItsLocalShearInTheirThroats) {
  constexpr double THIN_WALLED = 0.003;  // relative, the hand values against the section analysis
  const double h_c = 780.0;
  const double I = 12.0 * std::pow(h_c, 3) / 12.0 + 2.0 * 6000.0 * 390.0 * 390.0 + 2.0 * 300.0 * 8000.0 / 12.0;
  const double S = 6000.0 * 390.0 + 12.0 * 10.0 * 385.0;
  const double web_tau = 966000.0 * S / (I * 12.0);
  const double top_throats = web_tau * 12.0 / 8.0, bottom_throats = web_tau * 12.0 / 12.0;
  const double l_eff = 3.25 * std::cbrt((235.0e4 + 262.5 * 8000.0 / 12.0) / 12.0);
  const double tau_o_w = 0.2 * 122000.0 / (2.0 * 4.0 * l_eff);
  const double U_wheel = GAMMA_MF * 0.575 * (top_throats + 2.0 * tau_o_w) / 80.0;
  const double U_top = GAMMA_MF * LAMBDA_TAU * top_throats / 80.0;
  const double U_bottom = GAMMA_MF * LAMBDA_TAU * bottom_throats / 80.0;
  EXPECT_NEAR(U_wheel, 1.296, 0.0005);
  const struct Case {
    const char* source;
    double F;  // kN
    int flange;
    double U_top_welds, U_bottom_welds;
    bool passes;
  } cases[] = {
      {"wheel of 122 kN on the top flange", 122.0, 0, U_wheel, U_bottom, false},
      {"no wheel", 0.0, 0, U_top, U_bottom, true},
      {"wheel of 30 kN on the bottom flange", 30.0, 1, U_top, U_bottom, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Batch_Position run("162", 2);
    const std::string list = run.Run_List(Welded_Runway_With_Floating_Rail(run.Sample(), c.F, c.flange));
    // The rail under a wheel on the top flange (the one under the bottom
    // flange's wheel is no part of the girder's list).
    if (c.flange == 0) {
      EXPECT_NE(list.find("A-Kranschiene 65"), std::string::npos) << list;
    }
    for (int point : {3, 14}) {
      SCOPED_TRACE(point);
      const Shear_Line s = Shear_Of(Verification_Line(list, point));
      EXPECT_NEAR(s.U, c.U_top_welds, THIN_WALLED * c.U_top_welds) << Verification_Line(list, point);
    }
    for (int point : {6, 11}) {
      SCOPED_TRACE(point);
      EXPECT_NEAR(Shear_Of(Verification_Line(list, point)).U, c.U_bottom_welds, THIN_WALLED * c.U_bottom_welds)
          << Verification_Line(list, point);
    }
    EXPECT_EQ(Passes(list), c.passes);
    if (c.passes) continue;
    const double U = Shear_Of(Verification_Line(list, 3)).U;
    EXPECT_GE(U, 1.29);
    EXPECT_LE(U, 1.30);
    EXPECT_EQ(Governing_Of(list), "3");
    EXPECT_EQ(Max_U_Of(list), U);
    EXPECT_NE(list.find("... an der Schweißnaht ╠╬\\oz╬r = -78.9 N/mm², Í╬\\o╬r = 15.8 N/mm²"_cp), std::string::npos)
        << list;
    EXPECT_NE(list.find("úÍ╬\\Ed╬r = 156.8 N/mm²  (2╬/.╬rÍ╬\\o╬r an der Schweißnaht = 31.6 N/mm²)"_cp), std::string::npos)
        << list;
  }
}

// The web ends of a transverse stiffener's welds (EN 1993-1-9 Table 8.4
// detail 7: Δσ from the principal stresses where the stiffener ends in the
// web) are verified with the range of the principal stress in the web
// against the stiffener's category, beside their shear against Δτ_C 100.
// A bending girder 600 × 10, flanges 300 × 20, a = 5 mm, λ all 1.0,
// transverse stiffeners 100 × 12 with a_st,w = a_st,f = 5 mm (l = 12 +
// 2·√2·5 = 26.1 mm: 80), V_z 300 and -60 kN, M_y 100 and -20 kNm, every
// point on.
// By hand (the gross section, within 1 % of the section analysis): I =
// 10·560³/12 + 2·(300·20³/12 + 6000·290²) = 1 155.95·10⁶ mm⁴; the web end
// at z = 20 + √2·5 = 27.07 mm, 272.93 mm above the centroid: S = 6000·290 +
// 10·7.07·276.46 = 1.7595·10⁶ mm³; the two combinations are proportional,
// so their difference gives the range: Δσ = 120·10⁶·272.93/I = 28.33,
// Δτ = 360 000·S/(I·10) = 54.80 N/mm², Δσ_1 = 14.17 + √(14.17² + 54.80²) =
// 70.77 N/mm², U = 1.15·70.77/80 = 1.017 (the point once had its shear
// alone, 0.632, and the run passed at 0.781); with web welds a_st,w = 14
// mm (l = 51.6 mm: 71; the web ends lie at the web welds, whose throat
// counts there, the flange welds' at the flange points) U = 1.146; with the
// shear alone (M_y 0) Δσ_1 = Δτ = 54.80, U = 0.788 against 80.
TEST(Fatigue_Details_Verdict, TheStiffenersWebEndsTakeThePrincipalStressRange) {
  const Welded_I g{600.0, 10.0, 300.0, 20.0, 300.0, 20.0, 5.0, 5.0};
  const Gross_Section section(g);
  const double z = 20.0 + std::sqrt(2.0) * 5.0;
  const double S = 6000.0 * (section.z_s - 10.0) + 10.0 * (z - 20.0) * (section.z_s - (z + 20.0) / 2.0);
  const double d_tau = 360000.0 * S / (section.I * 10.0);
  const auto principal = [&](double M_range) {
    const double d_sigma = section.Sigma_Range(M_range, z);
    return d_sigma / 2.0 + std::hypot(d_sigma / 2.0, d_tau);
  };
  const struct Case {
    const char* source;
    double M_1, M_2;  // kNm
    const char* values;
    double category;
    bool passes;
  } cases[] = {
      {"M_y 100 and -20 kNm", 100.0, -20.0, " 0 5 5 3000", 80.0, false},
      {"a_st,w = 14 mm: 71", 100.0, -20.0, " 0 14 5 3000", 71.0, false},
      {"shear alone", 0.0, 0.0, " 0 5 5 3000", 80.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Batch_Position run("162", 2);
    const std::string list =
        run.Run_List(Stiffened_Bending_Girder(run.Sample(), 12.0, c.values, 300.0, -60.0, c.M_1, c.M_2));
    const double range = principal(c.M_1 - c.M_2);
    const double U = GAMMA_MF * range / c.category;
    // The stiffener's web ends: points 19 and 20 on the left face, 25 and
    // 26 on the right.
    for (int point : {19, 20, 25, 26}) {
      SCOPED_TRACE(point);
      const std::string line = Verification_Line(list, point);
      const Shear_Line s = Principal_Of(line);
      EXPECT_NEAR(s.range, range, 0.01 * range + 0.05) << line;
      EXPECT_NEAR(s.U, U, 0.01 * U) << line;
      // Beside it the shear, once the point's only line.
      const std::size_t shear = list.find("úÍ╬\\f╬r = "_cp, list.find(line));
      ASSERT_NE(shear, std::string::npos);
      const double tau_f = std::stod(list.substr(shear + std::string("úÍ╬\\f╬r = "_cp).size()));
      EXPECT_NEAR(tau_f, d_tau, 0.01 * d_tau + 0.05);
      if (c.M_1 == 0.0) {
        EXPECT_EQ(s.range, tau_f) << line;
      }
    }
    EXPECT_EQ(Passes(list), c.passes) << list;
    if (c.passes) continue;
    const std::string governing = Governing_Of(list);
    EXPECT_TRUE(governing == "19" || governing == "20" || governing == "25" || governing == "26") << governing;
    EXPECT_GE(Max_U_Of(list), c.category == 80.0 ? 1.01 : 1.13);
    EXPECT_LE(Max_U_Of(list), c.category == 80.0 ? 1.03 : 1.16);
  }
}

// With the wheel on the bottom flange the flange's transverse bending σ_uy
// gives a range |σ_uy| no category verifies: the fatigue chapter says so at
// every print detail, and the range is held to 1.5·f_y = 352.5 N/mm² (S235,
// EN 1993-1-9 8(1)) as the longitudinal one is.  A rolled crane-runway
// girder 400 × 14.4, flanges 155 × 21.6, r = 14.4 mm, the wheel on the
// bottom flange at n = 40 mm, the next one 2500 mm away, V_z 300 and
// -60 kN, M_y 240 and -48 kNm, every point on: the longitudinal range
// under the wheel stays within its limit, Δσ_x + σ_ux(1) = 192.1 + 155.5 =
// 347.6 N/mm² at the underside for 70 kN (by hand as in
// Fatigue_Points_Verdict.TheUndersideOfAWheelLoadedBottomFlangeIsVerified),
// so that the transverse range alone decides (with M_y 382.5 and -76.5
// kNm, as here once, it reaches 461.6 N/mm² and fails on its own, also
// under 60 kN).  By hand (EN 1993-6
// Table 5.2 for the unreinforced flange, as the list takes it, and 75 % of
// it under the German annex): μ = 2·40/(155 - 14.4) = 0.5690, σ_uy =
// 0.75·(5.6 - 3.225·μ - 2.8·μ³)·F/21.6² = 0.75·3.2492·F/466.56: 365.6
// N/mm² for F = 70 kN, above the limit (the run once passed at 0.970 with
// that range checked nowhere), 313.4 N/mm² for 60 kN, within it.  The
// sample, its wheel on top, has no such line.
TEST(Fatigue_Details_Verdict, TheBottomFlangesTransverseRangeIsCheckedAndSaidNotVerified) {
  const double mu = 80.0 / (155.0 - 14.4);
  const auto sigma_uy = [mu](double F) {
    return 0.75 * (5.6 - 3.225 * mu - 2.8 * mu * mu * mu) * F / (21.6 * 21.6);
  };
  EXPECT_NEAR(sigma_uy(70000.0), 365.6, 0.05);
  const std::string note = "werden auf Ermüdung hier nicht nachgewiesen, sie sind gesondert nachzuweisen"_cp;
  const struct Case {
    const char* source;
    double F;  // N; 0: the sample
  } cases[] = {{"70 kN", 70000.0}, {"60 kN", 60000.0}, {"the sample", 0.0}};
  for (const Case& c : cases) {
    for (int detail : {0, 1, 2, 4}) {
      SCOPED_TRACE(c.source);
      SCOPED_TRACE(detail);
      Batch_Position run("162", 2);
      std::string position = run.Sample();
      if (c.F > 0.0) {
        position = Every_Point(Replaced_Once(
            position, SAMPLE_GIRDER,
            " 0 5 400.000000 14.400000 155.000000 21.600000 155.000000 21.600000 1 14.400000 0.000000 0.000000\n" +
                NO_NAME));
        position = With_Value(position, WHEEL_LINE, 1, Number(c.F));
        position = With_Value(position, WHEEL_LINE, 3, "2500.000000");
        position = With_Value(position, WHEEL_LINE, 4, "1");
        position = With_Value(position, WHEEL_LINE, 8, "40.000000");
        position = With_Forces(position, 300.0, -60.0, 240.0, -48.0);
      }
      const std::string list = run.Run_List(With_Detail(position, detail));
      EXPECT_EQ(list.find(note) != std::string::npos, c.F > 0.0) << list;
      char line[96];
      std::snprintf(line, sizeof line, "ú╠╬\\y,Ed╬r = %.1f N/mm² > 1.5", sigma_uy(c.F));
      const bool exceeded = c.F > 65000.0;
      EXPECT_EQ(list.find(cp850::Utf8_To_Cp850(line)) != std::string::npos, exceeded) << list;
      EXPECT_EQ(list.find("Die Spannungsschwingbreite überschreitet den zulässigen Wert"_cp) != std::string::npos,
                exceeded)
          << list;
      if (exceeded) {
        EXPECT_FALSE(Passes(list));
      }
      if (detail == 2 && c.F > 0.0 && !exceeded) {
        std::snprintf(line, sizeof line, "ú╠╬\\y,Ed╬r = %.1f N/mm² ≤ 1.5", sigma_uy(c.F));
        EXPECT_NE(list.find(cp850::Utf8_To_Cp850(line)), std::string::npos) << list;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The transverse stiffener's web welds at its web ends

// Each point of a transverse stiffener takes the attachment length of the
// welds it lies at (EN 1993-1-9 Table 8.4 detail 7): the flange points
// l = t_s + 2·√2·a_st,f, the weld ends on the web l = t_s + 2·√2·a_st,w
// (they once took a_st,f too), and the list prints each.  The bending
// girder 600 × 10, flanges 300 × 20, a = 5 mm, λ 1.0, transverse
// stiffeners 100 × 30, V_z 279 and -55.8 kN, M_y 93 and -18.6 kNm, every
// point on.  By hand (gross section, as TheStiffenersWebEndsTakeThe-
// PrincipalStressRange): the web end at z = 27.07 mm, Δσ = 111.6·10⁶·272.93/I
// = 26.35, Δτ = 334 800·S/(I·10) = 50.96 N/mm², Δσ_1 = 13.18 + √(13.18² +
// 50.96²) = 65.81 N/mm²; with a_st,w = 8 mm l = 30 + 22.63 = 52.6 mm > 50:
// 71, U = 1.15·65.81/71 = 1.066 (the run once passed at 0.948 with the
// flange welds' a_st,f: l = 30 + 0.57 = 30.6 mm with a_st,f = 0.2, 80);
// with a_st,w = 3 and a_st,f = 8
// the web ends keep 80 (l = 30 + 8.49 = 38.5 mm), U = 0.946, and the flange
// points take 71 at Δσ = 111.6·10⁶·280/I = 27.0 N/mm², U = 0.438: the
// girder passes.  (With a_st,w = 0 it once passed alike; a web weld of no
// throat is refused: AStiffenersWebWeldOfNoThroatIsRefused below.)
TEST(Fatigue_Details_Verdict, TheStiffenersWebEndsTakeTheAttachmentLengthOfTheirWebWelds) {
  const double principal = Web_End_Principal_Range(111.6, 334.8);
  EXPECT_NEAR(GAMMA_MF * principal / 71.0, 1.066, 0.0005);
  const std::string flange_line = "Quersteifen an den Gurten: l = t╬\\s╬r + 2╬/.╬r2╬/0.5╬r╬/.╬ra╬\\st,f╬r = "_cp;
  const std::string web_line = "Quersteifen am Steg (Nahtenden): l = t╬\\s╬r + 2╬/.╬r2╬/0.5╬r╬/.╬ra╬\\st,w╬r = "_cp;
  const std::string to_80 = " mm < 50 mm  ê  ú╠╬\\x,Rd╬r = 80 N/mm²"_cp;
  const std::string to_71 = " mm > 50 mm  ê  ú╠╬\\x,Rd╬r = 71 N/mm²"_cp;
  const struct Row {
    const char* source;
    const char* values;  // c_st, a_st,w, a_st,f, a
    double web_end_category;
    std::string flange, web;  // the two lines from their values on
    bool passes;
  } rows[] = {
      {"a_st,w 8, a_st,f 0.2", " 0 8 0.2 3000", 71.0, "30.0 + 2╬/.╬r2╬/0.5╬r╬/.╬r0.2 = 30.6"_cp + to_80,
       "30.0 + 2╬/.╬r2╬/0.5╬r╬/.╬r8.0 = 52.6"_cp + to_71, false},
      {"a_st,w 3, a_st,f 8", " 0 3 8 3000", 80.0, "30.0 + 2╬/.╬r2╬/0.5╬r╬/.╬r8.0 = 52.6"_cp + to_71,
       "30.0 + 2╬/.╬r2╬/0.5╬r╬/.╬r3.0 = 38.5"_cp + to_80, true},
      {"a_st,w 8, a_st,f 8", " 0 8 8 3000", 71.0, "30.0 + 2╬/.╬r2╬/0.5╬r╬/.╬r8.0 = 52.6"_cp + to_71,
       "30.0 + 2╬/.╬r2╬/0.5╬r╬/.╬r8.0 = 52.6"_cp + to_71, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("162", 2);
    const std::string list =
        run.Run_List(Stiffened_Bending_Girder(run.Sample(), 30.0, row.values, 279.0, -55.8, 93.0, -18.6));
    EXPECT_NE(list.find(flange_line + row.flange), std::string::npos) << list;
    EXPECT_NE(list.find(web_line + row.web), std::string::npos) << list;
    const double U = GAMMA_MF * principal / row.web_end_category;
    for (int point : {19, 20, 25, 26}) {
      SCOPED_TRACE(point);
      EXPECT_NEAR(Principal_Of(Verification_Line(list, point)).U, U, 0.01 * U) << Verification_Line(list, point);
    }
    EXPECT_EQ(Passes(list), row.passes) << list;
    if (!row.passes) {
      EXPECT_NEAR(Max_U_Of(list), U, 0.01 * U);
    }
  }
}

// The stiffeners' weld ends on the web lie at their web welds: a throat
// a_st,w of 0.1 mm or less is no weld and is refused wherever those points
// are verified, with one line naming a_st,w (as a thin flange-to-web
// throat is), and beside the verdict; a throat above it is verified as
// entered.  The bending girder above with stiffeners 100 × 50 (t_s = 50
// mm), the same forces: Δσ_1 = 65.81 N/mm² at the web ends; l = 50 +
// 2·√2·a_st,w:
//   a_st,w 5 mm: 64.1 mm > 50: 71, U = 1.15·65.81/71 = 1.066 (a_st,f 14
//   mm gives the flange points l = 89.6 mm, 71 beyond the table, at Δσ =
//   27.0 N/mm², U = 0.438);
//   a_st,w 14, a_st,f 5 mm: 89.6 mm: 71, the same 1.066;
//   a_st,w 0.11 mm: 50.3 mm > 50: 71, the same 1.066;
//   a_st,w 0.1 and 0 mm: refused (the window once saved 0 for every
//   position, and the girder passed at l = 50.0 mm, 80, U = 0.946);
//   the stiffeners switched off: a_st,w 0 is kept and nothing refused.
TEST(Fatigue_Details_Verdict, AStiffenersWebWeldOfNoThroatIsRefusedWhereItsWebEndsAreVerified) {
  const double U_71 = GAMMA_MF * Web_End_Principal_Range(111.6, 334.8) / 71.0;
  const auto refusal = [](const char* a) {
    return "Fehler: Schweißnähte der Quersteifen am Steg a╬\\st,w╬r = "_cp + std::string(a) +
           " mm ≤ 0.1 mm, Nahtdicke fehlt"_cp;
  };
  const struct Row {
    const char* source;
    const char* values;  // c_st, a_st,w, a_st,f, a
    bool stiffeners;
    std::string refused;  // the refusal line; empty: none
    double U;             // the governing U by hand; 0: not asserted
  } rows[] = {
      {"a_st,w 5, a_st,f 14", " 0 5 14 3000", true, "", U_71},
      {"a_st,w 14, a_st,f 5", " 0 14 5 3000", true, "", U_71},
      {"a_st,w 0.11", " 0 0.11 14 3000", true, "", U_71},
      {"a_st,w 0.1", " 0 0.1 14 3000", true, refusal("0.1"), 0.0},
      {"a_st,w 0", " 0 0 14 3000", true, refusal("0.0"), 0.0},
      {"a_st,w 0, the stiffeners switched off", " 0 0 14 3000", false, "", 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("162", 2);
    std::string position = Stiffened_Bending_Girder(run.Sample(), 50.0, row.values, 279.0, -55.8, 93.0, -18.6);
    if (!row.stiffeners) position = With_Value(position, STIFFENER_SWITCH_LINE, 2, "0");
    const std::string list = run.Run_List(position);
    EXPECT_EQ(list.find("Fehler: Schweißnähte der Quersteifen"_cp) != std::string::npos, !row.refused.empty())
        << list;
    if (!row.refused.empty()) {
      // One line of the input check, and again beside the failed verdict.
      const std::size_t at = list.find(row.refused);
      ASSERT_NE(at, std::string::npos) << list;
      const std::size_t again = list.find(row.refused, at + 1);
      ASSERT_NE(again, std::string::npos) << list;
      EXPECT_EQ(list.find(row.refused, again + 1), std::string::npos) << list;
      EXPECT_NE(list.find("Tragfähigkeit nicht gewährleistet"_cp, again), std::string::npos) << list;
      EXPECT_NE(list.find("Fehler in den Eingabedaten"), std::string::npos) << list;
      continue;
    }
    if (row.U > 0.0) {
      EXPECT_NEAR(Max_U_Of(list), row.U, 0.01 * row.U) << list;
      EXPECT_FALSE(Passes(list));
    } else {
      EXPECT_TRUE(Passes(list)) << list;
    }
  }
}

// ---------------------------------------------------------------------------
// A flange weld's throat of 0.1 mm or less

// Where the fatigue edition verifies a junction's welds -- both junctions
// of a welded girder, crane-runway or bending girder -- a fillet weld's
// throat of 0.1 mm or less is no weld: the input check refuses it with one
// line naming the flange and the throat (the junction's points once became
// plain plate, category 160, and such girders passed).  A through-welded
// junction needs no throat.  By hand (see above for the two girders):
//   the crane-runway girder with the floating rail, no wheel, a_o = 4 mm:
//   its bottom welds with a_u = 3 mm U = 1.15·0.5·(83.51·12/6)/80 = 1.2005
//   (thin-walled section); it once passed at 0.901 with a_u 0.1 or 0;
//   the bending girder 600 × 16, V_z 500 and -150 kN: with a = 3 mm
//   U = 1.15·0.5·(56.83·16/6)/80 = 1.089 (gross section); it once passed
//   at 0.329 with 0, 0.05 or 0.1 mm; through-welded with a = 0 the web's
//   Δτ, U = 1.15·0.5·56.83/80 = 0.409.
// A throat just above the limit, 0.11 mm, is verified as entered (the raise
// line says so, with the digits that keep it above 0.1 mm): its welds' Δτ
// far exceeds 1.5·f_y/√3 and the run fails on that.
TEST(Fatigue_Details_Verdict, AFlangeWeldOfNoThroatIsRefusedWhereItsWeldsAreVerified) {
  const double h_c = 780.0;
  const double I_runway = 12.0 * std::pow(h_c, 3) / 12.0 + 2.0 * 6000.0 * 390.0 * 390.0 + 2.0 * 300.0 * 8000.0 / 12.0;
  const double tau_runway = 966000.0 * (6000.0 * 390.0 + 12.0 * 10.0 * 385.0) / (I_runway * 12.0);
  const Welded_I bending{600.0, 16.0, 300.0, 20.0, 300.0, 20.0, 0.0, 0.0};
  const double tau_bending = Gross_Section(bending).Top_Junction_Tau_Range(bending, 650.0);
  const auto U_welds = [](double tau, double t_w, double a) { return GAMMA_MF * LAMBDA_TAU * tau * t_w / (2.0 * a) / 80.0; };
  EXPECT_NEAR(U_welds(tau_runway, 12.0, 3.0), 1.2005, 0.0005);
  EXPECT_NEAR(U_welds(tau_bending, 16.0, 3.0), 1.089, 0.0005);
  const auto refusal = [](const char* flange, const char* index, const char* a) {
    return cp850::Utf8_To_Cp850(std::string("Fehler: Halsnähte am ") + flange + " a╬\\" + index + "╬r = " + a +
              " mm ≤ 0.1 mm, nicht durchgeschweißt");
  };
  enum Outcome { REFUSED, FAILS_ON_THE_RANGE, FAILS, PASSES };
  const struct Row {
    const char* source;
    bool runway;
    double a;  // a_u of the runway, a_o = a_u of the bending girder
    int through_welded;
    Outcome outcome;
    double U;                          // the governing U by hand for FAILS and PASSES
    std::vector<std::string> refused;  // the refusal lines
  } rows[] = {
      {"runway, a_u 0", true, 0.0, 0, REFUSED, 0.0, {refusal("Untergurt", "u", "0.0")}},
      {"runway, a_u 0.1", true, 0.1, 0, REFUSED, 0.0, {refusal("Untergurt", "u", "0.1")}},
      {"runway, a_u 0.11", true, 0.11, 0, FAILS_ON_THE_RANGE, 0.0, {}},
      {"runway, a_u 3", true, 3.0, 0, FAILS, U_welds(tau_runway, 12.0, 3.0), {}},
      {"bending girder, a 0", false, 0.0, 0, REFUSED, 0.0,
       {refusal("Obergurt", "o", "0.0"), refusal("Untergurt", "u", "0.0")}},
      {"bending girder, a 0.05", false, 0.05, 0, REFUSED, 0.0,
       {refusal("Obergurt", "o", "0.05"), refusal("Untergurt", "u", "0.05")}},
      {"bending girder, a 0.1", false, 0.1, 0, REFUSED, 0.0,
       {refusal("Obergurt", "o", "0.1"), refusal("Untergurt", "u", "0.1")}},
      {"bending girder, a 3", false, 3.0, 0, FAILS, U_welds(tau_bending, 16.0, 3.0), {}},
      {"bending girder through-welded, a 0", false, 0.0, 1, PASSES, U_welds(tau_bending, 16.0, 8.0), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("162", 2);
    std::string position;
    if (row.runway) {
      position = Welded_Runway_With_Floating_Rail(run.Sample(), 0.0, 0, row.a);
    } else {
      Welded_I g = bending;
      g.a_o = g.a_u = row.a;
      position = With_Forces(Every_Point(Without_Wheel(Bending_Girder(With_Girder(run.Sample(), g)))), 500.0, -150.0,
                             100.3, -20.1);
      position = With_Value(position, THROUGH_WELDED_LINE, 3, std::to_string(row.through_welded));
      position = With_Value(position, THROUGH_WELDED_LINE, 4, std::to_string(row.through_welded));
    }
    const std::string list = run.Run_List(position);
    // Each refusal is one line of the input check, which the failed verdict
    // names again as its reason beside it.
    for (const std::string& line : row.refused) {
      const std::size_t at = list.find(line);
      ASSERT_NE(at, std::string::npos) << list;
      const std::size_t again = list.find(line, at + 1);
      ASSERT_NE(again, std::string::npos) << "beside the verdict: " << list;
      EXPECT_EQ(list.find(line, again + 1), std::string::npos) << "one line: " << list;
      EXPECT_NE(list.find("Tragfähigkeit nicht gewährleistet"_cp, again), std::string::npos) << list;
    }
    const bool refused = row.outcome == REFUSED;
    EXPECT_EQ(list.find("Fehler: Halsnähte am"_cp) != std::string::npos, refused) << list;
    EXPECT_EQ(list.find("Fehler in den Eingabedaten") != std::string::npos, refused) << list;
    EXPECT_EQ(list.find("Die Spannungsschwingbreite überschreitet den zulässigen Wert"_cp) != std::string::npos,
              row.outcome == FAILS_ON_THE_RANGE)
        << list;
    if (row.outcome == FAILS_ON_THE_RANGE) {
      EXPECT_NE(list.find("die Halsnähte werden mit a╬\\u╬r = 0.11 mm nachgewiesen"_cp), std::string::npos) << list;
    }
    EXPECT_EQ(Passes(list), row.outcome == PASSES) << list;
    if (row.outcome == FAILS || row.outcome == PASSES) {
      EXPECT_NEAR(Max_U_Of(list), row.U, 0.01 * row.U) << list;
    }
  }
}

// ---------------------------------------------------------------------------
// What a wheel on the bottom flange leaves unverified

// The bottom flange's welds to the web carry a wheel on that flange into
// the web, but their points take the junction's shear flow alone: the list
// says, at every print detail, that they are not verified for the wheel (as
// it says of the flange's transverse range σ_uy).  A welded crane-runway
// girder 600 × 10, flanges 300 × 20, a_o 6, a_u 4 mm, a wheel of 40 kN on
// the bottom flange 50 mm from its edge, V_z 300 and -60 kN, M_y 60 and -12
// kNm.  No such line with the wheel on the top flange, without a wheel, or
// on a rolled girder (no welds).
TEST(Fatigue_Details_Verdict, TheBottomWeldsUnderAWheelOnTheBottomFlangeAreSaidNotVerifiedForIt) {
  const std::string note = "Die Halsnähte des Untergurts werden für die Radlast am Untergurt auf Ermüdung hier nicht "
                           "nachgewiesen, sie sind gesondert nachzuweisen !"_cp;
  const struct Row {
    const char* source;
    bool rolled;
    double F;  // kN
    int flange;
    bool said;
  } rows[] = {
      {"welded girder, the wheel on the bottom flange", false, 40.0, 1, true},
      {"welded girder, the wheel on the top flange", false, 40.0, 0, false},
      {"welded girder, no wheel", false, 0.0, 1, false},
      {"rolled girder, the wheel on the bottom flange", true, 40.0, 1, false},
  };
  for (const Row& row : rows) {
    for (int detail : {0, 1, 2, 4}) {
      SCOPED_TRACE(row.source);
      SCOPED_TRACE(detail);
      Batch_Position run("162", 2);
      std::string position = run.Sample();
      if (!row.rolled) position = With_Girder(position, {600.0, 10.0, 300.0, 20.0, 300.0, 20.0, 6.0, 4.0});
      position = With_Forces(With_Wheel(position, row.F, row.flange, 2500.0, 50.0), 300.0, -60.0, 60.0, -12.0);
      const std::string list = run.Run_List(With_Detail(position, detail));
      EXPECT_EQ(list.find(note) != std::string::npos, row.said) << list;
    }
  }
}
