// Two single loads F_z,Ed at a distance a_R (a double load) on the web of a
// plate girder: verified as a pair 2 F_z,Ed on either flange, by the
// effective cross-section method, the reduced stress method and with the
// eigenvalue tool, on a stiff bearing length of max(a_R, s_s) (two loads
// whose bearing lengths overlap never bear on less than one of them); left
// out where a_R exceeds the panel length a or the web depth h_w.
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

enum Flange { TOP = 0, BOTTOM = 1 };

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
struct Verified {
  Buckling_Lk_Result record;
  int failed = 0;
  std::string list;
};
Verified Verify(int method, int source, const Loads& l, int flange, const Load_Combination& forces) {
  auto p = Loaded_Position(method, source, l, flange);
  Verified v;
  const output_test::List_Capture list;
  v.failed = Verify_Plate_Buckling_Lk(p.get(), &forces, &v.record, 0, list.get(), 1, 0, 0);
  v.list = list.text();
  return v;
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
// tau only: none act here).  By hand (EN 1993-1-5 10 and Annex B): the web
// b = 1000, sigma_E = 189 800 (6/1000)² = 6.83280 N/mm², sigma_cr,z = k_F
// sigma_E = 6.32 · 6.83280 = 43.1833 N/mm²; with sigma_z alone alpha_ult =
// f_y/sigma_z and alpha_cr = sigma_cr,z/sigma_z, so lambda_p = √(235/43.1833)
// = 2.33280 for every load; phi_p = (1 + 0.34 (2.33280 - 0.8) + 2.33280)/2 =
// 1.92698, rho_z = 1/(phi_p + √(phi_p² - lambda_p)) = 0.322384 (B.1); the
// column-like share vanishes (sigma_cr,p/sigma_cr,c = 43.18/6.83 > 2, 4.5.4),
// sigma_z,Rd = 0.322384 · 235/1.1 = 68.8731 N/mm², U = sigma_z/sigma_z,Rd:
//   the pair 2 F over max(a_R, s_s): 400 kN/(150 · 6) = 444.444 → 6.45310;
//     240 kN/(200 · 6) = 200.0 → 2.90389;
//     240 kN/(300 · 6) = 133.333 → 1.93593;
//     160 kN/(400 · 6) = 66.667 → 0.96796;
//   one load F over s_s + 2 t_f: 200 kN/(82 · 6) = 406.504 → 5.90222;
//     80 kN/(82 · 6) = 162.602 → 2.36089.
// Both sources verify the single load and the pair: the larger governs.
TEST(DoubleLoad, TheReducedStressMethodVerifiesThePairOnEitherFlange) {
  const Annex_Scope annex(1);
  const Tool_Scope tool(5.0);
  const struct Row {
    const char* source;
    Loads loads;
    double U;
    std::string line;
  } rows[] = {
      {"a_R 150 above s_s 50: the pair 400 kN over 150", {200e3, 50, 150, 2500}, 6.45310, ""},
      {"a_R 150 below s_s 200: the pair 240 kN over s_s 200", {120e3, 200, 150, 2500}, 2.90389,
       Overlap_Line("200.0", "150.0")},
      {"a_R at s_s 200: the pair 240 kN over 200", {120e3, 200, 200, 2500}, 2.90389, ""},
      {"a_R 300 above s_s 200: the pair 240 kN over 300", {120e3, 200, 300, 2500}, 1.93593, ""},
      {"a_R 400: the single load governs", {80e3, 50, 400, 2500}, 2.36089, ""},
      {"a_R 1100 above h_w 1000: the single load alone", {200e3, 50, 1100, 2500}, 5.90222, BEYOND_DEPTH},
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

// At the free girder end (type c, c = 100 mm) the pair's critical stress
// takes the pair's bearing length, as its stress does: k_F = 2 + 6 (s_s +
// c)/h_w (Figure 6.1) with s_s = a_R = 150: 3.5, sigma_cr,z = 3.5 · 6.83280
// = 23.9148, lambda_p = √(235/23.9148) = 3.13473, phi_p = 2.46427, rho_z =
// 0.239332 (B.1), sigma_z,Rd = 51.1300 N/mm², U = 444.444/51.1300 = 8.69244;
// the single load 200 kN over 50 + 2 · 16: k_F = 2.9, sigma_cr,z = 19.8151,
// lambda_p = 3.44378, rho_z = 0.217730, sigma_z,Rd = 46.5150, U =
// 406.504/46.5150 = 8.73921, which governs, with either source.  (With the
// single load's k_F the pair would give 444.444/46.5150 = 9.55487.)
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
      EXPECT_NEAR(record.U, 8.73921, HAND);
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

}  // namespace
