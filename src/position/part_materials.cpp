/*
 * Maps each part of a position that carries a material of its own to a row of function pointers,
 * so that callers can loop over the parts without knowing where the record stores them. A row
 * reaches the stored material, gives the plate thickness for its strengths, tells whether the part
 * is verified and lists its entered values. The functions at the end work on one row: some judge
 * the stored material against the position's, another overwrites it. Nothing here keeps state
 * between calls; all data lives in the record passed in.
 */
#include "position/part_materials.h"

#include <algorithm>
#include <array>

#include "cross_sections/cross_section.h"
#include "platform/cp850_text.h"
#include "position/crane_rail.h"
#include "position/load_introduction_block.h"

namespace {

constexpr double STRENGTH_TOLERANCE = 0.001;  // N/mm²: strengths equal within it

// The sections of the parts.
Cross_Section& Girder(Position_Record& p) { return p.girder; }
Cross_Section& Web_Stiffener(Position_Record& p) { return p.layouts[LAYOUT_WEB].section; }
Cross_Section& Top_Stiffener(Position_Record& p) { return p.layouts[LAYOUT_TOP_FLANGE].section; }
Cross_Section& Bottom_Stiffener(Position_Record& p) { return p.layouts[LAYOUT_BOTTOM_FLANGE].section; }
Cross_Section& Transverse_Stiffener(Position_Record& p) { return p.transverse_stiffener; }
Cross_Section& Crossing_Girder(Position_Record& p) { return p.load_intro.crossing_girder; }

// A part that is a section: its material, the thickness of its strengths
// (its thickest plate) and what the person enters of it.
template <Cross_Section& (*Section)(Position_Record&)>
struct Section_Part {
  // The section functions take a mutable record, so the const is cast away to reuse them; the
  // result is const again, and nothing is written through it.
  static const Cross_Section& Of(const Position_Record& p) { return Section(const_cast<Position_Record&>(p)); }
  static Material_Record& Material(Position_Record& p) { return Section(p).material; }
  static double Thickness(const Position_Record& p) { return Get_Max_Plate_Thickness(Of(p)); }
  static std::vector<double> Entered(const Position_Record& p) {
    const Cross_Section& s = Of(p);
    // Switches and kinds become doubles so that one vector holds them all. The order is fixed and
    // the material is left out, so a new grade alone does not alter the list.
    std::vector<double> values = {static_cast<double>(s.source), static_cast<double>(s.kind), s.h, s.t_w, s.b_fo,
                                  s.t_fo, s.b_fu, s.t_fu, s.b_uo, s.b_uu, static_cast<double>(s.rolled), s.r,
                                  s.r_2, s.a_o, s.a_u, static_cast<double>(s.through_welded_top),
                                  static_cast<double>(s.through_welded_bottom)};
    // The name goes last because its length varies; the values before it keep their places. The
    // cast keeps bytes above 127 positive where char is signed: 0x84 gives 132, not -124.
    for (const char c : s.name) values.push_back(static_cast<unsigned char>(c));
    return values;
  }
};

// The crane rail: its strengths are those of thickness 0 (it is no plate
// of the girder); the person enters its kind, size, wear and widths.
Material_Record& Rail_Material(Position_Record& p) { return p.crane_rail.material; }
double Rail_Thickness(const Position_Record&) { return 0.0; }
std::vector<double> Rail_Entered(const Position_Record& p) {
  const Crane_Rail_Record& r = p.crane_rail;
  return {static_cast<double>(r.kind), static_cast<double>(r.size_index), static_cast<double>(r.wear), r.b_k, r.b_r,
          r.h};
}

bool Always(const Position_Record&) { return true; }
// The rail of a crane-runway girder (fatigue and load introduction).
bool Rail_Verified(const Position_Record& p) { return p.crane_girder && (p.fatigue || p.load_introduction); }
template <int Layout>
bool Layout_Verified(const Position_Record& p) {
  return p.longitudinal_stiffeners && p.layouts[Layout].count > 0;
}
// The transverse stiffeners; of the load introduction only as its ribs.
bool Transverse_Verified(const Position_Record& p) {
  // With load introduction on and ribs off the result is false even if the stiffeners are switched
  // on; without load introduction the ribs do not matter.
  return p.transverse_stiffeners && (!p.load_introduction || p.load_intro.ribs);
}
// The crossing girder that loads a bending girder.
bool Crossing_Verified(const Position_Record& p) {
  // Needs crane_girder off while Rail_Verified needs it on, so the two are never true for the same
  // record.
  return p.load_introduction && !p.crane_girder && p.load_intro.load_kind == LOAD_BY_CROSSING_GIRDER;
}

using Kind = Input_Correction_Kind;
using Girder_Part = Section_Part<Girder>;
using Web_Part = Section_Part<Web_Stiffener>;
using Top_Part = Section_Part<Top_Stiffener>;
using Bottom_Part = Section_Part<Bottom_Stiffener>;
using Transverse_Part = Section_Part<Transverse_Stiffener>;
using Crossing_Part = Section_Part<Crossing_Girder>;

// The values of a row follow the field order of Position_Part. Each kind may stand in one row
// only, since the search by kind stops at the first match.
const std::array<Position_Part, 7> Parts = {{
    {Kind::girder_material, "Träger"_cp, "Stahlgüte des Trägers"_cp, Girder_Part::Material, Girder_Part::Thickness,
     Always, Girder_Part::Entered},
    {Kind::rail_material, "Schiene", "Stahlgüte der Schiene"_cp, Rail_Material, Rail_Thickness, Rail_Verified,
     Rail_Entered},
    {Kind::web_stiffener_material, "Längssteife Steg"_cp, "Stahlgüte der Längssteifen am Steg"_cp, Web_Part::Material,
     Web_Part::Thickness, Layout_Verified<LAYOUT_WEB>, Web_Part::Entered},
    {Kind::top_stiffener_material, "Längssteife Obergurt"_cp, "Stahlgüte der Längssteifen am Obergurt"_cp,
     Top_Part::Material, Top_Part::Thickness, Layout_Verified<LAYOUT_TOP_FLANGE>, Top_Part::Entered},
    {Kind::bottom_stiffener_material, "Längssteife Untergurt"_cp, "Stahlgüte der Längssteifen am Untergurt"_cp,
     Bottom_Part::Material, Bottom_Part::Thickness, Layout_Verified<LAYOUT_BOTTOM_FLANGE>, Bottom_Part::Entered},
    {Kind::transverse_stiffener_material, "Quersteife", "Stahlgüte der Quersteifen"_cp, Transverse_Part::Material,
     Transverse_Part::Thickness, Transverse_Verified, Transverse_Part::Entered},
    {Kind::crossing_girder_material, "Lastträger"_cp, "Stahlgüte des Lastträgers"_cp, Crossing_Part::Material,
     Crossing_Part::Thickness, Crossing_Verified, Crossing_Part::Entered},
}};

}  // namespace

// The rail has no Cross_Section and is missing here, so an index does not carry over to Parts: the
// web stiffener is 1 here and 2 there.
const Position_Section Sections[] = {Girder, Web_Stiffener, Top_Stiffener, Bottom_Stiffener, Transverse_Stiffener,
                                     Crossing_Girder};

std::span<const Position_Part> Position_Parts() { return Parts; }

std::span<const Position_Section> Position_Sections() { return Sections; }

const Position_Part* Find_Position_Part(Input_Correction_Kind kind) {
  const auto found = std::find_if(Parts.begin(), Parts.end(), [kind](const Position_Part& part) {
    return part.kind == kind;
  });
  // Points into the table itself, so the caller must test for null but never frees it.
  return found == Parts.end() ? nullptr : &*found;
}

const Material_Record& Stored_Material(const Position_Record& p, const Position_Part& part) {
  return part.material(const_cast<Position_Record&>(p));
}

// Own values need no grade, so a material with own_values set and grade -1 is not missing.
bool Part_Grade_Missing(const Material_Record& material) { return !material.own_values && material.grade < 0; }

bool Part_Material_Weaker(const Material_Record& part, const Material_Record& position, double thickness) {
  Material_Record held, taken;
  // Both materials are derived for the same thickness into local copies, so the grades are
  // compared on equal terms and neither record changes.
  Copy_Material_For_Thickness(&part, &held, thickness);
  Copy_Material_For_Thickness(&position, &taken, thickness);
  // One lower strength is enough, even if the other is higher. With 355 taken the limit is
  // 354.999: 354.9995 held passes as equal, 354.99 is weaker.
  return held.f_y < taken.f_y - STRENGTH_TOLERANCE || held.f_u < taken.f_u - STRENGTH_TOLERANCE;
}

bool Part_Material_Kept(const Position_Record& p, const Position_Part& part) {
  if (!part.verified(p) || p.material.grade < 0) return false;
  const Material_Record& stored = Stored_Material(p, part);
  // The missing grade is tested first, so a grade below 0 without own values never reaches the
  // strength comparison.
  return Part_Grade_Missing(stored) || Part_Material_Weaker(stored, p.material, part.thickness(p));
}

void Give_Position_Material(Position_Record& p, const Position_Part& part) {
  // Overwrites without asking, so Part_Material_Kept must be called before it where a stored grade
  // may have to stay. The thickness comes from the part's present dimensions; set those first.
  Copy_Material_For_Thickness(&p.material, &part.material(p), part.thickness(p));
}
