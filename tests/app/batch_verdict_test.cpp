// Batch runs of the sample position and of copies of it with one change
// each, started as scripts/run-example.sh starts the program: the list, the
// result file TEMP/beulres.dat, standard error and the exit code.  A run
// that cannot compute or whose girder fails must never leave a pass: not in
// the list ("Nachweis erbracht") and not in the result file (a row "ja" or
// the verdict line of a pass), also where an earlier run had left one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using batch_run::Replaced_Once;
using batch_run::SOURCE_ROOT;
using test_support::Read_File;
using test_support::Write_File;

const std::string SAMPLE = SOURCE_ROOT + "/examples/component/B001_01.INP";

const std::string PASSED_VERDICT = "# Endergebnis: Nachweis erbracht\n";
const std::string FAILED_VERDICT = "# Endergebnis: Nachweis nicht erbracht\n";
// The line of a file that cannot be read at all (no word of it read).
const std::string UNREADABLE = "ec3details: Die Positionsdatei B001_01.INP kann nicht gelesen werden.\n";

// The line of a file that cannot be read, naming the word refused by its
// line and its reason.
std::string Unreadable(const std::string& reason) {
  return "ec3details: Die Positionsdatei B001_01.INP kann nicht gelesen werden: " + reason + ".\n";
}

// What a run leaves when an earlier run had passed.
const std::string OLD_RESULT_FILE = "# alt\n#  Lk     U     Vorauss.\n   1     0.647    ja  \n" + PASSED_VERDICT;
const std::string OLD_LIST = " alte Liste: Nachweis erbracht\n";

// The sample with one text replaced (which must be there once).
std::string Sample_With(const std::string& from, const std::string& to) {
  return Replaced_Once(Read_File(SAMPLE), from, to);
}

// The option line of the sample's buckling block: alpha_cr, L_e, location,
// c, bearing stiffener, orthotropic, transverse load, suppression, method, ...
const std::string OPTIONS = " 0.000000 0.000000 0.000000 0.000000 0 0.000000 1 1 0 1 1 0.000000 0 0 1 1 0 0";
std::string Options(const char* location, const char* bearing, const char* transverse, const char* method) {
  return std::string(" 0.000000 0.000000 0.000000 0.000000 ") + location + " 0.000000 " + bearing + " 1 " +
         transverse + " 1 " + method + " 0.000000 0 0 1 1 0 0";
}
// The sample's only combination: N = -1500 kN, V_z = 180 kN.
const std::string COMBINATION = " -1500000.000000 180000.000000 0.000000";
// The line of the transverse load: F, H, a_R, flange, s_s, ...
const std::string LOAD_LINE = " 0.000000 0.000000 0.000000 0 0.000000 0.000000 1 0.000000 0 0 0.000000";
// The switches after the version: spare, export, crane girder, direct stress
// input (a single panel of given stresses), online calculation.
const std::string SWITCHES = "\n 0 1 0 0 0\n";
// The stress combinations of the buckling block: the switch and four times
// sigma_x at the top and the bottom edge, tau and sigma_z (N/mm²).
const std::string STRESS_COMBINATIONS = "\n 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                                        "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                                        "0.000000 ";

// The sample as a single panel of given stresses (the girder's web, 1032 ×
// 6, a 2500, S235) verified by the reduced stress method under its first
// combination sigma_o, sigma_u, tau.
std::string Single_Panel_With(const char* sigma_o, const char* sigma_u, const char* tau) {
  std::string text = Sample_With(SWITCHES, "\n 0 1 0 1 0\n");
  text = Replaced_Once(text, OPTIONS, Options("0", "1", "0", "2"));
  return Replaced_Once(text, STRESS_COMBINATIONS,
                       std::string("\n 1 ") + sigma_o + " " + sigma_u + " " + tau +
                           " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                           "0.000000 0.000000 0.000000 ");
}

class Batch_Run : public ::testing::Test {
 protected:
  void SetUp() override {
    environment_ = batch_run::Example_Environment(tree_, "160");
    Write_File(tree_.file("work/B001_01.TXT"), Read_File(SOURCE_ROOT + "/examples/component/B001_01.TXT"));
    Write_File(tree_.file("work/B001_01.OLI"), OLD_LIST);
    Write_File(tree_.file("temp/beulres.dat"), OLD_RESULT_FILE);
    // An earlier run's file: written an hour before this run starts, not in
    // the same tick of the file system's clock as the run's start.
    std::filesystem::last_write_time(tree_.file("temp/beulres.dat"),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  }

  // The run with the position text (none: no position file).
  test_support::Process_Result Run(const std::string* position) {
    if (position) Write_File(tree_.file("work/B001_01.INP"), *position);
    return batch_run::Run_Batch(environment_, tree_, 1);
  }
  std::string List() const { return Read_File(tree_.file("work/B001_01.OLI")); }
  std::string Result_File() const { return Read_File(tree_.file("temp/beulres.dat")); }

  // Neither the list nor the result file says pass, and both are this run's.
  void Expect_No_Pass() const {
    const std::string list = List();
    const std::string results = Result_File();
    EXPECT_EQ(list.find(PROOF_DONE), std::string::npos) << list;
    EXPECT_NE(list.find(CAPACITY_FAILED), std::string::npos) << list;
    EXPECT_EQ(results.find(" ja "), std::string::npos) << results;
    ASSERT_GE(results.size(), FAILED_VERDICT.size()) << results;
    EXPECT_EQ(results.substr(results.size() - FAILED_VERDICT.size()), FAILED_VERDICT) << results;
    EXPECT_EQ(results.find("# alt"), std::string::npos) << results;
  }

  test_support::Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
};

// The sample as it is shipped passes with U = 0.647 (the hand calculation of
// tests/calculation/example_position_test.cpp): the control for the rows below.
TEST_F(Batch_Run, TheSamplePasses) {
  const std::string sample = Read_File(SAMPLE);
  const auto result = Run(&sample);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "");
  EXPECT_NE(List().find("max U = 0.647  <  1"), std::string::npos) << List();
  EXPECT_NE(List().find(PROOF_DONE), std::string::npos);
  const std::string results = Result_File();
  EXPECT_NE(results.find("   1     0.647    ja  \n" + PASSED_VERDICT), std::string::npos) << results;
}

// Positions whose run cannot compute or whose girder fails.
TEST_F(Batch_Run, NoPassWhereNothingWasVerifiedOrTheGirderFails) {
  struct Row {
    const char* source;
    std::function<std::string()> position;  // none: no position file
    const char* application;
    std::string standard_error;
    std::string in_list;
  } rows[] = {
      {"a verification method the program does not know", [] { return Sample_With(OPTIONS, Options("0", "1", "0", "7")); },
       "160", Unreadable("Zeile 35: \xAE" "7\xAF ist kein angebotener Wert (1 bis 2)"),
       "Die Positionsdatei B001_01.INP kann nicht gelesen werden: Zeile 35:"},
      // N_Ed = +5000 kN: A = 14,960 mm², N_pl,Rd = 235·14,960/1.0 = 3515.6 kN,
      // eta_1 = 5000/3515.6 = 1.4222 (EN 1993-1-5 4.6 with A_eff = A).
      {"tension beyond the plastic resistance", [] { return Sample_With(COMBINATION, " 5000000.000000 180000.000000 0.000000"); },
       "160", "", "|N╬\\Ed╬r|/N╬\\Rd╬r = 1.422  >  1"_cp},
      // The reduced stress method (method 2) under N_Ed = +5000 kN alone:
      // tension does not buckle, but EN 1993-1-5 10(5) holds for every
      // stress state, with rho_x = 1 the yield criterion: sigma = 5000e3/
      // 14,960 = 334.2 N/mm², U = 334.2/(235/1.10) = 1.564 in every panel.
      // The method once ended with "Nachweis nicht erforderlich" and U = 0.
      {"tension beyond the yield resistance by the reduced stress method",
       [] {
         return Replaced_Once(Sample_With(OPTIONS, Options("0", "1", "0", "2")), COMBINATION,
                              " 5000000.000000 0.000000 0.000000");
       },
       "160", "", "Gesamtausnutzung:  ╬rU = 1.564  >  1"_cp},
      // A single panel of given stresses (the sample's web 1032 × 6, a 2500,
      // S235, German annex: gamma_M1 1.1, eta 1.2) under sigma = -400 N/mm²
      // of tension with tau = 10 N/mm², by hand to EN 1993-1-5 section 10:
      // sigma_E = 189 800 (6/1032)² = 6.4156, k_tau = 5.34 + 4 (1032/2500)² =
      // 6.0216, tau_cr = 38.632; alpha_ult,k = 235/(400² + 3 10²)^(1/2) =
      // 0.58695 (10.3), alpha_cr = 38.632/10 = 3.8632, lambda_w = 0.3898 <
      // 0.83/1.2: chi_w = 1.2, tau_Rd = 1.2 235/(3^(1/2) 1.1) = 148.01; with
      // rho_x = 1, (10.5): U = ((400/213.64)² + (10/148.01)²)^(1/2) = 1.874.
      // The tension once was set to 0 and the panel passed on its shear
      // alone: lambda_w = (13.568/3.8632)^(1/2) = 1.874, chi_w = 1.37/2.574
      // = 0.532, U = 10/65.65 = 0.152.
      {"tension with shear by the reduced stress method, a single panel of given stresses",
       [] { return Single_Panel_With("-400.000000", "-400.000000", "10.000000"); }, "160", "",
       "Gesamtausnutzung:  ╬rU = 1.874  >  1"_cp},
      {"no position file", nullptr, "160", "ec3details: Die Positionsdatei B001_01.INP ist nicht vorhanden.\n",
       "Die Positionsdatei B001_01.INP ist nicht vorhanden."},
      // The file cut after 400 bytes: its line 13, the material's line of
      // 15 values, holds 4 of them (the last cut to "0.00").
      {"a damaged position file", [] { return Read_File(SAMPLE).substr(0, 400); }, "160",
       Unreadable("Zeile 13: die Datei endet hier, der Zeile fehlen 11 Werte"),
       "Die Positionsdatei B001_01.INP kann nicht gelesen werden: Zeile 13:"},
      {"a newer version", [] { return Sample_With(" 22\n", " 23\n"); }, "160",
       Unreadable("Zeile 1: Version \xAE" "23\xAF ist neuer als die des Programms (22)"),
       "Die Positionsdatei B001_01.INP kann nicht gelesen werden: Zeile 1:"},
      // 4294967295 wraps to -1, the new-position marker, in an int: read so,
      // the default girder would be computed under the user's title.
      {"a version too large for an int", [] { return Sample_With(" 22\n", " 4294967295\n"); }, "160",
       Unreadable("Zeile 1: \xAE" "4294967295\xAF liegt au\xE1" "erhalb des Zahlenbereichs"),
       "Die Positionsdatei B001_01.INP kann nicht gelesen werden: Zeile 1:"},
      {"a negative version other than -1", [] { return Sample_With(" 22\n", " -2\n"); }, "160",
       Unreadable("Zeile 1: \xAE-2\xAF ist keine Dateiversion"),
       "Die Positionsdatei B001_01.INP kann nicht gelesen werden: Zeile 1:"},
      // A NUL after N of the first combination: the word named whole, the
      // NUL by its name, in the line and the list (the NUL once ended both
      // at "\xAE-1500000").
      {"a NUL after a number", [] { return Sample_With(" -1500000.000000 ", std::string(" -1500000\0 ", 11)); },
       "160", Unreadable("Zeile 57: \xAE-1500000<NUL>\xAF ist keine g\x81ltige Zahl"),
       "Zeile 57: \xAE-1500000<NUL>\xAF ist keine"},  // the list breaks the line after it
      {"an input-check error (panel length 0)",
       [] { return Sample_With(" 0.000000 0.000000 0.000000 2500.000000", " 0.000000 0.000000 0.000000 0.000000"); },
       "160", "", "Fehler in den Eingabedaten !!"},
      {"no application number", [] { return Read_File(SAMPLE); }, "0",
       "ec3details: Die Umgebung nennt keine Anwendungsnummer (160, 162 oder 163).\n",
       "Die Umgebung nennt keine Anwendungsnummer (160, 162 oder 163)."},
      {"application number 999", [] { return Read_File(SAMPLE); }, "999",
       "ec3details: Die Anwendungsnummer 999 ist keine Ausgabe dieses Programms (160, 162 oder 163).\n",
       "Die Anwendungsnummer 999 ist keine Ausgabe"},
      {"application number 145", [] { return Read_File(SAMPLE); }, "145",
       "ec3details: Die Anwendungsnummer 145 ist keine Ausgabe dieses Programms (160, 162 oder 163).\n",
       "Die Anwendungsnummer 145 ist keine Ausgabe"},
      {"a bearing stiffener of -1", [] { return Sample_With(OPTIONS, Options("0", "-1", "0", "1")); }, "160",
       Unreadable("Zeile 35: \xAE-1\xAF ist kein angebotener Wert (0 bis 2)"), "kann nicht gelesen werden"},
      {"a load location of 9", [] { return Sample_With(" 1 0 0 0.000000 0.000000 0.000000\n", " 1 0 9 0.000000 0.000000 0.000000\n"); },
       "160", Unreadable("Zeile 42: \xAE" "9\xAF ist kein angebotener Wert (0 bis 2)"), "kann nicht gelesen werden"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = row.application;
    const std::string position = row.position ? row.position() : "";
    if (!row.position) std::filesystem::remove(tree_.path() / "work/B001_01.INP");
    const auto result = Run(row.position ? &position : nullptr);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, row.standard_error);
    EXPECT_NE(List().find(row.in_list), std::string::npos) << List();
    Expect_No_Pass();
  }
}

// A FIFO as the position file ends the run at once with the read error.
// Should the program wait for a writer all the same, a watchdog opens the
// FIFO for writing after WATCHDOG, which ends the wait: the test then fails
// on the time taken rather than hang.
TEST_F(Batch_Run, AFifoAsThePositionFileEndsTheRunAtOnce) {
  constexpr auto WATCHDOG = std::chrono::seconds(30);
  const std::string fifo = tree_.file("work/B001_01.INP");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::chrono::steady_clock::duration elapsed{};
  test_support::Process_Result result;
  {
    const test_support::Fifo_Watchdog watchdog(fifo, WATCHDOG);
    const auto start = std::chrono::steady_clock::now();
    result = Run(nullptr);
    elapsed = std::chrono::steady_clock::now() - start;
  }
  EXPECT_LT(elapsed, WATCHDOG);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, UNREADABLE);
  EXPECT_NE(List().find("Die Positionsdatei B001_01.INP kann nicht gelesen werden."), std::string::npos) << List();
  Expect_No_Pass();
}

// Patch loading on the sample (F_z,Ed = 200 kN on the top flange over s_s =
// 100 mm in the span, German annex: m_2 = 0, gamma_M1 1.1), by hand to EN
// 1993-1-5 section 6: k_F = 6 + 2 (1000/2500)² = 6.32, F_cr = 0.9·6.32·
// 210000·6³/1000 = 258.01 kN (6.5), l_y = 100 + 2·16 (1 + sqrt(280/6)) =
// 350.60 mm, F_y = 235·6·350.60 = 494.35 kN, lambda_F = sqrt(494.35/258.01)
// = 1.3842, chi_F = 0.5/1.3842 = 0.3612, F_Rd = 235·0.3612·350.60·6/1.1 =
// 162.33 kN; eta_2 = 200/162.33 = 1.232: the girder fails.
TEST_F(Batch_Run, PatchLoadingTakesTheStandardsCriticalLoad) {
  const std::string position = [] {
    std::string text = Sample_With(OPTIONS, Options("0", "1", "1", "1"));
    const std::size_t at = text.find(LOAD_LINE);
    text.replace(at, LOAD_LINE.size(), " 200000.000000 0.000000 0.000000 0 100.000000 0.000000 1 0.000000 0 0 0.000000");
    return text;
  }();
  const auto result = Run(&position);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "");
  const std::string list = List();
  EXPECT_NE(list.find("F╬\\cr╬r = 0.9╬/.╬rk╬\\F╬r╬/.╬rE╬/.╬rt╬\\w╬r³/h╬\\w╬r = 258.0 kN"_cp), std::string::npos) << list;
  EXPECT_NE(list.find("= 162.33 kN"), std::string::npos) << list;
  EXPECT_NE(list.find("F╬\\z,Ed╬r/F╬\\z,Rd╬r = 1.232  >  1"_cp), std::string::npos) << list;
  Expect_No_Pass();
}

// Without the annex files the German annex the sample names is not in
// force: the run fails with that reason, said once on standard error, and
// never computes the recommended values (gamma_M1 1.0, U = 0.588) in its
// place.
TEST_F(Batch_Run, AnAnnexNotInForceFailsTheRun) {
  const std::string not_computed = ". Ohne dieses NAD wird die Position nicht berechnet.";
  for (const char* data : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(data ? "DATA empty" : "DATA unset");
    SetUp();
    if (data)
      environment_["DATA"] = data;
    else
      environment_.erase("DATA");
    const std::string sample = Read_File(SAMPLE);
    const auto result = Run(&sample);
    EXPECT_EQ(result.exit_code, 1);
    const std::string said =
        std::string("Das NAD \"Deutschland\" kann nicht geladen werden: ") +
        (data ? "die Datei /NAD/Deutschland.NAD ist nicht vorhanden"
              : "die Umgebungsvariable DATA ist nicht gesetzt (Datei NAD/Deutschland.NAD)") +
        not_computed;
    EXPECT_EQ(result.standard_error, said + "\n");
    const std::string list = batch_run::Failure_Lines_Joined(List());
    EXPECT_NE(list.find(said), std::string::npos) << list;
    EXPECT_EQ(list.find("max U"), std::string::npos) << list;
    EXPECT_EQ(list.find("NA: "), std::string::npos) << list;
    Expect_No_Pass();
  }
}

// A batch run's list takes its page and PDF along: a page beside it (of an
// earlier run) is rendered anew from the new list, a PDF printed from an
// earlier list goes.  The sample's U = 0.647 as above.
TEST_F(Batch_Run, ThePageAndPdfBesideTheListFollowIt) {
  Write_File(tree_.file("work/B001_01.html"), "<html>" + OLD_LIST + "</html>");
  Write_File(tree_.file("work/B001_01.pdf"), "%PDF-1.4 " + OLD_LIST);
  std::filesystem::last_write_time(tree_.file("work/B001_01.pdf"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string sample = Read_File(SAMPLE);
  const auto result = Run(&sample);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "");
  const std::string page = Read_File(tree_.file("work/B001_01.html"));
  EXPECT_NE(page.find("max U = 0.647"), std::string::npos) << page;
  EXPECT_EQ(page.find("alte Liste"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(tree_.file("work/B001_01.pdf")));
}

// After every batch run the result file holds this run's verdict or is
// gone: a run that writes none of its own -- fatigue, load introduction, a
// plate-buckling position whose export switch is off -- removes the one an
// earlier run left (an earlier "Nachweis erbracht" once stood beside this
// run's failed list).  The load-introduction sample with a_o = 2.9 mm fails
// at U = 353.38·3/2.9/360 = 1.015 (its flange weld, the hand values of
// load_intro_verdict_test.cpp); the fatigue sample with staggered rail
// welds (a_w 5 mm, sections of 60 mm) fails, one weld section carrying the
// whole wheel: Δσ_z = 50 000/(5·60) = 166.67 N/mm², U = 1.15·0.397·166.67/40
// = 1.902 (input_correction_notes_test.cpp); the same with a_w 7 mm, 50 mm
// sections and the wheel 25.0000001 mm off the web is looked at for its
// result file only; the plate-buckling sample passes at 0.647 as above.
TEST_F(Batch_Run, ARunWithoutAResultFileOfItsOwnLeavesNoEarlierOne) {
  const auto component = [](const std::string& name) { return Read_File(SOURCE_ROOT + "/examples/component/" + name); };
  enum class Verdict { passes, fails, either };
  const struct {
    const char* source;
    const char* application;
    int file;
    std::function<std::string()> position;
    std::string in_list;
    Verdict verdict;
  } rows[] = {
      {"163 failing: a_o = 2.9 mm", "163", 3,
       [&] {
         return Replaced_Once(component("B001_03.INP"),
                              " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 "
                              "5.000000\n",
                              " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 2.900000 "
                              "5.000000\n");
       },
       "max U = 1.015", Verdict::fails},
      {"162 failing: staggered rail welds", "162", 2,
       [&] {
         return Replaced_Once(component("B001_02.INP"), "\n 1 1 5.000000 60.000000 0 25.000000\n",
                              "\n 1 3 5.000000 60.000000 0 25.000000\n");
       },
       "max U = 1.902", Verdict::fails},
      {"162: staggered rail welds, the wheel 25.0000001 mm off the web", "162", 2,
       [&] {
         std::string s = Replaced_Once(component("B001_02.INP"), "\n 1 1 5.000000 60.000000 0 25.000000\n",
                                       "\n 1 3 7 50 0 25.000000\n");
         s = Replaced_Once(s, "\n 50000.000000 0.000000 0.000000 0 0.000000 0.000000 1 20.000000 0 0 0.000000\n",
                           "\n 50000.000000 0.000000 0.000000 0 0.000000 25.0000001 1 20.000000 0 0 0.000000\n");
         s = Replaced_Once(s, "\n 0 0\n 0 100.000000 100.000000 0 0.000000\n",
                           "\n 0 1\n 0 100.000000 100.000000 0 0.000000\n");
         // The stiffeners welded with a_st,w = a_st,f = 4 mm (the sample's 0 is no weld).
         return Replaced_Once(s, "\n 30.000000 0.000000 0.000000 3000.000000\n",
                              "\n 30.000000 4.000000 4.000000 3000.000000\n");
       },
       "", Verdict::either},
      {"160 passing, its export switch off", "160", 1, [] { return Sample_With(SWITCHES, "\n 0 0 0 0 0\n"); },
       "max U = 0.647", Verdict::passes},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = row.application;
    const std::string name = "B001_0" + std::to_string(row.file);
    Write_File(tree_.file("work/" + name + ".TXT"), component(name + ".TXT"));
    Write_File(tree_.file("work/" + name + ".INP"), row.position());
    const auto result = batch_run::Run_Batch(environment_, tree_, row.file);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    const std::string list = Read_File(tree_.file("work/" + name + ".OLI"));
    EXPECT_NE(list.find(row.in_list), std::string::npos) << list;
    if (row.verdict != Verdict::either) {
      const bool passes = row.verdict == Verdict::passes;
      EXPECT_EQ(list.find(passes ? CAPACITY_FAILED : PROOF_DONE), std::string::npos) << list;
      EXPECT_NE(list.find(passes ? PROOF_DONE : CAPACITY_FAILED), std::string::npos) << list;
    }
    EXPECT_FALSE(std::filesystem::exists(tree_.file("temp/beulres.dat")));
  }
}

// A result file that cannot be written is said on standard error with its
// path; the list is still this run's.
TEST_F(Batch_Run, AResultFileThatCannotBeWrittenIsSaid) {
  struct Row {
    const char* source;
    bool temp_is_file;  // else TEMP unset
    std::string said;
  } rows[] = {
      {"TEMP unset", false,
       "ec3details: Die Ergebnisdatei beulres.dat kann nicht geschrieben werden: TEMP ist nicht gesetzt.\n"},
      {"TEMP a file", true, "/blocked/beulres.dat kann nicht geschrieben werden.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    if (row.temp_is_file) {
      Write_File(tree_.file("blocked"), "keine Verzeichnis");
      environment_["TEMP"] = tree_.file("blocked");
    } else {
      environment_.erase("TEMP");
    }
    const std::string sample = Read_File(SAMPLE);
    const auto result = Run(&sample);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.standard_error.find(row.said), std::string::npos) << result.standard_error;
    EXPECT_NE(List().find("max U = 0.647"), std::string::npos);
  }
}

}  // namespace
