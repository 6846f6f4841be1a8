// Whole batch runs of stiffened girders, each stiffener verified as it is
// built, held against hand calculations to EN 1993-1-5 (9.1, 9.2.1, 9.3.1,
// 9.3.3, A.3) with the closed forms of the rectangles the profiles are made
// of.
//
// The plate-buckling sample (examples/component/B001_01.INP: S235, web
// 1000 × 6, flanges 280 × 16, N = -1500 kN, V_z = 180 kN, a = 2500 mm) with
// its transverse stiffeners switched on (line 64: "0 1"; line 62, value 5:
// 2), one on each end of the panel, each a profile on one face of the web:
//   σ = N/A = 1500000/14960 = 100.27 N/mm² over the whole web, N_Ed =
//   σ·h_w·t/2 = 300.8 kN, σ_m = N_Ed/h_w·(1/a + 1/a) = 0.2406 N/mm², w_0 =
//   h_w/300 = 3.33 mm, u = π²·E·e_max·γ_M1/(300·f_y·h_w) (at least 1) and
//   I_req = σ_m/E·(h_w/π)⁴·(1 + w_0·300·u/h_w) (9.2.1(4));
//   I_sl of the stiffener with a web strip of 15 ε t = 90 mm on each side
//   about their common centroid, held against 0.75·h_w·t³ = 16.20 cm⁴
//   (9.3.3(3), a/h_w = 2.5 ≥ √2); 2·A_st against 4·h_w·t²/e = 14.40 cm² with
//   e = 0.1·h_w (9.3.1, the rigid end post the sample has).
// The profiles by the rectangles they are made of, from the web's face
// (e_max the distance of their centroid from it, I_st their second moment
// about it, parallel to the web):
//   flat 180 × 20: A = 36.00 cm², e_max = 90 mm, I_st = 20·180³/12 = 972.00
//     cm⁴, u = 2.908, I_req = 4.60 cm⁴; strip b_sl = 20 + 180 = 200 mm:
//     centroid 72.75 mm from the free face, I_sl = 972.00 + 36.00·2.325² +
//     12.00·(0.03 + 6.975²) = 1750.77 cm⁴;
//   angle h 100, legs 16 (on the web) and 60 × 16: leg 16 × 84 and leg 60 ×
//     16 at the far end; A = 23.04 cm², e_max = 62.83 mm, I_st = 221.08
//     cm⁴, I_req = 3.57 cm⁴, b_sl = 196 mm, I_sl = 558.87 cm⁴;
//   T h 100, web 16, flange 80 × 16 (the web on the web): A = 26.24 cm²,
//     e_max = 66.39 mm, I_st = 245.66 cm⁴, I_req = 3.70 cm⁴, b_sl = 196 mm,
//     I_sl = 637.02 cm⁴;
//   trapezoid h 100, webs 6, flange 100 × 6, foot 160 (tan α = 0.3): the
//     outer trapezoid less the inner one, A = 17.88 cm², e_max = 64.07 mm,
//     I_st = 187.38 cm⁴, I_req = 3.61 cm⁴; b_sl = 160 + 6·0.3 - 6/cos α +
//     180 = 335.54 mm, I_sl = 614.02 cm⁴;
//   channel 120 × 8 with legs 60 × 10 standing on the web: legs 2 × 10 × 52
//     and back 120 × 8 at their end; it bends about the axis parallel to the
//     web, A = 20.00 cm², e_max = 40.40 mm, I_st = 68.87 cm⁴ (not the
//     430.67 cm⁴ about the other axis), I_req = 2.71 cm⁴, b_sl = 120 + 180
//     = 300 mm, I_sl = 247.86 cm⁴.
// The box (kind 16, h 1000, webs 8, flanges 500 × 20): each web 960 × 8,
//   σ = 1500000/35360 = 42.42 N/mm², σ_m = 0.1358, u = 3.029, I_req = 2.27
//   cm⁴; the flat with b_sl = 20 + 240 = 260 mm: I_sl = 2137.97 cm⁴ ≥
//   0.75·960·8³ = 36.864 cm⁴; 2·A_st = 72.00 ≥ 4·960·64/96 = 25.60 cm².
//
// A flat at mid-depth of the web on one face or on both (EN 1993-1-5 A.3,
// Figure 5.3: a pair about the web's mid-plane), the sample's girder with
// h 1032 and t_w 12.345679: I_pl = 1000·12.345679³/10.92 = 17.23 cm⁴, the
// strip 15 ε t = 185.19 mm on each side, b_sl = 378.37 mm:
//   80 × 8 one face 160.07 cm⁴ (9.3 < 25), both 2·(34.13 + 6.40·46.17²·
//     0.01) + 5.93 = 347.09 cm⁴ (20.1 < 25);
//   90 × 8 one face 217.90 cm⁴ (12.6 < 25), both 480.22 cm⁴ (27.9 ≥ 25).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/position_text.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/code_page_text.h"

namespace {

using app_test::With_Value;
using app_test::With_Values;
using batch_run::Batch_Position;

// Lines of the position file (the values of each from 1).
constexpr int GIRDER_LINE = 26;        // source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu, ...
constexpr int OPTIONS_LINE = 35;       // alpha_cr (1-3), ..., method (11), ..., coefficient source (18)
constexpr int METHOD = 11, SOURCE = 18;
constexpr int STIFFENING_LINE = 64;    // longitudinal, transverse
constexpr int WEB_LAYOUT_LINE = 65;    // count, d_st,0, d_st, side, a_w
constexpr int WEB_STIFFENER_LINE = 67; // source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu
constexpr int WEB_STIFFENER_NAME_LINE = 68;
constexpr int TRANSVERSE_LINE = 99;    // source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu

const std::string EFFECTIVE_WIDTHS = "1", REDUCED_STRESSES = "2";
const std::string FORMULAS = "0", TOOL = "1", GIVEN = "2";

const std::string PRECONDITIONS_MET = "Voraussetzungen:╬r ╬terfüllt"_cp;
const std::string PRECONDITIONS_MISSED = "nicht╬r erfüllt"_cp;

// The position verified by the method and coefficient source (a given
// α_cr of 5 for each plate).
std::string With_Method(const std::string& position, const std::string& method, const std::string& source) {
  std::string text = With_Value(position, OPTIONS_LINE, METHOD, method);
  text = With_Value(text, OPTIONS_LINE, SOURCE, source);
  return source == GIVEN ? With_Values(text, OPTIONS_LINE, 1, {"5.000000", "5.000000", "5.000000"}) : text;
}

// The text with line n replaced by the line given.
std::string With_Line(const std::string& text, int n, const std::string& line) {
  std::vector<std::string> lines = app_test::Lines_Of(text);
  lines[static_cast<std::size_t>(n - 1)] = line;
  std::string changed;
  for (const std::string& l : lines) changed += l + "\n";
  return changed;
}

// The name line of a library section that names no profile.
const std::string NO_PROFILE_NAMED = " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";

// The sample with its transverse stiffeners switched on, of the section
// given (line 99 from its first value on), by the method and coefficient
// source.
std::string With_Transverse_Stiffeners(const std::string& sample, const std::vector<std::string>& section,
                                       const std::string& method, const std::string& source) {
  std::string position = With_Value(sample, STIFFENING_LINE, 2, "1");
  position = With_Value(position, 62, 5, "2");
  return With_Method(With_Values(position, TRANSVERSE_LINE, 1, section), method, source);
}

// The sample's girder with the web 1000 × 12.345679 and one stiffener at
// mid-depth of the web on the side given (0 right, 1 left, 2 both), of the
// section given (line 67 from its kind on), by the method and coefficient
// source.
std::string With_Mid_Depth_Stiffener(const std::string& sample, const std::vector<std::string>& section,
                                     const char* side, const std::string& method, const std::string& source) {
  std::string position = With_Values(sample, GIRDER_LINE, 2,
                                     {"4", "1032.000000", "12.345679", "280.000000", "16.000000", "280.000000",
                                      "16.000000"});
  position = With_Value(position, STIFFENING_LINE, 1, "1");
  position = With_Values(position, WEB_LAYOUT_LINE, 1, {"1", "516.000000", "0.000000", side});
  position = With_Values(position, WEB_STIFFENER_LINE, 2, section);
  return With_Method(position, method, source);
}

// The same with a flat h × 8, stored with its kind (1) or without (0).
std::string With_Mid_Depth_Flat(const std::string& sample, const char* h, const char* side,
                                const std::string& method, const std::string& source, const char* kind = "1") {
  return With_Mid_Depth_Stiffener(sample, {kind, h, "8.000000"}, side, method, source);
}

// What a list verifies: its lines of verifications, utilisations and
// stiffener conditions, in their order (the mirrored flat is printed with
// its own side and section values, and verified the same).
std::vector<std::string> Verified_Lines(const std::string& list) {
  std::vector<std::string> lines;
  for (const std::string& line : app_test::Lines_Of(list))
    for (const char* word : {"Nachweis", "U = ", "Ausnutzung", "Mindeststeifigkeit", "Voraussetzungen"})
      if (line.find(word) != std::string::npos) {
        lines.push_back(line);
        break;
      }
  return lines;
}

void Expect_In_List(const std::string& list, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
}
void Expect_Not_In_List(const std::string& list, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) EXPECT_EQ(list.find(text), std::string::npos) << text;
}

// A transverse stiffener of every kind, stored with its kind and (the
// flat, as older files hold it) without, on an I girder and a box, by both
// methods and every coefficient source: its section values are its own
// (the file holds none), every requirement holds with the values by hand,
// and the preconditions are met.  The stiffener stored with its kind once
// kept no values: I_st = 0.00 cm⁴, "2·A_st = 0.00 cm²", the second-order
// lines dividing by 0 and "Voraussetzungen: nicht erfüllt".
TEST(Stiffened_Girder_Runs, ATransverseStiffenerOfEveryKindIsVerifiedWithItsOwnValues) {
  const std::vector<std::string> flat = {"0", "1", "180.000000", "20.000000"};
  const std::vector<std::string> flat_without_kind = {"0", "0", "180.000000", "20.000000"};
  struct Row {
    const char* source;
    std::vector<std::string> section;
    bool box;
    std::string method, coefficients;
    const char *I_st, *I_req, *I_sl, *two_A_st;
  } rows[] = {
      {"flat, effective widths", flat, false, EFFECTIVE_WIDTHS, FORMULAS, "972.00", "4.60", "1750.77", "72.00"},
      {"flat, reduced stresses", flat, false, REDUCED_STRESSES, FORMULAS, "972.00", "4.60", "1750.77", "72.00"},
      {"flat, effective widths, eigenvalue tool", flat, false, EFFECTIVE_WIDTHS, TOOL, "972.00", "4.60", "1750.77",
       "72.00"},
      {"flat, reduced stresses, eigenvalue tool", flat, false, REDUCED_STRESSES, TOOL, "972.00", "4.60", "1750.77",
       "72.00"},
      {"flat, effective widths, given alpha_cr", flat, false, EFFECTIVE_WIDTHS, GIVEN, "972.00", "4.60", "1750.77",
       "72.00"},
      {"flat, reduced stresses, given alpha_cr", flat, false, REDUCED_STRESSES, GIVEN, "972.00", "4.60", "1750.77",
       "72.00"},
      {"flat stored without its kind, effective widths", flat_without_kind, false, EFFECTIVE_WIDTHS, FORMULAS,
       "972.00", "4.60", "1750.77", "72.00"},
      {"flat stored without its kind, reduced stresses", flat_without_kind, false, REDUCED_STRESSES, FORMULAS,
       "972.00", "4.60", "1750.77", "72.00"},
      {"angle, effective widths", {"0", "3", "100.000000", "16.000000", "60.000000", "16.000000"}, false,
       EFFECTIVE_WIDTHS, FORMULAS, "221.08", "3.57", "558.87", "46.08"},
      {"angle, reduced stresses", {"0", "3", "100.000000", "16.000000", "60.000000", "16.000000"}, false,
       REDUCED_STRESSES, FORMULAS, "221.08", "3.57", "558.87", "46.08"},
      {"T, effective widths", {"0", "11", "100.000000", "16.000000", "80.000000", "16.000000"}, false,
       EFFECTIVE_WIDTHS, FORMULAS, "245.66", "3.70", "637.02", "52.48"},
      {"T, reduced stresses", {"0", "11", "100.000000", "16.000000", "80.000000", "16.000000"}, false,
       REDUCED_STRESSES, FORMULAS, "245.66", "3.70", "637.02", "52.48"},
      {"trapezoid, effective widths", {"0", "17", "100.000000", "6.000000", "100.000000", "6.000000", "160.000000"},
       false, EFFECTIVE_WIDTHS, FORMULAS, "187.38", "3.61", "614.02", "35.77"},
      {"trapezoid, reduced stresses", {"0", "17", "100.000000", "6.000000", "100.000000", "6.000000", "160.000000"},
       false, REDUCED_STRESSES, FORMULAS, "187.38", "3.61", "614.02", "35.77"},
      {"channel on its legs, effective widths", {"0", "6", "120.000000", "8.000000", "60.000000", "10.000000"}, false,
       EFFECTIVE_WIDTHS, FORMULAS, "68.87", "2.71", "247.86", "40.00"},
      {"channel on its legs, reduced stresses", {"0", "6", "120.000000", "8.000000", "60.000000", "10.000000"}, false,
       REDUCED_STRESSES, FORMULAS, "68.87", "2.71", "247.86", "40.00"},
      {"box, effective widths", flat, true, EFFECTIVE_WIDTHS, FORMULAS, "972.00", "2.27", "2137.97", "72.00"},
      {"box, reduced stresses", flat, true, REDUCED_STRESSES, FORMULAS, "972.00", "2.27", "2137.97", "72.00"},
  };
  Batch_Position run("160", 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    std::string sample = run.Sample();
    if (row.box)
      sample = With_Values(sample, GIRDER_LINE, 2,
                           {"16", "1000.000000", "8.000000", "500.000000", "20.000000", "500.000000", "20.000000"});
    const std::string list =
        batch_run::Failure_Lines_Joined(run.Run_List(With_Transverse_Stiffeners(sample, row.section, row.method,
                                                                                 row.coefficients)));
    Expect_In_List(list, {"I╬\\st╬r = "_cp + std::string(row.I_st) + " cm╬/4╬r  >  "_cp,
                          " = "_cp + std::string(row.I_req) + " cm╬/4╬r"_cp,
                          "I╬\\sl╬r = "_cp + std::string(row.I_sl) + " cm╬/4╬r  >  0.75"_cp,
                          "A╬\\st╬r = "_cp + std::string(row.two_A_st) + " cm²  >  4"_cp, PRECONDITIONS_MET});
    Expect_Not_In_List(list, {PRECONDITIONS_MISSED, "Spannungsnachweis", "Fehler bei", "interner Datenfehler"});
  }
}

// The sample with its transverse stiffeners by effective widths is the
// sample: its stiffeners hold, and its utilisation 0.647 stays.
TEST(Stiffened_Girder_Runs, TheSampleWithItsTransverseStiffenersPassesAsTheSampleDoes) {
  Batch_Position run("160", 1);
  const std::string list = run.Run_List(
      With_Transverse_Stiffeners(run.Sample(), {"0", "1", "180.000000", "20.000000"}, EFFECTIVE_WIDTHS, FORMULAS));
  batch_run::Expect_List(list, {"max U = 0.647", PRECONDITIONS_MET}, {PRECONDITIONS_MISSED}, true);
}

// A transverse stiffener that fails a requirement names it, with its
// values, beside the verdict (the final result's lines before "Tragfähigkeit
// nicht gewährleistet"), by either method: the sample with its transverse
// stiffeners switched on (line 64 "0 1") and the flat of line 99 made
// smaller.  By hand (EN 1993-1-5, the web 1000 × 6, a/h_w = 2.5):
//   flat 40 × 5: I_sl with the strip 15 ε t = 90 mm on each side (b_sl =
//     185 mm): centroid 200·23/1310 = 3.51 mm from the web's mid-plane,
//     I_sl = 185·6³/12 + 1110·3.51² + 5·40³/12 + 200·19.49² = 11.96 cm⁴ <
//     0.75·h_w·t³ = 16.20 cm⁴ (9.3.3(3)); 2·A_st = 4.00 cm² < 4·h_w·t²/e =
//     4·1000·36/100 = 14.40 cm² (9.3.1, the sample's rigid end post);
//   flat 60 × 5: I_sl = 35.05 cm⁴ holds, 2·A_st = 6.00 cm² < 14.40 cm².
// The rigid support's line names what it is formed from (sigma_m = 0.24
// N/mm², u = 1.00, w_0 = 3.33 mm, 9.2.1(4)) in the combination's chapter.
// Once the final result said only "Bedingung eines Nachweises nicht
// erfüllt".
TEST(Stiffened_Girder_Runs, AFailedTransverseStiffenerIsNamedWithItsValuesBesideTheVerdict) {
  const std::string I_sl = "Quersteife: I╬\\sl╬r = 11.96 cm╬/4╬r  <  0.75╬/.╬rh╬\\w╬r╬/.╬rt³ = 16.20 cm╬/4╬r"_cp;
  const auto end_post = [](const char* two_A_st) {
    return "Quersteife: 2╬/.╬rA╬\\st╬r = "_cp + std::string(two_A_st) +
           " cm²  <  4╬/.╬rh╬\\w╬r╬/.╬rt²/e = 14.40 cm²  mit e = 100.0 mm"_cp;
  };
  struct Row {
    const char* source;
    const char* h;
    std::string method;
    std::vector<std::string> reasons;
  } rows[] = {
      {"flat 40 × 5, effective widths", "40.000000", EFFECTIVE_WIDTHS, {I_sl, end_post("4.00")}},
      {"flat 40 × 5, reduced stresses", "40.000000", REDUCED_STRESSES, {I_sl, end_post("4.00")}},
      {"flat 60 × 5, effective widths", "60.000000", EFFECTIVE_WIDTHS, {end_post("6.00")}},
      {"flat 60 × 5, reduced stresses", "60.000000", REDUCED_STRESSES, {end_post("6.00")}},
  };
  Batch_Position run("160", 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    std::string position = With_Value(run.Sample(), STIFFENING_LINE, 2, "1");
    position = With_Method(With_Values(position, TRANSVERSE_LINE, 1, {"0", "1", row.h, "5.000000"}), row.method,
                           FORMULAS);
    const std::string list = batch_run::Failure_Lines_Joined(run.Run_List(position));
    batch_run::Expect_List(list, {PRECONDITIONS_MISSED}, {"Bedingung eines Nachweises nicht erfüllt"_cp}, false);
    const std::size_t verdict = list.rfind(batch_run::CAPACITY_FAILED);
    const std::size_t final_result = list.rfind("Endergebnis", verdict);
    ASSERT_NE(verdict, std::string::npos);
    ASSERT_NE(final_result, std::string::npos);
    const std::string beside = list.substr(final_result, verdict - final_result);
    std::size_t at = 0;
    for (const std::string& reason : row.reasons) {
      at = beside.find(reason + "╬{C 768} ╬{C 1 230 0 0}╬H!!"_cp, at);
      EXPECT_NE(at, std::string::npos) << reason << "\n" << beside;
      if (at == std::string::npos) break;
    }
    Expect_In_List(list, {"  mit σ╬\\m╬r = 0.24 N/mm²,  u = 1.00,  w╬\\0╬r = 3.33 mm"_cp});
  }
}

// A flat on both faces of the web is two flats about its mid-plane,
// wherever the run takes its stiffness: the minimum stiffness of EN
// 1993-1-5 9.1 (with k_τ of A.3), by both methods.  The flat on one face,
// right or left (the same flat mirrored), gives the same list.  A pair of
// 80 × 8 still misses 25 (20.1), a pair of 90 × 8 meets it (27.9) and the
// run passes where one 90 × 8 flat fails (12.6).  A pair was once taken as
// one flat: 160.07 cm⁴ and 9.3 on both faces.
TEST(Stiffened_Girder_Runs, AFlatOnBothFacesOfTheWebCountsAsBothFlats) {
  struct Row {
    const char* source;
    const char* h;
    const char* side;
    std::string method;
    const char* ratio;  // I_sl/I_pl as the minimum stiffness line writes it
    const char* I_sl;   // cm⁴, as the effective widths' k_τ lines write it
    bool holds;
    const char* kind = "1";
  } rows[] = {
      {"80 × 8 right, effective widths", "80.000000", "0", EFFECTIVE_WIDTHS, "9.3  <  25", "160.07", false},
      {"80 × 8 left, effective widths", "80.000000", "1", EFFECTIVE_WIDTHS, "9.3  <  25", "160.07", false},
      {"80 × 8 both, effective widths", "80.000000", "2", EFFECTIVE_WIDTHS, "20.1  <  25", "347.09", false},
      {"80 × 8 both, stored without its kind, effective widths", "80.000000", "2", EFFECTIVE_WIDTHS, "20.1  <  25",
       "347.09", false, "0"},
      {"80 × 8 right, reduced stresses", "80.000000", "0", REDUCED_STRESSES, "9.3  <  25", nullptr, false},
      {"80 × 8 left, reduced stresses", "80.000000", "1", REDUCED_STRESSES, "9.3  <  25", nullptr, false},
      {"80 × 8 both, reduced stresses", "80.000000", "2", REDUCED_STRESSES, "20.1  <  25", nullptr, false},
      {"90 × 8 right, effective widths", "90.000000", "0", EFFECTIVE_WIDTHS, "12.6  <  25", "217.90", false},
      {"90 × 8 both, effective widths", "90.000000", "2", EFFECTIVE_WIDTHS, "27.9  >  25", "480.22", true},
      {"90 × 8 right, reduced stresses", "90.000000", "0", REDUCED_STRESSES, "12.6  <  25", nullptr, false},
      {"90 × 8 both, reduced stresses", "90.000000", "2", REDUCED_STRESSES, nullptr, nullptr, true},
      {"90 × 8 both, stored without its kind, reduced stresses", "90.000000", "2", REDUCED_STRESSES, nullptr, nullptr,
       true, "0"},
  };
  Batch_Position run("160", 1);
  std::vector<std::string> right_lines;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::string list =
        run.Run_List(With_Mid_Depth_Flat(run.Sample(), row.h, row.side, row.method, FORMULAS, row.kind));
    std::vector<std::string> texts;
    if (row.ratio) texts.push_back(std::string("Mindeststeifigkeit der Längssteife I╬\\sl╬r/I╬\\pl╬r = "_cp) + row.ratio);
    if (row.I_sl) texts.push_back("I╬\\sl╬r = "_cp + std::string(row.I_sl) + " cm╬/4╬r,  I╬\\pl╬r = 17.23 cm╬/4╬r"_cp);
    if (row.holds) texts.push_back(PRECONDITIONS_MET);
    batch_run::Expect_List(list, texts, {}, row.holds);
    // The mirrored flat is the same flat.
    if (std::string(row.side) == "0") right_lines = Verified_Lines(list);
    if (std::string(row.side) == "1") {
      EXPECT_EQ(Verified_Lines(list), right_lines);
    }
  }
}

// The other coefficient sources take the pair as well: the eigenvalue tool
// (its stiffener items; EN 1993-1-5 4.5.1) and a given α_cr, by both
// methods; the effective widths' k_τ still takes the formulas of A.3 with
// both flats.  The mirrored flat gives the same list, and the pair a
// larger resistance than one flat, never a smaller one.
TEST(Stiffened_Girder_Runs, EveryCoefficientSourceTakesThePairAsBuilt) {
  struct Row {
    const char* source;
    std::string method, coefficients;
  } rows[] = {
      {"effective widths, eigenvalue tool", EFFECTIVE_WIDTHS, TOOL},
      {"effective widths, given alpha_cr", EFFECTIVE_WIDTHS, GIVEN},
      {"reduced stresses, eigenvalue tool", REDUCED_STRESSES, TOOL},
      {"reduced stresses, given alpha_cr", REDUCED_STRESSES, GIVEN},
  };
  Batch_Position run("160", 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    std::string lists[3];
    for (int side = 0; side < 3; ++side) {
      const std::string side_code = std::to_string(side);
      lists[side] = run.Run_List(With_Mid_Depth_Flat(run.Sample(), "80.000000", side_code.c_str(), row.method,
                                                     row.coefficients));
      Expect_Not_In_List(lists[side], {"Fehler bei", "interner Datenfehler"});
      ASSERT_GE(app_test::Max_U_Of_List(lists[side]), 0.0) << lists[side];
    }
    EXPECT_EQ(Verified_Lines(lists[1]), Verified_Lines(lists[0]));
    EXPECT_LE(app_test::Max_U_Of_List(lists[2]), app_test::Max_U_Of_List(lists[0]));
    if (row.method == EFFECTIVE_WIDTHS)
      Expect_In_List(lists[2], {"I╬\\sl╬r = 347.09 cm╬/4╬r,  I╬\\pl╬r = 17.23 cm╬/4╬r"_cp});
  }
}

// Every kind of longitudinal stiffener at mid-depth of the web, on one
// face, the same mirrored and a pair on both faces, by both methods: the
// minimum stiffness of 9.1 takes I_sl of the stiffener with the strip of
// 15 ε t = 185.19 mm on each side (b_sl = W + 370.37 mm, W its width at
// the web), and the column of 4.5.3 / A.1 σ_cr,c,sl = π² E I_sl,1/(A_sl,1
// a²) (ψ = 1, a = 2500 mm) with the strip of its strut (Figure A.1) in
// both methods: the halves of the sub-panels to an open stiffener's centre
// line (b_1 = b_2 = 500 mm, strip 500 mm); a closed stiffener's strip is
// W + 500 - W/2.  By the rectangles each profile is made of, from the
// web's face (v its centroid, I_s its second moment about it; a pair: 2
// (I_s + A (t/2 + v)²) + b_sl t³/12 about the web's mid-plane):
//   T h 100, web 12, flange 60 × 12, and the angle of the same legs (the
//     same rectangles about the axis parallel to the web): A = 17.76 cm²,
//     v = 64.27 mm, I_s = 176.04 cm⁴, W = 12: I_sl one face 822.40 cm⁴
//     (47.7), a pair 2120.66 cm⁴ (123.1); σ_cr,c,sl 362.2 and 723.8 N/mm²;
//     open, each profile holds 9.2.1(8) alone (T: I_T/I_p = 0.91% ≥ 5.3
//     f_y/E = 0.59%);
//   trapezoid h 100, webs 6, flange 100 × 6, foot 160 (tan α = 0.3): the
//     outer trapezoid less the inner one, A = 17.88 cm², v = 64.07 mm, I_s
//     = 187.38 cm⁴, W = 160 + 0.3 t - 6/cos α = 157.44 mm: I_sl one face
//     888.05 cm⁴ (51.5), a pair 2147.91 cm⁴ (124.7); σ_cr,c,sl 334.9 and
//     664.6 N/mm².
// The reduced stress method shows the minimum stiffness only when it is
// missed.
TEST(Stiffened_Girder_Runs, EveryStiffenerKindOnEitherFaceOrBothTakesItsOwnStiffness) {
  const std::vector<std::string> T = {"11", "100.000000", "12.000000", "60.000000", "12.000000"};
  const std::vector<std::string> angle = {"3", "100.000000", "12.000000", "60.000000", "12.000000"};
  const std::vector<std::string> trapezoid = {"17", "100.000000", "6.000000", "100.000000", "6.000000",
                                              "160.000000"};
  struct Face {
    const char *ratio, *I_sl, *sigma_effective_widths, *sigma_reduced_stresses;
  };
  struct Row {
    const char* source;
    std::vector<std::string> section;
    Face one, pair;
  } rows[] = {
      {"T", T, {"47.7", "822.40", "362.2", "362.2"}, {"123.1", "2120.66", "723.8", "723.8"}},
      {"angle", angle, {"47.7", "822.40", "362.2", "362.2"}, {"123.1", "2120.66", "723.8", "723.8"}},
      {"trapezoid", trapezoid, {"51.5", "888.05", "334.9", "334.9"}, {"124.7", "2147.91", "664.6", "664.6"}},
  };
  Batch_Position run("160", 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (const std::string& method : {EFFECTIVE_WIDTHS, REDUCED_STRESSES}) {
      SCOPED_TRACE(method);
      const bool effective_widths = method == EFFECTIVE_WIDTHS;
      std::string lists[3];
      for (int side = 0; side < 3; ++side) {
        SCOPED_TRACE(side);
        const std::string side_code = std::to_string(side);
        lists[side] =
            run.Run_List(With_Mid_Depth_Stiffener(run.Sample(), row.section, side_code.c_str(), method, FORMULAS));
        const Face& face = side == 2 ? row.pair : row.one;
        std::vector<std::string> texts = {
            "σ╬\\cr,c,sl╬r = "_cp +
            std::string(effective_widths ? face.sigma_effective_widths : face.sigma_reduced_stresses) + " N/mm²"_cp};
        if (effective_widths) {
          texts.push_back("Mindeststeifigkeit der Längssteife I╬\\sl╬r/I╬\\pl╬r = "_cp + std::string(face.ratio) +
                          "  >  25"_cp);
          texts.push_back("I╬\\sl╬r = "_cp + std::string(face.I_sl) + " cm╬/4╬r,  I╬\\pl╬r = 17.23 cm╬/4╬r"_cp);
        }
        batch_run::Expect_List(lists[side], texts, {"Fehler bei", "interner Datenfehler"}, true);
      }
      // The mirrored stiffener is the same stiffener; by effective widths
      // the pair carries more.  (By reduced stresses the plate-like σ_cr,p
      // comes from α_cr of the whole stress field, shear with it, and a
      // stiff pair may turn the panel column-like, ξ of 4.5.4 near 0: the
      // trapezoid pair's ρ_c 0.807 against 0.897 of one.)
      EXPECT_EQ(Verified_Lines(lists[1]), Verified_Lines(lists[0]));
      if (effective_widths) {
        EXPECT_LE(app_test::Max_U_Of_List(lists[2]), app_test::Max_U_Of_List(lists[0]));
      }
    }
  }
}

// A stiffener section that gives no values is refused by the input check
// by name, before anything is computed, by either method: a library
// profile that names none (stored with its kind or without) or that the
// library lacks, a kind no stiffener can be.  It once failed the run with
// "Fehler bei den Nachweisen" or "interner Datenfehler", naming nothing.
TEST(Stiffened_Girder_Runs, AStiffenerSectionWithoutValuesIsRefusedByName) {
  const std::string no_name = NO_PROFILE_NAMED;
  const std::string missing = " L~999~X~99~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
  struct Row {
    const char* source;
    int line, name_line;
    std::vector<std::string> section;
    std::string name;
    std::string refusal;
  } rows[] = {
      {"web stiffener from the library, no profile named", WEB_STIFFENER_LINE, WEB_STIFFENER_NAME_LINE,
       {"1", "1"}, no_name, "Fehler: Längssteife Steg Profilname: kein Profil der Profilbibliothek gewählt"_cp},
      {"web stiffener from the library without its kind, no profile named", WEB_STIFFENER_LINE,
       WEB_STIFFENER_NAME_LINE, {"1", "0"}, no_name,
       "Fehler: Längssteife Steg Profilname: kein Profil der Profilbibliothek gewählt"_cp},
      {"web stiffener of a profile the library lacks", WEB_STIFFENER_LINE, WEB_STIFFENER_NAME_LINE, {"1", "3"},
       missing, "Fehler: Profil L 999 X 99 ist in der Profilbibliothek nicht vorhanden"_cp},
      {"transverse stiffener from the library, no profile named", TRANSVERSE_LINE, TRANSVERSE_LINE + 1, {"1", "1"},
       no_name, "Fehler: Quersteife Profilname: kein Profil der Profilbibliothek gewählt"_cp},
      {"transverse stiffener of a girder's kind", TRANSVERSE_LINE, 0, {"0", "4"}, "",
       "Fehler: Quersteife Profiltyp = 4: Profil kann nicht berechnet werden"_cp},
  };
  Batch_Position run("160", 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (const std::string& method : {EFFECTIVE_WIDTHS, REDUCED_STRESSES}) {
      SCOPED_TRACE(method);
      std::string position = With_Values(run.Sample(), STIFFENING_LINE, 1, {"1", "1"});
      position = With_Value(position, WEB_LAYOUT_LINE, 1, "1");
      position = With_Method(With_Values(position, row.line, 1, row.section), method, FORMULAS);
      if (row.name_line) position = With_Line(position, row.name_line, row.name);
      const std::string list = run.Run_List(position);
      batch_run::Expect_List(list, {row.refusal, "Fehler in den Eingabedaten"}, {"Fehler bei", "interner Datenfehler"},
                             false);
    }
  }
}

class Stiffener_Window_Session : public app_test::Program_Session {};

// At the window the transverse stiffener stored with its kind is verified
// with its own values as in a batch run: the list the window writes as it
// saves holds them (by hand above), the preconditions met.
TEST_F(Stiffener_Window_Session, ATransverseStiffenerStoredWithItsKindIsVerifiedWithItsValues) {
  const std::string position =
      With_Transverse_Stiffeners(test_support::Read_File(app_test::COMPONENT + "B001_01.INP"),
                                 {"0", "1", "180.000000", "20.000000"}, EFFECTIVE_WIDTHS, FORMULAS);
  Open_And_Save_Unchanged(position);
  const std::string list = batch_run::Failure_Lines_Joined(Work_File("B001_01.OLI"));
  Expect_In_List(list, {"I╬\\st╬r = 972.00 cm╬/4╬r  >  "_cp, "I╬\\sl╬r = 1750.77 cm╬/4╬r  >  0.75"_cp,
                        "A╬\\st╬r = 72.00 cm²  >  4"_cp, PRECONDITIONS_MET, "max U = 0.647"});
  Expect_Not_In_List(list, {PRECONDITIONS_MISSED});
}

// At the window the refusal is a box naming the field, shown once when the
// position is opened, and the position is saved as it was read.
TEST_F(Stiffener_Window_Session, ALibraryStiffenerNamingNoProfileIsBoxedAtTheWindow) {
  std::string position = With_Values(test_support::Read_File(app_test::COMPONENT + "B001_01.INP"), STIFFENING_LINE,
                                     1, {"1", "0"});
  position = With_Value(position, WEB_LAYOUT_LINE, 1, "1");
  position = With_Line(With_Values(position, WEB_STIFFENER_LINE, 1, {"1", "1"}), WEB_STIFFENER_NAME_LINE,
                       NO_PROFILE_NAMED);
  const std::string saved = Open_And_Save_Unchanged(position);
  EXPECT_EQ(app_test::Line_Of(saved, WEB_STIFFENER_LINE), app_test::Line_Of(position, WEB_STIFFENER_LINE));
  const std::string trace = Trace();
  const std::string box = "\nDraw_Message \xAE" "Eingabefehler\xAF\n  \xAE" +
                          cp850::Utf8_To_Cp850("Fehler: Längssteife Steg Profilname: kein Profil gewählt !") + "\xAF\n";
  EXPECT_EQ(app_test::Occurrences(trace, box), 1u) << trace;
}

}  // namespace
