/*
 * Switches graphics mode on and off together with the display window, keeping one flag for the
 * whole program that Grafik_Mode_Active reports.
 */
#include "platform/graphics_mode.h"

#include "platform/display_window.h"
#include "platform/px_internal.h"
#include "platform/wke_environment.h"
#include "platform/wke_trace.h"
#include "platform/wke_window_list.h"

namespace {
int grafik_mode_active = 0;
}

void Init_Grafik_Mode() {
  Close_Display_Window();  // a second start opens the window anew, at the new size
  grafik_mode_active = 1;
  px_internal::Open_Screen();
  Trace_Environment_Call("Init_Grafik_Mode");
  Open_Display_Window();
  List_Frame_Window(WKEGetFrameTitle());
}

void Exit_Grafik_Mode() {
  grafik_mode_active = 0;
  // Mirrors the start: the window was listed after it opened, so it is unlisted before it closes.
  Unlist_Frame_Window();
  Close_Display_Window();
  Trace_Environment_Call("Exit_Grafik_Mode");
}

int Grafik_Mode_Active() { return grafik_mode_active; }
