#include "materials/fastener_admissibility.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <numbers>
#include <string>

#include "materials/input_error_report.h"
#include "materials/nad_set.h"
#include "materials/steel_grades.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

constexpr double SMALL = 0.001;                // mm; diameters below count as not given
constexpr double NOTE_SPACE_CM = 0.3;          // space after the note on the German annex's steels
constexpr double STRENGTH_TOLERANCE = 0.1;     // N/mm² by which f_ub may lie below f_yb (f_yb is lowered)
constexpr double HV_TENSILE_STRENGTH = 700.1;  // own strengths above: a high-strength bolt
constexpr double S235_RIVET_TENSILE = 400.0;   // f_ur of a rivet of an S235 steel, N/mm²
constexpr double OWN_ANCHOR_ELONGATION = 150.0;
constexpr double FIT_BOLT_OVERSIZE = 1.0;  // a fit bolt's shank is 1 mm thicker than the thread
constexpr double CLEARANCE_2MM = 2.0;

// Anchor bolts: f_yb admitted from 235 N/mm²; in shear up to 640 N/mm²
// (EN 1993-1-8 6.2.6.12); at most 900 N/mm².
constexpr double ANCHOR_MIN_YIELD = 234.999;
constexpr double ANCHOR_SHEAR_MAX_YIELD = 640.001;
constexpr double ANCHOR_MAX_YIELD = 900.001;
constexpr double ANCHOR_MIN_EMBEDMENT_M5 = 30.0;  // mm
constexpr double ANCHOR_MIN_EMBEDMENT = 40.0;     // mm

// Largest diameters of stainless bolts, by class 50, 70, 80 (a little
// above M39, M24 and M20).
constexpr double STAINLESS_MAX_DIAMETER[] = {39.1, 24.1, 20.1};

// Classes whose nominal f_ub own strengths are matched to.
constexpr int CARBON_REFERENCE_CLASSES[] = {CLASS_4_6, CLASS_5_6, CLASS_6_8, CLASS_8_8, CLASS_10_9};
constexpr int STAINLESS_REFERENCE_CLASSES[] = {CLASS_STAINLESS_50, CLASS_STAINLESS_70, CLASS_STAINLESS_80};

// The texts of one problem: the list text (without prefix, marker and line
// end) and the box text (none: no box), printf formats.
struct Problem_Text {
  const char* list_format;
  const char* box_format;
};

const Problem_Text STEEL_GRADE_NA_DE = {"NA-DE: Stahlgüte %s nicht zugelassen"_cp,
                                        "NA-DE: Stahlgüte %s nicht zugelassen\n"_cp};
const Problem_Text PIN_DIAMETER_MISSING = {"Bolzendurchmesser = %.1lf mm", "Bolzendurchmesser = %.1lf mm"};
const Problem_Text RIVET_HOLE_MISSING = {"Nietlochdurchmesser = %.1lf mm", "Nietlochdurchmesser = %.1lf mm"};
const Problem_Text PIN_STEEL_NOTE = {"Bolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)"_cp,
                                     nullptr};
const Problem_Text RIVET_STEEL_NOTE = {"Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)"_cp,
                                       nullptr};
const Problem_Text SIZE_NOT_ADMITTED = {"Schraubengröße %s nicht zugelassen"_cp,
                                        "Schraubengröße %s nicht zugelassen\n"_cp};
const Problem_Text YIELD_ABOVE_TENSILE = {"Streckgrenze > Zugfestigkeit", "Streckgrenze > Zugfestigkeit"};
const Problem_Text CLASS_NA_DE = {"NA-DE: Schraubenklasse %s nicht zugelassen",
                                  "NA-DE: Schraubenklasse %s nicht zugelassen"};
const Problem_Text CLASS_NOT_ADMITTED = {"Schraubenklasse %s nicht zugelassen", "Schraubenklasse %s nicht zugelassen"};
const Problem_Text ANCHOR_YIELD_TOO_LOW = {"Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen",
                                           "Festigkeit der Ankerschrauben nicht zugelassen"};
const Problem_Text ANCHOR_NOT_FOR_SHEAR = {"Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen",
                                           nullptr};
const Problem_Text ANCHOR_YIELD_TOO_HIGH = {"Festigkeit der Ankerschrauben nicht zugelassen",
                                            "Festigkeit der Ankerschrauben nicht zugelassen"};
const Problem_Text STAINLESS_SIZE = {"Edelstahl FK %s: Schraubengröße %s nicht zugelassen"_cp,
                                     "Edelstahl FK %s: Schraubengröße %s nicht zugelassen"_cp};
const Problem_Text COUNTERSUNK_PRELOAD = {"Senkschraube: Vorspannung der Schraube nicht möglich"_cp,
                                          "Senkschraube: Vorspannung der Schraube nicht möglich"_cp};
const Problem_Text TAPPED_HOLE_PRELOAD = {
    "Schraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller Nachweis erforderlich"_cp, nullptr};

// The text as every list text is formatted (Format_List_Text).
std::string Format(const char* format, va_list args) {
  char text[400] = "";  // one short line
  Format_List_Text(text, sizeof text, format, args);
  return text;
}

// Reports one problem (list line with the marker, none: without; box when
// the text has one) and returns 1.
int Report(const Input_Error_Report& report, List_Marker marker, const Problem_Text& text, ...) {
  va_list args, copy;
  va_start(args, text);
  va_copy(copy, args);
  const std::string list_text = Format(text.list_format, args);
  const std::string box_text = text.box_format ? Format(text.box_format, copy) : std::string();
  va_end(copy);
  va_end(args);
  return Report_Input_Problem(report, list_text, marker, text.box_format ? &box_text : nullptr);
}

bool German_Annex() { return Get_NAD_EC3_Parameters().header != 0; }

bool Is_Catalogue_Steel(int material_index) { return material_index >= 0 && material_index < FASTENER_STEEL_COUNT; }

bool Rivet_Grade_Admitted(int grade) { return Is_Grade_S235_Class(grade); }
bool Pin_Grade_Admitted(int grade) { return Is_Grade_S235_Class(grade) || Is_Grade_S355_Class(grade); }

// What the steels of rivets and pins differ in.
struct Own_Steel_Rules {
  double Fastener_Record::*diameter;  // the thickness the strengths are derived for; must be given
  const Fastener_Steel_Row* steels;   // material index 0 and 1
  const Problem_Text& note;           // that these are the German annex's steels
  bool (*german_annex_admits)(int grade);
  const Problem_Text& diameter_missing;
  double s235_tensile;  // f_u of an own S235 steel (0: the grade's)
};

const Own_Steel_Rules RIVET_RULES = {&Fastener_Record::d0, Rivet_Steel_Table,  RIVET_STEEL_NOTE,
                                     Rivet_Grade_Admitted, RIVET_HOLE_MISSING, S235_RIVET_TENSILE};
const Own_Steel_Rules PIN_RULES = {&Fastener_Record::pin_d, Pin_Steel_Table,      PIN_STEEL_NOTE,
                                   Pin_Grade_Admitted,      PIN_DIAMETER_MISSING, 0.0};

// The steel of a rivet or pin with its strengths in force, and its
// diameter.  The catalogue steels are those of the German annex: under
// another annex the list says so, followed by some space.
int Check_Steel_And_Diameter(Fastener_Record& f, const Own_Steel_Rules& rules, const Input_Error_Report& report) {
  const double diameter = f.*rules.diameter;
  Material_Record& m = f.material;
  int error = 0;
  bool noted = false;
  if (f.material_index == FASTENER_STEEL_OWN_MATERIAL) {
    error = Update_Material_Strengths(&m, diameter, report.list, report.message_flag, "");
    if (rules.s235_tensile > 0.0 && !m.own_values && Is_Grade_S235_Class(m.reference_grade)) m.f_u = rules.s235_tensile;
    if (German_Annex() && !m.own_values && !rules.german_annex_admits(m.grade))
      error = Report(report, Get_Red_Alarm_Marker, STEEL_GRADE_NA_DE, Get_Steel_Grade_Name(m.own_values, m.grade));
  } else if (Is_Catalogue_Steel(f.material_index)) {
    if (!German_Annex()) noted = Report(report, nullptr, rules.note);
    m.f_y = rules.steels[f.material_index].f_y;
    m.f_u = rules.steels[f.material_index].f_u;
  }
  if (diameter < SMALL) error = Report(report, Get_Red_Alarm_Marker, rules.diameter_missing, diameter);
  if (report.list && noted) Add_Paragraph_Space(NOTE_SPACE_CM);
  return error;
}

int Check_Pin(Fastener_Record& f, const Input_Error_Report& report) {
  f.hole_type = HOLE_NORMAL;
  f.fitted = 0;
  f.countersunk = 0;
  const int error = Check_Steel_And_Diameter(f, PIN_RULES, report);
  f.d0 = std::max(f.d0, f.pin_d);
  return error;
}

// The countersunk option stays: a countersunk rivet has the lower tension
// resistance of fastener_resistance.h.
int Check_Rivet(Fastener_Record& f, const Input_Error_Report& report) {
  f.tapped_hole = 0;
  f.large_flats = 0;
  f.hole_type = HOLE_NORMAL;
  f.fitted = 0;
  return Check_Steel_And_Diameter(f, RIVET_RULES, report);
}

// Step 1: the options that apply to the type.
void Set_Options_Of_Type(Fastener_Record& f) {
  if (f.type == FASTENER_INJECTION_BOLT) {
    f.large_flats = 1;
    f.tapped_hole = f.fitted = f.countersunk = 0;
    if (f.hole_type > HOLE_OVERSIZED) f.hole_type = HOLE_OVERSIZED;
    return;  // the 2-mm clearance stays
  }
  if (f.type == FASTENER_ANCHOR_BOLT) {
    f.large_flats = f.fitted = f.countersunk = 0;
    f.tapped_hole = 1;
    f.hole_type = HOLE_NORMAL;
  } else {
    if (f.non_standard) f.fitted = 0;
    if (f.fitted) {
      f.tapped_hole = 0;
      f.hole_type = HOLE_NORMAL;
    } else if (f.countersunk || f.tapped_hole) {
      f.hole_type = HOLE_NORMAL;
    } else if (!f.preloaded) {
      // Long slots only with preload.
      if (f.hole_type == HOLE_LONG_SLOT_TRANSVERSE) f.hole_type = HOLE_SLOT_TRANSVERSE;
      if (f.hole_type == HOLE_LONG_SLOT_LONGITUDINAL) f.hole_type = HOLE_SLOT_LONGITUDINAL;
    }
  }
  f.clearance_2mm = 0;
}

// Step 3: geometry of a catalogue size 0..11.
void Fill_Geometry(Fastener_Record& f) {
  const Bolt_Size_Row& row = Bolt_Size_Table[f.size];
  f.d = row.d;
  if (f.fitted) {
    f.d = row.d + FIT_BOLT_OVERSIZE;
    f.delta_d = 0.0;
  } else {
    f.delta_d = f.hole_type == HOLE_OVERSIZED ? row.oversize_clearance
                : f.clearance_2mm             ? CLEARANCE_2MM
                                              : row.normal_clearance;
  }
  f.A = std::numbers::pi * f.d * f.d / 4.0;
  f.A_s = static_cast<float>(row.A_s) * 100.0f;  // in single precision, as the program has always computed it
  const Bolt_Set_Dimensions& set = f.large_flats && f.size >= SIZE_M12 ? row.large : row.standard;
  f.s = set.s;
  f.e = set.e;
  f.t_p = set.t_p;
  f.d_p = set.d_p;
  f.t_k = set.t_k;
  f.t_m = set.t_m;
  f.washers = 1;
  if (f.type == FASTENER_ANCHOR_BOLT) {
    f.washers = 2;
    f.t_k = f.t_m;  // a nut on both ends
  }
  if (f.countersunk) {
    if (f.t_ks > SMALL) f.t_k = f.t_ks;
    if (f.t_ms > SMALL) f.t_m = f.t_ms;
  }
  if (f.hole_type != HOLE_NORMAL) {
    f.washers = 2;
    f.hole_clearance = std::max(f.hole_clearance, f.delta_d);
  }
  if (f.countersunk && f.head_diameter < f.d + f.delta_d) f.head_diameter = (f.s + f.e) / 2.0;
}

// Step 4 for the class strengths: the classes each type admits, then f_yb,
// f_ub and the elongation of the class.
int Take_Class_Strengths(Fastener_Record& f, const Input_Error_Report& report) {
  int error = 0;
  const int c = f.strength_class;
  const char* name = Get_Strength_Class_Name(c);
  if (f.type == FASTENER_BOLT && German_Annex() && (c == CLASS_4_8 || c == CLASS_5_8 || c == CLASS_6_8))
    error = Report(report, Get_Red_Alarm_Marker, CLASS_NA_DE, name);
  if ((f.type == FASTENER_INJECTION_BOLT && c != CLASS_8_8 && c != CLASS_10_9) ||
      (f.type == FASTENER_ANCHOR_BOLT && c > CLASS_8_8))
    error = Report(report, Get_Red_Alarm_Marker, CLASS_NOT_ADMITTED, name);
  if (Is_Strength_Class(c)) {
    const Strength_Class_Row& row = Strength_Class_Table[c];
    f.f_yb = row.f_yb;
    f.f_ub = row.f_ub;
    if (c <= LAST_CARBON_STEEL_CLASS) f.elongation = row.elongation;
  }
  return error;
}

// Step 4: strengths of the class, the user or the anchor steel.
int Take_Strengths(Fastener_Record& f, const Input_Error_Report& report) {
  if (f.type == FASTENER_ANCHOR_BOLT && f.material_index < ANCHOR_STEEL_BOLT_CLASS) {
    if (f.material_index == FASTENER_STEEL_OWN_MATERIAL) {
      const int error = Update_Material_Strengths(&f.material, f.d0, report.list, report.message_flag, "");
      f.f_yb = f.material.f_y;
      f.f_ub = f.material.f_u;
      f.elongation = OWN_ANCHOR_ELONGATION;
      return error;
    }
    if (Is_Catalogue_Steel(f.material_index)) {
      const Fastener_Steel_Row& steel = Anchor_Steel_Table[f.material_index];
      f.f_yb = steel.f_y;
      f.f_ub = steel.f_u;
      f.elongation = steel.elongation;
    }
    return 0;
  }
  if (!f.own_strengths) return Take_Class_Strengths(f, report);
  if (f.f_yb - f.f_ub >= STRENGTH_TOLERANCE) return Report(report, Get_Red_Alarm_Marker, YIELD_ABOVE_TENSILE);
  if (f.f_ub < f.f_yb) f.f_yb = f.f_ub;
  return 0;
}

// Step 5: the yield strength anchor bolts may have.
int Check_Anchor_Strength(const Fastener_Record& f, const Input_Error_Report& report) {
  if (f.f_yb < ANCHOR_MIN_YIELD) return Report(report, Get_Purple_Alarm_Marker, ANCHOR_YIELD_TOO_LOW);
  if (f.f_yb <= ANCHOR_SHEAR_MAX_YIELD) return 0;
  Report(report, Get_Purple_Alarm_Marker, ANCHOR_NOT_FOR_SHEAR);
  if (f.f_yb <= ANCHOR_MAX_YIELD) return 0;
  return Report(report, Get_Red_Alarm_Marker, ANCHOR_YIELD_TOO_HIGH);
}

// Step 6: the largest stainless bolts of each class.
int Check_Stainless_Size(const Fastener_Record& f, const Input_Error_Report& report) {
  if (f.strength_class <= LAST_CARBON_STEEL_CLASS || !Is_Strength_Class(f.strength_class)) return 0;
  if (f.d <= STAINLESS_MAX_DIAMETER[f.strength_class - CLASS_STAINLESS_50]) return 0;
  const std::string diameter = Formatted_List_Text("d = %.1lf mm", f.d);
  const std::string class_name = Get_Strength_Class_Name(f.strength_class);
  return Report(report, Get_Red_Alarm_Marker, STAINLESS_SIZE, class_name.c_str(),
                f.non_standard ? diameter.c_str() : Get_Bolt_Size_Name(f.size));
}

// Step 7: whether the bolt can be preloaded (a high-strength bolt set).
void Decide_Preload(Fastener_Record& f, const Input_Error_Report& report) {
  bool preloadable = false;
  if ((f.type == FASTENER_BOLT || f.type == FASTENER_INJECTION_BOLT) && f.large_flats)
    preloadable = Is_High_Strength_Bolt(f);
  if (preloadable) {
    f.preload_possible = 1;
    if (f.countersunk) {
      Report(report, nullptr, COUNTERSUNK_PRELOAD);
      f.large_flats = 0;
      preloadable = false;
    } else {
      if (f.tapped_hole) Report(report, Get_Purple_Alarm_Marker, TAPPED_HOLE_PRELOAD);
      if (!f.non_standard && (f.type == FASTENER_INJECTION_BOLT || !f.tapped_hole)) f.washers = 2;
    }
  }
  if (!preloadable) f.preload_possible = f.preloaded = 0;
}

// Step 8: the class the bolt stands for (Reference_Strength_Class).
void Set_Reference_Class(Fastener_Record& f) {
  f.reference_class = Reference_Strength_Class(f);
  f.strength_class = f.reference_class;
}

// Step 9: for a non-standard bolt the catalogue size whose diameter is
// nearest (ties keep the smaller; the named sizes ascend).
void Set_Reference_Size(Fastener_Record& f) {
  if (f.non_standard) {
    int best = SIZE_M5;
    for (int size = SIZE_M5; size < NAMED_BOLT_SIZE_COUNT; ++size)
      if (std::fabs(f.d - Bolt_Size_Table[size].d) < std::fabs(f.d - Bolt_Size_Table[best].d)) best = size;
    f.reference_size = best;
  } else {
    f.reference_size = f.size;
  }
  f.size = f.reference_size;
}

int Check_Bolt(Fastener_Record& f, const Input_Error_Report& report) {
  const bool anchor = f.type == FASTENER_ANCHOR_BOLT;
  const bool class_strengths = !f.own_strengths && !(anchor && f.material_index < ANCHOR_STEEL_BOLT_CLASS);
  Set_Options_Of_Type(f);
  // A stainless bolt is not countersunk; decided before the geometry so
  // that head and nut keep their heights.
  if (class_strengths && f.strength_class > LAST_CARBON_STEEL_CLASS) f.countersunk = 0;

  int error = 0;
  if ((f.type == FASTENER_INJECTION_BOLT || anchor) && !f.non_standard && f.size < SIZE_M12)
    error = Report(report, Get_Red_Alarm_Marker, SIZE_NOT_ADMITTED, Get_Bolt_Size_Name(f.size));
  if (!f.non_standard && Is_Named_Size(f.size)) Fill_Geometry(f);
  error |= Take_Strengths(f, report);
  if (anchor) error |= Check_Anchor_Strength(f, report);
  if (class_strengths) error |= Check_Stainless_Size(f, report);
  Decide_Preload(f, report);
  Set_Reference_Class(f);
  Set_Reference_Size(f);
  if (anchor) f.engagement = std::max(f.engagement, f.size == SIZE_M5 ? ANCHOR_MIN_EMBEDMENT_M5 : ANCHOR_MIN_EMBEDMENT);
  return error;
}

}  // namespace

int Reference_Strength_Class(const Fastener_Record& f) {
  if (!f.own_strengths) return f.strength_class;
  const bool stainless = f.strength_class > LAST_CARBON_STEEL_CLASS;
  const int* first = stainless ? std::begin(STAINLESS_REFERENCE_CLASSES) : std::begin(CARBON_REFERENCE_CLASSES);
  const int* last = stainless ? std::end(STAINLESS_REFERENCE_CLASSES) : std::end(CARBON_REFERENCE_CLASSES);
  int best = *first;
  for (const int* c = first; c != last; ++c)
    if (std::fabs(f.f_ub - Strength_Class_Table[*c].f_ub) < std::fabs(f.f_ub - Strength_Class_Table[best].f_ub))
      best = *c;
  return best;
}

bool Is_High_Strength_Bolt(const Fastener_Record& f) {
  const int c = f.strength_class;
  return f.own_strengths ? f.f_ub > HV_TENSILE_STRENGTH : c == CLASS_8_8 || c == CLASS_10_9 || c == CLASS_STAINLESS_80;
}

int Check_Fastener_Admissibility(Fastener_Record* fastener, std::FILE* list, int message_flag) {
  if (!fastener) return 1;
  const Input_Error_Report report = {list, message_flag, ""};
  switch (fastener->type) {
    case FASTENER_PIN:
      return Check_Pin(*fastener, report);
    case FASTENER_RIVET:
      return Check_Rivet(*fastener, report);
    case FASTENER_BOLT:
    case FASTENER_INJECTION_BOLT:
    case FASTENER_ANCHOR_BOLT:
      return Check_Bolt(*fastener, report);
    default:
      return 0;
  }
}

int Check_Pin_Material(Fastener_Record* fastener, std::FILE* list, int message_flag) {
  if (!fastener || fastener->type != FASTENER_PIN) return 0;
  return Check_Pin(*fastener, {list, message_flag, ""});
}

int Is_Rule_Variant_Active() { return 0; }
