// Effective widths of the G1 web (welded I, web 1500 × 10, S355, a 3000)
// and the stiffened-plate areas, checked against hand calculations to
// EN 1993-1-5: sigma_E = 189 800 (t/b)² = 8.4356 N/mm², sigma_cr,p = k_sigma
// sigma_E, lambda_p = sqrt(f_y/sigma_cr), rho of 4.4(2), chi_c of curve a,
// rho_c of 4.5.4; the stiffener column by A.2.2 with b_1' 400, b_2' 1100.
// Option 6.3 (EN 1993-1-1 6.3 stability check) is on, so the class limits
// are not raised by sigma_com,Ed.
#include "plate_buckling/effective_widths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "plate_buckling/effective_stiffened_plate.h"
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

Panel_Plate_Input G1_Web_Input(const Plate_Record* plate, double sigma_1, double sigma_2) {
  Panel_Plate_Input in;
  in.plate = plate;
  in.internal = 1;
  in.sigma_1 = sigma_1;
  in.sigma_2 = sigma_2;
  in.gamma_M0 = 1.0;
  in.gamma_M1 = 1.1;
  in.stability_check = 1;  // option 6.3: no class-3 raise by sigma_com,Ed
  in.b = plate->b;
  return in;
}

// The web (G1: 1500 × 10, f_y 355) under uniform 100 N/mm² with one flat
// 120 × 12 at 400 from the top edge, on the side given (STIFFENER_SIDE_*).
Panel_Plate_Input G1_Web_With_One_Flat(const Plate_Record* plate, int side) {
  Panel_Plate_Input in = G1_Web_Input(plate, 100.0, 100.0);
  in.group = Group_Of(Flat_Stiffener(120.0, 12.0), 1);
  in.group.positions[0] = 400.0;
  in.group.side = side;
  return in;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(EffectiveWidths, G1WebByStressRatio) {
  const Annex_Scope annex(0);
  const Plate_Record web = Steel_Plate(10.0, 1500.0, 3000.0, 355.0);
  // k_sigma 4.0, 7.81, 23.9: rho = (lambda_p - 0.055 (3 + psi))/lambda_p².
  struct Row {
    double sigma_2, rho, b_c_eff, b_e1, b_t_eff;
  } rows[] = {
      {100.0, 0.2874, 431.1, 215.5, 0.0},
      {0.0, 0.4002, 600.3, 240.1, 0.0},
      {-100.0, 0.6909, 518.2, 207.3, 750.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sigma_2);
    Panel_Plate_Input in = G1_Web_Input(&web, 100.0, row.sigma_2);
    const output_test::List_Capture list;
    const double b_c_eff = Calc_Compression_Effective_Width(&in, list.get(), 1);
    EXPECT_NEAR(b_c_eff, row.b_c_eff, 0.05);
    EXPECT_NEAR(in.b_e1, row.b_e1, 0.05);
    EXPECT_NEAR(in.b_t_eff, row.b_t_eff, 0.05);
    const std::string text = list.text();
    if (row.sigma_2 < 0.0) {
      EXPECT_TRUE(Contains(text, ",  ψ = -1.000\n"_cp)) << text;
    }
  }
}

TEST(EffectiveWidths, ClassThreeTensionAndMissingFactor) {
  const Annex_Scope annex(0);
  // b/t = 30 is class 1 even in S355: the whole width stays.
  const Plate_Record narrow = Steel_Plate(10.0, 300.0, 3000.0, 355.0);
  Panel_Plate_Input in = G1_Web_Input(&narrow, 200.0, 200.0);
  const output_test::List_Capture list;
  EXPECT_DOUBLE_EQ(Calc_Compression_Effective_Width(&in, list.get(), 2), 300.0);
  EXPECT_TRUE(Contains(list.text(), "keine Abminderung:  ρ = 1"_cp)) << list.text();

  const Plate_Record web = Steel_Plate(10.0, 1500.0, 3000.0, 355.0);
  Panel_Plate_Input tension = G1_Web_Input(&web, -10.0, -50.0);
  EXPECT_DOUBLE_EQ(Calc_Compression_Effective_Width(&tension, nullptr, 0), 1500.0);
  EXPECT_DOUBLE_EQ(tension.b_t_eff, 0.0);

  // A given alpha_cr of 0 leaves no critical stress: no factor.
  Panel_Plate_Input given = G1_Web_Input(&web, 100.0, 100.0);
  given.coefficient_source = COEFFICIENTS_GIVEN;
  EXPECT_DOUBLE_EQ(Calc_Compression_Effective_Width(&given, nullptr, 0), 0.0);
  // alpha_cr 4 gives sigma_cr,p 400: lambda_p = sqrt(355/400) = 0.9421,
  // rho = (0.9421 - 0.22)/0.9421² = 0.8136.
  given.alpha_cr = 4.0;
  EXPECT_NEAR(Calc_Compression_Effective_Width(&given, nullptr, 0) / 1500.0, 0.8136, 0.0001);
}

TEST(EffectiveWidths, PlateColumnInteractionOfG1Web) {
  const Annex_Scope annex(0);
  // Uniform compression, sigma_cr,p = 4 sigma_E = 33.742 N/mm², rho 0.2874;
  // sigma_cr,c = 189 800 (10/a)², chi_c of curve a at lambda_c =
  // sqrt(355/sigma_cr,c).
  struct Row {
    double a, rho_c, xi;
  } rows[] = {
      {1000.0, 0.2757, 0.778},  // chi_c 0.0510
      {900.0, 0.2169, 0.440},
      {500.0, 0.1928, 0.0},     // sigma_cr,p < sigma_cr,c: rho_c = chi_c
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.a);
    const Plate_Record web = Steel_Plate(10.0, 1500.0, row.a, 355.0);
    const output_test::List_Capture list;
    Panel_Plate_Input in = G1_Web_Input(&web, 100.0, 100.0);
    in.column_like = 1;
    const double rho_c = Calc_Plate_Column_Interaction(in, nullptr, list.get(), 1);
    EXPECT_NEAR(rho_c, row.rho_c, 0.0001);
    char xi[32];
    std::snprintf(xi, sizeof xi, "  mit  %s = %.3f", "ξ"_cp, row.xi);
    EXPECT_TRUE(Contains(list.text(), xi)) << list.text();
  }
  // sigma_cr,c = 189 800 (10/4400)² = 0.98 N/mm²: no column-like reduction.
  const Plate_Record wide = Steel_Plate(10.0, 6000.0, 4400.0, 355.0);
  const output_test::List_Capture list;
  Panel_Plate_Input in = G1_Web_Input(&wide, 100.0, 100.0);
  in.column_like = 1;
  const double rho = Calc_Plate_Column_Interaction(in, nullptr, list.get(), 2);
  EXPECT_NEAR(rho, 0.0758, 0.0001);  // lambda_p = sqrt(355/(4 · 0.5272)) = 12.974
  EXPECT_TRUE(Contains(list.text(), "keine weitere Abminderung")) << list.text();
  Panel_Plate_Input tension = G1_Web_Input(&wide, -1.0, -2.0);
  tension.column_like = 1;
  EXPECT_DOUBLE_EQ(Calc_Plate_Column_Interaction(tension, nullptr, nullptr, 0), 1.0);
}

TEST(StiffenedPlateAreas, G1WebWithOneFlatUnderUniformStress) {
  const Annex_Scope annex(0);
  const Web_Width_Mode_Scope mode(1);
  // Flat 120 × 12 at 400 from the top edge, w 12: sub-panels 394 and 1094
  // (k 4: rho 0.8706 and 0.3834); sigma_cr,p of the flat alone by A.2.2
  // with the strip of Figure A.1, the flat of no width at the plate and its
  // sub-panels between the centre lines (400 and 1100): strip 750, A_sl
  // 89.40 cm², I_sl 689.45 cm⁴, a_c 4205 > a: 223.2; the column (4.5.3(3))
  // with the same strip, beta_A of its effective parts from the
  // sub-panels' widths clear of the flat (b_col = 394/2 + 1094/2 + 12 = 756,
  // effective 12 + 381.24): 0.597, lambda_p 0.974, rho 0.795; sigma_cr,c
  // 177.6, lambda_c 1.092, e 54.53, i 27.77, alpha_e 0.6667, chi_c 0.442;
  // xi 0.2567, rho_c 0.600; A_st,eff 8.64 cm², sigma_lim 0.600·355/1.1 =
  // 193.6 N/mm².
  const Plate_Record web = Steel_Plate(10.0, 1500.0, 3000.0, 355.0);
  Panel_Plate_Input in = G1_Web_With_One_Flat(&web, STIFFENER_SIDE_PLUS_Y);
  Sub_Panel_Table table;
  const output_test::List_Capture list;
  EXPECT_EQ(Calc_Stiffened_Panel_Areas(&in, &table, list.get(), 2), 0);
  const std::string text = list.text();
  EXPECT_NEAR(table.b_i[0], 394.0, 1e-9);
  EXPECT_NEAR(table.b_i[1], 1094.0, 1e-9);
  EXPECT_NEAR(table.b_c_eff[0] / 394.0, 0.8706, 0.0001);
  EXPECT_NEAR(table.b_c_eff[1] / 1094.0, 0.3834, 0.0001);
  EXPECT_NEAR(table.A_st_eff[0], 864.0, 1.0);
  EXPECT_NEAR(table.b_e_end[0], 102.9, 0.05);
  EXPECT_NEAR(table.b_e_start[1], 125.8, 0.05);
  EXPECT_EQ(in.not_met, 0);
  for (const char* part : {"223.2", "0.597", "177.6", "0.442", "8.64 cm²"})
    EXPECT_TRUE(Contains(text, cp850::Utf8_To_Cp850(part).c_str())) << part << "\n" << text;
  EXPECT_TRUE(Contains(text, "100.0 N/mm² < "_cp)) << text;
  EXPECT_TRUE(Contains(text, "= 193.6 N/mm²  → Rotationsfähigkeit der Steife ausreichend"_cp)) << text;
  // One strip for the flat in the sigma_cr,p line and the column's.
  EXPECT_TRUE(Contains(text, "mitwirkende Breite der Steife b╬\\sl╬r = 750.0 mm, angrenzende"_cp)) << text;
  EXPECT_TRUE(Contains(text, "mitwirkende Breite der Steife b╬\\sl╬r = 750.0 mm ╬S(s. Plattenbeulen)╬r"_cp)) << text;

  // Holes from the top of the girder (s_0 = t_fo = 25).
  Plate_Hole_Arrays holes;
  Store_Plate_Holes(&table, 1, 12.0, 25.0, 100.0, 100.0, &holes);
  EXPECT_NEAR(holes.width[0], 119.6, 0.05);
  EXPECT_NEAR(holes.centre[0], 256.3, 0.05);
  EXPECT_NEAR(holes.width[1], 758.4, 0.05);
  EXPECT_NEAR(holes.centre[1], 936.1, 0.05);
  EXPECT_NEAR(holes.A_st_eff[0], table.A_st_eff[0], 1e-9);
}

// The same flat on both faces of the web, a pair about its mid-plane (EN
// 1993-1-5 4.5.3(5), A.2.2 with both flats), by hand: sigma_cr,p with the
// strip of Figure A.1 (the flats of no width at the plate): A_sl = 750·10 +
// 2·1440 = 103.80 cm², I_sl = 2·(12·120³/12 + 1440·65²) + 750·10³/12 =
// 1568.65 cm⁴, a_c = 5165 mm > a: 387.29; the column (4.5.3(3)) with the
// same strip, beta_A of its effective parts = ((12 + 381.24)·10 +
// 2880)/10440 = 0.6525, lambda_p 0.773, rho 0.925; sigma_cr,c = 348.02,
// lambda_c 0.816, i 38.87, e = 5 + 60 = 65 (either flat from the
// mid-plane), alpha_e 0.6405, chi_c 0.603; xi 0.1128, rho_c 0.6715;
// A_st,eff = 0.6715·28.80 = 19.34 cm².  Each flat keeps its share in the
// effective section: the group's stiffener 12 × 0.6715 = 8.06 mm thick.
TEST(StiffenedPlateAreas, G1WebWithAPairOfFlatsOnBothFaces) {
  const Annex_Scope annex(0);
  const Web_Width_Mode_Scope mode(1);
  const Plate_Record web = Steel_Plate(10.0, 1500.0, 3000.0, 355.0);
  Panel_Plate_Input in = G1_Web_With_One_Flat(&web, STIFFENER_SIDE_BOTH);
  Sub_Panel_Table table;
  const output_test::List_Capture list;
  EXPECT_EQ(Calc_Stiffened_Panel_Areas(&in, &table, list.get(), 2), 0);
  EXPECT_NEAR(table.A_st_eff[0], 1933.9, 1.0);
  EXPECT_NEAR(table.b_e_end[0], 115.17, 0.05);
  EXPECT_NEAR(table.b_e_start[1], 140.83, 0.05);
  for (const char* part : {"387.3", "0.653", "348.0", "0.603", "19.34 cm²"})
    EXPECT_TRUE(Contains(list.text(), cp850::Utf8_To_Cp850(part).c_str())) << part << "\n" << list.text();

  Buckling_Panel_Model model;
  Init_Buckling_Panel_Model(&model);
  Copy_Stiffener_Group(&in.group, &model.groups[BUCKLING_WEB]);
  model.plate_holes[BUCKLING_WEB].A_st_eff[0] = table.A_st_eff[0];
  Buckling_Stiffener_Group scaled[BUCKLING_GROUP_COUNT];
  Scale_Effective_Stiffeners(&model, scaled);
  EXPECT_NEAR(scaled[BUCKLING_WEB].stiffener.t_w, 12.0 * table.A_st_eff[0] / 2880.0, 1e-9);
}

TEST(StiffenedPlateAreas, TwoFlatsUnderBendingTakeTheTensionPartIntoTheLastCompressedColumn) {
  const Annex_Scope annex(0);
  const Web_Width_Mode_Scope mode(1);
  // Flats at 300 and 900 under +200/-200: stiffener 1 (120 N/mm² at its
  // centre line) is compressed, stiffener 2 (-40) is not.  Stiffener 1
  // alone: its lower sub-panel reaches past stiffener 2, no support in the
  // tension zone, to the edge (A.2.2: b_1 300, b_2 1200); stiffener 2
  // keeps its area.
  const Plate_Record web = Steel_Plate(10.0, 1500.0, 3000.0, 355.0);
  Panel_Plate_Input in = G1_Web_Input(&web, 200.0, -200.0);
  in.group = Group_Of(Flat_Stiffener(120.0, 12.0), 2);
  in.group.positions[0] = 300.0;
  in.group.positions[1] = 600.0;
  Sub_Panel_Table table;
  const output_test::List_Capture list;
  EXPECT_EQ(Calc_Stiffened_Panel_Areas(&in, &table, list.get(), 2), 0);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "300.0")) << text;
  EXPECT_TRUE(Contains(text, "1200.0")) << text;
  EXPECT_TRUE(Contains(text, "Steife im Zugbereich  →  ρ = 1"_cp)) << text;
  EXPECT_TRUE(Contains(text, "14.40 cm²"_cp)) << text;
  EXPECT_DOUBLE_EQ(table.A_st_eff[1], 1440.0);
  EXPECT_LT(table.A_st_eff[0], 1440.0);
}

// A plate whose slenderness stays below 0.001 does not buckle: rho 1, its
// compression zone whole, no column-like behaviour formed, no red line.
// The G1 web (b 1500, t 10, f_y 355) at sigma_1 100 N/mm² with alpha_cr
// given: lambda_p = (355/(alpha_cr · 100))^½ = 0.0010071 at 3.5e6 (just
// above), 0.000993 at 3.6e6 (just below), far below at 1e8 and 1e12; as an
// internal plate and as an outstand, uniformly compressed and under
// bending (psi -1: the compression zone 750 mm).
TEST(EffectiveWidths, APlateWhoseSlendernessStaysBelowAThousandthDoesNotBuckle) {
  const Annex_Scope annex(0);
  const Plate_Record web = Steel_Plate(10.0, 1500.0, 3000.0, 355.0);
  for (const double sigma_2 : {100.0, -100.0}) {
    SCOPED_TRACE(testing::Message() << "sigma_2 " << sigma_2);
    const double b_c = sigma_2 > 0.0 ? 1500.0 : 750.0;
    for (const int internal : {1, 0}) {
      SCOPED_TRACE(internal ? "internal" : "outstand");
      for (const double alpha_cr : {3.5e6, 3.6e6, 1e8, 1e12}) {
        SCOPED_TRACE(testing::Message() << "alpha_cr " << alpha_cr);
        Panel_Plate_Input in = G1_Web_Input(&web, 100.0, sigma_2);
        in.internal = internal;
        in.coefficient_source = COEFFICIENTS_GIVEN;
        in.alpha_cr = alpha_cr;
        for (const int column_like : {0, 1}) {
          SCOPED_TRACE(column_like ? "column-like" : "plate-like");
          in.column_like = column_like;
          const output_test::List_Capture list;
          EXPECT_NEAR(Calc_Compression_Effective_Width(&in, list.get(), 2), b_c, 1e-9);
          const std::string text = list.text();
          EXPECT_TRUE(Contains(text, "Abminderungsfaktor ρ = 1  für λ╬\\p╬r < "_cp)) << text;
          EXPECT_FALSE(Contains(text, "ρ = 0"_cp)) << text;
          EXPECT_FALSE(Contains(text, Get_Red_Alarm_Marker())) << text;
          // Just above the bound the column-like step is formed and keeps
          // rho (xi 1: sigma_cr,p beyond twice sigma_cr,c = 2.1 N/mm²).
          const bool formed = column_like && alpha_cr < 3.55e6;
          EXPECT_EQ(Contains(text, "Verhalten nicht erforderlich"_cp), !formed) << text;
          EXPECT_EQ(Contains(text, "endgültiger Abminderungsfaktor ρ╬\\╬r = (ρ╬\\╬r-χ╬\\c╬r)"_cp), formed) << text;
        }
      }
    }
  }
}

// A slenderness that was not formed is no stiff plate: rho 0, and the
// panel fails.  A given alpha_cr of no value (NaN) gives no critical
// stress; a plate of no strength (f_y 0) a lambda_p of 0, "λp ≤ 0" in red;
// an alpha_cr of 4 on that plate likewise.
TEST(EffectiveWidths, ASlendernessNotFormedFailsThePlate) {
  const Annex_Scope annex(0);
  const struct {
    const char* source;
    double f_y, alpha_cr;
    bool red_line;
  } rows[] = {
      {"alpha_cr NaN", 355.0, std::nan(""), false},
      {"f_y 0, alpha_cr 4", 0.0, 4.0, true},
      {"f_y 0, alpha_cr 1e8", 0.0, 1e8, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    const Plate_Record web = Steel_Plate(10.0, 1500.0, 3000.0, row.f_y);
    for (const int column_like : {0, 1}) {
      const output_test::List_Capture list;
      Panel_Plate_Input in = G1_Web_Input(&web, 100.0, 100.0);
      in.column_like = column_like;
      in.coefficient_source = COEFFICIENTS_GIVEN;
      in.alpha_cr = row.alpha_cr;
      EXPECT_EQ(Calc_Plate_Column_Interaction(in, nullptr, list.get(), 2), 0.0);
      EXPECT_EQ(Contains(list.text(), "λ╬\\p╬r ≤ 0: Abminderungsfaktor ρ = 0"_cp), row.red_line) << list.text();
    }
  }
}
