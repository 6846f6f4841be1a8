// The table of the load-introduction checks: head, rows and legend written
// by hand from the list's table block and the cell rules.
#include "crane_runway/load_intro_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "crane_runway/load_intro_list.h"
#include "load_intro_fixtures.h"
#include "support/code_page_text.h"

using namespace load_intro_test;
using output_test::List_Capture;

namespace {

const std::string RESET = "╬{C 768}"_cp;

std::string Table_Of(const Load_Introduction_Work& head, const Load_Introduction_Work* rows, int count, double U_run) {
  List_Capture list;
  Print_Load_Introduction_Table(&head, -1, list.get(), U_run, LOAD_INTRO_TABLE_HEAD);
  for (int i = 0; i < count; ++i) Print_Load_Introduction_Table(&rows[i], i, list.get(), U_run, LOAD_INTRO_TABLE_ROW);
  Print_Load_Introduction_Table(&head, -1, list.get(), U_run, LOAD_INTRO_TABLE_END);
  Close_Text_Block(list.get());
  return list.text();
}

Load_Introduction_Work Work_With(int on_bottom_flange, int check_mode) {
  Load_Introduction_Work w;
  Init_Load_Introduction_Work(&w);
  w.on_bottom_flange = on_bottom_flange;
  w.check_mode = check_mode;
  return w;
}

}  // namespace

TEST(LoadIntroductionTable, ColumnsByTheCheck) {
  struct Row {
    const char* source;
    int on_bottom_flange, check_mode;
    const char* head;     // UTF-8, from the flags line to the rule line
    const char* legend;   // UTF-8, the legend lines
  } rows[] = {
      {"web of a load on the top flange", 0, LOCAL_CHECK_WITH_COMBINATION,
       "#OLI setFlags 640\n#SHOWTABLE\n0 0 0\n1 1 -1 -1 5\n4.4 4.6 20.5 28.5 28.5\n"
       " Lk    U╬\\σx╬r     U╬\\τxz╬r    U╬\\σv╬r      U╬\\σ╬r   \n"
       " --    ---     ---     ---     ---   \n",
       " U╬\\σx╬r: Ausnutzung aus Normalspannung;  U╬\\τxz╬r: Ausnutzung aus Schubspannung;  "
       "U╬\\σv╬r: Ausnutzung aus Vergleichsspannung\n U╬\\σ╬r: Ausnutzung\n"},
      {"check points of the bottom flange", 1, LOCAL_CHECK_FLANGE_POINTS,
       "#OLI setFlags 640\n#SHOWTABLE\n0 0 0\n1 1 -1 -1 5\n4.4 4.6 12.5 20.5 28.5\n"
       " Lk    U╬\\(0)╬r    U╬\\(1)╬r    U╬\\(2)╬r     U╬\\σ╬r   \n"
       " --    ---     ---     ---     ---   \n",
       " U╬\\(i)╬r: Ausnutzung am Punkt (i);  U╬\\σ╬r: Ausnutzung\n"},
      {"capacity of the bottom flange: the total only", 1, LOCAL_CHECK_FLANGE_CAPACITY,
       "#OLI setFlags 640\n#SHOWTABLE\n0 0 0\n1 1 -1 -1 5\n4.4 4.6 4.5 4.5 4.5\n"
       " Lk     U╬\\σ╬r   \n"
       " --    ---   \n",
       " U╬\\σ╬r: Ausnutzung\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Load_Introduction_Work w = Work_With(row.on_bottom_flange, row.check_mode);
    const std::string text = Table_Of(w, nullptr, 0, 0.0);
    EXPECT_EQ(text.find(Cp(row.head)), 0u) << text;
    EXPECT_TRUE(Contains(text, "#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n#OLI setFlags 896\n"));
    EXPECT_TRUE(Contains(text, Cp(row.legend))) << text;
    EXPECT_FALSE(Contains(text, "maximale Ausnutzung"));  // no governing value
  }
}

TEST(LoadIntroductionTable, RowsAndTheirTotals) {
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  // Cells: " %7.3lf", "   ---  " for 0, a check not made
  // (Write_Utilisation_Cell); the total, of a verified combination,
  // "%7.3lf" with "*" or a blank, "< 0.001" below the printed precision
  // (it once read "  ---   ", the mark of a check not carried out).
  const std::string zero = "   ---  ", zeros = zero + zero + zero;
  struct Row {
    const char* source;
    double U_normal, U_shear, U_comparison, U_max;
    std::string line;
  } rows[] = {
      {"governing row", 0.163, 0.455, 0.638, 0.638,
       Cp(" 1      0.163   0.455 ╬u  0.638╬r  0.638╬H*╬r < 1 ") + OK + "\n"},
      // A total that reads 1.000 and is fulfilled reads "≤ 1", as the
      // verdict line of its check does (it read "1.000  < 1").
      {"1.0005 counts as 1", 0.0, 0.0, 0.0, 1.0005, " 2   " + zeros + Cp("  1.000  ≤ 1 ") + OK + "\n"},
      {"1.0011 is over", 0.0, 0.0, 0.0, 1.0011, " 3   " + zeros + "  1.001  > 1 " + NOT_OK + "\n"},
      {"a total below the printed precision", 0.0, 0.0, 0.0, 0.0004, " 4   " + zeros + " < 0.001  < 1 " + OK + "\n"},
      {"a failed check", 0.2, 0.0, 0.0, -1.0, " 5      0.200" + zero + zero + RED + "  Fehler" + RESET + "\n"},
      {"a total not finite", 0.0, 0.0, 0.0, NaN, " 6   " + zeros + RED + "  Fehler" + RESET + "\n"},
      // The band ends below 1.001: 1.001 itself is over (it read "< 1 ok").
      {"1.001 is over", 0.0, 0.0, 0.0, 1.001, " 7   " + zeros + "  1.001  > 1 " + NOT_OK + "\n"},
      {"0.9995 reads 1.000", 0.0, 0.0, 0.0, 0.9995, " 8   " + zeros + Cp("  1.000  ≤ 1 ") + OK + "\n"},
      {"1 itself", 0.0, 0.0, 0.0, 1.0, " 9   " + zeros + Cp("  1.000  ≤ 1 ") + OK + "\n"},
      {"0.9994 reads 0.999", 0.0, 0.0, 0.0, 0.9994, " 10  " + zeros + "  0.999  < 1 " + OK + "\n"},
  };
  Load_Introduction_Work works[std::size(rows)];
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    works[i] = Work_With(0, LOCAL_CHECK_WITH_COMBINATION);
    works[i].U_normal = rows[i].U_normal;
    works[i].U_shear = rows[i].U_shear;
    works[i].U_comparison = rows[i].U_comparison;
    works[i].U_max = rows[i].U_max;
  }
  const std::string text = Table_Of(works[0], works, static_cast<int>(std::size(rows)), 0.638);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_TRUE(Contains(text, "\n" + row.line)) << text;
  }
  EXPECT_TRUE(Contains(text, Cp("\n ╬H*╬r) maximale Ausnutzung\n")));
}

// The total of a table row and the verdict line of its check state the same
// relation to 1 and the same marker: "≤ 1 ok" for a U that prints 1.000 and
// is fulfilled (0.9995, 1 and 1.0005, which counts as 1), "< 1" below and
// "> 1" above the band.  The total once read "1.000  < 1 ok" beside the
// verdict line's "≤".
TEST(LoadIntroductionTable, TheTotalAndTheVerdictLineAgree) {
  const struct {
    double U;
    const char* sign;
    bool ok;
  } rows[] = {{0.9994, "<", true}, {0.9995, "≤", true}, {1.0, "≤", true}, {1.0005, "≤", true}, {1.0011, ">", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.U);
    const std::string sign = Cp(row.sign);
    const std::string marker = row.ok ? OK : NOT_OK;
    List_Capture total;
    Write_Load_Intro_Table_Total(total.get(), row.U, row.U);
    EXPECT_TRUE(Contains(total.text(), " " + sign + " 1 " + marker)) << total.text();
    List_Capture verdict;
    Write_Limit_State_Maximum(verdict.get(), "GZT", row.U, "", "");
    Close_Text_Block(verdict.get());
    EXPECT_TRUE(Contains(verdict.text(), "  " + sign + "  1  " + marker + "\n")) << verdict.text();
  }
}
