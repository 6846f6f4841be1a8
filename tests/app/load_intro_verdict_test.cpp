// Batch runs of the load-introduction sample examples/component/B001_03.INP
// and of copies of it with one change each: every check the position asks
// for is carried out, or its chapter says why not and the run ends with the
// failed verdict; the maximum of the ultimate limit state covers every
// ultimate check and the final result names the governing one.  The sample
// runs at detail level 3 (print depth 1).
//
// Hand values (tests/calculation/load_intro_example_position_test.cpp for
// the sample, EN 1993-6 5.7, EN 1993-1-5 5.1(2) and 6, EN 1993-1-8 4.5.3.2;
// the recommended values, S235, l_eff = 106.73 mm, s_s = 66.73 mm):
//   the sample: the rail welds govern with sigma_1,w,Ed = 301.42 N/mm² against
//   360, U = 0.837; the wheel alone at the top of the web under F_z,Ed,GZG =
//   100 kN: sigma_oz = 100 000/(12·106.73) = 78.08, sigma_T = 34.50, U =
//   112.57/235 = 0.479;
//   F_z,Ed,GZT = 200 kN: each rail weld 100 kN and ±6.75 kN, sigma_perp =
//   93.25 kN/√2/(5·66.73) = 197.62, tau_perp = 106.75 kN/√2/(5·66.73) =
//   226.23, sigma_1,w,Ed = (197.62² + 3·226.23²)^½ = 438.85, U = 1.219 > 1;
//   the wheel alone at the web root (156.15 + 68.99)/235 = 0.958 and the
//   combination (200 kNm, 250 kN) sigma_v = (37.34² + 156.15² -
//   37.34·156.15 + 3·(31.57 + 31.23)²)^½ = 178.26, U = 0.759, which stays
//   eta_1 of the interaction (7.2);
//   the web of 10 mm: h_w/t_w = 66.00 > 31 ε/η k_tau^½ = 31/1.2·(5.34 +
//   4·(660/2000)²)^½ = 62.08.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "batch_run.h"

namespace {

using batch_run::Batch_Position;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using batch_run::Replaced_Once;

std::string Cp(const char* utf8) { return cp850::Utf8_To_Cp850(utf8); }

// Texts of the sample that the rows change.
const std::string SWITCHES = "\n 1 1\n 1 0 0 20.000000";  // ultimate, serviceability; patch loading, ...
const std::string GZG_LOAD = " 100000.000000 10000.000000 0.000000 0 66.732503";  // F, H, a_R, flange, s_s
const std::string GZT_LOAD = " 135000.000000 13500.000000\n";                        // F, H
const std::string WEB = " 0 4 700.000000 12.000000 320.000000";                     // h, t_w, b_fo

const char* NOT_CARRIED_OUT = ": Berechnung nicht durchgeführt";
const char* WELDS_UNDER_THE_WHEEL = "N╬\\Ed╬r = -F╬\\z,Ed╬r";

struct Row {
  const char* source;
  std::function<std::string(const std::string& sample)> position;
  bool passes;
  std::vector<std::string> in_list;      // code page 850
  std::vector<std::string> not_in_list;  // code page 850
};

TEST(Load_Intro_Verdict, EveryCheckAskedForIsCarriedOutOrTheRunFails) {
  const Row rows[] = {
      {"the sample: the rail welds govern every ultimate check, and the run",
       [](const std::string& s) { return s; }, true,
       {Cp("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 55.00 ¾ 31╬/.╬r¥/┴╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.08 mit k╬\\τ╬r = 5.78"),
        Cp("Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 0.837  <  1"),
        Cp("Maximale Ausnutzung [Schienenschweißnähte]:╬r ╬tmax U = 0.837  <  1")},
       {}},
      // No ultimate wheel load, a serviceability load of 100 kN: the rail
      // welds were once "verified" with N_Ed = -0.0 kN, U = 0.000, and the
      // run passed at 0.519.
      {"the ultimate checks wanted without their load",
       [](const std::string& s) { return Replaced_Once(s, GZT_LOAD, " 0.000000 0.000000\n"); }, false,
       {Cp("Stegpressung (GZT)"), Cp("keine Belastung: Berechnung nicht durchgeführt"),
        Cp("keine Belastung im GZT: Berechnung nicht durchgeführt"), Cp("Querlastbeulen (GZT)")},
       {Cp(WELDS_UNDER_THE_WHEEL), Cp("max U = ")}},
      // Only the serviceability check wanted and its load 0: the run once
      // passed at 0.207 on the patch loading alone.
      {"the serviceability check alone without its load",
       [](const std::string& s) {
         return Replaced_Once(Replaced_Once(s, SWITCHES, "\n 0 1\n 1 0 0 20.000000"), GZG_LOAD,
                              " 0.000000 10000.000000 0.000000 0 66.732503");
       },
       false,
       {Cp("Elastisches Verhalten (GZG)"), Cp("keine Belastung: Berechnung nicht durchgeführt"),
        Cp("nur im GZT, Nachweis im GZT nicht gewählt") + Cp(NOT_CARRIED_OUT)},
       {Cp(WELDS_UNDER_THE_WHEEL)}},
      // The rail fastening is an ultimate check: without it the welds are
      // not verified, never under the serviceability loads, and the list
      // says so; the checks that were asked for pass, governed by the
      // wheel alone at the top of the web.
      {"the serviceability check and the patch loading",
       [](const std::string& s) { return Replaced_Once(s, SWITCHES, "\n 0 1\n 1 0 0 20.000000"); }, true,
       {Cp("nur im GZT, Nachweis im GZT nicht gewählt") + Cp(NOT_CARRIED_OUT),
        Cp("Maximale Ausnutzung [Elastisches Verhalten (GZG)]:╬r ╬tmax U = 0.479  <  1")},
       {Cp(WELDS_UNDER_THE_WHEEL)}},
      // The web of the sample before it was thickened: the precondition
      // was printed and not checked, and the run passed at 0.761.
      {"a web beyond the shear-buckling limit",
       [](const std::string& s) { return Replaced_Once(s, WEB, " 0 4 700.000000 10.000000 320.000000"); }, false,
       {Cp("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 66.00 "),
        Cp("31╬/.╬r¥/┴╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.08 mit k╬\\τ╬r = 5.78  ê  genauer Nachweis erforderlich"),
        Cp("Querschnitt beulgefährdet")},
       {Cp("max U = ")}},
      // A heavier wheel: the chapter line of the ultimate checks once read
      // the combinations' maximum, "ok", under a failing check.
      {"a wheel of 200 kN: the rail welds fail",
       [](const std::string& s) { return Replaced_Once(s, GZT_LOAD, " 200000.000000 13500.000000\n"); }, false,
       {Cp("Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 1.219  >  1"),
        Cp("Maximale Ausnutzung [Schienenschweißnähte]:╬r ╬tmax U = 1.219  >  1"),
        Cp("U = 0.958  <  1"), Cp("η╬\\1╬r = max U╬\\σ╬r = 0.759")},
       {Cp("max U╬\\GZT╬r = 0.759")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const auto result = run.Run(row.position(run.Sample()));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    const std::string list = run.List();
    for (const std::string& text : row.in_list) EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
    for (const std::string& text : row.not_in_list) EXPECT_EQ(list.find(text), std::string::npos) << text;
    if (row.passes) {
      EXPECT_NE(list.find(PROOF_DONE), std::string::npos) << list;
      EXPECT_EQ(list.find(CAPACITY_FAILED), std::string::npos);
    } else {
      EXPECT_NE(list.find(CAPACITY_FAILED), std::string::npos) << list;
      EXPECT_EQ(list.find(PROOF_DONE), std::string::npos);
    }
  }
}

}  // namespace
