// The list tables of the EN 1993 annex values.  The expected blocks are
// written by hand from the table layout: the title block, the move up by
// 0.5 cm, the table block with its column line and the rows of the rules
// shown, each row with the widths of its format ("%-11.11s = %-5.2lf" and
// so on).
#include "materials/nad_ec3_printouts.h"

#include <gtest/gtest.h>

#include <string>

#include "annex_tree.h"
#include "shell/environment_services.h"
#include "support/code_page_text.h"

namespace {

using annex_test::Annex_File;
using annex_test::Annex_Tree;
using annex_test::Contents_Of;
using test_support::Scoped_Environment_Variable;

// The text padded with blanks to width bytes.
std::string Pad(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

const std::string INDENT(14, ' ');

// A factor row: "              %-11.11s = %-5.2lf               %-40s\n".
std::string Factor_Row(const char* label, const char* value, const char* meaning) {
  return INDENT + Pad(Cp(label), 11) + " = " + Pad(value, 5) + std::string(15, ' ') + Pad(Cp(meaning), 40) + "\n";
}

std::string Title(const char* designation, const char* annex) {
  return "#SHOWTABLE\n0 0 1\n " + Cp(designation) + ", NA " + annex + "\n0 0 -1 -1\n#END_OF_TEXT\n" +
         "#OLI setYPositionCM 1 -0.5\n";
}

// The rows of 6.1(1) with rules 0 to 4: the short heading, gamma_M0 to
// gamma_M2 with the lines on bolts, welds and plates, the accidental rows.
std::string Partial_Factor_Rows(const char* gamma_M1) {
  return Cp(" 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n") +
         Factor_Row("γ╬\\M0╬r", "1.00", "Querschnittsversagen") + Factor_Row("γ╬\\M1╬r", gamma_M1, "Stabilitätsversagen") +
         Factor_Row("γ╬\\M2╬r", "1.25", "Bruchversagen infolge Zug") + std::string(44, ' ') +
         "bzw. Beanspruchbarkeit von Schrauben,\n" + std::string(44, ' ') +
         Cp("Schweißnähten, Blechen auf Lochleibung\n") + INDENT +
         Cp("außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n") +
         Factor_Row("γ╬\\M0╬r", "1.00", "Querschnittsversagen") + Factor_Row("γ╬\\M1╬r", "1.00", "Stabilitätsversagen") +
         Factor_Row("γ╬\\M2╬r", "1.25", "Bruchversagen infolge Zug");
}

const std::string TABLE_HEAD =
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";
const std::string TABLE_END = "#END_OF_TEXT\n";

class Printout_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Register_Stdio_Table();
    tree_.Write_Built_In_Annexes();
    Set_Exec_Mask("11111000000");
  }

  // EXEC/Z9-STRIX/APP0160.DEF with the EN 1993 mask given.
  void Set_Exec_Mask(const std::string& mask) {
    tree_.Write("EXEC/Z9-STRIX/APP0160.DEF", "#NADS -1\n 1 0 0 " + mask + " 0 0 0 0 0 0\n");
  }

  // Everything a printout writes.
  std::string Printed(void (*printout)(std::FILE*)) {
    File_Handle list(std::tmpfile());
    printout(list.get());
    return Contents_Of(list.get());
  }

  Annex_Tree tree_;
  Scoped_Environment_Variable application_{"WKE_APPLICATION_NUMBER", "160"};
};

// Mask "11111000000": the short 6.1(1) heading, gamma_M0 to gamma_M2 with the
// lines on bolts, welds and plates, the accidental rows; nothing of
// imperfections, lateral-torsional buckling or fire.
TEST_F(Printout_Test, En1993_1_1WithTheFirstFiveRules) {
  EXPECT_EQ(Printed(Print_NAD_EN1993_1_1_Table),
            Title("EN 1993-1-1 (EC 3, Hochbau)", "Deutschland") + TABLE_HEAD +
                Partial_Factor_Rows("1.10") + TABLE_END);
}

// Without a registry entry every rule is shown: imperfections first, then the
// factors, lateral-torsional buckling, and the EN 1993-1-2 table.
TEST_F(Printout_Test, En1993_1_1WithEveryRule) {
  Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", "999");
  Activate_Linked_NAD("EC-Standardparameter");
  std::string imperfections = Cp(" 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n");
  const char* rows[5][3] = {{"350", "300", "Knicklinie a0"}, {"300", "250", "Knicklinie a"},
                            {"250", "200", "Knicklinie b"}, {"200", "150", "Knicklinie c"},
                            {"150", "100", "Knicklinie d"}};
  for (const auto& row : rows)
    imperfections += INDENT + Cp("e╬\\0╬r/L = 1/") + row[0] + "  " + Cp("e╬\\0╬r/L = 1/") + row[1] + "    " +
                     Pad(row[2], 40) + "\n";
  const std::string lateral_torsional =
      " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n" + INDENT +
      Cp("von χ╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n") +
      Cp(" 6.3.2.3(1)   λ╬\\LT,0╬r = 0.40                  Schlankheitsgrad Gl. (6.57)\n") + INDENT +
      Cp("β = 0.75                      Korrekturfaktor Gl. (6.57)\n") +
      Cp(" 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors χ╬\\LT╬r\n");
  EXPECT_EQ(Printed(Print_NAD_EN1993_1_1_Table),
            Title("EN 1993-1-1 (EC 3, Hochbau)", "EC-Standardparameter") + TABLE_HEAD + imperfections +
                Partial_Factor_Rows("1.00") + lateral_torsional + TABLE_END +
                Title("EN 1993-1-2 (EC 3, Brandfall)", "EC-Standardparameter") + TABLE_HEAD +
                Cp(" 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n") +
                Factor_Row("γ╬\\M,fi╬r", "1.00", "mechanisches Versagen") + TABLE_END);

  EXPECT_EQ(Printed(Print_NAD_EN1993_1_5_Table),
            Title("EN 1993-1-5 (EC 3, Plattenbeulen)", "EC-Standardparameter") + TABLE_HEAD +
                Cp(" 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n") +
                Cp(" 5.1(2)       η = 1.20                      Beiwert zur Berechnung des Schubbeulens\n") +
                TABLE_END);
  EXPECT_EQ(Printed(Print_NAD_EN1993_1_9_Table),
            Title("EN 1993-1-9 (EC 3, Ermüdung)", "EC-Standardparameter") + TABLE_HEAD +
                Cp(" 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n") + INDENT +
                "niedrig        hoch           \n" + INDENT +
                Cp("γ╬\\Mf╬r = 1.00     γ╬\\Mf╬r = 1.15     Schadenstoleranz\n") + INDENT +
                Cp("γ╬\\Mf╬r = 1.15     γ╬\\Mf╬r = 1.35     Versagen ohne Vorankündigung\n") + TABLE_END);
  EXPECT_EQ(Printed(Print_NAD_EN1993_6_Table),
            Title("EN 1993-6 (EC 3, Kranbahnen)", "EC-Standardparameter") + TABLE_HEAD +
                Cp(" 7.5(1)       γ╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert (GZG)\n") + TABLE_END);
}

// Application 151 registered without masks: gamma_M0 to gamma_M2 under the
// long heading, the accidental rows and lateral-torsional buckling, no
// imperfections; the other tables are not printed at all.
TEST_F(Printout_Test, BuiltInChoiceOfAnApplicationWithoutMasks) {
  tree_.Write("EXEC/Z9-STRUN/APP0151.DEF", "#NADS 2\n");
  Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", "151");
  const std::string printed = Printed(Print_NAD_EN1993_1_1_Table);
  EXPECT_NE(printed.find(Cp(" 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n")),
            std::string::npos);
  EXPECT_NE(printed.find(Factor_Row("γ╬\\M2╬r", "1.25", "Bruchversagen infolge Zug")), std::string::npos);
  EXPECT_EQ(printed.find("bzw. Beanspruchbarkeit"), std::string::npos);
  EXPECT_NE(printed.find(Cp("außergewöhnliche Situation")), std::string::npos);
  EXPECT_NE(printed.find(" 6.3.2.2(2)"), std::string::npos);
  EXPECT_EQ(printed.find("5.3.2(3)b)"), std::string::npos);
  EXPECT_EQ(printed.find("Brandfall"), std::string::npos);
  for (auto printout : {Print_NAD_EN1993_1_5_Table, Print_NAD_EN1993_1_9_Table, Print_NAD_EN1993_6_Table})
    EXPECT_EQ(Printed(printout), "");
}

// The three forms of 6.3.2.3(2) and the switch of 6.3.2.2(2).
TEST_F(Printout_Test, LateralTorsionalBucklingRowsFollowTheSwitches) {
  Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", "999");
  const std::string head = " EC3-1 Parameter\n 5 1.0 1.1 1.25 1.0 1.0 1.25 ";
  const std::string tail = "\n 350 300 250 200 150 300 250 200 150 100\n";
  tree_.Write("DRAM/NADS/1.NAD", Annex_File(40, "f gegeben", 0, head + "1 1.0\n 0.2 0.9 1 0.95 1 1.0" + tail));
  tree_.Write("DRAM/NADS/2.NAD", Annex_File(41, "k_c fest", 0, head + "0 1.0\n 0.4 0.75 0 1.0 0 0.857" + tail));
  struct Case {
    const char* annex;
    std::string lines[2];
  } cases[] = {
      {"f gegeben",
       {Cp("von χ╬\\LT╬r ansetzen              Allgemeiner Fall\n"),
        Cp(" 6.3.2.3(2)   Faktor f = 0.95               Berechnung des Abminderungsfaktors χ╬\\LT╬r\n")}},
      {"k_c fest",
       {Cp("von χ╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"),
        Cp(" 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.857            Berechnung des Abminderungsfaktor χ╬\\LT╬r\n")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.annex);
    Activate_Linked_NAD(c.annex);
    const std::string printed = Printed(Print_NAD_EN1993_1_1_Table);
    EXPECT_NE(printed.find(std::string(", NA ") + c.annex + "\n"), std::string::npos);
    for (const std::string& line : c.lines) EXPECT_NE(printed.find(line), std::string::npos) << line;
  }
}

// An annex whose file cannot be read: the table shows the values in force
// and, before it, a red line that says so.
TEST_F(Printout_Test, UnreadableAnnexIsNotedInTheList) {
  std::filesystem::remove(tree_.File("DATA/NAD/Deutschland.NAD"));
  testing::internal::CaptureStderr();
  const std::string printed = Printed(Print_NAD_EN1993_1_1_Table);
  testing::internal::GetCapturedStderr();
  const std::size_t note = printed.find("\"Deutschland\" kann nicht geladen werden");
  ASSERT_NE(note, std::string::npos) << printed;
  EXPECT_LT(note, printed.find("#SHOWTABLE"));
  EXPECT_NE(printed.find(Factor_Row("γ╬\\M1╬r", "1.00", "Stabilitätsversagen")), std::string::npos);
}

TEST_F(Printout_Test, NothingWithoutAList) {
  Print_NAD_EN1993_1_1_Table(nullptr);
  Print_NAD_EN1993_1_5_Table(nullptr);
  Write_NAD_Load_Note(nullptr);
  SUCCEED();
}

}  // namespace
