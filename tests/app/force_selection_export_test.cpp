// The force selection of this machine (tools/force_selection, Vortakel.exe)
// run as the program starts it, played by its own interaction script:
//
// - It opens the export file it is given as the program opens its files: a
//   regular file only.  It once opened it with a plain fopen, which waits
//   for a writer when a FIFO stands under the name, so that the tool and the
//   program waiting for its window hung.
// - A damaged row (a token that is no finite single-precision number, a
//   value missing or too many) is named with its line and designation and
//   offered in its place, marked; chosen, it is handed over with its token
//   as written, which the program refuses by name.  It once ended the
//   reading there, so that one damaged first row hid the whole file behind
//   "enthält keine Schnittgrößen", and then was left out of the list, so
//   that the next set arrived in its place; a set with a value missing took
//   the next set's first value.
// - The heads of the six value columns stand apart: they once ran together
//   ("Vz [kN]Mx [kNm]My [kNm]Mz [kNm]").
// - The list offers at most 10,000 sets and says how many sets of the file
//   it cannot offer: the sets beyond once vanished without a word.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/px_fonts.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Write_File;

// The shipped export file: two lines of text, the control line "#S" (line
// 3) and the sets LK 1 to LK 4 on lines 4 to 7.
const std::string EXPORT_FILE = std::string(EC3_SOURCE_ROOT "/examples/component/R001.EX2");

// The mask of the six values N, V_y, V_z, M_x, M_y, M_z (0x103F).
constexpr const char* SIX_VALUES = "4159";

// Places of the tool's screen of 640 x 480: the first row of the list
// (from y 124, 18 pixels a row), OK at (560, 440), "Abbrechen" at (30, 440).
constexpr const char* CHOOSE_THE_FIRST_ROW = "click 100 133\nclick 575 451\n";
constexpr const char* CANCEL = "click 45 451\n";

class Force_Selection_Export : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(temp()); }

  std::string temp() const { return tree_.file("temp"); }
  std::string Result() const { return temp() + "/Vortakel.res"; }
  std::string Trace() const { return Read_File(tree_.file("trace")); }

  // Vortakel.exe on the export file with the mask and the tool's script.
  test_support::Process_Result Run(const std::string& export_file, const std::string& script,
                                   const char* mask = SIX_VALUES,
                                   const std::map<std::string, std::string>& more = {}) {
    Write_File(tree_.file("script"), script);
    std::map<std::string, std::string> environment = {
        {"TEMP", temp()},
        {"WKE_FORCE_SELECTION_SCRIPT", tree_.file("script")},
        {"WKE_FORCE_SELECTION_TRACE", tree_.file("trace")},
    };
    environment.insert(more.begin(), more.end());
    return test_support::Run_Process(std::string(EC3_BINARY_ROOT "/tools/force_selection/Vortakel.exe"),
                                     {"Vortakel.exe", export_file, "10000", mask, "1", "58"}, environment,
                                     tree_.path().string());
  }

  test_support::Temporary_Directory tree_;
};

TEST_F(Force_Selection_Export, AFifoInPlaceOfTheExportFileIsRefusedAndNothingIsHandedOver) {
  const std::string export_file = tree_.file("R001.EX2");
  ASSERT_EQ(mkfifo(export_file.c_str(), 0600), 0);
  const auto result = Run(export_file, "");
  EXPECT_EQ(result.exit_code, 1) << result.standard_error;
  EXPECT_FALSE(std::filesystem::exists(Result()));
  const std::string trace = Trace();
  EXPECT_NE(trace.find("Die Exportdatei " + export_file + " kann nicht gelesen werden."), std::string::npos) << trace;
}

// The shipped export file with its first set (line 4) damaged, and the
// person takes the first row offered: the damaged set, marked
// "beschädigt", handed over with its damaged token as written in place of
// each of its six values (a value missing: "(fehlt)"), so that the program
// names it.  Where a set lacks a value at its line's end, the next line
// (LK 2, six values) is no continuation of it: both are named by their
// lines and the next row is LK 3.
TEST_F(Force_Selection_Export, ADamagedSetIsOfferedMarkedAndHandedOverAsWritten) {
  const std::string sound = Read_File(EXPORT_FILE);
  const std::string first = "-120,0 385,5 142,0 12,5 8,0 1,5 LK 1 Eigengewicht + Kran mittig";
  const std::string rest = "0 0 \xAELK 1 Eigengewicht + Kran mittig\xAF \xAER001\xAF\n1 Info\n";
  ASSERT_NE(sound.find(first), std::string::npos);
  const struct {
    const char* damage;
    std::string row;
    std::string named;   // in the tool's box
    std::string handed;  // the set's line in the result file; "" not checked
  } cases[] = {
      {"words in place of numbers", "abc def 142,0 12,5 8,0 1,5 LK 1 Eigengewicht + Kran mittig",
       "Zeile 4 \xAELK 1 Eigengewicht + Kran mittig\xAF", "abc abc abc abc abc abc " + rest},
      {"nan", "-120,0 nan 142,0 12,5 8,0 1,5 LK 1 Eigengewicht + Kran mittig",
       "Zeile 4 \xAELK 1 Eigengewicht + Kran mittig\xAF", "nan nan nan nan nan nan " + rest},
      {"a thousands point", "-1.500,5 385,5 142,0 12,5 8,0 1,5 LK 1 Eigengewicht + Kran mittig",
       "Zeile 4 \xAELK 1 Eigengewicht + Kran mittig\xAF: \xAE-1.500,5\xAF", "-1.500,5 -1.500,5 -1.500,5 -1.500,5 -1.500,5 -1.500,5 " + rest},
      {"thousands commas", "1,000,000 385,5 142,0 12,5 8,0 1,5 LK 1 Eigengewicht + Kran mittig",
       "Zeile 4 \xAELK 1 Eigengewicht + Kran mittig\xAF: \xAE" "1,000,000\xAF", ""},
      {"beyond single precision", "-3e39 385,5 142,0 12,5 8,0 1,5 LK 1 Eigengewicht + Kran mittig",
       "Zeile 4 \xAELK 1 Eigengewicht + Kran mittig\xAF", ""},
      {"a value too many", "-120,0 385,5 142,0 12,5 8,0 1,5 0 LK 1 Eigengewicht + Kran mittig",
       "Zeile 4 \xAELK 1 Eigengewicht + Kran mittig\xAF: \xAE" "0\xAF ist ein Wert zu viel",
       "(zu_viel) (zu_viel) (zu_viel) (zu_viel) (zu_viel) (zu_viel) " + rest},
      {"a value missing at the line's end", "-120,0 385,5 142,0 12,5 8,0",
       "Zeilen 4 und 5 \xAELK 2 Eigengewicht + Kran Feldmitte\xAF: Zeile 4 fehlt 1 Wert, Zeile 5 h\x84lt 6 Werte", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    std::string damaged = sound;
    damaged.replace(damaged.find(first), first.size(), c.row);
    const std::string export_file = tree_.file("R001.EX2");
    Write_File(export_file, damaged);
    std::filesystem::remove(Result());
    std::filesystem::remove(tree_.file("trace"));

    const auto result = Run(export_file, CHOOSE_THE_FIRST_ROW);
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    const std::string trace = Trace();
    EXPECT_NE(trace.find("Besch\x84" "digte S\x84tze der Exportdatei " + export_file), std::string::npos) << trace;
    EXPECT_NE(trace.find(c.named), std::string::npos) << trace;
    EXPECT_NE(trace.find("Die Liste bietet sie als \"besch\x84" "digt\" an"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("keine Schnittgr\x94\xE1" "en ('#S')"), std::string::npos) << trace;
    const std::string handed = Read_File(Result());
    EXPECT_EQ(handed.substr(0, 8), "V:1\n1 6\n");
    if (!c.handed.empty()) {
      EXPECT_EQ(handed.substr(8, c.handed.size()), c.handed) << handed;
    }
    // Never a number of the damaged set, nor of the next one, handed over
    // as a sound value.
    EXPECT_EQ(handed.find("-120 "), std::string::npos) << handed;
    EXPECT_EQ(handed.find("-95 "), std::string::npos) << handed;
  }
}

// A file whose every set is damaged: the box names them, the list offers
// them marked, and the one chosen is handed over with its token.
TEST_F(Force_Selection_Export, AFileOfDamagedSetsOnlyOffersThemMarked) {
  const std::string export_file = tree_.file("R001.EX2");
  Write_File(export_file, "#S\nnan 1 2 3 4 5 LK A\n1 2 3 4 5 x LK B\n");
  const auto result = Run(export_file, CHOOSE_THE_FIRST_ROW);
  EXPECT_EQ(result.exit_code, 0) << result.standard_error;
  const std::string trace = Trace();
  EXPECT_NE(trace.find("Zeile 2 \xAELK A\xAF"), std::string::npos) << trace;
  // The last value a word of no number, with the designation after it: a
  // row lacking its sixth value.
  EXPECT_NE(trace.find("Zeile 3 \xAEx LK B\xAF: ein Wert fehlt"), std::string::npos) << trace;
  EXPECT_EQ(Read_File(Result()), "V:1\n1 6\nnan nan nan nan nan nan 0 0 \xAELK A\xAF \xAER001\xAF\n1 Info\n"
                                 "\xAER001\xAF \xAELK A\xAF \xAE\xAF \xAE\xAF \xAE\xAF\n");
}

// An empty export file, or one without the block '#S': a box says so and
// nothing is handed over.
TEST_F(Force_Selection_Export, AnEmptyExportFileIsSaid) {
  for (const char* text : {"", "Kopf ohne Block\n"}) {
    SCOPED_TRACE(text);
    const std::string export_file = tree_.file("R001.EX2");
    Write_File(export_file, text);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run(export_file, CHOOSE_THE_FIRST_ROW);
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    EXPECT_FALSE(std::filesystem::exists(Result()));
    EXPECT_NE(Trace().find("enth\x84lt keine Schnittgr\x94\xE1" "en ('#S')"), std::string::npos) << Trace();
  }
}

// The heads over the value columns as the tool draws them (its trace of
// drawing calls: "pxText X 116 «head»" on the head line, right-aligned at
// the column's right edge): between the end of one head (its x plus its
// width in the list's font 4096) and the start of the next stands at least
// the width of a blank.  The three values of the basic mode (mask 0x1015:
// N, V_z, M_y) keep their places: right edges 310, 385 and 460 from the
// list's left edge at x 20, so at 330, 405 and 480.
TEST_F(Force_Selection_Export, TheHeadsOfTheValueColumnsStandApart) {
  Init_RFont();
  const auto width = [](const std::string& text) {
    return pxQTxX(text.c_str(), static_cast<int>(text.size()), nullptr, nullptr, nullptr, nullptr);
  };
  const struct {
    const char* mode;
    const char* mask;
    std::vector<std::string> heads;
    std::vector<int> rights;  // none: wherever they fit
  } cases[] = {
      {"six values", SIX_VALUES, {"N [kN]", "Vy [kN]", "Vz [kN]", "Mx [kNm]", "My [kNm]", "Mz [kNm]"}, {}},
      {"three values", "4117", {"N [kN]", "Vz [kN]", "My [kNm]"}, {330, 405, 480}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run(EXPORT_FILE, CANCEL, c.mask, {{"WKE_TRACE_DRAWING", "1"}});
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    const std::string trace = Trace();
    std::vector<int> starts;  // of the heads, in their order
    for (const std::string& head : c.heads) {
      const std::string call = " 116 \xAE" + head + "\xAF";
      const std::size_t at = trace.find(call);
      ASSERT_NE(at, std::string::npos) << head << "\n" << trace;
      const std::size_t x = trace.rfind("pxText ", at) + 7;
      starts.push_back(std::stoi(trace.substr(x, at - x)));
    }
    for (std::size_t k = 0; k + 1 < c.heads.size(); ++k) {
      SCOPED_TRACE(c.heads[k] + " | " + c.heads[k + 1]);
      EXPECT_GE(starts[k + 1] - (starts[k] + width(c.heads[k])), width(" "));
    }
    for (std::size_t k = 0; k < c.rights.size(); ++k)
      EXPECT_EQ(starts[k] + width(c.heads[k]), c.rights[k]) << c.heads[k];
    // the last head ends before the list's slider at x 600
    EXPECT_LE(starts.back() + width(c.heads.back()), 600);
  }
}

// An export file of more sets than the list offers: the first 10,000 are
// offered (the list's rows of 18 pixels: its area 180,000 pixels high), and
// a box says, before the list, how many of the file's sets are not, as the
// program's own import says what its table does not take ("... wurden
// nicht übernommen").  The person takes the first row: LK 1 is handed over.
TEST_F(Force_Selection_Export, SetsBeyondThoseOfferedAreCounted) {
  const struct {
    int sets;
    const char* said;  // none: no box
  } cases[] = {
      {10000, nullptr},
      {10001, "1 Satz der Exportdatei %s wird nicht angeboten."},
      {10003, "3 S\x84tze der Exportdatei %s werden nicht angeboten."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sets);
    std::string file = "Export\n#S\n";
    for (int i = 1; i <= c.sets; ++i)
      file += std::to_string(i) + ",0 1,0 2,0 3,0 4,0 5,0 LK " + std::to_string(i) + "\n";
    const std::string export_file = tree_.file("R002.EX2");
    Write_File(export_file, file);
    std::filesystem::remove(Result());
    std::filesystem::remove(tree_.file("trace"));

    const auto result = Run(export_file, CHOOSE_THE_FIRST_ROW);
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    const std::string trace = Trace();
    const std::size_t list = trace.find("Resize_Origin_of_Scrollable_Area_PS 1 580 180000\n");
    EXPECT_NE(list, std::string::npos) << "10,000 rows offered";
    const std::size_t box = trace.find("Draw_Message");
    if (!c.said) {
      EXPECT_EQ(box, std::string::npos) << trace.substr(0, 2000);
    } else {
      ASSERT_NE(box, std::string::npos);
      EXPECT_LT(box, list) << "said before the list is offered";
      char said[300];
      std::snprintf(said, sizeof said, c.said, export_file.c_str());
      EXPECT_NE(trace.find("  \xAE" "Die Auswahl fasst h\x94" "chstens 10000 S\x84tze;\xAF\n  \xAE" + std::string(said) +
                           "\xAF\n", box),
                std::string::npos)
          << trace.substr(box, 400);
    }
    const std::string handed = Read_File(Result());
    EXPECT_EQ(handed.substr(0, handed.find('\n', handed.find('\n') + 1) + 1), "V:1\n1 6\n");
    EXPECT_NE(handed.find("\xAELK 1\xAF"), std::string::npos) << handed;
  }
}

}  // namespace
