// The fastener catalogue: 14 bolt sizes with stress area, hole clearances
// and the dimensions of head, nut and washer (standard and large width
// across flats), the ten strength classes of bolts with f_yb, f_ub and the
// elongation at fracture, the steels of rivets, pins and anchor bolts, and
// the texts the list and the input pages show for them.
//
// Size and class indices are stored in position files (Fastener_Record), so
// the order of the tables is fixed.  Sizes 12 and 13 (M14, M18) were added
// after M36: they have catalogue values, but no size name, and the geometry
// of a fastener is never filled from them.
//
// Units: mm, N/mm²; the stress areas are kept in cm² as the catalogue gives
// them (the record holds mm²).
#pragma once

// Fastener types (Fastener_Record::type, stored in the position file).
inline constexpr int FASTENER_BOLT = 0;
inline constexpr int FASTENER_RIVET = 1;
inline constexpr int FASTENER_INJECTION_BOLT = 2;
inline constexpr int FASTENER_PIN = 3;
inline constexpr int FASTENER_ANCHOR_BOLT = 4;

// Hole types (Fastener_Record::hole_type, stored in the position file).
inline constexpr int HOLE_NORMAL = 0;
inline constexpr int HOLE_OVERSIZED = 1;
inline constexpr int HOLE_SLOT_TRANSVERSE = 2;    // short slot transverse to the force
inline constexpr int HOLE_SLOT_LONGITUDINAL = 3;  // short slot in the force direction
inline constexpr int HOLE_LONG_SLOT_TRANSVERSE = 4;
inline constexpr int HOLE_LONG_SLOT_LONGITUDINAL = 5;

// Size indices of Bolt_Size_Table.
inline constexpr int BOLT_SIZE_COUNT = 14;
inline constexpr int NAMED_BOLT_SIZE_COUNT = 12;  // M5 .. M36; M14 and M18 have no name
inline constexpr int SIZE_M5 = 0;
inline constexpr int SIZE_M12 = 4;
inline constexpr int SIZE_M14 = 12;

// Strength-class indices of Strength_Class_Table.
inline constexpr int STRENGTH_CLASS_COUNT = 10;
inline constexpr int CLASS_4_6 = 0;
inline constexpr int CLASS_4_8 = 1;
inline constexpr int CLASS_5_6 = 2;
inline constexpr int CLASS_5_8 = 3;
inline constexpr int CLASS_6_8 = 4;
inline constexpr int CLASS_8_8 = 5;
inline constexpr int CLASS_10_9 = 6;
inline constexpr int CLASS_STAINLESS_50 = 7;
inline constexpr int CLASS_STAINLESS_70 = 8;
inline constexpr int CLASS_STAINLESS_80 = 9;
inline constexpr int LAST_CARBON_STEEL_CLASS = CLASS_10_9;  // above: stainless steel

// Fastener_Record::material_index: 0 and 1 the steels of Fastener_Steel_Row,
// 2 the steel of the record's own material, for anchor bolts 3 and more a
// bolt strength class (the record's strength class).
inline constexpr int FASTENER_STEEL_OWN_MATERIAL = 2;
inline constexpr int ANCHOR_STEEL_BOLT_CLASS = 3;

// Head, nut and washer of one bolt set, mm.
struct Bolt_Set_Dimensions {
  double s;    // width across flats of head and nut
  double e;    // width across corners
  double t_p;  // washer thickness
  double d_p;  // washer outer diameter
  double t_k;  // head height
  double t_m;  // nut height
};

// One catalogue size.
struct Bolt_Size_Row {
  double d;                      // nominal (shank) diameter, mm
  double A_s;                    // stress area, cm²
  double normal_clearance;       // nominal clearance of a normal round hole, mm
  double oversize_clearance;     // nominal clearance of an oversized hole, mm (0: none below M12)
  Bolt_Set_Dimensions standard;  // hexagon bolt, nut and washer
  Bolt_Set_Dimensions large;     // large width across flats (high-strength structural bolting), from M12; zeros below
};

extern const Bolt_Size_Row Bolt_Size_Table[BOLT_SIZE_COUNT];

// One strength class.
struct Strength_Class_Row {
  double value;       // the class as a number: 4.6 .. 10.9, 50, 70, 80
  double f_yb;        // nominal yield strength, N/mm²
  double f_ub;        // nominal tensile strength, N/mm²
  double elongation;  // elongation at fracture, per cent; 0 for the stainless classes, whose
                      // elongation depends on the bolt length and is left as it is
};

extern const Strength_Class_Row Strength_Class_Table[STRENGTH_CLASS_COUNT];

// A steel of rivets, pins or anchor bolts (material index 0 or 1).
struct Fastener_Steel_Row {
  const char* name;   // code page 850
  double f_y;         // yield strength, N/mm²
  double f_u;         // tensile strength, N/mm²
  double elongation;  // anchor bolts: elongation at fracture, per mille; 0 otherwise
};

inline constexpr int FASTENER_STEEL_COUNT = 2;
extern const Fastener_Steel_Row Rivet_Steel_Table[FASTENER_STEEL_COUNT];   // "USt 36", "RSt 38"
extern const Fastener_Steel_Row Pin_Steel_Table[FASTENER_STEEL_COUNT];     // "Festigkeitsklasse 4.8", "S235J2 + C450"
extern const Fastener_Steel_Row Anchor_Steel_Table[FASTENER_STEEL_COUNT];  // "B500A", "B500B"

// 1 when the index lies in the table, else 0.
int Is_Catalogue_Size(int size);
int Is_Named_Size(int size);  // 0..11
int Is_Strength_Class(int strength_class);

// The class as the list and the pages show it: "4.6" .. "10.9" with one
// decimal for indices up to 6, "50", "70", "80" without; the empty text for
// any index outside the table.  One static buffer, overwritten by the next
// call.
const char* Get_Strength_Class_Name(int strength_class);

// "M%.0lf" of the diameter for sizes 0..11, else the empty text.  One static
// buffer, overwritten by the next call.
const char* Get_Bolt_Size_Name(int size);

// The names of material index 0 and 1, else the empty text.  Each function
// has one static buffer, overwritten by its next call.
const char* Get_Rivet_Steel_Name(int index);
const char* Get_Pin_Steel_Name(int index);
const char* Get_Anchor_Steel_Name(int index);

// f_yb of the class (N/mm²) for indices 0..9, else the fallback.
double Get_Bolt_Yield_Strength(int strength_class, double fallback);
