// Batch runs of the samples loaded so lightly that their utilisations lie
// below the list's three decimals: a check carried out is shown "< 0.001"
// and a run that verified something within the limit passes and names its
// maximum; "---" stands only for a check not carried out.
#include <gtest/gtest.h>

#include <string>

#include "batch_run.h"
#include "output/verdict_markers.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

// The fatigue sample (examples/component/B001_02.INP: HE 400 A, S235, flat
// rail 50 × 30 worn by 25 % on fillet welds a_w = 5 mm, crane class S2,
// γ_Mf = 1.15, λ_σ = 0.315, λ_τ = 0.500, next class λ_σ+ = 0.397, λ_τ+ =
// 0.575) with the wheel of 50 kN and the moments 100.3 and -20.1 kNm all
// 2000 times smaller: F = 25 N, M_y = 50.15 and -10.05 kNm.  U = γ_Mf·λ·
// Δσ/Δσ_C (EN 1993-1-9 8(3)) is linear in the range, so every U is 2000
// times the sample's.  By hand (s_s = l_eff - 2·t_fo = 107.12 - 38 = 69.12
// mm): point 17, the rail weld, σ_oz = -F/(2·a_w·s_s) = -25/(2·5·69.12) =
// -0.03617 N/mm², U_σz = 1.15·0.397·0.03617/40 = 0.000413 (the sample's
// 0.826); Δτ = 2·0.2·0.03617 = 0.01447, U_τ = 1.15·0.575·0.01447/80 =
// 0.000120; point 18, the flange at the weld toe, Δσ_x = 60 200·195/
// 45 070e4 = 0.02605 N/mm², U_σx = 1.15·0.315·0.02605/100 = 0.000094.
// The governing point 17 is below 0.0005: the lines read "< 0.001", the
// run passes with "max U < 0.001" (once "keine Ausnutzung ermittelt", the
// points' lines missing).
TEST(Small_Utilisation_Verdict, FatigueBelowThePrintedPrecisionPassesByHand) {
  Batch_Position run("162", 2);
  std::string position = Replaced_Once(run.Sample(), " 0.000000 0.000000 100300000.000000 ",
                                       " 0.000000 0.000000 50150.000000 ");
  position = Replaced_Once(position, " 0.000000 0.000000 -20100000.000000 ", " 0.000000 0.000000 -10050.000000 ");
  position = Replaced_Once(position, "\n 50000.000000 0.000000 0.000000 0 0.000000 0.000000 1 20.000000",
                           "\n 25.000000 0.000000 0.000000 0 0.000000 0.000000 1 20.000000");
  const auto result = run.Run(position);
  EXPECT_EQ(result.standard_error, "");
  const std::string list = run.List();
  const std::string ok = "  " + std::string(Get_Ok_Marker());
  batch_run::Expect_List(
      list,
      {Cp(" Pkt.╬t1: ╬ty = -150.0 mm, z = 0.0 mm╬tú╠╬\\x,f╬r = 0.0 N/mm²"),
       Cp("╬t17: ╬ty = -25.0 mm, z = 0.0 mm╬túÍ╬\\f╬r = 0.0 N/mm²"), Cp("U╬\\úÍ╬r < 0.001") + ok,
       Cp("ú╠╬\\z,Rd,f╬r = 34.8 N/mm²  ╬tê  U╬\\ú╠z╬r < 0.001") + ok, Cp("╬t18: ╬ty = -32.1 mm"),
       Cp("Ermüdungsnachweis [Pkt. 17]:╬r ╬tmax U < 0.001  <  1") + ok},
      {"keine Ausnutzung ermittelt", "= 0.000", "---"}, true);
}

// The plate-buckling sample (examples/component/B001_01.INP: welded I 1032
// high, web 1000 × 6 mm, S235, a = 2500 mm, γ_M1 = 1.1, η = 1.2, N_Ed =
// -1500 kN, V_Ed = 180 kN) with a second combination of N_Ed = -1500 kN and
// V_Ed = 0.1 kN.  EN 1993-1-5 5: k_τ = 5.34 + 4·(1000/2500)² = 5.98,
// λ_w = 1000/(37.4·6·1.0·5.98^½) = 1.822, χ_w ≥ 0.83/1.822 = 0.4555, so
// V_b,Rd ≥ 0.4555·235·1000·6/(√3·1.1) = 337.1 kN and V_b,Rd ≤ η·f_yw·h_w·
// t/(√3·γ_M1) = 888.1 kN: 0.1/888.1 = 0.00011 ≤ U_v ≤ 0.1/337.1 = 0.00030,
// computed and below the list's three decimals.  Its cell in the result
// table reads "< 0.001" (once "---", the mark of a check not carried out);
// the first combination's U_v (180 kN) is a number.
TEST(Small_Utilisation_Verdict, PlateBucklingComponentBelowThePrintedPrecisionByHand) {
  Batch_Position run("160", 1);
  const std::string designation = "\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
  const std::string first = designation + " -1500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000\n";
  const std::string second = designation + " -1500000.000000 100.000000 0.000000 0.000000 0.000000 0.000000\n";
  const auto result = run.Run(Replaced_Once(run.Sample(), "\n 1" + first, "\n 2" + first + second.substr(1)));
  EXPECT_EQ(result.standard_error, "");
  const std::string list = run.List();
  batch_run::Expect_List(list, {Cp(" Lk    U╬\\p╬r      U╬\\v╬r       U     Vorauss.\n")}, {}, true);
  // The rows of the two combinations: U_p, U_v, U.
  for (const char* row : {" 1    ", " 2    "}) {
    const std::size_t at = list.find(std::string("\n") + row);
    ASSERT_NE(at, std::string::npos) << row << list;
    const std::string line = list.substr(at + 1, list.find('\n', at + 1) - at - 1);
    EXPECT_EQ(line.find("---"), std::string::npos) << line;
    EXPECT_EQ(line.find(" < 0.001") != std::string::npos, row[1] == '2') << line;
  }
}

// The 160 sample with its one combination N = -1500 kN replaced by N =
// -0.1 kN (sigma = 100/14,960 = 0.0067 N/mm², a stress, not zero): the
// effective section holds at least the two flanges, A_eff >= 2·280·16 =
// 8960 mm², so U <= 100·1.10/(235·8960) = 5.2e-5, far below the list's
// three decimals.  The verification is carried out: its verdict
// line, the result table's row and the maximum read "< 0.001" (not "U =
// 0.000", not "---"), and the run passes naming its maximum.
TEST(Small_Utilisation_Verdict, PlateBucklingTotalBelowThePrintedPrecisionByHand) {
  Batch_Position run("160", 1);
  const std::string designation = "\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
  const std::string sample = " -1500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000\n";
  const std::string tiny = " -100.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
  const auto result = run.Run(Replaced_Once(run.Sample(), designation + sample, designation + tiny));
  EXPECT_EQ(result.standard_error, "");
  const std::string list = run.List();
  EXPECT_NE(list.find(Cp("Gesamtausnutzung:  ╬rU < 0.001  <  1")), std::string::npos) << list;
  EXPECT_EQ(list.find(Cp("U = 0.000")), std::string::npos) << list;
  const std::size_t row = list.find("\n 1   ");
  ASSERT_NE(row, std::string::npos) << list;
  const std::string line = list.substr(row + 1, list.find('\n', row + 1) - row - 1);
  EXPECT_NE(line.find("< 0.001"), std::string::npos) << line;
  EXPECT_EQ(line.find("---"), std::string::npos) << line;
  EXPECT_NE(list.find("max U < 0.001"), std::string::npos) << list;
  EXPECT_NE(list.find("Nachweis erbracht"), std::string::npos) << list;
}

}  // namespace
