// The effective section's moduli are referred to both flanges, with the
// option "A_eff allein aus Druck-, W_eff allein aus Biegebeanspruchung" as
// without it (EN 1993-1-5 4.6, (4.14): the fibre of the effective section
// with the largest stress governs), so that a tension flange beyond f_y
// fails: under N and M_y with no plate reduced, the option on and off,
// "nur Klasse 4" on and off and the reduced stress method give one U, the
// stress at the worse flange's mid-plane over f_y/gamma_M1, for a girder
// and its mirror.  Hand calculations, S235, gamma_M0 1.0, gamma_M1 1.1
// with the stability check of EN 1993-1-1 6.3 (the program's default), a
// 2500, welded without fillets; section values from rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_check.h"
#include "output/list_capture.h"
#include "platform/cp850_text.h"
#include "plate_buckling/effective_area_method.h"
#include "plate_buckling/reduced_stress_method.h"

using namespace buckling_test;

namespace {

constexpr double F_Y = 235.0;
constexpr double GAMMA_M1 = 1.1;
// Half a unit of the third printed decimal of U (both methods round there).
constexpr double U_TOLERANCE = 0.0005;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A plate of the section by hand: area b t, centroid z (from the top), own
// second moment b t³/12.
struct Plate {
  double b, t, z;
};

// The stress at depth z (from the top, mm) of a section of plates under N
// (kN, compression positive) and M_y (kNm, sagging positive: compresses
// the top), compression positive, N/mm².
double Hand_Stress(const std::vector<Plate>& plates, double N_kN, double M_kNm, double z) {
  double A = 0.0, S = 0.0;
  for (const Plate& p : plates) {
    A += p.b * p.t;
    S += p.b * p.t * p.z;
  }
  const double z_s = S / A;
  double I = 0.0;
  for (const Plate& p : plates) I += p.b * p.t * p.t * p.t / 12.0 + p.b * p.t * (p.z - z_s) * (p.z - z_s);
  return N_kN * 1e3 / A + M_kNm * 1e6 * (z_s - z) / I;
}

// A welded girder (I kind 4, box kind 16) with a web h_w × t_w and flanges
// b_o × t_o (top), b_u × t_u (bottom), S235, checked.
Cross_Section Welded(int kind, double h_w, double t_w, double b_o, double t_o, double b_u, double t_u) {
  Cross_Section g;
  Init_Cross_Section(&g);
  g.kind = kind;
  g.h = h_w + t_o + t_u;
  g.t_w = t_w;
  g.b_fo = b_o;
  g.t_fo = t_o;
  g.b_fu = b_u;
  g.t_fu = t_u;
  g.through_welded_top = g.through_welded_bottom = 1;
  g.material.grade = 0;
  EXPECT_EQ(Check_Cross_Section(&g, nullptr, 0, ""), 0);
  return g;
}

// The same girder turned over (its mirror about the horizontal axis).
Cross_Section Turned(const Cross_Section& girder) {
  Cross_Section g = girder;
  std::swap(g.b_fo, g.b_fu);
  std::swap(g.t_fo, g.t_fu);
  EXPECT_EQ(Check_Cross_Section(&g, nullptr, 0, ""), 0);
  return g;
}

Buckling_Panel_Model Model(const Cross_Section& girder, double N_kN, double M_kNm) {
  Buckling_Panel_Model model;
  Init_Buckling_Panel_Model(&model);
  model.girder = girder;
  model.a = 2500.0;
  model.bearing_stiffener = 1;
  model.gamma_M0 = 1.0;
  model.gamma_M1 = GAMMA_M1;
  model.stability_check = 1;
  model.max_iterations = 10;
  model.N_Ed = N_kN * 1e3;    // compression positive
  model.M_Ed = -M_kNm * 1e6;  // the method's sign: M_y sagging compresses the top
  return model;
}

double Effective_Area_U(Buckling_Panel_Model model, int separate, int class_4_only, std::string* text = nullptr) {
  model.separate_A_W = separate;
  model.class_4_only = class_4_only;
  const output_test::List_Capture list;
  EXPECT_EQ(Verify_Effective_Area_Method(&model, list.get(), 2, 0, 0.0, 0), 0) << list.text();
  if (text) *text = list.text();
  return model.U;
}

double Reduced_Stress_U(Buckling_Panel_Model model) {
  EXPECT_EQ(Verify_Reduced_Stress_Method(&model, nullptr, 0, 0), 0);
  return model.U;
}

}  // namespace

// Welded I, web 997 × 6 (h 1032), top flange 400 × 25, bottom flange 120 ×
// 10, M_y 800 kNm compressing the top: A = 171.82 cm², z_s = 261.26 mm,
// I_y = 222 987.0 cm⁴; W_u = I_y/(1032 - 261.26 - 5) = 2912.05 cm³, M_Rd,u
// = 235 W_u/1.1 = 622.12 kNm, U = 800/622.12 = 1.286 (the tension flange
// at 274.7 N/mm² = 1.17 f_y); W_o = I_y/(261.26 - 12.5) = 8963.93 cm³,
// M_Rd,o = 1915.02 kNm.  (The hand values 2912.2 cm³ and 622.2 kNm that
// were quoted for this girder are these, rounded upwards.)  The girder is
// class 2: nothing is reduced, and the option gave 0.418 at the
// compression flange alone before.
TEST(TensionFlangeModuli, MonosymmetricIFailsAtItsTensionFlangeWithTheOptionAsWithout) {
  const Annex_Scope annex(0);
  const Cross_Section girder = Welded(PROFILE_I, 997.0, 6.0, 400.0, 25.0, 120.0, 10.0);
  const std::vector<Plate> plates = {{400.0, 25.0, 12.5}, {6.0, 997.0, 25.0 + 997.0 / 2.0}, {120.0, 10.0, 1027.0}};
  const double sigma_u = Hand_Stress(plates, 0.0, 800.0, 1027.0);
  EXPECT_NEAR(sigma_u, -274.7, 0.05);
  const double U_hand = std::fabs(sigma_u) * GAMMA_M1 / F_Y;
  EXPECT_NEAR(U_hand, 1.286, 0.0005);
  for (int separate : {0, 1}) {
    for (int class_4_only : {0, 1}) {
      SCOPED_TRACE("option " + std::to_string(separate) + ", nur Klasse 4 " + std::to_string(class_4_only));
      std::string text;
      EXPECT_NEAR(Effective_Area_U(Model(girder, 0.0, 800.0), separate, class_4_only, &text), U_hand, U_TOLERANCE);
      for (const char* part : {"W╬\\y,eff,u╬r = 2912.05 cm³", "M╬\\Rd,u╬r = (f╬\\y╬r", "= 622.12 kNm",
                               "M╬\\Rd,o╬r = (f╬\\y╬r", "= 1915.02 kNm", "/M╬\\Rd,u╬r"})
        EXPECT_TRUE(Contains(text, cp850::Utf8_To_Cp850(part).c_str())) << part << "\n" << text;
      EXPECT_FALSE(Contains(text, "Mittelebene des Druckflanschs")) << text;
    }
  }
  EXPECT_NEAR(Reduced_Stress_U(Model(girder, 0.0, 800.0)), U_hand, U_TOLERANCE);
  // Turned over under the hogging moment: the same girder.
  for (int separate : {0, 1}) EXPECT_NEAR(Effective_Area_U(Model(Turned(girder), 0.0, -800.0), separate, 0), U_hand, U_TOLERANCE);
  EXPECT_NEAR(Reduced_Stress_U(Model(Turned(girder), 0.0, -800.0)), U_hand, U_TOLERANCE);
}

// Every girder kind of both methods with its tension edge beyond f_y, and
// its mirror under the moment of the other sign, under N in tension, 0 and
// compression: the plates are stocky (no plate is reduced, in the bending
// pass nor in the axial pass of the option), so U is the larger stress at
// the flanges' mid-planes (the outer fibres of a flat) over f_y/gamma_M1,
// by the effective area method with the option on and off and with "nur
// Klasse 4" on and off, and by the reduced stress method.
TEST(TensionFlangeModuli, EveryKindAndItsMirrorGiveOneUByBothMethods) {
  const Annex_Scope annex(0);
  struct Row {
    const char* source;
    Cross_Section girder;
    std::vector<Plate> plates;  // by hand; empty: the kinds agree with each other
    double fibre_top, fibre_bottom;
    double M_kNm, N_kN;
  };
  // I: web 400 × 12, flanges 300 × 20 / 100 × 12 (h 432).
  const Cross_Section I = Welded(PROFILE_I, 400.0, 12.0, 300.0, 20.0, 100.0, 12.0);
  const std::vector<Plate> I_plates = {{300.0, 20.0, 10.0}, {12.0, 400.0, 220.0}, {100.0, 12.0, 426.0}};
  // Box: webs 388 × 10 (h 420), flanges 300 × 20 / 300 × 12.
  const Cross_Section box = Welded(PROFILE_BOX, 388.0, 10.0, 300.0, 20.0, 300.0, 12.0);
  const std::vector<Plate> box_plates = {{300.0, 20.0, 10.0}, {20.0, 388.0, 214.0}, {300.0, 12.0, 414.0}};
  // Flat: 200 × 20.
  Cross_Section flat;
  Init_Cross_Section(&flat);
  flat.kind = PROFILE_FLAT_BAR;
  flat.h = 200.0;
  flat.t_w = 20.0;
  EXPECT_EQ(Check_Cross_Section(&flat, nullptr, 0, ""), 0);
  // Rolled I (radius 27) and a welded hollow rectangle: the methods and the
  // mirror agree with each other.
  Cross_Section rolled = Welded(PROFILE_I, 262.0, 11.0, 300.0, 19.0, 300.0, 19.0);
  rolled.rolled = 1;
  rolled.r = 27.0;
  rolled.through_welded_top = rolled.through_welded_bottom = 0;
  EXPECT_EQ(Check_Cross_Section(&rolled, nullptr, 0, ""), 0);
  Cross_Section rhs;
  Init_Cross_Section(&rhs);
  rhs.kind = PROFILE_RHS;
  rhs.h = 300.0;
  rhs.t_w = 16.0;
  rhs.b_fo = 200.0;
  rhs.t_fo = 16.0;
  EXPECT_EQ(Check_Cross_Section(&rhs, nullptr, 0, ""), 0);
  const Row rows[] = {
      {"welded I", I, I_plates, 10.0, 426.0, 260.0, 300.0},
      {"box", box, box_plates, 10.0, 414.0, 520.0, 300.0},
      {"flat", flat, {{20.0, 200.0, 100.0}}, 0.0, 200.0, 34.0, 100.0},
      {"rolled I", rolled, {}, 0.0, 0.0, 450.0, 300.0},
      {"hollow rectangle", rhs, {}, 0.0, 0.0, 330.0, 300.0},
  };
  for (const Row& row : rows) {
    for (const bool mirror : {false, true}) {
      const Cross_Section girder = mirror && row.girder.kind != PROFILE_FLAT_BAR ? Turned(row.girder) : row.girder;
      const double M = mirror ? -row.M_kNm : row.M_kNm;
      for (const double N : {-row.N_kN, 0.0, row.N_kN}) {
        SCOPED_TRACE(std::string(row.source) + (mirror ? ", turned over" : "") + ", N " + std::to_string(N) +
                     " kN, M_y " + std::to_string(M) + " kNm");
        // U by hand where the plates are given (the girder as it stands:
        // the mirror's stresses are the original's turned over), else the
        // effective area method without the option, which every other
        // variant must give.
        double U = 0.0;
        if (!row.plates.empty()) {
          const double s_o = Hand_Stress(row.plates, N, row.M_kNm, row.fibre_top);
          const double s_u = Hand_Stress(row.plates, N, row.M_kNm, row.fibre_bottom);
          U = std::max(std::fabs(s_o), std::fabs(s_u)) * GAMMA_M1 / F_Y;
        } else {
          U = Effective_Area_U(Model(girder, N, M), 0, 0);
        }
        EXPECT_GT(U, 1.0);
        for (int separate : {0, 1})
          for (int class_4_only : {0, 1}) {
            SCOPED_TRACE("option " + std::to_string(separate) + ", nur Klasse 4 " + std::to_string(class_4_only));
            EXPECT_NEAR(Effective_Area_U(Model(girder, N, M), separate, class_4_only), U, U_TOLERANCE);
          }
        // The flat is one panel whose tension edge governs under N in
        // tension: that edge beside the compressed one is the per-point
        // verification of (10.5), held by its own tests.
        if (row.girder.kind != PROFILE_FLAT_BAR || N >= 0.0) {
          EXPECT_NEAR(Reduced_Stress_U(Model(girder, N, M)), U, U_TOLERANCE);
        }
      }
    }
  }
}
