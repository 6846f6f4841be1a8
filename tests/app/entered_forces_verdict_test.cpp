// Batch runs of plate buckling (160): every force component entered is
// verified or fails the run, "nur Klasse 4" never passes a girder on
// nothing computed, and a combination failed by a reason reads failed in
// every line that shows it.
//
// The plate-buckling sample (examples/component/B001_01.INP): S235, f_y =
// 235 N/mm², h 1032, web 1000 × 6, flanges 280 × 16, a = 2500 mm, the
// member-stability option on (resistances with γ_M1 = 1.1), one combination
// N = -1500 kN, V_z = 180 kN; the result table printed and the result file
// written.  Its girder changed to a box: h 1000, webs 8, flanges 500 × 20.
//
// M_z on the sample's I girder, by hand: I_z = 2·16·280³/12 + 1000·6³/12 =
// 5,855.67 cm⁴, W_z = I_z/140 mm = 418,262 mm³; M_z = 150 kNm puts the
// flange tips at ±150·10⁶·140/I_z = ±358.6 N/mm² > f_y, and the M_z term of
// EN 1993-1-5 4.6(1) alone is 150·10⁶/(235·418,262) = 1.53.  A run that
// leaves it out proves nothing.
//
// M_y = 2000 kNm alone on webs of 20 and 12 mm (flanges 280 × 16, h_w =
// 1000 mm): c/t of the web 50 and 83.3 (class 1 and 3 in bending, EN
// 1993-1-1 Table 5.2: 72 ε and 124 ε), the flange outstand (140 - t_w/2)/16
// of class 1; I_y = t_w·1000³/12 + 2·(280·16³/12 + 280·16·508²) =
// 397,911.1 cm⁴ (t_w 20) and 331,244.5 cm⁴ (t_w 12).  Unreduced (EN 1993-1-5
// 4.6 with A_eff = A, W_eff = W_el):
// - the effective cross-section method takes W_el at the compression
//   flange's mid-plane (z = 508 mm) with γ_M1: U = 2000·10⁶·1.1/(235·I_y/508)
//   = 1.195 (t_w 20) and 1.436 (t_w 12);
// - the reduced stress method holds the extreme fibre (z = 516 mm) against
//   f_y/γ_M1 as (10.5) with ρ_x = 1: σ = 259.4 and 311.6 N/mm², U = 1.214 and
//   1.458.
// The web of 6 mm (c/t 166.7 > 124 ε) is of class 4: reduced either way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using app_test::Lines_Of;
using app_test::With_Value;
using batch_run::Batch_Position;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;

// Half a unit of the three printed decimals.
constexpr double PRINTED = 0.0005;

std::string With_Values(std::string text, int line, int first, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) text = With_Value(text, line, first + static_cast<int>(i), values[i]);
  return text;
}

// The sample's one combination (line 57: N, V_z, M_y, V_y, M_z, M_x in N
// and Nmm) replaced.
std::string With_Forces(const std::string& position, const std::vector<std::string>& forces) {
  return With_Values(position, 57, 1, forces);
}
// The girder (line 26: kind, h, t_w, b_fo, t_fo, b_fu, t_fu).
std::string With_Girder(const std::string& position, const char* kind, const char* h, const char* t_w,
                        const char* b_f, const char* t_f) {
  return With_Values(position, 26, 2, {kind, h, t_w, b_f, t_f, b_f, t_f});
}
// The method (line 35, value 11: 1 effective cross-section, 2 reduced
// stresses), "nur Klasse 4" (value 13), biaxial loading (line 3, value 1).
std::string With_Method(const std::string& position, const char* method) {
  return With_Value(position, 35, 11, method);
}
std::string With_Class_4_Only(const std::string& position, const char* on) { return With_Value(position, 35, 13, on); }
std::string With_Biaxial(const std::string& position, const char* on) { return With_Value(position, 3, 1, on); }

// The line of text just before the list's final verdict (in the emphasis
// 0xCE 'B'; the layout lines between them skipped), the red lines broken to
// the list's width joined.
std::string Line_Before_Verdict(const std::string& written) {
  const std::vector<std::string> lines = Lines_Of(batch_run::Failure_Lines_Joined(written));
  for (std::size_t i = lines.size(); i-- > 1;) {
    if (lines[i].find("\xCE" "B") == std::string::npos) continue;
    for (std::size_t k = i; k-- > 0;)
      if (!lines[k].empty() && lines[k][0] == ' ') return lines[k];
    return "";
  }
  return "";
}

// The number after "max U = " in the final result; -1 without one.
double Max_U(const std::string& list) {
  const std::size_t at = list.find("max U = ");
  return at == std::string::npos ? -1.0 : std::atof(list.c_str() + at + 8);
}

// The chapter "4. Endergebnis" up to the next, "5. Vorschriften" (the
// heading's last mention: the first is the table of contents; the detailed
// combination follows in a chapter of its own).
std::string Final_Result(const std::string& list) {
  const std::size_t at = list.rfind("Endergebnis");
  if (at == std::string::npos) return "";
  const std::size_t end = list.find("Vorschriften", at);
  return list.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The rows of the result table ("Ergebnistabelle" to its legend).
std::string Result_Table(const std::string& list) {
  const std::size_t at = list.find("#SHOWTABLE");
  if (at == std::string::npos) return "";
  return list.substr(at, list.find("Gesamtausnutzung", at) - at);
}

const std::string RED_NEIN = "\xCE{C 1 230 0 0}nein";
const std::string OK_MARKER = "\xCEHok";

std::string Left_Out(const std::string& components) {
  return Cp("Nicht berücksichtigt: " + components + " in Lk 1 (der Nachweis berücksichtigt nur N, V╬\\z╬r und M╬\\y╬r)");
}

// Every component on an I girder and a box by either method and in the
// biaxial mode: a component the run does not verify fails it with its red
// line beside the verdict, the combination "nein" in the result table and
// the force echoed as entered; one it verifies is no reason.  The biaxial
// mode verifies all six on the box; an I girder has no biaxial mode (the
// switch holds for a box only), so there the minor-axis forces fail it.
// The in-plane forces, which every mode verifies, go in one combination
// together (a run each mode); each minor-axis force alone.
TEST(Entered_Forces, EveryComponentIsVerifiedOrFailsTheRunWithItsReason) {
  struct Component {
    const char* name;  // as the list names it; the in-plane ones together
    std::vector<std::string> forces;  // N, V_z, M_y, V_y, M_z, M_x in N and Nmm
    bool in_plane;
    const char* echo;  // the force in the list's echo of the loads, a left-out one
  } components[] = {
      {"N, V_z and M_y",
       {"-100000.000000", "50000.000000", "50000000.000000", "0.000000", "0.000000", "0.000000"}, true, ""},
      {"V╬\\y╬r", {"0.000000", "0.000000", "0.000000", "20000.000000", "0.000000", "0.000000"}, false,
       "V╬\\y,Ed╬r = 20.00 kN"},
      {"M╬\\z╬r", {"0.000000", "0.000000", "0.000000", "0.000000", "20000000.000000", "0.000000"}, false,
       "M╬\\z,Ed╬r = 20.00 kNm"},
      {"M╬\\x╬r", {"0.000000", "0.000000", "0.000000", "0.000000", "0.000000", "5000000.000000"}, false,
       "M╬\\x,Ed╬r = 5.00 kNm"},
  };
  struct Mode {
    const char* name;
    const char* method;
    const char* biaxial;
  } modes[] = {{"effective cross-section method", "1", "0"},
               {"reduced stress method", "2", "0"},
               {"reduced stress method, biaxial", "2", "1"},
               {"effective cross-section method, biaxial switch on", "1", "1"}};
  Batch_Position run("160", 1);
  const std::string box = With_Girder(run.Sample(), "16", "1000.000000", "8.000000", "500.000000", "20.000000");
  for (const bool is_box : {false, true}) {
    for (const Mode& mode : modes) {
      for (const Component& c : components) {
        const std::string source = std::string(is_box ? "box, " : "I girder, ") + mode.name + ", " + c.name;
        SCOPED_TRACE(source);
        const std::string position =
            With_Biaxial(With_Method(With_Forces(is_box ? box : run.Sample(), c.forces), mode.method), mode.biaxial);
        const std::string list = run.Run_List(position);
        const bool biaxial_method = is_box && mode.biaxial[0] == '1' && mode.method[0] == '2';
        const bool left_out = !c.in_plane && !biaxial_method;
        if (left_out) {
          const std::string reason = Left_Out(c.name);
          batch_run::Expect_List(list, {reason, Cp(c.echo)}, {}, false);
          EXPECT_NE(Line_Before_Verdict(list).find(reason), std::string::npos) << Line_Before_Verdict(list);
          EXPECT_NE(Result_Table(list).find(RED_NEIN), std::string::npos) << Result_Table(list);
          EXPECT_EQ(Final_Result(list).find(OK_MARKER), std::string::npos) << Final_Result(list);
        } else {
          EXPECT_EQ(list.find(Cp("Nicht berücksichtigt")), std::string::npos) << list;
        }
        if (c.in_plane && !biaxial_method) batch_run::Expect_List(list, {}, {}, true);
      }
    }
  }
}

// The sample with N -1000 kN, V_z 100 kN and M_z 150 kNm: M_z alone is
// 1.53 of the section's strength (EN 1993-1-5 4.6(1), see the head); the
// run fails with it named beside the verdict, the same run with M_z 0
// passes.  A combination holding M_z alone (not the first) is no empty one:
// it is listed and fails.
TEST(Entered_Forces, AWeakAxisMomentOf150kNmFailsTheSampleWithItsReason) {
  Batch_Position run("160", 1);
  const std::string with_M_z = run.Run_List(
      With_Forces(run.Sample(), {"-1000000.000000", "100000.000000", "0.000000", "0.000000", "150000000.000000",
                                 "0.000000"}));
  const std::string reason = Left_Out("M╬\\z╬r");
  batch_run::Expect_List(with_M_z, {reason, Cp("M╬\\z,Ed╬r = 150.00 kNm")}, {}, false);
  EXPECT_NE(Line_Before_Verdict(with_M_z).find(reason), std::string::npos) << Line_Before_Verdict(with_M_z);
  EXPECT_EQ(Final_Result(with_M_z).find(OK_MARKER), std::string::npos) << Final_Result(with_M_z);
  const std::string without = run.Run_List(
      With_Forces(run.Sample(), {"-1000000.000000", "100000.000000", "0.000000", "0.000000", "0.000000", "0.000000"}));
  batch_run::Expect_List(without, {}, {reason}, true);
  EXPECT_NEAR(Max_U(with_M_z), Max_U(without), PRINTED);  // what was verified is the same

  // A second combination of M_z alone.
  const std::string two = batch_run::Replaced_Once(
      run.Sample(), "\n 1\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n -1500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000\n",
      "\n 2\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n -1500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000\n"
      " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n 0.000000 0.000000 0.000000 0.000000 150000000.000000 0.000000\n");
  const std::string list = run.Run_List(two);
  const std::string second = Cp("Nicht berücksichtigt: M╬\\z╬r in Lk 2");
  // The echo of the loads lists it with the force it holds.
  batch_run::Expect_List(list, {second, Cp(" Lk 2: ╬t"), Cp("M╬\\z,Ed╬r = 150.00 kNm")}, {}, false);
  EXPECT_NE(Line_Before_Verdict(list).find(second), std::string::npos) << Line_Before_Verdict(list);
}

// "nur Klasse 4" on and off for girders of each class under M_y = 2000 kNm
// alone, by either method: a girder of class 3 or lower is not reduced for
// buckling and its stresses are held against the gross section (hand
// values in the head), so the option never passes it on nothing computed;
// a class-4 web is reduced either way.  The class-3 girder fails at 1.436
// with the option, as without it.  Listed with every step (detail level 2),
// which says that plate buckling is not required.
TEST(Entered_Forces, ClassFourOnlyHoldsAGirderOfLowerClassAgainstItsGrossSection) {
  struct Row {
    const char* source;
    const char* t_w;
    const char* method;
    double hand_U;  // unreduced, with the option; 0: class 4, the same U either way
    bool compare_without;  // the method gives the same U without the option
  } rows[] = {
      {"class 1 web 20 mm, effective cross-section method", "20.000000", "1", 1.1952, true},
      {"class 3 web 12 mm, effective cross-section method", "12.000000", "1", 1.4357, true},
      {"class 4 web 6 mm, effective cross-section method", "6.000000", "1", 0.0, true},
      {"class 1 web 20 mm, reduced stress method", "20.000000", "2", 1.2140, false},
      {"class 3 web 12 mm, reduced stress method", "12.000000", "2", 1.4583, false},
      {"class 4 web 6 mm, reduced stress method", "6.000000", "2", 0.0, true},
  };
  Batch_Position run("160", 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::string position = With_Value(
        With_Method(With_Forces(With_Girder(run.Sample(), "4", "1032.000000", row.t_w, "280.000000", "16.000000"),
                                {"0.000000", "0.000000", "2000000000.000000", "0.000000", "0.000000", "0.000000"}),
                    row.method),
        62, 5, "2");
    const std::string with = run.Run_List(With_Class_4_Only(position, "1"));
    const std::string without = run.Run_List(With_Class_4_Only(position, "0"));
    batch_run::Expect_List(with, {}, {Cp("Nachweis wird nicht geführt")}, false);
    EXPECT_GT(Max_U(with), 1.0);
    if (row.hand_U > 0.0) {
      EXPECT_NEAR(Max_U(with), row.hand_U, PRINTED) << with;
      EXPECT_NE(with.find(Cp("Nachweis für Plattenbeulen nicht erforderlich")), std::string::npos);
    }
    if (row.compare_without) {
      EXPECT_NEAR(Max_U(with), Max_U(without), PRINTED / 10.0);
    }
  }
}

// A girder failed by its longitudinal stiffener's minimum stiffness
// (I_sl/I_pl = 9.3 < 25, tests/app/failed_verdict_reasons_test.cpp) and a
// box under a transverse load it cannot take: the result table says "nein"
// as the result file does, its U is red, and no line of the final result
// calls anything "ok".
TEST(Entered_Forces, ARunFailedByAReasonReadsFailedInTheTableAndTheFinalResult) {
  Batch_Position run("160", 1);
  std::string stiffened = With_Girder(run.Sample(), "4", "1032.000000", "12.345679", "280.000000", "16.000000");
  stiffened = With_Value(stiffened, 64, 1, "1");
  stiffened = With_Values(stiffened, 65, 1, {"1", "516.000000", "0.000000", "2"});
  stiffened = With_Values(stiffened, 67, 2, {"1", "80.000000", "8.000000"});
  std::string loaded_box = With_Girder(run.Sample(), "16", "1000.000000", "8.000000", "500.000000", "20.000000");
  loaded_box = With_Value(loaded_box, 35, 9, "1");
  loaded_box = With_Value(With_Value(loaded_box, 58, 1, "3000000.000000"), 58, 5, "50.000000");
  const struct {
    const char* source;
    std::string position;
  } cases[] = {{"stiffener below its minimum stiffness", stiffened}, {"box under a transverse load", loaded_box}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string list = run.Run_List(c.position);
    batch_run::Expect_List(list, {}, {}, false);
    EXPECT_LT(Max_U(list), 1.0);
    const std::string table = Result_Table(list);
    EXPECT_NE(table.find(RED_NEIN), std::string::npos) << table;
    EXPECT_EQ(table.find("ja"), std::string::npos) << table;
    const std::string final_result = Final_Result(list);
    EXPECT_EQ(final_result.find(OK_MARKER), std::string::npos) << final_result;
    EXPECT_NE(final_result.find(Cp("╬Hnicht╬r erfüllt")), std::string::npos) << final_result;
    EXPECT_NE(run.Result_File().find("   nein"), std::string::npos) << run.Result_File();
  }
}

}  // namespace

namespace {

// A combination without a designation is headed by the forces it holds,
// each with the digits that state it: N = -10 N reads "N_Ed = -0.01 kN"
// and M_z = -40,000 Nmm "M_z,Ed = -0.04 kNm", never "-0.0" (it once read
// "N_Ed = -0.0 kN"), just below and just above 0 alike; -1500 kN keeps
// its one decimal.  (Run_Batch holds every list to no zero with a sign.)
TEST(Entered_Forces_Verdict, TheHeadingStatesEachForceItHolds) {
  const struct {
    const char* source;
    std::vector<std::string> forces;  // N, V_z, M_y, V_y, M_z, M_x
    std::vector<std::string> heading;
  } rows[] = {
      {"just below 0", {"-10.000000", "180000.000000", "0.000000", "0.000000", "-40000.000000", "0.000000"},
       {"N╬\\Ed╬r = -0.01 kN", "M╬\\z,Ed╬r = -0.04 kNm"}},
      {"just above 0", {"10.000000", "180000.000000", "0.000000", "0.000000", "40000.000000", "0.000000"},
       {"N╬\\Ed╬r = 0.01 kN", "M╬\\z,Ed╬r = 0.04 kNm"}},
      {"the sample's", {"-1500000.000000", "180000.000000", "0.000000", "0.000000", "0.000000", "0.000000"},
       {"N╬\\Ed╬r = -1500.0 kN", "V╬\\z,Ed╬r = 180.0 kN"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("160", 1);
    // At the detail "standard" each combination is headed (line 62, value
    // 5: the print detail).
    const std::string list = run.Run_List(With_Value(With_Forces(run.Sample(), row.forces), 62, 5, "1"));
    const std::size_t at = list.find(Cp("Lk 1: N╬\\Ed╬r"));
    ASSERT_NE(at, std::string::npos) << list;
    const std::string heading = list.substr(at, list.find('\n', at) - at);
    for (const std::string& part : row.heading) EXPECT_NE(heading.find(Cp(part)), std::string::npos) << heading;
    EXPECT_EQ(heading.find("-0.0 "), std::string::npos) << heading;
  }
}

}  // namespace
