// Closed-form section properties of a cross-section: clear web depth, clear
// flange widths, area, perimeter, shear areas, centroid and second moments,
// straight from the profile's plates and, for rolled sections, the spandrels
// of its rounded corners, without the section analysis.  The cross-section
// check puts them into the record after the section values and in this
// order: d_w, c_fo, c_fu; A, U, A_vz (reads A), A_vy (reads A_vz); z_s, y_s,
// I_y (reads z_s), I_z (reads y_s), I_yz.
//
// mm units; coordinates of the section (origin at the top corner on the +y
// side of the model, z downwards, y <= 0).  The fillet sizes top, bottom and
// second are those of Get_Fillet_Sizes.
//
// A spandrel of radius ρ (the corner between a quarter circle and its two
// tangent faces) has the area (1 - π/4)·ρ² and its centroid
// (10 - 3π)/(12 - 3π)·ρ = 0.22337·ρ from both faces; its own second moments
// are neglected.  Root fillets and the inner corners of hollow sections add
// a spandrel, toe radii and outer corners of hollow sections take one away.
// Welds add nothing.
#pragma once

#include "cross_sections/cross_section.h"

// Clear web depth d_w: 1 h; 3 h - t_fo - top - second; I-like and 16 h -
// t_fo - t_fu - top - bottom; 6, 12, 14 h - 2·top - 2·t_fo; 8 h - 2·t_fo -
// 2·second (a rolled aluminium section with top > 0.1: h - 2·t_fo); 9 d -
// 2·t; 11, 15 h - top - t_fo; 17 (h - t_fo)/cos α; 0 for the others.
double Calc_Clear_Web_Depth(const Cross_Section& section);

// Clear width c of the top (top 1) or the bottom (top 0) flange part for the
// c/t check: 3 b_fo - t_w - (second + top); 6, 12 from the root radius to
// the free edge b_fo - t_w - top (EN 1993-1-1 Table 5.2, the toe radius not
// subtracted); I-like (b - t_w)/2 - (second + fillet) of the flange asked
// for; 11, 15 (b_fo - t_w)/2 - top; 14 (b_fo - t_w)/2 - (second + top); 8
// b_fo - 2·t_w - 2·second (a rolled aluminium section with top > 0.1: b_fo
// - 2·t_w); 16 b_fo - 2·t_w or b_fu - 2·t_w; 17 b_fo + 2·(t_fo·tan α -
// t_w/cos α); 0 for the others.
double Calc_Clear_Flange_Width(const Cross_Section& section, int top);

// Area A from the plates and spandrels; for kind 0 (and kinds above 17) the
// record's current A.
double Calc_Cross_Section_Area(const Cross_Section& section);

// Perimeter U: the outline's length, less 2 - π/2 times the radius for
// every rounded corner of a rolled section.
double Calc_Section_Perimeter(const Cross_Section& section);

// Shear area for a force along z (EN 1993-1-1 6.2.6(3)); reads the record's
// A, which must be set first.
double Calc_Shear_Area_Vz(const Cross_Section& section);

// Shear area for a force along y: I-like b_fo·t_fo + b_fu·t_fu; 1, 2 A; 9
// 2A/π; 14 (b_fo + t_w)·t_fo - (2 - π/2)·second²; the others A - A_vz.
// Reads A and A_vz, which must be set first.
double Calc_Shear_Area_Vy(const Cross_Section& section);

// The closed-form centroid: z_s for every kind except 1 (d/2 for 2 and 9,
// h/2 for 14); y_s for kinds 3, 6, 12 from the parts and by symmetry -d/2
// (2, 9), -b_fo/2 (14), -max(b_fo + 2·b_uo, b_fu + 2·b_uu)/2 (16), -b_fu/2
// (17).  1 when the closed form applies and its area and first moment are
// above 0.001 (the value is written), else 0 (nothing written).
int Calc_Centroid_Z(const Cross_Section& section, double* z_s);
int Calc_Centroid_Y(const Cross_Section& section, double* y_s);

// Second moment about the horizontal axis through the record's z_s, which
// must be set first; for kind 0 (and above 17) the record's current I_y.
double Calc_Section_I_y(const Cross_Section& section);

// Second moment about the vertical axis through the record's y_s; for kind
// 0 (and above 17) the record's current I_z.  The webs of a box stand where
// the thin-walled model has them: parallelograms whose centre lines run from
// ±(b_fo - t_w)/2 at the top to ±(b_fu - t_w)/2 at the bottom.
double Calc_Section_I_z(const Cross_Section& section);

// Product moment about the axes through the record's y_s and z_s, for the
// angle and the Z; 0 for every other kind.
double Calc_Section_I_yz(const Cross_Section& section);

// A trapezoid of height a with the parallel sides b <= c: its area, its
// second moment about the centroidal axis parallel to the sides, the
// distance of its centroid from side b and its second moment about the
// symmetry axis, into the outputs that are given.  Every output is first
// set to 0; nothing more when b < 0.001, a < 0.001 or c < b - 0.001.  When c
// is within 0.001 of b the rectangle a × b.
void Calc_Trapezoid_Properties(double a, double b, double c, double* area, double* I, double* centroid,
                               double* I_symmetry);
