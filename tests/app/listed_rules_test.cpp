// Batch runs of the load-introduction sample (examples/component/B001_03.INP)
// and of copies of it with one change each: what a line of the list
// applies, the list names -- every standard whose rule a line applies
// stands in "Vorschriften" (and, with the annex parameters switched on, its
// annex table), every partial factor a check divides by stands in the
// factor lines of the input ("Materialsicherheitsbeiwerte").
//
// Hand values (the sample: web 660 × 12 between flanges 320 × 20, S235,
// transverse stiffeners a = 2000 mm, the position's factors γ_M0 = γ_M1 =
// 1.00, γ_M2 = 1.25, γ_M,ser = 1.00, η = 1.2 of the annex in force):
//   the web's shear-buckling limit, EN 1993-1-5 5.1(2), every load
//   introduction's precondition, with or without the patch loading:
//   h_w/t_w = 660/12 = 55.00 against 31 ε/η k_τ^½ with k_τ = 5.34 +
//   4 (660/2000)² = 5.7756 (Annex A.3): 31/1.2·2.40325 = 62.08;
//   the patch loading of a bending girder loaded on its bottom flange,
//   turned over for the checks: F_z,Rd = f_y L_eff t_w/γ_M1 (EN 1993-1-5
//   (6.1)), with the printed L_eff good to half its last digit (0.05 mm,
//   that is 0.05·235·12/1.00 N = 0.141 kN).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

// Lines of the sample that the rows change.
const std::string CRANE_GIRDER = " 22\n 0 0 1 0 0\n";             // version; spare, export, crane girder, ...
const std::string BENDING_GIRDER = " 22\n 0 0 0 0 0\n";
const std::string LIMIT_STATES = "\n 1 1\n 1 0 0 20.000000";     // ultimate, serviceability; patch loading, load kind, place, t_p
const std::string WHEEL_ON_TOP =                                  // F_GZG, H_GZG, a_R, flange, s_s, e_y, ...
    "\n 100000.000000 10000.000000 0.000000 0 66.732503 12.500000 0 0.000000 0 0 0.000000\n";
const std::string WHEEL_ON_BOTTOM =
    "\n 100000.000000 10000.000000 0.000000 1 66.732503 12.500000 0 0.000000 0 0 0.000000\n";
const std::string RAIL = "\n 0 0 50.000000 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n";
const std::string RAIL_FASTENING = "\n 1 1 7.000000 60.000000 0 25.000000\n";  // connection, means, a_w, l_w, pad, e_s
const std::string PRINT_SETTINGS = "\n 1 0 1 1 3 0.000000 0 1 0 1 1 1 0 0 0.000000\n";  // ..., annex parameters, regulations, ...

// The sample with the patch loading switched off.
std::string Without_Patch_Loading(const std::string& s) { return Replaced_Once(s, LIMIT_STATES, "\n 1 1\n 0 0 0 20.000000"); }

// The sample's girder as a bending girder under a load "Sonstiges" on its
// bottom flange, the patch loading switched on or off.
std::string Bending_Girder_Loaded_Below(const std::string& s, bool patch_loading = true) {
  return Replaced_Once(Replaced_Once(Replaced_Once(s, CRANE_GIRDER, BENDING_GIRDER), LIMIT_STATES,
                                     patch_loading ? "\n 1 1\n 1 3 0 20.000000" : "\n 1 1\n 0 3 0 20.000000"),
                       WHEEL_ON_TOP, WHEEL_ON_BOTTOM);
}

// The text of the list from the line that holds `from` on (empty when none).
std::string From_Line_Of(const std::string& list, const std::string& from) {
  const std::size_t at = list.find(from);
  if (at == std::string::npos) return "";
  const std::size_t start = list.rfind('\n', at);
  return list.substr(start == std::string::npos ? 0 : start + 1);
}

// The first line of the list that holds the text, without its end.
std::string Line_With(const std::string& list, const std::string& text) {
  const std::string from = From_Line_Of(list, text);
  return from.substr(0, from.find('\n'));
}

// The number that follows `after` in the text (NaN when none).
double Number_After(const std::string& text, const std::string& after) {
  const std::size_t at = text.find(after);
  return at == std::string::npos ? std::nan("") : std::stod(text.substr(at + after.size()));
}

// The partial factors named in a text ("γ╬\M1╬r" gives "M1").
std::set<std::string> Factors_In(const std::string& text) {
  const std::string head = Cp("γ╬\\");
  std::set<std::string> names;
  for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
    const std::size_t start = at + head.size();
    names.insert(text.substr(start, text.find("\316r", start) - start));
  }
  return names;
}

// The factor lines of the input and the list after them.
struct Factor_Block {
  std::string lines, rest;
};
Factor_Block Factor_Lines(const std::string& list) {
  const std::string heading = "\316HMaterialsicherheitsbeiwerte\n";
  const std::size_t at = list.find(heading);
  if (at == std::string::npos) return {"", list};
  const std::size_t end = list.find("#END_OF_TEXT", at);
  return {list.substr(at, end - at), list.substr(end)};
}

// The first lines of the entries of "Vorschriften": the documents named.
std::vector<std::string> Regulations(const std::string& list) {
  std::vector<std::string> documents;
  const std::string section = From_Line_Of(list, "Vorschriften\n");
  for (std::size_t at = section.find("\n EN "); at != std::string::npos; at = section.find("\n EN ", at + 1))
    documents.push_back(section.substr(at + 1, section.find(',', at) - at - 1));
  return documents;
}

// The sample without the patch loading (line 42, first value 0) still
// holds its web against the shear-buckling limit of EN 1993-1-5 5.1(2)
// (the program's title names EN 1993-1-5 as well): "Vorschriften" names
// EN 1993-1-5 (it once left it out without the patch loading), and the
// annex table of EN 1993-1-5 gives its η.  The patch loading's runs name it
// as before.
TEST(Listed_Rules, TheRegulationsNameEveryStandardALineApplies) {
  const struct {
    const char* source;
    std::function<std::string(const std::string&)> position;
    bool patch_loading;
  } rows[] = {
      {"the sample, patch loading on", [](const std::string& s) { return s; }, true},
      {"the sample, patch loading off", Without_Patch_Loading, false},
      {"a bending girder loaded on its bottom flange, patch loading on",
       [](const std::string& s) { return Bending_Girder_Loaded_Below(s); }, true},
      {"a bending girder loaded on its bottom flange, patch loading off",
       [](const std::string& s) { return Bending_Girder_Loaded_Below(s, false); }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    EXPECT_EQ(run.Run(row.position(run.Sample())).standard_error, "");
    const std::string list = run.List();
    const std::vector<std::string> documents = Regulations(list);
    EXPECT_NE(std::find(documents.begin(), documents.end(), " EN 1993-1-5"), documents.end()) << list;
    // The criterion and its numbers (hand values above).
    const std::string shear_buckling = Line_With(list, "Schubbeulen: h\316\\p\316r/t\316\\p\316r = ");
    EXPECT_NEAR(Number_After(shear_buckling, " = "), 660.0 / 12.0, 0.005) << shear_buckling;
    EXPECT_NEAR(Number_After(shear_buckling.substr(shear_buckling.find(" = ") + 3), " = "),
                31.0 / 1.2 * std::sqrt(5.34 + 4.0 * std::pow(660.0 / 2000.0, 2)), 0.005)
        << shear_buckling;
    EXPECT_EQ(list.find(Cp("Querlastbeulen (GZT)")) != std::string::npos, row.patch_loading);
  }
  // The annex parameters switched on: EN 1993-1-5's table with η.
  Batch_Position run("163", 3);
  run.Run(Replaced_Once(Without_Patch_Loading(run.Sample()), PRINT_SETTINGS,
                        "\n 1 0 1 1 3 0.000000 1 1 0 1 1 1 0 0 0.000000\n"));
  EXPECT_NE(run.List().find(Cp(" 5.1(2)       η = 1.20")), std::string::npos) << run.List();
}

// The factor lines of the input name every partial factor that a check of
// the list divides by: a bending girder loaded on its bottom flange keeps
// its patch loading (γ_M1, once listed for a load on the top flange only),
// its flange welds (γ_M2) and its flange bending (γ_M,ser); the flange
// bending alone divides by γ_M,ser (once no factor line at all); the bolts
// of an A-rail by γ_M2 (once listed for rail welds only).
TEST(Listed_Rules, TheFactorLinesNameEveryFactorACheckDividesBy) {
  const struct {
    const char* source;
    std::function<std::string(const std::string&)> position;
    std::set<std::string> listed;
  } rows[] = {
      {"the sample", [](const std::string& s) { return s; }, {"M0", "M1", "M2", "M,ser"}},
      {"a bending girder loaded on its bottom flange", [](const std::string& s) { return Bending_Girder_Loaded_Below(s); },
       {"M0", "M1", "M2", "M,ser"}},
      {"a bending girder with the flange bending (GZG) alone",
       [](const std::string& s) {
         return Replaced_Once(Replaced_Once(s, CRANE_GIRDER, BENDING_GIRDER), LIMIT_STATES, "\n 0 1\n 0 0 0 20.000000");
       },
       {"M,ser"}},
      {"an A 45 rail on high-strength bolts",
       [](const std::string& s) {
         return Replaced_Once(
             Replaced_Once(s, RAIL, "\n 1 0 50.000000 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n"),
             RAIL_FASTENING, "\n 1 0 7.000000 60.000000 0 25.000000\n");
       },
       {"M0", "M1", "M2", "M,ser"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    EXPECT_EQ(run.Run(row.position(run.Sample())).standard_error, "");
    const std::string list = run.List();
    const Factor_Block block = Factor_Lines(list);
    EXPECT_EQ(Factors_In(block.lines), row.listed) << block.lines;
    for (const std::string& used : Factors_In(block.rest))
      EXPECT_TRUE(row.listed.count(used)) << "γ_" << used << " divides and is not listed\n" << list;
  }

  // The patch loading of the bending girder divides by the γ_M1 listed.
  Batch_Position run("163", 3);
  run.Run(Bending_Girder_Loaded_Below(run.Sample()));
  const std::string list = run.List();
  const double gamma_M1 = Number_After(Factor_Lines(list).lines, Cp("γ╬\\M1╬r = "));
  EXPECT_EQ(gamma_M1, 1.00);
  const std::string resistance = Line_With(list, "Beulwiderstand F\316\\z,Rd\316r = ");
  const double F_Rd = Number_After(resistance, Cp("/γ╬\\M1╬r = "));
  // "L_eff = χ_F·l_y = 250.6 mm": the number after its second "=".
  const std::string L_eff_head = "L\316\\eff\316r = ";
  const std::size_t L_eff_at = resistance.find(L_eff_head);
  ASSERT_NE(L_eff_at, std::string::npos) << resistance;
  const double L_eff = Number_After(resistance.substr(L_eff_at + L_eff_head.size()), " = ");
  EXPECT_NEAR(F_Rd, 235.0 * L_eff * 12.0 / gamma_M1 / 1000.0, 0.05 * 235.0 * 12.0 / gamma_M1 / 1000.0) << resistance;
}

}  // namespace
