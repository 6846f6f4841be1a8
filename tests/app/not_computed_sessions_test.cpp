// Sessions of the load-introduction edition (163) and of the fatigue
// edition (162) at the window, played by an interaction script on the
// screen of 1280 x 1024 pixels with the drawing calls in the trace: what the
// pages say where the run computed no utilisation, and the wheel moved onto
// the bottom flange.
//
// Places on tab 2, from the page's layout (the content area's origin at the
// screen point (9, 55), the blocks from x 20): the wheel's flange is the
// choice list whose text starts at the screen point (34, 156); its pop-up
// opens below it, the entry "Radlast am Untergurt" on its second row (y
// 180).  On the bottom flange the field of n_y has its text at (231, 200)
// and that of a_R at (231, 230) (the editor opens 8 left and 14 above
// them): they are clicked at (256, 196) and (256, 226).  (900, 900) is an
// empty spot below the preview.
//
// On tab 2 of the fatigue edition the wheel's choice list is clicked at
// (125, 124), its entry "Radlast am Untergurt" at (120, 156); on the bottom
// flange the field of a_R has its text at (251, 181) and is clicked at
// (276, 177).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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

// A message box in the trace.
constexpr const char* BOX = "Draw_Message \xAE";

// The colours of the verdicts on the screen.
constexpr int RED = 0xFF0000;
constexpr int GREY_130 = 0x828282;
constexpr int GREEN = 0x008000;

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

// Where the text (Drawn) or a text starting with start (Drawn_Starting)
// was drawn first in the part of the trace: "pxText X Y «text»" (a bold
// text is drawn twice, one pixel apart: its left stroke); x = -1 when it
// was not.
struct Place {
  int x = -1, y = -1;
};
Place Drawn_Starting(const std::string& part, const std::string& start) {
  const std::string quoted = " \xAE" + start;
  for (std::size_t at = part.find(quoted); at != std::string::npos; at = part.find(quoted, at + 1)) {
    const std::size_t line = part.rfind('\n', at) + 1;  // npos + 1: the first line
    Place p;
    if (part.compare(line, 7, "pxText ") == 0 && std::sscanf(part.c_str() + line, "pxText %d %d", &p.x, &p.y) == 2)
      return p;
  }
  return {};
}
Place Drawn(const std::string& part, const std::string& text) { return Drawn_Starting(part, text + "\xAF"); }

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
    environment_["WKE_TRACE_DRAWING"] = "1";
    Use_Edition("163", "3");
  }
  // The edition and the sample's file number (2 fatigue, 3 load
  // introduction) of the sessions.
  void Use_Edition(const char* edition, const char* file) {
    environment_["WKE_APPLICATION_NUMBER"] = edition;
    file_ = file;
    test_support::Write_File(tree_.file("work/" + Name(".TXT")), Read_File(COMPONENT + Name(".TXT")));
  }
  std::string Name(const char* extension) const { return "B001_0" + file_ + extension; }
  // The session on the position with the script; the snapshots it takes are
  // kept in the test's working directory for review.
  test_support::Process_Result Run_On(const std::string& position, const std::string& script,
                                      std::initializer_list<const char*> shots) {
    test_support::Write_File(tree_.file("work/" + Name(".INP")), position);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script("screen 1280 1024\n" + script, file_);
    for (const char* shot : shots) {
      const std::filesystem::path taken = tree_.path() / "work" / shot;
      EXPECT_TRUE(std::filesystem::exists(taken)) << shot;
      if (std::filesystem::exists(taken))
        std::filesystem::copy_file(taken, shot, std::filesystem::copy_options::overwrite_existing);
    }
    return result;
  }
  // The session on the position with a snapshot of the page (tab 2) and
  // one of the third member's page, then ended without saving.
  test_support::Process_Result Run_Page_And_Third_Member(const std::string& position, const std::string& shot,
                                                         const std::string& third_shot) {
    return Run_On(position,
                  std::string(TAB_2) + "snapshot " + shot + "\n" + THIRD_MEMBER + "snapshot " + third_shot + "\n" +
                      END + END_DISCARD,
                  {shot.c_str(), third_shot.c_str()});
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
    for (const std::string& name : {Name(".INP"), Name(".TXT")})
      test_support::Write_File(tree_.file("batch/" + name), Work_File(name));
    EXPECT_EQ(Run("batch", {"-refresh"}, file_).exit_code, 1);
    environment_ = interactive;
    return Read_File(tree_.file("batch/" + Name(".OLI")));
  }

  std::string file_;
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
// gives as a number, and both show it with its failure, "> 1  nicht ok !!"
// in red after the grey sign (the page once showed the sign alone).
TEST_F(Not_Computed_Session, TheLoadPagesSayWhereNoUtilisationWasComputed) {
  const std::string sample = Online_Sample();
  std::string staggered = Replaced_Once(sample, "\n 1 1 7.000000 60.000000 0 25.000000\n",
                                        "\n 1 3 7.000000 50.000000 0 25.000000\n");
  staggered = Replaced_Once(staggered, " 135000.000000 13500.000000\n", " 80000.000000 8000.000000\n");
  staggered = Replaced_Once(staggered, " 66.732503 12.500000 ", " 66.732503 25.000000 ");
  const std::string huge = Replaced_Once(sample, " 135000.000000 13500.000000\n", " 500000000.000000 13500.000000\n");
  // The page names the condition with its values, as the list beside its
  // verdict (e = (80·25 + 8·30)/80 = 28.00 mm); the tab of the ultimate
  // checks the rail welds' failure.  "b_r" with its index drawn apart.
  const std::string page_reason = "(Bedingung: e = M/F = 28.00 mm > b";
  const std::string reason = "(Bedingung e = M/F \xF3 b";
  const struct {
    const char* source;
    const std::string& position;
    const char* shot;  // tab 2, then tab 3 as "3_" + shot
    const char* page_value;
    int page_colour;
    const char* page_verdict;  // in red after the value; none: the value holds it
    const char* tab_value;
    const char* tab_verdict;
    int tab_colour;
    bool reason;
  } cases[] = {
      {"the rail foot lifts off", staggered, "lifts_off.png", "nicht ermittelt  nicht ok !!", RED, nullptr,
       "nicht ermittelt", "  nicht ok !!", RED, true},
      {"a computed U above 999.9", huge, "beyond.png", "XXXXXX", GREY_130, "  > 1  nicht ok !!", "XXXXX",
       "  > 1  nicht ok !!", GREY_130, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string tab_3_shot = std::string("3_") + c.shot;
    const auto result = Run_Page_And_Third_Member(c.position, c.shot, tab_3_shot);
    ASSERT_EQ(result.exit_code, 0) << result.standard_error;
    const std::string trace = Trace();

    const std::string page = Trace_Until(trace, c.shot);
    const Place value = Drawn(page, c.page_value);
    ASSERT_NE(value.x, -1) << page;
    EXPECT_NE(Drawn(page, "Maximale Ausnutzung").x, -1);
    EXPECT_EQ(Drawn(page, page_reason).x != -1, c.reason) << page;
    if (c.reason) {
      EXPECT_EQ(Drawn(page, page_reason).y, value.y + 12);
      EXPECT_EQ(Drawn(page, "XXXXXX").x, -1);
    }
    const PNG_Image page_shot = Shot(c.shot);
    EXPECT_GT(Pixels_Of(page_shot, value, std::strlen(c.page_value), c.page_colour), 20);
    if (c.page_verdict) {
      const Place verdict = Drawn(page, c.page_verdict);
      ASSERT_NE(verdict.x, -1) << page;
      EXPECT_EQ(verdict.y, value.y);
      EXPECT_GT(verdict.x, value.x);
      EXPECT_GT(Pixels_Of(page_shot, verdict, std::strlen(c.page_verdict), RED), 20);
      EXPECT_GT(Pixels_Of(page_shot, Drawn(page, "U     ="), 1, RED), 5);  // "U" in the verdict's colour
    }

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

// The count of the calls in the part of the trace (a box: "Draw_Message «").
int Count(const std::string& part, const std::string& call) {
  int n = 0;
  for (std::size_t at = part.find(call); at != std::string::npos; at = part.find(call, at + call.size())) ++n;
  return n;
}

// The lines of the one box in the part of the trace ("Draw_Message «title»"
// and its lines "  «line»"), the title first; none when there is not
// exactly one.
std::vector<std::string> The_Box(const std::string& part) {
  const std::string call = BOX;
  if (Count(part, call) != 1 || Count(part, "PrintMessage") != 0) return {};
  std::vector<std::string> lines;
  std::size_t at = part.find(call) + call.size() - 1;
  for (;;) {
    const std::size_t close = part.find('\xAF', at);
    lines.push_back(part.substr(at + 1, close - at - 1));
    at = close + 2;  // past the closing quote and the line end
    if (part.compare(at, 3, "  \xAE") != 0) break;
    at += 2;
  }
  return lines;
}

// The sample at the window, online calculation on: its wheel moved onto
// the bottom flange.  Its new distances n_y and a_R are not made up -- a
// guessed distance could pass a crane that fails -- but marked on the page
// as still to be given, nothing is computed and the page's utilisation says
// so with the list's reason, and no box asks for them: the wheel once
// arrived with two untitled boxes about fields the person had not seen yet,
// and every entry after brought them again.  A box answers what the person
// types, titled as the box of a refused value: a_R typed as 0 brings the
// one of the axle distance; a_R = 400 cm none; n_y = 150 mm, beyond the
// flange's fillet, the one of the lever arm with the values of its list
// line.  By hand (EN 1993-6 Table 6.2): b_fu 320, t_w 12, a_u 5 mm welded,
// s = √2·5 = 7.07 mm: m = (320 - 12)/2 - 0.8·7.07 - 150 = -1.657 mm.  The
// saved position holds what was typed, and its list the lever arm's line.
TEST_F(Not_Computed_Session, TheWheelOnTheBottomFlangeAwaitsItsDistancesWithoutABox) {
  const auto result = Run_On(Online_Sample(),
                             std::string(TAB_2) + ONTO_THE_BOTTOM_FLANGE + EMPTY_SPOT + "snapshot bottom_flange.png\n" +
                                 A_R_FIELD + "type \"0\"\n" + EMPTY_SPOT + "snapshot a_R_0.png\n" + A_R_FIELD +
                                 "type \"400\"\n" + EMPTY_SPOT + "snapshot a_R_400.png\n" + N_Y_FIELD +
                                 "type \"150\"\n" + EMPTY_SPOT + "snapshot n_y_150.png\n" + EMPTY_SPOT +
                                 "snapshot after.png\n" + END + END_SAVE,
                             {"bottom_flange.png", "after.png"});
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;
  const std::string trace = Trace();

  // Moved: no box; the two fields marked, the utilisation not computed.
  const std::string moved = Trace_Until(trace, "bottom_flange.png");
  EXPECT_EQ(Count(moved, BOX), 0) << moved;
  EXPECT_EQ(Count(moved, "PrintMessage"), 0);
  const Place n_y_mark = Drawn(moved, "noch nicht angegeben");
  ASSERT_NE(n_y_mark.x, -1) << moved;
  EXPECT_EQ(n_y_mark.y, 200 + 13);  // below the field of n_y
  EXPECT_NE(moved.find("pxText 231 243 \xAEnoch nicht angegeben\xAF"), std::string::npos) << "below the one of a_R";
  const Place value = Drawn(moved, "nicht ermittelt  nicht ok !!");
  ASSERT_NE(value.x, -1) << moved;
  // The reason the list gives beside its verdict: the first refusal.
  EXPECT_EQ(Drawn(moved, "(Fehler: Abstand der Radachsen)").y, value.y + 12);
  EXPECT_GT(Pixels_Of(Shot("bottom_flange.png"), value, 28, RED), 20);

  const std::vector<std::string> a_R_box = The_Box(Trace_Until(trace, "a_R_0.png"));
  EXPECT_EQ(a_R_box, (std::vector<std::string>{"Eingabefehler", "Fehler: Abstand der Radachsen a_R zu gering !"}));
  EXPECT_EQ(Count(Trace_Until(trace, "a_R_400.png"), BOX), 0);

  const std::vector<std::string> lever_box = The_Box(Trace_Until(trace, "n_y_150.png"));
  ASSERT_EQ(lever_box.size(), 3u) << Trace_Until(trace, "n_y_150.png");
  EXPECT_EQ(lever_box[0], "Eingabefehler");
  EXPECT_EQ(lever_box[1], "Fehler: Abstand der Räder vom seitlichen Flanschrand zu groß !"_cp);
  const std::string& values = lever_box[2];
  const std::string m = "m = (b_fu - t_w)/2 - 0.8×s - n = "_cp;
  ASSERT_NE(values.find(m), std::string::npos) << values;
  EXPECT_NEAR(std::atof(values.c_str() + values.find(m) + m.size()), 154.0 - 0.8 * std::sqrt(2.0) * 5.0 - 150.0, 0.05)
      << values;
  // The operands, named at the line's end, to the digits the line gives.
  const struct {
    const char* name;
    double value;
  } operands[] = {{"b_fu = ", 320.0}, {"t_w = ", 12.0}, {"s = ", std::sqrt(2.0) * 5.0}, {"n = ", 150.0}};
  for (const auto& operand : operands) {
    const std::size_t at = values.rfind(operand.name);
    ASSERT_NE(at, std::string::npos) << operand.name << " in " << values;
    EXPECT_NEAR(std::atof(values.c_str() + at + std::strlen(operand.name)), operand.value, 0.05) << values;
  }

  // Nothing more: the findings that stand have had their boxes.
  const std::size_t last = trace.find("snapshot \xAEn_y_150.png\xAF");
  EXPECT_EQ(Count(trace.substr(last), BOX), 0);
  EXPECT_EQ(Count(trace, "PrintMessage"), 0);

  // The box's values are its list line's; the position keeps what was typed.
  const std::string list = Work_File("B001_03.OLI");
  const std::size_t line = list.find("Fehler: Hebelarm des Rads am Untergurt"_cp);
  ASSERT_NE(line, std::string::npos) << list;
  EXPECT_EQ(Box_Text_Of_List_Text(list.substr(line, list.find('\n', line) - line)).find(values), 0u);
  EXPECT_NE(list.find("Fehler in den Eingabedaten"), std::string::npos);
  EXPECT_EQ(Batch_List(), list);
  Position_Record saved;
  ASSERT_TRUE(input_sheet_test::Read_Saved_Position(tree_.file("work/B001_03.INP"), &saved));
  EXPECT_EQ(saved.load_flange, LOAD_FLANGE_BOTTOM);
  EXPECT_EQ(saved.n_y, 150.0);
  EXPECT_EQ(saved.a_R, 4000.0);
}

// The wheel on the bottom flange as above: each distance typed is given
// from then on and its box, if any, comes at once, naming that field.  a_R
// typed as 0 brings the box of the axle distance and loses its mark "noch
// nicht angegeben" (it once kept it); n_y = 150 mm, beyond the flange's
// fillet (m = -1.657 mm by hand, above), brings the box of the lever arm
// at once, whether a_R was typed before or not yet (it once came only with
// the next entry of a_R, and typed first it brought none, the check ending
// on the missing a_R).  A distance never typed keeps its mark and has no
// box, also when the position is saved.
TEST_F(Not_Computed_Session, EachWheelDistanceTypedIsGivenAndBringsItsOwnBoxAtOnce) {
  const std::string axle_box = "Fehler: Abstand der Radachsen a_R zu gering !";
  const std::string lever_box = "Fehler: Abstand der Räder vom seitlichen Flanschrand zu groß !"_cp;
  const std::string mark = " \xAEnoch nicht angegeben\xAF";
  struct Step {
    const char* field;
    const char* typed;
    const char* shot;
    std::string box;  // the box's first line below its title
    bool n_y_marked, a_R_marked;
  };
  const struct {
    const char* source;
    std::vector<Step> steps;
  } cases[] = {
      {"a_R = 0, then n_y = 150 mm",
       {{A_R_FIELD, "0", "a_R_0.png", axle_box, true, false}, {N_Y_FIELD, "150", "n_y_150.png", lever_box, false, false}}},
      {"n_y = 150 mm before a_R", {{N_Y_FIELD, "150", "n_y_first.png", lever_box, false, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    std::string script = std::string(TAB_2) + ONTO_THE_BOTTOM_FLANGE + EMPTY_SPOT;
    for (const Step& step : c.steps)
      script += std::string(step.field) + "type \"" + step.typed + "\"\n" + EMPTY_SPOT + "snapshot " + step.shot + "\n";
    const auto result = Run_On(Online_Sample(), script + END + END_SAVE, {});
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string trace = Trace();
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.shot);
      const std::string part = Trace_Until(trace, step.shot);
      const std::vector<std::string> box = The_Box(part);
      ASSERT_GE(box.size(), 2u) << part;
      EXPECT_EQ(box[0], "Eingabefehler");
      EXPECT_EQ(box[1], step.box);
      // The page as the entry left it: its last painting before the shot.
      const std::size_t painted = part.rfind("paint area ");
      ASSERT_NE(painted, std::string::npos) << part;
      const std::string page = part.substr(painted);
      EXPECT_EQ(Contains(page, "pxText 231 213" + mark), step.n_y_marked) << "below the field of n_y";
      EXPECT_EQ(Contains(page, "pxText 231 243" + mark), step.a_R_marked) << "below the field of a_R";
    }
    const std::size_t last = trace.find(std::string("snapshot \xAE") + c.steps.back().shot + "\xAF");
    EXPECT_EQ(Count(trace.substr(last), BOX), 0) << "a box on saving";
  }
}

// The sample with staggered rail welds at e_y = 24 mm under F_z,Ed = 60 kN
// and H = 2.6 kN (GZT): the rail foot lifts off -- by hand M = F·|e_y| +
// H·h = 60·24 + 2.6·30 = 1518 kNmm, e = M/F = 25.30 mm > b_r/2 = 25 mm --
// so the rail welds, an ultimate check, give no utilisation and the run
// fails as a whole.  The page of the run's maximum (tab 2) and the tab of
// the ultimate limit state (tab 3) say "nicht ermittelt" with that reason;
// the tab of the serviceability limit state (tab 4) shows what its own
// checks computed, with its verdict and no reason, the value of the list's
// line "max U_GZG" (it once said "nicht ermittelt nicht ok !!" without a
// reason: a run that failed as a whole failed every maximum).  Mirror: the
// same position with continuous welds, which hold (the check of the web
// under the wheel does not involve the fastening), passes with the same
// U_GZG on tab 4.
TEST_F(Not_Computed_Session, TheServiceabilityTabOfARunThatFailedShowsItsOwnLimitState) {
  std::string failing = Replaced_Once(Online_Sample(), "\n 1 1 7.000000 60.000000 0 25.000000\n",
                                      "\n 1 3 7.000000 50 0 25.000000\n");
  failing = Replaced_Once(failing, " 66.732503 12.500000 ", " 66.732503 24.000000 ");
  failing = Replaced_Once(failing, " 135000.000000 13500.000000\n", "60000 2600.0\n");
  const std::string mirror =
      Replaced_Once(failing, "\n 1 3 7.000000 50 0 25.000000\n", "\n 1 1 7.000000 50 0 25.000000\n");
  const std::string reason = "(Bedingung e = M/F \xF3 b";
  // The page names the condition with its values (e = (60·24 + 2.6·30)/60 =
  // 25.30 mm), the tab of the ultimate checks the rail welds' failure.
  const std::string page_reason = "(Bedingung: e = M/F = 25.30 mm > b";
  const std::string gzg = "max U\xCE\\GZG\xCEr = ";
  const std::string script = std::string(TAB_2) + "snapshot run_2.png\n" + THIRD_MEMBER + "snapshot run_3.png\n" +
                             FOURTH_MEMBER + "snapshot run_4.png\n" + END + END_DISCARD;
  std::string mirror_value;
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "continuous welds (mirror)" : "staggered welds, the rail foot lifts off");
    const auto result = Run_On(held ? mirror : failing, script, {});
    ASSERT_EQ(result.exit_code, 0) << result.standard_error;
    const std::string trace = Trace();
    const std::string list = Batch_List();
    const std::size_t at = list.find(gzg);
    ASSERT_NE(at, std::string::npos) << list;
    const std::string value = list.substr(at + gzg.size(), 5);
    EXPECT_EQ(held, Contains(list, "Nachweis erbracht"));
    if (held) mirror_value = value;
    EXPECT_EQ(value, mirror_value);

    // Tab 4: the value of its limit state with its verdict, no reason.
    const std::string tab_4 = Trace_Until(trace, "run_4.png");
    const Place shown = Drawn(tab_4, value);
    ASSERT_NE(shown.x, -1) << tab_4;
    const Place verdict = Drawn(tab_4, "  \xF3 1  ok");
    EXPECT_EQ(verdict.y, shown.y);
    EXPECT_GT(Pixels_Of(Shot("run_4.png"), shown, value.size(), GREEN), 20);
    EXPECT_EQ(Drawn(tab_4, "nicht ermittelt").x, -1);
    EXPECT_EQ(Drawn(tab_4, reason).x, -1);

    // Tabs 2 and 3: the run's failure with its reason, where it belongs.
    const std::string page = Trace_Until(trace, "run_2.png");
    const std::string tab_3 = Trace_Until(trace, "run_3.png");
    EXPECT_EQ(Drawn(page, "nicht ermittelt  nicht ok !!").x != -1, !held) << page;
    EXPECT_EQ(Drawn(page, page_reason).x != -1, !held);
    EXPECT_EQ(Drawn(tab_3, "nicht ermittelt").x != -1, !held) << tab_3;
    EXPECT_EQ(Drawn(tab_3, reason).x != -1, !held);
  }
}

// A notch point's row as the table writes it: y_f and z_f, "%7.1lf /
// %-7.1lf".
std::string Point_Row(double y, double z) {
  char row[48];
  std::snprintf(row, sizeof row, "%7.1lf / %-7.1lf", y, z);
  return row;
}

// The fatigue sample at the window, online calculation on: its run lists
// the top flange's notch points (point 1 at (-150, 0) mm, the flange's edge
// on the sample's HE 400 A, b 300, h 390, t_f 19, t_w 11 mm) with their
// verdicts.  The wheel moved onto the bottom flange: a_R is marked as still
// to be given and nothing is computed.  Tab 2 ("Ermüdung") and tab 4
// ("Lasten") say "nicht ermittelt" with the reason, as the load
// introduction does, and tab 3 ("Kerbfälle") lists and draws no point and
// no verdict, its maximum with the same reason: tab 3 once listed the last
// run's top-flange points, each with a green "ok", beside the wheels on the
// bottom flange, and tab 2 showed no utilisation at all.  a_R = 40 cm typed:
// tab 3 lists the points of the bottom flange -- the wheel's at (n_y -
// b_fu/2, h - t_fu) = (20 - 150, 390 - 19) = (-130, 371) mm and its mirror
// -- and the result the batch list of the saved position gives: no maximum,
// the flange's transverse range exceeding its limit, with that reason.
TEST_F(Not_Computed_Session, TheFatiguePagesShowNoPointOfTheLastRunAfterTheWheelMoved) {
  Use_Edition("162", "2");
  const std::string sample =
      Replaced_Once(Read_File(COMPONENT + "B001_02.INP"), "\n 0 0 1 0 0\n", "\n 0 0 1 0 1\n");
  const auto result = Run_On(sample,
                             std::string(THIRD_MEMBER) + "snapshot notch_before.png\n" + TAB_2 +
                                 "click 125 124\nclick 120 156\n" + EMPTY_SPOT + "snapshot fatigue_moved.png\n" +
                                 THIRD_MEMBER + "snapshot notch_moved.png\n" + FOURTH_MEMBER +
                                 "snapshot loads_moved.png\n" + TAB_2 + "click 276 177\ntype \"40\"\n" +
                                 EMPTY_SPOT + THIRD_MEMBER + "snapshot notch_a_R.png\n" + END + END_SAVE,
                             {"notch_before.png", "fatigue_moved.png", "notch_moved.png", "notch_a_R.png"});
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;
  const std::string trace = Trace();
  // The reason the list gives beside its verdict: the first refusal.
  const std::string input_error = "(Fehler: Abstand der Radachsen)";

  const std::string before = Trace_Until(trace, "notch_before.png");
  EXPECT_NE(Drawn(before, Point_Row(-150.0, 0.0)).x, -1) << before;
  EXPECT_NE(Drawn(before, "ok").x, -1);
  const std::string point_16 = "\xAE" "16\xAF";  // the number of the flange's other edge, table and drawing
  EXPECT_TRUE(Contains(before, point_16));

  const std::string moved = Trace_Until(trace, "fatigue_moved.png");
  EXPECT_NE(Drawn(moved, "noch nicht angegeben").x, -1) << moved;
  const Place value = Drawn(moved, "nicht ermittelt  nicht ok !!");
  ASSERT_NE(value.x, -1) << moved;
  EXPECT_EQ(Drawn(moved, input_error).y, value.y + 12);
  EXPECT_GT(Pixels_Of(Shot("fatigue_moved.png"), value, 28, RED), 20);

  const std::string notch = Trace_Until(trace, "notch_moved.png");
  EXPECT_EQ(Drawn(notch, Point_Row(-150.0, 0.0)).x, -1) << notch;
  EXPECT_EQ(Drawn(notch, "ok").x, -1);
  EXPECT_EQ(Drawn(notch, "nicht ok").x, -1);
  EXPECT_FALSE(Contains(notch, point_16));  // no point number, in the table or the drawing
  const Place maximum = Drawn(notch, "nicht ermittelt  nicht ok !!");
  ASSERT_NE(maximum.x, -1) << notch;
  EXPECT_EQ(Drawn(notch, input_error).y, maximum.y + 12);

  const std::string loads = Trace_Until(trace, "loads_moved.png");
  const Place tab_value = Drawn(loads, "nicht ermittelt");
  ASSERT_NE(tab_value.x, -1) << loads;
  EXPECT_EQ(Drawn(loads, "  nicht ok !!").y, tab_value.y);
  EXPECT_EQ(Drawn(loads, input_error).y, tab_value.y + 14);

  // The last build of tab 3 before the snapshot (tab 2 was drawn before it).
  std::string given = Trace_Until(trace, "notch_a_R.png");
  given = given.substr(std::min(given.size(), given.rfind("\xAEPkt.\xAF")));
  for (const double y : {-130.0, 130.0}) EXPECT_NE(Drawn(given, Point_Row(y, 371.0)).x, -1) << y << "\n" << given;
  EXPECT_NE(Drawn(given, Point_Row(-150.0, 0.0)).x, -1);  // the flange's edge stays a point
  EXPECT_EQ(Drawn(given, input_error).x, -1);
  // The flange's transverse bending under the wheel exceeds 1.5·f_y (its
  // σ_uy of 534.6 N/mm² at the least, the wheel alone without its
  // neighbour, against 1.5·235 = 352.5 N/mm²): the run fails on the range
  // limit as the list says, and the page gives that reason.  (The range was
  // once checked nowhere, and the page showed a utilisation.)
  const std::string list = Batch_List();
  EXPECT_EQ(Max_U_Of_List(list), -1.0);
  const std::string range_failure = "Die Spannungsschwingbreite überschreitet den zulässigen Wert (EC 3-1-9, 8(1))"_cp;
  EXPECT_TRUE(Contains(list, "ú╠╬\\y,Ed╬r = "_cp)) << list;
  EXPECT_TRUE(Contains(list, range_failure)) << list;
  const Place maximum_given = Drawn(given, "nicht ermittelt  nicht ok !!");
  ASSERT_NE(maximum_given.x, -1) << given;
  EXPECT_EQ(Drawn(given, "(" + range_failure + ")").y, maximum_given.y + 12) << given;
}

// The fatigue sample with staggered rail welds of 50 mm sections and the
// wheel at e_y = 30 mm: the rail foot lifts off (162 has no lateral force:
// e = M/F = |e_y| = 30 mm > b_r/2 = 50/2 = 25 mm), the rail-weld points fail
// and no maximum is computed.  Tabs 2, 3 and 4 say "nicht ermittelt" with
// the reason the list gives beside its failed verdict, the failed point
// that governs and its condition (tab 2 and tab 4 once gave none).
TEST_F(Not_Computed_Session, TheFatiguePagesGiveTheReasonOfTheFailedPoints) {
  Use_Edition("162", "2");
  std::string position =
      Replaced_Once(Read_File(COMPONENT + "B001_02.INP"), "\n 0 0 1 0 0\n", "\n 0 0 1 0 1\n");
  position = Replaced_Once(position, "\n 1 1 5.000000 60.000000 0 25.000000\n",
                           "\n 1 3 7.000000 50.000000 0 25.000000\n");
  position = Replaced_Once(position, "\n 0 0\n 0 100.000000 100.000000 0 0.000000\n",
                           "\n 0 1\n 0 100.000000 100.000000 0 0.000000\n");
  // The transverse stiffeners the eccentric wheel asks for, welded to the
  // web and flanges (a_st,w = a_st,f = 4 mm; the sample's 0 is refused as no weld).
  position = Replaced_Once(position, "\n 30.000000 0.000000 0.000000 3000.000000\n",
                           "\n 30.000000 4.000000 4.000000 3000.000000\n");
  position = Replaced_Once(position, " 50000.000000 0.000000 0.000000 0 0.000000 0.000000 1 20.000000",
                           " 50000.000000 0.000000 0.000000 0 0.000000 30.000000 1 20.000000");
  const auto result = Run_On(position,
                             std::string(TAB_2) + "snapshot lifts_2.png\n" + THIRD_MEMBER + "snapshot lifts_3.png\n" +
                                 FOURTH_MEMBER + "snapshot lifts_4.png\n" + END + END_DISCARD,
                             {"lifts_2.png"});
  ASSERT_EQ(result.exit_code, 0) << result.standard_error;
  const std::string trace = Trace();
  // Each gives the reason the list gives beside its verdict: the failed
  // point that governs, with its condition.
  const std::string reason = "(Ermüdungsnachweis [Pkt. 29]: Bedingung e = M/F ≤ b"_cp;
  const struct {
    const char* shot;
    const char* value;
    int reason_dy;
  } tabs[] = {{"lifts_2.png", "nicht ermittelt  nicht ok !!", 12},
              {"lifts_3.png", "nicht ermittelt  nicht ok !!", 12},
              {"lifts_4.png", "nicht ermittelt", 14}};
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.shot);
    const std::string part = Trace_Until(trace, tab.shot);
    const Place value = Drawn(part, tab.value);
    ASSERT_NE(value.x, -1) << part;
    EXPECT_EQ(Drawn(part, reason).y, value.y + tab.reason_dy);
  }
  EXPECT_TRUE(Contains(Batch_List(), "Ermüdungsnachweis [Pkt. 29]: Bedingung e = M/F ≤ b"_cp));
  EXPECT_TRUE(Contains(Batch_List(), "e = M/F = 30.00 mm > b\xCE\\r\xCEr/2 = 25.0 mm"));
}

}  // namespace

// The plate-buckling sample (B001_01.INP) at the window, online calculation
// on, in two girders whose run fails where no utilisation above 1 says so:
//
// - as a T girder (line 26, kind 11) by the effective cross-section method,
//   which is not carried out for it ("nicht zugelassen"): the list's result
//   table says "---", so the buckling page (tab 2) says "nicht ermittelt"
//   with the list's reason below, as the 162 and 163 pages do, and the
//   loads tab (the third member) "nicht ermittelt" beside the combination
//   (the page once showed a utilisation the list did not have);
// - with a longitudinal stiffener 80 × 8 mm at mid-depth of a web 12.35 mm
//   thick (I_sl/I_pl = 9.3 < 25, tests/app/failed_verdict_reasons_test.cpp):
//   computed, yet failed by its reason, so both pages show the list's max U
//   red and "nicht ok !!", the reason below (the loads tab once showed it
//   green as a pass);
// - with M_z = 150 kNm beside its N and V_z, a force the method does not
//   take (its M_z term alone is 1.53 by EN 1993-1-5 4.6(1),
//   tests/app/entered_forces_verdict_test.cpp): the verified U 0.647 red,
//   "nicht ok !!", and the component named below (the page once showed the
//   pass of what was verified); the loads tab shows the six forces, M_z
//   among them.
TEST_F(Not_Computed_Session, ThePlateBucklingPagesShowAFailedRunAsTheListDoes) {
  Use_Edition("160", "1");
  const std::string sample = With_Value(Read_File(COMPONENT + "B001_01.INP"), 2, 5, "1");
  const std::string t_girder = With_Value(sample, 26, 2, "11");
  std::string stiffened = With_Value(sample, 26, 4, "12.345679");
  stiffened = With_Value(stiffened, 64, 1, "1");
  for (const auto& [k, value] : {std::pair{1, "1"}, {2, "516.000000"}, {3, "0.000000"}, {4, "2"}})
    stiffened = With_Value(stiffened, 65, k, value);
  for (const auto& [k, value] : {std::pair{2, "1"}, {3, "80.000000"}, {4, "8.000000"}})
    stiffened = With_Value(stiffened, 67, k, value);
  const std::string weak_axis = With_Value(sample, 57, 5, "150000000.000000");
  const std::string red_nein = "\xCE{C 1 230 0 0}nein";
  const struct {
    const char* source;
    const std::string& position;
    const char* shot;    // tab 2, then the loads tab as "4_" + shot
    bool computed;       // the list gives a max U
    const char* reason;  // the start of the reason below the page's maximum
  } cases[] = {
      {"a T girder by the effective cross-section method", t_girder, "t_girder.png", false,
       "(Das Verfahren der wirksamen Querschnittsfl\x84" "chen ist f\x81" "r diesen Profiltyp nicht zugelassen)"},
      {"a stiffener below its minimum stiffness", stiffened, "stiffener.png", true,
       "(Mindeststeifigkeit der L\x84" "ngssteife I"},
      {"a weak-axis moment the method does not take", weak_axis, "weak_axis.png", true,
       "(Nicht ber\x81" "cksichtigt: M"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string tab_shot = std::string("4_") + c.shot;
    const auto result = Run_Page_And_Third_Member(c.position, c.shot, tab_shot);
    ASSERT_EQ(result.exit_code, 0) << result.standard_error;
    const std::string trace = Trace();

    // The list: the combination "nein", its U "---" or the maximum given.
    const std::string list = Batch_List();
    const std::size_t row = list.find("\n 1   ", list.find("Vorauss."));
    ASSERT_NE(row, std::string::npos) << list;
    const std::string row_text = list.substr(row + 1, list.find('\n', row + 1) - row - 1);
    EXPECT_NE(row_text.find(red_nein), std::string::npos) << row_text;
    EXPECT_EQ(row_text.find("---") != std::string::npos, !c.computed) << row_text;
    std::string value_text = "nicht ermittelt";
    if (c.computed) {
      const std::size_t at = list.find("max U = ");
      ASSERT_NE(at, std::string::npos) << list;
      value_text = list.substr(at + 8, 5);
    }
    const std::string shown = value_text + "  nicht ok !!";

    const std::string page = Trace_Until(trace, c.shot);
    const Place value = Drawn(page, shown);
    ASSERT_NE(value.x, -1) << page;
    EXPECT_GT(Pixels_Of(Shot(c.shot), value, shown.size(), RED), 20);
    EXPECT_GT(Pixels_Of(Shot(c.shot), Drawn(page, "U     ="), 1, RED), 5);
    const Place reason = Drawn_Starting(page, c.reason);
    EXPECT_EQ(reason.x, Drawn(page, "Maximale Ausnutzung").x) << page;
    EXPECT_EQ(reason.y, value.y + 22);

    const std::string tab = Trace_Until(trace, tab_shot);
    const Place tab_value = Drawn(tab, c.computed ? shown : value_text);
    ASSERT_NE(tab_value.x, -1) << tab;
    EXPECT_GT(Pixels_Of(Shot(tab_shot), tab_value, value_text.size(), RED), 20);
    EXPECT_EQ(Drawn(tab, "XXXXXX").x, -1);
    // The weak-axis moment that fails the run stands in the loads tab's
    // table, where it can be changed.
    if (&c.position == &weak_axis) {
      EXPECT_NE(Drawn(tab, "  150.00").x, -1) << tab;
    }
  }
}
