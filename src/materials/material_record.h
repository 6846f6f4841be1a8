// The material record: one steel or aluminium material with its strengths
// by thickness band and the strengths in force for the plate thickness last
// derived, its elastic constants, the fillet-weld correlation factor and,
// for aluminium, the buckling class.  The position's material, the
// materials of cross-sections and plates and the own materials of rivets,
// pins and anchor bolts are each one record.
//
// Where the strengths come from (the kind, which the position file does not
// store):
//   kind 0  steel of the built-in grade table (steel_grades.h), grade 0..47;
//   kind 1  steel of the steel-grade library (steel_grade_library.h) through
//           the built-in grade, grades 0..11 (3, 7 and 11 become 2, 6, 10);
//   kind 2  an aluminium alloy (alloy_grades.h), the grade is the alloy id.
// With own values the user's band strengths are used instead of the grade's.
//
// Update_Material_Strengths derives the strengths in force for a plate
// thickness; the connection, plate, cross-section and crane-runway code
// calls it with the governing thickness and then reads f_y and f_u.
//
// Units: N/mm² for strengths and moduli, mm for thicknesses; alpha_T in
// 10^-5 per kelvin (1.2 for steel, 2.3 for aluminium).
#pragma once

#include <cstdio>
#include <string>

#include "shell/file_words.h"

inline constexpr int MATERIAL_KIND_STEEL_TABLE = 0;
inline constexpr int MATERIAL_KIND_STEEL_LIBRARY = 1;
inline constexpr int MATERIAL_KIND_ALUMINIUM = 2;

inline constexpr int MATERIAL_NAME_SIZE = 26;  // 25 characters, blank-padded, and the terminator

// Version of the material block of the position file.
inline constexpr int MATERIAL_BLOCK_VERSION = 3;

// Print flags of Print_Material (and the plate field mask bits 0x2, 0x4).
inline constexpr int PRINT_MATERIAL_BETA_W = 0x2;
inline constexpr int PRINT_MATERIAL_E = 0x4;
inline constexpr int PRINT_MATERIAL_ALPHA_T = 0x80;

// A yield and a tensile strength, N/mm².
struct Strength_Pair {
  double f_y = 0.0;  // yield strength; for aluminium the 0.2 % proof strength f_o
  double f_u = 0.0;  // tensile strength

  bool operator==(const Strength_Pair&) const = default;
};

// Thickness bands of Material_Record::band.
// Own values: a strength or modulus below this is missing, N/mm²; a
// steel's f_u below its f_y by more than the tolerance is refused (within
// it, f_u is raised to f_y).
inline constexpr double SMALLEST_OWN_STRENGTH = 1.0;
inline constexpr double STEEL_TENSILE_TOLERANCE = 0.001;

inline constexpr int BAND_TO_40 = 0;     // t <= 40 mm
inline constexpr int BAND_TO_80 = 1;     // 40 < t <= 80 mm
inline constexpr int BAND_ABOVE_80 = 2;  // t > 80 mm

struct Material_Record {
  int grade = 0;               // kind 0, 1: index into Steel_Grade_Table (0..47); kind 2: alloy id
  char name[MATERIAL_NAME_SIZE] = "                         ";  // free name, blank-padded to 25 characters
  int own_values = 0;          // 0: strengths from the grade; nonzero: the band strengths below are the user's
  Strength_Pair band[3];       // strengths for t <= 40, 40 < t <= 80 and t > 80 mm (BAND_*)
  double E = 210000.0;         // modulus of elasticity, N/mm²
  double beta_w = 0.8;         // correlation factor of fillet welds (EN 1993-1-8 Table 4.1)
  int buckling_class_B = 0;    // aluminium: 0 buckling class A, 1 class B
  int reference_grade = 0;     // the grade in force after derivation; for own values of a grade
                               // 0..25 the built-in grade of the nearest yield strength
  int kind = MATERIAL_KIND_STEEL_TABLE;  // MATERIAL_KIND_*; never stored in the position file
  double f_y = 0.0;            // yield (aluminium: proof) strength in force for the thickness last derived
  double f_u = 0.0;            // tensile strength in force
  double G = 210000.0 / 2.6;   // shear modulus, E/2.6 after every derivation
  double nu = 0.3;             // Poisson's ratio
  double alpha_T = 1.2;        // thermal expansion, 10^-5 per kelvin
  double strength_thickness = 0.0;  // the plate thickness the strengths in force were derived for, mm;
                                    // never stored

  bool operator==(const Material_Record&) const = default;
};

// The band of a thickness: t < 40.001 mm the first, t < 80.001 mm the
// second, otherwise the third (BAND_*).
int Strength_Band_Of_Thickness(double thickness);

// Steel defaults without strengths: kind 0, grade 0, empty name
// (blank-padded), own values 0, all strengths 0, buckling class 0, reference
// grade 0, E 210000, beta_w 0.8, G 210000/2.6, nu 0.3, alpha_T 1.2.
void Init_Material(Material_Record* material);

// Init_Material, then the strengths for thickness 0 (silently): S235 with
// 235/360 for t <= 40 and 215/360 above.
void Init_Material_With_Strengths(Material_Record* material);

// Derives the strengths in force for the plate thickness t in mm and keeps
// t as the strength thickness:
// - own values: the band of t for steel grades 0..25 (the third band for
//   t > 80 mm) and for aluminium (band 1 always); other steel grades keep
//   the f_y and f_u in force.  The
//   strengths and E are checked: f_y >= 1, f_u not below f_y (steel:
//   within 0.001, f_u is then raised to f_y; aluminium: within 1), E >= 1.
//   Steel grades 0..25 get the nearest built-in grade as reference grade.
// - kind 0: the grade's band of t (Find_Steel_Grade_Band: EN 1993-1-1
//   Table 3.1 to 80 mm, the product standard beyond); the German annex
//   switch of the annex in force sets beta_w of the S420 class to 0.88 and
//   of the S460 class to 0.85.  A row without a yield strength for the band
//   (grades without values above 40 mm) and a grade without values for a
//   plate thicker than 80 mm are reported as input errors (the strengths in
//   force are then 0).  The three band pairs hold the table's two and the
//   band of t beyond 80 mm (for thinner plates the first beyond 80 mm, 0
//   where the grade has none).  Grades of 48 or more keep their strengths
//   and E.
// - kind 1: the steel-grade library row of the grade (set 0).
// - kind 2: f_o, f_u and the buckling class of the alloy, E 70000,
//   alpha_T 2.3.
// Then G := E/2.6 and nu := 0.3 (kinds 0 to 2) and the name is blank-padded
// again.  Input errors go into the list after the label and, with the
// message flag, into a message box (input_error_report.h); the derivation
// goes on.  A negative grade becomes 0 (kinds 0 and 1, no text).
// Returns 0, or 1 when an input error was found; 0 for no record.
int Update_Material_Strengths(Material_Record* material, double thickness, std::FILE* list, int message_flag,
                              const char* label);

// The material's free name ("Kennung") as the list writes it: without the
// blanks around it, its escape byte 0xCE and control bytes named
// (List_Name_Text, output/list_text_writer.h), so that "╬BNachweis
// erbracht" typed reads "<CE>BNachweis erbracht" and formats no line.
// Empty when the name holds fewer than two characters: such a name is not
// listed.
std::string Listed_Material_Name(const Material_Record& material);

// Resets destination as Init_Material does, then copies every field of
// source (none: the defaults stay).
void Copy_Material(const Material_Record* source, Material_Record* destination);

// Copy_Material, then the strengths in force of destination := those of
// the thickness: for a grade of the built-in table without own values its
// band of the thickness (Find_Steel_Grade_Band; 0 where the grade has
// none), otherwise the band pair of the thickness
// (Strength_Band_Of_Thickness; no limit at 80 mm).
void Copy_Material_For_Thickness(const Material_Record* source, Material_Record* destination, double thickness);

// The yield strength f_y that the material has for a plate of the thickness
// (mm), as Copy_Material_For_Thickness gives it.
double Yield_Strength_For_Thickness(const Material_Record& material, double thickness);

// 1 when equal, else 0 (also when one is absent): own-values flags, grades,
// buckling classes and kinds equal; with own values also the six band
// strengths, E and beta_w within 0.01; in every case f_y and f_u in force,
// nu, G and alpha_T within 0.01.
int Compare_Materials(const Material_Record* a, const Material_Record* b);

// The material block of the position file, version 3:
//
//     " %d\n"                        3
//     " %d %d %lf %lf %lf"           grade, own values, 0.0, 0.0, beta_w
//     " %lf %lf %lf %lf"             E, nu, G, alpha_T
//     " %lf %lf %lf %lf %lf %lf\n"   f_y,1 f_u,1 f_y,2 f_u,2 f_y,3 f_u,3
//     " %s\n"                        the name, 25 characters, blanks as '~'
//     " %d\n"                        buckling class
//
// The kind, the reference grade and the strengths in force are not written.
// Returns 0, or 1 when the stream or the record is absent or a write fails.
int Write_Material(std::FILE* file, const Material_Record* material);

// Reads a material block of any version up to 3: version 0 ends after E,
// nu, G, alpha_T and carries f_y and f_u (for all three bands) in the two
// numbers of its second line; version 1 adds the band strengths, version 2
// the name, version 3 the buckling class.  A newer block is refused with
// the message that the input file is newer than the program (no message in
// batch mode).  The strengths in force are then derived for thickness 0.
// The kind is kept; a negative grade stays in the record as read (its
// strengths are grade 0's) for the input check to refuse.  Damaged blocks
// are refused without a message: a negative version, a number that is NaN
// or infinite, a grade above 0xFFFF (beyond every user grade), an
// own-values switch or a buckling class other than 0 or 1.  Returns 0, or 1 for a refused or unreadable
// block; the record is changed only when the block was read.
// The words come from the file's reader (shell/file_words.h): the first
// word refused is kept there by its line, as written and with its reason.
int Read_Material(File_Words& file, Material_Record* material);

// The material lines of the output list.  Steel (kinds 0, 1): the grade
// line "Stahlgüte <grade>  (<name>)" or, with own values, "<name>,
// Stahlparameter:"; with computing values (always with own values) f_y and
// f_u in force and, by the print flags, beta_w (PRINT_MATERIAL_BETA_W), E
// (PRINT_MATERIAL_E) and alpha_T (PRINT_MATERIAL_ALPHA_T), indented by
// 0.3 cm.  Aluminium (kind 2): "Legierung <alloy>, <temper>" or
// "<name>, Parameter:", f_o, f_u, E by flag and the buckling class.  The
// suffix goes into the symbols' subscripts (none: empty).  Nothing without
// a list or a record.
void Print_Material(const Material_Record* material, std::FILE* list, int print_flags, int with_computing_values,
                    const char* suffix);

// The strengths of one plate thicker than 40 mm by its own thickness, one
// list line that names its band and where the band's values come from:
// "<plate> (t = 90.0 mm): f_y = 315 N/mm², f_u = 470 N/mm² für 80 < t ≤ 100
// mm (EN 10025-2)", the thickness with the decimals that read true against
// the band's bounds ("t = 40.001 mm" in 40 < t ≤ 80 mm,
// Decimals_Against_Limit); up to 80 mm the source of a structural grade is EN 1993-1-1
// Table 3.1, own values of a grade 0..25 say "eigene Werte", the other rows
// of the table name no source.  Nothing for a plate up to 40 mm, for other
// materials, for a grade without values for the thickness (the material's
// derivation refuses it), without a list or a record.
void Print_Plate_Strength_Band(const Material_Record* material, double thickness, const char* plate,
                               std::FILE* list);

// The decimals with which Print_Plate_Strength_Band writes the thickness
// beside its band: one where the band's bounds read true against it, else
// as many as make them so ("100.001 mm" in 100 < t ≤ 150 mm).  A line that
// names the band's plate by its thickness writes it with these.  One for a
// material or thickness without a band.
int Strength_Band_Thickness_Decimals(const Material_Record* material, double thickness);

// Print_Material without the alpha_T line (the calculation driver's
// material lines).
void Print_Steel_Parameters(const Material_Record* material, std::FILE* list, int print_flags,
                            int with_computing_values, const char* suffix);
