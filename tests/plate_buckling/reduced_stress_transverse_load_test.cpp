// The transverse (patch) load in the reduced stress method of EN 1993-1-5
// section 10, whole runs of one combination on a girder:
// - the whole stiffened web carries sigma_z whichever edge is the more
//   compressed (the governing stiffener of the longitudinal stresses is
//   chosen apart from it), and alpha_ult,k never leaves sigma_z out;
// - k_F counts the stiffener's share by the sub-panel next to the loaded
//   flange (6.4(3)), so that the girder turned over gives the same U;
// - with a given alpha_cr the single load is verified as its own pass
//   beside the pair, so that a second load never lowers U;
// - alpha_cr,z is the load's factor to its critical load, F_cr/F_Ed (10(6)
//   with (6.5)), not the stress's k_F sigma_E/sigma_z (too low by h_w/l_eff).
//
// The sample girder: welded I of S235, web 1000 × 6, flanges 280 × 16, a
// 2500, gamma_M1 1.1, rigid end post, German annex (eta 1.2).  Girder G1:
// welded I of S355, web 1500 × 10, flanges 400 × 25.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_fixtures.h"
#include "output/list_capture.h"
#include "output/utilisation.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "platform/cp850_text.h"
#include "reduced_stress_tool_stand_in.h"

using namespace buckling_test;

namespace {

// Hand values rounded to five digits: half a unit of the fifth.
constexpr double HAND = 0.00005;
// The same girder turned over or mirrored is the same girder: its U agrees
// but for the rounding of the sums.
constexpr double SAME = 1e-9;

// The girder with the stiffener turned over: the same girder, except that
// an angle's leg then points towards the other flange, which moves the
// stiffened section's centroid by a fraction of a millimetre (U within half
// a per cent).
double Turned_Tolerance(const Cross_Section& stiffener, double U) {
  return stiffener.kind == PROFILE_ANGLE ? 0.005 * U : SAME;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A longitudinal stiffener of the kind, its values computed from its
// dimensions (S235).
Cross_Section Stiffener(int kind, double h, double t_w, double b_fo = 0.0, double t_fo = 0.0, double b_fu = 0.0) {
  Cross_Section s = cross_section_test::Section(kind, h, t_w, b_fo, t_fo, b_fu);
  Check_Cross_Section(&s, nullptr, 0, "");
  return s;
}

struct Stiffener_Row {
  const char* source;
  Cross_Section section;
};
const Stiffener_Row STIFFENERS[] = {
    {"flat 100 × 10", Stiffener(PROFILE_FLAT_BAR, 100, 10)},
    {"angle 100 × 10 with a leg 50 × 10", Stiffener(PROFILE_ANGLE, 100, 10, 50, 10)},
    {"T 100 × 8 with a flange 60 × 10", Stiffener(PROFILE_T, 100, 8, 60, 10)},
    {"trapezoid 100 high, 6 thick, 80 wide on a foot of 160", Stiffener(PROFILE_TRAPEZOID, 100, 6, 80, 6, 160)},
};


// The sample girder by reduced stresses with one web stiffener `depth` mm
// below the face of the loaded flange, the transverse load F (N) on that
// flange with s_s 50 mm; turned over for the bottom flange.
std::unique_ptr<Position_Record> Stiffened_Sample(const Cross_Section& stiffener, double depth, double F, int flange,
                                                  int method = BUCKLING_METHOD_REDUCED_STRESS,
                                                  int source = CRITICAL_STRESS_FORMULAS,
                                                  int side = STIFFENERS_ONE_SIDE_RIGHT) {
  auto p = Buckling_Position(Welded_Girder(PROFILE_I, 1000, 6, 280, 16, 0), method);
  p->a = 2500;
  p->longitudinal_stiffeners = 1;
  Stiffener_Layout& web = p->layouts[LAYOUT_WEB];
  web.count = 1;
  web.section = stiffener;
  web.d_st0 = flange == TOP ? depth : 1032.0 - depth;
  web.side = side;
  p->buckling.transverse_load = 1;
  p->buckling.coefficient_source = source;
  p->buckling.alpha_cr[BUCKLING_WEB] = 4.0;
  p->F_GZG = F;
  p->s_s = 50;
  p->load_flange = flange;
  return p;
}


// The three sources of alpha_cr (the tool a stand-in, the given factor 4).
struct Source {
  const char* source;
  int coefficients;
};
const Source SOURCES[] = {
    {"formulas", CRITICAL_STRESS_FORMULAS},
    {"eigenvalue tool", CRITICAL_STRESS_TOOL},
    {"alpha_cr given 4", CRITICAL_STRESS_GIVEN},
};

// The part of the list from the whole panel on.
std::string Whole_Panel(const std::string& list) {
  const std::size_t at = list.find("Gesamtfeld:");
  return at == std::string::npos ? "" : list.substr(at);
}

}  // namespace

// The sample with one stiffener 200 mm below the top face (its centre line
// 184 mm below the loaded flange, b_1 = 184 - 10/2 = 179 mm clear), F 33
// kN (s_s 50), V_z 60 kN, N 0: sigma_z = 33000/((50 + 2 · 16) 6) = 67.07
// N/mm² and tau = 60000/6000 = 10 N/mm² on the whole web.  Bent by M_y =
// ±20 kNm (sigma_x ±3.5 N/mm² at the web's edges) the whole panel keeps
// sigma_z: once M_y = -20 kNm, the loaded top edge slightly in tension, left
// the whole panel without sigma_z and the run passed at 0.329 where M_y = 0
// failed at 1.082.  U at M_y = ±20 kNm lies beside U at 0.
//
// By hand, the flat 100 × 10 at M_y = 0 (formulas, the whole panel
// governs): I_sl of the flat with its web strip of 2 · 15 ε t_w + 10 = 190
// mm about their centroid (A.3, 9.1): A = 1140 + 1000, e = 1000 · 53/2140 =
// 24.766 mm, I_sl = 190 · 6³/12 + 1140 · 24.766² + 10 · 100³/12 + 1000 ·
// 28.234² = 233.31 cm⁴;
//   k_tau = 4.1 + (6.3 + 0.18 · 10.8016)/2.5² + 2.2 · 10.8016^(1/3) =
//   10.2820 (A.3 with I_sl/(t³ h_w) = 10.8016), sigma_E = 6.8328 N/mm²,
//   tau_cr = 70.256, alpha_cr,tau = 7.0256;
//   k_F (6.4(3), b_1 = 179 mm clear): the strip 10 + min(179/2, 90) + 90 =
//   189.5 mm, I_sl,1 = 233.13 cm⁴ (e = 24.801 mm), gamma_s = min(10.92 ·
//   10.7930, 13 · 2.5³ + 210 (0.3 - 179/2500)) = 117.86, k_F,sl = (5.44 ·
//   179/2500 - 0.21) 117.86^(1/2) = 1.9488, k_F,1 = 6.32 + 1.9488 = 8.2688;
//   German annex: F_cr,1 = 8.2688 · 6.8328 · 6 · 1000 = 338.99 kN, k_F,2 =
//   (0.8 · 82/2500 + 0.6) (2500/179)^(0.6 · 82/2500 + 0.5) = 2.4650, F_cr,2
//   = 2.4650 · 213.25 · 6 · 179 = 564.56 kN, F_cr = 338.99 · 564.56/903.55 =
//   211.81 kN;
//   alpha_cr,z = F_cr/F_Ed = 211.81/33.0 = 6.4185 (10(6));
//   (10.6) with psi_z 1: 1/alpha_cr = 0.5/6.4185 + ((0.5/6.4185)² +
//   1/7.0256²)^(1/2) = 0.24016, alpha_cr = 4.1639; alpha_ult,k = 235/
//   (67.073² + 3 · 10²)^(1/2) = 3.3925; lambda_p = 0.90263;
//   rho_z = 1/(0.96876 + (0.96876² - 0.90263)^(1/2)) = 0.86344 (B.1; the
//   turned plate's sigma_cr,p = 278 ≫ sigma_cr,c = 6.8), chi_w = 0.83/
//   0.90263 = 0.91953 (Table 5.1);
//   U = ((67.073/184.46)² + (10/113.42)²)^(1/2) = 0.37415 (10.5).  (With b_1
//   to the stiffener's centre line, 184 mm, it was 0.37487.)
TEST(ReducedStressTransverseLoad, TheWholeStiffenedPanelKeepsTheTransverseStressOnEitherEdge) {
  const Annex_Scope annex(1);
  const Tool_Scope tool(3.0);
  const std::string sigma_z = "╠╬\\z,Ed╬r = 67.1 N/mm²"_cp;
  for (const Source& source : SOURCES) {
    SCOPED_TRACE(source.source);
    for (const Stiffener_Row& stiffener : STIFFENERS) {
      SCOPED_TRACE(stiffener.source);
      double U[3][2] = {};
      const double moments[3] = {-20.0, 0.0, 20.0};
      for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(moments[m]);
        for (int flange : {TOP, BOTTOM}) {
          SCOPED_TRACE(flange == TOP ? "load on the top flange" : "turned over, load on the bottom flange");
          auto p = Stiffened_Sample(stiffener.section, 200, 33e3, flange, BUCKLING_METHOD_REDUCED_STRESS,
                                    source.coefficients);
          const Verified v = Verify(p.get(), Forces(0, 60, moments[m], flange));
          EXPECT_EQ(v.failed, 0);
          U[m][flange] = v.record.U;
          EXPECT_TRUE(Has(Whole_Panel(v.list), sigma_z)) << Whole_Panel(v.list);
        }
        EXPECT_NEAR(U[m][BOTTOM], U[m][TOP], Turned_Tolerance(stiffener.section, U[m][TOP]));
      }
      // M_y = ±20 kNm changes the web's stresses by 3.5 N/mm² beside
      // sigma_v = 69 N/mm²: U moves by a few per cent, never by half.
      EXPECT_NEAR(U[0][TOP], U[1][TOP], 0.05 * U[1][TOP]);
      EXPECT_NEAR(U[2][TOP], U[1][TOP], 0.05 * U[1][TOP]);
      if (source.coefficients == CRITICAL_STRESS_FORMULAS && stiffener.section.kind == PROFILE_FLAT_BAR) {
        EXPECT_NEAR(U[1][TOP], 0.37415, HAND);
      }
    }
  }
}

// The same girder turned over (the stiffener 184 mm above the bottom
// flange, the load on the bottom flange, M_y and V_z negated) is the same
// girder: b_1, the sub-panel that k_F's stiffener share and the German
// annex's F_cr,2 take, is counted from the flange the load acts on, in
// either method.  Once the reduced stress method counted it from the top
// flange for a load on the bottom flange ("b_1 = 816.0 mm": the stiffener
// left out, k_F 6.32) and passed the turned girder at 0.958 where the girder
// failed at 1.090.  F 25 kN, V_z 60 kN, M_y 100 kNm, the flat 100 × 10: k_F
// = F_cr/(0.9 E t_w³/h_w) = 211.81/40.824 = 5.19 either way (the hand
// calculation of the test above: the same stiffener at b_1 = 179 mm clear;
// once 5.15 on the centre-line distance 184 mm).  The stiffener on one
// face, the other or both: the turned girder is the same girder each way.
TEST(ReducedStressTransverseLoad, TheLoadedSubPanelIsCountedFromTheLoadedFlange) {
  const Annex_Scope annex(1);
  const Tool_Scope tool(3.0);
  const struct Source {
    const char* source;
    int method, coefficients;
  } sources[] = {
      {"reduced stresses, formulas", BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_FORMULAS},
      {"reduced stresses, eigenvalue tool", BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_TOOL},
      {"reduced stresses, alpha_cr given 4", BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_GIVEN},
      {"effective cross-sections, formulas", BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_FORMULAS},
  };
  const std::string k_F = "(0.9╬/.╬rE╬/.╬rt╬\\w╬r³) = 5.19\n"_cp;
  const struct Side {
    const char* source;
    int side;
  } sides[] = {{"one face", STIFFENERS_ONE_SIDE_RIGHT},
               {"the other face", STIFFENERS_ONE_SIDE_LEFT},
               {"both faces", STIFFENERS_BOTH_SIDES}};
  for (const Source& source : sources) {
    SCOPED_TRACE(source.source);
    for (const Stiffener_Row& stiffener : STIFFENERS) {
      SCOPED_TRACE(stiffener.source);
      for (const Side& side : sides) {
        SCOPED_TRACE(side.source);
        Verified v[2];
        for (int flange : {TOP, BOTTOM}) {
          auto p = Stiffened_Sample(stiffener.section, 200, 25e3, flange, source.method, source.coefficients,
                                    side.side);
          v[flange] = Verify(p.get(), Forces(0, 60, 100, flange));
          EXPECT_EQ(v[flange].failed, 0);
        }
        EXPECT_NEAR(v[BOTTOM].record.U, v[TOP].record.U, Turned_Tolerance(stiffener.section, v[TOP].record.U));
        if (stiffener.section.kind == PROFILE_FLAT_BAR && source.coefficients == CRITICAL_STRESS_FORMULAS &&
            source.method == BUCKLING_METHOD_REDUCED_STRESS) {
          for (const Verified& one : v) {
            // One face either way: the hand value above; both faces: a
            // stiffer stiffener, a larger share.
            if (side.side != STIFFENERS_BOTH_SIDES) {
              EXPECT_TRUE(Has(one.list, k_F)) << one.list;
            }
            EXPECT_FALSE(Has(one.list, "Steifen werden nicht berücksichtigt"_cp)) << one.list;
          }
        }
      }
    }
  }
}

// With a given alpha_cr the single load is verified as its own pass beside
// the pair (the given factor taken for each pass): a second load never
// lowers U, in either method and with every source.  Once the reduced
// stress method verified only the pair, as one load 2 F over a_R: the
// sample with N 0, V_z 180 kN and 200 kN on the top flange failed at 1.914
// alone and passed at 0.806 with a second load 400 mm away.
//
// By hand (alpha_cr given 100): the single load, sigma_z = 200000/(82 · 6)
// = 406.504 N/mm², tau = 180000/6000 = 30 N/mm²; alpha_ult,k = 235/
// (406.504² + 3 · 30²)^(1/2) = 0.57343 (10.3), lambda_p = (0.57343/100)^(1/2)
// = 0.07573: rho_z = 1 (B.1, phi_p = 0.41474, 1/(phi_p + (phi_p² -
// lambda_p)^(1/2)) = 1.379), chi_w = eta = 1.2 (Table 5.1); U =
// ((406.504/213.636)² + (30/148.01)²)^(1/2) = 1.91354 (10.5); the pair 400
// kN over 400 mm: sigma_z = 166.667, U = ((166.667/213.636)² +
// 0.20269²)^(1/2) = 0.80604; over 800 mm 0.44 - the single load governs.
TEST(ReducedStressTransverseLoad, ASecondLoadNeverLowersU) {
  const Tool_Scope tool(3.0);
  const struct Source {
    const char* source;
    int annex, method, coefficients;
  } sources[] = {
      {"reduced stresses, alpha_cr given 100", 1, BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_GIVEN},
      {"reduced stresses, formulas", 1, BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_FORMULAS},
      {"reduced stresses, eigenvalue tool", 1, BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_TOOL},
      {"effective cross-sections, formulas", 1, BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_FORMULAS},
      // The German annex admits no other source for the patch load.
      {"effective cross-sections, alpha_cr given 100", 0, BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_GIVEN},
  };
  const Load_Combination forces = Forces(0, 180, 0, TOP);
  for (const Source& source : sources) {
    SCOPED_TRACE(source.source);
    const Annex_Scope annex(source.annex);
    for (int flange : {TOP, BOTTOM}) {
      SCOPED_TRACE(flange == TOP ? "top flange" : "bottom flange");
      double single = 0.0;
      for (double a_R : {0.0, 400.0, 800.0}) {
        SCOPED_TRACE(a_R);
        auto p = Buckling_Position(Welded_Girder(PROFILE_I, 1000, 6, 280, 16, 0), source.method);
        p->a = 2500;
        p->buckling.transverse_load = 1;
        p->buckling.coefficient_source = source.coefficients;
        p->buckling.alpha_cr[BUCKLING_WEB] = 100.0;
        p->F_GZG = 200e3;
        p->s_s = 50;
        p->a_R = a_R;
        p->load_flange = flange;
        Buckling_Lk_Result record;
        EXPECT_EQ(Verify_Plate_Buckling_Lk(p.get(), &forces, &record, 0, nullptr, 1, 0, 0), 0);
        if (a_R == 0.0) single = record.U;
        EXPECT_GE(record.U, single - SAME);
        if (source.coefficients == CRITICAL_STRESS_GIVEN && source.method == BUCKLING_METHOD_REDUCED_STRESS) {
          EXPECT_NEAR(record.U, 1.91354, HAND);
        }
      }
    }
  }
}

// alpha_cr,z of the reduced stress method is the load's factor to its
// critical load, F_cr/F_Ed (EN 1993-1-5 10(6)), with the F_cr of the
// patch-loading check (6.5); once it was sigma_cr,z/sigma_z with sigma_cr,z
// = k_F sigma_E, the critical stress of a load spread over the web's depth,
// against the stress on the loaded length: too low by h_w/l_eff = 8.6.
//
// The end of girder G1 (web 1500 × 10, S355, a 1500) over a rigid end
// post, the load at c = 25 mm from the girder end on s_s 125 mm: l_eff =
// s_s + t_f + c = 175 mm.  By hand: k_F = 2 + 6 (125 + 25)/1500 = 2.6 (type
// c), F_cr = 0.9 · 2.6 · 210000 · 10³/1500 = 327.6 kN (6.5); k_tau = 4 +
// 5.34 = 9.34 (a/h_w = 1), sigma_E = 8.43556, tau_cr = 78.788 N/mm²;
// - F 150 kN, V_z 600 kN: sigma_z = 85.714, tau = 40.0 N/mm²; alpha_cr,z =
//   327.6/150 = 2.1840, alpha_cr,tau = 1.9697, (10.6) alpha_cr = 1.27249;
//   alpha_ult,k = 355/110.213 = 3.22103, lambda_p = 1.59100; rho_z =
//   0.47537 (B.1), chi_w = 1.37/(0.7 + 1.59100) = 0.59799 (rigid end
//   post); U = ((85.714/153.415)² + (40/111.422)²)^(1/2) = 0.66410 (the list
//   once failed it at 1.434);
// - F 400 kN, V_z 1300 kN: sigma_z = 228.571, tau = 86.667; alpha_cr,z =
//   0.81900, alpha_cr,tau = 0.90909, alpha_cr = 0.53517; alpha_ult,k =
//   1.29820, lambda_p = 1.55748, rho_z = 0.48582, chi_w = 0.60687; U =
//   1.64704 (once 3.800);
// - the eigenvalue tool's factor 3 for the shear (a stand-in) with the
//   transverse share: 1/alpha_cr = 1/3 + 1/alpha_cr,z: F 150 kN: alpha_cr
//   = 1.26389, lambda_p = 1.59640, rho_z = 0.47373, chi_w = 0.59658, U =
//   0.66619; F 400 kN: alpha_cr = 0.64336, lambda_p = 1.42050, rho_z =
//   0.53387, chi_w = 0.64607, U = 1.50939.
// The load on the bottom flange with V_z negated is the same girder.
TEST(ReducedStressTransverseLoad, TheCriticalFactorOfTheLoadIsThatOfItsCriticalLoad) {
  const Annex_Scope annex(1);
  const Tool_Scope tool(3.0);
  const struct Row {
    const char* source;
    int coefficients;
    double F, V_z;  // kN
    double U;       // by hand
  } rows[] = {
      {"formulas, F 150 kN, V_z 600 kN", CRITICAL_STRESS_FORMULAS, 150, 600, 0.66410},
      {"formulas, F 400 kN, V_z 1300 kN", CRITICAL_STRESS_FORMULAS, 400, 1300, 1.64704},
      {"eigenvalue tool, F 150 kN, V_z 600 kN", CRITICAL_STRESS_TOOL, 150, 600, 0.66619},
      {"eigenvalue tool, F 400 kN, V_z 1300 kN", CRITICAL_STRESS_TOOL, 400, 1300, 1.50939},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (int flange : {TOP, BOTTOM}) {
      SCOPED_TRACE(flange == TOP ? "top flange" : "bottom flange");
      auto p = Buckling_Position(Girder_G1(), BUCKLING_METHOD_REDUCED_STRESS);
      p->a = 1500;
      p->buckling.location = PANEL_AT_GIRDER_END;
      p->buckling.edge_distance_c = 25;
      p->buckling.coefficient_source = row.coefficients;
      p->buckling.transverse_load = 1;
      p->F_GZG = row.F * 1e3;
      p->s_s = 125;
      p->load_flange = flange;
      const Verified v = Verify(p.get(), Forces(0, row.V_z, 0, flange));
      EXPECT_EQ(v.failed, 0);
      EXPECT_NEAR(v.record.U, row.U, HAND);
      EXPECT_TRUE(Has(v.list, "kritische Beullast F╬\\cr╬r = 0.9╬/.╬rk╬\\F╬r╬/.╬rE╬/.╬rt³/b = 327.6 kN"_cp)) << v.list;
    }
  }
}


// b_1 of the transverse-load resistance is one length in both methods and
// every coefficient source: the clear distance between the loaded flange
// and the stiffener (6.4(3)).  Once the reduced stress method took the
// distance to the stiffener's centre line (its web width mode counts a
// flat as 0 wide) and the effective cross-section method the clear one.
//
// The sample with a flat 120 × 12 whose centre line stands 300 mm below the
// loaded flange, F 100 kN (s_s 50), V_z 60 kN: b_1 = 300 - 12/2 = 294 mm,
// b_2 = 1000 - 300 - 6 = 694 mm.  By hand (A.3, 6.4(3)): the strip b_sl =
// 12 + 2 · 15 ε t_w = 192 mm (15 ε t_w = 90 below b_1/2 and b_2/2), A =
// 1152 + 1440 mm², e = 1440 · 63/2592 = 35.0 mm, I_sl,1 = 192 · 6³/12 +
// 1152 · 35² + 12 · 120³/12 + 1440 · 28² = 427.16 cm⁴; gamma_s,1 = 10.92 ·
// 4271616/(1000 · 6³) = 215.95, gamma_s,2 = 13 · 2.5³ + 210 (0.3 -
// 294/2500) = 241.43; k_F,sl = (5.44 · 0.1176 - 0.21) · 215.95^(1/2) =
// 6.315, k_F = 6.32 + 6.32 = 12.64 (12.635);
// German annex: F_cr,1 = 12.635 · 6.8328 · 6 · 1000 = 518.01 kN, k_F,2 =
// (0.8 · 82/2500 + 0.6) (2500/294)^(0.6 · 82/2500 + 0.5) = 1.9047, sigma_E,2
// = 189800 (6/294)² = 79.050, F_cr,2 = 1.9047 · 79.050 · 6 · 294 = 265.61
// kN, F_cr = 518.01 · 265.61/783.62 = 175.58 kN, the same critical load in
// either method.  (With b_1 = 300 mm: k_F 12.83 and F_cr 172.9 kN.)  The
// turned girder (the load and the stiffener's distance from the bottom
// flange) is the same girder.
TEST(ReducedStressTransverseLoad, TheLoadedSubPanelIsTheClearDistanceInEitherMethod) {
  const Tool_Scope tool(3.0);
  const struct Source {
    const char* source;
    int method, coefficients;
  } sources[] = {
      {"reduced stresses, formulas", BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_FORMULAS},
      {"reduced stresses, eigenvalue tool", BUCKLING_METHOD_REDUCED_STRESS, CRITICAL_STRESS_TOOL},
      {"effective cross-sections, formulas", BUCKLING_METHOD_EFFECTIVE_AREA, CRITICAL_STRESS_FORMULAS},
  };
  const struct Annex {
    const char* source;
    int na_de;
    const char* printed[3];
  } annexes[] = {
      {"standard values", 0, {"Beulwert mit Steifenanteil k╬\\F╬r = 6.32 + 6.32 = 12.64\n"_cp, nullptr}},
      {"German annex",
       1,
       {"╠╬\\E,2╬r = ╔²╬/.╬rE/(12╬/.╬r(1-ã²))╬/.╬r(t/b')² = 79.1 N/mm²,  b' = 294.0 mm\n"_cp,
        "F╬\\cr╬r = F╬\\cr,1╬r╬/.╬rF╬\\cr,2╬r / (F╬\\cr,1╬r+F╬\\cr,2╬r) = 175.6 kN\n"_cp, nullptr}},
  };
  const Cross_Section flat = Stiffener(PROFILE_FLAT_BAR, 120, 12);
  for (const Annex& annex : annexes) {
    SCOPED_TRACE(annex.source);
    const Annex_Scope scope(annex.na_de);
    for (const Source& source : sources) {
      SCOPED_TRACE(source.source);
      for (int flange : {TOP, BOTTOM}) {
        SCOPED_TRACE(flange == TOP ? "top flange" : "bottom flange");
        auto p = Stiffened_Sample(flat, 316, 100e3, flange, source.method, source.coefficients);
        const Verified v = Verify(p.get(), Forces(0, 60, 0, flange));
        EXPECT_EQ(v.failed, 0);
        for (const char* const* printed = annex.printed; *printed; ++printed) {
          EXPECT_TRUE(Has(v.list, *printed)) << *printed << "\n" << v.list;
        }
      }
    }
  }
}

// A sub-panel's own transverse stress stands between the faces of the
// flange and the stiffener (or of the stiffener and the other flange): its
// k_F and F_cr take that clear depth (6.4(3)), as the whole web's b_1 does,
// while its sigma_cr,p and tau_cr keep its width.  Once the sub-panel next
// to the loaded flange took the distance to the stiffener's centre line.
//
// Girder G1 (web 1500 × 10, flanges 400 × 25, S355, a 2500, German
// annex), F 300 kN over s_s 200 mm, V_z 300 kN, one stiffener whose centre
// line stands 300 mm from the loaded flange; its width at the web face to
// face: a flat 120 × 12 (on one face or both) 12, an angle 120 × 10 10, a
// T with its web 8 thick 8, a trapezoid (h 100, t 6, top 80, foot 160) 160
// + 10 · 40/100 = 164 mm at the web's mid-plane.  (6.5): F_cr = 0.9 k_F E
// t³/b with k_F = 6 + 2 (b/a)², b the clear depth: the flat b_1 = 300 - 6
// = 294 mm, k_F = 6.02766, F_cr = 0.9 · 6.02766 · 210000 · 10³/294 =
// 3874.9 kN (with 300 mm: k_F 6.03, F_cr 3798.1 kN); the sub-panel beyond
// it 1500 - 306 = 1194 mm, k_F 6.45620, 1022.0 kN; the angle 295 / 1195
// mm: 3861.9 / 1021.2 kN; the T 296 / 1196: 3849.0 / 1020.5 kN; the
// trapezoid 218 / 1118: 5215.0 / 1081.9 kN.  The whole web's F_cr
// combines k_F with the stiffener's share by b_1 (711.0 kN for the flat on
// both faces: F_cr,1 1390.0, F_cr,2 1455.6 kN) and is printed without a
// clear depth of its own.  Each source: the sub-panels form their
// transverse share by the formulas with every one.  The girder turned over
// is the same girder.
TEST(ReducedStressTransverseLoad, EachSubPanelFormsItsCriticalLoadWithItsClearDepth) {
  const Annex_Scope annex(1);
  const Tool_Scope tool(3.0);
  const struct Layout {
    const char* source;
    Cross_Section section;
    int side;
    const char* loaded;  // the loaded sub-panel's line
    const char* beyond;  // the other sub-panel's
  } layouts[] = {
      {"flat 120 × 12 on both faces", Stiffener(PROFILE_FLAT_BAR, 120, 12), STIFFENERS_BOTH_SIDES,
       "= 3874.9 kN,  b = 294.0 mm (lichter Abstand)", "= 1022.0 kN,  b = 1194.0 mm (lichter Abstand)"},
      {"flat 120 × 12 on one face", Stiffener(PROFILE_FLAT_BAR, 120, 12), STIFFENERS_ONE_SIDE_RIGHT,
       "= 3874.9 kN,  b = 294.0 mm (lichter Abstand)", "= 1022.0 kN,  b = 1194.0 mm (lichter Abstand)"},
      {"angle 120 × 10 with a leg 60 × 10", Stiffener(PROFILE_ANGLE, 120, 10, 60, 10), STIFFENERS_ONE_SIDE_RIGHT,
       "= 3861.9 kN,  b = 295.0 mm (lichter Abstand)", "= 1021.2 kN,  b = 1195.0 mm (lichter Abstand)"},
      {"T 120 × 8 with a flange 60 × 10", Stiffener(PROFILE_T, 120, 8, 60, 10), STIFFENERS_ONE_SIDE_RIGHT,
       "= 3849.0 kN,  b = 296.0 mm (lichter Abstand)", "= 1020.5 kN,  b = 1196.0 mm (lichter Abstand)"},
      {"trapezoid 100 high, 6 thick, 80 wide on a foot of 160", Stiffener(PROFILE_TRAPEZOID, 100, 6, 80, 6, 160),
       STIFFENERS_ONE_SIDE_RIGHT, "= 5215.0 kN,  b = 218.0 mm (lichter Abstand)",
       "= 1081.9 kN,  b = 1118.0 mm (lichter Abstand)"},
  };
  const std::string F_cr = "kritische Beullast F╬\\cr╬r = 0.9╬/.╬rk╬\\F╬r╬/.╬rE╬/.╬rt³/b "_cp;
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.source);
    for (const Source& source : SOURCES) {
      SCOPED_TRACE(source.source);
      double U[2] = {};
      for (int flange : {TOP, BOTTOM}) {
        SCOPED_TRACE(flange == TOP ? "load on the top flange" : "turned over, load on the bottom flange");
        auto p = Buckling_Position(Girder_G1(), BUCKLING_METHOD_REDUCED_STRESS);
        p->a = 2500;
        p->longitudinal_stiffeners = 1;
        Stiffener_Layout& web = p->layouts[LAYOUT_WEB];
        web.count = 1;
        web.section = layout.section;
        web.side = layout.side;
        web.d_st0 = flange == TOP ? 25.0 + 300.0 : 1550.0 - 25.0 - 300.0;
        p->buckling.transverse_load = 1;
        p->buckling.coefficient_source = source.coefficients;
        p->buckling.alpha_cr[BUCKLING_WEB] = 4.0;
        p->F_GZG = 300e3;
        p->s_s = 200;
        p->load_flange = flange;
        const Verified v = Verify(p.get(), Forces(0, 300, 0, flange));
        EXPECT_EQ(v.failed, 0);
        U[flange] = v.record.U;
        const std::size_t whole = v.list.find("Gesamtfeld:");
        const std::size_t loaded = v.list.find(F_cr + layout.loaded);
        const std::size_t beyond = v.list.find(F_cr + layout.beyond);
        EXPECT_NE(loaded, std::string::npos) << v.list;
        EXPECT_NE(beyond, std::string::npos) << v.list;
        EXPECT_LT(std::max(loaded, beyond), whole);
        // The whole web has no clear depth of its own.
        EXPECT_FALSE(Has(Whole_Panel(v.list), "lichter Abstand")) << Whole_Panel(v.list);
        if (layout.section.kind == PROFILE_FLAT_BAR) {
          // The sub-panels' sigma_cr,p and tau_cr keep their widths (the
          // flat counts no width at the web: 300 and 1200 mm).
          EXPECT_TRUE(Has(v.list, "Beulfeld:  b = 300.0 mm, t = 10.0 mm")) << v.list;
          EXPECT_TRUE(Has(v.list, "Beulfeld:  b = 1200.0 mm, t = 10.0 mm")) << v.list;
          if (layout.side == STIFFENERS_BOTH_SIDES && source.coefficients == CRITICAL_STRESS_FORMULAS) {
            EXPECT_TRUE(Has(Whole_Panel(v.list), F_cr + "= 711.0 kN,  F╬\\z,Ed╬r"_cp)) << Whole_Panel(v.list);
          }
        }
      }
      EXPECT_NEAR(U[BOTTOM], U[TOP], Turned_Tolerance(layout.section, U[TOP]));
    }
  }
}
