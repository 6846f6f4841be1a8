// The scan that every list the test suite writes passes through
// (support/list_line_scan.h): a list that carries a "nicht ok" of a check
// must not end "Nachweis erbracht".  Lists written by hand in the list
// markup (docs/list-format.md).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp850_text.h"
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

}  // namespace
