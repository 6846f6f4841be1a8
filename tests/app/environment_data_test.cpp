// The environment's data files as something else than a file: a FIFO in the
// place of the profile tables, an annex file, the EN 1991 tables or a user
// annex once made every batch run wait until it was killed, and the window
// never showed its first screen.  Now such a file is refused at once, the
// message names it, and a batch run fails with that reason: its list says
// it and carries the failed verdict, so that no earlier pass stays.
//
// Should the program wait on a FIFO all the same, a watchdog opens it for
// writing after WATCHDOG, which ends the wait: the test then fails on the
// time taken rather than hang.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "platform/data_files.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

constexpr auto WATCHDOG = std::chrono::seconds(30);

// The data files a run of the plate-buckling sample reads, relative to the
// tree: DATA a copy of the example environment's, DRAM the run's own.
const char* const DATA_FILES[] = {
    "data/PROFIL",              // the older profile table
    "data/ProfilData.bin",      // the profile manager's database
    "data/NAD/Deutschland.NAD", // the annex in force
    "data/NAD/WUSL-Tabs.def",   // the EN 1991 table definitions
    "dram/NADS/1.NAD",          // the first user annex
};

class Environment_Data : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    for (const char* directory : {"data", "dram", "temp", "work"}) std::filesystem::remove_all(tree_.path() / directory);
    Program_Session::SetUp();
    std::filesystem::copy(std::string(EC3_SOURCE_ROOT "/examples/environment/DATA"), tree_.file("data"),
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(tree_.path() / "dram/NADS");
    environment_["DATA"] = tree_.file("data");
  }

  // Puts a FIFO in the place of the file; the run under a watchdog; the
  // time it took.
  std::chrono::steady_clock::duration Run_With_Fifo(const std::string& file, const std::vector<std::string>& extra,
                                                    const std::string& script, test_support::Process_Result* result) {
    const std::string fifo = tree_.file(file);
    std::filesystem::remove(fifo);
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0) << fifo;
    if (!script.empty()) {
      test_support::Write_File(tree_.file("script"), script);
      environment_["WKE_SCRIPT"] = tree_.file("script");
    }
    const test_support::Fifo_Watchdog watchdog(fifo, WATCHDOG);
    const auto start = std::chrono::steady_clock::now();
    *result = Run("work", extra);
    return std::chrono::steady_clock::now() - start;
  }
};

TEST_F(Environment_Data, AFifoAmongTheDataFailsABatchRunAtOnce) {
  for (const char* file : DATA_FILES) {
    SCOPED_TRACE(file);
    SetUp();
    test_support::Write_File(tree_.file("work/B001_01.OLI"), " alte Liste: Nachweis erbracht\n");
    test_support::Process_Result result;
    EXPECT_LT(Run_With_Fifo(file, {"-refresh"}, "", &result), WATCHDOG);
    EXPECT_EQ(result.exit_code, 1);
    const std::string said = Refused_Data_File_Message(tree_.file(file));
    EXPECT_TRUE(Contains(result.standard_error, said)) << result.standard_error;
    const std::string list = batch_run::Failure_Lines_Joined(Work_File("B001_01.OLI"));
    EXPECT_TRUE(Contains(list, said)) << list;
    EXPECT_FALSE(Contains(list, "Nachweis erbracht")) << list;
    EXPECT_TRUE(Contains(Read_File(tree_.file("temp/beulres.dat")), "Nachweis nicht erbracht"));
    EXPECT_TRUE(std::filesystem::is_fifo(tree_.file(file))) << "the FIFO was replaced";
  }
}

// At the window the first screen comes, with one box that names the file:
// a box titled "Lesefehler" of its own, or, for the annex in force, the
// box that says the annex is not in force and why; the run goes on without
// it and ends as the person ends it.
TEST_F(Environment_Data, AFifoAmongTheDataIsNamedAtTheWindow) {
  for (const char* file : DATA_FILES) {
    SCOPED_TRACE(file);
    SetUp();
    std::filesystem::remove(tree_.file("trace"));
    const bool annex = std::string(file) == "data/NAD/Deutschland.NAD";
    const std::string said = annex ? "Das NAD \"Deutschland\" kann nicht geladen werden: die Datei " + tree_.file(file) +
                                         " ist keine gew\x94hnliche Datei. Ohne dieses NAD wird die Position nicht "
                                         "berechnet."
                                   : Refused_Data_File_Message(tree_.file(file));
    test_support::Process_Result result;
    EXPECT_LT(Run_With_Fifo(file, {}, "screen 1280 1024\n" + std::string(TAB_2) + END + END_DISCARD, &result), WATCHDOG);
    EXPECT_EQ(result.exit_code, 0) << result.standard_error << Trace();
    const std::string trace = Trace();
    const std::size_t box = trace.find(std::string("\nDraw_Message \xAE") + (annex ? "Warnung" : "Lesefehler") + "\xAF\n");
    ASSERT_NE(box, std::string::npos) << trace;
    EXPECT_EQ(Reason_Of_Box(trace, box + 1), said);
    int naming = 0;  // the boxes that name the file
    for (std::size_t at = trace.find("\nDraw_Message "); at != std::string::npos; at = trace.find("\nDraw_Message ", at + 1))
      naming += Contains(Reason_Of_Box(trace, at + 1), tree_.file(file));
    EXPECT_EQ(naming, 1) << trace;
  }
}

}  // namespace
