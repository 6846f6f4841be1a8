// Effective areas of a longitudinally stiffened plate (EN 1993-1-5 4.4,
// 4.5): effective widths of the sub-panels, the column of every compressed
// stiffener with its adjacent plate parts, the effective stiffener areas
// A_st,eff = rho_c A_st, and the local-buckling and rotation-capacity
// preconditions of the stiffeners.
#pragma once

#include <cstdio>

#include "plate_buckling/buckling_panel_model.h"

// Results of one plate, one row per sub-panel i = 0..n (n stiffeners).
// Cleared before each plate.  b_i is the reduced stress method's
// Sub_Panel_Widths.
struct Sub_Panel_Table {
  double A_st_eff[BUCKLING_SUB_PANEL_CAPACITY] = {};   // mm²: effective area of stiffener i (i < n)
  double b_e_end[BUCKLING_SUB_PANEL_CAPACITY] = {};    // mm: effective part next to the end edge (after rho_c)
  double b_e_start[BUCKLING_SUB_PANEL_CAPACITY] = {};  // mm: effective part next to the start edge (after rho_c)
  double b_c_eff[BUCKLING_SUB_PANEL_CAPACITY] = {};    // mm: effective width of the compressed part (before rho_c)
  double b_c[BUCKLING_SUB_PANEL_CAPACITY] = {};        // mm: width less the tension part
  double b_i[BUCKLING_SUB_PANEL_CAPACITY] = {};        // mm: gross width (Sub_Panel_Widths)
};

void Clear_Sub_Panel_Table(Sub_Panel_Table* table);

// Whether one of the three plates of a closed stiffener (channel, U,
// trapezoid) standing on plate with its feet w apart, whose local buckling
// the stiffened-plate formulas exclude, is class 4 under sigma_1 and
// sigma_2 (Is_Panel_Class_4 with kind, no_raise and gamma_M0).  The parts,
// each a copy of plate with its thickness and width: the plate between the
// feet (t, w); the back (t_w, w) or, for the trapezoid, the top flange
// (t_fo, w - 2 e, e the inclination offset of Get_Trapezoid_Geometry); one
// leg (t_fo, b_fo + (t - t_w)/2) or inclined web (t_w, ((t - t_fo)/2 +
// h)/cos alpha).  Every part is classified, and printed to list, even after
// a class-4 one.
bool Has_Class_4_Stiffener_Part(const Cross_Section* stiffener, const Plate_Record& plate, double w, int kind,
                                double sigma_1, double sigma_2, int no_raise, double gamma_M0, std::FILE* list,
                                int depth);

// The plate of the input: plate->t, plate->b the plate's width, plate->l
// the panel length a; internal 1, sigma_1 and sigma_2 at its start and end
// edge, the options, the coefficient source, alpha_cr, the plate's group
// and the orthotropic and no-precondition-check flags.  The input's stress,
// width, flag and group fields are overwritten.  Each compressed stiffener
// (Is_Stiffener_Compressed at its centre line) is a column with its parts
// of the sub-panels beside it (4.5.3, 4.5.4), the strip of its strut
// (Figure A.1, Get_Compression_Struts) with beta_A of those parts; with
// sigma_cr,p from the formulas every column takes the plate's
// (Calc_Plate_Critical_Stress: the smallest of each compression stiffener
// alone, each two neighbours lumped and the orthotropic plate within A.1's
// scope, below it with the orthotropic option), and where two lumped govern
// each stiffener and its parts take the smaller rho_c of its own column and
// theirs; the list names the cases, the columns and the ones that govern.
// A sub-panel of no width between two stiffeners that touch does not buckle
// (class 1, rho 1): it adds no area and takes no part in the columns beside
// it.  Returns 1 when a sub-panel kept less than 0.001 mm of a compression
// zone that had more, or a rho_c below 0.001 occurred, else 0; sets
// not_met when a closed stiffener may buckle locally or a stiffener lacks
// rotation capacity.  A negative stiffener count returns 0 at once.
int Calc_Stiffened_Panel_Areas(Panel_Plate_Input* input, Sub_Panel_Table* table, std::FILE* list, int depth);

// Ineffective zones of one plate from its sub-panel table: width d_i = b_c
// - (start part + end part) and centre from the reference s_0 (the plate's
// start edge in the section's coordinates); a zone lies next to the more
// compressed edge's effective part.  w is the stiffener width at the plate
// (0 unstiffened).  Zones of 0.001 mm or less get width and centre 0.  For a
// stiffened plate the effective stiffener areas go to A_st_eff.
void Store_Plate_Holes(const Sub_Panel_Table* table, int n, double w, double s_0, double sigma_s, double sigma_e,
                       Plate_Hole_Arrays* holes);

// Copies of the model's three stiffener groups whose stiffener thicknesses
// (t_w, t_fo, t_fu) are scaled by the smallest factor A_st,eff(i)/A_st of
// the plate's hole arrays that leaves a thickness above 0.001, so that the
// effective section carries the reduced stiffener areas; for closed
// stiffeners the plate between each one's webs, part of its column
// (4.5.1(3)), keeps that factor of its thickness (foot = 1 - factor).
void Scale_Effective_Stiffeners(const Buckling_Panel_Model* model, Buckling_Stiffener_Group groups[BUCKLING_GROUP_COUNT]);
