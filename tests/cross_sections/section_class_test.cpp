// The c/t classification of plate parts, the stress ratios of the parts of
// a profile, the class of a profile and the class checks with their list
// lines.  Expected classes and limits are hand calculations from
// EN 1993-1-1 Table 5.2 (ε = √(235/f_y); S355: 0.81362), EN 1993-1-5
// Table 4.2 (k_σ of outstands) and EN 1999-1-1 Table 6.2 (ε = √(250/f_o));
// each row names its source.  IPE 300: h 300, t_w 7.1, b 150, t_f 10.7,
// r 15 (d_w 248.6, c_f 56.45), A 53.81 cm², I_y 8356 cm⁴ from the steel
// tables.
#include "cross_sections/section_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cross_section_fixtures.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/plate_classification.h"
#include "cross_sections/stress_ratios.h"
#include "materials/list_lines.h"
#include "output/verdict_markers.h"
#include "support/code_page_text.h"

namespace {

using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;
using materials_test::List_Text_Of;

// Stress ratios from the tables' A and I_y (four digits): 1e-4.
constexpr double TABLE_VALUES = 1e-4;

Material_Record Steel(double f_y) {
  Material_Record m;
  Init_Material(&m);
  m.f_y = f_y;
  return m;
}

Material_Record Aluminium(double f_o, int class_B) {
  Material_Record m = Steel(f_o);
  m.kind = MATERIAL_KIND_ALUMINIUM;
  m.E = 70000.0;
  m.buckling_class_B = class_B;
  return m;
}

struct Plate_Case {
  const char* source;
  Material_Record material;
  int type;
  int rolled;
  double c_t;
  double alpha;
  double sigma_com_Ed;
  double gamma_M0;
  int expected;
};

TEST(PlateClassification, LimitsOfTheTables) {
  const Material_Record S235 = Steel(235), S355 = Steel(355);
  const double U = PLATE_ALPHA_UNIFORM;
  const Plate_Case cases[] = {
      {"internal, bending, IPE 300 web 35.01 <= 72", S235, PLATE_PART_INTERNAL, 1, 35.01, 0.5, 0, 0, 1},
      {"internal, compression, 33 < 35.01 <= 38", S235, PLATE_PART_INTERNAL, 1, 35.01, U, 0, 0, 2},
      {"internal, compression, S355: v 43.04 > 42", S355, PLATE_PART_INTERNAL, 1, 35.01, U, 0, 0, 4},
      {"internal, compression, v 40: 38 < 40 <= 42", S235, PLATE_PART_INTERNAL, 1, 40, U, 0, 0, 3},
      {"internal, alpha 0.505 counts as bending: 72 < 80 <= 83", S235, PLATE_PART_INTERNAL, 1, 80, 0.505, 0, 0, 2},
      {"internal, psi -1/3: 42/(0.67 - 0.11) = 75.00 < 75.3", S235, PLATE_PART_INTERNAL, 1, 75.3, 0.75, 0, 0, 4},
      {"internal, psi -1/3: 74.9 <= 75.00, L2 456/8.75 = 52.1", S235, PLATE_PART_INTERNAL, 1, 74.9, 0.75, 0, 0, 3},
      {"internal, psi -1.5: L1 90 < 100 <= L2 103.75", S235, PLATE_PART_INTERNAL, 1, 100, 0.4, 0, 0, 2},
      {"internal, psi -1.5: L3 62 2.5 sqrt(1.5) = 189.83", S235, PLATE_PART_INTERNAL, 1, 189.8, 0.4, 0, 0, 3},
      {"internal, psi -1.5: 190 > 189.83", S235, PLATE_PART_INTERNAL, 1, 190, 0.4, 0, 0, 4},
      {"internal, alpha 0: not in compression", S235, PLATE_PART_INTERNAL, 1, 100, 0.0, 0, 0, 0},
      {"internal, negative alpha: not in compression", S235, PLATE_PART_INTERNAL, 1, 100, -0.5, 0, 0, 0},
      {"no c/t: no class", S235, PLATE_PART_INTERNAL, 1, 0, U, 0, 0, 0},
      {"no strength: no class", Steel(0), PLATE_PART_INTERNAL, 1, 30, U, 0, 0, 0},
      {"outstand, IPE 300 flange 5.28 <= 9", S235, PLATE_PART_OUTSTAND, 1, 5.28, U, 0, 0, 1},
      {"outstand, tip compressed, alpha 0.6: k 0.7411, L3 18.08 >= 17", S235, PLATE_PART_OUTSTAND, 1, 17, 0.6, 0, 0, 3},
      {"outstand, tip compressed, alpha 0.6: 18.2 > 18.08", S235, PLATE_PART_OUTSTAND, 1, 18.2, 0.6, 0, 0, 4},
      {"outstand, tip in tension, alpha 0.5: L1 25.46 < 27 <= L2 28.28", S235, PLATE_PART_OUTSTAND, 1, 27, -0.5, 0, 0,
       2},
      {"outstand, tip in tension, k 23.8: L3 102.45", S235, PLATE_PART_OUTSTAND, 1, 102.4, -0.5, 0, 0, 3},
      {"outstand, tip in tension, psi -3: k stays 23.8, L3 102.45", S235, PLATE_PART_OUTSTAND, 1, 102.6, -0.25, 0, 0,
       4},
      {"outstand, tip in tension, alpha 0.1: L1 284.6, L3 raised to L2 316.2, not 102.45", S235, PLATE_PART_OUTSTAND,
       1, 200, -0.1, 0, 0, 1},
      {"outstand, S355, uniform: v 14.75 > 14", S355, PLATE_PART_OUTSTAND, 1, 12, U, 0, 0, 4},
      {"outstand, S355, sigma 200: L3 14 sqrt(355/200) = 18.65", S355, PLATE_PART_OUTSTAND, 1, 12, U, 200, 1.0, 3},
      {"outstand, S355, sigma 100: L3 14 sqrt(3.55) = 26.38, v 24.58", S355, PLATE_PART_OUTSTAND, 1, 20, U, 100, 1.0,
       3},
      {"raise factor below 1 changes nothing", S235, PLATE_PART_OUTSTAND, 1, 15, U, 300, 1.0, 4},
      {"CHS, S355: 25/0.662 = 37.8 <= 50", S355, PLATE_PART_CHS, 1, 25, U, 0, 0, 1},
      {"CHS, S235: 70 < 80 <= 90", S235, PLATE_PART_CHS, 1, 80, U, 0, 0, 3},
      {"CHS, S355: 80/0.662 = 120.8 > 90", S355, PLATE_PART_CHS, 1, 80, U, 0, 0, 4},
      {"CHS, S355, sigma 200, raise 355/200 unrooted: L3 159.75", S355, PLATE_PART_CHS, 1, 80, U, 200, 1.0, 3},
      {"angle, h/t 15 <= 15", S235, PLATE_PART_ANGLE_LEG, 1, 15, U, 0, 0, 3},
      {"angle, (b + h)/2t 15 > 11.5", S235, PLATE_PART_ANGLE_MEAN, 1, 15, U, 0, 0, 4},
      {"aluminium A welded internal, uniform: 13 < 15.30 <= 18", Aluminium(260, 0), PLATE_PART_INTERNAL, 0, 15, U, 0,
       0, 3},
      {"aluminium A welded internal, uniform: L1 = L2 = 13, v 12.24", Aluminium(260, 0), PLATE_PART_INTERNAL, 0, 12, U,
       0, 0, 1},
      {"aluminium A welded internal, bending: 0.4 40.79 = 16.32", Aluminium(260, 0), PLATE_PART_INTERNAL, 0, 40, 0.5,
       0, 0, 3},
      {"aluminium B rolled outstand, uniform: 5.10 > 5", Aluminium(260, 1), PLATE_PART_OUTSTAND, 1, 5, U, 0, 0, 4},
      {"aluminium: no raise of the class-3 limit", Aluminium(260, 1), PLATE_PART_OUTSTAND, 1, 5, U, 100, 1.0, 4},
      {"aluminium A rolled internal, psi -1/3: eta 0.6, v 0.6 30.59 = 18.35", Aluminium(260, 0), PLATE_PART_INTERNAL,
       1, 30, 0.75, 0, 0, 3},
  };
  for (const Plate_Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Classify_Plate_CT(c.material, c.type, c.rolled, c.c_t, c.alpha, c.sigma_com_Ed, c.gamma_M0, nullptr, 0),
              c.expected);
  }
}

std::string Plate_Line(const Material_Record& m, int type, double c_t, double alpha, int depth) {
  return List_Text_Of([&](std::FILE* list) {
    Classify_Plate_CT(m, type, 1, c_t, alpha, 0, 0, list, depth);
    Write_List_Text(list, "\n");
  });
}

TEST(PlateClassification, ListLine) {
  // S355: v = 30/0.81362 = 36.87 < 38; 38 ε = 30.92.
  EXPECT_EQ(Plate_Line(Steel(355), PLATE_PART_INTERNAL, 30, PLATE_ALPHA_UNIFORM, 2),
            Cp(" Q-Klasse 2 für ║ = 1.000,  c/t = 30.00 (beidseitig gestützt) < 38.00╬/.╬r¥ = 30.92\n"));
  EXPECT_EQ(Plate_Line(Steel(355), PLATE_PART_INTERNAL, 30, PLATE_ALPHA_UNIFORM, 1), " Q-Klasse 2\n");
  // Class 4 shows L3 = 14; ε = 1.
  EXPECT_EQ(Plate_Line(Steel(235), PLATE_PART_OUTSTAND, 15, PLATE_ALPHA_UNIFORM, 2),
            Cp(" Q-Klasse 4 für ║ = 1.000,  c/t = 15.00 (einseitig gestützt) > 14.00╬/.╬r¥ = 14.00\n"));
  // A CHS shows its d/t against 90 ε² (S355: 59.57).
  EXPECT_EQ(Plate_Line(Steel(355), PLATE_PART_CHS, 80, PLATE_ALPHA_UNIFORM, 2),
            Cp(" Q-Klasse 4 für ║ = 1.000,  c/t = 80.00 > 90.00╬/.╬r¥² = 59.58\n"));
  // Not classified: nothing written.
  EXPECT_EQ(Plate_Line(Steel(235), PLATE_PART_INTERNAL, 30, 0.0, 2), " \n");
}

Cross_Section Ipe300(int grade) {
  Cross_Section s = Rolled(Section(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7), 15, 0);
  s.source = SECTION_SOURCE_PARAMETRIC;
  s.material.grade = grade;
  EXPECT_EQ(Check_Cross_Section(&s, nullptr, 0, ""), 0);
  return s;
}

constexpr int S235_GRADE = 0;
constexpr int S355_GRADE = 2;

struct Ratios {
  double top = -1, bottom = -1, web = -1;
};

Ratios Ratios_Of(const Cross_Section& s, double N, double M_y, double M_z) {
  Ratios r;
  Calc_Part_Stress_Ratios(s, N, M_y, M_z, &r.top, &r.bottom, &r.web);
  return r;
}

// N 500 kN and M_y 100 kNm on the IPE 300: σ_N = -500000/5381 = -92.92,
// σ_M at the web ends (z = ±124.3) ∓148.75: +55.84 and -241.67 N/mm².
TEST(StressRatios, IpeUnderCompressionAndBending) {
  const Cross_Section s = Ipe300(S355_GRADE);
  const Ratios r = Ratios_Of(s, 500e3, 100e6, 0);
  EXPECT_NEAR(r.web, 241.67 / (241.67 + 55.84), TABLE_VALUES);
  EXPECT_EQ(r.top, 0.0);                   // in tension
  EXPECT_EQ(r.bottom, PLATE_ALPHA_UNIFORM);  // compressed, parallel to the zero line
  int top = -1, bottom = -1, web = -1;
  // Web: L1 396/(13 0.8123 - 1) = 41.42 < 248.6/7.1/0.81362 = 43.04 <= L2 47.70.
  EXPECT_EQ(Classify_Cross_Section(s, 500e3, 100e6, 0, &top, &bottom, &web), 2);
  EXPECT_EQ(web, 2);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 1);  // c_f/t_f 5.28/0.81362 = 6.48 <= 9
}

TEST(StressRatios, SimpleLoadCases) {
  const Cross_Section s = Ipe300(S235_GRADE);
  Ratios r = Ratios_Of(s, 1000, 0, 0);
  EXPECT_EQ(r.top, PLATE_ALPHA_UNIFORM);
  EXPECT_EQ(r.bottom, PLATE_ALPHA_UNIFORM);
  EXPECT_EQ(r.web, PLATE_ALPHA_UNIFORM);
  r = Ratios_Of(s, -1000, 0, 0);
  EXPECT_EQ(r.top, 0.0);
  EXPECT_EQ(r.bottom, 0.0);
  EXPECT_EQ(r.web, 0.0);
  // Pure major-axis bending of a doubly symmetric I: web ends at ±(h/2 - t_f - r).
  r = Ratios_Of(s, 0, -50e6, 0);
  EXPECT_DOUBLE_EQ(r.web, 0.5);
  EXPECT_EQ(r.top, PLATE_ALPHA_UNIFORM);
  EXPECT_EQ(r.bottom, 0.0);
  // Pure minor-axis bending: the web lies on the zero line (not in
  // compression); the compressed outstands have their tips at b/2 and
  // their roots at t_w/2 + r = 18.55: α = 75/(75 - 18.55) = 1.3286.
  r = Ratios_Of(s, 0, 0, 10e6);
  EXPECT_EQ(r.web, 0.0);
  EXPECT_NEAR(r.top, 75.0 / (75.0 - 18.55), 1e-9);
  EXPECT_NEAR(r.bottom, 75.0 / (75.0 - 18.55), 1e-9);
  // No forces: nothing in compression.
  r = Ratios_Of(s, 0.01, 0.01, 0.01);
  EXPECT_EQ(r.web, 0.0);
}

TEST(StressRatios, TubeRingAndTeeStem) {
  Cross_Section tube = Rolled(Section(PROFILE_CHS, 200, 10, 0, 0), 0, 0);
  ASSERT_EQ(Check_Cross_Section(&tube, nullptr, 0, ""), 0);
  // σ_M = (d/2) M/I = 2 |σ_N| with σ_N = -1000/A: α = 3/(3 + 1).
  const double M = 2.0 * 1000.0 / tube.A * tube.I_y / 100.0;
  EXPECT_NEAR(Ratios_Of(tube, 1000, M, 0).web, 0.75, 1e-12);
  EXPECT_NEAR(Ratios_Of(tube, 1000, 0, -M).web, 0.75, 1e-12);
  // In tension with σ_M = 0.5 σ_N: nowhere in compression.
  EXPECT_EQ(Ratios_Of(tube, -1000, M / 4.0, 0).web, 0.0);

  // T 200 × 10 with flange 200 × 15, welded without throat: z_s =
  // (3000·7.5 + 1850·107.5)/4850 = 45.644.  M_y < 0 compresses the flange;
  // the stem's root (z = 15) is compressed, its tip (z = 200) in tension:
  // α = -(45.644 - 15)/185.
  Cross_Section tee = Welded(Section(PROFILE_T, 200, 10, 200, 15), 0, 0);
  ASSERT_EQ(Check_Cross_Section(&tee, nullptr, 0, ""), 0);
  const Ratios r = Ratios_Of(tee, 0, -10e6, 0);
  EXPECT_NEAR(r.web, -(45.6443 - 15.0) / 185.0, TABLE_VALUES);
  EXPECT_EQ(r.top, PLATE_ALPHA_UNIFORM);
}

// Values of a failed check (no area, I_y I_z = I_yz² = 0): no stress
// distribution can be found, so every part counts as uniformly compressed.
TEST(StressRatios, SingularSectionValuesCountAsUniformCompression) {
  Cross_Section s = Section(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7);
  const Ratios r = Ratios_Of(s, 0, 100e6, 0);
  EXPECT_EQ(r.top, PLATE_ALPHA_UNIFORM);
  EXPECT_EQ(r.bottom, PLATE_ALPHA_UNIFORM);
  EXPECT_EQ(r.web, PLATE_ALPHA_UNIFORM);
  s.A = 1000;
  s.I_y = s.I_z = 1e6;
  s.I_yz = 1e6;  // det = 0
  EXPECT_EQ(Ratios_Of(s, 0, 0, 5e6).web, PLATE_ALPHA_UNIFORM);
  // Pure tension stays tension.
  EXPECT_EQ(Ratios_Of(s, -1000, 0, 0).web, 0.0);
}

// Box 400 high, webs 10, flanges 300 × 15, S235: webs d_w = 370,
// c/t 37 in compression: class 2 (33 < 37 <= 38).  Under minor-axis bending
// the webs are parallel to the zero line; the compressed one governs on
// either side.
TEST(SectionClass, BoxWebsUnderMinorAxisBendingOnEitherSide) {
  Cross_Section box = Section(PROFILE_BOX, 400, 10, 300, 15, 300, 15);
  ASSERT_EQ(Check_Cross_Section(&box, nullptr, 0, ""), 0);
  for (const double M_z : {20e6, -20e6}) {
    SCOPED_TRACE(M_z);
    double web = -1;
    Calc_Part_Stress_Ratios(box, 0, 0, M_z, nullptr, nullptr, &web);
    EXPECT_EQ(web, PLATE_ALPHA_UNIFORM);
    int top = -1, bottom = -1, web_class = -1;
    Classify_Cross_Section(box, 0, 0, M_z, &top, &bottom, &web_class);
    EXPECT_EQ(web_class, 2);
  }
}

TEST(SectionClass, PartsOfTheKinds) {
  int top = -1, bottom = -1, web = -1;
  const Cross_Section ipe = Ipe300(S235_GRADE);
  // Tension only: no class anywhere.
  EXPECT_EQ(Classify_Cross_Section(ipe, -1000, 0, 0, &top, &bottom, &web), 0);
  EXPECT_EQ(top + bottom + web, 0);
  // IPE 300 in compression: web 35.01 > 33: class 2, flanges 1.
  EXPECT_EQ(Classify_Cross_Section(ipe, 1000, 0, 0, &top, &bottom, &web), 2);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(bottom, 1);
  // The descriptor route and the trapezoid are not classified.
  Cross_Section other = ipe;
  other.source = SECTION_SOURCE_DESCRIPTOR;
  EXPECT_EQ(Classify_Cross_Section(other, 1000, 0, 0, &top, &bottom, &web), 0);
  // Kind 0: -1, the part classes untouched.
  Cross_Section none = Section(PROFILE_NONE, 0, 0, 0, 0);
  top = bottom = web = 7;
  EXPECT_EQ(Classify_Cross_Section(none, 1000, 0, 0, &top, &bottom, &web), -1);
  EXPECT_EQ(top, 7);
  // A round bar is class 1.
  Cross_Section bar = Section(PROFILE_ROUND_BAR, 50, 0, 0, 0);
  ASSERT_EQ(Check_Cross_Section(&bar, nullptr, 0, ""), 0);
  EXPECT_EQ(Classify_Cross_Section(bar, 1000, 0, 0, &top, &bottom, &web), 1);
  EXPECT_EQ(web, 1);
  // A Z is classified as if in uniform compression, whatever the forces:
  // web d_w = 200 - 2·10 = 180, 180/4 = 45 > 42.
  Cross_Section z = Welded(Section(PROFILE_Z, 200, 4, 100, 10), 0, 0);
  ASSERT_EQ(Check_Cross_Section(&z, nullptr, 0, ""), 0);
  EXPECT_EQ(Classify_Cross_Section(z, 0, 10e6, 0, &top, &bottom, &web), 4);
  EXPECT_EQ(web, 4);
}

// Box 400 × 300, webs 10, flanges 15, overhangs 150 (c/t 10 > 9: class 2
// as an outstand, whereas the flange between the webs, c/t 280/15 = 18.7,
// is class 1).  Under M_y > 0 the top flange is in tension: its overhang
// is not classified.
TEST(SectionClass, BoxOverhangsOnlyWhereTheFlangeHasAClass) {
  Cross_Section box = Section(PROFILE_BOX, 400, 10, 300, 15, 300, 15);
  box.b_uo = box.b_uu = 150;
  ASSERT_EQ(Check_Cross_Section(&box, nullptr, 0, ""), 0);
  int top = -1, bottom = -1, web = -1;
  Classify_Cross_Section(box, 0, 100e6, 0, &top, &bottom, &web);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 2);
  Classify_Cross_Section(box, 1000, 0, 0, &top, &bottom, &web);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(bottom, 2);
  box.b_uo = box.b_uu = 0;
  ASSERT_EQ(Check_Cross_Section(&box, nullptr, 0, ""), 0);
  Classify_Cross_Section(box, 1000, 0, 0, &top, &bottom, &web);
  EXPECT_EQ(top, 1);
}

// Angles in uniform compression, S235, welded without throats
// (EN 1993-1-1 Table 5.2 sheet 3):
//   L 100 × 100 × 10: legs c/t (100 - 10)/10 = 9: class 1, h/t 10 <= 15,
//     mean 10 <= 11.5: the legs keep class 1;
//   L 150 × 150 × 10: legs c/t 14: class 3 as outstands, h/t 15 <= 15, mean
//     15 > 11.5: class 4.
TEST(SectionClass, AnglesInUniformCompression) {
  struct Case {
    const char* source;
    double h, b, t;
    int top, web;
  } cases[] = {
      {"L 100 x 100 x 10", 100, 100, 10, 1, 1},
      {"L 150 x 150 x 10", 150, 150, 10, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Cross_Section angle = Welded(Section(PROFILE_ANGLE, c.h, c.t, c.b, c.t), 0, 0);
    ASSERT_EQ(Check_Cross_Section(&angle, nullptr, 0, ""), 0);
    int top = -1, bottom = -1, web = -1;
    EXPECT_EQ(Classify_Cross_Section(angle, 1000, 0, 0, &top, &bottom, &web), std::max(c.top, c.web));
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(web, c.web);
    EXPECT_EQ(bottom, 0);
  }
}

TEST(SectionClass, MethodLines) {
  // IPE 300 in S355 under compression: web v 43.04 > 42, class 4.
  const Cross_Section ipe = Ipe300(S355_GRADE);
  int result = -1;
  std::string list = List_Text_Of(
      [&](std::FILE* l) { result = Check_Method_Section_Class(ipe, METHOD_ELASTIC_ELASTIC, 1000, 0, 0, 1.0, l, 2); });
  EXPECT_EQ(result, 1);
  const std::string red = Get_Red_Colour_Escape(), reset = Get_Colour_Reset_Escape();
  const std::string alarm = Get_Red_Alarm_Marker();
  EXPECT_EQ(list, Cp(" Nachweisverfahren 'Elastisch-Elastisch' ê zul. Q-Klasse 3\n") +
                      " Plattenbeulen: Q-Klasse des Profils 4 " + red + Cp("╬H>╬r") + reset +
                      Cp(" 3  ê  genauer Nachweis erforderlich ") + alarm + "\n");
  // In S235 (class 2): within elastic-plastic; depth 1 gives the verdict only.
  const Cross_Section ipe235 = Ipe300(S235_GRADE);
  list = List_Text_Of(
      [&](std::FILE* l) { result = Check_Method_Section_Class(ipe235, METHOD_ELASTIC_PLASTIC, 1000, 0, 0, 1.0, l, 1); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(list, Cp(" Plattenbeulen: Q-Klasse des Profils 2 ¾ 2  ") + Get_Ok_Marker() + "\n");
  // A negative method: 0, nothing written; a class of 0 writes no verdict.
  list = List_Text_Of([&](std::FILE* l) { result = Check_Method_Section_Class(ipe, -1, 1000, 0, 0, 1.0, l, 2); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(list, "");
  list = List_Text_Of([&](std::FILE* l) { result = Check_Method_Section_Class(ipe, 0, -1000, 0, 0, 1.0, l, 1); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(list, "");
}

TEST(SectionClass, UnclassifiableProfileIsNeverAdmissible) {
  // A profile of kind "no section" has class -1; "-1 <= 3  ok" would pass a
  // web that was never classified.
  Cross_Section none = Ipe300(S355_GRADE);
  none.kind = PROFILE_NONE;
  int result = -1;
  const std::string list = List_Text_Of(
      [&](std::FILE* l) { result = Check_Method_Section_Class(none, METHOD_ELASTIC_ELASTIC, 1000, 0, 0, 1.0, l, 1); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(list.find(Get_Ok_Marker()), std::string::npos);
  // No class is held against the one allowed ("-1 > 3" named none).
  EXPECT_EQ(list, Cp(" Plattenbeulen: Q-Klasse des Profils nicht ermittelbar  →  genauer Nachweis erforderlich ") +
                      Get_Red_Alarm_Marker() + "\n");
}

// 72 ε/η with η = 1.2 of the annexes: S235 60.00, S355 48.82.
TEST(SectionClass, ShearBucklingLimit) {
  int result = -1;
  std::string list =
      List_Text_Of([&](std::FILE* l) { result = Check_Shear_Buckling_Limit(1000, 12, 235, 210000, l, 2); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(list, Cp(" Schubbeulen: h╬\\p╬r/t╬\\p╬r = 83.33 ") + Get_Red_Colour_Escape() + Cp("╬H>╬r") +
                      Get_Colour_Reset_Escape() +
                      Cp(" 72╬/.╬r¥/┴ = 60.00,  h╬\\p╬r = 1000.0 mm,  t╬\\p╬r = 12.0 mm  ê  genauer Nachweis "
                         "erforderlich ") +
                      Get_Red_Alarm_Marker() + "\n");
  list = List_Text_Of([&](std::FILE* l) { result = Check_Shear_Buckling_Limit(720, 12, 235, 210000, l, 1); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(list, Cp(" Schubbeulen: h╬\\p╬r/t╬\\p╬r = 60.00 ¾ 72╬/.╬r¥/┴ = 60.00  ") + Get_Ok_Marker() + "\n");
  EXPECT_EQ(Check_Shear_Buckling_Limit(48.81 * 10, 10, 355, 210000, nullptr, 0), 0);
  EXPECT_EQ(Check_Shear_Buckling_Limit(48.83 * 10, 10, 355, 210000, nullptr, 0), 1);
  EXPECT_EQ(Check_Shear_Buckling_Limit(500, 0, 235, 210000, nullptr, 0), 1);  // no thickness: never safe
}

// A stiffened web: 31 ε/η k_tau^½ (EN 1993-1-5 5.1(2)); a web 660 × 10
// between transverse stiffeners 2000 mm apart, k_tau = 5.34 + 4·(660/2000)²
// = 5.7756 (Annex A.3): 31/1.2·5.7756^½ = 62.08 < 66; with 12 mm, 55.
TEST(SectionClass, StiffenedWebShearBucklingLimit) {
  int result = -1;
  std::string list = List_Text_Of(
      [&](std::FILE* l) { result = Check_Stiffened_Web_Shear_Buckling_Limit(660, 10, 5.7756, 235, 210000, l, 2); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(list, Cp(" Schubbeulen: h╬\\p╬r/t╬\\p╬r = 66.00 ") + Get_Red_Colour_Escape() + Cp("╬H>╬r") +
                      Get_Colour_Reset_Escape() +
                      Cp(" 31╬/.╬r¥/┴╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.08 mit k╬\\τ╬r = 5.78,  h╬\\p╬r = 660.0 mm,  "
                         "t╬\\p╬r = 10.0 mm  ê  genauer Nachweis erforderlich ") +
                      Get_Red_Alarm_Marker() + "\n");
  EXPECT_EQ(Check_Stiffened_Web_Shear_Buckling_Limit(660, 12, 5.7756, 235, 210000, nullptr, 0), 0);
  EXPECT_EQ(Check_Stiffened_Web_Shear_Buckling_Limit(660, 12, 0.0, 235, 210000, nullptr, 0), 1);  // no k_tau
}

// The shear-buckling limit at its bound: the line and the reason of a
// failed run write h_p/t_p and the limit with the digits that show the
// relation they state.  S235 (ε = 1), η = 1.2: 72·ε/η = 60 exactly; a
// stiffened web with k_τ = 5.76 (k_τ^½ = 2.4): 31·2.4/1.2 = 62 exactly.
// t_p = 10 mm; the limit is exceeded only above 0.001 (a web 60.0005 is
// taken as at the limit and reads "60.00 ≤ 60.00").
TEST(SectionClass, TheShearBucklingLimitLineShowsItsRelationAtTheBound) {
  const std::string red = Get_Red_Colour_Escape(), reset = Get_Colour_Reset_Escape();
  const std::string unstiffened = Cp("72╬/.╬r¥/┴"), stiffened = Cp("31╬/.╬r¥/┴╬/.╬rk╬\\τ╬r╬/1/2╬r");
  const struct Row {
    const char* source;
    double h_p;
    double k_tau;  // 0: unstiffened
    int result;
    const char* ratio;
    const char* limit;
  } rows[] = {
      {"72 eps/eta, just below", 599.96, 0.0, 0, "59.996", "60.00"},
      {"72 eps/eta, at the limit", 600.0, 0.0, 0, "60.00", "60.00"},
      {"72 eps/eta, above within the tolerance", 600.005, 0.0, 0, "60.00", "60.00"},
      {"72 eps/eta, just above", 600.02, 0.0, 1, "60.002", "60.00"},
      {"72 eps/eta, above", 600.1, 0.0, 1, "60.01", "60.00"},
      {"31 eps/eta k_tau^1/2, just below", 619.96, 5.76, 0, "61.996", "62.00"},
      {"31 eps/eta k_tau^1/2, at the limit", 620.0, 5.76, 0, "62.00", "62.00"},
      {"31 eps/eta k_tau^1/2, just above", 620.02, 5.76, 1, "62.002", "62.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    int result = -1;
    std::string reason;
    const auto check = [&](std::FILE* l) {
      return row.k_tau > 0.0
                 ? Check_Stiffened_Web_Shear_Buckling_Limit(row.h_p, 10.0, row.k_tau, 235, 210000, l, 1, &reason)
                 : Check_Shear_Buckling_Limit(row.h_p, 10.0, 235, 210000, l, 1, &reason);
    };
    const std::string list = List_Text_Of([&](std::FILE* l) { result = check(l); });
    EXPECT_EQ(result, row.result);
    const std::string formula = row.k_tau > 0.0 ? stiffened : unstiffened;
    const std::string values = row.k_tau > 0.0 ? Cp(" mit k╬\\τ╬r = 5.76") : "";
    const std::string head = Cp(" Schubbeulen: h╬\\p╬r/t╬\\p╬r = ") + row.ratio;
    if (row.result) {
      EXPECT_EQ(list, head + " " + red + Cp("╬H>╬r") + reset + " " + formula + " = " + row.limit + values +
                          Cp("  ê  genauer Nachweis erforderlich ") + Get_Red_Alarm_Marker() + "\n");
      EXPECT_EQ(reason, Cp("Schubbeulen: h╬\\p╬r/t╬\\p╬r = ") + row.ratio + " > " + formula + " = " + row.limit + values);
    } else {
      EXPECT_EQ(list, head + Cp(" ¾ ") + formula + " = " + row.limit + values + "  " + Get_Ok_Marker() + "\n");
      EXPECT_EQ(reason, "");
    }
  }
}

// Flat rib 150 × 10, S235: c/t 15 > 14: class 4; under F = 150 kN with
// γ_M0 1.0, σ = 100 and L3 = 14 √2.35 = 21.46: class 3.
TEST(SectionClass, StiffenerClass) {
  const Material_Record S235 = Steel(235);
  EXPECT_EQ(Calc_Stiffener_Class(PLATE_PART_OUTSTAND, 150, 10, S235, 0, 1.0, nullptr, 0), 4);
  EXPECT_EQ(Calc_Stiffener_Class(PLATE_PART_OUTSTAND, 150, 10, S235, 150e3, 1.0, nullptr, 0), 3);
  EXPECT_EQ(Calc_Stiffener_Class(PLATE_PART_OUTSTAND, 150, 0, S235, 150e3, 1.0, nullptr, 0), 0);

  int result = -1;
  std::string list = List_Text_Of([&](std::FILE* l) { result = Check_Stiffener_Class(150, 0, S235, 0, 1.0, l, 1); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(list, Cp(" Voraussetzung: Steifen nicht beulgefährdet:   ¾ 3  ") + Get_Ok_Marker() + "\n");

  list = List_Text_Of([&](std::FILE* l) { result = Check_Stiffener_Class(150, 10, S235, 0, 1.0, l, 2); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(list, Cp(" Voraussetzung: Steifen nicht beulgefährdet:\n") +
                      Cp(" Q-Klasse 4 für ║ = 1.000,  c/t = 15.00 (einseitig gestützt) > 14.00╬/.╬r¥ = 14.00,  "
                         "Q-Klasse 4 ") +
                      Get_Red_Colour_Escape() + Cp("╬H>╬r") + Get_Colour_Reset_Escape() + " 3  " +
                      Get_Not_Ok_Marker() + "\n");

  // Each relation holds as printed at every depth, the class just within
  // and just beyond the class allowed: c/t = 6.00 < 9.00·ε = 9.00 and then
  // "Q-Klasse 1 ≤ 3" (a rib of 60 × 10, S235: ε = 1, EN 1993-1-1 Table
  // 5.2, outstand class 1 up to 9ε), where it once read "= 9.00 ≤ 3".
  list = List_Text_Of([&](std::FILE* l) { result = Check_Stiffener_Class(60, 10, S235, 0, 1.0, l, 2); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(list, Cp(" Voraussetzung: Steifen nicht beulgefährdet:\n") +
                      Cp(" Q-Klasse 1 für ║ = 1.000,  c/t = 6.00 (einseitig gestützt) < 9.00╬/.╬r¥ = 9.00,  "
                         "Q-Klasse 1 ¾ 3  ") +
                      Get_Ok_Marker() + "\n");
  list = List_Text_Of([&](std::FILE* l) { result = Check_Stiffener_Class(60, 10, S235, 0, 1.0, l, 1); });
  EXPECT_EQ(list, Cp(" Voraussetzung: Steifen nicht beulgefährdet:  Q-Klasse 1 ¾ 3  ") + Get_Ok_Marker() + "\n");

  list = List_Text_Of([&](std::FILE* l) { result = Check_Stiffener_Class(150, 10, S235, 150e3, 1.0, l, 0); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(list, std::string(" Q-Klasse der Steifen 3  ") + Get_Ok_Marker() + "\n");
  EXPECT_EQ(Check_Stiffener_Class(150, 10, S235, 0, 1.0, nullptr, 1), 1);
}

TEST(SectionClass, FlangeOutstand) {
  EXPECT_DOUBLE_EQ(Calc_Flange_Outstand(Section(PROFILE_I, 400, 10, 300, 15, 200, 15)), 95.0);
  EXPECT_DOUBLE_EQ(Calc_Flange_Outstand(Section(PROFILE_I, 400, 10, 200, 15, 300, 15)), 95.0);
  EXPECT_DOUBLE_EQ(Calc_Flange_Outstand(Section(PROFILE_I, 400, 400, 300, 15, 200, 15)), 0.0);
}

}  // namespace
