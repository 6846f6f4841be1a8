// The effective section of girder G1 (welded I, web 1500 × 10, flanges 400
// × 25, S355, a 3000, option 6.3: gamma_M1 1.1 for the resistances)
// against a hand calculation to EN 1993-1-5 4.3 and 4.4: the section
// analysis integrates the outlines exactly (A 350.00 cm², I_y 1 444 166.67
// cm⁴); M 5000 kNm compressing the top gives sigma at the web edges ±259.6
// (psi -1, rho 0.6909, b_c,eff 518.2: zone 231.85 mm at 25 + 207.3 + 115.9
// = 348.18), and the iteration on the effective section converges at psi
// -0.9137, rho 0.6592 (zone 267.12 at 365.24): z_s,eff 808.9, A_eff 323.29
// cm², I_eff 1 394 023 cm⁴, W_o = I_eff/(808.9 - 12.5) = 17 505.02 cm³,
// M_Rd,o = 355 · W_o/1.1 = 5649.35 kNm, 5000/5649.35 = 0.885.
#include "plate_buckling/effective_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_check.h"
#include "output/list_capture.h"
#include "platform/cp850_text.h"
#include "sketches/sketch_record.h"

using namespace buckling_test;

namespace {

struct Sketch_Call {
  Sketch_Record sketch;
  double dy, z_s, scale, width, height, sigma_o, sigma_u;
};
std::vector<Sketch_Call> Sketch_Calls;

void Record_Sketch(Sketch_Record* sketch, double dy, double z_s, std::FILE*, double scale, double width,
                   double height, int, double sigma_o, double sigma_u) {
  Sketch_Calls.push_back({*sketch, dy, z_s, scale, width, height, sigma_o, sigma_u});
}

struct G1_Effective {
  Buckling_Panel_Model model;
  Cross_Section S;
  Effective_Section_Input input;
  Effective_Section_Output output;
  Print_Settings settings;
  int error = 0, not_met = 0;
  G1_Effective(double N, double M, double t_f = 25.0) {
    Init_Buckling_Panel_Model(&model);
    model.girder = Girder_G1(t_f);
    EXPECT_EQ(model.girder.material.f_y, 355.0);
    Copy_Cross_Section(&model.girder, &S);
    model.a = 3000.0;
    model.N_Ed = N;
    model.M_Ed = M;
    model.gamma_M0 = 1.0;
    model.gamma_M1 = 1.1;
    model.stability_check = 1;
    model.max_iterations = 10;
    model.no_precondition_check = 1;
    input.S = &S;
    input.z_s0 = S.z_s;
    input.gamma = 1.1;
    settings.sketches = 0;
    input.settings = &settings;
  }
  int Run(std::FILE* list, int depth) {
    return Verify_Effective_Section(&model, &input, list, depth, &error, &not_met, &output);
  }
};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(EffectiveSection, G1BendingIteratesToItsOwnStressDistribution) {
  const Annex_Scope annex(0);
  G1_Effective g(0.0, -5000e6);
  EXPECT_NEAR(g.S.A, 35000.0, 0.01);
  EXPECT_NEAR(g.S.I_y, 1444166.67e4, 1e4);
  const output_test::List_Capture list;
  EXPECT_EQ(g.Run(list.get(), 1), 0);
  EXPECT_EQ(g.error, 0);
  const std::string text = list.text();
  EXPECT_NEAR(g.model.plate_holes[BUCKLING_WEB].width[0], 267.12, 0.01);
  EXPECT_NEAR(g.model.plate_holes[BUCKLING_WEB].centre[0], 365.24, 0.01);
  EXPECT_NEAR(g.model.U_p, 0.885, 0.0005);
  for (const char* part : {"nach 4 Iterationsschritten:",
                           "= 516.7 mm  (b╬\\e1╬r = 206.7 mm,  b╬\\e2╬r = 310.0 mm),  b╬\\t,eff╬r = 716.2 mm,  ψ = -0.914\n", "808.9", "323.29",
                           "17505.02", "19131.75", "10433.40", "5649.35", "= 0.885  <  1"})
    EXPECT_TRUE(Contains(text, cp850::Utf8_To_Cp850(part).c_str())) << part << "\n" << text;
}

TEST(EffectiveSection, G1WithoutIterationUsesTheGrossStresses) {
  const Annex_Scope annex(0);
  G1_Effective g(0.0, -5000e6);
  g.model.max_iterations = 0;
  g.Run(nullptr, 0);
  EXPECT_NEAR(g.model.plate_holes[BUCKLING_WEB].width[0], 231.85, 0.01);
  EXPECT_NEAR(g.model.plate_holes[BUCKLING_WEB].centre[0], 348.18, 0.01);
  EXPECT_NEAR(g.model.U_p, 0.879, 0.0005);
}

TEST(EffectiveSection, G1AxialForceWithAndWithoutSeparateAreaAndModulus) {
  const Annex_Scope annex(0);
  // sigma = 5000/350 = 142.9 uniform: psi 1, rho 0.2874, zone 1068.9 mm;
  // A_eff = 350 - 106.89 = 243.11 cm², N_Rd = 355 · 24 311/1.1 = 7845.8 kN,
  // eta_1 = 5000/7845.8 = 0.637.
  for (int separate : {1, 0}) {
    SCOPED_TRACE(separate);
    G1_Effective g(5000e3, 0.0);
    g.model.separate_A_W = separate;
    const output_test::List_Capture list;
    g.Run(list.get(), 1);
    const std::string text = list.text();
    EXPECT_NEAR(g.model.plate_holes[BUCKLING_WEB].width[0], 1068.9, 0.05);
    EXPECT_NEAR(g.model.U_p, 0.637, 0.0005);
    EXPECT_FALSE(Contains(text, "Widerstandsmoment╬r für"_cp)) << text;
    if (!separate) {
      EXPECT_TRUE(Contains(text, "nach 2 Iterationsschritten:")) << text;
    }
  }
}

TEST(EffectiveSection, CompressedOutstandNarrowsTheFlangeAndTensionTakesTheGrossSection) {
  const Annex_Scope annex(0);
  // Flanges 400 × 12: the compressed outstand c = 195 (k_sigma 0.43) gets
  // rho = (lambda_p - 0.188)/lambda_p², b = 2 b_eff + 10 = 310.1.
  G1_Effective g(0.0, -3000e6, 12.0);
  g.Run(nullptr, 0);
  EXPECT_NEAR(g.S.b_fo, 310.1, 0.05);
  EXPECT_NEAR(g.S.b_fu, 400.0, 1e-9);

  // Tension alone: nothing buckles and A_eff = A (it used to give U_p = 0,
  // "Nachweis nicht erforderlich").  EN 1993-1-5 4.6: eta_1 = N_Ed/(f_y A/
  // gamma_M0) = 2000/(355·35000/1.0/1000) = 0.1610, with gamma_M0 also when
  // the stability check would take gamma_M1.
  for (const int stability : {0, 1}) {
    SCOPED_TRACE(stability);
    G1_Effective tension(-2000e3, 0.0);
    tension.model.stability_check = stability;
    const output_test::List_Capture list;
    EXPECT_EQ(tension.Run(list.get(), 1), 0);
    EXPECT_NEAR(tension.model.U_p, 2000.0 / (355.0 * 35000.0 / 1000.0), 1e-9);
    const std::string text = list.text();
    EXPECT_TRUE(Contains(text, "Traglasten ╬tN╬\\Rd╬r = (f╬\\y╬r╬/.╬rA╬\\eff╬r) / γ╬\\M0╬r = 12425.00 kN"_cp)) << text;
    EXPECT_TRUE(Contains(text, "|N╬\\Ed╬r|/N╬\\Rd╬r = 0.161  <  1"_cp)) << text;
  }
}

TEST(EffectiveSection, SketchBesideTheResultsGetsTheEffectiveSection) {
  const Annex_Scope annex(0);
  Sketch_Calls.clear();
  Set_System_Sketch_Drawer(Record_Sketch);
  G1_Effective g(0.0, -5000e6);
  g.settings.sketches = 1;
  g.settings.scale = 0.0;
  const output_test::List_Capture list;
  g.Run(list.get(), 1);
  Set_System_Sketch_Drawer(nullptr);
  // Space beside the results first, then the sketch in the left margin, then
  // the margins back and the list below the sketch.
  const std::string text = list.text();
  std::size_t at = 0;
  for (const char* call : {"#OLI storeYPosition 1", "#OLI reserveSpaceCM 5", "Traglasten", "#OLI restoreYPosition 1",
                           "#OLI setMarginsCM 1 8 0", "#OLI setMarginsCM 1 0 0", "#OLI setYPositionCM 4 0",
                           "#OLI setYPositionCM 1 -0.5", "╬_Nachweis"}) {
    const std::size_t next = text.find(cp850::Utf8_To_Cp850(call), at);
    ASSERT_NE(next, std::string::npos) << call << "\n" << text;
    at = next;
  }
  ASSERT_EQ(Sketch_Calls.size(), 1u);
  const Sketch_Call& call = Sketch_Calls[0];
  EXPECT_EQ(call.width, 8.0);
  EXPECT_EQ(call.height, 10.0);
  EXPECT_EQ(call.sketch.effective_section, 1);
  EXPECT_EQ(call.sketch.show_dimensions, 1);  // the effective section is dimensioned like the system sketch
  EXPECT_NEAR(call.sigma_o, 290.1, 0.05);
  EXPECT_NEAR(call.sigma_u, -265.8, 0.05);
  EXPECT_NEAR(call.sketch.holes[BUCKLING_WEB].width[0], 267.12, 0.01);
  EXPECT_NEAR(call.sketch.holes[BUCKLING_WEB].centre[0], 365.24, 0.01);
}

// With A_eff and W_eff apart each pass draws its effective section with the
// stresses it was found under, compression positive (both sketches used to
// get no number -- N/A_eff - (M - ΔM)/I_eff·z_s,eff divides by the I_eff of
// 0 that the N pass keeps and the A_eff of 0 of the M pass -- and showed no
// stress diagram).  By hand, G1 under N = 5000 kN and M = 5000 kNm
// compressing the top: the N pass as in the axial case above, uniform
// 5000 kN/(35 000 - 10·1068.9) mm² = 205.67 N/mm²; the M pass on the gross
// stresses (no iteration with A and W apart), zone 231.85 mm at 348.18:
// A_eff = 32 681.5 mm², z_s,eff = (35 000·775 - 2318.5·348.18)/32 681.5 =
// 805.28 mm, I_eff = 1 444 166.67e4 + 35 000·30.28² - (10·231.85³/12 +
// 2318.5·457.10²) = 1 397 894e4 mm⁴, σ_o = 5000e6·805.28/I_eff = 288.0,
// σ_u = -5000e6·744.72/I_eff = -266.4 N/mm² (ΔM_Ed of the symmetric N pass
// is 0).
TEST(EffectiveSection, EachPassOfSeparateAreaAndModulusSketchesItsStresses) {
  const Annex_Scope annex(0);
  constexpr double ZONE_ROUNDING = 0.1;  // N/mm²: the zone widths and centres are hand values to 0.01 mm
  Sketch_Calls.clear();
  Set_System_Sketch_Drawer(Record_Sketch);
  G1_Effective g(5000e3, -5000e6);
  g.model.separate_A_W = 1;
  g.settings.sketches = 1;
  g.settings.scale = 0.0;
  const output_test::List_Capture list;
  EXPECT_EQ(g.Run(list.get(), 1), 0);
  Set_System_Sketch_Drawer(nullptr);
  ASSERT_EQ(Sketch_Calls.size(), 2u);
  EXPECT_NEAR(Sketch_Calls[0].sigma_o, 205.67, ZONE_ROUNDING);
  EXPECT_NEAR(Sketch_Calls[0].sigma_u, 205.67, ZONE_ROUNDING);
  EXPECT_NEAR(Sketch_Calls[1].sigma_o, 288.0, ZONE_ROUNDING);
  EXPECT_NEAR(Sketch_Calls[1].sigma_u, -266.4, ZONE_ROUNDING);
}

TEST(EffectiveSection, ListDepthsGiveTheSameUtilisation) {
  const Annex_Scope annex(0);
  G1_Effective silent(0.0, -5000e6);
  silent.Run(nullptr, 0);
  struct Row {
    int depth;
    const char* present;
    const char* absent;
  } rows[] = {
      {0, "|M╬\\Ed╬r|/M╬\\Rd╬r = 0.885", "Steg: "},
      {1, "Steg: ", "Spannungen am Blechrand"},
      {2, "Gesamtbreite b = 2", "keine Beulgefahr"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.depth);
    G1_Effective g(0.0, -5000e6);
    const output_test::List_Capture list;
    g.Run(list.get(), row.depth);
    EXPECT_DOUBLE_EQ(g.model.U_p, silent.model.U_p);
    const std::string text = list.text();
    EXPECT_TRUE(Contains(text, cp850::Utf8_To_Cp850(row.present).c_str())) << text;
    EXPECT_FALSE(Contains(text, cp850::Utf8_To_Cp850(row.absent).c_str())) << text;
  }
}

TEST(EffectiveSection, StiffenedWebCarriesTheEffectiveStiffenerIntoTheSection) {
  const Annex_Scope annex(0);
  // A flat 120 × 12 at 400 below the top flange in the compressed part of
  // the G1 web: the flange-induced buckling check (h_w/t_w = 150 far below
  // 0.55 E/f_y sqrt(A_w/A_fc) = 398) holds, and the stiffened web is
  // stronger than the plain one (U_p below 0.885).
  G1_Effective g(0.0, -5000e6);
  g.model.no_precondition_check = 0;
  g.model.groups[BUCKLING_WEB] = Group_Of(Flat_Stiffener(120.0, 12.0), 1);
  g.model.groups[BUCKLING_WEB].positions[0] = 400.0;
  Check_Cross_Section(&g.model.groups[BUCKLING_WEB].stiffener, nullptr, 0, "");
  const output_test::List_Capture list;
  EXPECT_EQ(g.Run(list.get(), 2), 0);
  EXPECT_EQ(g.error, 0);
  const Plate_Hole_Arrays& holes = g.model.plate_holes[BUCKLING_WEB];
  EXPECT_GT(holes.A_st_eff[0], 0.0);
  EXPECT_LE(holes.A_st_eff[0], 1440.0);
  EXPECT_GT(holes.width[0] + holes.width[1], 0.0);
  EXPECT_GT(g.model.U_p, 0.0);
  EXPECT_LT(g.model.U_p, 0.885);
}

TEST(EffectiveSection, BoxGirderReducesItsCompressedFlangeForTheShearSection) {
  const Annex_Scope annex(0);
  // Box with webs 1500 × 10 and flanges 1000 × 12 (clear width between the
  // webs 980, b/t = 82 > 42 eps: class 4 under compression): the compressed
  // top flange loses a zone, so the width left for the flange part of the
  // shear resistance is below 1000 mm; the bottom flange keeps its width.
  G1_Effective g(0.0, -3000e6, 12.0);
  Cross_Section& box = g.model.girder;
  box.kind = PROFILE_BOX;
  box.b_fo = box.b_fu = 1000.0;
  ASSERT_EQ(Check_Cross_Section(&box, nullptr, 0, ""), 0);
  Copy_Cross_Section(&box, &g.S);
  g.input.z_s0 = g.S.z_s;
  EXPECT_EQ(g.Run(nullptr, 0), 0);
  EXPECT_EQ(g.error, 0);
  EXPECT_GT(g.model.plate_holes[BUCKLING_TOP_FLANGE].width[0], 0.0);
  EXPECT_EQ(g.model.plate_holes[BUCKLING_BOTTOM_FLANGE].width[0], 0.0);
  EXPECT_LT(g.output.b_f1, 1000.0);
  EXPECT_GT(g.output.b_f1, 0.0);
  EXPECT_EQ(g.output.b_f2, 1000.0);
  EXPECT_GT(g.model.U_p, 0.0);
}
