// Whole batch runs of plate buckling (160) under a transverse load, the
// girders named for the reduced stress method and for two single loads,
// held against hand calculations to EN 1993-1-5.
//
// The plate-buckling sample (examples/component/B001_01.INP: welded I of
// S235, web 1000 × 6, flanges 280 × 16, a 2500, rigid end post, German
// annex) with its transverse load switched on (line 35, ninth value), the
// method (line 35, eleventh value: 1 effective cross-sections, 2 reduced
// stresses), the combination (line 57: N, V_z, M_y, V_y, M_z, M_x in N and
// Nmm) and the load (line 58: F, H, a_R, the flange, s_s).
//
// - Two loads of 80 kN 0.05 mm apart (s_s 50): a second load (a_R above
//   0.001 mm), echoed with its distance and verified as a pair on max(a_R,
//   s_s) = 50 mm: eta_2 = 160/150.314 = 1.06444 (EN 1993-1-5 6), U =
//   1.06444 + (180/401.914 (1 - 80/360))^1.6 = 1.249 (7.2); one load (a_R
//   0.001 mm): U = (0.53222 + 0.8 · 0.64696)/1.4 = 0.750 (the steps in
//   tests/plate_buckling/double_load_test.cpp).
// - Two loads of 200 kN on s_s 1200 mm, 1001 mm apart: the bearings
//   overlap, a pair on 1200 mm however far apart the centres stand:
//   l_y = 1450.60 mm, F_Rd = 330.20 kN, eta_2 = 400/330.20 = 1.21139, U =
//   1.21139 + (0.447857 · (1 - 200/360))^1.6 = 1.287.
// - One flat 100 × 10 mm 200 mm below the top face (the web stiffener,
//   lines 64, 65, 67), N 0, V_z 60 kN, F 33 kN on s_s 50, reduced
//   stresses: the whole stiffened web carries sigma_z = 67.1 N/mm² and
//   fails at U = 0.374 by hand (b_1 = 179 mm clear, I_sl,1 = 233.13 cm⁴,
//   k_tau 10.282, F_cr = 211.81 kN, alpha_cr,z = 6.4185, alpha_cr = 4.1639,
//   alpha_ult,k = 3.3925, lambda_p 0.90263, rho_z 0.86344, chi_w 0.91953, U
//   = 0.37415; the steps in
//   tests/plate_buckling/reduced_stress_transverse_load_test.cpp; once
//   0.375 with b_1 to the stiffener's centre line); with M_y = -20 kNm the
//   whole panel keeps sigma_z and U stays beside it (once 0.329 against
//   1.082, sigma_z dropped).
// - N 0, V_z 180 kN, 200 kN on the top flange (s_s 50), alpha_cr given 100,
//   reduced stresses: the single load fails at U = ((406.504/213.636)² +
//   (30/148.01)²)^(1/2) = 1.914, with a second load 400 mm away as well
//   (the pair 400 kN over 400 mm: 0.806; once the pair alone passed).
// - The end of girder G1 (S355, web 1500 × 10, flanges 400 × 25, a 1500)
//   over a rigid end post, 150 kN at c = 25 mm on s_s 125 mm (l_eff 175
//   mm), V_z 600 kN, reduced stresses: alpha_cr,z = F_cr/F_Ed = 327.6/150 =
//   2.184, U = 0.664 (once 1.434 with k_F sigma_E/sigma_z).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/position_text.h"
#include "batch_run.h"
#include "platform/cp850_text.h"

namespace {

using app_test::With_Value;
using batch_run::Batch_Position;

std::string With_Values(std::string text, int line, int first, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) text = With_Value(text, line, first + static_cast<int>(i), values[i]);
  return text;
}

// The position by the method with the transverse load switched on, the
// combination (N, V_z, M_y) and the load (F, a_R, s_s) on the top flange.
std::string Loaded(const std::string& position, const char* method, const std::vector<std::string>& forces,
                   const char* F, const char* a_R, const char* s_s) {
  std::string text = With_Value(position, 35, 9, "1");
  text = With_Value(text, 35, 11, method);
  text = With_Values(text, 57, 1, forces);
  return With_Values(text, 58, 1, {F, "0.000000", a_R, "0", s_s});
}

// The number after "max U = " in the list.
std::string Max_U(const std::string& list) {
  const std::size_t at = list.find("max U = ");
  if (at == std::string::npos) return "";
  return list.substr(at + 8, 5);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Transverse_Load_Batch, TwoLoadsBarelyApartAreAPairOnTheirBearingLength) {
  Batch_Position run("160", 1);
  const std::vector<std::string> forces = {"-1500000.000000", "180000.000000", "0.000000"};
  const std::string pair = run.Run_List(Loaded(run.Sample(), "1", forces, "80000.000000", "0.050000", "50.000000"));
  batch_run::Expect_List(pair,
                         {"Abstand zweier Einzellasten a╬\\R╬r = 0.005 cm"_cp,
                          "Querlastbeulen: Lasteinleitungslänge s╬\\s╬r = 50.0 mm > Abstand zweier Einzellasten "
                          "a╬\\R╬r = 0.05 mm  →  Doppellast auf max(a╬\\R╬r, s╬\\s╬r) = 50.0 mm"_cp,
                          "Doppellast 2╬/.╬rF╬\\z,Ed╬r = 160.0 kN, s╬\\s╬r = 50.0 mm:"_cp},
                         {}, false);
  EXPECT_EQ(Max_U(pair), "1.249") << pair;
  const std::string one = run.Run_List(Loaded(run.Sample(), "1", forces, "80000.000000", "0.001000", "50.000000"));
  batch_run::Expect_List(one, {}, {"Abstand zweier Einzellasten", "Doppellast"}, true);
  EXPECT_EQ(Max_U(one), "0.750") << one;
}

TEST(Transverse_Load_Batch, LoadsWhoseBearingsOverlapAreAPairBeyondTheWebDepth) {
  Batch_Position run("160", 1);
  const std::vector<std::string> forces = {"-1500000.000000", "180000.000000", "0.000000"};
  for (const char* a_R : {"999.000000", "1001.000000"}) {
    SCOPED_TRACE(a_R);
    const std::string list = run.Run_List(Loaded(run.Sample(), "1", forces, "200000.000000", a_R, "1200.000000"));
    batch_run::Expect_List(list, {"Doppellast 2╬/.╬rF╬\\z,Ed╬r = 400.0 kN, s╬\\s╬r = 1200.0 mm:"_cp},
                           {"Doppellast wird nicht untersucht"}, false);
    EXPECT_EQ(Max_U(list), "1.287") << list;
  }
}

TEST(Transverse_Load_Batch, TheWholeStiffenedWebKeepsTheTransverseStress) {
  Batch_Position run("160", 1);
  std::string stiffened = With_Value(run.Sample(), 64, 1, "1");                        // longitudinal stiffeners
  stiffened = With_Values(stiffened, 65, 1, {"1", "200.000000", "0.000000", "0"});     // one, 200 below the top
  stiffened = With_Values(stiffened, 67, 2, {"1", "100.000000", "10.000000"});         // a flat 100 × 10
  const struct Row {
    const char* source;
    const char* M_y;
  } rows[] = {{"M_y 0", "0.000000"}, {"M_y -20 kNm", "-20000000.000000"}, {"M_y 20 kNm", "20000000.000000"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::string list = run.Run_List(
        Loaded(stiffened, "2", {"0.000000", "60000.000000", row.M_y}, "33000.000000", "0.000000", "50.000000"));
    const std::size_t whole = list.find("Gesamtfeld:");
    ASSERT_NE(whole, std::string::npos) << list;
    EXPECT_TRUE(Has(list.substr(whole), "╠╬\\z,Ed╬r = 67.1 N/mm²"_cp)) << list.substr(whole);
    // sigma_x of ±3.5 N/mm² beside sigma_v = 69 N/mm² moves U by a few
    // per cent at most.
    EXPECT_NEAR(std::stod(Max_U(list)), 0.374, 0.02) << list;
    if (std::string(row.M_y) == "0.000000") {
      EXPECT_EQ(Max_U(list), "0.374") << list;
    }
  }
}

// The girder of the web stiffener 200 mm below the top face (b_1 = 179
// mm clear), F 25 kN on the top flange, V_z 60 kN, M_y 100 kNm, reduced stresses,
// and the same girder turned over: the stiffener 184 mm above the bottom
// flange (832 mm below the top face), the load on the bottom flange, M_y
// and V_z negated, on one face, the other or both.  b_1 is the sub-panel
// next to the loaded flange either way: k_F = F_cr h_w/(0.9 E t_w³) with
// the stiffener's share (6.4(3)) and the German annex's F_cr,2 on b_1 =
// 179 mm, 5.19 for the flat on one face (hand: F_cr = 211.81 kN over 0.9 ·
// 210000 · 6³/1000 = 40.824 kN; the steps, and k_F in the detailed list,
// in tests/plate_buckling/reduced_stress_transverse_load_test.cpp), and
// the turned girder gives the same U.  Once the turned girder took "b1 =
// 816.0 mm", left the stiffener out (k_F 6.32) and passed at 0.958 where
// the girder failed at 1.090 (both under the former alpha_cr,z = k_F
// sigma_E/sigma_z; with alpha_cr,z = F_cr/F_Ed both give 0.340).
TEST(Transverse_Load_Batch, TheTurnedGirderCountsTheLoadedSubPanelFromItsLoadedFlange) {
  Batch_Position run("160", 1);
  const struct Side {
    const char* source;
    const char* code;
  } sides[] = {{"one face", "0"}, {"the other face", "1"}, {"both faces", "2"}};
  for (const Side& side : sides) {
    SCOPED_TRACE(side.source);
    std::string U[2];
    for (int flange : {0, 1}) {
      SCOPED_TRACE(flange == 0 ? "load on the top flange" : "turned over, load on the bottom flange");
      std::string stiffened = With_Value(run.Sample(), 64, 1, "1");
      stiffened = With_Values(stiffened, 65, 1,
                              {"1", flange == 0 ? "200.000000" : "832.000000", "0.000000", side.code});
      stiffened = With_Values(stiffened, 67, 2, {"1", "100.000000", "10.000000"});  // a flat 100 × 10
      const std::vector<std::string> forces =
          flange == 0 ? std::vector<std::string>{"0.000000", "60000.000000", "100000000.000000"}
                      : std::vector<std::string>{"0.000000", "-60000.000000", "-100000000.000000"};
      std::string text = Loaded(stiffened, "2", forces, "25000.000000", "0.000000", "50.000000");
      text = With_Value(text, 58, 4, flange == 0 ? "0" : "1");
      const std::string list = run.Run_List(text);
      U[flange] = Max_U(list);
      ASSERT_FALSE(U[flange].empty()) << list;
    }
    EXPECT_EQ(U[1], U[0]);
  }
}

TEST(Transverse_Load_Batch, AGivenCriticalFactorVerifiesTheSingleLoadBesideThePair) {
  Batch_Position run("160", 1);
  const std::vector<std::string> forces = {"0.000000", "180000.000000", "0.000000"};
  for (const char* a_R : {"0.000000", "400.000000"}) {
    SCOPED_TRACE(a_R);
    std::string text = Loaded(run.Sample(), "2", forces, "200000.000000", a_R, "50.000000");
    text = With_Value(text, 35, 1, "100.000000");  // alpha_cr of the web
    text = With_Value(text, 35, 18, "2");           // given
    const std::string list = run.Run_List(text);
    batch_run::Expect_List(list, {"Einzellast"}, {}, false);
    EXPECT_EQ(Max_U(list), "1.914") << list;
  }
}

TEST(Transverse_Load_Batch, TheEndPostsPatchLoadPassesByReducedStresses) {
  Batch_Position run("160", 1);
  std::string girder = batch_run::With_Position_Grade(run.Sample(), "2");  // S355
  girder = With_Values(girder, 26, 2,
                       {"4", "1550.000000", "10.000000", "400.000000", "25.000000", "400.000000", "25.000000"});
  girder = With_Values(girder, 35, 5, {"2", "25.000000", "1"});  // at the girder end, c 25, rigid end post
  girder = With_Value(girder, 108, 4, "1500.000000");            // a
  const std::string list =
      run.Run_List(Loaded(girder, "2", {"0.000000", "600000.000000", "0.000000"}, "150000.000000", "0.000000",
                          "125.000000"));
  batch_run::Expect_List(list, {}, {}, true);
  EXPECT_EQ(Max_U(list), "0.664") << list;
}

}  // namespace

// The sample with F 150 kN entered on the top flange (s_s 50 mm) and the
// transverse-load switch off, by either method: the run does not take the
// load, so the list says once, in the parameter block, that it is switched
// off and not verified, gives it no load-introduction length or stress,
// and U is that of the same girder without the load.  Switched on, the
// same load is echoed with its length and verified.  (Once the list drew
// F, printed "wirksame Lasteinleitungslänge l_eff = 82.0 mm" and passed
// without a word.)
TEST(Transverse_Load_Batch, ASwitchedOffLoadIsSaidOnceAndNeitherGivenALengthNorVerified) {
  Batch_Position run("160", 1);
  const std::string off_line = "Querlast F╬\\z,Ed╬r = 150.00 kN ausgeschaltet: wird nicht nachgewiesen"_cp;
  for (const char* method : {"1", "2"}) {
    SCOPED_TRACE(method);
    const std::vector<std::string> forces = {"0.000000", "60000.000000", "100000000.000000"};
    std::string off = Loaded(run.Sample(), method, forces, "150000.000000", "0.000000", "50.000000");
    off = With_Value(off, 35, 9, "0");
    const std::string list = run.Run_List(off);
    std::size_t count = 0;
    for (std::size_t at = list.find(off_line); at != std::string::npos; at = list.find(off_line, at + 1)) ++count;
    EXPECT_EQ(count, 1u) << list;
    EXPECT_FALSE(Has(list, "Lasteinleitungslänge"_cp)) << list;
    EXPECT_FALSE(Has(list, "Querlastbeulen"_cp)) << list;
    EXPECT_FALSE(Has(list, "╠╬\\z"_cp)) << list;
    // Without the load (F 0, switch on): the same U.
    const std::string unloaded =
        run.Run_List(Loaded(run.Sample(), method, forces, "0.000000", "0.000000", "50.000000"));
    EXPECT_FALSE(Max_U(unloaded).empty()) << unloaded;
    EXPECT_EQ(Max_U(list), Max_U(unloaded)) << list;
    // Switched on: the load is taken, with its length, and nothing says it
    // is off.
    const std::string on = run.Run_List(Loaded(run.Sample(), method, forces, "150000.000000", "0.000000", "50.000000"));
    EXPECT_FALSE(Has(on, "ausgeschaltet")) << on;
    EXPECT_TRUE(Has(on, "Querlastbeulen: Einzellast am Obergurt F╬\\z,Ed╬r = 150.00 kN"_cp)) << on;
    EXPECT_GT(std::stod(Max_U(on)), std::stod(Max_U(unloaded))) << on;
  }
}
