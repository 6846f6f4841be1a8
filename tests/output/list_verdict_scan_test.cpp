// The scan that every list the test suite writes passes through
// (support/list_line_scan.h): a list that carries a "nicht ok" of a check
// must not end "Nachweis erbracht", and no relation between printed numbers
// may read false.  Lists written by hand in the list markup
// (docs/list-format.md).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp850_text.h"
#include "support/code_page_text.h"
#include "support/list_line_scan.h"

namespace {

using test_support::Not_Ok_Lines_Of_A_Pass;

const std::string BLUE = "\xCE{C 1 40 140 255}";
const std::string RED = "\xCE{C 1 230 0 0}";
const std::string RESET = "\xCE{C 768}";
const std::string NOT_OK = RED + "\xCEHnicht ok !!" + RESET;
const std::string PASSED = " \xCE" "B" + BLUE + "Nachweis erbracht" + RESET + "\n";
const std::string FAILED = " \xCE" "B" + RED + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + RESET + "\n";
const std::string TOLERANCE = " \xCE" "B" + BLUE + "Nachweis erbracht" + RESET + "\xCEr  (5% Toleranz)\n";
const std::string STIFFNESS = " Mindeststeifigkeit der L\x84ngssteife I\xCE\\sl\xCEr/I\xCE\\pl\xCEr = 9.3  <  25  " +
                              NOT_OK + "\xCEr\n";
const std::string MAXIMUM_OK = " \xCEHMaximale Ausnutzung:\xCEr \xCEtmax U = 0.647  <  1  " + BLUE + "\xCEHok" + RESET +
                               "\n";
const std::string MAXIMUM_GZG = " Maximale Ausnutzung: max U\xCE\\GZG\xCEr = 0.526  <  1  " + BLUE + "\xCEHok" + RESET +
                                "\n";

std::string Block_Of(const std::string& lines) { return "#SHOWPARA\n0x0\n4\n-1\n" + lines + "#END_OF_TEXT\n"; }

TEST(List_Verdict_Scan, NotOkLinesCountBesideAPassOnly) {
  struct Row {
    const char* source;
    std::string list;
    std::vector<std::string> found;
  } rows[] = {
      {"a pass with a condition not kept", Block_Of(STIFFNESS + MAXIMUM_OK + PASSED), {STIFFNESS.substr(0, STIFFNESS.size() - 1)}},
      {"a pass without one", Block_Of(MAXIMUM_OK + PASSED), {}},
      {"the failed verdict", Block_Of(STIFFNESS + FAILED), {}},
      // The last verdict line decides: a failed verdict after an earlier
      // "Nachweis erbracht" (a combination printed after the final result).
      {"a pass, then the failed verdict", Block_Of(STIFFNESS + PASSED + FAILED), {}},
      {"a failed verdict, then a pass", Block_Of(FAILED + STIFFNESS + PASSED), {STIFFNESS.substr(0, STIFFNESS.size() - 1)}},
      // The tolerance verdict names the tolerance a U above 1 was taken in.
      {"a pass within the tolerance", Block_Of(STIFFNESS + TOLERANCE), {}},
      // Print depth 0: a pass prints no verdict line, its maximum line is it.
      {"depth 0: a pass by its maximum line", Block_Of(STIFFNESS + MAXIMUM_OK), {STIFFNESS.substr(0, STIFFNESS.size() - 1)}},
      {"depth 0: a limit state's maximum is no final result", Block_Of(STIFFNESS + MAXIMUM_GZG), {}},
      // A graphic block holds no text.
      {"a graphic block", Block_Of(MAXIMUM_OK + PASSED) + "#SHOWGRAFIC\n1 2\n nicht ok\n-1\n-1\n", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Not_Ok_Lines_Of_A_Pass(row.list), row.found);
  }
}

// A relation between two printed numbers holds as printed, or the line is
// found; a relation whose left side is no number states nothing about
// printed numbers.
TEST(List_Relation_Scan, ARelationItsPrintedNumbersDoNotKeepIsFound) {
  const struct Row {
    const char* line;  // UTF-8, escapes as the list writes them
    bool found;
  } rows[] = {
      {" Abstand der Radachsen a╬\\R╬r = 198.0 mm < s╬\\w╬r = 198.0 mm (Lasteinleitungslänge)", true},
      {" Abstand der Radachsen a╬\\R╬r = 197.97 mm < s╬\\w╬r = 198.04 mm (Lasteinleitungslänge)", false},
      {" Schubbeulen: h╬\\w╬r/t╬\\w╬r = 60.00 ╬{C 1 230 0 0}╬H>╬r╬{C 768} 72╬/.╬rε/η = 60.00  →  genauer", true},
      {" Schubbeulen: h╬\\w╬r/t╬\\w╬r = 60.002 ╬{C 1 230 0 0}╬H>╬r╬{C 768} 72╬/.╬rε/η = 60.00  →  genauer", false},
      {" Schubbeulen: h╬\\w╬r/t╬\\w╬r = 60.00 ≤ 72╬/.╬rε/η = 60.00  ok", false},
      {" úσ╬\\x,Ed╬r = 352.6 N/mm² ≤ 1.5╬/.╬rf╬\\y╬r = 352.5 N/mm²  ok", true},
      {" F╬\\v,Ed╬r = 10.0 kN  <  F╬\\b,Rd╬r = 43.68 kN  →  U = 0.229  <  1  ok", false},
      {" F╬\\v,Ed╬r = 10.0 kN  <  F╬\\b,Rd╬r = 43.68 kN  →  U = 1.229  <  1  ok", true},
      {" mit  ξ = σ╬\\cr,p╬r/σ╬\\cr,c╬r-1 = 0.000 < 0  →  ξ = 0", true},
      {" Plattenbeulen: Q-Klasse des Profils -1 ╬{C 1 230 0 0}╬H>╬r╬{C 768} 3  →  genauer", true},
      {" Spannungen σ╬\\o╬r = 0.0 N/mm² ≤ 0, σ╬\\u╬r = -3.0 N/mm² ≤ 0  →  kein Beulen", false},
      {" ╬Sa╬\\R╬r╬S = 400.0 mm < 1.5 b╬\\fu╬r╬S = 450.0 mm:  Spannungen werden überlagert", false},
      {" für κ: 0.02 < κ ≤ 0.70: β╬\\1╬r = 0.97", false},
      {" Festigkeitswerte für 40 < t ≤ 80 mm", false},
      {" Steg: Querschnittsklasse 3 für α = 0.480 und 86.42 < c/t = 166.67 < 506.58 (σ╬\\com,Ed╬r = 16.5 N/mm²)", false},
      {" Steg: Querschnittsklasse 3 für α = 0.480 und 86.42 < c/t = 166.67 < 106.58 (σ╬\\com,Ed╬r = 16.5 N/mm²)", true},
      {" I╬\\sl╬r/I╬\\pl╬r = 118.0  >  25  ╬{C 1 40 140 255}╬Hok╬{C 768}╬r  mit I╬\\sl╬r = 233.31 cm╬/4╬r,  I = 1.98", false},
      {" Exzentrizität |e╬\\y╬r| = 10.0 mm < max(b╬\\k╬r/4, t╬\\w╬r/2) = 12.5 mm", false},
      {" Exzentrizität |e╬\\y╬r| = 12.5 mm < max(b╬\\k╬r/4, t╬\\w╬r/2) = 12.5 mm", true},
      {" ╬t29: ╬ty = -25.0 mm╬te = M/F = 25.0000001 mm > b╬\\r╬r/2 = 25.0 mm  →  nicht erfüllt", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(test_support::States_False_Relation(Cp(row.line)), row.found);
  }
  // The cells of a table stand side by side: a U beside "< 0.001" is none.
  const std::string table = "#SHOWTABLE\n0 0 0\n1 1 -1 -1\n 2    \xCEu  0.647\xCEr < 0.001\n#END_OF_TEXT\n";
  EXPECT_TRUE(test_support::False_Relation_Lines(table).empty());
  const std::string text = Block_Of(Cp(" a = 5.0 mm < 3.0 mm\n"));
  EXPECT_EQ(test_support::False_Relation_Lines(table + text), std::vector<std::string>{Cp(" a = 5.0 mm < 3.0 mm")});
}

}  // namespace
