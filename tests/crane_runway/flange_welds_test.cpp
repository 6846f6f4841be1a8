// The girder's own fillet welds between the loaded flange and the web under
// the load, by hand (EN 1993-1-8 4.5.3.2, S235: f_1w,d = 360/(0.8·1.25) =
// 360, f_2w,d = 0.9·360/1.25 = 259.2 N/mm²).
//
// Welded I 400 × 8, flanges 200 × 10 (z_s = 200 mm): I_y = 2·(200·10³/12 +
// 2000·195²) + 8·380³/12 = 18 871.47 cm⁴, S_f = 200·10·195 = 390 cm³; the
// load F = 100 kN at the web root on s_w = 120 mm, one ultimate
// combination V_z = 20 kN.  Per length of each weld q_z = F/(2 s_w) =
// 416.67 N/mm, q_x = V_z S_f/(2 I_y) = 20 000·390e3/(2·188.71e6) = 20.67
// N/mm; on the throat at 45°: sigma_perp = tau_perp = q_z/(√2 a), tau_par =
// q_x/a.
//   a_o = 3 mm: sigma_perp = tau_perp = 98.21, tau_par = 6.89,
//     sigma_1,w,Ed = (4·98.21² + 3·6.89²)^½ = 196.78, U = 0.547;
//   a_o = 5 mm: 58.93 and 4.13, sigma_1,w,Ed = 118.07, U = 0.328.
// With a web bending stress sigma_T = 30 N/mm² (t_w 8, a_o 5): m = 30·8²/6
// = 320 Nmm/mm, the couple ±m/(t_w + a_o) = ±24.62 N/mm, q_z = 441.28 on
// weld 1: sigma_perp = 62.41, sigma_1,w,Ed = (4·62.41² + 3·4.13²)^½ =
// 125.02, U = 0.347; weld 2 (392.05) 55.44, U = 0.309.
#include "crane_runway/flange_welds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "top_flange_fixtures.h"

using namespace top_flange_test;

namespace {

constexpr double F_1W_D = 360.0;
const double I_Y = 2.0 * (200.0 * 1000.0 / 12.0 + 2000.0 * 195.0 * 195.0) + 8.0 * 380.0 * 380.0 * 380.0 / 12.0;
const double S_F = 200.0 * 10.0 * 195.0;

// sigma_1,w,Ed / f_1w,d of one weld with q_z and q_x per length, throat a.
double Hand_U(double q_z, double q_x, double a) {
  const double sigma = q_z / std::sqrt(2.0) / a, tau_par = q_x / a;
  return std::sqrt(4.0 * sigma * sigma + 3.0 * tau_par * tau_par) / F_1W_D;
}

struct Welds_Position : Load_Intro_Position {
  explicit Welds_Position(double a_o) {
    p.girder = Welded_I(400, 8, 200, 10, a_o);
    Set_List(1, {{.V_z = 20, .M_y = 10}});
  }
};

struct Verified {
  int result = -1;
  std::string text;
};

Verified Verify(Position_Record& p, double sigma_T) {
  Verified v;
  p.load_intro.max_U = 0.0;
  Clear_Load_Introduction_Result(&p);
  output_test::List_Capture list;
  v.result = Verify_Flange_Welds(&p, &p.girder, {100.0 * KN, 120.0, sigma_T}, list.get(), 1);
  Close_Text_Block(list.get());
  v.text = list.text();
  return v;
}

class Flange_Welds : public Top_Flange_Test {};

}  // namespace

TEST_F(Flange_Welds, Throat_Couple_And_Shear_Flow_By_Hand) {
  struct Row {
    const char* source;
    double a_o, sigma_T;
    double U_hand;  // the governing weld
    double U_formula;
  };
  const double q_z = 100.0 * KN / 240.0, q_x = 20.0 * KN * S_F / (2.0 * I_Y);
  const Row rows[] = {
      {"a_o 3: 196.78 N/mm²", 3.0, 0.0, 196.78 / F_1W_D, Hand_U(q_z, q_x, 3.0)},
      {"a_o 5: 118.07 N/mm²", 5.0, 0.0, 118.07 / F_1W_D, Hand_U(q_z, q_x, 5.0)},
      {"a_o 5 with sigma_T 30: the couple, 125.02 N/mm²", 5.0, 30.0, 125.02 / F_1W_D,
       Hand_U(q_z + 30.0 * 64.0 / 6.0 / 13.0, q_x, 5.0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Welds_Position w(row.a_o);
    const Verified v = Verify(w.p, row.sigma_T);
    EXPECT_EQ(v.result, 0) << v.text;
    const Load_Introduction_Block& b = w.p.load_intro;
    EXPECT_NEAR(b.max_U, row.U_hand, PRINTED_U);
    EXPECT_NEAR(b.max_U, row.U_formula, 1e-6);
    EXPECT_EQ(b.governing.check, Load_Intro_Check::flange_welds);
    EXPECT_EQ(b.governing.combination, 1);
    EXPECT_NEAR(b.max_U_ultimate_checks, b.max_U, 1e-12);
    EXPECT_TRUE(Contains(v.text, Cp("Halsnähte (GZT)")));
    EXPECT_TRUE(Contains(v.text, Cp("Lk 1:  V╬\\z,Ed╬r = 20.00 kN"))) << v.text;
    // Two welds with the couple, one without.
    EXPECT_EQ(Contains(v.text, Cp("Naht 2:  q╬\\z╬r = 392.05 kN/m")), row.sigma_T > 0.0) << v.text;
  }
}

// Only fillet welds are verified: a through-welded flange and a rolled
// girder have none; a welded flange without a throat is not verified and
// fails the run.
TEST_F(Flange_Welds, Only_Fillet_Welds_Of_The_Loaded_Flange) {
  struct Row {
    const char* source;
    int through_welded, rolled;
    double a_o;
    int result;
    const char* text;  // in the list; none: nothing written
  };
  const Row rows[] = {
      {"through-welded", 1, 0, 5.0, 0, nullptr},
      {"rolled", 0, 1, 0.0, 0, nullptr},
      {"no throat", 0, 0, 0.0, 1, "keine Nahtdicke a╬\\o╬r: Berechnung nicht durchgeführt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Welds_Position w(5.0);
    w.p.girder.through_welded_top = row.through_welded;
    w.p.girder.rolled = row.rolled;
    w.p.girder.a_o = row.a_o;
    const Verified v = Verify(w.p, 0.0);
    EXPECT_EQ(v.result, row.result);
    EXPECT_EQ(w.p.load_intro.max_U, 0.0);
    if (row.text)
      EXPECT_TRUE(Contains(v.text, Cp(row.text))) << v.text;
    else
      EXPECT_EQ(v.text, "");
  }
}
