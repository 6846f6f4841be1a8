// St Venant torsion constant of one line of the section model with the
// material of its root fillets.
//
// The open-wall torsion constant of a part is the sum of its lines'.  Where a
// line's end meets other lines through root fillets (line_outlines.h), the
// corner pieces of its outline add material thicker than the plate; each is
// counted as a tapered strip from its inner end at the corner to its outer
// end on the line's face.  Lengths cm, torsion constants cm⁴.
#pragma once

#include "section_analysis/section_model.h"

// The torsion constant of line (cm⁴) into *i_t:
//   the tapered plate, (L/3) t (t² + Δt²/4) with L the centre-line length
//   (the arc length of an arc), t the mean thickness and Δt = t_b - t_a,
//   the exact ∫t³/3 dl;
//   plus, at an end where the line has a neighbour in angular order, for
//   each corner piece in use there (start: segments 1 and 8, end: 3 and 6)
//   the strip (L_f + a)/12 w (w² + (w_2 - w_1)²/4), w = (w_1 + w_2)/2:
//   w_2 twice the distance of the piece's outer end from the chord, w_1 the
//   smaller of the distance of its inner end from the inner end of the other
//   piece at that end (used or not) and twice its distance from the node,
//   L_f the piece's length and a the distance along the line from the node
//   to the outer end;
//   less, under segment 6, the plate strip (a/6) w_t (w_t² + (w_2 -
//   t_b)²/4), w_t = (t_b + w_2)/2.
// A line without neighbours or fillets keeps the plain value.  A null line
// gives 0; a null out does nothing.
void Calc_Line_Torsion_Constant(const Model_Line* line, double* i_t);
