/*
 * Keeps the cursor shape in one variable, which the setter writes and the getter reads.
 */
#include "platform/px_mouse.h"

#include "platform/wke_trace.h"

namespace {

int cursor_shape = 0;

}  // namespace

void setMouseCursor(int shape) {
  Trace_Drawing_Call("setMouseCursor %d", shape);
  cursor_shape = shape;
}

int Mouse_Cursor_Shape() { return cursor_shape; }
