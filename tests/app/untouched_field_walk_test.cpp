// Every number field of the pages of the three editions entered at the
// window and left with nothing typed: the field keeps its value as held, to
// the last digit, however it is left (Enter, Tab, the arrows, Escape, a
// press beside it), and the position saved is byte for byte the one that
// the same use of the window saves with no field touched.  A field shows
// its value rounded to its digits; it once read that text back as it was
// left, so that t_w = 6.04 mm (shown "6.0") was saved as 6.000000 and the
// plate-buckling sample's U went from 0.646 to 0.647 without a box, and a
// distance of the wheel axes a_R = 197.97 mm, which the input check refuses
// below s_w = 198.04 mm, was saved as 198.0 mm and verified as a pair.
//
// Sessions over the real pages played by an interaction script on the
// screen of 1280 × 1024 pixels (main_sheet_places.h).  The fields and where
// they stand come from the pages as the program builds them for the same
// position (window_model.h): every enabled number field of every tab of the
// edition, the load tables' rows with them; the walk fails where a field
// lies outside the visible part of its page, so that no field is left out
// unseen.  Each walk is one session; its counterpart opens the same file,
// shows the same tabs and saves.  The fixtures: each edition's sample
// (examples/component) and the file the window saves of it, and the values
// the fault was found with: t_w 6.04 mm (160), V_z 180.004 kN in both rows
// of a load table of two rows (160; the arrows move between them), and the
// 163 sample with an A 45 worn by 25 % on HV bolts M16, its wheels a_R =
// 197.97 mm apart and the bolt's shank area A = 201.06 mm² (shown "2.011"
// cm²).  s_w = l_eff = 198.037 mm there (EN 1993-6 5.7.1, the bedded rail
// of the A 45 on the 320 × 20 flange: wheel_pair_batch_test.cpp), so that
// the batch run refuses the pair by name.
//
// A zero typed with a minus sign ("-0", "-0.0", "-0,0", "-0e3") is taken as
// 0 and saved as 0.000000, never "-0.000000".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "app/window_model.h"
#include "batch_run.h"
#include "input_sheets/session_checks.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

// A press on the page where nothing stands (the content area's lower right,
// clear of its sliders): it ends an edit as any press beside the field does.
constexpr const char* PRESS_BESIDE = "click 1200 980\n";

// The editor of a number field stands 8 pixels left of and 14 above the
// field's place; the walk presses 10 right of and 4 above it.
constexpr int EDITOR_DX = -18, EDITOR_DY = -10;

// Distance of one load-table row from the next (pixels).
constexpr int LOAD_ROW_HEIGHT = 22;

// The key codes the editor's trace line names for the ways a field is left.
constexpr int KEY_PRESS = 0, KEY_TAB = 9, KEY_ENTER = 13, KEY_ESCAPE = 27, KEY_UP = 328, KEY_DOWN = 336;

// A way to leave a field with nothing typed: the script after the press
// into it, and the key its editor's trace line names.  Enter and Tab move
// on and open the next field, which Escape leaves; an arrow in a load table
// opens the same column one row higher or lower, which Escape leaves.
struct Leaving {
  const char* name;
  const char* script;
  int key;
};
const Leaving ENTER{"Enter", "key enter\nkey escape\n", KEY_ENTER};
const Leaving TAB{"Tab", "key tab\nkey escape\n", KEY_TAB};
const Leaving BESIDE{"a press beside it", PRESS_BESIDE, KEY_PRESS};
const Leaving ESCAPE{"Escape", "key escape\n", KEY_ESCAPE};
const Leaving UP{"Up", "key up\n", KEY_UP};
const Leaving DOWN{"Down", "key down\n", KEY_DOWN};
const Leaving UP_IN_TABLE{"Up", "key up\nkey escape\n", KEY_UP};
const Leaving DOWN_IN_TABLE{"Down", "key down\nkey escape\n", KEY_DOWN};

// The register tabs of an edition and the clicks that show them: plate
// buckling has no tab 3, its "Lasten" (tab 4) is the third member.
struct Shown_Tab {
  int tab;
  const char* click;
};
std::vector<Shown_Tab> Tabs_Of(const std::string& edition) {
  if (edition == "160") return {{1, TAB_1}, {2, TAB_2}, {4, THIRD_MEMBER}};
  return {{1, TAB_1}, {2, TAB_2}, {3, THIRD_MEMBER}, {4, FOURTH_MEMBER}};
}
// Whether the tab shows a load table: "Lasten", and "Lasten GZT" of the
// load introduction.
bool Load_Table_Tab(const std::string& edition, int tab) { return tab == 4 || (edition == "163" && tab == 3); }

// One edit of the walk: the field's press point and how it is left.
struct Field_Edit {
  int tab;
  int x, y;
  Leaving leaving;
};

// The ways a field is left: a field of a load table takes the arrows only
// where its column has a row above (Up) or below (Down), since an arrow
// beyond the table's rows is a press beside it.
std::vector<Leaving> Leavings_Of(const std::string& edition, int tab, const Window_Model::Number_Field& field,
                                 const std::vector<Window_Model::Number_Field>& page) {
  std::vector<Leaving> ways = {ENTER, TAB, BESIDE, ESCAPE};
  if (!Load_Table_Tab(edition, tab)) {
    ways.push_back(UP);
    ways.push_back(DOWN);
    return ways;
  }
  const auto row = [&](int dy) {
    for (const auto& other : page)
      if (other.x == field.x && other.y == field.y + dy) return true;
    return false;
  };
  if (row(-LOAD_ROW_HEIGHT)) ways.push_back(UP_IN_TABLE);
  if (row(LOAD_ROW_HEIGHT)) ways.push_back(DOWN_IN_TABLE);
  return ways;
}

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

// The script of the edits, tab by tab in the order given.
std::string Script_Of(const std::vector<Shown_Tab>& tabs, const std::vector<Field_Edit>& edits) {
  std::string script;
  for (const Shown_Tab& tab : tabs) {
    script += tab.click;
    for (const Field_Edit& e : edits)
      if (e.tab == tab.tab) script += Click(e.x, e.y) + e.leaving.script;
  }
  return script;
}

// The trace's line of the editor of the field ended with the key, from the
// point from on.
std::size_t Editor_Line(const std::string& trace, const Field_Edit& e, std::size_t from) {
  const std::string editor =
      "\nShort_Edit_Float " + std::to_string(e.x + EDITOR_DX) + " " + std::to_string(e.y + EDITOR_DY) + " ";
  const std::string key = " key " + std::to_string(e.leaving.key) + " ";
  for (std::size_t at = trace.find(editor, from); at != std::string::npos; at = trace.find(editor, at + 1)) {
    const std::size_t end = trace.find('\n', at + 1);
    if (trace.substr(at, end - at).find(key) != std::string::npos) return at;
  }
  return std::string::npos;
}

// Where two texts first differ, line by line ("line 27: ... / ..."); empty
// when they are the same.
std::string First_Difference(const std::string& a, const std::string& b) {
  const std::vector<std::string> x = Lines_Of(a), y = Lines_Of(b);
  for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
    const std::string u = i < x.size() ? x[i] : "(none)", v = i < y.size() ? y[i] : "(none)";
    if (u != v) return "line " + std::to_string(i + 1) + ": " + u + "\n  untouched: " + v;
  }
  return a == b ? "" : "the line ends differ";
}

// What a session left: the file saved, the window's list and its trace.
struct Session_Result {
  std::string saved, list, trace;
};

class Untouched_Field_Walk : public Program_Session {
 protected:
  // The position opened at the window as B001_01.INP with the position
  // text of the edition's sample, the script played, saved ("Ende",
  // "speichern und beenden").
  Session_Result Session(const std::string& edition, const std::string& position, const std::string& script) {
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = edition;
    test_support::Write_File(tree_.file("work/B001_01.INP"), position);
    test_support::Write_File(tree_.file("work/B001_01.TXT"), Read_File(COMPONENT + Sample_Name(edition) + ".TXT"));
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script("screen 1280 1024\n" + script + END + END_SAVE);
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    return {Work_File("B001_01.INP"), Work_File("B001_01.OLI"), Trace()};
  }

  static std::string Sample_Name(const std::string& edition) {
    return edition == "160" ? "B001_01" : edition == "162" ? "B001_02" : "B001_03";
  }

  // The walk's edits over every number field of the edition's tabs: each
  // field left in every way it can be (all_ways), or in one of them, the
  // ways taken in turn from field to field so that the page sees each.
  static std::vector<Field_Edit> Every_Field(const std::string& edition, const std::string& position, bool all_ways,
                                             bool online = false) {
    std::vector<Field_Edit> edits;
    Window_Model window(edition, position);
    if (online) window.Online();
    std::size_t turn = 0;
    for (const Shown_Tab& tab : Tabs_Of(edition)) {
      window.Show(tab.tab);
      const std::vector<Window_Model::Number_Field> page = window.Number_Fields();
      for (const auto& field : page) {
        EXPECT_TRUE(field.visible) << "tab " << tab.tab << ": the field at " << field.x << " " << field.y
                                   << " lies outside the page's visible part";
        if (!field.visible) continue;
        const std::vector<Leaving> ways = Leavings_Of(edition, tab.tab, field, page);
        if (!all_ways) {
          edits.push_back({tab.tab, field.x, field.y, ways[turn++ % ways.size()]});
          continue;
        }
        for (const Leaving& way : ways) edits.push_back({tab.tab, field.x, field.y, way});
      }
    }
    return edits;
  }

  // The position opened (online calculation switched on first where
  // asked), the edits played and saved: the file saved is the one the
  // window saves with no field touched, byte for byte, and so is its list;
  // no box comes that the untouched use does not show; the trace shows
  // every edit, in order.  The file saved untouched.
  std::string Expect_Untouched(const std::string& source, const std::string& edition, const std::string& position,
                               const std::vector<Field_Edit>& edits, bool online = false) {
    SCOPED_TRACE(source);
    EXPECT_FALSE(edits.empty());
    const std::string first = online ? ONLINE : "";
    std::string tabs_only;
    for (const Shown_Tab& tab : Tabs_Of(edition)) tabs_only += tab.click;
    const Session_Result untouched = Session(edition, position, first + tabs_only);
    const Session_Result walked = Session(edition, position, first + Script_Of(Tabs_Of(edition), edits));
    EXPECT_EQ(First_Difference(walked.saved, untouched.saved), "") << "the file saved";
    EXPECT_EQ(First_Difference(walked.list, untouched.list), "") << "the list";
    EXPECT_EQ(Occurrences(walked.trace, "\nDraw_Message "), Occurrences(untouched.trace, "\nDraw_Message "));
    std::size_t at = 0;
    for (const Field_Edit& e : edits) {
      const std::size_t line = Editor_Line(walked.trace, e, at);
      EXPECT_NE(line, std::string::npos) << "tab " << e.tab << ": the field at " << e.x << " " << e.y
                                         << " was not entered and left by " << e.leaving.name;
      if (line != std::string::npos) at = line + 1;
    }
    return untouched.saved;
  }

  // The position with every number field of the edition's tabs that holds
  // a value other than 0 given more digits than the field shows: 0.3 of a
  // unit of its last digit shown added away from 0 (t_w 6 mm in "%5.1f"
  // becomes 6.03 mm and still shows "6.0"), typed at the window and saved
  // as the window saves it.  A field read back as it shows would lose them.
  static std::string With_Digits_Beyond_Those_Shown(const std::string& edition, const std::string& position) {
    Window_Model window(edition, position);
    for (const Shown_Tab& tab : Tabs_Of(edition)) {
      window.Show(tab.tab);
      // The page is built anew after each value typed: its fields are
      // looked up again, by their order.
      for (std::size_t k = 0; k < window.Number_Fields().size(); ++k) {
        const Window_Model::Number_Field field = window.Number_Fields()[k];
        if (!field.value || *field.value == 0.0 || !field.visible) continue;
        const std::size_t point = field.format.find('.');
        const int decimals = point == std::string::npos ? 0 : std::atoi(field.format.c_str() + point + 1);
        const double more = *field.value + std::copysign(0.3 * std::pow(10.0, -decimals), *field.value);
        char typed[64];
        std::snprintf(typed, sizeof typed, "%.12g", more);
        EXPECT_FALSE(window.Type(field.value, typed).empty()) << typed;
      }
    }
    return window.Saved();
  }

  // Every field of the edition's sample and of the file the window saves
  // of it (with online calculation switched on, so that Enter ends the
  // area's events and the next field opens after the page is built anew and
  // computed), each left in one way; and of the sample with more digits in
  // its fields than they show, each left in every way.
  void Walk_Sample(const std::string& edition) {
    const std::string sample = Read_File(COMPONENT + Sample_Name(edition) + ".INP");
    const std::string saved_once =
        Expect_Untouched(edition + " sample", edition, sample, Every_Field(edition, sample, false));
    Expect_Untouched(edition + " sample saved once, online calculation on", edition, saved_once,
                     Every_Field(edition, saved_once, false, true), true);
    const std::string more_digits = With_Digits_Beyond_Those_Shown(edition, sample);
    Expect_Untouched(edition + " sample with more digits than shown", edition, more_digits,
                     Every_Field(edition, more_digits, true));
  }
};

TEST_F(Untouched_Field_Walk, PlateBucklingSample) { Walk_Sample("160"); }
TEST_F(Untouched_Field_Walk, FatigueSample) { Walk_Sample("162"); }
TEST_F(Untouched_Field_Walk, LoadIntroductionSample) { Walk_Sample("163"); }

// The fields of the page value given (in the page's unit), each left in
// every way it can be.
std::vector<Field_Edit> Fields_Holding(const std::string& edition, const std::string& position, int tab,
                                       double page_value) {
  std::vector<Field_Edit> edits;
  Window_Model window(edition, position);
  window.Show(tab);
  const std::vector<Window_Model::Number_Field> page = window.Number_Fields();
  for (const auto& field : page) {
    if (!field.value || std::fabs(*field.value - page_value) > 1e-12 * std::fabs(page_value)) continue;
    EXPECT_TRUE(field.visible);
    for (const Leaving& way : Leavings_Of(edition, tab, field, page)) edits.push_back({tab, field.x, field.y, way});
  }
  return edits;
}

const std::string SAMPLE_GIRDER_160 = " 0 4 1032.000000 6.000000 280.000000 ";
const std::string SAMPLE_COMBINATION_160 =
    "\n 1\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n -1500000.000000 180000.000000 0.000000 0.000000 0.000000 "
    "0.000000\n";

// The 160 sample with t_w = 6.04 mm.
std::string Web_Of_6_04() {
  return batch_run::Replaced_Once(Read_File(COMPONENT + "B001_01.INP"), SAMPLE_GIRDER_160,
                                  " 0 4 1032.000000 6.040000 280.000000 ");
}

// The 160 sample with two combinations of V_z = 180.004 kN.
std::string Shear_Of_180_004() {
  const std::string row = " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n -1500000.000000 180004.000000 0.000000 0.000000 "
                          "0.000000 0.000000\n";
  return batch_run::Replaced_Once(Read_File(COMPONENT + "B001_01.INP"), SAMPLE_COMBINATION_160, "\n 2\n" + row + row);
}

// The line of the rail bolt's record in the 163 sample.
constexpr int RAIL_BOLT_LINE = 18;

// The 163 sample with an A 45 worn by 25 % (its dimensions from the rail
// table) fastened by the sample's HV bolts M16, the bolt's shank area A =
// 201.06 mm² given with its dimensions, and a second wheel a_R = 197.97 mm from the first.
std::string Wheels_At_197_97() {
  using batch_run::Replaced_Once;
  std::string s = Read_File(COMPONENT + "B001_03.INP");
  s = Replaced_Once(s, "\n 0 0 50.000000 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n",
                    "\n 1 0 50.000000 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n");
  s = Replaced_Once(s, "\n 1 1 7.000000 60.000000 0 25.000000\n", "\n 1 0 7.000000 60.000000 0 25.000000\n");
  // The bolt's dimensions given ("Vorgabe", the tenth value of its line),
  // its shank area A among them.
  s = With_Value(s, RAIL_BOLT_LINE, 10, "1");
  s = Replaced_Once(s, " 0.000000 201.061930 157.000000 ", " 0.000000 201.060000 157.000000 ");
  s = Replaced_Once(s, "\n 100000.000000 10000.000000 0.000000 0 66.732503 12.500000 ",
                    "\n 100000.000000 10000.000000 197.970000 0 66.732503 12.500000 ");
  return With_Rail_Table_Dimensions(s);
}

// The values the fault was found with, each entered and left with nothing
// typed in every way a field can be left (the load table's V_z in both of
// its rows, so that the arrows move between them), and the web height
// above t_w typed as it stands and left with Enter, which opens t_w, left
// with a press beside it: each is saved as it stood, and the run of the
// file saved is the run of the file opened.
TEST_F(Untouched_Field_Walk, TheValuesOnceSavedAsShownAreSavedAsTheyStood) {
  const std::string t_w = Web_Of_6_04(), V_z = Shear_Of_180_004(), wheels = Wheels_At_197_97();
  // The web height h typed as it stands (1032 mm) with Enter: t_w opens.
  std::vector<Field_Edit> h_then_t_w = Fields_Holding("160", t_w, 1, 6.04);
  const std::vector<Field_Edit> h = Fields_Holding("160", t_w, 1, 1032.0);
  ASSERT_FALSE(h.empty());
  ASSERT_FALSE(h_then_t_w.empty());
  std::vector<Field_Edit> a_R_and_A = Fields_Holding("163", wheels, 2, 19.797);
  const std::vector<Field_Edit> A = Fields_Holding("163", wheels, 2, 2.0106);
  EXPECT_FALSE(a_R_and_A.empty()) << "a_R 19.797 cm";
  EXPECT_FALSE(A.empty()) << "A 2.0106 cm²";
  a_R_and_A.insert(a_R_and_A.end(), A.begin(), A.end());
  const struct {
    const char* source;
    const char* edition;
    std::string position;
    std::vector<Field_Edit> edits;
    std::string extra;                // a script played after the edits, on the last tab they show
    std::vector<std::string> kept;    // pieces of the file saved
  } cases[] = {
      {"t_w 6.04 mm", "160", t_w, h_then_t_w,
       Click(h[0].x, h[0].y) + "type \"1032\"\nkey enter\n" + PRESS_BESIDE, {" 1032.000000 6.040000 280.000000 "}},
      {"V_z 180.004 kN in two rows", "160", V_z, Fields_Holding("160", V_z, 4, 180.004), "",
       {"\n -1500000.000000 180004.000000 0.000000 0.000000 0.000000 0.000000\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
        "\n -1500000.000000 180004.000000 "}},
      {"a_R 197.97 mm and A 201.06 mm²", "163", wheels, a_R_and_A, "",
       {" 100000.000000 10000.000000 197.970000 ", " 0.000000 201.060000 157.000000 "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    ASSERT_FALSE(c.edits.empty());
    std::vector<Shown_Tab> tabs;
    for (const Shown_Tab& tab : Tabs_Of(c.edition))
      if (tab.tab == c.edits.front().tab) tabs.push_back(tab);
    const Session_Result untouched = Session(c.edition, c.position, tabs.front().click);
    const Session_Result walked = Session(c.edition, c.position, Script_Of(tabs, c.edits) + c.extra);
    for (const std::string& piece : c.kept) EXPECT_TRUE(Contains(walked.saved, piece)) << walked.saved;
    EXPECT_EQ(First_Difference(walked.saved, untouched.saved), "") << "the file saved";
    EXPECT_EQ(First_Difference(walked.list, untouched.list), "") << "the list";
    std::size_t at = 0;
    for (const Field_Edit& e : c.edits) {
      const std::size_t line = Editor_Line(walked.trace, e, at);
      EXPECT_NE(line, std::string::npos) << e.x << " " << e.y << " " << e.leaving.name;
      if (line != std::string::npos) at = line + 1;
    }
  }
  // The pair 197.97 mm apart stays refused by name below s_w = 198.04 mm.
  const std::string list = Batch_List_Of(Session("163", wheels, TAB_2).saved, "3");
  EXPECT_TRUE(Contains(list, Cp("Zwei Räder am Obergurt"))) << list;
  EXPECT_TRUE(Contains(list, batch_run::CAPACITY_FAILED)) << list;
  EXPECT_FALSE(Contains(list, batch_run::PROOF_DONE)) << list;
}

// A zero typed with a minus sign, as the number grammar writes it ("-0",
// "-0.0", "-0,0", "-0e3"), into fields holding 12.5 mm, 13.5 kN and 0 and
// into the cells of a load table holding 0 and 250 kNm: each is taken as 0
// and saved as 0.000000 (a typed "-0" was once saved as "-0.000000").
TEST_F(Untouched_Field_Walk, AZeroTypedWithAMinusSignIsSavedAsZero) {
  const std::string sample = Read_File(COMPONENT + "B001_03.INP");
  std::string script;
  {
    Window_Model window("163", sample);
    window.Show(2);
    const Position_Record& p = Current_Position;
    const struct {
      const double* value;
      const char* typed;
    } fields[] = {{&p.e_y, "-0"}, {&p.H_GZT, "-0.0"}};
    script += TAB_2;
    for (const auto& f : fields)
      for (const auto& field : window.Number_Fields())
        if (field.value == f.value) script += Click(field.x, field.y) + "type \"" + f.typed + "\"\nkey enter\nkey escape\n";
    window.Show(4);
    const std::vector<Window_Model::Number_Field> row = window.Number_Fields();
    ASSERT_GE(row.size(), 6u);
    // N (0 kN) and M_y (250 kNm) of the first row.
    script += std::string(FOURTH_MEMBER) + Click(row[0].x, row[0].y) + "type \"-0,0\"\nkey enter\nkey escape\n" +
              Click(row[1].x, row[1].y) + "type \"-0e3\"\nkey enter\nkey escape\n";
  }
  const std::string saved = Session("163", sample, script).saved;
  EXPECT_FALSE(Contains(saved, "-0.000000")) << saved;
  EXPECT_EQ(Values_Of(Line_Of(saved, 58))[5], "0.000000") << "e_y";
  EXPECT_EQ(Values_Of(Line_Of(saved, 64))[1], "0.000000") << "H_Ed (GZT)";
  EXPECT_EQ(Values_Of(Line_Of(saved, 57))[0], "0.000000") << "N";
  EXPECT_EQ(Values_Of(Line_Of(saved, 57))[2], "0.000000") << "M_y";
}

}  // namespace
