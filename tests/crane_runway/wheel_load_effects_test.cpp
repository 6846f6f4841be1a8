// Local effects of a crane wheel: effective lengths on the top and the
// bottom flange, web bending from the torsion of the top flange and the
// local bending stresses of the bottom flange (EN 1993-6 5.7, 5.8, 6.7).
// Expected values are hand calculations of the standard's formulas, done
// twice; the rail values are those of the DIN 536 rail tables.
#include "crane_runway/wheel_load_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "cross_sections/cross_section_fixtures.h"
#include "materials/list_lines.h"
#include "output/verdict_markers.h"
#include "support/code_page_text.h"

using cross_section_test::Rolled;
using cross_section_test::Section;
using materials_test::List_Text_Of;

namespace {

// Tolerances.
// Values of the hand calculation given to four decimals: half a unit of the
// last digit.
constexpr double HAND_4 = 0.00005;
// Values written in the test as closed forms: double precision.
constexpr double CLOSED_FORM = 1e-9;

const double SQRT_2 = std::sqrt(2.0);

// A welded I-section without weld throats.
Cross_Section I_Section(double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu) {
  return Section(PROFILE_I, h, t_w, b_fo, t_fo, b_fu, t_fu);
}

// HE 300 B (EN 10365): h 300, b 300, t_w 11, t_f 19, r 27.
Cross_Section He_300_B() { return Rolled(Section(PROFILE_H, 300, 11, 300, 19, 300, 19), 27, 0); }

// With n = 30 mm on HE 300 B: m + n = (300 - 11)/2 - 0.8·27 = 122.9 mm,
// m = 92.9 mm.
constexpr double N_HE_300_B = 30.0;
constexpr double M_PLUS_N = 122.9;

Crane_Rail_Record Rail(int kind, int size_index, int wear, int connection) {
  Crane_Rail_Record r;
  Set_Crane_Rail_Defaults(&r);
  r.kind = kind;
  r.size_index = size_index;
  r.wear = wear;
  r.connection = connection;
  r.means = connection == RAIL_FLOATING ? RAIL_BOLTED : RAIL_CONTINUOUS_WELDS;
  Update_Crane_Rail_Properties(&r);
  return r;
}

// A55 new: b_r 150, h_r 65, I_y 179 cm⁴ (DIN 536-1).
Crane_Rail_Record A55_Floating() { return Rail(RAIL_FORM_A, 1, RAIL_NEW, RAIL_FLOATING); }
// Flat bar 50 x 30 worn by 25 %: h_r 22.5, A 1125 mm², I_y = 50·22.5³/12.
Crane_Rail_Record Worn_Flat_Bar_Shear_Resistant() { return Rail(RAIL_FLAT_BAR, 0, RAIL_WORN_25, RAIL_SHEAR_RESISTANT); }

// The purple alarm marker in the UTF-8 of the expected texts.
std::string Purple() { return cp850::Cp850_To_Utf8(Get_Purple_Alarm_Marker(), false); }

// ---------------------------------------------------------------------------
// Effective length on the top flange (EN 1993-6 5.7.1, Table 5.1)

TEST(Rail_Effective_Length, Table_5_1_Floating_And_Shear_Resistant_Rails) {
  const Cross_Section girder_12 = I_Section(800, 12, 300, 20, 300, 20);
  const Cross_Section girder_10 = I_Section(800, 10, 300, 20, 300, 20);
  const Cross_Section he_400_a = I_Section(390, 11, 300, 19, 300, 19);  // HE 400 A: t_w 11, t_f 19
  Crane_Rail_Record on_pad = A55_Floating();
  on_pad.pad = 1;
  Crane_Rail_Record on_pad_welded = on_pad;
  on_pad_welded.means = RAIL_CONTINUOUS_WELDS;
  const Crane_Rail_Record a150 = Rail(RAIL_FORM_A, 6, RAIL_NEW, RAIL_FLOATING);
  struct Row {
    const char* source;
    const Cross_Section* girder;
    Crane_Rail_Record rail;
    double l_eff;  // mm
  };
  const Row rows[] = {
      // b_eff = 150 + 65 + 20 = 235 mm, I_f,eff = 235·20³/12 = 15.667 cm⁴;
      // l_eff = 3.25·((179 + 15.667)·10⁴/12)^(1/3) = 3.25·54.538 = 177.2502 mm.
      {"A55 floating, hand calculation", &girder_12, A55_Floating(), 177.2502},
      // The same on an elastic pad fastened by clamps: 4.25·54.538 = 231.7888 mm.
      {"A55 on a pad, factor 4.25", &girder_12, on_pad, 231.7888},
      // A pad under a rail whose fastening is not by clamps: factor 3.25.
      {"A55 on a pad, means not 0: factor 3.25", &girder_12, on_pad_welded, 177.2502},
      // b_eff = 50 + 22.5 + 20 = 92.5 mm, A_f = 1850 mm², A = 1125 mm²;
      // z = (1125·11.25 + 1850·32.5)/2975 = 24.4643 mm from the rail's top;
      // I_rf = 4.7461 + 1125·13.2143² + 1850·8.0357² + 6.1667 = 42.5032 cm⁴;
      // l_eff = 3.25·(425032/10)^(1/3) = 113.4202 mm.
      {"flat bar, shear-resistant, hand calculation", &girder_10, Worn_Flat_Bar_Shear_Resistant(), 113.4202},
      // On HE 400 A: b_eff = 91.5 mm, z = 23.8478 mm, I_rf = 39.3841 cm⁴,
      // l_eff = 3.25·(393841/11)^(1/3) = 107.1173 mm.
      {"flat bar, shear-resistant, on HE 400 A", &he_400_a, Worn_Flat_Bar_Shear_Resistant(), 107.1173},
      // A150 new: b_r + h_r + t_fo = 220 + 150 + 20 = 390 mm, cut to b_fo = 300 mm;
      // I_f,eff = 20 cm⁴, l_eff = 3.25·((4413 + 20)·10⁴/12)^(1/3) = 502.4068 mm.
      {"A150: b_eff cut to b_fo", &girder_12, a150, 502.4068},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_NEAR(Calc_Rail_Effective_Length(row.girder, &row.rail, nullptr, 0), row.l_eff, HAND_4);
  }
}

TEST(Rail_Effective_Length, Input_That_Cannot_Give_A_Length_Is_Minus_1) {
  const Cross_Section girder = I_Section(800, 12, 300, 20, 300, 20);
  Cross_Section no_web = girder;
  no_web.t_w = 0.0;
  // A shear-resistant rail without area on a flange without thickness: the
  // common centroid has no area to divide by.
  Cross_Section no_flange = girder;
  no_flange.t_fo = 0.0;
  Crane_Rail_Record no_area = Worn_Flat_Bar_Shear_Resistant();
  no_area.A = 0.0;
  const Crane_Rail_Record rail = A55_Floating();
  EXPECT_EQ(Calc_Rail_Effective_Length(nullptr, &rail, nullptr, 0), -1.0);
  EXPECT_EQ(Calc_Rail_Effective_Length(&girder, nullptr, nullptr, 0), -1.0);
  EXPECT_EQ(Calc_Rail_Effective_Length(&no_web, &rail, nullptr, 0), -1.0);
  EXPECT_EQ(Calc_Rail_Effective_Length(&no_flange, &no_area, nullptr, 0), -1.0);
}

// ---------------------------------------------------------------------------
// Effective length on the bottom flange (EN 1993-6 6.7, Table 6.2)

double Bottom_Length(int position, double x_w, double x_e = 0.0, double n = N_HE_300_B) {
  const Cross_Section g = He_300_B();
  return Calc_Wheel_Bottom_Flange_Length(&g, position, n, x_w, x_e, nullptr, 0);
}

TEST(Wheel_Bottom_Flange_Length, Table_6_2_Cases_On_He_300_B) {
  const double mn = M_PLUS_N;
  struct Row {
    const char* source;
    int position;
    double x_w, x_e;
    double l_eff;  // mm
  };
  const Row rows[] = {
      {"(a) unsupported end: 2(m+n)", WHEEL_AT_UNSUPPORTED_END, 1000, 0, 2.0 * mn},
      {"(b) x_w 1000 >= 4√2(m+n) = 695.23", WHEEL_REMOTE_FROM_END, 1000, 0, 4.0 * SQRT_2 * mn},
      {"(b) x_w 500: 2√2(m+n) + x_w/2", WHEEL_REMOTE_FROM_END, 500, 0, 2.0 * SQRT_2 * mn + 250.0},
      {"(b) x_w exactly 4√2(m+n)", WHEEL_REMOTE_FROM_END, 4.0 * SQRT_2 * mn, 0, 4.0 * SQRT_2 * mn},
      // L = 2√2·122.9 + 200 + 2·122.9²/200 = 347.6137 + 200 + 151.0441 = 698.6578 mm.
      {"(d) x_e 200, x_w 1000 >= L", WHEEL_NEAR_SUPPORTED_END, 1000, 200, 698.6578},
      // √2·122.9 + (200 + 400)/2 + 122.9²/200 = 173.8068 + 300 + 75.5221 = 549.3289 mm.
      {"(d) x_e 200, x_w 400 < L", WHEEL_NEAR_SUPPORTED_END, 400, 200, 549.3289},
      // F = 2·122.9·(200/92.9 + (1 + (200/92.9)²)^½) = 1112.6433 mm; the cap
      // 2√2·122.9 + 200 = 547.6137 mm governs.
      {"(c) x_e 200, x_w 1000: far cap", WHEEL_NEAR_BUFFER, 1000, 200, 547.6137},
      // x_w 400 < 547.61: the cap √2·122.9 + (200 + 400)/2 = 473.8068 mm.
      {"(c) x_e 200, x_w 400: near cap", WHEEL_NEAR_BUFFER, 400, 200, 473.8068},
      // x_e 400 > 2√2(m+n) = 347.61: outside the end regions, case (b).
      {"(c) x_e 400: remote wheel", WHEEL_NEAR_BUFFER, 1000, 400, 4.0 * SQRT_2 * mn},
      {"(d) x_e 400: remote wheel", WHEEL_NEAR_SUPPORTED_END, 500, 400, 2.0 * SQRT_2 * mn + 250.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_NEAR(Bottom_Length(row.position, row.x_w, row.x_e), row.l_eff, HAND_4);
  }
}

TEST(Wheel_Bottom_Flange_Length, A_Welded_Girder_Takes_The_Bottom_Weld_As_Fillet_Width) {
  const Cross_Section g = cross_section_test::Welded(I_Section(800, 10, 250, 20, 300, 20), 9.0, 5.0);
  // m + n = (300 - 10)/2 - 0.8·√2·5 = 139.3431 mm.
  const double mn = 145.0 - 0.8 * SQRT_2 * 5.0;
  EXPECT_NEAR(Calc_Wheel_Bottom_Flange_Length(&g, WHEEL_AT_UNSUPPORTED_END, 30, 0, 0, nullptr, 0), 2.0 * mn,
              CLOSED_FORM);
}

TEST(Wheel_Bottom_Flange_Length, Input_It_Cannot_Evaluate_Is_Minus_1) {
  Cross_Section narrow = He_300_B();
  narrow.b_fu = 50.0;  // (50 - 11)/2 - 21.6 < 0: no room beside the fillet
  struct Row {
    const char* source;
    int position;
    double n, x_e;
  };
  const Row rows[] = {
      {"position 5", 5, N_HE_300_B, 200},
      {"position -1", -1, N_HE_300_B, 200},
      {"buffer, x_e 0", WHEEL_NEAR_BUFFER, N_HE_300_B, 0},
      {"supported end, x_e 0", WHEEL_NEAR_SUPPORTED_END, N_HE_300_B, 0},
      {"buffer, x_e negative", WHEEL_NEAR_BUFFER, N_HE_300_B, -10},
      // The end term of case (c) divides by m.
      {"buffer, m = 0", WHEEL_NEAR_BUFFER, M_PLUS_N, 200},
  };
  const Cross_Section g = He_300_B();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Calc_Wheel_Bottom_Flange_Length(&g, row.position, row.n, 1000, row.x_e, nullptr, 0), -1.0);
  }
  for (int position = WHEEL_AT_UNSUPPORTED_END; position <= WHEEL_NEAR_SUPPORTED_END; ++position) {
    SCOPED_TRACE(position);
    EXPECT_EQ(Calc_Wheel_Bottom_Flange_Length(&narrow, position, 10, 1000, 200, nullptr, 0), -1.0);
    EXPECT_EQ(Calc_Wheel_Bottom_Flange_Length(nullptr, position, 10, 1000, 200, nullptr, 0), -1.0);
  }
  // Case (d) does not divide by m: m = 0 still gives its length,
  // √2·122.9 + (200 + 400)/2 + 122.9²/200.
  EXPECT_NEAR(Bottom_Length(WHEEL_NEAR_SUPPORTED_END, 400, 200, M_PLUS_N), 549.3289, HAND_4);
}

// The caps of case (c) once stood swapped, one of them without its factor
// 2: a wheel beside a buffer got 773.81 mm at x_w 1000 where a wheel remote
// from the end gets 695.23 mm.  Table 6.2 joins case (c) to case (b) at
// x_e = 2√2(m+n).
TEST(Wheel_Bottom_Flange_Length, Wheel_Beside_A_Buffer_Never_Gets_More_Than_One_Remote_From_The_End) {
  const double end_region = 2.0 * SQRT_2 * M_PLUS_N;
  for (const double x_w : {0.0, 200.0, 400.0, 547.6, 700.0, 1000.0, 2000.0}) {
    SCOPED_TRACE(x_w);
    const double remote = Bottom_Length(WHEEL_REMOTE_FROM_END, x_w);
    for (double x_e = 5.0; x_e <= end_region; x_e += 5.0) {
      SCOPED_TRACE(x_e);
      const double buffer = Bottom_Length(WHEEL_NEAR_BUFFER, x_w, x_e);
      EXPECT_GT(buffer, 0.0);
      EXPECT_LE(buffer, remote + CLOSED_FORM);
    }
    // Continuous at the end of the end region.
    EXPECT_NEAR(Bottom_Length(WHEEL_NEAR_BUFFER, x_w, end_region), remote, 1e-6);
  }
}

// ---------------------------------------------------------------------------
// Web bending stress from the torsion of the top flange (EN 1993-6 5.7.2)

// Web 760 x 10 between flanges 300 x 20: I_T = 300·20³/3 = 80 cm⁴.
Cross_Section Web_Bending_Girder() { return I_Section(800, 10, 300, 20, 300, 20); }

TEST(Web_Bending_Stress, Hand_Calculations_Over_The_Stiffener_Spacing) {
  const Cross_Section g = Web_Bending_Girder();
  const Crane_Rail_Record floating = A55_Floating();
  struct Row {
    const char* source;
    double a, e_y;
    double sigma_T;  // N/mm²
  };
  // F = 100 kN, e_y = 12.5 mm: T_Ed = 1.25 kNm; σ_T = 6·T_Ed/(a·t_w²)·η·tanh η.
  const Row rows[] = {
      // x = π·760/2000 = 1.1938, sinh²x/(sinh 2x - 2x) = 0.74574,
      // η = (0.75·2000·1000/800000·0.74574)^½ = 1.18248, σ_T = 37.5·1.18248·0.82781.
      {"a 2000", 2000, 12.5, 36.7264},
      {"a 1000", 1000, 12.5, 32.3623},
      {"a 600", 600, 12.5, 32.3377},
      // x = 5.0002: the stress stands beyond π·h_w/a = 5 as well.
      {"a 477.5, x just above 5", 477.5, 12.5, 32.7736},
      {"a 400, x 5.97", 400, 12.5, 33.1166},
      {"negative eccentricity: negative stress", 2000, -12.5, -36.7264},
      {"e_y = t_w/2: the load stands on the web", 2000, 5.0, 0.0},
      {"e_y = -t_w/2", 2000, -5.0, 0.0},
      {"within the web, no transverse stiffeners: nothing to form", 0, 5.0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_NEAR(Calc_Web_Bending_Stress(&g, row.e_y, row.a, 100000.0, &floating, nullptr, 0), row.sigma_T, HAND_4);
  }
  EXPECT_EQ(Calc_Web_Bending_Stress(&g, 12.5, 2000, 0.1, &floating, nullptr, 0), 0.0);
  EXPECT_EQ(Calc_Web_Bending_Stress(&g, 12.5, 2000, -5000.0, &floating, nullptr, 0), 0.0);
}

TEST(Web_Bending_Stress, A_Shear_Resistant_Rail_Adds_Its_Torsion_Constant) {
  const Cross_Section g = Web_Bending_Girder();
  const Crane_Rail_Record rail = Worn_Flat_Bar_Shear_Resistant();
  // I_T = 80 cm⁴ + I_t of the rail; the hyperbolic ratio at a = 2000 as in
  // the hand calculation above, 0.745742.
  const double I_T = 300.0 * 8000.0 / 3.0 + rail.I_t;
  const double eta = std::sqrt(0.75 * 2000.0 * 1000.0 / I_T * 0.74574199);
  const double expected = 6.0 * 100000.0 * 12.5 / (2000.0 * 100.0) * eta * std::tanh(eta);
  EXPECT_NEAR(Calc_Web_Bending_Stress(&g, 12.5, 2000, 100000.0, &rail, nullptr, 0), expected, 1e-6);
  EXPECT_LT(Calc_Web_Bending_Stress(&g, 12.5, 2000, 100000.0, &rail, nullptr, 0), 36.7264);
  // Without a rail the flange alone.
  EXPECT_NEAR(Calc_Web_Bending_Stress(&g, 12.5, 2000, 100000.0, nullptr, nullptr, 0), 36.7264, HAND_4);
}

// The textbook form sinh²x/(sinh 2x - 2x) overflows beyond x = 355; the
// stress itself tends to its limit with the ratio 1/2.  Near x = 0 the ratio
// is 3/(4x)·(1 + 2x²/15) (series of both hyperbolic functions).
TEST(Web_Bending_Stress, Stable_For_Close_And_For_Very_Wide_Stiffener_Spacings) {
  const Cross_Section g = Web_Bending_Girder();
  const auto sigma_with_ratio = [](double a, double ratio) {
    const double eta = std::sqrt(0.75 * a * 1000.0 / 800000.0 * ratio);
    return 6.0 * 1.25e6 / (a * 100.0) * eta * std::tanh(eta);
  };
  const double close = 5.0;  // x = π·760/5 = 477.5
  EXPECT_NEAR(Calc_Web_Bending_Stress(&g, 12.5, close, 100000.0, nullptr, nullptr, 0), sigma_with_ratio(close, 0.5),
              1e-9);
  const double x = 0.002;
  const double wide = std::acos(-1.0) * 760.0 / x;
  const double series = 3.0 / (4.0 * x) * (1.0 + 2.0 * x * x / 15.0);
  // The stable form loses about 1e-10 relative to cancellation at this x.
  EXPECT_NEAR(Calc_Web_Bending_Stress(&g, 12.5, wide, 100000.0, nullptr, nullptr, 0), sigma_with_ratio(wide, series),
              1e-8);
  // x at or below 0.001: no stress.
  EXPECT_EQ(Calc_Web_Bending_Stress(&g, 12.5, std::acos(-1.0) * 760.0 / 0.0009, 100000.0, nullptr, nullptr, 0), 0.0);
}

TEST(Web_Bending_Stress, What_Cannot_Be_Formed_Is_NaN) {
  const Cross_Section g = Web_Bending_Girder();
  Cross_Section no_web = g;
  no_web.t_w = 0.0;
  Cross_Section no_flange = g;
  no_flange.t_fo = 0.0;
  const Crane_Rail_Record floating = A55_Floating();
  const char* list_text = "";
  struct Row {
    const char* source;
    const Cross_Section* section;
    double a;
  };
  const Row rows[] = {
      {"no transverse stiffeners (a 0)", &g, 0.0},
      {"no section", nullptr, 2000},
      {"no web thickness", &no_web, 2000},
      {"no top flange: I_T 0", &no_flange, 2000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    double sigma_T = 0.0;
    const std::string text = List_Text_Of([&](std::FILE* list) {
      sigma_T = Calc_Web_Bending_Stress(row.section, 12.5, row.a, 100000.0, &floating, list, 2);
    });
    EXPECT_TRUE(std::isnan(sigma_T));
    EXPECT_EQ(text, list_text);
  }
}

// ---------------------------------------------------------------------------
// Local bending stresses of the bottom flange (EN 1993-6 5.8, Table 5.2)

struct Six_Stresses {
  double ux[3] = {99, 99, 99};
  double uy[3] = {99, 99, 99};
  int result = -1;
};

Six_Stresses Local_Stresses(const Cross_Section* g, double x_w, double F, int unreinforced, std::FILE* list = nullptr,
                            int depth = 0) {
  Six_Stresses s;
  s.result = Calc_Bottom_Flange_Local_Stresses(g, N_HE_300_B, x_w, F, unreinforced, s.ux, s.uy, list, depth);
  return s;
}

// HE 300 B, n 30, F 50 kN: μ = 60/289 = 0.207612, F/t² = 50000/361 = 138.5042;
// c_x0 = 0.050 - 0.580μ + 0.148e^(3.015μ) = 0.206348,
// c_x1 = 2.230 - 1.490μ + 1.390e^(-18.33μ) = 1.951581,
// c_x2 = 0.730 - 1.580μ + 2.910e^(-6.00μ) = 1.239315,
// c_y0 = -2.110 + 1.977μ + 0.0076e^(6.53μ) = -1.670066,
// c_y1 = 10.108 - 7.408μ - 10.108e^(-1.364μ) = 0.954826, c_y2 = 0;
// unreinforced end: 5.6 - 3.225μ - 2.8μ³ = 4.905393.
constexpr double F_OVER_T2 = 50000.0 / 361.0;
constexpr double SIGMA_UX[3] = {0.206348 * F_OVER_T2, 1.951581 * F_OVER_T2, 1.239315 * F_OVER_T2};
constexpr double SIGMA_UY[3] = {-1.670066 * F_OVER_T2, 0.954826 * F_OVER_T2, 0.0};
constexpr double SIGMA_UY_UNREINFORCED = 4.905393 * F_OVER_T2;
// The coefficients above carry six decimals: half a unit of the sixth
// decimal times F/t².
constexpr double COEFFICIENT_TOLERANCE = 0.0000005 * F_OVER_T2;

TEST(Bottom_Flange_Local_Stresses, Table_5_2_Parallel_Flanges_On_He_300_B) {
  const Cross_Section g = He_300_B();
  struct Row {
    const char* source;
    double x_w;
    int unreinforced;
    double factor;  // 2 where two wheels act together
  };
  const Row rows[] = {
      {"wheels 1000 apart", 1000, 0, 1.0},
      {"x_w 449.99 < 1.5·b_fu: superposed", 449.99, 0, 2.0},
      {"x_w 450.0 = 1.5·b_fu: not superposed", 450.0, 0, 1.0},
      {"x_w 0: superposed", 0.0, 0, 2.0},
      {"unreinforced end", 1000, 1, 1.0},
      {"unreinforced end, superposed", 400, 1, 2.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Six_Stresses s = Local_Stresses(&g, row.x_w, 50000.0, row.unreinforced);
    EXPECT_EQ(s.result, 0);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(s.ux[k], row.factor * SIGMA_UX[k], row.factor * COEFFICIENT_TOLERANCE);
      const double uy = row.unreinforced ? SIGMA_UY_UNREINFORCED : SIGMA_UY[k];
      EXPECT_NEAR(s.uy[k], row.factor * uy, row.factor * COEFFICIENT_TOLERANCE);
    }
  }
  // Rounded as the hand calculation printed them.
  const Six_Stresses s = Local_Stresses(&g, 1000, 50000.0, 0);
  EXPECT_NEAR(s.ux[1], 270.3, 0.05);
  EXPECT_NEAR(s.uy[0], -231.3, 0.05);
}

TEST(Bottom_Flange_Local_Stresses, No_Load_Gives_Zeros_And_Bad_Sections_Fail) {
  const Cross_Section g = He_300_B();
  Cross_Section no_outstand = g;
  no_outstand.b_fu = g.t_w;
  Cross_Section no_flange = g;
  no_flange.t_fu = 0.0;
  struct Row {
    const char* source;
    const Cross_Section* section;
    double F;
    int result;
  };
  const Row rows[] = {
      {"F 0.05 N: all 0, a valid result", &g, 0.05, 0},
      {"F -0.05 N", &g, -0.05, 0},
      {"no section", nullptr, 50000.0, 1},
      {"b_fu - t_w = 0", &no_outstand, 50000.0, 1},
      {"t_fu = 0", &no_flange, 50000.0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Six_Stresses s;
    const std::string text = List_Text_Of([&](std::FILE* list) { s = Local_Stresses(row.section, 400, row.F, 0, list, 2); });
    EXPECT_EQ(s.result, row.result);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(s.ux[k], 0.0);
      EXPECT_EQ(s.uy[k], 0.0);
    }
    EXPECT_EQ(text, "");
  }
}

// ---------------------------------------------------------------------------
// List lines of every branch

struct List_Case {
  const char* source;
  int depth;
  std::function<void(std::FILE*, int)> call;
  std::string expected;  // UTF-8, every list line with the writer's leading blank
};

void Expect_List_Lines(const List_Case& c) {
  SCOPED_TRACE(c.source);
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { c.call(list, c.depth); }), Cp(c.expected));
  // Nothing at depth 0.
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { c.call(list, 0); }), "");
}

TEST(Wheel_Load_List_Lines, Effective_Lengths_Of_Rail_And_Bottom_Flange) {
  const Cross_Section girder_12 = I_Section(800, 12, 300, 20, 300, 20);
  const Cross_Section girder_10 = I_Section(800, 10, 300, 20, 300, 20);
  const Cross_Section he = He_300_B();
  const Crane_Rail_Record a55 = A55_Floating();
  const Crane_Rail_Record flat = Worn_Flat_Bar_Shear_Resistant();
  const auto rail = [](const Cross_Section& g, const Crane_Rail_Record& r) {
    return [&g, &r](std::FILE* list, int depth) { Calc_Rail_Effective_Length(&g, &r, list, depth); };
  };
  const auto wheel = [&he](int position, double x_w, double x_e) {
    return [&he, position, x_w, x_e](std::FILE* list, int depth) {
      Calc_Wheel_Bottom_Flange_Length(&he, position, N_HE_300_B, x_w, x_e, list, depth);
    };
  };
  const std::string min_distance =
      " Mindestabstand des Kranbahnrads zum Trägerende nicht eingehalten x╬\\e╬r = 200.0 mm < b╬\\fu╬r = 300.0 mm " +
      Purple() + "\n";
  const List_Case cases[] = {
      {"floating rail, depth 2", 2, rail(girder_12, a55),
       " effektive Breite b╬\\eff╬r = b╬\\r╬r+h╬\\r╬r+t╬\\fo╬r = 235.0 mm  ≤ b╬\\fo╬r\n"
       " effektives Trägheitsmoment des Trägerflanschs I╬\\f,eff╬r = b╬\\eff╬r╬/.╬rt╬\\fo╬r³/12 = 15.67 cm╬/4╬r\n"
       " Trägheitsmoment der Schiene I╬\\r╬r = 179.00 cm╬/4╬r\n"
       " effektive Länge l╬\\eff╬r = 3.25╬/.╬r((I╬\\r╬r+I╬\\f,eff╬r)/t╬\\w╬r)╬/1/3╬r = 177.3 mm\n"},
      {"floating rail, depth 1", 1, rail(girder_12, a55),
       " l╬\\eff╬r = 3.25╬/.╬r((I╬\\r╬r+I╬\\f,eff╬r)/t╬\\w╬r)╬/1/3╬r = 177.3 mm\n"},
      {"shear-resistant rail, depth 2", 2, rail(girder_10, flat),
       " effektive Breite b╬\\eff╬r = b╬\\r╬r+h╬\\r╬r+t╬\\fo╬r = 92.5 mm  ≤ b╬\\fo╬r\n"
       " Trägheitsmoment der Schiene mit Trägerflansch I╬\\rf╬r = 42.50 cm╬/4╬r\n"
       " effektive Länge l╬\\eff╬r = 3.25╬/.╬r(I╬\\rf╬r/t╬\\w╬r)╬/1/3╬r = 113.4 mm\n"},
      {"shear-resistant rail, depth 1", 1, rail(girder_10, flat),
       " l╬\\eff╬r = 3.25╬/.╬r(I╬\\rf╬r/t╬\\w╬r)╬/1/3╬r = 113.4 mm\n"},
      {"(a) unsupported end, depth 2", 2, wheel(WHEEL_AT_UNSUPPORTED_END, 1000, 0),
       " Rad an einem ungestützten Flanschende\n"
       " effektive Länge l╬\\eff╬r = 2╬/.╬r(m+n) = 245.8 mm,  m = 92.9 mm, n = 30.0 mm\n"},
      {"(a) unsupported end, depth 1", 1, wheel(WHEEL_AT_UNSUPPORTED_END, 1000, 0),
       " l╬\\eff╬r = 2╬/.╬r(m+n) = 245.8 mm\n"},
      {"(b) wheels far apart, depth 2", 2, wheel(WHEEL_REMOTE_FROM_END, 1000, 0),
       " Rad außerhalb der Trägerendbereiche für x╬\\w╬r = 1000.0 mm > 4╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 695.2 mm\n"
       " effektive Länge l╬\\eff╬r = 4╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 695.2 mm,  m = 92.9 mm, n = 30.0 mm\n"},
      {"(b) wheels far apart, depth 1", 1, wheel(WHEEL_REMOTE_FROM_END, 1000, 0),
       " l╬\\eff╬r = 4╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 695.2 mm\n"},
      {"(b) wheels close, depth 2", 2, wheel(WHEEL_REMOTE_FROM_END, 500, 0),
       " Rad außerhalb der Trägerendbereiche für x╬\\w╬r = 500.0 mm < 4╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 695.2 mm\n"
       " effektive Länge l╬\\eff╬r = 2╬/.╬r2╬/1/2╬r╬/.╬r(m+n) + x╬\\w╬r/2 = 597.6 mm,  m = 92.9 mm, n = 30.0 mm, "
       "x╬\\w╬r = 500.0 mm\n"},
      {"(b) wheels close, depth 1", 1, wheel(WHEEL_REMOTE_FROM_END, 500, 0),
       " l╬\\eff╬r = 2╬/.╬r2╬/1/2╬r╬/.╬r(m+n) + x╬\\w╬r/2 = 597.6 mm\n"},
      {"(c) buffer, far cap, depth 2", 2, wheel(WHEEL_NEAR_BUFFER, 1000, 200),
       min_distance +
           " Rad im Abstand x╬\\e╬r = 200.0 mm ≤ 2╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 347.6 mm von einem Prellbock am "
           "Trägerende\n"
           " effektive Länge l╬\\eff╬r = 2╬/.╬r(m+n)╬/.╬r(x╬\\e╬r/m+(1+(x╬\\e╬r/m)²)╬/1/2╬r = 1112.6 mm  >  "
           "2╬/.╬r2╬/1/2╬r╬/.╬r(m+n)+x╬\\e╬r = 547.6 mm = l╬\\eff╬r\n"
           "   m = 92.9 mm, n = 30.0 mm (für x╬\\w╬r = 1000.0 mm > 2╬/.╬r2╬/1/2╬r╬/.╬r(m+n)+x╬\\e╬r = 547.6 mm)\n"},
      {"(c) buffer, near cap, depth 1", 1, wheel(WHEEL_NEAR_BUFFER, 400, 200),
       min_distance +
           " l╬\\eff╬r = 2╬/.╬r(m+n)╬/.╬r(x╬\\e╬r/m+(1+(x╬\\e╬r/m)²)╬/1/2╬r = 1112.6 mm  >  "
           "2╬/1/2╬r╬/.╬r(m+n)+(x╬\\w╬r+x╬\\e╬r)/2 = 473.8 mm = l╬\\eff╬r\n"},
      // x_e 330 mm >= b_fu: no warning; F = 2·122.9·(3.5522 + 3.6903) = 1780.2 mm exceeds both caps;
      // x_w 10000: the cap 2√2·122.9 + 330 = 677.6 mm.
      {"(c) buffer beyond b_fu, depth 2", 2, wheel(WHEEL_NEAR_BUFFER, 10000, 330),
       " Rad im Abstand x╬\\e╬r = 330.0 mm ≤ 2╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 347.6 mm von einem Prellbock am "
       "Trägerende\n"
       " effektive Länge l╬\\eff╬r = 2╬/.╬r(m+n)╬/.╬r(x╬\\e╬r/m+(1+(x╬\\e╬r/m)²)╬/1/2╬r = 1780.2 mm  >  "
       "2╬/.╬r2╬/1/2╬r╬/.╬r(m+n)+x╬\\e╬r = 677.6 mm = l╬\\eff╬r\n"
       "   m = 92.9 mm, n = 30.0 mm (für x╬\\w╬r = 10000.0 mm > 2╬/.╬r2╬/1/2╬r╬/.╬r(m+n)+x╬\\e╬r = 677.6 mm)\n"},
      {"(d) supported end, wheels far apart, depth 2", 2, wheel(WHEEL_NEAR_SUPPORTED_END, 1000, 200),
       min_distance +
           " Rad im Abstand x╬\\e╬r = 200.0 mm ≤ 2╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 347.6 mm vom gestützten, gelagerten "
           "Flanschende\n"
           " effektive Länge l╬\\eff╬r = 2╬/.╬r2╬/1/2╬r╬/.╬r(m+n)+x╬\\e╬r+2╬/.╬r(m+n)²/x╬\\e╬r = 698.7 mm\n"
           "   m = 92.9 mm, n = 30.0 mm (für x╬\\w╬r = 1000.0 mm > "
           "2╬/.╬r2╬/1/2╬r╬/.╬r(m+n)+x╬\\e╬r+2╬/.╬r(m+n)²/x╬\\e╬r = 698.7 mm)\n"},
      {"(d) supported end, wheels close, depth 1", 1, wheel(WHEEL_NEAR_SUPPORTED_END, 400, 200),
       min_distance + " l╬\\eff╬r = 2╬/1/2╬r╬/.╬r(m+n)+(x╬\\e╬r+x╬\\w╬r)/2+(m+n)²/x╬\\e╬r = 549.3 mm\n"},
      {"end region left, depth 2", 2, wheel(WHEEL_NEAR_SUPPORTED_END, 1000, 400),
       " x╬\\e╬r = 400.0 mm > 2╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 347.6 mm  →  Berechnung für Rad außerhalb der "
       "Trägerendbereiche\n"
       " Rad außerhalb der Trägerendbereiche für x╬\\w╬r = 1000.0 mm > 4╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 695.2 mm\n"
       " effektive Länge l╬\\eff╬r = 4╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 695.2 mm,  m = 92.9 mm, n = 30.0 mm\n"},
      {"end region left, depth 1", 1, wheel(WHEEL_NEAR_BUFFER, 1000, 400),
       " l╬\\eff╬r = 4╬/.╬r2╬/1/2╬r╬/.╬r(m+n) = 695.2 mm\n"},
      {"x_e 0: the warning, then no length", 1, wheel(WHEEL_NEAR_BUFFER, 1000, 0),
       " Mindestabstand des Kranbahnrads zum Trägerende nicht eingehalten x╬\\e╬r = 0.0 mm < b╬\\fu╬r = 300.0 mm " +
           Purple() + "\n"},
  };
  for (const List_Case& c : cases) Expect_List_Lines(c);
}

TEST(Wheel_Load_List_Lines, Web_Bending_And_Bottom_Flange_Stresses) {
  const Cross_Section web = Web_Bending_Girder();
  const Cross_Section he = He_300_B();
  const Crane_Rail_Record a55 = A55_Floating();
  const auto bending = [&web, &a55](std::FILE* list, int depth) {
    Calc_Web_Bending_Stress(&web, 12.5, 2000, 100000.0, &a55, list, depth);
  };
  const auto stresses = [&he](double x_w, int unreinforced) {
    return [&he, x_w, unreinforced](std::FILE* list, int depth) { Local_Stresses(&he, x_w, 50000.0, unreinforced, list, depth); };
  };
  const std::string final_lines =
      " σ╬\\ux,Ed╬r(0) = 28.6 N/mm²,  σ╬\\ux,Ed╬r(1) = 270.3 N/mm²,  σ╬\\ux,Ed╬r(2) = 171.7 N/mm²\n"
      " σ╬\\uy,Ed╬r(0) = -231.3 N/mm²,  σ╬\\uy,Ed╬r(1) = 132.2 N/mm²,  σ╬\\uy,Ed╬r(2) = 0.0 N/mm²\n";
  const std::string point_lines_unreinforced =
      " Vertikallast F╬\\z,Ed╬r = 50.0 kN\n"
      " σ╬\\ux,Ed╬r'(0) = 28.6 N/mm²  mit c╬\\x0╬r = 0.206\n"
      " σ╬\\ux,Ed╬r'(1) = 270.3 N/mm²  mit c╬\\x1╬r = 1.952\n"
      " σ╬\\ux,Ed╬r'(2) = 171.7 N/mm²  mit c╬\\x2╬r = 1.239\n"
      " unverstärkter Unterflansch: σ╬\\uy,Ed╬r'(0) = σ╬\\uy,Ed╬r'(1) = σ╬\\uy,Ed╬r'(2) = 679.4 N/mm²\n"
      " lokale Spannungen:\n";
  const List_Case cases[] = {
      // The line stays open at depth 1: the caller ends it (the capture closes it here).
      {"web bending, depth 1", 1, bending,
       " Stegbiegespannung: M╬\\T,Ed╬r = F╬\\z,Ed╬r╬/.╬re╬\\y╬r = 1.25 kNm  →  σ╬\\T╬r = 36.7 N/mm²\n"},
      {"web bending, depth 2", 2, bending,
       " ╬_Stegbiegespannung\n"
       " M╬\\T,Ed╬r = F╬\\z,Ed╬r╬/.╬re╬\\y╬r = 1.25 kNm  →  σ╬\\T╬r = "
       "(6╬/.╬rM╬\\T,Ed╬r)/(a╬/.╬rt╬\\w╬r²)╬/.╬rη╬/.╬rtanh(η) = 36.7 N/mm²\n"
       " mit F╬\\z,Ed╬r = 100.0 kN,  η = ((0.75╬/.╬ra╬/.╬rt╬\\w╬r³)/I╬\\T╬r ╬/.╬r "
       "sinh²(π╬/.╬rh╬\\w╬r/a)/(sinh(2╬/.╬rπ╬/.╬rh╬\\w╬r/a)-2╬/.╬rπ╬/.╬rh╬\\w╬r/a))╬/0.5╬r = 1.182,  "
       "I╬\\T╬r = 80.00 cm╬/4╬r\n"},
      {"local stresses, depth 1", 1, stresses(1000, 0), final_lines},
      {"local stresses, depth 2", 2, stresses(1000, 0),
       " Vertikallast F╬\\z,Ed╬r = 50.0 kN\n"
       " σ╬\\ux,Ed╬r'(0) = 28.6 N/mm²  mit c╬\\x0╬r = 0.206,  σ╬\\uy,Ed╬r'(0) = -231.3 N/mm²  mit c╬\\y0╬r = -1.670\n"
       " σ╬\\ux,Ed╬r'(1) = 270.3 N/mm²  mit c╬\\x1╬r = 1.952,  σ╬\\uy,Ed╬r'(1) = 132.2 N/mm²  mit c╬\\y1╬r = 0.955\n"
       " σ╬\\ux,Ed╬r'(2) = 171.7 N/mm²  mit c╬\\x2╬r = 1.239,  σ╬\\uy,Ed╬r'(2) = 0.0 N/mm²  mit c╬\\y2╬r = 0.000\n"
       " lokale Spannungen:\n" +
           final_lines},
      {"unreinforced, superposed, depth 2", 2, stresses(400, 1),
       point_lines_unreinforced +
           " ╬Sa╬\\R╬r╬S = 400.0 mm < 1.5 b╬\\fu╬r╬S = 450.0 mm:  Spannungen werden überlagert (verdoppelt)\n"
           " σ╬\\ux,Ed╬r(0) = 57.2 N/mm²,  σ╬\\ux,Ed╬r(1) = 540.6 N/mm²,  σ╬\\ux,Ed╬r(2) = 343.3 N/mm²\n"
           " σ╬\\uy,Ed╬r(0) = 1358.8 N/mm²,  σ╬\\uy,Ed╬r(1) = 1358.8 N/mm²,  σ╬\\uy,Ed╬r(2) = 1358.8 N/mm²\n"},
      // Superposed for x_w 0 as well, but without the line that names a_R.
      {"unreinforced, x_w 0, depth 2", 2, stresses(0, 1),
       point_lines_unreinforced +
           " σ╬\\ux,Ed╬r(0) = 57.2 N/mm²,  σ╬\\ux,Ed╬r(1) = 540.6 N/mm²,  σ╬\\ux,Ed╬r(2) = 343.3 N/mm²\n"
           " σ╬\\uy,Ed╬r(0) = 1358.8 N/mm²,  σ╬\\uy,Ed╬r(1) = 1358.8 N/mm²,  σ╬\\uy,Ed╬r(2) = 1358.8 N/mm²\n"},
  };
  for (const List_Case& c : cases) Expect_List_Lines(c);
}

}  // namespace
