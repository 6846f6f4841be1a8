// The run over the ultimate combinations of girder G at the web root, by
// hand calculation to EN 1993-6 5.7 with EN 1993-1-1 (6.1): a crane wheel
// of 135 kN on s_w = 113.42 mm gives sigma_oz = -135000/(10·113.42) =
// -119.03 and tau_oxz = -23.81 N/mm².
//   (M_y 350 kNm, V_z 140 kN): sigma_x = -350e6·330/I_y = -67.16, tau =
//   140000/6600 = 21.21; sigma_v² = 67.16² + 119.03² - 67.16·119.03 +
//   3·(21.21 + 23.81)² = 129.47², U = 0.551.
//   (M_y 200 kNm, V_z 250 kN): sigma_x = -38.38, tau = 37.88; U_sigma =
//   0.163, U_tau = (37.88 + 23.81)/135.68 = 0.455, sigma_v = 149.96, U =
//   0.638.
#include "crane_runway/combination_runs.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "load_intro_fixtures.h"
#include "position/position_init.h"
#include "position/position_test_support.h"
#include "support/code_page_text.h"

using namespace load_intro_test;
using output_test::List_Capture;

namespace {

constexpr double U_350_140 = 129.47 / SIGMA_RD;
constexpr double U_200_250 = 149.96 / SIGMA_RD;
// A result field that the run must not touch.
constexpr double UNTOUCHED = 0.777;

const Forces M350_V140 = {.V_z = 140, .M_y = 350};
const Forces M200_V250 = {.V_z = 250, .M_y = 200};
const Forces NONE = {};

// One run of the ultimate list of girder G at the web root, as the
// top-flange checks set it up.
struct Run_Setup {
  Test_Position t;
  Load_Introduction_Work work = Work_On_G();
  Cross_Section section = Girder_G();  // the stiffened copy (G has no stiffeners)
  int error = 0;
  Combination_Run_Input in;

  explicit Run_Setup(const std::vector<Forces>& ultimate) {
    t.Set_List(0, {NONE});
    t.Set_List(1, ultimate);
    for (Buckling_Lk_Result& r : t.results[1]) r.U_uls = UNTOUCHED;
    work.F_z_Ed = 135.0 * KN;
    work.load_length = 113.42;
    work.check_mode = LOCAL_CHECK_WITH_COMBINATION;
    in.work = &work;
    in.section = &section;
    in.error_flag = &error;
    in.limit_state = ULTIMATE_COMBINATIONS;
    Init_Stress_Point(&in.check_point);
    in.check_point.part = 0;
    in.check_point.location = STRESS_POINT_WEB;
    in.check_point.z = 20.0;  // t_fo; welded: no radius
    in.t_T = 10.0;
    in.y_s_unstiffened = section.y_s;
    in.z_s_unstiffened = section.z_s;
  }

  // Runs at detail level L with the detailed-combination setting k; the
  // depth of the calculation driver (the level, 1 for 3 and 4).
  double Run(std::FILE* list, int L, int k = 1) {
    t.p.print_settings.detail_level = L;
    t.p.print_settings.detailed_combination = k;
    in.list = list;
    in.depth = L < DETAIL_TABLE ? L : 1;
    in.printing = list && in.depth >= 1;
    return Run_Load_Combination_Checks(&t.p, &in);
  }
  double U(int i) const { return t.results[1][i].U_uls; }
};

// The run's list as text, the block closed.
std::string Listed_Run(Run_Setup* setup, int L, int k = 1, double* U_m = nullptr) {
  List_Capture list;
  const double U = setup->Run(list.get(), L, k);
  Close_Text_Block(list.get());
  if (U_m) *U_m = U;
  return list.text();
}

}  // namespace

TEST(CombinationRun, EveryCombinationInFullAtDetailTwo) {
  // The empty second combination leaves no trace; the third governs.
  Run_Setup run({M350_V140, NONE, M200_V250});
  double U_m = 0.0;
  const std::string text = Listed_Run(&run, DETAIL_FULL, 1, &U_m);
  EXPECT_NEAR(run.U(0), U_350_140, PRINTED_U);
  EXPECT_EQ(run.U(1), UNTOUCHED);
  EXPECT_NEAR(run.U(2), U_200_250, PRINTED_U);
  EXPECT_EQ(U_m, run.U(2));
  EXPECT_EQ(run.in.governing, 3);
  EXPECT_EQ(run.error, 0);
  EXPECT_TRUE(Contains(text, Cp("╬uLk 1╬r: M╬\\y,Ed╬r = 350.0 kNm, V╬\\z,Ed╬r = 140.0 kN\n")));
  EXPECT_TRUE(Contains(text, Cp("╬uLk 3╬r: M╬\\y,Ed╬r = 200.0 kNm, V╬\\z,Ed╬r = 250.0 kN\n")));
  EXPECT_FALSE(Contains(text, Cp("╬uLk 2╬r")));
  EXPECT_TRUE(Contains(text, Cp("σ╬\\v╬r = 129.5 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.551  <  1  ") + OK));
  EXPECT_TRUE(Contains(text, Cp("σ╬\\v╬r = 150.0 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.638  <  1  ") + OK));
}

TEST(CombinationRun, ServiceabilityRunStoresIntoItsOwnField) {
  Run_Setup run({NONE});
  run.t.Set_List(0, {M350_V140});
  run.in.limit_state = SERVICEABILITY_COMBINATIONS;
  run.Run(nullptr, DETAIL_STANDARD);
  EXPECT_NEAR(run.t.results[0][0].U_ser, U_350_140, PRINTED_U);
  EXPECT_EQ(run.t.results[0][0].U_uls, 0.0);
}

TEST(CombinationRun, TableOrOneCombinationAtDetailThreeAndFour) {
  // Row 1: 67.16/235 = 0.286, (21.21 + 23.81)/135.68 = 0.332, 0.551.
  const std::string row_1 = Cp(" 1      0.286   0.332 ╬u  0.551╬r  0.551  < 1 ") + OK + "\n";
  const std::string row_3 = Cp(" 3      0.163   0.455 ╬u  0.638╬r  0.638╬H*╬r < 1 ") + OK + "\n";
  const std::string line_1 = Cp("╬uLk 1╬r: M╬\\y,Ed╬r = 350.0 kNm, V╬\\z,Ed╬r = 140.0 kN");
  const std::string line_3 = Cp("╬uLk 3╬r: M╬\\y,Ed╬r = 200.0 kNm, V╬\\z,Ed╬r = 250.0 kN");
  struct Row {
    const char* source;
    int L, k;
    bool table;
    std::string detailed;  // the one combination in full
    std::string absent;
  } rows[] = {
      {"level 3, the governing one in detail", DETAIL_TABLE, 1, true,
       line_3 + Cp(" (maßgebend, detaillierte Ausgabe)\n"), line_1},
      {"level 3, combination 1 in detail", DETAIL_TABLE, -1, true, line_1 + " (detaillierte Ausgabe)\n", line_3},
      {"level 3, none in detail", DETAIL_TABLE, 0, true, "", "detaillierte"},
      {"level 4, the governing one alone", DETAIL_GOVERNING, 1, false, line_3 + Cp(" (maßgebend)\n"), line_1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Run_Setup run({M350_V140, NONE, M200_V250});
    double U_m = 0.0;
    const std::string text = Listed_Run(&run, row.L, row.k, &U_m);
    EXPECT_EQ(Contains(text, "#SHOWTABLE"), row.table);
    if (row.table) {
      EXPECT_TRUE(Contains(text, "\n" + row_1)) << text;
      EXPECT_FALSE(Contains(text, "\n 2   "));
      EXPECT_TRUE(Contains(text, "\n" + row_3)) << text;
      EXPECT_TRUE(Contains(text, Cp("╬H*╬r) maximale Ausnutzung")));
    }
    if (!row.detailed.empty()) {
      EXPECT_TRUE(Contains(text, row.detailed)) << text;
    }
    if (!row.detailed.empty() && row.table) {
      EXPECT_GT(text.find(row.detailed), text.find("#END_OF_TEXT\n#OLI setYPositionCM"));
    }
    EXPECT_FALSE(Contains(text, row.absent));
    // The stored results are those of the first pass.
    EXPECT_NEAR(run.U(0), U_350_140, PRINTED_U);
    EXPECT_NEAR(run.U(2), U_200_250, PRINTED_U);
    EXPECT_EQ(run.U(1), UNTOUCHED);
    EXPECT_EQ(U_m, run.U(2));
  }
}

TEST(CombinationRun, ResultsAreTheSameWithOrWithoutList) {
  for (int L : {DETAIL_MINIMAL, DETAIL_STANDARD, DETAIL_FULL, DETAIL_TABLE, DETAIL_GOVERNING}) {
    for (int k : {1, -2, 0}) {
      SCOPED_TRACE(testing::Message() << "level " << L << ", k " << k);
      Run_Setup silent({M200_V250, NONE, M350_V140, {.N = -300, .M_y = 100, .M_x = 2}});
      Run_Setup listed({M200_V250, NONE, M350_V140, {.N = -300, .M_y = 100, .M_x = 2}});
      const double U_silent = silent.Run(nullptr, L, k);
      double U_listed = 0.0;
      Listed_Run(&listed, L, k, &U_listed);
      EXPECT_EQ(U_silent, U_listed);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(silent.U(i), listed.U(i)) << i;
      EXPECT_EQ(silent.in.governing, listed.in.governing);
      EXPECT_EQ(silent.in.governing, 1);
      EXPECT_EQ(silent.error, listed.error);
    }
  }
}

TEST(CombinationRun, CombinationsListedButNotVerified) {
  // A single combination without forces is listed (the first of a pass is
  // never skipped); one with M_x only shows its torsion stress tau_t =
  // |M_x| t_w/I_T = 10e6·10/1 933 333 = 51.72 N/mm² (I_T = Σ b t³/3 of the
  // centre-line model: 2·320·20³/3 + 680·10³/3) and is not verified.
  {
    Run_Setup run({NONE});
    double U_m = -5.0;
    const std::string text = Listed_Run(&run, DETAIL_FULL, 1, &U_m);
    EXPECT_TRUE(Contains(text, Cp(" ╬uLk 1╬r: \n")));
    EXPECT_EQ(run.U(0), UNTOUCHED);
    EXPECT_EQ(U_m, 0.0);
    EXPECT_EQ(run.in.governing, 0);
  }
  {
    Run_Setup run({M350_V140, {.M_x = 10}});
    const std::string text = Listed_Run(&run, DETAIL_FULL);
    EXPECT_TRUE(Contains(text, Cp("╬uLk 2╬r: M╬\\x,Ed╬r = 10.0 kNm\n Schubspannung aus Torsion τ╬\\t╬r = 51.7 N/mm²\n")))
        << text;
    EXPECT_EQ(run.U(1), UNTOUCHED);
    EXPECT_EQ(run.in.governing, 1);
    // At depth 1 the torsion stress is not written.
    Run_Setup short_run({M350_V140, {.M_x = 10}});
    EXPECT_FALSE(Contains(Listed_Run(&short_run, DETAIL_STANDARD), "Torsion"));
  }
}

TEST(CombinationRun, TorsionShareTakesTheSignOfTheShear) {
  // With V_y the section analysis gives the signed shear at the web root,
  // V_z S/(I t) = 17.76 (point_stresses_test.cpp); M_x 10 kNm adds tau_t =
  // 51.72 in the same direction whatever the sign of V_z: |tau_Ed| = 69.48,
  // U_tau = (69.48 + 23.81)/135.68 = 0.688.
  for (double V_z : {140.0, -140.0}) {
    SCOPED_TRACE(V_z);
    Run_Setup run({{.V_z = V_z, .M_y = 350, .V_y = 1, .M_x = 10}});
    run.Run(nullptr, DETAIL_STANDARD);
    EXPECT_NEAR(std::fabs(run.work.tau_Ed), 69.48, PRINTED_STRESS);
    EXPECT_NEAR(run.work.U_shear, 0.688, PRINTED_U);
  }
}

TEST(CombinationRun, MomentsReferredToTheStiffenedSection) {
  // A web flat 100 × 10 at d_st,0 150 on the +y face moves the centroid by
  // dz_s = 1000 (150 - 350)/20400 = -9.80 mm and towards +y by 1000 (5 +
  // 50)/20400 = 2.70 mm (dy_s = y_s,un - y_s,st = -2.70): N -500 kN, M_y
  // 300 kNm give M_y' = 300 - 500·0.0098 = 295.10 kNm and M_z' = 0 + 500·
  // 0.0027 = 1.35 kNm.
  Run_Setup run({{.N = -500, .M_y = 300}});
  run.t.p.forces_at_unstiffened_centroid = 1;
  run.t.p.longitudinal_stiffeners = 1;
  Stiffener_Layout& web = run.t.p.layouts[LAYOUT_WEB];
  web.count = 1;
  web.section = position_test::Flat_Bar(100.0, 10.0);
  web.d_st0 = 150.0;
  ASSERT_EQ(Compute_Girder_Section_Values(&run.t.p, &run.section, nullptr, 0, 0), 0);
  EXPECT_NEAR(run.section.z_s - run.in.z_s_unstiffened, -9.80, 0.005);
  const std::string text = Listed_Run(&run, DETAIL_FULL);
  EXPECT_TRUE(Contains(text, Cp(" → M╬\\y,Ed╬r' = 295.10 kNm,  M╬\\z,Ed╬r' = 1.35 kNm\n"))) << text;
}

TEST(CombinationRun, MomentShiftByHand) {
  // dz_s = 20 mm, dy_s = 5 mm: N 100 kN gives M_y' = M_y - 2.0 kNm and
  // M_z' = M_z + 0.5 kNm; the verification sees the shifted moments.
  struct Row {
    const char* source;
    int switch_on;
    double N;
    double M_y_verified;
  } rows[] = {
      {"forces at the unstiffened centroid", 1, 100, 298.0},
      {"forces at the stiffened centroid", 0, 100, 300.0},
      {"no axial force", 1, 0, 300.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Run_Setup run({{.N = row.N, .V_z = 140, .M_y = 300}});
    run.t.p.forces_at_unstiffened_centroid = row.switch_on;
    run.in.z_s_unstiffened = run.section.z_s - 20.0;
    run.in.y_s_unstiffened = run.section.y_s + 5.0;
    const std::string text = Listed_Run(&run, DETAIL_FULL);
    Run_Setup direct({{.N = row.N, .V_z = 140, .M_y = row.M_y_verified, .M_z = row.switch_on ? row.N * 0.005 : 0.0}});
    direct.Run(nullptr, DETAIL_FULL);
    EXPECT_EQ(run.U(0), direct.U(0));
    EXPECT_EQ(Contains(text, "M╬\\y,Ed╬r' = "_cp), row.switch_on == 1);
    if (row.switch_on && row.N != 0.0) {
      EXPECT_TRUE(Contains(text, Cp("M╬\\y,Ed╬r' = 298.00 kNm,  M╬\\z,Ed╬r' = 0.50 kNm\n")));
    }
  }
}

TEST(CombinationRun, MomentShiftOfTheCheckSectionAndItsLines) {
  // dz_s = z_s,st - z_s,un = 20 mm, dy_s = y_s,un - y_s,st = 5 mm; the lines
  // only with the intermediate results and when the shift applies.
  struct Row {
    const char* source;
    int switch_on, intermediate;
    double dz, dy;
    bool applies, lines;
  } rows[] = {
      {"shift, intermediate results", 1, 1, 20.0, 5.0, true, true},
      {"shift without intermediate results", 1, 0, 20.0, 5.0, true, false},
      {"forces at the stiffened centroid", 0, 1, 20.0, 5.0, false, false},
      {"a shift below 0.001 mm", 1, 1, 0.0005, -0.0009, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Run_Setup run({M350_V140});
    run.t.p.forces_at_unstiffened_centroid = row.switch_on;
    run.t.p.print_settings.intermediate_results = row.intermediate;
    const double y_un = run.section.y_s + row.dy, z_un = run.section.z_s - row.dz;
    double dz_s = 0.0, dy_s = 0.0;
    EXPECT_EQ(Get_Moment_Shift(&run.t.p, &run.section, y_un, z_un, &dz_s, &dy_s), row.applies);
    EXPECT_NEAR(dz_s, row.dz, 1e-9);
    EXPECT_NEAR(dy_s, row.dy, 1e-9);
    output_test::List_Capture list;
    Write_Check_Section_Moment_Shift(list.get(), &run.t.p, &run.section, y_un, z_un);
    Close_Text_Block(list.get());
    const std::string text = list.text();
    EXPECT_EQ(Contains(text, Cp("Biegemomente bezogen auf den versteiften Querschnitt:\n")), row.lines) << text;
    EXPECT_EQ(Contains(text, Cp("(Δz╬\\s╬r = 20.0 mm),  M╬\\z,Ed╬r' = M╬\\z,Ed╬r + N╬\\Ed╬r╬/.╬rΔy╬\\s╬r (Δy╬\\s╬r = 5.0 mm)\n")),
              row.lines)
        << text;
  }
}

TEST(CombinationRun, CombinationWhoseStressesCannotBeComputedFails) {
  // Never verified with the stresses of the combination before: U = -1,
  // the calculation-error line, the error flag, and the failure governs.
  {
    SCOPED_TRACE("every combination: 200 web stiffeners do not fit a stiffened section");
    Run_Setup run({M350_V140, M200_V250});
    run.t.p.longitudinal_stiffeners = 1;
    run.t.p.layouts[LAYOUT_WEB].count = 200;
    double U_m = 0.0;
    const std::string text = Listed_Run(&run, DETAIL_FULL, 1, &U_m);
    EXPECT_EQ(run.U(0), -1.0);
    EXPECT_EQ(run.U(1), -1.0);
    EXPECT_EQ(U_m, -1.0);
    EXPECT_EQ(run.in.governing, 1);
    EXPECT_EQ(run.error, 1);
    EXPECT_TRUE(Contains(text, RED + "Fehler bei der Berechnung (Spannungen im Querschnitt nicht ermittelbar)"));
    EXPECT_FALSE(Contains(text, OK));
  }
  {
    SCOPED_TRACE("the second: torsion without a torsion constant");
    Run_Setup run({M350_V140, {.V_z = 10, .M_y = 10, .M_x = 5}, M200_V250});
    run.section.I_T = 0.0;
    double U_m = 0.0;
    const std::string text = Listed_Run(&run, DETAIL_TABLE, 1, &U_m);
    EXPECT_NEAR(run.U(0), U_350_140, PRINTED_U);
    EXPECT_EQ(run.U(1), -1.0);
    EXPECT_NEAR(run.U(2), U_200_250, PRINTED_U);
    EXPECT_EQ(U_m, -1.0);
    EXPECT_EQ(run.in.governing, 2);
    EXPECT_EQ(run.error, 1);
    EXPECT_TRUE(Contains(text, "\n 2      ---     ---     ---  " + RED + "  Fehler╬{C 768}\n"_cp)) << text;
    EXPECT_TRUE(Contains(text, RED + "Fehler bei der Berechnung (Spannungen im Querschnitt nicht ermittelbar)"));
    EXPECT_TRUE(Contains(text, Cp("╬uLk 2╬r: M╬\\y,Ed╬r = 10.0 kNm, V╬\\z,Ed╬r = 10.0 kN, M╬\\x,Ed╬r = 5.0 kNm "
                                  "(maßgebend, detaillierte Ausgabe)\n")));
  }
}

TEST(CombinationRun, SectionClassOfABendingGirderUnderItsAxialForce) {
  // Web 660 × 8 of S235: c/t = 82.5 is class 4 in compression (> 42 ε,
  // EN 1993-1-1 Table 5.2) and class 2 in bending (< 83 ε).  Compression is
  // N < 0 in a combination: the class check must see it.
  struct Row {
    const char* source;
    double N;
    bool fails;
  } rows[] = {{"compression", -1000, true}, {"tension", 1000, false}, {"bending only", 0, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Run_Setup run({{.N = row.N, .V_z = 100, .M_y = 100}});
    run.section.t_w = 8.0;
    Check_Cross_Section(&run.section, nullptr, 0, "");
    run.work.section = run.section;
    run.work.crane_girder = 0;
    run.in.class_check = 1;
    const std::string text = Listed_Run(&run, DETAIL_STANDARD);
    EXPECT_EQ(Contains(text, Cp("Querschnitt beulgefährdet ╬{C 1 230 0 0}╬H!!╬{C 768}\n")), row.fails) << text;
    EXPECT_EQ(run.error, row.fails ? 1 : 0);
    EXPECT_GT(run.U(0), 0.0);  // the combination is verified all the same
  }
}

TEST(CombinationRun, DetailedCombinationFromADamagedFile) {
  // k = -2^31 would overflow -k - 1; a number beyond the list prints none.
  for (int k : {INT_MIN, -4}) {
    SCOPED_TRACE(k);
    Run_Setup run({M350_V140, NONE, M200_V250});
    const std::string text = Listed_Run(&run, DETAIL_TABLE, k);
    EXPECT_TRUE(Contains(text, "#SHOWTABLE"));
    EXPECT_FALSE(Contains(text, "detaillierte Ausgabe"));
    EXPECT_NEAR(run.U(2), U_200_250, PRINTED_U);
  }
}
