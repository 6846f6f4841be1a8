// The national annex a position names must be in force, or nothing is
// computed: a position whose annex (any but "EC-Standardparameter", whose
// values are built in) cannot be loaded -- its file missing, empty, damaged,
// cut after its head, or a user annex no longer installed -- never gets a
// verdict under the recommended values in its place.  A batch run fails as
// for any input it cannot compute: one line on standard error naming the
// annex and its file, the list with that reason and the failed verdict,
// the result file "Nachweis nicht erbracht".  At the window a box says it
// when the position is opened or the annex chosen, and the page shows no
// utilisation.
//
// The plate-buckling sample (B001_01.INP, German annex) with N = -2400 kN:
// uniform compression governs, U = N_Ed / N_Rd with N_Rd = f_y A_eff /
// gamma_M1 (EN 1993-1-5 4.4, 4.6; the hand calculation of
// register_tab_sessions_test.cpp): web b = 1000, t = 6, k_sigma = 4,
// sigma_cr = 4 · 189 800 · (6/1000)² = 27.33 N/mm², lambda_p =
// (235/27.33)^½ = 2.932, rho = (2.932 - 0.22)/2.932² = 0.3155; flanges
// fully effective; A_eff = 2 · 280 · 16 + 0.3155 · 1000 · 6 = 10 853 mm².
//   German annex, gamma_M1 = 1.10 (DIN EN 1993-1-1/NA): N_Rd = 235 ·
//   10 853 / 1.10 = 2318.5 kN, U = 2400 / 2318.5 = 1.035 > 1: fails;
//   recommended values, gamma_M1 = 1.00: N_Rd = 2550.5 kN, U = 0.941: a
//   pass that the position never asked for.
// With the sample's N = -1500 kN: U = 1500 / 2318.5 = 0.647 (German),
// 1500 / 2550.5 = 0.588 (recommended).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "platform/px_fonts.h"
#include "platform/wke_messages.h"
#include "support/block_reader_checks.h"
#include "support/test_support.h"

namespace {

using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using batch_run::Replaced_Once;
using test_support::Read_File;
using test_support::With_Line_Ends;
using test_support::Write_File;

const std::string SHIPPED_DATA = batch_run::SOURCE_ROOT + "/examples/environment/DATA";
const std::string GERMANY_KEY = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
const std::string STANDARD_KEY = "ACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF";
const std::string NOT_COMPUTED = ". Ohne dieses NAD wird die Position nicht berechnet.";
const std::string RESULT_FILE_FAILED = "# Endergebnis: Nachweis nicht erbracht\n";

// The head of the shipped German annex file (its first three lines).
std::string Annex_Head() {
  const std::string shipped = Read_File(SHIPPED_DATA + "/NAD/Deutschland.NAD");
  return shipped.substr(0, shipped.find("#EC3"));
}

// A batch run of an edition's position in a tree of its own, with a copy of
// the example environment's DATA that the test may change.
class Annex_Batch : public ::testing::Test {
 protected:
  void Prepare(const char* application, int file) {
    environment_ = batch_run::Example_Environment(tree_, application);
    std::filesystem::remove_all(tree_.file("data"));
    std::filesystem::copy(SHIPPED_DATA, tree_.file("data"), std::filesystem::copy_options::recursive);
    environment_["DATA"] = tree_.file("data");
    file_ = file;
    Write_File(tree_.file("work/" + Name(".TXT")), Read_File(batch_run::SOURCE_ROOT + "/examples/component/" + Name(".TXT")));
    Write_File(tree_.file("work/" + Name(".OLI")), " alte Liste: Nachweis erbracht\n");
    Write_File(tree_.file("temp/beulres.dat"), "# alt\n# Endergebnis: Nachweis erbracht\n");
  }
  std::string Sample() const { return Read_File(batch_run::SOURCE_ROOT + "/examples/component/" + Name(".INP")); }
  test_support::Process_Result Run(const std::string& position) {
    Write_File(tree_.file("work/" + Name(".INP")), position);
    return batch_run::Run_Batch(environment_, tree_, file_);
  }
  std::string List() const { return Read_File(tree_.file("work/" + Name(".OLI"))); }
  std::string Annex_File(const char* base) const { return tree_.file(std::string("data/NAD/") + base + ".NAD"); }

  // The run failed with the reason: exactly that line on standard error,
  // the list with it and the failed verdict and nothing computed or cited
  // (no utilisation, no chapter of the annex's documents), the result file
  // failed.
  void Expect_Refused(const test_support::Process_Result& result, const std::string& reason,
                      bool result_file = true) const {
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, reason + "\n");
    const std::string list = List();
    batch_run::Expect_List(list, {reason, "(keine Ausnutzung ermittelt)"},
                           {"max U", "Vorschriften", "Bemessungsparameter", "NA: ", "alte Liste"}, false);
    if (result_file) {
      const std::string results = Read_File(tree_.file("temp/beulres.dat"));
      ASSERT_GE(results.size(), RESULT_FILE_FAILED.size()) << results;
      EXPECT_EQ(results.substr(results.size() - RESULT_FILE_FAILED.size()), RESULT_FILE_FAILED) << results;
    }
  }

  std::string Name(const char* extension) const { return "B001_0" + std::to_string(file_) + extension; }

  test_support::Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
  int file_ = 1;
};

// The plate-buckling sample with N = -2400 kN: the annex file in each state
// and the position linked to a user annex that is gone.
TEST_F(Annex_Batch, PlateBucklingUnderAnAnnexNotInForceGetsNoVerdict) {
  const std::string shipped = Read_File(SHIPPED_DATA + "/NAD/Deutschland.NAD");
  struct Case {
    const char* source;
    bool present;
    std::string contents;    // of DATA/NAD/Deutschland.NAD
    std::string linked;      // the annex the position names
    std::string fault;       // what the reason says after the annex; empty: in force
  };
  const std::string named = "Das NAD \"Deutschland\" kann nicht geladen werden: ";
  const std::string damaged =
      named + "der Abschnitt \"#EC3\" (Parameter nach EN 1993) der Datei <file> ist besch\x84" "digt ";
  const Case cases[] = {
      {"missing", false, "", "Deutschland", named + "die Datei <file> ist nicht vorhanden"},
      {"empty", true, "", "Deutschland",
       named + "die Datei <file> ist keine NAD-Datei (sie beginnt nicht mit \"NAD/Version\")"},
      // gamma_M1 no longer a number: the reader would stop there and keep
      // the recommended 1.00.  The word is named by its line (the shipped
      // file's EN 1993-1-1 factors stand on line 8, the shear-lag note on
      // line 13, its head on line 3), whatever the file's line ends.
      {"damaged", true, Replaced_Once(shipped, " 1.100000 1.250000 1.000000", " x.100000 1.250000 1.000000"),
       "Deutschland", damaged + "(Zeile 8: \xAEx.100000\xAF ist keine g\x81ltige Zahl)"},
      {"damaged, CR", true,
       With_Line_Ends(Replaced_Once(shipped, " 1.100000 1.250000 1.000000", " x.100000 1.250000 1.000000"), "\r"),
       "Deutschland", damaged + "(Zeile 8: \xAEx.100000\xAF ist keine g\x81ltige Zahl)"},
      // "%d" took "3abc" as 3.
      {"a whole number begun as one, CR LF", true, With_Line_Ends(Replaced_Once(shipped, " 3 1.200000", " 3abc 1.200000"), "\r\n"),
       "Deutschland", damaged + "(Zeile 13: \xAE" "3abc\xAF ist keine g\x81ltige Zahl)"},
      {"the NA_DE switch begun as a number", true, Replaced_Once(shipped, "\xAF 1\n", "\xAF 1x\n"), "Deutschland",
       named + "der Kopf der Datei <file> ist besch\x84" "digt (Zeile 3: \xAE" "1x\xAF ist keine g\x81ltige Zahl)"},
      {"in place, CR LF", true, With_Line_Ends(shipped, "\r\n"), "Deutschland", ""},
      {"in place, CR", true, With_Line_Ends(shipped, "\r"), "Deutschland", ""},
      {"cut after its head", true, Annex_Head(), "Deutschland",
       named + "die Datei <file> enth\x84lt keinen Abschnitt \"#EC3\" (Parameter nach EN 1993)"},
      {"in place", true, shipped, "Deutschland", ""},
      {"linked to a user annex that is gone", true, shipped, "Projekt Halle 3",
       "Das mit der Position verkn\x81pfte NAD \"Projekt Halle 3\" ist nicht installiert: es ist nicht unter den NAD im "
       "Verzeichnis <dram>/NADS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Prepare("160", 1);
    if (c.present)
      Write_File(Annex_File("Deutschland"), c.contents);
    else
      std::filesystem::remove(Annex_File("Deutschland"));
    std::string position = Replaced_Once(Sample(), " -1500000.000000 180000.000000 0.000000",
                                         " -2400000.000000 180000.000000 0.000000");
    position = Replaced_Once(position, GERMANY_KEY, "ACTIV_NADNAME\n\xAE" + c.linked + "\xAF");
    const auto result = Run(position);
    if (c.fault.empty()) {
      EXPECT_EQ(result.exit_code, 1);
      EXPECT_EQ(result.standard_error, "");
      batch_run::Expect_List(List(), {"NA: Deutschland\n", "max U = 1.035  >  1"}, {"kann nicht geladen"}, false);
      continue;
    }
    std::string reason = c.fault;
    for (const auto& [mark, path] : {std::pair<std::string, std::string>{"<file>", Annex_File("Deutschland")},
                                     {"<dram>", tree_.file("dram")}})
      if (reason.find(mark) != std::string::npos) reason.replace(reason.find(mark), mark.size(), path);
    Expect_Refused(result, reason + NOT_COMPUTED);
  }
}

// The shipped German annex file's line 10 holds the ten denominators of the
// bow imperfection e0/L (EN 1993-1-1 5.3.2(3)b)), its third word 250 that of
// buckling curve b, elastic.  A word there that is no number was passed
// over for the recommended 250 and the run gave 0.647 and "Nachweis
// erbracht" without a word of the damage: each is refused by its line as
// the file writes it, a control byte and the list's escape byte 0xCE by
// their names, and nothing is computed.  With the line as shipped the
// sample keeps 0.647 (the hand calculation above).
TEST_F(Annex_Batch, AWordOfTheImperfectionLineThatIsNoNumberIsRefusedByItsLine) {
  const std::string shipped = Read_File(SHIPPED_DATA + "/NAD/Deutschland.NAD");
  const std::string line_10 = " 350.000000 300.000000 250.000000 200.000000";
  ASSERT_EQ(test_support::Line_Of_Byte(shipped, shipped.find(line_10)), 10);
  struct Case {
    std::string word;
    std::string shown;  // as the refusal names it
  };
  const Case cases[] = {{"abc", "abc"},  {"x1", "x1"},         {std::string(1, '\0'), "<NUL>"},
                        {"\x01", "<SOH>"}, {"\xCE", "<CE>"}, {"\xFF", "\xFF"}};
  Prepare("160", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Write_File(Annex_File("Deutschland"),
               Replaced_Once(shipped, line_10, " 350.000000 300.000000 " + c.word + " 200.000000"));
    Expect_Refused(Run(Sample()), "Das NAD \"Deutschland\" kann nicht geladen werden: der Abschnitt \"#EC3\" "
                                  "(Parameter nach EN 1993) der Datei " +
                                      Annex_File("Deutschland") + " ist besch\x84" "digt (Zeile 10: \xAE" + c.shown +
                                      "\xAF ist keine g\x81ltige Zahl)" + NOT_COMPUTED);
  }
  Write_File(Annex_File("Deutschland"), shipped);
  const auto result = Run(Sample());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "");
  batch_run::Expect_List(List(), {"NA: Deutschland\n", "max U = 0.647"}, {"kann nicht geladen"}, true);
}

// Fatigue (the 162 sample) and load introduction (the 163 sample made to
// choose "Deutschland") with the German annex file missing fail likewise.
TEST_F(Annex_Batch, FatigueAndLoadIntroductionUnderAMissingAnnexGetNoVerdict) {
  for (const auto& [application, file] : {std::pair<const char*, int>{"162", 2}, {"163", 3}}) {
    SCOPED_TRACE(application);
    Prepare(application, file);
    std::filesystem::remove(Annex_File("Deutschland"));
    std::string position = Sample();
    if (file == 3) position = Replaced_Once(position, STANDARD_KEY, GERMANY_KEY);
    Expect_Refused(Run(position),
                   "Das NAD \"Deutschland\" kann nicht geladen werden: die Datei " + Annex_File("Deutschland") +
                       " ist nicht vorhanden" + NOT_COMPUTED,
                   false);
  }
}

// The annex a position names stands after its key between « and ».  The
// plate-buckling sample (N = -1500 kN) naming "EC-Standardparameter" passes
// at U = 0.588 (gamma_M1 1.00, the hand calculation above); written without
// its quotes the name was read past and the run took "Deutschland" without
// a word (0.647): it is refused by its line (the sample's 112th, the name's)
// as the file writes it, and nothing is computed.  So is a name the file
// ends in before its ».  The key with nothing after it, «» and no key at
// all name no annex: "Deutschland" (0.647).  Lines end in turn with LF, CR
// LF and CR.
TEST_F(Annex_Batch, AnAnnexNameWithoutItsQuotesIsRefusedByItsLine) {
  const std::string unreadable = "ec3details: Die Positionsdatei B001_01.INP kann nicht gelesen werden: Zeile 112: ";
  const struct {
    const char* source;
    std::string key;      // in place of the sample's key and name
    std::string in_list;  // the annex and max U, or the refusal
    bool refused;
  } cases[] = {
      {"the recommended values", STANDARD_KEY, "NA: EC-Standardparameter\n", false},
      {"the name without its quotes", "ACTIV_NADNAME\nEC-Standardparameter",
       unreadable + "\xAE" "EC-Standardparameter\xAF ist kein Name zwischen \xAE und \xAF.", true},
      {"the name the file ends in", "ACTIV_NADNAME\n\xAE" "EC-Standard",
       unreadable + "der Name \xAE" "EC-Standard<LF>\xAF endet nicht mit \xAF.", true},
      {"the key alone", "ACTIV_NADNAME", "NA: Deutschland\n", false},
      {"an empty name", "ACTIV_NADNAME\n\xAE\xAF", "NA: Deutschland\n", false},
      {"no key", "", "NA: Deutschland\n", false},
  };
  for (const std::string& line_end : test_support::Line_Ends()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.source) + ", " + test_support::Line_End_Name(line_end));
      Prepare("160", 1);
      const std::string position = With_Line_Ends(Replaced_Once(Sample(), GERMANY_KEY, c.key), line_end);
      const auto result = Run(position);
      EXPECT_EQ(result.exit_code, 1);
      if (c.refused) {
        std::string reason = c.in_list;
        if (const std::size_t at = reason.find("<LF>"); at != std::string::npos)
          reason.replace(at, 4, line_end == "\n" ? "<LF>" : line_end == "\r" ? "<CR>" : "<CR><LF>");
        EXPECT_EQ(result.standard_error, reason + "\n");
        batch_run::Expect_List(List(), {"kann nicht gelesen werden"}, {"max U", "alte Liste"}, false);
        continue;
      }
      EXPECT_EQ(result.standard_error, "");
      const bool standard = c.key == STANDARD_KEY;
      batch_run::Expect_List(List(), {c.in_list, standard ? "max U = 0.588" : "max U = 0.647"}, {"kann nicht"}, true);
    }
  }
}

// The 163 sample chose the recommended values: they are built in, so it
// passes with either annex file missing, and nothing names "Deutschland" --
// not the default annex that the run may activate before it reads the
// position, nor its documents.
TEST_F(Annex_Batch, TheRecommendedValuesPassWithoutAnyAnnexFile) {
  for (const char* missing : {"Standard", "Deutschland"}) {
    SCOPED_TRACE(missing);
    Prepare("163", 3);
    std::filesystem::remove(Annex_File(missing));
    const auto result = Run(Sample());
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    batch_run::Expect_List(List(), {"NA: EC-Standardparameter\n", "max U = "}, {"Deutschland", "kann nicht geladen"},
                           true);
  }
}

// At the window: the plate-buckling sample (N = -1500 kN) with online
// calculation on tab 4, whose column shows the utilisation of combination 1
// at the screen point (679, 241) (register_tab_sessions_test.cpp).
class Annex_Window : public app_test::Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    std::filesystem::remove_all(tree_.file("data"));
    std::filesystem::copy(SHIPPED_DATA, tree_.file("data"), std::filesystem::copy_options::recursive);
    environment_["DATA"] = tree_.file("data");
    environment_["WKE_TRACE_DRAWING"] = "1";
  }
};

TEST_F(Annex_Window, ABoxNamesTheAnnexAndNoUtilisationIsShown) {
  using namespace app_test;
  // The annex sheet's row "Deutschland" and its OK (annex_sheets_test.cpp).
  const std::string choose_germany = std::string(ANNEX) + "click 607 467\nclick 760 639\n";
  struct Case {
    const char* source;
    const char* linked;
    bool file;
    std::string script;  // after tab 4 with online calculation on
    bool box;
    const char* shown;   // the column's last text
  };
  const Case cases[] = {
      {"German annex in place", "Deutschland", true, "", false, "0.647"},
      {"German annex missing, the position opened", "Deutschland", false, "", true, ""},
      {"recommended values, the German annex missing: no box until it is chosen", "EC-Standardparameter", false,
       choose_germany, true, ""},
      {"recommended values, the German annex chosen and in place", "EC-Standardparameter", true, choose_germany,
       false, "0.647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    std::filesystem::remove(tree_.file("trace"));
    if (!c.file) std::filesystem::remove(tree_.file("data/NAD/Deutschland.NAD"));
    Write_File(tree_.file("work/B001_01.INP"),
               Replaced_Once(Read_File(COMPONENT + "B001_01.INP"), GERMANY_KEY,
                             std::string("ACTIV_NADNAME\n\xAE") + c.linked + "\xAF"));
    const std::string named = "Das NAD \\\"Deutschland\\\" kann nicht geladen werden";
    const auto result = Run_Script("screen 1280 1024\n" + std::string(THIRD_MEMBER) + ONLINE + c.script +
                                   (c.box ? "expect_message \"" + named + "\"\n" : "") + END + END_DISCARD);
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    const std::string trace = Trace();
    EXPECT_EQ(Contains(trace, "kann nicht geladen werden"), c.box) << trace.substr(0, 4000);
    if (c.box) {
      EXPECT_EQ(Reason_Of_Box(trace, trace.find("Draw_Message \xAE" "Warnung\xAF")),
                "Das NAD \"Deutschland\" kann nicht geladen werden: die Datei " +
                    tree_.file("data/NAD/Deutschland.NAD") + " ist nicht vorhanden" + NOT_COMPUTED);
    }
    EXPECT_EQ(Text_Drawn_Before(trace, 679, 241, std::string::npos), c.shown);
    if (std::string(c.linked) == "EC-Standardparameter") {
      // Before the choice the recommended values were in force and shown.
      const std::size_t chosen = trace.find("Nationale Anwendungsdokumente");
      ASSERT_NE(chosen, std::string::npos);
      EXPECT_EQ(Text_Drawn_Before(trace, 679, 241, chosen), "0.588");
      EXPECT_FALSE(Contains(trace.substr(0, chosen), "kann nicht geladen werden"));
    }
  }
}

// The German annex file missing, cut after 300 bytes (in its EN 1993
// section) or a directory in its place, with DATA where the tests put it or
// deep in a tree of long names, the sample opened at the window, tab 4 with
// online calculation, tab 1, then saved unchanged:
//  - one box says why, titled, in lines at most 900 pixels wide in the
//    box's font, which put together give the whole reason (at the window
//    the box is as wide as its widest line, so it stays on the screen); a
//    directory is said in that box alone, not in a box of its own before
//    it (which once stood untitled, in one line 2,324 pixels wide);
//  - tab 4 marks no combination "maßgeb. Lk": nothing was computed;
//  - tab 1 says in the rows of gamma_M0 and gamma_M1 that the annex is not
//    loaded instead of showing the recommended 1.00 as the position's;
//  - the saved file keeps the position's factors of line 6 (gamma_M1 1.10,
//    gamma_M3 1.25), not the recommended ones (1.00) that the set holds
//    under the annex's name: it is the file opened, but for the online
//    switch of line 2.
// The annex in place is the contrast: no box, the mark, the values.
TEST_F(Annex_Window, AnAnnexNotInForceIsSaidInAReadableBoxAndThePagesShowNothingOfIt) {
  using namespace app_test;
  constexpr int BOX_LINE_LIMIT = 900;
  const std::string shipped = Read_File(SHIPPED_DATA + "/NAD/Deutschland.NAD");
  const std::string deep = "tief/Verzeichnis_mit_einem_recht_langen_Namen_1/Verzeichnis_mit_einem_recht_langen_Namen_2/"
                           "Verzeichnis_mit_einem_recht_langen_Namen_3/Verzeichnis_mit_einem_recht_langen_Namen_4/"
                           "DATA";
  // The shipped file cut after 300 bytes ends in line 12, the EN 1993-1-8
  // factors' line, after " 5 1" (counted by hand).
  const std::string damaged = "der Abschnitt \"#EC3\" (Parameter nach EN 1993) der Datei <file> ist besch\x84" "digt "
                              "(Zeile 12: die Datei endet hier, vor ihrem letzten Wert)";
  struct Case {
    const char* source;
    const char* data;      // DATA in the tree
    const char* contents;  // of NAD/Deutschland.NAD: none missing, "" shipped, "dir" a directory, "cut" the
                           // shipped file cut after 300 bytes
    std::string fault;     // empty: in force
  };
  const Case cases[] = {
      {"missing", "data", nullptr, "die Datei <file> ist nicht vorhanden"},
      {"cut after 300 bytes", "data", "cut", damaged},
      {"cut after 300 bytes, DATA deep in a tree of long names", deep.c_str(), "cut", damaged},
      {"a directory, DATA deep in a tree of long names", deep.c_str(), "dir",
       "die Datei <file> ist keine gew\x94hnliche Datei"},
      {"in place", "data", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SetUp();
    std::filesystem::remove(tree_.file("trace"));
    if (std::string(c.data) != "data") {
      std::filesystem::remove_all(tree_.file(c.data));
      std::filesystem::create_directories(std::filesystem::path(tree_.file(c.data)).parent_path());
      std::filesystem::rename(tree_.file("data"), tree_.file(c.data));
      environment_["DATA"] = tree_.file(c.data);
    }
    const std::string annex = tree_.file(std::string(c.data) + "/NAD/Deutschland.NAD");
    const std::string contents = c.contents ? c.contents : "missing";
    if (contents != "") std::filesystem::remove(annex);
    if (contents == "dir") std::filesystem::create_directory(annex);
    if (contents == "cut") Write_File(annex, shipped.substr(0, 300));
    const auto result =
        Run_Script("screen 1280 1024\n" + std::string(THIRD_MEMBER) + ONLINE + TAB_1 + END + END_SAVE);
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string trace = Trace();
    // The presses on the register members (ids 10000 + tab).
    const std::size_t tab_4 = trace.find("Edit_Prop_Sheet -> 10004\n");
    const std::size_t tab_1 = trace.find("Edit_Prop_Sheet -> 10001\n");
    ASSERT_LT(tab_4, tab_1);
    ASSERT_NE(tab_1, std::string::npos);

    const std::size_t box = trace.find("Draw_Message \xAE" "Warnung\xAF\n");
    if (c.fault.empty()) {
      EXPECT_EQ(box, std::string::npos);
      EXPECT_FALSE(Contains(trace, "kann nicht geladen"));
    } else if (box == std::string::npos) {
      ADD_FAILURE() << "no box titled \"Warnung\"";
    } else {
      const std::vector<std::string> lines = Box_Lines(trace, box);
      EXPECT_GE(lines.size(), 2u);
      for (const std::string& line : lines) EXPECT_LE(Width_In_Box_Font(line), BOX_LINE_LIMIT) << line;
      std::string fault = c.fault;
      fault.replace(fault.find("<file>"), 6, annex);
      EXPECT_EQ(Reason_Of_Box(trace, box), "Das NAD \"Deutschland\" kann nicht geladen werden: " + fault + NOT_COMPUTED);
      EXPECT_FALSE(Contains(trace, "PrintMessage"));
      EXPECT_EQ(trace.find("\nDraw_Message "), box - 1) << "a box before the one that names the annex";
    }

    // Tab 4: the mark only beside a computed utilisation.
    EXPECT_EQ(Contains(trace.substr(tab_4, tab_1 - tab_4), "ma\xE1geb. Lk"), c.fault.empty());
    // Tab 1: the field column of the rows of gamma_M0 and gamma_M1, at the
    // screen x 9 + 639 + 385 (content origin, right column, field) and the
    // baselines 55 + 52 and 55 + 74.
    const std::string page_1 = trace.substr(tab_1);
    EXPECT_EQ(Contains(page_1, "pxText 1033 107 \xAENAD nicht geladen\xAF"), !c.fault.empty());
    EXPECT_EQ(Contains(page_1, "pxText 1033 129 \xAENAD nicht geladen\xAF"), !c.fault.empty());
    EXPECT_EQ(Contains(page_1, "\xAE  1.10\xAF"), c.fault.empty());

    std::string expected = Read_File(COMPONENT + "B001_01.INP");
    const std::size_t line_2 = expected.find('\n') + 1;
    expected.replace(line_2, 11, " 0 1 0 0 1\n");
    const std::string saved = Work_File("B001_01.INP");
    EXPECT_EQ(saved, expected);
    const auto line_6 = [](const std::string& text) {
      std::size_t start = 0;
      for (int i = 1; i < 6; ++i) start = text.find('\n', start) + 1;
      return text.substr(start, text.find('\n', start) - start);
    };
    EXPECT_EQ(line_6(saved), " 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 "
                             "1.000000 1.000000 0.000000");
  }
}

}  // namespace
