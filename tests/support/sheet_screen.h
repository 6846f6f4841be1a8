// The start of a scripted scenario that opens sheets: graphics mode, the
// raster fonts, the property sheets and the screen colours of the widgets,
// as the program's interactive start-up sets them up.  For scenario
// programs that link the widgets.
#pragma once

#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "widgets/screen_colours.h"

namespace test_support {

inline void Start_Sheet_Screen() {
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
  Init_Screen_Colours();
}

}  // namespace test_support
