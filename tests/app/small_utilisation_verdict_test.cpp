// Batch runs of the samples loaded so lightly that their utilisations lie
// below the list's three decimals: a check carried out is shown "< 0.001"
// and a run that verified something within the limit passes and names its
// maximum; "---" stands only for a check not carried out.
#include <gtest/gtest.h>

#include <string>

#include "batch_run.h"
#include "output/verdict_markers.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

std::string Cp(const char* utf8) { return cp850::Utf8_To_Cp850(utf8); }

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

}  // namespace
