// Scripted sessions of the fatigue pages, the load-introduction page and
// the crane-runway block, each run in a process of its own (the page state,
// the choice lists and the action button keep state for the run) by
// detail_page_sessions_test.cpp, with an interaction script in WKE_SCRIPT.
// Each scenario plays the main loop through the page host (page_host.h)
// with the program's unit switch registered and Check_Details_Page_Options
// as the refresh after every change, so that the input check sets gamma_Mf
// from the annex and Set_Damage_Equivalence_Factors lambda from the crane
// class; the host leaves items.txt and the saved position B001_01.INP.
//
//     detail_page_scenarios SCENARIO
//
// Scenarios (pages at x 20, y 30, width = the area's width - 40):
//   fatigue     Build_Fatigue_Page (edition 162)
//   gamma       Add_Gamma_Mf_Block (edition 162)
//   notch       Build_Notch_Case_Page (edition 162)
//   load_intro  Build_Load_Intro_Page (edition 163)
// The position is the default one of the edition, as read: in calculation
// units, then prepared from the environment and converted to the page
// units.  Environment (all optional; lengths mm, loads N, as stored):
//   CRANE 0/1 the crane-girder switch, FLANGE 1 the load on the bottom
//   flange, E_Y the eccentricity, RAIL the rail form, CONNECTION 1/2,
//   MEANS the fastening means, CLASS the crane class, LAMBDA_STANDARD 0/1,
//   LAMBDA_NEXT "sigma tau" the stored next-class factors, GAMMA_STANDARD
//   0/1, POINTS "kind[*][x]..." the notch points (a "*" marks a weld point,
//   an "x" an inactive one), POINT_U "U1 U2 ..." their utilisations
//   of a current calculation, GOVERNING 0/1 the governing-only switch, KIND
//   the load kind, RIBS 0/1, STIFFENERS 0/1 with the spacing A (mm),
//   TRANSVERSE 0/1 the patch-loading check, LOCATION, GIRDER "HEB300" a
//   rolled HEB 300 (h 300, b 300, t_w 11, t_f 19, r 27), RIB "width length
//   cut-out" (mm), ONLINE 1 with U the maximum utilisation of a current
//   calculation and TOLERANCE in percent.  REFRESH 1 refreshes the
//   derived input once before the page is first built, as after a change
//   (the input check generates the notch points).  With BEFORE 1 the position is
//   saved to before.INP right after the start, as the host saves it at the
//   end, so that a test can compare what a session without changes left.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "input_sheets/fastener_block.h"
#include "input_sheets/fatigue_pages.h"
#include "input_sheets/load_intro_page.h"
#include "input_sheets/page_host.h"
#include "input_sheets/page_state.h"
#include "input_sheets/profile_panel.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position/position_read_count.h"
#include "shell/file_replacement.h"
#include "shell/results_up_to_date.h"
#include "support/scenario_driver.h"

namespace {

using input_sheet_test::Page_Frame;
using input_sheet_test::Page_Host_Options;

using input_sheet_test::Knob;
using input_sheet_test::Switch;

// The notch points of POINTS: one word per point, its kind with "*" for a
// weld point and "x" for an inactive one; at y = 10 i and z = 20 i mm.
void Prepare_Points(Fatigue_Block& b) {
  const char* points = std::getenv("POINTS");
  if (!points) return;
  std::istringstream in(points);
  b.point_count = 0;
  for (std::string word; in >> word && b.point_count < MAX_NOTCH_POINTS;) {
    Notch_Point& point = b.points[b.point_count++];
    point = Notch_Point{};
    point.kind = std::atoi(word.c_str());
    point.flags = word.find('*') != std::string::npos ? NOTCH_WELD : 0;
    point.active = word.find('x') != std::string::npos ? 0 : 1;
    point.y = 10.0 * b.point_count;
    point.z = 20.0 * b.point_count;
    point.delta_sigma_x_C = 71.0;
    point.delta_tau_C = 80.0;
    point.delta_sigma_z_C = 36.0;
  }
}

void Prepare(Position_Record& p) {
  p.crane_girder = Switch("CRANE", p.crane_girder);
  p.load_flange = Switch("FLANGE", p.load_flange);
  p.e_y = Knob("E_Y", p.e_y);
  Crane_Rail_Record& rail = p.crane_rail;
  rail.kind = Switch("RAIL", rail.kind);
  rail.connection = Switch("CONNECTION", rail.connection);
  rail.means = Switch("MEANS", rail.means);
  rail.crane_class = Switch("CLASS", rail.crane_class);
  Fatigue_Block& f = p.fatigue_block;
  f.lambda_from_crane_class = Switch("LAMBDA_STANDARD", f.lambda_from_crane_class);
  if (const char* next = std::getenv("LAMBDA_NEXT")) {
    std::istringstream in(next);
    in >> f.lambda_sigma_next >> f.lambda_tau_next;
  }
  f.gamma_Mf_standard = Switch("GAMMA_STANDARD", f.gamma_Mf_standard);
  Prepare_Points(f);
  if (const char* utilisations = std::getenv("POINT_U")) {
    std::istringstream in(utilisations);
    for (int i = 0; i < f.point_count && in >> f.points[i].utilisation; ++i) {
    }
  }
  f.governing_points_only = Switch("GOVERNING", f.governing_points_only);
  Load_Introduction_Block& l = p.load_intro;
  l.load_kind = Switch("KIND", l.load_kind);
  l.ribs = Switch("RIBS", l.ribs);
  l.transverse_load = Switch("TRANSVERSE", l.transverse_load);
  l.location = Switch("LOCATION", l.location);
  p.transverse_stiffeners = Switch("STIFFENERS", p.transverse_stiffeners);
  p.a = Knob("A", p.a);
  if (const char* girder = std::getenv("GIRDER"); girder && std::string(girder) == "HEB300") {
    Cross_Section& g = p.girder;
    g.source = SECTION_SOURCE_PARAMETRIC;
    g.kind = PROFILE_I;
    g.rolled = 1;
    g.h = 300.0;
    g.t_w = 11.0;
    g.b_fo = g.b_fu = 300.0;
    g.t_fo = g.t_fu = 19.0;
    g.r = 27.0;
  }
  if (const char* rib = std::getenv("RIB")) {
    std::istringstream in(rib);
    in >> p.transverse_stiffener.h >> p.transverse_stiffener.b_fo >> p.c_st;
  }
  p.online_calculation = Switch("ONLINE", 0);
  p.print_settings.tolerance = Knob("TOLERANCE", p.print_settings.tolerance);
}

// The position as the host saves it, to before.INP.
void Save_Before() {
  Convert_To_Calculation_Units(&Current_Position);
  Write_Replacing_File("before.INP",
                       [](std::FILE* file) { return Write_Position_File(file, &Current_Position) == 0; });
  Convert_To_Dialog_Units(&Current_Position);
}

// The host started on the default position of the edition, prepared and
// converted to the page units, with the results of a current calculation
// when ONLINE is set; then the page runs.
int Run(void (*build)(const Page_Frame&)) {
  Register_Page_Unit_Conversion();
  input_sheet_test::Start_Page_Host("B001");
  Convert_To_Calculation_Units(&Current_Position);
  Reset_Position_To_Defaults(&Current_Position);
  Prepare(Current_Position);
  Count_Position_Read();
  Convert_To_Dialog_Units(&Current_Position);
  if (Switch("REFRESH", 0)) Check_Details_Page_Options(&Current_Position, 0);
  if (Switch("BEFORE", 0)) Save_Before();
  const double U = Knob("U", 0.0);
  Current_Position.fatigue_block.max_utilisation = U;
  Current_Position.load_intro.max_U = U;
  Results_Up_To_Date = Current_Position.online_calculation;

  Page_Host_Options options;
  options.build = build;
  options.content_event = nullptr;
  options.refresh = [] { Check_Details_Page_Options(&Current_Position, 0); };
  return input_sheet_test::Run_Page_Host(options);
}

int Page_Width(const Page_Frame& frame) { return frame.right - frame.dx - 40; }

// What a tab builder does before its blocks: the counters of the profile
// panels and fastener blocks from 0.
void Reset_Block_Counters() {
  Reset_Profile_Panel_Count(0);
  Reset_Fastener_Block_Count(0);
}

int Fatigue() {
  return Run([](const Page_Frame& frame) {
    Reset_Block_Counters();
    int y = frame.dy + 30;
    Build_Fatigue_Page(&Current_Position, frame.area, frame.dx + 20, &y, 22, 18, Page_Width(frame), 1);
  });
}

int Gamma() {
  return Run([](const Page_Frame& frame) {
    Reset_Block_Counters();
    int y = frame.dy + 30;
    Add_Gamma_Mf_Block(frame.area, frame.dx + 20, &y, 22, 18, Page_Width(frame), 1);
  });
}

int Notch() {
  return Run([](const Page_Frame& frame) {
    Reset_Block_Counters();
    int y = frame.dy + 30;
    Build_Notch_Case_Page(&Current_Position, frame.area, frame.dx + 20, &y, 22, 18, Page_Width(frame), 1);
  });
}

int Load_Intro() {
  return Run([](const Page_Frame& frame) {
    Reset_Block_Counters();
    int y = frame.dy + 30;
    Build_Load_Intro_Page(&Current_Position, frame.area, frame.dx + 20, &y, 22, 18, Page_Width(frame), 1);
  });
}

const test_support::Scenario scenarios[] = {
    {"fatigue", Fatigue},
    {"gamma", Gamma},
    {"notch", Notch},
    {"load_intro", Load_Intro},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
