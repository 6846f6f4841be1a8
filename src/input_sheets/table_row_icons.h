// The four small icons of the table editor's row controls, drawn as icon
// items (Draw_TreeViewImage): delete a row, duplicate a row (and its
// switched-off look at the table's maximum), append a row.
//
// Each is a stack of one-bit layers, one colour per layer.  The colours are
// looked up once, by the first Init_Table_Row_Icons (the table editor calls
// it when it creates its first table); before that the images have no
// layers and draw nothing.
#pragma once

#include "platform/tree_view_images.h"

// A waste bin with a black outline and lid, its body striped in yellows;
// 13 x 16 pixels.
extern Tree_View_Image Delete_Row_Icon;
// Two row boxes one above the other, the upper grey framed in black, the
// lower pink framed in red, a blue arrow from the upper to the lower;
// 17 x 16 pixels.
extern Tree_View_Image Duplicate_Row_Icon;
// The same two boxes in light greys, crossed out in blue-greys: duplicating
// is not possible; 17 x 16 pixels.
extern Tree_View_Image Duplicate_Row_Off_Icon;
// A white box framed in red with the red letters "neu" and a small black
// arrow at its right; 35 x 16 pixels.
extern Tree_View_Image Append_Row_Icon;

// Builds the layers of the four icons and looks their colours up: the
// delete, switched-off and append icons in palette indices
// (Nearest_Color_Index), the duplicate icon in colour codes
// (Nearest_RGB_Color).  Only the first call does anything.
void Init_Table_Row_Icons();
