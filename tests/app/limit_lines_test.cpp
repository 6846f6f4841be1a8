// Batch runs of copies of the load-introduction sample (B001_03.INP, 163:
// welded I 700 high, t_w 12, flanges 320 × 20, S235, a_o = a_u = 5 mm, rail
// 50 × 22.5 welded on the top flange, F_z,Ed,GZT = 135 kN) with one change
// each: every refusal, correction and band line states the limit its check
// applies, with the digits that make the stated relation true (the list's
// own where they already do); the raise of a throat below 3 mm says what is
// done with it; the band line gives f_u beside f_y, and a weld chapter whose
// welds take the f_u of a band above 40 mm names that plate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Expect_List;
using batch_run::Replaced_Once;

// The sample's girder line (source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu,
// rolled, r, a_o, a_u), its name line and the head of its material block,
// whose next number is the grade (0, S235; 2, S355).
const std::string GIRDER = " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 5.000000";
const std::string NAME_AND_MATERIAL = "\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n 3\n ";

// The sample with its girder's t_w, t_fo, a_o and a_u given, in S235 or
// S355 (the position's material, which is the girder's: both blocks hold
// it, as in a file the program writes).
std::string Girder(const std::string& sample, const char* t_w, const char* t_fo, const char* a_o, const char* a_u,
                   bool s355 = false) {
  const char* grade = s355 ? "2" : "0";
  return batch_run::With_Position_Grade(
      Replaced_Once(sample, GIRDER + NAME_AND_MATERIAL + "0 0 0.000000",
                    std::string(" 0 4 700.000000 ") + t_w + " 320.000000 " + t_fo + " 320.000000 20.000000 0 0.000000 " +
                        a_o + " " + a_u + NAME_AND_MATERIAL + grade + " 0 0.000000"),
      grade);
}

struct Row {
  const char* source;
  const char* t_w;
  const char* t_fo;
  const char* a_o;
  const char* a_u;
  bool s355;
  bool passes;
  std::vector<std::string> in_list;
  std::vector<std::string> not_in_list;
};

void Run_Rows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const auto result = run.Run(Girder(run.Sample(), row.t_w, row.t_fo, row.a_o, row.a_u, row.s355));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    std::vector<std::string> in_list, not_in_list;
    for (const std::string& text : row.in_list) in_list.push_back(Cp(text));
    for (const std::string& text : row.not_in_list) not_in_list.push_back(Cp(text));
    Expect_List(run.List(), in_list, not_in_list, row.passes);
  }
}

// Each line reads true against its limit.
//   a_o = 0.05 mm: no weld (a throat of 0.1 mm or less), refused; written
//     with one decimal 0.05 read "0.1 mm ≤ 0.1 mm".  The refusal is its only
//     line: the raise line "a_o = 0.1 mm < 3.0 mm ... gesetzt" once stood
//     before it and stated a throat that the run does not take.
//   t_fo = 0.001 mm (not missing: that is below 0.001 mm): the rail
//     fastening's plates of the flange's thickness are refused below 0.1
//     mm; the limit was written "0" ("0.0 mm < 0 mm"), and the thickness
//     entered, below the line's one decimal, "0.0 mm", a plate that is not
//     there.
//   t_w = 40.001 mm, S355: above 40 mm, the band 40 < t ≤ 80 mm of EN
//     1993-1-1 Table 3.1, f_y = 335, f_u = 470 N/mm²; the thickness was
//     written 40.0 mm, inside the band t ≤ 40 mm.
//   a_o = 2.96 mm: raised to 3 mm for the section values; written 3.0 it
//     read "3.0 mm < 3.0 mm", and so did the note against the 3 mm of EN
//     1993-1-8 4.5.2(2).  The welds verified with 2.96 mm (EN 1993-1-8
//     4.5.3.2, S235 f_1w,d = 360/(0.8·1.25) = 360 N/mm²): with 3 mm
//     sigma_1,w,Ed = 353.38 N/mm² (load_intro_verdict_test.cpp), with 2.96
//     mm 353.38·3/2.96 = 358.16 N/mm², U = 358.16/360 = 0.995.
TEST(Limit_Lines, EveryRefusalCorrectionAndBandLineReadsTrue) {
  Run_Rows({
      {"a_o 0.05 mm", "12.000000", "20.000000", "0.050000", "5.000000", false, false,
       {"Fehler: Halsnähte am Obergurt a╬\\o╬r = 0.05 mm ≤ 0.1 mm, nicht durchgeschweißt"},
       {"a╬\\o╬r = 0.1 mm ≤ 0.1 mm", "die Halsnähte werden mit", "wirksame Nahtdicke a╬\\o╬r"}},
      {"t_fo 0.001 mm", "12.000000", "0.001000", "5.000000", "5.000000", false, false,
       {"Blechdicke t = 0.001 mm < 0.1 mm"},
       {"< 0 mm", "Blechdicke t = 0.0 mm"}},
      {"t_w 40.001 mm", "40.001000", "20.000000", "5.000000", "5.000000", true, false,
       {"Steg (t = 40.001 mm): f╬\\y╬r = 335 N/mm², f╬\\u╬r = 470 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1)",
        "f╬\\u╬r = 470 N/mm² für die Nähte (Steg, t = 40.001 mm)"},
       {"(t = 40.0 mm)"}},
      {"a_o 2.96 mm", "12.000000", "20.000000", "2.960000", "5.000000", false, true,
       {"wirksame Nahtdicke a╬\\o╬r = 2.96 mm < 3.0 mm: für die Querschnittswerte wird a╬\\o╬r = 3.0 mm gesetzt, die "
        "Halsnähte werden mit a╬\\o╬r = 2.96 mm nachgewiesen",
        "Nahtdicke a = 2.96 mm < a╬\\min╬r = 3 mm", "U╬\\w,1╬r = 0.995",
        "Maximale Ausnutzung [Halsnähte (GZT), Lk 2]: max U╬\\GZT╬r = 0.995  <  1"},
       {"3.0 mm < 3.0 mm", "a = 3.0 mm < a╬\\min╬r"}},
  });
}

// The raise of a throat below 3 mm says what is done with it: the section
// values take 3 mm; the welds the edition verifies take the throat entered
// against the recommendation of EN 1993-1-8 4.5.2(2), in the words of its
// note.  The wheel stands on the top flange: its welds (a_o) are verified,
// the bottom flange's (a_u) are not, and its line names the section values
// only.  The line once read "a_o < 3.0 mm, wird auf a_o = 3.0 mm gesetzt."
// above the weld verified with 2.9 mm (U = 1.015 by hand in
// load_intro_verdict_test.cpp).
TEST(Limit_Lines, TheRaiseOfAThroatSaysWhatIsVerifiedWithIt) {
  Run_Rows({
      {"a_o 2.9 mm, a_u 2.5 mm", "12.000000", "20.000000", "2.900000", "2.500000", false, false,
       {"wirksame Nahtdicke a╬\\o╬r = 2.9 mm < 3.0 mm: für die Querschnittswerte wird a╬\\o╬r = 3.0 mm gesetzt, die "
        "Halsnähte werden mit a╬\\o╬r = 2.9 mm nachgewiesen: Bedingung nach EC 3-1-8 sollte eingehalten werden.\n",
        "wirksame Nahtdicke a╬\\u╬r = 2.5 mm < 3.0 mm: für die Querschnittswerte wird a╬\\u╬r = 3.0 mm gesetzt\n",
        "U╬\\w,1╬r = 1.015"},
       {"wird auf a╬\\o╬r = 3.0 mm gesetzt.", "die Halsnähte werden mit a╬\\u╬r"}},
  });
}

// The band line gives f_u beside f_y, and the weld chapters whose welds take
// a band's f_u name the plate.  S355 with a 90 mm top flange: the girder's
// strengths are those of its thickest plate, EN 10025-2 for 80 < t ≤ 100
// mm: f_y = 315, f_u = 470 N/mm²; the rail welds and the flange welds take
// f_u = 470 with beta_w = 0.9 (S355, EN 1993-1-8 Table 4.1): f_1w,d =
// 470/(0.9·1.25) = 417.78 N/mm².  The sample (S235, plates of 20 mm and
// less, one band) names none.
// A weld chapter names the plate whose band gives its f_u with the
// thickness written as the band line writes it: S235 webs just above the
// bounds of EN 10025-2 Table 7 (f_u 360 for 80 < t ≤ 100 mm, 350 for 100 <
// t ≤ 150 mm, 340 for 150 < t ≤ 200 mm) read "t = 80.001 mm" in both lines;
// the weld chapter once wrote "t = 80.0 mm", the thickness of the band
// below (a 100.0 mm plate has f_u = 360).  The girder fails for its web (the
// run's verdict is not what these rows look at).
TEST(Limit_Lines, TheWeldChapterWritesTheThicknessAsItsBandLineDoes) {
  Run_Rows({
      {"t_w 80.001 mm", "80.001000", "20.000000", "5.000000", "5.000000", false, false,
       {"Steg (t = 80.001 mm): f╬\\y╬r = 215 N/mm², f╬\\u╬r = 360 N/mm² für 80 < t ≤ 100 mm (EN 10025-2)",
        "f╬\\u╬r = 360 N/mm² für die Nähte (Steg, t = 80.001 mm)"},
       {"(Steg, t = 80.0 mm)"}},
      {"t_w 100.001 mm", "100.001000", "20.000000", "5.000000", "5.000000", false, false,
       {"Steg (t = 100.001 mm): f╬\\y╬r = 195 N/mm², f╬\\u╬r = 350 N/mm² für 100 < t ≤ 150 mm (EN 10025-2)",
        "f╬\\u╬r = 350 N/mm² für die Nähte (Steg, t = 100.001 mm)"},
       {"(Steg, t = 100.0 mm)"}},
      {"t_w 150.001 mm", "150.001000", "20.000000", "5.000000", "5.000000", false, false,
       {"Steg (t = 150.001 mm): f╬\\y╬r = 185 N/mm², f╬\\u╬r = 340 N/mm² für 150 < t ≤ 200 mm (EN 10025-2)",
        "f╬\\u╬r = 340 N/mm² für die Nähte (Steg, t = 150.001 mm)"},
       {"(Steg, t = 150.0 mm)"}},
  });
}

TEST(Limit_Lines, TheWeldChaptersNameThePlateWhoseTensileStrengthTheyTake) {
  Run_Rows({
      {"S355, t_fo 90 mm", "12.000000", "90.000000", "5.000000", "5.000000", true, true,
       {"Obergurt (t = 90.0 mm): f╬\\y╬r = 315 N/mm², f╬\\u╬r = 470 N/mm² für 80 < t ≤ 100 mm (EN 10025-2)",
        "f╬\\u╬r = 470 N/mm² für die Nähte (Obergurt, t = 90.0 mm)", "= 417.78 N/mm²"},
       {}},
      {"the sample", "12.000000", "20.000000", "5.000000", "5.000000", false, true,
       {"= 360.00 N/mm²"},
       {"für die Nähte", " N/mm² für "}},
  });
  // Both chapters name it: the rail welds and the flange-to-web welds.
  Batch_Position run("163", 3);
  run.Run(Girder(run.Sample(), "12.000000", "90.000000", "5.000000", "5.000000", true));
  const std::string list = run.List();
  const std::string line = Cp("f╬\\u╬r = 470 N/mm² für die Nähte (Obergurt, t = 90.0 mm)");
  const std::size_t first = list.find(line);
  ASSERT_NE(first, std::string::npos) << list;
  EXPECT_NE(list.find(line, first + 1), std::string::npos) << list;
}

}  // namespace
