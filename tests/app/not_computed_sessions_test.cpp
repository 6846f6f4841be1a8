// Sessions of the load-introduction edition (163) at the window, played by
// an interaction script on the screen of 1280 x 1024 pixels with the
// drawing calls in the trace: what the pages say where the run computed no
// utilisation, and the wheel moved onto the bottom flange.
//
// Places on tab 2, from the page's layout (the content area's origin at the
// screen point (9, 55), the blocks from x 20): the wheel's flange is the
// choice list whose text starts at the screen point (34, 156); its pop-up
// opens below it, the entry "Radlast am Untergurt" on its second row (y
// 180).  On the bottom flange the field of n_y has its text at (231, 200)
// and that of a_R at (231, 230) (the editor opens 8 left and 14 above
// them): they are clicked at (256, 196) and (256, 226).  (900, 900) is an
// empty spot below the preview.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <filesystem>
#include <string>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "input_sheets/session_checks.h"
#include "platform/cp850_text.h"
#include "platform/png_dump.h"
#include "support/test_support.h"
#include "widgets/list_text_on_screen.h"

namespace {

using namespace app_test;  // the main sheet's places
using batch_run::Replaced_Once;
using test_support::Read_File;

constexpr const char* EMPTY_SPOT = "click 900 900\n";
constexpr const char* ONTO_THE_BOTTOM_FLANGE = "click 100 152\nclick 100 180\n";
constexpr const char* N_Y_FIELD = "click 256 196\n";
constexpr const char* A_R_FIELD = "click 256 226\n";

// The colours of the verdicts on the screen.
constexpr int RED = 0xFF0000;
constexpr int GREY_130 = 0x828282;

// The sample of load introduction with online calculation on (line 2).
std::string Online_Sample() {
  return Replaced_Once(Read_File(COMPONENT + "B001_03.INP"), "\n 0 0 1 0 0\n", "\n 0 0 1 0 1\n");
}

// The trace from the snapshot before the one named (or the start) up to
// that snapshot: what the screen showed when it was taken.
std::string Trace_Until(const std::string& trace, const std::string& shot) {
  const std::size_t end = trace.find("snapshot \xAE" + shot + "\xAF");
  EXPECT_NE(end, std::string::npos) << shot;
  const std::size_t start = trace.rfind("snapshot \xAE", end == std::string::npos ? 0 : end - 1);
  return trace.substr(start == std::string::npos || end == std::string::npos || start > end ? 0 : start,
                      end == std::string::npos ? std::string::npos : end - (start == std::string::npos ? 0 : start));
}

// Where the text was drawn first in the part of the trace: "pxText X Y
// «text»" (a bold text is drawn twice, one pixel apart: its left stroke);
// x = -1 when it was not.
struct Place {
  int x = -1, y = -1;
};
Place Drawn(const std::string& part, const std::string& text) {
  const std::string quoted = " \xAE" + text + "\xAF";
  for (std::size_t at = part.find(quoted); at != std::string::npos; at = part.find(quoted, at + 1)) {
    const std::size_t line = part.rfind('\n', at) + 1;  // npos + 1: the first line
    Place p;
    if (part.compare(line, 7, "pxText ") == 0 && std::sscanf(part.c_str() + line, "pxText %d %d", &p.x, &p.y) == 2)
      return p;
  }
  return {};
}

// The pixels of the colour in the band of a text drawn at (x, y) of the
// snapshot, the text's width in the normal bold font (a generous 6 pixels a
// character) and its height above the baseline.
int Pixels_Of(const PNG_Image& shot, Place at, std::size_t characters, int colour) {
  int n = 0;
  for (int y = at.y - 11; y <= at.y + 2; ++y)
    for (int x = at.x; x < at.x + 6 * static_cast<int>(characters) && x < shot.width; ++x)
      if (input_sheet_test::Pixel(shot, x, y) == colour) ++n;
  return n;
}

class Not_Computed_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "163";
    environment_["WKE_TRACE_DRAWING"] = "1";
    test_support::Write_File(tree_.file("work/B001_03.TXT"), Read_File(COMPONENT + "B001_03.TXT"));
  }
  // The session on the position with the script; the snapshots it takes are
  // kept in the test's working directory for review.
  test_support::Process_Result Run_On(const std::string& position, const std::string& script,
                                      std::initializer_list<const char*> shots) {
    test_support::Write_File(tree_.file("work/B001_03.INP"), position);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script("screen 1280 1024\n" + script, "3");
    for (const char* shot : shots) {
      const std::filesystem::path taken = tree_.path() / "work" / shot;
      EXPECT_TRUE(std::filesystem::exists(taken)) << shot;
      if (std::filesystem::exists(taken))
        std::filesystem::copy_file(taken, shot, std::filesystem::copy_options::overwrite_existing);
    }
    return result;
  }
  PNG_Image Shot(const std::string& name) const {
    PNG_Image image;
    std::string error;
    EXPECT_EQ(Read_PNG_File((tree_.path() / "work" / name).c_str(), &image, &error), 0) << error;
    return image;
  }
  // The list of a batch run of the position in work.
  std::string Batch_List() {
    const auto interactive = environment_;
    environment_.erase("WKE_SCRIPT");
    for (const char* name : {"B001_03.INP", "B001_03.TXT"})
      test_support::Write_File(tree_.file(std::string("batch/") + name), Work_File(name));
    EXPECT_EQ(Run("batch", {"-refresh"}, "3").exit_code, 1);
    environment_ = interactive;
    return Read_File(tree_.file("batch/B001_03.OLI"));
  }
};

// The staggered rail welds of the sample under F_z,Ed = 80 kN, H = 8 kN at
// e_y = 25 mm: the rail foot lifts off (e = M/F > b_r/2 = 25 mm; the
// batch lists of Rail_Weld_Verdict), so the rail welds give no utilisation,
// and no ultimate maximum is computed.  The load-introduction page (tab 2)
// and the ultimate loads (tab 3) say so -- "nicht ermittelt" with "nicht ok
// !!" in red, and the list's reason below -- where they once showed
// "U_max = XXXXXX" and "U_GZT = XXXXX nicht ok !!", the sign of a
// utilisation above 999.9.  That sign stays for a computed one: the sample's
// wheel of 500,000 kN (GZT) computes utilisations far beyond, which the list
// gives as a number.
TEST_F(Not_Computed_Session, TheLoadPagesSayWhereNoUtilisationWasComputed) {
  const std::string sample = Online_Sample();
  std::string staggered = Replaced_Once(sample, "\n 1 1 7.000000 60.000000 0 25.000000\n",
                                        "\n 1 3 7.000000 50.000000 0 25.000000\n");
  staggered = Replaced_Once(staggered, " 135000.000000 13500.000000\n", " 80000.000000 8000.000000\n");
  staggered = Replaced_Once(staggered, " 66.732503 12.500000 ", " 66.732503 25.000000 ");
  const std::string huge = Replaced_Once(sample, " 135000.000000 13500.000000\n", " 500000000.000000 13500.000000\n");
  const std::string reason = "(Bedingung e = M/F \xF3 b";  // "b_r" with its index drawn apart
  const struct {
    const char* source;
    const std::string& position;
    const char* shot;  // tab 2, then tab 3 as "3_" + shot
    const char* page_value;
    int page_colour;
    const char* tab_value;
    const char* tab_verdict;
    int tab_colour;
    bool reason;
  } cases[] = {
      {"the rail foot lifts off", staggered, "lifts_off.png", "nicht ermittelt  nicht ok !!", RED, "nicht ermittelt",
       "  nicht ok !!", RED, true},
      {"a computed U above 999.9", huge, "beyond.png", "XXXXXX", GREY_130, "XXXXX", "  > 1  nicht ok !!", GREY_130,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string tab_3_shot = std::string("3_") + c.shot;
    const auto result = Run_On(c.position,
                               std::string(TAB_2) + "snapshot " + c.shot + "\n" + THIRD_MEMBER + "snapshot " +
                                   tab_3_shot + "\n" + END + END_DISCARD,
                               {c.shot, tab_3_shot.c_str()});
    ASSERT_EQ(result.exit_code, 0) << result.standard_error;
    const std::string trace = Trace();

    const std::string page = Trace_Until(trace, c.shot);
    const Place value = Drawn(page, c.page_value);
    ASSERT_NE(value.x, -1) << page;
    EXPECT_NE(Drawn(page, "Maximale Ausnutzung").x, -1);
    EXPECT_EQ(Drawn(page, reason).x != -1, c.reason) << page;
    if (c.reason) {
      EXPECT_EQ(Drawn(page, reason).y, value.y + 12);
      EXPECT_EQ(Drawn(page, "XXXXXX").x, -1);
    }
    const PNG_Image page_shot = Shot(c.shot);
    EXPECT_GT(Pixels_Of(page_shot, value, std::strlen(c.page_value), c.page_colour), 20);

    const std::string tab = Trace_Until(trace, tab_3_shot);
    const Place tab_value = Drawn(tab, c.tab_value);
    ASSERT_NE(tab_value.x, -1) << tab;
    const Place verdict = Drawn(tab, c.tab_verdict);
    EXPECT_EQ(verdict.y, tab_value.y);
    EXPECT_GT(verdict.x, tab_value.x);
    EXPECT_EQ(Drawn(tab, reason).x != -1, c.reason) << tab;
    if (c.reason) {
      // Below the line of the value, from the display's left edge.
      EXPECT_EQ(Drawn(tab, reason).x, Drawn(tab, "Ausnutzung").x);
      EXPECT_EQ(Drawn(tab, reason).y, tab_value.y + 14);
      EXPECT_EQ(Drawn(tab, "XXXXX").x, -1);
    }
    const PNG_Image tab_shot = Shot(tab_3_shot);
    EXPECT_GT(Pixels_Of(tab_shot, tab_value, std::strlen(c.tab_value), c.tab_colour), 20);
    EXPECT_GT(Pixels_Of(tab_shot, verdict, std::strlen(c.tab_verdict), RED), 20);

    // The list says the same.
    const std::string list = Batch_List();
    const std::string maximum = "Maximale Ausnutzung [";
    const std::size_t line = list.find(maximum);
    ASSERT_NE(line, std::string::npos) << list;
    const std::string gzt = "max U\xCE\\GZT\xCEr";
    const std::size_t at = list.find(gzt, line);
    ASSERT_NE(at, std::string::npos);
    if (c.reason) {
      const std::string said = " nicht ermittelt (Bedingung e = M/F \xF3 b\xCE\\r\xCEr/2 nicht erf\x81llt)";
      EXPECT_EQ(list.compare(at + gzt.size(), said.size(), said), 0) << list.substr(at, 120);
    } else {
      EXPECT_GT(std::atof(list.c_str() + at + gzt.size() + 3), 999.9) << list.substr(at, 80);
    }
  }
}

}  // namespace
