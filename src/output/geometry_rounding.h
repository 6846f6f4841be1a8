// Small numeric functions shared by the drawing writers and the
// verifications: the steel factor epsilon with its list formula, rounding,
// a sign with dead band, interpolation, line intersection and direction, the
// choice of a sketch scale, point transforms between world and local axes
// and the offset of a polygon for screen drawings.  All are plain functions
// on doubles; none keeps state.  Angles are in radians.
#pragma once

#include <cstdio>

// Half width of the dead band of Sign_With_Tolerance.
inline constexpr double SIGN_DEAD_BAND = 1e-6;

// Values whose difference is below this count as equal in the interpolation,
// the intersection and the polygon offset.
inline constexpr double GEOMETRY_TOLERANCE = 1e-6;

// Most points Offset_Polygon handles; larger polygons stay as they are.
inline constexpr int MAX_OFFSET_POLYGON_POINTS = 50;

// Steel factor of EN 1993-1-5 table 4.1 (and EN 1993-1-1 table 5.2):
// epsilon = sqrt(235 / f_y * E / 210000), f_y and E in N/mm².  f_y below
// 0.001 gives 0 and writes nothing; E below 0.001 counts as 210000.
// With a list the formula is written as running text without a line end:
// "ε = (235/355)╬/0.5╬r = 0.814"; the factor "·E/210000" appears only when E
// differs from 210000 by more than 1, and the term 235/f_y only when it
// exceeds 0.1.
double Calc_Steel_Epsilon(double f_y, double E, std::FILE* list);

// x rounded half up to n decimals (n of 0 or more; a negative n counts as
// 0): floor(x 10^n + 0.5) / 10^n, so (-0.5, 0) gives 0.  Above 13 decimals
// the value is printed with n decimals and read back.
double Round_To_Decimals(double x, int n);

// x rounded to a multiple of the step (a step of 0 counts as 1), away from
// zero from a remainder of 0.4444... of a step on: sign(x) trunc(|x| / step
// + 0.5555555555555556) step.  This is not half-up rounding: 0.45 gives 1.
double Round_To_Step(double x, double step);

// -1 when x < -1e-6, 1 when x > 1e-6, else 0.
int Sign_With_Tolerance(double x);

// x times x.
double Square_Value(double x);

// Index of the first largest (largest = 1) or first smallest (largest = 0)
// of the n values; 0 when n is below 2.
int Find_Extreme_Index(int n, const double values[], int largest);

// y on the straight line through (x1, y1) and (x2, y2) at x.  For points
// with the same x (within 1e-6): at that x the mean of y1 and y2; for two
// equal points y1 + (x - x1); otherwise y = 0 and the result 0.  Returns 1
// when x lies between x1 and x2 (within 0.0001 |y|), else 0.
int Interpolate_Between_Points(double x1, double y1, double x2, double y2, double x, double* y);

// Intersection (x, y) of the line through points 1 and 2 with the line
// through points 3 and 4.  Returns 0, or 1 with x = y = 0 when the lines are
// parallel (determinant below 1e-6 in magnitude).
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y);

// Direction angle of the line from point 1 to point 2, between -pi/2 and
// 3 pi/2: pi/2 straight up, 3 pi/2 straight down (|dx| below 1e-5 counts as
// vertical).
double Calc_Line_Angle(double x1, double y1, double x2, double y2);

// Turns the n points in place into the local axes of origin (x0, y0) turned
// by angle, scaled by factor:
//   x' = (cos a (x - x0) + sin a (y - y0)) k,  y' = (cos a (y - y0) - sin a (x - x0)) k.
// With (0, 0, a, 1) the points are turned by minus a about the origin.
void Transform_To_Local(double xs[], double ys[], int n, double x0, double y0, double angle,
                        double factor);

// The inverse of Transform_To_Local: local points back into world axes.
// The factor must not be 0.
void Transform_To_World(double xs[], double ys[], int n, double x0, double y0, double angle,
                        double factor);

// Scale of a sketch of width x height drawing units in an available space
// of width x height cm, in cm per drawing unit: 100 / N for a drawing at
// 1 : N.  N is the rounded-up larger of 100 width / available width and
// 100 height / available height (a space of less than 0.999 does not
// count), at least 1.  With exact = 0 N is raised to the series 1, 2, 3, 4,
// 5, 10, 15, 20, 25, 30 and above 30 to the next multiple of 5.
double Choose_Drawing_Scale(double width, double height, double available_width,
                            double available_height, int exact);

// Moves every vertex of the closed polygon (n points, the last joined to the
// first) by distance along its corner bisector, outward for distance > 0,
// whichever way the polygon runs.  Repeated points take the place of the
// next distinct one.  Returns 0; nothing changes and 0 for more than 50
// points; 1 (nothing changed) for no points, a polygon without area, or a
// corner that folds back on itself.
int Offset_Polygon(int n, double xs[], double ys[], double distance);
