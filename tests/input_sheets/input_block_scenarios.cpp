// Scripted sessions of the input blocks of materials, safety factors and
// fasteners, each run in a process of its own (the blocks' counts, the
// annex and the conversions keep state for the run) by
// input_block_sessions_test.cpp, with an interaction script in WKE_SCRIPT.
// Each scenario plays the main loop through the page host (page_host.h),
// which leaves items.txt and the saved position file B001_01.INP behind.
//
//     input_block_scenarios SCENARIO
//
// The position is a new one of the edition WKE_APPLICATION_NUMBER; the
// environment sets what the session starts from (all optional):
//   general:   GRADE the material's grade, OWN_VALUES 1 the user's
//              strengths, EMPTY_NAME 1 an empty identifier, GRADE_MASK the
//              grade block's mask (default 4), SAFETY_MASK the
//              safety-factor block's mask (default 12), SAFETY_MODE the
//              factors' mode (default 0: the user's own factors 1.05,
//              1.15, 1.30 and gamma_M,ser 1.05), EDITABLE 0 a read-only
//              page.
//   fastener:  CLASS the strength class index, SIZE the size index
//              (default 6, M20), NON_STANDARD 1 the user dimensions (those
//              of an M24 set: d 24, A 452.4 mm², A_s 353 mm²),
//              OWN_STRENGTHS 1 the user strengths
//              (f_yb 640, f_ub F_UB, default 800).
// At the end a scenario prints what the saved file does not hold.
//
// Pages (content pixels):
//   general:  the grade block at x 20 from y 30 (list at x 100, "Vorgabe"
//             at x 262, the identifier's field at (100, 52), the value
//             fields at x 200 from y 74); the safety factors at x 520 from
//             y 30 ("genormt)" at x 657, the factor rows from y 52, fields
//             at x 520 + F);
//   fastener: the block at x 20 from y 30 (size list at (155, 30), its
//             "Vorgabe" at x 245; dimension fields at x 260 from y 52; the
//             class list at x 155 on the row after the dimensions).
//   fastener_conversion: no page; the conversion back of a stainless 80
//             bolt of M36 (not admitted above M20) without graphics mode,
//             or with MESSAGES 1 the check itself with its messages.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "input_sheets/fastener_block.h"
#include "input_sheets/material_blocks.h"
#include "input_sheets/page_host.h"
#include "materials/fastener_admissibility.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "support/scenario_driver.h"
#include "widgets/screen_colours.h"

namespace {

using input_sheet_test::Page_Frame;
using input_sheet_test::Page_Host_Options;

double Environment_Value(const char* name, double fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atof(value) : fallback;
}

int Environment_Switch(const char* name, int fallback) {
  return static_cast<int>(Environment_Value(name, fallback));
}

// The left and the right column of the General tab.
int General() {
  input_sheet_test::Start_Page_Host("B001");
  Position_Record& p = Current_Position;
  Material_Record& m = p.material;
  m.grade = Environment_Switch("GRADE", m.grade);
  m.own_values = Environment_Switch("OWN_VALUES", 0);
  if (Environment_Switch("EMPTY_NAME", 0)) m.name[0] = '\0';
  Partial_Safety_Factors& f = p.safety_factors;
  f.mode = Environment_Switch("SAFETY_MODE", 0);
  f.gamma_M0 = 1.05;
  f.gamma_M1 = 1.15;
  f.gamma_M2 = 1.3;
  f.gamma_M_ser = 1.05;
  const int grade_mask = Environment_Switch("GRADE_MASK", 4);
  const int safety_mask = Environment_Switch("SAFETY_MASK", SAFETY_ROWS_PLATE_BUCKLING);
  const int editable = Environment_Switch("EDITABLE", 1);

  Page_Host_Options options;
  options.build = [&](const Page_Frame& frame) {
    Reset_Grade_Block_Count(0);
    Reset_Fastener_Block_Count(0);
    int left = frame.dy + 30, right = frame.dy + 30;
    Add_Steel_Grade_Block(&m, frame.area, frame.dx + 20, &left, 22, 18, 400, editable, Screen_Colours.black,
                          grade_mask);
    Add_Safety_Factor_Block(&f, frame.area, frame.dx + 520, &right, 22, 18, 400, editable, safety_mask, 1);
  };
  const int result = input_sheet_test::Run_Page_Host(options);
  std::printf("in force f_y %.17g f_u %.17g grade blocks %d\n", m.f_y, m.f_u, Get_Grade_Block_Count());
  return result;
}

// The crane rail's bolts, converted to page units for the session and back
// before the position is saved, as the page state does.
int Fastener() {
  input_sheet_test::Start_Page_Host("B001");
  Fastener_Record& f = Current_Position.crane_rail.fastener;
  Init_Fastener(&f);
  f.size = Environment_Switch("SIZE", 6);
  f.strength_class = Environment_Switch("CLASS", CLASS_8_8);
  f.non_standard = Environment_Switch("NON_STANDARD", 0);
  if (f.non_standard) {  // an HV bolt set M24 (EN 14399-4), A = pi 24² / 4
    f.d = 24.0;
    f.delta_d = 2.0;
    f.A = 452.4;
    f.A_s = 353.0;
    f.s = 41.0;
    f.e = 45.2;
    f.t_k = 15.0;
    f.t_m = 20.0;
    f.d_p = 44.0;
    f.t_p = 4.0;
    f.washers = 2;
  }
  f.own_strengths = Environment_Switch("OWN_STRENGTHS", 0);
  if (f.own_strengths) {
    f.f_yb = 640.0;
    f.f_ub = Environment_Value("F_UB", 800.0);
  }
  Convert_Fastener_To_Dialog(&f);

  Page_Host_Options options;
  options.build = [&](const Page_Frame& frame) {
    Reset_Fastener_Block_Count(0);
    int y = frame.dy + 30;
    Add_Fastener_Block(&f, frame.area, frame.dx + 20, &y, 22, 18, 400, 1, FASTENER_OPTIONS_RAIL_BOLTS, 0);
  };
  options.store = [&] { std::printf("admissibility %d\n", Convert_Fastener_From_Dialog(&f)); };
  const int result = input_sheet_test::Run_Page_Host(options);
  // The position is in page units again after the save; the fastener's
  // next conversion shows the derived size.
  Convert_Fastener_To_Dialog(&f);
  std::printf("next page: size %s class %s\n", Get_Bolt_Size_Name(f.size), Get_Strength_Class_Name(f.strength_class));
  return result;
}

int Fastener_Conversion() {
  Register_Stdio_Table();
  Fastener_Record f;
  Init_Fastener(&f);
  f.size = 11;  // M36
  f.strength_class = CLASS_STAINLESS_80;
  Convert_Fastener_To_Dialog(&f);
  const int result = Environment_Switch("MESSAGES", 0) ? Check_Fastener_Admissibility(&f, nullptr, 1)
                                                       : Convert_Fastener_From_Dialog(&f);
  std::printf("admissibility %d\n", result);
  return 0;
}

const test_support::Scenario scenarios[] = {
    {"general", General},
    {"fastener", Fastener},
    {"fastener_conversion", Fastener_Conversion},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
