// The orthotropic option of a stiffened plate in whole verifications by
// both methods.  With the option the plate forms every case it forms
// without it (each compression stiffener alone, each two neighbours lumped
// and, within A.1's scope, psi >= 0.5, the orthotropic plate) and, on a
// plate of three or more stiffeners below A.1's scope, the orthotropic
// plate with psi raised to 0.5 as well; the smallest case governs (EN
// 1993-1-5 A.1, A.2.1).  So the option's sigma_cr,p is never above the one
// without it, and where both take the same case both give the same list
// and U.  Held against hand calculations to EN 1993-1-5 (4.4, 4.5, 10, A.1,
// A.2):
//
// The box (kind 16: h 1000, webs 10 at the flanges' edges, flanges 1200
// wide, S235, a 2500, gamma_M1 1.1, the forces at the unstiffened section's
// centroid and carried over to the stiffened section's), flats under the
// top flange, by effective widths with "A_eff allein aus Druck-, W_eff
// allein aus Biegebeanspruchung" (4.3(3), (4)) as the compression
// stiffener runs take it:
//   Flanges 16, three flats 120 × 12 at 240 / 540 / 840 mm from the web's
//   inner face (250 / 550 / 850 from its outer face), N -3300 kN, M_y 3300
//   kNm, V_z 330 kN: strips (Figure A.1, psi 1) 270 / 300 / 320 mm; alone
//   2064.1 / 1622.9 / 1415.1, lumped 1 + 2 533.1, 2 + 3 483.6, A.1 496.5
//   N/mm² (alpha 2.119, psi 1): the pair 2 + 3 governs in both settings;
//   lambda_p 0.6971, rho 0.9818; the columns (4.5.3(3): the struts' strips,
//   curve c, lambda_c = (f_y/sigma_cr,c)^(1/2), beta_A 1): flat 1
//   sigma_cr,c 392.3, chi_c 0.6341, xi 0.2327, rho_c 0.7771; flat 2 369.5,
//   0.6170, 0.3088, 0.8076; flat 3 355.6, 0.6060, 0.3600, 0.8279; the pair
//   362.4 (e 52.70, i 33.06), 0.6115, 0.3346, 0.8178; each flat the smaller
//   of its own and the pair's: 0.7771 / 0.8076 / 0.8178, the flats in the
//   section at 0.7771; sub-panels 234 / 288 / 288 / 334 mm (class 1); N
//   pass (sigma 53.2): webs rho 0.5113, bottom flange 0.640, A_eff 421.36
//   cm², e_N -51.82 mm; M pass: z_s,eff 498.58 mm below the top, I_y,eff
//   1075571 cm⁴, W_o 21924.5 cm³ (the flange's mid-plane); N_Rd 9001.7 kN,
//   M_Rd,o 4683.9 kNm; M_Ed = 3300 - 3300·0.02951 = 3202.6, M' = 3202.6 -
//   171.0 = 3031.6 kNm: U = 0.3666 + 0.6472 = 1.0138.  Read from the other
//   web (340 / 640 / 940 mm) the pair 1 + 2 governs, the same U.
//   By reduced stresses at N -3200 kN (M_y 3200, V_z 320): sigma 176.06
//   N/mm² (gross section, I_y 1153558 cm⁴, its centroid 470.49 mm below
//   the top), lambda_p 0.6971, rho 0.9818; the governing stiffener's column
//   (flat 1, between the narrowest pair of sub-panels) with lambda_c =
//   lambda_p: chi_c 0.6831, xi 0.2327, rho_c 0.8059; the pair's 0.6801,
//   0.3346, 0.8482: U = 176.06/(0.8059·213.64) = 1.0226.
//   Flanges 20 (top) and 16 (bottom), three flats 80 × 8 at 286.4 / 613.6 /
//   940.8 mm (296.4 from the web's outer face, 327.2 apart), N -5000 kN
//   alone: strips 306.8 / 327.2 / 283.2; alone 1086.6 / 931.6 / 1334.5,
//   lumped 1 + 2 294.7, 2 + 3 316.3, A.1 372.0 N/mm²: the pair 1 + 2
//   governs in both settings, lambda_p 0.8930, rho 0.8440, every column xi
//   1 (sigma_cr,c about 95 N/mm²): rho_c = rho; N pass: A_eff 451.17 cm²,
//   e_N -61.90 mm; the moment of N at the unstiffened centroid (463.59 mm
//   below the top) about the stiffened one (451.56): -60.16 kNm, M' = -60.16
//   - 309.5 = -369.7 kNm, compressing the bottom flange; M pass (the bottom
//   flange rho 0.640): I_y,eff 990653 cm⁴, z_s 387.79 mm, W_u 16395.8 cm³:
//   U = 5000/9638.6 + 369.7/3502.7 = 0.5187 + 0.1055 = 0.6243 (A.1 taken
//   alone would give 0.6247: a lower sigma_cr,p, a lower U through e_N).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_check.h"
#include "output/utilisation.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"

using namespace buckling_test;

namespace {

// The hand model takes the stiffeners' effective areas and the effective
// section of rectangles; the method its thin-walled model: a few units of
// the fifth figure of U.
constexpr double HAND_U = 0.0002;

struct Box {
  double t_top = 16.0, t_bottom = 16.0;
  Cross_Section stiffener = Flat_Stiffener(120.0, 12.0);
  int count = 3;
  double first = 250.0;    // the first stiffener from the web's outer face, mm
  double spacing = 300.0;  // mm
};

// The box (h 1000, webs 10, flanges 1200 wide) with its stiffeners under
// the top flange, verified with the orthotropic option on or off.
Verified Verify_Box(const Box& box, int method, int orthotropic, double N, double V_z, double M_y, int depth = 1) {
  Cross_Section girder = Welded_Girder(PROFILE_BOX, 1000.0 - box.t_top - box.t_bottom, 10, 1200, box.t_top, 0);
  girder.t_fu = box.t_bottom;
  Check_Cross_Section(&girder, nullptr, 0, "");
  auto p = Buckling_Position(girder, method);
  p->forces_at_unstiffened_centroid = 1;
  p->a = 2500.0;
  p->longitudinal_stiffeners = 1;
  p->buckling.separate_effective_properties = 1;
  p->buckling.orthotropic_plate = orthotropic;
  Stiffener_Layout& flange = p->layouts[LAYOUT_TOP_FLANGE];
  flange.count = box.count;
  flange.section = box.stiffener;
  flange.d_st0 = box.first;
  flange.d_st = box.spacing;
  return Verify(p.get(), Forces(N, V_z, M_y), depth);
}

// The web of girder G1 (1500 × 10, flanges 400 × 25, S355, a 2500) with n
// flats 120 × 12, the first y_0 below the top flange, then every spacing
// mm; turned, read from the other flange.
Verified Verify_Web(int method, int orthotropic, int n, double y_0, double spacing, double N, double M_y, bool turned,
                    int depth = 1) {
  auto p = Buckling_Position(Girder_G1(), method);
  p->a = 2500.0;
  p->longitudinal_stiffeners = 1;
  p->buckling.orthotropic_plate = orthotropic;
  Stiffener_Layout& web = p->layouts[LAYOUT_WEB];
  web.count = n;
  web.section = Flat_Stiffener(120.0, 12.0);
  web.d_st = spacing;
  web.d_st0 = 25.0 + (turned ? 1500.0 - y_0 - (n - 1) * spacing : y_0);  // from the girder's top
  return Verify(p.get(), Forces(N, 0.0, M_y, turned ? BOTTOM : TOP), depth);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The governing sigma_cr,p of every "maßgebend: min σ_cr,p = .. N/mm² (case)"
// line of a list, in their order, with the case.
struct Governing_Case {
  double sigma_cr_p;
  std::string name;
};
std::vector<Governing_Case> Governing_Cases(const std::string& list) {
  std::vector<Governing_Case> found;
  const std::string key = "maßgebend: min σ╬\\cr,p╬r = "_cp;
  for (std::size_t at = list.find(key); at != std::string::npos; at = list.find(key, at + 1)) {
    const std::size_t value = at + key.size();
    const std::size_t open = list.find(" N/mm² ("_cp, value);
    const std::size_t close = list.find(")\n", open);
    if (open == std::string::npos || close == std::string::npos) break;
    const std::size_t name = open + std::string(" N/mm² ("_cp).size();
    found.push_back({std::atof(list.substr(value, open - value).c_str()), list.substr(name, close - name)});
  }
  return found;
}

const std::string Orthotropic_Plate = "äquivalente orthotrope Platte"_cp;

}  // namespace

// The named box fails with the option on as off (head comment): the pair of
// flats lumped governs sigma_cr,p below A.1, whichever web the flats are
// read from and by either method; both lists are the same.
TEST(OrthotropicOptionRuns, TheBoxWithThreeFlatsFailsWithTheOptionOnAsOff) {
  const Annex_Scope annex(0, 1.2);
  const struct Row {
    const char* source;
    int method;
    double first, N;
    const char* governing;
    double U;  // by hand
  } rows[] = {
      {"effective widths", BUCKLING_METHOD_EFFECTIVE_AREA, 250, -3300, "Steifen 2 und 3 gemeinsam", 1.0138},
      {"effective widths, from the other web", BUCKLING_METHOD_EFFECTIVE_AREA, 350, -3300,
       "Steifen 1 und 2 gemeinsam", 1.0138},
      {"reduced stresses", BUCKLING_METHOD_REDUCED_STRESS, 250, -3200, "Steifen 2 und 3 gemeinsam", 1.0226},
      {"reduced stresses, from the other web", BUCKLING_METHOD_REDUCED_STRESS, 350, -3200,
       "Steifen 1 und 2 gemeinsam", 1.0226},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Box box;
    box.first = row.first;
    const Verified off = Verify_Box(box, row.method, 0, row.N, -row.N / 10.0, -row.N, 2);
    const Verified on = Verify_Box(box, row.method, 1, row.N, -row.N / 10.0, -row.N, 2);
    ASSERT_EQ(off.failed, 0) << off.list;
    ASSERT_EQ(on.failed, 0) << on.list;
    EXPECT_NEAR(off.record.U, row.U, HAND_U) << off.list;
    EXPECT_EQ(on.record.U, off.record.U);
    EXPECT_FALSE(Utilisation_Fulfilled(on.record.U));
    EXPECT_EQ(on.list, off.list);
    const std::vector<Governing_Case> cases = Governing_Cases(on.list);
    ASSERT_FALSE(cases.empty()) << on.list;
    for (const Governing_Case& c : cases) {
      EXPECT_NEAR(c.sigma_cr_p, 483.6, 0.05);
      EXPECT_EQ(c.name, row.governing);
    }
    EXPECT_TRUE(Has(on.list, "kritische Beulspannung σ╬\\cr,p╬r = k╬\\σ╬r╬/.╬rσ╬\\E╬r = 496.5 N/mm²"_cp)) << on.list;
  }
}

// The box under the axial force alone (head comment): the pair of flats 1
// and 2 lumped governs below A.1 in both settings, one U.
TEST(OrthotropicOptionRuns, TheBoxUnderAxialForceAloneHasOneUtilisation) {
  const Annex_Scope annex(0, 1.2);
  Box box;
  box.t_top = 20.0;
  box.stiffener = Flat_Stiffener(80.0, 8.0);
  box.first = 296.4;
  box.spacing = 327.2;
  const Verified off = Verify_Box(box, BUCKLING_METHOD_EFFECTIVE_AREA, 0, -5000, 0, 0, 2);
  const Verified on = Verify_Box(box, BUCKLING_METHOD_EFFECTIVE_AREA, 1, -5000, 0, 0, 2);
  ASSERT_EQ(off.failed, 0) << off.list;
  ASSERT_EQ(on.failed, 0) << on.list;
  EXPECT_NEAR(off.record.U, 0.6243, HAND_U) << off.list;
  EXPECT_EQ(on.record.U, off.record.U);
  EXPECT_EQ(on.list, off.list);
  const std::vector<Governing_Case> cases = Governing_Cases(on.list);
  ASSERT_FALSE(cases.empty()) << on.list;
  for (const Governing_Case& c : cases) {
    EXPECT_NEAR(c.sigma_cr_p, 294.7, 0.05);
    EXPECT_EQ(c.name, "Steifen 1 und 2 gemeinsam");
  }
  EXPECT_TRUE(Has(on.list, "= 372.0 N/mm²"_cp)) << on.list;
}

// Three to five flats on the box flange (psi 1, within A.1's scope), evenly
// and unevenly spaced, by both methods under N and M_y from passing to
// failing: the option changes nothing, the same list and U.
TEST(OrthotropicOptionRuns, WithinTheOrthotropicScopeTheOptionChangesNothing) {
  const Annex_Scope annex(0, 1.2);
  const struct Layout {
    int count;
    double first, spacing;
  } layouts[] = {{3, 305, 295}, {3, 250, 300}, {4, 246, 236}, {4, 180, 280}, {5, 206.7, 196.7}, {5, 130, 220}};
  int failing = 0, passing = 0;
  for (int method : {BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS}) {
    SCOPED_TRACE(method == BUCKLING_METHOD_EFFECTIVE_AREA ? "effective widths" : "reduced stresses");
    for (const Layout& l : layouts) {
      SCOPED_TRACE(std::to_string(l.count) + " flats from " + std::to_string(l.first));
      for (double N : {-2000.0, -3300.0, -4000.0}) {
        SCOPED_TRACE(N);
        Box box;
        box.count = l.count;
        box.first = l.first;
        box.spacing = l.spacing;
        const Verified off = Verify_Box(box, method, 0, N, -N / 10.0, -N);
        const Verified on = Verify_Box(box, method, 1, N, -N / 10.0, -N);
        ASSERT_EQ(off.failed, 0) << off.list;
        ASSERT_EQ(on.failed, 0) << on.list;
        EXPECT_EQ(on.record.U, off.record.U);
        EXPECT_EQ(on.list, off.list);
        ++(Utilisation_Fulfilled(on.record.U) ? passing : failing);
      }
    }
  }
  EXPECT_GT(failing, 0);
  EXPECT_GT(passing, 0);
}

// Three to five flats on the web of G1 under M_y and N, the moment from
// sagging through 0 to hogging (the girder turned) and N from compression
// to tension, by both methods: below A.1's scope the option adds the
// orthotropic plate with psi raised to 0.5.  Where it governs, the web's
// sigma_cr,p lies below the one without the option (the reduced stress
// method writes it in the web's column, alpha_cr sigma_Ed'); where the same
// cases govern, both runs give the same U.  A web under compression alone
// is within the scope: the same list.
TEST(OrthotropicOptionRuns, BelowTheOrthotropicScopeTheOptionOnlyAddsTheSaferCase) {
  const Annex_Scope annex(0, 1.2);
  const struct Layout {
    int count;
    double first, spacing;
  } layouts[] = {{3, 200, 350}, {3, 150, 250}, {4, 200, 300}, {5, 150, 200}};
  const std::string governs = "(" + Orthotropic_Plate + ")\n";
  const std::string sigma_cr_p = "kritische Beulspannung σ╬\\cr,p╬r = α╬\\cr╬r╬/.╬rσ╬\\Ed╬r' = "_cp;
  int added = 0, same = 0;
  for (int method : {BUCKLING_METHOD_REDUCED_STRESS, BUCKLING_METHOD_EFFECTIVE_AREA}) {
    const bool reduced = method == BUCKLING_METHOD_REDUCED_STRESS;
    SCOPED_TRACE(reduced ? "reduced stresses" : "effective widths");
    for (const Layout& l : layouts) {
      SCOPED_TRACE(std::to_string(l.count) + " flats from " + std::to_string(l.first));
      for (double M_y : {5500.0, 3000.0, 0.0, -3000.0}) {
        for (double N : {-2000.0, 0.0, 1000.0}) {
          if (M_y == 0.0 && N >= 0.0) continue;  // nothing compressed
          for (bool turned : {false, true}) {
            SCOPED_TRACE(std::to_string(N) + " kN, " + std::to_string(M_y) + (turned ? " kNm, turned" : " kNm"));
            const Verified off = Verify_Web(method, 0, l.count, l.first, l.spacing, N, M_y, turned);
            const Verified on = Verify_Web(method, 1, l.count, l.first, l.spacing, N, M_y, turned);
            ASSERT_EQ(off.failed, 0) << off.list;
            ASSERT_EQ(on.failed, 0) << on.list;
            if (M_y == 0.0) {  // uniform compression: psi 1
              EXPECT_EQ(on.list, off.list);
            }
            EXPECT_GE(Count(on.list, Orthotropic_Plate + ":"), Count(off.list, Orthotropic_Plate + ":"));
            const int more = Count(on.list, governs) - Count(off.list, governs);
            EXPECT_GE(more, 0);
            if (more == 0) {
              EXPECT_EQ(on.record.U, off.record.U);
              ++same;
            } else {
              ++added;
            }
            if (!reduced) continue;
            const std::size_t at_on = on.list.find(sigma_cr_p), at_off = off.list.find(sigma_cr_p);
            ASSERT_NE(at_on, std::string::npos) << on.list;
            ASSERT_NE(at_off, std::string::npos) << off.list;
            const double with = std::atof(on.list.c_str() + at_on + sigma_cr_p.size());
            const double without = std::atof(off.list.c_str() + at_off + sigma_cr_p.size());
            if (more > 0) {
              EXPECT_LT(with, without);
            } else {
              EXPECT_EQ(with, without);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(added, 0);
  EXPECT_GT(same, 0);
}
