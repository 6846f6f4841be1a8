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
// wheel of 50 kN on the bottom flange (wheels 3000 mm apart), V_z 500 and
// -100 kN, every point on.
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
      {"the sample with its transverse stiffeners on", With_Value(start, STIFFENER_SWITCH_LINE, 2, "1"), "29", -1.0},
  };
  for (const Option_Case& c : cases) Expect_Option_Keeps_The_Governing_Point(c);
}

// Two points beyond the governing points once listed, each shown governing
// by a pair of runs that differs only in the option:
//   the web point of a transverse stiffener at the bottom junction (point
//   20): a bending girder 600 × 10 with a top flange 150 × 10 and a bottom
//   flange 400 × 30, a = 8 mm, V_z 500 and -150 kN alone, stiffeners 60 ×
//   12 with a cut-out of 50 mm; the shear in the web is larger near the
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
           60.0, 12.0, " 50 0 0 2000"),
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
// passed it at 0.942), and the same length entered as the stiffener's
// thickness, t_s = 52.63 mm with a_st,f = 0, fails alike.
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
      {"bending girder, t_s = 52.63 mm, a_st,f = 0", true, 52.63, " 0.0 5.0 0.0 2000.0"},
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
