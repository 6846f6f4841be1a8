// The check of a cross-section: corrections and errors per kind, the weld
// throats, the HE names, and the closed-form values it leaves in the
// record.  Expected values are hand calculations from the plates and the
// spandrels (1 - π/4) ρ² of the rounded corners, or EN 1993-1-1 6.2.6(3)
// for the shear areas; each case names its source.
#include "cross_sections/cross_section_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "cross_section_fixtures.h"
#include "cross_sections/closed_form_values.h"
#include "cross_sections/profile_library_link.h"
#include "materials/list_lines.h"
#include "shell/position_file_text.h"
#include "section_analysis/section_model.h"
#include "support/code_page_text.h"

namespace {

using cross_section_test::Expect_Close;
using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;
using materials_test::List_Text_Of;

constexpr double PI = std::numbers::pi;
constexpr double SPANDREL = 1.0 - PI / 4.0;
// Values given to two decimals: half a unit of the last digit.
constexpr double TWO_DECIMALS = 0.005;

struct Checked {
  int result;
  std::string list;
  Cross_Section section;
};

Checked Check(Cross_Section s, const char* label = "Träger: ") {
  Checked c{0, {}, {}};
  const std::string cp_label = Cp(label);
  c.list = List_Text_Of([&](std::FILE* list) { c.result = Check_Cross_Section(&s, list, 0, cp_label.c_str()); });
  c.section = s;
  return c;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Welded I h 400, t_w 10, flanges 200 × 16, throats 5, S235: plates only.
TEST(CrossSectionCheck, WeldedIGetsThePlatesClosedForms) {
  const Checked c = Check(Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 5));
  ASSERT_EQ(c.result, 0) << c.list;
  const Cross_Section& s = c.section;
  Expect_Close(s.A, 2 * 200 * 16 + 368 * 10);                  // 10080
  Expect_Close(s.U, 2 * (400 + 200 + 200 - 10));               // 1580
  Expect_Close(s.A_vz, 10 * 368);                              // t_w (h - t_fo - t_fu)
  Expect_Close(s.A_vy, 2 * 200 * 16);                          // b_fo t_fo + b_fu t_fu
  Expect_Close(s.z_s, 200);
  Expect_Close(s.y_s, -100, 1e-6);                             // from the analysis
  Expect_Close(s.I_y, 10 * 368.0 * 368 * 368 / 12 + 2 * (200 * 16.0 * 16 * 16 / 12 + 3200 * 192.0 * 192));
  Expect_Close(s.I_z, 2 * 16 * 200.0 * 200 * 200 / 12 + 368 * 1000.0 / 12);  // 21364000
  Expect_Close(s.d_w, 368 - 10 * std::sqrt(2.0));             // 353.858: h - 2 t_f - 2 a√2
  Expect_Close(s.c_fo, 95 - 5 * std::sqrt(2.0));              // 87.929
  Expect_Close(s.c_fu, s.c_fo);
  EXPECT_EQ(s.symmetric, 1);
  EXPECT_EQ(s.I_w, 0.0);
  EXPECT_EQ(s.I_yz, 0.0);
  // Σ t³ l/3 on the centre lines: 2·16³·200/3 + 10³·384/3 = 674133.
  EXPECT_NEAR(s.I_T, 2 * 4096 * 200 / 3.0 + 1000 * 384 / 3.0, 1.0);
  EXPECT_EQ(s.material.f_y, 235.0);
  EXPECT_EQ(c.list, "");
}

// Closed forms of the check, by kind.
TEST(CrossSectionCheck, ClosedFormsByKind) {
  {
    SCOPED_TRACE("IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15)");
    const Checked c = Check(Rolled(Section(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7), 15, 0));
    ASSERT_EQ(c.result, 0) << c.list;
    const Cross_Section& s = c.section;
    const double A = 278.6 * 7.1 + 2 * 150 * 10.7 + 4 * SPANDREL * 225;
    EXPECT_NEAR(s.A, 5381.20, TWO_DECIMALS);
    Expect_Close(s.A, A);
    EXPECT_NEAR(s.I_y / 1e4, 8355.96, TWO_DECIMALS);  // plates and spandrels, their own moments neglected
    EXPECT_NEAR(s.I_z / 1e4, 603.63, TWO_DECIMALS);
    // EN 1993-1-1 6.2.6(3)a: A - 2 b t_f + (t_w + 2 r) t_f.
    Expect_Close(s.A_vz, A - 2 * 150 * 10.7 + (7.1 + 30) * 10.7);
    EXPECT_NEAR(s.A_vz, 2568.17, TWO_DECIMALS);
    Expect_Close(s.A_vy, 3210);
    EXPECT_NEAR(s.U, 1160.05, TWO_DECIMALS);  // 2 (h + 2b - t_w) - 4 (2 - π/2) r
    Expect_Close(s.d_w, 248.6);
    Expect_Close(s.c_fo, 56.45);
  }
  {
    SCOPED_TRACE("CHS 200 × 8: A = π t (d - t), I = π (d⁴ - (d - 2t)⁴)/64, A_v = 2A/π");
    const Checked c = Check(Section(PROFILE_CHS, 200, 8, 0, 0));
    ASSERT_EQ(c.result, 0) << c.list;
    Expect_Close(c.section.A, PI * 8 * 192);
    Expect_Close(c.section.I_y, PI * (std::pow(200.0, 4) - std::pow(184.0, 4)) / 64);
    EXPECT_NEAR(c.section.I_y, 22274445, 0.5);
    Expect_Close(c.section.I_z, c.section.I_y);
    Expect_Close(c.section.A_vz, 2 * 8 * 192);
    Expect_Close(c.section.A_vy, 2 * 8 * 192);
    Expect_Close(c.section.U, PI * 200);
    Expect_Close(c.section.y_s, -100);
    Expect_Close(c.section.z_s, 100);
  }
  {
    SCOPED_TRACE("RHS 200 × 100 × 8, r 12 outside, r_2 8 inside");
    Cross_Section rhs = Rolled(Section(PROFILE_RHS, 200, 8, 100, 8), 12, 8);
    const Checked c = Check(rhs);
    ASSERT_EQ(c.result, 0) << c.list;
    const double A = 2 * (8 * 100 + 184 * 8) + 4 * SPANDREL * (64 - 144);
    Expect_Close(c.section.A, A);
    EXPECT_NEAR(c.section.A, 4475.33, TWO_DECIMALS);
    Expect_Close(c.section.A_vz, A * 200 / 300);  // EN 1993-1-1 6.2.6(3)f: A h/(b + h)
    Expect_Close(c.section.A_vy, A * 100 / 300);
    EXPECT_NEAR(c.section.U, 579.40, TWO_DECIMALS);
    Expect_Close(c.section.d_w, 168);
    Expect_Close(c.section.c_fo, 68);
    Expect_Close(c.section.z_s, 100);
    rhs.material.kind = MATERIAL_KIND_ALUMINIUM;  // rolled aluminium: the inner radius is not deducted
    const Checked aluminium = Check(rhs);
    Expect_Close(aluminium.section.d_w, 184);
    Expect_Close(aluminium.section.c_fo, 84);
  }
  {
    SCOPED_TRACE("L 100 × 100 × 10, r 12, r_2 6 (EN 10056-1: A 19.2 cm², I 177 cm⁴)");
    const Checked c = Check(Rolled(Section(PROFILE_ANGLE, 100, 10, 100, 10), 12, 6));
    ASSERT_EQ(c.result, 0) << c.list;
    const Cross_Section& s = c.section;
    EXPECT_NEAR(s.A, 1915.45, TWO_DECIMALS);
    Expect_Close(s.A, 1900 + SPANDREL * (144 - 2 * 36));
    EXPECT_NEAR(s.y_s, -28.22, TWO_DECIMALS);
    EXPECT_NEAR(s.z_s, 71.78, TWO_DECIMALS);
    Expect_Close(s.y_s, -(100 - s.z_s));  // symmetric about the diagonal
    EXPECT_NEAR(s.I_y / 1e4, 176.66, TWO_DECIMALS);
    Expect_Close(s.I_z, s.I_y);
    EXPECT_NEAR(s.I_yz / 1e4, -103.66, TWO_DECIMALS);
    // Principal values I ± |I_yz|: 280.3 and 73.0 cm⁴ (tables 280 and 73.0).
    EXPECT_NEAR((s.I_y - s.I_yz) / 1e4, 280.3, 0.05);
    EXPECT_NEAR((s.I_y + s.I_yz) / 1e4, 73.0, 0.05);
    EXPECT_NEAR(s.U, 369.70, TWO_DECIMALS);
    Expect_Close(s.d_w, 72);
    Expect_Close(s.c_fo, 72);
  }
  {
    SCOPED_TRACE("box h 1000, t_w 12, flanges 600 × 20");
    const Checked c = Check(Section(PROFILE_BOX, 1000, 12, 600, 20, 600, 20));
    ASSERT_EQ(c.result, 0) << c.list;
    const Cross_Section& s = c.section;
    Expect_Close(s.A, 2 * 600 * 20 + 2 * 12 * 960);
    Expect_Close(s.I_y, 2 * (600 * 8000 / 12.0 + 12000 * 490.0 * 490) + 2 * 12 * 960.0 * 960 * 960 / 12);
    Expect_Close(s.I_z, 2 * 20 * 600.0 * 600 * 600 / 12 + 2 * (960 * 1728 / 12.0 + 11520 * 294.0 * 294));
    Expect_Close(s.c_fo, 576);
    Expect_Close(s.d_w, 960);
    Expect_Close(s.A_vz, 23040);
    Expect_Close(s.U, 3200);
    Expect_Close(s.y_s, -300);
    Expect_Close(s.z_s, 500);
  }
}

// A box with top overhangs of 50: the webs stand where the model has them,
// at ±294 from the axis, not at the edges of the wider top flange.
// Flanges 700 × 20 and 600 × 20, webs 12 × 960: y_s = -350.
TEST(CrossSectionCheck, BoxWithOverhangsKeepsItsWebsInPlace) {
  Cross_Section box = Section(PROFILE_BOX, 1000, 12, 600, 20, 600, 20);
  box.b_uo = 50.0;
  const Checked c = Check(box);
  ASSERT_EQ(c.result, 0) << c.list;
  Expect_Close(c.section.y_s, -350);
  Expect_Close(c.section.A, 700 * 20 + 600 * 20 + 2 * 12 * 960);
  Expect_Close(c.section.I_z, 20 * 700.0 * 700 * 700 / 12 + 20 * 600.0 * 600 * 600 / 12 +
                                  2 * (960 * 1728 / 12.0 + 11520 * 294.0 * 294));
  Expect_Close(c.section.U, 2 * (1000 + 50) + 600 + 600);
}

TEST(ClosedForms, TrapezoidProperties) {
  double area = -1, I = -1, centroid = -1, I_symmetry = -1;
  Calc_Trapezoid_Properties(10, 4, 4, &area, &I, &centroid, &I_symmetry);
  Expect_Close(area, 40);
  Expect_Close(centroid, 5);
  Expect_Close(I, 4000 / 12.0);
  Expect_Close(I_symmetry, 640 / 12.0);
  // c = 6: A = a (b + c)/2, centroid a (b + 2c)/(3 (b + c)) from b, I = a³ ((b + c)² + 2bc)/(36 (b + c)).
  Calc_Trapezoid_Properties(10, 4, 6, &area, &I, &centroid, &I_symmetry);
  Expect_Close(area, 50);
  Expect_Close(centroid, 160 / 30.0);
  Expect_Close(I, 1000 * 148 / 360.0);
  Expect_Close(I_symmetry, 10 * 10 * 52 / 48.0);
  Calc_Trapezoid_Properties(10, 4, 3.9, &area, &I, &centroid, &I_symmetry);
  EXPECT_EQ(area, 0.0);
  EXPECT_EQ(I, 0.0);
  EXPECT_EQ(centroid, 0.0);
  EXPECT_EQ(I_symmetry, 0.0);
  Calc_Trapezoid_Properties(10, 4, 6, nullptr, nullptr, nullptr, nullptr);
}

TEST(CrossSectionCheck, CorrectionsAndErrorsOfTheKinds) {
  const std::string description_error = Cp("Träger: Fehler bei der Querschnittsbeschreibung");
  {
    SCOPED_TRACE("I: a missing top flange thickness takes the bottom one");
    const Checked c = Check(Section(PROFILE_I, 400, 10, 200, 0, 200, 12));
    EXPECT_EQ(c.result, 0) << c.list;
    EXPECT_EQ(c.section.t_fo, 12.0);
  }
  {
    SCOPED_TRACE("I: both flange thicknesses missing fail, r_2 reset");
    Cross_Section s = Rolled(Section(PROFILE_I, 400, 10, 200, 0, 200, 0), 15, 5);
    const Checked c = Check(s);
    EXPECT_EQ(c.result, 1);
    EXPECT_TRUE(Contains(c.list, description_error)) << c.list;
    EXPECT_EQ(c.section.r_2, 0.0);
    EXPECT_EQ(c.section.A, 0.0);  // derived values are not computed
  }
  {
    SCOPED_TRACE("box b_fo 300, b_fu 400 fails at h 250 < 3·100");
    EXPECT_EQ(Check(Section(PROFILE_BOX, 250, 10, 300, 20, 400, 20)).result, 1);
    EXPECT_EQ(Check(Section(PROFILE_BOX, 300, 10, 300, 20, 400, 20)).result, 0);
  }
  {
    SCOPED_TRACE("box overhang beyond half the flange");
    Cross_Section box = Section(PROFILE_BOX, 1000, 12, 600, 20, 600, 20);
    box.b_uo = 300.5;
    EXPECT_EQ(Check(box).result, 1);
  }
  {
    SCOPED_TRACE("trapezoid b_fo 10, b_fu 300, h 200: b_fu lowered to h + b_fo");
    const Checked c = Check(Section(PROFILE_TRAPEZOID, 200, 6, 10, 6, 300));
    EXPECT_EQ(c.result, 0) << c.list;
    EXPECT_EQ(c.section.b_fu, 210.0);
    EXPECT_EQ(c.section.b_fo, 10.0);  // wide enough: 2 (6/cos α - 6 tan α) = 7.42 at tan α = 0.5
  }
  {
    SCOPED_TRACE("trapezoid with webs of 12: the flange widened until it carries both webs");
    const Checked c = Check(Section(PROFILE_TRAPEZOID, 200, 12, 10, 4, 210));
    EXPECT_EQ(c.result, 0) << c.list;
    // 2 (12·√1.25 - 4·0.5) = 22.83 at tan α = 0.5; the wider flange makes α
    // smaller and the need smaller too, so the widening stops there.
    Expect_Close(c.section.b_fo, 2 * (12 * std::sqrt(1.25) - 2));
    const double alpha = Get_Web_Inclination(c.section);
    EXPECT_GE(c.section.b_fo, 2 * (12 / std::cos(alpha) - 4 * std::tan(alpha)));
    EXPECT_EQ(c.section.b_fu, 210.0);
  }
  {
    SCOPED_TRACE("kind 18");
    EXPECT_EQ(Check(Section(18, 100, 10, 100, 10)).result, 1);
  }
  {
    SCOPED_TRACE("kind 0 and no record pass unchanged");
    EXPECT_EQ(Check(Section(PROFILE_NONE, 100, 10, 100, 10)).result, 0);
    EXPECT_EQ(Check_Cross_Section(nullptr, nullptr, 0, nullptr), 0);
  }
  {
    SCOPED_TRACE("a descriptor section never passes with zero values");
    Cross_Section s = Section(PROFILE_I, 400, 10, 200, 16, 200, 16);
    s.source = SECTION_SOURCE_DESCRIPTOR;
    const Checked c = Check(s);
    EXPECT_EQ(c.result, 1);
    EXPECT_TRUE(Contains(c.list, description_error)) << c.list;
    EXPECT_EQ(c.section.A, 0.0);
  }
}

// A negative flange width or thickness is an input error that the check
// names and keeps as entered: it is no missing thickness that takes the
// other flange's, and no width below the web that takes the web's (the
// window once saved t_fu = -13 mm as the top flange's 20 mm, b_fu = -320 mm
// as the web's 12 mm).  A thickness from 0 to below 0.001 mm is missing.
TEST(CrossSectionCheck, ANegativeFlangeDimensionIsAnErrorKeptAsEntered) {
  const std::string description_error = Cp("Träger: Fehler bei der Querschnittsbeschreibung");
  struct Case {
    const char* source;
    Cross_Section section;
    double Cross_Section::*field;
  };
  const Case cases[] = {
      {"I, t_fu -13", Section(PROFILE_I, 700, 12, 320, 20, 320, -13), &Cross_Section::t_fu},
      {"I, t_fo -7", Section(PROFILE_I, 700, 12, 320, -7, 320, 20), &Cross_Section::t_fo},
      {"I, b_fu -320", Section(PROFILE_I, 700, 12, 320, 20, -320, 20), &Cross_Section::b_fu},
      {"I, b_fo -320", Section(PROFILE_I, 700, 12, -320, 20, 320, 20), &Cross_Section::b_fo},
      {"H, t_fo -16 with t_fu missing", Section(PROFILE_H, 700, 12, 320, -16, 320, 0), &Cross_Section::t_fo},
      {"box, b_fo -300", Section(PROFILE_BOX, 1000, 12, -300, 20, 300, 20), &Cross_Section::b_fo},
      {"box, t_fu -20", Section(PROFILE_BOX, 1000, 12, 300, 20, 300, -20), &Cross_Section::t_fu},
      {"T, b_fo -100", Section(PROFILE_T, 200, 10, -100, 12), &Cross_Section::b_fo},
      {"trapezoid, b_fo -10", Section(PROFILE_TRAPEZOID, 200, 6, -10, 6, 300), &Cross_Section::b_fo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Missing_Flange_Thickness(c.section), Flange_Thickness_Taken::none);
    const Checked checked = Check(c.section);
    EXPECT_EQ(checked.result, 1);
    EXPECT_TRUE(Contains(checked.list, description_error)) << checked.list;
    EXPECT_EQ(checked.section.*c.field, c.section.*c.field);
    EXPECT_EQ(checked.section.A, 0.0);  // nothing computed
  }
  EXPECT_EQ(Missing_Flange_Thickness(Section(PROFILE_I, 700, 12, 320, 0.0009, 320, 20)),
            Flange_Thickness_Taken::top_from_bottom);
  EXPECT_EQ(Missing_Flange_Thickness(Section(PROFILE_BOX, 1000, 12, 300, 20, 300, 0)),
            Flange_Thickness_Taken::bottom_from_top);
}

// A flange that the check raises to the web's thickness when narrower (both
// flanges of an I-like section, the flange of a T) is refused when its
// width is missing, from 0 to below 0.001 mm, and kept as entered: it once
// became a flange as wide as the web is thick (163 sample, b_fu = 0: a
// bottom flange 12 × 20 mm, I_y 75,403 cm⁴ instead of 176,760).  A width
// given but narrower than the web is still raised to t_w; a box's widths
// follow their own rule (at least 2 t_w), a missing one included.
TEST(CrossSectionCheck, AMissingFlangeWidthIsAnErrorANarrowOneTakesTheWeb) {
  const std::string description_error = Cp("Träger: Fehler bei der Querschnittsbeschreibung");
  const struct {
    const char* source;
    Cross_Section section;
    double Cross_Section::*width;
    bool refused;
    double width_checked;
  } cases[] = {
      {"I, b_fu 0", Section(PROFILE_I, 700, 12, 320, 20, 0, 20), &Cross_Section::b_fu, true, 0.0},
      {"I, b_fu 0.0005", Section(PROFILE_I, 700, 12, 320, 20, 0.0005, 20), &Cross_Section::b_fu, true, 0.0005},
      {"I, b_fo 0", Section(PROFILE_I, 700, 12, 0, 20, 320, 20), &Cross_Section::b_fo, true, 0.0},
      {"H, b_fu 0.0009", Section(PROFILE_H, 700, 12, 320, 20, 0.0009, 20), &Cross_Section::b_fu, true, 0.0009},
      {"T, b_fo 0", Section(PROFILE_T, 200, 10, 0, 12), &Cross_Section::b_fo, true, 0.0},
      {"I, b_fu 5 < t_w 12: raised", Section(PROFILE_I, 700, 12, 320, 20, 5, 20), &Cross_Section::b_fu, false, 12.0},
      {"I, b_fu 0.001: given, raised", Section(PROFILE_I, 700, 12, 320, 20, 0.001, 20), &Cross_Section::b_fu, false,
       12.0},
      {"T, b_fo 4 < t_w 10: raised", Section(PROFILE_T, 200, 10, 4, 12), &Cross_Section::b_fo, false, 10.0},
      {"box, b_fu 0: 2 t_w", Section(PROFILE_BOX, 1000, 12, 300, 20, 0, 20), &Cross_Section::b_fu, false, 24.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Missing_Flange_Width(c.section, c.width), c.refused);
    const Checked checked = Check(c.section);
    EXPECT_EQ(checked.result, c.refused ? 1 : 0) << checked.list;
    EXPECT_EQ(Contains(checked.list, description_error), c.refused) << checked.list;
    EXPECT_EQ(checked.section.*c.width, c.width_checked);
    if (!c.refused && c.section.kind != PROFILE_BOX) {
      EXPECT_EQ(Flange_Width_Taken(c.section, c.width), c.width_checked);
    }
  }
  // A negative width is no missing one (an error of its own), and a width
  // at least as wide as the web stays.
  EXPECT_FALSE(Missing_Flange_Width(Section(PROFILE_I, 700, 12, 320, 20, -5, 20), &Cross_Section::b_fu));
  EXPECT_EQ(Flange_Width_Taken(Section(PROFILE_I, 700, 12, 320, 20, 12, 20), &Cross_Section::b_fu), 12.0);
  EXPECT_EQ(Flange_Width_Taken(Section(PROFILE_I, 700, 12, 320, 20, 320, 20), &Cross_Section::b_fo), 320.0);
}

// The raise line says what the check does: 3 mm for the section values (the
// welds' verification is the caller's, Check_Cross_Section_And_Material);
// it once read "a_o < 3.0 mm, wird auf a_o = 3.0 mm gesetzt." above a weld
// verified with 2.9 mm.
TEST(CrossSectionCheck, WeldThroats) {
  const std::string top_line =
      Cp("Träger: wirksame Nahtdicke a╬\\o╬r = 2.0 mm < 3.0 mm: für die Querschnittswerte wird a╬\\o╬r = 3.0 mm "
         "gesetzt.\n");
  const std::string bottom_line =
      Cp("Träger: wirksame Nahtdicke a╬\\u╬r = 2.5 mm < 3.0 mm: für die Querschnittswerte wird a╬\\u╬r = 3.0 mm "
         "gesetzt\n");
  {
    SCOPED_TRACE("welded T, a_o 2: raised with the top line, a_u follows");
    const Checked c = Check(Welded(Section(PROFILE_T, 200, 10, 150, 12), 2, 0));
    EXPECT_EQ(c.section.a_o, 3.0);
    EXPECT_EQ(c.section.a_u, 3.0);
    EXPECT_TRUE(Contains(c.list, top_line)) << c.list;
  }
  {
    SCOPED_TRACE("welded I, a_u 2.5: the bottom line without full stop");
    const Checked c = Check(Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 2.5));
    EXPECT_EQ(c.section.a_o, 5.0);
    EXPECT_EQ(c.section.a_u, 3.0);
    EXPECT_TRUE(Contains(c.list, bottom_line)) << c.list;
    EXPECT_FALSE(Contains(c.list, Cp("a╬\\o╬r =")));
    EXPECT_EQ(c.section.symmetric, 0);
  }
  {
    SCOPED_TRACE("a_o 0.01 is no weld and stays");
    const Checked c = Check(Welded(Section(PROFILE_T, 200, 10, 150, 12), 0.01, 0));
    EXPECT_EQ(c.section.a_o, 0.01);
    EXPECT_EQ(c.list, "");
  }
  {
    SCOPED_TRACE("through-welded top: t_w/2, no line");
    Cross_Section s = Welded(Section(PROFILE_T, 200, 10, 150, 12), 1, 0);
    s.through_welded_top = 1;
    const Checked c = Check(s);
    EXPECT_EQ(c.section.a_o, 5.0);
    EXPECT_EQ(c.list, "");
  }
  {
    SCOPED_TRACE("rolled sections keep their throats; an angle has one junction type");
    Cross_Section angle = Rolled(Section(PROFILE_ANGLE, 100, 10, 100, 10), 12, 6);
    angle.a_o = 2.0;
    angle.a_u = 7.0;
    const Checked c = Check(angle);
    EXPECT_EQ(c.section.a_o, 2.0);
    EXPECT_EQ(c.section.a_u, 2.0);
  }
}

// The raise line of a junction whose welds the caller verifies with the
// throat entered says so, with the words of the note of EN 1993-1-8; the
// other junction's names the section values only.  The throat takes the
// digits that make "< 3.0 mm" true (2.96 written 3.0 read "3.0 mm < 3.0
// mm").
TEST(CrossSectionCheck, TheRaiseLineSaysWhatIsVerifiedWithTheThroatEntered) {
  const std::string section_values = Cp(": für die Querschnittswerte wird a╬\\");
  const std::string verified = Cp(", die Halsnähte werden mit a╬\\");
  const struct {
    const char* source;
    double a_o, a_u;
    unsigned welds;
    std::string line;
    bool welds_named;
  } rows[] = {
      {"top verified, 2.9 mm", 2.9, 5.0, ENTERED_THROAT_WELDS_TOP,
       Cp("Träger: wirksame Nahtdicke a╬\\o╬r = 2.9 mm < 3.0 mm: für die Querschnittswerte wird a╬\\o╬r = 3.0 mm "
          "gesetzt, die Halsnähte werden mit a╬\\o╬r = 2.9 mm nachgewiesen: Bedingung nach EC 3-1-8 sollte "
          "eingehalten werden.\n"),
       true},
      {"top verified, 2.96 mm", 2.96, 5.0, ENTERED_THROAT_WELDS_TOP,
       Cp("Träger: wirksame Nahtdicke a╬\\o╬r = 2.96 mm < 3.0 mm: für die Querschnittswerte wird a╬\\o╬r = 3.0 mm "
          "gesetzt, die Halsnähte werden mit a╬\\o╬r = 2.96 mm nachgewiesen"),
       true},
      {"bottom verified, 2.999 mm", 5.0, 2.999, ENTERED_THROAT_WELDS_BOTTOM,
       Cp("Träger: wirksame Nahtdicke a╬\\u╬r = 2.999 mm < 3.0 mm: für die Querschnittswerte wird a╬\\u╬r = 3.0 mm "
          "gesetzt, die Halsnähte werden mit a╬\\u╬r = 2.999 mm nachgewiesen: Bedingung nach EC 3-1-8 sollte "
          "eingehalten werden\n"),
       true},
      {"bottom raised, the top verified", 5.0, 2.5, ENTERED_THROAT_WELDS_TOP,
       Cp("Träger: wirksame Nahtdicke a╬\\u╬r = 2.5 mm < 3.0 mm: für die Querschnittswerte wird a╬\\u╬r = 3.0 mm "
          "gesetzt\n"),
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section s = Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), row.a_o, row.a_u);
    const std::string label = Cp("Träger: ");
    int result = 1;
    const std::string list = List_Text_Of([&](std::FILE* l) {
      result = Check_Cross_Section_And_Material(&s, l, 0, label.c_str(), nullptr, row.welds);
    });
    EXPECT_EQ(result, 0) << list;
    EXPECT_TRUE(Contains(list, row.line)) << list;
    EXPECT_TRUE(Contains(list, section_values)) << list;
    EXPECT_EQ(Contains(list, verified), row.welds_named) << list;
    EXPECT_EQ(s.a_o, std::max(row.a_o, 3.0));
    EXPECT_EQ(s.a_u, std::max(row.a_u, 3.0));
  }
}

// The welds are verified with the throat entered: the check of an entered
// section puts back what the check raised to 3 mm and nothing else, after
// the values added while the throat is raised (the hook sees 3 mm); the
// section values stay those of the raised throat.
TEST(CrossSectionCheck, AnEnteredSectionUndoesOnlyTheRaiseTo3mm) {
  struct Row {
    const char* source;
    Cross_Section entered;
    double raised_a_o, raised_a_u;  // while the hook runs
    double a_o, a_u;                // after the check
  };
  Cross_Section through = Welded(Section(PROFILE_I, 400, 6, 200, 16, 200, 16), 2.0, 2.0);
  through.through_welded_top = 1;  // t_w/2 = 3 mm, which the entered 2 mm does not replace
  Cross_Section rolled = Rolled(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 12, 0);
  rolled.a_o = 2.0;
  const Row rows[] = {
      {"a_o 2.9, a_u 5", Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 2.9, 5.0), 3.0, 5.0, 2.9, 5.0},
      {"a_o 5, a_u 0.05", Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5.0, 0.05), 5.0, 3.0, 5.0, 0.05},
      {"a_o 0.005: no weld, untouched", Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 0.005, 4.0), 0.005,
       4.0, 0.005, 4.0},
      {"a welded T: one junction type, a_u = a_o as entered", Welded(Section(PROFILE_T, 200, 10, 150, 12), 2.0, 0.0),
       3.0, 3.0, 2.0, 2.0},
      {"through-welded top: t_w/2", through, 3.0, 3.0, 3.0, 2.0},
      {"rolled: its throat fields are no welds", rolled, 2.0, 0.0, 2.0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section raised = row.entered;
    ASSERT_EQ(Check_Cross_Section(&raised, nullptr, 0, ""), 0);
    Cross_Section kept = row.entered;
    int hooked = 0;
    ASSERT_EQ(Check_Entered_Cross_Section(&kept, {},
                                          [&](Cross_Section& s) {
                                            ++hooked;
                                            EXPECT_EQ(s.a_o, row.raised_a_o);
                                            EXPECT_EQ(s.a_u, row.raised_a_u);
                                          }),
              0);
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(kept.a_o, row.a_o);
    EXPECT_EQ(kept.a_u, row.a_u);
    EXPECT_EQ(kept.A, raised.A);
    EXPECT_EQ(kept.I_y, raised.I_y);
    EXPECT_EQ(kept.z_s, raised.z_s);
  }
}

// A section as the person entered it (a position's girder on its page):
// the check completes it in place with every correction of the section
// table, but a fillet-weld throat below 3 mm stays as entered, while the
// derived values take 3 mm.  Hand values: the clear flange width to the
// weld toe c = (b - t_w)/2 - √2·a (EN 1993-1-1 Table 5.2) with the raised
// throat, so c = 95 - 3√2 = 90.757 mm for the flange 200 × 16 on a 10 mm
// web; the other corrections of the table as the check makes them.
TEST(CrossSectionCheck, AnEnteredSectionKeepsItsThroatsAndTakesEveryOtherCorrection) {
  struct Row {
    const char* source;
    Cross_Section entered;
    double a_o, a_u;    // kept
    double t_fu, b_fu;  // after the corrections
    double c_fo, c_fu;  // hand values, mm
  };
  const double raised_c = 95.0 - 3.0 * std::numbers::sqrt2;
  Cross_Section through = Welded(Section(PROFILE_I, 400, 6, 200, 16, 200, 16), 2.0, 2.5);
  through.through_welded_top = 1;  // the butt weld: a_o = t_w/2, no fillet
  const Row rows[] = {
      {"a_o 2.9, a_u 5, the bottom flange thickness missing",
       Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 0), 2.9, 5.0), 2.9, 5.0, 16.0, 200.0, raised_c,
       95.0 - 5.0 * std::numbers::sqrt2},
      {"a_o 1, a_u 2.5", Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 1.0, 2.5), 1.0, 2.5, 16.0, 200.0,
       raised_c, raised_c},
      {"a throat of 0.01 mm is no weld", Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 0.01, 2.5), 0.01, 2.5,
       16.0, 200.0, 95.0 - 0.01 * std::numbers::sqrt2, raised_c},
      {"through-welded top: t_w/2 stays", through, 3.0, 2.5, 16.0, 200.0, 97.0, 97.0 - 3.0 * std::numbers::sqrt2},
      {"a welded T: a_u = a_o as entered, no bottom flange",
       Welded(Section(PROFILE_T, 200, 10, 150, 12, 100, 12), 2.0, 0.0), 2.0, 2.0, 0.0, 0.0,
       70.0 - 3.0 * std::numbers::sqrt2, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section entered = row.entered;
    Cross_Section checked = row.entered;
    ASSERT_EQ(Check_Entered_Cross_Section(&entered), 0);
    ASSERT_EQ(Check_Cross_Section(&checked, nullptr, 0, ""), 0);
    EXPECT_EQ(entered.a_o, row.a_o);
    EXPECT_EQ(entered.a_u, row.a_u);
    EXPECT_EQ(entered.t_fu, row.t_fu);
    EXPECT_EQ(entered.b_fu, row.b_fu);
    EXPECT_NEAR(entered.c_fo, row.c_fo, 1e-9);
    if (row.entered.kind == PROFILE_I) {
      EXPECT_NEAR(entered.c_fu, row.c_fu, 1e-9);
    }
    // The derived values are those of the plain check.
    EXPECT_EQ(entered.A, checked.A);
    EXPECT_EQ(entered.I_y, checked.I_y);
    EXPECT_EQ(entered.I_T, checked.I_T);
  }
  EXPECT_EQ(Check_Entered_Cross_Section(nullptr), 0);
}

TEST(CrossSectionCheck, LibraryNames) {
  struct Case {
    const char* name;
    const char* normalised;
  } cases[] = {
      {"HEA200", "HE200A"}, {"HEB 300", "HE 300B"}, {"hem100", "HE100M"}, {"HEA200A", "HEA200A"},
      {"IPE300", "IPE300"}, {"HEX200", "HEX200"},   {"  HEA200", "  HE200A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char name[PROFILE_NAME_SIZE] = {};
    std::strcpy(name, c.name);
    Pad_String_Blanks(name, PROFILE_NAME_SIZE);
    Normalize_HE_Profile_Name(name);
    std::string expected = c.normalised;
    expected.resize(PROFILE_NAME_SIZE - 1, ' ');
    EXPECT_EQ(std::string(name), expected);
  }

  Cross_Section s = Rolled(Section(PROFILE_I, 190, 6.5, 200, 10, 200, 10), 18, 0);
  s.source = SECTION_SOURCE_LIBRARY;
  std::strcpy(s.name, "HEA200");
  Pad_String_Blanks(s.name, PROFILE_NAME_SIZE);
  const Checked named = Check(s);
  EXPECT_EQ(named.result, 0) << named.list;
  EXPECT_EQ(std::string(named.section.name, 6), "HE200A");

  std::strcpy(s.name, " I ");
  Pad_String_Blanks(s.name, PROFILE_NAME_SIZE);
  const Checked short_name = Check(s);
  EXPECT_EQ(short_name.result, 1);
  EXPECT_TRUE(Contains(short_name.list, Cp("Träger: Fehler bei der Profilauswahl"))) << short_name.list;
}

TEST(CrossSectionCheck, HotFinishedFromTheLibraryName) {
  struct Case {
    const char* name;
    int hot_finished;
  } cases[] = {{"RHS 200x100x8 (k)", 0}, {"RHS 200x100x8 (K)", 0}, {"RHS 200x100x8 (w)", 1}, {"RHS 200x100x8", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cross_Section s = Rolled(Section(PROFILE_RHS, 200, 8, 100, 8), 12, 8);
    s.source = SECTION_SOURCE_LIBRARY;
    std::strcpy(s.name, c.name);
    Pad_String_Blanks(s.name, PROFILE_NAME_SIZE);
    EXPECT_EQ(Check(s).section.hot_finished, c.hot_finished);
  }
  Cross_Section own = Rolled(Section(PROFILE_RHS, 200, 8, 100, 8), 12, 8);
  own.hot_finished = 1;  // a parametric section keeps the user's choice
  EXPECT_EQ(Check(own).section.hot_finished, 1);
  Cross_Section flat = Section(PROFILE_FLAT_BAR, 100, 10, 0, 0);
  flat.hot_finished = 1;
  EXPECT_EQ(Check(flat).section.hot_finished, 0);
}

}  // namespace

namespace {

// UPN 200 (h 200, b 75, t_w 8.5, t_f 11.5 at the middle of the flange, r
// 11.5, r_2 6): the library's A 32.2 cm², I_y 1910 cm⁴, I_z 148 cm⁴ stand;
// the parallel-flange closed form would give I_y 1956.5 cm⁴.
TEST(CrossSectionCheck, SlopedFlangeLibraryProfileKeepsTheLibraryValues) {
  Cross_Section upn = Rolled(Section(PROFILE_U, 200, 8.5, 75, 11.5), 11.5, 6);
  upn.source = SECTION_SOURCE_LIBRARY;
  std::strcpy(upn.name, "UPN200");
  Pad_String_Blanks(upn.name, PROFILE_NAME_SIZE);
  upn.flange_slope = 8.0;
  upn.A = 3220.0;
  upn.I_y = 19.1e6;
  upn.I_z = 1.48e6;
  const Checked sloped = Check(upn);
  ASSERT_EQ(sloped.result, 0) << sloped.list;
  EXPECT_EQ(sloped.section.A, 3220.0);
  EXPECT_EQ(sloped.section.I_y, 19.1e6);
  EXPECT_EQ(sloped.section.I_z, 1.48e6);
  Expect_Close(sloped.section.z_s, 100);

  upn.flange_slope = 0.0;  // parallel flanges: the closed forms
  const Checked parallel = Check(upn);
  EXPECT_NEAR(parallel.section.I_y / 1e4, 1956.5, 1.0);
}

}  // namespace

namespace {

// A girder whose thickest plate is a 100 mm top flange takes the strengths
// of that thickness: beyond 80 mm EN 1993-1-1 Table 3.1 ends and the product
// standard holds (EN 1993-1-1 3.2.1(1)); EN 10025-2 gives S355 at 80 < t <=
// 100 mm f_y = 315, f_u = 470 N/mm² (it used to take the 335 of 80 mm).  A
// grade without values beyond 80 mm (S420 N/NL) is refused for it with a
// line that says why (it used to take the 390 of 80 mm).
TEST(CrossSectionCheck, AThickFlangeTakesTheStrengthsOfItsThickness) {
  struct Case {
    int grade;
    int result;
    double f_y, f_u;
    const char* line;  // UTF-8, empty for none
  } cases[] = {
      {2, 0, 315.0, 470.0, ""},
      {6, 1, 0.0, 0.0, "Träger: keine Festigkeitswerte der Stahlgüte für t = 100.0 mm > 80 mm"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.grade);
    Cross_Section s = Welded(Section(PROFILE_I, 700, 12, 300, 100, 300, 30), 6, 6);
    s.material.grade = k.grade;
    const Checked c = Check(s);
    EXPECT_EQ(c.result, k.result);
    EXPECT_EQ(c.section.material.f_y, k.f_y);
    EXPECT_EQ(c.section.material.f_u, k.f_u);
    EXPECT_EQ(Contains(c.list, Cp(k.line)), true) << c.list;
    if (!*k.line) {
      EXPECT_EQ(c.list, "");
    }
  }
}

// A field is named as the page that edits it names it: a flat bar's
// thickness t_w is "t" (its page reads "Dicke t"), a round bar's h "d", a
// channel's flange thickness of the simplified input "t"; the detailed I
// family names both flanges and both throats, the simplified one "b_f",
// "t_f" and "a"; a field the page shows no row for keeps its own name.
TEST(CrossSectionCheck, AFieldIsNamedAsItsPageNamesIt) {
  using S = Cross_Section;
  const auto named = [](int kind, bool detailed, double S::*value) {
    for (const Section_Input_Dimension& d : SECTION_INPUT_DIMENSIONS)
      if (d.value == value) {
        const Section_Input_Dimension n = Page_Named_Dimension(kind, detailed, d);
        return std::string(n.symbol) + (*n.subscript ? "_" + std::string(n.subscript) : "");
      }
    return std::string("?");
  };
  const struct Row {
    int kind;
    bool detailed;
    double S::*value;
    const char* name;
  } rows[] = {
      {PROFILE_FLAT_BAR, false, &S::t_w, "t"},     {PROFILE_FLAT_BAR, false, &S::h, "h"},
      {PROFILE_ROUND_BAR, false, &S::h, "d"},      {PROFILE_CHS, false, &S::t_w, "t"},
      {PROFILE_ANGLE, false, &S::h, "l_1"},        {PROFILE_ANGLE, true, &S::t_fo, "t_2"},
      {PROFILE_U, false, &S::t_fo, "t"},           {PROFILE_U, true, &S::t_fo, "t_f"},
      {PROFILE_H, true, &S::b_fu, "b_fu"},         {PROFILE_H, false, &S::b_fo, "b_f"},
      {PROFILE_H, false, &S::b_fu, "b_fu"},        {PROFILE_H, true, &S::a_o, "a_o"},
      {PROFILE_H, false, &S::a_o, "a"},            {PROFILE_T, false, &S::a_o, "a"},
      {PROFILE_BOX, false, &S::b_uo, "b_\x81"},   {PROFILE_BOX, false, &S::r, "r"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + (row.detailed ? " detailed" : " simplified") + " " + row.name);
    EXPECT_EQ(named(row.kind, row.detailed, row.value), row.name);
  }
}

// The library's values taken over as parametric input are put as a
// position file holds them: 10 × 1.9f cm is 18.99999952 mm, 19.000000 in
// the file and 19 after it.
TEST(CrossSectionCheck, InputIsTakenAsThePositionFileHoldsIt) {
  Cross_Section s = Section(PROFILE_H, 390, 11, 300, 10.0 * 1.9f, 300, 10.0 * 1.9f);
  s.r = 10.0 * 2.7f;
  s.r_2 = 0.1 + 0.2;
  Take_Input_As_Position_File_Holds(&s);
  EXPECT_EQ(s.t_fo, 19.0);
  EXPECT_EQ(s.t_fu, 19.0);
  EXPECT_EQ(s.r, 27.0);
  EXPECT_EQ(s.r_2, 0.3);
  EXPECT_EQ(s.h, 390.0);
}

}  // namespace
