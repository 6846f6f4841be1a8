// Batch runs whose verdict fails where no utilisation above 1 says so: every
// load entered is verified or fails the run, no check the input asks for
// is dropped from the verdict, and the failed verdict names its reason --
// the check and the values that failed -- as the red line just above
// "Tragfähigkeit nicht gewährleistet !!" (160 in chapter "Endergebnis", 162
// and 163 just before the list's last line).
//
// 160, the plate-buckling sample (examples/component/B001_01.INP: S235,
// N = -1500 kN, V_z = 180 kN, a = 2500 mm), its girder changed:
// - a box (kind 16) or a rectangular hollow girder (kind 8), h 1000, webs
//   8, flanges 500 × 20, under a transverse load of 3000 kN over s_s = 50
//   mm: EN 1993-1-5 section 6 is a web's patch loading, which a girder of
//   two webs does not have here; the load is not verified, so the run
//   fails, by either method, and the other checks still print their
//   utilisation; without the load the same girders pass;
// - h 1032, t_w 12.345679, flanges 280 × 16, a flat 80 × 8 at mid-depth
//   on both faces of the web (as the coefficient takes it, both flats with
//   their plate strip; EN 1993-1-5 A.3, Figure 5.3): I_pl = h_w t_w³/(12 (1
//   - ν²)) = 1000·12.345679³/10.92 = 17.23 cm⁴; the pair with its strip of
//   15 ε t_w = 185.19 mm on each side (b_sl = 8 + 2·185.19 = 378.37 mm, t =
//   12.345679 mm), about the web's mid-plane: I_sl = 2·(8·80³/12 +
//   640·(6.17 + 40)²) + 378.37·12.3457³/12 = 341.15 + 5.93 = 347.09 cm⁴,
//   I_sl/I_pl = 20.1 < 25: the stiffener the shear-buckling coefficient k_τ
//   takes misses its minimum stiffness, and the run fails.  (One flat alone
//   gives 160.07 cm⁴, 9.3: stiffened_girder_runs_test.)
// 163, the load-introduction sample (examples/component/B001_03.INP):
// - retyped: h 900, t_w 10, flanges 350 × 25 and 300 × 20, a_o 5, a_u 4
//   mm, F_z,Ed 180 kN (GZT) and 130 kN (GZG), transverse stiffeners a =
//   2000 mm: h_w = 855 mm, h_w/t_w = 85.50; a/h_w = 2.339, k_τ = 5.34 +
//   4/2.339² = 6.07 (EN 1993-1-5 A.3), the limit of 5.1(2) 31 ε/η √k_τ =
//   31·1/1.2·2.464 = 63.65 < 85.50: the web may buckle in shear, which the
//   load introduction does not verify -- the run fails, though its largest
//   utilisation (the rail welds, 0.994) is below 1;
// - own partial factors with γ_M2 = 10⁶: refused by the input check (EN
//   values lie between 1.0 and 1.35; a factor above 10 makes a weld's
//   strength f_1w,d = f_u/(β_w γ_M2) = 360/(0.8·10⁶) = 0.00045 N/mm²
//   vanish); γ_M2 = 10 is taken: f_1w,d = 360/(0.8·10) = 45 N/mm², and the
//   sample's rail weld, σ_⊥ = 114.075 kN/(√2·7·66.7325 mm) = 172.680,
//   τ_⊥ = 100.575 kN/(√2·7·66.7325 mm) = 152.245, σ_1,w,Ed = (172.680² +
//   3·152.245²)^½ = 315.205 N/mm² (EN 1993-1-8 4.5.3.2), fails at U =
//   315.205/45 = 7.005;
// - a welded I 700 × 12, flanges 320 × 25, a = 5 mm, the wheel of 40 kN
//   (GZG) on the bottom flange at n = 123 mm from the flange's edge, every
//   combination V_z 50 kN with M_y and M_z of the row: "Unterflanschbiegung
//   (GZG)" holds each point of the underside against σ_Rd = f_y/γ_M,ser =
//   235 N/mm² (EN 1993-6 7.5, 5.8) on either side of the web.  I_y =
//   2·(320·25³/12 + 8000·337.5²) + 12·650³/12 = 2.09796e9 mm⁴, I_z =
//   2·25·320³/12 + 650·12³/12 = 1.36627e8 mm⁴; on the underside (z = 350
//   mm) σ = M_y z/I_y - M_z y/I_z: 1000 kNm give 166.83 N/mm², 42.7 kNm at
//   the tip (y = ±160 mm) 50.00, at the wheel (y = ±37 mm) 11.56, at the
//   web face (y = ±6 mm) 1.88 N/mm².  The local stresses of EN 1993-6 Table
//   5.2 with μ = 2n/(b - t_w) = 246/308 = 0.7987 and F/t_f² = 40000/625 =
//   64 N/mm²: σ_ox = c_x F/t_f² with c_x0 = 0.050 - 0.580μ + 0.148 e^(3.015μ)
//   = 1.2314 (78.81), c_x1 = 2.230 - 1.490μ + 1.390 e^(-18.33μ) = 1.0399
//   (66.56), c_x2 = 0.730 - 1.580μ + 2.910 e^(-6.00μ) = -0.5078 (-32.50);
//   σ_oy = c_y F/t_f² with c_y0 = 0.8681 (55.56), c_y1 = 0.7907 (50.60),
//   c_y2 = 0.  The governing points (σ_v2 = (σ_x² + σ_y² - σ_x σ_y)^½):
//   M_y -1000, M_z +42.7: tip y = +160 mm, σ_x = -166.83 - 50.00 - 32.50 =
//   -249.33, U = 1.061 (the less compressed tip -116.83 - 32.50 = -149.33
//   gave 0.635); M_z -42.7 the mirror, y = -160 mm; M_z 0: both tips
//   -199.33 with the shear the points take without a lateral moment, τ =
//   V_z/(h_w t_w) = 50000/7800 = 6.41, σ_v1 = (199.33² + 3·6.41²)^½ =
//   199.64, U = 0.850, the point at +y; M_y +1000, M_z +42.7: web face y =
//   -6 mm, σ_x = 166.83 + 1.88 + 78.81 = 247.52, U = 1.053 (the wheel's
//   point y = -37 mm: 244.95, 1.042); M_z -42.7 the mirror, y = +6 mm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using app_test::Lines_Of;
using app_test::With_Value;
using app_test::With_Values;
using batch_run::Batch_Position;
using batch_run::CAPACITY_FAILED;

// The line just before the list's final verdict (its last verdict line, in
// the emphasis 0xCE 'B'), the red lines broken to the list's width joined.
std::string Line_Before_Verdict(const std::string& written) {
  const std::vector<std::string> lines = Lines_Of(batch_run::Failure_Lines_Joined(written));
  for (std::size_t i = lines.size(); i-- > 1;)
    if (lines[i].find("\xCE" "B") != std::string::npos) return lines[i - 1];
  return "";
}

// 160: the girder line (26), the transverse-load switch and the method of
// the buckling options (line 35, values 9 and 11), the transverse load
// (line 58: F, H, a_R, flange, s_s, ...).
std::string Girder_160(const std::string& position, const char* kind, const char* h, const char* t_w,
                       const char* b_f, const char* t_f) {
  return With_Values(position, 26, 2, {kind, h, t_w, b_f, t_f, b_f, t_f});
}
std::string With_Transverse_Load_160(const std::string& position, const char* F, const char* s_s) {
  std::string text = With_Value(position, 35, 9, "1");
  text = With_Value(text, 58, 1, F);
  return With_Value(text, 58, 5, s_s);
}
std::string With_Method_160(const std::string& position, const char* method) {
  return With_Value(position, 35, 11, method);
}

const std::string TWO_WEBS = "Querlastbeulen: Träger mit zwei Stegen können nicht berechnet werden"_cp;

// A transverse load on a girder that cannot take one is not verified: the
// run fails with the red line's reason beside the verdict, by either
// method, while the girder's other checks are still carried out and print
// their utilisations; the same girder without the load passes.
TEST(Failed_Verdict_Reasons, ATransverseLoadOnAGirderWithTwoWebsFailsTheRun) {
  struct Row {
    const char* source;
    const char* kind;
    const char* method;
  } rows[] = {
      {"box girder, effective cross-section method", "16", "1"},
      {"box girder, reduced stress method", "16", "2"},
      {"rectangular hollow girder, effective cross-section method", "8", "1"},
      {"rectangular hollow girder, reduced stress method", "8", "2"},
  };
  Batch_Position run("160", 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::string girder =
        With_Method_160(Girder_160(run.Sample(), row.kind, "1000.000000", "8.000000", "500.000000", "20.000000"),
                        row.method);
    const std::string loaded = run.Run_List(With_Transverse_Load_160(girder, "3000000.000000", "50.000000"));
    batch_run::Expect_List(loaded, {TWO_WEBS, "max U = 0.", "Gesamtausnutzung:"_cp}, {}, false);
    EXPECT_NE(Line_Before_Verdict(loaded).find(TWO_WEBS), std::string::npos) << Line_Before_Verdict(loaded);
    const std::string unloaded = run.Run_List(girder);
    batch_run::Expect_List(unloaded, {}, {TWO_WEBS}, true);
  }
}

// The minimum stiffness of the stiffener that k_τ takes is a condition of
// taking it: missed, it fails the run, its values beside the verdict.
TEST(Failed_Verdict_Reasons, AStiffenerBelowItsMinimumStiffnessFailsTheRun) {
  Batch_Position run("160", 1);
  std::string position = Girder_160(run.Sample(), "4", "1032.000000", "12.345679", "280.000000", "16.000000");
  position = With_Value(position, 64, 1, "1");                                         // longitudinal stiffeners
  position = With_Values(position, 65, 1, {"1", "516.000000", "0.000000", "2"});        // one, at mid-depth, both faces
  position = With_Values(position, 67, 2, {"1", "80.000000", "8.000000"});              // a flat 80 × 8
  const std::string list = run.Run_List(position);
  const std::string reason = "Mindeststeifigkeit der Längssteife I╬\\sl╬r/I╬\\pl╬r = 20.1  <  25"_cp;
  batch_run::Expect_List(list, {reason + "  " + Cp("╬{C 1 230 0 0}╬Hnicht ok !!"), "I╬\\sl╬r = 347.09 cm╬/4╬r,  I╬\\pl╬r = 17.23 cm╬/4╬r"_cp},
                         {}, false);
  EXPECT_NE(Line_Before_Verdict(list).find(reason), std::string::npos) << Line_Before_Verdict(list);
}

// The retyped 163 girder: its web beyond the shear-buckling limit fails the
// run, and the limit stands just before the list's last line.
TEST(Failed_Verdict_Reasons, TheLoadIntroductionNamesItsShearBucklingLimitBesideTheVerdict) {
  Batch_Position run("163", 3);
  std::string position = With_Values(run.Sample(), 26, 3,
                                     {"900.000000", "10.000000", "350.000000", "25.000000", "300.000000", "20.000000"});
  position = With_Values(position, 26, 11, {"5.000000", "4.000000"});
  position = With_Value(position, 58, 1, "130000.000000");
  position = With_Value(position, 64, 1, "180000.000000");
  const std::string list = run.Run_List(position);
  const std::string limit = "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 85.50 > 31"_cp;
  batch_run::Expect_List(list, {"max U╬\\GZT╬r = 0.994  <  1"_cp}, {}, false);
  const std::string before = Line_Before_Verdict(list);
  EXPECT_NE(before.find(limit), std::string::npos) << before;
  EXPECT_NE(before.find(" = 63.65 mit k╬\\τ╬r = 6.07  →"_cp), std::string::npos) << before;
  EXPECT_NE(before.find("Querschnitt beulgefährdet"_cp), std::string::npos) << before;
  // The verdict is the list's last line of text (each begins with a blank).
  const std::vector<std::string> text = test_support::Text_Lines_Where(
      list, [](const std::string& line) { return !line.empty() && line[0] == ' '; });
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back().find(CAPACITY_FAILED), std::string::npos) << text.back();
}

// A partial factor above 10 is refused by the input check, named with its
// value; 10 is taken, and the rail weld's strength of 45 N/mm² fails it.
TEST(Failed_Verdict_Reasons, APartialFactorAboveTenIsRefusedByTheInputCheck) {
  Batch_Position run("163", 3);
  const std::string own_factors = With_Value(run.Sample(), 5, 1, "0");
  struct Row {
    const char* source;
    const char* gamma_M2;
    std::vector<std::string> in_list;
  } rows[] = {
      {"10⁶", "1000000.000000",
       {"Fehler: Teilsicherheitsbeiwert γ╬\\M2╬r = 1000000.000 > 10 zu groß"_cp, "Fehler in den Eingabedaten"}},
      {"10⁵", "100000.000000", {"Fehler: Teilsicherheitsbeiwert γ╬\\M2╬r = 100000.000 > 10 zu groß"_cp}},
      {"10", "10.000000", {"f╬\\1w,d╬r = 45.00 N/mm²  →  U╬\\w,1╬r = 7.005  >  1"_cp}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::string list = run.Run_List(With_Value(own_factors, 6, 3, row.gamma_M2));
    batch_run::Expect_List(list, row.in_list, {"Nachweis wird nicht geführt"_cp}, false);
  }
}

// "Unterflanschbiegung (GZG)" verifies both points of each pair on the
// underside and keeps the larger U; the list names the governing point by
// its y and side.  Both signs of M_y and M_z.
TEST(Failed_Verdict_Reasons, TheBottomFlangeBendingVerifiesBothSidesOfTheWeb) {
  struct Row {
    const char* source;
    const char* M_y;
    const char* M_z;
    std::string maximum;  // the line of the chapter's maximum
    std::string point;    // the governing point's label
  } rows[] = {
      {"hogging, M_z +42.7", "-1000000000.000000", "42700000.000000", "max U╬\\GZG╬r = 1.061  >  1"_cp,
       "(2) y = 160.0 mm (rechts):"},
      {"hogging, M_z -42.7", "-1000000000.000000", "-42700000.000000", "max U╬\\GZG╬r = 1.061  >  1"_cp,
       "(2) y = -160.0 mm (links):"},
      {"hogging, M_z 0", "-1000000000.000000", "0.000000", "max U╬\\GZG╬r = 0.850  <  1"_cp,
       "(2) y = 160.0 mm (rechts):"},
      {"sagging, M_z +42.7", "1000000000.000000", "42700000.000000", "max U╬\\GZG╬r = 1.053  >  1"_cp,
       "(0) y = -6.0 mm (links):"},
      {"sagging, M_z -42.7", "1000000000.000000", "-42700000.000000", "max U╬\\GZG╬r = 1.053  >  1"_cp,
       "(0) y = 6.0 mm (rechts):"},
  };
  Batch_Position run("163", 3);
  std::string girder = With_Values(run.Sample(), 26, 3,
                                   {"700.000000", "12.000000", "320.000000", "25.000000", "320.000000", "25.000000"});
  girder = With_Values(girder, 58, 1,
                       {"40000.000000", "0.000000", "2500.000000", "1", "66.732503", "0.000000", "0", "123.000000", "1"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    std::string position = girder;
    for (const int line : {57, 61, 63}) position = With_Values(position, line, 2, {"50000.000000", row.M_y, "0.000000", row.M_z});
    const std::string list = run.Run_List(position);
    EXPECT_NE(list.find(row.maximum), std::string::npos) << row.maximum;
    EXPECT_NE(list.find(row.point), std::string::npos) << row.point;
  }
}

}  // namespace
