// Whole batch runs of plate buckling (160) of a box under biaxial loading
// by the reduced stress method with "nur Klasse 4": each combination is
// classed by its own stresses, part by part, and only a combination whose
// every part is of class 3 or better leaves plate buckling out (its gross
// section held unreduced); a class-4 combination fails the run as it does
// without the option.
//
// The sample examples/component/B001_01.INP (S235, gamma_M1 1.1, a 2500,
// rigid end post, every step listed) with its girder a welded box, kind 16:
// h 1000, webs 968 × 10, flanges 1200 × 16 between the webs' outer faces,
// biaxial loading, the member-stability option off (the class-3 limits
// raised, EN 1993-1-1 5.5.2(9)).  By hand (closed forms): A = 577.60 cm²,
// I_y = 1 080 780.9 cm⁴, I_z = 1 146 208.5 cm⁴ (webs at y = ±595).
//  - N -2500 kN, M_y 2500 kNm, M_z 600 kNm: the top flange between the webs
//    189.8 / 128.1 N/mm² (psi 0.675), its class-3 limit 42/(0.67 + 0.33
//    psi)·(235/189.8)^½ = 52.35 < c/t 73.75: class 4; its (10.5) k_sigma =
//    8.2/(1.05 + psi) = 4.755, sigma_E = 34.90, lambda_p = 1.190, rho =
//    0.698, U = 189.8·1.1/(0.698·235) = 1.274 governs.
//  - M_y 300 kNm, M_z 100 kNm: the corners at most 300e6·500/I_y +
//    100e6·600/I_z = 13.88 + 5.23 = 19.11 N/mm²; the top flange 1180 × 16
//    from 8.73 to 19.03 N/mm² (psi 0.459: 42/(0.67 + 0.33 psi)·
//    (235/19.03)^½ = 180 >= 73.75, class 3), the web on the compressed
//    side from 18.67 to -8.20 (psi -0.44: 42/(0.67 + 0.33 psi)·
//    (235/18.67)^½ = 284 >= 96.8, class 3), the other from 8.20 to -18.67
//    (alpha 0.305: 36/alpha = 118 >= 96.8, class 1): class 3, held
//    unreduced, U = 19.11·1.1/235 = 0.089.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/position_text.h"
#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using app_test::With_Value;
using batch_run::Batch_Position;

constexpr int HEAD_LINE = 3;       // 1 biaxial loading
constexpr int GIRDER_LINE = 26;    // source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu
constexpr int OPTIONS_LINE = 35;   // 11 method, 13 "nur Klasse 4", 15 member stability
constexpr int PRINT_LINE = 62;     // 5 detail level
constexpr int STIFFENERS_LINE = 64;                              // 1 longitudinal stiffeners on
constexpr int TOP_LAYOUT_LINE = 76, TOP_SECTION_LINE = 78;       // count, d_st,0, d_st; kind, h, t_w

// Half a unit of the three printed decimals.
constexpr double PRINTED = 0.0005;
// A utilisation against its hand value rounded to three decimals.
constexpr double NAMED_U = 0.01;

constexpr double CLASS_4_U = 1.274, CLASS_3_U = 19.11 * 1.1 / 235.0;

// The sample's one combination, as the file holds it, and the two that
// replace it (N, V_z, M_y, V_y, M_z, M_x in N and Nmm).
const std::string SAMPLE_LOADS =
    "\n 1\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n -1500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000\n";
const std::string CLASS_4_LOADS = " -2500000.000000 0.000000 2500000000.000000 0.000000 600000000.000000 0.000000\n";
const std::string CLASS_3_LOADS = " 0.000000 0.000000 300000000.000000 0.000000 100000000.000000 0.000000\n";

std::string Box_Position(const Batch_Position& run, int class_4_only, const std::vector<std::string>& combinations) {
  std::string text = run.Sample();
  const char* girder[] = {"0", "16", "1000.000000", "10.000000", "1200.000000", "16.000000", "1200.000000",
                          "16.000000"};
  for (int i = 0; i < 8; ++i) text = With_Value(text, GIRDER_LINE, i + 1, girder[i]);
  text = With_Value(text, HEAD_LINE, 1, "1");
  text = With_Value(text, OPTIONS_LINE, 11, "2");
  text = With_Value(text, OPTIONS_LINE, 13, std::to_string(class_4_only));
  text = With_Value(text, OPTIONS_LINE, 15, "0");
  text = With_Value(text, PRINT_LINE, 5, "2");
  std::string loads = "\n " + std::to_string(combinations.size()) + "\n";
  for (const std::string& forces : combinations) loads += " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n" + forces;
  return batch_run::Replaced_Once(text, SAMPLE_LOADS, loads);
}

double Max_U(const std::string& list) {
  const std::size_t at = list.find("max U = ");
  return at == std::string::npos ? -1.0 : std::atof(list.c_str() + at + 8);
}

// The list of combination n: from its heading "<k>. Lk n:" to the next
// heading of a combination or of the final result.
std::string Combination_List(const std::string& list, int n) {
  const std::size_t at = list.find(". Lk " + std::to_string(n) + ":");
  if (at == std::string::npos) return "";
  std::size_t end = list.find(". Lk " + std::to_string(n + 1) + ":", at);
  if (end == std::string::npos) end = list.find(". Endergebnis", at);
  return list.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The U a combination's list ends with: of its method's verdict, or of its
// gross section held unreduced; -1 without one.
double Combination_U(const std::string& combination) {
  const std::size_t at = combination.rfind("U = ");
  return at == std::string::npos ? -1.0 : std::atof(combination.c_str() + at + 4);
}

}  // namespace

// Two combinations in either order, with and without "nur Klasse 4": the
// class-4 one fails at 1.274 either way; the class-3 one is held unreduced
// at 0.089 with the option (and verified by (10.5), not reduced below
// yield, without it); the run fails at the class-4 combination's U with
// the option as without it (once it passed at 0.891 on the gross section,
// the box classed with alpha = 0.5 as if bent alone).
TEST(Biaxial_Class_Batch, EachCombinationIsClassedByItsOwnStresses) {
  Batch_Position run("160", 1);
  const struct Order {
    const char* source;
    std::vector<std::string> combinations;
    int class_4;  // its number
  } orders[] = {{"class 4 first", {CLASS_4_LOADS, CLASS_3_LOADS}, 1},
                {"class 3 first", {CLASS_3_LOADS, CLASS_4_LOADS}, 2}};
  for (const Order& order : orders) {
    SCOPED_TRACE(order.source);
    const int class_3 = 3 - order.class_4;
    for (const int option : {1, 0}) {
      SCOPED_TRACE(option ? "nur Klasse 4" : "without the option");
      const std::string list = run.Run_List(Box_Position(run, option, order.combinations));
      batch_run::Expect_List(list, {}, {}, false);
      EXPECT_NEAR(Max_U(list), CLASS_4_U, NAMED_U) << list;
      EXPECT_NE(list.find("Maximale Ausnutzung [Lk " + std::to_string(order.class_4) + "]"), std::string::npos);
      const std::string four = Combination_List(list, order.class_4);
      const std::string three = Combination_List(list, class_3);
      EXPECT_NEAR(Combination_U(four), Max_U(list), PRINTED) << four;
      EXPECT_NE(four.find(Cp(" Flansch oben: Querschnittsklasse 4 für 52.35 < c/t = 73.75\n")), std::string::npos)
          << four;
      EXPECT_NE(four.find(" Gesamt: Querschnittsklasse 4\n"), std::string::npos) << four;
      EXPECT_NE(three.find(" Gesamt: Querschnittsklasse 3\n"), std::string::npos) << three;
      EXPECT_EQ(four.find(Cp("ohne Abminderung für Plattenbeulen")), std::string::npos) << four;
      if (option) {
        EXPECT_NEAR(Combination_U(three), CLASS_3_U, PRINTED) << three;
        EXPECT_NE(three.find(Cp("ohne Abminderung für Plattenbeulen")), std::string::npos) << three;
      } else {
        EXPECT_NE(three.find(Cp("Nachweis für Plattenbeulen nicht erforderlich (zur Info)")), std::string::npos)
            << three;
      }
    }
  }
}

// The box with three flats 120 × 12 on its top flange, 295 / 590 /
// 885 mm from the inner face of a web (d_st,0 = 305 mm from the flange's
// edge at the web's outer face, d_st = 295 mm), the sample's forces on the
// unstiffened section, N -2500 kN, M_y 2500 kNm, M_z 1000 kNm: by hand
// (tests/plate_buckling/biaxial_part_classes_test.cpp, closed forms) the
// web on the compressed side 968 × 10 from 187.1 to -16.5 N/mm² fails its
// (10.5) at U = 1.189, the flange c/t 73.75 of class 4 by its whole clear
// width: with "nur Klasse 4" as without it (once it passed at 0.891 with
// the option).
TEST(Biaxial_Class_Batch, TheThreeFlatBoxFailsWithTheOptionAsWithout) {
  Batch_Position run("160", 1);
  for (const int option : {1, 0}) {
    SCOPED_TRACE(option ? "nur Klasse 4" : "without the option");
    std::string text = Box_Position(
        run, option, {" -2500000.000000 0.000000 2500000000.000000 0.000000 1000000000.000000 0.000000\n"});
    text = With_Value(text, STIFFENERS_LINE, 1, "1");
    text = With_Value(text, TOP_LAYOUT_LINE, 1, "3");
    text = With_Value(text, TOP_LAYOUT_LINE, 2, "305.000000");
    text = With_Value(text, TOP_LAYOUT_LINE, 3, "295.000000");
    text = With_Value(text, TOP_SECTION_LINE, 3, "120.000000");
    text = With_Value(text, TOP_SECTION_LINE, 4, "12.000000");
    const std::string list = run.Run_List(text);
    EXPECT_NEAR(Max_U(list), 1.189, NAMED_U) << list;
    EXPECT_NE(list.find(Cp(" Flansch oben: Querschnittsklasse 4 für ")), std::string::npos) << list;
    EXPECT_NE(list.find(" Gesamt: Querschnittsklasse 4\n"), std::string::npos) << list;
  }
}
