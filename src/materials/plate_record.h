// Plates of connections, ribs and rail fastenings: a material with its
// dimensions, its check and printout, the design strengths, and the shear
// and tension resistances of a plate with an optional net section
// (EN 1993-1-1 6.2.6 and 6.2.3), which the connection checks call with
// their own plate data.
//
// Units: mm, N/mm² and N; the list shows kN and cm².
#pragma once

#include <cstdio>

#include "materials/material_record.h"

struct Plate_Record {
  Material_Record material;  // the plate's steel (or, with PLATE_CONCRETE, concrete: f_y holds f_ck)
  double t = 0.0;            // thickness, mm
  double b = 0.0;            // width, mm; for a round plate its diameter
  double l = 0.0;            // length, mm

  bool operator==(const Plate_Record&) const = default;
};

// Field mask of Check_Plate and Print_Plate.
inline constexpr unsigned PLATE_MATERIAL = 0x1;   // material (steel parameters)
inline constexpr unsigned PLATE_BETA_W = 0x2;     // beta_w line of the material
inline constexpr unsigned PLATE_E = 0x4;          // E line of the material
inline constexpr unsigned PLATE_LENGTH = 0x10;    // length l
inline constexpr unsigned PLATE_WIDTH = 0x20;     // width b
inline constexpr unsigned PLATE_THICKNESS = 0x40; // thickness t
inline constexpr unsigned PLATE_ROUND = 0x100;    // round plate: the width is a diameter
inline constexpr unsigned PLATE_CONCRETE = 0x200; // concrete instead of steel

// Init_Material on the material, dimensions 0.  Nothing for no plate.
void Init_Plate(Plate_Record* plate);

// Copy_Material and the three dimensions; without a source the destination
// is left initialised.
void Copy_Plate(const Plate_Record* source, Plate_Record* destination);

// Checks the fields of the mask: thickness, length and width (for a round
// plate with PLATE_LENGTH or PLATE_WIDTH: the diameter, which also becomes
// the length) at least 0.1 mm, each error as a list line after the label
// and, with the message flag, a message box (input_error_report.h).  Then
// the strengths in force are derived for t (Update_Material_Strengths), with
// its errors only under PLATE_MATERIAL, silently otherwise.  The record is
// completed in every case.  Returns 0, or 1 when an error was found.
int Check_Plate(Plate_Record* plate, std::FILE* list, int message_flag, unsigned mask, const char* label);

// One list line of the plate: the dimensions of the mask ("Dicke t = ...,
// Breite b = ..., Länge l = ..." or the diameter), then the material lines
// (PLATE_MATERIAL, with the print flags PLATE_BETA_W and PLATE_E) or the
// concrete line (PLATE_CONCRETE).  The suffix goes into the symbols'
// subscripts.  Nothing without a plate, a mask or a list.
void Print_Plate(const Plate_Record* plate, std::FILE* list, unsigned mask, int with_computing_values,
                 const char* suffix);

// Design strength f / gamma (the caller makes sure gamma is not 0).
double Calc_Design_Strength(double f, double gamma);
// Design shear strength f / (3^(1/2) gamma).
double Calc_Design_Shear_Strength(double f, double gamma);

// Shear resistance V_Rd in N of a plate of thickness t (mm) over the gross
// length L and the net length L_net (mm); values below 0.01 count as
// absent.
// - With gamma_M0: V_pl,Rd = f_y t L / (3^(1/2) gamma_M0) (EN 1993-1-1
//   6.2.6(2) with A_v = t L), divided by 1.27 when gamma_M2 is given.
// - With gamma_M2 and 0.01 < L_net < L - 0.01: V_u,Rd = f_u t L_net /
//   (3^(1/2) gamma_M2).
// - Both: the smaller; otherwise the one there is; 0 without either.
// With a list the formula lines are written (depth 0 to 2; symbol: a text
// of exactly one character names the length, else "h"); when neither
// resistance exists only the caption "Schubtragfähigkeit V_Rd" is written,
// without a line end.
double Calc_Plate_Shear_Resistance(double f_y, double f_u, double t, double length, double net_length,
                                   double gamma_M0, double gamma_M2, std::FILE* list, int depth, const char* symbol);

// Tension resistance N_t,Rd in N of a plate of thickness t and width b (mm)
// with the net width b_net (mm); values below 0.01 count as absent.
// - With gamma_M0: N_pl,Rd = b t f_y / gamma_M0 (EN 1993-1-1 (6.6)).
// - A net section (0.01 < b_net < b - 0.01): with net_by_yield
//   N_net,Rd = b_net t f_y / gamma_M0 (with gamma_M0, (6.8)), otherwise
//   with gamma_M2 N_u,Rd = 0.9 b_net t f_u / gamma_M2 ((6.7); k is always
//   0.9, the argument is not used).
// - Both: the smaller; otherwise the one there is; 0 without either.
// With a list and a result the formula lines are written (depth 0 to 2).
double Calc_Plate_Tension_Resistance(double f_y, double f_u, double t, double width, double net_width, double k,
                                     int net_by_yield, double gamma_M0, double gamma_M2, std::FILE* list, int depth);
