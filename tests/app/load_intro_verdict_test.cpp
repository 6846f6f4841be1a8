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
//   the sample: the rail welds (a_w 7 mm, the pair's lever arm d = b_r =
//   50 mm between the welds' roots, EN 1993-1-8 4.5.3.2(3)) govern with
//   sigma_1,w,Ed = 315.20 N/mm² against 360, U = 0.876 (M/d = 1991.25/50 =
//   39.825 kN, N = -107.325 kN, V = -6.75 kN: sigma_perp = 114.075
//   kN/(√2·7·66.73) = 172.68, tau_perp = 100.575 kN/(√2·7·66.73) = 152.24,
//   (172.68² + 3·152.24²)^½ = 315.20); the wheel alone at the top of the
//   web under F_z,Ed,GZG = 100 kN: sigma_oz = 100 000/(12·106.73) = 78.08,
//   sigma_T = 34.50, U = 112.57/235 = 0.479;
//   the flange welds, the couple of the web moment m = 1117.7 Nmm/mm over
//   t_w (the throats concentrated at the root, EN 1993-1-8 4.5.3.2(3)), in
//   (200 kNm, 250 kN): q_z = 632.42 + 1117.7/12 = 725.56 N/mm, q_x =
//   153.88 N/mm; a_o = 5 mm: sigma_perp = tau_perp = 725.56/(√2·5) =
//   102.61, tau_par = 30.78, sigma_1,w,Ed = (4·102.61² + 3·30.78²)^½ =
//   212.03, U = 0.589; a_o = 3 mm: 171.02, tau_par = 51.29, sigma_1,w,Ed =
//   353.38, U = 0.982, which then governs (over t_w + a_o once 344.89,
//   0.958); a_o = 2.9 mm, entered below the 3 mm of EN 1993-1-8 4.5.2(2)
//   and verified as entered (the section values keep 3 mm): 176.91,
//   tau_par = 53.06, sigma_1,w,Ed = 365.57 > 360, U = 1.015 (once verified
//   with 3 mm, 0.958 "ok");
//   F_z,Ed,GZT = 200 kN: M = 200·12.5 + 13.5·22.5 = 2803.75 kNmm, the rail
//   weld N = -100 - 2803.75/50 = -156.075 kN, V = -6.75 kN: sigma_perp =
//   162.825 kN/(√2·7·66.73) = 246.47, tau_perp = 149.325 kN/(√2·7·66.73) =
//   226.04, sigma_1,w,Ed = (246.47² + 3·226.04²)^½ = 462.63, U = 1.285 > 1;
//   the wheel alone at the web root (156.15 + 68.99)/235 = 0.958 and the
//   combination (200 kNm, 250 kN) sigma_v = (37.34² + 156.15² -
//   37.34·156.15 + 3·(31.57 + 31.23)²)^½ = 178.26, U = 0.759, which stays
//   eta_1 of the interaction (7.2);
//   the web of 10 mm: h_w/t_w = 66.00 > 31 ε/η k_tau^½ = 31/1.2·(5.34 +
//   4·(660/2000)²)^½ = 62.08.
// A wheel of 27 kN on the bottom flange at its unreinforced end (EN 1993-6
// 6.7, Table 6.2): m = (320 - 12)/2 - 0.8·√2·5 - 30 = 118.34 mm, l_eff =
// 2(m + n) = 296.69 mm; in the combination (350 kNm) the middle of the
// flange sigma_f = 350e6·340/1.7676e9 = 67.32 N/mm² (I_y = 2·(320·20³/12 +
// 320·20·340²) + 12·660³/12); F_f,Rd = 296.69·20²·235/(4·118.34)·(1 -
// (67.32/235)²) = 54.08 kN, U = 27/54.08 = 0.499.
// Its welds a_u = 5 mm to the web (EN 1993-6 6.7, EN 1993-1-8 4.5.3.2):
// each carries the wheel of its side over the 45° spread from the contact
// to the web face, m' = (320 - 12)/2 - 30 = 124 mm, which at the flange's
// unsupported end reaches the web on one side of the wheel only (the next
// wheel a_R = 400 mm ≥ 2 m' away): l = m' = 124 mm < l_eff = 296.69 mm:
// sigma_perp = tau_perp = 27 000/(√2·5·124) = 30.79 N/mm²; the shear flow
// of (200 kNm, 250 kN) q_x = 250 000·2176e3/(2·1.7676e9) = 153.88 N/mm,
// tau_par = 30.78, sigma_1,w,Ed = (4·30.79² + 3·30.78²)^½ = 81.45, U =
// 0.226 (the combination (350 kNm, 140 kN): q_x = 86.17, 68.44, U = 0.190).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using batch_run::Replaced_Once;

// Texts of the sample that the rows change.
const std::string SWITCHES = "\n 1 1\n 1 0 0 20.000000";  // ultimate, serviceability; patch loading, ...
const std::string GZG_LOAD = " 100000.000000 10000.000000 0.000000 0 66.732503";  // F, H, a_R, flange, s_s
const std::string GZT_LOAD = " 135000.000000 13500.000000\n";                        // F, H
const std::string WEB = " 0 4 700.000000 12.000000 320.000000";                     // h, t_w, b_fo

const char* NOT_CARRIED_OUT = ": Berechnung nicht durchgeführt";
const char* WELDS_UNDER_THE_WHEEL = "Naht 1:  N╬\\Ed╬r = ";

struct Row {
  const char* source;
  std::function<std::string(const std::string& sample)> position;
  bool passes;
  std::vector<std::string> in_list;      // code page 850
  std::vector<std::string> not_in_list;  // code page 850
};

// The sample with a wheel of F_z,Ed,GZT = 27 kN on the bottom flange at
// its unreinforced end, n = 30 mm from the flange edge, and the check
// switches given.
std::function<std::string(const std::string&)> Wheel_On_The_Bottom_Flange(std::string switches) {
  return [switches](const std::string& s) {
    const std::string checks = Replaced_Once(s, SWITCHES, switches);
    const std::string wheel = Replaced_Once(checks, GZT_LOAD, " 27000.000000 13500.000000\n");
    return Replaced_Once(wheel, GZG_LOAD + " 12.500000 0 0.000000 0",
                         " 100000.000000 10000.000000 400.000000 1 66.732503 12.500000 0 30.000000 0");
  };
}

// The sample with the throats a_o and a_u of its girder given.
std::function<std::string(const std::string&)> With_Throats(std::string a_o, std::string a_u) {
  return [a_o, a_u](const std::string& s) {
    return Replaced_Once(s, " 20.000000 0 0.000000 5.000000 5.000000\n",
                         " 20.000000 0 0.000000 " + a_o + " " + a_u + "\n");
  };
}

// The sample as a bending girder (line 2) under "andere Last" (line 42,
// second value 3) with the check switches given, through load ribs (line
// 53) and, when below, on its bottom flange (line 58, fourth value).
std::function<std::string(const std::string&)> Bending_Girder_With_Ribs(std::string switches, bool below) {
  return [switches, below](const std::string& s) {
    std::string changed = Replaced_Once(s, "\n 0 0 1 0 0\n", "\n 0 0 0 0 0\n");
    changed = Replaced_Once(changed, SWITCHES, switches);
    changed = Replaced_Once(changed, "\n 0\n 0\n 8\n", "\n 0\n 1\n 8\n");
    if (below) changed = Replaced_Once(changed, GZG_LOAD, " 100000.000000 10000.000000 0.000000 1 66.732503");
    return changed;
  };
}

// Load ribs under a bending girder take the load into the web, so that the
// loaded flange is not bent by it: its flange bending (GZG) is not needed,
// and the list says so in a plain line.  With both limit states the run
// once failed on that line ("Berechnung nicht durchgeführt !!") under a
// maximum of 0.307 "ok", loaded on either flange.  The ribs carry the
// whole load (U_R = 0.248), so that the web root in (350 kNm, 140 kN)
// carries the combination alone (by hand, z = 350 - 20 = 330 mm from the
// centroid, I_y = 1.7676e9 mm⁴): sigma_x = 350e6·330/1.7676e9 = 65.34,
// tau = 140 000/(660·12) = 17.68, sigma_v = (65.34² + 3·17.68²)^½ = 72.16
// N/mm², U = 72.16/235 = 0.307.  The flange bending asked for alone
// computes no utilisation and never passes; the crane-runway sample with
// the ribs switch (which a crane-runway girder does not have) keeps its
// pass at 0.876.
TEST(Load_Intro_Verdict, TheFlangeBendingUnderLoadRibsIsNotNeeded) {
  const std::string NOT_NEEDED =
      Cp("die Rippen leiten die Last ein, der Flansch wird nicht auf Biegung beansprucht: Nachweis nicht "
         "erforderlich\n");
  const std::string U_0_307 = Cp("Maximale Ausnutzung [Stegpressung (GZT), Lk 1]:╬r ╬tmax U = 0.307  <  1");
  const Row rows[] = {
      {"both limit states, loaded on the top flange", Bending_Girder_With_Ribs("\n 1 1\n 1 3 0 20.000000", false),
       true, {Cp("Ausnutzung der Rippen  U╬\\R╬r = 0.248  <  1"), Cp("Flanschbiegung (GZG)"), NOT_NEEDED, U_0_307},
       {Cp(NOT_CARRIED_OUT), Cp("Flanschbiegung am Anschnitt")}},
      {"both limit states, loaded on the bottom flange", Bending_Girder_With_Ribs("\n 1 1\n 1 3 0 20.000000", true),
       true, {Cp("Flanschbiegung (GZG)"), NOT_NEEDED, U_0_307}, {Cp(NOT_CARRIED_OUT)}},
      {"the serviceability limit state alone", Bending_Girder_With_Ribs("\n 0 1\n 1 3 0 20.000000", false), false,
       {NOT_NEEDED, Cp("(keine Ausnutzung ermittelt)")}, {Cp("max U = ")}},
      {"the crane-runway sample with the ribs switch on",
       [](const std::string& s) { return Replaced_Once(s, "\n 0\n 0\n 8\n", "\n 0\n 1\n 8\n"); }, true,
       {Cp("Maximale Ausnutzung [Schienenschweißnähte]:╬r ╬tmax U = 0.876  <  1")}, {Cp("Rippen")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    batch_run::Expect_List(run.Run_List(row.position(run.Sample())), row.in_list, row.not_in_list, row.passes);
  }
}

TEST(Load_Intro_Verdict, EveryCheckAskedForIsCarriedOutOrTheRunFails) {
  const Row rows[] = {
      {"the sample: the rail welds govern every ultimate check, and the run",
       [](const std::string& s) { return s; }, true,
       {Cp("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 55.00 ¾ 31╬/.╬r¥/┴╬/.╬rk╬\\τ╬r╬/1/2╬r = 62.08 mit k╬\\τ╬r = 5.78"),
        Cp("σ╬\\1,w,Ed╬r = 315.20 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.876  <  1"),
        Cp("Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 0.876  <  1"),
        Cp("Maximale Ausnutzung [Schienenschweißnähte]:╬r ╬tmax U = 0.876  <  1")},
       {}},
      // The girder's own flange welds under the wheel: a_o = 3 mm governs
      // (it once left the list as it was for 5 mm).
      {"flange welds a_o = 3 mm",
       With_Throats("3.000000", "5.000000"), true,
       {Cp("Halsnähte (GZT)"), Cp("σ╬\\1,w,Ed╬r = 353.38 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.982"),
        Cp("Maximale Ausnutzung [Halsnähte (GZT), Lk 2]: max U╬\\GZT╬r = 0.982  <  1")},
       {}},
      // A throat below 3 mm was raised to 3 mm without a word and verified
      // so (0.958, a pass): the list notes the raise for the section values
      // and the weld verified as entered, with the note of EN 1993-1-8, and
      // fails.
      {"flange welds a_o = 2.9 mm",
       With_Throats("2.900000", "5.000000"), false,
       {Cp("wirksame Nahtdicke a╬\\o╬r = 2.9 mm < 3.0 mm: für die Querschnittswerte wird a╬\\o╬r = 3.0 mm gesetzt, "
           "die Halsnähte werden mit a╬\\o╬r = 2.9 mm nachgewiesen: Bedingung nach EC 3-1-8 sollte eingehalten "
           "werden."),
        Cp("Nahtdicke a = 2.9 mm < a╬\\min╬r = 3 mm"), Cp("Bedingung nach EC 3-1-8 sollte eingehalten werden"),
        Cp("σ╬\\1,w,Ed╬r = 365.57 N/mm²  >  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 1.015"),
        Cp("Maximale Ausnutzung [Halsnähte (GZT), Lk 2]: max U╬\\GZT╬r = 1.015  >  1")},
       {}},
      // A throat of 0.05 mm was raised to 3 mm and passed at 0.958.
      {"flange welds a_o = 0.05 mm", With_Throats("0.050000", "5.000000"), false,
       {Cp("Fehler: Halsnähte am Obergurt a╬\\o╬r = "), Cp("≤ 0.1 mm, nicht durchgeschweißt")}, {Cp("max U = ")}},
      // A through-welded top flange has no fillet welds to verify.
      {"a through-welded top flange",
       [](const std::string& s) {
         const std::size_t girder = s.find(WEB);
         const std::string flags = "\n 0.000000 0.000000 0 0\n";
         const std::size_t at = s.find(flags, girder);
         std::string changed = s;
         if (girder != std::string::npos && at != std::string::npos)
           changed.replace(at, flags.size(), "\n 0.000000 0.000000 1 0\n");
         return changed;
       },
       true, {Cp("Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 0.876  <  1")}, {Cp("Halsnähte")}},
      // A welded girder without a throat at the loaded flange is refused.
      {"no throat at the loaded flange",
       [](const std::string& s) {
         return Replaced_Once(s, " 20.000000 0 0.000000 5.000000 5.000000\n", " 20.000000 0 0.000000 0.000000 5.000000\n");
       },
       false, {Cp("Fehler: Halsnähte am Obergurt a╬\\o╬r = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt")}, {Cp("max U = ")}},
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
       {Cp("Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 1.285  >  1"),
        Cp("Maximale Ausnutzung [Schienenschweißnähte]:╬r ╬tmax U = 1.285  >  1"),
        Cp("U = 0.958  <  1"), Cp("η╬\\1╬r = max U╬\\σ╬r = 0.759")},
       {Cp("max U╬\\GZT╬r = 0.759")}},
      // The wheel on the bottom flange with the flange's capacity (GZT)
      // verified and the patch-loading switch on: a wheel hanging on the
      // bottom flange puts the web in tension, the patch loading (EN 1993-1-5
      // section 6) concerns a load on the top flange, and the switch asks
      // for nothing.  One plain line says so; the run passes on what it
      // verified (it once failed with "nur für eine Last am Obergurt:
      // Berechnung nicht durchgeführt !!").
      {"a wheel on the bottom flange with the patch-loading switch on",
       Wheel_On_The_Bottom_Flange("\n 1 0\n 1 0 0 20.000000"), true,
       {Cp("Unterflanschtragfähigkeit (GZT)"), Cp("max U╬\\GZT╬r = 0.499  <  1"),
        Cp(" Querlastbeulen (GZT): nur für eine Last am Obergurt nachzuweisen\n"),
        Cp("Maximale Ausnutzung [Unterflanschtragfähigkeit (GZT), Lk 1]:╬r ╬tmax U = 0.499  <  1")},
       {Cp(NOT_CARRIED_OUT), Cp("Querlastbeulen (GZT)╬r"), Cp("Flanschinduziertes Stegbeulen")}},
      {"a wheel on the bottom flange: the flange's capacity alone",
       Wheel_On_The_Bottom_Flange("\n 1 0\n 0 0 0 20.000000"), true,
       {Cp("Maximale Ausnutzung [Unterflanschtragfähigkeit (GZT), Lk 1]:╬r ╬tmax U = 0.499  <  1")},
       {Cp("Querlastbeulen (GZT)")}},
      // The welds that carry the wheel on the bottom flange were verified
      // by nothing: their table, one row per combination.  At the flange's
      // unsupported end they once took the spread of both sides, 248 mm
      // (U = 0.171).
      {"a wheel on the bottom flange: its welds",
       Wheel_On_The_Bottom_Flange("\n 1 0\n 0 0 0 20.000000"), true,
       {Cp("Halsnähte (GZT)"), Cp("l = m' + e = 124.0 mm"), " 1     140.00   86.17    68.44    30.79  0.190",
        " 2     250.00  153.88    81.45    30.79  0.226"},
       {}},
      // Without a throat at the bottom flange the wheel's welds are not
      // there (a pass at 0.963 once).
      {"a wheel on the bottom flange without a_u",
       [](const std::string& s) {
         return With_Throats("5.000000", "0.000000")(Wheel_On_The_Bottom_Flange("\n 1 0\n 0 0 0 20.000000")(s));
       },
       false, {Cp("Fehler: Halsnähte am Untergurt a╬\\u╬r = 0.0 mm ≤ 0.1 mm, nicht durchgeschweißt")},
       {Cp("max U = ")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const std::string list = run.Run_List(row.position(run.Sample()));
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
