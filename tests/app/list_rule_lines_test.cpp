// Batch runs of the samples (examples/component/B001_01.INP to B001_03.INP)
// and of copies of the load-introduction sample with one change each: the
// list names the rules it chose where the choice is not visible from its
// numbers.
//
// The shear stress of a rolled girder at the web root (EN 1993-1-1
// 6.2.6(5)): the mean V_z/(h_w·t_w) where A_f/A_w ≥ 0.6 (A_f of the smaller
// flange), else V·S/(I·t) of the section analysis.  Once the list showed
// only "τ_xz,Ed = ..." and a checker had to recompute both to find which.
// Hand values, the load-introduction sample's girder (h 700, t_w 12) made
// rolled (r 21 mm):
//   flanges 320 × 20: h_w = 700 - 2·20 = 660 mm, A_w = 660·12 = 7920 mm²,
//   A_f = 320·20 = 6400 mm², A_f/A_w = 0.808 ≥ 0.6: the mean, in the
//   governing combination (V_z = 250 kN) τ = 250 000/7920 = 31.57 N/mm²;
//   flanges 200 × 10: h_w = 680 mm, A_w = 8160 mm², A_f = 2000 mm²,
//   A_f/A_w = 0.245 < 0.6: the section analysis.
//
// The regulations: a list that verifies welds or bolts by EN 1993-1-8
// names it among its "Vorschriften", no other list does.  The load
// introduction of the crane-runway sample verifies its rail welds and its
// flange-to-web welds (once EN 1990, EN 1993-1-1, -1-5 and -6 only); the
// fatigue edition verifies welds by their detail categories (EN 1993-1-9),
// plate buckling none, and the load introduction without its ultimate
// check verifies neither rail nor flange welds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

// The girder line of the load-introduction sample: source, kind, h, t_w,
// b_fo, t_fo, b_fu, t_fu, rolled, r, a_o, a_u.
const std::string GIRDER_163 =
    " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 5.000000\n";
// Its ultimate and serviceability switches, then the patch-loading switch,
// load kind, place and t_p.
const std::string LOAD_INTRO_SWITCHES = "\n 1 1\n 1 0 0 20.000000";

std::string Rolled_Girder_163(const std::string& sample, const char* b_f, const char* t_f) {
  const std::string b(b_f), t(t_f);
  return Replaced_Once(sample, GIRDER_163,
                       " 0 4 700.000000 12.000000 " + b + " " + t + " " + b + " " + t + " 1 21.000000 0.000000 0.000000\n");
}

TEST(List_Rule_Lines, TheShearStressOfARolledGirderNamesItsRuleAndCondition) {
  struct Row {
    const char* source;
    const char* b_f;
    const char* t_f;
    std::vector<std::string> in_list;
    std::vector<std::string> not_in_list;
  } rows[] = {
      {"flanges 320 × 20: A_f/A_w = 0.81", "320.000000", "20.000000",
       {Cp("τ = V╬\\z╬r/(h╬\\w╬r╬/.╬rt╬\\w╬r) nach EN 1993-1-1 6.2.6(5), A╬\\f╬r/A╬\\w╬r = 0.81 ≥ 0.6\n"),
        Cp("τ╬\\xz,Ed╬r = 31.6 N/mm²")},
       {Cp("aus der Querschnittsanalyse")}},
      {"flanges 200 × 10: A_f/A_w = 0.25", "200.000000", "10.000000",
       {Cp("τ = V╬/.╬rS/(I╬/.╬rt) aus der Querschnittsanalyse, A╬\\f╬r/A╬\\w╬r = 0.25 < 0.6\n")},
       {Cp("nach EN 1993-1-1 6.2.6(5)")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const auto result = run.Run(Rolled_Girder_163(run.Sample(), row.b_f, row.t_f));
    EXPECT_EQ(result.standard_error, "");
    const std::string list = run.List();
    for (const std::string& text : row.in_list) EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
    for (const std::string& text : row.not_in_list) EXPECT_EQ(list.find(text), std::string::npos) << text;
  }
}

// A welded girder takes its shear stress as A_vz = h_w·t_w gives it, by
// no choice between rules: its list has no rule line.
TEST(List_Rule_Lines, AWeldedGirderHasNoShearRuleLine) {
  Batch_Position run("163", 3);
  run.Run(run.Sample());
  const std::string list = run.List();
  EXPECT_NE(list.find(Cp("τ╬\\xz,Ed╬r")), std::string::npos) << list;
  EXPECT_EQ(list.find(Cp("τ = V")), std::string::npos) << list;
}

TEST(List_Rule_Lines, EN1993_1_8IsNamedWhereAListVerifiesWeldsOrBolts) {
  const std::string en_1993_1_8 = Cp("Teil 1-8: Bemessung von Anschlüssen;");
  const std::string en_1993_6 = "EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;";
  struct Row {
    const char* source;
    const char* application;
    int file;
    std::function<std::string(const std::string&)> position;
    bool names_it;
    std::vector<std::string> in_list;
  } rows[] = {
      {"163 sample: rail welds and flange welds", "163", 3, [](const std::string& s) { return s; }, true,
       {Cp("Schienenschweißnähte"), Cp("Halsnähte (GZT)"), en_1993_6}},
      {"163 sample with a rolled girder: the rail welds", "163", 3,
       [](const std::string& s) { return Rolled_Girder_163(s, "320.000000", "20.000000"); }, true,
       {Cp("Schienenschweißnähte")}},
      {"163 sample without the ultimate check: no weld verified", "163", 3,
       [](const std::string& s) { return Replaced_Once(s, LOAD_INTRO_SWITCHES, "\n 0 1\n 1 0 0 20.000000"); }, false,
       {en_1993_6}},
      {"162 sample: welds by their detail categories", "162", 2, [](const std::string& s) { return s; }, false,
       {en_1993_6}},
      {"160 sample", "160", 1, [](const std::string& s) { return s; }, false,
       {Cp("Teil 1-5: Plattenförmige Bauteile;")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run(row.application, row.file);
    const auto result = run.Run(row.position(run.Sample()));
    EXPECT_EQ(result.standard_error, "");
    const std::string list = run.List();
    const std::size_t regulations = list.find("Vorschriften");
    ASSERT_NE(regulations, std::string::npos) << list;
    for (const std::string& text : row.in_list) EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
    const std::size_t at = list.find(en_1993_1_8, regulations);
    EXPECT_EQ(at != std::string::npos, row.names_it) << list.substr(regulations);
    // In the order of the parts, after EN 1993-1-1 and before EN 1993-6.
    if (row.names_it) {
      EXPECT_LT(list.find("Teil 1-1: Allgemeine Bemessungsregeln", regulations), at);
      EXPECT_GT(list.find(en_1993_6, regulations), at);
    }
  }
}

}  // namespace
