/*
 * Draws an image as a stack of one-bit masks around a centre point, each in its layer's own colour
 * or the caller's, and puts the foreground colour back at the end.
 */
#include "platform/tree_view_images.h"

#include "platform/px_drawing.h"
#include "platform/wke_trace.h"

void Draw_TreeViewImage(const Tree_View_Image* image, int x, int y, int colour) {
  Trace_Drawing_Call("Draw_TreeViewImage %d %d %d", x, y, colour);
  if (!image || image->width < 1 || image->height < 1 || !image->layers) return;
  int kept = 0;
  pxQFgc(&kept);
  // Width 16 at x 100 covers 92 to 107.
  const int x1 = x - image->width / 2;
  const int y1 = y - image->height / 2;
  for (int i = 0; i < image->layer_count; ++i) {
    const Tree_View_Image_Layer& layer = image->layers[i];
    const int layer_colour = layer.colour >= 0 ? layer.colour : colour;
    if (!layer.bits || layer_colour < 0) continue;
    pxFgc(layer_colour);
    pxMask(x1, y1, x1 + image->width - 1, y1 + image->height - 1, layer.bits, 1);
  }
  pxFgc(kept);
}
