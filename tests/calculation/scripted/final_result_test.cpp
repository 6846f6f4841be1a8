// The final result of a plate-buckling position with scripted
// verifications: the result table, the verdict with its tolerance, the
// governing and the chosen combination in detail, and the result file
// "beulres.dat".  Expected texts are written out here as the list and the
// file must hold them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calculation/final_result.h"
#include "driver_fixture.h"
#include "position/governing_combination.h"
#include "output/print_settings.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "shell/program_values.h"

namespace driver_test {
namespace {

using scripted::script;
using test_support::Read_File;

// The rows of the result table: the lines between the head and its end.
std::vector<std::string> Table_Rows(const std::string& list) {
  std::vector<std::string> rows;
  const std::size_t head = list.find("\n --  ");
  if (head == std::string::npos) return rows;
  std::size_t at = list.find('\n', head + 1) + 1;
  for (std::size_t end; (end = list.find('\n', at)) != std::string::npos && list.compare(at, 12, "#END_OF_TEXT"); at = end + 1)
    rows.push_back(list.substr(at, end - at));
  return rows;
}

// One combination with U_p 0.647 and U_v 0.424 (the sample girder's values,
// taken here as given), detail level 3 with the governing combination in
// detail, as the default print settings have it.
TEST_F(Driver, TheTabularListOfOneCombination) {
  ASSERT_EQ(p.print_settings.detail_level, DETAIL_TABLE);
  Script_U(0, 0.647);
  script.buckling[0].U_v = 0.424;
  const std::string list = Run_List();
  const std::vector<std::string> expected = {"1. Eingabeprotokoll", "2. Beulnachweise", "3. Ergebnistabelle",
                                             "4. Endergebnis",      "5. Vorschriften",  "6. Lk 1 (maßgebend)"_cp};
  EXPECT_EQ(Headings(list), expected) << list;
  EXPECT_TRUE(Contains(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5\n4.4 4.6 20.5 20.5 28.5\n")) << list;
  EXPECT_TRUE(Contains(list, "\n Lk    U\316\\p\316r      U\316\\v\316r       U     Vorauss.\n --    ---     ---     ---    "
                                 "erf\201llt\n"))
      << list;
  const std::vector<std::string> rows = {
      " 1    \316u  0.647\316r   0.424\316{C 1 40 140 255}  0.647\316H*\316r\316{C 768}    \316{C 1 40 140 255}ja\316{C 768}  "};
  EXPECT_EQ(Table_Rows(list), rows) << list;
  EXPECT_TRUE(Contains(list, "U\316\\p\316r: Ausnutzung aus Plattenbeulen;  U\316\\v\316r: Ausnutzung aus Schubbeulen;  "
                             "U: Gesamtausnutzung\n \316H*\316r) maximale Ausnutzung\n"))
      << list;
  EXPECT_TRUE(Contains(list, "\316HMaximale Ausnutzung:\316r \316tmax U = 0.647  <  1  " +
                                 std::string(Get_Ok_Marker()) + "\n"))
      << list;
  EXPECT_TRUE(Contains(list, "Voraussetzungen:\316r \316terf\201llt  " + std::string(Get_Ok_Marker()) + "\n")) << list;
  EXPECT_TRUE(Contains(list, "\316B" + std::string(Get_Proof_Done_Text()) + "\n")) << list;
  // Computed silently, then once more into the list in detail.
  ASSERT_EQ(script.buckling_calls.size(), 2u);
  EXPECT_FALSE(script.buckling_calls[0].with_list);
  EXPECT_TRUE(script.buckling_calls[1].with_list);
  EXPECT_EQ(script.buckling_calls[1].depth, 1);
  EXPECT_EQ(p.governing_item, 1);
  EXPECT_EQ(p.governing_combination, -1);
  EXPECT_DOUBLE_EQ(p.max_U, 0.647);
}

// The verdict reads the maximum, the tolerance and the not-met flags only.
TEST_F(Driver, TheVerdictAllowsTheToleranceOfThePrintSettings) {
  const std::string done = "\316B" + std::string(Get_Proof_Done_Text());
  const std::string failed = "\316B" + std::string(Get_Capacity_Failed_Text()) + "\n";
  struct Row {
    const char* source;
    double U;
    double tolerance;
    int not_met;
    std::string verdict;
  } rows[] = {
      {"1.004 within 1 %", 1.004, 1.0, 0, done + "\316r  (1% Toleranz)\n"},
      {"1.010 at 1 %", 1.010, 1.0, 0, failed},
      {"exactly 1.000", 1.000, 1.0, 0, done + "\n"},
      {"1.004 without tolerance", 1.004, 0.0, 0, failed},
      // The band: 1.0005 counts as 1 and needs no tolerance; 1.001 does.
      {"1.0005 without tolerance", 1.0005, 0.0, 0, done + "\n"},
      {"1.001 without tolerance", 1.001, 0.0, 0, failed},
      {"0.5 with preconditions not met", 0.5, 0.0, 1, failed},
      // A nearly unloaded girder outside the method's preconditions is not
      // verified either: the precondition line says why.
      {"0.0005 with preconditions not met", 0.0005, 0.0, 1, failed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    p.print_settings.detail_level = DETAIL_STANDARD;
    p.print_settings.tolerance = row.tolerance;
    Script_U(0, row.U, row.not_met);
    Verdict_Failure_Flag = 0;
    const std::string list = Run_List();
    EXPECT_TRUE(Contains(list, row.verdict)) << list;
    const bool passes = row.verdict != failed;
    EXPECT_EQ(Contains(list, done), passes) << list;
    EXPECT_EQ(Contains(list, "\316Hnicht\316r erf\201llt"), row.not_met == 1) << list;
  }
}

// A maximum kept by the tolerance and one failing it read apart: the
// failing list's maximum line names the bound 1 + T/100 that decided it,
// with the digits that show U there or beyond (the list's three decimals
// read 1.0299 and 1.0301 alike, "1.030"); a maximum kept by the tolerance
// stands against 1 beside its "(3% Toleranz)".  Walked from just below to
// just above each bound, by hand: 1.0301 > 1.03 needs four decimals.
TEST_F(Driver, AFailingMaximumNamesTheBoundOfTheToleranceThatDecidedIt) {
  const std::string head = "Maximale Ausnutzung:\316r \316t";
  const std::string failed = "\316B" + std::string(Get_Capacity_Failed_Text()) + "\n";
  const struct {
    const char* source;
    double U, tolerance;
    std::string maximum;
    bool passes;
  } rows[] = {
      {"1.0005 counts as 1", 1.0005, 0.0, "max U = 1.000  \363  1", true},
      {"1.001 without a tolerance", 1.001, 0.0, "max U = 1.001  >  1", false},
      {"1.2 without a tolerance", 1.2, 0.0, "max U = 1.200  >  1", false},
      {"1.0299 kept by 3 %", 1.0299, 3.0, "max U = 1.030  >  1", true},
      {"1.03 at the bound of 3 %", 1.03, 3.0, "max U = 1.030  \362  1.03", false},
      {"1.0301 beyond 3 %", 1.0301, 3.0, "max U = 1.0301  >  1.03", false},
      {"1.2 beyond 3 %", 1.2, 3.0, "max U = 1.200  >  1.03", false},
      {"1.0999 kept by 10 %", 1.0999, 10.0, "max U = 1.100  >  1", true},
      {"1.10004 beyond 10 %", 1.10004, 10.0, "max U = 1.10004  >  1.1", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    p.print_settings.detail_level = DETAIL_STANDARD;
    p.print_settings.tolerance = row.tolerance;
    Script_U(0, row.U);
    Verdict_Failure_Flag = 0;
    const std::string list = Run_List();
    EXPECT_TRUE(Contains(list, head + row.maximum)) << list;
    EXPECT_EQ(Contains(list, failed), !row.passes) << list;
  }
}

TEST_F(Driver, EqualMaximaMarkBothRowsAndTheFirstGoverns) {
  Set_Combinations(3);
  Script_U(0, 0.4);
  Script_U(1, 0.8);
  Script_U(2, 0.8);
  p.print_settings.detailed_combination = 0;
  const std::string list = Run_List();
  EXPECT_EQ(p.governing_item, 2);
  EXPECT_TRUE(Contains(list, "Maximale Ausnutzung [Lk 2]:")) << list;
  const std::vector<std::string> rows = Table_Rows(list);
  ASSERT_EQ(rows.size(), 3u) << list;
  EXPECT_FALSE(Contains(rows[0], "*"));
  EXPECT_TRUE(Contains(rows[1], "\316H*\316r"));
  EXPECT_TRUE(Contains(rows[2], "\316H*\316r"));
}

// More than 20 rows ask the list viewer for the page-break hint.
TEST_F(Driver, TwentyOneCombinationsAddThePageBreakHint) {
  for (const int n : {20, 21}) {
    SCOPED_TRACE(n);
    Set_Combinations(n);
    const std::string list = Run_List();
    const std::string line = n > 20 ? "1 1 -1 -1 5 0 0 0 0 0 0 0 2\n" : "1 1 -1 -1 5\n";
    EXPECT_TRUE(Contains(list, "\n" + line)) << list;
    EXPECT_EQ(Table_Rows(list).size(), static_cast<std::size_t>(n));
  }
}

// An over-utilised row is red and marked "!"; a failed one shows "---".
TEST_F(Driver, TableCellsOfOverUtilisedAndFailedCombinations) {
  p.print_settings.detailed_combination = 0;
  p.buckling.skip_precondition_check = 1;
  Set_Combinations(3);
  Script_U(0, 1.2);
  Script_U(1, 1.5);
  Script_Failure(2);
  const std::string list = Run_List();
  const std::vector<std::string> rows = Table_Rows(list);
  ASSERT_EQ(rows.size(), 3u) << list;
  // U_p is the only component and "Vorauss." is off: t = 1 drops the U_p
  // column, and c = 1 keeps the widths.
  EXPECT_TRUE(Contains(list, "\n4.4 4.6 12.5 12.5 12.5\n")) << list;
  const std::string red = Get_Red_Colour_Escape();
  EXPECT_EQ(rows[0], " 1   " + red + "  1.200\316H!\316r\316{C 768}");
  EXPECT_EQ(rows[1], " 2   " + red + "  1.500\316H*\316r\316{C 768}");
  EXPECT_EQ(rows[2], " 3     ---   ");
}

// The combination of highest U among those whose preconditions are not met
// is named beside the verdict and is the one printed in detail.
TEST_F(Driver, TheGoverningCombinationWithPreconditionsNotMet) {
  Set_Combinations(3);
  Script_U(0, 0.3, 1);
  Script_U(1, 0.9);
  Script_U(2, 0.6, 1);
  const std::string list = Run_List();
  EXPECT_EQ(p.governing_item, 2);
  EXPECT_EQ(p.governing_combination, 3);
  EXPECT_TRUE(Contains(list, "Voraussetzungen [Lk 3]:\316r \316t" + std::string(Get_Red_Colour_Escape()) +
                                 "\316Hnicht\316r erf\201llt  " + Get_Red_Alarm_Marker()))
      << list;
  EXPECT_TRUE(Contains(list, "\316B" + std::string(Get_Capacity_Failed_Text()) + "\n")) << list;
  EXPECT_EQ(Headings(list).back(), "6. Lk 3 (maßgebend)"_cp);
  EXPECT_EQ(script.buckling_calls.back().index, 2);
  // The final result names it governing beside the larger maximum.
  EXPECT_TRUE(Contains(list, "\316HMa\341gebend:\316r \316tLk 3 (Voraussetzungen nicht erf\201llt)\n")) << list;
}

// A failed verdict names the check that failed and its plate, as the
// method named it, after the combination where one is named: the maximum's
// check where the maximum fails, the precondition beside the preconditions
// where they are not met; the pages show the precondition in their reason.
// A verdict that passes (within the tolerance too) names none.
TEST_F(Driver, AFailedVerdictNamesItsCheckAndPlate) {
  const std::string check = "Plattenbeulen (M-N-Interaktion) Flansch oben";
  const std::string edge = "Nachweis (10.5) Steg, Rand u";
  const std::string precondition = "flanschinduziertes Stegbeulen Steg";
  const std::string not_met = "\316r \316t" + std::string(Get_Red_Colour_Escape()) + "\316Hnicht\316r erf\201llt";
  struct Outcome {
    double U;
    int not_met;
    const char* check;
    const char* precondition;
  };
  struct Row {
    const char* source;
    std::vector<Outcome> outcomes;
    double tolerance;
    std::string maximum_line;  // the maximum's line up to its colon
    std::string preconditions_line;
    std::string page_reason;
  } rows[] = {
      {"three combinations, the second fails by its maximum",
       {{0.4, 0, "", ""}, {1.009, 0, check.c_str(), ""}, {0.8, 0, "", ""}},
       0.0,
       "\316HMaximale Ausnutzung [Lk 2] [" + check + "]:\316r \316tmax U = 1.009  >  1",
       "\316HVoraussetzungen:\316r \316terf\201llt",
       ""},
      {"one combination fails at its web edge",
       {{2.0, 0, edge.c_str(), ""}},
       0.0,
       "\316HMaximale Ausnutzung [" + edge + "]:\316r \316tmax U = 2.000  >  1",
       "\316HVoraussetzungen:\316r \316terf\201llt",
       ""},
      {"1.004 within the tolerance of 1 % passes and names nothing",
       {{1.004, 0, check.c_str(), ""}},
       1.0,
       "\316HMaximale Ausnutzung:\316r \316tmax U = 1.004  >  1",
       "\316HVoraussetzungen:\316r \316terf\201llt",
       ""},
      {"a pass names nothing",
       {{0.4, 0, "", ""}, {0.9, 0, "", ""}},
       0.0,
       "\316HMaximale Ausnutzung [Lk 2]:\316r \316tmax U = 0.900  <  1",
       "\316HVoraussetzungen:\316r \316terf\201llt",
       ""},
      {"the third does not meet a precondition beside a larger maximum that passes",
       {{0.3, 0, "", ""}, {0.9, 0, "", ""}, {0.6, 1, "", precondition.c_str()}},
       0.0,
       "\316HMaximale Ausnutzung [Lk 2]:\316r \316tmax U = 0.900  <  1",
       "\316HVoraussetzungen [Lk 3] [" + precondition + "]:" + not_met,
       "Voraussetzungen nicht erf\201llt [" + precondition + "]"},
      {"one combination fails by its maximum and a precondition",
       {{1.2, 1, edge.c_str(), precondition.c_str()}},
       0.0,
       "\316HMaximale Ausnutzung [" + edge + "]:\316r \316tmax U = 1.200  >  1",
       "\316HVoraussetzungen [" + precondition + "]:" + not_met,
       "Voraussetzungen nicht erf\201llt [" + precondition + "]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    scripted::script = {};
    Set_Combinations(static_cast<int>(row.outcomes.size()));
    for (std::size_t i = 0; i < row.outcomes.size(); ++i) {
      const Outcome& o = row.outcomes[i];
      Script_U(static_cast<int>(i), o.U, o.not_met);
      scripted::script.buckling[static_cast<int>(i)].check = o.check;
      scripted::script.buckling[static_cast<int>(i)].precondition = o.precondition;
    }
    p.print_settings.detail_level = DETAIL_STANDARD;
    p.print_settings.tolerance = row.tolerance;
    const std::string list = Run_List();
    EXPECT_TRUE(Contains(list, row.maximum_line)) << list;
    EXPECT_TRUE(Contains(list, row.preconditions_line)) << list;
    // The silent run of the pages keeps the same reason.
    Calculate_Position(&p, nullptr, false);
    if (!row.page_reason.empty()) {
      EXPECT_EQ(p.failure_reason, row.page_reason);
    }
  }
}

TEST_F(Driver, TheDetailedCombinationByLevelAndChoice) {
  struct Row {
    const char* source;
    int level, field;
    std::string last_heading;  // "" when no combination is printed in detail
    bool final_heading;
  } rows[] = {
      {"level 3, chosen number 2", DETAIL_TABLE, -2, "Lk 2", true},
      {"level 3, a number beyond the list", DETAIL_TABLE, -5, "", true},
      {"level 3, no detailed output", DETAIL_TABLE, 0, "", true},
      {"level 4 prints the governing one without the final-result heading", DETAIL_GOVERNING, 1,
       "Lk 3 (maßgebend)"_cp, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    script = {};
    Set_Combinations(3);
    Script_U(2, 0.9);
    p.print_settings.detail_level = row.level;
    p.print_settings.detailed_combination = row.field;
    const std::string list = Run_List();
    const std::vector<std::string> headings = Headings(list);
    ASSERT_FALSE(headings.empty());
    const std::string last = headings.back().substr(headings.back().find(' ') + 1);
    EXPECT_EQ(last, row.last_heading.empty() ? "Vorschriften" : row.last_heading) << list;
    EXPECT_EQ(Contains(list, "Endergebnis"), row.final_heading) << list;
    EXPECT_TRUE(Contains(list, "max U = 0.900")) << list;
    EXPECT_EQ(script.buckling_calls.back().with_list, !row.last_heading.empty());
    EXPECT_EQ(p.print_settings.detail_level, row.level);
  }
}

// Every entry of the regulations is a text block of its own, after a
// reservation of its room, so that the list viewer sets it on one sheet:
// the space of 0.3 cm before it and its lines at 0.45 cm each (a line of
// 9 pt at a line spacing of 1.3 takes 0.413 cm), so 0.3 + 2 x 0.45 = 1.2 cm
// for an entry of two lines, 0.3 + 3 x 0.45 = 1.65 cm for one of three (the
// German annex adds its line to the entry).  The entry's lines follow one
// another in its block, the first naming the document.  The spaces between
// the entries are those of before: 0.3 cm before each, 0.3 cm after the
// last.
TEST_F(Driver, EveryRegulationEntryIsKeptOnOneSheet) {
  p.print_settings.detail_level = DETAIL_STANDARD;  // the regulations end the list
  const std::string list = Run_List();
  const std::size_t heading = list.find("Vorschriften\n");
  ASSERT_NE(heading, std::string::npos) << list;
  const std::string section = list.substr(heading);
  const std::string reserve = "#OLI reserveSpaceCM ";
  struct Entry {
    double reserved;
    std::vector<std::string> lines;
  };
  std::vector<Entry> entries;
  for (std::size_t at = section.find(reserve); at != std::string::npos; at = section.find(reserve, at + 1)) {
    Entry entry{std::stod(section.substr(at + reserve.size())), {}};
    const std::size_t block = section.find("\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n", at);
    ASSERT_EQ(block, section.find('\n', at) + 1) << "the entry's block with the space before it follows the reservation";
    std::size_t line = section.find("-1\n", block) + 3;
    for (std::size_t end; section.compare(line, 12, "#END_OF_TEXT") != 0; line = end + 1) {
      end = section.find('\n', line);
      ASSERT_NE(end, std::string::npos);
      entry.lines.push_back(section.substr(line, end - line));
    }
    entries.push_back(entry);
  }
  // EN 1990, EN 1993-1-1 and EN 1993-1-5 for plate buckling.
  ASSERT_EQ(entries.size(), 3u) << section;
  const char* const first_lines[] = {" EN 1990, ", " EN 1993-1-1, ", " EN 1993-1-5, "};
  for (std::size_t k = 0; k < entries.size(); ++k) {
    SCOPED_TRACE(first_lines[k]);
    const Entry& e = entries[k];
    ASSERT_GE(e.lines.size(), 2u);
    EXPECT_EQ(e.lines[0].rfind(first_lines[k], 0), 0u) << e.lines[0];
    EXPECT_NEAR(e.reserved, 0.3 + 0.45 * static_cast<double>(e.lines.size()), 1e-9);
  }
  // The last entry's block ends with the space after it.
  EXPECT_TRUE(Contains(section.substr(section.rfind(reserve)), "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n")) << section;
}

// ---------------------------------------------------------------------------
// The result file

std::tm Pinned_Time() {
  std::tm t{};
  t.tm_year = 115;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_wday = 1;
  t.tm_hour = 9;
  t.tm_min = 3;
  t.tm_sec = 7;
  return t;
}

class Result_File_Test : public Driver {
 protected:
  void SetUp() override {
    Driver::SetUp();
    previous_clock_ = Set_Result_File_Clock(Pinned_Time);
    std::filesystem::create_directories(directory_.path() / "EXEC/Z9-STRIX");
    test_support::Write_File(directory_.file("EXEC/Z9-STRIX/VERSION"), "Z9-PLAKO Testversion 2.0.00\n");
    exec_ = std::make_unique<test_support::Scoped_Environment_Variable>("EXEC", directory_.file("EXEC").c_str());
    p.export_results = 1;
  }
  void TearDown() override {
    Set_Result_File_Clock(previous_clock_);
    Driver::TearDown();
  }
  Result_File_Clock previous_clock_ = nullptr;
  std::unique_ptr<test_support::Scoped_Environment_Variable> exec_;
};

const std::string FILE_HEAD =
    "# ec3details - Sonderprobleme nach Eurocode 3\n"
    "# Z9-PLAKO - Beulnachweise (Z9-PLAKO Testversion 2.0.00)\n"
    "# Berechnungsergebnisse (Mon Jan  5 09:03:07 2015)\n";

const std::string PASSED_LINE = "# Endergebnis: Nachweis erbracht\n";
const std::string FAILED_LINE = "# Endergebnis: Nachweis nicht erbracht\n";

// The last column says "ja" only for a combination computed within the
// limit with its preconditions met: the environment reads it as a pass.
// (It used to say "ja" for U = 1.234 and for the empty combination that
// computed nothing.)  The verdict line is the list's, and so is the line naming
// the combination not met that governs over the larger maximum.
TEST_F(Result_File_Test, OneLinePerCombinationByteForByte) {
  Set_Combinations(4);
  Script_U(0, 1.234);
  Script_U(1, 0.5, 1);
  p.first_list[2].N = 0.0;  // empty: not computed
  Script_U(3, 0.75);
  Run_List();
  EXPECT_EQ(Read_File(Result_File()), FILE_HEAD +
                                          "#  Lk     U     Vorauss.\n"
                                          "#  --    ---    erf\xFCllt\n"
                                          "   1     1.234   nein \n"
                                          "   2     0.500   nein \n"
                                          "   3     ---      ---  \n"
                                          "   4     0.750    ja  \n"
                                          // combination 2 governs over the larger 1.234
                                          "# Ma\341gebend: Lk 2 (Voraussetzungen nicht erf\201llt)\n" +
                                          FAILED_LINE);
  EXPECT_FALSE(std::filesystem::exists(Result_File() + ".neu"));
}

// Without a combination nothing is verified: the list says so under its
// final result (it used to end without a verdict) and the file carries the
// failed verdict.
TEST_F(Result_File_Test, WithoutCombinationsOnlyTheHeadLines) {
  Free_Load_Lists(&p);
  const std::string list = Run_List();
  EXPECT_EQ(Read_File(Result_File()), FILE_HEAD + "#  Lk     U    \n#  --    ---   \n" + FAILED_LINE);
  EXPECT_EQ(p.governing_item, 1);
  EXPECT_TRUE(Contains(list, "Endergebnis")) << list;  // the regulations follow it
  EXPECT_FALSE(Contains(list, "max U")) << list;
  EXPECT_TRUE(Contains(list, NOTHING_COMPUTED_TEXT)) << list;
  EXPECT_FALSE(Contains(list, Get_Proof_Done_Text())) << list;
}

// After a failed input check the file is still written, with no values and
// no "ja" (it used to mark both combinations "ja").
TEST_F(Result_File_Test, AFailedInputCheckWritesNoValues) {
  Set_Combinations(2);
  script.input_check_result = 1;
  test_support::Write_File(Result_File(), FILE_HEAD + "   1     0.647    ja  \n" + PASSED_LINE);
  Run_List();
  EXPECT_EQ(Read_File(Result_File()), FILE_HEAD +
                                          "#  Lk     U     Vorauss.\n"
                                          "#  --    ---    erf\xFCllt\n"
                                          "   1     ---      ---  \n"
                                          "   2     ---      ---  \n" +
                                          FAILED_LINE);
}

// The verdict line of the file is always the list's, and a row says "ja"
// exactly when its combination passes.
TEST_F(Result_File_Test, TheVerdictLineIsTheListsVerdict) {
  struct Row {
    const char* source;
    double U;
    double tolerance;
    int not_met, fails, computes;
    std::string verdict_line;
    const char* mark;
  } rows[] = {
      {"0.647 passes", 0.647, 0.0, 0, 0, 1, PASSED_LINE, "    ja  "},
      {"1.004 within 1 %", 1.004, 1.0, 0, 0, 1, "# Endergebnis: Nachweis erbracht (1% Toleranz)\n", "    ja  "},
      {"1.004 without tolerance", 1.004, 0.0, 0, 0, 1, FAILED_LINE, "   nein "},
      {"1.0005 counts as 1", 1.0005, 0.0, 0, 0, 1, PASSED_LINE, "    ja  "},
      {"0.5 with preconditions not met", 0.5, 0.0, 1, 0, 1, FAILED_LINE, "   nein "},
      {"0.0005 computed passes", 0.0005, 0.0, 0, 0, 1, PASSED_LINE, "    ja  "},
      {"0.0005 with preconditions not met", 0.0005, 0.0, 1, 0, 1, FAILED_LINE, "   nein "},
      {"a failed check", 0.5, 0.0, 0, 1, 1, FAILED_LINE, "   nein "},
      {"nothing verified", 0.0, 0.0, 0, 0, 0, FAILED_LINE, "   ---  "},
  };
  const std::string done = "\316B" + std::string(Get_Proof_Done_Text());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    script = {};
    p.print_settings.detail_level = DETAIL_STANDARD;
    p.print_settings.tolerance = row.tolerance;
    Script_U(0, row.U, row.not_met);
    script.buckling[0].fails = row.fails;
    script.buckling[0].computes = row.computes;
    const std::string list = Run_List();
    const std::string file = Read_File(Result_File());
    const bool passes = row.verdict_line != FAILED_LINE;
    EXPECT_EQ(p.verdict_passed, passes ? 1 : 0);
    EXPECT_EQ(Contains(list, done), passes) << list;
    ASSERT_GE(file.size(), row.verdict_line.size());
    EXPECT_EQ(file.substr(file.size() - row.verdict_line.size()), row.verdict_line) << file;
    // A computed U below the printed precision reads "< 0.001" (once
    // "---", the mark of a combination that computed nothing).
    const char* shown = row.fails || !row.computes ? "    ---   " : row.U > 0.001 ? "" : "  < 0.001";
    EXPECT_TRUE(Contains(file, std::string("   1 ") + shown)) << file;
    // A pass names its maximum, also below the printed precision.
    if (passes) {
      EXPECT_TRUE(Contains(list, row.U > 0.001 ? "max U = " : "max U < 0.001  <  1")) << list;
    }
    EXPECT_TRUE(Contains(file, std::string(row.mark) + "\n")) << file;
    // A run that verified nothing ends with the calculation-error line, not
    // with a pass at U = 0.
    EXPECT_EQ(Contains(list, NOTHING_COMPUTED_TEXT), row.computes == 0) << list;
  }
}

// A batch run says on standard error, with the path, when the result file
// cannot be written (the old file used to stay without a word).  Root may
// write into a read-only directory, so the directory is a file here.
TEST_F(Result_File_Test, AnUnwritableResultFileIsSaidInABatchRun) {
  const bool batch = Program.batch_mode;
  Program.batch_mode = 1;
  const std::string blocked = directory_.file("blocked");
  test_support::Write_File(blocked, "eine Datei, kein Verzeichnis");
  struct Row {
    const char* source;
    const char* temp;  // none: unset
    std::string said;
  } rows[] = {
      {"TEMP not set", nullptr,
       "ec3details: Die Ergebnisdatei beulres.dat kann nicht geschrieben werden: TEMP ist nicht gesetzt.\n"},
      {"TEMP is a file", blocked.c_str(),
       "ec3details: Die Ergebnisdatei " + blocked + "/beulres.dat kann nicht geschrieben werden.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    test_support::Scoped_Environment_Variable temp("TEMP", row.temp);
    testing::internal::CaptureStderr();
    Run_List();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), row.said);
  }
  Program.batch_mode = batch;
}

TEST_F(Result_File_Test, AMissingVersionFileLeavesTheBracketsEmpty) {
  exec_.reset();
  test_support::Scoped_Environment_Variable no_exec("EXEC", nullptr);
  p.buckling.skip_precondition_check = 1;
  Script_U(0, 0.25);
  Run_List();
  EXPECT_EQ(Read_File(Result_File()),
            "# ec3details - Sonderprobleme nach Eurocode 3\n"
            "# Z9-PLAKO - Beulnachweise ()\n"
            "# Berechnungsergebnisse (Mon Jan  5 09:03:07 2015)\n"
            "#  Lk     U    \n#  --    ---   \n"
            "   1     0.250\n" +
                PASSED_LINE);
}

TEST_F(Result_File_Test, NoFileWithoutAListTempOrTheExportSwitch) {
  Run_Silent();
  EXPECT_FALSE(std::filesystem::exists(Result_File()));
  p.export_results = 0;
  Run_List();
  EXPECT_FALSE(std::filesystem::exists(Result_File()));
  p.export_results = 1;
  {
    test_support::Scoped_Environment_Variable no_temp("TEMP", nullptr);
    Run_List();
  }
  EXPECT_FALSE(std::filesystem::exists(Result_File()));
  Run_List();
  EXPECT_TRUE(std::filesystem::exists(Result_File()));
}

// The old file is replaced whole.
TEST_F(Result_File_Test, AnOlderFileIsReplaced) {
  test_support::Write_File(Result_File(), std::string(5000, 'x'));
  Run_List();
  const std::string text = Read_File(Result_File());
  EXPECT_EQ(text.find('x'), std::string::npos);
  EXPECT_EQ(text.substr(0, FILE_HEAD.size()), FILE_HEAD);
}

TEST(Result_File_Time, TheTwentyFourCharacterForm) {
  std::tm t = Pinned_Time();
  EXPECT_EQ(Format_Result_File_Time(t), "Mon Jan  5 09:03:07 2015");
  t.tm_mday = 25;
  t.tm_mon = 11;
  t.tm_wday = 5;
  t.tm_hour = 23;
  t.tm_year = 126;
  EXPECT_EQ(Format_Result_File_Time(t), "Fri Dec 25 23:03:07 2026");
}

// One combination governs a run, and every place names the same: the
// final result (beside the maximum where a combination failed by a reason
// governs over a larger U: "Maßgebend: Lk n (Voraussetzungen nicht
// erfüllt)"), the chapter "Lk n (maßgebend)" at detail levels 3 and 4, the
// result file's line before its verdict, and Governing_Buckling_Combination
// that the loads tab's button "maßgeb. Lk" asks.  Three combinations, U 0.4,
// 0.9 and 0.6 unless a row says otherwise, each with and without a
// combination failed by a reason (its preconditions not met, a check that
// noted a reason of the failed verdict), and a failed one.  Once the final
// result named combination 2 as the maximum and the list detailed
// combination 3 as "maßgebend" with nothing saying why.
TEST_F(Result_File_Test, TheGoverningCombinationIsNamedAlikeEverywhere) {
  // The outcomes: computed U, its preconditions not met, a check failed by
  // a reason, not carried out.
  const auto U = [](double value) { return scripted::Buckling_Outcome{0, 0, value, 0, 0, 1, 0}; };
  const auto not_met = [](double value) { return scripted::Buckling_Outcome{0, 0, value, 1, 0, 1, 0}; };
  const auto failed_check = [](double value) { return scripted::Buckling_Outcome{0, 0, value, 0, 0, 1, 1}; };
  const scripted::Buckling_Outcome not_carried_out{0, 0, 0.9, 0, 1, 1, 0};
  const char* below_1 = "Maximale Ausnutzung [Lk 2]:\316r \316tmax U = 0.900  <  1";
  const char* above_1 = "Maximale Ausnutzung [Lk 2]:\316r \316tmax U = 1.200  >  1";
  struct Row {
    const char* source;
    std::vector<scripted::Buckling_Outcome> outcomes;
    int governing;         // the combination named and detailed
    bool beside_maximum;   // "Maßgebend" named beside a larger maximum
    const char* maximum;   // the final result's maximum line; none: the failed combinations named
    bool passes;
  } rows[] = {
      {"no combination fails by a reason: the maximum", {U(0.4), U(0.9), U(0.6)}, 2, false, below_1, true},
      {"preconditions of a smaller U not met", {U(0.4), U(0.9), not_met(0.6)}, 3, true, below_1, false},
      {"a check of a smaller U failed by a reason", {U(0.4), U(0.9), failed_check(0.6)}, 3, true, below_1, false},
      {"of two failed by a reason the larger U", {not_met(0.5), U(0.9), failed_check(0.3)}, 1, true, below_1, false},
      {"the maximum itself failed by a reason", {U(0.4), not_met(0.9), U(0.6)}, 2, false, below_1, false},
      {"a maximum above 1 beside a smaller U not met", {U(0.4), U(1.2), not_met(0.6)}, 3, true, above_1, false},
      {"a failed combination: the first failed one", {U(0.4), not_carried_out}, 2, false, nullptr, false},
  };
  const std::string line_head = "\316HMa\341gebend:\316r \316tLk ";
  for (const int level : {DETAIL_TABLE, DETAIL_GOVERNING}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.source) + (level == DETAIL_TABLE ? ", level 3" : ", level 4"));
      script = {};
      p.print_settings.detail_level = level;
      p.print_settings.detailed_combination = 1;
      Set_Combinations(static_cast<int>(row.outcomes.size()));
      for (std::size_t i = 0; i < row.outcomes.size(); ++i) script.buckling[static_cast<int>(i)] = row.outcomes[i];
      const std::string list = Run_List();
      const std::string file = Read_File(Result_File());
      const std::string n = std::to_string(row.governing);

      EXPECT_EQ(Governing_Buckling_Combination(p).number, row.governing);
      EXPECT_EQ(Governing_Buckling_Combination(p).fails_beside_maximum, row.beside_maximum);
      const std::vector<std::string> headings = Headings(list);
      ASSERT_FALSE(headings.empty());
      EXPECT_EQ(headings.back().substr(headings.back().find(' ') + 1), "Lk " + n + " (ma\341gebend)") << list;
      EXPECT_EQ(script.buckling_calls.back().index, row.governing - 1);
      if (row.maximum) {
        EXPECT_TRUE(Contains(list, row.maximum)) << list;
      } else {
        EXPECT_TRUE(Contains(list, "s.  Lk " + n + " ")) << list;  // the failed combinations named
      }
      const std::string named = line_head + n + " (Voraussetzungen nicht erf\201llt)\n";
      EXPECT_EQ(Contains(list, line_head), row.beside_maximum) << list;
      if (row.beside_maximum) {
        EXPECT_TRUE(Contains(list, named)) << list;
        EXPECT_TRUE(Contains(list, "Voraussetzungen [Lk " + n + "]:")) << list;
      }
      // The result file: the line before the failed verdict, where the list
      // names it.
      const std::string tail = (row.beside_maximum ? "# Ma\341gebend: Lk " + n + " (Voraussetzungen nicht erf\201llt)\n"
                                                   : std::string()) + (row.passes ? PASSED_LINE : FAILED_LINE);
      ASSERT_GE(file.size(), tail.size());
      EXPECT_EQ(file.substr(file.size() - tail.size()), tail) << file;
      EXPECT_EQ(Contains(file, "Ma\341gebend"), row.beside_maximum) << file;
    }
  }
}

}  // namespace
}  // namespace driver_test
