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
// = 320 Nmm/mm, the couple over the web with the throats concentrated at
// the root (EN 1993-1-8 4.5.3.2(3)) ±m/t_w = ±40.00 N/mm, q_z = 456.67 on
// weld 1: sigma_perp = 64.58, sigma_1,w,Ed = (4·64.58² + 3·4.13²)^½ =
// 129.36, U = 0.359; weld 2 (376.67) 53.27, U = 0.297.  (The lever t_w +
// a_o between the throat centres once gave 125.02, U = 0.347.)
//
// The bottom flange's welds under a wheel on it (EN 1993-6 6.7), the same
// girder, F_z,Ed = 100 kN, the wheel n = 30 mm from the flange edge,
// outside the end regions with the next wheel 1000 mm away: the 45° spread
// from the contact to the web face m' = (200 - 8)/2 - 30 = 66 mm to either
// side, l = 2 m' = 132 mm (l_eff 300 mm), each weld carries the wheel of
// its side, no
// couple: sigma_perp = tau_perp = 100 000/(√2·5·132) = 107.14, tau_par =
// 20.67/5 = 4.13, sigma_1,w,Ed = (4·107.14² + 3·4.13²)^½ = 214.39, U =
// 0.596, sigma_2,w,Ed = 107.14 (U 0.413); with l_eff = 100 mm < 132 the
// length is l_eff: 141.42, sigma_1,w,Ed = 282.93, U = 0.786; a_u = 2.9 mm
// (entered, section values of 3 mm) on 132 mm: 184.72, tau_par = 7.13,
// sigma_1,w,Ed = 369.65, U = 1.027 > 1.
#include "crane_runway/flange_welds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "crane_runway/wheel_load_effects.h"
#include "output/utilisation.h"
#include "support/code_page_text.h"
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

// The run state of a chapter of flange welds at the depth.
Combination_Run_Input Run_Input(std::FILE* list, int depth, const Cross_Section* section) {
  return Check_Run_Input(list, depth, ULTIMATE_COMBINATIONS, nullptr, section, 0.0, 0.0, nullptr);
}

Verified Verify(Position_Record& p, double sigma_T, int depth = 1, bool turned = false) {
  Verified v;
  p.load_intro.max_U = 0.0;
  Clear_Load_Introduction_Result(&p);
  output_test::List_Capture list;
  Combination_Run_Input in = Run_Input(list.get(), depth, &p.girder);
  in.turned = turned ? 1 : 0;
  v.result = Verify_Flange_Welds(&p, {100.0 * KN, 120.0, sigma_T, {}}, &in);
  Close_Text_Block(list.get());
  v.text = list.text();
  return v;
}

// A verification without error whose flange welds in the one combination
// give the block's maxima: U by hand (printed digits) and by the formula.
void Expect_Flange_Welds_Govern(const Verified& v, const Load_Introduction_Block& b, double U_hand, double U_formula) {
  EXPECT_EQ(v.result, 0) << v.text;
  EXPECT_NEAR(b.max_U, U_hand, PRINTED_U);
  EXPECT_NEAR(b.max_U, U_formula, 1e-6);
  EXPECT_EQ(b.governing.check, Load_Intro_Check::flange_welds);
  EXPECT_EQ(b.governing.combination, 1);
  EXPECT_NEAR(b.max_U_ultimate_checks, b.max_U, 1e-12);
  EXPECT_TRUE(Contains(v.text, Cp("Halsnähte (GZT)")));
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
      {"a_o 5 with sigma_T 30: the couple over t_w, 129.36 N/mm²", 5.0, 30.0, 129.36 / F_1W_D,
       Hand_U(q_z + 30.0 * 64.0 / 6.0 / 8.0, q_x, 5.0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Welds_Position w(row.a_o);
    const Verified v = Verify(w.p, row.sigma_T);
    Expect_Flange_Welds_Govern(v, w.p.load_intro, row.U_hand, row.U_formula);
    EXPECT_TRUE(Contains(v.text, Cp("Lk 1:  V╬\\z,Ed╬r = 20.00 kN"))) << v.text;
    // Two welds with the couple, one without.
    EXPECT_EQ(Contains(v.text, Cp("Naht 2:  q╬\\z╬r = 376.67 kN/m")), row.sigma_T > 0.0) << v.text;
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

// A bending girder loaded on its bottom flange is turned for the run: the
// welds of its top flange are those of the bottom flange entered, and the
// chapter names them by its throat a_u, with the same verification as the
// girder loaded on top (a mirror); without a throat it names a_u too.
TEST_F(Flange_Welds, A_Turned_Girder_Names_Its_Welds_By_The_Throat_Entered_Below) {
  const double q_z = 100.0 * KN / 240.0, q_x = 20.0 * KN * S_F / (2.0 * I_Y);
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "loaded on top");
    const char* named = turned ? "u" : "o";
    const char* other = turned ? "o" : "u";
    Welds_Position w(5.0);
    const Verified v = Verify(w.p, 0.0, 1, turned);
    Expect_Flange_Welds_Govern(v, w.p.load_intro, 118.07 / F_1W_D, Hand_U(q_z, q_x, 5.0));
    EXPECT_TRUE(Contains(v.text, Cp("die beiden Halsnähte a╬\\") + named + Cp("╬r tragen"))) << v.text;
    EXPECT_TRUE(Contains(v.text, Cp("a╬\\") + named + Cp("╬r = 5.0 mm,  S╬\\f╬r"))) << v.text;
    EXPECT_FALSE(Contains(v.text, Cp("a╬\\") + other + Cp("╬r"))) << v.text;

    Welds_Position none(5.0);
    none.p.girder.a_o = 0.0;
    const Verified refused = Verify(none.p, 0.0, 1, turned);
    EXPECT_EQ(refused.result, 1);
    EXPECT_TRUE(Contains(refused.text, Cp("keine Nahtdicke a╬\\") + named + Cp("╬r: Berechnung nicht durchgeführt")))
        << refused.text;
  }
}

namespace {

// The bottom-flange checks' run state: the girder with throats a_u, the
// wheel n = 30 mm from the flange edge, l_eff of the position.
struct Bottom_Welds {
  Welds_Position w;
  Load_Introduction_Work work;

  Bottom_Welds(double a_u, double l_eff) : w(5.0) {
    using namespace cross_section_test;
    // The throat as entered: the check raises one below 3 mm for the
    // section values, the welds keep it.
    const Cross_Section entered = Welded(Section(PROFILE_I, 400, 8, 200, 10, 200, 10), 5.0, a_u);
    Cross_Section g = entered;
    Init_Material_With_Strengths(&g.material);
    Check_Entered_Cross_Section(&g);
    w.p.girder = g;
    w.p.load_flange = 1;
    w.p.crane_girder = 1;
    w.p.F_GZT = 100.0 * KN;
    w.p.wheel_position = WHEEL_REMOTE_FROM_END;
    w.p.a_R = 1000.0;
    Init_Load_Introduction_Work(&work);
    Copy_Cross_Section(&g, &work.section);
    work.on_bottom_flange = 1;
    work.n = 30.0;
    work.l_eff = l_eff;
  }

  Verified Verify(int depth = 1) {
    Verified v;
    Clear_Load_Introduction_Result(&w.p);
    output_test::List_Capture list;
    Combination_Run_Input in = Run_Input(list.get(), depth, &work.section);
    in.work = &work;
    in.bottom_flange = 1;
    v.result = Verify_Bottom_Flange_Welds(&w.p, &in);
    Close_Text_Block(list.get());
    v.text = list.text();
    return v;
  }
};

}  // namespace

// Each weld carries the wheel of its side over the 45° spread to the web,
// never longer than l_eff, with the shear flow of the combination; one
// table row per combination, the model and its values once.
TEST_F(Flange_Welds, Bottom_Flange_Welds_Under_The_Wheel_By_Hand) {
  struct Row {
    const char* source;
    double a_u, l_eff;
    double U_hand, U_formula;
    const char* length;  // the length as listed
  };
  const double q_x = 20.0 * KN * S_F / (2.0 * I_Y);
  const Row rows[] = {
      {"a_u 5 on the spread 132 mm: 214.39 N/mm²", 5.0, 300.0, 214.39 / F_1W_D,
       Hand_U(100.0 * KN / 132.0, q_x, 5.0), "l = m' + e = 132.0 mm"},
      {"l_eff 100 mm shorter than the spread: 282.93 N/mm²", 5.0, 100.0, 282.93 / F_1W_D,
       Hand_U(100.0 * KN / 100.0, q_x, 5.0), "l = l╬\\eff╬r = 100.0 mm  < m' + e = 132.0 mm"},
      {"a_u 2.9 mm as entered: 369.65 N/mm², U > 1", 2.9, 300.0, 369.65 / F_1W_D,
       Hand_U(100.0 * KN / 132.0, q_x, 2.9), "l = m' + e = 132.0 mm"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Bottom_Welds b(row.a_u, row.l_eff);
    b.w.p.print_settings.detail_level = DETAIL_TABLE;
    EXPECT_NEAR(b.w.p.girder.a_u, row.a_u, 1e-12);
    const Verified v = b.Verify();
    Expect_Flange_Welds_Govern(v, b.w.p.load_intro, row.U_hand, row.U_formula);
    EXPECT_TRUE(Contains(v.text, Cp(row.length))) << v.text;
    EXPECT_TRUE(Contains(v.text, "#SHOWTABLE")) << v.text;
    // One row of the one combination, then the combination in full: the
    // two welds carry alike.
    EXPECT_TRUE(Contains(v.text, " 1      20.00   20.67")) << v.text;
    EXPECT_TRUE(Contains(v.text, Cp("Lk 1:  V╬\\z,Ed╬r = 20.00 kN (maßgebend, detaillierte Ausgabe)\n"))) << v.text;
    EXPECT_TRUE(Contains(v.text, Cp("beide Nähte:"))) << v.text;
    EXPECT_FALSE(Contains(v.text, Cp("Naht 1:"))) << v.text;
    // The throat below 3 mm against EN 1993-1-8 4.5.2(2), once, with the
    // note.
    const std::size_t thin = row.a_u < 3.0 ? 1 : 0;
    EXPECT_EQ(Count(v.text, Cp("Nahtdicke a = 2.9 mm < a╬\\min╬r = 3 mm")), thin) << v.text;
    EXPECT_EQ(Count(v.text, "Bedingung nach EC 3-1-8 sollte eingehalten werden"), thin) << v.text;
  }
}

// A bottom flange without welds to verify, a throat of at most 0.1 mm
// (not verified, the run fails) and a wheel at the web face (no length to
// carry it: failed).
TEST_F(Flange_Welds, Bottom_Flange_Welds_That_Cannot_Be_Verified) {
  {
    SCOPED_TRACE("through-welded");
    Bottom_Welds b(5.0, 300.0);
    b.work.section.through_welded_bottom = 1;
    const Verified v = b.Verify();
    EXPECT_EQ(v.result, 0);
    EXPECT_EQ(v.text, "");
  }
  {
    SCOPED_TRACE("a_u 0.05 mm");
    Bottom_Welds b(0.05, 300.0);
    EXPECT_NEAR(b.work.section.a_u, 0.05, 1e-12);
    const Verified v = b.Verify();
    EXPECT_EQ(v.result, 1);
    EXPECT_TRUE(Contains(v.text, Cp("keine Nahtdicke a╬\\u╬r: Berechnung nicht durchgeführt"))) << v.text;
  }
  {
    SCOPED_TRACE("the wheel at the web face");
    Bottom_Welds b(5.0, 300.0);
    b.work.n = 96.0;  // (200 - 8)/2
    const Verified v = b.Verify();
    EXPECT_EQ(v.result, 1);
    EXPECT_TRUE(Utilisation_Failed(b.w.p.load_intro.max_U));
    EXPECT_TRUE(Contains(v.text, Cp("Nahtlänge unter dem Rad l = 0.0 mm"))) << v.text;
  }
}

// The table row of a combination shows the governing weld of the pair: with
// sigma_T = 30 N/mm² and a_o = 5 mm weld 1 (q_z 456.67 N/mm) governs over
// weld 2 (376.67): sigma_perp = 456.67/(√2·5) = 64.58 = sigma_2,w,Ed,
// sigma_1,w,Ed = 129.36, U = 129.36/360 = 0.359 (the header's hand values).
TEST_F(Flange_Welds, Table_Row_Shows_The_Governing_Weld_By_Hand) {
  Welds_Position w(5.0);
  w.p.print_settings.detail_level = DETAIL_TABLE;
  w.p.print_settings.detailed_combination = 0;
  const Verified v = Verify(w.p, 30.0);
  EXPECT_EQ(v.result, 0) << v.text;
  EXPECT_TRUE(Contains(v.text, Cp(" 1      20.00   20.67   129.36    64.58  0.359╬H*╬r < 1"))) << v.text;
  EXPECT_FALSE(Contains(v.text, "Lk 1:")) << v.text;
}

namespace {

// The three ultimate combinations of the detail-level test, V_z 20, 40 and
// 10 kN: the second governs.
const std::vector<Forces> THREE_COMBINATIONS = {{.V_z = 20, .M_y = 10}, {.V_z = 40, .M_y = 10}, {.V_z = 10, .M_y = 10}};
const char* const TABLE_ROWS[] = {"\n 1      20.00", "\n 2      40.00", "\n 3      10.00"};

}  // namespace

// Both chapters list the combinations as the combination checks list
// theirs: every one in full below the table level, one table row each at
// level 3 with the detailed combination in full after it, the governing
// one alone at level 4; the throat rule of EN 1993-1-8 4.5.2(2) and its
// note once per chapter at every level.  The utilisations are the same at
// every level.
TEST_F(Flange_Welds, Both_Chapters_List_The_Combinations_By_Detail_Level) {
  struct Level {
    const char* source;
    int level, k, depth;
    bool table;
    std::size_t in_full[3];  // how often "Lk i:" stands in the list
    const char* mark;  // after "Lk 2:  V_z,Ed = 40.00 kN" or "Lk 3: ..."; none: no mark
  };
  const Level levels[] = {
      {"standard: every combination in full", DETAIL_STANDARD, 1, 1, false, {1, 1, 1}, nullptr},
      {"detailed: every combination in full", DETAIL_FULL, 1, 2, false, {1, 1, 1}, nullptr},
      {"table with the governing combination", DETAIL_TABLE, 1, 1, true, {0, 1, 0}, " (maßgebend, detaillierte Ausgabe)"},
      {"table with combination 3", DETAIL_TABLE, -3, 1, true, {0, 0, 1}, " (detaillierte Ausgabe)"},
      {"table alone", DETAIL_TABLE, 0, 1, true, {0, 0, 0}, nullptr},
      {"table, detailed combination beyond the list", DETAIL_TABLE, -4, 1, true, {0, 0, 0}, nullptr},
      {"the governing combination alone", DETAIL_GOVERNING, 1, 1, false, {0, 1, 0}, " (maßgebend)"},
      {"minimal: the table", DETAIL_MINIMAL, 1, 0, true, {0, 0, 0}, nullptr},
  };
  for (const bool bottom : {false, true}) {
    double U_first = 0.0;
    for (const Level& level : levels) {
      SCOPED_TRACE(std::string(bottom ? "bottom flange, " : "top flange, ") + level.source);
      Bottom_Welds b(2.9, 300.0);
      Position_Record& p = b.w.p;
      p.print_settings.detail_level = level.level;
      p.print_settings.detailed_combination = level.k;
      b.w.Set_List(1, THREE_COMBINATIONS);
      Verified v;
      if (bottom) {
        v = b.Verify(level.depth);
      } else {
        p.girder.a_o = 2.9;
        p.load_flange = 0;
        v = Verify(p, 30.0, level.depth);
      }
      EXPECT_EQ(v.result, 0) << v.text;
      EXPECT_EQ(p.load_intro.governing.combination, 2);
      if (&level == &levels[0]) U_first = p.load_intro.max_U;
      EXPECT_EQ(p.load_intro.max_U, U_first);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Count(v.text, "Lk " + std::to_string(i + 1) + ":"), level.in_full[i]) << v.text;
        EXPECT_EQ(Count(v.text, TABLE_ROWS[i]), level.table ? 1u : 0u) << v.text;
      }
      EXPECT_EQ(Contains(v.text, "#SHOWTABLE"), level.table) << v.text;
      if (level.mark) {
        const char* line = level.k == -3 ? "Lk 3:  V╬\\z,Ed╬r = 10.00 kN" : "Lk 2:  V╬\\z,Ed╬r = 40.00 kN";
        EXPECT_TRUE(Contains(v.text, Cp(line) + Cp(level.mark) + "\n")) << v.text;
      }
      // Each weld in full with its stresses on the throat.
      const std::size_t welds_in_full = (level.in_full[0] + level.in_full[1] + level.in_full[2]) * (bottom ? 1 : 2);
      EXPECT_EQ(Count(v.text, Cp("Spannungen auf der wirksamen Nahtfläche")), welds_in_full) << v.text;
      EXPECT_EQ(Count(v.text, Cp("σ╬\\1,w,Ed╬r = (σ")), welds_in_full) << v.text;
      EXPECT_EQ(Count(v.text, Cp("Nahtdicke a = 2.9 mm < a╬\\min╬r = 3 mm")), 1u) << v.text;
      EXPECT_EQ(Count(v.text, "Bedingung nach EC 3-1-8 sollte eingehalten werden"), 1u) << v.text;
    }
  }
}
