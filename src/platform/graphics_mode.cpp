#include "platform/graphics_mode.h"

#include "platform/px_internal.h"
#include "platform/wke_trace.h"

namespace {
int grafik_mode_active = 0;
}

void Init_Grafik_Mode() {
  grafik_mode_active = 1;
  px_internal::Open_Screen();
  Trace_Environment_Call("Init_Grafik_Mode");
}

void Exit_Grafik_Mode() {
  grafik_mode_active = 0;
  Trace_Environment_Call("Exit_Grafik_Mode");
}

int Grafik_Mode_Active() { return grafik_mode_active; }
