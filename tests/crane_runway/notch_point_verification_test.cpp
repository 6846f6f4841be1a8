// The verification of one notch point (EN 1993-1-9 section 8, EN 1993-6
// section 9) on stresses set by hand: ranges with the wheel's local
// stresses, the mean-stress reduction (EN 1993-1-9 7.2.1(1)), the range
// limits (8(1)), U = γ_Mf·λ·Δσ/Δσ_C per component and the interaction
// (8(3)).  Every expected value is a hand calculation written beside it.
#include "crane_runway/notch_point_verification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "crane_runway/notch_points.h"
#include "cross_sections/cross_section_check.h"
#include "materials/fastener_catalogue.h"
#include "materials/list_lines.h"
#include "notch_point_fixtures.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "support/code_page_text.h"

using cross_section_test::Expect_Close;
using materials_test::List_Text_Of;

namespace {

constexpr int T = NOTCH_TOP_FLANGE;
constexpr int W = NOTCH_WEB;
constexpr int B = NOTCH_BOTTOM_FLANGE;
constexpr int X_BIT = NOTCH_LONGITUDINAL_CATEGORY;
constexpr int WHEEL = NOTCH_WHEEL_STRESSES;
constexpr int UNWELDED = NOTCH_UNWELDED;

// S235 up to 40 mm.
constexpr double F_Y = 235.0;

// A rolled girder whose wheel bearing lengths are round numbers: t_w 10,
// t_fo 20, r 20 and the stored s_s 120 mm give s_w = 120 + 2·20 + 2·20 =
// 200 mm at the web.
Cross_Section Test_Girder() {
  return cross_section_test::Rolled(cross_section_test::Section(PROFILE_H, 400.0, 10.0, 300.0, 20.0, 300.0, 20.0),
                                    20.0, 0.0);
}

// A work record with one notch point and one combination per stress
// value: γ_Mf 1.15, crane class S4 (λ_σ 0.500, λ_τ 0.660; S5 next:
// 0.630, 0.758, EN 1991-3 Table 2.12), range check on, no wheel.
struct Point_Setup {
  int kind = NOTCH_GIRDER;
  int flags = 0;
  double y = -5.0;
  double x_C = 0.0, tau_C = 0.0, z_C = 0.0;  // detail categories, N/mm²
  std::vector<double> sigma = {}, tau = {};   // per combination at the point, N/mm²
  double wheel_load = 0.0;                    // N on the top flange
  bool wheel_on_bottom_flange = false;
  double sigma_T = 0.0;                       // web bending stress, N/mm²
  int mean_stress = 0;
  double e_y = 0.0;                           // wheel eccentricity, mm
  double H = 0.0;                             // lateral force, N
  double throat = 0.0;                        // above 0: the girder welded of the same plates, a_o = a_u
};

// The test girder, or the welded one of its plates with the throats given.
Cross_Section Girder_Of(const Point_Setup& s) {
  if (!(s.throat > 0.0)) return Test_Girder();
  return cross_section_test::Welded(cross_section_test::Section(PROFILE_I, 400.0, 10.0, 300.0, 20.0, 300.0, 20.0),
                                    s.throat, s.throat);
}

void Build_Work(Fatigue_Work_Record* w, const Point_Setup& s) {
  Init_Fatigue_Work(w);
  w->girder = Girder_Of(s);
  w->gamma_Mf = 1.15;
  w->lambda_sigma = 0.500;
  w->lambda_tau = 0.660;
  w->lambda_sigma_next = 0.630;
  w->lambda_tau_next = 0.758;
  w->check_stress_ranges = 1;
  w->mean_stress_effect = s.mean_stress;
  w->has_crane_rail = 1;
  w->crane_rail.a_w = 5.0;
  w->crane_rail.b_r = 50.0;   // the rail 50 × 22.5: the welds' lever arm
  w->crane_rail.h_r = 22.5;   // d = b_r = 50 mm between the welds' roots
  w->wheel_eccentricity = s.e_y;
  w->lateral_load = s.H;
  w->crane_rail.fastener.d = 16.0;       // M16 in a normal hole:
  w->crane_rail.fastener.delta_d = 2.0;  // d0 = 18 mm
  w->effective_length = 120.0;
  w->wheel_load = s.wheel_load;
  w->wheel_on_bottom_flange = s.wheel_on_bottom_flange;
  // σ_ux at the bottom flange's points 0, 1, 2, then σ_uy.
  const double bottom[6] = {10.0, 20.0, 30.0, 1.0, 2.0, 3.0};
  std::copy(bottom, bottom + 6, w->bottom_flange_stresses);
  w->point_count = 1;
  Fatigue_Work_Point& p = w->points[0];
  p.kind = s.kind;
  p.flags = s.flags;
  p.y = s.y;
  p.z = 60.0;
  p.delta_sigma_x_C = s.x_C;
  p.delta_tau_C = s.tau_C;
  p.delta_sigma_z_C = s.z_C;
  w->combinations.resize(std::max(s.sigma.size(), s.tau.size()));
  w->combination_count = static_cast<int>(w->combinations.size());
  for (std::size_t k = 0; k < w->combinations.size(); ++k) {
    w->combinations[k].sigma[0] = k < s.sigma.size() ? s.sigma[k] : 0.0;
    w->combinations[k].tau[0] = k < s.tau.size() ? s.tau[k] : 0.0;
  }
}

// Steps 6 to 9 on the record.
int Evaluate(Fatigue_Work_Record* w, const Point_Setup& s, std::FILE* list = nullptr, int depth = 1) {
  Calc_Notch_Detail_Stresses(w, Girder_Of(s), s.sigma_T);
  return Evaluate_Notch_Points(w, F_Y, list, depth);
}

struct Expected {
  double range_x, range_z, range_tau;
  double U_x, U_z, U_tau, U_i;
};

struct Point_Case {
  const char* source;
  Point_Setup setup;
  Expected expected;
};

// The more loaded rail weld's throat stress by hand: F/2 + (F·e_y +
// H·h_r)/b_r over a_w·s_s, F 40 kN, e_y 12.5 mm, H 4 kN.
const double RAIL_WELD_SIGMA = (20000.0 + (40000.0 * 12.5 + 4000.0 * 22.5) / 50.0) / 600.0;

// λ·Δσ/Δσ_C with γ_Mf = 1.15 throughout.
std::vector<Point_Case> Point_Cases() {
  return {
      {"rolled unwelded flange point, σ +80/-40: Δσ 120, λΔσ 60.0 against 160/1.15 = 139.1, "
       "U_x = 1.15·0.5·120/160 = 0.431",
       {.flags = T | X_BIT | UNWELDED, .x_C = 160.0, .sigma = {80.0, -40.0}},
       {120.0, 0.0, 0.0, 0.43125, 0.0, 0.0, 0.0}},
      {"with Δτ 50 at Δτ_C 100: U_τ = 1.15·0.66·50/100 = 0.3795; Δτ 50 > 0.001 + 0.15·120, "
       "U_i = 0.43125³ + 0.3795⁵ = 0.0881",
       {.flags = W | X_BIT | UNWELDED, .x_C = 160.0, .tau_C = 100.0, .sigma = {80.0, -40.0}, .tau = {30.0, -20.0}},
       {120.0, 0.0, 50.0, 0.43125, 0.0, 0.3795, 0.08807391797774373}},
      {"Δτ 18 not above 0.001 + 0.15·120: no interaction; U_τ = 1.15·0.66·18/100 = 0.1366",
       {.flags = W | X_BIT | UNWELDED, .x_C = 160.0, .tau_C = 100.0, .sigma = {80.0, -40.0}, .tau = {10.0, -8.0}},
       {120.0, 0.0, 18.0, 0.43125, 0.0, 0.13662, 0.0}},
      // The weld's shear range once was half the web's, 25 N/mm², whatever
      // the throat.
      {"girder weld point, a_o 4 mm: σ halved, Δσ 60; the web's shear flow over the two throats, "
       "Δτ = 50·10/(2·4) = 62.5; never an interaction: U_x = 1.15·0.5·60/100 = 0.345, "
       "U_τ = 1.15·0.66·62.5/80 = 0.5930",
       {.flags = W | NOTCH_WELD | X_BIT, .x_C = 100.0, .tau_C = 80.0, .sigma = {80.0, -40.0}, .tau = {30.0, -20.0},
        .throat = 4.0},
       {60.0, 0.0, 62.5, 0.345, 0.0, 0.59296875, 0.0}},
      {"rolled web point under the wheel: σ_oz = -100 000/(10·200) = -50, τ_o = 10, Δτ = 50 + 2·10 = 70, "
       "next class S5: U_x 0.2875, U_z = 1.15·0.63·50/160 = 0.2264, U_τ = 1.15·0.758·70/100 = 0.6102, "
       "U_i = 0.2875³ + 0.2264³ + 0.6102⁵ = 0.120",
       {.flags = W | X_BIT | WHEEL | UNWELDED, .x_C = 160.0, .tau_C = 100.0, .z_C = 160.0, .sigma = {50.0, -30.0},
        .tau = {25.0, -25.0}, .wheel_load = 100000.0},
       {80.0, 50.0, 70.0, 0.2875, 0.22640625, 0.61019, 0.11996045626869872}},
      {"web bending stress 20 on the right web face (y > 0.1): σ_oz = -50 - 20, U_z = 1.15·0.63·70/160 = 0.3170",
       {.flags = W | X_BIT | WHEEL | UNWELDED, .y = 5.0, .x_C = 160.0, .z_C = 160.0, .sigma = {50.0, -30.0},
        .wheel_load = 100000.0, .sigma_T = 20.0},
       {80.0, 70.0, 20.0, 0.2875, 0.31696875, 0.0, 0.0}},
      // The wheel may run off-centre to either side (EN 1991-3 2.5.2.1):
      // sigma_T adds on every face, whatever its sign.  The left face once
      // took sigma_oz + sigma_T = -30 and U_z = 0.1358, so that a position
      // with the points of that side alone lost the web bending.
      {"the same on the left web face (y < -0.1): σ_oz = -50 - 20, U_z = 0.3170",
       {.flags = W | X_BIT | WHEEL | UNWELDED, .x_C = 160.0, .z_C = 160.0, .sigma = {50.0, -30.0},
        .wheel_load = 100000.0, .sigma_T = 20.0},
       {80.0, 70.0, 20.0, 0.2875, 0.31696875, 0.0, 0.0}},
      {"a negative web bending stress (e_y < 0) on the right face: σ_oz = -50 - 20, U_z = 0.3170",
       {.flags = W | X_BIT | WHEEL | UNWELDED, .y = 5.0, .x_C = 160.0, .z_C = 160.0, .sigma = {50.0, -30.0},
        .wheel_load = 100000.0, .sigma_T = -20.0},
       {80.0, 70.0, 20.0, 0.2875, 0.31696875, 0.0, 0.0}},
      {"a point on the web's centre line (|y| <= 0.1) takes no web bending: σ_oz = -50, U_z = 0.2264",
       {.flags = W | X_BIT | WHEEL | UNWELDED, .y = 0.05, .x_C = 160.0, .z_C = 160.0, .sigma = {50.0, -30.0},
        .wheel_load = 100000.0, .sigma_T = 20.0},
       {80.0, 50.0, 20.0, 0.2875, 0.22640625, 0.0, 0.0}},
      {"rail-foot weld under the wheel: σ_oz = -40 000/(2·5·120) = -33.33, not halved (rail point), "
       "U_z = 1.15·0.63·33.33/40 = 0.6038, U_τ = 1.15·0.758·13.33/80 = 0.1453, no interaction",
       {.kind = NOTCH_CRANE_RUNWAY, .flags = T | NOTCH_WELD | WHEEL, .tau_C = 80.0, .z_C = 40.0, .sigma = {80.0, -40.0},
        .tau = {0.0, 0.0}, .wheel_load = 40000.0},
       {120.0, 100.0 / 3.0, 40.0 / 3.0, 0.0, 0.60375, 0.14528333333333335, 0.0}},
      // The pair of rail welds takes the eccentric wheel and the lateral
      // force's moment over d; the web's bending stress is no stress of the
      // rail weld (it was once added there).
      {"rail-foot weld, wheel at e_y 12.5 and H 4 kN, σ_T 20 not added: N = 20 000 + (40 000·12.5 + "
       "4 000·22.5)/50 = 31 800 N, σ_oz = -31 800/(5·120) = -53.00, U_z = 1.15·0.63·53.00/40 = 0.9600, "
       "Δτ = 2·0.2·53.00 = 21.20, U_τ = 1.15·0.758·21.20/80 = 0.2310",
       {.kind = NOTCH_CRANE_RUNWAY, .flags = T | NOTCH_WELD | WHEEL, .tau_C = 80.0, .z_C = 40.0, .sigma = {80.0, -40.0},
        .tau = {0.0, 0.0}, .wheel_load = 40000.0, .sigma_T = 20.0, .e_y = 12.5, .H = 4000.0},
       {120.0, RAIL_WELD_SIGMA, 0.4 * RAIL_WELD_SIGMA, 0.0, 1.15 * 0.63 * RAIL_WELD_SIGMA / 40.0,
        1.15 * 0.758 * 0.4 * RAIL_WELD_SIGMA / 80.0, 0.0}},
      {"rail bolt point: σ on the net section 300·20 - 2·20·18 = 5280 mm², Δσ = 120·6000/5280 = 136.36, "
       "U_x = 1.15·0.5·136.36/90 = 0.8712",
       {.kind = NOTCH_CRANE_RUNWAY, .flags = T | X_BIT | WHEEL | NOTCH_BOLT | UNWELDED, .x_C = 90.0, .tau_C = 100.0,
        .sigma = {80.0, -40.0}},
       {120.0 * 6000.0 / 5280.0, 0.0, 0.0, 0.8712121212121212, 0.0, 0.0, 0.0}},
      {"weld toe of a welded rail: no holes, the gross section, U_x = 1.15·0.5·120/100 = 0.690",
       {.kind = NOTCH_CRANE_RUNWAY, .flags = T | X_BIT | WHEEL, .x_C = 100.0, .sigma = {80.0, -40.0}},
       {120.0, 0.0, 0.0, 0.69, 0.0, 0.0, 0.0}},
      {"mean stress, unwelded, σ -100 … -20 counts -60 … -12: Δσ 48, U_x = 1.15·0.5·48/160 = 0.1725",
       {.flags = T | X_BIT | UNWELDED, .x_C = 160.0, .sigma = {-100.0, -20.0}, .mean_stress = 1},
       {48.0, 0.0, 0.0, 0.1725, 0.0, 0.0, 0.0}},
      {"mean stress, welded detail: no reduction, Δσ 80, U_x = 1.15·0.5·80/160 = 0.2875",
       {.flags = T | X_BIT, .x_C = 160.0, .sigma = {-100.0, -20.0}, .mean_stress = 1},
       {80.0, 0.0, 0.0, 0.2875, 0.0, 0.0, 0.0}},
      {"mean stress across zero: -100 counts -60, Δσ = 50 + 60 = 110, U_x = 1.15·0.5·110/160 = 0.3953",
       {.flags = T | X_BIT | UNWELDED, .x_C = 160.0, .sigma = {-100.0, 50.0}, .mean_stress = 1},
       {110.0, 0.0, 0.0, 0.3953125, 0.0, 0.0, 0.0}},
      {"wheel on the bottom flange, girder point at the web (point 0 of the flange): Δσ = 120 + 10, "
       "U_x = 1.15·0.5·130/160 = 0.4672, the transverse range 1 without a category",
       {.flags = B | X_BIT | NOTCH_BOTTOM_FLANGE_POINT_0 | WHEEL, .x_C = 160.0, .sigma = {80.0, -40.0},
        .wheel_load = 50000.0, .wheel_on_bottom_flange = true},
       {130.0, 0.0, 0.0, 0.4671875, 0.0, 0.0, 0.0}},
      {"the same at the flange tip (point 2 of the flange, y = -b_fu/2): Δσ = 120 + 30, "
       "U_x = 1.15·0.5·150/160 = 0.5391",
       {.flags = B | X_BIT | WHEEL, .y = -150.0, .x_C = 160.0, .sigma = {80.0, -40.0}, .wheel_load = 50000.0,
        .wheel_on_bottom_flange = true},
       {150.0, 0.0, 0.0, 0.5390625, 0.0, 0.0, 0.0}},
      {"a single combination: no range, nothing to verify",
       {.flags = T | X_BIT, .x_C = 160.0, .sigma = {80.0}},
       {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
  };
}

TEST(Notch_Point_Verification, Ranges_And_Utilisations_By_Hand) {
  for (const Point_Case& c : Point_Cases()) {
    SCOPED_TRACE(c.source);
    Fatigue_Work_Record w;
    Build_Work(&w, c.setup);
    ASSERT_EQ(Evaluate(&w, c.setup), 0);
    const Fatigue_Work_Point& p = w.points[0];
    const Expected& e = c.expected;
    EXPECT_EQ(p.failure, NOTCH_FAILURE_NONE);
    Expect_Close(p.range_sigma_x, e.range_x);
    Expect_Close(p.range_sigma_z, e.range_z);
    Expect_Close(p.range_tau, e.range_tau);
    Expect_Close(p.U_x, e.U_x);
    Expect_Close(p.U_z, e.U_z);
    Expect_Close(p.U_tau, e.U_tau);
    Expect_Close(p.U_i, e.U_i);
    EXPECT_EQ(p.U_y, 0.0);
    Expect_Close(p.lambda_range_sigma_x, 0.5 * e.range_x);
    // The largest component is the record's maximum.
    Expect_Close(w.max_component_utilisation, std::max({e.U_x, e.U_z, e.U_tau, e.U_i}));
  }
}

// The rail-foot welds of intermittent welds carry the wheel on the part of
// their section within the load length, l = min(s_s, l_w) (s_s = 120 mm,
// a_w = 5 mm, F = 40 kN, category 40*, λ of the next class 0.63 and
// 0.758, γ_Mf 1.15): opposite welds the pair's share, staggered welds the
// whole wheel on the one weld of a section, without a couple; a section
// shorter than max(30 mm, 6·a_w) carries nothing and fails the point.  The
// staggered section's rail foot takes the moment F·|e_y| (no H in the
// fatigue edition) by bearing only while e = M/F = |e_y| <= b_r/2 = 25 mm:
// the point's line says so, and at e_y = 30 mm the foot lifts off and the
// point fails.
TEST(Notch_Point_Verification, Intermittent_Rail_Welds_Carry_The_Wheel_On_Their_Sections) {
  struct Row {
    const char* source;
    int means;
    double a_w, l_w, e_y;
    double range_z;  // 0: the point fails
  };
  const Row rows[] = {
      {"continuous: 20 000/(5·120) = 33.33", RAIL_CONTINUOUS_WELDS, 5.0, 50.0, 0.0, 20000.0 / 600.0},
      {"opposite, l_w 50: 20 000/(5·50) = 80.00, U_z = 1.15·0.63·80/40 = 1.449", RAIL_INTERMITTENT_WELDS, 5.0, 50.0, 0.0,
       80.0},
      {"opposite, l_w 150 > s_s: 20 000/(5·120) = 33.33", RAIL_INTERMITTENT_WELDS, 5.0, 150.0, 0.0, 20000.0 / 600.0},
      {"opposite, l_w 50, e_y 12.5: (20 000 + 40 000·12.5/50)/(5·50) = 120.00", RAIL_INTERMITTENT_WELDS, 5.0, 50.0,
       12.5, 120.0},
      {"staggered, l_w 50: 40 000/(5·50) = 160.00, U_z = 1.15·0.63·160/40 = 2.898", RAIL_STAGGERED_WELDS, 5.0, 50.0,
       0.0, 160.0},
      {"staggered, l_w 50, e_y 12.5: no couple, 160.00", RAIL_STAGGERED_WELDS, 5.0, 50.0, 12.5, 160.0},
      {"opposite, a_w 7, l_w 40 < 42: nothing", RAIL_INTERMITTENT_WELDS, 7.0, 40.0, 0.0, 0.0},
      {"staggered, a_w 5, l_w 29 < 30: nothing", RAIL_STAGGERED_WELDS, 5.0, 29.0, 0.0, 0.0},
      {"staggered, l_w 50, e_y 30 > 25: the rail foot lifts off", RAIL_STAGGERED_WELDS, 5.0, 50.0, 30.0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Point_Setup setup{.kind = NOTCH_CRANE_RUNWAY, .flags = T | NOTCH_WELD | WHEEL, .tau_C = 80.0, .z_C = 40.0,
                            .sigma = {80.0, -40.0}, .tau = {0.0, 0.0}, .wheel_load = 40000.0, .e_y = row.e_y};
    Fatigue_Work_Record w;
    Build_Work(&w, setup);
    w.crane_rail.means = row.means;
    w.crane_rail.a_w = row.a_w;
    w.crane_rail.l_w = row.l_w;
    const std::string text = List_Text_Of([&](std::FILE* list) {
      ASSERT_EQ(Evaluate(&w, setup), 0);
      Print_Notch_Point_Verification(&w, list, 1, 0);
    });
    const Fatigue_Work_Point& p = w.points[0];
    if (row.range_z > 0.0) {
      EXPECT_EQ(p.failure, NOTCH_FAILURE_NONE);
      Expect_Close(p.range_sigma_z, row.range_z);
      Expect_Close(p.U_z, 1.15 * 0.63 * row.range_z / 40.0);
      Expect_Close(p.range_tau, 2.0 * 0.2 * row.range_z);
      EXPECT_EQ(p.local_formula,
                row.means == RAIL_STAGGERED_WELDS ? NOTCH_LOCAL_RAIL_WELD_ALONE : NOTCH_LOCAL_RAIL_WELD);
      char contact[160];
      std::snprintf(contact, sizeof contact, "  (Annahme Schienenfuß auf dem Flansch: e = M/F = %.2f mm ≤ b╬\\r╬r/2 = 25.0 mm)",
                    row.e_y);
      EXPECT_EQ(text.find(Cp(contact)) != std::string::npos, row.means == RAIL_STAGGERED_WELDS) << text;
    } else if (row.e_y > 25.0) {
      EXPECT_EQ(p.failure, NOTCH_FAILURE_RAIL_FOOT);
      EXPECT_EQ(p.U_z, -1.0);
      EXPECT_EQ(w.max_component_utilisation, -1.0);
      EXPECT_NE(text.find(Cp("Annahme Schienenfuß auf dem Flansch: e = M/F = 30.00 mm > b╬\\r╬r/2 = 25.0 mm  →  "
                             "nicht erfüllt")),
                std::string::npos)
          << text;
    } else {
      EXPECT_EQ(p.failure, NOTCH_FAILURE_WELD_SECTION);
      EXPECT_EQ(p.U_z, -1.0);
      EXPECT_EQ(w.max_component_utilisation, -1.0);
      char line[160];
      std::snprintf(line, sizeof line,
                    "Nahtabschnitt l╬\\w╬r = %.1f mm < max(30 mm, 6╬/.╬ra╬\\w╬r) = %.1f mm  →  statisch nicht wirksam ",
                    row.l_w, std::max(30.0, 6.0 * row.a_w));
      EXPECT_NE(text.find(Cp(line)), std::string::npos) << text;
    }
  }
}

// Each point's line of the stress ranges shows the formula of its vertical
// range: the web's -σ_oz + |σ_T| on a face of the web, the rail weld's
// share of the eccentric wheel without σ_T, the staggered weld's whole
// wheel; the chapter's formula line names no σ_T for all of them.  (The
// formula line once said Δσ_z,Ed = -σ_oz + |σ_T| for every point, and a
// reader following it got the rail weld's range wrong.)  Hand values: web
// face 50 + 20 = 70.0; rail weld (20 000 + 40 000·12.5/50)/(5·120) = 50.0;
// staggered (l_w 60) 40 000/(5·60) = 133.3.
TEST(Notch_Point_Verification, Each_Points_Line_Shows_Its_Vertical_Range_Formula) {
  struct Row {
    const char* source;
    Point_Setup setup;
    int means;
    const char* formula;
  };
  const Row rows[] = {
      {"web face with σ_T",
       {.flags = W | X_BIT | WHEEL | UNWELDED, .y = 5.0, .x_C = 160.0, .z_C = 160.0, .sigma = {50.0, -30.0},
        .wheel_load = 100000.0, .sigma_T = 20.0},
       RAIL_CONTINUOUS_WELDS, "ú╠╬\\z,Ed╬r = -╠╬\\oz╬r + |╠╬\\T╬r| = 70.0 N/mm²"},
      {"web centre line",
       {.flags = W | X_BIT | WHEEL | UNWELDED, .y = 0.05, .x_C = 160.0, .z_C = 160.0, .sigma = {50.0, -30.0},
        .wheel_load = 100000.0, .sigma_T = 20.0},
       RAIL_CONTINUOUS_WELDS, "ú╠╬\\z,Ed╬r = -╠╬\\oz╬r = 50.0 N/mm²"},
      {"rail weld of a pair, eccentric wheel",
       {.kind = NOTCH_CRANE_RUNWAY, .flags = T | NOTCH_WELD | WHEEL, .tau_C = 80.0, .z_C = 40.0,
        .sigma = {80.0, -40.0}, .tau = {0.0, 0.0}, .wheel_load = 40000.0, .sigma_T = 20.0, .e_y = 12.5},
       RAIL_CONTINUOUS_WELDS,
       "ú╠╬\\z,Ed╬r = (F╬\\z╬r/2 + F╬\\z╬r╬/.╬r|e╬\\y╬r|/b╬\\r╬r)/(a╬\\w╬r╬/.╬rl) = 50.0 N/mm²"},
      {"rail weld of a pair, central wheel",
       {.kind = NOTCH_CRANE_RUNWAY, .flags = T | NOTCH_WELD | WHEEL, .tau_C = 80.0, .z_C = 40.0,
        .sigma = {80.0, -40.0}, .tau = {0.0, 0.0}, .wheel_load = 40000.0},
       RAIL_CONTINUOUS_WELDS, "ú╠╬\\z,Ed╬r = F╬\\z╬r/(2╬/.╬ra╬\\w╬r╬/.╬rl) = 33.3 N/mm²"},
      {"staggered rail weld",
       {.kind = NOTCH_CRANE_RUNWAY, .flags = T | NOTCH_WELD | WHEEL, .tau_C = 80.0, .z_C = 40.0,
        .sigma = {80.0, -40.0}, .tau = {0.0, 0.0}, .wheel_load = 40000.0, .sigma_T = 20.0, .e_y = 12.5},
       RAIL_STAGGERED_WELDS, "ú╠╬\\z,Ed╬r = F╬\\z╬r/(a╬\\w╬r╬/.╬rl) = 133.3 N/mm²"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Fatigue_Work_Record w;
    Build_Work(&w, row.setup);
    w.crane_rail.means = row.means;
    w.crane_rail.l_w = 60.0;
    const std::string text = List_Text_Of([&](std::FILE* list) {
      ASSERT_EQ(Evaluate(&w, row.setup), 0);
      Print_Notch_Point_Verification(&w, list, 1, 0);
    });
    EXPECT_NE(text.find(Cp(row.formula)), std::string::npos) << text;
    // The chapter's formula line leaves the vertical range to each point.
    EXPECT_NE(text.find(Cp("ú╠╬\\z,Ed╬r╬S: je Punkt")), std::string::npos) << text;
    EXPECT_EQ(text.find(Cp("╬_+╬r╬S |╠╬\\T╬r|")), std::string::npos) << text;
  }
}

// The web junction of a welded girder under the wheel, EN 1993-1-9 Table
// 8.10: with fillet welds (detail 4) the vertical stress range is the one in
// the two weld throats, with full penetration (detail 2) the web's.  Welded
// I 400 x 10, flanges 300 x 20, s_s 120: s_w = 120 + 2·20 = 160 mm,
// F = 50 kN; λ of the next class S5 (0.630, 0.758), γ_Mf 1.15.
TEST(Notch_Point_Verification, WeldedWebJunctionTakesTheStressInTheWeldThroats) {
  struct Case {
    const char* source;
    double a_o;
    int through_welded;
    double z_C, range_z, U_z;
  } cases[] = {
      {"fillet welds a_o 4: σ = 50 000/(2·4·160) = 39.06, U_z = 1.15·0.63·39.0625/40 = 0.7075", 4.0, 0, 40.0,
       39.0625, 0.70751953125},
      {"fillet welds a_o 6, 2·6 > t_w 10: the web's 50 000/(10·160) = 31.25, U_z = 1.15·0.63·31.25/40 = 0.5660", 6.0,
       0, 40.0, 31.25, 0.566015625},
      {"full penetration: the web's 31.25 against 71, U_z = 1.15·0.63·31.25/71 = 0.3189", 4.0, 1, 71.0, 31.25,
       0.31888204225352113},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Point_Setup setup{.flags = W | X_BIT | WHEEL, .x_C = 100.0, .tau_C = 100.0, .z_C = c.z_C,
                            .sigma = {0.0, 0.0}, .tau = {0.0, 0.0}, .wheel_load = 50000.0};
    Fatigue_Work_Record w;
    Build_Work(&w, setup);
    Cross_Section welded = cross_section_test::Welded(
        cross_section_test::Section(PROFILE_I, 400.0, 10.0, 300.0, 20.0, 300.0, 20.0), c.a_o, c.a_o);
    welded.through_welded_top = c.through_welded;
    w.girder = welded;
    ASSERT_EQ(Calc_Notch_Detail_Stresses(&w, welded, 0.0), 0);
    ASSERT_EQ(Evaluate_Notch_Points(&w, F_Y, nullptr, 1), 0);
    const Fatigue_Work_Point& p = w.points[0];
    EXPECT_EQ(p.failure, NOTCH_FAILURE_NONE);
    Expect_Close(p.range_sigma_z, c.range_z);
    Expect_Close(p.U_z, c.U_z);
    // The local shear stays the web's: Δτ = 2·0.2·31.25 = 12.5, U_τ = 1.15·0.758·12.5/100.
    Expect_Close(p.range_tau, 12.5);
    Expect_Close(p.U_tau, 0.10896249999999999);
  }
}

// The work record of one flange-to-web weld point at z (20 the top
// junction, 380 the bottom one) on the welded girder I 400 x 10, flanges
// 300 x 20, with the throats as entered (checked as the run checks them:
// a through-welded junction gets t_w/2); returns that girder.
Cross_Section Build_Weld_Point_Work(Fatigue_Work_Record* w, const Point_Setup& setup, double z, double a_o,
                                    double a_u, int through_welded_top) {
  Build_Work(w, setup);
  w->points[0].z = z;
  Cross_Section welded = cross_section_test::Welded(
      cross_section_test::Section(PROFILE_I, 400.0, 10.0, 300.0, 20.0, 300.0, 20.0), a_o, a_u);
  welded.through_welded_top = through_welded_top;
  Check_Entered_Cross_Section(&welded);
  w->girder = welded;
  return welded;
}

// The flange-to-web fillet welds (EN 1993-1-9 Table 8.5 detail 8, Δτ from
// the weld throat area): the junction's shear flow q = τ·t_w goes through
// its two throats, τ_w = τ·t_w/(2·a), with the throat of that junction as
// entered (the section check raises one below 3 mm for the section values
// only, and sets t_w/2 for a through-welded junction).  Welded I 400 x 10,
// flanges 300 x 20; the web's τ at the junction +30 and -20 N/mm², Δτ 50;
// λ_τ 0.66, γ_Mf 1.15, Δτ_C 80: U = 1.15·0.66·Δτ_w/80.
TEST(Notch_Point_Verification, WeldPointsTakeTheShearFlowOverTheTwoThroatsOfTheirJunction) {
  struct Case {
    const char* source;
    double z;  // the point: 20 at the top junction, 380 at the bottom one
    double a_o, a_u;
    int through_welded_top;
    double range_tau;  // 0: the point fails for want of a throat
  } cases[] = {
      {"top junction, a_o 3, a_u 6: 50·10/(2·3) = 83.33, U = 0.7906", 20.0, 3.0, 6.0, 0, 50.0 * 10.0 / 6.0},
      {"bottom junction takes a_u: 50·10/(2·6) = 41.67, U = 0.3953", 380.0, 3.0, 6.0, 0, 50.0 * 10.0 / 12.0},
      {"a_o 2 as entered, not the 3 of the section values: 50·10/4 = 125, U = 1.1859", 20.0, 2.0, 6.0, 0, 125.0},
      {"a_o 16, throats thicker than the web: 50·10/32 = 15.63", 20.0, 16.0, 16.0, 0, 50.0 * 10.0 / 32.0},
      {"through-welded top junction, a = t_w/2: the web's 50", 20.0, 3.0, 6.0, 1, 50.0},
      {"no throat at the bottom junction: not verified", 380.0, 5.0, 0.0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Point_Setup setup{.flags = W | NOTCH_WELD, .tau_C = 80.0, .sigma = {10.0, -10.0}, .tau = {30.0, -20.0}};
    Fatigue_Work_Record w;
    const Cross_Section welded = Build_Weld_Point_Work(&w, setup, c.z, c.a_o, c.a_u, c.through_welded_top);
    const int failed = Calc_Notch_Detail_Stresses(&w, welded, 0.0);
    ASSERT_EQ(Evaluate_Notch_Points(&w, F_Y, nullptr, 1), 0);
    const Fatigue_Work_Point& p = w.points[0];
    if (c.range_tau == 0.0) {
      EXPECT_EQ(failed, 1);
      EXPECT_EQ(p.failure, NOTCH_FAILURE_WELD_THROAT);
      EXPECT_EQ(p.U_tau, -1.0);
      EXPECT_STREQ(Notch_Failure_Reason(p.failure), "Nahtdicke der Halsnaht nicht angegeben");
      continue;
    }
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(p.failure, NOTCH_FAILURE_NONE);
    Expect_Close(p.range_tau, c.range_tau);
    Expect_Close(p.U_tau, 1.15 * 0.66 * c.range_tau / 80.0);
    // σ stays halved between the two throats: Δσ = 20/2.
    Expect_Close(p.range_sigma_x, 10.0);
  }
}

// The flange-to-web fillet welds of the junction the wheel stands on carry
// the wheel through their two throats: beside the junction's shear flow
// τ·t_w/(2·a) they take the wheel's local shear in each throat, τ_o,w =
// 0.2·F/(2·a·s_w) (EN 1993-6 5.7.1(3) on the throats' vertical stress
// F/(2·a·s_w), the list's "an der Schweißnaht"), twice in the range as at
// every point under the wheel, and the shear range holding it takes the
// next class's λ_τ+ on the whole range, as the web toe does.  Welded
// I 400 × 10, flanges 300 × 20, s_s 120: s_w = 120 + 2·20 = 160 mm, F =
// 100 kN; the web's τ at the junction +30 and -20 N/mm² (Δτ 50); γ_Mf 1.15,
// λ_τ 0.66, λ_τ+ 0.758 (S4, S5), Δτ_C 80.  (The weld points once took
// the shear flow alone: U = 1.15·0.66·62.5/80 = 0.593 for a = 4 mm, where
// the wheel makes it 1.022.)
TEST(Notch_Point_Verification, WeldPointsOfTheLoadedJunctionTakeTheWheelsLocalShearInTheirThroats) {
  struct Case {
    const char* source;
    double z;          // 20: the top junction, 380: the bottom one
    double a_o, a_u;   // as entered
    int through_welded_top;
    double F;          // N
    bool on_bottom;    // the wheel on the bottom flange
    double local;      // 2·τ_o,w in the range, N/mm²
    double range_tau;
    double lambda_tau;
  } cases[] = {
      {"top junction, a_o 4, wheel on top: 50·10/8 = 62.5 + 2·0.2·100 000/(2·4·160) = 62.5 + 31.25, "
       "U = 1.15·0.758·93.75/80 = 1.0216",
       20.0, 4.0, 4.0, 0, 100000.0, false, 31.25, 93.75, 0.758},
      {"a_o 2 as entered (the section values take 3): 50·10/4 = 125 + 2·0.2·100 000/(2·2·160) = 125 + 62.5",
       20.0, 2.0, 4.0, 0, 100000.0, false, 62.5, 187.5, 0.758},
      {"through-welded top junction, a = t_w/2 = 5: the web's 50 + 2·0.2·100 000/(10·160) = 50 + 25, "
       "the web's own τ_o",
       20.0, 4.0, 4.0, 1, 100000.0, false, 25.0, 75.0, 0.758},
      {"the bottom junction under a wheel on top: its shear flow alone, 62.5 with λ_τ", 380.0, 4.0, 4.0, 0, 100000.0,
       false, 0.0, 62.5, 0.66},
      {"the top junction without a wheel: 62.5 with λ_τ", 20.0, 4.0, 4.0, 0, 0.0, false, 0.0, 62.5, 0.66},
      {"the top junction, the wheel on the bottom flange: 62.5 with λ_τ", 20.0, 4.0, 4.0, 0, 100000.0, true, 0.0,
       62.5, 0.66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Point_Setup setup{.flags = W | NOTCH_WELD, .tau_C = 80.0, .sigma = {10.0, -10.0}, .tau = {30.0, -20.0},
                            .wheel_load = c.F, .wheel_on_bottom_flange = c.on_bottom};
    Fatigue_Work_Record w;
    const Cross_Section welded = Build_Weld_Point_Work(&w, setup, c.z, c.a_o, c.a_u, c.through_welded_top);
    for (Fatigue_Combination& combination : w.combinations) combination.V_z = 1.0;  // the shear column
    const std::string text = List_Text_Of([&](std::FILE* list) {
      ASSERT_EQ(Calc_Notch_Detail_Stresses(&w, welded, 0.0), 0);
      ASSERT_EQ(Evaluate_Notch_Points(&w, F_Y, nullptr, 1), 0);
      Print_Notch_Point_Verification(&w, list, 1, 1);
    });
    const Fatigue_Work_Point& p = w.points[0];
    EXPECT_EQ(p.failure, NOTCH_FAILURE_NONE);
    Expect_Close(p.range_tau, c.range_tau);
    Expect_Close(p.U_tau, 1.15 * c.lambda_tau * c.range_tau / 80.0);
    Expect_Close(p.lambda_range_tau, c.lambda_tau * c.range_tau);
    // The weld's vertical stress is verified at the web toe, not here; a
    // weld point has no interaction.
    EXPECT_EQ(p.range_sigma_z, 0.0);
    EXPECT_EQ(p.U_z, 0.0);
    EXPECT_EQ(p.U_i, 0.0);
    // The row of the stress ranges names the throats' share, and the row of
    // the ranges from fatigue the next class's factor.
    char share[96];
    std::snprintf(share, sizeof share, "  (2╬/.╬rτ╬\\o╬r an der Schweißnaht = %.1f N/mm²)", c.local);
    EXPECT_EQ(text.find(Cp(share)) != std::string::npos, c.local > 0.0) << text;
    EXPECT_EQ(text.find(Cp("╬t(λ╬\\τ+╬r)")) != std::string::npos, c.local > 0.0) << text;
  }
}

// The principal stress's range by its definition: the largest range over
// the combinations of the normal stress σ_n(θ) = σ·cos²θ + τ·sin 2θ in the
// web's plane, over the directions θ in steps of 0.0005° (the sampled
// maximum of a sinusoid of amplitude A lies within A·(2h)²/2 ≈ 2e-10·A of
// the true one).
double Principal_Range_By_Directions(const std::vector<double>& sigma, const std::vector<double>& tau) {
  constexpr double PI = 3.14159265358979323846;
  constexpr int STEPS = 360000;
  double largest = 0.0;
  for (int step = 0; step < STEPS; ++step) {
    const double theta = PI * step / STEPS;
    double low = 0.0, high = 0.0;
    for (std::size_t k = 0; k < sigma.size(); ++k) {
      const double normal = sigma[k] * std::cos(theta) * std::cos(theta) + tau[k] * std::sin(2.0 * theta);
      low = k == 0 ? normal : std::min(low, normal);
      high = k == 0 ? normal : std::max(high, normal);
    }
    largest = std::max(largest, high - low);
  }
  return largest;
}

// A web end of a transverse stiffener (its category 80, the web's shear
// 100) with σ and τ per combination.
Point_Setup Stiffener_Web_End(const std::vector<double>& sigma, const std::vector<double>& tau) {
  return {.kind = NOTCH_TRANSVERSE_STIFFENER, .flags = W, .x_C = 80.0, .tau_C = 100.0, .sigma = sigma, .tau = tau};
}

// The web ends of a transverse stiffener's welds (its points on the web,
// EN 1993-1-9 Table 8.4 detail 7: "Δσ calculated using principal stresses
// if the stiffener terminates in the web"): beside their shear (Δτ_C 100)
// the range of the principal stress in the web against the stiffener's
// category, formed from the stress states of the combinations.  For two
// combinations of one load pattern it is the principal stress's range,
// |Δσ|/2 + √((Δσ/2)² + Δτ²); the interaction is not formed on top of it.
// γ_Mf 1.15, λ_σ = λ_τ = 1.0, Δσ_C 80 (l <= 50 mm).  (These points once
// had the shear alone: U_τ = 1.15·55.0/100 = 0.633 for the first row.)
TEST(Notch_Point_Verification, StiffenerWebEndsTakeThePrincipalStressRange) {
  struct Case {
    const char* source;
    std::vector<double> sigma, tau;
    double range_1, range_tau;
  } cases[] = {
      {"σ -23.6 / 4.7, τ 45.8 / -9.2 (bending girder 600 × 10, M_y 100 / -20 kNm, V_z 300 / -60 kN): "
       "28.3/2 + √(14.15² + 55.0²) = 70.94, U = 1.15·70.94/80 = 1.0198",
       {-23.6, 4.7}, {45.8, -9.2}, 14.15 + std::hypot(14.15, 55.0), 55.0},
      {"shear alone: the range of τ, 55.0, against 80: U = 0.7906", {0.0, 0.0}, {45.8, -9.2}, 55.0, 55.0},
      {"bending alone: the range of σ, 28.3", {-23.6, 4.7}, {0.0, 0.0}, 28.3, 0.0},
      {"three combinations (100, 0), (0, 0), (50, 60): the pairs give 100, 90 and 90, never 50 + √(50² + 60²) "
       "= 128.1 from the separate ranges 100 and 60",
       {100.0, 0.0, 50.0}, {0.0, 0.0, 60.0}, 100.0, 60.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Point_Setup setup = Stiffener_Web_End(c.sigma, c.tau);
    Fatigue_Work_Record w;
    Build_Work(&w, setup);
    w.lambda_sigma = w.lambda_tau = 1.0;
    ASSERT_EQ(Evaluate(&w, setup), 0);
    const Fatigue_Work_Point& p = w.points[0];
    Expect_Close(p.range_sigma_x, c.range_1, 1e-9);
    Expect_Close(p.range_sigma_x, Principal_Range_By_Directions(c.sigma, c.tau), 1e-7);
    Expect_Close(p.U_x, Round_Utilisation(1.15 * c.range_1 / 80.0), 1e-9);
    Expect_Close(p.range_tau, c.range_tau, 1e-9);
    Expect_Close(p.U_tau, 1.15 * c.range_tau / 100.0, 1e-9);
    EXPECT_EQ(p.U_i, 0.0);
  }
}

// The range over many combinations: every pair is a candidate, and the
// pair that gives it is found among them (combinations with equal
// stresses, on one line, inside the others, the largest pair not holding
// either extreme of σ or of τ), checked against the definition.
TEST(Notch_Point_Verification, ThePrincipalRangeIsTheLargestRangeOverTheDirectionsOfTheWeb) {
  const struct {
    const char* source;
    std::vector<double> sigma, tau;
  } sets[] = {
      {"seven, with a repeated and an inner one", {10.0, -40.0, 25.0, 25.0, 0.0, -5.0, 60.0},
       {-30.0, 20.0, 45.0, 45.0, 0.0, -50.0, 10.0}},
      {"on one line", {0.0, 10.0, 20.0, 30.0}, {0.0, 5.0, 10.0, 15.0}},
      {"all alike", {12.0, 12.0, 12.0}, {-3.0, -3.0, -3.0}},
      {"a square", {-50.0, 50.0, 50.0, -50.0}, {-50.0, -50.0, 50.0, 50.0}},
  };
  for (const auto& set : sets) {
    SCOPED_TRACE(set.source);
    const Point_Setup setup = Stiffener_Web_End(set.sigma, set.tau);
    Fatigue_Work_Record w;
    Build_Work(&w, setup);
    ASSERT_EQ(Evaluate(&w, setup), 0);
    Expect_Close(w.points[0].range_sigma_x, Principal_Range_By_Directions(set.sigma, set.tau), 1e-7);
  }
}

// The list shows the principal stress's range as what it is, at every
// depth: its formula, the pair of combinations with their differences, the
// range from fatigue and the verification line, at depth 0 as the
// governing line of its own beside the longitudinal one.  The first case
// above on a point 19 of a stiffener, with a flange point beside it.
TEST(Notch_Point_Verification, TheListNamesThePrincipalStressRange) {
  const Point_Setup setup = Stiffener_Web_End({-23.6, 4.7}, {45.8, -9.2});
  for (int depth : {0, 1, 2}) {
    SCOPED_TRACE(depth);
    Fatigue_Work_Record w;
    Build_Work(&w, setup);
    w.lambda_sigma = w.lambda_tau = 1.0;
    w.combinations[0].M_y = 100.0e6;
    w.combinations[1].M_y = -20.0e6;
    w.combinations[0].V_z = 300.0e3;
    w.combinations[1].V_z = -60.0e3;
    // A flange point of the stiffener: σ_x alone, 30 / -6 N/mm².
    w.point_count = 2;
    w.points[1] = w.points[0];
    w.points[1].flags = T | X_BIT;
    w.points[1].delta_tau_C = 0.0;
    w.combinations[0].sigma[1] = 30.0;
    w.combinations[1].sigma[1] = -6.0;
    const std::string text = List_Text_Of([&](std::FILE* list) {
      ASSERT_EQ(Evaluate(&w, setup, list, depth), 0);
      Print_Notch_Point_Verification(&w, list, depth, 1);
    });
    EXPECT_NE(text.find(Cp("úσ╬\\1,f╬r = 70.9 N/mm²  ╬H>╬r  úσ╬\\1,Rd,f╬r = 69.6 N/mm²  ╬tê  U╬\\úσ1╬r = 1.020")),
              std::string::npos)
        << text;
    // The flange point keeps its Δσ_x line: U = 1.15·36/80 = 0.518.
    EXPECT_NE(text.find(Cp("úσ╬\\x,f╬r = 36.0 N/mm²")), std::string::npos) << text;
    EXPECT_EQ(w.governing[GOVERNING_PRINCIPAL], 0);
    EXPECT_EQ(w.governing[GOVERNING_X], 1);
    EXPECT_EQ(text.find(Cp("Interaktion")), std::string::npos) << text;
    if (depth == 0) continue;
    EXPECT_NE(text.find(Cp("úσ╬\\1,Ed╬r = 70.9 N/mm² (Lk 1, 2: |úσ╬\\x╬r| = 28.3 N/mm², |úτ╬\\xz╬r| = 55.0 N/mm²)")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(Cp("╬Súσ╬\\1,Ed╬r╬S = max über Lk i, j: ")), std::string::npos) << text;
    EXPECT_NE(text.find(Cp("úσ╬\\1,f╬r = 70.9 N/mm²,  úτ╬\\f╬r = 55.0 N/mm²")), std::string::npos) << text;
    EXPECT_NE(text.find(Cp("úσ╬\\1,Rd,f╬r = 69.6 N/mm²")), std::string::npos) << text;
  }
}

// With the wheel on the bottom flange its points take the flange's
// transverse bending σ_uy as the transverse range |σ_uy|, which no category
// verifies; EN 1993-1-9 8(1) holds it to 1.5·f_y as every nominal range
// (1.5·235 = 352.5 N/mm², 0.1 N/mm² of margin, as the longitudinal range):
// a range above fails the verification with its line at every depth.  The
// flange's point at its tip (its point 2 of the flange, y = -b_fu/2), S235.
// A range that fails is written against the limit and the margin with the
// digits that show it beyond both ("352.61 > 352.5 + 0.1"), one kept by
// the margin as it stands against the limit ("352.6 > 352.5").
TEST(Notch_Point_Verification, TheTransverseRangeOfTheBottomFlangeIsHeldToItsLimit) {
  struct Row {
    const char* source;
    double sigma_uy;  // N/mm²
    int check;
    int failed;
    const char* line;  // the range's line from its value on
  };
  const Row rows[] = {
      {"|σ_uy| 352.6 = 352.5 + 0.1 passes", 352.6, 1, 0, " = 352.6 N/mm² > 1.5╬/.╬rf╬\\y╬r = 352.5 N/mm² ("},
      {"σ_uy 352.61 fails", 352.61, 1, 1, " = 352.61 N/mm² > 1.5╬/.╬rf╬\\y╬r = 352.5 + 0.1 N/mm²  "},
      {"σ_uy 352.6001 fails", 352.6001, 1, 1, " = 352.6001 N/mm² > 1.5╬/.╬rf╬\\y╬r = 352.5 + 0.1 N/mm²  "},
      {"σ_uy -365.6 fails by its magnitude", -365.6, 1, 1, " = 365.6 N/mm² > 1.5╬/.╬rf╬\\y╬r = 352.5 + 0.1 N/mm²  "},
      {"with the check off 365.6 passes", 365.6, 0, 0, " = 365.6 N/mm² > 1.5"},
  };
  const std::string failure = Cp("Die Spannungsschwingbreite überschreitet den zulässigen Wert (EC 3-1-9, 8(1))");
  for (const Row& row : rows) {
    for (int depth : {0, 1, 2}) {
      SCOPED_TRACE(row.source);
      SCOPED_TRACE(depth);
      const Point_Setup setup{.flags = B | X_BIT | WHEEL, .y = -150.0, .x_C = 160.0, .sigma = {80.0, -40.0},
                              .wheel_load = 50000.0, .wheel_on_bottom_flange = true};
      Fatigue_Work_Record w;
      Build_Work(&w, setup);
      w.bottom_flange_stresses[5] = row.sigma_uy;
      w.check_stress_ranges = row.check;
      int result = -1;
      const std::string text = List_Text_Of([&](std::FILE* list) { result = Evaluate(&w, setup, list, depth); });
      EXPECT_EQ(result, row.failed);
      Expect_Close(w.points[0].range_sigma_y, std::fabs(row.sigma_uy));
      EXPECT_EQ(w.points[0].U_y, 0.0);
      EXPECT_EQ(text.find(failure) != std::string::npos, row.failed == 1) << text;
      // Every range here lies above 352.5; one within the margin is said to
      // be taken as keeping the limit.
      const std::string line = std::string("úσ╬\\y,Ed╬r") + row.line;
      const bool listed = row.check && (row.failed || depth == 2);
      EXPECT_EQ(text.find(Cp(line)) != std::string::npos, listed) << text;
      EXPECT_EQ(text.find(Cp("(Überschreitung bis 0.1 N/mm²: gilt als eingehalten)")) != std::string::npos,
                listed && !row.failed)
          << text;
      EXPECT_EQ(w.max_component_utilisation < 0.0, row.failed == 1);
    }
  }
}

// EN 1993-1-9 8(1) for S235: Δσ ≤ 1.5·235 = 352.5 and Δτ ≤ 1.5·235/√3 =
// 203.5 N/mm², each with 0.1 N/mm² of margin.
TEST(Notch_Point_Verification, Stress_Range_Limits) {
  struct Row {
    const char* source;
    std::vector<double> sigma, tau;
    int check;
    int failed;
  };
  const Row rows[] = {
      {"Δσ_x 352.6 = 352.5 + 0.1 passes", {352.6, 0.0}, {0.0, 0.0}, 1, 0},
      {"Δσ_x 352.61 fails", {352.61, 0.0}, {0.0, 0.0}, 1, 1},
      {"Δτ 203.6 below 0.8660254·235 + 0.1 = 203.62 passes", {0.0, 0.0}, {203.6, 0.0}, 1, 0},
      {"Δτ 203.7 fails", {0.0, 0.0}, {203.7, 0.0}, 1, 1},
      {"with the check off Δσ_x 352.61 passes", {352.61, 0.0}, {0.0, 0.0}, 0, 0},
      {"with the check off Δτ 203.7 passes", {0.0, 0.0}, {203.7, 0.0}, 0, 0},
  };
  const std::string failure = Cp("Die Spannungsschwingbreite überschreitet den zulässigen Wert (EC 3-1-9, 8(1))");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Point_Setup setup{.flags = W | X_BIT, .x_C = 160.0, .tau_C = 100.0, .sigma = row.sigma, .tau = row.tau};
    Fatigue_Work_Record w;
    Build_Work(&w, setup);
    w.check_stress_ranges = row.check;
    int result = -1;
    const std::string text = List_Text_Of([&](std::FILE* list) { result = Evaluate(&w, setup, list, 0); });
    EXPECT_EQ(result, row.failed);
    EXPECT_EQ(text.find(failure) != std::string::npos, row.failed == 1) << text;
    if (row.failed) {
      EXPECT_EQ(w.max_component_utilisation, -1.0);
    } else {
      EXPECT_GT(w.max_component_utilisation, 0.0);
    }
    // The utilisations stand for the run to take over either way.
    EXPECT_GT(std::max(w.points[0].U_x, w.points[0].U_tau), 0.0);
  }
}

// The lines of the ranges at their limits, kept and failing at the step
// either side of the 0.1 N/mm² margin (depth 2 lists a range that holds):
// a range within the limit as it stands, one above it within the margin
// against the limit with the margin's note, one beyond the margin against
// the limit and the margin with the digits that show it beyond both.  By
// hand, S235: 1.5·235 = 352.5, 1.5·235/√3 = 203.51597 N/mm²; 352.6001 >
// 352.5 + 0.1 needs four decimals, 203.616 > 203.51597 + 0.1 five.
TEST(Notch_Point_Verification, ARangeKeptByTheMarginAndOneBeyondItReadApart) {
  const std::string sigma = "Δσ╬\\x,Ed╬r = ", tau = "Δτ╬\\Ed╬r = ";
  const std::string sigma_limit = " 1.5╬/.╬rf╬\\y╬r = ", tau_limit = " 1.5╬/.╬rf╬\\y╬r/3╬/0.5╬r = ";
  const std::string margin = " N/mm² (Überschreitung bis 0.1 N/mm²: gilt als eingehalten)";
  struct Row {
    const char* source;
    double sigma, tau;  // the ranges, N/mm²
    int failed;
    std::string line;
  };
  const Row rows[] = {
      {"Δσ_x 352.4 within", 352.4, 0.0, 0, sigma + "352.4 N/mm² ≤" + sigma_limit + "352.5 N/mm²  "},
      {"Δσ_x 352.5 at the limit", 352.5, 0.0, 0, sigma + "352.5 N/mm² ≤" + sigma_limit + "352.5 N/mm²  "},
      {"Δσ_x 352.55 within the margin", 352.55, 0.0, 0, sigma + "352.6 N/mm² >" + sigma_limit + "352.5" + margin},
      {"Δσ_x 352.6 at the margin", 352.6, 0.0, 0, sigma + "352.6 N/mm² >" + sigma_limit + "352.5" + margin},
      {"Δσ_x 352.6001 beyond", 352.6001, 0.0, 1, sigma + "352.6001 N/mm² >" + sigma_limit + "352.5 + 0.1 N/mm²  "},
      {"Δσ_x 352.61 beyond", 352.61, 0.0, 1, sigma + "352.61 N/mm² >" + sigma_limit + "352.5 + 0.1 N/mm²  "},
      {"Δτ 203.5 within, with the digits that show it below", 0.0, 203.5, 0,
       tau + "203.50 N/mm² ≤" + tau_limit + "203.52 N/mm²  "},
      {"Δτ 203.6 within the margin", 0.0, 203.6, 0, tau + "203.6 N/mm² >" + tau_limit + "203.5" + margin},
      {"Δτ 203.616 beyond", 0.0, 203.616, 1, tau + "203.61600 N/mm² >" + tau_limit + "203.51597 + 0.1 N/mm²  "},
      {"Δτ 203.7 beyond", 0.0, 203.7, 1, tau + "203.7 N/mm² >" + tau_limit + "203.5 + 0.1 N/mm²  "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Point_Setup setup{.flags = W | X_BIT, .x_C = 160.0, .tau_C = 100.0, .sigma = {row.sigma, 0.0},
                            .tau = {row.tau, 0.0}};
    Fatigue_Work_Record w;
    Build_Work(&w, setup);
    w.check_stress_ranges = 1;
    int result = -1;
    const std::string text = List_Text_Of([&](std::FILE* list) { result = Evaluate(&w, setup, list, 2); });
    EXPECT_EQ(result, row.failed);
    EXPECT_NE(text.find(Cp(row.line)), std::string::npos) << Cp(row.line) << "\n" << text;
  }
}

// The limit holds the range as it is verified, with the wheel's local
// stress in it (EN 1993-1-9 8(1)): Δσ_x + |σ_ux| of a point on a
// wheel-loaded bottom flange, the vertical range |σ_oz| of the web under a
// wheel on the top flange (σ_oz = -F/(t_w·s_w), s_w = 200 mm, t_w = 10
// mm), the shear range Δτ + 2·τ_o there (τ_o = 0.2·|σ_oz|), each with 0.1
// N/mm² of margin as above; the global range alone is within the limit in
// each row.  S235: 352.5 and 203.5 N/mm².
TEST(Notch_Point_Verification, EveryRangeIsHeldToItsLimitWithTheWheelsLocalStress) {
  struct Row {
    const char* source;
    Point_Setup setup;
    const char* line;  // the range's line (the value and its relation)
    int failed;
  };
  const int web = W | X_BIT | WHEEL | UNWELDED;
  const Row rows[] = {
      {"bottom flange at the web: 342.6 + σ_ux(0) 10 = 352.6 holds",
       {.flags = B | X_BIT | WHEEL, .x_C = 160.0, .sigma = {342.6, 0.0}, .wheel_load = 50000.0,
        .wheel_on_bottom_flange = true},
       "úσ╬\\x,Ed╬r = 352.6 N/mm² > 1.5╬/.╬rf╬\\y╬r = 352.5 N/mm² (Überschreitung bis 0.1 N/mm²: gilt als eingehalten)", 0},
      {"bottom flange at the web: 342.7 + 10 = 352.7 fails",
       {.flags = B | X_BIT | WHEEL, .x_C = 160.0, .sigma = {342.7, 0.0}, .wheel_load = 50000.0,
        .wheel_on_bottom_flange = true},
       "úσ╬\\x,Ed╬r = 352.7 N/mm² > 1.5", 1},
      {"the web under the wheel: F 705 200 N, |σ_oz| = 352.6 holds",
       {.flags = web, .x_C = 160.0, .z_C = 160.0, .sigma = {0.0, 0.0}, .wheel_load = 705200.0},
       "úσ╬\\z,Ed╬r = 352.6 N/mm² > 1.5╬/.╬rf╬\\y╬r = 352.5 N/mm² (Überschreitung bis 0.1 N/mm²: gilt als eingehalten)", 0},
      {"the web under the wheel: F 705 400 N, |σ_oz| = 352.7 fails",
       {.flags = web, .x_C = 160.0, .z_C = 160.0, .sigma = {0.0, 0.0}, .wheel_load = 705400.0},
       "úσ╬\\z,Ed╬r = 352.7 N/mm² > 1.5", 1},
      {"the web's shear: 183.6 + 2·0.2·50 = 203.6 holds",
       {.flags = web, .x_C = 160.0, .tau_C = 100.0, .tau = {183.6, 0.0}, .wheel_load = 100000.0},
       "úτ╬\\Ed╬r = 203.6 N/mm² > 1.5╬/.╬rf╬\\y╬r/3╬/0.5╬r = 203.5 N/mm² (Überschreitung bis 0.1 N/mm²: gilt als eingehalten)",
       0},
      {"the web's shear: 183.7 + 20 = 203.7 fails",
       {.flags = web, .x_C = 160.0, .tau_C = 100.0, .tau = {183.7, 0.0}, .wheel_load = 100000.0},
       "úτ╬\\Ed╬r = 203.7 N/mm² > 1.5", 1},
  };
  const std::string failure = Cp("Die Spannungsschwingbreite überschreitet den zulässigen Wert (EC 3-1-9, 8(1))");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Fatigue_Work_Record w;
    Build_Work(&w, row.setup);
    int result = -1;
    const std::string text = List_Text_Of([&](std::FILE* list) { result = Evaluate(&w, row.setup, list, 2); });
    EXPECT_EQ(result, row.failed);
    EXPECT_NE(text.find(Cp(row.line)), std::string::npos) << text;
    EXPECT_EQ(text.find(failure) != std::string::npos, row.failed == 1) << text;
    EXPECT_EQ(w.points[0].range_exceeded, row.failed);
  }
}

// Every point of a bottom flange that the wheel hangs on takes the wheel's
// local stresses of its place across the flange (EN 1993-6 Table 5.2),
// whatever its kind: the test girder (t_w 10, r 20, b_fu 300 mm) has the
// web junction (0) at y_0 = 5 + 20 = 25 mm, the wheel (1) at 150 - n, the
// tip (2) at 150 mm; σ_ux = 40, 20, -30 and σ_uy = 4, 2, -3 N/mm² there.
// Between two places the magnitudes go linearly: n = 100 mm, the wheel at
// 50 mm: at 37.5 mm |σ_ux| = (40 + 20)/2 = 30, at 100 mm (20 + 30)/2 = 25
// (a straight line between the signed values would give -5).  Δσ_x = 120 +
// |σ_ux|.  Points of the top flange or the web take none.
TEST(Notch_Point_Verification, APointOfTheWheelLoadedBottomFlangeTakesTheLocalStressOfItsPlace) {
  struct Row {
    const char* source;
    int kind;
    int flags;
    double y;  // mm
    double n;  // the wheel from the flange's edge, mm
    double sigma_ux, sigma_uy;
    int places;
  };
  const int WEB_PLACE = NOTCH_FLANGE_PLACE_WEB, WHEEL_PLACE = NOTCH_FLANGE_PLACE_WHEEL;
  const int TIP_PLACE = NOTCH_FLANGE_PLACE_TIP;
  const Row rows[] = {
      {"girder point inside the junction's fillet", NOTCH_GIRDER, B, -5.0, 100.0, 40.0, 4.0, WEB_PLACE},
      {"at the junction", NOTCH_GIRDER, B, -25.0, 100.0, 40.0, 4.0, WEB_PLACE},
      {"a stiffener's point halfway to the wheel", NOTCH_TRANSVERSE_STIFFENER, B, -37.5, 100.0, 30.0, 3.0,
       WEB_PLACE | WHEEL_PLACE},
      {"a stiffener's point under the wheel", NOTCH_TRANSVERSE_STIFFENER, B, 50.0, 100.0, 20.0, 2.0, WHEEL_PLACE},
      {"a stiffener's edge halfway to the tip: the magnitudes", NOTCH_TRANSVERSE_STIFFENER, B, 100.0, 100.0, 25.0, 2.5,
       WHEEL_PLACE | TIP_PLACE},
      {"the crane runway's point under the wheel", NOTCH_CRANE_RUNWAY, B, -50.0, 100.0, 20.0, 2.0, WHEEL_PLACE},
      {"the tip", NOTCH_GIRDER, B, 150.0, 100.0, 30.0, 3.0, TIP_PLACE},
      {"beyond the tip (a flange's edge face)", NOTCH_GIRDER, B, -151.0, 100.0, 30.0, 3.0, TIP_PLACE},
      {"the wheel at the junction's fillet (n 128 mm, 22 mm from the web's axis): a point at 10 mm takes the "
       "wheel's",
       NOTCH_GIRDER, B, 10.0, 128.0, 20.0, 2.0, WHEEL_PLACE},
      {"a point of the top flange takes none", NOTCH_GIRDER, T, -25.0, 100.0, 0.0, 0.0, 0},
      {"a web point takes none", NOTCH_GIRDER, W, -5.0, 100.0, 0.0, 0.0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Point_Setup setup{.kind = row.kind, .flags = row.flags | X_BIT, .y = row.y, .x_C = 160.0,
                            .sigma = {80.0, -40.0}, .wheel_load = 50000.0, .wheel_on_bottom_flange = true};
    Fatigue_Work_Record w;
    Build_Work(&w, setup);
    w.wheel_n = row.n;
    const double bottom[6] = {40.0, 20.0, -30.0, 4.0, 2.0, -3.0};
    std::copy(bottom, bottom + 6, w.bottom_flange_stresses);
    EXPECT_EQ(Evaluate(&w, setup), 0);
    const Fatigue_Work_Point& p = w.points[0];
    Expect_Close(p.range_sigma_x, 120.0 + row.sigma_ux);
    Expect_Close(p.range_sigma_y, row.sigma_uy);
    EXPECT_EQ(p.flange_places, row.places);
  }
  // No wheel load: no local stress, no place.
  const Point_Setup unloaded{.kind = NOTCH_TRANSVERSE_STIFFENER, .flags = B | X_BIT, .y = -37.5, .x_C = 160.0,
                             .sigma = {80.0, -40.0}, .wheel_on_bottom_flange = true};
  Fatigue_Work_Record w;
  Build_Work(&w, unloaded);
  EXPECT_EQ(Evaluate(&w, unloaded), 0);
  Expect_Close(w.points[0].range_sigma_x, 120.0);
  EXPECT_EQ(w.points[0].flange_places, 0);
}

// The rail's bolt point on the top flange (EN 1993-1-9 Table 8.1 detail
// 11, Δσ_C 90) under σ 80 and -40 N/mm², and its work record with the
// rail's bolt in the hole given (kind, stored clearance or length addition
// in mm) and the moments the stresses stand for, so that the list shows
// the ranges.
const Point_Setup BOLT_POINT{.kind = NOTCH_CRANE_RUNWAY, .flags = T | X_BIT | WHEEL | NOTCH_BOLT | UNWELDED,
                            .x_C = 90.0, .tau_C = 100.0, .sigma = {80.0, -40.0}};
void Build_Bolt_Work(Fatigue_Work_Record* w, int hole, double clearance) {
  Build_Work(w, BOLT_POINT);
  w->crane_rail.fastener.hole_type = hole;
  w->crane_rail.fastener.hole_clearance = clearance;
  w->combinations[0].M_y = 1.0e8;
  w->combinations[1].M_y = -0.5e8;
}

// The rail bolt point on the net section of the hole as stored, every hole
// kind (EN 1993-1-9 Table 8.1 detail 11, Δσ_C 90): the bolts' force H
// acts across the girder, so a slot in the force's direction (kinds 3, 5)
// lies across σ_x with its length d + addition, a slot across the force
// (kinds 2, 4) along σ_x with its width d0 = 18 mm, an oversized hole takes
// d + Δd_groß.  By hand, flange 300·20 = 6000 mm², Δσ gross 120 N/mm²,
// γ_Mf 1.15, λ 0.5: A_net = 6000 - 2·20·w, Δσ = 120·6000/A_net, U =
// 1.15·0.5·Δσ/90:
//   w 18: 5280 mm², 136.36, 0.8712;  w 20: 5200, 138.46, 0.8846;
//   w 22: 5120, 140.63, 0.8984;      w 40: 4400, 163.64, 1.0455.
TEST(Notch_Point_Verification, Bolt_Point_Takes_The_Hole_As_Stored_Out_Of_The_Net_Section) {
  struct Row {
    int hole;
    double clearance;  // stored: Δd_groß, or the slot's length addition, mm
    double net;        // mm²
    const char* width;  // the list's words of the width taken
  };
  const Row rows[] = {
      {HOLE_NORMAL, 0.0, 5280.0, "d╬\\0╬r = 18.0 mm (normales Loch)"},
      {HOLE_OVERSIZED, 4.0, 5200.0, "d╬\\0╬r = 20.0 mm (übergroßes Loch)"},
      {HOLE_SLOT_TRANSVERSE, 6.0, 5280.0, "d╬\\0╬r = 18.0 mm (Langloch quer zur Kraftrichtung, längs der Trägerachse)"},
      {HOLE_SLOT_LONGITUDINAL, 6.0, 5120.0, "d╬\\L╬r = 22.0 mm (Langloch in Kraftrichtung, quer zur Trägerachse)"},
      {HOLE_LONG_SLOT_TRANSVERSE, 24.0, 5280.0,
       "d╬\\0╬r = 18.0 mm (großes Langloch quer zur Kraftrichtung, längs der Trägerachse)"},
      {HOLE_LONG_SLOT_LONGITUDINAL, 24.0, 4400.0,
       "d╬\\L╬r = 40.0 mm (großes Langloch in Kraftrichtung, quer zur Trägerachse)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hole);
    Fatigue_Work_Record w;
    Build_Bolt_Work(&w, row.hole, row.clearance);
    int result = -1;
    const std::string text = List_Text_Of([&](std::FILE* list) {
      result = Evaluate(&w, BOLT_POINT, list, 2);
      Print_Notch_Point_Verification(&w, list, 2, 0);
    });
    ASSERT_EQ(result, 0);
    const double range = 120.0 * 6000.0 / row.net;
    Expect_Close(w.points[0].range_sigma_x, range);
    Expect_Close(w.points[0].U_x, 1.15 * 0.5 * range / 90.0);
    EXPECT_NE(text.find(Cp(std::string("Schraubenlöcher im Obergurt: ") + row.width)), std::string::npos) << text;
    EXPECT_NE(text.find(Cp(Formatted_List_Text("= %.1lf mm²", row.net))), std::string::npos) << text;
    // The formula names the width it takes by its symbol: d0 or dL, never
    // the bolt's d.
    const std::string symbol(row.width, std::string(row.width).find(" = "));
    EXPECT_NE(text.find(Cp("A╬\\net╬r = b╬\\fo╬r╬/.╬rt╬\\fo╬r - 2╬/.╬rt╬\\fo╬r╬/.╬r" + symbol +
                           Formatted_List_Text(" = 6000.0 - %.1lf = %.1lf mm²", 6000.0 - row.net, row.net))),
              std::string::npos)
        << text;
  }
}

// The numbers of the net section's line, read back from it: the hole's
// width w, the removed area 2·t_fo·w, the gross area b_fo·t_fo and the net
// area, each as written.
struct Net_Section_Line {
  std::string width, gross, removed, net;
};
Net_Section_Line Read_Net_Section_Line(const std::string& text, const std::string& symbol) {
  Net_Section_Line l;
  const std::size_t at = text.find(Cp("Schraubenlöcher im Obergurt: ") + symbol + " = ");
  if (at == std::string::npos) return l;
  const std::size_t width = at + Cp("Schraubenlöcher im Obergurt: ").size() + symbol.size() + 3;
  l.width = text.substr(width, text.find(' ', width) - width);
  const std::size_t formula = text.find(symbol + " = ", width);
  if (formula == std::string::npos) return l;
  std::istringstream numbers(text.substr(formula + symbol.size() + 3));
  std::string minus, equals;
  numbers >> l.gross >> minus >> l.removed >> equals >> l.net;
  return l;
}

// The net section's line shows the hole's width with the digits the bolt's
// record holds and the areas with those that make its arithmetic read true:
// 2·t_fo·w of the width as written gives the removed area as written, and
// the gross area less the removed one the net area.  (An oversized hole
// of 2.04 mm once read "d0 = 18.0 mm (übergroßes Loch), A_net = ... = 5700.0
// - 685.5", where 2·19·18.0 = 684.0.)  By hand (t_fo·b_fo and 2·t_fo·w
// multiplied out): every hole kind that takes its stored size, over
// clearances from the normal hole's bound to a slot's length of six
// decimals, on the flange 300 × 19 of HE 400 A and on one of 300.05 ×
// 19.05 mm whose gross area 5715.9525 mm² needs two decimals for the line
// to subtract (5716.0 - 687.3 would read 5028.7 against 5028.6).
TEST(Notch_Point_Verification, The_Net_Section_Line_Shows_The_Digits_Its_Arithmetic_Takes) {
  struct Row {
    int hole;
    double clearance;  // stored, mm
    double b_fo, t_fo;
    const char* width;  // the list's words of the width taken
    const char* areas;  // "gross - removed = net"
  };
  const Row rows[] = {
      {HOLE_OVERSIZED, 2.04, 300.0, 19.0, "d╬\\0╬r = 18.04 mm (übergroßes Loch)", "5700.0 - 685.5 = 5014.5"},
      {HOLE_OVERSIZED, 2.0009, 300.0, 19.0, "d╬\\0╬r = 18.0009 mm (übergroßes Loch)", "5700.0 - 684.0 = 5016.0"},
      {HOLE_OVERSIZED, 2.25, 300.0, 19.0, "d╬\\0╬r = 18.25 mm (übergroßes Loch)", "5700.0 - 693.5 = 5006.5"},
      {HOLE_OVERSIZED, 4.0, 300.0, 19.0, "d╬\\0╬r = 20.0 mm (übergroßes Loch)", "5700.0 - 760.0 = 4940.0"},
      {HOLE_SLOT_LONGITUDINAL, 6.04, 300.0, 19.0,
       "d╬\\L╬r = 22.04 mm (Langloch in Kraftrichtung, quer zur Trägerachse)", "5700.0 - 837.5 = 4862.5"},
      {HOLE_LONG_SLOT_LONGITUDINAL, 24.123456, 300.0, 19.0,
       "d╬\\L╬r = 40.123456 mm (großes Langloch in Kraftrichtung, quer zur Trägerachse)",
       "5700.0 - 1524.7 = 4175.3"},
      {HOLE_NORMAL, 2.04, 300.0, 19.0, "d╬\\0╬r = 18.0 mm (normales Loch)", "5700.0 - 684.0 = 5016.0"},
      {HOLE_SLOT_TRANSVERSE, 6.04, 300.0, 19.0,
       "d╬\\0╬r = 18.0 mm (Langloch quer zur Kraftrichtung, längs der Trägerachse)", "5700.0 - 684.0 = 5016.0"},
      {HOLE_OVERSIZED, 2.04, 300.05, 19.05, "d╬\\0╬r = 18.04 mm (übergroßes Loch)", "5715.95 - 687.32 = 5028.63"},
      {HOLE_SLOT_LONGITUDINAL, 6.04, 300.05, 19.05,
       "d╬\\L╬r = 22.04 mm (Langloch in Kraftrichtung, quer zur Trägerachse)", "5715.95 - 839.72 = 4876.23"},
      {HOLE_OVERSIZED, 2.25, 300.3, 19.4, "d╬\\0╬r = 18.25 mm (übergroßes Loch)", "5825.8 - 708.1 = 5117.7"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.width) + ", flange " + std::to_string(row.b_fo) + " x " + std::to_string(row.t_fo));
    Fatigue_Work_Record w;
    Build_Bolt_Work(&w, row.hole, row.clearance);
    const Cross_Section girder = cross_section_test::Rolled(
        cross_section_test::Section(PROFILE_H, 400.0, 10.0, row.b_fo, row.t_fo, row.b_fo, row.t_fo), 20.0, 0.0);
    int result = -1;
    const std::string text = List_Text_Of([&](std::FILE* list) {
      Calc_Notch_Detail_Stresses(&w, girder, 0.0);
      result = Evaluate_Notch_Points(&w, F_Y, list, 2);
      Print_Notch_Point_Verification(&w, list, 2, 0);
    });
    ASSERT_EQ(result, 0);
    EXPECT_NE(text.find(Cp(std::string("Schraubenlöcher im Obergurt: ") + row.width)), std::string::npos) << text;
    const std::string symbol(row.width, std::string(row.width).find(" = "));
    EXPECT_NE(text.find(Cp(symbol + " = " + row.areas + " mm²")), std::string::npos) << text;
    // The arithmetic of the numbers as written.
    const Net_Section_Line l = Read_Net_Section_Line(text, Cp(symbol));
    ASSERT_FALSE(l.net.empty()) << text;
    const int area_decimals = static_cast<int>(l.net.size() - l.net.find('.') - 1);
    EXPECT_EQ(Formatted_List_Text("%.*f", area_decimals, 2.0 * row.t_fo * std::stod(l.width)), l.removed);
    EXPECT_EQ(Formatted_List_Text("%.*f", area_decimals, std::stod(l.gross) - std::stod(l.removed)), l.net);
  }
}

// Without its factor a range cannot give a utilisation: a factor at or
// below 0.001 (a new position's λ of 0, a γ_Mf of 0) and an area under the
// wheel or a net section of no size fail the point, never U = 0.
TEST(Notch_Point_Verification, Point_Fails_Without_Its_Factor_Or_Area) {
  struct Row {
    const char* source;
    Point_Setup setup;
    std::function<void(Fatigue_Work_Record&)> change;
    int failure;
  };
  const Point_Setup flange{.flags = T | X_BIT, .x_C = 160.0, .sigma = {80.0, -40.0}};
  const Point_Setup web_under_wheel{.flags = W | X_BIT | WHEEL, .x_C = 160.0, .tau_C = 100.0, .z_C = 160.0,
                                    .sigma = {50.0, -30.0}, .wheel_load = 100000.0};
  const Point_Setup bolt{.kind = NOTCH_CRANE_RUNWAY, .flags = T | X_BIT | WHEEL | NOTCH_BOLT, .x_C = 90.0,
                         .sigma = {80.0, -40.0}};
  const Row rows[] = {
      {"λ_σ 0 with a range", flange, [](Fatigue_Work_Record& w) { w.lambda_sigma = 0.0; }, NOTCH_FAILURE_FACTORS},
      {"λ_σ 0.001", flange, [](Fatigue_Work_Record& w) { w.lambda_sigma = 0.001; }, NOTCH_FAILURE_FACTORS},
      {"γ_Mf 0", flange, [](Fatigue_Work_Record& w) { w.gamma_Mf = 0.0; }, NOTCH_FAILURE_FACTORS},
      {"next-class λ_σ+ 0 for the wheel's stress", web_under_wheel,
       [](Fatigue_Work_Record& w) { w.lambda_sigma_next = 0.0; }, NOTCH_FAILURE_FACTORS},
      {"λ_σ 0 without any range: nothing to verify, no failure",
       {.flags = T | X_BIT, .x_C = 160.0, .sigma = {80.0, 80.0}}, [](Fatigue_Work_Record& w) { w.lambda_sigma = 0.0; },
       NOTCH_FAILURE_NONE},
      {"t_w·s_w = 0 under the wheel (s_s = -80 mm)", web_under_wheel,
       [](Fatigue_Work_Record& w) { w.effective_length = -80.0; }, NOTCH_FAILURE_LOAD_AREA},
      {"a net section of nothing: d0 = 150 mm in a flange 300 mm wide", bolt,
       [](Fatigue_Work_Record& w) { w.crane_rail.fastener.d = 148.0; }, NOTCH_FAILURE_NET_SECTION},
      {"the throats of the loaded junction carry the wheel on no length: 2·a_o·s_w = 0 (s_s = -40 mm)",
       {.flags = W | NOTCH_WELD, .tau_C = 80.0, .tau = {30.0, -20.0}, .wheel_load = 100000.0, .throat = 4.0},
       [](Fatigue_Work_Record& w) { w.effective_length = -40.0; }, NOTCH_FAILURE_LOAD_AREA},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Fatigue_Work_Record w;
    Build_Work(&w, row.setup);
    row.change(w);
    std::string text;
    int result = -1;
    text = List_Text_Of([&](std::FILE* list) {
      result = Evaluate(&w, row.setup, list, 1);
      Print_Notch_Point_Verification(&w, list, 1, 0);
    });
    EXPECT_EQ(result, 0);
    const Fatigue_Work_Point& p = w.points[0];
    EXPECT_EQ(p.failure, row.failure);
    if (row.failure == NOTCH_FAILURE_NONE) {
      EXPECT_EQ(p.U_x, 0.0);
      EXPECT_EQ(text.find(Cp("nicht bestimmt")), std::string::npos) << text;
      continue;
    }
    EXPECT_EQ(p.U_x, -1.0);
    EXPECT_EQ(w.max_component_utilisation, -1.0);
    // The red line of the point in the verification chapter.
    EXPECT_NE(text.find(Cp(" ╬ty = -5.0 mm, z = 60.0 mm╬t")), std::string::npos) << text;
    EXPECT_NE(text.find("\316{C 1 230 0 0}\316H!!"), std::string::npos) << text;
  }
}

// A U between 1 and 1.001 counts as 1, and the line beside a range above
// the permissible one names the band: with γ_Mf = λ = 1 and Δσ_C = 1000,
// Δσ 1000.5 gives 1.0005 (it read "U = 1.000" beside 1000.5 > 1000.0) and
// 1001 gives 1.001.
TEST(Notch_Point_Verification, Utilisation_Just_Above_One) {
  struct Row {
    const char* source;
    double sigma;
    double U;
    const char* printed;
    bool ok;
  };
  const Row rows[] = {{"U 1.0005 is stored as 1 and named in the band, ok", 1000.5, 1.0,
                       "U╬\\úσx╬r = 1.0005 < 1.001: gilt als 1  ", true},
                      {"U 1.001 stays and is not ok", 1001.0, 1.001, "U╬\\úσx╬r = 1.001  ", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Point_Setup setup{.flags = T | X_BIT, .x_C = 1000.0, .sigma = {row.sigma, 0.0}};
    Fatigue_Work_Record w;
    Build_Work(&w, setup);
    w.gamma_Mf = 1.0;
    w.lambda_sigma = 1.0;
    w.check_stress_ranges = 0;
    const std::string text = List_Text_Of([&](std::FILE* list) {
      ASSERT_EQ(Evaluate(&w, setup), 0);
      Print_Notch_Point_Verification(&w, list, 1, 0);
    });
    EXPECT_EQ(w.points[0].U_x, row.U);
    // In both rows the range stands above the permissible one.
    EXPECT_NE(text.find(Cp(" N/mm²  ╬H>╬r  ")), std::string::npos) << text;
    const std::size_t at = text.find(Cp(row.printed));
    ASSERT_NE(at, std::string::npos) << text;
    const std::string marker = row.ok ? "\316Hok" : "\316Hnicht ok !!";
    EXPECT_NE(text.find(marker, at), std::string::npos) << text;
  }
}

}  // namespace
