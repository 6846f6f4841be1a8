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
//   (4.5.4); U = sigma/(rho_c f_y/gamma_M1) (10.5).
// Layout 1: h_w 968, t_f 16, clear panels 280 / 600 / 300, N -2860 kN, M_y
//   2860 kNm, V_z 286 kN: A = 606.40 cm², z_s = 479.86 mm, I_y = 1130443
//   cm⁴, sigma = 164.14 N/mm² at the flange's mid-plane; A_1 = 8480, I_1 =
//   740.6 cm⁴ (strip 440), A_2 = 8640, I_2 = 743.0 cm⁴ (strip 450); alone
//   799.7 (280 / 600) and 742.0 (600 / 300) N/mm²; y* = (8480·280 +
//   8640·880)/17120 = 582.8, b_2* = 597.2, a_c = 3381 mm: sigma_cr,sl =
//   372.5 N/mm² governs; lambda_p 0.7942, rho 0.9103, sigma_cr,c 289.6, xi
//   0.2863, e 56.5, i 29.55, alpha_e 0.6619, chi_c 0.6100, rho_c 0.7573, U
//   = 164.14/(0.7573·213.64) = 1.0145.
// Layout 2: h_w 976, t_f 12, clear panels 240 / 400 / 540, N -2000 kN, M_y
//   2000 kNm, V_z 200 kN: A = 512.00 cm², z_s = 475.93 mm, I_y = 907946
//   cm⁴, sigma = 140.08 N/mm²; A_1 = 5280, I_1 = 633.6 cm⁴, A_2 = 7080, I_2 =
//   679.3 cm⁴; alone 1151.5 and 497.8; y* = 469.1, b_2* = 710.9: 406.4
//   N/mm² governs; lambda_p 0.7604, rho 0.9346, sigma_cr,c 397.9, xi
//   0.0213, chi_c 0.6454, rho_c 0.6576, U = 0.9972.
// (The lumped stiffener once stood where the other stiffener was assumed to
// lie beyond the governing one, and at the resultant of the stresses alone:
// layout 1 at b_1* 430 / b_2* 750 mm, sigma_cr,sl 386.6, passed at 0.976
// while its mirror failed at 1.014; layout 2 gave 1.013 and 0.997.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "output/utilisation.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

// The box girder (kind 16) with webs h_w × 10 and flanges 1200 × t_f, S235,
// a = 2500, two flats 120 × 12 on the top flange with the clear sub-panels
// w_0, w_1, w_2 from the left web (the flats' centre lines at w_0 and w_0 +
// w_1 from the web's inner face; a flat is of no width at the plate).
Verified Verify_Box(int method, double h_w, double t_f, const double (&w)[3], const Load_Combination& forces,
                    int depth = 2) {
  const Web_Width_Mode_Scope mode(0);
  auto p = Buckling_Position(Welded_Girder(PROFILE_BOX, h_w, 10.0, 1200.0, t_f, 0), method);
  p->forces_at_unstiffened_centroid = 1;
  p->a = 2500.0;
  p->longitudinal_stiffeners = 1;
  Stiffener_Layout& top = p->layouts[LAYOUT_TOP_FLANGE];
  top.count = 2;
  top.section = Flat_Stiffener(120.0, 12.0);
  top.d_st0 = w[0] + 10.0;  // from the web's outer face
  top.d_st = w[1];
  return Verify(p.get(), forces, depth);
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
  } rows[] = {
      {"layout 1", 968, 16, {280, 600, 300}, Forces(-2860, 286, 2860), 1.0145, "582.8", "597.2", "372.5"},
      {"layout 2", 976, 12, {240, 400, 540}, Forces(-2000, 200, 2000), 0.9972, "469.1", "710.9", "406.4"},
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
