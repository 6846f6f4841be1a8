// What the scripted crane-runway steps answer (crane_runway_doubles.cpp).
#pragma once

struct Crane_Runway_Script_Values {
  int notch_points_result = 0;          // Generate_Notch_Points
  int notch_point_calls = 0;            // calls of Generate_Notch_Points
  double stiff_bearing_length = 80.632; // Calc_Stiff_Bearing_Length, mm
  double rail_effective_length = 200.0; // Calc_Rail_Effective_Length, mm
  double wheel_length = 150.0;          // Calc_Wheel_Bottom_Flange_Length, mm
};

extern Crane_Runway_Script_Values Crane_Runway_Script;
