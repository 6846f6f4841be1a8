// The description of a cross-section in the output list: a head line with
// the kind or the library name, the dimensions in a short one-line form or
// a long form of labelled lines, the radii or the welds, on request the
// section values and the material.  The input protocol prints the girder
// and the stiffener profiles with it.
#pragma once

#include <cstdio>
#include <string>

#include "cross_sections/cross_section.h"

// A profile name field (blank-padded, PROFILE_NAME_SIZE bytes, a section's
// or the crossing girder's of a sketch) as the list's lines and sketches
// write it: without the blanks around it, the list's escape byte 0xCE by
// its code ("<CE>") and every control byte by its name (List_Name_Text,
// output/list_text_writer.h), so that no name formats the line or the
// drawing's text that names it.
std::string Listed_Profile_Name(const char* name_field);

// Option bits of Print_Cross_Section.
inline constexpr int PRINT_SECTION_MATERIAL = 0x1;  // add the material (Print_Material)
// Bits passed on to Print_Material: PRINT_MATERIAL_BETA_W (0x2) and
// PRINT_MATERIAL_E (0x4).
inline constexpr int PRINT_SECTION_MATERIAL_FLAGS = 0x2 | 0x4;

// Writes the section into the list; nothing without a list or a section.
//   detailed     0 the short form, otherwise the long form;
//   with_values  nonzero: the section is checked again (with the plastic
//                moduli switched on; the corrections and derived values
//                stay in the record) and its values follow: A, I_y, I_z and
//                the values that are not 0 (I_yz, α, I_T, y_s, z_s, y_M,
//                z_M); in the long form also the clear widths, the centroid,
//                the perimeter, the principal moments, W_pl (only where
//                computed), the shear areas and I_T.  The warping constant is
//                never printed.  A failed check writes "Querschnittswerte
//                nicht ermittelbar" instead of the values;
//   options      PRINT_SECTION_MATERIAL adds the material with the bits
//                PRINT_SECTION_MATERIAL_FLAGS and with_values passed on; the
//                short line of a flat bar without values then continues
//                with ", " and the material.
// Head line: "Profilparameter (<kind>):" for a parametric section,
// "Profil  <name>" for a library profile (without values only that line,
// the material following on it), none for the descriptor route (only the
// material).  The lines under the head are indented by 0.3 cm; the indent
// is restored at the end.  A kind outside 1 to 17 gives the line "Profil
// nicht möglich" with the red alarm marker.
void Print_Cross_Section(Cross_Section* section, std::FILE* list, int detailed, int with_values, int options);

// The principal second moments of I_y, I_z, I_yz (mm⁴): with φ = atan(-2
// I_yz/(I_y - I_z)), m = (I_y + I_z)/2 and d = (I_y - I_z)/2·cos φ, first =
// m + d - I_yz sin φ (the one that turns into I_y as I_yz vanishes) and
// second = m - d + I_yz sin φ.  For I_y and I_z equal within 1e-9 of their
// sum φ is the limit π/2 with the sign of -I_yz, so that first is the
// larger, m + |I_yz|, however the two round.
void Calc_Principal_Moments(double I_y, double I_z, double I_yz, double* first, double* second);

// For every plate of the section thicker than 40 mm (Get_Section_Plates) a
// line with the strength of the section's material by the plate's own
// thickness, its band and the band's source (Print_Plate_Strength_Band).
// Nothing without a list or a section.
void Print_Section_Plate_Strengths(const Cross_Section* section, std::FILE* list);
