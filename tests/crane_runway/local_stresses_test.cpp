// Local stress verification by hand calculation: the web under the wheel
// to EN 1993-6 5.7 with the comparison stress of EN 1993-1-1 (6.1), the
// flange as a cantilever at the fillet, the bottom-flange capacity to
// EN 1993-6 6.7 and the three bottom-flange check points.
#include "crane_runway/local_stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "load_intro_fixtures.h"
#include "support/code_page_text.h"

using namespace load_intro_test;
using output_test::List_Capture;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// The results of a record, for comparing a run with a list and one without.
void Expect_Same_Results(const Load_Introduction_Work& a, const Load_Introduction_Work& b) {
  EXPECT_EQ(a.U_local_normal, b.U_local_normal);
  EXPECT_EQ(a.U_local_shear, b.U_local_shear);
  EXPECT_EQ(a.U_normal, b.U_normal);
  EXPECT_EQ(a.U_shear, b.U_shear);
  EXPECT_EQ(a.U_comparison, b.U_comparison);
  for (int i = 0; i < FLANGE_CHECK_POINTS; ++i) EXPECT_EQ(a.U_at[i], b.U_at[i]);
  EXPECT_EQ(a.U_max, b.U_max);
}

// Verifies the record once without and once with a list at the depth;
// the list's text.
std::string Verify_Both_Ways(Load_Introduction_Work* w, int depth, int* result = nullptr) {
  Load_Introduction_Work silent = *w;
  const int silent_result = Verify_Local_Stresses(&silent, nullptr, depth);
  List_Capture list;
  const int listed_result = Verify_Local_Stresses(w, list.get(), depth);
  Close_Text_Block(list.get());
  EXPECT_EQ(silent_result, listed_result);
  Expect_Same_Results(silent, *w);
  if (result) *result = listed_result;
  return list.text();
}

// Girder G under a wheel of 100 kN spread over s_w = 144 mm.
Load_Introduction_Work Web_Of_G() {
  Load_Introduction_Work w = Work_On_G();
  w.F_z_Ed = 100.0 * KN;
  w.load_length = 144.0;
  return w;
}

}  // namespace

TEST(LocalStresses, WebUnderTheWheelOfGirderG) {
  // sigma_oz = -100000/(10·144) = -69.44, tau_oxz = 0.2 sigma_oz = -13.89.
  // Local: 69.44/235 = 0.296, 13.89/135.68 = 0.102; with sigma_T 30:
  // (30 + 69.44)/235 = 0.423.  Global (crane girder), sigma_x -120, tau 40:
  // 120/235 = 0.511, (40 + 13.89)/135.68 = 0.397, sigma_v² = 120² + 69.44²
  // - 120·69.44 + 3·53.89² = 140.00², 0.596; sigma_x +120: sigma_v =
  // 190.44, 0.810.  Bending girder, sigma_x -120, tau 0: sigma_v² = 120² +
  // 69.44² - 120·69.44 = 104.35².  sigma_T never enters the global checks.
  struct Row {
    const char* source;
    int crane_girder, check_mode;
    double sigma_T, sigma_x, tau;
    double U_local_normal, U_local_shear, U_normal, U_shear, sigma_v;
    const char* lines[2];  // list text that must appear (UTF-8), at depth 2
  } rows[] = {
      {"crane girder, load alone", 1, 1, 0, 0, 0, 0.296, 0.102, 0, 0, 0,
       {"lokale Normalspannung σ╬\\oz,Ed╬r = -F╬\\z,Ed╬r/(t╬\\w╬r╬/.╬rs╬\\w╬r) = -69.4 N/mm²,  F╬\\z,Ed╬r = 100.0 kN,"
        "  s╬\\w╬r = 144.0 mm\n",
        "|τ╬\\oxz,Ed╬r| = 13.9 N/mm²  <  τ╬\\Rd╬r = 135.7 N/mm²  →  U = 0.102  <  1  "}},
      {"web bending stress 30", 1, 1, 30, 0, 0, 0.423, 0.102, 0, 0, 0,
       {"|σ╬\\oz,Ed╬r|+|σ╬\\T,Ed╬r| = 99.4 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.423  <  1  ", ""}},
      {"sigma_x -120, tau 40", 1, 0, 0, -120, 40, 0, 0, 0.511, 0.397, 140.00,
       {"|τ╬\\xz,Ed╬r|+|τ╬\\oxz,Ed╬r| = 53.9 N/mm²",
        "(σ╬\\x,Ed╬r²+σ╬\\oz,Ed╬r²-σ╬\\x,Ed╬r╬/.╬rσ╬\\oz,Ed╬r+3╬/.╬r(|τ╬\\xz,Ed╬r|+|τ╬\\oxz,Ed╬r|)²)╬/1/2╬r = 140.0"}},
      {"sigma_x +120, tau 40", 1, 0, 0, 120, 40, 0, 0, 0.511, 0.397, 190.44, {"σ╬\\v╬r = 190.4 N/mm²", ""}},
      {"sigma_T 30 left out of the global checks", 1, 0, 30, -120, 40, 0, 0, 0.511, 0.397, 140.00, {"", ""}},
      {"bending girder, sigma_x -120", 0, 0, 0, -120, 0, 0, 0, 0.511, 0, 104.35,
       {"σ╬\\v╬r = (σ╬\\x,Ed╬r²+σ╬\\oz,Ed╬r²-σ╬\\x,Ed╬r╬/.╬rσ╬\\oz,Ed╬r)╬/1/2╬r = 104.4 N/mm²\n", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Introduction_Work w = Web_Of_G();
    w.crane_girder = row.crane_girder;
    w.check_mode = row.check_mode;
    w.sigma_T_Ed = row.sigma_T;
    w.sigma_x_Ed = row.sigma_x;
    w.tau_Ed = row.tau;
    int result = -1;
    const std::string text = Verify_Both_Ways(&w, 2, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(w.U_local_normal, row.U_local_normal, PRINTED_U);
    EXPECT_NEAR(w.U_local_shear, row.U_local_shear, PRINTED_U);
    EXPECT_NEAR(w.U_normal, row.U_normal, PRINTED_U);
    EXPECT_NEAR(w.U_shear, row.U_shear, PRINTED_U);
    EXPECT_NEAR(w.U_comparison * SIGMA_RD, row.sigma_v, PRINTED_STRESS);
    const double largest = std::fmax(std::fmax(w.U_local_normal, w.U_local_shear),
                                     std::fmax(std::fmax(w.U_normal, w.U_shear), w.U_comparison));
    EXPECT_EQ(w.U_max, largest);
    for (const char* line : row.lines) EXPECT_TRUE(Contains(text, Cp(line))) << line;
    // Without the girder's shear there is no shear verdict.
    EXPECT_EQ(Contains(text, Cp("|τ╬\\xz,Ed╬r|")), std::fabs(row.tau) > 0.001);
    EXPECT_EQ(Contains(text, Cp("lokale")), row.check_mode != 0);
  }
}

TEST(LocalStresses, CraneGirderWithoutGirderShearKeepsTheLocalShearInTheComparison) {
  // sigma_x -120, tau 0: sigma_v² = 120² + 69.44² - 120·69.44 + 3·13.89²
  // = 107.09²; no shear verdict.
  Load_Introduction_Work w = Web_Of_G();
  w.check_mode = LOCAL_CHECK_WITH_COMBINATION;
  w.sigma_x_Ed = -120.0;
  const std::string text = Verify_Both_Ways(&w, 2);
  EXPECT_NEAR(w.U_comparison * SIGMA_RD, 107.09, PRINTED_STRESS);
  EXPECT_EQ(w.U_shear, 0.0);
  EXPECT_TRUE(Contains(text, Cp("+3╬/.╬r(|τ╬\\xz,Ed╬r|+|τ╬\\oxz,Ed╬r|)²)")));
  EXPECT_FALSE(Contains(text, Cp("Schubspannung")));
}

// Two wheels whose largest pressure is 1.2 times one wheel's (a_R 199 mm):
// the local shear takes the pair's, tau_oxz = 0.2·1.2·(-69.44) = -16.67
// N/mm², but a combination's comparison stress is not monotone in the
// pressure: where the combination's sigma_x presses as the wheel does, the
// larger pressure can give the smaller sigma_v, and one wheel's governs.
// Each row takes the larger of sigma_v² = sigma_x² + sigma_o² - sigma_x
// sigma_o + 3 (|tau| + 0.2 |sigma_o|)² with one wheel's sigma_o = -69.44
// and the pair's -83.33 (by hand), and names the pair only where the
// pair's is the larger.  sigma_x walked from compression through 0 to
// tension.
TEST(LocalStresses, EachCombinationTakesTheLargerOfOneWheelAndThePair) {
  const std::string label = Cp(" (zwei Räder, a╬\\R╬r = 199.0 mm)");
  const struct {
    double sigma_x, tau;
    double one, pair;  // sigma_v by hand, N/mm²
  } rows[] = {
      {-300.0, 0.0, 273.071, 269.774}, {-200.0, 0.0, 177.517, 176.383}, {-200.0, 40.0, 199.112, 199.778},
      {-120.0, 0.0, 107.088, 110.353}, {0.0, 40.0, 116.338, 128.755},   {120.0, 40.0, 190.441, 202.430},
      {200.0, 0.0, 243.496, 253.859},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.sigma_x) + ", tau " + std::to_string(row.tau));
    Load_Introduction_Work w = Web_Of_G();
    w.check_mode = LOCAL_CHECK_WITH_COMBINATION;
    w.pressure_factor = 1.2;
    w.wheel_pair_a_R = 199.0;
    w.sigma_x_Ed = row.sigma_x;
    w.tau_Ed = row.tau;
    const std::string text = Verify_Both_Ways(&w, 2);
    const bool pair = row.pair > row.one;
    EXPECT_NEAR(w.U_comparison * SIGMA_RD, std::fmax(row.one, row.pair), PRINTED_STRESS);
    EXPECT_EQ(Contains(text, Cp("σ╬\\v╬r") + label), pair) << text;
    if (row.tau > 0.0) {
      EXPECT_NEAR(w.U_shear, (row.tau + 16.667) / TAU_RD, PRINTED_U);
      EXPECT_TRUE(Contains(text, Cp("|τ╬\\xz,Ed╬r|+|τ╬\\oxz,Ed╬r|") + label)) << text;
    }
    // One wheel: the same row without the pair, and no label.
    Load_Introduction_Work one = Web_Of_G();
    one.check_mode = LOCAL_CHECK_WITH_COMBINATION;
    one.sigma_x_Ed = row.sigma_x;
    one.tau_Ed = row.tau;
    EXPECT_FALSE(Contains(Verify_Both_Ways(&one, 2), label));
    EXPECT_NEAR(one.U_comparison * SIGMA_RD, row.one, PRINTED_STRESS);
  }
}

// The load alone of two wheels: the local normal stress names the pair
// only where its point is the pair's (local_pair), the local shear where
// the largest pressure of both exceeds one wheel's.
TEST(LocalStresses, TheLocalChecksNameThePairWhereTheyTakeIt) {
  const std::string label = Cp(" (zwei Räder, a╬\\R╬r = 1000.0 mm)");
  const struct {
    int local_pair;
    double local_factor, factor, sigma_T;
    double U_local_normal, U_local_shear;  // by hand: (|sigma_T| + f_l·69.44)/235, 0.2·f·69.44/135.68
  } rows[] = {
      {1, 1.0, 1.0, 45.0, 0.48700, 0.10237},    // the web bending of both adds, the pressures do not
      {1, 1.0849, 1.0854, 45.0, 0.51209, 0.11111},
      {0, 1.0, 1.0018, 0.0, 0.29551, 0.10255},  // only the largest pressure adds (no web bending)
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.local_factor);
    Load_Introduction_Work w = Web_Of_G();
    w.wheel_pair_a_R = 1000.0;
    w.local_pair = row.local_pair;
    w.local_pressure_factor = row.local_factor;
    w.pressure_factor = row.factor;
    w.sigma_T_Ed = row.sigma_T;
    const std::string text = Verify_Both_Ways(&w, 2);
    EXPECT_NEAR(w.U_local_normal, row.U_local_normal, 5e-5);
    EXPECT_NEAR(w.U_local_shear, row.U_local_shear, 5e-5);
    EXPECT_EQ(Contains(text, Cp("|σ╬\\oz,Ed╬r|") + label) || Contains(text, Cp("|σ╬\\T,Ed╬r|") + label),
              row.local_pair != 0)
        << text;
    EXPECT_EQ(Contains(text, Cp("|τ╬\\oxz,Ed╬r|") + label), row.factor > 1.0) << text;
    // The two factors with the digits that tell them apart.
    if (row.local_factor == 1.0849) {
      EXPECT_TRUE(Contains(text, Cp("σ╬\\oz,Ed╬r = -1.0849╬/.╬rF╬\\z,Ed╬r"))) << text;
    }
  }
}

TEST(LocalStresses, ShortLineAtDepthOneAndVerdictsOnlyAtDepthZero) {
  Load_Introduction_Work w = Web_Of_G();
  w.sigma_x_Ed = -120.0;
  w.tau_Ed = 40.0;
  const std::string short_text = Verify_Both_Ways(&w, 1);
  EXPECT_TRUE(Contains(short_text, Cp("lokale Spannungen σ╬\\oz,Ed╬r = -69.4 N/mm²,  τ╬\\oxz,Ed╬r = -13.9 N/mm²\n")));
  EXPECT_TRUE(Contains(short_text, Cp("Spannungen σ╬\\x,Ed╬r = -120.0 N/mm²,  τ╬\\xz,Ed╬r = 40.0 N/mm²\n")));
  EXPECT_FALSE(Contains(short_text, "Vergleichsspannung"));
  const std::string verdicts = Verify_Both_Ways(&w, 0);
  EXPECT_FALSE(Contains(verdicts, "Spannungen"));
  EXPECT_TRUE(Contains(verdicts, Cp("σ╬\\v╬r = 140.0 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.596  <  1  ") + OK));
}

TEST(LocalStresses, FlangeBendingAtTheFillet) {
  // t_w 8, t_f 10, weld a 4: c = 4·√2 = 5.657.  F 100 kN on s_s' 200:
  // q = 500 N/mm, l = (200 - 2·5.657 - 8)/2 = 90.34, M = -500·90.34²/2 =
  // -2.04 kNm.  The moment is carried along the girder over the load's
  // bearing length spread through the flange, l_eff = s_s + 2 t_f: s_s 980
  // gives l_eff = 1000 mm, W = 1000·10²/6 = 16.67 cm³, sigma_oy = 122.43, U =
  // 0.521; s_s 100 gives l_eff = 120 mm, W = 2.00 cm³, sigma_oy = 1020.24.
  // s_s' 60: l = 20.34, M = -1666.7·20.34²/2 = -0.345 kNm: over l_eff 1000
  // sigma_oy = 20.69, U = 0.088 < 0.1, not relevant; over its bearing of
  // 100 mm (l_eff 120) sigma_oy = 172.43, U = 0.734, relevant; a bearing of
  // no length still spreads over 2 t_f = 20 mm: sigma_oy = 1034.61.  s_s'
  // 15 < 2c + t_w: l = 0, nothing.  With sigma_x -100 a relevant one has
  // sigma_v² = 100² + sigma_oy² + 100·sigma_oy (the signed stresses:
  // sigma_oy is a magnitude): 192.95, 1073.73, 238.70, 1088.06.
  struct Row {
    const char* source;
    double s_s_girder, s_s;
    double sigma_oy, sigma_v;
    bool relevant;
    const char* strip_line;  // UTF-8, the length that carries the moment
  } rows[] = {
      {"s_s' 200, l_eff 1000", 200.0, 980.0, 122.43, 192.95, true, "s╬\\s╬r + 2╬/.╬rt╬\\f╬r = 1000.0 mm"},
      {"s_s' 200, l_eff 120", 200.0, 100.0, 1020.24, 1073.73, true, "s╬\\s╬r + 2╬/.╬rt╬\\f╬r = 120.0 mm"},
      {"s_s' 60, l_eff 1000", 60.0, 980.0, 20.69, 0.0, false, "s╬\\s╬r + 2╬/.╬rt╬\\f╬r = 1000.0 mm"},
      {"s_s' 60, l_eff 120", 60.0, 100.0, 172.43, 238.70, true, "s╬\\s╬r + 2╬/.╬rt╬\\f╬r = 120.0 mm"},
      {"s_s' 60, a bearing of no length", 60.0, 0.0, 1034.61, 1088.06, true, "s╬\\s╬r + 2╬/.╬rt╬\\f╬r = 20.0 mm"},
      {"s_s' 15, shorter than the fillets and the web", 15.0, 100.0, 0.0, 0.0, false, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Introduction_Work w = Work_On_G();
    w.crane_girder = 0;
    w.section.t_w = 8.0;
    w.section.t_fo = 10.0;
    w.section.rolled = 0;
    w.section.a_o = 4.0;
    w.flange_bending = 1;
    w.F_z_Ed = 100.0 * KN;
    w.load_length = row.s_s_girder;
    w.bearing_length = row.s_s;
    w.sigma_x_Ed = -100.0;  // the global checks follow only a relevant flange bending
    const std::string text = Verify_Both_Ways(&w, 2);
    EXPECT_NEAR(w.U_max, row.relevant ? row.sigma_v / SIGMA_RD : row.sigma_oy / SIGMA_RD, PRINTED_U);
    EXPECT_NEAR(w.U_local_normal, row.relevant ? row.sigma_oy / SIGMA_RD : 0.0, PRINTED_U);
    EXPECT_EQ(Contains(text, Cp("U < 0.1  →  Nachweis nicht relevant\n")), !row.relevant);
    EXPECT_EQ(w.U_normal > 0.0, row.relevant);
    EXPECT_EQ(Contains(text, "Vergleichsspannung"), row.relevant);
    EXPECT_FALSE(Contains(text, "-0.00"));
    if (row.strip_line) {
      EXPECT_TRUE(Contains(text, Cp(std::string("(Biegung über l╬\\eff╬r = ") + row.strip_line +
                                    " längs des Trägers)\n")))
          << text;
      EXPECT_TRUE(Contains(Verify_Both_Ways(&w, 1), Cp(std::string("(Biegung über l╬\\eff╬r = ") + row.strip_line)));
    }
    if (row.s_s_girder == 200.0 && row.s_s == 980.0) {
      EXPECT_TRUE(Contains(text, Cp("q = -F╬\\z,Ed╬r/s╬\\s╬r' = -0.50 kN/mm,  s╬\\s╬r' = 200.0 mm\n")));
      EXPECT_TRUE(Contains(text, Cp("|M|/W = 122.4 N/mm²,  M = q╬/.╬rl²/2 = -2.04 kNm,  W = l╬\\eff╬r╬/.╬rt╬\\f╬r²/6 = "
                                    "16.67 cm³,  l = 90.3 mm")));
      EXPECT_NEAR(w.U_normal, 100.0 / SIGMA_RD, CLOSED_FORM);
    }
  }
}

TEST(LocalStresses, BottomFlangeCapacity) {
  // EN 1993-6 6.7, rolled b 300, t_w 11, t_f 19, r 27, n 30, l_eff 245.8:
  // m = (300 - 11)/2 - 30 - 0.8·27 = 92.9, F_z,Rd = 245.8·19²·235/(4·92.9)
  // = 56.12 kN; with |sigma_x| 100: ·(1 - (100/235)²) = 45.95 kN.  A wheel
  // of 50 kN: U = 0.891 and 1.088.
  struct Row {
    const char* source;
    double sigma_x, F_Rd_kN;
    const char* resistance_line;
  } rows[] = {
      {"no global stress", 0.0, 56.12, "[1-(σ╬\\x,Ed╬r/σ╬\\Rd╬r)²] = 56.1 kN\n"},
      {"sigma_x +100", 100.0, 45.95, "[1-(σ╬\\x,Ed╬r/σ╬\\Rd╬r)²] = 46.0 kN\n"},
      {"sigma_x -100", -100.0, 45.95, "[1-(σ╬\\x,Ed╬r/σ╬\\Rd╬r)²] = 46.0 kN\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Introduction_Work w;
    Init_Load_Introduction_Work(&w);
    w.on_bottom_flange = 1;
    w.check_mode = LOCAL_CHECK_FLANGE_CAPACITY;
    w.section.rolled = 1;
    w.section.b_fu = 300.0;
    w.section.t_w = 11.0;
    w.section.t_fu = 19.0;
    w.section.r = 27.0;
    w.n = 30.0;
    w.l_eff = 245.8;
    w.sigma_Rd = SIGMA_RD;
    w.sigma_x_Ed = row.sigma_x;
    w.F_z_Ed = 50.0 * KN;
    const std::string text = Verify_Both_Ways(&w, 1);
    const double U = 50.0 / row.F_Rd_kN;
    EXPECT_NEAR(w.U_max, U, PRINTED_U);
    EXPECT_EQ(w.U_local_normal + w.U_normal + w.U_comparison + w.U_at[0], 0.0);  // U goes to U_max only
    EXPECT_TRUE(Contains(text, Cp(row.resistance_line)));
    EXPECT_TRUE(Contains(text, U <= 1.0 ? OK : NOT_OK));
  }
}

TEST(LocalStresses, BottomFlangeCheckPoints) {
  // Point 0: sigma_x = -60 + 20 = -40, sigma_y = -100, tau 30:
  // 40/235 = 0.170, 100/235 = 0.426, 30/135.68 = 0.221; sigma_v1 =
  // (40² + 3·30²)^½ = 65.57, sigma_v2 = (40² + 100² - 40·100 + 3·30²)^½ =
  // 101.49, U(0) = 0.432.  Point 1 only sigma_uy 50: 50/235 = 0.213, no
  // comparison stress.  Point 2 nothing: skipped.
  Load_Introduction_Work w = Work_On_G();
  w.on_bottom_flange = 1;
  w.check_mode = LOCAL_CHECK_FLANGE_POINTS;
  w.sigma_x_Ed_at[0] = -60.0;
  w.sigma_ux_Ed[0] = 20.0;
  w.sigma_uy_Ed[0] = -100.0;
  w.tau_Ed_at[0] = 30.0;
  w.sigma_uy_Ed[1] = 50.0;
  const std::string text = Verify_Both_Ways(&w, 2);
  EXPECT_NEAR(w.U_at[0], 101.49 / SIGMA_RD, PRINTED_U);
  EXPECT_NEAR(w.U_at[1], 50.0 / SIGMA_RD, CLOSED_FORM);
  EXPECT_EQ(w.U_at[2], 0.0);
  EXPECT_EQ(w.U_max, w.U_at[0]);
  for (const char* line : {"σ╬\\x╬r = 40.0 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.170",
                           "σ╬\\y╬r = 100.0 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.426",
                           "Schubspannung τ = 30.0 N/mm²  <  τ╬\\Rd╬r = 135.7 N/mm²  →  U = 0.221",
                           "Vergleichsspannungen σ╬\\v1╬r = (σ╬\\x╬r²+3╬/.╬rτ²)╬/1/2╬r = 65.6 N/mm²,  σ╬\\v2╬r",
                           " = 101.5 N/mm²\n", "Ausnutzung U╬\\(0)╬r = 0.432", "(1) ",
                           "σ╬\\y╬r = 50.0 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.213", "Gesamt: U = 0.432  <  1  "})
    EXPECT_TRUE(Contains(text, Cp(line))) << line;
  EXPECT_EQ(text.find("Vergleichsspannung", text.find("(1) ")), std::string::npos);
  EXPECT_FALSE(Contains(text, "(2) "));
}

TEST(LocalStresses, UtilisationNextToOneCountsAsOne) {
  // |sigma_x|/sigma_Rd with sigma_Rd 100: only 1 < U < 1.001 counts as 1, and
  // the line beside 100.04 > 100.0 names the band (it read "U = 1.000  ≤  1");
  // a U below 1 is never raised (0.9991 stays, printed 0.999).
  struct Row {
    const char* source;
    double sigma_x, U;
    const char* line;
    bool fulfilled;
  } rows[] = {{"0.9991", -99.91, 0.9991, "U = 0.999  <  1  ", true},
              {"1.0004", 100.04, 1.0, "100.04 N/mm²  >  σ╬\\Rd╬r = 100.0 N/mm²  →  U = 1.0004 < 1.001: gilt als 1  ≤  1  ",
               true},
              {"1.0011", 100.11, 1.0011, "U = 1.001  >  1  ", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Introduction_Work w = Web_Of_G();
    w.crane_girder = 0;
    w.check_mode = LOCAL_CHECK_WITH_COMBINATION;
    w.F_z_Ed = 0.0;
    w.sigma_Rd = 100.0;
    w.sigma_x_Ed = row.sigma_x;
    const std::string text = Verify_Both_Ways(&w, 0);
    EXPECT_NEAR(w.U_normal, row.U, CLOSED_FORM);
    EXPECT_TRUE(Contains(text, Cp(row.line) + (row.fulfilled ? OK : NOT_OK))) << text;
  }
}

TEST(LocalStresses, SwitchesOutsideTheModesVerifyNothing) {
  struct Row {
    const char* source;
    int on_bottom_flange, check_mode, flange_bending;
  } rows[] = {{"bottom flange, check mode 3", 1, 3, 0},
              {"on_bottom_flange 2", 2, 1, 0},
              {"flange_bending 2", 0, 1, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Introduction_Work w = Web_Of_G();
    w.sigma_x_Ed = -120.0;
    w.sigma_uy_Ed[0] = 50.0;
    w.on_bottom_flange = row.on_bottom_flange;
    w.check_mode = row.check_mode;
    w.flange_bending = row.flange_bending;
    w.U_max = w.U_normal = 0.5;  // a result of an earlier call
    int result = -1;
    const std::string text = Verify_Both_Ways(&w, 2, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(w.U_max, 0.0);
    EXPECT_EQ(w.U_normal, 0.0);
    EXPECT_TRUE(text.empty());
  }
}

// Checks that cannot be made end as failed (U_max -1, result 1, a red
// line), never as "ok".
TEST(LocalStresses, ChecksThatCannotBeMadeFail) {
  struct Row {
    const char* source;
    void (*set)(Load_Introduction_Work*);
    const char* line;
  } rows[] = {
      {"web: sigma_Rd 0 (a factor of 0 upstream)", [](Load_Introduction_Work* w) { w->sigma_Rd = 0.0; },
       "zulässige Spannung nicht ermittelbar"},
      {"web: tau_Rd 0", [](Load_Introduction_Work* w) { w->tau_Rd = 0.0; }, "zulässige Spannung nicht ermittelbar"},
      {"check points: sigma_Rd not finite",
       [](Load_Introduction_Work* w) {
         w->on_bottom_flange = 1;
         w->check_mode = LOCAL_CHECK_FLANGE_POINTS;
         w->sigma_Rd = NaN;
       },
       "zulässige Spannung nicht ermittelbar"},
      {"capacity: sigma_Rd 0",
       [](Load_Introduction_Work* w) {
         w->on_bottom_flange = 1;
         w->check_mode = LOCAL_CHECK_FLANGE_CAPACITY;
         w->sigma_Rd = 0.0;
       },
       "zulässige Spannung nicht ermittelbar"},
      {"web: sigma_x not finite", [](Load_Introduction_Work* w) { w->sigma_x_Ed = NaN; },
       "Fehler bei der Berechnung"},
      {"web: no load length", [](Load_Introduction_Work* w) { w->load_length = 0.0; }, "Fehler bei der Berechnung"},
      {"flange bending: no bearing length",
       [](Load_Introduction_Work* w) {
         w->flange_bending = 1;
         w->load_length = 0.0;
       },
       "Fehler bei der Berechnung"},
      {"check points: local stress not finite",
       [](Load_Introduction_Work* w) {
         w->on_bottom_flange = 1;
         w->check_mode = LOCAL_CHECK_FLANGE_POINTS;
         w->sigma_uy_Ed[2] = std::numeric_limits<double>::infinity();
       },
       "Fehler bei der Berechnung"},
      {"capacity: wheel beyond the web, m <= 0",
       [](Load_Introduction_Work* w) {
         w->on_bottom_flange = 1;
         w->check_mode = LOCAL_CHECK_FLANGE_CAPACITY;
         w->n = 200.0;  // m = 155 - 200 - 0.8·7.07 < 0
       },
       "Fehler bei der Berechnung (Hebelarm m = -50.7 mm ≤ 0)"},
      {"capacity: the girder's stress uses up the flange",
       [](Load_Introduction_Work* w) {
         w->on_bottom_flange = 1;
         w->check_mode = LOCAL_CHECK_FLANGE_CAPACITY;
         w->sigma_x_Ed = -250.0;  // |sigma_x| > sigma_Rd: 1 - (250/235)² < 0
       },
       "F╬\\z,Rd╬r ≤ 0: keine Tragfähigkeit des Unterflansches"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Introduction_Work w = Web_Of_G();
    w.n = 30.0;
    w.l_eff = 250.0;
    w.sigma_x_Ed_at[0] = -60.0;
    w.sigma_x_Ed = -50.0;
    row.set(&w);
    int result = 0;
    const std::string text = Verify_Both_Ways(&w, 2, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(w.U_max, -1.0);
    EXPECT_TRUE(Contains(text, RED + Cp(row.line))) << text;
    EXPECT_FALSE(Contains(text, OK));
  }
}
