// How a longitudinal stiffener meets the plate it stands on: whether it
// touches the plate with two webs (channels and the trapezoid, which close a
// cell with the plate), the horizontal thickness of one web, the distance
// between its two webs at the plate, and the inclined webs of a trapezoid.
// All lengths in mm; the dimension names are those of Cross_Section.
//
// Web_Width_Mode, one program-wide switch (1 at program start, never
// stored): 1 makes Get_Web_Spacing give the outer width of the web
// arrangement (centre-line distance plus one web thickness), 0 the
// centre-line distance.  The input check sets 0 while it measures the
// stiffeners and 1 afterwards; the plate-buckling methods set it before they
// compute.  Main thread only.
#pragma once

#include "cross_sections/cross_section.h"

// 1 for channels, U sections and the trapezoid (kinds 6, 12, 17), else 0.
int Has_Two_Webs(const Cross_Section& section);

// Horizontal thickness of one web: t_fo for kinds 6 and 12 (the legs act as
// the webs), t_w / cos α for the trapezoid, t_w for every other kind; 0 for
// none.
double Get_Web_Thickness(const Cross_Section* section);

// Distance between the two webs at the mid-plane of a plate of thickness t:
//   kinds 6, 12: h - t_fo between the legs' centre lines, h with the mode;
//   kind 17: b_fu + t·tan α - t_w/cos α between the inclined webs' centre
//     lines, where they reach the mid-plane (b_fu is measured over the webs'
//     outer faces at the plate surface), in both modes;
//   every other kind: 0, t_w with the mode.
// 0 for none.
double Get_Web_Spacing(const Cross_Section* section, double t);

// The width the stiffener takes on a plate of thickness t from face to
// face, whatever the mode: the centre-line distance of its webs plus one
// web thickness (a flat, an angle or a T: its web thickness).  0 for none.
double Get_Web_Outer_Width(const Cross_Section* section, double t);

// The inclined webs of a trapezoidal stiffener on a plate of thickness t,
// into the outputs that are given (each first set to 0; nothing more for no
// section): angle α (Get_Web_Inclination, rad); thickness T = t_w/cos α of
// one web measured horizontally; offset (h + t/2 - t_fo/2)·tan α by which
// each web's centre line comes closer to the axis between the plate's
// mid-plane and the flange's centre line; half spacing (b_fu + t·tan α -
// T)/2 of the webs' centre lines at the plate's mid-plane.  The formulas do
// not look at the kind.
void Get_Trapezoid_Geometry(const Cross_Section* section, double t, double* angle, double* thickness,
                            double* offset, double* half_spacing);

void Set_Web_Width_Mode(int value);
int Get_Web_Width_Mode();
