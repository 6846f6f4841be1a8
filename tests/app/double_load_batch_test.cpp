// The sample of plate buckling with its transverse load switched on (line 35,
// ninth value 1) and two single loads a_R apart (line 58: F, H, a_R, the
// flange, s_s, ...), run in batch: a pair on the bottom flange is verified as
// the pair on the top flange and listed with its a_R, by both methods; two
// loads whose bearing lengths overlap are verified as a pair on s_s, with
// the line that says so.  The sample girder (web 1000 × 6, flanges 280 × 16,
// S235, a 2500, German annex) and its forces (N = -1500 kN, V_z = 180 kN)
// are symmetric: a load on the bottom flange is the load on the top flange
// turned over.
//
// By hand (EN 1993-1-5 6 and 7.2; the steps in
// tests/plate_buckling/double_load_test.cpp): k_F = 6.32, F_cr = 258.008 kN,
// m_1 = 46.667, m_2 = 0; two loads of 80 kN 150 mm apart: l_y = 150 + 2 · 16
// (1 + √46.667) = 400.60 mm, lambda_F = 1.47962, chi_F = 0.33792, F_Rd =
// 173.52 kN, eta_2 = 160/173.52 = 0.92206; with eta_3 = 180/401.91 of the
// sample, eta_2 + (eta_3 (1 - 80/360))^1.6 = 1.107.  Two loads of 120 kN with
// s_s 200 mm: the pair 240 kN over 200 mm, l_y = 450.60 mm, lambda_F =
// 1.56924, chi_F = 0.31863, F_Rd = 184.03 kN, eta_2 = 1.30410, U = 1.30410 +
// (eta_3 (1 - 120/360))^1.6 = 1.449.
#include <gtest/gtest.h>

#include <string>

#include "app/position_text.h"
#include "batch_run.h"
#include "platform/cp850_text.h"

namespace {

using batch_run::Batch_Position;

// The sample with the transverse load switched on (line 35, ninth value),
// the method (line 35, eleventh value: 1 effective cross-sections, 2 reduced
// stresses) and the line of the loads.
std::string Sample_With_Loads(const Batch_Position& run, const char* method, const std::string& load_line) {
  std::string text = app_test::With_Value(run.Sample(), 35, 9, "1");
  text = app_test::With_Value(text, 35, 11, method);
  return batch_run::Replaced_Once(text, " 0.000000 0.000000 0.000000 0 0.000000 0.000000 1 0.000000 0 0 0.000000\n",
                                  load_line + "\n");
}

// The line of the loads: F (N), a_R (mm), the flange (0 top, 1 bottom), s_s.
std::string Load_Line(const char* F, const char* a_R, int flange, const char* s_s) {
  return std::string(" ") + F + " 0.000000 " + a_R + " " + std::to_string(flange) + " " + s_s +
         " 0.000000 1 0.000000 0 0 0.000000";
}

// The number after "max U = " in the list.
std::string Max_U(const std::string& list) {
  const std::size_t at = list.find("max U = ");
  if (at == std::string::npos) return "";
  return list.substr(at + 8, 5);
}

const std::string A_R_ECHO = "Abstand zweier Einzellasten a╬\\R╬r = 15.0 cm"_cp;

TEST(Double_Load_Batch, ThePairOnTheBottomFlangeFailsAsOnTheTopFlange) {
  Batch_Position run("160", 1);
  const struct Row {
    const char* source;
    const char* method;
    const char* F;
    std::string max_U;  // by hand ("": the same as on the top flange)
    std::string pair_line;
  } rows[] = {
      {"effective cross-section method, 2 × 80 kN", "1", "80000.0", "1.107",
       "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 160.0 kN, s╬\\s╬r = 150.0 mm:"_cp},
      {"reduced stress method, 2 × 200 kN", "2", "200000.0", "",
       "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 400.0 kN, l╬\\eff╬r = 150.0 mm:"_cp},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::string top = run.Run_List(Sample_With_Loads(run, row.method, Load_Line(row.F, "150.0", 0, "50.0")));
    const std::string bottom = run.Run_List(Sample_With_Loads(run, row.method, Load_Line(row.F, "150.0", 1, "50.0")));
    for (const std::string* list : {&top, &bottom}) batch_run::Expect_List(*list, {A_R_ECHO, row.pair_line}, {}, false);
    EXPECT_NE(bottom.find("Einzellast am Untergurt"), std::string::npos);
    EXPECT_EQ(Max_U(bottom), Max_U(top)) << bottom;
    if (!row.max_U.empty()) {
      EXPECT_EQ(Max_U(bottom), row.max_U) << bottom;
    }
  }
}

TEST(Double_Load_Batch, TwoLoadsWhoseBearingLengthsOverlapFailAsAPairOnTheirBearingLength) {
  Batch_Position run("160", 1);
  const std::string overlapping = run.Run_List(Sample_With_Loads(run, "1", Load_Line("120000.0", "150.0", 0, "200.0")));
  const std::string apart = run.Run_List(Sample_With_Loads(run, "1", Load_Line("120000.0", "200.0", 0, "200.0")));
  batch_run::Expect_List(overlapping,
                         {"Querlastbeulen: Lasteinleitungslänge s╬\\s╬r = 200.0 mm > Abstand zweier Einzellasten "
                          "a╬\\R╬r = 150.0 mm  →  Doppellast auf max(a╬\\R╬r, s╬\\s╬r) = 200.0 mm"_cp,
                          "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 240.0 kN, s╬\\s╬r = 200.0 mm:"_cp},
                         {"Doppellast wird nicht untersucht"}, false);
  EXPECT_EQ(Max_U(overlapping), "1.449") << overlapping;
  EXPECT_EQ(Max_U(apart), "1.449") << apart;
}

}  // namespace
