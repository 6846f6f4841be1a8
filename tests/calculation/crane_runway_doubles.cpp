// Scripted doubles of the crane-runway steps that the input check and the
// input protocol call: every function of the fatigue verification and of
// the load introduction, so that this test program links them in place of
// the real ones.  Each answers what the test put into Crane_Runway_Script.
#include "crane_runway_doubles.h"

#include "crane_runway/fatigue_verification.h"
#include "crane_runway/load_introduction.h"
#include "output/list_text_writer.h"

Crane_Runway_Script_Values Crane_Runway_Script;

int Generate_Notch_Points(Position_Record*) {
  ++Crane_Runway_Script.notch_point_calls;
  return Crane_Runway_Script.notch_points_result;
}

void Print_Fatigue_Parameters(Position_Record*, std::FILE* list, int, int) {
  if (list) Write_List_Text(list, "<fatigue parameters>\n");
}

void Print_Fatigue_Safety_Factor(const Fatigue_Block*, std::FILE*) {}

void Print_Notch_Cases(const Fatigue_Block*, std::FILE*) {}

int Run_Fatigue_Verification(Position_Record*, std::FILE*, int) { return 1; }

double Calc_Stiff_Bearing_Length(const Cross_Section* section, int, std::FILE* list, int) {
  if (list) Write_List_Text(list, "<s_s formula %.0lf>", section ? section->h : 0.0);
  return Crane_Runway_Script.stiff_bearing_length;
}

double Calc_Rail_Effective_Length(const Cross_Section*, const Crane_Rail_Record*, std::FILE* list, int depth) {
  if (list && depth > 0) Write_List_Text(list, "<l_eff of the rail>\n");
  return Crane_Runway_Script.rail_effective_length;
}

double Calc_Wheel_Bottom_Flange_Length(const Cross_Section*, int, double, double, double, std::FILE*, int) {
  return Crane_Runway_Script.wheel_length;
}

double Calc_Web_Bending_Stress(const Cross_Section*, double, double, double, const Crane_Rail_Record*, std::FILE*,
                               int) {
  return 0.0;
}

int Calc_Bottom_Flange_Local_Stresses(const Cross_Section*, double, double, double, int, double sigma_x[3],
                                      double sigma_y[3], std::FILE*, int) {
  for (int i = 0; i < 3; ++i) sigma_x[i] = sigma_y[i] = 0.0;
  return 1;
}

int Run_Load_Introduction_Verification(Position_Record*, std::FILE*, int) { return 1; }
