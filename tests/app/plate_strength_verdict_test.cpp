// Batch runs of the samples with plates thicker than 40 mm: each plate's
// strength by its own thickness where the standard asks for it, and the
// list naming each such plate's band and its source.  The girder keeps the
// strength of its thickest plate for its resistances (on the safe side).
//
// Strengths of S355 (EN 1993-1-1 Table 3.1 to 80 mm, EN 10025-2 beyond):
// 355 N/mm² for t <= 40 mm, 335 for 40 < t <= 80 mm, 315 for 80 < t <= 100
// mm.
//
// The load-introduction sample (B001_03.INP: welded I 700 high, flanges 320
// wide, bottom flange 20 mm, transverse stiffeners a = 2000 mm, rail 50 ×
// 22.5 worn (A 1125 mm², I_r 47 460.94 mm⁴) shear-resistant on the top
// flange, F_z,Ed,GZT = 135 kN in the span, recommended values: eta 1.2,
// gamma_M1 1.0, m_2 kept) in S355 with a 90 mm top flange:
//   web 11.5 mm: h_w = 700 - 90 - 20 = 590 mm, h_w/t_w = 51.30; k_tau =
//   5.34 + 4·(590/2000)² = 5.688 (Annex A.3); the limit of EN 1993-1-5
//   5.1(2) with the web's f_yw = 355: 31·(235/355)^½/1.2·5.688^½ =
//   31·0.81362/1.2·2.38497 = 50.13 < 51.30: shear buckling is not excluded
//   and the run fails (with the 315 of the thickest plate it once showed
//   53.22 and passed the limit);
//   web 12 mm, patch loading (EN 1993-6 5.7.1, EN 1993-1-5 6): b_eff =
//   50 + 22.5 + 90 = 162.5 mm, rail and flange about their centroid z =
//   (1125·11.25 + 14 625·67.5)/15 750 = 63.48 mm from the rail top, I_rf =
//   47 460.94 + 1125·52.23² + 14 625·4.018² + 162.5·90³/12 = 13 224 651
//   mm⁴, l_eff = 3.25·(I_rf/12)^⅓ = 335.70 mm, s_s = 335.70 - 2·90 =
//   155.70 mm; m_1 = f_yf·b_f/(f_yw·t_w) = 315·320/(355·12) = 23.66, m_2 =
//   0.02·(590/90)² = 0.86, l_y = 155.70 + 2·90·(1 + 24.52^½) = 1227.05 mm,
//   F_y = 355·12·1227.05 = 5227.21 kN, k_F = 6 + 2·(590/2000)² = 6.174,
//   F_cr = 0.9·6.174·210 000·12³/590 = 3417.62 kN, lambda_F = 1.2367,
//   chi_F = 0.5/1.2367 = 0.4043, F_Rd = 355·0.4043·1227.05·12/1.0 =
//   2113.33 kN, U = 135/2113.33 = 0.064 (with m_1 = 320/12 = 26.67 it once
//   gave 2158.51 kN, 2 % more).
//
// The plate-buckling sample (B001_01.INP: welded I 1032 high, flanges 280
// wide, a = 2500 mm, German annex: m_2 = 0, gamma_M1 1.1) in S355 with a
// transverse load of 200 kN on the top flange over s_s = 100 mm in the
// span (type a), effective-area method:
//   web 45 mm, flanges 50 mm: f_yw = f_yf = 335; h_w = 932 mm, m_1 =
//   335·280/(335·45) = 6.22, l_y = 100 + 2·50·(1 + 6.22^½) = 449.44 mm,
//   F_y = 335·45·449.44 = 6775.37 kN (with the 355 of t <= 40 mm it once
//   gave 7179.87 kN), k_F = 6 + 2·(932/2500)² = 6.278, F_cr =
//   0.9·6.278·210 000·45³/932 = 116 011.7 kN, lambda_F = 0.2417, chi_F = 1,
//   F_Rd = 335·449.44·45/1.1 = 6159.42 kN (once 6527.15, 6 % more),
//   U = 200/6159.42 = 0.032;
//   web 12 mm (f_yw = 355), flanges 45 mm (f_yf = 335): h_w = 942 mm, m_1
//   = 335·280/(355·12) = 22.02, l_y = 100 + 2·45·(1 + 22.02^½) = 612.32 mm,
//   F_y = 355·12·612.32 = 2608.47 kN, k_F = 6 + 2·(942/2500)² = 6.284,
//   F_cr = 0.9·6.284·210 000·12³/942 = 2178.65 kN, lambda_F = 1.0942,
//   chi_F = 0.4570, F_Rd = 355·0.4570·612.32·12/1.1 = 1083.59 kN, U =
//   200/1083.59 = 0.185 (with m_1 = 280/12 = 23.33 it once gave 1094.53
//   kN).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "batch_run.h"

namespace {

using batch_run::Batch_Position;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using batch_run::Replaced_Once;

// What follows the girder line of a sample: its name line and the head of
// its material block, whose next number is the grade (the samples' 0,
// S235).
const std::string NAME_AND_MATERIAL = "\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n 3\n ";
const std::string S235 = "0 0 0.000000";

// A sample's girder line replaced, its grade set (2 S355, 6 S420 N/NL): the
// position's material, which is the girder's (both blocks hold it, as in a
// file the program writes).
std::string Girder_Of_Grade(const std::string& sample, const std::string& girder, const std::string& changed,
                            const char* grade) {
  return batch_run::With_Position_Grade(
      Replaced_Once(sample, girder + NAME_AND_MATERIAL + S235, changed + NAME_AND_MATERIAL + grade + " 0 0.000000"),
      grade);
}
const std::string LOAD_INTRO_GIRDER = " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 "
                                      "5.000000 5.000000";
const std::string BUCKLING_GIRDER = " 0 4 1032.000000 6.000000 280.000000 16.000000 280.000000 16.000000 0 0.000000 "
                                    "0.000000 0.000000";
// The print settings of both samples: detail level 3 (print depth 1); 2
// lists every step (depth 2).
const std::string PRINT_SETTINGS = " 1 0 1 1 3 0.000000 0 1 0 1 1 1 0 0 0.000000";
const std::string EVERY_STEP = " 1 0 1 1 2 0.000000 0 1 0 1 1 1 0 0 0.000000";
// The plate-buckling sample's option line (location, bearing stiffener,
// transverse load, method as in batch_verdict_test.cpp) and its transverse
// load line (F, H, a_R, flange, s_s, ...).
const std::string BUCKLING_OPTIONS = " 0.000000 0.000000 0.000000 0.000000 0 0.000000 1 1 0 1 1 0.000000 0 0 1 1 0 0";
const std::string PATCH_OPTIONS = " 0.000000 0.000000 0.000000 0.000000 0 0.000000 1 1 1 1 1 0.000000 0 0 1 1 0 0";
const std::string LOAD_LINE = " 0.000000 0.000000 0.000000 0 0.000000 0.000000 1 0.000000 0 0 0.000000";
const std::string PATCH_LOAD = " 200000.000000 0.000000 0.000000 0 100.000000 0.000000 1 0.000000 0 0 0.000000";


// The load-introduction sample in S355 with the web and top flange given.
std::string Load_Intro_Girder(const std::string& sample, const char* t_w, const char* t_fo) {
  return Girder_Of_Grade(sample, LOAD_INTRO_GIRDER,
                         std::string(" 0 4 700.000000 ") + t_w + " 320.000000 " + t_fo +
                             " 320.000000 20.000000 0 0.000000 5.000000 5.000000",
                         "2");
}

// The plate-buckling sample in S355 with the web and both flanges given,
// the transverse load of 200 kN over 100 mm and every step listed.
std::string Patch_Loaded_Buckling_Girder(const std::string& sample, const char* t_w, const char* t_f) {
  std::string text = Girder_Of_Grade(sample, BUCKLING_GIRDER,
                                     std::string(" 0 4 1032.000000 ") + t_w + " 280.000000 " + t_f + " 280.000000 " +
                                         t_f + " 0 0.000000 0.000000 0.000000",
                                     "2");
  text = Replaced_Once(text, BUCKLING_OPTIONS, PATCH_OPTIONS);
  text = Replaced_Once(text, LOAD_LINE, PATCH_LOAD);
  return Replaced_Once(text, PRINT_SETTINGS, EVERY_STEP);
}

struct Run_Output {
  int exit_code;
  std::string standard_error, list;
};

Run_Output Run_Edition(const char* application, int file, const std::function<std::string(const std::string&)>& change) {
  Batch_Position run(application, file);
  const auto result = run.Run(change(run.Sample()));
  return {result.exit_code, result.standard_error, run.List()};
}

void Expect_In(const std::string& list, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
}

// The shear-buckling limit of EN 1993-1-5 5.1(2) takes epsilon from the
// web's own f_yw = 355 (11.5 mm), not from the 315 of the 90 mm top flange:
// 50.13 < 51.30, the run fails (it once printed "51.30 ≤ 53.22 ok").
TEST(Plate_Strength_Verdict, TheShearBucklingLimitTakesTheWebsOwnStrength) {
  const Run_Output r = Run_Edition("163", 3, [](const std::string& s) { return Load_Intro_Girder(s, "11.500000", "90.000000"); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.standard_error, "");
  Expect_In(r.list, {"Stahlgüte S355"_cp,
                     "Obergurt (t = 90.0 mm): f╬\\y╬r = 315 N/mm², f╬\\u╬r = 470 N/mm² für 80 < t ≤ 100 mm (EN 10025-2)"_cp,
                     "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 51.30 "_cp,
                     " 31╬/.╬r¥/┴╬/.╬rk╬\\τ╬r╬/1/2╬r = 50.13 mit k╬\\τ╬r = 5.69"_cp,
                     "Querschnitt beulgefährdet"_cp, CAPACITY_FAILED});
  EXPECT_EQ(r.list.find("53.22"), std::string::npos) << r.list;
  EXPECT_EQ(r.list.find(PROOF_DONE), std::string::npos) << r.list;
  // The 11.5 mm web and the 20 mm bottom flange are within the first band.
  EXPECT_EQ(r.list.find("Steg (t ="_cp), std::string::npos);
  EXPECT_EQ(r.list.find("Untergurt (t ="_cp), std::string::npos);
}

// 163's patch loading: m_1 with the 90 mm top flange's 315 and the 12 mm
// web's 355, listed with its formula, and F_Rd by hand (above).
TEST(Plate_Strength_Verdict, PatchLoadingOfTheCraneRunwayTakesEachPlatesStrength) {
  const Run_Output r = Run_Edition("163", 3, [](const std::string& s) {
    return Replaced_Once(Load_Intro_Girder(s, "12.000000", "90.000000"), PRINT_SETTINGS, EVERY_STEP);
  });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.standard_error, "");
  Expect_In(r.list,
            {"Obergurt (t = 90.0 mm): f╬\\y╬r = 315 N/mm², f╬\\u╬r = 470 N/mm² für 80 < t ≤ 100 mm (EN 10025-2)"_cp,
             "h╬\\p╬r/t╬\\p╬r = 49.17 ¾ 31╬/.╬r¥/┴╬/.╬rk╬\\τ╬r╬/1/2╬r = 50.13"_cp,
             "m╬\\1╬r = f╬\\yf╬r╬/.╬rb╬\\f╬r/(f╬\\yw╬r╬/.╬rt╬\\w╬r) = 315╬/.╬r320.0/(355╬/.╬r12.0) = 23.66"_cp,
             "= 1227.0 mm"_cp, "F╬\\y╬r = f╬\\y╬r╬/.╬rt╬\\w╬r╬/.╬rl╬\\y╬r = 5227.2 kN"_cp,
             "F╬\\cr╬r = 0.9╬/.╬rk╬\\F╬r╬/.╬rE╬/.╬rt╬\\w╬r³/h╬\\w╬r = 3417.6 kN"_cp,
             "F╬\\z,Rd╬r = f╬\\y╬r╬/.╬rL╬\\eff╬r╬/.╬rt╬\\w╬r/γ╬\\M1╬r = 2113.33 kN"_cp,
             "F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.064  <  1"_cp});
}

// 160's effective-area method: F_y with the 45 mm web's f_yw = 335, and m_1
// with the flanges' f_yf beside the web's f_yw, each by its own thickness;
// the plates thicker than 40 mm name their bands.
TEST(Plate_Strength_Verdict, PatchLoadingOfThePlateBucklingGirderTakesEachPlatesStrength) {
  struct Row {
    const char* source;
    const char* t_w;
    const char* t_f;
    std::vector<std::string> in_list;
    std::vector<std::string> not_in_list;
  };
  const Row rows[] = {
      {"a 45 mm web with 50 mm flanges", "45.000000", "50.000000",
       {"Obergurt (t = 50.0 mm): f╬\\y╬r = 335 N/mm², f╬\\u╬r = 470 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1)"_cp,
        "Steg (t = 45.0 mm): f╬\\y╬r = 335 N/mm², f╬\\u╬r = 470 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1)"_cp,
        "Untergurt (t = 50.0 mm): f╬\\y╬r = 335 N/mm², f╬\\u╬r = 470 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1)"_cp,
        "m╬\\1╬r = f╬\\yf╬r╬/.╬rb╬\\f╬r/(f╬\\yw╬r╬/.╬rt╬\\w╬r) = 335╬/.╬r280.0/(335╬/.╬r45.0) = 6.22"_cp,
        "= 449.4 mm"_cp, "F╬\\y╬r = f╬\\y╬r╬/.╬rt╬\\w╬r╬/.╬rl╬\\y╬r = 6775.4 kN"_cp,
        "= 6159.42 kN"_cp, "F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.032  <  1"_cp},
       {"7179.9 kN", "6527.15 kN"}},
      {"a 12 mm web with 45 mm flanges", "12.000000", "45.000000",
       {"Obergurt (t = 45.0 mm): f╬\\y╬r = 335 N/mm², f╬\\u╬r = 470 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1)"_cp,
        "m╬\\1╬r = f╬\\yf╬r╬/.╬rb╬\\f╬r/(f╬\\yw╬r╬/.╬rt╬\\w╬r) = 335╬/.╬r280.0/(355╬/.╬r12.0) = 22.02"_cp,
        "= 612.3 mm"_cp, "F╬\\y╬r = f╬\\y╬r╬/.╬rt╬\\w╬r╬/.╬rl╬\\y╬r = 2608.5 kN"_cp,
        "F╬\\cr╬r = 0.9╬/.╬rk╬\\F╬r╬/.╬rE╬/.╬rt╬\\w╬r³/h╬\\w╬r = 2178.7 kN"_cp, "= 1083.59 kN"_cp,
        "F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.185  <  1"_cp},
       {"Steg (t ="_cp, "1094.53 kN"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Run_Output r =
        Run_Edition("160", 1, [&](const std::string& s) { return Patch_Loaded_Buckling_Girder(s, row.t_w, row.t_f); });
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.standard_error, "");
    Expect_In(r.list, row.in_list);
    for (const std::string& text : row.not_in_list) EXPECT_EQ(r.list.find(text), std::string::npos) << text;
  }
}

// The samples' plates are all within the first band: no band line.
TEST(Plate_Strength_Verdict, TheSamplesPlatesNameNoBand) {
  const struct {
    const char* application;
    int file;
  } samples[] = {{"160", 1}, {"162", 2}, {"163", 3}};
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.application);
    const Run_Output r = Run_Edition(sample.application, sample.file, [](const std::string& s) { return s; });
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.list.find("Stahlgüte S235"_cp), std::string::npos);
    EXPECT_EQ(r.list.find(" N/mm² für "_cp), std::string::npos) << r.list;
    EXPECT_NE(r.list.find(PROOF_DONE), std::string::npos);
  }
}

// A grade without values for the thickness (S420 N/NL has none beyond 80
// mm, EN 1993-1-1 3.2.1(1)) is refused by its own line alone: the general
// "Fehler bei Bestimmung des Profiltyps" names a fault of the profile that
// is not there.
TEST(Plate_Strength_Verdict, AGradeWithoutValuesForTheThicknessIsRefusedByItsOwnLine) {
  for (const auto& edition : {std::pair<const char*, int>{"160", 1}, {"163", 3}}) {
    SCOPED_TRACE(edition.first);
    const Run_Output r = Run_Edition(edition.first, edition.second, [&](const std::string& s) {
      const bool buckling = edition.second == 1;
      const std::string& girder = buckling ? BUCKLING_GIRDER : LOAD_INTRO_GIRDER;
      const std::string thick = buckling ? " 0 4 1032.000000 6.000000 280.000000 90.000000 280.000000 16.000000 0 "
                                           "0.000000 0.000000 0.000000"
                                         : " 0 4 700.000000 12.000000 320.000000 90.000000 320.000000 20.000000 0 "
                                           "0.000000 5.000000 5.000000";
      return Girder_Of_Grade(s, girder, thick, "6");
    });
    EXPECT_EQ(r.exit_code, 1);
    Expect_In(r.list, {"keine Festigkeitswerte der Stahlgüte für t = 90.0 mm > 80 mm"_cp});
    EXPECT_EQ(r.list.find("Fehler bei Bestimmung des Profiltyps"_cp), std::string::npos) << r.list;
    EXPECT_EQ(r.list.find(PROOF_DONE), std::string::npos) << r.list;
  }
}

}  // namespace
