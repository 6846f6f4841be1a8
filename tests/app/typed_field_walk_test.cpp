// Every number field of the pages of the three editions, walked at the
// window with -13, 0 and a value beyond its bound (1e9, beyond every bound
// of the input check but that of a load table's moment, 1e10 there), one
// rule for all: the window changes no typed value without a box, and what
// the batch run does with a value is what the window says at once.
//
//   - A value the batch run refuses brings one box titled "Eingabefehler"
//     naming the field as its page writes it ("Träger t_w", "Quersteife t",
//     "a_st,f", "F_z,Ed (GZT)"), with the bound where the refusal is a bound,
//     and stays in the field and in the file saved.
//   - A value the batch run corrects brings its "Eingabe geändert" line in
//     one box titled "Hinweis".
//   - A value the batch run takes stays as typed, without a box.
//
// The window once clamped such values as they were typed (a_st,f -8 became
// 0 and the girder passed at 0.942 where it fails at 1.062; the rail's
// height -13 became 0; F_z,Ed -13 became +13; the number of longitudinal
// stiffeners -2 became 0), refused a value beyond its bound with a box that
// named neither the field nor the bound and went back to the old value (the
// load tables' cells the longest), and said nothing of a girder height or
// web thickness of 0.
//
// The fixtures: the three samples (examples/component), the 160 sample with
// one longitudinal stiffener of its web, and a 162 bending girder welded
// 800 × 10 with flanges 300 × 20, transverse stiffeners 100 × 30 mm at
// 2000 mm with a_st,f = 8 mm (fatigue_positions.h; it fails at 1.062 by
// hand, stiffener_weld_session_test.cpp).  Their fields, as the pages draw
// them on the screen of 1280 × 1024 pixels (the value's text at (x, y),
// clicked 12 right of it and 4 above), are every editable number field of
// their tabs 1 and 2: the walk checks that it knows each of them, and no
// other, from the screen the fixture opens with (every editable field its
// tabs draw with a number in it), so that a field a page gains is walked.
// The samples' load tables ("Lasten", and "Lasten GZT" of 163) are walked
// as tables: each column of their first row, the further rows holding the
// same columns.
//
// A word that is no number (a hexadecimal number, letters after the
// digits, "nan", signs doubled, a lone point, a code-page letter before the
// digits, both decimal separators) typed into each field brings one box
// naming the field as its page writes it and the word as typed
// ("Fehler: t_w = «0x10» ist keine gültige Zahl !"; it once named neither,
// "Eingabewert außerhalb der sinnvollen Grenzen !"), and the field keeps
// its value: the file saved is the fixture's.
//
// For each fixture and value two sessions run:
//   - the walk: each field typed (Enter, then Escape in the field the Enter
//     opens) and typed back as the fixture has it; the boxes of an entry
//     are those between it and the entry typed back, none after that; the
//     file saved at the end is the fixture's, but for what any save writes;
//   - the save: every field typed, tab 2 first and bottom up (a row right
//     to left), so that no row moves under a field still to come, and
//     saved: the file holds every value refused or taken as typed, and the
//     batch run of the file is refused when a value was.
// Whether the batch run refuses, corrects or takes a value is its own input
// check on the fixture read from its file with that one value in place
// (in-process, as the batch run reads and checks a file).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/fatigue_positions.h"
#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "app/saved_fields.h"
#include "app/window_list_check.h"
#include "batch_run.h"
#include "calculation/input_check.h"
#include "input_sheets/session_checks.h"
#include "output/list_capture.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "shell/program_values.h"
#include "support/code_page_text.h"
#include "support/file_streams.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

// What the batch run does with a value (and so the window at once).
enum class Outcome { taken, corrected, refused };
constexpr Outcome T = Outcome::taken, C = Outcome::corrected, R = Outcome::refused;

const char* Name_Of(Outcome o) {
  return o == T ? "taken" : o == C ? "corrected" : "refused";
}

// A field of the position as a file holds it: read, written, and the
// factor from the page's unit to the file's (cm to mm, kN to N).
struct Field_Access {
  std::function<double(const Position_Record&)> get;
  std::function<void(Position_Record&, double)> set;
  double to_file = 1.0;
};

template <typename Member>
Field_Access Of_Girder(Member member) {
  return {[member](const Position_Record& p) { return p.girder.*member; },
          [member](Position_Record& p, double v) { p.girder.*member = v; }};
}
template <typename Member>
Field_Access Of_Transverse(Member member) {
  return {[member](const Position_Record& p) { return p.transverse_stiffener.*member; },
          [member](Position_Record& p, double v) { p.transverse_stiffener.*member = v; }};
}
template <typename Member>
Field_Access Of_Web_Stiffener(Member member) {
  return {[member](const Position_Record& p) { return p.layouts[LAYOUT_WEB].section.*member; },
          [member](Position_Record& p, double v) { p.layouts[LAYOUT_WEB].section.*member = v; }};
}
Field_Access Of_Position(double Position_Record::*member, double to_file = 1.0) {
  return {[member](const Position_Record& p) { return p.*member; },
          [member](Position_Record& p, double v) { p.*member = v; }, to_file};
}
template <typename Member>
Field_Access Of_Rail(Member member) {
  return {[member](const Position_Record& p) { return p.crane_rail.*member; },
          [member](Position_Record& p, double v) { p.crane_rail.*member = v; }};
}
template <typename Member>
Field_Access Of_Fatigue(Member member) {
  return {[member](const Position_Record& p) { return p.fatigue_block.*member; },
          [member](Position_Record& p, double v) { p.fatigue_block.*member = v; }};
}
Field_Access Web_Stiffener_Count() {
  return {[](const Position_Record& p) { return static_cast<double>(p.layouts[LAYOUT_WEB].count); },
          [](Position_Record& p, double v) { p.layouts[LAYOUT_WEB].count = static_cast<int>(v); }};
}
Field_Access Web_Stiffener_Distance() {
  return {[](const Position_Record& p) { return p.layouts[LAYOUT_WEB].d_st0; },
          [](Position_Record& p, double v) { p.layouts[LAYOUT_WEB].d_st0 = v; }};
}

using S = Cross_Section;
using P = Position_Record;
constexpr double CM = 10.0, KN = 1000.0, KNM = 1.0e6;

// A value of the first combination of the first (the tab "Lasten") or the
// second list (the tab "Lasten GZT" of the load introduction), in N or Nmm
// in the file.
Field_Access Of_Combination(int list, double Load_Combination::*member, double to_file) {
  return {[=](const Position_Record& p) {
            const Load_Combination* c = list == 0 ? p.first_list : p.second_list;
            return c[0].*member;
          },
          [=](Position_Record& p, double v) {
            Load_Combination* c = list == 0 ? p.first_list : p.second_list;
            c[0].*member = v;
          },
          to_file};
}

// One number field of a page.
struct Walked_Field {
  std::string name;     // the symbol as the page writes it, after the part where every box names it
  int tab;              // 1 "System", 2 the edition's page, 3 "Lasten GZT" (163), 4 "Lasten"
  int x, y;             // where the page draws its value
  const char* entered;  // the fixture's value, typed back
  const char* bound;    // the bound as a box states it in the page's unit; none: no bound
  Outcome minus_13, zero, beyond;
  Field_Access field;
  // A lateral load, whose row the page shows only for a wheel load above
  // 0.1 kN of its state: with no such load it holds 0, as the page says.
  bool lateral_load = false;
  // A count whose value taken (none) takes the rows of the stiffeners
  // away: the save leaves it as it is, so that the others are verified.
  bool count = false;
};

// The values walked: the third lies beyond the bound of the fields walked
// (1e9 beyond every bound of the pages' fields; the load tables' moments
// are bound at 10^9 kNm).
const std::vector<std::string> VALUES = {"-13", "0", "1e9"};
const std::vector<std::string> LOAD_VALUES = {"-13", "0", "1e10"};

bool Beyond(const std::string& value) { return value != "-13" && value != "0"; }

Outcome Expected(const Walked_Field& f, const std::string& value) {
  return value == "-13" ? f.minus_13 : value == "0" ? f.zero : f.beyond;
}
const std::vector<Walked_Field> GIRDER_160 = {
    {"Träger h", 1, 249, 347, "1032", "±100000 mm", R, R, R, Of_Girder(&S::h)},
    {"Träger t_w", 1, 249, 369, "6", "±1000 mm", R, R, R, Of_Girder(&S::t_w)},
    {"Träger b_fo", 1, 249, 391, "280", "±100000 mm", R, R, R, Of_Girder(&S::b_fo)},
    {"Träger t_fo", 1, 249, 413, "16", "±1000 mm", R, C, R, Of_Girder(&S::t_fo)},
    {"Träger b_fu", 1, 249, 435, "280", "±100000 mm", R, R, R, Of_Girder(&S::b_fu)},
    {"Träger t_fu", 1, 249, 457, "16", "±1000 mm", R, C, R, Of_Girder(&S::t_fu)},
    {"Träger a_o", 1, 249, 515, "0", "±1000 mm", R, T, R, Of_Girder(&S::a_o)},
    {"Träger a_u", 1, 249, 555, "0", "±1000 mm", R, T, R, Of_Girder(&S::a_u)},
    {"a", 2, 289, 107, "250", "±10000 cm", R, R, R, Of_Position(&P::a, CM)},
};

// The web's stiffener: none of 0 or below is no stiffener (taken); above 5
// the batch run takes 5 with its line.
const std::vector<Walked_Field> WEB_STIFFENER_160 = {
    {"Längssteife Steg n_st", 1, 868, 263, "1", nullptr, R, T, C, Web_Stiffener_Count(), false, true},
    {"d_st,0", 1, 868, 285, "200", "±100000 mm", R, R, R, Web_Stiffener_Distance()},
    {"Längssteife Steg h", 1, 868, 381, "150", "±100000 mm", R, R, R, Of_Web_Stiffener(&S::h)},
    {"Längssteife Steg t", 1, 868, 403, "20", "±1000 mm", R, R, R, Of_Web_Stiffener(&S::t_w)},
};

// The 162 sample: a library girder (no dimension fields), the wheel and
// its flat-bar rail welded on; e_y off the web asks for transverse
// stiffeners, which the sample has not.
const std::vector<Walked_Field> RAIL_162 = {
    {"F_z,Ed", 2, 251, 129, "50", "±10000000 kN", R, T, R, Of_Position(&P::F_GZG, KN)},
    {"e_y", 2, 259, 151, "0", "±100000 mm", R, T, R, Of_Position(&P::e_y)},
    {"Schiene b", 2, 259, 217, "50", "±100000 mm", R, C, R, Of_Rail(&Crane_Rail_Record::b_r)},
    {"Schiene h", 2, 259, 239, "30", "±100000 mm", R, R, R, Of_Rail(&Crane_Rail_Record::h)},
    {"a_w", 2, 259, 434, "5", "±1000 mm", R, R, R, Of_Rail(&Crane_Rail_Record::a_w)},
};

// The 163 sample: the welded girder, the spacing of its transverse
// stiffeners, the wheel of both limit states and the rail.
const std::vector<Walked_Field> SAMPLE_163 = {
    {"a", 1, 860, 267, "200", "±10000 cm", R, R, R, Of_Position(&P::a, CM)},
    {"Träger h", 1, 229, 329, "700", "±100000 mm", R, R, R, Of_Girder(&S::h)},
    {"Träger t_w", 1, 229, 351, "12", "±1000 mm", R, R, R, Of_Girder(&S::t_w)},
    {"Träger b_fo", 1, 229, 373, "320", "±100000 mm", R, R, R, Of_Girder(&S::b_fo)},
    {"Träger t_fo", 1, 229, 395, "20", "±1000 mm", R, C, R, Of_Girder(&S::t_fo)},
    {"Träger b_fu", 1, 229, 417, "320", "±100000 mm", R, R, R, Of_Girder(&S::b_fu)},
    {"Träger t_fu", 1, 229, 439, "20", "±1000 mm", R, C, R, Of_Girder(&S::t_fu)},
    // The loaded top flange's welds carry the wheel; the bottom's do not.
    {"a_o", 1, 229, 497, "5", "±1000 mm", R, R, R, Of_Girder(&S::a_o)},
    {"Träger a_u", 1, 229, 537, "5", "±1000 mm", R, T, R, Of_Girder(&S::a_u)},
    {"F_z,Ed (GZT)", 2, 231, 156, "135", "±10000000 kN", R, T, R, Of_Position(&P::F_GZT, KN)},
    {"F_z,Ed (GZG)", 2, 231, 178, "100", "±10000000 kN", R, T, R, Of_Position(&P::F_GZG, KN)},
    {"e_y", 2, 239, 200, "12.5", "±100000 mm", T, T, R, Of_Position(&P::e_y)},
    {"H_Ed (GZT)", 2, 231, 222, "13.5", "±10000000 kN", T, T, R, Of_Position(&P::H_GZT, KN), true},
    {"H_Ed (GZG)", 2, 231, 244, "10", "±10000000 kN", T, T, R, Of_Position(&P::H_GZG, KN), true},
    {"Schiene b", 2, 239, 298, "50", "±100000 mm", R, C, R, Of_Rail(&Crane_Rail_Record::b_r)},
    {"Schiene h", 2, 239, 320, "30", "±100000 mm", R, R, R, Of_Rail(&Crane_Rail_Record::h)},
    {"a_w", 2, 239, 515, "7", "±1000 mm", R, R, R, Of_Rail(&Crane_Rail_Record::a_w)},
};

// The 162 bending girder with transverse stiffeners: a cut-out below 0 is
// refused as every dimension is (it once was taken for none, the notch
// points moved); the spacing a is not used by a bending girder; the
// stiffeners' weld throats a_st,f and a_st,w of 0 are refused (their points
// on the flanges and at their weld ends on the web are verified: a_st,f of
// 0 was once taken and its points verified with l = t_s; the page once had
// no field for a_st,w, and a position made at the window verified them as
// unwelded); a flange
// weld's throat of 0 is refused (the fatigue edition verifies both
// junctions' welds; it once took 0 as no weld and verified plain plate
// there); the damage-equivalence factors have no bound.
const std::vector<Walked_Field> STIFFENED_162 = {
    {"Träger h", 1, 229, 329, "800", "±100000 mm", R, R, R, Of_Girder(&S::h)},
    {"Quersteife h", 1, 868, 329, "100", "±100000 mm", R, R, R, Of_Transverse(&S::h)},
    {"Träger t_w", 1, 229, 351, "10", "±1000 mm", R, R, R, Of_Girder(&S::t_w)},
    {"Quersteife t", 1, 868, 351, "30", "±1000 mm", R, R, R, Of_Transverse(&S::t_w)},
    {"Träger b_fo", 1, 229, 373, "300", "±100000 mm", R, R, R, Of_Girder(&S::b_fo)},
    {"c_st,q", 1, 868, 373, "0", "±100000 mm", R, T, R, Of_Position(&P::c_st)},
    {"Träger t_fo", 1, 229, 395, "20", "±1000 mm", R, C, R, Of_Girder(&S::t_fo)},
    {"a_st,f", 1, 868, 395, "8", "±1000 mm", R, R, R, Of_Position(&P::a_st_f)},
    {"Träger b_fu", 1, 229, 417, "300", "±100000 mm", R, R, R, Of_Girder(&S::b_fu)},
    {"a_st,w", 1, 868, 417, "5", "±1000 mm", R, R, R, Of_Position(&P::a_st_w)},
    {"a", 1, 860, 439, "200", "±10000 cm", R, T, R, Of_Position(&P::a, CM)},
    {"Träger t_fu", 1, 229, 439, "20", "±1000 mm", R, C, R, Of_Girder(&S::t_fu)},
    {"a_o", 1, 229, 497, "6", "±1000 mm", R, R, R, Of_Girder(&S::a_o)},
    {"Träger a_u", 1, 229, 537, "6", "±1000 mm", R, R, R, Of_Girder(&S::a_u)},
    {"F_z,Ed", 2, 231, 129, "0", "±10000000 kN", R, T, R, Of_Position(&P::F_GZG, KN)},
    {"s_s", 2, 231, 156, "0", "±100000 mm", R, T, R, Of_Position(&P::s_s)},
    {"λ_σ", 2, 279, 266, "0.315", nullptr, R, R, T, Of_Fatigue(&Fatigue_Block::lambda_sigma)},
    {"λ_τ", 2, 279, 288, "0.5", nullptr, R, R, T, Of_Fatigue(&Fatigue_Block::lambda_tau)},
};

// The load tables, walked as a table: each column of the first row.  A
// row's fields stand at the table's x + 5 + 47, 129, 211 (and 293, 375,
// 457 with six values) of the content, on the first row's baseline 186
// (register_tab_sessions_test.cpp): the screen points x 71 to 481, y 241.
// A box names a cell by its combination, the row's number, and the
// column's heading ("Lk 1: M_y"; the load introduction's lists "Lk GZG"
// on "Lasten" and "Lk GZT" on "Lasten GZT"), and a bound in kN or kNm.
// The batch run takes any force or moment within the bound, of either
// sign; it refuses one beyond.
constexpr int LOAD_ROW_Y = 241;
constexpr int LOAD_COLUMN_X[] = {71, 153, 235, 317, 399, 481};

struct Load_Column {
  const char* heading;
  double Load_Combination::*member;
  bool moment;
};
const Load_Column LOAD_COLUMNS[] = {
    {"N", &Load_Combination::N, false},     {"M_y", &Load_Combination::M_y, true},
    {"V_z", &Load_Combination::V_z, false}, {"M_z", &Load_Combination::M_z, true},
    {"V_y", &Load_Combination::V_y, false}, {"M_x", &Load_Combination::M_x, true},
};

// The first row's fields of the table of the list (0 first, 1 second) on
// the tab, with the values the row holds, as the page shows them.
std::vector<Walked_Field> Load_Row(const char* list_name, int list, int tab, int columns,
                                   const std::vector<const char*>& entered) {
  std::vector<Walked_Field> fields;
  for (int i = 0; i < columns; ++i) {
    const Load_Column& c = LOAD_COLUMNS[i];
    fields.push_back({std::string(list_name) + " 1: " + c.heading, tab, LOAD_COLUMN_X[i], LOAD_ROW_Y, entered[static_cast<std::size_t>(i)],
                      c.moment ? "±1000000000 kNm" : "±10000000 kN", T, T, R,
                      Of_Combination(list, c.member, c.moment ? KNM : KN)});
  }
  return fields;
}

// The name line of a parametric section as a save writes it: no library
// name.
const std::string NO_NAME_LINE = " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";

// The text with line n (from 1) in place of its own.
std::string Replaced_Line(const std::string& text, int n, const std::string& line) {
  std::vector<std::string> lines = Lines_Of(text);
  lines.at(static_cast<std::size_t>(n - 1)) = line;
  std::string replaced;
  for (const std::string& l : lines) replaced += l + "\n";
  return replaced;
}

// The 160 sample with one flat-bar stiffener 150 × 20 on its web, 200 mm
// below the top, as a save writes it (rolled, as the section check makes
// a flat bar, without a library name).
std::string Stiffened_160() {
  std::string position = With_Value(Read_File(COMPONENT + "B001_01.INP"), 64, 1, "1");
  position = With_Value(position, 65, 1, "1");
  position = With_Value(position, 67, 9, "1");
  return Replaced_Line(position, 68, NO_NAME_LINE);
}

// The 162 bending girder as the window writes it: the damage-equivalence
// factors of the next class its own, the flat-bar stiffener rolled and
// without a library name.
std::string Stiffened_162() {
  using namespace fatigue_positions;
  const Welded_I girder{800.0, 10.0, 300.0, 20.0, 300.0, 20.0, 6.0, 6.0};
  std::string position =
      Bending_Girder(Every_Point(Without_Wheel(With_Girder(Read_File(COMPONENT + "B001_02.INP"), girder))));
  position = With_Forces(position, 50.0, -10.0, 1000.0, -200.0);
  position = With_Transverse_Stiffeners(position, 100.0, 30.0, " 0.000000 5.000000 8.000000 2000.000000");
  position = With_Value(position, TRANSVERSE_SECTION_LINE, 9, "1");
  position = Replaced_Line(position, TRANSVERSE_SECTION_LINE + 1, NO_NAME_LINE);
  position = With_Value(position, 38, 3, "0.315000");
  return With_Value(position, 38, 4, "0.500000");
}

struct Fixture {
  const char* source;
  const char* edition;
  const char* sample;  // the position text of B001_0<sample>.TXT
  std::string position;
  std::vector<Walked_Field> fields;
  std::vector<Field> derived;  // what any save of it writes anew
  int notch_table = 0;
  const std::vector<std::string>* values = &VALUES;
};

// A box of the trace: its title and its lines put together.
struct Box {
  std::string title, text;
};

class Typed_Field_Walk : public Program_Session {
 protected:
  // The script that types the value into the field (the edit ended with
  // Enter and the field it opens left with Escape).
  static std::string Typed(const Walked_Field& f, const std::string& value) {
    return "click " + std::to_string(f.x + 12) + " " + std::to_string(f.y - 4) + "\ntype \"" + value +
           "\"\nkey enter\nkey escape\n";
  }
  // The register member of the tab: plate buckling has no tab 3, its
  // "Lasten" is the third member.
  static std::string Tab(const Fixture& fx, int tab) {
    if (tab == 4) return std::string(fx.edition) == "160" ? THIRD_MEMBER : FOURTH_MEMBER;
    return tab == 1 ? TAB_1 : tab == 2 ? TAB_2 : THIRD_MEMBER;
  }

  // The fixture opened at the window, the script played, saved: the file
  // saved.
  std::string Session(const Fixture& fx, const std::string& script) {
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = fx.edition;
    test_support::Write_File(tree_.file("work/B001_01.INP"), fx.position);
    test_support::Write_File(tree_.file("work/B001_01.TXT"),
                             Read_File(COMPONENT + "B001_0" + fx.sample + ".TXT"));
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script("screen 1280 1024\n" + script + END + END_SAVE);
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    // The list the window wrote as it saved is the batch list of the file
    // (with the fixture's position text, as the window had it).
    const std::string saved = Work_File("B001_01.INP");
    EXPECT_EQ(Window_List_Differences(Work_File("B001_01.OLI"), Batch_List_Of(saved, fx.sample)), "");
    return saved;
  }

  // The boxes of the trace between two of its points.
  static std::vector<Box> Boxes_Between(const std::string& trace, std::size_t from, std::size_t to) {
    std::vector<Box> boxes;
    const std::string call = "\nDraw_Message \xAE";
    for (std::size_t at = trace.find(call, from); at != std::string::npos && at < to;
         at = trace.find(call, at + 1)) {
      const std::size_t title = at + call.size();
      boxes.push_back({trace.substr(title, trace.find('\xAF', title) - title), Reason_Of_Box(trace, at + 1)});
    }
    return boxes;
  }

  // The trace's line of the edit of the field that Enter ended with the
  // text typed, from the point from on.
  static std::size_t Edit_Of(const std::string& trace, const Walked_Field& f, const std::string& typed,
                             std::size_t from) {
    const std::string editor = "\nShort_Edit_Float " + std::to_string(f.x - 8) + " " + std::to_string(f.y - 14) + " ";
    for (std::size_t at = trace.find(editor, from); at != std::string::npos; at = trace.find(editor, at + 1)) {
      const std::size_t end = trace.find('\n', at + 1);
      if (trace.substr(at, end - at).find(" key 13 \xAE" + typed + "\xAF") != std::string::npos) return at;
    }
    return std::string::npos;
  }

  // The batch run's input check of the fixture with the field at the value
  // (the page's unit): what it does with it, the list's lines kept.
  Outcome Batch_Check(const Fixture& fx, const Walked_Field& f, double value, std::string* list_text) {
    const test_support::Scoped_Environment_Variable data("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA");
    const test_support::Scoped_Environment_Variable dram("DRAM", tree_.file("dram").c_str());
    const test_support::Scoped_Environment_Variable edition("WKE_APPLICATION_NUMBER", fx.edition);
    Program.application_number = std::atoi(fx.edition);
    Program.batch_mode = 1;
    const auto check = [&](bool with_value, std::string* text) {
      test_support::Write_File(tree_.file("check.INP"), fx.position);
      File_Handle file(std::fopen(tree_.file("check.INP").c_str(), "r"));
      Position_Record p;
      EXPECT_EQ(Read_Position_File(file.get(), &p), 0);
      if (with_value) f.field.set(p, value * f.field.to_file);
      const output_test::List_Capture list;
      const int result = Check_Position_Input(&p, list.get(), 1, 0);
      Free_Load_Lists(&p);
      Free_Position_Results(&p);
      *text = list.text();
      return result;
    };
    std::string base;
    EXPECT_EQ(check(false, &base), 0) << fx.source << ": the fixture passes the check";
    const int result = check(true, list_text);
    if (result) return R;
    const std::string changed = Cp("Eingabe geändert");
    return Occurrences(*list_text, changed) > Occurrences(base, changed) ? C : T;
  }

  // The number fields that the fixture's tabs (those of its fields, in
  // their order) draw as it is opened, from the screen (drawing traced):
  // each editable field is a white rectangle 18 pixels high from 6 left
  // and 13 above the place of its text, its value's text drawn there next;
  // a number field's text is a number, a choice box's or a text field's is
  // not.  Each as "tab x y".
  std::set<std::string> Number_Fields_On_Screen(const Fixture& fx) {
    std::vector<int> tabs;
    for (const Walked_Field& f : fx.fields)
      if (std::find(tabs.begin(), tabs.end(), f.tab) == tabs.end()) tabs.push_back(f.tab);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = fx.edition;
    environment_["WKE_TRACE_DRAWING"] = "1";
    test_support::Write_File(tree_.file("work/B001_01.INP"), fx.position);
    test_support::Write_File(tree_.file("work/B001_01.TXT"),
                             Read_File(COMPONENT + "B001_0" + fx.sample + ".TXT"));
    std::filesystem::remove(tree_.file("trace"));
    std::string script = "screen 1280 1024\n";
    for (const int tab : tabs) script += Tab(fx, tab);
    const auto result = Run_Script(script + END + END_DISCARD);
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    environment_.erase("WKE_TRACE_DRAWING");
    const std::string trace = Trace();

    std::set<std::string> fields;
    const auto chosen = [](int tab) { return "Edit_Prop_Sheet -> " + std::to_string(10000 + tab); };
    const std::size_t first = trace.find("\n" + chosen(tabs.front()) + "\n");
    std::size_t last = first;
    for (const int tab : tabs) last = trace.find("\n" + chosen(tab) + "\n", last);
    const std::size_t left = last == std::string::npos ? last : trace.find("\nEdit_Prop_Sheet -> ", last + 1);
    EXPECT_NE(left, std::string::npos) << "the tabs were not chosen";
    if (left == std::string::npos) return fields;
    const std::vector<std::string> lines = Lines_Of(trace.substr(first, left - first));
    int tab = tabs.front();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      for (const int t : tabs)
        if (lines[i] == chosen(t)) tab = t;
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (std::sscanf(lines[i].c_str(), "pxRect %d %d %d %d", &x1, &y1, &x2, &y2) != 4 || y2 - y1 != 18) continue;
      const std::string text_call = "pxText " + std::to_string(x1 + 6) + " " + std::to_string(y2 - 5) + " \xAE";
      for (std::size_t j = i + 1; j < lines.size() && j < i + 12; ++j) {
        if (lines[j].rfind("pxRect ", 0) == 0) break;
        if (lines[j].rfind(text_call, 0) != 0) continue;
        const std::string text = lines[j].substr(text_call.size(), lines[j].find('\xAF') - text_call.size());
        char* end = nullptr;
        std::strtod(text.c_str(), &end);
        const bool number = end != text.c_str() && text.find_first_not_of(' ', end - text.c_str()) == std::string::npos;
        if (number) fields.insert(std::to_string(tab) + " " + std::to_string(x1 + 6) + " " + std::to_string(y2 - 5));
        break;
      }
    }
    return fields;
  }

  // The walk knows every number field the fixture's tabs show, and no other.
  void Expect_Every_Field_Walked(const Fixture& fx) {
    std::set<std::string> walked;
    for (const Walked_Field& f : fx.fields)
      walked.insert(std::to_string(f.tab) + " " + std::to_string(f.x) + " " + std::to_string(f.y));
    const std::set<std::string> drawn = Number_Fields_On_Screen(fx);
    for (const std::string& field : drawn) {
      int tab = 0, x = 0, y = 0;
      EXPECT_EQ(std::sscanf(field.c_str(), "%d %d %d", &tab, &x, &y), 3);
      // A load table's further rows hold the columns of its first row,
      // walked there.
      const bool further_row = tab >= 3 && y > LOAD_ROW_Y;
      const std::string walked_as = further_row ? std::to_string(tab) + " " + std::to_string(x) + " " +
                                                      std::to_string(LOAD_ROW_Y)
                                                : field;
      EXPECT_TRUE(walked.count(walked_as)) << "a number field on the screen that the walk does not type: tab " << field;
    }
    for (const std::string& field : walked)
      EXPECT_TRUE(drawn.count(field)) << "a field of the walk that the screen does not show: tab " << field;
  }

  void Walk(const Fixture& fx) {
    Expect_Every_Field_Walked(fx);
    Walk_Words(fx);
    for (const std::string& value : *fx.values) {
      SCOPED_TRACE(std::string(fx.source) + ", " + value + " typed");
      Walk_One_By_One(fx, value);
      Save_All(fx, value);
    }
  }

  // Each field typed and typed back.
  void Walk_One_By_One(const Fixture& fx, const std::string& value) {
    std::string script;
    int tab = 0;
    for (const Walked_Field& f : fx.fields) {
      if (f.tab != tab) script += Tab(fx, tab = f.tab);
      script += Typed(f, value) + Typed(f, f.entered);
    }
    const std::string saved = Session(fx, script);
    Expect_Saved_But_For(fx.position, saved, fx.derived, fx.notch_table);

    const std::string trace = Trace();
    std::size_t at = 0;
    for (const Walked_Field& f : fx.fields) {
      SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(f.x) + " " + std::to_string(f.y));
      const std::size_t typed = Edit_Of(trace, f, value, at);
      ASSERT_NE(typed, std::string::npos) << "the field was not typed into";
      const std::size_t back = Edit_Of(trace, f, f.entered, typed + 1);
      ASSERT_NE(back, std::string::npos) << "the field was not typed back";
      const std::vector<Box> boxes = Boxes_Between(trace, at, typed);
      EXPECT_TRUE(boxes.empty()) << "a box before the entry: " << boxes[0].text;

      std::string list;
      const Outcome batch = Batch_Check(fx, f, std::atof(value.c_str()), &list);
      const Outcome expected = Expected(f, value);
      EXPECT_EQ(Name_Of(batch), std::string(Name_Of(expected))) << "the batch run's check\n" << list;
      const std::vector<Box> said = Boxes_Between(trace, typed, back);
      if (expected == T) {
        EXPECT_TRUE(said.empty()) << "a box for a value taken: " << said[0].title << ": " << said[0].text;
      } else {
        ASSERT_EQ(said.size(), 1u) << "one box for the value " << Name_Of(expected);
        EXPECT_EQ(said[0].title, expected == R ? "Eingabefehler" : "Hinweis");
        if (expected == R) {
          EXPECT_TRUE(Contains(said[0].text, Cp(std::string(" ") + f.name + " "))) << said[0].text;
          if (Beyond(value) && f.bound) {
            EXPECT_TRUE(Contains(said[0].text, Cp(f.bound))) << said[0].text;
          }
        } else {
          EXPECT_TRUE(Contains(said[0].text, Cp("Eingabe geändert: "))) << said[0].text;
        }
      }
      at = back + 1;
    }
    const std::vector<Box> last = Boxes_Between(trace, at, trace.size());
    EXPECT_TRUE(last.empty()) << "a box after the last field typed back: " << last[0].text;
  }

  // How the box of a word typed names the field: as its page writes it, the
  // symbol with its index ("Träger t_w" is "t_w", "F_z,Ed (GZT)" is
  // "F_z,Ed"); a load table's cell by its column and unit ("Lk 1: M_y" is
  // "My [kNm]").
  static std::string Typed_Name(const Walked_Field& f) {
    const std::size_t cell = f.name.find(": ");
    if (cell != std::string::npos) {
      std::string column = f.name.substr(cell + 2);
      column.erase(std::remove(column.begin(), column.end(), '_'), column.end());
      return column + (column[0] == 'M' ? " [kNm]" : " [kN]");
    }
    std::string name = f.name;
    if (const std::size_t state = name.find(" ("); state != std::string::npos) name.erase(state);
    return name.substr(name.rfind(' ') + 1);
  }

  // Each field typed with a word that is no number, one word after the other.
  void Walk_Words(const Fixture& fx) {
    static const std::vector<std::string> WORDS = {"0x10", "12abc", "nan", "+-1500000", "-+1500000",
                                                   "e5",   ".",     "\x84" "12", "1,500.5", "inf"};
    std::string script;
    int tab = 0;
    for (std::size_t k = 0; k < fx.fields.size(); ++k) {
      const Walked_Field& f = fx.fields[k];
      if (f.tab != tab) script += Tab(fx, tab = f.tab);
      script += "click " + std::to_string(f.x + 12) + " " + std::to_string(f.y - 4) + "\ntype \"" +
                WORDS[k % WORDS.size()] + "\"\nkey enter\n";
    }
    SCOPED_TRACE(std::string(fx.source) + ", words typed");
    const std::string saved = Session(fx, script);
    Expect_Saved_But_For(fx.position, saved, fx.derived, fx.notch_table);
    const std::string trace = Trace();
    std::size_t at = 0;
    for (std::size_t k = 0; k < fx.fields.size(); ++k) {
      const Walked_Field& f = fx.fields[k];
      const std::string& word = WORDS[k % WORDS.size()];
      SCOPED_TRACE(std::string(f.name) + ": " + word);
      const std::size_t typed = Edit_Of(trace, f, word, at);
      ASSERT_NE(typed, std::string::npos) << "the field was not typed into";
      const std::size_t next = k + 1 < fx.fields.size() ? Edit_Of(trace, fx.fields[k + 1],
                                                                   WORDS[(k + 1) % WORDS.size()], typed + 1)
                                                         : trace.size();
      const std::vector<Box> said = Boxes_Between(trace, typed, next);
      ASSERT_EQ(said.size(), 1u) << "one box for the word";
      EXPECT_EQ(said[0].title, "Eingabefehler");
      EXPECT_EQ(said[0].text, Cp("Fehler: " + Typed_Name(f) + " = «") + word + Cp("» ist keine gültige Zahl !"));
      at = typed + 1;
    }
  }

  // Every field typed, bottom up, and saved: the file holds each value
  // refused or taken, and the batch run refuses the file where a value was
  // refused.
  void Save_All(const Fixture& fx, const std::string& value) {
    std::vector<const Walked_Field*> order;
    for (const Walked_Field& f : fx.fields)
      if (!(f.count && Expected(f, value) == T)) order.push_back(&f);
    // Tab 2 first: a value of tab 1 moves its rows (a spacing a refused
    // brings the note "Quersteifen erforderlich !" under e_y).  Within a
    // row right to left: a long value drawn in a load table's cell reaches
    // over the cell beside it.
    std::stable_sort(order.begin(), order.end(), [](const Walked_Field* a, const Walked_Field* b) {
      return a->tab != b->tab ? a->tab > b->tab : a->y != b->y ? a->y > b->y : a->x > b->x;
    });
    std::string script;
    int tab = 0;
    bool refused = false;
    for (const Walked_Field* f : order) {
      if (f->tab != tab) script += Tab(fx, tab = f->tab);
      script += Typed(*f, value);
      refused = refused || Expected(*f, value) == R;
    }
    const std::string saved = Session(fx, script);
    // Read as the batch run reads it, the load lists with it.
    const test_support::Scoped_Environment_Variable data("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA");
    File_Handle file(std::fopen(tree_.file("work/B001_01.INP").c_str(), "r"));
    Position_Record record;
    ASSERT_EQ(Read_Position_File(file.get(), &record), 0);
    const double typed = std::atof(value.c_str());
    for (const Walked_Field* f : order) {
      // A value corrected may be saved as the value used, as its box says
      // (the rail's width 0 as 30 mm, as b_fu 5 mm is saved as t_w).
      if (Expected(*f, value) == C) continue;
      SCOPED_TRACE(f->name);
      // Every wheel load of the session is typed alike.
      const double kept = f->lateral_load && typed <= 0.1 ? 0.0 : typed;
      EXPECT_DOUBLE_EQ(f->field.get(record), kept * f->field.to_file) << "in the file saved";
    }
    Free_Load_Lists(&record);
    Free_Position_Results(&record);
    const std::string list = Batch_List_Of(saved);
    if (refused) {
      EXPECT_TRUE(Contains(list, batch_run::CAPACITY_FAILED)) << list;
      EXPECT_FALSE(Contains(list, batch_run::PROOF_DONE)) << list;
    }
  }
};

TEST_F(Typed_Field_Walk, PlateBucklingSample) {
  Walk({"160 sample", "160", "1", Read_File(COMPONENT + "B001_01.INP"), GIRDER_160, {}});
}

TEST_F(Typed_Field_Walk, PlateBucklingSampleWithALongitudinalStiffener) {
  // The girder's fields as on the sample, and the stiffener's beside them.
  std::vector<Walked_Field> fields = GIRDER_160;
  fields.insert(fields.end(), WEB_STIFFENER_160.begin(), WEB_STIFFENER_160.end());
  Walk({"160 sample with a web stiffener", "160", "1", Stiffened_160(), fields, {}});
}

TEST_F(Typed_Field_Walk, FatigueSample) {
  Walk({"162 sample", "162", "2", Read_File(COMPONENT + "B001_02.INP"), RAIL_162, FATIGUE_SAMPLE,
        FATIGUE_NOTCH_TABLE});
}

TEST_F(Typed_Field_Walk, LoadIntroductionSample) {
  Walk({"163 sample", "163", "3", Read_File(COMPONENT + "B001_03.INP"), SAMPLE_163, LOAD_INTRODUCTION_SAMPLE});
}

TEST_F(Typed_Field_Walk, FatigueBendingGirderWithTransverseStiffeners) {
  Walk({"162 bending girder with transverse stiffeners", "162", "2", Stiffened_162(), STIFFENED_162,
        FATIGUE_SAMPLE, FATIGUE_NOTCH_TABLE});
}

// The load tables of the three samples, each column of the first row of
// every table their editions show: 160 N, M_y and V_z (the basic mode), 162
// the six values of the fatigue combinations, 163 the six of the
// serviceability ("Lasten") and of the ultimate limit state ("Lasten
// GZT").  The cells once refused a value beyond the bound with a box that
// named neither the cell nor the bound, and went back to the value before.
TEST_F(Typed_Field_Walk, PlateBucklingSampleLoadTable) {
  Walk({"160 sample, Lasten", "160", "1", Read_File(COMPONENT + "B001_01.INP"),
        Load_Row("Lk", 0, 4, 3, {"-1500", "0", "180"}), {}, 0, &LOAD_VALUES});
}

TEST_F(Typed_Field_Walk, FatigueSampleLoadTable) {
  Walk({"162 sample, Lasten", "162", "2", Read_File(COMPONENT + "B001_02.INP"),
        Load_Row("Lk", 0, 4, 6, {"0", "100.3", "0", "0", "0", "0"}), FATIGUE_SAMPLE, FATIGUE_NOTCH_TABLE,
        &LOAD_VALUES});
}

TEST_F(Typed_Field_Walk, LoadIntroductionSampleLoadTables) {
  std::vector<Walked_Field> fields = Load_Row("Lk GZT", 1, 3, 6, {"0", "350", "140", "0", "0", "0"});
  const std::vector<Walked_Field> serviceability = Load_Row("Lk GZG", 0, 4, 6, {"0", "250", "100", "0", "0", "0"});
  fields.insert(fields.end(), serviceability.begin(), serviceability.end());
  Walk({"163 sample, Lasten GZT and Lasten", "163", "3", Read_File(COMPONENT + "B001_03.INP"), fields,
        LOAD_INTRODUCTION_SAMPLE, 0, &LOAD_VALUES});
}

// The cases the window once got wrong, each typed and saved: a_st,f of -8
// mm on the stiffened bending girder (once 0, and the girder passed at
// 0.942 where it fails at 1.062), and -2 web stiffeners on the 160 sample
// (once 0, and the panel passed without them at 0.647).  One box each,
// naming the field; the value kept in the file saved, whose batch run
// refuses it with its line.
TEST_F(Typed_Field_Walk, AThroatOfMinusEightAndACountOfMinusTwoStayRefused) {
  const struct {
    Fixture fixture;
    const Walked_Field& field;
    const char* typed;
    double saved;
    const char* line;
  } cases[] = {
      {{"a_st,f -8", "162", "2", Stiffened_162(), {}, {}}, STIFFENED_162[7], "-8", -8.0,
       "Fehler: Nahtdicke a╬\\st,f╬r = -8.0 mm < 0"},
      {{"n_st -2", "160", "1", Stiffened_160(), {}, {}}, WEB_STIFFENER_160[0], "-2", -2.0,
       "Fehler: Längssteife Steg n╬\\st╬r = -2 < 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture.source);
    const std::string saved = Session(c.fixture, Tab(c.fixture, c.field.tab) + Typed(c.field, c.typed));
    const std::vector<Box> boxes = Boxes_Between(Trace(), 0, Trace().size());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Eingabefehler");
    EXPECT_TRUE(Contains(boxes[0].text, Cp(std::string(" ") + c.field.name + " "))) << boxes[0].text;
    Position_Record record;
    ASSERT_TRUE(input_sheet_test::Read_Saved_Position(tree_.file("work/B001_01.INP"), &record));
    EXPECT_EQ(c.field.field.get(record), c.saved);
    const std::string list = batch_run::Failure_Lines_Joined(Batch_List_Of(saved));
    EXPECT_TRUE(Contains(list, Cp(c.line))) << list;
    EXPECT_TRUE(Contains(list, batch_run::CAPACITY_FAILED)) << list;
    EXPECT_FALSE(Contains(list, batch_run::PROOF_DONE)) << list;
  }
}

}  // namespace
