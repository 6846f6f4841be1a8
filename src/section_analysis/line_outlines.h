// Outlines of the lines of the section model (Current_Section_Model) with
// end cuts and root fillets.
//
// Every line gets a closed outline of its own, ten segments in outline
// order (Model_Line::outline):
//   0 start node point -> corner of the right face at the start node
//   1 corner piece at the start node, right face (half fillet or one point)
//   2 the right face
//   3 corner piece at the end node, right face
//   4 corner of the right face -> end node point
//   5 end node point -> corner of the left face at the end node
//   6 corner piece at the end node, left face
//   7 the left face
//   8 corner piece at the start node, left face
//   9 corner of the left face -> start node point
// At a node each line's outline runs from its face corner in to the node
// point and back out; a fillet between two lines is split at its midpoint
// between them, so that the outlines of all lines tile the material.  The
// corners are intersections of face curves (straight lines or circular arcs
// with a linearly varying thickness), found with MINPACK's Powell hybrid
// method with an analytic Jacobian.
//
// Diagnostics go to standard output; a failed intersection falls back to a
// simpler corner and never stops the analysis.
#pragma once

#include <cstdint>

#include "section_analysis/section_model.h"

// Segment numbers of a line's outline.
enum Outline_Segment_Number : int {
  SEGMENT_START_TO_RIGHT_CORNER = 0,
  SEGMENT_START_RIGHT_CORNER = 1,
  SEGMENT_RIGHT_FACE = 2,
  SEGMENT_END_RIGHT_CORNER = 3,
  SEGMENT_RIGHT_CORNER_TO_END = 4,
  SEGMENT_END_TO_LEFT_CORNER = 5,
  SEGMENT_END_LEFT_CORNER = 6,
  SEGMENT_LEFT_FACE = 7,
  SEGMENT_START_LEFT_CORNER = 8,
  SEGMENT_LEFT_CORNER_TO_START = 9
};

// Face codes of a corner: the right face (c = -1) of a line arriving at its
// end node or leaving its start node; the left face (c = 1) of a line
// arriving at its start node or leaving its end node.
inline constexpr int FACE_RIGHT = 5;
inline constexpr int FACE_LEFT = 10;

// Squared distance (cm²) below which two face points count as one.
inline constexpr double FACE_INTERSECTION_EPSILON_SQUARED = 1e-10;

// The problem P_1(s_1, c_1) = P_2(s_2, c_2) of two face curves: the points
// at the parameters s_1 and s_2 of two line geometries at the fixed
// positions c_1 and c_2 across their thickness (see Get_Line_Point).  It is
// the solver's context, passed through MINPACK's user pointer.
struct Face_Intersection {
  const Line_Geometry* face[2] = {};  // the two face curves
  double c[2] = {};                   // their positions across the thickness
  double epsilon_squared = FACE_INTERSECTION_EPSILON_SQUARED;  // a residual |f|² at most this is met
  bool met = false;                   // set by Line_Face_Residual when a residual met epsilon
  double root[2] = {};                // the parameters at which it was met
};

// Solves the problem from the start parameters with MINPACK's hybrj (2
// variables, xtol 0.001 * epsilon, at most 50 function evaluations, the
// scaling of hybrj1: diag 1, mode 2, factor 100).  Returns 1 with the
// parameters in s_1, s_2 when a residual met epsilon, or when hybrj reports
// convergence (information code 1) and the residual there is within
// FACE_INTERSECTION_ACCEPTED_RESIDUAL; else 0 and s_1, s_2 untouched.
// The solves met last are kept in a small table keyed by the bits of
// everything the solve depends on (the faces' geometry, c, epsilon, the
// start): a problem solved before gets the same parameters, return value
// and met/root without the solver.
inline constexpr double FACE_INTERSECTION_ACCEPTED_RESIDUAL = 1e-4;  // cm
int Intersect_Line_Faces(Face_Intersection& problem, double* s_1, double* s_2, double start_1,
                         double start_2);

// The solver's callback (MINPACK's fcn of hybrj; context is a
// Face_Intersection).  flag 1: f = P_1(x_1) - P_2(x_2); returns -1 to stop
// when |f|² <= epsilon² (the point is kept in the context).  flag 2: the
// columns of the jacobian (leading dimension ld) are dP_1/ds_1 and
// -dP_2/ds_2.  Returns 0 otherwise.
int Line_Face_Residual(void* context, int n, const double* x, double* f, double* jacobian, int ld,
                       int flag);

// Where the straight line through node in the direction (-sin rho, cos rho)
// meets the curve of line at the position c across its thickness, searched
// from the line parameter *s.  Returns 1 with the line parameter in *s, or 0
// with a diagnostic.
int Calc_Line_Node_Rot_Outline(const Model_Node* node, double* s, const Model_Line* line,
                               double rho, double c);

// The corner at node between the face of line a arriving there (a_face;
// segments a_corner and a_end) and the face of line b leaving it (b_face;
// segments b_end and b_corner).  Either line may be null.  With both present
// (and neither of kind 1) the faces are intersected (nearly parallel faces
// are cut by the normal to their mean direction through the node) and a
// root fillet of the lines' radius is put in, split at its midpoint; a line
// alone gets a free end, with its end cut and corner fillet.
void Line_Outline(Model_Node* node, Model_Line* a, int a_face, int a_corner, int a_end,
                  Model_Line* b, int b_face, int b_end, int b_corner);

// Fills the ten outline segments of every line of the model.  Needs the
// winged-edge structure (Winged_Edge_Structure).
void Set_Line_Outlines();

// Where a segment ending at a node point P meets the segment starting there:
// with d the unit vector from the far node (far_y, far_z) of the line to P,
// P moves to the first segment's start when that lies more than 1e-7 to the
// left of the line through P along d, else to the second segment's end when
// that lies more than 1e-7 to its right.
void Clip_Outline_Junction(Outline_Segment* first, Outline_Segment* second, double far_y, double far_z);
