// The bolted connection: two plates joined by fasteners of one kind (bolts,
// rivets, injection bolts, pins or anchor bolts), with the geometry of the
// fastener pattern, the design force per fastener, the partial factors in
// force and the results of its last verification; and the input check that
// normalises the record for its fastener kind before a verification.
//
// The rail fastening of the load introduction fills one record per
// wheel-load case: Init_Bolted_Connection, its own copy of the position's
// partial factors linked as `factors`, the rail's fastener (Copy_Fastener),
// the plate materials and thicknesses, the distances and F_v_Ed, then
// Verify_Bolted_Connection (bolted_connection_verification.h).
//
// Units: lengths mm, forces N, strengths N/mm²; pin moments kN·mm.
#pragma once

#include <cstdio>

#include "materials/fastener_record.h"
#include "materials/plate_record.h"
#include "materials/safety_factors.h"

// Bolted_Connection::shear_category: shear/bearing-type connection (EN
// 1993-1-8 3.4.1(1) a), the only category verified here.
inline constexpr int SHEAR_CATEGORY_A = 1;

// Bolted_Connection::option_flags.
inline constexpr int CONNECTION_THREAD_IN_SHEAR_PLANE = 0x8;   // else the shank lies in the shear plane
inline constexpr int CONNECTION_PLATE_2_NOT_VERIFIED = 0x800;  // plate 2 (eye bar 2) is not verified

// Bolted_Connection::error_bits.
inline constexpr int CONNECTION_FAILED = 0x1;             // the verification failed; set with every bit below
inline constexpr int CONNECTION_SHEAR_INVALID = 0x2;      // shear resistance invalid, or the 2 mm clearance rule failed
inline constexpr int CONNECTION_BENDING_INVALID = 0x80;   // bending resistance of a pin invalid
inline constexpr int CONNECTION_BEARING_INVALID = 0x100;  // bearing of plate 1 or of the resin invalid; a pin's eye bar 1 failed

struct Bolted_Connection {
  Fastener_Record fastener;    // its kind decides the verification path
  Plate_Record plate_1;        // first plate (eye bar 1); its bearing is verified
  Plate_Record plate_2;        // second plate: for a tapped hole the plate with the thread, for an anchor the foundation
  int shear_category = SHEAR_CATEGORY_A;
  int tension_category = 4;    // 0: the fasteners carry no tension and none is verified
  int option_flags = 0;        // CONNECTION_THREAD_IN_SHEAR_PLANE, CONNECTION_PLATE_2_NOT_VERIFIED
  double e1_1 = 0.0;           // edge distance in force direction, plate 1, mm
  double e1_2 = 0.0;           // edge distance in force direction, plate 2, mm
  double e2 = 0.0;             // edge distance across the force, mm
  double p1 = 0.0;             // spacing in force direction, mm
  double p2 = 0.0;             // spacing across the force, mm
  int no_distance_check = 0;   // 1: minimum and maximum distances are not tested
  int shear_planes = 1;        // 1 or 2
  double eye_bar_gap = 0.0;    // gap Delta t between the eye bars of a pin, mm
  double F_v_Ed = 0.0;         // design shear force per fastener, N; for a pin the pin force F_Ed
  double F_v_Ed_ser = 0.0;     // serviceability design force per fastener, N (pins: F_Ed,ser)
  double F_t_Ed = 0.0;         // design tension per fastener acting with F_v_Ed, N; up to 0.001 none
  int protocol_details = 0;    // detailed input protocol wanted; set by the producer, read by no check
  int forces_given = 0;        // 1: design forces are given and utilisations are verified
  int closing_verdict = 0;     // 0: no closing verdict line of the connection's own
  const Partial_Safety_Factors* factors = nullptr;  // gamma_M0, M2, M4, M6,ser; not owned; none: no resistance

  // Results of the last verification, cleared by Verify_Bolted_Connection.
  int error_bits = 0;          // CONNECTION_FAILED and the bits set with it
  double F_v_Rd = 0.0;         // shear resistance per shear plane of one fastener, N
  double F_b_Rd = 0.0;         // bearing resistance of plate 1, N
  double F_b_Rd_2 = 0.0;       // bearing resistance of plate 2, N
  double F_b_Rd_resin = 0.0;   // bearing resistance of the resin of an injection bolt, N
  double F_t_Rd = 0.0;         // tension resistance of one fastener, N (with F_t_Ed only)
  double M_Rd = 0.0;           // bending resistance of a pin, kN·mm
  double pin_interaction = 0.0;  // (F_v,Ed/F_v,Rd)² + (M_Ed/M_Rd)² of a pin, unrounded
  double sigma_h_Ed = 0.0;     // contact stress of eye bar 1 of a pin, N/mm²; -1: not computable
  double f_h_Rd = 0.0;         // limit of that contact stress, N/mm²
  double U_max = 0.0;          // largest utilisation; -1 after invalid input or an invalid resistance

  bool operator==(const Bolted_Connection&) const = default;
};

// The partial factor of the record's factor block, or none when no block
// is linked (e.g. &Partial_Safety_Factors::gamma_M2).
const double* Get_Connection_Factor(const Bolted_Connection& record, double Partial_Safety_Factors::*factor);

// Init_Fastener, Init_Plate on both plates and every other field as the
// record's initialisers give it (shear category A, tension category 4, one
// shear plane, no factors, results 0).  Nothing for no record.
void Init_Bolted_Connection(Bolted_Connection* record);

// Clears the results: error_bits and every field after it, U_max 0.
void Clear_Connection_Results(Bolted_Connection* record);

// Normalises the record for its fastener kind and checks that it can be
// verified; lines only with a list (every line after List_Line_Prefix,
// errors with the red, hints with the purple alarm marker), no message
// boxes.  Afterwards:
// - a pin has two shear planes;
// - a bolt in a tapped hole has one shear plane and the thread in the shear
//   plane; an injection bolt has the thread there only in a tapped hole;
// - an anchor bolt has one shear plane, e1_2 = 0 and plate 2 (the concrete
//   it engages) of width 3 Delta e + p1 and length 3 Delta e + p2;
// and the fastener has passed Check_Fastener_Admissibility (pins
// Check_Pin_Material) and both plates Check_Plate with material and
// thickness.  Errors: a single rivet in a single-lap joint, a countersunk
// head deeper than its plate less 1 mm, Delta e deeper than plate 2 in a
// tapped hole or foundation, a class outside the table (bolts and injection
// bolts), the admissibility and plate checks, a plate thinner than 1 mm, all
// five distances zero (bolts, rivets, injection bolts), and a fastener kind
// outside 0..4.  Each error run ends with the line "Fehler in den
// Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden".  Returns 1
// when the record cannot be verified, else 0 (also for no record).
int Check_Bolted_Connection_Input(Bolted_Connection* record, std::FILE* list);
