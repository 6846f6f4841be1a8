/*
 * Resets the working records before use: Load_Introduction_Work completely, Stress_Point_Request
 * only in its inputs, leaving earlier answers in place.
 */
#include "crane_runway/load_intro_work.h"

int Init_Load_Introduction_Work(Load_Introduction_Work* work) {
  if (!work) return 1;
  *work = Load_Introduction_Work{};
  Init_Cross_Section(&work->section);
  return 0;
}

Stress_Point_Request* Init_Stress_Point(Stress_Point_Request* request) {
  if (!request) return nullptr;
  request->part = -1;
  request->location = 0;
  request->y = 0.0;
  request->z = 0.0;
  return request;
}
