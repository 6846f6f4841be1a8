// The input check's corrections and informative lines, with the
// crane-runway steps scripted (crane_runway_doubles.h): which input fields
// a check changes, that a second check changes nothing, and the stiff
// bearing length with the bearing pressure of a load introduction.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calculation/input_check.h"
#include "calculation_fixtures.h"
#include "crane_runway_doubles.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/web_geometry.h"
#include "platform/cp850_text.h"

using namespace calculation_test;

namespace {

// The names of the input fields in which two positions differ.
std::set<std::string> Changed_Fields(const Position_Record& a, const Position_Record& b) {
  std::set<std::string> changed;
  auto field = [&](const char* name, auto x, auto y) {
    if (!(x == y)) changed.insert(name);
  };
  auto section = [&](const std::string& name, const Cross_Section& x, const Cross_Section& y) {
    if (x.source != y.source) changed.insert(name + ".source");
    if (x.kind != y.kind) changed.insert(name + ".kind");
    if (x.h != y.h || x.t_w != y.t_w || x.b_fo != y.b_fo || x.t_fo != y.t_fo || x.b_fu != y.b_fu ||
        x.t_fu != y.t_fu || x.a_o != y.a_o || x.a_u != y.a_u || x.r != y.r)
      changed.insert(name + ".dimensions");
  };
  field("crane_girder", a.crane_girder, b.crane_girder);
  field("rail.kind", a.crane_rail.kind, b.crane_rail.kind);
  field("rail.b_r", a.crane_rail.b_r, b.crane_rail.b_r);
  field("rail.connection", a.crane_rail.connection, b.crane_rail.connection);
  field("rail.means", a.crane_rail.means, b.crane_rail.means);
  field("rail.l_w", a.crane_rail.l_w, b.crane_rail.l_w);
  field("rail.e_s", a.crane_rail.e_s, b.crane_rail.e_s);
  field("rail.h_r", a.crane_rail.h_r, b.crane_rail.h_r);
  section("girder", a.girder, b.girder);
  field("longitudinal_stiffeners", a.longitudinal_stiffeners, b.longitudinal_stiffeners);
  for (int g = 0; g < 3; ++g) {
    const std::string name = "layouts[" + std::to_string(g) + "]";
    if (a.layouts[g].count != b.layouts[g].count) changed.insert(name + ".count");
    if (a.layouts[g].side != b.layouts[g].side) changed.insert(name + ".side");
    if (a.layouts[g].d_st0 != b.layouts[g].d_st0 || a.layouts[g].d_st != b.layouts[g].d_st)
      changed.insert(name + ".distances");
    section(name + ".section", a.layouts[g].section, b.layouts[g].section);
  }
  field("transverse_stiffeners", a.transverse_stiffeners, b.transverse_stiffeners);
  section("transverse_stiffener", a.transverse_stiffener, b.transverse_stiffener);
  field("c_st", a.c_st, b.c_st);
  field("a_st_w", a.a_st_w, b.a_st_w);
  field("a_st_f", a.a_st_f, b.a_st_f);
  field("a", a.a, b.a);
  field("biaxial", a.biaxial, b.biaxial);
  field("load_flange", a.load_flange, b.load_flange);
  field("F_GZG", a.F_GZG, b.F_GZG);
  field("H_GZG", a.H_GZG, b.H_GZG);
  field("F_GZT", a.F_GZT, b.F_GZT);
  field("H_GZT", a.H_GZT, b.H_GZT);
  field("e_y", a.e_y, b.e_y);
  field("s_s", a.s_s, b.s_s);
  field("detail_level", a.print_settings.detail_level, b.print_settings.detail_level);
  field("gamma_Mf", a.fatigue_block.gamma_Mf, b.fatigue_block.gamma_Mf);
  field("load_intro.location", a.load_intro.location, b.load_intro.location);
  field("load_intro.ribs", a.load_intro.ribs, b.load_intro.ribs);
  field("load_intro.ribs_full_height", a.load_intro.ribs_full_height, b.load_intro.ribs_full_height);
  return changed;
}

// The note lines of corrections in a list, their colour escapes taken out.
std::vector<std::string> Note_Lines(const std::string& list) {
  const std::string purple = "\316{C 1 165 75 165}", reset = "\316{C 768}";
  std::vector<std::string> lines;
  for (std::size_t at = list.find(purple); at != std::string::npos; at = list.find(purple, at + 1)) {
    std::string line = list.substr(at + purple.size(), list.find('\n', at) - at - purple.size());
    if (line.rfind("Eingabe ge", 0) != 0) continue;
    const std::size_t colour_end = line.find(reset);
    if (colour_end != std::string::npos) line.erase(colour_end, reset.size());
    lines.push_back(line);
  }
  return lines;
}

// Brings the fixture's derived values into the state a check leaves them
// in, so that only corrections show as changes.
void Settle(Position_Record& p) {
  Update_Crane_Rail_Properties(&p.crane_rail);
  Check_Cross_Section(&p.girder, nullptr, 0, nullptr);
}

struct Correction_Row {
  const char* source;
  Edition edition;
  std::function<void(Position_Record&)> setup;
  std::set<std::string> changed;
  std::function<void(const Position_Record&)> check;
  // The note line of each correction of a value that was entered and that
  // the edition uses (code page 850 after conversion), in the list of a
  // check that follows a silent one, as a run after reading the file.
  std::vector<std::string> notes = {};
};

// The note line of a correction, without its colours.
std::string Note(const std::string& quantity, const std::string& reason) {
  return cp850::Utf8_To_Cp850("Eingabe geändert: " + quantity + " (" + reason + ") !");
}

std::vector<Correction_Row> Correction_Rows() {
  return {
      // A flat bar stored floating on clamps takes no welds that nobody
      // entered for it (it was once welded on with the file's throat):
      // refused, the position as read.
      {"flat-bar rail stored floating on clamps is refused", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.crane_girder = 1;
         p.crane_rail.connection = RAIL_FLOATING;
         p.crane_rail.means = RAIL_BOLTED;
       },
       {},
       [](const Position_Record& p) {
         EXPECT_EQ(p.crane_rail.connection, RAIL_FLOATING);
         EXPECT_EQ(p.crane_rail.means, RAIL_BOLTED);
       }},
      {"flat-bar rail entered floating with its welds: welded on shear-resistant", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.crane_girder = 1;
         p.crane_rail.connection = RAIL_FLOATING;
         p.crane_rail.means = RAIL_CONTINUOUS_WELDS;
       },
       {"rail.connection", "s_s"},
       [](const Position_Record& p) {
         EXPECT_EQ(p.crane_rail.connection, RAIL_SHEAR_RESISTANT);
         EXPECT_EQ(p.crane_rail.means, RAIL_CONTINUOUS_WELDS);
         // l_eff 200 mm (scripted) - 2 t_fo 38 mm.
         EXPECT_DOUBLE_EQ(p.s_s, 162.0);
       },
       {Note("Schienenbefestigung schubfest statt schwimmend", "eine Flachstahlschiene wird schubfest aufgeschweißt")}},
      {"rail 0.0005 mm wider than the flange is narrowed", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.crane_girder = 1;
         p.crane_rail.b_r = 300.0005;
       },
       {"rail.b_r", "s_s"}, [](const Position_Record& p) { EXPECT_EQ(p.crane_rail.b_r, 300.0); }},
      {"form-F rail fastened shear-resistant becomes floating", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.crane_girder = 1;
         p.crane_rail.kind = RAIL_FORM_F;
         p.crane_rail.means = RAIL_BOLTED;
         p.crane_rail.e_s = 40.0;
         Set_M20_Bolts(&p.crane_rail);
       },
       {"rail.connection", "s_s"}, nullptr,
       {Note("Schienenbefestigung schwimmend statt schubfest", "eine F-Kranschiene wird schwimmend befestigt")}},
      // An A rail stored shear-resistant with welds takes no bolts that
      // nobody entered for it (it was once bolted with the file's bolt
      // set): refused, the position as read.
      {"form-A rail stored shear-resistant with welds is refused", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.crane_girder = 1;
         p.crane_rail.kind = RAIL_FORM_A;
         p.crane_rail.size_index = 2;  // A 65, foot 175 mm: the bolts would fit beside the web
         p.crane_rail.e_s = 40.0;
         Set_M20_Bolts(&p.crane_rail);
       },
       {}, [](const Position_Record& p) { EXPECT_EQ(p.crane_rail.means, RAIL_CONTINUOUS_WELDS); }},
      // The fatigue edition verifies intermittent and staggered welds on
      // their sections: both keep their means and l_w (staggered welds
      // once became opposite ones and both lost l_w).
      {"fatigue: staggered welds keep their means and length", FATIGUE,
       [](Position_Record& p) {
         p.crane_girder = 1;
         p.girder.a_o = p.girder.a_u = 5.0;  // the loaded flange's welds
         p.crane_rail.means = RAIL_STAGGERED_WELDS;
         p.crane_rail.l_w = 60.0;
       },
       {"s_s"}, nullptr},
      {"fatigue: intermittent welds keep their length", FATIGUE,
       [](Position_Record& p) {
         p.crane_girder = 1;
         p.girder.a_o = p.girder.a_u = 5.0;  // the loaded flange's welds
         p.crane_rail.means = RAIL_INTERMITTENT_WELDS;
         p.crane_rail.l_w = 60.0;
       },
       {"s_s"}, nullptr},
      // The flange throat gives the stiffeners' detail category, as on a
      // crane-runway girder: it stays as entered, and so does the web
      // throat, which no fatigue check uses (both were once set to 0 with a
      // note).
      {"fatigue of a bending girder: the load on the top flange, the stiffener throats as entered", FATIGUE,
       [](Position_Record& p) {
         p.load_flange = 1;
         p.transverse_stiffeners = 1;
         p.a_st_f = 5.0;
         p.a_st_w = 4.0;
       },
       {"load_flange"},
       [](const Position_Record& p) {
         EXPECT_EQ(p.a_st_f, 5.0);
         EXPECT_EQ(p.a_st_w, 4.0);
       },
       {Note("Lastangriff am Obergurt statt am Untergurt", "Ermüdungsnachweis eines Biegeträgers")}},
      {"load introduction: a support loads the bottom flange, patch loading at the support", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.load_intro.load_kind = LOAD_BY_SUPPORT;
         p.load_intro.plate_thickness = 100.0;
       },
       {"load_flange", "load_intro.location", "s_s"}, nullptr,
       {Note("Lastangriff am Untergurt statt am Obergurt", "ein Auflager trägt den Untergurt"),
        Note("Nachweis der Querlast am Zwischenauflager statt im Trägerfeld",
             "eine Last am Untergurt wird am Auflager eingeleitet")}},
      {"plate buckling: the biaxial flag of an I girder goes", PLATE_BUCKLING,
       [](Position_Record& p) { p.biaxial = 1; }, {"biaxial"}, nullptr},
      {"plate buckling: the box girder keeps its biaxial flag", PLATE_BUCKLING,
       [](Position_Record& p) {
         p.girder.kind = PROFILE_BOX;
         p.biaxial = 1;
       },
       {}, nullptr},
      {"load introduction: no biaxial flag (s_s from the crossing girder)", LOAD_INTRODUCTION,
       [](Position_Record& p) { p.biaxial = 1; }, {"biaxial", "s_s"}, nullptr},
      {"fatigue: detail level 3 becomes 4", FATIGUE,
       [](Position_Record& p) { p.print_settings.detail_level = DETAIL_TABLE; }, {"detail_level"},
       [](const Position_Record& p) { EXPECT_EQ(p.print_settings.detail_level, DETAIL_GOVERNING); }},
      {"fatigue: cut-out 5 mm on welds a_o 4 mm is raised to 8 mm", FATIGUE,
       [](Position_Record& p) {
         p.girder.a_o = p.girder.a_u = 4.0;
         p.transverse_stiffeners = 1;
         p.c_st = 5.0;
       },
       // 2 max(a_o, a_u) = 2 · 4 = 8 mm.
       {"c_st"}, [](const Position_Record& p) { EXPECT_DOUBLE_EQ(p.c_st, 8.0); },
       {Note("Aussparung der Quersteifen c╬\\st,q╬r = 8.0 mm statt 5.0 mm",
             "mindestens 2╬/.╬rmax(a╬\\o╬r, a╬\\u╬r) = 8.0 mm")}},
      {"fatigue: cut-out 0 stays 0", FATIGUE,
       [](Position_Record& p) {
         p.girder.a_o = p.girder.a_u = 4.0;
         p.transverse_stiffeners = 1;
       },
       {}, nullptr},
      {"direct stress input: a single plate with at most 15 web stiffeners", PLATE_BUCKLING,
       [](Position_Record& p) {
         p.direct_stress_input = 1;
         p.girder.b_fo = p.girder.t_fo = p.girder.b_fu = p.girder.t_fu = 0.0;
         p.longitudinal_stiffeners = 1;
         p.layouts[LAYOUT_WEB].count = 20;
         p.layouts[LAYOUT_WEB].d_st0 = 50.0;
         p.layouts[LAYOUT_WEB].d_st = 60.0;
       },
       // The section check makes the plate a flat bar of h x t_w; the
       // flanges, missing, were never widened to t_w and stay 0.
       {"girder.kind", "layouts[0].count"},
       [](const Position_Record& p) {
         EXPECT_EQ(p.girder.kind, PROFILE_FLAT_BAR);
         EXPECT_EQ(p.layouts[LAYOUT_WEB].count, 15);
       },
       {Note("Anzahl der Längssteifen am Steg 15 statt 20", "höchstens 15 Längssteifen bei direkter Spannungseingabe")}},
      {"girder: at most 5 stiffeners per group", PLATE_BUCKLING,
       [](Position_Record& p) {
         p.longitudinal_stiffeners = 1;
         p.layouts[LAYOUT_WEB].count = 7;
         p.layouts[LAYOUT_WEB].d_st0 = 100.0;
         p.layouts[LAYOUT_WEB].d_st = 100.0;
         p.layouts[LAYOUT_TOP_FLANGE].count = 6;
       },
       {"layouts[0].count", "layouts[1].count"},
       [](const Position_Record& p) {
         EXPECT_EQ(p.layouts[LAYOUT_WEB].count, 5);
         EXPECT_EQ(p.layouts[LAYOUT_TOP_FLANGE].count, 5);
       },
       {Note("Anzahl der Längssteifen am Steg 5 statt 7", "höchstens 5 Längssteifen je Gruppe"),
        Note("Anzahl der Längssteifen am Obergurt 5 statt 6", "höchstens 5 Längssteifen je Gruppe")}},
      {"a parametric stiffener of kind 0 becomes a flat bar", PLATE_BUCKLING,
       [](Position_Record& p) {
         p.longitudinal_stiffeners = 1;
         p.layouts[LAYOUT_WEB].count = 1;
         p.layouts[LAYOUT_WEB].d_st0 = 300.0;
         p.layouts[LAYOUT_WEB].section.kind = PROFILE_NONE;
       },
       {"layouts[0].section.kind"}, nullptr},
      {"ribs refused after their defaults were put in: the inputs come back", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.transverse_stiffeners = 1;
         p.load_intro.ribs = 1;
         p.a = 1000.0;
         p.transverse_stiffener.h = 200.0;  // E13
         p.transverse_stiffener.b_fo = 0.0;
         p.c_st = 0.0;
       },
       {"load_intro.ribs_full_height"},  // derived, not an input
       [](const Position_Record& p) {
         EXPECT_EQ(p.transverse_stiffener.b_fo, 0.0);
         EXPECT_EQ(p.transverse_stiffener.h, 200.0);
         EXPECT_EQ(p.c_st, 0.0);
       }},
  };
}

}  // namespace

TEST(Input_Check_Corrections, Only_the_named_fields_change_and_a_second_check_changes_nothing) {
  for (const Correction_Row& row : Correction_Rows()) {
    SCOPED_TRACE(row.source);
    Crane_Runway_Script = {};
    const auto prepare = [&row](Test_Position& t) {
      Init_Edition(&t.p, row.edition);
      row.setup(t.p);
      Settle(t.p);
    };
    Test_Position position;
    prepare(position);
    Test_Position before;
    prepare(before);

    Check_Position_Input(&position.p, nullptr, 0, 0);
    EXPECT_EQ(Changed_Fields(before.p, position.p), row.changed);
    EXPECT_EQ(Get_Web_Width_Mode(), 1);
    if (row.check) row.check(position.p);

    Test_Position once;
    prepare(once);
    Check_Position_Input(&once.p, nullptr, 0, 0);
    const output_test::List_Capture list;
    Check_Position_Input(&position.p, list.get(), 0, 0);
    EXPECT_EQ(Changed_Fields(once.p, position.p), std::set<std::string>{});
    EXPECT_EQ(Note_Lines(list.text()), row.notes) << list.text();
  }
}

// A correction's note stays while the position holds the corrected value
// and goes with a value entered again: the cut-out of welds a_o = a_u =
// 4 mm is at least 2 · 4 = 8 mm.
TEST(Input_Check_Corrections, A_note_stays_with_its_correction_and_goes_with_a_new_entry) {
  Crane_Runway_Script = {};
  Test_Position position;
  Init_Edition(&position.p, FATIGUE);
  position->girder.a_o = position->girder.a_u = 4.0;
  position->transverse_stiffeners = 1;
  const auto notes_after = [&position](double entered) {
    if (entered > 0.0) position->c_st = entered;
    const output_test::List_Capture list;
    Check_Position_Input(&position.p, list.get(), 0, 0);
    return Note_Lines(list.text());
  };
  const auto note = [](const char* used, const char* entered) {
    return std::vector<std::string>{Note(std::string("Aussparung der Quersteifen c╬\\st,q╬r = ") + used + " mm statt " +
                                             entered + " mm",
                                         "mindestens 2╬/.╬rmax(a╬\\o╬r, a╬\\u╬r) = 8.0 mm")};
  };
  EXPECT_EQ(notes_after(5.0), note("8.0", "5.0"));
  EXPECT_EQ(notes_after(0.0), note("8.0", "5.0"));  // checked again, as when the position is saved
  EXPECT_EQ(notes_after(12.0), std::vector<std::string>{});
  EXPECT_EQ(notes_after(3.0), note("8.0", "3.0"));
}

TEST(Input_Check_Corrections, A_normalised_position_passes_silently) {
  Crane_Runway_Script = {};
  Test_Position position;
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  position->crane_girder = 1;
  position->crane_rail.b_r = 300.0005;
  const output_test::List_Capture list;
  const std::string boxes = Boxes_Of([&] { EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 0, 1), 0); });
  EXPECT_EQ(boxes, "");
  EXPECT_EQ(list.text(), "");
}

TEST(Input_Check_Corrections, Failed_notch_points_refuse_the_fatigue_position_without_a_line_of_their_own) {
  Crane_Runway_Script = {};
  Crane_Runway_Script.notch_points_result = 1;
  Test_Position position;
  Init_Edition(&position.p, FATIGUE);
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 0, 0), 1);
  EXPECT_EQ(Crane_Runway_Script.notch_point_calls, 1);
  EXPECT_EQ(list.text(), "");
}

TEST(Input_Check_Corrections, A_standard_fatigue_factor_comes_from_the_annex) {
  Crane_Runway_Script = {};
  Test_Position position;
  Init_Edition(&position.p, FATIGUE);
  position->fatigue_block.gamma_Mf_standard = 1;
  position->fatigue_block.gamma_Mf = 0.0;
  EXPECT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), 0);
  EXPECT_EQ(position->fatigue_block.gamma_Mf, Get_Fatigue_Safety_Factor(0, 1));
  EXPECT_GT(position->fatigue_block.gamma_Mf, MIN_PARTIAL_FACTOR);
}

// Welded-on plate t_p 20 mm with welds a_w 5 mm on a girder with t_f 19:
// s_s = t_p + 2√2 a_w = 20 + 14.142 = 34.142 mm; with the scripted
// s_s' = 80.632 mm (HE 300 B: t_w + 2 t_f + (4 - 2√2) r = 11 + 38 + 1.1716 ·
// 27) and F_GZT 100 kN: 100 000 / (34.142 · 80.632) = 36.32 N/mm²; l_eff =
// s_s + 2 t_f = 34.142 + 38 = 72.1 mm (EN 1993-1-5 6.3, hand calculation).
TEST(Input_Check_Information, Welded_on_plate_gives_s_s_bearing_pressure_and_l_eff) {
  Crane_Runway_Script = {};
  Test_Position position;
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  position->load_intro.load_kind = LOAD_BY_WELDED_PLATE;
  position->girder.through_welded_top = 1;  // no fillet welds under the load
  position->load_intro.plate_thickness = 20.0;
  position->load_intro.plate_weld = 5.0;
  position->load_intro.serviceability = 0;
  position->F_GZT = 100000.0;
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 1, 0), 0);
  EXPECT_NEAR(position->s_s, 20.0 + 10.0 * std::sqrt(2.0), 1e-9);
  const std::string text = list.text();
  const char* lines[] = {
      " Lasteinzugsbreite durch den Träger s╬\\s╬r' = <s_s formula 500>\n"_cp,
      " Lasteinzugslänge durch das aufgeschweißte Blech s╬\\s╬r = t╬\\p╬r + 2.828╬/.╬ra╬\\w╬r = 34.1 mm\n"_cp,
      " Zur Info: Lagerpressung F╬\\z,Ed,GZT╬r/(s╬\\s╬r╬/.╬rs╬\\s╬r') = 36.32 N/mm²\n"_cp,
      " wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2╬/.╬rt╬\\f╬r = 72.1 mm\n"_cp,
  };
  std::size_t at = 0;
  for (const char* line : lines) {
    const std::size_t found = text.find(line, at);
    EXPECT_NE(found, std::string::npos) << line << "\nin\n" << text;
    if (found != std::string::npos) at = found;
  }
}

TEST(Input_Check_Information, Both_loads_share_the_bearing_pressure_line_and_depth_2_adds_t_f) {
  Crane_Runway_Script = {};
  Test_Position position;
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  position->load_intro.load_kind = LOAD_BY_SUPPORT;
  position->girder.through_welded_bottom = 1;  // no fillet welds under the load
  position->load_intro.plate_thickness = 100.0;
  position->load_intro.serviceability = 1;
  position->F_GZT = 100000.0;
  position->F_GZG = 50000.0;
  const output_test::List_Capture list;
  EXPECT_EQ(Check_Position_Input(&position.p, list.get(), 2, 0), 0);
  EXPECT_EQ(position->load_flange, 1);  // a support loads the bottom flange
  const std::string text = list.text();
  // 100 000 / (100 · 80.632) = 12.40, 50 000 / 8063.2 = 6.20; l_eff = 100 + 2 · 19 = 138.0.
  for (const char* line : {" Lasteinzugslänge durch das Auflager s╬\\s╬r = b╬\\eff╬r = 100.0 mm\n"_cp,
                           " Zur Info: Lagerpressung F╬\\z,Ed,GZT╬r/(s╬\\s╬r╬/.╬rs╬\\s╬r') = 12.40 N/mm²,  "
                           "F╬\\z,Ed,GZG╬r/(s╬\\s╬r╬/.╬rs╬\\s╬r') = 6.20 N/mm²\n"_cp,
                           " wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2╬/.╬rt╬\\f╬r = 138.0 mm,  "
                           "t╬\\f╬r = 19.0 mm\n"_cp})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
}

TEST(Input_Check_Information, A_crane_runway_girder_takes_s_s_from_the_rail_and_refuses_a_negative_one) {
  Crane_Runway_Script = {};
  Crane_Runway_Script.rail_effective_length = 30.0;  // below 2 t_fo = 38 mm
  Test_Position position;
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  position->crane_girder = 1;
  EXPECT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), 1);
  EXPECT_DOUBLE_EQ(position->s_s, -8.0);
  Crane_Runway_Script.wheel_length = 150.0;
  position->load_flange = 1;
  position->a_R = 3000.0;
  position->n_y = 40.0;
  EXPECT_EQ(Check_Position_Input(&position.p, nullptr, 0, 0), 0);
  EXPECT_DOUBLE_EQ(position->s_s, 150.0);
}
