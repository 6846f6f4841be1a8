#include "platform/px_mouse.h"

#include <algorithm>
#include <climits>

#include "platform/wke_trace.h"

int M_XPOS = 0;
int M_YPOS = 0;

namespace {

int cursor_shape = 0;
int limit_x1 = INT_MIN, limit_y1 = INT_MIN, limit_x2 = INT_MAX, limit_y2 = INT_MAX;

void Move_To(int x, int y) {
  M_XPOS = std::clamp(x, limit_x1, limit_x2);
  M_YPOS = std::clamp(y, limit_y1, limit_y2);
}

}  // namespace

void setMouseCursor(int shape) {
  Trace_Drawing_Call("setMouseCursor %d", shape);
  cursor_shape = shape;
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  Trace_Drawing_Call("Init_Mouse_Move_Restriction %d %d %d %d", x1, y1, x2, y2);
  limit_x1 = std::min(x1, x2);
  limit_y1 = std::min(y1, y2);
  limit_x2 = std::max(x1, x2);
  limit_y2 = std::max(y1, y2);
  Move_To(M_XPOS, M_YPOS);
}

void Init_Mouse_Position(int x, int y) {
  Trace_Drawing_Call("Init_Mouse_Position %d %d", x, y);
  Move_To(x, y);
}

void msStCu(int x, int y) {
  Trace_Drawing_Call("msStCu %d %d", x, y);
  Move_To(x, y);
}

int Mouse_Cursor_Shape() { return cursor_shape; }

void Mouse_Move_Restriction(int* x1, int* y1, int* x2, int* y2) {
  if (x1) *x1 = limit_x1;
  if (y1) *y1 = limit_y1;
  if (x2) *x2 = limit_x2;
  if (y2) *y2 = limit_y2;
}
