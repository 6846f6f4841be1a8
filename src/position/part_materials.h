// The parts of a position whose material is the position's: the girder, the
// crane rail, the sections of the three longitudinal-stiffener layouts, the
// transverse stiffener (the ribs of the load introduction) and the crossing
// girder of the load introduction.  One table names them for every use: the
// copy of the position's material (Derive_Part_Materials), the note of a
// stored grade replaced and the refusal of a stored grade that is weaker
// than the position's or no grade at all (the input check), and what the
// window takes for the person's change of a part.
#pragma once

#include <span>
#include <vector>

#include "materials/material_record.h"
#include "position/position_record.h"

struct Position_Part {
  Input_Correction_Kind kind;  // the correction that notes its stored grade replaced
  const char* label;           // the part as the list's field labels name it ("Träger", "Schiene")
  const char* grade_of;        // its grade as the notes name it ("Stahlgüte des Trägers")
  Material_Record& (*material)(Position_Record& p);
  double (*thickness)(const Position_Record& p);  // the plate thickness of its strengths, mm
  // Whether the edition takes the part's material: its stored grade is then
  // noted where replaced and refused where weaker or missing.
  bool (*verified)(const Position_Record& p);
  // What the person enters of the part (dimensions, kind, switches, the
  // part in use or not), without its material: a change of it is the
  // person's change of the part.
  std::vector<double> (*entered)(const Position_Record& p);
};

// A section of the position (the girder, a stiffener, the crossing girder).
using Position_Section = Cross_Section& (*)(Position_Record& p);

// The sections of the parts, in their order: the girder, the sections of
// the layouts LAYOUT_WEB, LAYOUT_TOP_FLANGE, LAYOUT_BOTTOM_FLANGE, the
// transverse stiffener, the crossing girder.
std::span<const Position_Section> Position_Sections();

// The table, in the order of the copy: girder, crane rail, the stiffener
// layouts LAYOUT_WEB, LAYOUT_TOP_FLANGE, LAYOUT_BOTTOM_FLANGE, transverse
// stiffener, crossing girder.
std::span<const Position_Part> Position_Parts();

// The part whose replaced grade the correction kind notes; none for another
// kind.
const Position_Part* Find_Position_Part(Input_Correction_Kind kind);

// The part's material as the position holds it.
const Material_Record& Stored_Material(const Position_Record& p, const Position_Part& part);

// A stored grade that is no grade at all: a grade of the table (no own
// values) below 0, which only a damaged file holds.
bool Part_Grade_Missing(const Material_Record& material);

// Whether the part's material is weaker than the position's for a plate of
// the thickness: a lower yield or tensile strength (by more than 0.001
// N/mm²), each as Copy_Material_For_Thickness derives it.
bool Part_Material_Weaker(const Material_Record& part, const Material_Record& position, double thickness);

// Whether the part's stored material stays as read rather than taking the
// position's: the edition takes it (verified) and its grade is missing or
// weaker than the position's.  Verifying it in the position's stronger
// grade would pass what fails as entered (a fillet weld takes the weaker
// part joined, EN 1993-1-8 4.5.3.2); the input check refuses it instead.
// A position whose own grade is below 0 keeps nothing: its own line
// refuses it.
bool Part_Material_Kept(const Position_Record& p, const Position_Part& part);

// The part's material becomes a copy of the position's with the strengths
// for the part's thickness, whatever it held: the person changed the
// position's material or the part.
void Give_Position_Material(Position_Record& p, const Position_Part& part);
