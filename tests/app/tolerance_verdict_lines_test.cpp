// The tolerance of the final verdict ("Toleranz im Endergebnis" of the
// print settings, T percent) in whole runs of the three editions: a maximum
// above 1 kept by the tolerance ("Nachweis erbracht  (T% Toleranz)") and
// one failing it read apart.  The failing list's maximum line names the
// bound 1 + T/100 that decided it, with the digits that show the maximum
// there or beyond ("max U = 1.0301  >  1.03"); once it read "max U = 1.030
// > 1" as the kept list's does, under "Tragfähigkeit nicht gewährleistet
// !!" with no word of the tolerance.  No list states a relation that its
// printed numbers do not keep.
//
// Hand values:
//   160: the sample's girder with a web of 20 mm (h 1032, flanges 280 ×
//   16) under M_y alone, class 1, by the effective cross-section method (EN
//   1993-1-5 4.6, W_el at the compression flange's mid-plane, γ_M1 = 1.1):
//   I_y = 20·1000³/12 + 2·(280·16³/12 + 280·16·508²) = 3 979 111 253 mm⁴,
//   U = M_y·1.1·508/(235·I_y), linear in M_y, U = 1 at M_y = 1673.391 kNm
//   (entered_forces_verdict_test.cpp: 1.1952 at 2000 kNm);
//   162: the welded crane-runway girder 800 × 10, flanges 300 × 20, a_o =
//   6, a_u = 2 mm, the wheel of 35 kN on the bottom flange, V_z V and -100
//   kN, M_y 100.3 and -20.1 kNm: the bottom junction's weld points take
//   Δτ_f = 0.5·Δτ·t_w/(2·a_u), Δτ = ΔV·S/(I·t_w) of the gross section, U =
//   1.15·Δτ_f/80 (EN 1993-1-9 Table 8.5 detail 8;
//   fatigue_details_verdict_test.cpp: 1.151 at ΔV = 600 kN, within 1 %);
//   163: the sample with a_o = 2.9 mm, the flange welds govern with
//   σ_1,w,Ed = 365.57 N/mm² against 360, U = 1.0155
//   (load_intro_verdict_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/fatigue_positions.h"
#include "app/position_text.h"
#include "batch_run.h"
#include "support/list_line_scan.h"

namespace {

using app_test::Number;
using app_test::With_Value;
using batch_run::Batch_Position;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;

// The value of the print settings' line that holds the tolerance.
constexpr int TOLERANCE_VALUE = 15;

// The final result's maximum line: "max U = <value>  <sign>  <bound>".
struct Maximum_Line {
  std::string value, sign, bound;
};
Maximum_Line Maximum_Of(const std::string& list) {
  const std::string head = "max U = ";
  const std::size_t at = list.find(head);
  if (at == std::string::npos) return {};
  std::istringstream in(list.substr(at + head.size(), list.find('\n', at) - at - head.size()));
  Maximum_Line line;
  in >> line.value >> line.sign >> line.bound;
  return line;
}

// One run at the step either side of a bound.
struct Tolerance_Row {
  const char* source;
  double tolerance;  // percent
  double hand_U;
  bool passes;
  const char* bound;  // the maximum line's bound
};

// What the list of a row says: its verdict, the tolerance where it keeps a
// maximum above 1, the bound of its maximum line, a maximum that reads on
// the side of the bound that the verdict takes, within the hand value's
// precision (tolerance) of it; no false relation.
void Expect_Tolerance_Lines(const std::string& list, const Tolerance_Row& row, double precision) {
  EXPECT_EQ(list.find(PROOF_DONE) != std::string::npos, row.passes) << list;
  EXPECT_EQ(list.find(CAPACITY_FAILED) != std::string::npos, !row.passes) << list;
  char kept[48];
  std::snprintf(kept, sizeof kept, "  (%.0f%% Toleranz)", row.tolerance);
  EXPECT_EQ(list.find(kept) != std::string::npos, row.passes && row.hand_U > 1.001) << list;
  const Maximum_Line line = Maximum_Of(list);
  EXPECT_EQ(line.bound, row.bound) << list;
  const double value = std::atof(line.value.c_str());
  EXPECT_NEAR(value, row.hand_U, precision) << line.value;
  if (!row.passes) {
    EXPECT_TRUE(line.sign == ">" || line.sign == "\xF2") << line.sign;
    EXPECT_GE(value, std::atof(row.bound)) << line.value << " against " << line.bound;
  }
  EXPECT_EQ(test_support::False_Relation_Lines(list), std::vector<std::string>{});
}

// 160, at the step of 0.001 either side of each bound: 1 without a
// tolerance (and the band up to 1.001 that counts as 1), 1.03 with 3 %,
// 1.1 with 10 %.
TEST(Tolerance_Verdict_Lines, PlateBucklingKeptAndFailingAtEachBound) {
  const double I_y = 20.0 * 1e9 / 12.0 + 2.0 * (280.0 * 4096.0 / 12.0 + 280.0 * 16.0 * 508.0 * 508.0);
  const double U_per_kNm = 1e6 * 1.1 * 508.0 / (235.0 * I_y);
  const Tolerance_Row rows[] = {
      {"0.999 without a tolerance", 0.0, 0.999, true, "1"},
      {"1.0005 counts as 1", 0.0, 1.0005, true, "1"},
      {"1.002 fails without a tolerance", 0.0, 1.002, false, "1"},
      {"1.029 kept by 3 %", 3.0, 1.029, true, "1"},
      {"1.031 beyond 3 %", 3.0, 1.031, false, "1.03"},
      {"1.099 kept by 10 %", 10.0, 1.099, true, "1"},
      {"1.101 beyond 10 %", 10.0, 1.101, false, "1.1"},
  };
  Batch_Position run("160", 1);
  std::string sample = run.Sample();
  for (const auto& [k, value] : {std::pair{2, "4"}, std::pair{3, "1032.000000"}, std::pair{4, "20.000000"},
                                 std::pair{5, "280.000000"}, std::pair{6, "16.000000"}, std::pair{7, "280.000000"},
                                 std::pair{8, "16.000000"}})
    sample = With_Value(sample, 26, k, value);
  sample = With_Value(sample, 35, 11, "1");
  for (int k = 1; k <= 6; ++k) sample = With_Value(sample, 57, k, "0.000000");
  for (const Tolerance_Row& row : rows) {
    SCOPED_TRACE(row.source);
    std::string position = With_Value(sample, 57, 3, Number(row.hand_U / U_per_kNm * 1e6));
    position = With_Value(position, 62, TOLERANCE_VALUE, Number(row.tolerance));
    // Half a unit of the printed decimals and the closed form's rounding.
    Expect_Tolerance_Lines(run.Run_List(position), row, 0.0006);
  }
}

// 162: the weld points of the bottom junction govern at U ≈ 1.05 (V_z 446
// kN with ΔV = 546): kept by 10 %, failing 2 %, each with its bound.
TEST(Tolerance_Verdict_Lines, FatigueKeptAndFailing) {
  using namespace fatigue_positions;
  const Welded_I g{800.0, 10.0, 300.0, 20.0, 300.0, 20.0, 6.0, 2.0};
  const auto U = [&g](double V_range) {
    return GAMMA_MF * LAMBDA_TAU * Gross_Section(g).Bottom_Junction_Tau_Range(g, V_range) * g.t_w / (2.0 * g.a_u) /
           80.0;
  };
  const double V_range = 600.0 * 1.05 / U(600.0);
  const Tolerance_Row rows[] = {
      {"kept by 10 %", 10.0, U(V_range), true, "1"},
      {"beyond 2 %", 2.0, U(V_range), false, "1.02"},
  };
  Batch_Position run("162", 2);
  std::string position = Every_Point(With_Girder(run.Sample(), g));
  position = With_Value(position, WHEEL_LINE, 1, "35000.000000");
  position = With_Value(position, WHEEL_LINE, 3, "3000.000000");
  position = With_Value(position, WHEEL_LINE, 4, "1");
  position = With_Forces(position, V_range - 100.0, -100.0, 100.3, -20.1);
  for (const Tolerance_Row& row : rows) {
    SCOPED_TRACE(row.source);
    // The gross section's hand value within 1 % (the section values take
    // the welds' throats).
    Expect_Tolerance_Lines(run.Run_List(With_Value(position, PRINT_SETTINGS_LINE, TOLERANCE_VALUE,
                                                   Number(row.tolerance))),
                           row, 0.01 * row.hand_U + 0.0005);
  }
}

// 163: the flange welds of a_o = 2.9 mm govern at 1.0155: failing 1 %,
// kept by 2 %.
TEST(Tolerance_Verdict_Lines, LoadIntroductionKeptAndFailing) {
  const Tolerance_Row rows[] = {
      {"beyond 1 %", 1.0, 1.0155, false, "1.01"},
      {"kept by 2 %", 2.0, 1.0155, true, "1"},
  };
  Batch_Position run("163", 3);
  const std::string position = With_Value(run.Sample(), 26, 11, "2.900000");
  for (const Tolerance_Row& row : rows) {
    SCOPED_TRACE(row.source);
    Expect_Tolerance_Lines(run.Run_List(With_Value(position, 66, TOLERANCE_VALUE, Number(row.tolerance))), row,
                           0.0006);
  }
}

}  // namespace
