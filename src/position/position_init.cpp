/*
 * Fills a position record with starting values, converts it between calculation and dialog units,
 * and turns its girder and web stiffeners into a stiffened section for the section calculation. A
 * full reset first sets the general data and the material, then clears what depends on the running
 * edition, puts in that edition's example values, derives strengths and part materials, and ends
 * with the input check. That order matters, because the example values copy the position's
 * material into the girder and write into load lists set up by the clearing step. Two pieces of
 * state outlive a call: the crane-runway switch and the registered unit hook.
 */
#include "position/position_init.h"

#include <algorithm>
#include <cstring>

#include "cross_sections/cross_section_check.h"
#include "cross_sections/cross_section_values.h"
#include "cross_sections/library_profiles.h"
#include "cross_sections/profile_library_link.h"
#include "cross_sections/profile_lookup.h"
#include "cross_sections/weld_throat_text.h"
#include "materials/material_record.h"
#include "platform/cp850_text.h"
#include "platform/wke_environment.h"
#include "position/load_combinations.h"
#include "position/part_materials.h"
#include "position/position_input_check.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"

Position_Record Current_Position;
int Crane_Runway_Application = 0;

namespace {

// Zeroes the whole field before copying at most its size less one, so the name always ends in a
// null byte and no rest of a longer old name stays behind it. A name too long is cut.
void Set_Name(Cross_Section& section, const char* name) {
  std::memset(section.name, 0, sizeof section.name);
  std::strncpy(section.name, name, sizeof section.name - 1);
}

// Touches only kind, height and thickness. A name or other value set earlier survives, which the
// callers rely on when they name a section first and size it afterwards.
void Set_Flat_Bar(Cross_Section& section, double h, double t) {
  section.kind = PROFILE_FLAT_BAR;
  section.h = h;
  section.t_w = t;
}

// A rolled girder from the profile library, of the position's material.
void Set_Library_Girder(Position_Record& r, const char* name) {
  Cross_Section& g = r.girder;
  Init_Cross_Section(&g);
  g.source = SECTION_SOURCE_LIBRARY;
  g.kind = PROFILE_H;
  g.a_o = g.a_u = NEW_GIRDER_WELD_THROAT;
  Profile_Lookup lookup;
  g.new_manager = Check_Profile_Manager(&lookup);
  Find_Library_Profile(&lookup, name);
  Apply_Library_Profile(&lookup, &g);
  Trim_String_Blanks(g.name);
  // The material is copied in after the section was initialised and the profile applied, and
  // before the check, so the check sees the girder with the position's material.
  g.material = r.material;
  Check_Cross_Section(&g, nullptr, 0, "");
}

void Plate_Buckling_Defaults(Position_Record& r) {
  // The grade must be set and the strengths updated before the girder takes its copy of the
  // material below; a later change here would not reach that copy.
  r.material.grade = 2;  // S355
  Update_Material_Strengths(&r.material, 0.0, nullptr, 0, "");
  Cross_Section& g = r.girder;
  Init_Cross_Section(&g);
  g.material = r.material;
  g.source = SECTION_SOURCE_PARAMETRIC;
  g.kind = PROFILE_I;
  g.rolled = 0;
  g.h = 1000.0;
  g.t_w = 8.0;
  g.b_fo = g.b_fu = 400.0;
  g.t_fo = g.t_fu = 15.0;
  g.a_o = g.a_u = 0.0;
  Check_Cross_Section(&g, nullptr, 0, "");
  Set_Name(g, "HE400A");  // offered when the user switches to the library
  r.forces_at_unstiffened_centroid = 1;
  r.first_list[0].N = -1.0e6;
  r.first_list[0].M_y = 1.5e9;
  r.a = 4000.0;
  r.buckling.bearing_stiffener = BEARING_STIFFENER_RIGID;
  r.buckling.method = BUCKLING_METHOD_EFFECTIVE_AREA;
  r.buckling.member_stability_check = 1;
  r.buckling.separate_effective_properties = 1;
  r.buckling.orthotropic_plate = 1;
  Set_Flat_Bar(r.transverse_stiffener, 180.0, 20.0);
  // These are only sizes held ready: the counts and the longitudinal switch stay 0 from
  // Init_Position_Kind, so Build_Girder_Stiffened_Section adds no stiffener until both are set.
  for (Stiffener_Layout& l : r.layouts) {
    Set_Flat_Bar(l.section, 150.0, 20.0);
    l.d_st0 = l.d_st = 200.0;
  }
}

// Writes the first two entries of the first load list, so Init_Position_Kind must have set up the
// lists before.
void Fatigue_Defaults(Position_Record& r) {
  Set_Library_Girder(r, "HE400A");
  r.crane_girder = 1;
  Set_Crane_Rail_Defaults(&r.crane_rail);
  r.forces_at_unstiffened_centroid = 1;
  r.F_GZG = 79600.0;
  r.n_y = 20.0;
  r.first_list[0].M_y = 100.3e6;
  r.first_list[1].M_y = -20.1e6;
  Fatigue_Block& f = r.fatigue_block;
  f.design_concept = 0;
  f.consequence_class = 1;
  f.gamma_Mf_standard = 1;
  f.lambda_from_crane_class = 1;
  f.standard_notch_cases = 1;
  Set_Flat_Bar(r.transverse_stiffener, 120.0, 20.0);
  r.c_st = 30.0;
  r.a = 3000.0;
  for (Stiffener_Layout& l : r.layouts) {
    Set_Flat_Bar(l.section, 100.0, 20.0);
    l.d_st0 = l.d_st = 100.0;
  }
}

void Load_Introduction_Defaults(Position_Record& r) {
  Set_Library_Girder(r, "HE300B");
  r.crane_girder = 0;
  // The rail a crane-runway girder starts with, should the person make
  // the bending girder one: the default rail, unworn, as the edition's
  // files before the wear was stored are read.
  Set_Crane_Rail_Defaults(&r.crane_rail);
  // Wear is set after the rail defaults and before the update, so that the derived rail properties
  // are those of the unworn rail.
  r.crane_rail.wear = RAIL_NEW;
  Update_Crane_Rail_Properties(&r.crane_rail);
  r.forces_at_unstiffened_centroid = 1;
  // The second list needs its one entry before the values of second_list[0] are written below.
  Allocate_Second_Load_List(&r, 1);
  r.F_GZT = 100000.0;
  r.second_list[0].M_y = 1.0e8;
  r.second_list[0].V_z = 130000.0;
  r.transverse_stiffeners = 1;
  Load_Introduction_Block& b = r.load_intro;
  b.serviceability = 0;
  b.plate_thickness = 20.0;
  b.plate_weld = 5.0;
  b.location = LOAD_IN_SPAN;
  b.end_distance = 100.0;
  r.n_y = 20.0;
  r.a_R = 1500.0;
  Set_Default_Flat_Bar(&r.transverse_stiffener);
  Set_Name(r.transverse_stiffener, "½ IPE270"_cp);
  // Replaces the height and thickness of the default flat bar set above but keeps the profile name
  // just given. The layouts below are filled in the same order.
  Set_Flat_Bar(r.transverse_stiffener, 120.0, 20.0);
  r.c_st = 30.0;
  r.a_st_f = r.a_st_w = 6.0;
  r.a = 3000.0;
  for (Stiffener_Layout& l : r.layouts) {
    Set_Default_Flat_Bar(&l.section);
    Set_Name(l.section, "L 70 X 7");
    l.side = STIFFENERS_ONE_SIDE_RIGHT;
    Set_Flat_Bar(l.section, 100.0, 20.0);
    l.d_st0 = l.d_st = 100.0;
  }
}

// The rail with its derived values and the material of its fastening with
// its strengths, as a position read from its file has them (the parts'
// materials are the position's, Derive_Part_Materials).
void Derive_Part_Strengths(Position_Record& r) {
  Update_Crane_Rail_Properties(&r.crane_rail);
  Update_Material_Strengths(&r.crane_rail.fastener.material, 0.0, nullptr, 0, "");
}

// Each direction is tested on its own: where the hook has a function, that function replaces the
// table scaling entirely; where it has none, Scale_Dialog_Unit_Fields does the work.
Unit_Conversion_Hook Registered_Unit_Hook;

// A throat the person switched on holds none of: at most the bound of no
// weld (0 as a file of a rolled girder or of no stiffeners holds it).
bool Throat_Missing(double a) { return a >= 0.0 && a <= NO_WELD_THROAT; }

}  // namespace

// Judges each flange on its own. A rolled girder and a through-welded flange are left alone, as is
// a negative throat, which does not count as missing.
void Give_Missing_Girder_Throats(Cross_Section* girder) {
  if (!girder || girder->rolled) return;
  Cross_Section& g = *girder;
  if (!g.through_welded_top && Throat_Missing(g.a_o)) g.a_o = NEW_GIRDER_WELD_THROAT;
  if (!g.through_welded_bottom && Throat_Missing(g.a_u)) g.a_u = NEW_GIRDER_WELD_THROAT;
}

void Give_Missing_Stiffener_Welds(Position_Record* record) {
  if (!record || !record->transverse_stiffeners || record->plate_buckling) return;
  Position_Record& r = *record;
  if (Throat_Missing(r.a_st_f)) r.a_st_f = NEW_GIRDER_WELD_THROAT;
  if (Throat_Missing(r.a_st_w)) r.a_st_w = NEW_GIRDER_WELD_THROAT;
}

// Overwrites the material of each part that does not keep its own, so it has to run after the last
// change to the position's material.
void Derive_Part_Materials(Position_Record* record) {
  if (!record) return;
  for (const Position_Part& part : Position_Parts())
    if (!Part_Material_Kept(*record, part)) Give_Position_Material(*record, part);
}

void Init_Position_Kind(Position_Record* record) {
  if (!record) return;
  Position_Record& r = *record;
  const int edition = CurOb_Application_Number();
  r.plate_buckling = edition == EDITION_PLATE_BUCKLING;
  r.fatigue = edition == EDITION_FATIGUE;
  r.load_introduction = edition == EDITION_LOAD_INTRODUCTION;
  // This is a global, not a field: initialising any record, even a temporary copy, sets it anew
  // from the running edition.
  Crane_Runway_Application = edition == APPLICATION_CRANE_RUNWAY_SWITCH;
  r.longitudinal_stiffeners = 0;
  for (Stiffener_Layout& l : r.layouts) {
    l.count = 0;
    Init_Cross_Section(&l.section);
    l.section.kind = PROFILE_FLAT_BAR;
    l.side = STIFFENERS_ONE_SIDE_RIGHT;
    l.d_st0 = l.d_st = l.a_w = 0.0;
  }
  r.transverse_stiffeners = 0;
  Init_Cross_Section(&r.transverse_stiffener);
  r.transverse_stiffener.kind = PROFILE_FLAT_BAR;
  r.crane_girder = 0;
  r.c_st = r.a_st_w = r.a_st_f = r.a = 0.0;
  r.direct_stress_input = 0;
  r.biaxial = 0;
  Init_Cross_Section(&r.girder);
  Init_Crane_Rail(&r.crane_rail);
  Init_Buckling_Block(&r.buckling);
  Init_Fatigue_Block(&r.fatigue_block);
  Init_Load_Introduction_Block(&r.load_intro);
  End_Plate_Data& e = r.end_plate;
  e.enabled = 0;
  e.kind = 1;
  Init_Plate(&e.end_plate);
  e.value = 0;
  Init_Fastener(&e.bolts);
  std::fill(std::begin(e.spacings), std::end(e.spacings), 0.0);
  e.triangular_ribs = 0;
  Init_Plate(&e.rib_plate);
  e.length = 0.0;
  Init_Load_Lists(&r, 0);
}

void Init_New_Position(Position_Record* record) {
  if (!record) return;
  Position_Record& r = *record;
  Init_Material(&r.material);
  r.safety_factors.mode = 1;
  Update_Safety_Factors_From_NAD(&r.safety_factors);
  Init_Position_Kind(&r);
  // Clears the outcome of an earlier calculation, so that the new position does not carry a
  // utilisation, verdict or correction belonging to the old one.
  r.max_U = 0.0;
  r.governing_item = 0;
  r.governing_combination = 0;
  r.result_error = 0;
  r.verdict_passed = 0;
  for (Input_Correction& c : r.input_corrections) c = {};
  Init_Print_Settings(&r.print_settings);
  r.print_settings.design_values = 0;
  r.online_calculation = 0;
  r.export_results = 0;
}

void Reset_Position_To_Defaults(Position_Record* record) {
  if (!record) return;
  Init_New_Position(record);
  // Set after Init_New_Position, which initialises the print settings and would overwrite both
  // values. Set_Position_Defaults leaves them as they are.
  record->print_settings.detail_level = 1;
  record->print_settings.scale = 5.0;
  Init_Material_With_Strengths(&record->material);
  Set_Position_Defaults(record);
}

// Expects the material to be set already, since Init_Position_Kind does not touch it. When none of
// the three edition flags is set, no example values are added, but the cleared record is still
// derived and checked.
void Set_Position_Defaults(Position_Record* record) {
  if (!record) return;
  Position_Record& r = *record;
  Init_Position_Kind(&r);
  if (r.plate_buckling) Plate_Buckling_Defaults(r);
  if (r.fatigue) Fatigue_Defaults(r);
  if (r.load_introduction) Load_Introduction_Defaults(r);
  // The plate buckling and fatigue defaults size their stiffeners without naming them, so the
  // names are added here; the load introduction defaults set their own.
  if (r.plate_buckling || r.fatigue) {
    for (Stiffener_Layout& l : r.layouts) Set_Name(l.section, "L 70 X 7");
    Set_Name(r.transverse_stiffener, "½ IPE270"_cp);
  }
  Derive_Part_Strengths(r);
  Derive_Part_Materials(&r);
  Run_Position_Input_Check(&r);
}

// Multiplies in place and keeps no note of the units the record is in, so calling it twice in one
// direction scales twice. With a factor of 0.001, 100000 becomes 100, and a second call would make
// it 0.1. A scaler given gets the value, factor and field index, and its result is stored instead
// of the plain product.
void Scale_Dialog_Unit_Fields(Position_Record* record, bool to_dialog, Dialog_Unit_Scaler scaler, void* context) {
  if (!record) return;
  for (int i = 0; i < DIALOG_UNIT_FIELD_COUNT; ++i) {
    double& value = record->*DIALOG_UNIT_FIELDS[i].field;
    const double factor = to_dialog ? DIALOG_UNIT_FIELDS[i].to_dialog : DIALOG_UNIT_FIELDS[i].to_calculation;
    value = scaler ? scaler(value, factor, i, context) : value * factor;
  }
}

// Hands back the hook it replaces, so that a caller can put it back afterwards.
Unit_Conversion_Hook Set_Unit_Conversion_Hook(const Unit_Conversion_Hook& hook) {
  const Unit_Conversion_Hook previous = Registered_Unit_Hook;
  Registered_Unit_Hook = hook;
  return previous;
}

void Convert_To_Dialog_Units(Position_Record* record) {
  if (!record) return;
  if (Registered_Unit_Hook.to_dialog)
    Registered_Unit_Hook.to_dialog(record);
  else
    Scale_Dialog_Unit_Fields(record, true, nullptr, nullptr);
}

void Convert_To_Calculation_Units(Position_Record* record) {
  if (!record) return;
  if (Registered_Unit_Hook.to_calculation)
    Registered_Unit_Hook.to_calculation(record);
  else
    Scale_Dialog_Unit_Fields(record, false, nullptr, nullptr);
}

void Build_Girder_Stiffened_Section(const Position_Record* record, const Cross_Section* girder,
                                    Stiffened_Section* stiffened) {
  if (!stiffened) return;
  Init_Stiffened_Section(stiffened);
  if (!record || !girder || !record->longitudinal_stiffeners) return;
  const Stiffener_Layout& web = record->layouts[LAYOUT_WEB];
  if (web.count > 0) {
    Stiffener_Group& group = stiffened->groups[STIFFENER_GROUP_WEB];
    // Capped at the capacity, so the loop below cannot write past the positions.
    group.count = std::min(web.count, STIFFENER_CAPACITY);
    group.stiffener = web.section;
    // The first entry is reduced by the top flange thickness; the others repeat the spacing and
    // are not running distances. With d_st0 and d_st of 200, a flange of 15 and three stiffeners,
    // the entries are 185, 200, 200.
    group.positions[0] = web.d_st0 - girder->t_fo;
    for (int i = 1; i < group.count; ++i) group.positions[i] = web.d_st;
  }
  // Takes the groups and the layouts to be in the same order. The sides are copied even for a
  // layout without stiffeners; the flange layouts' counts are not passed on.
  for (int g = 0; g < 3; ++g) stiffened->groups[g].side = record->layouts[g].side;
}

// A null record gives the girder without stiffeners, while a null girder returns 1 before anything
// is computed.
int Compute_Girder_Section_Values(const Position_Record* record, Cross_Section* girder, std::FILE* list,
                                  int depth, int print_plastic) {
  if (!girder) return 1;
  Stiffened_Section stiffened;
  Build_Girder_Stiffened_Section(record, girder, &stiffened);
  return Print_Section_Values(stiffened, girder, list, depth, print_plastic);
}
