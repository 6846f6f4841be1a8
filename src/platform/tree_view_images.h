// Small images of the environment's tree views, which the program also draws
// as icons on its own pages.
//
// An image is a stack of one-bit layers of the same size, drawn from the
// first layer to the last, each in its own colour: a set bit draws a pixel
// of the layer's colour, a clear bit leaves the screen as it is.  Rows run
// from the top, one byte per 8 pixels, the leftmost pixel in the highest bit
// (the rows of pxMask mode 1).  The image record belongs to the program.
#pragma once

struct Tree_View_Image_Layer {
  int colour;                 // colour code of the layer; negative: the colour
                              //   given to Draw_TreeViewImage
  const unsigned char* bits;  // height rows of (width + 7) / 8 bytes
};

struct Tree_View_Image {
  int width;                          // pixels
  int height;
  int layer_count;
  const Tree_View_Image_Layer* layers;
};

// Draws the image centred on (x, y): its top left corner at
// (x - width / 2, y - height / 2).  colour is used for the layers without a
// colour of their own.  Nothing for a missing image.  The current colour is
// kept; the clip rectangle holds.
void Draw_TreeViewImage(const Tree_View_Image* image, int x, int y, int colour);
