// Batch runs of the fatigue sample examples/component/B001_02.INP with an
// eccentric wheel (e_y = 12.5 mm, a quarter of the 50 mm rail head, EN
// 1991-3 2.5.2.1) and its transverse stiffeners (a = 3000 mm) switched on:
// the wheel may run off-centre to either side, so the web bending stress
// adds on every face of the web that is verified, whichever side's notch
// points are selected.
//
// By hand (EN 1993-6 5.7.2 and 9.3.3, EN 1993-1-9; HE 400 A, h_w = 390 -
// 2·19 = 352 mm, t_w = 11 mm, I_T = 300·19³/3 + I_t of the worn rail
// 50 × 22.5 (134 725.8 mm⁴) = 820 625.8 mm⁴, x = π·352/3000 = 0.3686,
// eta = (0.75·3000·11³/I_T · sinh²x/(sinh 2x - 2x))^½ = (3.6494·2.0715)^½
// = 2.7495): sigma_T = 6·50 000·12.5/(3000·11²)·eta·tanh(eta) = 28.17
// N/mm².  The web bending stress adds on both faces of the web.  At the
// rail-foot welds (y = ±25 mm; points 29 and 31 of the girder with
// stiffeners) the pair of welds takes the eccentric wheel instead, over the
// lever arm between the welds' roots d = b_r = 50 mm (EN 1993-1-8
// 4.5.3.2(3)): the more loaded weld N = F/2 + F·e_y/b_r = 25 000 + 50
// 000·12.5/50 = 37 500 N, sigma_oz = -37 500/(5·69.12) = -108.51, λ of the
// next class 0.397: U = 1.15·0.397·108.51/40 = 1.239 > 1 on either weld,
// and the point's line shows that formula, without sigma_T.  (Over the
// throats' centres d = 57.07 mm it once gave 1.187; the run once added
// sigma_T to -F/(2·a_w·s_s) = -72.34 there, Δσ_z = 100.51, U = 1.147; with
// the points of the face that the eccentricity relieved alone it once took
// 72.34 - 28.17 = 44.17, U = 0.504, and passed.)
#include <gtest/gtest.h>

#include <string>

#include "batch_run.h"

namespace {

using batch_run::Batch_Position;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using batch_run::Replaced_Once;

TEST(Web_Bending_Verdict, TheEccentricWheelAddsOnEveryFaceVerified) {
  struct Row {
    const char* source;
    const char* sides;  // the block's line: standard categories, governing points only, side, count
    const char* point;
  } rows[] = {
      {"both faces", "\n 1 1 0 0\n", "[Pkt. 29]"},
      {"the face of y < 0 alone, which a positive e_y relieves", "\n 1 1 1 0\n", "[Pkt. 29]"},
      {"the face of y > 0 alone", "\n 1 1 2 0\n", "[Pkt. 31]"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("162", 2);
    std::string position = Replaced_Once(run.Sample(), "\n 0 0\n 0 100.000000 100.000000 0 0.000000\n",
                                         "\n 0 1\n 0 100.000000 100.000000 0 0.000000\n");
    // The stiffeners welded with a_st,w = a_st,f = 4 mm (the sample's 0 is no weld).
    position = Replaced_Once(position, "\n 30.000000 0.000000 0.000000 3000.000000\n",
                             "\n 30.000000 4.000000 4.000000 3000.000000\n");
    position = Replaced_Once(position, " 50000.000000 0.000000 0.000000 0 0.000000 0.000000 1 20.000000",
                             " 50000.000000 0.000000 0.000000 0 0.000000 12.500000 1 20.000000");
    position = Replaced_Once(position, "\n 1 1 0 0\n", row.sides);
    const auto result = run.Run(position);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    const std::string list = run.List();
    EXPECT_NE(list.find(cp850::Utf8_To_Cp850("╠╬\\T╬r = 28.2 N/mm²")), std::string::npos) << list;
    EXPECT_NE(list.find(std::string("Ermüdungsnachweis "_cp) + row.point), std::string::npos) << list;
    EXPECT_NE(list.find("max U = 1.239  >  1"), std::string::npos) << list;
    EXPECT_NE(list.find(cp850::Utf8_To_Cp850("ú╠╬\\z,Ed╬r = (F╬\\z╬r/2 + F╬\\z╬r╬/.╬r|e╬\\y╬r|/b╬\\r╬r)/(a╬\\w╬r╬/.╬rl) = "
                                             "108.5 N/mm²")),
              std::string::npos)
        << list;
    EXPECT_NE(list.find(CAPACITY_FAILED), std::string::npos);
    EXPECT_EQ(list.find(PROOF_DONE), std::string::npos);
  }
}

}  // namespace
