// Cross-section classes of panel plates (EN 1993-1-1 Table 5.2 with the
// raise of the class-3 limit of EN 1993-1-1 5.5.2(9) / EN 1993-1-5 4.4(6)):
// one plate element from c/t, a plate record, and a buckling panel with its
// edge stresses.
//
// epsilon = sqrt(235/f_y) (E taken as 210000).  Stresses in N/mm²
// (compression positive), lengths in mm.  Nothing is written without a list
// or with a depth below 1.
//
// The stress state of an element is the compressed fraction alpha =
// sigma_1/(sigma_1 - sigma_2) measured from the reference edge (the more
// compressed one): alpha >= 1 fully compressed (PANEL_ALPHA_UNIFORM for
// uniform stress), 0 < alpha < 1 partly in tension, alpha <= 0 not
// compressed; psi = 1 - 1/alpha.
#pragma once

#include <cstdio>
#include <vector>

#include "cross_sections/cross_section.h"
#include "materials/plate_record.h"

// Element kinds.
inline constexpr int PANEL_OUTSTAND = 0;         // one free edge ("einseitig")
inline constexpr int PANEL_INTERNAL = 1;         // both edges supported ("beidseitig")
inline constexpr int PANEL_CIRCULAR_HOLLOW = 2;  // d/t of a tube

// alpha of a uniformly compressed element (and, negative, of a uniformly
// stretched one).
inline constexpr double PANEL_ALPHA_UNIFORM = 1e20;

// Class 1 to 4 of one plate element, 0 when it cannot be determined (an
// unknown kind; c/t below 0.001 returns 0 without a line).
//   edge_flag   set: the other edge is the reference; alpha becomes
//               1 - alpha (a uniform alpha stays as it is).  For an
//               outstand it marks the free edge (tip) as the less
//               compressed one
//   c_t         c/t of the element (for a tube d/t)
//   sigma_com   design stress sigma_com,Ed; above 0.001 the class-3 limit of
//               an internal element is raised by sqrt(f_y/(gamma_M0
//               sigma_com,Ed)); 0 switches the raise off
//   name        text put before the line ("Flansch oben"), empty or none
// Limits of c/t/epsilon: internal 33, 38 (alpha 1) or 396/(13 alpha - 1),
// 456/(13 alpha - 1) (alpha > 0.5) or 36/alpha, 41.5/alpha, class 3
// 42/(0.67 + 0.33 psi) (psi > -1) or 62 (1 - psi) sqrt(-psi); outstand with
// its tip compressed 9, 10, 21 sqrt(0.43); with its tip in tension
// 9/(alpha sqrt alpha), 10/(alpha sqrt alpha) (alpha at most 1) and
// 21 sqrt(k_sigma(psi)) of EN 1993-1-5 Table 4.2; tube d/t 50, 70, 90
// times epsilon².
int Classify_Panel_Plate(int edge_flag, int kind, std::FILE* list, double c_t, double f_y, double alpha,
                         double sigma_com, double gamma_M0, int depth, const char* name);

// Classify_Panel_Plate with c/t = width/thickness of the plate (0 for a
// thickness below 0.001), f_y of its material and no name.
int Classify_Plate_Record(const Plate_Record* plate, int edge_flag, int kind, double alpha, double sigma_com,
                          double gamma_M0, std::FILE* list, int depth);

// 1 when the panel of width plate->b and thickness plate->t under the edge
// stresses sigma_1, sigma_2 is class 4, else 0.  The more compressed edge is
// the reference; sigma_com,Ed is the larger edge stress, or 0 with the
// no-raise flag.  Depth 2 and more write the panel line first; the class
// line is written at depth 1.
int Is_Panel_Class_4(const Plate_Record* plate, int kind, double sigma_1, double sigma_2, int no_raise,
                     double gamma_M0, std::FILE* list, int depth);

// The overhang of a box girder's flange beyond each web, mm: b_uo (top) or
// b_uu, an outstand beside the internal part between the webs, its c the
// overhang itself; 0 for every other kind.
double Flange_Overhang(const Cross_Section& s, bool top);

// A box flange's overhang beyond its webs as the lists name it: "Flansch
// oben, Überstand", "Flansch unten, Überstand"; under biaxial loading each
// side apart ("Flansch oben, Überstand links").
enum class Overhang_Side { both, left, right };
const char* Flange_Overhang_Name(bool top, Overhang_Side side = Overhang_Side::both);

// Class of the girder's cross-section under N (compression positive, N) and
// M (positive compresses the bottom fibre, Nmm) about its major axis, f_y
// of the section's material; the section's derived values (A, z_s, I_y,
// d_w, c_fo, c_fu) must be set.  A girder under a minor-axis moment besides
// is classed by its parts' own edge stresses (Classify_Girder_Parts).
//   no_raise   set: no raise of the class-3 limits (stability check)
//   class_1..3 optional outputs: top flange, bottom flange and web (main
//              case); the plate in 1 and 0 in 3 for flat and round bars;
//              not written for the tube
//   label      text after "Querschnittsklasse" in the header (depth 2)
// Main case: the flanges (c/t at their mid-planes) and the web (d_w/t_w
// between the fillets) with their stresses, each with the limits of the
// kind of part it is (EN 1993-1-1 Table 5.2), as the panels are verified:
// a flange between two webs (box, hollow rectangle) is internal and a box
// flange's overhang an outstand of its own ("Flansch oben, Überstand"),
// every other flange an outstand; the web of a T an outstand supported at
// its flange, every other web internal.  The largest class, 1 for a section
// without stress.  Flat bar: the plate an internal part h/t under the
// stresses at its top and bottom fibres, without the class-3 raise; round
// bar: class 1.  Tube: d/t when some compression acts, else -1.
int Classify_Girder_Section(const Cross_Section& section, double N, double M, int no_raise, double gamma_M0,
                            int* class_1, int* class_2, int* class_3, std::FILE* list, int depth, const char* label);

// One plate part of the girder with the stresses at its own supported
// edges, N/mm², compression positive, as its plate-buckling block takes
// them.
struct Girder_Part_Stresses {
  const char* name = "";      // the part as the list names it ("Flansch oben", "Steg links")
  int kind = PANEL_INTERNAL;  // PANEL_INTERNAL (both edges supported) or PANEL_OUTSTAND
  double c_t = 0.0;           // c/t of the part; below 0.001 the part is passed over
  double sigma_a = 0.0;       // internal: the stress at one edge; outstand: at its supported edge
  double sigma_b = 0.0;       // internal: at the other edge; outstand: at its free tip
};

// Class of a girder from its parts, each classed by the stresses at its
// own edges (EN 1993-1-1 Table 5.2): an internal part with alpha =
// sigma_1/(sigma_1 - sigma_2) for the class-1 and class-2 limits and psi =
// sigma_2/sigma_1 for the class-3 limit, sigma_1 the more compressed edge,
// and the class-3 raise with sigma_com,Ed = sigma_1 (EN 1993-1-1 5.5.2(9))
// unless no_raise; an outstand with the limits of its compressed or
// stretched tip as Classify_Panel_Plate has them, without the raise.  Each
// part's line names it ("Flansch oben: Querschnittsklasse ..."), then
// "Gesamt: Querschnittsklasse k" (depth 1 and more).  Returns the largest
// class, 1 when no part carries a stress (the total line only).
int Classify_Girder_Parts(const std::vector<Girder_Part_Stresses>& parts, double f_y, int no_raise, double gamma_M0,
                          std::FILE* list, int depth);
