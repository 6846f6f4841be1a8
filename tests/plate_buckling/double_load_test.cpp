// Two single loads F_z,Ed at a distance a_R (a double load) on the web of a
// plate girder: verified as a pair 2 F_z,Ed on either flange, by the
// effective cross-section method, the reduced stress method and with the
// eigenvalue tool, on a stiff bearing length of max(a_R, s_s) (two loads
// whose bearing lengths overlap never bear on less than one of them, however
// far apart their centres stand); two loads apart left out as a pair where
// a_R exceeds the panel length a or the web depth h_w.  One bound decides
// whether a second load is there: a_R above 0.001 mm (0 is one load).
//
// Girder: the sample's welded I of S235, web 1000 × 6, flanges 280 × 16, a
// 2500, gamma_M0 1.0, gamma_M1 1.1, rigid end post, German annex (m_2 = 0).
// The girder and its forces are symmetric about the web's mid-depth, so a
// load on the bottom flange is the load on the top flange turned over: both
// give the same record.
//
// Hand values, EN 1993-1-5 section 6 (type a, E 210000, f_y 235):
//   k_F = 6 + 2 (h_w/a)² = 6 + 2 (1000/2500)² = 6.32 (Figure 6.1);
//   F_cr = 0.9 k_F E t_w³/h_w = 0.9 · 6.32 · 210000 · 216/1000 = 258.008 kN
//   (6.5); m_1 = b_f/t_w = 280/6 = 46.667 (6.8), m_2 = 0;
//   l_y = s_s + 2 t_f (1 + √m_1) = s_s + 250.602 mm (6.10);
//   lambda_F = √(f_yw l_y t_w/F_cr) (6.4); chi_F = 0.5/lambda_F (6.3);
//   F_Rd = f_yw chi_F l_y t_w/gamma_M1 (6.1, 6.2); eta_2 = F/F_Rd (6.14):
//     s_s   l_y      lambda_F  chi_F    F_Rd        F       eta_2
//     50    300.602  1.28171   0.390105 150.314 kN   80 kN  0.53222
//     50    300.602  1.28171   0.390105 150.314 kN  160 kN  1.06444
//     150   400.602  1.47962   0.337925 173.524 kN  160 kN  0.92206
//     200   450.602  1.56924   0.318625 184.035 kN  120 kN  0.65205
//     200   450.602  1.56924   0.318625 184.035 kN  240 kN  1.30410
//     300   550.602  1.73465   0.288243 203.433 kN  240 kN  1.17975
//   a = 900: k_F = 6 + 2 (1000/900)² = 8.46914, F_cr = 345.744 kN; s_s 50:
//     lambda_F = 1.10720, chi_F = 0.451588, F_Rd = 174.004 kN, 80 kN: 0.45976.
//   Interactions (7.2) under the sample's N = -1500 kN, V_z = 180 kN, with
//   eta_1 = 1500/2318.53 = 0.64696 (lambda_p = 2.93227, rho = 0.315446,
//   A_eff = 10852.7 mm²) and V_bw,Rd = 401.914 kN of the sample's hand
//   calculation (tests/calculation/example_position_test.cpp):
//   eta_3 = 180/401.914 = 0.447857; eta_2 + (eta_3 (1 - F/(2 V)))^1.6 and
//   (eta_2 + 0.8 eta_1)/1.4.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "output/utilisation.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "platform/cp850_text.h"
#include "reduced_stress_tool_stand_in.h"

using namespace buckling_test;

namespace {

// Hand values rounded to five digits: half a unit of the fifth.
constexpr double HAND = 0.00005;

// The sample's girder: welded I 1032 × 6 with flanges 280 × 16, S235.
Cross_Section Sample_Girder() { return Welded_Girder(PROFILE_I, 1000, 6, 280, 16, 0); }

// The loads of one row: F_z,Ed of each single load (N), s_s, a_R and a (mm).
struct Loads {
  double F, s_s, a_R, a;
};

// The sample position under the method and source with the transverse load
// on the flange.
std::unique_ptr<Position_Record> Loaded_Position(int method, int source, const Loads& l, int flange) {
  auto p = Buckling_Position(Sample_Girder(), method);
  p->a = l.a;
  p->buckling.coefficient_source = source;
  p->buckling.combined_loading = source == CRITICAL_STRESS_TOOL ? 1 : 0;
  p->buckling.transverse_load = 1;
  p->F_GZG = l.F;
  p->s_s = l.s_s;
  p->a_R = l.a_R;
  p->load_flange = flange;
  return p;
}

Load_Combination Forces(double N_kN, double V_z_kN) {
  Load_Combination c;
  c.N = N_kN * 1e3;
  c.V_z = V_z_kN * 1e3;
  return c;
}

// The sample's combination: N = -1500 kN, V_z = 180 kN.
const Load_Combination SAMPLE_FORCES = Forces(-1500.0, 180.0);
// The transverse load alone.
const Load_Combination NO_FORCES = Forces(0.0, 0.0);

// One verification of the combination with its list (depth 1).
Verified Verify(int method, int source, const Loads& l, int flange, const Load_Combination& forces) {
  auto p = Loaded_Position(method, source, l, flange);
  return buckling_test::Verify(p.get(), forces, 1);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The line that says two loads whose bearing lengths overlap are a pair on
// s_s.
std::string Overlap_Line(const char* s_s, const char* a_R) {
  return std::string("Querlastbeulen: Lasteinleitungslänge s╬\\s╬r = "_cp) + s_s +
         " mm > Abstand zweier Einzellasten a╬\\R╬r = "_cp + a_R +
         " mm  →  Doppellast auf max(a╬\\R╬r, s╬\\s╬r) = "_cp + s_s + " mm";
}
const std::string BEYOND_DEPTH =
    "Querlastbeulen: Abstand zweier Einzellasten > Beulfeldhöhe, Doppellast wird nicht untersucht"_cp;
const std::string BEYOND_LENGTH =
    "Querlastbeulen: Abstand zweier Einzellasten > Beulfeldlänge, Doppellast wird nicht untersucht"_cp;
const std::string DROPPED_OVERLAP =
    "Lasteinleitungslänge > Abstand zweier Einzellasten, Doppellast wird nicht untersucht"_cp;

// eta_3 = V_Ed/V_bw,Rd of the sample (see the head comment).
constexpr double ETA_3 = 180.0 / 401.914;
constexpr double ETA_1 = 0.64696;

// eta_2 + (eta_3 (1 - F/(2 V_Ed)))^1.6 with F one load (7.2).
double Shear_Interaction(double eta_2, double F_kN) { return eta_2 + std::pow(ETA_3 * (1.0 - F_kN / 360.0), 1.6); }

// The effective cross-section method with the formulas: eta_2 of either
// flange, the pair's pass and the line that says what was done with a_R.
TEST(DoubleLoad, TheEffectiveCrossSectionMethodVerifiesThePairOnEitherFlange) {
  const Annex_Scope annex(1);
  const struct Row {
    const char* source;
    Loads loads;
    double eta_2;                // hand value
    std::string line;            // in the list of either flange ("": none)
    bool pair;                   // a pass of the double load is listed
  } rows[] = {
      {"a_R 150 above s_s 50: the pair 160 kN over 150 governs", {80e3, 50, 150, 2500}, 0.92206,
       "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 160.0 kN, s╬\\s╬r = 150.0 mm:"_cp, true},
      {"a_R 150 below s_s 200: the pair 240 kN over s_s 200", {120e3, 200, 150, 2500}, 1.30410,
       Overlap_Line("200.0", "150.0"), true},
      {"a_R at s_s 200: the pair 240 kN over 200", {120e3, 200, 200, 2500}, 1.30410,
       "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 240.0 kN, s╬\\s╬r = 200.0 mm:"_cp, true},
      {"a_R 300 above s_s 200: the pair 240 kN over 300", {120e3, 200, 300, 2500}, 1.17975,
       "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 240.0 kN, s╬\\s╬r = 300.0 mm:"_cp, true},
      {"a_R 1100 above h_w 1000: the single load alone", {80e3, 50, 1100, 2500}, 0.53222, BEYOND_DEPTH, false},
      {"a_R 950 above a 900: the single load alone", {80e3, 50, 950, 900}, 0.45976, BEYOND_LENGTH, false},
      {"one load (a_R 0)", {80e3, 50, 0, 2500}, 0.53222, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Verified top = Verify(BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_FORMULAS, row.loads, TOP, SAMPLE_FORCES);
    const Verified bottom =
        Verify(BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_FORMULAS, row.loads, BOTTOM, SAMPLE_FORCES);
    EXPECT_EQ(top.failed, 0);
    EXPECT_EQ(bottom.failed, 0);
    EXPECT_NEAR(top.record.U_f, row.eta_2, HAND);
    Expect_Same_Record(top.record, bottom.record);
    for (const Verified* v : {&top, &bottom}) {
      if (!row.line.empty()) {
        EXPECT_TRUE(Has(v->list, row.line)) << v->list;
      }
      EXPECT_EQ(Has(v->list, "Doppellast 2"), row.pair) << v->list;
      EXPECT_FALSE(Has(v->list, DROPPED_OVERLAP)) << v->list;
    }
  }
}

// The named positions of the sample: the pair on the bottom flange fails
// like the pair on the top flange, and two loads whose bearing lengths
// overlap fail as the same loads 200 mm apart; the shear interaction (7.2)
// governs, by hand with eta_1 and eta_3 of the sample.
TEST(DoubleLoad, TheSamplesPairsFailOnTheShearInteraction) {
  const Annex_Scope annex(1);
  const struct Row {
    const char* source;
    Loads loads;
    double eta_2, U;
  } rows[] = {
      // 0.92206 + (0.447857 · (1 - 80/360))^1.6 = 0.92206 + 0.18501 = 1.10707;
      // (0.92206 + 0.8 · 0.64696)/1.4 = 1.02832.
      {"two loads of 80 kN 150 mm apart, s_s 50", {80e3, 50, 150, 2500}, 0.92206, 1.10707},
      // 1.30410 + (0.447857 · (1 - 120/360))^1.6 = 1.30410 + 0.14457 = 1.44867.
      {"two loads of 120 kN 150 mm apart, s_s 200", {120e3, 200, 150, 2500}, 1.30410, 1.44867},
      {"two loads of 120 kN 200 mm apart, s_s 200", {120e3, 200, 200, 2500}, 1.30410, 1.44867},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (int flange : {TOP, BOTTOM}) {
      SCOPED_TRACE(flange == TOP ? "top flange" : "bottom flange");
      const Verified v =
          Verify(BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_FORMULAS, row.loads, flange, SAMPLE_FORCES);
      EXPECT_NEAR(v.record.U_p, ETA_1, HAND);
      EXPECT_NEAR(v.record.U_f, row.eta_2, HAND);
      EXPECT_NEAR(v.record.U_vfi, Shear_Interaction(row.eta_2, row.loads.F * 1e-3), 2 * HAND);
      EXPECT_NEAR(v.record.U_pfi, (row.eta_2 + 0.8 * ETA_1) / 1.4, 2 * HAND);
      EXPECT_NEAR(v.record.U, row.U, 2 * HAND);
      EXPECT_FALSE(Utilisation_Fulfilled(v.record.U));
    }
  }
}

// The reduced stress method under the transverse load alone, with the
// formulas and with the eigenvalue tool (which the method asks for sigma and
// tau only: none act here).  By hand (EN 1993-1-5 10, 6.4 and Annex B): the
// load F_Ed = sigma_z l_eff t_w reaches its critical load F_cr = 0.9 k_F E
// t_w³/h_w = 258.008 kN (6.5) at alpha_cr = alpha_cr,z = F_cr/F_Ed (10(6),
// (10.6) with psi_z = 1); with sigma_z alone alpha_ult = f_y/sigma_z, so
// lambda_p = (f_y l_eff t_w/F_cr)^(1/2) = (0.0054650 l_eff)^(1/2) whatever
// the load; rho_z = 1/(phi_p + (phi_p² - lambda_p)^(1/2)), phi_p = (1 + 0.34
// (lambda_p - 0.8) + lambda_p)/2 (B.1); the column-like share vanishes
// (alpha_cr sigma_z/sigma_cr,c = F_cr/(l_eff t_w)/6.83 > 2, 4.5.4), so
// U = sigma_z/(rho_z 235/1.1):
//   the pair 2 F over max(a_R, s_s): 400 kN over 150: sigma_z 444.444,
//     lambda_p 0.90540, rho_z 0.86045, U 2.41778;
//     240 kN over 200: 200.0, 1.04546, 0.73505, 1.27362;
//     240 kN over 300: 133.333, 1.28042, 0.59420, 1.05035;
//     160 kN over 400: 66.667, 1.47851, 0.51239, 0.60902;
//   one load F over s_s + 2 t_f = 82: lambda_p 0.66942, rho_z 1:
//     200 kN: 406.504 → 1.90278; 80 kN: 162.602 → 0.76111.
// Both sources verify the single load and the pair: the larger governs.
// (With the stress's factor k_F sigma_E/sigma_z in place of F_cr/F_Ed, too
// low by h_w/l_eff, the rows were 6.45310, 2.90389, 1.93593, 2.36089 and
// 5.90222.)
TEST(DoubleLoad, TheReducedStressMethodVerifiesThePairOnEitherFlange) {
  const Annex_Scope annex(1);
  const Tool_Scope tool(5.0);
  const struct Row {
    const char* source;
    Loads loads;
    double U;
    std::string line;
  } rows[] = {
      {"a_R 150 above s_s 50: the pair 400 kN over 150", {200e3, 50, 150, 2500}, 2.41778, ""},
      {"a_R 150 below s_s 200: the pair 240 kN over s_s 200", {120e3, 200, 150, 2500}, 1.27362,
       Overlap_Line("200.0", "150.0")},
      {"a_R at s_s 200: the pair 240 kN over 200", {120e3, 200, 200, 2500}, 1.27362, ""},
      {"a_R 300 above s_s 200: the pair 240 kN over 300", {120e3, 200, 300, 2500}, 1.05035, ""},
      {"a_R 400: the single load governs", {80e3, 50, 400, 2500}, 0.76111, ""},
      {"a_R 1100 above h_w 1000: the single load alone", {200e3, 50, 1100, 2500}, 1.90278, BEYOND_DEPTH},
  };
  for (int source : {CRITICAL_STRESS_FORMULAS, CRITICAL_STRESS_TOOL}) {
    SCOPED_TRACE(source == CRITICAL_STRESS_TOOL ? "eigenvalue tool" : "formulas");
    for (const Row& row : rows) {
      SCOPED_TRACE(row.source);
      const Verified top = Verify(BUCKLING_METHOD_REDUCED_STRESS, source, row.loads, TOP, NO_FORCES);
      const Verified bottom = Verify(BUCKLING_METHOD_REDUCED_STRESS, source, row.loads, BOTTOM, NO_FORCES);
      EXPECT_EQ(top.failed, 0);
      EXPECT_NEAR(top.record.U, row.U, HAND);
      Expect_Same_Record(top.record, bottom.record);
      for (const Verified* v : {&top, &bottom}) {
        if (!row.line.empty()) {
        EXPECT_TRUE(Has(v->list, row.line)) << v->list;
      }
        EXPECT_FALSE(Has(v->list, DROPPED_OVERLAP)) << v->list;
      }
    }
  }
}

// At the free girder end (type c, c = 100 mm) the pair's critical load
// takes the pair's bearing length, as its stress does: k_F = 2 + 6 (s_s +
// c)/h_w (Figure 6.1) with s_s = a_R = 150: 3.5, F_cr = 0.9 3.5 E t_w³/h_w
// = 142.884 kN (6.5), lambda_p = (235 150 6/142884)^(1/2) = 1.21664, phi_p
// = 1.17915, rho_z = 0.62657 (B.1), sigma_z,Rd = 133.858 N/mm², U =
// 444.444/133.858 = 3.32026, which governs, with either source; the single
// load 200 kN over 50 + 2 · 16: k_F = 2.9, F_cr = 118.390 kN, lambda_p =
// 0.98823, rho_z = 0.78098, sigma_z,Rd = 166.846, U = 406.504/166.846 =
// 2.43641.  (With the single load's k_F the pair would give 444.444/
// 121.432 = 3.66002.)
TEST(DoubleLoad, AtTheGirderEndThePairsCriticalStressTakesItsBearingLength) {
  const Annex_Scope annex(1);
  for (int source : {CRITICAL_STRESS_FORMULAS, CRITICAL_STRESS_TOOL}) {
    SCOPED_TRACE(source == CRITICAL_STRESS_TOOL ? "eigenvalue tool" : "formulas");
    const Tool_Scope tool(5.0);
    for (int flange : {TOP, BOTTOM}) {
      SCOPED_TRACE(flange == TOP ? "top flange" : "bottom flange");
      auto p = Loaded_Position(BUCKLING_METHOD_REDUCED_STRESS, source, {200e3, 50, 150, 2500}, flange);
      p->buckling.location = PANEL_AT_GIRDER_END;
      p->buckling.edge_distance_c = 100.0;
      Buckling_Lk_Result record;
      EXPECT_EQ(Verify_Plate_Buckling_Lk(p.get(), &NO_FORCES, &record, 0, nullptr, 1, 0, 0), 0);
      EXPECT_NEAR(record.U, 3.32026, HAND);
    }
  }
}

// The sample under the reduced stress method with two loads of 200 kN 150 mm
// apart: the pair fails on the bottom flange as on the top flange.
TEST(DoubleLoad, TheSamplesPairFailsByTheReducedStressMethodOnEitherFlange) {
  const Annex_Scope annex(1);
  const Loads loads{200e3, 50, 150, 2500};
  const Verified top = Verify(BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_FORMULAS, loads, TOP, SAMPLE_FORCES);
  const Verified bottom =
      Verify(BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_FORMULAS, loads, BOTTOM, SAMPLE_FORCES);
  Expect_Same_Record(top.record, bottom.record);
  EXPECT_FALSE(Utilisation_Fulfilled(bottom.record.U));
  // The pair governs: the single loads alone (a_R 0) give less.
  const Verified single =
      Verify(BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_FORMULAS, {200e3, 50, 0, 2500}, BOTTOM, SAMPLE_FORCES);
  EXPECT_LT(single.record.U, bottom.record.U);
  for (const Verified* v : {&top, &bottom})
    EXPECT_TRUE(Has(v->list, "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 400.0 kN, l╬\\eff╬r = 150.0 mm:"_cp)) << v->list;
}

// The effective cross-section method with the eigenvalue tool under combined
// loading: the tool takes the pair as one load 2 F over max(a_R, s_s) at
// the loaded edge, the same at the bottom edge as at the top, and the
// resistance verifies 2 F over s_s (formulas: the German annex admits no
// other source): 160 kN over 50 gives 1.06444, 240 kN over 200 1.30410.
TEST(DoubleLoad, TheEigenvalueToolTakesThePairOnEitherFlange) {
  const Annex_Scope annex(1);
  const struct Row {
    const char* source;
    Loads loads;
    double eta_2;
    std::string tool_line;
  } rows[] = {
      {"a_R 150 above s_s 50", {80e3, 50, 150, 2500}, 1.06444,
       "Lasteinleitungslänge der Querlast auf dem Beulfeld l╬\\eff╬r = a╬\\R╬r = 150.0 mm  (F╬\\z,Ed╬r = 160.0 kN)"_cp},
      {"a_R 150 below s_s 200", {120e3, 200, 150, 2500}, 1.30410,
       "Lasteinleitungslänge der Querlast auf dem Beulfeld l╬\\eff╬r = a╬\\R╬r = 200.0 mm  (F╬\\z,Ed╬r = 240.0 kN)"_cp},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Loads& l = row.loads;
    // Depth 2 for the line of the loaded length.
    auto verify = [&l](int flange, std::string* text) {
      auto p = Loaded_Position(BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_TOOL, l, flange);
      Buckling_Lk_Result record;
      const output_test::List_Capture list;
      EXPECT_EQ(Verify_Plate_Buckling_Lk(p.get(), &SAMPLE_FORCES, &record, 0, list.get(), 2, 0, 0), 0);
      *text = list.text();
      return record;
    };
    std::string top_text, bottom_text;
    const Buckling_Lk_Result top = verify(TOP, &top_text);
    const Buckling_Lk_Result bottom = verify(BOTTOM, &bottom_text);
    EXPECT_NEAR(top.U_f, row.eta_2, HAND);
    Expect_Same_Record(top, bottom);
    EXPECT_TRUE(Has(top_text, row.tool_line)) << top_text;
    EXPECT_TRUE(Has(bottom_text, row.tool_line)) << bottom_text;
    // The web's critical load factor of the tool under the combined stresses.
    const std::string factor = " Steg: ║╬\\cr╬r = "_cp;
    const std::size_t at = top_text.find(factor);
    ASSERT_NE(at, std::string::npos) << top_text;
    const std::string top_factor = top_text.substr(at, top_text.find('\n', at) - at);
    EXPECT_TRUE(Has(bottom_text, top_factor + "\n")) << top_factor << "\n" << bottom_text;
  }
}

// One bound decides whether a second load is there, the same in the
// panel model's check and in every method and source: a_R above 0.001 mm
// (Is_Transverse_Load_Pair).  Once a_R from 0.001 to 0.1 mm was one load in
// the echo but a pair on a_R itself in the check (2 F over 0.1 mm: 1.351
// for the sample), and a pair on max(a_R, s_s) only above 0.1 mm (1.249).
// By hand (see above): two loads of 80 kN, s_s 50, a pair on max(a_R, s_s)
// = 50 mm: eta_2 = 160/150.314 = 1.06444 (6.14), with the sample's forces
// U = eta_2 + (eta_3 (1 - 80/360))^1.6 = 1.06444 + 0.18501 = 1.24945 (7.2);
// one load: eta_2 = 0.53222, U = (0.53222 + 0.8 · 0.64696)/1.4 = 0.74985
// (7.2, the bending interaction governs over 0.71723).  The reduced stress
// method under the load alone: the pair 160 kN over 50 mm, sigma_z =
// 533.333, lambda_p = (0.0054650 · 50)^(1/2) = 0.52273, phi_p = 0.71423,
// phi_p² - lambda_p < 0.001: rho_z = 1, U = 533.333/213.636 = 2.49645; one
// load 0.76111 (above); a given alpha_cr of 100 gives lambda_p below 0.13
// and rho_z = 1 as well (Annex B), so the same U.
TEST(DoubleLoad, OneBoundDecidesWhetherASecondLoadIsThere) {
  const Annex_Scope annex(1);
  const Tool_Scope tool(5.0);
  const struct Row {
    const char* source;
    double a_R;
    bool pair;
  } rows[] = {
      {"a_R 0: one load", 0.0, false},
      {"a_R 0.0005: one load", 0.0005, false},
      {"a_R 0.001: one load", 0.001, false},
      {"a_R 0.0011: a pair on s_s", 0.0011, true},
      {"a_R 0.05: a pair on s_s", 0.05, true},
      {"a_R 0.1: a pair on s_s", 0.1, true},
      {"a_R 0.1000001: a pair on s_s", 0.1000001, true},
      {"a_R 49.99: a pair on s_s", 49.99, true},
      {"a_R at s_s 50: a pair on 50", 50.0, true},
  };
  const struct Method {
    const char* source;
    int method, coefficients;
    const Load_Combination* forces;
    double one, pair;  // U by hand
  } methods[] = {
      {"effective cross-section method, formulas", BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_FORMULAS,
       &SAMPLE_FORCES, 0.74985, 1.24945},
      {"reduced stress method, formulas", BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_FORMULAS, &NO_FORCES, 0.76111,
       2.49645},
      {"reduced stress method, eigenvalue tool", BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_TOOL, &NO_FORCES,
       0.76111, 2.49645},
      {"reduced stress method, alpha_cr given 100", BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_GIVEN, &NO_FORCES,
       0.76111, 2.49645},
  };
  for (const Method& method : methods) {
    SCOPED_TRACE(method.source);
    for (const Row& row : rows) {
      SCOPED_TRACE(row.source);
      Verified flanges[2];
      for (int flange : {TOP, BOTTOM}) {
        auto p = Loaded_Position(method.method, method.coefficients, {80e3, 50, row.a_R, 2500}, flange);
        p->buckling.alpha_cr[BUCKLING_WEB] = 100.0;
        Verified& v = flanges[flange];
        const output_test::List_Capture list;
        v.failed = Verify_Plate_Buckling_Lk(p.get(), method.forces, &v.record, 0, list.get(), 1, 0, 0);
        v.list = list.text();
        EXPECT_EQ(v.failed, 0);
        EXPECT_NEAR(v.record.U, row.pair ? method.pair : method.one, HAND);
        EXPECT_EQ(Has(v.list, "Doppellast 2"), row.pair) << v.list;
      }
      Expect_Same_Record(flanges[TOP].record, flanges[BOTTOM].record);
    }
  }
  // The effective cross-section method with the eigenvalue tool under
  // combined loading: the tool's plate factor is its own, the transverse
  // load's resistance the formulas' (German annex): eta_2 = 0.53222 for one
  // load, 1.06444 for the pair 2 F on s_s 50.
  for (const Row& row : {rows[2], rows[4]}) {
    SCOPED_TRACE(std::string("effective cross-section method, eigenvalue tool: ") + row.source);
    const Verified top =
        Verify(BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_TOOL, {80e3, 50, row.a_R, 2500}, TOP, SAMPLE_FORCES);
    const Verified bottom =
        Verify(BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_TOOL, {80e3, 50, row.a_R, 2500}, BOTTOM, SAMPLE_FORCES);
    EXPECT_NEAR(top.record.U_f, row.pair ? 1.06444 : 0.53222, HAND);
    Expect_Same_Record(top.record, bottom.record);
  }
}

// Two loads whose bearing lengths overlap (s_s above a_R) are always a pair
// on max(a_R, s_s), however far apart their centres stand; only two loads
// apart are left out as a pair beyond the web depth or the panel length.
// Once two loads of 200 kN on s_s 1200 mm were a pair on 1200 mm at a_R 999
// mm (U 1.287) and left out at a_R 1001 mm (U 0.802), the bearings still
// overlapping by 199 mm.  By hand (EN 1993-1-5 6, 7.2): the pair 400 kN on
// s_s 1200: l_y = 1200 + 250.602 = 1450.602 mm, lambda_F = (235 · 6 ·
// 1450.602/258008)^(1/2) = 2.81558, chi_F = 0.177584, F_Rd = 330.200 kN,
// eta_2 = 1.21139; U = 1.21139 + (eta_3 (1 - 200/360))^1.6 = 1.28696.  The
// reduced stress method under the load alone: the pair 400 kN over 1200
// mm, sigma_z = 55.5556, lambda_p = (0.0054650 · 1200)^(1/2) = 2.56085, rho_z
// = 0.29341 (B.1), U = 55.5556/(0.29341 · 213.636) = 0.88628, above the
// single load's 200 kN over 1232 mm, 0.43740.
TEST(DoubleLoad, LoadsWhoseBearingsOverlapAreAPairAtAnyDistance) {
  const Annex_Scope annex(1);
  const struct Row {
    const char* source;
    Loads loads;
    double eam_U, rsm_U;  // by hand
    bool pair;
    std::string line;  // in the list ("": none)
  } rows[] = {
      {"a_R 999 below h_w", {200e3, 1200, 999, 2500}, 1.28696, 0.88628, true, ""},
      {"a_R 1000 at h_w", {200e3, 1200, 1000, 2500}, 1.28696, 0.88628, true, ""},
      {"a_R 1001 above h_w, the bearings overlapping", {200e3, 1200, 1001, 2500}, 1.28696, 0.88628, true,
       Overlap_Line("1200.0", "1001.0")},
      {"a_R 1199 above h_w, the bearings overlapping", {200e3, 1200, 1199, 2500}, 1.28696, 0.88628, true,
       Overlap_Line("1200.0", "1199.0")},
      {"a_R 1200 at s_s above h_w: apart, one load", {200e3, 1200, 1200, 2500}, -1.0, 0.43740, false, BEYOND_DEPTH},
      {"a_R 1100 above h_w, s_s 50: apart, one load", {80e3, 50, 1100, 2500}, 0.74985, 0.76111, false,
       BEYOND_DEPTH},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (int flange : {TOP, BOTTOM}) {
      SCOPED_TRACE(flange == TOP ? "top flange" : "bottom flange");
      const Verified eam =
          Verify(BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_FORMULAS, row.loads, flange, SAMPLE_FORCES);
      const Verified rsm =
          Verify(BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_FORMULAS, row.loads, flange, NO_FORCES);
      if (row.eam_U >= 0.0) {
        EXPECT_NEAR(eam.record.U, row.eam_U, HAND);
      }
      EXPECT_NEAR(rsm.record.U, row.rsm_U, HAND);
      for (const Verified* v : {&eam, &rsm}) {
        EXPECT_EQ(Has(v->list, "Doppellast 2"), row.pair) << v->list;
        if (!row.line.empty()) {
          EXPECT_TRUE(Has(v->list, row.line)) << v->list;
        }
        if (row.pair) {
          EXPECT_FALSE(Has(v->list, BEYOND_DEPTH)) << v->list;
        }
      }
    }
  }
}

}  // namespace
