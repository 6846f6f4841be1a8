// Batch runs of the load-introduction sample (examples/component/B001_03.INP)
// with a second wheel a_R away in the panel between its transverse
// stiffeners (a = 2000 mm): every check of the web, the flange welds and the
// rail fastening takes both wheels where their stresses add, names a_R
// beside it, and keeps one wheel's values where the second adds less than
// 1 %; a distance below s_w stays refused by name.
//
// Hand values (a separate script, by brute force over the wheels' places in
// 5 mm steps refined to 0.01 mm; the models' formulas as written: the rail
// elastically bedded, p(u) = F·β/2·e^(-βu)(cos βu + sin βu) with β =
// 2/l_eff, the other wheel's uplift taken as 0; the top flange as a torsion
// bar between the stiffeners, m(x; ξ) = T·λ·sinh(λ(a/2 - x₂))·
// sinh(λ(a/2 + x₁))/sinh(λa), λ = 2η/a):
//   welded sample (web 660 × 12, flanges 320 × 20, a_o 5 mm, S235, γ_M0 =
//   γ_M,ser = 1.00, γ_M2 = 1.25) with an A 45 worn by 25 % on HV bolts M16
//   8.8, F_z,Ed,GZT 320 kN, H_Ed,GZT 13.5 kN, F_z,Ed,GZG 100 kN, e_y 12.5 mm:
//   l_eff = s_w = 198.037 mm, η = 1.357704, one wheel sigma_oz = 134.655 and
//   sigma_T = 99.096 N/mm², U = 233.751/235 = 0.99469;
//   |sigma_oz| + |sigma_T| at the worst place: a_R 199 mm 1.34777 (both
//   pressures 1.0854 times one wheel's at most), 230 mm 1.29081 (1.0110),
//   400 mm 1.21051, 600 mm 1.13883, 1000 mm 1.03267 (the pressures add
//   less than 1 % from a_R = 1.1645·l_eff = 230.6 mm: one wheel's); from
//   1160 mm the pair adds less than 1 % (one wheel at mid-panel governs):
//   0.99469 as for one wheel, and at a_R >= a the wheels never share a
//   panel.  The serviceability check (F 100 kN) is the same times 100/320.
//   Without eccentricity only the pressures: 134.655·1.08540/235 = 0.62194
//   at 199 mm, 0.57933 at 230 mm, one wheel's 0.57300 at 400 mm.
//   Flange weld 1 in combination 2 (V_z 250 kN, q_x = 153.88 kN/m): q_z =
//   807.93·P + 198.19·M (F/(2 s_w) and m/t_w = sigma_T·t_w/6 of one wheel,
//   P and M the shares of both) at its own worst place, 1218.03 kN/m at
//   a_R 199: sigma_perp = tau_perp = 172.25, tau_par = 30.78, sigma_1 =
//   348.61 N/mm², U = 348.61/360 = 0.9684 (one wheel 1006.12 kN/m, 0.8042).
//   The bolts carry 1.0854·13.5/2 = 7.326 kN at a_R 199: 7.326/77.21 =
//   0.0949.
//   Rolled HE 600 A (590 × 13, 300 × 25, r 27) with an A 55 worn by 25 %
//   (h_r 58.7, A 37.1 cm², I_y 132 cm⁴, I_t 68.5 cm⁴, foot 150 mm) on the
//   same bolts: l_eff = 245.429 mm, s_w = l_eff + 2 r = 299.429 mm, η =
//   1.191607, sigma_oz 82.208, sigma_T 70.319 N/mm², one wheel 0.64903;
//   a_R 300 mm 0.83831, 400 mm 0.80867, 600 mm 0.75742, 1000 mm 0.67797
//   (β·a_R > 3π/4 from s_w on: the pressures never add above s_w here),
//   1200 mm one wheel's.
//   The sample itself (flat bar welded on, F 135 kN) at a_R = 106.8 mm, just
//   above its s_w = l_eff = 106.73 mm: both pressures 1.08809 times one
//   wheel's, the governing rail welds 1.08809·315.20/360 = 0.95268.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "app/position_text.h"
#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

const std::string RAIL = "\n 0 0 50.000000 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n";
const std::string RAIL_FASTENING = "\n 1 1 7.000000 60.000000 0 25.000000\n";
const std::string WELDED_GIRDER =
    " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 5.000000\n";
const std::string ROLLED_GIRDER =
    " 0 4 590.000000 13.000000 300.000000 25.000000 300.000000 25.000000 1 27.000000 0.000000 0.000000\n";
const std::string ULTIMATE_LOAD = "\n 135000.000000 13500.000000\n";

// The sample's wheel line with a_R and e_y (mm).
std::string Wheel_Line(const std::string& a_R, const std::string& e_y) {
  return "\n 100000.000000 10000.000000 " + a_R + " 0 66.732503 " + e_y + " 0 0.000000 0 0 0.000000\n";
}

// The sample with its wheel a_R away from a second one at e_y.
std::string With_Wheels(const std::string& sample, const std::string& a_R, const std::string& e_y = "12.500000") {
  return Replaced_Once(sample, Wheel_Line("0.000000", "12.500000"), Wheel_Line(a_R, e_y));
}

// The sample's girder (welded) or HE 600 A (rolled) with an A 45 (welded)
// or A 55 (rolled) rail worn by 25 % on the sample's HV bolts, F_z,Ed,GZT
// 320 kN, the wheels a_R apart.
std::string A_Rail_On_Bolts(const std::string& sample, bool rolled, const std::string& a_R,
                            const std::string& e_y = "12.500000") {
  std::string s = Replaced_Once(sample, RAIL, rolled ? "\n 1 1 50.000000 22.500000 47460.937500 234375.000000 "
                                                       "134725.781250 1125.000000\n"
                                                     : "\n 1 0 50.000000 22.500000 47460.937500 234375.000000 "
                                                       "134725.781250 1125.000000\n");
  s = Replaced_Once(s, RAIL_FASTENING, "\n 1 0 7.000000 60.000000 0 25.000000\n");
  s = Replaced_Once(s, ULTIMATE_LOAD, "\n 320000.000000 13500.000000\n");
  if (rolled) s = Replaced_Once(s, WELDED_GIRDER, ROLLED_GIRDER);
  return With_Wheels(app_test::With_Rail_Table_Dimensions(s), a_R, e_y);
}

// The utilisation of the n-th line (0 the first) that holds `text`: the
// number after its "U = " (-1 when there is none).
double Utilisation_Of_Line(const std::string& list, const std::string& text, int n = 0) {
  std::size_t at = list.find(text);
  for (int i = 0; i < n && at != std::string::npos; ++i) at = list.find(text, at + 1);
  if (at == std::string::npos) return -1.0;
  const std::size_t end = list.find('\n', at);
  const std::size_t u = list.find("U = ", at);
  if (u == std::string::npos || u > end) return -1.0;
  return std::stod(list.substr(u + 4));
}

// The number after the first "<text> = " of the list (-1 when none).
double Number_After(const std::string& list, const std::string& text) {
  const std::size_t at = list.find(text + " = ");
  return at == std::string::npos ? -1.0 : std::stod(list.substr(at + text.size() + 3));
}

// The chapters of the load introduction on the top flange, from the web
// crushing up to the patch loading.
std::string Top_Flange_Chapters(const std::string& list) {
  const std::size_t from = list.find("Stegpressung (GZT)");
  const std::size_t to = list.find("Querlastbeulen (GZT)", from);
  return from == std::string::npos ? "" : list.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

const std::string LOCAL_CHECK = Cp("|σ╬\\oz,Ed╬r|+|σ╬\\T,Ed╬r|");
const std::string PRESSURE_CHECK = Cp("|σ╬\\oz,Ed╬r|");
const std::string REFUSED = Cp("Zwei Räder am Obergurt");

// What a run of two wheels a_R apart shows: the web's local check at the
// ultimate and the serviceability load (hand U, 0 where the distance is
// refused), whether the pair is named beside it, and the verdict.
struct Row {
  const char* a_R;
  double U;        // the web crushing by hand; 0: refused
  bool pair;       // both wheels named beside the checks
  const char* a_R_text;
};

void Expect_Walk(Batch_Position& run, bool rolled, const Row* rows, std::size_t count, double U_one) {
  const std::string one_wheel = Top_Flange_Chapters(run.Run_List(A_Rail_On_Bolts(run.Sample(), rolled, "0.000000")));
  EXPECT_NEAR(Utilisation_Of_Line(one_wheel, LOCAL_CHECK), U_one, 6e-4) << one_wheel;
  for (std::size_t i = 0; i < count; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(std::string("a_R ") + row.a_R);
    const std::string list = run.Run_List(A_Rail_On_Bolts(run.Sample(), rolled, row.a_R));
    const std::string label = Cp(" (zwei Räder, a╬\\R╬r = ") + row.a_R_text + " mm)";
    if (row.U == 0.0) {
      batch_run::Expect_List(list, {REFUSED, Cp("Abstand der Radachsen a╬\\R╬r = ") + row.a_R_text + " mm < "}, {},
                             false);
      continue;
    }
    EXPECT_EQ(list.find(REFUSED), std::string::npos);
    const std::string chapters = Top_Flange_Chapters(list);
    if (!row.pair) {
      // One wheel's values, to the byte.
      EXPECT_EQ(chapters, one_wheel);
      continue;
    }
    const std::string labelled = LOCAL_CHECK + label;
    EXPECT_NEAR(Utilisation_Of_Line(chapters, labelled), row.U, 6e-4) << chapters;
    EXPECT_NEAR(Utilisation_Of_Line(chapters, labelled, 1), row.U * 100.0 / 320.0, 6e-4) << chapters;
    EXPECT_NE(chapters.find(Cp("Zwei Räder im Abstand a╬\\R╬r = ") + row.a_R_text + " mm"), std::string::npos);
    const bool fails = row.U > 1.0;
    EXPECT_EQ(list.find(batch_run::CAPACITY_FAILED) != std::string::npos, fails);
    EXPECT_EQ(list.find(batch_run::PROOF_DONE) != std::string::npos, !fails);
  }
}

// The welded sample with an A 45 on HV bolts, walked from the refusal bound
// s_w = 198.04 mm (refused below it less 0.05 mm) to beyond the stiffener
// spacing: 1.348 failing at 199, 1.139 at 600, 1.033 at 1000 mm; one
// wheel's 0.995 where the second adds less than 1 % and at a_R >= a.
TEST(Wheel_Pair_Batch, TheWebOfAWeldedGirderTakesBothWheelsOfAPanel) {
  Batch_Position run("163", 3);
  const Row rows[] = {
      {"197.900000", 0.0, false, "197.9"}, {"199.000000", 1.34777, true, "199.0"},
      {"230.000000", 1.29081, true, "230.0"}, {"400.000000", 1.21051, true, "400.0"},
      {"600.000000", 1.13883, true, "600.0"}, {"1000.000000", 1.03267, true, "1000.0"},
      {"1160.000000", 0.99469, false, "1160.0"}, {"2000.000000", 0.99469, false, "2000.0"},
      {"2500.000000", 0.99469, false, "2500.0"},
  };
  Expect_Walk(run, false, rows, std::size(rows), 0.99469);
}

// HE 600 A with an A 55 on the same bolts: s_w = l_eff + 2 r = 299.43 mm,
// above which the pressures of the two wheels no longer add (β·a_R >
// 3π/4); the web bending of both still does.
TEST(Wheel_Pair_Batch, TheWebOfARolledGirderTakesBothWheelsOfAPanel) {
  Batch_Position run("163", 3);
  const Row rows[] = {
      {"299.000000", 0.0, false, "299.0"},   {"300.000000", 0.83831, true, "300.0"},
      {"400.000000", 0.80867, true, "400.0"}, {"600.000000", 0.75742, true, "600.0"},
      {"1000.000000", 0.67797, true, "1000.0"}, {"1200.000000", 0.64903, false, "1200.0"},
      {"2000.000000", 0.64903, false, "2000.0"},
  };
  Expect_Walk(run, true, rows, std::size(rows), 0.64903);
}

// The eccentricity walked through 0 to its other sign: the web bending of
// both wheels has the sign of e_y and adds in magnitude; without it only
// the pressures add (where they add 1 % or more).
TEST(Wheel_Pair_Batch, TheEccentricityThroughZeroToItsOtherSign) {
  Batch_Position run("163", 3);
  const struct {
    const char* e_y;
    const char* a_R;
    double U;
    bool pair;
  } rows[] = {
      {"-12.500000", "199.000000", 1.34777, true}, {"0.000000", "199.000000", 0.62194, true},
      {"0.000000", "230.000000", 0.57933, true},   {"0.000000", "400.000000", 0.57300, false},
      {"12.500000", "199.000000", 1.34777, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("e_y ") + row.e_y + ", a_R " + row.a_R);
    const std::string list = Top_Flange_Chapters(run.Run_List(A_Rail_On_Bolts(run.Sample(), false, row.a_R, row.e_y)));
    const bool eccentric = std::string(row.e_y) != "0.000000";
    const std::string check = eccentric ? LOCAL_CHECK : PRESSURE_CHECK;
    const std::string label = row.pair ? Cp(" (zwei Räder, a╬\\R╬r = ") : std::string(" = ");
    EXPECT_NEAR(Utilisation_Of_Line(list, check + label), row.U, 6e-4) << list;
  }
}

// The flange welds and the rail bolts take the same sums: weld 1 of
// combination 2 and the bolts at a_R 199 mm against one wheel.
TEST(Wheel_Pair_Batch, TheFlangeWeldsAndTheRailBoltsTakeBothWheels) {
  Batch_Position run("163", 3);
  const struct {
    const char* a_R;
    double U_weld, U_bolt;
  } rows[] = {{"0.000000", 0.8042, 0.0874}, {"199.000000", 0.9684, 0.0949}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.a_R);
    const std::string list = run.Run_List(A_Rail_On_Bolts(run.Sample(), false, row.a_R));
    EXPECT_NEAR(Number_After(list, Cp("f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r")), row.U_weld, 6e-4);
    EXPECT_NEAR(Utilisation_Of_Line(list, Cp("F╬\\v,Rd╬r = 77.21 kN")), row.U_bolt, 6e-4);
    const bool pair = std::string(row.a_R) != "0.000000";
    EXPECT_EQ(list.find(Cp("Zwei Räder im Abstand a╬\\R╬r = 199.0 mm (Modell der Stegpressung)")) != std::string::npos,
              pair);
    EXPECT_EQ(list.find(Cp("Zwei Räder im Abstand a╬\\R╬r = 199.0 mm: F╬\\z,Ed╬r und H╬\\Ed╬r beider Räder")) !=
                  std::string::npos,
              pair);
  }
}

// The sample itself (flat bar welded on) with the second wheel just beyond
// its spread: the rail welds that govern it carry both wheels' pressures.
TEST(Wheel_Pair_Batch, TheSamplesRailWeldsTakeBothWheels) {
  Batch_Position run("163", 3);
  const std::string list = run.Run_List(With_Wheels(run.Sample(), "106.800000"));
  batch_run::Expect_List(list, {"max U = 0.953", Cp("Zwei Räder im Abstand a╬\\R╬r = 106.8 mm: F╬\\z,Ed╬r und H╬\\Ed╬r")},
                         {}, true);
}

}  // namespace
