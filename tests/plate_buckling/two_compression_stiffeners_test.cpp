// Two longitudinal stiffeners in the compression zone of a panel (EN
// 1993-1-5 A.2.1(5)): each stiffener alone, the other taken as a rigid
// support, and both lumped into one at the resultant of their forces
// sigma_sl A_sl,1.  Each layout is verified with its mirror (the same clear
// sub-panels read from the other edge), by the reduced stress method and by
// the effective cross-section method: a panel and its mirror are the same
// panel and give the same utilisation.
//
// Hand calculation of the box girder (webs h_w × 10, flanges 1200 × t_f,
// S235, E 210000, nu 0.3, a 2500, gamma_M1 1.1; two flats 120 × 12 under
// the top flange; the forces at the centroid of the unstiffened section,
// h/2, as positions take them), reduced stress method on the top flange
// (b = 1180, uniform compression, psi = 1):
//   strip of a stiffener A_sl,1 = 1440 + t_f (w_left + w_right)/2 (A.2.1,
//   Figure A.1, psi = 1), I_sl,1 of flat and strip about their centroid;
//   each stiffener alone with b_1, b_2 to the edge and to the other one,
//   lumped with A = A_1 + A_2, I = I_1 + I_2 at y* = (A_1 y_1 + A_2 y_2)/(A_1 +
//   A_2) (the forces sigma A with sigma equal), b_1* = y*, b_2* = b - y*;
//   sigma_cr,sl by (A.4) (a >= a_c) or (A.5) (a < a_c);
//   lambda_p = (f_y/sigma_cr,p)^(1/2) (10.2 with sigma alone), rho =
//   (lambda_p - 0.22)/lambda_p² (4.2); sigma_cr,c = pi² E I_sl,1/(A_sl,1 a²)
//   of the stiffener between the narrower pair of sub-panels (4.5.3), xi =
//   sigma_cr,p/sigma_cr,c - 1, chi_c of curve c with alpha_e = 0.49 +
//   0.09/(i/e) at lambda_p, rho_c = (rho - chi_c) xi (2 - xi) + chi_c
//   (4.5.4); where the lumped stiffener governs sigma_cr,p its column
//   (A_1 + A_2, I_1 + I_2, e of both flats on the strip of both) is formed
//   beside that one with the same sigma_cr,p, rho and lambda_c = lambda_p,
//   and the smaller rho_c governs; U = sigma/(rho_c f_y/gamma_M1) (10.5).
// Layout 1: h_w 968, t_f 16, clear panels 280 / 600 / 300, N -2860 kN, M_y
//   2860 kNm, V_z 286 kN: A = 606.40 cm², z_s = 479.86 mm, I_y = 1130443
//   cm⁴, sigma = 164.14 N/mm² at the flange's mid-plane; A_1 = 8480, I_1 =
//   740.6 cm⁴ (strip 440), A_2 = 8640, I_2 = 743.0 cm⁴ (strip 450); alone
//   799.7 (280 / 600) and 742.0 (600 / 300) N/mm²; y* = (8480·280 +
//   8640·880)/17120 = 582.8, b_2* = 597.2, a_c = 3381 mm: sigma_cr,sl =
//   372.5 N/mm² governs; lambda_p 0.7942, rho 0.9103, sigma_cr,c 289.6, xi
//   0.2863, e 56.5, i 29.55, alpha_e 0.6619, chi_c 0.6100, rho_c 0.7573; the
//   lumped column sigma_cr,c 287.4, e 56.56, i 29.44, alpha_e 0.6629, chi_c
//   0.6097, xi 0.2963, rho_c 0.7614: stiffener 1's column governs, U =
//   164.14/(0.7573·213.64) = 1.0145.
// Layout 2: h_w 976, t_f 12, clear panels 240 / 400 / 540, N -2000 kN, M_y
//   2000 kNm, V_z 200 kN: A = 512.00 cm², z_s = 475.93 mm, I_y = 907946
//   cm⁴, sigma = 140.08 N/mm²; A_1 = 5280, I_1 = 633.6 cm⁴, A_2 = 7080, I_2 =
//   679.3 cm⁴; alone 1151.5 and 497.8; y* = 469.1, b_2* = 710.9: 406.4
//   N/mm² governs; lambda_p 0.7604, rho 0.9346, sigma_cr,c 397.9, xi
//   0.0213, chi_c 0.6454, rho_c 0.6576; the lumped column sigma_cr,c 352.2,
//   e 50.62, i 32.59, alpha_e 0.6298, chi_c 0.6408, xi 0.1539, rho_c 0.7242:
//   stiffener 1's column governs, U = 0.9972.
// (The lumped stiffener once stood where the other stiffener was assumed to
// lie beyond the governing one, and at the resultant of the stresses alone:
// layout 1 at b_1* 430 / b_2* 750 mm, sigma_cr,sl 386.6, passed at 0.976
// while its mirror failed at 1.014; layout 2 gave 1.013 and 0.997.)
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "output/utilisation.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "position/buckling_block.h"
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

// What the box below may change: the option "A_eff allein aus Druck-,
// W_eff allein aus Biegebeanspruchung", the panel length, the flange that
// carries the stiffeners, the source of the critical stresses (a given
// alpha_cr for every plate) and the stiffeners.
struct Box_Options {
  int separate = 0;
  double a = 2500.0;
  int layout = LAYOUT_TOP_FLANGE;
  int source = CRITICAL_STRESS_FORMULAS;
  double alpha_cr = 0.0;
  Cross_Section stiffener = Flat_Stiffener(120.0, 12.0);
};

// The box girder (kind 16) with webs h_w × 10 and flanges 1200 × t_f, S235,
// a = 2500, two flats 120 × 12 on the top flange with the clear sub-panels
// w_0, w_1, w_2 from the left web (the flats' centre lines at w_0 and w_0 +
// w_1 from the web's inner face; a flat is of no width at the plate).
Verified Verify_Box(int method, double h_w, double t_f, const double (&w)[3], const Load_Combination& forces,
                    int depth = 2, const Box_Options& options = {}) {
  const Web_Width_Mode_Scope mode(0);
  auto p = Buckling_Position(Welded_Girder(PROFILE_BOX, h_w, 10.0, 1200.0, t_f, 0), method);
  p->forces_at_unstiffened_centroid = 1;
  p->a = options.a;
  p->longitudinal_stiffeners = 1;
  p->buckling.separate_effective_properties = options.separate;
  p->buckling.coefficient_source = options.source;
  for (double& alpha_cr : p->buckling.alpha_cr) alpha_cr = options.alpha_cr;
  Stiffener_Layout& flange = p->layouts[options.layout];
  flange.count = 2;
  flange.section = options.stiffener;
  flange.d_st0 = w[0] + 10.0;  // from the web's outer face
  flange.d_st = w[1];
  return Verify(p.get(), forces, depth);
}

// The web 1500 × 10 of girder G1 (flanges 400 × 25, S355, a = 2500) with
// two flats 120 × 12 whose centre lines lie y_1 and y_2 below the top
// flange; turned, the girder is read from its other flange (the flats at
// 1500 - y_2 and 1500 - y_1, M_y and V_z of the other sign).
Verified Verify_Web(int method, double y_1, double y_2, double N, double M_y, bool turned, int depth = 2,
                    int separate = 0) {
  const Web_Width_Mode_Scope mode(0);
  auto p = Buckling_Position(Girder_G1(), method);
  p->a = 2500.0;
  p->longitudinal_stiffeners = 1;
  p->buckling.separate_effective_properties = separate;
  Stiffener_Layout& web = p->layouts[LAYOUT_WEB];
  web.count = 2;
  web.section = Flat_Stiffener(120.0, 12.0);
  web.d_st0 = 25.0 + (turned ? 1500.0 - y_2 : y_1);  // from the girder's top
  web.d_st = y_2 - y_1;
  return Verify(p.get(), Forces(N, 0.0, M_y, turned ? BOTTOM : TOP), depth);
}

// The block of two compression stiffeners of the effective area method.
const std::string Two_Stiffeners_Block = "Gesamtfeld, zwei Längssteifen in der Druckzone:"_cp;

// "maßgebend: min σ_cr,p = <value> N/mm² (<case>)".
std::string Governing(const std::string& value, const std::string& which) {
  return "maßgebend: min σ╬\\cr,p╬r = "_cp + value + " N/mm² ("_cp + which + ")";
}

// The brief line of a column: "<name>:  σ_cr,c = <values>".
std::string Column_Values(const char* values) { return ":  σ╬\\cr,c╬r = "_cp + std::string(values) + "\n"; }

// The lumped column, as the list names it.
const std::string Lumped_Column = "Knickstab beide Steifen gemeinsam";

// "maßgebend: min ρ_c = <value> (<column>)".
std::string Governing_Column(const std::string& value, const std::string& column) {
  return "maßgebend: min ρ╬\\c╬r = "_cp + value + " (" + column + ")\n";
}

// Hand values to four digits: half a unit of the fourth.
constexpr double HAND_U = 0.00006;

// The layout read from the other web.
void Mirror(const double (&w)[3], double (&m)[3]) {
  m[0] = w[2];
  m[1] = w[1];
  m[2] = w[0];
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A U stiffener 160 wide with legs 100 × 8 standing on the plate, its back
// 8 thick (two webs: its strip holds the plate between them).
Cross_Section U_Stiffener() {
  Cross_Section u;
  Init_Cross_Section(&u);
  u.kind = PROFILE_U;
  u.h = 160.0;
  u.t_w = 8.0;
  u.b_fo = 100.0;
  u.t_fo = 8.0;
  Check_Cross_Section(&u, nullptr, 0, "");
  return u;
}

// The clear panels of the box flange of the hand calculations, from the
// left web and from the right one.
constexpr double Layout_1[3] = {280, 600, 300};
constexpr double Layout_1_Mirrored[3] = {300, 600, 280};

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The first block of stiffener j's column in an effective area method's
// list (the N pass where there is one): from "Gesamtfeld, Steife j:" to
// the next stiffener's or the stiffeners' checks.
std::string Column_Block(const std::string& list, int j) {
  const std::size_t from = list.find("Gesamtfeld, Steife " + std::to_string(j) + ":");
  if (from == std::string::npos) return "";
  std::size_t to = list.find("Gesamtfeld, Steife " + std::to_string(j + 1) + ":", from);
  to = std::min(to, list.find("Längssteifen:"_cp, from));
  return list.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace

TEST(TwoCompressionStiffeners, TheBoxFlangeAndItsMirrorGiveTheHandUtilisation) {
  const Annex_Scope annex(0, 1.2);
  struct Row {
    const char* source;
    double h_w, t_f;
    double w[3];
    Load_Combination forces;
    double U;                    // by hand (head comment)
    const char *b_1, *b_2, *sigma_cr_sl;  // the lumped stiffener, as the list writes it
    const char *own_column, *lumped_column;  // sigma_cr,c, chi_c, xi and rho_c of both columns
    const char* rho_c;                       // the one that governs: stiffener 1's
  } rows[] = {
      {"layout 1", 968, 16, {280, 600, 300}, Forces(-2860, 286, 2860), 1.0145, "582.8", "597.2", "372.5",
       "289.6 N/mm²,  χ╬\\c╬r = 0.610,  ξ = 0.286,  ρ╬\\c╬r = 0.757"_cp,
       "287.4 N/mm²,  χ╬\\c╬r = 0.610,  ξ = 0.296,  ρ╬\\c╬r = 0.761"_cp, "0.757"},
      {"layout 2", 976, 12, {240, 400, 540}, Forces(-2000, 200, 2000), 0.9972, "469.1", "710.9", "406.4",
       "397.9 N/mm²,  χ╬\\c╬r = 0.645,  ξ = 0.021,  ρ╬\\c╬r = 0.658"_cp,
       "352.2 N/mm²,  χ╬\\c╬r = 0.641,  ξ = 0.154,  ρ╬\\c╬r = 0.724"_cp, "0.658"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    double mirrored[3];
    Mirror(row.w, mirrored);
    const Verified v = Verify_Box(BUCKLING_METHOD_REDUCED_STRESS, row.h_w, row.t_f, row.w, row.forces);
    const Verified m = Verify_Box(BUCKLING_METHOD_REDUCED_STRESS, row.h_w, row.t_f, mirrored, row.forces);
    for (const Verified* r : {&v, &m}) {
      SCOPED_TRACE(r == &v ? "as built" : "mirrored");
      ASSERT_EQ(r->failed, 0) << r->list;
      EXPECT_NEAR(r->record.U, row.U, HAND_U) << r->list;
      EXPECT_EQ(Utilisation_Fulfilled(r->record.U), row.U <= 1.0);
      EXPECT_TRUE(Has(r->list, "= "_cp + std::string(row.sigma_cr_sl) + " N/mm²,  I╬\\sl╬r"_cp)) << r->list;
    }
    // The lumped stiffener stands at the same place, read from either web.
    const std::string lumped = "beide Steifen mit b╬\\1╬r = "_cp;
    EXPECT_TRUE(Has(v.list, lumped + row.b_1 + " mm, b╬\\2╬r = "_cp + row.b_2 + " mm")) << v.list;
    EXPECT_TRUE(Has(m.list, lumped + row.b_2 + " mm, b╬\\2╬r = "_cp + row.b_1 + " mm")) << m.list;
    // Both columns, the one of the stiffener between the narrower pair of
    // sub-panels governing: stiffener 1, read from the other web stiffener 2.
    for (const Verified* r : {&v, &m}) {
      SCOPED_TRACE(r == &v ? "as built" : "mirrored");
      const std::string own = r == &v ? "Knickstab Steife 1" : "Knickstab Steife 2";
      EXPECT_TRUE(Has(r->list, own + Column_Values(row.own_column))) << r->list;
      EXPECT_TRUE(Has(r->list, Lumped_Column + Column_Values(row.lumped_column))) << r->list;
      EXPECT_TRUE(Has(r->list, Governing_Column(row.rho_c, own))) << r->list;
    }
  }
}

// Every layout of two flats on the compressed flange of the box and on the
// web of an I girder, with its mirror: the same U by both methods.  The
// web's mirror is the girder turned over with its loads (the stiffeners
// read from the other flange, M_y of the other sign); the web carries its
// stress gradient, so the two stiffeners carry different stresses, and the
// layouts reach into the tension zone.
TEST(TwoCompressionStiffeners, EveryLayoutAndItsMirrorGiveTheSameUtilisation) {
  const Annex_Scope annex(0, 1.2);
  const double box_layouts[][3] = {
      {280, 600, 300}, {240, 400, 540}, {100, 200, 880}, {390, 400, 390}, {500, 100, 580}, {200, 200, 780},
  };
  for (int method : {BUCKLING_METHOD_REDUCED_STRESS, BUCKLING_METHOD_EFFECTIVE_AREA}) {
    SCOPED_TRACE(method == BUCKLING_METHOD_REDUCED_STRESS ? "reduced stresses" : "effective widths");
    for (const auto& w : box_layouts) {
      SCOPED_TRACE(std::to_string(w[0]) + " / " + std::to_string(w[1]) + " / " + std::to_string(w[2]));
      double m[3];
      Mirror(w, m);
      const Verified v = Verify_Box(method, 968, 16, w, Forces(-2000, 200, 2000), 0);
      const Verified r = Verify_Box(method, 968, 16, m, Forces(-2000, 200, 2000), 0);
      ASSERT_EQ(v.failed, 0);
      ASSERT_EQ(r.failed, 0);
      EXPECT_GT(v.record.U, 0.0);
      EXPECT_NEAR(r.record.U, v.record.U, 1e-9);
    }
  }

  // The web 1000 × 8 of an I girder with flanges 300 × 20 (S235, a 2500),
  // two flats 100 × 10 at y_1 and y_2 below the top flange.
  const struct Web_Row {
    double y_1, y_2;
    double N_kN, M_kNm;
  } web_layouts[] = {
      {150, 300, -500, 600}, {100, 450, -500, 600}, {200, 250, -1000, 300},
      {250, 500, -1500, 0},  {150, 300, 0, 800},     {300, 700, -200, 200},
  };
  for (int method : {BUCKLING_METHOD_REDUCED_STRESS, BUCKLING_METHOD_EFFECTIVE_AREA}) {
    SCOPED_TRACE(method == BUCKLING_METHOD_REDUCED_STRESS ? "reduced stresses, web" : "effective widths, web");
    for (const Web_Row& row : web_layouts) {
      SCOPED_TRACE(std::to_string(row.y_1) + " / " + std::to_string(row.y_2) + ", M_y " + std::to_string(row.M_kNm));
      double U[2] = {};
      for (int turned = 0; turned < 2; ++turned) {
        const Web_Width_Mode_Scope mode(0);
        auto p = Buckling_Position(Welded_Girder(PROFILE_I, 1000, 8, 300, 20, 0), method);
        p->a = 2500.0;
        p->forces_at_unstiffened_centroid = 1;
        p->longitudinal_stiffeners = 1;
        Stiffener_Layout& web = p->layouts[LAYOUT_WEB];
        web.count = 2;
        web.section = Flat_Stiffener(100.0, 10.0);
        web.d_st0 = 20.0 + (turned ? 1000.0 - row.y_2 : row.y_1);  // from the girder's top
        web.d_st = row.y_2 - row.y_1;
        const Load_Combination forces = Forces(row.N_kN, 150, turned ? -row.M_kNm : row.M_kNm);
        Buckling_Lk_Result record;
        ASSERT_EQ(Verify_Plate_Buckling_Lk(p.get(), &forces, &record, 0, nullptr, 0, 0, 0), 0);
        U[turned] = record.U;
      }
      EXPECT_GT(U[0], 0.0);
      EXPECT_NEAR(U[1], U[0], 1e-9);
    }
  }
}

// The box flange by effective widths with "A_eff allein aus Druck-, W_eff
// allein aus Biegebeanspruchung": the two flats' sigma_cr,p is the
// smallest of each alone and both lumped, and where the lumped stiffener
// governs each flat takes the smaller rho_c of its own column and the
// lumped one, for itself and its parts of the sub-panels.  Hand
// calculation (EN 1993-1-5 4.4, 4.5, A.2; the method's sub-panels take a
// flat 12 mm wide at the plate; every strip, alone, lumped and of the
// columns, is that of Figure A.1 with the flat of no width, as the reduced
// stress method forms it), h_w 968, t_f 16, clear panels 280 / 600 / 300,
// a 2500:
//   gross A = 606.40 cm², z_s = 479.86 mm, I_y = 1130443 cm⁴; the forces
//   at h/2: M_Ed = M_y - N·20.14 mm (-2939.6 kNm at N -3000, M_y 3000);
//   sub-panels 274 / 588 / 294 (class 1 and 2, unreduced); alone: strips
//   440 / 450 mm (Figure A.1, psi 1, the flats of no width at the plate, as
//   for the lumped case) → sigma_cr,p 799.7 / 742.0 N/mm² (A.4); lumped:
//   strips 440 + 450, A_sl 171.2 cm², I_sl 1483.6 cm⁴, y* =
//   (8480·280 + 8640·880)/17120 = 582.8, b_2* 597.2, a_c 3381 > a: (A.5)
//   372.5 N/mm² governs; lambda_p 0.7943, rho 0.9103; lambda_c =
//   (f_y/sigma_cr,c)^(1/2) (beta_A 1), chi_c of curve c:
//     flat 1's column (strip 440, A_sl 84.80 cm², I_sl 740.6 cm⁴):
//     sigma_cr,c 289.6, e 56.45, i 29.55, alpha_e 0.6619, lambda_c 0.9008,
//     chi_c 0.5457, xi 0.2863, rho_c 0.7246;
//     flat 2's column (strip 450, A_sl 86.40, I_sl 743.0): sigma_cr,c
//     285.2, e 56.67, i 29.33, alpha_e 0.6639, chi_c 0.5411, xi 0.3062,
//     rho_c 0.7326;
//     the lumped column: sigma_cr,c 287.4, e 56.56, i 29.44, alpha_e
//     0.6629, chi_c 0.5434, xi 0.2963, rho_c 0.7286;
//   flat 1 and its parts 137 + 294 mm take 0.7246 (its own column), flat 2
//   and its parts 294 + 147 mm 0.7286 (the lumped one); the section carries
//   both flats at the smaller factor (one profile for the group): 0.7246.
//   N pass (sigma 49.5): webs rho 0.5113, bottom flange rho 0.640, A_eff
//   397.75 cm², dz_s -39.00 mm; M pass: z_s,eff 517.7 mm, I_y,eff 1024454
//   cm⁴, W_y,eff,o 20099 cm³ (at the flange's mid-plane); N_Rd 8497.5 kN,
//   M_Rd,o 4293.9 kNm, M' = 2939.6 - 117.0 = 2822.6 kNm: U = 0.3530 +
//   0.6574 = 1.0104 (the lumped column alone for both flats: 1.0087; flat
//   1's column for both: 1.0117; each flat alone, rho_c 1: 0.842).  At N
//   -2860 (M_y 2860): 0.9632; at N -3100: 1.0441.  Shorter panels (a/b of
//   the webs and the bottom flange above 1: no column-like behaviour
//   there): a 1200: lumped 1267.0 N/mm² governs, rho 1; flat 1's column
//   sigma_cr,c 1257.0, chi_c 0.8455, xi 0.0079, rho_c 0.8480; flat 2's
//   1237.8, 0.8429, 0.0235, 0.8503; the lumped 1247.3, 0.8442, 0.0157,
//   0.8491: U = 0.9278; a 600: alone 5059.8 / 4979.0, lumped 4994.2: flat
//   2 alone governs, each flat's own column with 4979.0 N/mm²: rho_c
//   0.9889 / 0.9878, the webs and the bottom flange column-like (curve a:
//   webs sigma_cr,c 52.72, chi_c 0.2016, xi 0.5368, rho_c 0.4449; bottom
//   flange 134.97, 0.4595, 0.0342, 0.4717), U = 0.8541.  Read from the
//   other web the flats change their numbers and their columns.
TEST(TwoCompressionStiffeners, TheEffectiveAreaMethodTakesTheLumpedStiffenerOfTheBoxFlange) {
  const Annex_Scope annex(0, 1.2);
  const double(&w)[3] = Layout_1;
  const double(&mirrored)[3] = Layout_1_Mirrored;
  // Where the lumped stiffener governs: the brief values of flat 1's
  // column, flat 2's and the lumped one (as built), and the rho_c that
  // governs flat 1 (its own) and flat 2 (the lumped one's).
  struct Columns {
    const char *column_1, *column_2, *lumped;
    const char *rho_c_1, *rho_c_2;
  };
  const Columns a_2500 = {"289.6 N/mm²,  χ╬\\c╬r = 0.546,  ξ = 0.286,  ρ╬\\c╬r = 0.725"_cp,
                          "285.2 N/mm²,  χ╬\\c╬r = 0.541,  ξ = 0.306,  ρ╬\\c╬r = 0.733"_cp,
                          "287.4 N/mm²,  χ╬\\c╬r = 0.543,  ξ = 0.296,  ρ╬\\c╬r = 0.729"_cp, "0.725", "0.729"};
  const Columns a_1200 = {"1257.0 N/mm²,  χ╬\\c╬r = 0.846,  ξ = 0.008,  ρ╬\\c╬r = 0.848"_cp,
                          "1237.8 N/mm²,  χ╬\\c╬r = 0.843,  ξ = 0.024,  ρ╬\\c╬r = 0.850"_cp,
                          "1247.3 N/mm²,  χ╬\\c╬r = 0.844,  ξ = 0.016,  ρ╬\\c╬r = 0.849"_cp, "0.848", "0.849"};
  const struct Row {
    const char* source;
    double N, M_y, a;
    double U;  // U_p by hand (head comment)
    const char *governing, *governing_mirrored, *sigma_cr_p;
    const Columns* columns;  // none: a stiffener alone governs
  } rows[] = {
      {"N -2860", -2860, 2860, 2500, 0.9632, "beide Steifen gemeinsam", "beide Steifen gemeinsam", "372.5", &a_2500},
      {"N -3000", -3000, 3000, 2500, 1.0104, "beide Steifen gemeinsam", "beide Steifen gemeinsam", "372.5", &a_2500},
      {"N -3100", -3100, 3100, 2500, 1.0441, "beide Steifen gemeinsam", "beide Steifen gemeinsam", "372.5", &a_2500},
      {"a 1200", -3000, 3000, 1200, 0.9278, "beide Steifen gemeinsam", "beide Steifen gemeinsam", "1267.0", &a_1200},
      {"a 600", -3000, 3000, 600, 0.8541, "Steife 2 allein", "Steife 1 allein", "4979.0", nullptr},
  };
  Box_Options options;
  options.separate = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    options.a = row.a;
    const Load_Combination forces = Forces(row.N, -row.N / 10.0, row.M_y);
    const Verified v = Verify_Box(BUCKLING_METHOD_EFFECTIVE_AREA, 968, 16, w, forces, 2, options);
    const Verified m = Verify_Box(BUCKLING_METHOD_EFFECTIVE_AREA, 968, 16, mirrored, forces, 2, options);
    ASSERT_EQ(v.failed, 0) << v.list;
    ASSERT_EQ(m.failed, 0) << m.list;
    EXPECT_NEAR(v.record.U_p, row.U, 0.0002) << v.list;
    EXPECT_NEAR(m.record.U_p, v.record.U_p, 1e-9);
    EXPECT_EQ(Utilisation_Fulfilled(v.record.U), row.U <= 1.0);
    EXPECT_EQ(Utilisation_Fulfilled(m.record.U), row.U <= 1.0);
    // The three cases and the one that governs, in both lists.
    EXPECT_TRUE(Has(v.list, Two_Stiffeners_Block)) << v.list;
    EXPECT_TRUE(Has(v.list, "Steife 1 allein:\n"));
    EXPECT_TRUE(Has(v.list, "Steife 2 allein:\n"));
    EXPECT_TRUE(Has(v.list, "beide Steifen mit b╬\\1╬r = 582.8 mm, b╬\\2╬r = 597.2 mm"_cp)) << v.list;
    EXPECT_TRUE(Has(m.list, "beide Steifen mit b╬\\1╬r = 597.2 mm, b╬\\2╬r = 582.8 mm"_cp)) << m.list;
    EXPECT_TRUE(Has(v.list, Governing(row.sigma_cr_p, row.governing))) << v.list;
    EXPECT_TRUE(Has(m.list, Governing(row.sigma_cr_p, row.governing_mirrored))) << m.list;
    if (row.a == 2500) {
      EXPECT_TRUE(Has(v.list, "/σ╬\\sl╬r = 799.7 N/mm²"_cp)) << v.list;
      EXPECT_TRUE(Has(v.list, "/σ╬\\sl╬r = 742.0 N/mm²"_cp)) << v.list;
    }
    if (!row.columns) {  // a stiffener alone governs: each takes its own column only
      EXPECT_FALSE(Has(v.list, "Knickstab")) << v.list;
      EXPECT_FALSE(Has(m.list, "Knickstab")) << m.list;
      continue;
    }
    // Each flat with its own column and the lumped one, the smaller rho_c
    // governing it: flat 1 its own, flat 2 the lumped one; read from the
    // other web flat 1 is the former flat 2.
    const Columns& c = *row.columns;
    const std::string lumped = Lumped_Column + Column_Values(c.lumped);
    const std::string own_1 = "Knickstab Steife 1" + Column_Values(c.column_1);
    const std::string own_2 = "Knickstab Steife 2" + Column_Values(c.column_2);
    const std::string own_1_mirrored = "Knickstab Steife 1" + Column_Values(c.column_2);
    const std::string own_2_mirrored = "Knickstab Steife 2" + Column_Values(c.column_1);
    const std::string flat_1 = Column_Block(v.list, 1), flat_2 = Column_Block(v.list, 2);
    const std::string mirrored_1 = Column_Block(m.list, 1), mirrored_2 = Column_Block(m.list, 2);
    EXPECT_TRUE(Has(flat_1, own_1) && Has(flat_1, lumped)) << flat_1;
    EXPECT_TRUE(Has(flat_1, Governing_Column(c.rho_c_1, "Knickstab Steife 1"))) << flat_1;
    EXPECT_TRUE(Has(flat_2, own_2) && Has(flat_2, lumped)) << flat_2;
    EXPECT_TRUE(Has(flat_2, Governing_Column(c.rho_c_2, Lumped_Column))) << flat_2;
    EXPECT_TRUE(Has(mirrored_1, own_1_mirrored) && Has(mirrored_1, lumped)) << mirrored_1;
    EXPECT_TRUE(Has(mirrored_1, Governing_Column(c.rho_c_2, Lumped_Column))) << mirrored_1;
    EXPECT_TRUE(Has(mirrored_2, own_2_mirrored) && Has(mirrored_2, lumped)) << mirrored_2;
    EXPECT_TRUE(Has(mirrored_2, Governing_Column(c.rho_c_1, "Knickstab Steife 2"))) << mirrored_2;
  }
  // The girder at N -3000 kN: failing at 1.0104 by hand (head comment),
  // between 1.0087 with the lumped column for both flats and 1.0117 with
  // flat 1's for both.
  const Verified v = Verify_Box(BUCKLING_METHOD_EFFECTIVE_AREA, 968, 16, w, Forces(-3000, 300, 3000), 1,
                                Box_Options{.separate = 1});
  const Verified m = Verify_Box(BUCKLING_METHOD_EFFECTIVE_AREA, 968, 16, mirrored, Forces(-3000, 300, 3000), 1,
                                Box_Options{.separate = 1});
  for (const Verified* r : {&v, &m}) {
    SCOPED_TRACE(r == &v ? "as built" : "mirrored");
    EXPECT_NEAR(r->record.U, 1.0104, 0.0002);
    EXPECT_FALSE(Utilisation_Fulfilled(r->record.U));
    EXPECT_TRUE(Has(r->list, "U = 1.010"_cp)) << r->list;
    // In the N pass and in the M pass: flat 1 and its parts reduced by its
    // own column's rho_c 0.7246 (A_st,eff = 0.7246·14.40 = 10.43 cm²), flat
    // 2 by the lumped column's 0.7286 (10.49 cm²); mirrored the other way
    // round.
    EXPECT_EQ(Count(r->list, Governing_Column("0.725", r == &v ? "Knickstab Steife 1" : "Knickstab Steife 2")), 2)
        << r->list;
    EXPECT_EQ(Count(r->list, Governing_Column("0.729", Lumped_Column)), 2) << r->list;
    EXPECT_EQ(Count(r->list, " = 10.43 cm²\n"_cp), 2) << r->list;
    EXPECT_EQ(Count(r->list, " = 10.49 cm²\n"_cp), 2) << r->list;
  }
}

// The web of girder G1 with flats at 300 and 600 mm below the compressed
// flange under M_y 3000 kNm, and the girder turned: the lumped stiffener of
// both methods is the same.  Hand calculation (EN 1993-1-5 A.2.1, A.2.2,
// the gross section with the flats: sigma_o = 147.94, sigma_u = -157.22
// N/mm² at the web's edges; sigma_sl 86.91 and 25.88): strips of Figure
// A.1, Table 4.1 with the gross widths: 300·2.413/4.413 + 300·2/4.702 =
// 291.6 and 300·2.702/4.702 + 0.4·127.3 = 223.3 mm (the lower sub-panel in
// tension below 127.3 mm); A_1 4356.2, A_2 3672.8 mm²; y* = (86.91·4356.2·300
// + 25.88·3672.8·600)/(86.91·4356.2 + 25.88·3672.8) = 360.2 mm, sigma 74.66;
// b_1* 360.2, b_2* 1139.8: sigma_cr,p = sigma_cr,sl·147.94/74.66 = 1002.6
// N/mm²; alone with the same strips: 1789.8 and 3747.1, in both methods
// (the effective area method once took its column's strip for flat 1,
// sub-panels 294 and 288 mm clear of the flat's 12 mm, b_sl = 160.0 +
// 127.8 + 12 mm: 1776.9 N/mm²).
// The effective area method at the gross stresses: with "A_eff allein aus
// Druck-, W_eff allein aus Biegebeanspruchung" (its iteration moves the
// stresses of the effective section).
// The lumped stiffener governs sigma_cr,p, and its column governs rho_c in
// both methods (4.5.3, 4.5.4; curve c, alpha_e = 0.49 + 0.09 e/i, sigma_cr,c
// = pi² E I_sl/(A_sl a²) referred to the edge by sigma_o/sigma_sl):
//   reduced stresses (lambda_c = lambda_p): alpha_ult = 355/157.22 = 2.258
//   (the tension edge), alpha_cr by (10.6) with psi -1.063: 6.777, lambda_p
//   0.5772, rho 1 (lambda_p below 0.879); flat 1's column (strip 291.6, I_sl
//   582.5 cm⁴): sigma_cr,c 754.9, e 43.51, i 36.57, alpha_e 0.5971, chi_c
//   0.7677, xi 0.3282, rho_c 0.8952; the lumped column (I_sl 1127.0 cm⁴, A_sl
//   80.29 cm², at sigma 74.66): sigma_cr,c 922.4, e 41.68, i 37.47, alpha_e
//   0.5901, chi_c 0.7696, xi 0.0870, rho_c 0.8079 governs: U = 147.94/
//   (0.8079·355/1.1) = 0.5674 at the compressed edge (flat 1's column alone
//   gave 0.5121; the tension edge 157.22/322.7 = 0.487, the sub-panels less);
//   effective widths (lambda_c = (f_y/sigma_cr,c)^(1/2), beta_A 1, rho 1
//   with lambda_p 0.595; each column with its strut's strip, Figure A.1,
//   4.5.3(3)): flat 1's column (strip 291.6, as above): sigma_cr,c 754.9,
//   lambda_c 0.6858, alpha_e 0.5971, chi_c 0.6984, xi 0.3282, rho_c 0.8639;
//   flat 2's (strip 223.3, A_sl 36.73 cm², I_sl 544.5 cm⁴, e 39.52, i 38.50,
//   sigma_sl 25.88): sigma_cr,c 2811 above sigma_cr,p, lambda_c 0.355,
//   alpha_e 0.5824, xi 0, rho_c = chi_c 0.9073; the lumped column:
//   sigma_cr,c 922.4, lambda_c 0.6204, chi_c 0.7422, xi 0.0870, rho_c 0.7851
//   governs both flats.
// Turned, the flats' numbers change: flat 1 is the one at 1200 mm.
TEST(TwoCompressionStiffeners, TheWebsLumpedStiffenerIsTheSameInBothMethods) {
  const Annex_Scope annex(0, 1.2);
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as built");
    const Verified r = Verify_Web(BUCKLING_METHOD_REDUCED_STRESS, 300, 600, 0, 3000, turned);
    const Verified e = Verify_Web(BUCKLING_METHOD_EFFECTIVE_AREA, 300, 600, 0, 3000, turned, 2, 1);
    ASSERT_EQ(r.failed, 0) << r.list;
    ASSERT_EQ(e.failed, 0) << e.list;
    const std::string lumped = turned ? "beide Steifen mit b╬\\1╬r = 1139.8 mm, b╬\\2╬r = 360.2 mm, σ╬\\sl╬r = 74.7 N/mm²"_cp
                                      : "beide Steifen mit b╬\\1╬r = 360.2 mm, b╬\\2╬r = 1139.8 mm, σ╬\\sl╬r = 74.7 N/mm²"_cp;
    for (const Verified* v : {&r, &e}) {
      SCOPED_TRACE(v == &r ? "reduced stresses" : "effective widths");
      EXPECT_TRUE(Has(v->list, lumped)) << v->list;
      EXPECT_TRUE(Has(v->list, Governing("1002.6", "beide Steifen gemeinsam"))) << v->list;
    }
    EXPECT_TRUE(Has(r.list, "/σ╬\\sl╬r = 1789.8 N/mm²"_cp)) << r.list;
    EXPECT_TRUE(Has(r.list, "/σ╬\\sl╬r = 3747.1 N/mm²"_cp)) << r.list;
    EXPECT_TRUE(Has(e.list, Two_Stiffeners_Block));
    EXPECT_TRUE(Has(e.list, "/σ╬\\sl╬r = 1789.8 N/mm²"_cp)) << e.list;
    EXPECT_TRUE(Has(e.list, "/σ╬\\sl╬r = 3747.1 N/mm²"_cp)) << e.list;

    // The columns: the compressed flat's own (flat 1, turned flat 2) and the
    // lumped one, which governs.
    const std::string first = turned ? "Knickstab Steife 2" : "Knickstab Steife 1";
    const std::string second = turned ? "Knickstab Steife 1" : "Knickstab Steife 2";
    EXPECT_NEAR(r.record.U, 0.5674, HAND_U) << r.list;
    EXPECT_TRUE(Has(r.list, first + Column_Values("754.9 N/mm²,  χ╬\\c╬r = 0.768,  ξ = 0.328,  ρ╬\\c╬r = 0.895"_cp)))
        << r.list;
    EXPECT_TRUE(Has(r.list, Lumped_Column + Column_Values("922.4 N/mm²,  χ╬\\c╬r = 0.770,  ξ = 0.087,  ρ╬\\c╬r = 0.808"_cp)))
        << r.list;
    EXPECT_TRUE(Has(r.list, Governing_Column("0.808", Lumped_Column))) << r.list;
    EXPECT_TRUE(Has(e.list, first + Column_Values("754.9 N/mm²,  χ╬\\c╬r = 0.698,  ξ = 0.328,  ρ╬\\c╬r = 0.864"_cp)))
        << e.list;
    EXPECT_TRUE(Has(e.list, second + ":  σ╬\\cr,c╬r = 281"_cp)) << e.list;
    EXPECT_TRUE(Has(e.list, " N/mm²,  χ╬\\c╬r = 0.907,  ξ = 0.000,  ρ╬\\c╬r = 0.907\n"_cp)) << e.list;
    EXPECT_TRUE(Has(e.list, Lumped_Column + Column_Values("922.4 N/mm²,  χ╬\\c╬r = 0.742,  ξ = 0.087,  ρ╬\\c╬r = 0.785"_cp)))
        << e.list;
    EXPECT_EQ(Count(e.list, Governing_Column("0.785", Lumped_Column)), 2) << e.list;
  }
}

namespace {

// A girder and its mirror: both verified with the same U, the lumped
// stiffener's column beside a flat's own in both methods' lists exactly
// where the lumped case governs sigma_cr,p (lumped), and the block of two
// compression stiffeners in the effective area method's lists where both
// are compressed (two).
void Expect_Same_Pair(const Verified& v, const Verified& m, bool effective, bool two, bool lumped) {
  EXPECT_EQ(v.failed, 0) << v.list;
  EXPECT_EQ(m.failed, 0) << m.list;
  EXPECT_GT(v.record.U, 0.0);
  EXPECT_NEAR(m.record.U, v.record.U, 1e-9);
  EXPECT_EQ(Has(v.list, Lumped_Column), lumped) << v.list;
  EXPECT_EQ(Has(m.list, Lumped_Column), lumped) << m.list;
  if (!effective) return;
  EXPECT_EQ(Has(v.list, Two_Stiffeners_Block), two) << v.list;
  EXPECT_EQ(Has(m.list, Two_Stiffeners_Block), two) << m.list;
}

}  // namespace

// The family walked by both methods, each girder beside its mirror (the
// box's flats read from the other web, the web's girder turned over): the
// moment from sagging through 0 to hogging and the axial force from
// compression through 0 to tension on the box, its flats on the top and on
// the bottom flange, the web with both flats compressed, with the lower one
// in tension and in uniform compression, and the three sources of the
// critical stresses.  The block of two compression stiffeners stands in the
// effective area method's list exactly where both flats are compressed and
// the formulas give sigma_cr,p: the box's top flange (mid-plane z = 471.86
// mm above the centroid, I_y 1130443 cm⁴, A 606.40 cm²) is compressed where
// N/A - M_Ed·471.86/I_y > 0, M_Ed = M_y - N·20.14 mm; the web's flat at
// 900 mm lies below its neutral axis (the gross section's centroid 763 mm
// below the top flange's underside, the flats counted).  The eigenvalue
// tool and a given alpha_cr give the plate's sigma_cr,p = alpha_cr
// sigma_max, which holds every buckling shape: no block there.  Two U
// stiffeners are lumped as the flats are, the strip of each holding the
// plate between its legs (Figure A.1), and govern as the lumped flats do
// (they were once taken each alone, their strips without the plate
// between the legs).  Where the lumped flats govern sigma_cr,p,
// their column is formed beside a flat's own: on the box flange wherever
// both flats are compressed and the formulas give sigma_cr,p (uniform
// compression: lumped 372.5 N/mm² below 742.0 and 799.7 alone), on the web
// under M_y (1002.6 below 1789.8) and under uniform compression (flats at
// 300 and 900 mm of the 1500 mm web: strips 450 and 600 mm, A.2.2 alone
// 526.7 and 343.4 N/mm², lumped at y* 633.6 mm 337.3 N/mm²).
TEST(TwoCompressionStiffeners, TheFamilyIsWalkedByBothMethodsEachBesideItsMirror) {
  const Annex_Scope annex(0, 1.2);
  const double(&w)[3] = Layout_1;
  const double(&mirrored)[3] = Layout_1_Mirrored;
  const struct Box_Row {
    const char* source;
    double N, M_y;
    int layout;
    int source_of_alpha;
    bool two;  // both flats compressed, by the formulas
  } box_rows[] = {
      {"M_y 3000", -1000, 3000, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_FORMULAS, true},
      {"M_y 1500", -1000, 1500, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_FORMULAS, true},
      {"M_y 0", -1000, 0, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_FORMULAS, true},
      {"M_y -1500", -1000, -1500, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_FORMULAS, false},
      {"M_y -3000", -1000, -3000, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_FORMULAS, false},
      {"N 0", 0, 3000, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_FORMULAS, true},
      {"N 3000 (tension)", 3000, 3000, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_FORMULAS, true},
      {"N -3000 alone", -3000, 0, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_FORMULAS, true},
      {"bottom flange, M_y -3000", -1000, -3000, LAYOUT_BOTTOM_FLANGE, CRITICAL_STRESS_FORMULAS, true},
      {"bottom flange, M_y 3000", -1000, 3000, LAYOUT_BOTTOM_FLANGE, CRITICAL_STRESS_FORMULAS, false},
      {"eigenvalue tool", -3000, 3000, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_TOOL, false},
      {"given alpha_cr 3", -3000, 3000, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_GIVEN, false},
      {"U stiffeners", -3000, 3000, LAYOUT_TOP_FLANGE, CRITICAL_STRESS_FORMULAS, true},
  };
  for (int method : {BUCKLING_METHOD_REDUCED_STRESS, BUCKLING_METHOD_EFFECTIVE_AREA}) {
    const bool effective = method == BUCKLING_METHOD_EFFECTIVE_AREA;
    SCOPED_TRACE(effective ? "effective widths" : "reduced stresses");
    for (const Box_Row& row : box_rows) {
      SCOPED_TRACE(row.source);
      Box_Options options;
      options.layout = row.layout;
      options.source = row.source_of_alpha;
      options.alpha_cr = row.source_of_alpha == CRITICAL_STRESS_GIVEN ? 3.0 : 0.0;
      if (Has(row.source, "U stiffeners")) options.stiffener = U_Stiffener();
      const Load_Combination forces = Forces(row.N, 100, row.M_y);
      const Verified v = Verify_Box(method, 968, 16, w, forces, 1, options);
      const Verified m = Verify_Box(method, 968, 16, mirrored, forces, 1, options);
      Expect_Same_Pair(v, m, effective, row.two, row.two);
      if (Has(row.source, "U stiffeners")) {
        // Lumped as the flats are: the lumped U stiffeners govern.
        EXPECT_TRUE(Has(v.list, "beide Steifen mit")) << v.list;
        EXPECT_TRUE(Has(v.list, " (beide Steifen gemeinsam)\n")) << v.list;
      }
      if (row.source_of_alpha != CRITICAL_STRESS_FORMULAS) {
        // The tool and a given alpha_cr: the columns the method takes for
        // its flats, pi² E I_sl/(A_sl a²) with the strip of each flat's
        // strut (Figure A.1, the flat of no width), whichever side they are
        // read from: by reduced stresses the flat between the narrower pair
        // of sub-panels (strip 440 mm, A_sl 84.80 cm², I_sl 740.6 cm⁴): 289.6
        // N/mm²; by effective widths each flat's, 440 and 450 mm (86.40 cm²,
        // 743.0 cm⁴): 289.6 and 285.2.
        const std::vector<std::string> columns = !effective ? std::vector<std::string>{"289.6"}
                                                            : std::vector<std::string>{"289.6", "285.2"};
        for (const Verified* r : {&v, &m})
          for (const std::string& sigma_cr_c : columns)
            EXPECT_TRUE(Has(r->list, "σ╬\\cr,c,sl╬r = "_cp + sigma_cr_c + " N/mm²\n"_cp)) << r->list;
      }
      // The girder turned over with its loads is the same girder.
      if (row.layout == LAYOUT_TOP_FLANGE && row.source_of_alpha == CRITICAL_STRESS_FORMULAS) {
        options.layout = LAYOUT_BOTTOM_FLANGE;
        const Verified t = Verify_Box(method, 968, 16, w, Forces(row.N, 100, row.M_y, BOTTOM), 0, options);
        ASSERT_EQ(t.failed, 0);
        EXPECT_NEAR(t.record.U, v.record.U, 1e-9);
      }
    }
  }

  const struct Web_Row {
    const char* source;
    double y_1, y_2, N, M_y;
    bool two;
    bool lumped;  // the lumped flats govern sigma_cr,p
  } web_rows[] = {
      {"both flats compressed", 300, 600, 0, 3000, true, true},
      {"the lower flat in tension", 300, 900, 0, 3000, false, false},
      {"uniform compression", 300, 900, -3000, 0, true, true},
      {"hogging: both flats in tension", 300, 600, 0, -3000, false, false},
  };
  for (int method : {BUCKLING_METHOD_REDUCED_STRESS, BUCKLING_METHOD_EFFECTIVE_AREA}) {
    const bool effective = method == BUCKLING_METHOD_EFFECTIVE_AREA;
    SCOPED_TRACE(effective ? "effective widths, web" : "reduced stresses, web");
    for (const Web_Row& row : web_rows) {
      SCOPED_TRACE(row.source);
      const Verified v = Verify_Web(method, row.y_1, row.y_2, row.N, row.M_y, false, 1);
      const Verified t = Verify_Web(method, row.y_1, row.y_2, row.N, row.M_y, true, 1);
      Expect_Same_Pair(v, t, effective, row.two, row.lumped);
    }
  }
}
