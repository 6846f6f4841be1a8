// One side of a two-sided fillet weld by the directional method of
// EN 1993-1-8 4.5.3.2, checked by hand (gamma_M2 1.25; S235 f_u 360,
// beta_w 0.8; S275 f_u 430, beta_w 0.85):
//   mode 0: F_N = N/2/l, F_V = V/l with their signs, F_sigma = (F_N + F_V)
//           sin 45°, F_tau = (F_N - F_V) cos 45°; sigma = |F|/a;
//   condition 1: (sigma² + 3 (tau_perp² + tau_par²))^(1/2) <= f_u/(beta_w gamma_M2);
//   condition 2: sigma <= 0.9 f_u / gamma_M2.
// With the lines by depth and the failures.
#include "connections/weld_verification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "connection_test_support.h"
#include "output/utilisation.h"
#include "output/verdict_reasons.h"
#include "support/code_page_text.h"

namespace {

using namespace connection_test;

const double SIN_45 = std::sqrt(0.5);

std::string Line(const std::string& utf8) { return " " + Cp(utf8) + "\n"; }
std::string Marked(const std::string& utf8, const std::string& marker) { return " " + Cp(utf8) + "  " + marker + "\n"; }

class Weld_Verification_Test : public Connection_Test {
 protected:
  // A joint of two plates of the grade and thickness, throat a, length l_w.
  Weld_Joint Joint(int load_mode, double a, double l_w, Plate_Record plate_1, Plate_Record plate_2) {
    Weld_Joint j;
    Init_Weld_Joint(&j);
    j.weld = {a, l_w, 90.0};
    j.plate_1 = plate_1;
    j.plate_2 = plate_2;
    j.load_mode = load_mode;
    j.factors = &factors_;
    return j;
  }
  // A mode-0 weld worked by hand: a 4, l_w 200, two 15 mm plates of S235.
  Weld_Joint Rail_Weld(double N, double V) {
    Weld_Joint j = Joint(WELD_LOAD_ON_LENGTH, 4.0, 200.0, Plate(GRADE_S235, 15.0), Plate(GRADE_S235, 15.0));
    j.N = N;
    j.V_perp = V;
    return j;
  }
  Weld_Joint Rib_Weld(double a, double F_sigma, double F_tau, double F_par, Plate_Record p1, Plate_Record p2) {
    Weld_Joint j = Joint(WELD_LOAD_PER_LENGTH, a, 0.0, p1, p2);
    j.F_sigma_perp = F_sigma;
    j.F_tau_perp = F_tau;
    j.F_tau_parallel = F_par;
    return j;
  }

  // Verifies with a list and once without: the same joint and result.
  static std::string Verify(Weld_Joint& j, int depth, int* result = nullptr) {
    int listed = -1;
    const std::string lines = Listed_And_Silent(j, Verify_Weld_Joint, depth, &listed);
    if (result) *result = listed;
    return lines;
  }
};

TEST_F(Weld_Verification_Test, DirectionalMethodByHand) {
  struct Case {
    const char* source;
    std::function<Weld_Joint()> joint;
    double F_sigma, F_tau;   // N/m, hand values (mode 0 results, mode 1 inputs)
    double sigma, tau_perp, tau_par, sigma_1, f1, f2, U;
  };
  const double s = SIN_45;
  const std::vector<Case> cases = {
      {"mode 0, a 5, l 1000, t 12, N -40 kN, V -8 kN",
       [&] {
         Weld_Joint j = Joint(WELD_LOAD_ON_LENGTH, 5.0, 1000.0, Plate(GRADE_S235, 12.0), Plate(GRADE_S235, 12.0));
         j.N = -40000.0;
         j.V_perp = -8000.0;
         return j;
       },
       (-20.0 - 8.0) * s * 1000.0, (-20.0 + 8.0) * s * 1000.0, 28.0 * s / 5.0, 12.0 * s / 5.0, 0.0,
       std::sqrt(std::pow(28.0 * s / 5.0, 2) + 3.0 * std::pow(12.0 * s / 5.0, 2)), 360.0, 259.2,
       28.0 * s / 5.0 / 259.2},
      // F_N = -150, F_V = +60 N/mm: they add up in tau_perp, sigma_perp =
      // 90 sin 45° / 4 = 15.91, tau_perp = 210 cos 45° / 4 = 37.12,
      // sigma_1 = (15.91² + 3 * 37.12²)^(1/2) = 66.24, U1 = 0.184 governs
      // (U2 = 15.91/259.2 = 0.061).
      {"mode 0, a 4, l 200, t 15, N -60 kN, V +12 kN", [&] { return Rail_Weld(-60000.0, 12000.0); },
       (-150.0 + 60.0) * s * 1000.0, (-150.0 - 60.0) * s * 1000.0, 90.0 * s / 4.0, 210.0 * s / 4.0, 0.0,
       std::sqrt(std::pow(90.0 * s / 4.0, 2) + 3.0 * std::pow(210.0 * s / 4.0, 2)), 360.0, 259.2,
       std::sqrt(std::pow(90.0 * s / 4.0, 2) + 3.0 * std::pow(210.0 * s / 4.0, 2)) / 360.0},
      {"the same with N 0: F_tau negative, the stresses by magnitude", [&] { return Rail_Weld(0.0, 12000.0); },
       60.0 * s * 1000.0, -60.0 * s * 1000.0, 60.0 * s / 4.0, 60.0 * s / 4.0, 0.0,
       std::sqrt(4.0 * std::pow(60.0 * s / 4.0, 2)), 360.0, 259.2, std::sqrt(4.0 * std::pow(60.0 * s / 4.0, 2)) / 360.0},
      {"mode 1, a 5, 300/300/200 kN/m, S275 20 mm",
       [&] { return Rib_Weld(5.0, 300000.0, 300000.0, 200000.0, Plate(GRADE_S275, 20.0), Plate(GRADE_S275, 20.0)); },
       300000.0, 300000.0, 60.0, 60.0, 40.0, std::sqrt(3600.0 + 3.0 * (3600.0 + 1600.0)), 430.0 / (0.85 * 1.25),
       0.9 * 430.0 / 1.25, std::sqrt(19200.0) / (430.0 / (0.85 * 1.25))},
      {"the same with plate 2 of S235, the weaker: f1w,d 360",
       [&] { return Rib_Weld(5.0, 300000.0, 300000.0, 200000.0, Plate(GRADE_S275, 20.0), Plate(GRADE_S235, 20.0)); },
       300000.0, 300000.0, 60.0, 60.0, 40.0, std::sqrt(19200.0), 360.0, 259.2, std::sqrt(19200.0) / 360.0},
      {"mode 1, a 4, 50 and 20 kN/m along: sigma 12.5, tau 5.0",
       [&] { return Rib_Weld(4.0, 50000.0, 0.0, 20000.0, Plate(GRADE_S235, 10.0), Plate(GRADE_S235, 10.0)); },
       50000.0, 0.0, 12.5, 0.0, 5.0, std::sqrt(156.25 + 75.0), 360.0, 259.2, 12.5 / 259.2},
      {"mode 1 with tau_perp only: condition 2 not made",
       [&] { return Rib_Weld(4.0, 0.0, 40000.0, 0.0, Plate(GRADE_S235, 10.0), Plate(GRADE_S235, 10.0)); }, 0.0,
       40000.0, 0.0, 10.0, 0.0, std::sqrt(300.0), 360.0, 0.0, std::sqrt(300.0) / 360.0},
      {"no forces: U 0", [&] { return Rib_Weld(4.0, 0.0, 0.0, 0.0, Plate(GRADE_S235, 10.0), Plate(GRADE_S235, 10.0)); },
       0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 360.0, 0.0, 0.0},
      {"no throat and no forces: U 0",
       [&] { return Rib_Weld(0.0, 0.0, 0.0, 0.0, Plate(GRADE_S235, 10.0), Plate(GRADE_S235, 10.0)); }, 0.0, 0.0, 0.0,
       0.0, 0.0, 0.0, 360.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Weld_Joint j = c.joint();
    int result = -1;
    Verify(j, 1, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(j.F_sigma_perp, c.F_sigma, 1e-6);
    EXPECT_NEAR(j.F_tau_perp, c.F_tau, 1e-6);
    EXPECT_NEAR(j.sigma_perp, c.sigma, 1e-9);
    EXPECT_NEAR(j.tau_perp, c.tau_perp, 1e-9);
    EXPECT_NEAR(j.tau_parallel, c.tau_par, 1e-9);
    EXPECT_NEAR(j.sigma_1_w_Ed, c.sigma_1, 1e-9);
    EXPECT_NEAR(j.f1w_d, c.f1, 1e-9);
    EXPECT_NEAR(j.f2w_d, c.f2, 1e-9);
    EXPECT_NEAR(j.U, c.U, 1e-9);
  }
}

// Plate 2 of own values f_u 300, beta_w 0.85 against plate 1 of 360:
// f1w,d = 300/(0.85 * 1.25) = 282.35, f2w,d = 0.9 * 300 / 1.25 = 216.00.
TEST_F(Weld_Verification_Test, WeakerPlateGivesTheStrength) {
  Plate_Record own = Plate(GRADE_S235, 10.0);
  own.material.own_values = 1;
  for (Strength_Pair& band : own.material.band) band = {200.0, 300.0};
  own.material.beta_w = 0.85;
  Weld_Joint j = Rib_Weld(4.0, 40000.0, 0.0, 0.0, Plate(GRADE_S235, 10.0), own);
  const std::string lines = Verify(j, 0);
  EXPECT_NEAR(j.f1w_d, 300.0 / (0.85 * 1.25), 1e-9);
  EXPECT_NEAR(j.f2w_d, 0.9 * 300.0 / 1.25, 1e-9);
  EXPECT_NE(lines.find(Cp("f╬\\1w,d╬r = 282.35 N/mm²")), std::string::npos) << lines;
  EXPECT_NE(lines.find(Cp("f╬\\2w,d╬r = 216.00 N/mm²")), std::string::npos) << lines;
}

// With the German annex a weaker part thicker than 40 mm takes the f_u of
// its band t <= 40 mm: S235 W of 45 mm has 340 N/mm² in force and 360 in
// that band; f1w,d = f_u / (0.8 * 1.25).
TEST_F(Weld_Verification_Test, GermanAnnexTakesTheThinBandOfAThickPlate) {
  for (const bool german : {true, false}) {
    SCOPED_TRACE(german ? "NA_DE on" : "NA_DE off");
    Use_German_Annex(german);
    Weld_Joint j = Rib_Weld(5.0, 40000.0, 0.0, 0.0, Plate(GRADE_S235, 20.0), Plate(12, 45.0));  // S235 W
    Verify(j, 0);
    EXPECT_EQ(j.plate_2.material.f_u, 340.0);
    EXPECT_NEAR(j.f1w_d, (german ? 360.0 : 340.0) / (0.8 * 1.25), 1e-9);
  }
}

// The line that names the part whose f_u a weld takes: the weaker of the
// two, each by its own thickness (Verify_Weld_Joint derives them so), and
// only where that f_u is of a band above 40 mm.  S355: 490 N/mm² to 40 mm
// (the grade table), 470 for 40 < t <= 80 mm (EN 1993-1-1 Table 3.1) and for
// 80 < t <= 100 mm (EN 10025-2); S235 W (EN 1993-1-1 Table 3.1): 360 to 40
// mm, 340 above, the German annex taking 360 for the thicker plate.
TEST_F(Weld_Verification_Test, TheLineNamesThePartWhoseTensileStrengthTheWeldTakes) {
  const struct {
    const char* source;
    Plate_Record part_1, part_2;
    bool german;
    const char* line;  // UTF-8; empty: none
  } rows[] = {
      {"S355 web 12 mm, flange 90 mm: the flange's 470", Plate(GRADE_S355, 12.0), Plate(GRADE_S355, 90.0), false,
       "f╬\\u╬r = 470 N/mm² für die Nähte (Gurt, t = 90.0 mm)"},
      {"S355 web 40.001 mm, flange 20 mm: the web's 470, above 40 mm", Plate(GRADE_S355, 40.001),
       Plate(GRADE_S355, 20.0), false, "f╬\\u╬r = 470 N/mm² für die Nähte (Steg, t = 40.001 mm)"},
      {"S235 15 mm and 15 mm: one band, no line", Plate(GRADE_S235, 15.0), Plate(GRADE_S235, 15.0), false, ""},
      {"S235 W 45 mm: its 340", Plate(GRADE_S235, 20.0), Plate(12, 45.0), false,
       "f╬\\u╬r = 340 N/mm² für die Nähte (Gurt, t = 45.0 mm)"},
      {"S235 W 45 mm, German annex: the first band's 360", Plate(GRADE_S235, 20.0), Plate(12, 45.0), true,
       "f╬\\u╬r = 360 N/mm² für die Nähte (Gurt, NA-DE: Wert für t ≤ 40 mm)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Use_German_Annex(row.german);
    const std::string lines = List_Text_Of(
        [&](std::FILE* list) { Write_Weld_Strength_Part(list, {row.part_1, "Steg"}, {row.part_2, "Gurt"}); });
    EXPECT_EQ(lines, *row.line ? Line(row.line) : "");
  }
  Use_German_Annex(false);
}

TEST_F(Weld_Verification_Test, UtilisationJustAboveOneCountsAsOne) {
  // Only tau_parallel: sigma_1 = 3^(1/2) tau = 1.0005 * 360.
  const double tau = 1.0005 * 360.0 / std::sqrt(3.0);
  Weld_Joint j = Rib_Weld(5.0, 0.0, 0.0, tau * 5.0 * 1000.0, Plate(GRADE_S235, 10.0), Plate(GRADE_S235, 10.0));
  const std::string lines = Verify(j, 0);
  EXPECT_EQ(j.U, 1.0);
  // σ_1,w,Ed above f_1w,d by 1.0005 counts as 1: the line names the band (it
  // read "U_w,1 = 1.000  ≤  1" beside σ_1,w,Ed > f_1w,d).
  EXPECT_EQ(lines, Marked("σ╬\\1,w,Ed╬r = 360.18 N/mm²  >  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 1.0005 < 1.001: "
                          "gilt als 1  ≤  1",
                          Ok()));
  Weld_Joint over = Rib_Weld(5.0, 0.0, 0.0, 1.2 * tau * 5.0 * 1000.0, Plate(GRADE_S235, 10.0), Plate(GRADE_S235, 10.0));
  int result = -1;
  Verify(over, 0, &result);
  EXPECT_EQ(result, 0);  // a utilisation above 1 is no failure
  EXPECT_NEAR(over.U, 1.2 * 1.0005, 1e-9);
}

TEST_F(Weld_Verification_Test, RailWeldAtDepthZero) {
  Weld_Joint j = Rail_Weld(-60000.0, 12000.0);
  EXPECT_EQ(Verify(j, 0),
            " zweiseitige Naht, nur eine Seite wird betrachtet " + Purple() + "\n" +
                Marked("σ╬\\1,w,Ed╬r = 66.24 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.184  <  1", Ok()) +
                Marked("σ╬\\2,w,Ed╬r = 15.91 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  →  U╬\\w,2╬r = 0.061  <  1", Ok()));
}

TEST_F(Weld_Verification_Test, RailWeldAtDepthOne) {
  Weld_Joint j = Rail_Weld(-60000.0, 12000.0);
  EXPECT_EQ(Verify(j, 1),
            " zweiseitige Naht, nur eine Seite wird betrachtet " + Purple() + "\n" +
                Line("Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(σ╬\\s╬r) = -63.64 kN/m, F╬\\Ed╬r(τ╬\\s╬r) = -148.49 kN/m") +
                Line("Spannungen auf der wirksamen Nahtfläche:  σ╬\\s╬r = 15.91 N/mm², τ╬\\s╬r = 37.12 N/mm²") +
                Line("σ╬\\1,w,Ed╬r = (σ╬\\s╬r² + 3╬/.╬r(τ╬\\s╬r² + τ╬\\p╬r²))╬/1/2╬r = 66.24 N/mm²") +
                Line("Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 360.00 N/mm²") +
                Marked("σ╬\\1,w,Ed╬r = 66.24 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.184  <  1", Ok()) +
                Line("σ╬\\2,w,Ed╬r = |σ╬\\s╬r| = 15.91 N/mm²") +
                Line("Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / γ╬\\M2╬r = 259.20 N/mm²") +
                Marked("σ╬\\2,w,Ed╬r = 15.91 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  →  U╬\\w,2╬r = 0.061  <  1", Ok()));
}

// Depth 2: the input check's lines, then the heading and the full formulas
// 0.3 cm in; the indent restored.
TEST_F(Weld_Verification_Test, RailWeldAtDepthTwo) {
  Weld_Joint j = Rail_Weld(0.0, 12000.0);
  const std::string lines = Indented_List_Of([&](std::FILE* list) { Verify_Weld_Joint(&j, list, 2); });
  const auto at = [](const char* indent, const std::string& utf8) { return std::string(indent) + " " + Cp(utf8) + "\n"; };
  const auto marked = [](const char* indent, const std::string& utf8, const std::string& marker) {
    return std::string(indent) + " " + Cp(utf8) + "  " + marker + "\n";
  };
  EXPECT_EQ(lines,
            marked("[0.0]", "Blechdicke t╬\\1╬r = 15.0 mm > 4.0 mm", Ok()) +
                marked("[0.0]", "Blechdicke t╬\\2╬r = 15.0 mm > 4.0 mm", Ok()) +
                marked("[0.0]", "Nahtdicke a = 4.0 mm > a╬\\min╬r = 3 mm", Ok()) +
                at("[0.0]", "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 200.0 mm") +
                marked("[0.0]", "wirksame Nahtlänge l╬\\eff╬r = 200.0 mm > 30 mm", Ok()) +
                marked("[0.0]", "wirksame Nahtlänge l╬\\eff╬r = 200.0 mm > 6╬/.╬ra = 24.0 mm", Ok()) +
                at("[0.0]", "╬HTragfähigkeit einer Kehlnaht") +
                "[0.3] " + Cp("zweiseitige Naht, nur eine Seite wird betrachtet ") + Purple() + "\n" +
                at("[0.3]", "Bemessungswerte der im Wurzelpunkt wirkenden maximalen Kräfte:") +
                at("[0.3]", "F╬\\Vs,Ed╬r = V╬\\s,Ed╬r / l╬\\eff╬r = 60.00 kN/m") +
                at("[0.3]", "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (α = 45.00°):") +
                at("[0.3]", "F╬\\Ed╬r(σ╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(α) + F╬\\Vs,Ed╬r╬/.╬rcos(α) = 42.43 kN/m") +
                at("[0.3]", "F╬\\Ed╬r(τ╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rcos(α) - F╬\\Vs,Ed╬r╬/.╬rsin(α) = -42.43 kN/m") +
                at("[0.3]", "F╬\\Ed╬r(τ╬\\p╬r) = 0") +
                at("[0.3]", "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:") +
                at("[0.3]", "σ╬\\s╬r = F╬\\Ed╬r(σ╬\\s╬r)/a = 10.61 N/mm², τ╬\\s╬r = F╬\\Ed╬r(τ╬\\s╬r)/a = 10.61 N/mm², "
                            "τ╬\\p╬r = 0") +
                at("[0.3]", "Bedingung 1:") +
                at("[0.3]", "σ╬\\1,w,Ed╬r = (σ╬\\s╬r² + 3╬/.╬r(τ╬\\s╬r² + τ╬\\p╬r²))╬/1/2╬r = 21.21 N/mm²") +
                at("[0.3]", "Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = "
                            "360.00 N/mm²,  f╬\\u╬r = 360.0 N/mm²,  β╬\\w╬r = 0.80") +
                marked("[0.3]", "σ╬\\1,w,Ed╬r = 21.21 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.059  <  1", Ok()) +
                at("[0.3]", "Bedingung 2:") + at("[0.3]", "σ╬\\2,w,Ed╬r = |σ╬\\s╬r| = 10.61 N/mm²") +
                at("[0.3]", "Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / γ╬\\M2╬r = 259.20 N/mm²,  "
                            "f╬\\u╬r = 360.0 N/mm²") +
                marked("[0.3]", "σ╬\\2,w,Ed╬r = 10.61 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  →  U╬\\w,2╬r = 0.041  <  1", Ok()));
  EXPECT_EQ(Get_Paragraph_Indent(), 0.0);
}

TEST_F(Weld_Verification_Test, GivenForcesAtDepthTwo) {
  Weld_Joint j = Rib_Weld(5.0, 300000.0, 300000.0, 200000.0, Plate(GRADE_S275, 20.0), Plate(GRADE_S275, 20.0));
  const std::string lines = Verify(j, 2);
  EXPECT_NE(lines.find(Line("bezogene Nahtkräfte: F╬\\Ed╬r(σ╬\\s╬r) = F╬\\Ed╬r(σ╬\\s╬r)/l╬\\eff╬r = 300.00 kN/m, "
                            "F╬\\Ed╬r(τ╬\\s╬r) = F╬\\Ed╬r(τ╬\\s╬r)/l╬\\eff╬r = 300.00 kN/m,") +
                       Line("F╬\\Ed╬r(τ╬\\p╬r) = F╬\\Ed╬r(τ╬\\p╬r)/l╬\\eff╬r = 200.00 kN/m")),
            std::string::npos)
      << lines;
  // Mode 1 has no notice of the two-sided weld.
  EXPECT_EQ(lines.find(Cp("zweiseitige Naht")), std::string::npos) << lines;
}

// A weld shorter than 6 a keeps its notice and is still verified with its
// full length: l_w 40, a 8 (30 mm holds, 6a = 48 mm does not).
TEST_F(Weld_Verification_Test, ShortWeldIsStillVerified) {
  Weld_Joint j = Joint(WELD_LOAD_ON_LENGTH, 8.0, 40.0, Plate(GRADE_S235, 15.0), Plate(GRADE_S235, 15.0));
  j.N = -20000.0;
  int result = -1;
  const std::string lines = Verify(j, 0, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(j.l_eff, 40.0);
  EXPECT_NE(lines.find(" " + Cp("wirksame Nahtlänge l╬\\eff╬r = 40.0 mm < 6╬/.╬ra = 48.0 mm  →  statisch nicht wirksam ") +
                       Purple()),
            std::string::npos)
      << lines;
  // F_N = 10000/40 = 250 N/mm: sigma = tau = 250 sin 45° / 8, sigma_1 =
  // 2 sigma; condition 1 governs: 2 sigma / 360 > sigma / 259.2.
  EXPECT_NEAR(j.sigma_1_w_Ed, 2.0 * 250.0 * SIN_45 / 8.0, 1e-9);
  EXPECT_NEAR(j.U, 2.0 * 250.0 * SIN_45 / 8.0 / 360.0, 1e-9);
}

// The failures: U = -1 and result 1, never a utilisation with "ok" for the
// check that failed.
TEST_F(Weld_Verification_Test, Failures) {
  struct Case {
    const char* source;
    std::function<Weld_Joint()> joint;
    std::string line;  // expected somewhere in the depth-0 list, UTF-8 converted
  };
  Partial_Safety_Factors zero_factors = Standard_Factors();
  zero_factors.gamma_M2 = 0.0;
  Partial_Safety_Factors tiny_factors = Standard_Factors();
  tiny_factors.gamma_M2 = 0.0005;
  const std::vector<Case> cases = {
      {"a plate of 3 mm", [&] {
         Weld_Joint j = Rail_Weld(-60000.0, 12000.0);
         j.plate_1.t = 3.0;
         return j;
       }, Marked("Blechdicke t╬\\1╬r = 3.0 mm < 4.0 mm", Not_Ok())},
      {"no weld length in mode 0", [&] {
         Weld_Joint j = Rail_Weld(-60000.0, 12000.0);
         j.weld.l_w = 0.0;
         return j;
       }, " " + Cp("wirksame Nahtlänge = 0  →  Kräfte nicht ermittelbar ") + Red() + "\n"},
      {"no throat with forces", [&] {
         return Rib_Weld(0.0, 50000.0, 0.0, 0.0, Plate(GRADE_S235, 10.0), Plate(GRADE_S235, 10.0));
       }, " " + Cp("wirksame Nahtdicke = 0  →  Spannungen nicht ermittelbar ") + Red() + "\n"},
      {"gamma_M2 0", [&] {
         Weld_Joint j = Rail_Weld(-60000.0, 12000.0);
         j.factors = &zero_factors;
         return j;
       }, Divisor_Error_Line("(γ╬\\M2╬r ≤ 0.001)")},
      {"gamma_M2 0.0005", [&] {
         Weld_Joint j = Rail_Weld(-60000.0, 12000.0);
         j.factors = &tiny_factors;
         return j;
       }, Divisor_Error_Line("(γ╬\\M2╬r ≤ 0.001)")},
      {"no factor block", [&] {
         Weld_Joint j = Rail_Weld(-60000.0, 12000.0);
         j.factors = nullptr;
         return j;
       }, Divisor_Error_Line("(γ╬\\M2╬r nicht gegeben)")},
      // S350 MC has no correlation factor (EN 1993-1-8 Table 4.1): no
      // strength of condition 1 can be formed; condition 2 still runs.
      {"plates of S350 MC", [&] {
         return Rib_Weld(4.0, 50000.0, 0.0, 0.0, Plate(36, 10.0), Plate(36, 10.0));
       }, Divisor_Error_Line("(β╬\\w╬r ≤ 0.001)")},
      {"a force per length that is not finite", [&] {
         return Rib_Weld(4.0, 0.0, 0.0, std::numeric_limits<double>::infinity(), Plate(GRADE_S235, 10.0),
                         Plate(GRADE_S235, 10.0));
       }, Divisor_Error_Line("(Ausnutzungsgrad nicht bestimmbar)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Weld_Joint j = c.joint();
    int result = -1;
    const std::string lines = Verify(j, 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(j.U, -1.0);
    EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
    EXPECT_EQ(lines.find(Cp("f╬\\1w,d╬r = 360.00 N/mm²  →  U")), std::string::npos) << lines;
  }
}

// The directional method on its own, when the forces or the throat fail,
// stores the failure value of every check (it once stored U = 1000, which
// the utilisation unit reads as a computed utilisation far above 1 and a
// caller that took it as it stood would have listed as "nicht ok" rather
// than failed).  A condition's strength failure fails the same way.
TEST_F(Weld_Verification_Test, A_Failed_Weld_Stores_The_Failure_Value) {
  const std::vector<std::pair<const char*, std::function<Weld_Joint()>>> cases = {
      {"no weld length in mode 0",
       [&] {
         Weld_Joint j = Rail_Weld(-60000.0, 12000.0);
         j.weld.l_w = 0.0;
         return j;
       }},
      {"no throat with forces",
       [&] { return Rib_Weld(0.0, 50000.0, 0.0, 0.0, Plate(GRADE_S235, 10.0), Plate(GRADE_S235, 10.0)); }},
  };
  for (const auto& [source, make] : cases) {
    SCOPED_TRACE(source);
    Weld_Joint j = make();
    ASSERT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0), 0);
    EXPECT_EQ(Check_Weld_Stresses(&j, nullptr, 0), 1);
    EXPECT_EQ(j.U, UTILISATION_FAILED);
    EXPECT_TRUE(Utilisation_Failed(j.U));
    EXPECT_EQ(j.sigma_1_w_Ed, 0.0);
  }
}

// A joint without the length rule (the rail welds, whose length is the
// wheel's spreading length): no minimum-length line, whatever the length;
// the same joint with it keeps its notice (ShortWeldIsStillVerified).
TEST_F(Weld_Verification_Test, Without_The_Length_Rule_No_Minimum_Length_Line) {
  Weld_Joint j = Joint(WELD_LOAD_ON_LENGTH, 8.0, 40.0, Plate(GRADE_S235, 15.0), Plate(GRADE_S235, 15.0));
  j.N = -20000.0;
  j.length_rule = 0;
  for (const int depth : {0, 2}) {
    SCOPED_TRACE(depth);
    int result = -1;
    const std::string lines = Verify(j, depth, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(lines.find(Cp("nicht wirksam")), std::string::npos) << lines;
    EXPECT_EQ(lines.find(Cp("6╬/.╬ra")), std::string::npos) << lines;
    EXPECT_NEAR(j.U, 2.0 * 250.0 * SIN_45 / 8.0 / 360.0, 1e-9);
  }
}

// A joint whose throat rules its caller lists once for several welds: a
// throat of 2.5 mm below the 3 mm of EN 1993-1-8 4.5.2(2) gets no line of
// its own, still sets the note of EN 1993-1-8, and its U is the same.
TEST_F(Weld_Verification_Test, Throat_Rules_Listed_By_The_Caller_Get_No_Line) {
  const std::string thin = Cp("Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm");
  double U_listed = 0.0;
  for (const int listed : {1, 0}) {
    SCOPED_TRACE(listed);
    Weld_Joint j = Rib_Weld(2.5, 100000.0, 100000.0, 0.0, Plate(GRADE_S235, 10.0), Plate(GRADE_S235, 10.0));
    j.throat_rules_listed = listed;
    EC3_1_8_Note_Flag = 0;
    int result = -1;
    const std::string lines = Verify(j, 1, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(lines.find(thin) != std::string::npos, listed == 1) << lines;
    EXPECT_EQ(EC3_1_8_Note_Flag, 1);
    if (listed) U_listed = j.U;
    EXPECT_EQ(j.U, U_listed);
  }
  EC3_1_8_Note_Flag = 0;
}

}  // namespace

// A weld that is there and carries a stress, whose strength comes out as 0
// (γ_M2 = 10⁶: f_1w,d = 360/(0.8·10⁶) = 0.00045 N/mm², f_2w,d = 0.9·360/10⁶
// = 0.00032 N/mm², both within ±0.001), is not verified: the check fails
// with its line, now red, whose text is the reason of the run's failed
// verdict.  "nicht geführt" stays for a weld that carries nothing.
TEST_F(Weld_Verification_Test, A_Loaded_Weld_Of_No_Strength_Fails_An_Unloaded_One_Is_Not_Verified) {
  factors_.gamma_M2 = 1e6;
  struct Row {
    const char* source;
    double N, V;
    int result;
    const char* line;  // the first condition's line (code page 850 after Cp)
    const char* reason;
  } rows[] = {
      {"loaded: N -60 kN, V 12 kN", -60000.0, 12000.0, 1, "f╬\\1w,d╬r = 0  →  Nachweis wird nicht geführt ",
       "f╬\\1w,d╬r = 0  →  Nachweis wird nicht geführt"},
      {"unloaded", 0.0, 0.0, 0, "f╬\\1w,d╬r = 0  →  Nachweis wird nicht geführt ", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Clear_Verdict_Reasons();
    Weld_Joint j = Rail_Weld(row.N, row.V);
    int result = -1;
    const std::string lines = Verify(j, 0, &result);
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(Utilisation_Failed(j.U), row.result == 1);
    const std::string marker = row.result ? Red() : Purple();
    EXPECT_NE(lines.find(" " + Cp(row.line) + marker + "\n"), std::string::npos) << lines;
    EXPECT_EQ(First_Verdict_Reason(), row.reason ? Cp(row.reason) : "");
  }
  Clear_Verdict_Reasons();
}
