// The reduced stress method verifies each point of a panel that can govern
// with that point's own stresses (EN 1993-1-5 10(3), 10(5)): whole runs of
// one combination on a girder.  Once (10.5) took the largest compression of
// one edge beside the transverse stress of the other and subtracted their
// product, so that a panel whose loaded edge yields passed, and U fell as
// the hogging moment grew.
//
// The sample girder: welded I of S235, web 1000 × 6, flanges 280 × 16, a
// 2500, gamma_M1 1.1, rigid end post, German annex (eta 1.2): A = 14960 mm²,
// I_y = 1 / 12 · 6 · 1000³ + 2 · 280 · 16 · 508² = 2812.6 · 10⁶ mm⁴, the
// web's edges at ±500 mm: sigma = M_y · 500/I_y = 0.17777 N/mm² per kNm;
// tau = V_z/(1000 · 6); sigma_z = F/((50 + 2 · 16) · 6) for s_s 50 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_fixtures.h"
#include "output/list_capture.h"
#include "output/utilisation.h"
#include "plate_buckling/girder_gross_section.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "platform/cp850_text.h"
#include "reduced_stress_tool_stand_in.h"
#include "support/code_page_text.h"

using namespace buckling_test;

namespace {

// Hand values rounded to three digits: half a unit of the third plus the
// rounding of the section values (the list's values to 0.1 N/mm²).
constexpr double HAND = 0.002;
// The same girder turned over is the same girder: its U agrees but for the
// rounding of the sums.
constexpr double SAME = 1e-9;


bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Source {
  const char* source;
  int coefficients;
};
const Source SOURCES[] = {
    {"formulas", CRITICAL_STRESS_FORMULAS},
    {"alpha_cr given 1.1", CRITICAL_STRESS_GIVEN},
    {"eigenvalue tool (a stand-in of factor 1.1)", CRITICAL_STRESS_TOOL},
};

// The sample girder by reduced stresses, the load F (N) on the flange with
// s_s 50 mm (F 0: no transverse load).
std::unique_ptr<Position_Record> Sample(double F, int flange, int source, int method = BUCKLING_METHOD_REDUCED_STRESS) {
  auto p = Buckling_Position(Welded_Girder(PROFILE_I, 1000, 6, 280, 16, 0), method);
  p->a = 2500;
  p->buckling.coefficient_source = source;
  p->buckling.alpha_cr[BUCKLING_WEB] = 1.1;
  if (F > 0.0) {
    p->buckling.transverse_load = 1;
    p->F_GZG = F;
    p->s_s = 50;
    p->load_flange = flange;
  }
  return p;
}


// One verification by (10.5) as the list prints it: the line's U and, on
// the line below it, the values of the point it is formed at.
struct Interaction_Line {
  std::string text;  // the formula line and the values line
  double U = 0.0;
  bool values = false;  // the values line follows
  bool x = false, z = false, t = false, v = false;
  double sigma = 0.0, sigma_z = 0.0, tau = 0.0, rho = 0.0, rho_z = 0.0, chi_w = 0.0, V = 0.0;
};

std::vector<std::string> Lines(const std::string& list) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = list.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(list.substr(from, at - from));
  lines.push_back(list.substr(from));
  return lines;
}

// The number after the first key of the line, if the key stands in it.
bool Number_After(const std::string& line, const std::string& key, double* value) {
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return false;
  *value = std::strtod(line.c_str() + at + key.size(), nullptr);
  return true;
}

// Every (10.5) line of the list (a "Nachweis" formed with a limit stress
// σ_Rd, σ_z,Rd or τ_Rd; not the yield check of a panel in tension only,
// which stands under its own "Grenzspannung" and "kein Beulen" lines).
std::vector<Interaction_Line> Interaction_Lines(const std::string& list) {
  const std::vector<std::string> lines = Lines(list);
  std::vector<Interaction_Line> found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const bool limit = Has(line, "/╠╬\\Rd╬r"_cp) || Has(line, "/╠╬\\z,Rd╬r"_cp) || Has(line, "/Í╬\\Rd╬r"_cp);
    if (!Has(line, "Nachweis") || !limit) continue;
    if (i > 0 && Has(lines[i - 1], "Grenzspannung ")) continue;
    Interaction_Line l;
    // The U stands before its relation to 1: " = U  <  1  ".
    const std::size_t one = line.find("  1  ");
    const std::size_t equals = line.rfind(" = ", one);
    if (one == std::string::npos || equals == std::string::npos) continue;
    l.U = std::strtod(line.c_str() + equals + 3, nullptr);
    l.text = line;
    if (i + 1 < lines.size() && Has(lines[i + 1], "  mit ")) {
      const std::string& v = lines[i + 1];
      l.text += "\n" + v;
      l.values = true;
      l.x = Number_After(v, "mit ╠╬\\Ed╬r = "_cp, &l.sigma);
      l.z = Number_After(v, "╠╬\\z,Ed╬r = "_cp, &l.sigma_z);
      l.t = Number_After(v, "Í╬\\Ed╬r = "_cp, &l.tau);
      Number_After(v, ",  ╦ = "_cp, &l.rho);
      Number_After(v, "╦╬\\z╬r = "_cp, &l.rho_z);
      Number_After(v, "╝╬\\w╬r = "_cp, &l.chi_w);
      const std::size_t V = v.find(",  V");
      l.v = V != std::string::npos;
      if (l.v) l.V = std::strtod(v.c_str() + v.rfind(" = ") + 3, nullptr);
    }
    found.push_back(l);
  }
  return found;
}

// Every (10.5) line of the list can be formed again from the numbers it
// prints: the point's sigma_x, sigma_z and tau with the rho_x (1 in
// tension), rho_z, chi_w and V they were reduced with, sigma_Rd = rho f_y/
// gamma_M1, sigma_z,Rd = rho_z f_y/gamma_M1, tau_Rd = chi_w f_y/(3^(1/2)
// gamma_M1) (f_y by the plates' thickness, all of them up to 40 mm).  The
// printed values are rounded (stresses to 0.1 N/mm², factors to 0.001, U
// to 0.001): U agrees within that rounding.  Returns the number of lines.
int Expect_Lines_Formed_From_Their_Values(const std::string& list, double f_y, double gamma_M1 = 1.1) {
  const std::vector<Interaction_Line> lines = Interaction_Lines(list);
  for (const Interaction_Line& l : lines) {
    SCOPED_TRACE(l.text);
    EXPECT_TRUE(l.values) << list;
    if (!l.values) continue;
    EXPECT_TRUE(l.x || l.z || l.t);
    EXPECT_EQ(l.v, l.x && l.z);
    const double f = f_y / gamma_M1;
    const double qx = l.x ? l.sigma / (l.rho * f) : 0.0;
    const double qz = l.z ? l.sigma_z / (l.rho_z * f) : 0.0;
    const double qt = l.t ? l.tau / (l.chi_w * f / std::sqrt(3.0)) : 0.0;
    const double V = l.v ? l.V : 0.0;
    const double U = std::sqrt(std::max(qx * qx + qz * qz + qt * qt - V * qx * qz, 0.0));
    // The rounding of the printed values carried through: half a unit of
    // each value's last digit relative to it, the largest of the terms.
    double rounding = 0.0;
    const auto term = [&](bool present, double stress, double factor) {
      if (present && std::fabs(stress) > 0.0 && factor > 0.0)
        rounding = std::max(rounding, 0.05 / std::fabs(stress) + 0.0005 / factor);
    };
    term(l.x, l.sigma, l.rho);
    term(l.z, l.sigma_z, l.rho_z);
    term(l.t, l.tau, l.chi_w);
    const double V_rounding = U > 0.0 ? 0.0005 * std::fabs(qx * qz) / U : 0.0;
    EXPECT_NEAR(l.U, U, 1.2 * rounding * U + V_rounding + 0.0006);
    // In tension rho_x = 1 and V = 1 (10(5)).
    if (l.x && l.sigma < 0.0) {
      EXPECT_EQ(l.rho, 1.0);
      if (l.v) {
        EXPECT_EQ(l.V, 1.0);
      }
    }
  }
  return static_cast<int>(lines.size());
}

}  // namespace

// F 100 kN on the top flange, V_z 60 kN, the moment walked from sagging to
// hogging: sigma_z = 100000/(82 · 6) = 203.25 N/mm², tau = 10 N/mm².  By
// hand (formulas, German annex), M_y -300 kNm: sigma_x = -53.34 N/mm² at
// the loaded top edge (tension), +53.34 at the bottom edge;
//   sigma_E = 6.8329 N/mm²; alpha_cr,x = 23.9 · 6.8329/53.34 = 3.0617 (psi
//   -1); k_tau = 5.34 + 4/2.5² = 5.98, alpha_cr,tau = 40.861/10 = 4.0861; k_F
//   = 6 + 2 (1000/2500)² = 6.32, F_cr = 0.9 · 6.32 · 210000 · 6³/1000 =
//   258.0 kN (6.5), alpha_cr,z = 258.0/100 = 2.580 (10(6)); (10.6): S =
//   0.5/2.580 = 0.19380, 1/alpha_cr = 0.19380 + (0.03756 + 2/(2 · 3.0617²) +
//   1/4.0861²)^(1/2) = 0.64560, alpha_cr = 1.5490;
//   alpha_ult,k of the most critical point, the loaded edge: sigma_v =
//   (53.34² + 203.25² + 53.34 · 203.25 + 3 · 10²)^(1/2) = 235.15 (the other
//   edge 56.1), alpha_ult,k = 0.99936 (10.3); lambda_p = (0.99936/
//   1.5490)^(1/2) = 0.80322;
//   rho_z: phi_p = (1 + 0.34 · 0.00322 + 0.80322)/2 = 0.90216, rho_z = 1/
//   (0.90216 + (0.90216² - 0.80322)^(1/2)) = 0.99457 (Annex B); chi_w =
//   0.83/0.80322 = 1.0334 (Table 5.1, rigid end post); sigma_z,Rd = 212.48,
//   tau_Rd = 127.46 N/mm²;
//   (10.5) at the loaded edge, sigma_x in tension (rho_x = 1, V = 1): q_x =
//   -53.34/213.64 = -0.24968, q_z = 203.25/212.48 = 0.95656, q_tau =
//   0.07846: 0.06234 + 0.91501 + 0.23883 + 0.00616 = 1.22234, U = 1.1056;
//   at the bottom edge (rho_x = 1 for lambda_p 0.80, no sigma_z): 0.26.
// Once (10.5) took sigma_Ed' = 53.3 of the bottom edge beside sigma_z of
// the top edge, subtracted their product and passed at 0.864.  The same
// hand steps give U for M_y 0 / -100 / -300 / -1000 / -2000 kNm: 0.954,
// 0.998, 1.106, 1.767, 2.599 (the run once gave 0.954, 0.916, 0.864, 1.215,
// 2.035: U fell as the hogging moment grew).  The girder turned over with
// its loads is the same girder.
TEST(ReducedStressPoints, TheLoadedEdgeInTensionIsVerifiedWithItsOwnStresses) {
  const Annex_Scope annex(1);
  const struct Row {
    double M_y;  // kNm
    double U;    // by hand, formulas
  } rows[] = {{0, 0.954}, {-100, 0.998}, {-300, 1.106}, {-1000, 1.767}, {-2000, 2.599}};
  double previous = 0.0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.M_y);
    for (int flange : {TOP, BOTTOM}) {
      SCOPED_TRACE(flange == TOP ? "top flange" : "turned over, bottom flange");
      auto p = Sample(100e3, flange, CRITICAL_STRESS_FORMULAS);
      const Verified v = Verify(p.get(), Forces(0, 60, row.M_y, flange));
      EXPECT_EQ(v.failed, 0);
      EXPECT_NEAR(v.record.U, row.U, HAND) << v.list;
    }
    auto p = Sample(100e3, TOP, CRITICAL_STRESS_FORMULAS);
    const Verified v = Verify(p.get(), Forces(0, 60, row.M_y));
    EXPECT_GE(v.record.U, previous - SAME);
    previous = v.record.U;
  }
}

// The three sources of alpha_cr form (10.5) at each point: M_y -300 kNm as
// above; with alpha_cr given 1.1: lambda_p = (0.99936/1.1)^(1/2) = 0.95316,
// rho_z = 1/(1.00262 + (1.00262² - 0.95316)^(1/2)) = 0.81245, chi_w =
// 0.83/0.95316 = 0.87079; q_z = 203.25/173.57 = 1.17100, q_tau = 10/107.41 =
// 0.09310: (0.06234 + 1.37124 + 0.29238 + 0.00867)^(1/2) = 1.3171 (the run
// once passed at 0.857); the eigenvalue tool's factor 1.1 for sigma and tau
// (a stand-in) with the transverse share: 1/alpha_cr = 1/1.1 + 1/2.580,
// alpha_cr = 0.77118, lambda_p = 1.13836, rho_z = 0.67170, chi_w = 1.37/
// (0.7 + 1.13836) = 0.74523: q_z = 1.41638, q_tau = 0.10879, U =
// (0.06234 + 2.00613 + 0.35364 + 0.01184)^(1/2) = 1.5601.
// M_y +2000 kNm (formulas): sigma_x = +355.6 at the loaded top edge, -355.6
// at the bottom edge; sigma_vo = (355.6² + 203.25² - 355.6 · 203.25 +
// 300)^(1/2) = 309.5, sigma_vu = (355.6² + 300)^(1/2) = 356.0: alpha_ult,k =
// 235/356.0 = 0.66011 of the bottom edge (10(3); once the loaded edge's
// 309.5 was taken); alpha_cr,x = 163.31/355.6 = 0.45925, 1/alpha_cr =
// 0.19380 + (0.03756 + 4.74137 + 0.05989)^(1/2) = 2.39353, alpha_cr =
// 0.41779; lambda_p = 1.25699, rho_x = (1.25699 - 0.11)/1.25699² = 0.72594,
// rho_z = 0.60569, chi_w = 1.37/1.95699 = 0.70006; at the top edge, both
// compressive, V = 0.43970: q_x = 355.6/155.09 = 2.29286, q_z = 1.57071,
// q_tau = 0.11581: (5.25721 + 2.46713 - 1.58353 + 0.01341)^(1/2) = 2.4808
// (the run once gave 2.694); at the bottom edge ((355.6/213.64)² +
// 0.01341)^(1/2) = 1.669.
TEST(ReducedStressPoints, EverySourceVerifiesEachPointWithItsOwnStresses) {
  const Annex_Scope annex(1);
  const Tool_Scope tool(1.1);
  const struct Row {
    const char* source;
    int coefficients;
    double M_y;      // kNm
    double U;        // by hand
    const char* at;  // the governing point, load on the top flange
  } rows[] = {
      {"formulas, M_y -300", CRITICAL_STRESS_FORMULAS, -300, 1.1056, "Nachweis am Rand o: "},
      {"alpha_cr given 1.1, M_y -300", CRITICAL_STRESS_GIVEN, -300, 1.3171, "Nachweis am Rand o: "},
      {"eigenvalue tool, M_y -300", CRITICAL_STRESS_TOOL, -300, 1.5601, "Nachweis am Rand o: "},
      {"formulas, M_y +2000", CRITICAL_STRESS_FORMULAS, 2000, 2.4808, "Nachweis am Rand o: "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (int flange : {TOP, BOTTOM}) {
      SCOPED_TRACE(flange == TOP ? "top flange" : "turned over, bottom flange");
      auto p = Sample(100e3, flange, row.coefficients);
      const Verified v = Verify(p.get(), Forces(0, 60, row.M_y, flange));
      EXPECT_EQ(v.failed, 0);
      EXPECT_NEAR(v.record.U, row.U, HAND) << v.list;
      EXPECT_TRUE(Utilisation_Exceeds_One(v.record.U));
      // The turned girder's loaded edge is its u edge.
      const std::string at = flange == TOP ? row.at : "Nachweis am Rand u: ";
      EXPECT_TRUE(Has(v.list, at)) << v.list;
    }
  }
}

// The family walked: each source, the moment from sagging to hogging
// through 0, N in tension and compression, with and without the load, the
// load on either flange.  The girder turned over with its loads gives the
// same U, U never falls as the hogging moment grows from 0 (N 0 or
// tension), and U is never
// below the yield check of a tension edge: there
// (10.5) holds (sigma_x/(f_y/gamma_M1))² and adds the rest (V = 1, sigma_x
// and sigma_z of opposite signs).  The edge stresses by closed form: A =
// 14960 mm², I_y = 6 · 1000³/12 + 2 · (280 · 16³/12 + 4480 · 508²) =
// 2812.44 · 10⁶ mm⁴, sigma = -N/A ∓ M_y · 500/I_y (compression positive,
// N tension positive in the combination).
TEST(ReducedStressPoints, TheTurnedGirderGivesTheSameUAndNoTensionEdgeYields) {
  const Annex_Scope annex(1);
  const Tool_Scope tool(1.1);
  constexpr double A = 14960.0;
  constexpr double I_y = 2812.44e6;
  constexpr double SIGMA_RD = 235.0 / 1.1;
  for (const Source& source : SOURCES) {
    SCOPED_TRACE(source.source);
    for (double F : {0.0, 100e3}) {
      SCOPED_TRACE(F);
      for (double N : {-1500.0, 0.0, 1500.0}) {
        SCOPED_TRACE(N);
        double hogging = 0.0;  // U of the last moment from 0 on
        for (double M_y : {2000.0, 300.0, 0.0, -300.0, -2000.0}) {
          SCOPED_TRACE(M_y);
          double U[2] = {};
          for (int flange : {TOP, BOTTOM}) {
            auto p = Sample(F, flange, source.coefficients);
            const Verified v = Verify(p.get(), Forces(N, 60, M_y, flange), 0);
            EXPECT_EQ(v.failed, 0);
            U[flange] = v.record.U;
          }
          EXPECT_NEAR(U[BOTTOM], U[TOP], SAME + 1e-6 * U[TOP]);
          const double sigma_top = -N * 1e3 / A + M_y * 1e6 * 500.0 / I_y;
          const double sigma_bottom = -N * 1e3 / A - M_y * 1e6 * 500.0 / I_y;
          const double tension = std::min({sigma_top, sigma_bottom, 0.0});
          EXPECT_GE(U[TOP], -tension / SIGMA_RD - 0.001);
          // With the load on the top flange, N 0 or tension, U never falls as
          // the hogging moment grows (under compression the hogging moment
          // first relieves the loaded edge).
          if (M_y <= 0.0 && N >= 0.0) {
            EXPECT_GE(U[TOP], hogging - SAME);
            hogging = U[TOP];
          }
        }
      }
    }
  }
}

// A T girder (h 516, web 500 × 6, flange 280 × 16, S235, a 2500) under
// M_y +150 kNm, no transverse load: A = 4480 + 3000 = 7480 mm², z_s = (4480
// · 8 + 3000 · 266)/7480 = 111.48 mm, I_y = 280 · 16³/12 + 4480 · 103.48² +
// 6 · 500³/12 + 3000 · 154.52² = 182.20 · 10⁶ mm⁴; the web's tip (z =
// 404.52) in tension at 150 · 10⁶ · 404.52/182.20 · 10⁶ = 333.0 N/mm² (1.42
// f_y), its root compressed at 78.6.  The section is class 1 (plate
// buckling "nicht erforderlich (zur Info)"), but the run verifies it
// elastically: at the tip (10.5) with sigma_x alone and rho_x = 1 gives U =
// 333.0/213.64 = 1.559, and the failed stress check at the tip is named
// beside the verdict.  (Once alpha_ult,k and (10.5) were taken at the
// compressed root: 0.399, passing.)
TEST(ReducedStressPoints, TheTeeFailsAtItsTensionTip) {
  const Annex_Scope annex(1);
  const Cross_Section tee = Welded_Tee(516, 6, 280, 16, 0);
  for (int depth : {1, 2}) {
    SCOPED_TRACE(depth);
    auto p = Buckling_Position(tee, BUCKLING_METHOD_REDUCED_STRESS);
    p->a = 2500;
    const Verified v = Verify(p.get(), Forces(0, 0, 150), depth);
    EXPECT_EQ(v.failed, 0);
    EXPECT_NEAR(v.record.U, 333.0 / (235.0 / 1.1), 0.002);
    EXPECT_TRUE(Has(v.list, "Spannungsnachweis Steg, Rand u:  ╠╬\\x,Ed╬r = -333.0 N/mm² (Zug),  U = 1.559  >  1  "_cp))
        << v.list;
    if (depth == 2) {
      EXPECT_TRUE(Has(v.list, "nicht erforderlich (zur Info)")) << v.list;
    }
  }
}

// A rolled web under shear may pass below alpha_ult,k = 1 where chi_w > 1
// carries it (EN 1993-1-5 5.1(2)): there is no separate test on
// alpha_ult,k.  IPE 500 (h 500, b 200, t_w 10.2, t_f 16, r 21), S235, V_z
// 700 kN: tau = 700000/(468 · 10.2) = 146.64 N/mm², alpha_ult,k = 235/(3^(1/2)
// · 146.64) = 0.925; the stocky web (lambda_w < 0.83/eta) has chi_w = eta =
// 1.2, tau_Rd = 1.2 · 235/(3^(1/2) · 1.1) = 148.01, U = 0.991, passing.
TEST(ReducedStressPoints, ARolledWebInShearPassesOnChiWAboveOne) {
  const Annex_Scope annex(1);
  Cross_Section g;
  Init_Cross_Section(&g);
  g.kind = PROFILE_I;
  g.rolled = 1;
  g.h = 500;
  g.t_w = 10.2;
  g.b_fo = g.b_fu = 200;
  g.t_fo = g.t_fu = 16;
  g.r = 21;
  Check_Cross_Section(&g, nullptr, 0, "");
  for (const Source& source : {SOURCES[0], SOURCES[1]}) {
    SCOPED_TRACE(source.source);
    auto p = Buckling_Position(g, BUCKLING_METHOD_REDUCED_STRESS);
    p->a = 2500;
    p->buckling.coefficient_source = source.coefficients;
    p->buckling.alpha_cr[BUCKLING_WEB] = 100.0;
    const Verified v = Verify(p.get(), Forces(0, 700, 0));
    EXPECT_EQ(v.failed, 0);
    EXPECT_NEAR(v.record.U, 146.64 / 148.01, HAND);
    EXPECT_TRUE(Utilisation_Fulfilled(v.record.U));
  }
}

// Every doubly symmetric girder kind with a tension edge beyond f_y, and its
// mirror (the moment reversed turns the girder over): the same U either way,
// and U never below the yield check of the tension edge of its web,
// sigma = M_y z/I_y against f_y/gamma_M1 (rho_x = 1 in tension).  N 0, V_z
// 100 kN, formulas and a given alpha_cr 1.1.  Closed forms: the sample I
// (I_y 2812.44 · 10⁶ mm⁴, web edge z = 500); a welded box, webs 1000 × 8,
// flanges 500 × 20 (I_y = 2 · 8 · 1000³/12 + 2 · (500 · 20³/12 + 10000 ·
// 510²) = 6536.0 · 10⁶ mm⁴, z = 500); the rolled IPE 500 (I_y = 48200 cm⁴
// by the profile table; its web panel ends at the root radii, z = 250 - 16
// - 21 = 213 mm).
TEST(ReducedStressPoints, EveryGirderKindAndItsMirrorGiveTheSameUBeyondYield) {
  const Annex_Scope annex(1);
  Cross_Section rolled;
  Init_Cross_Section(&rolled);
  rolled.kind = PROFILE_I;
  rolled.rolled = 1;
  rolled.h = 500;
  rolled.t_w = 10.2;
  rolled.b_fo = rolled.b_fu = 200;
  rolled.t_fo = rolled.t_fu = 16;
  rolled.r = 21;
  Check_Cross_Section(&rolled, nullptr, 0, "");
  const struct Kind {
    const char* source;
    Cross_Section girder;
    double I_y, z;  // mm⁴, mm
    double M_y;     // kNm: the tension edge at about 1.2 f_y
  } kinds[] = {
      {"welded I 1000 × 6, 280 × 16", Welded_Girder(PROFILE_I, 1000, 6, 280, 16, 0), 2812.44e6, 500.0, 1600.0},
      {"welded box 1000 × 8, 500 × 20", Welded_Girder(PROFILE_BOX, 1000, 8, 500, 20, 0), 6536.0e6, 500.0, 3700.0},
      {"rolled IPE 500", rolled, 48200e4, 213.0, 640.0},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.source);
    for (const Source& source : {SOURCES[0], SOURCES[1]}) {
      SCOPED_TRACE(source.source);
      // (A given alpha_cr is the web's and a stiffened flange's: the box's
      // unstiffened flanges are verified with the formulas only.)
      if (kind.girder.kind == PROFILE_BOX && source.coefficients == CRITICAL_STRESS_GIVEN) continue;
      double U[2] = {};
      for (int turn : {0, 1}) {
        auto p = Buckling_Position(kind.girder, BUCKLING_METHOD_REDUCED_STRESS);
        p->a = 2500;
        p->buckling.coefficient_source = source.coefficients;
        p->buckling.alpha_cr[BUCKLING_WEB] = 1.1;
        p->buckling.alpha_cr[BUCKLING_TOP_FLANGE] = p->buckling.alpha_cr[BUCKLING_BOTTOM_FLANGE] = 1.1;
        const Verified v = Verify(p.get(), Forces(0, 100, turn ? -kind.M_y : kind.M_y), 0);
        EXPECT_EQ(v.failed, 0);
        U[turn] = v.record.U;
      }
      EXPECT_NEAR(U[1], U[0], 1e-6 * U[0]);
      const double tension = kind.M_y * 1e6 * kind.z / kind.I_y;
      EXPECT_GT(tension, 1.15 * 235.0);
      EXPECT_GE(U[0], 0.995 * tension / (235.0 / 1.1));
    }
  }
}

// The eigenvalue tool itself (no stand-in): whatever alpha_cr it finds,
// rho_z ≤ 1 and chi_w, so (10.5) at the loaded edge under M_y -300 kNm is
// at least ((53.34/213.64)² + (203.25/213.64)² + 0.24968 · 0.95139)^(1/2) =
// (0.06234 + 0.90515 + 0.23754)^(1/2) = 1.0977 (rho_z = 1, the shear left
// out): the girder fails, and U is not below that of M_y 0.  (Once the
// tool's run passed at 0.999 where M_y 0 failed at 1.034.)
TEST(ReducedStressPoints, TheEigenvalueToolFailsTheYieldingLoadedEdge) {
  const Annex_Scope annex(1);
  double U[2] = {};
  const double moments[2] = {0.0, -300.0};
  for (int m = 0; m < 2; ++m) {
    SCOPED_TRACE(moments[m]);
    auto p = Sample(100e3, TOP, CRITICAL_STRESS_TOOL);
    const Verified v = Verify(p.get(), Forces(0, 60, moments[m]), 1);
    EXPECT_EQ(v.failed, 0);
    U[m] = v.record.U;
  }
  EXPECT_GE(U[1], 1.0977 - 0.0005);
  EXPECT_GE(U[1], U[0]);
}

// A class-4 T (h 1000, web t_w 8, flange 400 × 15, S355, a 4000) under N
// -1000 kN (compression), M_y 1500 kNm, V_z 300 kN: A = 6000 + 985 · 8 =
// 13880 mm², z_s = (6000 · 7.5 + 7880 · 507.5)/13880 = 291.36 mm, I_y =
// 400 · 15³/12 + 6000 · 283.86² + 8 · 985³/12 + 7880 · 216.14² = 1488.81 ·
// 10⁶ mm⁴; the web's root (z 15) at 1000000/13880 + 1500 · 10⁶ · 276.36/I_y
// = 350.48 N/mm², its tip (z 1000) at 72.05 - 1500 · 10⁶ · 708.64/I_y =
// -641.92 N/mm², tau = 300000/(985 · 8) = 38.07 N/mm².  The web, an
// outstand with its supported edge compressed: sigma_E = 189 805 (8/985)² =
// 12.520, psi = -641.92/350.48 = -1.8315, k_sigma = 23.8 (Table 4.2, the
// value of psi = -1), alpha_cr,x = 23.8 · 12.520/350.48 = 0.8502; k_tau =
// 5.34 + 4 (985/4000)² = 5.5826, alpha_cr,tau = 69.89/38.07 = 1.8359;
// (10.6) alpha_cr = 0.7830; alpha_ult,k at the tip = 355/(641.92² + 3 ·
// 38.07²)^(1/2) = 0.5501; lambda_w = 0.8382, chi_w = 0.83/0.8382 = 0.9902
// (Table 5.1, rigid end post), tau_Rd = 184.51 N/mm²; at the tip in tension
// rho_x = 1, sigma_Rd = 355/1.1 = 322.73: U = ((641.92/322.73)² +
// (38.07/184.51)²)^(1/2) = 1.9997.  The line once printed the root's 350.5
// N/mm² before it (the panel's largest compression, that of alpha_cr) and
// nothing of the tip, so that its own numbers gave 1.19.
TEST(ReducedStressPoints, TheClassFourTeeFormsItsTipLineFromTheTipsValues) {
  const Annex_Scope annex(1);
  for (int depth : {1, 2}) {
    SCOPED_TRACE(depth);
    auto p = Buckling_Position(Welded_Tee(1000, 8, 400, 15, 2), BUCKLING_METHOD_REDUCED_STRESS);
    p->a = 4000;
    const Verified v = Verify(p.get(), Forces(-1000, 300, 1500), depth);
    EXPECT_EQ(v.failed, 0);
    EXPECT_NEAR(v.record.U, 1.9997, 0.0005 + HAND);
    EXPECT_TRUE(Has(v.list, "Nachweis am Rand u: "));
    EXPECT_TRUE(Has(v.list, "= 2.000  >  1  "_cp)) << v.list;
    EXPECT_TRUE(Has(v.list, "  mit ╠╬\\Ed╬r = -641.9 N/mm² (Zug),  Í╬\\Ed╬r = 38.1 N/mm²,  ╦ = 1.000,  ╝╬\\w╬r = 0.990\n"_cp))
        << v.list;
    EXPECT_GE(Expect_Lines_Formed_From_Their_Values(v.list, 355.0), 2);
  }
}

// The rule walked: every (10.5) line of a run -- flange outstands, webs,
// sub-panels and whole stiffened panels, of every class -- is followed by
// the values of its point and can be formed again from them, for each
// source of alpha_cr, N in compression, 0 and tension, the moment from
// sagging through 0 to hogging, with and without shear and transverse
// load, the load on either flange (the girder turned over with it), at
// both print depths that write the formula.  The girders: the sample I
// (S235), the sample I with a flat 100 × 10 on the web 200 mm below the
// loaded flange's face, a box (webs 968 × 10, flanges 1200 × 16, S235)
// with two flats 120 × 12 on the compressed flange 290 and 890 mm from the
// web's outer face, the class-4 T above (S355) and the class-1 T of
// TheTeeFailsAtItsTensionTip (S235).
TEST(ReducedStressPoints, EveryInteractionLineIsFormedFromItsOwnValues) {
  const Annex_Scope annex(1);
  const Tool_Scope tool(1.1);
  Cross_Section flat = cross_section_test::Section(PROFILE_FLAT_BAR, 100, 10, 0, 0);
  Check_Cross_Section(&flat, nullptr, 0, "");
  const struct Girder {
    const char* source;
    Cross_Section section;
    double f_y;
    double a;
    double scale;  // of the forces: the T girders carry less
    bool stiffened;
  } girders[] = {
      {"sample I", Welded_Girder(PROFILE_I, 1000, 6, 280, 16, 0), 235.0, 2500, 1.0, false},
      {"sample I with a web stiffener", Welded_Girder(PROFILE_I, 1000, 6, 280, 16, 0), 235.0, 2500, 1.0, true},
      {"box with two flange stiffeners", Welded_Girder(PROFILE_BOX, 968, 10, 1200, 16, 0), 235.0, 2500, 3.0, true},
      {"class-4 T", Welded_Tee(1000, 8, 400, 15, 2), 355.0, 4000, 1.0, false},
      {"class-1 T", Welded_Tee(516, 6, 280, 16, 0), 235.0, 2500, 0.1, false},
  };
  int lines = 0;
  for (const Girder& g : girders) {
    SCOPED_TRACE(g.source);
    const bool tee = g.section.kind == PROFILE_T;
    const bool box = g.section.kind == PROFILE_BOX;
    for (const Source& source : SOURCES) {
      SCOPED_TRACE(source.source);
      for (double F : {0.0, 100e3}) {
        for (int flange : {TOP, BOTTOM}) {
          // A T stands on its web: it is not turned over, and it carries no
          // load; nor does the box (two webs).
          if ((tee && flange == BOTTOM) || ((tee || box) && F > 0.0)) continue;
          for (double N : {-1000.0, 0.0, 1000.0}) {
            for (double M_y : {1500.0, 300.0, 0.0, -300.0, -1500.0}) {
              for (double V_z : {0.0, 200.0}) {
                SCOPED_TRACE(testing::Message() << "F " << F << ", flange " << flange << ", N " << N << ", M_y "
                                                << M_y << ", V_z " << V_z);
                auto p = Buckling_Position(g.section, BUCKLING_METHOD_REDUCED_STRESS);
                p->a = g.a;
                p->buckling.coefficient_source = source.coefficients;
                p->buckling.alpha_cr[BUCKLING_WEB] = 1.1;
                if (box) {
                  // The flats on the flange the sagging moment compresses,
                  // turned over with the girder.
                  p->longitudinal_stiffeners = 1;
                  Stiffener_Layout& f = p->layouts[flange == TOP ? LAYOUT_TOP_FLANGE : LAYOUT_BOTTOM_FLANGE];
                  f.count = 2;
                  f.section = Flat_Stiffener(120.0, 12.0);
                  f.d_st0 = 290.0;
                  f.d_st = 600.0;
                } else if (g.stiffened) {
                  p->longitudinal_stiffeners = 1;
                  Stiffener_Layout& web = p->layouts[LAYOUT_WEB];
                  web.count = 1;
                  web.section = flat;
                  web.d_st0 = flange == TOP ? 216.0 : 1032.0 - 216.0;
                }
                if (F > 0.0) {
                  p->buckling.transverse_load = 1;
                  p->F_GZG = F;
                  p->s_s = 50;
                  p->load_flange = flange;
                }
                const Verified v =
                    Verify(p.get(), Forces(g.scale * N, g.scale * V_z, g.scale * M_y, flange), V_z > 0.0 ? 1 : 2);
                if (v.failed) continue;  // a run refused (no stress acts) has no line
                lines += Expect_Lines_Formed_From_Their_Values(v.list, g.f_y);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(lines, 1000);
}

// A section that needs no plate buckling check is verified all the same,
// and its class lines say so, so that a failed verdict below them is never
// read as a check not required: by reduced stresses each edge's stresses
// by (10.5), tension with rho = 1; by effective widths the section with
// its effective values.  Not where "Nachweis nur für Querschnittsklasse 4"
// holds the stresses against the gross section instead (neither shear nor
// transverse stress acting), nor where the class asks for the check.  The
// moment walked from sagging through 0 to hogging, with and without shear,
// the option on and off (the class of a moment as the class lines give it;
// at the full moment by hand):
// - the class-1 T of TheTeeFailsAtItsTensionTip (reduced stresses; the
//   effective cross-section method refuses a T): sagging compresses its
//   flange (c/t = 137/16 = 8.56 < 9 ε: class 1), hogging leaves the flange
//   in tension, which has no class line;
// - a welded I, web 400 × 12, flanges 200 × 20, S235 (web c/t = 33.3 < 72
//   ε, flange 94/20 = 4.7 < 9 ε: class 1) in both methods: M_y 500 kNm
//   fails it (500 · 10⁶ · 220/41706.7 · 10⁴ = 263.7 N/mm² > 213.6);
// - girder G1 (web 1500 × 10, S355) in both methods: M_y 9000 kNm, the
//   web's c/t 150 beyond 124 ε = 100.9 even with the limit raised by
//   sigma_com,Ed (class 4).
TEST(ReducedStressPoints, TheClassLinesSayTheSectionIsStillVerified) {
  const Annex_Scope annex(1);
  const std::string reduced = std::string("  →  "_cp) + REDUCED_STRESSES_STILL_VERIFIED;
  const std::string effective = std::string("  →  "_cp) + EFFECTIVE_SECTION_STILL_VERIFIED;
  EXPECT_EQ(reduced, "  →  Spannungen an jedem Blechrand dennoch nachgewiesen nach (10.5), im Zug mit ρ = 1"_cp);
  const std::string not_required = "Nachweis für Plattenbeulen nicht erforderlich"_cp;
  const std::string required = "Nachweis für Plattenbeulen erforderlich"_cp;
  const struct Girder {
    const char* source;
    Cross_Section section;
    double M_y;         // kNm, the sagging moment walked
    bool class_4_at_M;  // class 4 under the full moment
  } girders[] = {
      {"class-1 T", Welded_Tee(516, 6, 280, 16, 0), 150.0, false},
      {"class-1 I", Welded_Girder(PROFILE_I, 400, 12, 200, 20, 0), 500.0, false},
      {"girder G1", Girder_G1(), 9000.0, true},
  };
  for (const Girder& g : girders) {
    SCOPED_TRACE(g.source);
    for (int method : {BUCKLING_METHOD_REDUCED_STRESS, BUCKLING_METHOD_EFFECTIVE_AREA}) {
      if (g.section.kind == PROFILE_T && method == BUCKLING_METHOD_EFFECTIVE_AREA) continue;
      SCOPED_TRACE(method == BUCKLING_METHOD_REDUCED_STRESS ? "reduced stresses" : "effective widths");
      const std::string& still = method == BUCKLING_METHOD_REDUCED_STRESS ? reduced : effective;
      const std::string& other = method == BUCKLING_METHOD_REDUCED_STRESS ? effective : reduced;
      int informed = 0;
      for (int class_4_only : {0, 1}) {
        for (double V_z : {0.0, 50.0}) {
          for (double factor : {1.0, 0.3, 0.0, -0.3, -1.0}) {
            SCOPED_TRACE(testing::Message() << "class 4 only " << class_4_only << ", V_z " << V_z << ", M_y "
                                            << factor * g.M_y);
            auto p = Buckling_Position(g.section, method);
            p->a = 2500;
            p->buckling.class4_only = class_4_only;
            const Verified v = Verify(p.get(), Forces(0, V_z, factor * g.M_y), 2);
            if (factor == 1.0) {
              EXPECT_EQ(Has(v.list, required), g.class_4_at_M) << v.list;
              EXPECT_EQ(Has(v.list, not_required), !g.class_4_at_M) << v.list;
            }
            // A T's flange in tension has no class line.
            if (g.section.kind == PROFILE_T && factor < 0.0) {
              EXPECT_FALSE(Has(v.list, not_required)) << v.list;
            }
            const bool for_information = Has(v.list, not_required) && (!class_4_only || V_z > 0.0);
            const std::vector<std::string> lines = Lines(v.list);
            bool said = false;
            for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
              if (!Has(lines[i], "nicht erforderlich (zur Info)")) continue;
              EXPECT_EQ(lines[i + 1].find(still), lines[i + 1].find("  →  "_cp)) << v.list;
              EXPECT_TRUE(Has(lines[i + 1], still)) << v.list;
              said = true;
            }
            EXPECT_EQ(said, for_information) << v.list;
            EXPECT_EQ(Has(v.list, still), for_information) << v.list;
            EXPECT_FALSE(Has(v.list, other)) << v.list;
            if (for_information) ++informed;
          }
        }
      }
      if (!g.class_4_at_M) {
        EXPECT_GE(informed, 3);
      }
    }
  }
}

// The model leaves the point named beside the verdict for the pages: the
// class-1 T fails at its tension tip (-333.0 N/mm², 1.559, see
// TheTeeFailsAtItsTensionTip); the sample I of class 4 under M_y 2000 kNm
// by (10.5) at its web's compressed edge, sigma = 2000 · 10⁶ · 500/(2812.25
// · 10⁶) = 355.6 N/mm² (its U beyond 1 as rho < 1 there); a girder that
// passes leaves none.  (The girder of class 4 once left none either.)
TEST(ReducedStressPoints, TheModelKeepsThePointASectionWithoutBucklingFailsAt) {
  const Annex_Scope annex(1);
  const struct Case {
    const char* source;
    Cross_Section section;
    double M_y;
    const char* point;
  } cases[] = {
      {"class-1 T failing", Welded_Tee(516, 6, 280, 16, 0), 150.0,
       "Spannungsnachweis Steg, Rand u:  ╠╬\\x,Ed╬r = -333.0 N/mm² (Zug),  U = 1.559  >  1"},
      {"class-1 T passing", Welded_Tee(516, 6, 280, 16, 0), 50.0, ""},
      {"class-4 sample I failing", Welded_Girder(PROFILE_I, 1000, 6, 280, 16, 0), 2000.0,
       "Nachweis (10.5) Steg, Rand o:  ╠╬\\x,Ed╬r = 355.6 N/mm² (Druck),  U = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    for (int depth : {0, 2}) {
      SCOPED_TRACE(depth);
      auto p = Buckling_Position(c.section, BUCKLING_METHOD_REDUCED_STRESS);
      p->a = 2500;
      const Load_Combination forces = Forces(0, 0, c.M_y);
      Buckling_Lk_Result record;
      const output_test::List_Capture list;
      EXPECT_EQ(Verify_Plate_Buckling_Lk(p.get(), &forces, &record, 0, depth ? list.get() : nullptr, depth, 0, 0), 0);
      // The point as written, its U where the case gives none.
      EXPECT_EQ(p->buckling.failed_point.substr(0, Cp(c.point).size()), Cp(c.point));
      EXPECT_EQ(p->buckling.failed_point.empty(), !*c.point);
      if (*c.point && depth > 0) {
        EXPECT_TRUE(Has(list.text(), Cp(c.point))) << list.text();
      }
    }
  }
}
