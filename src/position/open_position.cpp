#include "position/open_position.h"

#include <algorithm>

#include "position/position_read_count.h"

namespace {

Open_Position_Record open_position;

// The record made anew for the position (none: no position shown yet).
void Make_Anew(Open_Position_Record& r, const Position_Record* position) {
  r = Open_Position_Record{};
  r.position = position;
  r.read = Position_Read_Count();
}

// The record as it stands, made anew after a read (it then belongs to no
// position until one is shown).
Open_Position_Record& Record_Of_This_Read() {
  Open_Position_Record& r = open_position;
  if (r.read != Position_Read_Count()) Make_Anew(r, nullptr);
  return r;
}

// Whether the section is one of the position's own (the girder, a
// stiffener, the crossing girder), not a copy or a section elsewhere.
bool Is_Part_Of(const Cross_Section& section, const Position_Record* position) {
  if (!position) return false;
  const auto* begin = reinterpret_cast<const char*>(position);
  const auto* at = reinterpret_cast<const char*>(&section);
  return at >= begin && at + sizeof section <= begin + sizeof *position;
}

// The section put back as it was kept: its input, with the material and
// the new-manager flag it holds now (the position's material is copied
// into every section after each change; the flag says what is installed).
void Put_Back(Cross_Section& section, const Cross_Section& kept) {
  Material_Record material;
  Copy_Material(&section.material, &material);
  const int new_manager = section.new_manager;
  Copy_Cross_Section(&kept, &section);
  Copy_Material(&material, &section.material);
  section.new_manager = new_manager;
}

}  // namespace

Open_Position_Record& Open_Position(const Position_Record& position) {
  Open_Position_Record& r = Record_Of_This_Read();
  if (r.position != &position) Make_Anew(r, &position);
  return r;
}

void Hide_Top_Flange_Wheel(Position_Record& p) {
  Open_Position_Record& r = Open_Position(p);
  if (!r.top_flange_wheel_kept) {
    r.top_flange_wheel_kept = true;
    r.e_y = p.e_y;
    r.H_GZT = p.H_GZT;
    r.H_GZG = p.H_GZG;
  }
  p.e_y = p.H_GZT = p.H_GZG = 0.0;
}

void Show_Top_Flange_Wheel(Position_Record& p) {
  Open_Position_Record& r = Open_Position(p);
  if (!r.top_flange_wheel_kept) return;
  r.top_flange_wheel_kept = false;
  p.e_y = r.e_y;
  p.H_GZT = r.H_GZT;
  p.H_GZG = r.H_GZG;
}

void Hide_Girder_Of_Beam(Position_Record& p) {
  Open_Position_Record& r = Open_Position(p);
  if (r.girder_kept) return;
  r.girder_kept = true;
  Copy_Cross_Section(&p.girder, &r.girder);
  r.biaxial = p.biaxial;
}

void Show_Girder_Of_Beam(Position_Record& p) {
  Open_Position_Record& r = Open_Position(p);
  if (!r.girder_kept) return;
  r.girder_kept = false;
  Put_Back(p.girder, r.girder);
  p.biaxial = r.biaxial;
}

void Switch_Section_Source(Cross_Section& section, int to_source) {
  Open_Position_Record& r = Record_Of_This_Read();
  if (!Is_Part_Of(section, r.position) || section.source == to_source) return;
  auto& kept = r.sections;
  const auto under = [&kept, &section](int source) {
    return std::find_if(kept.begin(), kept.end(), [&section, source](const auto& k) {
      return k.section == &section && k.source == source;
    });
  };
  auto left = under(section.source);
  if (left == kept.end()) left = kept.insert(kept.end(), {&section, section.source, Cross_Section{}});
  Copy_Cross_Section(&section, &left->kept);
  const auto back = under(to_source);
  if (back == kept.end()) return;
  Put_Back(section, back->kept);
  kept.erase(back);
}
