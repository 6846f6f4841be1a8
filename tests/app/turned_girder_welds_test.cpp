// Batch runs of the load-introduction sample examples/component/B001_03.INP
// as a bending girder (line 2, third value 0) loaded on its bottom flange:
// the run turns the girder upside down, and the turned girder's flange
// welds are verified with the throat entered for the loaded flange, as its
// mirror loaded on the top flange verifies them.
//
// Hand values (EN 1993-1-8 4.5.3.2, S235: f_1w,d = 360/(0.8·1.25) = 360
// N/mm², f_2w,d = 0.9·360/1.25 = 259.2; a bending girder has no web moment,
// sigma_T,Ed = 0, so each weld carries q_z = F/(2 s_w), s_w = s_s + 2 t_f at
// the web root, and the shear flow q_x = V_z S_f/(2 I_y); sigma_perp =
// tau_perp = q_z/(√2 a), tau_par = q_x/a, sigma_1,w,Ed = (4 sigma_perp² + 3
// tau_par²)^½; the section values take 3 mm, which enter none of these):
//   "andere Last" of F = 135 kN with s_s = 66.73 mm on the sample girder 700
//   × 12 with flanges 320 × 20: s_w = 106.73 mm, q_z = 632.42 N/mm; in (200
//   kNm, 250 kN) S_f = 320·20·340 = 2176e3 mm³, I_y = 2·(320·20³/12 +
//   6400·340²) + 12·660³/12 = 1.7676e9 mm⁴, q_x = 153.88 N/mm; a = 2.0 mm:
//   sigma_perp = 223.59, tau_par = 76.94, sigma_1,w,Ed = 466.62, U = 1.296
//   (with the 3 mm of the section values 311.08 and 0.864, a pass);
//   a support (b_eff = 20 mm) of 135 kN under the girder with t_fo = t_fu =
//   15 mm, b_fo = 250 mm, b_fu = 400 mm: turned, the loaded flange 400 × 15
//   on top: A = 3750 + 6000 + 12·670 = 17 790 mm², z_s = (6000·7.5 +
//   8040·350 + 3750·692.5)/17 790 = 306.68 mm, I_y = 1.41130e9 mm⁴, S_f =
//   6000·299.18 = 1.79509e6 mm³; s_w = 20 + 30 = 50 mm, q_z = 1350 N/mm, q_x
//   = 250 000·1.79509e6/(2·1.41130e9) = 158.99 N/mm; a_u = 2.0 mm:
//   sigma_perp = 477.30, tau_par = 79.50, sigma_1,w,Ed = 964.47, U = 2.679
//   (with 3 mm 642.98 and 1.786);
//   a mirrored pair: the loaded flange 250 × 12 with throat a, the other 320
//   × 20 with 5 mm: A = 3000 + 8016 + 6400 = 17 416 mm², z_s from the loaded
//   flange = 413.85 mm, I_y = 1.32231e9 mm⁴, S_f = 3000·407.85 = 1.22354e6
//   mm³; s_w = 90.73 mm, q_z = 743.95 N/mm, q_x (250 kN) = 115.66 N/mm; a =
//   2.5 mm: sigma_perp = 210.42, sigma_1,w,Ed = 428.40, U = 1.190; a = 3.5
//   mm: 150.30, 306.00, U = 0.850.  The flange bending of the loaded flange
//   as a cantilever (l = t_f from the fillet a√2, the load spread across
//   over s_s' = t_w + 2 t_f + 2√2 a) whose moment the flange carries over
//   the load's length along the girder spread through it, l_eff = s_s + 2
//   t_f = 66.73 + 24 = 90.73 mm: sigma_oy = 3 F_GZG/(l_eff s_s'), F_GZG =
//   100 kN: a = 2.5 mm: s_s' = 43.07 mm, 76.77 N/mm² (with 3 mm 44.49 mm,
//   74.33); a = 3.5 mm: 45.90 mm, 72.04 N/mm² (once over a strip of 1000 mm:
//   6.97 and 6.54).
//   "andere Last" on the bottom flange, a_u = 2.95 mm: sigma_perp =
//   632.42/(√2·2.95) = 151.59 N/mm² (from a printed 3.0 mm a checker would
//   get 149.06), with q_x of (200 kNm, 250 kN) tau_par = 153.88/2.95 =
//   52.16, sigma_1,w,Ed = (4·151.59² + 3·52.16²)^½ = 316.36, U = 0.879.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

const std::string SAMPLE_GIRDER =
    "\n 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 5.000000\n";

// The sample as a bending girder with the load kind given (line 42: 2 a
// support, 3 "andere Last") and the girder line 26 from its flanges and
// throats.
std::string Bending_Girder(const std::string& sample, int load_kind, double b_fo, double t_fo, double b_fu,
                           double t_fu, double a_o, double a_u) {
  std::string s = Replaced_Once(sample, "\n 0 0 1 0 0\n", "\n 0 0 0 0 0\n");
  s = Replaced_Once(s, "\n 1 0 0 20.000000 5.000000 100.000000\n",
                    "\n 1 " + std::to_string(load_kind) + " 0 20.000000 5.000000 100.000000\n");
  char girder[200];
  std::snprintf(girder, sizeof girder, "\n 0 4 700.000000 12.000000 %f %f %f %f 0 0.000000 %f %f\n", b_fo, t_fo,
                b_fu, t_fu, a_o, a_u);
  return Replaced_Once(s, SAMPLE_GIRDER, girder);
}

// The load on the bottom flange (line 58, fourth value 1).
std::string Load_Below(const std::string& s) {
  return Replaced_Once(s, " 100000.000000 10000.000000 0.000000 0 66.732503",
                       " 100000.000000 10000.000000 0.000000 1 66.732503");
}

// V_z and M_y of the three combinations (lines 57, 61 and 63) negated.
std::string Forces_Negated(std::string s) {
  for (const std::string forces : {"100000.000000 250000000.000000", "140000.000000 350000000.000000",
                                   "250000.000000 200000000.000000"}) {
    const std::string negated = "-" + forces.substr(0, forces.find(' ')) + " -" + forces.substr(forces.find(' ') + 1);
    s = Replaced_Once(s, "\n 0.000000 " + forces + " 0.000000 0.000000 0.000000\n",
                      "\n 0.000000 " + negated + " 0.000000 0.000000 0.000000\n");
  }
  return s;
}

// The loaded flange b × t with throat a and the other 320 × 20 with 5 mm,
// "andere Last" on the top flange with the sample's forces or, mirrored, on
// the bottom flange with V_z and M_y negated.
std::string Mirrored(const std::string& sample, bool below, double b, double t, double a) {
  if (below) return Forces_Negated(Load_Below(Bending_Girder(sample, 3, 320.0, 20.0, b, t, 5.0, a)));
  return Bending_Girder(sample, 3, b, t, 320.0, 20.0, a, 5.0);
}

TEST(Turned_Girder_Welds, TheLoadedFlangesThroatEnteredIsVerifiedByHand) {
  struct Row {
    const char* source;
    std::string (*position)(const std::string&);
    std::vector<const char*> in_list;  // UTF-8
  };
  const Row rows[] = {
      {"\"andere Last\" on the bottom flange, a_u = 2.0 mm: U = 1.296 (0.864 with 3 mm once)",
       [](const std::string& s) { return Load_Below(Bending_Girder(s, 3, 320.0, 20.0, 320.0, 20.0, 5.0, 2.0)); },
       {"die beiden Halsnähte a╬\\u╬r tragen", "a╬\\u╬r = 2.0 mm,  S╬\\f╬r = 2176.00 cm³",
        " 2    -250.00  153.88   466.62   223.59  1.296╬H*╬r > 1",
        "Maximale Ausnutzung [Halsnähte (GZT), Lk 2]: max U╬\\GZT╬r = 1.296  >  1"}},
      {"its mirror: \"andere Last\" on the top flange, a_o = 2.0 mm",
       [](const std::string& s) { return Bending_Girder(s, 3, 320.0, 20.0, 320.0, 20.0, 2.0, 5.0); },
       {"die beiden Halsnähte a╬\\o╬r tragen", "a╬\\o╬r = 2.0 mm,  S╬\\f╬r = 2176.00 cm³",
        " 2     250.00  153.88   466.62   223.59  1.296╬H*╬r > 1",
        "Maximale Ausnutzung [Halsnähte (GZT), Lk 2]: max U╬\\GZT╬r = 1.296  >  1"}},
      {"a support, always on the bottom flange, a_u = 2.0 mm: U = 2.679 (1.786 with 3 mm once)",
       [](const std::string& s) { return Bending_Girder(s, 2, 250.0, 15.0, 400.0, 15.0, 7.0, 2.0); },
       {"die beiden Halsnähte a╬\\u╬r tragen", "s╬\\w╬r = 50.00 mm", "a╬\\u╬r = 2.0 mm,  S╬\\f╬r = 1795.09 cm³",
        " 2    -250.00  158.99   964.47   477.30  2.679╬H*╬r > 1",
        "Maximale Ausnutzung [Halsnähte (GZT), Lk 2]: max U╬\\GZT╬r = 2.679  >  1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const std::string list = run.Run_List(row.position(run.Sample()));
    std::vector<std::string> in_list = {Cp("Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm")};
    for (const char* text : row.in_list) in_list.push_back(Cp(text));
    batch_run::Expect_List(list, in_list,
                           {Cp("mm,  a╬\\o╬r = 3.0 mm,  S╬\\f╬r"), Cp("mm,  a╬\\u╬r = 3.0 mm,  S╬\\f╬r")}, false);
  }
}

// A load on the bottom flange and its mirror on the top flange give the
// same welds and the same flange bending, for a throat below 3 mm (once
// 0.992 "ok" turned against 1.190 on top) and one above.
TEST(Turned_Girder_Welds, AMirroredPairGivesTheSameWeldsAndFlangeBendingByHand) {
  struct Row {
    const char* source;
    double a;
    const char* welds_row;       // UTF-8: the governing combination of the welds' table
    const char* welds_maximum;   // UTF-8
    const char* flange_bending;  // UTF-8
    bool passes;
  };
  const Row rows[] = {
      {"a = 2.5 mm", 2.5, " 2     250.00  115.66   428.40   210.42  1.190╬H*╬r > 1",
       "Maximale Ausnutzung [Halsnähte (GZT), Lk 2]: max U╬\\GZT╬r = 1.190  >  1",
       "lokale Spannungen σ╬\\oy,Ed╬r = 76.8 N/mm²", false},
      {"a = 3.5 mm", 3.5, " 2     250.00  115.66   306.00   150.30  0.850╬H*╬r < 1",
       "Maximale Ausnutzung [Halsnähte (GZT), Lk 2]: max U╬\\GZT╬r = 0.850  <  1",
       "lokale Spannungen σ╬\\oy,Ed╬r = 72.0 N/mm²", true},
  };
  for (const Row& row : rows) {
    for (const bool below : {true, false}) {
      SCOPED_TRACE(std::string(row.source) + (below ? ", on the bottom flange" : ", the mirror on the top flange"));
      Batch_Position run("163", 3);
      batch_run::Expect_List(run.Run_List(Mirrored(run.Sample(), below, 250.0, 12.0, row.a)),
                             {Cp(below ? "die beiden Halsnähte a╬\\u╬r tragen" : "die beiden Halsnähte a╬\\o╬r tragen"),
                              Cp(row.welds_row), Cp(row.welds_maximum), Cp(row.flange_bending)},
                             {}, row.passes);
    }
  }
}

// A girder turned over for the run says so once, before its first
// chapter, so that the chapters' flanges and signs can be followed against
// the input (they once printed "M_y,Ed = -350.0 kNm" under an echo of +350
// without a word), and says that the load is taken as pressing on the
// bottom flange from below, whatever brings it there: a load hanging from
// that flange pulls the web root into tension (once taken as pressing up
// without a word), which this model does not verify.  A girder loaded on
// its top flange, and a crane-runway girder whose wheel hangs on its bottom
// flange (verified as it stands), have no such line.
TEST(Turned_Girder_Welds, TheTurnedGirderIsSaidOnceBeforeItsFirstChapter) {
  const std::string TURNED = Cp(
      "Last am Untergurt: der Träger wird umgedreht nachgewiesen (Ober- und Untergurt vertauscht, M╬\\y,Ed╬r und "
      "V╬\\z,Ed╬r mit umgekehrtem Vorzeichen); die Last drückt von unten auf den Untergurt, eine am Untergurt "
      "hängende Last (Zug am Steganschnitt) wird hier nicht nachgewiesen\n");
  struct Row {
    const char* source;
    std::string (*position)(const std::string&);
    bool turned;
  };
  const Row rows[] = {
      {"\"andere Last\" on the bottom flange",
       [](const std::string& s) { return Load_Below(Bending_Girder(s, 3, 320.0, 20.0, 320.0, 20.0, 5.0, 5.0)); }, true},
      {"a support, always on the bottom flange",
       [](const std::string& s) { return Bending_Girder(s, 2, 250.0, 15.0, 400.0, 15.0, 7.0, 5.0); }, true},
      {"a crossing girder the girder rests on",
       [](const std::string& s) { return Load_Below(Bending_Girder(s, 0, 320.0, 20.0, 320.0, 20.0, 5.0, 5.0)); }, true},
      {"a welded-on plate the girder bears on",
       [](const std::string& s) { return Load_Below(Bending_Girder(s, 1, 320.0, 20.0, 320.0, 20.0, 5.0, 5.0)); }, true},
      {"\"andere Last\" on the top flange",
       [](const std::string& s) { return Bending_Girder(s, 3, 320.0, 20.0, 320.0, 20.0, 5.0, 5.0); }, false},
      {"the crane-runway sample", [](const std::string& s) { return s; }, false},
      {"a wheel on the bottom flange of the crane-runway girder", [](const std::string& s) { return Load_Below(s); },
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const std::string list = run.Run_List(row.position(run.Sample()));
    const std::size_t line = list.find(TURNED);
    ASSERT_EQ(line != std::string::npos, row.turned) << list;
    if (!row.turned) continue;
    EXPECT_EQ(list.find(TURNED, line + 1), std::string::npos) << list;
    // After the input protocol and the section values of the girder as
    // entered, before the first chapter of the turned one.
    EXPECT_LT(list.find(Cp("Querschnittswerte: ")), line);
    const std::size_t first_chapter = list.find(Cp("╬@2.1. "));
    ASSERT_NE(first_chapter, std::string::npos) << list;
    EXPECT_LT(line, first_chapter);
    EXPECT_LT(line, list.find(Cp("Schubbeulen: ")));
  }
}

// A throat below 3 mm is printed with the digits that keep it below 3 mm
// wherever it stands: the echo, the raise line and every line of the
// turned girder's weld chapter, whose stresses a checker recomputes from
// it (σ⊥ = 632.42/(√2·2.95) = 151.59 N/mm², by hand above; "a_u = 3.0 mm"
// once stood beside it).  A throat of 3 mm or more keeps one decimal.
TEST(Turned_Girder_Welds, AThroatBelowThreeMillimetresReadsBelowThreeByHand) {
  Batch_Position run("163", 3);
  const std::string list =
      run.Run_List(Load_Below(Bending_Girder(run.Sample(), 3, 320.0, 20.0, 320.0, 20.0, 3.0, 2.95)));
  batch_run::Expect_List(
      list,
      {Cp("oben Kehlnaht a╬\\o╬r = 3.0 mm, unten Kehlnaht a╬\\u╬r = 2.95 mm"),
       Cp("wirksame Nahtdicke a╬\\u╬r = 2.95 mm < 3.0 mm: für die Querschnittswerte wird a╬\\u╬r = 3.0 mm gesetzt, "
          "die Halsnähte werden mit a╬\\u╬r = 2.95 mm nachgewiesen"),
       Cp("die beiden Halsnähte a╬\\u╬r tragen"), Cp("mm,  a╬\\u╬r = 2.95 mm,  S╬\\f╬r = 2176.00 cm³"),
       Cp("Nahtdicke a = 2.95 mm < a╬\\min╬r = 3 mm"), Cp("σ╬\\s╬r = 151.59 N/mm²"),
       Cp("σ╬\\1,w,Ed╬r = (σ╬\\s╬r² + 3╬/.╬r(τ╬\\s╬r² + τ╬\\p╬r²))╬/1/2╬r = 316.36 N/mm²"),
       Cp("Maximale Ausnutzung [Halsnähte (GZT), Lk 2]:╬r ╬tmax U = 0.879  <  1")},
      {Cp("a╬\\u╬r = 3.0 mm,  S╬\\f╬r"), Cp("unten Kehlnaht a╬\\u╬r = 3.0 mm")}, true);
}

}  // namespace
