// The EN 1995 (timber) parameter group of a national-annex set, its "#EC5"
// section of an annex file and its part of the old annex list.  No
// verification of this program reads it: it is loaded with the annex, kept
// and written back, and compared when an old position file is linked to an
// entry of the old annex list.
//
// The member initialisers are the defaults (Init_NAD_EC5_Group), the values
// EN 1995-1-1 recommends.
#pragma once

#include <cstdio>

#include "shell/file_words.h"

// Load-duration classes (rows of k_mod) and service classes (columns).
inline constexpr int EC5_LOAD_DURATIONS = 5;  // "ständig", "lange", "mittel", "kurz", "sehr kurz"
inline constexpr int EC5_SERVICE_CLASSES = 3;

// Materials of the ten gamma_M of EN 1995-1-1 2.4.1 Table 2.3 held in
// NAD_EC5_Group::gamma_M.
enum EC5_Material : int {
  EC5_LVL_PLYWOOD_OSB = 0,   // "LVL, Sperrholz, OSB"
  EC5_PARTICLEBOARD,         // "Spanplatten"
  EC5_HARD_FIBREBOARD,       // "Harte Faserplatten"
  EC5_MEDIUM_FIBREBOARD,     // "Mittelharte Faserplatten"
  EC5_MDF,                   // "MDF-Faserplatten"
  EC5_SOFT_FIBREBOARD,       // "Weiche Faserplatten"
  EC5_CONNECTIONS,           // "Verbindungen"
  EC5_PUNCHED_METAL_PLATES,  // "Nagelplatten"
  EC5_STEEL_IN_CONNECTIONS,  // "Stahl in Verbindungen"
  EC5_GYPSUM_BOARDS,         // "Gipskarton, etc."
  EC5_MATERIAL_COUNT
};

// Deflection limits l/n of EN 1995-1-1 7.2 Table 7.2: [quantity][support].
inline constexpr int EC5_W_INST = 0;
inline constexpr int EC5_W_FIN = 1;
inline constexpr int EC5_W_NET_FIN = 2;
inline constexpr int EC5_NORMAL = 0;
inline constexpr int EC5_CANTILEVER = 1;

inline constexpr int NAD_EC5_VERSION = 17;

struct NAD_EC5_Group {
  int header = 0;                 // the set's NA_DE switch after loading; also stored in the section
  int version = NAD_EC5_VERSION;  // section version; a reader stores the version it read
  int table_NA1 = 0;              // 2.3.1.2(2)P: 1 = actions assigned to load-duration classes by Table NA.1
  int NA11 = 0;                   // 8.3.1.2: 1 = NA.11 applied (penetration depths > 4 d)
  double gamma_M[EC5_MATERIAL_COUNT] = {1.2, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.25, 1.3, 1.3};  // 2.4.1 Tab. 2.3
  int table_NA4 = 0;              // 3.1.3: 1 = modification factors by Table NA.4
  int table_NA15 = 0;             // 8.3.2: 1 = f_ax, f_head of profiled nails by Table NA.15
  int threaded_rods = 0;          // 8.5.3(2): 1 = threaded rods per the annex
  int annex_method = 0;           // 6.3.3(7), 8.2.4(1): 1 = the annex's simplified method, 0 = EC 5
  int further_switch[3] = {0, 0, 1};  // stored and read; no label
  double gamma_M_solid = 1.3;     // Tab. 2.3: solid timber, persistent and transient
  double gamma_M_glulam = 1.3;    // Tab. 2.3: glued laminated timber
  double gamma_M_accidental = 1.0;  // all kinds of timber, accidental
  double gamma_M_fire = 1.0;      // all kinds of timber, fire
  // 3.1.3 k_mod: [load duration][service class].
  double k_mod[EC5_LOAD_DURATIONS][EC5_SERVICE_CLASSES] = {
      {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
  double k_def[EC5_SERVICE_CLASSES] = {0.6, 0.8, 2.0};
  double deflection_limits[3][2] = {{300, 150}, {200, 100}, {300, 150}};  // 7.2 Tab. 7.2, l/value
  int k_cr_choice = 1;            // 1: k_cr = 0.67 for solid and glued laminated timber, 1.0 otherwise;
                                  // 0: the alternative list (2.0/f_v,k softwood, 0.67 hardwood, 2.5/f_v,k glulam)
  int w_net_fin_characteristic = 1;  // 1: w_inst from the characteristic combination (EC 5 (7.2));
                                     // 0: from the quasi-permanent one (German annex A1)
  double k_cr = 0.67;
  double k_cr_otherwise = 1.0;
  int reduction_NA20 = 0;         // 9.2.4.2 (NA.20): reduction for horizontal joints and short panels
  int increase_NA21 = 0;          // 9.2.4.2 (NA.21): 20 % increase at sill compression
  int tension_reduction = 0;      // 6.1 (NA.8.1.6): reduced tensile strength in symmetric tension joints
  int hole_diameter_plus_1 = 0;   // 8.6: hole diameter in steel parts + 1 mm
  double k_shape_factor = 0.15;   // k_shape = 1 + factor h/b ...
  double k_shape_maximum = 2.0;   // ... at most this
  double NCI_factor = 1.0;        // 6.3.3(2): relative slenderness of glued laminated timber
  double gamma_M_CLT = 1.3;       // Tab. 2.3: cross-laminated timber

  bool operator==(const NAD_EC5_Group&) const = default;
};

// Defaults as above.
void Init_NAD_EC5_Group(NAD_EC5_Group* group);

// Writes the section body, version 17 (see the .cpp for the layout).
void Write_NAD_EC5_Group(std::FILE* file, const NAD_EC5_Group* group);

// Formats of Read_NAD_EC5_Group (the same numbers as for the EN 1993 group).
inline constexpr int NAD_EC5_FORMAT_OLD_LIST = 0;    // after a line " EC5 Parameter" before the next "#NAD"
inline constexpr int NAD_EC5_FORMAT_ANNEX_FILE = 1;  // "#EC5" section body

// Defaults first, then the body by its version from the current file
// position.  With format 0 the line " EC5 Parameter" is looked for first
// (before the next "#NAD"); without it the defaults stay.  Reading stops at
// the line of the next part or the end of the file; what was read stays.
// The German
// options an older section lacks follow its header (1 with a header, else
// 0), and without k_shape values (versions up to 14) k_shape is 1 + 0.05 h/b
// at most 1.3 with a header and the defaults without.  Any version above 17
// is read like 17.  Returns 0 when the section was read as far as its
// version goes, 1 otherwise.  A damaged word (a word that is no number, a
// number that is not finite, "12abc", a negative version) refuses the
// group: 1, and the group is as it was before the call (nad_damage_guard.h).
int Read_NAD_EC5_Group(File_Words& file, NAD_EC5_Group* group, int format);

// 0 equal, 1 different: groups of which either has a version below 10 are
// equal; otherwise header, switches and values must be exactly equal (the
// versions are not compared).
int Compare_NAD_EC5_Groups(const NAD_EC5_Group* a, const NAD_EC5_Group* b);
