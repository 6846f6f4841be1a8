// Tools of the strain-plane iteration on a section mask: the extreme strains
// of the concrete-like and steel-like material for a strain plane, the
// ultimate strain plane of a point (theta, d) of the failure surface, the
// resultants there, the strain utilisation of any plane, and the geometric
// section values of the mask.  Strains in mm/m, lengths in the mask's unit.
#pragma once

#include <cstdint>

#include "section_analysis/mask_integration.h"
#include "section_analysis/section_mask.h"

// A point of the failure surface: direction theta (rad) and the
// strain-domain parameter d, 0 to 33 (0 uniform eps_c2, 5 eps_cu at the
// compressed edge and 0 at the far concrete-like fibre, 16 eps_cu and eps_su
// at the far steel fibre, 33 uniform eps_su).
struct Limit_State_Point {
  double theta;
  double d;
};

// Extreme strains of the materials in the frame turned by theta, and the
// y'' at which each occurs.
struct Material_Extents {
  double theta;
  double concrete_min, concrete_max;  // strains of the concrete-like material
  double steel_min, steel_max;        // strains of the steel-like material
  double y_concrete_min, y_concrete_max, y_steel_min, y_steel_max;
};

// Section values of a mask in its local system, weighted by the groups'
// stress factors.
struct Mask_Section_Values {
  double area;
  double y_s, z_s;        // centroid
  double zz, yy, yz;      // ∫z'² dA, ∫y'² dA, ∫y'·z' dA about the local origin
  double i_1, i_2;        // principal second moments (I_1 about the axis within 45° of y')
  double angle;           // principal angle, rad
  double prestrain;       // ∫eps_p dA of the groups whose pre-strain takes part
};

// Running sums of Sum_Group_Section_Values.
struct Section_Value_Sums {
  double area, y, z;      // ∫dA, ∫y' dA, ∫z' dA
  double zz, yy, yz;      // ∫z'², ∫y'², ∫y'·z' (level 2 and above)
  double prestrain;       // ∫eps_p dA (level 3 and above)
};

// The extent [y_min, y_max] of the group's material along y' (points: the
// nodes; areas and line groups: the ends of every edge; circles: y'_c ± R).
// 1; 0 when it has none (no members, a hole or a null argument).
int Get_Group_Extent(const Mask_Group* group, double* y_min, double* y_max);

// The extremes of the strains of the plane (eps0, kappa in the frame turned
// by theta; group pre-strains included where they take part) over the
// groups of type code 1 (concrete-like) and 2 (steel-like).  An empty
// concrete-like pair takes the steel-like one and the reverse; both empty:
// all 0.  Prepares the mask.  1 when every group succeeded; 0 for a null
// argument.
int Calc_Material_Extents(Section_Mask* mask, const Strain_Plane* plane, Material_Extents* out);

// The ultimate strain plane of the failure-surface point: through (h, e)
// and (g, f) from the material extents along theta and the mask's strain
// limits (d clamped to 0..33).  1; 0 for a null argument or failed extents.
int Limit_State_To_Strain_Plane(Section_Mask* mask, const Limit_State_Point* point, Strain_Plane* out);

// The resultants at the failure-surface point (no derivatives).  1 when the
// plane and the integration succeeded.
int Integrate_Limit_State(Section_Mask* mask, const Limit_State_Point* point, double x, Stress_Resultants* out);

// Strain utilisation of the plane: out[0] the most negative strain ratio,
// out[1] the largest positive one, out[2] the utilisation (= out[1]).
// Concrete-like material in full compression follows EN 1992-1-1 Fig. 6.1
// (eps_c2 at 3/7 of the depth from the more compressed face).  1; 0 for a
// null argument or failed extents.
int Calc_Strain_Utilisation(Section_Mask* mask, const Strain_Plane* plane, double out[3]);

// Takes every group (with selection bit 1 << type code; 0xfffffff takes
// all).  Level 1: A and centroid; 2 (0 or less counts as 1000): the second
// moments and principal values; 3: the pre-strain integral.  out starts at
// zero.  1 when every selected group was summed; 0 for a null mask or out.
int Calc_Mask_Section_Values(Section_Mask* mask, uint32_t selection, int level, Mask_Section_Values* out);

// Adds one group's section values (exact for polygons, circles, lines and
// points) with its stress factor.  1; 0 for an unknown kind or a null
// argument.
int Sum_Group_Section_Values(const Section_Mask* mask, const Mask_Group* group, int level, Section_Value_Sums* sums);

// The contribution of a line group to the section sums (unit stress law).
int Integrate_Line_Group_Unit(const Mask_Group* group, double factor, Section_Value_Sums* sums);
