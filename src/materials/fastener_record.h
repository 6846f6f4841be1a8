// The fastener record: one bolt, rivet, injection bolt, pin or anchor bolt
// of a connection (the rail fastening of the load introduction above all)
// with its catalogue size, strength class or own material, hole, options
// and the geometry taken from the catalogue; its block of the position
// file and its description in the output list.
//
// The record is a plain value with its material embedded.  Before a
// connection is verified, Check_Fastener_Admissibility
// (fastener_admissibility.h) brings it into a consistent state: it fills
// the geometry and strengths from the catalogue and sets the reference
// class, the reference size and whether the bolt can be preloaded.
//
// Units: lengths mm, areas mm², strengths N/mm², forces N (the list shows
// kN and cm²).
#pragma once

#include <cstdio>

#include "materials/fastener_catalogue.h"
#include "materials/material_record.h"

// Version of the fastener block of the position file.
inline constexpr int FASTENER_BLOCK_VERSION = 9;

struct Fastener_Record {
  int type = 0;                 // FASTENER_*: 0 bolt, 1 rivet, 2 injection bolt, 3 pin, 4 anchor bolt
  int size = 0;                 // index into Bolt_Size_Table (0..13)
  int strength_class = 0;       // index into Strength_Class_Table (0..9)
  int hole_type = 0;            // HOLE_*: normal, oversized, short and long slots across or along the force
  int clearance_2mm = 0;        // nonzero: M12 or M14 in a hole with 2 mm nominal clearance
  double hole_clearance = 0.0;  // user's clearance of an oversized hole, or the slot length addition, mm
  int large_flats = 0;          // nonzero: bolt set with large width across flats (high-strength structural bolt)
  int fitted = 0;               // nonzero: fit bolt
  int preloaded = 0;            // nonzero: slip-resistant connection with controlled preload
  int countersunk = 0;          // nonzero: countersunk bolt or rivet
  int tapped_hole = 0;          // nonzero: the bolt sits in a tapped hole (always set for anchor bolts)
  double t_ks = 0.0;            // depth of the countersunk head, mm
  double t_ms = 0.0;            // depth of the countersink on the nut side, mm
  double head_diameter = 0.0;   // countersunk head diameter, mm; raised to (s + e)/2 when smaller than d + Delta d
  double engagement = 0.0;      // thread engagement Delta e of a tapped hole; embedment depth of an anchor bolt, mm
  int material_index = 0;       // rivets, pins, anchor bolts: 0, 1 the catalogue steels, 2 the own material,
                                // anchor bolts 3 and more: the strength class
  int replaceable_pin = 0;      // nonzero: the pin is replaceable
  Material_Record material;     // own material of rivets, pins and anchor bolts; strengths in force for d0 or d
  double d0 = 0.0;              // hole diameter of a rivet or pin, mm
  double pin_d = 0.0;           // pin diameter d, mm
  double f_b_resin = 0.0;       // bearing strength of the resin of an injection bolt, N/mm²
  double given_preload = 0.0;   // preload F_p,C given by the user, N (0: none)
  int own_strengths = 0;        // nonzero: f_yb and f_ub are the user's instead of the class values
  double f_yb = 0.0;            // yield strength of the bolt, N/mm²
  double f_ub = 0.0;            // tensile strength of the bolt, N/mm²
  double elongation = 0.0;      // elongation at fracture: per cent for classes, per mille for B500A and B500B
  int non_standard = 0;         // nonzero: shank diameter and dimensions are the user's
  double d = 0.0;               // shank diameter, mm
  double delta_d = 0.0;         // nominal hole clearance, mm
  double A = 0.0;               // gross shank area, mm²
  double A_s = 0.0;             // stress area, mm²
  double s = 0.0;               // width across flats of the head (anchor bolt: of the nut), mm
  double e = 0.0;               // width across corners, mm
  double t_p = 0.0;             // washer thickness, mm
  double d_p = 0.0;             // washer diameter, mm
  double t_k = 0.0;             // head height, mm
  double t_m = 0.0;             // nut height, mm
  int washers = 0;              // 1 washer on one side, 2 on both sides
  int reference_class = 0;      // class in force (for own strengths the nearest class); set by the admissibility check
  int reference_size = 0;       // size in force (for a non-standard diameter the nearest size); set likewise
  int preload_possible = 0;     // nonzero: the bolt can be preloaded (high-strength bolt set); set likewise

  bool operator==(const Fastener_Record&) const = default;
};

// Every field 0 and the material as Init_Material leaves it.  Nothing for
// no record.
void Init_Fastener(Fastener_Record* fastener);

// Copies every field with the material; nothing when either is absent.
void Copy_Fastener(const Fastener_Record* source, Fastener_Record* destination);

// The fastener block of the position file, version 9:
//
//     " %d\n"   9
//     one line of 37 items, each after one blank ("%d" or "%lf"): type,
//               strength class, preloaded, hole type, t_k,s, large width
//               across flats, fitted, size, own strengths, non-standard,
//               f_yb, f_ub, d, Delta d, d0, A, A_s, s, e, t_p, d_p, t_k,
//               t_m, resin strength, hole clearance, pin diameter,
//               replaceable pin, material index, countersunk, t_m,s, head
//               diameter, elongation, given preload, washers, tapped hole,
//               engagement length, 2-mm clearance
//     the material block (Write_Material)
//     " 0 0.0 0.0 0\n"   four reserved items
//
// The reference class and size and the preload possibility are not
// written.  Returns 0, or 1 when an argument is absent or a write fails.
int Write_Fastener(std::FILE* file, const Fastener_Record* fastener);

// Reads a fastener block of any version up to 9 (and of 9999 or more, read
// as version 9).  Every version has the first 28 items (up to the material
// index); version 0 counted the sizes from M12, so its size index is
// increased by 4; version 2 added countersunk, t_m,s and the head diameter,
// 3 the elongation, 4 the given preload, 5 the washers, 6 the tapped hole
// and engagement length, 7 the 2-mm clearance.  Then the material block;
// from version 8 three and from version 9 one more reserved item, read and
// dropped.  Fields an older block lacks keep their values.  A newer block
// is refused with the message that the input file is newer than the
// program (no message in batch mode).  Damaged blocks are refused without a
// message: a negative version, a number that is NaN or infinite, a type,
// size, strength class or hole type outside its table (a size of version 0
// is checked before the offset).  Returns 0, or 1 for a refused or
// unreadable block; the record is changed only when the whole block was
// read.
// The words come from the file's reader (shell/file_words.h): the first
// word refused is kept there by its line, as written and with its reason.
int Read_Fastener(File_Words& file, Fastener_Record* fastener);

// Shear-plane marks of Print_Fastener.
inline constexpr int SHEAR_PLANE_NONE = -1;
inline constexpr int SHEAR_PLANE_SHANK = 0;
inline constexpr int SHEAR_PLANE_THREAD = 1;

// Print flags of Print_Fastener.  The material print flags
// (PRINT_MATERIAL_BETA_W, PRINT_MATERIAL_E) pass on to the material lines
// of rivets, pins and anchor bolts of an own material.
inline constexpr int PRINT_FASTENER_NO_KEY_WIDTH = 0x8;  // leave out the width across flats and preload
inline constexpr int PRINT_FASTENER_NO_SIZE = 0x20;      // leave out the size and options
inline constexpr int PRINT_FASTENER_ELONGATION = 0x40;   // add the elongation at fracture

// The fastener description in the output list, at the list position the
// caller has reached: with print flags 0 it begins with the type
// ("Schraube: ", ...).  Rivets and pins: material, hole and pin diameter.
// Bolts, injection bolts and anchor bolts: class or steel, size and options,
// width across flats with the preload of EN 1993-1-8 3.6.1 (Calc_Preload_*,
// fastener_resistance.h), the hole, and with computing values (or for a
// non-standard bolt) the dimensions; the resin strength of an injection
// bolt; for a bolt with a shear-plane mark of 0 or 1 whether the shank or
// the thread lies in the shear plane.  depth: 0 without computing values,
// otherwise with them, and the print depth of the preload formulas.
// Nothing without a record or a list, or for an unknown type.
void Print_Fastener(const Fastener_Record* fastener, int shear_plane, int print_flags, std::FILE* list, int depth);

// The name of a hole other than a normal one (HOLE_OVERSIZED ..
// HOLE_LONG_SLOT_LONGITUDINAL) as the list writes it: "übergroßes Loch",
// "Langloch quer zur Kraftrichtung", ..., the short slots of preloaded
// bolts "kurzes Langloch ..."; "normales Loch" for a normal hole, the empty
// text for a kind outside the table (code page 850).
const char* Get_Hole_Name(int hole_type, int preloaded);
