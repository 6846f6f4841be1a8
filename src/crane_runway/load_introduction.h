// Local introduction of wheel and concentrated loads (EN 1993-6 5.7 and
// 5.8, EN 1993-1-5 section 6).
#pragma once

#include <cstdio>

#include "cross_sections/cross_section.h"
#include "position/position_record.h"

// Stiff bearing length s_s = t_w + 2 t_f + (4 - 2 sqrt 2) r (rolled) or
// + 2 sqrt 2 a_w (welded) of the loaded flange (top_flange 1: the top one),
// mm; 0 when there is no section or it is not of the I family.  With a list
// it writes its formula line without a line end.
double Calc_Stiff_Bearing_Length(const Cross_Section* section, int top_flange, std::FILE* list, int depth);

// Effective loaded length l_eff of a wheel load on the top flange
// (EN 1993-6 Table 5.1), mm; negative when it cannot be determined.
double Calc_Rail_Effective_Length(const Cross_Section* girder, const Crane_Rail_Record* rail, std::FILE* list,
                                  int depth);

// Effective length of a wheel on the bottom flange by wheel position, mm;
// -1 for input it cannot handle.
double Calc_Wheel_Bottom_Flange_Length(const Cross_Section* girder, int wheel_position, double n_y, double a_R,
                                       double x_e, std::FILE* list, int depth);

// Local bottom-flange stresses at the points 0, 1, 2 under the wheel load F
// (EN 1993-6 5.8).  Returns 0 when the six stresses were computed, 1 when
// not (they are then 0).
int Calc_Bottom_Flange_Local_Stresses(const Cross_Section* girder, double n_y, double a_R, double F,
                                      int unreinforced_flange, double sigma_x[3], double sigma_y[3],
                                      std::FILE* list, int depth);

// All load-introduction checks over both combination lists; writes the
// per-combination utilisations into the position's result arrays and the
// block's maximum.  0 on success, non-zero when not carried out.
int Run_Load_Introduction_Verification(Position_Record* position, std::FILE* list, int depth);
