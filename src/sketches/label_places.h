// Labels of the sketches set apart: a label takes the first of its places,
// best first, at which it covers no other text, and its letters cross no
// line that must stay clear (a dimension, a mark); the place that covers
// least when none is free.  The system sketch places its notch numbers and
// the girder's name so, the girder preview on the screen its notch numbers.
#pragma once

#include <vector>

#include "output/drawing_state.h"
#include "output/graphic_blocks.h"

// The index of the first candidate whose room overlaps none of the texts
// and whose ink overlaps none of the lines; when every candidate overlaps
// some, the one that covers least of them (0 when there is none).
int First_Free_Place(const std::vector<Text_Extent>& candidates, const std::vector<Drawn_Box>& texts,
                     const std::vector<Drawn_Box>& lines);

// The distance of a point from a box (0 inside it).
double Distance_To_Box(const Drawn_Box& box, double x, double y);

// A place of a label of the open graphic block: its anchor point (drawing
// units) and anchor kinds (output/graphic_blocks.h).
struct Label_Place {
  double x = 0.0, y = 0.0;
  int vertical_kind = 0, horizontal_kind = 0;
};

// Draws the text (Draw_Anchored_Text) at the first of the places at which
// it covers none of the block's texts (Drawn_Texts) and its letters cross
// none of its dimension lines (Dimension_Lines) and none of the marks (list
// cm: marks drawn after it); returns the index of the place taken.
int Draw_Label_Apart(const std::vector<Label_Place>& places, const char* text, const std::vector<Drawn_Box>& marks = {});
