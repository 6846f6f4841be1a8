// Stiffener checks against hand calculations from EN 1993-1-5 9.1, 9.2.1,
// 9.3.1, 9.3.3 and section 8, with the closed forms of the flat bar
// (A = h t, I = t h³/12, I_T = h t³/3).
#include "plate_buckling/stiffener_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "plate_buckling/panel_classes.h"
#include "platform/cp850_text.h"
#include "support/code_page_text.h"

using namespace buckling_test;

namespace {

constexpr double CM4 = 1e4;             // mm⁴ per cm⁴
constexpr double PRINTED_CM4 = 0.005e4; // half a unit of the printed second moment (2 decimals)

// G2's web: 1000 × 8, S235, panel 2000.
Plate_Record G2_Web(double f_y = 235.0) { return Steel_Plate(8.0, 1000.0, 2000.0, f_y); }

}  // namespace

TEST(StiffenerMinStiffness, FlatOnTenMillimetrePlateHandCalculation) {
  // 100 × 10 flat on a 10 mm plate, a_1 = a_2 = 500: b_sl = 10 + 150 + 150
  // = 310 mm; centroid of 100·10 at 60 and 3100 at 5 from the plate face:
  // z_c = (60000 + 15500)/4100 = 18.41; I_sl = 833333 + 1000·41.59² +
  // 3100·(10²/12 + 13.41²) = 3,146,400 mm⁴ = 314.64 cm⁴.
  const Web_Width_Mode_Scope mode(0);
  const Cross_Section flat = Flat_Stiffener(100.0, 10.0);
  struct Row {
    const char* source;
    double width;
    bool holds;
  } rows[] = {{"b 1000: I_pl 9.16 cm4, ratio 34.4 holds", 1000.0, true},
              {"b 1500: I_pl 13.74 cm4, ratio 22.9 misses", 1500.0, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Clear_Stiffener_Stiffness_Flag();
    const Plate_Record plate = Steel_Plate(10.0, row.width, 3000.0, 235.0);
    const double I_sl = Check_Stiffener_Min_Stiffness(&plate, 1, &flat, 500.0, 500.0, STRIP_EFFECTIVE, nullptr, 0);
    EXPECT_NEAR(I_sl / CM4, 314.64, 0.01);
    EXPECT_EQ(Get_Stiffener_Stiffness_Flag(), row.holds ? 0 : 1);
  }
}

// A flat at mid-depth of a web 1000 × 12.345679 mm (S235, ε = 1) on one
// face or on both, by hand after EN 1993-1-5 9.1 and A.3 with the strip of
// 15 ε t = 185.19 mm on each side (b_sl = 8 + 370.37 = 378.37 mm), I_pl =
// 1000·12.345679³/10.92 = 17.23 cm⁴:
//   80 × 8 on one face: centroid of flat and strip z_c = (640·52.35 +
//     4671.2·6.17)/5311.2 = 11.73 mm from the free face, I_sl = 34.13 +
//     640·40.61² + 4671.2·(12.70 + 5.56²) = 160.07 cm⁴, 9.3 < 25;
//   80 × 8 on both faces, about the web's mid-plane: I_sl = 2·(34.13 +
//     6.40·4.6173²) + 378.37·12.3457³/12 = 341.15 + 5.93 = 347.09 cm⁴, 20.1
//     < 25: still a miss, but not as one flat;
//   90 × 8 on one face 217.90 cm⁴ (12.6 < 25), on both faces 2·(48.60 +
//     7.20·5.1173²) + 5.93 = 480.22 cm⁴ (27.9 ≥ 25): the pair holds.
// Right and left are the same flat mirrored.
TEST(StiffenerMinStiffness, AGroupOnBothFacesCountsBothFlats) {
  const Web_Width_Mode_Scope mode(0);
  const Plate_Record web = Steel_Plate(12.345679, 1000.0, 2500.0, 235.0);
  struct Row {
    const char* source;
    double h;
    int side;
    double I_sl_cm4;
    bool holds;
  } rows[] = {
      {"80 × 8 right", 80.0, STIFFENER_SIDE_PLUS_Y, 160.07, false},
      {"80 × 8 left", 80.0, STIFFENER_SIDE_MINUS_Y, 160.07, false},
      {"80 × 8 both", 80.0, STIFFENER_SIDE_BOTH, 347.09, false},
      {"90 × 8 right", 90.0, STIFFENER_SIDE_PLUS_Y, 217.90, false},
      {"90 × 8 both", 90.0, STIFFENER_SIDE_BOTH, 480.22, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(row.h, 8.0), 1);
    group.side = row.side;
    Clear_Stiffener_Stiffness_Flag();
    const output_test::List_Capture list;
    const double I_sl = Check_Stiffener_Min_Stiffness(&web, 1, Group_Plate_Stiffener(&group), 500.0, 500.0,
                                                      STRIP_EFFECTIVE, list.get(), 1);
    EXPECT_NEAR(I_sl / CM4, row.I_sl_cm4, PRINTED_CM4 / CM4);
    EXPECT_EQ(Get_Stiffener_Stiffness_Flag(), row.holds ? 0 : 1);
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.2f", row.I_sl_cm4);
    EXPECT_NE(list.text().find(std::string("I╬\\sl╬r = "_cp) + printed), std::string::npos) << list.text();
  }
  Clear_Stiffener_Stiffness_Flag();
  Clear_Verdict_Reasons();
  Clear_Verdict_Marker_Record();
}

TEST(StiffenerMinStiffness, HalfWidthRuleTakesHalfTheAdjacentWidths) {
  // Rule 1: b_sl = W + (500 + 500)/2 = 510 mm; I from the strip formula.
  const Web_Width_Mode_Scope mode(0);
  const Cross_Section flat = Flat_Stiffener(100.0, 10.0);
  const Plate_Record plate = Steel_Plate(10.0, 1000.0, 3000.0, 235.0);
  const double I_sl = Check_Stiffener_Min_Stiffness(&plate, 1, &flat, 500.0, 500.0, STRIP_HALF_WIDTHS, nullptr, 0);
  const double A_p = 510.0 * 10.0;
  const double z_c = (1000.0 * 60.0 + A_p * 5.0) / (1000.0 + A_p);
  const double expected = 833333.33 + 1000.0 * (60.0 - z_c) * (60.0 - z_c) + A_p * (100.0 / 12.0 + (z_c - 5) * (z_c - 5));
  EXPECT_NEAR(I_sl, expected, 1.0);
}

TEST(StiffenerMinStiffness, MissSetsTheFlagAndTheVerdictEvenWithoutList) {
  // Flat 70 × 7 at mid-depth of G2's web: b_sl = 7 + 2·120 = 247, I_sl/I_pl =
  // 17.23 < 25 (hand calculation as above: I_sl = 80.79 cm⁴, I_pl = 4.689 cm⁴).
  const Web_Width_Mode_Scope mode(0);
  const Cross_Section flat = Flat_Stiffener(70.0, 7.0);
  const Plate_Record web = G2_Web();
  Clear_Stiffener_Stiffness_Flag();
  Verdict_Failure_Flag = 0;
  const double I_sl = Check_Stiffener_Min_Stiffness(&web, 1, &flat, 500.0, 500.0, STRIP_EFFECTIVE, nullptr, 0);
  const double I_pl = 1000.0 * 512.0 / (12.0 * 0.91);
  EXPECT_NEAR(I_sl / I_pl, 17.23, 0.005);
  EXPECT_EQ(Get_Stiffener_Stiffness_Flag(), 1);
  EXPECT_EQ(Verdict_Failure_Flag, 1);
  // The longitudinal check turns the flag into a failure, also for an open
  // stiffener that passes torsional buckling.
  Cross_Section thick = Flat_Stiffener(70.0, 7.0);
  thick.I_T = 70.0 * 343.0 / 3.0;  // 0.80 % > 0.593 %
  EXPECT_EQ(Check_Longitudinal_Stiffeners(&thick, &web, nullptr, 0), 1);
  Clear_Stiffener_Stiffness_Flag();
  EXPECT_EQ(Check_Longitudinal_Stiffeners(&thick, &web, nullptr, 0), 0);
}

// The minimum stiffness is the condition of taking the stiffener into k_τ
// and k_F: a miss fails the run, named with its values, with a list or
// without one (the same flat 70 × 7: I_sl/I_pl = 17.23, printed 17.2); the
// hold of the 100 × 10 flat on its 1000 mm plate (34.4) notes nothing.  The
// transverse stiffener's edge support takes I_sl alone (its minimum is
// I_min of 9.3.3): no reason, no marker.
TEST(StiffenerMinStiffness, AMissIsTheReasonOfTheFailedVerdictWithAListAndWithout) {
  const Web_Width_Mode_Scope mode(0);
  struct Row {
    const char* source;
    double h, t, width;
    Stiffness_Check_Use use;
    const char* reason;
  } rows[] = {
      {"70 × 7 on G2's web misses", 70.0, 7.0, 1000.0, Stiffness_Check_Use::criterion,
       "Mindeststeifigkeit der Längssteife I╬\\sl╬r/I╬\\pl╬r = 17.2  <  25"},
      {"100 × 10 on a 1000 mm plate holds", 100.0, 10.0, 1000.0, Stiffness_Check_Use::criterion, nullptr},
      {"the second moment alone", 70.0, 7.0, 1000.0, Stiffness_Check_Use::second_moment, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Cross_Section flat = Flat_Stiffener(row.h, row.t);
    const Plate_Record plate = Steel_Plate(row.t == 7.0 ? 8.0 : 10.0, row.width, 2000.0, 235.0);
    for (const bool with_list : {true, false}) {
      SCOPED_TRACE(with_list ? "with a list" : "without a list");
      Clear_Verdict_Reasons();
      Clear_Verdict_Marker_Record();
      const output_test::List_Capture list;
      Check_Stiffener_Min_Stiffness(&plate, 1, &flat, 500.0, 500.0, STRIP_EFFECTIVE, with_list ? list.get() : nullptr,
                                    1, row.use);
      EXPECT_EQ(First_Verdict_Reason(), row.reason ? Cp(row.reason) : "");
      EXPECT_EQ(Get_Verdict_Marker_Record().condition_failures, row.reason ? 1 : 0);
    }
  }
  Clear_Verdict_Reasons();
  Clear_Verdict_Marker_Record();
}

TEST(StiffenerMinStiffness, PlateWithoutThicknessIsReturnedUncheckedWithPurpleLineOnlyAtDepthTwo) {
  const Cross_Section flat = Flat_Stiffener(100.0, 10.0);
  const Plate_Record plate = Steel_Plate(0.0, 1000.0, 3000.0, 235.0);
  Clear_Stiffener_Stiffness_Flag();
  for (int depth : {1, 2}) {
    SCOPED_TRACE(depth);
    const output_test::List_Capture list;
    Check_Stiffener_Min_Stiffness(&plate, 1, &flat, 500.0, 500.0, STRIP_EFFECTIVE, list.get(), depth);
    const bool purple = list.text().find("gesondert zu untersuchen") != std::string::npos;
    EXPECT_EQ(purple, depth >= 2);
  }
  EXPECT_EQ(Get_Stiffener_Stiffness_Flag(), 0);
}

TEST(TorsionalBuckling, LimitFivePointThreeFyOverE) {
  // Flat 160 × 15: I_T = 160·15³/3 = 18.0 cm⁴, I_p = I_y + I_z + A·80² =
  // 2052.5 cm⁴, ratio 0.877 %; limits 5.3 f_y/E = 0.593 % (S235), 0.896 %
  // (S355).
  Cross_Section flat = Flat_Stiffener(160.0, 15.0);
  flat.I_T = 160.0 * 15.0 * 15.0 * 15.0 / 3.0;
  struct Row {
    const char* source;
    double f_y;
    int expected;
  } rows[] = {{"S235 passes", 235.0, 0}, {"S355 fails", 355.0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Clear_Stiffener_Stiffness_Flag();
    const Plate_Record web = G2_Web(row.f_y);
    EXPECT_EQ(Check_Longitudinal_Stiffeners(&flat, &web, nullptr, 0), row.expected);
  }
  const output_test::List_Capture list;
  const Plate_Record web = G2_Web(355.0);
  Check_Longitudinal_Stiffeners(&flat, &web, list.get(), 2);
  EXPECT_NE(list.text().find("0.88%"), std::string::npos);
  EXPECT_NE(list.text().find("0.90%"), std::string::npos);
  EXPECT_NE(list.text().find("2052.5"), std::string::npos);
}

TEST(TorsionalBuckling, ClosedStiffenerIsSilentUnlessStiffnessMissed) {
  Cross_Section channel = Flat_Stiffener(100.0, 8.0);
  channel.kind = PROFILE_U;
  const Plate_Record web = G2_Web();
  Clear_Stiffener_Stiffness_Flag();
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Longitudinal_Stiffeners(&channel, &web, list.get(), 2), 0);
  EXPECT_EQ(list.text(), "");
}

TEST(FlangeInducedBuckling, G2LimitsByClass) {
  // k E/f_y sqrt(A_w/A_fc) with A_w = 8000, A_fc = 6000 mm²: 0.55 → 567.52
  // (class 3/4 under uniform compression), 0.3 → 309.56 (class 1: web
  // almost entirely in tension); h_w/t_w = 125 passes both.
  const Plate_Record web = G2_Web();
  struct Row {
    const char* source;
    double sigma_1, sigma_2;
    const char* limit;
  } rows[] = {{"uniform compression: class 4, k 0.55", 100.0, 100.0, "567.52"},
              {"nearly all in tension: class 1, k 0.3", 1.0, -1000.0, "309.56"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const output_test::List_Capture list;
    EXPECT_EQ(Check_Flange_Induced_Buckling(&web, PANEL_INTERNAL, 6000.0, row.sigma_1, row.sigma_2, 0, 1.0, 0.0,
                                            FLANGE_INDUCED_WEB_BUCKLING, list.get(), 1),
              0);
    EXPECT_NE(list.text().find(row.limit), std::string::npos) << list.text();
  }
}

TEST(FlangeInducedBuckling, CurvedFlangeDividesTheLimit) {
  // Web 1000 × 10, A_fc 6000, r = 10000: d = sqrt(1 + 1000·210000/(3·10000·235))
  // = 5.5486; class 3/4 limit 634.51/5.5486 = 114.35 < h/t 120 fails.
  const Plate_Record web = Steel_Plate(1000.0 / 120.0, 1000.0, 2000.0, 235.0);
  const Plate_Record straight = Steel_Plate(10.0, 1000.0, 2000.0, 235.0);
  EXPECT_EQ(Check_Flange_Induced_Buckling(&straight, PANEL_INTERNAL, 6000.0, 100, 100, 0, 1.0, 0.0, 0, nullptr, 0), 0);
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Flange_Induced_Buckling(&web, PANEL_INTERNAL, 6000.0 * 1000.0 / 1200.0, 100, 100, 0, 1.0, 10000.0, 0,
                                          list.get(), 1),
            1);
  EXPECT_NE(list.text().find("114.35"), std::string::npos) << list.text();
  EXPECT_NE(list.text().find("kann nicht ausgeschlossen"), std::string::npos);
}

TEST(FlangeInducedBuckling, NoCompressedAreaReturnsZeroSilently) {
  const Plate_Record web = G2_Web();
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Flange_Induced_Buckling(&web, PANEL_INTERNAL, 0.0, 100, 100, 0, 1.0, 0.0, 0, list.get(), 2), 0);
  EXPECT_EQ(list.text(), "");
}

TEST(TransverseStiffeners, FlatOnG2WebHandCalculation) {
  // Flat 100 × 10 on G2's web, sigma ±150, a_1 = a_2 = 2000: b_c = 500,
  // N_Ed = 150·500·8/2 = 300 kN, sigma_m = 300000/1000·(2/2000) = 0.30,
  // u = pi² E 50 1.1/(300·235·1000) = 1.617, w_0 = 1000/300, I_req =
  // 0.3/E (1000/pi)^4 (1 + 3.333·300·1.617/1000) = 3.84 cm⁴ <= 83.33;
  // I_min = 0.75·1000·8³ = 38.40 cm⁴ <= I_sl 278.8; rigid end post 2 A_st =
  // 20.0 < 4·1000·64/100 = 25.6 cm²: fails.
  const Web_Width_Mode_Scope mode(0);
  Cross_Section flat = Flat_Stiffener(100.0, 10.0);
  flat.I_T = 100.0 * 1000.0 / 3.0;
  const Plate_Record web = G2_Web();
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Transverse_Stiffeners(&flat, &web, 2000.0, 150.0, -150.0, 1.1, 1, list.get(), 2), 1);
  const std::string text = list.text();
  for (const char* value : {"0.30 N/mm", "u = ", "1.62", "3.84 cm", "83.33 cm", "38.40 cm", "278.8", "20.00 cm",
                            "25.60 cm", "150.0 N/mm"})
    EXPECT_NE(text.find(value), std::string::npos) << value;
  // Without the end post every requirement holds.
  EXPECT_EQ(Check_Transverse_Stiffeners(&flat, &web, 2000.0, 150.0, -150.0, 1.1, 0, nullptr, 0), 0);
}

TEST(TransverseStiffeners, SecondOrderLinesNeverRescueTheStiffnessRequirement) {
  // Web 1000 × 10, sigma 100 both edges, a_1 = a_2 = 1000, e_max = 50:
  // N_Ed = 500 kN, sigma_m = 1.0, I_req = 12.79 cm⁴ > I_st = 10 cm⁴; the
  // second-order lines show sigma_st = 265.26 > 213.64 and w_st = 2.56 mm.
  // The deflection held to w_el = b/300 = 3.33 mm is the one beyond the
  // imperfection w_0 = 1000/300 = 3.333 mm: q = π/4·1.0·(3.333 + 3.333) =
  // 5.236 N/mm, w_st = 5.236·(1000/π)⁴/(210000·10e4) = 2.5596 mm, w_st - w_0
  // = -0.774 mm < 3.33 mm (its line once set w_st itself against w_el).
  Cross_Section stiffener = Flat_Stiffener(100.0, 10.0);
  stiffener.I_y = 10.0 * CM4;
  stiffener.I_T = 1e9;  // no torsional question here
  const Plate_Record web = Steel_Plate(10.0, 1000.0, 1000.0, 235.0);
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Transverse_Stiffeners(&stiffener, &web, 0.0, 100.0, 100.0, 1.1, 0, list.get(), 2), 1);
  const std::string text = list.text();
  EXPECT_NE(text.find("12.79"), std::string::npos);
  EXPECT_NE(text.find("265.26"), std::string::npos);
  EXPECT_NE(text.find("213.64"), std::string::npos);
  EXPECT_NE(text.find(cp850::Utf8_To_Cp850("(E╬/.╬rI╬\\st╬r) = 2.560 mm,  w╬\\st╬r - w╬\\0╬r = -0.774 mm  <  w╬\\zul╬r = "
                                            "b/300 = 3.33 mm")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("gleich gro"), std::string::npos);
}

// A stiffener section without its values (a section copied without its
// check) misses its requirement and shows no second-order line: no stress
// or deflection of a second moment of 0 is written, and none reads "ok".
TEST(TransverseStiffeners, AStiffenerWithoutASecondMomentShowsNoSecondOrderLines) {
  Cross_Section stiffener = Flat_Stiffener(100.0, 10.0);
  stiffener.A = 0.0;
  stiffener.I_y = stiffener.I_z = 0.0;
  const Plate_Record web = Steel_Plate(10.0, 1000.0, 1000.0, 235.0);
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Transverse_Stiffeners(&stiffener, &web, 0.0, 100.0, 100.0, 1.1, 1, list.get(), 2), 1);
  const std::string text = list.text();
  EXPECT_NE(text.find("I╬\\st╬r = 0.00 cm"_cp), std::string::npos) << text;
  for (const char* second_order : {"Spannungsnachweis", "Durchbiegungsnachweis", "W╬\\st╬r", "w╬\\st╬r"})
    EXPECT_EQ(text.find(Cp(second_order)), std::string::npos) << second_order;
}

TEST(TransverseStiffeners, TensionWebNeedsNoStiffnessAndMissingValuesGivePurpleZero) {
  Cross_Section flat = Flat_Stiffener(100.0, 10.0);
  flat.I_T = 1e9;
  const Plate_Record web = Steel_Plate(10.0, 1000.0, 1500.0, 235.0);
  EXPECT_EQ(Check_Transverse_Stiffeners(&flat, &web, 0.0, -100.0, -50.0, 1.1, 0, nullptr, 0), 0);
  const Plate_Record no_length = Steel_Plate(10.0, 1000.0, 0.0, 235.0);
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Transverse_Stiffeners(&flat, &no_length, 0.0, 100.0, 100.0, 1.1, 1, list.get(), 1), 0);
  EXPECT_NE(list.text().find("gesondert nachzuweisen"), std::string::npos);
}

TEST(TransverseStiffeners, EdgeSupportMinimumByPanelRatio) {
  // h_w 1000, t 10: a_1 = 1500 (>= sqrt 2 h_w) needs 0.75 h_w t³ = 75 cm⁴;
  // a_1 = 1000 needs 1.5 h_w³ t³/a² = 150 cm⁴.
  Cross_Section flat = Flat_Stiffener(60.0, 8.0);
  flat.I_T = 1e9;
  for (double a_1 : {1500.0, 1000.0}) {
    SCOPED_TRACE(a_1);
    const Plate_Record web = Steel_Plate(10.0, 1000.0, a_1, 235.0);
    const output_test::List_Capture list;
    Check_Transverse_Stiffeners(&flat, &web, 0.0, -100.0, -100.0, 1.1, 0, list.get(), 1);
    EXPECT_NE(list.text().find(a_1 > 1400 ? "75.00 cm" : "150.00 cm"), std::string::npos) << list.text();
  }
}

TEST(FlangeInducedBuckling, WebInducedFlangeBucklingUsesTheSameLimitWithRolesExchanged) {
  // Mode 1: flange 300 × 20 as the plate (h_f/t_f = 15, an outstand in
  // uniform compression, c/t 15 > 14: class 4, k 0.55), A_wc = 4000 mm²:
  // F = 0.55·210000/235·sqrt(6000/4000) = 601.95, passes.  A flange 3000 × 5
  // with A_wc 100000: F = 0.55·893.62·sqrt(0.15) = 190.35 < 600 fails, shown
  // by the marker only (no failure line).
  const Plate_Record flange = Steel_Plate(20.0, 300.0, 2000.0, 235.0);
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Flange_Induced_Buckling(&flange, PANEL_OUTSTAND, 4000.0, 100.0, 100.0, 0, 1.0, 0.0,
                                          WEB_INDUCED_FLANGE_BUCKLING, list.get(), 2),
            0);
  const std::string text = list.text();
  EXPECT_NE(text.find("Steginduziertes Flanschbeulen"), std::string::npos);
  EXPECT_NE(text.find("h╬\\f╬r/t╬\\f╬r = 15.00"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("601.95"), std::string::npos) << text;
  EXPECT_NE(text.find("A╬\\wc╬r = 40.00"_cp), std::string::npos) << text;

  const Plate_Record wide = Steel_Plate(5.0, 3000.0, 2000.0, 235.0);
  const output_test::List_Capture failing;
  EXPECT_EQ(Check_Flange_Induced_Buckling(&wide, PANEL_INTERNAL, 100000.0, 100.0, 100.0, 0, 1.0, 0.0,
                                          WEB_INDUCED_FLANGE_BUCKLING, failing.get(), 2),
            1);
  EXPECT_NE(failing.text().find("190.35"), std::string::npos) << failing.text();
  EXPECT_EQ(failing.text().find("kann nicht ausgeschlossen"), std::string::npos);
}

// Every requirement of a transverse stiffener that fails names itself as
// the reason of the failed run, with the values of its line, with a list
// and without (the pages compute silently); the rigid support prints at
// depth 1 the values its requirement is formed from.  By hand, the 160
// sample's web 1000 × 6 (S235, E 210000) under sigma = N/A = 1500000/14960
// = 100.27 N/mm² on both edges, a_1 = a_2 = 2500, gamma_M1 1.1, rigid end
// post, flats h × 5 with I_T = h 5³/3:
//   9.2.1(4): N_Ed = 100.27·1000·6/2 = 300.8 kN, sigma_m = N_Ed/b (1/a_1 +
//     1/a_2) = 0.24 N/mm², u = pi² E (h/2) 1.1/(300·235·1000) < 1: u = 1,
//     w_0 = 1000/300 = 3.33 mm, I_req = sigma_m/E (b/pi)⁴ (1 + w_0 300 u/b)
//     = 2.35 cm⁴; 40 × 5: I_st = 5·40³/12 = 2.67 cm⁴ holds;
//   9.2.1(8): I_T/I_p = (h 125/3)/(5 h³/3 + h 125/12) against 5.3 f_y/E =
//     0.59 %: 40 × 5 1.56 %, 60 × 5 0.69 % hold, 100 × 5 0.25 % fails;
//   9.3.3(3) (a/h_w = 2.5 ≥ √2): I_sl of the flat with the strip 15 ε t =
//     90 mm each side (b_sl = 185 mm): 40 × 5 centroid 200·23/1310 = 3.51
//     mm from the web's mid-plane, I_sl = 185·6³/12 + 1110·3.51² +
//     5·40³/12 + 200·19.49² = 11.96 cm⁴ < 0.75·1000·6³ = 16.20 cm⁴;
//   9.3.1: 2 A_st against 4 h_w t²/e = 4·1000·36/100 = 14.40 cm² (e =
//     100 mm): 40 × 5 4.00, 60 × 5 6.00, 100 × 5 10.00 cm² fail.
// A web 1000 × 10 under sigma 100 (a 1000) with I_st = 10 cm⁴, e_max 50
// misses the rigid support: sigma_m = 1.00, u = 1.62, w_0 = 3.33, I_req =
// 12.79 cm⁴; its end post 2·10.00 cm² < 4·1000·10²/100 = 40.00 cm².
TEST(TransverseStiffeners, EveryFailedRequirementNamesItselfWithItsValues) {
  const Web_Width_Mode_Scope mode(0);
  const std::string dot = "╬/.╬r";  // the list's multiplication dot
  struct Row {
    const char* source;
    double h, t_w;    // the flat
    double t, a;      // the web 1000 × t, panel a
    double sigma;     // on both edges
    double I_y_cm4;   // 0: the flat's own
    std::vector<std::string> reasons;  // in their order, each after "Quersteife: "
  } rows[] = {
      {"flat 40 × 5 on the sample's web", 40, 5, 6, 2500, 100.267, 0,
       {"I╬\\sl╬r = 11.96 cm╬/4╬r  <  0.75" + dot + "h╬\\w╬r" + dot + "t³ = 16.20 cm╬/4╬r",
        "2" + dot + "A╬\\st╬r = 4.00 cm²  <  4" + dot + "h╬\\w╬r" + dot + "t²/e = 14.40 cm²  mit e = 100.0 mm"}},
      {"flat 60 × 5 on the sample's web", 60, 5, 6, 2500, 100.267, 0,
       {"2" + dot + "A╬\\st╬r = 6.00 cm²  <  4" + dot + "h╬\\w╬r" + dot + "t²/e = 14.40 cm²  mit e = 100.0 mm"}},
      {"flat 100 × 5 on the sample's web", 100, 5, 6, 2500, 100.267, 0,
       {"Drillknicken I╬\\T,st╬r/I╬\\p,st╬r = 0.25%  <  5.3" + dot + "f╬\\y╬r/E = 0.59%",
        "2" + dot + "A╬\\st╬r = 10.00 cm²  <  4" + dot + "h╬\\w╬r" + dot + "t²/e = 14.40 cm²  mit e = 100.0 mm"}},
      {"the rigid support missed", 100, 10, 10, 1000, 100.0, 10.0,
       {"I╬\\st╬r = 10.00 cm╬/4╬r  <  σ╬\\m╬r/E " + dot + " (b/π)╬/4╬r " + dot + " (1+w╬\\0╬r" + dot + "300" + dot +
        "u/b) = 12.79 cm╬/4╬r  mit σ╬\\m╬r = 1.00 N/mm²,  u = 1.62,  w╬\\0╬r = 3.33 mm",
        "2" + dot + "A╬\\st╬r = 20.00 cm²  <  4" + dot + "h╬\\w╬r" + dot + "t²/e = 40.00 cm²  mit e = 100.0 mm"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section flat = Flat_Stiffener(row.h, row.t_w);
    flat.I_T = row.h * row.t_w * row.t_w * row.t_w / 3.0;
    if (row.I_y_cm4 > 0.0) flat.I_y = row.I_y_cm4 * CM4;
    const Plate_Record web = Steel_Plate(row.t, 1000.0, row.a, 235.0);
    for (const int depth : {0, 1, 2}) {
      for (const bool with_list : {true, false}) {
        SCOPED_TRACE(std::string(with_list ? "with a list, depth " : "without a list, depth ") +
                     std::to_string(depth));
        Clear_Verdict_Reasons();
        Clear_Verdict_Marker_Record();
        const output_test::List_Capture list;
        EXPECT_EQ(Check_Transverse_Stiffeners(&flat, &web, 0.0, row.sigma, row.sigma, 1.1, 1,
                                              with_list ? list.get() : nullptr, depth),
                  1);
        // Each failed requirement named with its values, in the order
        // checked, the first of them first (the pages show it); a list's
        // failure lines stand between them.
        std::vector<std::string> named;
        for (const std::string& reason : Verdict_Reasons())
          if (reason.rfind("Quersteife: ", 0) == 0) named.push_back(reason);
        std::vector<std::string> expected;
        for (const std::string& reason : row.reasons) expected.push_back("Quersteife: " + Cp(reason));
        EXPECT_EQ(named, expected);
        EXPECT_EQ(First_Verdict_Reason(), expected.front());
      }
    }
  }
  // The sample's own flat 180 × 20 holds every requirement: nothing noted.
  Clear_Verdict_Reasons();
  Cross_Section sample_flat = Flat_Stiffener(180, 20);
  sample_flat.I_T = 180.0 * 8000.0 / 3.0;
  const Plate_Record web = Steel_Plate(6, 1000.0, 2500, 235.0);
  EXPECT_EQ(Check_Transverse_Stiffeners(&sample_flat, &web, 0.0, 100.267, 100.267, 1.1, 1, nullptr, 0), 0);
  EXPECT_TRUE(Verdict_Reasons().empty());
  Clear_Verdict_Marker_Record();
}

// The rigid support's line names at depth 1 the values its requirement is
// formed from (the detailed print gives them on lines of their own): the
// sample's web with a flat 40 × 5 (see above).
TEST(TransverseStiffeners, TheRigidSupportLineNamesItsValuesAtDepthOne) {
  const Web_Width_Mode_Scope mode(0);
  Cross_Section flat = Flat_Stiffener(40, 5);
  flat.I_T = 40.0 * 125.0 / 3.0;
  const Plate_Record web = Steel_Plate(6, 1000.0, 2500, 235.0);
  const output_test::List_Capture list;
  Check_Transverse_Stiffeners(&flat, &web, 0.0, 100.267, 100.267, 1.1, 0, list.get(), 1);
  EXPECT_NE(list.text().find(Cp("I╬\\st╬r = 2.67 cm╬/4╬r  >  ")), std::string::npos) << list.text();
  EXPECT_NE(list.text().find(Cp(" = 2.35 cm╬/4╬r")), std::string::npos) << list.text();
  EXPECT_NE(list.text().find(Cp("  mit σ╬\\m╬r = 0.24 N/mm²,  u = 1.00,  w╬\\0╬r = 3.33 mm\n")), std::string::npos)
      << list.text();
  Clear_Verdict_Reasons();
  Clear_Verdict_Marker_Record();
}
