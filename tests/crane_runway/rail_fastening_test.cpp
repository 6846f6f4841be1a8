// Fastening of a shear-resistant crane rail under the lateral wheel force,
// by hand calculation.
//
// Welds (EN 1993-1-8 4.5.3.2), girder G (t_fo = 20 mm, S235: f_u = 360,
// beta_w = 0.8, gamma_M2 = 1.25: f_1w,d = 360, f_2w,d = 259.2 N/mm²), a_w =
// 5 mm, weld length s_s = 300 mm, F = 200 kN, H = 20 kN, continuous welds:
// the pair takes N = -200 kN, each weld F/2 = 100 kN and V = ∓10 kN across
// its axis; per length 333.33 and 33.33 N/mm, on the throat at 45°
// sigma_perp = (333.33 + 33.33)/√2/5 = 51.85, tau_perp = (333.33 -
// 33.33)/√2/5 = 42.43, sigma_1,w,Ed = (51.85² + 3·42.43²)^½ = 89.94 N/mm²,
// U1 = 0.250, U2 = 51.85/259.2 = 0.200 on the weld with V = -10 kN; on the
// other (V = +10 kN) the two forces add up in tau_perp: sigma_perp = 42.43,
// tau_perp = 51.85, sigma_1,w,Ed = (42.43² + 3·51.85²)^½ = 99.33 N/mm²,
// U1 = 0.276 governs the pair, U2 = 42.43/259.2 = 0.164.  (Halving N = -F/2 once more in
// the weld check, as the pair's force used to be given, would leave each
// weld F/4: sigma_1,w,Ed = 43.20, U1 = 0.120.)
//
// Bolts (EN 1993-1-8 Table 3.4): M16 8.8 with the shank in the shear plane,
// F_v,Rd = 0.6·800·201.06/1.25 = 77.21 kN; bearing in the rail foot t =
// 20 mm, e_1 = e_s = 25 mm, d_0 = 18 mm: alpha_b = 25/54 = 0.463, F_b,Rd =
// 2.5·0.463·360·16·20/1.25 = 106.67 kN; H = 20 kN: F_v,Ed = 10 kN, U =
// 10/77.21 = 0.130.
#include "crane_runway/rail_fastening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "top_flange_fixtures.h"

using namespace top_flange_test;

namespace {

constexpr double F_1W_D = 360.0 / (0.8 * 1.25);  // N/mm²
constexpr double F_V_RD_M16 = 0.6 * 800.0 * 201.06193 / 1.25;  // N

constexpr double F_2W_D = 0.9 * 360.0 / 1.25;   // N/mm²

// The directional method on the welds of the pair by hand: F/2 and V
// across the weld of length l and throat a, a 90° joint resolved at 45°;
// on one weld the two forces add up in sigma_perp, on the other in
// tau_perp; the largest utilisation of the two conditions of either weld
// (EN 1993-1-8 4.5.3.2).
double Weld_U(double F, double V, double l, double a) {
  const double F_N = F / 2.0 / l, F_V = std::fabs(V) / l;
  const double sum = (F_N + F_V) / std::numbers::sqrt2 / a;
  const double difference = std::fabs(F_N - F_V) / std::numbers::sqrt2 / a;
  const double U_1 = std::sqrt(difference * difference + 3.0 * sum * sum) / F_1W_D;
  return std::max(U_1, sum / F_2W_D);
}

// One verified weld: its notice that one side of the pair is verified.
const std::string ONE_WELD = Cp("zweiseitige Naht, nur eine Seite wird betrachtet");

// Position G as a crane-runway girder with the default rail, its
// serviceability loads below the ultimate ones.
struct Rail_Position : Load_Intro_Position {
  Rail_Position() {
    p.crane_girder = 1;
    Set_Crane_Rail_Defaults(&p.crane_rail);
    p.F_GZG = 150.0 * KN;
    p.H_GZG = 15.0 * KN;
    p.F_GZT = 200.0 * KN;
    p.H_GZT = 20.0 * KN;
    p.s_s = 300.0;
  }
};

struct Fastened {
  int result = -1;
  double max_U = 0.0;
  std::string text;
};

Fastened Verify(Position_Record& p, int depth) {
  Fastened f;
  p.load_intro.max_U = 0.0;
  output_test::List_Capture list;
  f.result = Verify_Rail_Fastening(&p, &p.girder, list.get(), depth);
  Close_Text_Block(list.get());
  f.text = list.text();
  f.max_U = p.load_intro.max_U;
  // Silently the same.
  p.load_intro.max_U = 0.0;
  EXPECT_EQ(Verify_Rail_Fastening(&p, &p.girder, nullptr, depth), f.result);
  EXPECT_EQ(p.load_intro.max_U, f.max_U);
  return f;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class Rail_Fastening : public Top_Flange_Test {};

}  // namespace

TEST_F(Rail_Fastening, Continuous_Welds_Share_The_Wheel_Load) {
  Rail_Position r;
  const Fastened f = Verify(r.p, 2);
  EXPECT_EQ(f.result, 0);
  EXPECT_NEAR(f.max_U, 99.33 / F_1W_D, PRINTED_U);
  const char* const lines[] = {
      "Schienenschweißnähte an der Flanschaußenkante╬r (durchlaufende Nähte)",
      "N╬\\Ed╬r = -F╬\\z,Ed╬r = -200.0 kN,  V╬\\Ed╬r = -H╬\\Ed╬r/2 = -10.0 kN\n",
      "N╬\\Ed╬r = -200.0 kN (s.o.),  V╬\\Ed╬r = H╬\\Ed╬r/2 = 10.0 kN\n",
      "σ╬\\1,w,Ed╬r = 89.94 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\╬r = 0.250  <  1",
      "σ╬\\2,w,Ed╬r = 51.85 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  →  U╬\\╬r = 0.200  <  1",
      "σ╬\\1,w,Ed╬r = 99.33 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\╬r = 0.276  <  1",
      "σ╬\\2,w,Ed╬r = 42.43 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  →  U╬\\╬r = 0.164  <  1",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(Contains(f.text, Cp(line)));
  }
  EXPECT_EQ(Count(f.text, Cp("σ╬\\1,w,Ed╬r = 89.94")), 1u);
}

// Intermittent welds: x = s_s/min(s_s, l_w) scales the lateral force of a
// weld (0 when l_w is not given); the weld length stays s_s = 120 mm.
TEST_F(Rail_Fastening, Intermittent_Welds_Scale_The_Lateral_Force) {
  struct Row {
    const char* source;
    int means;
    double l_w;
    const char* first;
    const char* second;
    double V_kN;
  };
  const Row rows[] = {
      {"opposite, l_w 60: x = 2", RAIL_INTERMITTENT_WELDS, 60, ",  V╬\\Ed╬r = -2.00╬/.╬rH╬\\Ed╬r/2 = -20.0 kN\n",
       "N╬\\Ed╬r = -200.0 kN (s.o.),  V╬\\Ed╬r = 2.00╬/.╬rH╬\\Ed╬r/2 = 20.0 kN\n", 20},
      {"opposite, l_w 150: x = 1", RAIL_INTERMITTENT_WELDS, 150, ",  V╬\\Ed╬r = -1.00╬/.╬rH╬\\Ed╬r/2 = -10.0 kN\n",
       "V╬\\Ed╬r = 1.00╬/.╬rH╬\\Ed╬r/2 = 10.0 kN\n", 10},
      {"opposite, no l_w: x = 0", RAIL_INTERMITTENT_WELDS, 0, "N╬\\Ed╬r = -F╬\\z,Ed╬r = -200.0 kN\n", nullptr, 0},
      {"staggered, l_w 60: x·H", RAIL_STAGGERED_WELDS, 60, ",  V╬\\Ed╬r = -2.00╬/.╬rH╬\\Ed╬r = -40.0 kN\n",
       "N╬\\Ed╬r = -200.0 kN (s.o.),  V╬\\Ed╬r = 2.00╬/.╬rH╬\\Ed╬r = 40.0 kN\n", 40},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.crane_rail.means = row.means;
    r.p.crane_rail.l_w = row.l_w;
    r.p.s_s = 120.0;
    const Fastened f = Verify(r.p, 2);
    EXPECT_EQ(f.result, 0);
    EXPECT_TRUE(Contains(f.text, Cp(row.first)));
    if (row.second) {
      EXPECT_TRUE(Contains(f.text, Cp(row.second)));
    }
    EXPECT_FALSE(Contains(f.text, Cp("V╬\\Ed╬r = 0")));
    EXPECT_NEAR(f.max_U, Weld_U(200 * KN, row.V_kN * KN, 120.0, 5.0), 1e-6);
    // Both welds are verified while H counts.
    EXPECT_EQ(Count(f.text, ONE_WELD), 2u);
  }
}

TEST_F(Rail_Fastening, Without_Lateral_Force_One_Weld) {
  Rail_Position r;
  r.p.H_GZT = 0.0;
  const Fastened f = Verify(r.p, 1);
  EXPECT_EQ(f.result, 0);
  EXPECT_EQ(Count(f.text, ONE_WELD), 1u);
  EXPECT_NEAR(f.max_U, Weld_U(200 * KN, 0.0, 300.0, 5.0), 1e-6);
}

// A fastening that cannot be verified says so in its chapter: the welds
// without a throat, or the ultimate check wanted without its wheel load,
// fail the run (the result 1); without the ultimate check the fastening is
// not verified, never under the serviceability loads.  (All three once
// left no text, or verified the welds under F_z,Ed,GZG.)
TEST_F(Rail_Fastening, A_Fastening_That_Is_Not_Verified_Says_So) {
  struct Row {
    const char* source;
    double a_w;
    int ultimate;
    double F_GZT;  // N
    int result;
    const char* reason;
  };
  const Row rows[] = {
      {"a_w = 0.1 mm", 0.1, 1, 200 * KN, 1, "keine Nahtdicke a╬\\w╬r"},
      {"no ultimate wheel load, a serviceability load of 150 kN", 5.0, 1, 0.0, 1, "keine Belastung im GZT"},
      {"the ultimate check not wanted", 5.0, 0, 200 * KN, 0, "nur im GZT, Nachweis im GZT nicht gewählt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.crane_rail.a_w = row.a_w;
    r.p.load_intro.ultimate = row.ultimate;
    r.p.F_GZT = row.F_GZT;
    const Fastened f = Verify(r.p, 2);
    EXPECT_EQ(f.result, row.result);
    EXPECT_TRUE(Contains(f.text, Cp("Schienenschweißnähte an der Flanschaußenkante"))) << f.text;
    EXPECT_TRUE(Contains(f.text, Cp(row.reason) + Cp(": Berechnung nicht durchgeführt"))) << f.text;
    EXPECT_EQ(Count(f.text, ONE_WELD), 0u);
    EXPECT_EQ(f.max_U, 0.0);
  }
}

// The rail welds join the rail foot to the girder: both parts take the
// girder's steel as the user gave it (own strengths f_u = 400: f_1w,d =
// 400/(0.8·1.25) = 400 N/mm², U1 = 99.33/400 = 0.248), not the table
// values of its grade number.
TEST_F(Rail_Fastening, Welds_Take_The_Girders_Own_Strengths) {
  Rail_Position r;
  r.p.girder.material.own_values = 1;
  for (Strength_Pair& band : r.p.girder.material.band) band = {300.0, 400.0};
  const Fastened f = Verify(r.p, 0);
  EXPECT_EQ(f.result, 0);
  EXPECT_NEAR(f.max_U, 99.33 / 400.0, PRINTED_U);
}

// A weld that cannot be verified (no gamma_M2) is a failed check: the
// block's max U becomes -1, whatever it held, so that nothing reads "ok".
TEST_F(Rail_Fastening, A_Failed_Weld_Check_Is_An_Error_And_A_Failed_Maximum) {
  Rail_Position r;
  r.p.safety_factors.gamma_M2 = 0.0;
  r.p.load_intro.max_U = 0.3;
  output_test::List_Capture list;
  EXPECT_EQ(Verify_Rail_Fastening(&r.p, &r.p.girder, list.get(), 1), 1);
  Close_Text_Block(list.get());
  EXPECT_EQ(r.p.load_intro.max_U, -1.0);
  EXPECT_TRUE(Contains(list.text(), Cp("(γ╬\\M2╬r ≤ 0.001)")));
}

// The welds' utilisation (hand calculation above: U = 99.33/360 = 0.276)
// never replaces a failure of an earlier check of the load introduction,
// and raises a smaller utilisation as before.
TEST_F(Rail_Fastening, The_Fastening_Keeps_An_Earlier_Failure_Governing) {
  Rail_Position r;
  r.p.load_intro.max_U = -1.0;
  EXPECT_EQ(Verify_Rail_Fastening(&r.p, &r.p.girder, nullptr, 1), 0);
  EXPECT_EQ(r.p.load_intro.max_U, -1.0);
  r.p.load_intro.max_U = 0.1;
  EXPECT_EQ(Verify_Rail_Fastening(&r.p, &r.p.girder, nullptr, 1), 0);
  EXPECT_NEAR(r.p.load_intro.max_U, 99.33 / F_1W_D, PRINTED_U);
}

// A bolt whose input is refused (all five distances zero: e_s = 0 and a
// rail foot as wide as the flange) is no verified bolt: the result 1 and
// a failed max U, not the 0 of an empty maximum.
TEST_F(Rail_Fastening, A_Refused_Bolt_Is_A_Failed_Maximum) {
  Rail_Position r;
  r.p.crane_rail.means = RAIL_BOLTED;
  r.p.crane_rail.e_s = 0.0;
  r.p.crane_rail.b_r = r.p.girder.b_fo;
  const Fastened f = Verify(r.p, 1);
  EXPECT_EQ(f.result, 1);
  EXPECT_EQ(f.max_U, -1.0);
  EXPECT_TRUE(Contains(f.text, Cp("Fehler bei den Schraubenabständen")));
}

TEST_F(Rail_Fastening, Bolt_Of_The_Rail_Foot) {
  Rail_Position r;
  Partial_Safety_Factors factors;
  Bolted_Connection c;
  Init_Rail_Bolt_Connection(&r.p, &r.p.girder, -20.0 * KN, &factors, &c);
  EXPECT_EQ(c.F_v_Ed, 10.0 * KN);  // the lateral force acts either way
  EXPECT_EQ(c.e1_1, 25.0);
  EXPECT_EQ(c.e1_2, 25.0 + (320.0 - 50.0) / 2.0);
  EXPECT_EQ(c.plate_1.t, 20.0);
  EXPECT_EQ(c.plate_2.t, 20.0);
  EXPECT_EQ(c.shear_planes, 1);
  EXPECT_EQ(c.tension_category, 0);
  EXPECT_EQ(c.option_flags, CONNECTION_PLATE_2_NOT_VERIFIED);
  EXPECT_EQ(c.no_distance_check, 1);
  EXPECT_EQ(c.factors, &factors);
  EXPECT_EQ(c.fastener, r.p.crane_rail.fastener);

  r.p.crane_rail.means = RAIL_BOLTED;
  const Fastened f = Verify(r.p, 1);
  EXPECT_EQ(f.result, 0);
  EXPECT_NEAR(f.max_U, 10.0 * KN / F_V_RD_M16, PRINTED_U);
  EXPECT_TRUE(Contains(f.text, Cp("Nachweis gegen Abscheren und Lochleibung der HV-Schrauben")));
  EXPECT_TRUE(Contains(f.text, Cp("106.67")));
}

// The lateral force of the bolts is the ultimate one, H_Ed,GZT; without the
// ultimate check, its wheel load or a lateral force the bolts are not
// verified and the chapter says so, the last two failing the run.  (The
// serviceability H once stood in without the ultimate check, and a missing
// lateral force left no text at all.)
TEST_F(Rail_Fastening, Lateral_Force_Of_The_Bolts) {
  struct Row {
    const char* source;
    int serviceability, ultimate;
    double F_GZG, H_GZG, F_GZT, H_GZT;  // kN
    double F_v_kN;                      // 0: no bolt check
    int result;
    const char* reason;                 // of a check not carried out
  };
  const Row rows[] = {
      {"both checks, both loads: ultimate", 1, 1, 150, 10, 200, 30, 15, 0, nullptr},
      {"both checks, only the serviceability load", 1, 1, 150, 10, 0, 30, 0, 1, "keine Belastung im GZT"},
      {"serviceability only", 1, 0, 150, 10, 200, 30, 0, 0, "nur im GZT, Nachweis im GZT nicht gewählt"},
      {"ultimate only", 0, 1, 150, 10, 200, 30, 15, 0, nullptr},
      {"ultimate H pointing the other way", 0, 1, 150, 10, 200, -30, 15, 0, nullptr},
      {"no ultimate lateral force", 1, 1, 150, 10, 200, -0.0000005, 0, 1, "keine Horizontalkraft H╬\\Ed,GZT╬r"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.crane_rail.means = RAIL_BOLTED;
    r.p.load_intro.serviceability = row.serviceability;
    r.p.load_intro.ultimate = row.ultimate;
    r.p.F_GZG = row.F_GZG * KN;
    r.p.H_GZG = row.H_GZG * KN;
    r.p.F_GZT = row.F_GZT * KN;
    r.p.H_GZT = row.H_GZT * KN;
    const Fastened f = Verify(r.p, 1);
    EXPECT_EQ(f.result, row.result);
    EXPECT_NEAR(f.max_U, row.F_v_kN * KN / F_V_RD_M16, PRINTED_U);
    EXPECT_TRUE(Contains(f.text, Cp("Nachweis gegen Abscheren und Lochleibung der HV-Schrauben")));
    if (row.reason) {
      EXPECT_TRUE(Contains(f.text, Cp(row.reason) + Cp(": Berechnung nicht durchgeführt"))) << f.text;
    }
  }
}

TEST_F(Rail_Fastening, Only_A_Shear_Resistant_Rail_Of_A_Crane_Runway_Girder) {
  struct Row {
    const char* source;
    int crane_girder, connection, means;
  };
  const Row rows[] = {
      {"floating rail", 1, RAIL_FLOATING, RAIL_BOLTED},
      {"bending girder", 0, RAIL_SHEAR_RESISTANT, RAIL_CONTINUOUS_WELDS},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rail_Position r;
    r.p.crane_girder = row.crane_girder;
    r.p.crane_rail.connection = row.connection;
    r.p.crane_rail.means = row.means;
    const Fastened f = Verify(r.p, 2);
    EXPECT_EQ(f.result, 0);
    EXPECT_EQ(f.text, "");
    EXPECT_EQ(f.max_U, 0.0);
  }
}

// A shear-resistant rail whose means of fastening is none of the four
// cannot be verified: the chapter says so and the run fails (it once
// verified nothing in silence).
TEST_F(Rail_Fastening, An_Unknown_Means_Of_Fastening_Is_Not_Carried_Out) {
  for (const int means : {-1, 4}) {
    SCOPED_TRACE(means);
    Rail_Position r;
    r.p.crane_rail.means = means;
    const Fastened f = Verify(r.p, 2);
    EXPECT_EQ(f.result, 1);
    EXPECT_TRUE(Contains(f.text, "Befestigungsart unbekannt: Berechnung nicht durchgef")) << f.text;
    EXPECT_EQ(f.max_U, 0.0);
  }
}
