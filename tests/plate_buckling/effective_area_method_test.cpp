// The effective cross-section method on girder G1 (welded I, web 1500 × 10,
// flanges 400 × 25, S355, a 3000, gamma_M0 1.0, gamma_M1 1.1, eta 1.2,
// rigid end post) against hand calculations to EN 1993-1-5:
//  - section values, closed forms: A = 1500·10 + 2·400·25 = 350.00 cm²,
//    z_s = 775.0, I_y = 10·1500³/12 + 2 (400·25³/12 + 400·25·762.5²) =
//    1 444 166.67 cm⁴; M_y,Ed 5000 kNm (compressing the top) gives sigma =
//    M z_s/I_y = ±268.3 N/mm², V_z 1000 kN tau = V/(t_w h_w) = 66.7 N/mm²;
//  - U_p: the effective section of 4.3/4.4 (its own test shows the hand
//    calculation): M_Rd,o = 355 W_o/1.1 = 5649.35 kNm, 5000/5649.35 = 0.885;
//  - U_v (5.2 to 5.4): V_bw,Rd = 1440.53 kN, V_bf,Rd = 14.76 kN, V_b,Rd
//    1455.3 kN, 1000/1455.3 = 0.687; eta_3 = 1000/1440.53 = 0.694;
//  - U_f (6.1 to 6.5), F_z,Ed 300 kN, s_s 100, type a: k_F = 6 + 2 (1500/
//    3000)² = 6.5, F_cr = k_F pi² E t_w³/(12 (1 - nu²) h_w) = 822.46 kN, m_1 =
//    40, m_2 = 0.02 (1500/25)² = 72, l_y = 100 + 50 (1 + sqrt 112) = 679.15,
//    F_y = 2410.98 kN, lambda_F = 1.7122, chi_F = 0.2920, F_Rd = 640.08 kN,
//    U_f = 300/640.08 = 0.469;
//  - 7.2: eta_2 + 0.8 eta_1 = 0.469 + 0.708 = 1.177 <= 1.4, U_pfi = 0.841;
//    eta_2 + (eta_3 (1 - F/(2 V)))^1.6 = 0.469 + (0.694·0.85)^1.6 = 0.899.
#include "plate_buckling/effective_area_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_values.h"
#include "materials/nad_set.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "plate_buckling/shear_buckling.h"

using namespace buckling_test;

namespace {

// Half a unit of the third printed decimal.
constexpr double U_TOLERANCE = 0.0005;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The annex "EC-Standard" with a chosen shear-lag note.
class Annex_Note_Scope {
 public:
  explicit Annex_Note_Scope(int note) : annex_(0) { Current_NAD_Set.ec3.ec3_8.shear_lag_note = note; }

 private:
  Annex_Scope annex_;
};

struct G1_Method {
  Buckling_Panel_Model model;
  explicit G1_Method(double M_kNm = 5000.0, double V_kN = 0.0) {
    Init_Buckling_Panel_Model(&model);
    model.girder = Girder_G1();
    model.a = 3000.0;
    model.bearing_stiffener = END_POST_RIGID;
    model.gamma_M0 = 1.0;
    model.gamma_M1 = 1.1;
    model.stability_check = 1;  // the default option: resistances with gamma_M1
    model.max_iterations = 10;  // the default: the stress distribution is iterated
    model.M_Ed = -M_kNm * 1e6;  // M_y compressing the top, with the method's sign
    model.V_Ed = V_kN * 1e3;
  }
  // A run on a copy of the model, so that silent and printing runs start alike.
  int Run(Buckling_Panel_Model* out, std::FILE* list = nullptr, int depth = 1) const {
    *out = model;
    return Verify_Effective_Area_Method(out, list, depth, 0, 0.0, 0);
  }
};

void Expect_Same_Utilisations(const Buckling_Panel_Model& a, const Buckling_Panel_Model& b) {
  EXPECT_DOUBLE_EQ(a.U_p, b.U_p);
  EXPECT_DOUBLE_EQ(a.U_v, b.U_v);
  EXPECT_DOUBLE_EQ(a.U_pvi, b.U_pvi);
  EXPECT_DOUBLE_EQ(a.U_f, b.U_f);
  EXPECT_DOUBLE_EQ(a.U_pfi, b.U_pfi);
  EXPECT_DOUBLE_EQ(a.U_vfi, b.U_vfi);
  EXPECT_DOUBLE_EQ(a.U, b.U);
  EXPECT_EQ(a.preconditions_not_met, b.preconditions_not_met);
}

}  // namespace

TEST(EffectiveAreaMethod, G1BendingAndShear) {
  const Annex_Note_Scope annex(3);
  const G1_Method g(5000.0, 1000.0);
  Buckling_Panel_Model silent, printed;
  EXPECT_EQ(g.Run(&silent), 0);
  EXPECT_EQ(Get_Plastic_Moduli_Mode(), 0);
  const output_test::List_Capture list;
  EXPECT_EQ(g.Run(&printed, list.get(), 1), 0);
  EXPECT_EQ(Get_Plastic_Moduli_Mode(), 0);
  EXPECT_NEAR(printed.U_p, 0.885, U_TOLERANCE);
  EXPECT_NEAR(printed.U_v, 0.687, U_TOLERANCE);
  EXPECT_EQ(printed.U_pvi, 0.0);
  EXPECT_EQ(printed.U_f, 0.0);
  EXPECT_EQ(printed.U_pfi, 0.0);
  EXPECT_EQ(printed.U_vfi, 0.0);
  EXPECT_NEAR(printed.U, 0.885, U_TOLERANCE);
  EXPECT_EQ(printed.preconditions_not_met, 0);
  Expect_Same_Utilisations(silent, printed);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "Schubverzerrungen werden vernachlässigt."_cp));
  EXPECT_TRUE(Contains(text, "Querschnittswerte: A = 350.00 cm²,  z╬\\s╬r = 775.0 mm, I╬\\y╬r = 1444166.67 cm╬/4╬r"_cp))
      << text;
  EXPECT_TRUE(Contains(
      text, "extremale Querschnittsspannungen: ╠╬\\o╬r = 268.3 N/mm², ╠╬\\u╬r = -268.3 N/mm², Í = 66.7 N/mm²\n"_cp));
  const std::string class_line = std::string("Querschnittsklasse: 4  ê  Nachweis für Plattenbeulen erforderlich "_cp) +
                                 Get_Red_Alarm_Marker();
  EXPECT_TRUE(Contains(text, class_line.c_str())) << text;
  const size_t total = text.find("Gesamtausnutzung");
  ASSERT_NE(total, std::string::npos);
  EXPECT_NE(text.find("U = 0.885  <  1", total), std::string::npos);
}

TEST(EffectiveAreaMethod, G1PatchLoadInteractions) {
  const Annex_Note_Scope annex(3);
  G1_Method g(5000.0, 1000.0);
  g.model.F_z_Ed = 300e3;
  g.model.s_s = 100.0;
  Buckling_Panel_Model silent, printed;
  EXPECT_EQ(g.Run(&silent), 0);
  const output_test::List_Capture list;
  EXPECT_EQ(g.Run(&printed, list.get(), 1), 0);
  Expect_Same_Utilisations(silent, printed);
  // F_Rd = 638.73 kN with F_cr = 0.9 k_F E t_w³/h_w (EN 1993-1-5 (6.5)):
  // eta_2 = 300/638.73 = 0.470.
  EXPECT_NEAR(printed.U_f, 0.470, U_TOLERANCE);
  EXPECT_NEAR(printed.U_pfi, 0.841, U_TOLERANCE);
  EXPECT_NEAR(printed.U_vfi, 0.470 + std::pow(0.694 * 0.85, 1.6), 0.001);
  EXPECT_NEAR(printed.U, 0.900, U_TOLERANCE);  // 0.46968 + (0.6941·0.85)^1.6 = 0.8997
  EXPECT_DOUBLE_EQ(printed.U, printed.U_vfi);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "Í = 66.7 N/mm², ╠╬\\z╬r = 300.0 N/mm²\n"_cp)) << text;
  EXPECT_TRUE(Contains(text, "638.73"));
  EXPECT_TRUE(Contains(text, "┴╬\\2╬r + 0.8╬/.╬r┴╬\\1╬r = 1.178  <  1.4  ê  1.178/1.4 = 0.841  <  1"_cp)) << text;
  EXPECT_TRUE(Contains(text, "= 0.900  <  1"));
}

// G1 without an end post takes chi_w of the non-rigid column of Table 5.1
// (EN 1993-1-5 Figure 5.1 a)); once its web contributed nothing (chi_w 0),
// and the run failed on V_b,Rd = V_bf,Rd = 14.76 kN (U_v 67.7), under
// M 6000 kNm (no flange part) with a calculation error.  By hand: tau_cr =
// 6.34 sigma_E = 53.481, lambda_w = 0.76 (355/53.481)^(1/2) = 1.9581, chi_w
// = 0.83/1.9581 = 0.4239, V_bw,Rd = 0.4239 2794.90 = 1184.73 kN.
//  - M 5000 kNm: V_b,Rd = 1184.73 + 14.76 = 1199.49 kN, U_v = 0.834;
//  - M 6000 kNm > M_f,Rd 5413.75 kNm: V_b,Rd = V_bw,Rd, U_v = 1000/1184.73 =
//    0.844; eta_1 = 6000/M_pl,Rd (7410.63 kNm, 2 400 25 762.5 + 10 1500²/4
//    = 20 875 000 mm³ at 355) = 0.8096, eta_1,lim = 5413.75/7410.63 =
//    0.7305, U_pvi = 0.8096 + 0.2695 (2 0.844 - 1)² = 0.937 (7.1(1)).
TEST(EffectiveAreaMethod, G1WithoutEndPostTakesTheNonRigidColumnOfTable51) {
  const Annex_Note_Scope annex(3);
  {
    G1_Method g(5000.0, 1000.0);
    g.model.bearing_stiffener = END_POST_NONE;
    Buckling_Panel_Model run;
    const output_test::List_Capture list;
    EXPECT_EQ(g.Run(&run, list.get(), 1), 0);
    EXPECT_NEAR(run.U_v, 0.834, U_TOLERANCE);
    const std::string text = list.text();
    EXPECT_TRUE(Contains(text, "V╬\\bw,Rd╬r = (╝╬\\w╬r╬/.╬rf╬\\y╬r╬/.╬rh╬\\w╬r╬/.╬rt╬\\w╬r) / (3╬/1/2╬r╬/.╬r└╬\\M1╬r) = 1184.73 kN"_cp))
        << text;
    EXPECT_FALSE(Contains(text, "Fehler bei der Berechnung")) << text;
  }
  {
    G1_Method g(6000.0, 1000.0);
    g.model.bearing_stiffener = END_POST_NONE;
    Buckling_Panel_Model run;
    EXPECT_EQ(g.Run(&run), 0);
    EXPECT_NEAR(run.U_v, 0.844, U_TOLERANCE);
    EXPECT_NEAR(run.U_pvi, 0.937, U_TOLERANCE);
  }
}

TEST(EffectiveAreaMethod, ShearLagOfTheFlanges) {
  // EN 1993-1-5 Table 3.1 and 3.3, b_0 = 200, L_e = 2000: kappa = 0.1;
  // beta_1 = 1/(1 + 6.4·0.01) = 0.9398, beta_2 = 1/(1 + 6 (0.1 - 1/250) +
  // 1.6·0.01) = 0.6281, beta_0 = (0.55 + 0.25) beta_1 = 0.7519.  Note 3:
  // b_eff = 2·200·beta^0.1; note 2: 2·200·beta.
  struct Row {
    const char* source;
    int note, location;
    const char* lines[2];
  } rows[] = {
      {"note 3, span: 400 x 0.9398^0.1", 3, 0, {"b╬\\fo╬r = 397.5 mm, b╬\\fu╬r = 397.5 mm"_cp, ""}},
      {"note 3, support: 400 x 0.6281^0.1",
       3,
       1,
       {"Faktor ╗╬\\ult╬r = ╗╬/ı╬r = 0.955,  ╗ = 0.628,  ı = 0.100\n"_cp,
        "Ersatzbreiten aus Schubverzerrung b╬\\fo╬r = 381.8 mm, b╬\\fu╬r = 381.8 mm\n"_cp}},
      {"note 3, girder end: 400 x 0.7519^0.1", 3, 2, {"b╬\\fo╬r = 388.8 mm, b╬\\fu╬r = 388.8 mm"_cp, ""}},
      {"note 2, support: 400 x 0.6281", 2, 1, {"Faktor ╗╬\\ult╬r = 0.63\n"_cp, "b╬\\fo╬r = 251.3 mm, b╬\\fu╬r = 251.3 mm"_cp}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Annex_Note_Scope annex(row.note);
    G1_Method g;
    g.model.L_e = 2000.0;
    g.model.location = row.location;
    Buckling_Panel_Model run;
    const output_test::List_Capture list;
    EXPECT_EQ(g.Run(&run, list.get(), 1), 0);
    const std::string text = list.text();
    for (const char* line : row.lines) EXPECT_TRUE(Contains(text, line)) << text;
    EXPECT_EQ(Get_Plastic_Moduli_Mode(), 0);
  }
}

TEST(EffectiveAreaMethod, UnknownShearLagNoteFallsBackToNoteThree) {
  // A note the program does not know gave beta_ult 0 and a flange of width
  // 0; it is taken as note 3 (EN 1993-1-5 3.3(1) NOTE 1) with a purple
  // line: the same 381.8 mm as note 3 at the support.
  const Annex_Note_Scope annex(5);
  G1_Method g;
  g.model.L_e = 2000.0;
  g.model.location = 1;
  Buckling_Panel_Model run;
  const output_test::List_Capture list;
  EXPECT_EQ(g.Run(&run, list.get(), 1), 0);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "Anmerkung 5")) << text;
  EXPECT_TRUE(Contains(text, Get_Purple_Alarm_Marker()));
  EXPECT_TRUE(Contains(text, "b╬\\fo╬r = 381.8 mm, b╬\\fu╬r = 381.8 mm"_cp));
  EXPECT_GT(run.U_p, 0.885);  // narrower flanges, higher utilisation
}

TEST(EffectiveAreaMethod, NarrowFlangeWithoutShearLag) {
  // b_f 398: b_0 = 199 < L_e/50 = 10000/50 = 200.
  const Annex_Note_Scope annex(3);
  G1_Method g;
  g.model.girder.b_fo = g.model.girder.b_fu = 398.0;
  g.model.L_e = 10000.0;
  Buckling_Panel_Model run;
  const output_test::List_Capture list;
  EXPECT_EQ(g.Run(&run, list.get(), 1), 0);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "b╬\\0╬r = b╬\\fo╬r/2 = 199.0 mm  <  L╬\\e╬r/50 = 200.0 mm  ê  ohne Schubverzerrung"_cp));
  EXPECT_EQ(text.find("Ersatzbreiten"), std::string::npos);
}

// b_0 = b_f/2 against L_e/50 (EN 1993-1-5 3.1(1)), decided within 0.001 mm,
// with the digits that show the relation the line states: L_e = 10002.5
// mm gives 200.05 mm, which b_0 = 200.0495 mm reaches within the tolerance
// ("200.05 ≥ 200.05", once "200.0 ≥ 200.1"); L_e = 10000 mm gives 200 mm.
TEST(EffectiveAreaMethod, TheShearLagBoundShowsItsRelation) {
  const Annex_Note_Scope annex(3);
  const struct Row {
    const char* source;
    double b_f, L_e;
    const char* line;  // UTF-8
  } rows[] = {
      {"below", 399.9, 10000.0, "b╬\\0╬r = b╬\\fo╬r/2 = 199.9 mm  <  L╬\\e╬r/50 = 200.0 mm  ê  ohne Schubverzerrung"},
      {"just below", 399.996, 10000.0, "b╬\\0╬r = b╬\\fo╬r/2 = 199.998 mm  <  L╬\\e╬r/50 = 200.0 mm  ê  ohne Schubverzerrung"},
      {"at", 400.0, 10000.0, "b╬\\0╬r = b╬\\fo╬r/2 = 200.0 mm  ‗  L╬\\e╬r/50 = 200.0 mm:"},
      {"just above", 400.06, 10000.0, "b╬\\0╬r = b╬\\fo╬r/2 = 200.03 mm  ‗  L╬\\e╬r/50 = 200.0 mm:"},
      {"within the tolerance below", 400.099, 10002.5, "b╬\\0╬r = b╬\\fo╬r/2 = 200.05 mm  ‗  L╬\\e╬r/50 = 200.05 mm:"},
      {"far above", 600.0, 10000.0, "b╬\\0╬r = b╬\\fo╬r/2 = 300.0 mm  ‗  L╬\\e╬r/50 = 200.0 mm:"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    G1_Method g;
    g.model.girder.b_fo = g.model.girder.b_fu = row.b_f;
    g.model.L_e = row.L_e;
    Buckling_Panel_Model run;
    const output_test::List_Capture list;
    g.Run(&run, list.get(), 1);
    EXPECT_TRUE(Contains(list.text(), cp850::Utf8_To_Cp850(row.line).c_str())) << list.text();
  }
}

TEST(EffectiveAreaMethod, Refusals) {
  const Annex_Note_Scope annex(3);
  struct Row {
    const char* source;
    int kind, biaxial;
    const char* line;
  } rows[] = {
      {"T section", PROFILE_T, 0, "ist für diesen Profiltyp nicht zugelassen"_cp},
      {"biaxial", PROFILE_I, 1, "ist für zweiachsige Beanspruchung nicht möglich"_cp},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    G1_Method g(5000.0, 1000.0);
    g.model.girder.kind = row.kind;
    g.model.biaxial = row.biaxial;
    Buckling_Panel_Model run;
    const output_test::List_Capture list;
    EXPECT_EQ(g.Run(&run, list.get(), 1), 1);
    EXPECT_TRUE(Contains(list.text(), row.line));
    EXPECT_TRUE(Contains(list.text(), Get_Red_Alarm_Marker()));
    EXPECT_EQ(run.U, 0.0);
    EXPECT_EQ(run.U_p, 0.0);
    EXPECT_EQ(Get_Plastic_Moduli_Mode(), 0);
  }
}

TEST(EffectiveAreaMethod, EarlyEnds) {
  const Annex_Note_Scope annex(3);
  {
    // V 0.0005 N alone: nothing to verify, nothing written.
    G1_Method g(0.0, 0.0);
    g.model.V_Ed = 0.0005;
    Buckling_Panel_Model run;
    const output_test::List_Capture list;
    EXPECT_EQ(g.Run(&run, list.get(), 2), 0);
    EXPECT_TRUE(list.text().empty());
    EXPECT_EQ(run.U, 0.0);
  }
  // Class-3 girder, web 1000 × 12, flanges 320 × 20, S355 (eps 0.8136): web
  // d/t = 83.3 between 83 eps = 67.5 and 124 eps = 100.9 in bending (EN
  // 1993-1-1 Table 5.2), flanges c/t = 7.7 below 10 eps = 8.14: class 3.
  const Cross_Section class_3 = Welded_S355_Girder(PROFILE_I, 1000.0, 12.0, 320.0, 20.0);
  {
    // With "class 4 only" and no shear it is not reduced for buckling, yet
    // held against its gross section (EN 1993-1-5 4.6 with W_eff = W_el at
    // the compression flange's mid-plane, gamma_M1), never passed on
    // nothing computed: I_y = 12·1000³/12 + 2·(320·20³/12 + 320·20·510²) =
    // 432,970.67 cm⁴, W = I_y/510 mm = 8,489,621 mm³, U = 1000·10⁶·1.1/(355·W)
    // = 0.3650 (it once read 0, "Nachweis wird nicht geführt").
    G1_Method g(1000.0, 0.0);
    g.model.girder = class_3;
    g.model.class_4_only = 1;
    Buckling_Panel_Model run;
    const output_test::List_Capture list;
    EXPECT_EQ(g.Run(&run, list.get(), 1), 0);
    EXPECT_FALSE(Contains(list.text(), "Nachweis wird nicht geführt"_cp)) << list.text();
    const double W = (12.0 * 1.0e9 / 12.0 + 2.0 * (320.0 * 8000.0 / 12.0 + 320.0 * 20.0 * 510.0 * 510.0)) / 510.0;
    EXPECT_NEAR(run.U, 1000.0e6 * 1.1 / (355.0 * W), 1e-4);
    EXPECT_NEAR(run.U_p, run.U, 1e-9);
    EXPECT_EQ(Get_Plastic_Moduli_Mode(), 0);
  }
  {
    // With shear it is verified; the class line says the check is for
    // information.
    G1_Method g(1000.0, 500.0);
    g.model.girder = class_3;
    g.model.class_4_only = 1;
    Buckling_Panel_Model run;
    const output_test::List_Capture list;
    EXPECT_EQ(g.Run(&run, list.get(), 2), 0);
    const std::string text = list.text();
    const std::string info =
        std::string("Nachweis für Plattenbeulen nicht erforderlich (zur Info) "_cp) + Get_Purple_Alarm_Marker() + "\n";
    EXPECT_TRUE(Contains(text, info.c_str())) << text;
    EXPECT_EQ(text.find("Nachweis wird nicht geführt"_cp), std::string::npos);
    EXPECT_GT(run.U_v, 0.0);
  }
  for (int depth = 0; depth <= 2; ++depth) {
    // All tension: N 1000 kN in tension.  Nothing buckles, but the gross
    // section is verified (it used to pass with U = 0): EN 1993-1-5 4.6 with
    // A_eff = A, eta_1 = 1000/(355·35000/1.0/1000) = 0.0805.
    SCOPED_TRACE(depth);
    G1_Method g(0.0, 0.0);
    g.model.N_Ed = -1000e3;
    Buckling_Panel_Model run;
    const output_test::List_Capture list;
    EXPECT_EQ(g.Run(&run, list.get(), depth), 0);
    EXPECT_TRUE(Contains(list.text(), "kein Beulen")) << list.text();
    EXPECT_TRUE(Contains(list.text(), "|N╬\\Ed╬r|/N╬\\Rd╬r"_cp)) << list.text();
    EXPECT_NEAR(run.U, 1000.0 / (355.0 * 35000.0 / 1000.0), 1e-9);
  }
}

TEST(EffectiveAreaMethod, PatchLoadWithoutCriticalFactorIsACalculationError) {
  // A patch load alone with the critical load factor given as 0: no F_cr,
  // no resistance; the error follows to the result.
  const Annex_Note_Scope annex(3);
  G1_Method g(0.0, 0.0);
  g.model.F_z_Ed = 300e3;
  g.model.s_s = 100.0;
  g.model.coefficient_source = COEFFICIENTS_GIVEN;
  Buckling_Panel_Model run;
  const output_test::List_Capture list;
  EXPECT_EQ(g.Run(&run, list.get(), 1), 1);
  EXPECT_TRUE(Contains(list.text(), "Fehler bei der Berechnung"));
  EXPECT_EQ(run.U_f, 0.0);
}

TEST(EffectiveAreaMethod, GoverningPartialUtilisation) {
  struct Row {
    const char* source;
    double parts[6];
    double U;
  } rows[] = {
      {"largest", {0.4, 0.9, 0.2, 0.5, 0.0, 0.1}, 0.9},
      {"first failed value wins", {0.4, -1.0, 0.2, 1.5, 0.0, -2.0}, -1.0},
      {"failed after a larger one", {0.4, 0.9, 0.0, -1.0, 0.0, 0.0}, -1.0},
      {"nothing", {0, 0, 0, 0, 0, 0}, 0.0},
      // std::max would drop a NaN: it is a failed step (-1).
      {"a part that is no number fails", {0.4, 0.9, std::nan(""), 0.5, 0.0, 0.0}, -1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Buckling_Panel_Model model;
    model.U_p = row.parts[0];
    model.U_v = row.parts[1];
    model.U_pvi = row.parts[2];
    model.U_f = row.parts[3];
    model.U_pfi = row.parts[4];
    model.U_vfi = row.parts[5];
    EXPECT_EQ(Governing_Partial_Utilisation(&model), row.U);
  }
}

TEST(EffectiveAreaMethod, ToolFactorOfTheWebInBending) {
  // Eigenvalue tool with combined loading, G1 in pure bending: the web
  // panel a/b = 3000/1500 = 2 with psi = -1 has k_sigma = 23.9 (EN
  // 1993-1-5 Table 4.1), sigma_cr = 23.9·189 800 (10/1500)² = 201.6 N/mm²;
  // the web edge stress 268.3·750/775 = 259.6 gives alpha_cr = 0.777
  // (the tool's plate is the long plate's value within 1 %).
  const Annex_Note_Scope annex(3);
  G1_Method g;
  g.model.coefficient_source = COEFFICIENTS_BY_EIGENVALUES;
  g.model.combined = 1;
  Buckling_Panel_Model run;
  const output_test::List_Capture list;
  g.Run(&run, list.get(), 1);
  EXPECT_NEAR(run.alpha_cr[BUCKLING_WEB], 0.777, 0.008);
  EXPECT_TRUE(Contains(list.text(), "Beulwerte╬r ╬S(Z9-Werkzeug)"_cp)) << list.text();
}

TEST(EffectiveAreaMethod, ShearLagKeepsBoxFlangeStiffenersAtTheirPlace) {
  // Box h 1000, b 800, t_w 10, t_f 20 at a support, L_e 2000, note 3, one
  // flat 60 × 6 in the top flange (EN 1993-1-5 Table 3.1 and 3.3): b_0 =
  // 400 - 5 = 395, A_sl = 360/2 = 180, alpha_0 = (1 + 180/(395·20))^1/2 =
  // 1.01133, kappa = 0.19974, beta_2 = 1/(1 + 6 (kappa - 1/(2500 kappa)) +
  // 1.6 kappa²) = 0.44440, beta^kappa = 0.85045, b_eff = 2·0.85045·395 + 10
  // = 681.85: each side loses d = 59.07, so a stiffener 100 from the web
  // moves to 40.93; one 30 from the web would leave the flange.
  const Annex_Note_Scope annex(3);
  struct Row {
    double position;
    int result;
    double moved;
  } rows[] = {{100.0, 0, 100.0 - 59.074}, {30.0, 1, 0.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.position);
    G1_Method g(1000.0, 0.0);
    g.model.girder = Welded_S355_Girder(PROFILE_BOX, 960.0, 10.0, 800.0, 20.0);
    g.model.L_e = 2000.0;
    g.model.location = 1;
    Buckling_Stiffener_Group& top = g.model.groups[BUCKLING_TOP_FLANGE];
    top.count = 1;
    top.stiffener = Flat_Stiffener(60.0, 6.0);
    top.stiffener.material.grade = 2;
    top.positions[0] = row.position;
    top.sub_panel_numbers[0] = 1;
    top.sub_panel_numbers[1] = 2;
    Buckling_Panel_Model run;
    const output_test::List_Capture list;
    EXPECT_EQ(g.Run(&run, list.get(), 1), row.result);
    const std::string text = list.text();
    if (row.result) {
      EXPECT_TRUE(Contains(text, "Fehler bei Ermittlung der Ersatzbreiten aus Schubverzerrung")) << text;
    } else {
      EXPECT_NEAR(run.groups[BUCKLING_TOP_FLANGE].positions[0], row.moved, 0.01);
      EXPECT_TRUE(Contains(text, "b╬\\fo╬r = 681.9 mm"_cp)) << text;
    }
    EXPECT_EQ(Get_Plastic_Moduli_Mode(), 0);
  }
}
