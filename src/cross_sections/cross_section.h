// The member cross-section: the one description of a girder, stiffener, rib
// or plate section that the whole program passes around, with its 18 profile
// kinds, initialisation, copy and comparison, and the small geometry
// functions every other subsystem calls on a record.
//
// All lengths are in mm, areas in mm², second moments and the torsion
// constant in mm⁴, the warping constant in mm⁶, plastic moduli in mm³, the
// principal-axis angle in degrees.
//
// Coordinates of the derived values: the origin is the top corner of the
// section's outline on its +y side, z is positive downwards and y increases
// towards the origin side, so that every point of the section has y <= 0
// (an I-like section has y_s = -max(b_fo, b_fu)/2).  y_M and z_M are offsets
// from the centroid.
//
// A record is owned by whoever embeds it; nothing in it is allocated.  The
// derived values are valid only after the cross-section check and are never
// stored in the position file.
#pragma once

#include "materials/material_record.h"

// Sources of a section (Cross_Section::source), stored in the position file.
inline constexpr int SECTION_SOURCE_PARAMETRIC = 0;  // dimensions given by the user
inline constexpr int SECTION_SOURCE_LIBRARY = 1;     // profile from the profile library
inline constexpr int SECTION_SOURCE_DESCRIPTOR = 2;  // described by a section descriptor (read from a file only)

// Profile kinds (Cross_Section::kind), stored in the position file.  What the
// dimension fields h, t_w, b_fo, t_fo, b_fu, t_fu mean for each kind:
inline constexpr int PROFILE_NONE = 0;         // no section
inline constexpr int PROFILE_FLAT_BAR = 1;     // h height, t_w thickness
inline constexpr int PROFILE_ROUND_BAR = 2;    // h diameter
inline constexpr int PROFILE_ANGLE = 3;        // h, t_w leg 1 (vertical); b_fo, t_fo leg 2 (horizontal, at the bottom)
inline constexpr int PROFILE_I = 4;            // h height, t_w web; b_fo, t_fo top flange; b_fu, t_fu bottom flange
inline constexpr int PROFILE_H = 5;            // as PROFILE_I
inline constexpr int PROFILE_CHANNEL = 6;      // h height, t_w web, b_fo leg length, t_fo leg thickness
inline constexpr int PROFILE_DIL = 7;          // as PROFILE_I
inline constexpr int PROFILE_RHS = 8;          // rectangular hollow: h height, t_w side wall, b_fo width, t_fo flange
inline constexpr int PROFILE_CHS = 9;          // circular hollow: h outer diameter, t_w wall
inline constexpr int PROFILE_S = 10;           // as PROFILE_I
inline constexpr int PROFILE_T = 11;           // h height, t_w web, b_fo flange width, t_fo flange
inline constexpr int PROFILE_U = 12;           // as PROFILE_CHANNEL
inline constexpr int PROFILE_W = 13;           // as PROFILE_I
inline constexpr int PROFILE_Z = 14;           // h height, t_w web, b_fo overall width b, t_fo flange;
                                               // a flange with the web is b_f = (b + t_w)/2 wide
inline constexpr int PROFILE_HALF_I = 15;      // as PROFILE_T
inline constexpr int PROFILE_BOX = 16;         // h height, t_w each web, b_fo/t_fo top and b_fu/t_fu bottom
                                               // flange without overhangs, b_uo/b_uu the overhangs
inline constexpr int PROFILE_TRAPEZOID = 17;   // h height, t_w web, b_fo/t_fo flange, b_fu foot width (open side)
inline constexpr int PROFILE_KIND_COUNT = 18;

// Family codes of Is_Profile_Family: the kind sets used throughout.
inline constexpr int FAMILY_I_LIKE = 4;     // kinds 4, 5, 7, 10, 13
inline constexpr int FAMILY_HOLLOW = 9;     // kinds 8, 9
inline constexpr int FAMILY_T_LIKE = 11;    // kinds 11, 15
inline constexpr int FAMILY_CHANNELS = 12;  // kinds 6, 12

// Size of the profile name field: 39 characters, blank-padded, and the
// terminator.
inline constexpr int PROFILE_NAME_SIZE = 40;

// Two dimensions count as equal within this distance (Compare_Cross_Sections).
inline constexpr double SECTION_COMPARE_TOLERANCE = 0.01;  // mm

struct Cross_Section {
  int source = SECTION_SOURCE_PARAMETRIC;  // SECTION_SOURCE_*
  int kind = PROFILE_NONE;                 // PROFILE_*
  double h = 0.0;                  // first dimension: height, diameter or leg length, mm
  double t_w = 0.0;                // second dimension: web, wall or leg thickness, mm
  double b_fo = 0.0;               // third dimension: top flange width, leg length or overall width, mm
  double t_fo = 0.0;               // fourth dimension: top flange or second leg thickness, mm
  double b_fu = 0.0;               // fifth dimension: bottom flange width or foot width, mm
  double t_fu = 0.0;               // sixth dimension: bottom flange thickness, mm
  double b_uo = 0.0;               // box: overhang of the top flange beyond each web, mm
  double b_uu = 0.0;               // box: overhang of the bottom flange beyond each web, mm
  int rolled = 0;                  // 1 rolled (radii apply), 0 welded (weld throats apply)
  double r = 0.0;                  // rolled: root radius (hollow rectangle: outer corner radius), mm
  double r_2 = 0.0;                // rolled: toe radius (hollow rectangle: inner corner radius), mm
  double a_o = 0.0;                // welded: fillet-weld throat at the top web-flange junction, mm
  double a_u = 0.0;                // welded: fillet-weld throat at the bottom junction, mm
  int through_welded_top = 0;      // 1: top junction welded with full penetration (no fillet)
  int through_welded_bottom = 0;   // 1: the same at the bottom junction
  int hot_finished = 0;            // kinds 8 and 9: 1 hot-finished ("warm"), 0 cold-formed ("kalt")
  double d_w = 0.0;                // derived: clear web depth, mm
  double c_fo = 0.0;               // derived: clear width of the top flange part for c/t, mm
  double c_fu = 0.0;               // derived: the same for the bottom flange, mm
  double A_vy = 0.0;               // derived: shear area for a force along y, mm²
  double A_vz = 0.0;               // derived: shear area for a force along z, mm²
  double A = 0.0;                  // derived: area, mm²
  double U = 0.0;                  // derived: perimeter, mm
  double y_s = 0.0;                // derived: horizontal centroid coordinate, mm
  double z_s = 0.0;                // derived: vertical centroid coordinate, mm
  double y_M = 0.0;                // derived: shear-centre offset from the centroid along y, mm
  double z_M = 0.0;                // derived: the same along z, mm
  double I_y = 0.0;                // derived: second moment about the horizontal centroidal axis, mm⁴
  double I_z = 0.0;                // derived: about the vertical centroidal axis, mm⁴
  double I_yz = 0.0;               // derived: product moment, mm⁴
  double I_T = 0.0;                // derived: St. Venant torsion constant, mm⁴
  double I_w = 0.0;                // derived: warping constant, mm⁶
  double alpha = 0.0;              // derived: angle of the principal axes, degrees
  double W_pl_y = 0.0;             // derived: plastic section modulus about y, mm³
  double W_pl_z = 0.0;             // derived: plastic section modulus about z, mm³
  int symmetric = 0;               // derived: 1 when the flanges and throats match within 0.01 mm
  int new_manager = 0;             // 1: the new profile manager was installed when the record was set
                                   // up or read; stored in the position file
  double flange_slope = 0.0;       // library profiles: slope of the inner flange faces in percent (UPN,
                                   // IPN ...), 0 for parallel flanges; set with the library values,
                                   // never stored
  Material_Record material;        // the section's material
  char name[PROFILE_NAME_SIZE] = {};  // profile name, blank-padded to 39 characters
};

// The printed name of a parametric section's kind, a 10-character,
// blank-padded text in code page 850 ("Flachstahl", "½I-Profil", ...);
// "Default" padded for kind 0 and for any kind outside 0 to 17.
const char* Get_Profile_Kind_Name(int kind);

// Sets every number and flag to 0 (source 0, kind 0, no dimensions, radii,
// throats or derived values, welded, not through-welded, cold-formed, not
// symmetric), the material to the steel defaults without strengths
// (Init_Material), the new-manager flag to Check_Profile_Manager without a
// lookup, and the name to 39 blanks.  Nothing for none.
void Init_Cross_Section(Cross_Section* section);

// Initialises the destination as Init_Cross_Section does and, when a source
// is given, copies every field of it except the new-manager flag, which
// keeps the value of the destination's initialisation.  Source and
// destination may be the same record.  Nothing for no destination.
void Copy_Cross_Section(const Cross_Section* source, Cross_Section* destination);

// 1 when the two sections describe the same input, 0 when they differ or
// either is none.  Equal: the same source and equal materials
// (Compare_Materials); for sources 0 and 1 also the same kind, name (byte
// for byte), rolled flag and hot-finished flag, the eight dimensions within
// 0.01 mm, and for a welded a (rolled flag of a is 0) the throats within
// 0.01 mm and equal through-welded flags, for a rolled a the radii within
// 0.01 mm.  Source 2 compares only source and materials.  Derived values
// are never compared.
int Compare_Cross_Sections(const Cross_Section* a, const Cross_Section* b);

// 1 when the kind belongs to the family: FAMILY_I_LIKE, FAMILY_CHANNELS,
// FAMILY_HOLLOW, FAMILY_T_LIKE take their sets; any other kind belongs only
// to the family of its own number (so kind 6 is of family 12, not of 6).
int Is_Profile_Family(int family, int kind);

// Whether the kind is one of the I-like kinds 4, 5, 7, 10, 13.
inline bool Is_I_Like(int kind) { return Is_Profile_Family(FAMILY_I_LIKE, kind) == 1; }

// The widths that fillets or fillet welds take at the top and the bottom
// web-flange junction and the second (toe or inner corner) radius, mm, into
// the outputs that are given:
//   source 2: all 0;
//   rolled: r, r, r_2; welded: a_o·√2 (0 when through-welded at the top),
//     a_u·√2 (0 when through-welded at the bottom), 0;
//   then by kind: 1, 2, 9 all 0; 3, 6, 12 bottom 0 and, welded, top 0;
//     8 welded: top and bottom 0; 11, 15 bottom 0; I-like: top 0 when
//     b_fo < 2·top + t_w, bottom 0 when t_w + 2·bottom > b_fu; 16, 17 top
//     and bottom 0.
void Get_Fillet_Sizes(const Cross_Section& section, double* top, double* bottom, double* second);

// Angle of the webs against the vertical, radians, positive when the bottom
// (foot) width is the larger: box (kind 16) atan(((b_fu - b_fo)/2)/(h - t_fo
// - t_fu)), trapezoid (kind 17) atan(((b_fu - b_fo)/2)/h).  0 for every other
// kind, when b_fu and b_fo differ by no more than 0.001 mm, and when the
// depth in the denominator is not positive.
double Get_Web_Inclination(const Cross_Section& section);

// Area of a trapezoid of height a with the parallel sides b and c:
// a·(b + c)/2 when c exceeds b + 0.001, else the rectangle a·b.
double Calc_Trapezoid_Area(double a, double b, double c);

// St. Venant torsion constant I_T = β·L·S³ of a solid rectangle a × b (L the
// longer, S the shorter side), and its torsional modulus W_T = α·L·S² into
// W_T when given.  β and α are interpolated linearly in R = L/S from the
// table of the rectangle's torsion (Saint-Venant's series as tabulated in
// the handbooks: R 1 .. 10, β 0.14 .. 0.313); for 10 < R <= 10.001 both are
// 0.313, above both 0.333.  0 (and W_T untouched) when a side is below
// 0.001.
double Calc_Rect_Torsion_Constant(double a, double b, double* W_T);

// One plate of a section whose thickness sets its strength band: its name
// in the list and its thickness, mm.
struct Section_Plate {
  const char* name = "";
  double t = 0.0;
};
inline constexpr int SECTION_PLATE_CAPACITY = 3;

// The plates of the section, written into plates; returns their count: kind
// 1 the bar (the smaller of h and t); 2 the bar (its diameter); 9 the wall
// t_w; 3, 6, 8, 11, 12, 14, 15, 17 the web t_w and the flange t_fo; 4, 5, 7,
// 10, 13, 16 the top flange t_fo, the web t_w and the bottom flange t_fu.
// None for source 2, kind 0 or a kind outside 1 to 17.
int Get_Section_Plates(const Cross_Section& section, Section_Plate plates[SECTION_PLATE_CAPACITY]);

// The plate thickness that governs the thickness-dependent strength of the
// material, mm: the thickest of Get_Section_Plates.  0 for source 2, kind 0
// or a kind outside 1 to 17.
double Get_Max_Plate_Thickness(const Cross_Section& section);
