// The shared terms of the input check's steps (Check_Position_Input): the
// tolerances and bounds its subjects hold the input against, and the steps
// that one subject's file gives to the step order in input_check.cpp.  The
// subjects: the sections (input_check_sections.cpp), the crane rail and its
// fasteners (input_check_rails.cpp), the magnitudes of the input and the
// factors (input_check_magnitudes.cpp), the welds and notch details of the
// fatigue and load-introduction checks (input_check_details.cpp).
#pragma once

#include "calculation/input_check.h"
#include "calculation/input_findings.h"
#include "cross_sections/weld_throat_text.h"  // NO_WELD_THROAT: a rail, flange or stiffener weld throat up to it is no weld
#include "position/position_record.h"

namespace input_check_steps {

using input_findings::Check_Run;

inline constexpr double GEOMETRY_TOLERANCE = 0.001;  // mm: geometry limits are kept within it
inline constexpr double SMALL_LENGTH = 0.1;          // mm: a cut-out up to it is no cut-out
inline constexpr double MM_TO_CM = 0.1;              // the list and the pages give L_e in cm
inline constexpr double LOAD_TOLERANCE = 0.001;      // N: a load up to it is no load
inline constexpr double SQRT_2 = 1.4142135623730951;
inline constexpr int LOAD_ON_TOP_FLANGE = 0;
inline constexpr int LOAD_ON_BOTTOM_FLANGE = 1;
inline constexpr int CRANE_CLASS_S4 = 4;
inline constexpr double NO_SECTION_LENGTH = 0.001;   // mm: an intermittent weld's section up to it has no length

// Width taken up by the fillet or fillet welds at the top and the bottom
// web-flange junction: r (rolled) or √2 a.
inline double Top_Junction_Width(const Cross_Section& g) { return g.rolled ? g.r : SQRT_2 * g.a_o; }
inline double Bottom_Junction_Width(const Cross_Section& g) { return g.rolled ? g.r : SQRT_2 * g.a_u; }

// The sections (input_check_sections.cpp).
int Refuse_Missing_Flange_Widths(Check_Run& run);
int Normalise_Sections(Check_Run& run);
void Check_Longitudinal_Stiffeners(Check_Run& run);
void Check_Transverse_Stiffener(Check_Run& run);
void Check_Ribs(Check_Run& run);

// The crane rail and its fasteners (input_check_rails.cpp).
int Update_Rail_Of_Run(Check_Run& run);
int Check_Crane_Rail(Check_Run& run);
void Check_Bottom_Flange_Wheel(Check_Run& run);

// The magnitudes of the input and the factors (input_check_magnitudes.cpp).
int Check_Input_Magnitudes(Check_Run& run);
int Check_Wheel_Load_Signs(Check_Run& run);
int Check_Damage_Factors(Check_Run& run);
int Check_Partial_Factors(Check_Run& run);

// The welds and notch details (input_check_details.cpp).
unsigned Entered_Throat_Welds(const Position_Record& p);
void Check_Flange_Welds(Check_Run& run);
void Check_Weld_Correlation_Factor(Check_Run& run);
void Check_Notch_Categories(Check_Run& run);
void Refuse_Missing_Stiffener_Welds(Check_Run& run);

}  // namespace input_check_steps
