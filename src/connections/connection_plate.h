// A flat steel plate in compression (EN 1993-1-1 6.2.4) and shear (6.2.6),
// here the cross-section of a load-introduction rib: the record with the
// plate, its material, partial factors, the resistances to determine, its
// class, and the resistances found.
//
// Units: mm, N/mm², N (printed kN).
#pragma once

#include <cstdio>

#include "materials/material_record.h"

struct Connection_Plate {
  int factor_mode = 1;        // 1 after initialisation; 0 when the caller gives gamma_M0 and gamma_M2
  double gamma_M0 = 0.0;      // partial factor of the gross cross-section
  double gamma_M2 = 0.0;      // partial factor of net sections; 0: none (the ribs)
  double t = 0.0;             // thickness, mm
  double b = 0.0;             // width, mm
  double l = 0.0;             // length, mm; 2 b when not given at the input check
  Material_Record material;   // the plate's steel; f_y and f_u in force for t after the input check
  int tension = 0;            // determine N_t,Rd: not used here
  int compression = 0;        // nonzero: determine N_c,Rd
  int shear = 0;              // nonzero: determine V_Rd
  double net_width = 0.0;     // width after hole deduction, mm; 0: none
  int section_class = 0;      // cross-section class 1 to 4 in compression
  double b_eff = 0.0;         // effective width of a class-4 plate, mm; 0: not determined
  int holes = 0;              // number of holes; 0 here
  int reduction_mode = 0;     // 0 here
  double k = 0.0;             // reduction factor; 1.0 after the input check in reduction mode 0
  int net_area = 0;           // 0: the gross width b is used
  int reserved = 0;
  double N_t_Rd = 0.0;        // tension resistance, N; 0 here
  double N_c_Rd = 0.0;        // compression resistance, N
  double V_Rd = 0.0;          // shear resistance, N

  bool operator==(const Connection_Plate&) const = default;
};

// Factor mode 1, the material Init_Material, every other field 0.  Nothing
// for no record.
void Init_Connection_Plate(Connection_Plate* plate);

// A plate's thickness or width below this (mm) is none: the plate cannot
// be verified (Check_Connection_Plate_Input).
inline constexpr double SMALLEST_PLATE_SIZE = 0.01;

// Checks and completes the record: t and b at least 0.01 mm (else 1 without
// a line); l = 2 b when below 0.01; with compression a class of 1 to 4
// ("Querschnittsklasse %d nicht zulässig !"); the material's strengths for t
// (Update_Material_Strengths with its own lines and, with the message
// flag, boxes); k = 1.0 in reduction mode 0.  Returns 0 when the record is
// usable, else 1 (also for no record).
int Check_Connection_Plate_Input(Connection_Plate* plate, std::FILE* list, int message_flag);

// The switched-on resistances of a checked record (the others 0):
// N_c,Rd = b t f_y / gamma_M0 for the classes 1 to 3, b_eff t f_y / gamma_M0
// for class 4 (EN 1993-1-1 (6.10), (6.11)); V_Rd by
// Calc_Plate_Shear_Resistance, with gamma_M2 0 the gross-section V_pl,Rd =
// b t f_y / (3^(1/2) gamma_M0), with its own lines at the depth.  gamma_M0
// missing or at most 0.001: the calculation-error line naming it and no
// resistance.  A resistance below -0.001 ("Widerstand < 0", red) or within
// +-0.001 ("Widerstand = 0", purple) makes the result 1.  Returns 0 when
// every switched-on resistance was determined, else 1 (1 for no record).
int Verify_Connection_Plate(Connection_Plate* plate, std::FILE* list, int depth);
