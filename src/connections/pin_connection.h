// Pin connections to EN 1993-1-8 3.13 (Table 3.10): a pin in double shear
// through eye bar 1 (plate 1 of the record), which carries the whole pin
// force F_Ed, and eye bar 2 (plate 2, only a lever length of the bending
// moment; its own bearing is not verified).  Shear of the pin, bearing of
// eye bar 1 and the pin, bending of the pin and the interaction of shear
// and bending; for a replaceable pin also the contact stress between eye
// bar 1 and the pin.  The geometry of the eye bars (Table 3.9) is not
// verified.
//
// Forces N (printed kN), moments kN·mm (printed kNm), stresses N/mm²,
// section moduli mm³ (printed cm³).  Print depth: 0 the section headings,
// zero, error and verdict lines; 1 adds the force, moment and resistance
// lines; 2 adds the input values, the area and modulus lines, and indents
// the content of each section 0.3 cm (eye bar 1 another 0.3 cm).  Where a
// name and its formula are separated, depth 2 puts ": " between them.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"
#include "connections/connection_verdict.h"

// Verifies a pin (fastener kind 3) of a record that has passed
// Check_Bolted_Connection_Input (two shear planes, the pin steel's
// strengths, d0 >= d) and whose results are cleared
// (Clear_Connection_Results); nothing for another kind or no record.
// Each check by the verdict rules of connection_verdict.h:
// 1. shear: F_v,Ed = F_Ed/2 against F_v,Rd = 0.6 f_up A / gamma_M2;
//    error bits 2;
// 2. bearing: F_b,Ed = F_Ed against F_b,Rd = 1.5 f_y,min d t1 / gamma_M0;
//    for a replaceable pin the contact stress sigma_h,Ed against
//    f_h,Rd = 2.5 f_y / gamma_M6,ser; error bits 256 (also for a contact
//    stress that cannot be formed, which does not change U_max);
// 3. bending: M_Ed = F_Ed (t1 + 4 Delta t + 2 t2)/8 against
//    M_Rd = 1.5 f_yp W_el / gamma_M0, W_el = pi d³/32; error bits 128;
// 4. when shear and bending both gave a utilisation:
//    (F_v,Ed/F_v,Rd)² + (M_Ed/M_Rd)² <= 1, kept unrounded in
//    pin_interaction.
// A force or moment up to 0.001 is not verified ("= 0" line); a force or
// moment above it against a resistance of 0 fails its check (connection_
// verdict.h: the line "... = 0  →  Nachweis wird nicht geführt" in red, the
// reason of the run's failed verdict).  Results go
// into the record (F_v_Rd, F_b_Rd, M_Rd, pin_interaction, sigma_h_Ed,
// f_h_Rd, U_max, error_bits); the same without a list.  depth is taken
// within 0..2.
void Verify_Pin_Connection(Bolted_Connection* record, std::FILE* list, int depth);

// The pin's bending moment M (kN·mm) and shear force V = F (N) for F =
// F_v_Ed (serviceability 0) or F_v_Ed_ser (1), each stored only where asked;
// 0 for another kind.  With a list and depth 1 or more: the moment line when
// the moment is asked for, else the shear-force line.
void Calc_Pin_Moments(const Bolted_Connection* record, int serviceability, double* moment, double* shear,
                      std::FILE* list, int depth);

// sigma_h,Ed = 0.591 (E F_b,Ed,ser (d0 - d)/(d² t1))^(1/2) of eye bar 1 into
// sigma_h_Ed (0 when the root's argument is below 0.001; E of eye bar 1,
// F_b,Ed,ser = F_v_Ed_ser), with its line at depth 1 and more.  d² t1 at
// most 0.001: sigma_h_Ed = -1 without a line, result 1.  Returns 1 when
// sigma_h_Ed is below -0.001, else 0; 0 and nothing for another kind.
int Calc_Pin_Contact_Stress(Bolted_Connection* record, std::FILE* list, int depth);

// f_h,Rd = 2.5 f_y / gamma_M6,ser of eye bar 1 into f_h_Rd, f_y the smaller
// of eye bar 1's and the pin steel's, with its line at depth 1 and more.
// Returns RESISTANCE_VALID, RESISTANCE_NEGATIVE or RESISTANCE_NO_DIVISOR
// (gamma_M6,ser missing or at most 0.001; f_h_Rd 0); RESISTANCE_VALID and
// nothing for another kind.
int Calc_Pin_Bearing_Stress_Limit(Bolted_Connection* record, std::FILE* list, int depth);
