// The positions and pages that the walks over the options of the pages
// go through (option_walk_session_test.cpp, option_pair_walk_test.cpp):
// the samples and positions that choose the other values of the options
// the samples leave as read, made at the window from the samples and saved,
// so that a walk comes to their options too; and the walks, one page
// (register tab) of one position each, with what any save of it derives.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "app/saved_fields.h"
#include "app/window_model.h"
#include "input_sheets/page_state.h"
#include "position/open_position.h"
#include "support/test_support.h"

namespace option_walk {

using namespace app_test;
using test_support::Read_File;

inline std::string Sample(const char* file) { return Read_File(COMPONENT + "B001_0" + file + ".INP"); }

// Positions that choose the other values of the options the samples leave
// as read, made at the window from the samples and saved, so that the walk
// comes to their options too.
//
// 160 as a single buckling panel ("Beulfeld") verified by the reduced
// stress method with one stress combination (sigma_Ed,o = 120, sigma_Ed,u
// = -80 N/mm²), its own partial factor gamma_M1 = 1.05 and its own steel
// strengths f_y = 300, f_u = 450 N/mm².
inline std::string Single_Panel_160() {
  Window_Model window("160", Sample("1"));
  Position_Record& p = Current_Position;
  window.Show(1);
  window.Choose(&p.direct_stress_input, 1);
  window.Choose(&p.safety_factors.mode, 0);
  window.Type(&p.safety_factors.gamma_M1, "1.05");
  window.Choose(&p.material.own_values, 1);
  window.Type(&p.material.band[0].f_y, "300");
  window.Type(&p.material.band[0].f_u, "450");
  window.Show(2);
  window.Choose(&p.buckling.method, BUCKLING_METHOD_REDUCED_STRESS);
  window.Choose(&p.buckling.stress_combinations, 1);
  window.Choose(&Open_Position_Of_This_Read().combination_switches[0], 1);
  window.Type(&p.buckling.combination_stresses[STRESS_SIGMA_X_TOP][0], "120");
  window.Type(&p.buckling.combination_stresses[STRESS_SIGMA_X_BOTTOM][0], "-80");
  EXPECT_EQ(p.direct_stress_input, 1);
  EXPECT_EQ(p.safety_factors.gamma_M1, 1.05);
  EXPECT_EQ(p.material.band[0].f_y, 300.0);
  EXPECT_EQ(p.buckling.stress_combinations, 1);
  EXPECT_EQ(p.buckling.combination_stresses[STRESS_SIGMA_X_BOTTOM][0], -80.0);
  return window.Saved();
}

// 162 with values of its own in place of those the annex and the tables
// give: gamma_Mf = 1.25, the damage equivalence factor lambda_sigma = 0.7,
// the detail category of notch point 1 Delta sigma_C = 71 N/mm²; transverse
// stiffeners 50 cm apart, welded to the web with a_st,w = 5 mm.
inline std::string Own_Values_162() {
  Window_Model window("162", Sample("2"));
  Position_Record& p = Current_Position;
  window.Show(1);
  window.Choose(&Fatigue_Head_Page.standardised, 0);
  window.Type(&Fatigue_Head_Page.gamma_Mf, "1.25");
  window.Choose(&p.transverse_stiffeners, 1);
  window.Type(&p.a_st_w, "5");  // the stiffeners welded to the web: their weld ends are verified
  window.Type(&p.a, "50");
  window.Show(2);
  window.Choose(&p.fatigue_block.lambda_from_crane_class, 0);
  window.Type(&p.fatigue_block.lambda_sigma, "0.7");
  window.Show(3);
  window.Choose(&p.fatigue_block.standard_notch_cases, 0);
  window.Type(&p.fatigue_block.points[0].delta_sigma_x_C, "71");
  EXPECT_EQ(Fatigue_Head_Page.gamma_Mf, 1.25);
  EXPECT_EQ(p.transverse_stiffeners, 1);
  EXPECT_EQ(p.a_st_w, 5.0);
  EXPECT_EQ(p.fatigue_block.lambda_sigma, 0.7);
  EXPECT_EQ(p.fatigue_block.points[0].delta_sigma_x_C, 71.0);
  return window.Saved();
}

// 163 with the wheel on the bottom flange, n_y = 40 mm, a_R = 360 cm, at
// the girder end with a supported bottom flange x_e = 50 cm from it.
inline std::string Bottom_Flange_163() {
  Window_Model window("163", Sample("3"));
  Position_Record& p = Current_Position;
  window.Show(2);
  window.Choose(&p.load_flange, LOAD_FLANGE_BOTTOM);
  window.Type(&p.n_y, "40");
  window.Type(&p.a_R, "360");
  window.Choose(&p.wheel_position, 3);
  window.Type(&p.x_e, "50");
  EXPECT_EQ(p.load_flange, LOAD_FLANGE_BOTTOM);
  EXPECT_EQ(p.wheel_position, 3);
  EXPECT_EQ(p.x_e, 50.0);
  return window.Saved();
}

// 163 with an A 55 rail fastened shear-resistant with its bolts.
inline std::string Rail_A_163() {
  const std::string saved = A_Rail_163(1);
  EXPECT_EQ(Values_Of(Line_Of(saved, 24))[1], "55.000000");  // b_k of the A 55
  return saved;
}

// The option of the page whose name (as the page writes it) begins with
// the text given the value, the first such one from the top.
inline void Choose_Named(Window_Model& window, const std::string& name, int value) {
  for (const Page_Option& option : window.Options())
    if (option.name.rfind(name, 0) == 0) {
      window.Choose(option.bound, value);
      return;
    }
  ADD_FAILURE() << "no option " << name;
}

// 160 with transverse stiffeners 50 cm apart and one longitudinal
// stiffener of the web, verified under a transverse load as well.
inline std::string Stiffened_160() { return app_test::Stiffened_160(true); }

// The 163 bending girder with its load introduced through ribs, under a
// crossing girder of parametric input.
inline std::string Bending_Girder_With_Ribs_163() {
  Window_Model window("163", Bending_Girder_163());
  Position_Record& p = Current_Position;
  window.Show(2);
  window.Choose(&p.load_intro.ribs, 1);
  Choose_Named(window, "Profil aus Profilmanager", SECTION_SOURCE_PARAMETRIC);
  EXPECT_EQ(p.load_intro.ribs, 1);
  EXPECT_EQ(p.load_intro.crossing_girder.source, SECTION_SOURCE_PARAMETRIC);
  return window.Saved();
}

// The 163 bending girder with the load kind given: on a support, or
// through a welded plate.
template <int LOAD_KIND>
inline std::string Bending_Girder_Load_163() {
  return Saved_With_Choice("163", Bending_Girder_163(), 2, &Current_Position.load_intro.load_kind, LOAD_KIND);
}

// The 162 sample as a girder that carries no crane ("Kranbahnträger" off).
inline std::string Not_A_Crane_Girder_162() {
  return Saved_With_Choice("162", Sample("2"), 2, &Current_Position.crane_girder, 0);
}

// The A 55 rail of 163 laid floating ("schwimmend"), held by clamps.
inline std::string Floating_Rail_163() {
  return Saved_With_Choice("163", Rail_A_163(), 2, &Current_Position.crane_rail.connection, RAIL_FLOATING);
}

// The rail of 163 as an F 100 and as a rail of special form.
template <int FORM>
inline std::string Rail_Form_163() {
  return Saved_With_Choice("163", Sample("3"), 2, &Current_Position.crane_rail.kind, FORM);
}

// The 162 sample with its girder of parametric input (the HE 400 A's
// dimensions), so that the walk comes to the options of a parametric
// girder in the fatigue edition.
inline std::string Parametric_Girder_162() {
  Window_Model window("162", Sample("2"));
  window.Show(1);
  Choose_Named(window, "Profil aus Profilmanager", SECTION_SOURCE_PARAMETRIC);
  EXPECT_EQ(Current_Position.girder.source, SECTION_SOURCE_PARAMETRIC);
  return window.Saved();
}

// The online switch that every save at the window writes.
inline constexpr Field ONLINE_SWITCH = {2, 5};

struct Walk {
  const char* name;
  const char* edition;
  const char* file;  // the sample's file id, whose position text goes with it
  std::string (*position)();
  int tab;
  std::vector<Field> derived;
  int notch_table;
  double max_U;  // of the batch list of the file opened
};

// A walk as the test's name says it.
inline void PrintTo(const Walk& w, std::ostream* os) { *os << w.name << ", tab " << w.tab; }

inline std::string Sample_160() { return Sample("1"); }
inline std::string Sample_162() { return Sample("2"); }
inline std::string Sample_163() { return Sample("3"); }

// The register member of a tab: 160 has no tab 3, its third member is tab 4.
inline const char* Member(const char* edition, int tab) {
  switch (tab) {
    case 1: return TAB_1;
    case 2: return TAB_2;
    case 3: return THIRD_MEMBER;
    default: return std::string(edition) == "160" ? THIRD_MEMBER : FOURTH_MEMBER;
  }
}

inline std::vector<Walk> Walks() {
  const std::vector<Field> none = {ONLINE_SWITCH};
  const std::vector<Field> fatigue = With(FATIGUE_SAMPLE, {ONLINE_SWITCH});
  const std::vector<Field> load_intro = With(LOAD_INTRODUCTION_SAMPLE, {ONLINE_SWITCH});
  std::vector<Walk> walks;
  for (int tab : {1, 2, 4}) walks.push_back({"plate_buckling", "160", "1", Sample_160, tab, none, 0, 0.647});
  for (int tab : {1, 2, 3, 4})
    walks.push_back({"fatigue", "162", "2", Sample_162, tab, fatigue, FATIGUE_NOTCH_TABLE, 0.826});
  for (int tab : {1, 2, 3, 4})
    walks.push_back({"load_introduction", "163", "3", Sample_163, tab, load_intro, 0, 0.876});
  const std::vector<Field> bending = With(load_intro, {BENDING_GIRDER_BEARING_LENGTH});
  for (int tab : {1, 2})
    walks.push_back({"bending_girder", "163", "3", Bending_Girder_163, tab, bending, 0, -2.0});
  for (int tab : {1, 2}) walks.push_back({"single_panel", "160", "1", Single_Panel_160, tab, none, 0, -2.0});
  // Its notch points are read with their own categories: the file saved
  // holds them as the file opened does, line for line.
  for (int tab : {1, 2, 3})
    walks.push_back({"fatigue_own_values", "162", "2", Own_Values_162, tab, fatigue, 0, -2.0});
  walks.push_back({"wheel_on_bottom_flange", "163", "3", Bottom_Flange_163, 2, load_intro, 0, -2.0});
  walks.push_back({"rail_form_A", "163", "3", Rail_A_163, 2, load_intro, 0, -2.0});
  walks.push_back({"rail_form_F", "163", "3", Rail_Form_163<RAIL_FORM_F>, 2, load_intro, 0, -2.0});
  walks.push_back({"rail_special_form", "163", "3", Rail_Form_163<RAIL_SPECIAL>, 2, load_intro, 0, -2.0});
  walks.push_back({"floating_rail", "163", "3", Floating_Rail_163, 2, load_intro, 0, -2.0});
  for (int tab : {1, 2}) walks.push_back({"stiffened_panel", "160", "1", Stiffened_160, tab, none, 0, -2.0});
  for (int tab : {1, 2, 3, 4})
    walks.push_back({"bending_girder_with_ribs", "163", "3", Bending_Girder_With_Ribs_163, tab, bending, 0, -2.0});
  walks.push_back(
      {"bending_girder_on_support", "163", "3", Bending_Girder_Load_163<LOAD_BY_SUPPORT>, 2, bending, 0, -2.0});
  walks.push_back(
      {"bending_girder_welded_plate", "163", "3", Bending_Girder_Load_163<LOAD_BY_WELDED_PLATE>, 2, bending, 0, -2.0});
  walks.push_back({"not_a_crane_girder", "162", "2", Not_A_Crane_Girder_162, 2, fatigue, 0, -2.0});
  walks.push_back(
      {"parametric_girder", "162", "2", Parametric_Girder_162, 1, fatigue, FATIGUE_NOTCH_TABLE, -2.0});
  return walks;
}


}  // namespace option_walk
