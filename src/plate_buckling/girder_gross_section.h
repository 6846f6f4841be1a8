// The gross section both plate-buckling methods start from: the working
// copy of the girder, the moment carried over to the centroid of the
// stiffened section, and the flange widths reduced for shear lag (EN 1993-1-5
// 3.2 and 3.3).
#pragma once

#include <cstdio>
#include <vector>

#include "platform/cp850_text.h"
#include "plate_buckling/buckling_panel_model.h"
#include "plate_buckling/panel_classes.h"

// 1 for the girders with two webs, the hollow rectangle and the box: their
// flanges are plates of their own, between the webs.
inline bool Is_Two_Web_Kind(int kind) { return kind == PROFILE_RHS || kind == PROFILE_BOX; }

// The plates that carry the shear of a plate-buckling panel (EN 1993-1-5
// 5 and 10): V_z is carried by the web panels, each h_w = h - t_fo - t_fu
// deep (h - 2 t_fo for a channel or a Z section, whose flanges are alike)
// and t_w thick (two of them for kinds 8 and 16), V_y by the two flange
// plates b_fo t_fo + b_fu t_fu.  A panel's shear stress is its
// force over these plates, for a rolled girder as for a welded one: the
// shear areas of EN 1993-1-1 6.2.6(3) (with flange strips and root radii)
// belong to the cross-section resistance, not to the panel.  mm².
double Web_Panel_Shear_Area(const Cross_Section& girder);
double Flange_Panel_Shear_Area(const Cross_Section& girder);

// The working section S of a plate-buckling verification with its bottom
// leg where it stands.  A channel's and a Z section's legs are alike and
// given once (the section check clears b_fu and t_fu for them): the
// bottom leg takes the top leg's thickness, width and clear width, and the
// web's bottom root (*fillet_bottom, mm) the top one (fillet_top), so that
// the web's bottom edge and depth h_w, the bottom leg's outstand and
// class, the load-introduction length of a load on it and the
// flange-induced buckling of the web are formed with the leg, t_fo from
// the outer fibre.  Call after the last Check_Cross_Section of S (which
// clears them again).  Other kinds are left as they are.
void Take_Bottom_Leg_Alike(Cross_Section* S, double fillet_top, double* fillet_bottom);

// The width of a flange as a plate, for its area t_f b_f, mm: b_fo (top) or
// b_fu; a Z section's b_fo is its overall width b, and each of its flanges
// is (b + t_w)/2 wide.
double Flange_Plate_Width(const Cross_Section& S, bool top);

// S := a copy of the model's girder; a welded girder (rolled 0) loses its
// weld throats in the copy; S is checked (no list) and the widths taken by
// fillets or welds at the top and bottom web-flange junctions and the second
// radius (corner of a hollow rectangle) go to the outputs that are given.
void Prepare_Working_Section(const Buckling_Panel_Model* model, Cross_Section* S, double* fillet_top,
                             double* fillet_bottom, double* corner);

// The axial force N (N) acts in the centroid of the unstiffened girder: the
// values of the stiffened gross section are computed into S and M (Nmm) is
// carried over to its centroid, M := M + dz_s N with dz_s = z_s(girder) -
// z_s(S), z measured downwards; under biaxial bending (M_z given) also M_z
// := M_z + dy_s N with dy_s = y_s(girder) - y_s(S) (the sign convention of
// the moments being that of the verification, compression positive).
// Writes the moment line (list, depth > 0) and, without M_z, when the
// horizontal centroids differ, the note that skew bending and torsion are
// not considered.  Returns 0, or 1 with the red line "Querschnittswerte
// (Brutto) nicht ermittelbar" when S cannot be computed.
int Shift_Moment_To_Stiffened_Section(const Buckling_Panel_Model* model, Cross_Section* S, double N, double* M,
                                      double* M_z, std::FILE* list, int depth);

// Shear lag in the flanges of S for the model's L_e and location (EN
// 1993-1-5 3.2.1 Table 3.1; elastic-plastic beta^kappa of 3.3 by note 3 of
// the annex, beta with alpha_0 = 1 by note 2).  A note other than 2 or 3
// takes the method of note 3 (the one EN 1993-1-5 3.3(1) recommends) and
// says so with a purple line: the flange must never become 0 wide.  Each
// flange wider than L_e/50 (b_0 = b_f/2, for kinds 8 and 16 b_f/2 - t_w/2)
// becomes b_eff = 2 beta_ult b_0 (+ t_w for kinds 8 and 16); the first
// stiffener of a box flange group keeps its place relative to the web (its
// first position shrinks by the width lost at each side).  Then S is
// checked again when a flange became narrower.
// finish_bottom_after_error: 1 reduces the bottom flange even after the top
// flange's stiffeners failed, 0 stops at once.  Returns 0, or 1 with the red
// line "Fehler bei Ermittlung der Ersatzbreiten aus Schubverzerrung" when a
// flange stiffener would leave the effective width.
int Apply_Flange_Shear_Lag(Buckling_Panel_Model* model, Cross_Section* S, std::FILE* list, int depth,
                           int finish_bottom_after_error);

// Class of the girder section S under N and M (Classify_Girder_Section
// with an empty label), or, where parts are given (a box under a minor-axis
// moment besides), of those parts each by its own edge stresses
// (Classify_Girder_Parts, f_y of S), their lines at depth 2 and more; with
// the class line of the methods: at depth 1 "Querschnittsklasse: k", at
// depth 2 and more the classification under its heading; class 4 asks for
// plate buckling (red), a lower class at depth 2 and more says the check is
// not required, " (zur Info)" unless class_4_only is set and neither shear
// nor transverse stress acts (stresses_besides_sigma 0): then the methods
// hold the stresses against the gross section, unreduced.  Where it says "
// (zur Info)" the method verifies the section all the same, and the next
// line says how (still_verified, list text after the arrow): a failed
// verdict below is never read as a check not required.  Returns the class.
int Write_Girder_Class(const Cross_Section& S, double N, double M, const std::vector<Girder_Part_Stresses>* parts,
                       int no_raise, double gamma_M0, int class_4_only, int stresses_besides_sigma,
                       const char* still_verified, std::FILE* list, int depth);

// The methods' texts of what they verify in a section that needs no plate
// buckling check (Write_Girder_Class).
inline constexpr const char* REDUCED_STRESSES_STILL_VERIFIED =
    "Spannungen an jedem Blechrand dennoch nachgewiesen nach (10.5), im Zug mit ρ = 1"_cp;
inline constexpr const char* EFFECTIVE_SECTION_STILL_VERIFIED =
    "Querschnitt dennoch nachgewiesen mit den wirksamen Querschnittswerten"_cp;

